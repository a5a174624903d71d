#pragma once
// A write of a shared row as its screen showed it: its condition carries what the screen read
// with the row (a change count, a status), so of two workstations acting on the row as both
// read it the second changes nothing and is told, and the rows it affected say which it was.
//
//     step::changeAsShown({QStringLiteral("SIS_CORREIO"), QStringLiteral("NR_MSG = ? AND cUS_Dest = ?"), {nr, user},
//                          QStringLiteral("SPK <=> ?"), {spkShown}, gone, moved},
//                         QStringLiteral("SPK = ?"), {kLida});
#include "common/step/Result.h"
#include "db/Sql.h"

#include <QString>
#include <optional>

namespace step {

struct AsShown {
    QString table;
    QString record;            // the record's own condition: its key, its owner ("NR_CONTATO = ? AND CF = ?")
    db::Params recordValues;
    QString shown;             // what the screen read with it ("VERSAO = ?", "SPK <=> ?")
    db::Params shownValues;
    Refusal gone;              // no row of the record any more
    Refusal moved;             // the record is there, changed since it was read
    // Tables the shown condition reads beside the record's, joined to it (" LEFT JOIN ... ON
    // ..."); the conditions then name their columns by table. A lock locks their rows too.
    QString besides = {};
};

// The record's and the shown conditions, each in its own parentheses: an OR in either never
// reaches past its own part.
QString asShownWhere(const AsShown& row);

// Inside a step's body: sets the row as shown (`set`, with its `values`); refused, with nothing
// written, when the record is gone or no longer as shown. The same values written again over
// the row as shown is no refusal.
void changeAsShown(const AsShown& row, const QString& set, const db::Params& values);
// Deletes the row as shown; refused as the change is.
void removeAsShown(const AsShown& row);
// Locks the record's rows (and the rows joined beside them) until the step ends, in one read,
// and refuses as the change does when they are gone or no longer as shown: for a step that
// writes the record's other rows first, or whose writes of the row itself are several.
void lockAsShown(const AsShown& row);

// A shared row whose every change its triggers count in a table beside it (`countTable`: the
// row's key and VERSAO), so the row other modules write keeps its columns. A row never changed
// has no count row: its count is 0.
struct CountedBeside {
    QString table;        // "OS_ARQUIVO_POSICAO"
    QString key;          // its key column, the count table's too ("NR_OS")
    QString countTable;   // "OS_ARQUIVO_POSICAO_VERSAO"
};
// The row's count now, on the open connection: none when the row is not there.
std::optional<qint64> countBeside(const CountedBeside& t, const QVariant& key);
// The row's count as a column of a statement that reads the row under `alias`.
QString countBesideColumn(const CountedBeside& t, const QString& alias);
// The count's table joined beside the row (AsShown::besides), and the shown condition of the
// count read with the row ("... = ?", bound to that count) over it.
QString countBesideJoin(const CountedBeside& t);
QString countBesideIs(const CountedBeside& t);

} // namespace step
