#pragma once
#include "reports/PendencySearch.h"

// The console's second grouped grid, over the staging table zxtemp_relderec: a rebuild
// condenses the ledger rows that pass the filters into one staging row per group of the ticked
// boxes (the count of its rows in QTDE), the workstation's own rows only; the load reads them
// back as rows of the grouped layout (forms/GroupedLayout).
namespace pendency {

// Deletes the workstation's staging rows and writes its groups, in one transaction and two
// statements (a grouped INSERT ... SELECT); returns the groups written. Another
// workstation's rows are left as they are.
int GRAVAR_ZXTEMP_RELDEREC(const Filter& f, qint64 workstation);
// The workstation's staging rows as grid rows of the grouped layout for the ticked boxes.
Result stagingRows(const Filter& f, qint64 workstation);

} // namespace pendency
