#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "db/UnitOfWork.h"
#include "tests/support/DbFixture.h"

#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class UnitOfWorkTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // A write to the statistics table fails with the server error number in @forced_errno.
        sql(V, QStringLiteral("CREATE TRIGGER forced_failure BEFORE INSERT ON ADM_ESTATISTICA_DIA_GERAL FOR EACH ROW "
                              "SIGNAL SQLSTATE 'HY000' SET MYSQL_ERRNO = @forced_errno, MESSAGE_TEXT = 'forced failure'"));
    }
    void TearDown() override {
        db::rollbackAll();
        db::resetConnections();
        DbFixture::TearDown();
    }
    static void forceFailure(int errorNumber) {
        db::Execute(QStringLiteral("SET @forced_errno = ?"), {errorNumber});
        db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES ('2026-12-19', 1)"));
    }
    // Whether another session holds the day's counter row: a third connection skips it.
    static bool lockedElsewhere(const QString& day) {
        bool held = false;
        std::thread probe([&] {
            db::ABRIR_CONEXAO(V);
            for (int i = 0; i < 1000 && !held; ++i) {
                held = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ADM_ESTATISTICA_DIA_GERAL WHERE DIA = ? FOR UPDATE SKIP LOCKED"), {day})
                           .toInt() == 0;
                if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            db::resetConnections();
        });
        probe.join();
        return held;
    }
    static void writeMark(int n) { db::Execute(QStringLiteral("INSERT INTO ITEM_TRAVA (TABELA, DOCUMENTO, ITEM_PEDIDO) VALUES ('T', ?, 0)"), {n}); }
    int marks() { return count(V, QStringLiteral("ITEM_TRAVA"), QStringLiteral("TABELA = 'T'")); }
};

// Only a transaction the server undid (1213: deadlock, or a cluster's certification failure)
// runs again, at most three more times; anything else reaches the error reporter at once,
// with the server's error number.
TEST_F(UnitOfWorkTest, OnlyAnUndoneTransactionRunsAgainAndAtMostThreeMoreTimes) {
    enum class Failure { Forced, DuplicateKey, UnknownTable, NotSql };
    struct Case {
        const char* name;
        Failure failure;
        int errorNumber;    // for Forced
        int failingTries;   // tries that fail before one succeeds
        int tries;          // tries made
        int reported;       // error number the caller gets; -1 none (the unit was recorded)
    };
    const Case cases[] = {
        {"deadlock once", Failure::Forced, 1213, 1, 2, -1},
        {"deadlock three times", Failure::Forced, 1213, 3, 4, -1},
        {"deadlock every time", Failure::Forced, 1213, 99, 4, 1213},
        {"lock wait timeout", Failure::Forced, 1205, 1, 1, 1205},
        {"duplicate key", Failure::DuplicateKey, 0, 1, 1, 1062},
        {"unknown table", Failure::UnknownTable, 0, 1, 1, 1146},
        {"not a database error", Failure::NotSql, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(V, QStringLiteral("DELETE FROM ITEM_TRAVA"));
        int tries = 0;
        int reported = -1;
        const quint64 reruns = db::reruns();
        try {
            db::unitOfWork([&] {
                ++tries;
                db::Transaction tx(V);
                writeMark(tries);
                if (tries <= c.failingTries) {
                    switch (c.failure) {
                    case Failure::Forced: forceFailure(c.errorNumber); break;
                    case Failure::DuplicateKey: writeMark(tries); break;
                    case Failure::UnknownTable: db::Execute(QStringLiteral("SELECT * FROM NO_SUCH_TABLE")); break;
                    case Failure::NotSql: throw ui::RuntimeError(QStringLiteral("not a database error"));
                    }
                }
                tx.commit();
            });
        } catch (const db::SqlError& e) {
            reported = e.serverCode();
        } catch (const ui::RuntimeError&) {
            reported = 0;
        }
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(db::reruns() - reruns, quint64(c.tries - 1));
        // Nothing of a failed try is kept; a unit that got through is kept once.
        EXPECT_EQ(marks(), c.reported == -1 ? 1 : 0);
        EXPECT_FALSE(db::inTransaction());
    }
}

// Inside a transaction that is still open the unit runs once: the outer unit, which holds
// what the inner one wrote, is the one that runs again.
TEST_F(UnitOfWorkTest, AUnitInsideAnOpenTransactionLeavesTheRerunToTheOuterUnit) {
    int outer = 0, inner = 0;
    db::unitOfWork([&] {
        ++outer;
        db::Transaction tx(V);
        writeMark(outer);
        db::unitOfWork([&] {
            ++inner;
            db::Transaction in(V);
            if (outer == 1) forceFailure(1213);
            in.commit();
        });
        tx.commit();
    });
    EXPECT_EQ(outer, 2);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(marks(), 1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT DOCUMENTO FROM ITEM_TRAVA WHERE TABELA = 'T'")).toInt(), 2);
}

// Once the server said it undid the transaction, nothing more runs in it: a caller that
// went on would otherwise write outside any transaction.
TEST_F(UnitOfWorkTest, AfterTheServerUndidTheTransactionItsStatementsAndCommitAreRefused) {
    db::Transaction tx(V);
    writeMark(1);
    try {
        forceFailure(1213);
        FAIL() << "no failure";
    } catch (const db::SqlError& e) {
        EXPECT_EQ(e.serverCode(), db::kDeadlock);
    }
    try {
        writeMark(2);
        FAIL() << "a statement ran in the undone transaction";
    } catch (const db::SqlError& e) {
        EXPECT_EQ(e.serverCode(), db::kDeadlock);
    }
    try {
        tx.commit();
        FAIL() << "the undone transaction committed";
    } catch (const db::SqlError& e) {
        EXPECT_EQ(e.serverCode(), db::kDeadlock);
    }
    EXPECT_EQ(marks(), 0);
    // The connection serves the next step.
    writeMark(3);
    EXPECT_EQ(marks(), 1);
}

// A real deadlock with a second workstation: an autocommitted counter update that the server
// chose as the victim is sent again and counts once.
TEST_F(UnitOfWorkTest, AnAutocommittedCounterUpdateThatLostADeadlockIsSentAgain) {
    sql(V, QStringLiteral("DROP TRIGGER forced_failure;"
                          "INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES ('2026-12-01', 0), ('2026-12-02', 0)"));
    std::atomic<int> step{0};
    std::thread other([&] {
        try {
            db::ABRIR_CONEXAO(V);
            db::Execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 10"));
            db::Transaction tx(V);
            // Heavier than the counter update, so the server undoes the other side.
            db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_FUNCIONARIO (DIA, CF, QT_VELDO) SELECT '2001-01-01', seq, 0 FROM seq_1_to_300"));
            db::Execute(QStringLiteral("UPDATE ADM_ESTATISTICA_DIA_GERAL SET QT_VELDO = QT_VELDO WHERE DIA = '2026-12-02'"));
            step = 1;
            while (step < 2) std::this_thread::yield();
            // The counter update holds the first row and waits for the second, held here.
            if (!lockedElsewhere(QStringLiteral("2026-12-01"))) ADD_FAILURE() << "the counter update never took the first row";
            db::Execute(QStringLiteral("UPDATE ADM_ESTATISTICA_DIA_GERAL SET QT_VELDO = QT_VELDO WHERE DIA = '2026-12-01'"));
            // Its rows go away; the counter update runs again behind it.
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        db::rollbackAll();
        db::resetConnections();
        step = 3;
    });
    while (step < 1) std::this_thread::yield();
    db::ABRIR_CONEXAO(V);
    // One statement, two rows: it holds the first and waits for the second, which the other holds.
    db::setStatementObserver([&](const QString&, const QString&, const db::Params&) { step = 2; });
    qint64 n = 0;
    const quint64 reruns = db::reruns();
    EXPECT_NO_THROW(n = db::Execute(QStringLiteral("UPDATE ADM_ESTATISTICA_DIA_GERAL SET QT_VELDO = QT_VELDO + 1 ORDER BY DIA")));
    db::setStatementObserver({});
    other.join();
    EXPECT_EQ(n, 2);
    EXPECT_EQ(db::reruns() - reruns, 1u);
    EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(QT_VELDO ORDER BY DIA) FROM ADM_ESTATISTICA_DIA_GERAL")).toString(), QStringLiteral("1,1"));
    EXPECT_EQ(count(V, QStringLiteral("ADM_ESTATISTICA_DIA_FUNCIONARIO")), 0);
}

} // namespace
