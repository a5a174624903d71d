// The listing console's one column table: the grid it lays out, the sheet exported from that
// grid and the printed columns and page of a listing, read back from the workbook and the page.
#include "forms/GridExport.h"
#include "forms/ListingConsole.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/XlsxReader.h"

#include <QTemporaryDir>

using namespace testing_support;

namespace {

enum { ITEM, OS, CODIGO, PRODUTO, RAZAO, CCSP, SERIE };

// In grid order; printed in tab order, the serial before the party.
const listing::ColumnTable& table() {
    static const listing::ColumnTable t{
        {.title = QStringLiteral("ITEM"), .width = 500, .printed = QStringLiteral("Item"), .tab = 0, .numbered = true},
        {.title = QStringLiteral("OS"), .width = 800, .printed = QStringLiteral("OS"), .tab = 7, .sixDigits = true},
        {QStringLiteral("CODIGO"), 0},
        {.title = QStringLiteral("PRODUTO"), .width = 3000, .align = ui::FlexGrid::CenterCenter, .printed = QStringLiteral("Nome do Produto"), .tab = 15, .cut = 10},
        {.title = QStringLiteral("RAZÃO SOCIAL"), .width = 3000, .printed = QStringLiteral("RAZAO SOCIAL"), .tab = 40},
        {.title = QStringLiteral("CCSP"), .width = 600, .printed = QStringLiteral("CCSP"), .tab = 60},
        {.title = QStringLiteral("SERIE"), .width = 1400, .printed = QStringLiteral("NR SERIE"), .tab = 30},
    };
    return t;
}

listing::Page page() {
    listing::Page p;
    p.name = QStringLiteral("RELATORIO_TESTE");
    p.footerCode = QStringLiteral("0099-CONSOLE");
    p.breakAbove = 40;
    p.echoes = {listing::Echo::Document};
    p.statusLine = false;
    p.keyColumn = OS;
    return p;
}

class ListingConsoleTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        qputenv("TESRON_EXPORT_DIR", dir.path().toUtf8());
        ui->printing.installed = {QStringLiteral("Laser")};
        ui->printing.defaultPrinter = QStringLiteral("Laser");
        ui::printer().reset();
        grid = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, 1, 1);
        listing::layGrid(table(), *grid);
        grid->setRows(3);
        for (int r = 1; r <= 2; ++r) {
            const QStringList row{QString::number(r), QString::number(41 + r), QStringLiteral("COD-SECRETO"), QStringLiteral("NOTEBOOK CORPORATIVO"),
                                  QStringLiteral("ALFA LTDA"), QStringLiteral("316"), QStringLiteral("SN-%1").arg(r)};
            for (int c = 0; c < row.size(); ++c) grid->setTextMatrix(r, c, row[c]);
        }
    }
    // Where each text stands on the first page.
    QHash<QString, int> printedAt(const listing::Member& m) {
        ui->printing.jobs.clear();
        listing::IMPRIMIR_LISTAGEM(m, listing::Controls{}, *grid);
        QHash<QString, int> at;
        for (const ui::PrintedText& t : ui->printing.jobs.front().pages.front().items) at.insert(t.text, t.x);
        return at;
    }
    QTemporaryDir dir;
    QWidget host;
    ui::FlexGrid* grid = nullptr;
};

TEST_F(ListingConsoleTest, OneTableLaysOutTheGridTheSheetAndThePrintedColumns) {
    ASSERT_EQ(grid->Cols(), 7);
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid->TextMatrix(0, c), table()[c].title);
        EXPECT_EQ(grid->ColWidth(c), table()[c].width);
    }
    EXPECT_EQ(grid->ColAlignment(PRODUTO), ui::FlexGrid::CenterCenter);

    // The sheet: the shown columns in grid order, the hidden code left out.
    ASSERT_TRUE(modExportaGridExcel(*grid, QStringLiteral("CONSOLE"), QString()));
    const QHash<QString, QString> cells = readSheet(ui->openedFiles.front());
    const QStringList heads{QStringLiteral("ITEM"), QStringLiteral("OS"), QStringLiteral("PRODUTO"), QStringLiteral("RAZÃO SOCIAL"),
                            QStringLiteral("CCSP"), QStringLiteral("SERIE")};
    for (int c = 0; c < heads.size(); ++c) EXPECT_EQ(cells.value(QChar('A' + c) + QStringLiteral("3")), heads[c]);
    EXPECT_EQ(cells.value(QStringLiteral("C4")), QStringLiteral("NOTEBOOK CORPORATIVO"));
    for (const QString& v : cells) EXPECT_NE(v, QStringLiteral("COD-SECRETO"));

    // The printed columns: in tab order at their tabs, numbered as the table says, every value
    // whole; one wider than its design pushes the columns after it along.
    const listing::Member m = listing::printedMember(table(), page());
    EXPECT_EQ(m.name, QStringLiteral("RELATORIO_TESTE"));
    EXPECT_EQ(m.footerCode, QStringLiteral("0099-CONSOLE"));
    EXPECT_EQ(m.breakAbove, 40);
    EXPECT_EQ(m.keyColumn, int(OS));
    EXPECT_FALSE(m.statusLine);
    ASSERT_EQ(m.columns.size(), 6);
    const QList<std::pair<int, int>> expected{{0, gridtable::Column::kItemNumber}, {7, OS}, {15, PRODUTO}, {30, SERIE}, {40, RAZAO}, {60, CCSP}};
    for (int i = 0; i < m.columns.size(); ++i) {
        EXPECT_EQ(m.columns[i].tab, expected[i].first) << i;
        EXPECT_EQ(m.columns[i].key, expected[i].second) << i;
    }
    const QHash<QString, int> at = printedAt(m);
    ui::Printer& p = ui::printer();
    const int w = p.averageCharWidth();   // a tab counts columns from 1
    EXPECT_EQ(at.value(QStringLiteral("000042"), -1), 6 * w);
    EXPECT_EQ(at.value(QStringLiteral("NOTEBOOK CORPORATIVO"), -1), 14 * w);
    const int serial = at.value(QStringLiteral("NR SERIE"), -1);
    EXPECT_EQ(at.value(QStringLiteral("SN-1"), -1), serial);
    EXPECT_EQ(serial, std::max(29 * w, 14 * w + p.TextWidth(QStringLiteral("NOTEBOOK CORPORATIVO")) + p.TextWidth(QStringLiteral(" "))));
    EXPECT_EQ(at.value(QStringLiteral("ALFA LTDA"), -1), at.value(QStringLiteral("RAZAO SOCIAL"), -1));
    EXPECT_GE(at.value(QStringLiteral("RAZAO SOCIAL"), -1), std::max(39 * w, serial + p.TextWidth(QStringLiteral("NR SERIE "))));
    EXPECT_FALSE(at.contains(QStringLiteral("COD-SECRETO")));
    EXPECT_TRUE(at.contains(QStringLiteral("0099-CONSOLE")));

    // Laid out again for the next search: one heading row, whatever the grid held.
    listing::layGrid(table(), *grid);
    EXPECT_EQ(grid->Rows(), 1);
}

// A page that leaves a column out prints the columns after it closed up by its room; the
// last column left out moves nothing.
TEST_F(ListingConsoleTest, APageLeavingAColumnOutClosesUpTheColumnsAfterIt) {
    listing::Page p = page();
    p.leftOut = {RAZAO};
    const listing::Member m = listing::printedMember(table(), p);
    ASSERT_EQ(m.columns.size(), 5);
    EXPECT_EQ(m.columns.back().key, int(CCSP));
    EXPECT_EQ(m.columns.back().tab, 40);
    const QHash<QString, int> at = printedAt(m);
    EXPECT_FALSE(at.contains(QStringLiteral("RAZAO SOCIAL")));
    EXPECT_FALSE(at.contains(QStringLiteral("ALFA LTDA")));
    ui::Printer& pr = ui::printer();
    EXPECT_EQ(at.value(QStringLiteral("316"), -1), at.value(QStringLiteral("CCSP"), -1));
    EXPECT_GE(at.value(QStringLiteral("CCSP"), -1),
              std::max(39 * pr.averageCharWidth(), at.value(QStringLiteral("NR SERIE"), -1) + pr.TextWidth(QStringLiteral("NR SERIE "))));

    p.leftOut = {CCSP};
    const listing::Member last = listing::printedMember(table(), p);
    ASSERT_EQ(last.columns.size(), 5);
    EXPECT_EQ(last.columns.back().key, int(RAZAO));
    EXPECT_EQ(last.columns.back().tab, 40);
}

} // namespace
