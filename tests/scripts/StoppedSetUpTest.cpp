// tesron-setup stopped anywhere (killed, as a Ctrl-C or a power cut stops it) and run again ends
// as a run that never stopped: the same rows in every table (scripts/row-checksums.sh), the same
// structure, the same steps recorded, each of the client's four connection files opening its server.
// The demo's sample rows go only where they were asked for, and the administrator's road (the
// printed script through the mariadb client) leaves what tesron-setup leaves.
//
// The suite stops each install at a few points; TESRON_STOP_EVERY_STEP=1 stops a fresh install
// after each of its recorded steps and TESRON_STOP_POINTS=N the upgrade at N random points.
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "tests/support/EarlierStates.h"
#include "tests/support/SchemaListing.h"
#include "tests/support/ServerFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <mysql.h>
#include <unistd.h>
#include <memory>

using namespace testing_support;

namespace {

const QStringList& databases() {
    static const QStringList all = [] {
        QStringList out;
        for (const QString& p : db::setupPurposes()) out << db::defaultDatabaseName(p);
        return out;
    }();
    return all;
}

// A private server in a folder of its own, with the settings folder the set-up writes into.
class Site {
public:
    // `address`: the server listens there too (on `port`), as a site's server does for its workstations.
    // `serverSettings`: NAME=VALUE of the server's start (scripts/mariadb.sh), a certificate's.
    explicit Site(const QString& tag, const QString& address = QString(), int port = 3306, const QStringList& serverSettings = {}) {
        m_dir = std::make_unique<ServerFolder>(QStringLiteral("tesron-") + tag);
        m_env = QProcessEnvironment::systemEnvironment();
        for (const QString& s : serverSettings) m_env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        if (!address.isEmpty()) m_env.insert(QStringLiteral("TESRON_DB_ADDRESS"), address);
        m_env.insert(QStringLiteral("TESRON_DB_PORT"), QString::number(port));
        m_env.insert(QStringLiteral("KELBO_DIR"), settings());
        // A throwaway server: nothing needs to survive the machine's crash.
        m_env.insert(QStringLiteral("TESRON_DB_FLUSH"), QStringLiteral("2"));
        m_env.insert(QStringLiteral("TESRON_DB_DOUBLEWRITE"), QStringLiteral("0"));
        const auto [code, out] = run(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), QStringLiteral("start"), server()});
        m_started = code == 0;
        if (!m_started) ADD_FAILURE() << "the server did not start: " << out.toStdString();
    }
    ~Site() {
        for (const QString& n : QSqlDatabase::connectionNames())
            if (n.startsWith(m_dir->path())) QSqlDatabase::removeDatabase(n);
        // A node of a cluster is ended at once: MariaDB 10.11 with Galera 26.4 may spin in its
        // shutdown after InnoDB's last thread, taking memory until the machine has none. Nothing of
        // a test's server needs to survive it.
        if (m_env.contains(QStringLiteral("TESRON_DB_GALERA_PORT"))) endAtOnce();
        run(QStringLiteral("bash"), {db::sourceFile(QStringLiteral("scripts/mariadb.sh")), QStringLiteral("stop"), server()});
    }
    bool started() const { return m_started; }
    // Ends the server's process, as a power cut would, and returns once it has ended.
    void endAtOnce() const {
        QFile f(server() + QStringLiteral("/mysqld.pid"));
        if (!f.open(QIODevice::ReadOnly)) return;
        const pid_t pid = pid_t(f.readAll().trimmed().toLongLong());
        if (pid <= 1 || ::kill(pid, SIGKILL) != 0) return;
        QElapsedTimer clock;
        clock.start();
        while (QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)) && clock.elapsed() < 10000) QThread::msleep(20);
    }
    QString path() const { return m_dir->path(); }
    void setEnv(const QString& name, const QString& value) { m_env.insert(name, value); }
    QString server() const { return m_dir->path() + QStringLiteral("/srv"); }
    QString socket() const { return server() + QStringLiteral("/mysqld.sock"); }
    QString settings() const { return m_dir->path() + QStringLiteral("/kelbo"); }

    std::pair<int, QString> run(const QString& program, const QStringList& args, const QByteArray& input = QByteArray()) const {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, args);
        if (!input.isEmpty()) p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(280000);
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
    }
    static QString setupProgram() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron-setup"); }
    std::pair<int, QString> setup(const QStringList& extra = {}) const {
        return run(setupProgram(), QStringList{QStringLiteral("--socket"), socket()} + extra);
    }

    // The set-up started, and killed once `stopNow` says so (read every few milliseconds over a
    // connection of the test's own) or after `after` milliseconds. False when it ended first.
    bool setupKilled(const QStringList& extra, const std::function<bool()>& stopNow, qint64 after = -1) const {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(setupProgram(), QStringList{QStringLiteral("--socket"), socket()} + extra);
        if (!p.waitForStarted()) return false;
        QElapsedTimer clock;
        clock.start();
        while (p.state() == QProcess::Running) {
            // A point never reached in two minutes: stopped all the same, and said so.
            if (clock.elapsed() > 120000) ADD_FAILURE() << "the point to stop at was not reached";
            if ((after >= 0 && clock.elapsed() >= after) || (stopNow && stopNow()) || clock.elapsed() > 120000) {
                ::kill(pid_t(p.processId()), SIGKILL);
                p.waitForFinished(60000);
                return true;
            }
            p.waitForFinished(5);
        }
        return false;
    }

    QSqlDatabase admin() const {
        const QString name = m_dir->path() + QStringLiteral("/admin");
        if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
        return db::openAdmin(name, socket());
    }
    QString one(const QString& sql) const {
        QSqlQuery q(admin());
        if (!q.exec(sql) || !q.next()) return QStringLiteral("(%1)").arg(q.lastError().text());
        return q.value(0).toString();
    }
    // A table's rows, "none" where the table is not there.
    QString rowsOf(const QString& table) const {
        QSqlQuery q(admin());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) && q.next() ? q.value(0).toString() : QStringLiteral("none");
    }
    // The schema's steps the four databases record (the demo's record is step 0).
    int recordedSteps() const {
        int n = 0;
        QSqlQuery q(admin());
        for (const QString& d : databases())
            if (q.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.tesron_migracao WHERE PASSO > 0").arg(d)) && q.next()) n += q.value(0).toInt();
        return n;
    }
    void makeDatabases() const {
        QSqlQuery q(admin());
        for (const QString& d : databases())
            q.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci").arg(d));
    }
    QHash<QString, QString> databaseOf() const {
        QHash<QString, QString> out;
        for (const QString& p : db::setupPurposes()) out.insert(p, db::defaultDatabaseName(p));
        return out;
    }

private:
    std::unique_ptr<ServerFolder> m_dir;
    QProcessEnvironment m_env;
    bool m_started = false;
};

// Everything an install leaves that a rerun must leave the same: each table's rows, the
// structure, the steps recorded (without the moment each was), and whether each of the client's
// connection files opens its server.
struct Outcome {
    QStringList rows, structure, steps;
    QString files;
};

// Each connection file's name, and "opens" or why it does not; what else the folder holds.
QString filesOpening(const Site& site) {
    qputenv("KELBO_DIR", site.settings().toLocal8Bit());
    QStringList out;
    for (const QString& p : db::setupPurposes()) {
        const QString file = db::iniFileFor(p);
        QString server, user, password, why;
        const QString name = QFileInfo(file).fileName();
        if (!db::readConnectionFile(file, server, user, password)) out << name + QStringLiteral(": none");
        else if (server != site.socket()) out << name + QStringLiteral(": names ") + server;
        else out << name + (db::opensItsServer(file, &why) ? QStringLiteral(" opens") : QStringLiteral(": ") + why);
    }
    // Nothing else: no temporary file a stop left.
    QStringList others = QDir(site.settings()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& p : db::setupPurposes()) others.removeAll(QFileInfo(db::iniFileFor(p)).fileName());
    if (!others.isEmpty()) out << QStringLiteral("beside them: ") + others.join(QLatin1Char(' '));
    return out.join(QLatin1Char('\n'));
}

QString everyFileOpens() {
    QStringList out;
    for (const QString& p : db::setupPurposes()) out << QFileInfo(db::iniFileFor(p)).fileName() + QStringLiteral(" opens");
    return out.join(QLatin1Char('\n'));
}

Outcome outcomeOf(const Site& site, bool withClient) {
    Outcome o;
    const auto [code, out] = site.run(QStringLiteral("bash"), QStringList{db::sourceFile(QStringLiteral("scripts/row-checksums.sh")), site.socket()} + databases());
    EXPECT_EQ(code, 0) << out.toStdString();
    for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.contains(QStringLiteral(".tesron_migracao "))) o.rows << line;
    for (const QString& d : databases()) {
        for (const QString& l : structureListing(site.admin(), d)) o.structure << d + QStringLiteral(": ") + l;
        o.steps << d + QStringLiteral(": ") +
                       site.one(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(CONCAT_WS(' ', PASSO, NOME, CHECKSUM) ORDER BY PASSO), '') FROM `%1`.tesron_migracao").arg(d));
    }
    if (withClient) o.files = filesOpening(site);
    return o;
}

// The tables whose rows differ, by name.
QString rowDifference(const QStringList& a, const QStringList& b) {
    QStringList out;
    const QSet<QString> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    for (const QString& l : a)
        if (!sb.contains(l)) out << QStringLiteral("- ") + l;
    for (const QString& l : b)
        if (!sa.contains(l)) out << QStringLiteral("+ ") + l;
    return out.mid(0, 40).join(QLatin1Char('\n')) + (out.size() > 40 ? QStringLiteral("\n... %1 more").arg(out.size() - 40) : QString());
}

void expectSame(const Outcome& uninterrupted, const Outcome& again) {
    EXPECT_FALSE(uninterrupted.rows.isEmpty());
    EXPECT_TRUE(rowDifference(uninterrupted.rows, again.rows).isEmpty())
        << "rows of an uninterrupted run (-) and of one stopped and run again (+):\n" << rowDifference(uninterrupted.rows, again.rows).toStdString();
    EXPECT_TRUE(listingDifference(uninterrupted.structure, again.structure).isEmpty())
        << listingDifference(uninterrupted.structure, again.structure).toStdString();
    EXPECT_EQ(again.steps.join(QLatin1Char('\n')).toStdString(), uninterrupted.steps.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(uninterrupted.files.toStdString(), everyFileOpens().toStdString());
    EXPECT_EQ(again.files.toStdString(), uninterrupted.files.toStdString());
}

// The demo's sign-in user, as the demo loads it: "1" when it is there.
std::string demoUser(const Site& site) {
    return site.one(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO WHERE USUARIO = 'TESTE' AND SIT_REG = 'E'")).toStdString();
}

// ---- a fresh install of the private demo server, as ./run makes it ----

struct FreshStop {
    int afterSteps;   // killed once this many schema steps are recorded (then wherever it is)
    bool againWithDemo;
    // Held, in the next step (one of rows), at its insert into this table, and killed there:
    // inside the step's transaction, once the tables before it have drawn keys of their counters.
    // The steps before must leave the table alone: it is held from the moment it is made.
    const char* heldAt = nullptr;
};

void PrintTo(const FreshStop& s, std::ostream* os) {
    *os << "stopped after step " << s.afterSteps << (s.heldAt ? std::string(", inside its insert into ") + s.heldAt : std::string())
        << (s.againWithDemo ? ", run again with --demo" : ", run again without it");
}

int totalSteps() {
    int n = 0;
    for (const QString& p : db::setupPurposes()) n += int(db::sourceSteps().value(p).size());
    return n;
}

// The steps a fresh install records before it takes up the one named: those of the databases
// set up before, and the ones before it in its own.
int stepsBefore(const QString& purpose, const QString& step) {
    int n = 0;
    for (const QString& p : db::setupPurposes()) {
        for (const db::Step& s : db::sourceSteps().value(p)) {
            if (p == purpose && s.name == step) return n;
            ++n;
        }
    }
    ADD_FAILURE() << "no step " << step.toStdString() << " in " << purpose.toStdString();
    return n;
}

// After the first step; inside the documentation's reference rows, once its module links have
// drawn keys of their counters; and once every step is recorded (while the demo loads, or after).
std::vector<FreshStop> freshStops() {
    std::vector<FreshStop> out{{1, true}, {1, false}, {stepsBefore(QStringLiteral("VANTORIS_DOC"), QStringLiteral("0003-reference-rows")), true,
                                 "vantoris18_doc.vantoris_doc_pke_processo_status"}, {totalSteps(), false}};
    if (qEnvironmentVariableIntValue("TESRON_STOP_EVERY_STEP") == 1) {
        out.clear();
        for (int k = 0; k <= totalSteps(); ++k) out.push_back({k, k % 2 == 0});
    }
    return out;
}

const Outcome& freshDemoInstall() {
    static const Outcome o = [] {
        Site site(QStringLiteral("fresh"));
        const auto [code, out] = site.setup({QStringLiteral("--demo")});
        EXPECT_EQ(code, 0) << out.toStdString();
        EXPECT_EQ(demoUser(site), "1");
        return outcomeOf(site, true);
    }();
    return o;
}

class AFreshDemoInstall : public ::testing::TestWithParam<FreshStop> {};

TEST_P(AFreshDemoInstall, StoppedAndRunAgainEndsAsOneThatNeverStopped) {
    const FreshStop& c = GetParam();
    const Outcome& uninterrupted = freshDemoInstall();
    Site site(QStringLiteral("stopped"));
    ASSERT_TRUE(site.started());
    ASSERT_LE(c.afterSteps, totalSteps());
    // A connection of the test's own holds the table, once it is made, until the set-up waits for it.
    const QString holder = site.socket() + QStringLiteral("-holder");
    bool held = false;
    const auto stopNow = [&] {
        if (!c.heldAt) return site.recordedSteps() >= c.afterSteps;
        if (!held) {
            // From the moment the table is made: held only once the step before is recorded, a
            // quick step could pass it first. Were a step before to change the table, the set-up
            // would wait there, and the steps recorded when it is killed say so.
            QSqlDatabase h = db::openAdmin(holder, site.socket());
            QSqlQuery q(h);
            held = h.transaction() && q.exec(QStringLiteral("SELECT * FROM %1 FOR UPDATE").arg(QString::fromLatin1(c.heldAt)));
            if (!held) h.rollback();   // not made yet
            return false;
        }
        // At its insert into the table (which waits there, though the server may not tell it as a
        // lock wait), or waiting for a lock elsewhere.
        const QString table = QString::fromLatin1(c.heldAt).section(QLatin1Char('.'), 1);
        return site.one(QStringLiteral("SELECT (SELECT COUNT(*) FROM information_schema.INNODB_TRX WHERE trx_state = 'LOCK WAIT') +"
                                       " (SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE STATE LIKE 'Waiting for%lock%'"
                                       " OR INFO LIKE 'INSERT INTO %1 %')")
                            .arg(table)) != QLatin1String("0");
    };
    const bool killed = site.setupKilled({QStringLiteral("--demo")}, stopNow);
    if (held) {
        QSqlDatabase::database(holder).rollback();
        QSqlDatabase::database(holder).close();
    }
    QSqlDatabase::removeDatabase(holder);
    ASSERT_TRUE(killed) << "the set-up ended before it was stopped" << (held ? " (the table was held)" : "");
    const int recorded = site.recordedSteps();
    EXPECT_GE(recorded, c.afterSteps);
    if (c.heldAt) EXPECT_EQ(recorded, c.afterSteps) << "not stopped inside the step after";
    SCOPED_TRACE(QStringLiteral("stopped with %1 steps recorded, the demo's record: %2")
                     .arg(recorded)
                     .arg(site.one(QStringLiteral("SELECT CONCAT_WS(' ', NOME, CHECKSUM) FROM vantoris18.tesron_migracao WHERE PASSO = 0")))
                     .toStdString());
    // Run again as ./run does, or as an operator's plain tesron-setup: the job recorded is finished.
    const auto [code, out] = site.setup(c.againWithDemo ? QStringList{QStringLiteral("--demo")} : QStringList());
    ASSERT_EQ(code, 0) << out.toStdString();
    expectSame(uninterrupted, outcomeOf(site, true));
    EXPECT_EQ(demoUser(site), "1");
    // Once more: nothing left to do, nothing said.
    EXPECT_EQ(site.setup({QStringLiteral("--demo")}).second.trimmed().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Stops, AFreshDemoInstall, ::testing::ValuesIn(freshStops()), [](const ::testing::TestParamInfo<FreshStop>& i) {
    return "AfterStep" + std::to_string(i.param.afterSteps) + (i.param.againWithDemo ? "_AgainWithTheDemo" : "_AgainWithout");
});

// ---- a site's server an earlier version made, with the rows of its time ----

// The state in the site's empty databases, with what the operator set on the values today's
// steps refuse to change.
void makeState(const Site& site, const QString& commit) {
    site.makeDatabases();
    const QSqlDatabase admin = site.admin();
    QSqlQuery q(admin);
    const QHash<QString, QString> dbs = site.databaseOf();
    for (const char* kind : {"structure", "rows"})
        db::applyScript(admin, db::loadSqlScript(db::sourceFile(QStringLiteral("tests/db/fixtures/%1-%2.sql").arg(QLatin1String(kind), commit))), dbs);
    mendRefusedValues(admin, dbs, commit);
}

// Stopped at random moments of its run: the seed and the moment are in the failure's trace.
TEST(AnUpgradeOfAnEarlierSite, StoppedAtRandomPointsAndRunAgainEndsAsOneThatNeverStopped) {
    const QString commit = QStringLiteral("c7e6dbc");
    Outcome uninterrupted;
    qint64 took = 0;
    {
        Site site(QStringLiteral("upgrade"));
        ASSERT_TRUE(site.started());
        makeState(site, commit);
        QElapsedTimer clock;
        clock.start();
        const auto [code, out] = site.setup();
        took = clock.elapsed();
        ASSERT_EQ(code, 0) << out.toStdString();
        uninterrupted = outcomeOf(site, true);
        EXPECT_EQ(demoUser(site), "1") << "the state's own sign-in user";
    }
    const int points = std::max(1, qEnvironmentVariableIntValue("TESRON_STOP_POINTS") ? qEnvironmentVariableIntValue("TESRON_STOP_POINTS") : 2);
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int i = 0; i < points; ++i) {
        const qint64 at = 50 + random.bounded(std::max<qint64>(took - 100, 1));
        SCOPED_TRACE(QStringLiteral("seed %1, stopped %2 ms into a run of %3 ms").arg(seed).arg(at).arg(took).toStdString());
        Site site(QStringLiteral("upgrade"));
        ASSERT_TRUE(site.started());
        makeState(site, commit);
        if (!site.setupKilled({}, nullptr, at)) continue;   // it ended first: nothing stopped
        const auto [code, out] = site.setup();
        ASSERT_EQ(code, 0) << out.toStdString();
        expectSame(uninterrupted, outcomeOf(site, true));
        EXPECT_EQ(demoUser(site), "1");
    }
}

// The two roads on each earlier state: tesron-setup, and the script --print-sql prints run by
// the server's client. Neither adds a sample row: the demo is no site's.
class BothRoads : public ::testing::TestWithParam<const char*> {};

TEST_P(BothRoads, LeaveTheSameRowsAndNoSampleRow) {
    const QString commit = QString::fromLatin1(GetParam());
    Outcome roads[2];
    QString before;
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "tesron-setup" : "--print-sql through the mariadb client");
        Site site(QStringLiteral("road"));
        ASSERT_TRUE(site.started());
        if (!commit.isEmpty()) makeState(site, commit);
        // Customers and suppliers' orders: sample rows the demo holds, none of them the steps'.
        const auto customers = [&] { return site.rowsOf(QStringLiteral("vantoris18.cliente")) + QLatin1Char(' ') + site.rowsOf(QStringLiteral("vantoris18.compra_pcfor")); };
        if (!commit.isEmpty()) before = customers();
        if (road == 0) {
            const auto [code, out] = site.setup();
            ASSERT_EQ(code, 0) << out.toStdString();
        } else {
            // On a server without the module's databases the script makes them, and says so.
            const auto [code, script] = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
            ASSERT_EQ(code, 0) << script.left(2000).toStdString();
            for (const QString& d : databases())
                EXPECT_EQ(script.contains(QStringLiteral("-- %1: not on the server yet; this script makes it.\n").arg(d)), commit.isEmpty()) << d.toStdString();
            EXPECT_FALSE(commit.isEmpty() && script.contains(QStringLiteral("made before the schema had versions")));
            const auto [ran, said] = site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(),
                                                                          QStringLiteral("-u") + db::osUserName()},
                                              script.toUtf8());
            ASSERT_EQ(ran, 0) << said.toStdString();
        }
        roads[road] = outcomeOf(site, false);
        EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM vantoris18.tesron_migracao WHERE PASSO = 0")).toStdString(), "0");
        if (commit.isEmpty()) EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO")).toStdString(), "0");
        // A table the state lacked is made empty.
        EXPECT_EQ(customers().toStdString(), (commit.isEmpty() ? QStringLiteral("0 0") : QString(before).replace(QStringLiteral("none"), QStringLiteral("0"))).toStdString());
    }
    EXPECT_TRUE(rowDifference(roads[0].rows, roads[1].rows).isEmpty())
        << "tesron-setup (-) and the printed script (+):\n" << rowDifference(roads[0].rows, roads[1].rows).toStdString();
    EXPECT_TRUE(listingDifference(roads[0].structure, roads[1].structure).isEmpty()) << listingDifference(roads[0].structure, roads[1].structure).toStdString();
    // The same steps, each from the same file.
    EXPECT_EQ(roads[0].steps.join(QLatin1Char('\n')).toStdString(), roads[1].steps.join(QLatin1Char('\n')).toStdString());
}

INSTANTIATE_TEST_SUITE_P(States, BothRoads, ::testing::Values("", "c7e6dbc", "f6d1e27"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return *i.param ? std::string("SchemaOf_") + i.param : std::string("AnEmptyServer");
                         });

// Two servers of the same structure print the same text, whatever order their keys were made in:
// a fresh install and each recorded earlier state brought forward.
TEST(ThePrintedStructure, OfAFreshInstallAndOfEachUpgradedEarlierStateIsTheSameText) {
    const auto printed = [](const Site& site) {
        const auto [code, out] = site.run(Site::setupProgram(), {QStringLiteral("--print-structure"), QStringLiteral("--socket"), site.socket()});
        EXPECT_EQ(code, 0) << out.left(2000).toStdString();
        return out.split(QLatin1Char('\n'));
    };
    QStringList fresh;
    {
        Site site(QStringLiteral("print"));
        ASSERT_TRUE(site.started());
        const auto [code, out] = site.setup();
        ASSERT_EQ(code, 0) << out.toStdString();
        fresh = printed(site);
    }
    ASSERT_GT(fresh.size(), 100);
    for (const char* commit : testing_support::kRecordedStates) {
        SCOPED_TRACE(commit);
        Site site(QStringLiteral("print"));
        ASSERT_TRUE(site.started());
        makeState(site, QString::fromLatin1(commit));
        const auto [code, out] = site.setup();
        ASSERT_EQ(code, 0) << out.toStdString();
        const QStringList upgraded = printed(site);
        EXPECT_TRUE(listingDifference(fresh, upgraded).isEmpty())
            << "the structure printed for a fresh install (-) and for a site of " << commit << " brought forward (+):\n"
            << listingDifference(fresh, upgraded).toStdString();
    }
}

// ---- what the two roads refuse ----

// A step's checksum edited in a database's record: tesron-setup and --print-sql refuse it alike,
// changing nothing and printing no script.
TEST(TheTwoRoads, RefuseAnEditedStepChecksumInOneMessage) {
    Site site(QStringLiteral("edited"));
    ASSERT_TRUE(site.started());
    ASSERT_EQ(site.setup().first, 0);
    QSqlQuery(site.admin()).exec(QStringLiteral("UPDATE vantoris18_doc.tesron_migracao SET CHECKSUM = '%1' WHERE PASSO = 2").arg(QString(64, QLatin1Char('e'))));
    QSqlQuery(site.admin()).exec(QStringLiteral("DELETE FROM vantoris18_log.tesron_migracao WHERE PASSO = 2"));
    const auto setup = site.setup();
    const auto print = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
    EXPECT_EQ(setup.first, 1);
    EXPECT_EQ(print.first, 1);
    EXPECT_TRUE(setup.second.contains(QStringLiteral("vantoris18_doc records step 0002-protocol-row-count from a file other than this version's")))
        << setup.second.toStdString();
    EXPECT_EQ(print.second.toStdString(), setup.second.toStdString());
    EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM vantoris18_log.tesron_migracao WHERE PASSO = 2")).toStdString(), "0");
}

// Step files other than the ones this program was built with, in a copy of the tree the set-up
// is pointed at: both roads refuse them before they read the server, whether or not the site
// applied the step, so no site is brought to a state its own sign-in refuses.
struct OtherStepFiles {
    const char* name;
    const char* state;   // the site's: an earlier version's, or today's fresh install ("")
    const char* file;    // in the copy of db/migrations; NNNN: the number after the main database's last step
    QByteArray added;    // to the file's end (a new file when the program was not built with it)
    const char* said;
};

void PrintTo(const OtherStepFiles& c, std::ostream* os) { *os << c.name; }

const OtherStepFiles kOtherStepFiles[] = {
    {"AnEditedStepAnEarlierSiteHasNotApplied", "c7e6dbc", "main/0009-reference-rows.sql", " ", "is not the file this program was built with"},
    {"AnEditedStepTheSiteApplied", "", "main/0009-reference-rows.sql", " ", "is not the file this program was built with"},
    {"AStepTheProgramWasNotBuiltWith", "", "main/NNNN-more-rows.sql", "UPDATE COMPRA_SCPRA SET SIT_REG = 'X' WHERE NR_SCPRA = 1;\n",
     "is a step this program was not built with"},
};

class StepFilesOtherThanBuilt : public ::testing::TestWithParam<OtherStepFiles> {};

TEST_P(StepFilesOtherThanBuilt, AreRefusedByBothRoadsWithNothingChanged) {
    const OtherStepFiles& c = GetParam();
    Site site(QStringLiteral("files"));
    ASSERT_TRUE(site.started());
    const QString state = QString::fromLatin1(c.state);
    if (state.isEmpty()) ASSERT_EQ(site.setup().first, 0);
    else makeState(site, state);
    const QString source = site.path() + QStringLiteral("/source");
    ASSERT_TRUE(QDir().mkpath(source + QStringLiteral("/db")));
    ASSERT_EQ(site.run(QStringLiteral("cp"), {QStringLiteral("-r"), db::sourceFile(QStringLiteral("db/migrations")), source + QStringLiteral("/db/")}).first, 0)
        << "the copy of the steps";
    ASSERT_TRUE(QFile::link(db::sourceFile(QStringLiteral("db/demo")), source + QStringLiteral("/db/demo")));
    const QString next = QStringLiteral("%1").arg(db::sourceSteps().value(QStringLiteral("VANTORIS")).size() + 1, 4, 10, QLatin1Char('0'));
    const QString file = source + QStringLiteral("/db/migrations/") + QString::fromLatin1(c.file).replace(QStringLiteral("NNNN"), next);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(c.added);
    }
    const Outcome before = outcomeOf(site, true);
    site.setEnv(QStringLiteral("TESRON_SOURCE_DIR"), source);
    const auto setup = site.setup();
    const auto print = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
    EXPECT_EQ(setup.first, 1) << setup.second.toStdString();
    EXPECT_EQ(print.first, 1) << print.second.toStdString();
    EXPECT_TRUE(setup.second.contains(file + QLatin1Char(' ') + QLatin1String(c.said))) << setup.second.toStdString();
    EXPECT_TRUE(setup.second.contains(QStringLiteral("Nothing was changed"))) << setup.second.toStdString();
    EXPECT_EQ(print.second.toStdString(), setup.second.toStdString());
    const Outcome after = outcomeOf(site, true);
    EXPECT_TRUE(rowDifference(before.rows, after.rows).isEmpty()) << rowDifference(before.rows, after.rows).toStdString();
    EXPECT_TRUE(listingDifference(before.structure, after.structure).isEmpty()) << listingDifference(before.structure, after.structure).toStdString();
    EXPECT_EQ(after.steps.join(QLatin1Char('\n')).toStdString(), before.steps.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(after.files.toStdString(), before.files.toStdString());
}

INSTANTIATE_TEST_SUITE_P(TheTwoRoads, StepFilesOtherThanBuilt, ::testing::ValuesIn(kOtherStepFiles),
                         [](const ::testing::TestParamInfo<OtherStepFiles>& i) { return std::string(i.param.name); });

// What a step needs, weighed before its first statement on a site a step behind: a trigger of the
// site's bearing a step's trigger's name (on another table, or on the step's table with its own
// logic) and an account without the TRIGGER right are refused by both roads, naming them, with
// nothing changed; once mended the run finishes. A trigger a stopped run already made is the
// program's own and lets the run finish.
struct Precondition {
    const char* name;
    QStringList make;   // on the site a step behind, as its administrator
    const char* said;   // nullptr: the run finishes
    QStringList mend;   // as another administrator of the server
};

void PrintTo(const Precondition& c, std::ostream* os) { *os << c.name; }

const Precondition kPreconditions[] = {
    {"ASiteTriggerOfAStepsNameOnAnotherTable",
     {QStringLiteral("CREATE TRIGGER vantoris18.OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO AFTER DELETE ON vantoris18.OS_ARQUIVO_SERVICO FOR EACH ROW SET @site = OLD.NR_OS")},
     "vantoris18: a trigger that is not the program's bears the name of one the steps make: OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO on the table "
     "os_arquivo_servico (AFTER DELETE). Give it another name",
     {QStringLiteral("DROP TRIGGER vantoris18.OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO"),
      QStringLiteral("CREATE TRIGGER vantoris18.SITE_SERVICO_EXCLUSAO AFTER DELETE ON vantoris18.OS_ARQUIVO_SERVICO FOR EACH ROW SET @site = OLD.NR_OS")}},
    {"ASiteTriggerOfAStepsNameOnItsTable",
     {QStringLiteral("CREATE TRIGGER vantoris18.OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO AFTER DELETE ON vantoris18.OS_ARQUIVO_POSICAO FOR EACH ROW SET @site = OLD.NR_OS")},
     "OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO on the table os_arquivo_posicao (AFTER DELETE)",
     {QStringLiteral("DROP TRIGGER vantoris18.OS_ARQUIVO_POSICAO_CONTA_EXCLUSAO"),
      QStringLiteral("CREATE TRIGGER vantoris18.SITE_POSICAO_EXCLUSAO AFTER DELETE ON vantoris18.OS_ARQUIVO_POSICAO FOR EACH ROW SET @site = OLD.NR_OS")}},
    {"AnAccountWithoutTheTriggerRight",
     {QStringLiteral("REVOKE TRIGGER ON *.* FROM CURRENT_USER")},
     " lacks rights the steps need: TRIGGER on vantoris18.OS_ARQUIVO_POSICAO, ",
     {QStringLiteral("GRANT TRIGGER ON *.* TO '%1'@'localhost' WITH GRANT OPTION")}},
    // A refusal longer than the server's error holds: both roads print it whole, to its end.
    {"AnAccountWithoutTheRightsOfTheServer",
     {QStringLiteral("REVOKE TRIGGER, CREATE USER, SET USER, SUPER, GRANT OPTION ON *.* FROM CURRENT_USER")},
     "; CREATE USER server-wide (from step 0016-trigger-account); GRANT OPTION on vantoris18 (from step 0016-trigger-account); "
     "SET USER (or SUPER) server-wide, to make a trigger run as tesron_gatilhos@localhost (from step 0016-trigger-account). "
     "Grant them (docs/operations.md names every right the set-up needs), then run again. Nothing was changed.",
     {QStringLiteral("GRANT TRIGGER, CREATE USER, SET USER, SUPER ON *.* TO '%1'@'localhost' WITH GRANT OPTION")}},
    {"ATriggerAStoppedRunMade", {}, nullptr, {}},
};

class AStepsPreconditions : public ::testing::TestWithParam<Precondition> {};

TEST_P(AStepsPreconditions, AreWeighedByBothRoadsBeforeAnythingChanges) {
    const Precondition& c = GetParam();
    for (int road = 0; road < 2; ++road) {
        SCOPED_TRACE(road == 0 ? "tesron-setup" : "--print-sql through the mariadb client");
        Site site(QStringLiteral("needs"));
        ASSERT_TRUE(site.started());
        // A site a step behind: the steps before the order positions' count, the databases' files
        // written by a set-up of that version.
        site.makeDatabases();
        db::StepLists behind = db::sourceSteps();
        const int count = int(std::find_if(behind[QStringLiteral("VANTORIS")].begin(), behind[QStringLiteral("VANTORIS")].end(),
                                           [](const db::Step& s) { return s.name == QStringLiteral("0014-order-position-count"); }) -
                              behind[QStringLiteral("VANTORIS")].begin());
        behind[QStringLiteral("VANTORIS")].resize(count);
        for (const QString& p : db::setupPurposes())
            behind[p].erase(std::remove_if(behind[p].begin(), behind[p].end(), [](const db::Step& s) { return db::makesTriggerAccount(s); }), behind[p].end());
        db::migrate(site.admin(), site.databaseOf(), behind);
        {
        // Another administrator, to mend what the case takes from the first.
        QSqlQuery q(site.admin());
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER mender@localhost IDENTIFIED BY 'mender-pw'")) &&
                    q.exec(QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO mender@localhost WITH GRANT OPTION")))
            << q.lastError().text().toStdString();
        if (!c.said) {
            // Stopped after the step's first trigger: the table and that trigger made, the step not recorded.
            const db::Step& step = db::sourceSteps().value(QStringLiteral("VANTORIS")).at(count);
            ASSERT_TRUE(q.exec(QStringLiteral("USE vantoris18")));
            for (int i = 0; i < 2; ++i) ASSERT_TRUE(q.exec(step.statements[i])) << q.lastError().text().toStdString();
        }
        for (const QString& st : c.make) ASSERT_TRUE(q.exec(st)) << q.lastError().text().toStdString() << " [" << st.toStdString() << "]";
        }
        // A connection keeps the rights it opened with: the test's own opens again.
        const auto reconnect = [&] { QSqlDatabase::removeDatabase(site.path() + QStringLiteral("/admin")); };
        reconnect();
        const Outcome before = outcomeOf(site, false);
        auto runRoad = [&]() -> std::pair<int, QString> {
            if (road == 0) return site.setup();
            const auto [code, script] = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
            if (code != 0) return {code, script};
            return site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(), QStringLiteral("-u") + db::osUserName()},
                            script.toUtf8());
        };
        if (c.said) {
            const auto [code, said] = runRoad();
            EXPECT_NE(code, 0);
            EXPECT_TRUE(said.contains(QLatin1String(c.said))) << said.toStdString() << "\n  lacks: " << c.said;
            EXPECT_TRUE(said.contains(QStringLiteral("Nothing was changed."))) << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("..."))) << "a refusal cut short: " << said.toStdString();
            const Outcome after = outcomeOf(site, false);
            EXPECT_TRUE(rowDifference(before.rows, after.rows).isEmpty()) << rowDifference(before.rows, after.rows).toStdString();
            EXPECT_TRUE(listingDifference(before.structure, after.structure).isEmpty()) << listingDifference(before.structure, after.structure).toStdString();
            EXPECT_EQ(after.steps.join(QLatin1Char('\n')).toStdString(), before.steps.join(QLatin1Char('\n')).toStdString());
            for (const QString& st : c.mend) {
                const auto [mended, out] = site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(),
                                                                                 QStringLiteral("-umender"), QStringLiteral("-pmender-pw"), QStringLiteral("-e"),
                                                                                 QString(st).replace(QStringLiteral("%1"), db::osUserName())});
                ASSERT_EQ(mended, 0) << out.toStdString();
            }
        }
        const auto [code, said] = runRoad();
        ASSERT_EQ(code, 0) << said.left(3000).toStdString();
        reconnect();
        EXPECT_EQ(site.recordedSteps(), totalSteps());
        // Every trigger of the program's runs as its own account; the site's keep theirs.
        EXPECT_EQ(site.one(QStringLiteral("SELECT GROUP_CONCAT(DISTINCT DEFINER) FROM information_schema.TRIGGERS WHERE TRIGGER_SCHEMA LIKE 'vantoris18%'"
                                          " AND TRIGGER_NAME NOT LIKE 'SITE%'"))
                      .toStdString(),
                  "tesron_gatilhos@localhost");
        // And it fires: a position's change is counted.
        QSqlQuery w(site.admin());
        ASSERT_TRUE(w.exec(QStringLiteral("INSERT INTO vantoris18.OS_ARQUIVO_POSICAO (NR_OS) VALUES (77)")) &&
                    w.exec(QStringLiteral("DELETE FROM vantoris18.OS_ARQUIVO_POSICAO WHERE NR_OS = 77")))
            << w.lastError().text().toStdString();
        EXPECT_EQ(site.one(QStringLiteral("SELECT VERSAO FROM vantoris18.OS_ARQUIVO_POSICAO_VERSAO WHERE NR_OS = 77")).toStdString(), "1");
    }
}

INSTANTIATE_TEST_SUITE_P(TheTwoRoads, AStepsPreconditions, ::testing::ValuesIn(kPreconditions),
                         [](const ::testing::TestParamInfo<Precondition>& i) { return std::string(i.param.name); });

// ---- a data folder an earlier ./run made ----

// A c7e6dbc demo folder: its demo's own purchase request 1 holds the text TE 'SCPRA', and a
// request of the folder's own another text. A site's roads refuse both, naming the section of
// the documents; ./run's road (--demo) sets the demo's own row as today's demo has it and stops
// at the folder's own, with the commands to type; typed as printed, the next start reaches the
// sign-in.
TEST(AnOldDemoFolder, HasTheDemosOwnRowMendedAndTellsWhatToTypeForItsOwn) {
    Site site(QStringLiteral("olddemo"));
    ASSERT_TRUE(site.started());
    site.makeDatabases();
    for (const char* kind : {"structure", "rows"})
        db::applyScript(site.admin(), db::loadSqlScript(db::sourceFile(QStringLiteral("tests/db/fixtures/%1-c7e6dbc.sql").arg(QLatin1String(kind)))),
                        site.databaseOf());
    QSqlQuery(site.admin()).exec(QStringLiteral("INSERT INTO vantoris18.COMPRA_SCPRA (NR_SCPRA, TE, JUSTIFICATIVA, SIT_REG) VALUES (7, 'URGENTE', 'CABOS', 'E')"));
    const auto te = [&] { return site.one(QStringLiteral("SELECT GROUP_CONCAT(CONCAT_WS('=', NR_SCPRA, IFNULL(TE, 'NULL')) ORDER BY NR_SCPRA) FROM vantoris18.COMPRA_SCPRA")).toStdString(); };
    ASSERT_EQ(te(), "1=SCPRA,7=URGENTE");
    const Outcome before = outcomeOf(site, false);

    // A site's roads: both rows are the site's own, and the documents say what to do.
    const QString found = QStringLiteral("NR_SCPRA 1 holds 'SCPRA', NR_SCPRA 7 holds 'URGENTE'. Nothing was changed. Give those rows a value the "
                                         "new definition holds, then ");
    const QString docs = QStringLiteral(": the section \"A value a step cannot keep\" of docs/operations.md says how.");
    const auto setup = site.setup();
    EXPECT_EQ(setup.first, 1);
    EXPECT_TRUE(setup.second.contains(found + QStringLiteral("run tesron-setup again") + docs)) << setup.second.toStdString();
    const auto print = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
    EXPECT_EQ(print.first, 1);
    EXPECT_TRUE(print.second.contains(found + QStringLiteral("print the steps again") + docs)) << print.second.toStdString();
    {
        QFile f(db::sourceFile(QStringLiteral("docs/operations.md")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("\n### A value a step cannot keep\n")) << "the section the refusal names";
    }

    // ./run's road: the demo's own row is the demo's to mend, the folder's own is the user's.
    const auto demo = site.setup({QStringLiteral("--demo")});
    EXPECT_EQ(demo.first, 1);
    EXPECT_TRUE(demo.second.contains(QStringLiteral("1 row holds a value that does not fit unchanged (the longest is 7 characters long): "
                                                    "NR_SCPRA 7 holds 'URGENTE'. Nothing was changed.\nThat row is in the data folder of ./run, ") +
                                     site.server() + QStringLiteral(". To give it no value (NULL) and start again, type:\n")))
        << demo.second.toStdString();
    EXPECT_FALSE(demo.second.contains(QStringLiteral("keep the column"))) << demo.second.toStdString();
    EXPECT_EQ(te(), "1=SCPRA,7=URGENTE");
    const Outcome refused = outcomeOf(site, false);
    EXPECT_TRUE(rowDifference(before.rows, refused.rows).isEmpty()) << rowDifference(before.rows, refused.rows).toStdString();
    EXPECT_TRUE(listingDifference(before.structure, refused.structure).isEmpty());

    // Typed as printed; the last line is ./run, which runs the set-up as it was run here.
    const QStringList lines = demo.second.section(QStringLiteral("and start again, type:\n"), 1).section(QStringLiteral("\nThe first line"), 0, 0).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << demo.second.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("  ") + db::sourceFile(QStringLiteral("scripts/mariadb.sh")) + QStringLiteral(" start "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("--socket=") + site.socket())) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(db::sourceFile(QStringLiteral("run")))) << lines[2].toStdString();
    for (const QString& line : lines.mid(0, 2)) {
        const auto [code, out] = site.run(QStringLiteral("bash"), {QStringLiteral("-c"), line});
        EXPECT_EQ(code, 0) << line.toStdString() << "\n" << out.toStdString();
    }
    const auto again = site.setup({QStringLiteral("--demo")});
    ASSERT_EQ(again.first, 0) << again.second.toStdString();
    EXPECT_TRUE(again.second.startsWith(QStringLiteral("The old demo's sample purchase request 1 held TE 'SCPRA'"))) << again.second.toStdString();
    EXPECT_EQ(te(), "1=2,7=NULL");

    // What the sign-in asks: files that open their servers, each database at the program's own
    // steps, and the demo's user.
    EXPECT_EQ(filesOpening(site).toStdString(), everyFileOpens().toStdString());
    for (const QString& p : db::setupPurposes()) {
        const auto applied = db::appliedSteps(site.admin(), db::defaultDatabaseName(p));
        ASSERT_TRUE(applied.has_value()) << p.toStdString();
        const db::VersionGap gap = db::compareSteps(db::builtStepNames(p), *applied, db::builtStepChecksums(p));
        EXPECT_FALSE(gap.behind() || gap.ahead() || !gap.altered.isEmpty()) << p.toStdString() << ": " << gap.firstMissing.toStdString() << gap.altered.toStdString();
    }
    EXPECT_EQ(demoUser(site), "1");
}

// ---- what the client's files refuse, before anything changes ----

// A folder whose every file names another server, or a user that exists with no file of the
// folder signing in: refused on the site's road and on ./run's before the first step, so the
// databases (empty ones, or none) hold no table and record no step, no sample row went in, the
// files and the accounts are as they were.
struct EarlyRefusal {
    const char* name;
    QStringList road;
    bool databasesFirst;   // the four databases made empty before the run
    bool userFirst;        // the user made by hand, the folder empty; otherwise the folder holds another server's files
    const char* said;
};

void PrintTo(const EarlyRefusal& r, std::ostream* os) { *os << r.name; }

const EarlyRefusal kEarlyRefusals[] = {
    {"AnotherServersFilesOnEmptyDatabases", {}, true, false, "is the client's on this server: each names another server or another user"},
    {"AnotherServersFilesOnTheDemosRoad", {QStringLiteral("--demo")}, true, false, "is the client's on this server"},
    {"AnotherServersFilesOnANewServer", {}, false, false, "is the client's on this server"},
    {"AnotherServersFilesWithANewPasswordAsked", {QStringLiteral("--new-client-password")}, true, false, "is the client's on this server"},
    {"AUserNoFileSignsInAs", {}, true, true, "The database user tesron exists on this server, and no connection file in"},
    {"AUserNoFileSignsInAsWithWorkstations", {QStringLiteral("--workstations"), QStringLiteral("127.0.0.1")}, false, true, "no connection file in"},
};

class AClientFilesRefusal : public ::testing::TestWithParam<EarlyRefusal> {};

TEST_P(AClientFilesRefusal, IsSaidBeforeTheFirstStepWithNothingChanged) {
    const EarlyRefusal& c = GetParam();
    Site site(QStringLiteral("early"));
    ASSERT_TRUE(site.started());
    if (c.databasesFirst) site.makeDatabases();
    QSqlQuery q(site.admin());
    if (c.userFirst) {
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE USER 'tesron'@'localhost' IDENTIFIED BY 'elsewhere'"))) << q.lastError().text().toStdString();
    } else {
        QDir().mkpath(site.settings());
        db::writeIniFiles(site.settings(), site.path() + QStringLiteral("/another/mysqld.sock"), db::kClientUser, QStringLiteral("theirs"), site.databaseOf());
    }
    const auto files = [&] {
        QStringList out;
        for (const QFileInfo& f : QDir(site.settings()).entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile in(f.filePath());
            out << f.fileName() + QLatin1Char(' ') + QString::fromLatin1((in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray()).toHex());
        }
        return out;
    };
    const QStringList filesBefore = files();
    const std::string accountsBefore = site.one(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(Host ORDER BY Host), '') FROM mysql.global_priv WHERE User = 'tesron'")).toStdString();

    const auto [code, said] = site.setup(c.road);
    EXPECT_EQ(code, 1) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLatin1(c.said))) << said.toStdString();
    // Said before anything changed: no table, no step, no database made.
    const QString ours = QStringLiteral("('%1')").arg(databases().join(QStringLiteral("', '")));
    EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA IN ") + ours).toStdString(), "0");
    EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME IN ") + ours).toStdString(),
              c.databasesFirst ? std::to_string(databases().size()) : "0");
    EXPECT_FALSE(said.contains(QStringLiteral("Databases created."))) << said.toStdString();
    EXPECT_EQ(files(), filesBefore);
    EXPECT_EQ(site.one(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(Host ORDER BY Host), '') FROM mysql.global_priv WHERE User = 'tesron'")).toStdString(),
              accountsBefore);
}

INSTANTIATE_TEST_SUITE_P(Refusals, AClientFilesRefusal, ::testing::ValuesIn(kEarlyRefusals),
                         [](const ::testing::TestParamInfo<EarlyRefusal>& i) { return std::string(i.param.name); });

// ---- workstations and their connection files ----

// A loopback address of the test's own: each test's server listens on an address of its own.
QString loopbackAddress() {
    static int seq = 0;
    return QStringLiteral("127.%1.%2.%3").arg(20 + ::getpid() % 200).arg(++seq).arg(2 + QRandomGenerator::global()->bounded(250));
}

// A server listening on a loopback address and a port of its own too, as a site's server listens
// for its workstations.
class NetworkSite : public Site {
public:
    explicit NetworkSite(const QString& tag) : NetworkSite(tag, loopbackAddress(), 3307 + QRandomGenerator::global()->bounded(20000)) {}
    const QString address;
    const int port;

private:
    NetworkSite(const QString& tag, const QString& a, int p) : Site(tag, a, p), address(a), port(p) {}
};

// The four connection files of `from` copied into `to` as a workstation holds them: the server
// named by `server` instead of the socket, on `port` when it is not the default one.
void copyFiles(const QString& from, const QString& to, const QString& server = QString(), int port = 3306) {
    QDir().mkpath(to);
    for (const QString& p : db::setupPurposes()) {
        const QString name = QFileInfo(db::iniFileFor(p)).fileName();
        QFile in(from + QLatin1Char('/') + name);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << name.toStdString();
        QList<QByteArray> lines = in.readAll().split('\n');
        if (!server.isEmpty())
            for (QByteArray& l : lines)
                if (l.startsWith("Servidor"))
                    l = "Servidor = " + server.toLatin1() + (port == 3306 ? QByteArray() : "\nPorta = " + QByteArray::number(port));
        db::writeOwnerOnly(to + QLatin1Char('/') + name, lines.join('\n'));
    }
}

// --print-sql through the connection files of a settings folder: the check a workstation's
// files open the server.
std::pair<int, QString> printThrough(Site& site, const QString& folder, const QStringList& extra = {}) {
    site.setEnv(QStringLiteral("KELBO_DIR"), folder);
    auto out = site.run(Site::setupProgram(), QStringList{QStringLiteral("--print-sql")} + extra);
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
    return out;
}

// Through a workstation's files, a print that does not open the server says why, in the server's
// words and with what to mend: a server requiring encryption (require_secure_transport) reached
// by a file without a Certificado line is told to need that line; a file naming no database,
// its Banco line.
TEST(APrintThroughAWorkstationsFiles, SaysWhyAFileDoesNotOpenItsServer) {
    const QString address = loopbackAddress();
    const int port = 3307 + QRandomGenerator::global()->bounded(20000);
    QTemporaryDir keys;
    QProcess openssl;
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                                              QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                                              QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=") + address,
                                              QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:") + address, QStringLiteral("-keyout"),
                                              keys.path() + QStringLiteral("/server.key"), QStringLiteral("-out"), keys.path() + QStringLiteral("/server.pem")});
    ASSERT_TRUE(openssl.waitForFinished(60000) && openssl.exitCode() == 0) << openssl.readAll().toStdString();
    Site site(QStringLiteral("reasons"), address, port,
              {QStringLiteral("TESRON_DB_SSL_CERT=") + keys.path() + QStringLiteral("/server.pem"),
               QStringLiteral("TESRON_DB_SSL_KEY=") + keys.path() + QStringLiteral("/server.key")});
    ASSERT_TRUE(site.started());
    const auto made = site.setup({QStringLiteral("--workstations"), QStringLiteral("127.0.0.0/8")});
    ASSERT_EQ(made.first, 0) << made.second.toStdString();
    const QString workstation = site.path() + QStringLiteral("/workstation");
    copyFiles(site.settings(), workstation, address, port);
    const auto opens = printThrough(site, workstation);
    ASSERT_EQ(opens.first, 0) << opens.second.left(2000).toStdString();

    QSqlQuery q(site.admin());
    ASSERT_TRUE(q.exec(QStringLiteral("SET GLOBAL require_secure_transport = ON"))) << q.lastError().text().toStdString();
    const auto plain = printThrough(site, workstation);
    ASSERT_TRUE(q.exec(QStringLiteral("SET GLOBAL require_secure_transport = OFF")));
    EXPECT_EQ(plain.first, 1);
    EXPECT_TRUE(plain.second.contains(QStringLiteral("the connection file %1/VANTORIS18.INI does not open its server (the server %2, PORTA %3 refused the "
                                                     "user tesron on a connection without encryption, and it offers encryption: \"Access denied")
                                          .arg(workstation, address)
                                          .arg(port)))
        << plain.second.toStdString();
    EXPECT_TRUE(plain.second.contains(QStringLiteral("A server that requires it (require_secure_transport) refuses so: give the file a Certificado line")))
        << plain.second.toStdString();

    // The documents' file without its Banco line.
    const QString doc = workstation + QStringLiteral("/VANTORIS18_DOC.INI");
    QFile f(doc);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    lines.removeIf([](const QByteArray& l) { return l.startsWith("Banco"); });
    db::writeOwnerOnly(doc, lines.join('\n'));
    const auto incomplete = printThrough(site, workstation);
    EXPECT_EQ(incomplete.first, 1);
    EXPECT_EQ(incomplete.second.trimmed(), QStringLiteral("the connection file %1 does not open its server (its Banco line names no database)").arg(doc));
}

// A server listening on an address, as a site's: a workstation's files naming it by address open
// it from a host the administrator named, on either road, and from no other; every later run keeps
// the workstations' accounts; ./run's road takes no host.
TEST(AWorkstation, OpensTheServerByItsAddressFromAHostTheAdministratorNamedOnly) {
    // On a port of its own, named by the workstation's files.
    const QString address = loopbackAddress();
    const int port = 3307 + QRandomGenerator::global()->bounded(20000);
    Site site(QStringLiteral("network"), address, port);
    ASSERT_TRUE(site.started());
    const QString workstation = site.path() + QStringLiteral("/workstation");
    // A connection from this machine to its loopback address comes from 127.0.0.1.
    const auto named = site.setup({QStringLiteral("--workstations"), QStringLiteral("192.0.2.7")});
    ASSERT_EQ(named.first, 0) << named.second.toStdString();
    copyFiles(site.settings(), workstation, address, port);
    const auto refused = printThrough(site, workstation);
    EXPECT_EQ(refused.first, 1) << refused.second.toStdString();
    EXPECT_TRUE(refused.second.contains(QStringLiteral("Host '127.0.0.1' is not allowed to connect"))) << refused.second.toStdString();

    const auto added = site.setup({QStringLiteral("--workstations"), QStringLiteral("127.0.0.1")});
    ASSERT_EQ(added.first, 0) << added.second.toStdString();
    const auto opens = printThrough(site, workstation);
    EXPECT_EQ(opens.first, 0) << opens.second.toStdString();
    EXPECT_TRUE(opens.second.startsWith(QStringLiteral("-- The pending schema steps"))) << opens.second.toStdString();
    const auto hosts = [&] {
        return site.one(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(Host, ' ', JSON_VALUE(Priv, '$.authentication_string') = "
                                       "(SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = 'tesron' AND Host = 'localhost'))"
                                       " ORDER BY Host) FROM mysql.global_priv WHERE User = 'tesron'"))
            .toStdString();
    };
    EXPECT_EQ(hosts(), "127.0.0.1 1,192.0.2.7 1,localhost 1");

    // A later run (an upgrade's too) keeps them.
    ASSERT_EQ(site.setup().first, 0);
    EXPECT_EQ(hosts(), "127.0.0.1 1,192.0.2.7 1,localhost 1");
    EXPECT_EQ(printThrough(site, workstation).first, 0);

    // The administrator's road: printed through the workstation's files, run by the server's client.
    const auto printed = printThrough(site, workstation, {QStringLiteral("--workstations"), QStringLiteral("203.0.113.0/255.255.255.0")});
    ASSERT_EQ(printed.first, 0) << printed.second.toStdString();
    EXPECT_TRUE(printed.second.contains(QStringLiteral("CREATE USER IF NOT EXISTS 'tesron'@'203.0.113.0/255.255.255.0' IDENTIFIED BY PASSWORD '*")))
        << printed.second.toStdString();
    const auto ran = site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(),
                                                          QStringLiteral("-u") + db::osUserName()},
                              printed.second.toUtf8());
    ASSERT_EQ(ran.first, 0) << ran.second.toStdString();
    EXPECT_EQ(hosts(), "127.0.0.1 1,192.0.2.7 1,203.0.113.0/255.255.255.0 1,localhost 1");
    EXPECT_EQ(site.one(QStringLiteral("SHOW GRANTS FOR 'tesron'@'203.0.113.0/255.255.255.0'")),
              site.one(QStringLiteral("SHOW GRANTS FOR 'tesron'@'127.0.0.1'")).replace(QStringLiteral("127.0.0.1"), QStringLiteral("203.0.113.0/255.255.255.0")));

    // The password every older install shared is replaced at every host, and the workstations are told of.
    for (const char* host : {"localhost", "127.0.0.1", "192.0.2.7", "203.0.113.0/255.255.255.0"})
        QSqlQuery(site.admin()).exec(QStringLiteral("ALTER USER 'tesron'@'%1' IDENTIFIED BY 'tesron'").arg(QLatin1String(host)));
    for (const QString& p : db::setupPurposes()) {
        const QString name = QLatin1Char('/') + QFileInfo(db::iniFileFor(p)).fileName();
        db::rewriteIniPassword(site.settings() + name, QStringLiteral("tesron"));
        db::rewriteIniPassword(workstation + name, QStringLiteral("tesron"));
    }
    ASSERT_EQ(printThrough(site, workstation).first, 0);
    const auto replaced = site.setup();
    ASSERT_EQ(replaced.first, 0) << replaced.second.toStdString();
    EXPECT_TRUE(replaced.second.contains(QStringLiteral("The workstations' connection files no longer open the server: copy them again from %1.")
                                             .arg(site.settings())))
        << replaced.second.toStdString();
    EXPECT_EQ(hosts(), "127.0.0.1 1,192.0.2.7 1,203.0.113.0/255.255.255.0 1,localhost 1");
    EXPECT_EQ(printThrough(site, workstation).first, 1);
    copyFiles(site.settings(), workstation, address, port);
    EXPECT_EQ(printThrough(site, workstation).first, 0);

    // Printed on the server's socket, they take the hash the server holds.
    const auto onSocket = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket(),
                                                          QStringLiteral("--workstations"), QStringLiteral("198.51.100.9")});
    ASSERT_EQ(onSocket.first, 0) << onSocket.second.toStdString();
    EXPECT_TRUE(onSocket.second.contains(QStringLiteral("CREATE USER IF NOT EXISTS 'tesron'@'198.51.100.9' IDENTIFIED BY PASSWORD '%1'")
                                             .arg(site.one(QStringLiteral("SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv"
                                                                          " WHERE User = 'tesron' AND Host = 'localhost'")))))
        << onSocket.second.toStdString();

    // ./run's private server is its owner's socket's only.
    EXPECT_EQ(site.setup({QStringLiteral("--demo"), QStringLiteral("--workstations"), QStringLiteral("127.0.0.1")}).first, 2);
    EXPECT_EQ(site.setup({QStringLiteral("--workstations"), QStringLiteral("10.0.0.1';")}).first, 1);
}

// The client's password is the site's: a set-up from a second settings folder is refused, saying
// what to do, and the first folder's files still open; copied as the documents say, the second
// opens; asked for, a new password goes to every file of the running folder, and the tool says
// the other computers need them again.
TEST(ASecondSettingsFolder, IsRefusedTheFirstStillOpensAndANewPasswordIsGivenOnlyWhenAsked) {
    Site site(QStringLiteral("folders"));
    ASSERT_TRUE(site.started());
    // A settings folder that cannot be written is refused in the tool's words.
    {
        QFile blocker(site.path() + QStringLiteral("/blocker"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    site.setEnv(QStringLiteral("KELBO_DIR"), site.path() + QStringLiteral("/blocker/kelbo"));
    const auto unwritable = site.setup();
    EXPECT_EQ(unwritable.first, 1);
    EXPECT_TRUE(unwritable.second.contains(site.path() + QStringLiteral("/blocker/kelbo/VANTORIS18.INI could not be written (")))
        << unwritable.second.toStdString();
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());

    const auto first = site.setup();
    ASSERT_EQ(first.first, 0) << first.second.toStdString();
    EXPECT_EQ(filesOpening(site).toStdString(), everyFileOpens().toStdString());
    const QString second = site.path() + QStringLiteral("/second");
    site.setEnv(QStringLiteral("KELBO_DIR"), second);
    const auto refused = site.setup();
    EXPECT_EQ(refused.first, 1);
    EXPECT_TRUE(refused.second.contains(QStringLiteral("The database user tesron exists on this server, and no connection file in %1 signs in as it").arg(second)))
        << refused.second.toStdString();
    EXPECT_TRUE(QDir(second).entryList(QDir::Files).isEmpty()) << QDir(second).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(filesOpening(site).toStdString(), everyFileOpens().toStdString());

    // Copied from the first folder, the second opens.
    copyFiles(site.settings(), second);
    EXPECT_EQ(printThrough(site, second).first, 0);
    site.setEnv(QStringLiteral("KELBO_DIR"), second);
    const auto kept = site.setup();
    EXPECT_EQ(kept.first, 0);
    EXPECT_EQ(kept.second.toStdString(), "");

    // Asked for: a new password in every file of the folder it ran from, and said.
    const auto asked = site.setup({QStringLiteral("--new-client-password")});
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
    EXPECT_EQ(asked.first, 0) << asked.second.toStdString();
    EXPECT_EQ(asked.second.trimmed(), QStringLiteral("The database user tesron has a new password, and the connection files in %1 hold it. Every other "
                                                     "computer's connection files no longer open the server: copy them again from %1 "
                                                     "(docs/operations.md, \"Workstations\").")
                                          .arg(second));
    EXPECT_EQ(printThrough(site, second).first, 0);
    EXPECT_EQ(printThrough(site, site.settings()).first, 1);

    // ./run's road, where no other computer holds the files: a new password, said in one line.
    const QString third = site.path() + QStringLiteral("/third");
    site.setEnv(QStringLiteral("KELBO_DIR"), third);
    const auto demo = site.setup({QStringLiteral("--demo")});
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
    EXPECT_EQ(demo.first, 0) << demo.second.toStdString();
    EXPECT_EQ(demo.second.split(QLatin1Char('\n')).filter(QStringLiteral("password")),
              QStringList{QStringLiteral("The database user tesron has a new password: the connection files in %1 hold it.").arg(third)})
        << demo.second.toStdString();
    EXPECT_EQ(printThrough(site, third).first, 0);
}

// ---- the client's user at every host ----

// The workstations a site's server takes, one of each kind of host: an address, a network and a
// pattern, each with the address its connections come from.
struct Workstation {
    const char* host;
    const char* from;
};
const Workstation kWorkstations[] = {{"127.0.0.1", "127.0.0.1"}, {"127.0.5.0/255.255.255.0", "127.0.5.9"}, {"127.0.6.%", "127.0.6.9"}};

QStringList workstationHosts() {
    QStringList out;
    for (const Workstation& w : kWorkstations) out << QLatin1String(w.host);
    return out;
}

// Whether the user signs in over the network from `from`, as a workstation there does.
QString opensFrom(const QString& address, int port, const QString& from, const QString& user, const QString& password, const QString& database) {
    MYSQL* m = mysql_init(nullptr);
    unsigned int seconds = 5;
    mysql_optionsv(m, MYSQL_OPT_CONNECT_TIMEOUT, &seconds);
    const QByteArray bind = from.toLatin1();
    mysql_optionsv(m, MYSQL_OPT_BIND, bind.constData());
    const bool ok = mysql_real_connect(m, address.toLatin1().constData(), user.toUtf8().constData(), password.toUtf8().constData(),
                                       database.toUtf8().constData(), uint(port), nullptr, 0) != nullptr;
    const QString why = ok ? QStringLiteral("opens") : QString::fromUtf8(mysql_error(m));
    mysql_close(m);
    return why;
}

// Each of the folder's four files, and whether it opens its server as it names it and from every
// workstation's address as a workstation's copy of it does; what else the folder holds.
QString filesOpeningEverywhere(const QString& folder, const QString& address, int port) {
    QStringList out;
    for (const QString& p : db::setupPurposes()) {
        const QString name = QFileInfo(db::iniFileFor(p)).fileName(), file = folder + QLatin1Char('/') + name;
        QString server, user, password, database, why;
        if (!db::readConnectionFile(file, server, user, password, &database)) {
            out << name + QStringLiteral(": none");
            continue;
        }
        out << name + (db::opensItsServer(file, &why) ? QStringLiteral(" opens") : QStringLiteral(": ") + why);
        for (const Workstation& w : kWorkstations)
            out << QStringLiteral("  from %1: %2").arg(QLatin1String(w.from), opensFrom(address, port, QLatin1String(w.from), user, password, database));
    }
    QStringList others = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& p : db::setupPurposes()) others.removeAll(QFileInfo(db::iniFileFor(p)).fileName());
    if (!others.isEmpty()) out << QStringLiteral("beside them: ") + others.join(QLatin1Char(' '));
    return out.join(QLatin1Char('\n'));
}

QString everyFileOpensEverywhere() {
    QStringList out;
    for (const QString& p : db::setupPurposes()) {
        out << QFileInfo(db::iniFileFor(p)).fileName() + QStringLiteral(" opens");
        for (const Workstation& w : kWorkstations) out << QStringLiteral("  from %1: opens").arg(QLatin1String(w.from));
    }
    return out.join(QLatin1Char('\n'));
}

struct Stopped {};

// A road of the set-up's that gives the client's user a password or mends its accounts, from the
// state it starts in, with the workstations' accounts present.
struct AccountRoad {
    const char* name;
    db::ClientUser::NewPassword mode;
    bool namesHosts;        // the hosts named on its command line
    bool fromAWorkstation;  // run from a workstation's folder (files naming the server by address)
    QStringList before;     // as the server's administrator, %1 the user
    const char* filesHold;  // what the files hold before it, when not the user's password
    bool dropUser;          // the user and its files gone before it
};

void PrintTo(const AccountRoad& r, std::ostream* os) { *os << r.name; }

using NewPassword = db::ClientUser::NewPassword;

const AccountRoad kAccountRoads[] = {
    {"MakingTheUserAndItsWorkstationsAccounts", NewPassword::Refused, true, false, {}, nullptr, true},
    {"ANewPasswordAsked", NewPassword::Asked, false, false, {}, nullptr, false},
    {"ANewPasswordAskedFromAWorkstationsFolder", NewPassword::Asked, false, true, {}, nullptr, false},
    {"ReplacingTheSharedPassword", NewPassword::Refused, false, false,
     {QStringLiteral("ALTER USER '%1'@'localhost' IDENTIFIED BY 'tesron'"), QStringLiteral("ALTER USER '%1'@'127.0.0.1' IDENTIFIED BY 'tesron'"),
      QStringLiteral("ALTER USER '%1'@'127.0.5.0/255.255.255.0' IDENTIFIED BY 'tesron'"), QStringLiteral("ALTER USER '%1'@'127.0.6.%' IDENTIFIED BY 'tesron'")},
     "tesron", false},
    {"ThePrivateServersRoadWhereNoFileSignsIn", NewPassword::WhenNoneSignsIn, false, false, {}, "an0ther", false},
    {"BringingAccountsApartBack", NewPassword::Refused, false, false,
     {QStringLiteral("ALTER USER '%1'@'127.0.0.1' IDENTIFIED BY 'another'"), QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM '%1'@'127.0.6.%'"),
      QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO '%1'@'127.0.5.0/255.255.255.0' WITH GRANT OPTION"),
      QStringLiteral("GRANT CREATE, DROP ON vantoris18.* TO '%1'@'localhost'")},
     nullptr, false},
};

class AnAccountRoad : public ::testing::TestWithParam<AccountRoad> {};

// Stopped at each of its statements and before each file's rename in turn (as a kill there stops
// it): every account of the user holds a password that a file of the folder (or the file beside
// them) holds, and every account that had the client's rights still has them; then a plain run
// and ./run's run each leave the four files opening at every host, and nothing else in the folder.
TEST_P(AnAccountRoad, StoppedAtEveryStatementThenRunAgainOpensEveryFileAtEveryHost) {
    const AccountRoad& road = GetParam();
    NetworkSite site(QStringLiteral("accounts"));
    ASSERT_TRUE(site.started());
    const QString& address = site.address;
    const int port = site.port;
    const QString user = db::kClientUser;
    const QString folder = road.fromAWorkstation ? site.path() + QStringLiteral("/workstation") : site.settings();
    const QString hosts = workstationHosts().join(QLatin1Char(','));
    ASSERT_EQ(site.setup({QStringLiteral("--workstations"), hosts}).first, 0);
    QSqlQuery q(site.admin());
    // The state the road starts in.
    const auto prepare = [&] {
        db::dropUser(site.admin(), user);
        QDir(site.settings()).removeRecursively();
        QDir(folder).removeRecursively();
        const auto [code, out] = site.setup({QStringLiteral("--workstations"), hosts});
        ASSERT_EQ(code, 0) << out.toStdString();
        if (road.fromAWorkstation) copyFiles(site.settings(), folder, address, port);
        for (const QString& st : road.before) ASSERT_TRUE(q.exec(st.arg(user))) << q.lastError().text().toStdString();
        if (road.filesHold)
            for (const QString& p : db::setupPurposes())
                db::rewriteIniPassword(folder + QLatin1Char('/') + QFileInfo(db::iniFileFor(p)).fileName(), QLatin1String(road.filesHold));
        if (road.dropUser) {
            db::dropUser(site.admin(), user);
            QDir(folder).removeRecursively();
        }
    };
    // What the folder's files and the files beside them hold, hashed as the server keeps them.
    const auto held = [&] {
        QSet<QString> out;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
            QString server, named, password;
            if (db::readConnectionFile(f.filePath(), server, named, password)) out.insert(db::passwordHash(password));
        }
        return out;
    };
    const auto accounts = [&] {
        QStringList out;
        q.exec(QStringLiteral("SELECT Host, JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = '%1' ORDER BY Host").arg(user));
        while (q.next()) out << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        return out;
    };
    // The accounts holding the client's rights on each database.
    const auto withRights = [&] {
        QStringList out;
        q.exec(QStringLiteral("SELECT Host FROM mysql.db WHERE User = '%1' AND Select_priv = 'Y' AND Insert_priv = 'Y' AND Update_priv = 'Y' "
                              "AND Delete_priv = 'Y' GROUP BY Host HAVING COUNT(*) = %2 ORDER BY Host")
                   .arg(user)
                   .arg(databases().size()));
        while (q.next()) out << q.value(0).toString();
        return out;
    };
    const db::ClientUser client{user, road.namesHosts ? workstationHosts() : QStringList(), {db::kSharedPassword}, road.mode};
    bool finished = false;
    int points = 0;
    for (int stopAt = 1; !finished && stopAt < 200; ++stopAt) {
        SCOPED_TRACE(QStringLiteral("stopped at point %1").arg(stopAt).toStdString());
        prepare();
        if (::testing::Test::HasFatalFailure()) return;
        const QStringList rightsBefore = withRights(), accountsBefore = accounts();
        int seen = 0;
        QString at;
        const auto stop = [&](const QString& what) {
            if (++seen != stopAt) return;
            at = what;
            throw Stopped{};
        };
        db::stopBeforeEachStatement(stop);
        db::stopBeforeEachRename(stop);
        try {
            db::keepClientFiles(site.admin(), site.socket(), client, folder, site.databaseOf());
            finished = true;
        } catch (const Stopped&) {
            ++points;
        }
        db::stopBeforeEachStatement({});
        db::stopBeforeEachRename({});
        SCOPED_TRACE(("before: " + at.section(QStringLiteral(" IDENTIFIED"), 0, 0)).toStdString());
        // Where it stopped: no account put on a password no file holds, none without rights it had.
        const QSet<QString> hashes = held();
        const QStringList stoppedAt = accounts();
        for (const QString& a : stoppedAt)
            EXPECT_TRUE(accountsBefore.contains(a) || hashes.contains(a.section(QLatin1Char(' '), 1)))
                << "the account at " << a.section(QLatin1Char(' '), 0, 0).toStdString() << " was given a password no file of the folder holds";
        for (const QString& h : rightsBefore) EXPECT_TRUE(withRights().contains(h)) << "the account at " << h.toStdString() << " lost the client's rights";
        // Then as a site's administrator runs it again (the hosts it named, named again), and as ./run does.
        site.setEnv(QStringLiteral("KELBO_DIR"), folder);
        const QStringList plain = road.namesHosts ? QStringList{QStringLiteral("--workstations"), hosts} : QStringList();
        // ./run's road starts where no file signs in, which a site's run refuses with nothing
        // changed: stopped before the server took the new password, it is there again, and the
        // site's run follows ./run's.
        bool refused = false;
        const QStringList demo{QStringLiteral("--demo")};
        for (int k = 0; k < 3 && (k < 2 || refused); ++k) {
            SCOPED_TRACE(k == 1 ? "run again with --demo" : "run again plainly");
            const auto [code, out] = site.setup(k == 1 ? demo : plain);
            if (k == 0 && road.mode == NewPassword::WhenNoneSignsIn && code == 1 &&
                out.contains(QStringLiteral("no connection file in %1 signs in as it").arg(folder))) {
                refused = true;
                EXPECT_EQ(accounts(), stoppedAt);
                continue;
            }
            EXPECT_EQ(code, 0) << out.toStdString();
            // A new password the server took before the stop: the run that finishes it says it is
            // new, and that the workstations' copies are to be copied again.
            if (k == 0 && !finished && road.mode == NewPassword::Asked && stoppedAt != accountsBefore) {
                EXPECT_TRUE(out.contains(QStringLiteral("has a new password, which a stopped run of the set-up began to give it: the connection files in %1 "
                                                        "hold it now. Every other computer's connection files (copied before) still hold the old one")
                                             .arg(folder)))
                    << out.toStdString();
                EXPECT_TRUE(out.contains(QStringLiteral("copy them again from %1 to the workstations").arg(folder))) << out.toStdString();
                EXPECT_FALSE(out.contains(QStringLiteral("which no connection file holds"))) << out.toStdString();
            }
            EXPECT_EQ(filesOpeningEverywhere(folder, address, port).toStdString(), everyFileOpensEverywhere().toStdString());
            EXPECT_EQ(accounts().size(), 4);
        }
        site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_TRUE(finished) << "the road did not come to its end";
    EXPECT_GE(points, road.dropUser ? 20 : 4) << "stopped at fewer points than the road has";
}

INSTANTIATE_TEST_SUITE_P(Accounts, AnAccountRoad, ::testing::ValuesIn(kAccountRoads),
                         [](const ::testing::TestParamInfo<AccountRoad>& i) { return std::string(i.param.name); });

// ---- one set-up at a time ----

// A connection of the test's own holding the set-up's lock, as a set-up running does; its id.
qulonglong holdTheLock(const Site& site, const QString& name) {
    QSqlDatabase h = db::openAdmin(name, site.socket());
    QSqlQuery q(h);
    if (!q.exec(QStringLiteral("SELECT GET_LOCK('tesron-setup', 0), CONNECTION_ID()")) || !q.next() || q.value(0).toInt() != 1) {
        ADD_FAILURE() << "the test could not take the lock";
        return 0;
    }
    return q.value(1).toULongLong();
}

// Two set-ups started together on a fresh server: the second waits for the first, which installs
// whole, and then finds nothing left to do; both end well and the server is as one run leaves it.
TEST(TwoSetUps, StartedTogetherRunOneAfterTheOtherAndLeaveWhatOneLeaves) {
    Outcome once;
    {
        Site site(QStringLiteral("once"));
        ASSERT_TRUE(site.started());
        ASSERT_EQ(site.setup().first, 0);
        once = outcomeOf(site, true);
    }
    Site site(QStringLiteral("together"));
    ASSERT_TRUE(site.started());
    // Held by the test until both are waiting: they run at once.
    const QString holder = site.path() + QStringLiteral("/holder");
    const qulonglong id = holdTheLock(site, holder);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KELBO_DIR"), site.settings());
    QProcess runs[2];
    for (QProcess& p : runs) {
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(Site::setupProgram(), {QStringLiteral("--socket"), site.socket()});
        ASSERT_TRUE(p.waitForStarted());
    }
    QByteArray said[2];
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && !(said[0].contains("this one waits") && said[1].contains("this one waits")))
        for (int i = 0; i < 2; ++i) {
            runs[i].waitForReadyRead(20);
            said[i] += runs[i].readAll();
        }
    for (const QByteArray& s : said)
        EXPECT_TRUE(s.startsWith(QStringLiteral("Another set-up runs on this server (connection %1, %2@localhost, for ").arg(id).arg(db::osUserName()).toUtf8()))
            << s.toStdString();
    QSqlDatabase::database(holder).close();
    QSqlDatabase::removeDatabase(holder);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(runs[i].waitForFinished(120000));
        said[i] += runs[i].readAll();
        EXPECT_EQ(runs[i].exitCode(), 0) << said[i].toStdString();
    }
    // One installed, the other waited for it and found the server as it left it.
    EXPECT_NE(said[0].contains("Databases created."), said[1].contains("Databases created.")) << said[0].toStdString() << said[1].toStdString();
    const Outcome both = outcomeOf(site, true);
    expectSame(once, both);
}

// A set-up that holds the server past the wait: the next run, its print and the printed script are
// each refused naming the connection that holds it, with nothing changed.
TEST(ASetUpHoldingTheServer, RefusesTheNextAfterItsWaitNamingTheHolder) {
    Site site(QStringLiteral("held"));
    ASSERT_TRUE(site.started());
    const auto [code, script] = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket(),
                                                                QStringLiteral("--wait"), QStringLiteral("2")});
    ASSERT_EQ(code, 0) << script.left(2000).toStdString();
    const QString holder = site.path() + QStringLiteral("/holder");
    const qulonglong id = holdTheLock(site, holder);
    const QString held = QStringLiteral("Another set-up still runs on this server (connection %1, %2@localhost, for ").arg(id).arg(db::osUserName());
    const QString then = QStringLiteral("after 1 second: nothing was changed. Let it end, then run the set-up again; one that hangs is ended by ending "
                                        "its program, or in the server's client with KILL %1.")
                             .arg(id);
    for (const QStringList& road : {QStringList(), QStringList{QStringLiteral("--demo")}, QStringList{QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()}}) {
        SCOPED_TRACE(road.join(QLatin1Char(' ')).toStdString());
        QElapsedTimer clock;
        clock.start();
        const auto [refused, said] = road.contains(QStringLiteral("--print-sql")) ? site.run(Site::setupProgram(), road + QStringList{QStringLiteral("--wait"), QStringLiteral("1")})
                                                                                  : site.setup(road + QStringList{QStringLiteral("--wait"), QStringLiteral("1")});
        EXPECT_EQ(refused, 1) << said.toStdString();
        EXPECT_GE(clock.elapsed(), 1000);
        EXPECT_TRUE(said.contains(held)) << said.toStdString();
        EXPECT_TRUE(said.contains(then)) << said.toStdString();
    }
    // The administrator's road: the script waits as long as it was printed to, then stops at its head.
    const auto [ran, out] = site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(),
                                                                 QStringLiteral("-u") + db::osUserName()},
                                     script.toUtf8());
    EXPECT_NE(ran, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("Another set-up still runs on this server (connection %1, %2@localhost, for ").arg(id).arg(db::osUserName())))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(" s) after 2 seconds: nothing was changed. Let it end, then run this script again."))) << out.toStdString();
    EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE 'vantoris18%'")).toStdString(), "0");
    EXPECT_FALSE(QFileInfo::exists(site.settings()));
    QSqlDatabase::database(holder).close();
    QSqlDatabase::removeDatabase(holder);
    // Let go, the next run goes through, and so does the script.
    const auto [after, words] = site.setup({QStringLiteral("--wait"), QStringLiteral("1")});
    EXPECT_EQ(after, 0) << words.toStdString();
    EXPECT_EQ(site.recordedSteps(), totalSteps());
}

// ---- one set-up per cluster ----

// On a node of a Galera cluster (one node here, the other nodes written into its list of members),
// the cluster's lock row: one left by this node's set-up that has gone, or by a node no longer in
// the cluster, is taken over at once; one of another node in the cluster is waited for and
// refused naming who holds it and through which node, by the set-up and by the printed script.
TEST(TheClustersLock, IsTakenOverFromASetUpThatHasGoneAndRefusedWhileAnotherNodeHoldsIt) {
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/galera/libgalera_smm.so"))) GTEST_SKIP() << "galera-4 is not installed";
    Site site(QStringLiteral("galera"), QString(), 3306, {QStringLiteral("TESRON_DB_GALERA_PORT=%1").arg(20000 + QRandomGenerator::global()->bounded(40000))});
    ASSERT_TRUE(site.started());
    ASSERT_EQ(site.one(QStringLiteral("SELECT @@wsrep_on")).toStdString(), "1");
    const QString main = db::defaultDatabaseName(QStringLiteral("VANTORIS"));
    const auto lockRow = [&] { return site.one(QStringLiteral("SELECT IFNULL((SELECT CONCAT(NOME, ' ', CHECKSUM) FROM vantoris18.tesron_migracao WHERE PASSO = -1), 'none')")); };
    const QString node = site.one(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'WSREP_GCOMM_UUID'"));
    const QString who = db::osUserName() + QStringLiteral("@localhost ");

    // A set-up's connection holds it; killed, its connection ends and leaves the row.
    const QString first = site.path() + QStringLiteral("/first");
    {
        QSqlDatabase c = db::openAdmin(first, site.socket());
        db::holdSetUpLock(c, 0);
        ASSERT_TRUE(db::holdClusterLock(c, main, 0));
        EXPECT_TRUE(lockRow().startsWith(who + node + QLatin1Char('/'))) << lockRow().toStdString();
        c.close();
    }
    QSqlDatabase::removeDatabase(first);
    ASSERT_NE(lockRow(), QLatin1String("none"));
    struct Left {
        const char* name;
        QString token;
    };
    const Left gone[] = {{"this node's set-up that has gone", QString()}, {"a node no longer in the cluster", QStringLiteral("99999999-8888-7777-6666-555555555555/41")}};
    for (const Left& l : gone) {
        SCOPED_TRACE(l.name);
        if (!l.token.isEmpty()) QSqlQuery(site.admin()).exec(QStringLiteral("UPDATE vantoris18.tesron_migracao SET CHECKSUM = '%1' WHERE PASSO = -1").arg(l.token));
        const QString next = site.path() + QStringLiteral("/next");
        {
            QSqlDatabase c = db::openAdmin(next, site.socket());
            db::holdSetUpLock(c, 0);
            QElapsedTimer clock;
            clock.start();
            ASSERT_TRUE(db::holdClusterLock(c, main, 30));
            EXPECT_LT(clock.elapsed(), 2000) << "waited for a set-up that has gone";
            QSqlQuery q(c);
            ASSERT_TRUE(q.exec(QStringLiteral("SELECT CONNECTION_ID()")) && q.next());
            EXPECT_EQ(lockRow(), who + node + QLatin1Char('/') + q.value(0).toString());
            if (l.token.isEmpty()) {
                db::releaseClusterLock(c, main);
                EXPECT_EQ(lockRow(), QLatin1String("none"));
                ASSERT_TRUE(db::holdClusterLock(c, main, 0));
            }
            c.close();
        }
        QSqlDatabase::removeDatabase(next);
    }

    // Another node of the cluster holds it.
    QSqlQuery q(site.admin());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO mysql.wsrep_cluster_members (node_uuid, cluster_uuid, node_name, node_incoming_address) "
                                      "SELECT '11111111-2222-3333-4444-555555555555', cluster_uuid, 'node-far', '127.0.0.9:3306' FROM mysql.wsrep_cluster_members LIMIT 1")) &&
                q.exec(QStringLiteral("UPDATE vantoris18.tesron_migracao SET NOME = 'alice@ws9', CHECKSUM = '11111111-2222-3333-4444-555555555555/77' WHERE PASSO = -1")))
        << q.lastError().text().toStdString();
    const auto [printed, script] = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
    ASSERT_EQ(printed, 0) << script.left(2000).toStdString();
    const auto made = [&] {
        return site.one(QStringLiteral("SELECT CONCAT((SELECT GROUP_CONCAT(SCHEMA_NAME ORDER BY SCHEMA_NAME) FROM information_schema.SCHEMATA WHERE SCHEMA_NAME LIKE "
                                       "'vantoris18%'), ' ', (SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA LIKE 'vantoris18%'))"))
            .toStdString();
    };
    ASSERT_EQ(made(), "vantoris18 1");
    QElapsedTimer clock;
    clock.start();
    const auto [refused, said] = site.setup({QStringLiteral("--wait"), QStringLiteral("1")});
    EXPECT_EQ(refused, 1);
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_TRUE(said.startsWith(QStringLiteral("Another set-up runs on this cluster (alice@ws9, for "))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral(" s, through the node node-far (127.0.0.9:3306)), after 1 second: nothing was changed. Let it end, then run the set-up "
                                             "again. Run every set-up of a cluster through one node")))
        << said.toStdString();
    const auto [ran, out] = site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(), QStringLiteral("-u") + db::osUserName()},
                                     script.toUtf8());
    EXPECT_NE(ran, 0);
    EXPECT_TRUE(out.contains(QStringLiteral("Another set-up runs on this cluster (alice@ws9, for "))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(" s, through the node node-far (127.0.0.9:3306)): nothing was changed."))) << out.toStdString();
    EXPECT_EQ(made(), "vantoris18 1");
    EXPECT_FALSE(QFileInfo::exists(site.settings()));
    EXPECT_EQ(lockRow(), QStringLiteral("alice@ws9 11111111-2222-3333-4444-555555555555/77"));
}

// The cluster's lock makes the main database's step table before the first step: a site made
// before the schema had versions is told so all the same, and the lock is let go at the end.
TEST(TheClustersLock, LeavesASiteMadeBeforeTheVersionsToldAsOne) {
    if (!QFileInfo::exists(QStringLiteral("/usr/lib/galera/libgalera_smm.so"))) GTEST_SKIP() << "galera-4 is not installed";
    Site site(QStringLiteral("galera-old"), QString(), 3306, {QStringLiteral("TESRON_DB_GALERA_PORT=%1").arg(20000 + QRandomGenerator::global()->bounded(40000))});
    ASSERT_TRUE(site.started());
    makeState(site, QStringLiteral("c7e6dbc"));
    const auto [code, out] = site.setup();
    ASSERT_EQ(code, 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Schema brought up to date: vantoris18, made before the schema had versions: "))) << out.toStdString();
    EXPECT_EQ(site.one(QStringLiteral("SELECT COUNT(*) FROM vantoris18.tesron_migracao WHERE PASSO = -1")).toStdString(), "0");
    EXPECT_EQ(site.recordedSteps(), totalSteps());
}

// ---- a script kept past the server's changes ----

std::pair<int, QString> runScript(const Site& site, const QString& script) {
    return site.run(QStringLiteral("mariadb"), {QStringLiteral("--no-defaults"), QStringLiteral("--socket=") + site.socket(), QStringLiteral("-u") + db::osUserName()},
                    script.toUtf8());
}

// A script printed before a set-up and run while it runs waits for it, then is refused, as it is
// after it: the server moved on since it was printed. Nothing is changed either time.
TEST(AKeptScript, PrintedBeforeASetUpIsRefusedWhileItRunsAndAfterWithNothingChanged) {
    Site site(QStringLiteral("kept"));
    ASSERT_TRUE(site.started());
    const auto [printed, script] = site.run(Site::setupProgram(), {QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket()});
    ASSERT_EQ(printed, 0) << script.left(2000).toStdString();
    QProcess setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KELBO_DIR"), site.settings());
    setup.setProcessEnvironment(env);
    setup.setProcessChannelMode(QProcess::MergedChannels);
    setup.start(Site::setupProgram(), {QStringLiteral("--socket"), site.socket()});
    QElapsedTimer clock;
    clock.start();
    while (site.one(QStringLiteral("SELECT IS_USED_LOCK('tesron-setup') IS NOT NULL")) != QLatin1String("1") && clock.elapsed() < 30000) QThread::msleep(5);
    const auto during = runScript(site, script);
    ASSERT_TRUE(setup.waitForFinished(120000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAll().toStdString();
    const Outcome installed = outcomeOf(site, true);
    const QString moved = QStringLiteral("vantoris18 is no longer as it was when this script was printed (then 0 steps recorded, 0 tables, 0 columns; now %1 steps "
                                         "recorded, the last %2 (list ")
                              .arg(db::sourceSteps().value(QStringLiteral("VANTORIS")).size())
                              .arg(db::sourceSteps().value(QStringLiteral("VANTORIS")).last().name);
    for (const auto& [code, said] : {during, runScript(site, script)}) {
        EXPECT_NE(code, 0);
        EXPECT_TRUE(said.contains(moved)) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("): the server moved on since, a set-up ran on it. Nothing was changed: print the steps again and run the new script.")))
            << said.toStdString();
    }
    expectSame(installed, outcomeOf(site, true));
}

// A script printed with the workstations' accounts and kept past a new password: run again, it
// would give them the old one; it is refused saying so, every account keeps the new one, and a
// fresh print runs.
TEST(AKeptScript, PastANewPasswordIsRefusedAndTheAccountsKeepTheNewOne) {
    Site site(QStringLiteral("oldpw"));
    ASSERT_TRUE(site.started());
    ASSERT_EQ(site.setup().first, 0);
    const QStringList print{QStringLiteral("--print-sql"), QStringLiteral("--socket"), site.socket(), QStringLiteral("--workstations"), QStringLiteral("192.0.2.7")};
    const auto [printed, script] = site.run(Site::setupProgram(), print);
    ASSERT_EQ(printed, 0) << script.left(2000).toStdString();
    ASSERT_EQ(runScript(site, script).first, 0);
    const auto hashes = [&] {
        return site.one(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(Host, ' ', authentication_string) ORDER BY Host) FROM mysql.user WHERE User = 'tesron'")).toStdString();
    };
    const auto renewed = site.setup({QStringLiteral("--new-client-password")});
    ASSERT_EQ(renewed.first, 0) << renewed.second.toStdString();
    const std::string now = hashes();
    const auto [refused, said] = runScript(site, script);
    EXPECT_NE(refused, 0);
    EXPECT_TRUE(said.contains(QStringLiteral("The database user 'tesron'@'localhost' no longer signs in with the password this script was printed with: its "
                                             "accounts at the workstations' hosts would be given an old password. Nothing was changed")))
        << said.toStdString();
    EXPECT_EQ(hashes(), now);
    // Gone, it is said so.
    ASSERT_TRUE(QSqlQuery(site.admin()).exec(QStringLiteral("RENAME USER 'tesron'@'localhost' TO 'tesron_aside'@'localhost'")));
    EXPECT_TRUE(runScript(site, script).second.contains(QStringLiteral("The database user 'tesron'@'localhost' is gone:")));
    ASSERT_TRUE(QSqlQuery(site.admin()).exec(QStringLiteral("RENAME USER 'tesron_aside'@'localhost' TO 'tesron'@'localhost'")));
    const auto [again, fresh] = site.run(Site::setupProgram(), print);
    ASSERT_EQ(again, 0) << fresh.left(2000).toStdString();
    const auto ran = runScript(site, fresh);
    EXPECT_EQ(ran.first, 0) << ran.second.toStdString();
    EXPECT_EQ(hashes(), now);
    EXPECT_EQ(filesOpening(site).toStdString(), everyFileOpens().toStdString());
}

// ---- the hosts workstations connect from ----

// Each form of host as the server matches it: a /prefix is its netmask, and a workstation from an
// address it holds opens; every host, an empty item and a name the server cannot resolve are
// refused with nothing changed; the accounts made and kept are named; an account apart is brought
// back and said; a new password asked from a workstation's folder goes into its files.
TEST(WorkstationHosts, AreMadeAsTheServerMatchesThemOrRefusedWithNothingChanged) {
    NetworkSite site(QStringLiteral("hosts"));
    ASSERT_TRUE(site.started());
    const QString workstation = site.path() + QStringLiteral("/workstation");
    const QString& address = site.address;
    const int port = site.port;
    const auto accounts = [&] {
        return site.one(QStringLiteral("SELECT GROUP_CONCAT(Host ORDER BY Host SEPARATOR ' ') FROM mysql.global_priv WHERE User = 'tesron'")).toStdString();
    };
    // The socket named as the administrator types it, from the server's folder: the files name it whole.
    const auto relative = site.run(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$2\" --socket srv/mysqld.sock --workstations 127.0.0.0/8"),
                                                            QStringLiteral("-"), site.path(), Site::setupProgram()});
    ASSERT_EQ(relative.first, 0) << relative.second.toStdString();
    EXPECT_TRUE(relative.second.contains(QStringLiteral("Accounts made for the database user tesron: 'tesron'@'localhost', 'tesron'@'127.0.0.0/255.0.0.0'.\n")))
        << relative.second.toStdString();
    EXPECT_EQ(filesOpening(site).toStdString(), everyFileOpens().toStdString());
    copyFiles(site.settings(), workstation, address, port);
    EXPECT_EQ(printThrough(site, workstation).first, 0) << "127.0.0.1 is in 127.0.0.0/255.0.0.0";
    ASSERT_EQ(accounts(), "127.0.0.0/255.0.0.0 localhost");

    struct Refused {
        const char* hosts;
        const char* said;
    };
    const Refused refused[] = {{"%", "'%' lets every computer in"},
                               {"127.0.0.1,%", "'%' lets every computer in"},
                               {"0.0.0.0/0", "lets every computer in"},
                               {"127.0.0.1,,192.0.2.7", "hold an empty item"},
                               {",", "hold an empty item"},
                               {"127.0.0.1,", "hold an empty item"},
                               {"192.0.2.5/24", "The network is 192.0.2.0/255.255.255.0."},
                               {"ws01.site.local", "this server resolves no names (skip_name_resolve)"}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.hosts);
        const auto [code, said] = site.setup({QStringLiteral("--workstations"), QString::fromLatin1(r.hosts)});
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(said.contains(QString::fromLatin1(r.said))) << said.toStdString();
        EXPECT_EQ(accounts(), "127.0.0.0/255.0.0.0 localhost");
        const auto print = printThrough(site, workstation, {QStringLiteral("--workstations"), QString::fromLatin1(r.hosts)});
        EXPECT_EQ(print.first, 1);
        EXPECT_TRUE(print.second.contains(QString::fromLatin1(r.said))) << print.second.toStdString();
    }

    const auto more = site.setup({QStringLiteral("--workstations"), QStringLiteral("127.0.0.0/8,192.0.2.7")});
    ASSERT_EQ(more.first, 0) << more.second.toStdString();
    EXPECT_EQ(more.second.toStdString(), "Accounts made for the database user tesron: 'tesron'@'192.0.2.7'.\n"
                                         "Accounts kept as they were: 'tesron'@'localhost', 'tesron'@'127.0.0.0/255.0.0.0'.\n");
    // Every host: its own option.
    const auto every = site.setup({QStringLiteral("--any-host")});
    ASSERT_EQ(every.first, 0) << every.second.toStdString();
    EXPECT_TRUE(every.second.startsWith(QStringLiteral("Accounts made for the database user tesron: 'tesron'@'%'.\n"))) << every.second.toStdString();
    // Dropped, the server lets every host reach its sign-in until its rights are read again.
    QSqlQuery(site.admin()).exec(QStringLiteral("DROP USER 'tesron'@'%'"));
    QSqlQuery(site.admin()).exec(QStringLiteral("FLUSH PRIVILEGES"));

    // A workstation's account apart from the socket's: brought back by a plain run, and said.
    ASSERT_TRUE(QSqlQuery(site.admin()).exec(QStringLiteral("ALTER USER 'tesron'@'127.0.0.0/255.0.0.0' IDENTIFIED BY 'another'")));
    EXPECT_EQ(printThrough(site, workstation).first, 1);
    const auto back = site.setup();
    ASSERT_EQ(back.first, 0) << back.second.toStdString();
    EXPECT_EQ(back.second.toStdString(), "Accounts given the password of 'tesron'@'localhost' again (each held another, which no connection file holds): "
                                         "'tesron'@'127.0.0.0/255.0.0.0'.\n");
    EXPECT_EQ(printThrough(site, workstation).first, 0);
    EXPECT_EQ(site.setup().second.toStdString(), "");

    // A new password asked from the workstation's folder (its files name the server by address):
    // they hold it, and the set-up's folder is the one to copy again.
    site.setEnv(QStringLiteral("KELBO_DIR"), workstation);
    const auto asked = site.setup({QStringLiteral("--new-client-password")});
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
    ASSERT_EQ(asked.first, 0) << asked.second.toStdString();
    EXPECT_TRUE(asked.second.startsWith(QStringLiteral("The database user tesron has a new password, and the connection files in %1 hold it.").arg(workstation)))
        << asked.second.toStdString();
    EXPECT_EQ(printThrough(site, workstation).first, 0);
    EXPECT_EQ(printThrough(site, site.settings()).first, 1);
    for (const QString& p : db::setupPurposes()) {
        QString server, named, password;
        ASSERT_TRUE(db::readConnectionFile(workstation + QLatin1Char('/') + QFileInfo(db::iniFileFor(p)).fileName(), server, named, password));
        EXPECT_EQ(server, address) << p.toStdString();
    }

    // Without an account for this computer's address the server refuses it before it greets: the
    // files are this server's all the same (its address and port), written, and said not opened here.
    ASSERT_TRUE(QSqlQuery(site.admin()).exec(QStringLiteral("DROP USER 'tesron'@'127.0.0.0/255.0.0.0'")));
    site.setEnv(QStringLiteral("KELBO_DIR"), workstation);
    const auto unreached = site.setup({QStringLiteral("--new-client-password")});
    site.setEnv(QStringLiteral("KELBO_DIR"), site.settings());
    ASSERT_EQ(unreached.first, 0) << unreached.second.toStdString();
    QStringList files;
    for (const QString& p : db::setupPurposes()) files << workstation + QLatin1Char('/') + QFileInfo(db::iniFileFor(p)).fileName();
    EXPECT_EQ(unreached.second.toStdString(),
              QStringLiteral("The database user tesron has a new password, and the connection files in %1 hold it. Every other computer's connection "
                             "files no longer open the server: copy them again from %1 (docs/operations.md, \"Workstations\").\n"
                             "%2 reach this server over the network from this computer, where the database user tesron has no account: they open "
                             "from the workstations' hosts only.\n")
                  .arg(workstation, files.join(QStringLiteral(", ")))
                  .toStdString());
    QString server, named, password;
    ASSERT_TRUE(db::readConnectionFile(files.first(), server, named, password));
    EXPECT_EQ(site.one(QStringLiteral("SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = 'tesron' AND Host = 'localhost'")),
              db::passwordHash(password));
}

} // namespace
