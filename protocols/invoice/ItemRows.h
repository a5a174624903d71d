#pragma once
#include "protocols/invoice/InvoiceWriting.h"

#include <QStringList>

// The item rows of the RMX's outgoing document (FISCAL_ARQLF_RELNOTA). Every writer locks
// the document's header row first and is refused without one; item numbers follow the
// document's highest item, taken under that lock, so they are unique within the document.
namespace invoice {

// The 114 columns an item-row writer names, in the order of the item row's record.
const QStringList& itemRowColumns();

// The closing's item step: the order lines copied as the document's items when it has no
// active item yet (COPIAR_ITENS_NOTA with the closing's status spkNew); then, for a
// fiscal operation other than 30, a pre-invoice type 4, 6 or 7, a unit status (stDev) 1
// or 7 and a receivable to make, the labour rows (labourLines), the input rows (when the
// screen shows input lines) and, without input lines, the customer item text of an IBM
// customer on the service rows written by this run. Each part is written once per
// document: a second closing adds nothing.
step::Result<int> GRAVAR_RELNOTA(RmxRecord& r);

// The members of the item-row family, one row per line of their source.
// Labour rows from the labour lines the screen shows (labourLines): CFOP 5.124 or 6.124 by
// the two states, also left in cfops; taxed labour (contract fiscal operation type 3)
// counts the service total vTotServ as its ICMS base once, shared by the lines in
// proportion to their totals. Once per document.
step::Result<int> GRAVAR_RELNOTA_MAODEOBRA(RmxRecord& r);
// Input rows from the document's input lines read again (inputLines is refreshed); the
// last one carries an IBM customer's item text. Once per document.
step::Result<int> GRAVAR_RELNOTA_INSUMO(RmxRecord& r);
// Service, sale and return rows from the order lines (orderLines). No step of the closing
// calls them; each call adds its rows.
step::Result<int> GRAVAR_RELNOTA_SERVICO(RmxRecord& r);
step::Result<int> GRAVAR_RELNOTA_VENDA(RmxRecord& r);
step::Result<int> GRAVAR_RELNOTA_RETORNO(RmxRecord& r);

// The list of the RMX's units of a product (record.units), by the customer's setting
// TIPO_SERIAL_PROD: "C" the customer's serials (the serial for "00000000"), "S" the serials,
// any other the internal control labels, after its caption.
QString OBTER_SERIAL_PRODUTO(const RmxRecord& r, qint64 codprod);

} // namespace invoice
