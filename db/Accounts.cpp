#include "db/Accounts.h"
#include "db/AccountPlan.h"
#include "db/Connection.h"
#include "db/Greeting.h"
#include "db/Link.h"
#include "db/Migrations.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlDatabase>
#include <QTemporaryFile>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <mysql.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sodium.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

const QString kClientUser = QStringLiteral("tesron");
const QString kSharedPassword = QStringLiteral("tesron");
const QString kSetUpLock = QStringLiteral("tesron-setup");

namespace {

thread_local std::function<void(const QString&)> t_beforeStatement;

// The sign-in of every account made here: the only one the client allows.
const QString kNative = QLatin1String(kClientSignIn);
// The global right to grant, among the server's bits of global rights.
constexpr quint64 kGrantBit = 1024;

// Names that reach statement text: account and database names made by this program only.
QString plainName(const QString& name) {
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!ok.match(name).hasMatch()) throw SqlError(QStringLiteral("not a name of this program's: ") + name);
    return name;
}

QString account(const QString& user, const QString& host = QStringLiteral("localhost")) {
    return QStringLiteral("'%1'@'%2'").arg(plainName(user), workstationHost(host));
}

// A name the server's grant tables hold, quoted as the name it is.
QString ident(const QString& name) { return QLatin1Char('`') + QString(name).replace(QLatin1Char('`'), QStringLiteral("``")) + QLatin1Char('`'); }

// In a grant "_" stands for any character: the database's name escaped to mean itself only, as
// the grant tables then hold it.
QString exactDatabase(const QString& database) { return plainName(database).replace(QLatin1Char('_'), QStringLiteral("\\_")); }

const QString kRowRights = QStringLiteral("SELECT, INSERT, UPDATE, DELETE");

// A database's rights beyond the client's, by their columns in the server's table of them.
struct DatabaseRight {
    const char* column;
    const char* right;
};
const DatabaseRight kBeyondRows[] = {
    {"Create_priv", "CREATE"},          {"Drop_priv", "DROP"},
    {"Grant_priv", "GRANT OPTION"},     {"References_priv", "REFERENCES"},
    {"Index_priv", "INDEX"},            {"Alter_priv", "ALTER"},
    {"Create_tmp_table_priv", "CREATE TEMPORARY TABLES"},
    {"Lock_tables_priv", "LOCK TABLES"}, {"Create_view_priv", "CREATE VIEW"},
    {"Show_view_priv", "SHOW VIEW"},    {"Create_routine_priv", "CREATE ROUTINE"},
    {"Alter_routine_priv", "ALTER ROUTINE"}, {"Execute_priv", "EXECUTE"},
    {"Event_priv", "EVENT"},            {"Trigger_priv", "TRIGGER"},
    {"Delete_history_priv", "DELETE HISTORY"}, {"Show_create_routine_priv", "SHOW CREATE ROUTINE"},
};
const char* const kRowColumns[] = {"Select_priv", "Insert_priv", "Update_priv", "Delete_priv"};

// A statement's failure in the server's words, naming the statement (a password's hash left out);
// a server that stopped answering is said so.
[[noreturn]] void failed(const QSqlQuery& q, const QString& sql) {
    static const QRegularExpression secret(QStringLiteral(" IDENTIFIED BY PASSWORD '[^']*'"));
    const QSqlError e = q.lastError();
    const int code = e.nativeErrorCode().toInt();
    const QString statement = QString(sql).remove(secret).simplified().left(200);
    if (detail::isConnectionError(code))
        throw SqlError(QStringLiteral("The server stopped answering at the statement %1 (%2): nothing after it was sent. Once the server answers "
                                      "again, run the set-up again.")
                           .arg(statement, serverWords(e)),
                       code);
    throw SqlError(QStringLiteral("%1 [%2]").arg(serverWords(e), statement), code);
}

void exec(QSqlDatabase admin, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q(admin);
    q.prepare(sql);
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) failed(q, sql);
}

// A statement of the writer's: where a test stops it.
void send(QSqlDatabase admin, const QString& sql) {
    if (t_beforeStatement) t_beforeStatement(sql);
    exec(admin, sql);
}

QSqlQuery select(QSqlDatabase admin, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q(admin);
    q.prepare(sql);
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) failed(q, sql);
    return q;
}

// An account of the user's: its host and how it signs in.
struct Account {
    QString host, plugin, hash;
    bool signsInWith(const QString& h) const { return plugin == kNative && hash == h; }
};

// The user's accounts, the one at localhost first.
QVector<Account> accountsOf(QSqlDatabase admin, const QString& user) {
    QSqlQuery q = select(admin,
                         QStringLiteral("SELECT Host, JSON_VALUE(Priv, '$.plugin'), JSON_VALUE(Priv, '$.authentication_string') "
                                        "FROM mysql.global_priv WHERE User = ? ORDER BY Host <> 'localhost', Host"),
                         {user});
    QVector<Account> out;
    while (q.next()) out.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString()});
    return out;
}

// The folder's entry on the disk too: a renamed or new file outlives a power cut.
void syncFolder(const QString& file) {
    const int fd = ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

QString osUserName() {
    const passwd* pw = ::getpwuid(::geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

QSqlDatabase openAdmin(const QString& connectionName, const QString& socket) {
    if (!QSqlDatabase::contains(connectionName)) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        d.setHostName(QStringLiteral("localhost"));
        d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
        d.setUserName(osUserName());
    }
    QSqlDatabase d = QSqlDatabase::database(connectionName, false);
    if (!d.isOpen() && !d.open())
        throw SqlError(QStringLiteral("no administrator's access to the server on ") + socket + QStringLiteral(": ") + serverWords(d.lastError()));
    return d;
}

QString newPassword(int length) {
    if (sodium_init() < 0) throw SqlError(QStringLiteral("libsodium"));
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString p;
    for (int i = 0; i < length; ++i) p += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return p;
}

bool userExists(QSqlDatabase admin, const QString& user) { return !hostsOf(admin, user).isEmpty(); }

QStringList hostsOf(QSqlDatabase admin, const QString& user) {
    QSqlQuery q = select(admin, QStringLiteral("SELECT Host FROM mysql.global_priv WHERE User = ? ORDER BY Host"), {user});
    QStringList hosts;
    while (q.next()) hosts << q.value(0).toString();
    return hosts;
}

QString workstationHost(const QString& host) {
    // The characters of addresses, masks, names and their patterns: none that ends a quoted text.
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9.%_:/-]{1,255}$"));
    if (!ok.match(host).hasMatch())
        throw SqlError(QStringLiteral("'%1' is not a host workstations can connect from: name an address (192.168.1.20), a network "
                                      "(192.168.1.0/255.255.255.0) or a pattern (192.168.1.%)")
                           .arg(host));
    return host;
}

QString passwordHashOf(QSqlDatabase admin, const QString& user) {
    QSqlQuery q = select(admin, QStringLiteral("SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = ? AND Host = 'localhost'"),
                         {user});
    return q.next() ? q.value(0).toString() : QString();
}

QString passwordHash(const QString& password) {
    const QByteArray once = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
    return QLatin1Char('*') + QString::fromLatin1(QCryptographicHash::hash(once, QCryptographicHash::Sha1).toHex().toUpper());
}

void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password) {
    // The server takes no bound value here: it gets the password's hash, which is hex digits only.
    const QString hash = passwordHash(password);
    const QVector<Account> accounts = accountsOf(admin, user);
    if (accounts.isEmpty() || accounts.first().host != QLatin1String("localhost"))
        send(admin, QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user), hash));
    for (const Account& a : accounts) send(admin, QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user, a.host), hash));
}

QStringList rightsStatements(QSqlDatabase admin, const QString& user, const QString& host, const QStringList& databases) {
    const QString a = account(user, host);
    QStringList grant, revoke;
    // On the server: nothing.
    {
        QSqlQuery q = select(admin, QStringLiteral("SELECT JSON_VALUE(Priv, '$.access') FROM mysql.global_priv WHERE User = ? AND Host = ?"), {user, host});
        const quint64 access = q.next() ? q.value(0).toULongLong() : 0;
        if (access & ~kGrantBit) revoke << QStringLiteral("REVOKE ALL PRIVILEGES ON *.* FROM ") + a;
        if (access & kGrantBit) revoke << QStringLiteral("REVOKE GRANT OPTION ON *.* FROM ") + a;
    }
    // On each database: the client's rows on its own, nothing on any other.
    QHash<QString, QString> ours;
    for (const QString& d : databases) ours.insert(exactDatabase(d), d);
    QSet<QString> granted;
    {
        QSqlQuery q = select(admin, QStringLiteral("SELECT * FROM mysql.db WHERE User = ? AND Host = ?"), {user, host});
        while (q.next()) {
            const QSqlRecord r = q.record();
            const QString database = r.value(QStringLiteral("Db")).toString();
            auto held = [&](const char* column) {
                const int i = r.indexOf(QLatin1String(column));
                return i >= 0 && r.value(i).toString() == QLatin1String("Y");
            };
            QStringList beyond;
            for (const DatabaseRight& right : kBeyondRows)
                if (held(right.column)) beyond << QLatin1String(right.right);
            if (ours.contains(database)) {
                bool all = true;
                for (const char* column : kRowColumns) all = all && held(column);
                if (all) granted.insert(database);
                if (!beyond.isEmpty()) revoke << QStringLiteral("REVOKE %1 ON %2.* FROM %3").arg(beyond.join(QStringLiteral(", ")), ident(database), a);
                continue;
            }
            bool any = false;
            for (const char* column : kRowColumns) any = any || held(column);
            if (any || beyond.size() > int(beyond.contains(QStringLiteral("GRANT OPTION"))))
                revoke << QStringLiteral("REVOKE ALL PRIVILEGES ON %1.* FROM %2").arg(ident(database), a);
            if (beyond.contains(QStringLiteral("GRANT OPTION"))) revoke << QStringLiteral("REVOKE GRANT OPTION ON %1.* FROM %2").arg(ident(database), a);
        }
    }
    QStringList exact = ours.keys();
    exact.sort();
    for (const QString& d : exact)
        if (!granted.contains(d)) grant << QStringLiteral("GRANT %1 ON %2.* TO %3").arg(kRowRights, ident(d), a);
    // On tables, columns and routines: nothing.
    {
        QSqlQuery q = select(admin, QStringLiteral("SELECT Db, Table_name, FIND_IN_SET('Grant', Table_priv) > 0, "
                                                   "(Table_priv <> '' AND Table_priv <> 'Grant') OR Column_priv <> '' "
                                                   "FROM mysql.tables_priv WHERE User = ? AND Host = ? ORDER BY Db, Table_name"),
                             {user, host});
        while (q.next()) {
            const QString on = ident(q.value(0).toString()) + QLatin1Char('.') + ident(q.value(1).toString());
            if (q.value(3).toBool()) revoke << QStringLiteral("REVOKE ALL PRIVILEGES ON %1 FROM %2").arg(on, a);
            if (q.value(2).toBool()) revoke << QStringLiteral("REVOKE GRANT OPTION ON %1 FROM %2").arg(on, a);
        }
    }
    {
        QSqlQuery q = select(admin, QStringLiteral("SELECT Db, Routine_name, Routine_type, FIND_IN_SET('Grant', Proc_priv) > 0, "
                                                   "Proc_priv <> '' AND Proc_priv <> 'Grant' "
                                                   "FROM mysql.procs_priv WHERE User = ? AND Host = ? ORDER BY Db, Routine_name"),
                             {user, host});
        static const QRegularExpression kind(QStringLiteral("^(FUNCTION|PROCEDURE|PACKAGE|PACKAGE BODY)$"));
        while (q.next()) {
            const QString type = q.value(2).toString();
            if (!kind.match(type).hasMatch()) continue;
            const QString on = type + QLatin1Char(' ') + ident(q.value(0).toString()) + QLatin1Char('.') + ident(q.value(1).toString());
            if (q.value(4).toBool()) revoke << QStringLiteral("REVOKE ALL PRIVILEGES ON %1 FROM %2").arg(on, a);
            if (q.value(3).toBool()) revoke << QStringLiteral("REVOKE GRANT OPTION ON %1 FROM %2").arg(on, a);
        }
    }
    // No role.
    {
        QSqlQuery q = select(admin, QStringLiteral("SELECT Role FROM mysql.roles_mapping WHERE User = ? AND Host = ? ORDER BY Role"), {user, host});
        while (q.next()) revoke << QStringLiteral("REVOKE %1 FROM %2").arg(ident(q.value(0).toString()), a);
    }
    return grant + revoke;
}

void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases) {
    for (const Account& a : accountsOf(admin, user))
        for (const QString& sql : rightsStatements(admin, user, a.host, databases)) send(admin, sql);
}

QStringList accountStatements(const QString& user, const QString& host, const QString& hash, const QStringList& databases) {
    const QString a = account(user, host);
    static const QRegularExpression hex(QStringLiteral("^\\*[0-9A-F]{40}$"));
    if (!hex.match(hash).hasMatch()) throw SqlError(QStringLiteral("not a password's hash"));
    QStringList out{QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY PASSWORD '%2'").arg(a, hash),
                    QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(a, hash)};
    for (const QString& d : databases) out << QStringLiteral("GRANT %1 ON %2.* TO %3").arg(kRowRights, ident(exactDatabase(d)), a);
    // Then what it may hold beyond them, on the server and on those databases. Every server since
    // 10.3.4 knows these rights: the script runs on any the set-up serves.
    out << QStringLiteral("REVOKE ALL PRIVILEGES ON *.* FROM ") + a << QStringLiteral("REVOKE GRANT OPTION ON *.* FROM ") + a;
    QStringList beyond;
    for (const DatabaseRight& right : kBeyondRows)
        if (qstrcmp(right.right, "SHOW CREATE ROUTINE") != 0) beyond << QLatin1String(right.right);
    for (const QString& d : databases) out << QStringLiteral("REVOKE %1 ON %2.* FROM %3").arg(beyond.join(QStringLiteral(", ")), ident(exactDatabase(d)), a);
    return out;
}

QString passwordCheckScript(const QString& user, const QString& hash) {
    static const QRegularExpression hex(QStringLiteral("^\\*[0-9A-F]{40}$"));
    if (!hex.match(hash).hasMatch()) throw SqlError(QStringLiteral("not a password's hash"));
    const QString a = account(user);
    return QStringLiteral("DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE refusal TEXT;\n"
                          "  IF NOT EXISTS (SELECT 1 FROM mysql.user WHERE User = '%1' AND Host = 'localhost' AND authentication_string = '%2') THEN\n"
                          "    SET refusal = CONCAT('The database user %3 ', IF(EXISTS (SELECT 1 FROM mysql.user WHERE User = '%1' AND Host = 'localhost'), "
                          "'no longer signs in with the password this script was printed with', 'is gone'), ': its accounts at the workstations'' hosts "
                          "would be given an old password. Nothing was changed: print the script again, and run the new one.');\n"
                          "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = refusal;\n"
                          "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(plainName(user), hash, QString(a).replace(QLatin1Char('\''), QLatin1String("''")));
}

QStringList grantsOf(QSqlDatabase admin, const QString& user) {
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("SHOW GRANTS FOR ") + account(user))) failed(q, QStringLiteral("SHOW GRANTS FOR ") + account(user));
    static const QRegularExpression secret(QStringLiteral(" IDENTIFIED BY PASSWORD '[^']*'"));
    QStringList grants;
    while (q.next()) grants << q.value(0).toString().remove(secret);
    grants.sort();
    return grants;
}

void dropUser(QSqlDatabase admin, const QString& user) {
    for (const QString& host : hostsOf(admin, user)) exec(admin, QStringLiteral("DROP USER IF EXISTS ") + account(user, host));
}

void stopBeforeEachStatement(std::function<void(const QString&)> stop) { t_beforeStatement = std::move(stop); }

namespace {
thread_local std::function<void(const QString&)> t_beforeRename;
} // namespace

void stopBeforeEachRename(std::function<void(const QString&)> stop) { t_beforeRename = std::move(stop); }

QString tryWriteOwnerOnly(const QString& path, const QByteArray& bytes) {
    QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));   // created with mode 0600, never through a link
    if (!tmp.open()) return tmp.errorString();
    // Through the descriptor: a write cut short (a full disk, the file-size limit) keeps the
    // system's reason, which Qt's buffered write loses ("Unknown error").
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(tmp.handle(), bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return QString::fromLocal8Bit(std::strerror(n < 0 ? errno : ENOSPC));
        done += n;
    }
    // On the disk before its name replaces the old one: a power cut leaves one file or the other.
    if (::fsync(tmp.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // From here on the temporary file stays where a stop leaves it: the set-up's next run removes it.
    tmp.setAutoRemove(false);
    if (t_beforeRename) t_beforeRename(tmp.fileName());
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        tmp.remove();
        return why;
    }
    syncFolder(path);
    return QString();
}

void writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    const QString why = tryWriteOwnerOnly(path, bytes);
    if (!why.isEmpty()) throw SqlError(QStringLiteral("%1 could not be written (%2); the file there was left as it was.").arg(path, why));
}

void rewriteIniPassword(const QString& path, const QString& password) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("The connection file %1 could not be read: %2").arg(path, f.errorString()));
    QList<QByteArray> lines = f.readAll().split('\n');
    f.close();
    QString pw = password;
    const QByteArray line = "Senha = " + EMBARALHAR_SENHA(pw).toLatin1();
    bool found = false;
    for (QByteArray& l : lines) {
        if (!l.startsWith("Senha")) continue;
        l = l.endsWith('\r') ? line + '\r' : line;
        found = true;
    }
    if (!found) lines.insert(qMin(1, int(lines.size())), line);
    writeOwnerOnly(path, lines.join('\n'));
}

bool opensItsServer(const QString& path, QString* why) {
    QString server, user, password, database;
    ServerAddress address;
    if (!readConnectionFile(path, server, user, password, &database, &address)) {
        if (why) *why = QStringLiteral("it cannot be read");
        return false;
    }
    if (database.isEmpty() || user.isEmpty()) {
        if (why) *why = database.isEmpty() ? QStringLiteral("its Banco line names no database") : QStringLiteral("its usuario line names no user");
        return false;
    }
    if (address.badPort) {
        if (why) *why = QStringLiteral("its port line holds no port");
        return false;
    }
    // As the client opens its own connections: a certificate line is checked in the handshake.
    return signsInAt(address, user, password, database, why);
}

namespace {

// An IPv4 or IPv6 address as text; empty for any other kind.
QString textOf(const sockaddr* a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a->sa_family == AF_INET) ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(a)->sin_addr, text, sizeof text);
    else if (a->sa_family == AF_INET6) ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(a)->sin6_addr, text, sizeof text);
    return QString::fromLatin1(text);
}

// The addresses a host name or address stands for, as text.
QSet<QString> addressesOf(const QString& host) {
    QSet<QString> out;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0) return out;
    for (const addrinfo* a = found; a; a = a->ai_next) out.insert(textOf(a->ai_addr));
    ::freeaddrinfo(found);
    return out;
}

// Whether a connection to the address stays on this computer: one of its interfaces' addresses,
// or the loopback network.
bool onThisComputer(const QString& address) {
    if (address.startsWith(QLatin1String("127.")) || address == QLatin1String("::1")) return true;
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0) return false;
    bool found = false;
    for (const ifaddrs* i = all; i && !found; i = i->ifa_next) found = i->ifa_addr && address == textOf(i->ifa_addr);
    ::freeifaddrs(all);
    return found;
}

} // namespace

bool reachesThisServer(QSqlDatabase admin, const QString& socket, const ServerAddress& address) {
    // A file whose lines name no server reaches none (the library's default socket is no server it names).
    if (!address.refused.isEmpty()) return false;
    if (address.socket()) {
        // The same socket whatever its path's spelling (/var/run for /run, a link): the same inode.
        const QString path = address.server.startsWith(QLatin1Char('/')) ? address.server : QStringLiteral(MYSQL_UNIX_ADDR);
        struct stat a, b;
        return ::stat(QFile::encodeName(path).constData(), &a) == 0 && ::stat(QFile::encodeName(socket).constData(), &b) == 0 && S_ISSOCK(a.st_mode) &&
               a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }
    const QString host = address.server.isEmpty() || address.server == QLatin1String("localhost") ? QStringLiteral("127.0.0.1") : address.server;
    const int port = address.port ? address.port : MYSQL_PORT;
    // The server lists the connection it greeted, not yet signed in, by its id and this end's port.
    bool listed = false;
    const bool greeted = greetingAt(host, port, [&](const ServerGreeting& g) {
        QSqlQuery q = select(admin, QStringLiteral("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = ? AND USER = 'unauthenticated user' "
                                                   "AND HOST LIKE ?"),
                             {qulonglong(g.connectionId), QStringLiteral("%:") + QString::number(g.localPort)});
        listed = q.next() && q.value(0).toInt() == 1;
    }).has_value();
    if (greeted && listed) return true;
    // This computer's address on the port this server listens on is this server, as no other can
    // listen there: for a server that refuses this computer before it greets it, or an
    // administrator who may not list other connections (no PROCESS right).
    QSqlQuery q = select(admin, QStringLiteral("SELECT @@port, @@skip_networking, @@bind_address"));
    if (!q.next() || q.value(1).toBool() || q.value(0).toInt() != port) return false;
    const QString bind = q.value(2).toString().trimmed();
    const bool everywhere = bind.isEmpty() || bind == QLatin1String("*") || bind == QLatin1String("0.0.0.0") || bind == QLatin1String("::");
    QSet<QString> listening;
    for (const QString& b : bind.split(QLatin1Char(','), Qt::SkipEmptyParts)) listening += addressesOf(b.trimmed());
    for (const QString& a : addressesOf(host))
        if (onThisComputer(a) && (everywhere || listening.contains(a))) return true;
    return false;
}

namespace {

// The connection that holds the set-up's lock (id 0: none), and how the server lists it.
struct LockHolder {
    qulonglong id = 0;
    QString shown;
};

LockHolder setUpLockHolder(QSqlDatabase c) {
    QSqlQuery q = select(c, QStringLiteral("SELECT IS_USED_LOCK(?)"), {kSetUpLock});
    if (!q.next() || q.value(0).isNull()) return {};
    const qulonglong id = q.value(0).toULongLong();
    // An administrator sees every connection; the client's user its own only.
    QSqlQuery who = select(c, QStringLiteral("SELECT USER, HOST, TIME FROM information_schema.PROCESSLIST WHERE ID = ?"), {id});
    if (!who.next()) return {id, QStringLiteral("connection %1").arg(id)};
    return {id, QStringLiteral("connection %1, %2@%3, for %4 s").arg(id).arg(who.value(0).toString(), who.value(1).toString(), who.value(2).toString())};
}

QString secondsText(int n) { return n == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(n); }

} // namespace

void holdSetUpLock(QSqlDatabase c, int seconds, const std::function<void(const QString&)>& waiting) {
    const auto take = [&](int wait) {
        QSqlQuery q = select(c, QStringLiteral("SELECT GET_LOCK(?, ?)"), {kSetUpLock, wait});
        if (!q.next() || q.value(0).isNull()) throw SqlError(QStringLiteral("the set-up's lock could not be asked for: ") + serverWords(q.lastError()));
        return q.value(0).toInt() == 1;
    };
    if (take(0)) return;
    LockHolder holder = setUpLockHolder(c);
    if (seconds > 0) {
        if (waiting)
            waiting(QStringLiteral("Another set-up runs on this server (%1): this one waits for it to end, up to %2.").arg(holder.shown, secondsText(seconds)));
        // Asked in turns well within a statement's limit: a wait as long as the limit would be
        // told as a server that stopped answering.
        const int turn = std::max(1, statementTimeout() / 3);
        for (QDeadlineTimer left(qint64(seconds) * 1000); !left.hasExpired();)
            if (take(int(std::clamp<qint64>((left.remainingTime() + 999) / 1000, 1, turn)))) return;
        holder = setUpLockHolder(c);
    }
    throw SqlError(QStringLiteral("Another set-up still runs on this server (%1)%2: nothing was changed. Let it end, then run the set-up again; "
                                  "one that hangs is ended by ending its program, or in the server's client with KILL %3.")
                       .arg(holder.id == 0 ? QStringLiteral("it has just ended") : holder.shown,
                            seconds > 0 ? QStringLiteral(", after %1").arg(secondsText(seconds)) : QString(),
                            holder.id == 0 ? QStringLiteral("and its connection") : QString::number(holder.id)));
}

namespace {

// The cluster's lock row of the step table: no step of the schema's (appliedSteps reads from 1).
constexpr int kClusterLockRow = -1;

bool clusterNode(QSqlDatabase c) {
    QSqlQuery q = select(c, QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_VARIABLES WHERE VARIABLE_NAME = 'WSREP_ON'"));
    return q.next() && q.value(0).toString().compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
}

QString lockTable(const QString& database) { return ident(database) + QLatin1Char('.') + ident(kStepTable); }
// A member's address for its clients, where the node was told it (AUTO otherwise).
QString nodeAddress() {
    return QStringLiteral("IF(m.node_incoming_address IN ('', 'AUTO'), '', CONCAT(' (', m.node_incoming_address, ')'))");
}

// Who holds the cluster's lock, as every node reads it.
struct ClusterHolder {
    bool held = false;
    bool gone = false;   // its node is this one, or no longer in the cluster
    QString token;       // node/connection
    QString shown;
};

ClusterHolder clusterHolder(QSqlDatabase c, const QString& database, const QString& self) {
    QSqlQuery q = select(c, QStringLiteral("SELECT NOME, CHECKSUM, TIMESTAMPDIFF(SECOND, APLICADO_EM, NOW()), m.node_name, %2 "
                                           "FROM %1 l LEFT JOIN mysql.wsrep_cluster_members m ON m.node_uuid = SUBSTRING_INDEX(l.CHECKSUM, '/', 1) "
                                           "WHERE l.PASSO = ?")
                                .arg(lockTable(database), nodeAddress()),
                         {kClusterLockRow});
    ClusterHolder h;
    if (!q.next()) return h;
    h.held = true;
    h.token = q.value(1).toString();
    const QString node = h.token.section(QLatin1Char('/'), 0, 0);
    h.gone = node == self || q.value(3).isNull();
    h.shown = QStringLiteral("%1, for %2 s, through the node %3%4")
                  .arg(q.value(0).toString(), q.value(2).toString(), q.value(3).toString(), q.value(4).toString());
    return h;
}

} // namespace

bool holdClusterLock(QSqlDatabase admin, const QString& database, int seconds, const std::function<void(const QString&)>& waiting) {
    if (!clusterNode(admin)) return false;
    QSqlQuery found = select(admin, QStringLiteral("SELECT COUNT(*), COUNT(CASE WHEN TABLE_NAME = ? THEN 1 END) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ?"),
                             {kStepTable, database});
    const bool unversioned = found.next() && found.value(1).toInt() == 0 && found.value(0).toInt() > 0;
    exec(admin, createDatabaseStatement(database));
    exec(admin, stepTableStatement(database));
    if (unversioned) exec(admin, madeBeforeVersionsStatement(database));
    QSqlQuery me = select(admin, QStringLiteral("SELECT VARIABLE_VALUE, CONNECTION_ID(), LEFT(USER(), 120) FROM information_schema.GLOBAL_STATUS "
                                                "WHERE VARIABLE_NAME = 'WSREP_GCOMM_UUID'"));
    if (!me.next()) throw SqlError(QStringLiteral("this cluster node does not tell its name (wsrep_gcomm_uuid)"));
    const QString self = me.value(0).toString(), token = self + QLatin1Char('/') + me.value(1).toString(), who = me.value(2).toString();
    // Reads that see what every node committed before them.
    exec(admin, QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    QElapsedTimer clock;
    clock.start();
    bool told = false;
    for (;;) {
        const ClusterHolder h = clusterHolder(admin, database, self);
        QSqlQuery q(admin);
        if (!h.held) {
            q.prepare(QStringLiteral("INSERT INTO %1 (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (?, ?, ?, NOW())").arg(lockTable(database)));
            q.addBindValue(kClusterLockRow);
        } else if (h.gone) {
            // Conditioned on the holder read: of two nodes taking it over, one does.
            q.prepare(QStringLiteral("UPDATE %1 SET PASSO = ?, NOME = ?, CHECKSUM = ?, APLICADO_EM = NOW() WHERE PASSO = ? AND CHECKSUM = ?")
                          .arg(lockTable(database)));
            q.addBindValue(kClusterLockRow);
        }
        if (!h.held || h.gone) {
            q.addBindValue(who);
            q.addBindValue(token);
            if (h.held) {
                q.addBindValue(kClusterLockRow);
                q.addBindValue(h.token);
            }
            if (q.exec() && q.numRowsAffected() == 1) break;
            // Another node's insert or take-over came first (a duplicate key, or lost at its commit).
            const int code = q.lastError().nativeErrorCode().toInt();
            if (q.lastError().isValid() && code != 1062 && code != 1213) throw SqlError(q.lastError().text());
            QThread::msleep(200);
            continue;
        }
        if (!told && seconds > 0 && waiting) {
            waiting(QStringLiteral("Another set-up runs on this cluster (%1): this one waits for it to end, up to %2.").arg(h.shown, secondsText(seconds)));
            told = true;
        }
        if (clock.elapsed() >= qint64(seconds) * 1000)
            throw SqlError(QStringLiteral("Another set-up still runs on this cluster (%1)%2: nothing was changed. Let it end, then run the set-up again. "
                                          "Run every set-up of a cluster through one node: a set-up that was stopped there lets the lock go as the "
                                          "next one starts through that node (docs/operations.md, \"A Galera cluster\").")
                               .arg(h.shown, seconds > 0 ? QStringLiteral(", after %1").arg(secondsText(seconds)) : QString()));
        QThread::msleep(500);
    }
    exec(admin, QStringLiteral("SET SESSION wsrep_sync_wait = DEFAULT"));
    return true;
}

namespace {

QString onACluster() {
    return QStringLiteral("(SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_VARIABLES WHERE VARIABLE_NAME = 'WSREP_ON') = 'ON'");
}
QString thisNodesToken() {
    return QStringLiteral("CONCAT((SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'WSREP_GCOMM_UUID'), '/', CONNECTION_ID())");
}

} // namespace

QString clusterLockScript(const QString& database) {
    const QString table = lockTable(database);
    return QStringLiteral(
               "DELIMITER $$\nBEGIN NOT ATOMIC\n  DECLARE holder, gone TEXT;\n"
               "  DECLARE EXIT HANDLER FOR 1062, 1213\n"
               "    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Another set-up took the lock of this cluster as this script did: nothing was changed. "
               "Let it end, then run this script again, through the node every set-up of the cluster runs through.';\n"
               "  IF %1 THEN\n"
               "    %2;\n    %3;\n"
               "    SET SESSION wsrep_sync_wait = 1;\n"
               "    SET holder = (SELECT CONCAT(l.NOME, ', for ', TIMESTAMPDIFF(SECOND, l.APLICADO_EM, NOW()), ' s, through the node ', m.node_name, "
               "%7) FROM %4 l JOIN mysql.wsrep_cluster_members m ON m.node_uuid = SUBSTRING_INDEX(l.CHECKSUM, '/', 1) "
               "WHERE l.PASSO = %5 AND m.node_uuid <> (SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = 'WSREP_GCOMM_UUID'));\n"
               "    IF holder IS NOT NULL THEN\n"
               "      SET holder = CONCAT('Another set-up runs on this cluster (', holder, '): nothing was changed. Let it end, then run this script "
               "again, through that node: every set-up of a cluster runs through one node.');\n"
               "      SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = holder;\n"
               "    END IF;\n"
               "    -- A row of this node's, or of a node gone from the cluster, is a set-up that has gone.\n"
               "    SET gone = (SELECT CHECKSUM FROM %4 WHERE PASSO = %5);\n"
               "    DELETE FROM %4 WHERE PASSO = %5 AND CHECKSUM = gone;\n"
               "    INSERT INTO %4 (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (%5, LEFT(USER(), 120), %6, NOW());\n"
               "    SET SESSION wsrep_sync_wait = DEFAULT;\n"
               "  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(onACluster(), createDatabaseStatement(database), stepTableStatement(database), table)
        .arg(kClusterLockRow)
        .arg(thisNodesToken(), nodeAddress());
}

QString clusterUnlockScript(const QString& database) {
    return QStringLiteral("DELIMITER $$\nBEGIN NOT ATOMIC\n  IF %1 THEN\n    DELETE FROM %2 WHERE PASSO = %3 AND CHECKSUM = %4;\n  END IF;\nEND$$\nDELIMITER ;\n")
        .arg(onACluster(), lockTable(database))
        .arg(kClusterLockRow)
        .arg(thisNodesToken());
}

void releaseClusterLock(QSqlDatabase admin, const QString& database) {
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE PASSO = ? AND CHECKSUM = %2").arg(lockTable(database), thisNodesToken()));
    q.addBindValue(kClusterLockRow);
    q.exec();   // a connection gone leaves a row the next set-up through this node takes over
}

namespace {

// The temporary files writeOwnerOnly leaves beside the purposes' files when a run is stopped
// before their rename (the file's name, a dot and six letters or digits).
QFileInfoList leftovers(const QString& folder, const QStringList& names) {
    QStringList patterns;
    for (const QString& n : names) patterns << QRegularExpression::escape(n);
    const QRegularExpression leftover(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(patterns.join(QLatin1Char('|'))));
    QFileInfoList out;
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (leftover.match(f.fileName()).hasMatch()) out << f;
    return out;
}

// Before the server is given a new password, a file beside the main one holds it, named as a
// leftover and on the disk: a run stopped before any file took the password finds it there.
void writePending(const QString& main, const QString& socket, const QString& user, const QString& password) {
    // A folder made here is its owner's only, like the files in it.
    const QString folder = QFileInfo(main).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QTemporaryFile tmp(main + QStringLiteral(".XXXXXX"));
    QString pw = password;
    const QByteArray text = ("[CONEXAO]\nServidor = " + socket + "\nusuario=" + user + "\nSenha = " + EMBARALHAR_SENHA(pw) + '\n').toLatin1();
    if (!tmp.open() || tmp.write(text) != text.size() || !tmp.flush() || ::fsync(tmp.handle()) != 0)
        throw SqlError(QStringLiteral("A file beside %1 could not be written (%2); the password was not changed.").arg(main, tmp.errorString()));
    tmp.setAutoRemove(false);
    // A file opened without a name (O_TMPFILE) takes one only when asked for it: until then the
    // folder holds nothing, and a stop would lose the password.
    if (!QFileInfo::exists(tmp.fileName()))
        throw SqlError(QStringLiteral("A file beside %1 could not be written; the password was not changed.").arg(main));
    syncFolder(main);
}

// The host of the account just made as the server holds it (a name folded to lower case), read
// back: the one of the user's hosts not among those it had.
QString storedHost(QSqlDatabase admin, const QString& user, const QString& host, const QStringList& had) {
    for (const QString& h : hostsOf(admin, user))
        if (!had.contains(h) && h.compare(host, Qt::CaseInsensitive) == 0) return h;
    return host;
}

ClientFiles::Replaced replacedOf(AccountPlan::Why why) {
    switch (why) {
    case AccountPlan::Why::Asked: return ClientFiles::Replaced::Asked;
    case AccountPlan::Why::SharedReplaced: return ClientFiles::Replaced::SharedPassword;
    case AccountPlan::Why::NoFileSignedIn: return ClientFiles::Replaced::NoFileSignedIn;
    case AccountPlan::Why::StoppedChangeFinished: return ClientFiles::Replaced::StoppedChangeFinished;
    default: return ClientFiles::Replaced::No;
    }
}

} // namespace

namespace {

// What the folder and the server hold of the client's user, and what is decided of them: read
// before anything changes.
struct Found {
    QStringList purposes, names, databases;
    QVector<Account> accounts;
    bool hasLocal = false;   // the first account is the one at localhost
    AccountSurvey survey;
    AccountPlan plan;
};

QString fileIn(const QString& folder, const QString& purpose) { return folder + QLatin1Char('/') + QFileInfo(iniFileFor(purpose)).fileName(); }

Found findClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                      const QHash<QString, QString>& databaseOf) {
    using Survey = AccountSurvey;
    using Plan = AccountPlan;
    Found found;
    QStringList& purposes = found.purposes;
    QStringList& names = found.names;
    for (const QString& p : setupPurposes())
        if (databaseOf.contains(p)) purposes << p;
    auto fileOf = [&](const QString& p) { return fileIn(folder, p); };
    for (const QString& p : purposes) names << QFileInfo(fileOf(p)).fileName();
    if (purposes.isEmpty()) return found;
    found.databases = databaseOf.values();
    found.databases.sort();
    const QStringList& databases = found.databases;

    // ---- what there is ----
    found.accounts = accountsOf(admin, user.name);
    const QVector<Account>& accounts = found.accounts;
    const bool existed = !accounts.isEmpty();
    found.hasLocal = existed && accounts.first().host == QLatin1String("localhost");
    const Account* local = found.hasLocal ? &accounts.first() : nullptr;
    // The user's password is the one it signs in with at localhost (where it has no account there,
    // at another host).
    QHash<QString, bool> known;
    auto usersPassword = [&](const QString& password) {
        if (password.isEmpty()) return false;
        if (const auto it = known.constFind(password); it != known.constEnd()) return *it;
        bool is = false;
        if (local) {
            is = signsInAt(ServerAddress{socket}, user.name, password, QString(), nullptr);
        } else {
            const QString hash = passwordHash(password);
            for (const Account& a : accounts) is = is || a.signsInWith(hash);
        }
        known.insert(password, is);
        return is;
    };
    Survey& s = found.survey;
    s.road = user.newPassword == ClientUser::NewPassword::Asked             ? Survey::Road::NewPassword
             : user.newPassword == ClientUser::NewPassword::WhenNoneSignsIn ? Survey::Road::Demo
                                                                            : Survey::Road::Plain;
    s.userExists = existed;
    QVector<ServerAddress> addresses(purposes.size());
    // Asked once per address: the four files of a folder name one server.
    QHash<QString, bool> reached;
    auto reaches = [&](const ServerAddress& a) {
        const QString key = a.server + QLatin1Char('\n') + QString::number(a.port);
        if (!reached.contains(key)) reached.insert(key, reachesThisServer(admin, socket, a));
        return reached.value(key);
    };
    for (qsizetype i = 0; i < purposes.size(); ++i) {
        const QString file = fileOf(purposes.at(i));
        QString server, named, password;
        if (!QFileInfo::exists(file)) {
            s.files << Survey::File::Missing;
        } else if (!readConnectionFile(file, server, named, password, nullptr, &addresses[i]) || named != user.name ||
                   !reaches(addresses.at(i))) {
            s.files << Survey::File::NotOurs;
        } else if (user.replaced.contains(password)) {
            s.files << (!existed || usersPassword(password) ? Survey::File::HoldsShared : Survey::File::HoldsOther);
        } else {
            s.files << ((existed ? usersPassword(password) : !password.isEmpty()) ? Survey::File::Holds : Survey::File::HoldsOther);
        }
        s.passwords << password;
    }
    // A stopped run's files may hold the password it gave the server before every file took it.
    // The file written before a new password is given names no database: a stopped change.
    if (existed)
        for (const QFileInfo& f : leftovers(folder, names)) {
            QString server, named, password, database;
            if (readConnectionFile(f.filePath(), server, named, password, &database) && named == user.name && !user.replaced.contains(password) &&
                usersPassword(password)) {
                s.leftovers << password;
                if (database.isEmpty()) s.pending = password;
            }
        }
    for (const Account& a : accounts) {
        s.hostsApart = s.hostsApart || !local || a.plugin != kNative || a.hash != local->hash;
        s.rightsApart = s.rightsApart || !rightsStatements(admin, user.name, a.host, databases).isEmpty();
    }

    found.plan = planAccount(s);
    const Plan& plan = found.plan;
    if (plan.why == Plan::Why::NoFileSignsIn)
        throw SqlError(QStringLiteral("The database user %1 exists on this server, and no connection file in %2 signs in as it (%3). "
                                      "Every computer of the site holds its password in its connection files, so the set-up gives it no "
                                      "new one: copy the connection files (%4) into %2 from a folder or computer whose files sign in, "
                                      "then run the set-up again (docs/operations.md, \"Workstations\", says how). Or ask for a new password with "
                                      "--new-client-password: every other computer's connection files must then be copied again from %2.")
                           .arg(user.name, folder,
                                s.files.contains(Survey::File::HoldsOther) ? QStringLiteral("their password is not the user's")
                                                                           : QStringLiteral("it holds none of the client's"),
                                names.join(QStringLiteral(", "))));
    if (plan.why == Plan::Why::NoFileReachesThisServer)
        throw SqlError(QStringLiteral("No connection file in %1 is the client's on this server: each names another server or another user than %2 "
                                      "(%3). The set-up keeps the client's password only in files that reach this server, so it left the user and the files as they were: "
                                      "run it with the settings folder of this server's files, or remove the files that name another server "
                                      "for it to write them anew.")
                           .arg(folder, user.name, names.join(QStringLiteral(", "))));
    return found;
}

} // namespace

void refuseClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                       const QHash<QString, QString>& databaseOf) {
    findClientFiles(admin, socket, user, folder, databaseOf);
}

ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const std::function<void(const QString&)>& afterEach) {
    using Plan = AccountPlan;
    ClientFiles done;
    const Found found = findClientFiles(admin, socket, user, folder, databaseOf);
    const QStringList& purposes = found.purposes;
    const QStringList& names = found.names;
    const QStringList& databases = found.databases;
    const QVector<Account>& accounts = found.accounts;
    const bool existed = !accounts.isEmpty();
    const Account* local = found.hasLocal ? &accounts.first() : nullptr;
    const Plan& plan = found.plan;
    auto fileOf = [&](const QString& p) { return fileIn(folder, p); };
    if (purposes.isEmpty()) return done;

    // ---- carried out, in an order every stop leaves a password a file holds ----
    const bool fresh = plan.password == Plan::Password::New;
    const QString password = fresh ? newPassword() : plan.kept;
    const QString hash = passwordHash(password);
    if (plan.pendingFirst) writePending(fileOf(purposes.first()), socket, user.name, password);
    const auto writeFiles = [&] {
        for (qsizetype i = 0; i < purposes.size(); ++i) {
            const QString& p = purposes.at(i);
            if (plan.files.at(i) == Plan::File::Write) {
                writeIniFiles(folder, socket, user.name, password, {{p, databaseOf.value(p)}});
                done.written << fileOf(p);
            } else if (plan.files.at(i) == Plan::File::Mend) {
                rewriteIniPassword(fileOf(p), password);
                if (!fresh) done.mended << fileOf(p);
            } else {
                continue;
            }
            if (afterEach) afterEach(fileOf(p));
        }
    };
    // A user that does not exist is made once its files hold its password.
    if (plan.makeUser) writeFiles();
    // The password at localhost first, then at every other host.
    QStringList all;
    if (!local) {
        send(admin, QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user.name), hash));
        done.accountsMade << account(user.name);
        all << QStringLiteral("localhost");
    }
    for (const Account& a : accounts) {
        all << a.host;
        if (!(plan.setEveryAccount || plan.mendAccounts) || a.signsInWith(hash)) continue;
        send(admin, QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user.name, a.host), hash));
        if (!fresh) done.passwordsMended << account(user.name, a.host);
    }
    for (const QString& host : user.hosts) {
        // The server matches a host's letters in either case, and may hold them otherwise than written.
        if (all.contains(host, Qt::CaseInsensitive)) continue;
        send(admin, QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user.name, host), hash));
        const QString stored = storedHost(admin, user.name, host, all);
        done.accountsMade << account(user.name, stored);
        all << stored;
    }
    // The client's rights given at each before anything else is taken away.
    for (const QString& host : all) {
        const QStringList statements = rightsStatements(admin, user.name, host, databases);
        for (const QString& sql : statements) send(admin, sql);
        if (!statements.isEmpty() && !done.accountsMade.contains(account(user.name, host))) done.rightsMended << account(user.name, host);
    }
    if (!plan.makeUser) writeFiles();
    // Every file and every account holds the password now: what stopped runs left beside the
    // files (this one's pending file too) goes.
    for (const QFileInfo& f : leftovers(folder, names)) QFile::remove(f.filePath());
    done.userMade = plan.makeUser;
    done.replaced = replacedOf(plan.why);
    for (const QString& host : all) {
        const QString a = account(user.name, host);
        if (!done.accountsMade.contains(a) && !done.passwordsMended.contains(a) && !done.rightsMended.contains(a) && !(fresh && existed))
            done.accountsKept << a;
    }

    for (qsizetype i = 0; i < purposes.size(); ++i) {
        if (plan.files.at(i) == Plan::File::Leave) continue;
        const QString file = fileOf(purposes.at(i));
        QString why;
        ServerAddress address;
        QString server, named, pw;
        readConnectionFile(file, server, named, pw, nullptr, &address);
        if (opensItsServer(file, &why)) continue;
        // From this computer's address the user may have no account (every account now holds the
        // password the file holds): the workstations' files open from their hosts.
        static const QRegularExpression noAccount(QStringLiteral("is not allowed to connect|Access denied for user '[^']*'@'[^']*' \\(using password"));
        if (!address.socket() && noAccount.match(why).hasMatch()) {
            done.notOpenedFromHere << file;
            continue;
        }
        throw SqlError(QStringLiteral("The connection file %1 names this server and the client's user %2 but does not open it (%3). "
                                      "Mend its lines (Banco names the database it opens), or remove it for the set-up to write it "
                                      "anew, then run the set-up again.")
                           .arg(file, user.name, why));
    }
    return done;
}

} // namespace db
