// The protocol printouts as the screens send them to the PDF back end: an RMR dispatch sheet of
// 1,000 and of 10,000 item rows, and a run of 100 Code 39 stock labels, one job each. The
// memory figure is the heap's peak growth over one sheet, per 1,000 rows: the page model holds
// the sheet until it ends (a sheet that breaks its own pages is fitted to its tallest), so it
// grows with the rows and no faster (at 10,000 rows within 1.2 times its figure at 1,000, or
// 1 MB), and so does the time per row.
#include "bench/MedianReporter.h"
#include "common/LoginContext.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"
#include "protocols/ProtocolSheet.h"
#include "tests/support/SheetPages.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>

namespace {

// The desktop's seam without a person: nothing recorded, nothing opened, the files counted.
class QuietSeam : public ui::UiSeam {
public:
    int msgBox(const QString&, int, const QString&) override { return ui::vbYes; }
    QString inputBox(const QString&, const QString&, const QString& def) override { return def; }
    void showModal(ui::Form*) override {}
    void showModeless(ui::Form*) override {}
    [[noreturn]] void endProgram(const QString& why, int) override {
        std::fprintf(stderr, "ended: %s\n", qPrintable(why));
        std::abort();
    }
    bool startProgram(const QString&, const QStringList&) override { return true; }
    QDateTime now() override { return ui::ScriptedUi::startTime(); }
    QString rawHostName() override { return QStringLiteral("bench"); }
    ui::PrintDialogResult printDialog(const QString&) override { return {true, 1, QString()}; }
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    QString popupMenu(const QList<ui::MenuItem>&) override { return QString(); }
    QStringList opened;
};

std::map<int, double> g_growthPer1000;   // per row count: the heap peak's growth per 1,000 rows

std::unique_ptr<ui::FlexGrid> dispatchGrid(int rows) {
    auto g = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDRELDADOS"), nullptr, rows + 1, 14);
    for (int r = 1; r <= rows; ++r) {
        g->setTextMatrix(r, 0, QStringLiteral("SIM"));
        g->setTextMatrix(r, 1, QString::number(r));
        g->setTextMatrix(r, 3, QString::number(250000 + r));
        g->setTextMatrix(r, 4, QStringLiteral("CI%1").arg(250000 + r));
        g->setTextMatrix(r, 5, QStringLiteral("SN-NB-%1").arg(r, 6, 10, QLatin1Char('0')));
        g->setTextMatrix(r, 7, QStringLiteral("OK"));
        g->setTextMatrix(r, 8, QStringLiteral("PN-NB230-A"));
        g->setTextMatrix(r, 10, QStringLiteral("NOTEBOOK NB-230 14 POLEGADAS"));
        g->setTextMatrix(r, 12, QStringLiteral("CLI-%1").arg(r));
    }
    return g;
}

protocol_sheet::Inputs dispatchInputs() {
    protocol_sheet::Inputs in = protocol_sheet::commonInputs();
    in.insert(QStringLiteral("LBLRMR"), QStringLiteral("250003"));
    in.insert(QStringLiteral("LBLnENVIO"), QStringLiteral("250501"));
    in.insert(QStringLiteral("CMBDESTINO_PSS"), QStringLiteral("10-LABORATORIO"));
    in.insert(QStringLiteral("CMBNOME_SETOR"), QStringLiteral("LABORATORIO"));
    in.insert(QStringLiteral("LBLEMITENTE"), QStringLiteral("CLIENTE DEMONSTRACAO LTDA"));
    return in;
}

struct Env {
    Env() {
        qputenv("KELBO_DIR", dir.path().toUtf8());
        ui::setSeam(&seam);
        ui::printer().reset();
        ui::printer().setDeviceName(QString());
    }
    ~Env() {
        ui::printer().reset();
        ui::setSeam(nullptr);
    }
    void clean() {
        QDir(dir.path() + QStringLiteral("/relatorios")).removeRecursively();
        seam.opened.clear();
    }
    QTemporaryDir dir;
    QuietSeam seam;
};

void dispatchSheetToPdf(benchmark::State& state, int rows) {
    Env env;
    const auto grid = dispatchGrid(rows);
    const protocol_sheet::Inputs in = dispatchInputs();
    const protocol_sheet::Sheet& sheet = protocol_sheet::sheet(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"));
    qint64 pages = 0;
    for (auto _ : state) {
        pages = protocol_sheet::IMPRIMIR_PROTOCOLO(sheet, in, *grid).PAGINA;
        state.PauseTiming();
        if (env.seam.opened.size() != 1) bench::refuse(state, "the sheet did not open once");
        env.clean();
        state.ResumeTiming();
    }
    state.counters["rows"] = double(pages);
    {
        // One more sheet, untimed (the sampler takes the heap's lock).
        bench::HeapPeak heap;
        protocol_sheet::IMPRIMIR_PROTOCOLO(sheet, in, *grid);
        g_growthPer1000[rows] = double(heap.stop()) * 1000.0 / rows;
        env.clean();
    }
    // The pages of one more sheet, on a seam that keeps them: 66 rows on the first and 79 on each
    // later one, or what the paper holds (a row of two lines one of the count), each on a sheet
    // of paper of its own.
    QString fault;
    {
        ui::ScriptedUi kept;
        kept.printing.realOutput = true;
        ui::printer().setDeviceName(QString());
        const qint64 keptPages = protocol_sheet::IMPRIMIR_PROTOCOLO(sheet, in, *grid).PAGINA;
        if (kept.printing.jobs.size() != 1) {
            fault = QStringLiteral("not one job");
        } else {
            const ui::PrintJob& job = kept.printing.jobs.front();
            if (keptPages != pages || job.pages.size() != pages) fault = QStringLiteral("%1 pages counted, %2 printed").arg(pages).arg(job.pages.size());
            else if (job.sheets != job.pages.size()) fault = QStringLiteral("%1 pages on %2 sheets of paper").arg(job.pages.size()).arg(job.sheets);
            else
                fault = testing_support::rowsPerPageFault(
                    job, rows, 66, 79, [](const ui::PrintedText& t, int r) { return t.x == 0 && t.text == QStringLiteral(" %1 ").arg(r); },
                    testing_support::RowPlaces::OneEach);
        }
    }
    ui::setSeam(&env.seam);
    ui::printer().setDeviceName(QString());
    env.clean();
    if (!fault.isEmpty()) bench::refuse(state, "the sheet's pages: " + fault.toStdString());
}

void hundredStockLabelsToPdf(benchmark::State& state) {
    Env env;
    auto grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDRELDADOS"), nullptr, 101, 14);
    for (int r = 1; r <= 100; ++r) {
        grid->setTextMatrix(r, 2, QStringLiteral("KB-230"));
        grid->setTextMatrix(r, 3, QStringLiteral("TECLADO KB-230"));
        grid->setTextMatrix(r, 7, QString::number(250400 + r));
        grid->setTextMatrix(r, 8, QStringLiteral("SN-KB-%1").arg(r, 4, 10, QLatin1Char('0')));
        grid->setTextMatrix(r, 9, QStringLiteral("CI%1").arg(250400 + r));
    }
    for (auto _ : state) {
        {
            // One run: a job and a file per label, the viewer opened once at the end.
            ui::PrintRun run;
            for (qint64 r = 1; r < grid->Rows(); ++r) protocol_sheet::IMPRIMIR_ETIQUETA(*grid, r);
        }
        state.PauseTiming();
        if (env.seam.opened.size() != 1) bench::refuse(state, "the run did not open once");
        const QString folder = env.seam.opened.front();
        if (QDir(folder).entryList(QDir::Files).size() != 100) bench::refuse(state, "not a file per label");
        env.clean();
        state.ResumeTiming();
    }
    state.counters["rows"] = 100;
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The large sheet's rows pass 999 in a quick run too: from row 1000 on the item number passes
    // the next column, each row goes on to a second line and the paper ends its pages before the
    // count.
    const int rows = int(bench::size("TESRON_BENCH_SHEET_ROWS", 10000, 1100));
    // The small sheet breaks a page too, in a quick run as well.
    const int small = std::max(80, rows / 10);
    const std::string a = "dispatch sheet/" + std::to_string(small), b = "dispatch sheet/" + std::to_string(rows), labels = "100 stock labels";
    benchmark::Initialize(&argc, argv);
    // The two sheets in alternating rounds; the labels, compared with nothing, beside the large one.
    MedianReporter reporter = alternateRuns([&](bench::Book b) {
        const int n = b == bench::Book::Large ? rows : small;
        bench::add(("dispatch sheet/" + std::to_string(n)), [n](benchmark::State& s) { dispatchSheetToPdf(s, n); })
            ->Unit(benchmark::kMillisecond)->Iterations(bench::fullSize() ? 3 : 1)->Repetitions(bench::repetitions())->ReportAggregatesOnly(true);
        if (b == bench::Book::Large) bench::timed(bench::add(labels, hundredStockLabelsToPdf)->Unit(benchmark::kMillisecond));
    });
    benchmark::Shutdown();

    bench::Targets t("bench_protocol_sheets");
    answers(t, reporter, {a, b, labels});
    // A run that stopped has no figures (not a 0 of its own).
    t.note(b, reporter.time(b).median, " ms");
    t.note(b + " pages", reporter.rows.count(b) ? reporter.rows.at(b) : std::nan(""), "");
    t.ratio("dispatch sheet per row", reporter.time(a) / small, reporter.time(b) / rows);
    // The peak grows no more per row with ten times the rows (the PDF back end's fonts are a
    // fixed part of both).
    t.note(a + " memory growth per 1,000 rows", g_growthPer1000[small] / 1024.0, " MB");
    t.noMoreThan(b + " memory growth per 1,000 rows", g_growthPer1000[rows] / 1024.0, std::max(1.0, 1.2 * g_growthPer1000[small] / 1024.0), " MB");
    t.note(labels, reporter.time(labels).median, " ms");
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_protocol_sheets", [&] { return run(argc, argv); });
}
