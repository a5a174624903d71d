#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace db {

// The head of the first packet a server sends a new connection over TCP, before any sign-in.
struct ServerGreeting {
    quint32 connectionId = 0;    // the id the server gave the connection
    quint16 capabilities = 0;    // the low half of its capabilities (CLIENT_SSL among them)
    quint16 localPort = 0;       // this end's port, as the server lists the connection
};

// Connects to the host and port and reads the server's greeting, waiting up to two seconds for
// the connection and as long for the greeting; nothing when none comes (no server there, or one
// that refuses this computer before it greets). `whileOpen`, when given, is called with the
// greeting while the connection is still held, so the server still lists it.
std::optional<ServerGreeting> greetingAt(const QString& host, int port, const std::function<void(const ServerGreeting&)>& whileOpen = {});

} // namespace db
