// The client's connection files, as the set-up keeps them: a run stopped between two of them (the
// seam stops it once a file is in place, or just before its rename) and run again leaves every file
// opening its server and nothing else in the folder; a file of the client's that still does not
// open it is told; the password every computer holds is never replaced on its own; a file of
// another server is left as it is, one naming this server otherwise than the socket is the
// client's; the workstations' accounts sign in as the socket's does, and every run brings an
// account apart back into step.
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"
#include "tests/support/SocketRelay.h"

#include <QRegularExpression>

#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString kShared = QStringLiteral("tesron");   // the password every older install shared

struct Stopped {};

class ClientFilesTest : public DbFixture {
protected:
    using NewPassword = db::ClientUser::NewPassword;
    using Replaced = db::ClientFiles::Replaced;

    void SetUp() override {
        DbFixture::SetUp();
        static int seq = 0;
        // Made by the first keep(), as the set-up makes the client's user.
        user = QStringLiteral("cf%1_%2").arg(::getpid()).arg(++seq);
    }
    void TearDown() override {
        db::dropUser(TestDatabase::admin(), user);
        QSqlQuery(TestDatabase::admin()).exec(QStringLiteral("DROP ROLE IF EXISTS %1_role").arg(user));
        DbFixture::TearDown();
    }
    QString file(const QString& purpose, const QTemporaryDir& in) const {
        return in.path() + QLatin1Char('/') + QFileInfo(db::iniFileFor(purpose)).fileName();
    }
    QString file(const QString& purpose) const { return file(purpose, folder); }
    // Keeps the files; with `stopAfter`, stopped once that many files are in place.
    db::ClientFiles keep(int stopAfter = -1, NewPassword mode = NewPassword::Refused, const QStringList& hosts = {}) {
        return keepIn(folder, stopAfter, mode, hosts);
    }
    db::ClientFiles keepIn(const QTemporaryDir& in, int stopAfter = -1, NewPassword mode = NewPassword::Refused, const QStringList& hosts = {}) {
        int placed = 0;
        return db::keepClientFiles(TestDatabase::admin(), TestDatabase::socket(), db::ClientUser{user, hosts, {kShared}, mode}, in.path(),
                                   m_db->databases(), [&](const QString&) {
                                       if (++placed == stopAfter) throw Stopped{};
                                   });
    }
    // Each file's name and whether it opens its server, or why not.
    QString opening(const QTemporaryDir& in) const {
        QStringList out;
        for (const QString& p : db::setupPurposes()) {
            QString why;
            out << QFileInfo(file(p, in)).fileName() + (db::opensItsServer(file(p, in), &why) ? QStringLiteral(" opens") : QStringLiteral(" fails: ") + why);
        }
        return out.join(QLatin1Char('\n'));
    }
    QString opening() const { return opening(folder); }
    QString everyOneOpens() const {
        QStringList out;
        for (const QString& p : db::setupPurposes()) out << QFileInfo(file(p)).fileName() + QStringLiteral(" opens");
        return out.join(QLatin1Char('\n'));
    }
    QByteArray bytes(const QString& purpose, const QTemporaryDir& in) const {
        QFile f(file(purpose, in));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray bytes(const QString& purpose) const { return bytes(purpose, folder); }
    // What the folder holds, by name.
    QStringList entries(const QTemporaryDir& in) const {
        QStringList out = QDir(in.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        out.sort();
        return out;
    }
    QStringList theFourFiles() const {
        QStringList out;
        for (const QString& p : db::setupPurposes()) out << QFileInfo(file(p)).fileName();
        out.sort();
        return out;
    }
    // The account's password hash as the server keeps it.
    QString hashAt(const QString& host) const {
        QSqlQuery q(TestDatabase::admin());
        q.prepare(QStringLiteral("SELECT JSON_VALUE(Priv, '$.authentication_string') FROM mysql.global_priv WHERE User = ? AND Host = ?"));
        q.addBindValue(user);
        q.addBindValue(host);
        return q.exec() && q.next() ? q.value(0).toString() : QStringLiteral("(no account)");
    }
    // The account's grants, written for any host.
    QStringList grantsAt(const QString& host) const {
        QSqlQuery q(TestDatabase::admin());
        QStringList out;
        if (!q.exec(QStringLiteral("SHOW GRANTS FOR '%1'@'%2'").arg(user, host))) return {QStringLiteral("(no account)")};
        while (q.next()) out << q.value(0).toString().replace(QStringLiteral("@`%1`").arg(host), QStringLiteral("@HOST")).remove(QRegularExpression(QStringLiteral(" IDENTIFIED BY PASSWORD '[^']*'")));
        out.sort();
        return out;
    }
    // Why keep() refused, or "" when it did not.
    QString refusal(const QTemporaryDir& in, NewPassword mode = NewPassword::Refused) {
        try {
            keepIn(in, -1, mode);
        } catch (const db::SqlError& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    }

    QTemporaryDir folder;
    QString user;
};

// Stops the writes before their rename for as long as it lives.
struct StopBeforeRename {
    explicit StopBeforeRename(int nth) {
        db::stopBeforeEachRename([nth, seen = 0](const QString&) mutable {
            if (++seen == nth) throw Stopped{};
        });
    }
    ~StopBeforeRename() { db::stopBeforeEachRename({}); }
};

struct Start {
    const char* name;
    // The files before the run: none, or all with the password every older install shared.
    bool sharedPassword;
};

const Start kStarts[] = {{"WritingTheFilesFirst", false}, {"ReplacingTheSharedPassword", true}};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

// A run stopped part-way from each start, at the nth file.
class AStop : public ClientFilesTest, public ::testing::WithParamInterface<std::tuple<Start, int>> {
protected:
    void begin(const Start& start) {
        if (!start.sharedPassword) return;
        db::setUserPassword(TestDatabase::admin(), user, kShared);
        db::writeIniFiles(folder.path(), TestDatabase::socket(), user, kShared, m_db->databases());
    }
};

// The case's name: its start, and where it stopped.
template <const char* At>
std::string stopName(const ::testing::TestParamInfo<std::tuple<Start, int>>& i) {
    return std::string(std::get<0>(i.param).name) + At + std::to_string(std::get<1>(i.param));
}
constexpr char kAfter[] = "_StoppedAfter";
constexpr char kBeforeRename[] = "_BeforeRename";

class AStoppedRun : public AStop {};

// Stopped after the first, second or third of the four files, then run again.
TEST_P(AStoppedRun, RunAgainLeavesEveryFileOpeningItsServer) {
    const auto& [start, stopAfter] = GetParam();
    begin(start);
    EXPECT_THROW(keep(stopAfter), Stopped);
    const db::ClientFiles again = keep();
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
    // The run again finishes the stopped one's work, without a password of its own; the shared
    // password's replacement it finishes is told as a change.
    EXPECT_TRUE(again.replaced == (start.sharedPassword ? Replaced::StoppedChangeFinished : Replaced::No));
    EXPECT_EQ(again.written.size() + again.mended.size(), 4 - stopAfter);
    for (const QString& p : db::setupPurposes()) {
        QString server, named, password;
        ASSERT_TRUE(db::readConnectionFile(file(p), server, named, password));
        EXPECT_NE(password, kShared) << p.toStdString();
    }
    // Once more: nothing left to do.
    const db::ClientFiles third = keep();
    EXPECT_TRUE(third.written.isEmpty() && third.mended.isEmpty() && third.replaced == Replaced::No);
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, AStoppedRun, ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Values(1, 2, 3)), stopName<kAfter>);

class AStopBeforeARename : public AStop {};

// Stopped just before the first, second, third or fourth file takes its name (as a kill there
// leaves its temporary file, which holds the password), then run again: the folder holds the
// four files, each opening its server, and nothing else.
TEST_P(AStopBeforeARename, RunAgainLeavesOnlyTheFourFilesEachOpening) {
    const auto& [start, nth] = GetParam();
    begin(start);
    {
        const StopBeforeRename stop(nth);
        EXPECT_THROW(keep(), Stopped);
    }
    ASSERT_NE(entries(folder), theFourFiles()) << "the stop left no temporary file to remove";
    keep();
    EXPECT_EQ(entries(folder).join(QLatin1Char(' ')).toStdString(), theFourFiles().join(QLatin1Char(' ')).toStdString());
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, AStopBeforeARename, ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Values(1, 2, 3, 4)),
                         stopName<kBeforeRename>);

// A second folder (another account's, another computer's) whose files do not sign in while the
// user exists: refused, saying what to do, with the first folder's files and the server's
// password as they were. Asked for, a new password goes to every file of the running folder.
struct ASecondFolder {
    const char* name;
    bool staleFiles;   // it holds the client's files with another password; else none at all
    const char* said;
};

void PrintTo(const ASecondFolder& c, std::ostream* os) { *os << c.name; }

const ASecondFolder kSecondFolders[] = {
    {"Empty", false, "it holds none of the client's"},
    {"HoldingAnotherPassword", true, "their password is not the user's"},
};

class ASecondFolderWhoseFilesDoNotSignIn : public ClientFilesTest, public ::testing::WithParamInterface<ASecondFolder> {};

TEST_P(ASecondFolderWhoseFilesDoNotSignIn, IsRefusedAndTheFirstStillOpensUntilANewPasswordIsAsked) {
    const ASecondFolder& c = GetParam();
    keep();
    const QTemporaryDir second;
    if (c.staleFiles) db::writeIniFiles(second.path(), TestDatabase::socket(), user, QStringLiteral("an0ther"), m_db->databases());
    const QStringList before = entries(second);
    const QString hash = hashAt(QStringLiteral("localhost"));

    const QString why = refusal(second);
    EXPECT_TRUE(why.contains(QStringLiteral("The database user %1 exists on this server, and no connection file in %2 signs in as it (%3)")
                                 .arg(user, second.path(), QLatin1String(c.said))))
        << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("copy the connection files (VANTORIS18.INI, VANTORIS18_DOC.INI, VANTORIS18_PELUMA.INI, "
                                            "VANTORIS18_LOG.INI) into %1 from a folder or computer whose files sign in")
                                 .arg(second.path())))
        << why.toStdString();
    EXPECT_TRUE(why.contains(QStringLiteral("--new-client-password"))) << why.toStdString();
    EXPECT_EQ(entries(second), before);
    EXPECT_EQ(hashAt(QStringLiteral("localhost")), hash);
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());

    // Copied from the first folder, the second opens and is left as copied.
    const QTemporaryDir copied;
    for (const QString& p : db::setupPurposes()) ASSERT_TRUE(QFile::copy(file(p), file(p, copied)));
    const db::ClientFiles kept = keepIn(copied);
    EXPECT_TRUE(kept.written.isEmpty() && kept.mended.isEmpty() && kept.replaced == Replaced::No);
    EXPECT_EQ(opening(copied).toStdString(), everyOneOpens().toStdString());

    // Asked for: every file of the running folder holds the new password; the first's no longer open.
    const db::ClientFiles asked = keepIn(second, -1, NewPassword::Asked);
    EXPECT_TRUE(asked.replaced == Replaced::Asked);
    EXPECT_NE(hashAt(QStringLiteral("localhost")), hash);
    EXPECT_EQ(opening(second).toStdString(), everyOneOpens().toStdString());
    for (const QString& p : db::setupPurposes()) EXPECT_FALSE(db::opensItsServer(file(p))) << p.toStdString();
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, ASecondFolderWhoseFilesDoNotSignIn, ::testing::ValuesIn(kSecondFolders),
                         [](const ::testing::TestParamInfo<ASecondFolder>& i) { return std::string(i.param.name); });

// Where no other computer holds the files (./run's private server), files that no longer sign in
// get a new password, all alike; asked for, one is given though the files sign in.
TEST_F(ClientFilesTest, WhereNoOtherComputerHoldsTheFilesAStalePasswordIsReplacedForAll) {
    keep();
    db::setUserPassword(TestDatabase::admin(), user, db::newPassword());
    const db::ClientFiles again = keep(-1, NewPassword::WhenNoneSignsIn);
    EXPECT_TRUE(again.replaced == Replaced::NoFileSignedIn);
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
    const QString hash = hashAt(QStringLiteral("localhost"));
    EXPECT_TRUE(keep(-1, NewPassword::WhenNoneSignsIn).replaced == Replaced::No);
    EXPECT_EQ(hashAt(QStringLiteral("localhost")), hash);
    EXPECT_TRUE(keep(-1, NewPassword::Asked).replaced == Replaced::Asked);
    EXPECT_NE(hashAt(QStringLiteral("localhost")), hash);
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
}

// A file naming another server is left as it is whichever of the others is missing (the main one
// too), on every road: the missing file is written and opens this server.
struct OtherServer {
    const char* other;     // the purpose whose file names another server
    const char* removed;   // the purpose whose file is missing
    db::ClientUser::NewPassword road;
};

void PrintTo(const OtherServer& c, std::ostream* os) { *os << c.other << " names another server, " << c.removed << " missing"; }

std::vector<OtherServer> otherServerCases() {
    std::vector<OtherServer> out;
    for (const char* other : {"VANTORIS", "VANTORIS_DOC"})
        for (const char* removed : {"VANTORIS", "VANTORIS_DOC", "PELUMA", "VANTORIS_LOG"})
            for (auto road : {db::ClientUser::NewPassword::Refused, db::ClientUser::NewPassword::WhenNoneSignsIn, db::ClientUser::NewPassword::Asked})
                if (std::string(other) != removed) out.push_back({other, removed, road});
    return out;
}

class AnotherServersFile : public ClientFilesTest, public ::testing::WithParamInterface<OtherServer> {};

TEST_P(AnotherServersFile, IsLeftAsItIsWhicheverFileIsMissing) {
    const OtherServer& c = GetParam();
    const QString other = QString::fromLatin1(c.other), removed = QString::fromLatin1(c.removed);
    const NewPassword mode = c.road;
    keep();
    db::writeIniFiles(folder.path(), QStringLiteral("/elsewhere/mysqld.sock"), user, QStringLiteral("theirs"), {{other, QStringLiteral("outro")}});
    const QByteArray theirs = bytes(other);
    ASSERT_TRUE(QFile::remove(file(removed)));
    const db::ClientFiles done = keep(-1, mode);
    EXPECT_EQ(bytes(other), theirs);
    EXPECT_TRUE(done.written.contains(file(removed))) << done.written.join(QLatin1Char(' ')).toStdString();
    for (const QString& p : db::setupPurposes()) {
        if (p == other) continue;
        QString why;
        EXPECT_TRUE(db::opensItsServer(file(p), &why)) << p.toStdString() << ": " << why.toStdString();
    }
}

const char* const kRoads[] = {"OnASite", "OnThePrivateServer", "AskingANewPassword"};

INSTANTIATE_TEST_SUITE_P(ClientFiles, AnotherServersFile, ::testing::ValuesIn(otherServerCases()),
                         [](const ::testing::TestParamInfo<OtherServer>& i) {
                             return std::string(i.param.other) + "_NamesAnotherServer_" + i.param.removed + "_Missing_" + kRoads[int(i.param.road)];
                         });

// The workstations' hosts get accounts that sign in with the socket's password and rights; a
// later run without them keeps them, and a new password goes to every one.
TEST_F(ClientFilesTest, AWorkstationsAccountSignsInAsTheSocketsAndIsKeptInStep) {
    const QString network = QStringLiteral("192.0.2.0/255.255.255.0"), pattern = QStringLiteral("198.51.100.%");
    keep(-1, NewPassword::Refused, {network, pattern});
    const QString hash = hashAt(QStringLiteral("localhost"));
    for (const QString& host : {network, pattern}) {
        EXPECT_EQ(hashAt(host), hash) << host.toStdString();
        EXPECT_EQ(grantsAt(host), grantsAt(QStringLiteral("localhost"))) << host.toStdString();
    }
    keep(-1, NewPassword::Asked);
    EXPECT_NE(hashAt(QStringLiteral("localhost")), hash);
    for (const QString& host : {network, pattern}) {
        EXPECT_EQ(hashAt(host), hashAt(QStringLiteral("localhost"))) << host.toStdString();
        EXPECT_EQ(grantsAt(host), grantsAt(QStringLiteral("localhost"))) << host.toStdString();
    }
    EXPECT_THROW(db::workstationHost(QStringLiteral("10.0.0.1' OR '1")), db::SqlError);
}

// A host name's account is named as the server holds it (in lower case), and a later run naming it
// as first written finds it there: nothing made again.
TEST_F(ClientFilesTest, AHostNamesAccountIsNamedAsTheServerHoldsIt) {
    const QString name = QStringLiteral("WS01.SITE.LOCAL");
    const db::ClientFiles made = keep(-1, NewPassword::Refused, {name});
    QSqlQuery q(TestDatabase::admin());
    q.prepare(QStringLiteral("SELECT Host FROM mysql.global_priv WHERE User = ? AND Host <> 'localhost'"));
    q.addBindValue(user);
    ASSERT_TRUE(q.exec() && q.next()) << q.lastError().text().toStdString();
    const QString stored = q.value(0).toString();
    EXPECT_EQ(stored, QStringLiteral("ws01.site.local"));
    EXPECT_EQ(made.accountsMade, (QStringList{QStringLiteral("'%1'@'localhost'").arg(user), QStringLiteral("'%1'@'%2'").arg(user, stored)}));
    const db::ClientFiles again = keep(-1, NewPassword::Refused, {name});
    EXPECT_TRUE(again.accountsMade.isEmpty()) << again.accountsMade.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(again.accountsKept, made.accountsMade);
}

// A server that stops answering the set-up's first statement, on a connection the files opened
// (the printed road's): told so, naming the statement, never an empty message.
TEST_F(ClientFilesTest, AStatementTheServerStopsAnsweringIsToldNamingIt) {
    db::setStatementTimeout(2);
    SocketRelay relay(TestDatabase::socket());
    db::writeIniFiles(iniFolder(), relay.path(), m_db->clientUser(), m_db->clientPassword(), m_db->databases());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    relay.freeze(true);
    QString said;
    try {
        db::holdSetUpLock(db::CONEXAO_BANCO(), 0);
    } catch (const db::SqlError& e) {
        said = QString::fromUtf8(e.what());
    }
    relay.freeze(false);
    db::setStatementTimeout(0);
    db::resetConnections();
    EXPECT_TRUE(said.startsWith(QStringLiteral("The server stopped answering at the statement SELECT GET_LOCK(?, ?) ("))) << said.toStdString();
}

// A set-up that waits for another's lock longer than a statement's limit waits it out: the lock is
// asked for in turns, never told as a server that stopped answering.
TEST_F(ClientFilesTest, ASetUpWaitsForTheLockLongerThanAStatementsLimit) {
    db::setStatementTimeout(3);
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), m_db->databases());
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    // Another set-up, as the server's owner: it holds the lock for 7 seconds.
    QProcess other;
    other.start(QStringLiteral("mariadb"), {QStringLiteral("-S"), TestDatabase::socket(), QStringLiteral("-N"), QStringLiteral("-e"),
                                            QStringLiteral("SELECT GET_LOCK('tesron-setup', 30), SLEEP(7)")});
    ASSERT_TRUE(other.waitForStarted()) << other.errorString().toStdString();
    QElapsedTimer held;
    held.start();
    bool taken = false;
    while (!taken && held.elapsed() < 10000) {
        QSqlQuery q(TestDatabase::admin());
        taken = q.exec(QStringLiteral("SELECT IS_USED_LOCK('tesron-setup')")) && q.next() && !q.value(0).isNull();
        if (!taken) QThread::msleep(50);
    }
    ASSERT_TRUE(taken) << "the other set-up never took the lock: " << other.readAllStandardError().toStdString();
    QElapsedTimer waited;
    waited.start();
    QString said;
    try {
        db::holdSetUpLock(db::CONEXAO_BANCO(), 30);
    } catch (const db::SqlError& e) {
        said = QString::fromUtf8(e.what());
    }
    const qint64 ms = waited.elapsed();
    other.waitForFinished(30000);
    db::setStatementTimeout(0);
    db::resetConnections();
    EXPECT_TRUE(said.isEmpty()) << "after " << ms << " ms: " << said.toStdString();
    EXPECT_GE(ms, 3000) << "it took the lock the other set-up held";
}

// A file of the client's that does not open its server though its password is the user's is
// told, naming it; a file of another server is neither the set-up's to keep nor to ask.
TEST_F(ClientFilesTest, AClientsFileThatStillDoesNotOpenIsToldAndAnotherServersIsLeftAlone) {
    keep();
    const QString doc = QStringLiteral("VANTORIS_DOC"), log = QStringLiteral("VANTORIS_LOG");
    QString server, named, password;
    ASSERT_TRUE(db::readConnectionFile(file(doc), server, named, password));
    db::writeIniFiles(folder.path(), TestDatabase::socket(), user, password, {{doc, QStringLiteral("tesron_nenhum")}});
    db::writeIniFiles(folder.path(), QStringLiteral("/nowhere/mysqld.sock"), user, QStringLiteral("other"), {{log, dbName(log)}});
    const QByteArray otherServers = bytes(log);
    try {
        keep();
        ADD_FAILURE() << "a file that does not open its server was not told";
    } catch (const db::SqlError& e) {
        const QString what = QString::fromUtf8(e.what());
        EXPECT_TRUE(what.contains(QStringLiteral("The connection file %1 names this server and the client's user %2 but does not open it")
                                      .arg(file(doc), user)))
            << what.toStdString();
    }
    EXPECT_EQ(bytes(log), otherServers);
}

// A file that names this server by another path of its socket (a link to it, or a folder linked to
// its folder as /var/run is to /run) is the client's: a plain run finds nothing to do, a new
// password goes into it with its Servidor line as it was; a socket of something else is another
// server's and is left as it is.
struct Spelling {
    const char* name;
    bool ours;
};

void PrintTo(const Spelling& c, std::ostream* os) { *os << c.name; }

const Spelling kSpellings[] = {{"ALinkToTheSocket", true}, {"AFolderLinkedToTheSocketsFolder", true}, {"AnotherSocket", false}};

class AFileNamingASocket : public ClientFilesTest, public ::testing::WithParamInterface<Spelling> {};

TEST_P(AFileNamingASocket, IsTheClientsWhenItIsThisServersWhateverItsSpelling) {
    const Spelling& c = GetParam();
    keep();
    const QTemporaryDir links, spelled;
    const QFileInfo real(TestDatabase::socket());
    QString path;
    int other = -1;
    if (QLatin1String(c.name) == QLatin1String("ALinkToTheSocket")) {
        path = links.path() + QStringLiteral("/mysqld.sock");
        ASSERT_TRUE(QFile::link(real.absoluteFilePath(), path));
    } else if (QLatin1String(c.name) == QLatin1String("AFolderLinkedToTheSocketsFolder")) {
        ASSERT_TRUE(QFile::link(real.absolutePath(), links.path() + QStringLiteral("/run")));
        path = links.path() + QStringLiteral("/run/") + real.fileName();
    } else {
        // A socket something else listens on.
        path = links.path() + QStringLiteral("/other.sock");
        other = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        qstrncpy(a.sun_path, QFile::encodeName(path).constData(), sizeof a.sun_path);
        ASSERT_EQ(::bind(other, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(other, 1), 0);
    }
    for (const QString& p : db::setupPurposes()) {
        QList<QByteArray> lines = bytes(p).split('\n');
        for (QByteArray& l : lines)
            if (l.startsWith("Servidor")) l = "Servidor = " + QFile::encodeName(path);
        db::writeOwnerOnly(file(p, spelled), lines.join('\n'));
    }
    const QString hash = hashAt(QStringLiteral("localhost"));
    if (!c.ours) {
        // Another server's four files: nowhere to hold a password, whatever the road.
        for (const NewPassword road : {NewPassword::Refused, NewPassword::WhenNoneSignsIn, NewPassword::Asked}) {
            QByteArray before;
            for (const QString& p : db::setupPurposes()) before += bytes(p, spelled);
            const QString why = refusal(spelled, road);
            EXPECT_TRUE(why.startsWith(QStringLiteral("No connection file in %1 is the client's on this server").arg(spelled.path()))) << why.toStdString();
            QByteArray after;
            for (const QString& p : db::setupPurposes()) after += bytes(p, spelled);
            EXPECT_EQ(after, before);
            EXPECT_EQ(hashAt(QStringLiteral("localhost")), hash);
        }
        ::close(other);
        return;
    }
    const db::ClientFiles kept = keepIn(spelled);
    EXPECT_TRUE(kept.written.isEmpty() && kept.mended.isEmpty() && kept.replaced == Replaced::No);
    EXPECT_EQ(hashAt(QStringLiteral("localhost")), hash);
    const db::ClientFiles asked = keepIn(spelled, -1, NewPassword::Asked);
    EXPECT_TRUE(asked.written.isEmpty());
    EXPECT_NE(hashAt(QStringLiteral("localhost")), hash);
    EXPECT_EQ(opening(spelled).toStdString(), everyOneOpens().toStdString());
    for (const QString& p : db::setupPurposes()) {
        QString server, named, password;
        ASSERT_TRUE(db::readConnectionFile(file(p, spelled), server, named, password));
        EXPECT_EQ(server, path) << p.toStdString();
    }
    EXPECT_EQ(entries(spelled), theFourFiles());
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, AFileNamingASocket, ::testing::ValuesIn(kSpellings),
                         [](const ::testing::TestParamInfo<Spelling>& i) { return std::string(i.param.name); });

// An account of the user's changed by hand is brought back into step by the next run, whichever
// road, saying which: the password of the one at localhost, the client's rights on the module's
// databases given first, then every other right taken away.
struct Apart {
    const char* name;
    QStringList statements;   // %1 the user; at HOST its workstation's account, at LOCAL its socket's
    const char* passwordMended;
    const char* rightsMended;
    const char* made;
};

void PrintTo(const Apart& c, std::ostream* os) { *os << c.name; }

const QString kHost = QStringLiteral("198.51.100.%");
const QString kNetwork = QStringLiteral("192.0.2.0/255.255.255.0");

const Apart kApart[] = {
    {"AHostsPasswordChanged", {QStringLiteral("ALTER USER HOST IDENTIFIED BY 'another'")}, "HOST", "", ""},
    {"AHostsRightsTakenAway", {QStringLiteral("REVOKE ALL PRIVILEGES, GRANT OPTION FROM HOST")}, "", "HOST", ""},
    {"RightsOnTheServer", {QStringLiteral("GRANT ALL PRIVILEGES ON *.* TO HOST WITH GRANT OPTION")}, "", "HOST", ""},
    {"MoreRightsOnItsDatabase", {QStringLiteral("GRANT CREATE, DROP, ALTER, TRIGGER ON `DB`.* TO LOCAL WITH GRANT OPTION")}, "", "LOCAL", ""},
    {"RightsOnAnotherDatabase", {QStringLiteral("GRANT SELECT, INSERT ON mysql.* TO HOST WITH GRANT OPTION")}, "", "HOST", ""},
    {"ATableAndAColumn",
     {QStringLiteral("GRANT SELECT ON mysql.db TO HOST"), QStringLiteral("GRANT UPDATE (User) ON mysql.tables_priv TO HOST WITH GRANT OPTION")}, "", "HOST", ""},
    {"ARole", {QStringLiteral("CREATE ROLE %1_role"), QStringLiteral("GRANT SELECT ON mysql.* TO %1_role"), QStringLiteral("GRANT %1_role TO HOST")},
     "", "HOST", ""},
    {"BothAtOnce", {QStringLiteral("ALTER USER HOST IDENTIFIED BY 'another'"), QStringLiteral("REVOKE SELECT ON `DB`.* FROM HOST")}, "HOST", "HOST", ""},
    // The files' password is the workstations' accounts': the socket's is made again with it.
    {"TheSocketsAccountDropped", {QStringLiteral("DROP USER LOCAL")}, "", "", "LOCAL"},
};

class AnAccountApart : public ClientFilesTest, public ::testing::WithParamInterface<Apart> {};

TEST_P(AnAccountApart, IsBroughtBackIntoStepByTheNextRunSayingWhich) {
    const Apart& c = GetParam();
    keep(-1, NewPassword::Refused, {kNetwork, kHost});
    const QString main = m_db->databases().value(QStringLiteral("VANTORIS"));
    const auto named = [&](const char* which) {
        const QString w = QLatin1String(which);
        return w.isEmpty() ? QStringList() : QStringList{QStringLiteral("'%1'@'%2'").arg(user, w == QLatin1String("HOST") ? kHost : QStringLiteral("localhost"))};
    };
    QSqlQuery q(TestDatabase::admin());
    for (QString st : c.statements) {
        st.replace(QStringLiteral("HOST"), QStringLiteral("'%1'@'%2'").arg(user, kHost))
            .replace(QStringLiteral("LOCAL"), QStringLiteral("'%1'@'localhost'").arg(user))
            .replace(QStringLiteral("DB"), QString(main).replace(QLatin1Char('_'), QStringLiteral("\\_")));
        ASSERT_TRUE(q.exec(st.arg(user))) << q.lastError().text().toStdString() << " [" << st.toStdString() << "]";
    }
    // The rights of a fresh account, whichever host.
    QStringList client{QStringLiteral("GRANT USAGE ON *.* TO `%1`@HOST").arg(user)};
    for (const QString& d : m_db->databases())
        client << QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON `%1`.* TO `%2`@HOST").arg(QString(d).replace(QLatin1Char('_'), QStringLiteral("\\_")), user);
    client.sort();

    for (const NewPassword road : {NewPassword::Refused, NewPassword::WhenNoneSignsIn}) {
        const db::ClientFiles done = keep(-1, road);
        EXPECT_EQ(done.passwordsMended, named(c.passwordMended));
        EXPECT_EQ(done.rightsMended, named(c.rightsMended));
        EXPECT_EQ(done.accountsMade, named(c.made));
        EXPECT_TRUE(done.replaced == Replaced::No && done.written.isEmpty() && done.mended.isEmpty());
        for (const QString& host : {QStringLiteral("localhost"), kNetwork, kHost}) {
            EXPECT_EQ(hashAt(host), hashAt(QStringLiteral("localhost"))) << host.toStdString();
            EXPECT_EQ(grantsAt(host), client) << host.toStdString();
        }
        QString server, u, password;
        ASSERT_TRUE(db::readConnectionFile(file(QStringLiteral("VANTORIS")), server, u, password));
        EXPECT_EQ(hashAt(QStringLiteral("localhost")), db::passwordHash(password));
        EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
        // Mended once: the next run finds every account in step.
        const db::ClientFiles again = keep(-1, road);
        EXPECT_TRUE(again.passwordsMended.isEmpty() && again.rightsMended.isEmpty() && again.accountsMade.isEmpty());
        EXPECT_EQ(again.accountsKept.size(), 3);
        // Apart again for the other road.
        for (QString st : c.statements) {
            st.replace(QStringLiteral("HOST"), QStringLiteral("'%1'@'%2'").arg(user, kHost))
                .replace(QStringLiteral("LOCAL"), QStringLiteral("'%1'@'localhost'").arg(user))
                .replace(QStringLiteral("DB"), QString(main).replace(QLatin1Char('_'), QStringLiteral("\\_")));
            if (!st.startsWith(QLatin1String("CREATE ROLE"))) q.exec(st.arg(user));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, AnAccountApart, ::testing::ValuesIn(kApart),
                         [](const ::testing::TestParamInfo<Apart>& i) { return std::string(i.param.name); });

} // namespace
