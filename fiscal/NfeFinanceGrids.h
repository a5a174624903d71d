#pragma once
#include "common/GridTable.h"

#include <QString>
#include <optional>

namespace ui { class Form; }

// The financial grids of the NF-e viewers. Each loader works on its host form's grid,
// found by name, takes its key as an argument, lays the grid out first (so nothing of an
// earlier document stays), loads nothing for a missing key and returns the rows it wrote.
// Every key is bound; nothing is written.

// The instalments of a receivable: one grid row per active instalment, its first card
// receipt by key, in instalment order. The own outgoing NF-e viewer's member shows 15
// columns with the billing's fiscal document; the issued NFS-e viewer's sister shows the
// first 13 with a narrower "DUPLICATA" and reads no billing.
namespace instalments {

struct Member {
    QString grid;
    int columns = 15;               // 15, or 13 without "NF.FATURA" and "STATUS VANTORIS"
    int duplicateWidth = 2000;
    bool billing = true;            // joins the receivable and its billing for "NF.FATURA"
    QString layoutName, loaderName;   // the host's procedures the layout and the load trap under
    gridtable::Fmt value = gridtable::Fmt::Grouped2;   // "VL.FATURA"
};

const Member& nfeProprioSaida();   // GRIDPAGAMENTO on the "Pagamento" page of TABFIN
// GRIDFATURA on the "Receita/Fatura" page of the issued NFS-e viewer: the value in the
// plain decimal-point form ("1234.50").
const Member& nfseProprio();

gridtable::Columns columns(const Member& m);
void AJUSTAR_GRIDPAGAMENTO(ui::Form* host, const Member& m);
gridtable::Load CARREGAR_GRIDPAGAMENTO(ui::Form* host, const Member& m, std::optional<qint64> nrReceita);

} // namespace instalments

// The duplicates of the expense behind a purchased document, for the received and the own
// incoming viewers alike (the host is the viewer): active duplicates of an active expense,
// each once, in number order, at most kLimit of them.
namespace expenses {

constexpr int kLimit = 2000;
extern const QString kLimitMessage;

const gridtable::Columns& columns();
void AJUSTAR_GRIDPAGAMENTO(ui::Form* host);
// Past the limit it shows the first kLimit rows and the message, and reads no further row.
gridtable::Load CARREGAR_GRIDPAGAMENTO(ui::Form* host, std::optional<qint64> nrDespesa);

} // namespace expenses

// The supplier orders behind the goods received under an RMR (own incoming viewer).
namespace orders {

// GRIDOCF: one row per active received order line, in order number, with the first supplier
// purchase order linked to the order (by key) and the supplier named from its kind's register.
const gridtable::Columns& orderLineColumns();
void AJUSTAR_GRIDFIN_OCF_RELACAO(ui::Form* host);
gridtable::Load CARREGAR_GRIDFIN_OCF_RELACAO(ui::Form* host, std::optional<qint64> rmr);

// GRIDRELPCFOR: the supplier purchase orders linked to the goods receipt's order, in their
// number order; a receipt whose order has none gives one row with only "NR OCF".
const gridtable::Columns& purchaseOrderColumns();
void AJUSTAR_GRIDFIN_OCF(ui::Form* host);
gridtable::Load CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(ui::Form* host, std::optional<qint64> rmr);

} // namespace orders
