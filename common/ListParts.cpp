#include "common/ListParts.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"

#include <QStringList>

namespace parts {

List::List(QString select, SqlText from, QList<Key> order) : m_select(std::move(select)), m_from(std::move(from)), m_order(std::move(order)) {
    if (m_order.isEmpty() || m_order.last().nullable) throw ui::RuntimeError(QStringLiteral("a list read in parts needs a key last in its order"));
}

QString List::orderBy() const {
    QStringList by;
    for (const Key& k : m_order) by << k.expr;
    return QStringLiteral(" ORDER BY ") + by.join(QStringLiteral(", "));
}

SqlText List::whole() const {
    SqlText s;
    s.add(m_select + m_from.text + orderBy(), m_from.params);
    return s;
}

// After the last row from key `i` on: a later value of the key, or the same one and a row after
// it by the keys that follow. A null comes before every value: after a null, the rows with the
// same null and a later rest, then every value.
QString List::after(int i, QVariantList& values) const {
    const Key& k = m_order.at(i);
    const QVariant& v = m_last->at(i);
    if (i == m_order.size() - 1) {
        values << v;
        return k.expr + QStringLiteral(" > ?");
    }
    if (v.isNull()) {
        const QString rest = after(i + 1, values);
        return QStringLiteral("((%1 IS NULL AND %2) OR %1 IS NOT NULL)").arg(k.expr, rest);
    }
    values << v << v;
    const QString rest = after(i + 1, values);
    return QStringLiteral("(%1 > ? OR (%1 = ? AND %2))").arg(k.expr, rest);
}

SqlText List::fromLast() const {
    SqlText s;
    s.add(m_select + m_from.text, m_from.params);
    if (m_last) {
        QVariantList values;
        const QString condition = after(0, values);
        s.add(QStringLiteral(" AND ") + condition, values);
    }
    s << orderBy();
    return s;
}

SqlText List::next(int rows) const {
    SqlText s = fromLast();
    s.add(QStringLiteral(" LIMIT ?"), {rows + 1});
    return s;
}

SqlText List::rest() const { return fromLast(); }

void List::passed(const db::Recordset& rs) {
    QVariantList last;
    for (const Key& k : m_order) last << rs[k.result].value();
    m_last = last;
}

SqlText List::countUpTo(int most) const {
    SqlText s;
    s.add(QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 AS X") + m_from.text + QStringLiteral(" LIMIT ?) AS C"), m_from.params);
    s.params << most + 1;
    return s;
}

SqlText List::countUpTo(int most, const QString& expr) const {
    // The bounded rows are read first; the numbering that keeps the sum to the first `most` of
    // them runs over those rows only.
    QStringList keys, numbered;
    for (int i = 0; i < m_order.size(); ++i) {
        keys << QStringLiteral("%1 AS K%2").arg(m_order.at(i).expr).arg(i);
        numbered << QStringLiteral("K%1").arg(i);
    }
    SqlText s;
    s.add(QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN N <= ? THEN S END), 0) FROM (SELECT S, ROW_NUMBER() OVER (ORDER BY ") +
              numbered.join(QStringLiteral(", ")) + QStringLiteral(") AS N FROM (SELECT ") + expr + QStringLiteral(" AS S, ") +
              keys.join(QStringLiteral(", ")),
          {most});
    s.add(m_from.text, m_from.params);
    s.add(orderBy() + QStringLiteral(" LIMIT ?) AS L) AS C"), {most + 1});
    return s;
}

} // namespace parts
