// One server on a private server's data folder, and one set-up on it: two starts at once launch
// one server; ./run stopped part-way by a signal, to its process group (a closed terminal,
// Ctrl-C) or to it alone, at the moments its server is launched and its set-up runs, leaves
// nothing of what it started running but a server the next ./run finds and uses; that ./run
// works on one server of the folder and runs one set-up, whole, beside no other.
//
// ./run killed outright with its client open, its print server with it or not, leaves nothing
// that keeps the next ./run from starting; two ./run on one folder share one database server and
// one print server, which the first one's end leaves to the other; a stop during a start that
// makes a new data folder waits for it and leaves no server.
//
// ./run itself runs, in a tree of the test's own: its script and the private servers' are the
// source's, the set-up is the one built; the packages and the build are ./test's (a deps.sh and a
// cmake that do nothing), and the client is a stand-in that says it opened and waits to be let go
// (each ./run's by the name TESRON_STAND_IN gives it, "client" when none).
#include "db/Accounts.h"
#include "db/Schema.h"
#include "db/SqlError.h"
#include "tests/support/ServerFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <functional>
#include <memory>
#include <vector>
#include <unistd.h>

using namespace testing_support;

namespace {

// The processes running `program` (its name as the kernel keeps it) one of whose arguments is
// exactly `argument`; an ended one (its arguments gone) is not.
QList<qint64> running(const QByteArray& program, const QString& argument) {
    QList<qint64> out;
    const QByteArray wanted = QFile::encodeName(argument);
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0) continue;
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid)), cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != program) continue;
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').contains(wanted)) out << pid.toLongLong();
    }
    return out;
}

std::string pids(const QList<qint64>& list) {
    QStringList out;
    for (qint64 p : list) out << QString::number(p);
    return (out.isEmpty() ? QStringLiteral("none") : out.join(QLatin1Char(' '))).toStdString();
}

bool within(int ms, const std::function<bool()>& done) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

void writeProgram(const QString& path, const QByteArray& text) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(text);
    f.close();
    ASSERT_TRUE(f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
}

class RunTree : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::make_unique<ServerFolder>(QStringLiteral("tesron-run"));
        ASSERT_TRUE(folder->isValid());
        base = QFileInfo(folder->path()).canonicalFilePath();
        tree = base + QStringLiteral("/tree");
        data = base + QStringLiteral("/srv");
        socket = data + QStringLiteral("/mysqld.sock");
        for (const char* d : {"/tree/scripts", "/tree/build", "/bin"}) ASSERT_TRUE(QDir().mkpath(base + QLatin1String(d)));
        const QStringList links{db::sourceFile(QStringLiteral("run")), tree + QStringLiteral("/run"),
                                db::sourceFile(QStringLiteral("scripts/mariadb.sh")), tree + QStringLiteral("/scripts/mariadb.sh"),
                                db::sourceFile(QStringLiteral("scripts/cups.sh")), tree + QStringLiteral("/scripts/cups.sh"),
                                QCoreApplication::applicationDirPath() + QStringLiteral("/../tesron-setup"),
                                tree + QStringLiteral("/build/tesron-setup")};
        for (qsizetype i = 0; i < links.size(); i += 2) ASSERT_TRUE(QFile::link(links[i], links[i + 1])) << links[i + 1].toStdString();
        writeProgram(tree + QStringLiteral("/scripts/deps.sh"), "#!/bin/sh\nexit 0\n");
        writeProgram(base + QStringLiteral("/bin/cmake"), "#!/bin/sh\nexit 0\n");
        writeProgram(tree + QStringLiteral("/build/tesron"),
                     QStringLiteral("#!/bin/sh\nc='%1'/${TESRON_STAND_IN:-client}\n: >\"$c.open\"\n"
                                    "for _ in $(seq 1200); do [ -e \"$c.go\" ] && exit 0; sleep 0.1; done\nexit 1\n")
                         .arg(base)
                         .toLocal8Bit());
        env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PATH"), base + QStringLiteral("/bin:") + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("TESRON_DATA_DIR"), data);
        env.insert(QStringLiteral("KELBO_DIR"), base + QStringLiteral("/kelbo"));
        env.insert(QStringLiteral("TESRON_SYSTEM_PRINTERS"), QStringLiteral("1"));
        env.remove(QStringLiteral("TESRON_KEEP_SERVER"));
        // A throwaway server: nothing needs to survive the machine's crash.
        env.insert(QStringLiteral("TESRON_DB_FLUSH"), QStringLiteral("2"));
        env.insert(QStringLiteral("TESRON_DB_DOUBLEWRITE"), QStringLiteral("0"));
        adminName = base + QStringLiteral("/admin");
    }
    void TearDown() override {
        QSqlDatabase::removeDatabase(adminName);
        folder.reset();
    }

    // ./run in a session of its own, as from a terminal: its process group is its session's.
    std::unique_ptr<QProcess> start(const QString& client = QStringLiteral("client")) const {
        for (const char* f : {".open", ".go"}) QFile::remove(base + QLatin1Char('/') + client + QLatin1String(f));
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("TESRON_STAND_IN"), client);
        p->setProcessEnvironment(e);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->setChildProcessModifier([] { ::setsid(); });
        p->start(tree + QStringLiteral("/run"));
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // The next ./run, up to its client: false, with what it said, when it ended first.
    ::testing::AssertionResult opensItsClient(QProcess& run, const QString& client = QStringLiteral("client")) const {
        if (within(180000, [&] { return clientOpen(client) || run.state() == QProcess::NotRunning; }) && clientOpen(client))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the next ./run did not open the client: " << run.readAll().toStdString();
    }
    // The client ends, and ./run with it.
    int letItEnd(QProcess& run, const QString& client = QStringLiteral("client")) const {
        QFile go(base + QLatin1Char('/') + client + QStringLiteral(".go"));
        EXPECT_TRUE(go.open(QIODevice::WriteOnly));
        if (!run.waitForFinished(120000)) return -2;
        return run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
    }
    bool clientOpen(const QString& client = QStringLiteral("client")) const {
        return QFileInfo::exists(base + QLatin1Char('/') + client + QStringLiteral(".open"));
    }
    // scripts/mariadb.sh start or stop on the folder, under way.
    std::unique_ptr<QProcess> privateServer(const QString& command) const {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QStringLiteral("bash"), {tree + QStringLiteral("/scripts/mariadb.sh"), command, data});
        EXPECT_TRUE(p->waitForStarted());
        return p;
    }
    // ./run with a print server of its own, as it starts by default, in the test's folder.
    void withItsPrintServer() {
        env.remove(QStringLiteral("TESRON_SYSTEM_PRINTERS"));
        env.insert(QStringLiteral("TESRON_PRINT_DIR"), printers());
    }
    QString printers() const { return base + QStringLiteral("/cups"); }
    QList<qint64> printServers() const { return running("cupsd", printers() + QStringLiteral("/cupsd.conf")); }
    // What the print server answers, as a client asks it.
    QString printServerSays() const {
        QProcess p;
        QProcessEnvironment e = env;
        e.insert(QStringLiteral("CUPS_SERVER"), printers() + QStringLiteral("/cups.sock"));
        p.setProcessEnvironment(e);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-r"), QStringLiteral("-p"), QStringLiteral("ZEBRA_ETIQUETA")});
        p.waitForFinished(30000);
        return QString::fromLocal8Bit(p.readAll()).section(QLatin1Char('.'), 0, 0).replace(QLatin1Char('\n'), QLatin1Char(' ')).trimmed();
    }
    // Every process one of whose arguments names a path in the server's folder: its server, an
    // installer's, a start's.
    QList<qint64> anyOfTheFolder() const {
        QList<qint64> out;
        const QByteArray in = QFile::encodeName(data) + '/';
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (pid.toLongLong() <= 0 || !cmdline.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& a : cmdline.readAll().split('\0'))
                if (a.contains(in)) {
                    out << pid.toLongLong();
                    break;
                }
        }
        return out;
    }
    QList<qint64> servers() const { return running("mariadbd", QStringLiteral("--defaults-file=") + data + QStringLiteral("/my.cnf")); }
    QList<qint64> setups() const { return running("tesron-setup", socket); }
    // A value read as the server's owner; empty while the server or what is read is not there.
    QString one(const QString& sql) const {
        try {
            QSqlQuery q(db::openAdmin(adminName, socket));
            return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
        } catch (const db::SqlError&) {
            QSqlDatabase::removeDatabase(adminName);
            return QString();
        }
    }
    QString demoUser() const {
        return one(QStringLiteral("SELECT COUNT(*) FROM vantoris18.SISINI_ACESSO WHERE USUARIO = 'TESTE' AND SIT_REG = 'E'"));
    }
    QByteArray serverLog() const {
        QFile f(data + QStringLiteral("/mysqld.err"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    std::unique_ptr<ServerFolder> folder;
    QString base, tree, data, socket, adminName;
    QProcessEnvironment env;
};

// ---- two starts at once ----

// As two ./run, or a ./run and an administrator's start: one makes the folder and launches the
// server, the other waits for it, says so, and uses it.
TEST_F(RunTree, TwoStartsAtOnceOnANewFolderLaunchOneServer) {
    std::vector<std::unique_ptr<QProcess>> starts;
    for (int i = 0; i < 2; ++i) starts.push_back(privateServer(QStringLiteral("start")));
    const QString waited = QStringLiteral("Another start of the private server in %1 is under way; waiting for it.").arg(data);
    for (auto& p : starts) {
        ASSERT_TRUE(p->waitForFinished(280000));
        const QString out = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
        for (const QString& line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) EXPECT_EQ(line, waited);
    }
    EXPECT_EQ(servers().size(), 1) << pids(servers());
    EXPECT_EQ(QDir(data).entryList({QStringLiteral("data*")}, QDir::Dirs), QStringList{QStringLiteral("data")});
    EXPECT_FALSE(serverLog().contains("Can't lock aria control file")) << "a second server was launched on the data folder";
    auto stop = privateServer(QStringLiteral("stop"));
    ASSERT_TRUE(stop->waitForFinished(180000));
    EXPECT_EQ(stop->exitCode(), 0) << stop->readAll().toStdString();
    EXPECT_TRUE(servers().isEmpty()) << "the stop returned before its server ended: " << pids(servers());
}

// ---- stopped while its server is launched ----

struct LaunchStop {
    const char* name;
    int signal;
    bool toItsGroup;   // else to ./run alone
    bool answering;    // once the server answers, else as its process appears
    bool endsItsServer;   // ./run can act on the signal: it stops the server it launched
};

void PrintTo(const LaunchStop& s, std::ostream* os) { *os << s.name; }

class AtItsServersLaunch : public RunTree, public ::testing::WithParamInterface<LaunchStop> {};

TEST_P(AtItsServersLaunch, TheNextRunWorksOnOneServerOfTheFolderAndStopsIt) {
    const LaunchStop c = GetParam();
    auto first = start();
    const bool reached = within(280000, [&] {
        return (c.answering ? QFileInfo::exists(socket) : !servers().isEmpty()) || first->state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(reached && first->state() == QProcess::Running)
        << "the first ./run ended before its server " << (c.answering ? "answered" : "appeared") << ": " << first->readAll().toStdString();
    ASSERT_EQ(::kill(c.toItsGroup ? -pid_t(first->processId()) : pid_t(first->processId()), c.signal), 0);
    ASSERT_TRUE(first->waitForFinished(180000));
    if (c.endsItsServer)
        EXPECT_TRUE(servers().isEmpty()) << "./run ended by signal " << c.signal << " left its server running: " << pids(servers());

    auto second = start();
    ASSERT_TRUE(opensItsClient(*second));
    EXPECT_EQ(servers().size(), 1) << "the servers on the data folder while the next ./run's client is open: " << pids(servers());
    EXPECT_EQ(demoUser(), QStringLiteral("1"));
    QSqlDatabase::removeDatabase(adminName);
    EXPECT_EQ(letItEnd(*second), 0) << second->readAll().toStdString();
    EXPECT_TRUE(servers().isEmpty()) << "a server still runs on the data folder after the next ./run ended: " << pids(servers());
    EXPECT_FALSE(serverLog().contains("Can't lock aria control file")) << "a second server was launched on the data folder";
}

INSTANTIATE_TEST_SUITE_P(Signals, AtItsServersLaunch,
                         ::testing::Values(LaunchStop{"HangUpOfItsGroupAsTheServerAppears", SIGHUP, true, false, true},
                                           LaunchStop{"InterruptOfItsGroupAsTheServerAppears", SIGINT, true, false, true},
                                           LaunchStop{"KillOfItsGroupAsTheServerAppears", SIGKILL, true, false, false},
                                           LaunchStop{"TermOfItAloneAsTheServerAppears", SIGTERM, false, false, true},
                                           LaunchStop{"KillOfItAloneAsTheServerAppears", SIGKILL, false, false, false},
                                           LaunchStop{"HangUpOfItsGroupAsTheServerAnswers", SIGHUP, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- stopped while its set-up runs ----

struct SetUpStop {
    const char* name;
    int signal;     // to ./run alone: the set-up hears only what ./run does of it
    bool trapped;   // ./run ends it and waits for it; else (a kill) it ends as ./run is gone
};

void PrintTo(const SetUpStop& s, std::ostream* os) { *os << s.name; }

class WhileItsSetUpRuns : public RunTree, public ::testing::WithParamInterface<SetUpStop> {};

TEST_P(WhileItsSetUpRuns, TheSetUpEndsWithItAndTheNextRunSetsUpOnceWhole) {
    const SetUpStop c = GetParam();
    auto first = start();
    // The set-up is held in its run, so that it cannot end by finishing: a transaction of the
    // test's own locks the table of the steps recorded once it is made, and the set-up's next
    // record of a step waits for it.
    const QString holder = base + QStringLiteral("/holder");
    const auto hold = [&] {
        try {
            QSqlDatabase h = db::openAdmin(holder, socket);
            QSqlQuery q(h);
            if (h.transaction() && q.exec(QStringLiteral("SELECT * FROM vantoris18.tesron_migracao FOR UPDATE"))) return true;
            h.rollback();
        } catch (const db::SqlError&) {
            QSqlDatabase::removeDatabase(holder);
        }
        return false;
    };
    bool held = false;
    const bool waiting = within(280000, [&] {
        if (first->state() == QProcess::NotRunning) return true;
        if (!held) {
            held = !setups().isEmpty() && hold();
            return false;
        }
        return one(QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE COMMAND IN ('Query', 'Execute')"
                                  " AND INFO LIKE '%tesron_migracao%' AND ID <> CONNECTION_ID()"))
                   .toInt() > 0;
    });
    ASSERT_TRUE(waiting && first->state() == QProcess::Running)
        << "the first ./run ended before its set-up was held: " << first->readAll().toStdString();
    ASSERT_EQ(::kill(pid_t(first->processId()), c.signal), 0);
    ASSERT_TRUE(first->waitForFinished(180000));
    if (c.trapped)
        EXPECT_TRUE(setups().isEmpty()) << "./run ended by signal " << c.signal << " before its set-up: " << pids(setups());
    else
        EXPECT_TRUE(within(10000, [&] { return setups().isEmpty(); })) << "./run killed outright left its set-up running: " << pids(setups());
    QSqlDatabase::removeDatabase(holder);
    QSqlDatabase::removeDatabase(adminName);

    auto second = start();
    ASSERT_TRUE(opensItsClient(*second));
    EXPECT_EQ(demoUser(), QStringLiteral("1"));
    QSqlDatabase::removeDatabase(adminName);
    // Whole: a set-up run once more finds nothing to do, and says nothing.
    QProcess again;
    again.setProcessEnvironment(env);
    again.setProcessChannelMode(QProcess::MergedChannels);
    again.start(tree + QStringLiteral("/build/tesron-setup"), {QStringLiteral("--socket"), socket, QStringLiteral("--demo")});
    ASSERT_TRUE(again.waitForFinished(120000));
    EXPECT_EQ(again.exitCode(), 0);
    EXPECT_EQ(again.readAll().trimmed().toStdString(), "");
    EXPECT_EQ(letItEnd(*second), 0) << second->readAll().toStdString();
    EXPECT_TRUE(servers().isEmpty()) << pids(servers());
}

INSTANTIATE_TEST_SUITE_P(Signals, WhileItsSetUpRuns,
                         ::testing::Values(SetUpStop{"Term", SIGTERM, true}, SetUpStop{"HangUp", SIGHUP, true},
                                           SetUpStop{"Interrupt", SIGINT, true}, SetUpStop{"Kill", SIGKILL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- killed outright with its client open ----

struct KillWithTheClientOpen {
    const char* name;
    bool printServerToo;   // the print server killed outright as well: its socket and pid file stay behind
};

void PrintTo(const KillWithTheClientOpen& k, std::ostream* os) { *os << k.name; }

class KilledWithItsClientOpen : public RunTree, public ::testing::WithParamInterface<KillWithTheClientOpen> {};

TEST_P(KilledWithItsClientOpen, TheNextRunStartsOnTheFoldersServersAndStopsThem) {
    const KillWithTheClientOpen c = GetParam();
    withItsPrintServer();
    auto first = start();
    ASSERT_TRUE(opensItsClient(*first));
    ASSERT_EQ(::kill(-pid_t(first->processId()), SIGKILL), 0);
    ASSERT_TRUE(first->waitForFinished(60000));
    if (c.printServerToo) {
        for (qint64 p : printServers()) ::kill(pid_t(p), SIGKILL);
        ASSERT_TRUE(within(10000, [&] { return printServers().isEmpty(); })) << pids(printServers());
        ASSERT_TRUE(QFileInfo::exists(printers() + QStringLiteral("/cups.sock"))) << "a killed print server left no socket to mislead";
    }

    auto second = start();
    ASSERT_TRUE(opensItsClient(*second));
    EXPECT_EQ(servers().size(), 1) << pids(servers());
    EXPECT_EQ(printServers().size(), 1) << pids(printServers());
    EXPECT_EQ(printServerSays(), QStringLiteral("scheduler is running printer ZEBRA_ETIQUETA is idle"));
    EXPECT_EQ(demoUser(), QStringLiteral("1"));
    QSqlDatabase::removeDatabase(adminName);
    EXPECT_EQ(letItEnd(*second), 0) << second->readAll().toStdString();
    EXPECT_TRUE(servers().isEmpty()) << pids(servers());
    EXPECT_TRUE(printServers().isEmpty()) << pids(printServers());
}

INSTANTIATE_TEST_SUITE_P(Kills, KilledWithItsClientOpen,
                         ::testing::Values(KillWithTheClientOpen{"ItsGroup", false}, KillWithTheClientOpen{"ItsGroupAndItsPrintServer", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- two at once on one folder ----

TEST_F(RunTree, TwoRunsAtOnceOnANewFolderShareOneOfEachServerUntilTheLastEnds) {
    withItsPrintServer();
    const QString a = QStringLiteral("first"), b = QStringLiteral("second");
    auto first = start(a);
    auto second = start(b);
    ASSERT_TRUE(opensItsClient(*first, a));
    ASSERT_TRUE(opensItsClient(*second, b));
    EXPECT_EQ(servers().size(), 1) << pids(servers());
    EXPECT_EQ(printServers().size(), 1) << pids(printServers());

    ASSERT_EQ(letItEnd(*first, a), 0);
    const QString said = QString::fromLocal8Bit(first->readAll());
    EXPECT_TRUE(said.contains(QStringLiteral("Another ./run on %1 still works: its servers are left running for it.").arg(data)))
        << said.toStdString();
    EXPECT_EQ(servers().size(), 1) << "the first ./run's end stopped the database server under the second's client";
    EXPECT_EQ(one(QStringLiteral("SELECT 1")), QStringLiteral("1"));
    QSqlDatabase::removeDatabase(adminName);
    EXPECT_EQ(printServers().size(), 1) << "the first ./run's end stopped the print server under the second's client";
    EXPECT_EQ(printServerSays(), QStringLiteral("scheduler is running printer ZEBRA_ETIQUETA is idle"));

    EXPECT_EQ(letItEnd(*second, b), 0) << second->readAll().toStdString();
    EXPECT_TRUE(servers().isEmpty()) << "the last ./run left its database server running: " << pids(servers());
    EXPECT_TRUE(printServers().isEmpty()) << "the last ./run left its print server running: " << pids(printServers());
}

// ---- a stop during a start ----

struct StopMoment {
    const char* name;
    const char* appears;   // under the server's folder: the stop comes once it exists
};

void PrintTo(const StopMoment& m, std::ostream* os) { *os << m.name; }

class StoppedDuringAStart : public RunTree, public ::testing::WithParamInterface<StopMoment> {};

TEST_P(StoppedDuringAStart, OfANewFolderTheStopWaitsForItAndLeavesNoServer) {
    const StopMoment m = GetParam();
    auto starting = privateServer(QStringLiteral("start"));
    const QString moment = data + QLatin1Char('/') + QLatin1String(m.appears);
    const bool reached = within(120000, [&] {
        return !QDir(QFileInfo(moment).path()).entryList({QFileInfo(moment).fileName()}, QDir::AllEntries).isEmpty() ||
               starting->state() == QProcess::NotRunning;
    });
    ASSERT_TRUE(reached && starting->state() == QProcess::Running)
        << "the start ended before " << m.appears << " appeared: " << starting->readAll().toStdString();

    auto stop = privateServer(QStringLiteral("stop"));
    ASSERT_TRUE(stop->waitForFinished(280000));
    EXPECT_EQ(stop->exitCode(), 0) << stop->readAll().toStdString();
    EXPECT_TRUE(anyOfTheFolder().isEmpty()) << "a server of the folder runs after the stop returned: " << pids(anyOfTheFolder());
    ASSERT_TRUE(starting->waitForFinished(60000));
    EXPECT_EQ(starting->exitCode(), 0) << starting->readAll().toStdString();
    EXPECT_TRUE(within(5000, [&] { return anyOfTheFolder().isEmpty(); })) << pids(anyOfTheFolder());
}

INSTANTIATE_TEST_SUITE_P(Moments, StoppedDuringAStart,
                         ::testing::Values(StopMoment{"AsItsDataFolderIsMade", "data.making.*"},
                                           StopMoment{"AsItsServerIsLaunched", "mysqld.err"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
