// The three NF-e viewers and the three detail screens they open, over the book of
// bench_rmx_grids (100,000 documents, ten item rows each): a 500-item document with every tab
// opens in each viewer under 50 ms with at most 15 statements, its grids showing their first
// screen (the rest as the user scrolls, every item counted at once), whatever its item count;
// the item annex, the transport annex and the party detail each open under 50 ms with at most
// five statements; the received CT-e viewer (on the outgoing one's number), the own CT-e viewer
// (its identity and steps 3, the lookup, the record, the party, the company, the items) and the
// correction-letter screen each show it with every tab under 50 ms with at most 8 statements;
// each within twice its time on a 1% book. Each item grid scrolled to its end holds all 500.
//   TESRON_BENCH_RMX (default 100000): documents of the book.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "fiscal/DocumentKeys.h"
#include "panels/viewer/HandOver.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const int kScreen = 100;   // the rows a grid of the viewers shows at once
qint64 kTarget = 0;   // the own outgoing, received and own incoming documents: kTarget, +1, +2
qint64 kItem = 0;     // the first item of the outgoing one
std::unique_ptr<testing_support::TestDatabase> g_db;

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, SPK, SIT_REG)"
                                  " SELECT seq, seq, 0, 1, 55, 1, 2001, 515, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, IDcstICMS, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 6001, 1.5, 'UN', 10, 15, 1, 502, 'E' FROM ") + seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
    };
}

// Opens a screen as its opener does and closes it; the rows its item grid shows (all of them
// when `whole`: the grid scrolled to its end).
int opened(const char* screen, const char* context, const viewer::RecordKey& key, const char* grid, bool whole = false) {
    viewer::HandOver h;
    h.caller = QString::fromLatin1(context);
    h.key = key;
    ui::Form* f = viewer::registry::handOver(QString::fromLatin1(screen), h);
    // The loop turn the program takes after the opener's handler: the screen shows what it
    // posted, and no event is left over for the next opening to wade through.
    QApplication::processEvents();
    int rows = 0;
    if (grid) {
        if (auto* g = qobject_cast<ui::FlexGrid*>(f->member(QString::fromLatin1(grid)))) {
            if (whole) g->fetchAllRows();
            rows = g->Rows() - 1;
        }
    } else {
        rows = 1;
    }
    f->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return rows;
}

using fiscalkeys::Direction;
// The document the search hands a viewer, or a viewer its annexes.
viewer::RecordKey doc(fiscalkeys::Document d) { return viewer::RecordKey(d); }

std::vector<screen_bench::Run> runs() {
    return {
        {"own outgoing viewer", [] {
             return opened("FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", doc({.record = kTarget, .direction = Direction::Exit}), "GRIDPEDIDO");
         }, kScreen},
        {"received viewer", [] {
             return opened("FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO", doc({.record = kTarget + 1, .model = 55}), "GRIDPEDIDO");
         }, kScreen},
        {"own incoming viewer", [] {
             return opened("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA",
                           doc({.record = kTarget + 2, .number = kTarget + 2, .direction = Direction::Entry}), "GRIDPEDIDO");
         }, kScreen},
        {"received CT-e viewer", [] {
             return opened("FISCAL_SUBFRMCTe_TERCERO_DETALHE", "DETALHE NFe-CTe TERCEIRO", doc({.number = kTarget}), "GRIDRELNOTA");
         }, kScreen},
        {"own CT-e viewer", [] {
             return opened("FISCAL_FRMCTe_PROPRIO_DETALHE", "DETALHE NFe-NFe PROPRIA", doc({.number = kTarget}), "GRIDPEDIDO");
         }, kScreen},
        {"correction-letter screen", [] {
             return opened("FISCAL_FRMCCe_DETALHE", "DETALHE NFe-CCe", doc({.number = kTarget}), "GRIDRELNOTA");
         }, kScreen},
        {"item annex", [] {
             return opened("FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS", "DETALHE NFe PROPRIO-SAIDA",
                           doc({.record = kTarget, .number = kTarget, .itemLine = kItem}), nullptr);
         }, 1},
        {"transport annex", [] {
             return opened("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", "DETALHE NFe PROPRIO-SAIDA",
                           doc({.record = kTarget, .number = kTarget, .process = 879}), nullptr);
         }, 1},
        {"party detail", [] {
             return opened("FISCAL_SUBFRMDETALHE_RAZAO", "DESTINATARIO-NFe PROPRIO-SAIDA",
                           doc({.record = kTarget, .number = kTarget, .party = 2001, .partyType = 1}), nullptr);
         }, 1},
    };
}

void analyze() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE FISCAL_ARQLF, FISCAL_ARQLF_RELNOTA, SIS_PRODUTO;"));
    for (const auto& r : runs()) r.call();
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 docs = bench::size("TESRON_BENCH_RMX", 100000, 100);
    const qint64 small = std::max<qint64>(docs / 100, 1);

    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    kTarget = bench::keyAbove(*g_db, V,
                              {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_RELNOTA.NR_FISCAL"),
                               QStringLiteral("FISCAL_ARQLF_TRANSP.IDTransp"), QStringLiteral("VIZOR_RMR.RMR"),
                               QStringLiteral("fiscal_arqlf_nfe_proprio.NR_DF"), QStringLiteral("FIN_DESPESA.NR_DESPESA")},
                              100000);
    const qint64 first = kTarget + 3;
    // The three documents: 500 items each, a transport with a volume, a billing, an RMR with
    // its purchase and expense; the outgoing one an industry pre-note.
    g_db->sql(V, QStringLiteral(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, PRNF, SPK, refnfe, nAEF, SIT_REG) VALUES"
        " (%1, %1, 0, 1, 55, 1, 2001, 7, 572, 'S', 430101, 'E'), (%1 + 1, %1 + 1, 1, 1, 55, 4, 3001, 1, 550, NULL, NULL, 'E'),"
        " (%1 + 2, %1 + 2, 0, 0, 55, 4, 3001, 1, 572, NULL, NULL, 'E');"
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, IDcstICMS, SPK, SIT_REG)"
        " SELECT d.seq + %1, i.seq, 6001, 2.5, 'UN', 10, 25, 1, 502, 'E' FROM seq_0_to_2 d JOIN seq_1_to_500 i;"
        "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, SIT_REG) VALUES (%1, %1, '2026-12-01', 'E'), (%1 + 2, %1 + 2, '2026-12-01', 'E');"
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, SIT_REG) VALUES (%1 + 1, %1 + 1, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, SIT_REG) VALUES (%1, %1, 0, 'E'), (%1 + 2, %1 + 2, 0, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (%1, 1, 2, 'E'), (%1 + 2, 1, 2, 'E');"
        "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT, vRECEITA, SIT_REG) VALUES (%1, %1, 100, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (NR_FISCAL, RMR, SIT_REG) VALUES (%1 + 1, %1, 'E'), (%1 + 2, %1, 'E');"
        "INSERT INTO VIZOR_RMR (RMR, IDtRMR, IDtRMERC, SPK, SIT_REG) VALUES (%1, 8, 8, 550, 'E');"
        "INSERT INTO COMPRA (RMR, NR_DESPESA, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, nLDesp, vDESPESA, SIT_REG) VALUES (%1, %1, 100, 'E');"
        "INSERT INTO fin_despesa_arqldesp (nLDesp, SIT_REG) VALUES (%1, 'E');")
                  .arg(kTarget));

    kItem = g_db->one(V, QStringLiteral("SELECT MIN(IDpRNF) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = %1").arg(kTarget)).toLongLong();
    testing_support::signIn(1);

    bench::Targets t("bench_nfe_viewers");
    bench_book::fill(*g_db, first, first + small - 1, book());
    analyze();
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, first + small, first + docs - 1, book());
    analyze();
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    t.equal("documents in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL >= %1").arg(first)).toDouble(),
            double(docs));
    // Every item of the document, in each viewer's item grid scrolled to its end.
    const struct {
        const char *screen, *context, *grid;
        viewer::RecordKey key;
    } items[] = {
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", "GRIDPEDIDO", doc({.record = kTarget, .direction = Direction::Exit})},
        {"FISCAL_SUBFRMNFe_PROPRIO_SAIDA", "DETALHE NFe-NFe PROPRIA", "GRIDRELNOTA", doc({.record = kTarget, .direction = Direction::Exit})},
        {"FISCAL_SUBFRMNFe_TERCEIRO", "DETALHE NFe-NFe TERCEIRO", "GRIDPEDIDO", doc({.record = kTarget + 1, .model = 55})},
        {"FISCAL_SUBFRMNFe_PROPRIO_ENTRADA", "DETALHE NFe-NFe PROPRIA", "GRIDPEDIDO",
         doc({.record = kTarget + 2, .number = kTarget + 2, .direction = Direction::Entry})},
        {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", "DETALHE NFe-CTe TERCEIRO", "GRIDRELNOTA", doc({.number = kTarget})},
        {"FISCAL_FRMCTe_PROPRIO_DETALHE", "DETALHE NFe-NFe PROPRIA", "GRIDPEDIDO", doc({.number = kTarget})},
        {"FISCAL_FRMCCe_DETALHE", "DETALHE NFe-CCe", "GRIDRELNOTA", doc({.number = kTarget})},
    };
    for (const auto& i : items)
        t.equal(std::string(i.screen) + " " + i.grid + " scrolled to its end", opened(i.screen, i.context, i.key, i.grid, true), 500);
    std::map<std::string, screen_bench::Limit> limits;
    for (const char* v : {"own outgoing viewer", "received viewer", "own incoming viewer"}) limits[v] = {screen_bench::kFirstScreenMs, 15};
    // The record, the party and each grid's part once: the two item grids share one reading.
    limits["own outgoing viewer"] = {screen_bench::kFirstScreenMs, 10};
    // Its wait grows with the book by under a millisecond, give or take one: its six statements read 500 items.
    limits["received viewer"] = {screen_bench::kFirstScreenMs, 15, 2.0, 2.0};
    for (const char* s : {"item annex", "transport annex", "party detail"}) limits[s] = {screen_bench::kFirstScreenMs, 5};
    // Record, party, company, items and the two identification lookups.
    limits["received CT-e viewer"] = {screen_bench::kFirstScreenMs, 8};
    limits["own CT-e viewer"] = {screen_bench::kFirstScreenMs, 8};
    limits["correction-letter screen"] = {screen_bench::kFirstScreenMs, 8};
    screen_bench::report(t, atSmall, atLarge, limits);
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_nfe_viewers", [&] { return run(argc, argv); });
}
