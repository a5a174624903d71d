#pragma once
// Small single-value lookups of the business screens. Each opens and closes the connection
// it needs, except where a declaration says it works on the caller's open connection.

#include <QString>

// ---- Small business lookups ----
QString OBTER_FLAG_CLIENTE_IBM(qint64 crs);
qint64 OBTER_OUT_PKE_STATUS(int spk);
QString OBTER_PARTN_CLIENTE(qint64 crs);
// On the caller's open connection, which stays open.
qint64 CONTAR_ESTOQUE_VENDA(qint64 codprod, qint64 idlestq);
int OBTER_NA_SHA_ACESSO(qint64 cus);
