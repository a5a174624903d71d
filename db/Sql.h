#pragma once
#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>

namespace db {

namespace detail { struct Link; }

using Params = QVariantList;

// A failed statement: the form's error trap takes it to the error reporter.
class SqlError;

// One column value as the recordset gives it.
class Field {
public:
    // What the column holds, which decides how eq/ne compare it. Auto: taken from the value.
    enum class Kind : quint8 { Auto, Text, Integer, Decimal, Other };
    Field() = default;
    explicit Field(QVariant v, Kind kind = Kind::Auto) : m_v(std::move(v)), m_kind(kind) {}
    // A decimal column also keeps the digits the server wrote, for exact comparisons.
    Field(QVariant v, Kind kind, QString exact) : m_v(std::move(v)), m_exact(std::move(exact)), m_kind(kind) {}
    bool isNull() const { return m_v.isNull() || !m_v.isValid(); }
    QVariant value() const { return m_v; }
    QString toString() const { return isNull() ? QString() : m_v.toString(); }
    // 0 for null; a run-time error for text that is not a number.
    qint64 toLong() const;
    int toInt() const;
    double toDouble() const;
    QDate toDate() const { return m_v.toDate(); }
    Kind kind() const;
    const QString& exactText() const { return m_exact; }
private:
    QVariant m_v;
    QString m_exact;
    Kind m_kind = Kind::Auto;
};

// Comparisons of a database value: a null compares false for = and <> alike.
// The column's type decides: a text column compares as text ("007" is not "7", long
// numeric keys keep every digit), an integer or decimal column compares exactly as a
// number (a decimal 12.50 equals 12.5).
bool eq(const Field& f, const QVariant& v);
bool ne(const Field& f, const QVariant& v);

// How a statement finds its prepared form on the connection. Kept: the one prepared at its
// first run is run again. Anew: it is prepared again first, one round trip more. The server
// plans a later run of a prepared statement with the table as the last statement to open it
// left it (on this connection or another): an index that covers this statement can then count
// as not covering, and a year's report reads the whole table. For the readings of a period,
// where the plan costs far more than the trip.
enum class Prepare { Kept, Anew };

// Client-side recordset over the current connection: all rows are read at Open.
class Recordset {
public:
    Recordset() = default;
    Recordset(const QString& sql, const Params& params = {}, Prepare how = Prepare::Kept) { Open(sql, params, how); }
    void Open(const QString& sql, const Params& params = {}, Prepare how = Prepare::Kept);
    void Close();
    bool EOF_() const { return m_pos >= m_rows.size(); }
    bool BOF_() const { return m_pos < 0; }
    bool isEmpty() const { return m_rows.isEmpty(); }
    void MoveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    void MoveFirst() { m_pos = 0; }
    // To the row of that index (0 the first); past the last is the end.
    void Move(int row) { m_pos = row < 0 ? 0 : row > m_rows.size() ? int(m_rows.size()) : row; }
    int RecordCount() const { return int(m_rows.size()); }
    int columnCount() const { return int(m_names.size()); }
    QString columnName(int i) const { return m_names.value(i); }
    bool hasColumn(const QString& name) const;
    // A run-time error for a column the statement did not return or past the end.
    Field operator[](const QString& name) const;
    Field operator[](int column) const;
    // The current row's value of a column as read, without making a Field (loops over long
    // results); the same errors as operator[].
    const QVariant& valueAt(int column) const;
    // The current row's values as read (shared, not copied): rows kept past the recordset.
    const QVector<QVariant>& rowValues() const;
    Field field(const QString& name) const { return (*this)[name]; }
private:
    int indexOf(const QString& name) const;
    QVector<QString> m_names;
    QVector<Field::Kind> m_kinds;
    QVector<int> m_exactColumn;
    QVector<QVector<QVariant>> m_rows;
    QVector<QVector<QString>> m_exact;
    int m_pos = 0;
};

// Runs a statement on the current connection; returns the rows it changed.
qint64 Execute(const QString& sql, const Params& params = {}, Prepare how = Prepare::Kept);
// Key the last insert on the current connection generated.
qint64 lastInsertId();
// The first column of the first row, or a null value.
QVariant scalar(const QString& sql, const Params& params = {});
// The same as a Field, which keeps a decimal column's exact digits (a null Field when there is no row).
Field scalarField(const QString& sql, const Params& params = {});

// Adds a row: one INSERT of the columns set, every value bound.
class NewRow {
public:
    explicit NewRow(QString table) : m_table(std::move(table)) {}
    NewRow& set(const QString& column, const QVariant& value);
    // Returns the generated key (0 when the table has none).
    qint64 Update();
private:
    QString m_table;
    QStringList m_cols;
    Params m_vals;
};

// Adds many rows to one table: one INSERT of many rows a statement (as many as one statement
// binds values for, or `perStatement`), every value bound, the rows in the order added. Every
// row sets the columns of the first, in the same order. Nothing is sent before Update().
class NewRows {
public:
    explicit NewRows(QString table, int perStatement = 0) : m_table(std::move(table)), m_perStatement(perStatement) {}
    // Starts the next row.
    NewRows& row();
    NewRows& set(const QString& column, const QVariant& value);
    int size() const { return m_rows; }
    // Sends the rows (none: nothing is sent); returns the statements sent.
    int Update();
private:
    void endRow();
    QString m_table;
    int m_perStatement = 0;
    QStringList m_cols;
    int m_set = 0;      // columns set in the current row
    int m_rows = 0;
    Params m_vals;
};

// The most values one statement binds (the server's limit).
constexpr int kMostBound = 65535;
// "?, ?, ?": n marks, for a list of values.
QString marks(int n);
// Runs the statement for every value of the list, in slices one statement binds: "%1" in its
// text is the slice's marks, `before` and `after` the values bound around them. Returns the
// rows changed; an empty list sends nothing.
qint64 ExecuteIn(const QString& sql, const Params& before, const QVariantList& list, const Params& after = {});
// The slices of a list of values that fit one statement beside `others` values of its own.
QList<QVariantList> slices(const QVariantList& list, int others);

// One user step that writes: everything inside commits together or not at all.
// Opens the purpose itself and makes its connection current until the scope ends,
// then makes current again what was current before. Begin, commit and rollback run
// on the transaction's own connection, whatever is current. A nested scope of the
// same purpose joins the outer one; when it ends without commit the whole transaction
// can only roll back, and the outer commit rolls back and raises.
class Transaction {
public:
    explicit Transaction(const QString& purpose = QStringLiteral("VANTORIS"));
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();
private:
    void restoreCurrent();
    quint64 m_serial = 0;
    bool m_done = false;
    detail::Link* m_savedLink = nullptr;
    QString m_savedPurpose;
    quint64 m_generation = 0;
};

// Rolls back every open transaction of this thread (the error trap does it before reporting).
void rollbackAll();
bool inTransaction();
// Whether the current connection's statements run inside an open transaction.
bool currentInTransaction();

// Called with every statement before it is sent, on this thread, with the INI file of the
// purpose it runs for (benchmarks record a step's statements with it); an empty function stops it.
using StatementObserver = std::function<void(const QString& purposeFile, const QString& sql, const Params& params)>;
void setStatementObserver(StatementObserver observer);

// Work that waits for a server to answer again. While armed (from the start), the hook is called
// with the server that answered the last statement, at the start of the next statement outside
// every transaction, on this thread; it disarms itself when nothing is left waiting. A failure
// inside it is its own: the statement goes on.
using AnswerHook = void (*)(const QString& server);
void setAnswerHook(AnswerHook hook);
void armAnswerHook(bool on);

// Escapes % and _ so a typed text matches itself inside LIKE.
QString likeEscape(const QString& s);

} // namespace db
