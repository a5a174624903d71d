// "Concluir" at the expedition's release of an RMX of 500 units billed by purchase order in
// twelve instalments, over a book of service orders (each with its position, availability,
// return-ledger, customer-order and revenue rows): one transaction writing the outgoing
// document, the fiscal billing, the units' rows, the receivable, its instalments with their
// collection requests, the invoice billing and the passage. Under 2 s with a bounded number
// of statements, none per unit (an RMX of one unit closes with as many) nor per instalment,
// and within 2x of its time with the small book (the two timed in alternating rounds).
//   TESRON_BENCH_OS_SMALL (default 1000), TESRON_BENCH_OS_LARGE (default 1000000),
//   TESRON_BENCH_RMX_UNITS (default 500)
#include "bench/MedianReporter.h"
#include "bench/ServiceOrderBook.h"
#include "bench/TwoBooks.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/Controls.h"
#include "platform/ScriptedUi.h"
#include "protocols/rmx/RmxClosing.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "tests/support/DbTest.h"
#include "tests/support/TestDay.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <memory>

namespace {

using Screen = VIZOR_FRMPSS_RMX;
const QString V = QStringLiteral("VANTORIS");
qint64 kFirst = 0;                          // the book's orders: above every key the database holds
qint64 kLarge = 0;                          // the RMX (and its document and order) of many units, above every key
qint64 kSingle = 0;                         // the same RMX with one unit
// Set once in run(), before the RMXs are added. The single unit takes g_unitBase + 1, and the
// units of kLarge start at g_unitBase + 10001.
qint64 g_unitBase = 0;                      // the units' orders, above the book
// Written to the purchase order as TPAR, checked again on the loaded record, and compared with the
// instalments found after each closing, so the three places stay in step through this one
// constant.
constexpr int kInstalments = 12;
std::unique_ptr<testing_support::TestDatabase> g_db;

// The units of an RMX: orders base+1 .. base+n, above the book.
qint64 unitBase(qint64 rmx) { return rmx == kLarge ? g_unitBase + 10000 : g_unitBase; }

// The book: every order also available, on a customer-order line and with a billed revenue
// line, as the closing's unit statements read them.
std::vector<bench_book::TableFill> book() {
    // The shared service-order tables come first, and the four fills below add the rows the
    // closing also reads. Each fill takes the name of a sequence source and inserts one row per
    // order number in it.
    auto tables = bench_book::serviceOrderTables(QStringLiteral("600"));
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO OS_DISPONIVEL (NR_OS, SDISP, SIT_OS, SIT_FAT, SIT_REG) SELECT seq, 'F', 9, 'F', 'E' FROM ") + seq;
    });
    // Order lines are spread over 5,000 purchase order numbers: order 12000 goes to 1 + 2000 =
    // 2001. A book of a million orders therefore has about 200 lines under each number.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, NR_OS, CODPROD, vOC, vServ, SPK, SIT_REG)"
                              " SELECT 1 + MOD(seq, 5000), 1, seq, 6001, 850, 850, 739, 'E' FROM ") + seq;
    });
    // The revenue line takes the order's own number as IDFat, so the service row of the next fill
    // can name both its revenue line and its order from the same seq.
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO FATLOG_ARQRELFAT (IDFat, CCSP, vVDA, vSERV, vFat, vRECEITA, SPK, SIT_REG)"
                              " SELECT seq, 519, 0, 850, 850, 850, 718, 'E' FROM ") + seq;
    });
    tables.push_back([](const QString& seq) {
        return QStringLiteral("INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS, vMAOBRA, SIT_REG) SELECT seq, seq, 850, 'E' FROM ") + seq;
    });
    return tables;
}

// An RMX of BETA waiting at the expedition (501): n service units, one order line each, their
// revenue lines, and the purchase order that pays by bank collection (15) in twelve instalments.
void addRmx(qint64 rmx, int n) {
    // seq_1_to_n is a MariaDB sequence table that yields 1 to n, so each INSERT below creates all
    // its unit rows in one statement, whether n is 1 or 500.
    const QString t = QString::number(rmx), b = QString::number(unitBase(rmx)), seq = QStringLiteral("seq_1_to_%1").arg(n);
    // Each unit is billed at 850, so 500 units make 425000. The outgoing document carries this as
    // its product and note totals, which agree with the sum of its item rows.
    const QString total = QString::number(850 * n);
    // %1 is the RMX number and serves also as the number of its document, purchase order and
    // transport row, %2 the base of the unit orders, %3 the sequence table, %4 the instalments, %5
    // the total and %6 the unit count. A unit's order number is also its IDFat.
    QString s = QStringLiteral(
        "INSERT INTO FIN_OCC (NR_OCC, OCC, DT_VAL, NR_CTRATO, fOPFI, OPFI, TPAR, pOpfi, SPK, SIT_REG)"
        " VALUES (%1, 'OC-BANCADA-%1', CURDATE() + INTERVAL 60 DAY, 280002, 280002, 15, %4, 0, 730, 'E');"
        "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, PN_CLIENTE, CCSP, DM, SIT_ITEM, SPK, CUS, DT_EM, SIT_REG)"
        " SELECT %2 + seq, 7101, 6001, CONCAT('P', %2 + seq), CONCAT('SN', %2 + seq), 'PN-NB100', 18, 'NORMAL', 'OK', 501, 1, CURDATE(), 'E' FROM %3;"
        "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, S_PROD, SIT_OS, StDEV, SPK, CUS, DT_EM, SIT_REG) SELECT %2 + seq, 12, 9, 1, 501, 1, CURDATE(), 'E' FROM %3;"
        "INSERT INTO OS_DISPONIVEL (NR_OS, SDISP, SIT_OS, SIT_REG) SELECT %2 + seq, 'S', 5, 'E' FROM %3;"
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, IDtRS, SPK, SIT_REG) SELECT %2 + seq, 2003, 2003, 1, 501, 'E' FROM %3;"
        "INSERT INTO fin_occ_arqpedido_detalhe (NR_OCC, ITEM, NR_OS, CODPROD, PN_CLIENTE, vOC, vVDA, vServ, SPK, SIT_REG)"
        " SELECT %1, seq, %2 + seq, 6001, 'PN-NB100', 850, 0, 850, 739, 'E' FROM %3;"
        "INSERT INTO FATLOG_ARQRELFAT (IDFat, CCSP, vVDA, vSERV, vFat, vRECEITA, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
        " SELECT %2 + seq, 18, 0, 850, 850, 850, 1, CURDATE(), '10:00:00', 739, 'E' FROM %3;"
        "INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS, vMAOBRA, SIT_REG) SELECT %2 + seq, %2 + seq, 850, 'E' FROM %3;"
        "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, IDcRS, OFE, PRNF, IDtPRNF, CNOP, cPART, CE,"
        " vTotProd, vTotNF, vTotFRETE, vTotSEGURO, vTotOUTROS, vTotDESC, SPK, CUS, DT_EM, SIT_REG)"
        " VALUES (%1, 0, 1, 55, 1, 2003, 2003, 3, '5916', 1, 1, 280001, 11, 1, %5, %5, 0, 0, 0, 0, 501, 1, CURDATE(), 'E');"
        "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (%1, %1, 'E');"
        "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL, ModFrete, SIT_REG) VALUES (%1, %1, 9, 'E');"
        "INSERT INTO VIZOR_RMX (RMX, IDtRMX, IDtPSS, OBSERVACAO, QTD_I, QTD_TotI, SPK, CUS, DT_EM, HR_EM, SIT_REG)"
        " VALUES (%1, 1, 2, 'RETORNO DE NOTEBOOKS REPARADOS', %6, %6, 501, 1, CURDATE(), '11:00:00', 'E');"
        "INSERT INTO VIZOR_RMX_POSICAO (RMX, IDtENVIO, IDtENTREGA, CF_EVP, DT_EVP, HR_EVP, CF_RPP, DT_RPP, HR_RPP, SIT_RPP, SIT_REG)"
        " VALUES (%1, 1, 1, 1, CURDATE(), '11:05:00', 1, CURDATE(), '11:15:00', 1, 'E');"
        "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, QTDE_TRIB, NR_NFE, DT_NFE, vNFE, NR_OCC,"
        " OS_ADECLI, OS_UTIL, NR_CTRL, CCSP, SIT_ITEM, QTD_VOL, SPK, SIT_REG)"
        " SELECT %1, seq, 0, 6001, 'PN-NB100', 1, 1, 29101, CURDATE() - INTERVAL 12 DAY, 3500, %1, %2 + seq, %2 + seq, %2 + seq, 18, 'OK', 1, 501, 'E' FROM %3;"
        "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, PN_CLIENTE, cPROD, xProd, NCM, CFOP, uCOM, qCom, vUnCom, vProd, uTRIB, qTrib,"
        " vUnTrib, vNF, INDTOT, orig, OP_ICMS, IDcstICMS, pICMS, vBC_ICMS, vICMS, OP_IPI, IDcstIPI, OP_PIS, IDcstPIS, vBC_PIS, pPIS, vPIS,"
        " OP_COFINS, IDcstCOFINS, vBC_COFINS, pCOFINS, vCOFINS, infAdProd, OP_CTRL, SIT_REG)"
        " SELECT %1, seq, 6001, 'PN-NB100', 'NB-100', 'SERVIÇO DE REPARO NOTEBOOK NB-100', '84713012', '5.916', 'UN', 1, 850, 850, 'UN', 1,"
        " 850, 850, '1', '0', 'S', 1, 1.2, 850, 10.20, 'N', 3, 'S', 1, 850, 0.65, 5.53, 'S', 1, 850, 3, 25.50, CONCAT('OS ', %2 + seq),"
        " 'SERVIÇO', 'E' FROM %3;");
    // The three-string arg() fills %1 to %3 in one pass; each later call then replaces the lowest
    // marker left, so instalments, total and count must follow in this order.
    g_db->sql(V, s.arg(t, b, seq).arg(kInstalments).arg(total).arg(n));
}

// Puts the RMX back at the release, as before its closing (outside the timed part).
void reset(qint64 rmx) {
    // Rows are deleted from the leaves up. The link rows and collection requests carry no document
    // number and are found by joining through fatlog_fatfiscal or FIN_RECEITA, so deleting those
    // parents first would make the joins match nothing and leave the children behind for the next
    // closing.
    g_db->sql(V, QStringLiteral(
        "UPDATE VIZOR_RMX SET SPK = 501 WHERE RMX = %1; UPDATE VIZOR_RMX_RELDADOS SET SPK = 501 WHERE RMX = %1;"
        "UPDATE FISCAL_ARQLF SET SPK = 501 WHERE NR_FISCAL = %1;"
        "DELETE FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = %1; DELETE FROM fiscal_arqlf_dadosad WHERE NR_FISCAL = %1;"
        "DELETE R FROM fatlog_fatfiscal_relfat R JOIN fatlog_fatfiscal F ON F.NR_FAT = R.NR_FAT WHERE F.NR_FISCAL = %1;"
        "DELETE L FROM FATLOG_FATURAMENTO_RELFAT L JOIN fatlog_fatfiscal F ON F.NR_FAT = L.NR_FAT WHERE F.NR_FISCAL = %1;"
        "DELETE FROM fatlog_fatfiscal WHERE NR_FISCAL = %1;"
        "DELETE B FROM fin_opfi_boleto B JOIN fin_receita_fatura P ON P.NR_FATURA = B.NR_FATURA"
        " JOIN FIN_RECEITA R ON R.NR_RECEITA = P.NR_RECEITA WHERE R.NR_FISCAL = %1;"
        "DELETE P FROM fin_receita_fatura P JOIN FIN_RECEITA R ON R.NR_RECEITA = P.NR_RECEITA WHERE R.NR_FISCAL = %1;"
        "DELETE F FROM fatlog_faturamento F JOIN FIN_RECEITA R ON R.NR_RECEITA = F.NR_RECEITA WHERE R.NR_FISCAL = %1;"
        "DELETE FROM FIN_RECEITA WHERE NR_FISCAL = %1;").arg(rmx));
}

// The RMX as the expedition screen loads it at the release step.
RmxRecord load(qint64 rmx) {
    // The caller's context is set before the form is fetched, and the step is picked before the
    // number is typed; the carriage return ends the entry as the Enter key would.
    g::CONTEXTO_CHAMADOR = QStringLiteral("EXPEDIÇÃO");
    Screen& s = ui::Forms::get<Screen>();
    s.CMBSEL->pick(QStringLiteral("E01-LIBERAR RMX P/DESTINO"));
    ui::sendKeys(s.TXTRMX, QString::number(rmx) + QStringLiteral("\r"));
    // The record is taken by value before the forms are unloaded, because s refers to a form that
    // ui::Forms holds.
    RmxRecord r = s.record();
    ui::Forms::unloadAll();
    g::resetAll();
    return r;
}

// The same step is used for both RMXs, so their closings differ by the number of units and not by
// the decision taken. The note contains double quotes, which the writer has to carry as plain
// text.
rmxsteps::Step release() {
    rmxsteps::Step st;
    st.prc = rmxsteps::kExpedicao;
    st.pke = 1224;
    st.posicaoLdp = QStringLiteral("OK-LIBERAR");
    st.codeLdp = 1;
    st.obsLdp = QStringLiteral("ENTREGAR NA DOCA \"B\"");
    return st;
}

// Filled once in run() and reused by each iteration, so loading the screen is not part of the
// measured time. The lookup uses at(), which throws for an RMX that was not loaded.
std::map<qint64, RmxRecord> g_records;

// Each iteration resets the RMX, closes it and checks what was written; the timer runs for the
// closing alone.
void closeRmx(benchmark::State& state, qint64 rmx) {
    const rmxsteps::Step st = release();
    bench::Sent sent;
    for (auto _ : state) {
        state.PauseTiming();
        reset(rmx);
        state.ResumeTiming();
        // The mark is taken after reset() and settled right after the closing, before the checking
        // queries. Moving either line would add the benchmark's own statements to the closing's
        // count.
        const bench::Sent::Mark before = bench::Sent::mark();
        const step::Result<RmxRecord> o = rmxclose::concluir(g_records.at(rmx), st);
        sent.add(before);
        if (!o.ok()) bench::refuse(state, o.refusal().text.toStdString());
        state.PauseTiming();
        // The inner join counts instalment and request pairs: an instalment without a request
        // lowers the count below twelve, and a second request for one instalment raises it above.
        // With no receivable number the query looks for 0 instead of reading an empty optional.
        const qint64 instalments = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM fin_receita_fatura F JOIN fin_opfi_boleto B"
                                                               " ON B.NR_FATURA = F.NR_FATURA WHERE F.NR_RECEITA = ") + QString::number(o.value().nrReceita.value_or(0))).toLongLong();
        // The window of 9999 orders ends before the next RMX's units: for the single unit it stops
        // at g_unitBase + 9999, while the others start at g_unitBase + 10001.
        const qint64 units = g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM OS_ARQUIVO_POSICAO WHERE SPK = 502 AND NR_OS BETWEEN %1 AND %2")
                                              .arg(unitBase(rmx) + 1).arg(unitBase(rmx) + 9999)).toLongLong();
        if (instalments != kInstalments) bench::refuse(state, "not every instalment has its collection request");
        if (units != g_records.at(rmx).units.rows.size()) bench::refuse(state, "not every unit took the release's status");
        // The benchmark library expects a running timer when the loop comes round or ends, so the
        // pause above must be matched here.
        state.ResumeTiming();
    }
    sent.into(state);
}

// Called once per round and book. argc is a copy, so what Initialize consumes does not change the
// caller's count. The result maps a benchmark's name to its milliseconds and the name followed by
// " statements" to its statement count.
std::map<std::string, double> measure(int argc, char** argv, const std::string& many, bench::Targets& t, const std::string& book) {
    benchmark::Initialize(&argc, argv);
    // Registration is global to the process; without this, a later round would run the benchmarks
    // of the earlier rounds again.
    benchmark::ClearRegisteredBenchmarks();
    // The iteration count is fixed so that the library does not choose its own, which would repeat
    // the costly untimed reset many times.
    const int iterations = bench::fullSize() ? 3 : 1, repetitions = bench::repetitions();
    bench::add(many, [](benchmark::State& st) { closeRmx(st, kLarge); })
        ->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(repetitions)->ReportAggregatesOnly(true);
    bench::add("concluir/1", [](benchmark::State& st) { closeRmx(st, kSingle); })
        ->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(repetitions)->ReportAggregatesOnly(true);
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    answers(t, reporter, {many, "concluir/1"}, book);
    std::map<std::string, double> out = reporter.millis;
    // For example, "concluir/500 statements" stands beside "concluir/500"; run() builds the same
    // keys to read them back.
    for (const auto& [name, n] : reporter.statements) out[name + " statements"] = n;
    return out;
}

// Both ends are included. The table statistics are refreshed after each bulk insert, so the
// optimizer plans for the book's present size and not for the size before it.
void fillBook(qint64 from, qint64 to) {
    bench_book::fill(*g_db, from, to, book());
    g_db->sql(V, QStringLiteral("ANALYZE TABLE OS, OS_ARQUIVO_POSICAO, OS_DISPONIVEL, FISCAL_LFRELRETORNO, fin_occ_arqpedido_detalhe,"
                                " FATLOG_ARQRELFAT, FATLOG_ARQRELFAT_SERV;"));
}

// A name that was not reported reads as -1, which no measured time or count can be.
double at(const std::map<std::string, double>& m, const std::string& k) { return m.count(k) ? m.at(k) : -1; }

} // namespace

int run(int argc, char** argv) {
    // The last argument 0 keeps a platform already set in the environment. The variable must be
    // set before QApplication is constructed, which reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScriptedUi scripted;
    const qint64 small = bench::size("TESRON_BENCH_OS_SMALL", 1000, 10);
    // The large book is never below the small one: 5000 and 1000 give 5000 for both.
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_OS_LARGE", 1000000));
    // Capped at 9999 because closeRmx() counts units in a window of that many orders; a setting of
    // 12000 runs as 9999.
    const int units = int(std::min<qint64>(bench_book::envSize("TESRON_BENCH_RMX_UNITS", 500), 9999));
    const std::string many = "concluir/" + std::to_string(units);

    g_db = std::make_unique<testing_support::TestDatabase>();
    bench::own(*g_db);
    g_db->loadDemo();
    // One number is used as the key in all these tables, so it must lie above the highest of each.
    // The next number, taken by kSingle, is then free as well.
    kLarge = bench::keyAbove(*g_db, V,
                             {QStringLiteral("VIZOR_RMX.RMX"), QStringLiteral("VIZOR_RMX_POSICAO.RMX"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"),
                              QStringLiteral("FISCAL_ARQLF_ARQSAIDA.RMX"), QStringLiteral("FISCAL_ARQLF_TRANSP.IDTransp"),
                              QStringLiteral("FIN_OCC.NR_OCC"), QStringLiteral("vizor_rmx_arqpedido.RMX"), QStringLiteral("VIZOR_RMX_RELDADOS.RMX")},
                             100000);
    kSingle = kLarge + 1;
    kFirst = bench_book::firstKey(*g_db, {QStringLiteral("OS_DISPONIVEL.NR_OS"), QStringLiteral("fin_occ_arqpedido_detalhe.NR_OS"),
                                          QStringLiteral("FATLOG_ARQRELFAT.IDFat"), QStringLiteral("FATLOG_ARQRELFAT_SERV.IDFat")});
    // Rounds up past the book in whole millions: 1000000 orders give kFirst + 2000000, and 200
    // give kFirst + 1000000. The last book order, kFirst + large - 1, stays below it.
    g_unitBase = kFirst + (large / 1000000 + 1) * 1000000;
    LoginContext& who = testing_support::signIn(1, testing_support::today());
    who.companyCode = QStringLiteral("1");
    // Needs kLarge and g_unitBase, which unitBase() reads. Both RMXs are added before the books
    // are filled, so the small and the large book hold the same ones.
    addRmx(kLarge, units);
    addRmx(kSingle, 1);
    for (qint64 rmx : {kLarge, kSingle}) {
        const RmxRecord r = load(rmx);
        // Checked before anything is timed: a record without its units, the payment form 15, the
        // twelve instalments or the billing flag would take another path through the closing, and
        // its time would say nothing about a billed release.
        if (r.units.rows.size() != (rmx == kLarge ? units : 1) || !r.foc() || r.opfi != 15 || r.tpar != kInstalments ||
            !r.gerarFatura()) {
            bench::fail(QStringLiteral("RMX %1 not loaded for a billed release: %2 units, TFC %3, OPFI %4, TPAR %5, GERAR_FATURA %6%7")
                            .arg(rmx)
                            .arg(r.units.rows.size())
                            .arg(r.tfc, r.caption(QStringLiteral("LBLOpfi")), r.caption(QStringLiteral("LBLTPAR")), r.geraFatura,
                                 scripted.messages.isEmpty() ? QString() : QStringLiteral(" - shown: ") + scripted.messages.back().text));
        }
        g_records[rmx] = r;
    }

    bench::Targets t("bench_rmx_closing");
    fillBook(kFirst, kFirst + small - 1);
    // Constructed while the database holds just the small book; the fill after it makes the large
    // one. The order of these three lines decides what each side measures.
    bench::TwoBooks books(*g_db);
    // Continues at the next free key, so large is the total and not an addition: with the defaults
    // this adds 999,000 orders to the first 1,000.
    fillBook(kFirst + small, kFirst + large - 1);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        return measure(argc, argv, many, t, std::to_string(b == bench::Book::Small ? small : large) + " orders");
    });
    // Called once after the last round, since each round initializes the library again.
    benchmark::Shutdown();

    const double l = at(atLarge, many);
    const double perMany = at(atLarge, many + " statements"), perOne = at(atLarge, "concluir/1 statements");
    t.atMost(many, l, 2000, " ms");
    t.ratio(many, atSmall.of(many), atLarge.of(many), 2.0);
    // The closing of one unit is reported without a limit of its own; its statement count is the
    // yardstick for the larger one below.
    t.note("concluir/1", at(atLarge, "concluir/1"), " ms");
    // None per unit (as many as for one unit) and none per instalment (a fixed bound).
    t.equal("statements per closing of " + std::to_string(units) + " units, against one unit", perMany, perOne);
    t.noMoreThan("statements per closing", perMany, 40, "", true);
    if (!scripted.messages.isEmpty()) std::fprintf(stderr, "shown: %s\n", scripted.messages.back().text.toStdString().c_str());
    // Forms and database are released here, while the QApplication still exists; g_db is global
    // and would otherwise outlive it.
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_rmx_closing", [&] { return run(argc, argv); });
}
