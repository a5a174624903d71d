#pragma once
// The pre-invoice gate answers with a ruling (common/RuleEngine.h): the screen shows a
// refusal with rules::showRefusal and stops. Each opens and closes the connection it needs.
#include "common/RuleEngine.h"

#include <QString>

// ---- Pre-invoice and invoice gate ----
// issuer: IDF_EM the caller expects (0 own issue, 1 third party); direction: tpNF (0 in, 1 out);
// model: IDmDF. Step 894 also runs the invoice-issue checks (status, volumes, fiscal
// operation and, outgoing, the item quantities against the RMX).
rules::Ruling VALIDAR_PROCESSO_PRENOTA(int pke, qint64 nrFiscal, int issuer, int direction, int model);

// What the gate says of a pre-invoice it does not find, and VERIFICAR_RMX of an RMX: also the
// answer to a typed number no record can carry, which is never looked up.
rules::Refusal preInvoiceNotFound();
rules::Refusal rmxNotFound();

// ---- Pre-invoice lookups ----
rules::Ruling VERIFICAR_RMX(qint64 rmx);
qint64 OBTER_NR_FISCAL_RMX(qint64 rmx);
// The pre-invoice kind: "SERVICO", "COMERCIO", "RETIRA", or an empty text.
QString OBTER_TIPO_PRENOTA(qint64 prnf);

