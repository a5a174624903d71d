// The reversal of a purchase order: its rows, a second reversal refused, and two workstations
// reversing two orders at once.
#include "db/Connection.h"
#include "purchasing/OrderReversal.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"

#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

// Each test calls estornar on demo orders and then reads the tables themselves, tying the rows
// together by the log number the call returns.
class OrderReversalTest : public DbTest {
protected:
    OrderReversalTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
    // The quotes inside the justification must reach the table unchanged. The fixed time is the
    // 11:05:09 that the log row is compared with.
    static orderreversal::Reversal reversal(qint64 nr) {
        orderreversal::Reversal r;
        r.pke = 1353;
        r.ocf = nr;
        r.ces = 1;
        r.justificativa = QStringLiteral("FORNECEDOR NÃO ENTREGA 'NO PRAZO'");
        r.cus = 1;
        r.date = today();
        r.time = QTime(11, 5, 9);
        return r;
    }
    // CONCAT_WS skips nulls, which would shift the fields after them, so each column is turned
    // into text with 'NULL' in place of a null. The list is split at commas, so an expression that
    // itself contains a comma cannot be passed. With LIMIT 1 and no ordering, the condition should
    // match a single row.
    QString cols(const QString& table, const QString& columns, const QString& where) {
        QStringList parts;
        for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        return one(V, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 LIMIT 1").arg(parts.join(QLatin1Char(',')), table, where))
            .toString();
    }
};

TEST_F(OrderReversalTest, AConfirmedReversalLogsItAndMovesTheOrderAndItsForecastOnce) {
    orderreversal::Reversal r = reversal(38101);
    const step::Result<qint64> logged = orderreversal::estornar(r);
    ASSERT_TRUE(logged.ok());
    const QString reg = QString::number(logged.value());
    EXPECT_EQ(cols(QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("PKE, CTRL, NR_CTRL, CES, JUSTIFICATIVA, CUS, DT_EM, HR_EM, SIT_REG"),
                   QStringLiteral("NR_REGEST = ") + reg),
              QStringLiteral("1353|OCF|38101|1|FORNECEDOR NÃO ENTREGA 'NO PRAZO'|1|%1|11:05:09|E").arg(today().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(cols(QStringLiteral("SIS_REG_ESTORNO_DETALHE"), QStringLiteral("TABELA, CAMPO, INFORMACAO"), QStringLiteral("NR_REGEST = ") + reg),
              QStringLiteral("FIN_OCF|SPK|ALTERADO STATUS PARA 115"));
    // The forecast rows carry the log number as well as status 115, so they can be traced to this
    // reversal. The two counts that follow are the controls: the 'X' row and the other order stay
    // at 770.
    EXPECT_EQ(count(V, QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("NR_OCF = 38101 AND SIT_REG = 'E' AND SPK = 115 AND NR_REGEST = ") + reg), 3);
    EXPECT_EQ(count(V, QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("NR_OCF = 38101 AND SIT_REG = 'X' AND SPK = 770")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("NR_OCF = 38102 AND SPK = 770")), 1);
    // The order's status is held in two tables, and both must move to 115.
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM COMPRA_PCFOR_OCF WHERE NR_OCF = 38101")).toInt(), 115);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM FIN_OCF WHERE NR_OCF = 38101")).toInt(), 115);
    EXPECT_EQ(one(V, QStringLiteral("SELECT SPK FROM FIN_OCF WHERE NR_OCF = 38102")).toInt(), 770);

    // Once only: the second is refused and writes nothing.
    orderreversal::Reversal again = reversal(38101);
    const step::Result<qint64> o = orderreversal::estornar(again);
    EXPECT_FALSE(o.ok());
    // moved() tells a refusal because the order had already changed.
    EXPECT_TRUE(o.moved());
    // Counted by order rather than by log number, because a stray second row would have a number
    // of its own.
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'OCF' AND NR_CTRL = 38101")), 1);
    orderreversal::Reversal none = reversal(0);
    // An absent order number is refused too; the 0 passed to the helper is replaced here.
    none.ocf = std::nullopt;
    EXPECT_FALSE(orderreversal::estornar(none).ok());
}

TEST_F(OrderReversalTest, TwoWorkstationsReversingTwoOrdersAtOnceGetTheirOwnLogRows) {
    // Both threads update these counters, hence the atomics. The logged array can stay plain: each
    // thread writes its own slot, and the slots are read after both joins.
    std::atomic<int> ready{0}, failed{0};
    qint64 logged[2] = {0, 0};
    auto station = [&](int k) {
        // Station 0 reverses 38101 as user 1 and station 1 reverses 38102 as user 2, so a mixed-up
        // log row shows in both columns.
        orderreversal::Reversal r = reversal(38101 + k);
        r.cus = k + 1;
        // Each thread waits until the other has arrived, so that the two reversals overlap as far
        // as possible.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        // An exception that left a thread's function would end the whole test program, so it is
        // counted as a failure instead.
        try {
            const step::Result<qint64> reg = orderreversal::estornar(r);
            if (reg.ok()) logged[k] = reg.value();
            else ++failed;
        } catch (...) {
            ++failed;
        }
        // Runs on the worker thread itself, after success and failure alike.
        db::resetConnections();
    };
    std::thread a(station, 0), b(station, 1);
    a.join();
    b.join();
    // Stops here on a failure, since a slot left at 0 is no log number to look up.
    ASSERT_EQ(failed.load(), 0);
    EXPECT_NE(logged[0], logged[1]);
    for (int k = 0; k < 2; ++k) {
        const QString reg = QString::number(logged[k]);
        // For k = 1 the row must read 38102|2; a station handed the other's number would find
        // 38101|1.
        EXPECT_EQ(cols(QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("NR_CTRL, CUS"), QStringLiteral("NR_REGEST = ") + reg),
                  QStringLiteral("%1|%2").arg(38101 + k).arg(k + 1));
        EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO_DETALHE"), QStringLiteral("NR_REGEST = ") + reg), 1);
        // Three forecast rows for 38101 and one for 38102, each under its own log number.
        EXPECT_EQ(count(V, QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("NR_OCF = %1 AND NR_REGEST = %2").arg(38101 + k).arg(reg)),
                  k == 0 ? 3 : 1);
    }
}

} // namespace
