// The NF-e viewers' printed sheets through their buttons on the recording printer: the own
// outgoing FFD of a 2,000-item document with three instalments under 500 ms and the products
// report of 2,000 units, neither issuing a statement, each within twice per item its time on a
// tenth of the items; the FAEF sheet of a document of 2,000 items and 2,000 bookkeeping lines
// in three statements, as one of a tenth of them, within twice per line its time there; the
// own CT-e viewer's products report of 2,000 service units under 500 ms, no statement, within
// twice per unit its time on a tenth of them.
//   TESRON_BENCH_SHEET_ITEMS (default 2000): items of the large document.
#include "bench/ScreenBench.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "platform/Controls.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SheetPages.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString V = QStringLiteral("VANTORIS");
ui::ScriptedUi* g_ui = nullptr;

// The outgoing viewer with a document shown: its labels, n items, n shipping-request units and
// three instalments, as its loaders fill them.
std::unique_ptr<FISCAL_SUBFRMNFe_PROPRIO_SAIDA> viewerOf(int n, qint64 key) {
    auto v = std::make_unique<FISCAL_SUBFRMNFe_PROPRIO_SAIDA>();
    const QList<QPair<const char*, QString>> labels{
        {"LBLNR_DF", QStringLiteral("000123")}, {"LBLdhEmi", QStringLiteral("02/12/2026")}, {"LBLEMITENTE", QStringLiteral("TESSIRONDO LTDA")},
        {"LBLDESTINATARIO", QStringLiteral("CLIENTE DEMONSTRACAO LTDA")}, {"LBLtpNF", QStringLiteral("1")}, {"LBLNR_FISCAL", QString::number(key)},
        {"LBLRMX", QStringLiteral("7201")}, {"LBLNR_FAT", QStringLiteral("880")}, {"LBLORDEMCOMPRA", QStringLiteral("OC-9 - ITEM 001")},
        {"LBLAAMM", QStringLiteral("2612")}, {"LBLnFat", QStringLiteral("880")}, {"LBLNR_RECEITA", QStringLiteral("990")},
        {"LBLNR_CTRLS", QStringLiteral("5501")}, {"LBLNR_ERM", QStringLiteral("6601")}, {"LBLTLDF", QStringLiteral("1")},
        {"LBLIDF_EM", QStringLiteral("0")}, {"LBLTIPO_NF", QStringLiteral("1-Saida")}, {"LBLnAEF", QStringLiteral("7001")},
        {"LBLTIPO_TLDF", QStringLiteral("ESCRITURACAO PADRAO")}, {"LBLNFe_EMITIDAPOR", QStringLiteral("ANA - 02/12/2026 - 10:00:00")}};
    for (const auto& [label, text] : labels) v->setCap(QLatin1String(label), text);
    ui::FlexGrid* items = v->GRIDPEDIDO;
    items->setRows(n + 1);
    items->setCols(12);
    ui::FlexGrid* units = v->GRIDRELDADOS;
    units->setRows(n + 1);
    units->setCols(14);
    for (int r = 1; r <= n; ++r) {
        const QString nr = QString::number(r);
        for (const auto& [c, text] : QList<QPair<int, QString>>{{0, nr}, {1, QString::number(430000 + r)}, {2, QStringLiteral("NB-230")},
                                                               {3, QStringLiteral("NOTEBOOK NB-230 14 POLEGADAS COM CARREGADOR")}, {5, QStringLiteral("1")},
                                                               {9, QStringLiteral("84713012")}, {10, QStringLiteral("2.500,0000")}, {11, QStringLiteral("2.500,00")}})
            items->setTextMatrix(r, c, text);
        for (const auto& [c, text] : QList<QPair<int, QString>>{{1, QStringLiteral("1")}, {3, QStringLiteral("NOTEBOOK NB-230 14 POLEGADAS")},
                                                               {4, QStringLiteral("PN-NB230-A")}, {7, QString::number(250000 + r)},
                                                               {8, QStringLiteral("SN-NB-%1").arg(r, 6, 10, QLatin1Char('0'))},
                                                               {9, QStringLiteral("CI%1").arg(250000 + r)}, {13, QStringLiteral("EXPEDIDO")}})
            units->setTextMatrix(r, c, text);
    }
    ui::FlexGrid* pay = v->GRIDPAGAMENTO;
    pay->setRows(4);
    pay->setCols(15);
    for (int r = 1; r <= 3; ++r)
        for (const auto& [c, text] : QList<QPair<int, QString>>{{1, QString::number(r)}, {2, QStringLiteral("880-%1").arg(r)}, {3, QStringLiteral("02/01/2027")},
                                                               {4, QStringLiteral("1.666,67")}, {5, QStringLiteral("BOLETO")}, {6, QString::number(990 + r)},
                                                               {13, QStringLiteral("123-02/12/2026")}})
            pay->setTextMatrix(r, c, text);
    return v;
}

// A CT-e viewer or the correction-letter screen with a document shown: its labels and n service
// units in the 17 columns of its unit grid (sub-item, order, name, part number, label, serial,
// situation): a unit without its sub-item prints no row.
template <class Viewer>
std::unique_ptr<Viewer> cteViewerOf(int n, qint64 key, const char* dateLabel = "LBLDT_DF") {
    auto v = std::make_unique<Viewer>();
    for (const auto& [label, text] : QList<QPair<const char*, QString>>{{"LBLNR_DF", QStringLiteral("000123")}, {dateLabel, QStringLiteral("02/12/2026")},
                                                                       {"LBLEMITENTE", QStringLiteral("TESSIRONDO LTDA")},
                                                                       {"LBLNR_FISCAL", QString::number(key)}})
        v->setCap(QLatin1String(label), text);
    ui::FlexGrid* units = v->template findChild<ui::FlexGrid*>(QStringLiteral("GRIDRELDADOS"));
    units->setRows(n + 1);
    units->setCols(17);
    for (int r = 1; r <= n; ++r)
        for (const auto& [c, text] : QList<QPair<int, QString>>{{1, QStringLiteral("1")}, {3, QStringLiteral("NOTEBOOK NB-230 14 POLEGADAS")}, {4, QStringLiteral("PN-NB230-A")},
                                                               {5, QString::number(250000 + r)}, {6, QStringLiteral("CI%1").arg(250000 + r)},
                                                               {7, QStringLiteral("SN-NB-%1").arg(r, 6, 10, QLatin1Char('0'))}, {16, QStringLiteral("EXPEDIDO")}})
            units->setTextMatrix(r, c, text);
    return v;
}

// One press of a button; the pages of the one job it sent.
int pressed(viewer::RecordScreen& v, const char* button) {
    g_ui->printing.jobs.clear();
    g_ui->clear();
    v.findChild<ui::CommandButton*>(QLatin1String(button))->click();
    if (g_ui->printing.jobs.size() != 1 || g_ui->ended) return -1;
    return int(g_ui->printing.jobs.front().pages.size());
}

// One press of a button that prints a paging sheet of n rows, each told by `isRow`: n when every
// row stands on the page its count gives (66 on the first page and 79 on each later one, or what
// the paper holds), each row taking the places `places` says, else -1, the fault told.
int pagedRows(viewer::RecordScreen& v, const char* button, int n, const std::function<bool(const ui::PrintedText&, int)>& isRow,
              testing_support::RowPlaces places) {
    if (pressed(v, button) < 0) return -1;
    const QString fault = testing_support::rowsPerPageFault(g_ui->printing.jobs.front(), n, 66, 79, isRow, places);
    if (fault.isEmpty()) return n;
    std::fprintf(stderr, "%s of %d rows: %s\n", button, n, qPrintable(fault));
    return -1;
}
// A products report's row by its item number, an FFD's by its item's code: an FFD's item is one
// line; from item 1000 on a products report's number passes its next column, and the row goes on
// on a second line, one place of the count.
int unitRows(viewer::RecordScreen& v, int n) {
    return pagedRows(v, "BTRPROD", n, [](const ui::PrintedText& t, int r) { return t.x == 0 && t.text == QStringLiteral(" %1 ").arg(r); },
                     testing_support::RowPlaces::OneEach);
}
int itemRows(viewer::RecordScreen& v, int n) {
    return pagedRows(v, "BTFFD", n, [](const ui::PrintedText& t, int r) { return t.text == QString::number(430000 + r); },
                     testing_support::RowPlaces::OneLine);
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    g_ui = &scripted;
    scripted.printing.installed = {QStringLiteral("LASER_RELATORIO")};
    scripted.printing.defaultPrinter = QStringLiteral("LASER_RELATORIO");
    // Both documents take more than a page, in a quick run too, and the large one's items pass
    // 999 there as well: from item 1000 on the item number passes the products report's next
    // column, each row goes on to a second line and the paper ends its pages before the count.
    const int large = int(bench::size("TESRON_BENCH_SHEET_ITEMS", 2000, 1100));
    const int small = std::max(80, large / 10);

    auto db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*db);
    const qint64 key = bench::keyAbove(*db, V, {QStringLiteral("FISCAL_ARQLF.NR_FISCAL")}, 100000);
    // Two documents, of the small and the large count of items, each item booked once.
    for (const auto& [doc, n] : {std::pair<qint64, int>{key, small}, {key + 1, large}})
        db->sql(V, QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, SIT_REG) VALUES (%1, 'NB-230', 'NOTEBOOK NB-230', 'E');"
                                  "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, tpNF, vTotProd, vTotNF, vTotICMS, SIT_REG) VALUES (%1, 123, 1, 2500, 2500, 450, 'E');"
                                  "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, cPROD, NCM, CFOP, uCOM, qCom, vUnCom, vProd, vBC_ICMS, pICMS,"
                                  " vICMS, vNF, SIT_REG) SELECT %1, i.seq, %1, 'NB230-A', '84713012', '5102', 'UN', 1, 2500, 2500, 2500, 18, 450, 2500, 'E'"
                                  " FROM seq_1_to_%2 i;"
                                  "INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, COD_INF_ITEM, CFOP_E, vCONTABIL, VL_BC_ICMS, ALIQ_ICMS, VL_ICMS,"
                                  " VL_BC_IPI, ALIQ_IPI, VL_IPI, VL_BC_PIS, ALIQ_PIS, VL_PIS, VL_BC_COFINS, ALIQ_COFINS, VL_COFINS, SIT_REG)"
                                  " SELECT %1, IDpRNF, 'INF', '5102', 2500, 2500, 18, 450, 2500, 5, 125, 2500, 1.65, 41.25, 2500, 7.6, 190, 'E'"
                                  " FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = %1;")
                                  .arg(doc)
                                  .arg(n));
    db->sql(V, QStringLiteral("ANALYZE TABLE FISCAL_ARQLF, FISCAL_ARQLF_RELNOTA, fiscal_arqsf_relnota, SIS_PRODUTO;"));
    testing_support::signIn(1).companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");

    const auto smallViewer = viewerOf(small, key), largeViewer = viewerOf(large, key + 1);
    FISCAL_SUBFRMNFe_PROPRIO_SAIDA *s = smallViewer.get(), *l = largeViewer.get();
    const auto smallCte = cteViewerOf<FISCAL_FRMCTe_PROPRIO_DETALHE>(small, key), largeCte = cteViewerOf<FISCAL_FRMCTe_PROPRIO_DETALHE>(large, key + 1);
    FISCAL_FRMCTe_PROPRIO_DETALHE *cs = smallCte.get(), *cl = largeCte.get();
    const auto received = cteViewerOf<FISCAL_SUBFRMCTe_TERCERO_DETALHE>(large, key + 1, "LBLdhEmi");
    const auto letter = cteViewerOf<FISCAL_FRMCCe_DETALHE>(large, key + 1, "LBLdhEmi");
    FISCAL_SUBFRMCTe_TERCERO_DETALHE* rc = received.get();
    FISCAL_FRMCCe_DETALHE* cc = letter.get();
    const std::string rcL = "received CT-e products report/" + std::to_string(large), ccL = "CC-e products report/" + std::to_string(large);
    const std::string ffdS = "FFD/" + std::to_string(small), ffdL = "FFD/" + std::to_string(large);
    const std::string repS = "products report/" + std::to_string(small), repL = "products report/" + std::to_string(large);
    const std::string cteS = "CT-e products report/" + std::to_string(small), cteL = "CT-e products report/" + std::to_string(large);
    const std::string aefS = "FAEF/" + std::to_string(small), aefL = "FAEF/" + std::to_string(large);
    // The FAEF sheet breaks no page of its own: its physical pages are the printer's.
    const int aefSmallPages = pressed(*s, "BTFEF"), aefLargePages = pressed(*l, "BTFEF");
    // The small and the large document in alternating rounds; the sheets compared with nothing
    // beside the large one.
    const auto [atSmall, atLarge] = bench::alternate([&](bench::Book b) {
        if (b == bench::Book::Small)
            return screen_bench::measure(argc, argv,
                                         {{ffdS, [s, small] { return itemRows(*s, small); }, small},
                                          {repS, [s, small] { return unitRows(*s, small); }, small},
                                          {cteS, [cs, small] { return unitRows(*cs, small); }, small},
                                          {aefS, [s] { return pressed(*s, "BTFEF"); }, aefSmallPages}});
        return screen_bench::measure(argc, argv,
                                     {{ffdL, [l, large] { return itemRows(*l, large); }, large},
                                      {repL, [l, large] { return unitRows(*l, large); }, large},
                                      {cteL, [cl, large] { return unitRows(*cl, large); }, large},
                                      {rcL, [rc, large] { return unitRows(*rc, large); }, large},
                                      {ccL, [cc, large] { return unitRows(*cc, large); }, large},
                                      {aefL, [l] { return pressed(*l, "BTFEF"); }, aefLargePages}});
    });
    const screen_bench::Results r = screen_bench::medianOfRounds({atSmall, atLarge});
    benchmark::Shutdown();

    bench::Targets t("bench_nfe_sheets");
    for (const auto& [name, res] : r) {
        t.answer(name + (name.rfind("FAEF", 0) == 0 ? " pages" : " rows on their pages"), res.error.empty() ? std::to_string(int(res.rows)) : res.error,
                 "as expected", res.error.empty());
        t.note(name, res.ms, " ms");
    }
    t.answer("FAEF sends one job of pages", std::to_string(aefLargePages), "> 1", aefSmallPages > 0 && aefLargePages > 1);
    t.atMost(ffdL, r.at(ffdL).ms, 500, " ms");
    t.atMost(cteL, r.at(cteL).ms, 500, " ms");
    t.atMost(rcL, r.at(rcL).ms, 500, " ms");
    t.atMost(ccL, r.at(ccL).ms, 500, " ms");
    for (const std::string& name : {ffdS, ffdL, repS, repL, cteS, cteL, rcL, ccL}) t.noMoreThan(name + " statements", r.at(name).statements, 0, "", true);
    for (const std::string& name : {aefS, aefL}) t.equal(name + " statements", r.at(name).statements, 3);
    t.ratio("FFD per item", r.at(ffdS).time() / small, r.at(ffdL).time() / large);
    t.ratio("products report per unit", r.at(repS).time() / small, r.at(repL).time() / large);
    t.ratio("CT-e products report per unit", r.at(cteS).time() / small, r.at(cteL).time() / large);
    t.ratio("FAEF per line", r.at(aefS).time() / small, r.at(aefL).time() / large);
    bench::dropDatabases();
    db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_nfe_sheets", [&] { return run(argc, argv); });
}
