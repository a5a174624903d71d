#pragma once
// How a screen shows what the engine refused: a rule's ruling and a step's refusal, through the
// message seam (platform/Ui.h), once the step's transaction has ended.
#include "common/RuleEngine.h"
#include "common/step/InputCheck.h"
#include "common/step/Result.h"

#include <QtGlobal>

namespace ui {
class Label;
}

namespace rules {

// Shows the refusal (OK button, its icon and title) and answers what it gives the screen's check
// by itself: refused, or admitted for a refusal that leaves the check to the screen (refusesCheck
// false). A refusal without text refuses silently.
step::InputCheck show(const Refusal& r);
// Shows the ruling's refusal, if any; true when the ruling was a refusal.
bool showRefusal(const Ruling& v);

} // namespace rules

namespace step {

// Shows a refusal's box, as the step gave it.
void show(const Refusal& r);

// A step that filed a record: its number into the caption of `number`, or its refusal shown;
// whether it was filed.
bool showFiled(const Result<qint64>& filed, ui::Label* number);

} // namespace step
