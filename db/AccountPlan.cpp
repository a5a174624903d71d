/*
 * Turns a typed list of workstation hosts into checked host texts, and decides from a survey what
 * becomes of the client user's password, accounts and files. workstationHosts splits the list and
 * gives each item to oneHost, which passes it to network or patternHost or settles it as an
 * address or a name; a bad item throws SqlError through refuse. nameRefusal later reads the kinds
 * set there. planAccount stands apart from the host checks: it reads the survey and returns a
 * plan, and itself changes neither server nor file.
 */
#include "db/AccountPlan.h"
#include "db/Accounts.h"
#include "db/SqlError.h"

#include <QRegularExpression>
#include <arpa/inet.h>

namespace db {
namespace {

const QString kHostExamples = QStringLiteral("an address (192.168.1.20), a network (192.168.1.0/255.255.255.0) or a pattern (192.168.1.%)");

[[noreturn]] void refuse(const QString& why) { throw SqlError(why); }

// Four numbers of 0 to 255, written as the server writes an address (no leading zero); the value
// in `out`. `written` tells a quad the server would write otherwise (leading zeros).
bool quad(const QString& text, quint32* out, QString* written = nullptr) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) return false;
    quint32 v = 0;
    QStringList plain;
    for (const QString& part : parts) {
        // 010 passes and reads as 10, which is how `written` comes to differ from the text; 0010
        // is too long and fails.
        if (part.isEmpty() || part.size() > 3) return false;
        for (const QChar c : part)
            if (!c.isDigit()) return false;
        const uint n = part.toUInt();
        if (n > 255) return false;
        v = (v << 8) | n;
        plain << QString::number(n);
    }
    if (out) *out = v;
    if (written) *written = plain.join(QLatin1Char('.'));
    return true;
}

QString quadText(quint32 v) {
    return QStringLiteral("%1.%2.%3.%4").arg(v >> 24).arg((v >> 16) & 255).arg((v >> 8) & 255).arg(v & 255);
}

// A pattern as the server reads a host: % any run of characters, _ any one.
bool like(const QString& pattern, qsizetype p, const QString& text, qsizetype t) {
    while (p < pattern.size()) {
        const QChar c = pattern.at(p);
        if (c == QLatin1Char('%')) {
            // Tries each possible length for the %, the empty one included: k reaches text.size(),
            // so a closing % also matches when no text is left.
            for (qsizetype k = t; k <= text.size(); ++k)
                if (like(pattern, p + 1, text, k)) return true;
            return false;
        }
        if (t >= text.size()) return false;
        if (c != QLatin1Char('_') && c.toLower() != text.at(t).toLower()) return false;
        ++p;
        ++t;
    }
    return t == text.size();
}

const QString kEveryHost = QStringLiteral(
    "'%1' lets every computer in: the client's user would sign in from any address. Name the workstations' network instead; "
    "a site that wants every host asks for it on its own with --any-host.");

// Why no workstation connects from the address: the unspecified address, the broadcast, a
// multicast group; empty for any other.
QString noClientHas(quint32 a) {
    if (a == 0) return QStringLiteral("is no computer's address (it stands for none)");
    if (a == 0xFFFFFFFFu) return QStringLiteral("is the broadcast address, which no computer connects from");
    if ((a >> 28) == 0xE) return QStringLiteral("is a multicast address, which no computer connects from");
    return QString();
}

[[noreturn]] void refuseNoClient(const QString& item, const QString& why) {
    refuse(QStringLiteral("'%1' %2: name the address a workstation connects from (192.168.1.20) or its network (192.168.1.0/255.255.255.0).")
               .arg(item, why));
}

// A network of addresses that begin alike lets no other in; one wider than the first number of an
// address (a /8) takes in networks apart from the site's.
const QString kWiderThanEight = QStringLiteral(
    "%1: it takes in networks apart from the site's. Name the workstations' own network (192.168.1.0/255.255.255.0, or the "
    "pattern 192.168.1.%); a site that wants every host asks for it with --any-host.");

WorkstationHost network(const QString& item, bool anyHost) {
    const QString address = item.section(QLatin1Char('/'), 0, 0), mask = item.section(QLatin1Char('/'), 1);
    quint32 a = 0, m = 0;
    if (!quad(address, &a))
        refuse(QStringLiteral("'%1' is no network the server matches: it takes an IPv4 address and its netmask (192.168.1.0/255.255.255.0).").arg(item));
    static const QRegularExpression prefix(QStringLiteral("^[0-9]{1,2}$"));
    if (prefix.match(mask).hasMatch()) {
        const int bits = mask.toInt();
        if (bits > 32) refuse(QStringLiteral("'%1' is no network: a prefix runs from 0 to 32.").arg(item));
        // Shifting a 32-bit value by 32 is undefined, so prefix 0 gets its mask without a shift.
        // For 24 the shift is 8, giving 0xFFFFFF00.
        m = bits == 0 ? 0 : quint32(0xFFFFFFFFu << (32 - bits));
    } else if (quad(mask, &m)) {
        // Ones, then zeros: the only masks a network has.
        if ((~m & (~m + 1)) != 0) refuse(QStringLiteral("'%1' is no network: its netmask %2 is not a run of ones then zeros.").arg(item, mask));
    } else {
        refuse(QStringLiteral("'%1' is no network the server matches: write its netmask as four numbers (192.168.1.0/255.255.255.0).").arg(item));
    }
    if (m == 0) refuse(kEveryHost.arg(item));
    // A full mask names a single address, so that address must be one a workstation can have.
    if (m == 0xFFFFFFFFu)
        if (const QString why = noClientHas(a); !why.isEmpty()) refuseNoClient(item, why);
    const QString server = quadText(a & m) + QLatin1Char('/') + quadText(m);
    // The mask is known to be ones then zeros here, so a smaller number means a shorter mask: /7
    // is 0xFE000000 and falls below the limit, /8 equals it and passes.
    if (!anyHost && m < 0xFF000000u)
        refuse(kWiderThanEight.arg(QStringLiteral("'%1' is wider than a /8 network (its netmask %2 is shorter than 255.0.0.0)").arg(item, quadText(m))));
    // The server takes an address's bits beyond the mask as part of it, and matches no host then.
    if ((a & ~m) != 0)
        refuse(QStringLiteral("'%1' is no network the server matches: its address has bits beyond its mask. The network is %2.").arg(item, server));
    return {server, WorkstationHost::Kind::Network};
}

// Whether an IPv4 pattern stays within one /8 network: its first number and a dot come before
// any wildcard.
bool withinOneEight(const QString& pattern) {
    static const QRegularExpression first(QStringLiteral("^[0-9]{1,3}\\."));
    return first.match(pattern).hasMatch();
}

// A few addresses of unrelated networks that the pattern matches, for its refusal.
QString matchedSamples(const QString& pattern) {
    static const char* const samples[] = {"1.2.3.4", "10.0.0.1", "100.64.0.1", "127.0.0.1", "172.16.0.1", "192.168.1.20", "203.0.113.7", "8.8.8.8"};
    QStringList hit;
    for (const char* a : samples)
        if (hit.size() < 4 && like(pattern, 0, QString::fromLatin1(a), 0)) hit << QString::fromLatin1(a);
    if (hit.size() < 2) return QString();
    const QString last = hit.takeLast();
    return QStringLiteral(" (%1 and %2 among them)").arg(hit.join(QStringLiteral(", ")), last);
}

// A pattern with a wildcard (% any run of characters, _ any one), as the server reads it.
WorkstationHost patternHost(const QString& item, bool anyHost) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    const bool v6 = item.contains(QLatin1Char(':'));
    if (v6) {
        // fe80::1%eth0: the part after the % names an interface of one computer, and the server
        // reads the % as a wildcard.
        const qsizetype at = item.indexOf(QLatin1Char('%'));
        // Both halves must fit before this counts as a zone: a complete address before the % and a
        // name after it. fe80::% has nothing after its %, so it goes on as a pattern.
        static const QRegularExpression zone(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*$"));
        in6_addr a{};
        if (at > 0 && zone.match(item.mid(at + 1)).hasMatch() && ::inet_pton(AF_INET6, item.left(at).toLatin1().constData(), &a) == 1)
            refuse(QStringLiteral("'%1' holds a zone index (%2), which names a network interface of one computer and which the server "
                                  "reads as a pattern (%): write the address without it (%3).")
                       .arg(item, item.mid(at), item.left(at)));
    }
    static const QRegularExpression wildcardsOnly(QStringLiteral("^[%_]+$"));
    if (matchesEveryAddress(item)) refuse(kEveryHost.arg(item));
    if (wildcardsOnly.match(item).hasMatch())
        refuse(QStringLiteral("'%1' matches a host by the length of its address or name alone, never by its network: name the "
                              "workstations' network (192.168.1.%, 192.168.1.0/255.255.255.0) or their addresses.")
                   .arg(item));
    // IPv6 addresses hold the letters a to f, so letters mark a name only when there is no colon.
    const bool name = !v6 && letters.match(item).hasMatch();
    // Both texts go into one arg() call, which replaces in a single pass. Chained calls would take
    // the %2 inside an item such as 1%2.% for a place marker.
    if (!v6 && !name && !anyHost && !withinOneEight(item))
        refuse(QStringLiteral("'%1' matches addresses of many networks%2: its wildcard stands in the first number of an address, so it "
                              "takes in networks apart from the site's. Write that number whole and a dot before any % or _ (10.%, "
                              "192.168.1.%), or the network with its netmask (192.168.1.0/255.255.255.0); a site that wants every host asks for "
                              "it with --any-host.")
                   .arg(item, matchedSamples(item)));
    return {item, name ? WorkstationHost::Kind::Name : WorkstationHost::Kind::Pattern};
}

// The order of the tests decides how an item is read. localhost is caught first because it would
// pass as a host name, and a slash goes before wildcards, so 192.168.1.%/24 is refused as a
// network instead of being read as a pattern.
WorkstationHost oneHost(const QString& item, bool anyHost) {
    workstationHost(item);
    if (item.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        refuse(QStringLiteral("localhost is this server's own socket, where the client's user always has its account: name the hosts the "
                              "workstations connect from."));
    if (item.contains(QLatin1Char('/'))) return network(item, anyHost);
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    const bool v6 = item.contains(QLatin1Char(':'));
    // An underscore is a wildcard to the server even within a name, so ws_01 is handled as a
    // pattern, of kind Name.
    if (item.contains(QLatin1Char('%')) || item.contains(QLatin1Char('_'))) return patternHost(item, anyHost);
    if (v6) {
        in6_addr a{};
        char text[INET6_ADDRSTRLEN] = {};
        // Parsing and writing back gives the text to compare: FE80::1 returns as fe80::1 and is
        // refused with that spelling offered.
        if (::inet_pton(AF_INET6, item.toLatin1().constData(), &a) != 1 || !::inet_ntop(AF_INET6, &a, text, sizeof text))
            refuse(QStringLiteral("'%1' is no address: name %2.").arg(item, kHostExamples));
        // The server matches the address as it writes it.
        const QString written = QString::fromLatin1(text);
        if (IN6_IS_ADDR_UNSPECIFIED(&a)) refuseNoClient(item, QStringLiteral("is no computer's address (it stands for none)"));
        if (IN6_IS_ADDR_MULTICAST(&a)) refuseNoClient(item, QStringLiteral("is a multicast address, which no computer connects from"));
        if (written != item)
            refuse(QStringLiteral("'%1' is not written as the server writes that address, which it compares as text: write %2.").arg(item, written));
        return {written, WorkstationHost::Kind::Address};
    }
    // Without letters the item has to be an address. The name expression further down accepts bare
    // digits, so 192.168.1 would otherwise pass as a host name.
    if (!letters.match(item).hasMatch()) {
        QString written;
        quint32 a = 0;
        if (!quad(item, &a, &written))
            refuse(QStringLiteral("'%1' is no address: an address is four numbers of 0 to 255 (192.168.1.20).").arg(item));
        if (const QString why = noClientHas(a); !why.isEmpty()) refuseNoClient(item, why);
        if (written != item)
            refuse(QStringLiteral("'%1' is not written as the server writes that address, which it compares as text: write %2.").arg(item, written));
        return {item, WorkstationHost::Kind::Address};
    }
    // Each label has 1 to 63 characters, a letter or digit at both ends and hyphens only inside;
    // one closing dot is allowed.
    static const QRegularExpression name(QStringLiteral("^([A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    if (!name.match(item).hasMatch()) refuse(QStringLiteral("'%1' is no host name: name %2.").arg(item, kHostExamples));
    return {item, WorkstationHost::Kind::Name};
}

} // namespace

bool matchesEveryAddress(const QString& pattern) {
    // Addresses from every corner of the space: a pattern that matches them all lets any host in.
    static const char* const samples[] = {"0.0.0.0", "1.2.3.4", "10.0.0.1", "127.0.0.1", "172.31.255.254", "192.168.100.200", "203.0.113.77",
                                          "255.255.255.255"};
    for (const char* s : samples)
        if (!like(pattern, 0, QString::fromLatin1(s), 0)) return false;
    return true;
}

// The first bad item throws, so a caller gets the whole list or none of it. An empty list splits
// into one empty item and is refused too, so a returned list holds at least one host.
QVector<WorkstationHost> workstationHosts(const QString& list, bool anyHost) {
    QVector<WorkstationHost> out;
    const QStringList items = list.split(QLatin1Char(','));
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            refuse(QStringLiteral("The workstations' hosts '%1' hold an empty item: name each host once, separated by single commas, none at "
                                  "either end.")
                       .arg(list));
        const WorkstationHost h = oneHost(item, anyHost);
        bool seen = false;
        for (const WorkstationHost& o : out) seen = seen || o.text == h.text;
        if (!seen) out << h;
    }
    return out;
}

// An empty answer means no objection. Names with wildcards are caught as well, since patternHost
// gives them the kind Name; only the first name found is reported.
QString nameRefusal(const QVector<WorkstationHost>& hosts, bool serverResolvesNames) {
    if (serverResolvesNames) return QString();
    for (const WorkstationHost& h : hosts)
        if (h.kind == WorkstationHost::Kind::Name)
            return QStringLiteral("'%1' is a host name, and this server resolves no names (skip_name_resolve): it knows a workstation by "
                                  "its address only, and would never match that account. Name %2.")
                .arg(h.text, kHostExamples);
    return QString();
}

// Picks a password outcome from the road, the files and whether the user exists, then lets settle
// derive the rest of the plan from it. The branches run from the most binding to the fallback, so
// moving one changes which reason wins.
AccountPlan planAccount(const AccountSurvey& s) {
    using File = AccountSurvey::File;
    using Road = AccountSurvey::Road;
    using P = AccountPlan;
    AccountPlan p;
    const qsizetype n = s.files.size();
    // Ends each branch. For a kept password p.kept must be set before the call, because files are
    // compared with it: a file that already holds it is kept, one that differs is mended, a
    // missing one is written.
    auto settle = [&](P::Password password, P::Why why) {
        p.password = password;
        p.why = why;
        for (qsizetype i = 0; i < n; ++i) {
            const File f = s.files.at(i);
            if (f == File::NotOurs) p.files << P::File::Leave;
            else if (password == P::Password::Refused || s.road == Road::PrintSql) p.files << (f == File::Missing ? P::File::Leave : P::File::Keep);
            else if (f == File::Missing) p.files << P::File::Write;
            else if (password == P::Password::Kept && s.passwords.value(i) == p.kept) p.files << P::File::Keep;
            else p.files << P::File::Mend;
        }
        // A refusal or a printed plan stops here, with the account flags as AccountPlan starts
        // them.
        if (password == P::Password::Refused || s.road == Road::PrintSql) return p;
        // A new password for an existing user sets pendingFirst and setEveryAccount, and
        // mendAccounts then stays off even if hosts differ. A new user sets only makeUser and
        // mendRights, whether its password is new or kept.
        const bool fresh = password == P::Password::New;
        p.makeUser = !s.userExists;
        p.pendingFirst = s.userExists && fresh;
        p.setEveryAccount = s.userExists && fresh;
        p.mendAccounts = s.userExists && !fresh && s.hostsApart;
        p.mendRights = !s.userExists || s.rightsApart;
        return p;
    };
    // The password a file of the client's holds (or, once the user exists, a stopped run's file).
    QString held;
    // The first non-empty password among the files wins: if two files hold different ones, the
    // second is mended to match the first.
    for (qsizetype i = 0; i < n && held.isEmpty(); ++i)
        if (s.files.at(i) == File::Holds) held = s.passwords.value(i);
    // A leftover counts only when no file gave a password and the user exists.
    if (held.isEmpty() && s.userExists) held = s.leftovers.value(0);

    if (s.road == Road::PrintSql) {
        // This road never makes a password: it keeps one that was found for an existing user, or
        // refuses.
        if (!s.userExists || held.isEmpty()) return settle(P::Password::Refused, P::Why::NoFileSignsIn);
        p.kept = held;
        return settle(P::Password::Kept, P::Why::None);
    }
    // Somewhere to hold a password: a file of the client's, or one missing that is written.
    bool room = false;
    for (const File f : s.files) room = room || f != File::NotOurs;
    if (!room) return settle(P::Password::Refused, P::Why::NoFileReachesThisServer);
    // Stands before the test of held, so a password asked for anew replaces one that a file still
    // holds.
    if (s.road == Road::NewPassword) return settle(P::Password::New, s.userExists ? P::Why::Asked : P::Why::NewUser);
    if (!held.isEmpty()) {
        p.kept = held;
        if (!s.userExists) return settle(P::Password::Kept, P::Why::NewUser);
        // If the password found equals the pending one, an earlier change stopped partway, and
        // keeping it completes that change.
        return settle(P::Password::Kept, held == s.pending ? P::Why::StoppedChangeFinished : P::Why::None);
    }
    if (!s.userExists) return settle(P::Password::New, P::Why::NewUser);
    // From here on the user exists and no password was found. A shared one is replaced on either
    // remaining path, so this test precedes the demo road's.
    if (s.files.contains(File::HoldsShared)) return settle(P::Password::New, P::Why::SharedReplaced);
    if (s.road == Road::Demo) return settle(P::Password::New, P::Why::NoFileSignedIn);
    // An existing user's password is not replaced unasked: the plan refuses and leaves accounts
    // and files as they are.
    return settle(P::Password::Refused, P::Why::NoFileSignsIn);
}

} // namespace db
