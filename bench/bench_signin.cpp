// The sign-in check's answer time: an unknown user name against a known one with a
// wrong password (the two must not be told apart), and a right password.
#include "app/SignInChecks.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;

void check(benchmark::State& state, const char* login, const char* password) {
    ui::ScriptedUi seam;   // the refusal's message box answers itself
    const QString l = QString::fromUtf8(login), p = QString::fromUtf8(password);
    for (auto _ : state) {
        benchmark::DoNotOptimize(signin::VALIDAR_ACESSO(l, p, 15));
        seam.clear();
    }
}

void BM_UnknownUser(benchmark::State& state) { check(state, "NINGUEM", "1234"); }
BENCHMARK(BM_UnknownUser)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_WrongPassword(benchmark::State& state) { check(state, "TESTE", "errada"); }
BENCHMARK(BM_WrongPassword)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RightPassword(benchmark::State& state) { check(state, "TESTE", "1234"); }
BENCHMARK(BM_RightPassword)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
