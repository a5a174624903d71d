#pragma once
// The status (SPK) an RME step leaves on the RME and its units: one table of rules read by one
// function.
#include "protocols/rme/RmeStep.h"

#include <optional>

namespace rme {

// What the rules look at, taken from the step as the screen hands it.
struct StatusInput {
    Dept prc = Dept::None;
    int pke = 0;
    State state = State::None;
    std::optional<qint64> type, sitRpp, sitLdp;
    bool restricted = false, warranty = false, firstItemOk = false;
    static StatusInput of(const RmeStep& s);
};

// The status the first matching rule gives; none when no rule matches.
std::optional<qint64> statusFor(const StatusInput& in);

// Runs the rules for the step as it stands: spkNew takes the status they give and keeps its
// value when they give none. Answers whether they gave one.
bool ATUALIZAR_STATUS_VANTORIS(RmeStep& s);

} // namespace rme
