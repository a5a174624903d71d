#pragma once

// What each kind of consultation answers, a line a kind, as the information pages show it: the
// fiscal management console's legend, the report console's, the help hub's and the purchase
// request's information tabs.
namespace consoles {

inline const char* const kConsultKinds[] = {
    "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
    "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE",
    "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
    "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
    "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
    "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO",
};

} // namespace consoles
