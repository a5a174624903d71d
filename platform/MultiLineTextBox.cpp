#include "platform/MultiLineTextBox.h"
#include "platform/Ui.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <algorithm>

namespace ui {

MultiLineTextBox::MultiLineTextBox(const QString& name, QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(name);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box as it leaves every other control.
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        const int most = std::max(m_max, m_kept);
        if (m_max > 0 && toPlainText().size() > most) {
            // Text that arrived another way (an input method) is cut to the limit too.
            const QSignalBlocker b(this);
            QTextCursor c(document());
            c.setPosition(most);
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        m_kept = std::min(m_kept, int(toPlainText().size()));
        if (m_kept <= m_max) m_kept = 0;
        if (Change) Change();
    });
}

namespace {
// A NUL is no character of a text box: dropped however it arrives.
QString withoutNul(QString t) { return t.remove(QChar(0)); }

// A pasted text keeps its tabs and line breaks; any other control character (SOH, ESC, ...)
// is no text a person typed and is dropped.
QString withoutControls(const QString& t) {
    QString out;
    out.reserve(t.size());
    for (const QChar c : t)
        if (c.category() != QChar::Other_Control || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) out += c;
    return out;
}

// The first n characters, never half of one.
QString firstOf(const QString& t, int n) {
    if (n > 0 && n < t.size() && t.at(n - 1).isHighSurrogate()) --n;
    return t.left(std::max(0, n));
}
} // namespace

void MultiLineTextBox::setText_(const QString& t) {
    const QString clean = withoutNul(t);
    m_kept = 0;
    setPlainText(m_max > 0 ? clean.left(m_max) : clean);
}

void MultiLineTextBox::setStoredText(const QString& t) {
    const QString clean = withoutNul(t);
    m_kept = int(clean.size());
    setPlainText(clean);
}

int MultiLineTextBox::room() const {
    return m_max - int(toPlainText().size()) + int(textCursor().selectedText().size());
}

void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
    const bool adds = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                      (!e->text().isEmpty() && e->text().at(0).isPrint());
    if (m_max > 0 && adds && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && room() <= 0) {
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
    QString t = withoutControls(source->text());
    const int pasted = int(t.size());
    if (m_max > 0 && pasted > room()) {
        // Cut to what the box keeps, and the user is told how much of the paste is in.
        t = firstOf(t, room());
        if (!t.isEmpty()) insertPlainText(t);
        MsgBox(QStringLiteral("O TEXTO COLADO TEM %1 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO %2: ").arg(pasted).arg(m_max) +
                   (t.isEmpty() ? QStringLiteral("NADA FOI COLADO") : QStringLiteral("SOMENTE OS PRIMEIROS %1 FORAM COLADOS").arg(t.size())),
               vbOKOnly | vbExclamation);
        return;
    }
    if (!t.isEmpty()) insertPlainText(t);
}

} // namespace ui
