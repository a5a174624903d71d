#pragma once
#include "platform/Form.h"

#include <QString>

// The hand-over: what a screen gets from the one that opens it, as one typed value the opener
// passes, instead of the opener writing into the other form's labels or reading them by name.
namespace viewer {

struct HandOver {
    QString caller;        // the caller context the opened screen acts for; empty: left as it is
    QString state;         // the state a framed screen starts in, afresh; empty: as it stands
    QString userCode;      // a sign-in being released: the user
    QString machineCode;   // and the workstation's code
    // A long step's waiting window: the text and the bar's position (0 to 100); none below 0.
    QString progressText;
    int progressValue = -1;
};

// A screen that takes what its opener hands over, before it shows.
class TakesHandOver {
public:
    virtual ~TakesHandOver() = default;
    virtual void takeHandOver(const HandOver& h) = 0;
};

// The screen by its registered name with the hand-over given (the caller context set first:
// touching a screen loads it, and its start-up reads it); nullptr when the program has none.
ui::Form* handOver(const QString& form, const HandOver& h = {});
// The same, then shown.
ui::Form* open(const QString& form, const HandOver& h = {}, int modal = ui::Form::vbModal);
// The waiting window of a long step (MORVAN_FRMPROGRESSBAR) handed the text and position.
void progress(const QString& text, int value);

} // namespace viewer
