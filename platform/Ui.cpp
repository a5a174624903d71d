#include "platform/Ui.h"
#include "platform/ChildPrograms.h"
#include "platform/Desktop.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "base/RuntimeError.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QFileInfo>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTimer>
#include <QTranslator>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ui {

// The box opens centred on its window, and it stays above it.
QWidget* boxOwner() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (QWidget* m = QApplication::activeModalWidget()) return m;
    // A form that speaks while it loads, not yet shown, speaks over the one that opens it.
    const QList<Form*> running = runningForms();
    for (auto it = running.rbegin(); it != running.rend(); ++it)
        if ((*it)->isVisible()) return (*it)->window();
    if (QWidget* a = QApplication::activeWindow()) return a;
    QWidget* last = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<Form*>(w)) last = w;
    return last;
}

namespace {

// A box, or a window without a place of its own, opens centred on the window it belongs to;
// where it would not stand whole on the screen there (that window smaller than it at the
// screen's edge, as the sign-in dialog is, or partly off the screen) it opens centred on the
// screen. It takes its place again when it takes its final size on showing.
class Centred : public QObject {
public:
    Centred(QWidget* w, QWidget* over) : QObject(w), m_over(over) {}
    void setOver(QWidget* over) { m_over = over; }
    bool eventFilter(QObject* o, QEvent* e) override {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show || (e->type() == QEvent::Resize && w->isVisible())) place(w);
        return false;
    }
private:
    void place(QWidget* w) const {
        QWidget* over = m_over ? m_over->window() : nullptr;
        if (over && (!over->isVisible() || over == w)) over = nullptr;
        const QScreen* screen = over && over->screen() ? over->screen() : w->screen() ? w->screen() : QGuiApplication::primaryScreen();
        if (!screen) return;
        const QRect room = screen->availableGeometry();
        QRect at(w->frameGeometry().topLeft(), w->frameGeometry().size());
        at.moveCenter(over ? over->frameGeometry().center() : room.center());
        if (!room.contains(at)) at.moveCenter(room.center());
        // One larger than the screen shows its top left corner.
        at.moveLeft(std::max(room.left(), std::min(at.left(), room.right() - at.width() + 1)));
        at.moveTop(std::max(room.top(), std::min(at.top(), room.bottom() - at.height() + 1)));
        if (at.topLeft() != w->frameGeometry().topLeft()) w->move(at.topLeft());
    }
    QPointer<QWidget> m_over;
};

void centreOn(QWidget* w, QWidget* over) {
    for (QObject* o : w->children())
        if (auto* c = dynamic_cast<Centred*>(o)) {
            c->setOver(over);
            return;
        }
    w->installEventFilter(new Centred(w, over));
}

// The window a box spoke over takes the keyboard back when the box closes, as a window manager
// would give it; without one, the keys typed next would reach its focused box while its
// accelerators and Tab stayed dead.
void giveBackKeyboard(const QPointer<QWidget>& owner) {
    if (owner && owner->isVisible() && !QApplication::activePopupWidget()) owner->activateWindow();
}

// The arrow above a step's wait cursor while the program asks the user something.
struct ArrowWhileAsking {
    ArrowWhileAsking() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileAsking() { QGuiApplication::restoreOverrideCursor(); }
};

// A window the program never placed (one of the small dialogs) opens centred on the one that
// opens it; a screen placed by its design keeps its place.
void placeIfUnplaced(Form* form) {
    if (!form->testAttribute(Qt::WA_Moved)) centreOn(form, boxOwner());
}

// The desktop entry of the program this desktop opens files of the type with; empty when it names none.
QString desktopEntry(const QString& mimeType) {
    QProcess query;
    query.setChildProcessModifier(resetChildProcess);
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimeType});
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) return QString();
    const QString id = QString::fromUtf8(query.readAllStandardOutput()).trimmed();
    return id.isEmpty() ? QString() : QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

// Starts the program the desktop names for files of the type on the file, as the desktop would;
// false when it names none, or names one that runs in a console (nothing shows it here), or, where
// `browserShows` is false, a web browser. Never the desktop's fallback, which on a system without
// such a program starts a web browser or a console one.
bool openWithDesktopProgram(const QString& path, const QString& mimeType, bool browserShows) {
    QFile entry(desktopEntry(mimeType));
    if (entry.fileName().isEmpty() || !entry.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QString exec;
    QStringList categories;
    bool inEntry = false, console = false;
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) inEntry = line == QLatin1String("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1String("Exec="))) exec = line.mid(5);
        else if (inEntry && line.startsWith(QLatin1String("Categories="))) categories = line.mid(11).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        else if (inEntry && line.startsWith(QLatin1String("Terminal="))) console = line.mid(9).trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    if (exec.isEmpty() || console || (!browserShows && categories.contains(QLatin1String("WebBrowser")))) return false;
    QStringList args;
    bool given = false;
    for (const QString& a : QProcess::splitCommand(exec)) {
        if (a == QLatin1String("%f") || a == QLatin1String("%F")) {
            args << path;
            given = true;
        } else if (a == QLatin1String("%u") || a == QLatin1String("%U")) {
            args << QUrl::fromLocalFile(path).toString();
            given = true;
        } else if (a.size() != 2 || !a.startsWith(QLatin1Char('%')) || a == QLatin1String("%%")) {
            args << QString(a).replace(QLatin1String("%%"), QLatin1String("%"));
        }   // %i, %c, %k: nothing the program needs
    }
    if (args.isEmpty()) return false;
    if (!given) args << path;
    const QString program = args.takeFirst();
    return startDetachedProgram(program, args);
}

class DesktopSeam final : public UiSeam {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        const ArrowWhileAsking arrow;
        const EventLevel nested;
        std::unique_ptr<QMessageBox> box = messageBox(text, style, title);
        // It opens centred on its window, above it.
        QWidget* owner = boxOwner();
        if (owner) box->setParent(owner, box->windowFlags());
        centreOn(box.get(), owner);
        const QList<QAbstractButton*> buttons = box->buttons();
        const QPointer<QMessageBox> open(box.get());
        const QPointer<QWidget> speaksOver(owner);
        box->exec();
        giveBackKeyboard(speaksOver);
        const int kind = style & 0x7;
        if (!open) {
            // Its window went while it was up, and took the box along: nothing was chosen.
            (void)box.release();
            return kind == vbYesNo ? vbNo : kind == vbOKCancel ? vbCancel : vbOK;
        }
        const bool firstChosen = buttons.size() < 2 || box->clickedButton() == box->defaultButton();
        if (kind == vbYesNo) return firstChosen ? vbYes : vbNo;
        if (kind == vbOKCancel) return firstChosen ? vbOK : vbCancel;
        return vbOK;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override {
        const ArrowWhileAsking arrow;
        const EventLevel nested;
        QWidget* owner = boxOwner();
        QInputDialog dlg(owner);
        dlg.setWindowTitle(title);
        dlg.setLabelText(prompt);
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setTextValue(def);
        centreOn(&dlg, owner);
        const QPointer<QWidget> speaksOver(owner);
        const bool accepted = dlg.exec() == QDialog::Accepted;
        giveBackKeyboard(speaksOver);
        return accepted ? dlg.textValue() : QString();
    }
    void showModal(Form* form) override {
        const ArrowWhileAsking arrow;
        const EventLevel nested;
        QEventLoop loop;
        QObject::connect(form, &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
        placeIfUnplaced(form);
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        form->raise();
        form->activateWindow();
        if (form->isVisible()) loop.exec();
    }
    void showModeless(Form* form) override {
        placeIfUnplaced(form);
        form->setWindowModality(Qt::NonModal);
        form->show();
        // It takes the keyboard, as a window manager would give it: without one, a window that
        // opens as the last one closes would have no control focused, its Tab and access keys
        // dead until a click. Not past a modal window that is up.
        if (!QApplication::activeModalWidget()) {
            form->raise();
            form->activateWindow();
        }
    }
    void endProgram(const QString&, int exitStatus) override {
        std::fflush(nullptr);
        ::_exit(exitStatus);
    }
    bool startProgram(const QString& program, const QStringList& args) override {
        return startDetachedProgram(program, args);
    }
    PrintDialogResult printDialog(const QString& preset) override {
        const ArrowWhileAsking arrow;
        const EventLevel nested;
        QPrinter printer;
        // A file only where the preset asks for one, on a name of the reports folder's.
        const bool file = preset == kPdfPreset;
        if (file) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(newReportFile());
        } else if (!preset.isEmpty()) {
            for (const QString& queue : Printers())
                if (queue.compare(preset, Qt::CaseInsensitive) == 0) printer.setPrinterName(queue);
        }
        QWidget* owner = boxOwner();
        QPrintDialog dlg(&printer, owner);
        centreOn(&dlg, owner);
        offerPrinters(dlg);
        if (file) {
            dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
            // The file is the dialog's last printer entry; with queues listed it does not come up
            // chosen by itself, so it is chosen once the dialog is up.
            QTimer::singleShot(0, &dlg, [&dlg] {
                if (auto* printers = dlg.findChild<QComboBox*>(QStringLiteral("printers")); printers && printers->count() > 0)
                    printers->setCurrentIndex(printers->count() - 1);
            });
        }
        PrintDialogResult r;
        const QPointer<QWidget> speaksOver(owner);
        r.accepted = dlg.exec() == QDialog::Accepted;
        giveBackKeyboard(speaksOver);
        r.copies = printer.copyCount();
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) r.file = printer.outputFileName();
        else r.printer = printer.printerName();
        return r;
    }
    bool openFile(const QString& path) override {
        // A workbook opens in the desktop's spreadsheet program, a PDF in its PDF viewer (a web
        // browser may be that), or not at all: left to the desktop's own choice, a system without
        // one hands it to a web browser, or to one that runs in a console. A folder of files
        // opens in the desktop's file manager.
        if (path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive))
            return openWithDesktopProgram(path, QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"), false);
        if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) return openWithDesktopProgram(path, QStringLiteral("application/pdf"), true);
        if (QFileInfo(path).isDir()) return openWithDesktopProgram(path, QStringLiteral("inode/directory"), false);
        return false;
    }
    QString popupMenu(const QList<MenuItem>& items) override {
        const ArrowWhileAsking arrow;
        const EventLevel nested;
        QMenu menu;
        menu.setToolTipsVisible(true);
        for (const MenuItem& i : items) {
            QAction* a = menu.addAction(i.caption);
            a->setEnabled(i.enabled);
            if (!i.toolTip.isEmpty()) a->setToolTip(i.toolTip);
        }
        QAction* a = menu.exec(QCursor::pos());
        return a ? a->text() : QString();
    }
};

DesktopSeam& desktop() {
    static DesktopSeam s;
    return s;
}
UiSeam* g_seam = nullptr;

} // namespace

void offerPrinters(QPrintDialog& dialog) {
    // The job goes to the queue chosen; a file of the dialog's would never be written.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
}

void installLanguage() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    static QTranslator* qt = nullptr;
    if (qt || !qApp) return;
    qt = new QTranslator(qApp);
    if (qt->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

namespace {

// The text a message box was given, before the breaks its label draws for the eye.
const char* const kWrittenText = "tesron_writtenText";

// A message box as a screen reader reads it: an alert whose text is the message as written.
class WrittenMessage : public QAccessibleWidget {
public:
    explicit WrittenMessage(QWidget* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text t) const override {
        const QString written = widget()->property(kWrittenText).toString();
        switch (t) {
        case QAccessible::Name: {
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? written : name;
        }
        case QAccessible::Value:
        case QAccessible::Description: return written;
        default: return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* writtenMessage(const QString& className, QObject* o) {
    if (className != QLatin1String("QMessageBox") || !o->property(kWrittenText).isValid()) return nullptr;
    return new WrittenMessage(static_cast<QWidget*>(o));
}

} // namespace

std::unique_ptr<QMessageBox> messageBox(const QString& text, int style, const QString& title) {
    static const bool readable = [] {
        QAccessible::installFactory(&writtenMessage);
        return true;
    }();
    (void)readable;
    auto box = std::make_unique<QMessageBox>();
    box->setProperty(kWrittenText, text);
    // Nothing else of the program acts while it is up.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(title);
    box->setText(breakableText(text));
    // The breaks are for the eye only: a screen reader reads the message as it was written.
    if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(text);
    const int icon = style & 0x70;
    box->setIcon(icon == vbCritical ? QMessageBox::Critical
                 : icon == vbExclamation ? QMessageBox::Warning
                 : icon == vbInformation ? QMessageBox::Information
                 : icon == vbQuestion ? QMessageBox::Question : QMessageBox::NoIcon);
    const int buttons = style & 0x7;
    QPushButton* first = nullptr;
    if (buttons == vbYesNo) {
        first = box->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        box->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    } else if (buttons == vbOKCancel) {
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box->addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
    } else {
        first = box->addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    }
    box->setDefaultButton(first);
    return box;
}

QString breakableText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 20);
    int run = 0;
    for (const QChar c : text) {
        if (c.isSpace()) run = 0;
        else if (++run > 40) {
            out += QChar(0x200B);
            run = 1;
        }
        out += c;
    }
    return out;
}

UiSeam& seam() { return g_seam ? *g_seam : desktop(); }
void setSeam(UiSeam* s) {
    g_seam = s;
    setMachine(s);
}

int MsgBox(const QString& text, int style, const QString& title) {
    return seam().msgBox(text, style, title.isEmpty() ? kAppTitle : title);
}

QString InputBox(const QString& prompt, const QString& title, const QString& def) {
    return seam().inputBox(prompt, title.isEmpty() ? kAppTitle : title, def);
}

void End(const QString& why, int exitStatus) {
    discardOpenPrintJob();   // a job still open is never finished
    seam().endProgram(why, exitStatus);
    std::_Exit(exitStatus);   // a seam never comes back; if one did, the program still ends
}

} // namespace ui
