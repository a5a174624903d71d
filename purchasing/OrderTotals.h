#pragma once
// The purchase-order form's computations as functions over values: the order totals of a
// supplier order's items, the line calculator of one item being entered, and the note totals
// with their taxes. Amounts are Money (four decimals, halves to the even digit); a text of the
// line-entry panel that is empty or not a number counts 0.
#include "common/Money.h"

#include <QList>
#include <QString>
#include <optional>

namespace ordertotals {

// An item of the supplier order (ESTOQUE_PCFOR_PEDIDO), as the totals read it.
struct Item {
    QString moeda;     // MOEDA_ORIGINAL; empty for null
    QString cfmo;      // CFMO as stored
    Money vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO;   // in the item's purchase currency
    Money vTotPECA, vTotDESC, vTotACRE, vTotCPRA;           // in the installation's currency
    // The note's columns; nothing for null (a null adds nothing).
    std::optional<Money> qtdCpra, vBC_ICMS, vICMS, vBC_ICMSST, vICMSST, VICMSDESON, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, vIPI, vTRIBUTO,
        vDESC;
    int indTot = 0;
};

struct OrderTotals {
    bool empty = true;                 // no item: the screen says to choose one
    QString foreignMark = QStringLiteral("S");   // follows the last item read
    QString moeda, cfmo;               // the last foreign item's currency and amount
    Money vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO, vTotPECA, vTotDESC, vTotACRE, vTotCPRA;
    Money freight, otherExpenses, total;   // the freight is cleared: the total is the purchase total
};
// TOTALIZAR_PEDIDO over the items, for the installation's currency `moedaSistema`.
OrderTotals totalizarPedido(const QList<Item>& items, const QString& moedaSistema);

// The line-entry panel as typed.
struct LineEntry {
    QString qtde, valor, ipi, icmCode, icmBase, frete;
    bool percentMode = false;
    QString percent;
    bool discountOption = false, surchargeOption = false;
    QString desconto, acrescimo;
};
struct LineValues {
    Money qtde, ipiRate, ipiFactor, unitIpi, totalIpi, icmFactor, unitIcm, totalIcm, discount, surcharge, freight, unitWithIpi, goods,
        finalUnit;
    bool percentRefused = false;       // above 99: "DESCONTO NÃO PERMITIDO", the percentage emptied, value mode
    QString descontoText, acrescimoText;   // the two fields rewritten
};
// CALCULAR_VALOR: `icmRate` is the ICM table's rate of the code (nothing: 0); `before` holds the
// discount and surcharge an earlier calculation left, which percentage mode keeps when its
// option is not chosen.
LineValues calcularValor(const LineEntry& e, std::optional<Money> icmRate, const LineValues& before = {});

struct NoteTotals {
    Money vBC_ICMS, vICMS, vBC_ICMSST, vICMSST, VICMSDESON, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, vIPI, vDESC, products;
    Money taxes;           // PIS + ICMS + COFINS + ICMS ST + IPI
    Money note;            // products + ICMS ST - the line's discount value
    Money quantity;        // the last item's QTD_CPRA
};
// TOTALIZAR_NOTA over the items, with the line calculator's discount value.
NoteTotals totalizarNota(const QList<Item>& items, Money lineDiscount);

// The items of a supplier order, in the database's order, and the ICM rate of a code (the first
// row's), read from the main database.
QList<Item> itemsOf(qint64 nrPcfor);
std::optional<Money> icmRateOf(const QString& code);

} // namespace ordertotals
