#include "app/ABERTURA.h"
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "platform/Controls.h"
#include "base/RuntimeError.h"
#include "tests/registry/Folder.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QAction>

#include <functional>

using namespace testing_support;
using registrycheck::Folder;

namespace {

class WindowRoadsTest : public ScreenTest, public ::testing::WithParamInterface<Folder> {
protected:
    void prepare() override { signIn(); }
};

// Every screen of the registry that the window's entries or the launcher's buttons open holds
// the countdown while it is open, whatever it writes into the open-screen mark; once it has
// closed, the count runs again from zero. Each folder's program takes the roads to the screens
// it links; the others rest.
TEST_P(WindowRoadsTest, EveryScreenOpenedFromTheWindowOrTheLauncherHoldsTheCountdown) {
    auto& m = ui::Forms::get<ABERTURA>();
    int entries = 0;
    struct Road {
        QString name;
        QString form;
        std::function<void()> open;
    };
    QList<Road> roads;
    for (const ABERTURA::Entrada& e : m.entradas()) {
        if (e.tela.open) ++entries;
        if (!e.tela.available || !e.tela.available()) continue;
        QObject* control = e.control;
        roads << Road{control->objectName(), e.tela.form, [control] {
                          if (auto* a = qobject_cast<QAction*>(control)) a->trigger();
                          else static_cast<ui::CommandButton*>(control)->click();
                      }};
    }
    for (const MORVAN_FRMFORMULARIO::Entry& e : MORVAN_FRMFORMULARIO::entries()) {
        if (!e.otherModule && e.target.open) ++entries;
        if (e.otherModule || !e.target.available || !e.target.available()) continue;
        const QString button = QString::fromLatin1(e.button);
        roads << Road{QStringLiteral("FORMULARIOS/") + button, e.target.form,
                      [button] { ui::Forms::get<MORVAN_FRMFORMULARIO>().button(button)->click(); }};
    }
    // The window and the launcher offer their roads whatever the program links; this one takes some.
    ASSERT_GE(entries, 25);
    ASSERT_FALSE(roads.isEmpty());
    QStringList faults;
    for (const Road& r : roads) {
        ui::Forms::get<ABERTURA>();
        for (int i = 0; i < 3; ++i) m.TIM_A->fire();
        int held = -1;
        bool shown = false;
        ui->onShow(QStringLiteral("*"), [&](ui::Form*) {
            shown = true;
            // Whatever the screen left in the mark, the countdown does not run under it.
            g::TELAABERTA = QStringLiteral("SIM");
            for (int i = 0; i < 6; ++i) m.TIM_A->fire();
            held = m.CONTADOR_INATIVIDADE();
        });
        try {
            r.open();
        } catch (const ui::ProgramEnded& e) {
            faults << r.name + QStringLiteral(": the program ended (") + e.why + QStringLiteral(")");
            ui->ended = false;
            break;
        }
        if (!shown) faults << r.name + QStringLiteral(": no screen shown");
        else if (held != 0) faults << r.name + QStringLiteral(": the count stood at %1 under ").arg(held) + r.form;
        // Closed, the count starts again.
        if (ui::Form* f = ui::Forms::loaded(r.form)) f->Unload();
        if (ui::Forms::isLoaded<MORVAN_FRMFORMULARIO>()) ui::Forms::get<MORVAN_FRMFORMULARIO>().Unload();
        g::TELAABERTA = QStringLiteral("SIM");
        m.TIM_A->fire();
        if (m.CONTADOR_INATIVIDADE() != 1) faults << r.name + QStringLiteral(": after it closed the count stood at %1").arg(m.CONTADOR_INATIVIDADE());
        EXPECT_FALSE(ui->ended) << r.name.toStdString();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Folders, WindowRoadsTest, ::testing::Values(registrycheck::thisFolder()));

} // namespace
