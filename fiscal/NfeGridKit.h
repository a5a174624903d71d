#pragma once
#include "common/GridTable.h"
#include "common/step/Parse.h"
#include "db/Sql.h"

#include <QString>
#include <functional>
#include <optional>

namespace ui { class Form; class FlexGrid; }

// What the NF-e viewers' grids share: the keys they accept, the texts they pad and the one
// run of a statement into a grid.
namespace nfegrids {

// A key a statement can bind: present, above 0 and within 32 bits; anything else is none.
std::optional<qint64> key(std::optional<qint64> k);
// A label's text as such a key: the parse module's reading.
using parse::key;

// A whole number zero-padded to `width` digits ("7" -> "007", "1234" -> "1234"); empty for null.
QString zeroPadded(const db::Field& value, int width);

// The name of a party by its kind: each kind read from its own register, any other kind null.
// `kind` and `code` are columns of the statement.
QString partyNameByKind(const QString& kind, const QString& code);

// Runs the statement on the main database and writes its rows into the grid (laid out
// already); with `limit` >= 0 at most that many.
gridtable::Load run(ui::FlexGrid* grid, const gridtable::Columns& columns, const QString& sql, const db::Params& params,
                    int limit = -1);

// A grid laid out by its columns in the trap of the host's procedure of that name.
void layout(ui::Form* host, const QString& procedure, const QString& grid, const gridtable::Columns& columns);
// A grid's load in the trap of the host's procedure of that name: the grid laid out by
// `layout`, then, over a key a statement can bind, filled from the statement built only then
// (at most `limit` rows when >= 0); without such a key the grid stays laid out and empty.
gridtable::Load load(ui::Form* host, const QString& procedure, const std::function<void()>& layout, std::optional<qint64> key,
                     const QString& grid, const gridtable::Columns& columns, const std::function<QString()>& sql, int limit = -1);

} // namespace nfegrids
