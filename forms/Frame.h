#pragma once
#include "forms/Handlers.h"
#include "common/TrapCodes.h"
#include "common/step/InputCheck.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/TabStrip.h"

#include <QHash>
#include <QLayout>
#include <QList>
#include <functional>
#include <optional>
#include <type_traits>

// The frame every screen follows: identity and state in hidden labels, the step
// list, the state dispatcher, validation, cancel and leave, the error trap.
class FormFrame : public ui::Form {
    Q_OBJECT
public:
    struct Options {
        QString title;              // FORMULARIO_ATUAL / LBLFORMULARIO
        int formCode = 0;           // LBLCFS
        bool fullScreen = true;     // Top 0, Left 0, 12000 x 9000 twips
        bool stopsIdle = false;     // sets TELAABERTA "NAO" on load
        bool keepsCallerProcess = false;  // PROCESSO_ANTERIOR := PROCESSO_CHAMADOR
        bool contextToLabel = false;      // LBLENTRFORM := CONTEXTO_CHAMADOR
        bool copiesContext = true;        // CONTEXTO_ANTERIOR := CONTEXTO_CHAMADOR (detail annexes leave it)
        bool stepList = true;             // identification loads the step list into CMBSEL
        bool helpSetsVeldo = false;       // help first sets "VELDO" as the context
        bool hasHelp = true;
        bool cancelByState = false;       // "Cancelar" shows only where a state lists it
        bool helpLine = true;             // the state's help shows in LBLAJUDA
        bool frameButtons = true;         // "Sair" (and "Cancelar") shown by the frame
        int designWidth = 12000, designHeight = 9000;   // small dialogs keep these
        // The help screens: CONTEXTO_CHAMADOR := CONTEXTO_ANTERIOR, so the form that asked for
        // help finds its own caller context as it was when they close.
        bool keepsAskerContext = false;
        // Each state starts with every panel enabled again: a row disables what it locks, and
        // what a record's work disabled does not outlast its state.
        bool enablesPanels = false;
        // A state without help shows no help line (not an empty one).
        bool hidesEmptyHelp = false;

        // A small dialog without help that keeps its design size.
        static Options dialog(const QString& title, int formCode, int width, int height) {
            Options o;
            o.title = title;
            o.formCode = formCode;
            o.fullScreen = false;
            o.hasHelp = false;
            o.designWidth = width;
            o.designHeight = height;
            return o;
        }
    };
    // A control's caption in a state.
    struct Caption {
        QWidget* control;
        QString text;
    };
    // A tab's caption in a state; in a state that names none, the tab has its caption as built.
    struct TabCaption {
        int tab;
        QString text;
    };
    // The tabs of a strip a state offers (every other one hidden), the one in front (-1: left
    // as it is) and the captions the state gives its tabs.
    struct Tabs {
        ui::TabStrip* strip;
        QList<int> shown;
        int current = -1;
        QList<TabCaption> captions;
        // Every tab of the strip.
        static QList<int> all(const ui::TabStrip* strip);
    };
    // A tab of a strip.
    struct StripTab {
        ui::TabStrip* strip;
        int tab;
    };
    // Controls and tabs a state shows only while a condition of its record holds: shown when
    // it does, hidden when it does not; `enables` also enables them then and disables them else.
    struct ShownWhen {
        std::function<bool()> holds;
        QList<QWidget*> controls;
        QList<StripTab> tabs;
        bool enables = false;
    };
    // One screen state: the frames, tabs and grids it shows, its action buttons,
    // its help line and the field that takes the focus; then what it enables and
    // disables, the captions it sets and the tabs of each strip it offers. A row naming a
    // procedure (LBLPRC) holds only under it; the first row that holds is the view. What it
    // shows while a condition holds comes before the focus; a row that keeps the help line
    // leaves it, while its condition holds, as the state before left it (text and shown).
    struct StateView {
        QString state;
        QString pke;                 // empty: any step
        QList<QWidget*> show;
        QList<QWidget*> buttons;
        QString help;
        QWidget* focus = nullptr;
        QList<QWidget*> enabled;
        QList<QWidget*> disabled;
        QList<Caption> captions;
        QList<Tabs> tabs;
        QString prc;                 // empty: any procedure
        QList<ShownWhen> when;
        std::function<bool()> keepsHelp;   // empty: the row's help is shown
        bool helpLine = true;        // false: the help line stays out of sight in the state
    };
    // One control of the screen's list: what it is, where it sits (twips, on the form or on a
    // control named before it), its place in the Tab key's order and the most characters it
    // takes. A name the frame already holds (CMBSEL, LBLAJUDA, the three buttons) moves it.
    // A TypingComboBox is a list that also takes what is typed into it. An input's caption is the
    // name assistive tools hear it by, for an input no caption of the screen stands beside. An Existing row names
    // a control made before the list; a name two widgets of the form share is refused.
    // GridLayout, RowLayout and ColumnLayout make a layout of that name (no widget): on their
    // parent when it has none, else in their cell of the parent's layout.
    enum class Kind {
        Label, Field, Box, TextBox, SecretBox, ComboBox, Button, Frame, Option, Check, Existing, TypingComboBox,
        GridLayout, RowLayout, ColumnLayout
    };
    // A place in the parent's layout instead of twips: a grid's row, column and spans, or a
    // box's position (-1: at its end); the stretch is the box item's, or the grid column's
    // (0 leaves it). The parent is a control (a grid, or for a box position a column, is made
    // on it when it has no layout) or a layout of the list.
    struct Cell {
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        bool box = false;            // a position in a row or column layout (row), not a grid cell
        int stretch = 0;
        Qt::Alignment align = {};
    };
    // What TESRON_MEMBER gives a row: the name, the member it fills and the handlers it wires
    // once the member is filled. It is no string, so it cannot be kept as a bare name (that
    // would drop both unseen): only a row's Name takes it.
    struct Bound {
        QString name;
        std::function<bool(QObject*)> fill;
        std::function<void()> wire;
    };
    template <class T>
    static Bound bound(const QString& name, T*& member, std::function<void()> wire = {}) {
        static_assert(std::is_base_of_v<QObject, T>, "a control member is a pointer to a widget or a layout");
        return {name, [&member](QObject* made) { return (member = qobject_cast<T*>(made)) != nullptr; }, std::move(wire)};
    }
    // A row's name; a row may also name the screen's member it fills, typed: the control made
    // (or, for an Existing row, found) must be of the member's kind, else the list is refused
    // when the screen is built. TESRON_MEMBER(X) names the control after the member X;
    // TESRON_MEMBER(X, Click, KeyPress) also wires X's Click to X_Click and its KeyPress to
    // X_KeyPress when the list makes it.
    struct Name : QString {
        std::function<bool(QObject*)> fill;   // empty: the row fills no member
        std::function<void()> wire;           // after the fill: the member's handlers
        Name() = default;
        Name(const QString& name) : QString(name) {}
        Name(QString&& name) : QString(std::move(name)) {}
        Name(const char* name) : QString(QString::fromUtf8(name)) {}
        Name(Bound b) : QString(std::move(b.name)), fill(std::move(b.fill)), wire(std::move(b.wire)) {}
        template <class T>
        Name(const QString& name, T*& member) : Name(bound(name, member)) {}
    };
    struct Control {
        Kind kind;
        Name name;
        QString parent;              // empty: the form; "STRIP/n": page n of a tab strip
        int left = 0, top = 0, width = 0, height = 0;   // width 0: laid out by the form
        QString caption;
        int tab = 0;                 // 0: no place of its own in the Tab order
        int length = 0;              // text boxes: 0 = no limit
        std::optional<Cell> cell;    // set: placed in the parent's layout

        // A control in a grid cell of its parent.
        static Control inCell(Kind kind, const Name& name, const QString& parent, int row, int column, const QString& caption = {},
                              int columnSpan = 1, int rowSpan = 1);
        // A control at the end of (or at a position in) its parent's row or column layout.
        static Control inBox(Kind kind, const Name& name, const QString& parent, const QString& caption = {}, int stretch = 0,
                             int position = -1);
    };
    // A row of the status table: procedure, step and state give the next status.
    struct StatusRule {
        QString prc, pke, state;     // empty matches any
        QString spkNew;
    };
    // A handler's error code and the name the error register records.
    using TrapCode = trapcodes::Code;

    explicit FormFrame(const Options& o, QWidget* parent = nullptr);

    // Hidden identity and state labels.
    ui::Label* LBLFORMULARIO;
    ui::Label* LBLPROCESSO;
    ui::Label* LBLCFS;
    ui::Label* LBLSELECAO;
    ui::Label* LBLPRC;
    ui::Label* LBLPKE;
    ui::Label* LBLSPK;
    ui::Label* LBLSPK_NEW;
    ui::Label* LBLENTRFORM;
    // Visible help line and the common controls.
    ui::Label* LBLAJUDA;
    ui::ComboBox* CMBSEL;
    ui::CommandButton* BtSair;
    ui::CommandButton* BTCANCELAR;
    ui::CommandButton* BTAJUDA;

    void Form_Load() override;
    virtual void INICIAR_TELA();
    virtual void LIMPAR_CAMPOS() {}
    virtual void IDENTIFICAR_FORMULARIO();
    virtual void CARREGAR_COMBO() {}
    virtual void MOSTRAR_DADOS() {}
    virtual void MOSTRAR_OBJETOS();
    virtual void MOSTRAR_BOTOES();
    virtual void CMBSEL_Click();
    // Runs check().
    virtual void CONSISTE();
    // The screen's check (validate(), in the CONSISTE trap) of what the user gave.
    step::InputCheck check();
    // The check of the step last asked for: its check's, or refused by a refusal the screen
    // showed since (refuse(), refusedWithoutNextStatus()); admitted before any check.
    const step::InputCheck& lastCheck() const { return m_lastCheck; }
    // The next status (LBLSPK_NEW) from the status table for procedure, step and state;
    // empty when no row matches, never an earlier step's.
    virtual void ATUALIZAR_STATUS_VANTORIS();
    // After the status step, before a step writes its status: with no next status known,
    // says so, refuses the step (lastCheck()) and answers true (the step writes nothing).
    bool refusedWithoutNextStatus();
    virtual void BTCANCELAR_Click();
    virtual void BtSair_Click();
    virtual void BTAJUDA_Click();
    void Form_KeyPress(int& key) override;

    QString state() const { return LBLPROCESSO->Caption(); }
    // The screen's state table, as declared; and a state shown from it alone (what the
    // table says, without loading anything), as the layout check looks at each.
    const QList<StateView>& stateTable() const { return m_states; }
    void showState(const StateView& v);
    // A control of the list by name (nullptr when none).
    template <class T>
    T* control(const QString& name) const { return qobject_cast<T*>(m_controls.value(name)); }
    // A layout of the list by name, or the layout of a control of the form (nullptr when none).
    template <class T>
    T* layoutOf(const QString& name) const { return qobject_cast<T*>(layoutNamed(name)); }
    void setState(const QString& s) { LBLPROCESSO->setCaption(s); }
    const Options& options() const { return m_options; }
    // The code and recorded name a procedure runs its trap under: its form's row in the
    // catalogue (common/TrapCodes.h), else no code under the procedure's own name.
    TrapCode trapCode(const QString& procedure) const;

protected:
    // The screen's own check of the step at hand; admitted unless the screen says otherwise.
    virtual step::InputCheck validate() { return step::InputCheck::admit(); }
    // The state a chosen step leads to; "INFORMAR" unless the screen maps it.
    virtual QString stateForStep(qint64 pke) const;
    // States in which INICIAR_TELA loads the record (MOSTRAR_DADOS).
    virtual bool isRecordState(const QString& s) const { return s == QLatin1String("SEL"); }
    // Extra work of the "INICIAR" state before identification (clearing is LIMPAR_CAMPOS).
    void setStates(QList<StateView> states);
    // What a state does once the table has shown it, that no row can say: the loads, clicks
    // and values that fill what it shows. Each runs in the trap of MOSTRAR_OBJETOS, whether a
    // row of the table holds or not.
    void setStateWork(QHash<QString, std::function<void()>> work) { m_stateWork = std::move(work); }
    // What every state does once the table has shown it, before its own work: the display a
    // screen keeps whatever its state.
    void setEveryStateWork(std::function<void()> work) { m_everyStateWork = std::move(work); }
    // While it holds, the state leaves the screen as it stands and its work runs alone: a state
    // that another screen takes over, a record that did not load.
    void setStandsStill(std::function<bool()> still) { m_standsStill = std::move(still); }
    // Makes, names, places and orders the controls of the list, in its order.
    void setControls(const QList<Control>& controls);
    void setStatusRules(QList<StatusRule> rules) { m_statusRules = std::move(rules); }
    // A frame, tab strip or grid that the state table shows or hides.
    void addPanel(QWidget* w) { m_panels << w; }
    void addActionButton(QWidget* w) { m_actions << w; }
    // Runs a procedure in its trap, with the code its form's catalogue row gives it.
    void proc(const QString& procedure, const std::function<void()>& fn);
    // Required-field refusal used by CONSISTE: message, focus, the step refused (lastCheck()).
    // A required-field refusal carries the warning icon (icon 48); a screen's own check none.
    void refuse(const QString& message, QWidget* focus, const QString& title = QString(), int icon = 0);
    // A grid layout of the list's row `row` (-1: none) and column (-1: none) stretching.
    void stretchGrid(const QString& grid, int row, int column, int columnStretch = 1);
    // The focus back on the field the state names, where a loader took it.
    void refocus();
    // The help button rests, with its tool tip saying why, while there is no help screen.
    void restHelpWithoutScreen();

    QList<QWidget*> m_panels;
    QList<QWidget*> m_actions;

private:
    Options m_options;
    QList<StateView> m_states;
    QHash<QString, std::function<void()>> m_stateWork;
    std::function<void()> m_everyStateWork;
    std::function<bool()> m_standsStill;
    QList<StatusRule> m_statusRules;
    // The form whose catalogue rows the screen takes (trapcodes::formOf); found once a class and
    // registered name.
    mutable const QMetaObject* m_catalogueClass = nullptr;
    mutable QString m_catalogueName, m_catalogueForm;
    const QHash<QString, TrapCode>& catalogued() const;
    QHash<QString, QWidget*> m_controls;
    QHash<QString, QLayout*> m_layouts;
    QHash<ui::TabStrip*, QStringList> m_builtTabCaptions;   // strips some state captions tabs of
    const StateView* m_shownView = nullptr;                 // showState's row, while it shows it
    QList<ui::TabStrip*> m_strips;       // strips some state offers tabs of
    step::InputCheck m_lastCheck = step::InputCheck::admit();
    const StateView* currentView() const;
    void nameStepLists();
    QLayout* layoutNamed(const QString& name) const;
};

// A procedure several screens share (a panel's, a shared grid's) runs in the trap of the screen
// it serves, under that screen's catalogue row for the procedure.
void hostProc(ui::Form& host, const QString& procedure, const std::function<void()>& fn);

// A control-list row's name that fills the screen's member of the same name and wires the
// events named after it to the screen's handlers; _OF for a list made outside the screen, of
// the screen it is given.
#define TESRON_MEMBER(member, ...) \
    ::FormFrame::bound(QStringLiteral(#member), member __VA_OPT__(, [this] { TESRON_HANDLERS(this, member, __VA_ARGS__); }))
#define TESRON_MEMBER_OF(screen, member, ...) \
    ::FormFrame::bound(QStringLiteral(#member), (screen).member __VA_OPT__(, [owner = &(screen)] { TESRON_HANDLERS(owner, member, __VA_ARGS__); }))
