// The entry sheet over a book of service orders, an entry sheet for every second one: an order
// number typed and Enter (the step's gate, the order shown with its sheet, accessories and
// photo lookup), and a correction saved (a new serial under its lock row, the ledger rows, the
// sheet written), statements counted. Showing must take under 100 ms with the large book with
// a bounded number of statements and stay within 2x of its time with the small book.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/MedianReporter.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "service/fichaentrada/EntrySheetRules.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Sheet = ZIVEZUVA_FRMCSTA_FICHAENTRADA;
constexpr qint64 kFirst = 1000000;   // above every demo key
qint64 g_last = 0;
quint64 g_serial = 0;   // every save gives a serial never given before

Sheet& screen() { return *ui::Forms::byNameAs<Sheet>(Sheet::registeredName()); }

qint64 someOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return kFirst + qint64(x % quint64(g_last - kFirst + 1));
}

void showOrder(benchmark::State& state) {
    Sheet& f = screen();
    quint64 x = 88172645463325252ull, statements = 0, shows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(QStringLiteral("FE-CORRIGIR A FICHA DE ENTRADA DA OS"));
        f.OPTOS->click();
        f.TXTNUMERO->setText(QString::number(nr));
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        statements += db::statementCount() - before;
        ++shows;
        if (f.cap(QStringLiteral("LBLOSMOSTRA")) != QString::number(nr)) state.SkipWithError("the order was not shown");
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(shows, 1));
}

void saveCorrection(benchmark::State& state) {
    quint64 x = 1181783497276652981ull, statements = 0, saves = 0;
    for (auto _ : state) {
        entrysheet::Correction c;
        c.nrOs = someOrder(x);
        c.serial = QStringLiteral("BENCH-%1").arg(++g_serial);
        c.observation = QStringLiteral("CORRIGIDA");
        c.serviceType = QStringLiteral("NORMAL");
        c.delivery = QDate::currentDate().addDays(7);
        const quint64 before = db::statementCount();
        const entrysheet::SaveResult r = entrysheet::save(c);
        statements += db::statementCount() - before;
        ++saves;
        if (!r.refusal.isEmpty()) state.SkipWithError(r.refusal.toStdString().c_str());
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(saves, 1));
}

std::map<std::string, double> run(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::ClearRegisteredBenchmarks();
    benchmark::RegisterBenchmark("CONSISTE+MOSTRAR_DADOS", showOrder)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BTSALVAR", saveCorrection)->Unit(benchmark::kMillisecond)->MinTime(0.5)->Repetitions(3)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::map<std::string, double> out = reporter.millis;
    out["show statements"] = reporter.statements["CONSISTE+MOSTRAR_DADOS"];
    out["save statements"] = reporter.statements["BTSALVAR"];
    return out;
}

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("400"));
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_FICHAENTRADA (NR_OS, RMR, OBS_FENTRADA, TP_SERV, SIT_REG)"
                              " SELECT seq, seq, 'ENTRADA', 'NORMAL', 'E' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 2) = 0");
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, OS_FICHAENTRADA;"));
}

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 small = bench_book::envSize("TESRON_BENCH_OS_SMALL", 1000);
    const qint64 large = std::max(small, bench_book::envSize("TESRON_BENCH_OS_LARGE", 1000000));

    auto db = std::make_unique<testing_support::TestDatabase>();
    db->loadDemo();
    bench_book::addBenchProducts(*db);
    testing_support::signIn(1, QDate::currentDate());
    screen();

    g_last = kFirst + small - 1;
    fillBook(kFirst, g_last, *db);
    const auto atSmall = run(argc, argv);
    g_last = kFirst + large - 1;
    fillBook(kFirst + small, g_last, *db);
    const auto atLarge = run(argc, argv);
    benchmark::Shutdown();

    std::printf("\n%-32s %12s %12s\n", "operation", "small ms", "large ms");
    bool ok = true;
    for (const char* name : {"CONSISTE+MOSTRAR_DADOS", "BTSALVAR"}) {
        const double s = atSmall.count(name) ? atSmall.at(name) : -1, l = atLarge.count(name) ? atLarge.at(name) : -1;
        const bool flat = l <= 2 * std::max(s, 1.0);
        const bool fast = std::string(name) != "CONSISTE+MOSTRAR_DADOS" || l < 100.0;
        std::printf("%-32s %12.2f %12.2f%s%s\n", name, s, l, fast ? "" : "  OVER 100 ms", flat ? "" : "  NOT FLAT");
        ok = ok && s >= 0 && l >= 0 && fast && flat;
    }
    const double ss = atLarge.count("show statements") ? atLarge.at("show statements") : 0;
    const double ws = atLarge.count("save statements") ? atLarge.at("save statements") : 0;
    std::printf("statements per order shown: %.1f (bound 8); per correction saved: %.1f (bound 12)\n", ss, ws);
    ok = ok && ss > 0 && ss <= 8 && ws > 0 && ws <= 12;
    std::printf("%s with %lld and %lld orders (an entry sheet for every second)\n", ok ? "within the limits" : "OVER THE LIMIT", small, large);
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    ui::Forms::unloadAll();
    db.reset();
    return ok ? 0 : 1;
}
