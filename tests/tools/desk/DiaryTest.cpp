// The appointment diary: only its frame runs, and it keeps nothing.
#include "common/Globals.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/desk/SIS_FRMDIARIO.h"

using namespace testing_support;

namespace {

// Opens the diary, reads which controls it offers, picks its single step and leaves. The pick must
// change neither the state nor the visible list and must bring up no message. The fixture adds
// nothing to ScreenTest but a suite name.
class DiaryTest : public ScreenTest {
protected:
};

TEST_F(DiaryTest, OpensOnItsStepsAndAnEmptyListWithOnlyHelpAndLeave) {
    // The two contexts get different values, so that a diary copying the caller's "AGENDA" over
    // the earlier context would fail the check on "ANTES".
    g::CONTEXTO_CHAMADOR = QStringLiteral("AGENDA");
    g::CONTEXTO_ANTERIOR = QStringLiteral("ANTES");
    auto& f = ui::Forms::get<SIS_FRMDIARIO>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("AGENDA DE COMPROMISSO"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("DIARIO"));
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("ANTES"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("22001"));
    // The pick further down takes entry 0, so the test stops here without it.
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGLA A TELA DE AJUDA"));
    EXPECT_TRUE(f.GRIDDADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_TRUE(f.BTAJUDA->isVisibleTo(&f));
    EXPECT_FALSE(f.BTAJUDA->isEnabled());
    EXPECT_FALSE(f.BTAJUDA->toolTip().isEmpty());
    for (QWidget* b : std::initializer_list<QWidget*>{f.BTCANCELAR, f.BTENVIAR, f.BTEXCLUIR, f.BTLER, f.BtAlterar, f.BTANOTAR, f.BtImp, f.BTARQUIVAR})
        EXPECT_FALSE(b->isVisibleTo(&f)) << b->objectName().toStdString();
    EXPECT_EQ(f.BTENVIAR->toolTip(), SIS_FRMDIARIO::kSemAgenda);

    // A step leads nowhere: the screen stays as it was.
    ui->clear();
    f.CMBSEL->pick(f.CMBSEL->List(0));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(f.GRIDDADOS->isVisibleTo(&f));
    EXPECT_TRUE(ui->messages.isEmpty());
    // Leaving unloads the form, so f must not be used after this click.
    f.BtSair->click();
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_FRMDIARIO>());
}

} // namespace
