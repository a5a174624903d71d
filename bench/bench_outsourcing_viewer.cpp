// The outsourced-repair detail viewer over a book of service orders, one outsourcing record
// for every fifth order: the record list of an order and the display of a record with all its
// tabs (statements counted). Both must take under 50 ms with the large book, with a bounded
// number of statements, and stay within 2x of their time with the small book (they read by index).
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Viewer = CTRLEPROD_FRMCTRLEPF_DETALHE;
qint64 kFirst = 0;   // the book's first order, above every key the database holds
qint64 g_last = 0;

Viewer& screen() { return *ui::Forms::byNameAs<Viewer>(QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE")); }

// An order that has a record: every fifth one.
qint64 someOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    const qint64 n = kFirst + qint64(x % quint64(g_last - kFirst + 1));
    return n - n % 5 >= kFirst ? n - n % 5 : n - n % 5 + 5;
}

void listRecords(Viewer& v, qint64 nr) {
    v.LBLMOSTRARNR->setCaption(QStringLiteral("ORDEM DE SERVIÇO"));
    v.LBLOS->setCaption(QString::number(nr));
    v.CARREGAR_GRIDCONSULTA();
}

void recordList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 2463534242ull, statements = 0, lists = 0;
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        const quint64 before = db::statementCount();
        listRecords(v, nr);
        statements += db::statementCount() - before;
        ++lists;
        if (v.GRIDDADOS->Rows() < 2 || v.GRIDDADOS->TextMatrix(1, 4) != QString::number(nr)) state.SkipWithError("the order's record was not listed");
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(lists, 1));
}

void showRecord(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 88172645463325252ull, statements = 0, shows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const qint64 nr = someOrder(x);
        listRecords(v, nr);
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        v.GRIDDADOS->clickCell(1, 0);
        statements += db::statementCount() - before;
        ++shows;
        if (v.cap(QStringLiteral("LBLNR_CTRLEPF")) != QString::number(nr)) state.SkipWithError("the record was not shown");
        state.PauseTiming();
        v.setState(QStringLiteral("INFORMAR"));
        state.ResumeTiming();
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(shows, 1));
}

const std::vector<screen_bench::Timed> kOps = {
    {"CARREGAR_GRIDCONSULTA", recordList, screen_bench::kFirstScreenMs, true},
    {"MOSTRAR_DADOS", showRecord, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("301"));
    // The record's own number is the order's, so the check can name it.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, IDtCTRLEPF, NR_ENVIO, cCSF, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                              " SELECT seq, seq, 1, seq, 1, 1, CURDATE(), '08:00:00', 301, 'E' FROM ") + seq + QStringLiteral(" WHERE MOD(seq, 5) = 0");
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, OS_CTRLEPF;"));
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
    kFirst = bench_book::firstKey(*db, {QStringLiteral("OS_CTRLEPF.NR_CTRLEPF"), QStringLiteral("OS_CTRLEPF.NR_OS")});
    bench_book::addBenchProducts(*db);
    testing_support::signIn(1, testing_support::today());
    screen();

    bench::Targets t("bench_outsourcing_viewer");
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        kFirst, small, large,
        [&](qint64 from, qint64 to) {
            g_last = to;
            fillBook(from, to, *db);
        },
        [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " orders");
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    screen_bench::statementLimits(t, atLarge, {{"statements per record list", "CARREGAR_GRIDCONSULTA", 2},
                                               {"statements per record shown", "MOSTRAR_DADOS", 12}});
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_outsourcing_viewer", [&] { return run(argc, argv); });
}
