/*
 * Pins the behaviour of Money, a signed 64-bit count of ten-thousandths, so that 1 unit is raw
 * 10000. Values enter as decimal text, doubles, Brazilian text or database values, and the raw
 * count is compared wherever rounding matters. Halves go to the even neighbour in conversion,
 * arithmetic and display alike. Text that cannot be read gives an empty optional, whereas overflow
 * in arithmetic and division by zero throw ui::RuntimeError.
 */
#include "common/Money.h"
#include "base/RuntimeError.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(MoneyTest, DecimalTextRoundsHalfToEvenAtTheFourthDecimal) {
    // 1.23445 is raw 12344.5 and goes down to the even 12344, while 1.23455 is 12345.5 and goes up
    // to 12346. In 1.234450001 the later digits put it past the half, so rounding must look beyond
    // the fifth decimal.
    struct Case {
        const char* text;
        qint64 raw;
    } cases[] = {
        {"1.23445", 12344},   {"1.23455", 12346},   {"1.234450001", 12345}, {"1.23444999", 12344},
        {"-1.23445", -12344}, {"-1.23455", -12346}, {"0.00005", 0},         {"0.00015", 2},
        {"-0.00005", 0},      {"2.5", 25000},       {"12", 120000},         {".5", 5000},
        {"  7.00009 ", 70001}, {"+3.14159", 31416}, {"922337203685477.5807", INT64_MAX},
    };
    for (const Case& c : cases) {
        const auto m = Money::fromDecimal(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->raw(), c.raw) << c.text;
    }
    // The last entry is one ten-thousandth above the largest amount and must be refused, not
    // wrapped to a negative value.
    for (const char* bad : {"", "-", "1,5", "1.2.3", "abc", "1e5", "922337203685477.5808"})
        EXPECT_FALSE(Money::fromDecimal(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(MoneyTest, DoublesConvertThroughTheirShortestDecimalText) {
    EXPECT_EQ(Money::fromDouble(0.1).raw(), 1000);
    EXPECT_EQ(Money::fromDouble(0.00005).raw(), 0);      // a half: to the even digit
    // No double holds 0.00015 exactly, but its shortest text does, so this is a true half: 1.5
    // goes to the even 2.
    EXPECT_EQ(Money::fromDouble(0.00015).raw(), 2);
    EXPECT_EQ(Money::fromDouble(-2.00025).raw(), -20002);
    EXPECT_EQ(Money::fromDouble(1234.5678).raw(), 12345678);
    // The shortest text of 1e-9 has an exponent, a form fromDecimal refuses, yet the conversion
    // must give 0.
    EXPECT_EQ(Money::fromDouble(1e-9).raw(), 0);
    EXPECT_THROW(Money::fromDouble(1e300), ui::RuntimeError);
}

TEST(MoneyTest, BrazilianFormsParseAndFormat) {
    struct Case {
        const char* text;
        qint64 raw;
    } cases[] = {
        {"1.234,56", 12345600}, {"1234,56", 12345600}, {"-1.234,5", -12345000}, {"0,00005", 0},
        {"0,00015", 2},         {"1.000.000", 10000000000}, {"12", 120000}, {",75", 7500},
    };
    for (const Case& c : cases) {
        const auto m = Money::parse(QString::fromLatin1(c.text));
        ASSERT_TRUE(m.has_value()) << c.text;
        EXPECT_EQ(m->raw(), c.raw) << c.text;
    }
    // A dot only separates groups of three digits before the comma. That is why 12.34 is refused
    // and not read as 1234.
    for (const char* bad : {"", "1.23,4", "12.34", "1,2,3", "1.234.5", "R$ 1,00", "1,2.3", ".123,4"})
        EXPECT_FALSE(Money::parse(QString::fromLatin1(bad)).has_value()) << bad;

    EXPECT_EQ(Money::fromRaw(12345000).format(), QStringLiteral("1.234,50"));
    EXPECT_EQ(Money::fromRaw(-12345000).format(), QStringLiteral("-1.234,50"));
    EXPECT_EQ(Money::fromRaw(1234567891234).format(), QStringLiteral("123.456.789,12"));
    EXPECT_EQ(Money::fromRaw(50).format(2), QStringLiteral("0,00"));    // 0,005: a half, to the even digit
    EXPECT_EQ(Money::fromRaw(150).format(2), QStringLiteral("0,02"));
    // Raw 250 is 2.5 hundredths and goes down to the even 2; 251 is past the half and goes up to
    // 3.
    EXPECT_EQ(Money::fromRaw(250).format(2), QStringLiteral("0,02"));
    EXPECT_EQ(Money::fromRaw(251).format(2), QStringLiteral("0,03"));
    EXPECT_EQ(Money::fromRaw(125).format(2), QStringLiteral("0,01"));
    EXPECT_EQ(Money::fromRaw(-150).format(2), QStringLiteral("-0,02"));
    EXPECT_EQ(Money::fromRaw(12345678).format(4), QStringLiteral("1.234,5678"));
    // 9999.5 lies halfway, and the even neighbour is 10000, so the carry also adds a digit and a
    // group dot.
    EXPECT_EQ(Money::fromRaw(99995000).format(0), QStringLiteral("10.000"));
    EXPECT_EQ(Money::fromRaw(-5).toDecimalString(), QStringLiteral("-0.0005"));
    EXPECT_EQ(Money::fromRaw(12345000).toDecimalString(), QStringLiteral("1234.5000"));
    EXPECT_EQ(Money::fromRaw(0).toDecimalString(), QStringLiteral("0.0000"));
    // The smallest raw value has no positive counterpart in 64 bits, so its text cannot come from
    // simply negating it.
    EXPECT_EQ(Money::fromRaw(INT64_MIN).toDecimalString(), QStringLiteral("-922337203685477.5808"));
    EXPECT_EQ(Money::fromRaw(INT64_MAX).toDecimalString(), QStringLiteral("922337203685477.5807"));
    EXPECT_EQ(*Money::parse(Money::fromRaw(-98765432).format(4)), Money::fromRaw(-98765432));
    // Group boundaries, a negative amount that rounds to zero, the largest amount.
    struct Shown {
        qint64 raw;
        int decimals;
        const char* text;
    } shown[] = {
        {0, 2, "0,00"},          {0, 0, "0"},           {-50, 2, "0,00"},           {9999990, 4, "999,9990"},
        {9999990, 2, "1.000,00"}, {9990000, 0, "999"},   {10000000, 0, "1.000"},     {-10000000000, 1, "-1.000.000,0"},
        {7, 4, "0,0007"},        {123456789012, 3, "12.345.678,901"},
        {std::numeric_limits<qint64>::max(), 4, "922.337.203.685.477,5807"},
    };
    // Rounding has to come before grouping: 999.999 at two decimals becomes 1.000,00, with a dot
    // its unrounded digits would not need. A result of zero loses its sign, so raw -50 shows as
    // 0,00.
    for (const Shown& c : shown)
        EXPECT_EQ(Money::fromRaw(c.raw).format(c.decimals), QLatin1String(c.text)) << c.raw << " " << c.decimals;
}

TEST(MoneyTest, ArithmeticIsExactAndRoundsOnce) {
    const Money a = *Money::parse(QStringLiteral("2,50")), b = *Money::parse(QStringLiteral("10,00"));
    EXPECT_EQ((a * 4 + b).format(), QStringLiteral("20,00"));
    EXPECT_EQ((a - b).format(), QStringLiteral("-7,50"));
    EXPECT_EQ(a.times(*Money::fromDecimal(QStringLiteral("0.0001"))).raw(), 2);    // 0.00025 -> 0.0002
    EXPECT_EQ(Money::fromRaw(3).times(*Money::fromDecimal(QStringLiteral("0.5"))).raw(), 2);   // 0.00015 -> 0.0002
    EXPECT_EQ(Money::fromRaw(-3).times(*Money::fromDecimal(QStringLiteral("0.5"))).raw(), -2);
    // 30,00 an hour for 90 minutes; 10,00 an hour for 1 minute is 0,16666.. -> 0,1667
    EXPECT_EQ(Money::fromUnits(30).mulDiv(90, 60).format(), QStringLiteral("45,00"));
    EXPECT_EQ(Money::fromUnits(10).mulDiv(1, 60).raw(), 1667);
    // Only the final quotient is rounded: 1/2 is 0.5 and gives 0, 3/2 is 1.5 and gives 2.
    EXPECT_EQ(Money::fromRaw(1).mulDiv(1, 2).raw(), 0);
    EXPECT_EQ(Money::fromRaw(3).mulDiv(1, 2).raw(), 2);
    EXPECT_LT(Money::fromRaw(-1), Money());
    EXPECT_THROW(Money::fromRaw(INT64_MAX) + Money::fromRaw(1), ui::RuntimeError);
    EXPECT_THROW(Money::fromRaw(INT64_MIN) - Money::fromRaw(1), ui::RuntimeError);
    EXPECT_THROW(Money::fromRaw(INT64_MAX / 2) * 3, ui::RuntimeError);
    EXPECT_THROW(Money::fromUnits(1).mulDiv(1, 0), ui::RuntimeError);
}

TEST(MoneyTest, DatabaseValuesConvert) {
    // fromVariant keeps a missing value apart from zero; orZero merges the two.
    EXPECT_FALSE(Money::fromVariant(QVariant()).has_value());
    EXPECT_EQ(Money::orZero(QVariant()), Money());
    EXPECT_EQ(Money::orZero(QVariant(QStringLiteral("12.3450"))).raw(), 123450);
    // A database integer counts whole units, not raw steps, so 7 becomes raw 70000.
    EXPECT_EQ(Money::orZero(QVariant(qint64(7))).raw(), 70000);
    EXPECT_EQ(Money::orZero(QVariant(45.125)).raw(), 451250);
}

} // namespace
