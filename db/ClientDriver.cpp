#include "db/ClientDriver.h"
#include "db/PreparedStatement.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlRecord>
#include <QSqlResult>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <errmsg.h>
#include <limits>
#include <memory>
#include <mysql.h>
#include <optional>

namespace db::detail {
namespace {

const QString kNotOpen = QStringLiteral("a conexão com o banco de dados não está aberta");

QSqlError errorOf(const QString& what, const StatementError& e, QSqlError::ErrorType type) {
    return QSqlError(what, e.message, type, QString::number(e.code));
}

// Columns as the server described them.
QSqlRecord recordOf(const MYSQL_FIELD* fields, unsigned n) {
    QSqlRecord r;
    for (unsigned i = 0; fields && i < n; ++i) {
        const MYSQL_FIELD& f = fields[i];
        QSqlField c(QString::fromUtf8(f.name, int(f.name_length)), QMetaType(columnMetaType(int(f.type), f.flags)),
                    QString::fromUtf8(f.table, int(f.table_length)));
        // The server's own measures: bytes of the column's character set, digits after the point.
        c.setLength(int(f.length));
        c.setPrecision(int(f.decimals));
        c.setRequired((f.flags & NOT_NULL_FLAG) != 0);
        c.setAutoValue((f.flags & AUTO_INCREMENT_FLAG) != 0);
        c.setSqlType(int(f.type));
        r.append(c);
    }
    return r;
}

QSqlRecord recordOf(st_mysql_stmt* stmt) { return stmt ? recordOf(stmt->fields, mysql_stmt_field_count(stmt)) : QSqlRecord(); }

// A decimal's digits rounded half away from zero (as Qt's own driver rounds), when the result
// fits 64 bits. Plain digits are rounded on the text, so no digit is lost through a double;
// a floating column's exponent form ("1e30") goes through one.
std::optional<qint64> roundedOf(const QString& digits) {
    bool ok = false;
    if (digits.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        const double d = digits.toDouble(&ok);
        if (!ok || !(std::fabs(d) < 9.2233720368547758e18)) return std::nullopt;
        return qRound64(d);
    }
    const int dot = digits.indexOf(QLatin1Char('.'));
    qint64 n = (dot < 0 ? digits : digits.left(dot)).toLongLong(&ok);
    if (!ok) return std::nullopt;
    if (dot >= 0 && dot + 1 < digits.size() && digits.at(dot + 1) >= QLatin1Char('5')) {
        if (digits.startsWith(QLatin1Char('-'))) {
            if (n == std::numeric_limits<qint64>::min()) return std::nullopt;
            --n;
        } else {
            if (n == std::numeric_limits<qint64>::max()) return std::nullopt;
            ++n;
        }
    }
    return n;
}

// One statement on a client connection: prepared on the server, its values bound, its rows read
// whole (a query's rows are few: the set-up's reads of the schema, a test's look at a value).
class ClientResult final : public QSqlResult {
public:
    explicit ClientResult(const ClientDriver* driver) : QSqlResult(driver) {}

protected:
    QVariant data(int i) override {
        if (at() < 0 || at() >= int(m_rows.values.size()) || i < 0 || i >= int(m_rows.values[at()].size())) return QVariant();
        const QVariant& v = m_rows.values[at()][i];
        const int e = m_rows.exactColumn.value(i, -1);
        // A null decimal stays a null number, as Qt's own driver gives it under every policy.
        if (e < 0 || v.isNull() || at() >= int(m_rows.exact.size())) return v;
        const QString& digits = m_rows.exact[at()][e];
        switch (numericalPrecisionPolicy()) {
        case QSql::HighPrecision: return digits;
        case QSql::LowPrecisionInt32:
        case QSql::LowPrecisionInt64: {
            const bool narrow = numericalPrecisionPolicy() == QSql::LowPrecisionInt32;
            const std::optional<qint64> n = roundedOf(digits);
            if (n && !narrow) return QVariant(*n);
            if (n && *n >= std::numeric_limits<qint32>::min() && *n <= std::numeric_limits<qint32>::max()) return QVariant(int(*n));
            // A number that does not fit is no number: said, never wrapped round.
            setLastError(QSqlError(QStringLiteral("Unable to fetch value"),
                                   QStringLiteral("o valor %1 da coluna %2 não cabe num inteiro de %3 bits")
                                       .arg(digits, m_record.fieldName(i), narrow ? QStringLiteral("32") : QStringLiteral("64")),
                                   QSqlError::StatementError));
            return QVariant();
        }
        default: return v;
        }
    }
    bool isNull(int i) override {
        if (at() < 0 || at() >= int(m_rows.values.size()) || i < 0 || i >= int(m_rows.values[at()].size())) return true;
        return m_rows.values[at()][i].isNull();
    }
    bool reset(const QString& sql) override { return prepare(sql) && exec(); }
    bool prepare(const QString& sql) override {
        drop();
        // The driver goes with the pool's connection: a query kept past it finds none.
        const auto* d = static_cast<const ClientDriver*>(driver());
        st_mysql* m = d ? d->connection() : nullptr;
        StatementError e;
        if (!m) {
            e.code = CR_SERVER_GONE_ERROR;
            e.message = kNotOpen;
            m_prepareError = errorOf(QStringLiteral("Unable to prepare statement"), e, QSqlError::ConnectionError);
            setLastError(m_prepareError);
            return false;
        }
        m_stmt = std::make_unique<PreparedStatement>(m);
        if (!m_stmt->prepare(sql, e)) {
            m_stmt.reset();
            m_prepareError = errorOf(QStringLiteral("Unable to prepare statement"), e, QSqlError::StatementError);
            setLastError(m_prepareError);
            return false;
        }
        return true;
    }
    bool exec() override {
        m_rows = Rows{};
        m_record = QSqlRecord();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
        StatementError e;
        // A statement that was not prepared keeps the reason it was not: the query cleared it.
        if (!m_stmt) {
            if (m_prepareError.isValid()) setLastError(m_prepareError);
            return false;
        }
        Params values;
        for (const QVariant& v : boundValues()) values << v;
        if (!m_stmt->execute(values, e) || !m_stmt->read(m_rows, 0, e)) {
            setLastError(errorOf(QStringLiteral("Unable to execute statement"), e, QSqlError::StatementError));
            return false;
        }
        m_record = recordOf(m_stmt->handle());
        setSelect(!m_rows.names.isEmpty());
        setActive(true);
        return true;
    }
    bool fetch(int i) override {
        if (!isActive() || !isSelect() || i < 0 || i >= int(m_rows.values.size())) return false;
        setAt(i);
        return true;
    }
    bool fetchFirst() override { return fetch(0); }
    bool fetchLast() override { return fetch(int(m_rows.values.size()) - 1); }
    int size() override { return isSelect() ? int(m_rows.values.size()) : -1; }
    int numRowsAffected() override {
        if (!m_stmt || !isActive()) return -1;
        return isSelect() ? int(m_rows.values.size()) : int(m_stmt->affectedRows());
    }
    QVariant lastInsertId() const override {
        return m_stmt && isActive() && m_stmt->insertId() != 0 ? QVariant(quint64(m_stmt->insertId())) : QVariant();
    }
    QSqlRecord record() const override { return m_record; }
    void detachFromResultSet() override {}

private:
    void drop() {
        m_stmt.reset();
        m_prepareError = QSqlError();
        m_rows = Rows{};
        m_record = QSqlRecord();
        setActive(false);
        setAt(QSql::BeforeFirstRow);
    }
    std::unique_ptr<PreparedStatement> m_stmt;
    QSqlError m_prepareError;
    Rows m_rows;
    QSqlRecord m_record;
};

// The parts of a dotted name as written (`database`.`table`, database.table): split at the dots
// outside backticks. A doubled backtick inside a quoted part leaves it open.
QStringList writtenParts(const QString& identifier) {
    QStringList parts;
    qsizetype start = 0;
    bool inQuotes = false;
    for (qsizetype i = 0; i < identifier.size(); ++i) {
        const QChar c = identifier.at(i);
        if (c == QLatin1Char('`')) inQuotes = !inQuotes;
        else if (c == QLatin1Char('.') && !inQuotes) {
            parts << identifier.mid(start, i - start);
            start = i + 1;
        }
    }
    parts << identifier.mid(start);
    return parts;
}

bool isQuotedPart(const QString& part) {
    if (part.size() < 2 || !part.startsWith(QLatin1Char('`')) || !part.endsWith(QLatin1Char('`'))) return false;
    return !part.mid(1, part.size() - 2).remove(QLatin1String("``")).contains(QLatin1Char('`'));
}

// The name a part stands for.
QString nameOf(const QString& part) {
    return isQuotedPart(part) ? part.mid(1, part.size() - 2).replace(QLatin1String("``"), QLatin1String("`")) : part;
}

QString quoted(const QString& name) {
    return QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

} // namespace

ClientDriver::ClientDriver() { setNumericalPrecisionPolicy(QSql::HighPrecision); }

void ClientDriver::setConnection(st_mysql* mysql) {
    m_mysql = mysql;
    setOpen(mysql != nullptr);
    setOpenError(false);
}

bool ClientDriver::hasFeature(DriverFeature f) const {
    switch (f) {
    case Transactions:
    case QuerySize:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case Unicode:
    case BLOB:
    case LowPrecisionNumbers:
        return true;
    default:
        // Named marks are turned into positional ones by Qt itself; a text of several
        // statements is refused by the server, so no second result is ever waiting.
        return false;
    }
}

void ClientDriver::refuse(const char* what, const QString& why, int type) const {
    const_cast<ClientDriver*>(this)->setLastError(QSqlError(QLatin1String(what), why, QSqlError::ErrorType(type)));
}

bool ClientDriver::open(const QString&, const QString&, const QString&, const QString&, int, const QString&) {
    refuse("Unable to open: the program's connections are opened by ABRIR_CONEXAO",
           QStringLiteral("esta conexão é aberta pelo programa, com o arquivo de conexão e a verificação do servidor"),
           QSqlError::ConnectionError);
    return false;
}

void ClientDriver::close() {
    // The pool lets go of the connection before it closes it: nothing then is left to refuse.
    if (!m_mysql) return;
    refuse("Unable to close: the connection is the program's, shared by its holders; FECHAR_CONEXAO gives it back",
           QStringLiteral("a conexão continua aberta"), QSqlError::ConnectionError);
}

QSqlResult* ClientDriver::createResult() const { return new ClientResult(this); }

QVariant ClientDriver::handle() const { return QVariant::fromValue(m_mysql); }

bool ClientDriver::run(const char* what, bool ok) {
    if (ok) return true;
    StatementError e;
    e.code = m_mysql ? int(mysql_errno(m_mysql)) : CR_SERVER_GONE_ERROR;
    e.message = m_mysql ? QString::fromUtf8(mysql_error(m_mysql)) : kNotOpen;
    setLastError(errorOf(QLatin1String(what), e, QSqlError::TransactionError));
    return false;
}

bool ClientDriver::beginTransaction() {
    return run("Unable to begin transaction", m_mysql && mysql_real_query(m_mysql, "START TRANSACTION", 17) == 0);
}

bool ClientDriver::commitTransaction() { return run("Unable to commit transaction", m_mysql && mysql_commit(m_mysql) == 0); }

bool ClientDriver::rollbackTransaction() { return run("Unable to rollback transaction", m_mysql && mysql_rollback(m_mysql) == 0); }

bool ClientDriver::read(const char* what, const QString& sql, const QVariantList& values, Rows& rows, QSqlRecord* columns) const {
    StatementError e;
    if (!m_mysql) {
        e.code = CR_SERVER_GONE_ERROR;
        e.message = kNotOpen;
        const_cast<ClientDriver*>(this)->setLastError(errorOf(QLatin1String(what), e, QSqlError::ConnectionError));
        return false;
    }
    PreparedStatement s(m_mysql);
    if (!s.prepare(sql, e) || !s.execute(values, e) || !s.read(rows, 0, e)) {
        const_cast<ClientDriver*>(this)->setLastError(errorOf(QLatin1String(what), e, QSqlError::StatementError));
        return false;
    }
    if (columns) *columns = recordOf(s.handle());
    return true;
}

// The tables and views of the connection's database. MariaDB keeps its own catalogue in
// databases of its own, so the database has no system tables to list.
QStringList ClientDriver::tables(QSql::TableType type) const {
    QStringList kinds;
    if (type & QSql::Tables) kinds << QStringLiteral("BASE TABLE") << QStringLiteral("SYSTEM VERSIONED");
    if (type & QSql::Views) kinds << QStringLiteral("VIEW");
    QStringList names;
    if (kinds.isEmpty()) return names;
    Rows rows;
    if (!read("Unable to list the tables",
              QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE IN (?, ?, ?)"),
              {kinds.value(0), kinds.value(1), kinds.value(2)}, rows))
        return names;
    for (const auto& row : rows.values) names << row.value(0).toString();
    return names;
}

QSqlRecord ClientDriver::record(const QString& table) const {
    QSqlRecord r;
    const QStringList parts = writtenParts(table);
    if (table.isEmpty()) return r;
    if (parts.size() > 1) {
        // A table of another database: the server describes the columns of a statement that reads none of its rows.
        Rows rows;
        read("Unable to read the table's columns", QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(escapeIdentifier(table, TableName)), {}, rows, &r);
        return r;
    }
    const QByteArray name = nameOf(parts.first()).toUtf8();
    // The server's own description of the table's columns, the table named by the request, never in a statement.
    MYSQL_RES* columns = m_mysql && !name.contains('\0') ? mysql_list_fields(m_mysql, name.constData(), nullptr) : nullptr;
    if (!columns) {
        StatementError e;
        e.code = m_mysql ? int(mysql_errno(m_mysql)) : CR_SERVER_GONE_ERROR;
        e.message = m_mysql ? QString::fromUtf8(mysql_error(m_mysql)) : kNotOpen;
        const_cast<ClientDriver*>(this)->setLastError(errorOf(QStringLiteral("Unable to read the table's columns"), e,
                                                              m_mysql ? QSqlError::StatementError : QSqlError::ConnectionError));
        return r;
    }
    r = recordOf(mysql_fetch_fields(columns), mysql_num_fields(columns));
    mysql_free_result(columns);
    return r;
}

QSqlIndex ClientDriver::primaryIndex(const QString& table) const {
    // None: no name and no table, as Qt's own driver tells a table without one.
    QSqlIndex index;
    QStringList parts = writtenParts(table);
    if (table.isEmpty() || parts.size() > 2) return index;
    for (QString& p : parts) p = nameOf(p);
    Rows rows;
    const QString schema = parts.size() == 2 ? parts.first() : QString();
    if (!read("Unable to read the table's primary key",
              QStringLiteral("SELECT COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = IFNULL(?, DATABASE()) "
                             "AND TABLE_NAME = ? AND INDEX_NAME = 'PRIMARY' ORDER BY SEQ_IN_INDEX"),
              {schema.isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(schema), parts.last()}, rows))
        return index;
    if (rows.values.isEmpty()) return index;
    const QSqlRecord columns = record(table);
    // Its table as the server names it.
    index = QSqlIndex(columns.isEmpty() ? parts.last() : columns.field(0).tableName(), QStringLiteral("PRIMARY"));
    for (const auto& row : rows.values) index.append(columns.field(row.value(0).toString()));
    return index;
}

QString ClientDriver::formatValue(const QSqlField& field, bool trimStrings) const {
    if (field.isNull()) return QStringLiteral("NULL");
    switch (field.metaType().id()) {
    case QMetaType::QString:
    case QMetaType::QChar: {
        QString text = field.value().toString();
        if (trimStrings) {
            qsizetype end = text.size();
            while (end > 0 && text.at(end - 1) == QLatin1Char(' ')) --end;
            text.truncate(end);
        }
        // A quote doubled is a quote in every SQL mode; a backslash is an escape in some and a
        // character in others, so a text that holds one goes as its UTF-8 bytes, read back the same
        // in both. A zero character too: it would cut the statement for a reader of C strings.
        if (!text.contains(QLatin1Char('\\')) && !text.contains(QChar(0)))
            return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
        return QStringLiteral("_utf8mb4 X'") + QString::fromLatin1(text.toUtf8().toHex()) + QLatin1Char('\'');
    }
    case QMetaType::QByteArray:
        return QStringLiteral("X'") + QString::fromLatin1(field.value().toByteArray().toHex()) + QLatin1Char('\'');
    default: return QSqlDriver::formatValue(field, trimStrings);
    }
}

// Every part of the name in backticks, as the server reads them.
bool ClientDriver::isIdentifierEscaped(const QString& identifier, IdentifierType) const {
    if (identifier.isEmpty()) return false;
    const QStringList parts = writtenParts(identifier);
    return std::all_of(parts.begin(), parts.end(), isQuotedPart);
}

QString ClientDriver::stripDelimiters(const QString& identifier, IdentifierType type) const {
    if (!isIdentifierEscaped(identifier, type)) return identifier;
    QStringList parts = writtenParts(identifier);
    for (QString& p : parts) p = nameOf(p);
    return parts.join(QLatin1Char('.'));
}

// Each part of a dotted name quoted by itself (`database`.`table`), a backtick inside one doubled;
// a part already quoted is kept.
QString ClientDriver::escapeIdentifier(const QString& identifier, IdentifierType) const {
    if (identifier.isEmpty()) return identifier;
    QStringList parts = writtenParts(identifier);
    for (QString& p : parts)
        if (!isQuotedPart(p)) p = quoted(p);
    return parts.join(QLatin1Char('.'));
}

} // namespace db::detail
