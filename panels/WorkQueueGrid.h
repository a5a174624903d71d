#pragma once
#include "common/GridTable.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The work-queue grid family: every member lays its grid out from a column list
// (header, width, alignment) and fills one row per result row. Members differ only
// in their columns, their statement and how a row becomes cells.
namespace workqueue {

// A cell built from the result row: one column, or several that are all required.
struct Cell {
    std::function<QString(const db::Recordset&)> text;
};

// The columns' headers, widths and alignment (left where the column sets none).
struct Layout {
    gridtable::Columns columns;
};

// Resets the grid to one row and column, then to the layout's columns with the header row.
void adjust(ui::FlexGrid* grid, const Layout& layout);
// Adjusts, then writes one row per result row: cells of a null value are empty. Returns the count.
qint64 fill(ui::FlexGrid* grid, const Layout& layout, db::Recordset& rs, const QList<Cell>& cells);

// Cell makers.
Cell col(const QString& name);
// "000000000" number, "-", "DD/MM/YYYY" date; empty unless both are present.
Cell nfe(const QString& number, const QString& date);

// The layouts the members share.
const Layout& veldoLayout();       // the service-order workstation's list (13 columns)
const Layout& batchLayout();       // the batch list of the same form (14 columns, mark first)
const Layout& auditLayout();       // the batch audit list (13 columns)
const Layout& queueLayout();       // FLUXO_TRABALHO members (8 columns)
const Layout& orderLayout();       // order layout (10 columns), laid out empty by its members
const Layout& ticketLayout();      // support tickets (13 columns)

// The FLUXO_TRABALHO members: every active row whose next step lies from `firstPke` to
// `lastPke`, whatever its kind of document, in queueLayout; column 5 is the step's code, or
// with `stepText` the code, "-" and the step's display text from the documentation database
// (empty when the step has none); column 6 is the user, "-", the date and "-" the time
// "HH:MM" when all three are known. Shows the grid and returns the rows loaded. Opens and
// closes its own connections. The expedition screen lists the codes, the internal dispatch
// screen the texts.
qint64 loadFlowSteps(ui::FlexGrid* grid, int firstPke, int lastPke, bool stepText = false);

} // namespace workqueue
