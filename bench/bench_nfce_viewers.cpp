// The NFC-e viewers over a book of 100,000 fiscal documents with ten item rows each (1,000,000
// item rows): an own NFC-e of 500 items, made by a service expedition of 500 units, opened with
// every tab must take under 50 ms at the large book, with at most 8 statements (the two
// documentation lookups of the form's procedure, the record, the party and the own company,
// the items and the expedition's units), within 2x of the small book.
//   TESRON_BENCH_NFCE_SMALL (default 1000), TESRON_BENCH_NFCE_LARGE (default 100000)
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "fiscal/FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "fiscal/DocumentKeys.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/ResultList.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <memory>

namespace {

using Own = FISCAL_SUBFRMNFCe_PROPRIO_DETALHE;
constexpr int kItems = 500;
qint64 kFirst = 0;   // the book's first key, above every key the database holds
qint64 g_target[2] = {0, 0};

// The viewer as the search opens it, handed the document's number.
Own& handTo(qint64 nrDf) {
    viewer::HandOver h;
    h.caller = QStringLiteral("DETALHE NFe-NFCe PROPRIA");
    h.key = viewer::RecordKey(fiscalkeys::Document{.number = nrDf});
    return *static_cast<Own*>(viewer::registry::handOver(QStringLiteral("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE"), h));
}

// The two large documents in turn, across runs too: a viewer handed the key it shows already
// reads nothing again, so each open hands it the other one.
int g_which = 0;
void openLarge(benchmark::State& state) {
    bench::Sent sent;
    int& which = g_which;
    for (auto _ : state) {
        const qint64 nr = g_target[which];
        which = 1 - which;
        const bench::Sent::Mark before = bench::Sent::mark();
        Own& v = handTo(nr);
        sent.add(before);
        // The item grids show their first screen at once and the rest as the user scrolls: the
        // screen is what the user waits for; scrolled to their ends they hold every item.
        const int screen = std::min(kItems, viewer::ResultPages::kScreen) + 1;
        bool whole = v.cap(QStringLiteral("LBLNR_FISCAL")) == QString::number(nr) && v.GRIDPEDIDO->Rows() == screen &&
                     v.GRIDRELDADOS->Rows() == screen && !v.cap(QStringLiteral("LBLDESTINATARIO")).isEmpty();
        state.PauseTiming();
        v.GRIDPEDIDO->fetchAllRows();
        v.GRIDRELDADOS->fetchAllRows();
        whole = whole && v.GRIDPEDIDO->Rows() == kItems + 1 && v.GRIDRELDADOS->Rows() == kItems + 1;
        state.ResumeTiming();
        if (!whole) bench::refuse(state, "the document was not shown whole");
    }
    sent.into(state);
}

const std::vector<screen_bench::Timed> kOps = {
    {"own NFC-e of 500 items opened", openLarge, screen_bench::kFirstScreenMs, true},
};

// The documents from..to: ten item rows each, its own NF-e row, key, exit row and transport.
void fillBook(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    const auto ten = [](const char* text) {
        return [text](const QString& seq) { return QString::fromLatin1(text) + seq + QStringLiteral(" r JOIN seq_1_to_10 k"); };
    };
    std::vector<bench_book::TableFill> tables = {
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, OFE, PRNF, SPK, tpEmis,"
                                  " tpAmb, tpImp, vTotPROD, vTotNF, CUS, DT_EM, HR_EM, SIT_REG)"
                                  " SELECT seq, seq, 0, 1, 65, 1, 2001, 2001, '20', 1, 700, 1, 1, 4, 100, 100, 1, CURDATE(), '10:00:00', 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, HR_EM, CUS, SIT_REG)"
                                  " SELECT seq, seq, CURDATE(), '10:00:00', 1, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio_chave (NR_DF, CHAVE, cDV, cNF, SIT_REG)"
                                  " SELECT seq, LPAD(seq, 44, '3'), 1, seq, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) SELECT seq, seq, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, CUS, DT_EM, SIT_REG) SELECT seq, 1, 600, 1, CURDATE(), 'F' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cFRETE, SIT_REG) SELECT seq, 0, 1, 'E' FROM ") + s;
        },
        [](const QString& s) {
            return QStringLiteral("INSERT INTO FIN_RECEITA (NR_FISCAL, IDtRS, CRS, vRECEITA, SIT_REG) SELECT seq, 1, 2001, 100, 'E' FROM ") + s;
        },
        ten("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, IDcstICMS, SIT_REG)"
            " SELECT r.seq, k.seq, 1 + MOD(r.seq, 8), 1, 'UN', 10, 10, 1, 'E' FROM "),
        ten("INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, OS_UTIL, NR_NFE, vNFE, SIT_ITEM, SIT_REG)"
            " SELECT r.seq, k.seq, 1, 2, 1001, 1002, r.seq, 10, 'REPARADO', 'E' FROM "),
    };
    bench_book::fill(db, from, to, tables);
}

// The two documents of 500 items and units, beyond the book.
void fillTargets(testing_support::TestDatabase& db) {
    for (qint64 nr : g_target) {
        const QString n = QString::number(nr);
        db.sql(QStringLiteral("VANTORIS"),
               QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, OFE, SPK, CUS, DT_EM, SIT_REG)"
                              " VALUES (%1, %1, 0, 1, 65, 1, 2001, 2001, '20', 700, 1, CURDATE(), 'E');"
                              "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM, CUS, SIT_REG) VALUES (%1, %1, CURDATE(), 1, 'E');"
                              "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (%1, %1, 'E');"
                              "INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) VALUES (%1, 1, 600, 'F');"
                              "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, qCom, uCOM, vUnCom, vProd, SIT_REG)"
                              " SELECT %1, seq, 2, 1, 'UN', 10, 10, 'E' FROM seq_1_to_%2;"
                              "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, OS_UTIL, SIT_ITEM, SIT_REG)"
                              " SELECT %1, seq, 1, 2, 1001, 1002, 'REPARADO', 'E' FROM seq_1_to_%2;")
                   .arg(n)
                   .arg(kItems));
    }
}

void analyze(testing_support::TestDatabase& db) {
    db.sql(QStringLiteral("VANTORIS"),
           QStringLiteral("ANALYZE TABLE FISCAL_ARQLF, fiscal_arqlf_nfe_proprio, fiscal_arqlf_nfe_proprio_chave, FISCAL_ARQLF_ARQSAIDA, VIZOR_RMX,"
                          " FISCAL_ARQLF_TRANSP, FIN_RECEITA, FISCAL_ARQLF_RELNOTA, VIZOR_RMX_RELDADOS;"));
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    ui::ScriptedUi& scripted = screens.seam;
    const qint64 small = bench::size("TESRON_BENCH_NFCE_SMALL", 1000, 10);
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_NFCE_LARGE", 100000));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    kFirst = bench::keyAbove(*db, QStringLiteral("VANTORIS"),
                             {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("FISCAL_ARQLF.NR_DF"), QStringLiteral("VIZOR_RMX.RMX"),
                              QStringLiteral("fiscal_arqlf_nfe_proprio.NR_DF")},
                             1000000);
    testing_support::signIn(1, testing_support::today()).companyCode = QStringLiteral("1");
    // The large documents sit above the large book.
    g_target[0] = kFirst + large + 1;
    g_target[1] = kFirst + large + 2;
    fillTargets(*db);

    bench::Targets t("bench_nfce_viewers");
    fillBook(kFirst, kFirst + small - 1, *db);
    analyze(*db);
    bench::TwoBooks books(*db);
    fillBook(kFirst + small, kFirst + large - 1, *db);
    analyze(*db);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        return screen_bench::measureTimed(argc, argv, kOps, t, std::to_string(b == bench::Book::Small ? small : large) + " documents");
    });
    benchmark::Shutdown();
    screen_bench::judgeTimed(t, atSmall, atLarge, kOps);
    for (const screen_bench::Timed& o : kOps) {
        const double statements = screen_bench::figure(atLarge.statements, o.name);
        t.noMoreThan(o.name + " statements", statements, 8, "", true);
        // Every open reads the document afresh: its record, its party and its items at least.
        t.answer(o.name + " reads the document", std::to_string(qint64(std::isnan(statements) ? -1 : statements)) + " statements",
                 ">= 3 statements", statements >= 3);
    }
    return screen_bench::finishScreens(t, scripted, db);
}

int main(int argc, char** argv) {
    return bench::guarded("bench_nfce_viewers", [&] { return run(argc, argv); });
}
