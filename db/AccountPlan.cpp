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

WorkstationHost network(const QString& item) {
    const QString address = item.section(QLatin1Char('/'), 0, 0), mask = item.section(QLatin1Char('/'), 1);
    quint32 a = 0, m = 0;
    if (!quad(address, &a))
        refuse(QStringLiteral("'%1' is no network the server matches: it takes an IPv4 address and its netmask (192.168.1.0/255.255.255.0).").arg(item));
    static const QRegularExpression prefix(QStringLiteral("^[0-9]{1,2}$"));
    if (prefix.match(mask).hasMatch()) {
        const int bits = mask.toInt();
        if (bits > 32) refuse(QStringLiteral("'%1' is no network: a prefix runs from 0 to 32.").arg(item));
        m = bits == 0 ? 0 : quint32(0xFFFFFFFFu << (32 - bits));
    } else if (quad(mask, &m)) {
        // Ones, then zeros: the only masks a network has.
        if ((~m & (~m + 1)) != 0) refuse(QStringLiteral("'%1' is no network: its netmask %2 is not a run of ones then zeros.").arg(item, mask));
    } else {
        refuse(QStringLiteral("'%1' is no network the server matches: write its netmask as four numbers (192.168.1.0/255.255.255.0).").arg(item));
    }
    if (m == 0) refuse(kEveryHost.arg(item));
    const QString server = quadText(a & m) + QLatin1Char('/') + quadText(m);
    // The server takes an address's bits beyond the mask as part of it, and matches no host then.
    if ((a & ~m) != 0)
        refuse(QStringLiteral("'%1' is no network the server matches: its address has bits beyond its mask. The network is %2.").arg(item, server));
    return {server, WorkstationHost::Kind::Network};
}

WorkstationHost oneHost(const QString& item) {
    workstationHost(item);
    if (item.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        refuse(QStringLiteral("localhost is this server's own socket, where the client's user always has its account: name the hosts the "
                              "workstations connect from."));
    if (item.contains(QLatin1Char('/'))) return network(item);
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]"));
    const bool v6 = item.contains(QLatin1Char(':'));
    if (item.contains(QLatin1Char('%')) || item.contains(QLatin1Char('_'))) {
        if (matchesEveryAddress(item)) refuse(kEveryHost.arg(item));
        return {item, !v6 && letters.match(item).hasMatch() ? WorkstationHost::Kind::Name : WorkstationHost::Kind::Pattern};
    }
    if (v6) {
        in6_addr a{};
        char text[INET6_ADDRSTRLEN] = {};
        if (::inet_pton(AF_INET6, item.toLatin1().constData(), &a) != 1 || !::inet_ntop(AF_INET6, &a, text, sizeof text))
            refuse(QStringLiteral("'%1' is no address: name %2.").arg(item, kHostExamples));
        // The server matches the address as it writes it.
        const QString written = QString::fromLatin1(text);
        if (written != item)
            refuse(QStringLiteral("'%1' is not written as the server writes that address, which it compares as text: write %2.").arg(item, written));
        return {written, WorkstationHost::Kind::Address};
    }
    if (!letters.match(item).hasMatch()) {
        QString written;
        if (!quad(item, nullptr, &written))
            refuse(QStringLiteral("'%1' is no address: an address is four numbers of 0 to 255 (192.168.1.20).").arg(item));
        if (written != item)
            refuse(QStringLiteral("'%1' is not written as the server writes that address, which it compares as text: write %2.").arg(item, written));
        return {item, WorkstationHost::Kind::Address};
    }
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

QVector<WorkstationHost> workstationHosts(const QString& list) {
    QVector<WorkstationHost> out;
    const QStringList items = list.split(QLatin1Char(','));
    for (const QString& raw : items) {
        const QString item = raw.trimmed();
        if (item.isEmpty())
            refuse(QStringLiteral("The workstations' hosts '%1' hold an empty item: name each host once, separated by single commas, none at "
                                  "either end.")
                       .arg(list));
        const WorkstationHost h = oneHost(item);
        bool seen = false;
        for (const WorkstationHost& o : out) seen = seen || o.text == h.text;
        if (!seen) out << h;
    }
    return out;
}

QString nameRefusal(const QVector<WorkstationHost>& hosts, bool serverResolvesNames) {
    if (serverResolvesNames) return QString();
    for (const WorkstationHost& h : hosts)
        if (h.kind == WorkstationHost::Kind::Name)
            return QStringLiteral("'%1' is a host name, and this server resolves no names (skip_name_resolve): it knows a workstation by "
                                  "its address only, and would never match that account. Name %2.")
                .arg(h.text, kHostExamples);
    return QString();
}

AccountPlan planAccount(const AccountSurvey& s) {
    using File = AccountSurvey::File;
    using Road = AccountSurvey::Road;
    using P = AccountPlan;
    AccountPlan p;
    const qsizetype n = s.files.size();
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
        if (password == P::Password::Refused || s.road == Road::PrintSql) return p;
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
    for (qsizetype i = 0; i < n && held.isEmpty(); ++i)
        if (s.files.at(i) == File::Holds) held = s.passwords.value(i);
    if (held.isEmpty() && s.userExists) held = s.leftovers.value(0);

    if (s.road == Road::PrintSql) {
        if (!s.userExists || held.isEmpty()) return settle(P::Password::Refused, P::Why::NoFileSignsIn);
        p.kept = held;
        return settle(P::Password::Kept, P::Why::None);
    }
    // Somewhere to hold a password: a file of the client's, or one missing that is written.
    bool room = false;
    for (const File f : s.files) room = room || f != File::NotOurs;
    if (!room) return settle(P::Password::Refused, P::Why::NoFileReachesThisServer);
    if (s.road == Road::NewPassword) return settle(P::Password::New, s.userExists ? P::Why::Asked : P::Why::NewUser);
    if (!held.isEmpty()) {
        p.kept = held;
        return settle(P::Password::Kept, s.userExists ? P::Why::None : P::Why::NewUser);
    }
    if (!s.userExists) return settle(P::Password::New, P::Why::NewUser);
    if (s.files.contains(File::HoldsShared)) return settle(P::Password::New, P::Why::SharedReplaced);
    if (s.road == Road::Demo) return settle(P::Password::New, P::Why::NoFileSignedIn);
    return settle(P::Password::Refused, P::Why::NoFileSignsIn);
}

} // namespace db
