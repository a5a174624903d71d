// The desk calculator: sequences of keys give their tape and total; refusals keep the value.
#include "common/Globals.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/desk/SIS_FRMCALCULADORA.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

// Fixture for tests that drive the calculator form through its key handler and read results back
// from its captions and its list box. A test fetches the form with screen(), types with keys() and
// compares tape() with the expected lines. Messages are read from the inherited ui, so a test
// clears it before the keys whose messages it counts.
class CalculatorTest : public ScreenTest {
protected:
    SIS_FRMCALCULADORA& screen() { return ui::Forms::get<SIS_FRMCALCULADORA>(); }
    // Splits the sequence at spaces and presses each part as one key, so names such as "---", "CE"
    // and "LIMPA" go in whole, while "200" becomes 2, 0, 0. Keys must therefore be separated by
    // spaces: "5+3" would be pressed as a single key.
    static void keys(SIS_FRMCALCULADORA& f, const QString& seq) {
        // A run of digits is typed digit by digit.
        for (const QString& k : seq.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool number = std::all_of(k.begin(), k.end(), [](QChar c) { return c.isDigit(); });
            if (number && k.size() > 1)
                for (const QChar d : k) f.press(QString(d));
            else
                f.press(k);
        }
    }
    // Copies the printed lines in order, blank ones included, so a missing or extra separator line
    // fails a comparison.
    static QStringList tape(const SIS_FRMCALCULADORA& f) {
        QStringList out;
        for (int i = 0; i < f.LSTBOX1->ListCount(); ++i) out << f.LSTBOX1->List(i);
        return out;
    }
};

TEST_F(CalculatorTest, LoadsEmptyWithItsKeysAndIdentity) {
    auto& f = screen();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CALCULADORA"));
    EXPECT_TRUE(f.LBLT->Caption().isEmpty());
    EXPECT_TRUE(f.LBLSUBTOTAL->Caption().isEmpty());
    EXPECT_TRUE(f.LBLOPERACAO->Caption().isEmpty());
    EXPECT_TRUE(f.FRA1->Caption().isEmpty());
    EXPECT_EQ(f.LSTBOX1->ListCount(), 0);
    // isVisibleTo asks whether the control would show if the form did, so the check holds even
    // when the form itself is not on screen.
    EXPECT_FALSE(f.FRATOTAL->isVisibleTo(&f));
    EXPECT_TRUE(f.FRA1->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCIENTIFICA->isVisibleTo(&f));
    EXPECT_TRUE(f.BTFINANCEIRA->isVisibleTo(&f));
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    // Light red is the off colour of these two switches; a click turns one to light green, as the
    // placeholder key test checks.
    EXPECT_EQ(SIS_FRMCALCULADORA::keyColor(f.BTVOZ), QColor(255, 192, 192));
    EXPECT_EQ(SIS_FRMCALCULADORA::keyColor(f.BTSOM), QColor(255, 192, 192));
}

struct Sequence {
    const char* keys;
    // A blank tape line appears as two bars in a row. A subtotal of 8 prints five lines, the
    // label, 8, the dashes, a blank and 8 again, hence "SUBTOTAL |8|------------------||8".
    const char* tape;     // lines joined by "|"
    const char* total;    // LBLTOTAL after the keys
    const char* subtotal; // LBLSUBTOTAL after the keys
};

// The operator pressed after a number is the one applied to it, and "=" reuses the last one; there
// is no precedence. So "5 + 3 X 2 =" works 5 * 3 = 15 and then 15 * 2 = 30, while "5 X 3 + 2 ="
// works 5 + 3 = 8 and then 8 + 2 = 10.
TEST_F(CalculatorTest, SequencesGiveTheirTapeAndTotal) {
    const Sequence cases[] = {
        {"5 + 3 =", "+5|+3|=8|TOTAL >> |8", "8", "8"},
        {"5 + 3 + 2 =", "+5|+3|SUBTOTAL |8|------------------||8|+2|=10|TOTAL >> |10", "10", "10"},
        {"5 + 3 X 2 =", "+5|*3|SUBTOTAL |15|------------------||15|*2|=30|TOTAL >> |30", "30", "30"},
        {"5 X 3 + 2 =", "*5|+3|SUBTOTAL |8|------------------||8|+2|=10|TOTAL >> |10", "10", "10"},
        {"8 / 2 / 2 =", "/8|/2|SUBTOTAL |4|------------------||4|/2|=2|TOTAL >> |2", "2", "2"},
        {"2 X 3 X =", "*2|*3|SUBTOTAL |6|------------------||6|*|=6|TOTAL >> |6", "6", "6"},
        // A zero typed multiplies; only an empty entry leaves the running value as the total.
        {"5 + 3 X 0 =", "+5|*3|SUBTOTAL |15|------------------||15|*0|=0|TOTAL >> |0", "0", "0"},
        {"8 X 0 =", "*8|*0|=0|TOTAL >> |0", "0", "0"},
        {"5 + 5 --- 3 +", "+5|-5|+3|SUBTOTAL |8|------------------||8", "", "8"},
        {"0 0 7 +", "+007", "", ""},
        {"200 %", "%200", "", ""},
        {"100 + 100 + 50 %", "+100|+100|SUBTOTAL |200|------------------||200|%50|SUBTOTAL |400|------------------||400", "", "400"},
        {"10 / 4 =", "/10|/4|=2.5|TOTAL >> |2.5", "2.5", "2.5"},
        // The running value is held, not read back from its 15 digits shown: a third times 3 is 1.
        {"1 X 3 / 3 X =", "*1|/3|SUBTOTAL |0.333333333333333|------------------||0.333333333333333|*3|SUBTOTAL |1|------------------||1|*|=1|TOTAL >> |1", "1", "1"},
        {"5 + 3 = 2 =", "+5|+3|=8|TOTAL >> |8|+2|=10|TOTAL >> |10", "10", "10"},
        {"5 + 3 = / 4 =", "+5|+3|=8|TOTAL >> |8|/4|=2|TOTAL >> |2", "2", "2"},
        {"5 + 3 = + 1 + 1 =", "+5|+3|=8|TOTAL >> |8|+1|+1|=2|TOTAL >> |2", "2", "2"},
        {"5 + 3 = --- 1 + 1 =", "+1|+1|=2|TOTAL >> |2", "2", "2"},
        {"/", "", "", ""},
        {"+", "+", "", ""},
        {"2 X 99999999999999999999 =", "*2|*99999999999999999999|=2e+20|TOTAL >> |2e+20", "2e+20", "2e+20"},
    };
    for (const Sequence& c : cases) {
        // Fetched anew in each round, because the previous round unloaded the form.
        auto& f = screen();
        keys(f, QString::fromLatin1(c.keys));
        const QString want = QString::fromLatin1(c.tape);
        EXPECT_EQ(tape(f).join(QLatin1Char('|')), want) << c.keys;
        EXPECT_EQ(f.LBLTOTAL->Caption(), QString::fromLatin1(c.total)) << c.keys;
        EXPECT_EQ(f.LBLSUBTOTAL->Caption(), QString::fromLatin1(c.subtotal)) << c.keys;
        // Unloading drops the tape, total and held operator; otherwise they would run into the
        // next case, whose expected tape starts from empty.
        f.Unload();
    }
}

TEST_F(CalculatorTest, ADivisionByZeroKeepsTheValueAndSaysSo) {
    auto& f = screen();
    ui->clear();
    keys(f, QStringLiteral("8 / 0 /"));
    // The refused divisor still has its line on the tape, but no subtotal block follows it. An
    // overflow differs: there the tape gets no line at all.
    EXPECT_EQ(tape(f), (QStringList{QStringLiteral("/8"), QStringLiteral("/0")}));
    EXPECT_TRUE(f.LBLSUBTOTAL->Caption().isEmpty());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kDivisaoPorZero);
    // 8 / 2 gives 4 at the second "/"; the zero then leaves the total at the running value.
    keys(f, QStringLiteral("LIMPA 8 / 2 / 0 ="));
    EXPECT_EQ(f.LBLTOTAL->Caption(), QStringLiteral("4"));
    EXPECT_EQ(ui->last().text, Calculator::kDivisaoPorZero);
    // With only the first number held, the total is that number: the value said kept is the one shown.
    ui->clear();
    // "LIMPA" comes first so that 8 is again a first operand, with no running value from the
    // division before.
    keys(f, QStringLiteral("LIMPA 8 / 0 ="));
    EXPECT_EQ(f.LBLTOTAL->Caption(), QStringLiteral("8"));
    EXPECT_EQ(tape(f), (QStringList{QStringLiteral("/8"), QStringLiteral("/0"), QStringLiteral("=8"), QStringLiteral("TOTAL >> "), QStringLiteral("8")}));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kDivisaoPorZero);
}

TEST_F(CalculatorTest, AnOverflowIsRefusedAndTheValueStays) {
    auto& f = screen();
    // 400 nines are beyond a double: the key is refused whole, the entry keeps its digits.
    keys(f, QStringLiteral("5 + 3 +"));
    // Taken after 5 + 3 has printed its subtotal, so the later comparison covers a tape that
    // already has lines.
    const QStringList before = tape(f);
    ui->clear();
    for (int i = 0; i < 400; ++i) f.press(QStringLiteral("9"));
    f.press(QStringLiteral("X"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kForaDoLimite);
    EXPECT_EQ(tape(f), before);
    EXPECT_EQ(f.LBLSUBTOTAL->Caption(), QStringLiteral("8"));
    EXPECT_EQ(f.LBLT->Caption().size(), 400);
    // A first operand beyond the fixed-point range is refused the same way.
    keys(f, QStringLiteral("LIMPA"));
    ui->clear();
    for (int i = 0; i < 16; ++i) f.press(QStringLiteral("9"));
    f.press(QStringLiteral("+"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kForaDoLimite);
    EXPECT_EQ(f.LSTBOX1->ListCount(), 0);
    // A product beyond a double: refused, the running value unchanged.
    keys(f, QStringLiteral("LIMPA"));
    // Fourteen nines are accepted as a first operand, where sixteen were refused above. Adding 300
    // nines brings the running value to about 1e300, still within a double; multiplying by 300
    // nines again would give about 1e600, so it is the result that overflows and not the entry.
    for (int i = 0; i < 14; ++i) f.press(QStringLiteral("9"));
    f.press(QStringLiteral("+"));
    for (int i = 0; i < 300; ++i) f.press(QStringLiteral("9"));
    f.press(QStringLiteral("+"));
    const QString running = f.LBLSUBTOTAL->Caption();
    // Had the setup keys been refused, the caption would be empty and the comparison at the end
    // would pass without testing anything.
    ASSERT_FALSE(running.isEmpty());
    ui->clear();
    for (int i = 0; i < 300; ++i) f.press(QStringLiteral("9"));
    f.press(QStringLiteral("X"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kForaDoLimite);
    EXPECT_EQ(f.LBLSUBTOTAL->Caption(), running);
    // The caption alone could hide an infinity held inside, so the machine's own value is checked
    // too.
    EXPECT_TRUE(std::isfinite(f.machine().runningValue()));
}

TEST_F(CalculatorTest, ADecimalCommaShowsButNeverChangesTheRunningValue) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = screen();
    // 1 / 4 is shown as 0,25 and adding 1 must give 1,25. The sequence would fail if the value
    // were read back from a caption whose comma was not understood.
    keys(f, QStringLiteral("1 X 4 / 1 + ="));
    EXPECT_EQ(tape(f).join(QLatin1Char('|')),
              QStringLiteral("*1|/4|SUBTOTAL |0,25|------------------||0,25|+1|SUBTOTAL |1,25|------------------||1,25|+|=1,25|TOTAL >> |1,25"));
    keys(f, QStringLiteral("X"));   // after a total "X" clears
    EXPECT_EQ(f.LSTBOX1->ListCount(), 0);
    keys(f, QStringLiteral("1 X 8 / 8 X ="));
    EXPECT_EQ(f.LBLTOTAL->Caption(), QStringLiteral("1"));
    // The default locale is shared by the whole process, so it must be put back for later tests.
    // The checks above are EXPECTs, which carry on after a failure; a failing ASSERT would return
    // before this line.
    QLocale::setDefault(before);
}

TEST_F(CalculatorTest, TheTotalShownAndTheKeysAfterIt) {
    auto& f = screen();
    keys(f, QStringLiteral("5 + 3 ="));
    EXPECT_TRUE(f.FRATOTAL->isVisibleTo(&f));
    EXPECT_FALSE(f.FRA1->isVisibleTo(&f));
    EXPECT_TRUE(f.BtImp->isVisibleTo(&f));
    ui->clear();
    f.press(QStringLiteral("4"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, Calculator::kNovoCalculo);
    f.press(QStringLiteral("8"));
    // Still one message: only the first digit after a total brings it up, and the second just
    // extends the entry to 48.
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(f.LBLT->Caption(), QStringLiteral("48"));
    // "+" starts again with the tape kept and the entry frame's caption left as it was.
    f.press(QStringLiteral("+"));
    EXPECT_FALSE(f.FRATOTAL->isVisibleTo(&f));
    EXPECT_TRUE(f.LBLT->Caption().isEmpty());
    EXPECT_TRUE(f.LBLOPERACAO->Caption().isEmpty());
    EXPECT_EQ(f.FRA1->Caption(), QStringLiteral("SOMAR"));
    // The five lines are those of the first sum: +5, +3, =8, the total label and 8. The 48 typed
    // after it is dropped without a line.
    EXPECT_EQ(f.LSTBOX1->ListCount(), 5);
    // "CE" while calculating clears tape, subtotal and entry and keeps the operation.
    keys(f, QStringLiteral("2 + 3 + 4"));
    f.press(QStringLiteral("CE"));
    EXPECT_EQ(f.LSTBOX1->ListCount(), 0);
    EXPECT_TRUE(f.LBLSUBTOTAL->Caption().isEmpty());
    EXPECT_TRUE(f.LBLT->Caption().isEmpty());
    EXPECT_EQ(f.LBLOPERACAO->Caption(), QStringLiteral("SOMANDO VALORES"));
    // "CE" while the total is shown clears as "LIMPA".
    keys(f, QStringLiteral("2 + 3 = CE"));
    EXPECT_FALSE(f.FRATOTAL->isVisibleTo(&f));
    EXPECT_TRUE(f.LBLOPERACAO->Caption().isEmpty());
}

TEST_F(CalculatorTest, PlaceholderKeysShowTheirMessagesOrOnlyTheirColour) {
    auto& f = screen();
    ui->clear();
    f.BTCIENTIFICA->click();
    f.BTFINANCEIRA->click();
    f.BTMUDAR->click();
    // Asserted before the indexing below, which needs all three messages to be there.
    ASSERT_EQ(ui->messages.size(), 3);
    EXPECT_EQ(ui->messages[0].text, SIS_FRMCALCULADORA::kEmBreve);
    EXPECT_EQ(ui->messages[1].text, SIS_FRMCALCULADORA::kEmBreve);
    EXPECT_EQ(ui->messages[2].text, SIS_FRMCALCULADORA::kEmConstrucao);
    f.BTSOM->click();
    EXPECT_EQ(SIS_FRMCALCULADORA::keyColor(f.BTSOM), QColor(192, 255, 192));
    // Each switch keeps its own state, so turning one on leaves the other at its off colour.
    EXPECT_EQ(SIS_FRMCALCULADORA::keyColor(f.BTVOZ), QColor(255, 192, 192));
    f.BTSOM->click();
    EXPECT_EQ(SIS_FRMCALCULADORA::keyColor(f.BTSOM), QColor(255, 192, 192));
    keys(f, QStringLiteral("5 ."));
    // The "." key adds nothing to the entry, which stays at 5.
    EXPECT_EQ(f.LBLT->Caption(), QStringLiteral("5"));
}

} // namespace
