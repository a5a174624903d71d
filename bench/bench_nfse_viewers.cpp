// The service-invoice viewers over a book of fiscal documents: an issued invoice with its
// pre-note, RPS, billing, two fiscal billings with two billed services, a receivable of three
// instalments; a received one with its RPS, expense, three duplicates and an order. Opening one
// invoice with every tab and grid must take under 50 ms at the large book, with at most 8
// statements (issued: the record, the fiscal billings, the billed services, the instalments
// and the payments; received: the record and the payments), within 2x of the small book.
//   TESRON_BENCH_NFSE_SMALL (default 1000), TESRON_BENCH_NFSE_LARGE (default 100000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "fiscal/DocumentKeys.h"
#include "panels/viewer/HandOver.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

namespace {

using Issued = FISCAL_SUBFRMNFSe_PROPRIO_DETALHE;
using Received = FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE;
qint64 kFirst = 0;   // the book's first key, above every key the database holds
qint64 g_last = 0;

qint64 someInvoice(quint64& x) {
    x ^= x << 13; x ^= x >> 7; x ^= x << 17;
    return kFirst + qint64(x % quint64(g_last - kFirst + 1));
}

// The viewer as the search opens it, handed the invoice's key: it loads the whole invoice.
template <class Viewer>
Viewer& handTo(const char* form, const char* context, std::optional<qint64> fiscalkeys::Document::*field, qint64 key) {
    viewer::HandOver h;
    h.caller = QString::fromLatin1(context);
    fiscalkeys::Document d;
    d.*field = key;
    h.key = viewer::RecordKey(d);
    return *static_cast<Viewer*>(viewer::registry::handOver(QString::fromLatin1(form), h));
}

// Each repetition goes on where the last one stopped: a viewer handed the key it shows already
// reads nothing again.
quint64 g_issuedSeed = 88172645463325252ull, g_receivedSeed = 2463534242ull;

// Opens one invoice after another, counting the statements; `whole` checks what it shows.
template <class Viewer>
void openEach(benchmark::State& state, quint64& x, const char* form, const char* context, std::optional<qint64> fiscalkeys::Document::*field,
              bool (*whole)(Viewer&, qint64)) {
    bench::Sent sent;
    for (auto _ : state) {
        const qint64 nr = someInvoice(x);
        const bench::Sent::Mark before = bench::Sent::mark();
        Viewer& v = handTo<Viewer>(form, context, field, nr);
        // The loop turn the program takes after the opener's handler, so what an opening
        // posts is handled inside its own time and not left for the next one.
        QApplication::processEvents();
        sent.add(before);
        if (!whole(v, nr)) bench::refuse(state, "the invoice was not shown whole");
    }
    sent.into(state);
}

bool issuedWhole(Issued& v, qint64 nr) {
    return v.cap(QStringLiteral("LBLNR_NFSe")) == QString::number(nr) && v.grid(QStringLiteral("GRIDFATURA"))->Rows() == 4 &&
           v.grid(QStringLiteral("GRIDFATURAMENTO"))->Rows() == 3 && v.grid(QStringLiteral("GRIDRELDADOS"))->Rows() == 3 &&
           v.grid(QStringLiteral("GRIDINFOPag"))->Rows() == 4;
}

bool receivedWhole(Received& v, qint64 nr) {
    return v.cap(QStringLiteral("LBLNR_DESPESA")) == QString::number(nr) && v.grid(QStringLiteral("GRIDINFOPag"))->Rows() == 4;
}

void openIssued(benchmark::State& state) {
    openEach<Issued>(state, g_issuedSeed, "FISCAL_SUBFRMNFSe_PROPRIO_DETALHE", "DETALHE NFe-NFSe PROPRIA", &fiscalkeys::Document::ownServiceNote, issuedWhole);
}

void openReceived(benchmark::State& state) {
    openEach<Received>(state, g_receivedSeed, "FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE", "DETALHE NFe-NFSe TERCEIRO", &fiscalkeys::Document::receivedServiceNote, receivedWhole);
}

const std::vector<screen_bench::Timed> kOps = {
    {"issued invoice opened", openIssued, screen_bench::kFirstScreenMs, true},
    {"received invoice opened", openReceived, screen_bench::kFirstScreenMs, true},
};

void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    const QString three = QStringLiteral(" JOIN (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2) K");
    const QString two = QStringLiteral(" JOIN (SELECT 0 AS k UNION ALL SELECT 1) K");
    const QString four = QStringLiteral(" JOIN (SELECT 0 AS k UNION ALL SELECT 1 UNION ALL SELECT 2 UNION ALL SELECT 3) K");
    std::vector<bench_book::TableFill> tables = {
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, SPK, CUS, DT_EM, SIT_REG)"
                                  " SELECT seq, seq, 0, 1, 99, 1, 2001, 2001, 512, 1, CURDATE(), 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfse (PR_NFSe, nFAT, NR_FISCAL, RPS, cNopServ, pISS, vTotBC_ISS, vTotIss, vTotDeducao,"
                                  " vTotPis, vTotPisRet, pPIS, CF_EM, DT_EM, HR_EM, St_NFSe, SPK, SIT_REG)"
                                  " SELECT seq, seq, seq, seq, 1401, 5, 100, 5, 1.5, 0.65, 0.65, 0.65, 1, CURDATE(), '09:00:00', '1', 512, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio (PR_NFSe, NR_NFSe, DT_NFSe, SIT_REG) SELECT seq, seq, CURDATE(), 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfse_proprio_rps (RPS, IDtRPS, cNopServ, SERIE, Descricao_Servico, SIT_REG)"
                                  " SELECT seq, 1, 1401, 'A1', CONCAT('SERVIÇO ', seq), 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fatlog_faturamento (nFat, IDtFAT, NR_RECEITA, vTotServ, vTotFAT, vTotReceita, NR_NFFat, DT_NFFat, SPK, SIT_REG)"
                                  " SELECT seq, 7, seq, 100, 100, 98.5, seq, CURDATE(), 512, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT, IDtRS, CRS, CMZ, vOrig, vRECEITA, vDesc, cMO, CFMO, fOPFI, OPFI, TPAR,"
                                  " pOpfi, DT_VCTO, SIT_REG) SELECT seq, seq, 1, 2001, 2001, 100, 98.5, 1.5, 1, 1, 450001, 450001, 3, 30,"
                                  " CURDATE(), 'E' FROM ") + s;
        },
        [three](const QString& s) {
            return QStringLiteral("INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, cMO, CFMO, vFATURA, fOPFI, OPFI,"
                                  " vPag, vTroco, SPK, SIT_REG) SELECT seq * 3 + k, seq, k + 1, CONCAT(seq, '/', k + 1), CURDATE(), 1, 1, 32.83,"
                                  " 450001, 450001, 32.83, 0, 515, 'E' FROM ") + s + three;
        },
        [two](const QString& s) {
            return QStringLiteral("INSERT INTO FATLOG_FATURAMENTO_RELFAT (nFat, NR_FAT, SIT_REG) SELECT seq, seq * 2 + k, 'E' FROM ") + s + two;
        },
        [two](const QString& s) {
            return QStringLiteral("INSERT INTO fatlog_fatfiscal (NR_FAT, IDtFat, NR_FISCAL, NR_OCC, QTD_ITEM, vTotServ, vTotFAT, NR_NFE, DT_NFE, DT_EM,"
                                  " SPK, SIT_REG) SELECT seq * 2 + k, 7, seq, 280001, 1, 50, 50, seq, CURDATE(), CURDATE(), 512, 'E' FROM ") + s + two;
        },
        // Two billed services under each fiscal billing.
        [four](const QString& s) {
            return QStringLiteral("INSERT INTO FATLOG_ARQRELFAT (IDFat, CCSP, vSERV, vFat, vRECEITA, SPK, SIT_REG)"
                                  " SELECT seq * 4 + k, 519, 25, 25, 25, 512, 'E' FROM ") + s + four;
        },
        [four](const QString& s) {
            return QStringLiteral("INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS, vMAOBRA, SIT_REG) SELECT seq * 4 + k, 280011 + MOD(k, 2), 25, 'E'"
                                  " FROM ") + s + four;
        },
        [four](const QString& s) {
            return QStringLiteral("INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat, SIT_REG) SELECT seq * 2 + FLOOR(k / 2), seq * 4 + k, 'E' FROM ") +
                   s + four;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro (NR_LCDF, NR_FISCAL, NR_NFSe, NR_DESPESA, nLDesp, RPS_terc, DT_NFSe, cNopServ,"
                                  " vTotFat, vTotNFSe, CF_EM, DT_EM, HR_EM, SPK, SIT_REG) SELECT seq, seq, seq, seq, seq, CONCAT('R', seq), CURDATE(),"
                                  " 1401, 200, 190, 1, CURDATE(), '10:00:00', 512, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfseter_terceiro_rps (RPS_terc, IDtRPS, SERIE, Descricao_Servico, SIT_REG)"
                                  " SELECT CONCAT('R', seq), 1, 'B', CONCAT('SERVIÇO RECEBIDO ', seq), 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fin_despesa_arqldesp (nLDesp, IDmDF, NR_DF, vTotLDesp, SIT_REG) SELECT seq, 99, seq, 190, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, CCSP, IDtRS, cRS, cMZ, vOrig, vDESPESA, vDesc, DT_VCTO, fOpfi, Opfi, Tpar, cMO,"
                                  " nLDesp, SPK, SIT_REG) SELECT seq, 450001, 4, 3001, 3001, 200, 190, 10, CURDATE(), 450001, 450001, 3, 1, seq, 530, 'E'"
                                  " FROM ") + s;
        },
        [three](const QString& s) {
            return QStringLiteral("INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DUPLICATA, DT_VCTO, cMO, vDUPLICATA, fOPFI, OPFI,"
                                  " vPAG, vTroco, SPK, SIT_REG) SELECT seq * 3 + k, seq, k + 1, CONCAT(seq, '/', k + 1), CURDATE(), 1, 63.33, 450001,"
                                  " 450001, 63.33, 0, 530, 'E' FROM ") + s + three;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fin_despesa_ocf (NR_DESPESA, NR_OCF, SIT_REG) SELECT seq, 451201, 'E' FROM ") + s;
        },
    };
    bench_book::fill(db, from, to, tables);
    db.sql(QStringLiteral("VANTORIS"),
           QStringLiteral("ANALYZE TABLE FISCAL_ARQLF, fiscal_arqlf_nfse, fiscal_arqlf_nfse_proprio, fatlog_faturamento, FIN_RECEITA,"
                          " fin_receita_fatura, FATLOG_FATURAMENTO_RELFAT, fatlog_fatfiscal, FATLOG_ARQRELFAT, FATLOG_ARQRELFAT_SERV,"
                          " fatlog_fatfiscal_relfat, fiscal_arqlf_nfseter_terceiro, FIN_DESPESA, FIN_DESPESA_DUPLICATA, fin_despesa_ocf;"));
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    const qint64 small = bench::size("TESRON_BENCH_NFSE_SMALL", 1000, 10);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_NFSE_LARGE", 100000));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    kFirst = bench::keyAbove(*db, QStringLiteral("VANTORIS"),
                             {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("fiscal_arqlf_nfse.PR_NFSe"),
                              QStringLiteral("fatlog_faturamento.nFat"), QStringLiteral("FIN_RECEITA.NR_RECEITA"),
                              QStringLiteral("fin_receita_fatura.NR_FATURA"), QStringLiteral("fatlog_fatfiscal.NR_FAT"),
                              QStringLiteral("FATLOG_ARQRELFAT.IDFat"), QStringLiteral("fiscal_arqlf_nfseter_terceiro.NR_LCDF"),
                              QStringLiteral("fin_despesa_arqldesp.nLDesp"), QStringLiteral("FIN_DESPESA.NR_DESPESA"),
                              QStringLiteral("FIN_DESPESA_DUPLICATA.NR_DUPLICATA")},
                             1000000);
    testing_support::signIn(1, testing_support::today());

    bench::Targets t("bench_nfse_viewers");
    fillBook(kFirst, kFirst + small - 1, *db);
    bench::TwoBooks books(*db);
    fillBook(kFirst + small, kFirst + large - 1, *db);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        const qint64 n = b == bench::Book::Small ? small : large;
        g_last = kFirst + n - 1;
        return screen_bench::measureTimed(argc, argv, kOps, t, std::to_string(n) + " invoices");
    });
    benchmark::Shutdown();
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    for (const screen_bench::Timed& o : kOps)
        t.noMoreThan(o.name + " statements", screen_bench::figure(atLarge.statements, o.name), 8, "", true);
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_nfse_viewers", [&] { return run(argc, argv); });
}
