#include "db/ClientDriver.h"
#include "db/PreparedStatement.h"

#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <errmsg.h>
#include <memory>
#include <mysql.h>

namespace db::detail {
namespace {

QSqlError errorOf(const QString& what, const StatementError& e, QSqlError::ErrorType type) {
    return QSqlError(what, e.message, type, QString::number(e.code));
}

// One statement on a client connection: prepared on the server, its values bound, its rows read
// whole (a query's rows are few: the set-up's reads of the schema, a test's look at a value).
class ClientResult final : public QSqlResult {
public:
    explicit ClientResult(const ClientDriver* driver) : QSqlResult(driver) {}

protected:
    QVariant data(int i) override {
        if (at() < 0 || at() >= int(m_rows.values.size()) || i < 0 || i >= int(m_rows.values[at()].size())) return QVariant();
        return m_rows.values[at()][i];
    }
    bool isNull(int i) override { return data(i).isNull(); }
    bool reset(const QString& sql) override { return prepare(sql) && exec(); }
    bool prepare(const QString& sql) override {
        drop();
        // The driver goes with the pool's connection: a query kept past it finds none.
        const auto* d = static_cast<const ClientDriver*>(driver());
        st_mysql* m = d ? d->connection() : nullptr;
        StatementError e;
        if (!m) {
            e.code = CR_SERVER_GONE_ERROR;
            e.message = QStringLiteral("a conexão com o banco de dados não está aberta");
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
    int numRowsAffected() override { return m_stmt && isActive() ? int(m_stmt->affectedRows()) : -1; }
    QVariant lastInsertId() const override {
        return m_stmt && isActive() && m_stmt->insertId() != 0 ? QVariant(m_stmt->insertId()) : QVariant();
    }
    QSqlRecord record() const override {
        QSqlRecord r;
        for (int i = 0; i < int(m_rows.names.size()); ++i) r.append(QSqlField(m_rows.names[i], QMetaType(m_rows.metaTypes.value(i))));
        return r;
    }
    void detachFromResultSet() override {}

private:
    void drop() {
        m_stmt.reset();
        m_prepareError = QSqlError();
        m_rows = Rows{};
        setActive(false);
        setAt(QSql::BeforeFirstRow);
    }
    std::unique_ptr<PreparedStatement> m_stmt;
    QSqlError m_prepareError;
    Rows m_rows;
};

} // namespace

ClientDriver::ClientDriver() = default;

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
        return true;
    default:
        return false;
    }
}

bool ClientDriver::open(const QString&, const QString&, const QString&, const QString&, int, const QString&) { return isOpen(); }

// The pool closes the connection; a caller's close leaves it to the others that share it.
void ClientDriver::close() {}

QSqlResult* ClientDriver::createResult() const { return new ClientResult(this); }

QVariant ClientDriver::handle() const { return QVariant::fromValue(m_mysql); }

bool ClientDriver::run(const char* what, bool ok) {
    if (ok) return true;
    StatementError e;
    e.code = m_mysql ? int(mysql_errno(m_mysql)) : CR_SERVER_GONE_ERROR;
    e.message = m_mysql ? QString::fromUtf8(mysql_error(m_mysql)) : QStringLiteral("a conexão com o banco de dados não está aberta");
    setLastError(errorOf(QLatin1String(what), e, QSqlError::TransactionError));
    return false;
}

bool ClientDriver::beginTransaction() {
    return run("Unable to begin transaction", m_mysql && mysql_real_query(m_mysql, "START TRANSACTION", 17) == 0);
}

bool ClientDriver::commitTransaction() { return run("Unable to commit transaction", m_mysql && mysql_commit(m_mysql) == 0); }

bool ClientDriver::rollbackTransaction() { return run("Unable to rollback transaction", m_mysql && mysql_rollback(m_mysql) == 0); }

QString ClientDriver::escapeIdentifier(const QString& identifier, IdentifierType) const {
    if (identifier.startsWith(QLatin1Char('`')) && identifier.endsWith(QLatin1Char('`')) && identifier.size() > 1) return identifier;
    return QLatin1Char('`') + QString(identifier).replace(QLatin1Char('`'), QLatin1String("``")) + QLatin1Char('`');
}

} // namespace db::detail
