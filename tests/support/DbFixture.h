#pragma once
#include "base/Machine.h"
#include "tests/support/DbSets.h"

#include <QHash>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace testing_support {

// A set of databases (one per purpose) with the full schema and, by its kind, no rows, the
// rows of a fresh install without the demo, or those and the demo rows, as fresh as a new one,
// and a settings folder of its own whose INI files point at them.
// The set comes from the run's pool (DbSet); the test holds it alone.
// Statements that change structure go through sql(): the next holder then mends it.
class TestDatabase {
public:
    // Claims a set and points KELBO_DIR at the settings folder; a demo set holds the demo rows
    // as loadDemo() gives them.
    explicit TestDatabase(DbSet::Kind kind = DbSet::Kind::Empty);
    ~TestDatabase();   // gives the set back
    // The demo rows, as a fresh load gives them (a set already holding them when
    // nothing was written yet).
    void loadDemo();
    void sql(const QString& purpose, const QString& statements);
    QVariant one(const QString& purpose, const QString& query);
    QString dbName(const QString& purpose) const { m_named = true; return m_dbs.value(purpose); }
    QString iniFolder() const { m_named = true; return m_dir.path(); }
    const QHash<QString, QString>& databases() const { m_named = true; return m_dbs; }
    // The client's user of this set: rights on its databases only.
    QString clientUser() const { m_named = true; return m_user; }
    QString clientPassword() const { m_named = true; return m_password; }
    // Drops the set's databases instead of leaving their rows to be emptied by the next holder.
    void drop();
    // Makes the set a site an earlier version made, recorded at `commit` with the rows of its
    // time (EarlierStates.h), brought forward by today's steps instead of a fresh install. Its
    // databases are dropped when the test ends: their next holder builds them anew.
    void bringForwardFrom(const QString& commit);
    static QString socket();
    static QSqlDatabase admin();
    // A script run in the server's client (mariadb) as the test server's owner, as a site's
    // administrator runs a printed one: its exit code and what it printed, on either channel.
    static std::pair<int, QString> runInClient(const QString& script, int waitMs = 120000);
private:
    void writeSettings();
    QTemporaryDir m_dir;
    std::unique_ptr<DbSet> m_set;
    QHash<QString, QString> m_dbs;
    QString m_user, m_password;
    mutable bool m_named = false;   // names or settings handed out: the set stays the same
    bool m_claimedDemo = false;     // claimed as a demo set: the demo rows are in
    bool m_discard = false;         // dropped when given back
};

// Each test gets its own TestDatabase and a scripted machine: the engine's clock and name, set by
// the test (no test reads the machine's own). It needs no screen; DbTest (tests/support/DbTest.h)
// adds the scripted screen.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void loadDemo() { m_db->loadDemo(); }
    // Runs statements on a purpose's database, outside the program's connection.
    void sql(const QString& purpose, const QString& statements) { m_db->sql(purpose, statements); }
    QVariant one(const QString& purpose, const QString& query) { return m_db->one(purpose, query); }
    int count(const QString& purpose, const QString& table, const QString& where = QString());
    // Whether the server counts the rows each table has read and changed (its table statistics,
    // userstat). Where it counts none, a check built on them cannot tell anything: the test fails,
    // saying so, and the caller leaves the check out.
    bool countsRows(const QString& purpose);
    QString dbName(const QString& purpose) const { return m_db->dbName(purpose); }
    QString iniFolder() const { return m_db->iniFolder(); }
    void writeIni(const QString& fileName, const QByteArray& text);
    // Qt's own database driver, signed in as the set's client user on a purpose's database: what
    // the program's own reads are held to. Closed when the test ends.
    QSqlDatabase qtDriver(const QString& purpose);

    // Installs what the engine reads the clock and the machine's name from, before the set is
    // claimed: the scripted machine here, the scripted screen in DbTest.
    virtual void scriptMachine() { machine = std::make_unique<ui::ScriptedMachine>(); }

    std::unique_ptr<ui::ScriptedMachine> machine;   // none under DbTest: its screen is the machine
    std::unique_ptr<TestDatabase> m_db;
    // The kind of set SetUp claims: a test that starts on the demo rows claims a demo set at
    // once, rather than an empty one it then trades.
    DbSet::Kind m_setKind = DbSet::Kind::Empty;
    // Set: SetUp makes the set that recorded state brought forward (TestDatabase::bringForwardFrom).
    QString m_upgradedFrom;
};

} // namespace testing_support
