#pragma once
// Purchase checks: supplier purchase registration, supplier order, purchase request. Each
// answers with a ruling (common/RuleEngine.h): the screen shows a refusal with
// rules::showRefusal and stops.
#include "common/RuleEngine.h"

#include <QString>

// ---- Purchase checks ----
rules::Ruling VERIFICAR_FORNECEDOR_COMPRA(qint64 crs, int pke);
rules::Ruling VERIFICAR_ORDEM_COMPRA_FORNECEDOR(qint64 nrOcf, int pke);
rules::Ruling OBTER_SOLICITACAO_COMPRA(int pke, int idtScpra, qint64 nrScpra);   // type 9999: any type

