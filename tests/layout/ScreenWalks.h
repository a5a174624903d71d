#pragma once
// What the folders' walks use besides their own screens.
#include "forms/Frame.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "platform/TabStrip.h"
#include "platform/Ui.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

// The roads the layout check takes through each built screen: one step per state a user
// can bring the screen into (each process, each kind of search, each verdict), the screen
// returned as it then stands. The check looks at every tab the state offers by itself.
// Each folder of screens has its walks in tests/layout/<folder>/Walks.cpp, walked by a program
// of its own that links that folder (and what it opens) only.
// A new screen is done when it has its walk there and its pictures have been looked at.
namespace layoutwalk {

struct Step {
    QString name;
    std::function<ui::Form*()> go;
    // A refused step: `before` brings the screen to where the refused input is given, from
    // afresh as `go` does; `go` then gives it too, and is refused.
    std::function<ui::Form*()> before = {};
};

// A screen's walk as its folder lists it.
struct Walk {
    const char* screen;
    std::function<QList<Step>()> steps;
    // A long walk is looked at in parts, each its own test, so the suite's slowest test stays short.
    int parts = 1;
    // Its Cancelar leaves it open: the forget checks take its walk too.
    bool cancels = false;
};

// The walks of the program's folder, as its Walks.cpp adds them, each beside its steps.
const QList<Walk>& walks();
bool add(Walk walk);

// Where every walk starts, after the shared sign-in: the main window loaded, its context.
void signIn();
// The steps of a screen of the program's folder, in order; each starts where the one before
// left the screen. Empty for a screen the folder does not walk.
QList<Step> walk(const QString& screen);

// What the folders' walks share.
ui::Form* byName(const char* name);
// The screen's control of a name.
QWidget* child(ui::Form* f, const char* name);
// A refused step: the screen brought to where the input is given, then the input it refuses.
Step refused(const QString& name, std::function<ui::Form*()> before, std::function<void(ui::Form*)> give);
// A key typed into a box of the screen and Enter.
std::function<void(ui::Form*)> typed(const char* box, const QString& key);
// A screen only opened.
QList<Step> single(const char* screen);

} // namespace layoutwalk
