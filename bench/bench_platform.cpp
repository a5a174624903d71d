// The widest, longest grid a screen fills: 32,767 rows of 139 columns, cell by cell, in a grid
// off screen and in one on screen (the view told once, after the fill); and the same at a
// hundredth of the rows. Each holds what it was given (the last cell read back), and its time
// per cell on the whole grid stays within twice its time per cell on the small one.
#include "bench/MedianReporter.h"
#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int kCols = 139;

void fillCellByCell(benchmark::State& state, int rows) {
    ui::ScriptedUi seam;
    const QString text = QStringLiteral("12345,67");
    for (auto _ : state) {
        ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, kCols);
        grid.setRows(rows);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < kCols; ++c) grid.setTextMatrix(r, c, text);
        QApplication::processEvents();
        if (grid.Rows() != rows || grid.TextMatrix(rows - 1, kCols - 1) != text) bench::refuse(state, "the grid lost what it was given");
    }
}

void fillShown(benchmark::State& state, int rows) {
    ui::ScriptedUi seam;
    for (auto _ : state) {
        ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, kCols);
        grid.resize(800, 600);
        grid.show();
        QApplication::processEvents();
        grid.setRows(rows);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < kCols; ++c) grid.setTextMatrix(r, c, QString::number(r * 1000 + c));
        QApplication::processEvents();
        grid.repaint();
        if (grid.TextMatrix(rows - 1, kCols - 1) != QString::number((rows - 1) * 1000 + kCols - 1)) bench::refuse(state, "the grid lost what it was given");
    }
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rows = int(bench::size("TESRON_BENCH_GRID_ROWS", 32767, 100));
    const int small = std::max(10, rows / 100);
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter = alternateRuns([&](bench::Book b) {
        const int n = b == bench::Book::Large ? rows : small;
        bench::add(("cell by cell/" + std::to_string(n)), [n](benchmark::State& s) { fillCellByCell(s, n); })
            ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
        bench::add(("shown/" + std::to_string(n)), [n](benchmark::State& s) { fillShown(s, n); })
            ->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
    });
    benchmark::Shutdown();

    bench::Targets t("bench_platform");
    std::vector<std::string> names;
    for (const char* k : {"cell by cell", "shown"})
        for (int n : {small, rows}) names.push_back(std::string(k) + "/" + std::to_string(n));
    answers(t, reporter, names);
    for (const char* k : {"cell by cell", "shown"}) {
        const std::string a = std::string(k) + "/" + std::to_string(small), b = std::string(k) + "/" + std::to_string(rows);
        t.note(b, reporter.millis[b], " ms");
        t.ratio(std::string(k) + " per cell", reporter.time(a) / double(small), reporter.time(b) / double(rows));
    }
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_platform", [&] { return run(argc, argv); });
}
