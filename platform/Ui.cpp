#include "platform/Ui.h"
#include "platform/Form.h"
#include "platform/Printer.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QDesktopServices>
#include <QEventLoop>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace ui {
namespace {

// The arrow above a step's wait cursor while the program asks the user something.
struct ArrowWhileAsking {
    ArrowWhileAsking() { QGuiApplication::setOverrideCursor(Qt::ArrowCursor); }
    ~ArrowWhileAsking() { QGuiApplication::restoreOverrideCursor(); }
};

class DesktopSeam final : public UiSeam {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        const ArrowWhileAsking arrow;
        const std::unique_ptr<QMessageBox> box = messageBox(text, style, title);
        const QList<QAbstractButton*> buttons = box->buttons();
        box->exec();
        const bool firstChosen = buttons.size() < 2 || box->clickedButton() == box->defaultButton();
        const int kind = style & 0x7;
        if (kind == vbYesNo) return firstChosen ? vbYes : vbNo;
        if (kind == vbOKCancel) return firstChosen ? vbOK : vbCancel;
        return vbOK;
    }
    QString inputBox(const QString& prompt, const QString& title, const QString& def) override {
        const ArrowWhileAsking arrow;
        bool ok = false;
        const QString s = QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, def, &ok);
        return ok ? s : QString();
    }
    void showModal(Form* form) override {
        const ArrowWhileAsking arrow;
        QEventLoop loop;
        QObject::connect(form, &Form::hiddenOrUnloaded, &loop, &QEventLoop::quit);
        form->setWindowModality(Qt::ApplicationModal);
        form->show();
        form->raise();
        form->activateWindow();
        if (form->isVisible()) loop.exec();
    }
    void showModeless(Form* form) override {
        form->setWindowModality(Qt::NonModal);
        form->show();
    }
    void endProgram(const QString&, int exitStatus) override {
        std::fflush(nullptr);
        ::_exit(exitStatus);
    }
    bool startProgram(const QString& program, const QStringList& args) override {
        return QProcess::startDetached(program, args);
    }
    QDateTime now() override { return QDateTime::currentDateTime(); }
    QString rawHostName() override { return QSysInfo::machineHostName(); }
    PrintDialogResult printDialog() override {
        const ArrowWhileAsking arrow;
        QPrinter printer;
        QPrintDialog dlg(&printer);
        PrintDialogResult r;
        r.accepted = dlg.exec() == QDialog::Accepted;
        r.copies = printer.copyCount();
        r.printer = printer.printerName();
        return r;
    }
    bool openFile(const QString& path) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    }
    QString popupMenu(const QList<MenuItem>& items) override {
        const ArrowWhileAsking arrow;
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

std::unique_ptr<QMessageBox> messageBox(const QString& text, int style, const QString& title) {
    auto box = std::make_unique<QMessageBox>();
    box->setWindowTitle(title);
    box->setText(breakableText(text));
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
void setSeam(UiSeam* s) { g_seam = s; }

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

QDateTime Now() { return seam().now(); }
QDate Date() { return seam().now().date(); }

QString computerName() {
    QString h = seam().rawHostName().section(QLatin1Char('.'), 0, 0);
    return h.left(15).toUpper();
}

} // namespace ui
