/*
 * Runs a MariaDB server for one test, fills it with the program's databases and lets the test
 * disturb it: freeze or kill its process, shut it down, hold rows or end a connection. The script
 * starts the process; its pid file gives the number the signals go to, and its socket carries the
 * administrator's connection used for set-up, queries and kills. Whatever asks the server for an
 * answer has to wait until resume() when it is stopped. After crash() or shutDown(), startAgain()
 * reads the new process number, and the databases and accounts stay as they were.
 */
#include "tests/support/ServerControl.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "base/Machine.h"
#include "tests/support/DbFixture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <atomic>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#include <stdexcept>

namespace testing_support {

qint64 currentConnectionId() { return db::scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }

namespace {

const QString kClient = QStringLiteral("tesron_hang");

// Thrown, not recorded as a failed check, so that a set-up that cannot finish leaves no half-made
// server object for the test to use.
[[noreturn]] void failed(const QString& what) { throw std::runtime_error(what.toStdString()); }

void exec(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) failed(q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']'));
}

// Whether every thread of the process is stopped by a signal ('T' in its stat line; a thread
// that has ended runs no more either). False while one still runs or cannot be read.
bool everyThreadStopped(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList tids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // No threads to list means the process is gone. That is not "stopped", so stop() waits on to
    // its deadline and fails instead of taking a dead server for a frozen one.
    if (tids.isEmpty()) return false;
    for (const QString& tid : tids) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) continue;   // ended meanwhile
        const QByteArray line = stat.readAll();
        // "tid (name) S ...": the name may hold blanks and brackets, the state follows the last ')'.
        const qsizetype close = line.lastIndexOf(')');
        // The state stands two places after the last bracket: in "7 (a) b) T 1" that bracket is at
        // 7 and the T at 9. A line too short to hold one counts as still running.
        if (close < 0 || close + 2 >= line.size()) return false;
        const char state = line.at(close + 2);
        if (state != 'T' && state != 'Z' && state != 'X') return false;
    }
    return true;
}

// A port nobody listens on at the address, as the system gives one out.
int freePort(const QString& address) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which asks the system to pick a free one; getsockname() then tells which
    // it was.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    ::inet_pton(AF_INET, address.toLatin1().constData(), &a.sin_addr);
    socklen_t n = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        failed(QStringLiteral("no free port on ") + address);
    ::close(fd);
    return ntohs(a.sin_port);
}

} // namespace

namespace {

// Returns once the server the administrator's connection is on has ended the connection.
void awaitConnectionEndOn(QSqlDatabase admin, qint64 id) {
    QSqlQuery q(admin);
    // On a loaded machine the server may take a while to run the connection's thread to its end.
    const QDeadlineTimer deadline(60000);
    for (;;) {
        exec(q, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = %1").arg(id));
        if (q.next() && q.value(0).toInt() == 0) break;
        if (deadline.hasExpired()) failed(QStringLiteral("connection %1 did not end").arg(id));
        QThread::msleep(10);
    }
    QThread::msleep(20);   // the socket's end reaches the client
}

void killConnectionOn(QSqlDatabase admin, qint64 id) {
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("KILL CONNECTION %1").arg(id))) throw std::runtime_error("KILL failed");
    // KILL only marks the connection, and its thread ends a little later. The wait makes the
    // return mean that it is gone.
    awaitConnectionEndOn(admin, id);
}

} // namespace

// This and the next function act on the server TestDatabase::admin() is connected to; the
// StoppableServer member killConnection() acts on that object's own.
void awaitConnectionEnd(qint64 id) { awaitConnectionEndOn(TestDatabase::admin(), id); }

void killConnection(qint64 id) { killConnectionOn(TestDatabase::admin(), id); }

// Returns an empty string on success, otherwise the command with the script's output and errors
// together. The caller decides what a failure means: start() throws it, while the destructor lets
// it pass.
QString StoppableServer::script(const QString& command) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A throwaway server: nothing written needs to survive a crash.
    env.insert(QStringLiteral("TESRON_DB_FLUSH"), QStringLiteral("2"));
    env.insert(QStringLiteral("TESRON_DB_DOUBLEWRITE"), QStringLiteral("0"));
    // Passed with every command, so startAgain() brings the server up at the same address and
    // port: m_port is chosen once, in the constructor. Without m_network none of these are set
    // here.
    if (m_network) {
        env.insert(QStringLiteral("TESRON_DB_ADDRESS"), m_network->address);
        env.insert(QStringLiteral("TESRON_DB_PORT"), QString::number(m_port));
        if (m_network->encrypted) {
            env.insert(QStringLiteral("TESRON_DB_SSL_CERT"), certificateFile());
            env.insert(QStringLiteral("TESRON_DB_SSL_KEY"), m_dir->path() + QStringLiteral("/server.key"));
        }
        if (m_network->requireEncryption) env.insert(QStringLiteral("TESRON_DB_REQUIRE_SECURE"), QStringLiteral("1"));
    }
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), command, m_dir->path() + QStringLiteral("/srv")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("mariadb.sh %1 failed: ").arg(command) + QString::fromLocal8Bit(p.readAll());
    return QString();
}

StoppableServer::StoppableServer(bool demo, const Listening& listening) : m_network(listening), m_listening(listening) {
    m_dir = std::make_unique<ServerFolder>(QStringLiteral("tesron-net"));
    if (!m_dir->isValid()) failed(QStringLiteral("no temporary folder"));
    // Port and certificate come before start(), because script() hands both to the server as it
    // starts.
    m_port = freePort(listening.address);
    if (listening.encrypted) makeCertificate();
    start(demo);
}

StoppableServer::StoppableServer(bool demo) {
    // If start() throws, this class's destructor does not run, but m_dir is already built and its
    // own destructor ends the servers in the folder.
    m_dir = std::make_unique<ServerFolder>(QStringLiteral("tesron-hang"));
    if (!m_dir->isValid()) failed(QStringLiteral("no temporary folder"));
    start(demo);
}

void StoppableServer::start(bool demo) {
    if (const QString e = script(QStringLiteral("start")); !e.isEmpty()) failed(e);
    m_socket = m_dir->path() + QStringLiteral("/srv/mysqld.sock");
    QFile pid(m_dir->path() + QStringLiteral("/srv/mysqld.pid"));
    if (!pid.open(QIODevice::ReadOnly)) failed(QStringLiteral("no pid file"));
    m_pid = pid.readAll().trimmed().toLongLong();
    // An empty or unreadable number becomes 0, and kill() with 0 would signal the test's own
    // process group, so nothing below 1 may be kept.
    if (m_pid <= 0) failed(QStringLiteral("no pid"));

    // Qt's connection names hold for the whole process, so servers alive together need different
    // ones: stoppable-admin-1, then stoppable-admin-2.
    static std::atomic<int> seq{0};
    m_adminName = QStringLiteral("stoppable-admin-%1").arg(++seq);
    QSqlDatabase admin = db::openAdmin(m_adminName, m_socket);
    QSqlQuery q(admin);
    // The rows the harness writes are dated as the program under test dates its own.
    exec(q, QStringLiteral("SET timestamp = UNIX_TIMESTAMP('%1')")
                .arg(ui::ScriptedMachine::startTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    for (const QString& p : db::setupPurposes()) {
        m_dbs.insert(p, db::defaultDatabaseName(p));
        exec(q, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(m_dbs.value(p)));
    }
    // The databases exist by now, and the demo rows follow because they need the tables made here.
    db::migrate(admin, m_dbs, db::sourceSteps());
    if (demo) db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo"))), m_dbs);
    // Kept because pointAt() writes it into the program's files and allowHost() gives it to a
    // further host's account.
    m_password = db::newPassword();
    db::setUserPassword(admin, kClient, m_password);
    db::grantClientRights(admin, kClient, m_dbs.values());
}

StoppableServer::~StoppableServer() {
    // A frozen process cannot carry out a shutdown, so it has to go on first.
    if (m_stopped) resume();
    for (const QString& name : {m_adminName, m_holderName})
        if (!name.isEmpty() && QSqlDatabase::contains(name)) {
            // The false keeps Qt from opening a closed connection again, perhaps to a server
            // already gone. The handle is a temporary that ends with this line, as
            // removeDatabase() wants none still in use.
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    // The result is passed over: after crash() or shutDown() there may be no server left to stop.
    script(QStringLiteral("stop"));
    // The folder goes once the server has ended, which a loaded machine may take a while to see.
    for (int i = 0; i < 1200 && ::kill(pid_t(m_pid), 0) == 0; ++i) QThread::msleep(50);
}

void StoppableServer::pointAt(const QString& iniFolder) const {
    db::writeIniFiles(iniFolder, m_socket, kClient, m_password, m_dbs);
}

void StoppableServer::pointOverTheNetworkAt(const QString& iniFolder, const QStringList& lines) const {
    db::writeIniFiles(iniFolder, m_listening.address, kClient, m_password, m_dbs);
    for (const QString& p : m_dbs.keys()) {
        const QString file = iniFolder + QLatin1Char('/') + QFileInfo(db::iniFileFor(p)).fileName();
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) failed(QStringLiteral("cannot read ") + file);
        QByteArrayList all = f.readAll().split('\n');
        f.close();
        // Text ending in a newline splits into one empty piece too many: "a\nb\n" gives a, b and
        // an empty one. Dropping it makes the last piece the file's real last line.
        if (!all.isEmpty() && all.back().isEmpty()) all.pop_back();
        QByteArrayList more{QStringLiteral("Porta = %1").arg(m_port).toLatin1()};
        for (const QString& l : lines) more << l.toUtf8();   // as a shell writes a path
        // Each line goes in just before the last, so the order is kept: a, Z with x and y added
        // becomes a, x, y, Z.
        for (const QByteArray& l : more) all.insert(all.size() - 1, l);
        db::writeOwnerOnly(file, all.join('\n') + '\n');
    }
}

QString StoppableServer::certificateFile() const { return m_dir->path() + QStringLiteral("/server.pem"); }

// A self-signed certificate named for the server's address, as a site may make its own.
void StoppableServer::makeCertificate() const {
    // Made out to another address, the certificate does not match the server, and a client that
    // checks the name refuses it. The value has to be an IP address, since it also goes into the
    // subjectAltName as one.
    const QString named = m_listening.certificateFor.isEmpty() ? m_listening.address : m_listening.certificateFor;
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                        QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                                        QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=") + named, QStringLiteral("-addext"),
                                        QStringLiteral("subjectAltName=IP:") + named, QStringLiteral("-keyout"),
                                        m_dir->path() + QStringLiteral("/server.key"), QStringLiteral("-out"), certificateFile()});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) failed(QStringLiteral("openssl: ") + QString::fromLocal8Bit(p.readAll()));
}

void StoppableServer::allowHost(const QString& host) {
    QSqlQuery q(db::openAdmin(m_adminName, m_socket));
    // The host's account as the local one: its password (the client's is letters and digits) and its grants.
    exec(q, QStringLiteral("CREATE USER IF NOT EXISTS '%1'@'%2' IDENTIFIED BY '%3'").arg(kClient, host, m_password));
    // Repeats each grant of the local account with only the host part changed. The loop variable
    // is a copy because replace() edits it in place.
    for (QString g : db::grantsOf(db::openAdmin(m_adminName, m_socket), kClient))
        exec(q, g.replace(QStringLiteral("@`localhost`"), QStringLiteral("@`%1`").arg(host)));
}

void StoppableServer::refuseHost(const QString& host) {
    QSqlQuery q(db::openAdmin(m_adminName, m_socket));
    // IF EXISTS lets a host be refused that was never allowed. Connections it already has open are
    // not ended by this.
    exec(q, QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(kClient, host));
}

void StoppableServer::stop() {
    if (::kill(pid_t(m_pid), SIGSTOP) != 0) failed(QStringLiteral("SIGSTOP failed"));
    // Set before the wait, so that the destructor still resumes the server if the wait below
    // throws.
    m_stopped = true;
    // The signal stops each thread only when that thread next runs: on a loaded machine a
    // statement sent right after kill() may still be read and answered. The server is stopped
    // once every one of its threads is.
    const QDeadlineTimer deadline(120000);
    while (!everyThreadStopped(m_pid)) {
        if (deadline.hasExpired()) failed(QStringLiteral("the server's threads did not all stop"));
        QThread::msleep(1);
    }
}

void StoppableServer::resume() {
    // What clients sent meanwhile lies in the sockets' buffers and is read once the server goes
    // on, so a statement its client has given up on may still take effect.
    if (::kill(pid_t(m_pid), SIGCONT) != 0) failed(QStringLiteral("SIGCONT failed"));
    m_stopped = false;
}

void StoppableServer::hold(const QString& purpose, const QString& lockingRead) {
    // A connection of its own, because row locks belong to the transaction that took them and
    // would not hold up other statements on the same connection.
    m_holderName = m_adminName + QStringLiteral("-holder");
    QSqlQuery q(db::openAdmin(m_holderName, m_socket));
    exec(q, QStringLiteral("USE `%1`").arg(m_dbs.value(purpose)));
    // Without an open transaction the locks would go as soon as the read ended.
    exec(q, QStringLiteral("START TRANSACTION"));
    exec(q, lockingRead);
}

void StoppableServer::release() {
    // The rollback has to run on the connection that holds the locks, so hold() must have come
    // first to set its name.
    QSqlQuery q(db::openAdmin(m_holderName, m_socket));
    exec(q, QStringLiteral("ROLLBACK"));
}

void StoppableServer::killConnection(qint64 id) { killConnectionOn(db::openAdmin(m_adminName, m_socket), id); }

void StoppableServer::crash() {
    if (::kill(pid_t(m_pid), SIGKILL) != 0) failed(QStringLiteral("SIGKILL failed"));
    // SIGKILL ends a frozen process too, so no resume() is needed before it. The flag is cleared
    // so that the destructor does not try to resume a process that is gone.
    m_stopped = false;
    awaitEnd();
}

void StoppableServer::shutDown() {
    if (m_stopped) resume();
    if (const QString e = script(QStringLiteral("stop")); !e.isEmpty()) failed(e);
    awaitEnd();
}

void StoppableServer::awaitEnd() {
    // The administrator's connections went with it.
    for (const QString& name : {m_adminName, m_holderName})
        if (!name.isEmpty() && QSqlDatabase::contains(name)) QSqlDatabase::database(name, false).close();
    const QDeadlineTimer deadline(120000);
    // Signal 0 sends nothing; kill() then only tells whether the process still exists.
    while (::kill(pid_t(m_pid), 0) == 0) {
        if (deadline.hasExpired()) failed(QStringLiteral("the server did not end"));
        QThread::msleep(20);
    }
}

// Only the process is new. The data folder keeps databases, accounts and rows, so the set-up in
// start() is not repeated, and the socket's path stays the same.
void StoppableServer::startAgain() {
    if (const QString e = script(QStringLiteral("start")); !e.isEmpty()) failed(e);
    QFile pid(m_dir->path() + QStringLiteral("/srv/mysqld.pid"));
    if (!pid.open(QIODevice::ReadOnly)) failed(QStringLiteral("no pid file"));
    m_pid = pid.readAll().trimmed().toLongLong();
    if (m_pid <= 0) failed(QStringLiteral("no pid"));
}

void StoppableServer::sql(const QString& purpose, const QString& statements) {
    // The line put in front names the purpose the statements are for, and m_dbs gives the name of
    // its database on this server.
    const db::SqlScript s = db::parseSqlScript(QStringLiteral("-- @database ") + purpose + QLatin1Char('\n') + statements);
    db::applyScript(db::openAdmin(m_adminName, m_socket), s, m_dbs);
}

QVariant StoppableServer::one(const QString& purpose, const QString& query) {
    QSqlQuery q(db::openAdmin(m_adminName, m_socket));
    // Chosen anew on each call, since the administrator's connection serves all purposes and would
    // otherwise stay on the database used last.
    exec(q, QStringLiteral("USE `%1`").arg(m_dbs.value(purpose)));
    exec(q, query);
    // No row gives an invalid QVariant, which is also what a NULL check sees as null; toInt()
    // makes it 0.
    return q.next() ? q.value(0) : QVariant();
}

// Table and condition go into the statement as they stand, so they are SQL and not values: "T" and
// "A = 1" become SELECT COUNT(*) FROM T WHERE A = 1.
int StoppableServer::count(const QString& purpose, const QString& table, const QString& where) {
    return one(purpose, QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)).toInt();
}

} // namespace testing_support
