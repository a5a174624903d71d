/*
 * Opens a TCP connection to a MySQL-protocol server and reads the handshake packet the server
 * sends first, taking from it the connection id and the low capability bits. Nothing is sent, so
 * no sign-in begins. The socket is non-blocking: the connect and each read wait in poll, and a
 * failure there gives an empty result.
 */
#include "db/Greeting.h"

#include <QByteArray>
#include <arpa/inet.h>
#include <cerrno>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace db {

std::optional<ServerGreeting> greetingAt(const QString& host, int port, const std::function<void(const ServerGreeting&)>& whileOpen) {
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), QByteArray::number(port).constData(), &hints, &found) != 0 || !found) return std::nullopt;
    const int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, found->ai_protocol);
    // Each call waits up to 2 seconds afresh; a timeout or a poll error counts as not ready.
    const auto ready = [fd](short events) {
        pollfd p{fd, events, 0};
        return ::poll(&p, 1, 2000) == 1 && (p.revents & events);
    };
    std::optional<ServerGreeting> greeting;
    bool connected = false;
    if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) == 0) {
        connected = true;
    } else if (fd >= 0 && errno == EINPROGRESS && ready(POLLOUT)) {
        // Writable only means the connect has ended; SO_ERROR tells whether it succeeded.
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    // Three bytes of length and its number, then protocol 10, the version's text and its end, the
    // id, eight bytes of scramble, a filler, and the capabilities' low half.
    QByteArray packet;
    while (connected && !greeting && ready(POLLIN)) {
        char buf[512];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        packet.append(buf, n);
        if (packet.size() < 5 || uchar(packet[4]) != 10) break;
        const qsizetype end = packet.indexOf('\0', 5);
        // The packet may arrive in pieces: with the version's end at index 10, 26 bytes are
        // needed.
        if (end < 0 || packet.size() < end + 16) continue;
        ServerGreeting g;
        // Least significant byte first, so bytes 2C 01 00 00 give 300.
        for (int i = 4; i >= 1; --i) g.connectionId = (g.connectionId << 8) | uchar(packet[end + i]);
        g.capabilities = quint16(uchar(packet[end + 14]) | (uchar(packet[end + 15]) << 8));
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length);
        g.localPort = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&local)->sin6_port : reinterpret_cast<sockaddr_in*>(&local)->sin_port);
        greeting = g;
    }
    // Must run before the close, while the connection the id and local port describe is still open
    // here.
    if (greeting && whileOpen) whileOpen(*greeting);
    if (fd >= 0) ::close(fd);
    ::freeaddrinfo(found);
    return greeting;
}

} // namespace db
