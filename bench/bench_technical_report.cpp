// The technical report screen over a book of service orders, an active report for every
// second order (an annulled one beside it for every tenth): an order number typed and Enter,
// which checks the key, finds the active report and shows the order with it (statements
// counted). It must take under 50 ms with the large book, with a bounded number of
// statements, and stay within 2x of its time with the small book (it reads by index).
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Report = ZIVEZUVA_FRMLAUDO_TECNICO;
qint64 kFirst = 0;   // the book's first order, above every key the database holds
qint64 g_last = 0;

Report& screen() { return *ui::Forms::byNameAs<Report>(QStringLiteral("ZIVEZUVA_FRMLAUDO_TECNICO")); }

// An order that has a report: every second one.
qint64 someOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    const qint64 n = kFirst + qint64(x % quint64(g_last - kFirst + 1));
    return n % 2 == 0 ? n : (n + 1 <= g_last ? n + 1 : n - 1);
}

void showOrder(benchmark::State& state) {
    Report& f = screen();
    quint64 x = 88172645463325252ull, statements = 0, shows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        f.setState(QStringLiteral("INFORMAR"));
        f.INICIAR_TELA();
        f.OPTOS->click();
        f.TXTNUMERO->setText(QString::number(nr));
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        statements += db::statementCount() - before;
        ++shows;
        if (f.cap(QStringLiteral("LBLOSSC")) != QString::number(nr) || f.CMBSEMCONSERTO->Text() != QStringLiteral("ATIVO"))
            state.SkipWithError("the order and its active report were not shown");
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(shows, 1));
}

const std::vector<screen_bench::Timed> kOps = {
    {"CONSISTE+MOSTRAR_DADOS", showOrder, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("308"));
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_LAUDOTECNICO (NR_OS, CF_TEC, DT_TEC, HR_TEC, DETALHE, OBSERVACAO, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '08:00:00', 'ATIVO', 'LAUDO', 'E' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 2) = 0");
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_LAUDOTECNICO (NR_OS, CF_TEC, DT_TEC, HR_TEC, DETALHE, OBSERVACAO, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '09:00:00', 'ANULADO', 'LAUDO', 'X' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 10) = 0");
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, OS_LAUDOTECNICO;"));
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 small = bench::size("TESRON_BENCH_OS_SMALL", 1000, 10);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_OS_LARGE", 1000000));

    auto db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*db);
    db->loadDemo();
    kFirst = bench_book::firstKey(*db, {QStringLiteral("OS_LAUDOTECNICO.NR_OS")});
    bench_book::addBenchProducts(*db);
    testing_support::signIn(1, testing_support::today());
    screen().CMBSEL->pick(QStringLiteral("LT02-CONSULTAR LAUDO TECNICO"));

    bench::Targets t("bench_technical_report");
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        kFirst, small, large,
        [&](qint64 from, qint64 to) {
            g_last = to;
            fillBook(from, to, *db);
        },
        [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " orders");
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    screen_bench::statementLimits(t, atLarge, {{"statements per order shown", "CONSISTE+MOSTRAR_DADOS", 4}});
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_technical_report", [&] { return run(argc, argv); });
}
