#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>

#include "tests/support/ServerFolder.h"

namespace testing_support {

// The server's id of the program's current connection.
qint64 currentConnectionId();
// Ends a connection from the server's side, as an administrator or a restart would,
// and returns once the server has let it go.
void killConnection(qint64 id);
// Returns once the server has ended the connection (killed, or idle past its wait_timeout).
void awaitConnectionEnd(qint64 id);

// A server of the test's own, started by scripts/mariadb.sh in a folder of its own (ServerFolder:
// it ends with the test's process, however that ends), holding the
// program's four databases with their schema (and the demo rows when asked). The test stops
// its process and lets it go on, as a hung disk or a table locked too long would hold it; a
// stopped server still takes connections and statements, and answers none.
class StoppableServer {
public:
    explicit StoppableServer(bool demo = false);
    ~StoppableServer();   // goes on if stopped, then shuts down
    StoppableServer(const StoppableServer&) = delete;
    StoppableServer& operator=(const StoppableServer&) = delete;

    QString socket() const { return m_socket; }
    // Writes the program's connection files into the folder: the client's user on this server.
    void pointAt(const QString& iniFolder) const;
    void stop();
    void resume();
    // Statements and a value read as the server's owner, on a purpose's database (not while stopped).
    void sql(const QString& purpose, const QString& statements);
    QVariant one(const QString& purpose, const QString& query);
    int count(const QString& purpose, const QString& table, const QString& where = QString());

private:
    QString script(const QString& command) const;
    std::unique_ptr<ServerFolder> m_dir;
    QString m_socket, m_adminName, m_password;
    QHash<QString, QString> m_dbs;
    qint64 m_pid = 0;
    bool m_stopped = false;
};

} // namespace testing_support
