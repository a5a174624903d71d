#pragma once
// The purchase-request form's two grids as column tables: the request list (GRIDDADOS, 9
// columns) and the items of one request (GRIDPEDIDO, 18 columns), each laid out and filled
// from one statement.
#include "common/GridTable.h"
#include "platform/FlexGrid.h"

#include <optional>

namespace scpra {

const gridtable::Columns& requestColumns();
const gridtable::Columns& itemColumns();

// The active requests, of one type when given, of one number when given, and only those
// waiting for the supervisor when `supervisor`; in number order.
struct ListFilter {
    std::optional<qint64> number;
    std::optional<qint64> type;
    bool supervisor = false;
};
gridtable::Load loadRequests(ui::FlexGrid* grid, const ListFilter& f);

// The items of a request, whatever their record state, in item order; each row keeps its
// version as VERSAO.
gridtable::Load loadItems(ui::FlexGrid* grid, qint64 request);

// An item row's version over the alias A: one text of every column of the row that the grid
// shows or a writer reads, each quoted (a null apart from any text). Equal versions: the row
// holds what the grid showed.
const QString& itemVersion();
// The versions of a request's items in the grid's order: as a load kept them, and as the
// open connection reads them, locked until its transaction ends.
QStringList versionsOf(const gridtable::Load& items);
QStringList lockItemVersions(qint64 request);

// What an item load says: the item count, the requested quantity in whole numbers (each sum
// brought to the nearest, halves to the even one), and whether every active item has the
// supervisor's position.
struct ItemTotals {
    int count = 0;
    qint64 quantity = 0;
    bool allPositioned = true;
};
ItemTotals totalsOf(const gridtable::Load& items);

inline constexpr int kItemPosition = 7;   // "POSIÇÃO SCPRA"

} // namespace scpra
