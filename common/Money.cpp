/*
 * Turns texts, doubles, integers and database fields into a count of ten-thousandths and back into
 * text, and does the arithmetic on that count. Texts and doubles end in fromDecimal, which settles
 * the fourth decimal; parse and fromDouble only rewrite their input into its point form. Products,
 * quotients and negation are worked in 128 bits and come back through narrow, which throws when
 * the result does not fit. Unreadable or out-of-range text gives nullopt instead, so the caller
 * decides what that means.
 */
#include "common/Money.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"

#include <QLocale>
#include <cmath>
#include <cstring>

namespace {

using Wide = __int128;

[[noreturn]] void overflow() { throw ui::RuntimeError(QStringLiteral("Estouro de capacidade")); }

// The way back from 128 bits to the stored 64: a value outside the range throws and is never cut
// to its low bits.
qint64 narrow(Wide v) {
    if (v > Wide(INT64_MAX) || v < Wide(INT64_MIN)) overflow();
    return qint64(v);
}

// n ÷ d rounded half-to-even; d > 0.
Wide divHalfEven(Wide n, Wide d) {
    // mulDiv may pass a negative denominator; its sign moves to the numerator, because the
    // remainder steps below need d > 0.
    if (d < 0) { n = -n; d = -d; }
    Wide q = n / d, r = n % d;
    if (r < 0) { q -= 1; r += d; }   // floor division: 0 <= r < d
    const Wide twice = r * 2;
    // The floor step makes this one test serve negatives too: -25 ÷ 10 arrives as q = -3, r = 5, a
    // tie on an odd q, and becomes -2.
    if (twice > d || (twice == d && (q % 2 != 0))) q += 1;
    return q;
}

constexpr qint64 kPow10[] = {1, 10, 100, 1000, 10000};

} // namespace

Money Money::fromUnits(qint64 units) { return fromRaw(narrow(Wide(units) * kScale)); }

Money Money::fromDouble(double value) {
    if (!std::isfinite(value)) throw ui::RuntimeError(QStringLiteral("Estouro de capacidade"));
    // The 'f' format writes no exponent, which fromDecimal would refuse. The text of a finite
    // double is well formed, so nullopt here means out of range.
    const auto m = fromDecimal(QString::number(value, 'f', QLocale::FloatingPointShortest));
    if (!m) overflow();
    return *m;
}

std::optional<Money> Money::fromDecimal(const QString& text) {
    const QString t = text.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) negative = t[i++] == QLatin1Char('-');
    Wide units = 0;
    int intDigits = 0;
    // isDigit also accepts the digits of other scripts, for which subtracting '0' would give
    // nonsense; hence the limit to ASCII.
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++intDigits) {
        units = units * 10 + (t[i].unicode() - '0');
        // Tested at each digit, so a text of any length stops before it can overflow the 128 bits.
        if (units > Wide(INT64_MAX)) return std::nullopt;
    }
    Wide frac = 0;           // first four decimals
    int fracDigits = 0;
    int beyond = 0;          // 0 nothing after the fourth decimal, 1 below a half, 2 a half, 3 above
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        ++i;
        bool first = true;
        for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++fracDigits) {
            const int d = t[i].unicode() - '0';
            if (fracDigits < 4) frac = frac * 10 + d;
            else if (first) { beyond = d > 5 ? 3 : d == 5 ? 2 : d > 0 ? 1 : 0; first = false; }
            else if (d != 0 && beyond == 2) beyond = 3;
            else if (d != 0 && beyond == 0) beyond = 1;
        }
    }
    // Refuses leftover characters and a text without digits ("-", "1e5"); "5." and ".5" are
    // accepted.
    if (i != t.size() || intDigits + fracDigits == 0) return std::nullopt;
    for (int k = fracDigits; k < 4; ++k) frac *= 10;
    Wide raw = units * kScale + frac;
    // "1.23455" leaves raw 12345 and an exact half, so the odd digit goes up to 12346; "1.23445"
    // stays at 12344, while "1.234451" is above the half and gives 12345.
    if (beyond == 3 || (beyond == 2 && raw % 2 != 0)) raw += 1;
    if (negative) raw = -raw;
    // Tested after the sign is applied, because the lowest 64-bit value has a magnitude one above
    // the highest.
    if (raw > Wide(INT64_MAX) || raw < Wide(INT64_MIN)) return std::nullopt;
    return fromRaw(qint64(raw));
}

std::optional<Money> Money::parse(const QString& text) {
    QString t = text.trimmed();
    QString sign;
    // The sign is set aside so that the group lengths below count digits only.
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        sign = t.left(1);
        t = t.mid(1);
    }
    const QString whole = t.section(QLatin1Char(','), 0, 0);
    const QString frac = t.contains(QLatin1Char(',')) ? t.section(QLatin1Char(','), 1) : QString();
    if (frac.contains(QLatin1Char(',')) || frac.contains(QLatin1Char('.'))) return std::nullopt;
    QString digits;
    if (whole.contains(QLatin1Char('.'))) {
        const QStringList groups = whole.split(QLatin1Char('.'));
        // "1.234" is read as 1234, while "12.34" and ".234" are refused rather than guessed at.
        if (groups.first().isEmpty() || groups.first().size() > 3) return std::nullopt;
        for (int g = 1; g < groups.size(); ++g)
            if (groups[g].size() != 3) return std::nullopt;
        digits = groups.join(QString());
    } else {
        digits = whole;
    }
    if (digits.isEmpty() && frac.isEmpty()) return std::nullopt;
    for (const QChar c : digits + frac)
        if (!c.isDigit() || c.unicode() >= 128) return std::nullopt;
    return fromDecimal(sign + (digits.isEmpty() ? QStringLiteral("0") : digits) +
                       (frac.isEmpty() ? QString() : QStringLiteral(".") + frac));
}

std::optional<Money> Money::fromVariant(const QVariant& value) {
    if (value.isNull() || !value.isValid()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::Short:
    case QMetaType::UShort: case QMetaType::Long: case QMetaType::Char: case QMetaType::SChar:
    case QMetaType::UChar: case QMetaType::Bool:
        return fromUnits(value.toLongLong());
    case QMetaType::ULongLong:
        if (value.toULongLong() > quint64(INT64_MAX)) overflow();
        return fromUnits(value.toLongLong());
    case QMetaType::Double: case QMetaType::Float:
        return fromDouble(value.toDouble());
    default:
        break;
    }
    // The point form is tried first, so the text "1.234" becomes 1.2340 here, though parse alone
    // would read 1234. "1.234,56" fails the first reading and reaches parse.
    if (const auto m = fromDecimal(value.toString())) return m;
    return parse(value.toString());
}

// Only a missing or unreadable value becomes 0; an integer or double out of range still throws.
Money Money::orZero(const QVariant& value) { return fromVariant(value).value_or(Money()); }

std::optional<Money> Money::fromField(const db::Field& field) {
    if (field.isNull()) return std::nullopt;
    if (!field.exactText().isEmpty())
        if (const auto m = fromDecimal(field.exactText())) return m;
    return fromVariant(field.value());
}

Money Money::orZero(const db::Field& field) { return fromField(field).value_or(Money()); }

QString Money::toDecimalString() const {
    // Every amount a statement binds passes here: written right to left into one buffer.
    const Wide r = m_raw;
    quint64 a = quint64(r < 0 ? -r : r);
    char buf[32];
    char* const end = buf + sizeof buf;
    char* p = end;
    quint64 fraction = a % quint64(kScale);
    for (int i = 0; i < 4; ++i) {
        *--p = char('0' + fraction % 10);
        fraction /= 10;
    }
    *--p = '.';
    a /= quint64(kScale);
    // Runs at least once, so a half is written "0.5000" and keeps its leading zero.
    do {
        *--p = char('0' + a % 10);
        a /= 10;
    } while (a);
    if (r < 0) *--p = '-';
    return QString::fromLatin1(p, end - p);
}

Money Money::roundedTo(int decimals) const {
    if (decimals >= 4) return *this;
    if (decimals < 0) decimals = 0;
    // For two decimals the step is 100: 1.2350 is raw 12350, 123.5 steps, which rounds to the even
    // 124 and gives 1.2400.
    const qint64 step = kPow10[4 - decimals];
    return fromRaw(narrow(divHalfEven(m_raw, step) * step));
}

QString Money::format(int decimals) const {
    decimals = qBound(0, decimals, 4);
    // Rounding comes before the sign is looked at, so -0.0040 at two decimals prints "0,00"
    // without a minus. Near the ends of the range rounding can overflow and throw.
    const Wide r = roundedTo(decimals).m_raw;
    // |raw| fits 64 bits unsigned. Written right to left into one buffer: a grid of many
    // amounts makes one string per cell, nothing more.
    const quint64 a = quint64(r < 0 ? -r : r);
    char buf[48];
    char* const end = buf + sizeof buf;
    char* p = end;
    if (decimals > 0) {
        quint64 fraction = a % quint64(kScale);
        char digits[4];
        for (int i = 3; i >= 0; --i) {
            digits[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        p -= decimals;
        std::memcpy(p, digits, size_t(decimals));
        *--p = ',';
    }
    quint64 units = a / quint64(kScale);
    for (int n = 0; n == 0 || units > 0; ++n) {
        if (n > 0 && n % 3 == 0) *--p = '.';
        *--p = char('0' + units % 10);
        units /= 10;
    }
    if (r < 0) *--p = '-';
    return QString::fromLatin1(p, qsizetype(end - p));
}

Money Money::operator+(Money o) const {
    qint64 r;
    if (__builtin_add_overflow(m_raw, o.m_raw, &r)) overflow();
    return fromRaw(r);
}

Money Money::operator-(Money o) const {
    qint64 r;
    if (__builtin_sub_overflow(m_raw, o.m_raw, &r)) overflow();
    return fromRaw(r);
}

Money Money::operator-() const { return fromRaw(narrow(-Wide(m_raw))); }

Money Money::operator*(qint64 n) const { return fromRaw(narrow(Wide(m_raw) * n)); }

// Both raws carry the scale, so one is divided out: 1.5 × 2.25 is 15000 × 22500 ÷ 10000 = 33750,
// or 3.3750.
Money Money::times(Money factor) const { return fromRaw(narrow(divHalfEven(Wide(m_raw) * factor.m_raw, kScale))); }

Money Money::mulDiv(qint64 numerator, qint64 denominator) const {
    if (denominator == 0) throw ui::RuntimeError(QStringLiteral("Divisão por zero"));
    return fromRaw(narrow(divHalfEven(Wide(m_raw) * numerator, denominator)));
}
