#pragma once
#include <QList>

class QLabel;
class QWidget;

namespace ui {
// The caption a value's box was paired with (nameInputs), while it is shown; nullptr when none.
// A screen reader hears the box by that caption through the label-for relation, then the value.
QLabel* valueCaption(const QWidget* box);
// The values' boxes paired with a caption, as their parent holds them.
QList<QLabel*> captionedValues(const QLabel* caption);
} // namespace ui
