// The service-order gate (VALIDAR_PROCESSO_OS) by order number, internal label and
// serial, over a small and a large book of service orders with their position,
// return-ledger and receipt rows: the two books within twice each other (either way), timed in
// rounds that alternate them.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <thread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;

// Orders from..to; one in seven is closed, the others wait for audit.
void fill(qint64 from, qint64 to) {
    bench_book::fill(*g_db, from, to, bench_book::serviceOrderTables(QStringLiteral("IF(MOD(seq, 7) = 0, 999, 400)")));
}

struct Kind {
    const char* name;
    QString keyKind;
    QString (*key)(qint64 nr);
};

const Kind kKinds[] = {
    {"number", QStringLiteral("OS"), [](qint64 nr) { return QString::number(nr); }},
    {"internal_label", QStringLiteral("CTRLI"), [](qint64 nr) { return QString::number(nr); }},   // rewritten to P000nnn
    {"serial", QStringLiteral("SERIE"), [](qint64 nr) { return QStringLiteral("SN%1").arg(nr); }},
};

void gate(benchmark::State& state, const Kind* kind, qint64 orders) {
    quint64 x = 88172645463325252ull;
    qint64 admitted = 0;
    for (auto _ : state) {
        x ^= x << 13; x ^= x >> 7; x ^= x << 17;
        qint64 nr = 1 + qint64(x % quint64(orders));
        if (nr % 7 == 0) ++nr;          // a closed order is not found by the audit step
        if (nr > orders) nr = 1;
        QString key = kind->key(nr);
        const qint64 r = VALIDAR_PROCESSO_OS(1186, kind->keyKind, key).nrOs;
        if (r == nr) ++admitted;
        benchmark::DoNotOptimize(r);
    }
    if (admitted != qint64(state.iterations())) bench::refuse(state, "an order was not admitted");
}

// Keeps the median real time of each benchmark by name.
std::string runName(const Kind& k, qint64 orders) { return std::string("VALIDAR_PROCESSO_OS/") + k.name + "/" + std::to_string(orders); }

void runAt(qint64 orders, MedianReporter& reporter) {
    // Settle the fill: statistics, then warm the caches the timed calls use.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, VIZOR_RMR;"));
    for (const Kind& k : kKinds)
        for (int i = 1; i <= (bench::fullSize() ? 300 : 3); ++i) {
            QString key = k.key(1 + (i * 7919) % orders);
            VALIDAR_PROCESSO_OS(1186, k.keyKind, key);
        }
    benchmark::ClearRegisteredBenchmarks();
    for (const Kind& k : kKinds)
        bench::timed(bench::add(runName(k, orders).c_str(), [&k, orders](benchmark::State& st) { gate(st, &k, orders); })->Unit(benchmark::kMicrosecond));
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    login::edit().workingDate = QDate(2026, 6, 15);
    const qint64 small = bench::size("TESRON_BENCH_OS_SMALL", 1000, 10);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_OS_LARGE", 1000000));

    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    // An empty set: the book's orders are numbered from 1 (the label and serial are made of the number).
    if (bench_book::firstKey(*g_db, {}, 1) != 1) bench::fail(QStringLiteral("the book's tables are not empty"));
    g_db->sql(QStringLiteral("VANTORIS"),
              QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (400, 'AGUARDA AUDITORIA'), (999, 'ENCERRADO');"
                             "INSERT INTO OSZTR_CONTA (CCSP, CS) VALUES (519, 1);"
                             "INSERT INTO SIS_PRODUTO (CODPROD, cFamProd) SELECT seq, 1 FROM seq_1_to_500;"));
    benchmark::Initialize(&argc, argv);
    fill(1, small);
    bench::TwoBooks books(*g_db);
    fill(small + 1, large);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        MedianReporter r;
        runAt(b == bench::Book::Small ? small : large, r);
        return r;
    });
    const MedianReporter reporter = MedianReporter::median({atSmall, atLarge});
    benchmark::Shutdown();

    bench::Targets t("bench_service_order_gate");
    std::vector<std::string> names;
    for (const Kind& k : kKinds) names.push_back(runName(k, small)), names.push_back(runName(k, large));
    answers(t, reporter, names);
    for (const Kind& k : kKinds) {
        // The figures in microseconds: in milliseconds for the user, who waits on it as on a screen.
        const bench::Figure a = reporter.time(runName(k, small)) / 1000, b = reporter.time(runName(k, large)) / 1000;
        const std::string n = std::string("VALIDAR_PROCESSO_OS/") + k.name;
        t.note(n + " (small book)", a.median * 1000, " us");
        t.note(n, b.median * 1000, " us");
        t.ratio(n, a, b, 2.0, bench::kGrowthAllowanceMs);
        // Nor may the small book be the slow one: the same lookup costs the same at any size.
        t.reverseRatio(n, a, b, 2.0, bench::kGrowthAllowanceMs);
    }
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_service_order_gate", [&] { return run(argc, argv); });
}
