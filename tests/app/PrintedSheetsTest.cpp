// Every printed sheet and listing, drawn to PDF and read back as a reader of the paper would:
// each page of the orientation the sheet printed in, every word inside the printable area, and
// each page of the sheet on a sheet of paper of its own that carries its own page number, once.
// A sheet prints as large whichever way the printer's paper lay before it: one that keeps the
// device's orientation turns where its pages fit larger the other way, so the receipt's dispatch
// sheet keeps its rows at 7 points or more on a landscape printer. A sheet too tall for its paper
// is made smaller, never below 7 points as ghostscript reads the type from the PDF: its page ends
// where the paper holds no more at that size, and its rows go on on the next page.
#include "common/LoginContext.h"
#include "forms/PendencyListing.h"
#include "fiscal/NfeSheets.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "protocols/ProtocolSheet.h"
#include "quality/WarrantyService.h"
#include "reports/GerenciaListings.h"
#include "reports/PendencyListings.h"
#include "tests/support/SheetPages.h"
#include "tests/support/PdfWords.h"
#include "tests/support/SignIn.h"
#include "tools/support/RcfiPrintouts.h"

#include <QDate>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

constexpr double kMargin = 18;   // points: the quarter inch the printer keeps all round
constexpr double kSmallestPoints = 7;   // the least type a reader of the paper is given
constexpr double kSizeTolerance = 0.05;   // the sizes ghostscript reads back are rounded to 0.06 points

// Values as long as their columns hold: names at their cut, the widest capitals.
QString longText(int n, QChar c = QLatin1Char('W')) { return QString(n, c); }

struct Case {
    QString name;
    int rows = 1;
    int orientationBefore = 1;   // the device's orientation when the sheet starts
    std::function<void(int rows)> print;
    bool numbered = true;        // the sheet numbers its pages
};

// The columns of a layout as (tab, grid column, cut), left to right.
struct Place {
    int tab = 0;
    int source = -1;
    int cut = 0;
    bool zone = false;   // the value is followed by a move to the next print zone
};

// A grid whose every printed cell holds the widest value its column has room for: capitals up
// to the next column's tab (the page's edge for the last), within the column's cut. Numbers for
// the columns that print them as such.
std::unique_ptr<ui::FlexGrid> widestGrid(int rows, int cols, QList<Place> places, const QList<int>& numeric) {
    ui::Printer& p = ui::printer();
    const int orientation = p.Orientation();
    p.setDeviceOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(8);
    p.setFontBold(true);
    const int avg = p.averageCharWidth();
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.tab < b.tab; });
    QHash<int, QString> value;
    for (int i = 0; i < places.size(); ++i) {
        const Place& c = places[i];
        if (c.source < 0) continue;
        const int next = i + 1 < places.size() ? places[i + 1].tab : p.ScaleWidth() / avg;
        const int start = (std::max(1, c.tab) - 1) * avg, target = (next - 1) * avg, zone = 14 * avg;
        // Short of the next tab, or of the last zone that starts before it.
        const int room = (c.zone ? target / zone * zone : target) - avg - start;
        QString v;
        while ((c.cut == 0 || v.size() < c.cut) && v.size() < 80 && p.TextWidth(v + QLatin1Char('M')) <= room) v += QLatin1Char('M');
        value.insert(c.source, v);
    }
    p.setFontSize(10);
    p.setFontBold(false);
    p.setDeviceOrientation(orientation);
    auto g = std::make_unique<ui::FlexGrid>(QStringLiteral("GRID"), nullptr, rows + 1, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            g->setTextMatrix(r, c, numeric.contains(c) ? QString::number(100000 + r) : c == 0 ? QStringLiteral("SIM") : value.value(c, QStringLiteral("K%1").arg(r)));
    return g;
}

protocol_sheet::Inputs sheetInputs() {
    protocol_sheet::Inputs in = protocol_sheet::commonInputs();
    for (const char* n : {"LBLRMR", "LBLRME", "LBLnENVIO", "LBLNR_NFE", "LBLNR_FISCAL"}) in.insert(QLatin1String(n), QStringLiteral("9999999"));
    for (const char* n : {"LBLEMITENTE", "CMBDESTINO_PSS", "CMBNOME_SETOR", "CMBNOME_DEPTO", "LBLTIPO_RMR", "LBLTIPO_RMERC", "CMBTIPO_RME",
                          "LBLEMISSOR_DEPTO_SETOR", "LBLFC_DT_HR_EM_RMR", "LBLFC_DT_HR_EM_RME"})
        in.insert(QLatin1String(n), longText(40, QLatin1Char('M')));
    in.insert(QStringLiteral("LBLDT_NFE"), QStringLiteral("31/12/2026"));
    // The NF-e viewers' products report.
    for (const char* n : {"LBLNR_DF", "LBLRMX"}) in.insert(QLatin1String(n), QStringLiteral("999999999"));
    in.insert(QStringLiteral("LBLdhEmi"), QStringLiteral("31/12/2026"));
    in.insert(QStringLiteral("LBLDT_DF"), QStringLiteral("31/12/2026"));
    in.insert(QStringLiteral("LBLtpNF"), QStringLiteral("0"));
    // The FFD sheet's.
    for (const char* n : {"LBLDESTINATARIO", "LBLTIPO_PRENOTA", "LBLTIPO_OFE", "LBLOPERACAO_ESPECIFICA", "LBLNATUREZA_OPERACAO", "LBLSTATUS_VANTORIS",
                          "LBLOCF", "LBLFC_DT_HR_XML", "LBLSITUACAODOCFISCAL", "LBLMODELO_FISCAL", "LBLTIPO_RMERC"})
        in.insert(QLatin1String(n), longText(40, QLatin1Char('M')));
    for (const char* n : {"LBLnAEF", "LBLVNRXML", "AAMM_NOTA", "CFOP_DOCUMENTO", "LBLLDF"}) in.insert(QLatin1String(n), QStringLiteral("999999"));
    for (const char* n : {"LBLQTDEITENS", "LBLQTDEITENS_SEL", "LBLQTDEITEMS", "QTDE_LINHAS"}) in.insert(QLatin1String(n), QStringLiteral("99999"));
    // The own outgoing FFD's billing, receivable and exit control.
    for (const char* n : {"LBLNR_FAT", "LBLnFat", "LBLNR_RECEITA", "LBLNR_CTRLS", "LBLNR_ERM", "LBLAAMM"}) in.insert(QLatin1String(n), QStringLiteral("999999"));
    for (const char* n : {"LBLORDEMCOMPRA", "LBLFC_DT_HR_EM_RMX", "LBLIDENTIFICA_EMITENTE"}) in.insert(QLatin1String(n), longText(40, QLatin1Char('M')));
    in.insert(QStringLiteral("LBLITENSELECIONADOS"), QStringLiteral("Foram selecionados >> 99999 Items"));
    return in;
}

listing::Controls listingControls() {
    listing::Controls c;
    c.company = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
    c.title = QStringLiteral("GARANTIA DE SERVIÇO");
    c.customer = longText(60, QLatin1Char('M'));
    c.productCode = QStringLiteral("999999");
    c.productName = longText(60, QLatin1Char('M'));
    c.pnCliente = longText(25, QLatin1Char('M'));
    c.docNumber = QStringLiteral("999999999");
    c.docDate = QStringLiteral("31/12/2026");
    c.periodMode = QStringLiteral("PERIODO");
    c.dateField = QStringLiteral("Data Emissão");
    c.start = QStringLiteral("01/01/2026");
    c.end = QStringLiteral("31/12/2026");
    c.step = QStringLiteral("CQ-RELATORIO GARANTIA");
    c.variant = QStringLiteral("PADRÃO");
    c.reportKey = QStringLiteral("RAZAO+NOTA+PRODUTO");
    c.order = QStringLiteral("Data da NF Entrada");
    c.selected = QStringLiteral("Foram selecionados >> 99999 Items");
    return c;
}

QList<Case> cases() {
    QList<Case> all;
    // Each sheet with the viewer whose variant it is (the protocols' sheets are their screens' own).
    QList<std::pair<const protocol_sheet::Sheet*, QString>> sheets;
    for (const protocol_sheet::Sheet& s : protocol_sheet::sheets()) sheets.append({&s, QString()});
    for (const char* viewer : {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "FISCAL_SUBFRMNFe_TERCEIRO"})
        sheets.append({&nfesheets::productsReport(QLatin1String(viewer)), QLatin1String(viewer)});
    for (const char* viewer : {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "FISCAL_SUBFRMNFe_TERCEIRO"})
        sheets.append({&nfesheets::ffd(QLatin1String(viewer)), QLatin1String(viewer)});
    for (const auto& [sheet, viewer] : sheets) {
        const protocol_sheet::Sheet& s = *sheet;
        // Around the first page's break and the closing block's room, and a long list.
        for (int rows : {1, 60, 66, 67, 200}) {
            for (int before : {1, 2}) {
                Case c;
                c.name = s.name + QLatin1Char(' ') + viewer;
                c.rows = rows;
                c.orientationBefore = before;
                c.print = [&s](int n) {
                    QList<Place> places;
                    QList<int> numeric{1};
                    for (const protocol_sheet::Column& col : s.columns) {
                        places << Place{col.tab, col.key, col.cut, col.nextZone};
                        if (col.sixDigits) numeric << col.key;
                    }
                    int cols = 17;
                    for (const protocol_sheet::Column& col : s.columns) cols = std::max(cols, col.key + 1);
                    const auto g = widestGrid(n, cols, places, numeric);
                    // A sheet with tables of further grids prints them, and the blocks they stand in, full.
                    protocol_sheet::Inputs in = sheetInputs();
                    protocol_sheet::Grids tables;
                    std::vector<std::unique_ptr<ui::FlexGrid>> kept;
                    for (const protocol_sheet::Step& step : s.body) {
                        if (step.kind != protocol_sheet::Step::Table) continue;
                        QList<Place> cells;
                        int width = 1;
                        for (const protocol_sheet::Column& col : step.columns) {
                            cells << Place{col.tab, col.key, col.cut, col.nextZone};
                            width = std::max(width, col.key + 1);
                        }
                        kept.push_back(widestGrid(3, width, cells, {}));
                        tables.insert(step.grid, kept.back().get());
                        in.insert(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
                    }
                    protocol_sheet::IMPRIMIR_PROTOCOLO(s, in, *g, tables);
                };
                all << c;
            }
        }
    }
    Case label;
    label.name = QStringLiteral("IMPRIMIR_ETIQUETA");
    label.numbered = false;
    label.print = [](int) {
        const auto g = widestGrid(1, 14, {{2, 2, 0}, {4, 3, 0}, {40, -1, 0}}, {7, 8, 9});
        protocol_sheet::IMPRIMIR_ETIQUETA(*g, 1);
    };
    all << label;
    for (const listing::Member& m : warranty::members()) {
        for (int rows : {1, m.breakAbove - 15, m.breakAbove - 14, 3 * m.breakAbove}) {
            Case c;
            c.name = m.name;
            c.rows = rows;
            c.print = [&m](int n) {
                QList<Place> places;
                QList<int> numeric{warranty::OS, warranty::CCSP};
                for (const gridtable::Column& col : m.columns) {
                    if (col.valueTab >= 0 && col.valueTab != col.tab) places << Place{col.tab, -1, 0};
                    places << Place{col.valueTab >= 0 ? col.valueTab : col.tab, col.key, col.cut};
                }
                const auto g = widestGrid(n, warranty::COLS, places, numeric);
                listing::IMPRIMIR_LISTAGEM(m, listingControls(), *g);
            };
            all << c;
        }
    }
    return all;
}

class PrintedSheetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // SHEETS_DIR keeps the PDFs for a person to look at.
        qputenv("KELBO_DIR", qEnvironmentVariable("SHEETS_DIR", dir.path()).toUtf8());
        ui::printer().reset();
        seam.printing.realOutput = true;
        seam.setNow(QDateTime(QDate(2026, 12, 31), QTime(23, 29, 39)));
        LoginContext& who = testing_support::signIn(1, QDate(2026, 12, 31));
        who.userName = longText(30, QLatin1Char('M'));
        who.companyName = longText(60, QLatin1Char('M'));
    }
    void TearDown() override { ui::printer().reset(); }
    QTemporaryDir dir;
    ui::ScriptedUi seam;
};

// The sheets are looked at in shares, each its own test, so no one test holds the suite's wall
// time: every sheet of one name falls in the same share, its orientations compared there.
constexpr int kShares = 4;

class EverySheet : public PrintedSheetsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EverySheet, LiesInsideThePrintableAreaInTypeOfSevenPointsAtLeastWithItsOwnPageNumberOnEverySheetOfPaper) {
    QHash<QString, double> scaleAfterPortrait;
    QStringList names;
    for (const Case& c : cases()) {
        if (!names.contains(c.name)) names << c.name;
        if (names.indexOf(c.name) % kShares != GetParam()) continue;
        SCOPED_TRACE(QStringLiteral("%1, %2 rows, printer in orientation %3").arg(c.name).arg(c.rows).arg(c.orientationBefore).toStdString());
        ui::printer().reset();
        ui::printer().setDeviceName(QString());
        ui::printer().setDeviceOrientation(c.orientationBefore);
        seam.printing.jobs.clear();
        c.print(c.rows);
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintJob& job = seam.printing.jobs.front();
        QString error;
        const QList<PdfPage> pages = pdfWords(job.file, &error);
        ASSERT_FALSE(pages.isEmpty()) << error.toStdString();
        EXPECT_EQ(pages.size(), job.sheets);
        EXPECT_EQ(pages.size(), job.pages.size()) << "a page of the sheet went on on a sheet of paper of its own";
        for (const PdfPage& page : pages) EXPECT_EQ(page.width > page.height, job.orientation == 2) << page.width << " x " << page.height;
        const QStringList faults = sheetFaults(pages, kMargin, c.numbered);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        const QString key = c.name + QLatin1Char('/') + QString::number(c.rows);
        if (c.orientationBefore == 1) scaleAfterPortrait.insert(key, job.scale);
        else if (scaleAfterPortrait.contains(key)) EXPECT_NEAR(job.scale, scaleAfterPortrait.value(key), 1e-9);
        // The type as it reached the paper: 7 points at least, or the sheet's own size where it
        // prints smaller than that to begin with.
        const QList<PdfSpan> spans = pdfSpans(job.file, &error);
        ASSERT_FALSE(spans.isEmpty()) << error.toStdString();
        double asked = 0;
        for (const ui::PrintedPage& page : job.pages)
            for (const ui::PrintedText& t : page.items)
                if (t.bars.isEmpty() && (asked == 0 || t.size < asked)) asked = t.size;
        const double least = std::min(kSmallestPoints, asked) - kSizeTolerance;
        const auto small = std::find_if(spans.begin(), spans.end(), [&](const PdfSpan& t) { return t.size < least; });
        EXPECT_EQ(small, spans.end()) << "\"" << small->text.toStdString() << "\" on page " << small->page << " at " << small->size << " points";
    }
    EXPECT_GE(names.size(), kShares);
}

INSTANTIATE_TEST_SUITE_P(Shares, EverySheet, ::testing::Range(0, kShares));

// Every printed listing of the family, its values as wide as their columns' design gives them
// room: each row is one line, the first page holds the rows its count gives under the title block
// (the break value less 15) and every further page one more than the break value, or, where the
// paper holds fewer at the least type, as many as it holds. A value its design has no room for
// (a name printed where the design prints a code) wraps its rows onto lines of their own and
// leaves the pages half full.
TEST_F(PrintedSheetsTest, EveryListingPutsOnEachPageTheRowsItsCountGives) {
    QList<listing::Member> members = warranty::members() + pendency::members();
    for (const gerencia::Listing& l : gerencia::listings()) members << l.member;
    members << support::consultaErros(QStringLiteral("GERAL")) << support::consultaErros(QStringLiteral("+MODULO"));
    for (const listing::Member& m : members) {
        const int first = m.breakAbove - 15, further = m.breakAbove + 1, rows = first + 2 * further + 3;
        SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(m.name).arg(rows).toStdString());
        ui::printer().reset();
        ui::printer().setDeviceName(QString());
        seam.printing.jobs.clear();
        QList<Place> places;
        for (const gridtable::Column& col : m.columns) places << Place{col.tab, listing::placeOf(m, col.key), col.cut};
        const int key = listing::placeOf(m, m.keyColumn);
        const auto g = widestGrid(rows, 60, places, {});
        // The key cell names its row, as wide as the value it stands for.
        for (int r = 1; r <= rows; ++r) {
            const QString mark = QStringLiteral("R%1-").arg(r, 3, 10, QLatin1Char('0'));
            g->setTextMatrix(r, key, mark + g->TextMatrix(r, key).mid(mark.size()));
        }
        listing::IMPRIMIR_LISTAGEM(m, listingControls(), *g);
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintJob& job = seam.printing.jobs.front();
        EXPECT_EQ(job.sheets, job.pages.size()) << "a page of the listing went on on a sheet of paper of its own";
        const QString fault = testing_support::rowsPerPageFault(job, rows, first, further, [](const ui::PrintedText& t, int r) {
            return t.text.startsWith(QStringLiteral("R%1-").arg(r, 3, 10, QLatin1Char('0')));
        });
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
    }
}

// A long sheet of each family, its rows more than one sheet of paper holds at the least type.
struct LongSheet {
    QString name;
    int rows = 67;
    int cols = 26;
    QStringList heading;   // the words of a column heading the sheet repeats on each page
    std::function<void(const ui::FlexGrid&)> print;
};

// Rows whose every cell names its row and column ("R067C10"), marked for the dispatch.
std::unique_ptr<ui::FlexGrid> namedRows(int rows, int cols) {
    auto g = std::make_unique<ui::FlexGrid>(QStringLiteral("GRID"), nullptr, rows + 1, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 0; c < cols; ++c)
            g->setTextMatrix(r, c, c == 0 ? QStringLiteral("SIM") : QStringLiteral("R%1C%2").arg(r, 3, 10, QLatin1Char('0')).arg(c));
    return g;
}

QList<LongSheet> longSheets() {
    const auto words = [](const QString& heading) { return heading.split(QLatin1Char(' ')); };
    const auto protocol = [&](const protocol_sheet::Sheet& s, int rows, protocol_sheet::Inputs in) {
        return LongSheet{s.name + QLatin1Char(' ') + s.pageCode, rows, 26, words(s.columns[2].printed),
                         [&s, in](const ui::FlexGrid& g) { protocol_sheet::IMPRIMIR_PROTOCOLO(s, in, g); }};
    };
    const auto listed = [&](const listing::Member& m, int rows, std::function<listing::Outcome(const ui::FlexGrid&)> print) {
        return LongSheet{m.name, rows, 60, words(m.columns[1].printed), [print](const ui::FlexGrid& g) { print(g); }};
    };
    // The reprint of a receipt's dispatch, every row of the grid taken.
    protocol_sheet::Inputs reprint = sheetInputs();
    reprint.insert(QStringLiteral("LBLPKE"), QStringLiteral("9410"));
    reprint.insert(QStringLiteral("LBLPRC"), QStringLiteral("RI01"));
    reprint.insert(QStringLiteral("LBLnENVIO"), QStringLiteral("230501"));
    const listing::Member& pendencyListing = pendency::members().front();
    const listing::Member& warrantyListing = warranty::members().front();
    static const listing::Member errors = support::consultaErros(QStringLiteral("GERAL"));
    return {
        protocol(protocol_sheet::sheet(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV")), 67, reprint),
        protocol(protocol_sheet::sheet(QStringLiteral("RELATORIO_REL_RME_ENVIO")), 67, sheetInputs()),
        protocol(nfesheets::ffd(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA")), 67, sheetInputs()),
        protocol(nfesheets::productsReport(QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA")), 160, sheetInputs()),
        listed(pendencyListing, 130, [&](const ui::FlexGrid& g) { return listing::IMPRIMIR_LISTAGEM(pendencyListing, listingControls(), g); }),
        listed(warrantyListing, 130, [&](const ui::FlexGrid& g) { return listing::IMPRIMIR_LISTAGEM(warrantyListing, listingControls(), g); }),
        listed(errors, 160, [](const ui::FlexGrid& g) { return RELATORIO_CONSULTA_ERROS(QStringLiteral("GERAL"), listingControls(), g); }),
    };
}

// Each sheet of paper of a long sheet, read by itself, carries its own page number once, with
// nothing under it, and its rows, each on one sheet in order, under the heading its sheet repeats.
TEST_F(PrintedSheetsTest, ALongSheetOfEachFamilyNumbersEverySheetOfPaperAsItsOwnPage) {
    for (const LongSheet& c : longSheets()) {
        SCOPED_TRACE(QStringLiteral("%1, %2 rows").arg(c.name).arg(c.rows).toStdString());
        ui::printer().reset();
        ui::printer().setDeviceName(QString());
        ui::printer().setDeviceOrientation(1);
        seam.printing.jobs.clear();
        const auto g = namedRows(c.rows, c.cols);
        c.print(*g);
        ASSERT_EQ(seam.printing.jobs.size(), 1);
        const ui::PrintJob& job = seam.printing.jobs.front();
        EXPECT_GT(job.sheets, 1) << "the sheet fits one sheet of paper: make it longer";
        EXPECT_EQ(job.sheets, job.pages.size()) << "a page of the sheet went on on a sheet of paper of its own";
        const QStringList faults = rowPageFaults(job.file, QStringLiteral("R"), c.rows, c.heading);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
