/*
 * Checks, without a mouse, the named controls of a form that are shown and enabled, and returns
 * one text line for each fault found. One entry point works out where the Tab key has to stop,
 * sends Tab presses from the current focus and lists the stops never met. The other performs each
 * control's accessibility action with the control's Click handler swapped for a counter, and tries
 * each open tab of a strip. Both activate the form first, and each tries to restore the focus,
 * checks or tab it changed. Controls on a tab page that is not in front count as hidden, so the
 * caller brings each page forward and calls again.
 */
#include "tests/layout/KeyboardReach.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/MaskEdBox.h"
#include "platform/TabStrip.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QSignalBlocker>
#include <QTabBar>

#include <functional>

namespace keyboardreach {
namespace {

// Qt prefixes its own inner widgets with "qt_"; those and unnamed ones are left out of paths and
// checks.
bool named(const QWidget* w) { return !w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")); }

QString where(const QWidget* w) {
    QStringList path;
    for (const QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (named(p)) path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

bool shownAndOn(const QWidget* w, const ui::Form* form) { return named(w) && w->isVisibleTo(form) && w->isEnabledTo(form); }

// The strip's tabs a user can bring to the front.
QList<int> openTabs(const ui::TabStrip* t) {
    // Of four tabs with one hidden and one disabled, two indexes come back and stopOf asks for the
    // bar; with a single index left it asks for no stop.
    QList<int> open;
    for (int i = 0; i < t->Tabs(); ++i)
        if (t->TabVisible(i) && t->TabEnabled(i)) open << i;
    return open;
}

// What the Tab key has to stop at: a control a user types into, picks from or presses, and a strip
// with more than one tab to choose. A group of options is one stop, the one Qt keeps for it.
QWidget* stopOf(QWidget* w, const ui::Form* form) {
    // A strip is reached at its bar.
    if (auto* t = qobject_cast<ui::TabStrip*>(w)) return openTabs(t).size() > 1 ? t->findChild<QTabBar*>() : nullptr;
    const bool input = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                       qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<ui::MaskEdBox*>(w);
    if (!input) return nullptr;
    // A control the Tab key may not take at all is the policy check's to report.
    QWidget* takes = w->focusProxy() ? w->focusProxy() : w;
    if (!(takes->focusPolicy() & Qt::TabFocus)) {
        auto* option = qobject_cast<QRadioButton*>(w);
        // An option that refuses Tab still stands for its group, through the parent they share,
        // except when that parent is the form itself, which the Tab walk never marks as reached.
        return option && option->autoExclusive() && w->parentWidget() != form ? w->parentWidget() : nullptr;
    }
    // All the options of a group return the same parent, so the caller's duplicate check leaves
    // one stop for the group.
    if (auto* option = qobject_cast<QRadioButton*>(w); option && option->autoExclusive()) return w->parentWidget();
    return w;
}

void activate(ui::Form* form) {
    form->show();
    form->activateWindow();
    // Activation arrives through the event loop, so it is awaited, but for 50 rounds at most; the
    // checks go on even if the window never becomes active.
    for (int i = 0; i < 50 && QApplication::activeWindow() != form; ++i) QApplication::processEvents();
}

// A button's handler the check stands in for while it presses, the button's state put back after.
template <class Button>
void pressed(Button* b, QStringList& faults) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(b);
    QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
    const QString action = b->isCheckable() ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
    if (!actions || !actions->actionNames().contains(action)) {
        faults << QStringLiteral("no assistive ") + action + QStringLiteral(" action: ") + where(b);
        return;
    }
    // The options of its group and their checks, to put back.
    QList<std::pair<QPointer<QAbstractButton>, bool>> checks;
    if (b->isCheckable()) {
        // Auto-exclusive buttons act on siblings under one parent, so toggling one option can
        // uncheck another: the state of each direct sibling is saved, not just this button's.
        const QList<QAbstractButton*> group = qobject_cast<QRadioButton*>(b) && b->autoExclusive() && b->parentWidget()
                                                  ? b->parentWidget()->template findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)
                                                  : QList<QAbstractButton*>{b};
        for (QAbstractButton* o : group) checks.append({o, o->isChecked()});
    }
    int clicks = 0;
    const std::function<void()> own = b->Click;
    b->Click = [&clicks] { ++clicks; };
    actions->doAction(action);
    // Events are handled while the counter is still in place; a click arriving after the handler
    // is put back would run the real one and go uncounted.
    QApplication::processEvents();
    b->Click = own;
    for (auto& [o, was] : checks) {
        if (!o) continue;
        const QSignalBlocker quiet(o);
        const bool exclusive = o->autoExclusive();
        // Qt refuses to uncheck the checked button of an exclusive group. If B was checked and the
        // action checked A, A could not be set back to false before B is set to true unless
        // exclusivity is lifted first.
        o->setAutoExclusive(false);
        o->setChecked(was);
        o->setAutoExclusive(exclusive);
    }
    if (clicks != 1)
        faults << QStringLiteral("the assistive ") + action + QStringLiteral(" clicks %1 times: ").arg(clicks) + where(b);
}

void stripFaults(ui::TabStrip* t, QStringList& faults) {
    auto* bar = t->findChild<QTabBar*>();
    QAccessibleInterface* face = bar ? QAccessible::queryAccessibleInterface(bar) : nullptr;
    if (!face) return;
    QStringList offered, shown;
    QList<QAccessibleInterface*> tabs;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* c = face->child(i);
        // A tab bar's accessible children can include its scroll buttons, which are not tabs.
        if (!c || c->role() != QAccessible::PageTab) continue;
        offered << c->text(QAccessible::Name);
        tabs << c;
    }
    for (int i = 0; i < t->Tabs(); ++i)
        if (t->TabVisible(i)) shown << t->TabCaption(i).remove(QLatin1Char('&'));
    if (offered != shown)
        faults << QStringLiteral("tabs an assistive tool is offered: %1, shown: %2: ").arg(offered.join(QLatin1Char('|')), shown.join(QLatin1Char('|'))) +
                      where(t);
    // Tabs are paired by position below, which means nothing once the two lists differ.
    if (offered != shown) return;
    const int current = t->Tab();
    const QSignalBlocker quiet(t);
    int k = 0;
    for (int i = 0; i < t->Tabs(); ++i) {
        if (!t->TabVisible(i)) continue;
        // The counter moves for each visible tab, even a disabled one, to stay in step with the
        // offered list: with tab 1 of three hidden, tab 2 takes entry 1.
        QAccessibleInterface* tab = tabs.value(k++);
        QAccessibleActionInterface* actions = tab ? tab->actionInterface() : nullptr;
        if (!t->TabEnabled(i)) continue;
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            faults << QStringLiteral("tab without an assistive press: ") + where(t) + QLatin1Char(' ') + t->TabCaption(i);
            continue;
        }
        actions->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        if (t->Tab() != i) faults << QStringLiteral("the assistive press does not bring its tab to the front: ") + where(t) + QLatin1Char(' ') + t->TabCaption(i);
    }
    // Runs while the strip's signals are still blocked, so putting the tab back notifies nobody.
    t->setTab(current);
}

} // namespace

QStringList unreachedByTab(ui::Form* form) {
    activate(form);
    QList<QWidget*> stops;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!shownAndOn(w, form)) continue;
        if (QWidget* s = stopOf(w, form); s && !stops.contains(s)) stops << s;
    }
    QStringList faults;
    if (stops.isEmpty()) return faults;
    const QPointer<QWidget> start = form->focusWidget();
    QSet<QWidget*> reached;
    QList<QWidget*> visited;
    // A backstop for a focus chain that never repeats: three stops allow 52 presses. Normally the
    // walk ends at the first widget met twice.
    for (int step = 0; step < 4 * int(stops.size()) + 40; ++step) {
        QWidget* at = form->focusWidget();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(at ? at : form, &tab);
        QWidget* now = form->focusWidget();
        if (!now || now->window() != form) break;
        if (visited.contains(now)) break;   // round the window once
        visited << now;
        // Ancestors count as reached too, because a stop may be an option group's parent or a box
        // whose inner editor holds the focus.
        for (QWidget* p = now; p && p != form; p = p->parentWidget()) {
            reached.insert(p);
            if (qobject_cast<QTabBar*>(p)) break;   // the bar stands for its strip's tabs, not its pages
        }
    }
    for (QWidget* s : stops)
        if (!reached.contains(s)) faults << QStringLiteral("the Tab key never reaches: ") + where(s);
    if (start) start->setFocus();
    return faults;
}

QStringList unpressable(ui::Form* form) {
    activate(form);
    QStringList faults;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!shownAndOn(w, form)) continue;
        if (auto* b = qobject_cast<ui::CommandButton*>(w)) pressed(b, faults);
        else if (auto* o = qobject_cast<ui::OptionButton*>(w)) pressed(o, faults);
        else if (auto* c = qobject_cast<ui::CheckBox*>(w)) pressed(c, faults);
        else if (auto* t = qobject_cast<ui::TabStrip*>(w)) stripFaults(t, faults);
    }
    return faults;
}

} // namespace keyboardreach
