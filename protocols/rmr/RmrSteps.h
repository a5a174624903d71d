#pragma once
// The codes the RMR screen branches on: its procedures (whose view it gives), its steps
// (what the user does) and the RMR types whose items are stock units. Everything else of a
// procedure or step (its texts, which steps a procedure offers) is documentation data.
#include <QHash>
#include <QString>

namespace rmr {

// Whose view the screen gives.
struct Procedure {
    QString prc;
    QString typeFlag;     // the RMR-type filter's flag column; empty: the flag of the step (receiving) or none
    QString department;   // department whose sectors fill the sector filter
    bool flagByStep = false;
};
inline const QString kReceiving = QStringLiteral("97501");
inline const QString kReversal = QStringLiteral("97599");
inline const QString kDetail = QStringLiteral("97901");
// The procedure of a code; nullptr for a code the screen gives no view of its own.
const Procedure* procedure(const QString& prc);

// What a step opens and how the opened record is laid out.
struct Step {
    enum class Dispatch { Send, None, TakeBack, Release, ReadOnly };
    QString pke;
    bool dispatches = false;      // works on dispatch rows ("ENVIO"), else on whole RMRs ("RMR")
    int listStatus = 0;           // the dispatch list's status of the step (0: every status)
    QString typeFlag;             // RMR-type flag of a send step (pending list, type filter under receiving)
    QString department;           // sector filter of a send step under receiving
    QString destination;          // destination preset of a send step; empty keeps the one shown
    Dispatch dispatch = Dispatch::Send;
    bool readOnlyDispatch = false;
    int currentTab = 3;           // tab of TABGERAL in front once a record is open
    QHash<int, int> itemStatus;   // RMR type -> the item status the step sends
};
// The row of a step code; every code the table lacks gets the default row (an RMR step sent
// with the destination shown).
const Step& step(const QString& pke);

// RMR types whose items are stock units (IDProd) rather than service orders.
bool stockUnitType(const QString& type);
// RMR types that bring material into stock (the "RelEstoque" tab).
bool stockTabType(const QString& type);

} // namespace rmr
