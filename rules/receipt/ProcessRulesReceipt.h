#pragma once
#include "common/RuleEngine.h"

#include <QString>

// Receipt-protocol (RMR) gates. The step code arrives as the screen's label text and
// is compared as exact text ("177" matches, "0177" or "177 " matches nothing).
// Both answer with the verdict; the screen shows a refusal (rules::showRefusal).

// May the RMR take the step?
rules::Verdict VALIDAR_PROCESSO_RMR(const QString& pke, qint64 rmr);
// May one dispatch (nENVIO of VIZOR_RMR_POSICAO) take the step?
rules::Verdict VALIDAR_ENVIO_RMR(const QString& pke, qint64 nEnvio);
