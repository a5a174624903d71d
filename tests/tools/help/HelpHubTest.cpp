// The help hub as its openers reach it (the main window's menu, a screen's help button), its
// help line by the asking form's context, what that form finds after "SAIR", the buttons per
// access level and the screens they open, and the status lookup over typed numbers and lists.
#include "app/ABERTURA.h"
#include "tests/support/Heard.h"
#include "tests/tools/help/HelpFixture.h"
#include "tools/help/SIS_FRMAJUDA.h"

#include <algorithm>

using namespace testing_support;

namespace {

// Opens the help hub directly, from the main window's menu and from another form's help button,
// and reads what it then offers. Where the hub is shown by other code, a callback registered with
// onShow does the checks or copies out the help line, and then leaves through BtSair_Click. The
// contexts and the current form's name in g are shared between screens, so they are compared after
// leaving as well. The status lookup is entered through lookup() and stays on one form while
// numbers, types and statuses are tried in turn. Rows a test adds go in before start().
const QString kHub = QStringLiteral("SIS_FRMAJUDA");

class HelpHubTest : public HelpTest {
protected:
    // Once the hub has been left and unloaded, the next call loads a new one, which the loops
    // below rely on to start afresh each time.
    SIS_FRMAJUDA& hub() { return ui::Forms::get<SIS_FRMAJUDA>(); }
    // Visibility is taken relative to the form, so it can be asked even when the form is not on
    // screen.
    static bool shows(const SIS_FRMAJUDA& f, const QWidget* w) { return w->isVisibleTo(&f); }
    // The status lookup, entered through the hub's step 9989.
    SIS_FRMAJUDA& lookup() {
        SIS_FRMAJUDA& f = hub();
        f.CMBSEL->pick(QStringLiteral("AJ01-CONSULTAR STATUS DO PROCESSO-SPK"));
        return f;
    }
    // The box is emptied first, as the keys would otherwise join what the last case left. A
    // carriage return at the end of the keys is the Enter that starts the lookup.
    static void type(SIS_FRMAJUDA& f, const QString& keys) {
        f.TXTNUMERO->clear();
        ui::sendKeys(f.TXTNUMERO, keys);
    }
};

TEST_F(HelpHubTest, MenuOpensTheHubOnItsInformationTab) {
    ui::Forms::get<ABERTURA>();
    start();
    ui->clear();
    // Checks inside a callback that never ran would pass unnoticed, so the flag proves that it
    // did.
    bool seen = false;
    // The callback must be in place before the menu is clicked, because it runs while the hub is
    // being shown. It leaves the hub itself at the end, and the unloading is checked afterwards.
    ui->onShow(kHub, [&](ui::Form* form) {
        auto& f = *static_cast<SIS_FRMAJUDA*>(form);
        seen = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("AJUDA SISTEMA VANTORIS 18.0"));
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("1201"));
        EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("AJUDA - CENTRAL DE AJUDA VANTORIS"));
        EXPECT_EQ(items(f.CMBSEL), (QStringList{QStringLiteral("AJ01-CONSULTAR STATUS DO PROCESSO-SPK"),
                                                QStringLiteral("AJ02-INFORMAÇOES DA AJUDA")}));
        EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(f.LBLAJUDA->Caption(), SIS_FRMAJUDA::kAjudaPadrao);
        EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMAJUDA::kTabInformacao);
        // Compares each tab with the expected one, so a second visible tab fails as much as a
        // hidden information tab.
        for (int i = 0; i < f.TABGERAL->Tabs(); ++i) EXPECT_EQ(f.TABGERAL->TabVisible(i), i == SIS_FRMAJUDA::kTabInformacao) << i;
        EXPECT_TRUE(shows(f, f.FRADADOS));
        // BTBREQ is among the visible buttons because user 1 has access level 5.
        for (QWidget* w : {f.BTMANUALOPERACAO, f.BTMANUALCONSULTARAPIDA, f.BTSUPORTETECNICO, f.BTFALECONOSCO, f.BtSair, f.BTBREQ})
            EXPECT_TRUE(shows(f, w)) << w->objectName().toStdString();
        for (QWidget* w : {f.BTCANCELAR, f.BTSUGESTAO, f.BTOQISTO, f.BTAJUDA}) EXPECT_FALSE(shows(f, w)) << w->objectName().toStdString();
        f.BtSair_Click();
    });
    ui::Forms::get<ABERTURA>().MNU_AJUDA_Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(ui->shownForms, QStringList{kHub});
    EXPECT_TRUE(ui->messages.isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(ui::Forms::loaded(kHub));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("SIM"));
}

// The hub reads the context the asking form was opened in, not the help key the button
// stored, and leaves that form's context as it was.
TEST_F(HelpHubTest, HelpLineFollowsTheAskingFormsContextWhichSairLeavesAsItWas) {
    start();
    struct Case {
        QString context, line;
    };
    // Contexts are matched exactly: "vizor" in small letters and "VIZOR " with a space at the end
    // both fall back to the standard line. The spaces inside the expected lines are compared too.
    const Case cases[] = {
        {QStringLiteral("VIZOR"), QStringLiteral("AJUDA VIZOR ")},
        {QStringLiteral("CONTAS A PAGAR"), QStringLiteral(" AJUDA CONTAS A PAGAR ")},
        {QStringLiteral("TERCERIZACAO"), QStringLiteral("AJUDA TERCERIZAÇÃO  ")},
        {QStringLiteral("ORÇAMENTO"), QStringLiteral("AJUDA ORÇAMENTO")},
        {QStringLiteral("RECEITAS"), QStringLiteral("AJUDA CONTROLE RECEITA")},
        {QStringLiteral("CADASTRO CLIENTE"), QStringLiteral("AJUDA CADASTRO CLIENTE")},
        {QStringLiteral("vizor"), SIS_FRMAJUDA::kAjudaPadrao},
        {QStringLiteral("VIZOR "), SIS_FRMAJUDA::kAjudaPadrao},
        {QStringLiteral("TESSIRONDO"), SIS_FRMAJUDA::kAjudaPadrao},
        {QString(), SIS_FRMAJUDA::kAjudaPadrao},
    };
    for (const Case& c : cases) {
        g::CONTEXTO_ANTERIOR = c.context;
        // The caller's context differs from the earlier one on purpose, since a hub that read this
        // one would show the standard line.
        g::CONTEXTO_CHAMADOR = QStringLiteral("CHAVE DE AJUDA");
        SIS_FRMAJUDA& f = hub();
        EXPECT_EQ(f.LBLAJUDA->Caption(), c.line) << c.context.toStdString();
        // Leaving also unloads the hub, so the next case loads it again and its line is chosen
        // anew.
        f.BtSair_Click();
        EXPECT_EQ(g::CONTEXTO_ANTERIOR, c.context);
        // Leaving replaces the help key with the asking form's context, so both globals hold the
        // same value afterwards.
        EXPECT_EQ(g::CONTEXTO_CHAMADOR, c.context);
        // The current form's name is not put back: it is still the hub's after leaving.
        EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("AJUDA VANTORIS"));
    }
}

TEST_F(HelpHubTest, AScreensHelpButtonOpensTheHubWithThatScreensOwnContext) {
    start();
    // A bare frame plays the asking screen, so the test depends on no particular one.
    FormFrame::Options o;
    o.title = QStringLiteral("TELA QUE PEDE AJUDA");
    o.helpSetsVeldo = true;
    FormFrame asking(o);
    // Only the caller's context is set, and it has to be there before Form_Load, because it is the
    // context the form is opened in and the one the hub must answer to.
    g::CONTEXTO_CHAMADOR = QStringLiteral("VIZOR");
    asking.Form_Load();
    ui->clear();
    // The click handler is called directly below, which a disabled button would not prevent, so
    // its state is checked first.
    ASSERT_TRUE(asking.BTAJUDA->isEnabled());
    QString line;
    ui->onShow(kHub, [&](ui::Form* form) {
        auto& f = *static_cast<SIS_FRMAJUDA*>(form);
        // The caption is copied out because the form is left on the next line and must not be read
        // after that.
        line = f.LBLAJUDA->Caption();
        f.BtSair_Click();
    });
    asking.BTAJUDA_Click();
    EXPECT_EQ(line, QStringLiteral("AJUDA VIZOR "));
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("VIZOR"));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("VIZOR"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("AJUDA VANTORIS"));
}

TEST_F(HelpHubTest, BreqIsOfferedToAccessLevelFiveOnly) {
    // Three users at the edges: 41 is active one level short, 42 has level 5 on an inactive row,
    // and 43 is active with no level at all.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (41, 'NIVEL4', 4, 'E'), (42, 'ANTIGO5', 5, 'X'), "
                       "(43, 'SEMNIVEL', NULL, 'E')"));
    struct Case {
        qint64 user;
        QString level;
    };
    // The inactive user 42, user 43 with a null level and user 77, for whom no row is added, all
    // come out as level 0, so the button stays hidden from them.
    const Case cases[] = {{1, QStringLiteral("5")}, {3, QStringLiteral("5")}, {2, QStringLiteral("1")}, {41, QStringLiteral("4")},
                          {42, QStringLiteral("0")}, {43, QStringLiteral("0")}, {77, QStringLiteral("0")}};
    start();
    for (const Case& c : cases) {
        // Sign-in comes before hub(), since the level has to belong to the new user when the
        // screen loads.
        signIn(c.user);
        SIS_FRMAJUDA& f = hub();
        EXPECT_EQ(f.LBLSHNA->Caption(), c.level) << c.user;
        // The comparison works both ways: level 5 must show the button and any other level must
        // hide it.
        EXPECT_EQ(shows(f, f.BTBREQ), c.level == QLatin1String("5")) << c.user;
        f.BtSair_Click();
    }
}

TEST_F(HelpHubTest, ButtonsOpenTheirScreensByNameAndRestWhileAScreenIsMissing) {
    start();
    // Bare forms take the place of three screens, so that opening them runs none of their own
    // code. The manual screen keeps its real form.
    ui::Forms::Replacement rcfi(QStringLiteral("SIS_FRMRCFI"), [] { return new ui::Form(); });
    ui::Forms::Replacement breq(QStringLiteral("SIS_FRMBREQ"), [] { return new ui::Form(); });
    ui::Forms::Replacement query(QStringLiteral("SIS_FRMAJUDA_CSTA_PKEPRC"), [] { return new ui::Form(); });
    {
        SIS_FRMAJUDA& f = hub();
        // The manual unloads as soon as it is shown, so that the loop can go on to the next
        // button.
        ui->onShow(QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO"), [](ui::Form* m) { m->Unload(); });
        for (ui::CommandButton* b : {f.BTMANUALOPERACAO, f.BTMANUALCONSULTARAPIDA, f.BTSUPORTETECNICO, f.BTBREQ}) {
            EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
            b->click();
        }
        // The names follow the order of the clicks above, one screen for each button.
        EXPECT_EQ(ui->shownForms, (QStringList{QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO"), QStringLiteral("SIS_FRMAJUDA_CSTA_PKEPRC"),
                                               QStringLiteral("SIS_FRMRCFI"), QStringLiteral("SIS_FRMBREQ")}));
        // Nothing was set for them: they find the contexts as the hub's opening left them.
        EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("AJUDA M.PROCESSO"));
        f.BtSair_Click();
    }
    ui->clear();
    // An empty factory plays a screen that does not exist. It has to be in place before the hub is
    // loaded again, so that the buttons are set up without their screens.
    ui::Forms::Replacement noBreq(QStringLiteral("SIS_FRMBREQ"), {});
    ui::Forms::Replacement noRcfi(QStringLiteral("SIS_FRMRCFI"), {});
    SIS_FRMAJUDA& f = hub();
    for (ui::CommandButton* b : {f.BTSUPORTETECNICO, f.BTBREQ}) {
        EXPECT_TRUE(shows(f, b));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->toolTip(), ui::kNotYetAvailable);
    }
    // Calling the handler directly goes past the disabled button, and even then no form may be
    // shown.
    f.BTBREQ_Click();
    EXPECT_TRUE(ui->shownForms.isEmpty());
}

TEST_F(HelpHubTest, StepNineNineEightNineEntersTheStatusLookupWhichOnlySairLeaves) {
    start();
    SIS_FRMAJUDA& f = lookup();
    EXPECT_EQ(f.state(), QStringLiteral("SPK"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9989"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), SIS_FRMAJUDA::kAjudaStatus);
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMAJUDA::kTabStatus);
    for (int i = 0; i < f.TABGERAL->Tabs(); ++i) EXPECT_EQ(f.TABGERAL->TabVisible(i), i == SIS_FRMAJUDA::kTabStatus) << i;
    EXPECT_EQ(items(f.CMBTIPODESPK), (QStringList{QStringLiteral("CADASTRO"), QStringLiteral("PROCESSO"), QStringLiteral("SISTEMA")}));
    // The frame around the status is visible while the parts for a single status are still hidden.
    EXPECT_TRUE(shows(f, f.FRASTATUS));
    // The number is what the help line asks for first: the next key goes into its box.
    EXPECT_EQ(f.focusWidget(), static_cast<QWidget*>(f.TXTNUMERO));
    // The list in braces needs one common type, and these pointers are of different classes, hence
    // the casts. The buttons in the next loop share a class and need none.
    for (QWidget* w : {static_cast<QWidget*>(f.CMBSTATUS), static_cast<QWidget*>(f.LBLSPK), static_cast<QWidget*>(f.FRASPK),
                       static_cast<QWidget*>(f.FRAMOSTRAR)})
        EXPECT_FALSE(shows(f, w)) << w->objectName().toStdString();
    for (QWidget* w : {f.BTMANUALOPERACAO, f.BTMANUALCONSULTARAPIDA, f.BTSUPORTETECNICO, f.BTFALECONOSCO, f.BTBREQ, f.BTSUGESTAO, f.BTOQISTO})
        EXPECT_FALSE(shows(f, w)) << w->objectName().toStdString();
    EXPECT_TRUE(shows(f, f.BTCANCELAR));
    EXPECT_TRUE(shows(f, f.BtSair));
    // Neither "CANCELAR" nor another step leads back.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("SPK"));
    f.CMBSEL->pick(QStringLiteral("AJ02-INFORMAÇOES DA AJUDA"));
    EXPECT_EQ(f.state(), QStringLiteral("SPK"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMAJUDA::kTabStatus);
}

TEST_F(HelpHubTest, AnotherStepInTheStartStateReloadsTheScreen) {
    start();
    SIS_FRMAJUDA& f = hub();
    // Picking the second step brings the screen back to its start. The emptied text shows that the
    // pick was not kept, and a count of 2 shows that the steps were not added a second time.
    f.CMBSEL->pick(QStringLiteral("AJ02-INFORMAÇOES DA AJUDA"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_TRUE(f.CMBSEL->Text().isEmpty());
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMAJUDA::kTabInformacao);
}

TEST_F(HelpHubTest, TypedStatusNumbersAreLookedUpAsNumbersOnceAndOneNotFoundIsNaoObtido) {
    // 416 and 417 share a text, 418 is inactive, 419 has no text, and 1200 lies above the range
    // the lookup accepts without a message. Only 417 names a next step.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO ztr_status (SPK, STATUS, IDspk, DETALHE, OUT_PKE, SIT_REG) VALUES "
                       "(416, 'AGUARDANDO', 1, 'PRIMEIRO DE DOIS', NULL, 'E'), (417, 'AGUARDANDO', 1, 'SEGUNDO DE DOIS', 1187, 'E'), "
                       "(418, '418-ANTIGO', 1, 'INATIVO', NULL, 'X'), (419, NULL, 1, 'SEM TEXTO', NULL, 'E'), "
                       "(1200, '1200-FORA DA FAIXA', 1, 'ACIMA DO CATALOGO', NULL, 'E')"));
    start();
    SIS_FRMAJUDA& f = lookup();
    // The keys typed and what each label must then show. An empty string stands for an empty
    // label, or for no message.
    struct Case {
        QString keys;
        QString spk, status, detail, outPke, process;
        QString message;   // empty: none
    };
    const QString invalid = QStringLiteral("O NUMERO INFORMADO E INVALIDO");
    // The cases run in this order on one form, so each also shows that nothing of the case before
    // is left. 77 comes after a status with a detail, and the lone Enter comes after 400, which
    // had filled all the labels. 99999999999999999999 has twenty digits, more than a 64-bit
    // integer can hold, and must end as not obtained instead of wrapping round to some other code.
    const Case cases[] = {
        {QStringLiteral("400\r"), QStringLiteral("400"), QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE"),
         QStringLiteral("UNIDADE AGUARDANDO INSPEÇÃO DA QUALIDADE"), QStringLiteral("1186"), QStringLiteral("VELDO - AUDITORIA DA ORDEM DE SERVIÇO")},
        // A text two codes share: the typed one is shown.
        {QStringLiteral("417\r"), QStringLiteral("417"), QStringLiteral("AGUARDANDO"), QStringLiteral("SEGUNDO DE DOIS"),
         QStringLiteral("1187"), QStringLiteral("VELDO - AUDITORIA DE LOTE")},
        // Letters, commas and points never reach the box.
        {QStringLiteral("4a1,6.\r"), QStringLiteral("416"), QStringLiteral("AGUARDANDO"), QStringLiteral("PRIMEIRO DE DOIS"), QString(), QString()},
        // The next step names no documented step.
        {QStringLiteral("402\r"), QStringLiteral("402"), QStringLiteral("402-REPROVADO PELA QUALIDADE"), QStringLiteral("UNIDADE REPROVADA NA INSPEÇÃO"),
         QStringLiteral("4999"), QString()},
        // An inactive status is still found by its number.
        {QStringLiteral("418\r"), QStringLiteral("418"), QStringLiteral("418-ANTIGO"), QStringLiteral("INATIVO"), QString(), QString()},
        {QStringLiteral("419\r"), QStringLiteral("419"), QString(), QStringLiteral("SEM TEXTO"), QString(), QString()},
        // No row: the code shows 0, nothing of the last one stays.
        {QStringLiteral("77\r"), QStringLiteral("0"), QStringLiteral("NÃO OBTIDO-STR"), QString(), QString(), QString()},
        // Beyond the catalogue: the user is told, and the number is still looked up as typed; one
        // no status has shows as not obtained, with nothing of the last status beside it.
        {QStringLiteral("975\r"), QStringLiteral("975"), QStringLiteral("975-ERRO ABERTO"), QStringLiteral("ERRO DE SISTEMA REGISTRADO"), QString(),
         QString()},
        {QStringLiteral("1500\r"), QStringLiteral("0"), QStringLiteral("NÃO OBTIDO-STR"), QString(), QString(), QString(), invalid},
        {QStringLiteral("1200\r"), QStringLiteral("1200"), QStringLiteral("1200-FORA DA FAIXA"), QStringLiteral("ACIMA DO CATALOGO"), QString(),
         QString(), invalid},
        {QStringLiteral("99999999999999999999\r"), QStringLiteral("0"), QStringLiteral("NÃO OBTIDO-STR"), QString(), QString(), QString(), invalid},
        {QStringLiteral("400\r"), QStringLiteral("400"), QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE"),
         QStringLiteral("UNIDADE AGUARDANDO INSPEÇÃO DA QUALIDADE"), QStringLiteral("1186"), QStringLiteral("VELDO - AUDITORIA DA ORDEM DE SERVIÇO")},
        {QStringLiteral("\r"), QString(), QString(), QString(), QString(), QString(), QStringLiteral("INFORME O NUMERO DO STATUS-SPK E TECLE ENTER")},
        {QStringLiteral("999\r"), QStringLiteral("999"), QStringLiteral("999-PROCESSO ENCERRADO"), QStringLiteral("O PROCESSO FOI ENCERRADO"),
         QString(), QString()},
    };
    for (const Case& c : cases) {
        ui->clear();
        type(f, c.keys);
        const std::string name = c.keys.toStdString();
        // The whole list is compared, so a message shown twice for one Enter would fail.
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << name;
        EXPECT_EQ(f.LBLSPK->Caption(), c.spk) << name;
        EXPECT_EQ(f.LBLSTATUS->Caption(), c.status) << name;
        EXPECT_EQ(f.LBLDETALHE->Caption(), c.detail) << name;
        EXPECT_EQ(f.LBLOUTPKE->Caption(), c.outPke) << name;
        EXPECT_EQ(f.LBLPROCESSOPKE->Caption(), c.process) << name;
        // Skipped for the lone Enter, which looks up nothing and empties the code. A number
        // without a row still shows code 0, so its panel is checked.
        if (!c.spk.isEmpty()) {
            EXPECT_TRUE(shows(f, f.FRASPK)) << name;
            EXPECT_FALSE(shows(f, f.FRAMOSTRAR)) << name;
            // No type was chosen: the status list stays out of sight.
            EXPECT_FALSE(shows(f, f.CMBSTATUS)) << name;
        }
    }
    // The next step is heard once, after its caption: the caption alone while it is empty.
    QWidget* caption = f.findChild<ui::Label*>(QStringLiteral("LBL_OUTPKE"));
    // The pointer is used in the loop below, so the test stops here if no such label exists.
    ASSERT_NE(caption, nullptr);
    // 416 has no next step and 400 leads to 1186, which gives one empty and one filled value.
    for (const auto& [keys, said] : {std::pair{QStringLiteral("416\r"), QStringLiteral("OUT PKE->")},
                                     std::pair{QStringLiteral("400\r"), QStringLiteral("OUT PKE-> 1186")}}) {
        type(f, keys);
        EXPECT_EQ(heard(f.LBLOUTPKE), said) << keys.toStdString();
        EXPECT_TRUE(isLabelFor(caption, f.LBLOUTPKE));
    }
    EXPECT_EQ(heard(caption), QStringLiteral("OUT PKE->"));
    // Text pasted into the box is refused too, and no status is obtained for it.
    ui->clear();
    // The middle character is the letter O, not a zero. setText does not pass through the key
    // filter, and type() is not used because it would empty the box before the Enter.
    f.TXTNUMERO->setText(QStringLiteral("4O0"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_EQ(messages(), QStringList{invalid});
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.LBLSTATUS->Caption(), QStringLiteral("NÃO OBTIDO-STR"));
    EXPECT_EQ(f.LBLDETALHE->Caption(), QString());
}

TEST_F(HelpHubTest, ATypeShowsTheLegendAndItsStatusesAndAChosenStatusItsDetail) {
    // 848 is given the very text of another status although its own code differs, and 849 is an
    // inactive row of the same type.
    sql(QStringLiteral("VANTORIS"),
        QStringLiteral("INSERT INTO ztr_status (SPK, STATUS, IDspk, DETALHE, SIT_REG) VALUES (848, '824-CADASTRO ATIVO', 2, 'O SEGUNDO', 'E'), "
                       "(849, '849-INATIVO', 2, NULL, 'X')"));
    start();
    SIS_FRMAJUDA& f = lookup();
    // No Enter follows, so the digits are still in the box when the type is picked and can be seen
    // to go.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("12"));
    f.CMBTIPODESPK->pick(QStringLiteral("CADASTRO"));
    EXPECT_EQ(f.LBLIDspk->Caption(), QStringLiteral("2"));
    EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
    EXPECT_TRUE(shows(f, f.FRAMOSTRAR));
    EXPECT_TRUE(shows(f, f.CMBSTATUS));
    EXPECT_FALSE(shows(f, f.FRASPK));
    EXPECT_EQ(f.findChild<ui::Label*>(QStringLiteral("LBLAREA_E1"))->Caption(), QStringLiteral("01-RECEBIMENTO"));
    EXPECT_EQ(f.findChild<ui::Label*>(QStringLiteral("LBLFAIXA_D7"))->Caption(), QStringLiteral("900-998"));
    // Active statuses of the type only, by text.
    const QStringList listed = items(f.CMBSTATUS);
    // By text: the two equal texts side by side, the next text after them.
    const qsizetype first = listed.indexOf(QStringLiteral("824-CADASTRO ATIVO"));
    // indexOf gives -1 for a missing text, and the positions worked out below would then be wrong.
    ASSERT_GE(first, 0);
    EXPECT_EQ(listed.mid(first, 2), (QStringList{QStringLiteral("824-CADASTRO ATIVO"), QStringLiteral("824-CADASTRO ATIVO")}));
    // value() yields an empty string beyond the end, so a list that is too short fails the
    // comparison instead of being read out of range.
    EXPECT_EQ(listed.value(first + 2), QStringLiteral("826-CADASTRO ATIVO"));
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
    EXPECT_TRUE(listed.contains(QStringLiteral("856-USUARIO ATIVO")));
    EXPECT_FALSE(listed.contains(QStringLiteral("849-INATIVO")));
    // 400 was found by its number in the test above, but it is not listed under this type.
    EXPECT_FALSE(listed.contains(QStringLiteral("400-AGUARDANDO CONTROLE DE QUALIDADE")));
    // The second of two equal texts is the one chosen.
    const int second = f.CMBSTATUS->itemData(int(first)).toInt() == 848 ? int(first) : int(first) + 1;
    // A pick by text could not tell the two entries apart, so the index is set and the click
    // raised by hand.
    f.CMBSTATUS->setCurrentIndex(second);
    f.CMBSTATUS->Click();
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("848"));
    EXPECT_EQ(f.LBLDETALHE->Caption(), QStringLiteral("O SEGUNDO"));
    // The panel of the single status takes the place of the legend; the two are not shown
    // together.
    EXPECT_TRUE(shows(f, f.FRASPK));
    EXPECT_TRUE(shows(f, f.LBLSPK));
    EXPECT_FALSE(shows(f, f.FRAMOSTRAR));
    // A type chosen again goes back to the legend and empties the code.
    f.CMBTIPODESPK->pick(QStringLiteral("SISTEMA"));
    EXPECT_TRUE(f.LBLSPK->Caption().isEmpty());
    EXPECT_TRUE(shows(f, f.FRAMOSTRAR));
    EXPECT_TRUE(items(f.CMBSTATUS).contains(QStringLiteral("999-PROCESSO ENCERRADO")));
    EXPECT_FALSE(items(f.CMBSTATUS).contains(QStringLiteral("824-CADASTRO ATIVO")));
}

TEST_F(HelpHubTest, TheProgramsConnectionsRefuseWrites) {
    start();
    db::ConnectionScope c(QStringLiteral("VANTORIS_DOC"));
    // Each value is set to itself, so the rows would keep their contents even if the statement
    // went through. The refusal comes from the session that start() made read only.
    EXPECT_ANY_THROW(db::Execute(QStringLiteral("UPDATE vantoris_doc_ast SET ASSUNTO = ASSUNTO")));
}

} // namespace
