#pragma once
// A book of service orders for the benchmarks: orders lo..hi with their position,
// return-ledger and receipt rows, written by INSERT ... SELECT statements over sequence
// tables, one connection per table.
#include "bench/Bench.h"
#include "bench/ScreenBench.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace bench_book {

// One table's statement for the orders lo..hi; `seq` names the sequence table to read.
using TableFill = std::function<QString(const QString& seq)>;

inline QString sequence(qint64 lo, qint64 hi) { return QStringLiteral("seq_%1_to_%2").arg(lo).arg(hi); }

// A size from the environment; the fallback when it is unset or not a positive number.
inline qint64 envSize(const char* name, qint64 fallback) {
    bool ok = false;
    const qint64 v = qEnvironmentVariable(name).toLongLong(&ok);
    return ok && v > 0 ? v : fallback;
}

// The first key of a book, a multiple of `round` above every key the database holds in the
// service-order tables and in the `more` columns ("TABLE.COLUMN" of the main database).
inline qint64 firstKey(testing_support::TestDatabase& db, const QStringList& more = {}, qint64 round = 1000000) {
    return bench::keyAbove(db, QStringLiteral("VANTORIS"),
                           QStringList{QStringLiteral("OS.NR_OS"), QStringLiteral("OS.RMR"), QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS"),
                                       QStringLiteral("FISCAL_LFRELRETORNO.NR_OS"), QStringLiteral("FISCAL_LFRELRETORNO.NR_FISCAL"),
                                       QStringLiteral("VIZOR_RMR.RMR")} + more,
                           round);
}

// The order, its return-ledger row and its receipt; the position's status and the order's
// product are the caller's expressions over `seq` (the order number).
inline std::vector<TableFill> serviceOrderTables(const QString& positionSpk,
                                                 const QString& product = QStringLiteral("1 + MOD(seq, 500)")) {
    return {
        [product](const QString& seq) {
            return QStringLiteral("INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP, SIT_ITEM, SIT_REG)"
                                  " SELECT seq, seq, %1, CONCAT('P', LPAD(seq, GREATEST(6, LENGTH(seq)), '0')),"
                                  " CONCAT('SN', seq), CONCAT('CL', seq), 519, 'OK', 'E' FROM ").arg(product) + seq;
        },
        [positionSpk](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK, SIT_REG) SELECT seq, %1, 'E' FROM ").arg(positionSpk) + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, CRS, SIT_REG) SELECT seq, seq, 1 + MOD(seq, 1000), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, SIT_REG) SELECT seq, 1, 2, 550, 'E' FROM ") + seq;
        },
    };
}

// Writes the book's rows for the keys from..to: each table from a connection of its own (the
// tables side by side, none waiting on another's locks), in slices of one transaction each.
// A slice the server undid under load (lock wait, deadlock) is written again; any other
// failure ends the run (bench::fail: its message, the databases dropped, status 1).
inline void fill(testing_support::TestDatabase& db, qint64 from, qint64 to, const std::vector<TableFill>& tables) {
    if (to < from) return;
    QElapsedTimer t;
    t.start();
    constexpr qint64 kSlice = 50000;
    const QString dbName = db.dbName(QStringLiteral("VANTORIS"));
    const QString user = db.clientUser(), password = db.clientPassword();
    std::vector<QString> failures(tables.size());
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    for (size_t w = 0; w < tables.size(); ++w)
        workers.emplace_back([&, w] {
            const QString name = QStringLiteral("bench-fill-%1-%2").arg(from).arg(w);
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
                d.setHostName(QStringLiteral("localhost"));
                d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + testing_support::TestDatabase::socket());
                d.setUserName(user);
                d.setPassword(password);
                d.setDatabaseName(dbName);
                if (!d.open()) {
                    failures[w] = d.lastError().text();
                    failed = true;
                } else {
                    QSqlQuery q(d);
                    q.exec(QStringLiteral("SET unique_checks = 0"));
                    // The book is dated from the seam's day, as the harness's own statements are.
                    QSqlQuery day(d);
                    day.prepare(QStringLiteral("SET timestamp = UNIX_TIMESTAMP(?)"));
                    day.addBindValue(ui::ScriptedUi::startTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                    day.exec();
                    for (qint64 lo = from; lo <= to && !failed; lo += kSlice) {
                        const QString sql = tables[w](sequence(lo, std::min(to, lo + kSlice - 1)));
                        for (int attempt = 1;; ++attempt) {
                            if (q.exec(QStringLiteral("START TRANSACTION")) && q.exec(sql) && q.exec(QStringLiteral("COMMIT"))) break;
                            const QSqlError e = q.lastError();
                            q.exec(QStringLiteral("ROLLBACK"));
                            const QString code = e.nativeErrorCode();
                            if ((code == QLatin1String("1205") || code == QLatin1String("1213")) && attempt < 5) {
                                std::this_thread::sleep_for(std::chrono::milliseconds(200 * attempt));
                                continue;
                            }
                            failures[w] = e.text() + QStringLiteral(" [") + sql.left(200) + QStringLiteral("]");
                            failed = true;
                            break;
                        }
                    }
                }
                d.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    for (auto& w : workers) w.join();
    for (const QString& f : failures)
        if (!f.isEmpty()) bench::fail(QStringLiteral("the book's fill of %1..%2: ").arg(from).arg(to) + f);
    std::printf("filled keys %lld..%lld in %.1f s\n", from, to, t.elapsed() / 1000.0);
    std::fflush(stdout);
    bench::settle(db);
}

// The book's account 519 and its 500 products (codes 1..500), each with one customer part
// number, as the viewers' benchmarks read them.
inline void addBenchProducts(testing_support::TestDatabase& db) {
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT IGNORE INTO OSZTR_CONTA (CCSP, CS, SIT_REG) VALUES (519, 1, 'E');"
        "INSERT IGNORE INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG)"
        " SELECT seq, CONCAT('B-', seq), CONCAT('PRODUTO DE BANCADA ', seq), 'S', 1, 'E' FROM seq_1_to_500;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_500;"));
}

// The orders of a service screen's book as it stands: the first above every key the database
// held, the last written so far.
struct Orders {
    qint64 first = 0, last = 0;
    qint64 some(quint64& x) const { return bench::draw(x, first, last); }
};

// A service screen's benchmark over two books of service orders (TESRON_BENCH_OS_SMALL, default
// 1000, and TESRON_BENCH_OS_LARGE, default 1000000): the demo set with the benchmark's products,
// user 1 signed in on the seam's day and `open()` showing the screen; the books start above
// every key of the service-order tables and of `keys`. `fill(from, to, db)` writes the orders
// from..to, `measure(argc, argv, targets, book)` times the operations on a book (in rounds that
// alternate the books, screen_bench::onTwoBooks) and `judge(targets, atSmall, atLarge)` sets the
// targets on both.
template <class Measure, class Judge>
int serviceScreenRun(const char* name, int argc, char** argv, Orders& orders, const QStringList& keys, const std::function<void()>& open,
                     const std::function<void(qint64, qint64, testing_support::TestDatabase&)>& fill, Measure&& measure, Judge&& judge) {
    return bench::guarded(name, [&] {
        screen_bench::Screens screens(argc, argv);
        const qint64 small = bench::size("TESRON_BENCH_OS_SMALL", 1000, 10);
        const qint64 large = std::max(small, bench::size("TESRON_BENCH_OS_LARGE", 1000000));
        std::unique_ptr<testing_support::TestDatabase> db;
        orders.first = firstKey(screen_bench::demo(db), keys);
        addBenchProducts(*db);
        testing_support::signIn(1, testing_support::today());
        open();

        bench::Targets t(name);
        const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
            *db, orders.first, small, large, [&](qint64 from, qint64 to) { fill(from, to, *db); },
            [&](const std::string& book) { return measure(argc, argv, t, book); }, " orders", [&](qint64 last) { orders.last = last; });
        judge(t, atSmall, atLarge);
        return screen_bench::finishScreens(t, screens.seam, db);
    });
}

// The same for operations timed by their own functions: each judged (screen_bench::judgeTimed)
// with the statement limits on the large book.
inline int serviceScreenRun(const char* name, int argc, char** argv, Orders& orders, const QStringList& keys,
                            const std::function<void()>& open, const std::function<void(qint64, qint64, testing_support::TestDatabase&)>& fill,
                            const std::vector<screen_bench::Timed>& ops, const std::vector<screen_bench::StatementLimit>& limits) {
    return serviceScreenRun(
        name, argc, argv, orders, keys, open, fill,
        [&](int c, char** v, bench::Targets& t, const std::string& book) { return screen_bench::measureTimed(c, v, ops, t, book); },
        [&](bench::Targets& t, const MedianReporter& atSmall, const MedianReporter& atLarge) {
            screen_bench::judgeTimed(t, atSmall, atLarge, ops);
            screen_bench::statementLimits(t, atLarge, limits);
        });
}

} // namespace bench_book
