#pragma once
// The expedition-protocol gate answers with a ruling (common/RuleEngine.h): the screen
// shows a refusal with rules::showRefusal and stops.
#include "common/RuleEngine.h"

#include <QString>

// ---- Expedition-protocol gate ----
rules::Ruling VALIDAR_PROCESSO_RMX(int pke, qint64 rmx);

