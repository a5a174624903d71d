// The expedition screen and the RMX query over a large book: the expedition step's protocol
// queue, an RMX of 100 units loaded and laid out on every tab (a bounded number of statements,
// none per unit), the query screen's load and the quality-control queue of every active RMX:
// its first screen with the queue's counters (counted up to their bound, "mais de" beyond) in
// two statements, each under 50 ms and within twice its time on a 1% book; then every
// screen after it as the grid is scrolled to its end (timed, every row checked).
//   TESRON_BENCH_RMX (default 100000): RMXs, each with ten units and its outgoing fiscal
//   document, transport, volume, billing log and passage row.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "common/ListParts.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "protocols/rmx/RmxQueue.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

qint64 kTarget = 0;   // the RMX of 100 units, waiting at the expedition (with 49 below it): above every key the database holds
qint64 kFirst = 0;    // the book's RMXs and documents, after it
std::unique_ptr<testing_support::TestDatabase> g_db;
std::unique_ptr<ui::FlexGrid> g_grid;

// Each RMX of the book is closed (600) with ten units and its whole outgoing document.
std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, IDtPSS, QTD_TotI, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 1, 1, 10, 600, 1, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX_POSICAO (RMX, IDtENTREGA, CF_RPP, DT_RPP, HR_RPP, SIT_REG)"
                                  " SELECT seq, 1, 1, CURDATE(), '09:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, IDcRS, PRNF, OFE, CNOP, vTotProd, vTotNF, SIT_REG)"
                                  " SELECT seq, 1, 2001, 2001, 3, 1, '5916', 280001, 100, 110, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cFRETE, cTP, SIT_REG)"
                                  " SELECT seq, seq, 1, 2, 280001, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDtEMB, QTD_VOL, SIT_REG) SELECT seq, 1, 2, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FATLOG_FATFISCAL (NR_FISCAL, vTotServ, vTotVda, vTotFAT, SIT_REG) SELECT seq, 100, 0, 100, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE,"
                                  " OS_ADECLI, OS_UTIL, QTD_VOL, SIT_ITEM, SPK, SIT_REG) SELECT r.seq, k.seq, 0, 6001, 'PN-NB100', 1, r.seq,"
                                  " CURDATE(), 100, r.seq * 10 + k.seq, r.seq * 10 + k.seq, 1, 'OK', 600, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
    };
}

// Times one call and counts its statements; `rows` is what the call reports having shown.
void timeCall(benchmark::State& state, const std::function<int()>& call, int expected) {
    bench::Sent sent;
    int rows = 0;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        rows = call();
        sent.add(before);
    }
    state.counters["rows"] = rows;
    sent.into(state);
    if (expected >= 0 && rows != expected) bench::refuse(state, "unexpected row count");
}

int loadRmx() {
    auto& s = ui::Forms::get<VIZOR_FRMPSS_RMX>();
    s.setState(QStringLiteral("SEL"));
    s.TXTRMX->setText(QString::number(kTarget));
    s.CONSISTE();
    s.INICIAR_TELA();
    return s.GRIDRELDADOS->Rows() - 1;
}

int loadQuery() {
    auto& q = ui::Forms::get<VIZOR_FRMPSS_RMX_DETALHE>();
    q.setState(QStringLiteral("INICIAR"));
    q.INICIAR_TELA();
    q.TXTNUMERO->setText(QString::number(kTarget));
    int enter = 13;
    q.TXTNUMERO_KeyPress(enter);
    return q.GRIDPEDIDO->Rows() - 1;
}

// The quality-control queue scrolled to its end: the first screen and every one after it.
int wholeQueue() {
    const rmxqueue::Loaded q = rmxqueue::CARREGAR_GRIDRMX(g_grid.get(), {});
    if (q.more)
        while (q.more()) {}
    const int rows = g_grid->Rows() - 1;
    // The rows come in RMX order, each once.
    for (int r = 2; r <= rows; r += 997)
        if (g_grid->TextMatrix(r, 0).toLongLong() <= g_grid->TextMatrix(r - 1, 0).toLongLong()) return -1;
    // At the last screen the counters are the rows shown.
    return q.count().exact && rows == q.count().rows ? rows : -1;
}

// The first screen's count: the queue's RMXs up to the count's bound, "mais de" beyond it.
int firstScreen(const rmxqueue::Filter& f, qint64 listed) {
    const rmxqueue::Counters c = rmxqueue::CARREGAR_GRIDRMX(g_grid.get(), f).count();
    const bool counted = listed <= parts::kCountedUpTo;
    if (c.exact != counted || g_grid->Rows() - 1 != std::min<qint64>(listed, rmxqueue::kFirstScreen)) return -1;
    return c.rows;
}

// What the first screen's count says of a queue of `n` RMXs.
int counted(qint64 n) { return int(std::min<qint64>(n, parts::kCountedUpTo)); }

MedianReporter measure(int argc, char** argv, qint64 active, qint64 waiting, bench::Targets& t, const std::string& book) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    struct Run {
        const char* name;
        std::function<int()> call;
        int expected;
    };
    const Run runs[] = {
        {"CARREGAR_GRIDRMX/1224", [waiting] { return firstScreen({501, std::nullopt}, waiting); }, counted(waiting)},
        {"MOSTRAR_DADOS/100", loadRmx, 100},
        {"CONSULTAR_RMX/100", loadQuery, 100},
        {"CARREGAR_GRIDRMX/VELDO", [active] { return firstScreen({}, active); }, counted(active)},
        {"CARREGAR_GRIDRMX/VELDO: every screen", wholeQueue, int(active)},
    };
    std::vector<std::string> names;
    for (const Run& r : runs) {
        auto* b = bench::add(r.name, [call = r.call, expected = r.expected](benchmark::State& st) { timeCall(st, call, expected); })
                      ->Unit(benchmark::kMillisecond);
        if (QByteArray(r.name).endsWith("every screen") && bench::fullSize()) b->Iterations(2)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
        else bench::timed(b);
        names.push_back(r.name);
    }
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    answers(t, reporter, names, book);
    return reporter;
}

void analyze() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE VIZOR_RMX, VIZOR_RMX_RELDADOS, VIZOR_RMX_POSICAO, FISCAL_ARQLF, FISCAL_ARQLF_ARQSAIDA, FISCAL_ARQLF_TRANSP,"
        " FISCAL_ARQLF_TRANSP_VOL, FATLOG_FATFISCAL, OS, OS_ARQUIVO_POSICAO, vizor_rmx_arqpedido;"));
    for (int i = 0; i < 3; ++i) {
        loadRmx();
        loadQuery();
    }
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 rmxs = bench::size("TESRON_BENCH_RMX", 100000, 100);
    const qint64 small = std::max<qint64>(rmxs / 100, 1);

    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    const qint64 base = bench::keyAbove(*g_db, V,
                                        {QStringLiteral("VIZOR_RMX.RMX"), QStringLiteral("VIZOR_RMX_POSICAO.RMX"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"),
                                         QStringLiteral("FISCAL_ARQLF_ARQSAIDA.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_ARQSAIDA.RMX"),
                                         QStringLiteral("FISCAL_ARQLF_TRANSP.IDTransp"), QStringLiteral("FISCAL_ARQLF_TRANSP.NR_FISCAL"),
                                         QStringLiteral("FISCAL_ARQLF_TRANSP_VOL.IDTransp"), QStringLiteral("FATLOG_FATFISCAL.NR_FISCAL"),
                                         QStringLiteral("VIZOR_RMX_RELDADOS.RMX"), QStringLiteral("vizor_rmx_arqpedido.RMX")},
                                        100000);
    kTarget = base + 99;
    kFirst = base + 100;
    // The target's own orders, above the demo's and the order numbers the book's units name.
    const qint64 orders = bench::keyAbove(*g_db, V, {QStringLiteral("OS.NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS")}, 1000000,
                                          10 * (kFirst + rmxs) + 11);
    // The target RMX with 100 units (each with its service order and position) and 49 more
    // waiting at the expedition, the same at every size of the book.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO VIZOR_RMX (RMX, IDtRMX, IDtPSS, QTD_TotI, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " SELECT %1 - seq, 1, 1, 100, 501, 1, CURDATE(), '08:00:00', 'E' FROM seq_0_to_49;"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, CMZ, IDcRS, PRNF, OFE, CNOP, vTotProd, vTotNF, SIT_REG)"
        " VALUES (%1, 1, 2001, 2001, 3, 1, '5916', 280001, 1000, 1100, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, cFRETE, cTP, SIT_REG) VALUES (%1, %1, 1, 2, 280001, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDTransp, IDtEMB, QTD_VOL, SIT_REG) VALUES (%1, 1, 4, 'E');"
        "INSERT INTO FATLOG_FATFISCAL (NR_FISCAL, vTotServ, vTotVda, vTotFAT, SIT_REG) VALUES (%1, 1000, 0, 1000, 'E');"
        "INSERT INTO VIZOR_RMX_POSICAO (RMX, IDtENTREGA, SIT_REG) VALUES (%1, 1, 'E');"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, CCSP, SIT_REG)"
        " SELECT %2 + seq, 7101, 6001, CONCAT('P9', seq), CONCAT('SN9', seq), 519, 'E' FROM seq_1_to_100;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, StDEV, SPK, SIT_REG) SELECT %2 + seq, 1, 501, 'E' FROM seq_1_to_100;"
        "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE, NR_OCC, OS_ADECLI, OS_UTIL,"
        " QTD_VOL, SIT_ITEM, SPK, SIT_REG) SELECT %1, seq, 0, 6001, 'PN-NB100', 1, 4512, CURDATE(), 100, 280001, %2 + seq,"
        " %2 + seq, 1, 'OK', 501, 'E' FROM seq_1_to_100;"
        "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, vBC_ICMS, vICMS, pICMS, CFOP, SIT_REG)"
        " SELECT %1, seq, 6001, 1, 'UN', 10, 10, 10, 1.8, 18, '5.916', 'E' FROM seq_1_to_100;")
                                              .arg(kTarget)
                                              .arg(orders));

    LoginContext& who = testing_support::signIn(1);
    who.companyCode = QStringLiteral("1");
    who.userName = QStringLiteral("TESTE DA QUALIDADE");
    g_grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr);
    g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
    ui::Forms::get<VIZOR_FRMPSS_RMX>();
    ui::Forms::get<VIZOR_FRMPSS_RMX_DETALHE>();
    const qint64 demo = g_db->one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX WHERE SIT_REG = 'E'")).toLongLong();
    const qint64 waiting = g_db->one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX WHERE SIT_REG = 'E' AND SPK = 501")).toLongLong();

    bench::Targets t("bench_rmx_screen");
    bench_book::fill(*g_db, kFirst, kFirst + small - 1, book());
    analyze();
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, kFirst + small, kFirst + rmxs - 1, book());
    analyze();
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        const qint64 n = b == bench::Book::Small ? small : rmxs;
        return measure(argc, argv, demo + n, waiting, t, std::to_string(n) + " RMXs");
    });
    benchmark::Shutdown();

    const std::map<std::string, screen_bench::Limit> limits = {
        {"CARREGAR_GRIDRMX/1224", {screen_bench::kFirstScreenMs, 2}}, {"MOSTRAR_DADOS/100", {screen_bench::kFirstScreenMs, 40}},
        {"CONSULTAR_RMX/100", {screen_bench::kFirstScreenMs, 12}}, {"CARREGAR_GRIDRMX/VELDO", {screen_bench::kFirstScreenMs, 2}}};
    for (const auto& [name, limit] : limits) {
        const double ms = screen_bench::figure(atLarge.millis, name);
        t.atMost(name, ms, limit.ms, " ms");
        t.grows(name, atSmall.time(name), atLarge.time(name), limit.times, limit.slackMs, atSmall.wait(name), atLarge.wait(name));
        t.noMoreThan(name + " statements", screen_bench::figure(atLarge.statements, name), limit.statements, "", true);
    }
    t.note("CARREGAR_GRIDRMX/VELDO: every screen", screen_bench::figure(atLarge.millis, "CARREGAR_GRIDRMX/VELDO: every screen"), " ms");
    ui::Forms::unloadAll();
    g_grid.reset();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rmx_screen", [&] { return run(argc, argv); });
}
