#include "platform/ChildPrograms.h"

#include <QFile>
#include <QStandardPaths>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace ui {

void resetChildProcess() {
    struct sigaction standard = {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    // The ones the client ignores (SIGXFSZ, and SIGPIPE where a library ignores it) stay ignored
    // across exec unless set back.
    for (int sig = 1; sig < NSIG; ++sig)
        if (sig != SIGKILL && sig != SIGSTOP) ::sigaction(sig, &standard, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Closed at exec, not now: a descriptor the caller still needs until then (its report of a
    // failed exec) stays.
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
    rlimit files{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY ? files.rlim_cur : 65536;
    for (rlim_t fd = 3; fd < last; ++fd) ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
}

namespace {

// What the processes between fork and exec tell the client, one whole message per write.
struct Report {
    char what;   // 'p': the program's process id; 'e': exec failed with this errno
    int value;
};

void tell(int fd, char what, int value) {
    const Report r{what, value};
    (void)!::write(fd, &r, sizeof r);
}

} // namespace

bool startDetachedProgram(const QString& program, const QStringList& args, qint64* pid) {
    const QString path = program.contains(QLatin1Char('/')) ? program : QStandardPaths::findExecutable(program);
    if (path.isEmpty()) return false;
    // Everything the child needs is made before the fork: after it only what a signal handler may do.
    const QByteArray file = QFile::encodeName(path);
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& a : args) words.push_back(a.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return false;
    const pid_t middle = ::fork();
    if (middle < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (middle == 0) {
        ::close(report[0]);
        ::setsid();
        // The program's parent ends at once: nobody waits for the program, the system reaps it.
        const pid_t child = ::fork();
        if (child != 0) {
            tell(report[1], 'p', int(child));
            ::_exit(child < 0 ? 1 : 0);
        }
        resetChildProcess();
        ::execv(file.constData(), argv.data());
        tell(report[1], 'e', errno);
        ::_exit(127);
    }
    ::close(report[1]);
    // Read until both have gone: the middle one ended, the program's exec closed its end.
    qint64 started = -1;
    bool failed = false;
    for (;;) {
        Report r{};
        const ssize_t n = ::read(report[0], &r, sizeof r);
        if (n < 0 && errno == EINTR) continue;
        if (n != ssize_t(sizeof r)) break;
        if (r.what == 'p') started = r.value;
        else if (r.what == 'e') failed = true;
    }
    ::close(report[0]);
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    if (failed || started <= 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    if (pid) *pid = started;
    return true;
}

} // namespace ui
