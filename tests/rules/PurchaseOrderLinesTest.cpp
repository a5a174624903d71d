/*
 * Checks how a service order reserves a free purchase order line, that is, one at status 736,
 * which the reservation moves to 739 and stamps with the order number. The tests seed contracts,
 * purchase orders and lines, call the rule and then read the line back from the database. Two of
 * them run pairs of threads to check that a line is not given twice and that one order does not
 * take two lines. The last test covers the lookups by line and by order number, including the
 * validity text.
 */
#include "rules/billing/PurchaseOrderLines.h"
#include "tests/rules/BusinessRulesTest.h"

#include <atomic>
#include <latch>
#include <thread>

using namespace rules_b_test;

namespace {

const QString kNaoCadastrada = QStringLiteral("A ORDEM DE COMPRA DIGITADA ,NÃO ESTA CADASTRADA ,POR FAVOR VERIFIQUE O NR DIGITADO SE ESTIVER CORRETO,"
                                              "PROVIDENCIE O CADASTRO DA OCC");

class PurchaseOrderLinesTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // Customer 2001 (a head office) has contract 40000 and a branch contract; customer 2003 has its own.
        sql(V, QStringLiteral(
                   "INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, SIT_REG) VALUES (40000, 17, 2001, 2001, 'E'), (40001, 17, 2002, 2001, 'E'),"
                   " (41, 17, 2003, 2003, 'E');"
                   "INSERT INTO FIN_OCC (NR_OCC, OCC, DT_VAL, NR_CTRATO, SPK, SIT_REG) VALUES (500, 'PO-500', '2021-05-15', 40000, 730, 'E'),"
                   " (501, 'PO''501', '2021-05-10', 40001, 730, 'E'), (502, 'PO-502', '2021-05-07', 40000, 730, 'X'), (600, 'PO-600', NULL, 41, 730, 'E');"));
    }
    // The defaults give an active line without a service order, for which NR_OS is 0.
    void line(qint64 id, qint64 occ, int family, int spk, qint64 os = 0, const char* sit = "E") {
        sql(V, QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, SPK, NR_OS, SIT_REG) VALUES (%1, %2, %3, %4, %5, '%6')")
                   .arg(id).arg(occ).arg(family).arg(spk).arg(os).arg(QLatin1String(sit)));
    }
    int spkOf(qint64 id) { return one(V, QStringLiteral("SELECT SPK FROM fin_occ_arqpedido_detalhe WHERE IDocc = %1").arg(id)).toInt(); }
    qint64 osOf(qint64 id) { return one(V, QStringLiteral("SELECT NR_OS FROM fin_occ_arqpedido_detalhe WHERE IDocc = %1").arg(id)).toLongLong(); }
};

TEST_F(PurchaseOrderLinesTest, ReservesAFreeLineOfTheCustomersOwnOrders) {
    line(1, 600, 7, 736);          // another customer's free line
    line(2, 502, 7, 736);          // an inactive order's
    line(3, 500, 7, 736, 0, "X");  // an inactive line
    line(4, 500, 8, 736);          // another family
    line(5, 501, 7, 736);          // the branch contract under the head office
    EXPECT_EQ(LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 7, 1000).value(), 5);
    EXPECT_EQ(spkOf(5), 739);
    EXPECT_EQ(osOf(5), 1000);
    // The same order keeps its line, whatever state it reached.
    sql(V, QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET SPK = 740 WHERE IDocc = 5"));
    EXPECT_EQ(LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 7, 1000).value(), 5);
    // A repeated call must not set the line back from 740 to 739.
    EXPECT_EQ(spkOf(5), 740);
    // No free line left for this customer: refused, and the others stay untouched.
    EXPECT_TRUE(refuses(LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 7, 1001), kNaoCadastrada, ui::vbInformation));
    for (qint64 id : {1, 2, 3, 4}) EXPECT_EQ(spkOf(id), 736) << id;
    EXPECT_EQ(count(V, QStringLiteral("fin_occ_arqpedido_detalhe"), QStringLiteral("NR_OS <> 0")), 1);
    // The other customer gets its own.
    EXPECT_EQ(LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2003, 7, 1002).value(), 1);
    EXPECT_TRUE(none());
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(PurchaseOrderLinesTest, TwoWorkstationsRaceForTheLastFreeLine) {
    for (int round = 0; round < 15; ++round) {
        const qint64 id = 100 + round;
        // Lines of earlier rounds are already at 739, so this is the only free line of family 9.
        line(id, 500, 9, 736);
        // Each thread waits here until the other has arrived, so that the two calls overlap as
        // closely as possible.
        std::latch start(2);
        std::atomic<int> winners{0}, losers{0}, failures{0};
        auto workstation = [&](qint64 os) {
            try {
                start.arrive_and_wait();
                const step::Result<qint64> got = LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 9, os);
                if (got.ok() && got.value() == id) ++winners;
                else if (refuses(got, kNaoCadastrada, ui::vbInformation)) ++losers;   // the loser is told
                else ++failures;
            } catch (...) {
                // An exception leaving a thread function would end the whole test program, so it
                // is counted instead.
                ++failures;
            }
        };
        // Order numbers are new in each round, 5006 and 5007 in round 3, because an order that
        // already holds a line would simply get that line back.
        std::thread a(workstation, 5000 + round * 2), b(workstation, 5001 + round * 2);
        a.join();
        b.join();
        EXPECT_EQ(failures.load(), 0) << round;
        EXPECT_EQ(winners.load(), 1) << round;
        EXPECT_EQ(losers.load(), 1) << round;
        EXPECT_EQ(spkOf(id), 739);
        const qint64 os = osOf(id);
        EXPECT_TRUE(os == 5000 + round * 2 || os == 5001 + round * 2) << os;
    }
}

TEST_F(PurchaseOrderLinesTest, TwoWorkstationsApprovingOneOrderShareOneLine) {
    for (int round = 0; round < 15; ++round) {
        line(200 + round * 2, 500, 10 + round, 736);
        line(201 + round * 2, 500, 10 + round, 736);
        const qint64 os = 7000 + round;
        std::latch start(2);
        // -1 stays in place when a call is refused or throws. Two failed calls would match each
        // other, so the comparison with the expected line id is needed as well.
        std::atomic<qint64> got[2] = {-1, -1};
        auto workstation = [&](int i) {
            try {
                start.arrive_and_wait();
                const step::Result<qint64> line = LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 10 + round, os);
                if (line.ok()) got[i] = line.value();
            } catch (...) {
            }
        };
        std::thread a(workstation, 0), b(workstation, 1);
        a.join();
        b.join();
        EXPECT_EQ(got[0].load(), got[1].load()) << round;
        EXPECT_EQ(got[0].load(), 200 + round * 2) << round;
        EXPECT_EQ(count(V, QStringLiteral("fin_occ_arqpedido_detalhe"), QStringLiteral("NR_OS = %1").arg(os)), 1) << round;
        EXPECT_EQ(spkOf(201 + round * 2), 736) << round;
    }
    EXPECT_TRUE(none());
}

TEST_F(PurchaseOrderLinesTest, LineOrderNumberAndValidity) {
    line(1, 500, 7, 739, 1000);
    line(2, 500, 7, 736, 0, "X");
    // line() takes the purchase order as a number and cannot write NULL, so this row is inserted
    // directly.
    sql(V, QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, SPK, SIT_REG) VALUES (3, NULL, 7, 736, 'E')"));
    EXPECT_EQ(VERIFICAR_OCC_ITEM(1).value(), 500);
    for (qint64 id : {2, 3, 4}) EXPECT_TRUE(refuses(VERIFICAR_OCC_ITEM(id), kNaoCadastrada, ui::vbInformation)) << id;
    EXPECT_EQ(OBTER_NR_OCC(QStringLiteral("PO'501")), 501);
    EXPECT_EQ(OBTER_NR_OCC(QStringLiteral("PO-502")), 0);   // inactive
    // The quotes must count as part of the text looked up; read as SQL, the condition would hold
    // for every row.
    EXPECT_EQ(OBTER_NR_OCC(QStringLiteral("' OR '1'='1")), 0);

    // The expected texts put today at 10 May 2021: the 15th leaves 5 days, the 10th falls due
    // today and the 7th gives -3.
    EXPECT_EQ(OBTER_PRAZO_OCC(500), QStringLiteral("15/05/2021 Prazo  5 Dias"));
    EXPECT_EQ(OBTER_PRAZO_OCC(501), QStringLiteral("10/05/2021 Vencendo Hoje"));
    sql(V, QStringLiteral("UPDATE FIN_OCC SET DT_VAL = '2021-05-07' WHERE NR_OCC = 501"));
    EXPECT_EQ(OBTER_PRAZO_OCC(501), QStringLiteral("07/05/2021 Atrazada -3 Dias"));
    EXPECT_EQ(OBTER_PRAZO_OCC(600), QStringLiteral("00/00/0000"));
    // Inactive and missing orders give an empty text, whereas an active order without a date gives
    // 00/00/0000.
    EXPECT_EQ(OBTER_PRAZO_OCC(502), QString());
    EXPECT_EQ(OBTER_PRAZO_OCC(999), QString());
    EXPECT_TRUE(none());
    EXPECT_FALSE(db::hasCurrentConnection());
}

} // namespace
