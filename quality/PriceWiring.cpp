/*
 * Fills the unset slots of the shared price table with adapters around the free functions of the
 * same names, then stores the table back. Slots that already hold a routine stay as they are, so a
 * second run changes nothing.
 */
#include "quality/PriceWiring.h"
#include "common/BusinessRules.h"
#include "quality/PriceRoutines.h"

namespace {
// The casts come before the division, so the fraction survives: with a scale of 100, raw 1250
// would give 12.5.
double toDouble(const Money& m) { return double(m.raw()) / double(Money::kScale); }
QVariant toVariant(const Money& m) { return toDouble(m); }
} // namespace

void LIGAR_ROTINAS_DE_VALOR() {
    // Works on a copy; the shared table changes only at the closing setPriceRoutines call.
    PriceRoutines p = priceRoutines();
    if (!p.CALCULAR_CUSTO_HORA_TECNICA) p.CALCULAR_CUSTO_HORA_TECNICA = [](qint64 cus, qint64 os) { return toDouble(CALCULAR_CUSTO_HORA_TECNICA(cus, os)); };
    if (!p.CALCULAR_CUSTO_PECAS_OS) p.CALCULAR_CUSTO_PECAS_OS = [](qint64 os) { return toDouble(CALCULAR_CUSTO_PECAS_OS(os)); };
    if (!p.OBTER_VALOR_PECA_ORCAMENTO) p.OBTER_VALOR_PECA_ORCAMENTO = [](qint64 os) { return toDouble(OBTER_VALOR_PECA_ORCAMENTO(os)); };
    // Order number first here, unlike the hourly cost above; both are qint64, so a swap would
    // still compile.
    if (!p.CALCULAR_COMISSAO_SERVICO) p.CALCULAR_COMISSAO_SERVICO = [](qint64 os, qint64 cus) { return toDouble(CALCULAR_COMISSAO_SERVICO(os, cus)); };
    if (!p.CALCULAR_VALOR_TERCEIRIZADO) p.CALCULAR_VALOR_TERCEIRIZADO = [](qint64 os) { return toDouble(CALCULAR_VALOR_TERCEIRIZADO(os)); };
    if (!p.OBTER_VALOR_FATURAMENTO)
        p.OBTER_VALOR_FATURAMENTO = [](qint64 crs, qint64 ccsp, qint64 prod, qint64 os) { return toVariant(OBTER_VALOR_FATURAMENTO(crs, ccsp, prod, os)); };
    if (!p.OBTER_CONTRATO_SERVICO)
        p.OBTER_CONTRATO_SERVICO = [](qint64 crs, qint64 cmz, qint64 ccsp, qint64 prod, qint64 os) {
            return toVariant(OBTER_CONTRATO_SERVICO(crs, cmz, ccsp, prod, os));
        };
    if (!p.OBTER_VALOR_VENDA_CONTRATO)
        p.OBTER_VALOR_VENDA_CONTRATO = [](qint64 crs, qint64 ccsp, qint64 prod, qint64 os) { return toDouble(OBTER_VALOR_VENDA_CONTRATO(crs, ccsp, prod, os)); };
    setPriceRoutines(p);
}
