/*
 * Exercises the product picker: how an opener hands itself over, how the search kinds fill the
 * grid, and how the chosen product returns to the opener. Small host forms stand in for the
 * calling screens, each with the controls the hand-over reads and the hand-back writes. A typical
 * path goes from picker::handOverFrom() through the registry to the picker, then a search, a click
 * on a grid row that moves the state from INICIAR to SEL, and a confirm that fills the host and
 * unloads the picker. The picker works from what was handed over at opening, so a host's options
 * must be set before that call. Long result lists arrive in portions as the grid scrolls.
 */
#include "common/Globals.h"
#include "db/Connection.h"
#include "panels/ProductHandBack.h"
#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

#include <QSet>

using namespace testing_support;

namespace pickerhosts {

// A screen carrying the product search panel, with a real caller's name and title.
class HostBase : public ui::Form {
public:
    // Each control is created with a parent widget, so Qt destroys it with the form and no delete
    // is needed. The title is what identifies the caller to the picker.
    explicit HostBase(const QString& title) {
        LBLFORMULARIO = new ui::Label(QStringLiteral("LBLFORMULARIO"), this, title, false);
        FRAPRODUTO = new ui::Frame(QStringLiteral("FRAPRODUTO"), this, QStringLiteral("ESTOQUE"));
        FRATIPODEESTOQUE = new ui::Frame(QStringLiteral("FRATIPODEESTOQUE"), FRAPRODUTO);
        OPTTIPO_COMERCIO = new ui::OptionButton(QStringLiteral("OPTTIPO_COMERCIO"), FRATIPODEESTOQUE, QStringLiteral("COMERCIO"));
        OPTTIPO_SERVICO = new ui::OptionButton(QStringLiteral("OPTTIPO_SERVICO"), FRATIPODEESTOQUE, QStringLiteral("SERVIÇO"));
        // Commerce is the default, so a test about service items has to select the other option
        // before opening the picker.
        OPTTIPO_COMERCIO->setValue(true);
        FRAPRODUTO_SELECIONADO = new ui::Frame(QStringLiteral("FRAPRODUTO_SELECIONADO"), this);
        // Starts hidden while FRAPRODUTO is shown; handing back a product swaps the two.
        FRAPRODUTO_SELECIONADO->setVisible(false);
        LBLCODIGO = new ui::Label(QStringLiteral("LBLCODIGO"), FRAPRODUTO_SELECIONADO);
        LBLPRODUTO = new ui::Label(QStringLiteral("LBLPRODUTO"), FRAPRODUTO_SELECIONADO);
        LBLPNCLIENTE = new ui::Label(QStringLiteral("LBLPNCLIENTE"), FRAPRODUTO_SELECIONADO);
        LBLCODPROD = new ui::Label(QStringLiteral("LBLCODPROD"), this, QString(), false);
        LBLcFamProd = new ui::Label(QStringLiteral("LBLcFamProd"), this, QString(), false);
        BTPESQUISAR = new ui::CommandButton(QStringLiteral("BTPESQUISAR"), this, QStringLiteral("&Pesquisar"));
        // Starts hidden because the hosts differ here: some hand-backs show this button and others
        // leave it alone.
        BTPESQUISAR->setVisible(false);
    }
    ui::Label *LBLFORMULARIO, *LBLCODIGO, *LBLPRODUTO, *LBLPNCLIENTE, *LBLCODPROD, *LBLcFamProd;
    ui::Frame *FRAPRODUTO, *FRATIPODEESTOQUE, *FRAPRODUTO_SELECIONADO;
    ui::OptionButton *OPTTIPO_COMERCIO, *OPTTIPO_SERVICO;
    ui::CommandButton* BTPESQUISAR;
};

// The picker turns this title, RELATORIO VIZOR, into the operation name RELATORIOS VIZOR, so the
// two texts are not interchangeable.
class VIZOR_FRMRELATORIOS : public HostBase {
    Q_OBJECT
public:
    VIZOR_FRMRELATORIOS() : HostBase(QStringLiteral("RELATORIO VIZOR")) {}
};
// For this screen the title and the picker's operation name are the same text.
class VIZOR_FRMGERENCIAFISCAL : public HostBase {
    Q_OBJECT
public:
    VIZOR_FRMGERENCIAFISCAL() : HostBase(QStringLiteral("GERENCIA FISCAL")) {}
};
// The picker does not identify this title: the operation stays empty and the host's commerce or
// service option is not copied.
class MORVAN_FRMVELDO_ORDEMSERVICO : public HostBase {
    Q_OBJECT
public:
    MORVAN_FRMVELDO_ORDEMSERVICO() : HostBase(QStringLiteral("VELDO-OS")) {}
};
class ESTOQUE_FRMCSTA_RELESTOQUE : public HostBase {
    Q_OBJECT
public:
    ESTOQUE_FRMCSTA_RELESTOQUE() : HostBase(QStringLiteral("CSTA RELESTOQUE")) {}
};

} // namespace pickerhosts

namespace {

using Picker = SIS_FRMACESSO_CSTPRODUTO;
using namespace pickerhosts;

// Runs on the demo data, so the product codes, brand names and row counts in these tests refer to
// that data set.
class PickerFormTest : public DbTest {
protected:
    // Set in the constructor, because GoogleTest calls SetUp() after construction and the base
    // class's SetUp() runs before anything else here.
    PickerFormTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        // The globals outlive a single test within the process, so one test's caller or error code
        // would otherwise reach the next.
        g::resetAll();
        loadDemo();
    }
    // The opener's steps of the product panel, short of the modal display.
    Picker& open(HostBase& host) {
        // Loads the picker and hands the host over without Show(), so the test goes on with the
        // picker open. The cast relies on the form registered under this name.
        return *static_cast<Picker*>(viewer::registry::handOver(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), picker::handOverFrom(host)));
    }
    // The carriage return is the Enter key that starts a search. The keys go into the box as it
    // stands, so a test that searches twice empties it in between.
    static void typeName(Picker& p, const QString& text) { ui::sendKeys(p.TXTPESQUISA, text + QStringLiteral("\r")); }
    // Asks whether the widget would be visible if top were, so it also works for forms that were
    // never put on the screen.
    static bool shown(QWidget* w, QWidget* top) { return w->isVisibleTo(top); }
    // Row 0 is the header, so a grid with Rows() equal to 1 holds no data.
    static int dataRows(const ui::FlexGrid* g) { return g->Rows() - 1; }
};

TEST_F(PickerFormTest, OpeningShowsTheSearchTabWithDirectGrid) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    // Set to the opener's title beforehand: the picker must leave it alone and keep its own title
    // in its label.
    g::FORMULARIO_ATUAL = QStringLiteral("RELATORIO VIZOR");
    Picker& p = open(host);
    EXPECT_EQ(p.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(p.LBLFORMULARIO->Caption(), QStringLiteral("CST PRODUTO"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("RELATORIO VIZOR"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NÃO"));
    EXPECT_EQ(p.LBLSELECAO->Caption(), QStringLiteral("CONSULTA DE PRODUTOS - TESSIRONDO"));
    EXPECT_EQ(p.LBLPRC->Caption(), QStringLiteral("22815"));
    EXPECT_EQ(p.LBLPKE->Caption(), QStringLiteral("304"));
    EXPECT_EQ(p.LBLSEL->Caption(), QStringLiteral("CST PRODUTO-CONSULTAR O ESTOQUE DE PRODUTOS"));
    // One tab is visible at a time: the search tab now, and tab 1 in its place once a product is
    // chosen.
    EXPECT_TRUE(p.TABGERAL->TabVisible(0));
    EXPECT_FALSE(p.TABGERAL->TabVisible(1));
    EXPECT_FALSE(p.TABGERAL->TabVisible(2));
    EXPECT_EQ(p.TABGERAL->Tab(), 0);
    EXPECT_EQ(p.CMBCSTESTOQUE->Text(), QStringLiteral("DIRETO GRID"));
    EXPECT_EQ(p.CMBCSTESTOQUE->ListCount(), 19);   // the kind offered only to other modules is left out
    EXPECT_TRUE(shown(p.FRAGRID, &p));
    EXPECT_FALSE(shown(p.FRACODIGOPECA, &p) || shown(p.FRAPROCURA, &p) || shown(p.FRAPNCLIENTE, &p));
    EXPECT_EQ(p.FRAGRID->Caption(), Picker::kModoEnter);
    EXPECT_TRUE(p.OPTQQPARTE->Value());
    EXPECT_FALSE(shown(p.BTPESQUISAR, &p) || shown(p.BTCONFIRMAR, &p));
    EXPECT_TRUE(shown(p.BtSair, &p) && shown(p.BTVOLTAR, &p) && shown(p.BTAJUDA, &p));
    EXPECT_TRUE(p.LBLAJUDA->Caption().startsWith(QStringLiteral("DIGITE O NOME DO PRODUTO E TECLE ENTER,")));
    EXPECT_EQ(p.CmbProducao->Text(), QString());
    // The last entry stands for no restriction, and yet nothing is preselected.
    EXPECT_EQ(p.CmbProducao->List(p.CmbProducao->ListCount() - 1), QStringLiteral("TODOS"));
    EXPECT_EQ(p.CMBORDEM->Text(), QStringLiteral("DESCRIÇÃO"));
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(0, 3), QStringLiteral("DESCRIÇÃO DO PRODUTO"));
    // Identified as the fiscal-pendency report console, its commerce option copied, unlocked.
    EXPECT_EQ(p.LBLOPERACAO->Caption(), QStringLiteral("RELATORIOS VIZOR"));
    EXPECT_EQ(p.LBLTE->Caption(), QStringLiteral("1"));
    EXPECT_TRUE(p.OPTTIPO_COMERCIO->Value());
    EXPECT_EQ(p.FRAPRODUTO->Caption(), QStringLiteral("ESTOQUE"));
    // Tested only up to FRAPRODUTO, so a disabled ancestor further out would not count against it.
    EXPECT_TRUE(p.FRACOMSERV->isEnabledTo(p.FRAPRODUTO));
    EXPECT_EQ(p.LBLESTOQUE->Caption(), QStringLiteral("ESTOQUE DE VENDA"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(PickerFormTest, CallerServiceOptionIsCopied) {
    auto& host = ui::Forms::get<VIZOR_FRMGERENCIAFISCAL>();
    // Has to precede open(), since the option is read when the hand-over is made.
    host.OPTTIPO_SERVICO->setValue(true);
    Picker& p = open(host);
    EXPECT_EQ(p.LBLOPERACAO->Caption(), QStringLiteral("GERENCIA FISCAL"));
    EXPECT_TRUE(p.OPTTIPO_SERVICO->Value());
    // The copied option also changes the wording: ESTOQUE and ESTOQUE DE VENDA belong to commerce,
    // PRODUTO and PRODUTOS DE SERVIÇO to service.
    EXPECT_EQ(p.FRAPRODUTO->Caption(), QStringLiteral("PRODUTO"));
    EXPECT_EQ(p.LBLESTOQUE->Caption(), QStringLiteral("PRODUTOS DE SERVIÇO"));
    EXPECT_TRUE(p.FRACOMSERV->isEnabledTo(p.FRAPRODUTO));
    // A name search then lists service items only.
    typeName(p, QStringLiteral("REPARO"));
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 3);
}

// The picker works on what its opener handed over when it opened it, never on what the
// opener's controls say by then.
TEST_F(PickerFormTest, TheCallersOptionComesFromWhatItHandedOver) {
    auto& host = ui::Forms::get<VIZOR_FRMGERENCIAFISCAL>();
    host.OPTTIPO_SERVICO->setValue(true);
    // Made separately from the opening, so that the host can be changed between the two.
    const viewer::HandOver h = picker::handOverFrom(host);
    EXPECT_EQ(h.caller, QStringLiteral("GERENCIA FISCAL"));
    EXPECT_EQ(h.state, QStringLiteral("INICIAR"));
    // The key carries the option as a typed value; false means that service was selected.
    EXPECT_FALSE(viewer::readKey<picker::OpenerKey>(h.key).commerce);
    // Changed after the hand-over was made. A picker that read the host's controls would now open
    // on commerce.
    host.OPTTIPO_COMERCIO->setValue(true);
    auto& p = *static_cast<Picker*>(viewer::registry::handOver(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), h));
    EXPECT_EQ(p.LBLOPERACAO->Caption(), QStringLiteral("GERENCIA FISCAL"));
    EXPECT_TRUE(p.OPTTIPO_SERVICO->Value());
    EXPECT_EQ(p.FRAPRODUTO->Caption(), QStringLiteral("PRODUTO"));
    EXPECT_EQ(p.LBLESTOQUE->Caption(), QStringLiteral("PRODUTOS DE SERVIÇO"));
    // Still loaded, the picker takes a new opener's hand-over as its own.
    host.OPTTIPO_COMERCIO->setValue(true);
    // The picker is still loaded, so this reaches the same object p refers to, and the new option
    // must replace the earlier one.
    viewer::registry::handOver(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), picker::handOverFrom(host));
    EXPECT_TRUE(p.OPTTIPO_COMERCIO->Value());
    EXPECT_EQ(p.FRAPRODUTO->Caption(), QStringLiteral("ESTOQUE"));
}

TEST_F(PickerFormTest, ChosenProductGoesBackIntoTheReportConsole) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    // Plays the user's part while the form is shown. It must be registered before Show(), which
    // here comes back once the picker has been confirmed and unloaded.
    ui->onShow(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), [&](ui::Form* f) {
        auto& p = *static_cast<Picker*>(f);
        // Switches to names that begin with the text. The lower-case cabo u still finds CABO USB
        // TIPO C.
        p.OPTCOMECA->setValue(true);
        typeName(p, QStringLiteral("cabo u"));
        // Both rows are the same product, once for each customer part number. Asserted because the
        // click below needs row 2 to exist.
        ASSERT_EQ(dataRows(p.GRIDESTOQUE), 2);   // two customer part numbers
        // Holds the number of the last data row filled, which equals the count of products listed
        // so far.
        EXPECT_EQ(p.LINHA_GRID, 2);
        p.GRIDESTOQUE->clickCell(0, 1);          // header: nothing
        EXPECT_EQ(p.state(), QStringLiteral("INICIAR"));
        p.GRIDESTOQUE->clickCell(2, 3);
        // A click on a data row loads the product and moves to SEL, which swaps the tabs and
        // brings up the buttons to search again or confirm.
        EXPECT_EQ(p.state(), QStringLiteral("SEL"));
        EXPECT_TRUE(p.TABGERAL->TabVisible(1));
        EXPECT_FALSE(p.TABGERAL->TabVisible(0));
        EXPECT_EQ(p.TABGERAL->Tab(), 1);
        EXPECT_TRUE(shown(p.BTPESQUISAR, &p) && shown(p.BTCONFIRMAR, &p));
        EXPECT_EQ(p.LBLCODPROD->Caption(), QStringLiteral("2"));
        EXPECT_EQ(p.LBLPRODUTO->Caption(), QStringLiteral("CABO USB TIPO C"));
        EXPECT_EQ(p.LBLPRODUTO->font().pointSize(), 18);
        EXPECT_EQ(p.LBLQTD_ATUAL->Caption(), QStringLiteral("0"));
        EXPECT_EQ(p.LBLCLASSEFISCAL->Caption(), QStringLiteral("85444200"));
        EXPECT_EQ(p.LBLNCM->Caption(), QStringLiteral("85444200"));
        EXPECT_EQ(dataRows(p.GRIDPNCLIENTE), 2);
        EXPECT_EQ(p.GRIDPNCLIENTE->TextMatrix(1, 1), QStringLiteral("ALFA EQUIPAMENTOS"));
        // Must stay the last step on p: confirming writes to the host and unloads the picker.
        p.BTCONFIRMAR->click();
    });
    // The variable bears the name of the namespace. This still compiles, because a name before ::
    // is looked up among namespaces and types, not variables.
    ui::Form* picker = viewer::registry::handOver(QStringLiteral("SIS_FRMACESSO_CSTPRODUTO"), picker::handOverFrom(host));
    picker->Show();
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("SIS_FRMACESSO_CSTPRODUTO")});
    EXPECT_FALSE(ui::Forms::isLoaded<Picker>());
    EXPECT_EQ(host.LBLCODPROD->Caption(), QStringLiteral("2"));
    EXPECT_EQ(host.LBLCODIGO->Caption(), QStringLiteral("CB-1002"));
    EXPECT_EQ(host.LBLPRODUTO->Caption(), QStringLiteral("CABO USB TIPO C"));
    EXPECT_EQ(host.LBLPNCLIENTE->Caption(), QStringLiteral("ALF-USBC"));
    // The swap of frames tells the user that a product is in place of the search.
    EXPECT_FALSE(shown(host.FRAPRODUTO, &host));
    EXPECT_TRUE(shown(host.FRAPRODUTO_SELECIONADO, &host));
    EXPECT_FALSE(shown(host.BTPESQUISAR, &host));   // pattern A leaves the search button as it was
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(PickerFormTest, PartNumberSearchHandsBackToTheManagementConsole) {
    auto& host = ui::Forms::get<VIZOR_FRMGERENCIAFISCAL>();
    host.OPTTIPO_SERVICO->setValue(true);
    Picker& p = open(host);
    p.CMBCSTESTOQUE->pick(QStringLiteral("PN CLIENTE"));
    EXPECT_TRUE(shown(p.FRAPNCLIENTE, &p));
    EXPECT_GE(p.CMBPARTN->ListCount(), 2);   // customer schemes only
    // GAMA PECAS is in the demo data but is no customer scheme, so it must not be offered.
    for (int i = 0; i < p.CMBPARTN->ListCount(); ++i) EXPECT_NE(p.CMBPARTN->List(i), QStringLiteral("GAMA PECAS"));
    // The number is asked for first and the scheme second: an empty box gives this message, and a
    // number without a scheme gives the next one.
    ui::sendKeys(p.TXTPNCLIENTE, QStringLiteral("\r"));
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"));
    ui::sendKeys(p.TXTPNCLIENTE, QStringLiteral("BT-M24\r"));
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"));
    // Picking a scheme stores its code and empties the number box, so the number has to be typed
    // after the scheme.
    p.CMBPARTN->pick(QStringLiteral("ALFA EQUIPAMENTOS"));
    EXPECT_EQ(p.LBLcPARTN->Caption(), QStringLiteral("1"));
    EXPECT_TRUE(p.TXTPNCLIENTE->text().isEmpty());
    // BT-M24 belongs to another scheme. The search must honour the chosen one, find nothing and
    // leave no product code behind.
    ui::sendKeys(p.TXTPNCLIENTE, QStringLiteral("BT-M24\r"));   // another scheme's number
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"));
    EXPECT_EQ(ui->last().title, Picker::kTituloMsg);
    EXPECT_TRUE(p.LBLCODPROD->Caption().isEmpty());
    p.CMBPARTN->pick(QStringLiteral("BETA SERVICOS"));
    ui::sendKeys(p.TXTPNCLIENTE, QStringLiteral("BT-M.24\r"));   // the full stop never reaches the box
    // The typed BT-M.24 arrives as BT-M24, which in this scheme belongs to product 8.
    EXPECT_EQ(p.LBLCODPROD->Caption(), QStringLiteral("8"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 2), QStringLiteral("BT-M24"));
    p.GRIDESTOQUE->clickCell(1, 0);
    p.BTCONFIRMAR_Click();
    EXPECT_EQ(host.LBLCODPROD->Caption(), QStringLiteral("8"));
    EXPECT_EQ(host.LBLCODIGO->Caption(), QStringLiteral("MN-6001"));
    EXPECT_EQ(host.LBLPNCLIENTE->Caption(), QStringLiteral("BT-M24"));
    // On this host the hand-back shows the search button, unlike on the report console.
    EXPECT_TRUE(shown(host.BTPESQUISAR, &host));
    EXPECT_TRUE(shown(host.FRAPRODUTO_SELECIONADO, &host));
}

TEST_F(PickerFormTest, VoltarSairAndAnEmptyChoiceLeaveTheCallerAsItWas) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    // A value already present lets the test tell an untouched caption from one that was emptied.
    host.LBLCODPROD->setCaption(QStringLiteral("77"));
    Picker& p = open(host);
    // The outcome is kept in lastCheck(), and BTCONFIRMAR_Click acts on the same check, so with
    // nothing chosen it does not close the form.
    p.CONSISTE();
    EXPECT_TRUE(p.lastCheck().refused());
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"));
    EXPECT_EQ(ui->last().icon(), ui::vbInformation);
    p.BTCONFIRMAR_Click();
    EXPECT_TRUE(ui::Forms::isLoaded<Picker>());   // refused: the picker stays
    typeName(p, QStringLiteral("FONTE"));
    // A product is really chosen here, which makes the next step count: going back must drop it
    // without writing to the host.
    p.GRIDESTOQUE->clickCell(1, 0);
    p.BTVOLTAR->click();
    EXPECT_FALSE(ui::Forms::isLoaded<Picker>());
    EXPECT_EQ(host.LBLCODPROD->Caption(), QStringLiteral("77"));
    EXPECT_TRUE(host.LBLCODIGO->Caption().isEmpty());
    EXPECT_TRUE(shown(host.FRAPRODUTO, &host));
}

TEST_F(PickerFormTest, OwnScreensWithoutATableRowNowReceiveTheProduct) {
    auto& veldo = ui::Forms::get<MORVAN_FRMVELDO_ORDEMSERVICO>();
    veldo.OPTTIPO_SERVICO->setValue(true);
    // A stale family code. The product handed back has none, so it must be overwritten with an
    // empty text and not be skipped.
    veldo.LBLcFamProd->setCaption(QStringLiteral("99"));
    {
        // The reference is kept inside the block because confirming unloads the picker, after
        // which it must not be used.
        Picker& p = open(veldo);
        EXPECT_TRUE(p.LBLOPERACAO->Caption().isEmpty());
        // The host had service selected, but an unidentified caller's option is not copied, so the
        // picker keeps its own default.
        EXPECT_TRUE(p.OPTTIPO_COMERCIO->Value());   // no identification row: designer's choice, unlocked
        EXPECT_TRUE(p.FRACOMSERV->isEnabledTo(p.FRAPRODUTO));
        EXPECT_EQ(p.LBLESTOQUE->Caption(), QStringLiteral("ESTOQUE DE VENDA"));
        typeName(p, QStringLiteral("FONTE"));
        p.GRIDESTOQUE->clickCell(1, 0);
        p.BTCONFIRMAR_Click();
    }
    EXPECT_EQ(veldo.LBLCODPROD->Caption(), QStringLiteral("3"));
    EXPECT_EQ(veldo.LBLCODIGO->Caption(), QStringLiteral("FT-2001"));
    EXPECT_EQ(veldo.LBLPRODUTO->Caption(), QStringLiteral("FONTE 12V 5A"));
    EXPECT_TRUE(veldo.LBLcFamProd->Caption().isEmpty());   // the family of the product handed back, none
    EXPECT_TRUE(shown(veldo.BTPESQUISAR, &veldo));
    EXPECT_TRUE(shown(veldo.FRAPRODUTO_SELECIONADO, &veldo));

    // A second host within the same test shows that nothing of the previous opening is carried
    // over.
    auto& ledger = ui::Forms::get<ESTOQUE_FRMCSTA_RELESTOQUE>();
    {
        Picker& p = open(ledger);
        EXPECT_TRUE(p.LBLOPERACAO->Caption().isEmpty());   // a fresh picker: nothing left of the last opening
        EXPECT_EQ(p.LBLTE->Caption(), QStringLiteral("1"));
        typeName(p, QStringLiteral("TECLADO"));
        EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));   // not in the sale stock
        EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
        // Empties the search box, so that PLACA is not typed after the TECLADO still in it.
        p.LBLLIMPARPESQUISA_Click();
        typeName(p, QStringLiteral("PLACA"));
        p.GRIDESTOQUE->clickCell(1, 0);
        p.BTCONFIRMAR_Click();
    }
    EXPECT_EQ(ledger.LBLCODPROD->Caption(), QStringLiteral("4"));
    // The percent sign and the underscore are wildcards in an SQL LIKE, but here they are part of
    // the name and must come back unchanged.
    EXPECT_EQ(ledger.LBLPRODUTO->Caption(), QStringLiteral("PLACA MAE X100 100%_NOVA"));
    EXPECT_TRUE(shown(ledger.BTPESQUISAR, &ledger));
}

TEST_F(PickerFormTest, CodeKindsCodprodAndCodigo) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    p.CMBCSTESTOQUE->pick(QStringLiteral("PARTNUMBER"));
    EXPECT_EQ(p.FRACODIGOPECA->Caption(), QStringLiteral("INFORME O PARTNUMBER E TECLE ENTER"));
    // The box is resized to suit the kind: 3375 twips for a part number and 1215 for the shorter
    // CODPROD.
    EXPECT_EQ(p.TXTCODIGOESTOQUE->width(), ui::twips(3375));
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("PS-12-5\r"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    // PS-12-5 is a part number of product 3, whose own CODIGO is FT-2001, so the kind decides
    // which column is searched.
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("3"));

    p.CMBCSTESTOQUE->pick(QStringLiteral("CODPROD"));
    EXPECT_EQ(p.FRACODIGOPECA->Caption(), QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
    EXPECT_EQ(p.LBLMCODIGO->Caption(), QStringLiteral("CODPROD"));
    EXPECT_EQ(p.TXTCODIGOESTOQUE->width(), ui::twips(1215));
    // Changing the kind empties both the box and the grid; results of one kind never stand under
    // another's heading here.
    EXPECT_TRUE(p.TXTCODIGOESTOQUE->text().isEmpty());
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("4\r"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("4"));
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 1), QStringLiteral("PM-3001"));
    // Typing adds to what the box holds, so without this the search would be for 4999.
    p.TXTCODIGOESTOQUE->clear();
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("999\r"));
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));

    p.CMBCSTESTOQUE->pick(QStringLiteral("CODIGO"));
    // Counted so that exactly one message is accepted: an unknown code ends at its own message,
    // and the list search must not add a second.
    const int before = int(ui->messages.size());
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("ZZ-1\r"));
    ASSERT_EQ(int(ui->messages.size()), before + 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"));
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
    p.TXTCODIGOESTOQUE->clear();
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("CB-9999\r"));   // exists, but inactive: the list finds nothing
    // A different text from the one for an unknown code: this code passes the first lookup, and
    // then the list has no row for it.
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA "));
    p.TXTCODIGOESTOQUE->clear();
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("CB-1001\r"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    // An active code passes both steps and lists its single product.
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("1"));
}

TEST_F(PickerFormTest, EnterAndTypingModes) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    ui::sendKeys(p.TXTPESQUISA, QStringLiteral("CA,B"));
    EXPECT_EQ(p.TXTPESQUISA->text(), QStringLiteral("CAB"));   // the comma never reaches the box
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);                          // Enter mode: no search while typing
    // A click on this label switches to searching while typing, and a click on LBLMCODIGO switches
    // back to Enter.
    p.LBLMNOME_Click();
    EXPECT_EQ(p.FRAGRID->Caption(), Picker::kModoDigitar);
    // The counter keeps running across the test, so only differences are compared.
    const quint64 before = db::statementCount();
    // Three changes, three searches: each reads the end of its window of names, then the names.
    ui::sendKeys(p.TXTPESQUISA, QStringLiteral("O H"));
    EXPECT_EQ(db::statementCount() - before, 6u);
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 1);
    p.LBLLIMPARPESQUISA_Click();
    EXPECT_TRUE(p.TXTPESQUISA->text().isEmpty());
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 1);                       // the grid keeps its rows
    p.LBLMCODIGO_Click();
    EXPECT_EQ(p.FRAGRID->Caption(), Picker::kModoEnter);
    // Enter on an empty box is ignored: no search and no message either.
    ui::sendKeys(p.TXTPESQUISA, QStringLiteral("\r"));            // empty text: nothing
    EXPECT_TRUE(ui->messages.isEmpty());
    // Stock scope: "Atual" repeats the name search and drops the product without sale stock.
    typeName(p, QStringLiteral("CABO"));
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 3);
    // Changing the scope runs the last search again by itself: three cables fall to one, and
    // OPTGERAL brings back three.
    p.OPTATUAL->click();
    EXPECT_TRUE(p.OPTATUAL->Value());
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 1);
    p.OPTGERAL->click();
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 3);
}

TEST_F(PickerFormTest, LookupListRowsAreColouredAndLeadToTheirProducts) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    // This kind lists brands first, in a grid of four columns, and a brand then leads on to its
    // products.
    p.CMBCSTESTOQUE->pick(QStringLiteral("DG-MARCA"));
    EXPECT_EQ(p.LBLMNOME->Caption(), QStringLiteral("NOME DA MARCA"));
    typeName(p, QStringLiteral("SON"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 2);
    EXPECT_EQ(p.GRIDESTOQUE->Cols(), 4);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("DUPLO GRIDCK-SELECIONA PRODUTOS"));
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 1), QStringLiteral("MARCA"));
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 4; ++c) {
            // CellBackColor() reads the current cell, so row and column have to be set before each
            // reading. All eight cells are visited.
            p.GRIDESTOQUE->setRow(r);
            p.GRIDESTOQUE->setCol(c);
            EXPECT_EQ(p.GRIDESTOQUE->CellBackColor(), 16777088);
        }
    // The order of the two brands is not taken for granted; the row is found by its name.
    int hanson = p.GRIDESTOQUE->TextMatrix(1, 3) == QLatin1String("HANSON") ? 1 : 2;
    p.GRIDESTOQUE->clickCell(hanson, 1);
    // A click on a brand chooses no product yet: it keeps the brand's code, rebuilds the grid with
    // seven columns and lists that brand's products.
    EXPECT_EQ(p.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(p.LBLCODPROCURA->Caption(), QStringLiteral("4"));
    EXPECT_EQ(p.GRIDESTOQUE->Cols(), 7);
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 2);   // the commerce products of the brand
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("2"));
    p.GRIDESTOQUE->setRow(1);
    p.GRIDESTOQUE->setCol(0);
    EXPECT_NE(p.GRIDESTOQUE->CellBackColor(), 16777088);   // the colouring went with the list
    p.LBLLIMPARPESQUISA_Click();
    // The kind is still DG-MARCA, so this name is searched among brands again, and the grid
    // returns to the heading of the brand list even with no match.
    typeName(p, QStringLiteral("ZZZ"));
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !"));
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(0, 0), QStringLiteral("PESQUISAR"));
}

TEST_F(PickerFormTest, ValueListKindsAndProductionType) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    p.CMBCSTESTOQUE->pick(QStringLiteral("CATEGORIA"));
    EXPECT_EQ(p.FRAPROCURA->Caption(), QStringLiteral("INFORME A CATEGORIA"));
    EXPECT_EQ(p.CMBPROCURAR->ListCount(), 4);
    // Picking a value is enough to search: its code is kept and the products are listed without a
    // further key.
    p.CMBPROCURAR->pick(QStringLiteral("CABOS"));
    EXPECT_EQ(p.LBLCODPROCURA->Caption(), QStringLiteral("1"));
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 3);
    // The production type narrows the search already made: three cables become two without the
    // category being picked again.
    p.CmbProducao->pick(QStringLiteral("IMPORTADO"));
    EXPECT_EQ(p.LBLCPE->Caption(), QStringLiteral("2"));
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 2);   // the list search ran again, cables made abroad
    p.CmbProducao->pick(QStringLiteral("TODOS"));
    EXPECT_EQ(p.LBLCPE->Caption(), QStringLiteral("0"));
    EXPECT_EQ(dataRows(p.GRIDESTOQUE), 3);
    p.CMBCSTESTOQUE->pick(QStringLiteral("GRUPO"));
    // The code kept from CATEGORIA must go, since it would otherwise stand for a group it has
    // nothing to do with.
    EXPECT_TRUE(p.LBLCODPROCURA->Caption().isEmpty());
    // A typed value followed by Enter has to behave like one picked from the list.
    p.CMBPROCURAR->setEditText(QStringLiteral("ENERGIA"));
    ui::sendKeys(p.CMBPROCURAR, QStringLiteral("\r"));
    EXPECT_EQ(p.LBLCODPROCURA->Caption(), QStringLiteral("2"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    EXPECT_EQ(p.GRIDESTOQUE->TextMatrix(1, 0), QStringLiteral("3"));
    // A kind without an entry of its own hides all four search frames and empties the grid, so
    // nothing of the previous kind can be used.
    p.CMBCSTESTOQUE->pick(QStringLiteral("NAO EXISTE"));
    EXPECT_FALSE(shown(p.FRACODIGOPECA, &p) || shown(p.FRAPROCURA, &p) || shown(p.FRAPNCLIENTE, &p) || shown(p.FRAGRID, &p));
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), 1);
}

TEST_F(PickerFormTest, PesquisarFromTheChosenProductStartsAfresh) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    p.CMBCSTESTOQUE->pick(QStringLiteral("DG-GRUPO"));
    typeName(p, QStringLiteral("ENERG"));
    p.GRIDESTOQUE->clickCell(1, 0);
    // The same cell is clicked twice with different results: the first click opens the group's
    // products and the second chooses one.
    p.GRIDESTOQUE->clickCell(1, 0);
    ASSERT_EQ(p.state(), QStringLiteral("SEL"));
    p.BTPESQUISAR->click();
    EXPECT_EQ(p.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(p.LBLCODPROD->Caption().isEmpty());
    EXPECT_TRUE(p.LBLCODPROCURA->Caption().isEmpty());
    // The whole search starts over: the DG-GRUPO kind picked earlier is dropped along with the
    // product and the group code.
    EXPECT_EQ(p.CMBCSTESTOQUE->Text(), QStringLiteral("DIRETO GRID"));
    EXPECT_TRUE(p.TABGERAL->TabVisible(0));
    EXPECT_FALSE(shown(p.BTCONFIRMAR, &p));
}

TEST_F(PickerFormTest, StockTransferRefusesOnlyZero) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    // Written directly, so the check for a chosen item passes and only the quantity decides.
    p.LBLCODPROD->setCaption(QStringLiteral("2"));
    // The rule looks for zero exactly, so a negative quantity is admitted as a positive one is.
    const std::pair<const char*, bool> cases[] = {{"0", true}, {"1", false}, {"-1", false}};
    for (auto [qty, refused] : cases) {
        SCOPED_TRACE(qty);
        // Set in each round, because the end of the loop body changes the operation.
        p.LBLOPERACAO->setCaption(QStringLiteral("TRANSFERENCIA DE ESTOQUE"));
        p.LBLQTD_ATUAL->setCaption(QString::fromUtf8(qty));
        p.CONSISTE();
        EXPECT_EQ(p.lastCheck().refused(), refused);
        if (refused) EXPECT_EQ(ui->last().text, QStringLiteral("Não Ha Pecas no Estoque para Efetuar a Transferencia"));
        p.LBLOPERACAO->setCaption(QStringLiteral("RELATORIOS VIZOR"));
        // With another operation the same quantity passes, zero included: the rule belongs to
        // stock transfers alone.
        p.CONSISTE();
        EXPECT_TRUE(p.lastCheck().admitted());
    }
}

TEST_F(PickerFormTest, NullNameSituationAndPartNumberAreShownEmpty) {
    // Product 60 has no name and no situation text, and its part number row has no number. The
    // stock row with EV set to S is what lets the sale-stock search list it.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (60, 'NL-1', NULL, 'E', 'E');"
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, SPE, EV) VALUES (60, 77, 'S');"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (90, 60, NULL, 'E');"));
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    p.CMBCSTESTOQUE->pick(QStringLiteral("CODIGO"));
    ui::sendKeys(p.TXTCODIGOESTOQUE, QStringLiteral("NL-1\r"));
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), 1);
    EXPECT_TRUE(p.GRIDESTOQUE->TextMatrix(1, 3).isEmpty());
    p.GRIDESTOQUE->clickCell(1, 0);
    // Reading the NULL columns must not be treated as a failure that ends the program.
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(p.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(p.LBLPRODUTO->Caption().isEmpty());
    EXPECT_EQ(p.LBLSPE->Caption(), QStringLiteral("77"));
    EXPECT_TRUE(p.LBLSTATUS_SITPECA->Caption().isEmpty());
    EXPECT_TRUE(p.LBLPNCLIENTE->Caption().isEmpty());
    // The part number row is still listed under its own key, 90, although the number itself is
    // empty.
    EXPECT_EQ(p.GRIDPNCLIENTE->TextMatrix(1, 0), QStringLiteral("90"));
    p.BTCONFIRMAR_Click();
    EXPECT_EQ(host.LBLCODPROD->Caption(), QStringLiteral("60"));
    // The empty name travels on to the host, while the product code does arrive.
    EXPECT_TRUE(host.LBLPRODUTO->Caption().isEmpty());
}

// A long list is all there: the first screen at once, every other product as the grid is
// scrolled, and the last row is chosen as any other. One one-letter name for all: each name's
// pieces are written on insert, and the list's length is what this is about. (A grid longer
// than a 16-bit counter is the grid's own test.)
TEST_F(PickerFormTest, ALongListIsAllListedAsTheGridScrolls) {
    constexpr int kProducts = 3000;
    // seq_1_to_3000 is a MariaDB sequence table that yields the numbers 1 to 3000. One arg() call
    // fills both %1 markers, and the codes start at 5000001, far from the demo products.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 5000000 + seq, CONCAT('LT-', seq), 'L', 'E', 'E' FROM seq_1_to_%1;"
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV) SELECT 5000000 + seq, 'S' FROM seq_1_to_%1;").arg(kProducts));
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    p.OPTCOMECA->setValue(true);
    const quint64 before = db::statementCount();
    // An ended program is caught only to print its messages, which say more about the cause than
    // the bare exception would.
    try {
        typeName(p, QStringLiteral("L"));
    } catch (const ui::ProgramEnded&) {
        FAIL() << ui->texts().join(QStringLiteral(" | ")).toStdString() << " / " << ui::currentFailure().toStdString();
    }
    // Two statements at most for the first screen, however long the list: the cost must not grow
    // with the number of products.
    EXPECT_LE(db::statementCount() - before, 2u);
    EXPECT_EQ(p.GRIDESTOQUE->Rows(), picker::ProductPages::kFirstScreen + 1);
    // The current row is the last one loaded; with the header in row 0, that is row kFirstScreen.
    EXPECT_EQ(p.GRIDESTOQUE->Row(), picker::ProductPages::kFirstScreen);
    // Each call loads a further portion and returns false once none is left, so the loop stands in
    // for scrolling to the end.
    while (p.GRIDESTOQUE->fetchMoreRows()) {}
    EXPECT_EQ(p.LINHA_GRID, kProducts);
    ASSERT_EQ(p.GRIDESTOQUE->Rows(), kProducts + 1);
    // Collects the product codes: 3000 distinct ones in 3000 rows mean that no portion repeated a
    // product of another.
    QSet<QString> keys;
    for (int r = 1; r <= kProducts; ++r) keys.insert(p.GRIDESTOQUE->TextMatrix(r, 0));
    EXPECT_EQ(keys.size(), kProducts);
    // A single blank code would still count as a distinct one, so the last row is looked at
    // separately.
    EXPECT_FALSE(p.GRIDESTOQUE->TextMatrix(kProducts, 0).isEmpty());
    p.GRIDESTOQUE->clickCell(kProducts, 0);
    EXPECT_EQ(p.state(), QStringLiteral("SEL"));
}

// A "containing" search of a long list shows its first screen of rows at once and the rest as
// the grid is scrolled down to them: the same rows in the same order as the whole list.
TEST_F(PickerFormTest, ALongContainingSearchFetchesTheRestOfItsRowsAsTheGridScrolls) {
    // The 250 products share 17 names, LOTE 0 to LOTE 16: numbers 17 and 34 are both LOTE 0. Order
    // among equal names therefore has to hold across portions. Every fourth product also has a
    // part number.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 5000000 + seq, CONCAT('LT-', seq), CONCAT('LOTE ', seq % 17), 'E', 'E' FROM seq_1_to_250;"
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV) SELECT 5000000 + seq, 'S' FROM seq_1_to_250;"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) SELECT 5000000 + seq, CONCAT('PN', seq), 'E' FROM seq_1_to_250 WHERE seq % 4 = 0;"));
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    // OTE stands inside LOTE and not at its start, so only a search for a part of the name finds
    // these rows.
    p.OPTQQPARTE->setValue(true);
    typeName(p, QStringLiteral("OTE"));
    // The same filter run in one go, used as the reference for both the rows and their order.
    const QVector<picker::ProductRow> whole = picker::searchProducts(p.filter());
    ASSERT_EQ(whole.size(), 250);
    const int first = dataRows(p.GRIDESTOQUE);
    // The first portion may be larger than one screen, but it must stop short of the whole list.
    EXPECT_GE(first, picker::ProductPages::kFirstScreen);
    EXPECT_LT(first, int(whole.size()));
    EXPECT_EQ(p.LINHA_GRID, first);
    EXPECT_EQ(p.GRIDESTOQUE->Row(), first);
    ASSERT_TRUE(p.GRIDESTOQUE->hasMoreRows());
    while (p.GRIDESTOQUE->fetchMoreRows()) {}
    EXPECT_FALSE(p.GRIDESTOQUE->hasMoreRows());
    ASSERT_EQ(dataRows(p.GRIDESTOQUE), int(whole.size()));
    EXPECT_EQ(p.LINHA_GRID, whole.size());
    for (int i = 0; i < whole.size(); ++i) {
        // Data row i sits in grid row i + 1, below the header.
        ASSERT_EQ(p.GRIDESTOQUE->TextMatrix(i + 1, 0), whole[i].codprod) << i;
        ASSERT_EQ(p.GRIDESTOQUE->TextMatrix(i + 1, 2), whole[i].pnCliente) << i;
    }
    // A row beyond the first screen is chosen as any other.
    p.GRIDESTOQUE->clickCell(int(whole.size()), 0);
    EXPECT_EQ(p.LBLCODPROD->Caption(), whole.back().codprod);
}

TEST_F(PickerFormTest, AFailingSearchIsReportedUnderItsProcedureAndEnds) {
    auto& host = ui::Forms::get<VIZOR_FRMRELATORIOS>();
    Picker& p = open(host);
    // Dropped after the picker has opened, so opening succeeds and the search is what fails.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("DROP TABLE SIS_PRODUTO_FABR_MARCA"));
    EXPECT_THROW(typeName(p, QStringLiteral("CABO")), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("S-0228-00029"));
    // The failure is recorded under the procedure that loads the grid, not under the key handler
    // that started it.
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("CARREGAR_GRIDPRODUTO"));
    // Exactly one row is stored for the failure, and its PKE and PRC are the values the picker
    // shows in its own labels.
    EXPECT_EQ(count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'S-0228-00029' AND PKE = '304' AND PRC = '22815'")),
              1);
}

} // namespace

#include "PickerFormTest.moc"
