#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"

#include <QList>
#include <QString>
#include <optional>

// The RCFI work list: the open reports the support side answers, or the reports a search
// finds, one grid row each from one column table, read in one statement whose conditions
// come from one table of filters.
namespace rcfi {

// The 13 columns of the list, headers, widths and alignments.
const gridtable::Columns& workListColumns();

// What narrows the list, as values.
struct ListFilter {
    bool open = false;                   // the support side's list: open reports only
    QList<qint64> types;                 // the types kept; none: every type
    std::optional<qint64> ast, top, prc; // the process tree
    std::optional<qint64> tipo;          // the report's type
    std::optional<qint64> spk;           // the report's status
    std::optional<qint64> crs, idtrs;    // the filing user's party
    // The period: the date column and the period panel's form and texts.
    QString dateColumn, mode, date, start, end;
};

// The one statement of the list (every value bound).
SqlText workListSql(const ListFilter& f);
// The one statement of a report's display, over its number.
QString displaySql();

} // namespace rcfi
