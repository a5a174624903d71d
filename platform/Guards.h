#pragma once

class QWidget;

namespace ui {

// A character typed into the control, after the form's key preview and the control's KeyPress:
// the character they left, 0 when they refused it.
int filterTyped(QWidget* target, int key);

// While a modal window of the program is up, only the controls inside the top one act:
// an assistive tool can still press a button of a window that a message box covers.
bool mayAct(const QWidget* control);

} // namespace ui
