// The catalogue of the handlers' error codes: how a table's text is read, and what the frame
// takes from it.
#include "forms/Frame.h"
#include "common/TrapCodes.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

struct ReadCase {
    const char* what;
    const char* text;
    const char* procedure;   // the one row read, or nullptr: none
    const char* code;
    const char* name;
    int faults;
};

// clang-format off
const ReadCase kReads[] = {
    {"four fields", "F\tP_Click\tS-0001-00001\tRECORDED", "P_Click", "S-0001-00001", "RECORDED", 0},
    {"no name: the procedure's", "F\tP_Click\tS-0001-00001", "P_Click", "S-0001-00001", "P_Click", 0},
    {"an empty name: the procedure's", "F\tP_Click\tS-0001-00001\t", "P_Click", "S-0001-00001", "P_Click", 0},
    {"a quoted name keeps its blanks", "F\tP_Click\tS-0001-00001\t\" P_Click  \"", "P_Click", "S-0001-00001", " P_Click  ", 0},
    {"unquoted blanks go", "F \t P_Click\tS-0001-00001 \tRECORDED \r", "P_Click", "S-0001-00001", "RECORDED", 0},
    {"comments and blank lines are no rows", "# F\tX\tY\n\n   \nF\tP_Click\tE013049\n", "P_Click", "E013049", "P_Click", 0},
    {"a name beyond ASCII", "F\tAJUSTAR_GRIDINSPEÇÃO\tQ-0161-00033", "AJUSTAR_GRIDINSPEÇÃO", "Q-0161-00033", "AJUSTAR_GRIDINSPEÇÃO", 0},
    {"two fields", "F\tP_Click", nullptr, nullptr, nullptr, 1},
    {"five fields", "F\tP_Click\tC\tN\tX", nullptr, nullptr, nullptr, 1},
    {"fields split by blanks", "F P_Click S-0001-00001", nullptr, nullptr, nullptr, 1},
    {"a blank code", "F\tP_Click\t\tN", nullptr, nullptr, nullptr, 1},
    {"a blank form", "\tP_Click\tC", nullptr, nullptr, nullptr, 1},
};
// clang-format on

TEST(TrapCodesTest, ATableIsReadRowByRow) {
    for (const ReadCase& c : kReads) {
        const trapcodes::Read r = trapcodes::read(QStringLiteral("x.tsv"), QString::fromUtf8(c.text));
        EXPECT_EQ(r.faults.size(), c.faults) << c.what << ": " << r.faults.join(QLatin1Char('|')).toStdString();
        if (!c.procedure) {
            EXPECT_TRUE(r.rows.isEmpty()) << c.what;
            continue;
        }
        ASSERT_EQ(r.rows.size(), 1) << c.what;
        EXPECT_EQ(r.rows[0].form, QStringLiteral("F")) << c.what;
        EXPECT_EQ(r.rows[0].procedure, QString::fromUtf8(c.procedure)) << c.what;
        EXPECT_EQ(r.rows[0].code.code, QString::fromUtf8(c.code)) << c.what;
        EXPECT_EQ(r.rows[0].code.name, QString::fromUtf8(c.name)) << c.what;
    }
}

TEST(TrapCodesTest, AFaultSaysWhereItStands) {
    const trapcodes::Read r = trapcodes::read(QStringLiteral("tools/TrapCodes.tsv"), QStringLiteral("# head\nF\tA\tC1\nF\tB\n"));
    ASSERT_EQ(r.faults.size(), 1);
    EXPECT_TRUE(r.faults[0].startsWith(QStringLiteral("tools/TrapCodes.tsv:3: "))) << r.faults[0].toStdString();
    EXPECT_EQ(r.rows.size(), 1);
}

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

#include "TrapCodesTest.moc"
