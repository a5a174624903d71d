// The pendency listing frame over grids of known sizes: the page breaks of its break values,
// rows without a key that count but print nothing, the title, filter and report lines,
// values printed whole, wrapping within their column on a sheet that has no room for them, the
// six-digit numbers of the columns, and one job per call; one listing drawn to a PDF file.
#include "forms/PendencyListing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "tests/support/SheetPages.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using gridtable::Column;

// A printed column: its tab, heading, the grid column it prints (the running number without
// one), its cut, six digits, and the value's own tab.
Column pc(int tab, const QString& heading, int key = Column::kItemNumber, int cut = 0, bool six = false, int valueTab = -1) {
    Column c = listing::printedColumn(tab, heading, key, cut);
    c.sixDigits = six;
    c.valueTab = valueTab;
    return c;
}
using listing::Echo;
using listing::Member;

Member sample(int breakAbove = 53) {
    Member m;
    m.name = QStringLiteral("RELATORIO_TESTE");
    m.footerCode = QStringLiteral("0099-TESTE");
    m.breakAbove = breakAbove;
    m.echoes = {Echo::Customer, Echo::Document};
    m.columns = {pc(0, QStringLiteral("Item")),
                 pc(7, QStringLiteral("OS"), 1, 0, true),
                 pc(15, QStringLiteral("Nome do Produto"), 2, 10),
                 pc(136, QStringLiteral("CCSP"), 3, 0, false, 138)};
    return m;
}

listing::Controls controls() {
    listing::Controls c;
    c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
    c.title = QStringLiteral("GARANTIA DE SERVIÇO");
    c.customer = QStringLiteral("ALFA");
    c.docNumber = QStringLiteral("180500");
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
    void SetUp() override {
        ui::printer().reset();
        seam.printing.defaultPrinter = QStringLiteral("Laser");
        seam.printing.installed = {QStringLiteral("Laser")};
    }
    // A grid of n data rows: order 42 + r, a long product name, account 316.
    ui::FlexGrid* grid(int n) {
        auto* g = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, n + 1, 4);
        for (int r = 1; r <= n; ++r) {
            g->setTextMatrix(r, 1, QString::number(41 + r));
            g->setTextMatrix(r, 2, QStringLiteral("NOTEBOOK CORPORATIVO %1").arg(r));
            g->setTextMatrix(r, 3, QStringLiteral("316"));
        }
        return g;
    }
    static bool has(const ui::PrintedPage& p, const QString& t) { return p.texts().contains(t); }
    ui::ScriptedUi seam;
    QWidget host;
};

// A page breaks after the rows its break value allows where its paper holds them at 7 points, and
// where the paper holds fewer (73 lines of 8 points on landscape A4), after the last row the
// paper holds with the footer below it; every page closes with the footer and its own number.
TEST_F(PendencyListingTest, PagesBreakAfterTheirRowsAndEachFooterShowsItsPage) {
    struct Case {
        int rows, breakAbove, pages;
    };
    for (const Case& c : {Case{0, 53, 1}, {38, 53, 1}, {39, 53, 2}, {92, 53, 2}, {93, 53, 3}, {40, 55, 1}, {41, 55, 2}, {96, 55, 2},
                          {97, 55, 3}, {41, 56, 1}, {42, 56, 2}, {58, 73, 2}, {140, 73, 3}}) {
        SCOPED_TRACE(QStringLiteral("%1 rows, break %2").arg(c.rows).arg(c.breakAbove).toStdString());
        seam.printing.jobs.clear();
        const listing::Outcome o = listing::IMPRIMIR_LISTAGEM(sample(c.breakAbove), controls(), *grid(c.rows));
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintJob& job = seam.printing.jobs.front();
        EXPECT_EQ(job.orientation, 2);
        ASSERT_EQ(job.pages.size(), c.pages);
        EXPECT_EQ(o.pages, c.pages);
        EXPECT_EQ(o.items, c.rows);
        int printed = 0;
        for (int p = 0; p < c.pages; ++p) {
            const ui::PrintedPage& page = job.pages[p];
            EXPECT_TRUE(has(page, QStringLiteral("0099-TESTE")));
            EXPECT_TRUE(has(page, QStringLiteral(" %1 ").arg(p + 1)));   // "Pág .:" and its page
            EXPECT_TRUE(has(page, QStringLiteral("Item")));               // the heading block on every page
            // Only the first page carries the page header and the title block.
            EXPECT_EQ(has(page, QStringLiteral("EMPRESA DEMONSTRACAO LTDA")), p == 0);
            EXPECT_EQ(has(page, QStringLiteral("RAZAO SOCIAL .:ALFA")), p == 0);
            int rows = 0;
            for (const ui::PrintedText& t : page.items) rows += t.text.startsWith(QStringLiteral("NOTEBOOK CORPORATIVO"));
            printed += rows;
            // A page the paper ends is full: one row more would not have fitted above its footer.
            if (c.breakAbove == 73 && p + 1 < c.pages) {
                EXPECT_LT(rows, p == 0 ? 58 : 73);
                EXPECT_TRUE(testing_support::pageFull(job, p, QStringLiteral("Arial"), 8, true)) << "page " << p + 1;
            }
        }
        EXPECT_EQ(printed, c.rows);
        if (c.rows > 0) {
            // The last row is on the last page.
            EXPECT_TRUE(has(job.pages.back(), QString::number(41 + c.rows).rightJustified(6, QLatin1Char('0'))));
        }
    }
}

TEST_F(PendencyListingTest, RowsWithoutKeyCountButPrintNothing) {
    ui::FlexGrid* g = grid(4);
    g->setTextMatrix(2, 1, QString());
    g->setTextMatrix(3, 1, QString());
    const listing::Outcome o = listing::IMPRIMIR_LISTAGEM(sample(), controls(), *g);
    EXPECT_EQ(o.items, 4);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QStringLiteral(" 1 ")));
    EXPECT_FALSE(has(page, QStringLiteral(" 2 ")));
    EXPECT_FALSE(has(page, QStringLiteral(" 3 ")));
    EXPECT_TRUE(has(page, QStringLiteral(" 4 ")));   // the next printed row skips their numbers
    EXPECT_TRUE(has(page, QStringLiteral("000042")));
    EXPECT_TRUE(has(page, QStringLiteral("000045")));
    EXPECT_TRUE(has(page, QStringLiteral("NOTEBOOK CORPORATIVO 1")));   // whole: the sheet has room beyond its ten characters
}

TEST_F(PendencyListingTest, TitleFilterAndReportLines) {
    listing::Controls c = controls();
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
    int headingX = -1, valueX = -1;
    for (const ui::PrintedText& t : page.items) {
        if (t.text == QLatin1String("CCSP")) headingX = t.x;
        if (t.text == QLatin1String("316")) valueX = t.x;
    }
    EXPECT_EQ(headingX, 135 * p.averageCharWidth());
    EXPECT_EQ(valueX, 137 * p.averageCharWidth());
}

TEST_F(PendencyListingTest, VariantColumnFixedTitleAndCountLine) {
    Member m = sample();
    Column occ = pc(153, QStringLiteral("OCC"), 2);
    occ.altVariant = QStringLiteral("EQUIPAMENTO");
    occ.altPrinted = QStringLiteral("EQUIPAMENTO");
    occ.altKey = 3;
    m.columns << occ;
    listing::Controls c = controls();
    for (const char* variant : {"PADRÃO", "EQUIPAMENTO"}) {
        seam.printing.jobs.clear();
        c.variant = QString::fromUtf8(variant);
        listing::IMPRIMIR_LISTAGEM(m, c, *grid(60));
        const bool equip = c.variant == QLatin1String("EQUIPAMENTO");
        for (const ui::PrintedPage& page : seam.printing.jobs.front().pages) {
            EXPECT_EQ(has(page, QStringLiteral("EQUIPAMENTO")), equip);   // the heading on every page
            EXPECT_EQ(has(page, QStringLiteral("OCC")), !equip);
        }
    }
    seam.printing.jobs.clear();
    m.fixedTitle = QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL");
    m.countLineOnly = true;
    c.periodMode = QStringLiteral("MES/ANO");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QStringLiteral("CONSULTA PENDENCIA SAIDA - RAZÃO SOCIAL")));
    EXPECT_FALSE(has(page, QStringLiteral("GARANTIA DE SERVIÇO")));
    EXPECT_TRUE(has(page, QString(290, QLatin1Char(' ')) + QStringLiteral("Foram selecionados >> 2 Items")));
    for (const QString& t : page.texts()) EXPECT_FALSE(t.startsWith(QStringLiteral("Filtro.:"))) << t.toStdString();
}

TEST_F(PendencyListingTest, CellTexts) {
    const Column six = pc(7, QStringLiteral("OS"), 1, 0, true);
    EXPECT_EQ(listing::cellText(six, QStringLiteral("42")), QStringLiteral("000042"));
    EXPECT_EQ(listing::cellText(six, QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(listing::cellText(six, QString()), QString());
    EXPECT_EQ(listing::cellText(six, QStringLiteral("A1")), QStringLiteral("A1"));
    // A design of five characters cuts nothing: the value prints whole.
    const Column design = pc(15, QStringLiteral("Nome"), 2, 5);
    EXPECT_EQ(listing::cellText(design, QStringLiteral("NOTEBOOK")), QStringLiteral("NOTEBOOK"));
}

TEST_F(PendencyListingTest, DrawnToAPdfFile) {
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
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
    EXPECT_TRUE(pdf.contains("/Count 2"));
}

// The texts of a page that share the line of the given text.
QStringList lineOf(const ui::PrintedPage& page, const QString& text) {
    int y = -1;
    for (const ui::PrintedText& t : page.items)
        if (t.text == text) y = t.y;
    QStringList line;
    for (const ui::PrintedText& t : page.items)
        if (t.y == y) line << t.text;
    return line;
}

const ui::PrintedText* find(const ui::PrintedPage& page, const QString& text) {
    for (const ui::PrintedText& t : page.items)
        if (t.text == text) return &t;
    return nullptr;
}

TEST_F(PendencyListingTest, EchoLinesPrintByTheirConditions) {
    using listing::EchoLine;
    Member m = sample();
    m.echoes = {EchoLine(Echo::Customer, true), EchoLine(Echo::Product, true), EchoLine(Echo::PartNumber, true), EchoLine(Echo::Document, true),
                EchoLine(Echo::PurchaseOrder, true), EchoLine(Echo::Status, true), EchoLine(Echo::Sector, true)};
    struct Case {
        const char* what;
        std::function<void(listing::Controls&)> set;
        const char* line;
    };
    const QList<Case> cases{
        {"customer", [](listing::Controls& c) { c.customer = QStringLiteral("ALFA"); }, "RAZAO SOCIAL .:ALFA"},
        // The product line is tested on the name: a code alone prints nothing.
        {"product", [](listing::Controls& c) { c.productName = QStringLiteral("NOTEBOOK"); }, "PRODUTO .:-NOTEBOOK"},
        {"part number", [](listing::Controls& c) { c.pnCliente = QStringLiteral("PN-7"); }, "PN CLIENTE .:PN-7"},
        {"document", [](listing::Controls& c) { c.docNumber = QStringLiteral("180500"); }, "NOTA FISCAL .:180500"},
        {"order", [](listing::Controls& c) { c.occ = QStringLiteral("OC-9"); c.occDeadline = QStringLiteral("15/05/2027 Prazo  5 Dias"); },
         "ORDEM DE COMPRA .:OC-9 - Data de Validade da OCC >> 15/05/2027 Prazo  5 Dias"},
        {"status", [](listing::Controls& c) { c.statusText = QStringLiteral("AGUARDANDO"); }, "STATUS .:AGUARDANDO"},
        {"sector", [](listing::Controls& c) { c.sector = QStringLiteral("LABORATORIO"); }, "SETOR .:LABORATORIO"},
    };
    const QStringList labels{QStringLiteral("RAZAO SOCIAL .:"), QStringLiteral("PRODUTO .:"), QStringLiteral("PN CLIENTE .:"),
                             QStringLiteral("NOTA FISCAL .:"), QStringLiteral("ORDEM DE COMPRA .:"), QStringLiteral("STATUS .:"),
                             QStringLiteral("SETOR .:")};
    for (const Case& k : cases) {
        seam.printing.jobs.clear();
        listing::Controls c;
        c.productCode = QStringLiteral("P-1");   // a code without a name: no product line
        k.set(c);
        listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
        const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
        int echoed = 0;
        for (const QString& t : page.texts())
            for (const QString& l : labels) echoed += t.startsWith(l);
        EXPECT_EQ(echoed, 1) << k.what;
        const ui::PrintedText* line = find(page, QString::fromUtf8(k.line).replace(QStringLiteral("-NOTEBOOK"), QStringLiteral("P-1-NOTEBOOK")));
        ASSERT_NE(line, nullptr) << k.what;
        EXPECT_EQ(line->size, 14);
    }
    // Lines without the condition print their label with nothing after it.
    seam.printing.jobs.clear();
    m.echoes = {Echo::Customer, Echo::Product, Echo::Document, Echo::ExitDocument};
    listing::IMPRIMIR_LISTAGEM(m, listing::Controls{}, *grid(1));
    const QStringList texts = seam.printing.jobs.front().pages.front().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("RAZAO SOCIAL .:")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PRODUTO .:-")));
    EXPECT_EQ(texts.count(QStringLiteral("NOTA FISCAL .:")), 2);
}

TEST_F(PendencyListingTest, ExitDocumentAndStatusLines) {
    Member m = sample();
    listing::Controls c = controls();
    m.echoes = {Echo::ExitDocument, listing::EchoLine(Echo::StatusVantoris, true)};
    c.entryDate = QStringLiteral("05/03/2026");
    c.receipt = QStringLiteral("77");
    c.statusText = QStringLiteral("EM REPARO");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    // An empty pre-invoice keeps its literal.
    EXPECT_NE(find(page, QStringLiteral("NOTA FISCAL .:180500-05/03/2026 - PRNFE-> RMR -> 77")), nullptr);
    const ui::PrintedText* status = find(page, QStringLiteral("STATUS VANTORIS .:EM REPARO"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->size, 10);

    // The frame's status line continues an open period line; a member without it prints none.
    seam.printing.jobs.clear();
    m = sample();
    c.periodMode = QStringLiteral("DIA/MES/ANO");
    c.dateField = QStringLiteral("NF ENTRADA");
    c.date = QStringLiteral("05/03/2026");
    c.spk = QStringLiteral("410");
    c.statusText = QStringLiteral("AGUARDANDO");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    const ui::PrintedPage& withStatus = seam.printing.jobs.front().pages.front();
    const ui::PrintedText* period = find(withStatus, QStringLiteral("Filtro.: NF ENTRADA DIA/MES/ANO 05/03/2026"));
    const ui::PrintedText* spk = find(withStatus, QStringLiteral("SPK .:AGUARDANDO"));
    ASSERT_TRUE(period && spk);
    EXPECT_EQ(period->y, spk->y);
    EXPECT_GT(spk->x, period->x);
    seam.printing.jobs.clear();
    m.statusLine = false;
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    EXPECT_EQ(find(seam.printing.jobs.front().pages.front(), QStringLiteral("SPK .:AGUARDANDO")), nullptr);
}

TEST_F(PendencyListingTest, FirstPageHeadingsReportKeyColumnAndPartyScope) {
    Member m = sample();
    Column spk = pc(204, QStringLiteral("SPK"), 3);
    spk.firstTab = 200;
    spk.firstPrinted = QStringLiteral("Spk");
    m.columns << spk;
    Column third = pc(40, QStringLiteral("Nome do Produto"), 2, 10);
    third.altReportKey = QStringLiteral("+PRODUTO");
    third.altPrinted = QStringLiteral("Razão Social");
    third.altKey = 3;
    m.columns.insert(3, third);
    // Each page puts its own heading; the value under it stays at 204.
    listing::IMPRIMIR_LISTAGEM(m, controls(), *grid(40));
    const QList<ui::PrintedPage>& pages = seam.printing.jobs.front().pages;
    ASSERT_EQ(pages.size(), 2);
    const int unit = ui::printer().averageCharWidth();
    ASSERT_TRUE(find(pages[0], QStringLiteral("Spk")) && find(pages[1], QStringLiteral("SPK")));
    EXPECT_EQ(find(pages[0], QStringLiteral("Spk"))->x, 199 * unit);
    EXPECT_EQ(find(pages[1], QStringLiteral("SPK"))->x, 203 * unit);
    EXPECT_EQ(find(pages[0], QStringLiteral("SPK")), nullptr);
    for (const ui::PrintedPage& page : pages) {
        EXPECT_EQ(page.texts().count(QStringLiteral("Nome do Produto")), 2);   // the sample's own and the switched one
        EXPECT_FALSE(has(page, QStringLiteral("Razão Social")));
    }

    seam.printing.jobs.clear();
    listing::Controls c = controls();
    c.reportKey = QStringLiteral("+PRODUTO");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(40));
    for (const ui::PrintedPage& page : seam.printing.jobs.front().pages) {
        EXPECT_TRUE(has(page, QStringLiteral("Razão Social")));
        EXPECT_EQ(page.texts().count(QStringLiteral("Nome do Produto")), 1);
    }

    // The head office with its branches prints its own columns; any other scope the member's.
    m = sample();
    m.headOfficeColumns = {pc(0, QStringLiteral("Item")), pc(6, QStringLiteral("OS"), 1, 0, true), pc(70, QStringLiteral("FILIAL"), 2, 40)};
    for (const char* scope : {"MATRIZ + FILIAL", "MATRIZ", "matriz + filial", ""}) {
        seam.printing.jobs.clear();
        c = controls();
        c.partyScope = QString::fromUtf8(scope);
        listing::IMPRIMIR_LISTAGEM(m, c, *grid(40));
        const bool branches = c.partyScope == listing::kMatrizFilial;
        for (const ui::PrintedPage& page : seam.printing.jobs.front().pages) {
            EXPECT_EQ(has(page, QStringLiteral("FILIAL")), branches) << scope;
            EXPECT_EQ(has(page, QStringLiteral("CCSP")), !branches) << scope;
        }
    }
}

TEST_F(PendencyListingTest, BoldFromTheSetUpAndTheWideFont) {
    Member m = sample(73);
    for (bool setUp : {false, true}) {
        seam.printing.jobs.clear();
        m.boldInSetUp = setUp;
        listing::IMPRIMIR_LISTAGEM(m, controls(), *grid(1));
        const ui::PrintedText* header = find(seam.printing.jobs.front().pages.front(), QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->bold, setUp);
    }
    // At 6 points the heading block, the body and every footer; the first-page block keeps its sizes.
    seam.printing.jobs.clear();
    m.tableFontSize = 6;
    listing::IMPRIMIR_LISTAGEM(m, controls(), *grid(70));
    const QList<ui::PrintedPage>& pages = seam.printing.jobs.front().pages;
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(find(pages[0], QStringLiteral("RAZAO SOCIAL .:ALFA"))->size, 14);
    EXPECT_EQ(find(pages[0], QStringLiteral("Foram selecionados >> 2 Items"))->size, 8);
    for (const ui::PrintedPage& page : pages) {
        EXPECT_EQ(find(page, QStringLiteral("Item"))->size, 6);
        EXPECT_EQ(find(page, QStringLiteral("0099-TESTE"))->size, 6);
        for (const ui::PrintedText& t : page.items) EXPECT_TRUE(t.bold) << t.text.toStdString();   // bold is never switched off
    }
    EXPECT_EQ(find(pages[1], QStringLiteral("000111"))->size, 6);   // the 70th row, at its tab at 6 points
    EXPECT_EQ(find(pages[1], QStringLiteral("000111"))->x, 6 * [] {
        ui::Printer& p = ui::printer();
        p.setFontSize(6);
        return p.averageCharWidth();
    }());
}

TEST_F(PendencyListingTest, GroupedReportAndCountLines) {
    Member m = sample();
    m.groupedLines = true;
    listing::Controls c = controls();
    c.periodMode = QStringLiteral("MES/ANO");
    c.dateField = QStringLiteral("NF ENTRADA");
    c.date = QStringLiteral("03/2026");
    c.spk = QStringLiteral("410");
    c.statusText = QStringLiteral("AGUARDANDO");
    c.groupingKey = QStringLiteral("+PRODUTO");
    c.quantityTotal = QStringLiteral("Quantiade Total >> 9 Registros");
    listing::IMPRIMIR_LISTAGEM(m, c, *grid(1));
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    EXPECT_TRUE(has(page, QStringLiteral("CQ-RELATORIO    Relatorio Sintético .: PADRÃO-RAZAO+NOTA      Agrupado por .:+PRODUTO - Ordenadas Por .: "
                                         "Ordem de Serviço   ")));
    EXPECT_TRUE(has(page, QStringLiteral("Quantiade Total >> 9 Registros") + QString(207, QLatin1Char(' ')) +
                              QStringLiteral("Foram selecionados >> 2 Items")));
    EXPECT_FALSE(has(page, QStringLiteral("SPK .:AGUARDANDO")));
    // The period line stays alone on its line: the report line starts the next.
    EXPECT_NE(find(page, QStringLiteral("Filtro.: NF ENTRADA MES/ANO 03/2026"))->y,
              find(page, QStringLiteral("Quantiade Total >> 9 Registros") + QString(207, QLatin1Char(' ')) +
                             QStringLiteral("Foram selecionados >> 2 Items"))->y);
}

// Values longer than their column's design, quotes, letters of other scripts, empty cells and a
// value wider than the sheet: every value prints whole, the serials that differ only past their
// design's ten characters print apart, no piece runs into the next column or past the page's
// edge, headings stand apart, and the value wider than the sheet wraps within its column.
TEST_F(PendencyListingTest, ValuesPrintWholeAndWrapWithinTheirColumn) {
    Member m = sample();
    m.columns = {pc(0, QStringLiteral("Item")),
                 pc(6, QStringLiteral("OS"), 1, 0, true),
                 pc(15, QStringLiteral("NR SERIE"), 2, 10),
                 pc(25, QStringLiteral("CCSP"), 3, 0, false, 27),
                 pc(30, QStringLiteral("SETOR"), 5),
                 pc(42, QStringLiteral("OBS"), 4)};
    ui::FlexGrid* g = grid(7);
    g->setCols(6);
    for (int r = 1; r <= 3; ++r) g->setTextMatrix(r, 2, QStringLiteral("SN-PD-1470-%1").arg(QChar(u'A' + r - 1)));
    g->setTextMatrix(4, 2, QStringLiteral("SN \"O'BRIEN\" ; DROP"));
    g->setTextMatrix(5, 2, QString::fromUtf8("Ошибка устройства 设备故障 😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀"));
    g->setTextMatrix(6, 2, QString());
    const QString wide = QStringLiteral("LAUDO ") + QString(700, QLatin1Char('X')) + QStringLiteral(" FIM");
    g->setTextMatrix(7, 4, wide);
    for (int r = 1; r <= 7; ++r) {
        g->setTextMatrix(r, 3, QStringLiteral("316"));
        g->setTextMatrix(r, 5, QStringLiteral("LAB"));
    }
    listing::IMPRIMIR_LISTAGEM(m, controls(), *g);
    ASSERT_EQ(seam.printing.jobs.front().pages.size(), 1);
    const ui::PrintedPage& page = seam.printing.jobs.front().pages.front();
    ui::Printer& p = ui::printer();
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    const int gap = p.TextWidth(QStringLiteral(" "));
    auto onLine = [&](const ui::PrintedText& at) {
        QList<const ui::PrintedText*> line;
        for (const ui::PrintedText& u : page.items)
            if (u.y == at.y) line << &u;
        std::sort(line.begin(), line.end(), [](auto* a, auto* b) { return a->x < b->x; });
        return line;
    };
    QStringList serials;
    for (int r = 1; r <= 7; ++r) {
        const ui::PrintedText* os = find(page, QString::number(41 + r).rightJustified(6, QLatin1Char('0')));
        ASSERT_NE(os, nullptr) << r;
        const auto line = onLine(*os);
        EXPECT_EQ(std::count_if(line.begin(), line.end(), [](auto* u) { return u->text == QLatin1String("316"); }), 1) << r;
        for (int i = 0; i < line.size(); ++i) {
            EXPECT_LE(line[i]->x + p.TextWidth(line[i]->text), p.ScaleWidth()) << line[i]->text.toStdString();
            EXPECT_FALSE(line[i]->text.back().isHighSurrogate());
            if (i + 1 < line.size()) EXPECT_LE(line[i]->x + p.TextWidth(line[i]->text) + gap, line[i + 1]->x) << line[i]->text.toStdString();
        }
        if (r <= 4) serials << line[2]->text;
    }
    EXPECT_EQ(serials, (QStringList{QStringLiteral("SN-PD-1470-A"), QStringLiteral("SN-PD-1470-B"), QStringLiteral("SN-PD-1470-C"),
                                    QStringLiteral("SN \"O'BRIEN\" ; DROP")}));
    // The headings stand apart, each a word of its own.
    const auto headings = onLine(*find(page, QStringLiteral("Item")));
    ASSERT_EQ(headings.size(), 6);
    for (int i = 0; i + 1 < headings.size(); ++i)
        EXPECT_LE(headings[i]->x + p.TextWidth(headings[i]->text) + gap, headings[i + 1]->x) << headings[i]->text.toStdString();
    // The wide value goes on under itself, line after line, in its column: all of it.
    const ui::PrintedText* obs = find(page, QStringLiteral("OBS"));
    const ui::PrintedText* last = find(page, QString::number(48).rightJustified(6, QLatin1Char('0')));
    QList<const ui::PrintedText*> pieces;
    for (const ui::PrintedText& u : page.items)
        if (u.x == obs->x && u.y >= last->y && u.text != QLatin1String("OBS")) pieces << &u;
    std::sort(pieces.begin(), pieces.end(), [](auto* a, auto* b) { return a->y < b->y; });
    ASSERT_GE(pieces.size(), 3);
    EXPECT_EQ(pieces.front()->text, QStringLiteral("LAUDO"));
    QString joined;
    for (const ui::PrintedText* u : pieces) joined += u->text;
    EXPECT_EQ(joined.remove(QLatin1Char(' ')), QString(wide).remove(QLatin1Char(' ')));
}

// Row, item and page numbers are not 16-bit; an item number wider than its room pushes the
// rest of its row along the same line.
TEST_F(PendencyListingTest, FortyThousandRowsPrintWhole) {
    const int n = 40000;
    Member m = sample();
    m.columns[1].tab = 6;
    const listing::Outcome o = listing::IMPRIMIR_LISTAGEM(m, controls(), *grid(n));
    ASSERT_EQ(seam.printing.jobs.size(), 1);
    const QList<ui::PrintedPage>& pages = seam.printing.jobs.front().pages;
    const int expected = 1 + (n - 38 + 53) / 54;
    EXPECT_EQ(o.items, n);
    EXPECT_EQ(o.pages, expected);
    ASSERT_EQ(pages.size(), expected);
    int printed = 0;
    for (const ui::PrintedPage& page : pages)
        for (const ui::PrintedText& t : page.items) printed += t.text == QLatin1String("316");
    EXPECT_EQ(printed, n);
    const QStringList last = lineOf(pages.back(), QString::number(41 + n).rightJustified(6, QLatin1Char('0')));
    EXPECT_TRUE(last.contains(QStringLiteral(" 40000 ")));
    EXPECT_TRUE(last.contains(QStringLiteral("316")));
    EXPECT_TRUE(lineOf(pages.back(), QStringLiteral(" %1 ").arg(expected)).contains(QStringLiteral("Pág .:")));
}

} // namespace
