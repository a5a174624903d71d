#pragma once
#include "common/GridTable.h"
#include "forms/ItemGridLoaders.h"
#include "common/Money.h"

#include <QList>
#include <QString>
#include <optional>

namespace ui { class Form; }

// The item grids of the expedition screen (VIZOR_FRMPSS_RMX). Each fills the screen's grid,
// found by name on the form it is given, for the keys it is given (the screen's record holds
// them), and runs in its own error trap. The loaders hand what they loaded to the screen as data,
// never through its labels: the screen puts counts and totals into its record and shows them,
// and the closing steps read units, lines and totals from the result rather than from the grids.
namespace rmxgrids {

// The fiscal totals of a document, by the FISCAL_ARQLF column each one is stored in (the
// record's total of that column: RmxRecord::total).
struct FiscalTotals {
    struct Entry {
        QString column;   // vTotProd, vTotNF, ...
        Money value;
    };
    QList<Entry> entries;
    Money value(const QString& column) const;   // 0 for a column not among them
};

// What the order-line grid loads: the RMX and its outgoing fiscal record.
struct OrderKeys {
    std::optional<qint64> rmx;
    std::optional<qint64> nrFiscal;
};

// The order lines of the RMX (GRIDPEDIDO) with the billing totals of its outgoing fiscal
// record (none without one); no lines without the RMX.
struct OrderLines : gridtable::Load {
    Money quantity;          // the lines' qCom, exact
    bool anyQuantity = false;
    Money billing, sale, service;   // vTotFAT, vTotVda, vTotServ of the billing record
    Money receivable;        // billing + ICMS-ST + IPI + freight + insurance + others - discount
    FiscalTotals totals;     // products ... document total, and the import tax (0)
    QString currency = QStringLiteral("R$");   // the sign the order and sale totals show
};
void AJUSTAR_GRIDARQPEDIDO_RMX(ui::Form* rmx);
OrderLines CARREGAR_GRIDPEDIDO(ui::Form* rmx, const OrderKeys& keys);
// The 43 columns of GRIDPEDIDO, keyed by itemline::Key: gridtable::cellOf(orderLineLayout()[c],
// line) is what cell c of an order line shows.
const gridtable::Columns& orderLineLayout();

// The units of an RMX (GRIDRELDADOS), one row per unit; without the RMX only the titles.
struct Units : gridtable::Load {
    // The whole numbers of a result column over the rows, nulls left out.
    QList<qint64> numbers(const QString& column) const;
};
// Service units: the closing walks column 7, each unit's OS_ADECLI (also numbers("OS_ADECLI")).
Units CARREGAR_GRIDRELDADOS_SERVICO(ui::Form* rmx, std::optional<qint64> number);
// Stock units of the sales on the RMX, each once.
void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Form* rmx);
Units CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Form* rmx, std::optional<qint64> number);
// Units sent for outsourced repair, with the order's current outsourced-repair control.
void AJUSTAR_GRIDRELDADOS_RMT(ui::Form* rmx);
Units CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(ui::Form* rmx, std::optional<qint64> number);

// The item rows of the outgoing document reloaded into GRIDPEDIDO, and
// their sums (no returned IPI among them); the totals are what the invoice header stores.
struct InvoiceItems {
    RmxDocumentItems items;
    FiscalTotals totals;
};
InvoiceItems CARREGAR_GRIDRELDADOS(ui::Form* rmx, std::optional<qint64> nrFiscal);
// The same sums read without a grid, on the current connection: CARREGAR_GRIDRELDADOS's
// totals for the document.
FiscalTotals invoiceItemTotals(qint64 nrFiscal);

} // namespace rmxgrids
