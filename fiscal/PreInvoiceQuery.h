#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"
#include "panels/viewer/RecordBinder.h"

// The reads of the pre-invoice query: the header of one pre-invoice (its fiscal record with
// kind, party, operation, freight, carrier, status, outgoing document, separation and the
// party's next seal number) in one statement, the issuer settings of the registered company,
// and the list of pre-invoices.
namespace preinvoice {

// The header: one statement over the pre-invoice's tables, its NR_FISCAL bound; a row found
// fills every header label (a null column empties its label), none leaves them.
const viewer::Record& header();
// The issuer settings of the registered company (cRSS bound), on the settings database.
const viewer::Record& issuer();

// The list of pre-invoices (GRIDDADOS): its eleven columns.
const gridtable::Columns& listColumns();
// The pre-invoices a step lists: 493 those at status 510, 494 those at 511 to 514, any other
// every active one; in NR_FISCAL order.
SqlText listQuery(qint64 pke);
constexpr int kListLimit = 800;

} // namespace preinvoice
