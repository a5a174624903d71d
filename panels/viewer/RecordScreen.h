#pragma once
#include "forms/Frame.h"
#include "panels/viewer/HandOver.h"
#include "panels/viewer/KeyBox.h"
#include "panels/viewer/NumberSearch.h"
#include "panels/viewer/TabPlan.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ui { class FlexGrid; }

namespace viewer {

class RecordScreen;

// A button of a record screen's row: when it shows, and what it does while its screen has
// no action of its own for it (it then rests with the tool tip saying why).
struct ScreenButton {
    QString name;
    QString caption;
    QString tip;                 // the design's tool tip
    // Begun: in every state but "INICIAR".
    enum class Shows { Always, Record, RecordWithProcess, Begun } shows = Shows::Record;
    QString restsWith;           // empty: the screen gives it an action; else it rests with this tip
    int left = 0, top = 0, width = 1100, height = 420;   // twips on the form
};

// A screen that shows at once what its opener handed over: it stays in "INICIAR", where its
// record loads, with its procedure's name on a banner (FRAOPCAO) across the top beside the
// exit. The banner's further controls and the way the opener's keys come in are its area's.
struct Annex {
    QList<FormFrame::Control> controls;   // on the banner, after the name and the exit
    QStringList hidden;                    // of those, hidden until the keys show them
    // Takes the opener's key for the caller context (IDENTIFICAR_OUTROFORMULARIO).
    std::function<void(RecordScreen&, const QString& context, const HandOver&)> takeKeys;
    bool fullScreen = true;                // false: the load leaves the window where it is
};

// A record screen that finds its record by a typed key of several kinds: its own steps in
// "INICIAR"; in "INFORMAR" its choice frame with the key frame inside (an option per kind, the
// kind label, the key box TXTNUMERO); in "SEL" the record whose key the area's gate admitted.
// Its rows may name the screen's members they fill (TESRON_MEMBER_OF): the screen builds them
// (RecordScreen::buildKeySearch) once those members stand.
struct KeySearch {
    QList<FormFrame::Control> rows;    // the choice frame and what stands in it before the key frame
    QString frame;                     // the key frame's parent
    FormFrame::Name box = QStringLiteral("FRACONTROLE");   // the key frame
    int width = 0;                     // the key frame's
    FormFrame::Name kindLabel;         // the label naming the kind, and its caption as designed
    QString kindCaption;
    QList<KeyOption> options;          // each names its kind and when it takes the focus
    QList<FormFrame::Control> after;   // the choice frame's rows after the key frame
    // Set: the key frame stands at the end of its parent's column with this caption (a page of
    // the screen's tabs), not placed under the step list; the key box takes what its row leaves.
    std::optional<QString> inColumn;
    QString list;                      // the frame the found list fills; empty: the form, under the choice frame
    FormFrame::Name kindCode;          // a label of the rows a chosen kind writes its code into; empty: none
    bool promptsOnHelp = false;        // a chosen kind's prompt shows on the help line
    QList<KeyKind> kinds;
    bool countsLetter = false;         // the label's letter passes once per Backspace
    bool followsOption = false;        // the typed keys follow the lookup option (CMBOPCAO)
    bool namesOption = false;          // a chosen kind shows its label in the lookup option
    bool completesOnLeaving = false;   // leaving the box completes the key
    bool refocusesOnStop = false;      // Enter that looks nothing up leaves the focus in the box
    QStringList shownOnChoice, hiddenOnChoice;   // controls a chosen kind shows and hides
    FormFrame::Name found = QStringLiteral("LBLOS");   // the hidden label the gate writes the record's key into
    // The area's gate over the typed key of the kind the label names, for the step: shows the
    // record's key in `found` and admits it, or says why not.
    std::function<step::InputCheck(ui::Label* found, qint64 pke, const QString& kind, const QString& typed)> gate;
};

// One record screen of the viewer kit: what tells it apart from the others. The screen is
// opened by another one, which hands over the record's keys; it goes straight to "SEL" and
// loads its record, its tabs by the plan, and its buttons by their rule.
struct Member {
    QString name;                // registered form name
    QString caption;             // the window's
    QString title;               // FORMULARIO_ATUAL / LBLFORMULARIO
    int formCode = 0;
    QString prc;                 // the procedure code it sets (nothing looked up)
    QString pke;                 // the process code it assumes when opened by another screen; empty: none
    QString context;             // the opener's context whose key it takes, compared exactly
    // Takes the record key the opener hands over into the screen's labels (viewer::takes);
    // none: the screen reads no key.
    std::function<void(RecordScreen&, const RecordKey&)> takesKey;
    QList<QPair<QString, QString>> presets;   // labels its identification writes first
    QStringList cleared;         // LIMPAR_CAMPOS
    QList<ScreenButton> buttons;
    // "&Cancelar" shows with the record and reads it again from the key the opener handed
    // over; a screen already loaded that is handed another key reads that.
    bool rereads = false;
    // A screen that also finds its own record: it starts in "INICIAR" with its steps, takes a
    // number in "INFORMAR" and shows the record the search confirmed in "SEL".
    std::optional<NumberSearch> search;
    // A screen without a search or a "SEL" of its own, showing what its opener handed over.
    std::optional<Annex> annex;
    // A screen that finds its record by a typed key instead; it opens on its steps whoever
    // opens it, copying no caller context.
    std::optional<KeySearch> keySearch;
    bool stopsIdle = true;       // opening it stops the idle countdown
    // The frame's own buttons as the screen words them; empty: as the frame makes them.
    QString helpCaption, exitCaption, cancelCaption, exitTip;
};

class RecordScreen : public FormFrame, public TakesHandOver {
    Q_OBJECT
public:
    explicit RecordScreen(const Member& m);

    const Member& member() const { return m_member; }
    QString cap(const QString& name) const { return memberText(name); }
    void setCap(const QString& name, const QString& text) { setMemberText(name, text); }
    QWidget* widget(const QString& name) const { return qobject_cast<QWidget*>(FormFrame::member(name)); }

    void Form_Load() override;
    void IDENTIFICAR_FORMULARIO() override;
    // An annex takes its opener's keys as its member says.
    virtual void IDENTIFICAR_OUTROFORMULARIO();
    void LIMPAR_CAMPOS() override;
    void MOSTRAR_BOTOES() override;

    const TabPlan& plan() const { return m_plan; }
    void takeHandOver(const HandOver& h) override;

    // The search's screens: the steps in "INICIAR", the origin list in "INFORMAR".
    void CARREGAR_COMBO() override;
    void CMBOPCAO_Click();
    void TXTNUMERO_KeyPress(int& key);
    void GRIDDADOS_Click();
    void Form_KeyPress(int& key) override;
    // The key search's box and its kinds; what a click on the option of that name does.
    KeyBox& keyBox() { return *m_keyBox; }
    ui::Label* found() const { return m_found; }
    void OPTION_Click(const QString& option);
    // The lookup option's item picks its kind's option, the key frame shown; false when the
    // item picks none.
    bool chooseListed(const QString& item);
    void TXTNUMERO_LostFocus();
    // The key of the record the search (or the opener's key) confirmed; none when
    // nothing was confirmed, and the record then loads nothing.
    std::optional<qint64> confirmed() const { return m_confirmed; }
    // The search's controls (null on a screen without its own search).
    ui::ComboBox* CMBOPCAO = nullptr;
    ui::TextBox* TXTNUMERO = nullptr;
    ui::FlexGrid* GRIDDADOS = nullptr;

protected:
    // The plan of the record's pages; `alwaysHidden` are further frames the reset hides that a
    // loader of the plan shows itself; `strips` the strips whose first page comes to the front.
    void setPlan(TabPlan plan, QList<QWidget*> alwaysHidden, QList<ui::TabStrip*> strips);
    // Shown and hidden with the record (the status frame); hidden in the reset.
    void setRecordFrames(QList<QWidget*> frames);
    // Runs before the plan's conditions are read in "SEL" (a label the rows test set first).
    virtual void beforePlan() {}
    // Runs after the plan's loaders in "SEL" (a frame painted by the record).
    virtual void afterPlan() {}
    ui::CommandButton* button(const QString& name) const { return m_buttonWidgets.value(name); }
    void setShown(const QString& name, bool on);
    // The record loads and shows in "SEL"; an annex's in "INICIAR".
    bool isRecordState(const QString& s) const override;
    step::InputCheck validate() override;
    // The key search's gate admitted the typed key: the record's list or the record itself.
    virtual void keyAdmitted() { INICIAR_TELA(); }
    // Makes the key search's controls from its rows, filling the members they name: the first
    // thing a screen with a key search does in its constructor.
    void buildKeySearch();

private:
    Member m_member;
    HandOver m_handed;   // what the opener handed over, for reading the record again
    TabPlan m_plan;
    QList<QWidget*> m_hidden, m_recordFrames;
    QList<ui::TabStrip*> m_strips;
    QHash<QString, ui::CommandButton*> m_buttonWidgets;
    std::optional<qint64> m_confirmed;
    // The grids the last record left without headings or rows, hidden until a record fills them.
    QList<QPointer<ui::FlexGrid>> m_bare;
    std::optional<KeyBox> m_keyBox;
    ui::Label* m_found = nullptr;
    void hideBareGrids();
    // The states as the frame's table, from the member and the plan: the search's, the one
    // without a record and the record's; what the record decides is the record state's work.
    // A key search's screen declares its own.
    void declareMemberStates();
    void showWithoutRecord();
    void showLoaded();
    void buildSearch();
    void buildBanner();
    void keyPress(int& key);
    void showSearch();
};

// A member's way of taking its opener's key: the key struct K read (nothing handed: no field
// set), then written into the screen's labels.
template <class K>
std::function<void(RecordScreen&, const RecordKey&)> takes(void (*write)(RecordScreen&, const K&)) {
    return [write](RecordScreen& s, const RecordKey& key) { write(s, readKey<K>(key)); };
}

} // namespace viewer
