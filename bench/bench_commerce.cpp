// The commerce quality-control screen over large RMRs: loading the item grid of an RMR of
// 1,000 items (under 200 ms, with a fixed number of statements, none per row), and
// confirming a test verdict on 100 marked items (under 5 s, statements per item bounded).
#include "tests/support/SignIn.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "tests/support/DbTest.h"
#include "bench/MedianReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
constexpr int kLargeRmr = 169000;   // 1,000 items
int g_nextRmr = 169001;             // one RMR of 100 items per confirmation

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

void loadItems(benchmark::State& state) {
    auto& f = form();
    show(kLargeRmr);
    quint64 statements = 0, loads = 0;
    for (auto _ : state) {
        const quint64 before = db::statementCount();
        f.CARREGAR_GRIDRELDADOS();
        statements += db::statementCount() - before;
        ++loads;
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(loads, 1));
    state.counters["items"] = f.GRIDRELDADOS->Rows() - 1;
    if (f.GRIDRELDADOS->Rows() != 1001) state.SkipWithError("the RMR's items were not listed");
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
        if (f.lastRecorded != 100) state.SkipWithError("not every item was recorded");
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(items, 1));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    addRmr(kLargeRmr, 1000);
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE VIZOR_RMR_RELDADOS, FISCAL_LFRELESTQVDA, SIS_PRODUTO, SIS_PRODUTO_ESTOQUE;"));
    testing_support::signIn(1, QDate::currentDate());
    show(kLargeRmr);
    if (form().cap(QStringLiteral("LBLRMR")) != QString::number(kLargeRmr)) {
        std::fprintf(stderr, "the large RMR was not admitted: %s\n",
                     scripted.messages.isEmpty() ? "" : scripted.messages.back().text.toStdString().c_str());
        return 2;
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("CARREGAR_GRIDRELDADOS/1000", loadItems)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BTCONFIRMAR_Click/TESTAR/100", confirm100)->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double gridMs = reporter.millis["CARREGAR_GRIDRELDADOS/1000"], confirmMs = reporter.millis["BTCONFIRMAR_Click/TESTAR/100"];
    const double gridSt = reporter.statements["CARREGAR_GRIDRELDADOS/1000"], itemSt = reporter.statements["BTCONFIRMAR_Click/TESTAR/100"];
    std::printf("\nitem grid of 1,000 items: %.2f ms (limit 200), %.1f statements per load (bound 1)\n", gridMs, gridSt);
    std::printf("test verdict on 100 items: %.2f ms (limit 5000), %.1f statements per item (bound 12)\n", confirmMs, itemSt);
    const bool ok = gridMs > 0 && gridMs < 200 && gridSt <= 1 && confirmMs > 0 && confirmMs < 5000 && itemSt <= 12;
    std::printf("%s\n", ok ? "within the limits" : "OVER THE LIMIT");
    ui::Forms::unloadAll();
    g_db.reset();
    return ok ? 0 : 1;
}
