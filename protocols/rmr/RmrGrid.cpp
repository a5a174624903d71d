#include "protocols/rmr/RmrGrid.h"

namespace rmr {

void layOut(ui::FlexGrid* grid, std::initializer_list<GridColumn> columns) {
    grid->setVisible(false);
    grid->Clear();
    grid->setVisible(true);
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    grid->setRow(0);
    grid->setCol(0);
    int c = 0;
    for (const GridColumn& col : columns) {
        grid->setTextMatrix(0, c, QString::fromUtf8(col.header));
        grid->setColWidth(c, col.width);
        grid->setColAlignment(c, col.align);
        ++c;
    }
}

void setDataRows(ui::FlexGrid* grid, int rows) {
    grid->setRows(rows + 1);
    grid->setRow(rows > 0 ? rows : 0);
}

} // namespace rmr
