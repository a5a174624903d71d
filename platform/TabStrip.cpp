/*
 * Runs a tab widget addressed by zero-based index, in which a tab that is not available cannot be
 * brought to the front through the strip's own methods. Each public call first checks its index,
 * and each change of a tab's state then updates its page and moves the selection off a tab that
 * was lost. For assistive tools, a factory wraps the strip's bar in an interface that lists its
 * visible tabs, and a press there comes back through clickTab, under the same rules as a click.
 */
#include "platform/TabStrip.h"
#include "base/RuntimeError.h"
#include "platform/Guards.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QTabBar>
#include <QTimer>
#include <mutex>

namespace ui {
namespace {

// What an assistive tool sees of a strip's tabs: the tabs the strip shows, each pressed as a
// click presses it (Qt's own lists the hidden tabs too, as shown, and its press brings a
// switched-off tab to the front).
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    AccessibleTab(QTabBar* bar, int index) : m_bar(bar), m_index(index) {}
    // The QPointer turns null when the bar is destroyed, so a tool still holding this interface
    // finds it invalid instead of reaching a dead widget.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        // The mnemonic marker is dropped so that "&Open" is read as "Open"; the strip's own
        // caption is untouched.
        if (t == QAccessible::Name) return m_bar->tabText(m_index).remove(QLatin1Char('&'));
        if (t == QAccessible::Description) return m_bar->tabToolTip(m_index);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || !m_bar->isTabVisible(m_index)) return QRect();
        const QRect r = m_bar->tabRect(m_index);
        // tabRect is relative to the bar, while assistive tools expect screen coordinates.
        return QRect(m_bar->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        // Starting from the bar's state lets a disabled or hidden strip show in its tabs. The
        // bar's focus is then cleared, since it belongs to the selected tab alone.
        if (QAccessibleInterface* p = parent()) s = p->state();
        s.focused = false;
        s.selectable = true;
        s.selected = m_bar->currentIndex() == m_index;
        s.focused = s.selected && m_bar->hasFocus();
        if (!m_bar->isTabEnabled(m_index)) s.disabled = true;
        if (!m_bar->isTabVisible(m_index)) s.invisible = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The cast matters: the action interface is the second base, so its address differs from
        // that of the object, and a void pointer cannot adjust itself later.
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override {
        return isValid() && m_bar->isTabEnabled(m_index) && m_bar->isTabVisible(m_index) ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        // After the tool's call has returned, as a click on the tab: the strip's own rules hold.
        QTimer::singleShot(0, m_bar.data(), [bar = m_bar, index = m_index] {
            // The timer runs this with copies, not with this object, which may be gone by then.
            // The index is tested again because tabs may have been removed meanwhile, and clickTab
            // would throw from the event loop.
            auto* strip = bar ? qobject_cast<TabStrip*>(bar->parentWidget()) : nullptr;
            if (strip && mayAct(bar) && index < strip->Tabs()) strip->clickTab(index);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// Child numbers count visible tabs only: with tabs 0, 1 and 2 and tab 1 hidden, child 1 is tab 2.
// Tab interfaces are made on first request.
class AccessibleStripBar : public QAccessibleWidget {
public:
    explicit AccessibleStripBar(QTabBar* bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~AccessibleStripBar() override {
        // Registered interfaces belong to Qt's accessibility cache and would outlive the bar's
        // interface if not deleted by id here.
        for (QAccessible::Id id : std::as_const(m_tabs)) QAccessible::deleteAccessibleInterface(id);
    }
    QTabBar* bar() const { return static_cast<QTabBar*>(object()); }
    int childCount() const override { return int(shown().size()); }
    QAccessibleInterface* child(int i) const override {
        const QList<int> tabs = shown();
        if (i < 0 || i >= tabs.size()) return nullptr;
        const int index = tabs[i];
        // The key is the tab's index, not its child position, so hiding a neighbour does not
        // change which interface stands for a tab. Returning the same object each time is also
        // what lets indexOfChild compare pointers.
        if (const auto it = m_tabs.constFind(index); it != m_tabs.constEnd()) return QAccessible::accessibleInterface(*it);
        auto* tab = new AccessibleTab(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface* c) const override {
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == c) return i;
        return -1;
    }
    QString text(QAccessible::Text t) const override {
        // The bar is named after its current tab; with no tab selected, Qt's own text applies.
        if (t == QAccessible::Name && bar()->currentIndex() >= 0) return bar()->tabText(bar()->currentIndex()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
private:
    QList<int> shown() const {
        QList<int> tabs;
        for (int i = 0; i < bar()->count(); ++i)
            if (bar()->isTabVisible(i)) tabs << i;
        return tabs;
    }
    mutable QHash<int, QAccessible::Id> m_tabs;
};

QAccessibleInterface* accessibleStripBar(const QString& className, QObject* o) {
    // Null means "not mine" and leaves the object to Qt's other factories, so tab bars outside a
    // TabStrip keep their usual interface.
    if (className != QLatin1String("QTabBar")) return nullptr;
    auto* bar = static_cast<QTabBar*>(o);
    return qobject_cast<TabStrip*>(bar->parentWidget()) ? new AccessibleStripBar(bar) : nullptr;
}

} // namespace

TabStrip::TabStrip(const QString& name, QWidget* parent, const QStringList& captions) : QTabWidget(parent) {
    setObjectName(name);
    static std::once_flag once;
    // The factory list is process-wide, so the first strip built installs it for all.
    std::call_once(once, [] { QAccessible::installFactory(accessibleStripBar); });
    for (int i = 0; i < captions.size(); ++i) {
        auto* p = new QWidget;
        // A strip named "main" gets pages "main_page0", "main_page1" and so on; addTab then takes
        // ownership of each page.
        p->setObjectName(QStringLiteral("%1_page%2").arg(name).arg(i));
        addTab(p, captions.at(i));
    }
}

void TabStrip::check(int i, const char* what) const {
    // Valid indexes run from 0 to count() - 1: with three tabs, 3 already throws. The caller's
    // name for the operation goes into the message.
    if (i < 0 || i >= count())
        throw RuntimeError(QStringLiteral("%1.%2: guia %3 inexistente (%4 guias)").arg(objectName(), QLatin1String(what)).arg(i).arg(count()));
}

void TabStrip::setTab(int i) {
    check(i, "Tab");
    // An unavailable tab is ignored silently; only an index out of range is an error.
    if (available(i)) setCurrentIndex(i);
}

bool TabStrip::TabVisible(int i) const {
    check(i, "TabVisible");
    return isTabVisible(i);
}

bool TabStrip::TabEnabled(int i) const {
    check(i, "TabEnabled");
    return isTabEnabled(i);
}

void TabStrip::setTabVisible_(int i, bool on) {
    check(i, "TabVisible");
    // Hiding a tab already hidden leaves the bar measured for a tab it no longer shows: it
    // then offers scroll buttons beside tabs that fit.
    if (isTabVisible(i) != on) setTabVisible(i, on);
    // The page follows available(i), not the flag just passed, and so must be updated after the
    // tab itself has changed. The selection moves last, judged on the new state.
    widget(i)->setEnabled(available(i));
    leaveIfOff();
}

void TabStrip::setTabEnabled_(int i, bool on) {
    check(i, "TabEnabled");
    setTabEnabled(i, on);
    widget(i)->setEnabled(available(i));
    leaveIfOff();
}

// The current tab may not stay on a switched-off page: move to the first open one.
void TabStrip::leaveIfOff() {
    const int cur = currentIndex();
    // An empty strip has current index -1 and nothing to leave.
    if (cur < 0 || available(cur)) return;
    // The search starts at the left, not beside the lost tab: if tab 3 goes and tabs 1 and 2 are
    // available, tab 1 comes up. With none available the selection stays.
    for (int j = 0; j < count(); ++j) {
        if (available(j)) {
            setCurrentIndex(j);
            return;
        }
    }
}

QString TabStrip::TabCaption(int i) const {
    check(i, "TabCaption");
    return tabText(i);
}

void TabStrip::setTabCaption(int i, const QString& caption) {
    check(i, "TabCaption");
    setTabText(i, caption);
}

QWidget* TabStrip::page(int i) const {
    check(i, "page");
    return widget(i);
}

void TabStrip::clickTab(int i) {
    check(i, "click");
    // Unlike setTab, a click also needs the whole strip enabled, as program code may switch tabs
    // on a disabled strip but a user may not.
    if (available(i) && isEnabled()) setCurrentIndex(i);
}

} // namespace ui
