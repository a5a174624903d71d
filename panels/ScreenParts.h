#pragma once
#include "common/Frame.h"

#include <QList>
#include <QString>

class QObject;
class QVBoxLayout;
class QWidget;

namespace ui {
class Frame;
class Label;
class TabStrip;
} // namespace ui

// Parts the service screens build alike.
namespace screenparts {

// A value box: a sunken white panel one text line high. A value that may run long is elided
// by the width it gets (`elide`), never widening its row.
ui::Label* valueLabel(const QString& name, QWidget* parent, bool visible = true, bool elide = false);

// The form's label of that name; a name the form does not have is the program's fault.
ui::Label* labelOf(const QObject* form, const QString& name);

// A tab page's layout, and a frame filling the page.
QVBoxLayout* pageLayout(QWidget* page);
ui::Frame* pageFrame(ui::TabStrip* strip, int index, const QString& name, const QString& title);

// The foot of a service viewer as control rows: the help line, then help, cancel and exit.
QList<FormFrame::Control> viewerFoot();

} // namespace screenparts
