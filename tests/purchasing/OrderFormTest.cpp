// The purchase-order screen as the main window's entry opens it, over the demo orders: found by
// each kind of number and from the queue, shown against its rows, changed, reversed and its
// purchase deleted, every row each action names read back.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/ScriptedUi.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

using namespace testing_support;

namespace {

using Form = COMPRA_FRMSOLICITACOMPRA_CMER;
// Passed as the first argument to the count, one and sql calls below, so the rows are read back
// and altered under the same name throughout.
const QString V = QStringLiteral("VANTORIS");
// Step texts as CMBSEL lists them; pick() is given the whole text, code prefix included. The first
// test fixes their order in the list, and the buttons test compares them by address, so they have
// to stay named objects rather than repeated literals.
const QString kEstornar = QStringLiteral("CD04-ESTORNAR ORDEM DE COMPRA"), kAlterar = QStringLiteral("CD05-ALTERAR ORDEM DE COMPRA"),
              kReimprimir = QStringLiteral("CD06-REIMPRIMIR ORDEM DE COMPRA"), kManutencao = QStringLiteral("MANUTENÇÃO"),
              kLiberar = QStringLiteral("CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA");

// Fixture for the order form. open and typed bring the form to a known point, and the other
// helpers read back what it shows. Both return a reference to the form, also when the search was
// refused, so a test has to check state() before relying on an order being shown.
class OrderFormTest : public ScreenTest {
protected:
    // Puts REAL in the login as the session's currency. Order 38101 is in DOLAR, and under this
    // login it is expected to carry the foreign mark S.
    void prepare() override { login::edit().currency = QStringLiteral("REAL"); }
    Form& open() {
        // The context has to be set before the form is fetched, because the steps offered depend
        // on it: under VELDO the list comes up empty. Setting it on each call also overrides
        // whatever a test left in the global.
        g::CONTEXTO_CHAMADOR = QStringLiteral("CMER_COMPRA_DIRETA");
        return ui::Forms::get<Form>();
    }
    // An order typed under a step and a number kind.
    Form& typed(const QString& step, const QString& kind, const QString& number) {
        // The order of the three inputs matters. Picking the step moves the form from INICIAR to
        // INFORMAR and shows the search panel, the kind decides how the number is read, and the
        // closing carriage return acts as the Enter that starts the search.
        Form& f = open();
        f.CMBSEL->pick(step);
        f.CMBOPCAO->pick(kind);
        ui::sendKeys(f.TXTNUMERO, number + QStringLiteral("\r"));
        return f;
    }
    // Names of the visible buttons that sit directly on the form. Buttons inside a tab or frame
    // are left out, so a test that cares about one of those, such as BTESTORNAR, checks it by
    // itself.
    QStringList visibleButtons(Form& f) {
        QStringList l;
        // findChildren searches the whole widget tree, hence the parent check in the condition.
        // isVisibleTo(&f) asks whether the button would show if the form were shown, so the result
        // does not depend on a real window being on screen.
        for (ui::CommandButton* b : f.findChildren<ui::CommandButton*>())
            if (b->isVisibleTo(&f) && b->parentWidget() == &f) l << b->objectName();
        // The sort compares character codes, so capitals come before small letters: BTREIMPRIMIR
        // precedes BtAlterar, and BtSair comes last. Expected lists have to be written in that
        // order.
        l.sort();
        return l;
    }
    // Finds a grid row by the exact text of one column, so tests need not depend on where the
    // query placed an item. The first match wins.
    static int rowOf(ui::FlexGrid* g, int col, const QString& text) {
        // Row 0 holds the headings, so the search starts at 1 and a found row is always greater
        // than zero.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text) return r;
        // No match gives -1, which fails a check for a row above zero.
        return -1;
    }
    // Looks a label up by its object name at run time, which lets a table of names and texts be
    // checked in one loop. The result is used without a test, so the name has to exist on the
    // form.
    QString label(Form& f, const char* name) { return f.control<ui::Label>(QString::fromLatin1(name))->Caption(); }
    // With no message the answer is an empty string, so a comparison with an expected text fails
    // normally instead of reading from an empty list.
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// Follows the form before any order is chosen: the opening screen, the move into the search and
// back by cancel, and last an opening under a context that has no steps.
TEST_F(OrderFormTest, TheEntryOpensOnTheStepsFiledUnderItsContextWithTheQueueBelow) {
    Form& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("CMER  SOLICITAÇÃO DE COMPRA"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("CMER_COMPRA_DIRETA"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("38701"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("CMER - COMPRA DIRETA"));
    EXPECT_EQ(f.LBLENTRFORN->Caption(), QStringLiteral("CMER_COMPRA_DIRETA"));
    QStringList steps;
    // The entries are gathered into a list so that one comparison covers their number, their texts
    // and their order.
    for (int i = 0; i < f.CMBSEL->ListCount(); ++i) steps << f.CMBSEL->List(i);
    EXPECT_EQ(steps, (QStringList{kLiberar, kEstornar, kAlterar, kReimprimir, kManutencao}));
    EXPECT_EQ(visibleButtons(f), (QStringList{QStringLiteral("BTAJUDA"), QStringLiteral("BtSair")}));
    EXPECT_TRUE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    ASSERT_TRUE(f.GRIDDADOS->isVisibleTo(&f));
    // Three rows are the heading and two waiting orders: 38101 in row 1 and 38102 in row 2, which
    // the queue test clicks.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 2), QStringLiteral("38101"));
    // The cell joins a number and the step's text with a hyphen, so the expected value is built
    // from the same constant the step list is checked against.
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 5), QStringLiteral("162-") + kLiberar);
    EXPECT_TRUE(ui->messages.isEmpty());

    // Typed keys arrive upper-cased; an empty pick changes nothing; a step enters the search.
    int key = 'a';
    // The handler takes the key by reference and replaces it, so the variable is read again after
    // the call: 'a' has become 'A'.
    f.Form_KeyPress(key);
    EXPECT_EQ(key, int('A'));
    f.CMBSEL->pick(QString());
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.CMBSEL->pick(kAlterar);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1354"));
    // Three number kinds are offered with NR SCPRA already chosen, and LBLMOSTRAR repeats the
    // choice beside the number box.
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 3);
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("NR SCPRA"));
    EXPECT_EQ(f.LBLMOSTRAR->Caption(), QStringLiteral("NR SCPRA"));
    EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.LBLAJUDA->isVisibleTo(&f));
    EXPECT_EQ(visibleButtons(f), (QStringList{QStringLiteral("BTAJUDA"), QStringLiteral("BTCANCELAR"), QStringLiteral("BtSair")}));
    f.BTCANCELAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.BtSair_Click();

    // Another context has no steps of this form.
    g::CONTEXTO_CHAMADOR = QStringLiteral("VELDO");
    Form& other = ui::Forms::get<Form>();
    // An empty step list is not left unexplained: the form opens and says that no record was
    // found.
    EXPECT_EQ(other.CMBSEL->ListCount(), 0);
    EXPECT_EQ(last(), QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"));
}

// Runs good and bad numbers through the same search. A good one ends in state SEL with the tabs
// shown; a refused one leaves the search panel up with a single message.
TEST_F(OrderFormTest, EachNumberKindLeadsToItsOrderThroughTheGateAndBadNumbersWriteNothing) {
    // In each row either order or message is set and the other is null. A null order sends the
    // case to the refusal branch.
    struct Case { const char* kind; const char* number; const char* order; const char* message; };
    // The kinds reach an order by different routes: supplier order 38002 leads to 38102, and
    // request 37004 to 38101. Order 38103 is found but refused for its approved status. The
    // twenty-digit number is larger than a 64-bit integer can hold (about 1.8 followed by 19
    // digits), so it is refused as not valid, with another message than the well-formed but absent
    // 99999.
    const Case cases[] = {
        {"NR OCF", "38101", "38101", nullptr},
        {"NR PCFOR", "38002", "38102", nullptr},
        {"NR SCPRA", "37004", "38101", nullptr},
        {"NR PCFOR", "99999", nullptr, "NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO DIGITADO"},
        {"NR SCPRA", "37001", nullptr,
         "NENHUMA ORDEM DE COMPRA FOI LOCALIZADA PARA ESTA SOLICITAÇÃO DE COMPRA,POR FAVOR VERIFIQUE O NUMERO DIGITADO"},
        {"NR OCF", "99999", nullptr, "ORDEM DE CONSERTO NÃO LOCALIZADA"},
        {"NR OCF", "38103", nullptr,
         "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,POR FAVOR "
         "VERIFIQUE O STATUS DO PROCESSO -> 774-OCF APROVADA<-"},
        {"NR OCF", "98765432109876543210", nullptr, "O NUMERO INFORMADO NÃO E UM NUMERO VALIDO DE OCF,POR FAVOR VERIFIQUE O NUMERO DIGITADO"},
    };
    // Taken before the searches and compared after them, which shows that neither found nor
    // refused numbers add a row to the reversal log.
    const int logs = count(V, QStringLiteral("SIS_REG_ESTORNO"));
    for (const Case& c : cases) {
        // Messages of the previous case are dropped, so the count of one below belongs to this
        // number alone.
        ui->clear();
        Form& f = typed(kAlterar, QString::fromLatin1(c.kind), QString::fromLatin1(c.number));
        if (c.order) {
            EXPECT_TRUE(ui->messages.isEmpty()) << c.kind << c.number << last().toStdString();
            EXPECT_EQ(f.state(), QStringLiteral("SEL")) << c.kind;
            EXPECT_EQ(f.LBLNROCF->Caption(), QString::fromLatin1(c.order)) << c.kind;
            EXPECT_TRUE(f.TABGERAL->isVisibleTo(&f));
            EXPECT_EQ(f.TABGERAL->Tab(), 1);
        } else {
            ASSERT_EQ(ui->messages.size(), 1) << c.kind << c.number;
            // The messages hold accented letters and are read as UTF-8, while the kinds and
            // numbers are plain ASCII, for which Latin-1 is enough.
            EXPECT_EQ(last(), QString::fromUtf8(c.message)) << c.kind << c.number;
            EXPECT_TRUE(f.lastCheck().refused());
            EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f)) << c.kind << c.number;
            EXPECT_TRUE(f.FRADADOS->isVisibleTo(&f));
        }
        // Each case leaves the form, so the next typed call starts again from the step list.
        f.BtSair_Click();
    }
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO")), logs);

    // The number box keeps digits and backspace only; Enter on an empty box does nothing.
    Form& f = open();
    f.CMBSEL->pick(kAlterar);
    // The handler refuses a key by setting it to 0. It works on a copy because it takes the key by
    // reference and the loop variable is still needed for the failure text.
    for (int k : {int(','), int('.'), int('A'), int('-')}) {
        int key = k;
        f.TXTNUMERO_KeyPress(key);
        EXPECT_EQ(key, 0) << k;
    }
    // Code 8 is backspace; it and the two ends of the digit range must come back unchanged.
    for (int k : {8, int('0'), int('9')}) {
        int key = k;
        f.TXTNUMERO_KeyPress(key);
        EXPECT_EQ(key, k);
    }
    ui->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// Compares the screen with order 38101, which has several items, instalments and a foreign
// currency, then with 38102, which has one item, one payment and several empty fields, and last
// with 38102 once its rows are deleted.
TEST_F(OrderFormTest, TheOrderShowsItsSupplierPaymentSupplierOrderItemsAndForecastFromItsRows) {
    Form& f = typed(kAlterar, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // The name is read from the table because the issuer label is built from it, so the check does
    // not depend on how the demo user is called.
    const QString user = one(V, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1")).toString();
    // The lambda is called on the spot with -2 and yields the date two days before the test day,
    // the middle part of the issuer label.
    const QString dd = [](int days) { return today().addDays(days).toString(QStringLiteral("dd/MM/yyyy")); }(-2);
    // Dates are worked out from the test day so that they hold whenever the test runs. The
    // supplier order is dated three days back with a term of 15 days, so the due date is 12 days
    // ahead: -3 + 15 = 12.
    const std::pair<const char*, QString> expected[] = {
        {"LBLNROCF", QStringLiteral("38101")},
        {"LBLORDEMCOMPRA", QStringLiteral("OCF-38101")},
        {"LBLRAZAOSOCIAL", QStringLiteral("GAMA PECAS E COMPONENTES LTDA")},
        {"LBLCRS", QStringLiteral("3001")},
        {"LBLCENTROCUSTO", QStringLiteral("QUALIDADE - TESSIRONDO")},
        {"LBLGRUPODESPESA", QStringLiteral("DESPESAS OPERACIONAIS")},
        {"LBLGASTO", QStringLiteral("COMPONENTES ELETRONICOS")},
        {"LBLTIPODEDESPESA", QStringLiteral("PEÇAS DE REPOSIÇÃO")},
        {"LBLVALOROC", QStringLiteral("5.228,92")},
        {"LBLTIPOPAGAMENTO", QStringLiteral("PARCELADO")},
        {"LBLFORMAPAGAMENTO", QStringLiteral("BOLETO")},
        {"LBLPAGAMENTO", QStringLiteral("BOLETO BANCARIO")},
        {"LBLPRAZOOPFI", QStringLiteral("30/60 DIAS")},
        {"LBLTPAR", QStringLiteral("2")},
        {"LBLNRPCFOR", QStringLiteral("38001")},
        {"LBLTIPOCOMPRA", QStringLiteral("COMPRA DIRETA")},
        {"LBLTIPODEESTOQUE", QStringLiteral("ESTOQUE DE CONSUMO")},
        {"LBLVENDEDOR", QStringLiteral("MARCOS DE OLIVEIRA VENDAS")},
        {"LBLPEDIDOFORN", QStringLiteral("PF-2026-0381")},
        {"LBLDTPEDFORN", today().addDays(-3).toString(QStringLiteral("dd/MM/yyyy"))},
        {"LBLPRAZO", QStringLiteral("15")},
        {"LBLDTPRAZO", today().addDays(12).toString(QStringLiteral("dd/MM/yyyy"))},
        {"LBLPCFOR_EMITOPOR", user + QStringLiteral("-") + dd + QStringLiteral("-14:25")},
        {"LBLTOTALITEMS", QStringLiteral("3")},
        {"LBLTOTALSUBITEMS", QStringLiteral("8")},
        {"LBLMOEDA", QStringLiteral("DOLAR")},
        {"LBLCFMO", QStringLiteral("6,1875")},
        {"LBLnCPRA", QStringLiteral("37501")},
        {"LBLRMR", QStringLiteral("38301")},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(label(f, name), text) << name;
    // Passes either when the label shows or when its frame is hidden. Once tab 1 is selected
    // below, the label is required to show.
    EXPECT_TRUE(f.LBLTPAR->isVisibleTo(&f) || !f.FRAOCF->isVisibleTo(&f));
    f.TABGERAL->setTab(1);
    EXPECT_TRUE(f.LBLTPAR->isVisibleTo(&f));
    EXPECT_TRUE(f.LBLMPRAZOOPFI->isVisibleTo(&f));
    // The order's tab shows no box its order leaves empty: what the form does not fill is out of sight.
    for (ui::Label* l : f.FRAOCF->findChildren<ui::Label*>())
        if (l->isVisibleTo(&f)) EXPECT_FALSE(l->Caption().isEmpty()) << l->objectName().toStdString();
    // Four rows are the heading and the three items that LBLTOTALITEMS counts.
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 4);
    EXPECT_EQ(f.GRIDPCX->Rows(), 3);   // the order's two open instalments only
    EXPECT_EQ(f.GRIDPCX->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_EQ(f.orderTotals().vTotCPRA.format(2), QStringLiteral("1.478,91"));
    EXPECT_EQ(f.orderTotals().foreignMark, QStringLiteral("S"));
    EXPECT_TRUE(ui->messages.isEmpty());

    // A single item paid at once: the instalment labels hide; nothing of 38101 stays behind.
    f.BTCANCELAR_Click();
    // The second order is searched on the same form after a cancel, without leaving it. Anything
    // not cleared from 38101 would therefore turn up below, such as DOLAR in LBLMOEDA or 38301 in
    // LBLRMR, where 38102 has nothing.
    f.CMBSEL->pick(kAlterar);
    f.CMBOPCAO->pick(QStringLiteral("NR OCF"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("38102\r"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    f.TABGERAL->setTab(1);
    EXPECT_FALSE(f.LBLTPAR->isVisibleTo(&f));
    EXPECT_EQ(label(f, "LBLTIPOPAGAMENTO"), QStringLiteral("A VISTA"));
    EXPECT_EQ(label(f, "LBLPRAZOOPFI"), QString());
    EXPECT_EQ(label(f, "LBLOBSERVACAO"), QString());
    EXPECT_EQ(label(f, "LBLnCPRA"), QStringLiteral("38202"));
    EXPECT_EQ(label(f, "LBLRMR"), QString());
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDPCX->Rows(), 2);
    EXPECT_EQ(label(f, "LBLTOTALSUBITEMS"), QStringLiteral("10"));
    EXPECT_EQ(label(f, "LBLMOEDA"), QString());

    // An order without items or forecast says so once and keeps the step list.
    sql(V, QStringLiteral("DELETE FROM compra_pcfor_pedido WHERE NR_PCFOR = 38002; DELETE FROM FIN_OCF_PREVISAO WHERE NR_OCF = 38102"));
    ui->clear();
    f.BTCANCELAR_Click();
    f.CMBSEL->pick(kAlterar);
    f.CMBOPCAO->pick(QStringLiteral("NR OCF"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("38102\r"));
    // The whole list of messages is compared: items and forecast are both gone, yet the text may
    // appear just once.
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO")});
    EXPECT_EQ(f.CMBSEL->Text(), kAlterar);
}

TEST_F(OrderFormTest, EachStepOffersItsButtonsAndTabsAndTheChangeOpensTheItems) {
    // step points at one of the constants above, so the reprint case can be recognised by address.
    // buttons follows the order visibleButtons sorts in, and reversal tells whether tab 5 is
    // offered.
    struct Case { const QString* step; QStringList buttons; bool reversal; };
    const Case cases[] = {
        {&kEstornar, {QStringLiteral("BTAJUDA"), QStringLiteral("BTCANCELAR"), QStringLiteral("BtSair")}, true},
        {&kReimprimir, {QStringLiteral("BTAJUDA"), QStringLiteral("BTCANCELAR"), QStringLiteral("BTREIMPRIMIR"), QStringLiteral("BtSair")}, false},
        {&kAlterar, {QStringLiteral("BTAJUDA"), QStringLiteral("BTCANCELAR"), QStringLiteral("BtAlterar"), QStringLiteral("BtSair")}, false},
        {&kManutencao, {QStringLiteral("BTAJUDA"), QStringLiteral("BTCANCELAR"), QStringLiteral("BtAlterar"), QStringLiteral("BtSair")}, false},
    };
    // The next key goes to the order's tabs, shown, never to the hidden number box of the search.
    auto keysOnTheTabs = [](Form& f) {
        // focusWidget gives the child that holds the form's focus even when the window is not
        // active. It may be null, so that is tested first; then the widget has to be visible and
        // lie inside the tabs.
        QWidget* at = f.focusWidget();
        return at && at->isVisibleTo(&f) && f.TABGERAL->isAncestorOf(at);
    };
    for (const Case& c : cases) {
        Form& f = typed(*c.step, QStringLiteral("NR OCF"), QStringLiteral("38101"));
        ASSERT_EQ(f.state(), QStringLiteral("SEL")) << c.step->toStdString();
        EXPECT_TRUE(keysOnTheTabs(f)) << c.step->toStdString();
        // The reprint says plainly that no sheet of the order is printed here, and prints nothing.
        if (c.step == &kReimprimir) {
            ui->clear();
            // click() goes through the button itself, so its connection to the handler is tested
            // too, unlike the places that call the handler directly.
            f.BTREIMPRIMIR->click();
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(last(), QStringLiteral("ESTE MODULO NÃO TEM FOLHA IMPRESSA DA ORDEM DE COMPRA - A ORDEM DE COMPRA NR >>> 38101 NÃO FOI IMPRESSA"));
            EXPECT_EQ(ui->last().icon(), ui::vbInformation);
            EXPECT_TRUE(ui->printing.jobs.isEmpty());
            EXPECT_EQ(f.state(), QStringLiteral("SEL"));
            ui->clear();
        }
        EXPECT_EQ(visibleButtons(f), c.buttons) << c.step->toStdString();
        EXPECT_EQ(f.TABGERAL->TabVisible(5), c.reversal);
        EXPECT_FALSE(f.TABGERAL->TabVisible(4));
        // Finding an order shows it for reading: both frames stay disabled until the change is
        // started with BtAlterar.
        EXPECT_FALSE(f.FRAOCF->isEnabled());
        EXPECT_FALSE(f.FRAPRODUTOS->isEnabled());
        f.BtSair_Click();
    }
    Form& f = typed(kAlterar, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    f.BtAlterar_Click();
    EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
    EXPECT_TRUE(keysOnTheTabs(f));
    // The change swaps the button set: BTCANCELAR and BtAlterar go, while delete, save, BTPECA and
    // abandon appear. Of the two frames, just the products one is opened for editing.
    EXPECT_EQ(visibleButtons(f), (QStringList{QStringLiteral("BTAJUDA"), QStringLiteral("BTEXCLUIR"), QStringLiteral("BTPECA"), QStringLiteral("BTSALVAR"),
                                              QStringLiteral("BtAbortar"), QStringLiteral("BtSair")}));
    EXPECT_TRUE(f.FRAPRODUTOS->isEnabled());
    EXPECT_FALSE(f.FRAOCF->isEnabled());
    EXPECT_FALSE(f.TABGERAL->TabVisible(5));
    // Saving checks the order's data, then the line of a new item opens; nothing is written.
    f.BTSALVAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INCLUIR"));
    EXPECT_TRUE(f.FRAITEM->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), 3);
    // Closing names the payment: an order with its payment and a first instalment passes.
    f.BTENCERRARPEDIDO_Click();
    EXPECT_EQ(f.state(), QStringLiteral("ENCERRAR"));
    EXPECT_TRUE(f.lastCheck().admitted());
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
}

// A justification the reversal's writer refuses (an escape set in its box past the box's own
// filters, which turn a line separator into a line break) stays on screen as typed, the order still open for its reversal; mended, the next click
// reverses it.
TEST_F(OrderFormTest, AReversalWhoseJustificationIsRefusedKeepsItAndReversesOnceMended) {
    Form& f = typed(kEstornar, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // Ticking this box is what brings BTESTORNAR into view, so it comes before the reason and the
    // justification.
    f.CHKESTORNO->setValue(1);
    f.CMBJUSTIFICATIVA->pick(QStringLiteral("ORDEM DE COMPRA EMITIDA POR ENGANO"));
    // The text before the escape has 22 characters (7 + 1 + 2 + 1 + 11), so the refusal names
    // position 23, counting from 1. The quotes around OCF-38102 are ordinary text and are not what
    // is refused.
    const QString justification = QStringLiteral("EMITIDA EM DUPLICIDADE") + QChar(0x1B) + QStringLiteral("COM A 'OCF-38102'");
    f.TXTJUSTIFICATIVA->setText_(justification);
    ui->clear();
    // The answer is queued before the click because the question is asked and answered inside the
    // handler.
    ui->answer(ui::vbYes);
    f.BTESTORNAR_Click();
    // First the confirmation, then the refusal: the character is reported after the user has said
    // yes. The assertion also guards the index 1 read next.
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[1].text, QStringLiteral("A JUSTIFICATIVA DO ESTORNO TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 23 - NADA FOI GRAVADO"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'OCF'")), 0);
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), justification);
    EXPECT_EQ(f.CMBJUSTIFICATIVA->Text(), QStringLiteral("ORDEM DE COMPRA EMITIDA POR ENGANO"));
    EXPECT_EQ(f.LBLNROCF->Caption(), QStringLiteral("38101"));
    EXPECT_TRUE(f.BTESTORNAR->isVisibleTo(&f)) << "the reversal left the screen after the refusal";

    // Only the escape is taken out. The single quotes stay, and the text read back from the table
    // has to hold them exactly as typed.
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("EMITIDA EM DUPLICIDADE COM A 'OCF-38102'"));
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTESTORNAR_Click();
    EXPECT_EQ(one(V, QStringLiteral("SELECT JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE CTRL = 'OCF' AND NR_CTRL = 38101")).toString(),
              QStringLiteral("EMITIDA EM DUPLICIDADE COM A 'OCF-38102'"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
}

// Walks one reversal through its checks in order: reason missing, justification missing, answer
// No, answer Yes, and a second attempt on the order already reversed.
TEST_F(OrderFormTest, AReversalIsCheckedThenConfirmedAndLoggedOnce) {
    Form& f = typed(kEstornar, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_FALSE(f.BTESTORNAR->isVisibleTo(&f));
    f.CHKESTORNO->setValue(1);
    EXPECT_TRUE(f.BTESTORNAR->isVisibleTo(&f));
    f.CHKESTORNO->setValue(0);
    EXPECT_FALSE(f.BTESTORNAR->isVisibleTo(&f));
    f.CHKESTORNO->setValue(1);
    // Typing in the reason box is swallowed, so a reason has to be picked from the list, which
    // also supplies the code shown in LBLCES.
    int key = 'X';
    f.CMBJUSTIFICATIVA_KeyPress(key);
    EXPECT_EQ(key, 0);

    f.BTESTORNAR_Click();
    EXPECT_EQ(last(), QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"));
    EXPECT_EQ(f.state(), QStringLiteral("CONCLUIR"));
    f.CMBJUSTIFICATIVA->pick(QStringLiteral("FORNECEDOR NÃO ATENDE O PEDIDO"));
    // The picked reason sets its code here, 38002; the other reason used below is logged in column
    // CES as 38001.
    EXPECT_EQ(f.LBLCES->Caption(), QStringLiteral("38002"));
    f.BTESTORNAR_Click();
    EXPECT_EQ(last(), QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'OCF'")), 0);

    // No to the question writes nothing and starts again.
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("O FORNECEDOR CANCELOU O PEDIDO \"PF-2026-0381\""));
    ui->clear();
    ui->answer(ui::vbNo);
    f.BTESTORNAR_Click();
    // A single message means the question was asked and nothing was reported as done after No.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> 38101 ATENÇÃO CONFIRA O NUMERO DA ORDEM DE COMPRA "));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'OCF'")), 0);

    // Yes: the log row, its detail and the order's forecast, then the screen says it is done.
    f.CMBSEL->pick(kEstornar);
    f.CMBOPCAO->pick(QStringLiteral("NR OCF"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("38101\r"));
    EXPECT_TRUE(f.TXTJUSTIFICATIVA->Text().isEmpty());   // the last one's text left with it
    f.CMBJUSTIFICATIVA->pick(QStringLiteral("ORDEM DE COMPRA EMITIDA POR ENGANO"));
    f.TXTJUSTIFICATIVA->setText_(QStringLiteral("EMITIDA EM DUPLICIDADE COM A 'OCF-38102'"));
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTESTORNAR_Click();
    // The log number is not known beforehand, so the highest one for this order is taken and then
    // used to find the detail and forecast rows that belong to it.
    const QString reg = one(V, QStringLiteral("SELECT MAX(NR_REGEST) FROM SIS_REG_ESTORNO WHERE CTRL = 'OCF' AND NR_CTRL = 38101")).toString();
    ASSERT_FALSE(reg.isEmpty());
    // One joined string checks six columns at once. CONCAT_WS skips NULL values, so a column left
    // unset would shorten the string and fail the comparison.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT_WS('|', PKE, CES, JUSTIFICATIVA, CUS, DT_EM, SIT_REG) FROM SIS_REG_ESTORNO WHERE NR_REGEST = ") + reg)
                  .toString(),
              QStringLiteral("1353|38001|EMITIDA EM DUPLICIDADE COM A 'OCF-38102'|1|%1|E").arg(today().toString(QStringLiteral("yyyy-MM-dd"))));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO_DETALHE"), QStringLiteral("INFORMACAO = 'ALTERADO STATUS PARA 115' AND NR_REGEST = ") + reg), 1);
    // Three forecast rows carry the reversal although the payments grid listed two, since that
    // grid shows the open instalments alone. Status 115 is also the one the next search names when
    // it refuses the order.
    EXPECT_EQ(count(V, QStringLiteral("FIN_OCF_PREVISAO"), QStringLiteral("NR_OCF = 38101 AND SIT_REG = 'E' AND SPK = 115 AND NR_REGEST = ") + reg), 3);
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[1].text, QStringLiteral("ESTORNO DA ORDEM DE COMPRA NR >>> 38101 REALIZADO - REGISTRO DE ESTORNO NR >>> ") + reg);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));

    // The order is no longer open for its reversal.
    ui->clear();
    f.CMBSEL->pick(kEstornar);
    f.CMBOPCAO->pick(QStringLiteral("NR OCF"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("38101\r"));
    EXPECT_EQ(last(), QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> "
                                     "115-AGUARDANDO ESTORNO<-"));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    // Still one row: the refused second attempt has not logged another reversal.
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'OCF' AND NR_CTRL = 38101")), 1);
}

// The same click on the queue is made twice, before and after a release step is picked, and must
// act only the second time.
TEST_F(OrderFormTest, TheQueueRowOpensItsOrderInTheReleaseStep) {
    Form& f = open();
    // Not in a release step: the click does nothing.
    f.GRIDDADOS->clickCell(2, 2);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.CMBSEL->pick(kLiberar);
    // Row 2 is order 38102. The click takes the form straight to SEL, with no number kind picked
    // and no number typed.
    f.GRIDDADOS->clickCell(2, 2);
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNROCF->Caption(), QStringLiteral("38102"));
    EXPECT_EQ(label(f, "LBLNRPCFOR"), QStringLiteral("38002"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// Fills the line panel by hand and checks the amounts shown, then a percentage that must be turned
// down without disturbing them.
TEST_F(OrderFormTest, TheLineCalculatorWorksOnThePanelAndRefusesAPercentageAbove99) {
    Form& f = typed(kAlterar, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    f.BTINCLUIR_Click();
    ASSERT_EQ(f.state(), QStringLiteral("INCLUIR"));
    f.TXTQTDE->setText_(QStringLiteral("4"));
    f.TXTVALOR->setText_(QStringLiteral("100"));
    f.TXTIPI->setText_(QStringLiteral("10"));
    f.TXTICM->setText_(QStringLiteral("SP"));
    f.TXTBASEICM->setText_(QStringLiteral("50"));
    f.TXTDESCONTO->setText_(QStringLiteral("5"));
    // Enter in the quantity box starts the calculation. Four units at 100 make 400,00; IPI at 10
    // percent is 40,00; 36,00 of ICM is 18 percent of 200, half of the goods as the base of 50
    // says. The final unit value agrees with 100 + 10 - 5 = 105, and the discount is rewritten
    // from 5 to 5,00.
    ui::sendKeys(f.TXTQTDE, QStringLiteral("\r"));
    EXPECT_EQ(label(f, "LBLVIPI_TOTAL"), QStringLiteral("40,00"));
    EXPECT_EQ(label(f, "LBLVICM_TOTAL"), QStringLiteral("36,00"));
    EXPECT_EQ(label(f, "LBLVMERCADORIA"), QStringLiteral("400,00"));
    EXPECT_EQ(f.TXTDESCONTO->Text(), QStringLiteral("5,00"));
    EXPECT_EQ(f.lineValues().finalUnit, Money::fromUnits(105));

    f.TXTPERCENTUAL->setText_(QStringLiteral("99,5"));
    f.OPTDESCONTO->setValue(true);
    // The tick is what applies the percentage, so the value and the discount option are set before
    // it. A refusal takes the tick back and empties the box, and the discount of 5 from the
    // earlier calculation stays.
    f.CHKPERCENTUAL->setValue(1);
    EXPECT_EQ(last(), QStringLiteral("DESCONTO NÃO PERMITIDO"));
    EXPECT_EQ(f.CHKPERCENTUAL->Value(), 0);
    EXPECT_TRUE(f.TXTPERCENTUAL->Text().isEmpty());
    EXPECT_EQ(f.lineValues().discount, Money::fromUnits(5));
    // Letters never reach an amount.
    ui::sendKeys(f.TXTVALOR, QStringLiteral("AB-"));
    EXPECT_EQ(f.TXTVALOR->Text(), QStringLiteral("100"));
}

// Received elsewhere after the change showed the purchase unreceived: its deletion is refused,
// saying what was not done, and the order is shown again with the purchase as it now stands;
// deleted from there, it goes.
TEST_F(OrderFormTest, ADeletionOfAPurchaseReceivedSinceItWasShownIsRefusedAndShowsItAgain) {
    Form& f = typed(kManutencao, QStringLiteral("NR OCF"), QStringLiteral("38102"));
    f.BtAlterar_Click();
    // Confirms that the form holds the purchase without a receipt before the row is altered behind
    // it; the refusal rests on that difference.
    ASSERT_EQ(label(f, "LBLRMR"), QString());
    sql(V, QStringLiteral("UPDATE ESTOQUE_CPRA SET RMR = 38301 WHERE nCPRA = 38202"));
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    EXPECT_EQ(last(), QStringLiteral("A COMPRA 38202 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI EXCLUÍDO"));
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 1);
    EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
    // The refusal reloads the purchase, so the receipt written from outside is now on screen. What
    // is shown and what is stored agree again, which is why the second deletion goes through.
    EXPECT_EQ(label(f, "LBLRMR"), QStringLiteral("38301"));
    EXPECT_EQ(f.BTEXCLUIR->text(), QStringLiteral("EXCLUIR"));

    ui->clear();
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    EXPECT_EQ(last(), QStringLiteral("A COMPRA NR >>> 38202 FOI EXCLUÍDA COM O SEU ESTOQUE, AS SUAS DESPESAS E OS SEUS LIVROS FISCAIS"));
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 0);
}

// One long run over the same data, where each part relies on what the earlier ones left: an item
// outside the purchase, one of its two items, its last item, then the purchase of 38102, and
// finally the supplier order 38001.
TEST_F(OrderFormTest, TheChangeDeletesAnItemOrTheWholePurchaseJudgedByThePurchasesOwnItems) {
    const auto rows = [this](const char* table, const char* where) { return count(V, QString::fromLatin1(table), QString::fromLatin1(where)); };
    Form& f = typed(kManutencao, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    f.BtAlterar_Click();
    ASSERT_EQ(f.state(), QStringLiteral("ALTERAR"));
    // The caption tells what the button will delete: EXCLUIR stands for the whole purchase, and a
    // click on a grid row turns it into Excluir Item for that row.
    EXPECT_EQ(f.BTEXCLUIR->text(), QStringLiteral("EXCLUIR"));
    // An item the purchase does not hold deletes nothing.
    f.TABGERAL->setTab(3);
    // The grid lists the supplier order's items, and MEM-240 is among them but not in purchase
    // 37501. The deletion is therefore judged by the purchase's own rows, not by what the grid
    // shows.
    f.GRIDRELDADOS->clickCell(rowOf(f.GRIDRELDADOS, 3, QStringLiteral("MEM-240")), 3);
    EXPECT_EQ(f.BTEXCLUIR->text(), QStringLiteral("Excluir Item"));
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    EXPECT_EQ(last(), QStringLiteral("ESTE ITEM NÃO FAZ PARTE DA COMPRA NR >>> 37501 - NADA FOI EXCLUÍDO"));
    EXPECT_EQ(rows("ESTOQUE_CPRA_PEDIDO", "nCPRA = 37501"), 2);
    // One of two items: its rows only, and the change goes on.
    f.GRIDRELDADOS->clickCell(rowOf(f.GRIDRELDADOS, 3, QStringLiteral("PM-3001")), 3);
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    // Said once done: the supplier order's line, which the grid lists, stays.
    EXPECT_EQ(ui->texts(), (QStringList{QStringLiteral("CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "),
                                        QStringLiteral("O ITEM PM-3001 FOI EXCLUÍDO DA COMPRA NR >>> 37501 COM AS SUAS UNIDADES E OS SEUS LIVROS "
                                                       "FISCAIS; A SUA LINHA DO PEDIDO AO FORNECEDOR NR >>> 38001 CONTINUA NA LISTA DE PRODUTO(S)")}));
    EXPECT_GT(rowOf(f.GRIDRELDADOS, 3, QStringLiteral("PM-3001")), 0);
    EXPECT_TRUE(f.LBLC_PECA->Caption().isEmpty());
    // The purchase had two item rows and keeps one. The counts after this check that the units of
    // PM-3001 are gone, those of FT-2001 remain, and the purchase itself still exists.
    EXPECT_EQ(rows("ESTOQUE_CPRA_PEDIDO", "nCPRA = 37501"), 1);
    EXPECT_EQ(rows("ESTOQUE_CPRA_PEDIDO_RELDADOS", "nCPRA = 37501 AND C_PECA = 'PM-3001'"), 0);
    EXPECT_EQ(rows("ESTOQUE_CPRA_PEDIDO_RELDADOS", "nCPRA = 37501 AND C_PECA = 'FT-2001'"), 2);
    EXPECT_EQ(rows("FISCAL_LFRELESTQVDA", "nCPRA = 37501"), 1);
    EXPECT_EQ(rows("FISCAL_LFRELVENDA", "RMR = 38301"), 1);
    EXPECT_EQ(rows("ESTOQUE_CPRA", "nCPRA = 37501"), 1);
    EXPECT_EQ(f.state(), QStringLiteral("ALTERAR"));
    EXPECT_EQ(f.statistics().tpd, QStringLiteral("38001"));
    // Once the item is deleted the button stands for the whole purchase again, so a row has to be
    // clicked anew before another item can be removed.
    EXPECT_EQ(f.BTEXCLUIR->text(), QStringLiteral("EXCLUIR"));

    // The last one: the only-item question, No aborts; Yes and the purchase's confirmation
    // remove the whole purchase as "EXCLUIR" does.
    f.GRIDRELDADOS->clickCell(rowOf(f.GRIDRELDADOS, 3, QStringLiteral("FT-2001")), 3);
    ui->clear();
    // Answers are used in the order given: Yes to deleting the item, then No to the warning that
    // it is the only one left.
    ui->answer(ui::vbYes);
    ui->answer(ui::vbNo);
    f.BTEXCLUIR_Click();
    EXPECT_EQ(last(), QStringLiteral("EXCLUSÃO ABORTADA"));
    EXPECT_EQ(rows("ESTOQUE_CPRA_PEDIDO", "nCPRA = 37501"), 1);
    ui->clear();
    // Three questions need a Yes: the item, the warning about the only item, and the purchase.
    // With the closing report that makes four messages, at indexes 0 to 3.
    for (int i = 0; i < 3; ++i) ui->answer(ui::vbYes);
    f.BTEXCLUIR_Click();
    ASSERT_EQ(ui->messages.size(), 4);
    EXPECT_EQ(ui->messages[1].text,
              QStringLiteral("VOCE ESTA EXCLUINDO O UNICO ITEM DESTE PEDIDO A EXCLUSÃO DESTE ITEM IMPLICA NA EXCLUSÃO DO PEDIDO VOCE CONFIRMA ? "));
    EXPECT_EQ(ui->messages[3].text, QStringLiteral("A COMPRA NR >>> 37501 FOI EXCLUÍDA COM O SEU ESTOQUE, AS SUAS DESPESAS E OS SEUS LIVROS FISCAIS"));
    // The last item takes the purchase with it, so its rows are checked table by table, by
    // purchase number here and by expense or receipt number below. Purchase 38202 and expense
    // 38402 must be left alone.
    for (const char* t : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA", "FIN_DESPESA_RELDADOS"})
        EXPECT_EQ(rows(t, "nCPRA = 37501"), 0) << t;
    EXPECT_EQ(rows("FIN_DESPESA", "NR_DESPESA = 38401"), 0);
    for (const char* t : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"}) EXPECT_EQ(rows(t, "RMR = 38301"), 0) << t;
    EXPECT_EQ(rows("ESTOQUE_CPRA", "nCPRA = 38202"), 1);
    EXPECT_EQ(rows("FIN_DESPESA", "NR_DESPESA = 38402"), 1);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));

    // "EXCLUIR" on the other order's purchase; No to the first question touches nothing.
    ui->clear();
    Form& g2 = typed(kManutencao, QStringLiteral("NR OCF"), QStringLiteral("38102"));
    g2.BtAlterar_Click();
    ui->answer(ui::vbNo);
    g2.BTEXCLUIR_Click();
    EXPECT_EQ(rows("ESTOQUE_CPRA", "nCPRA = 38202"), 1);
    ui->clear();
    ui->answer(ui::vbYes);
    g2.BTEXCLUIR_Click();
    EXPECT_EQ(last(), QStringLiteral("A COMPRA NR >>> 38202 FOI EXCLUÍDA COM O SEU ESTOQUE, AS SUAS DESPESAS E OS SEUS LIVROS FISCAIS"));
    EXPECT_EQ(rows("ESTOQUE_CPRA", "nCPRA = 38202"), 0);
    EXPECT_EQ(rows("FIN_DESPESA", "nCPRA = 38202"), 0);

    // Abandoning the supplier order: Cancel keeps it, OK removes it with its items and closes.
    Form& h = typed(kManutencao, QStringLiteral("NR OCF"), QStringLiteral("38101"));
    // Order 38101 can still be opened and changed although its purchase was deleted above; the
    // supplier order is a separate record and is still there to be abandoned.
    h.BtAlterar_Click();
    ui->answer(ui::vbCancel);
    h.BtAbortar_Click();
    EXPECT_EQ(rows("ESTOQUE_PCFOR", "NR_PCFOR = 38001"), 1);
    ui->answer(ui::vbOK);
    h.BtAbortar_Click();
    EXPECT_EQ(rows("ESTOQUE_PCFOR", "NR_PCFOR = 38001"), 0);
    EXPECT_EQ(rows("ESTOQUE_PCFOR_PEDIDO", "NR_PCFOR = 38001"), 0);
    // The item of supplier order 38002 has to survive, which shows that the removal was limited to
    // 38001.
    EXPECT_EQ(rows("ESTOQUE_PCFOR_PEDIDO", "NR_PCFOR = 38002"), 1);
}

} // namespace
