#pragma once
#include "panels/viewer/RecordBinder.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ui { class Form; }

// The OS header panel: one statement over a service order and its joined tables
// fills the screen's labels. Several screens carry it; each is a profile of the
// viewer kit's record binder: its statement and per label the column, the format and
// the text of an empty column; whether a missing order is said.
namespace osheader {

using Fmt = viewer::Format;
enum class Empty {
    Emptied,     // the label is emptied
    Default,     // the label gets `def`
};

// One binding of a profile, as the profiles below write them.
viewer::Binding field(const char* control, const char* column, Empty e = Empty::Emptied, Fmt fmt = Fmt::Plain,
                      const QString& def = {}, const char* gate = nullptr, QStringList also = {});

struct Profile {
    QString member;          // the screen (form name)
    viewer::Record record;   // one "?" bound to NR_OS; every label it fills is emptied before each load
    // A key without a row is no failure: nothing is said.
    bool quietWhenMissing = false;
};

// The workstation's panel (the service-order quality-control form).
const Profile& workstation();
// The failure analysis: the order, and the receipt protocol (RMR) it came in under, whose
// statement is keyed by the RMR number and finds only an active protocol.
const Profile& failureAnalysis();
const Profile& failureAnalysisReceipt();
// The entry sheet's: any order with its active entry sheet and that sheet's IBM block, the
// customer of the receipt protocol's first entry document; the entry-sheet inputs the
// screen sets itself (marks, options, lists, masked boxes) come as columns too.
const Profile& entrySheet();
// The service-order detail viewer's: any order, active or not, with its return-ledger customer.
const Profile& orderViewer();
// The outsourced-repair viewer's: any order, its entry fiscal document through the receipt
// protocol, and the order's own creation date in LBLDT_NFE (the day count starts from it).
const Profile& outsourcingViewer();
// The technical report screen's: any order, its entry fiscal document through the receipt
// protocol, and its active technical report (never an annulled one) with the report's
// technician; also the code of the order's active restriction, which titles the printout.
const Profile& technicalReport();

// Loads the order into the form's controls (found by name), every one of them emptied first.
// False when no row: the not-found message is shown (unless the profile is quiet) and the
// controls stay empty; the host acts on the answer. `keep` reads what the host keeps of the
// row as values (the workstation's and the failure analysis' statements give the position's
// change count, VERSAO_POSICAO).
bool load(ui::Form* form, const Profile& p, qint64 nrOs, const std::function<void(const db::Recordset&)>& keep = {});
// Empties every control the profile fills.
void clear(ui::Form* form, const Profile& p);

// Whole days from the entry date (dd/mm/yyyy) to the working date, by the closed-order rule.
QString daysSinceEntry(const QString& entryDate, const QString& spk);

} // namespace osheader
