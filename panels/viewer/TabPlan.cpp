#include "panels/viewer/TabPlan.h"
#include "platform/TabStrip.h"

#include <QSet>

namespace viewer {

bool shows(const TabRow& row) { return !row.condition || row.condition(); }

void hideAll(const TabPlan& plan) {
    for (const TabRow& r : plan) {
        if (r.condition) r.strip->setTabVisible_(r.page, false);
        for (QWidget* w : r.frames) w->setVisible(false);
    }
}

void showRecord(const TabPlan& plan) {
    QList<bool> on;
    QSet<QWidget*> shown;
    for (const TabRow& r : plan) {
        on << shows(r);
        if (!on.last()) continue;
        r.strip->setTabVisible_(r.page, true);
        for (QWidget* w : r.frames) {
            w->setVisible(true);
            shown << w;
        }
        if (r.loader) r.loader();
    }
    // A page shown by one row stays on, whatever another row of the same page says.
    QSet<QPair<ui::TabStrip*, int>> pages;
    for (int i = 0; i < plan.size(); ++i)
        if (on[i]) pages << qMakePair(plan[i].strip, plan[i].page);
    for (int i = 0; i < plan.size(); ++i) {
        if (on[i]) continue;
        const TabRow& r = plan[i];
        // A page already off is left alone: switching it off again lays the strip out anew,
        // where its page may not have its size yet.
        if (!pages.contains(qMakePair(r.strip, r.page)) && r.strip->TabVisible(r.page)) r.strip->setTabVisible_(r.page, false);
        for (QWidget* w : r.frames)
            if (!shown.contains(w)) w->setVisible(false);
    }
}

} // namespace viewer
