#pragma once
#include "platform/Controls.h"

#include <QTabWidget>

namespace ui {

// The tab strip: tabs fixed when the screen is built, each with its page. A tab switched off
// (invisible or not enabled) cannot be selected and its page takes no input.
class TabStrip : public QTabWidget {
    Q_OBJECT
public:
    TabStrip(const QString& name, QWidget* parent, const QStringList& captions);

    int Tabs() const { return count(); }
    int Tab() const { return currentIndex(); }
    // Selecting a switched-off tab by code leaves the current one.
    void setTab(int i);
    bool TabVisible(int i) const;
    void setTabVisible_(int i, bool on);
    bool TabEnabled(int i) const;
    void setTabEnabled_(int i, bool on);
    QString TabCaption(int i) const;
    void setTabCaption(int i, const QString& caption);
    QWidget* page(int i) const;
    void setTwips(int left, int top, int width, int height) { placeTwips(this, left, top, width, height); }

    // A user's click on a tab (tests); a switched-off tab ignores it.
    void clickTab(int i);

private:
    void check(int i, const char* what) const;
    bool available(int i) const { return isTabVisible(i) && isTabEnabled(i); }
    void leaveIfOff();
};

} // namespace ui
