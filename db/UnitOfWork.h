#pragma once
#include "db/SqlError.h"

#include <QtGlobal>
#include <utility>

namespace db {

// How many times a unit the server undid is run again (after the first try), and how many
// times an autocommitted statement it undid is sent again.
constexpr int kUnitReruns = 3;

// A key the unit numbered from its own reading was taken when it wrote it: the reading was
// out of date, or the server answered it wrongly (a highest item read right after a bulk
// load was seen to miss rows the transaction had just written). The unique key stopped the
// write; the unit runs again whole like an undone one, reading everything again.
class KeyTaken : public SqlError {
public:
    using SqlError::SqlError;
};

namespace detail {
// Whether a unit that failed with `e` after `reruns` reruns runs again; pauses first if so.
bool runAgain(const SqlError& e, int reruns);
// A short random pause, longer for each rerun.
void pauseBeforeRerun(int rerun);
} // namespace detail

// Runs one unit of work that is one transaction: the unit opens its own Transaction, reads
// what it decides on and commits. When the server undid it (kDeadlock: a deadlock, or a
// cluster node's certification failure at commit or in mid-statement), or it threw KeyTaken
// (its transaction rolled back as the exception left it), it runs again whole,
// up to kUnitReruns times after a short random pause, so that it reads everything again and
// ends recorded once or refused as the winner's change requires. Every other failure, and
// the last undone try, reach the caller (and so the error reporter). Inside another open
// transaction the unit runs once: the outer unit is the one that runs again.
// The unit must show nothing before its transaction ends (a rerun would show it twice).
template <class Fn>
decltype(auto) unitOfWork(Fn&& unit) {
    for (int reruns = 0;; ++reruns) {
        try {
            return unit();
        } catch (const SqlError& e) {
            if (!detail::runAgain(e, reruns)) throw;
        }
    }
}

// Units run again and autocommitted statements sent again on this thread since start.
quint64 reruns();

} // namespace db
