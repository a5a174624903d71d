/*
 * Exercises the hostproc handlers, free functions that take the host form as an argument and act
 * on its captions, state and buttons. The choice of loader is a plain function tested by itself;
 * the handlers run on the small host screens, set up through captions and then judged by the
 * state, the visible controls and the loaders called.
 */
#include "panels/HostProcedures.h"
#include "tests/panels/PanelTest.h"

using namespace panels_test;

namespace {

TEST(RmeSearchLoader, DepartmentAndStepChooseTheLoader) {
    using hostproc::RmeLoader;
    // The kind matters at step 5956 of 97605: "2" gives MaterialEstoque, "1" gives Material. Step
    // 77 there has no loader, and 225 gives Rme under 12345 just as under 97606.
    struct Case { const char* prc; const char* pke; const char* kind; RmeLoader loader; };
    const Case cases[] = {
        {"97601", "1", "", RmeLoader::Material},        {"97605", "5950", "", RmeLoader::MaterialEstoque},
        {"97605", "5956", "2", RmeLoader::MaterialEstoque}, {"97605", "5956", "1", RmeLoader::Material},
        {"97605", "77", "2", RmeLoader::None},           {"97606", "225", "", RmeLoader::Rme},
        {"97606", "226", "", RmeLoader::Material},       {"12345", "225", "", RmeLoader::Rme},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostproc::rmeSearchLoader(QString::fromLatin1(c.prc), QString::fromLatin1(c.pke), QString::fromLatin1(c.kind)), c.loader)
            << c.prc << " " << c.pke;
}

class HostProceduresTest : public PanelTest {};

TEST_F(HostProceduresTest, ProcedureChooserAndConsultButtonRestartTheConsole) {
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
        "INSERT INTO vantoris_doc_ast_procedimento (PRC, CFS, NOME_PROCEDIMENTO, SIT_REG) VALUES (14001, 140, 'PENDENCIA FISCAL', 'E')"));
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    // An empty choice sends the console back to its first state; a name is looked up, and the row
    // inserted above turns PENDENCIA FISCAL into 14001.
    hostproc::CMBSELECAO_Click(g, QString());
    EXPECT_EQ(g.state(), QStringLiteral("INICIAR"));
    hostproc::CMBSELECAO_Click(g, QStringLiteral("PENDENCIA FISCAL"));
    EXPECT_EQ(g.LBLPRC->Caption(), QStringLiteral("14001"));
    EXPECT_EQ(g.state(), QStringLiteral("SELECAO"));

    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    // The host class does not create this label itself, so the test adds it; the form, as its
    // parent, owns it.
    new ui::Label(QStringLiteral("LBLOUTROFORM"), &q, QString(), false);
    // A state other than INICIAR, so that the restart checked below can only come from the click.
    q.setState(QStringLiteral("RELATORIO"));
    hostproc::BTCSTA_Click(q);
    EXPECT_EQ(q.memberText(QStringLiteral("LBLOUTROFORM")), QStringLiteral("CSTA-VELDO"));
    EXPECT_EQ(q.state(), QStringLiteral("INICIAR"));
}

} // namespace

#include "platform/FlexGrid.h"

namespace {

TEST_F(HostProceduresTest, RmeSearchRunsItsLoaderAndHidesAndTheNumberTakesDigits) {
    auto& r = host<VIZOR_FRMPSS_RME>();
    r.LBLPRC->setCaption(QStringLiteral("97605"));
    r.LBLPKE->setCaption(QStringLiteral("77"));
    QList<hostproc::RmeLoader> ran;
    hostproc::BTPESQUISAR_Click_RME(r, QStringLiteral("1"), [&](hostproc::RmeLoader l) { ran << l; });
    EXPECT_TRUE(ran.isEmpty());   // no loader for this step, and the button still hides
    EXPECT_FALSE(shown(r.host.BTPESQUISAR()));
    r.LBLPKE->setCaption(QStringLiteral("5956"));
    // The list still holds one entry after this second run, which also shows that the handler
    // works with the button already hidden.
    hostproc::BTPESQUISAR_Click_RME(r, QStringLiteral("2"), [&](hostproc::RmeLoader l) { ran << l; });
    EXPECT_EQ(ran, QList<hostproc::RmeLoader>{hostproc::RmeLoader::MaterialEstoque});

    // The handler takes the key by reference and sets it to 0 to drop it. Comma and point are
    // dropped like letters, so only whole numbers can be typed.
    for (int k : {int(','), int('.'), int('a')}) {
        int key = k;
        hostproc::TXTNUMERO_KeyPress_RME(r, key);
        EXPECT_EQ(key, 0);
    }
    int key = 13;
    hostproc::TXTNUMERO_KeyPress_RME(r, key);
    EXPECT_EQ(r.state(), QStringLiteral("SEL"));
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    // Enter (13) and backspace (8) must pass along with the digits. The handler changes the copy
    // kk, so k can still name the key in a failure message.
    for (auto [k, kept] : {std::pair{int('5'), true}, {13, true}, {8, true}, {int('x'), false}, {int('.'), false}}) {
        int kk = k;
        hostproc::TXTRMR_KeyPress(g, kk);
        EXPECT_EQ(kk != 0, kept) << k;
    }
}

TEST_F(HostProceduresTest, ExportOfAnEmptyResultWritesNothingAndStillHides) {
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    // The grid lives on the stack with the form as parent; its destructor takes it off the form
    // when the test ends, so the form does not delete it again.
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), &g, 1, 2);
    // Shown first, so that finding it hidden afterwards proves the handler's work.
    g.BTEXCEL->setVisible(true);
    hostproc::BTEXCEL_Click(g, grid, g.BTEXCEL);
    EXPECT_FALSE(shown(g.BTEXCEL));
    EXPECT_TRUE(ui->openedFiles.isEmpty());
}

} // namespace
