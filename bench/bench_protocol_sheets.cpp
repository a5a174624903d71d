// The protocol printouts as the screens send them to the PDF back end: an RMR dispatch sheet of
// 1,000 and of 10,000 item rows, and a run of 100 Code 39 stock labels, one job each. The
// memory figure is the growth of the process's peak resident size over the run, per 1,000 rows:
// it stays flat when neither the frame nor the back end keeps the rows.
#include "common/LoginContext.h"
#include "platform/FlexGrid.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "protocols/ProtocolSheet.h"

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
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString rawHostName() override { return QStringLiteral("bench"); }
    ui::PrintDialogResult printDialog() override { return {true, 1, QString()}; }
    bool openFile(const QString& path) override {
        opened << path;
        return true;
    }
    QString popupMenu(const QList<ui::MenuItem>&) override { return QString(); }
    QStringList opened;
};

long peakKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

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

void BM_DispatchSheetToPdf(benchmark::State& state) {
    Env env;
    const int rows = int(state.range(0));
    const auto grid = dispatchGrid(rows);
    const protocol_sheet::Inputs in = dispatchInputs();
    const protocol_sheet::Sheet& sheet = protocol_sheet::sheet(QStringLiteral("RELATORIO_REL_RMR_ENVIO_SERV"));
    const long before = peakKb();
    qint64 pages = 0;
    for (auto _ : state) {
        pages = protocol_sheet::IMPRIMIR_PROTOCOLO(sheet, in, *grid).PAGINA;
        state.PauseTiming();
        if (env.seam.opened.size() != 1) state.SkipWithError("the sheet did not open once");
        env.clean();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["pages"] = double(pages);
    state.counters["peak_growth_kb_per_1000_rows"] = double(peakKb() - before) * 1000.0 / rows;
}
BENCHMARK(BM_DispatchSheetToPdf)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_HundredStockLabelsToPdf(benchmark::State& state) {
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
        if (env.seam.opened.size() != 1) state.SkipWithError("the run did not open once");
        const QString folder = env.seam.opened.front();
        if (QDir(folder).entryList(QDir::Files).size() != 100) state.SkipWithError("not a file per label");
        env.clean();
        state.ResumeTiming();
    }
    state.counters["labels"] = 100;
}
BENCHMARK(BM_HundredStockLabelsToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
