#pragma once
#include "protocols/invoice/InvoiceWriting.h"

// The steps of an RMX's closing that complete its outgoing fiscal document, in the closing's
// order. The closing runs them in its own step::Transaction (READ COMMITTED),
// with its billing steps between the two, and stops at the first refusal: its transaction
// then rolls back and it shows the refusal.
namespace invoice {

// The first pass: the header's status (and the totals as loaded) by GRAVAR_FISCAL_ARQLF;
// unless the RMX is a sale (type 5), the additional data (GRAVAR_FISCAL_ARQLF_DADOSAD) and
// the item rows (GRAVAR_RELNOTA). The header row stays locked until the transaction ends.
step::Result<int> writeOutgoingDocument(RmxRecord& r);

// The second pass: the sums of the document's stored item rows into the record's totals
// (what CARREGAR_GRIDRELDADOS shows) and the header written again with them and the status.
step::Result<int> storeItemTotals(RmxRecord& r);

} // namespace invoice
