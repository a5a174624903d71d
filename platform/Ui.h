#pragma once
#include "base/Machine.h"
#include "base/MessageStyles.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>

class QMessageBox;

namespace ui {

class Form;

struct PrintDialogResult {
    bool accepted = false;
    int copies = 1;
    QString printer;   // the queue shown when the dialog closed; empty: none
    QString file;      // the PDF file chosen instead of a queue; empty: none
};

// The preset of a print dialog that opens on writing a PDF file rather than on a queue.
inline const QString kPdfPreset = QStringLiteral("PDF");

// Everything that talks to the person or the machine goes through here, so a
// test can script it and read back what was shown.
// One entry of a pop-up menu as shown: a disabled one is greyed, cannot be picked and
// tells why in its tool tip.
struct MenuItem {
    QString caption;
    bool enabled = true;
    QString toolTip;
};

// The machine's clock and name come through it too (base/Machine.h): installing a seam installs
// it as the machine.
class UiSeam : public MachineSeam {
public:
    virtual int msgBox(const QString& text, int style, const QString& title) = 0;
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& def) = 0;
    // Returns when the form is hidden or unloaded.
    virtual void showModal(Form* form) = 0;
    virtual void showModeless(Form* form) = 0;
    // Ends the program with the exit status given (non-zero after a failure).
    [[noreturn]] virtual void endProgram(const QString& why, int exitStatus) = 0;
    virtual bool startProgram(const QString& program, const QStringList& args) = 0;
    // Opens on the preset: a queue by name, kPdfPreset for a PDF file, empty for the system's choice.
    virtual PrintDialogResult printDialog(const QString& preset) = 0;
    virtual bool openFile(const QString& path) = 0;
    // Shows a pop-up menu at the pointer; the caption picked, or empty when dismissed.
    virtual QString popupMenu(const QList<MenuItem>& items) = 0;
    virtual bool isScripted() const { return false; }
};

UiSeam& seam();
void setSeam(UiSeam* s);   // takes no ownership; nullptr restores the desktop seam and the machine's own

// Shapes the forms use.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
QString InputBox(const QString& prompt, const QString& title = QString(), const QString& def = QString());
// The exit status of a program ended by a failure it reported.
constexpr int kExitFailure = 1;
[[noreturn]] void End(const QString& why = QString(), int exitStatus = 0);
// The print dialog: accepted false on cancel; the caller prints one job per copy, on the printer
// (or into the file) the dialog showed when it closed.
inline PrintDialogResult showPrinterDialog(const QString& preset = QString()) { return seam().printDialog(preset); }

// The text as a message box shows it: a run of more than 40 characters without a blank
// gets zero-width break points, so the box wraps it instead of cutting it off.
QString breakableText(const QString& text);

// The program's window a box belongs to, on screen: the modal one on top, else the nearest
// form on screen of those whose procedures are running (the one speaking first), else the
// active window, else the last form shown; nullptr when none is on screen.
QWidget* boxOwner();

// The desktop's message box for a text, style and title, as MsgBox shows it: its icon and
// its buttons ("Sim"/"Não", "OK"/"Cancelar" or "OK"), the first being the default.
std::unique_ptr<QMessageBox> messageBox(const QString& text, int style, const QString& title);

} // namespace ui
