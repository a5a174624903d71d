#pragma once
// The codes the RMR screen branches on: its procedures (whose view it gives), its steps
// (what the user does) and the RMR types whose items are stock units. Everything else of a
// procedure or step (its texts, which steps a procedure offers) is documentation data.
#include "protocols/rmr/RmrRecord.h"

#include <QHash>
#include <QString>
#include <optional>

namespace rmr {

// Whose view the screen gives.
struct Procedure {
    Proc prc = Proc::None;
    QString typeFlag;                  // the RMR-type filter's flag column; empty: the flag of the step (receiving) or none
    std::optional<qint64> department;  // department whose sectors fill the sector filter
    bool flagByStep = false;
};
// The procedure of a code; nullptr for a code the screen gives no view of its own.
const Procedure* procedure(Proc prc);

// What a step opens and how the opened record is laid out.
struct Step {
    enum class Dispatch { Send, None, TakeBack, Release, ReadOnly, Reversal };
    int pke = 0;
    bool dispatches = false;            // works on dispatch rows ("ENVIO"), else on whole RMRs ("RMR")
    int listStatus = 0;                 // the dispatch list's status of the step (0: every status)
    QString typeFlag;                   // RMR-type flag of a send step (pending list, type filter under receiving)
    std::optional<qint64> department;   // sector filter of a send step under receiving
    std::optional<qint64> destination;  // destination preset of a send step; none keeps the one shown
    Dispatch dispatch = Dispatch::Send;
    bool readOnlyDispatch = false;
    int currentTab = 3;                 // tab of TABGERAL in front once a record is open
    QHash<int, int> itemStatus;         // RMR type -> the item status the step sends
};
// The row of a step code; every code the table lacks gets the default row (an RMR step sent
// with the destination shown).
const Step& step(int pke);

// RMR types whose items are stock units (IDProd) rather than service orders.
bool stockUnitType(std::optional<qint64> type);
// RMR types that bring material into stock (the "RelEstoque" tab).
bool stockTabType(std::optional<qint64> type);

} // namespace rmr
