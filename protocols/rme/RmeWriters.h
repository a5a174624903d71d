#pragma once
// The RME steps that write: the release with its decision table, the refusal, the reversal and
// the abandoning of an RME. Each action takes the step as the screen hands it (RmeStep), checks
// it, works out its statuses and writes everything as one transaction: a new RME's header,
// items and stage row with the unit writers, or, for an existing RME, its header locked first
// and re-checked at the status it was picked by. Nothing is shown while the transaction is open:
// each action gives back what it wrote or the refusal, and the screen shows it (moved(): another
// workstation changed the RME or its units, the list is to be read again); printing comes after
// the commit.
#include "common/step/Result.h"
#include "protocols/rme/RmeStep.h"

#include <QList>
#include <QString>
#include <optional>

namespace rme {

// What a release writes after the RME's own rows, in order (BTLIBERAR_Click, step 6).
enum class Op {
    Posicao,           // GRAVAR_OS_ARQUIVO_POSICAO
    Disponivel,        // GRAVAR_OS_DISPONIVEL
    EstoqueCentral,    // GRAVAR_ESTOQUE_CENTRAL, GRAVAR_ESTOQUE_CENTRAL_SAIDA
    Lfrelestqvda,      // GRAVAR_FISCAL_LFRELESTQVDA
    LfrelestqvdaOs,    // GRAVAR_FISCAL_LFRELESTQVDA_OS
    VeldoDetalhe,      // GRAVAR_VELDO_ARQUIVO_VELDO_DETALHE
    Abortar,           // ABORTAR_RME
    EstornarRemessa,   // ESTORNAR_RMT_CTRLEPF of the RME's outsourced-repair remittance
    Encerrar,          // state "ENCERRAR" and the status rules
    AtEstoque,         // state "AT.ESTOQUE" and the status rules
    Imprimir,          // IMPRESSAO, after the commit
};
// The decision table: the writers of a release by department, step, RME type and refusal handling.
QList<Op> releaseWriters(Dept prc, int pke, std::optional<qint64> type, Recusa recusa);

// "Liberar": records the step on the RME on screen, or creates the RME from its items. Gives
// back whether the step's protocol is to be printed now that its transaction has ended.
step::Result<bool> LIBERAR(RmeStep& s);
// "Recusar": records the refusal stage of the RME on screen (position, reason, note, who and
// when); its statuses stay.
step::Result<> RECUSAR(RmeStep& s);
// "Estornar", once the user confirmed: the RME and its items annulled (status 900), its
// service orders back at the status the reversal rules give, with the reversal log.
step::Result<> ESTORNAR(RmeStep& s);
// "Abortar": abandons the RME on screen: its units of type 1 go back to 360, its header and
// items are deleted (the stage row stays).
step::Result<> ABORTAR(RmeStep& s);

// The longest note a stage keeps.
inline constexpr int kObsMax = 255;

} // namespace rme
