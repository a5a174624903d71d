#include "forms/Refusals.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Ui.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// A text refused for one of its characters: the box that holds the text, on the form whose
// procedure showed the refusal (else the window the box spoke over), takes the focus, the
// character selected, for the user to see which and where (an invisible one shows nowhere else).
// The box holding the text as it was handed comes first, then one holding it inside its own (a
// text trimmed before it was stored).
void showTypedFault(const rules::Refusal& r) {
    if (!r.typed || r.typedAt < 0 || r.typedText.isEmpty()) return;
    QList<QWidget*> windows;
    const QList<ui::Form*> running = ui::runningForms();
    for (auto it = running.rbegin(); it != running.rend(); ++it) windows << (*it)->window();
    if (QWidget* owner = ui::boxOwner()) windows << owner;
    const auto textOf = [](QWidget* w) {
        if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
        if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->toPlainText();
        return QString();
    };
    QWidget* box = nullptr;
    qsizetype at = -1;
    for (int pass = 0; pass < 2 && !box; ++pass)
        for (QWidget* window : windows) {
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(window) || !w->isEnabled() || (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))) continue;
                const QString text = textOf(w);
                const qsizetype found = pass == 0 ? (text == r.typedText ? 0 : -1) : text.indexOf(r.typedText);
                if (found < 0) continue;
                box = w;
                at = found + r.typedAt;
                break;
            }
            if (box) break;
        }
    if (!box) return;
    const QString text = textOf(box);
    const int size = at + 1 < text.size() && text.at(at).isHighSurrogate() && text.at(at + 1).isLowSurrogate() ? 2 : 1;
    box->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(box)) {
        line->setSelection(int(at), size);
    } else if (auto* area = qobject_cast<QPlainTextEdit*>(box)) {
        QTextCursor c = area->textCursor();
        c.setPosition(int(at));
        c.setPosition(int(at) + size, QTextCursor::KeepAnchor);
        area->setTextCursor(c);
    }
}

} // namespace

namespace rules {

step::InputCheck show(const Refusal& r) {
    if (!r.text.isEmpty()) ui::MsgBox(r.text, ui::vbOKOnly | r.style, r.title);
    showTypedFault(r);
    return r.refusesCheck ? step::InputCheck::refuse() : step::InputCheck::admit();
}

bool showRefusal(const Ruling& v) {
    if (v.admitted()) return false;
    show(v.refusal());
    return true;
}

} // namespace rules

namespace step {

void show(const Refusal& r) {
    ui::MsgBox(r.text, r.style, r.title);
    showTypedFault(r);
}

bool showFiled(const Result<qint64>& filed, ui::Label* number) {
    if (filed.refused()) {
        step::show(filed.refusal());
        return false;
    }
    number->setCaption(QString::number(filed.value()));
    return true;
}

} // namespace step
