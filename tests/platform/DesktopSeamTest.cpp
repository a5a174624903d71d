// The desktop's own boxes and dialogs, as a person meets them: language, place, modality.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MonthView.h"
#include "platform/Desktop.h"
#include "platform/Ui.h"
#include "tests/support/PrivateCups.h"
#include "tests/support/RealDisplay.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

QStringList shownTexts(QWidget* root) {
    QStringList out;
    for (QLabel* l : root->findChildren<QLabel*>()) out << l->text();
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) out << b->text();
    return out;
}

// Qt's print dialog and calendar speak Brazilian Portuguese.
TEST(DesktopSeam, QtsOwnDialogsAndControlsSpeakPortuguese) {
    ui::installLanguage();
    QPrinter printer;
    QPrintDialog dialog(&printer);
    ui::offerPrinters(dialog);
    const QStringList texts = shownTexts(&dialog);
    for (const char* english : {"&Print", "Print", "&Options >>", "Options >>", "Copies:", "&Cancel", "Cancel"})
        EXPECT_FALSE(texts.contains(QLatin1String(english))) << english << " in " << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("&Imprimir")) || texts.contains(QStringLiteral("Imprimir"))) << texts.join(QLatin1Char('|')).toStdString();
    // A file of the dialog's own would never be written: it is not offered.
    EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintToFile));

    ui::Form form;
    ui::MonthView calendar(QStringLiteral("MonthView1"), &form);
    calendar.setCurrentPage(2026, 12);
    const QStringList month = shownTexts(&calendar);
    EXPECT_FALSE(month.contains(QStringLiteral("December"))) << month.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(month.contains(QStringLiteral("dezembro"))) << month.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QLocale().dayName(1, QLocale::ShortFormat), QStringLiteral("seg."));
}

// The print dialog opens on the printer it is given, in any case, and says which printer it
// closed on; given none, on the system's default queue; given a PDF file, on the dialog's own
// file entry, even with queues listed, and it closes on that file.
TEST(DesktopSeam, ThePrintDialogOpensOnItsPresetAndClosesOnWhatItShows) {
    ui::installLanguage();
    PrivateCups cups;
    ASSERT_TRUE(cups.running()) << cups.error().toStdString();
    ASSERT_TRUE(cups.addQueue(QStringLiteral("LASER_REL")));
    ASSERT_TRUE(cups.addQueue(QStringLiteral("ZEBRA")));
    ASSERT_TRUE(cups.setDefault(QStringLiteral("ZEBRA")));
    QTemporaryDir dir;
    qputenv("KELBO_DIR", dir.path().toUtf8());
    struct Case {
        const char* preset;
        const char* shown;   // empty: the file entry
        const char* printer;
    };
    for (const Case& c : {Case{"", "ZEBRA", "ZEBRA"}, Case{"laser_rel", "LASER_REL", "LASER_REL"}, Case{"PDF", "", ""}}) {
        SCOPED_TRACE(c.preset);
        QString shown;
        QTimer::singleShot(100, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"))) shown = printers->currentText();
            dialog->accept();
        });
        const ui::PrintDialogResult r = ui::showPrinterDialog(QString::fromLatin1(c.preset));
        EXPECT_TRUE(r.accepted);
        EXPECT_EQ(r.printer, QString::fromLatin1(c.printer));
        if (*c.shown) {
            EXPECT_EQ(shown, QString::fromLatin1(c.shown));
            EXPECT_TRUE(r.file.isEmpty());
        } else {
            EXPECT_FALSE(QStringList({QStringLiteral("ZEBRA"), QStringLiteral("LASER_REL")}).contains(shown)) << shown.toStdString();
            EXPECT_TRUE(r.file.startsWith(dir.path() + QStringLiteral("/relatorios/"))) << r.file.toStdString();
        }
    }
}

// A message box opens centred on the window it belongs to and inside the screen, and while it
// is up no other window of the program acts, not even through an assistive tool.
TEST(DesktopSeam, AMessageBoxOpensOverItsWindowAndHoldsTheProgram) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect places[] = {
        QRect(screen.left() + 100, screen.top() + 80, 700, 500),
        QRect(screen.right() - 150, screen.bottom() - 100, 700, 500),   // mostly off the screen
    };
    for (const QRect& place : places) {
        ui::Form form;
        form.setGeometry(place);
        auto* sair = new ui::CommandButton(QStringLiteral("BtSair"), &form, QStringLiteral("Sair"));
        int sairClicks = 0;
        sair->Click = [&] { ++sairClicks; };
        form.QWidget::show();
        QCoreApplication::processEvents();
        QRect boxAt;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            QCoreApplication::processEvents();   // the box has taken its size and place
            boxAt = box->frameGeometry();
            modality = box->windowModality();
            QAccessible::queryAccessibleInterface(sair)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
            box->buttons().first()->click();
        });
        EXPECT_EQ(ui::MsgBox(QStringLiteral("ESTA OS NÃO PODE SER ANALISADA"), ui::vbOKOnly | ui::vbExclamation), ui::vbOK);
        EXPECT_EQ(modality, Qt::ApplicationModal);
        EXPECT_EQ(sairClicks, 0);
        EXPECT_TRUE(screen.contains(boxAt)) << boxAt.x() << "," << boxAt.y() << " " << boxAt.width() << "x" << boxAt.height() << " in "
                                            << screen.width() << "x" << screen.height();
        const QRect seen = form.frameGeometry().intersected(screen);
        if (seen == form.frameGeometry()) {
            EXPECT_LE(std::abs(boxAt.center().x() - seen.center().x()), 2);
            EXPECT_LE(std::abs(boxAt.center().y() - seen.center().y()), 2);
        }
    }
}

// Over a window smaller than itself at the screen's edge (the sign-in dialog in the top left
// corner), where centred on that window it would leave the screen, a box opens centred on the
// screen.
TEST(DesktopSeam, ABoxLargerThanItsWindowAtTheScreensEdgeOpensCentredOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ui::Form signIn;
    signIn.setGeometry(QRect(screen.topLeft(), QSize(240, 120)));
    signIn.QWidget::show();
    QCoreApplication::processEvents();
    QRect boxAt;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QCoreApplication::processEvents();
        boxAt = box->frameGeometry();
        box->buttons().first()->click();
    });
    ui::MsgBox(QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO,VOCE JA ESTA LOGADO EM OUTRO COMPUTADOR->>>>> ESTACAO01 "
                              ">>>>> FECHE O SEU ACESSO ,PARA PODER ABRIR OUTRO,OU A SUA MAQUINA TEVE QUEDA DE ENERGIA OU O SISTEMA REINICIOU"),
               ui::vbOKOnly);
    ASSERT_TRUE(boxAt.width() > signIn.width()) << boxAt.width();
    EXPECT_LE(std::abs(boxAt.center().x() - screen.center().x()), 2) << boxAt.x();
    EXPECT_LE(std::abs(boxAt.center().y() - screen.center().y()), 2) << boxAt.y();
}

// A window the program never placed (a small chooser) opens centred on the window that opens it;
// one placed by its design keeps its place.
TEST(DesktopSeam, AWindowWithoutAPlaceOfItsOwnOpensCentredOnItsOpener) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ui::Form opener;
    opener.setGeometry(QRect(screen.left() + 100, screen.top() + 80, 600, 450));
    opener.QWidget::show();
    opener.activateWindow();
    QCoreApplication::processEvents();
    struct Case { bool placed; };
    for (const Case c : {Case{false}, Case{true}}) {
        ui::Form chooser;
        if (c.placed) chooser.setGeometry(QRect(screen.topLeft() + QPoint(10, 20), QSize(300, 200)));
        else chooser.resize(300, 200);
        QRect at, inner;
        QTimer::singleShot(0, [&] {
            QCoreApplication::processEvents();
            at = chooser.frameGeometry();
            inner = chooser.geometry();
            chooser.Hide();
        });
        chooser.Show(ui::Form::vbModal);
        if (c.placed) {
            EXPECT_EQ(inner.topLeft(), screen.topLeft() + QPoint(10, 20));
        } else {
            EXPECT_LE(std::abs(at.center().x() - opener.frameGeometry().center().x()), 2) << at.x();
            EXPECT_LE(std::abs(at.center().y() - opener.frameGeometry().center().y()), 2) << at.y();
        }
    }
}

// When a box closes, the window it spoke over has the keyboard again: its accelerators and the
// Tab key act at once, with no window manager to hand the keyboard back.
TEST(DesktopSeam, TheWindowABoxSpokeOverHasTheKeyboardAgainWhenItCloses) {
    ui::Form form;
    form.resize(400, 300);
    form.QWidget::show();
    form.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &form);
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        QCoreApplication::processEvents();
        box->buttons().first()->click();
    });
    ui::MsgBox(QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA"), ui::vbOKOnly);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &form);
}

// A window opened as the one before it closes (the forced report after the sign-in) has the
// keyboard at once, with no window manager to give it: its first control takes the keys. On a
// real X server, which activates no window by itself.
TEST(DesktopSeam, AWindowOpenedAsTheLastOneClosesHasTheKeyboard) {
    if (!testing_support::onRealDisplay()) return testing_support::runOnRealDisplay();
    // The server answers a while later: what it did is seen once its events are in.
    auto within = [](const std::function<bool()>& done) {
        for (const QDeadlineTimer deadline(3000); !done() && !deadline.hasExpired();) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(10);
        }
        return done();
    };
    ui::Form before;
    before.resize(300, 200);
    before.QWidget::show();
    before.activateWindow();
    ASSERT_TRUE(within([&] { return QApplication::activeWindow() == &before; })) << "the first window never had the keyboard";
    ui::Form next;
    next.resize(400, 300);
    auto* first = new ui::TextBox(QStringLiteral("TXTPRIMEIRO"), &next);
    first->setGeometry(10, 10, 200, 22);
    first->setFocus();
    before.QWidget::hide();
    within([] { return QApplication::activeWindow() == nullptr; });
    next.Show(ui::Form::vbModeless);
    EXPECT_TRUE(within([&] { return QApplication::activeWindow() == &next; }))
        << "the window opened as the last one closed does not have the keyboard; active: "
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : std::string("none"));
    EXPECT_EQ(QApplication::focusWidget(), first);
    next.QWidget::hide();
}

// A written file goes only to the program the desktop names for its type: a PDF viewer, even a
// web browser that shows PDF files; never to one that runs in a console; and where the desktop
// names none, nothing starts (not the desktop's fallback, which tries a web or a console browser).
// A workbook never goes to a web browser.
TEST(DesktopSeam, AFileGoesOnlyToTheProgramTheDesktopNamesForItsType) {
    QTemporaryDir dir;
    const QString bin = dir.filePath(QStringLiteral("bin")), apps = dir.filePath(QStringLiteral("data/applications")),
                  started = dir.filePath(QStringLiteral("started.txt"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(apps));
    auto write = [](const QString& path, const QString& text, bool program) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        f.close();
        if (program) f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // The desktop's defaults, one file per type; every program that could show a file writes its
    // name and what it was given.
    write(bin + QStringLiteral("/xdg-mime"),
          QStringLiteral("#!/bin/sh\n[ \"$1 $2\" = \"query default\" ] || exit 1\nf=\"%1/$(echo \"$3\" | tr / _)\"\n"
                         "[ -f \"$f\" ] && cat \"$f\"\nexit 0\n").arg(dir.path()),
          true);
    for (const char* program : {"viewer", "xdg-open", "www-browser", "x-www-browser", "sensible-browser", "firefox", "lynx"})
        write(bin + QLatin1Char('/') + QLatin1String(program),
              QStringLiteral("#!/bin/sh\necho \"%1 $*\" >> %2\n").arg(QLatin1String(program), started), true);
    write(apps + QStringLiteral("/viewer.desktop"), QStringLiteral("[Desktop Entry]\nType=Application\nName=Viewer\nExec=%1/viewer %f\n").arg(bin), false);
    write(apps + QStringLiteral("/browser.desktop"),
          QStringLiteral("[Desktop Entry]\nType=Application\nName=Browser\nCategories=Network;WebBrowser;\nExec=%1/firefox %u\n").arg(bin), false);
    write(apps + QStringLiteral("/console.desktop"), QStringLiteral("[Desktop Entry]\nType=Application\nName=Lynx\nTerminal=true\nExec=%1/lynx %u\n").arg(bin), false);
    const QByteArray path = qgetenv("PATH"), dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("PATH", (bin + QLatin1Char(':')).toUtf8() + path);
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    const QString pdf = dir.filePath(QStringLiteral("relatorio.pdf")), sheet = dir.filePath(QStringLiteral("planilha.xlsx"));
    struct Case {
        const char* pdfDefault;     // the desktop entry it names; empty: none
        const char* sheetDefault;
        bool pdfShown, sheetShown;
        const char* started;        // what was started, in order
    };
    const Case cases[] = {
        {"viewer.desktop", "", true, false, "viewer %1\n"},
        {"browser.desktop", "browser.desktop", true, false, "firefox file://%1\n"},
        {"", "", false, false, ""},
        {"console.desktop", "", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pdfDefault) + " / " + c.sheetDefault);
        QFile::remove(started);
        QFile::remove(dir.filePath(QStringLiteral("application_pdf")));
        QFile::remove(dir.filePath(QStringLiteral("application_vnd.openxmlformats-officedocument.spreadsheetml.sheet")));
        if (*c.pdfDefault) write(dir.filePath(QStringLiteral("application_pdf")), QString::fromLatin1(c.pdfDefault) + QLatin1Char('\n'), false);
        if (*c.sheetDefault)
            write(dir.filePath(QStringLiteral("application_vnd.openxmlformats-officedocument.spreadsheetml.sheet")),
                  QString::fromLatin1(c.sheetDefault) + QLatin1Char('\n'), false);
        EXPECT_EQ(ui::seam().openFile(pdf), c.pdfShown);
        EXPECT_EQ(ui::seam().openFile(sheet), c.sheetShown);
        // The programs start on their own: give them a moment to say so.
        QString said;
        for (int i = 0; i < 50; ++i) {
            QFile f(started);
            if (f.open(QIODevice::ReadOnly)) said = QString::fromUtf8(f.readAll());
            if (!*c.started || !said.isEmpty()) break;
            QThread::msleep(100);
        }
        if (!*c.started) QThread::msleep(500);
        QFile f(started);
        if (f.open(QIODevice::ReadOnly)) said = QString::fromUtf8(f.readAll());
        EXPECT_EQ(said, QString::fromLatin1(c.started).arg(pdf));
    }
    qputenv("PATH", path);
    if (dataHome.isNull()) qunsetenv("XDG_DATA_HOME");
    else qputenv("XDG_DATA_HOME", dataHome);
}

} // namespace
