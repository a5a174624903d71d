#pragma once
#include "common/Money.h"
#include "common/step/PlainText.h"
#include "common/step/Step.h"
#include "quality/ReleaseRow.h"
#include "quality/VerdictUnit.h"
#include "common/RuleEngine.h"

#include <QDate>
#include <QVariant>
#include <initializer_list>
#include <optional>

// The writers of a service-order quality-control verdict. Each works on the open main
// connection inside the unit's transaction (CONCLUIR_UNIDADE opens it); none commits.
namespace veldo {

// A writer that cannot go on for this unit refuses (step::refuse): the unit's step ends rolled
// back and gives the refusal to its screen.
using Refusal = step::Refusal;

// Status engine of the workstation: puts the next status into spkNew (none when the rules give
// none) and, on a verdict, sProd and sitOs. Reads the company setting RME of PELUMA_GERAL for
// an approval.
std::optional<qint64> ATUALIZAR_STATUS_VANTORIS(VerdictUnit& u);

// Backing check of a kind-19 approval billed from a purchase-order line: refused with why.
// Opens and closes its own connection.
rules::Ruling CONSISTE_LASTRO(const VerdictUnit& u);

// Audit record.
void GRAVAR_MORVAN_ARQUIVO_VELDO(VerdictUnit& u);
void GRAVAR_MORVAN_ARQUIVO_VELDO_DETALHE(VerdictUnit& u);
// Order position, history, technician sheet, service information, stock unit.
void GRAVAR_OS_ARQUIVO_POSICAO(VerdictUnit& u);
void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(VerdictUnit& u);
void GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(VerdictUnit& u);
void GRAVAR_OS_INFOSERVICE(VerdictUnit& u);
void GRAVAR_FISCAL_LFRELESTQVDA_OS(VerdictUnit& u);
void GRAVAR_FISCAL_LFRELESTQVDA(VerdictUnit& u);
// Rejection reason and observation (one row per order).
void GRAVAR_OS_VELDO_RP(VerdictUnit& u);
// Daily counters and work queue.
void ATUALIZAR_ESTATISTICA_DIA_GERAL(VerdictUnit& u);
void ATUALIZAR_ESTATISTICA(VerdictUnit& u);
void GRAVAR_FLUXO_TRABALHO(VerdictUnit& u);
// Billing log: purchase-order tie, revenue line, service breakdown.
void GRAVAR_fin_occ_arqpedido_detalhe(VerdictUnit& u);
void GRAVAR_FISCAL_LFRELRETORNO_OCC(VerdictUnit& u);
void GRAVAR_FIN_RECEITA_RELFAT(VerdictUnit& u);
void GRAVAR_FATLOG_ARQRELFAT_SERV(VerdictUnit& u);
// Release to shipping: at most one active row per order.
ReleaseRow releaseRow(const VerdictUnit& u);
void GRAVAR_OS_DISPONIVEL(VerdictUnit& u);
// Closing of the outsourced repair, on an approval.
void GRAVAR_OS_CTRLEPF(VerdictUnit& u);

// Records one unit: status, then every writer in the fixed order, as one step (step::run).
// Gives back the unit's audit record, or the refusal, with nothing written and the unit as
// handed (moved(): the order's status changed since it was judged). A database failure
// propagates to the caller's error trap with the unit rolled back.
step::Result<qint64> CONCLUIR_UNIDADE(VerdictUnit& u);

// What the verdict writers share: value conversions, the clock, the unit's connection.
namespace detail {
QVariant text(const QString& s);                       // null when empty
// What a refusal says was not recorded.
inline const QString kNaoGravadaOs = QStringLiteral("A AUDITORIA DESTA OS NÃO FOI GRAVADA");
// The value, or the step refused naming it (VALOR INVÁLIDO PARA what).
qint64 required(const std::optional<qint64>& n, const QString& what, const QString& notRecorded = kNaoGravadaOs);
// A value as its column takes it: null for none.
QVariant orNull(const std::optional<qint64>& n);
QVariant orNull(const std::optional<QDate>& d);
QVariant orNull(const std::optional<Money>& m);
// A number as a message shows it; empty for none.
QString shown(const std::optional<qint64>& n);
// Whether the number is one of the values (nothing is none of them).
bool classIn(const std::optional<qint64>& n, std::initializer_list<int> values);
QDate today();
QString now();                                         // "HH:MM:SS"
void openMain();
// Locks the order's position row (with `activeOnly`, an active one) until the unit's step ends,
// and refuses, moved, when it is no longer as the screen showed it: the status shown (the
// block this screen wrote, else the unit's status) and the change count read with it.
// `notDone` says what was not done ("NADA FOI GRAVADO"). The status the row holds, then: the one shown.
std::optional<qint64> lockPositionAsShown(const VerdictUnit& u, qint64 os, const QString& notDone, bool activeOnly = false);
} // namespace detail

// The observation and justification columns (audit header and line, service history,
// rejection record, reversal log) are TEXT, 65,535 bytes: their boxes take as many
// characters as fit whatever the characters are. Each is typed into a box of one line (the
// justification: step::kJustificationOneLine).
inline const step::TextField kObservacao{QStringLiteral("A OBSERVAÇÃO"), 16383, step::Lines::One, step::kTextBytes};
inline const step::TextField kObservacaoReprovacao{QStringLiteral("A OBSERVAÇÃO DA REPROVAÇÃO"), kObservacao.chars, step::Lines::One,
                                                   step::kTextBytes};

} // namespace veldo
