#pragma once
#include "common/Money.h"
#include "common/step/Step.h"
#include "quality/ReleaseRow.h"
#include "quality/VerdictUnit.h"

#include <QDate>
#include <QVariant>
#include <initializer_list>
#include <optional>

// The writers of a service-order quality-control verdict. Each works on the open main
// connection inside the unit's transaction (CONCLUIR_UNIDADE opens it); none commits.
namespace veldo {

// A writer that cannot go on for this unit refuses (step::refuse): the driver rolls the unit
// back and shows it.
using Refusal = step::Refusal;

// Status engine of the workstation: puts the next status into LBLSPK_NEW (empty when the
// rules give none) and, on a verdict, LBLSPROD and LBLSITOS. Reads the company setting
// RME of PELUMA_GERAL for an approval.
QString ATUALIZAR_STATUS_VANTORIS(VerdictUnit& u);

// Backing check of a kind-19 approval billed from a purchase-order line: false after
// showing why. Opens and closes its own connection.
bool CONSISTE_LASTRO(const VerdictUnit& u);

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
// Closing of the outsourced repair; verdict is the user's verdict ("APROVAR" closes).
void GRAVAR_OS_CTRLEPF(VerdictUnit& u, const QString& verdict);

// Records one unit: status, then every writer in the fixed order, as one transaction.
// Returns false (after showing why, with nothing written) when the unit is refused.
// A database failure propagates to the caller's error trap with the unit rolled back.
bool CONCLUIR_UNIDADE(VerdictUnit& u);

// What the verdict writers share: value conversions, the clock, the unit's connection.
namespace detail {
QVariant text(const QString& s);                       // null when empty
// What a refusal says was not recorded.
inline const QString kNaoGravadaOs = QStringLiteral("A AUDITORIA DESTA OS NÃO FOI GRAVADA");
// Refusal when empty or not a whole number.
qint64 requireNumber(const QString& s, const QString& what, const QString& notRecorded = kNaoGravadaOs);
// The same over a number already read from its label's text `s` (named in the refusal).
qint64 requireNumber(const std::optional<qint64>& n, const QString& s, const QString& what, const QString& notRecorded = kNaoGravadaOs);
// Whether the number is one of the values (nothing is none of them).
bool classIn(const std::optional<qint64>& n, std::initializer_list<int> values);
// Null when empty; otherwise as requireNumber.
QVariant intOrNull(const QString& s, const QString& what, const QString& notRecorded = kNaoGravadaOs);
bool isNumber(const QString& s, qint64* out = nullptr);
Money decimal(const QString& s);                       // "1.234,56" (or "1234.56"); empty counts 0
QVariant decimalOrNull(const QString& s, const QString& what);
QString money(Money v);                                // value label text, "1.234,5000"
// A "DD/MM/YYYY" label as a date: null when empty, a refusal when it is no date.
QVariant dateFromScreen(const QString& s, const QString& what, const QString& notRecorded = kNaoGravadaOs);
QDate today();
QString now();                                         // "HH:MM:SS"
void openMain();
// What a stored text may hold: characters and UTF-8 bytes (0: no limit of that kind).
struct TextLimit {
    int chars = 0;
    int bytes = 0;
};
// At most n characters of the text, never half of one; null when empty.
QVariant capped(const QString& s, int n);
// Refuses, naming the field, a text its column cannot hold.
void requireFits(const QString& value, const QString& field, const TextLimit& limit);
} // namespace detail

// The observation and justification columns (audit header and line, service history,
// rejection record, reversal log) are TEXT, 65,535 bytes: their boxes take as many
// characters as fit whatever the characters are.
inline constexpr detail::TextLimit kObservacaoMax{16383, 65535};

} // namespace veldo
