#pragma once
#include "common/Money.h"

#include <functional>

// The value routines of the process rules that price an approved repair, as a table the
// revenue-line writer calls: by default the process-rule functions of the same names; a
// test or a benchmark may put fixed values in their place. A routine left unset refuses the
// unit (nothing is written).
struct PriceRoutines {
    std::function<Money(qint64 cus, qint64 nrOs)> CALCULAR_CUSTO_HORA_TECNICA;
    std::function<Money(qint64 nrOs)> CALCULAR_CUSTO_PECAS_OS;
    std::function<Money(qint64 nrOs)> OBTER_VALOR_PECA_ORCAMENTO;
    std::function<Money(qint64 nrOs, qint64 cus)> CALCULAR_COMISSAO_SERVICO;
    std::function<Money(qint64 nrOs)> CALCULAR_VALOR_TERCEIRIZADO;
    std::function<Money(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs)> OBTER_VALOR_FATURAMENTO;
    std::function<Money(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 nrOs)> OBTER_CONTRATO_SERVICO;
    std::function<Money(qint64 crs, qint64 ccsp, qint64 codprod, qint64 nrOs)> OBTER_VALOR_VENDA_CONTRATO;
};

PriceRoutines defaultPriceRoutines();
void setPriceRoutines(const PriceRoutines& r);
const PriceRoutines& priceRoutines();
