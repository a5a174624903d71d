#pragma once
#include "platform/Controls.h"

#include <functional>

namespace ui { class Form; }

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
        // The error code and procedure name the level's click handler reports under.
        QString trapCode, trapName;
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
    Host m_h;
};
