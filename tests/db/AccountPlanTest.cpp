// What the set-up decides for the client's user and its files, cell by cell: every road, every
// state of the settings folder and of the user, held to the table of what each gets and to what no
// cell may ever do (a password no file holds, a new password an existing user was not to get, a
// change on the printed road); and the workstations' hosts as the server matches them.
#include "db/AccountPlan.h"
#include "db/SqlError.h"

#include <gtest/gtest.h>

namespace {

using Survey = db::AccountSurvey;
using Plan = db::AccountPlan;
using Road = Survey::Road;
using F = Survey::File;

const Road kRoads[] = {Road::Plain, Road::Demo, Road::NewPassword, Road::PrintSql};
const char* const kRoadNames[] = {"plain", "demo", "new password", "print"};

// The settings folder, as the survey finds its four files (the user existing; a missing user's
// file holds a password of its own or the shared one, and a stopped run's leftovers are not asked).
struct Folder {
    const char* name;
    QVector<F> files;
    QStringList passwords;
    QStringList leftovers;
    // What each road gives, the user existing, then missing: "kept <password>", "new <why>" or
    // "refused <why>", for the roads in the order plain, demo, new password, print.
    const char* existing[4];
    const char* missing[4];
};

const QStringList kFour{QStringLiteral("p-files"), QStringLiteral("p-files"), QStringLiteral("p-files"), QStringLiteral("p-files")};
const QStringList kOld{QStringLiteral("p-old"), QStringLiteral("p-old"), QStringLiteral("p-old"), QStringLiteral("p-old")};
const QStringList kShared{QStringLiteral("tesron"), QStringLiteral("tesron"), QStringLiteral("tesron"), QStringLiteral("tesron")};
const QStringList kNone{QString(), QString(), QString(), QString()};

const Folder kFolders[] = {
    {"OwnFilesThatSignIn", {F::Holds, F::Holds, F::Holds, F::Holds}, kFour, {},
     {"kept p-files", "kept p-files", "new asked", "kept p-files"}, {"kept p-files", "kept p-files", "new user", "refused no file signs in"}},
    {"StaleFiles", {F::HoldsOther, F::HoldsOther, F::HoldsOther, F::HoldsOther}, kOld, {},
     {"refused no file signs in", "new no file signed in", "new asked", "refused no file signs in"},
     {"kept p-old", "kept p-old", "new user", "refused no file signs in"}},
    // A stopped run: some files took the password, the others hold the old one.
    {"StoppedAmongTheFiles", {F::HoldsOther, F::Holds, F::Holds, F::HoldsOther},
     {QStringLiteral("p-old"), QStringLiteral("p-new"), QStringLiteral("p-new"), QStringLiteral("p-old")}, {},
     {"kept p-new", "kept p-new", "new asked", "kept p-new"}, {"kept p-old", "kept p-old", "new user", "refused no file signs in"}},
    // A stopped run gave the server the password its pending file holds, and no file yet.
    {"OnlyThePendingFileHoldsIt", {F::HoldsOther, F::HoldsOther, F::HoldsOther, F::HoldsOther}, kOld, {QStringLiteral("p-pending")},
     {"kept p-pending", "kept p-pending", "new asked", "refused no file signs in"},
     {"kept p-old", "kept p-old", "new user", "refused no file signs in"}},
    {"SomeFilesMissing", {F::Holds, F::Missing, F::Missing, F::Holds},
     {QStringLiteral("p-files"), QString(), QString(), QStringLiteral("p-files")}, {},
     {"kept p-files", "kept p-files", "new asked", "kept p-files"}, {"kept p-files", "kept p-files", "new user", "refused no file signs in"}},
    {"NoFiles", {F::Missing, F::Missing, F::Missing, F::Missing}, kNone, {},
     {"refused no file signs in", "new no file signed in", "new asked", "refused no file signs in"},
     {"new user", "new user", "new user", "refused no file signs in"}},
    {"TheSharedPassword", {F::HoldsShared, F::HoldsShared, F::HoldsShared, F::HoldsShared}, kShared, {},
     {"new shared replaced", "new shared replaced", "new asked", "refused no file signs in"},
     {"new user", "new user", "new user", "refused no file signs in"}},
    {"AnotherServersFiles", {F::NotOurs, F::NotOurs, F::NotOurs, F::NotOurs}, kNone, {},
     {"refused no file reaches this server", "refused no file reaches this server", "refused no file reaches this server", "refused no file signs in"},
     {"refused no file reaches this server", "refused no file reaches this server", "refused no file reaches this server", "refused no file signs in"}},
    {"AnotherServersBesideMissingOnes", {F::NotOurs, F::Missing, F::Missing, F::NotOurs}, kNone, {},
     {"refused no file signs in", "new no file signed in", "new asked", "refused no file signs in"},
     {"new user", "new user", "new user", "refused no file signs in"}},
    {"AnotherServersBesideOwnOnes", {F::NotOurs, F::Holds, F::HoldsOther, F::NotOurs},
     {QString(), QStringLiteral("p-files"), QStringLiteral("p-old"), QString()}, {},
     {"kept p-files", "kept p-files", "new asked", "kept p-files"}, {"kept p-files", "kept p-files", "new user", "refused no file signs in"}},
};

struct User {
    const char* name;
    bool exists, hostsApart, rightsApart;
};
const User kUsers[] = {{"Missing", false, false, false}, {"InStep", true, false, false}, {"AHostApart", true, true, false},
                       {"RightsApart", true, false, true}, {"HostsAndRightsApart", true, true, true}};

Survey surveyOf(const Folder& f, const User& u, Road road) {
    Survey s;
    s.road = road;
    s.userExists = u.exists;
    s.hostsApart = u.hostsApart;
    s.rightsApart = u.rightsApart;
    s.passwords = f.passwords;
    for (const F file : f.files)
        // Without the user no password signs in: a file's own is the one it will sign in with.
        s.files << (!u.exists && file == F::HoldsOther ? F::Holds : file);
    if (u.exists && road != Road::PrintSql) s.leftovers = f.leftovers;
    return s;
}

// Why the plan is what it is, in words.
std::string whyOf(const Plan& p) {
    static const char* const why[] = {"", "user", "asked", "shared replaced", "no file signed in", "no file signs in", "no file reaches this server",
                                        "stopped change finished"};
    return why[int(p.why)];
}

std::string said(const Plan& p) {
    switch (p.password) {
    case Plan::Password::Kept: return "kept " + p.kept.toStdString();
    case Plan::Password::New: return "new " + whyOf(p);
    case Plan::Password::Refused: return "refused " + whyOf(p);
    }
    return "?";
}

// Every cell: the table's word for it, and what no cell may do.
TEST(TheSetUpsDecision, GivesEachCellItsRowAndNeverAPasswordNoFileHolds) {
    int cells = 0;
    for (const Folder& f : kFolders)
        for (const User& u : kUsers)
            for (int r = 0; r < 4; ++r) {
                const Road road = kRoads[r];
                SCOPED_TRACE(std::string(f.name) + ", the user " + u.name + ", the " + kRoadNames[r] + " road");
                const Survey s = surveyOf(f, u, road);
                const Plan p = db::planAccount(s);
                ++cells;
                EXPECT_EQ(said(p), u.exists ? f.existing[r] : f.missing[r]);
                ASSERT_EQ(p.files.size(), s.files.size());
                const bool refused = p.password == Plan::Password::Refused, print = road == Road::PrintSql;
                const bool fresh = p.password == Plan::Password::New;
                // Afterwards every file of the client's, and every one missing, holds the password:
                // written, given it, or holding it already; another server's is left.
                for (qsizetype i = 0; i < s.files.size(); ++i) {
                    const F was = s.files.at(i);
                    const Plan::File act = p.files.at(i);
                    if (was == F::NotOurs || ((refused || print) && was == F::Missing)) EXPECT_EQ(act, Plan::File::Leave) << i;
                    else if (refused || print) EXPECT_EQ(act, Plan::File::Keep) << i;
                    else if (was == F::Missing) EXPECT_EQ(act, Plan::File::Write) << i;
                    else EXPECT_EQ(act, !fresh && s.passwords.at(i) == p.kept ? Plan::File::Keep : Plan::File::Mend) << i;
                }
                // A new password only where a file will hold it, and one kept only from a file of the folder.
                if (fresh) EXPECT_TRUE(p.files.contains(Plan::File::Write) || p.files.contains(Plan::File::Mend)) << "a new password no file will hold";
                if (p.password == Plan::Password::Kept) EXPECT_TRUE(s.passwords.contains(p.kept) || s.leftovers.contains(p.kept)) << p.kept.toStdString();
                // A user every computer signs in as gets a new password only when asked, on ./run's
                // road, or for the shared one; never while the files' password signs in.
                if (u.exists && fresh) {
                    const bool held = s.files.contains(F::Holds) || !s.leftovers.isEmpty();
                    EXPECT_TRUE(road == Road::NewPassword || (!held && (road == Road::Demo || s.files.contains(F::HoldsShared))))
                        << "a user every computer signs in as got a new password it was not to get";
                }
                // The printed road and a refusal change nothing.
                if (refused || print) {
                    EXPECT_FALSE(p.changesServer());
                    EXPECT_FALSE(p.pendingFirst);
                    continue;
                }
                // An existing user's new password is in a file beside them before the server is
                // touched; a missing user is made once the files hold its own.
                EXPECT_EQ(p.pendingFirst, u.exists && fresh);
                EXPECT_EQ(p.setEveryAccount, u.exists && fresh);
                EXPECT_EQ(p.makeUser, !u.exists);
                // Every run that goes on brings every account into step.
                EXPECT_EQ(p.mendAccounts, u.exists && !fresh && u.hostsApart);
                EXPECT_EQ(p.mendRights, !u.exists || u.rightsApart);
            }
    EXPECT_EQ(cells, int(std::size(kFolders) * std::size(kUsers) * 4));
}

// A rerun after a stopped change of password: the new one a stopped run wrote beside the files
// and gave the user is kept, and told as a change the other computers' copies have not taken; a
// leftover of a stopped rewrite of a file is no change.
TEST(TheSetUpsDecision, TellsAStoppedChangeOfPasswordFinished) {
    Survey s;
    s.userExists = true;
    s.files = {F::HoldsOther, F::HoldsOther, F::Holds, F::HoldsOther};
    s.passwords = {QStringLiteral("p-old"), QStringLiteral("p-old"), QStringLiteral("p-new"), QStringLiteral("p-old")};
    s.leftovers = {QStringLiteral("p-new")};
    for (const Road road : {Road::Plain, Road::Demo}) {
        s.road = road;
        s.pending = QStringLiteral("p-new");
        Plan p = db::planAccount(s);
        EXPECT_EQ(said(p), "kept p-new");
        EXPECT_EQ(whyOf(p), "stopped change finished");
        EXPECT_EQ(p.files, (QVector<Plan::File>{Plan::File::Mend, Plan::File::Mend, Plan::File::Keep, Plan::File::Mend}));
        s.pending.clear();
        p = db::planAccount(s);
        EXPECT_EQ(said(p), "kept p-new");
        EXPECT_EQ(whyOf(p), "");
    }
}

// ---- the workstations' hosts ----

struct Hosts {
    const char* given;
    const char* made;    // the hosts the server is given, comma separated; nullptr: refused
    const char* said;    // a part of the refusal
};

void PrintTo(const Hosts& h, std::ostream* os) { *os << "'" << h.given << "'"; }

const Hosts kHosts[] = {
    {"192.168.1.20", "192.168.1.20", nullptr},
    {"192.168.1.0/255.255.255.0", "192.168.1.0/255.255.255.0", nullptr},
    // A prefix is the server's netmask.
    {"127.0.0.0/8", "127.0.0.0/255.0.0.0", nullptr},
    {"10.1.0.0/16", "10.1.0.0/255.255.0.0", nullptr},
    {"192.168.7.0/24", "192.168.7.0/255.255.255.0", nullptr},
    {"192.168.1.5/24", nullptr, "its address has bits beyond its mask. The network is 192.168.1.0/255.255.255.0."},
    {"192.168.1.0/255.0.255.0", nullptr, "its netmask 255.0.255.0 is not a run of ones then zeros"},
    {"10.0.0.0/33", nullptr, "a prefix runs from 0 to 32"},
    {"fe80::/64", nullptr, "it takes an IPv4 address and its netmask"},
    {"192.168.1.%", "192.168.1.%", nullptr},
    {"ws01.site.local", "ws01.site.local", nullptr},
    {"%.site.local", "%.site.local", nullptr},
    {"::1", "::1", nullptr},
    {"0:0:0:0:0:0:0:1", nullptr, "write ::1"},
    {"192.168.001.020", nullptr, "which it compares as text: write 192.168.1.20"},
    {"300.1.1.1", nullptr, "an address is four numbers of 0 to 255"},
    {"-ws", nullptr, "is no host name"},
    // Every host: refused, pointing at the option of its own.
    {"%", nullptr, "'%' lets every computer in"},
    {"%.%", nullptr, "'%.%' lets every computer in"},
    {"%.%.%.%", nullptr, "lets every computer in"},
    {"_%", nullptr, "lets every computer in"},
    {"0.0.0.0/0", nullptr, "'0.0.0.0/0' lets every computer in"},
    {"0.0.0.0/0.0.0.0", nullptr, "--any-host"},
    {"127.0.0.1,%", nullptr, "'%' lets every computer in"},
    // Empty items.
    {"a,,b", nullptr, "hold an empty item"},
    {",", nullptr, "hold an empty item"},
    {"10.0.0.1,", nullptr, "hold an empty item"},
    {"", nullptr, "hold an empty item"},
    {" 10.0.0.1 , 10.0.0.2,10.0.0.1", "10.0.0.1,10.0.0.2", nullptr},
    {"localhost", nullptr, "localhost is this server's own socket"},
    {"10.0.0.1';", nullptr, "is not a host workstations can connect from"},
    // Addresses no computer connects from.
    {"0.0.0.0", nullptr, "'0.0.0.0' is no computer's address (it stands for none): name the address a workstation connects from (192.168.1.20)"},
    {"255.255.255.255", nullptr, "'255.255.255.255' is the broadcast address, which no computer connects from: name the address"},
    {"224.0.0.251", nullptr, "is a multicast address"},
    {"0.0.0.0/255.255.255.255", nullptr, "'0.0.0.0/255.255.255.255' is no computer's address"},
    {"::", nullptr, "'::' is no computer's address"},
    {"ff02::1", nullptr, "is a multicast address"},
    // Wildcards alone match a host by its length.
    {"_", nullptr, "'_' matches a host by the length of its address or name alone"},
    {"___", nullptr, "by the length of its address or name alone"},
    {"_______", nullptr, "by the length of its address or name alone"},
    // A zone index is one computer's interface, and its % a wildcard to the server.
    {"fe80::1%eth0", nullptr, "'fe80::1%eth0' holds a zone index (%eth0), which names a network interface of one computer and which the server reads as "
                              "a pattern (%): write the address without it (fe80::1)."},
    {"fe80::1%2", nullptr, "holds a zone index (%2)"},
    {"fe80::%", "fe80::%", nullptr},
    // Wider than the first number of an address: networks apart from the site's.
    {"1%", nullptr, "'1%' matches addresses of many networks (1.2.3.4, 10.0.0.1, 100.64.0.1 and 127.0.0.1 among them): its wildcard stands in "
                    "the first number of an address, so it takes in networks apart from the site's. Write that number whole and a dot before "
                    "any % or _ (10.%, 192.168.1.%)"},
    {"1_%", nullptr, "'1_%' matches addresses of many networks (1.2.3.4, 10.0.0.1, 100.64.0.1 and 127.0.0.1 among them)"},
    {"%.0.0.1", nullptr, "matches addresses of many networks"},
    {"19_.168.1.%", nullptr, "--any-host"},
    {"10.0.0.0/7", nullptr, "'10.0.0.0/7' is wider than a /8 network (its netmask 254.0.0.0 is shorter than 255.0.0.0)"},
    {"10.%", "10.%", nullptr},
    {"1.%", "1.%", nullptr},
    {"10.0.0.0/8", "10.0.0.0/255.0.0.0", nullptr},
    {"ws_1.site.local", "ws_1.site.local", nullptr},
};

class AWorkstationsList : public ::testing::TestWithParam<Hosts> {};

TEST_P(AWorkstationsList, IsGivenAsTheServerMatchesItOrRefusedSayingWhatToWrite) {
    const Hosts& c = GetParam();
    QString made, refusal;
    try {
        QStringList texts;
        for (const db::WorkstationHost& h : db::workstationHosts(QString::fromLatin1(c.given))) texts << h.text;
        made = texts.join(QLatin1Char(','));
    } catch (const db::SqlError& e) {
        refusal = QString::fromUtf8(e.what());
    }
    if (c.made) {
        EXPECT_EQ(made.toStdString(), c.made) << refusal.toStdString();
        EXPECT_TRUE(refusal.isEmpty());
    } else {
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(c.said))) << refusal.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, AWorkstationsList, ::testing::ValuesIn(kHosts), [](const ::testing::TestParamInfo<Hosts>& i) {
    return "Item" + std::to_string(i.index);
});

// Every host asked for too (--any-host): a pattern or network wider than a /8 is let by, since
// every host is in already; what matches no workstation stays refused.
TEST(AWorkstationsList, WiderThanOneNetworkIsTakenOnlyWithEveryHost) {
    const auto text = [](const char* list) {
        QStringList out;
        for (const db::WorkstationHost& h : db::workstationHosts(QString::fromLatin1(list), true)) out << h.text;
        return out.join(QLatin1Char(',')).toStdString();
    };
    EXPECT_EQ(text("1%,1_%,10.0.0.0/7"), "1%,1_%,10.0.0.0/254.0.0.0");
    for (const char* never : {"_", "0.0.0.0", "255.255.255.255", "fe80::1%eth0", "%"}) {
        SCOPED_TRACE(never);
        EXPECT_THROW(db::workstationHosts(QString::fromLatin1(never), true), db::SqlError);
    }
}

// A name is refused while the server resolves none, whichever item it is; addresses and their
// patterns never are.
TEST(AWorkstationsName, IsRefusedOnlyWhileTheServerResolvesNoNames) {
    const auto hosts = db::workstationHosts(QStringLiteral("192.168.1.0/24,192.168.2.%,ws01.site.local"));
    ASSERT_EQ(hosts.size(), 3);
    EXPECT_TRUE(db::nameRefusal(hosts, true).isEmpty());
    const QString why = db::nameRefusal(hosts, false);
    EXPECT_TRUE(why.startsWith(QStringLiteral("'ws01.site.local' is a host name, and this server resolves no names (skip_name_resolve)"))) << why.toStdString();
    EXPECT_TRUE(db::nameRefusal(db::workstationHosts(QStringLiteral("192.168.1.0/24,192.168.2.%,::1")), false).isEmpty());
    EXPECT_FALSE(db::nameRefusal(db::workstationHosts(QStringLiteral("%.site.local")), false).isEmpty());
}

} // namespace
