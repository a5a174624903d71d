#pragma once
#include "forms/Frame.h"
#include "platform/Controls.h"

#include <array>
#include <functional>

namespace ui { class Form; }
struct SqlText;

// The process-tree choice a report is placed with: subject -> topic -> procedure ->
// process step of the documentation tables, in four linked lists. Each choice looks up its
// entry's code, shows the next level and fills its list, and hides the deeper levels; their
// codes and texts stay as they were until those levels are chosen again. The screens that
// carry the chain differ in a few points, which Host holds.
class ProcessTree {
public:
    struct Level {
        ui::Frame* frame = nullptr;
        ui::ComboBox* list = nullptr;
        ui::Label* code = nullptr;
        // The host's procedure the level's click handler traps under.
        QString procedure;
    };
    struct Host {
        ui::Form* form = nullptr;
        Level subject, topic, procedure, step;
        bool showsSubjectCode = true;
        bool subjectHidesTopicCode = false;
        // The RCFI screen's differences: its topic and procedure lists fill without a word when
        // empty; the special topics list their procedures through the module map, for the
        // report's module in this label; the step's code is read on the main connection, of
        // any step of that text.
        bool quietLists = false;
        ui::Label* moduleCode = nullptr;
        bool stepOnMain = false;
        std::function<void()> onSubject;   // the host's own part of a subject choice
        std::function<void()> onTopic;     // ... of a topic choice
        std::function<void()> onProcedure; // ... of a procedure choice
        std::function<void()> onStep;      // the host's own part of a step choice
    };

    // Wires the four lists' Click handlers.
    void attach(Host host);

    void CMBDOC_AST_Click();
    void CMBDOC_TOPICO_Click();
    void CMBDOC_PROCEDIMENTO_Click();
    void CMBPROCESSOS_Click();

private:
    void run(const Level& level, const std::function<void(const QString&)>& fn);
    void emptyBelow(const Level& from);
    bool mappedTopic() const;
    void mapped(SqlText& sql) const;
    Host m_h;
};

// The tree shown as four frames one under the other, each holding its level's list and code
// box (the support screens): the controls under the names those screens give them, their rows
// of the screen's control list, and the tree's levels on them.
struct ProcessTreeFrames {
    ui::Frame* FRAASSUNTO = nullptr;
    ui::ComboBox* CMBDOC_AST = nullptr;
    ui::Label* LBLAST = nullptr;
    ui::Frame* FRATOPICO = nullptr;
    ui::ComboBox* CMBDOC_TOPICO = nullptr;
    ui::Label* LBLTOP = nullptr;
    ui::Frame* FRAPROCEDIMENTO = nullptr;
    ui::ComboBox* CMBDOC_PROCEDIMENTO = nullptr;
    ui::Frame* FRAPROCESSOS = nullptr;
    ui::ComboBox* CMBPROCESSOS = nullptr;

    // Where a screen places them: on `parent`, each level's frame at its top, as high as
    // `height`; the names of its procedure's and step's code boxes; the subject list's place in
    // the Tab key's order, the others after it (0: none of their own); the kind of the code
    // boxes (a step code the frame already holds stays where it is made).
    struct Place {
        QString parent;
        std::array<int, 4> tops{};
        int height = 1020;
        QString topicCaption = QStringLiteral("TOPICOS -TPAST");
        FormFrame::Name procedureCode, stepCode;
        int firstTab = 0;
        FormFrame::Kind codeKind = FormFrame::Kind::Box;
        bool stepCodeExists = false;
    };
    // The rows fill the frames' members as the form makes them.
    QList<FormFrame::Control> rows(const Place& p);
    // The four levels of `host` on these frames, with the procedure's and the step's code boxes.
    void treeLevels(ProcessTree::Host& host, ui::Label* procedureCode, ui::Label* stepCode) const;
};
