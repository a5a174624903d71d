// Listings and exports as screens run them: a result grid of 100,000 rows of 10 columns (one
// hidden) exported to a workbook through the export routine, under 1 s, the heap growing by
// under 10 MB while it writes (the rows are streamed, not kept); and a 1,000-line listing drawn
// to PDF with the shared page header, footer and rule on every page. Each also at a hundredth
// of its size: the time per row stays within twice the small one's. The workbook is read back:
// every cell of the grid's visible columns, in its place.
//   TESRON_BENCH_EXPORT_ROWS (default 100000), TESRON_BENCH_LISTING_LINES (default 1000)
#include "bench/MedianReporter.h"
#include "forms/GridExport.h"
#include "forms/Listing.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "tests/support/XlsxReader.h"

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

constexpr int kCols = 10;
std::map<int, long> g_growthKb;          // per row count: the largest resident growth of one export
std::map<int, long> g_heapKb;            // per row count: the heap's peak growth over one export
std::map<int, QString> g_lastWorkbook;   // per row count: a workbook kept for reading back

std::unique_ptr<ui::FlexGrid> resultGrid(int rows) {
    auto grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr, rows + 1, kCols);
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c < kCols; ++c) grid->setTextMatrix(r, c, QStringLiteral("R%1C%2").arg(r).arg(c));
    grid->setColWidth(kCols - 1, 0);
    return grid;
}

void exportGrid(benchmark::State& state, int rows, const QString& folder) {
    ui::ScriptedUi seam;
    // A folder per size: the workbook kept for reading back stays as written.
    const QString own = folder + QLatin1Char('/') + QString::number(rows);
    QDir().mkpath(own);
    qputenv("TESRON_EXPORT_DIR", own.toUtf8());
    const auto grid = resultGrid(rows);
    long growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (const QString& f : seam.openedFiles) QFile::remove(f);
        seam.openedFiles.clear();
        const long before = bench::residentKb();
        bench::resetPeak();
        state.ResumeTiming();
        if (!modExportaGridExcel(*grid, QStringLiteral("RELATORIO DE QUALIDADE"), QString())) bench::refuse(state, "export failed");
        state.PauseTiming();
        growth = std::max(growth, bench::peakKb() - before);
        state.ResumeTiming();
    }
    // The heap's own peak over one more export, untimed (the sampler takes the heap's lock): the
    // resident growth above counts as much what the allocator kept from the runs before.
    for (const QString& f : seam.openedFiles) QFile::remove(f);
    seam.openedFiles.clear();
    {
        bench::HeapPeak heap;
        if (!modExportaGridExcel(*grid, QStringLiteral("RELATORIO DE QUALIDADE"), QString())) bench::refuse(state, "export failed");
        g_heapKb[rows] = heap.stop();
    }
    g_growthKb[rows] = growth;
    if (seam.openedFiles.size() == 1) g_lastWorkbook[rows] = seam.openedFiles.front();
    else bench::refuse(state, "the workbook was not opened once");
    state.counters["rows"] = rows;
}

void listingToPdf(benchmark::State& state, int count) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = true;
    ui::Printer& p = ui::printer();
    int pages = 0;
    for (auto _ : state) {
        p.setDeviceName(QString());
        p.setOrientation(2);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(7);
        int lines = 0, page = 1;
        for (int i = 0; i < count; ++i) {
            if (lines == 0) {
                IMPRIMIR_CABECALHO(QStringLiteral("EMPRESA DEMONSTRACAO LTDA"));
                p.print();
                IMPRIMIR_LINHA(QStringLiteral("-"));
                p.print();
            }
            p.print(Tab(1), i, Tab(10), QStringLiteral("P%1").arg(i, 6, 10, QLatin1Char('0')), Tab(30),
                    "DESCRICAO DO PRODUTO", Tab(90), 1234.5, Tab(110), "PENDENTE");
            if (++lines >= 60 || i == count - 1) {
                lines = IMPRIMIR_RODAPE(QStringLiteral("RREL-0101"), QStringLiteral("1.01"), QStringLiteral("NORMAL"), page);
                if (i < count - 1) {
                    p.NewPage();
                    ++page;
                }
            }
        }
        p.EndDoc();
        pages = page;
    }
    // 60 lines to a page, each page a sheet of paper.
    state.counters["rows"] = pages;
    const ui::PrintJob* job = seam.printing.jobs.isEmpty() ? nullptr : &seam.printing.jobs.last();
    if (pages != (count + 59) / 60 || !job || job->pages.size() != pages || job->sheets != pages)
        bench::refuse(state, "not a page per 60 lines, each on a sheet of paper");
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QTemporaryDir folder;
    const int rows = int(bench::size("TESRON_BENCH_EXPORT_ROWS", 100000, 100));
    const int lines = int(bench::size("TESRON_BENCH_LISTING_LINES", 1000, 100));
    // The small listing breaks a page too, in a quick run as well.
    const int smallRows = std::max(10, rows / 100), smallLines = std::max(61, lines / 10);
    auto name = [](const char* what, int n) { return std::string(what) + "/" + std::to_string(n); };
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter = alternateRuns([&](bench::Book b) {
        const bool large = b == bench::Book::Large;
        const int n = large ? rows : smallRows, l = large ? lines : smallLines;
        bench::timed(bench::add(name("export", n).c_str(), [n, &folder](benchmark::State& s) { exportGrid(s, n, folder.path()); })
                         ->Unit(benchmark::kMillisecond));
        bench::timed(bench::add(name("listing", l).c_str(), [l](benchmark::State& s) { listingToPdf(s, l); })->Unit(benchmark::kMillisecond));
    });
    benchmark::Shutdown();

    bench::Targets t("bench_listing");
    answers(t, reporter, {name("export", smallRows), name("export", rows), name("listing", smallLines), name("listing", lines)});
    // The workbook holds the title and every visible cell, the header on the third line.
    for (int n : {smallRows, rows}) {
        const QString file = g_lastWorkbook[n];
        const auto cells = file.isEmpty() ? QHash<QString, QString>() : testing_support::readSheet(file);
        const QString last = QString::number(n + 3);
        const bool placed = cells.value(QStringLiteral("A3")) == QLatin1String("R0C0") &&
                            cells.value(QStringLiteral("A") + last) == QStringLiteral("R%1C0").arg(n) &&
                            cells.value(QStringLiteral("I") + last) == QStringLiteral("R%1C8").arg(n) && !cells.contains(QStringLiteral("J") + last);
        t.equal(name("export", n) + " cells in the workbook", double(cells.size()), double((n + 1) * (kCols - 1) + 1));
        t.answer(name("export", n) + " first and last row in place", placed ? "yes" : "no", "yes", placed);
    }
    const double ms = reporter.millis[name("export", rows)];
    t.atMost(name("export", rows), ms, 1000, " ms");
    t.ratio("export per row", reporter.time(name("export", smallRows)) / smallRows, reporter.time(name("export", rows)) / rows);
    t.atMost(name("export", rows) + " memory growth", double(g_heapKb[rows]) / 1024.0, 10, " MB");
    t.note(name("export", rows) + " resident growth", double(g_growthKb[rows]) / 1024.0, " MB");
    t.note(name("listing", lines), reporter.millis[name("listing", lines)], " ms");
    t.ratio("listing per line", reporter.time(name("listing", smallLines)) / smallLines, reporter.time(name("listing", lines)) / lines);
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_listing", [&] { return run(argc, argv); });
}
