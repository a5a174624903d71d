/*
 * Runs the remittance reversal against seeded tables and reads the rows back to see what changed
 * and what stayed. The fixture seeds remittance 9 with RME 40 as the target and remittance 8 with
 * RME 41 as the neighbour that must not move. One test takes the full reversal, one breaks it
 * midway with a trigger, and one calls the order status rule on its own with operation and kind
 * texts. The expected numbers come straight from the seeded rows, so a change to the seed has to
 * be carried into the tests.
 */
#include "rules/dispatch/ProcessRulesRemittance.h"
#include "tests/rules/ProcessRulesTest.h"

using namespace rules_test;

namespace {

class RemittanceReversal : public RulesTest {
protected:
    // Order 1 has a row in all five order tables, order 2 only in OS, and order 3 in OS and
    // OS_ARQUIVO_POSICAO. These gaps are test input: filling them would remove the check that a
    // missing row is skipped.
    void SetUp() override {
        RulesTest::SetUp();
        // Remittance 9 on RME 40: two service orders (one missing from most tables) and a part item,
        // two items sharing outsourcing control 71. Remittance 8 stays untouched.
        sql(QStringLiteral("VANTORIS"),
            QStringLiteral("INSERT INTO OS (NR_OS, SPK, SIT_REG) VALUES (1, 390, 'E'), (2, 390, 'E'), (3, 390, 'E');"
                           "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (1, 390), (3, 390);"
                           "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, SPK) VALUES (1, 390);"
                           "INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, SPK) VALUES (1, 390);"
                           "INSERT INTO OS_DISPONIVEL (NR_OS, SPK) VALUES (1, 390);"
                           "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, SPK, NR_RMT, DT_RMT) VALUES (71, 1, 390, 9, '2026-06-01'), (72, 2, 390, 9, '2026-06-01'), (73, 3, 390, 8, '2026-06-01');"
                           "INSERT INTO OS_CTRLEPF_ENVIO (NR_ENVIO, NR_CTRLEPF, SPK, NR_RMT, DT_RMT) VALUES (81, 71, 390, 9, '2026-06-01'), (82, 72, 390, 9, '2026-06-01');"
                           "INSERT INTO OS_CTRLEPF_RMT (NR_RMT, RME) VALUES (9, 40), (8, 41);"
                           "INSERT INTO OS_CTRLEPF_RMT_PEDIDO (NR_RMT) VALUES (9), (8);"
                           "INSERT INTO OS_CTRLEPF_RMT_PEDIDO_RELDADOS (NR_RMT, CTRLE, NR_CTRLE, CTRLEPF, NR_CTRLEPF, NR_ENVIO) VALUES"
                           " (9, 'OS', 1, 'TERZ', 71, 81), (9, 'OS', 2, 'XPTO', 72, 82), (9, 'PC', 3, 'TERZ', 71, NULL), (8, 'OS', 3, 'TERZ', 73, NULL);"
                           "INSERT INTO VIZOR_RME (RME, SPK, SIT_REG) VALUES (40, 289, 'E'), (41, 289, 'E');"
                           "INSERT INTO VIZOR_RME_RELDADOS (RME) VALUES (40), (40), (41);"
                           "INSERT INTO VIZOR_RME_POSICAO (RME, SIT_REG) VALUES (40, 'E');"));
    }
    // GROUP_CONCAT joins the SPK of all matching rows into one text, so comparing with a single
    // code also proves that one row matched. Two rows at 382 would give "382,382", and no match
    // gives NULL, which cannot equal a code. The condition is pasted into the SQL as it stands.
    QString status(const QString& table, const QString& where) {
        return one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY 1) FROM ") + table + QStringLiteral(" WHERE ") + where).toString();
    }
};

} // namespace

TEST_F(RemittanceReversal, SendsOrdersBackDetachesControlsAndDeletesTheRemittance) {
    EXPECT_TRUE(ESTORNAR_RMT_CTRLEPF(9, 40).ok());
    for (const QString& t : {QStringLiteral("OS"), QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("OS_ARQUIVO_SERVICO"),
                             QStringLiteral("OS_ARQUIVO_RESTRICAO"), QStringLiteral("OS_DISPONIVEL")})
        EXPECT_EQ(status(t, QStringLiteral("NR_OS = 1")), QStringLiteral("382")) << t.toStdString();
    EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 2")), QStringLiteral("382"));   // any kind gives 382
    // The item (9, 'PC', 3) carries the same number as order 3. A reversal that took NR_CTRLE
    // without looking at CTRLE would move this order to 382.
    EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 3")), QStringLiteral("390"));   // a part item changes no order
    // Control 71 is named by two items but is one row, so the two rows counted are 71 and 72.
    // Detached means NR_RMT 0 together with a NULL date.
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM OS_CTRLEPF WHERE NR_CTRLEPF IN (71, 72) AND SPK = 382 AND NR_RMT = 0 AND DT_RMT IS NULL")).toInt(), 2);
    // Shipments 81 and 82 are the only ones seeded; the part item has a NULL NR_ENVIO and adds
    // none.
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM OS_CTRLEPF_ENVIO WHERE SPK = 382 AND NR_RMT = 0 AND DT_RMT IS NULL")).toInt(), 2);
    EXPECT_EQ(status(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF = 73")), QStringLiteral("390"));
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("OS_CTRLEPF_RMT"), QStringLiteral("NR_RMT = 9")), 0);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("OS_CTRLEPF_RMT_PEDIDO"), QStringLiteral("NR_RMT = 9")), 0);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("OS_CTRLEPF_RMT_PEDIDO_RELDADOS"), QStringLiteral("NR_RMT = 9")), 0);
    // The single item of remittance 8 shows that the delete is bound to the remittance number.
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("OS_CTRLEPF_RMT_PEDIDO_RELDADOS"), QStringLiteral("NR_RMT = 8")), 1);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 40")), 0);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("RME = 40")), 0);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME_RELDADOS"), QStringLiteral("RME = 41")), 1);
    // The position row of RME 40 outlives its header: the reversal leaves this table alone.
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME_POSICAO"), QStringLiteral("RME = 40")), 1);
}

TEST_F(RemittanceReversal, AFailureLeavesNoPartialReversal) {
    // RME 40 has two rows in VIZOR_RME_RELDADOS, so deleting them fires the trigger and the
    // statement fails with a database error.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("CREATE TRIGGER trava_rme BEFORE DELETE ON VIZOR_RME_RELDADOS FOR EACH ROW "
                                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'bloqueado';"));
    // The database error reaches the caller as an exception, not as a result that is not ok.
    EXPECT_ANY_THROW((void)ESTORNAR_RMT_CTRLEPF(9, 40));
    // The order, its control and both headers must all be as seeded. Any of these changes made
    // before the failing delete has to be undone with it.
    EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 1")), QStringLiteral("390"));
    EXPECT_EQ(status(QStringLiteral("OS_CTRLEPF"), QStringLiteral("NR_CTRLEPF = 71")), QStringLiteral("390"));
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("OS_CTRLEPF_RMT"), QStringLiteral("NR_RMT = 9")), 1);
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 40")), 1);
}

TEST_F(RemittanceReversal, OrderStatusByOperationAndKind) {
    struct Case { QString operation; QString kind; QString spk; };
    // The rows at 390 are combinations that match no rule, so the status keeps its starting value.
    // The two lower-case rows show that operation and kind are compared with case: TERZ gives 380
    // under M01, while terz changes nothing.
    const std::vector<Case> cases = {
        {QStringLiteral("ESTORNAR ENVIO CTRLEPF"), QStringLiteral("GTER"), QStringLiteral("380")},
        {QStringLiteral("ESTORNAR ENVIO CTRLEPF"), QStringLiteral("RMA"), QStringLiteral("381")},
        {QStringLiteral("ESTORNAR ENVIO CTRLEPF"), QStringLiteral("XPTO"), QStringLiteral("390")},
        {QStringLiteral("M01-ALTERAR ENVIO"), QStringLiteral("TERZ"), QStringLiteral("380")},
        {QStringLiteral("M02-ALTERAR REMESSA"), QStringLiteral("TERZ"), QStringLiteral("382")},
        {QStringLiteral("M02-ALTERAR REMESSA"), QStringLiteral("GRMA"), QStringLiteral("381")},
        {QStringLiteral("ESTORNAR RMT_CTRLEPF"), QStringLiteral(""), QStringLiteral("382")},
        {QStringLiteral("estornar rmt_ctrlepf"), QStringLiteral("TERZ"), QStringLiteral("390")},
        {QStringLiteral("M01-ALTERAR ENVIO"), QStringLiteral("terz"), QStringLiteral("390")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.operation + QStringLiteral(" / ") + c.kind).toStdString());
        // Without this reset a case that changes nothing would show the status of the case before
        // it: XPTO expects 390 but follows RMA, which leaves 381.
        sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE OS SET SPK = 390; UPDATE OS_ARQUIVO_POSICAO SET SPK = 390; UPDATE OS_DISPONIVEL SET SPK = 390;"));
        // The value is 0 even when no status moved, so the rows have to be read to tell the two
        // apart.
        EXPECT_EQ(ESTORNAR_STATUS_OS(c.operation, c.kind, 1).value(), 0);
        EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 1")), c.spk);
        EXPECT_EQ(status(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS = 1")), c.spk);
        EXPECT_EQ(status(QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 1")), c.spk);
        EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 3")), QStringLiteral("390"));
    }
    // An order missing from some tables is skipped there.
    EXPECT_EQ(ESTORNAR_STATUS_OS(QStringLiteral("M01-ALTERAR ENVIO"), QStringLiteral("TERZ"), 2).value(), 0);
    // The reset in the loop has no WHERE and also put order 2 back to 390, so 380 comes from this
    // last call.
    EXPECT_EQ(status(QStringLiteral("OS"), QStringLiteral("NR_OS = 2")), QStringLiteral("380"));
}
