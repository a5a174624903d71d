// The purchase-request screen over a book of requests (ten items each, one request of 200
// items), a work queue of ten rows per request and ten quotation rows per request: the queue
// of steps 706 to 707 and the supervisor's list at 150 each under 50 ms, a request of 200
// items loaded under 50 ms, the status search of one quotation over the whole quotation book
// in one statement under 50 ms, each within 2x of the small book; and each action one
// transaction of a bounded number of statements.
//   TESRON_BENCH_SCPRA_SMALL (default 1000), TESRON_BENCH_SCPRA_LARGE (default 100000)
#include "bench/Bench.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/WorkQueues.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "purchasing/RequestGrids.h"
#include "purchasing/RequestWriters.h"
#include "purchasing/StatusSearch.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kListed = 100;        // requests of this module's type waiting for the supervisor
constexpr int kQueued = 100;        // queue rows at the request steps
constexpr int kBigItems = 200;
qint64 kFirst = 0;
std::unique_ptr<ui::FlexGrid> g_grid;

// Requests kFirst.. : type 17 at 150 for the first kListed, the others of other types and
// statuses; ten items each; the first request has 200 items instead.
std::vector<bench_book::TableFill> tables() {
    const QString first = QString::number(kFirst);
    return {
        [first](const QString& seq) {
            return QStringLiteral("INSERT INTO COMPRA_SCPRA (NR_SCPRA, TE, IDtSCPRA, CUS, DT_EM, HR_EM, SPK, STATUS_PEDIDO, JUSTIFICATIVA, DOE, SIT_REG)"
                                  " SELECT seq, 2, IF(seq < %1 + %2, 17, 3 + MOD(seq, 14)), 1, CURDATE(), '08:00:00',"
                                  " IF(seq < %1 + %2 OR MOD(seq, 3) = 0, 150, 151), 'NORMAL', CONCAT('BENCH ', seq), 13, 'E' FROM ")
                       .arg(first).arg(kListed) + seq;
        },
        [first](const QString& seq) {
            return QStringLiteral("INSERT INTO COMPRA_SCPRA_ARQPEDIDO (NR_SCPRA, ITEM, CODPROD, QTDE_SOL, QTDE_SCPRA, STATUS_SCPRA, SPK, SIT_REG)"
                                  " SELECT s.seq, i.seq, 1 + MOD(s.seq + i.seq, 5), i.seq, i.seq, 'NORMAL', 150, 'E' FROM %1 s"
                                  " JOIN seq_1_to_%2 i ON i.seq <= IF(s.seq = %3, %2, 10)")
                       .arg(seq).arg(kBigItems).arg(first);
        },
        [first](const QString& seq) {
            return QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CF_FLX, CFS, COMENTARIO, STATUS_FLX, PKE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                                  " SELECT IF(i.seq = 1, 'SCPRA', 'BENCH'), s.seq, 9, 0, 30, 'BENCH', 'NORMAL',"
                                  " IF(i.seq = 1 AND s.seq < %1 + %2, 706 + MOD(s.seq, 2), 100 + i.seq), 1, CURDATE(), '08:00:00', 150, 'E'"
                                  " FROM %3 s JOIN seq_1_to_10 i")
                       .arg(first).arg(kQueued).arg(seq);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO ESTOQUE_CCPRA (NR_CCPRA, ITEM, NR_SCPRA, TIPO_CCPRA, CODPROD, C_PECA, NOME_PECA, QTD_COTADA, vCOTACAO,"
                                  " vTCOTACAO, GARANTIA, QTD_MIN, QTD_MAX, QTD_ATUAL, QTD_PEDIDO, QTD_SALDO, SIT_SCFOR, SIT_CCPRA, SIT_OCF, SIT_CPRA,"
                                  " DT_GOC, HR_GOC, SIT_REG)"
                                  " SELECT s.seq, i.seq, s.seq, 'CONSUMO', 1, 'CB-1001', 'CABO', 2, 10.5, 21, '90 DIAS', 1, 9, 3, 2, 1,"
                                  " '1', '1', '1', '1', CURDATE(), '09:00:00', 'E' FROM %1 s JOIN seq_1_to_10 i")
                       .arg(seq);
        },
    };
}

void fill(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    bench_book::fill(db, from, to, tables());
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE COMPRA_SCPRA, COMPRA_SCPRA_ARQPEDIDO, FLUXO_TRABALHO, ESTOQUE_CCPRA;"));
}

RequestStep action(const QString& state) {
    RequestStep s;
    s.nScpra = kFirst + 1;
    s.pke = 706;
    s.state = requestStateOf(state);
    s.cfs = 30;
    s.codprod = 1 + (kFirst + 1 + 1) % 5;
    s.item = 1;
    s.qtde = Money::fromUnits(1);
    s.statusItem = QStringLiteral("NORMAL");
    s.spkNew = 151;
    s.justificativa = QStringLiteral("BENCH");
    s.cus = 1;
    s.date = testing_support::today();
    s.time = QTime(10, 0);
    return s;
}

template <class T>
int ok(const step::Result<T>& o) { return o.ok() ? 1 : 0; }

// The request as its screen showed it before an action: its status and the item on the panel.
RequestStep g_shown;
void shown(const QString& state) {
    g_shown = action(state);
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    const db::Field spk(db::scalar(QStringLiteral("SELECT SPK FROM COMPRA_SCPRA WHERE NR_SCPRA = ?"), {kFirst + 1}));
    g_shown.spk = spk.isNull() ? std::nullopt : std::optional<qint64>(spk.toLong());
    g_shown.itemShown = db::Field(db::scalar(QStringLiteral("SELECT ") + scpra::itemVersion() +
                                                 QStringLiteral(" FROM COMPRA_SCPRA_ARQPEDIDO A WHERE A.NR_SCPRA = ? AND A.CODPROD = ? AND A.ITEM = 1"),
                                             {kFirst + 1, *g_shown.codprod}))
                              .toString();
}

std::vector<screen_bench::Run> runs() {
    ui::FlexGrid* grid = g_grid.get();
    return {
        {"queue 706-707", [grid] { return int(workqueue::loadFlowSteps(grid, 706, 707, true)); }, kQueued + 3},
        {"list at 150", [grid] {
             scpra::ListFilter f;
             f.type = 17;
             f.supervisor = true;
             return scpra::loadRequests(grid, f).count;
         }, kListed + 3},
        {"request of 200 items", [grid] { return scpra::loadItems(grid, kFirst).count; }, kBigItems},
        {"status search", [grid] { return statuscompra::search(grid, QString::number(kFirst + 7), QString()).count; }, 10},
        {"approve an item", [] {
             RequestStep s = g_shown;
             return ok(scpra::gravarItem(s));
         }, 1, [] { shown(QStringLiteral("APROVAR")); }},
        {"close into the queue", [] {
             RequestStep s = g_shown;
             return ok(scpra::encerrar(s));
         }, 1, [] { shown(QStringLiteral("ENCERRAR")); }},
        {"save a request", [] {
             RequestStep s = action(QStringLiteral("NOVO"));
             s.nScpra.reset();
             s.pke = 705;
             return ok(scpra::salvar(s));
         }, 1},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 small = bench::size("TESRON_BENCH_SCPRA_SMALL", 1000, 200);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_SCPRA_LARGE", 100000, 200));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    kFirst = bench::keyAbove(*db, QStringLiteral("VANTORIS"),
                             {QStringLiteral("COMPRA_SCPRA.NR_SCPRA"), QStringLiteral("FLUXO_TRABALHO.NR_CTRL"), QStringLiteral("ESTOQUE_CCPRA.NR_CCPRA")},
                             1000000);
    testing_support::signIn(1, testing_support::today());
    g_grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDDADOS"), nullptr);

    bench::Targets t("bench_purchase_requests");
    fill(kFirst, kFirst + small - 1, *db);
    bench::TwoBooks books(*db);
    fill(kFirst + small, kFirst + large - 1, *db);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();
    screen_bench::report(t, atSmall, atLarge,
                         {{"queue 706-707", {screen_bench::kFirstScreenMs, 4}},
                          {"list at 150", {screen_bench::kFirstScreenMs, 2}},
                          {"request of 200 items", {screen_bench::kFirstScreenMs, 2}},
                          {"status search", {screen_bench::kFirstScreenMs, 2}},
                          // BEGIN, the statements, COMMIT
                          {"approve an item", {100, 5, 3}},
                          // closing reads the request it closes, locked, as its screen showed it
                          {"close into the queue", {100, 7, 3}},
                          {"save a request", {100, 4, 3}}});
    g_grid.reset();
    ui::Forms::unloadAll();
    bench::dropDatabases();
    db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_purchase_requests", [&] { return run(argc, argv); });
}
