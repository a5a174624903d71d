#pragma once
#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Who reaches a private server: its administrators sign in by socket identity (the
// operating-system user), the client's user by a password made for the one install,
// with rights on the module's databases and nothing else.
namespace db {

// The operating-system user this program runs as: the name of the owner's server account.
QString osUserName();
// An administrator's connection to the server on the socket, by socket identity.
QSqlDatabase openAdmin(const QString& connectionName, const QString& socket);

// Letters and digits from the system's random source.
QString newPassword(int length = 24);

bool userExists(QSqlDatabase admin, const QString& user);
// Creates the user at localhost when missing and gives it the password.
void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password);
// Takes every right away and grants the client's rights (reading and writing rows) on
// each database named: no other database, no file access, no granting.
void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases);
// The user's grants as the server lists them, the password left out.
QStringList grantsOf(QSqlDatabase admin, const QString& user);
void dropUser(QSqlDatabase admin, const QString& user);

// Writes the file readable and writable by its owner only; nobody else ever sees
// a partly written file or one with wider rights.
void writeOwnerOnly(const QString& path, const QByteArray& bytes);
// The same without throwing: why the file could not be written (the system's words), empty when
// it was. A file that could not be written leaves the one at `path` as it was.
QString tryWriteOwnerOnly(const QString& path, const QByteArray& bytes);
// Gives the connection file's password line the new password (scrambled).
void rewriteIniPassword(const QString& path, const QString& password);

} // namespace db
