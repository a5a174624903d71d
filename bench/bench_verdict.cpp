// Recording service-order verdicts on the demo database: statements and time per unit,
// and a lot of 100 units.
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/ScriptedUi.h"
#include "quality/PriceRoutines.h"
#include "quality/VerdictWriters.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
int g_nextOs = 500000;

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
    u.LBLCUS = "1"; u.LBLcRSS = "1"; u.LBLPKE = "1186"; u.LBLPRC = "14001"; u.LBLPROCESSO = "APROVAR";
    u.LBLOS = QString::number(os); u.LBLSPK = "400"; u.LBLCS = "4"; u.LBLCCSP = "416"; u.LBLTPDEBITO = "CLIENTE";
    u.LBLCODPROD = "5001"; u.LBLPN_CLIENTE = "PN00001"; u.LBLSITITEM = "OK"; u.LBLDM = "N"; u.LBLIBM = "S";
    u.LBLCRS = "2001"; u.LBLCMZ = "0"; u.LBLRMR = "7001"; u.LBLNFENTRADA = "123"; u.LBLDTNFENTRADA = "05/03/2024";
    u.ALIQUOTA_ICMS = "18,00"; u.ALIQUOTA_ISS = "5,00"; u.ALIQUOTA_PIS = "1,65"; u.ALIQUOTA_COFINS = "7,60"; u.ALIQUOTA_IRPJ = "4,80";
    u.ALIQUOTA_CSLL = 2.88; u.CMBEMBALAGEM = "NORMAL"; u.TXTOBSVELDO = "OK";
    return u;
}

void BM_RecordOneUnit(benchmark::State& state) {
    addOrders(g_nextOs, int(state.max_iterations));
    quint64 statements = 0;
    for (auto _ : state) {
        VerdictUnit u = unitFor(g_nextOs++);
        const quint64 before = db::statementCount();
        if (!veldo::CONCLUIR_UNIDADE(u)) state.SkipWithError("unit refused");
        statements = db::statementCount() - before;
    }
    state.counters["statements"] = double(statements);
}
BENCHMARK(BM_RecordOneUnit)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_RecordLotOf100(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const int first = g_nextOs;
        addOrders(first, 100);
        g_nextOs += 100;
        state.ResumeTiming();
        for (int os = first; os < first + 100; ++os) {
            VerdictUnit u = unitFor(os);
            if (!veldo::CONCLUIR_UNIDADE(u)) state.SkipWithError("unit refused");
        }
    }
}
BENCHMARK(BM_RecordLotOf100)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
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
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    g_db.reset();
    return 0;
}
