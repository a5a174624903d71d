/*
 * Checks the billing price lookups and cost calculations against rows written straight into the
 * test databases, with most expected amounts given as formatted text. The fixture seeds contracts,
 * price tables and quotes on top of the base company and working date, and the tests then add or
 * update rows of their own. A price that can't be found is expected as zero, not as an error. The
 * contract service lookup runs on a connection its caller has opened; the other lookups are called
 * with none open, and the tests confirm that none is left behind.
 */
#include "rules/billing/BillingValues.h"
#include "db/Sql.h"
#include "tests/rules/BusinessRulesTest.h"

using namespace rules_b_test;

namespace {

// The text must be a valid amount, because the parse result is dereferenced at once: comma for
// decimals, dot for thousands, as in "20.000,00".
Money m(const char* text) { return *Money::parse(QString::fromLatin1(text)); }

class BillingValuesTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        // The two contract rows for 17/100 differ only in vSERV, so 11,1111 or 44,4444 tells which
        // contract was chosen, while sale and billing come out the same from either row.
        sql(V, QStringLiteral(
                   // Customer 9 with head office 5: contract 40001 by head office, 40002 by party, an annulled one.
                   "INSERT INTO adm_contrato (NR_CTRATO, CCSP, CRS, CMZ, SIT_REG) VALUES (40001, 17, 8, 5, 'E'), (40002, 17, 9, 6, 'E'), (40003, 18, 9, 5, 'X');"
                   "INSERT INTO FIN_TABVALCONTRATO (CCSP, CODPROD, NR_CTRATO, vSERV, vVDA, vFAT, SIT_REG) VALUES"
                   " (17, 100, 40001, 11.1111, 22.2222, 33.3333, 'E'), (17, 100, 40002, 44.4444, 22.2222, 33.3333, 'E'),"
                   " (18, 100, 0, 7.5, NULL, NULL, 'E'), (12, 100, 99, 12.34, 1, 1, 'E'), (19, 100, 0, NULL, 1.5, 2.5, 'E'), (17, 200, 40001, 1, 1, 1, 'X');"
                   "INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES (11, 100, 80.25, 'E'), (15, 100, 60.5, 'E'), (11, 200, NULL, 'E');"
                   "INSERT INTO os_orca (NR_OS, vSERV, vPECA, vFAT, SIT_REG) VALUES (7, 100.1, 20.2, 120.3, 'E'), (8, 1, 2, 3, 'F');"));
    }
    // The lookup must leave the caller's connection open. Closing it here lets the loop's later
    // check for no current connection hold.
    Money service(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 os) {
        db::ABRIR_CONEXAO(V);   // the caller's connection
        const Money v = OBTER_CONTRATO_SERVICO(crs, cmz, ccsp, codprod, os);
        EXPECT_TRUE(db::hasCurrentConnection());
        db::FECHAR_CONEXAO();
        return v;
    }
};

// The ccsp value decides the source: 12, 17, 18 and 19 read the contract price table, 11 and 15
// the service table, 13 the quote of the order, while 14, 16 and 45 give zero. For 11 the billing
// value repeats the service price; for 15 it stays zero.
TEST_F(BillingValuesTest, ValuesByServiceAccount) {
    struct Case {
        qint64 crs, cmz, ccsp, codprod, os;
        const char *service, *sale, *billing;
    } cases[] = {
        {9, 5, 17, 100, 1, "11,1111", "22,2222", "33,3333"},   // by head office; sale and billing: any contract's row of the product
        {9, 0, 17, 100, 1, "44,4444", "22,2222", "33,3333"},   // by party code
        {9, 5, 18, 100, 1, "7,50", "0", "0"},                  // no active contract: the contract-0 row; null sale and billing are 0
        {9, 5, 19, 100, 1, "0", "1,50", "2,50"},               // null service value: no price
        {9, 5, 12, 100, 1, "12,34", "0", "0"},
        {9, 5, 15, 100, 1, "60,50", "0", "0"},
        {9, 5, 11, 100, 1, "80,25", "0", "80,25"},
        {9, 5, 11, 200, 1, "0", "0", "0"},
        {9, 5, 13, 100, 7, "100,10", "20,20", "120,30"},
        {9, 5, 13, 100, 8, "0", "0", "0"},                     // only a finished quote
        {9, 5, 14, 100, 7, "0", "0", "0"}, {9, 5, 16, 100, 7, "0", "0", "0"}, {9, 5, 45, 100, 7, "0", "0", "0"},
        {9, 5, 17, 200, 1, "0", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(service(c.crs, c.cmz, c.ccsp, c.codprod, c.os), m(c.service)) << c.ccsp << "/" << c.cmz;
        EXPECT_EQ(OBTER_VALOR_VENDA_CONTRATO(c.crs, c.ccsp, c.codprod, c.os), m(c.sale)) << c.ccsp;
        EXPECT_EQ(OBTER_VALOR_FATURAMENTO(c.crs, c.ccsp, c.codprod, c.os), m(c.billing)) << c.ccsp;
        EXPECT_FALSE(db::hasCurrentConnection());
    }
    // Zero results must come silently: no message box over all the cases.
    EXPECT_TRUE(none());
}

// IDhtc selects the cost base: 1 takes the fixed rate in vHTecnica, 2 the summed cost of the
// technicians, 3 the cost of the given technician; 7 yields zero. The base is divided by 60 and
// multiplied by the sheet's minutes. Each UPDATE builds on the row left by the one before, so the
// order of the steps matters.
TEST_F(BillingValuesTest, LabourValueFromTechnicianTime) {
    sql(P, QStringLiteral("INSERT INTO PELUMA_REVZIVEZUVA (cRSS, vHTecnica, IDhtc) VALUES (1, 30, 1)"));
    // Only 1001 and 1002 add to the total: 1000 + 500,50. A null DT_FIM leaves the period open,
    // and a null vDESPESA adds nothing. The others fail on TEC, record state or period.
    sql(V, QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, TOT_HORA, SIT_REG) VALUES (7, 90, 'F'), (8, 40000, 'E'), (9, NULL, 'E');"
                          "INSERT INTO adm_rh_funcionario_custo (CRS, TEC, vDESPESA, DT_INI, DT_FIM, SIT_REG) VALUES"
                          " (1001, 'S', 1000, '2021-05-01', '2021-05-31', 'E'), (1002, 'S', 500.5, '2021-04-01', NULL, 'E'),"
                          " (1003, 'N', 999, '2021-05-01', '2021-05-31', 'E'), (1004, 'S', 999, '2021-05-01', '2021-05-31', 'X'),"
                          " (1005, 'S', 999, '2021-04-01', '2021-04-30', 'E'), (1006, 'S', NULL, '2021-05-01', NULL, 'E')"));
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7), m("45,00"));       // a finished sheet still counts
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 8), m("20.000,00"));   // minutes beyond 16 bits
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 9), Money());
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 6), Money());

    // The technicians' cost of the period that holds the working date.
    EXPECT_EQ(OBTER_CUSTO_TECNICOS(QDate(2021, 5, 10)), m("1.500,50"));
    EXPECT_EQ(OBTER_CUSTO_TECNICO(QDate(2021, 5, 10), 1002), m("500,50"));
    EXPECT_EQ(OBTER_CUSTO_TECNICO(QDate(2021, 5, 10), 1003), Money());
    EXPECT_EQ(OBTER_CUSTO_TECNICOS(QDate()), Money());
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET IDhtc = 2"));
    // Rounding the minute rate to 25,0083 first would give 2.250,747, so the division must not be
    // rounded on its own.
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7), m("2.250,75"));    // 1.500,50 / 60 * 90
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET IDhtc = 3"));
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1002, 7), m("750,75"));
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET IDhtc = 7"));
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7), Money());
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET IDhtc = 1, vHTecnica = NULL"));
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7), Money());
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET vHTecnica = 10, cRSS = 2"));   // not this company's row
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7), Money());
    // The rate of 10 set along with cRSS = 2 is still in the row and applies from here.
    sql(P, QStringLiteral("UPDATE PELUMA_REVZIVEZUVA SET cRSS = 1"));
    // 10,00 an hour for 1 minute: 0,16666.. brought to 0,1667 once.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_SERVICO_RELFICHATECNICA SET TOT_HORA = 1 WHERE NR_OS = 7"));
    // The raw value counts ten-thousandths, so 0,1667 is 1667.
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1001, 7).raw(), 1667);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(BillingValuesTest, PartsCostQuoteAndZeroValues) {
    // Sale 2 is annulled, so its 1000 must stay out of the total for order 7.
    sql(V, QStringLiteral("INSERT INTO OSVDA (OSVDA, NR_OS, SPK, SIT_REG) VALUES (1, 7, 100, 'E'), (2, 7, 100, 'X'), (3, 7, 100, 'E'), (4, 9, 100, 'E');"
                          "INSERT INTO OSVDA_ARQPEDIDO (OSVDA, ITEM, CODPROD, vCPECA, QTDE) VALUES"
                          " (1, 1, 10, 2.5, 4), (1, 2, 11, 10, 1), (1, 3, 12, NULL, 3), (1, 4, 13, 5, NULL), (2, 1, 14, 1000, 1), (3, 1, 15, 0.3333, 1.5)"));
    // 2,50 x 4 + 10,00 x 1 + 0,3333 x 1,5 (0,49995 -> 0,5000): nulls add nothing, a fractional quantity counts exactly.
    EXPECT_EQ(CALCULAR_CUSTO_PECAS_OS(7), m("20,50"));
    EXPECT_EQ(CALCULAR_CUSTO_PECAS_OS(9), Money());   // a sale without lines
    EXPECT_EQ(CALCULAR_CUSTO_PECAS_OS(99), Money());
    // The fixture already holds a quote for order 7 with the same 20.2; adding both rows up would
    // show as 40,40.
    sql(V, QStringLiteral("INSERT INTO os_orca (NR_OS, vSERV, vPECA, vFAT, SIT_REG) VALUES (7, 1, 20.2, 1, 'X'), (9, 1, NULL, 1, 'E')"));
    EXPECT_EQ(OBTER_VALOR_PECA_ORCAMENTO(7), m("20,20"));   // whatever its record state
    EXPECT_EQ(OBTER_VALOR_PECA_ORCAMENTO(9), Money());
    EXPECT_EQ(OBTER_VALOR_PECA_ORCAMENTO(99), Money());
    EXPECT_EQ(CALCULAR_COMISSAO_SERVICO(7, 1), Money());
    EXPECT_EQ(CALCULAR_VALOR_TERCEIRIZADO(7), Money());
    EXPECT_FALSE(db::hasCurrentConnection());
}

} // namespace

namespace {

// Prices keep every digit of their column, beyond what a double holds.
TEST_F(BillingValuesTest, LargePricesStayExact) {
    // The scaled value has 19 digits and still fits a signed 64-bit integer, whereas a double is
    // exact for whole numbers only up to about 9 × 10^15.
    sql(V, QStringLiteral("INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES (11, 300, 123456789012345.6789, 'E')"));
    EXPECT_EQ(OBTER_VALOR_FATURAMENTO(1, 11, 300, 1).raw(), 1234567890123456789LL);
}

} // namespace
