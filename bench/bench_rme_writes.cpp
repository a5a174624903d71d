// The RME releases that write, on RMEs of 100 units beside a book of other RMEs: quality
// control creating an RME of 100 warranty units for the laboratory (header, items, stage row,
// each unit's position) and receiving an RME of 100 stock units (header, items, stage and each
// unit's stock book), each under 500 ms, in a bounded number of statements whatever the units.
//   TESRON_BENCH_RME_WRITES (default 100000): other RMEs in the book, five units each.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rme/RmeWriters.h"
#include "tests/protocols/StepRecords.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The RME to receive and the book's RMEs after it, above every RME the database holds; the
// units above every order and stock unit, and above the orders the book's items name.
qint64 kRme = 0, kFirstUnit = 0, kFirst = 0;
constexpr qint64 kUnits = 100;
std::unique_ptr<testing_support::TestDatabase> g_db;

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 27, 51, 1, 2, 5, 289, 1, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 'OS', r.seq * 10 + k.seq, 1, 240001, 289, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SIT_OS, SPK, SIT_REG) SELECT r.seq * 10 + k.seq, 9, 289, 'E' FROM ") + seq +
                   QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG)"
                                  " SELECT seq, 2, 1, 10, 4, 230041, 1, CURDATE(), '08:00:00', 289, 'E' FROM ") + seq;
        },
    };
}

// The units back where they were listed; the RMEs the runs created gone; the RME to receive
// back at its waiting status.
void reset() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM VIZOR_RME_RELDADOS WHERE RME > %4;"
        "DELETE FROM VIZOR_RME_POSICAO WHERE RME > %4;"
        "DELETE FROM VIZOR_RME WHERE RME > %4;"
        "UPDATE OS_ARQUIVO_POSICAO SET SPK = 431 WHERE NR_OS BETWEEN %2 AND %3;"
        "UPDATE VIZOR_RME SET SPK = 439 WHERE RME = %1;"
        "UPDATE VIZOR_RME_RELDADOS SET SPK = 439 WHERE RME = %1;"
        "UPDATE VIZOR_RME_POSICAO SET SPK = 439, DT_LDP = NULL, HR_LDP = NULL, CF_LDP = NULL, SIT_LDP = NULL WHERE RME = %1;"
        "UPDATE FISCAL_LFRELESTQVDA SET SPK = 439 WHERE IDPROD BETWEEN %2 AND %3;")
                                                 .arg(kRme).arg(kFirstUnit + 1).arg(kFirstUnit + kUnits).arg(kFirst + 1000000));
}

RmeStep newRme() {
    RmeStep s = step_records::rmeNew("5956", "27");
    s.quantity = kUnits;
    for (qint64 i = 1; i <= kUnits; ++i) {
        RmeStep::Item item;
        item.kind = rme::UnitKind::Os;
        item.key = kFirstUnit + i;
        item.count = 1;
        item.product = 240001;
        item.serial = QStringLiteral("SN-") + QString::number(i);
        s.items << item;
    }
    return s;
}

RmeStep receipt() {
    RmeStep s = step_records::rmeShown("97605", "5950", kRme, "6", "439");
    s.sitLdp = 1;
    return s;
}

void run(benchmark::State& state, bool receive) {
    screen_bench::timeWrite(
        state,
        [&](benchmark::State&) {
            reset();
            return receive ? receipt() : newRme();
        },
        [](RmeStep& s) { return rme::LIBERAR(s); },
        [&] {
            // Every unit on the new RME, or every unit received.
            const QString check = receive ? QStringLiteral("SELECT COUNT(*) FROM VIZOR_RME_RELDADOS WHERE RME = %1 AND SPK <> 439").arg(kRme)
                                          : QStringLiteral("SELECT COUNT(*) FROM VIZOR_RME_RELDADOS WHERE RME > %1").arg(kFirst + 1000000);
            return g_db->one(QStringLiteral("VANTORIS"), check).toLongLong() == kUnits;
        });
}

// Each under 500 ms and twice its time on the small book, in 20 statements at the most.
const std::vector<screen_bench::Timed> kOps = {
    {"CRIAR/100", [](benchmark::State& s) { run(s, false); }, 500, true, 20},
    {"RECEBER/100", [](benchmark::State& s) { run(s, true); }, 500, true, 20},
};

} // namespace

int main_(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 others = bench::size("TESRON_BENCH_RME_WRITES", 100000, 100);
    const qint64 small = std::max<qint64>(others / 100, 1);
    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    kRme = bench::keyAbove(*g_db, V, {QStringLiteral("VIZOR_RME.RME"), QStringLiteral("VIZOR_RME_POSICAO.RME"), QStringLiteral("VIZOR_RME_RELDADOS.RME")},
                           1000000);
    kFirst = kRme + 20000;
    kFirstUnit = bench::keyAbove(*g_db, V, {QStringLiteral("OS.NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS"), QStringLiteral("FISCAL_LFRELESTQVDA.IDPROD")},
                                 1000000, 10 * (kFirst + others) + 10);
    // The units a new RME takes (listed at 431), and the RME of stock units waiting for quality control.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, SIT_ITEM, SPK, SIT_REG) SELECT %3 + seq, 240001, 240001, CONCAT('W', seq), 519, 'OK', 431, 'E'"
        " FROM seq_1_to_%2;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SIT_OS, SPK, SIT_REG) SELECT %3 + seq, 9, 431, 'E' FROM seq_1_to_%2;"
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, SPK, SIT_REG) SELECT %3 + seq, 240003, 240011, 439, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (%1, 6, 21, 1, 2, %2, 439, 1, CURDATE(), '08:00:00', 'E');"
        "INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG) SELECT %1, seq, 'IDPROD', %3 + seq, 1, 240003, 439, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, dPSS, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG) VALUES (%1, 2, 1, 4, 1, CURDATE(), '08:00:00', 439, 'E');")
                                                 .arg(kRme).arg(kUnits).arg(kFirstUnit));
    testing_support::signIn(1);
    // New RMEs are numbered above the book.
    g_db->sql(V, QStringLiteral("ALTER TABLE VIZOR_RME AUTO_INCREMENT = %1;").arg(kFirst + 1000001));
    const auto fill = [&](qint64 from, qint64 to) {
        bench_book::fill(*g_db, from, to, book());
        g_db->sql(V, QStringLiteral("ANALYZE TABLE VIZOR_RME, VIZOR_RME_RELDADOS, VIZOR_RME_POSICAO, OS_ARQUIVO_POSICAO, FISCAL_LFRELESTQVDA;"));
    };
    bench::Targets t("bench_rme_writes");
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        *g_db, kFirst, small, others, fill, [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " other RMEs");
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rme_writes", [&] { return main_(argc, argv); });
}
