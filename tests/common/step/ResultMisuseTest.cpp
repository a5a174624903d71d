// A step's result and a rule's ruling refuse to be misread: the value of a refused step, the
// refusal of a step that wrote or of a gate that admitted. The program errs loudly in every
// build (a ui::ProgramError, which the form's trap takes to the error reporter), naming the
// function that gave the answer, never reading an empty value as if it were one.
#include "base/RuntimeError.h"
#include "common/RuleEngine.h"
#include "common/step/Step.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A step of the test's own: refused with its text, or writing its key.
step::Result<qint64> fileTheOrder(bool refuses) {
    return step::run([&]() -> qint64 {
        if (refuses) step::refuse(QStringLiteral("PEDIDO JÁ FATURADO"));
        return 4711;
    });
}
// A step that refuses without running a body.
step::Result<QString> nameTheParty(bool refuses) {
    if (refuses) return step::Refusal{QStringLiteral("PARCEIRO INATIVO")};
    return QStringLiteral("ANA");
}
// A gate of the test's own.
rules::Ruling gateTheDispatch(bool refuses) {
    if (refuses) return rules::Refusal{QStringLiteral("RME NÃO LOCALIZADO")};
    return {};
}

// The message of the ui::ProgramError the call raised; empty when it raised none.
QString programError(const std::function<void()>& call) {
    try {
        call();
    } catch (const ui::ProgramError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

TEST(ResultMisuseTest, AMisreadAnswerIsAProgramErrorNamingItsStep) {
    struct Case {
        const char* what;
        std::function<void()> misread;
        std::function<void()> read;      // the same answer read as it is
        const char* names;               // the function the message names
        const char* says;                // and the rest it tells
    };
    const Case cases[] = {
        {"the value of a refused step", [] { (void)fileTheOrder(true).value(); }, [] { (void)fileTheOrder(false).value(); },
         "fileTheOrder(bool)", "lido o valor de um passo recusado"},
        {"the value of a refused step, with its refusal", [] { (void)fileTheOrder(true).value(); }, [] { (void)fileTheOrder(true).refusal(); },
         "fileTheOrder(bool)", "recusado com \"PEDIDO JÁ FATURADO\""},
        {"the refusal of a step that wrote", [] { (void)fileTheOrder(false).refusal(); }, [] { (void)fileTheOrder(false).value(); },
         "fileTheOrder(bool)", "lida a recusa de um passo que gravou"},
        {"a refused value through its arrow", [] { (void)nameTheParty(true)->size(); }, [] { (void)nameTheParty(false)->size(); },
         "nameTheParty(bool)", "recusado com \"PARCEIRO INATIVO\""},
        {"a refusal passed on from a step that wrote", [] { (void)nameTheParty(false).refusedAs<int>(); },
         [] { (void)nameTheParty(true).refusedAs<int>().refusal(); }, "nameTheParty(bool)", "lida a recusa de um passo que gravou"},
        {"the refusal of an admitting gate", [] { (void)gateTheDispatch(false).refusal(); }, [] { (void)gateTheDispatch(true).refusal(); },
         "gateTheDispatch(bool)", "lida a recusa de uma regra que admitiu o passo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(programError(c.read), QString()) << "the answer read as it is";
        const QString message = programError(c.misread);
        if (message.isEmpty()) {
            ADD_FAILURE() << "reading " << c.what << " went on without a program error";
            continue;
        }
        EXPECT_TRUE(message.startsWith(QStringLiteral("erro do programa: ")) && message.contains(QString::fromUtf8(c.names)) &&
                    message.contains(QString::fromUtf8(c.says)) && message.contains(QStringLiteral("tests/common/step/ResultMisuseTest.cpp:")))
            << "reading " << c.what << " says: " << message.toStdString() << "\nnot naming " << c.names << " nor saying " << c.says;
    }
}

// A refusal passed on keeps the step that refused; a ruling of a rule table is its gate's.
TEST(ResultMisuseTest, APassedOnAnswerNamesWhereItWasGiven) {
    const step::Result<int> passed = fileTheOrder(true).refusedAs<int>();
    const QString passedOn = programError([&] { (void)passed.value(); });
    EXPECT_TRUE(passedOn.contains(QStringLiteral("fileTheOrder(bool)"))) << "the program error says: " << passedOn.toStdString();
    const QVector<rules::Rule> table{{{7}, {rules::always()}, {QStringLiteral("PASSO {N} RECUSADO")}}};
    db::Recordset none;
    const auto judged = [&](int step) { return rules::judge(table, step, none, {{QStringLiteral("N"), QString::number(step)}}); };
    const rules::Ruling refused = judged(7);
    ASSERT_TRUE(refused.refused());
    EXPECT_EQ(refused.refusal().text, QStringLiteral("PASSO 7 RECUSADO"));
    const rules::Ruling admitted = judged(8);
    ASSERT_TRUE(admitted.admitted());
    const QString message = programError([&] { (void)admitted.refusal(); });
    EXPECT_TRUE(message.contains(QStringLiteral("APassedOnAnswerNamesWhereItWasGiven"))) << "the program error says: " << message.toStdString();
}

} // namespace
