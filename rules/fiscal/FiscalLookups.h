#pragma once
// Fiscal document lookups and the service-invoice status checks. A check answers with a
// ruling (common/RuleEngine.h): the screen shows a refusal with rules::showRefusal and stops.
// Each opens and closes the connection it needs.
#include "common/RuleEngine.h"

#include <QList>
#include <QString>

#include <optional>

// ---- Fiscal document lookups ----
// Whether the fiscal book holds the document: admitted when it does, refused with the message
// that says it does not; refused silently for an empty direction (there is nothing to look up).
rules::Ruling LOCALIZAR_DOC_FISCAL_NFE(const QString& origin, int model, const QString& direction, qint64 nrDf, int idtrs, qint64 crs);
rules::Ruling LOCALIZAR_DOC_FISCAL(const QString& origin, int model, const QString& direction, qint64 number);
// The fiscal-book key of the NF-e LOCALIZAR_DOC_FISCAL finds (model other than 99), the first by
// key; nothing, and nothing said, when none. A direction naming neither side takes both.
std::optional<qint64> LOCALIZAR_DOC_FISCAL_CHAVE(const QString& origin, int model, const QString& direction, qint64 number);
rules::Ruling LOCALIZAR_DOC_FISCAL_MODELO(int origin, int model, int tpNf, qint64 nrDf);
// The active fiscal-book records that carry an NF-e number of an origin under a model and a
// direction (both directions when the text names neither), by key: the documents a search by that
// number may show. The number alone does not tell them apart: each series counts on its own.
QList<qint64> nfeRecordsOf(const QString& origin, int model, const QString& direction, qint64 nrDf);
qint64 OBTER_NR_LCDF(const QString& kind, qint64 number);           // kind "NFSe" or "DESPESA"
qint64 OBTER_PR_NFSE(const QString& kind, qint64 number);           // kind "NFSe" or "RECEITA"
qint64 OBTER_NR_FISCAL_POR_DF(int origin, qint64 nrDf);
qint64 OBTER_NR_FISCAL_POR_PROTOCOLO(const QString& kind, qint64 number);   // "RMR", else RMX
qint64 OBTER_NR_DF_POR_FISCAL(int origin, qint64 nrFiscal);
// "I" none, "U" one, "V" several received documents carry the number (not annulled).
QString VERIFICAR_DOC_TERCEIRO(int pke, const QString& kind, qint64 nrDf);

// ---- Service-invoice status checks ----
rules::Ruling VERIFICAR_STATUS_NFSE(int pke, qint64 prNfse);
rules::Ruling VERIFICAR_STATUS_NFSE_TERCEIRO(int pke, qint64 nrLcdf);
rules::Ruling LOCALIZAR_NFSE(const QString& origin, int model, const QString& direction, qint64 number, int pke);

