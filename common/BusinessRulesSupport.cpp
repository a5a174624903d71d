/*
 * Decides refusals from rules held as data: the first rule of a step whose tests all hold on a
 * looked-up row supplies the message box that refuses it. Around that engine sit the filling of
 * {TOKEN} placeholders and the conversion of stored numbers and dates into what the messages show.
 * No state is kept between calls.
 */
#include "common/BusinessRulesSupport.h"
#include "common/Money.h"
#include "common/SharedAccess.h"
#include "platform/Ui.h"

namespace brules {

QString fill(const QString& text, const Tokens& tokens) {
    // A placeholder that has no entry among the tokens stays in the text as written.
    QString out = text;
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        out.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    return out;
}

void show(const Box& box, const Tokens& tokens) { ui::MsgBox(fill(box.text, tokens), ui::vbOKOnly | box.style, box.title); }

namespace {

bool number(const db::Field& f, double& out) {
    if (f.isNull()) return false;
    bool ok = false;
    out = f.value().toString().trimmed().toDouble(&ok);
    return ok;
}

} // namespace

bool greater(const db::Field& f, qint64 v) {
    double d;
    // d is read only after number() succeeds, so null or non-numeric text makes the comparison
    // false.
    return number(f, d) && d > double(v);
}

bool less(const db::Field& f, qint64 v) {
    double d;
    return number(f, d) && d < double(v);
}

bool holds(const Test& t, const db::Recordset& row) {
    // Must come before the column lookup, since an Always test names no column.
    if (t.op == Test::Always) return true;
    const db::Field f = row[t.column];
    switch (t.op) {
    case Test::In:
        for (qint64 v : t.values)
            if (db::eq(f, v)) return true;
        return false;
    case Test::NotIn:
        for (qint64 v : t.values)
            if (!db::ne(f, v)) return false;   // equal, or no value: "not in" does not hold
        return true;
    case Test::Gt: return greater(f, t.values[0]);
    case Test::Lt: return less(f, t.values[0]);
    // The bounds themselves count as inside: for 1 to 5, the values 0 and 6 hold while 1 and 5 do
    // not.
    case Test::Outside: return less(f, t.values[0]) || greater(f, t.values[1]);
    case Test::Present: return !isBlank(f) && db::ne(f, 0);
    case Test::Always: break;
    }
    return true;
}

const Rule* firstHolding(const QVector<Rule>& table, int step, const db::Recordset& row) {
    for (const Rule& r : table) {
        if (!r.steps.contains(step)) continue;
        // A rule without tests holds for its steps at once, so rows placed after it for the same
        // step are never reached.
        bool all = true;
        for (const Test& t : r.when)
            if (!holds(t, row)) { all = false; break; }
        // Points into the caller's table, so it is valid only while that table lives unchanged.
        if (all) return &r;
    }
    return nullptr;
}

bool refusedByTable(const QVector<Rule>& table, int step, const db::Recordset& row, const Tokens& tokens) {
    const Rule* r = firstHolding(table, step, row);
    if (!r) return false;
    show(r->box, tokens);
    return true;
}

QString numberText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    const auto m = Money::fromVariant(v);
    if (!m) return v.toString();
    // The decimal point stops the trimming: "2.5000" becomes "2.5" and "12.0000" becomes "12.",
    // whose point goes next.
    QString s = m->toDecimalString();
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

QString numberText(const db::Field& f) { return numberText(f.value()); }

std::optional<QDate> dateOf(const db::Field& f) {
    if (f.isNull()) return std::nullopt;
    QDate d = f.value().toDate();
    // A date stored as text may carry a time; the first ten characters are enough.
    if (!d.isValid()) d = QDate::fromString(f.toString().left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

} // namespace brules
