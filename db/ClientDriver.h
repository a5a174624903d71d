#pragma once
// Inside the database layer only: a client connection, opened by the client library itself, as
// Qt's database classes see it (db::CONEXAO_BANCO()). Its statements are prepared on the server
// and their values bound (PreparedStatement): no value ever becomes statement text.
// What it offers answers as Qt's own driver answers on the same server; what it does not offer
// it refuses (hasFeature false, or the call fails with lastError naming it), never with an empty
// answer that reads as "none".
#include <QSqlDriver>

struct st_mysql;

namespace db::detail {

struct Rows;

class ClientDriver final : public QSqlDriver {
public:
    // Decimals read through it are their exact digits unless a caller asks for less
    // (QSqlQuery::setNumericalPrecisionPolicy): money never becomes a double on the way.
    ClientDriver();
    // The connection it stands for (nullptr: closed); the pool sets it at each open and close.
    void setConnection(st_mysql* mysql);
    st_mysql* connection() const { return m_mysql; }

    bool hasFeature(DriverFeature f) const override;
    // Refused: the pool opens the connection (Qt's own open names no certificate to check).
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override;
    // Refused while open: the connection is the pool's, shared by every holder of this
    // database handle, and FECHAR_CONEXAO gives it back.
    void close() override;
    QSqlResult* createResult() const override;
    QVariant handle() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QStringList tables(QSql::TableType type) const override;
    QSqlRecord record(const QString& table) const override;
    QSqlIndex primaryIndex(const QString& table) const override;
    // A text the server reads back the same whether or not its SQL mode takes backslashes
    // as escapes; bytes as a hexadecimal literal.
    QString formatValue(const QSqlField& field, bool trimStrings = false) const override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;
    bool isIdentifierEscaped(const QString& identifier, IdentifierType type) const override;
    QString stripDelimiters(const QString& identifier, IdentifierType type) const override;

private:
    bool run(const char* what, bool ok);
    // Runs one of the driver's own reads; on failure lastError says `what` failed.
    bool read(const char* what, const QString& sql, const QVariantList& values, Rows& rows, QSqlRecord* columns = nullptr) const;
    void refuse(const char* what, const QString& why, int type) const;
    st_mysql* m_mysql = nullptr;
};

} // namespace db::detail
