#pragma once
#include <QIcon>

class QAbstractButton;
class QPushButton;

namespace ui {

// The pictures of the buttons that show no caption, drawn so they look the same on every desktop.
enum class Picture { Search, Clear, Confirm, Cancel };
QIcon picture(Picture p);

// A button that shows only a picture: its tool tip tells a mouse user what it does, its
// accessible name tells a screen reader.
void pictureButton(QAbstractButton* b, Picture p, const QString& name, const QString& tip);

// A caption longer than its narrow button: the button keeps its text (and its mnemonic) but
// shows it through a word-wrapping label laid over its face. Call it once the button is placed.
void wrapCaption(QPushButton* b);

} // namespace ui
