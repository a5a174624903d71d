// The service-order quality-control workstation over a book of service orders:
// opening the work list of process 1186 (its first screen) and loading one order
// into the OS header panel (the order typed and Enter pressed: gate plus panel), with the
// statements one load issues. Each must take under 50 ms with 1,000,000 orders, within twice its
// time on a book of 1%. The 1% book's waiting orders fill a first screen of the list too, so both
// books time the same answer. Every benchmark starts on a form opened afresh, so what one load
// leaves (its product, its party) never filters the next work list.
//   TESRON_BENCH_OS_LARGE (default 1000000): orders in the book
//   TESRON_BENCH_OS_WAITING_EVERY (default 2000): one order in that many waits for audit; on the
//   1% book one in fewer, as many as fill a screen (every order drawn for the loads waits in both)
#include "bench/ServiceOrderBook.h"
#include "tests/support/SignIn.h"
#include "common/Globals.h"
#include "common/ListParts.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "bench/ScreenBench.h"

#include <QApplication>
#include <QSet>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

std::unique_ptr<testing_support::TestDatabase> g_db;
qint64 kFirst = 0;                  // the book's first order, above every key the database holds
qint64 g_waitingEvery = 2000;       // the orders whose number is a multiple of it wait for audit
qint64 g_smallEvery = 2000;         // on the 1% book, a divisor of it
qint64 g_small = 0;                 // the 1% book's last order
qint64 g_last = 0;
ui::ScriptedUi* g_ui = nullptr;

// What the screen said last, for a failed check.
std::string lastShown(const char* what) {
    std::string s = what;
    if (g_ui && !g_ui->messages.isEmpty()) s += ": " + g_ui->messages.back().text.toStdString();
    return s;
}

constexpr int kScreen = parts::kScreen;

MORVAN_FRMVELDO_ORDEMSERVICO& form() { return ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>(); }

// The multiples of `every` from `from` to `to`.
qint64 multiples(qint64 from, qint64 to, qint64 every) { return to < from ? 0 : to / every - (from - 1) / every; }
// The first order drawn for the loads and how many there are in the book.
qint64 firstWaiting() { return (kFirst + g_waitingEvery - 1) / g_waitingEvery * g_waitingEvery; }
qint64 drawnCount() { return multiples(kFirst, g_last, g_waitingEvery); }
// The orders that wait for audit in the book as filled so far.
qint64 waitingCount() { return multiples(kFirst, std::min(g_last, g_small), g_smallEvery) + multiples(g_small + 1, g_last, g_waitingEvery); }

// One of the waiting orders, evenly drawn.
qint64 waitingOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return firstWaiting() + qint64(x % quint64(drawnCount())) * g_waitingEvery;
}

// The workstation as an inspector opens it: the audit step of process 1186, no filter.
MORVAN_FRMVELDO_ORDEMSERVICO& freshForm() {
    ui::Forms::unloadAll();
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    auto& f = form();
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
    return f;
}

// What the work list's count label should say of a list of `units`: on its first screen, or
// once the grid holds them all.
QString countOf(qint64 units, bool whole = false) {
    return QStringLiteral("Foram Selecionados um Total de ") +
           (units > kScreen && !whole ? QStringLiteral("mais de %1").arg(kScreen) : QString::number(units)) + QStringLiteral(" Itens");
}

// The units the whole list holds once the grid is scrolled to its end, when its count label
// then says as many; -1 otherwise.
double wholeList(MORVAN_FRMVELDO_ORDEMSERVICO& f) {
    f.GRIDDADOS->fetchAllRows();
    QSet<QString> units;
    for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) units.insert(f.GRIDDADOS->TextMatrix(r, 0));
    const int n = f.GRIDDADOS->Rows() - 1;
    return units.size() == n && f.LBLITENSELECIONADOS_OS->Caption() == countOf(n, true) ? n : -1;
}

void openWorkList(benchmark::State& state) {
    auto& f = freshForm();
    int rows = 0;
    bench::Sent sent;
    for (auto _ : state) {
        sent([&] { f.CARREGAR_GRIDFLUXO_TRABALHO(); });
        rows = f.GRIDDADOS->Rows();
    }
    sent.into(state);
    // The first screen's count, then the whole list (untimed).
    const QString said = f.LBLITENSELECIONADOS_OS->Caption();
    const double whole = wholeList(f);
    const bool counted = whole >= 0 && said == countOf(qint64(whole));
    state.counters["rows"] = rows - 1;
    state.counters["listed"] = counted ? whole : -1;
}

void loadOrder(benchmark::State& state) {
    auto& f = freshForm();
    quint64 x = 88172645463325252ull;
    bench::Sent sent;
    for (auto _ : state) {
        const qint64 nr = waitingOrder(x);
        f.setCap(QStringLiteral("LBLOS"), QString::number(nr));
        const bench::Sent::Mark before = bench::Sent::mark();
        f.MOSTRAR_DADOS();
        sent.add(before);
        if (f.cap(QStringLiteral("LBLOS")) != QString::number(nr)) bench::refuse(state, lastShown("the order was not loaded"));
    }
    sent.into(state);
}

void typeAndEnter(benchmark::State& state) {
    auto& f = freshForm();
    quint64 x = 2463534242ull;
    bench::Sent sent;
    int typedOver = 0;
    for (auto _ : state) {
        const qint64 nr = waitingOrder(x);
        // Back on the work list with the search field shown, as after a completion: the last
        // order's fields cleared, so its product does not filter the list. Over a list filtered
        // by it, the two books would time different screens.
        state.PauseTiming();
        f.LIMPAR_CAMPOS();
        f.setState(QStringLiteral("AUDITAR_OS"));
        f.MOSTRAR_OBJETOS();
        f.TXTNUMERO->clear();
        typedOver = f.GRIDDADOS->Rows();
        state.ResumeTiming();
        sent([&] { ui::sendKeys(f.TXTNUMERO, QString::number(nr) + QStringLiteral("\r")); });
        if (f.cap(QStringLiteral("LBLOS")) != QString::number(nr))
            bench::refuse(state, lastShown(("order " + std::to_string(nr) + " was not found").c_str()));
    }
    sent.into(state);
    // The work list's rows (with its titles) the last order was typed over, not those its Enter left.
    state.counters["grid_rows"] = typedOver;
}


const std::vector<std::string> kRuns = {"CARREGAR_GRIDFLUXO_TRABALHO/1186", "MOSTRAR_DADOS", "TXTNUMERO_Enter"};

MedianReporter measure(int argc, char** argv, bench::Targets& t, const std::string& book) {
    // Warm the caches the timed calls use.
    auto& f = freshForm();
    quint64 x = 7;
    for (int i = 0; i < (bench::fullSize() ? 200 : 2); ++i) {
        f.setCap(QStringLiteral("LBLOS"), QString::number(waitingOrder(x)));
        f.MOSTRAR_DADOS();
    }
    return screen_bench::measureTimed(argc, argv, {{kRuns[0], openWorkList}, {kRuns[1], loadOrder}, {kRuns[2], typeAndEnter}}, t, book);
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    g_ui = &scripted;
    const qint64 orders = bench::size("TESRON_BENCH_OS_LARGE", 1000000);
    g_waitingEvery = bench_book::envSize("TESRON_BENCH_OS_WAITING_EVERY", 2000);
    // The small book holds a few of the orders drawn for the loads too.
    const qint64 small = std::min(orders, std::max(orders / 100, 2 * g_waitingEvery));
    // Its waiting orders fill the list's first screen: one in the largest divisor of the large
    // book's fraction that gives a screen of them.
    g_smallEvery = g_waitingEvery;
    while (g_smallEvery > 1 && small / g_smallEvery < kScreen)
        for (--g_smallEvery; g_smallEvery > 1 && g_waitingEvery % g_smallEvery != 0;) --g_smallEvery;

    screen_bench::demo(g_db);
    kFirst = bench_book::firstKey(*g_db, {QStringLiteral("VELDO_ARQUIVO.RMR"), QStringLiteral("VELDO_ARQUIVO.NR_OS"), QStringLiteral("FISCAL_ARQLF_ARQENTRADA.RMR"),
                                          QStringLiteral("FISCAL_ARQLF.NR_FISCAL")});
    g_last = kFirst + orders - 1;
    g_small = kFirst + small - 1;
    if (drawnCount() == 0) bench::fail(QStringLiteral("no order of %1 waits for audit with one in %2 waiting").arg(orders).arg(g_waitingEvery));
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO OSZTR_CONTA (CCSP, CS, SIT_REG) VALUES (519, 1, 'E');"
        // The book's own products, none of the demo's (whose part numbers ask for a checklist):
        // whichever orders wait, the gate lets each through.
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG)"
        " SELECT 130000 + seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 1, 'E' FROM seq_1_to_500;"
        // Two customer part numbers per product: each unit still lists once.
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT 130000 + seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT 130000 + seq, CONCAT('PN-ALT-', seq), 'E' FROM seq_1_to_500;"));
    auto tables = bench_book::serviceOrderTables(QStringLiteral("IF(MOD(seq, IF(seq <= %1, %2, %3)) = 0, 400, 999)").arg(g_small).arg(g_smallEvery).arg(g_waitingEvery),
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
    testing_support::signIn(1, testing_support::today());
    if (freshForm().LBLPKE->Caption() != QLatin1String("1186")) bench::fail(QStringLiteral("process 1186 not offered"));
    // What the demo puts on the work list beside the book's waiting orders.
    freshForm().CARREGAR_GRIDFLUXO_TRABALHO();
    const double demoListed = wholeList(form());
    if (demoListed < 0) bench::fail(QStringLiteral("the demo's work list repeats a unit or miscounts it"));
    const auto fill = [&](qint64 from, qint64 to) {
        bench_book::fill(*g_db, from, to, tables);
        g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
            "ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, VELDO_ARQUIVO, FISCAL_LFRELRETORNO, FISCAL_ARQLF, FISCAL_ARQLF_ARQENTRADA, SIS_PRODUTO_PNCLIENTE;"));
    };

    bench::Targets t("bench_workstation");
    g_last = g_small;
    fill(kFirst, g_last);
    const double waitingSmall = double(waitingCount());
    bench::TwoBooks books(*g_db);
    fill(g_last + 1, kFirst + orders - 1);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        const qint64 n = b == bench::Book::Small ? small : orders;
        g_last = kFirst + n - 1;
        return measure(argc, argv, t, std::to_string(n) + " orders");
    });
    g_last = kFirst + orders - 1;
    benchmark::Shutdown();

    // Every waiting order of the book is listed, once, beside the demo's, and counted as the first
    // screen and the whole list say; the first screen is full on both books.
    t.equal("work list units (small book)", screen_bench::figure(atSmall.counters.at("listed"), kRuns[0]), demoListed + waitingSmall);
    t.equal("work list units", screen_bench::figure(atLarge.counters.at("listed"), kRuns[0]), demoListed + double(waitingCount()));
    t.equal("work list first screen (small book)", screen_bench::figure(atSmall.rows, kRuns[0]), std::min<double>(kScreen, demoListed + waitingSmall));
    t.equal("work list first screen", screen_bench::figure(atLarge.rows, kRuns[0]), std::min<double>(kScreen, demoListed + double(waitingCount())));
    // An order is typed over the same list on both books.
    t.equal("work list under the typed order (large book against small)", screen_bench::figure(atLarge.counters.at("grid_rows"), kRuns[2]),
            screen_bench::figure(atSmall.counters.at("grid_rows"), kRuns[2]));
    for (const std::string& n : kRuns) {
        const double ms = screen_bench::figure(atLarge.millis, n);
        t.atMost(n, ms, screen_bench::kFirstScreenMs, " ms");
        t.grows(n, atSmall.time(n), atLarge.time(n), 2.0, bench::Targets::kGrowthSlackMs, atSmall.wait(n), atLarge.wait(n));
    }
    t.noMoreThan("statements per order load", screen_bench::figure(atLarge.statements, "MOSTRAR_DADOS"), 8, "", true);
    return screen_bench::finishScreens(t, scripted, g_db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_workstation", [&] { return run(argc, argv); });
}
