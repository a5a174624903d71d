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

struct ServerAddress;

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
// The host text when it holds only characters of a host a workstation may connect from (an
// address, a network written as address/mask, a name, or a pattern of them with % and _), none
// that ends a quoted text; otherwise a run-time error. What the server matches: workstationHosts.
QString workstationHost(const QString& host);
// The hash the server keeps of a password (mysql_native_password).
QString passwordHash(const QString& password);
// The hash of the password the user signs in with at localhost; empty where it has no account there.
QString passwordHashOf(QSqlDatabase admin, const QString& user);
// Creates the user at localhost when missing and gives it the password there, then at every other
// host it has an account at: every account of the user signs in with the one password.
void setUserPassword(QSqlDatabase admin, const QString& user, const QString& password);
// Grants the client's rights (reading and writing rows) on each database named, at every host the
// user has, then takes away whatever else it holds: no other database, no file access, no granting.
// A right is never taken before the client's are given.
void grantClientRights(QSqlDatabase admin, const QString& user, const QStringList& databases);
// What brings the rights of the user's account at `host` to the client's: the grants it lacks, then
// the revocations of what it holds beyond them (as the server's grant tables say). Empty when it
// holds the client's rights and nothing else.
QStringList rightsStatements(QSqlDatabase admin, const QString& user, const QString& host, const QStringList& databases);
// The statements that give the user an account at `host`, signing in with the password whose
// hash is given, with the client's rights on each database named and no right on the server or
// beyond those rights on them; for a script, which cannot read what else an account holds.
QStringList accountStatements(const QString& user, const QString& host, const QString& hash, const QStringList& databases);
// A block for a script's head that stops it, with nothing changed and saying why, unless the user's
// account at localhost still signs in with the password whose hash is given (its stored
// authentication string is compared; no password is in the script): a script kept past a new
// password would give the workstations' accounts the old one back.
QString passwordCheckScript(const QString& user, const QString& hash);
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

// Whether the address reaches the server `admin` is connected to (on `socket`), however it names
// it: a path of that socket (another spelling, a link), or an address and port of this machine
// the server listens on, or any address whose server greeting carries a connection this server
// holds open. Asked of each connection file before the set-up counts it as its own.
bool reachesThisServer(QSqlDatabase admin, const QString& socket, const ServerAddress& address);

// The set-up's own named lock, held by the connection until it closes: one set-up at a time on a
// server. One that another connection holds is waited for up to `seconds` (told once through
// `waiting`, naming who holds it); then a run-time error names the holder and what to do.
extern const QString kSetUpLock;
void holdSetUpLock(QSqlDatabase c, int seconds, const std::function<void(const QString&)>& waiting = {});

// On a node of a Galera cluster the named lock is that node's only. The set-up also holds the
// cluster's: a row of the main database's step table (step -1), written and committed before its
// first change, naming its node, its connection and who runs it. A row whose node is this one
// is a set-up that has gone (a live one there would hold this node's named lock, which the caller
// holds), and so is one of a node no longer in the cluster: it is taken over at once. One of
// another node in the cluster is waited for up to `seconds` (told once through `waiting`); then a
// run-time error names who holds it, through which node, and says to run every set-up through
// one node. False, and nothing written, on a server that is no cluster's node.
bool holdClusterLock(QSqlDatabase admin, const QString& database, int seconds, const std::function<void(const QString&)>& waiting = {});
// Lets the cluster's lock go, when this connection holds it.
void releaseClusterLock(QSqlDatabase admin, const QString& database);
// The head of a printed script's block that takes the cluster's lock the same way (for a session
// holding the node's named lock), refused at once where another node's set-up holds it; and the
// statement that lets it go at the script's end.
QString clusterLockScript(const QString& database);
QString clusterUnlockScript(const QString& database);

// For a test of a stop: called on this thread with each statement the set-up's writer of accounts
// sends, just before it sends it; what it throws stops the writer there, as a kill there does.
void stopBeforeEachStatement(std::function<void(const QString&)> stop);

// The client's user as the set-up keeps it.
struct ClientUser {
    enum class NewPassword {
        Refused,           // never given a new password on its own: other computers hold its files
        WhenNoneSignsIn,   // a folder whose files do not sign in gets one (no other computer holds them)
        Asked,             // given one now, and every file of the folder with it
    };
    QString name;
    QStringList hosts;      // where workstations connect from, as the server matches them: an account at each
    QStringList replaced;   // passwords every older install shared: replaced, never kept
    NewPassword newPassword = NewPassword::Refused;
};

// The client's user the set-up makes, and the password every install before this one gave it.
extern const QString kClientUser;
extern const QString kSharedPassword;

// What keepClientFiles did.
struct ClientFiles {
    // StoppedChangeFinished: a stopped run's new password, which the files take now (the ones
    // other computers copied before hold the old one).
    enum class Replaced { No, SharedPassword, NoFileSignedIn, Asked, StoppedChangeFinished };
    QStringList written;            // files written whole (there were none of them)
    QStringList mended;             // files given the password the others hold (they held another)
    bool userMade = false;          // the user had no account: it was made with the files' password
    Replaced replaced = Replaced::No;   // the user was given a new password, and every file with it
    // Its accounts, as 'user'@'host': made now; given the password of the one at localhost again
    // (they held another); given the client's rights again (they lacked some or held others);
    // and the ones left as they were.
    QStringList accountsMade, passwordsMended, rightsMended, accountsKept;
    // The client's files that reach this server over the network from an address of this computer
    // the user has no account for: they open from the workstations' hosts only.
    QStringList notOpenedFromHere;
};

// Keeps the client's connection files in `folder` (one per purpose of `databaseOf`) and its user
// on the server on `socket` in step, as planAccount decides (db/AccountPlan.h). A file is the
// client's when it reaches this server (reachesThisServer) and names the client's user; any other
// is left as it is, whichever file it is. Whatever it changes, it changes in an order where a stop
// anywhere leaves each account of the user on a password that a file of the folder holds (or a
// file beside them, written whole before the server is touched), and never takes a right away
// before the client's are given again: the next run finds what is left to do, and the temporary
// files a stopped run left in the folder are removed once every file holds the password. The user
// gets an account at each of `user.hosts`, and every account it has the password of the one at
// localhost and the client's rights only. Then every file of the client's is asked whether it opens
// its server: one that does not is a run-time error naming it.
// `afterEach`, when given, is called with each file once it is in place.
ClientFiles keepClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                            const QHash<QString, QString>& databaseOf, const std::function<void(const QString&)>& afterEach = {});
// The refusals of keepClientFiles, said before anything changes (the same survey, changing
// nothing): no file of the folder is the client's on this server, or none signs in as the user and
// no new password may be given. Whatever it lets by, keepClientFiles may still refuse, should the
// server or the folder change between the two.
void refuseClientFiles(QSqlDatabase admin, const QString& socket, const ClientUser& user, const QString& folder,
                       const QHash<QString, QString>& databaseOf);

} // namespace db
