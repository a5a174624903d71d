#include "tests/support/DbTest.h"
#include "common/LoginContext.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "platform/Form.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {
namespace {

const db::SqlScript& schema() {
    static const db::SqlScript s = db::loadSqlScript(db::sourceFile(QStringLiteral("db/schema")));
    return s;
}
const db::SqlScript& demo() {
    static const db::SqlScript s = db::loadSqlScript(db::sourceFile(QStringLiteral("db/demo")));
    return s;
}
std::atomic<int> g_seq{0};

} // namespace

QString TestDatabase::socket() {
    const QByteArray s = qgetenv("TESRON_TEST_SOCKET");
    return s.isEmpty() ? QStringLiteral("/tmp/tesron-test/mysqld.sock") : QString::fromLocal8Bit(s);
}

// The harness signs in as the test server's owner, by socket identity; the program
// under test signs in as the set's own client user, as an installed client does.
QSqlDatabase TestDatabase::admin() {
    try {
        return db::openAdmin(QStringLiteral("test-admin-%1").arg(quintptr(QThread::currentThreadId())), socket());
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("test server unreachable (TESRON_TEST_SOCKET): ") + e.what());
    }
}

TestDatabase::TestDatabase() {
    if (!m_dir.isValid()) throw std::runtime_error("no temporary folder");
    qputenv("KELBO_DIR", m_dir.path().toLocal8Bit());
    db::resetConnections();
    QSqlQuery q(admin());
    const QString prefix = QStringLiteral("t%1_%2_%3").arg(::getpid()).arg(++g_seq)
                               .arg(QUuid::createUuid().toString(QUuid::Id128).left(6));
    for (const QString& p : db::setupPurposes()) {
        const QString name = prefix + QLatin1Char('_') + db::defaultDatabaseName(p);
        if (!q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(name)))
            throw std::runtime_error(q.lastError().text().toStdString());
        m_dbs.insert(p, name);
    }
    db::applyScript(admin(), schema(), m_dbs);
    m_user = prefix;
    m_password = db::newPassword();
    db::setUserPassword(admin(), m_user, m_password);
    db::grantClientRights(admin(), m_user, m_dbs.values());
    db::writeIniFiles(m_dir.path(), socket(), m_user, m_password, m_dbs);
}

TestDatabase::~TestDatabase() {
    db::rollbackAll();
    db::resetConnections();
    QSqlQuery q(admin());
    for (const QString& d : m_dbs) q.exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(d));
    db::dropUser(admin(), m_user);
}

void TestDatabase::loadDemo() { db::applyScript(admin(), demo(), m_dbs); }

void TestDatabase::sql(const QString& purpose, const QString& statements) {
    db::SqlScript s = db::parseSqlScript(QStringLiteral("-- @database ") + purpose + QLatin1Char('\n') + statements);
    db::applyScript(admin(), s, m_dbs);
}

QVariant TestDatabase::one(const QString& purpose, const QString& query) {
    QSqlQuery q(admin());
    if (!q.exec(QStringLiteral("USE `%1`").arg(m_dbs.value(purpose)))) throw std::runtime_error("USE failed");
    if (!q.exec(query)) throw std::runtime_error((q.lastError().text() + " [" + query + "]").toStdString());
    return q.next() ? q.value(0) : QVariant();
}

void DbTest::SetUp() {
    login::clear();
    ui = std::make_unique<ui::ScriptedUi>();
    m_db = std::make_unique<TestDatabase>();
}

void DbTest::TearDown() {
    ui::Forms::unloadAll();
    login::clear();
    m_db.reset();
    ui.reset();
}

int DbTest::count(const QString& purpose, const QString& table, const QString& where) {
    return one(purpose, QStringLiteral("SELECT COUNT(*) FROM ") + table + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where)).toInt();
}

void DbTest::writeIni(const QString& fileName, const QByteArray& text) {
    QFile f(iniFolder() + QLatin1Char('/') + fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace testing_support
