/*
 * Keeps the box's text within its limit and free of NULs. cap() does the cutting: it runs on each
 * textChanged and again from setText and setMaxLength, since a new limit alone raises no signal.
 * Pasted text is trimmed before it goes in.
 */
#include "platform/TextArea.h"

#include "platform/Paste.h"

#include <QMimeData>
#include <QTextCursor>

namespace ui {

TextArea::TextArea(const QString& name, QWidget* parent, int maxLength) : QPlainTextEdit(parent), m_maxLength(maxLength) {
    setObjectName(name);
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(this, &QPlainTextEdit::textChanged, this, &TextArea::cap);
}

void TextArea::setText(const QString& t) {
    setPlainText(t);
    cap();
}

void TextArea::setMaxLength(int n) {
    m_maxLength = n;
    cap();
}

void TextArea::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    // The selection is about to be replaced, so it counts as room: limit 10, 8 characters present,
    // 3 selected gives 5.
    const qsizetype room = m_maxLength - typed::characters(toPlainText()) + typed::characters(textCursor().selectedText());
    const QString t = pasteIntoLines(source->text(), room, m_maxLength);
    if (!t.isEmpty()) insertPlainText(t);
}

void TextArea::cap() {
    QString t = toPlainText();
    const bool nul = t.contains(QChar(0));   // no character of a text box: dropped
    if (!nul && (m_maxLength <= 0 || typed::characters(t) <= m_maxLength)) return;
    QTextCursor c = textCursor();
    int at = c.position();
    if (nul) {
        at -= int(t.left(at).count(QChar(0)));
        t.remove(QChar(0));
    }
    // Keep the first characters, as a column counts them; the cursor stays where it was, at most
    // at the end.
    const int n = int(m_maxLength > 0 ? firstFitting(t, m_maxLength).size() : t.size());
    at = std::min(at, n);
    // Unblocked, setPlainText would raise textChanged and enter cap() again. It also sends the
    // cursor to the start, so the saved position is put back.
    const QSignalBlocker quiet(this);
    setPlainText(t.left(n));
    c = textCursor();
    c.setPosition(at);
    setTextCursor(c);
}

} // namespace ui
