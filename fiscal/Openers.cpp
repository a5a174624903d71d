// The screens of this folder that other folders open, each on its key.
#include "common/Screens.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"

namespace {

const bool provided = screens::provide<screens::TransportAnnex, FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE>([](const screens::TransportAnnex& k) {
    // The annex copies these two from its opener (fiscal/CallerSwitch).
    viewer::HandOver h;
    h.caller = k.caller;
    h.keys = {{QStringLiteral("LBLIDtransp"), k.transportId}, {QStringLiteral("LBLNR_FISCAL"), k.invoiceNumber}};
    return h;
});

} // namespace
