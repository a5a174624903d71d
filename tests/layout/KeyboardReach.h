#pragma once
// What a user without a mouse reaches of a screen as it stands: the Tab key, and an assistive
// tool's actions.
#include <QStringList>

namespace ui {
class Form;
}

namespace keyboardreach {

// The shown, enabled controls a user works with (buttons, boxes, lists, grids, tab strips) that
// the Tab key, pressed round the window from where the focus stands, never reaches. The window
// is shown and active; the focus is put back where it stood.
QStringList unreachedByTab(ui::Form* form);

// The shown, enabled buttons, options and check boxes whose assistive press or toggle does not
// do what one click does, and the tabs an assistive tool is offered that the strip does not
// show, or that its press does not bring to the front. Nothing the controls would do runs: the
// click each one counts is the check's own, and each control and strip is left as it stood.
QStringList unpressable(ui::Form* form);

} // namespace keyboardreach
