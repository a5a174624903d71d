#pragma once
#include <QByteArray>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>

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

// True when the connection file signs in on the server it names, as its user, into its database;
// otherwise false, with the server's reason in `why`.
bool opensItsServer(const QString& path, QString* why = nullptr);

// What keepClientFiles did.
struct ClientFiles {
    QStringList written;            // files written whole (there were none of them)
    QStringList mended;             // files given the password the others hold (they held another)
    bool passwordReplaced = false;  // the user was given a new password, and every file with it
};

// Keeps the client's connection files in `folder` (one per purpose of `databaseOf`) in step with
// its user on the server on `socket`. Without the main file, the user gets a new password and
// every file is written. Otherwise each file that names this server and user is one of the
// client's: a file missing beside them is written, and each that holds another password than
// one that signs in is given it; where none signs in (or each holds one of `replaced`, a password
// every older install shared), the user gets a new one and every file with it. Each file is put
// in place whole, the server's password before the files, so a run stopped anywhere leaves each
// file old or new and the next run finds what is left to do. Then every file of the client is
// asked whether it opens its server: one that does not is a run-time error naming it.
// `afterEach`, when given, is called with each file once it is in place.
ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const QString& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const QStringList& replaced = {},
                            const std::function<void(const QString&)>& afterEach = {});

} // namespace db
