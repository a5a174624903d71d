#pragma once
#include <QMap>
#include <QString>
#include <QStringList>

class QWidget;

namespace testing_support {

// What a user meets of one named control: its text (a grid's cells, a list's entries, a
// box's items, a tab strip's tab in front and the tabs it offers, a check box's mark),
// whether it is shown and whether it takes input.
struct ControlState {
    QString text;
    QString items;           // the entries of a selection list
    bool shown = false;      // shown when its window is
    bool hidden = false;     // hidden itself
    bool enabled = true;
    bool typedInto = false;  // a box open to typing: what it holds goes with the next entry
    bool operator==(const ControlState&) const = default;
};
// Every named control of a window, by its place among the named controls it lies on.
using ScreenState = QMap<QString, ControlState>;

ScreenState screenState(QWidget* window);
// The controls whose state differs, one line each ("place: before -> now"): of a control
// shown in either record, whether it is hidden, takes input and its text (with a list's
// entries when `lists`); of a box a user types into, what it holds, shown or not. With
// `sameControls`, a control found in one record only is a difference too.
struct Compared {
    bool lists = true;
    bool sameControls = true;
};
QStringList stateDifferences(const ScreenState& before, const ScreenState& now, Compared what = {});

} // namespace testing_support
