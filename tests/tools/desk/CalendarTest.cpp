// The calendar: the working date digit by digit, the month step's lists and the day grid.
#include "common/Globals.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/desk/MonthGrid.h"
#include "tools/desk/SIS_FRMCALENDARIO.h"

using namespace testing_support;

namespace {

// Drives the calendar screen through its combo boxes and buttons and reads back its labels, lists
// and the grid of five rows by seven columns. The sign-in fixes the working date, which the eight
// digit labels show. A month and then a year picked in the month step fill the grid, and
// cancelling empties it. The layout function is also called without the screen, so that awkward
// months are checked as plain text before one of them is followed into the cells.
const QString kPassoMes = QStringLiteral("CALENDARIO-CONSULTAR MES");
const QString kPassoData = QStringLiteral("CALENDARIO-DATA ATUAL");

class CalendarTest : public ScreenTest {
protected:
    // Day and month both have a leading zero here, so a digit label that dropped it would be
    // noticed.
    void prepare() override { signIn(1, QDate(2020, 3, 5)); }
    SIS_FRMCALENDARIO& screen() { return ui::Forms::get<SIS_FRMCALENDARIO>(); }
    // Flattens the grid into one string, with a space between days and a bar between weeks. An
    // empty cell becomes a dot so that columns can still be counted: a month starting on a Sunday
    // begins with six dots and then 1.
    static QString rows(const SIS_FRMCALENDARIO& f) {
        QStringList out;
        for (int r = 0; r < 5; ++r) {
            QStringList row;
            for (int c = 0; c < 7; ++c) row << (f.cell[r][c]->Caption().isEmpty() ? QStringLiteral(".") : f.cell[r][c]->Caption());
            out << row.join(QLatin1Char(' '));
        }
        return out.join(QLatin1Char('|'));
    }
};

TEST_F(CalendarTest, ShowsTheWorkingDateDigitByDigitAndOffersItsSteps) {
    auto& f = screen();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("9801"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CALENDARIO"));
    EXPECT_EQ(items(f.CMBSEL), (QStringList{kPassoMes, kPassoData}));   // in text order
    const QStringList digits = {f.LBLDIA0->Caption(), f.LBLDIA1->Caption(), f.LBLMES0->Caption(), f.LBLMES1->Caption(),
                                f.LBLANO0->Caption(), f.LBLANO1->Caption(), f.LBLANO2->Caption(), f.LBLANO3->Caption()};
    EXPECT_EQ(digits.join(QString()), QStringLiteral("05032020"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE A OPÇÃO E SIGA A TELA DE AJUDA"));
    // isVisibleTo asks whether the widget would show if the form did, so the form itself need not
    // be on screen.
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_FALSE(f.CMBMES->isVisibleTo(&f));
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_EQ(rows(f), QStringLiteral(". . . . . . .|. . . . . . .|. . . . . . .|. . . . . . .|. . . . . . ."));
}

TEST_F(CalendarTest, TheMonthStepListsMonthsAndTheAcceptedYearsAndFillsTheGrid) {
    auto& f = screen();
    f.CMBSEL->pick(kPassoData);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("CALENDARIO VANTORIS"));
    EXPECT_FALSE(f.CMBMES->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));

    f.CMBSEL->pick(kPassoMes);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(items(f.CMBMES), SIS_FRMCALENDARIO::kMeses);
    EXPECT_EQ(f.CMBMES->List(0), QStringLiteral("JAMEIRO"));
    const QStringList years = items(f.CMBANO);
    // first() needs a list with at least one entry, so the test stops here if there is none.
    ASSERT_FALSE(years.isEmpty());
    EXPECT_EQ(years.first(), QStringLiteral("2015"));
    EXPECT_TRUE(years.contains(QStringLiteral("2028")));
    EXPECT_TRUE(f.CMBMES->isVisibleTo(&f));

    // February 2026: 28 days from a Sunday, four rows and a day.
    f.CMBMES->pick(QStringLiteral("FEVEREIRO"));
    // The month is kept as a number in text form, without a leading zero: FEVEREIRO gives "2".
    EXPECT_EQ(f.MES_SELECIONADO, QStringLiteral("2"));
    f.CMBANO->pick(QStringLiteral("2026"));
    EXPECT_EQ(f.ANO_SELECIONADO, QStringLiteral("2026"));
    EXPECT_EQ(rows(f), QStringLiteral(". . . . . . 1|2 3 4 5 6 7 8|9 10 11 12 13 14 15|16 17 18 19 20 21 22|23 24 25 26 27 28 ."));
    // A month chosen anew empties the year's text and keeps the grid until a year is chosen.
    f.CMBMES->pick(QStringLiteral("MARÇO"));
    EXPECT_EQ(f.MES_SELECIONADO, QStringLiteral("3"));
    EXPECT_TRUE(f.CMBANO->Text().isEmpty());
    EXPECT_EQ(f.cell[0][6]->Caption(), QStringLiteral("1"));

    // Cancel hides the lists, empties the grid and writes the date again.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_FALSE(f.CMBMES->isVisibleTo(&f));
    EXPECT_EQ(f.cell[0][6]->Caption(), QString());
    // The last digit of 2020, back in its label.
    EXPECT_EQ(f.LBLANO3->Caption(), QStringLiteral("0"));
}

// An expected layout, with grid written in the same notation that rows() produces.
struct Month {
    int month, year;
    const char* grid;
};

// In March 2026 six blanks come before day 1, so the month needs 6 + 31 = 37 places and the grid
// has 35. Days 30 and 31 fall on the first two columns of a sixth week and join 23 and 24 above
// them. November 2026 needs 36 places, so only its 30 is joined.
TEST_F(CalendarTest, MonthsLayOutMondayFirstWithASixthWeekSharingTheFifthRow) {
    const Month cases[] = {
        // 28-day February starting on a Monday: exactly four rows.
        {2, 2027, "1 2 3 4 5 6 7|8 9 10 11 12 13 14|15 16 17 18 19 20 21|22 23 24 25 26 27 28|. . . . . . ."},
        // A leap February, from a Tuesday.
        {2, 2028, ". 1 2 3 4 5 6|7 8 9 10 11 12 13|14 15 16 17 18 19 20|21 22 23 24 25 26 27|28 29 . . . . ."},
        // 31 days from a Sunday: the sixth week's 30 and 31 share the fifth row's cells.
        {3, 2026, ". . . . . . 1|2 3 4 5 6 7 8|9 10 11 12 13 14 15|16 17 18 19 20 21 22|23/30 24/31 25 26 27 28 29"},
        // 30 days from a Sunday.
        {11, 2026, ". . . . . . 1|2 3 4 5 6 7 8|9 10 11 12 13 14 15|16 17 18 19 20 21 22|23/30 24 25 26 27 28 29"},
    };
    for (const Month& m : cases) {
        // The layout is computed without the form, so its cells are joined here in the notation of
        // rows(), which reads only the screen.
        const monthgrid::Cells cells = monthgrid::layout(m.month, m.year);
        QStringList out;
        for (const auto& row : cells) {
            QStringList r;
            for (const QString& c : row) r << (c.isEmpty() ? QStringLiteral(".") : c);
            out << r.join(QLatin1Char(' '));
        }
        EXPECT_EQ(out.join(QLatin1Char('|')), QString::fromLatin1(m.grid)) << m.month << "/" << m.year;
    }
    // The same March goes through the lists, to show that the shared cells reach the captions
    // unchanged.
    auto& f = screen();
    f.CMBSEL->pick(kPassoMes);
    f.CMBMES->pick(QStringLiteral("MARÇO"));
    f.CMBANO->pick(QStringLiteral("2026"));
    EXPECT_EQ(f.cell[4][0]->Caption(), QStringLiteral("23/30"));
    EXPECT_EQ(f.cell[4][1]->Caption(), QStringLiteral("24/31"));
}

} // namespace
