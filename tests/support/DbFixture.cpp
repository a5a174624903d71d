#include "tests/support/DbFixture.h"
#include "common/LoginContext.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/EarlierStates.h"

#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <stdexcept>

namespace testing_support {
namespace {

const db::SqlScript& demo() {
    static const db::SqlScript s = db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo")));
    return s;
}

bool changesStructure(const QString& statement) {
    static const QRegularExpression re(QStringLiteral(R"(^\s*(CREATE|DROP|ALTER|RENAME|TRUNCATE)\b)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(statement).hasMatch();
}

} // namespace

QString TestDatabase::socket() {
    const QByteArray s = qgetenv("TESRON_TEST_SOCKET");
    return s.isEmpty() ? QStringLiteral("/tmp/tesron-test/mysqld.sock") : QString::fromLocal8Bit(s);
}

std::pair<int, QString> TestDatabase::runInClient(const QString& script, int waitMs) {
    QProcess mariadb;
    mariadb.setProcessChannelMode(QProcess::MergedChannels);
    mariadb.start(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + socket(), QStringLiteral("-u") + db::osUserName()});
    if (!mariadb.waitForStarted()) return {-1, QStringLiteral("the server's client (mariadb) did not start")};
    mariadb.write(script.toUtf8());
    mariadb.closeWriteChannel();
    if (!mariadb.waitForFinished(waitMs)) {
        mariadb.kill();
        mariadb.waitForFinished();
        return {-1, QStringLiteral("the server's client did not end in time: ") + QString::fromUtf8(mariadb.readAll())};
    }
    return {mariadb.exitStatus() == QProcess::NormalExit ? mariadb.exitCode() : -1, QString::fromUtf8(mariadb.readAll())};
}

// The harness signs in as the test server's owner, by socket identity; the program
// under test signs in as the set's own client user, as an installed client does.
QSqlDatabase TestDatabase::admin() {
    // One connection per thread, named for this thread alone (a later thread may get the same
    // system id) and removed when a thread other than the main one ends.
    struct Own {
        QString name;
        bool remove = false;
        ~Own() {
            if (remove) QSqlDatabase::removeDatabase(name);
        }
    };
    thread_local Own own;
    static std::atomic<int> seq{0};
    if (own.name.isEmpty()) {
        own.name = QStringLiteral("test-admin-%1").arg(++seq);
        own.remove = QCoreApplication::instance() && QThread::currentThread() != QCoreApplication::instance()->thread();
    }
    try {
        const bool wasOpen = QSqlDatabase::contains(own.name) && QSqlDatabase::database(own.name, false).isOpen();
        QSqlDatabase d = db::openAdmin(own.name, socket());
        // The harness's statements see the seam's day, so the demo rows and the rows a test
        // writes by hand are dated as the program under test dates its own.
        if (!wasOpen) {
            QSqlQuery q(d);
            q.prepare(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(?)"));
            q.addBindValue(ui::ScriptedMachine::startTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            if (!q.exec()) throw std::runtime_error(q.lastError().text().toStdString());
        }
        return d;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("test server unreachable (TESRON_TEST_SOCKET): ") + e.what());
    }
}

TestDatabase::TestDatabase(DbSet::Kind kind) {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    qputenv("KELBO_DIR", m_dir.path().toLocal8Bit());
    db::resetConnections();
    m_set = DbSet::claim(kind);
    m_claimedDemo = kind == DbSet::Kind::Demo;
    m_dbs = m_set->databases();
    writeSettings();
}

TestDatabase::~TestDatabase() {
    db::rollbackAll();
    db::resetConnections();
    if (m_discard) m_set->discard();
}

void TestDatabase::drop() {
    db::rollbackAll();
    db::resetConnections();
    m_set->discard();
}

void TestDatabase::bringForwardFrom(const QString& commit) {
    db::rollbackAll();
    db::resetConnections();
    m_discard = true;
    m_named = true;
    // The client user's rights name the databases: they outlast the databases made again.
    for (const QString& d : m_dbs) {
        dropDatabase(d);
        QSqlQuery q(admin());
        if (!q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d)))
            throw std::runtime_error(q.lastError().text().toStdString());
    }
    buildRecordedState(m_dbs, commit, true);
    mendRefusedValues(admin(), m_dbs, commit);
    db::migrate(admin(), m_dbs, db::sourceSteps());
}

// The set's client user, with a password of this test's own.
void TestDatabase::writeSettings() {
    m_user = m_set->clientUser();
    m_password = db::newPassword();
    db::setUserPassword(admin(), m_user, m_password);
    db::writeIniFiles(m_dir.path(), socket(), m_user, m_password, m_dbs);
}

void TestDatabase::loadDemo() {
    // A set claimed for the demo rows holds them already.
    if (m_claimedDemo) return;
    // Nothing of the set was used: a set already holding the demo rows serves instead.
    if (!m_named && m_set->untouched()) {
        db::rollbackAll();
        db::resetConnections();
        m_set.reset();
        m_set = DbSet::claim(DbSet::Kind::Demo);
        m_dbs = m_set->databases();
        writeSettings();
        return;
    }
    // The demo stands on the steps' rows; where a test wrote a row under one of their keys, its row stays.
    if (m_set->kind() == DbSet::Kind::Empty) db::applyScript(admin(), stepRowsScript(), m_dbs);
    db::applyScript(admin(), demo(), m_dbs);
}

void TestDatabase::sql(const QString& purpose, const QString& statements) {
    m_named = true;
    db::SqlScript s = db::parseSqlScript(QStringLiteral("-- @database ") + purpose + QLatin1Char('\n') + statements);
    for (const QString& st : s.statements.value(purpose))
        if (changesStructure(st)) m_set->noteSchemaChange(purpose, st);
    db::applyScript(admin(), s, m_dbs);
}

QVariant TestDatabase::one(const QString& purpose, const QString& query) {
    QSqlQuery q(admin());
    if (!q.exec(QStringLiteral("USE `%1`").arg(m_dbs.value(purpose)))) throw std::runtime_error("USE failed");
    if (!q.exec(query)) throw std::runtime_error((q.lastError().text() + " [" + query + "]").toStdString());
    return q.next() ? q.value(0) : QVariant();
}

void DbFixture::SetUp() {
    login::clear();
    scriptMachine();
    m_db = std::make_unique<TestDatabase>(m_setKind);
    if (!m_upgradedFrom.isEmpty()) m_db->bringForwardFrom(m_upgradedFrom);
}

namespace {
const QString kQtDriver = QStringLiteral("tesron-test-qt-driver");
}

QSqlDatabase DbFixture::qtDriver(const QString& purpose) {
    if (!QSqlDatabase::contains(kQtDriver)) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kQtDriver);
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + TestDatabase::socket());
        d.setUserName(m_db->clientUser());
        d.setPassword(m_db->clientPassword());
        d.setDatabaseName(dbName(purpose));
    }
    QSqlDatabase d = QSqlDatabase::database(kQtDriver, false);
    if (!d.isOpen()) EXPECT_TRUE(d.open()) << d.lastError().text().toStdString();
    return d;
}

void DbFixture::TearDown() {
    if (QSqlDatabase::contains(kQtDriver)) {
        QSqlDatabase::database(kQtDriver, false).close();
        QSqlDatabase::removeDatabase(kQtDriver);
    }
    login::clear();
    m_db.reset();
    machine.reset();
}

int DbFixture::count(const QString& purpose, const QString& table, const QString& where) {
    return one(purpose, QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)).toInt();
}

bool DbFixture::countsRows(const QString& purpose) {
    if (one(purpose, QStringLiteral("SELECT @@userstat")).toInt() != 0) return true;
    ADD_FAILURE() << "the server keeps no table statistics (userstat is off), so the rows read or changed cannot be counted: "
                     "run the tests through ./test, whose server keeps them";
    return false;
}

void DbFixture::writeIni(const QString& fileName, const QByteArray& text) {
    QFile f(iniFolder() + QLatin1Char('/') + fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace testing_support
