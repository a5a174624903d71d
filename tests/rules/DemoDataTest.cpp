/*
 * Runs the pre-invoice, expedition, fiscal, billing and purchase rules over the demo data set and
 * expects admissions and fixed results. The fixture loads the demo rows, resets the globals before
 * and after the test, and sets the working date from the database. The gates run first and must
 * raise no message; the lookups and calculations follow.
 */
#include "rules/preinvoice/PreInvoiceRules.h"
#include "rules/expedition/RmxGate.h"
#include "rules/expedition/ExpeditionLookups.h"
#include "rules/fiscal/FiscalLookups.h"
#include "rules/billing/BillingValues.h"
#include "rules/billing/PurchaseOrderLines.h"
#include "rules/purchase/PurchaseChecks.h"
#include "common/BusinessLookups.h"
#include "common/LoginContext.h"
#include "common/Globals.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Rulings.h"

#include <QDate>

using testing_support::asShown;

namespace {

class DemoDataTest : public testing_support::DbFixture {
protected:
    // GoogleTest builds the fixture before it calls SetUp, so the demo kind is already in place
    // when DbFixture::SetUp runs.
    DemoDataTest() { m_setKind = testing_support::DbSet::Kind::Demo; }
    void SetUp() override {
        DbFixture::SetUp();
        loadDemo();
        g::resetAll();
        // The date is the database server's, so a rule comparing it with CURDATE() sees the same
        // day.
        login::edit().workingDate = one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT CURDATE()")).toDate();
    }
    void TearDown() override {
        g::resetAll();
        DbFixture::TearDown();
    }
};

// The demo rows walk each rule's admitting road from a fresh start.
TEST_F(DemoDataTest, DemoRecordsPassTheirGates) {
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(493, 1001, 0, 1, 55)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 1002, 0, 1, 55)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(395, 1003, 0, 1, 55)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_PRENOTA(894, 1004, 1, 0, 55)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(1226, 7003)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMX(2861, 7004)));
    EXPECT_TRUE(asShown(VERIFICAR_STATUS_NFSE(1532, 801)));
    EXPECT_TRUE(asShown(VERIFICAR_STATUS_NFSE_TERCEIRO(1532, 901)));
    EXPECT_TRUE(LOCALIZAR_DOC_FISCAL(QStringLiteral("0"), 55, QStringLiteral("SAIDA"), 123).admitted());
    EXPECT_TRUE(asShown(VERIFICAR_MAO_DE_OBRA(1002)));
    EXPECT_TRUE(asShown(VERIFICAR_FORNECEDOR_COMPRA(3001, 1025)));
    EXPECT_TRUE(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(1, 1354)));
    EXPECT_TRUE(asShown(OBTER_SOLICITACAO_COMPRA(706, 1, 1)));
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.front().text.toStdString();

    EXPECT_EQ(OBTER_NR_FISCAL_RMX(7002), 1002);
    EXPECT_EQ(OBTER_PR_NFSE(QStringLiteral("RECEITA"), 6001), 801);
    EXPECT_EQ(OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("NR_OCC"), 500).value(), 1);
    // Amounts are compared as formatted text, with a decimal comma and two decimals.
    EXPECT_EQ(OBTER_VALOR_FATURAMENTO(2001, 17, 501, 1).format(), QStringLiteral("230,00"));
    EXPECT_EQ(CALCULAR_CUSTO_HORA_TECNICA(1, 1).format(), QStringLiteral("45,00"));
    EXPECT_EQ(CALCULAR_CUSTO_PECAS_OS(1).format(), QStringLiteral("32,25"));
    EXPECT_NE(LASTREAR_OCC_OS(QStringLiteral("SERVICO"), 2001, 1, 1).value(), 0);
    // Only the ending is fixed, including its two spaces before 30; the text in front of it is
    // left open.
    EXPECT_TRUE(OBTER_PRAZO_OCC(500).endsWith(QStringLiteral(" Prazo  30 Dias")));
    EXPECT_EQ(OBTER_PARTN_CLIENTE(2001), QStringLiteral("ALFA EQUIPAMENTOS"));
    EXPECT_EQ(OBTER_OUT_PKE_STATUS(150), 706);
}

} // namespace
