#pragma once
#include <QString>

namespace ui {

class FlexGrid;

// Writes a grid into an .xlsx file: title at B1 (Verdana bold), grid cell
// (i, c) at sheet row 3 + i, the grid's columns from A on, every cell as text;
// a cell holding only chr(252) becomes "Sim", chr(253) "Cancelado". Columns of
// zero width are left out (the next ones move left); a column of negative
// width stays, empty. The grid region looks like a table: a bold filled header
// row with filters, thin borders, banded rows; a non-empty legend goes to
// A(Rows + 4). Rows are streamed (constant memory), so large grids cost little.
// Returns false with the reason on any failure; a grid with no data rows is one.
bool writeGridXlsx(const FlexGrid& grid, const QString& path, const QString& title, const QString& legend,
                   QString* error = nullptr);

} // namespace ui
