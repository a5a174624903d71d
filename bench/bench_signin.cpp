// The sign-in check's answer time: an unknown user name against a known one with a
// wrong password (the two must not be told apart: within a fifth of each other), and a
// right password. Each answer is checked: both refusals refuse, the right password signs in.
#include "app/SignInChecks.h"
#include "bench/MedianReporter.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;

void check(benchmark::State& state, const char* login, const char* password, bool accepted) {
    ui::ScriptedUi seam;   // the refusal's message box answers itself
    const QString l = QString::fromUtf8(login), p = QString::fromUtf8(password);
    for (auto _ : state) {
        const int user = signin::VALIDAR_ACESSO(l, p, 15);
        if ((user != 0) != accepted) bench::refuse(state, accepted ? "the right password was refused" : "a wrong sign-in was let in");
        seam.clear();
    }
}

const std::vector<std::string> kRuns = {"unknown user", "wrong password", "right password"};

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    benchmark::Initialize(&argc, argv);
    const double minTime = bench::fullSize() ? 2.0 : 0.05;
    bench::add(kRuns[0], [](benchmark::State& s) { check(s, "NINGUEM", "1234", false); })->Unit(benchmark::kMillisecond)->MinTime(minTime)->Repetitions(3)->ReportAggregatesOnly(true);
    bench::add(kRuns[1], [](benchmark::State& s) { check(s, "TESTE", "errada", false); })->Unit(benchmark::kMillisecond)->MinTime(minTime)->Repetitions(3)->ReportAggregatesOnly(true);
    bench::add(kRuns[2], [](benchmark::State& s) { check(s, "TESTE", "1234", true); })->Unit(benchmark::kMillisecond)->MinTime(minTime)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bench::Targets t("bench_signin");
    answers(t, reporter, kRuns);
    const double unknown = reporter.millis[kRuns[0]], wrong = reporter.millis[kRuns[1]];
    t.note(kRuns[0], unknown, " ms");
    t.note(kRuns[1], wrong, " ms");
    t.note(kRuns[2], reporter.millis[kRuns[2]], " ms");
    // An unknown name costs what a wrong password does: neither tells which names exist.
    const double apart = unknown > 0 && wrong > 0 ? std::max(unknown, wrong) / std::min(unknown, wrong) : 0;
    t.atMost("unknown user against wrong password (slower / faster)", apart, 1.2, "");
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_signin", [&] { return run(argc, argv); });
}
