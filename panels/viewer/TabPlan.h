#pragma once
#include <QList>

#include <functional>

class QWidget;
namespace ui { class TabStrip; }

// The tab plan of a viewer: which page of which tab strip a record shows, with the frames
// shown on it, when, and what fills it. Phase A hides what the plan names; phase B
// shows the rows whose condition the record meets and runs their loaders. Pages are switched
// on before the others go off, so a strip never falls back to a page the record does not show.
namespace viewer {

struct TabRow {
    ui::TabStrip* strip;
    int page;
    QList<QWidget*> frames;            // shown with the page, hidden without it (an inner strip too)
    std::function<bool()> condition;   // empty: every record shows the page
    std::function<void()> loader;      // fills the page when it shows; empty: the record's load did
};
using TabPlan = QList<TabRow>;

// Whether the record shows the row.
bool shows(const TabRow& row);
// Phase A: every page and frame of the plan hidden, but the pages every record shows: the
// strip falls back to one of those, never staying on a page switched off.
void hideAll(const TabPlan& plan);
// Phase B: the rows the record shows on, their loaders run in the plan's order; the others off.
void showRecord(const TabPlan& plan);

} // namespace viewer
