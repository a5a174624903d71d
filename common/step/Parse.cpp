/*
 * Turns trimmed text into typed values, giving nothing when it does not read. The narrower
 * whole-number readers go through whole and then check their range, while integer and mismatch
 * raise a run-time error instead of giving nothing.
 */
#include "common/step/Parse.h"
#include "base/RuntimeError.h"

#include <limits>

namespace parse {

std::optional<qint64> whole(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<qint64> key(const QString& text) {
    const auto n = whole(text);
    if (!n || *n <= 0 || *n > 2147483647) return std::nullopt;
    return n;
}

std::optional<int> whole32(const QString& text) {
    const auto n = whole(text);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return std::nullopt;
    return int(*n);
}

std::optional<qint64> leadingWhole(const QString& text) {
    const QString t = text.trimmed();
    qsizetype n = 0;
    while (n < t.size() && t.at(n) >= QLatin1Char('0') && t.at(n) <= QLatin1Char('9')) ++n;
    // With no leading digit the slice is empty and the conversion fails: "12 UN" gives 12, while
    // "UN" and "-3" give nothing.
    bool ok = false;
    const qint64 v = t.left(n).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<Money> decimal(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (auto m = Money::parse(t)) return m;
    // The Brazilian reading was tried first; a comma left here means it failed, and the text must
    // not reach the point form.
    if (t.contains(QLatin1Char(','))) return std::nullopt;
    return Money::fromDecimal(t);
}

std::optional<double> real(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) return std::nullopt;
    return v;
}

std::optional<QDate> date(const QString& text) {
    const QDate d = QDate::fromString(text.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

std::optional<Money> money(const db::Field& f) { return Money::fromField(f); }

int integer(const QString& text) {
    const qint64 n = typed(whole(text), text);
    // The range is tested on 64 bits, before the cast could cut the value down.
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) mismatch(text);
    return int(n);
}

void mismatch(const QString& text) { throw ui::RuntimeError(QStringLiteral("Tipos incompatíveis: ") + text); }

} // namespace parse
