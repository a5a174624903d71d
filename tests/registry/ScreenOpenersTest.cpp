// The screens one folder opens in another by a typed key: each folder's program checks the keys
// its folder provides, and any other key whose screen it links.
#include "forms/Screens.h"
#include "platform/Form.h"
#include "tests/registry/Folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <typeindex>
#include <vector>

using registrycheck::Folder;

namespace {

struct Opener {
    std::type_index key;
    const char* name;
    bool (*available)();
    QString (*provider)();
    const char* form;     // the screen the key opens
    const char* folder;   // the folder holding it, which provides the key
};

template <class Key>
Opener opener(const char* name, const char* form) {
    return {typeid(Key), name, &screens::available<Key>, [] { return screens::provider<Key>().form; }, form, screens::folderOf<Key>};
}

const std::vector<Opener>& openers() {
    using namespace screens;
    static const std::vector<Opener> t = {
        opener<HelpHub>("HelpHub", "SIS_FRMAJUDA"),
        opener<FiscalConsole>("FiscalConsole", "VIZOR_FRMGERENCIAFISCAL"),
        opener<ReportsConsole>("ReportsConsole", "VIZOR_FRMRELATORIOS"),
        opener<OrderDetail>("OrderDetail", "ZIVEZUVA_FRMORDEMSERVIÇO"),
        opener<TransportAnnex>("TransportAnnex", "FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"),
        opener<ExpeditionDetail>("ExpeditionDetail", "VIZOR_FRMPSS_RMX_DETALHE"),
        opener<DispatchQuery>("DispatchQuery", "VIZOR_FRMPSS_RME"),
        opener<SessionRelease>("SessionRelease", "SIS_FRMRCFI_LOG"),
        opener<ServiceOrderReceipt>("ServiceOrderReceipt", "MORVAN_FRMVELDO_ORDEMSERVICO"),
        opener<GoodsReceipt>("GoodsReceipt", "MORVAN_FRMVELDO_VENDA"),
        opener<FailureAnalysis>("FailureAnalysis", "MORVAN_FRMANALISEFALHA"),
        opener<ReceiptProtocol>("ReceiptProtocol", "VIZOR_FRMPSS_RMR"),
        opener<DispatchProtocol>("DispatchProtocol", "VIZOR_FRMPSS_RME"),
        opener<ExpeditionProtocol>("ExpeditionProtocol", "VIZOR_FRMPSS_RMX"),
        opener<PurchaseRequest>("PurchaseRequest", "COMPRA_FRMSOLICITACOMPRA"),
        opener<PurchaseOrder>("PurchaseOrder", "COMPRA_FRMSOLICITACOMPRA_CMER"),
        opener<PreInvoiceQuery>("PreInvoiceQuery", "VIZOR_FRMCSTAR_PRENOTAFISCAL"),
        opener<DocumentSearch>("DocumentSearch", "FISCAL_FRMDETALHE_DOCFISCAL"),
        opener<OwnCteViewer>("OwnCteViewer", "FISCAL_FRMCTe_PROPRIO_DETALHE"),
        opener<CorrectionLetterViewer>("CorrectionLetterViewer", "FISCAL_FRMCCe_DETALHE"),
        opener<StockLedger>("StockLedger", "ESTOQUE_FRMCSTA_RELESTOQUE"),
        opener<TechnicalReport>("TechnicalReport", "ZIVEZUVA_FRMLAUDO_TECNICO"),
        opener<HrDesk>("HrDesk", "ADM_FRMRH_CENTRAL"),
        opener<Mail>("Mail", "SIS_FRMCORREIO"),
        opener<Tasks>("Tasks", "SIS_FRMGERSERV"),
        opener<SupportConsole>("SupportConsole", "SIS_FRMRCFI"),
        opener<AddressBook>("AddressBook", "SIS_FRMAGENDA"),
        opener<Progress>("Progress", "MORVAN_FRMPROGRESSBAR"),
    };
    return t;
}

template <class... K>
std::vector<std::type_index> keysOf(screens::KeyList<K...>) {
    return {typeid(K)...};
}
template <class... F>
std::vector<std::type_index> listed(screens::FolderList<F...>) {
    std::vector<std::type_index> all;
    for (const std::vector<std::type_index>& keys : {keysOf(F{})...}) all.insert(all.end(), keys.begin(), keys.end());
    return all;
}

// Checked in the programs of the folders that provide a key.
std::vector<Folder> providing() {
    if (std::none_of(openers().begin(), openers().end(), [](const Opener& o) { return registrycheck::ofThisFolder(o.folder); })) return {};
    return {registrycheck::thisFolder()};
}

class ScreenOpeners : public ::testing::TestWithParam<Folder> {};

// The program holds a screen for every key its folder provides, and for every key whose screen
// it links, under the name it is registered by.
TEST_P(ScreenOpeners, EveryKeyOpensARegisteredScreenOfTheProgram) {
    for (const Opener& c : openers()) {
        const QString form = QString::fromUtf8(c.form);
        if (!registrycheck::ofThisFolder(c.folder) && !ui::Forms::hasFactory(form)) continue;   // another folder's, not linked
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.available());
        EXPECT_EQ(c.provider(), form);
    }
}

// Every key of the list has its screen named above, once: a new key is checked with the rest.
TEST_P(ScreenOpeners, EveryKeyOfTheListIsChecked) {
    const std::vector<std::type_index> keys = listed(screens::Keys{});
    std::vector<std::type_index> checked;
    for (const Opener& c : openers()) checked.push_back(c.key);
    EXPECT_EQ(checked.size(), keys.size());
    for (const std::type_index& k : keys) EXPECT_EQ(std::count(checked.begin(), checked.end(), k), 1) << k.name();
}

INSTANTIATE_TEST_SUITE_P(Folders, ScreenOpeners, ::testing::ValuesIn(providing()));
// A folder may provide no key.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ScreenOpeners);

} // namespace
