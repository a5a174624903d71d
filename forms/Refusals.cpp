#include "forms/Refusals.h"
#include "platform/Ui.h"

namespace rules {

step::InputCheck show(const Refusal& r) {
    if (!r.text.isEmpty()) ui::MsgBox(r.text, ui::vbOKOnly | r.style, r.title);
    return r.refusesCheck ? step::InputCheck::refuse() : step::InputCheck::admit();
}

bool showRefusal(const Ruling& v) {
    if (v.admitted()) return false;
    show(v.refusal());
    return true;
}

} // namespace rules

namespace step {

void show(const Refusal& r) { ui::MsgBox(r.text, r.style, r.title); }

} // namespace step
