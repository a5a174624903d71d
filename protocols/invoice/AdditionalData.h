#pragma once
#include "protocols/invoice/InvoiceWriting.h"

// The additional data of the RMX's outgoing document (fiscal_arqlf_dadosad).
namespace invoice {

// Composes the text for the tax authority (from the operation's catalogue text, or the
// Simples Nacional text for operations 35 and 36 under regimes 1 and 2, with the band's
// ICMS rate pIcms as the credit rate), the complementary text (infAdCplText) and the
// text's code, and stores them as the document's one active row. A document that already
// has its row keeps it: nothing is written. Locks the document's header row first; refused
// without one, or when another workstation stored the row meanwhile. infAdFisco and
// infAdCpl are empty again when it returns.
step::Result<int> GRAVAR_FISCAL_ARQLF_DADOSAD(RmxRecord& r);

} // namespace invoice
