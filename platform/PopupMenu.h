#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace ui {

// A form's hidden menu shown at the pointer (right click on the form surface).
class PopupMenu {
public:
    struct Entry {
        QString caption;
        std::function<void()> Click;
        bool visible = true;
        bool enabled = true;   // a visible entry that is not enabled shows greyed with its tool tip
        QString toolTip;
    };
    PopupMenu& add(const QString& caption, std::function<void()> click);
    Entry* entry(const QString& caption);
    void setVisible(const QString& caption, bool on);
    void setEnabled(const QString& caption, bool on);
    void setToolTip(const QString& caption, const QString& tip);
    // Shows the visible entries (greyed when not enabled); runs the Click of the one picked, if any.
    // Returns whether an entry ran.
    bool popup();
    const QList<Entry>& entries() const { return m_entries; }

private:
    QList<Entry> m_entries;
};

} // namespace ui
