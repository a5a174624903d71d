// A screen forgets the last record. Cancelar gives it back as it was when first opened:
// every step of each screen's walk is taken, Cancelar pressed, and every control's text,
// visibility and input state compared with the screen's first open. And a step shows the
// same after the step before it as on a screen just opened. What a screen keeps on purpose
// is listed below, with its reason.
#include "tests/layout/ScreenWalks.h"

#include "forms/Frame.h"
#include "common/Globals.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenState.h"
#include "tests/support/SignIn.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

using namespace testing_support;

namespace {

// The screens whose Cancelar leaves them open (marked so in their folder's walks); the other
// built screens have none (the sign-in, the main window, the forced report, the picker), or
// theirs closes them, so each opening is a first one (the password change, the branch chooser).
std::vector<const char*> cancelling() {
    std::vector<const char*> out;
    for (const layoutwalk::Walk& w : layoutwalk::walks())
        if (w.cancels) out.push_back(w.screen);
    return out;
}

// Controls a screen keeps across Cancelar on purpose (a pattern over "screen:step:control").
struct Kept {
    const char* pattern;
    const char* why;
};
const std::vector<Kept> kKept = {
    {"^VIZOR_FRMPSS_RMR:(DETALHE INICIAR|SEL_DET 230011|FECHAR 230011):(FRAOPCAO/CMBSEL|BTCSTAR_RMR|BTFECHAR)$",
     "the detail mode that \"Detalhar RMR\" enters is a query: Cancelar starts the next query in it, Sair leaves it"},
    {"^VIZOR_FRMPSS_RMR:(REIMPRIMIR SEL 9410 230501|ESTORNAR SEL 9407 260530):FRAOPCAO/CMBSEL$",
     "the reversal and reprint mode the pop-up menu enters lasts while the caller context holds it: Cancelar starts its next step in it, Sair leaves it"},
};

bool kept(const QString& screen, const QString& step, const QString& line) {
    const QString control = screen + QLatin1Char(':') + step + QLatin1Char(':') + line.section(QStringLiteral(": "), 0, 0);
    for (const Kept& k : kKept)
        if (QRegularExpression(QString::fromUtf8(k.pattern)).match(control).hasMatch()) return true;
    return false;
}

class ForgetTest : public DbTest, public ::testing::WithParamInterface<const char*> {
protected:
    ForgetTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        signIn();
        layoutwalk::signIn();
    }
};


TEST_P(ForgetTest, CancelarGivesTheScreenBackAsFirstOpened) {
    const QString screen = QString::fromLatin1(GetParam());
    const QList<layoutwalk::Step> steps = layoutwalk::walk(screen);
    ASSERT_FALSE(steps.isEmpty()) << "no walk for " << GetParam();
    QStringList faults;
    // Each opening of the screen the walk makes, as it then stood.
    QList<std::pair<QPointer<ui::Form>, ScreenState>> opened;
    auto firstOpen = [&opened](ui::Form* f) -> const ScreenState* {
        for (const auto& [form, state] : opened)
            if (form == f) return &state;
        return nullptr;
    };
    for (const layoutwalk::Step& step : steps) {
        ui::Form* form = step.go();
        ASSERT_NE(form, nullptr) << step.name.toStdString();
        if (!firstOpen(form)) {
            // The step opened the screen (its first, or an opener of another context): it is
            // opened afresh the same way, recorded, and the step taken again on it.
            const QString context = g::CONTEXTO_ANTERIOR, name = form->formName();
            form->Unload();
            g::CONTEXTO_CHAMADOR = context;
            ui::Form* fresh = ui::Forms::byName(name);
            ASSERT_NE(fresh, nullptr) << step.name.toStdString();
            QCoreApplication::processEvents();
            opened.append({fresh, screenState(fresh)});
            form = step.go();
            ASSERT_EQ(form, fresh) << step.name.toStdString() << ": the walk opened the screen again";
        }
        auto* frame = qobject_cast<FormFrame*>(form);
        ASSERT_NE(frame, nullptr) << step.name.toStdString();
        frame->BTCANCELAR_Click();
        QCoreApplication::processEvents();
        for (const QString& d : stateDifferences(*firstOpen(form), screenState(form)))
            if (!kept(screen, step.name, d)) faults << step.name + QStringLiteral(" > Cancelar: ") + d;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Steps that go on from the one before (they do not start afresh), or that write what the
// same step taken again would find written.
const std::vector<std::pair<const char*, const char*>> kGoingOn = {
    {"MORVAN_FRMVELDO_ORDEMSERVICO", "^(CONFIRMAR|APROVAR LOTE|REPROVAR LOTE|SEL estorno|SEL estorno mostrado de novo)$"},
    {"MORVAN_FRMVELDO_VENDA", "^CONFIRMADO$"},
    {"MORVAN_FRMANALISEFALHA", "^(ENCERRAR|SEL MANUTENÇÃO)$"},
};

bool goesOn(const QString& screen, const QString& step) {
    for (const auto& [s, pattern] : kGoingOn)
        if (screen == QLatin1String(s) && QRegularExpression(QString::fromUtf8(pattern)).match(step).hasMatch()) return true;
    return false;
}

TEST_P(ForgetTest, EachStepShowsNothingOfTheStepBefore) {
    const QString screen = QString::fromLatin1(GetParam());
    const QList<layoutwalk::Step> steps = layoutwalk::walk(screen);
    ASSERT_FALSE(steps.isEmpty()) << "no walk for " << GetParam();
    QStringList faults;
    for (int i = 0; i < steps.size(); ++i) {
        const layoutwalk::Step& step = steps[i];
        ui::Form* form = step.go();
        ASSERT_NE(form, nullptr) << step.name.toStdString();
        if (i == 0 || goesOn(screen, step.name)) continue;
        QCoreApplication::processEvents();
        const ScreenState walked = screenState(form);
        // The same step on the screen opened afresh; the walk goes on from there.
        const QString context = g::CONTEXTO_ANTERIOR;
        form->Unload();
        g::CONTEXTO_CHAMADOR = context;
        ui::Form* fresh = step.go();
        ASSERT_NE(fresh, nullptr) << step.name.toStdString();
        QCoreApplication::processEvents();
        // The captions a record makes for itself are named by it; lists are loaded for their step.
        for (const QString& d : stateDifferences(screenState(fresh), walked, {.lists = false, .sameControls = false}))
            if (!kept(screen, step.name, d)) faults << steps[i - 1].name + QStringLiteral(" then ") + step.name + QStringLiteral(": ") + d;
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// A refused step shows nothing of what was refused: the screen is as it was before the refused
// input was given, but for what a screen keeps of it on purpose (below, a pattern over
// "screen:step:difference"), and the refusal is said.
const std::vector<Kept> kKeptAfterRefusal = {
    {":(RECUSADO|INFORMAR recusado)[^:]*:[A-Za-z0-9_/]*/(TXTNUMERO|TXTRMX|TXT52S): visível \"\" -> visível \"[^\"]*\"$",
     "the key box keeps the refused key for its correction: Enter after correcting it admits it (the workstation's Part empties it, and it does)"},
    {"^ZIVEZUVA_FRMORDEMSERVICO:RECUSADO [^:]*:GRIDDADOS: visível \"1x[0-9]+ [^\"]*\" -> visível \"1x[0-9]+ [^\"]*\"$",
     "the result list takes the columns of its kind of search when the search runs; a refused one leaves it empty"},
};

TEST_P(ForgetTest, ARefusalShowsNothingOfTheRefusedInput) {
    const QString screen = QString::fromLatin1(GetParam());
    const QList<layoutwalk::Step> steps = layoutwalk::walk(screen);
    ASSERT_FALSE(steps.isEmpty()) << "no walk for " << GetParam();
    QStringList faults;
    int refusals = 0;
    for (const layoutwalk::Step& step : steps) {
        if (!step.before) {
            ASSERT_NE(step.go(), nullptr) << step.name.toStdString();
            continue;
        }
        ++refusals;
        ui::Form* form = step.before();
        ASSERT_NE(form, nullptr) << step.name.toStdString();
        QCoreApplication::processEvents();
        const ScreenState before = screenState(form);
        ui->messages.clear();
        ASSERT_EQ(step.go(), form) << step.name.toStdString();
        QCoreApplication::processEvents();
        if (ui->messages.empty()) faults << step.name + QStringLiteral(": nothing was said");
        for (const QString& d : stateDifferences(before, screenState(form))) {
            const QString line = screen + QLatin1Char(':') + step.name + QLatin1Char(':') + d;
            if (std::none_of(kKeptAfterRefusal.begin(), kKeptAfterRefusal.end(),
                             [&line](const Kept& k) { return QRegularExpression(QString::fromUtf8(k.pattern)).match(line).hasMatch(); }))
                faults << step.name + QStringLiteral(": ") + d;
        }
    }
    EXPECT_GT(refusals, 0) << "the walk refuses nothing";
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Screens, ForgetTest, ::testing::ValuesIn(cancelling()));
// A folder may hold no such screen.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ForgetTest);

} // namespace
