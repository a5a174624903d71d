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

// Whether the user has an account at any host.
bool userExists(QSqlDatabase admin, const QString& user);
// The hosts the user has accounts at, sorted; "localhost" is the one a socket signs in at.
QStringList hostsOf(QSqlDatabase admin, const QString& user);
// The host text when it is one a workstation may connect from (an address, a network written
// as address/mask, a name, or a pattern of them with % and _); otherwise a run-time error.
QString workstationHost(const QString& host);
// The hash the server keeps of a password (mysql_native_password).
QString passwordHash(const QString& password);
// The hash of the password the user signs in with at localhost; empty where it has no account there.
QString passwordHashOf(QSqlDatabase admin, const QString& user);
// Creates the user at localhost when missing and gives it the password there and at every other
// host it has an account at: every account of the user signs in with the one password.
void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password);
// Takes every right away and grants the client's rights (reading and writing rows) on
// each database named, at every host the user has: no other database, no file access, no granting.
void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases);
// The statements that give the user an account at `host`, signing in with the password whose
// hash is given, with the client's rights on each database named and nothing more.
QStringList accountStatements(const QString& user, const QString& host, const QString& hash, const QStringList& databases);
// The user's grants as the server lists them, the password left out.
QStringList grantsOf(QSqlDatabase admin, const QString& user);
// Drops the user at every host.
void dropUser(QSqlDatabase admin, const QString& user);

// Writes the file readable and writable by its owner only; nobody else ever sees
// a partly written file or one with wider rights. The file is written beside its place first
// (named as the file, a dot and six letters or digits) and then renamed over it.
void writeOwnerOnly(const QString& path, const QByteArray& bytes);
// For a test of a stop: called on this thread with the written file's temporary name just before
// each rename; what it throws leaves the temporary file behind, as a kill there does.
void stopBeforeEachRename(std::function<void(const QString&)> stop);
// The same without throwing: why the file could not be written (the system's words), empty when
// it was. A file that could not be written leaves the one at `path` as it was.
QString tryWriteOwnerOnly(const QString& path, const QByteArray& bytes);
// Gives the connection file's password line the new password (scrambled).
void rewriteIniPassword(const QString& path, const QString& password);

// True when the connection file signs in on the server it names, as its user, into its database;
// otherwise false, with the server's reason in `why`.
bool opensItsServer(const QString& path, QString* why = nullptr);

// The client's user as the set-up keeps it.
struct ClientUser {
    enum class NewPassword {
        Refused,           // never given a new password on its own: other computers hold its files
        WhenNoneSignsIn,   // a folder whose files do not sign in gets one (no other computer holds them)
        Asked,             // given one now, and every file of the folder with it
    };
    QString name;
    QStringList hosts;      // where workstations connect from: an account at each, beside the ones it has
    QStringList replaced;   // passwords every older install shared: replaced, never kept
    NewPassword newPassword = NewPassword::Refused;
};

// What keepClientFiles did.
struct ClientFiles {
    enum class Replaced { No, SharedPassword, NoFileSignedIn, Asked };
    QStringList written;            // files written whole (there were none of them)
    QStringList mended;             // files given the password the others hold (they held another)
    bool userMade = false;          // the user had no account: it was made with the files' password
    Replaced replaced = Replaced::No;   // the user was given a new password, and every file with it
};

// Keeps the client's connection files in `folder` (one per purpose of `databaseOf`) and its user
// on the server on `socket` in step. A file that names this server and user is one of the
// client's; a file that names another server or user is left as it is, whichever file it is. A
// file missing is written, and each of the client's that holds another password than one that
// signs in is given it. A user that does not exist is made, with the password the folder's files
// hold (a new one for a folder with none), once its files are written. A user that exists keeps its
// password, which every computer's files hold: where no file of the folder signs in (or none is
// there) the run is refused, saying what to do, unless `user.newPassword` lets it give a new one.
// The password every older install shared (`user.replaced`) is replaced by a new one. Then the user
// gets an account at each of `user.hosts` with the same password, and the client's rights at
// every host it has. Each file is put in place whole, a new password on the server before the
// files, so a run stopped anywhere leaves each file old or new and the next run finds what is left
// to do; the temporary files a stopped run left in the folder are removed. Then every file of the
// client is asked whether it opens its server: one that does not is a run-time error naming it.
// `afterEach`, when given, is called with each file once it is in place.
ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const std::function<void(const QString&)>& afterEach = {});

} // namespace db
