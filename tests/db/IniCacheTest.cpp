/*
 * Opening a connection has to follow the VANTORIS18.INI it was configured from, and these tests
 * change that file in different ways to prove it. They call ABRIR_CONEXAO after each change and
 * then ask the server which database the session is in, so a stale setting shows up as the wrong
 * name. CONEXAO_ABERTA is expected to be -1 after a successful open and 0 after a failed one. Two
 * tests rewrite the file, one of them while a second thread has a connection; the third moves
 * KELBO_DIR, which counts only after resetConnections.
 */
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class IniCacheTest : public DbFixture {
protected:
    QString currentDatabase() { return db::scalar(QStringLiteral("SELECT DATABASE()")).toString(); }
};

TEST_F(IniCacheTest, AFileChangedInPlaceOrReplacedIsReadAgain) {
    const QString doc = dbName(QStringLiteral("VANTORIS_DOC")), log = dbName(QStringLiteral("VANTORIS_LOG"));
    // Both names must be equally long, or the rewritten file would differ in size and a check of
    // the size alone would notice it.
    ASSERT_EQ(doc.size(), log.size());
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, doc}});
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(currentDatabase(), doc);
    // Rewritten at once with other contents of the same length.
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, log}});
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(currentDatabase(), log);
    // Replaced by another file, as an installer writes it.
    const QString tmp = iniFolder() + QStringLiteral("/novo");
    db::writeIniFiles(tmp, TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, dbName(V)}});
    // QFile::rename does not overwrite an existing file, so the old one has to go first.
    ASSERT_TRUE(QFile::remove(iniFolder() + QStringLiteral("/VANTORIS18.INI")));
    ASSERT_TRUE(QFile::rename(tmp + QStringLiteral("/VANTORIS18.INI"), iniFolder() + QStringLiteral("/VANTORIS18.INI")));
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(currentDatabase(), dbName(V));
    // The value still ends in /novo, the folder writeIniFiles was given, though the file now lies
    // one level up.
    EXPECT_EQ(db::LINHA_INI, iniFolder() + QStringLiteral("/novo"));
}

// A change is told to every thread, whichever of them opened a connection first after it.
TEST_F(IniCacheTest, AChangeReachesEveryThreadsConnections) {
    const QString doc = dbName(QStringLiteral("VANTORIS_DOC")), log = dbName(QStringLiteral("VANTORIS_LOG"));
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, doc}});
    // Has no lock of its own: the main thread reads it only after seeing step 1 and again after
    // join().
    QString there;
    std::mutex m;
    std::condition_variable cv;
    // Guarded by m. 1: the other thread has opened on the old file; 2: this thread has taken the
    // new one.
    int step = 0;
    std::thread other([&] {
        auto waitFor = [&](int s) {
            std::unique_lock<std::mutex> lock(m);
            cv.wait(lock, [&] { return step == s; });
        };
        db::ABRIR_CONEXAO(V);
        there = currentDatabase();
        {
            std::lock_guard<std::mutex> lock(m);
            step = 1;
        }
        cv.notify_all();
        waitFor(2);
        db::ABRIR_CONEXAO(V);
        there = db::CONEXAO_ABERTA == -1 ? currentDatabase() : QStringLiteral("(not opened)");
        db::resetConnections();
    });
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return step == 1; });
    }
    // EXPECT, since an ASSERT would return with the thread still joinable and its destructor would
    // call std::terminate.
    EXPECT_EQ(there, doc);
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, log}});
    // This thread takes the change first.
    db::ABRIR_CONEXAO(V);
    EXPECT_EQ(currentDatabase(), log);
    {
        std::lock_guard<std::mutex> lock(m);
        step = 2;
    }
    cv.notify_all();
    other.join();
    EXPECT_EQ(there, log);
}

// The settings folder is the one named when the settings were loaded: the environment is not
// read again until the connections are reset.
TEST_F(IniCacheTest, TheFolderLoadedHoldsUntilAReset) {
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    const QByteArray was = qgetenv("KELBO_DIR");
    QTemporaryDir empty;
    qputenv("KELBO_DIR", empty.path().toLocal8Bit());
    db::ABRIR_CONEXAO(V);
    EXPECT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(currentDatabase(), dbName(V));
    db::resetConnections();
    db::ABRIR_CONEXAO(V);
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    // Put back, and the connections reset, so that later tests find their own folder again.
    qputenv("KELBO_DIR", was);
    db::resetConnections();
    db::ABRIR_CONEXAO(V);
    EXPECT_EQ(db::CONEXAO_ABERTA, -1);
}

} // namespace
