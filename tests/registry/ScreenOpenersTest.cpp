// The screens one folder opens in another by a typed key: each folder's program checks the keys
// its folder provides, and any other key whose screen it links.
#include "common/Screens.h"
#include "platform/Form.h"
#include "tests/registry/Folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using registrycheck::Folder;

namespace {

template <class Key>
std::pair<bool, QString> provided() {
    return {screens::available<Key>(), screens::provider<Key>().form};
}

struct Opener {
    const char* key;
    std::pair<bool, QString> (*got)();
    const char* form;
    const char* folder;   // the folder holding the screen, which provides the key
};

const Opener kOpeners[] = {
    {"HelpHub", provided<screens::HelpHub>, "SIS_FRMAJUDA", "tools"},
    {"FiscalConsole", provided<screens::FiscalConsole>, "VIZOR_FRMGERENCIAFISCAL", "reports"},
    {"ReportsConsole", provided<screens::ReportsConsole>, "VIZOR_FRMRELATORIOS", "reports"},
    {"OrderDetail", provided<screens::OrderDetail>, "ZIVEZUVA_FRMORDEMSERVIÇO", "service"},
    {"TransportAnnex", provided<screens::TransportAnnex>, "FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE", "fiscal"},
    {"ExpeditionDetail", provided<screens::ExpeditionDetail>, "VIZOR_FRMPSS_RMX_DETALHE", "protocols"},
    {"DispatchQuery", provided<screens::DispatchQuery>, "VIZOR_FRMPSS_RME", "protocols"},
    {"SessionRelease", provided<screens::SessionRelease>, "SIS_FRMRCFI_LOG", "tools"},
    {"ServiceOrderReceipt", provided<screens::ServiceOrderReceipt>, "MORVAN_FRMVELDO_ORDEMSERVICO", "quality"},
    {"GoodsReceipt", provided<screens::GoodsReceipt>, "MORVAN_FRMVELDO_VENDA", "quality"},
    {"FailureAnalysis", provided<screens::FailureAnalysis>, "MORVAN_FRMANALISEFALHA", "quality"},
    {"ReceiptProtocol", provided<screens::ReceiptProtocol>, "VIZOR_FRMPSS_RMR", "protocols"},
    {"DispatchProtocol", provided<screens::DispatchProtocol>, "VIZOR_FRMPSS_RME", "protocols"},
    {"ExpeditionProtocol", provided<screens::ExpeditionProtocol>, "VIZOR_FRMPSS_RMX", "protocols"},
    {"PurchaseRequest", provided<screens::PurchaseRequest>, "COMPRA_FRMSOLICITACOMPRA", "purchasing"},
    {"PurchaseOrder", provided<screens::PurchaseOrder>, "COMPRA_FRMSOLICITACOMPRA_CMER", "purchasing"},
    {"PreInvoiceQuery", provided<screens::PreInvoiceQuery>, "VIZOR_FRMCSTAR_PRENOTAFISCAL", "fiscal"},
    {"DocumentSearch", provided<screens::DocumentSearch>, "FISCAL_FRMDETALHE_DOCFISCAL", "fiscal"},
    {"OwnCteViewer", provided<screens::OwnCteViewer>, "FISCAL_FRMCTe_PROPRIO_DETALHE", "fiscal"},
    {"CorrectionLetterViewer", provided<screens::CorrectionLetterViewer>, "FISCAL_FRMCCe_DETALHE", "fiscal"},
    {"StockLedger", provided<screens::StockLedger>, "ESTOQUE_FRMCSTA_RELESTOQUE", "fiscal"},
    {"TechnicalReport", provided<screens::TechnicalReport>, "ZIVEZUVA_FRMLAUDO_TECNICO", "service"},
    {"HrDesk", provided<screens::HrDesk>, "ADM_FRMRH_CENTRAL", "tools"},
    {"Mail", provided<screens::Mail>, "SIS_FRMCORREIO", "tools"},
    {"Tasks", provided<screens::Tasks>, "SIS_FRMGERSERV", "tools"},
    {"SupportConsole", provided<screens::SupportConsole>, "SIS_FRMRCFI", "tools"},
    {"AddressBook", provided<screens::AddressBook>, "SIS_FRMAGENDA", "tools"},
    {"Calculator", provided<screens::Calculator>, "SIS_FRMCALCULADORA", "tools"},
    {"Progress", provided<screens::Progress>, "MORVAN_FRMPROGRESSBAR", "app"},
};

// Checked in the programs of the folders that provide a key.
std::vector<Folder> providing() {
    if (std::none_of(std::begin(kOpeners), std::end(kOpeners), [](const Opener& o) { return registrycheck::ofThisFolder(o.folder); })) return {};
    return {registrycheck::thisFolder()};
}

class ScreenOpeners : public ::testing::TestWithParam<Folder> {};

// The program holds a screen for every key its folder provides, and for every key whose screen
// it links, under the name it is registered by.
TEST_P(ScreenOpeners, EveryKeyOpensARegisteredScreenOfTheProgram) {
    for (const Opener& c : kOpeners) {
        const QString form = QString::fromUtf8(c.form);
        if (!registrycheck::ofThisFolder(c.folder) && !ui::Forms::hasFactory(form)) continue;   // another folder's, not linked
        SCOPED_TRACE(c.key);
        const auto [available, provider] = c.got();
        EXPECT_TRUE(available);
        EXPECT_EQ(provider, form);
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, ScreenOpeners, ::testing::ValuesIn(providing()));
// A folder may provide no key.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScreenOpeners);

} // namespace
