// An analytic listing of the report console, by customer, of every row of its grid: 5,000 rows into the
// recording printer under 100 ms and to a PDF file under 2 s, and 50,000 rows within 12 times
// the 5,000's time and 1.2 times its heap per row at the peak (the page model holds the document
// until it ends, so its memory grows with the rows and no faster). Each run checks what it printed: every row, on the
// pages the row count gives, the last row's number on the last page.
//   TESRON_BENCH_PENDENCY_ROWS (default 5000), TESRON_BENCH_PENDENCY_LARGE (default 50000)
#include "bench/MedianReporter.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "reports/PendencyListings.h"
#include "tests/support/SheetPages.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

const QString kMember = QStringLiteral("RELATORIO_PDCIAFISCAL_RS");
std::map<std::string, long> g_growthKb;   // per run: the largest resident growth of one listing
std::map<std::string, long> g_heapKb;     // per run: the heap's peak growth over one listing

// Every value fits its column on one line at either size, so each row is one printed line;
// from 10,000 rows the item number takes a fifth digit, and a longer name would wrap.
std::unique_ptr<ui::FlexGrid> analyticGrid(int rows) {
    auto grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr, rows + 1, 30);
    for (int r = 1; r <= rows; ++r) {
        grid->setTextMatrix(r, 1, QString::number(100000 + r));
        grid->setTextMatrix(r, 3, QStringLiteral("NOTEBOOK CORPORATIVO MODELO %1 C/ FONTE").arg(r % 97));
        grid->setTextMatrix(r, 4, QStringLiteral("PN-%1").arg(r % 500, 6, 10, QLatin1Char('0')));
        grid->setTextMatrix(r, 5, QStringLiteral("SN%1XYZ").arg(r, 10, 10, QLatin1Char('0')));
        grid->setTextMatrix(r, 6, QString::number(700000 + r));
        grid->setTextMatrix(r, 8, QString::number(3000 + r % 40));
        grid->setTextMatrix(r, 9, QStringLiteral("%1 - 05/03/2026").arg(180500 + r % 60, 9, 10, QLatin1Char('0')));
        grid->setTextMatrix(r, 11, QStringLiteral("316"));
        grid->setTextMatrix(r, 12, QStringLiteral("N"));
        grid->setTextMatrix(r, 13, QStringLiteral("EM ANALISE TECNICA"));
        grid->setTextMatrix(r, 14, QStringLiteral("OC-%1").arg(r % 30));
        grid->setTextMatrix(r, 15, QStringLiteral("LABORATORIO"));
        grid->setTextMatrix(r, 16, QStringLiteral("410"));
        grid->setTextMatrix(r, 17, QString::number(r % 200));
        grid->setTextMatrix(r, 18, QString::number(90000 + r));
    }
    return grid;
}

listing::Controls controls(int rows) {
    listing::Controls c;
    c.company = QStringLiteral("EMPRESA DEMONSTRACAO LTDA");
    c.title = QStringLiteral("PENDENCIA FISCAL - RECEBIDOS");
    c.customer = QStringLiteral("ALFA COMERCIO LTDA");
    c.step = QStringLiteral("RELATORIOS VIZOR");
    c.variant = QStringLiteral("PADRÃO");
    c.reportKey = QStringLiteral("+RAZAO");
    c.order = QStringLiteral("TEMPO");
    c.selected = QStringLiteral("Foram selecionados >> %1 Items").arg(rows);
    return c;
}

void printListing(benchmark::State& state, const std::string& name, int rows, bool pdf) {
    ui::ScriptedUi seam;
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    seam.printing.realOutput = pdf;
    const auto grid = analyticGrid(rows);
    const listing::Controls c = controls(rows);
    long growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        seam.printing.jobs.clear();
        for (const QString& f : seam.openedFiles) QFile::remove(f);
        seam.openedFiles.clear();
        ui::printer().setDeviceName(QString());
        const long before = bench::residentKb();
        bench::resetPeak();
        state.ResumeTiming();
        const listing::Outcome o = pendency::IMPRIMIR(kMember, c, *grid);
        state.PauseTiming();
        growth = std::max(growth, bench::peakKb() - before);
        // At the break value 53: 38 rows on the first page, 54 on each after it (or what the paper
        // holds), the last row on the last page.
        const QString fault = [&]() -> QString {
            if (seam.printing.jobs.size() != 1) return QStringLiteral("not one job");
            const ui::PrintJob& job = seam.printing.jobs.front();
            if (!o.printed || o.items != rows || o.pages != job.pages.size())
                return QStringLiteral("%1 rows counted on %2 pages of a job of %3").arg(o.items).arg(o.pages).arg(job.pages.size());
            if (pdf && job.sheets != job.pages.size()) return QStringLiteral("%1 pages on %2 sheets of paper").arg(job.pages.size()).arg(job.sheets);
            return testing_support::rowsPerPageFault(job, rows, 38, 54, [](const ui::PrintedText& t, int r) { return t.text == QString::number(100000 + r); });
        }();
        if (!fault.isEmpty()) bench::refuse(state, "the listing's pages: " + fault.toStdString());
        if (pdf && (seam.openedFiles.size() != 1 || QFile(seam.openedFiles.front()).size() == 0)) bench::refuse(state, "no PDF written");
        state.ResumeTiming();
    }
    // The heap's own peak over one more print, untimed (the sampler takes the heap's lock):
    // the resident size's growth above counts as much what the allocator kept from before.
    seam.printing.jobs.clear();
    for (const QString& f : seam.openedFiles) QFile::remove(f);
    seam.openedFiles.clear();
    {
        bench::HeapPeak heap;
        pendency::IMPRIMIR(kMember, c, *grid);
        g_heapKb[name] = heap.stop();
    }
    g_growthKb[name] = growth;
    state.counters["rows"] = rows;
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rows = int(bench::size("TESRON_BENCH_PENDENCY_ROWS", 5000, 40));
    const int large = int(bench::size("TESRON_BENCH_PENDENCY_LARGE", 50000, 400));
    auto name = [](const char* what, int n) { return std::string(what) + "/" + std::to_string(n); };
    benchmark::Initialize(&argc, argv);
    MedianReporter reporter = alternateRuns([&](bench::Book b) {
        const int n = b == bench::Book::Large ? large : rows;
        for (const char* kind : {"recorded", "pdf"}) {
            const std::string run = name(kind, n);
            const bool pdf = kind[0] == 'p';
            bench::timed(bench::add(run, [run, n, pdf](benchmark::State& s) { printListing(s, run, n, pdf); })
                             ->Unit(benchmark::kMillisecond));
        }
    });
    benchmark::Shutdown();

    bench::Targets t("bench_pendency_listing");
    answers(t, reporter, {name("recorded", rows), name("pdf", rows), name("recorded", large), name("pdf", large)});
    t.atMost(name("recorded", rows), reporter.millis[name("recorded", rows)], 100, " ms");
    t.atMost(name("pdf", rows), reporter.millis[name("pdf", rows)], 2000, " ms");
    const double times = double(large) / rows * 1.2;
    t.ratio("recorded " + std::to_string(large) + " to " + std::to_string(rows), reporter.time(name("recorded", rows)),
            reporter.time(name("recorded", large)), times);
    t.ratio("pdf " + std::to_string(large) + " to " + std::to_string(rows), reporter.time(name("pdf", rows)), reporter.time(name("pdf", large)), times);
    // Memory per row: the heap's peak growth of the large run within 1.2 times the small run's
    // (the PDF's adds a fixed part, its fonts, to both). The resident growth is printed for the
    // record: it moves with what the allocator kept.
    auto perRow = [&](const char* kind, int n) { return std::max(double(g_heapKb[name(kind, n)]) / n, 1e-9); };
    for (int n : {rows, large})
        for (const char* kind : {"recorded", "pdf"}) {
            t.note(name(kind, n) + " heap growth", double(g_heapKb[name(kind, n)]) / 1024.0, " MB");
            t.note(name(kind, n) + " resident growth", double(g_growthKb[name(kind, n)]) / 1024.0, " MB");
        }
    t.ratio("recorded memory per row", perRow("recorded", rows), perRow("recorded", large), 1.2);
    t.ratio("pdf memory per row", perRow("pdf", rows), perRow("pdf", large), 1.2);
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_pendency_listing", [&] { return run(argc, argv); });
}
