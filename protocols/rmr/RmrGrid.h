#pragma once
// The grid layouts of the RMR screen: each grid a table of headers, widths and alignments.
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QString>
#include <initializer_list>

namespace rmr {

struct GridColumn {
    const char* header;   // UTF-8
    int width;            // twips
    int align;            // FlexGrid alignment code
};
constexpr int kCentre = ui::FlexGrid::CenterCenter, kLeft = ui::FlexGrid::LeftCenter;

// Hides, empties and shows the grid again with only its header row, then writes each
// column's header, width and alignment.
void layOut(ui::FlexGrid* grid, std::initializer_list<GridColumn> columns);
// One data row per result row below the header, the current cell on the last row.
void setDataRows(ui::FlexGrid* grid, int rows);

// A column as a cell shows it: the text, empty for a null.
inline QString text(const db::Field& f) { return f.toString(); }

} // namespace rmr
