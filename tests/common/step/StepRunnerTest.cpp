// The step runner against the real server: a failure in mid-step leaves nothing and reaches the
// caller with no transaction open; a refusal comes back as a value with nothing written; a try
// the server undid runs again whole; the step reads what other workstations committed.
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class StepRunnerTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // A write to the statistics table fails with the server error number in @fail_errno.
        sql(V, QStringLiteral("CREATE TRIGGER step_second_fails BEFORE INSERT ON ADM_ESTATISTICA_DIA_GERAL FOR EACH ROW "
                              "SIGNAL SQLSTATE 'HY000' SET MYSQL_ERRNO = @fail_errno, MESSAGE_TEXT = 'second statement fails'"));
    }
    void TearDown() override {
        db::rollbackAll();
        db::resetConnections();
        DbFixture::TearDown();
    }
    // The step's second statement: its row, or one the server refuses with the error number.
    static void second(bool fails, int errorNumber) {
        if (!fails) return mark(2);
        db::Execute(QStringLiteral("SET @fail_errno = ?"), {errorNumber});
        db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES ('2026-12-19', 1)"));
    }
    static void mark(qint64 doc) { db::Execute(QStringLiteral("INSERT INTO ITEM_TRAVA (TABELA, DOCUMENTO, ITEM_PEDIDO) VALUES ('S', ?, 0)"), {doc}); }
    int marks() { return count(V, QStringLiteral("ITEM_TRAVA"), QStringLiteral("TABELA = 'S'")); }
};

struct Record {
    QString LBLPROCESSO = QStringLiteral("LIBERAR");
    QString LBLSPK_NEW;
};

// What leaves a step: a statement failing, a refusal, or a try the server undid (once, or every
// time). Nothing of a failed or refused step stays; the caller sees no open transaction.
TEST_F(StepRunnerTest, AStepIsKeptWholeOrNotAtAll) {
    enum class End { Recorded, Failed, Refused };
    struct Case {
        const char* name;
        int errorNumber;   // of the second statement (0: it passes)
        int failingTries;  // tries whose second statement fails
        bool refuses;      // the step refuses after its second statement
        int tries;
        End end;
        int reported;      // server error the caller gets
    };
    const Case cases[] = {
        {"both statements pass", 0, 0, false, 1, End::Recorded, 0},
        {"the second statement fails", 1644, 1, false, 1, End::Failed, 1644},
        {"the step refuses", 0, 0, true, 1, End::Refused, 0},
        {"undone by the cluster once", 1213, 1, false, 2, End::Recorded, 0},
        {"undone on every try", 1213, 99, false, 4, End::Failed, db::kDeadlock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sql(V, QStringLiteral("DELETE FROM ITEM_TRAVA"));
        Record r;
        int tries = 0;
        int reported = 0;
        bool openWhenReported = true;
        std::optional<step::Result<>> ran;
        try {
            ran = step::run(r, [&] {
                ++tries;
                r.LBLPROCESSO = QStringLiteral("ESPECIFICO");
                r.LBLSPK_NEW = QStringLiteral("450");
                step::Transaction tx;
                mark(1);
                second(tries <= c.failingTries, c.errorNumber);
                if (c.refuses) step::refuse(QStringLiteral("O RME 7 JÁ FOI RECUSADO"), step::kWarning, QStringLiteral("ATENÇÃO"));
                tx.commit();
            });
        } catch (const db::SqlError& e) {
            // Where the error trap takes it to the error reporter: rolled back already.
            reported = e.serverCode();
            openWhenReported = db::inTransaction();
        }
        EXPECT_EQ(tries, c.tries);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(marks(), c.end == End::Recorded ? 2 : 0);
        EXPECT_FALSE(db::inTransaction());
        if (c.end == End::Failed) EXPECT_FALSE(openWhenReported);
        ASSERT_EQ(ran.has_value(), c.end != End::Failed);
        ASSERT_EQ(ran && ran->refused(), c.end == End::Refused);
        if (ran && ran->refused()) {
            EXPECT_EQ(ran->refusal().text, QStringLiteral("O RME 7 JÁ FOI RECUSADO"));
            EXPECT_EQ(ran->refusal().title, QStringLiteral("ATENÇÃO"));
            EXPECT_EQ(ran->refusal().style, step::kWarning);
            // The record is as the screen handed it.
            EXPECT_EQ(r.LBLPROCESSO, QStringLiteral("LIBERAR"));
            EXPECT_EQ(r.LBLSPK_NEW, QString());
        }
        if (c.end == End::Recorded) EXPECT_EQ(r.LBLSPK_NEW, QStringLiteral("450"));
    }
}

// A step gives back what its body returned, or the refusal that stopped it with nothing of it
// written; a filed record gives back its key.
TEST_F(StepRunnerTest, AStepGivesBackWhatItWroteOrItsRefusal) {
    const step::Result<qint64> written = step::run([&] {
        step::Transaction tx;
        mark(3);
        tx.commit();
        return qint64(3);
    });
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.value(), 3);
    EXPECT_EQ(marks(), 1);

    step::Refusal moved{QStringLiteral("O RMR 9 FOI ALTERADO"), 0, QStringLiteral("ATENÇÃO - REGISTRO ALTERADO")};
    moved.moved = true;
    const step::Result<qint64> refused = step::run([&] {
        step::Transaction tx;
        mark(4);
        step::refuse(moved);
        tx.commit();
        return qint64(4);
    });
    ASSERT_TRUE(refused.refused());
    EXPECT_TRUE(refused.moved());
    EXPECT_EQ(refused.refusal().text, moved.text);
    EXPECT_EQ(refused.refusal().title, moved.title);
    EXPECT_EQ(refused.refusal().style, 0);
    EXPECT_EQ(marks(), 1);
    // A refusal passed on as another kind of result keeps its box.
    const step::Result<> passed = refused.refusedAs<step::Done>();
    EXPECT_TRUE(passed.moved());
    EXPECT_EQ(passed.refusal().text, moved.text);

    const step::Result<qint64> filed = step::file(V, [&] {
        mark(5);
        return qint64(5);
    });
    ASSERT_TRUE(filed.ok());
    EXPECT_EQ(filed.value(), 5);
    EXPECT_EQ(marks(), 2);
}

// Two steps locking two rows in opposite orders: the server undoes one, which runs again whole
// and ends recorded; each step's work is kept once.
TEST_F(StepRunnerTest, TheLoserOfARealDeadlockRunsAgainAndBothAreKeptOnce) {
    sql(V, QStringLiteral("INSERT INTO ITEM_TRAVA (TABELA, DOCUMENTO, ITEM_PEDIDO, QT_USO) VALUES ('D', 1, 0, 0), ('D', 2, 0, 0)"));
    std::atomic<int> holding{0};
    std::atomic<int> tries{0};
    auto station = [&](int first, int second) {
        try {
            db::ABRIR_CONEXAO(V);
            db::Execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 20"));
            bool waited = false;
            const auto refused = step::run([&] {
                ++tries;
                step::Transaction tx;
                db::Execute(QStringLiteral("UPDATE ITEM_TRAVA SET QT_USO = QT_USO + 1 WHERE TABELA = 'D' AND DOCUMENTO = ?"), {first});
                if (!waited) {
                    // Both hold their first row before either asks for its second.
                    waited = true;
                    ++holding;
                    while (holding < 2) std::this_thread::yield();
                }
                db::Execute(QStringLiteral("UPDATE ITEM_TRAVA SET QT_USO = QT_USO + 10 WHERE TABELA = 'D' AND DOCUMENTO = ?"), {second});
                tx.commit();
            });
            if (refused.refused()) ADD_FAILURE() << refused.refusal().text.toStdString();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        db::rollbackAll();
        db::resetConnections();
    };
    std::thread a(station, 1, 2), b(station, 2, 1);
    a.join();
    b.join();
    EXPECT_EQ(tries, 3);
    EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(QT_USO ORDER BY DOCUMENTO) FROM ITEM_TRAVA WHERE TABELA = 'D'")).toString(),
              QStringLiteral("11,11"));
}

// The step reads what another workstation committed after its first read (READ COMMITTED), and
// a step inside an open transaction joins it instead of failing to set its isolation.
TEST_F(StepRunnerTest, AStepReadsCommittedRowsAndJoinsAnOpenTransaction) {
    int before = -1, after = -1;
    const auto refused = step::run([&] {
        step::Transaction tx;
        before = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ITEM_TRAVA WHERE TABELA = 'C'")).toInt();
        std::thread other([] {
            db::ABRIR_CONEXAO(V);
            db::Execute(QStringLiteral("INSERT INTO ITEM_TRAVA (TABELA, DOCUMENTO, ITEM_PEDIDO) VALUES ('C', 1, 0)"));
            db::resetConnections();
        });
        other.join();
        after = db::scalar(QStringLiteral("SELECT COUNT(*) FROM ITEM_TRAVA WHERE TABELA = 'C'")).toInt();
        tx.commit();
    });
    EXPECT_TRUE(refused.ok());
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 1);

    db::Transaction outer(V);
    mark(5);
    EXPECT_NO_THROW(EXPECT_TRUE(step::run([] {
        step::Transaction tx;
        mark(6);
        tx.commit();
    }).ok()));
    outer.commit();
    EXPECT_EQ(marks(), 2);
}

} // namespace
