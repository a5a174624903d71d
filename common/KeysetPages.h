#pragma once
#include "common/SqlText.h"
#include "db/Sql.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

// A long list read a part at a time in the order of an index: each part seeks where the last
// one ended (the rows after the last row's keys, written as ranges of the index), so a deep
// part reads no more rows than the first. A list may be made of several ranges read one after
// the other (the rows a null key sorts first, then the others by their index): their rows
// together are the whole list in its order.
namespace keyset {

// One key of a range's order: its expression in the statement and the result column that
// gives its value in a row read.
struct Key {
    QString expression, column;
};

struct Range {
    // The keys the range's rows come in, in the index's order; together they tell one row (or
    // one driving record, whose rows all come in one part) from every other. Never null.
    QList<Key> keys;
    // The statement of the range's next rows in that order: `after` is the condition that
    // starts past the last row given (empty for the first part), to be added with AND;
    // `rows` how many to read at the most (LIMIT). A statement that reads several rows per
    // driving record limits the records and gives each record's rows whole.
    std::function<SqlText(const SqlText& after, int rows)> statement;
};

// The condition "after these values" on the keys, a range of the index per key:
// k1 > v1 OR (k1 = v1 AND k2 > v2) OR (k1 = v1 AND k2 = v2 AND k3 > v3) ...
SqlText after(const QList<Key>& keys, const QVariantList& values);

class Pages {
public:
    Pages(QString connection, QList<Range> ranges);

    // Reads the list's next part: at least `rows` rows while the list has them, from as many
    // ranges as that takes; `sink` gets each statement's result, in the list's order. Returns
    // whether rows may remain after them.
    bool next(int rows, const std::function<void(db::Recordset&)>& sink);
    bool atEnd() const { return m_range >= m_ranges.size(); }
    // The statements the parts have sent so far.
    int statements() const { return m_statements; }

private:
    QString m_connection;
    QList<Range> m_ranges;
    int m_range = 0;
    QVariantList m_last;   // the current range's keys of the last row given; empty: none yet
    int m_statements = 0;
};

} // namespace keyset
