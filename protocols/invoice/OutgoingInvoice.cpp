/*
 * Both passes run inside detail::run and take the document's lock before they read or write
 * anything. The first pass writes the header, then, except for a sale, the additional data and the
 * item rows. The second sums the stored item rows back into the record, so it is of use only once
 * those rows exist.
 */
#include "protocols/invoice/OutgoingInvoice.h"
#include "db/Sql.h"
#include "protocols/RmxGrids.h"
#include "protocols/invoice/AdditionalData.h"
#include "protocols/invoice/FiscalRecord.h"
#include "protocols/invoice/ItemRows.h"

namespace invoice {

namespace {
// A step's rows, or its refusal passed on (the whole closing rolls back).
int taken(const step::Result<int>& w) {
    // refuse is relied on not to return, since value() is read straight after it.
    if (w.refused()) detail::refuse(w.refusal().text);
    return w.value();
}
} // namespace

step::Result<int> writeOutgoingDocument(RmxRecord& r) {
    return detail::run([&] {
        // Under the header's lock: a document another closing wrote is not written again.
        const qint64 nr = detail::documentOf(r);
        detail::lockDocument(nr);
        const bool sale = r.idtRmx == 5;
        // A sale gets no item rows here, so header status 520 marks it as written; for other types
        // one active item row does.
        const bool written =
            sale ? !db::Recordset(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF WHERE NR_FISCAL = ? AND SPK = 520"), {nr}).EOF_()
                 : !db::Recordset(QStringLiteral("SELECT IDpRNF FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ? AND SIT_REG = 'E' LIMIT 1"), {nr}).EOF_();
        if (written) detail::refuse(QStringLiteral("O DOCUMENTO FISCAL ") + QString::number(nr) + QStringLiteral(" JÁ FOI GRAVADO - NADA FOI GRAVADO"));
        int rows = taken(GRAVAR_FISCAL_ARQLF(r));
        if (r.idtRmx != 5) {
            rows += taken(GRAVAR_FISCAL_ARQLF_DADOSAD(r));
            rows += taken(GRAVAR_RELNOTA(r));
        }
        return rows;
    });
}

step::Result<int> storeItemTotals(RmxRecord& r) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        detail::lockDocument(nr);
        // The totals must reach the record first, because the header is written from the record.
        takeItemTotals(r, rmxgrids::invoiceItemTotals(nr));
        return taken(GRAVAR_FISCAL_ARQLF(r));
    });
}

} // namespace invoice
