/*
 * Takes a snapshot of a window's named controls and tells how two snapshots differ. screenState
 * reads each control into a ControlState stored under its path, and stateDifferences matches the
 * two snapshots by that path and words the changes through describe. A snapshot holds texts and
 * flags rather than widgets, so one taken earlier can be compared after the window has changed.
 */
#include "tests/support/ScreenState.h"

#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/MaskEdBox.h"
#include "platform/TabStrip.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QWidget>

namespace testing_support {
namespace {

// Qt gives its own inner widgets names that start with "qt_"; those and unnamed widgets have no
// name from the program to be matched by.
bool ours(const QObject* o) { return !o->objectName().isEmpty() && !o->objectName().startsWith(QLatin1String("qt_")); }

// A control's place in the window: the names of the controls it lies on.
QString pathOf(const QWidget* w, const QWidget* window) {
    // Ends with the control's own name and leaves out the window's: a field F on a frame A gives
    // "A/F". Unnamed layers between them are skipped, so they do not change the key.
    QStringList path;
    for (const QWidget* p = w; p && p != window; p = p->parentWidget())
        if (ours(p)) path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

// What a control shows, as one string; ui::textOf serves the kinds not singled out here. A grid of
// two rows and two columns reads "2x2 a|b / c|d".
QString textOf(const QWidget* w) {
    if (auto* g = qobject_cast<const ui::FlexGrid*>(w)) {
        QStringList rows;
        for (int r = 0; r < g->Rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
            rows << cells.join(QLatin1Char('|'));
        }
        return QStringLiteral("%1x%2 ").arg(g->Rows()).arg(g->Cols()) + rows.join(QStringLiteral(" / "));
    }
    if (auto* t = qobject_cast<const ui::TabStrip*>(w)) {
        QStringList offered;
        for (int i = 0; i < t->Tabs(); ++i)
            if (t->TabVisible(i)) offered << t->TabCaption(i);
        return QStringLiteral("tab %1 of ").arg(t->Tab()) + offered.join(QLatin1Char(','));
    }
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        QStringList items;
        // The star makes a change of selection count as a change of text.
        for (int i = 0; i < l->count(); ++i) items << l->item(i)->text() + (l->item(i)->isSelected() ? QStringLiteral("*") : QString());
        return items.join(QLatin1Char(','));
    }
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return e->toPlainText();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable() ? b->text() + (b->isChecked() ? QStringLiteral(" (marcado)") : QString()) : b->text();
    return ui::textOf(w);
}

// Starts at the widget itself, so the bar is left out along with the widgets inside it.
bool onTabBar(const QWidget* w) {
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const QTabBar*>(p)) return true;
    return false;
}

// A null `items` means the control has no list; a combo box without entries still prints its
// brackets.
QString describe(const ControlState& c, bool withText, bool lists) {
    QString s = c.hidden ? QStringLiteral("oculto") : QStringLiteral("visível");
    if (!c.enabled) s += QStringLiteral(", desabilitado");
    if (withText) s += QStringLiteral(" \"") + c.text + QLatin1Char('"');
    if (withText && lists && !c.items.isNull()) s += QStringLiteral(" [") + c.items + QLatin1Char(']');
    return s;
}

} // namespace

ScreenState screenState(QWidget* window) {
    ScreenState state;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!ours(w) || w->isWindow() || onTabBar(w)) continue;
        ControlState c;
        c.text = textOf(w);
        if (auto* box = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
            // Joining no items gives a null string, which describe would read as a control without
            // a list, so it is replaced for an empty combo box.
            c.items = items.join(QLatin1Char(','));
            if (c.items.isNull()) c.items = QStringLiteral("");
        }
        // `shown` asks whether the control would appear if the window did, so it is false inside a
        // hidden frame, and the window itself need not be open. `hidden` is about the control
        // alone: inside a hidden frame it stays false unless the control was hidden too.
        c.shown = w->isVisibleTo(window);
        // A tab strip's pages are shown and hidden by the strip: its tab in front says it.
        c.hidden = !qobject_cast<QStackedWidget*>(w->parentWidget()) && w->isHidden();
        // Qt sets this attribute on the children of a disabled widget too, so disabling a frame
        // shows on every control in it.
        c.enabled = !w->testAttribute(Qt::WA_Disabled);
        auto* line = qobject_cast<QLineEdit*>(w);
        auto* area = qobject_cast<QPlainTextEdit*>(w);
        c.typedInto = c.enabled && ((line && !line->isReadOnly()) || (area && !area->isReadOnly()) || qobject_cast<ui::MaskEdBox*>(w));
        state.insert(pathOf(w, window), c);
    }
    return state;
}

// The first pass finds changed and vanished controls, the second those only `now` has. Vanished
// and new ones are reported only under `sameControls`.
QStringList stateDifferences(const ScreenState& before, const ScreenState& now, Compared what) {
    QStringList out;
    for (auto it = before.constBegin(); it != before.constEnd(); ++it) {
        const auto there = now.constFind(it.key());
        if (there == now.constEnd()) {
            if (what.sameControls) out << it.key() + QStringLiteral(": não existe mais");
            continue;
        }
        const ControlState& a = *it;
        const ControlState& b = *there;
        // What lies in a hidden frame is met when the frame is shown, and checked then.
        const bool seen = a.shown || b.shown;
        // A field that could be typed into has its text compared even where it cannot be seen. In
        // a frame hidden both times, a label going from "1" to "2" gives no line, while an
        // editable field doing so gives one.
        const bool textCounts = seen || a.typedInto;
        const bool textDiffers = a.text != b.text || (what.lists && a.items != b.items);
        if ((seen && (a.hidden != b.hidden || a.enabled != b.enabled)) || (textCounts && textDiffers))
            out << it.key() + QStringLiteral(": ") + describe(a, textCounts, what.lists) + QStringLiteral(" -> ") + describe(b, textCounts, what.lists);
    }
    for (auto it = now.constBegin(); it != now.constEnd(); ++it)
        if (what.sameControls && !before.contains(it.key())) out << it.key() + QStringLiteral(": novo");
    return out;
}

} // namespace testing_support
