// The catalogue of the handlers' error codes: how a table's text is read (what the frame takes
// from it: tests/forms/FrameTrapCodesTest.cpp).
#include "common/TrapCodes.h"

#include <gtest/gtest.h>

namespace {

// One table text with the outcome expected of it: a single row, or no row and the number of
// faults.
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
        // The count is compared exactly, and the fault texts are printed when it differs, so an
        // unexpected fault can be read from the failure.
        EXPECT_EQ(r.faults.size(), c.faults) << c.what << ": " << r.faults.join(QLatin1Char('|')).toStdString();
        // A case without a row stops here, because the checks below read rows[0].
        if (!c.procedure) {
            EXPECT_TRUE(r.rows.isEmpty()) << c.what;
            continue;
        }
        // ASSERT rather than EXPECT: rows[0] on an empty list would be out of range. A failure
        // here ends the whole test, so later cases do not run.
        ASSERT_EQ(r.rows.size(), 1) << c.what;
        EXPECT_EQ(r.rows[0].form, QStringLiteral("F")) << c.what;
        EXPECT_EQ(r.rows[0].procedure, QString::fromUtf8(c.procedure)) << c.what;
        EXPECT_EQ(r.rows[0].code.code, QString::fromUtf8(c.code)) << c.what;
        // When the fourth field is absent or empty the case expects the procedure's name here, so
        // P_Click stands in both places.
        EXPECT_EQ(r.rows[0].code.name, QString::fromUtf8(c.name)) << c.what;
    }
}

TEST(TrapCodesTest, AFaultSaysWhereItStands) {
    // Comment lines count towards the line number: "# head" is 1, the good row is 2, and the row
    // with only two fields is 3, hence the ":3: " expected below.
    const trapcodes::Read r = trapcodes::read(QStringLiteral("tools/TrapCodes.tsv"), QStringLiteral("# head\nF\tA\tC1\nF\tB\n"));
    ASSERT_EQ(r.faults.size(), 1);
    EXPECT_TRUE(r.faults[0].startsWith(QStringLiteral("tools/TrapCodes.tsv:3: "))) << r.faults[0].toStdString();
    // The faulty row is left out, but the good one before it, A with C1, is still returned.
    EXPECT_EQ(r.rows.size(), 1);
}

} // namespace
