// The commerce stock ledger query and the pre-invoice query over a large book: a stock search by
// product and the grouped listing by IDLESTQ (under 50 ms), one statement each,
// and one pre-invoice with its header and a 500-item grid (under 50 ms, at most 6 statements).
// Each is measured on a 1% book and on the whole book in alternating rounds, and must stay within
// twice its small-book time.
//   TESRON_BENCH_UNITS (default 1000000): stock units, five a product (200,000 products), and as
//   many RMX item rows, ten an RMX, each RMX with its pre-invoice (100,000 pre-invoices).
#include "bench/DerivedRows.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"
#include "platform/ScriptedUi.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Ledger = ESTOQUE_FRMCSTA_RELESTOQUE;
using Query = VIZOR_FRMCSTAR_PRENOTAFISCAL;
const QString V = QStringLiteral("VANTORIS");
qint64 kFirst = 0;   // the book's keys, above every key the database holds
qint64 kUnits = 0;
std::unique_ptr<testing_support::TestDatabase> g_db;

// The key of a row of the book by its unit's number: a product every five units, an RMX and
// its pre-invoice every ten.
QString every(int n) { return QStringLiteral("%1 + (seq - %1) DIV %2").arg(kFirst).arg(n); }
QString where(int n) { return QStringLiteral(" WHERE MOD(seq - %1, %2) = 0").arg(kFirst).arg(n); }

std::vector<bench_book::TableFill> book() {
    return {
        [](const QString& seq) {
            // Units of a product spread over two stock lots; one in five closed.
            return QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, ITEM, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, CTRLE, nCPRA, IDLESTQ, SPK, SIT_REG)"
                                  " SELECT seq, 1, %1, seq DIV 7, CONCAT('P', seq), CONCAT('SB-', seq), 'CPRA', seq DIV 5, MOD(seq, 2),"
                                  " IF(MOD(seq, 5) = 4, 610, 105), IF(MOD(seq, 5) = 4, 'F', 'E') FROM ")
                       .arg(every(5)) +
                   seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) SELECT %1, CONCAT('BL-', %1),"
                                  " CONCAT('PRODUTO DE BANCADA ', %1), 'E', 'E' FROM ")
                       .arg(every(5)) +
                   seq + where(5);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, CG) SELECT %1, 11 FROM ").arg(every(5)) + seq + where(5);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, QTD_IPRNF, SPK, CUS, DT_EM, HR_EM, PRNF, SIT_REG)"
                                  " SELECT %1, 0, 1, 55, 1, 1, 10, 505, 1, CURDATE(), '10:00:00', 1, 'E' FROM ")
                       .arg(every(10)) +
                   seq + where(10);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) SELECT %1, %1, 'E' FROM ").arg(every(10)) + seq + where(10);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) SELECT %1, 1, 505, 'E' FROM ").arg(every(10)) + seq + where(10);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, QTDE, CODPROD, SPK, CF_SPRNF, DT_SPRNF, HR_SPRNF, RE, RMD, DEVM, QTD_VOL, SIT_REG)"
                                  " SELECT %1, MOD(seq, 10) + 1, 1, %2, 511, 1, CURDATE(), '11:00:00', 1, NULL, NULL, 1, 'E' FROM ")
                       .arg(every(10), every(5)) +
                   seq;
        },
    };
}

Ledger& ledger() { return *ui::Forms::byNameAs<Ledger>(QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")); }
Query& query() { return *ui::Forms::byNameAs<Query>(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL")); }

// A search of the product of the book's unit `unit`, grouped or not: the rows it lists.
int searched(qint64 unit, bool grouped) {
    Ledger& f = ledger();
    f.LBLCODPROD->setCaption(QString::number(kFirst + (unit - kFirst) / 5));
    f.LBLcG->setCaption(grouped ? QStringLiteral("11") : QString());
    f.BTPESQUISAR_Click();
    return int(f.results->records().size());
}

// The pre-invoice with 500 items, typed into the number box: its items listed.
qint64 g_big = 0;
void toNumberBox() {
    Query& f = query();
    f.BTCANCELAR_Click();
    for (int i = 0; i < f.CMBSEL->ListCount(); ++i)
        if (f.CMBSEL->List(i).contains(QStringLiteral("PRENOTA OU RMX"))) f.CMBSEL->pick(f.CMBSEL->List(i));
}
int preInvoice() {
    Query& f = query();
    f.TXTPREFISCAL->setText_(QString::number(g_big));
    int enter = 13;
    f.TXTPREFISCAL_KeyPress(enter);
    return f.state() == QLatin1String("SEL") ? f.GRIDPEDIDO->Rows() - 1 : -1;
}

std::vector<screen_bench::Run> runs() {
    const qint64 unit = kFirst + 10;
    return {
        {"stock search by product", [unit] { return searched(unit, false); }, 5},
        {"grouped listing", [unit] { return searched(unit, true); }, 2},
        {"pre-invoice with 500 items", preInvoice, 500, toNumberBox},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    kUnits = bench::size("TESRON_BENCH_UNITS", 1000000, 2000);
    const qint64 small = std::max<qint64>(kUnits / 100, 1000);

    screen_bench::demo(g_db);
    kFirst = bench::keyAbove(*g_db, V,
                             {QStringLiteral("FISCAL_LFRELESTQVDA.IDPROD"), QStringLiteral("SIS_PRODUTO.CODPROD"), QStringLiteral("FISCAL_ARQLF.NR_FISCAL"),
                              QStringLiteral("VIZOR_RMX.RMX"), QStringLiteral("FISCAL_ARQLF_ARQSAIDA.RMX")},
                             1000000);
    // The pre-invoice of 500 items, beyond the book's own: the same on the small and the whole book.
    g_big = kFirst + kUnits + 1000;
    g_db->sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, QTD_IPRNF, SPK, CUS, DT_EM, HR_EM, PRNF, SIT_REG)"
                                " VALUES (%1, 0, 1, 55, 1, 1, 500, 505, 1, CURDATE(), '10:00:00', 1, 'E');"
                                "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (%1, %1, 'E');"
                                "INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) VALUES (%1, 1, 505, 'E');"
                                "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, QTDE, CODPROD, SPK, QTD_VOL, SIT_REG)"
                                " SELECT %1, seq, 1, %2 + MOD(seq, 100), 505, 1, 'E' FROM seq_1_to_500;")
                                 .arg(g_big)
                                 .arg(kFirst));
    testing_support::signIn(1, ui::ScriptedUi::today());

    bench::Targets t("bench_ledger_queries");
    auto measureBook = [&] {
        g_db->sql(V, QStringLiteral("ANALYZE TABLE FISCAL_LFRELESTQVDA, SIS_PRODUTO, SIS_PRODUTO_ESTOQUE, FISCAL_ARQLF, FISCAL_ARQLF_ARQSAIDA, VIZOR_RMX,"
                                    " VIZOR_RMX_RELDADOS;"));
        ledger().setState(QStringLiteral("INICIAR"));
        ledger().INICIAR_TELA();
        return screen_bench::measure(argc, argv, runs());
    };
    // The units from..to with their products, whose names' pieces are made in bulk.
    bench::DerivedRows pieces(*g_db, QStringLiteral("SIS_PRODUTO"), QStringLiteral("CODPROD"));
    const auto fillBook = [&](qint64 from, qint64 to) {
        const auto product = [](qint64 unit) { return kFirst + (unit - kFirst) / 5; };
        const QString differ = pieces.fill(product(from), product(to), [&] { bench_book::fill(*g_db, from, to, book()); });
        pieces.answer(t, differ, product(from), product(to));
    };
    fillBook(kFirst, kFirst + small - 1);
    bench::TwoBooks books(*g_db);
    fillBook(kFirst + small, kFirst + kUnits - 1);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book) { return measureBook(); });
    benchmark::Shutdown();

    t.equal("stock units in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELESTQVDA WHERE IDPROD >= %1").arg(kFirst)).toDouble(),
            double(kUnits));
    t.equal("RMX item rows in the book", g_db->one(V, QStringLiteral("SELECT COUNT(*) FROM VIZOR_RMX_RELDADOS WHERE RMX >= %1").arg(kFirst)).toDouble(),
            double(kUnits + 500));
    screen_bench::report(t, atSmall, atLarge,
                         {{"stock search by product", {screen_bench::kFirstScreenMs, 1}}, {"grouped listing", {screen_bench::kFirstScreenMs, 1}},
                          {"pre-invoice with 500 items", {screen_bench::kFirstScreenMs, 6}}});
    ui::Forms::unloadAll();
    bench::dropDatabases();
    g_db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_ledger_queries", [&] { return run(argc, argv); });
}
