#pragma once
#include <QString>
#include <QVariant>
#include <compare>
#include <optional>

namespace db { class Field; }

// A money amount: a signed 64-bit count of ten-thousandths (four decimal places).
// Every conversion into it is brought to the fourth decimal with a half going to the
// even digit; sums and products are exact, an overflow is a run-time error.
class Money {
public:
    static constexpr qint64 kScale = 10000;

    constexpr Money() = default;
    static constexpr Money fromRaw(qint64 tenThousandths) {
        Money m;
        m.m_raw = tenThousandths;
        return m;
    }
    static Money fromUnits(qint64 units);
    // Takes the shortest decimal text that reads back as the double, so 0.1 is 0.1000
    // and 0.00005 is a half that goes to the even digit (0.0000).
    static Money fromDouble(double value);
    // "1234.56785", "-0.5", "12": the point as the decimal separator, as the database writes it.
    static std::optional<Money> fromDecimal(const QString& text);
    // The Brazilian form: "1.234,56", "-1234,5", "12"; points group thousands in threes.
    static std::optional<Money> parse(const QString& text);
    // A value: nothing for null; numbers and decimal texts are converted. A double keeps
    // about 15 digits: a database column is read through fromField, never through this.
    static std::optional<Money> fromVariant(const QVariant& value);
    // As fromVariant, with null (and an unreadable text) as 0.
    static Money orZero(const QVariant& value);
    // A column of a recordset: a DECIMAL column from the digits the server wrote, so every
    // digit of a large amount is kept; nothing for null.
    static std::optional<Money> fromField(const db::Field& field);
    // As fromField, with null (and an unreadable text) as 0.
    static Money orZero(const db::Field& field);

    constexpr qint64 raw() const { return m_raw; }
    constexpr bool isZero() const { return m_raw == 0; }

    // "1234.5000": the text to bind to a DECIMAL column.
    QString toDecimalString() const;
    QVariant toVariant() const { return toDecimalString(); }
    // "1.234,50": rounded half-to-even to the given decimals (0 to 4).
    QString format(int decimals = 2) const;
    Money roundedTo(int decimals) const;

    Money operator+(Money o) const;
    Money operator-(Money o) const;
    Money operator-() const;
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    Money operator*(qint64 n) const;
    // Product with a four-decimal factor (a quantity, a rate), rounded half-to-even.
    Money times(Money factor) const;
    // this × numerator ÷ denominator in one exact step, rounded half-to-even.
    Money mulDiv(qint64 numerator, qint64 denominator) const;

    friend constexpr auto operator<=>(Money a, Money b) = default;
    friend constexpr bool operator==(Money a, Money b) = default;

private:
    qint64 m_raw = 0;
};
