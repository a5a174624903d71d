#include "platform/EndSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ui {
namespace {

// The signal handler may only write a byte; the loop reads it and does the work.
int g_pipe[2] = {-1, -1};
std::function<void()>& endHandler() {
    static std::function<void()> h;
    return h;
}

extern "C" void onSignal(int sig) {
    const int saved = errno;
    const char b = char(sig);
    (void)!::write(g_pipe[1], &b, 1);
    errno = saved;
}

// A file written past the user's file-size limit (ulimit -f) fails as a write, which the program
// tells as it tells a full disk (what stood there kept), instead of the system's signal for it
// ending the program: from its start, before any file is written.
const bool kFileSizeSignalIgnored = [] {
    struct sigaction sa = {};
    sa.sa_handler = SIG_IGN;
    sigemptyset(&sa.sa_mask);
    return ::sigaction(SIGXFSZ, &sa, nullptr) == 0;
}();

} // namespace

void onEndSignals(std::function<void()> handler) {
    (void)kFileSizeSignalIgnored;
    endHandler() = std::move(handler);
    if (g_pipe[0] >= 0) return;
    // Closed on exec: a program the client starts never holds the channel.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_pipe) != 0) return;
    struct sigaction sa = {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &sa, nullptr);
    if (QCoreApplication::instance()) {
        auto* n = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(n, &QSocketNotifier::activated, n, [] { handleEndSignal(); });
    }
}

bool handleEndSignal() {
    if (g_pipe[0] < 0) return false;
    char buf[64];
    bool arrived = false;
    while (::read(g_pipe[0], buf, sizeof buf) > 0) arrived = true;
    if (arrived && endHandler()) endHandler()();
    return arrived;
}

} // namespace ui
