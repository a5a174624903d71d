#pragma once
#include <QString>

class QWidget;

namespace ui {
// The caption an input or a value's box was paired with (nameInputs), as it reads now; empty
// when none is shown.
QString captionHeard(const QWidget* w);
} // namespace ui
