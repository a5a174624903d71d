#pragma once
#include <QString>

// Internal-dispatch protocol (RME) gate: may the step run on the active RME?
// Shows its own box and answers false when it refuses or the RME is not found.
bool VALIDAR_PROCESSO_RME(int pke, qint64 rme);
