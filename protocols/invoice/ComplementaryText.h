#pragma once
#include "common/Money.h"
#include "protocols/RmxRecord.h"

#include <QString>

// The fixed texts of an RMX's outgoing document: the complementary information for the
// customer (infAdCpl) and the text for the tax authority of a Simples Nacional return.
namespace invoice {

// The complementary text of the RMX's document, from the values the screen shows (the
// first unit's, for an RMX of units), chosen by the pre-invoice type: empty when no row of
// its group applies. The values are the record's labels by name, SELS (SELS_RMX) and
// SPGIBM (SPGIBM_RMX); a unit's return classification has no source, so the rows that ask
// for one never apply.
QString infAdCplText(const RmxRecord& r);

// The text for the tax authority of a return issued under the Simples Nacional (operations
// 35 and 36): the entry document it answers, the credit the customer may take (document
// total × rate ÷ 100, shown "##,###,##0.00") and the rate.
QString simplesNacionalText(const QString& nrCtrl, const Money& total, const Money& rate);

} // namespace invoice
