// The pendency listing frame over grids of known sizes: the page breaks of its break values,
// rows without a key that count but print nothing, the title, filter and report lines,
// the cuts and six-digit numbers of the columns, and one job per call; one listing drawn
// to a PDF file.
#include "common/PendencyListing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using listing::Column;
using listing::Echo;
using listing::Member;

// A listing definition shared by the tests. breakAbove is the value that decides where pages end,
// and tests change the returned copy when they need other columns or a fixed title.
Member sample(int breakAbove = 53) {
    Member m;
    m.name = QStringLiteral("RELATORIO_TESTE");
    m.footerCode = QStringLiteral("0099-TESTE");
    m.breakAbove = breakAbove;
    m.echoes = {Echo::Customer, Echo::Document};
    // The fields are heading position, heading, grid column, cut length with 0 for uncut, the
    // six-digit flag and, where it differs, the position of the value. Item names no grid column
    // and prints the running row number.
    m.columns = {{0, QStringLiteral("Item")},
                 {7, QStringLiteral("OS"), 1, 0, true},
                 {15, QStringLiteral("Nome do Produto"), 2, 10},
                 {136, QStringLiteral("CCSP"), 3, 0, false, 138}};
    return m;
}

listing::Controls controls() {
    listing::Controls c;
    c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
    c.title = QStringLiteral("GARANTIA DE SERVIÇO");
    c.customer = QStringLiteral("ALFA");
    c.docNumber = QStringLiteral("180500");
    // A date mask with nothing filled in; the test of the document line replaces it with a real
    // date.
    c.docDate = QStringLiteral("__/__/____");
    c.step = QStringLiteral("CQ-RELATORIO");
    c.variant = QStringLiteral("PADRÃO");
    c.reportKey = QStringLiteral("RAZAO+NOTA");
    c.order = QStringLiteral("Ordem de Serviço");
    c.selected = QStringLiteral("Foram selecionados >> 2 Items");
    return c;
}

class PendencyListingTest : public ::testing::Test {
protected:
    // The printer object is shared by the whole program, so settings left by an earlier test are
    // reset before a single known printer is installed.
    void SetUp() override {
        ui::printer().reset();
        seam.printing.defaultPrinter = QStringLiteral("Laser");
        seam.printing.installed = {QStringLiteral("Laser")};
    }
    // A grid of n data rows: order 42 + r, a long product name, account 316.
    ui::FlexGrid* grid(int n) {
        // Row 0 is kept for headings, so n data rows need n + 1 grid rows.
        auto* g = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, n + 1, 4);
        for (int r = 1; r <= n; ++r) {
            // Data rows start at 1, so the orders run from 42 to 41 + n; with 60 rows the last is
            // 101.
            g->setTextMatrix(r, 1, QString::number(41 + r));
            g->setTextMatrix(r, 2, QStringLiteral("NOTEBOOK CORPORATIVO %1").arg(r));
            g->setTextMatrix(r, 3, QStringLiteral("316"));
        }
        return g;
    }
    // Compares whole printed texts, not parts of them, so callers must include any padding, as in
    // " 1 ".
    static bool has(const ui::PrintedPage& p, const QString& t) { return p.texts().contains(t); }
    ui::ScriptedUi seam;
    QWidget host;
};

TEST_F(PendencyListingTest, PagesBreakAfterTheirRowsAndEachFooterShowsItsPage) {
    struct Case {
        int rows, breakAbove, pages;
    };
    // With break 53 the first page takes 38 rows and a 39th opens page two. Later pages lack the
    // header and title block and take 54, so 92 rows still fit on two pages and 93 need a third.
    // Break 55 lets two more rows onto the first page. An empty grid still prints one page.
    for (const Case& c : {Case{0, 53, 1}, {38, 53, 1}, {39, 53, 2}, {92, 53, 2}, {93, 53, 3}, {40, 55, 1}, {41, 55, 2}}) {
        // The recorded jobs are emptied for each case, so a size of 1 afterwards means one job per
        // call.
        seam.printing.jobs.clear();
        const listing::Outcome o = listing::IMPRIMIR_LISTAGEM(sample(c.breakAbove), controls(), *grid(c.rows));
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintJob& job = seam.printing.jobs.front();
        EXPECT_EQ(job.orientation, 2);
        // Asserted, not just expected, because the loop below indexes the pages up to this count.
        ASSERT_EQ(job.pages.size(), c.pages) << c.rows << " rows, break " << c.breakAbove;
        EXPECT_EQ(o.pages, c.pages);
        EXPECT_EQ(o.items, c.rows);
        for (int p = 0; p < c.pages; ++p) {
            const ui::PrintedPage& page = job.pages[p];
            EXPECT_TRUE(has(page, QStringLiteral("0099-TESTE")));
            EXPECT_TRUE(has(page, QStringLiteral(" %1 ").arg(p + 1)));   // "Pág .:" and its page
            EXPECT_TRUE(has(page, QStringLiteral("Item")));               // the heading block on every page
            // Only the first page carries the page header and the title block.
            EXPECT_EQ(has(page, QStringLiteral("EMPRESA DEMONSTRACAO LTDA")), p == 0);
            EXPECT_EQ(has(page, QStringLiteral("RAZAO SOCIAL .:ALFA")), p == 0);
        }
        // An empty grid has no last order to look for. With 39 rows the text sought is 000080,
        // from 41 + 39 padded to six digits.
        if (c.rows > 0) {
            // The last row is on the last page.
            EXPECT_TRUE(has(job.pages.back(), QString::number(41 + c.rows).rightJustified(6, QLatin1Char('0'))));
        }
    }
}

TEST_F(PendencyListingTest, RowsWithoutKeyCountButPrintNothing) {
    ui::FlexGrid* g = grid(4);
    // Grid column 1 holds the order number, which serves as the key. Rows 2 and 3 lose it while
    // their other cells stay filled, so only the missing key can suppress them.
    g->setTextMatrix(2, 1, QString());
    g->setTextMatrix(3, 1, QString());
    const listing::Outcome o = listing::IMPRIMIR_LISTAGEM(sample(), controls(), *g);
    EXPECT_EQ(o.items, 4);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QStringLiteral(" 1 ")));
    // Four rows fit on one page, whose own number prints as " 1 ". A " 2 ", " 3 " or " 4 " can
    // therefore come only from a row.
    EXPECT_FALSE(has(page, QStringLiteral(" 2 ")));
    EXPECT_FALSE(has(page, QStringLiteral(" 3 ")));
    EXPECT_TRUE(has(page, QStringLiteral(" 4 ")));   // the next printed row skips their numbers
    EXPECT_TRUE(has(page, QStringLiteral("000042")));
    EXPECT_TRUE(has(page, QStringLiteral("000045")));
    EXPECT_TRUE(has(page, QStringLiteral("NOTEBOOK C")));   // cut to ten characters
}

TEST_F(PendencyListingTest, TitleFilterAndReportLines) {
    listing::Controls c = controls();
    // The filter line combines these four values, and the document date is joined to the document
    // number with a hyphen.
    c.periodMode = QStringLiteral("PERIODO");
    c.dateField = QStringLiteral("Data Emissão");
    c.start = QStringLiteral("01/03/2026");
    c.end = QStringLiteral("31/03/2026");
    c.docDate = QStringLiteral("05/03/2026");
    listing::IMPRIMIR_LISTAGEM(sample(), c, *grid(1));
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QString(129, QLatin1Char('*'))));
    EXPECT_TRUE(has(page, QStringLiteral("GARANTIA DE SERVIÇO")));
    EXPECT_TRUE(has(page, QStringLiteral("NOTA FISCAL .:180500-05/03/2026")));
    EXPECT_TRUE(has(page, QStringLiteral("Filtro.: Data Emissão Periodo-Inicio 01/03/2026 Fin 31/03/2026")));
    EXPECT_TRUE(has(page, QStringLiteral("CQ-RELATORIO    Relatorio .: PADRÃO-RAZAO+NOTA - Ordenadas Por .: Ordem de Serviço")));
    EXPECT_TRUE(has(page, QStringLiteral("Foram selecionados >> 2 Items")));

    // The value of a column may stand apart from its heading: both are where the layout puts them.
    const ui::Printer& p = ui::printer();
    // Starting at -1 makes the comparisons below fail if either text was not printed. The grid has
    // one row, so 316 appears as a value only once.
    int headingX = -1, valueX = -1;
    for (const ui::PrintedText& t : page.items) {
        if (t.text == QLatin1String("CCSP")) headingX = t.x;
        if (t.text == QLatin1String("316")) valueX = t.x;
    }
    // Layout positions count from 1, so the heading at 136 begins 135 average character widths
    // from the left, and the value at 138 begins 137 widths from it.
    EXPECT_EQ(headingX, 135 * p.averageCharWidth());
    EXPECT_EQ(valueX, 137 * p.averageCharWidth());
}

TEST_F(PendencyListingTest, VariantColumnFixedTitleAndCountLine) {
    Member m = sample();
    // In the variant named by altVariant, this column swaps its heading for altHeading and reads
    // grid column 3 instead of 2. In other variants it stays OCC.
    Column occ{153, QStringLiteral("OCC"), 2};
    occ.altVariant = QStringLiteral("EQUIPAMENTO");
    occ.altHeading = QStringLiteral("EQUIPAMENTO");
    occ.altGridColumn = 3;
    m.columns << occ;
    listing::Controls c = controls();
    for (const char* variant : {"PADRÃO", "EQUIPAMENTO"}) {
        seam.printing.jobs.clear();
        // The variant name contains a non-ASCII letter, so it has to be decoded as UTF-8 to match
        // the text used elsewhere.
        c.variant = QString::fromUtf8(variant);
        // Sixty rows need two pages at break 53, so the loop below also checks the heading block
        // of a continuation page.
        listing::IMPRIMIR_LISTAGEM(m, c, *grid(60));
        const bool equip = c.variant == QLatin1String("EQUIPAMENTO");
        for (const ui::PrintedPage& page : seam.printing.jobs.front().pages) {
            // The report line names the variant too, but inside a longer text, so only the column
            // heading can match here.
            EXPECT_EQ(has(page, QStringLiteral("EQUIPAMENTO")), equip);   // the heading on every page
            EXPECT_EQ(has(page, QStringLiteral("OCC")), !equip);
        }
    }
    seam.printing.jobs.clear();
    // The fixed title takes the place of the one in the controls, which must then not appear at
    // all.
    m.fixedTitle = QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL");
    m.countLineOnly = true;
    // A period mode is set as well, yet with countLineOnly no filter line may be printed.
    c.periodMode = QStringLiteral("MES/ANO");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL")));
    EXPECT_FALSE(has(page, QStringLiteral("GARANTIA DE SERVIÇO")));
    // The count line is a single text that starts with 290 spaces, so the padding is part of what
    // must match.
    EXPECT_TRUE(has(page, QString(290, QLatin1Char(' ')) + QStringLiteral("Foram selecionados >> 2 Items")));
    for (const QString& t : page.texts()) EXPECT_FALSE(t.startsWith(QStringLiteral("Filtro.:"))) << t.toStdString();
}

TEST_F(PendencyListingTest, CellTexts) {
    // Padding only lengthens short numbers: 42 becomes 000042, while seven digits stay whole. An
    // empty cell stays empty and does not become 000000, and text that is not a number passes
    // unchanged.
    const Column six{7, QStringLiteral("OS"), 1, 0, true};
    EXPECT_EQ(listing::cellText(six, QStringLiteral("42")), QStringLiteral("000042"));
    EXPECT_EQ(listing::cellText(six, QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(listing::cellText(six, QString()), QString());
    EXPECT_EQ(listing::cellText(six, QStringLiteral("A1")), QStringLiteral("A1"));
    const Column cut{15, QStringLiteral("Nome"), 2, 5};
    EXPECT_EQ(listing::cellText(cut, QStringLiteral("NOTEBOOK")), QStringLiteral("NOTEB"));
    EXPECT_EQ(listing::cellText(cut, QStringLiteral("NB")), QStringLiteral("NB"));
}

TEST_F(PendencyListingTest, DrawnToAPdfFile) {
    // The folder is deleted when dir goes out of scope, so a file written in it must be read
    // before the test ends.
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    // Asks for a real file instead of only a recorded job; the job then carries the path of that
    // file.
    seam.printing.realOutput = true;
    ui::printer().setDeviceName(QString());
    listing::IMPRIMIR_LISTAGEM(sample(), controls(), *grid(60));
    ASSERT_EQ(seam.printing.jobs.size(), 1);
    const QString file = seam.printing.jobs.front().file;
    ASSERT_FALSE(file.isEmpty());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Sixty rows fill two pages, 38 on the first and 22 on the second, and the page tree of a PDF
    // gives its number of pages as /Count.
    EXPECT_TRUE(pdf.contains("/Count 2"));
}

} // namespace
