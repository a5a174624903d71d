#pragma once
#include "common/GridTable.h"
#include "panels/viewer/ResultList.h"

#include <QString>
#include <functional>

namespace ui { class FlexGrid; }

// The work queues: the lists of records waiting on a step. Each is a result list
// (viewer::ResultList) of its own columns and statement; the screen's state shows and hides
// its grid, and a column that sets no alignment is left-aligned.
namespace workqueue {

using Compose = std::function<QString(const gridtable::RowView&)>;

// A queue's list over these columns; the count label reads prefix + rows + suffix.
viewer::ResultProfile profile(gridtable::Columns columns, const QString& countPrefix = {}, const QString& countSuffix = {});

// A column showing a result column as stored (empty: a column the load leaves empty).
gridtable::Column col(const QString& title, int width, const QString& source = {}, int align = gridtable::kAlignNotSet);
// A column whose cell is made from the whole row.
gridtable::Column cell(const QString& title, int width, Compose compose, int align = gridtable::kAlignNotSet);
// "000000000" number, "-", "DD/MM/YYYY" date; empty unless both are present.
Compose nfe(const QString& number, const QString& date);

// The FLUXO_TRABALHO queue: every active row whose next step lies from `firstPke` to
// `lastPke`, whatever its kind of document; column 5 is the step's code, or with `stepText`
// the code, "-" and the step's display text from the documentation database (empty when the
// step has none); column 6 is the user, "-", the date and "-" the time "HH:MM" when all three
// are known. Shows the grid and returns the rows loaded. The expedition screen lists the
// codes, the internal dispatch screen the texts.
qint64 loadFlowSteps(ui::FlexGrid* grid, int firstPke, int lastPke, bool stepText = false);

} // namespace workqueue
