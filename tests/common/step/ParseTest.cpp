// What a label's text reads as, in the workstation's form, and what a step does with a text
// that does not read.
#include "common/step/Parse.h"
#include "base/RuntimeError.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseTest, LabelTextsReadAsTheWorkstationWritesThem) {
    struct Case {
        const char* text;
        std::optional<qint64> whole, key;
        const char* decimal;   // the amount as the database takes it; nullptr: no decimal
        const char* date;      // yyyy-mm-dd; nullptr: no date
    };
    const Case cases[] = {
        {"12", 12, 12, "12.0000", nullptr},
        {"  7 ", 7, 7, "7.0000", nullptr},
        {"007", 7, 7, "7.0000", nullptr},
        {"-3", -3, std::nullopt, "-3.0000", nullptr},
        {"0", 0, std::nullopt, "0.0000", nullptr},
        {"2147483647", 2147483647, 2147483647, "2147483647.0000", nullptr},
        {"2147483648", 2147483648LL, std::nullopt, "2147483648.0000", nullptr},
        {"99999999999999999999", std::nullopt, std::nullopt, nullptr, nullptr},
        {"", std::nullopt, std::nullopt, nullptr, nullptr},
        {"   ", std::nullopt, std::nullopt, nullptr, nullptr},
        {"26O010", std::nullopt, std::nullopt, nullptr, nullptr},
        {"1.234,56", std::nullopt, std::nullopt, "1234.5600", nullptr},
        {"-1.000.000,5", std::nullopt, std::nullopt, "-1000000.5000", nullptr},
        {"0,5", std::nullopt, std::nullopt, "0.5000", nullptr},
        {",5", std::nullopt, std::nullopt, "0.5000", nullptr},
        {"1.234", std::nullopt, std::nullopt, "1234.0000", nullptr},     // points group thousands
        {"1234.56", std::nullopt, std::nullopt, "1234.5600", nullptr},   // as a database writes it
        {"12.5", std::nullopt, std::nullopt, "12.5000", nullptr},
        {"0,12345", std::nullopt, std::nullopt, "0.1234", nullptr},      // half-to-even past the fourth place
        {"1.23,4", std::nullopt, std::nullopt, nullptr, nullptr},
        {"1,2,3", std::nullopt, std::nullopt, nullptr, nullptr},
        {"1.234.5", std::nullopt, std::nullopt, nullptr, nullptr},
        {"12,3.4", std::nullopt, std::nullopt, nullptr, nullptr},
        {"R$ 10", std::nullopt, std::nullopt, nullptr, nullptr},
        {"19/12/2026", std::nullopt, std::nullopt, nullptr, "2026-12-19"},
        {" 29/02/2028 ", std::nullopt, std::nullopt, nullptr, "2028-02-29"},
        {"29/02/2027", std::nullopt, std::nullopt, nullptr, nullptr},
        {"2026-12-19", std::nullopt, std::nullopt, nullptr, nullptr},
        {"1/2/2026", std::nullopt, std::nullopt, nullptr, nullptr},
        {"__/__/____", std::nullopt, std::nullopt, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        const QString t = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse::whole(t), c.whole);
        EXPECT_EQ(parse::key(t), c.key);
        const auto d = parse::decimal(t);
        ASSERT_EQ(d.has_value(), c.decimal != nullptr);
        if (d) EXPECT_EQ(d->toDecimalString(), QString::fromUtf8(c.decimal));
        const auto day = parse::date(t);
        ASSERT_EQ(day.has_value(), c.date != nullptr);
        if (day) EXPECT_EQ(day->toString(Qt::ISODate), QString::fromUtf8(c.date));
    }
}

// A code or a typed number that an int holds: the 32 bits of an INT column, either sign.
TEST(ParseTest, AWholeNumberOfThirtyTwoBitsReadsOnlyWithinThem) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {" 0 ", 0}, {"010", 10},
        {"2147483648", std::nullopt}, {"-2147483649", std::nullopt}, {"", std::nullopt}, {"1,0", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parse::whole32(QString::fromLatin1(text)), value) << text;
}

// A database value compared by a rule: the point form only, every decimal kept; the Brazilian
// form of a label reads nothing here (a database never writes it).
TEST(ParseTest, ADatabaseNumberReadsInThePointFormWithEveryDecimal) {
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"1.5", 1.5}, {" -2 ", -2.0}, {"1.500", 1.5}, {"0.0000000001", 1e-10}, {"1e3", 1000.0},
        {"1,5", std::nullopt}, {"1.234,56", std::nullopt}, {"", std::nullopt}, {"SIM", std::nullopt},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parse::real(QString::fromLatin1(text)), value) << text;
}

// A quantity reads as the number it begins with, whatever follows it.
TEST(ParseTest, ALeadingWholeNumberIsTheDigitsATextBeginsWith) {
    struct Case {
        const char* text;
        std::optional<qint64> leading;
    };
    const Case cases[] = {
        {"3", 3},
        {" 12 UN", 12},
        {"007X", 7},
        {"12,5", 12},
        {"9223372036854775807", 9223372036854775807LL},
        {"UN 12", std::nullopt},
        {"-3", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"99999999999999999999", std::nullopt},   // more digits than a number holds
        {"\u0663", std::nullopt},                  // a digit of another script is no digit here
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse::leadingWhole(QString::fromUtf8(c.text)), c.leading);
    }
}

// Money from a decimal column keeps every digit the server wrote, beyond what a double holds.
TEST(ParseTest, MoneyFromAColumnIsTheServersDigits) {
    const db::Field large(QVariant(123456789012345.6789), db::Field::Kind::Decimal, QStringLiteral("123456789012345.6789"));
    ASSERT_TRUE(parse::money(large));
    EXPECT_EQ(parse::money(large)->toDecimalString(), QStringLiteral("123456789012345.6789"));
    EXPECT_FALSE(parse::money(db::Field(QVariant(), db::Field::Kind::Decimal, QString())));
}

// A step that needs the value refuses with its own message; an empty text is a null where the
// column takes one; a computation meets a type mismatch.
TEST(ParseTest, WhatDoesNotReadIsARefusalANullOrARunTimeError) {
    const step::Refusal why{QStringLiteral("O CAMPO RMR NÃO TRAZ UM NÚMERO VÁLIDO"), step::kWarning, QStringLiteral("ATENÇÃO")};
    EXPECT_EQ(parse::required(parse::key(QStringLiteral("230001")), why), 230001);
    try {
        parse::required(parse::key(QStringLiteral("23O001")), why);
        ADD_FAILURE() << "not refused";
    } catch (const step::Refused& x) {
        EXPECT_EQ(x.refusal.text, why.text);
        EXPECT_EQ(x.refusal.title, why.title);
        EXPECT_EQ(x.refusal.style, step::kWarning);
    }

    const QVariant none = parse::orNull(QStringLiteral("  "), parse::date(QStringLiteral("  ")), why, QMetaType::QDate);
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none.typeId(), QMetaType::QDate);
    EXPECT_EQ(parse::orNull(QStringLiteral("1,5"), parse::decimal(QStringLiteral("1,5")), why, QMetaType::QString).toString(),
              QStringLiteral("1.5000"));
    EXPECT_THROW(parse::orNull(QStringLiteral("x"), parse::whole(QStringLiteral("x")), why, QMetaType::LongLong), step::Refused);

    EXPECT_EQ(parse::typed(parse::whole(QStringLiteral("18")), QStringLiteral("18")), 18);
    try {
        parse::typed(parse::date(QStringLiteral("31/02/2026")), QStringLiteral("31/02/2026"));
        ADD_FAILURE() << "no run-time error";
    } catch (const ui::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Tipos incompatíveis: 31/02/2026");
    }
}

// A computation's int: the whole number, or the run-time error for a text of another kind and
// for one beyond what an int holds.
TEST(ParseTest, AnIntegerIsAWholeNumberAnIntHoldsOrARunTimeError) {
    EXPECT_EQ(parse::integer(QStringLiteral(" 2026")), 2026);
    EXPECT_EQ(parse::integer(QStringLiteral("-7")), -7);
    EXPECT_EQ(parse::integer(QStringLiteral("2147483647")), 2147483647);
    for (const char* text : {"", "__", "12A", "2147483648", "-2147483649", "1,5"}) {
        try {
            parse::integer(QString::fromLatin1(text));
            ADD_FAILURE() << "no run-time error for \"" << text << '"';
        } catch (const ui::RuntimeError& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Tipos incompatíveis: ") + QString::fromLatin1(text));
        }
    }
}

} // namespace
