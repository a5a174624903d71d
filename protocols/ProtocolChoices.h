#pragma once
// What the protocol screens (RMR, RME) share about their code lists: a code shown
// with the texts that describe it, and a text chosen in a list turned back into its code.
#include "platform/Controls.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

namespace protocol {

// One text of a code-and-text pair: the control that shows it (a label or a combo box)
// and the value read for it.
struct PairText {
    QObject* control;
    QVariant value;
};

// A code label and the texts that describe it, from one row. A null code gives the code
// label its null value and empties every text; otherwise the code label shows the code
// and each text its value, or empty when that value is null. A code and its texts never
// disagree: no text of an earlier row stays beside a new code.
void showPair(QObject* codeLabel, const QVariant& code, const QString& whenNull, const QList<PairText>& texts);

// The choice lookup: the text chosen in a list gives its code in the label beside it, by
// an exact match on the list's text column. An empty text changes nothing and answers
// false. A text the list does not hold leaves the code label empty (a code 0 would pass a
// required-field check) and answers false; true once the code is shown.
bool takeChoice(ui::ComboBox* list, ui::Label* codeLabel, const QString& table, const QString& textColumn, const QString& codeColumn);

// A new sending's presets, each code in its label: delivered by lift, a normal sending,
// numbered when saved, stamped with `stamp`.
void presetNewSending(const std::function<void(const QString& label, const QString& text)>& setCaption, ui::ComboBox* delivery,
                      ui::ComboBox* kind, const QString& stamp);

} // namespace protocol
