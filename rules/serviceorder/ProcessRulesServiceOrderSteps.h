#pragma once
// The step rules of the service-order gate, as data: each step lists its checks in
// order; the first check that holds admits or refuses; none holding admits.
#include "common/RuleEngine.h"

#include <vector>

namespace rules::os {

// Lookup-row columns the rules test.
inline const QString SPK = QStringLiteral("SPK");
inline const QString CCSP = QStringLiteral("CCSP");
inline const QString SIT_ITEM = QStringLiteral("SIT_ITEM");
inline const QString CS = QStringLiteral("CS");
inline const QString PKE_OLD = QStringLiteral("PKE_OLD");
inline const QString cCSF = QStringLiteral("cCSF");
inline const QString CHKLIST = QStringLiteral("CHKLIST");

// Checks that need more than the row: the billing-value lookup of the audit steps.
enum class Hook { None, BillingValue };

struct Check {
    std::vector<Term> when;   // all must hold
    bool admits = false;
    Refusal box;                  // shown when a refusing check holds
    Hook hook = Hook::None;   // replaces `when`: the hook decides
};

struct StepRule {
    std::vector<int> steps;
    std::vector<Check> checks;
};

// Placeholders in the texts: {STATUS} the status text, {OS} the order number,
// {OS_STATUS} the order number, " POR FAVOR VERIFIQUE O STATUS > " and the status.
const std::vector<StepRule>& stepRules();

} // namespace rules::os
