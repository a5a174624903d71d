#pragma once
#include "forms/PendencyListing.h"

#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

// The listing console: a report console's column table drives its result grid, the sheet
// exported from it and its printed listing. The grid takes each column's heading, width and
// alignment; the sheet takes the grid's shown columns (width 0 hides one from both); the
// printed page takes the columns with a print tab, in tab order, under their printed headings.
namespace listing {

// A console's table: its columns' headings, widths (0: neither shown nor exported) and
// alignment, and their printed headings, tabs (-1: not printed), cuts and number forms; a column
// `numbered` prints the running item number, not its cell. Its keys are its columns' places.
using ColumnTable = gridtable::Columns;

// One printed document of a console over its table: its procedure (which the console traps its
// printing under), footer, page break, paper, echo lines, the key column whose rows print, and
// the columns it leaves out (the columns printed after one left out close up by its room).
struct Page {
    QString name;
    QString footerCode;
    int breakAbove = 53;
    bool a4 = false;
    QList<EchoLine> echoes{Echo::Customer};
    bool statusLine = true;
    int keyColumn = 1;
    QList<int> leftOut;
};

// Lays the grid out: one heading row, the table's columns with their widths and alignment.
void layGrid(const ColumnTable& table, ui::FlexGrid& grid);
// The listing member that prints the table's columns on the page.
Member printedMember(const ColumnTable& table, const Page& page);

} // namespace listing
