#pragma once
#include "common/GridTable.h"

#include <QString>

namespace ui { class FlexGrid; }

// The item-grid layouts the RMX, RME and NF-e screens share.

// The header of layout code "A" (19 columns), "AB" (37) or "ABCD" (139) for a grid kind
// ("RELRMX", "RELNOTA", "RME", ...); a kind no row names takes the rows of every other kind.
// Any other code lays out columns 0 to 5 only.
gridtable::Columns itemGridColumns(const QString& layoutCode, const QString& gridKind);
// Empties the grid and writes that header. A code other than the three leaves the grid's
// column count as it was (at least six, so the six columns always fit).
void AJUSTAR_GRID_ITENS(ui::FlexGrid* grid, const QString& layoutCode, const QString& gridKind);

// The keys of a unit grid's columns that the printed products sheet reads: the unit's service
// order, product name, customer part number, control label, serial, customer serial and situation.
enum class UnitKey { Order, Name, PartNumber, Label, Serial, CustomerSerial, Situation };
// The table with each of those columns keyed, given their places in order (-1: the table has none).
gridtable::Columns withUnitKeys(gridtable::Columns table, std::initializer_list<int> places);

// The 19 columns of an RMX's units (service order, serials and status of each unit), keyed.
const gridtable::Columns& rmxUnitColumns();
void AJUSTAR_GRID_ITENS_RMX(ui::FlexGrid* grid);

// The 14 columns of the receipt protocol's items of a received document, keyed; column 3 is
// "IDPROD" for an RMR of type 12, "OS" for any other.
gridtable::Columns receivedItemColumns(int rmrType);
void AJUSTAR_GRID_ITENS_TERCEIRO(ui::FlexGrid* grid, int rmrType);
