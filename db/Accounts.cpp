#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/SqlError.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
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

} // namespace db
