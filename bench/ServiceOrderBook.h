#pragma once
// A book of service orders for the benchmarks: orders lo..hi with their position,
// return-ledger and receipt rows, written by a few big INSERT ... SELECT statements over
// sequence tables, per table and range slice, on parallel sessions.
#include "tests/support/DbTest.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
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

// Runs every table's statement for the orders from..to on parallel sessions of the main database.
inline void fill(testing_support::TestDatabase& db, qint64 from, qint64 to, const std::vector<TableFill>& tables) {
    if (to < from) return;
    QElapsedTimer t;
    t.start();
    const qint64 n = to - from + 1;
    const int slices = n >= 100000 ? 4 : 1;
    std::vector<QString> tasks;
    for (const TableFill& table : tables)
        for (int i = 0; i < slices; ++i) tasks.push_back(table(sequence(from + n * i / slices, from + n * (i + 1) / slices - 1)));
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::vector<std::thread> workers;
    const int threads = int(std::min<size_t>(tasks.size(), std::max(2u, std::thread::hardware_concurrency() / 2)));
    const QString dbName = db.dbName(QStringLiteral("VANTORIS"));
    for (int w = 0; w < threads; ++w)
        workers.emplace_back([&, w] {
            const QString name = QStringLiteral("bench-fill-%1-%2").arg(from).arg(w);
            {
                QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
                d.setHostName(QStringLiteral("localhost"));
                d.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + testing_support::TestDatabase::socket());
                d.setUserName(db.clientUser());
                d.setPassword(db.clientPassword());
                d.setDatabaseName(dbName);
                QSqlQuery q(d);
                auto exec = [&](const QString& sql) {
                    if (!q.exec(sql)) {
                        std::fprintf(stderr, "fill failed: %s\n", q.lastError().text().toLocal8Bit().constData());
                        failed = true;
                    }
                };
                if (!d.open()) {
                    std::fprintf(stderr, "fill failed: %s\n", d.lastError().text().toLocal8Bit().constData());
                    failed = true;
                } else {
                    exec(QStringLiteral("SET unique_checks = 0"));
                    for (size_t i; !failed && (i = next++) < tasks.size();) {
                        exec(QStringLiteral("START TRANSACTION"));
                        exec(tasks[i]);
                        exec(QStringLiteral("COMMIT"));
                    }
                }
                d.close();
            }
            QSqlDatabase::removeDatabase(name);
        });
    for (auto& w : workers) w.join();
    if (failed) std::exit(2);
    std::printf("filled orders %lld..%lld in %.1f s\n", from, to, t.elapsed() / 1000.0);
    std::fflush(stdout);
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

} // namespace bench_book
