#pragma once
// The order's position row (OS_ARQUIVO_POSICAO) as a screen showed it. Its status can come back
// to one a screen showed (an approval reversed, an order taken back from a protocol), so a
// write decided on the status carries the row's change count too: its triggers count every
// change of the row, by whichever module, in OS_ARQUIVO_POSICAO_VERSAO beside it.
#include "common/ChangedElsewhere.h"
#include "common/step/AsShown.h"

#include <QString>
#include <optional>

namespace serviceorder {

// What a screen read of the order's position: its status and the change count read with it.
struct PositionShown {
    std::optional<qint64> status;
    std::optional<qint64> count;
};

// The position row and the count beside it.
const step::CountedBeside& position();
// The count as a column of a statement that reads the position row under `alias`: null where
// the order has no position row.
QString positionCountColumn(const QString& alias);
// The position's change count now, on the open connection of the main database: 0 for a row
// never changed, none for an order without a position row.
std::optional<qint64> positionCount(qint64 os);
// Both in one read, as the screens read them with the order.
PositionShown positionShown(qint64 os);

// The order's position row as shown, for step::lockAsShown: the record (with `activeOnly`, an
// active row only), its status as shown and the count read with it. A screen that read no
// count matches nothing. The refusals name the order and say what was not done; either is a
// moved one, the screen reading the order again.
step::AsShown positionAsShown(qint64 os, const PositionShown& shown, const QString& notDone, bool activeOnly = false);

// The order as the refusals name it.
rules::Noun orderNamed(qint64 os);

} // namespace serviceorder
