/*
 * Evaluates rule terms against a row reached through a column reader, and shows the refusal box
 * when a gate turns a step down. holdsAll joins terms with a logical and, holds decides one term,
 * and showRefusal fills the box's placeholders before display and may then set the shared
 * FLAG_CONSISTE.
 */
#include "common/ProcessRulesSupport.h"
#include "common/Globals.h"
#include "platform/Ui.h"

#include <QDateTime>

namespace rules {

// Native date types are taken directly; text is cut to ten characters to drop a time, then tried
// as yyyy-MM-dd and as dd/MM/yyyy. A null or unreadable value gives an invalid date.
QDate dateOf(const db::Field& f) {
    if (f.isNull()) return {};
    const QVariant v = f.value();
    if (v.metaType().id() == QMetaType::QDate) return v.toDate();
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    const QString s = v.toString().trimmed();
    QDate d = QDate::fromString(s.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid()) d = QDate::fromString(s.left(10), QStringLiteral("dd/MM/yyyy"));
    return d;
}

QString dateText(const db::Field& f) {
    const QDate d = dateOf(f);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

static bool numeric(const QVariant& v, double& out) {
    bool ok = false;
    out = v.toString().trimmed().toDouble(&ok);
    return ok;
}

static bool inList(const db::Field& f, const QVariantList& values) {
    for (const QVariant& v : values)
        if (db::eq(f, v)) return true;
    return false;
}

bool holds(const Term& t, const ColumnReader& col) {
    if (t.op == Term::Always) return true;
    const db::Field f = col(t.column);
    const bool has = hasValue(f);
    switch (t.op) {
    case Term::Empty: return !has;
    case Term::Present: return has;
    case Term::NotInOrEmpty: return !has || !inList(f, t.values);
    default: break;
    }
    // From here on a missing value fails the term, so NotIn is false on an empty column where
    // NotInOrEmpty is true.
    if (!has) return false;
    switch (t.op) {
    case Term::In: return inList(f, t.values);
    case Term::NotIn: return !inList(f, t.values);
    case Term::Lt:
    case Term::Gt:
    case Term::Ge:
    case Term::Between:
    case Term::Outside: {
        double x = 0;
        if (!numeric(f.value(), x)) return false;
        // A one-bound term leaves b at 0, which its comparison does not use.
        const double a = t.values.value(0).toDouble(), b = t.values.value(1).toDouble();
        if (t.op == Term::Lt) return x < a;
        if (t.op == Term::Gt) return x > a;
        if (t.op == Term::Ge) return x >= a;
        if (t.op == Term::Between) return x >= a && x <= b;
        return x < a || x > b;
    }
    default: return false;
    }
}

// An empty list holds, so a rule without terms applies to every row.
bool holdsAll(const std::vector<Term>& terms, const ColumnReader& col) {
    for (const Term& t : terms)
        if (!holds(t, col)) return false;
    return true;
}

QString fillText(const QString& text, const std::function<QString(const QString&)>& resolve) {
    QString out;
    out.reserve(text.size() + 32);
    int i = 0;
    while (i < text.size()) {
        const int open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) { out += text.mid(i); break; }
        const int close = text.indexOf(QLatin1Char('}'), open);
        // An opening brace without a closing one is copied as it stands, with the rest of the
        // text.
        if (close < 0) { out += text.mid(i); break; }
        out += text.mid(i, open - i);
        out += resolve(text.mid(open + 1, close - open - 1));
        i = close + 1;
    }
    return out;
}

void showRefusal(const Box& box, const std::function<QString(const QString&)>& resolve) {
    ui::MsgBox(fillText(box.text, resolve), box.style, box.title);
    if (box.setsFlag) g::FLAG_CONSISTE = QStringLiteral("VER");
}

} // namespace rules
