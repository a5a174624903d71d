// A new user's walk over the expedition demo: every item grid shows rows.
#include "forms/BillingRelationGrid.h"
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "forms/ItemGridLoaders.h"
#include "protocols/RmxGrids.h"
#include "tests/support/DbTest.h"
#include "tests/support/RmxHost.h"

using namespace testing_support;

namespace {

// Fixture over the demo data set instead of rows written by the test itself; the numbers and texts
// expected below belong to that set and have to move with it.
class RmxDemoGridsTest : public DbTest {
protected:
    // Chosen in the constructor, so the kind is already set when DbTest::SetUp runs.
    RmxDemoGridsTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
        // Globals are cleared before the host is built, so its construction does not start from
        // values an earlier test left behind.
        g::resetAll();
        rmx = std::make_unique<VIZOR_FRMPSS_RMX>();
    }
    void TearDown() override {
        // The host goes first, while what DbTest set up still stands.
        rmx.reset();
        DbTest::TearDown();
    }
    std::unique_ptr<VIZOR_FRMPSS_RMX> rmx;
};

TEST_F(RmxDemoGridsTest, EveryGridOfTheDemoExpeditionsShowsRows) {
    // Service RMX 7201, its document 1201.
    const rmxgrids::OrderLines o = rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), {.rmx = 7201, .nrFiscal = 1201});
    EXPECT_EQ(o.count, 2);
    EXPECT_EQ(rmx->GRIDPEDIDO->TextMatrix(1, 3), QStringLiteral("PN-NB100"));   // the first of its two part numbers
    // Money counts raw units of 1/10000, so 45000 / 10000 gives the fractional quantity.
    EXPECT_EQ(o.quantity, Money::fromRaw(45000));   // 4,5
    EXPECT_EQ(o.billing.format(2), QStringLiteral("730,00"));
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 7201).numbers(QStringLiteral("OS_ADECLI")), (QList<qint64>{1211, 1212}));
    const rmxgrids::InvoiceItems inv = rmxgrids::CARREGAR_GRIDRELDADOS(rmx.get(), 1201);
    EXPECT_EQ(inv.items.count, 2);   // the annulled item row is left out
    // Order lines and invoice items are separate loads for the same document, so their totals have
    // to meet.
    EXPECT_EQ(inv.totals.value(QStringLiteral("vTotNF")), o.totals.value(QStringLiteral("vTotNF")));
    EXPECT_EQ(industry::CARREGAR_GRIDMAODEOBRA(rmx.get(), 1201).count, 1);
    EXPECT_EQ(industry::CARREGAR_GRIDPEDIDO_INSUMO(rmx.get(), 1201).count, 2);
    EXPECT_EQ(billingrel::CARREGAR_GRIDARQRELFAT(rmx.get(), billingrel::rmx(), 1201).count, 2);
    EXPECT_EQ(rmx->GRIDRELFAT->TextMatrix(1, 18), QStringLiteral("RMX -> 7201"));

    // Remittance RMX 7203.
    const rmxgrids::Units remitted = rmxgrids::CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(rmx.get(), 7203);
    // Another count stops the test here, because the cells below are read from row 1, just under
    // the titles.
    ASSERT_EQ(remitted.count, 1);
    EXPECT_EQ(rmx->GRIDRELDADOS->TextMatrix(1, 8), QStringLiteral("7212"));
    EXPECT_EQ(rmx->GRIDRELDADOS->TextMatrix(1, 10), QStringLiteral("REPARO ORÇADO"));

    // Sale RMX 7205.
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(rmx.get(), 7205).count, 3);
    EXPECT_TRUE(ui->messages.isEmpty());

    // The viewers' grids over the same documents.
    ui::FlexGrid grid(QStringLiteral("GRIDTESTE"), nullptr);
    EXPECT_EQ(CARREGAR_GRID_ITENS_NOTA(&grid, 1201).count, 2);
    EXPECT_EQ(grid.TextMatrix(2, 136), QStringLiteral("1.20"));
    EXPECT_EQ(grid.TextMatrix(2, 87), QStringLiteral("50"));
    EXPECT_EQ(CARREGAR_GRID_ITENS_RMX(&grid, 7201).count, 2);
    EXPECT_EQ(CARREGAR_GRID_PAGAMENTOS(&grid, 1201).count, 2);
    EXPECT_EQ(CARREGAR_GRID_VOLUMES(&grid, 1201).count, 2);
    EXPECT_TRUE(ui->messages.isEmpty());
}

} // namespace
