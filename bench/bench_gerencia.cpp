// The fiscal management console's pendency search of one customer over one month, on a small
// and a large return ledger (10,000 and 1,000,000 rows over a hundred days, fifty customers,
// 200,000 products): one statement under 50 ms, the large book within twice the small one,
// the party and period served by an index of the ledger (EXPLAIN); and its general consult of
// one customer at its cap of 4,000 rows in one statement, under 50 ms as well and the large book
// within twice the small one (the customer, 51, has the same 4,100 rows in both books).
//   TESRON_BENCH_GF_SMALL (default 10000), TESRON_BENCH_GF_LARGE (default 1000000),
//   TESRON_BENCH_GF_PRODUCTS (default 200000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "forms/GridFill.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "reports/GerenciaSearch.h"
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
qint64 g_perDay = 1000;
qint64 g_products = 200000;
ui::FlexGrid* g_grid = nullptr;
VIZOR_FRMGERENCIAFISCAL* g_console = nullptr;

QString day() { return QStringLiteral("DATE('2025-01-01') + INTERVAL (seq DIV %1) DAY").arg(g_perDay); }

void fill(qint64 from, qint64 to) {
    const QString product = QStringLiteral("1 + MOD(seq * 7919, %1)").arg(g_products);
    std::vector<bench_book::TableFill> tables{
        [product](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, CODPROD, RMR, NR_NFE, DT_NFE, CCSP, SIT_ITEM, SPK,"
                                  " DT_EM, SIT_FAT, SIT_REG) SELECT seq, 1 + MOD(seq, 50), 1 + MOD(seq, 50), 1, %1, seq, seq DIV 20, %2, 519,"
                                  " 'PENDENTE', 400 + MOD(seq, 300), %2, 'E', 'E' FROM ").arg(product, day()) + seq;
        },
        [product](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, DT_EM, SIT_REG) SELECT seq, seq, %1, %2, 'E' FROM ").arg(product, day()) + seq;
        },
    };
    bench_book::fill(*g_db, from, to, tables);
}

// Customer 51's rows, more than the general consult shows, the same in both books: keys above
// the large book's, dated a year before its first day.
constexpr qint64 kAtCap = 4100, kAtCapFirst = 100000001;
void fillAtCap() {
    const QString product = QStringLiteral("1 + MOD(seq * 7919, %1)").arg(g_products);
    g_db->sql(QStringLiteral("VANTORIS"),
              QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, CODPROD, RMR, NR_NFE, DT_NFE, CCSP, SIT_ITEM, SPK, DT_EM, SIT_FAT,"
                             " SIT_REG) SELECT seq, 51, 51, 1, %1, seq, seq DIV 20, '2024-01-01', 519, 'PENDENTE', 400 + MOD(seq, 300),"
                             " '2024-01-01', 'E', 'E' FROM seq_%2_to_%3;"
                             "INSERT INTO OS (NR_OS, RMR, CODPROD, DT_EM, SIT_REG) SELECT seq, seq, %1, '2024-01-01', 'E' FROM seq_%2_to_%3;")
                  .arg(product)
                  .arg(kAtCapFirst)
                  .arg(kAtCapFirst + kAtCap - 1));
}

// Customer 7 over days 30 to 59 of the book, by the ledger row's own date.
pendency::Filter month() {
    pendency::Filter f;
    f.dateField = QStringLiteral("EMISSÃO");
    f.mode = QStringLiteral("PERIODO");
    f.start = QStringLiteral("31/01/2025");
    f.end = QStringLiteral("01/03/2025");
    f.partyKind = QStringLiteral("1");
    f.partyName = QStringLiteral("CLIENTE 7");
    f.scope = QStringLiteral("RAZAO");
    f.crs = QStringLiteral("7");
    f.workingDate = QDate(2025, 6, 15);
    return f;
}

qint64 runSearch() {
    const SqlText sql = gerencia::pendencyStatement(month());
    const gridtable::Columns columns = gerencia::pendencyColumns(QDate(2025, 6, 15));
    gridtable::layout(g_grid, columns);
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    return gridtable::fill(g_grid, columns, rs).count;
}
qint64 runGeneral() {
    g_console->CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    return g_console->TOTAL_ITENS;
}

const std::vector<screen_bench::Build> kBuilds{{"PESQUISA", runSearch}, {"CONSULTA_GERAL", runGeneral}};
screen_bench::Builds g_builds;
std::string runName(const screen_bench::Build& b, qint64 rows) { return screen_bench::Builds::runName(b, rows); }

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    login::edit().workingDate = QDate(2025, 6, 15);
    const qint64 small = bench::size("TESRON_BENCH_GF_SMALL", 10000, 100);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_GF_LARGE", 1000000));
    g_products = std::max<qint64>(10, bench::size("TESRON_BENCH_GF_PRODUCTS", 200000));
    g_perDay = std::max<qint64>(1, small / 100);
    screen_bench::emptyBook(g_db, {QStringLiteral("OS.NR_OS"), QStringLiteral("FISCAL_LFRELRETORNO.NR_OS"), QStringLiteral("SIS_PRODUTO.CODPROD")});
    screen_bench::products(*g_db, g_products);
    QWidget host;
    g_grid = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &host, 2, 2);
    // The general consult of customer 51's pending units, whatever their status.
    auto console = std::make_unique<VIZOR_FRMGERENCIAFISCAL>();
    g_console = console.get();
    g_console->CMBSTATUS->AddItem(QStringLiteral("TODOS"));
    g_console->CMBSTATUS->setText_(QStringLiteral("TODOS"));
    g_console->host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("51"));
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    const QString analysed = QStringLiteral("FISCAL_LFRELRETORNO, OS");
    fill(1, small);
    fillAtCap();
    bench::TwoBooks books(*g_db);
    fill(small + 1, large);
    g_builds.alternate(books, analysed, kBuilds, small, large, reporter);
    benchmark::Shutdown();

    bench::Targets t("bench_gerencia");
    const qint64 inMonth = g_db->one(QStringLiteral("VANTORIS"),
                                     QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO A WHERE A.CRS = 7 AND A.SIT_REG = 'E' AND A.SPK <= 600"
                                                    " AND A.DT_EM >= '2025-01-31' AND A.DT_EM < '2025-03-02'")).toLongLong();
    const qint64 found = g_builds.found[runName(kBuilds[0], large)];
    t.answer("PESQUISA found in the month", std::to_string(found), std::to_string(inMonth) + ", same as small book, > 0",
             found == inMonth && found == g_builds.found[runName(kBuilds[0], small)] && found > 0);
    const qint64 customer = g_db->one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO WHERE CRS = 51")).toLongLong();
    for (const qint64 book : {small, large}) {
        const qint64 general = g_builds.found[runName(kBuilds[1], book)];
        t.answer(std::string("CONSULTA_GERAL rows") + (book == small ? " (small book)" : ""), std::to_string(general),
                 customer > 4000 ? "4000 (the cap)" : std::to_string(customer), general == std::min<qint64>(customer, 4000));
    }
    answers(t, reporter, {runName(kBuilds[0], small), runName(kBuilds[0], large), runName(kBuilds[1], small), runName(kBuilds[1], large)});
    for (const auto& [b, what] : {std::pair{kBuilds[0], " (one customer, a month)"}, std::pair{kBuilds[1], " (at its cap)"}}) {
        const double c = screen_bench::figure(reporter.millis, runName(b, large));
        t.atMost(std::string(b.name) + what, c, screen_bench::kFirstScreenMs, " ms");
        t.grows(std::string(b.name) + what, reporter.time(runName(b, small)), reporter.time(runName(b, large)), 2.0, bench::Targets::kGrowthSlackMs,
                reporter.wait(runName(b, small)), reporter.wait(runName(b, large)));
    }
    t.noMoreThan("PESQUISA statements", double(g_builds.statements["PESQUISA"]), 1, "");
    t.noMoreThan("CONSULTA_GERAL statements", double(g_builds.statements["CONSULTA_GERAL"]), 1, "");
    screen_bench::judgeIndexed(t, "PESQUISA plan of the ledger", gerencia::pendencyStatement(month()), QStringLiteral("A"),
                               "an index of the party and period");
    console.reset();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_gerencia", [&] { return run(argc, argv); });
}
