// One ABRIR_CONEXAO plus one point lookup: pooled connection against a fresh
// connection (and INI read) per operation.
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;

void lookup() {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    benchmark::DoNotOptimize(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {1}));
    db::FECHAR_CONEXAO();
}

void BM_PooledOpenAndLookup(benchmark::State& state) {
    db::resetConnections();
    for (auto _ : state) lookup();
}
BENCHMARK(BM_PooledOpenAndLookup)->Unit(benchmark::kMicrosecond);

void BM_LookupOnly(benchmark::State& state) {
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {1}));
}
BENCHMARK(BM_LookupOnly)->Unit(benchmark::kMicrosecond);

// Filter texts built at run time: 64 distinct statements, more than a connection keeps prepared.
void BM_DistinctStatements(benchmark::State& state) {
    db::resetConnections();
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ? AND %1 = %1").arg(i++ % 64), {1}));
}
BENCHMARK(BM_DistinctStatements)->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_PlainTextQuery)->Unit(benchmark::kMicrosecond);

void BM_OpenOnly(benchmark::State& state) {
    db::resetConnections();
    for (auto _ : state) db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
}
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMicrosecond);

void BM_FreshConnectionPerOperation(benchmark::State& state) {
    for (auto _ : state) {
        db::resetConnections();
        lookup();
    }
}
BENCHMARK(BM_FreshConnectionPerOperation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_db.reset();
    return 0;
}
