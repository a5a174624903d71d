#include "forms/Refusals.h"
#include "platform/Controls.h"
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

bool showFiled(const Result<qint64>& filed, ui::Label* number) {
    if (filed.refused()) {
        step::show(filed.refusal());
        return false;
    }
    number->setCaption(QString::number(filed.value()));
    return true;
}

} // namespace step
