#pragma once
#include "common/GridTable.h"

namespace ui { class FlexGrid; }

// The item grid of an RMX (GRIDPEDIDO of the RMX query and of the pre-invoice query): one row
// per active item row of the protocol, with its quantity and product, the three service orders
// it refers to, its separation, reserve, reserve kind and return kind with their names, its
// seal and its volumes.
namespace rmxitems {

// The grid's 24 columns.
const gridtable::Columns& columns();
// Lays the grid out and lists the RMX's items in item order (one row per item, the product's
// first active customer part number beside it); the rows kept as data.
gridtable::Load load(ui::FlexGrid* grid, qint64 rmx);

} // namespace rmxitems
