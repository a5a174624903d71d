#pragma once
// Lookups of the expedition screen and its invoice and billing writers. A lookup whose miss the
// user is told of gives back the refusal the screen shows. Each opens and closes the connection
// it needs, except where a declaration says it works on the caller's open connection.
#include "common/RuleEngine.h"
#include "common/step/Result.h"

#include <QString>

// ---- Expedition and invoice-writing lookups ----
qint64 OBTER_DIAS_PRAZO(const QString& prazo);                       // 0 for an unknown term
qint64 OBTER_CPART_PARTICIPANTE(int idtrs, qint64 crs);
// The contract's fiscal operation (IDtOpFiscal) by the purchase order's number (kind "NR_OCC") or
// the contract's (kind "CTRATO"); refused, saying which, when no active contract has one; 0 for
// any other kind.
step::Result<int> OBTER_OPERACAO_FISCAL_CONTRATO(const QString& kind, qint64 number);
rules::Ruling VERIFICAR_MAO_DE_OBRA(qint64 nrFiscal);
void ATUALIZAR_STATUS_VENDA(qint64 nVda, int spk);
qint64 OBTER_NAEF(int spk);
// On the caller's open connection, which stays open. Table and column names only from
// the program's list of known identifiers (a run-time error otherwise); the key is bound.
qint64 OBTER_CAMPO(qint64 key, const QString& table, const QString& column, const QString& keyColumn);
// "SIM" when no active row has the key, "NAO" when one has.
QString REGISTRO_INEXISTENTE(qint64 key, const QString& table, const QString& keyColumn);

