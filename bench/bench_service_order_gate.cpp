// The service-order gate (VALIDAR_PROCESSO_OS) by order number, internal label and
// serial, over a small and a large book of service orders with their position,
// return-ledger and receipt rows. The large book must cost no more than twice the small.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/ProcessRulesServiceOrder.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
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

qint64 envSize(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && v > 0 ? v : fallback;
}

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
    if (admitted != qint64(state.iterations())) state.SkipWithError("an order was not admitted");
}

// Keeps the median real time of each benchmark by name.
class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> micros;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                micros[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string runName(const Kind& k, qint64 orders) { return std::string("VALIDAR_PROCESSO_OS/") + k.name + "/" + std::to_string(orders); }

void runAt(qint64 orders, Collect& reporter) {
    // Settle the fill: statistics, then warm the caches the timed calls use.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, VIZOR_RMR;"));
    for (const Kind& k : kKinds)
        for (int i = 1; i <= 300; ++i) {
            QString key = k.key(1 + (i * 7919) % orders);
            VALIDAR_PROCESSO_OS(1186, k.keyKind, key);
        }
    benchmark::ClearRegisteredBenchmarks();
    for (const Kind& k : kKinds)
        benchmark::RegisterBenchmark(runName(k, orders).c_str(), [&k, orders](benchmark::State& st) { gate(st, &k, orders); })->Unit(benchmark::kMicrosecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    login::edit().workingDate = QDate(2026, 6, 15);
    const qint64 small = envSize("TESRON_BENCH_OS_SMALL", 1000);
    const qint64 large = std::max(small, envSize("TESRON_BENCH_OS_LARGE", 1000000));

    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->sql(QStringLiteral("VANTORIS"),
              QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (400, 'AGUARDA AUDITORIA'), (999, 'ENCERRADO');"
                             "INSERT INTO OSZTR_CONTA (CCSP, CS) VALUES (519, 1);"
                             "INSERT INTO SIS_PRODUTO (CODPROD, cFamProd) SELECT seq, 1 FROM seq_1_to_500;"));
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    fill(1, small);
    runAt(small, reporter);
    fill(small + 1, large);
    runAt(large, reporter);
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n%-16s %14s %14s %8s\n", "key kind", "small (us)", "large (us)", "ratio");
    for (const Kind& k : kKinds) {
        const double a = reporter.micros[runName(k, small)], b = reporter.micros[runName(k, large)];
        const double ratio = a > 0 ? b / a : 0;
        std::printf("%-16s %14.1f %14.1f %8.2f  (%lld vs %lld orders)\n", k.name, a, b, ratio, small, large);
        if (a <= 0 || b <= 0 || ratio > 2.0) ok = false;
    }
    std::printf("%s\n", ok ? "large book within twice the small one" : "LARGE BOOK MORE THAN TWICE THE SMALL ONE");
    g_db.reset();
    return ok ? 0 : 1;
}
