#pragma once
#include "common/GridTable.h"
#include "common/ItemLineKeys.h"

#include <optional>

namespace ui { class Form; }

// The industry pair of a fiscal document: its labour lines (GRIDMAODEOBRA) and the items
// of its production inputs (GRIDINSUMO), in one 43-column layout. The expedition screen
// and the own outgoing NF-e viewer carry the same pair: each call works on the form's
// grid, found by name, for the document number it is given, inside the procedure's own
// error trap, and returns the lines it loaded as data for the labour and input item
// writers. A missing document number loads nothing.
namespace industry {

void AJUSTAR_GRIDMAODEOBRA(ui::Form* host);
gridtable::Load CARREGAR_GRIDMAODEOBRA(ui::Form* host, std::optional<qint64> nrFiscal);
void AJUSTAR_GRIDINSUMO(ui::Form* host);
gridtable::Load CARREGAR_GRIDPEDIDO_INSUMO(ui::Form* host, std::optional<qint64> nrFiscal);

// The same lines without a grid, for a writer inside its own transaction: the statement
// of the grid's loader on the current connection. Each row also holds the line's keys:
// NR_IMO for labour; NR_INS and the input item's ID_INSUMO (null for an inputs record
// without items) for inputs.
gridtable::Load labourLines(qint64 nrFiscal);
gridtable::Load inputLines(qint64 nrFiscal);
// The 43 columns of each grid, keyed by itemline::Key: gridtable::cellOf(layout[c], row) is the
// text cell c shows.
const gridtable::Columns& labourLayout();
const gridtable::Columns& inputLayout();

} // namespace industry
