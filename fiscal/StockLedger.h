#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"

#include <QString>
#include <optional>

// The stock-unit book of goods bought for resale (FISCAL_LFRELESTQVDA): the search of the
// stock ledger query over its four inputs, its result columns and the record of one unit.
namespace stockledger {

struct UnitSearch {
    std::optional<qint64> codprod;   // the product; none: every product
    int available = 0;               // "Estoque Disponivel" (1 ticked)
    int closed = 0;                  // "Estoque Encerrado"
    QString serial;                  // exact serial; empty: any
    std::optional<qint64> rmr;       // receipt protocol; none: any
    // One row per IDLESTQ with its count of available units (the warranty class "11" listing).
    bool grouped = false;
};

// The result grid's twelve columns.
const gridtable::Columns& unitColumns();
// The one statement of a search, the grouped count within it.
SqlText unitQuery(const UnitSearch& s);
// The rows a search finds, in IDPROD order.
QList<gridtable::DataRow> searchUnits(const UnitSearch& s);
// The statement of one unit's detail, its IDPROD bound.
QString unitRecordSql();

} // namespace stockledger
