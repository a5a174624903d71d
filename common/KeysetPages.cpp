/*
 * Builds the seek condition and walks the ranges in turn, asking each statement only for the rows
 * still lacking. The range index and the last row's keys carry the position from one call to the
 * next, so one Pages object serves one pass over the list.
 */
#include "common/KeysetPages.h"
#include "common/SharedAccess.h"

#include <algorithm>

namespace keyset {

SqlText after(const QList<Key>& keys, const QVariantList& values) {
    SqlText c;
    if (keys.isEmpty() || values.size() != keys.size()) return c;
    c << QStringLiteral("(");
    for (int i = 0; i < keys.size(); ++i) {
        if (i > 0) c << QStringLiteral(" OR ");
        c << QStringLiteral("(");
        // Keys a, b with last values 5, 7 give ((a > ?) OR (a = ? AND b > ?)), bound 5, 5, 7.
        for (int j = 0; j < i; ++j) c.add(keys[j].expression + QStringLiteral(" = ? AND "), {values[j]});
        c.add(keys[i].expression + QStringLiteral(" > ?"), {values[i]});
        c << QStringLiteral(")");
    }
    c << QStringLiteral(")");
    return c;
}

Pages::Pages(QString connection, QList<Range> ranges) : m_connection(std::move(connection)), m_ranges(std::move(ranges)) {}

bool Pages::next(int rows, const std::function<void(db::Recordset&)>& sink) {
    int got = 0;
    rows = std::max(rows, 1);
    shared::ConnectionScope conn(m_connection);
    while (got < rows && !atEnd()) {
        const Range& r = m_ranges[m_range];
        const int want = rows - got;
        const SqlText sql = r.statement(after(r.keys, m_last), want);
        db::Recordset rs(sql.text, sql.params);
        ++m_statements;
        const int n = rs.RecordCount();
        if (n > 0) {
            // The last row's keys: where the range's next part starts.
            rs.MoveFirst();
            for (int i = 1; i < n; ++i) rs.MoveNext();
            QVariantList last;
            for (const Key& k : r.keys) last << rs[k.column].value();
            m_last = last;
            rs.MoveFirst();
            sink(rs);
            got += n;
        }
        // Fewer rows than asked: the range has no more; the next one starts from its beginning.
        if (n < want) {
            // A range that ends exactly at `want` rows stays current: its next statement finds
            // none and moves on.
            ++m_range;
            m_last.clear();
        }
    }
    return !atEnd();
}

} // namespace keyset
