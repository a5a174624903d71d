#pragma once
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testing_support {

// Passes bytes between clients on a Unix socket of its own and the test server, and
// can stop passing them (a server that hangs) or cut every connection (a restart).
class SocketRelay {
public:
    explicit SocketRelay(const QString& serverSocket);
    ~SocketRelay();
    QString path() const { return m_path; }
    // While frozen nothing is passed either way and new clients get no answer. Returns once the
    // relay has taken the change: nothing sent after a freeze is passed.
    void freeze(bool on);
    void dropAll();
private:
    void loop();
    void wake();
    QTemporaryDir m_dir;
    QString m_target, m_path;
    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<bool> m_stop{false}, m_frozen{false}, m_drop{false};
    std::atomic<bool> m_frozenTaken{false};   // what the relay's current round goes by
    std::vector<std::pair<int, int>> m_pairs;   // client, server
    std::vector<int> m_waiting;                 // clients accepted while frozen
    std::thread m_thread;
};

} // namespace testing_support
