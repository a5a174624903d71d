#pragma once
#include "forms/Frame.h"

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

// A tab page's layout (the one it has, else a new one), and a frame filling the page.
QVBoxLayout* pageLayout(QWidget* page);
ui::Frame* pageFrame(ui::TabStrip* strip, int index, const QString& name, const QString& title);
// The same frame as a row of the control list ("STRIP/n" its parent), and that listed frame
// put into its page's layout.
FormFrame::Control pageRow(const QString& strip, int index, const QString& name, const QString& title = QString());
ui::Frame* fillPage(ui::Frame* frame);

// The foot of a service viewer as control rows: the help line, then help, cancel and exit.
QList<FormFrame::Control> viewerFoot();

} // namespace screenparts
