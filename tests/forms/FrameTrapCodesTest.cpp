// What the frame takes from the catalogue of the handlers' error codes: each procedure's row,
// under the name the screen is registered by.
#include "forms/Frame.h"
#include "common/TrapCodes.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// A screen of the test's own, with rows in the catalogue under its class name.
class TESTE_FRMCODIGOS : public FormFrame {
    Q_OBJECT
public:
    TESTE_FRMCODIGOS() : FormFrame({.title = QStringLiteral("TESTE-CODIGOS"), .formCode = 902}) {}
    using FormFrame::proc;
};
// A screen made from it keeps its codes.
class TESTE_FRMCODIGOS_FILHO : public TESTE_FRMCODIGOS {
    Q_OBJECT
};

const bool kAdded = trapcodes::addTable("tests/TrapCodes.tsv",
                                        "TESTE_FRMCODIGOS\tBTGRAVAR_Click\tT-0902-00001\t\"GRAVAR \"\n"
                                        "TESTE_FRMCODIGOS\tCONSISTE\tT-0902-00002\n"
                                        "TESTE_FRMCODIGOS\tBTGRAVAR_Click\tT-0902-00009\n"
                                        "TESTE_FRMCÓDIGOS\tCONSISTE\tP-0001-00007\tCONSISTE_PAINEL\n");

class TrapCodesFrameTest : public ::testing::Test {
protected:
    ui::ScriptedUi seam;
};

TEST_F(TrapCodesFrameTest, AFormNamingAProcedureTwiceIsAFaultAndTheFirstRowHolds) {
    ASSERT_TRUE(kAdded);
    ASSERT_EQ(trapcodes::faults().size(), 1);
    EXPECT_TRUE(trapcodes::faults()[0].contains(QStringLiteral("tests/TrapCodes.tsv:3"))) << trapcodes::faults()[0].toStdString();
    EXPECT_EQ(trapcodes::of(QStringLiteral("TESTE_FRMCODIGOS")).value(QStringLiteral("BTGRAVAR_Click")).code, QStringLiteral("T-0902-00001"));
}

TEST_F(TrapCodesFrameTest, AProcedureTrapsUnderItsRowOrNone) {
    TESTE_FRMCODIGOS f;
    // Registered under a name of its own (not its class's), the screen takes that name's rows.
    TESTE_FRMCODIGOS named;
    named.setObjectName(QStringLiteral("TESTE_FRMCÓDIGOS"));
    struct Case {
        TESTE_FRMCODIGOS* screen;
        const char* procedure;
        const char* code;
        const char* name;
    };
    const Case cases[] = {
        {&f, "BTGRAVAR_Click", "T-0902-00001", "GRAVAR "},            // the catalogue's row, its name as written
        {&f, "CONSISTE", "T-0902-00002", "CONSISTE"},
        {&f, "BTSAIR_Click", "", "BTSAIR_Click"},                     // no row: no code, under its own name
        {&named, "CONSISTE", "P-0001-00007", "CONSISTE_PAINEL"},      // the rows of the name it is registered by
        {&named, "BTGRAVAR_Click", "", "BTGRAVAR_Click"},
    };
    // What the error register is handed when the procedure fails.
    QString code, name;
    ui::setErrorHandler([&](ui::Form*, const QString& c, const QString& n) {
        code = c;
        name = n;
    });
    for (const Case& c : cases) {
        code = name = QStringLiteral("-");
        EXPECT_THROW(c.screen->proc(QString::fromUtf8(c.procedure), [] { throw ui::RuntimeError(QStringLiteral("falhou")); }), ui::ProgramEnded)
            << c.procedure;
        EXPECT_EQ(code, QString::fromUtf8(c.code)) << c.procedure;
        EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.procedure;
    }
    ui::setErrorHandler({});
    TESTE_FRMCODIGOS_FILHO child;
    EXPECT_EQ(child.trapCode(QStringLiteral("BTGRAVAR_Click")).code, QStringLiteral("T-0902-00001"));
}

} // namespace

#include "FrameTrapCodesTest.moc"
