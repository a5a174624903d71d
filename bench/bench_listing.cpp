// Listings and exports as screens run them: a 100,000-cell result grid exported to a
// workbook through the export routine, and a 1,000-line listing drawn to PDF with the
// shared page header, footer and rule on every page.
#include "common/GridExport.h"
#include "common/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

using ui::Semi;
using ui::Tab;

// 10,000 rows of 10 columns, headers included, one hidden column.
void BM_ExportGridToXlsx(benchmark::State& state) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    qputenv("TESRON_EXPORT_DIR", dir.path().toUtf8());
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 10000, 10);
    for (int r = 0; r < 10000; ++r)
        for (int c = 0; c < 10; ++c) grid.setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    grid.setColWidth(9, 0);
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        if (!modExportaGridExcel(grid, QStringLiteral("RELATORIO DE QUALIDADE"), QString()))
            state.SkipWithError("export failed");
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        for (const QString& f : seam.openedFiles) QFile::remove(f);
        seam.openedFiles.clear();
    }
    state.counters["cells"] = 100000;
}
BENCHMARK(BM_ExportGridToXlsx)->Unit(benchmark::kMillisecond)->UseManualTime();

// 1,000 detail lines, 60 to a landscape page, each page framed by the shared routines.
void BM_ListingToPdf(benchmark::State& state) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    ui::Printer& p = ui::printer();
    for (auto _ : state) {
        p.setDeviceName(QString());
        p.setOrientation(2);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(7);
        int lines = 0, page = 1;
        for (int i = 0; i < 1000; ++i) {
            if (lines == 0) {
                IMPRIMIR_CABECALHO(QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
                p.print();
                IMPRIMIR_LINHA(QStringLiteral("-"));
                p.print();
            }
            p.print(Tab(1), i, Tab(10), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')), Tab(30),
                    "DESCRICAO DO PRODUTO", Tab(90), 1234.5, Tab(110), "PENDENTE");
            if (++lines >= 60 || i == 999) {
                lines = IMPRIMIR_RODAPE(QStringLiteral("RREL-0101"), QStringLiteral("1.01"), QStringLiteral("NORMAL"), page);
                if (i < 999) {
                    p.NewPage();
                    ++page;
                }
            }
        }
        p.EndDoc();
        benchmark::DoNotOptimize(page);
    }
    state.counters["lines"] = 1000;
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
