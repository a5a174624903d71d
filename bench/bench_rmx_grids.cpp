// The item grids of the expedition screen and the NF-e viewers over a large book of RMXs:
// a 500-line order-line grid and a 500-unit grid (one statement, two with the billing read),
// the NF-e item grid of a 500-item document and the invoice-item reload, each under 50 ms. Each is measured on a 1% book and on the whole book in
// alternating rounds, and must stay within twice its small-book time.
//   TESRON_BENCH_RMX (default 100000): RMXs and fiscal documents; ten order lines, ten
//   units and ten fiscal item rows each.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "forms/ItemGridLoaders.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "protocols/RmxGrids.h"
#include "tests/support/DbTest.h"
#include "tests/support/RmxHost.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

// Both keys stay 0 until run() sets them. The loads in measure() and analyze() read kTarget at the
// moment they are called, so it has to be set before either function runs.
qint64 kTarget = 0;   // the RMX and document of 500 lines, units and items: above every key the database holds
qint64 kFirst = 0;    // the book's RMXs and documents, after it
// These three are globals because the loads in measure() capture nothing and analyze() takes no
// parameters. run() creates them before the first analyze() and releases them itself at the end.
std::unique_ptr<testing_support::TestDatabase> g_db;
std::unique_ptr<testing_support::VIZOR_FRMPSS_RMX> g_rmx;
std::unique_ptr<ui::FlexGrid> g_grid;

// Ten rows per RMX (or document) of the range.
std::vector<bench_book::TableFill> book() {
    // Each entry builds one INSERT from the name of a row source that has a `seq` column. The same
    // seq serves as RMX and as NR_FISCAL, so every RMX of the book pairs with exactly one
    // document.
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) SELECT seq, 1, 502, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            // CRS runs from 1 to 1000 over the book, while the target document uses 2001, so no
            // book document shares the target's CRS.
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) SELECT seq, 1, 1 + MOD(seq, 1000), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fatlog_fatfiscal (NR_FISCAL, vTotServ, vTotVda, vTotFAT, SIT_REG) SELECT seq, 10, 5, 15, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, vBC_ICMS, vICMS, pICMS,"
                                  " vIPI, CFOP, SIT_REG) SELECT r.seq, k.seq, 1 + MOD(r.seq * 10 + k.seq, 500), 1.5, 'UN', 10, 15, 15,"
                                  " 2.7, 18, 1.5, '5.102', 'E' FROM ") + seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
        [](const QString& seq) {
            // r.seq * 10 + k.seq gives every unit its own order number: RMX 100001 takes 1000011
            // to 1000020 and RMX 100002 starts at 1000021. The highest is 10 times the last RMX
            // plus 10, which is why run() puts the target's orders above that range. The ten units
            // of one RMX share a product, unlike its order lines.
            return QStringLiteral("INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE,"
                                  " OS_ADECLI, OS_UTIL, QTD_VOL, SIT_ITEM, SPK, SIT_REG) SELECT r.seq, k.seq, 0, 1 + MOD(r.seq, 500),"
                                  " 'PN', 1, r.seq, CURDATE(), 100, r.seq * 10 + k.seq, r.seq * 10 + k.seq, 1, 'OK', 502, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, cPROD, xProd, qCom, uCOM, vUnCom, vProd,"
                                  " vICMS, vIPI, vNF, IDcstICMS, SPK, SIT_REG) SELECT r.seq, k.seq, 1 + MOD(r.seq, 500), 'C', 'PRODUTO',"
                                  " 1.5, 'UN', 10, 15, 2.7, 1.5, 16.5, 1, 502, 'E' FROM ") + seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
    };
}

// Times one load of 500 rows and counts its statements.
void timeLoad(benchmark::State& state, const std::function<int()>& load) {
    // Collects the statements of every iteration; into() then hands them to the benchmark state
    // once the loop is over.
    bench::Sent sent;
    int rows = 0;
    for (auto _ : state) {
        // The mark is taken right before the load, so statements sent earlier, by the fills or the
        // warm-up, stay out of the count.
        const bench::Sent::Mark before = bench::Sent::mark();
        rows = load();
        sent.add(before);
    }
    state.counters["rows"] = rows;
    sent.into(state);
    // Checked after the loop, outside the timing, on the row count of the last iteration. The
    // target has two identical rows in FISCAL_ARQLF_ARQSAIDA, so a load that joined through them
    // without removing the duplicates would give 1000 rows and be refused here.
    if (rows != 500) bench::refuse(state, "not 500 rows");
}

// Runs once per round of the alternation, so the registry is emptied first; otherwise the
// benchmarks of earlier rounds would still be registered and would run again.
MedianReporter measure(int argc, char** argv, bench::Targets& t, const std::string& book) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Each load returns the number of rows it reports, which timeLoad() compares with 500. All
    // four read the same target, so a difference between the books comes from the rows around it
    // and not from the amount loaded.
    const std::pair<const char*, std::function<int()>> runs[] = {
        {"CARREGAR_GRIDPEDIDO/500", [] { return rmxgrids::CARREGAR_GRIDPEDIDO(g_rmx.get(), {.rmx = kTarget, .nrFiscal = kTarget}).count; }},
        {"CARREGAR_GRIDRELDADOS_SERVICO/500", [] { return rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(g_rmx.get(), kTarget).count; }},
        {"CARREGAR_GRID_ITENS_NOTA/500", [] { return CARREGAR_GRID_ITENS_NOTA(g_grid.get(), kTarget).count; }},
        {"CARREGAR_GRIDRELDADOS/500", [] { return rmxgrids::CARREGAR_GRIDRELDADOS(g_rmx.get(), kTarget).items.count; }},
    };
    std::vector<std::string> names;
    for (const auto& [name, load] : runs) {
        // The init-capture copies the function into the registered benchmark, which runs only
        // after this loop has ended and its bindings are gone.
        bench::timed(bench::add(name, [load = load](benchmark::State& st) { timeLoad(st, load); })->Unit(benchmark::kMillisecond));
        names.push_back(name);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    answers(t, reporter, names, book);
    return reporter;
}

// Called after each of the two fills: without fresh table statistics the optimizer could choose
// plans from the row counts before the fill. It also loads the grids, so g_rmx, g_grid and the
// target's rows must already exist.
void analyze() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE VIZOR_RMX, VIZOR_RMX_RELDADOS, vizor_rmx_arqpedido, FISCAL_ARQLF, FISCAL_ARQLF_ARQSAIDA, FISCAL_ARQLF_RELNOTA,"
        " fatlog_fatfiscal, OS, SIS_PRODUTO, SIS_PRODUTO_PNCLIENTE;"));
    // Warm the caches the timed calls use.
    for (int i = 0; i < 5; ++i) {
        rmxgrids::CARREGAR_GRIDPEDIDO(g_rmx.get(), {.rmx = kTarget, .nrFiscal = kTarget});
        rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(g_rmx.get(), kTarget);
        CARREGAR_GRID_ITENS_NOTA(g_grid.get(), kTarget);
    }
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 rmxs = bench::size("TESRON_BENCH_RMX", 100000, 100);
    // One percent of the book: 100000 gives 1000. The lower bound of 1 matters for sizes under
    // 100, where the integer division gives 0 and the first fill would have an empty range.
    const qint64 small = std::max<qint64>(rmxs / 100, 1);

    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    // One number is used as both RMX and NR_FISCAL, so it has to be free in every table that the
    // target or the book writes under either key.
    kTarget = bench::keyAbove(*g_db, V,
                              {QStringLiteral("VIZOR_RMX.RMX"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_ARQSAIDA.NR_FISCAL"),
                               QStringLiteral("FISCAL_ARQLF_ARQSAIDA.RMX"), QStringLiteral("fatlog_fatfiscal.NR_FISCAL"),
                               QStringLiteral("vizor_rmx_arqpedido.RMX"), QStringLiteral("VIZOR_RMX_RELDADOS.RMX"),
                               QStringLiteral("FISCAL_ARQLF_RELNOTA.NR_FISCAL")},
                              100000);
    kFirst = kTarget + 1;
    // The target's own orders, above the demo's and the order numbers the book's units name.
    const qint64 orders = bench::keyAbove(*g_db, V, {QStringLiteral("OS.NR_OS"), QStringLiteral("OS_ARQUIVO_RESTRICAO.NR_OS")}, 1000000,
                                          10 * (kFirst + rmxs) + 11);
    // 500 products with two customer part numbers each; the target RMX and document with 500
    // lines, units (each with its service order and restriction) and items.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cSetor, IdTITEN, SIT_REG)"
        " SELECT seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 701, 1, 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) VALUES (%1, 1, 502, 'E');"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (%1, 1, 2001, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (%1, %1, 'E'), (%1, %1, 'E');"
        "INSERT INTO fatlog_fatfiscal (NR_FISCAL, vTotServ, vTotVda, vTotFAT, SIT_REG) VALUES (%1, 100, 50, 150, 'E');"
        "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd, vFrete, vDesc,"
        " vBC_ICMS, vICMS, pICMS, vIPI, pIPI, CFOP, cEan, vNF, SIT_REG)"
        " SELECT %1, seq, seq, 2.5, 'UN', 2.5, 'UN', '84713012', 10.1234, 10.1234, 25.31, 1, 0.5, 25.31, 4.56, 18, 2.53, 10,"
        " '5.102', '7891234567895', 28.34, 'E' FROM seq_1_to_500;"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_REG)"
        " SELECT %2 + seq, 2001, seq, CONCAT('P9', seq), CONCAT('SN9', seq), CONCAT('CL9', seq), 519, 'E' FROM seq_1_to_500;"
        "INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, PN_DIVERGE) SELECT %2 + seq, 'PN-DIV' FROM seq_1_to_500;"
        "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE, OS_ADECLI, OS_UTIL,"
        " QTD_VOL, SIT_ITEM, SPK, SIT_REG) SELECT %1, seq, 0, seq, CONCAT('PN-', seq), 1, 4512, CURDATE(), 1234.5, %2 + seq,"
        " %2 + seq, 1, 'OK', 502, 'E' FROM seq_1_to_500;"
        "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, cPROD, xProd, PN_CLIENTE, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom,"
        " vProd, vUnTrib, vFrete, vIPI, vIST, vNF, IDcstICMS, IDcstIPI, IDcstPIS, IDcstCOFINS, vBC_ICMS, pICMS, vICMS, vPIS, vCOFINS,"
        " SPK, SIT_REG) SELECT %1, seq, seq, CONCAT('C', seq), CONCAT('PRODUTO ', seq), CONCAT('PN-', seq), 2.5, 'UN', 2.5, 'UN',"
        " '84713012', 10.1234, 25.31, 10.1234, 1, 2.53, 0, 28.84, 1, 2, 1, 1, 25.31, 18, 4.56, 0.42, 1.92, 502, 'E' FROM seq_1_to_500;")
                                              .arg(kTarget)
                                              .arg(orders));

    testing_support::signIn(1);
    g_rmx = std::make_unique<testing_support::VIZOR_FRMPSS_RMX>();
    g_grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDRELNOTA"), nullptr);

    bench::Targets t("bench_rmx_grids");
    // The two fills meet without a gap or an overlap. With the default size this one writes 1000
    // RMXs from kFirst, and the second writes the other 99000 from kFirst + 1000.
    bench_book::fill(*g_db, kFirst, kFirst + small - 1, book());
    analyze();
    // Constructed between the fills, while the small book is the only one in the database. Moving
    // it below the second fill would leave it no small book to start from.
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, kFirst + small, kFirst + rmxs - 1, book());
    analyze();
    const auto [atSmall, atLarge] = books.alternate(
        [&](bench::Book b) { return measure(argc, argv, t, std::to_string(b == bench::Book::Small ? small : rmxs) + " RMXs"); });
    benchmark::Shutdown();

    // Confirms that the large book is complete, since a short fill would make the growth
    // comparison meaningless. The target is kFirst - 1 and the demo's rows lie below it, so
    // neither is counted.
    t.equal("RMXs in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX WHERE RMX >= %1").arg(kFirst)).toDouble(), double(rmxs));
    for (const auto& [name, ms] : atLarge.millis) {
        t.atMost(name, ms, screen_bench::kFirstScreenMs, " ms");
        // True only for names that start with this prefix; that load may send two statements, the
        // others one. This bool hides the outer `orders`, the base of the target's order numbers,
        // within the loop.
        const bool orders = name.rfind("CARREGAR_GRIDPEDIDO/", 0) == 0;
        t.grows(name, atSmall.time(name), atLarge.time(name), 2.0, bench::Targets::kGrowthSlackMs, atSmall.wait(name), atLarge.wait(name));
        t.noMoreThan(name + " statements", screen_bench::figure(atLarge.statements, name), orders ? 2 : 1, "", true);
    }
    // Released here while `screens` is still alive. As globals they would otherwise be destroyed
    // after main() returns, when `screens`, a local of run(), is already gone.
    g_rmx.reset();
    g_grid.reset();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rmx_grids", [&] { return run(argc, argv); });
}
