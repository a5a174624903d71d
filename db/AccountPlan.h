#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// What the set-up does with the client's database user and its connection files, decided from
// what it found before anything changes. Pure: every case is a row of a table (docs/operations.md,
// "Connection files").
namespace db {

// ---- the hosts workstations connect from ----

struct WorkstationHost {
    enum class Kind {
        Address,   // 192.168.1.20, or an IPv6 address
        Network,   // 192.168.1.0/255.255.255.0
        Pattern,   // 192.168.1.%
        Name,      // a host name or a pattern of names: the server must resolve names to match it
    };
    QString text;   // as the server matches it
    Kind kind = Kind::Address;
};

// The hosts of a --workstations list, comma separated, each as the server matches it: a network
// written with a prefix (/24) comes out in the netmask form the server takes. A refusal (SqlError)
// names the item and what to write instead: an empty item, a character no host holds, an address or
// network the server never matches, an address no computer connects from (0.0.0.0, a broadcast,
// a multicast group), a zone index (fe80::1%eth0), a pattern of wildcards alone, a pattern or
// network that matches every address (the account for every host is asked for by an option of its
// own, --any-host), localhost. A pattern or network wider than a /8 (1%, 10.0.0.0/7) is refused
// unless every host is asked for too (`anyHost`).
QVector<WorkstationHost> workstationHosts(const QString& list, bool anyHost = false);
// Why the hosts cannot be given on a server that resolves no names (skip_name_resolve): the first
// name among them; empty when there is none, or the server resolves names.
QString nameRefusal(const QVector<WorkstationHost>& hosts, bool serverResolvesNames);
// Whether a host pattern (% and _ as the server reads them) matches every IPv4 address.
bool matchesEveryAddress(const QString& pattern);

// ---- the client's user and its files ----

// What the set-up found: the road it was asked for, the client's files of the folder and the user.
struct AccountSurvey {
    enum class Road {
        Plain,         // tesron-setup --socket: the site's
        Demo,          // --demo: ./run's private server, whose files no other computer holds
        NewPassword,   // --new-client-password
        PrintSql,      // --print-sql through the connection files: nothing changes
    };
    enum class File {
        Missing,       // no file of that purpose
        Holds,         // the client's (its server reached is this one, its user the client's), holding the user's
                       // password; the user missing, a password of this install's own
        HoldsShared,   // the client's, holding the password every older install shared
        HoldsOther,    // the client's, holding a password the user does not sign in with
        NotOurs,       // another server's or another user's, or unreadable: left as it is
    };
    Road road = Road::Plain;
    QVector<File> files;     // one per purpose, in the set-up's order
    QStringList passwords;   // what each file holds
    QStringList leftovers;   // the user's passwords that files a stopped run left beside them hold
    QString pending;         // the one among them a stopped run wrote before giving the user a new password
    bool userExists = false;
    bool hostsApart = false;    // an account of the user signs in otherwise than the one at localhost
    bool rightsApart = false;   // an account of the user holds other rights than the client's
};

struct AccountPlan {
    enum class Password {
        Kept,      // the one a file (or a stopped run's file) holds
        New,       // one made now
        Refused,   // nothing changes
    };
    enum class Why {
        None,
        NewUser,                  // the user is made
        Asked,                    // --new-client-password
        SharedReplaced,           // only the password every older install shared signed in
        NoFileSignedIn,           // --demo, and no file signed in
        NoFileSignsIn,            // refused: the user exists, no file signs in, and a new password is not asked
        NoFileReachesThisServer,  // refused: no file is the client's on this server, and none is missing
        StoppedChangeFinished,    // kept: the new password a stopped run gave the user, which no file of the folder held before
    };
    enum class File {
        Leave,   // not the client's
        Keep,    // holds the password
        Write,   // missing: written whole
        Mend,    // given the password
    };
    Password password = Password::Refused;
    Why why = Why::None;
    QString kept;                 // the password kept
    QVector<File> files;          // one per purpose
    bool pendingFirst = false;    // a file beside them holds the new password before the server is touched
    bool makeUser = false;        // made once the files hold its password
    bool setEveryAccount = false; // every account of the user gets the password
    bool mendAccounts = false;    // the accounts apart get the password of the one at localhost
    bool mendRights = false;      // the accounts get the client's rights, and lose every other
    bool changesServer() const { return makeUser || setEveryAccount || mendAccounts || mendRights; }
};

// The decision. Never a password that no file holds: a new one only where a file of the folder
// is the client's or missing (a pending file holding it before the server is touched), an existing
// user's only when asked, on ./run's road, or replacing the shared one; every road that changes
// anything brings every account of the user into step, password and rights.
AccountPlan planAccount(const AccountSurvey& survey);

} // namespace db
