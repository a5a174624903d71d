// The RME releases that write, on RMEs of 100 units beside a book of other RMEs: quality
// control creating an RME of 100 warranty units for the laboratory (header, items, stage row,
// each unit's position) and receiving an RME of 100 stock units (header, items, stage and each
// unit's stock book), each under 500 ms, in a bounded number of statements whatever the units.
//   TESRON_BENCH_RME_WRITES (default 100000): other RMEs in the book, five units each.
#include "bench/ServiceOrderBook.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rme/RmeWriters.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kRme = 2980000, kFirstUnit = 29800000, kUnits = 100, kFirst = 3000000;
constexpr double kMostStatements = 20;   // a release's statements, whatever its units
std::unique_ptr<testing_support::TestDatabase> g_db;
double g_statements[2] = {0, 0};
double g_ms[2] = {0, 0};

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 27, 51, 1, 2, 5, 289, 1, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 'OS', r.seq * 10 + k.seq, 1, 240001, 289, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SIT_OS, SPK, SIT_REG) SELECT r.seq * 10 + k.seq, 9, 289, 'E' FROM ") + seq +
                   QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG)"
                                  " SELECT seq, 2, 1, 10, 4, 230041, 1, CURDATE(), '08:00:00', 289, 'E' FROM ") + seq;
        },
    };
}

// The units back where they were listed; the RMEs the runs created gone; the RME to receive
// back at its waiting status.
void reset() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM VIZOR_RME_RELDADOS WHERE RME > %4;"
        "DELETE FROM VIZOR_RME_POSICAO WHERE RME > %4;"
        "DELETE FROM VIZOR_RME WHERE RME > %4;"
        "UPDATE OS_ARQUIVO_POSICAO SET SPK = 431 WHERE NR_OS BETWEEN %2 AND %3;"
        "UPDATE VIZOR_RME SET SPK = 439 WHERE RME = %1;"
        "UPDATE VIZOR_RME_RELDADOS SET SPK = 439 WHERE RME = %1;"
        "UPDATE VIZOR_RME_POSICAO SET SPK = 439, DT_LDP = NULL, HR_LDP = NULL, CF_LDP = NULL, SIT_LDP = NULL WHERE RME = %1;"
        "UPDATE FISCAL_LFRELESTQVDA SET SPK = 439 WHERE IDPROD BETWEEN %2 AND %3;")
                                                 .arg(kRme).arg(kFirstUnit + 1).arg(kFirstUnit + kUnits).arg(kFirst + 1000000));
}

RmeStep newRme() {
    RmeStep s;
    s.LBLCUS = QString::number(login::context().userCode);
    s.LBLPRC = QStringLiteral("97605");
    s.LBLPKE = QStringLiteral("5956");
    s.LBLPROCESSO = QStringLiteral("CONCLUIR");
    s.LBLRME = QStringLiteral("Novo");
    s.LBLIDtRME = QStringLiteral("27");
    s.LBLIDtPSS = QStringLiteral("51");
    s.LBLIDtENVIO = QStringLiteral("1");
    s.LBLIDtENTREGA = QStringLiteral("2");
    s.LBLdPSS = QStringLiteral("10");
    s.LBLcDepto = QStringLiteral("4");
    s.LBLcSetor = QStringLiteral("230041");
    s.LBLQTDEITEMS = QString::number(kUnits);
    for (qint64 i = 1; i <= kUnits; ++i) {
        QStringList row;
        for (int c = 0; c < 37; ++c) row << QString();
        row[0] = QString::number(i);
        row[RmeStep::kKind] = QStringLiteral("OS");
        row[RmeStep::kKey] = QString::number(kFirstUnit + i);
        row[RmeStep::kQuantity] = QStringLiteral("1");
        row[RmeStep::kProduct] = QStringLiteral("240001");
        row[RmeStep::kSerial] = QStringLiteral("SN-") + QString::number(i);
        s.items << row;
    }
    return s;
}

RmeStep receipt() {
    RmeStep s;
    s.LBLCUS = QString::number(login::context().userCode);
    s.LBLPRC = QStringLiteral("97605");
    s.LBLPKE = QStringLiteral("5950");
    s.LBLPROCESSO = QStringLiteral("CONCLUIR");
    s.LBLRME = QString::number(kRme);
    s.LBLSPK = QStringLiteral("439");
    s.LBLIDtRME = QStringLiteral("6");
    s.LBLSIT_LDP = QStringLiteral("1");
    return s;
}

void run(benchmark::State& state, bool receive) {
    quint64 statements = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        RmeStep s = receive ? receipt() : newRme();
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        const rme::Outcome o = rme::LIBERAR(s);
        statements += db::statementCount() - before;
        ++calls;
        if (!o.ok) state.SkipWithError(o.text.toStdString().c_str());
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(calls, 1));
}

class Collect : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median" && !r.error_occurred) {
                const int i = r.run_name.function_name.find("RECEBER") != std::string::npos ? 1 : 0;
                g_ms[i] = r.GetAdjustedRealTime();
                if (auto it = r.counters.find("statements"); it != r.counters.end()) g_statements[i] = it->second;
            }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 others = bench_book::envSize("TESRON_BENCH_RME_WRITES", 100000);
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    // The units a new RME takes (listed at 431), and the RME of stock units waiting for quality control.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, SIT_ITEM, SPK, SIT_REG) SELECT %3 + seq, 240001, 240001, CONCAT('W', seq), 519, 'OK', 431, 'E'"
        " FROM seq_1_to_%2;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SIT_OS, SPK, SIT_REG) SELECT %3 + seq, 9, 431, 'E' FROM seq_1_to_%2;"
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, SPK, SIT_REG) SELECT %3 + seq, 240003, 240011, 439, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (%1, 6, 21, 1, 2, %2, 439, 1, CURDATE(), '08:00:00', 'E');"
        "INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG) SELECT %1, seq, 'IDPROD', %3 + seq, 1, 240003, 439, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, dPSS, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG) VALUES (%1, 2, 1, 4, 1, CURDATE(), '08:00:00', 439, 'E');")
                                                 .arg(kRme).arg(kUnits).arg(kFirstUnit));
    testing_support::signIn(1);
    bench_book::fill(*g_db, kFirst, kFirst + others - 1, book());
    // New RMEs are numbered above the book.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ALTER TABLE VIZOR_RME AUTO_INCREMENT = %1;").arg(kFirst + 1000001));
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VIZOR_RME, VIZOR_RME_RELDADOS, VIZOR_RME_POSICAO, OS_ARQUIVO_POSICAO, FISCAL_LFRELESTQVDA;"));

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("CRIAR/100", [](benchmark::State& s) { run(s, false); })
        ->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("RECEBER/100", [](benchmark::State& s) { run(s, true); })
        ->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n%-14s %10s %10s %12s %8s\n", "release", "ms", "target", "statements", "bound");
    const char* names[] = {"CRIAR/100", "RECEBER/100"};
    for (int i = 0; i < 2; ++i) {
        const bool fine = g_ms[i] > 0 && g_ms[i] < 500.0 && g_statements[i] <= kMostStatements;
        std::printf("%-14s %10.2f %10s %12.0f %8.0f%s\n", names[i], g_ms[i], "500", g_statements[i], kMostStatements, fine ? "" : "  OVER THE LIMIT");
        ok = ok && fine;
    }
    std::printf("%s beside %lld other RMEs\n", ok ? "within the limits" : "OVER THE LIMIT", others);
    g_db.reset();
    return ok ? 0 : 1;
}
