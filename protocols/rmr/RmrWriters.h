#pragma once
// The RMR steps that write: send, resend and the reception of a refused dispatch, the
// destination's release and refusal, and the reversal; the release right of the user. Each
// action takes the record on screen as values, checks it, computes its statuses and writes
// everything as one transaction: the RMR header is locked first, then the dispatch row, then
// the items, and every update of a dispatch or an item carries the status the screen loaded it
// with. Nothing is shown while the transaction is open: each action gives back what it wrote or
// the refusal (moved(): another workstation changed the record, the list is to be read again),
// and the screen shows it (and prints) after the commit or the rollback.
#include "common/step/Result.h"
#include "protocols/rmr/RmrRecord.h"

namespace rmr {

// The user's right to release at the destination sector shown (its name as chosen); may set
// the sector's code from that name. Refusals are plain boxes under the application's title.
step::Result<> CONSISTE_ACESSO(RmrRecord& r);

// "Concluir": in state "ENVIAR" a send of the marked items to the destination chosen; in
// state "LIBERAR RECUSA" (step 182) the reception of the refused dispatch on screen, which
// either sends its items again (position 1) or returns them to waiting (2). Gives back whether
// a dispatch sheet is due, now that the transaction has ended, for the dispatch it inserted
// (the record's nEnvio).
step::Result<bool> CONCLUIR(RmrRecord& r);
// "Liberar": the destination releases the dispatch on screen (position 1 only).
step::Result<> LIBERAR(RmrRecord& r);
// "Recusar": the destination refuses the dispatch on screen.
step::Result<> RECUSAR(RmrRecord& r);
// "Estornar", once the user confirmed: the reversal log of the RMR with one detail row per
// service order of its active items; step 9407 also gives the dispatch on screen and its items
// back the status they wait at in their destination's list.
step::Result<> ESTORNAR(RmrRecord& r);

// Why the release of the dispatch cannot be reversed, said as the dispatch is opened for its
// reversal, before anything is filled: its last decision is no release (still undecided, or a
// refusal, received back or not). Empty when it can.
QString notReversible(qint64 nEnvio);

// The longest note a dispatch stage keeps.
inline constexpr int kObsMax = 255;

} // namespace rmr
