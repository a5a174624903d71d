/*
 * Finds a service order by its number, internal control, series, customer serial or IBM 52S label
 * and lays out its details on nested tab pages. The constructor does the building in a fixed
 * order: key search, detail pages, buttons, then the tab plan and the states that use those
 * widgets. LBLOS carries the chosen order between steps: the lookups and a click on GRIDDADOS
 * write it, and orderNumber reads it back. The click also moves the screen to the SEL state, whose
 * work shows the pages that the flags allow. Value labels are reached by object name, so the names
 * given in buildDetail are shared with the code that fills or clears them.
 */
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "panels/OrderKeys.h"
#include "panels/viewer/TabPlan.h"
#include "panels/ScreenParts.h"
#include "panels/StageStrip.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"
#include "forms/Screens.h"
#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "service/fichaentrada/ZIVEZUVA_FRMCSTA_FICHAENTRADA.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

using screenparts::pageFrame;
using screenparts::pageLayout;

// State keys. The same strings enter the setStates and setStateWork tables and are compared with
// state(), so a new state needs an entry in both tables.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL");
// K_SERIE and K_CTRLI are also entries of CMBOPCAO, and the chosen text is handed to chooseListed
// as it stands, so accents and spacing are part of the key.
const QString K_OS = QStringLiteral("ORDEM DE SERVIÇO"), K_CTRLI = QStringLiteral("CONTROLE INTERNO"),
              K_SERIE = QStringLiteral("NUMERO DE SERIE");
// These three are both list entries and the values compared in CMBOPCAO_Click and CONSULTAR_52S.
// Sharing the constants keeps the list and the comparisons in step.
const QString O_52S_IN = QStringLiteral("IBM 52S ENTRADA"), O_52S_OUT = QStringLiteral("IBM 52S SAIDA"),
              O_SERIAL = QStringLiteral("SERIAL DO CLIENTE");
const QString kStep = QStringLiteral("CDD02-DETALHE DE ORDEM DE SERVIÇO");

// Colours are packed with red in the low byte. 12648384 is 0xC0FFC0, a light green, and 8454143 is
// 0x80FFFF, which reads as red FF, green FF, blue 80: a light yellow. The plain 255 used further
// down is therefore red.
constexpr qint64 kLightGreen = 12648384;
constexpr qint64 kGreen = 65280, kYellowBand = 8454143, kWhite = 16777215, kGrey = 12632256;

// One counter for the whole program run: it is not reset when the screen is built again, so a
// caption's number differs from one instance to the next and cannot serve as a lookup key.
int n_caption = 0;

// A design-time caption; its name only tells it apart.
ui::Label* caption(QWidget* parent, const QString& text, qint64 back = -1) {
    // The counter rises before it is used, so the first caption is LBLM_1.
    auto* l = new ui::Label(QStringLiteral("LBLM_%1").arg(++n_caption), parent, text);
    // The default of -1 means no colour of its own. The test is for zero or more, so black, which
    // is 0, can still be asked for.
    if (back >= 0) l->setBackColor(back);
    // A fixed height keeps captions flat when a grid layout hands spare height to its rows.
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return l;
}

// The screen's row of the viewer kit: its codes and its key search over the order's keys, whose
// rows fill the screen's members.
viewer::Member viewerRow(ZIVEZUVA_FRMORDEMSERVICO& s) {
    viewer::Member m{.name = ZIVEZUVA_FRMORDEMSERVICO::registeredName(), .caption = QStringLiteral("OS"),
                     .title = QStringLiteral("DETALHE SERVIÇO"), .formCode = 23, .helpCaption = QStringLiteral("AJUDA"),
                     .exitCaption = QStringLiteral("SAIR"), .cancelCaption = QStringLiteral("Cancelar")};
    using K = FormFrame::Kind;
    using F = viewer::KeyOption::Focus;
    // The rows below name their parent frame by these strings, which repeat the names of the frame
    // members. Renaming a frame means changing both.
    const QString opcao = QStringLiteral("FRAOPCAO"), sitreg = QStringLiteral("FRASITREG"), ibm = QStringLiteral("FRAIBM52S");
    viewer::KeySearch k;
    // The four numbers are left, top, width and height in twips, relative to the parent. CMBSEL
    // runs from 120 to 4920, so CMBOPCAO at 5040 leaves a gap of 120 and ends at 8280, inside the
    // 8400 of FRAOPCAO.
    k.rows = {
        {K::Frame, TESRON_MEMBER_OF(s, FRAOPCAO), {}, 120, 60, 8400, 2520, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), opcao, 120, 300, 4800, 330},
        {K::TypingComboBox, QStringLiteral("CMBOPCAO"), opcao, 5040, 300, 3240, 330},
        {K::Frame, TESRON_MEMBER_OF(s, FRASITREG), opcao, 5040, 720, 3240, 660, QStringLiteral("REGISTROS")},
        {K::Option, TESRON_MEMBER_OF(s, OPTTODOS), sitreg, 120, 300, 1400, 285, QStringLiteral("TODOS")},
        {K::Option, TESRON_MEMBER_OF(s, OPTPENDENTE), sitreg, 1620, 300, 1500, 285, QStringLiteral("PENDENTE")},
    };
    k.frame = opcao;
    k.box = TESRON_MEMBER_OF(s, FRACONTROLE);
    k.width = 4800;
    k.kindLabel = TESRON_MEMBER_OF(s, LBLMOSTRARNR);
    k.kindCaption = K_OS;
    // Left and width of each option inside the 4800 wide key box: 120 to 1920, 1980 to 3420 and
    // 3480 to 4480. A wider caption has to fit those gaps or push its neighbours along.
    k.options = {{TESRON_MEMBER_OF(s, OPTCTRLI), "CTRL INTERNO", 120, 1800, "CTRLI", F::Always, "CONTROLE INTERNO"},
                 {TESRON_MEMBER_OF(s, OPTSERIE), "NR.SERIE", 1980, 1440, "SERIE", F::Always, "NUMERO DE SERIE"},
                 {TESRON_MEMBER_OF(s, OPTOS), "OS", 3480, 1000, "OS", F::Begun, "OS"}};
    // FRAIBM52S takes the same left, 120, and the same width, 4800, as the combo above it, and
    // ends at 720 + 1680 = 2400, within the 2520 height of FRAOPCAO.
    k.after = {
        {K::Frame, TESRON_MEMBER_OF(s, FRAIBM52S), opcao, 120, 720, 4800, 1680},
        {K::Label, TESRON_MEMBER_OF(s, LBLMOSTRAOS), ibm, 120, 300, 1200, 330, QStringLiteral("IBM52S")},
        {K::TextBox, TESRON_MEMBER_OF(s, TXT52S), ibm, 120, 720, 4560, 390, {}, 0, 60},
    };
    k.found = TESRON_MEMBER_OF(s, LBLOS);
    // The order number takes the label's letter too (the gate finds no order for it); no kind
    // here refuses the letter alone or completes the label on leaving. The typed keys follow
    // the lookup option, where a chosen kind names itself; the label box gives way to the key.
    k.kinds = orderkey::kinds({"OS", "SERIE", "CTRLI"});
    // Index 0 is OS and index 2 is CTRLI, by the order of the codes passed to orderkey::kinds.
    // Reordering or extending that list in front of them would move these settings to another
    // kind.
    k.kinds[0].labelLetter = true;
    k.kinds[2].completesLabel = k.kinds[2].refusesLetterAlone = false;
    k.followsOption = k.namesOption = true;
    k.shownOnChoice = {sitreg, QStringLiteral("LBLMOSTRARNR")};
    k.hiddenOnChoice = {QStringLiteral("TXT52S")};
    // The gate is handed over as a function and not called here; the search applies it to a typed
    // key later.
    k.gate = orderkey::admit;
    m.keySearch = k;
    return m;
}

} // namespace

// viewerRow runs as an argument of the base constructor, before the members of this class are
// initialised. It may say where the members are, but must not use what they hold; the widgets are
// first touched in the body, after buildKeySearch.
ZIVEZUVA_FRMORDEMSERVICO::ZIVEZUVA_FRMORDEMSERVICO() : RecordScreen(viewerRow(*this)) {
    // Has to come first: the next lines use OPTTODOS, OPTCTRLI and FRAOPCAO, which the rows of the
    // key search describe.
    buildKeySearch();
    // The default is set before OPTTODOS gets its Click handler further down, so this cannot run
    // CARREGAR_GRIDCONSULTA on a half-built screen.
    OPTTODOS->setValue(true);
    OPTCTRLI->setValue(true);
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(GRIDDADOS)}) addPanel(w);
    // Must run before the loop over m_values and before m_tabs is filled: it fills the first and
    // sets the strip and frame pointers that the second copies.
    buildDetail();
    buildButtons();
    // The positions count here: labels[0] is SERIAL and labels[1] is 52S, and the prompts below
    // are given by index.
    QList<viewer::KeyKind> labels = orderkey::kinds({"SERIAL", "52S"});
    labels[0].prompt = QStringLiteral("INFORME O SERIAL DO CLIENTE E TECLE ENTER");
    labels[1].prompt = QStringLiteral("INFORME A IBM 52S E TECLE ENTER");
    // One box, TXT52S, serves both label kinds. CMBOPCAO_Click chooses the kind in force,
    // TXT52S_KeyPress asks which it is, and the two lookups fetch their kind from this list by
    // code.
    m_labelKey.emplace(TXT52S, LBLMOSTRAOS, labels, false);
    m_order = osheader::orderViewer();
    // The party kind is fixed text: never emptied.
    for (ui::Label* l : m_values)
        if (l->objectName() != QLatin1String("LBLTIPORAZAO")) m_order.record.owned << l->objectName();
    // These two are text boxes, not labels made by value(), so the loop over m_values does not
    // reach them and they are added by name.
    m_order.record.owned << TXTPROTOCOLOVEM->objectName() << TXTLACRE->objectName();
    // The tabs an order shows, as its loaders flag them: the order's own always; the exit leg's
    // pages inside its tab; the IBM frames of the details by the order's own columns.
    const auto flag = [this](const QString ZIVEZUVA_FRMORDEMSERVICO::*f) { return [this, f] { return shown(this->*f); }; };
    // The lambda keeps the index and the screen, not the flag's present value. The plan is built
    // once in this constructor, and each showing therefore sees whatever the flags hold at that
    // moment.
    const auto tab = [this](int i) { return [this, i] { return shown(FLAG_ABA[i]); }; };
    // A page of the exit leg needs two flags: exitTab(2) is true when FLAG_ABA[7] and
    // FLAG_ABA_SAIDA[2] both say so. Clearing FLAG_ABA[7] alone thus closes the pages below it.
    const auto exitTab = [this](int i) { return [this, i] { return shown(FLAG_ABA[7]) && shown(FLAG_ABA_SAIDA[i]); }; };
    const auto both = [](std::function<bool()> a, std::function<bool()> b) { return [a, b] { return a() && b(); }; };
    // Each row names a strip, a page counted from 0, the widgets that go with it and the condition
    // for showing it; an empty condition asks for nothing. Page numbers follow the order of the
    // captions in buildDetail, so a page inserted there shifts the numbers here. Page 8 of
    // TABGERAL has three rows because its frames have conditions of their own.
    m_tabs = {
        {TABGERAL, 0, {}, {}, {}},
        {TABGERAL, 1, {TABLABORATORIO}, tab(1), {}},
        {TABLABORATORIO, 0, {}, tab(1), {}},
        {TABLABORATORIO, 1, {}, both(tab(1), flag(&ZIVEZUVA_FRMORDEMSERVICO::FLAG_PEDIDO)), {}},
        {TABGERAL, 2, {}, tab(2), {}},
        {TABGERAL, 3, {}, tab(3), {}},
        {TABGERAL, 4, {}, tab(4), {}},
        {TABGERAL, 5, {}, tab(5), {}},
        {TABGERAL, 6, {}, tab(6), {}},
        {TABGERAL, 7, {TABSAIDA}, tab(7), {}},
        {TABSAIDA, 0, {}, tab(7), {}},
        {TABSAIDA, 1, {}, exitTab(1), {}},
        {TABSAIDA, 2, {}, exitTab(2), {}},
        {TABSAIDA, 3, {}, exitTab(3), {}},
        {TABSAIDA, 4, {FRASAIDA_DETALHES}, exitTab(4), {}},
        {TABSAIDA, 5, {}, both(tab(7), flag(&ZIVEZUVA_FRMORDEMSERVICO::FLAG_OS_DISPONIVEL)), {}},
        {TABGERAL, 8, {FRADETALHE_OCC}, flag(&ZIVEZUVA_FRMORDEMSERVICO::FLAG_DETALHE), {}},
        {TABGERAL, 8, {FRAIBM_52S_SAIDA},
         both(flag(&ZIVEZUVA_FRMORDEMSERVICO::FLAG_DETALHE), [this] { return !cap(QStringLiteral("LBLIBM52S")).isEmpty(); }), {}},
        {TABGERAL, 8, {FRAIBM_LASTRO}, both(flag(&ZIVEZUVA_FRMORDEMSERVICO::FLAG_DETALHE), [this] {
             // LBLIBM must be exactly S and the number in LBLSPK above 35: 36 shows the frame, 35
             // does not. An empty or non-numeric caption converts to 0 and so hides it.
             return cap(QStringLiteral("LBLIBM")) == QLatin1String("S") && LBLSPK->Caption().toLongLong() > 35;
         }), {}},
    };

    // The states: the step's choice over the workflow list, the lookup, the order with its tabs.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRAIBM52S, FRACONTROLE, FRASITREG, FRAMOSTRA, GRIDDADOS, TABGERAL})
        addPanel(w);
    // Only the step's choice has a help line.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, FRASITREG, GRIDDADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE PESQUISA E SIGA A TELA DE AJUDA")},
        {.state = S_INFORMAR, .show = {FRAOPCAO, CMBOPCAO, GRIDDADOS, FRACONTROLE}, .helpLine = false},
        {.state = S_SEL, .show = {FRAMOSTRA, TABGERAL}, .focus = TABGERAL, .helpLine = false},
    });
    // The order's tabs come from its plan.
    setStateWork({
        {S_INICIAR,
         [this] {
             // Takes away the pages of the order shown before, which would otherwise stay up
             // behind the search.
             viewer::hideAll(m_tabs);
             // The grid starts just below the choice frame, which ends at 60 + 2520 = 2580.
             // S_INFORMAR sets the same rectangle, so the two have to change together.
             GRIDDADOS->setTwips(120, 2640, 11760, 5655);
             AJUSTAR_GRIDFLUXOTRABALHO();
             // The step is chosen by code: its text is written first and the click handler is then
             // called directly.
             CMBSEL->setText_(kStep);
             CMBSEL_Click();
         }},
        {S_INFORMAR,
         [this] {
             viewer::hideAll(m_tabs);
             // Puts back the neutral caption, since CMBOPCAO_Click may have left the prompt of a
             // label kind there.
             FRAOPCAO->setCaption(QStringLiteral("SELECIONE A OPÇÃO"));
             GRIDDADOS->setTwips(120, 2640, 11760, 5655);
             AJUSTAR_GRIDFLUXOTRABALHO();
             // Each entry into this state starts again from the internal control kind, whatever
             // was chosen last time.
             OPTION_Click(QStringLiteral("OPTCTRLI"));
             // Focus goes to the key box last, after the option has been applied, so that typing
             // can start at once.
             TXTNUMERO->setFocus();
         }},
        {S_SEL,
         [this] {
             viewer::hideAll(m_tabs);
             // Hiding first and then showing makes the result depend on this order alone; without
             // the line above, a page the last order had and this one lacks could stay visible.
             viewer::showRecord(m_tabs);
             // The exit strip goes back to its first page only when the exit leg is shown. That
             // page shares the condition of the leg itself, so it is there whenever this test
             // passes.
             if (shown(FLAG_ABA[7])) TABSAIDA->setTab(0);
             // Page 0 has no condition in the plan, so it can be selected for any order.
             TABGERAL->setTab(0);
             TABGERAL->setFocus();
         }},
    });

    // Setting the key to 0 discards what is typed, so the step's text changes by choice from the
    // list or by code, not by keyboard.
    CMBSEL->KeyPress = [](int& key) { key = 0; };
    TESRON_ON(KeyPress, TXT52S);
    TESRON_ON(Click, CMBOPCAO);
    // Both options run the same reload and pass nothing to it, so the wrapper's name is the one
    // thing that tells the two clicks apart.
    OPTTODOS->Click = [this] { proc(QStringLiteral("OPTTODOS_Click"), [this] { CARREGAR_GRIDCONSULTA(); }); };
    OPTPENDENTE->Click = [this] { proc(QStringLiteral("OPTPENDENTE_Click"), [this] { CARREGAR_GRIDCONSULTA(); }); };
    TESRON_ON(Click, GRIDDADOS);
}

// Callers use the result at once without testing it, so the name has to be that of a label already
// built, with the same spelling.
ui::Label* ZIVEZUVA_FRMORDEMSERVICO::L(const QString& name) const { return screenparts::labelOf(this, name); }

// Every value label made here is also noted in m_values, which the constructor turns into the list
// of names the record owns. A label created by other means is not in that list unless it is added
// by hand.
ui::Label* ZIVEZUVA_FRMORDEMSERVICO::value(const QString& name, QWidget* parent, bool visible) {
    ui::Label* l = screenparts::valueLabel(name, parent, visible);
    m_values << l;
    return l;
}

// Reads the number from the caption of LBLOS on each call instead of keeping a copy, so the result
// follows the last lookup or grid click. The optional lets a caller tell a missing number from a
// real one.
std::optional<qint64> ZIVEZUVA_FRMORDEMSERVICO::orderNumber() const { return parse::key(LBLOS->Caption()); }

namespace {

// A related screen: is it in this program, and its opening. Nothing of the order is handed
// over: each opens in its own first state.
struct RelatedScreen {
    // Plain function pointers let the table entries be constexpr; the captureless lambdas below
    // convert to them. The question is a function and not a stored answer, so it can be put again
    // each time the buttons are shown.
    bool (*there)();
    void (*open)();
};
// For a screen whose class is included here: the type itself finds and opens it.
template <class F>
constexpr RelatedScreen own = {&viewer::registered<F>, [] { viewer::open<F>(); }};
// For a screen known by a key type alone, so that this file needs no header of the screen's class.
template <class Key>
constexpr RelatedScreen elsewhere = {&screens::available<Key>, [] { screens::open(Key{}); }};

} // namespace

// Builds the column of related screens from one table, so a new button is a new row. A row with a
// screen gets a click handler and a place in m_related; a row without one is created and placed
// but does nothing when clicked.
void ZIVEZUVA_FRMORDEMSERVICO::buildButtons() {
    const struct {
        // The address of the member pointer, not its value: the buttons do not exist yet, and the
        // loop stores each new one through it.
        ui::CommandButton** button;
        const char* name;
        const char* caption;
        std::optional<RelatedScreen> screen;
    } related[] = {
        {&BTDETALHE_FICHAENTRADA, "BTDETALHE_FICHAENTRADA", "Detalhe F.Entrada", own<ZIVEZUVA_FRMCSTA_FICHAENTRADA>},
        {&BTDETALHE_CTRLEPF, "BTDETALHE_CTRLEPF", "Detalhe CTRLEPF", own<CTRLEPROD_FRMCTRLEPF_DETALHE>},
        {&BTCSTAR_RMX, "BTCSTAR_RMX", "Detalhar RMX", elsewhere<screens::ExpeditionDetail>},
        // The dispatch screen is told to open as a query, not in whatever department the last opener named.
        {&BTCSTAR_RME, "BTCSTAR_RME", "Detalhar RME", elsewhere<screens::DispatchQuery>},
        {&BTLAUDOTECNICO, "BTLAUDOTECNICO", "Laudo Tecnico", own<ZIVEZUVA_FRMLAUDO_TECNICO>},
        {&BTCSTAR_RMR, "BTCSTAR_RMR", "Detalhar RMR", std::nullopt},
    };
    int i = 0;
    for (const auto& r : related) {
        auto* b = new ui::CommandButton(QString::fromLatin1(r.name), this, QString::fromLatin1(r.caption));
        // The column starts at 8640, right of FRAOPCAO, which ends at 8520. Each row is 420 lower:
        // the sixth is at 120 + 5 * 420 = 2220 and ends at 2610, just above the grid at 2640. A
        // seventh would overlap the grid.
        ui::placeTwips(b, 8640, 120 + i * 420, 3240, 390);
        *r.button = b;
        // The name given to proc for this click, built from the button's name to match the Click
        // handlers written as methods.
        const QString handler = QString::fromLatin1(r.name) + QStringLiteral("_Click");
        // BTCSTAR_RMR has no screen and so stays out of m_related. That keeps MOSTRAR_BOTOES from
        // enabling it or changing its resting text.
        if (r.screen) {
            m_related << qMakePair(b, r.screen->there);
            // The open function is copied into the lambda, because the table is local and is gone
            // by the time a button is clicked.
            b->Click = [this, open = r.screen->open, handler] { proc(handler, open); };
        }
        ++i;
    }
    // The RMR query belongs to the receiving module.
    ui::rest(BTCSTAR_RMR, ui::otherModule(QStringLiteral("VIZOR")));
    BTCHK = new ui::CommandButton(QStringLiteral("BTCHK"), this, QStringLiteral("CHECKLIST TECNICO"));
    // Starts hidden, and MOSTRAR_BOTOES hides it again in each state, so making it visible here
    // would not be enough.
    BTCHK->setVisible(false);
    ui::rest(BTCHK, ui::otherModule(QStringLiteral("VIZOR")));

    setControls(screenparts::viewerFoot());
}

// Empties the typed keys and a few captions and closes the flagged pages. It changes flags only;
// the pages on screen follow when the plan is next applied.
void ZIVEZUVA_FRMORDEMSERVICO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTNUMERO->clear();
        TXT52S->clear();
        // The names pass through fromLatin1 and L, so they have to be plain ASCII and belong to
        // existing labels.
        for (const char* n : {"LBLNOMEPRODUTO", "LBLCRS", "LBLSERIE", "LBLRMR"}) L(QString::fromLatin1(n))->setCaption(QString());
        // Clearing this array also closes pages with flags of their own: Pedido needs FLAG_ABA[1]
        // as well, and the pages of the exit leg need FLAG_ABA[7].
        for (QString& f : FLAG_ABA) f = QStringLiteral("N");
        // Page 8, the extra details, follows this flag and not an entry of FLAG_ABA, so it has to
        // be cleared separately.
        FLAG_DETALHE = QStringLiteral("N");
    });
}

void ZIVEZUVA_FRMORDEMSERVICO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Once the lookup has begun the list is left alone, because refilling it would throw away
        // the user's choice.
        if (state() != S_INICIAR) return;
        // Emptied before filling, so a second run in the first state does not double the entries.
        CMBOPCAO->Clear();
        for (const QString& t : {QStringLiteral("OS"), K_SERIE, O_SERIAL, K_CTRLI, O_52S_IN, O_52S_OUT}) CMBOPCAO->AddItem(t);
        // The default text matches the CTRL INTERNO option that the constructor and the S_INFORMAR
        // work select.
        CMBOPCAO->setText_(K_CTRLI);
    });
}

// Sets the visibility of each button afresh from the current state: everything optional is hidden
// first, then the state brings back what it needs. It has to run again after a change of state.
void ZIVEZUVA_FRMORDEMSERVICO::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BTAJUDA->setVisible(true);
        restHelpWithoutScreen();
        BTCHK->setVisible(false);
        // BTCANCELAR and BtSair are hidden here and shown again just below, so they are visible in
        // every state; the related screens come back in the lookup state alone.
        for (QWidget* b : {BTCANCELAR, BtSair, BTDETALHE_CTRLEPF, BTDETALHE_FICHAENTRADA, BTCSTAR_RME, BTCSTAR_RMR, BTCSTAR_RMX, BTLAUDOTECNICO})
            b->setVisible(false);
        BTCANCELAR->setVisible(true);
        BtSair->setVisible(true);
        if (state() == S_INFORMAR) {
            // BTCSTAR_RMR appears with the others but keeps the resting look given to it in
            // buildButtons.
            for (QWidget* b : {BTDETALHE_CTRLEPF, BTDETALHE_FICHAENTRADA, BTCSTAR_RME, BTCSTAR_RMR, BTCSTAR_RMX, BTLAUDOTECNICO}) b->setVisible(true);
            // A screen this program does not hold yet rests, saying so.
            for (const auto& [button, there] : m_related) {
                // Asked on each showing. A button that can open is enabled and its tooltip
                // emptied, so that a reason left from an earlier rest does not stay on a working
                // button.
                if (there()) {
                    button->setEnabled(true);
                    button->setToolTip(QString());
                } else {
                    ui::rest(button, ui::kNotYetAvailable);
                }
            }
        }
    });
}

// Switches the lookup to the chosen kind. Both boxes and their frames are first hidden and
// emptied, then one of two routes takes over: chooseListed for the kinds of the shared key search,
// or the label kinds that use FRAIBM52S.
void ZIVEZUVA_FRMORDEMSERVICO::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const QString t = CMBOPCAO->Text();
        // With no text the method leaves before touching anything, so the present lookup stays as
        // it is.
        if (t.isEmpty()) return;
        TXTNUMERO->setVisible(false);
        TXT52S->setVisible(false);
        LBLMOSTRARNR->setVisible(true);
        TXTNUMERO->clear();
        TXT52S->clear();
        FRACONTROLE->setVisible(false);
        FRAIBM52S->setVisible(false);
        FRASITREG->setVisible(true);
        // True means the text was one of the listed kinds and has been dealt with; the label kinds
        // below must not run after it.
        if (chooseListed(t)) return;
        // Tested by name, so a text that belongs to neither group leaves both frames hidden.
        if (t == O_52S_IN || t == O_52S_OUT || t == O_SERIAL) {
            FRAIBM52S->setVisible(true);
            LBLMOSTRARNR->setVisible(false);
            // Entry and exit labels share the one kind 52S; which of them is meant is read again
            // from the combo in CONSULTAR_52S. The caption changes only if a kind comes back,
            // which also guards the pointer.
            if (const viewer::KeyKind* k = m_labelKey->choose(t == O_SERIAL ? QStringLiteral("SERIAL") : QStringLiteral("52S"), true))
                FRAOPCAO->setCaption(k->prompt);
        }
    });
}

// Filters typing in the shared label box and starts the lookup on Enter, which is key 13.
void ZIVEZUVA_FRMORDEMSERVICO::TXT52S_KeyPress(int& key) {
    proc(QStringLiteral("TXT52S_KeyPress"), [&] {
        if (key != 13) {
            // The kind in force decides what becomes of the key, and its answer replaces the key
            // passed in by reference.
            key = m_labelKey->keyPress(key);
            return;
        }
        // Each lookup says what an empty box asks itself.
        key = 0;
        // The kind was set by CMBOPCAO_Click. With two kinds in the list, anything that is not 52S
        // is the customer serial.
        if (m_labelKey->kind().code == QLatin1String("52S")) CONSULTAR_52S();
        else CONSULTAR_SERIAL_CLIENTE();
    });
}

// Handles both directions of the IBM label. An entry label is looked up in the entry sheets and
// gives an order number; an exit label is cut into its parts, which CARREGAR_GRID52S then works
// from.
void ZIVEZUVA_FRMORDEMSERVICO::CONSULTAR_52S() {
    proc(QStringLiteral("CONSULTAR_52S"), [this] {
        const QString option = CMBOPCAO->Text();
        // The kind alone does not tell entry from exit, so the combo text decides, and any other
        // text ends the lookup with nothing changed.
        if (option != O_52S_IN && option != O_52S_OUT) return;
        const QString label = TXT52S->text();
        // A value in stop is the message that ends the lookup. The pointer from kindIn is used
        // untested, which relies on 52S being in the list given to m_labelKey in the constructor.
        if (const auto stop = viewer::enterStop(*viewer::kindIn(m_labelKey->kinds(), QStringLiteral("52S")), label)) {
            ui::MsgBox(*stop, ui::vbOKOnly);
            return;
        }
        if (option == O_52S_IN) {
            QString found;
            {
                // The inner block ends the recordset and then the connection scope, in reverse
                // order of creation, before the grid is reloaded. The result is copied out to
                // found for that reason.
                shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
                // The condition on B.IBM_52S means that entry sheets with no matching IBM row drop
                // out, even though the join is a LEFT one. Sheets marked X are passed over, and
                // the label is bound as a parameter, not pasted into the text.
                db::Recordset rs(QStringLiteral("SELECT A.NR_OS FROM os_fichaentrada A LEFT JOIN os_fichaentrada_ibm B ON B.NRFE = A.NRFE"
                                                " WHERE A.SIT_REG <> 'X' AND B.IBM_52S = ? LIMIT 1"),
                                 {label});
                if (!rs.EOF_()) found = rs["NR_OS"].toString();
            }
            // Written even when nothing was found, so that the number of an earlier order does not
            // linger. The kind label changes only for a real order, while the grid is reloaded in
            // both cases.
            LBLOS->setCaption(found);
            if (!found.isEmpty()) LBLMOSTRARNR->setCaption(QStringLiteral("OS"));
            CARREGAR_GRIDCONSULTA();
            return;
        }
        // Positions 4-10 part number, 15-16 year, 17-18 week, 20-22 sequence; a shorter label gives shorter parts.
        ETIQUETA_PN = label.mid(3, 7);
        // The offsets count from 0. With the made-up label XXX1234567YYYY2431Z008, the part number
        // is 1234567, the year 24, the week 31 and the sequence 008. A label of 16 characters
        // still gives a year, but the week and the sequence come out empty.
        ETIQUETA_ANO = label.mid(14, 2);
        ETIQUETA_WEK = label.mid(16, 2);
        ETIQUETA_SEQ = label.mid(19, 3);
        // The parts travel in the ETIQUETA members, not as arguments, so all four must be set
        // before this call.
        CARREGAR_GRID52S();
    });
}

// Looks up an order by the customer's serial. Unlike the entry label route, a serial that is not
// found gives a message and leaves the grid as it was.
void ZIVEZUVA_FRMORDEMSERVICO::CONSULTAR_SERIAL_CLIENTE() {
    proc(QStringLiteral("CONSULTAR_SERIAL_CLIENTE"), [this] {
        const QString serial = TXT52S->text();
        // The reference relies on SERIAL being in the list given to m_labelKey. The same kind
        // supplies both the check of the typed text and the message for a miss.
        const viewer::KeyKind& kind = *viewer::kindIn(m_labelKey->kinds(), QStringLiteral("SERIAL"));
        if (const auto stop = viewer::enterStop(kind, serial)) {
            ui::MsgBox(*stop, ui::vbOKOnly);
            return;
        }
        QString found;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // A serial may belong to several orders. Sorting by NR_OS makes the choice repeatable:
            // with orders 120 and 450, order 120 is taken.
            db::Recordset rs(QStringLiteral("SELECT NR_OS FROM OS WHERE SERIAL_CLIENTE = ? ORDER BY NR_OS LIMIT 1"), {serial});
            if (!rs.EOF_()) found = rs["NR_OS"].toString();
        }
        // Set before the test, so a failed search also empties the number left by an earlier one.
        LBLOS->setCaption(found);
        if (found.isEmpty()) {
            ui::MsgBox(kind.notFound, ui::vbOKOnly);
            return;
        }
        LBLMOSTRARNR->setCaption(QStringLiteral("OS"));
        CARREGAR_GRIDCONSULTA();
    });
}

// Opens the order of the clicked row. A row outside the data, or one whose first cell is blank,
// changes nothing.
void ZIVEZUVA_FRMORDEMSERVICO::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The header row names no order.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->Row() >= GRIDDADOS->Rows()) return;
        // Column 0 has to hold the order number, whichever loader filled the grid.
        const QString nr = GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0);
        if (nr.isEmpty()) return;
        // The number goes in first, since orderNumber reads it from this caption; then the state
        // changes, so INICIAR_TELA already runs in S_SEL.
        LBLOS->setCaption(nr);
        setState(S_SEL);
        INICIAR_TELA();
    });
}

// Builds the pages of the order empty. Braces mark off each page and the local names f, g and v
// are used again in each; what must outlive the method is kept in members or found later by object
// name.
void ZIVEZUVA_FRMORDEMSERVICO::buildDetail() {
    FRAMOSTRA = new ui::Frame(QStringLiteral("FRAMOSTRA"), this, QString());
    // The strip at the top ends at 60 + 1260 = 1320, and TABGERAL begins at 1380, so a taller
    // strip means moving the tabs down.
    ui::placeTwips(FRAMOSTRA, 120, 60, 11760, 1260);
    // Under its new parent the label is shown and hidden together with FRAMOSTRA. The tab plan
    // also reads its caption to decide on FRAIBM_LASTRO.
    LBLSPK->setParent(FRAMOSTRA);
    stagestrip::build(FRAMOSTRA, stagestrip::orderDetail());
    ui::placeTwips(new ui::Label(QStringLiteral("LBLMS_ROTULO"), FRAMOSTRA, QStringLiteral("STATUS DO PROCESSO")), 120, 0, 3000, 240);

    // The order of the captions sets the page numbers used by page(), by pageFrame, by the rows of
    // m_tabs and by the index into FLAG_ABA for pages 1 to 7.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("OS"), QStringLiteral("Laboratorio"), QStringLiteral("Restrição"), QStringLiteral("Ctrlepf"),
                                 QStringLiteral("Tessirondo"), QStringLiteral("Orçamento"), QStringLiteral("Embalagem"), QStringLiteral("Saida"),
                                 QStringLiteral("+ Detalhes")});
    TABGERAL->setTwips(120, 1380, 11760, 6900);
    addPanel(FRAMOSTRA);
    addPanel(TABGERAL);

    // Caption over value, in a grid of columns.
    auto cell = [this](QGridLayout* g, int row, int col, const QString& title, const QString& name, int span = 1, qint64 back = -1) {
        // Each logical row takes two rows of the grid: row 3 puts its title in grid row 6 and its
        // value in grid row 7. The colour goes to the title; a value that needs one is coloured
        // separately.
        g->addWidget(caption(g->parentWidget(), title, back), row * 2, col, 1, span);
        g->addWidget(value(name, g->parentWidget()), row * 2 + 1, col, 1, span);
    };
    auto hidden = [this](QWidget* parent, std::initializer_list<const char*> names) {
        // Hidden values join no layout but do enter m_values, so they can be looked up and are
        // cleared with the rest, LBLTIPORAZAO apart. fromLatin1 limits these names to ASCII; an
        // accented one such as LBLRESTRIÇÃO needs QStringLiteral.
        for (const char* n : names) value(QString::fromLatin1(n), parent, false);
    };

    // Tab 0: the order.
    {
        ui::Frame* f = pageFrame(TABGERAL, 0, QStringLiteral("FRAORDEMSERVICO"), QStringLiteral("DADOS DA OS"));
        auto* g = new QGridLayout(f);
        cell(g, 0, 0, QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("LBLOS_MOSTRA"));
        cell(g, 0, 1, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("LBLCLIENTE"), 3);
        cell(g, 0, 4, QStringLiteral("TEMPO (DIAS)"), QStringLiteral("LBLDIAS"));
        cell(g, 0, 5, QStringLiteral("DM"), QStringLiteral("LBLDM"));
        cell(g, 1, 0, QStringLiteral("CODIGO"), QStringLiteral("LBLCODIGO"));
        cell(g, 1, 1, QStringLiteral("PRODUTO"), QStringLiteral("LBLNOMEPRODUTO"), 3);
        cell(g, 1, 4, QStringLiteral("PARTN"), QStringLiteral("LBLPARTN"));
        cell(g, 1, 5, QStringLiteral("PN CLIENTE"), QStringLiteral("LBLPN_CLIENTE"));
        cell(g, 2, 0, QStringLiteral("CTRL INTERNO"), QStringLiteral("LBLCTRLINTERNO"));
        cell(g, 2, 1, QStringLiteral("SERIE PECA  FABRICANTE"), QStringLiteral("LBLSERIE"));
        cell(g, 2, 2, QStringLiteral("SERIAL CLIENTE"), QStringLiteral("LBLSERIAL_CLIENTE"));
        cell(g, 2, 3, QStringLiteral("SETOR/DEPTO"), QStringLiteral("LBLSETOR"), 2);
        cell(g, 2, 5, QStringLiteral("CODPROD"), QStringLiteral("LBLCODPROD"));
        cell(g, 3, 0, QStringLiteral("Sprod .:"), QStringLiteral("LBLSTATUS_PRODUTO"), 2);
        cell(g, 3, 2, QStringLiteral("CODIGO DO SERVIÇO"), QStringLiteral("LBLCONTASERVICO"), 2);
        cell(g, 3, 4, QStringLiteral("SITUAÇÃO DO ITEM .:"), QStringLiteral("LBLSITITEM"), 2);
        // The warning and the value beside it start hidden and take grid row 8. Logical row 4 is
        // left out of the cells around them, since it would use grid rows 8 and 9.
        auto* warn = new ui::Label(QStringLiteral("LBLMOSTRARPNCORRETO"), f, QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"), false);
        warn->setBackColor(255);
        g->addWidget(warn, 8, 0, 1, 3);
        auto* pn = value(QStringLiteral("LBLPNCORRETO"), f, false);
        g->addWidget(pn, 8, 3, 1, 3);
        cell(g, 5, 0, QStringLiteral("CCSP .:"), QStringLiteral("LBLNOMECCSP"), 2);
        cell(g, 5, 2, QStringLiteral("RMR .:"), QStringLiteral("LBLRMR"));
        cell(g, 5, 3, QStringLiteral("SITOS .:"), QStringLiteral("LBLSTATUSOS"), 2);
        cell(g, 5, 5, QStringLiteral("FICHA ENTRADA .:"), QStringLiteral("LBLNRFENTRADA"));
        cell(g, 6, 0, QStringLiteral("DATA ENTRADA"), QStringLiteral("LBLDATAENTRADA"));
        cell(g, 6, 1, QStringLiteral("HORA ENTRADA"), QStringLiteral("LBLHORAENTRADA"));
        cell(g, 6, 2, QStringLiteral("RECEBIDO POR"), QStringLiteral("LBLFUNCIONARIO_RCBTO"), 2);
        cell(g, 6, 4, QStringLiteral("NOTA FISCAL ENTRADA"), QStringLiteral("LBLNR_NFE"));
        cell(g, 6, 5, QStringLiteral("DATA NF ENTRADA"), QStringLiteral("LBLDT_NFE"));
        // The last cell ends in grid row 13, so the empty row 20 takes the spare height and keeps
        // the fields together at the top.
        g->setRowStretch(20, 1);
        for (int c = 0; c < 6; ++c) g->setColumnStretch(c, 1);
        // LBLIBM is among these: it is not seen on the page, yet its caption helps decide whether
        // FRAIBM_LASTRO appears.
        hidden(f, {"LBLTIPOEQUIPA", "LBLcSetor", "LBLCCSP", "LBLCS", "LBLTIPORAZAO", "LBLCRS", "LBLCMZ", "LBLCOBRA", "LBLIBM", "LBLSPROD", "LBLSITOS"});
    }

    // Tab 1: laboratory, with the technician's grids and the parts sold.
    {
        QVBoxLayout* v = pageLayout(TABGERAL->page(1));
        // A strip inside a page. Its second page, Pedido, has its own flag in the plan besides the
        // one for the laboratory page.
        TABLABORATORIO = new ui::TabStrip(QStringLiteral("TABLABORATORIO"), TABGERAL->page(1), {QStringLiteral("Tecnico"), QStringLiteral("Pedido")});
        v->addWidget(TABLABORATORIO);
        ui::Frame* f = pageFrame(TABLABORATORIO, 0, QStringLiteral("FRAFIM"), QStringLiteral("DADOS DE FECHAMENTO"));
        auto* h = new QHBoxLayout(f);
        auto* left = new QGridLayout;
        h->addLayout(left, 3);
        left->addWidget(caption(f, QStringLiteral("TECNICO")), 0, 0);
        left->addWidget(value(QStringLiteral("LBLNOMETECNICO"), f), 0, 1);
        left->addWidget(caption(f, QStringLiteral("SITUAÇÃO")), 1, 0);
        left->addWidget(value(QStringLiteral("LBLNOME_STS"), f), 1, 1);
        left->addWidget(caption(f, QStringLiteral("FICHA TECNICA"), kYellowBand), 2, 0, 1, 2);
        GRIDFICHATEC = new ui::FlexGrid(QStringLiteral("GRIDFICHATEC"), f, 1, 1);
        left->addWidget(GRIDFICHATEC, 3, 0, 1, 2);
        left->addWidget(caption(f, QStringLiteral("DETALHE DO SERVIÇO"), kYellowBand), 4, 0, 1, 2);
        GRIDRELSERVICO = new ui::FlexGrid(QStringLiteral("GRIDRELSERVICO"), f, 1, 1);
        left->addWidget(GRIDRELSERVICO, 5, 0, 1, 2);
        left->setColumnStretch(1, 1);
        // Rows 3 and 5 hold the two grids and share the spare height equally, while the captions
        // and single values keep theirs.
        left->setRowStretch(3, 1);
        left->setRowStretch(5, 1);
        auto* right = new ui::Frame(QStringLiteral("FRACONCLUSAOTECNICA"), f, QStringLiteral("INFORMAÇÃO DO TECNICO"));
        h->addWidget(right, 2);
        auto* rv = new QVBoxLayout(right);
        auto* inf = new ui::Frame(QStringLiteral("FRAINF1"), right, QStringLiteral("SOLUÇOES COMUNS DO SISTEMA"));
        auto* ih = new QHBoxLayout(inf);
        ih->addWidget(value(QStringLiteral("LBLSOLUCAO"), inf), 1);
        auto* ctr = value(QStringLiteral("LBLCTR"), inf);
        // A fixed width for this value leaves the rest of the line to LBLSOLUCAO, which has the
        // stretch.
        ctr->setFixedWidth(ui::twips(600));
        ih->addWidget(ctr);
        rv->addWidget(inf);
        auto* def = new ui::Frame(QStringLiteral("FRADEFEITOAPRESENTADO"), right, QStringLiteral("DEFEITO APRESENTADO -ENCONTRADO PELO TECNICO"));
        auto* dv = new QVBoxLayout(def);
        dv->addWidget(value(QStringLiteral("LBLTDA"), def));
        auto* found = value(QStringLiteral("LBLDEFEITOENCONTRADO"), def);
        found->setWordWrap(true);
        // This text can run over several lines, so the label may grow and its text starts at the
        // top left; LBLOBS_CONCLUIR is treated the same way.
        found->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        found->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        dv->addWidget(found, 1);
        rv->addWidget(def, 1);
        rv->addWidget(caption(right, QStringLiteral("DESCRIÇÃO DO SERVIÇO EFETUADO")));
        auto* done = value(QStringLiteral("LBLOBS_CONCLUIR"), right);
        done->setWordWrap(true);
        done->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        done->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        rv->addWidget(done, 1);
        hidden(f, {"LBLSTS", "LBLNRPEDIDO"});
        ui::Frame* p = pageFrame(TABLABORATORIO, 1, QStringLiteral("FRAPEDIDO"), QString());
        GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), p, 1, 1);
        (new QVBoxLayout(p))->addWidget(GRIDPEDIDO);
    }

    // Tab 2: restriction and its IBM follow-up.
    {
        QVBoxLayout* v = pageLayout(TABGERAL->page(2));
        // The pages of this strip and of TABIBM have no rows in m_tabs, so they come and go with
        // page 2 as a whole.
        TABPROTOCOLO = new ui::TabStrip(QStringLiteral("TABPROTOCOLO"), TABGERAL->page(2),
                                        {QStringLiteral("Protocolo Restrição"), QStringLiteral("Relação Cliente"), QStringLiteral("Relatorio Impacto"),
                                         QStringLiteral("IBM")});
        v->addWidget(TABPROTOCOLO);
        {
            ui::Frame* f = pageFrame(TABPROTOCOLO, 0, QStringLiteral("FRARESTRICAO_EMISSAO"), QStringLiteral("RESTRIÇÃO"));
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_RSTR"), 1, kGreen);
            cell(g, 1, 0, QStringLiteral("RESTRIÇÃO"), QStringLiteral("LBLRESTRIÇÃO"), 1, 255);
            g->setRowStretch(4, 1);
        }
        {
            ui::Frame* f = pageFrame(TABPROTOCOLO, 1, QStringLiteral("FRAINFORMACAO"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("INFORMADO POR -FUNCIONARIO DATA/HORA"), QStringLiteral("LBLFC_IROC"), 1, kGreen);
            cell(g, 1, 0, QStringLiteral("POSIÇÃO DO CLIENTE"), QStringLiteral("LBLPOSICAO_CLIENTE"), 1, kGreen);
            g->setRowStretch(4, 1);
        }
        {
            ui::Frame* f = pageFrame(TABPROTOCOLO, 2, QStringLiteral("FRARESTRICAO_POSICAO"), QStringLiteral("RESTRIÇÃO-POSICAO"));
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_RESTRICAO_POSICAO"), 1, kGreen);
            g->setRowStretch(2, 1);
        }
        QVBoxLayout* iv = pageLayout(TABPROTOCOLO->page(3));
        TABIBM = new ui::TabStrip(QStringLiteral("TABIBM"), TABPROTOCOLO->page(3),
                                  {QStringLiteral("RELATORIO IMPACTO"), QStringLiteral("SOLICITAÇÃO VEN"), QStringLiteral("INFORMAÇÃO DE VEN")});
        iv->addWidget(TABIBM);
        {
            ui::Frame* f = pageFrame(TABIBM, 0, QStringLiteral("FRARELIMPACTO"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("ORDEM DE COMPRA"), QStringLiteral("LBLOCC_RI"), 1, kYellowBand);
            cell(g, 0, 1, QStringLiteral("SI IBM"), QStringLiteral("LBLSI_IBM"), 1, kYellowBand);
            cell(g, 0, 2, QStringLiteral("LSTR"), QStringLiteral("LBLLSTR"), 1, kYellowBand);
            cell(g, 0, 3, QStringLiteral("SEMANA"), QStringLiteral("LBLSEMANA_RI"), 1, kYellowBand);
            cell(g, 1, 0, QStringLiteral("PROCESSO IBM"), QStringLiteral("LBLPSIBM"), 3, kYellowBand);
            cell(g, 1, 3, QStringLiteral("CP IBM"), QStringLiteral("LBLCP_IBM"), 1, kYellowBand);
            cell(g, 2, 0, QStringLiteral("RELATORIO NR"), QStringLiteral("LBLRI"), 1, kYellowBand);
            cell(g, 2, 1, QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_ERI"), 3, kYellowBand);
            cell(g, 3, 0, QStringLiteral("TRANSMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_TRI"), 4, kYellowBand);
            cell(g, 4, 0, QStringLiteral("POSICIONADO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_PRI"), 4, kYellowBand);
            g->setRowStretch(10, 1);
        }
        {
            ui::Frame* f = pageFrame(TABIBM, 1, QStringLiteral("FRASVEM"), QStringLiteral("DESTINATARIO DO EMAIL"));
            auto* g = new QGridLayout(f);
            int r = 0;
            // The counter r moves twice per pass: titles land in rows 0, 2 and 4, boxes in rows 1,
            // 3 and 5. It ends at 6, where the message box goes across both columns, with the
            // stretch in row 7.
            for (const auto& [title, name] : {std::pair{"EMAIL DESTINATARIO", "TXTDESTINATARIO"}, std::pair{"COM COPIA PARA", "TXTCOPIA"},
                                              std::pair{"ASSUNTO", "TXTASSUNTO"}}) {
                g->addWidget(caption(f, QString::fromUtf8(title)), r++, 0);
                auto* t = new ui::TextBox(QString::fromLatin1(name), f);
                t->setReadOnly(true);
                g->addWidget(t, r++, 0);
            }
            g->addWidget(caption(f, QStringLiteral("SOLICITADO POR -DATA E HORA"), kYellowBand), 0, 1);
            g->addWidget(value(QStringLiteral("LBLFC_DT_HR_SVEM"), f), 1, 1);
            auto* msg = new ui::TextBox(QStringLiteral("TXTMSGVEM"), f);
            msg->setReadOnly(true);
            // The message box has no caption beside it, so its name for assistive tools is given
            // here.
            msg->setAccessibleName(QStringLiteral("MENSAGEM"));
            g->addWidget(msg, r, 0, 1, 2);
            g->setRowStretch(r + 1, 1);
            g->setColumnStretch(0, 1);
            g->setColumnStretch(1, 1);
        }
        {
            ui::Frame* f = pageFrame(TABIBM, 2, QStringLiteral("FRAVEM"), QStringLiteral("INFORMAÇÃO DO VEM"));
            auto* g = new QGridLayout(f);
            g->addWidget(caption(f, QStringLiteral("INFORMADO POR -DATA E HORA"), kYellowBand), 0, 0, 1, 2);
            g->addWidget(value(QStringLiteral("LBLFC_DT_HR_IVEM"), f), 1, 0, 1, 2);
            g->addWidget(caption(f, QStringLiteral("PROTOCOLO VEM"), kGrey), 2, 0);
            g->addWidget(caption(f, QStringLiteral("LACRE DEVOLUÇÃO PECA LASTRO"), kGrey), 2, 1);
            // These two are kept in members because the constructor adds their names to what the
            // record owns.
            TXTPROTOCOLOVEM = new ui::TextBox(QStringLiteral("TXTPROTOCOLOVEM"), f);
            TXTLACRE = new ui::TextBox(QStringLiteral("TXTLACRE"), f);
            for (ui::TextBox* t : {TXTPROTOCOLOVEM, TXTLACRE}) {
                t->setReadOnly(true);
                // A style sheet writes red first, so #FFFF80 is the same light yellow as
                // kYellowBand, whose number has red last.
                t->setStyleSheet(QStringLiteral("background-color: #FFFF80"));
            }
            g->addWidget(TXTPROTOCOLOVEM, 3, 0);
            g->addWidget(TXTLACRE, 3, 1);
            g->addWidget(caption(f, QStringLiteral("DATA DO EMAIL DA IBM"), kGreen), 4, 0);
            MSKDATAPOSICAO = new ui::MaskEdBox(QStringLiteral("MSKDATAPOSICAO"), f, QStringLiteral("##/##/####"));
            // The read-only setting goes on the line inside the masked box. The combo below is
            // disabled instead, as this page displays data and takes none.
            MSKDATAPOSICAO->line()->setReadOnly(true);
            g->addWidget(MSKDATAPOSICAO, 4, 1);
            g->addWidget(caption(f, QStringLiteral("EMBALAGEM"), kGreen), 5, 0);
            auto* emb = new ui::ComboBox(QStringLiteral("CMBEMBALAGEM"), f);
            emb->setEnabled(false);
            g->addWidget(emb, 5, 1);
            g->setRowStretch(6, 1);
        }
    }

    // Tab 3: outsourced repair.
    {
        ui::Frame* f = pageFrame(TABGERAL, 3, QStringLiteral("FRACTRELPF_TERZ"), QString());
        auto* g = new QGridLayout(f);
        cell(g, 0, 0, QStringLiteral("CTRLEPF"), QStringLiteral("LBLNR_CTRLEPF"));
        cell(g, 0, 1, QStringLiteral("TIPO DO CTRLEPF"), QStringLiteral("LBLTIPO_CTRLEPF"), 3);
        cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF"), 4, kGreen);
        cell(g, 2, 0, QStringLiteral("cCSF-CONTA DE SERVIÇO FORNECEDOR"), QStringLiteral("LBLCONTA_SERFOR"), 4);
        cell(g, 3, 0, QStringLiteral("SPK"), QStringLiteral("LBLSTATUS_TERZ"), 4, kYellowBand);
        // cell() coloured the title alone; this colours the value itself. 65535 is 0x00FFFF, full
        // red and green, which is yellow.
        L(QStringLiteral("LBLSTATUS_TERZ"))->setBackColor(65535);
        g->setRowStretch(10, 1);
        for (int c = 0; c < 4; ++c) g->setColumnStretch(c, 1);
        hidden(f, {"LBLIDtCTRLEPF", "LBLcCSF", "LBLSPK_TERZ"});
    }

    // Tab 4: quality control.
    {
        ui::Frame* f = pageFrame(TABGERAL, 4, QStringLiteral("FRAVELDO"), QString());
        auto* v = new QVBoxLayout(f);
        v->addWidget(caption(f, QStringLiteral("TESSIRONDO  - FUNCIONARIO DATA E HORA -AUDITORIA"), kGreen));
        v->addWidget(value(QStringLiteral("LBLFCDTHR_AUDITORIA"), f));
        GRIDVELDO = new ui::FlexGrid(QStringLiteral("GRIDVELDO"), f, 1, 1);
        v->addWidget(GRIDVELDO, 1);
    }

    // Tab 5: budget; nothing fills it.
    {
        ui::Frame* f = pageFrame(TABGERAL, 5, QStringLiteral("FRAORCA"), QStringLiteral("ORCAMENTO"));
        auto* g = new QGridLayout(f);
        cell(g, 0, 0, QStringLiteral("Detalhe ORÇAMENTO"), QStringLiteral("LBLDETALHEORCA"), 2);
        cell(g, 1, 0, QStringLiteral("VALOR ORÇAMENTO"), QStringLiteral("LBLVLORÇAMENTO"));
        cell(g, 2, 0, QStringLiteral("ENVIADO POR"), QStringLiteral("LBLFUNCIONARIOORCA"));
        // Row 5 is the value row of logical row 2, so this sits beside LBLFUNCIONARIOORCA. In the
        // same way row 7 puts LBLDETALHEPOSICAOORCA beside LBLPOSICAOCLIORCA.
        g->addWidget(value(QStringLiteral("LBLMSGORCA"), f), 5, 1);
        cell(g, 3, 0, QStringLiteral("POSIÇÃO DO CLIENTE"), QStringLiteral("LBLPOSICAOCLIORCA"));
        g->addWidget(value(QStringLiteral("LBLDETALHEPOSICAOORCA"), f), 7, 1);
        g->setRowStretch(10, 1);
    }

    // Tab 6: packing.
    {
        ui::Frame* f = pageFrame(TABGERAL, 6, QStringLiteral("FRAEMBALAGEM"), QString());
        auto* g = new QGridLayout(f);
        cell(g, 0, 0, QStringLiteral("EMBALADO  POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_EMBALAGEM"), 1, kGreen);
        g->setRowStretch(2, 1);
    }

    // Tab 7: the exit leg.
    {
        QVBoxLayout* v = pageLayout(TABGERAL->page(7));
        // Pages 1 to 4 match the same indexes of FLAG_ABA_SAIDA. Page 0 needs the flag of the exit
        // leg alone, and page 5 adds FLAG_OS_DISPONIVEL.
        TABSAIDA = new ui::TabStrip(QStringLiteral("TABSAIDA"), TABGERAL->page(7),
                                    {QStringLiteral("Prenota Fiscal"), QStringLiteral("Nota Fiscal"), QStringLiteral("Ctrle Saida(CTRLS)"),
                                     QStringLiteral("Protocolo (ERM)"), QStringLiteral("Detalhes Saida"), QStringLiteral("OS Disponivel")});
        v->addWidget(TABSAIDA);
        {
            ui::Frame* f = pageFrame(TABSAIDA, 0, QStringLiteral("FRASAIDA_PRENOTA"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("RMX.:"), QStringLiteral("LBLNR_PROTOCOLO"), 1, kGrey);
            cell(g, 0, 1, QStringLiteral("NR FISCAL"), QStringLiteral("LBLNR_FISCAL"), 1, kGrey);
            cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_RMXEMISSAO"), 2, kGreen);
            cell(g, 2, 0, QStringLiteral("EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"), QStringLiteral("LBLFCDTHR_RMXEMBALAGEM"), 2, kYellowBand);
            cell(g, 3, 0, QStringLiteral("EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO"), QStringLiteral("LBLFCDTHR_RMXEMBALAEXP"), 2,
                 kYellowBand);
            cell(g, 4, 0, QStringLiteral("EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"), QStringLiteral("LBLFCDTHR_RMXEXPEDICAO"), 2, 0xC0C0);
            cell(g, 5, 0, QStringLiteral("EXPEDIÇÃO-FUNCIONARIO DATA E HORA -SEPARAÇÃO PRENOTA"), QStringLiteral("LBLFCDTHR_SEPARANOTA"), 2, 0xC000);
            g->setRowStretch(20, 1);
        }
        {
            ui::Frame* f = pageFrame(TABSAIDA, 1, QStringLiteral("FRASAIDA_NOTAFISCAL"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("NOTA FISCAL DE SAIDA"), QStringLiteral("LBLNOTAFISCAL"));
            cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_NOTAFISCALSAIDA"), 1, kGreen);
            cell(g, 2, 0, QStringLiteral("REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA "), QStringLiteral("LBLFCDTHR_REGISTRONF"), 1, 0x80C0FF);
            cell(g, 3, 0, QStringLiteral("LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA "), QStringLiteral("LBLFCDTHR_LIBERANF"), 1, 0xC0E0FF);
            g->setRowStretch(20, 1);
        }
        {
            ui::Frame* f = pageFrame(TABSAIDA, 2, QStringLiteral("FRASAIDA_CTRLS"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("CTRLS"), QStringLiteral("LBLNR_CTRLS"));
            L(QStringLiteral("LBLNR_CTRLS"))->setBackColor(kLightGreen);
            cell(g, 0, 1, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLS"), 3, kGreen);
            cell(g, 1, 0, QStringLiteral("TIPO DE CONTROLE DE SAIDA"), QStringLiteral("LBLTIPO_CTRLS"), 4);
            g->setRowStretch(20, 1);
            g->setColumnStretch(3, 1);
        }
        {
            ui::Frame* f = pageFrame(TABSAIDA, 3, QStringLiteral("FRASAIDA_ERM"), QString());
            auto* g = new QGridLayout(f);
            cell(g, 0, 0, QStringLiteral("ERM"), QStringLiteral("LBLERM"));
            L(QStringLiteral("LBLERM"))->setBackColor(kLightGreen);
            cell(g, 0, 1, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_ERM"), 3, kGreen);
            cell(g, 1, 0, QStringLiteral("DATA DE SAIDA"), QStringLiteral("LBLDTSAIDA"), 2);
            g->setRowStretch(20, 1);
            g->setColumnStretch(3, 1);
        }
        {
            // Held in a member because the plan shows this frame along with its page; most pages
            // here need just a local pointer.
            FRASAIDA_DETALHES = pageFrame(TABSAIDA, 4, QStringLiteral("FRASAIDA_DETALHES"), QString());
            auto* g = new QGridLayout(FRASAIDA_DETALHES);
            cell(g, 0, 0, QStringLiteral("Status da Devolução-StDev"), QStringLiteral("LBLST_DEV"), 2);
            value(QStringLiteral("LBLStDev"), FRASAIDA_DETALHES, false);
            cell(g, 1, 0, QStringLiteral("OSUTIL .:"), QStringLiteral("LBLOS_UTIL"));
            cell(g, 1, 1, QStringLiteral("OSADECLI .:"), QStringLiteral("LBLOS_ADECLI"));
            g->setRowStretch(20, 1);
        }
        {
            ui::Frame* f = pageFrame(TABSAIDA, 5, QStringLiteral("FRAOS_DISPONIVEL"), QString());
            // Starts as a single cell, like the other grids of the detail pages; it gets no size
            // or headings here.
            GRIDOSDISPONIVEL = new ui::FlexGrid(QStringLiteral("GRIDOSDISPONIVEL"), f, 1, 1);
            (new QVBoxLayout(f))->addWidget(GRIDOSDISPONIVEL);
        }
    }

    // Tab 8: purchase order, IBM backing record, 52S exit label and internal dispatches.
    {
        QVBoxLayout* v = pageLayout(TABGERAL->page(8));
        TABDETALHE = new ui::TabStrip(QStringLiteral("TABDETALHE"), TABGERAL->page(8), {QStringLiteral("Ordem de Compra"), QStringLiteral("RME")});
        v->addWidget(TABDETALHE);
        QVBoxLayout* pv = pageLayout(TABDETALHE->page(0));
        // Three frames are stacked on this one page, so they are made directly and added to a
        // shared layout, and each can be shown or hidden by its own row of the plan.
        FRADETALHE_OCC = new ui::Frame(QStringLiteral("FRADETALHE_OCC"), TABDETALHE->page(0), QString());
        pv->addWidget(FRADETALHE_OCC);
        {
            auto* g = new QGridLayout(FRADETALHE_OCC);
            cell(g, 0, 0, QStringLiteral("ORDEM DE COMPRA"), QStringLiteral("LBLOCC"));
            cell(g, 0, 1, QStringLiteral("ITEM OCC"), QStringLiteral("LBLITEM_OCC"));
            cell(g, 0, 2, QStringLiteral("NR OCC"), QStringLiteral("LBLNR_OCC"));
        }
        FRAIBM_LASTRO = new ui::Frame(QStringLiteral("FRAIBM_LASTRO"), TABDETALHE->page(0), QStringLiteral("LASTRO"));
        pv->addWidget(FRAIBM_LASTRO);
        {
            auto* g = new QGridLayout(FRAIBM_LASTRO);
            cell(g, 0, 0, QStringLiteral("LASTRO"), QStringLiteral("LBLNR_LASTRO"));
            cell(g, 0, 1, QStringLiteral("PROCESSO IBM"), QStringLiteral("LBLPS_IBM"), 2);
            cell(g, 0, 3, QStringLiteral("SEMANA"), QStringLiteral("LBLSPGIBM"));
        }
        // This frame is shown when LBLIBM52S, the value inside it, has text, so filling or
        // clearing that caption before the plan is applied also settles the frame.
        FRAIBM_52S_SAIDA = new ui::Frame(QStringLiteral("FRAIBM_52S_SAIDA"), TABDETALHE->page(0), QStringLiteral("IBM52S-SAIDA"));
        pv->addWidget(FRAIBM_52S_SAIDA);
        (new QVBoxLayout(FRAIBM_52S_SAIDA))->addWidget(value(QStringLiteral("LBLIBM52S"), FRAIBM_52S_SAIDA));
        // Takes the height that hidden frames give up, so the visible ones stay at the top of the
        // page.
        pv->addStretch(1);
        ui::Frame* r = pageFrame(TABDETALHE, 1, QStringLiteral("FRARME"), QString());
        GRIDRME = new ui::FlexGrid(QStringLiteral("GRIDRME"), r, 1, 1);
        (new QVBoxLayout(r))->addWidget(GRIDRME);
    }
    // Set once here for the life of the screen. The constructor leaves this label out of the owned
    // names, because nothing here would write the text again after a clearing.
    L(QStringLiteral("LBLTIPORAZAO"))->setCaption(QStringLiteral("CLIENTE"));
}

// The initialiser registers the screen during static initialisation, so that it can be created by
// name without its caller knowing the class. The variable exists to make that call happen. The
// name comes from registeredName(), as it does in viewerRow, which keeps the two the same.
static const bool ZIVEZUVA_FRMORDEMSERVICO_registered = ui::Forms::registerFactory(
    ZIVEZUVA_FRMORDEMSERVICO::registeredName(), [] { return static_cast<ui::Form*>(new ZIVEZUVA_FRMORDEMSERVICO()); },
    &ZIVEZUVA_FRMORDEMSERVICO::staticMetaObject);
