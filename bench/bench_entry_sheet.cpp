// The entry sheet over a book of service orders, an entry sheet for every second one: an order
// number typed and Enter (the step's gate, the order shown with its sheet, accessories and
// photo lookup), and a correction saved (a new serial under its lock row, the ledger rows, the
// sheet written), statements counted. Showing must take under 50 ms with the large book with
// a bounded number of statements and stay within 2x of its time with the small book.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/MedianReporter.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/ScriptedUi.h"
#include "service/fichaentrada/EntrySheetRules.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "tests/support/TestDay.h"

#include <cmath>
#include <benchmark/benchmark.h>
#include <map>

namespace {

using Sheet = ZIVEZUVA_FRMCSTA_FICHAENTRADA;
bench_book::Orders g_book;
quint64 g_serial = 0;   // every save gives a serial never given before

Sheet& screen() { return *ui::Forms::byNameAs<Sheet>(Sheet::registeredName()); }

qint64 someOrder(quint64& x) { return g_book.some(x); }

void showOrder(benchmark::State& state) {
    Sheet& f = screen();
    quint64 x = 88172645463325252ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(QStringLiteral("FE-CORRIGIR A FICHA DE ENTRADA DA OS"));
        f.OPTOS->click();
        f.TXTNUMERO->setText(QString::number(nr));
        state.ResumeTiming();
        counted([&] { ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r")); });
        if (f.cap(QStringLiteral("LBLOSMOSTRA")) != QString::number(nr)) bench::refuse(state, "the order was not shown");
    }
}

void saveCorrection(benchmark::State& state) {
    quint64 x = 1181783497276652981ull;
    screen_bench::Statements counted(state);
    for (auto _ : state) {
        entrysheet::Correction c;
        c.nrOs = someOrder(x);
        c.serial = QStringLiteral("BENCH-%1").arg(++g_serial);
        c.observation = QStringLiteral("CORRIGIDA");
        c.serviceType = QStringLiteral("NORMAL");
        c.delivery = testing_support::today().addDays(7);
        // What the screen read when it showed the order: its sheet and serial as stored.
        state.PauseTiming();
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        c.loadedSheet = entrysheet::storedSheet(c.nrOs);
        c.shownSerial = db::scalar(QStringLiteral("SELECT SERIE_PECA FROM OS WHERE NR_OS = ?"), {c.nrOs}).toString();
        db::FECHAR_CONEXAO();
        state.ResumeTiming();
        const step::Result<qint64> r = counted([&] { return entrysheet::save(c); });
        if (r.refused()) bench::refuse(state, r.refusal().text.toStdString());
    }
}

std::map<std::string, double> measure(int argc, char** argv, bench::Targets& t, const std::string& book) {
    benchmark::Initialize(&argc, argv);
    benchmark::ClearRegisteredBenchmarks();
    bench::timed(bench::add("CONSISTE+MOSTRAR_DADOS", showOrder)->Unit(benchmark::kMillisecond));
    bench::timed(bench::add("BTSALVAR", saveCorrection)->Unit(benchmark::kMillisecond));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    answers(t, reporter, {"CONSISTE+MOSTRAR_DADOS", "BTSALVAR"}, book);
    std::map<std::string, double> out = reporter.millis;
    out["show statements"] = reporter.statements["CONSISTE+MOSTRAR_DADOS"];
    out["save statements"] = reporter.statements["BTSALVAR"];
    out["show wait"] = screen_bench::figure(reporter.waits, "CONSISTE+MOSTRAR_DADOS");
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
    using Figures = bench::Figures;
    return bench_book::serviceScreenRun(
        "bench_entry_sheet", argc, argv, g_book, {QStringLiteral("OS_FICHAENTRADA.NR_OS")}, [] { screen(); }, fillBook, measure,
        [](bench::Targets& t, const Figures& atSmall, const Figures& atLarge) {
            for (const char* name : {"CONSISTE+MOSTRAR_DADOS", "BTSALVAR"}) {
                const double l = atLarge.of(name).median;
                const bench::Figure s = atSmall.of(name), large = atLarge.of(name);
                if (std::string(name) == "CONSISTE+MOSTRAR_DADOS") t.atMost(name, l, screen_bench::kFirstScreenMs, " ms");
                else t.note(name, l, " ms");
                if (std::string(name) == "CONSISTE+MOSTRAR_DADOS")
                    t.grows(name, s, large, 2.0, bench::Targets::kGrowthSlackMs, atSmall.of("show wait"), atLarge.of("show wait"));
                else t.ratio(name, s, large, 2.0, bench::kGrowthAllowanceMs);
            }
            const double ss = atLarge.count("show statements") ? atLarge.at("show statements") : NAN;
            const double ws = atLarge.count("save statements") ? atLarge.at("save statements") : NAN;
            t.noMoreThan("statements per order shown", ss, 8, "", true);
            t.noMoreThan("statements per correction saved", ws, 12, "", true);
        });
}
