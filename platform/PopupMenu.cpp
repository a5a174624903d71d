/*
 * Keeps a menu's entries in the order added and finds them by caption. popup() hands the visible
 * ones to the seam, gets a caption back and runs that entry's Click.
 */
#include "platform/PopupMenu.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

namespace ui {

PopupMenu& PopupMenu::add(const QString& caption, std::function<void()> click) {
    m_entries.append(Entry{caption, std::move(click)});
    return *this;
}

// Returns the first match, so a second entry with the same caption is out of reach. The pointer
// leads into m_entries; do not keep it across add().
PopupMenu::Entry* PopupMenu::entry(const QString& caption) {
    for (auto& e : m_entries)
        if (e.caption == caption) return &e;
    return nullptr;
}

void PopupMenu::setVisible(const QString& caption, bool on) {
    Entry* e = entry(caption);
    if (!e) throw RuntimeError(QStringLiteral("menu sem a entrada ") + caption);
    e->visible = on;
}

void PopupMenu::setEnabled(const QString& caption, bool on) {
    Entry* e = entry(caption);
    if (!e) throw RuntimeError(QStringLiteral("menu sem a entrada ") + caption);
    e->enabled = on;
}

void PopupMenu::setToolTip(const QString& caption, const QString& tip) {
    Entry* e = entry(caption);
    if (!e) throw RuntimeError(QStringLiteral("menu sem a entrada ") + caption);
    e->toolTip = tip;
}

bool PopupMenu::popup() {
    QList<MenuItem> shown;
    for (const auto& e : m_entries)
        if (e.visible) shown << MenuItem{e.caption, e.enabled, e.toolTip};
    if (shown.isEmpty()) return false;
    const QString pick = seam().popupMenu(shown);
    if (pick.isEmpty()) return false;
    Entry* e = entry(pick);
    // The picked caption is looked up again and checked here, so a greyed entry or one without a
    // Click never runs, whatever the seam returns.
    if (!e || !e->enabled || !e->Click) return false;
    e->Click();
    return true;
}

} // namespace ui
