#pragma once

#include <QString>

class QObject;
class QWidget;

namespace ui {
class Label;
}

// The value boxes of the service screens: a sunken white panel one text line high. A
// value that may run long is elided by the width it gets (`elide`), never widening its row.
namespace valuelabel {

ui::Label* make(const QString& name, QWidget* parent, bool visible = true, bool elide = false);

// The form's label of that name; a name the form does not have is the program's fault.
ui::Label* of(const QObject* form, const QString& name);

} // namespace valuelabel
