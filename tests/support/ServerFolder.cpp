#include "tests/support/ServerFolder.h"
#include "db/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

QString script() { return db::sourceFile(QStringLiteral("tests/support/end-servers.sh")); }

QString base() {
    const QString run = qEnvironmentVariable("TESRON_TEST_SERVERS");
    if (!run.isEmpty() && QDir().mkpath(run)) return run;
    const QString shm = QStringLiteral("/dev/shm");
    return QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

// The watch's input, held by this process alone (close-on-exec: no program it starts keeps it),
// so the watch reads its end when this process ends, however it ends. -1 when the watch could not start.
int watchInput() {
    static std::mutex m;
    static int fd = -2;
    std::lock_guard<std::mutex> g(m);
    if (fd != -2) return fd;
    fd = -1;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return fd;
    QByteArray bash = QFile::encodeName(QStandardPaths::findExecutable(QStringLiteral("bash")));
    QByteArray path = QFile::encodeName(script());
    char watch[] = "--watch";
    char* argv[] = {bash.data(), path.data(), watch, nullptr};
    // Only what is safe between fork and exec in a process with threads.
    const pid_t child = ::fork();
    if (child == 0) {
        // Outside the test's process tree, session and group: what ends those spares the watch.
        ::setsid();
        if (::fork() != 0) ::_exit(0);
        ::dup2(ends[1], 0);
        // Nothing else of the test's: a lock or a connection it held would outlive it here.
        if (::syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
            for (int f = 3; f < 4096; ++f) ::close(f);
        ::execv(argv[0], argv);
        ::_exit(127);
    }
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        return fd;
    }
    ::waitpid(child, nullptr, 0);
    fd = ends[0];
    return fd;
}

void tell(const QString& verb, const QString& folder) {
    const int to = watchInput();
    if (to < 0) {
        std::fprintf(stderr, "no watch for %s: its servers end only with the test's own end\n", qPrintable(folder));
        return;
    }
    const QByteArray line = verb.toLocal8Bit() + ' ' + QFile::encodeName(folder) + '\n';
    (void)!::send(to, line.constData(), size_t(line.size()), MSG_NOSIGNAL);
}

} // namespace

ServerFolder::ServerFolder(const QString& name) : m_dir(base() + QLatin1Char('/') + name + QStringLiteral(".XXXXXX")) {
    if (m_dir.isValid()) tell(QStringLiteral("watch"), m_dir.path());
}

ServerFolder::~ServerFolder() {
    if (!m_dir.isValid()) return;
    endServersIn(m_dir.path());
    m_dir.remove();
    tell(QStringLiteral("done"), m_dir.path());
}

void endServersIn(const QString& folder) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral("bash"), {script(), folder});
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

} // namespace testing_support
