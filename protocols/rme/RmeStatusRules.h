#pragma once
// The status (SPK) an RME step leaves on the RME and its units: one table of rules read by one
// function.
#include "protocols/rme/RmeStep.h"

#include <QString>

namespace rme {

// What the rules look at, taken from the step as the screen hands it.
struct StatusInput {
    QString prc, pke, state, type, sitRpp, sitLdp, rstrRi, gar, sitItem;
    static StatusInput of(const RmeStep& s);
};

// The status the first matching rule gives; empty when no rule matches.
QString statusFor(const StatusInput& in);

// Runs the rules for the step as it stands: LBLSPK_NEW takes the status they give and keeps
// its value when they give none. Answers whether they gave one.
bool ATUALIZAR_STATUS_VANTORIS(RmeStep& s);

} // namespace rme
