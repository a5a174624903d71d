/*
 * Builds and drives an HR desk where a justification is typed and checked but not stored.
 * Form_Load enters kIniciar; the justification button selects step 3000, which stateForStep maps
 * to kJustificar, whose work shows the user, the time and the linked employee. Choosing a type
 * loads the motives filtered by its code, and choosing a motive copies its wording into the free
 * text. LBLIDtJRH and LBLMotJRH carry the codes behind those choices, and validate reads them
 * beside the visible texts, so the handlers must keep code and text in step.
 */
#include "tools/desk/ADM_FRMRH_CENTRAL.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "tools/desk/Justification.h"

TESRON_REGISTER_FORM(ADM_FRMRH_CENTRAL)

const QString ADM_FRMRH_CENTRAL::kMascara = QStringLiteral("__/__/____");

namespace {

const QString kTitle = QStringLiteral("CENTRAL ATENDIMENTO RH");
// These names identify the states: setStates declares them and the handlers compare state() with
// them, so both sides must use the same constants.
const QString kIniciar = QStringLiteral("INICIAR"), kJustificar = QStringLiteral("JUSTIFICAR");
// The button looks up its entry by this step code and stateForStep recognises the same code, so
// the two uses must stay equal.
constexpr qint64 kPassoJustificar = 3000;
// The type code whose motive is fixed to OUTROS; it is compared as the text "3" with the caption
// of LBLIDtJRH.
constexpr int kTipoOutros = 3;
constexpr int kTexto = 255;

} // namespace

ADM_FRMRH_CENTRAL::ADM_FRMRH_CENTRAL() : FormFrame({.title = kTitle, .formCode = 208, .copiesContext = false}) {
    setWindowTitle(QStringLiteral("RH"));

    // Page order matters, because parents and states refer to pages by position: Justificativa is
    // "TABGERAL/0" and Resultado, the eighth title, is "TABGERAL/7".
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Justificativa"), QStringLiteral("Posição"), QStringLiteral("Liberação"), QStringLiteral("Arquivo"),
                                 QStringLiteral("Tab 4"), QStringLiteral("Tab 5"), QStringLiteral("Pesquisar"), QStringLiteral("Resultado"),
                                 QStringLiteral("Informação")});
    TABGERAL->setTwips(120, 1440, 11760, 6000);
    // Each # accepts one digit. An unfilled box reads as kMascara, with underscores in the digit
    // places, and the handlers test for that text rather than for an empty string.
    MSKDT_OJRH = new ui::MaskEdBox(QStringLiteral("MSKDT_OJRH"), this, QStringLiteral("##/##/####"));
    TXTJUSTIFICATIVA = new ui::MultiLineTextBox(QStringLiteral("TXTJUSTIFICATIVA"), this);
    // This limits the box itself; CMBMOTIVO_Click cuts the wording it copies in to the same
    // length.
    TXTJUSTIFICATIVA->setMaxLength(kTexto);
    // The text the caption over the ready-made list names: its 255 characters are the text's.
    TXTJUSTIFICATIVA->setAccessibleName(QStringLiteral("JUSTIFICATIVA  -maximo de 255 caracters"));
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 6);

    using K = Kind;
    const QString t0 = QStringLiteral("TABGERAL/0"), t7 = QStringLiteral("TABGERAL/7");
    const QString fj = QStringLiteral("FRAJUSTIFICATIVA"), fr = QStringLiteral("FRARESULTADO");
    // The third entry of a row names its parent, and each frame stands before the rows placed in
    // it. The Field rows have no size: LBLCF, LBLIDtJRH and LBLMotJRH hold codes for the handlers,
    // not something to look at. Rows marked Existing name controls made elsewhere, such as the
    // date box created above.
    QList<Control> c = {
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1320, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315, {}, 1},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 720, 5400, 315},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5640, 240, 6000, 960},

        {K::Frame, Name(fj, FRAJUSTIFICATIVA), t0, 60, 60, 11520, 5160},
        {K::Label, QStringLiteral("LBLMnJRH"), fj, 120, 240, 1200, 255, QStringLiteral("nJRH")},
        {K::Box, TESRON_MEMBER(LBLnJRH), fj, 120, 510, 1200, 345},
        {K::Label, QStringLiteral("LBLMFC_DT_HR_EM"), fj, 1440, 240, 5000, 255, QStringLiteral("EMITIDO POR -DATA E HORA")},
        {K::Box, TESRON_MEMBER(LBLFC_DT_HR_EM), fj, 1440, 510, 5880, 345},
        {K::Label, QStringLiteral("LBLMFUNCIONARIO"), fj, 7440, 240, 3960, 255, QStringLiteral("FUNCIONARIO")},
        {K::Box, TESRON_MEMBER(LBLFUNCIONARIO), fj, 7440, 510, 3960, 345},
        {K::Field, TESRON_MEMBER(LBLCF), fj, 0, 0, 0, 0},
        {K::Label, QStringLiteral("LBLMTIPO"), fj, 120, 960, 4800, 255, QStringLiteral("TIPO DE JUSTIFICATIVA")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_JUSTIFICATIVA, Click), fj, 120, 1230, 4800, 315, {}, 2},
        {K::Field, TESRON_MEMBER(LBLIDtJRH), fj, 0, 0, 0, 0},
        {K::Label, QStringLiteral("LBLMDT_OJRH"), fj, 5040, 960, 2280, 255, QStringLiteral("DATA DA OCORRÊNCIA")},
        {K::Existing, TESRON_MEMBER(MSKDT_OJRH, KeyPress, LostFocus), fj, 5040, 1230, 1560, 315, {}, 3},
        {K::Label, QStringLiteral("LBLMMOTIVO"), fj, 120, 1680, 7080, 255, QStringLiteral("JUSTIFICATIVA  -maximo de 255 caracters")},
        {K::ComboBox, TESRON_MEMBER(CMBMOTIVO, Click), fj, 120, 1950, 7080, 315, {}, 4},
        {K::Field, TESRON_MEMBER(LBLMotJRH), fj, 0, 0, 0, 0},
        {K::Existing, QStringLiteral("TXTJUSTIFICATIVA"), fj, 120, 2340, 7080, 2640, {}, 5},
        {K::Frame, QStringLiteral("FRACOMPROVANTE"), fj, 7440, 960, 3960, 1380, QStringLiteral("Comprovante ")},
        {K::Label, QStringLiteral("LBLMCOMPROVANTE"), QStringLiteral("FRACOMPROVANTE"), 120, 300, 3720, 480,
         QStringLiteral("INFORME SE EXISTE COMPROVANTE EM ANEXO ")},
        {K::ComboBox, TESRON_MEMBER(CMBCOMPROVANTE), QStringLiteral("FRACOMPROVANTE"), 120, 900, 1800, 315, {}, 6},
        {K::Label, QStringLiteral("LBLMANEXO"), fj, 7440, 2520, 3960, 1200,
         QStringLiteral("SE TIVER DOCUMENTO EM ANEXO-INFORME AO  SISTEMA E ENTREGUE O DOCUMENTO AO RH")},

        {K::Frame, TESRON_MEMBER(FRAPOSICAO), QStringLiteral("TABGERAL/1"), 60, 60, 11520, 5160},
        {K::Frame, TESRON_MEMBER(FRALIBERACAO), QStringLiteral("TABGERAL/2"), 60, 60, 11520, 5160},
        {K::Frame, TESRON_MEMBER(FRAARQUIVO), QStringLiteral("TABGERAL/3"), 60, 60, 11520, 5160},
        {K::Frame, Name(fr, FRARESULTADO), t7, 60, 60, 11520, 5160},
        {K::Existing, QStringLiteral("GRIDDADOS"), fr, 120, 240, 11280, 4200},
        {K::Label, QStringLiteral("LBLITENSELECIONADOS"), fr, 120, 4560, 3600, 255, QStringLiteral("FORAM SELECIONADOS ITEMS")},
        {K::Label, QStringLiteral("LBLQTDETOTAL"), fr, 3960, 4560, 2400, 255, QStringLiteral("QTDE  TOTAL")},
        {K::Field, QStringLiteral("LBLID"), fr, 0, 0, 0, 0},
        {K::Field, QStringLiteral("LBLNFE"), fr, 0, 0, 0, 0},
        {K::Field, QStringLiteral("LBLPN_CLIENTE"), fr, 0, 0, 0, 0},
        {K::Field, QStringLiteral("LBLNOMEPRODUTO"), fr, 0, 0, 0, 0},

        {K::Button, TESRON_MEMBER(BTJUSTIFICATIVA, Click), {}, 4080, 7560, 1560, 600, QStringLiteral("Justificativa")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 5760, 7560, 1560, 600, QStringLiteral("Concluir")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8040, 7560, 1200, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9360, 7560, 1200, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10680, 7560, 1200, 600, QStringLiteral("&Sair")},
    };
    // The lines below look controls up by name or use their member pointers, so they have to
    // follow this call.
    setControls(c);
    auto label = [this](const char* n) { return control<ui::Label>(QString::fromLatin1(n)); };
    // These two captions are whole sentences, so they wrap and start at the top left of their
    // boxes.
    for (const char* n : {"LBLMCOMPROVANTE", "LBLMANEXO"}) {
        label(n)->setWordWrap(true);
        label(n)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LBLnJRH->setAlignment(Qt::AlignCenter);

    // The panels named by the states below all come from this set.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, TABGERAL, FRAJUSTIFICATIVA, FRAPOSICAO, FRALIBERACAO, FRARESULTADO})
        addPanel(w);
    addActionButton(BTJUSTIFICATIVA);
    // Neither state lists BtConcluir among its buttons; CMBTIPO_JUSTIFICATIVA_Click makes it
    // visible once a type is chosen.
    addActionButton(BtConcluir);
    // Each state opens a single page of the strip: kIniciar the results, kJustificar the
    // justification form, where the number reads "Novo" because no record exists yet.
    setStates({
        {kIniciar, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, {BTJUSTIFICATIVA}, QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"),
         CMBSEL, {}, {}, {}, {{TABGERAL, {kTabResultado}, kTabResultado}}},
        {kJustificar, {}, {FRAOPCAO, TABGERAL, FRAJUSTIFICATIVA}, {}, QStringLiteral("INFORME OS DADOS DA JUSTIFICATIVA"),
         CMBTIPO_JUSTIFICATIVA, {}, {}, {{LBLnJRH, QStringLiteral("Novo")}}, {{TABGERAL, {kTabJustificativa}, kTabJustificativa}}},
    });
    // The stamp joins three parts with " - ": the user name, the working date of the login and the
    // clock time, such as 14:07:09. The date therefore comes from the login and the time from
    // ui::Now().
    setStateWork({{kJustificar, [this] {
                       const LoginContext& who = login::context();
                       LBLFC_DT_HR_EM->setCaption(who.userName + QStringLiteral(" - ") + login::workingDateText() + QStringLiteral(" - ") +
                                                  ui::Now().toString(QStringLiteral("HH:mm:ss")));
                       lerFuncionario();
                       TABGERAL->setTab(kTabJustificativa);
                   }}});

    CMBOPCAO->Click = [this] { proc(QStringLiteral("CMBOPCAO_Click"), [] {}); };
}

void ADM_FRMRH_CENTRAL::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        // The desk writes no current form and takes no caller context.
        setTwips(0, 0, 12000, 9000);
        LBLFORMULARIO->setCaption(kTitle);
        // The state is set before INICIAR_TELA so that whatever consults state() from there on
        // finds kIniciar.
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// Empties the free text alone; the codes and the motive list are reset by novaJustificativa.
void ADM_FRMRH_CENTRAL::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] { TXTJUSTIFICATIVA->setText_(QString()); });
}

// Step 3000 leads to kJustificar; any other code answers with the current state, so it causes no
// change.
QString ADM_FRMRH_CENTRAL::stateForStep(qint64 pke) const { return pke == kPassoJustificar ? kJustificar : state(); }

void ADM_FRMRH_CENTRAL::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // The lists belong to the justification form, so in any other state no table is read.
        if (state() != kJustificar) return;
        CARREGAR_COMBO_TABELA(CMBTIPO_JUSTIFICATIVA, QStringLiteral("rh_justificativa_idtipo"), QStringLiteral("TIPO_JUSTIFICATIVA"));
        // Clearing first keeps the list at exactly SIM and NÃO however often this runs.
        CMBCOMPROVANTE->Clear();
        CMBCOMPROVANTE->AddItem(QStringLiteral("SIM"));
        CMBCOMPROVANTE->AddItem(QStringLiteral("NÃO"));
        // The motives are not loaded here, because they depend on a type that has yet to be
        // chosen.
        novaJustificativa();
    });
}

// Each justification starts without the codes of the one before: no type, no motive.
void ADM_FRMRH_CENTRAL::novaJustificativa() {
    // validate reads both captions, so a code left over would be checked as if it belonged to the
    // new entry.
    LBLIDtJRH->setCaption(QString());
    LBLMotJRH->setCaption(QString());
    CMBMOTIVO->Clear();
    // Type 3 disables the motive list, so a new justification has to enable it again.
    CMBMOTIVO->setEnabled(true);
}

void ADM_FRMRH_CENTRAL::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base runs first, so that the resting state given to the help button below is applied
        // last and is not overridden by it.
        FormFrame::MOSTRAR_BOTOES();
        // The desk has no help page of its own: the button rests, saying so.
        ui::rest(BTAJUDA, QStringLiteral("A CENTRAL RH NÃO TEM TELA DE AJUDA"));
    });
}

// The employee linked to the signed-in user; without a user row both labels stay as they are.
void ADM_FRMRH_CENTRAL::lerFuncionario() {
    // The scope outlives the recordset's use: the rows are read and closed before it ends.
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    // The LEFT JOIN keeps the user row even when no employee matches, which lets the code below
    // tell an unlinked user from a missing one. The user code is bound to the placeholder, not
    // joined into the text.
    db::Recordset rs(QStringLiteral("SELECT F.CRS, F.RAZAO_SOCIAL FROM SIS_SRS_USUARIO U LEFT JOIN SIS_RS_FUNCIONARIO F ON F.CRS = U.cRS "
                                    "WHERE U.CUS = ? AND U.SIT_REG = 'E'"),
                     {login::context().userCode});
    if (!rs.EOF_()) {
        // A user row without a linked employee shows that no employee answers for it.
        LBLCF->setCaption(rs[QStringLiteral("CRS")].toString());
        // The test is on the name: without a linked employee both columns are null, so LBLCF
        // becomes empty and this label shows the fixed text.
        LBLFUNCIONARIO->setCaption(rs[QStringLiteral("RAZAO_SOCIAL")].isNull() ? QStringLiteral("SEM FUNCIONARIO VINCULADO")
                                                                                 : rs[QStringLiteral("RAZAO_SOCIAL")].toString());
    }
    rs.Close();
}

void ADM_FRMRH_CENTRAL::BTJUSTIFICATIVA_Click() {
    proc(QStringLiteral("BTJUSTIFICATIVA_Click"), [this] {
        // The button follows the path of a choice made in CMBSEL: it writes the text found for
        // step 3000, then calls that list's handler itself.
        CMBSEL->setText_(OBTER_SEL_PROCESSO(kPassoJustificar));
        CMBSEL_Click();
    });
}

void ADM_FRMRH_CENTRAL::CMBTIPO_JUSTIFICATIVA_Click() {
    proc(QStringLiteral("CMBTIPO_JUSTIFICATIVA_Click"), [this] {
        // With no type chosen, the codes and motives stay as they were.
        if (CMBTIPO_JUSTIFICATIVA->Text().isEmpty()) return;
        TXTJUSTIFICATIVA->setText_(QString());
        // The previous type may have been 3, which disables this list, and its motive code does
        // not belong to the new type.
        CMBMOTIVO->setEnabled(true);
        LBLMotJRH->setCaption(QString());
        // The code must be in the label before the next call, which filters the motives by what
        // LBLIDtJRH holds.
        LBLIDtJRH->setCaption(QString::number(
            OBTER_CODIGO(CMBTIPO_JUSTIFICATIVA, QStringLiteral("rh_justificativa_idtipo"), QStringLiteral("TIPO_JUSTIFICATIVA"), QStringLiteral("IDtJRH"))));
        CARREGAR_COMBO_FILTRO(CMBMOTIVO, QStringLiteral("rh_justificativa_motivo"), QStringLiteral("MOTIVO_JUSTIFICATIVA"), QStringLiteral("IDtJRH"),
                              LBLIDtJRH);
        // For type 3 the user picks no motive: the text is set to OUTROS, its code is looked up
        // and the list is disabled. Other types leave the list open for a choice.
        if (LBLIDtJRH->Caption() == QString::number(kTipoOutros)) {
            TXTJUSTIFICATIVA->setText_(QString());
            CMBMOTIVO->setText_(QStringLiteral("OUTROS"));
            // The fixed motive is a motive like any chosen one: its code goes with it.
            const qint64 code = OBTER_CODIGO(CMBMOTIVO, QStringLiteral("rh_justificativa_motivo"), QStringLiteral("MOTIVO_JUSTIFICATIVA"),
                                             QStringLiteral("MotJRH"));
            // A lookup that yields 0 leaves the caption empty instead of showing "0" as if it were
            // a code.
            LBLMotJRH->setCaption(code ? QString::number(code) : QString());
            CMBMOTIVO->setEnabled(false);
        }
        BtConcluir->setVisible(true);
        MSKDT_OJRH->setFocus();
    });
}

void ADM_FRMRH_CENTRAL::CMBMOTIVO_Click() {
    proc(QStringLiteral("CMBMOTIVO_Click"), [this] {
        if (CMBMOTIVO->Text().isEmpty()) return;
        LBLMotJRH->setCaption(QString::number(
            OBTER_CODIGO(CMBMOTIVO, QStringLiteral("rh_justificativa_motivo"), QStringLiteral("MOTIVO_JUSTIFICATIVA"), QStringLiteral("MotJRH"))));
        // The motive's wording replaces whatever was typed and can then be edited. A wording of
        // 300 characters is cut to its first 255.
        TXTJUSTIFICATIVA->setText_(CMBMOTIVO->Text().left(kTexto));
    });
}

// The key is passed by reference, and setting it to 0 discards it. Digits and backspace (8) return
// unchanged; Enter (13) moves the focus to the voucher list and is then discarded too. So '5'
// stays 53 while 'A' goes from 65 to 0.
void ADM_FRMRH_CENTRAL::MSKDT_OJRH_KeyPress(int& key) {
    proc(QStringLiteral("MSKDT_OJRH_KeyPress"), [this, &key] {
        if ((key >= '0' && key <= '9') || key == 8) return;
        if (key == 13) CMBCOMPROVANTE->setFocus();
        key = 0;
    });
}

void ADM_FRMRH_CENTRAL::MSKDT_OJRH_LostFocus() {
    proc(QStringLiteral("MSKDT_OJRH_LostFocus"), [this] {
        // An untouched mask is let through, so the user can leave the box without giving a date.
        if (MSKDT_OJRH->Text() == kMascara) return;
        if (VALIDAR_DATA_RH(MSKDT_OJRH->Text())) return;
        // Emptied, the box takes the focus back for the date to be typed again.
        MSKDT_OJRH->setText(kMascara);
        MSKDT_OJRH->setFocus();
    });
}

// Checks the form only in kJustificar and admits every other state. It reports one wrong field at
// a time: the message comes first, then the focus goes to that field, so the user returns from the
// dialog to the place to correct.
step::InputCheck ADM_FRMRH_CENTRAL::validate() {
    if (state() != kJustificar) return step::InputCheck::admit();
    // The entry pairs the visible type and motive with their codes, so the rules can look at both.
    const hrdesk::Entry e{CMBTIPO_JUSTIFICATIVA->Text(), LBLIDtJRH->Caption(), MSKDT_OJRH->Text(), CMBMOTIVO->Text(), LBLMotJRH->Caption()};
    const std::optional<hrdesk::Field> wrong = hrdesk::wrongField(e);
    if (!wrong) return step::InputCheck::admit();
    const rules::Refusal refusal = hrdesk::refusalOf(e, *wrong);
    ui::MsgBox(refusal.text, refusal.style, refusal.title);
    switch (*wrong) {
    case hrdesk::Field::Type:
        // A disabled control, or one on a hidden page, cannot take the focus, so the list is
        // enabled and its page opened first.
        CMBTIPO_JUSTIFICATIVA->setEnabled(true);
        TABGERAL->setTab(kTabJustificativa);
        CMBTIPO_JUSTIFICATIVA->setFocus();
        break;
    case hrdesk::Field::Date:
        // The date is wiped only when rhDateRefusal objects to it; an untouched mask is left
        // alone, and the focus moves to the box in both cases.
        if (MSKDT_OJRH->Text() != kMascara && datecheck::rhDateRefusal(MSKDT_OJRH->Text())) MSKDT_OJRH->setText(kMascara);
        MSKDT_OJRH->setFocus();
        break;
    case hrdesk::Field::Motive:
        // The list may still be disabled by type 3, and has to be open for the user to correct the
        // motive.
        CMBMOTIVO->setEnabled(true);
        TABGERAL->setTab(kTabJustificativa);
        CMBMOTIVO->setFocus();
        break;
    }
    return step::InputCheck::refuse();
}

// Nothing keeps justifications: after a passing check the desk says so and keeps the entries.
void ADM_FRMRH_CENTRAL::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        // A refusal ends the click here, leaving the entries in place to be corrected.
        if (check().refused()) return;
        ui::MsgBox(hrdesk::kNaoGravada, ui::vbOKOnly | ui::vbInformation, kTitle);
    });
}
