#pragma once
#include "common/GridTable.h"

namespace ui { class Form; }

// The industry pair of a fiscal document: its labour lines (GRIDMAODEOBRA) and the items
// of its production inputs (GRIDINSUMO), in one 43-column layout. The expedition screen
// and the own outgoing NF-e viewer carry the same pair: each call works on the form's
// grid and its LBLNR_FISCAL, found by name, inside the procedure's own error trap, and
// returns the lines it loaded as data for the labour and input item writers. A missing
// document number loads nothing.
namespace industry {

void AJUSTAR_GRIDMAODEOBRA(ui::Form* host);
gridtable::Load CARREGAR_GRIDMAODEOBRA(ui::Form* host);
void AJUSTAR_GRIDINSUMO(ui::Form* host);
gridtable::Load CARREGAR_GRIDPEDIDO_INSUMO(ui::Form* host);

} // namespace industry
