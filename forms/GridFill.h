#pragma once
// A grid laid out and filled from its column table (common/GridTable.h): the header from the
// table's titles, widths and alignments, and a row per result row, kept as data.
#include "common/GridTable.h"
#include "platform/FlexGrid.h"

namespace ui { class Form; }

namespace gridtable {

// Empties the grid and writes the header row: one column and one row, then the table's
// columns (or, with `cols` >= 0, that many), row 0 and column 0 current, each title,
// width and alignment in turn; the current column ends on the last one laid out.
void layout(ui::FlexGrid* grid, const Columns& columns, int cols = -1);
// Writes one grid row per result row from row 1 on (a null value gives the column's
// `text`), keeps the rows, and leaves the grid with the header and exactly those rows.
// The grid must have been laid out; its columns beyond the table stay empty.
// With a `limit` >= 0 it writes at most that many rows and tells whether the result held more.
// A grid that shows a screen at a time (ui::FlexGrid::screenRows) gets its first screen of them,
// and each next one as the user scrolls to its end; the rows kept and counted are all of them.
// A grid whose rows no code reads as data keeps none (`keepRows` false): a long result then
// costs the grid's cells only.
Load fill(ui::FlexGrid* grid, const Columns& columns, db::Recordset& rs, int limit = -1, bool keepRows = true);
// As fill(), the rows written after those the grid holds (a part of a list read in parts).
Load append(ui::FlexGrid* grid, const Columns& columns, db::Recordset& rs, int limit = -1, bool keepRows = true);

// A form's grid, found by name; a missing member is a run-time error.
ui::FlexGrid* gridOf(ui::Form* form, const QString& name);

} // namespace gridtable
