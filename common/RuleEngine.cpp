/*
 * Judges a process step against a table of refusal rules and formats the values shown in the
 * messages. judge asks firstHolding for the first rule that lists the step and whose terms all
 * hold on the row; that rule's box, with its tokens filled, becomes the refusal, and no such rule
 * means admission. Table order is therefore priority. The terms read the row through a
 * ColumnReader, and a column without a value fails all but the tests that accept a missing one.
 */
#include "common/RuleEngine.h"
#include "base/RuntimeError.h"
#include "common/step/Parse.h"
#include "common/Money.h"

namespace rules {

// Resolved text is appended and not scanned again, so braces inside a value stay literal and
// cannot start another replacement.
QString fill(const QString& text, const std::function<QString(const QString&)>& resolve) {
    QString out;
    out.reserve(text.size() + 32);
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('{'), i);
        if (open < 0) { out += text.mid(i); break; }
        const qsizetype close = text.indexOf(QLatin1Char('}'), open);
        if (close < 0) { out += text.mid(i); break; }
        out += text.mid(i, open - i);
        out += resolve(text.mid(open + 1, close - open - 1));
        i = close + 1;
    }
    return out;
}

QString fill(const QString& text, const Tokens& tokens) {
    return fill(text, [&](const QString& t) {
        const auto it = tokens.constFind(t);
        // An unknown token is put back with its braces, so it stays visible in the message instead
        // of vanishing.
        return it == tokens.constEnd() ? QLatin1Char('{') + t + QLatin1Char('}') : *it;
    });
}

// The refusal is taken by value, so filling it leaves the rule table's own box with its
// placeholders for the next use.
Refusal filled(Refusal r, const std::function<QString(const QString&)>& resolve) {
    r.text = fill(r.text, resolve);
    return r;
}

Refusal filled(Refusal r, const Tokens& tokens) {
    r.text = fill(r.text, tokens);
    return r;
}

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
    return d.isValid() ? ddmmyyyy(d) : QString();
}

namespace {

QString numberText(const std::optional<Money>& m, const QVariant& v) {
    if (!m) return v.toString();
    // Given "12.50" this yields "12,5", and "100.00" yields "100". The decimal point stops the
    // zero trimming before it reaches the zeros of 100, so the text must contain one. A value that
    // is not readable as Money is shown unchanged.
    QString s = m->toDecimalString();
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

} // namespace

QString numberText(const QVariant& v) {
    if (v.isNull() || !v.isValid()) return QString();
    return numberText(Money::fromVariant(v), v);
}

QString numberText(const db::Field& f) {
    if (f.isNull()) return QString();
    return numberText(Money::fromField(f), f.value());
}

namespace {

// On failure out keeps its former value, so callers must test the result first.
bool numeric(const db::Field& f, double& out) {
    if (!hasValue(f)) return false;
    const std::optional<double> v = parse::real(f.value().toString());
    if (v) out = *v;
    return v.has_value();
}

bool inList(const db::Field& f, const QVariantList& values) {
    for (const QVariant& v : values)
        if (db::eq(f, v)) return true;
    return false;
}

} // namespace

// A missing or non-numeric value is neither greater nor less: both functions answer false, and one
// is not the negation of the other.
bool greater(const db::Field& f, qint64 v) {
    double d = 0;
    return numeric(f, d) && d > double(v);
}

bool less(const db::Field& f, qint64 v) {
    double d = 0;
    return numeric(f, d) && d < double(v);
}

bool holds(const Term& t, const ColumnReader& col) {
    if (t.op == Term::Always) return true;
    const db::Field f = col(t.column);
    const bool has = hasValue(f);
    switch (t.op) {
    case Term::Empty: return !has;
    case Term::Present: return has;
    // NonZero also needs a value, so an empty column does not pass as different from zero.
    case Term::NonZero: return has && db::ne(f, 0);
    case Term::NotInOrEmpty: return !has || !inList(f, t.values);
    default: break;
    }
    // The tests that accept a missing value are settled above; a new one must be added there,
    // since this line fails it otherwise.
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
        if (!numeric(f, x)) return false;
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

bool holdsAll(const std::vector<Term>& terms, const ColumnReader& col) {
    for (const Term& t : terms)
        if (!holds(t, col)) return false;
    return true;
}

// The reader refers to the row without copying it, which suffices because it is used only during
// this call.
bool holdsAll(const std::vector<Term>& terms, const db::Recordset& row) {
    return holdsAll(terms, [&](const QString& c) { return row[c]; });
}

// More specific rules must stand before general ones for the same step. The result points into the
// table, so it is valid only while the table lives unchanged.
const Rule* firstHolding(const QVector<Rule>& table, int step, const db::Recordset& row) {
    for (const Rule& r : table) {
        if (!r.steps.contains(step)) continue;
        if (holdsAll(r.when, row)) return &r;
    }
    return nullptr;
}

Ruling judge(const QVector<Rule>& table, int step, const db::Recordset& row, const Tokens& tokens, std::source_location where) {
    const Rule* r = firstHolding(table, step, row);
    if (!r) return Ruling::admit(where);
    // The location goes into the ruling on both outcomes, refusal and admission alike.
    return Ruling(filled(r->box, tokens), where);
}

namespace detail {

// Does not return: it throws ProgramError with the place given in where and, when a refusal is
// passed, its text.
void misread(const char* what, const std::source_location& where, const Refusal* refusal) {
    // The source file as the build named it, from the program's own folders.
    QString file = QString::fromUtf8(where.file_name());
    while (file.startsWith(QLatin1String("../"))) file.remove(0, 3);
    QString text = QStringLiteral("erro do programa: %1 (%2, %3:%4)")
                       .arg(QString::fromUtf8(what), QString::fromUtf8(where.function_name()), file)
                       .arg(where.line());
    if (refusal) text += QStringLiteral(": recusado com \"%1\"").arg(refusal->text);
    throw ui::ProgramError(text);
}

} // namespace detail

} // namespace rules
