// Recording service-order verdicts on the demo database: statements, the round trips the
// server counted and time per unit, a lot of 100 units, and the same statements run from
// the bare C client over the same socket, side by side with the machine kept busy beside them
// (bench_bare::BusyProcesses). The round trips are the whole server's counters: run it on a
// server of its own.
#include "bench/BareClient.h"
#include "bench/MedianReporter.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "platform/ScriptedUi.h"
#include "quality/PriceRoutines.h"
#include "quality/VerdictWriters.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <QScopeGuard>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
int g_nextOs = 0;   // the next order to add: above every order the database holds

void addOrders(int first, int n) {
    QString sql;
    for (int os = first; os < first + n; ++os)
        sql += QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, S_PROD, SIT_OS, SPK, SIT_REG) VALUES (%1, 5, 3, 400, 'E');"
                              "INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, PKE, SPK, SIT_REG) VALUES ('OS', %1, 1186, 400, 'E');"
                              "INSERT INTO OS_ARQUIVO_SERVICO_RELFICHATECNICA (NR_OS, CF_TEC, TOT_HORA, SPR, SIT_REG) VALUES (%1, 1, 60, 1, 'E');")
                   .arg(os);
    g_db->sql(QStringLiteral("VANTORIS"), sql);
}

// A billable IBM unit released to shipping with its checklist: the longest road of a verdict.
VerdictUnit unitFor(int os) {
    VerdictUnit u;
    u.cus = 1; u.crss = 1; u.pke = 1186; u.prc = 14001; u.decision = VerdictUnit::Decision::Approve;
    u.os = os; u.spk = 400; u.cs = 4; u.ccsp = 416;
    u.positionCount = 0;   // as its screen reads a position added and never changed
    u.codProd = 5001; u.pnCliente = "PN00001"; u.sitItem = "OK"; u.dm = "N"; u.ibm = true;
    u.crs = 2001; u.cmz = 0; u.rmr = 7001; u.nfEntrada = 123; u.dtNfEntrada = QDate(2024, 3, 5);
    u.pIcms = Money::parse("18,00"); u.pIss = Money::parse("5,00"); u.pPis = Money::parse("1,65"); u.pCofins = Money::parse("7,60");
    u.pIrpj = Money::parse("4,80"); u.pCsll = Money::parse("2,88"); u.packing = VerdictUnit::Packing::Normal; u.obsVeldo = "OK";
    return u;
}

struct Recorded {
    QString purpose, sql;
    db::Params params;
};

// The statements one unit sends, recorded inside a transaction that is then rolled back:
// the order stays as it was, for the bare client to run them on.
std::vector<Recorded> record(int os) {
    std::vector<Recorded> out;
    QHash<QString, QString> purposeOfFile;
    for (const QString& p : db::setupPurposes()) purposeOfFile.insert(db::iniFileFor(p), p);
    db::setStatementObserver([&](const QString& file, const QString& sql, const db::Params& params) {
        out.push_back({purposeOfFile.value(file), sql, params});
    });
    {
        db::Transaction outer(QStringLiteral("VANTORIS"));
        VerdictUnit u = unitFor(os);
        if (veldo::CONCLUIR_UNIDADE(u).refused()) std::fprintf(stderr, "unit refused while recording\n");
    }
    db::setStatementObserver({});
    // The unit sets its isolation level before its transaction; inside the recording it did not.
    out.insert(out.begin(), {QStringLiteral("VANTORIS"), QStringLiteral("SET TRANSACTION ISOLATION LEVEL READ COMMITTED"), {}});
    return out;
}

// The bare client's connections and statements, prepared once as the program's are.
class BareUnit {
public:
    void load(const std::vector<Recorded>& statements) {
        m_run.clear();
        for (const Recorded& r : statements) {
            auto& c = m_connections[r.purpose];
            if (!c) c = std::make_unique<bench_bare::Connection>(*g_db, r.purpose);
            auto& s = m_statements[r.purpose + QChar(1) + r.sql];
            if (!s) s = std::make_unique<bench_bare::Statement>(c->handle(), r.sql);
            s->bind(r.params);
            m_run.push_back(s.get());
        }
    }
    void run() {
        auto& main = *m_connections[QStringLiteral("VANTORIS")];
        m_run.front()->run();   // the isolation level, before the transaction
        main.query("BEGIN");
        for (size_t i = 1; i < m_run.size(); ++i) m_run[i]->run();
        main.query("COMMIT");
    }
private:
    std::map<QString, std::unique_ptr<bench_bare::Connection>> m_connections;
    std::map<QString, std::unique_ptr<bench_bare::Statement>> m_statements;
    std::vector<bench_bare::Statement*> m_run;
};

void BM_RecordOneUnit(benchmark::State& state) {
    addOrders(g_nextOs, int(state.max_iterations) + 1);
    VerdictUnit warm = unitFor(g_nextOs++);   // the unit's statements prepared before counting
    if (veldo::CONCLUIR_UNIDADE(warm).refused()) bench::refuse(state, "the warming unit's verdict was refused");
    quint64 statements = 0;
    int sent = 0;
    db::setStatementObserver([&](const QString&, const QString&, const db::Params&) { ++sent; });
    // The observer counts into this run's own: it goes with the run, however the run ends.
    const auto unobserved = qScopeGuard([] { db::setStatementObserver({}); });
    const bench_bare::Counters before = bench_bare::serverCounters();
    for (auto _ : state) {
        VerdictUnit u = unitFor(g_nextOs++);
        const quint64 counted = db::statementCount();
        if (veldo::CONCLUIR_UNIDADE(u).refused()) bench::refuse(state, "unit refused");
        statements = db::statementCount() - counted;
    }
    const bench_bare::Counters d = bench_bare::serverCounters() - before;
    const double n = double(state.iterations());
    state.counters["statements"] = double(sent) / n;
    state.counters["with_begin_commit"] = double(statements);
    state.counters["round_trips"] = double(d.roundTrips()) / n;
    state.counters["executes"] = double(d.execute) / n;
    state.counters["resets"] = double(d.reset) / n;
}

void BM_BareClientUnit(benchmark::State& state) {
    addOrders(g_nextOs, int(state.max_iterations));
    BareUnit bare;
    for (auto _ : state) {
        state.PauseTiming();
        bare.load(record(g_nextOs++));
        state.ResumeTiming();
        bare.run();
    }
}

void BM_RecordLotOf100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const int first = g_nextOs;
        addOrders(first, 100);
        g_nextOs += 100;
        state.ResumeTiming();
        for (int os = first; os < first + 100; ++os) {
            VerdictUnit u = unitFor(os);
            if (veldo::CONCLUIR_UNIDADE(u).refused()) bench::refuse(state, "unit refused");
        }
    }
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    g_nextOs = int(bench::keyAbove(*g_db, QStringLiteral("VANTORIS"),
                                   {QStringLiteral("OS.NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS"), QStringLiteral("FLUXO_TRABALHO.NR_CTRL"),
                                    QStringLiteral("OS_ARQUIVO_SERVICO_RELFICHATECNICA.NR_OS")},
                                   100000));
    // The value routines of the process rules, with fixed values.
    PriceRoutines p;
    p.CALCULAR_CUSTO_HORA_TECNICA = [](qint64, qint64) { return Money::fromDouble(30.0); };
    p.CALCULAR_CUSTO_PECAS_OS = [](qint64) { return Money::fromDouble(40.0); };
    p.OBTER_VALOR_PECA_ORCAMENTO = [](qint64) { return Money::fromDouble(0.0); };
    p.CALCULAR_COMISSAO_SERVICO = [](qint64, qint64) { return Money::fromDouble(0.0); };
    p.CALCULAR_VALOR_TERCEIRIZADO = [](qint64) { return Money::fromDouble(0.0); };
    p.OBTER_VALOR_FATURAMENTO = [](qint64, qint64, qint64, qint64) { return Money::fromDouble(100.0); };
    p.OBTER_CONTRATO_SERVICO = [](qint64, qint64, qint64, qint64, qint64) { return Money::fromDouble(60.0); };
    p.OBTER_VALOR_VENDA_CONTRATO = [](qint64, qint64, qint64, qint64) { return Money::fromDouble(40.0); };
    setPriceRoutines(p);
    bench::add("BM_RecordOneUnit", BM_RecordOneUnit)->Unit(benchmark::kMillisecond)->Iterations(bench::fullSize() ? 50 : 3);
    bench::add("BM_BareClientUnit", BM_BareClientUnit)->Unit(benchmark::kMillisecond)->Iterations(bench::fullSize() ? 50 : 3);
    bench::add("BM_RecordLotOf100", BM_RecordLotOf100)->Unit(benchmark::kMillisecond)->Iterations(bench::fullSize() ? 3 : 1);
    std::vector<char*> a = bench::args(argc, argv);
    int n = int(a.size()) - 1;
    benchmark::Initialize(&n, a.data());
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    bench::Targets t("bench_verdict");
    t.answer("benchmarks that stopped", std::to_string(reporter.errors.size()) + (reporter.errors.empty() ? "" : ": " + reporter.errors.begin()->second), "0",
             reporter.errors.empty());
    {
        // One unit from the program and the same statements from the bare client, in turns.
        const int kRounds = bench::fullSize() ? 40 : 4;
        int recorded = 0;
        addOrders(g_nextOs, 2 * kRounds);
        BareUnit bare;
        std::vector<double> program, bareTimes, ratios;
        const bench_bare::BusyProcesses spinning;
        for (int r = 0; r < kRounds; ++r) {
            VerdictUnit u = unitFor(g_nextOs);
            const auto t0 = std::chrono::steady_clock::now();
            recorded += veldo::CONCLUIR_UNIDADE(u).ok() ? 1 : 0;
            const auto t1 = std::chrono::steady_clock::now();
            // Recorded after the program's unit: the next label sequence is the one left for it.
            bare.load(record(g_nextOs + 1));
            const auto t2 = std::chrono::steady_clock::now();
            bare.run();
            const auto t3 = std::chrono::steady_clock::now();
            g_nextOs += 2;
            program.push_back(std::chrono::duration<double>(t1 - t0).count());
            bareTimes.push_back(std::chrono::duration<double>(t3 - t2).count());
            ratios.push_back(program.back() / bareTimes.back());
        }
        auto median = [](std::vector<double> v) { std::sort(v.begin(), v.end()); return v[v.size() / 2]; };
        std::printf("\nside by side (medians of %d turns, %d busy processes beside them):\n  program's unit %.2f ms, the same statements from the bare"
                    " client %.2f ms: %.2fx (target 1.3x)\n",
                    kRounds, spinning.count(), median(program) * 1e3, median(bareTimes) * 1e3, median(ratios));
        t.equal("units the program recorded side by side", recorded, kRounds);
        t.equal("orders recorded side by side (program and bare client)", g_db->one(QStringLiteral("VANTORIS"),
                                                                 QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_POSICAO WHERE NR_OS >= %1 AND SPK <> 400")
                                                                     .arg(g_nextOs - 2 * kRounds))
                                                              .toDouble(),
                2.0 * kRounds);
        t.note("program's unit", median(program) * 1e3, " ms");
        t.note("the same statements from the bare client", median(bareTimes) * 1e3, " ms");
        t.note("busy processes beside them", spinning.count(), "");
        t.noMoreThan("program's unit / bare client", median(ratios), 1.3, "x");
    }
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    db::resetConnections();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_verdict", [&] { return run(argc, argv); });
}
