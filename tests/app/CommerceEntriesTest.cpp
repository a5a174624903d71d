// The main window's menu entry and the launcher's button open the commerce quality control.
#include "app/ABERTURA.h"
#include "app/MORVAN_FRMFORMULARIO.h"
#include "forms/Frame.h"
#include "common/Globals.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

using namespace testing_support;

namespace {

// Both ways in are tested with the same steps: watch() sets the hook, the entry is fired, and what
// the hook recorded is compared afterwards.
class CommerceEntriesTest : public ScreenTest {
protected:
    void prepare() override { signIn(); }
    // What the screen shows when it is shown, and the idle countdown's switch at that moment.
    void watch() {
        ui->onShow(QStringLiteral("MORVAN_FRMVELDO_VENDA"), [this](ui::Form* f) {
            // The cast is unchecked, so the form registered under this name must derive from
            // FormFrame. State and switch are copied before Unload, because the test reads them
            // only once the form is gone.
            shownState = static_cast<FormFrame*>(f)->state();
            idle = g::TELAABERTA;
            f->Unload();
        });
    }
    QString shownState, idle;
};

TEST_F(CommerceEntriesTest, TheMenuEntryAndTheLauncherButtonOpenTheScreen) {
    auto& m = ui::Forms::get<ABERTURA>();
    ASSERT_TRUE(m.MNU_VELDO_COMERCIO->isEnabled());
    EXPECT_EQ(m.MNU_VELDO_COMERCIO->text(), QStringLiteral("CQ141-VELDO-COMERCIO"));
    // Starting from SIM means the NAO expected below must have been set on the way to showing the
    // screen.
    g::TELAABERTA = QStringLiteral("SIM");
    watch();
    m.MNU_VELDO_COMERCIO->trigger();
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("MORVAN_FRMVELDO_VENDA")});
    EXPECT_EQ(shownState, QStringLiteral("INICIAR"));
    EXPECT_EQ(idle, QStringLiteral("NAO"));

    auto& l = ui::Forms::get<MORVAN_FRMFORMULARIO>();
    ASSERT_TRUE(l.button(QStringLiteral("BTVELDO_COM"))->isEnabled());
    // Emptied so that the menu's opening cannot satisfy the launcher's checks.
    ui->shownForms.clear();
    shownState.clear();
    watch();
    l.button(QStringLiteral("BTVELDO_COM"))->click();
    // Looser than the menu's check, which demands exactly one form: here others may be listed too.
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("MORVAN_FRMVELDO_VENDA"))) << ui->shownForms.join(',').toStdString();
    EXPECT_EQ(shownState, QStringLiteral("INICIAR"));
}

} // namespace
