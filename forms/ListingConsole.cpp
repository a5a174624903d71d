/*
 * Turns one column table into two things: the heading row of the result grid and the member that
 * prints the listing. The grid keeps table order, the printed page goes by tab.
 */
#include "forms/ListingConsole.h"
#include "platform/FlexGrid.h"

#include <algorithm>

namespace listing {

void layGrid(const ColumnTable& table, ui::FlexGrid& grid) {
    grid.Clear();
    grid.setRows(1);
    grid.setCols(int(table.size()));
    for (int c = 0; c < table.size(); ++c) {
        const gridtable::Column& col = table[c];
        grid.setTextMatrix(0, c, col.title);
        grid.setColWidth(c, col.width);
        // A negative alignment means none is set, and the grid keeps its own.
        if (col.align >= 0) grid.setColAlignment(c, col.align);
    }
}

Member printedMember(const ColumnTable& table, const Page& page) {
    Member m;
    m.name = page.name;
    m.footerCode = page.footerCode;
    m.breakAbove = page.breakAbove;
    m.a4 = page.a4;
    m.echoes = page.echoes;
    m.statusLine = page.statusLine;
    m.keyColumn = page.keyColumn;
    QList<int> printed;
    for (int c = 0; c < table.size(); ++c)
        if (table[c].tab >= 0) printed << c;
    // Stable, so columns with the same tab stay in table order.
    std::stable_sort(printed.begin(), printed.end(), [&](int a, int b) { return table[a].tab < table[b].tab; });
    int shift = 0;   // room of the columns left out so far
    for (int i = 0; i < printed.size(); ++i) {
        const gridtable::Column& col = table[printed[i]];
        if (page.leftOut.contains(printed[i])) {
            // The room of a column is the distance to the next printed tab. With tabs 0, 10, 25
            // and 40 and the second left out, shift becomes 15 and the rest print at 0, 10 and 25.
            // The last column has no follower to move.
            if (i + 1 < printed.size()) shift += table[printed[i + 1]].tab - col.tab;
            continue;
        }
        gridtable::Column out;
        out.tab = col.tab - shift;
        out.printed = col.printed;
        out.key = col.numbered ? gridtable::Column::kItemNumber : printed[i];
        out.cut = col.cut;
        out.sixDigits = col.sixDigits;
        m.columns << out;
    }
    return m;
}

} // namespace listing
