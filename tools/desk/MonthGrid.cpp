/*
 * Places a month's days by the weekday of its first; an invalid month or year gives empty cells.
 */
#include "tools/desk/MonthGrid.h"

#include <QDate>

namespace monthgrid {

Cells layout(int month, int year) {
    Cells cells;
    const QDate first(year, month, 1);
    if (!first.isValid()) return cells;
    const int offset = first.dayOfWeek() - 1;   // Monday 0 .. Sunday 6
    for (int d = 1; d <= first.daysInMonth(); ++d) {
        const int place = offset + d - 1;
        const int row = place / 7, col = place % 7;
        // First on a Saturday: day 31 has place 35, row 5, and joins day 24.
        QString& cell = cells[std::min(row, 4)][col];
        cell = cell.isEmpty() ? QString::number(d) : cell + QLatin1Char('/') + QString::number(d);
    }
    return cells;
}

} // namespace monthgrid
