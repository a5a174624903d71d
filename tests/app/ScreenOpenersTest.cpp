/*
 * Checks the link between typed screen keys and the forms that serve them. One test compares each
 * key's availability and registered form name with a fixed table. The other swaps form factories,
 * opens screens through a scripted UI and looks at what the factory received and what was shown.
 */
#include "common/Screens.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// Turns a key type into a plain value, so that keys of different types fit in one table.
template <class Key>
std::pair<bool, QString> provided() {
    return {screens::available<Key>(), screens::provider<Key>().form};
}

// The whole program holds a screen for every key other folders open, under the name it is registered by.
TEST(ScreenOpeners, EveryKeyOpensARegisteredScreenOfTheProgram) {
    const struct {
        const char* key;
        std::pair<bool, QString> got;
        const char* form;
    } cases[] = {
        {"HelpHub", provided<screens::HelpHub>(), "SIS_FRMAJUDA"},
        {"FiscalConsole", provided<screens::FiscalConsole>(), "VIZOR_FRMGERENCIAFISCAL"},
        {"ReportsConsole", provided<screens::ReportsConsole>(), "VIZOR_FRMRELATORIOS"},
        {"OrderDetail", provided<screens::OrderDetail>(), "ZIVEZUVA_FRMORDEMSERVIÇO"},
        {"TransportAnnex", provided<screens::TransportAnnex>(), "FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"},
        {"ExpeditionDetail", provided<screens::ExpeditionDetail>(), "VIZOR_FRMPSS_RMX_DETALHE"},
        {"DispatchQuery", provided<screens::DispatchQuery>(), "VIZOR_FRMPSS_RME"},
        {"SessionRelease", provided<screens::SessionRelease>(), "SIS_FRMRCFI_LOG"},
    };
    // The lookups already ran while the table was built, so the trace names the key only for the
    // comparisons below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(c.got.first);
        // The expected names are UTF-8 bytes, and the Ç in SERVIÇO takes two of them.
        EXPECT_EQ(c.got.second, QString::fromUtf8(c.form));
    }
}

// A key's fields arrive as the hand-over the screen's start-up reads; a screen taken out of
// the program counts as absent and opens nothing.
TEST(ScreenOpeners, TheKeyIsHandedOverAndAnAbsentScreenOpensNothing) {
    ui::ScriptedUi seam;
    // Declared outside the block because the factory writes to it by reference and the checks read
    // it after the open returns.
    viewer::HandOver atLoad;
    {
        const ui::Forms::Replacement annex(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"), [&atLoad] {
            atLoad = viewer::arriving();
            return new ui::Form();
        });
        ASSERT_NE(screens::open(screens::TransportAnnex{.caller = QStringLiteral("RMX-EXPEDICAO"),
                                                        .transportId = QStringLiteral("31"),
                                                        .invoiceNumber = QStringLiteral("460101")}),
                  nullptr);
        EXPECT_EQ(seam.shownForms, QStringList{QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE")});
        EXPECT_EQ(atLoad.caller, QStringLiteral("RMX-EXPEDICAO"));
        // transportId 31 arrives under the label name LBLIDtransp, not under its field name.
        EXPECT_EQ(atLoad.key(QStringLiteral("LBLIDtransp")), QStringLiteral("31"));
        EXPECT_EQ(atLoad.key(QStringLiteral("LBLNR_FISCAL")), QStringLiteral("460101"));
        // Unloads while the replacement is still in scope.
        ui::Forms::unloadAll();
    }
    // An empty factory marks the screen as absent. The object needs a name to last until the test
    // ends.
    const ui::Forms::Replacement none(QStringLiteral("VIZOR_FRMRELATORIOS"), {});
    EXPECT_FALSE(screens::available<screens::ReportsConsole>());
    EXPECT_EQ(screens::open(screens::ReportsConsole{}), nullptr);
    // The one entry is the annex shown earlier, so the refused open added nothing.
    EXPECT_EQ(seam.shownForms.size(), 1);
}

} // namespace
