// The typed call another folder opens the transport annex by: its key handed over, and nothing
// opened once the screen is taken out of the program.
#include "forms/Screens.h"
#include "fiscal/DocumentKeys.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

// A key's fields arrive as the hand-over the screen's start-up reads; a screen taken out of
// the program counts as absent, opens nothing and is told.
TEST(ScreenOpeners, TheKeyIsHandedOverAndAnAbsentScreenOpensNothing) {
    ui::ScriptedUi seam;
    viewer::HandOver atLoad;
    {
        const ui::Forms::Replacement annex(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"), [&atLoad] {
            atLoad = viewer::arriving();
            return new ui::Form();
        });
        ASSERT_NE(screens::open(screens::TransportAnnex{.caller = QStringLiteral("RMX-EXPEDICAO"), .transport = 31, .fiscalRecord = 460101}),
                  nullptr);
        EXPECT_EQ(seam.shownForms, QStringList{QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE")});
        EXPECT_EQ(atLoad.caller, QStringLiteral("RMX-EXPEDICAO"));
        EXPECT_EQ(viewer::readKey<fiscalkeys::Document>(atLoad.key), (fiscalkeys::Document{.record = 460101, .transport = 31}));
        ui::Forms::unloadAll();
    }
    const ui::Forms::Replacement none(QStringLiteral("FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE"), {});
    EXPECT_FALSE(screens::available<screens::TransportAnnex>());
    EXPECT_EQ(screens::open(screens::TransportAnnex{.caller = QStringLiteral("RMX-EXPEDICAO")}), nullptr);
    EXPECT_EQ(seam.shownForms.size(), 1);
    EXPECT_EQ(seam.texts(), QStringList{QStringLiteral("TELA AINDA NÃO DISPONÍVEL - DISPONÍVEL EM OUTRO MÓDULO: fiscal")});
}

} // namespace
