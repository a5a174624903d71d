/*
 * Drives the product panel inside several of its host forms as a user would: choose a kind, choose
 * a key, fill a box, start the lookup, then read what panel and host show. The panel is reached as
 * h.product, but the key of the found product is read from the host's LBLCODPROD, so the checks
 * cover both sides. A lookup starts here by Enter, by LostFocus, by a direct call to
 * EXIBIR_TELA_PRODUTO, or is replaced by the picker form. Kind and key must be set before the
 * lookup, because both decide what can be found. Messages pile up in ui->messages, so a test that
 * expects a miss clears them first.
 */
#include "tests/panels/PanelTest.h"

#include <QAccessible>
#include <QFont>

using namespace panels_test;

namespace {

class ProductPanelTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Each row serves a case: 1 is a service item (TC 'S') with a family, 2 a commerce item
        // (TC 'E'), 3 is inactive and must not be found, and 4 has both LIKE wildcards in its
        // code, a 43-character name and no part number.
        sql(V, QStringLiteral(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, cFamProd, SIT_REG) VALUES"
            " (1, 'A100', 'MONITOR', 'S', 7, 'E'),"
            " (2, 'B200', 'TECLADO SEM FIO', 'E', NULL, 'E'),"
            " (3, 'C300', 'INATIVO', 'S', NULL, 'X'),"
            " (4, 'D_4%', 'PRODUTO COM NOME LONGO DEMAIS PARA O ROTULO', 'S', NULL, 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (1, 'PN-1'), (2, 'PN-CLIENTE-12');"));
    }
};

TEST_F(ProductPanelTest, TypedCodeNameAndPartNumberBecomeTheProductKey) {
    auto& h = host<VIZOR_FRMPSS_RMR>();
    auto* p = h.product;
    p->OPTTIPO_SERVICO_Click();
    EXPECT_EQ(p->FRAPRODUTO->Caption(), QStringLiteral("PRODUTO"));
    p->OPTBUSCA_CODIGO_Click();
    // The closing \r is what starts the lookup; nothing else in this step calls it.
    ui::sendKeys(p->TXTCODPECA, QStringLiteral("a1,.00\r"));   // upper-cased by the form, comma and point dropped
    EXPECT_EQ(p->TXTCODPECA->Text(), QStringLiteral("A100"));
    EXPECT_EQ(h.caption("LBLCODPROD"), QStringLiteral("1"));
    EXPECT_EQ(p->LBLCODIGO->Caption(), QStringLiteral("A100"));
    EXPECT_EQ(p->LBLPRODUTO->Caption(), QStringLiteral("MONITOR"));
    EXPECT_EQ(p->LBLPNCLIENTE->Caption(), QStringLiteral("PN-1"));
    EXPECT_EQ(p->LBLPRODUTO->font().pointSize(), 24);
    EXPECT_EQ(p->LBLPNCLIENTE->font().pointSize(), 24);
    EXPECT_FALSE(shown(p->FRAPRODUTO));
    EXPECT_TRUE(shown(p->FRAPRODUTO_SELECIONADO));
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));

    // The second search changes the kind as well as the key: product 2 has TC 'E' and would be
    // missed while the service option is still chosen.
    p->BTAPAGADOR_Click();
    p->OPTTIPO_COMERCIO_Click();
    p->OPTBUSCA_NOME_Click();
    EXPECT_EQ(p->LBLMCSTPNPRODUTO->Caption(), QStringLiteral("PRODUTO"));
    EXPECT_TRUE(shown(p->TXTPNCLIENTE));
    EXPECT_FALSE(shown(p->TXTCODPECA));
    // Lower-case typing must still match the stored upper-case name. The whole name is typed
    // because a part of one is a miss, as "MONI" shows further down.
    ui::sendKeys(p->TXTPNCLIENTE, QStringLiteral("teclado sem fio\r"));
    EXPECT_EQ(h.caption("LBLCODPROD"), QStringLiteral("2"));
    // The size of its length (20), a little smaller where two lines of it do not fit the box.
    EXPECT_LE(p->LBLPRODUTO->font().pointSize(), 20);
    // With the check above this allows 18 to 20 points, so the test does not depend on the exact
    // metrics of the installed font.
    EXPECT_GE(p->LBLPRODUTO->font().pointSize(), 18);
    // The wrapped text has to fit the label's height at its present width, with two pixels of
    // tolerance.
    EXPECT_LE(p->LBLPRODUTO->heightForWidth(p->LBLPRODUTO->width()), p->LBLPRODUTO->height() + 2);
    EXPECT_EQ(p->LBLPNCLIENTE->font().pointSize(), 10);   // 13 characters

    // The kind is not chosen again after this clear, yet the commerce product must still be found
    // by its part number.
    p->BTAPAGADOR_Click();
    p->OPTBUSCA_PNCLIENTE_Click();
    EXPECT_EQ(p->LBLMCSTPNPRODUTO->Caption(), QStringLiteral("PN CLIENTE"));
    ui::sendKeys(p->TXTPNCLIENTE, QStringLiteral("PN-CLIENTE-12\r"));
    EXPECT_EQ(h.caption("LBLCODPROD"), QStringLiteral("2"));
    EXPECT_EQ(p->LBLCODIGO->Caption(), QStringLiteral("B200"));
    // None of the three hits may raise a message.
    EXPECT_TRUE(ui->messages.isEmpty());
}

// The key's box is heard by the key its option chooses, never by the instruction over it.
TEST_F(ProductPanelTest, TheKeyBoxIsHeardByTheKeyItTakes) {
    auto& h = host<VIZOR_FRMPSS_RMR>();
    auto* p = h.product;
    // Reads the name that assistive technology is given for the widget.
    auto heard = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    h.show();
    p->OPTBUSCA_CODIGO_Click();
    ui::nameInputs(&h);
    EXPECT_EQ(heard(p->TXTCODPECA), QStringLiteral("CODIGO"));
    p->OPTBUSCA_PNCLIENTE_Click();
    // Named a second time because the option has changed both the box in use and the caption over
    // it.
    ui::nameInputs(&h);
    EXPECT_EQ(heard(p->TXTPNCLIENTE), QStringLiteral("PN CLIENTE"));
    h.hide();
}

TEST_F(ProductPanelTest, MissesNameTheirKeyAndLeaveNoEarlierProduct) {
    // Pairs the option to click with a key that must miss and the exact message for that key.
    struct Case { void (ProductPanel::*option)(); QString text; QString message; };
    const QList<Case> cases = {
        {&ProductPanel::OPTBUSCA_CODIGO_Click, QStringLiteral("C300"), QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS")},
        {&ProductPanel::OPTBUSCA_NOME_Click, QStringLiteral("MONI"), QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS")},
        {&ProductPanel::OPTBUSCA_PNCLIENTE_Click, QStringLiteral("PN-%"), QStringLiteral("NÃO FOI LOCALIZADO O PN DO CLIENTE PESQUISADO NA TABELA DE PRODUTOS")},
    };
    auto& h = host<VIZOR_FRMRELATORIOS>();
    auto* p = h.product;
    p->OPTTIPO_SERVICO_Click();
    for (const Case& c : cases) {
        // Every round first finds A100, so there is an earlier product to wipe. Without that hit
        // the empty-label checks below would pass for nothing, hence the ASSERT.
        p->OPTBUSCA_CODIGO_Click();
        p->TXTCODPECA->setText(QStringLiteral("A100"));
        p->EXIBIR_TELA_PRODUTO();
        ASSERT_EQ(h.caption("LBLCODPROD"), QStringLiteral("1"));
        (p->*c.option)();
        (p->OPTBUSCA_CODIGO->Value() ? p->TXTCODPECA : p->TXTPNCLIENTE)->setText(c.text);
        ui->messages.clear();
        p->EXIBIR_TELA_PRODUTO();
        // Compares the whole list, so a second message would fail as well as a wrong one.
        EXPECT_EQ(ui->texts(), QStringList{c.message});
        EXPECT_EQ(h.caption("LBLCODPROD"), QString());
        EXPECT_EQ(p->LBLCODIGO->Caption(), QString());
        EXPECT_TRUE(shown(p->FRAPRODUTO));
        EXPECT_FALSE(shown(p->FRAPRODUTO_SELECIONADO));
    }
    // The kind narrows too: a commerce product is not found among the service ones.
    p->OPTBUSCA_CODIGO_Click();
    // B200 exists and is active, but the service option chosen before the loop is still in force.
    p->TXTCODPECA->setText(QStringLiteral("B200"));
    ui->messages.clear();
    p->EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(ui->messages.size(), 1);
}

TEST_F(ProductPanelTest, HostDifferencesOfTheLookupAndTheKeys) {
    // Quality workstation: family code, search button hidden on a miss, lookup on leaving the box.
    auto& v = host<MORVAN_FRMVELDO_ORDEMSERVICO>();
    // This host starts with the service kind already chosen, so no kind is clicked before the
    // lookup.
    EXPECT_TRUE(v.product->OPTTIPO_SERVICO->Value());
    v.product->OPTBUSCA_CODIGO_Click();
    v.product->TXTCODPECA->setText(QStringLiteral("A100"));
    v.product->TXTCODPECA->LostFocus();
    EXPECT_EQ(v.caption("LBLcFamProd"), QStringLiteral("7"));
    v.product->BTAPAGADOR_Click();
    EXPECT_EQ(v.caption("LBLcFamProd"), QStringLiteral("7"));   // the clear button keeps the family
    v.product->TXTCODPECA->setText(QStringLiteral("ZZZ"));
    v.product->EXIBIR_TELA_PRODUTO();
    EXPECT_FALSE(shown(v.host.BTPESQUISAR()));
    // A miss empties the family, unlike the clear button just above.
    EXPECT_EQ(v.caption("LBLcFamProd"), QString());

    // Pendency console: a hit hides and unticks the group-by-product option; clear brings it back.
    auto& r = host<VIZOR_FRMRELATORIOS>();
    auto* chk = r.findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_PRODUTO"));
    // Ticked beforehand so that the hit has something to untick.
    chk->setValueQuiet(1);
    r.product->OPTTIPO_SERVICO_Click();
    r.product->OPTBUSCA_CODIGO_Click();
    r.product->TXTCODPECA->setText(QStringLiteral("A100"));
    r.product->EXIBIR_TELA_PRODUTO();
    EXPECT_FALSE(shown(chk));
    EXPECT_EQ(chk->Value(), 0);
    r.product->BTAPAGADOR_Click();
    EXPECT_TRUE(shown(chk));

    // QC report console: the full stop is swallowed in the name box, and the search button is left alone.
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    q.product->OPTBUSCA_NOME_Click();
    // Both consoles drop the comma, but the full stop stays in the other one: "A.B,C" becomes
    // "ABC" here and "A.BC" there.
    ui::sendKeys(q.product->TXTPNCLIENTE, QStringLiteral("A.B,C"));
    EXPECT_EQ(q.product->TXTPNCLIENTE->Text(), QStringLiteral("ABC"));
    r.product->OPTBUSCA_NOME_Click();
    ui::sendKeys(r.product->TXTPNCLIENTE, QStringLiteral("A.B,C"));
    EXPECT_EQ(r.product->TXTPNCLIENTE->Text(), QStringLiteral("A.BC"));
    // Hidden by hand first, so a hit that showed the button, as in the first test, would be
    // noticed.
    q.host.BTPESQUISAR()->setVisible(false);
    q.product->OPTTIPO_SERVICO_Click();
    q.product->OPTBUSCA_CODIGO_Click();
    q.product->TXTCODPECA->setText(QStringLiteral("A100"));
    q.product->EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(q.caption("LBLCODPROD"), QStringLiteral("1"));
    EXPECT_FALSE(shown(q.host.BTPESQUISAR()));

    // Choosing a key empties both boxes but keeps the chosen product; the hint empties the code box only.
    q.product->TXTPNCLIENTE->setText(QStringLiteral("X"));
    q.product->OPTBUSCA_PNCLIENTE_Click();
    EXPECT_TRUE(q.product->TXTPNCLIENTE->Text().isEmpty());
    EXPECT_EQ(q.caption("LBLCODPROD"), QStringLiteral("1"));
    // Both boxes are filled so that emptying one and keeping the other can be told apart.
    q.product->TXTCODPECA->setText(QStringLiteral("K"));
    q.product->TXTPNCLIENTE->setText(QStringLiteral("P"));
    q.product->LBLMCSTCODIGO_Click();
    EXPECT_TRUE(q.product->TXTCODPECA->Text().isEmpty());
    EXPECT_EQ(q.product->TXTPNCLIENTE->Text(), QStringLiteral("P"));
}

TEST_F(ProductPanelTest, LongNamesAndPartNumbersGetSmallerFonts) {
    auto& h = host<VIZOR_FRMPSS_RME>();
    h.product->OPTTIPO_SERVICO_Click();
    h.product->OPTBUSCA_CODIGO_Click();
    // This first hit sets the part number label to 24 points, the size that the next product,
    // having no part number, must leave in place.
    h.product->TXTCODPECA->setText(QStringLiteral("A100"));
    h.product->EXIBIR_TELA_PRODUTO();
    h.product->TXTCODPECA->setText(QStringLiteral("D_4%"));   // wildcard characters are plain text
    h.product->EXIBIR_TELA_PRODUTO();
    EXPECT_EQ(h.caption("LBLCODPROD"), QStringLiteral("4"));
    // The name has 43 characters and drops to 8 points, against 24 for the 7 of "MONITOR".
    EXPECT_EQ(h.product->LBLPRODUTO->font().pointSize(), 8);
    EXPECT_EQ(h.product->LBLPNCLIENTE->Caption(), QString());
    EXPECT_EQ(h.product->LBLPNCLIENTE->font().pointSize(), 24);   // no part number: size kept
}

TEST_F(ProductPanelTest, PickerOpensWithTheHostAsCaller) {
    {
        // Without the picker the button rests.
        const ui::Forms::Replacement noPicker(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), {});
        // The host must be created inside this block, while the picker is replaced by an empty
        // entry.
        auto& h = host<VIZOR_FRMGERENCIAFISCAL>();
        EXPECT_FALSE(h.product->BTCSTPRODUTO->isEnabled());
    }
    // Drops the host made without a picker, so that the next one is created with the picker
    // available.
    ui::Forms::unloadAll();
    auto& h = host<VIZOR_FRMGERENCIAFISCAL>();
    EXPECT_TRUE(h.product->BTCSTPRODUTO->isEnabled());
    QString context;
    // The handler copies the global caller text while the picker is being shown; the check after
    // the click relies on the handler having run by then.
    ui->onShow(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), [&](ui::Form* f) {
        context = g::CONTEXTO_CHAMADOR;
        f->Unload();
    });
    h.product->BTCSTPRODUTO_Click();
    EXPECT_EQ(context, QStringLiteral("GERENCIA FISCAL"));
}

} // namespace

namespace {

TEST_F(ProductPanelTest, PickerHandsTheProductBackToTheManagementConsole) {
    auto& h = host<VIZOR_FRMGERENCIAFISCAL>();
    h.product->OPTTIPO_SERVICO_Click();
    // Hidden first, so that the last check proves the handed-back product reveals it.
    h.host.BTPESQUISAR()->setVisible(false);
    ui->onShow(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), [&](ui::Form* f) {
        // Fills the picker's result labels directly instead of searching in it, then confirms. If
        // the confirm button is not found, nothing is clicked and the checks below fail.
        f->setMemberText(QStringLiteral("LBLCODPROD"), QStringLiteral("1"));
        f->setMemberText(QStringLiteral("LBLCODIGO"), QStringLiteral("A100"));
        f->setMemberText(QStringLiteral("LBLPRODUTO"), QStringLiteral("MONITOR"));
        f->setMemberText(QStringLiteral("LBLPNCLIENTE"), QStringLiteral("PN-1"));
        if (auto* b = f->findChild<ui::CommandButton*>(QStringLiteral("BTCONFIRMAR"))) b->click();
    });
    h.product->BTCSTPRODUTO_Click();
    EXPECT_EQ(h.caption("LBLCODPROD"), QStringLiteral("1"));
    EXPECT_EQ(h.product->LBLCODIGO->Caption(), QStringLiteral("A100"));
    EXPECT_TRUE(shown(h.product->FRAPRODUTO_SELECIONADO));
    EXPECT_FALSE(shown(h.product->FRAPRODUTO));
    EXPECT_TRUE(shown(h.host.BTPESQUISAR()));
}

} // namespace
