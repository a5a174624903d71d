#include "platform/ChildPrograms.h"
#include "platform/EndSignals.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// A line of the process's status ("SigIgn:\t0000000000001000"), its value read as hexadecimal.
quint64 statusMask(qint64 pid, const char* field) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return ~0ull;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().toULongLong(nullptr, 16);
    return ~0ull;
}

// A socket as a library opens it, without close-on-exec, at a number no program's own use takes.
int opened() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const int high = ::fcntl(s, F_DUPFD, 100);
    ::close(s);
    return high;
}

QStringList descriptorsOf(qint64 pid) {
    QStringList fds = QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    std::sort(fds.begin(), fds.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    return fds;
}

// Whether the process waits in the system call sleep(1) makes, its loading done.
bool sleeping(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return false;
    const int call = f.readAll().split(' ').value(0).toInt();
    return call == SYS_clock_nanosleep || call == SYS_nanosleep;
}

// The client's state when it starts a program: its signal channel, SIGXFSZ and SIGPIPE ignored (the
// first by itself, the second as a library may), and a descriptor a library opened without
// close-on-exec (as the database client's socket is). What it starts has none of it.
TEST(ChildProgramsTest, AProgramTheClientStartsHasTheDefaultSignalsAndNoneOfItsDescriptors) {
    ui::onEndSignals([] {});
    ::signal(SIGPIPE, SIG_IGN);
    struct sigaction xfsz = {};
    ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &xfsz), 0);
    ASSERT_EQ(xfsz.sa_handler, SIG_IGN) << "the client no longer ignores SIGXFSZ: this test starts from a state it does not have";
    const int inherited = opened();
    ASSERT_GE(inherited, 100);

    qint64 pid = 0;
    ASSERT_TRUE(ui::startDetachedProgram(QStringLiteral("sleep"), {QStringLiteral("30")}, &pid));
    ASSERT_GT(pid, 0);
    // Once its program runs (the exec done), the process is what the program was given.
    const QDeadlineTimer deadline(20000);
    while (!QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/sleep")) && !deadline.hasExpired())
        QThread::msleep(5);
    ASSERT_TRUE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget().endsWith(QLatin1String("/sleep")));
    // Just after its exec the program's loader opens its libraries one at a time: its descriptors
    // are read once it sleeps, when only what it was given is left.
    const QDeadlineTimer asleep(20000);
    while (!sleeping(pid) && !asleep.hasExpired()) QThread::msleep(5);
    ASSERT_TRUE(sleeping(pid)) << "the program started never went to sleep";
    EXPECT_EQ(descriptorsOf(pid), (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}))
        << "the program started holds descriptors of the client beyond the standard three";
    EXPECT_EQ(statusMask(pid, "SigIgn:"), 0u) << "the program started ignores signals the client ignored (SIGXFSZ is bit "
                                              << SIGXFSZ - 1 << ")";
    EXPECT_EQ(statusMask(pid, "SigBlk:"), 0u) << "the program started has signals blocked";
    // It is apart from the client: another session, which a hang-up of the client's does not reach.
    EXPECT_NE(::getsid(pid_t(pid)), ::getsid(0));
    ::kill(pid_t(pid), SIGKILL);
    ::close(inherited);
}

// The program the desktop names is not there: told at once, nothing left running.
TEST(ChildProgramsTest, AProgramThatCannotStartIsToldAtOnce) {
    EXPECT_FALSE(ui::startDetachedProgram(QStringLiteral("programa-que-nao-existe-tesron"), {}));
    QFile notExecutable(QDir::temp().filePath(QStringLiteral("tesron-not-a-program-%1").arg(::getpid())));
    ASSERT_TRUE(notExecutable.open(QIODevice::WriteOnly));
    notExecutable.close();
    EXPECT_FALSE(ui::startDetachedProgram(notExecutable.fileName(), {}));
    notExecutable.remove();
}

// A program the client waits for (the desktop's query of its programs) gets the same.
TEST(ChildProgramsTest, AProgramTheClientWaitsForHasTheDefaultSignalsAndNoneOfItsDescriptors) {
    ::signal(SIGXFSZ, SIG_IGN);
    const int inherited = opened();
    ASSERT_GE(inherited, 100);
    QProcess p;
    p.setChildProcessModifier(ui::resetChildProcess);
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("grep ^SigIgn /proc/self/status; ls /proc/self/fd")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QStringList out = QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(out.first().section(QLatin1Char('\t'), 1).toULongLong(nullptr, 16), 0u)
        << "the program waited for ignores signals the client ignored: " << out.first().toStdString();
    EXPECT_FALSE(out.contains(QString::number(inherited)))
        << "the program waited for holds the client's descriptor " << inherited << ": " << out.join(QLatin1Char(' ')).toStdString();
    ::close(inherited);
}

} // namespace
