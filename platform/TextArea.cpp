#include "platform/TextArea.h"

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

void TextArea::cap() {
    if (m_maxLength <= 0) return;
    const QString t = toPlainText();
    if (t.size() <= m_maxLength) return;
    // Keep the first characters; the cursor stays where it was, at most at the end.
    int n = m_maxLength;
    if (t.at(n - 1).isHighSurrogate()) --n;   // never half a character
    QTextCursor c = textCursor();
    const int at = std::min(c.position(), n);
    const QSignalBlocker quiet(this);
    setPlainText(t.left(n));
    c = textCursor();
    c.setPosition(at);
    setTextCursor(c);
}

} // namespace ui
