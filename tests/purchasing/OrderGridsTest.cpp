// The purchase-order grids over the demo supplier order and its payment forecast.
#include "platform/FlexGrid.h"
#include "purchasing/OrderGrids.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"

using namespace testing_support;

namespace {

// Runs on the demo database that SetUp loads. The tests hand a parentless FlexGrid to a loader and
// read the cells back as text, so the number format is checked along with the values.
class OrderGridsTest : public DbTest {
protected:
    OrderGridsTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
    // Reads cells 0 to Cols()-1 in order, so a joined row also fixes the column order and the
    // place of empty cells.
    static QStringList row(const ui::FlexGrid& g, int r) {
        QStringList l;
        for (int c = 0; c < g.Cols(); ++c) l << g.TextMatrix(r, c);
        return l;
    }
};

TEST_F(OrderGridsTest, TheItemsOfTheSupplierOrderWithTheirCountAndWholeQuantity) {
    ui::FlexGrid grid(QStringLiteral("GRIDRELDADOS"), nullptr);
    const ordergrids::Items items = ordergrids::loadItems(&grid, 38001);
    EXPECT_EQ(items.count, 3);
    EXPECT_EQ(items.quantity, 8);   // 5 + 1 = 6, + 2,5 = 8,5 to the even 8
    // Three items plus the heading row.
    ASSERT_EQ(grid.Rows(), 4);
    ASSERT_EQ(grid.Cols(), 13);
    EXPECT_EQ(grid.TextMatrix(0, 4), QStringLiteral("DESCRIÇÃO DO ITEM"));
    // Thirteen fields, with an empty one before the last. The rate 6.1875 appears here with three
    // decimals, as 6,188.
    EXPECT_EQ(row(grid, 2).join(QLatin1Char('|')).toStdString(),
              "2|38001|MB-X100|PM-3001|PLACA MAE X100 100%_NOVA|1|1.234,41|1.234,41|DOLAR|6,188|PC||84733041");
    EXPECT_EQ(grid.TextMatrix(1, 9), QString());   // no exchange rate
    EXPECT_EQ(grid.TextMatrix(3, 5), QStringLiteral("2,5"));
    EXPECT_EQ(grid.TextMatrix(3, 7), QStringLiteral("3.750,00"));
    // The same grid still holds three items, so an unknown order must clear them and leave just
    // the heading row.
    const ordergrids::Items none = ordergrids::loadItems(&grid, 99999999);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(grid.Rows(), 1);
}

TEST_F(OrderGridsTest, TheForecastListsTheOrdersActiveInstalmentsAt770NumberedFromOne) {
    ui::FlexGrid grid(QStringLiteral("GRIDPCX"), nullptr);
    // OrderReversalTest also finds a row of this order at 770 with SIT_REG 'X'; the count of 2
    // leaves it out.
    EXPECT_EQ(ordergrids::loadForecast(&grid, 38101).count, 2);
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(row(grid, 1).join(QLatin1Char('|')),
              QStringLiteral("1|1|") + today().addDays(30).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("|2.614,46|BOLETO BANCARIO"));
    EXPECT_EQ(grid.TextMatrix(2, 0), QStringLiteral("2"));
    EXPECT_EQ(grid.TextMatrix(2, 1), QStringLiteral("2"));
    // One instalment of another order: its own only.
    EXPECT_EQ(ordergrids::loadForecast(&grid, 38102).count, 1);
    EXPECT_EQ(grid.TextMatrix(1, 4), QStringLiteral("DINHEIRO"));

    ui::FlexGrid instalments(QStringLiteral("GRIDDUPLICATA"), nullptr);
    ordergrids::layoutInstalments(&instalments);
    // Laying the grid out twice must not add rows or columns.
    ordergrids::layoutInstalments(&instalments);
    EXPECT_EQ(instalments.Rows(), 1);
    EXPECT_EQ(instalments.Cols(), 8);
    EXPECT_EQ(instalments.TextMatrix(0, 7), QStringLiteral("OPERAÇÃO FINANCEIRA"));
    EXPECT_EQ(instalments.ColAlignment(0), 4);
}

} // namespace
