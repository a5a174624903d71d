#include "tests/support/ServerControl.h"
#include "db/Accounts.h"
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
#include <signal.h>
#include <stdexcept>

namespace testing_support {

qint64 currentConnectionId() { return db::scalar(QStringLiteral("SELECT CONNECTION_ID()")).toLongLong(); }

namespace {

const QString kClient = QStringLiteral("tesron_hang");

[[noreturn]] void failed(const QString& what) { throw std::runtime_error(what.toStdString()); }

void exec(QSqlQuery& q, const QString& sql) {
    if (!q.exec(sql)) failed(q.lastError().text() + QStringLiteral(" [") + sql + QLatin1Char(']'));
}

// Whether every thread of the process is stopped by a signal ('T' in its stat line; a thread
// that has ended runs no more either). False while one still runs or cannot be read.
bool everyThreadStopped(qint64 pid) {
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList tids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (tids.isEmpty()) return false;
    for (const QString& tid : tids) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        if (!stat.open(QIODevice::ReadOnly)) continue;   // ended meanwhile
        const QByteArray line = stat.readAll();
        // "tid (name) S ...": the name may hold blanks and brackets, the state follows the last ')'.
        const qsizetype close = line.lastIndexOf(')');
        if (close < 0 || close + 2 >= line.size()) return false;
        const char state = line.at(close + 2);
        if (state != 'T' && state != 'Z' && state != 'X') return false;
    }
    return true;
}

} // namespace

void awaitConnectionEnd(qint64 id) {
    QSqlQuery q(TestDatabase::admin());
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

void killConnection(qint64 id) {
    QSqlQuery q(TestDatabase::admin());
    if (!q.exec(QStringLiteral("KILL CONNECTION %1").arg(id))) throw std::runtime_error("KILL failed");
    awaitConnectionEnd(id);
}

QString StoppableServer::script(const QString& command) const {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A throwaway server: nothing written needs to survive a crash.
    env.insert(QStringLiteral("TESRON_DB_FLUSH"), QStringLiteral("2"));
    env.insert(QStringLiteral("TESRON_DB_DOUBLEWRITE"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), command, m_dir->path() + QStringLiteral("/srv")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("mariadb.sh %1 failed: ").arg(command) + QString::fromLocal8Bit(p.readAll());
    return QString();
}

StoppableServer::StoppableServer(bool demo) {
    m_dir = std::make_unique<ServerFolder>(QStringLiteral("tesron-hang"));
    if (!m_dir->isValid()) failed(QStringLiteral("no temporary folder"));
    if (const QString e = script(QStringLiteral("start")); !e.isEmpty()) failed(e);
    m_socket = m_dir->path() + QStringLiteral("/srv/mysqld.sock");
    QFile pid(m_dir->path() + QStringLiteral("/srv/mysqld.pid"));
    if (!pid.open(QIODevice::ReadOnly)) failed(QStringLiteral("no pid file"));
    m_pid = pid.readAll().trimmed().toLongLong();
    if (m_pid <= 0) failed(QStringLiteral("no pid"));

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
    db::migrate(admin, m_dbs, db::sourceSteps());
    if (demo) db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo"))), m_dbs);
    m_password = db::newPassword();
    db::setUserPassword(admin, kClient, m_password);
    db::grantClientRights(admin, kClient, m_dbs.values());
}

StoppableServer::~StoppableServer() {
    if (m_stopped) resume();
    if (QSqlDatabase::contains(m_adminName)) {
        QSqlDatabase::database(m_adminName, false).close();
        QSqlDatabase::removeDatabase(m_adminName);
    }
    script(QStringLiteral("stop"));
    // The folder goes once the server has ended, which a loaded machine may take a while to see.
    for (int i = 0; i < 1200 && ::kill(pid_t(m_pid), 0) == 0; ++i) QThread::msleep(50);
}

void StoppableServer::pointAt(const QString& iniFolder) const {
    db::writeIniFiles(iniFolder, m_socket, kClient, m_password, m_dbs);
}

void StoppableServer::stop() {
    if (::kill(pid_t(m_pid), SIGSTOP) != 0) failed(QStringLiteral("SIGSTOP failed"));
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
    if (::kill(pid_t(m_pid), SIGCONT) != 0) failed(QStringLiteral("SIGCONT failed"));
    m_stopped = false;
}

void StoppableServer::sql(const QString& purpose, const QString& statements) {
    const db::SqlScript s = db::parseSqlScript(QStringLiteral("-- @database ") + purpose + QLatin1Char('\n') + statements);
    db::applyScript(db::openAdmin(m_adminName, m_socket), s, m_dbs);
}

QVariant StoppableServer::one(const QString& purpose, const QString& query) {
    QSqlQuery q(db::openAdmin(m_adminName, m_socket));
    exec(q, QStringLiteral("USE `%1`").arg(m_dbs.value(purpose)));
    exec(q, query);
    return q.next() ? q.value(0) : QVariant();
}

int StoppableServer::count(const QString& purpose, const QString& table, const QString& where) {
    return one(purpose, QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)).toInt();
}

} // namespace testing_support
