#include "VerdictFixture.h"

#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"

#include <atomic>
#include <thread>

using namespace veldo;

namespace {

// A second workstation that makes the verdict unit lose a deadlock: it holds the day's
// statistics row the unit will count into, waits until the unit holds the order's position
// row, then asks for that row too. It is the heavier side, so the server undoes the unit.
// Once the unit is undone it has the position row; `changeStatus` decides what it does then:
// change the order's status and commit (the winner recorded something) or undo everything.
class Rival {
public:
    Rival(int os, bool changeStatus) : m_thread([this, os, changeStatus] { run(os, changeStatus); }) {
        while (m_step < 1) std::this_thread::yield();
    }
    ~Rival() { join(); }
    // Called when the unit holds the position row.
    void unitHoldsTheOrder() {
        if (m_step == 1) m_step = 2;
    }
    void join() {
        if (m_thread.joinable()) m_thread.join();
    }
    QString failure;

private:
    void run(int os, bool changeStatus) {
        try {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            db::Execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 10"));
            db::Transaction tx(QStringLiteral("VANTORIS"));
            db::Execute(QStringLiteral("INSERT INTO SIS_REG_ESTORNO (PKE, CTRL, NR_CTRL, SIT_REG) SELECT 1, 'X', seq, 'E' FROM seq_1_to_300"));
            db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES (?, 0)"), {ui::Date()});
            m_step = 1;
            while (m_step < 2) std::this_thread::yield();
            db::Recordset pos(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ? FOR UPDATE"), {os});
            if (changeStatus) {
                db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 401 WHERE NR_OS = ?"), {os});
                db::Execute(QStringLiteral("DELETE FROM SIS_REG_ESTORNO WHERE CTRL = 'X'"));
                tx.commit();
            }
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        db::rollbackAll();
        db::resetConnections();
        m_step = 3;
    }
    std::atomic<int> m_step{0};
    std::thread m_thread;
};

// The unit that lost is run again whole: it reads the order again and is recorded once, or,
// when the winner changed the order, refused as any unit that finds its order changed.
TEST_F(VerdictTest, AUnitUndoneByADeadlockRunsAgainAndIsRecordedOnceOrRefused) {
    struct Case { const char* name; bool winnerChangesStatus; };
    for (const Case c : {Case{"the winner changed nothing", false}, Case{"the winner changed the order", true}}) {
        SCOPED_TRACE(c.name);
        const int os = c.winnerChangesStatus ? 4101 : 4100;
        addOrder(os);
        VerdictUnit u = unit(os, "1", "11");
        ui->clear();
        Rival rival(os, c.winnerChangesStatus);
        bool afterPosition = false;
        db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) {
            if (afterPosition) rival.unitHoldsTheOrder();
            afterPosition = sql.contains(QLatin1String("FROM OS_ARQUIVO_POSICAO")) && sql.contains(QLatin1String("FOR UPDATE"));
        });
        const quint64 reruns = db::reruns();
        const bool recorded = conclude(u);
        db::setStatementObserver({});
        rival.join();
        EXPECT_TRUE(rival.failure.isEmpty()) << rival.failure.toStdString();
        EXPECT_EQ(db::reruns() - reruns, 1u);
        if (!c.winnerChangesStatus) {
            EXPECT_TRUE(recorded) << ui->texts().join("\n").toStdString();
            EXPECT_TRUE(ui->messages.isEmpty());
            EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", QStringLiteral("NR_OS = %1").arg(os)), 1);
            EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO", "NR_ICQ = " + QString::number(*u.icq)), 1);
            EXPECT_EQ(rows("OS_ARQUIVO_SERVICO_RELDETALHE", QStringLiteral("NR_OS = %1 AND IDUS = 'Q'").arg(os)), 1);
            EXPECT_EQ(row("ADM_ESTATISTICA_DIA_GERAL", {"QT_VELDO"}, "1"), QStringList{"1"});
            EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{"450"});
        } else {
            EXPECT_FALSE(recorded);
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_TRUE(ui->last().text.contains(QStringLiteral("A OS %1 FOI ALTERADA POR OUTRA ESTAÇÃO").arg(os))) << ui->last().text.toStdString();
            EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", QStringLiteral("NR_OS = %1").arg(os)), 0);
            EXPECT_EQ(rows("OS_ARQUIVO_SERVICO_RELDETALHE", QStringLiteral("NR_OS = %1 AND IDUS = 'Q'").arg(os)), 0);
            EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{"401"});
        }
        EXPECT_EQ(rows("SIS_REG_ESTORNO"), 0);
        sql("VANTORIS", "DELETE FROM ADM_ESTATISTICA_DIA_GERAL; DELETE FROM ADM_ESTATISTICA_DIA_FUNCIONARIO");
    }
}

} // namespace
