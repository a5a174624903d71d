#pragma once
// Inside the database layer only: one statement prepared on the server through the
// driver's native handle, executed without the driver's reset before every execute.
#include "db/Sql.h"

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <QVector>
#include <string>
#include <vector>

struct st_mysql;
struct st_mysql_stmt;

namespace db::detail {

struct StatementError {
    int code = 0;
    QString message;
};

// The rows one execution gave, with what the recordset needs of its columns.
struct Rows {
    QVector<QString> names;
    QVector<Field::Kind> kinds;
    QVector<int> metaTypes;                   // per column: the value type its values take
    QVector<int> exactColumn;                 // per column: its place in `exact`, or -1
    QVector<QVector<QVariant>> values;
    QVector<QVector<QString>> exact;          // decimal columns as the server wrote them
};

// The value type a column of the server's type and flags gives.
int columnMetaType(int sqlType, unsigned flags);

class PreparedStatement {
public:
    explicit PreparedStatement(st_mysql* mysql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    bool prepare(const QString& sql, StatementError& error);
    // One round trip: binds the values as the driver binds them and executes. A statement
    // that failed is reset (one more round trip) before it runs again.
    bool execute(const Params& params, StatementError& error);
    // Reads every row of the result into `rows` (at most `limit` when it is not 0).
    bool read(Rows& rows, int limit, StatementError& error);
    qint64 affectedRows() const;
    qint64 insertId() const;
    unsigned warnings() const;
    // The client library's statement: its columns as the server described them.
    st_mysql_stmt* handle() const { return m_stmt; }
    // Whether the statement may change stored rows (told by the one who prepared it).
    bool writes = true;

private:
    struct Column {
        int sqlType = 0;
        unsigned flags = 0;
        int metaType = 0;
        Field::Kind kind = Field::Kind::Other;
        enum class Read { Integer, Temporal, Text, Decimal } read = Read::Text;
        int offset = 0;
        unsigned long capacity = 0;
    };
    void describe();
    void fail(StatementError& error) const;
    QVariant value(int column, const char* data, unsigned long length, bool null) const;

    st_mysql_stmt* m_stmt = nullptr;
    bool m_needsReset = false;
    unsigned m_described = ~0u;
    QVector<Column> m_columns;
    QVector<QString> m_names;
    QVector<Field::Kind> m_kinds;
    QVector<int> m_exactColumn;
    int m_exactCount = 0;
    QByteArray m_buffer;
    std::vector<char> m_binds;     // MYSQL_BIND array of the result
    // The values' binding, kept between executions so that a statement run again allocates nothing.
    std::vector<char> m_paramBinds;   // MYSQL_BIND array of the values
    std::vector<QByteArray> m_paramTexts;
    std::vector<char> m_paramTimes;   // MYSQL_TIME per value
    std::vector<long long> m_paramNumbers;
    std::vector<double> m_paramReals;
    std::vector<char> m_paramNulls;
    // The text of each column in the row before, kept between reads.
    std::vector<std::string> m_lastText;
    std::vector<char> m_lastSet;
    std::vector<unsigned long> m_lengths;
    std::vector<char> m_nulls;
    std::vector<char> m_errors;
};

} // namespace db::detail
