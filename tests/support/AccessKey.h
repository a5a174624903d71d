#pragma once
// An access key as the desktop delivers it: Alt and a letter typed in the focused control go
// through the application's shortcuts, as the window system's keys do.
#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QWidget>
#include <QtGui/qtguiglobal.h>

// Qt's own entry for a key that may be a shortcut (what its test library calls).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace testing_support {

// Alt and `key` in the focused control of `window`, which is shown and active first; true when
// a shortcut took it.
inline bool pressAccessKey(QWidget* window, Qt::Key key) {
    window->show();
    window->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != window; ++i) QApplication::processEvents();
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    const bool taken = qt_sendShortcutOverrideEvent(focused, 0, key, Qt::AltModifier, QString(), false, 1);
    // A button's own handling presses it a moment later, as the desktop shows it pressed.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 150) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    return taken;
}

} // namespace testing_support
