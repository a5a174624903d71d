#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlDatabase>
#include <QTemporaryFile>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <pwd.h>
#include <sodium.h>
#include <unistd.h>

namespace db {
namespace {

// Names that reach statement text: account and database names made by this program only.
QString plainName(const QString& name) {
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9_]{1,64}$"));
    if (!ok.match(name).hasMatch()) throw SqlError(QStringLiteral("not a name of this program's: ") + name);
    return name;
}

QString account(const QString& user, const QString& host = QStringLiteral("localhost")) {
    return QStringLiteral("'%1'@'%2'").arg(plainName(user), workstationHost(host));
}

// The client's rights on each database, taken away first: the one set every account of its has.
QStringList rightsStatements(const QString& account, const QStringList& databases) {
    QStringList out{QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM ") + account};
    for (const QString& d : databases) {
        // In a grant "_" stands for any character: the name is escaped to mean itself only.
        QString exact = plainName(d);
        exact.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        out << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO %2").arg(exact, account);
    }
    return out;
}

void exec(QSqlDatabase admin, const QString& sql, const QVariantList& params = {}) {
    QSqlQuery q(admin);
    q.prepare(sql);
    for (const QVariant& p : params) q.addBindValue(p);
    if (!q.exec()) throw SqlError(q.lastError().text());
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
        throw SqlError(QStringLiteral("no administrator's access to the server on ") + socket + QStringLiteral(": ") + d.lastError().text());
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
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT Host FROM mysql.global_priv WHERE User = ? ORDER BY Host"));
    q.addBindValue(user);
    if (!q.exec()) throw SqlError(q.lastError().text());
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
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = ? AND Host = 'localhost'"));
    q.addBindValue(user);
    if (!q.exec()) throw SqlError(q.lastError().text());
    return q.next() ? q.value(0).toString() : QString();
}

QString passwordHash(const QString& password) {
    const QByteArray once = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
    return QLatin1Char('*') + QString::fromLatin1(QCryptographicHash::hash(once, QCryptographicHash::Sha1).toHex().toUpper());
}

void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password) {
    // The server takes no bound value here: it gets the password's hash, which is hex digits only.
    const QString hash = passwordHash(password);
    exec(admin, QStringLiteral("CREATE USER IF NOT EXISTS ") + account(user));
    for (const QString& host : hostsOf(admin, user))
        exec(admin, QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user, host), hash));
}

void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases) {
    for (const QString& host : hostsOf(admin, user))
        for (const QString& sql : rightsStatements(account(user, host), databases)) exec(admin, sql);
}

QStringList accountStatements(const QString& user, const QString& host, const QString& hash, const QStringList& databases) {
    const QString a = account(user, host);
    static const QRegularExpression hex(QStringLiteral("^\\*[0-9A-F]{40}$"));
    if (!hex.match(hash).hasMatch()) throw SqlError(QStringLiteral("not a password's hash"));
    return QStringList{QStringLiteral("CREATE USER IF NOT EXISTS %1 IDENTIFIED BY PASSWORD '%2'").arg(a, hash),
                       QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(a, hash)} +
           rightsStatements(a, databases);
}

QStringList grantsOf(QSqlDatabase admin, const QString& user) {
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("SHOW GRANTS FOR ") + account(user))) throw SqlError(q.lastError().text());
    static const QRegularExpression secret(QStringLiteral(" IDENTIFIED BY PASSWORD '[^']*'"));
    QStringList grants;
    while (q.next()) grants << q.value(0).toString().remove(secret);
    grants.sort();
    return grants;
}

void dropUser(QSqlDatabase admin, const QString& user) {
    for (const QString& host : hostsOf(admin, user)) exec(admin, QStringLiteral("DROP USER IF EXISTS ") + account(user, host));
}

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

namespace {

// Signs in as `user` on the server (a socket's path, or a host and port), into `database` when one is named.
bool signsIn(const ServerAddress& server, const QString& user, const QString& password, const QString& database, QString* why) {
    // As the client opens its own connections: a certificate line is checked in the handshake.
    return signsInAt(server, user, password, database, why);
}

} // namespace

bool opensItsServer(const QString& path, QString* why) {
    QString server, user, password, database;
    ServerAddress address;
    if (!readConnectionFile(path, server, user, password, &database, &address)) {
        if (why) *why = QStringLiteral("it cannot be read");
        return false;
    }
    if (database.isEmpty() || user.isEmpty()) {
        if (why) *why = QStringLiteral("it names no database or no user");
        return false;
    }
    if (address.badPort) {
        if (why) *why = QStringLiteral("its port line holds no port");
        return false;
    }
    return signsIn(address, user, password, database, why);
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
// leftover: a run stopped before any file took the password finds it there.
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
}

} // namespace

ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const std::function<void(const QString&)>& afterEach) {
    using NewPassword = ClientUser::NewPassword;
    using Replaced = ClientFiles::Replaced;
    QStringList purposes, names;
    for (const QString& p : setupPurposes())
        if (databaseOf.contains(p)) purposes << p;
    auto fileOf = [&](const QString& p) { return folder + QLatin1Char('/') + QFileInfo(iniFileFor(p)).fileName(); };
    for (const QString& p : purposes) names << QFileInfo(fileOf(p)).fileName();
    ClientFiles done;
    if (purposes.isEmpty()) return done;
    auto placed = [&](const QString& p) {
        if (afterEach) afterEach(fileOf(p));
    };

    // The client's files (this server, this user) with the password each holds; files of another
    // server or user are not the set-up's, whichever purpose they serve.
    QStringList own, missing;
    QHash<QString, QString> held;
    for (const QString& p : purposes) {
        QString server, named, password;
        if (!QFile::exists(fileOf(p))) missing << p;
        else if (readConnectionFile(fileOf(p), server, named, password) && server == socket && named == user.name) {
            own << p;
            held.insert(p, password);
        }
    }
    // A stopped run's leftovers may hold the password it gave the server before any file took it.
    QStringList leftBehind;
    for (const QFileInfo& f : leftovers(folder, names)) {
        QString server, named, password;
        if (readConnectionFile(f.filePath(), server, named, password) && server == socket && named == user.name && !password.isEmpty())
            leftBehind << password;
    }
    const bool existed = userExists(admin, user.name);
    QString kept;
    if (user.newPassword == NewPassword::Asked) {
        kept = newPassword();
        done.replaced = Replaced::Asked;
    } else if (existed) {
        // The password a file holds that signs in: one that a run stopped among the files had
        // given the server and some of them.
        bool shared = false;
        QStringList candidates;
        for (const QString& p : own) candidates << held.value(p);
        for (const QString& password : candidates + leftBehind) {
            if (!signsIn(ServerAddress{socket}, user.name, password, QString(), nullptr)) continue;
            if (!user.replaced.contains(password)) {
                kept = password;
                break;
            }
            shared = true;
        }
        if (kept.isEmpty() && shared) done.replaced = Replaced::SharedPassword;
        else if (kept.isEmpty() && (!own.isEmpty() || !missing.isEmpty())) {
            if (user.newPassword == NewPassword::Refused)
                throw SqlError(QStringLiteral("The database user %1 exists on this server, and no connection file in %2 signs in as it (%3). "
                                              "Every computer of the site holds its password in its connection files, so the set-up gives it no "
                                              "new one: copy the connection files (%4) into %2 from a folder or computer whose files sign in, "
                                              "then run the set-up again (docs/operations.md, \"Workstations\", says how). Or ask for a new password with "
                                              "--new-client-password: every other computer's connection files must then be copied again from %2.")
                                   .arg(user.name, folder,
                                        own.isEmpty() ? QStringLiteral("it holds none of the client's") : QStringLiteral("their password is not the user's"),
                                        names.join(QStringLiteral(", "))));
            done.replaced = Replaced::NoFileSignedIn;
        }
        if (done.replaced != Replaced::No) kept = newPassword();
    } else {
        // The password the folder's files hold (a run stopped among them wrote some), else a new one.
        for (const QString& p : own)
            if (!user.replaced.contains(held.value(p))) {
                kept = held.value(p);
                break;
            }
        if (kept.isEmpty()) kept = newPassword();
    }

    // A new password goes to the server before the files (and to a file beside them before that):
    // a run stopped anywhere leaves a file that signs in. A user that did not exist is made after
    // them, with the password they hold.
    if (existed && done.replaced != Replaced::No) {
        writePending(fileOf(purposes.first()), socket, user.name, kept);
        setUserPassword(admin, user.name, kept);
    }
    if (!kept.isEmpty()) {
        for (const QString& p : purposes) {
            if (missing.contains(p)) {
                writeIniFiles(folder, socket, user.name, kept, {{p, databaseOf.value(p)}});
                placed(p);
                done.written << fileOf(p);
            } else if (own.contains(p) && held.value(p) != kept) {
                rewriteIniPassword(fileOf(p), kept);
                placed(p);
                if (done.replaced == Replaced::No) done.mended << fileOf(p);
            }
        }
    }
    if (!existed) {
        setUserPassword(admin, user.name, kept.isEmpty() ? newPassword() : kept);
        done.userMade = true;
    }
    // Every file holds the password now: what stopped runs left beside them (this one's pending
    // file too) goes.
    for (const QFileInfo& f : leftovers(folder, names)) QFile::remove(f.filePath());

    // An account for each host workstations connect from, signing in as the one at localhost does.
    if (!user.hosts.isEmpty()) {
        const QString hash = passwordHashOf(admin, user.name);
        for (const QString& host : user.hosts)
            for (const QString& sql : accountStatements(user.name, host, hash, databaseOf.values())) exec(admin, sql);
    }
    grantClientRights(admin, user.name, databaseOf.values());

    for (const QString& p : purposes) {
        QString server, named, password, why;
        if (!readConnectionFile(fileOf(p), server, named, password) || server != socket || named != user.name) continue;
        if (!opensItsServer(fileOf(p), &why))
            throw SqlError(QStringLiteral("The connection file %1 names this server and the client's user %2 but does not open it (%3). "
                                          "Mend its lines (Banco names the database it opens), or remove it for the set-up to write it "
                                          "anew, then run the set-up again.")
                               .arg(fileOf(p), user.name, why));
    }
    return done;
}

} // namespace db

