#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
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
    if (!ok.match(name).hasMatch()) throw SqlError(QStringLiteral("nome inválido: ") + name);
    return name;
}

QString account(const QString& user) { return QStringLiteral("'%1'@'localhost'").arg(plainName(user)); }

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
        throw SqlError(QStringLiteral("sem acesso de administrador ao servidor em ") + socket + QStringLiteral(": ") + d.lastError().text());
    return d;
}

QString newPassword(int length) {
    if (sodium_init() < 0) throw SqlError(QStringLiteral("libsodium"));
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString p;
    for (int i = 0; i < length; ++i) p += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return p;
}

bool userExists(QSqlDatabase admin, const QString& user) {
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM mysql.global_priv WHERE User = ? AND Host = 'localhost'"));
    q.addBindValue(user);
    if (!q.exec() || !q.next()) throw SqlError(q.lastError().text());
    return q.value(0).toInt() > 0;
}

void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password) {
    // The server takes no bound value here: it gets the password's hash, which is hex digits only.
    const QByteArray once = QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha1);
    const QString hash = QLatin1Char('*') + QString::fromLatin1(QCryptographicHash::hash(once, QCryptographicHash::Sha1).toHex().toUpper());
    exec(admin, QStringLiteral("CREATE USER IF NOT EXISTS ") + account(user));
    exec(admin, QStringLiteral("ALTER USER %1 IDENTIFIED BY PASSWORD '%2'").arg(account(user), hash));
}

void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases) {
    exec(admin, QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM ") + account(user));
    for (const QString& d : databases) {
        // In a grant "_" stands for any character: the name is escaped to mean itself only.
        QString exact = plainName(d);
        exact.replace(QLatin1Char('_'), QStringLiteral("\\_"));
        exec(admin, QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO %2").arg(exact, account(user)));
    }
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

void dropUser(QSqlDatabase admin, const QString& user) { exec(admin, QStringLiteral("DROP USER IF EXISTS ") + account(user)); }

QString tryWriteOwnerOnly(const QString& path, const QByteArray& bytes) {
    QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));   // created with mode 0600, never through a link
    if (!tmp.open()) return tmp.errorString();
    if (tmp.write(bytes) != bytes.size() || !tmp.flush()) return tmp.errorString();
    // On the disk before its name replaces the old one: a power cut leaves one file or the other.
    if (::fsync(tmp.handle()) != 0) return QString::fromLocal8Bit(std::strerror(errno));
    tmp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (std::rename(QFile::encodeName(tmp.fileName()).constData(), QFile::encodeName(path).constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    tmp.setAutoRemove(false);
    return QString();
}

void writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    const QString why = tryWriteOwnerOnly(path, bytes);
    if (!why.isEmpty()) throw SqlError(QStringLiteral("não foi possível gravar ") + path + QStringLiteral(": ") + why);
}

void rewriteIniPassword(const QString& path, const QString& password) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw SqlError(QStringLiteral("não foi possível ler ") + path);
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

// Signs in as `user` on the server (a socket's path, or a host), into `database` when one is named.
bool signsIn(const QString& server, const QString& user, const QString& password, const QString& database, QString* why) {
    static std::atomic<int> seq{0};
    const QString name = QStringLiteral("tesron-sign-in-%1").arg(++seq);
    bool ok = false;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
        const bool socket = server.startsWith(QLatin1Char('/'));
        d.setHostName(socket ? QStringLiteral("localhost") : server);
        d.setConnectOptions(QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=5") + (socket ? QStringLiteral(";UNIX_SOCKET=") + server : QString()));
        d.setDatabaseName(database);
        d.setUserName(user);
        d.setPassword(password);
        ok = d.open();
        if (!ok && why) *why = d.lastError().text();
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

bool opensItsServer(const QString& path, QString* why) {
    QString server, user, password, database;
    if (!readConnectionFile(path, server, user, password, &database)) {
        if (why) *why = QStringLiteral("it cannot be read");
        return false;
    }
    if (database.isEmpty() || user.isEmpty()) {
        if (why) *why = QStringLiteral("it names no database or no user");
        return false;
    }
    return signsIn(server, user, password, database, why);
}

ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const QString& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const QStringList& replaced,
                            const std::function<void(const QString&)>& afterEach) {
    QStringList purposes;
    for (const QString& p : setupPurposes())
        if (databaseOf.contains(p)) purposes << p;
    auto fileOf = [&](const QString& p) { return folder + QLatin1Char('/') + QFileInfo(iniFileFor(p)).fileName(); };
    auto placed = [&](const QString& p) {
        if (afterEach) afterEach(fileOf(p));
    };
    auto write = [&](const QString& p, const QString& password) {
        writeIniFiles(folder, socket, user, password, {{p, databaseOf.value(p)}});
        placed(p);
    };
    ClientFiles done;
    if (purposes.isEmpty()) return done;
    if (!QFile::exists(fileOf(purposes.first()))) {
        // The server's password first: a run stopped among the files leaves the main one to write.
        const QString password = newPassword();
        setUserPassword(admin, user, password);
        for (const QString& p : purposes) {
            write(p, password);
            done.written << fileOf(p);
        }
    } else {
        QStringList own, missing;
        QHash<QString, QString> held;
        for (const QString& p : purposes) {
            QString server, named, password;
            if (!QFile::exists(fileOf(p))) missing << p;
            else if (readConnectionFile(fileOf(p), server, named, password) && server == socket && named == user) {
                own << p;
                held.insert(p, password);
            }
        }
        // Files of another server or user are not the set-up's to keep.
        if (own.isEmpty()) return done;
        // The password a file holds that signs in: one that a run stopped among the files had
        // given the server and some of them.
        QString kept;
        for (const QString& p : own)
            if (!replaced.contains(held.value(p)) && signsIn(socket, user, held.value(p), QString(), nullptr)) {
                kept = held.value(p);
                break;
            }
        if (kept.isEmpty()) {
            kept = newPassword();
            setUserPassword(admin, user, kept);
            done.passwordReplaced = true;
        }
        for (const QString& p : purposes) {
            if (missing.contains(p)) {
                write(p, kept);
                done.written << fileOf(p);
            } else if (own.contains(p) && held.value(p) != kept) {
                rewriteIniPassword(fileOf(p), kept);
                placed(p);
                if (!done.passwordReplaced) done.mended << fileOf(p);
            }
        }
    }
    for (const QString& p : purposes) {
        QString server, named, password, why;
        if (!readConnectionFile(fileOf(p), server, named, password) || server != socket || named != user) continue;
        if (!opensItsServer(fileOf(p), &why))
            throw SqlError(QStringLiteral("The connection file %1 names this server and the client's user %2 but does not open it (%3). "
                                          "Mend its lines (Banco names the database it opens), or remove it for the set-up to write it "
                                          "anew, then run the set-up again.")
                               .arg(fileOf(p), user, why));
    }
    return done;
}

} // namespace db

