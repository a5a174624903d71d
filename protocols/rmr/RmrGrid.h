#pragma once
// The grid layouts of the RMR screen: each grid a table of headers, widths and alignments.
#include "common/GridTable.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QString>

namespace rmr {

constexpr int kCentre = ui::FlexGrid::CenterCenter, kLeft = ui::FlexGrid::LeftCenter;

// Hides, empties and shows the grid again with only its header row, then writes each
// column's header, width and alignment.
void layOut(ui::FlexGrid* grid, const gridtable::Columns& columns);
// One data row per result row below the header, the current cell on the last row.
void setDataRows(ui::FlexGrid* grid, int rows);

// A column as a cell shows it: the text, empty for a null.
inline QString text(const db::Field& f) { return f.toString(); }

} // namespace rmr
