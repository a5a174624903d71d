#pragma once
// The RMR steps that write: send, resend and the reception of a refused dispatch, the
// destination's release and refusal, and the reversal; the release right of the user. Each
// action takes the record on screen as values, checks it, computes its statuses and writes
// everything as one transaction: the RMR header is locked first, then the dispatch row, then
// the items, and every update of a dispatch or an item carries the status the screen loaded it
// with. Nothing is shown while the transaction is open: a refusal comes back as a value, and
// the screen shows it (and prints) after the commit or the rollback.
#include "common/step/Step.h"
#include "protocols/rmr/RmrRecord.h"

#include <QString>

namespace rmr {

// Done, or the refusal to show; `moved`: another workstation changed the record (the list is
// to be read again); `print`: a dispatch sheet is due for the dispatch in LBLnENVIO.
using Outcome = step::Outcome;

// The user's right to release at the destination sector shown (CMBNOME_SETOR); may set
// LBLcSetor from the sector's name. Refusals are plain boxes under the application's title.
Outcome CONSISTE_ACESSO(RmrRecord& r);

// "Concluir": in state "ENVIAR" a send of the marked items to the destination chosen; in
// state "LIBERAR RECUSA" (step 182) the reception of the refused dispatch on screen, which
// either sends its items again (LBLSIT_RNCP "1") or returns them to waiting ("2").
Outcome CONCLUIR(RmrRecord& r);
// "Liberar": the destination releases the dispatch on screen (position "1" only).
Outcome LIBERAR(RmrRecord& r);
// "Recusar": the destination refuses the dispatch on screen.
Outcome RECUSAR(RmrRecord& r);
// "Estornar", once the user confirmed: the reversal log of the RMR with one detail row per
// service order of its active items; step 9407 also gives the dispatch on screen and its items
// back the status they wait at in their destination's list.
Outcome ESTORNAR(RmrRecord& r);

// The longest note a dispatch stage keeps.
inline constexpr int kObsMax = 255;

} // namespace rmr
