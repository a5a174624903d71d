#pragma once
#include "common/GridTable.h"
#include "common/Money.h"

#include <QString>
#include <optional>

namespace ui { class Form; }

// The goods, logistics and bookkeeping grids of the NF-e viewers. Each loader works on its
// host form's grid (and labels), found by name, takes its keys as arguments, lays the grid
// out first so nothing of an earlier document stays, loads nothing for a missing key and
// returns the rows it wrote. One row per item, line, volume seal or reference whatever the
// joins; every key is bound; nothing is written.

// GRIDPEDIDO of the received and own incoming NF-e viewers and of the NFC-e viewers: the
// document's item rows with their product, first customer part number by key, item type and
// ICMS situation. The grid hands its host the counters and the clicked row as values; the
// host shows them in its own labels. Each traps under its host's rows.
namespace items {

struct Member {
    QString itemType;               // the item-type column as the member's statement reads it
    QString grid = QStringLiteral("GRIDPEDIDO");
};
const Member& orderGrid();          // the received NF-e, NFC-e and own CT-e viewers
const Member& incomingOrderGrid();  // the own incoming NF-e viewer, its item type aliased
const Member& noteGrid();           // the received CT-e and CC-e viewers, on GRIDRELNOTA

struct Loaded : gridtable::Load {
    Money quantity;                 // the sum of the items' quantities, exact
};

// The keys of the columns the selection reads.
enum Key { Item, Code, Name, Line };
gridtable::Columns columns(const Member& m);
void AJUSTAR_GRIDPEDIDO(ui::Form* host, const Member& m);
Loaded CARREGAR_GRIDPEDIDO(ui::Form* host, const Member& m, std::optional<qint64> nrFiscal);

// The item row a click selects: its line's key (IDpRNF), item number, code and name.
struct Selection {
    qint64 line = 0;
    std::optional<qint64> item;
    QString code, name;
};
// The clicked item row; nothing for a click on the header row, on a grid without items or on
// a row without a line.
std::optional<Selection> GRIDPEDIDO_Click(ui::Form* host, const Member& m);

} // namespace items

// GRIDRELNOTA_ARQSF of the own viewers: the document's active bookkeeping lines, the debit
// side for an outgoing document and the credit side for any other.
namespace bookkeeping {

gridtable::Columns columns(bool outgoing);
void AJUSTAR_GRIDFISCAL(ui::Form* host);
gridtable::Load CARREGAR_GRIDFISCAL_ARQSF(ui::Form* host, std::optional<qint64> nrFiscal, bool outgoing);

} // namespace bookkeeping

// GRIDESPECIEVOL of the own viewers: packaging type 2 lists the seals of the document's
// transport volumes (one line per active seal, numbered); any other type the volume data of
// the protocol's active items (the RMX's for the outgoing viewer, the RMR's for the incoming).
namespace volumes {

enum class Protocol { Rmx, Rmr };
struct Keys {
    Protocol protocol = Protocol::Rmx;
    std::optional<qint64> transport;    // IDTransp of the document's transport record
    int packaging = 0;                  // IDtEMB of its first volume
    std::optional<qint64> number;       // the RMX or RMR
    std::optional<qint64> rmxType;      // 5: the sale number heads each line
};

gridtable::Columns columns(const Keys& k);
void AJUSTAR_GRIDESPECIEVOL(ui::Form* host, int packaging);
gridtable::Load CARREGAR_GRIDESPECIEVOL(ui::Form* host, const Keys& k);

} // namespace volumes

// GRIDRefDF of the own outgoing viewer: the documents the record references, by item.
namespace references {

const gridtable::Columns& columns();
void AJUSTAR_GRIDRefDF(ui::Form* host);
gridtable::Load CARREGAR_GRIDRefDF(ui::Form* host, std::optional<qint64> nrFiscal);

} // namespace references

// GRIDRELDADOS for a sale (RMX type 5): the stock units of the RMX's sale, under each item
// row of the sale; a message when there is none.
namespace shipping {

const gridtable::Columns& columns();
// `eachUnitOnce`: each stock unit once, under the first item row of its sale, however many items
// of the RMX share the sale (the number viewers').
void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Form* host, bool eachUnitOnce);
gridtable::Load CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Form* host, bool eachUnitOnce, std::optional<qint64> rmx);

} // namespace shipping

// GRIDRELDADOS for a service expedition (RMX types 1 and 2): the RMX's unit rows in item and
// sub-item order, each once, with the label and serial of its order (OS_ADECLI) and of its
// second order (OS_UTIL); a message when there is none. The columns are keyed as the unit
// grids are (UnitKey).
namespace services {

const gridtable::Columns& columns();
void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Form* host);
gridtable::Load CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(ui::Form* host, std::optional<qint64> rmx);

} // namespace services

// GRIDRELDADOS of the receipt protocol behind a document.
namespace receipt {

// Received viewer: the RMR's active items in the layout AJUSTAR_GRID_ITENS_TERCEIRO, each
// with its unit (stock unit for types 8 and 12, else service order and its position), the
// product's first customer part number and sector; a message when the RMR has none. No
// RMR type: nothing is laid out or loaded.
gridtable::Columns columns(qint64 rmrType);
gridtable::Load CARREGAR_GRIDRELRMR(ui::Form* host, std::optional<qint64> rmr, std::optional<qint64> rmrType);

// Own incoming viewer, by goods-receipt kind: "1" and "2" leave the grid alone; "7" and "8"
// lay out the eight titles, with no row.
const gridtable::Columns& acquisitionColumns();
void CARREGAR_GRIDRMRRELDADOS_SERVICO(ui::Form* host);
void CARREGAR_GRIDRMRRELDADOS_AQUISICAO(ui::Form* host);
void AJUSTAR_GRIDRELDADOS_SERVICO(ui::Form* host);

} // namespace receipt

// GRIDRMERC of the own incoming viewer: the RMR's active purchase-order lines, each with the
// first supplier purchase order linked to its order (by key); enabled when it holds lines.
namespace goods {

const gridtable::Columns& columns();
void AJUSTAR_GRIDRMERC_PEDIDO(ui::Form* host);
gridtable::Load CARREGAR_GRIDRMERC_PEDIDO(ui::Form* host, std::optional<qint64> rmr);

} // namespace goods

// The material-collection columns of a collection protocol (16) and their layout on a host's
// grid in the host's trap AJUSTAR_GRIDFISCAL_ERM; it writes the header row only.
namespace collection {
const gridtable::Columns& columns();
void AJUSTAR_GRIDFISCAL_ERM(ui::Form* host, const QString& grid);
}
