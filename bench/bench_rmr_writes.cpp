// The RMR steps that write, on an RMR of 100 service-order units beside a book of other RMRs:
// the send of every unit to the laboratory (under 500 ms) and the laboratory's release of that
// dispatch (under 50 ms), in a bounded number of statements whatever the units and the book hold.
//   TESRON_BENCH_RMR_WRITES (default 100000): other RMRs in the book, five units each.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rmr/RmrWriters.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

// The RMR of 100 units and the book's RMRs after it, above every RMR and document the
// database holds; its units above every order, and above the orders the book's items name.
qint64 kRmr = 0, kFirstOs = 0, kFirst = 0;
constexpr qint64 kUnits = 100;
std::unique_ptr<testing_support::TestDatabase> g_db;

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 1, 1, 1, 1, 5, 5, 999, 230001, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, nENVIO, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 0, r.seq * 10 + k.seq, 230101, 1, r.seq, 999, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, RMR, SIT_OS, SPK, SIT_REG) SELECT r.seq * 10 + k.seq, r.seq, 3, 201, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, QTDE, CF_EVP, DT_EVP, HR_EVP,"
                                  " CF_LDP, DT_LDP, HR_LDP, SIT_LDP, SPK, SIT_REG) SELECT seq, seq, 2, 1, 10, 230041, 5, 230001,"
                                  " CURDATE(), '08:30:00', 230002, CURDATE(), '10:00:00', 1, 999, 'E' FROM ") + seq;
        },
    };
}

// The RMR of 100 units back at its waiting status, its dispatches gone.
void reset() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM VIZOR_RMR_POSICAO WHERE RMR = %1;"
        "UPDATE VIZOR_RMR SET SPK = 49 WHERE RMR = %1;"
        "UPDATE VIZOR_RMR_RELDADOS SET SPK = 49, nENVIO = NULL WHERE RMR = %1;"
        "UPDATE OS_ARQUIVO_POSICAO SET SPK = 49, SIT_OS = 1 WHERE NR_OS BETWEEN %2 AND %3;").arg(kRmr).arg(kFirstOs + 1).arg(kFirstOs + kUnits));
}

RmrRecord record(rmr::Proc prc, int pke, rmr::State state) {
    RmrRecord r;
    r.user = login::context().userCode;
    r.prc = prc;
    r.pke = pke;
    r.state = state;
    r.rmr = kRmr;
    r.tipoRmr = 1;
    r.nrFiscal = kRmr;
    for (qint64 i = 1; i <= kUnits; ++i) {
        RmrRecord::Item it;
        it.key = kFirstOs + i;
        it.marked = true;
        r.items << it;
    }
    return r;
}

RmrRecord sendRecord() {
    RmrRecord r = record(rmr::Proc::Recebimento, 176, rmr::State::Enviar);
    r.spk = 49;
    r.lastDispatch = 0;   // as its screen reads the RMR reset(): no dispatch
    r.destino = 10;
    r.setor = 230041;
    r.tipoEntrega = 2;
    r.tipoEnvio = 1;
    r.freshDispatch = true;
    return r;
}

void run(benchmark::State& state, bool release) {
    screen_bench::timeWrite(
        state,
        [&](benchmark::State& st) {
            reset();
            RmrRecord send = sendRecord();
            if (release) {
                if (!rmr::CONCLUIR(send).ok()) bench::refuse(st, "send refused");
            }
            RmrRecord r = send;
            if (release) {
                r = record(rmr::Proc::Laboratorio, 186, rmr::State::Liberar);
                r.nEnvio = send.nEnvio;
                r.dispatchCount = 0;   // as the laboratory's screen reads a dispatch just sent: never changed
                r.spk = 200;
                r.sitLdp = 1;
            }
            return r;
        },
        [&](RmrRecord& r) -> step::Result<> {
            if (release) return rmr::LIBERAR(r);
            const step::Result<bool> sent = rmr::CONCLUIR(r);
            if (sent.refused()) return sent.refusal();
            return step::Done{};
        },
        [] {
            // Every unit moved on from the wait for its send.
            return g_db->one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_POSICAO WHERE NR_OS BETWEEN %1 AND %2 AND SPK <> 49")
                                                             .arg(kFirstOs + 1)
                                                             .arg(kFirstOs + kUnits))
                       .toLongLong() == kUnits;
        });
}

// The send under 500 ms, the release under 50, each within twice its time on the small book
// and in 25 statements at the most.
const std::vector<screen_bench::Timed> kOps = {
    {"ENVIAR/100", [](benchmark::State& s) { run(s, false); }, 500, true, 25},
    {"LIBERAR/100", [](benchmark::State& s) { run(s, true); }, 50, true, 25},
};

} // namespace

int main_(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 others = bench::size("TESRON_BENCH_RMR_WRITES", 100000, 100);
    const qint64 small = std::max<qint64>(others / 100, 1);
    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    kRmr = bench::keyAbove(*g_db, V,
                           {QStringLiteral("VIZOR_RMR.RMR"), QStringLiteral("VIZOR_RMR_RELDADOS.RMR"), QStringLiteral("VIZOR_RMR_POSICAO.RMR"),
                            QStringLiteral("VIZOR_RMR_POSICAO.nENVIO"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF_ARQENTRADA.RMR")},
                           1000000);
    kFirst = kRmr + 10000;
    kFirstOs = bench::keyAbove(*g_db, V, {QStringLiteral("OS.NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS"), QStringLiteral("FISCAL_LFRELRETORNO.NR_OS")},
                               1000000, 10 * (kFirst + others) + 10);
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (%1, 1, 1, 1, 1, %2, %2, 49, 230001, CURDATE(), '08:00:00', 'E');"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG) VALUES (%1, %1, 1, 0, 1, 1, 2001, 2001, 49, 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, CCSP, SIT_ITEM, SIT_REG) SELECT %3 + seq, %1, 230101, CONCAT('W', seq), 11, 'OK', 'E' FROM seq_1_to_%2;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, RMR, SIT_OS, SPK, SIT_REG) SELECT %3 + seq, %1, 1, 49, 'E' FROM seq_1_to_%2;"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, NR_FISCAL, RMR, SPK, SIT_REG) SELECT %3 + seq, %1, %1, 200, 'E' FROM seq_1_to_%2;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, SPK, SIT_REG) SELECT %1, seq, 0, %3 + seq, 230101, 1, 49, 'E' FROM seq_1_to_%2;")
                                                 .arg(kRmr).arg(kUnits).arg(kFirstOs));
    testing_support::signIn(1);
    // The sends' new dispatches are numbered above the book's.
    g_db->sql(V, QStringLiteral("ALTER TABLE VIZOR_RMR_POSICAO AUTO_INCREMENT = %1;").arg(kFirst + others + 1000));
    const auto fill = [&](qint64 from, qint64 to) {
        bench_book::fill(*g_db, from, to, book());
        g_db->sql(V, QStringLiteral("ANALYZE TABLE VIZOR_RMR, VIZOR_RMR_RELDADOS, VIZOR_RMR_POSICAO, OS_ARQUIVO_POSICAO, OS, FISCAL_LFRELRETORNO;"));
    };
    bench::Targets t("bench_rmr_writes");
    const auto [atSmall, atLarge] = screen_bench::onTwoBooks(
        *g_db, kFirst, small, others, fill, [&](const std::string& book) { return screen_bench::measureTimed(argc, argv, kOps, t, book); }, " other RMRs");
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rmr_writes", [&] { return main_(argc, argv); });
}
