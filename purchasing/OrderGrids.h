#pragma once
// The purchase-order form's grids as column tables: the supplier order's items (13 columns),
// the payment forecast of the order (5) and the empty instalments grid (8).
#include "common/GridTable.h"
#include "platform/FlexGrid.h"

namespace ordergrids {

const gridtable::Columns& itemColumns();
const gridtable::Columns& forecastColumns();
const gridtable::Columns& instalmentColumns();

// The items of a supplier order with their product, stock data and commercial unit, the
// count and the quantity sum (each sum brought to the nearest whole number, halves to the
// even one), in item order.
struct Items {
    gridtable::Load load;
    qint64 count = 0, quantity = 0;
};
Items loadItems(ui::FlexGrid* grid, qint64 nrPcfor);

// The active forecast instalments at status 770 of the order on screen, numbered from 1, in
// instalment order.
gridtable::Load loadForecast(ui::FlexGrid* grid, qint64 nrOcf);

// The instalments grid laid out empty: the header row alone.
void layoutInstalments(ui::FlexGrid* grid);

} // namespace ordergrids
