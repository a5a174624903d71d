#include "platform/TabStrip.h"
#include "base/RuntimeError.h"

namespace ui {

TabStrip::TabStrip(const QString& name, QWidget* parent, const QStringList& captions) : QTabWidget(parent) {
    setObjectName(name);
    for (int i = 0; i < captions.size(); ++i) {
        auto* p = new QWidget;
        p->setObjectName(QStringLiteral("%1_page%2").arg(name).arg(i));
        addTab(p, captions.at(i));
    }
}

void TabStrip::check(int i, const char* what) const {
    if (i < 0 || i >= count())
        throw RuntimeError(QStringLiteral("%1.%2: guia %3 inexistente (%4 guias)").arg(objectName(), QLatin1String(what)).arg(i).arg(count()));
}

void TabStrip::setTab(int i) {
    check(i, "Tab");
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
    if (cur < 0 || available(cur)) return;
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
    if (available(i) && isEnabled()) setCurrentIndex(i);
}

} // namespace ui
