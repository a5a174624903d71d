// The client's connection files, as the set-up keeps them: a run stopped between two of them (the
// seam stops it once a file is in place) and run again leaves every file opening its server, and
// a file of the client's that still does not open it is told.
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <unistd.h>

using namespace testing_support;

namespace {

const QString kShared = QStringLiteral("tesron");   // the password every older install shared

struct Stopped {};

class ClientFilesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        static int seq = 0;
        user = QStringLiteral("cf%1_%2").arg(::getpid()).arg(++seq);
        db::setUserPassword(TestDatabase::admin(), user, db::newPassword());
        db::grantClientRights(TestDatabase::admin(), user, m_db->databases().values());
    }
    void TearDown() override {
        db::dropUser(TestDatabase::admin(), user);
        DbFixture::TearDown();
    }
    QString file(const QString& purpose) const { return folder.path() + QLatin1Char('/') + QFileInfo(db::iniFileFor(purpose)).fileName(); }
    // Keeps the files; with `stopAfter`, stopped once that many files are in place.
    db::ClientFiles keep(int stopAfter = -1) {
        int placed = 0;
        return db::keepClientFiles(TestDatabase::admin(), TestDatabase::socket(), user, folder.path(), m_db->databases(), {kShared},
                                   [&](const QString&) {
                                       if (++placed == stopAfter) throw Stopped{};
                                   });
    }
    // Each file's name and whether it opens its server, or why not.
    QString opening() const {
        QStringList out;
        for (const QString& p : db::setupPurposes()) {
            QString why;
            out << QFileInfo(file(p)).fileName() + (db::opensItsServer(file(p), &why) ? QStringLiteral(" opens") : QStringLiteral(" fails: ") + why);
        }
        return out.join(QLatin1Char('\n'));
    }
    QString everyOneOpens() const {
        QStringList out;
        for (const QString& p : db::setupPurposes()) out << QFileInfo(file(p)).fileName() + QStringLiteral(" opens");
        return out.join(QLatin1Char('\n'));
    }
    QByteArray bytes(const QString& purpose) const {
        QFile f(file(purpose));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString user;
};

struct Start {
    const char* name;
    // The files before the run: none, or all with the password every older install shared.
    bool sharedPassword;
};

const Start kStarts[] = {{"WritingTheFilesFirst", false}, {"ReplacingTheSharedPassword", true}};

void PrintTo(const Start& s, std::ostream* os) { *os << s.name; }

class AStoppedRun : public ClientFilesTest, public ::testing::WithParamInterface<std::tuple<Start, int>> {};

// Stopped after the first, second or third of the four files, then run again.
TEST_P(AStoppedRun, RunAgainLeavesEveryFileOpeningItsServer) {
    const auto& [start, stopAfter] = GetParam();
    if (start.sharedPassword) {
        db::setUserPassword(TestDatabase::admin(), user, kShared);
        db::writeIniFiles(folder.path(), TestDatabase::socket(), user, kShared, m_db->databases());
    }
    EXPECT_THROW(keep(stopAfter), Stopped);
    const db::ClientFiles again = keep();
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
    // The run again finishes the stopped one's work, without a password of its own.
    EXPECT_FALSE(again.passwordReplaced);
    EXPECT_EQ(again.written.size() + again.mended.size(), 4 - stopAfter);
    for (const QString& p : db::setupPurposes()) {
        QString server, named, password;
        ASSERT_TRUE(db::readConnectionFile(file(p), server, named, password));
        EXPECT_NE(password, kShared) << p.toStdString();
    }
    // Once more: nothing left to do.
    const db::ClientFiles third = keep();
    EXPECT_TRUE(third.written.isEmpty() && third.mended.isEmpty() && !third.passwordReplaced);
}

INSTANTIATE_TEST_SUITE_P(ClientFiles, AStoppedRun, ::testing::Combine(::testing::ValuesIn(kStarts), ::testing::Values(1, 2, 3)),
                         [](const ::testing::TestParamInfo<std::tuple<Start, int>>& i) {
                             return std::string(std::get<0>(i.param).name) + "_StoppedAfter" + std::to_string(std::get<1>(i.param));
                         });

// The server's password changed behind the files: none of them signs in, and all are given a new one.
TEST_F(ClientFilesTest, FilesThatNoLongerSignInGetANewPasswordAllAlike) {
    keep();
    db::setUserPassword(TestDatabase::admin(), user, db::newPassword());
    const db::ClientFiles again = keep();
    EXPECT_TRUE(again.passwordReplaced);
    EXPECT_EQ(opening().toStdString(), everyOneOpens().toStdString());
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

} // namespace
