#pragma once
// Billing values of a repaired unit (service, sale, billing) and its labour and parts cost.
#include "common/Money.h"

#include <QDate>
#include <QString>

// ---- Service billing values (0 when the account has no source or no price is found) ----
// On the caller's open connection to the main database, which stays open.
Money OBTER_CONTRATO_SERVICO(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 nrOs);
Money OBTER_VALOR_VENDA_CONTRATO(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs);
Money OBTER_VALOR_FATURAMENTO(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs);

// ---- Labour and parts cost of a service order ----
Money CALCULAR_CUSTO_HORA_TECNICA(qint64 technician, qint64 nrOs);
// Cost of the technicians whose cost period holds the date (from DT_INI to DT_FIM, open-ended
// when DT_FIM is empty); one technician's when a party code is given.
Money OBTER_CUSTO_TECNICOS(const QDate& period);
Money OBTER_CUSTO_TECNICO(const QDate& period, qint64 technician);
Money CALCULAR_CUSTO_PECAS_OS(qint64 nrOs);
Money OBTER_VALOR_PECA_ORCAMENTO(qint64 nrOs);
Money CALCULAR_COMISSAO_SERVICO(qint64 nrOs, qint64 cus);
Money CALCULAR_VALOR_TERCEIRIZADO(qint64 nrOs);

