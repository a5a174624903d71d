/*
 * Takes a screen from state to state: loading, choosing a step and cancelling each write the state
 * into LBLPROCESSO and call INICIAR_TELA, which clears and identifies the screen in "INICIAR",
 * loads the record in a record state and ends in MOSTRAR_OBJETOS. That method picks the first row
 * of the state table matching state, step and procedure, applies it, then runs the work registered
 * for the state. The hidden labels are the shared state, so they must be written before the
 * methods that read them. Controls come from a declarative list that setControls builds row by
 * row, throwing on a row it cannot honour. Procedures run through proc, which looks up the error
 * code and name for the trap.
 */
#include "forms/Frame.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/HandOver.h"
#include "forms/Screens.h"
#include "platform/Ui.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPointer>

#include <algorithm>
#include <stdexcept>

FormFrame::FormFrame(const Options& o, QWidget* parent) : ui::Form(parent), m_options(o) {
    LBLFORMULARIO = new ui::Label(QStringLiteral("LBLFORMULARIO"), this, QString(), false);
    LBLPROCESSO = new ui::Label(QStringLiteral("LBLPROCESSO"), this, QString(), false);
    LBLCFS = new ui::Label(QStringLiteral("LBLCFS"), this, QString(), false);
    LBLSELECAO = new ui::Label(QStringLiteral("LBLSELECAO"), this, QString(), false);
    LBLPRC = new ui::Label(QStringLiteral("LBLPRC"), this, QString(), false);
    LBLPKE = new ui::Label(QStringLiteral("LBLPKE"), this, QString(), false);
    LBLSPK = new ui::Label(QStringLiteral("LBLSPK"), this, QString(), false);
    LBLSPK_NEW = new ui::Label(QStringLiteral("LBLSPK_NEW"), this, QString(), false);
    LBLENTRFORM = new ui::Label(QStringLiteral("LBLENTRFORM"), this, QString(), false);
    LBLAJUDA = new ui::Label(QStringLiteral("LBLAJUDA"), this);
    LBLAJUDA->setBackColor(12648447);
    LBLAJUDA->setWordWrap(true);
    CMBSEL = new ui::ComboBox(QStringLiteral("CMBSEL"), this);
    BtSair = new ui::CommandButton(QStringLiteral("BtSair"), this, QStringLiteral("Sair"));
    BTCANCELAR = new ui::CommandButton(QStringLiteral("BTCANCELAR"), this, QStringLiteral("Cancelar"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA = new ui::CommandButton(QStringLiteral("BTAJUDA"), this, QStringLiteral("Ajuda"));
    if (!o.hasHelp) BTAJUDA->setVisible(false);
    if (!o.helpLine) LBLAJUDA->setVisible(false);
    if (!o.frameButtons) {
        BtSair->setVisible(false);
        BTCANCELAR->setVisible(false);
    }
    restHelpWithoutScreen();
    // The bottom row is measured from the right and bottom edges, in twips. With w = 12000 and h =
    // 9000 everything sits at 7500: the help line spans 120 to 7920, BTAJUDA 8040 to 9240,
    // BTCANCELAR 9300 to 10500 and BtSair 10560 to 11760. A dialog much narrower than 4200 twips
    // leaves the help line no width.
    const int w = o.fullScreen ? 12000 : o.designWidth;
    const int h = o.fullScreen ? 9000 : o.designHeight;
    ui::placeTwips(CMBSEL, 120, 120, 5000, 315);
    ui::placeTwips(LBLAJUDA, 120, h - 1500, w - 4200, 600);
    ui::placeTwips(BTAJUDA, w - 3960, h - 1500, 1200, 600);
    ui::placeTwips(BTCANCELAR, w - 2700, h - 1500, 1200, 600);
    ui::placeTwips(BtSair, w - 1440, h - 1500, 1200, 600);
    TESRON_ON(Click, CMBSEL, BtSair, BTCANCELAR, BTAJUDA);
    setKeyPreview(true);
    setWindowTitle(o.title);
    if (o.fullScreen) setTwips(0, 0, 12000, 9000);
    else resize(ui::twips(o.designWidth), ui::twips(o.designHeight));
}

// The catalogue form is resolved lazily and again whenever the class or the object name differs
// from the last lookup. Both can change early in a form's life: during this constructor
// metaObject() still answers FormFrame, and the object name may be set later.
const QHash<QString, FormFrame::TrapCode>& FormFrame::catalogued() const {
    const QMetaObject* type = metaObject();
    if (m_catalogueClass != type || m_catalogueName != objectName()) {
        m_catalogueClass = type;
        m_catalogueName = objectName();
        m_catalogueForm = trapcodes::formOf(type, m_catalogueName);
    }
    return trapcodes::of(m_catalogueForm);
}

// A procedure the catalogue does not list is no failure: it gets an empty code and its own name,
// so the trap still has a name to record.
FormFrame::TrapCode FormFrame::trapCode(const QString& procedure) const {
    const QHash<QString, TrapCode>& listed = catalogued();
    if (const auto it = listed.constFind(procedure); it != listed.constEnd()) return *it;
    return {QString(), procedure};
}

void FormFrame::proc(const QString& procedure, const std::function<void()>& fn) {
    const TrapCode t = trapCode(procedure);
    trap(t.code, t.name, fn);
}

// A FormFrame goes through its own cached catalogue lookup; any other ui::Form is looked up by
// class and object name on each call.
void hostProc(ui::Form& host, const QString& procedure, const std::function<void()>& fn) {
    const auto* frame = qobject_cast<const FormFrame*>(&host);
    const FormFrame::TrapCode t = frame ? frame->trapCode(procedure) : trapcodes::code(host.metaObject(), procedure, host.objectName());
    host.trap(t.code, t.name, fn);
}

void FormFrame::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        if (m_options.fullScreen) setTwips(0, 0, 12000, 9000);
        if (m_options.stopsIdle) g::TELAABERTA = QStringLiteral("NAO");
        // The two context copies run in opposite directions and exclude each other.
        // keepsAskerContext is tested first, so it wins even though copiesContext is true by
        // default.
        if (m_options.keepsAskerContext) g::CONTEXTO_CHAMADOR = g::CONTEXTO_ANTERIOR;
        else if (m_options.copiesContext) g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        if (m_options.keepsCallerProcess) g::PROCESSO_ANTERIOR = g::PROCESSO_CHAMADOR;
        g::FORMULARIO_ATUAL = m_options.title;
        LBLFORMULARIO->setCaption(g::FORMULARIO_ATUAL);
        if (m_options.contextToLabel) LBLENTRFORM->setCaption(g::CONTEXTO_CHAMADOR);
        // The state must be set before INICIAR_TELA, which clears and identifies the screen only
        // when it reads "INICIAR".
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void FormFrame::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        // Other states skip the clearing and the identification. That is what keeps the step list
        // and the user's choice in CMBSEL when a click on it leads here, since identification
        // empties that list.
        if (state() == QLatin1String("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        // The record is loaded before the objects are shown, so the conditions of the view's rows
        // are asked about the new record and not the one before.
        if (isRecordState(state())) MOSTRAR_DADOS();
        MOSTRAR_OBJETOS();
    });
}

void FormFrame::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QString::number(m_options.formCode));
        // Each label feeds the next: the form code gives the name in LBLSELECAO, that name gives
        // the number in LBLPRC, and LBLPRC filters the step list. Changing the order would look up
        // with the caption of an earlier identification.
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(m_options.formCode));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        CMBSEL->Clear();
        if (m_options.stepList && !LBLPRC->Caption().isEmpty())
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"),
                                      QStringLiteral("PRC"), LBLPRC);
    });
}

QList<int> FormFrame::Tabs::all(const ui::TabStrip* strip) {
    QList<int> tabs;
    for (int i = 0; i < strip->Tabs(); ++i) tabs << i;
    return tabs;
}

// Replaces the whole table, so pointers and references to earlier rows no longer hold. The strips
// named in the rows must already have their tabs and built captions, because both are read here.
void FormFrame::setStates(QList<StateView> states) {
    m_states = std::move(states);
    m_strips.clear();
    m_builtTabCaptions.clear();
    for (const StateView& v : m_states)
        for (const Tabs& t : v.tabs) {
            if (!m_strips.contains(t.strip)) m_strips << t.strip;
            if (!t.captions.isEmpty() && !m_builtTabCaptions.contains(t.strip)) {
                // The captions are copied once per strip, before any state has changed them.
                // MOSTRAR_OBJETOS puts these back first, so a caption given by one state does not
                // linger in the next.
                QStringList built;
                for (int i = 0; i < t.strip->Tabs(); ++i) built << t.strip->TabCaption(i);
                m_builtTabCaptions.insert(t.strip, built);
            }
        }
}

const FormFrame::StateView* FormFrame::currentView() const {
    if (m_shownView) return m_shownView;
    const QString s = state();
    const QString pke = LBLPKE->Caption();
    const QString prc = LBLPRC->Caption();
    // Order in the table decides: a row for one step must stand before the general row of the same
    // state. With a "SEL" row for any step first and a "SEL" row for step 5 second, step 5 still
    // gets the first.
    for (const StateView& v : m_states)
        if (v.state == s && (v.pke.isEmpty() || v.pke == pke) && (v.prc.isEmpty() || v.prc == prc)) return &v;
    return nullptr;
}

namespace {

// While a state's work runs, the focus the state gave stays put unless the work chooses another:
// a work that hides the panel holding the focus (to show it again) makes Qt hand the focus on to
// the next control, which would take the key meant for the state's field.
class KeepStateFocus : public QObject {
public:
    explicit KeepStateFocus(QWidget* form) : m_form(form) {
        // Focus is remembered only when it lies in a window that is this very form; otherwise no
        // filter is installed and the destructor does nothing. The QPointers turn null if the work
        // deletes the field or the form.
        if (QWidget* f = QApplication::focusWidget(); f && f->window() == form) m_given = f;
        if (m_given) qApp->installEventFilter(this);
    }
    ~KeepStateFocus() override {
        if (!m_given) return;
        qApp->removeEventFilter(this);
        QWidget* now = QApplication::focusWidget();
        // Nothing is given back when the work chose a focus, when the field still has it, or when
        // focus has moved to another window. Focus lying nowhere at all does go back to the field.
        if (m_chosen || !m_form || now == m_given || (now && now->window() != m_form)) return;
        if (m_given->isVisibleTo(m_form) && m_given->isEnabled()) m_given->setFocus();
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Handing the focus on past a hidden control is the Tab key's move; any other is a choice.
        if (e->type() == QEvent::FocusIn) {
            const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
            // A plain setFocus() carries Qt::OtherFocusReason, so a work that moves the focus in
            // code counts as choosing, just as a mouse click does.
            if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason) m_chosen = true;
        }
        return false;
    }
private:
    QPointer<QWidget> m_form;
    QPointer<QWidget> m_given;
    bool m_chosen = false;
};

} // namespace

// A state standing still skips the table and the every-state work, but its own work still runs.
// When no row matches, the early return leaves only the inner procedure: panels and help line stay
// hidden, and the works run all the same.
void FormFrame::MOSTRAR_OBJETOS() {
    // A row shown from the table shows, standing still or not.
    const bool still = !m_shownView && m_standsStill && m_standsStill();
    if (!still) proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        // The help line as the state before left it, for a row that keeps it.
        const QString help = LBLAJUDA->Caption();
        // isHidden() reads the label's own flag, whereas isVisible() would be false for a label in
        // a form not yet on screen, as during loading.
        const bool helpShown = !LBLAJUDA->isHidden();
        MOSTRAR_BOTOES();
        // Everything registered is hidden first, so a row lists only what it shows. Enabling is
        // different: without enablesPanels, what one state disabled stays disabled until a row or
        // a work enables it.
        for (QWidget* w : m_panels) {
            w->setVisible(false);
            if (m_options.enablesPanels) w->setEnabled(true);
        }
        for (ui::TabStrip* t : m_strips)
            for (int i = 0; i < t->Tabs(); ++i) t->setTabVisible_(i, false);
        LBLAJUDA->setVisible(false);
        const StateView* v = currentView();
        if (!v) return;
        for (QWidget* w : v->show) w->setVisible(true);
        // A control named in both lists ends disabled, because the disabled list is applied last.
        for (QWidget* w : v->enabled) w->setEnabled(true);
        for (QWidget* w : v->disabled) w->setEnabled(false);
        for (const Caption& c : v->captions) ui::setTextOf(c.control, c.text);
        for (auto it = m_builtTabCaptions.constBegin(); it != m_builtTabCaptions.constEnd(); ++it)
            for (int i = 0; i < it.value().size(); ++i) it.key()->setTabCaption(i, it.value().at(i));
        for (const Tabs& t : v->tabs) {
            for (const TabCaption& c : t.captions) t.strip->setTabCaption(c.tab, c.text);
            for (int i : t.shown) t.strip->setTabVisible_(i, true);
            if (t.current >= 0) t.strip->setTab(t.current);
        }
        // Conditions run after the plain lists and override them: a control in `show` whose
        // condition fails ends hidden. When two conditions name the same control, the later one
        // decides.
        for (const ShownWhen& c : v->when) {
            const bool holds = c.holds();
            for (QWidget* w : c.controls) {
                w->setVisible(holds);
                if (c.enables) w->setEnabled(holds);
            }
            for (const StripTab& t : c.tabs) t.strip->setTabVisible_(t.tab, holds);
        }
        if (v->keepsHelp && v->keepsHelp()) {
            LBLAJUDA->setCaption(help);
            LBLAJUDA->setVisible(helpShown);
        } else {
            LBLAJUDA->setCaption(v->help);
            LBLAJUDA->setVisible(m_options.helpLine && v->helpLine && !(m_options.hidesEmptyHelp && v->help.isEmpty()));
        }
        // isVisibleTo(this) asks whether the field would show once the form does, so the focus can
        // be set before the form is on screen. A field inside a hidden panel is passed over.
        if (v->focus && v->focus->isVisibleTo(this)) v->focus->setFocus();
    });
    // Their own copies: the work may show another state before it ends.
    const KeepStateFocus keep(this);
    // state() for the second work is read after the every-state work has ended, so a state changed
    // there runs the work of the new state.
    if (const std::function<void()> every = m_everyStateWork; every && !still) proc(QStringLiteral("MOSTRAR_OBJETOS"), every);
    if (const std::function<void()> work = m_stateWork.value(state())) proc(QStringLiteral("MOSTRAR_OBJETOS"), work);
    // The inputs heard by the captions the state left beside them.
    ui::nameInputs(this);
    // Comes after nameInputs because it respects a name already given; the other way round, the
    // general names would be in place before the captions had their say.
    nameStepLists();
}

// The step list and the screen's option list stand in the step frame without captions of their
// own: the frame's title over them names the step list (what the user reads there), and the
// option list is heard as the screen's option. A name the screen or a caption gave either stays.
void FormFrame::nameStepLists() {
    // The property marks names given here, so a later call may renew them when the frame's title
    // changes. Without the mark, the first name would look like the screen's own and stay for
    // good.
    const char* const kGiven = "tesron_listName";
    auto name = [kGiven](QWidget* list, const QString& text) {
        if (!list || (!list->accessibleName().isEmpty() && !list->property(kGiven).toBool())) return;
        for (const QLabel* l : list->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->buddy() == list) return;
        list->setProperty(kGiven, true);
        list->setAccessibleName(text);
    };
    auto* frame = qobject_cast<QGroupBox*>(CMBSEL->parentWidget());
    // The mnemonic mark and surplus spaces are dropped, since the text is meant to be heard:
    // "&Processo  atual" becomes "Processo atual".
    const QString title = frame ? frame->title().remove(QLatin1Char('&')).simplified() : QString();
    name(CMBSEL, title.isEmpty() ? QStringLiteral("PROCESSO") : title);
    name(control<QComboBox>(QStringLiteral("CMBOPCAO")), QStringLiteral("OPÇÃO"));
}

// The row's buttons come last and so have the final word. With cancelByState the frame hides
// BTCANCELAR, and a row listing it shows it again, even in "INICIAR".
void FormFrame::MOSTRAR_BOTOES() {
    for (QWidget* w : m_actions) w->setVisible(false);
    BTCANCELAR->setVisible(m_options.frameButtons && !m_options.cancelByState && state() != QLatin1String("INICIAR"));
    BtSair->setVisible(m_options.frameButtons);
    BTAJUDA->setVisible(m_options.hasHelp);
    restHelpWithoutScreen();
    if (const StateView* v = currentView())
        for (QWidget* w : v->buttons) w->setVisible(true);
}

// `v` must outlive the call, since only its address is kept. State and LBLPKE stay as the row set
// them; only LBLPRC is put back.
void FormFrame::showState(const StateView& v) {
    // The row itself is the view (an earlier row of its state may hold too), under its own
    // procedure while it is shown; the screen's procedure is left as it was.
    const QString prc = LBLPRC->Caption();
    setState(v.state);
    LBLPKE->setCaption(v.pke);
    if (!v.prc.isEmpty()) LBLPRC->setCaption(v.prc);
    m_shownView = &v;
    // Clearing the view in a destructor also covers leaving by an exception. A pointer left set
    // would make currentView answer this row for every later state.
    struct Done {
        FormFrame* f;
        QString prc;
        ~Done() {
            f->m_shownView = nullptr;
            f->LBLPRC->setCaption(prc);
        }
    } done{this, prc};
    MOSTRAR_OBJETOS();
}

FormFrame::Control FormFrame::Control::inCell(Kind kind, const Name& name, const QString& parent, int row, int column,
                                              const QString& caption, int columnSpan, int rowSpan) {
    Control c{kind, name, parent};
    c.caption = caption;
    // The arguments take the column span before the row span, while Cell holds them the other way
    // round. inCell at row 2, column 0 with a column span of 3 gives Cell{2, 0, 1, 3}: one row
    // high, three columns wide.
    c.cell = Cell{row, column, rowSpan, columnSpan};
    return c;
}

FormFrame::Control FormFrame::Control::inBox(Kind kind, const Name& name, const QString& parent, const QString& caption, int stretch,
                                             int position) {
    Control c{kind, name, parent};
    c.caption = caption;
    Cell cell;
    // For a box the position travels in `row`. The default -1 reaches insertWidget or insertLayout
    // as a negative index, which Qt takes as the end.
    cell.row = position;
    cell.box = true;
    cell.stretch = stretch;
    c.cell = cell;
    return c;
}

namespace {

// Throws, so a bad row stops the building of the list at once; rows before it have already been
// made and registered.
[[noreturn]] void refuseRow(const QString& form, const QString& name, const char* why) {
    throw std::logic_error("form " + form.toStdString() + ", control " + name.toStdString() + ": " + why);
}

// Puts a widget or a layout into its cell of a layout.
void putInto(QLayout* into, QWidget* w, QLayout* l, const FormFrame::Cell& c, const QString& form, const QString& name) {
    // Exactly one of `w` and `l` is set by the callers. The kind of layout actually found decides
    // how the cell is read, not the cell's `box` flag.
    if (auto* g = qobject_cast<QGridLayout*>(into)) {
        if (w) g->addWidget(w, c.row, c.column, c.rowSpan, c.columnSpan, c.align);
        else g->addLayout(l, c.row, c.column, c.rowSpan, c.columnSpan, c.align);
        if (c.stretch > 0) g->setColumnStretch(c.column, c.stretch);
    } else if (auto* b = qobject_cast<QBoxLayout*>(into)) {
        // Qt's insertLayout takes no alignment, so in a box the cell's `align` counts for widgets
        // only.
        if (w) b->insertWidget(c.row, w, c.stretch, c.align);
        else b->insertLayout(c.row, l, c.stretch);
    } else {
        refuseRow(form, name, "its parent's layout takes no cells");
    }
}

// The end of a row or column layout; a grid needs its cell.
FormFrame::Cell atTheEnd(QLayout* l, const QString& form, const QString& name) {
    if (!qobject_cast<QBoxLayout*>(l)) refuseRow(form, name, "a grid's control needs its cell");
    FormFrame::Cell c;
    c.row = -1;
    c.box = true;
    return c;
}

} // namespace

// A row may name as parent only what an earlier row made or what the form already holds. Each
// control is made, placed, registered, put into its member and only then wired, because the
// handlers reach the control through that member.
void FormFrame::setControls(const QList<Control>& controls) {
    QList<std::pair<int, QWidget*>> order;
    const QString form = objectName().isEmpty() ? m_options.title : objectName();
    // Parents made outside the list (a strip's page, a frame of the screen's own), each searched
    // for once: many rows share one, and a search walks the whole form.
    QHash<QString, QWidget*> outside;
    for (const Control& c : controls) {
        // The parent is sought among the list's controls, then its layouts, then parents already
        // found outside, then strip pages, then the whole form. "ABAS/2" is split at the slash
        // into the strip "ABAS" and its page 2.
        QWidget* parent = c.parent.isEmpty() ? static_cast<QWidget*>(this) : m_controls.value(c.parent);
        QLayout* parentLayout = nullptr;
        if (!parent) {
            parentLayout = m_layouts.value(c.parent);
            // A layout cannot own widgets, so a control placed in one becomes a child of the
            // widget being laid out. parentWidget() finds it through nested layouts too, as each
            // layout is attached before it is registered.
            if (parentLayout) parent = parentLayout->parentWidget();
        }
        if (!parent && !parentLayout) parent = outside.value(c.parent);
        if (!parent && c.parent.contains(QLatin1Char('/'))) {
            const auto* strip = findChild<ui::TabStrip*>(c.parent.section(QLatin1Char('/'), 0, 0));
            if (strip) parent = strip->page(c.parent.section(QLatin1Char('/'), 1).toInt());
        }
        if (!parent && !parentLayout) parent = findChild<QWidget*>(c.parent);
        if (!parent) refuseRow(form, c.name, "no parent of that name");
        if (!parentLayout && !m_controls.contains(c.parent)) outside.insert(c.parent, parent);
        // The layout a cell goes into: the parent layout named, or the parent's own (made when it has none).
        auto cellLayout = [&]() -> QLayout* {
            // Called only for rows with a cell. The first such row in a bare parent decides
            // between a column and a grid for the rows that follow.
            if (parentLayout) return parentLayout;
            if (QLayout* l = parent->layout()) return l;
            if (c.cell->box) return new QVBoxLayout(parent);
            return new QGridLayout(parent);
        };
        QWidget* w = nullptr;
        QLayout* made = nullptr;
        switch (c.kind) {
        case Kind::Label: w = new ui::Label(c.name, parent, c.caption); break;
        case Kind::Field: w = new ui::Label(c.name, parent, c.caption, false); break;
        case Kind::Box: {
            auto* l = new ui::Label(c.name, parent, c.caption);
            l->setFrameShape(QFrame::Panel);
            w = l;
            break;
        }
        case Kind::TextBox:
        case Kind::SecretBox: {
            auto* t = new ui::TextBox(c.name, parent);
            if (c.kind == Kind::SecretBox) t->setPasswordChar(true);
            if (c.length > 0) t->setMaxLength(c.length);
            w = t;
            break;
        }
        case Kind::ComboBox: w = new ui::ComboBox(c.name, parent); break;
        case Kind::TypingComboBox: w = new ui::ComboBox(c.name, parent, true); break;
        case Kind::Button: w = new ui::CommandButton(c.name, parent, c.caption); break;
        case Kind::Frame: w = new ui::Frame(c.name, parent, c.caption); break;
        case Kind::Option: w = new ui::OptionButton(c.name, parent, c.caption); break;
        case Kind::Check: w = new ui::CheckBox(c.name, parent, c.caption); break;
        case Kind::Existing: {
            // The row would place whichever came first: a shared name is a fault of the screen.
            const QList<QWidget*> named = findChildren<QWidget*>(c.name);
            if (named.isEmpty()) refuseRow(form, c.name, "no widget of that name");
            if (named.size() > 1) refuseRow(form, c.name, "two widgets share the name");
            w = named.front();
            // Qt hides a widget when it moves to another parent, so one moved here shows again
            // only when something shows it.
            if (w->parentWidget() != parent) w->setParent(parent);
            if (!c.caption.isEmpty()) ui::setTextOf(w, c.caption);
            break;
        }
        case Kind::GridLayout: made = new QGridLayout; break;
        case Kind::RowLayout: made = new QHBoxLayout; break;
        case Kind::ColumnLayout: made = new QVBoxLayout; break;
        }
        if (made) {
            if (m_layouts.contains(c.name)) refuseRow(form, c.name, "two layouts share the name");
            made->setObjectName(c.name);
            // A layout goes into its cell, else to the end of a parent layout, else becomes the
            // layout of a bare widget. A widget holds only one layout, hence the refusal when it
            // has one and no cell says where to go.
            if (c.cell) putInto(cellLayout(), nullptr, made, *c.cell, form, c.name);
            else if (parentLayout) putInto(parentLayout, nullptr, made, atTheEnd(parentLayout, form, c.name), form, c.name);
            else if (parent->layout()) refuseRow(form, c.name, "its parent has a layout already");
            else parent->setLayout(made);
            m_layouts.insert(c.name, made);
            if (c.name.fill && !c.name.fill(made)) refuseRow(form, c.name, "its member is not a layout of this kind");
            continue;
        }
        // An input row's caption is what assistive tools hear the input by, where no caption of
        // the screen stands beside it.
        if (!c.caption.isEmpty() && (c.kind == Kind::TextBox || c.kind == Kind::SecretBox || c.kind == Kind::ComboBox || c.kind == Kind::TypingComboBox))
            w->setAccessibleName(c.caption);
        // A cell wins over the end of the parent layout, and both win over twips. With none of
        // them and width 0, the control is made but left unplaced.
        if (c.cell) putInto(cellLayout(), w, nullptr, *c.cell, form, c.name);
        else if (parentLayout) putInto(parentLayout, w, nullptr, atTheEnd(parentLayout, form, c.name), form, c.name);
        else if (c.width > 0) ui::placeTwips(w, c.left, c.top, c.width, c.height);
        m_controls.insert(c.name, w);
        if (c.name.fill && !c.name.fill(w)) refuseRow(form, c.name, "its member is of another kind");
        if (c.name.wire) c.name.wire();
        if (c.tab > 0) order << std::pair{c.tab, w};
    }
    // The sort is stable, so rows with equal numbers keep their order in the list. Tabs 20, 10, 10
    // for A, B, C give B, C, A, chained pairwise as B to C, then C to A. Rows with 0 are not in
    // the chain.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

QLayout* FormFrame::layoutNamed(const QString& name) const {
    // Here a layout of the list comes before a control of the same name, the reverse of the parent
    // lookup in setControls.
    if (QLayout* l = m_layouts.value(name)) return l;
    QWidget* w = m_controls.value(name);
    if (!w) w = findChild<QWidget*>(name);
    return w ? w->layout() : nullptr;
}

void FormFrame::stretchGrid(const QString& grid, int row, int column, int columnStretch) {
    auto* g = layoutOf<QGridLayout>(grid);
    if (!g) refuseRow(objectName(), grid, "no grid of that name");
    // A row always gets the factor 1; only the column's factor can be chosen. A negative index
    // leaves that direction alone.
    if (row >= 0) g->setRowStretch(row, 1);
    if (column >= 0) g->setColumnStretch(column, columnStretch);
}

void FormFrame::refocus() {
    if (const StateView* v = currentView(); v && v->focus && v->focus->isVisibleTo(this)) v->focus->setFocus();
}

void FormFrame::restHelpWithoutScreen() {
    // The help screen comes with the process documentation; until then the button rests.
    const bool there = screens::available<screens::HelpHub>();
    if (there) {
        BTAJUDA->setEnabled(true);
        BTAJUDA->setToolTip(QStringLiteral("ABRE A AJUDA DESTA TELA"));
    } else {
        ui::rest(BTAJUDA, ui::kNotYetAvailable);
    }
}

QString FormFrame::stateForStep(qint64) const { return QStringLiteral("INFORMAR"); }

void FormFrame::CMBSEL_Click() {
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        // An empty text is no choice: the step, the state and the screen stay as they are.
        if (CMBSEL->Text().isEmpty()) return;
        const qint64 pke = OBTER_PKE(CMBSEL->Text());
        LBLPKE->setCaption(QString::number(pke));
        setState(stateForStep(pke));
        INICIAR_TELA();
    });
}

void FormFrame::CONSISTE() { check(); }

step::InputCheck FormFrame::check() {
    // A check that failed on its way is no admission.
    step::InputCheck v = step::InputCheck::refuse();
    // The value validate() returns is what lastCheck() keeps. A validate() that calls refuse()
    // must also return a refusal, because the assignment below overwrites what refuse() recorded.
    proc(QStringLiteral("CONSISTE"), [&] { v = validate(); });
    m_lastCheck = v;
    return v;
}

void FormFrame::refuse(const QString& message, QWidget* focus, const QString& title, int icon) {
    ui::MsgBox(message, ui::vbOKOnly | icon, title);
    // The focus moves after the message box has closed, so it lands in the field to be corrected.
    // The caller goes on after this method and must itself return to stop its step.
    if (focus && focus->isVisibleTo(this)) focus->setFocus();
    m_lastCheck = step::InputCheck::refuse();
}

void FormFrame::ATUALIZAR_STATUS_VANTORIS() {
    const QString prc = LBLPRC->Caption(), pke = LBLPKE->Caption(), s = state();
    // Emptied first, so no match leaves no status. The first matching rule wins: one with prc "7",
    // no step and state "SEL" holds for every step of procedure 7 in "SEL", so narrower rules must
    // come before it.
    LBLSPK_NEW->setCaption(QString());
    for (const StatusRule& r : m_statusRules) {
        if ((!r.prc.isEmpty() && r.prc != prc) || (!r.pke.isEmpty() && r.pke != pke) || (!r.state.isEmpty() && r.state != s)) continue;
        LBLSPK_NEW->setCaption(r.spkNew);
        return;
    }
}

bool FormFrame::refusedWithoutNextStatus() {
    // Reads only the label, so a rule whose spkNew is empty is refused just like no rule at all.
    if (!LBLSPK_NEW->Caption().isEmpty()) return false;
    ui::MsgBox(QStringLiteral("NÃO EXISTE STATUS DEFINIDO PARA ESTE PROCESSO NESTA SITUAÇÃO - STATUS ATUAL >> ") + LBLSPK->Caption() +
                   QStringLiteral(" - O PROCESSO NÃO FOI GRAVADO, POR FAVOR INFORME AO SUPERVISOR"),
               ui::vbOKOnly);
    m_lastCheck = step::InputCheck::refuse();
    return true;
}

void FormFrame::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // Going through "INICIAR" clears the fields and reloads the step list. LBLPKE is not
        // emptied by the frame, so the last step keeps counting in currentView unless
        // LIMPAR_CAMPOS clears it.
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void FormFrame::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Unload(); });
}

void FormFrame::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [this] {
        screens::HelpHub hub;
        if (m_options.helpSetsVeldo) {
            // The global context is replaced before the help opens and is not put back here;
            // Form_Load is where the frame sets it to a form's own title.
            g::FORMULARIO_ATUAL = QStringLiteral("VELDO");
            hub.caller = g::FORMULARIO_ATUAL;
        }
        screens::open(hub);
    });
}

void FormFrame::Form_KeyPress(int& key) {
    // Keys up to 0xFFFF fit in one QChar; zero and negative values pass unchanged. A typed "ç"
    // (231) becomes "Ç" (199), while digits and capitals stay as they are.
    if (key > 0 && key < 0x10000) {
        const QChar c(key);
        if (c.isLower()) key = c.toUpper().unicode();
    }
}
