/*
 * Runs the help hub in two states: INICIAR shows the information tab and the buttons that open
 * other screens, SPK looks up a process status. A status is reached by typing its number in
 * TXTNUMERO, or by choosing a type in CMBTIPODESPK and then a text in CMBSTATUS. Both ways put the
 * code into LBLSPK and call showStatus, which ends in MOSTRAR_DADOS; that method reads the code
 * back from the label, so LBLSPK must be set first. m_found carries the outcome back to the number
 * search. The screen buttons share one table, kOpeners, for their resting state and for their
 * clicks.
 */
#include "tools/help/SIS_FRMAJUDA.h"
#include "forms/HandOver.h"
#include "tools/help/SIS_FRMAJUDA_CSTA_PKEPRC.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"
#include "tools/support/SIS_FRMBREQ.h"
#include "tools/support/SIS_FRMRCFI.h"
#include "common/step/Parse.h"
#include "panels/ConsultKinds.h"
#include "common/BusinessLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Pictures.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(SIS_FRMAJUDA)

const QString SIS_FRMAJUDA::kAjudaPadrao =
    QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA E SIGA A TELA DE AJUDA-PARA MAIORES INFORMAÇOES");
const QString SIS_FRMAJUDA::kAjudaStatus = QStringLiteral("SELECIONE O TIPO DE STATUS O INFORME O STATUS E TECLE ENTER ");

namespace {

using Control = FormFrame::Control;
using K = FormFrame::Kind;

const QString kStatusStep = QStringLiteral("9989");
const QString kMaiorCodigo = QStringLiteral("O NUMERO INFORMADO E INVALIDO");
const QString kInformeNumero = QStringLiteral("INFORME O NUMERO DO STATUS-SPK E TECLE ENTER");
// Highest code accepted without a message: 999 passes, 1000 brings up kMaiorCodigo.
constexpr qint64 kUltimoStatus = 999;

// The help line of the context the asking form was opened in (whole value, exact case).
struct Topic {
    const char* context;
    const char* line;
};
const Topic kTopics[] = {
    {"CONTAS A PAGAR", " AJUDA CONTAS A PAGAR "},
    {"VIZOR", "AJUDA VIZOR "},
    {"TERCERIZACAO", "AJUDA TERCERIZAÇÃO  "},
    {"ORÇAMENTO", "AJUDA ORÇAMENTO"},
    {"CONTROLE DESPESA", "AJUDA CONTROLE DESPESA"},
    {"CONTA CORRENTE", "AJUDA CONTA CORRENTE"},
    {"RECEITAS", "AJUDA CONTROLE RECEITA"},
    {"CONSULTA FISCAL", "AJUDA CONSULTA FISCAL"},
    {"CADASTRO CLIENTE", "AJUDA CADASTRO CLIENTE"},
};

// The fixed lines of the information tab.
const auto& kInformacao = consoles::kConsultKinds;

// The legend of status areas: the area and its range on each side of a row.
struct Area {
    const char* left;
    const char* leftRange;
    const char* right;
    const char* rightRange;
};
// Each row becomes four labels in controls(), an area and its range on the left and on the right.
// Codes 899 and 999 stand outside these ranges and get labels of their own.
const Area kAreas[] = {
    {"01-RECEBIMENTO", "001-049", "08-VELDO", "400-450"},
    {"02-ORDEM PRODUÇÃO", "050-099", "09-EMBALAGEM", "451-499"},
    {"03-ESTOQUE", "100-140", "10-EXPEDIÇÃO", "500-549"},
    {"04-COMPRA", "141-174", "11-FISCAL", "550-699"},
    {"05-COMERCIO", "175-199", "12-FINANCEIRO", "700-799"},
    {"06-SERVIÇO", "200-299", "13-ADM", "800-898"},
    {"07-GARVO", "300-399", "14-SISTEMA", "900-998"},
};
// Backgrounds of the legend, given in this order to the ordinary cells, to the 899 label and to
// the 999 label.
constexpr qint64 kCorArea = 0x808000, kCorEstornado = 0xFF, kCorEncerrado = 0x80FF;

// The buttons that open a screen of their own: whether it is in this program, and its showing.
struct Opener {
    // A pointer to member names the button without a form instance, so one static table serves
    // whichever hub is open.
    ui::CommandButton* SIS_FRMAJUDA::*button;
    bool (*there)();
    ui::Form* (*show)(int);
};
// Takes both functions from the same form type, so the test for a screen and its showing cannot
// drift apart.
template <class F>
constexpr Opener opener(ui::CommandButton* SIS_FRMAJUDA::*button) {
    return {button, &viewer::registered<F>, &viewer::show<F>};
}
// MOSTRAR_BOTOES and open both walk this table. A new screen needs its entry here and a click
// handler that passes the same button to open; a button without an entry is neither rested nor
// opened.
const Opener kOpeners[] = {
    opener<SIS_FRMAJUDA_MANUAL_PROCESSO>(&SIS_FRMAJUDA::BTMANUALOPERACAO),
    opener<SIS_FRMAJUDA_CSTA_PKEPRC>(&SIS_FRMAJUDA::BTMANUALCONSULTARAPIDA),
    opener<SIS_FRMRCFI>(&SIS_FRMAJUDA::BTSUPORTETECNICO),
    opener<SIS_FRMBREQ>(&SIS_FRMAJUDA::BTBREQ),
};

// Lists the controls for setControls and binds those with a member to the given form. A trailing
// Click or KeyPress goes with a handler named after the control, such as CMBTIPODESPK_Click.
// Parents stand before their children, and TABGERAL must already exist because "TABGERAL/0" and
// "TABGERAL/8" are pages of it. FRASPK and FRAMOSTRAR fill the same rectangle, so the lookup shows
// one and hides the other.
QList<Control> controls(SIS_FRMAJUDA& f) {
    const QString tab0 = QStringLiteral("TABGERAL/0"), tab8 = QStringLiteral("TABGERAL/8");
    QList<Control> c{
        {K::Button, TESRON_MEMBER_OF(f, BTMANUALOPERACAO, Click), {}, 0, 60, 1000, 1000, QStringLiteral("Manual Operaçâo")},
        {K::Button, TESRON_MEMBER_OF(f, BTMANUALCONSULTARAPIDA, Click), {}, 1080, 60, 1000, 1000, QStringLiteral("Consulta Rapida")},
        {K::Button, TESRON_MEMBER_OF(f, BTSUPORTETECNICO, Click), {}, 2160, 60, 1000, 1000, QStringLiteral("Suporte Técnico")},
        {K::Button, TESRON_MEMBER_OF(f, BTBREQ, Click), {}, 3240, 60, 1000, 1000, QStringLiteral("BREQ")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 6400, 60, 1100, 1000, QStringLiteral("CANCELAR")},   // wide enough for its word
        {K::Button, TESRON_MEMBER_OF(f, BTSUGESTAO), {}, 7560, 60, 1000, 1000, QStringLiteral("E  agora o que faço")},
        {K::Button, TESRON_MEMBER_OF(f, BTOQISTO), {}, 8640, 60, 1000, 1000, QStringLiteral("O QUE E ISTO?")},
        {K::Button, TESRON_MEMBER_OF(f, BTFALECONOSCO), {}, 9720, 60, 1000, 1000, QStringLiteral("Fale Conosco")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10800, 60, 1000, 1000, QStringLiteral("SAIR")},
        {K::Frame, TESRON_MEMBER_OF(f, FRAOPCAO), {}, 120, 1200, 11655, 1335, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5040, 315, {}, 1},
        {K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 780, 5040, 300},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5400, 300, 6135, 885},
        {K::Field, TESRON_MEMBER_OF(f, LBLSHNA), QStringLiteral("FRAOPCAO")},
        // The status lookup.
        {K::Frame, TESRON_MEMBER_OF(f, FRASTATUS), tab0, 60, 60, 11520, 5340, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Label, QStringLiteral("LBL_TIPO"), QStringLiteral("FRASTATUS"), 120, 300, 2040, 300, QStringLiteral("TIPO DE STATUS")},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBTIPODESPK, Click), QStringLiteral("FRASTATUS"), 2280, 240, 4935, 315, {}, 2},
        {K::Label, QStringLiteral("LBL_SPK"), QStringLiteral("FRASTATUS"), 7320, 300, 2160, 300, QStringLiteral("STATUS-SPK")},
        {K::TextBox, TESRON_MEMBER_OF(f, TXTNUMERO, KeyPress), QStringLiteral("FRASTATUS"), 9600, 240, 1695, 315, {}, 3},
        {K::ComboBox, TESRON_MEMBER_OF(f, CMBSTATUS, Click), QStringLiteral("FRASTATUS"), 120, 720, 10335, 315, {}, 4},
        {K::Field, TESRON_MEMBER_OF(f, LBLIDspk), QStringLiteral("FRASTATUS")},
        {K::Frame, TESRON_MEMBER_OF(f, FRASPK), QStringLiteral("FRASTATUS"), 120, 1080, 11175, 4095, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Existing, QStringLiteral("LBLSPK"), QStringLiteral("FRASPK"), 240, 240, 855, 315},
        {K::Box, TESRON_MEMBER_OF(f, LBLSTATUS), QStringLiteral("FRASPK"), 240, 600, 10695, 1005},
        {K::Box, TESRON_MEMBER_OF(f, LBLDETALHE), QStringLiteral("FRASPK"), 240, 1680, 10695, 1845},
        {K::Label, QStringLiteral("LBL_OUTPKE"), QStringLiteral("FRASPK"), 240, 3600, 1380, 315, QStringLiteral("OUT PKE->")},
        {K::Box, TESRON_MEMBER_OF(f, LBLOUTPKE), QStringLiteral("FRASPK"), 1680, 3600, 780, 315},
        {K::Box, TESRON_MEMBER_OF(f, LBLPROCESSOPKE), QStringLiteral("FRASPK"), 2520, 3600, 8415, 315},
        {K::Frame, TESRON_MEMBER_OF(f, FRAMOSTRAR), QStringLiteral("FRASTATUS"), 120, 1080, 11175, 4095, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        // The information tab.
        {K::Frame, TESRON_MEMBER_OF(f, FRADADOS), tab8, 60, 60, 11520, 5340},
        {K::Label, QStringLiteral("LBLTITULO_AJUDA"), QStringLiteral("FRADADOS"), 240, 300, 6000, 360, QStringLiteral("AJUDA SISTEMA-VANTORIS")},
    };
    int line = 0;
    // One label for each line, 660 twips apart and 600 high: tops at 840, 1500, 2160 and so on.
    // The names count from 1, and the constructor rebuilds them the same way to set the word wrap.
    for (const char* text : kInformacao) {
        c << Control{K::Label, QStringLiteral("LBLINFO_%1").arg(line + 1), QStringLiteral("FRADADOS"), 240, 840 + line * 660, 11040, 600,
                     QString::fromUtf8(text)};
        ++line;
    }
    int row = 0;
    for (const Area& a : kAreas) {
        // Rows sit 480 twips apart: the first at 240, the seventh at 240 + 6 * 480 = 3120. That
        // one ends at 3520, just above the 899 and 999 labels at 3600, so an eighth row would run
        // into them.
        const int top = 240 + row * 480;
        const QString n = QString::number(row + 1);
        c << Control{K::Label, QStringLiteral("LBLAREA_E") + n, QStringLiteral("FRAMOSTRAR"), 120, top, 3960, 400, QString::fromUtf8(a.left)}
          << Control{K::Label, QStringLiteral("LBLFAIXA_E") + n, QStringLiteral("FRAMOSTRAR"), 4140, top, 1440, 400, QString::fromUtf8(a.leftRange)}
          << Control{K::Label, QStringLiteral("LBLAREA_D") + n, QStringLiteral("FRAMOSTRAR"), 5640, top, 3960, 400, QString::fromUtf8(a.right)}
          << Control{K::Label, QStringLiteral("LBLFAIXA_D") + n, QStringLiteral("FRAMOSTRAR"), 9660, top, 1440, 400, QString::fromUtf8(a.rightRange)};
        ++row;
    }
    c << Control{K::Label, QStringLiteral("LBLAREA_899"), QStringLiteral("FRAMOSTRAR"), 120, 3600, 5415, 400, QStringLiteral("899-PROCESSO ESTORNADO")}
      << Control{K::Label, QStringLiteral("LBLAREA_999"), QStringLiteral("FRAMOSTRAR"), 5640, 3600, 5415, 400, QStringLiteral("999-PROCESSO ENCERRADO")};
    return c;
}

} // namespace

// Makes the tab strip, lets the table build the rest, then sets looks, panels, buttons and states.
// The members bound by the table can be used only after setControls.
SIS_FRMAJUDA::SIS_FRMAJUDA()
    : FormFrame({.title = QStringLiteral("AJUDA VANTORIS"), .formCode = 12, .hasHelp = false, .cancelByState = true,
                 .keepsAskerContext = true}) {
    setWindowTitle(QStringLiteral("AJUDA SISTEMA VANTORIS 18.0"));
    // The place in this list is the page number used elsewhere: "Status" is page 0 and
    // "Informação" page 8. A caption inserted in between would move the information frame to
    // another tab.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Status"), QStringLiteral("Processos"), QStringLiteral("Modulos"), QStringLiteral("Tab 3"),
                                 QStringLiteral("Tab 4"), QStringLiteral("Tab 5"), QStringLiteral("Tab 6"), QStringLiteral("Resultado"),
                                 QStringLiteral("Informação")});
    TABGERAL->setTwips(120, 2640, 11685, 5895);
    setControls(controls(*this));
    // Reaches the controls that have a name in the table but no member.
    auto label = [this](const char* n) { return control<ui::Label>(QString::fromUtf8(n)); };
    // The bar's captions are longer than its square buttons.
    for (QPushButton* b : std::initializer_list<QPushButton*>{BTMANUALOPERACAO, BTMANUALCONSULTARAPIDA, BTSUPORTETECNICO, BTBREQ, BTCANCELAR,
                                                           BTSUGESTAO, BTOQISTO, BTFALECONOSCO, BtSair})
        ui::wrapCaption(b);
    // Editable because the number search writes the status text into the box even when the list
    // does not hold it.
    CMBSTATUS->setEditable(true);
    // The procedure code stays a hidden label of the hub.
    LBLPRC->setVisible(false);

    LBLSPK->setBackColor(0xFFFF);
    LBLSTATUS->setBackColor(0x80C0FF);
    LBLDETALHE->setBackColor(0xFFFFC0);
    for (ui::Label* l : {label("LBL_OUTPKE"), LBLOUTPKE, LBLPROCESSOPKE}) l->setBackColor(0xFFC0C0);
    // These three can hold long text, so they wrap and start at the top left.
    for (ui::Label* l : {LBLSTATUS, LBLDETALHE, LBLAJUDA}) {
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    LBLSPK->setFrameShape(QFrame::Panel);
    for (int i = 1; i <= int(std::size(kInformacao)); ++i) label(qPrintable(QStringLiteral("LBLINFO_%1").arg(i)))->setWordWrap(true);
    QFont legend = font();
    legend.setBold(true);
    legend.setPointSizeF(13.5);
    // Goes through all children of the legend frame and skips what is not a label. The object name
    // decides the colour, so renaming LBLAREA_899 or LBLAREA_999 in controls() would turn them
    // into ordinary cells.
    for (QObject* o : FRAMOSTRAR->children()) {
        auto* l = qobject_cast<ui::Label*>(o);
        if (!l) continue;
        l->setFont(legend);
        const QString n = l->objectName();
        l->setBackColor(n == QLatin1String("LBLAREA_899") ? kCorEstornado : n == QLatin1String("LBLAREA_999") ? kCorEncerrado : kCorArea);
    }

    // FRASPK, FRAMOSTRAR, CMBSTATUS and LBLSPK are registered but belong to no state's list: the
    // lookup handlers show them as the search goes on.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, TABGERAL, FRASTATUS, FRASPK, FRAMOSTRAR, FRADADOS, CMBSTATUS, LBLSPK})
        addPanel(w);
    // BTSUGESTAO and BTOQISTO are registered too, yet neither state lists them.
    for (QWidget* w : std::initializer_list<QWidget*>{BTCANCELAR, BTFALECONOSCO, BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BTOQISTO,
                                                      BtSair, BTSUGESTAO, BTSUPORTETECNICO, BTBREQ})
        addActionButton(w);
    // "BREQ" joins the buttons of "INICIAR" for access level 5 only (MOSTRAR_BOTOES).
    setStates({
        {QStringLiteral("INICIAR"), {}, {FRAOPCAO, TABGERAL, FRADADOS},
         {BTFALECONOSCO, BTMANUALCONSULTARAPIDA, BTMANUALOPERACAO, BtSair, BTSUPORTETECNICO}, kAjudaPadrao, CMBSEL, {}, {}, {},
         {{TABGERAL, {kTabInformacao}, kTabInformacao}}},
        {QStringLiteral("SPK"), {}, {FRAOPCAO, TABGERAL, FRASTATUS}, {BTCANCELAR, BtSair}, kAjudaStatus, TXTNUMERO, {}, {}, {},
         {{TABGERAL, {kTabStatus}, kTabStatus}}},
    });
    // The help line of the context that asked for help.
    setStateWork({{QStringLiteral("INICIAR"), [this] {
                       // The first exact match replaces the help line: "RECEITAS" gives "AJUDA
                       // CONTROLE RECEITA", while "Receitas" matches nothing. Without a match the
                       // caption is left as it was.
                       for (const Topic& t : kTopics)
                           if (g::CONTEXTO_ANTERIOR == QString::fromUtf8(t.context)) {
                               LBLAJUDA->setCaption(QString::fromUtf8(t.line));
                               break;
                           }
                   }}});


    // Every procedure reports under a code of its own: the shared ones keep theirs for the first.
}

// After the base has identified the form, keeps the user's access level as text in LBLSHNA.
// MOSTRAR_BOTOES compares that text, so it has to be filled before the button pass that is to show
// "BREQ".
void SIS_FRMAJUDA::IDENTIFICAR_FORMULARIO() {
    FormFrame::IDENTIFICAR_FORMULARIO();
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"),
         [this] { LBLSHNA->setCaption(QString::number(OBTER_NA_SHA_ACESSO(login::context().userCode))); });
}

// Empties just the code; MOSTRAR_DADOS clears the detail labels at the next lookup.
void SIS_FRMAJUDA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] { LBLSPK->clear(); });
}

// Step 9989 leads to the status lookup; any other step keeps the state the hub is in.
QString SIS_FRMAJUDA::stateForStep(qint64 pke) const {
    return QString::number(pke) == kStatusStep ? QStringLiteral("SPK") : state();
}

// The type list belongs to the status lookup, so in the other state the table is not read.
void SIS_FRMAJUDA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (state() != QLatin1String("SPK")) return;
        CARREGAR_COMBO_TABELA(CMBTIPODESPK, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"));
    });
}

// Runs after the base's own pass, then settles "BREQ" and the buttons of kOpeners, whose enabled
// state and tip are set anew on each call.
void SIS_FRMAJUDA::MOSTRAR_BOTOES() {
    FormFrame::MOSTRAR_BOTOES();
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BTBREQ->setVisible(state() == QLatin1String("INICIAR") && LBLSHNA->Caption() == QLatin1String("5"));
        // A screen not in this program yet: its button rests and says so.
        for (const Opener& o : kOpeners) {
            ui::CommandButton* b = this->*o.button;
            if (o.there()) {
                b->setEnabled(true);
                // Removes the tip that a resting button carries, so an available screen does not
                // keep the notice.
                b->setToolTip(QString());
            } else {
                ui::rest(b, ui::kNotYetAvailable);
            }
        }
    });
}

// The hub's "CANCELAR" has no action: the status lookup is left by "SAIR".
void SIS_FRMAJUDA::BTCANCELAR_Click() {}

// Finds the entry by comparing member pointers and shows its screen modally, so the hub waits
// until it is closed. If the screen is not registered, or the button has no entry, nothing
// happens.
void SIS_FRMAJUDA::open(ui::CommandButton* SIS_FRMAJUDA::*button, const QString& procedure) {
    proc(procedure, [&] {
        for (const Opener& o : kOpeners)
            if (o.button == button && o.there()) o.show(vbModal);
    });
}

// Each click handler passes its own button and the name under which proc runs it.
void SIS_FRMAJUDA::BTMANUALOPERACAO_Click() { open(&SIS_FRMAJUDA::BTMANUALOPERACAO, QStringLiteral("BTMANUALOPERACAO_Click")); }
void SIS_FRMAJUDA::BTMANUALCONSULTARAPIDA_Click() { open(&SIS_FRMAJUDA::BTMANUALCONSULTARAPIDA, QStringLiteral("BTMANUALCONSULTARAPIDA_Click")); }
void SIS_FRMAJUDA::BTSUPORTETECNICO_Click() { open(&SIS_FRMAJUDA::BTSUPORTETECNICO, QStringLiteral("BTSUPORTETECNICO_Click")); }
void SIS_FRMAJUDA::BTBREQ_Click() { open(&SIS_FRMAJUDA::BTBREQ, QStringLiteral("BTBREQ_Click")); }

// Starts a new search by type: drops the code and number of the last one, brings the area legend
// back over the status panel and fills CMBSTATUS with the statuses of the type. Without a chosen
// type it leaves the screen alone.
void SIS_FRMAJUDA::CMBTIPODESPK_Click() {
    proc(QStringLiteral("CMBTIPODESPK_Click"), [this] {
        if (CMBTIPODESPK->Text().isEmpty()) return;
        CMBSTATUS->setVisible(true);
        LBLSPK->setVisible(false);
        LBLSPK->clear();
        TXTNUMERO->clear();
        FRAMOSTRAR->setVisible(true);
        FRASPK->setVisible(false);
        // The code of the type is kept in LBLIDspk and read back from there as the parameter of
        // the query below.
        LBLIDspk->setCaption(QString::number(OBTER_CODIGO(CMBTIPODESPK, QStringLiteral("ztr_status_IDTIPO"), QStringLiteral("NOME_TIPO"),
                                                          QStringLiteral("IDspk"))));
        // Each status keeps its code beside its text, so a text two codes share shows the one chosen.
        CMBSTATUS->Clear();
        db::ConnectionScope c(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT SPK, STATUS FROM ztr_status WHERE SIT_REG = 'E' AND IDspk = ? AND STATUS IS NOT NULL "
                                        "ORDER BY STATUS"),
                         {LBLIDspk->Caption().toLongLong()});
        for (; !rs.EOF_(); rs.MoveNext()) CMBSTATUS->addItem(rs[QStringLiteral("STATUS")].toString(), rs[QStringLiteral("SPK")].value());
        // A Qt combo box makes the first item added to an empty list current; this takes the
        // choice back, so no status looks chosen before the user picks one.
        CMBSTATUS->setCurrentIndex(-1);
    });
}

// Turns the chosen or typed status text into its code and shows it through the same path as the
// number search.
void SIS_FRMAJUDA::CMBSTATUS_Click() {
    proc(QStringLiteral("CMBSTATUS_Click"), [this] {
        const int i = CMBSTATUS->currentIndex();
        // The box is editable, so its text can differ from the item at the current index. The
        // stored code counts only when the index is valid, the texts agree and the item carries
        // data; otherwise the code is looked up by the text.
        const bool listed = i >= 0 && CMBSTATUS->itemText(i) == CMBSTATUS->Text() && CMBSTATUS->itemData(i).isValid();
        LBLSPK->setCaption(listed ? CMBSTATUS->itemData(i).toString()
                                  : QString::number(OBTER_CODIGO(CMBSTATUS, QStringLiteral("ztr_status"), QStringLiteral("STATUS"),
                                                                 QStringLiteral("SPK"))));
        // Set before the lookup because MOSTRAR_DADOS replaces it only when it finds a record;
        // with none, the chosen text stays.
        LBLSTATUS->setCaption(CMBSTATUS->Text());
        showStatus();
    });
}

// Filters the typing and starts the search at Enter. Backspace (8) and digits pass through; any
// other key except Enter (13) is set to 0, which swallows it, so a typed "A" never appears.
void SIS_FRMAJUDA::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 8 || (key >= '0' && key <= '9')) return;
        if (key != 13) {
            key = 0;
            return;
        }
        const QString typed = TXTNUMERO->Text().trimmed();
        if (typed.isEmpty()) {
            // Enter on an empty box wipes the result of the last search before asking for a
            // number, so no old status stays behind the message.
            clearStatus();
            ui::MsgBox(kInformeNumero, ui::vbOKOnly);
            return;
        }
        // Only digits reach the box by typing; pasted text is refused like a code beyond the catalogue.
        bool digits = true;
        // Tests for the plain digits 0 to 9 instead of QChar's own digit test, which also accepts
        // digits of other scripts. A pasted "12a" fails here and is never parsed.
        for (const QChar ch : typed) digits = digits && ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
        const std::optional<qint64> spk = digits ? parse::whole(typed) : std::nullopt;
        // The message does not end the handler: after it, 1000 is still looked up like any other
        // number, and the panel below moves on from the earlier status.
        if (!spk || *spk > kUltimoStatus) ui::MsgBox(kMaiorCodigo, ui::vbOKOnly);
        // Looked up by its number as typed, once: a text other codes share never brings another
        // code. A number no status has shows as not obtained.
        LBLSPK->setCaption(spk ? QString::number(*spk) : QString());
        // Sets m_found through MOSTRAR_DADOS, so the test below is valid only after this call.
        showStatus();
        if (!m_found) {
            // Replaces the typed number in the panel; TXTNUMERO still holds it for correction.
            LBLSPK->setCaption(QStringLiteral("0"));
            LBLSTATUS->setCaption(kNaoObtido);
        }
        // Writes the text without choosing an item, so the list shows the same status as the panel
        // even when it was filled for another type.
        CMBSTATUS->setEditText(LBLSTATUS->Caption());
    });
}

// Swaps the legend for the status panel and loads it. The caller must have put the code into
// LBLSPK.
void SIS_FRMAJUDA::showStatus() {
    FRAMOSTRAR->setVisible(false);
    FRASPK->setVisible(true);
    LBLSPK->setVisible(true);
    MOSTRAR_DADOS();
}

// Empties texts only; which panel is visible does not change.
void SIS_FRMAJUDA::clearStatus() {
    for (ui::Label* l : {LBLSPK, LBLSTATUS, LBLDETALHE, LBLOUTPKE, LBLPROCESSOPKE}) l->setCaption(QString());
    CMBSTATUS->setEditText(QString());
}

// Loads the status whose code stands in LBLSPK, then the name of the step that follows it. It
// reports through m_found, which is lowered first so that each early return counts as not found.
// LBLSTATUS is left to the caller in that case.
void SIS_FRMAJUDA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        m_found = false;
        // The explanation and next step of an earlier status never stay beside another code.
        for (ui::Label* l : {LBLDETALHE, LBLOUTPKE, LBLPROCESSOPKE}) l->setCaption(QString());
        const std::optional<qint64> read = parse::whole(LBLSPK->Caption());
        // A label that does not hold a whole number ends the lookup here, with the details already
        // cleared.
        if (!read) return;
        const qint64 spk = *read;
        QVariant outPke;
        {
            // The block ends this connection scope before the one for the documentation database
            // opens, so the step code is carried out in outPke.
            db::ConnectionScope c(QStringLiteral("VANTORIS"));
            // Looks by code alone, without the SIT_REG condition of the list in
            // CMBTIPODESPK_Click, so a number can find a status that the list does not offer.
            db::Recordset rs(QStringLiteral("SELECT SPK, STATUS, IDspk, DETALHE, OUT_PKE FROM ztr_status WHERE SPK = ?"), {spk});
            if (rs.EOF_()) return;
            m_found = true;
            LBLSPK->setCaption(rs[QStringLiteral("SPK")].toString());
            LBLSTATUS->setCaption(rs[QStringLiteral("STATUS")].toString());
            LBLDETALHE->setCaption(rs[QStringLiteral("DETALHE")].toString());
            LBLOUTPKE->setCaption(rs[QStringLiteral("OUT_PKE")].toString());
            outPke = rs[QStringLiteral("OUT_PKE")].value();
        }
        // The step that follows lives in the documentation database.
        QString processo;
        // A status without a following step skips the second database, and the step's name stays
        // empty.
        if (!outPke.isNull()) {
            db::ConnectionScope c(QStringLiteral("VANTORIS_DOC"));
            processo = db::scalar(QStringLiteral("SELECT PROCESSO FROM vantoris_doc_pke_processo WHERE PKE = ?"), {outPke}).toString();
        }
        LBLPROCESSOPKE->setCaption(processo);
    });
}
