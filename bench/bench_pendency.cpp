// The fiscal-pendency console's searches of one customer over one month, on a small and a
// large return ledger (10,000 and 1,000,000 rows, the small book a hundred days, fifty
// customers, 200,000 products): the analytic and the grouped search each in one statement, the
// staging rebuild in a bounded number of statements, and the first screen of the console's
// default unit order, of every pending row and of the month, read in order from the unit index
// in at most two statements (the first rows of the whole answer): each under 50 ms and within
// twice its time on the small book, the party and the period served by an index of the ledger
// (EXPLAIN). The console's grid filled with 10,000 analytic rows (the small book's, over again)
// under 200 ms, shown.
//   TESRON_BENCH_PD_SMALL (default 10000), TESRON_BENCH_PD_LARGE (default 1000000),
//   TESRON_BENCH_PD_PRODUCTS (default 200000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "reports/PendencySearch.h"
#include "reports/StagingGrid.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
qint64 g_perDay = 1000;
qint64 g_products = 200000;

QString day() { return QStringLiteral("DATE('2025-01-01') + INTERVAL (seq DIV %1) DAY").arg(g_perDay); }

void fill(qint64 from, qint64 to) {
    const QString product = QStringLiteral("1 + MOD(seq * 7919, %1)").arg(g_products);
    std::vector<bench_book::TableFill> tables{
        [product](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, CRS, CMZ, IDtRS, CODPROD, NR_NFE, DT_NFE, CCSP, SIT_ITEM, SPK,"
                                  " QTDE, DT_EM, SIT_REG) SELECT seq, seq, 1 + MOD(seq, 50), 1 + MOD(seq, 50), 1, %1, seq DIV 20, %2, 519,"
                                  " 'PENDENTE', 400 + MOD(seq, 500), 1 + MOD(seq, 3), %2, 'E' FROM ").arg(product, day()) + seq;
        },
        [product](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, DT_EM, SIT_REG) SELECT seq, seq, %1, %2, 'E' FROM ").arg(product, day()) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_OS, SIT_REG) SELECT seq, 200 + MOD(seq, 700), 1, 'E' FROM ") + seq;
        },
    };
    bench_book::fill(*g_db, from, to, tables);
}

// Customer 7 over days 30 to 59 of the book, by the entry document's date.
pendency::Filter month() {
    pendency::Filter f;
    f.report = QStringLiteral("48");
    f.dateField = QStringLiteral("NF ENTRADA");
    f.mode = QStringLiteral("PERIODO");
    f.start = QStringLiteral("31/01/2025");
    f.end = QStringLiteral("01/03/2025");
    f.partyKind = QStringLiteral("1");
    f.partyName = QStringLiteral("CLIENTE 7");
    f.scope = QStringLiteral("FILIAL");
    f.crs = QStringLiteral("7");
    f.workingDate = QDate(2025, 6, 15);
    return f;
}

qint64 runAnalytic() { return pendency::analytic(month()).rows.size(); }
qint64 runGrouped() {
    pendency::Filter f = month();
    f.boxes.add(grouping::Box::Produto);
    return pendency::grouped(f).total;
}
qint64 runStaging() {
    pendency::Filter f = month();
    f.boxes.add(grouping::Box::Produto);
    return pendency::GRAVAR_ZXTEMP_RELDEREC(f, 1);
}
// The console's first screen in unit order ("TEMPO", its default): of every pending row, and of
// the one customer's month.
pendency::Filter everyRow() {
    pendency::Filter all;
    all.report = QStringLiteral("48");
    all.order = QStringLiteral("TEMPO");
    all.workingDate = QDate(2025, 6, 15);
    return all;
}
pendency::Filter monthInUnitOrder() {
    pendency::Filter f = month();
    f.order = QStringLiteral("TEMPO");
    return f;
}
QStringList g_firstScreen;   // the first screen's ledger keys, in order
qint64 runFirstScreen() {
    const pendency::Screen s = pendency::analyticScreen(everyRow());
    g_firstScreen.clear();
    for (const QStringList& row : s.result.rows) g_firstScreen << row[pendency::A_ID];
    return s.result.rows.size();
}
qint64 runMonthScreen() { return pendency::analyticScreen(monthInUnitOrder()).result.rows.size(); }
const std::vector<screen_bench::Build> kBuilds{{"ANALITICO", runAnalytic}, {"SINTETICO", runGrouped}, {"ZXTEMP_RELDEREC", runStaging},
                                               {"PRIMEIRA_TELA", runFirstScreen}, {"PRIMEIRA_TELA_MES", runMonthScreen}};
// The first rows of the whole answer in unit order, read another way.
QStringList firstOfWhole(int n) {
    QStringList ids;
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    for (db::Recordset rs(QStringLiteral("SELECT A.ID FROM FISCAL_LFRELRETORNO A JOIN OS_ARQUIVO_POSICAO B1 ON B1.NR_OS = A.NR_OS"
                                         " WHERE A.SIT_REG = 'E' AND B1.SPK <= 999 ORDER BY A.NR_OS, A.ID LIMIT ?"),
                          {n});
         !rs.EOF_(); rs.MoveNext())
        ids << rs["ID"].toString();
    return ids;
}
std::map<qint64, bool> g_firstScreenInOrder;   // per book: the first screen is the whole answer's first rows
screen_bench::Builds g_builds;
std::string runName(const screen_bench::Build& b, qint64 rows) { return screen_bench::Builds::runName(b, rows); }

// The console's grid as a search leaves it: laid out for the analytic view, then filled with
// 10,000 rows of the small book's whole ledger (its rows over again when it holds fewer),
// on screen, the view told.
constexpr int kGridRows = 10000;
qint64 g_gridFilled = 0;
void runGrid(MedianReporter& reporter) {
    pendency::Filter all;
    all.report = QStringLiteral("48");
    all.workingDate = QDate(2025, 6, 15);
    const pendency::Result found = pendency::analytic(all);
    if (found.rows.isEmpty()) bench::fail(QStringLiteral("the small book gave no analytic row"));
    auto ten = std::make_shared<pendency::Result>();
    for (int i = 0; i < kGridRows; ++i) ten->rows << found.rows[i % found.rows.size()];
    auto grid = std::make_shared<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr, 2, 2);
    grid->resize(1100, 500);
    grid->show();
    const gridtable::Columns cols = pendency::analyticColumns(false);
    auto fill = [grid, ten, cols] {
        grid->Clear();
        grid->setCols(int(cols.size()));
        grid->setRows(1);
        for (int c = 0; c < cols.size(); ++c) {
            grid->setTextMatrix(0, c, cols[c].title);
            grid->setColWidth(c, cols[c].width);
            grid->setColAlignment(c, cols[c].align);
        }
        pendency::fillGrid(*ten, *grid);
        grid->refreshNow();
        QApplication::processEvents();
        return grid->Rows() - 1;
    };
    benchmark::ClearRegisteredBenchmarks();
    bench::timed(bench::add("GRID/10000", [fill](benchmark::State& st) {
        for (auto _ : st) g_gridFilled = fill();
    })->Unit(benchmark::kMillisecond));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (grid->TextMatrix(kGridRows, pendency::A_OS) != ten->rows.back()[pendency::A_OS]) g_gridFilled = -1;
    // The run holds the grid: it goes now, while the application it belongs to is still there.
    benchmark::ClearRegisteredBenchmarks();
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    login::edit().workingDate = QDate(2025, 6, 15);
    const qint64 small = bench::size("TESRON_BENCH_PD_SMALL", 10000, 100);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_PD_LARGE", 1000000));
    g_products = std::max<qint64>(10, bench::size("TESRON_BENCH_PD_PRODUCTS", 200000));
    // A hundred days in the small book, so its month is the large book's month too.
    g_perDay = std::max<qint64>(1, small / 100);
    screen_bench::emptyBook(g_db, {QStringLiteral("OS.NR_OS"), QStringLiteral("FISCAL_LFRELRETORNO.NR_OS"), QStringLiteral("SIS_PRODUTO.CODPROD")});
    screen_bench::products(*g_db, g_products);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter;
    const QString analysed = QStringLiteral("FISCAL_LFRELRETORNO, OS, OS_ARQUIVO_POSICAO");
    fill(1, small);
    bench::TwoBooks books(*g_db);
    fill(small + 1, large);
    g_builds.alternate(books, analysed, kBuilds, small, large, reporter);
    for (const bench::Book b : {bench::Book::Small, bench::Book::Large}) {
        books.use(b);
        runFirstScreen();
        g_firstScreenInOrder[b == bench::Book::Small ? small : large] = g_firstScreen == firstOfWhole(pendency::kAnalyticScreen);
    }
    books.use(bench::Book::Small);
    runGrid(reporter);
    books.use(bench::Book::Large);
    benchmark::Shutdown();

    bench::Targets t("bench_pendency");
    // The month's rows of customer 7, counted another way.
    const qint64 inMonth = g_db->one(QStringLiteral("VANTORIS"),
                                     QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO A JOIN OS_ARQUIVO_POSICAO B1 ON B1.NR_OS = A.NR_OS"
                                                    " WHERE A.CRS = 7 AND A.SIT_REG = 'E' AND A.DT_NFE >= '2025-01-31' AND A.DT_NFE < '2025-03-02'"
                                                    " AND B1.SPK <= 999")).toLongLong();
    const qint64 analytic = g_builds.found[runName(kBuilds[0], large)];
    t.answer("ANALITICO found in the month", std::to_string(analytic), std::to_string(inMonth) + ", same as small book, > 0",
             analytic == inMonth && analytic == g_builds.found[runName(kBuilds[0], small)] && analytic > 0);
    for (const qint64 book : {small, large}) {
        const qint64 n = g_builds.found[runName(kBuilds[3], book)];
        t.answer("PRIMEIRA_TELA rows" + std::string(book == small ? " (small book)" : ""), std::to_string(n),
                 std::to_string(pendency::kAnalyticScreen) + ", the whole answer's first in order",
                 n == pendency::kAnalyticScreen && g_firstScreenInOrder[book]);
    }
    // The month's first screen: as much of the month as a screen holds.
    const qint64 monthScreen = g_builds.found[runName(kBuilds[4], large)];
    t.answer("PRIMEIRA_TELA_MES rows", std::to_string(monthScreen), "the month's, a screen at the most, same as small book",
             monthScreen == std::min<qint64>(inMonth, pendency::kAnalyticScreen) && monthScreen == g_builds.found[runName(kBuilds[4], small)]);
    for (int i = 1; i < 3; ++i) {
        const screen_bench::Build& b = kBuilds[i];
        const qint64 a = g_builds.found[runName(b, small)], c = g_builds.found[runName(b, large)];
        t.answer(std::string(b.name) + " found in the month", std::to_string(c), "same as small book (" + std::to_string(a) + "), > 0", a == c && c > 0);
    }
    answers(t, reporter, [&] {
        std::vector<std::string> names;
        for (const screen_bench::Build& b : kBuilds) names.push_back(runName(b, small)), names.push_back(runName(b, large));
        names.push_back("GRID/10000");
        return names;
    }());
    t.answer("GRID rows filled", std::to_string(g_gridFilled), std::to_string(kGridRows) + ", the last as given", g_gridFilled == kGridRows);
    t.atMost("GRID 10000 analytic rows filled and shown", screen_bench::figure(reporter.millis, "GRID/10000"), 200, " ms");
    for (const screen_bench::Build& b : kBuilds) {
        const double c = screen_bench::figure(reporter.millis, runName(b, large));
        const std::string name(b.name);
        // Each is what a screen waits for: the month's list in another order comes whole, and
        // the grouped view of the rebuild shows after it.
        const std::string what = name == "PRIMEIRA_TELA" ? " (every pending row)" : " (one customer, a month)";
        t.atMost(name + what, c, screen_bench::kFirstScreenMs, " ms");
        t.grows(name + what, reporter.time(runName(b, small)), reporter.time(runName(b, large)), 2.0, bench::Targets::kGrowthSlackMs,
                reporter.wait(runName(b, small)), reporter.wait(runName(b, large)));
    }
    // One statement a search; the rebuild deletes and inserts (with its transaction's own).
    t.noMoreThan("ANALITICO statements", double(g_builds.statements["ANALITICO"]), 1, "");
    t.noMoreThan("SINTETICO statements", double(g_builds.statements["SINTETICO"]), 1, "");
    t.noMoreThan("ZXTEMP_RELDEREC statements", double(g_builds.statements["ZXTEMP_RELDEREC"]), 6, "");
    t.noMoreThan("PRIMEIRA_TELA statements", double(g_builds.statements["PRIMEIRA_TELA"]), 2, "");
    const auto judgePlan = [&t](const char* name, const SqlText& sql) {
        screen_bench::judgeIndexed(t, std::string(name) + " plan of the ledger", sql, QStringLiteral("A"), "an index of the party and period");
    };
    judgePlan("ANALITICO", pendency::analyticStatement(month()));
    judgePlan("PRIMEIRA_TELA_MES", pendency::analyticScreenStatement(monthInUnitOrder(), std::numeric_limits<qint64>::min()));
    screen_bench::judgeIndexed(t, "PRIMEIRA_TELA plan of the ledger", pendency::analyticScreenStatement(everyRow(), std::numeric_limits<qint64>::min()),
                               QStringLiteral("A"), "the unit index, in order");
    pendency::Filter byProduct = month();
    byProduct.boxes.add(grouping::Box::Produto);
    judgePlan("SINTETICO", pendency::groupedStatement(byProduct));
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_pendency", [&] { return run(argc, argv); });
}
