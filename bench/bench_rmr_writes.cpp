// The RMR steps that write, on an RMR of 100 service-order units beside a book of other RMRs:
// the send of every unit to the laboratory and the laboratory's release of that dispatch, each
// the send under 500 ms and the release under 50 ms, each in a bounded number of statements
// whatever its units (none per unit) and whatever the book holds.
//   TESRON_BENCH_RMR_WRITES (default 100000): other RMRs in the book, five units each.
#include "bench/ServiceOrderBook.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rmr/RmrWriters.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 kRmr = 2990000, kFirstOs = 29900000, kUnits = 100, kFirst = 3000000;
constexpr double kMostStatements = 25;   // a step's statements, whatever its units
std::unique_ptr<testing_support::TestDatabase> g_db;
double g_statements[2] = {0, 0};
double g_ms[2] = {0, 0};

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 1, 1, 1, 1, 5, 5, 999, 230001, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, nENVIO, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 0, r.seq * 10 + k.seq, 230101, 1, r.seq, 999, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, RMR, SIT_OS, SPK, SIT_REG) SELECT r.seq * 10 + k.seq, r.seq, 3, 201, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, QTDE, CF_EVP, DT_EVP, HR_EVP,"
                                  " CF_LDP, DT_LDP, HR_LDP, SIT_LDP, SPK, SIT_REG) SELECT seq, seq, 2, 1, 10, 230041, 5, 230001,"
                                  " CURDATE(), '08:30:00', 230002, CURDATE(), '10:00:00', 1, 999, 'E' FROM ") + seq;
        },
    };
}

// The RMR of 100 units back at its waiting status, its dispatches gone.
void reset() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM VIZOR_RMR_POSICAO WHERE RMR = %1;"
        "UPDATE VIZOR_RMR SET SPK = 49 WHERE RMR = %1;"
        "UPDATE VIZOR_RMR_RELDADOS SET SPK = 49, nENVIO = NULL WHERE RMR = %1;"
        "UPDATE OS_ARQUIVO_POSICAO SET SPK = 49, SIT_OS = 1 WHERE NR_OS BETWEEN %2 AND %3;").arg(kRmr).arg(kFirstOs + 1).arg(kFirstOs + kUnits));
}

RmrRecord record(const char* prc, const char* pke, const char* state) {
    RmrRecord r;
    r.LBLCUS = QString::number(login::context().userCode);
    r.LBLPRC = QString::fromLatin1(prc);
    r.LBLPKE = QString::fromLatin1(pke);
    r.LBLPROCESSO = QString::fromLatin1(state);
    r.LBLRMR = QString::number(kRmr);
    r.LBLIDtRMR = QStringLiteral("1");
    r.LBLNR_FISCAL = QString::number(kRmr);
    for (qint64 i = 1; i <= kUnits; ++i) {
        RmrRecord::Item it;
        it.key = QString::number(kFirstOs + i);
        it.marked = true;
        r.items << it;
    }
    return r;
}

RmrRecord sendRecord() {
    RmrRecord r = record("97501", "176", "ENVIAR");
    r.LBLSPK = QStringLiteral("49");
    r.LBLdPSS = QStringLiteral("10");
    r.LBLcSetor = QStringLiteral("230041");
    r.LBLIDtENTREGA = QStringLiteral("2");
    r.LBLIDtENVIO = QStringLiteral("1");
    r.LBLnENVIO = QStringLiteral("NOVO");
    return r;
}

void run(benchmark::State& state, bool release) {
    quint64 statements = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        RmrRecord send = sendRecord();
        if (release) {
            if (!rmr::CONCLUIR(send).ok) state.SkipWithError("send refused");
        }
        RmrRecord r = send;
        if (release) {
            r = record("97505", "186", "LIBERAR");
            r.LBLnENVIO = send.LBLnENVIO;
            r.LBLSPK = QStringLiteral("200");
            r.LBLSIT_LDP = QStringLiteral("1");
        }
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        const rmr::Outcome o = release ? rmr::LIBERAR(r) : rmr::CONCLUIR(r);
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
                const int i = r.run_name.function_name.find("LIBERAR") != std::string::npos ? 1 : 0;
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
    const qint64 others = bench_book::envSize("TESRON_BENCH_RMR_WRITES", 100000);
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (%1, 1, 1, 1, 1, %2, %2, 49, 230001, CURDATE(), '08:00:00', 'E');"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG) VALUES (%1, %1, 1, 0, 1, 1, 2001, 2001, 49, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, SIT_ITEM, SIT_REG) SELECT %3 + seq, %1, 230101, CONCAT('W', seq), 11, 'OK', 'E' FROM seq_1_to_%2;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, RMR, SIT_OS, SPK, SIT_REG) SELECT %3 + seq, %1, 1, 49, 'E' FROM seq_1_to_%2;"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, RMR, SPK, SIT_REG) SELECT %3 + seq, %1, %1, 200, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, SPK, SIT_REG) SELECT %1, seq, 0, %3 + seq, 230101, 1, 49, 'E' FROM seq_1_to_%2;")
                                                 .arg(kRmr).arg(kUnits).arg(kFirstOs));
    testing_support::signIn(1);
    bench_book::fill(*g_db, kFirst, kFirst + others - 1, book());
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VIZOR_RMR, VIZOR_RMR_RELDADOS, VIZOR_RMR_POSICAO, OS_ARQUIVO_POSICAO, OS, FISCAL_LFRELRETORNO;"));

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("ENVIAR/100", [](benchmark::State& s) { run(s, false); })
        ->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("LIBERAR/100", [](benchmark::State& s) { run(s, true); })
        ->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    Collect reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = true;
    std::printf("\n%-14s %10s %10s %12s %8s\n", "operation", "ms", "target", "statements", "bound");
    const char* names[] = {"ENVIAR/100", "LIBERAR/100"};
    const double targets[] = {500.0, 50.0};
    for (int i = 0; i < 2; ++i) {
        const bool fine = g_ms[i] > 0 && g_ms[i] < targets[i] && g_statements[i] <= kMostStatements;
        std::printf("%-14s %10.2f %10.0f %12.0f %8.0f%s\n", names[i], g_ms[i], targets[i], g_statements[i], kMostStatements, fine ? "" : "  OVER THE LIMIT");
        ok = ok && fine;
    }
    std::printf("%s beside %lld other RMRs\n", ok ? "within the limits" : "OVER THE LIMIT", others);
    g_db.reset();
    return ok ? 0 : 1;
}
