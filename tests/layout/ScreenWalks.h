#pragma once
#include <QList>
#include <QString>
#include <functional>

namespace ui {
class Form;
}

// The roads the layout check takes through each built screen: one step per state a user
// can bring the screen into (each process, each kind of search, each verdict), the screen
// returned as it then stands. The check looks at every tab the state offers by itself.
// A new screen is done when it has its walk here and its pictures have been looked at.
namespace layoutwalk {

struct Step {
    QString name;
    std::function<ui::Form*()> go;
    // A refused step: `before` brings the screen to where the refused input is given, from
    // afresh as `go` does; `go` then gives it too, and is refused.
    std::function<ui::Form*()> before = {};
};

// Where every walk starts, after the shared sign-in: the main window loaded, its context.
void signIn();
// The steps of a screen, in order; each starts where the one before left the screen.
QList<Step> walk(const QString& screen);

} // namespace layoutwalk
