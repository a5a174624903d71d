#pragma once
#include <QIcon>

class QAbstractButton;

namespace ui {

// The pictures of the buttons that show no caption, drawn so they look the same on every desktop.
enum class Picture { Search, Clear, Confirm, Cancel };
QIcon picture(Picture p);

// A button that shows only a picture: its tool tip tells a mouse user what it does, its
// accessible name tells a screen reader.
void pictureButton(QAbstractButton* b, Picture p, const QString& name, const QString& tip);

} // namespace ui
