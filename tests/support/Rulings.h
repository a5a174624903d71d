#pragma once
#include "forms/Refusals.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/RuleEngine.h"
#include "common/step/InputCheck.h"

namespace testing_support {

// A gate's answer as a screen acts on it: the refusal shown; true when admitted.
inline bool asShown(const rules::Ruling& v) { return !rules::showRefusal(v); }
// The service-order gate's answer as a screen acts on it: the refusal shown; the order number.
inline qint64 asShown(const OsAdmission& a) {
    rules::showRefusal(a.ruling);
    return a.nrOs;
}
// What a gate's answer, shown, gives the screen's check by itself: admitted for an admission
// and for a refusal that leaves the check to the screen.
inline step::InputCheck checkOf(const rules::Ruling& v) { return v.admitted() ? step::InputCheck::admit() : rules::show(v.refusal()); }

} // namespace testing_support
