/*
 * Checks the workbook that ui::writeGridXlsx makes from a FlexGrid by writing it to disk and
 * reading it back. Each test fills a grid, exports it into the fixture's temporary directory, then
 * looks up cells by address through readSheet, or searches raw package parts through unzipPart for
 * what cell values cannot show, such as styles and the filter range. The addresses follow one
 * layout: title in B1, grid row r on sheet row r + 3, so headings are on row 3 and data starts on
 * row 4.
 */
#include "platform/ExcelExport.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include "tests/support/XlsxReader.h"

namespace {

using testing_support::readSheet;
using testing_support::unzipPart;

// GoogleTest builds a new fixture for each test, so no workbook is shared between tests, and
// QTemporaryDir deletes the files when the fixture is destroyed.
class ExcelExportTest : public ::testing::Test {
protected:
    QString path(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
    ui::ScriptedUi seam;
    QTemporaryDir dir;
};

TEST_F(ExcelExportTest, LayoutOfTitleGridMarksAndLegend) {
    ui::FlexGrid g(QStringLiteral("GRIDDADOS"), nullptr, 3, 5);
    // In the MARCA column the single characters ü and ý are marks, which must come out as the
    // words Sim and Cancelado.
    const char* texts[3][5] = {
        {"", "CODIGO", "OCULTA", "NOME", "MARCA"},
        {"1", "P000123", "segredo", "Peça ç", "\xC3\xBC"},
        {"2", "Peça ç", "x", "", "\xC3\xBD"},
    };
    // The literals hold UTF-8 bytes; read as Latin-1, each mark would become two characters.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) g.setTextMatrix(r, c, QString::fromUtf8(texts[r][c]));
    g.setColWidth(2, 0);     // left out, the next columns move left
    g.setColWidth(3, -1);    // stays as an empty column
    QString err;
    ASSERT_TRUE(ui::writeGridXlsx(g, path("a.xlsx"), QStringLiteral("RELATORIO VIZOR"), QStringLiteral("Legenda: ok"), &err))
        << err.toStdString();
    const auto cells = readSheet(path("a.xlsx"));
    EXPECT_EQ(cells.value("B1"), QStringLiteral("RELATORIO VIZOR"));
    EXPECT_EQ(cells.value("B3"), QStringLiteral("CODIGO"));
    EXPECT_EQ(cells.value("A4"), QStringLiteral("1"));
    EXPECT_EQ(cells.value("B4"), QStringLiteral("P000123"));
    EXPECT_EQ(cells.value("B5"), QString::fromUtf8("Peça ç"));
    EXPECT_EQ(cells.value("C4"), QString());                     // negative width: empty column
    // Grid column 4 lands in D: column 2 is dropped, while column 3 still takes up C.
    EXPECT_EQ(cells.value("D3"), QStringLiteral("MARCA"));
    EXPECT_EQ(cells.value("D4"), QStringLiteral("Sim"));
    EXPECT_EQ(cells.value("D5"), QStringLiteral("Cancelado"));
    EXPECT_EQ(cells.value("A7"), QStringLiteral("Legenda: ok"));  // A(Rows + 4)
    // Every value is searched, because a hidden column's text could surface at any address.
    for (const QString& v : cells) EXPECT_NE(v, QStringLiteral("segredo"));
    // Uses contains, since value would give an empty string for a missing cell and an empty one
    // alike.
    EXPECT_FALSE(cells.contains("E3"));
    EXPECT_FALSE(cells.contains("E4"));
    // Title in Verdana bold; the grid region is formatted as a table with filters.
    EXPECT_TRUE(unzipPart(path("a.xlsx"), QStringLiteral("xl/styles.xml")).contains("Verdana"));
    const QByteArray sheet = unzipPart(path("a.xlsx"), QStringLiteral("xl/worksheets/sheet1.xml"));
    // The filter spans the heading row 3 to the last data row, 3 + 2 = 5, and leaves out title and
    // legend.
    EXPECT_TRUE(sheet.contains("<autoFilter ref=\"A3:D5\"")) << sheet.toStdString();
}

TEST_F(ExcelExportTest, TenThousandRowsReadBack) {
    ui::FlexGrid g(QStringLiteral("GRIDDADOS"), nullptr, 10001, 4);
    for (int c = 0; c < 4; ++c) g.setTextMatrix(0, c, QStringLiteral("COL"));
    for (int r = 1; r <= 10000; ++r)
        for (int c = 0; c < 4; ++c) g.setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
    QString err;
    ASSERT_TRUE(ui::writeGridXlsx(g, path("big.xlsx"), QStringLiteral("T"), QString(), &err)) << err.toStdString();
    const auto cells = readSheet(path("big.xlsx"));
    int filled = 0;
    for (const QString& v : cells) filled += !v.isEmpty();
    // One title, four headings and 10000 x 4 data cells; the empty legend adds no filled cell.
    EXPECT_EQ(filled, 1 + 4 + 40000);
    EXPECT_EQ(cells.value("A4"), QStringLiteral("1-0"));
    // The last grid row, 10000, is on sheet row 10003.
    EXPECT_EQ(cells.value("D10003"), QStringLiteral("10000-3"));
    EXPECT_EQ(cells.value("C5003"), QStringLiteral("5000-2"));
    // Headings that repeat the same text must read back unchanged.
    EXPECT_EQ(cells.value("A3"), QStringLiteral("COL"));
    EXPECT_EQ(cells.value("B3"), QStringLiteral("COL"));
}

// Markup characters and control characters reach the sheet as written; the package passes the
// zip tool's own check of every part (sizes, checksums, directory).
TEST_F(ExcelExportTest, MarkupAndControlCharactersReadBackFromASoundPackage) {
    ui::FlexGrid g(QStringLiteral("GRIDDADOS"), nullptr, 3, 2);
    // The bell is joined on as QChar(7) because in one literal the a of aqui would be read as
    // another hex digit of the escape.
    const QString odd[] = {QStringLiteral("A<B>&C"), QStringLiteral("\"x\" 'y'"), QString::fromUtf8("linha\nnova\tação"),
                           QStringLiteral("sino") + QChar(7) + QStringLiteral("aqui")};
    g.setTextMatrix(0, 0, QStringLiteral("H1"));
    g.setTextMatrix(0, 1, QStringLiteral("H2"));
    g.setTextMatrix(1, 0, odd[0]);
    g.setTextMatrix(1, 1, odd[1]);
    g.setTextMatrix(2, 0, odd[2]);
    g.setTextMatrix(2, 1, odd[3]);
    QString err;
    ASSERT_TRUE(ui::writeGridXlsx(g, path("odd.xlsx"), QStringLiteral("T & <U>"), QString(), &err)) << err.toStdString();
    QProcess check;
    check.start(QStringLiteral("unzip"), {QStringLiteral("-tq"), path("odd.xlsx")});
    // Also fails when unzip cannot be started, so the exit code below is read only after a
    // finished run.
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
    const auto cells = readSheet(path("odd.xlsx"));
    EXPECT_EQ(cells.value("B1"), QStringLiteral("T & <U>"));
    EXPECT_EQ(cells.value("A4"), odd[0]);
    EXPECT_EQ(cells.value("B4"), odd[1]);
    EXPECT_EQ(cells.value("A5"), odd[2]);
    // XML cannot carry the bell: the sheet's escape stands for it, as spreadsheets read it.
    EXPECT_EQ(cells.value("B5"), QStringLiteral("sino_x0007_aqui"));
    const QByteArray styles = unzipPart(path("odd.xlsx"), QStringLiteral("xl/styles.xml"));
    EXPECT_TRUE(styles.contains("FF4F81BD") && styles.contains("FFDCE6F1"));
}

TEST_F(ExcelExportTest, FailuresAreReported) {
    ui::FlexGrid g(QStringLiteral("GRIDDADOS"), nullptr, 1, 3);
    QString err;
    EXPECT_FALSE(ui::writeGridXlsx(g, path("none.xlsx"), QStringLiteral("T"), QString(), &err));
    EXPECT_FALSE(err.isEmpty());
    // A second row gives the grid a data row, so the missing directory is what the next call
    // meets.
    g.setRows(2);
    // Cleared before each call, so that a message left by the previous failure cannot satisfy the
    // check.
    err.clear();
    EXPECT_FALSE(ui::writeGridXlsx(g, dir.filePath(QStringLiteral("no/such/dir/x.xlsx")), QStringLiteral("T"), QString(), &err));
    EXPECT_FALSE(err.isEmpty());
    // An Excel cell holds at most 32767 characters; 40000 must be refused, not cut short, and no
    // file may remain.
    g.setTextMatrix(1, 1, QString(40000, QLatin1Char('x')));
    err.clear();
    EXPECT_FALSE(ui::writeGridXlsx(g, path("long.xlsx"), QStringLiteral("T"), QString(), &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFile::exists(path("long.xlsx")));
}

} // namespace
