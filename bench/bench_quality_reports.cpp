// The quality-control report builders and the warranty-service grid over one month, on a
// small and a large book: 100,000 and 1,000,000 rows in each source (audits, return
// ledger, closed service rows, orders), a thousand rows a day, so the month holds the same
// rows in both and only the index finds it. Each build must stay under 500 ms and the large
// book within twice the small one; the statements of each build are counted.
//   TESRON_BENCH_QR_SMALL (default 100000), TESRON_BENCH_QR_LARGE (default 1000000)
#include "bench/ServiceOrderBook.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"
#include "quality/QualityReports.h"
#include "quality/WarrantyService.h"
#include "tests/support/DbTest.h"

#include <QApplication>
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

const QString kDay = QStringLiteral("DATE('2025-01-01') + INTERVAL (seq DIV 1000) DAY");

void fill(qint64 from, qint64 to) {
    std::vector<bench_book::TableFill> tables{
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_POSICAO_VELDO (NR_OS, DT_CTRL, TIPO_RS, CRS, CMZ, PARTNUMBER, QTA, QTAP, QTRP)"
                                  " SELECT seq, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50), CONCAT('PN', MOD(seq, 200)), 1,"
                                  " IF(MOD(seq, 10) = 0, 0, 1), IF(MOD(seq, 10) = 0, 1, 0) FROM ").arg(kDay) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CS, DT_RECM, DT_NFE, TIPO_RS, CRS, CMZ, CODIGO, PARTNUMBER, SIT_FAT,"
                                  " SIT_ITEM, CCSP, NR_NFE, RAZAO_SOCIAL, SIT_REG) SELECT seq, 1, %1, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50),"
                                  " CONCAT('PN', MOD(seq, 200)), CONCAT('PN', MOD(seq, 200)), IF(MOD(seq, 9) = 0, NULL, 'F'),"
                                  " ELT(1 + MOD(seq, 5), 'OK', 'OK', 'OK', 'DIVERGENTE', 'SEM REPARO'),"
                                  " IF(MOD(seq, 10) = 0, 316 + 100 * MOD(seq DIV 10, 3), ELT(1 + MOD(seq, 4), 19, 21, 4, 23)),"
                                  " seq DIV 20, CONCAT('CLIENTE ', MOD(seq, 50)), 'E' FROM ").arg(kDay) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, DT_EM, TIPO_RS, CRS, CMZ, SIT_OS, SIT_ITEM, CCSP, CTR, CS, PARTNUMBER, SIT_REG)"
                                  " SELECT seq, %1, 'CLIENTE', 1 + MOD(seq, 50), 1 + MOD(seq, 50), 'F',"
                                  " ELT(1 + MOD(seq, 5), 'OK', 'OK', 'OK', 'S/C REPARO', 'SEM REPARO'), ELT(1 + MOD(seq, 4), 19, 21, 4, 23),"
                                  " MOD(seq, 20), 1, CONCAT('PN', MOD(seq, 200)), 'E' FROM ").arg(kDay) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, DT_EM, SIT_REG)"
                                  " SELECT seq, 1 + MOD(seq, 500), CONCAT('P', seq), CONCAT('SN', seq), CONCAT('PN', MOD(seq, 200)), %1, 'E' FROM ").arg(kDay) + seq;
        },
    };
    bench_book::fill(*g_db, from, to, tables);
}

// The month of days 30 to 59 of the book.
qcreports::Filters month() {
    qcreports::Filters f;
    f.workstation = 1;
    f.dateChoice = QStringLiteral("CHEGADA");
    f.mode = QStringLiteral("PERIODO");
    f.start = QStringLiteral("31/01/2025");
    f.end = QStringLiteral("01/03/2025");
    f.partyKind = QStringLiteral("CLIENTE");
    return f;
}

struct Build {
    const char* name;
    void (*run)();
};

void run02() {
    qcreports::Filters f = month();
    f.crs = QStringLiteral("7");
    benchmark::DoNotOptimize(qcreports::GERAR_RELATORIO_02(f));
    qcreports::CALCULAR_YIELDPN(1);
    qcreports::AJUSTAR_INDICE(1);
}
void run03() { benchmark::DoNotOptimize(qcreports::GERAR_RELATORIO_03(month())); }
void run05() { benchmark::DoNotOptimize(qcreports::GERAR_RELATORIO_05(month())); }
void runWarranty() {
    static ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 1);
    qcreports::Filters f = month();
    f.dateChoice = QStringLiteral("Data Emissão");
    benchmark::DoNotOptimize(warranty::CARREGAR_GRIDGARANTIA_SERVICO(grid, f));
}

const Build kBuilds[] = {{"RELATORIO_02", run02}, {"RELATORIO_03", run03}, {"RELATORIO_05", run05}, {"GARANTIA_SERVICO", runWarranty}};
std::map<std::string, quint64> g_statements;

class Collect : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> millis;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred)
                millis[r.run_name.function_name] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string runName(const Build& b, qint64 rows) { return std::string(b.name) + "/" + std::to_string(rows); }

void runAt(qint64 rows, Collect& reporter) {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS_POSICAO_VELDO, FISCAL_LFRELRETORNO, OS_ARQUIVO_SERVICO, OS;"));
    benchmark::ClearRegisteredBenchmarks();
    for (const Build& b : kBuilds) {
        b.run();   // warm
        const quint64 before = db::statementCount();
        b.run();
        g_statements[b.name] = db::statementCount() - before;
        benchmark::RegisterBenchmark(runName(b, rows).c_str(), [&b](benchmark::State& st) {
            for (auto _ : st) b.run();
        })->Unit(benchmark::kMillisecond)->MinTime(0.3)->Repetitions(3)->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    login::edit().workingDate = QDate(2025, 6, 15);
    const qint64 small = envSize("TESRON_BENCH_QR_SMALL", 100000);
    const qint64 large = std::max(small, envSize("TESRON_BENCH_QR_LARGE", 1000000));
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO) SELECT seq, CONCAT('C', seq), CONCAT('PRODUTO ', seq) FROM seq_1_to_500;"));
    benchmark::Initialize(&argc, argv);
    Collect reporter;
    fill(1, small);
    runAt(small, reporter);
    fill(small + 1, large);
    runAt(large, reporter);
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n%-18s %12s %12s %8s %11s\n", "build", "small (ms)", "large (ms)", "ratio", "statements");
    for (const Build& b : kBuilds) {
        const double a = reporter.millis[runName(b, small)], c = reporter.millis[runName(b, large)];
        const double ratio = a > 0 ? c / a : 0;
        std::printf("%-18s %12.1f %12.1f %8.2f %11llu  (%lld vs %lld rows a source)\n", b.name, a, c, ratio,
                    static_cast<unsigned long long>(g_statements[b.name]), small, large);
        if (a <= 0 || c <= 0 || ratio > 2.0 || c > 500.0) ok = false;
    }
    std::printf("%s\n", ok ? "every build under 500 ms and the large book within twice the small one" : "A BUILD IS SLOWER THAN ITS TARGET");
    g_db.reset();
    return ok ? 0 : 1;
}
