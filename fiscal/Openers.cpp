// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"

namespace {

const bool provided =
    screens::provide<screens::TransportAnnex, FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE>([](const screens::TransportAnnex& k) {
        // The annex takes these two of its opener's document (fiscal/CallerSwitch).
        viewer::HandOver h;
        h.caller = k.caller;
        h.key = viewer::RecordKey(fiscalkeys::Document{.record = k.fiscalRecord, .transport = k.transport});
        return h;
    }) &&
    screens::provide<screens::PreInvoiceQuery, VIZOR_FRMCSTAR_PRENOTAFISCAL>() &&
    screens::provide<screens::DocumentSearch, FISCAL_FRMDETALHE_DOCFISCAL>() &&
    screens::provide<screens::OwnCteViewer, FISCAL_FRMCTe_PROPRIO_DETALHE>() &&
    screens::provide<screens::CorrectionLetterViewer, FISCAL_FRMCCe_DETALHE>() &&
    screens::provide<screens::StockLedger, ESTOQUE_FRMCSTA_RELESTOQUE>();

} // namespace
