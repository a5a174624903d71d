#pragma once
#include "platform/Printer.h"
#include "platform/Ui.h"

#include <QList>
#include <deque>
#include <functional>

namespace ui {

// The seam tests install: answers come from a script, everything shown is kept.
class ScriptedUi : public UiSeam {
public:
    struct Shown {
        QString text;
        QString title;
        int style = 0;
        int answer = 0;
        bool waiting = false;   // the step's wait cursor was on behind the box
        QString owner;          // the form on screen the box stands over; empty: none (it floats)
        int icon() const { return style & 0x70; }
        int buttons() const { return style & 0x7; }
    };

    ScriptedUi();
    ~ScriptedUi() override;

    // Where the clock of a new seam starts: where a scripted machine's starts (base/Machine.h).
    static QDateTime startTime();
    static QDate today() { return startTime().date(); }

    // Answers for the next boxes that offer a choice (vbYes, vbNo, vbOK, vbCancel).
    void answer(int result) { m_answers.push_back(result); }
    void answerText(const QString& t) { m_texts.push_back(t); }
    // What happens while a form is shown modally; the form name or "*" for any.
    void onShow(const QString& formName, std::function<void(Form*)> handler);
    void setNow(const QDateTime& t) { m_machine.setNow(t); }
    void setHostName(const QString& h) { m_machine.setHostName(h); }
    void setPrintDialog(const PrintDialogResult& r) { m_print = r; }
    void setStartProgramResult(bool ok) { m_startOk = ok; }
    // Whether the desktop can show the files the program asks it to (it is asked all the same).
    void setOpenFileResult(bool ok) { m_openOk = ok; }
    // The entry to pick at the next pop-up menu; a caption the menu lacks dismisses it.
    void pickMenu(const QString& caption) { m_menuPicks.push_back(caption); }

    QList<Shown> messages;
    QStringList shownForms;       // in the order they were shown
    QStringList modelessForms;
    QStringList started;          // programs started
    QStringList openedFiles;
    QList<QStringList> menus;     // entries of each pop-up menu shown
    QList<QList<MenuItem>> menuItems;   // the same, with their state and tool tips
    QStringList printDialogPresets;     // what each print dialog opened on
    PrintRecorder printing;       // fake installed printers; jobs sent and discarded
    bool ended = false;
    QString endReason;
    int exitStatus = 0;
    int unansweredQuestions = 0;  // Yes/No boxes with no scripted answer (answered "Não")

    const Shown& last() const { return messages.back(); }
    QStringList texts() const;
    void clear();

    int msgBox(const QString& text, int style, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override;
    void showModal(Form* form) override;
    void showModeless(Form* form) override;
    [[noreturn]] void endProgram(const QString& why, int exitStatus) override;
    bool startProgram(const QString& program, const QStringList& args) override;
    QDateTime now() override;
    QString rawHostName() override { return m_machine.rawHostName(); }
    // The scripted answer; with no printer and no file in it, what the dialog opened on.
    PrintDialogResult printDialog(const QString& preset) override;
    bool openFile(const QString& path) override {
        openedFiles << path;
        return m_openOk;
    }
    QString popupMenu(const QList<MenuItem>& items) override;
    bool isScripted() const override { return true; }

private:
    std::deque<int> m_answers;
    std::deque<QString> m_texts;
    std::deque<QString> m_menuPicks;
    std::deque<std::pair<QString, std::function<void(Form*)>>> m_handlers;
    ScriptedMachine m_machine;   // its clock and name; the seam is the machine in its place
    PrintDialogResult m_print{true, 1, QString()};
    bool m_startOk = true;
    bool m_openOk = true;
};

} // namespace ui
