#pragma once
// The next status (SPK) of an RMR step: one table of rules read by one function.
#include "protocols/rmr/RmrRecord.h"

#include <optional>

namespace rmr {

// What the rules look at, taken from the record on screen (and, in the release loop, the unit).
struct StatusInput {
    Proc prc = Proc::None;
    State state = State::None;
    int pke = 0;
    std::optional<qint64> type, dPss, sitLdp, sitRncp, ccsp;
    int srep = 0;
    static StatusInput of(const RmrRecord& r);
};

// The status the rules give; none when the matching rule leaves the status as it was, or no
// rule matches.
std::optional<int> statusFor(const StatusInput& in);

// Runs the rules for the record as it stands: spkNew takes the status they give and keeps its
// value when they give none. Answers whether they gave one.
bool ATUALIZAR_STATUS_VANTORIS(RmrRecord& r);

// The status a dispatch waits at in its destination's list (0 for a destination without one).
int waitingAtDestination(std::optional<qint64> dPss);

} // namespace rmr
