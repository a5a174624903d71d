/*
 * Checks the listing's print routines and the export of a grid to a workbook by reading back what
 * they leave behind: positioned texts in recorded print jobs, cells in the saved workbook and
 * messages to the user. The printing tests draw header, body and footer in page order, close the
 * job with EndDoc and then look texts up by their exact wording. Expected positions come from the
 * printer's own character metrics, so the font set at the start must still be in force when they
 * are read. The export tests fill a grid, export it and follow the path of the opened file back to
 * the workbook.
 */
#include "forms/GridExport.h"
#include "common/Globals.h"
#include "forms/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "tests/support/DbTest.h"
#include "tests/support/XlsxReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QHash>
#include <QProcess>
#include <QXmlStreamReader>

using namespace testing_support;

namespace {

// The printer is reached by reference and shared with the code under test, so fonts and
// orientation set here apply to what the listing routines print.
class ListingTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // Two queue names differ only in letter case, which lets the selection test show which one
        // wins when a name matches both.
        ui->printing.installed = {QStringLiteral("Laser_Relatorio"), QStringLiteral("ZEBRA_ETQ"), QStringLiteral("laser_relatorio")};
        ui->printing.defaultPrinter = QStringLiteral("Laser_Relatorio");
        // The clock is pinned because the headers print it; the tests look for the exact text,
        // with two spaces between date and time.
        ui->setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(8);
    }
    // Returns the first item whose whole text matches, or null. The pointer leads into the page's
    // own list, so it is good only while the job is kept unchanged.
    const ui::PrintedText* find(const ui::PrintedPage& page, const QString& text) {
        for (const ui::PrintedText& t : page.items)
            if (t.text == text) return &t;
        return nullptr;
    }
    ui::Printer& p = ui::printer();
};

TEST_F(ListingTest, PageDrawnWithHeaderFooterAndRule) {
    p.setOrientation(2);
    IMPRIMIR_CABECALHO(QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
    p.print();
    for (int i = 1; i <= 3; ++i) p.print(ui::Tab(0), QStringLiteral("LINHA"), ui::Tab(20), i);
    p.setCurrentY(3000);   // the listing wrote on; the next page's header goes back to the top
    EXPECT_EQ(IMPRIMIR_RODAPE(QStringLiteral("RREL-0101"), QStringLiteral("1.01"), QStringLiteral("REIMPRIMIR"), 70000), 0);
    p.NewPage();
    // Moves the position down before the second header is drawn, so finding that header at y 0
    // shows that it returns to the top by itself.
    p.setCurrentY(5000);
    IMPRIMIR_CABECALHO(QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
    p.print();
    IMPRIMIR_RODAPE(QStringLiteral("RREL-0101"), QStringLiteral("1.01"), QStringLiteral("REIMPRESSAO"), 2);
    p.EndDoc();

    ASSERT_EQ(ui->printing.jobs.size(), 1);
    const ui::PrintJob& job = ui->printing.jobs.front();
    ASSERT_EQ(job.pages.size(), 2);
    const int avg = p.averageCharWidth(), lh = p.lineHeight();
    for (const ui::PrintedPage& page : job.pages) {
        const ui::PrintedText* title = find(page, QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
        const ui::PrintedText* mark = find(page, QStringLiteral("VANTORIS18"));
        const ui::PrintedText* when = find(page, QStringLiteral("15/03/2024  10:20:30"));
        // Stops the test here if a text is absent, since the lines below dereference these
        // pointers.
        ASSERT_TRUE(title && mark && when);
        EXPECT_EQ(title->x, 0);
        EXPECT_EQ(title->y, 0);
        EXPECT_EQ(mark->x, 134 * avg);
        EXPECT_EQ(when->x, 149 * avg);
        EXPECT_EQ(mark->y, 0);
        // The rule: whole dashes across the printable width, on the line before the empty one.
        int dashes = 0, ruleY = -1;
        // The rule may be stored as several items, so the dashes are summed. An empty text has
        // zero dashes and zero length and would pass the comparison, so it is excluded first;
        // otherwise it could overwrite ruleY.
        for (const ui::PrintedText& t : page.items)
            if (!t.text.isEmpty() && t.text.count(QLatin1Char('-')) == t.text.size()) { dashes += int(t.text.size()); ruleY = t.y; }
        // Integer division drops the part of a dash that does not fit: a width of 1000 with dashes
        // of 30 would give 33.
        EXPECT_EQ(dashes, p.ScaleWidth() / p.TextWidth(QStringLiteral("-")));
        const ui::PrintedText* code = find(page, QStringLiteral("RREL-0101"));
        ASSERT_TRUE(code);
        // Two line heights below the rule leaves exactly one empty line between the rule and the
        // footer.
        EXPECT_EQ(code->y, ruleY + 2 * lh);
        EXPECT_EQ(code->x, 0);
        const ui::PrintedText* version = find(page, QStringLiteral("Versão.:1.01"));
        ASSERT_TRUE(version);
        EXPECT_EQ(version->x, 29 * avg);
        const ui::PrintedText* pg = find(page, QStringLiteral("Pág .:"));
        ASSERT_TRUE(pg);
        EXPECT_EQ(pg->x, 194 * avg);
    }
    // The wide footer marks only "REIMPRIMIR"; the page number is not cut to 16 bits.
    EXPECT_NE(find(job.pages[0], QStringLiteral("REIMPRESSÃO")), nullptr);
    EXPECT_EQ(find(job.pages[1], QStringLiteral("REIMPRESSÃO")), nullptr);
    // 70000 lies above 65535; held in 16 bits it would come out as 4464.
    EXPECT_TRUE(job.pages[0].texts().join(QLatin1Char('|')).contains(QStringLiteral("70000")));
}

// The reduced footer does print its mark for "REIMPRESSAO", the word that the wide footer leaves
// unmarked, so the two routines must not be given one shared test for it.
TEST_F(ListingTest, ReducedFrameAndReprintMark) {
    IMPRIMIR_CABECALHO_REDUZIDO(QStringLiteral("EMPRESA"));
    p.print();
    IMPRIMIR_RODAPE_REDUZIDO(QStringLiteral("RPSS-01"), QStringLiteral("1.01"), QStringLiteral("REIMPRESSAO"), 3);
    p.print(QStringLiteral(" FIM"));   // the reduced footer leaves its line open
    p.EndDoc();
    const ui::PrintedPage& page = ui->printing.jobs.front().pages.front();
    const int avg = p.averageCharWidth();
    EXPECT_EQ(find(page, QStringLiteral("VANTORIS18"))->x, 79 * avg);
    EXPECT_EQ(find(page, QStringLiteral("15/03/2024  10:20:30"))->x, 97 * avg);
    ASSERT_NE(find(page, QStringLiteral("REIMPRESSÃO")), nullptr);
    EXPECT_EQ(find(page, QStringLiteral("REIMPRESSÃO"))->x, 64 * avg);
    const ui::PrintedText* pg = find(page, QStringLiteral("Pág .:"));
    ASSERT_TRUE(pg);
    EXPECT_EQ(pg->x, 129 * avg);
    // An equal y shows that the footer did not end its line: text printed next continues beside
    // the page label.
    EXPECT_EQ(find(page, QStringLiteral(" FIM"))->y, pg->y);
}

// The comparison is with the page's entire list of texts, so neither the oversized pattern nor the
// empty one may leave even an empty item behind.
TEST_F(ListingTest, RuleWiderThanThePagePrintsNothing) {
    IMPRIMIR_LINHA(QString(400, QLatin1Char('=')));
    IMPRIMIR_LINHA(QString());
    p.print(QStringLiteral("X"));
    p.EndDoc();
    EXPECT_EQ(ui->printing.jobs.front().pages.front().texts(), QStringList{QStringLiteral("X")});
}

TEST_F(ListingTest, PrinterOfTheWorkstationByPurpose) {
    // Station 1 has two active rows, and the first one decides. Its NULL and empty devices must
    // give INDISPONIVEL, not fall through to OUTRA in the second row. Station 2 has only a row
    // whose SIT_REG is not 'E', so it counts as having no printer.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO vantoris_computador_printer (cCUVNT, DEVICE_RELATORIO, DEVICE_ETIQUETA, DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES"
        " (1, 'laser_RELATORIO', 'zebra_etq', NULL, '', 'E'), (1, 'OUTRA', 'OUTRA', 'OUTRA', 'OUTRA', 'E'),"
        " (2, 'INATIVA', NULL, NULL, NULL, 'X')"));
    struct Case { const char* purpose; qint64 station; const char* device; };
    // Covers a stored device, NULL, an empty string, a purpose with no column (FAX), an inactive
    // row and a station with no row (9). A stored name comes back in its stored letter case.
    const Case cases[] = {
        {"RELATORIO", 1, "laser_RELATORIO"}, {"ETIQUETA", 1, "zebra_etq"}, {"CUPOM", 1, "INDISPONIVEL"},
        {"DANFE", 1, "INDISPONIVEL"}, {"FAX", 1, "INDISPONIVEL"}, {"RELATORIO", 2, "INDISPONIVEL"},
        {"RELATORIO", 9, "INDISPONIVEL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OBTER_IMPRESSORA(QString::fromLatin1(c.purpose), c.station), QString::fromLatin1(c.device)) << c.purpose << c.station;

    SELECIONAR_IMPRESSORA(QStringLiteral("zebra_etq"));
    // Names match without regard to case, and the printer then reports the installed spelling, not
    // the one asked for.
    EXPECT_EQ(p.DeviceName(), QStringLiteral("ZEBRA_ETQ"));
    SELECIONAR_IMPRESSORA(QStringLiteral("INDISPONIVEL"));   // no printer of its own: PDF files
    EXPECT_EQ(p.DeviceName(), QString());
    // INDISPONIVEL is a valid choice and must not be reported as a missing device, unlike the
    // unknown name tried next.
    EXPECT_TRUE(p.missingDevice().isEmpty());
    SELECIONAR_IMPRESSORA(QStringLiteral("LASER_SUMIDA"));   // one no queue has: missing, named
    EXPECT_EQ(p.missingDevice(), QStringLiteral("LASER_SUMIDA"));
    SELECIONAR_IMPRESSORA(QStringLiteral("laser_RELATORIO"));   // the first in system order
    EXPECT_EQ(p.DeviceName(), QStringLiteral("Laser_Relatorio"));
}

// ---- grid export ----

using testing_support::readSheet;
using testing_support::unzipPart;

// Each test gets its own temporary folder, deleted with the fixture. The host is a fixture member,
// so it outlives the grids that the tests build as locals on top of it.
class ExportTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // Set again before each test, because the environment belongs to the whole process and
        // some tests below unset or redirect it.
        qputenv("TESRON_EXPORT_DIR", dir.path().toUtf8());
        ui->setNow(QDateTime(QDate(2024, 3, 15), QTime(10, 20, 30)));
    }
    QTemporaryDir dir;
    QWidget host;
};

// The title goes in row 1, the headings in row 3 and grid row r in sheet row r + 3, so row 10000
// lands in 10003. Row 10004 stays empty and the legend follows in 10005. With grid column 2
// hidden, columns 3 and 4 move up to C and D.
TEST_F(ExportTest, LargeGridReadBackFromTheWorkbook) {
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 10001, 5);
    grid.setColWidth(2, 0);   // hidden column: left out of the sheet
    const char* heads[] = {"#", "PROTOCOLO", "OCULTA", "CLIENTE", "OK"};
    for (int c = 0; c < 5; ++c) grid.setTextMatrix(0, c, QString::fromLatin1(heads[c]));
    for (int r = 1; r <= 10000; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r));
        grid.setTextMatrix(r, 1, QStringLiteral("P%1").arg(r, 6, 10, QLatin1Char('0')));
        grid.setTextMatrix(r, 2, QStringLiteral("secreto"));
        grid.setTextMatrix(r, 3, QStringLiteral("CLIENTE D'OESTE %1").arg(r));
        // Character 252 is exported as "Sim" and 253 as "Cancelado". Odd rows hold 252, so row 1
        // gives "Sim" in D4 and row 2 gives "Cancelado" in D5.
        grid.setTextMatrix(r, 4, r % 2 ? QString(QChar(252)) : QString(QChar(253)));
    }
    ASSERT_TRUE(modExportaGridExcel(grid, QStringLiteral("RELATORIO DE PROTOCOLOS"), QStringLiteral("LEGENDA: P = PROTOCOLO")));
    ASSERT_EQ(ui->openedFiles.size(), 1);
    const QString file = ui->openedFiles.front();
    EXPECT_TRUE(file.startsWith(dir.path()));
    const QHash<QString, QString> cells = readSheet(file);
    EXPECT_EQ(cells.value(QStringLiteral("B1")), QStringLiteral("RELATORIO DE PROTOCOLOS"));
    EXPECT_FALSE(cells.contains(QStringLiteral("A1")));
    EXPECT_EQ(cells.value(QStringLiteral("A3")), QStringLiteral("#"));
    EXPECT_EQ(cells.value(QStringLiteral("C3")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(cells.value(QStringLiteral("A4")), QStringLiteral("1"));
    EXPECT_EQ(cells.value(QStringLiteral("B4")), QStringLiteral("P000001"));
    EXPECT_EQ(cells.value(QStringLiteral("C4")), QStringLiteral("CLIENTE D'OESTE 1"));
    EXPECT_EQ(cells.value(QStringLiteral("D4")), QStringLiteral("Sim"));
    EXPECT_EQ(cells.value(QStringLiteral("D5")), QStringLiteral("Cancelado"));
    EXPECT_EQ(cells.value(QStringLiteral("B10003")), QStringLiteral("P010000"));
    EXPECT_EQ(cells.value(QStringLiteral("C10003")), QStringLiteral("CLIENTE D'OESTE 10000"));
    EXPECT_FALSE(cells.contains(QStringLiteral("E4")));
    EXPECT_FALSE(cells.contains(QStringLiteral("A10004")));
    EXPECT_EQ(cells.value(QStringLiteral("A10005")), QStringLiteral("LEGENDA: P = PROTOCOLO"));
    // Searches the values of the whole sheet, so hidden text would be caught in whatever cell it
    // landed. ASSERT stops at the first hit instead of reporting thousands.
    for (auto it = cells.begin(); it != cells.end(); ++it) ASSERT_NE(it.value(), QStringLiteral("secreto")) << it.key().toStdString();
    // The user is told where the workbook is.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kExportSaved + QDir::toNativeSeparators(file));
    EXPECT_TRUE(QFileInfo(file).isAbsolute());
}

// Where the desktop has no spreadsheet program, the workbook is kept all the same and the user
// is told where it is and that nothing opened it.
TEST_F(ExportTest, AWorkbookNoProgramOpensIsKeptAndItsPathTold) {
    ui->setOpenFileResult(false);
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 2, 1);
    grid.setTextMatrix(1, 0, QStringLiteral("X"));
    // The result stays true because the workbook was written; failing to open it changes only the
    // message and its icon.
    EXPECT_TRUE(modExportaGridExcel(grid, QStringLiteral("SEM PLANILHA")));
    ASSERT_EQ(ui->openedFiles.size(), 1);
    const QString file = ui->openedFiles.front();
    EXPECT_TRUE(QFileInfo(file).isFile());
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kExportSaved + QDir::toNativeSeparators(file) + kExportNotOpened);
    EXPECT_EQ(ui->last().icon(), ui::vbExclamation);
}

// With no row below the headings the export returns false without a message or a file, so false
// alone does not mean that the user was told of an error.
TEST_F(ExportTest, HeaderOnlyGridExportsNothing) {
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 1, 3);
    EXPECT_FALSE(modExportaGridExcel(grid, QStringLiteral("VAZIO")));
    EXPECT_TRUE(ui->openedFiles.isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// Without a folder named for it, a scripted run keeps its workbooks in a folder of its own under
// the temporary folder (removed when the run ends), never loose in the shared one.
TEST_F(ExportTest, AScriptedRunWithoutAFolderKeepsItsWorkbooksInAFolderOfItsOwn) {
    qunsetenv("TESRON_EXPORT_DIR");
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 2, 1);
    grid.setTextMatrix(1, 0, QStringLiteral("X"));
    ASSERT_TRUE(modExportaGridExcel(grid, QStringLiteral("SOLTO")));
    ASSERT_EQ(ui->openedFiles.size(), 1);
    const QFileInfo file(ui->openedFiles.front());
    EXPECT_TRUE(file.exists());
    EXPECT_NE(QDir(file.absolutePath()), QDir(QDir::tempPath()));
    // The slash added to the prefix keeps a sibling folder from matching: "/tmp2/x" starts with
    // "/tmp" but not with "/tmp/".
    EXPECT_TRUE(file.absoluteFilePath().startsWith(QDir(QDir::tempPath()).absolutePath() + QLatin1Char('/')));
}

TEST_F(ExportTest, AFailedExportSaysSo) {
    // On Linux not even root can create a folder under /proc, so the export fails whichever
    // account runs the test.
    qputenv("TESRON_EXPORT_DIR", "/proc/no-such-place");
    // The grid has rows below its heading, so the false result comes from the failed write and not
    // from the check for an empty grid.
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &host, 3, 2);
    grid.setTextMatrix(1, 1, QStringLiteral("X"));
    EXPECT_FALSE(modExportaGridExcel(grid, QStringLiteral("FALHA")));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kExportFailed);
    EXPECT_TRUE(ui->openedFiles.isEmpty());
    EXPECT_FALSE(ui->ended);
}

} // namespace
