#pragma once
// What a text box takes of a paste (Ctrl+V, the context menu, a middle click or a drop): the
// characters its field holds (base/TypedText.h), the rest dropped; and what it did not take,
// told through the message seam, so no part of a paste vanishes without a word.
#include "base/TypedText.h"

#include <QList>
#include <QString>

namespace ui {

// The first `room` characters of a text (a pair of surrogates is one), as a column counts them.
QString firstFitting(const QString& text, qsizetype room);

// Tells what a box left out of a paste: the characters it drops, and, when the paste did not fit
// the box's `most` characters, what it offered and what went in; says nothing when the paste went
// in whole.
void tellPaste(const QList<char32_t>& dropped, const QString& offered, const QString& kept, int most);

// A paste into a box of several lines that has `room` characters left of its `most` (0: no
// limit; characters as a column counts them): the text that goes in, the user told of what does not.
QString pasteIntoLines(const QString& text, qsizetype room, int most);

} // namespace ui
