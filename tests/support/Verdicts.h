#pragma once
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/RuleEngine.h"

namespace testing_support {

// A gate's answer as a screen acts on it: the refusal shown (FLAG_CONSISTE as it says);
// true when admitted.
inline bool asShown(const rules::Verdict& v) { return !rules::showRefusal(v); }
// The service-order gate's answer as a screen acts on it: the refusal shown; the order number.
inline qint64 asShown(const OsAdmission& a) {
    rules::showRefusal(a.verdict);
    return a.nrOs;
}

} // namespace testing_support
