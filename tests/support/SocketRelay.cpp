#include "tests/support/SocketRelay.h"

#include <QFile>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testing_support {
namespace {

sockaddr_un addressOf(const QString& path) {
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    if (size_t(p.size()) >= sizeof a.sun_path) throw std::runtime_error("socket path too long");
    memcpy(a.sun_path, p.constData(), p.size());
    return a;
}

int connectTo(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(path);
    if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
        if (fd >= 0) ::close(fd);
        return -1;
    }
    return fd;
}

// Moves what is waiting on `from` to `to`; false when either side is gone.
bool pass(int from, int to) {
    char buf[16384];
    const ssize_t n = ::read(from, buf, sizeof buf);
    if (n <= 0) return false;
    for (ssize_t off = 0; off < n;) {
        const ssize_t w = ::send(to, buf + off, size_t(n - off), MSG_NOSIGNAL);
        if (w <= 0) return false;
        off += w;
    }
    return true;
}

} // namespace

SocketRelay::SocketRelay(const QString& serverSocket) : m_target(serverSocket) {
    m_path = m_dir.path() + QStringLiteral("/relay.sock");
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un a = addressOf(m_path);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 || ::listen(m_listen, 64) != 0)
        throw std::runtime_error("relay socket");
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("relay pipe");
    m_thread = std::thread([this] { loop(); });
}

SocketRelay::~SocketRelay() {
    m_stop = true;
    wake();
    m_thread.join();
    for (auto& p : m_pairs) { ::close(p.first); ::close(p.second); }
    for (int c : m_waiting) ::close(c);
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

void SocketRelay::freeze(bool on) {
    m_frozen = on;
    wake();
    // A round that began before still passes what it finds waiting.
    while (m_frozenTaken != on) std::this_thread::yield();
}

void SocketRelay::dropAll() {
    m_drop = true;
    wake();
    while (m_drop) std::this_thread::yield();
}

void SocketRelay::wake() {
    const char c = 1;
    (void)!::write(m_wake[1], &c, 1);
}

void SocketRelay::loop() {
    while (!m_stop) {
        if (m_drop) {
            for (auto& p : m_pairs) { ::close(p.first); ::close(p.second); }
            m_pairs.clear();
            for (int c : m_waiting) ::close(c);
            m_waiting.clear();
            m_drop = false;
        }
        const bool frozen = m_frozen;
        m_frozenTaken = frozen;
        if (!frozen) {
            for (int c : m_waiting) {
                const int s = connectTo(m_target);
                if (s < 0) ::close(c);
                else m_pairs.emplace_back(c, s);
            }
            m_waiting.clear();
        }
        std::vector<pollfd> fds{{m_wake[0], POLLIN, 0}, {m_listen, POLLIN, 0}};
        if (!frozen)
            for (auto& p : m_pairs) {
                fds.push_back({p.first, POLLIN, 0});
                fds.push_back({p.second, POLLIN, 0});
            }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) {
            char buf[64];
            while (::read(m_wake[0], buf, sizeof buf) > 0) {}
        }
        if (fds[1].revents & POLLIN) {
            const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (c >= 0) m_waiting.push_back(c);
        }
        if (frozen) continue;
        std::vector<std::pair<int, int>> keep;
        for (size_t i = 0; i < m_pairs.size(); ++i) {
            const auto& p = m_pairs[i];
            const short rc = fds[2 + 2 * i].revents, rs = fds[3 + 2 * i].revents;
            bool ok = true;
            if (rc) ok = pass(p.first, p.second);
            if (ok && rs) ok = pass(p.second, p.first);
            if (ok) keep.push_back(p);
            else { ::close(p.first); ::close(p.second); }
        }
        m_pairs.swap(keep);
    }
}

} // namespace testing_support
