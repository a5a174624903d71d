// The service-order detail viewer over a book of service orders: showing one order with
// all its tabs (statements counted), the consultation list of a serial and the 52S
// exit-label list. Each must take under 50 ms with the large book and stay within 2x of its
// time with the small book (they read by key and index), the display in a bounded number of
// statements.
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Viewer = ZIVEZUVA_FRMORDEMSERVICO;
qint64 kFirst = 0;   // the book's first order, above every key the database holds
qint64 g_last = 0;

Viewer& screen() { return *ui::Forms::byNameAs<Viewer>(Viewer::registeredName()); }

qint64 someOrder(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return kFirst + qint64(x % quint64(g_last - kFirst + 1));
}

void showOrder(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 88172645463325252ull, statements = 0, shows = 0;
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.LBLOS->setCaption(QString::number(nr));
        const quint64 before = db::statementCount();
        v.MOSTRAR_DADOS();
        statements += db::statementCount() - before;
        ++shows;
        if (v.cap(QStringLiteral("LBLSERIE")) != QStringLiteral("SN") + QString::number(nr)) state.SkipWithError("the order was not shown");
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(shows, 1));
}

void serialList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 2463534242ull;
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.LBLMOSTRARNR->setCaption(QStringLiteral("NUMERO DE SERIE"));
        v.TXTNUMERO->setText(QStringLiteral("SN") + QString::number(nr));
        v.LBLOS->setCaption(QString::number(nr));
        v.CARREGAR_GRIDCONSULTA();
        if (v.GRIDDADOS->Rows() < 2 || v.GRIDDADOS->TextMatrix(1, 0) != QString::number(nr)) state.SkipWithError("the serial did not list its order");
    }
}

void exitLabelList(benchmark::State& state) {
    Viewer& v = screen();
    quint64 x = 977;
    for (auto _ : state) {
        const qint64 nr = someOrder(x);
        v.ETIQUETA_PN = QStringLiteral("PB%1").arg(nr % 1000, 5, 10, QLatin1Char('0'));
        v.ETIQUETA_ANO = QStringLiteral("25");
        v.ETIQUETA_WEK = QStringLiteral("%1").arg(nr % 50 + 1, 2, 10, QLatin1Char('0'));
        v.ETIQUETA_SEQ = QStringLiteral("%1").arg(nr / 1000 % 1000, 3, 10, QLatin1Char('0'));
        v.CARREGAR_GRID52S();
        if (v.GRIDDADOS->Rows() < 2) state.SkipWithError("the label listed nothing");
    }
}

const std::vector<screen_bench::Timed> kOps = {
    {"MOSTRAR_DADOS", showOrder, screen_bench::kFirstScreenMs, true},
    {"CARREGAR_GRIDCONSULTA/serie", serialList, screen_bench::kFirstScreenMs, true},
    {"CARREGAR_GRID52S", exitLabelList, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    auto tables = bench_book::serviceOrderTables(QStringLiteral("999"));
    // One checklist line per order: 1000 part numbers, 50 weeks, sequence from the order.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO CHKLIST_DETALHE (CHKLIST, ITEM, CTRL, NR_CTRL, PN_CLIENTE, ANO, WEK, SEQ, CODPROD, SERIE_PECA, SIT_REG)"
                              " SELECT seq, 1, 'OS', seq, CONCAT('PB', LPAD(MOD(seq, 1000), 5, '0')), '25', LPAD(MOD(seq, 50) + 1, 2, '0'),"
                              " LPAD(MOD(FLOOR(seq / 1000), 1000), 3, '0'), 1 + MOD(seq, 500), CONCAT('SN', seq), 'E' FROM ") + seq;
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, STATUS, CUS, IDUS, SIT_REG)"
                              " SELECT seq, 1, CURDATE(), '08:00:00', 'REPARO CONCLUIDO', 1, 'T', 'E' FROM ") + seq;
    });
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, CHKLIST_DETALHE, OS_ARQUIVO_SERVICO_RELDETALHE;"));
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
    kFirst = bench_book::firstKey(*db, {QStringLiteral("CHKLIST_DETALHE.CHKLIST"), QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE.NR_OS")});
    bench_book::addBenchProducts(*db);
    testing_support::signIn(1, testing_support::today());
    screen();

    bench::Targets t("bench_order_viewer");
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        kFirst, small, large,
        [&](qint64 from, qint64 to) {
            g_last = to;
            fillBook(from, to, *db);
        },
        [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " orders");
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    screen_bench::statementLimits(t, atLarge, {{"statements per order shown", "MOSTRAR_DADOS", 16}});
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_order_viewer", [&] { return run(argc, argv); });
}
