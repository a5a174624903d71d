/*
 * Prepares a grid in two steps that a loader must call in order before writing cells: layOut
 * strips it to one header row, then setDataRows makes room for the results.
 */
#include "protocols/rmr/RmrGrid.h"

namespace rmr {

void layOut(ui::FlexGrid* grid, const gridtable::Columns& columns) {
    grid->setVisible(false);
    grid->Clear();
    grid->setVisible(true);
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    grid->setRow(0);
    grid->setCol(0);
    int c = 0;
    for (const gridtable::Column& col : columns) {
        grid->setTextMatrix(0, c, col.title);
        grid->setColWidth(c, col.width);
        grid->setColAlignment(c, col.align);
        ++c;
    }
}

void setDataRows(ui::FlexGrid* grid, int rows) {
    // The extra row is the header: 5 results make 6 rows.
    grid->setRows(rows + 1);
    grid->setRow(rows > 0 ? rows : 0);
}

} // namespace rmr
