#pragma once
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/RuleEngine.h"
#include "common/step/Verdict.h"

namespace testing_support {

// A gate's answer as a screen acts on it: the refusal shown; true when admitted.
inline bool asShown(const rules::Verdict& v) { return !rules::showRefusal(v); }
// The service-order gate's answer as a screen acts on it: the refusal shown; the order number.
inline qint64 asShown(const OsAdmission& a) {
    rules::showRefusal(a.verdict);
    return a.nrOs;
}
// What a gate's answer, shown, gives the screen's check by itself: admitted for an admission
// and for a refusal that leaves the check to the screen.
inline step::Verdict checkOf(const rules::Verdict& v) { return v.admitted() ? step::Verdict::admit() : rules::show(v.refusal()); }

} // namespace testing_support
