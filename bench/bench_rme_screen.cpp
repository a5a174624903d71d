// The internal dispatch screen over a large book: quality control's unit lists (500 service
// orders waiting at 431, 500 audited stock units at 441) in one statement each under 50 ms,
// its RME queue (500 RMEs waiting at 439) in one statement under 50 ms, and an RME of 20
// items opened (gate, lists, display, item grid) under 50 ms with a bounded number of
// statements; each within twice its time on a book a thousandth of the size.
//   TESRON_BENCH_OS (default 1000000): service orders, each with its position, return-ledger
//   row and receipt, none of them waiting for quality control.
//   TESRON_BENCH_RME (default 200000): RMEs already closed, each with its stage row and two items.
//   TESRON_BENCH_STOCK (default 500000): audited stock units already sent, with their stock-book rows.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

qint64 kFirst = 0;                      // the book: above every order, RME and stock unit the database holds
constexpr qint64 kWaiting = 500;        // units, stock units and RMEs waiting for quality control
qint64 kTarget = 0;                     // the RME of 20 items opened at 5950, above the book
std::unique_ptr<testing_support::TestDatabase> g_db;

std::vector<bench_book::TableFill> rmes() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, 6, 21, 1, 2, 2, 999, 1, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, nEnvio, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP,"
                                  " CF_LDP, DT_LDP, HR_LDP, SIT_LDP, SIT_REG) SELECT seq, 2, 1, seq, 3, 12, 7, 1, CURDATE(), '08:00:00',"
                                  " 1, CURDATE(), '10:00:00', 1, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 'IDPROD', r.seq * 2 + k.seq, 1, 240003, 999, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_2 k");
        },
    };
}

std::vector<bench_book::TableFill> stockUnits() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO MORVAN_ARQUIVO_VELDO_DETALHE (NR_ICQ, ITEM, IDPROD, CODPROD, QTDE, SPK, SIT_REG)"
                                  " SELECT seq, 1, seq, 240003, 1, 999, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPK, SIT_REG)"
                                  " SELECT seq, 240003, 240011, CONCAT('E', seq), CONCAT('SN', seq), 'PN-MEM16', 999, 'E' FROM ") + seq;
        },
    };
}

VIZOR_FRMPSS_RME& screen() { return ui::Forms::get<VIZOR_FRMPSS_RME>(); }

// The department and step, no search filter: what a step's choice leaves before its list loads.
void at(const char* pke, const char* type) {
    VIZOR_FRMPSS_RME& f = screen();
    for (const char* n : {"LBLcSetor_csta", "LBLIDtRS", "LBLIDcRS", "LBLCRS", "LBLCMZ", "LBLCODPROD"}) f.setCap(QString::fromLatin1(n), QString());
    f.TXTNUMERO->clear();
    f.LBLPRC->setCaption(QStringLiteral("97605"));
    f.LBLPKE->setCaption(QString::fromLatin1(pke));
    f.setCap(QStringLiteral("LBLIDtRME"), QString::fromLatin1(type));
    f.CMBTIPO_RME->setText_(QStringLiteral("TODOS OS TIPOS DE RME"));
}

int units() {
    at("5956", "27");
    screen().CARREGAR_GRIDMATERIAL();
    return screen().GRIDDADOS->Rows() - 1;
}

int stock() {
    at("5952", "6");
    screen().CARREGAR_GRIDMATERIAL_ESTOQUE();
    return screen().GRIDDADOS->Rows() - 1;
}

int queue() {
    at("5950", "");
    screen().CARREGAR_GRIDRME();
    return screen().GRIDDADOS->Rows() - 1;
}

int open() {
    at("5950", "");
    VIZOR_FRMPSS_RME& f = screen();
    f.setState(QStringLiteral("SEL"));
    f.TXTNUMERO->setText(QString::number(kTarget));
    if (f.check().refused()) return -1;
    f.INICIAR_TELA();
    return f.GRIDRELDADOS->Rows() - 1;
}

std::vector<screen_bench::Run> runs() {
    return {
        {"CARREGAR_GRIDMATERIAL/5956", units, int(kWaiting)},
        {"CARREGAR_GRIDMATERIAL_ESTOQUE/5952", stock, int(kWaiting)},
        {"CARREGAR_GRIDRME/5950", queue, int(kWaiting)},
        {"ABRIR_RME/5950", open, 20},
    };
}

void analyze() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, FISCAL_LFRELRETORNO, VIZOR_RME, VIZOR_RME_POSICAO, VIZOR_RME_RELDADOS,"
        " MORVAN_ARQUIVO_VELDO_DETALHE, FISCAL_LFRELESTQVDA;"));
    for (int i = 0; i < 3; ++i) {
        units();
        stock();
        queue();
        open();
    }
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 orders = bench::size("TESRON_BENCH_OS", 1000000, 1000);
    const qint64 rmeCount = bench::size("TESRON_BENCH_RME", 200000, 1000);
    const qint64 stockCount = bench::size("TESRON_BENCH_STOCK", 500000, 1000);

    screen_bench::demo(g_db);
    kFirst = bench_book::firstKey(*g_db, {QStringLiteral("VIZOR_RME.RME"), QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE.NR_ICQ"),
                                          QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE.IDPROD"), QStringLiteral("FISCAL_LFRELESTQVDA.IDPROD"),
                                          QStringLiteral("OS_FICHAENTRADA.NRFE")});
    // What waits lies above the book (which reaches kFirst + 2,400,000 at most at the real sizes).
    const qint64 waitingBase = kFirst + 7000000;
    kTarget = kFirst + 8000000;
    // What waits, the same at every size of the book: 500 orders at 431 (every second one of
    // the flagged customer), 500 audited stock units at 441 and 500 RMEs at 439, the first of
    // them with 20 items.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM OS_ARQUIVO_POSICAO WHERE SPK = 431;"
        "DELETE FROM MORVAN_ARQUIVO_VELDO_DETALHE WHERE SPK = 441;"
        "DELETE FROM VIZOR_RME WHERE SPK = 439;"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, NR_NFE, SIT_ITEM, SIT_REG)"
        " SELECT %1 + seq, 240001, 240001, CONCAT('W', seq), CONCAT('SN-W', seq), 24001, 'OK', 'E' FROM seq_1_to_500;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, StDEV, SPK, SIT_REG) SELECT %1 + seq, 1, 431, 'E' FROM seq_1_to_500;"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, NR_NFE, DT_NFE, vNFE, PN_CLIENTE, SIT_REG)"
        " SELECT %1 + seq, 240001 + MOD(seq, 2) * 2, 240001, 1, 24001, CURDATE(), 100.00, 'PN', 'E' FROM seq_1_to_500;"
        "INSERT INTO OS_FICHAENTRADA (NRFE, NR_OS, SIT_REG) SELECT %1 + seq, %1 + seq, 'E' FROM seq_1_to_500;"
        "INSERT INTO OS_FICHAENTRADA_IBM (NRFE, IBM_52S) SELECT %1 + seq, CONCAT('52S-', seq) FROM seq_1_to_500;"
        "INSERT INTO MORVAN_ARQUIVO_VELDO_DETALHE (NR_ICQ, ITEM, IDPROD, CODPROD, QTDE, SPK, SIT_REG)"
        " SELECT %1, seq, %1 + seq, 240003, 1, 441, 'E' FROM seq_1_to_500;"
        "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, SPK, SIT_REG)"
        " SELECT %1 + seq, 240003, 240011, CONCAT('E', seq), CONCAT('SN', seq), 'PN-MEM16', 441, 'E' FROM seq_1_to_500;"
        "INSERT INTO VIZOR_RME (RME, IDtRME, IDtPSS, IDtENVIO, IDtENTREGA, QTDE, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " SELECT %2 + seq, 6, 21, 1, 2, 1, 439, 1, CURDATE(), '08:00:00', 'E' FROM seq_0_to_499;"
        "INSERT INTO VIZOR_RME_POSICAO (RME, IDtENTREGA, IDtENVIO, nEnvio, dPSS, cDepto, cSetor, CF_EVP, DT_EVP, HR_EVP, CF_RPP, DT_RPP, HR_RPP,"
        " SIT_RPP, CF_EPP, DT_EPP, HR_EPP, SIT_REG) SELECT %2 + seq, 2, 1, seq, 3, 12, 7, 1, CURDATE(), '08:00:00', 1, CURDATE(),"
        " '09:00:00', 1, 1, CURDATE(), '09:30:00', 'E' FROM seq_0_to_499;"
        "INSERT INTO VIZOR_RME_RELDADOS (RME, ITEM, CTRL, NR_CTRL, QTDE, CODPROD, SPK, SIT_REG)"
        " SELECT %2, seq, 'IDPROD', %1 + seq, 1, 240003, 439, 'E' FROM seq_1_to_20;")
                                              .arg(waitingBase)
                                              .arg(kTarget));

    LoginContext& who = testing_support::signIn(1);
    who.userName = QStringLiteral("TESTE DA QUALIDADE");
    g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    screen();

    // The book at a thousandth of its size, then whole.
    auto grow = [&](qint64 fromShare, qint64 toShare) {
        auto slice = [&](qint64 n) { return std::pair{kFirst + n * fromShare / 1000, kFirst + n * toShare / 1000 - 1}; };
        const auto [o1, o2] = slice(orders);
        bench_book::fill(*g_db, o1, o2, bench_book::serviceOrderTables(QStringLiteral("IF(MOD(seq, 3) = 0, 999, 500)")));
        const auto [r1, r2] = slice(rmeCount);
        bench_book::fill(*g_db, r1, r2, rmes());
        const auto [s1, s2] = slice(stockCount);
        bench_book::fill(*g_db, s1, s2, stockUnits());
    };
    bench::Targets t("bench_rme_screen");
    grow(0, 1);
    analyze();
    bench::TwoBooks books(*g_db);
    grow(1, 1000);
    analyze();
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    screen_bench::report(t, atSmall, atLarge,
                         {{"CARREGAR_GRIDMATERIAL/5956", {screen_bench::kFirstScreenMs, 1}}, {"CARREGAR_GRIDMATERIAL_ESTOQUE/5952", {screen_bench::kFirstScreenMs, 1}},
                          {"CARREGAR_GRIDRME/5950", {screen_bench::kFirstScreenMs, 1}}, {"ABRIR_RME/5950", {screen_bench::kFirstScreenMs, 20}}});
    t.equal("RMEs in the book", g_db->one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT COUNT(*) FROM VIZOR_RME WHERE RME >= %1 AND RME < %2").arg(kFirst).arg(waitingBase)).toDouble(), double(rmeCount));
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rme_screen", [&] { return run(argc, argv); });
}
