// One ABRIR_CONEXAO plus one point lookup: pooled connection against a fresh connection
// (and INI read) per operation, as the old client did, and against the bare C client's
// one prepared execute on the pool's own connection. Prints the ratios, measured side by side
// (the pooled lookup against the bare client with the machine kept busy beside them,
// bench_bare::BusyProcesses), and what the server counted per lookup.
#include "bench/BareClient.h"
#include "bench/MedianReporter.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <QSqlDriver>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
const char* kLookup = "SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?";

void lookup() {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    benchmark::DoNotOptimize(db::scalar(QLatin1String(kLookup), {1}));
    db::FECHAR_CONEXAO();
}

void freshLookup() {
    db::resetConnections();
    lookup();
}

void BM_BareClientExecute(benchmark::State& state) {
    bench_bare::Connection c(*g_db, QStringLiteral("VANTORIS"));
    bench_bare::Statement s(c.handle(), QLatin1String(kLookup), {1});
    for (auto _ : state) s.run();
}

void BM_PooledOpenAndLookup(benchmark::State& state) {
    db::resetConnections();
    for (auto _ : state) lookup();
}

void BM_LookupOnly(benchmark::State& state) {
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    for (auto _ : state) benchmark::DoNotOptimize(db::scalar(QLatin1String(kLookup), {1}));
}

// Filter texts built at run time: 64 distinct statements, more than a connection keeps prepared.
void BM_DistinctStatements(benchmark::State& state) {
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ? AND %1 = %1").arg(i++ % 64), {1}));
}

void BM_PlainTextQuery(benchmark::State& state) {
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    QSqlQuery q(db::CONEXAO_BANCO());
    for (auto _ : state) {
        q.exec(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1"));
        q.next();
        benchmark::DoNotOptimize(q.value(0));
    }
}

void BM_OpenOnly(benchmark::State& state) {
    db::resetConnections();
    for (auto _ : state) db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
}

void BM_FreshConnectionPerOperation(benchmark::State& state) {
    for (auto _ : state) freshLookup();
}

// The pool's connection for `purpose`, opened if it was not: the driver's native handle.
MYSQL* pooledHandle(const QString& purpose) {
    db::ABRIR_CONEXAO(purpose);
    const QVariant v = db::CONEXAO_BANCO().driver()->handle();
    db::FECHAR_CONEXAO();
    if (!v.isValid() || (qstrcmp(v.typeName(), "MYSQL*") != 0 && qstrcmp(v.typeName(), "st_mysql*") != 0))
        bench::fail(QStringLiteral("the pool's connection has no native handle"));
    return *static_cast<MYSQL* const*>(v.constData());
}

void sideBySide(bench::Targets& t) {
    db::resetConnections();
    lookup();
    // The real run takes ten times the quick run's blocks: its median must outlast the load's bursts.
    const int rounds = bench::fullSize() ? 10 : 1;
    int busy = 0;
    const auto pb = [&] {
        // The bare client's statement on the pool's own connection: both then run on one thread
        // of the server, so the room the busy processes leave that thread falls on both alike.
        // On a connection of its own it ran on another thread, not served alike: the pooled
        // lookup came out 2.15x the bare client in one run, 0.51x and 0.58x in others, 1.07x in
        // the rest.
        bench_bare::Statement bare(pooledHandle(QStringLiteral("VANTORIS")), QLatin1String(kLookup), {1});
        const bench_bare::BusyProcesses spinning;
        busy = spinning.count();
        return bench_bare::sideBySide(20 * rounds, 50, 50, lookup, [&] { bare.run(); });
    }();
    const auto fp = bench_bare::sideBySide(4 * rounds, 10, 100, freshLookup, lookup);
    std::printf("\nside by side (medians of alternating blocks):\n");
    std::printf("  bare client prepared execute      %8.1f us   (%d busy processes beside them)\n", pb.b * 1e6, busy);
    std::printf("  pooled ABRIR_CONEXAO + lookup     %8.1f us   %.2fx the bare client (target 1.25x)\n", pb.a * 1e6, pb.ratio);
    std::printf("  fresh connection + lookup         %8.1f us   %.1fx the pooled one (target 4x)\n", fp.a * 1e6, fp.ratio);
    constexpr int kLookups = 1000;
    const bench_bare::Counters before = bench_bare::serverCounters();
    for (int i = 0; i < kLookups; ++i) lookup();
    const bench_bare::Counters d = bench_bare::serverCounters() - before;
    std::printf("  per pooled lookup the server counted %.2f executes, %.2f resets, %.2f prepares (%.2f round trips)\n",
                double(d.execute) / kLookups, double(d.reset) / kLookups, double(d.prepare) / kLookups, double(d.roundTrips()) / kLookups);
    t.note("bare client prepared execute", pb.b * 1e6, " us");
    t.note("pooled ABRIR_CONEXAO + lookup", pb.a * 1e6, " us");
    t.note("busy processes beside them", busy, "");
    t.noMoreThan("pooled lookup / bare client", pb.ratio, 1.25, "x");
    // A pool that kept nothing would cost a fresh connection's time (1x). The pooled lookup is
    // held to the bare client's round trip above; how far a fresh connection lies above it is the
    // machine's cost of connecting (7x on an idle machine, 13-17x under load): at least 4x.
    t.atMost("pooled lookup / fresh connection per lookup", fp.ratio > 0 ? 1.0 / fp.ratio : 0, 0.25, "");
    // The server's counts are the whole server's: judged when it runs nothing else (bench/run-all).
    t.noMoreThan("round trips per pooled lookup", double(d.roundTrips()) / kLookups, 1.0, "");
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    using Run = void (*)(benchmark::State&);
    const std::pair<const char*, Run> runs[] = {
        {"BM_BareClientExecute", BM_BareClientExecute},
        {"BM_PooledOpenAndLookup", BM_PooledOpenAndLookup},
        {"BM_LookupOnly", BM_LookupOnly},
        {"BM_DistinctStatements", BM_DistinctStatements},
        {"BM_PlainTextQuery", BM_PlainTextQuery},
        {"BM_OpenOnly", BM_OpenOnly},
        {"BM_FreshConnectionPerOperation", BM_FreshConnectionPerOperation},
    };
    for (const auto& [name, fn] : runs) bench::add(name, fn)->Unit(benchmark::kMicrosecond);
    std::vector<char*> a = bench::args(argc, argv);
    int n = int(a.size()) - 1;
    benchmark::Initialize(&n, a.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::Targets t("bench_connection");
    // Every lookup answers the demo's user 1.
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    const QString name = db::scalar(QLatin1String(kLookup), {1}).toString();
    db::FECHAR_CONEXAO();
    t.answer("the lookup's answer", name.toStdString(), "the name of user 1", !name.isEmpty());
    t.answer("benchmarks that stopped", std::to_string(reporter.errors.size()), "0", reporter.errors.empty());
    sideBySide(t);
    db::resetConnections();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_connection", [&] { return run(argc, argv); });
}
