#pragma once
#include "protocols/RmxGrids.h"
#include "protocols/invoice/InvoiceWriting.h"

#include <QStringList>

// The header of the RMX's outgoing fiscal document (FISCAL_ARQLF): its 27 totals and status.
namespace invoice {

// The columns of the 27 header totals, in the order the statement writes them; each holds the
// record's total of that column (RmxRecord::total).
const QStringList& headerTotals();

// Stores the status and the totals of the document of nrFiscal. Locks the header row
// first (the closing's document lock, held until the closing's transaction ends); refused
// without an active header or with a status that is not a number. For a sale RMX (type 5)
// only the status 520, which it also puts into spkNew. Otherwise every total that holds
// a value is written, zero included, and the status of spkNew when it holds one.
step::Result<int> GRAVAR_FISCAL_ARQLF(RmxRecord& r);

// The sums of the document's stored item rows (CARREGAR_GRIDRELDADOS's totals) put into the
// record's totals of their columns; the returned IPI (vTotIpiDev) keeps the value loaded with
// the record.
void takeItemTotals(RmxRecord& r, const rmxgrids::FiscalTotals& totals);

} // namespace invoice
