#pragma once
#include "common/RuleEngine.h"
#include "protocols/RmxRecord.h"
#include "protocols/rmx/RmxSteps.h"

#include <functional>
#include <optional>

// The closing ("Concluir") and the refusal ("Recusar") of an RMX step, each one unit of
// work in one transaction: the RMX's header row is locked first and its status must still
// be the one the step's queue waits at; every writer below joins that transaction, and a
// refusal or a failure leaves nothing written. They run after CONSISTE accepted the step.
namespace rmxclose {


// A progress stage of the closing (text, bar value); the screen shows it when its switch is on.
using Progress = std::function<void(const QString& text, int value)>;

// BtConcluir_Click's writes, from the state "FECHAR FISCAL"/"CONCLUIR" on: the status rules,
// the mode's writers, the RMX and item status, the passage.
step::Result<RmxRecord> concluir(const RmxRecord& r, const rmxsteps::Step& s, const Progress& progress = {});
// BTRECUSAR_Click's writes: the refusal status on the RMX and its item rows, the
// non-conformity passage, the work-queue row.
step::Result<RmxRecord> recusar(const RmxRecord& r, const rmxsteps::Step& s);

// The writers, each inside the caller's transaction (they refuse through the invoice
// writers' refusal). Exposed for the tests of each table.
namespace writers {
void GRAVAR_VIZOR_RMX_POSICAO(const RmxRecord& r, const rmxsteps::Step& s);
void GRAVAR_OS_ARQUIVO_POSICAO(const RmxRecord& r, const rmxsteps::Step& s);
void GRAVAR_OS_DISPONIVEL(const RmxRecord& r, const rmxsteps::Step& s);
void GRAVAR_VENDA(const RmxRecord& r);
void GRAVAR_OS_CTRLEPF_RMT(const RmxRecord& r);
void FECHAR_PRENOTA(const RmxRecord& r, const rmxsteps::Step& s);
void GRAVAR_FATLOG_FATFISCAL(RmxRecord& r);
void GRAVAR_FATLOG_ARQRELFAT(const RmxRecord& r);
void GRAVAR_FIN_RECEITA(RmxRecord& r);
void instalments(RmxRecord& r);   // GRAVAR_FIN_RECEITA_FATURA with its collection request or pending item
void GRAVAR_FATLOG_FATURAMENTO(RmxRecord& r);
void GRAVAR_FATLOG_FATURAMENTO_RELFAT(const RmxRecord& r);
void GRAVAR_FLUXO_TRABALHO(const RmxRecord& r, const rmxsteps::Step& s);
} // namespace writers

// The receivable by the order-line grid's formula: billing total + ICMS-ST + IPI + freight
// + insurance + other charges - discount.
Money receivableOf(const RmxRecord& r);
// n instalments of a value: each rounded to the cent once (half-to-even), the last the remainder.
QList<Money> splitInstalments(Money total, int n);

} // namespace rmxclose
