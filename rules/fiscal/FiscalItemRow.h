#pragma once
#include "common/step/Result.h"

#include <QList>
#include <QString>

// The fiscal item row: the NF-e item fields of one document line, as FISCAL_ARQLF_RELNOTA,
// the order lines of the RMX and RMR protocols, the imported XML items and the work tables
// all hold them under the same names.
namespace fiscalrow {

// How the copy writes a column from its source field.
enum class Rule {
    Text,                   // the value as it is
    Number,                 // the value as it is (exact)
    NumberOrNullWhenZero,   // a zero is stored as null
};

struct ItemColumn {
    const char* column;     // in the target, and in the source (names match without regard to case)
    Rule rule;
    const char* ifNull;     // the text a null source value is stored as; nullptr: null
};

// The 137 item columns, in the order the NF-e item groups list them.
const QList<ItemColumn>& itemColumns();

} // namespace fiscalrow

// Copies the active lines (SIT_REG other than 'X') of the source document that the target
// and kind choose into the target table, under the target key, as one statement: every row
// or none. The rows are stamped with the signed-in user (null when none), the working date,
// the time of writing, the status code and SIT_REG 'E'. A step (step::run) that joins the
// caller's open transaction; it gives back the rows written, or is refused, with nothing
// written, when the target or the kind has no source.
//   target "fiscal_arqlf_relnota": kind 0 RMR order lines, 1 or 4 RMX order lines, 3 imported XML items;
//   target "vizor_rmx_arqpedido": kind 4 sale-order work lines, 5 another RMX's order lines,
//   6 outsourced-repair work lines, any other kind the RMX work lines;
//   target "vizor_rmr_arqpedido": the RMR work lines, whatever the kind.
step::Result<int> COPIAR_ITENS_NOTA(const QString& target, int kind, qint64 sourceKey, qint64 targetKey, int spk);
