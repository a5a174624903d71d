#pragma once
// Lookups of the expedition screen and its invoice and billing writers. The lookups that
// find nothing show their own message. Each opens and closes the connection it needs, except
// where a declaration says it works on the caller's open connection.
#include "common/RuleEngine.h"

#include <QString>

// ---- Expedition and invoice-writing lookups ----
qint64 OBTER_DIAS_PRAZO(const QString& prazo);                       // 0 for an unknown term
qint64 OBTER_CPART_PARTICIPANTE(int idtrs, qint64 crs);
int OBTER_OPERACAO_FISCAL_CONTRATO(const QString& kind, qint64 number);   // kind "NR_OCC" or "CTRATO"
rules::Verdict VERIFICAR_MAO_DE_OBRA(qint64 nrFiscal);
void ATUALIZAR_STATUS_VENDA(qint64 nVda, int spk);
qint64 OBTER_NAEF(int spk);
// On the caller's open connection, which stays open. Table and column names only from
// the program's list of known identifiers (a run-time error otherwise); the key is bound.
qint64 OBTER_CAMPO(qint64 key, const QString& table, const QString& column, const QString& keyColumn);
// "SIM" when no active row has the key, "NAO" when one has.
QString REGISTRO_INEXISTENTE(qint64 key, const QString& table, const QString& keyColumn);

