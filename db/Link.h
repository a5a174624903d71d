#pragma once
// Inside the database layer only: the physical connections of this thread, the
// connection that statements run on, and the open transactions.
#include "db/Connection.h"
#include "db/PreparedStatement.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <list>
#include <memory>
#include <vector>

struct st_mysql;

namespace db::detail {

// Prepared statements of one connection, least recently used first out.
template <class Statement>
class StatementCache {
public:
    static constexpr int kCapacity = 32;
    Statement* find(const QString& sql) {
        auto it = m_index.find(sql);
        if (it == m_index.end()) return nullptr;
        m_order.splice(m_order.begin(), m_order, *it);
        return m_order.front().second.get();
    }
    Statement* insert(const QString& sql, std::unique_ptr<Statement> s) {
        if (int(m_order.size()) >= kCapacity) {
            m_index.remove(m_order.back().first);
            m_order.pop_back();
        }
        m_order.emplace_front(sql, std::move(s));
        m_index.insert(sql, m_order.begin());
        return m_order.front().second.get();
    }
    void remove(const QString& sql) {
        auto it = m_index.find(sql);
        if (it == m_index.end()) return;
        m_order.erase(*it);
        m_index.erase(it);
    }
    void clear() {
        m_index.clear();
        m_order.clear();
    }
    int size() const { return int(m_order.size()); }
private:
    using Entry = std::pair<QString, std::unique_ptr<Statement>>;
    std::list<Entry> m_order;
    QHash<QString, typename std::list<Entry>::iterator> m_index;
};


class ClientDriver;

// One physical connection of the pool, opened by the client library itself.
struct Link {
    QString name;      // the Qt connection name
    QString key;       // server, database, user and password it was opened with
    QString server;
    QString database, user, password;
    ServerAddress address;
    // The connection as Qt's database classes see it (db::CONEXAO_BANCO()), over `mysql`.
    QSqlDatabase db;
    ClientDriver* driver = nullptr;   // db's, which owns it
    st_mysql* mysql = nullptr;   // the connection while open; the link's own
    bool isOpen() const { return mysql != nullptr; }
    StatementCache<PreparedStatement> statements;
    // Lost while a transaction was open on it: refuses statements until it is reopened.
    bool broken = false;
    // Found alive by the ABRIR_CONEXAO that handed it out, with no statement since.
    bool checked = false;
    ~Link();
};

struct Current {
    Link* link = nullptr;
    QString purpose;   // the INI file it was opened for
};

struct TxRecord {
    Link* link = nullptr;
    QStringList purposes;   // INI files of the purposes that joined it
    int depth = 0;
    bool rollbackOnly = false;
    // The server undid it (a deadlock or a certification failure): nothing more runs in it.
    bool undone = false;
    // A statement that changes rows was sent in it: its commit may have written.
    bool wrote = false;
    quint64 serial = 0;
};

// The purpose identity of a call: two purpose names that read one INI file are one purpose.
QString purposeOf(const QString& purposeName);
// A purpose name that reads the INI file (for telling the user which connection it was).
QString purposeNameOf(const QString& iniPath);
// The purpose whose last open failed because its server did not answer; empty otherwise.
QString unansweredPurpose();
// The last attempt to open a connection failed because the server did not answer.
bool lastOpenUnanswered();
// The last open failed to open again a pooled connection whose server could not be reached.
bool lastOpenLost();
// Its words: the connection was lost and nothing of the step was written.
extern const QString kLostUnopened;

// The thread's connections were released with its thread-local state: nothing is left.
bool stateEnded();
Current& current();
quint64 generation();   // changes when the pool is emptied: saved links are gone
std::vector<TxRecord>& transactions();
TxRecord* transactionOn(const Link* link);
TxRecord* transactionBySerial(quint64 serial);
TxRecord* transactionForPurpose(const QString& purpose);
quint64 nextSerial();

// The link a statement runs on: a run-time error when none is current, or when a
// transaction of the same purpose is open on another connection.
Link& statementLink();
// Makes the link usable for the next statement: reopens a dropped connection outside
// a transaction; inside one, the step fails.
void ensureUsable(Link& link);
// A connection failure met by a statement on the link. Returns the message to raise.
QString connectionFailed(Link& link, bool timedOut);
bool reopen(Link& link);
// Closes the link's connection (it stays pooled, to be opened again).
void closeLink(Link& link);
bool isConnectionError(int nativeCode);
int statementTimeoutSeconds();

} // namespace db::detail
