/*
 * Plays the user's part for a test: queued replies are handed out first in, first out, while each
 * box, form, menu and program start is recorded for later inspection. An empty queue never blocks;
 * the call gets a dismissing result instead.
 */
#include "platform/ScriptedUi.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"

#include <QCursor>
#include <QGuiApplication>

namespace ui {

QDateTime ScriptedUi::startTime() { return ScriptedMachine::startTime(); }

ScriptedUi::ScriptedUi() {
    // Both ends reset the printer while this seam is the installed one, so the destructor runs the
    // steps in reverse.
    setSeam(this);
    printer().reset();
}

ScriptedUi::~ScriptedUi() {
    printer().reset();
    setSeam(nullptr);
}

void ScriptedUi::onShow(const QString& formName, std::function<void(Form*)> handler) {
    m_handlers.emplace_back(formName, std::move(handler));
}

QStringList ScriptedUi::texts() const {
    QStringList l;
    for (const auto& m : messages) l << m.text;
    return l;
}

// Forgets what was recorded, not what is scripted: replies and form handlers still queued stay,
// and so do the end-of-program fields.
void ScriptedUi::clear() {
    messages.clear();
    shownForms.clear();
    modelessForms.clear();
    started.clear();
    openedFiles.clear();
    menus.clear();
    printDialogPresets.clear();
    printing.jobs.clear();
    printing.discarded.clear();
    printing.refused.clear();
}

int ScriptedUi::msgBox(const QString& text, int style, const QString& title) {
    Shown s{text, title, style, 0};
    // The override cursor exists only under a QGuiApplication; with a plain core application, or
    // none, the box counts as not waiting.
    const QCursor* cursor = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::overrideCursor() : nullptr;
    s.waiting = cursor && cursor->shape() == Qt::WaitCursor;
    if (QWidget* owner = boxOwner())
        if (auto* f = qobject_cast<Form*>(owner)) s.owner = f->formName();
    // The low three bits carry the button set: style 36 gives 36 & 7 = 4, vbYesNo. A box without a
    // choice takes no queued answer.
    const int buttons = style & 0x7;
    if (buttons == vbYesNo || buttons == vbOKCancel) {
        if (!m_answers.empty()) {
            s.answer = m_answers.front();
            m_answers.pop_front();
        } else {
            ++unansweredQuestions;
            s.answer = buttons == vbYesNo ? vbNo : vbCancel;
        }
    } else {
        s.answer = vbOK;
    }
    messages.push_back(s);
    return s.answer;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString&) {
    // Style -1 tells an input box from a message box in the record.
    messages.push_back(Shown{prompt, title, -1, 0});
    if (m_texts.empty()) return QString();
    QString t = m_texts.front();
    m_texts.pop_front();
    return t;
}

void ScriptedUi::showModal(Form* form) {
    shownForms << form->formName();
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        if (it->first == form->formName() || it->first == QLatin1String("*")) {
            // The handler is taken out of the queue before it runs, because it may register or
            // trigger others and so invalidate the iterator. Each serves one showing.
            auto h = std::move(it->second);
            m_handlers.erase(it);
            h(form);
            return;
        }
    }
}

void ScriptedUi::showModeless(Form* form) { modelessForms << form->formName(); }

void ScriptedUi::endProgram(const QString& why, int status) {
    ended = true;
    endReason = why;
    exitStatus = status;
    // The fields are set before the throw so they can still be read after unwinding.
    throw ProgramEnded{why, status};
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& args) {
    started << (args.isEmpty() ? program : program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
    return m_startOk;
}

QString ScriptedUi::popupMenu(const QList<MenuItem>& items) {
    QStringList captions;
    for (const MenuItem& i : items) captions << i.caption;
    menus << captions;
    menuItems << items;
    if (m_menuPicks.empty()) return QString();
    const QString pick = m_menuPicks.front();
    // The pick is used up even when the menu lacks it or has it greyed.
    m_menuPicks.pop_front();
    // A greyed entry cannot be picked.
    for (const MenuItem& i : items)
        if (i.caption == pick) return i.enabled ? pick : QString();
    return QString();
}

QDateTime ScriptedUi::now() { return m_machine.now(); }

PrintDialogResult ScriptedUi::printDialog(const QString& preset) {
    printDialogPresets << preset;
    PrintDialogResult r = m_print;
    // Only the local copy takes the preset, so it does not carry over to the next dialog.
    if (r.printer.isEmpty() && r.file.isEmpty() && preset != kPdfPreset) r.printer = preset;
    return r;
}

} // namespace ui
