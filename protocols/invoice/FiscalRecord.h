#pragma once
#include "protocols/RmxGrids.h"
#include "protocols/invoice/InvoiceWriting.h"

#include <QList>

// The header of the RMX's outgoing fiscal document (FISCAL_ARQLF): its 27 totals and status.
namespace invoice {

// A header total: its column and the RMX screen's label that holds it.
struct HeaderTotal {
    const char* column;
    const char* label;
};
// The 27 totals, in the order the statement writes them.
const QList<HeaderTotal>& headerTotals();

// Stores the status and the totals of the document of nrFiscal. Locks the header row
// first (the closing's document lock, held until the closing's transaction ends); refused
// without an active header or with a status that is not a number. For a sale RMX (type 5)
// only the status 520, which it also puts into spkNew. Otherwise every total that holds
// a value is written, zero included, and the status of spkNew when it holds one.
step::Result<int> GRAVAR_FISCAL_ARQLF(RmxRecord& r);

// The sums of the document's stored item rows (CARREGAR_GRIDRELDADOS's totals) put into the
// record's total labels, as the screen shows them after reloading its item grid; the
// returned IPI (vTotIpiDev) keeps the value loaded with the record.
void takeItemTotals(RmxRecord& r, const rmxgrids::FiscalTotals& totals);

} // namespace invoice
