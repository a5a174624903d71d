#include "platform/FlexGrid.h"
#include "platform/ScriptedUi.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// The widest, longest grid a screen fills: 32,767 rows of 139 columns, cell by cell.
void BM_GridFillCellByCell(benchmark::State& state) {
    ui::ScriptedUi seam;
    for (auto _ : state) {
        ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 139);
        grid.setRows(32767);
        const QString text = QStringLiteral("12345,67");
        for (int r = 1; r < 32767; ++r)
            for (int c = 0; c < 139; ++c) grid.setTextMatrix(r, c, text);
        QApplication::processEvents();
        benchmark::DoNotOptimize(grid.TextMatrix(32766, 138));
    }
}
BENCHMARK(BM_GridFillCellByCell)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same on a grid on screen: the view is told once, after the fill.
void BM_GridFillShown(benchmark::State& state) {
    ui::ScriptedUi seam;
    for (auto _ : state) {
        ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 1, 139);
        grid.resize(800, 600);
        grid.show();
        QApplication::processEvents();
        grid.setRows(32767);
        for (int r = 1; r < 32767; ++r)
            for (int c = 0; c < 139; ++c) grid.setTextMatrix(r, c, QString::number(r * 1000 + c));
        QApplication::processEvents();
        grid.repaint();
        benchmark::DoNotOptimize(grid.TextMatrix(32766, 138));
    }
}
BENCHMARK(BM_GridFillShown)->Unit(benchmark::kMillisecond)->Iterations(1);

// Exporting a grid and drawing a listing are measured through the shared routines
// that use these controls (bench_listing).

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
