#pragma once
// The purchase status screen's search: the active quotation rows, of one quotation or one
// part code when given, in item order, each with the texts of its four situations, in one
// statement, as the 41 columns of the status grid.
#include "common/GridTable.h"
#include "platform/FlexGrid.h"

#include <QString>

namespace statuscompra {

const gridtable::Columns& statusColumns();

// `quotation` and `part` are the search boxes' texts (empty: no filter); a quotation number
// that is not a number matches nothing.
gridtable::Load search(ui::FlexGrid* grid, const QString& quotation, const QString& part);

} // namespace statuscompra
