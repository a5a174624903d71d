#include "protocols/invoice/OutgoingInvoice.h"
#include "protocols/RmxGrids.h"
#include "protocols/invoice/AdditionalData.h"
#include "protocols/invoice/FiscalRecord.h"
#include "protocols/invoice/ItemRows.h"

namespace invoice {

namespace {
// A step's rows, or its refusal passed on (the whole closing rolls back).
int taken(const Written& w) {
    if (w.refused) detail::refuse(w.refused->text);
    return w.rows;
}
} // namespace

Written writeOutgoingDocument(RmxRecord& r) {
    return detail::run([&] {
        int rows = taken(GRAVAR_FISCAL_ARQLF(r));
        if (r.LBLIDtRMX != QLatin1String("5")) {
            rows += taken(GRAVAR_FISCAL_ARQLF_DADOSAD(r));
            rows += taken(GRAVAR_RELNOTA(r));
        }
        return rows;
    });
}

Written storeItemTotals(RmxRecord& r) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        detail::lockDocument(nr);
        takeItemTotals(r, rmxgrids::invoiceItemTotals(nr));
        return taken(GRAVAR_FISCAL_ARQLF(r));
    });
}

} // namespace invoice
