// The servers a test starts of its own (a database server, a print server) end when its process
// ends, however it ends: killed part-way as its time limit kills it (its whole process tree
// stopped, then killed), none of them is left running, a database server it had stopped
// included, and their folders are gone.
#include "tests/support/PrivateCups.h"
#include "tests/support/ServerControl.h"
#include "tests/support/TestAgain.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <functional>

using namespace testing_support;

namespace {

const char kRole[] = "TESRON_KILLED_PART_WAY";

// The processes whose command line names a path inside the folder, each with its state letter.
QMap<qint64, char> processesIn(const QString& folder) {
    QMap<qint64, char> out;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0) continue;
        QFile cmd(QStringLiteral("/proc/%1/cmdline").arg(pid)), stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!cmd.open(QIODevice::ReadOnly) || !stat.open(QIODevice::ReadOnly)) continue;
        const QByteArray line = ' ' + cmd.readAll().replace('\0', ' ');
        if (!line.contains(' ' + QFile::encodeName(folder) + '/') && !line.contains('=' + QFile::encodeName(folder) + '/')) continue;
        const QByteArray st = stat.readAll();
        const qsizetype close = st.lastIndexOf(')');
        const char state = close > 0 && close + 2 < st.size() ? st.at(close + 2) : '?';
        if (state != 'Z' && state != 'X') out.insert(pid.toLongLong(), state);
    }
    return out;
}

// A process and all it started, as their parents say.
QList<qint64> treeOf(qint64 root) {
    QList<qint64> tree{root};
    for (qsizetype i = 0; i < tree.size(); ++i)
        for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (pid.toLongLong() <= 0 || !stat.open(QIODevice::ReadOnly)) continue;
            const QByteArray st = stat.readAll();
            const QList<QByteArray> rest = st.mid(st.lastIndexOf(')') + 2).split(' ');
            if (rest.size() > 1 && rest.at(1).toLongLong() == tree.at(i)) tree << pid.toLongLong();
        }
    return tree;
}

// The part the killed program runs: its server up, the folder said, then nothing until it is killed.
[[noreturn]] void holdAServer(const QByteArray& role) {
    std::unique_ptr<StoppableServer> database;
    std::unique_ptr<PrivateCups> print;
    QString folder;
    if (role == "database") {
        database = std::make_unique<StoppableServer>();
        database->stop();
        folder = QFileInfo(QFileInfo(database->socket()).absolutePath()).absolutePath();
    } else {
        print = std::make_unique<PrivateCups>();
        if (!print->running()) std::fprintf(stdout, "no print server: %s\n", qPrintable(print->error()));
        folder = QFileInfo(QFileInfo(print->socket()).absolutePath()).absolutePath();
    }
    std::fprintf(stdout, "FOLDER %s\n", qPrintable(folder));
    std::fflush(stdout);
    for (;;) QThread::sleep(600);
}

TEST(OwnServers, EndWhenTheirTestIsKilledPartWay) {
    if (const QByteArray role = qgetenv(kRole); !role.isEmpty()) holdAServer(role);
    struct Case {
        const char* role;
        char state;   // of its server when the test is killed
    };
    for (const Case& c : {Case{"database", 'T'}, Case{"print", 'S'}}) {
        SCOPED_TRACE(c.role);
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        ASSERT_TRUE(startAgain(run, {{QString::fromLatin1(kRole), QString::fromLatin1(c.role)}}));
        QString said, folder;
        for (const QDeadlineTimer deadline(180000); folder.isEmpty() && !deadline.hasExpired() && run.state() == QProcess::Running;) {
            run.waitForReadyRead(200);
            said += QString::fromLocal8Bit(run.readAll());
            for (const QString& line : said.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("FOLDER ")) && said.contains(line + QLatin1Char('\n'))) folder = line.mid(7);
        }
        ASSERT_FALSE(folder.isEmpty()) << "the test's server did not start:\n" << said.toStdString();
        const QMap<qint64, char> before = processesIn(folder);
        ASSERT_FALSE(before.isEmpty()) << "no server runs in " << folder.toStdString();
        if (c.state == 'T') EXPECT_TRUE(std::all_of(before.begin(), before.end(), [](char s) { return s == 'T'; })) << "the server is not stopped";
        // As the time limit kills it: every process of its tree stopped, then killed.
        const QList<qint64> tree = treeOf(run.processId());
        for (qint64 pid : tree) ::kill(pid_t(pid), SIGSTOP);
        for (qint64 pid : tree) ::kill(pid_t(pid), SIGKILL);
        run.waitForFinished(10000);
        QMap<qint64, char> left = processesIn(folder);
        for (const QDeadlineTimer deadline(90000); (!left.isEmpty() || QFileInfo::exists(folder)) && !deadline.hasExpired();) {
            QThread::msleep(100);
            left = processesIn(folder);
        }
        EXPECT_TRUE(left.isEmpty()) << left.size() << " of the killed test's servers still run in " << folder.toStdString()
                                    << ", the first " << left.firstKey();
        EXPECT_FALSE(QFileInfo::exists(folder)) << "the killed test's server folder is still there: " << folder.toStdString();
    }
}

} // namespace
