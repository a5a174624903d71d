// The receipt protocol screen over a large book: each work list (500 RMRs waiting for a send,
// 500 dispatches waiting at quality control) in one statement under 50 ms, and an RMR or a
// dispatch opened (gate, display, panels, item grid) under 50 ms with a bounded number of
// statements; each within twice its time on a book of 1,000 RMRs.
//   TESRON_BENCH_RMR (default 200000): RMRs, each with five item rows, its entry document with
//   its received NF-e and two released dispatches, every second one a third.
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/ScriptedUi.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

qint64 kBase = 0;                         // what waits: above every RMR, document and dispatch the database holds
qint64 kFirst = 0;                        // the book, above what waits
constexpr qint64 kWaiting = 500;          // RMRs waiting for a send and dispatches waiting at quality control
qint64 kTarget = 0;                       // the RMR of 20 units opened at the laboratory's send
qint64 kTargetDispatch = 0;               // the dispatch of 20 units opened at quality control
std::unique_ptr<testing_support::TestDatabase> g_db;

// Every RMR of the book has been dispatched and released (999): it waits for nobody.
std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM,"
                                  " SIT_REG) SELECT seq, 1, 1 + MOD(seq, 3), 1, 1, 5, 5, 999, 230001, CURDATE(), '08:00:00', 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG)"
                                  " SELECT seq, seq, 1, 0, 1, 1, 2001, 2001, 999, 'E' FROM ") + seq;
        },
        [](const QString& seq) { return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT seq, seq, 'E' FROM ") + seq; },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, DT_NFE, SIT_REG)"
                                  " SELECT seq, seq, CURDATE(), CURDATE(), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, nENVIO, SPK, SIT_REG)"
                                  " SELECT r.seq, k.seq, 0, r.seq * 10 + k.seq, 230101, 1, r.seq, 999, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_1_to_5 k");
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, QTDE, CF_EVP, DT_EVP, HR_EVP,"
                                  " CF_LDP, DT_LDP, HR_LDP, SIT_LDP, SPK, SIT_REG) SELECT r.seq * 3 + k.seq, r.seq, 2, 1, 10, 230041, 5, 230001,"
                                  " CURDATE(), '08:30:00', 230002, CURDATE(), '10:00:00', 1, 999, 'E' FROM ") +
                   seq + QStringLiteral(" r JOIN seq_0_to_2 k WHERE k.seq < 2 OR MOD(r.seq, 2) = 0");
        },
    };
}

VIZOR_FRMPSS_RMR& screen() { return ui::Forms::get<VIZOR_FRMPSS_RMR>(); }

// The view and step, and no filter: what a step's choice leaves before its list loads.
void at(const char* prc, const char* pke, const char* list) {
    VIZOR_FRMPSS_RMR& f = screen();
    for (const char* n : {"LBLIDtRMR", "LBLcSetor", "LBLCRS", "LBLIDtRS", "LBLCMZ"}) f.setCap(QString::fromLatin1(n), QString());
    f.LBLPRC->setCaption(QString::fromLatin1(prc));
    f.LBLPKE->setCaption(QString::fromLatin1(pke));
    f.LBLMSELECAO->setCaption(QString::fromLatin1(list));
}

int pendingList() {
    at("97501", "176", "RMR");
    screen().CARREGAR_GRIDRMR();
    return screen().GRIDDADOS->Rows() - 1;
}

int dispatchList() {
    at("97504", "189", "ENVIO");
    screen().CARREGAR_GRIDENVIO_RMR();
    return screen().GRIDDADOS->Rows() - 1;
}

int open(const char* prc, const char* pke, const char* list, qint64 number) {
    at(prc, pke, list);
    VIZOR_FRMPSS_RMR& f = screen();
    f.setState(QStringLiteral("SEL"));
    f.TXTNUMERO->setText(QString::number(number));
    if (f.check().refused()) return -1;
    f.INICIAR_TELA();
    return f.GRIDRELDADOS->Rows() - 1;
}

std::vector<screen_bench::Run> runs() {
    return {
        {"CARREGAR_GRIDRMR/176", pendingList, int(kWaiting)},
        {"CARREGAR_GRIDENVIO_RMR/189", dispatchList, int(kWaiting)},
        {"ABRIR_RMR/176", [] { return open("97501", "176", "RMR", kTarget); }, 20},
        {"ABRIR_ENVIO/189", [] { return open("97504", "189", "ENVIO", kTargetDispatch); }, 20},
    };
}

void analyze() {
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "ANALYZE TABLE VIZOR_RMR, VIZOR_RMR_RELDADOS, VIZOR_RMR_POSICAO, FISCAL_ARQLF, FISCAL_ARQLF_ARQENTRADA, FISCAL_ARQLF_NFe_TERCEIRO, OS;"));
    for (int i = 0; i < 3; ++i) {
        pendingList();
        dispatchList();
        open("97501", "176", "RMR", kTarget);
    }
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 rmrs = bench::size("TESRON_BENCH_RMR", 200000, 200);
    const qint64 small = std::max<qint64>(rmrs / 200, 1);

    screen_bench::demo(g_db);
    const QString V = QStringLiteral("VANTORIS");
    kBase = bench::keyAbove(*g_db, V,
                            {QStringLiteral("VIZOR_RMR.RMR"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF.NR_DF"),
                             QStringLiteral("FISCAL_ARQLF_ARQENTRADA.RMR"), QStringLiteral("FISCAL_ARQLF_ARQENTRADA.NR_FISCAL"),
                             QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO.NR_FISCAL"), QStringLiteral("FISCAL_ARQXML_ENTRADA.RMR"),
                             QStringLiteral("FISCAL_ARQLF_TRANSP.NR_FISCAL"), QStringLiteral("VIZOR_RMR_POSICAO.nENVIO"),
                             QStringLiteral("VIZOR_RMR_POSICAO.RMR"), QStringLiteral("VIZOR_RMR_RELDADOS.RMR")},
                            100000);
    kTarget = kTargetDispatch = kBase + 10000;
    kFirst = kBase + 100000;
    // The waiting units' orders, apart from the orders the book's items name.
    const qint64 orders = bench::keyAbove(*g_db, V, {QStringLiteral("OS.NR_OS"), QStringLiteral("VIZOR_RMR_RELDADOS.NR_OS")}, 1000000,
                                          10 * (kFirst + rmrs) + 10);
    // What waits, the same at every size of the book: 500 RMRs of the laboratory's types at 49
    // (the first of 20 units of one sector, the others of one unit) and 500 dispatches at 421.
    g_db->sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "DELETE FROM VIZOR_RMR WHERE SPK BETWEEN 36 AND 49;"
        "DELETE FROM VIZOR_RMR_POSICAO WHERE SPK = 421;"
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " SELECT %1 + seq, 1, 1, 1, 1, 1, 1, 49, 230001, CURDATE(), '08:00:00', 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, OFE, TLDF, PRNF, IDtPRNF, CNOP, SPK, SIT_REG)"
        " SELECT %1 + seq, %1 + seq, 1, 0, 1, 1, 2001, 2001, '915', 'E', 1, 1, 5915, 999, 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT %1 + seq, %1 + seq, 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, DT_NFE, SIT_REG)"
        " SELECT %1 + seq, %1 + seq, CURDATE(), CURDATE(), 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQXML_ENTRADA (RMR, VNRXML, CUS, DT_EM, HR_EM, SIT_REG) VALUES (%1, %1, 230001, CURDATE(), '07:00:00', 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cFRETE, cTP, SIT_REG) VALUES (%1, 0, 1, 230001, 'E');"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG)"
        " SELECT %3 + seq, %1, 230101, CONCAT('B', seq), CONCAT('SN-B', seq), CONCAT('CL', seq), 'OK', 'E' FROM seq_1_to_20;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, SPK, SIT_REG)"
        " SELECT %1, seq, 0, %3 + seq, 230101, 1, 49, 'E' FROM seq_1_to_20;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, SPK, SIT_REG)"
        " SELECT %1 + seq, 1, 0, NULL, 230101, 1, 49, 'E' FROM seq_1_to_499;"
        // The dispatches at quality control carry warranty RMRs; the first of them 20 units.
        "INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, IDtPSS, SitRMERC, QTD_Itens, QTD_TotItens, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " SELECT %2 + seq, 1, 2, 1, 1, 1, 1, 999, 230001, CURDATE(), '08:00:00', 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, SIT_REG)"
        " SELECT %2 + seq, %2 + seq, 1, 0, 1, 1, 2003, 2003, 999, 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL, SIT_REG) SELECT %2 + seq, %2 + seq, 'E' FROM seq_0_to_499;"
        "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF, DT_DF, DT_NFE, SIT_REG)"
        " SELECT %2 + seq, %2 + seq, CURDATE(), CURDATE(), 'E' FROM seq_0_to_499;"
        "INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, IDtENTREGA, IDtENVIO, dPSS, cSetor, QTDE, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG)"
        " SELECT %1 + seq, %2 + seq, 2, 1, 4, 8, 1, 230001, CURDATE(), '09:00:00', 421, 'E' FROM seq_0_to_499;"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, SIT_REG)"
        " SELECT %4 + seq, %2, 230102, CONCAT('G', seq), CONCAT('SN-G', seq), CONCAT('GA', seq), 'OK', 'E' FROM seq_1_to_20;"
        "INSERT INTO VIZOR_RMR_RELDADOS (RMR, ITEM, SUBITEM, NR_OS, CODPROD, QTDE, nENVIO, SPK, SIT_REG)"
        " SELECT %2, seq, 0, %4 + seq, 230102, 1, %1, 421, 'E' FROM seq_1_to_20;")
                                              .arg(kBase + 10000)
                                              .arg(kBase)
                                              .arg(orders + 100000)
                                              .arg(orders));

    LoginContext& who = testing_support::signIn(1);
    who.userName = QStringLiteral("TESTE DA QUALIDADE");
    who.companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA");
    screen();

    bench::Targets t("bench_rmr_screen");
    bench_book::fill(*g_db, kFirst, kFirst + small - 1, book());
    analyze();
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, kFirst + small, kFirst + rmrs - 1, book());
    analyze();
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return screen_bench::measure(argc, argv, runs()); });
    benchmark::Shutdown();

    screen_bench::report(t, atSmall, atLarge,
                         {{"CARREGAR_GRIDRMR/176", {screen_bench::kFirstScreenMs, 1}}, {"CARREGAR_GRIDENVIO_RMR/189", {screen_bench::kFirstScreenMs, 1}},
                          {"ABRIR_RMR/176", {screen_bench::kFirstScreenMs, 40}}, {"ABRIR_ENVIO/189", {screen_bench::kFirstScreenMs, 40}}});
    t.equal("item rows of the book's RMRs", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMR_RELDADOS WHERE RMR >= %1").arg(kFirst)).toDouble(), 5.0 * double(rmrs));
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rmr_screen", [&] { return run(argc, argv); });
}
