#pragma once
#include "common/SqlText.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

namespace db { class Recordset; }

// A list read a part at a time in its order, each part seeking where the last one ended (the
// order's values of its last row, never a count of rows passed over), so a deep part reads no
// more rows than the first: the grids that fetch their next rows as the user scrolls read their
// lists through it.
namespace parts {

// A screen's worth of rows: what a list's first part shows.
constexpr int kScreen = 100;
// A list longer than its first part is counted up to this many rows; a longer one is told
// "mais de N" until its last part is shown.
constexpr int kCountedUpTo = 1000;

// A column of a list's order, ascending: the expression the statement orders by, the result
// column that holds its value, and whether it may be null (nulls come first, as the server
// orders them).
struct Key {
    QString expr;
    QString result;
    bool nullable = false;
};

class List {
public:
    List() = default;
    // `select` is the statement's select list with its SELECT; `from` its FROM clause, joins and
    // WHERE conditions, with their bound values. The last key of `order` is unique in the list
    // and never null, so the order is total.
    List(QString select, SqlText from, QList<Key> order);

    // The whole list in its order, in one statement.
    SqlText whole() const;
    // The next part: at most `rows` rows after the last one passed, and one more, which says
    // whether any remain. The condition on the last row is written as ranges of the order's
    // columns (a later value, or the same one and a later next column), so an index in that
    // order is sought where the last part ended, not read again from its start.
    SqlText next(int rows) const;
    // Every row after the last one passed, in one statement (the rest of a list shown whole).
    SqlText rest() const;
    // The recordset's current row becomes the last one passed.
    void passed(const db::Recordset& rs);
    // The list's rows counted up to `most` and one more (`SELECT COUNT(*)`), reading no more.
    SqlText countUpTo(int most) const;
    // As countUpTo(), with the sum of `expr` (a null adding nothing) over the list's first `most`
    // rows in its order: one row of the count and the sum, reading no more rows.
    SqlText countUpTo(int most, const QString& expr) const;

    bool started() const { return m_last.has_value(); }
    // The FROM clause and conditions, with their values (a statement over the same rows).
    const SqlText& from() const { return m_from; }
    const QList<Key>& order() const { return m_order; }

private:
    QString after(int key, QVariantList& values) const;
    SqlText fromLast() const;
    QString orderBy() const;
    QString m_select;
    SqlText m_from;
    QList<Key> m_order;
    std::optional<QVariantList> m_last;
};

} // namespace parts
