#pragma once
#include "common/RuleEngine.h"

#include <QString>

// Receipt-protocol (RMR) gates, by step code (0: none). Both answer with a ruling; the
// screen shows a refusal (rules::showRefusal).

// May the RMR take the step?
rules::Ruling VALIDAR_PROCESSO_RMR(int pke, qint64 rmr);
// May one dispatch (nENVIO of VIZOR_RMR_POSICAO) take the step?
rules::Ruling VALIDAR_ENVIO_RMR(int pke, qint64 nEnvio);
