// The purchase-order screen over a book of orders (each with its supplier order, ten items,
// ten forecast instalments and a purchase): an order typed by its number and shown with its
// grids and totals under 50 ms in at most 8 statements, and a purchase of 100 items deleted
// with its units, books and expense under 200 ms in one transaction; each within 2x of the
// small book (10,000 items against 1,000,000).
//   TESRON_BENCH_OCF_SMALL (default 1000 orders), TESRON_BENCH_OCF_LARGE (default 100000)
#include "bench/Bench.h"
#include "bench/ScreenBench.h"
#include "bench/ServiceOrderBook.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "purchasing/OrderDeletion.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Order number, supplier order, purchase and receipt share one sequence number, so the rows of an
// order in the different tables are found from that number alone. The run fills the small range,
// then extends it to the large one, and measures both through the same two runs. Those runs take
// no arguments: they work out their order from kFirst and g_last, which must be set before a
// measurement starts. Opening an order goes through the real form, while the deletion calls the
// purchasing code directly, and before it the purchase is built up again by bigPurchase.
constexpr int kItems = 10, kInstalments = 10, kBigPurchase = 100;
// First and last order number of the book being measured, both inclusive. kFirst stays fixed once
// chosen; g_last moves with the book, and the orders picked move with it.
qint64 kFirst = 0, g_last = 0;
// Borrowed from ui::Forms, which unloads it; valid only between the get in run and the unloading
// at its end.
COMPRA_FRMSOLICITACOMPRA_CMER* g_form = nullptr;

// Orders kFirst.. at 770, each over the supplier order of the same number, with its items in
// both item tables, its forecast and a purchase of one item under the order's receipt.
std::vector<bench_book::TableFill> tables() {
    // Each entry turns the name of a row source with a seq column into one INSERT ... SELECT, so
    // the server generates the rows and none are sent one by one.
    return {
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO FIN_OCF (NR_OCF, OCF, DT_VALOC, vOCF, MOEDA_ORIGINAL, CFMO, TIPO_OPFI, FORMA_OPFI, OPFI, PRAZO_OPFI, TPAR,"
                                  " DT_EM, IDtRS, CRS, CMZ, CCC, TPD, GRD, cGD, CUS, SPK, SIT_REG)"
                                  " SELECT seq, CONCAT('OCF-', seq), CURDATE(), 1000 + MOD(seq, 97), 'REAL', 1, 'PARCELADO', 'BOLETO', 1, '30 DIAS', 10,"
                                  " CURDATE(), 4, 3001, 3001, 38001, 38001, 38001, 38001, 1, 770, 'E' FROM ") + seq;
        },
        [](const QString& seq) { return QStringLiteral("INSERT INTO COMPRA_PCFOR_OCF (NR_OCF, NR_PCFOR, SPK, SIT_REG) SELECT seq, seq, 770, 'E' FROM ") + seq; },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, IDtCPRA, TE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                                  " SELECT seq, seq, 1, 2, 1, CURDATE(), '10:00:00', 770, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO compra_pcfor_idpedido (IDpcfor, NOME_VENDEDORFOR, PEDIDO_FOR, DT_PEDFOR, PRAZO_ENTREGA, DT_PRZ, SIT_REG)"
                                  " SELECT seq, 'VENDEDOR', CONCAT('PF-', seq), CURDATE(), 10, CURDATE(), 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            // Joining the sequence table gives ten rows per order. CODPROD cycles through 1 to 5:
            // order 1000000, item 7 gives 1 + 1000007 mod 5 = 3, so each code occurs twice in an
            // order. The line total follows the quantity: item 4 is 4 at 10.5, or 42.
            return QStringLiteral("INSERT INTO compra_pcfor_pedido (NR_PCFOR, ITEM, CODPROD, QTDE, MOEDA_ORIGINAL, vCPRA, vStoCPRA, SIT_REG)"
                                  " SELECT s.seq, i.seq, 1 + MOD(s.seq + i.seq, 5), i.seq, 'REAL', 10.5, 10.5 * i.seq, 'E' FROM %1 s"
                                  " JOIN seq_1_to_%2 i")
                       .arg(seq).arg(kItems);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO ESTOQUE_PCFOR_PEDIDO (NR_PCFOR, ITEM, CODPROD, QTD_CPRA, MOEDA_ORIGINAL, vTotPECAMO, vTotDESCMO, vTotACREMO,"
                                  " vTotCPRAMO, vTotPECA, vTotDESC, vTotACRE, vTotCPRA, INDTOT, SIT_REG)"
                                  " SELECT s.seq, i.seq, 1 + MOD(s.seq + i.seq, 5), i.seq, 'REAL', 10.5, 0, 0, 10.5, 10.5, 0, 0, 10.5, 1, 'E' FROM %1 s"
                                  " JOIN seq_1_to_%2 i")
                       .arg(seq).arg(kItems);
        },
        [](const QString& seq) {
            // Instalment i falls i months after today, so the dates in one order differ; the ten
            // come to 1000.
            return QStringLiteral("INSERT INTO FIN_OCF_PREVISAO (NR_OCF, PARCELA, DT_PCX, vPCX, OPFI, SPK, SIT_REG)"
                                  " SELECT s.seq, i.seq, CURDATE() + INTERVAL i.seq MONTH, 100, 1, 770, 'E' FROM %1 s JOIN seq_1_to_%2 i")
                       .arg(seq).arg(kInstalments);
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO ESTOQUE_CPRA (nCPRA, NR_PCFOR, NR_OCF, RMR, TE, CUS, DT_EM, SPK, SIT_REG)"
                                  " SELECT seq, seq, seq, seq, 2, 1, CURDATE(), 110, 'E' FROM ") + seq;
        },
        [](const QString& seq) {
            return QStringLiteral("INSERT INTO ESTOQUE_CPRA_PEDIDO (nCPRA, ITEM, C_PECA, CODPROD, QTDE, SIT_REG) SELECT seq, 1, 'CB-1001', 1, 1, 'E' FROM ") + seq;
        },
    };
}

// Both ends are included, so a following call must start at to + 1 or the keys repeat. ANALYZE
// refreshes the optimizer's statistics after the bulk insert; without it plans could rest on the
// row counts of before.
void fill(qint64 from, qint64 to, testing_support::TestDatabase& db) {
    bench_book::fill(db, from, to, tables());
    db.sql(QStringLiteral("VANTORIS"), QStringLiteral("ANALYZE TABLE FIN_OCF, COMPRA_PCFOR_OCF, compra_pcfor, compra_pcfor_pedido, ESTOQUE_PCFOR_PEDIDO, "
                                                      "FIN_OCF_PREVISAO, ESTOQUE_CPRA, ESTOQUE_CPRA_PEDIDO;"));
}

// The purchase of the middle order made whole again: 100 part codes with a unit each, their
// stock-book rows, an expense with its link and the receipt's entry and sale books.
void bigPurchase() {
    // The run that deletes repeats this formula, and the two must agree. With 1000 orders the
    // offset is 999 / 2 = 499.
    const qint64 p = kFirst + (g_last - kFirst) / 2;
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    const QString n = QString::number(p);
    const QString rows = QStringLiteral(" FROM seq_1_to_%1 i").arg(kBigPurchase);
    // The deletion takes this row away, but before the first one it is still there from the fill;
    // IGNORE lets both cases pass.
    db::Execute(QStringLiteral("INSERT IGNORE INTO ESTOQUE_CPRA (nCPRA, NR_PCFOR, NR_OCF, RMR, TE, SPK, SIT_REG) VALUES (%1, %1, %1, %1, 2, 110, 'E')").arg(n));
    // Clears the single item the fill gave this purchase, so that the insert below leaves exactly
    // 100, numbered from 1.
    db::Execute(QStringLiteral("DELETE FROM ESTOQUE_CPRA_PEDIDO WHERE nCPRA = %1").arg(n));
    db::Execute(QStringLiteral("INSERT INTO ESTOQUE_CPRA_PEDIDO (nCPRA, ITEM, C_PECA, CODPROD, QTDE, SIT_REG) SELECT %1, i.seq, CONCAT('P-', i.seq), 1, 1, 'E'")
                    .arg(n) + rows);
    // Part P-i carries unit S-i; the same P-i codes are used in the book rows below.
    db::Execute(QStringLiteral("INSERT INTO ESTOQUE_CPRA_PEDIDO_RELDADOS (nCPRA, C_PECA, SERIE_PECA, SIT_REG) SELECT %1, CONCAT('P-', i.seq), CONCAT('S-', i.seq), 'E'")
                    .arg(n) + rows);
    db::Execute(QStringLiteral("INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, nCPRA, C_PECA, RMR, ITEM, SPK, SIT_REG) SELECT 1, %1, CONCAT('P-', i.seq), %1, i.seq, 110, 'E'")
                    .arg(n) + rows);
    db::Execute(QStringLiteral("INSERT INTO FISCAL_LFRELVENDA (RMR, NR_RECEBIMENTO, C_PECA, CODPROD, QTDE, SIT_REG) SELECT %1, %1, CONCAT('P-', i.seq), 1, 1, 'E'")
                    .arg(n) + rows);
    db::Execute(QStringLiteral("INSERT INTO FISCAL_LFENTRADA_DETALHE (NR_LFE, C_PROD, QTDE, RMR, SIT_REG) SELECT %1, CONCAT('P-', i.seq), 1, %1, 'E'").arg(n) + rows);
    db::Execute(QStringLiteral("INSERT INTO FISCAL_LFENTRADA (NR_NFE, RMR, SPK, SIT_REG) VALUES (%1, %1, 110, 'E')").arg(n));
    db::Execute(QStringLiteral("INSERT INTO FIN_DESPESA (vDESPESA, nCPRA, SIT_REG) VALUES (100, %1, 'E')").arg(n));
    // Reads back the number of the expense just inserted, so it has to come after it: with no
    // match MAX would still return one row, holding a null.
    db::Execute(QStringLiteral("INSERT INTO FIN_DESPESA_RELDADOS (nCPRA, NR_DESPESA, SIT_REG) SELECT %1, MAX(NR_DESPESA), 'E' FROM FIN_DESPESA WHERE nCPRA = %1").arg(n));
}

// The screen in the change step with an order's number typed, ready for Enter.
void typedOrder() {
    // Cancelling first takes the form out of the order opened by the previous iteration.
    g_form->BTCANCELAR_Click();
    g_form->CMBSEL->pick(QStringLiteral("CD05-ALTERAR ORDEM DE COMPRA"));
    g_form->CMBOPCAO->pick(QStringLiteral("NR OCF"));
    // A third of the way in, not the middle, so the order opened is not the one whose purchase is
    // deleted: offsets 333 and 499 in a book of 1000.
    g_form->TXTNUMERO->setText_(QString::number(kFirst + (g_last - kFirst) / 3));
}

// Each entry holds a name, the measured body, the count it should return and the preparation that
// sets up its state.
std::vector<screen_bench::Run> runs() {
    return {
        {"open an order", [] {
             int enter = 13;
             g_form->TXTNUMERO_KeyPress(enter);
             // A form that did not reach the SEL state gives -1, which can never pass for the
             // expected 20.
             if (g_form->state() != QLatin1String("SEL")) return -1;
             // Row 0 of each grid is its heading and is left out: ten items and ten instalments
             // make 20.
             return g_form->GRIDRELDADOS->Rows() - 1 + g_form->GRIDPCX->Rows() - 1;
         }, kItems + kInstalments, typedOrder},
        {"delete a purchase of 100 items", [] {
             const qint64 p = kFirst + (g_last - kFirst) / 2;
             return orderdeletion::excluirCompra(orderdeletion::Purchase{p, p, {}}).ok() ? 1 : 0;
         }, 1, bigPurchase},
    };
}

} // namespace

int run(int argc, char** argv) {
    screen_bench::Screens screens(argc, argv);
    const qint64 small = bench::size("TESRON_BENCH_OCF_SMALL", 1000, 20);
    // The large book is never smaller than the small one. If both are equal, the second fill's
    // range is empty.
    const qint64 large = std::max(small, bench::size("TESRON_BENCH_OCF_LARGE", 100000, 20));

    std::unique_ptr<testing_support::TestDatabase> db;
    screen_bench::demo(db);
    // One number serves as key in several tables, so the start is sought over all these columns
    // together.
    kFirst = bench::keyAbove(*db, QStringLiteral("VANTORIS"),
                             {QStringLiteral("FIN_OCF.NR_OCF"), QStringLiteral("compra_pcfor.NR_PCFOR"), QStringLiteral("ESTOQUE_CPRA.nCPRA"),
                              QStringLiteral("compra_pcfor_idpedido.IDpcfor"), QStringLiteral("FISCAL_LFENTRADA.NR_LFE")},
                             1000000);
    // The session's currency matches the MOEDA_ORIGINAL written in the filled rows.
    testing_support::signIn(1, testing_support::today()).currency = QStringLiteral("REAL");
    g::CONTEXTO_CHAMADOR = QStringLiteral("CMER_COMPRA_DIRETA");
    g_form = &ui::Forms::get<COMPRA_FRMSOLICITACOMPRA_CMER>();

    bench::Targets t("bench_purchase_orders");
    fill(kFirst, kFirst + small - 1, *db);
    // Has to stand between the two fills: here the database holds the small book only.
    bench::TwoBooks books(*db);
    fill(kFirst + small, kFirst + large - 1, *db);
    const auto [atSmall, atLarge] = books.alternate([&](bench::Book b) {
        // Set before measure, because the preparations and the deletion read it. For 100000 orders
        // the offsets become 33333 to open and 49999 to delete.
        g_last = kFirst + (b == bench::Book::Small ? small : large) - 1;
        return screen_bench::measure(argc, argv, runs());
    });
    benchmark::Shutdown();
    // Names must match those in runs(). Each pair is a time limit in milliseconds and a ceiling on
    // statements.
    screen_bench::report(t, atSmall, atLarge,
                         {{"open an order", {screen_bench::kFirstScreenMs, 8}},
                          // BEGIN, the lock, nine deletes, COMMIT
                          {"delete a purchase of 100 items", {200, 13}}});
    // The pointer is cleared before the form it refers to is unloaded, and the databases are
    // dropped while db still exists.
    g_form = nullptr;
    ui::Forms::unloadAll();
    bench::dropDatabases();
    db.reset();
    return t.finish();
}

int main(int argc, char** argv) {
    return bench::guarded("bench_purchase_orders", [&] { return run(argc, argv); });
}
