/*
 * Shows the entry sheet of a service order and lets one user correct it. The key search turns a
 * typed key into an order number in LBLOS, MOSTRAR_DADOS fills visible and hidden labels from it,
 * and the inputs are set from those labels. A state text decides which panels, tabs and boxes are
 * open; setState changes it and INICIAR_TELA brings the screen into it. A save runs from
 * BTSALVAR_Click through validate to entrysheet::save, and m_loadedSheet, the stored sheet as read
 * when the order was shown, goes with it so that a change made elsewhere is noticed.
 */
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "forms/Refusals.h"
#include "panels/OrderKeys.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "panels/ScreenParts.h"
#include "panels/viewer/TabPlan.h"
#include "panels/OsHeaderPanel.h"
#include "panels/StageStrip.h"
#include "panels/WorkQueues.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"
#include "service/fichaentrada/EntrySheetRules.h"

#include <QGridLayout>
#include <algorithm>
#include <tuple>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

using screenparts::pageFrame;
using screenparts::pageLayout;

// These texts are the keys of setStates and setStateWork, and the methods compare state() with
// them. S_ENCERRAR is set by BTSALVAR_Click before its checks: validate runs the full set of
// checks in that state alone.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_ALTERAR = QStringLiteral("ALTERAR"), S_ENCERRAR = QStringLiteral("ENCERRAR");
// Compared as text with the caption of LBLPKE in MOSTRAR_BOTOES, so a caption of "0486" would not
// bring up the correction button.
const QString kCorrectionStep = QStringLiteral("486");

// Colour numbers with red in the lowest byte: 255 is pure red, and 12648384 is hex C0FFC0, which
// is red 192, green 255, blue 192.
constexpr qint64 kLightGreen = 12648384, kWhite = 16777215, kRed = 255;
constexpr int kPartyItautec = 43;

// One counter for the whole process. It runs on when the screen is opened again, so a caption's
// LBLFE_ number differs from one opening to the next and cannot serve to look the caption up.
int n_caption = 0;

ui::Label* caption(QWidget* parent, const QString& text) {
    auto* l = new ui::Label(QStringLiteral("LBLFE_%1").arg(++n_caption), parent, text);
    // A fixed height keeps the caption at its natural size, so spare height in a grid goes to the
    // other rows and not between a title and its value.
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

// A radio pair with neither chosen.
void clearOptions(std::initializer_list<ui::OptionButton*> options) {
    for (ui::OptionButton* o : options) {
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted while the value is cleared. Left on, the choice of the order shown before would
        // stay; not switched back on, both buttons of a pair could be chosen together.
        o->setAutoExclusive(false);
        o->setValue(false);
        o->setAutoExclusive(true);
    }
}

// Compares numbers, not texts. A party text that is empty or no whole number gives no value, which
// does not equal 43, so the Itautec frame stays hidden for it.
bool isItautec(const QString& party) {
    return parse::whole(party) == kPartyItautec;
}

// The screen's row of the viewer kit: its key search over the order's keys on its search tab,
// whose rows fill the screen's members.
viewer::Member viewerRow(ZIVEZUVA_FRMCSTA_FICHAENTRADA& s) {
    // This runs while the base class is being constructed, before the screen's controls exist.
    // Nothing here may use a control through s; the gate below keeps the reference and reads
    // LBLCTRL later, when a key is taken.
    viewer::Member m{.name = ZIVEZUVA_FRMCSTA_FICHAENTRADA::registeredName(), .caption = QStringLiteral("FICHA DE ENTRADA - ORDEM DE SERVIÇO"),
                     .title = QStringLiteral("CSTA FICHA ENTRADA OS"), .formCode = 288, .stopsIdle = false, .helpCaption = QStringLiteral("AJUDA"),
                     .exitCaption = QStringLiteral("&Sair"), .cancelCaption = QStringLiteral("Cancelar")};
    using K = FormFrame::Kind;
    using F = viewer::KeyOption::Focus;
    viewer::KeySearch k;
    k.frame = QStringLiteral("FRAPESQUISA");
    k.inColumn = QStringLiteral("PESQUISAR POR");
    k.box = TESRON_MEMBER_OF(s, FRACONTROLE);
    k.kindLabel = TESRON_MEMBER_OF(s, LBLMOSTRAOS);
    // The label starts with the caption of the CTRLI kind, the same kind that the S_INFORMAR work
    // chooses when the search opens.
    k.kindCaption = orderkey::kind(QStringLiteral("CTRLI"))->label;
    k.options = {{TESRON_MEMBER_OF(s, OPTOS), "OS", 0, 0, "OS", F::Begun},
                 {TESRON_MEMBER_OF(s, OPTSERIE), "NR.SERIE", 0, 0, "SERIE", F::Begun},
                 {TESRON_MEMBER_OF(s, OPTCTRLI), "CTRL INTERNO", 0, 0, "CTRLI", F::Begun}};
    // The chosen kind's code, which the gate takes, and its prompt on the help line.
    k.after = {{K::Field, TESRON_MEMBER_OF(s, LBLCTRL), {}}};
    k.kindCode = QStringLiteral("LBLCTRL");
    k.promptsOnHelp = true;
    k.list = QStringLiteral("FRARESULTADO");
    // The serial keeps the label's letter out and, like every kind here, starts an empty key.
    k.kinds = orderkey::kinds({"OS", "SERIE", "CTRLI"});
    // The indexes follow the list handed to orderkey::kinds just above: 0 is OS, 1 is SERIE, 2 is
    // CTRLI. A kind put in front of them would move each prompt to the wrong key.
    k.kinds[0].prompt = QStringLiteral("INFORME O NUMERO DA ORDEM DE SERVIÇO E E TECLE ENTER");
    k.kinds[1].labelLetter = k.kinds[1].keepsKeyOnChoice = false;
    k.kinds[1].prompt = QStringLiteral("INFORME O NUMERO DE SERIE DO PRODUTO E TECLE ENTER");
    k.kinds[2].prompt = QStringLiteral("INFORME O CONTROLE INTERNO DO PRODUTO E TECLE ENTER");
    k.countsLetter = true;
    k.found = TESRON_MEMBER_OF(s, LBLOS);
    // A key the gate refuses leaves no order on the screen.
    k.gate = [&s](ui::Label* found, qint64 pke, const QString&, const QString& typed) {
        found->setCaption(QString());
        // The gate passes the process step, the chosen kind's code and the typed text, and takes
        // zero or less as a refusal. Whatever kind was typed, LBLOS receives an order number: a
        // serial that belongs to order 5120 leaves "5120" there, and every later step works from
        // that number.
        const qint64 nr = orderkey::admitted(pke, s.LBLCTRL->Caption(), typed);
        if (nr <= 0) return step::InputCheck::refuse();
        found->setCaption(QString::number(nr));
        return step::InputCheck::admit();
    };
    m.keySearch = k;
    return m;
}

} // namespace

// The order of the builders matters. buildTop makes TABGERAL, which the other three hang their
// pages on; buildOrderTab and buildEntryTabs make the frames that m_tabs and declareStates take as
// pointers. Copying those pointers before the builders have run would store unset ones.
ZIVEZUVA_FRMCSTA_FICHAENTRADA::ZIVEZUVA_FRMCSTA_FICHAENTRADA() : RecordScreen(viewerRow(*this)) {
    buildTop();
    buildOrderTab();
    buildEntryTabs();
    buildSearchTabs();
    // The record's tabs, shown and corrected: the order and its sheet, the photo when the product
    // has one (never while correcting); the search's pages go.
    const auto never = [] { return false; };
    m_tabs = {
        {TABGERAL, 0, {FRAORDEMSERVICO, TABOS, FRAPRODUTOSERV}, {}, {}},
        {TABGERAL, 1, {}, {}, {}},
        {TABGERAL, 2, {FRAFOTO}, [this] {
             // isVisibleTo asks whether a picture would show if its frame did, so the answer is
             // right even while tab 2 is hidden. isVisible would be false then, and the tab could
             // never come back. MOSTRAR_FOTO sets the flags tested here.
             return state() == S_SEL && (PCTPRODUTO->isVisibleTo(FRAFOTO) || PCTPRODUTOA->isVisibleTo(FRAFOTO));
         }, {}},
        {TABGERAL, 3, {}, never, {}},
        {TABGERAL, 4, {}, never, {}},
    };
    declareStates();

    // A key set to 0 is dropped, so nothing can be typed into CMBSEL and its text comes from its
    // list.
    CMBSEL->KeyPress = [](int& key) { key = 0; };
    TESRON_ON(KeyPress, TXT52S, MSKBOD, MSKLCD);
    TESRON_ON(LostFocus, TXT52S);
    // BtAlterar and BTSALVAR are not in this list because buildTop names their Click handlers
    // where it creates the buttons.
    TESRON_ON(Click, BTAGENDADO, CMBTIPOSERV, CMBDEFEITO, BTDEF, BTDEF1, BTMOSTRAR52S);
    TESRON_ON(DateClick, CALEND);
    // The answers, the defect and the service type are picked from their lists only: no text
    // typed or pasted into them reaches the save.
    QList<ui::ComboBox*> lists(CMBE.begin(), CMBE.end());
    lists << CMBDEFEITO << CMBTIPOSERV;
    for (ui::ComboBox* c : lists) {
        c->setEditable(false);
        c->KeyPress = [](int& key) { key = 0; };
    }
}

// Many labels have no member pointer and are reached by their object name. The name given in a
// builder and the one used later must agree letter for letter, case included: LBLcPROD and
// LBLCODPROD are two different labels.
ui::Label* ZIVEZUVA_FRMCSTA_FICHAENTRADA::L(const QString& name) const { return screenparts::labelOf(this, name); }

ui::Label* ZIVEZUVA_FRMCSTA_FICHAENTRADA::value(const QString& name, QWidget* parent, bool visible) {
    ui::Label* l = screenparts::valueLabel(name, parent, visible);
    // Membership in m_values is what makes LIMPAR_CAMPOS empty the label. A value label created
    // without this method would keep the text of the previous order.
    m_values << l;
    return l;
}

// Makes a label that carries a stored value for the code and is not shown, such as LBLIBM or
// LBLCRS. It joins m_values like a visible one, so a flag of the previous order cannot steer the
// next one.
ui::Label* ZIVEZUVA_FRMCSTA_FICHAENTRADA::hidden(const QString& name, QWidget* parent) {
    auto* l = new ui::Label(name, parent, QString(), false);
    m_values << l;
    return l;
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::buildTop() {
    using K = FormFrame::Kind;
    setControls({
        {K::Frame, QStringLiteral("FRAOPCAO"), {}, 120, 60, 6000, 780, QStringLiteral("FICHA DE ENTRADA")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5760, 330},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 6240, 120, 5640, 720},
    });
    // The frame is created from the table just above, so its pointer can be fetched only after
    // setControls has run.
    FRAOPCAO = control<ui::Frame>(QStringLiteral("FRAOPCAO"));

    // The strip of the process stages; this screen keeps it out of sight.
    FRAMOSTRA = new ui::Frame(QStringLiteral("FRAMOSTRA"), this, QString());
    ui::placeTwips(FRAMOSTRA, 120, 60, 11760, 1260);
    stagestrip::build(FRAMOSTRA, stagestrip::entrySheet());
    // Hidden, not left out: MOSTRAR_DADOS still hands FRAMOSTRA to MOSTRAR_STATUS when LBLSPK
    // holds a stage.
    FRAMOSTRA->setVisible(false);

    // The tabs are addressed by position: m_tabs and onlyTabs use 0 to 4, and showEntryTab goes to
    // 1. A tab inserted in the middle shifts those numbers, and a sixth one also needs the loop
    // bound in onlyTabs raised.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Ordem Serviço"), QStringLiteral("Ficha de Entrada"), QStringLiteral("Foto"),
                                 QStringLiteral("Resultado"), QStringLiteral("Pesquisar")});
    TABGERAL->setTwips(120, 900, 11760, 7380);

    // The five buttons stand in one row, each 1440 wide with a gap of 120: 4200 + 1440 + 120 =
    // 5760, and so on up to 10440, whose right edge at 11880 meets that of TABGERAL.
    // MOSTRAR_BOTOES decides which of them are seen, apart from BTAJUDA.
    setControls({
        {K::Button, TESRON_MEMBER(BtAlterar, Click), {}, 5760, 8370, 1440, 480, QStringLiteral("&Alterar")},
        {K::Button, TESRON_MEMBER(BTSALVAR, Click), {}, 7320, 8370, 1440, 480, QStringLiteral("&Salvar")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 4200, 8370, 1440, 480},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 8880, 8370, 1440, 480},
        {K::Existing, QStringLiteral("BtSair"), {}, 10440, 8370, 1440, 480},
    });
    BtAlterar->setToolTip(QStringLiteral("ABRE A FICHA DE ENTRADA PARA CORREÇÃO"));
    BTSALVAR->setToolTip(QStringLiteral("GRAVA A CORREÇÃO DA FICHA DE ENTRADA"));
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::buildOrderTab() {
    // One logical row takes two grid rows, the title above and the value below: row 3 lands on
    // grid rows 6 and 7. Both get the same column span, so a title stays over its value.
    auto cell = [this](QGridLayout* g, int row, int col, const QString& title, const QString& name, int span = 1) {
        g->addWidget(caption(g->parentWidget(), title), row * 2, col, 1, span);
        g->addWidget(value(name, g->parentWidget()), row * 2 + 1, col, 1, span);
    };
    FRAORDEMSERVICO = pageFrame(TABGERAL, 0, QStringLiteral("FRAORDEMSERVICO"), QStringLiteral("DADOS DA OS"));
    auto* v = new QVBoxLayout(FRAORDEMSERVICO);
    auto* g = new QGridLayout;
    v->addLayout(g);
    cell(g, 0, 0, QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("LBLOSMOSTRA"));
    cell(g, 0, 1, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("LBLCLIENTE"), 3);
    cell(g, 0, 4, QStringLiteral("COBRA"), QStringLiteral("LBLCOBRA"));
    cell(g, 0, 5, QStringLiteral("TEMPO (DIAS)"), QStringLiteral("LBLDIAS"));
    cell(g, 1, 0, QStringLiteral("CTRL INTERNO"), QStringLiteral("LBLCTRLINTERNO"));
    cell(g, 1, 1, QStringLiteral("SERIE PECA  FABRICANTE"), QStringLiteral("LBLSERIE"));
    cell(g, 1, 2, QStringLiteral("FICHA ENTRADA .:"), QStringLiteral("LBLNRFENTRADA"));
    cell(g, 1, 3, QStringLiteral("RMR .:"), QStringLiteral("LBLRMR"));
    cell(g, 1, 4, QStringLiteral("DM"), QStringLiteral("LBLDM"));
    cell(g, 1, 5, QStringLiteral("SITUAÇÃO DO ITEM .:"), QStringLiteral("LBLSITITEM"));
    cell(g, 2, 0, QStringLiteral("CCSP .:"), QStringLiteral("LBLNOMECCSP"), 2);
    cell(g, 2, 2, QStringLiteral("CODIGO DO SERVIÇO"), QStringLiteral("LBLCONTASERVICO"), 2);
    cell(g, 2, 4, QStringLiteral("SITOS .:"), QStringLiteral("LBLSTATUSOS"), 2);
    cell(g, 3, 0, QStringLiteral("Sprod .:"), QStringLiteral("LBLSTATUS_PRODUTO"), 2);
    // The strip (kept out of sight) carries LBLSTATUSVANTORIS; the header shows its text here.
    cell(g, 3, 2, QStringLiteral("STATUS DO PROCESSO VANTORIS"), QStringLiteral("LBLSTATUSVANTORIS_OS"), 4);
    // Equal stretch on all six columns keeps the cells aligned however long the texts are.
    for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);

    FRAPRODUTOSERV = new ui::Frame(QStringLiteral("FRAPRODUTOSERV"), FRAORDEMSERVICO, QStringLiteral("PRODUTO"));
    v->addWidget(FRAPRODUTOSERV);
    auto* p = new QGridLayout(FRAPRODUTOSERV);
    cell(p, 0, 0, QStringLiteral("CODIGO"), QStringLiteral("LBLcPROD"));
    cell(p, 0, 1, QStringLiteral("PRODUTO"), QStringLiteral("LBLNOMEPRODUTO"), 3);
    cell(p, 0, 4, QStringLiteral("PARTN"), QStringLiteral("LBLPARTN"));
    cell(p, 0, 5, QStringLiteral("PN CLIENTE"), QStringLiteral("LBLPN_CLIENTE"));
    cell(p, 1, 0, QStringLiteral("EQUIPAMENTO"), QStringLiteral("LBLTIPOEQUIPA"));
    cell(p, 1, 1, QStringLiteral("SETOR/DEPTO"), QStringLiteral("LBLSETOR"), 3);
    cell(p, 1, 4, QStringLiteral("CODPROD"), QStringLiteral("LBLCODPROD"));
    for (int c = 0; c < 6; ++c) p->setColumnStretch(c, 1);
    v->addStretch(1);
    // These labels carry stored values from the header load to the code. LBLIBM decides which
    // label frames open, LBLCDI_TIPO which condition is marked, and LBLRESP_ME1 to LBLRESP_ME8
    // hold the stored accessory answers that MOSTRAR_DADOS selects in CMBE1 to CMBE8.
    for (const char* n : {"LBLcSetor", "LBLCCSP", "LBLCS", "LBLCRS", "LBLCMZ", "LBLIBM", "LBLSPROD", "LBLSITOS", "LBLTIPO_RS",
                          "LBLTDM", "LBLCDI_TIPO", "LBLCDI_RECPCAO", "LBLCDI_DIVID", "LBLBOD", "LBLLCD", "LBLTP_SERV", "LBLDT_PASV",
                          "LBLNOME_DEFEITO", "LBLRESP_ME1", "LBLRESP_ME2", "LBLRESP_ME3", "LBLRESP_ME4", "LBLRESP_ME5", "LBLRESP_ME6",
                          "LBLRESP_ME7", "LBLRESP_ME8"})
        hidden(QString::fromLatin1(n), FRAORDEMSERVICO);
    // LBLSPK is not created here, only moved under the order frame and hidden; its text is read by
    // MOSTRAR_DADOS and not meant for the user.
    LBLSPK->setParent(FRAORDEMSERVICO);
    LBLSPK->setVisible(false);

    // Tab 2: the product's photos.
    FRAFOTO = pageFrame(TABGERAL, 2, QStringLiteral("FRAFOTO"), QStringLiteral("FOTO DO PRODUTO"));
    auto* h = new QHBoxLayout(FRAFOTO);
    // The loop runs over the addresses of the two member pointers, so each new label is stored in
    // its own member, and comparing the address picks the matching object name.
    for (ui::Label** pct : {&PCTPRODUTO, &PCTPRODUTOA}) {
        *pct = new ui::Label(pct == &PCTPRODUTO ? QStringLiteral("PCTPRODUTO") : QStringLiteral("PCTPRODUTOA"), FRAFOTO);
        (*pct)->setAlignment(Qt::AlignCenter);
        (*pct)->setFrameShape(QFrame::Panel);
        (*pct)->setFrameShadow(QFrame::Sunken);
        (*pct)->setMinimumSize(ui::twips(3000), ui::twips(3000));
        // Both pictures have stretch 1 and share the width. A hidden one takes no room in a Qt
        // layout, so a single photo gets the whole page.
        h->addWidget(*pct, 1);
    }

    // Tab 3: the work queue (the key search's list).
    FRARESULTADO = pageFrame(TABGERAL, 3, QStringLiteral("FRARESULTADO"), QString());
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::buildEntryTabs() {
    QVBoxLayout* pv = pageLayout(TABGERAL->page(1));
    // showEntryTab addresses these pages by position: 1 is the accessories, 2 the customer's label
    // data, 5 the schedule. The refusals in validate depend on those numbers to bring the right
    // page to the front.
    TABOS = new ui::TabStrip(QStringLiteral("TABOS"), TABGERAL->page(1),
                             {QStringLiteral("Defeito Informado"), QStringLiteral("FICHA D0 PRODUTO"), QStringLiteral("Etiqueta Cliente"),
                              QStringLiteral("Observação Entrada"), QStringLiteral(" Informação"), QStringLiteral("Agendamento")});
    pv->addWidget(TABOS);

    // 0: the defect, as mentioned or from the list; one frame at a time.
    {
        QVBoxLayout* v = pageLayout(TABOS->page(0));
        FRADEFEITOMENCIONADO = new ui::Frame(QStringLiteral("FRADEFEITOMENCIONADO"), TABOS->page(0), QStringLiteral("DEFEITO MENCIONADO"));
        v->addWidget(FRADEFEITOMENCIONADO);
        auto* g = new QGridLayout(FRADEFEITOMENCIONADO);
        TXTDEFEITOMENCIONADO = new ui::MultiLineTextBox(QStringLiteral("TXTDEFEITOMENCIONADO"), FRADEFEITOMENCIONADO);
        // The limit stops typing at 255 characters, the same as for the entry observation on page
        // 3.
        TXTDEFEITOMENCIONADO->setMaxLength(255);
        g->addWidget(TXTDEFEITOMENCIONADO, 0, 0, 1, 3);
        OPTINTERMITENTE = new ui::OptionButton(QStringLiteral("OPTINTERMITENTE"), FRADEFEITOMENCIONADO, QStringLiteral("INTERMITENTE"));
        OPTFIXO = new ui::OptionButton(QStringLiteral("OPTFIXO"), FRADEFEITOMENCIONADO, QStringLiteral("FIXO (SOLIDO)"));
        BTDEF = new ui::CommandButton(QStringLiteral("BTDEF"), FRADEFEITOMENCIONADO, QStringLiteral("DEFEITO"));
        BTDEF->setToolTip(QStringLiteral("MOSTRA O DEFEITO DA LISTA"));
        g->addWidget(OPTINTERMITENTE, 1, 0);
        g->addWidget(OPTFIXO, 1, 1);
        g->addWidget(BTDEF, 1, 2);
        g->setRowStretch(0, 1);

        FRADEFEITO = new ui::Frame(QStringLiteral("FRADEFEITO"), TABOS->page(0), QStringLiteral("DEFEITO"));
        v->addWidget(FRADEFEITO);
        auto* d = new QGridLayout(FRADEFEITO);
        CMBDEFEITO = new ui::ComboBox(QStringLiteral("CMBDEFEITO"), FRADEFEITO);
        d->addWidget(caption(FRADEFEITO, QStringLiteral("DEFEITO CONSTATADO")), 0, 0);
        d->addWidget(CMBDEFEITO, 1, 0);
        // Carries the cDEF number of the defect chosen in CMBDEFEITO. CMBDEFEITO_Click writes it
        // and BTSALVAR_Click reads it, so the save works with the code and not with the name.
        LBLCODIGODEFEITO = hidden(QStringLiteral("LBLCODIGODEFEITO"), FRADEFEITO);
        BTDEF1 = new ui::CommandButton(QStringLiteral("BTDEF1"), FRADEFEITO, QStringLiteral("MENCIONADO"));
        BTDEF1->setToolTip(QStringLiteral("MOSTRA O DEFEITO MENCIONADO PELO CLIENTE"));
        d->addWidget(BTDEF1, 1, 1);
        d->setColumnStretch(0, 1);
        d->setRowStretch(2, 1);
        // The page opens on the mentioned defect. BTDEF_Click and BTDEF1_Click change both
        // visibility flags together; changing one alone would leave both frames or none on the
        // page.
        FRADEFEITO->setVisible(false);
    }

    // 1: the serial and the accessories that came with the unit.
    {
        FRAFICHAENTRADA = pageFrame(TABOS, 1, QStringLiteral("FRAFICHAENTRADA"), QString());
        // One grid, so the Tab key goes from the serial to the accessories below it.
        auto* v = new QGridLayout(FRAFICHAENTRADA);
        v->addWidget(caption(FRAFICHAENTRADA, QStringLiteral("NOVO NUMERO DE SERIE")), 0, 0);
        TXTSERIE = new ui::TextBox(QStringLiteral("TXTSERIE"), FRAFICHAENTRADA);
        TXTSERIE->setMaxLength(60);
        v->addWidget(TXTSERIE, 0, 1);
        v->setColumnStretch(1, 1);
        FRAENTRADA = new ui::Frame(QStringLiteral("FRAENTRADA"), FRAFICHAENTRADA, QStringLiteral("OBSERVAÇÃO DE ENTRADA"));
        v->addWidget(FRAENTRADA, 1, 0, 1, 2);
        auto* g = new QGridLayout(FRAENTRADA);
        LBLMENTRADA = new ui::Label(QStringLiteral("LBLMENTRADA"), FRAENTRADA);
        g->addWidget(LBLMENTRADA, 0, 0, 1, 4);
        // The eight rows are laid out two to a line. For i = 5 the line is 1 + 5 / 2 = 3, the
        // label goes to column 2 and the box to column 3. Object names count from 1 while the
        // arrays count from 0, so CMBE6 is CMBE[5].
        for (int i = 0; i < 8; ++i) {
            LBLME[i] = new ui::Label(QStringLiteral("LBLME%1").arg(i + 1), FRAENTRADA, QString(), false);
            CMBE[i] = new ui::ComboBox(QStringLiteral("CMBE%1").arg(i + 1), FRAENTRADA);
            CMBE[i]->setVisible(false);
            g->addWidget(LBLME[i], 1 + i / 2, (i % 2) * 2);
            g->addWidget(CMBE[i], 1 + i / 2, (i % 2) * 2 + 1);
        }
        g->setColumnStretch(1, 1);
        g->setColumnStretch(3, 1);
        // Holds the product class code. accessoryLayout uses it to choose the rows shown and
        // firstUnansweredAccessory to choose the rows asked, so both work from the same class.
        LBLCODCLASSPROD = hidden(QStringLiteral("LBLCODCLASSPROD"), FRAENTRADA);
        v->setRowStretch(2, 1);
    }

    // 2: the customers' label data.
    {
        QVBoxLayout* v = pageLayout(TABOS->page(2));
        auto* row = new QHBoxLayout;
        v->addLayout(row);
        FRAITAUTEC = new ui::Frame(QStringLiteral("FRAITAUTEC"), TABOS->page(2), QStringLiteral("ITAUTEC"));
        auto* it = new QGridLayout(FRAITAUTEC);
        TXTFILIALITAUTEC = new ui::TextBox(QStringLiteral("TXTFILIALITAUTEC"), FRAITAUTEC);
        TXTCLIITAUTEC = new ui::TextBox(QStringLiteral("TXTCLIITAUTEC"), FRAITAUTEC);
        it->addWidget(caption(FRAITAUTEC, QStringLiteral("FILIAL")), 0, 0);
        it->addWidget(TXTFILIALITAUTEC, 0, 1);
        it->addWidget(caption(FRAITAUTEC, QStringLiteral("CLIENTE")), 1, 0);
        it->addWidget(TXTCLIITAUTEC, 1, 1);
        row->addWidget(FRAITAUTEC, 2);
        FRAPROCOMP = new ui::Frame(QStringLiteral("FRAPROCOMP"), TABOS->page(2), QStringLiteral("DIEBOLD"));
        auto* pc = new QVBoxLayout(FRAPROCOMP);
        CHKINTERMITENTE = new ui::CheckBox(QStringLiteral("CHKINTERMITENTE"), FRAPROCOMP, QStringLiteral("INTERMITENTE"));
        CHKSOLIDO = new ui::CheckBox(QStringLiteral("CHKSOLIDO"), FRAPROCOMP, QStringLiteral("SOLIDO"));
        pc->addWidget(CHKINTERMITENTE);
        pc->addWidget(CHKSOLIDO);
        row->addWidget(FRAPROCOMP, 1);

        FRAIBM = new ui::Frame(QStringLiteral("FRAIBM"), TABOS->page(2), QStringLiteral("IBM"));
        v->addWidget(FRAIBM);
        auto* ibm = new QHBoxLayout(FRAIBM);
        FRAIBM52S = new ui::Frame(QStringLiteral("FRAIBM52S"), FRAIBM, QStringLiteral("ETIQUETA 52S"));
        auto* s = new QGridLayout(FRAIBM52S);
        TXT52S = new ui::TextBox(QStringLiteral("TXT52S"), FRAIBM52S);
        TXT52S->setMaxLength(60);
        TXT52S->setAccessibleName(QStringLiteral("ETIQUETA 52S"));
        s->addWidget(TXT52S, 0, 0, 1, 2);
        OPTOK = new ui::OptionButton(QStringLiteral("OPTOK"), FRAIBM52S, QStringLiteral("ETIQUETA OK"));
        OPTAUSENTE = new ui::OptionButton(QStringLiteral("OPTAUSENTE"), FRAIBM52S, QStringLiteral("ETIQUETA AUSENTE"));
        OPTOUTROFOR = new ui::OptionButton(QStringLiteral("OPTOUTROFOR"), FRAIBM52S, QStringLiteral("ETIQUETA 52S DE OUTRO FORNECEDOR"));
        OPTPNNF52S = new ui::OptionButton(QStringLiteral("OPTPNNF52S"), FRAIBM52S, QStringLiteral("PARTNUMBER IBM52S # NOTA FISCAL"));
        s->addWidget(OPTOK, 1, 0);
        s->addWidget(OPTAUSENTE, 1, 1);
        s->addWidget(OPTOUTROFOR, 2, 0, 1, 2);
        s->addWidget(OPTPNNF52S, 3, 0, 1, 2);
        s->addWidget(caption(FRAIBM52S, QStringLiteral("PN IBM")), 4, 0);
        LBLPNIBM = value(QStringLiteral("LBLPNIBM"), FRAIBM52S);
        s->addWidget(LBLPNIBM, 4, 1);
        BTMOSTRAR52S = new ui::CommandButton(QStringLiteral("BTMOSTRAR52S"), FRAIBM52S, QStringLiteral("Mostrar ETIQUETA 52S"));
        BTMOSTRAR52S->setVisible(false);
        s->setRowStretch(6, 1);
        ibm->addWidget(FRAIBM52S, 1);

        FRACTRLDEVIBM = new ui::Frame(QStringLiteral("FRACTRLDEVIBM"), FRAIBM, QStringLiteral("CONTROLE DE DEVOLUÇÃO DE PEÇAS"));
        auto* c = new QGridLayout(FRACTRLDEVIBM);
        TXTREF = new ui::TextBox(QStringLiteral("TXTREF"), FRACTRLDEVIBM);
        TXTFIL = new ui::TextBox(QStringLiteral("TXTFIL"), FRACTRLDEVIBM);
        TXTMATRICULAIBM = new ui::TextBox(QStringLiteral("TXTMATRICULAIBM"), FRACTRLDEVIBM);
        TXTDEFEITOIBM = new ui::TextBox(QStringLiteral("TXTDEFEITOIBM"), FRACTRLDEVIBM);
        // r runs on after the loop. The four fields take rows 0 to 3, the condition frame 4, the
        // two marks 5 and 6 and the battery frame 7, which leaves 8 as the empty row that takes
        // the spare height.
        int r = 0;
        for (const auto& [title, box, max] : {std::tuple{"REF.", TXTREF, 60}, std::tuple{"FIL/PC", TXTFIL, 60},
                                              std::tuple{"Matricula", TXTMATRICULAIBM, 60}, std::tuple{"Defeito:", TXTDEFEITOIBM, 255}}) {
            c->addWidget(caption(FRACTRLDEVIBM, QString::fromUtf8(title)), r, 0);
            box->setMaxLength(max);
            c->addWidget(box, r++, 1);
        }
        // Qt groups exclusive radio buttons by their parent widget. The frame of its own makes Boa
        // and Ruim one group, apart from the four label situations, which form another inside
        // FRAIBM52S.
        auto* cond = new ui::Frame(QStringLiteral("FRACONDICAOIBM"), FRACTRLDEVIBM, QStringLiteral("PEÇA"));
        auto* ch = new QHBoxLayout(cond);
        OPTBOA = new ui::OptionButton(QStringLiteral("OPTBOA"), cond, QStringLiteral("Boa"));
        OPTRUIM = new ui::OptionButton(QStringLiteral("OPTRUIM"), cond, QStringLiteral("Ruim"));
        ch->addWidget(OPTBOA);
        ch->addWidget(OPTRUIM);
        c->addWidget(cond, r++, 0, 1, 2);
        CHKRECEBIDA = new ui::CheckBox(QStringLiteral("CHKRECEBIDA"), FRACTRLDEVIBM, QStringLiteral("Recebida do estoque com defeito"));
        CHKDIVERGENTE = new ui::CheckBox(QStringLiteral("CHKDIVERGENTE"), FRACTRLDEVIBM, QStringLiteral("Divergente"));
        c->addWidget(CHKRECEBIDA, r++, 0, 1, 2);
        c->addWidget(CHKDIVERGENTE, r++, 0, 1, 2);
        auto* battery = new ui::Frame(QStringLiteral("FRABATERIA"), FRACTRLDEVIBM, QStringLiteral("ETIQUETA DE BATERIA"));
        auto* b = new QGridLayout(battery);
        // MSKBOD and MSKLCD share one mask. MOSTRAR_DADOS tests a stored value with fits before
        // showing it, and the save turns an unfilled mask into an empty text.
        MSKBOD = new ui::MaskEdBox(QStringLiteral("MSKBOD"), battery, QStringLiteral("####/##"));
        MSKLCD = new ui::MaskEdBox(QStringLiteral("MSKLCD"), battery, QStringLiteral("####/##"));
        b->addWidget(caption(battery, QStringLiteral("Born-on")), 0, 0);
        b->addWidget(MSKBOD, 0, 1);
        b->addWidget(caption(battery, QStringLiteral("Last Charge")), 1, 0);
        b->addWidget(MSKLCD, 1, 1);
        c->addWidget(battery, r++, 0, 1, 2);
        c->setColumnStretch(1, 1);
        c->setRowStretch(r, 1);
        ibm->addWidget(FRACTRLDEVIBM, 1);

        FRAETIQUETAIBMIN = new ui::Frame(QStringLiteral("FRAETIQUETAIBMIN"), TABOS->page(2), QStringLiteral("ETIQUETA AMARELA IBM"));
        FRAETIQUETAIBMIN->setVisible(false);
        v->addStretch(1);
    }

    // 3: the entry observation.
    {
        FRAOBSERVACAO_ENTRADA = pageFrame(TABOS, 3, QStringLiteral("FRAOBSERVACAO_ENTRADA"), QString());
        auto* v = new QVBoxLayout(FRAOBSERVACAO_ENTRADA);
        v->addWidget(caption(FRAOBSERVACAO_ENTRADA, QStringLiteral("OBSERVAÇÕES DE ENTRADA-maximo de 255 caracters")));
        TXTOBSERVENTRADA = new ui::MultiLineTextBox(QStringLiteral("TXTOBSERVENTRADA"), FRAOBSERVACAO_ENTRADA);
        TXTOBSERVENTRADA->setMaxLength(255);
        v->addWidget(TXTOBSERVENTRADA, 1);
    }

    // 4: how the unit came in.
    {
        FRAINFORMACAO = pageFrame(TABOS, 4, QStringLiteral("FRAINFORMACAO"), QStringLiteral("INFORMAÇOES DA ENTRADA"));
        auto* g = new QGridLayout(FRAINFORMACAO);
        auto cell = [this, g](int row, int col, const QString& title, const QString& name, int span = 1) {
            g->addWidget(caption(FRAINFORMACAO, title), row * 2, col, 1, span);
            g->addWidget(value(name, FRAINFORMACAO), row * 2 + 1, col, 1, span);
        };
        cell(0, 0, QStringLiteral("DATA ENTRADA"), QStringLiteral("LBLDATAENTRADA"));
        cell(0, 1, QStringLiteral("HORA ENTRADA"), QStringLiteral("LBLHORAENTRADA"));
        cell(0, 2, QStringLiteral("RECEBIDO POR"), QStringLiteral("LBLFUNCIONARIO_RCBTO"), 2);
        cell(1, 0, QStringLiteral("NOTA FISCAL ENTRADA"), QStringLiteral("LBLNR_NFE"));
        cell(1, 1, QStringLiteral("DATA NOTA FISCAL"), QStringLiteral("LBLDT_NFE"));
        for (int c = 0; c < 4; ++c) g->setColumnStretch(c, 1);
        // The cells end at grid row 3. The empty row 10 takes the spare height and keeps them at
        // the top of the page.
        g->setRowStretch(10, 1);
    }

    // 5: the service schedule.
    {
        Frame4 = pageFrame(TABOS, 5, QStringLiteral("Frame4"), QStringLiteral("AGENDAMENTO"));
        auto* g = new QGridLayout(Frame4);
        CMBTIPOSERV = new ui::ComboBox(QStringLiteral("CMBTIPOSERV"), Frame4);
        BTAGENDADO = new ui::CommandButton(QStringLiteral("BTAGENDADO"), Frame4, QStringLiteral("AGENDAR"));
        BTAGENDADO->setToolTip(QStringLiteral("ESCOLHE A DATA DE ENTREGA NO CALENDARIO"));
        BTAGENDADO->setVisible(false);
        MSKDATAENTREGA = new ui::MaskEdBox(QStringLiteral("MSKDATAENTREGA"), Frame4, QStringLiteral("##/##/####"));
        CALEND = new ui::MonthView(QStringLiteral("CALEND"), Frame4);
        // The calendar stays out of sight until BTAGENDADO is clicked, and picking a day hides it
        // again.
        CALEND->setVisible(false);
        g->addWidget(caption(Frame4, QStringLiteral("TIPO DE SERVIÇO:")), 0, 0);
        g->addWidget(CMBTIPOSERV, 1, 0);
        g->addWidget(caption(Frame4, QStringLiteral("ENTREGA")), 0, 1);
        g->addWidget(MSKDATAENTREGA, 1, 1);
        g->addWidget(BTAGENDADO, 1, 2);
        g->addWidget(CALEND, 2, 1, 1, 2);
        g->setColumnStretch(3, 1);
        g->setRowStretch(3, 1);
    }
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::buildSearchTabs() {
    // viewerRow names FRAPESQUISA as the search frame and FRARESULTADO as its list, so both must
    // exist before buildKeySearch is called. The constructor keeps to that: buildOrderTab, which
    // makes FRARESULTADO, runs earlier.
    FRAPESQUISA = pageFrame(TABGERAL, 4, QStringLiteral("FRAPESQUISA"), QStringLiteral("PESQUISA DETALHADA"));
    auto* v = new QVBoxLayout(FRAPESQUISA);
    // The key frame heads the page, and the work queue is the list it fills.
    buildKeySearch();
    // LBLMOSTRAOS belongs to the key search, so it can be adjusted only after buildKeySearch has
    // made it. The minimum width keeps the box beside it in place when the kind's caption changes
    // length.
    LBLMOSTRAOS->setMinimumWidth(ui::twips(2400));
    // The letters typed into the key box are counted in P_DIGITADOS, a member of the screen.
    // LIMPAR_CAMPOS sets it back to 0 in whatever state it runs, so a new key starts its count
    // afresh.
    keyBox().countLettersIn(&P_DIGITADOS);
    FRARAZAOSOCIAL = new ui::Frame(QStringLiteral("FRARAZAOSOCIAL"), FRAPESQUISA, QStringLiteral("RAZÃO SOCIAL"));
    v->addWidget(FRARAZAOSOCIAL);
    (new QVBoxLayout(FRARAZAOSOCIAL))
        ->addWidget(caption(FRARAZAOSOCIAL, QStringLiteral("A ORDEM MOSTRA O CLIENTE DA NOTA FISCAL DE ENTRADA DO SEU RMR")));
    v->addStretch(1);
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        // The screen names itself only: the opener's title and idle countdown stay.
        LBLFORMULARIO->setCaption(options().title);
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        CALEND->setValue(ui::Date());
        // setState only records the state; INICIAR_TELA then brings the screen into it, so the two
        // calls belong together. The work of S_INICIAR itself moves on to S_SEL.
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        P_DIGITADOS = 0;
        // The typed-letter count is reset in any state, the rest only in the start state. Without
        // this test, opening a correction would empty the very sheet that is to be corrected.
        if (state() != S_INICIAR) return;
        // Nothing of the order shown before stays for the next one.
        for (ui::Label* l : m_values) l->setCaption(QString());
        LBLOS->setCaption(QString());
        // Emptying a caption does not touch its background, so the red or green of the previous
        // order's situation is taken off here.
        L(QStringLiteral("LBLSITITEM"))->setBackColor(kWhite);
        for (ui::TextBox* t : {TXTSERIE, TXTREF, TXTFIL, TXTMATRICULAIBM, TXT52S, TXTDEFEITOIBM, TXTFILIALITAUTEC, TXTCLIITAUTEC, TXTNUMERO})
            t->clear();
        TXTOBSERVENTRADA->setText_(QString());
        TXTDEFEITOMENCIONADO->setText_(QString());
        for (ui::CheckBox* c : {CHKDIVERGENTE, CHKINTERMITENTE, CHKRECEBIDA, CHKSOLIDO}) c->setValueQuiet(0);
        // OPTOK is the starting situation. Choosing it clears the other three through their
        // exclusive group, so these options need no clearOptions, unlike the two pairs that may
        // stand with neither chosen.
        OPTOK->setValue(true);
        clearOptions({OPTBOA, OPTRUIM});
        clearOptions({OPTINTERMITENTE, OPTFIXO});
        // emptyText gives the bare mask, which isEmpty recognises later, so an untouched date is
        // saved as no date.
        for (ui::MaskEdBox* m : {MSKBOD, MSKLCD, MSKDATAENTREGA}) m->setText(m->emptyText());
        // Index -1 means that nothing is chosen. The box then gives an empty text, on which its
        // Click handler returns without writing anything.
        CMBTIPOSERV->setCurrentIndex(-1);
        CMBDEFEITO->setCurrentIndex(-1);
        BTAGENDADO->setVisible(false);
        CALEND->setVisible(false);
        FRADEFEITOMENCIONADO->setVisible(true);
        FRADEFEITO->setVisible(false);
        for (int i = 0; i < 8; ++i) {
            LBLME[i]->setVisible(false);
            CMBE[i]->setVisible(false);
            CMBE[i]->setCurrentIndex(-1);
        }
        LBLMENTRADA->setCaption(QString());
        PCTPRODUTO->clear();
        PCTPRODUTOA->clear();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // The lists are filled while an order is looked up or shown. Filling them again in
        // S_ALTERAR would throw away the defect and service type already chosen.
        if (state() != S_SEL) return;
        // MOSTRAR_DADOS picks the order's defect and service type by searching these lists, so
        // they have to be filled before it runs. With an empty list findText gives -1 and the
        // stored choice would not appear.
        CMBDEFEITO->Clear();
        {
            // The inner block limits the connection to the reading. The recordset lives in the for
            // statement and is therefore gone before the scope ends.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            for (db::Recordset rs(QStringLiteral("SELECT NOME_DEFEITO FROM OS_DEFEITO WHERE SIT_REG = 'E' AND NOME_DEFEITO IS NOT NULL ORDER BY NOME_DEFEITO"));
                 !rs.EOF_(); rs.MoveNext())
                CMBDEFEITO->AddItem(rs["NOME_DEFEITO"].toString());
        }
        CMBTIPOSERV->Clear();
        CMBTIPOSERV->AddItem(QStringLiteral("NORMAL"));
        CMBTIPOSERV->AddItem(QStringLiteral("AGENDADO"));
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        restHelpWithoutScreen();
        // Every button handled here is hidden first and the state then brings back its own. A
        // state without a branch below, such as S_ENCERRAR, ends with none of the five visible.
        for (QWidget* b : {BtAlterar, BTSALVAR, BTCANCELAR, BtSair, BTMOSTRAR52S}) b->setVisible(false);
        const QString s = state();
        if (s == S_INICIAR || s == S_INFORMAR) {
            BTCANCELAR->setVisible(true);
            BtSair->setVisible(true);
        } else if (s == S_ALTERAR) {
            BTSALVAR->setVisible(true);
            BTCANCELAR->setVisible(true);
            BtSair->setVisible(true);
        } else if (s == S_SEL) {
            BtSair->setVisible(true);
            BTCANCELAR->setVisible(true);
            // Only an order on the screen can be corrected.
            if (LBLPKE->Caption() == kCorrectionStep && !LBLOS->Caption().isEmpty()) BtAlterar->setVisible(true);
        }
    });
}

// Brings one page of the sheet to the front. The outer tab has to change as well as the inner one,
// for a field on a page that is not shown cannot usefully take the focus. Callers show the page
// first and set the focus afterwards.
void ZIVEZUVA_FRMCSTA_FICHAENTRADA::showEntryTab(int tab) {
    TABGERAL->setTab(1);
    TABOS->setTab(tab);
}

// Switches the general part of the sheet between reading and correcting; the IBM boxes are
// switched in declareStates. The multi-line texts become read-only and are not disabled, so a long
// one can still be scrolled and copied. The defect controls are switched one by one, which leaves
// BTDEF and BTDEF1 usable for turning between the two frames while the order is only shown.
void ZIVEZUVA_FRMCSTA_FICHAENTRADA::setSheetEditable(bool on) {
    FRAFICHAENTRADA->setEnabled(on);
    CMBDEFEITO->setEnabled(on);
    TXTDEFEITOMENCIONADO->setReadOnly(!on);
    OPTINTERMITENTE->setEnabled(on);
    OPTFIXO->setEnabled(on);
    TXTOBSERVENTRADA->setReadOnly(!on);
    Frame4->setEnabled(on);
}

// Chooses the customer frames from the hidden labels, so it may run only after those are filled.
// IBM goes before DIEBOLD: with LBLIBM "S" and LBLPARTN "DIEBOLD" only the IBM frames of the two
// appear. The Itautec frame depends on the party code alone and may stand beside either.
void ZIVEZUVA_FRMCSTA_FICHAENTRADA::showEntryInputs() {
    const bool ibm = cap(QStringLiteral("LBLIBM")) == QLatin1String("S");
    FRAPROCOMP->setVisible(cap(QStringLiteral("LBLPARTN")) == QLatin1String("DIEBOLD") && !ibm);
    FRAIBM->setVisible(ibm);
    FRACTRLDEVIBM->setVisible(ibm);
    FRAIBM52S->setVisible(ibm);
    FRAITAUTEC->setVisible(isItautec(cap(QStringLiteral("LBLCRS"))));
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::declareStates() {
    // Registers the frames that the state table shows and hides. A new frame named in a state's
    // list belongs here too.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRACONTROLE, FRAMOSTRA, TABGERAL, FRAORDEMSERVICO, FRAETIQUETAIBMIN, FRAIBM52S,
                                                      FRAPRODUTOSERV, FRACTRLDEVIBM, FRAFOTO, FRAITAUTEC, FRAIBM, FRAPROCOMP, TABOS, CALEND,
                                                      FRARESULTADO, FRAPESQUISA, FRARAZAOSOCIAL})
        addPanel(w);
    // The work list's and the search's tabs are switched in code: the strip never falls back to
    // another while its tabs change; the record's come from its tab plan.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE AJUDA"), CMBSEL, {FRAOPCAO, CMBSEL}},
        // The kind of key chosen writes its prompt on the help line.
        {S_INFORMAR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO, FRAPESQUISA, FRARAZAOSOCIAL, FRACONTROLE}, {}, QString(), nullptr, {}, {CMBSEL}},
        {S_ALTERAR, {}, {FRAOPCAO, TABGERAL}, {}, QStringLiteral("ALTERANDO OS DADOS DA FICHA DE ENTRADA'"), nullptr,
         {FRAPROCOMP, FRAIBM, FRACTRLDEVIBM, FRAIBM52S, FRAITAUTEC}},
        // The IBM block's frames stay open to be read, their boxes read-only.
        {S_SEL, {}, {FRAOPCAO, TABGERAL}, {}, QStringLiteral("FICHA DE ENTRADA"), TABGERAL, {FRAIBM}, {FRAPROCOMP, FRAITAUTEC}},
    });
    // Tabs are switched on after the wanted one is shown, so the strip never falls back to another.
    auto onlyTabs = [this](std::initializer_list<int> tabs) {
        // With {3, 4} this first shows tabs 3 and 4 and then hides 0, 1 and 2. The other way round
        // there could be a moment with no tab visible.
        for (int t : tabs) TABGERAL->setTabVisible_(t, true);
        for (int i = 0; i < 5; ++i)
            if (std::find(tabs.begin(), tabs.end(), i) == tabs.end()) TABGERAL->setTabVisible_(i, false);
    };
    // After each state's own: what the order shows is changed only by a correction.
    const auto work = [this](const QString& state, std::function<void()> own) {
        return std::pair{state, std::function<void()>([this, state, own] {
                             // A state may come without work of its own, as S_ENCERRAR does, and
                             // an empty std::function must not be called. The state's own work
                             // goes first, so the locking below has the last word.
                             if (own) own();
                             // Here state is the captured text, the state this work was declared
                             // for, and not the method of the same name. The difference shows in
                             // S_INICIAR, whose own work has already moved the screen on to S_SEL.
                             const bool entering = state == S_ALTERAR;
                             // Text boxes become read-only so that their content can still be
                             // selected and copied. Option buttons and check boxes have no
                             // read-only mode in Qt, so the controls further down are disabled.
                             for (ui::TextBox* t : {TXTREF, TXTFIL, TXTMATRICULAIBM, TXTDEFEITOIBM, TXT52S}) t->setReadOnly(!entering);
                             // Its marks, options and battery label likewise: what the order shows is not changed by a
                             // click outside a correction, nor saved by the next one.
                             for (QWidget* w : {static_cast<QWidget*>(OPTOK), static_cast<QWidget*>(OPTAUSENTE),
                                                static_cast<QWidget*>(OPTOUTROFOR), static_cast<QWidget*>(OPTPNNF52S),
                                                static_cast<QWidget*>(OPTBOA), static_cast<QWidget*>(OPTRUIM),
                                                static_cast<QWidget*>(CHKRECEBIDA), static_cast<QWidget*>(CHKDIVERGENTE),
                                                static_cast<QWidget*>(MSKBOD), static_cast<QWidget*>(MSKLCD)})
                                 w->setEnabled(entering);
                         })};
    };
    setStateWork({
        work(S_INICIAR,
             [this, onlyTabs] {
                 // The start state hands over to S_SEL without a second INICIAR_TELA. From here on
                 // state tests such as the one in validate see S_SEL, so a key taken now goes to
                 // the key search's gate.
                 setState(S_SEL);
                 onlyTabs({3});
                 // Sets up the queue's columns only; the rows are read when the search opens.
                 AJUSTAR_GRIDFLUXO_TRABALHO();
                 TABGERAL->setTab(3);
             }),
        work(S_INFORMAR,
             [this, onlyTabs] {
                 // The queue and the search are the two tabs open here. The order's own tabs are
                 // hidden until a record is shown again.
                 onlyTabs({3, 4});
                 CARREGAR_GRIDFLUXO_TRABALHO();
                 // The key box is where the next key goes: its tab is the one in front.
                 TABGERAL->setTab(4);
                 // The option may already be chosen from an earlier search, and setting it again
                 // need not raise a click. OPTION_Click is therefore called directly, so that the
                 // kind is applied in either case.
                 OPTCTRLI->setValue(true);
                 OPTION_Click(QStringLiteral("OPTCTRLI"));
             }),
        work(S_ALTERAR,
             [this] {
                 // The tab plan is worked out again for this state: the photo tab's condition asks
                 // for S_SEL, so the tab goes away during a correction.
                 viewer::showRecord(m_tabs);
                 setSheetEditable(true);
                 showEntryInputs();
                 TABGERAL->setTab(1);
                 TABOS->setTab(1);
                 // The focus comes last, when both tab strips already show the page that holds the
                 // serial box.
                 TXTSERIE->setFocus();
             }),
        work(S_SEL,
             [this] {
                 viewer::showRecord(m_tabs);
                 // The same calls as for a correction, with the sheet locked. The frames still
                 // follow the customer, so the stored label data can be read.
                 setSheetEditable(false);
                 showEntryInputs();
                 TABGERAL->setTab(0);
             }),
        work(S_ENCERRAR, {}),
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::MSKBOD_KeyPress(int& key) {
    proc(QStringLiteral("MSKBOD_KeyPress"), [&] {
        // Comma and point are dropped before they reach the mask. Key 13 is Enter and moves on to
        // the second battery date.
        if (key == ',' || key == '.') key = 0;
        else if (key == 13) MSKLCD->line()->setFocus();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::MSKLCD_KeyPress(int& key) {
    proc(QStringLiteral("MSKLCD_KeyPress"), [&] {
        // Same filter as in MSKBOD. Enter on this last box offers the save button, and only during
        // a correction, so Enter cannot bring it up for an order that is merely shown.
        if (key == ',' || key == '.') key = 0;
        else if (key == 13 && state() == S_ALTERAR) BTSALVAR->setVisible(true);
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::TXT52S_KeyPress(int& key) {
    proc(QStringLiteral("TXT52S_KeyPress"), [&] {
        // Keeps typed commas and points out of the label, whose check goes by character position:
        // one extra character would shift all that follow it.
        if (key == ',' || key == '.') key = 0;
    });
}

namespace {
// Turns the four option buttons into the value check52S takes. They exclude one another, so the
// order of the tests does not decide anything; with none marked the result is Ok. Both callers,
// the lost focus and the save, read the situation here and so judge a label alike.
entrysheet::LabelSituation situationOf(const ZIVEZUVA_FRMCSTA_FICHAENTRADA& f) {
    if (f.OPTPNNF52S->Value()) return entrysheet::LabelSituation::PartNumberOnInvoice;
    if (f.OPTOUTROFOR->Value()) return entrysheet::LabelSituation::OtherSupplier;
    if (f.OPTAUSENTE->Value()) return entrysheet::LabelSituation::Missing;
    return entrysheet::LabelSituation::Ok;
}
} // namespace

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::TXT52S_LostFocus() {
    proc(QStringLiteral("TXT52S_LostFocus"), [this] {
        // Only a reading being entered is checked; the order shown is not.
        if (state() != S_ALTERAR && state() != S_ENCERRAR) return;
        // The yellow label comes first. When it has a gap, the method called has already shown its
        // message and emptied TXT52S, so there is no reading left to check.
        if (CONSISTE_ETIQUETAAMARELA().refused()) return;
        const entrysheet::LabelCheck c = entrysheet::check52S(TXT52S->text(), situationOf(*this));
        // The part number is shown before the refusal is looked at, so the user sees what was read
        // even from a label that is turned down.
        LBLPNIBM->setCaption(c.partNumber);
        if (c.refusal.isEmpty()) return;
        ui::MsgBox(c.refusal, ui::vbOKOnly);
        // Only some refusals throw the reading away. For the others the text stays in the box and
        // can be corrected by hand.
        if (c.emptiesLabel) TXT52S->clear();
    });
}

step::InputCheck ZIVEZUVA_FRMCSTA_FICHAENTRADA::CONSISTE_ETIQUETAAMARELA() {
    // A check that failed on its way is no admission.
    step::InputCheck v = step::InputCheck::refuse();
    proc(QStringLiteral("CONSISTE_ETIQUETAAMARELA"), [&] {
        const auto gap = entrysheet::firstYellowGap(TXTREF->text(), TXTFIL->text(), TXTMATRICULAIBM->text(), TXTDEFEITOIBM->text());
        if (!gap) {
            v = step::InputCheck::admit();
            return;
        }
        ui::MsgBox(gap->message, ui::vbOKOnly);
        // A reading taken before the yellow label is complete is thrown away.
        TXT52S->clear();
        // The array follows the field numbers of YellowGap: 0 is TXTREF, 1 TXTFIL, 2
        // TXTMATRICULAIBM, 3 TXTDEFEITOIBM. A change of order in one place needs the same change
        // in the other. The visibility test further down keeps the focus off a field on a hidden
        // page.
        ui::TextBox* fields[] = {TXTREF, TXTFIL, TXTMATRICULAIBM, TXTDEFEITOIBM};
        // The defect field is brought to the head of the tab order, without the focus.
        if (gap->field == 3) setTabOrder(TXTDEFEITOIBM, TXTREF);
        else if (fields[gap->field]->isVisibleTo(this)) fields[gap->field]->setFocus();
    });
    return v;
}

// Gives one text for each box, and an empty one for a row the class does not show: with three rows
// shown, entries 3 to 7 are empty. Positions are kept, so an answer stays with its accessory.
// Visibility is asked relative to FRAENTRADA, because the user may save from another tab, where
// isVisible would be false for every box and all answers would be lost.
QStringList ZIVEZUVA_FRMCSTA_FICHAENTRADA::accessoryAnswers() const {
    QStringList out;
    for (ui::ComboBox* c : CMBE) out << (c->isVisibleTo(FRAENTRADA) ? c->Text() : QString());
    return out;
}

// Stops at the first asked accessory without an answer, shows its question and moves to its box.
// It starts as a refusal and becomes an admission only when no gap was found, so an error inside
// proc cannot let the save pass.
step::InputCheck ZIVEZUVA_FRMCSTA_FICHAENTRADA::CONSISTE_ENTRADA() {
    step::InputCheck v = step::InputCheck::refuse();
    proc(QStringLiteral("CONSISTE_ENTRADA"), [&] {
        QStringList answers;
        // All eight texts are passed, those of hidden rows too. Which rows count is decided from
        // the class code, not from what is visible.
        for (ui::ComboBox* c : CMBE) answers << c->Text();
        const auto gap = entrysheet::firstUnansweredAccessory(LBLCODCLASSPROD->Caption(), answers);
        if (!gap) {
            v = step::InputCheck::admit();
            return;
        }
        ui::MsgBox(gap->question, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÂO"));
        // The page is changed before the visibility test below, which would otherwise fail for a
        // box on a page behind and leave the focus where it was.
        showEntryTab(1);
        // Rows count from 1 and the array from 0: a gap in row 3 is CMBE[2].
        if (CMBE[gap->row - 1]->isVisibleTo(this)) CMBE[gap->row - 1]->setFocus();
    });
    return v;
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CARREGAR_CLASSEPRODUTO() {
    proc(QStringLiteral("CARREGAR_CLASSEPRODUTO"), [this] {
        FRAENTRADA->setVisible(true);
        FRAENTRADA->setEnabled(true);
        // Refilling a list drops its selection, so the stored answers can be chosen only after
        // this method. MOSTRAR_DADOS keeps to that order.
        for (ui::ComboBox* c : CMBE) {
            c->Clear();
            c->AddItem(QStringLiteral("NÃO"));
            c->AddItem(QStringLiteral("SIM"));
        }
        // All rows are hidden before the class is looked at, so the early return below leaves no
        // row of the previous product on the page.
        for (int i = 0; i < 8; ++i) {
            LBLME[i]->setVisible(false);
            CMBE[i]->setVisible(false);
        }
        const entrysheet::AccessoryLayout layout = entrysheet::accessoryLayout(LBLCODCLASSPROD->Caption());
        // For the classes "11" to "13" the class name shown stays as it was and no accessory row
        // appears.
        if (!layout.namesClass) return;
        LBLMENTRADA->setCaption(layout.className);
        for (int i = 0; i < 8; ++i) {
            // With three accessories in the layout, rows 0 to 2 are captioned and shown, and 3 to
            // 7 are emptied and hidden. The loop ends at the eight boxes, and the size test keeps
            // the index inside the list.
            const bool shown = i < layout.rows.size();
            LBLME[i]->setCaption(shown ? layout.rows[i] : QString());
            LBLME[i]->setVisible(shown);
            CMBE[i]->setVisible(shown);
        }
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::MOSTRAR_FOTO() {
    proc(QStringLiteral("MOSTRAR_FOTO"), [this] {
        PCTPRODUTO->clear();
        PCTPRODUTOA->clear();
        // Both pictures are switched off first and come back one by one when a file loads. The
        // photo tab's condition in m_tabs reads these flags, so they must be settled before the
        // tabs are worked out.
        PCTPRODUTO->setVisible(false);
        PCTPRODUTOA->setVisible(false);
        const QString name = entrysheet::photoName(cap(QStringLiteral("LBLcPROD")));
        // There are no paths when the company has no photo folder or the product no usable file
        // name. Both labels then stay hidden, and the photo tab with them.
        const auto paths = entrysheet::photoPaths(entrysheet::photoFolder(login::registeredCompany()), name);
        if (!paths) return;
        // A picture that is missing or cannot be read shows nothing.
        for (const auto& [box, path] : {std::pair{PCTPRODUTO, paths->first}, std::pair{PCTPRODUTOA, paths->second}}) {
            QPixmap picture(path);
            if (picture.isNull()) continue;
            // The picture is fitted into a square of 5400 twips, 360 pixels at 96 dpi, with its
            // proportions kept: 720 by 360 pixels become 360 by 180. Smaller pictures are enlarged
            // in the same way.
            box->setPixmap(picture.scaled(ui::twips(5400), ui::twips(5400), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            box->setVisible(true);
        }
    });
}

// Fills the screen for the order number in LBLOS. The header load writes the stored values into
// labels by name, and what follows derives marks, options, dates, lists and photos from those
// labels. Anything that reads a label must therefore stand after the load.
void ZIVEZUVA_FRMCSTA_FICHAENTRADA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Without an order there is nothing to show, and the values on the screen are left as they
        // are.
        if (LBLOS->Caption().isEmpty()) return;
        const auto nr = parse::whole(LBLOS->Caption());
        // The marks, options and colours of the order shown before never carry over.
        L(QStringLiteral("LBLSITITEM"))->setBackColor(kWhite);
        L(QStringLiteral("LBLCOBRA"))->setCaption(QString());
        for (ui::CheckBox* c : {CHKRECEBIDA, CHKDIVERGENTE, CHKINTERMITENTE, CHKSOLIDO}) c->setValueQuiet(0);
        clearOptions({OPTINTERMITENTE, OPTFIXO});
        clearOptions({OPTBOA, OPTRUIM});
        // Read before what is shown: a save in between makes this one's save refused, never lost.
        m_loadedSheet.clear();
        if (nr) {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            m_loadedSheet = entrysheet::storedSheet(*nr);
        }
        // Emptying LBLOS on a failure is what keeps the order from being corrected: MOSTRAR_BOTOES
        // offers BtAlterar only while it holds a number. The message here is for a text that is no
        // whole number.
        if (!nr || !osheader::load(this, osheader::entrySheet(), *nr)) {
            if (!nr) ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO O ARQUIVO NA TABELA POSIÇÃO OS - FAVOR INFORMAR AO SUPERVISOR"), ui::vbOKOnly);
            LBLOS->setCaption(QString());
            return;
        }
        L(QStringLiteral("LBLOSMOSTRA"))->setCaption(LBLOS->Caption());
        L(QStringLiteral("LBLSTATUSVANTORIS_OS"))->setCaption(cap(QStringLiteral("LBLSTATUSVANTORIS")));
        L(QStringLiteral("LBLTIPO_RS"))->setCaption(QStringLiteral("CLIENTE"));
        const QString cmz = cap(QStringLiteral("LBLCMZ"));
        // The value 1 shows SIM and any other text NÃO, since a text that is no number converts to
        // 0. An empty one leaves the caption blank, as it was set above.
        if (!cmz.isEmpty()) L(QStringLiteral("LBLCOBRA"))->setCaption(cmz.toLongLong() == 1 ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        const QString situation = cap(QStringLiteral("LBLSITITEM"));
        if (situation == QLatin1String("DIVERGENTE")) L(QStringLiteral("LBLSITITEM"))->setBackColor(kRed);
        else if (situation == QLatin1String("OK")) L(QStringLiteral("LBLSITITEM"))->setBackColor(kLightGreen);

        // The marks show ticked for the value the save stores.
        auto mark = [this](ui::CheckBox* box, const char* carrier) {
            const QString v = cap(QString::fromLatin1(carrier));
            // "S" ticks the box and another text unticks it. An empty carrier leaves it unticked,
            // as reset at the start of this method.
            if (!v.isEmpty()) box->setValueQuiet(v == QLatin1String("S") ? 1 : 0);
        };
        mark(CHKRECEBIDA, "LBLCDI_RECPCAO");
        mark(CHKDIVERGENTE, "LBLCDI_DIVID");
        const QString tdm = cap(QStringLiteral("LBLTDM"));
        // The letters are those BTSALVAR_Click writes back: "I" for intermittent and "S" for
        // solid. Any other value leaves the pair with neither chosen.
        if (tdm == QLatin1String("I")) {
            CHKINTERMITENTE->setValueQuiet(1);
            OPTINTERMITENTE->setValue(true);
        } else if (tdm == QLatin1String("S")) {
            CHKSOLIDO->setValueQuiet(1);
            OPTFIXO->setValue(true);
        }
        const QString kind = cap(QStringLiteral("LBLCDI_TIPO"));
        if (kind == QLatin1String("BOA")) OPTBOA->setValue(true);
        else if (kind == QLatin1String("RUIM")) OPTRUIM->setValue(true);
        for (const auto& [box, carrier] : {std::pair{MSKBOD, "LBLBOD"}, std::pair{MSKLCD, "LBLLCD"}}) {
            const QString v = cap(QString::fromLatin1(carrier));
            // A stored value the mask cannot hold shows the empty mask.
            box->setText(box->fits(v) && !v.isEmpty() ? v : box->emptyText());
        }
        const QString type = cap(QStringLiteral("LBLTP_SERV"));
        // findText gives -1 for a type that is not in the list, which shows no choice. The type is
        // set before the delivery date on purpose: CMBTIPOSERV_Click writes a date of its own and
        // must not have the last word over the stored one.
        CMBTIPOSERV->setCurrentIndex(CMBTIPOSERV->findText(type));
        const QString delivery = cap(QStringLiteral("LBLDT_PASV"));
        MSKDATAENTREGA->setText(MSKDATAENTREGA->fits(delivery) && !delivery.isEmpty() ? delivery : MSKDATAENTREGA->emptyText());
        BTAGENDADO->setVisible(type == QLatin1String("AGENDADO"));
        CMBDEFEITO->setCurrentIndex(CMBDEFEITO->findText(cap(QStringLiteral("LBLNOME_DEFEITO"))));

        // The day count from the entry date, else from the working date.
        QDate entry = QDate::fromString(cap(QStringLiteral("LBLDATAENTRADA")), QStringLiteral("dd/MM/yyyy"));
        if (!entry.isValid()) entry = login::workingDate();
        // An order entered ten days before the working date shows 10. Without an entry date both
        // dates are the same and the result is 0; "0" also stands in when there is no valid date
        // at all.
        L(QStringLiteral("LBLDIAS"))->setCaption(entry.isValid() ? QString::number(entry.daysTo(login::workingDate())) : QStringLiteral("0"));

        CARREGAR_CLASSEPRODUTO();
        // Runs after CARREGAR_CLASSEPRODUTO, which has just refilled the boxes. A stored answer
        // other than NÃO or SIM selects nothing, so a correction has to answer that row again if
        // the class asks for it.
        for (int i = 0; i < 8; ++i) CMBE[i]->setCurrentIndex(CMBE[i]->findText(cap(QStringLiteral("LBLRESP_ME%1").arg(i + 1))));
        MOSTRAR_FOTO();
        if (!LBLSPK->Caption().isEmpty()) {
            stagestrip::MOSTRAR_STATUS(FRAMOSTRA, stagestrip::entrySheet(), parse::whole32(LBLSPK->Caption()));
        }
    });
}

// Three ways by state: S_SEL leaves the decision to the base class and its key gate, S_ENCERRAR
// runs the checks of a save, and any other state is admitted. The save's checks go through serial,
// IBM labels, delivery date and accessories, and the first refusal ends them.
step::InputCheck ZIVEZUVA_FRMCSTA_FICHAENTRADA::validate() {
    const step::InputCheck refused = step::InputCheck::refuse();
    const QString s = state();
    // The lookup is the key search's gate.
    if (s == S_SEL) return RecordScreen::validate();
    if (s != S_ENCERRAR) return step::InputCheck::admit();
    const QString serial = TXTSERIE->text();
    // An empty or unchanged serial is no correction, so the database is not asked and the order
    // cannot be refused because of the serial it already has.
    if (!serial.isEmpty() && serial != cap(QStringLiteral("LBLSERIE"))) {
        QString taken;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // An early answer for the user, taken outside the save's transaction. Another order
            // may take the serial right afterwards, which is why the save repeats the test under
            // its own lock.
            taken = entrysheet::duplicateSerial(LBLOS->Caption().toLongLong(), serial);
        }
        if (!taken.isEmpty()) {
            ui::MsgBox(taken, ui::vbOKOnly);
            return refused;
        }
    }
    // A label marked as missing skips this whole block, so neither the 52S text nor the four
    // yellow fields are required then.
    if (cap(QStringLiteral("LBLIBM")) == QLatin1String("S") && !OPTAUSENTE->Value()) {
        // The page is shown before the checks because CONSISTE_ETIQUETAAMARELA gives the focus
        // only to a field that is visible on it.
        showEntryTab(2);
        if (TXT52S->text().isEmpty()) {
            refuse(QStringLiteral("POR FAVOR INFORMAR A ETIQUETA 52S DO EQUIPAMENTO"), TXT52S);
            return refused;
        }
        if (CONSISTE_ETIQUETAAMARELA().refused()) return refused;
        // The label is checked again as it stands: an invalid one is never stored.
        const entrysheet::LabelCheck c = entrysheet::check52S(TXT52S->text(), situationOf(*this));
        if (!c.refusal.isEmpty()) {
            showEntryTab(2);
            refuse(c.refusal, TXT52S);
            return refused;
        }
    }
    // An unfilled mask passes as no delivery date. The mask accepts any digits, so a 31st of
    // February gets through it and is caught here by QDate.
    if (!MSKDATAENTREGA->isEmpty() &&
        !QDate::fromString(MSKDATAENTREGA->Text(), QStringLiteral("dd/MM/yyyy")).isValid()) {
        showEntryTab(5);
        refuse(QStringLiteral("DATA DE ENTREGA INVALIDA - INFORME UMA DATA NO FORMATO DIA/MES/ANO"), MSKDATAENTREGA->line());
        return refused;
    }
    // The accessories are asked last, and their answer is the result of the whole check.
    return CONSISTE_ENTRADA();
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        setState(S_ALTERAR);
        INICIAR_TELA();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        // The state has to change before check is called, since validate chooses its checks by
        // state. In S_ALTERAR it would admit the correction unchecked.
        setState(S_ENCERRAR);
        if (check().refused()) return;
        entrysheet::Correction c;
        c.nrOs = LBLOS->Caption().toLongLong();
        // The sheet text kept by MOSTRAR_DADOS goes back with the correction. The save refuses
        // when the stored sheet no longer matches it, so this must not be read afresh here.
        c.loadedSheet = m_loadedSheet;
        c.rmr = cap(QStringLiteral("LBLRMR"));
        c.serial = TXTSERIE->text();
        // The serial as the order showed it travels beside the new one, which lets the save notice
        // that it was changed meanwhile.
        c.shownSerial = cap(QStringLiteral("LBLSERIE"));
        c.observation = TXTOBSERVENTRADA->Text();
        c.serviceType = CMBTIPOSERV->Text();
        // With the mask unfilled, delivery keeps its default, an invalid QDate, which the save
        // takes as no date.
        if (!MSKDATAENTREGA->isEmpty()) c.delivery = QDate::fromString(MSKDATAENTREGA->Text(), QStringLiteral("dd/MM/yyyy"));
        c.mentionedDefect = TXTDEFEITOMENCIONADO->Text();
        // OPTFIXO gives "S", OPTINTERMITENTE gives "I", and neither chosen gives an empty text.
        c.defectKind = OPTFIXO->Value() ? QStringLiteral("S") : OPTINTERMITENTE->Value() ? QStringLiteral("I") : QString();
        c.defectCode = LBLCODIGODEFEITO->Caption();
        c.party = cap(QStringLiteral("LBLCRS"));
        c.branchItautec = TXTFILIALITAUTEC->text();
        c.customerItautec = TXTCLIITAUTEC->text();
        // Taken through accessoryAnswers and not straight from the boxes, so that rows the class
        // does not show are saved as unanswered.
        c.accessories = accessoryAnswers();
        // The block below is filled for every customer; this flag tells the save whether the order
        // has an IBM block to write.
        c.ibm = cap(QStringLiteral("LBLIBM")) == QLatin1String("S");
        c.ibmBlock.label52S = TXT52S->text();
        c.ibmBlock.good = OPTBOA->Value();
        c.ibmBlock.ref = TXTREF->text();
        c.ibmBlock.fil = TXTFIL->text();
        c.ibmBlock.registration = TXTMATRICULAIBM->text();
        c.ibmBlock.defect = TXTDEFEITOIBM->text();
        c.ibmBlock.fromStock = CHKRECEBIDA->Value() == 1;
        c.ibmBlock.divergent = CHKDIVERGENTE->Value() == 1;
        // Text would give the mask's placeholders for an untouched box, so that case is turned
        // into an empty text first. The next date is handled alike.
        c.ibmBlock.bornOn = MSKBOD->isEmpty() ? QString() : MSKBOD->Text();
        c.ibmBlock.lastCharge = MSKLCD->isEmpty() ? QString() : MSKLCD->Text();
        const step::Result<qint64> r = entrysheet::save(c);
        if (r.refused()) {
            // Refused inside the save (another workstation was first): nothing was written.
            rules::show(r.refusal());
            return;
        }
        // The save returns the number of the sheet it wrote, which may be a new one when the order
        // had no active sheet.
        L(QStringLiteral("LBLNRFENTRADA"))->setCaption(QString::number(r.value()));
        // Leaves the correction by the same way as the cancel button. The sheet is already written
        // at this point, so nothing of it is taken back.
        BTCANCELAR_Click();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BTAGENDADO_Click() {
    proc(QStringLiteral("BTAGENDADO_Click"), [this] {
        CALEND->setVisible(true);
        CALEND->setFocus();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CALEND_DateClick(const QDate& d) {
    proc(QStringLiteral("CALEND_DateClick"), [&] {
        // The text uses the same day, month and year order as the mask and as the check in
        // validate; another format here would be refused at the save.
        MSKDATAENTREGA->setText(d.toString(QStringLiteral("dd/MM/yyyy")));
        CALEND->setVisible(false);
        MSKDATAENTREGA->line()->setFocus();
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CMBTIPOSERV_Click() {
    proc(QStringLiteral("CMBTIPOSERV_Click"), [this] {
        const QString t = CMBTIPOSERV->Text();
        // Clearing the choice also leads here, with an empty text. Returning at once keeps the
        // delivery date from being overwritten then.
        if (t.isEmpty()) return;
        if (t == QLatin1String("AGENDADO")) BTAGENDADO->setVisible(true);
        // A new choice proposes a delivery seven days after the working date, for either type, and
        // replaces the date that stood there: from the 28th of a month of 30 days it gives the 5th
        // of the next.
        MSKDATAENTREGA->setText(login::workingDate().addDays(7).toString(QStringLiteral("dd/MM/yyyy")));
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CMBDEFEITO_Click() {
    proc(QStringLiteral("CMBDEFEITO_Click"), [this] {
        const QString t = CMBDEFEITO->Text();
        if (t.isEmpty()) return;
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // Names may occur more than once in the table. Ordering by cDEF and taking one row makes
        // the lowest code the answer each time.
        const QVariant code = db::scalar(QStringLiteral("SELECT cDEF FROM OS_DEFEITO WHERE NOME_DEFEITO = ? ORDER BY cDEF LIMIT 1"), {t});
        // A name without a row gives "0", which is not the same as the empty text of a sheet where
        // no defect was chosen.
        LBLCODIGODEFEITO->setCaption(QString::number(code.isNull() ? 0 : code.toLongLong()));
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BTDEF_Click() {
    proc(QStringLiteral("BTDEF_Click"), [this] {
        FRADEFEITO->setVisible(true);
        FRADEFEITOMENCIONADO->setVisible(false);
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BTDEF1_Click() {
    proc(QStringLiteral("BTDEF1_Click"), [this] {
        FRADEFEITO->setVisible(false);
        FRADEFEITOMENCIONADO->setVisible(true);
    });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::BTMOSTRAR52S_Click() {
    proc(QStringLiteral("BTMOSTRAR52S_Click"), [this] {
        FRAIBM52S->setVisible(true);
        BTMOSTRAR52S->setVisible(false);
        // Showing the frame again starts a fresh reading, so the former label text is removed.
        TXT52S->clear();
    });
}

namespace {
// The orders waiting on the user at the step shown.
const viewer::ResultProfile& orderQueue() {
    using workqueue::col;
    // Built at the first call and shared by every later one. The field names must match the
    // columns of the query in CARREGAR_GRIDFLUXO_TRABALHO, aliases included: TECNICO there is the
    // user's NOME. The invoice column is put together from two fields, NR_DF and DT_DF.
    static const viewer::ResultProfile p = workqueue::profile({
        col(QStringLiteral("NR OS"), 900, QStringLiteral("NR_CTRL")), col(QStringLiteral("PN CLIENTE"), 1800, QStringLiteral("PN_CLIENTE")),
        col(QStringLiteral("PRODUTO"), 5000, QStringLiteral("NOME_PRODUTO")), col(QStringLiteral("CTRLI"), 850, QStringLiteral("CTRL_INTERNO")),
        col(QStringLiteral("SERIE/MATRICULA"), 1600, QStringLiteral("SERIE_PECA"), ui::FlexGrid::CenterCenter),
        col(QStringLiteral("TECNICO"), 3500, QStringLiteral("TECNICO")), col(QStringLiteral("COMENTARIO"), 5000, QStringLiteral("COMENTARIO")),
        col(QStringLiteral("RAZAO SOCIAL"), 5000, QStringLiteral("RAZAO_SOCIAL")),
        workqueue::cell(QStringLiteral("NOTA ENTRADA"), 2000, workqueue::nfe(QStringLiteral("NR_DF"), QStringLiteral("DT_DF"))),
        col(QStringLiteral("STATUS DO PROCESSO VANTORIS"), 7000, QStringLiteral("STATUS")),
    });
    return p;
}
} // namespace

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::AJUSTAR_GRIDFLUXO_TRABALHO() {
    // Uses the same profile as the loading does, so the headings do not change when rows arrive.
    proc(QStringLiteral("AJUSTAR_GRIDFLUXO_TRABALHO"), [this] { viewer::ResultList(GRIDDADOS, nullptr).layout(orderQueue()); });
}

void ZIVEZUVA_FRMCSTA_FICHAENTRADA::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        const auto shownStep = parse::whole(LBLPKE->Caption());
        // Without a step number there is no queue to ask for; the grid keeps its headings and the
        // database is left alone.
        if (!shownStep) {
            AJUSTAR_GRIDFLUXO_TRABALHO();
            return;
        }
        // The left joins below keep a queue row even when its order, product or document is not
        // found; those columns are then empty. Limiting each side table to its lowest key prevents
        // repeats: a product with three customer part numbers gives one line, not three. The two
        // parameters are the user code and this step, in the order of the question marks.
        const qint64 pke = *shownStep;
        // One line per queue row: the product's first customer part number and the receipt
        // protocol's first entry document.
        const SqlText sql{QStringLiteral(
                             "SELECT A.NR_CTRL, A.COMENTARIO, C.CTRL_INTERNO, C.SERIE_PECA, P.NOME_PRODUTO, PN.PN_CLIENTE,"
                             " N.NR_DF, N.DT_DF, R.RAZAO_SOCIAL, U.NOME AS TECNICO, Z.STATUS"
                             " FROM FLUXO_TRABALHO A"
                             " LEFT JOIN OS C ON C.NR_OS = A.NR_CTRL"
                             " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                             " LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = C.CODPROD)"
                             " LEFT JOIN FISCAL_ARQLF_ARQENTRADA E ON E.ID = (SELECT MIN(X.ID) FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.RMR = C.RMR)"
                             " LEFT JOIN FISCAL_ARQLF L ON L.NR_FISCAL = E.NR_FISCAL"
                             " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO N ON N.NR_FISCAL = E.NR_FISCAL"
                             " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = L.CRS"
                             " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
                             " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                             " WHERE A.CUS = ? AND A.PKE = ? AND A.CTRL = 'OS' ORDER BY A.NR_FLUXO"),
                          {login::context().userCode, pke}};
        // load gives the number of rows read. With none, the grid's visibility is left as it is.
        const int n = viewer::ResultList(GRIDDADOS, nullptr).load(orderQueue(), sql);
        if (n > 0) GRIDDADOS->setVisible(true);
    });
}

// The initialiser of this constant runs when the program loads and enters the screen under the
// name that viewerRow also uses, so the screen can be opened by name. The constant exists for that
// side effect.
static const bool ZIVEZUVA_FRMCSTA_FICHAENTRADA_registered = ui::Forms::registerFactory(
    ZIVEZUVA_FRMCSTA_FICHAENTRADA::registeredName(), [] { return static_cast<ui::Form*>(new ZIVEZUVA_FRMCSTA_FICHAENTRADA()); },
    &ZIVEZUVA_FRMCSTA_FICHAENTRADA::staticMetaObject);
