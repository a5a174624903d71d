// The commerce quality-control screen over large RMRs: loading the item grid of an RMR of
// 1,000 items (under 50 ms, with a fixed number of statements, none per row, within twice its
// time on a book of other RMRs' items a hundredth the size), and confirming a test verdict on
// 100 marked items (under 5 s, statements per item bounded).
//   TESRON_BENCH_RMR_ITEMS (default 1000): items of the large RMR.
//   TESRON_BENCH_RMR_BOOK (default 1000000): other RMRs' items (and their stock units), ten to an RMR.
#include "tests/support/SignIn.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "bench/MedianReporter.h"
#include "bench/ServiceOrderBook.h"

#include "bench/Bench.h"
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
int g_largeRmr = 0;   // 1,000 items
int g_nextRmr = 0;    // one RMR of 100 items per confirmation
int g_items = 1000;   // the items of the large RMR

MORVAN_FRMVELDO_VENDA& form() { return ui::Forms::get<MORVAN_FRMVELDO_VENDA>(); }

// An RMR at 440 with n single items, each with its own stock unit of the demo keyboard.
void addRmr(int rmr, int n) {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, CUS, DT_EM, HR_EM, SIT_REG) VALUES (%1, 8, 8, 440, 1, CURDATE(), '08:00:00', 'E');"
        "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, RMR, ITEM, CTRL_INTERNO, SERIE_PECA, SPK, SIT_REG)"
        " SELECT 5, %1, seq, seq, CONCAT('SN-%1-', seq), 128, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, CODPROD, IDPROD, QTDE, SPK, SIT_REG)"
        " SELECT %1, U.ITEM, 0, U.CODPROD, U.IDPROD, 1, 440, 'E' FROM FISCAL_LFRELESTQVDA U WHERE U.RMR = %1;")
                                              .arg(rmr)
                                              .arg(n));
}

// The RMR on screen, as after its lookup.
void show(int rmr) {
    auto& f = form();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DO RMR"));
    ui::sendKeys(f.TXTNUMERO, QString::number(rmr) + QStringLiteral("\r"));
}

void loadItems(benchmark::State& state, int rmr, int items) {
    auto& f = form();
    show(rmr);
    bench::Sent sent;
    for (auto _ : state) {
        const bench::Sent::Mark before = bench::Sent::mark();
        f.CARREGAR_GRIDRELDADOS();
        sent.add(before);
    }
    sent.into(state);
    state.counters["rows"] = f.GRIDRELDADOS->Rows() - 1;
    if (f.GRIDRELDADOS->Rows() != items + 1) bench::refuse(state, "the RMR's items were not listed");
}

void confirm100(benchmark::State& state) {
    auto& f = form();
    quint64 statements = 0, items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int rmr = g_nextRmr++;
        addRmr(rmr, 100);
        show(rmr);
        f.BTMARCAR_Click();
        f.BTTESTAR_Click();
        f.TXTOBS_CTRL_TESTE->setText(QStringLiteral("TESTE DE FUNCIONAMENTO"));
        const quint64 before = db::statementCount();
        state.ResumeTiming();
        f.BTCONFIRMAR_Click();
        state.PauseTiming();
        statements += db::statementCount() - before;
        items += quint64(f.lastRecorded);
        if (f.lastRecorded != 100) bench::refuse(state, "not every item was recorded");
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(items, 1));
    state.counters["rows"] = double(items);
}

// Other RMRs' items from..to (keys of the book's own, ten to an RMR), each with its stock unit.
qint64 g_bookRmr = 0, g_bookUnit = 0;
void fillBook(qint64 from, qint64 to) {
    const QString rmr = QStringLiteral("%1 + seq DIV 10").arg(g_bookRmr), unit = QStringLiteral("%1 + seq").arg(g_bookUnit);
    bench_book::fill(*g_db, from, to,
                     {[=](const QString& seq) {
                          return QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, ITEM, CTRL_INTERNO, SERIE_PECA, SPK, SIT_REG)"
                                                " SELECT %1, 5, %2, 1 + MOD(seq, 10), seq, CONCAT('SN-B', seq), 128, 'E' FROM ")
                                     .arg(unit, rmr) +
                                 seq;
                      },
                      [=](const QString& seq) {
                          return QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, CODPROD, IDPROD, QTDE, SPK, SIT_REG)"
                                                " SELECT %1, 1 + MOD(seq, 10), 0, 5, %2, 1, 440, 'E' FROM ")
                                     .arg(rmr, unit) +
                                 seq;
                      }});
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VIZOR_RMR_RELDADOS, FISCAL_LFRELESTQVDA;"));
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    g_items = int(bench::size("TESRON_BENCH_RMR_ITEMS", 1000, 10));
    const int smallItems = std::max(1, g_items / 10);
    const int smallRmr = int(bench::keyAbove(*g_db, QStringLiteral("VANTORIS"), {QStringLiteral("VIZOR_RMR.RMR")}, 1000));
    g_largeRmr = smallRmr + 1;
    g_nextRmr = smallRmr + 2;
    addRmr(smallRmr, smallItems);
    addRmr(g_largeRmr, g_items);
    // The book's RMRs and units above those the confirmations add.
    const qint64 bookItems = bench::size("TESRON_BENCH_RMR_BOOK", 1000000, 1000);
    g_bookRmr = bench::keyAbove(*g_db, QStringLiteral("VANTORIS"), {QStringLiteral("VIZOR_RMR.RMR")}, 1000000, 10000000);
    g_bookUnit = bench::keyAbove(*g_db, QStringLiteral("VANTORIS"), {QStringLiteral("FISCAL_LFRELESTQVDA.IDPROD")}, 1000000, 10000000);
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VIZOR_RMR_RELDADOS, FISCAL_LFRELESTQVDA, SIS_PRODUTO, SIS_PRODUTO_ESTOQUE;"));
    testing_support::signIn(1, testing_support::today());
    show(g_largeRmr);
    if (form().cap(QStringLiteral("LBLRMR")) != QString::number(g_largeRmr))
        bench::fail("the large RMR was not admitted: " + (scripted.messages.isEmpty() ? std::string() : scripted.messages.back().text.toStdString()));

    const std::string grid = "CARREGAR_GRIDRELDADOS/" + std::to_string(g_items), smallGrid = "CARREGAR_GRIDRELDADOS/" + std::to_string(smallItems);
    const std::string confirm = "BTCONFIRMAR_Click/TESTAR/100";
    benchmark::Initialize(&argc, argv);
    const auto gridOf = [&](int rmr, int items, const std::string& name) {
        bench::timed(bench::add(name, [=](benchmark::State& st) { loadItems(st, rmr, items); })->Unit(benchmark::kMillisecond));
    };
    // The large RMR's grid on both books (and the small RMR's on the large one) in rounds that
    // alternate them, then the verdict on the large one.
    fillBook(0, bookItems / 100 - 1);
    bench::TwoBooks books(*g_db);
    fillBook(bookItems / 100, bookItems - 1);
    const auto [atSmall, grids] = books.alternate([&](bench::Book b) {
        benchmark::ClearRegisteredBenchmarks();
        if (b == bench::Book::Large) gridOf(smallRmr, smallItems, smallGrid);
        gridOf(g_largeRmr, g_items, grid);
        MedianReporter r;
        benchmark::RunSpecifiedBenchmarks(&r);
        return r;
    });
    benchmark::ClearRegisteredBenchmarks();
    bench::add(confirm, confirm100)->Unit(benchmark::kMillisecond)->Iterations(bench::fullSize() ? 2 : 1)->Repetitions(bench::fullSize() ? 3 : 2)->ReportAggregatesOnly(true);
    MedianReporter confirmed;
    benchmark::RunSpecifiedBenchmarks(&confirmed);
    MedianReporter reporter = MedianReporter::median({grids, confirmed});
    benchmark::Shutdown();

    bench::Targets t("bench_commerce");
    t.equal("item grid rows, " + std::to_string(g_items) + " items (small book)", screen_bench::figure(atSmall.rows, grid), g_items);
    t.equal("item grid rows, " + std::to_string(smallItems) + " items", reporter.rows[smallGrid], smallItems);
    t.equal("item grid rows, " + std::to_string(g_items) + " items", reporter.rows[grid], g_items);
    t.equal("test verdict: items recorded", reporter.rows[confirm], bench::fullSize() ? 200 : 100);
    t.atMost("item grid of " + std::to_string(g_items) + " items", reporter.millis[grid], 50, " ms");
    t.grows("item grid of " + std::to_string(g_items) + " items", atSmall.time(grid), reporter.time(grid), 2.0, bench::Targets::kGrowthSlackMs,
            atSmall.wait(grid), reporter.wait(grid));
    t.noMoreThan("item grid statements per load", reporter.statements[grid], 1, "", true);
    t.noMoreThan("item grid statements, large RMR against small", reporter.statements[grid], reporter.statements[smallGrid], "", true);
    t.atMost("test verdict on 100 items", reporter.millis[confirm], 5000, " ms");
    t.noMoreThan("test verdict statements per item", reporter.statements[confirm], 12, "", true);
    for (const MedianReporter* r : {&atSmall, &std::as_const(reporter)})
        for (const auto& [name, why] : r->errors) t.answer(name, why, "no failure", false);
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_commerce", [&] { return run(argc, argv); });
}
