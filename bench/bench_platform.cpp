#include "platform/ExcelExport.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

using ui::Tab;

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

// 100,000 cells (5,000 rows of 20 columns) to a streamed workbook.
void BM_ExportGridXlsx(benchmark::State& state) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 5001, 20);
    for (int r = 0; r < 5001; ++r)
        for (int c = 0; c < 20; ++c) grid.setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    for (auto _ : state) {
        QString err;
        if (!ui::writeGridXlsx(grid, dir.filePath(QStringLiteral("grid.xlsx")), QStringLiteral("RELATORIO VIZOR"), QString(), &err))
            state.SkipWithError(err.toUtf8().constData());
    }
}
BENCHMARK(BM_ExportGridXlsx)->Unit(benchmark::kMillisecond);

// A 1,000-line listing drawn to a PDF file, with a header on every page.
void BM_ListingToPdf(benchmark::State& state) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    ui::Printer& p = ui::printer();
    for (auto _ : state) {
        p.setDeviceName(QStringLiteral("PDF"));
        p.setOrientation(2);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(7);
        p.setFontBold(true);
        int lines = 0;
        for (int i = 0; i < 1000; ++i) {
            if (lines == 0) {
                p.print("RELATORIO DE PENDENCIAS", Tab(135), "VANTORIS18", Tab(150), "19/12/2026  09:30:00");
                p.print(QString(130, QLatin1Char('-')));
                lines = 2;
            }
            p.print(Tab(1), i, Tab(10), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')), Tab(30),
                    "DESCRICAO DO PRODUTO", Tab(90), 1234.5, Tab(110), "PENDENTE");
            if (++lines >= 68) {
                p.NewPage();
                lines = 0;
            }
        }
        p.EndDoc();
    }
}
BENCHMARK(BM_ListingToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
