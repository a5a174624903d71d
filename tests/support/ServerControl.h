#pragma once
#include <QHash>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <memory>
#include <optional>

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
    // How a server listens as a site's does: on a loopback address and a port of its own, with a
    // self-signed certificate made for the address (`encrypted`), requiring encryption when asked.
    // Its socket stays, for the test's administration.
    struct Listening {
        QString address = QStringLiteral("127.0.0.2");
        bool encrypted = false;
        bool requireEncryption = false;
        QString certificateFor;   // the address its certificate is made out to: its own when empty
    };
    explicit StoppableServer(bool demo = false);
    StoppableServer(bool demo, const Listening& listening);
    ~StoppableServer();   // goes on if stopped, then shuts down
    StoppableServer(const StoppableServer&) = delete;
    StoppableServer& operator=(const StoppableServer&) = delete;

    QString socket() const { return m_socket; }
    // Writes the program's connection files into the folder: the client's user on this server.
    void pointAt(const QString& iniFolder) const;
    // The same naming the server by its address, with its port's line and `lines` (each file's
    // last line stays the base folder).
    void pointOverTheNetworkAt(const QString& iniFolder, const QStringList& lines = {}) const;
    int port() const { return m_port; }
    QString address() const { return m_listening.address; }
    // The server's own certificate (PEM), as a workstation's file names it.
    QString certificateFile() const;
    // The client's user also for connections from `host` (the same password and rights); or no
    // longer, and no account at all for it.
    void allowHost(const QString& host);
    void refuseHost(const QString& host);
    void stop();
    void resume();
    // The server ends: at once, as a crash or a power cut ends it (`crash`), or shut down by its
    // administrator; each returns once its process has ended. startAgain() brings it back on its
    // data, at the same address, for the same client.
    // Another station's transaction holds the rows `lockingRead` reads (a read FOR UPDATE) on the
    // purpose's database, until release().
    void hold(const QString& purpose, const QString& lockingRead);
    void release();
    // As killConnection(), on this server.
    void killConnection(qint64 id);
    void crash();
    void shutDown();
    void startAgain();
    // Statements and a value read as the server's owner, on a purpose's database (not while stopped).
    void sql(const QString& purpose, const QString& statements);
    QVariant one(const QString& purpose, const QString& query);
    int count(const QString& purpose, const QString& table, const QString& where = QString());

private:
    QString script(const QString& command) const;
    void makeCertificate() const;
    void start(bool demo);
    void awaitEnd();
    std::unique_ptr<ServerFolder> m_dir;
    std::optional<Listening> m_network;
    Listening m_listening;
    int m_port = 0;
    QString m_socket, m_adminName, m_holderName, m_password;
    QHash<QString, QString> m_dbs;
    qint64 m_pid = 0;
    bool m_stopped = false;
};

} // namespace testing_support
