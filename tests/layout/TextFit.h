#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// Whether a control's text has the room it is drawn in, measured as the style draws it: the
// control's own font, its frame, margins and indent, the indicator of an option or check box,
// the arrow of a selection list, the inner margins of a text box.
namespace textfit {

// The rectangle a label draws its text in: inside its frame and margin, less the indent a
// framed label keeps on its aligned side.
QRect labelRoom(const QLabel* l);
// The width a selection list shows its choice in.
int comboRoom(const QComboBox* c);
// The characters a text box takes (a program's box counts them as its column does).
int lengthOf(const QLineEdit* e);

// What of the control's text does not fit (empty when all of it does): a caption, value,
// selection or typed text wider than its room, a wrapped text taller than its box or with a
// word wider than it. A text box is also measured with the widest text its declared length
// of a code or number takes, a masked box with its mask filled by the widest digits.
// `mayElide`: a one-line text may end in "…".
QString cut(const QWidget* w, bool mayElide = false);

// A caption a layout sizes, wrapped onto a second line that leaves a lone ".:" there, or a lone
// word of a caption of a few words: a short caption meant for one line that its cell is too
// narrow for.
QString stranded(const QLabel* l);

// A grid whose heading is narrower than its text, that shows a horizontal scroll bar though
// the columns it was given fit its width, or that is shown scrolled away from its left edge.
QStringList gridFaults(const QAbstractItemView* grid);

// A heading that stands over a row of boxes by blanks between its parts: each part must lie
// over one box of the row beneath it, as many parts as boxes.
QString spacedHeading(const QLabel* heading, const QList<QWidget*>& siblings);

} // namespace textfit
