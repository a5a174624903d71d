#pragma once
#include "common/GridTable.h"

#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

// The grouped (synthetic) layout of the fiscal-pendency console's result grid GRIDDADOS:
// which columns each grouping box adds, in which order, with which heading, width and
// alignment. The grouped search, the grid over the staging table and the printed grouped
// report all take their positions from here, so none of them can drift from the others.
//
//     grouping::Ticked t;  t.add(grouping::Box::Data).add(grouping::Box::Produto);
//     const auto cols = grouping::columns(t, /*matrizFilial*/ false);
//     // 0 "ITEM", 1 "QTDE", 2 "DATA", 3 "CODIGO", 4 "DESCRICAO PRODUTO", 5 "PN CLIENTE"
//     grouping::position(cols, grouping::Value::ProductName);   // 4
//     grouping::keyOf(t);                                        // "+DATA+PRODUTO"
//     grouping::tickedOf("+DATA+PRODUTO").has(grouping::Box::Produto);   // true
//
// Column 0 always holds the group's row number and column 1 its quantity; then come the
// columns of each ticked box in layout order (DATA, RAZAO, PRODUTO, EQP, NOTA, CCSP, SETOR,
// SITITEM, STATUS). The boxes RMR, NFFAT, NFS and OCC add no column (nor a grouping).
namespace grouping {

// The thirteen boxes of FRAAGRUPAMENTO, in the order of the grouping key's tokens.
enum class Box { Data, Razao, Produto, Eqp, Nota, Rmr, Setor, SitItem, Ccsp, NfFat, Nfs, Occ, Status };

struct BoxInfo {
    Box box;
    QString checkBox;   // CHKAGRP_...
    QString caption;    // the box's caption
    QString token;      // its token in the grouping key
};
// The thirteen boxes in key order.
const QList<BoxInfo>& boxes();
const BoxInfo& info(Box b);

// A set of ticked boxes.
struct Ticked {
    unsigned bits = 0;
    bool has(Box b) const { return bits & (1u << unsigned(b)); }
    Ticked& add(Box b) { bits |= 1u << unsigned(b); return *this; }
    bool empty() const { return bits == 0; }
    bool operator==(const Ticked&) const = default;
};

// The grouping key of the ticked boxes: their tokens joined in key order; empty when none.
QString keyOf(Ticked t);
// The boxes a grouping key names (tokens it does not know are passed over).
Ticked tickedOf(const QString& key);

// What a grouped column shows; each search writes its own field for it.
enum class Value {
    Item,           // the group's row number
    Qtde,           // the group's quantity
    Date,           // the service order's date
    Uf,             // the customer's state
    PartyName,      // the customer's name ("FILIAL" in the head office + branches scope)
    ProductCode, ProductName, PartNumber,
    Equipment,      // the equipment name
    EntryDoc,       // the entry document
    Account,        // the service account
    Sector,         // the service sector's name
    ItemSituation,
    Status          // the status text
};

// The grouped layout for the ticked boxes: a table whose keys are the Value each column shows
// (int(Value)); `matrizFilial` (LBLTIPOCST_RS reads "MATRIZ + FILIAL") heads the party's name
// "FILIAL" instead of "RAZÃO SOCIAL".
gridtable::Columns columns(Ticked t, bool matrizFilial);
// The position of a value in a layout; -1 when the layout does not show it.
int position(const gridtable::Columns& layout, Value v);
// The value a column of a layout shows.
inline Value valueOf(const gridtable::Column& c) { return Value(c.key); }
// Empties the grid and writes the layout's header row (one row, row 0 and column 0 current).
void layGrid(const gridtable::Columns& layout, ui::FlexGrid& grid);

} // namespace grouping
