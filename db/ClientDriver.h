#pragma once
// Inside the database layer only: a client connection, opened by the client library itself, as
// Qt's database classes see it (db::CONEXAO_BANCO()). Its statements are prepared on the server
// and their values bound (PreparedStatement): no value ever becomes statement text.
#include <QSqlDriver>

struct st_mysql;

namespace db::detail {

class ClientDriver final : public QSqlDriver {
public:
    ClientDriver();
    // The connection it stands for (nullptr: closed); the pool sets it at each open and close.
    void setConnection(st_mysql* mysql);
    st_mysql* connection() const { return m_mysql; }

    bool hasFeature(DriverFeature f) const override;
    // The pool opens and closes the connection: Qt's own open names no certificate to check.
    bool open(const QString& db, const QString& user, const QString& password, const QString& host, int port,
              const QString& options) override;
    void close() override;
    QSqlResult* createResult() const override;
    QVariant handle() const override;
    bool beginTransaction() override;
    bool commitTransaction() override;
    bool rollbackTransaction() override;
    QString escapeIdentifier(const QString& identifier, IdentifierType type) const override;

private:
    bool run(const char* what, bool ok);
    st_mysql* m_mysql = nullptr;
};

} // namespace db::detail
