// The NF-e viewers' grids over the book of bench_rmx_grids (100,000 documents, ten item rows
// each) with the viewers' other rows beside it: each grid of a 500-item document (500 rows,
// the expense grid stopping at its 2000-row limit) read in one statement by its key, counted
// whole and shown a screen at a time as in the viewers: each first screen under 50 ms, within
// twice its time on a 1% book. No screen shows all eleven, so their first screens together, and
// all of them scrolled to their ends (each holding every row), are told beside, not judged.
//   TESRON_BENCH_RMX (default 100000): documents, RMRs, expenses and receivables of the book.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "panels/viewer/ResultList.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/NfeViewerHost.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// It stays 0 until run() sets it. The loaders in grids() read it when they are called, not when
// the list is built, so the list itself never holds a stale key.
qint64 kTarget = 0;   // the document, RMR, RMX, expense and receivable of 500 rows
std::unique_ptr<testing_support::TestDatabase> g_db;
// Declared after g_db, so if run() ends before its own resets, static destruction still takes the
// host down before the database.
std::unique_ptr<testing_support::NfeViewerHost> g_host;

// Each entry takes a row source with a column seq and returns one INSERT for that span of keys.
// The source is appended last, so each text must end in "FROM ". Because the span comes from
// outside, run() uses the same list for the small book and for the rows that later enlarge it.
std::vector<bench_book::TableFill> book() {
    // Joins each key of the span with the numbers 1 to 10, so 1,000 documents give 10,000 rows.
    // The texts passed in must use the aliases set here: r.seq is the document's key and k.seq the
    // row within it.
    auto ten = [](const char* text) {
        // Only the pointer is captured, and the text is read later, when the book is filled. That
        // holds for string literals, which live as long as the program; the buffer of a temporary
        // string would be gone by then.
        return [text](const QString& seq) { return QString::fromLatin1(text) + seq + QStringLiteral(" r JOIN seq_1_to_10 k"); };
    };
    return {
        [](const QString& seq) {
            // Spreads the documents over the party codes 1 to 1000: a key ending in 234 gets 1 +
            // 234 = 235, and one ending in 000 gets 1.
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) SELECT seq, 1, 1 + MOD(seq, 1000), 'E' FROM ") + seq;
        },
        ten("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, IDcstICMS, SPK, SIT_REG)"
            " SELECT r.seq, k.seq, 1 + MOD(r.seq, 500), 1.5, 'UN', 10, 15, 1, 502, 'E' FROM "),
        ten("INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, CFOP_E, vCONTABIL, vBC_DEB_ICMS, pICMS, vDEB_ICMS, SIT_REG)"
            " SELECT r.seq, '5.102', 15, 15, 18, 2.7, 'E' FROM "),
        ten("INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, QTD_VOL, SPK, SIT_REG)"
            " SELECT r.seq, k.seq, 1, r.seq * 10 + k.seq, 1, 502, 'E' FROM "),
        ten("INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, SIT_REG)"
            " SELECT r.seq, r.seq, k.seq, 1 + MOD(r.seq, 500), 1, 10, 10, 1, 'E' FROM "),
        ten("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, OPFI, SPK, SIT_REG)"
            " SELECT r.seq, k.seq, CURDATE(), 1, 10, 1, 530, 'E' FROM "),
        ten("INSERT INTO fin_receita_fatura (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPFI, SPK, SIT_REG)"
            " SELECT r.seq, k.seq, CONCAT(r.seq, '/', k.seq), CURDATE(), 10, 1, 530, 'E' FROM "),
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, SIT_REG) SELECT seq, 4, 1 + MOD(seq, 1000), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            // One reference for each document, not ten, so this entry does without the join.
            return QStringLiteral("INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, nNF) SELECT seq, 1, 'NF', seq FROM ") + seq;
        },
    };
}

// Each grid of the target once; the rows each shows.
struct Grid {
    // Must be unique, since it also keys the limits in run(). Two loaders can fill the same grid,
    // as the two GRIDRELDADOS entries do, so the grid's own name would not tell them apart.
    const char* name;
    // A plain function pointer, so the lambdas in the list can capture nothing; that is why the
    // host and the target key are at namespace scope.
    int (*load)();   // the rows the loader counted
    // Must agree with the target rows inserted in run(). Some are products: 250 volumes by two
    // seals, or 50 sale items by ten units, make 500. The expense has 2500 duplicates, more than
    // its loader's limit, so the limit is the number expected there.
    int rows;
    const char* grid;
};
const std::vector<Grid>& grids() {
    // Static because runs() keeps references to these entries in its lambdas, and they are used
    // after runs() has returned.
    static const std::vector<Grid> g{
        {"GRIDPEDIDO", [] { return items::CARREGAR_GRIDPEDIDO(g_host.get(), items::incomingOrderGrid(), kTarget).count; }, 500, "GRIDPEDIDO"},
        {"GRIDRELNOTA_ARQSF", [] { return bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(g_host.get(), kTarget, true).count; }, 500, "GRIDRELNOTA_ARQSF"},
        {"GRIDESPECIEVOL", [] {
             return volumes::CARREGAR_GRIDESPECIEVOL(g_host.get(), {volumes::Protocol::Rmr, kTarget, 2, kTarget, std::nullopt}).count;
         }, 500, "GRIDESPECIEVOL"},
        {"GRIDRefDF", [] { return references::CARREGAR_GRIDRefDF(g_host.get(), kTarget).count; }, 500, "GRIDRefDF"},
        {"GRIDRELDADOS comercio", [] { return shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(g_host.get(), false, kTarget).count; }, 500, "GRIDRELDADOS"},
        {"GRIDRELDADOS RMR", [] { return receipt::CARREGAR_GRIDRELRMR(g_host.get(), kTarget, 1).count; }, 500, "GRIDRELDADOS"},
        {"GRIDRMERC", [] { return goods::CARREGAR_GRIDRMERC_PEDIDO(g_host.get(), kTarget).count; }, 500, "GRIDRMERC"},
        {"GRIDOCF", [] { return orders::CARREGAR_GRIDFIN_OCF_RELACAO(g_host.get(), kTarget).count; }, 500, "GRIDOCF"},
        {"GRIDRELPCFOR", [] { return orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(g_host.get(), kTarget).count; }, 500, "GRIDRELPCFOR"},
        {"GRIDPAGAMENTO duplicatas", [] { return expenses::CARREGAR_GRIDPAGAMENTO(g_host.get(), kTarget).count; }, expenses::kLimit, "GRIDPAGAMENTO"},
        {"GRIDPAGAMENTO parcelas", [] {
             return instalments::CARREGAR_GRIDPAGAMENTO(g_host.get(), instalments::nfeProprioSaida(), kTarget).count;
         }, 500, "GRIDPAGAMENTO"},
    };
    return g;
}

// The rows a grid shows now.
int shown(const Grid& g) { return g_host->grid(QString::fromLatin1(g.grid))->Rows() - 1; }
// Its first screen: the loader's count of every row must be right too.
int firstScreen(const Grid& g) {
    // Load first, then look at the grid: some entries share a grid, and the next loader replaces
    // what it shows.
    const int counted = g.load();
    // A wrong count comes back negated, so it can't pass for the expected screen: 499 rows counted
    // instead of 500 gives -499, even if the first screen looks full. A count of zero stays zero,
    // which no entry expects.
    return counted == g.rows ? shown(g) : -counted;
}
// A grid with fewer rows than a screen would show all of them, so the smaller number is the one to
// expect.
int screenOf(const Grid& g) { return std::min(g.rows, viewer::ResultPages::kScreen); }

int allGrids() {
    int rows = 0;
    // A grid with a wrong count takes its rows off the sum instead of adding to it, so the total
    // falls short of allScreens().
    for (const Grid& g : grids()) rows += firstScreen(g);
    return rows;
}
int allScreens() {
    int rows = 0;
    for (const Grid& g : grids()) rows += screenOf(g);
    return rows;
}
// Every grid loaded and scrolled to its end.
int allWhole() {
    // Here the loader's count is ignored. The rows are counted in the grid after the fetch, so the
    // total shows that the scrolling really brought in every row.
    int rows = 0;
    for (const Grid& g : grids()) {
        g.load();
        g_host->grid(QString::fromLatin1(g.grid))->fetchAllRows();
        rows += shown(g);
    }
    return rows;
}
// The total allWhole() must reach: ten grids of 500 rows make 5000, and the expense grid adds its
// limit.
int allRows() {
    int rows = 0;
    for (const Grid& g : grids()) rows += g.rows;
    return rows;
}

std::vector<screen_bench::Run> runs() {
    std::vector<screen_bench::Run> out;
    // The lambda refers to the entry in the static list, not to a copy. The rows expected are
    // those of one screen, while firstScreen() has already held the full count against the entry.
    for (const Grid& g : grids()) out.push_back({g.name, [&g] { return firstScreen(g); }, screenOf(g)});
    out.push_back({"all grids", allGrids, allScreens()});
    out.push_back({"all grids, scrolled to their ends", allWhole, allRows()});
    return out;
}

void analyze() {
    // The optimizer picks its indexes from these statistics. After a bulk insert they would still
    // describe the book as it was before, so this has to follow each fill.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE FISCAL_ARQLF, FISCAL_ARQLF_RELNOTA, fiscal_arqsf_relnota, VIZOR_RMR_RELDADOS, COMPRA_RMERC_ARQPEDIDO,"
        " FIN_DESPESA, FIN_DESPESA_DUPLICATA, fin_receita_fatura, fiscal_arqlf_referencia, SIS_PRODUTO, SIS_PRODUTO_PNCLIENTE,"
        " COMPRA_PCFOR_OCF, fiscal_arqlf_transp_vol, fiscal_arqlf_transp_vol_lacres, VIZOR_RMX_RELDADOS, FISCAL_LFRELESTQVDA;"));
    // Runs every loader three times outside the measurement and drops the results. It needs g_host
    // and the target's rows, so analyze() can't be called before both exist.
    for (int i = 0; i < 3; ++i) allGrids();
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 docs = bench::size("TESRON_BENCH_RMX", 100000, 100);
    // One hundredth of the book: 100000 documents give 1000. The lower bound of 1 keeps the small
    // book from being empty, since 50 / 100 is 0 in whole numbers.
    const qint64 small = std::max<qint64>(docs / 100, 1);

    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    // The same number is used as document, receipt, order, sale and expense, so it must lie above
    // the keys of all these columns at once. A table that gets target or book rows under a new key
    // column needs that column listed here too, or its rows could meet existing ones.
    kTarget = bench::keyAbove(*g_db, V,
                              {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_RELNOTA.NR_FISCAL"),
                               QStringLiteral("fiscal_arqsf_relnota.NR_FISCAL"), QStringLiteral("VIZOR_RMR_RELDADOS.RMR"),
                               QStringLiteral("VIZOR_RMR_RELDADOS.NR_OS"), QStringLiteral("COMPRA_RMERC_ARQPEDIDO.RMR"),
                               QStringLiteral("COMPRA_RMERC_ARQPEDIDO.NR_OCF"), QStringLiteral("FIN_DESPESA.NR_DESPESA"),
                               QStringLiteral("fin_receita_fatura.NR_RECEITA"), QStringLiteral("fiscal_arqlf_referencia.NR_FISCAL"),
                               QStringLiteral("FISCAL_ARQLF_TRANSP_VOL.IDTransp"), QStringLiteral("VIZOR_RMX_RELDADOS.RMX"),
                               QStringLiteral("VIZOR_RMX_RELDADOS.nVDA"), QStringLiteral("FISCAL_LFRELESTQVDA.nVDA"),
                               QStringLiteral("compra_rmerc.RMR"), QStringLiteral("FIN_OCF.NR_OCF"), QStringLiteral("OS.NR_OS"),
                               QStringLiteral("compra_pcfor.NR_PCFOR")},
                              100000);
    // The target keeps kTarget for itself and the book starts one above it, so the target is in
    // both books and stays out of the count at the end.
    const qint64 first = kTarget + 1;
    // The target: 500 items of products with two part numbers each, 500 bookkeeping lines,
    // 250 volumes with two seals, 500 references, 500 RMR items, 500 order lines under an order
    // linked to two purchase orders, a receipt whose order is linked to 500 purchase orders,
    // 50 sale items with ten units each, 2500 duplicates and 500 instalments.
    g_db->sql(V, QStringLiteral(
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, IdTITEN, cSetor, SIT_REG)"
        " SELECT seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 1, 701, 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (%1, 1, 2001, 'E');"
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd, vFrete,"
        " IDcstICMS, SPK, SIT_REG) SELECT %1, seq, seq, 2.5, 'UN', 2.5, 'UN', '84713012', 10.1234, 10.1234, 25.31, 1, 1, 502, 'E'"
        " FROM seq_1_to_500;"
        "INSERT INTO fiscal_arqsf_relnota (NR_FISCAL, IDpRNF, CFOP_E, vCONTABIL, vBC_DEB_ICMS, pICMS, vDEB_ICMS, vBC_DEB_PIS, pPIS,"
        " vDEB_PIS, SIT_REG) SELECT %1, R.IDpRNF, '5.102', 25.31, 25.31, 18, 4.56, 25.31, 1.65, 0.42, 'E'"
        " FROM FISCAL_ARQLF_RELNOTA R WHERE R.NR_FISCAL = %1;"
        "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDTransp, IDtEMB, SIT_REG) SELECT %1 + seq, %1, 2, 'E' FROM seq_1_to_250;"
        "INSERT INTO fiscal_arqlf_transp_vol_lacres (IDvolume, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO,"
        " VOL_TOTAL, VOL_NF, NR_LACRE, SIT_REG) SELECT %1 + v.seq, 1, 'ACME', 'CAIXA', '1/1', 2.5, 3, 250, 1,"
        " CONCAT('L', v.seq, '-', s.seq), 'E' FROM seq_1_to_250 v JOIN seq_1_to_2 s;"
        "INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, nNF, NUM_DOC, nECF, nCOO)"
        " SELECT %1, seq, ELT(1 + MOD(seq, 3), 'NF', 'NFe', 'refECF'), seq, seq, 2, seq FROM seq_1_to_500;"
        "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, CCSP, SIT_REG)"
        " SELECT %1 * 10 + seq, seq, CONCAT('P9', seq), CONCAT('SN9', seq), CONCAT('CL9', seq), 'OK', 519, 'E' FROM seq_1_to_500;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, nENVIO, ITEM, SUBITEM, NR_OS, SPK, SIT_REG)"
        " SELECT %1, 1, seq, 1, %1 * 10 + seq, 502, 'E' FROM seq_1_to_500;"
        "INSERT INTO FIN_OCF (NR_OCF, OCF, vOCF, cMO, CFMO, fOPFI, OPFI, IDtRS, CRS, SPK) VALUES (%1, 'OCF', 10, 1, 1, 1, 1, 4, 3001, 530);"
        "INSERT INTO compra_pcfor (NR_PCFOR, TE) SELECT %1 + seq, 1 FROM seq_1_to_500;"
        "INSERT INTO COMPRA_PCFOR_OCF (NR_OCF, NR_PCFOR) SELECT %1, %1 + seq FROM seq_1_to_500;"
        "INSERT INTO compra_rmerc (RMR, NR_OCF, SPK) VALUES (%1, %1, 530);"
        "INSERT INTO COMPRA_RMERC_ARQPEDIDO (RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, SIT_REG)"
        " SELECT %1, %1, seq, seq, 1, 10, 10, 1, 'E' FROM seq_1_to_500;"
        "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, CODPROD, PN_CLIENTE, nVDA, SIT_REG) SELECT %1, seq, seq, 'PN', %1, 'E' FROM seq_1_to_50;"
        "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, nVDA, SERIE_PECA, CTRL_INTERNO, SIT_REG)"
        " SELECT 1, %1, CONCAT('SV', seq), CONCAT('CV', seq), 'E' FROM seq_1_to_10;"
        "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, DOCUMENTO, SIT_REG) VALUES (%1, 4, 3001, 'NF', 'E');"
        "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, OPFI, SPK, SIT_REG)"
        " SELECT %1, seq, CURDATE(), 1, 10, 1, 530, 'E' FROM seq_1_to_2500;"
        "INSERT INTO fin_receita_fatura (NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, OPFI, SPK, SIT_REG)"
        " SELECT %1, seq, CONCAT('D', seq), CURDATE(), 10, 1, 530, 'E' FROM seq_1_to_500;")
                  .arg(kTarget));

    testing_support::signIn(1);
    // Must come before the first analyze(), whose loads already go through this host.
    g_host = std::make_unique<testing_support::NfeViewerHost>();
    // As the viewers' grids: a screen at a time.
    for (const QString& n : testing_support::NfeViewerHost::gridNames()) g_host->grid(n)->setScreenRows(viewer::ResultPages::kScreen);

    bench::Targets t("bench_nfe_grids");
    // Both ends are included: with 1000 documents this fills first to first + 999.
    bench_book::fill(*g_db, first, first + small - 1, book());
    analyze();
    // Has to stand between the two fills, while the database holds only the small book.
    bench::TwoBooks books(*g_db);
    // Goes on exactly where the small book ended, first + 1000 to first + 99999 by default, so no
    // key is inserted twice and the whole comes to docs.
    bench_book::fill(*g_db, first + small, first + docs - 1, book());
    analyze();
    // The book passed in is not used: the target has the same rows in both, so the runs and the
    // rows they expect are the same.
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    // Proves that the large book was really filled; times taken on a smaller one would mean
    // little.
    t.equal("documents in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL >= %1").arg(first)).toDouble(),
            double(docs));
    std::map<std::string, screen_bench::Limit> limits;
    // The 1 allows each grid a single statement. The names must be those given in runs(), which
    // come from the same list.
    for (const Grid& g : grids()) limits[g.name] = {screen_bench::kFirstScreenMs, 1};
    screen_bench::report(t, atSmall, atLarge, limits);
    // What no single screen waits for: told beside, not judged.
    screen_bench::tell(t, atSmall, atLarge, {"all grids", "all grids, scrolled to their ends"});
    // The host goes first, while the screens and the database are still there. Left to static
    // destruction it would outlive the local screens object.
    g_host.reset();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_nfe_grids", [&] { return run(argc, argv); });
}
