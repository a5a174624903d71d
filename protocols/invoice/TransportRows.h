#pragma once
#include "protocols/invoice/InvoiceWriting.h"

// The transport rows of the RMX's outgoing document: its transport record, the carrier of
// that record and its exit control, from the screen's transport labels. No step of the
// closing calls them; a step that does calls GRAVAR_FISCAL first, which puts the record's
// key into idTransp for the other two.
namespace invoice {

// The document's transport record (FISCAL_ARQLF_TRANSP): an active one is adopted into
// idTransp and nothing is written; otherwise one is inserted with the freight mode,
// carrier and freight kind of the record and its own generated key goes into idTransp.
// Locks the document's header row first; refused without one.
step::Result<int> GRAVAR_FISCAL(RmxRecord& r);
// The carrier of the transport record (FISCAL_ARQLF_TRANSP_PORTADOR), copied from the
// carrier register with its address: nothing without a carrier (cTp) or transport key,
// for a carrier not registered, or when the record has its carrier row already.
step::Result<int> GRAVAR_FISCAL_ARQLF_TRANSP_PORTADOR(RmxRecord& r);
// The exit control of the transport record (fiscal_arqlf_transp_ctrls): the control type and
// collection kind of the labels, unless the record has its control row already.
step::Result<int> GRAVAR_FISCAL_ARQLF_TRANSP_CTRLS(RmxRecord& r);

} // namespace invoice
