/*
 * Runs a viewer whose shape comes from its Member: a number search, an annex over a caller, a key
 * search or a plain record screen. The constructor builds what the shape needs, and
 * declareMemberStates() ties each state to its panels and its work, showWithoutRecord() or
 * showLoaded(). A key arrives by hand-over, in IDENTIFICAR_FORMULARIO(), or by Enter in TXTNUMERO,
 * which moves to SEL and is checked by validate(). For a key search, buildKeySearch() must have
 * run before the option and key handlers, which dereference what it builds.
 */
#include "panels/viewer/RecordScreen.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "panels/viewer/HandOver.h"
#include "platform/FlexGrid.h"
#include "platform/TabStrip.h"
#include "platform/Ui.h"

#include <QVBoxLayout>

namespace viewer {

namespace {

// Turns the member's shape into the frame's options. A key search returns early, so beyond title,
// form code, idle stop and context copying its options keep the frame's defaults. An annex does
// not get the idle stop even when the member asks for it.
FormFrame::Options optionsOf(const Member& m) {
    FormFrame::Options o;
    o.title = m.title;
    o.formCode = m.formCode;
    o.stopsIdle = m.stopsIdle && !m.annex;
    // A key search opens on its steps whoever opens it.
    if (m.keySearch) {
        o.copiesContext = false;
        return o;
    }
    // An annex keeps its caller's context in LBLENTRFORM and leaves the previous one.
    o.contextToLabel = m.annex.has_value();
    o.copiesContext = !m.annex;
    o.fullScreen = !m.annex || m.annex->fullScreen;
    o.stepList = m.search.has_value();
    o.hasHelp = false;
    o.helpLine = m.search.has_value();
    return o;
}

} // namespace

// Order matters: buildSearch() creates the controls that declareMemberStates() then looks up by
// name. The plan, the strips and the record frames are still empty at this point, so setPlan() and
// setRecordFrames() declare the states again once these are known.
RecordScreen::RecordScreen(const Member& m) : FormFrame(optionsOf(m)), m_member(m) {
    setObjectName(m.name);
    setWindowTitle(m.caption);
    for (const auto& [button, text] : {std::pair{BTAJUDA, m.helpCaption}, {BtSair, m.exitCaption}, {BTCANCELAR, m.cancelCaption}})
        if (!text.isEmpty()) button->setText(text);
    if (!m.exitTip.isEmpty()) BtSair->setToolTip(m.exitTip);
    // A key search's rows fill the screen's own members: it is built from the screen's constructor.
    if (!m.keySearch) {
        CMBSEL->setVisible(false);
        BTCANCELAR->setVisible(false);
        LBLAJUDA->setVisible(false);
    }
    if (m.search) buildSearch();
    if (m.annex) buildBanner();
    declareMemberStates();
    for (const ScreenButton& b : m.buttons) {
        // Three names stand for buttons the frame already has, which are relabelled and moved in
        // place; another name gets a new button. Either way the widget goes into m_buttonWidgets,
        // where MOSTRAR_BOTOES() expects to find it.
        ui::CommandButton* w = b.name == QLatin1String("BtSair")       ? BtSair
                               : b.name == QLatin1String("BTAJUDA")    ? BTAJUDA
                               : b.name == QLatin1String("BTCANCELAR") ? BTCANCELAR
                                                                       : new ui::CommandButton(b.name, this, b.caption);
        w->setText(b.caption);
        ui::placeTwips(w, b.left, b.top, b.width, b.height);
        w->setToolTip(b.tip);
        // A button its screen has no action for rests, saying why.
        if (!b.restsWith.isEmpty()) ui::rest(w, b.restsWith);
        m_buttonWidgets.insert(b.name, w);
    }
}

// The state table holds its own copies of the widget lists, so it is rebuilt here; otherwise it
// would go on listing the earlier strips.
void RecordScreen::setPlan(TabPlan plan, QList<QWidget*> alwaysHidden, QList<ui::TabStrip*> strips) {
    m_plan = std::move(plan);
    m_hidden = std::move(alwaysHidden);
    m_strips = std::move(strips);
    declareMemberStates();
}

void RecordScreen::setRecordFrames(QList<QWidget*> frames) {
    m_recordFrames = std::move(frames);
    declareMemberStates();
}

// May run several times: rows and work are built from scratch and handed over whole, while the
// contains() test keeps a widget from being added as a panel twice. A search screen gets INICIAR,
// INFORMAR and SEL, an annex only INICIAR, a plain screen INICIAR and SEL. A key search declares
// nothing here.
void RecordScreen::declareMemberStates() {
    if (m_member.keySearch) return;
    const auto panel = [this](QWidget* w) {
        if (!m_panels.contains(w)) addPanel(w);
    };
    // The always-hidden widgets are registered as panels too, but m_hidden feeds no show list
    // below.
    for (QWidget* w : m_recordFrames + m_hidden) panel(w);
    const QString iniciar = QStringLiteral("INICIAR"), sel = QStringLiteral("SEL");
    QList<StateView> rows;
    QHash<QString, std::function<void()>> work;
    QList<QWidget*> record = m_recordFrames;
    if (m_member.search) {
        // The steps and the collection list, then the number box; the record's strips take
        // their place.
        QWidget* options = widget(QStringLiteral("FRAOPCAO"));
        QWidget* numberBox = widget(QStringLiteral("FRAPESQUISA"));
        for (QWidget* w : {options, numberBox, static_cast<QWidget*>(CMBOPCAO), static_cast<QWidget*>(GRIDDADOS)}) panel(w);
        QList<QWidget*> strips;
        for (ui::TabStrip* t : m_strips) {
            panel(t);
            strips << t;
        }
        // Only the local list gains the strips. m_recordFrames stays as it was given, so another
        // run does not add them a second time.
        record = strips + record;
        const QString help = m_member.search->help;
        rows << StateView{.state = iniciar, .show = {options, CMBSEL, GRIDDADOS}, .help = help}
             << StateView{.state = QStringLiteral("INFORMAR"), .show = {options, CMBSEL, numberBox, CMBOPCAO, GRIDDADOS}, .help = help,
                          .helpLine = false};
        work.insert(iniciar, [this] { showWithoutRecord(); });
        work.insert(QStringLiteral("INFORMAR"), [this] { showWithoutRecord(); });
        rows << StateView{.state = sel, .show = record, .help = help, .helpLine = false};
    } else if (m_member.annex) {
        rows << StateView{.state = iniciar, .show = record};
    } else {
        // With no search to show, INICIAR lists no panel, and the record's frames wait for SEL.
        rows << StateView{.state = iniciar} << StateView{.state = sel, .show = record};
        work.insert(iniciar, [this] { showWithoutRecord(); });
    }
    // An annex stands on its record from the start, so its INICIAR does the work SEL does
    // elsewhere. isRecordState() follows the same rule, and the two must change together.
    work.insert(m_member.annex ? iniciar : sel, [this] { showLoaded(); });
    setStates(std::move(rows));
    setStateWork(std::move(work));
}

void RecordScreen::buildBanner() {
    auto* banner = new ui::Frame(QStringLiteral("FRAOPCAO"), this);
    ui::placeTwips(banner, 120, 60, 11760, 1020);
    // The procedure's name across the top, on its light-green banner.
    LBLSELECAO->setParent(banner);
    LBLSELECAO->setVisible(true);
    LBLSELECAO->setStyleSheet(QStringLiteral("background-color: #C0FFC0;"));
    ui::placeTwips(LBLSELECAO, 120, 180, 8800, 300);
    BtSair->setParent(banner);
    BtSair->setText(QStringLiteral("&Sair"));
    ui::placeTwips(BtSair, 10440, 180, 1200, 720);
    setControls(m_member.annex->controls);
    // Hiding follows setControls(), because setShown() passes over a name it does not find; done
    // earlier, it would miss the annex's own controls without a word.
    for (const QString& n : m_member.annex->hidden) setShown(n, false);
}

void RecordScreen::setShown(const QString& name, bool on) {
    if (QWidget* w = widget(name)) w->setVisible(on);
}

bool RecordScreen::isRecordState(const QString& s) const {
    return s == (m_member.annex ? QLatin1String("INICIAR") : QLatin1String("SEL"));
}

// Does nothing unless the member is an annex with a takeKeys function. That function gets the
// caller's context from LBLENTRFORM, so IDENTIFICAR_FORMULARIO() calls this only after the frame's
// own step.
void RecordScreen::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        if (m_member.annex && m_member.annex->takeKeys) m_member.annex->takeKeys(*this, LBLENTRFORM->Caption(), arriving());
    });
}

void RecordScreen::Form_Load() {
    // A key search counts the label's letter afresh on each opening.
    if (m_keyBox) m_keyBox->restart();
    FormFrame::Form_Load();
}

// Works out how the screen was opened. Key searches and annexes leave the procedure to the frame.
// For the others the member's labels are set, then the two contexts are compared: equal means the
// screen starts in INICIAR, different means another screen opened it and it starts in SEL.
void RecordScreen::IDENTIFICAR_FORMULARIO() {
    // A key search's steps are the frame's own.
    if (m_member.keySearch) return FormFrame::IDENTIFICAR_FORMULARIO();
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        if (m_member.annex) {
            // The procedure is the documentation's, as for any framed screen; the keys the opener's.
            FormFrame::IDENTIFICAR_FORMULARIO();
            IDENTIFICAR_OUTROFORMULARIO();
            return;
        }
        LBLCFS->setCaption(QString::number(m_member.formCode));
        // Presets go in before any hand-over, so a label that takesKey writes as well ends with
        // the handed value.
        for (const auto& [label, text] : m_member.presets) setCap(label, text);
        if (m_member.search) {
            // A screen with its own steps knows its procedure from the documentation.
            LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(m_member.formCode));
            // Reads the caption set just above, and the step combo below is filtered by LBLPRC, so
            // these steps have to keep their order.
            LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
            CMBSEL->Clear();
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
        } else {
            LBLPRC->setCaption(m_member.prc);
        }
        // Opened by another screen: the record's keys come from its hand-over.
        if (g::FORMULARIO_ATUAL != g::CONTEXTO_ANTERIOR) {
            setState(QStringLiteral("SEL"));
            // The key arriving now, or (read again) the one handed over when it opened.
            if (!arriving().key.empty()) m_handed = arriving();
            // An opener with another context still leads to SEL, but its key is neither given to
            // takesKey nor confirmed.
            if (g::CONTEXTO_ANTERIOR == m_member.context) {
                // Runs before the confirmation below, so that a number it writes to LBLNR_DF is
                // the one looked up.
                if (m_member.takesKey) m_member.takesKey(*this, m_handed.key);
                // The opener's number, as the search would have confirmed it.
                if (m_member.search)
                    m_confirmed = confirmedDocument(*m_member.search, m_member.search->openerOrigin, cap(QStringLiteral("LBLNR_DF")),
                                                    m_member.search->openerDirection);
            }
            // A screen with steps of its own keeps the step it has.
            if (!m_member.pke.isEmpty() && !m_member.search) LBLPKE->setCaption(m_member.pke);
        } else {
            setState(QStringLiteral("INICIAR"));
        }
    });
}

void RecordScreen::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (const QString& l : m_member.cleared) setCap(l, QString());
    });
}

// A button is visible unless its Shows rule says otherwise. Record and Begun differ on an annex:
// in INICIAR, its record state, a Record button shows while a Begun button hides.
// RecordWithProcess also needs LBLPKE to equal the member's pke, so with an empty pke it does not
// show.
void RecordScreen::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        const bool record = isRecordState(state());
        const bool process = !m_member.pke.isEmpty() && LBLPKE->Caption() == m_member.pke;
        for (const ScreenButton& b : m_member.buttons) {
            bool on = true;
            if (b.shows == ScreenButton::Shows::Record) on = record;
            if (b.shows == ScreenButton::Shows::RecordWithProcess) on = record && process;
            if (b.shows == ScreenButton::Shows::Begun) on = state() != QLatin1String("INICIAR");
            m_buttonWidgets.value(b.name)->setVisible(on);
        }
    });
}

// The work of the states that have no record: after hideAll(), a plan page still visible is turned
// off one by one, and a search screen then sets up its search controls.
void RecordScreen::showWithoutRecord() {
    hideAll(m_plan);
    // Nothing loaded: the strips show no page at all.
    for (const TabRow& r : m_plan)
        if (r.strip->TabVisible(r.page)) r.strip->setTabVisible_(r.page, false);
    if (m_member.search) showSearch();
}

// The order counts. Grids hidden as bare for the last record come back before the plan runs, or
// they would stay hidden although the new record fills them. Bare grids are looked for only after
// afterPlan(), so that cells written there count. The strips end on page 0.
void RecordScreen::showLoaded() {
    hideAll(m_plan);
    // What the last record left bare comes back for this one to fill.
    for (const QPointer<ui::FlexGrid>& g : std::as_const(m_bare))
        if (g) g->setVisible(true);
    m_bare.clear();
    beforePlan();
    showRecord(m_plan);
    afterPlan();
    // An annex shows its grids as designed, filled or not.
    if (!m_member.annex) hideBareGrids();
    for (ui::TabStrip* s : m_strips) s->setTab(0);
}

// A grid no loader gave headings or rows would stand on its page as an empty stub.
void RecordScreen::hideBareGrids() {
    for (ui::FlexGrid* g : findChildren<ui::FlexGrid*>()) {
        // isHidden() tells of a grid hidden itself, not of one whose page is behind another, so
        // grids on back pages are tested too. A grid already hidden stays out of m_bare, and
        // showLoaded() will not bring it back.
        if (g->isHidden()) continue;
        bool bare = true;
        // One cell with text is enough to keep the grid and ends both loops; a grid of no rows or
        // no columns counts as bare.
        for (int r = 0; bare && r < g->Rows(); ++r)
            for (int c = 0; bare && c < g->Cols(); ++c) bare = g->TextMatrix(r, c).isEmpty();
        if (!bare) continue;
        g->setVisible(false);
        m_bare << g;
    }
}

// Applies only to a member that rereads, and a hand-over of the key already held is ignored.
// m_handed is set before Form_Load(), because IDENTIFICAR_FORMULARIO() falls back on it when no
// key is arriving.
void RecordScreen::takeHandOver(const HandOver& h) {
    if (!m_member.rereads || h.key == m_handed.key) return;
    m_handed = h;
    // As a fresh opening: the caller context taken again, the record read from the start.
    Form_Load();
}

// In the list each frame stands before the controls that name it as their parent. FRAOPCAO is
// hidden at the end, and it is the INICIAR and INFORMAR rows of declareMemberStates() that list it
// for showing.
void RecordScreen::buildSearch() {
    const NumberSearch& s = *m_member.search;
    using K = Kind;
    setControls({
        {K::Frame, QStringLiteral("FRAOPCAO"), QString(), 120, 540, 11760, 2040, QString()},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5400, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 5640, 300, 3000, 315},
        {K::Frame, QStringLiteral("FRAPESQUISA"), QStringLiteral("FRAOPCAO"), 120, 720, 8520, 780, s.frameCaption},
        {K::Label, QStringLiteral("LBLMOSTRAOS"), QStringLiteral("FRAPESQUISA"), 120, 330, 3900, 300, s.promptCaption},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRAPESQUISA"), 4140, 300, 3000, 315, QString(), 1},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 120, 1560, 11400, 360},
    });
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this);
    // Places the grid just under FRAOPCAO: the frame ends at 540 + 2040 = 2580 twips and the grid
    // starts at 2640, with the same left edge and width. showSearch() repeats these numbers, so a
    // change belongs in both places.
    GRIDDADOS->setTwips(120, 2640, 11760, 5655);
    GRIDDADOS->setVisible(false);
    TESRON_ON(Click, GRIDDADOS);
    widget(QStringLiteral("FRAOPCAO"))->setVisible(false);
}

// Acts in INICIAR, where the list is laid out, and in INFORMAR, where prompt and focus are set; in
// another state it returns with nothing changed.
void RecordScreen::showSearch() {
    const NumberSearch& s = *m_member.search;
    if (state() == QLatin1String("INICIAR")) {
        if (s.layoutList) s.layoutList(this);
        // Set after layoutList, so the grid has its place and size whatever the layout did to it.
        GRIDDADOS->setTwips(120, 2640, 11760, 5655);
        CMBSEL_Click();
        return;
    }
    if (state() != QLatin1String("INFORMAR")) return;
    auto* prompt = control<ui::Label>(QStringLiteral("LBLMOSTRAOS"));
    // Tested before the steps and returning at once, so the pke's prompt wins over that of the
    // step chosen in CMBSEL.
    if (!s.pke.isEmpty() && LBLPKE->Caption() == s.pke) {
        prompt->setCaption(s.pkePrompt);
        // The number box comes first in the Tab order, and takes what is typed next.
        QWidget::setTabOrder(TXTNUMERO, CMBSEL);
        TXTNUMERO->setFocus();
        return;
    }
    // A step text not in the list leaves prompt and focus alone. An unavailable step gets its
    // message, and its own prompt and focus fields still apply after it.
    const SearchStep* st = s.step(CMBSEL->Text());
    if (!st) return;
    if (st->unavailable) ui::MsgBox(s.unavailable, ui::vbOKOnly);
    if (!st->prompt.isEmpty()) prompt->setCaption(st->prompt);
    if (st->focus) TXTNUMERO->setFocus();
}

// The origins are filled in afresh only in INFORMAR. In SEL the box has to keep the user's choice,
// because validate() reads the origin from it.
void RecordScreen::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (!m_member.search || state() != QLatin1String("INFORMAR")) return;
        CMBOPCAO->Clear();
        for (const QString& o : m_member.search->origins) CMBOPCAO->AddItem(o);
        if (!m_member.search->origins.isEmpty()) CMBOPCAO->setText_(m_member.search->origins.first());
    });
}

// Origins and issuers are paired by position. With three origins and two issuers, picking the
// third gives i = 2, which is not below the size 2, so LBLIDF_EM keeps its text. An empty or
// unlisted origin changes nothing either.
void RecordScreen::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const NumberSearch& s = *m_member.search;
        const qsizetype i = s.origins.indexOf(CMBOPCAO->Text());
        if (CMBOPCAO->Text().isEmpty() || i < 0 || i >= s.originIssuer.size()) return;
        setCap(QStringLiteral("LBLIDF_EM"), s.originIssuer[i]);
    });
}

void RecordScreen::Form_KeyPress(int& key) {
    // The search box takes its letters as typed.
    if (!m_member.search) FormFrame::Form_KeyPress(key);
}

void RecordScreen::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [this, &key] {
        if (key != 13) {
            key = searchKey(*m_member.search, CMBSEL->Text(), key);
            return;
        }
        // Enter is used up here. On an empty box it goes no further, so neither the state nor
        // LBLNR_DF changes.
        key = 0;
        if (TXTNUMERO->Text().isEmpty()) return;
        // The state and LBLNR_DF are set before check(), because validate() looks a number up only
        // in SEL and takes it from that label, not from the box.
        setState(QStringLiteral("SEL"));
        setCap(QStringLiteral("LBLNR_DF"), TXTNUMERO->Text());
        if (check().admitted()) INICIAR_TELA();
    });
}

// Decides whether the screen may go on to read a record. Outside SEL no lookup is made, and a key
// search or a filled number box is admitted as it stands. In SEL the lookup decides: a key search
// passes m_found to its gate, a number search leaves the key in m_confirmed.
step::InputCheck RecordScreen::validate() {
    if (m_member.keySearch) {
        if (state() != QLatin1String("SEL")) return step::InputCheck::admit();
        const KeySearch& k = *m_member.keySearch;
        return k.gate(m_found, LBLPKE->Caption().toLongLong(), control<ui::Label>(k.kindLabel)->Caption(),
                      TXTNUMERO->text());
    }
    if (!m_member.search) return step::InputCheck::admit();
    const NumberSearch& s = *m_member.search;
    if (TXTNUMERO->Text().isEmpty()) {
        ui::MsgBox(s.emptyNumber, ui::vbOKOnly);
        TXTNUMERO->setEnabled(true);
        TXTNUMERO->clear();
        // isVisibleTo() asks whether the box shows within this screen, so the focus is not sent to
        // a box whose frame the state has hidden.
        if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
        return step::InputCheck::refuse();
    }
    if (state() != QLatin1String("SEL")) return step::InputCheck::admit();
    // A number that is no whole 32-bit number names no document and reaches no statement.
    m_confirmed = confirmedDocument(s, CMBOPCAO->Text(), cap(QStringLiteral("LBLNR_DF")), s.direction);
    if (m_confirmed) return step::InputCheck::admit();
    ui::MsgBox(s.notFound, ui::vbOKOnly);
    return step::InputCheck::refuse();
}

void RecordScreen::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        setState(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// setControls() has to come before the rest, since the member pointers, the key box and the option
// handlers are all taken from the controls it creates. The screen's constructor calls this after
// its own members exist, because the rows fill them.
void RecordScreen::buildKeySearch() {
    const KeySearch& k = *m_member.keySearch;
    // The record's key as the gate admits it, in a hidden label after the rows.
    const QList<Control> frame = k.inColumn ? keyFrameInColumn(k.box, k.frame, *k.inColumn, k.kindLabel, k.kindCaption, k.options)
                                            : keyFrame(k.box, k.frame, k.width, k.kindLabel, k.kindCaption, k.options);
    setControls(k.rows + frame + k.after + QList<Control>{{Kind::Field, k.found, {}}});
    if (k.inColumn) stretchGrid(k.box, -1, int(k.options.size()));
    CMBOPCAO = control<ui::ComboBox>(QStringLiteral("CMBOPCAO"));
    TXTNUMERO = control<ui::TextBox>(QStringLiteral("TXTNUMERO"));
    auto* kindLabel = control<ui::Label>(k.kindLabel);
    kindLabel->setAlignment(Qt::AlignCenter);
    // Made once the number box and the kind label both exist. Form_Load() tests m_keyBox before
    // using it, but OPTION_Click(), keyPress() and TXTNUMERO_LostFocus() do not.
    m_keyBox.emplace(TXTNUMERO, kindLabel, k.kinds, k.countsLetter);
    if (k.followsOption) m_keyBox->setOptionBox(CMBOPCAO);
    for (const KeyOption& o : k.options) {
        // A copy for each option, captured by value: the handler outlives the loop and must still
        // know its own name.
        const QString name = o.name;
        control<ui::OptionButton>(name)->Click = [this, name] { OPTION_Click(name); };
    }
    TXTNUMERO->KeyPress = [this](int& key) { keyPress(key); };
    if (k.completesOnLeaving) TESRON_ON(LostFocus, TXTNUMERO);
    m_found = control<ui::Label>(k.found);
    // The list the key finds.
    if (k.list.isEmpty()) {
        // With no list named, the grid is placed by twips on the screen itself; otherwise a layout
        // makes it fill the named frame.
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 1);
        GRIDDADOS->setTwips(120, 2640, 11760, 5655);
    } else {
        QWidget* frame = widget(k.list);
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), frame, 1, 1);
        (new QVBoxLayout(frame))->addWidget(GRIDDADOS);
    }
}

// Serves the option buttons of the key search, told apart by name; a name not among the options
// changes nothing. Widgets are shown before others are hidden, so one named in both lists ends
// hidden.
void RecordScreen::OPTION_Click(const QString& option) {
    proc(option + QStringLiteral("_Click"), [this, &option] {
        const KeySearch& k = *m_member.keySearch;
        for (const KeyOption& o : k.options) {
            if (option != o.name) continue;
            control<ui::OptionButton>(option)->setValue(true);
            for (const QString& w : k.shownOnChoice) widget(w)->setVisible(true);
            for (const QString& w : k.hiddenOnChoice) widget(w)->setVisible(false);
            // Begun takes the focus only once the state has left INICIAR, while Always takes it
            // there too.
            const bool focus = o.focus == KeyOption::Focus::Always || (o.focus == KeyOption::Focus::Begun && state() != QLatin1String("INICIAR"));
            if (!k.kindCode.isEmpty()) control<ui::Label>(k.kindCode)->setCaption(QString::fromLatin1(o.kind));
            // When choose() gives no kind, CMBOPCAO and LBLAJUDA keep their text.
            const KeyKind* kind = m_keyBox->choose(QString::fromLatin1(o.kind), focus);
            if (kind && k.namesOption) CMBOPCAO->setText_(kind->label);
            if (kind && k.promptsOnHelp) LBLAJUDA->setCaption(kind->prompt);
        }
    });
}

// Finds the option an item of a list stands for and runs it as if clicked; false tells the caller
// that none matched. An option whose listed is null has no such item and is passed over. The box
// is shown before OPTION_Click(), so hiddenOnChoice still has the last word on it.
bool RecordScreen::chooseListed(const QString& item) {
    const KeySearch& k = *m_member.keySearch;
    for (const KeyOption& o : k.options) {
        if (!o.listed || item != QString::fromUtf8(o.listed)) continue;
        widget(k.box)->setVisible(true);
        OPTION_Click(o.name);
        return true;
    }
    return false;
}

// Tied to the box only when the key search sets completesOnLeaving.
void RecordScreen::TXTNUMERO_LostFocus() {
    proc(QStringLiteral("TXTNUMERO_LostFocus"), [this] { m_keyBox->leave(); });
}

void RecordScreen::keyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [this, &key] {
        // Starts true for Enter alone, and the callback below clears it. It therefore stays true
        // only for an Enter on which press() did not run the callback; a digit starts it false and
        // leaves it so.
        bool stopped = key == 13;
        m_keyBox->press(key, [this, &stopped] {
            stopped = false;
            // SEL comes before check(), because in another state validate() admits without asking
            // the gate.
            setState(QStringLiteral("SEL"));
            if (check().admitted()) keyAdmitted();
        });
        // Relies on press() having run the callback before it returned, since the callback writes
        // this local by reference.
        if (stopped && m_member.keySearch->refocusesOnStop) TXTNUMERO->setFocus();
    });
}

} // namespace viewer
