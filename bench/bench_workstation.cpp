// The service-order quality-control workstation over a book of service orders:
// opening the work list of process 1186 and loading one order into the OS header panel
// (the order typed and Enter pressed: gate plus panel), with the statements one load issues.
// Each must take under 100 ms with 1,000,000 orders. Every benchmark starts on a form opened
// afresh, so what one load leaves (its product, its party) never filters the next work list.
//   TESRON_BENCH_OS_LARGE (default 1000000): orders in the book
//   TESRON_BENCH_OS_WAITING_EVERY (default 2000): one order in that many waits for audit
#include "bench/ServiceOrderBook.h"
#include "tests/support/SignIn.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "bench/MedianReporter.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
constexpr qint64 kFirst = 1000000;  // above every demo key (each area keeps its demo rows below 1,000,000)
qint64 g_waitingEvery = 2000;       // the orders whose number is a multiple of it wait for audit
qint64 g_last = 0;
ui::ScriptedUi* g_ui = nullptr;

// What the screen said last, for a failed check.
std::string lastShown(const char* what) {
    std::string s = what;
    if (g_ui && !g_ui->messages.isEmpty()) s += ": " + g_ui->messages.back().text.toStdString();
    return s;
}

MORVAN_FRMVELDO_ORDEMSERVICO& form() { return ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>(); }

// The first waiting order and how many there are in the book.
qint64 firstWaiting() { return (kFirst + g_waitingEvery - 1) / g_waitingEvery * g_waitingEvery; }
qint64 waitingCount() { return g_last < firstWaiting() ? 0 : (g_last - firstWaiting()) / g_waitingEvery + 1; }

// One of the waiting orders, evenly drawn.
qint64 waitingOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return firstWaiting() + qint64(x % quint64(waitingCount())) * g_waitingEvery;
}

// The workstation as an inspector opens it: the audit step of process 1186, no filter.
MORVAN_FRMVELDO_ORDEMSERVICO& freshForm() {
    ui::Forms::unloadAll();
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    auto& f = form();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
    return f;
}

void openWorkList(benchmark::State& state) {
    auto& f = freshForm();
    int rows = 0;
    for (auto _ : state) {
        f.CARREGAR_GRIDFLUXO_TRABALHO();
        rows = f.GRIDDADOS->Rows();
    }
    state.counters["units"] = rows - 1;
    state.counters["waiting"] = double(waitingCount());
    // Every waiting order of the book is listed (demo orders may add their own).
    if (rows - 1 < waitingCount()) state.SkipWithError("the work list leaves out waiting orders");
}

void loadOrder(benchmark::State& state) {
    auto& f = freshForm();
    quint64 x = 88172645463325252ull;
    quint64 statements = 0, loads = 0;
    for (auto _ : state) {
        const qint64 nr = waitingOrder(x);
        f.setCap(QStringLiteral("LBLOS"), QString::number(nr));
        const quint64 before = db::statementCount();
        f.MOSTRAR_DADOS();
        statements += db::statementCount() - before;
        ++loads;
        if (f.cap(QStringLiteral("LBLOS")) != QString::number(nr)) {
            state.SkipWithError(lastShown("the order was not loaded").c_str());
            break;
        }
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(loads, 1));
}

void typeAndEnter(benchmark::State& state) {
    auto& f = freshForm();
    quint64 x = 2463534242ull;
    for (auto _ : state) {
        const qint64 nr = waitingOrder(x);
        // Back on the work list with the search field shown, as after a completion.
        state.PauseTiming();
        f.setState(QStringLiteral("AUDITAR_OS"));
        f.MOSTRAR_OBJETOS();
        f.TXTNUMERO->clear();
        state.ResumeTiming();
        ui::sendKeys(f.TXTNUMERO, QString::number(nr) + QStringLiteral("\r"));
        if (f.cap(QStringLiteral("LBLOS")) != QString::number(nr)) {
            state.SkipWithError(lastShown(("order " + std::to_string(nr) + " was not found").c_str()).c_str());
            break;
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    g_ui = &scripted;
    const qint64 orders = bench_book::envSize("TESRON_BENCH_OS_LARGE", 1000000);
    g_waitingEvery = bench_book::envSize("TESRON_BENCH_OS_WAITING_EVERY", 2000);
    g_last = kFirst + orders - 1;
    if (waitingCount() == 0) {
        std::fprintf(stderr, "no order of %lld waits for audit with one in %lld waiting\n", orders, g_waitingEvery);
        return 2;
    }

    g_db = std::make_unique<testing_support::TestDatabase>();
    g_db->loadDemo();
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO OSZTR_CONTA (CCSP, CS, SIT_REG) VALUES (519, 1, 'E');"
        // The book's own products, none of the demo's (whose part numbers ask for a checklist):
        // whichever orders wait, the gate lets each through.
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG)"
        " SELECT 130000 + seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 1, 'E' FROM seq_1_to_500;"
        // Two customer part numbers per product: each unit still lists once.
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT 130000 + seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT 130000 + seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"));
    auto tables = bench_book::serviceOrderTables(QStringLiteral("IF(MOD(seq, %1) = 0, 400, 999)").arg(g_waitingEvery),
                                                 QStringLiteral("130001 + MOD(seq, 500)"));
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO VELDO_ARQUIVO (RMR, IDtRS, CRS, CMZ, NR_OS, NR_NFE, DT_NFE, CUS, SIT_REG)"
                              " SELECT seq, 1, 1 + MOD(seq, 1000), 1 + MOD(seq, 1000), seq, seq, CURDATE(), 1, 'E' FROM ") + seq;
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq;
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDtRS, CRS, SIT_REG) SELECT seq, seq, 1, 1 + MOD(seq, 1000), 'E' FROM ") + seq;
    });
    bench_book::fill(*g_db, kFirst, g_last, tables);
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, VELDO_ARQUIVO, FISCAL_LFRELRETORNO, FISCAL_ARQLF, FISCAL_ARQLF_ARQENTRADA, SIS_PRODUTO_PNCLIENTE;"));

    testing_support::signIn(1, QDate::currentDate());
    auto& f = freshForm();
    if (f.LBLPKE->Caption() != QLatin1String("1186")) {
        std::fprintf(stderr, "process 1186 not offered\n");
        return 2;
    }
    // Warm the caches the timed calls use.
    quint64 x = 7;
    for (int i = 0; i < 200; ++i) {
        f.setCap(QStringLiteral("LBLOS"), QString::number(waitingOrder(x)));
        f.MOSTRAR_DADOS();
    }

    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("CARREGAR_GRIDFLUXO_TRABALHO/1186", openWorkList)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("MOSTRAR_DADOS", loadOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("TXTNUMERO_Enter", typeAndEnter)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool ok = !reporter.millis.empty();
    std::printf("\n%-36s %10s\n", "operation", "ms");
    for (const auto& [name, ms] : reporter.millis) {
        std::printf("%-36s %10.2f%s\n", name.c_str(), ms, ms < 100.0 ? "" : "  OVER 100 ms");
        ok = ok && ms < 100.0;
    }
    const double st = reporter.statements["MOSTRAR_DADOS"];
    std::printf("statements per order load: %.1f (bound 8)\n", st);
    ok = ok && st > 0 && st <= 8;
    std::printf("%s with %lld orders, %lld waiting\n", ok ? "within 100 ms and the statement bound" : "OVER THE LIMIT", orders,
                waitingCount());
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    ui::Forms::unloadAll();
    g_db.reset();
    return ok ? 0 : 1;
}
