// The closing's writers of an RMX's outgoing document over a large book of documents: a
// document of 200 order lines, 10 labour lines and 50 input lines written in the closing's
// order (header, additional data, item rows, header again with the items' sums) in one
// transaction. Under 300 ms with a bounded number of statements (none per line), measured on
// a 1% book and on the whole book in alternating rounds, within twice its small-book time.
//   TESRON_BENCH_INVOICES (default 100000): fiscal documents, ten item rows and one
//   additional-data row each.
#include "bench/Bench.h"
#include "bench/MedianReporter.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "bench/TwoBooks.h"
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "common/SharedAccess.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/ScriptedUi.h"
#include "protocols/RmxGrids.h"
#include "protocols/invoice/OutgoingInvoice.h"
#include "tests/support/DbTest.h"
#include "tests/support/RmxHost.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

namespace {

qint64 kTarget = 0;  // the document being closed: above every key the database holds
qint64 kFirst = 0;   // the book's documents, after it
const QString V = QStringLiteral("VANTORIS");
std::unique_ptr<testing_support::TestDatabase> g_db;
RmxRecord g_record;

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, PRNF, OFE, SPK, SIT_REG) SELECT seq, 1, 1 + MOD(seq, 1000),"
                                  " 4, '41', 502, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO fiscal_arqlf_dadosad (NR_FISCAL, cDAF, infAdCpl, nDarRef, SIT_REG) SELECT seq, 290001,"
                                  " CONCAT('RMX .: ', seq), 0, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, OP_CTRL, CODPROD, cPROD, xProd, qCom, uCOM, vUnCom, vProd,"
                                  " vBC_ICMS, pICMS, vICMS, vNF, IDcstICMS, SPK, SIT_REG) SELECT r.seq, k.seq, 'SERVIÇO', 1 + MOD(r.seq, 500),"
                                  " 'C', 'PRODUTO', 1.5, 'UN', 10, 15, 15, 18, 2.7, 15, 1, 502, 'E' FROM ") + seq + QStringLiteral(" r JOIN seq_1_to_10 k");
        },
    };
}

// Puts the target document back as before its closing (outside the timed part).
void reset() {
    g_db->sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = %1;"
                                "DELETE FROM fiscal_arqlf_dadosad WHERE NR_FISCAL = %1;"
                                "UPDATE FISCAL_ARQLF SET SPK = 501 WHERE NR_FISCAL = %1;").arg(kTarget));
}

struct Result {
    double ms = 0;
    double statements = 0;
    double rows = 0;
};

void closeDocument(benchmark::State& state) {
    quint64 statements = 0, runs = 0;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset();
        RmxRecord r = g_record;
        state.ResumeTiming();
        const quint64 before = db::statementCount();
        step::readCommitted();
        // One unit of work as the closing runs it: a try that has to run again starts from
        // the record as handed.
        bool refused = false;
        const auto closed = step::run(r, [&] {
            db::Transaction tx;
            const step::Result<int> first = invoice::writeOutgoingDocument(r);
            const step::Result<int> second = invoice::storeItemTotals(r);
            refused = !first.ok() || !second.ok();
            if (refused) return;
            tx.commit();
            rows = first.value();
        });
        if (refused || closed.refused()) bench::refuse(state, "refused");
        statements += db::statementCount() - before;
        ++runs;
    }
    state.counters["statements"] = double(statements) / double(std::max<quint64>(runs, 1));
    state.counters["rows"] = rows;
}

// The closing timed on the book in use.
Result measure(int argc, char** argv) {
    benchmark::ClearRegisteredBenchmarks();
    benchmark::Initialize(&argc, argv);
    const std::string name = "closing/200+10+50";
    bench::timed(bench::add(name, closeDocument)->Unit(benchmark::kMillisecond));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (!reporter.millis.count(name) || reporter.errors.count(name)) return Result{std::nan(""), std::nan(""), std::nan("")};
    return Result{reporter.millis.at(name), screen_bench::figure(reporter.statements, name), screen_bench::figure(reporter.rows, name)};
}

void analyze() {
    g_db->sql(V, QStringLiteral("ANALYZE TABLE FISCAL_ARQLF, FISCAL_ARQLF_RELNOTA, fiscal_arqlf_dadosad, vizor_rmx_arqpedido,"
                                " ind_maodeobra, ind_insumos, ind_insumos_arqpedido;"));
}

} // namespace

int run(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 documents = bench::size("TESRON_BENCH_INVOICES", 100000, 100);
    const qint64 small = std::max<qint64>(documents / 100, 1);

    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    kTarget = bench::keyAbove(*g_db, V,
                              {QStringLiteral("FISCAL_ARQLF.NR_FISCAL"), QStringLiteral("fiscal_arqlf_dadosad.NR_FISCAL"),
                               QStringLiteral("FISCAL_ARQLF_RELNOTA.NR_FISCAL"), QStringLiteral("vizor_rmx_arqpedido.RMX"),
                               QStringLiteral("ind_op.NR_OP"), QStringLiteral("ind_maodeobra.NR_FISCAL"), QStringLiteral("ind_insumos.NR_INS")},
                              100000);
    kFirst = kTarget + 1;
    // The target: an RMX with 200 order lines, 10 labour lines and one inputs record of 50 lines.
    g_db->sql(V, QStringLiteral(
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, PRNF, OFE, SPK, SIT_REG) VALUES (%1, 1, 2001, 4, '41', 501, 'E');"
        "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd, vFrete, vDesc,"
        " IDcstICMS, vBC_ICMS, vICMS, pICMS, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, CFOP, vNF, SIT_REG)"
        " SELECT %1, seq, 6001, 2.5, 'UN', 2.5, 'UN', '84713012', 10.1234, 10.1234, 25.31, 1, 0.5, 1, 25.31, 4.56, 18, 25.31, 0.42,"
        " 25.31, 1.92, '5.124', 25.81, 'E' FROM seq_1_to_200;"
        "INSERT INTO ind_op (NR_OP, CODPROD, PN_CLIENTE, SIT_REG) VALUES (%1, 6001, 'PN-NB100', 'E');"
        "INSERT INTO ind_maodeobra (NR_FISCAL, NR_OP, vTotMaoObra, qCom, uCOM, vUnCom, vTotProd, vTotDesc, vTotNF, IDcstPIS, vTotBC_PIS,"
        " pPis, vTotPIS, IDcstCofins, vTotBC_Cofins, pCofins, vTotCofins, SIT_REG)"
        " SELECT %1, %1, 100, 1, 'UN', 100, 100, 0, 100, 1, 100, 1.65, 1.65, 1, 100, 7.6, 7.6, 'E' FROM seq_1_to_10;"
        "INSERT INTO ind_insumos (NR_INS, NR_OP, NR_FISCAL, SIT_REG) VALUES (%1, %1, %1, 'E');"
        "INSERT INTO ind_insumos_arqpedido (NR_INS, ITEM, xProd, CODPROD, NCM, ORIG, qCom, uCOM, vUnCom, qTrib, uTRIB, vUnTrib, vProd,"
        " CFOP, IDcstICMS, vBC_ICMS, pICMS, vICMS, vBC_PIS, pPIS, vPIS, vBC_COFINS, pCOFINS, vCOFINS, vNF, SIT_REG)"
        " SELECT %1, seq, CONCAT('INSUMO ', seq), 3, '85044010', '0', 1, 'UN', 7.9, 1, 'UN', 7.9, 7.9, '5.124', 1, 7.9, 18, 1.42,"
        " 7.9, 1.65, 0.13, 7.9, 7.6, 0.6, 7.9, 'E' FROM seq_1_to_50;"
        "INSERT IGNORE INTO FISCALZTR_OFE (OFE, OPERACAO_ESPECIFICA, SIT_REG, cDAF) VALUES ('41', 'RETORNO DE INDUSTRIALIZACAO', 'E', 290001);").arg(kTarget));
    testing_support::signIn(1);

    // The RMX as the screen loads it for the closing.
    RmxRecord& r = g_record;
    r.rmx = r.nrFiscal = kTarget;
    r.idtRmx = 1;
    r.spkNew = 502;
    r.ofe = 41;
    r.prnf = 4;
    r.stDev = 1;
    r.geraReceita = QStringLiteral("SIM");
    r.ibmMark = QStringLiteral("N");
    r.crtEmit = 3;
    r.ufOrig = r.ufDest = QStringLiteral("SP");
    r.operacaoFiscalContrato = 3;
    r.vServ = r.vTotServ = Money::fromUnits(1000);
    {
        testing_support::VIZOR_FRMPSS_RMX host;
        r.orderLines = rmxgrids::CARREGAR_GRIDPEDIDO(&host, {.rmx = r.rmx, .nrFiscal = r.nrFiscal});
        shared::ConnectionScope conn(V);
        r.labourLines = industry::labourLines(kTarget);
        r.inputLines = industry::inputLines(kTarget);
    }

    bench_book::fill(*g_db, kFirst, kFirst + small - 1, book());
    analyze();
    bench::TwoBooks books(*g_db);
    bench_book::fill(*g_db, kFirst + small, kFirst + documents - 1, book());
    analyze();
    const quint64 reruns = db::reruns();
    // Each book's rounds: the figures' medians, a round that wrote other rows than the rest
    // told by its own.
    std::vector<double> smallRows, largeRows;
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        std::map<std::string, double> r;
        const Result got = measure(argc, argv);
        (b == bench::Book::Small ? smallRows : largeRows).push_back(got.rows);
        r["ms"] = got.ms, r["statements"] = got.statements, r["rows"] = got.rows;
        return r;
    });
    benchmark::Shutdown();

    bench::Targets t("bench_invoice");
    for (const double rows : smallRows) t.equal("rows written (200 order + 10 labour + 50 input + 2)", rows, 262);
    for (const double rows : largeRows) t.equal("rows written, large book", rows, 262);
    t.equal("item rows of the closed document", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = %1").arg(kTarget)).toDouble(), 260);
    t.equal("documents in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF WHERE NR_FISCAL >= %1").arg(kFirst)).toDouble(), double(documents));
    t.atMost("closing/200+10+50", atLarge.at("ms"), 300, " ms");
    t.ratio("closing/200+10+50", atSmall.of("ms"), atLarge.of("ms"), 2.0);
    t.noMoreThan("closing statements", atLarge.at("statements"), 30, "", true);
    // A closing that ran again (a deadlock, or an item number read wrongly) is in its figure.
    t.note("closings run again", double(db::reruns() - reruns), "");
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_invoice", [&] { return run(argc, argv); });
}
