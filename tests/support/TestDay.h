#pragma once
#include "base/Machine.h"

#include <QString>

namespace testing_support {

// The day the scripted machine's clock starts on, the day the demo rows are dated from.
inline QDate today() { return ui::ScriptedMachine::today(); }
inline QString isoToday() { return today().toString(Qt::ISODate); }
inline QString brToday() { return today().toString(QStringLiteral("dd/MM/yyyy")); }
// A day `offset` days from the seam's (before it when negative), as the screens write it.
inline QString brDay(int offset) { return today().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace testing_support
