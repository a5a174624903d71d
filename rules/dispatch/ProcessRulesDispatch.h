#pragma once
#include "common/RuleEngine.h"

#include <QString>

// Internal-dispatch protocol (RME) gate: may the step run on the active RME?
// Refused, with the box to show, when the step may not run or the RME is not found.
rules::Ruling VALIDAR_PROCESSO_RME(int pke, qint64 rme);
