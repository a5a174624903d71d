/*
 * Holds the text to a limit at three points: keyPressEvent refuses keys, insertFromMimeData trims
 * pastes, and the textChanged handler cuts whatever else gets in. The handler also lowers m_kept,
 * the allowance of a stored text over the limit.
 */
#include "platform/MultiLineTextBox.h"
#include "platform/Paste.h"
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
        // With a limit of 10 and a stored text of 12, up to 12 pass. Shortened to 11, the
        // allowance drops to 11; at 10 it becomes 0 and the plain limit holds.
        const int most = std::max(m_max, m_kept);
        if (m_max > 0 && typed::characters(toPlainText()) > most) {
            // Text that arrived another way (an input method) is cut to the limit too.
            const QSignalBlocker b(this);
            QTextCursor c(document());
            // The limit counts characters but a cursor position counts UTF-16 units, hence the
            // size of the fitting text.
            c.setPosition(int(firstFitting(toPlainText(), most).size()));
            c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
        m_kept = std::min(m_kept, int(typed::characters(toPlainText())));
        if (m_kept <= m_max) m_kept = 0;
        if (Change) Change();
    });
}

namespace {
// A NUL is no character of a text box: dropped however it arrives.
QString withoutNul(QString t) { return t.remove(QChar(0)); }
} // namespace

void MultiLineTextBox::setText_(const QString& t) {
    const QString clean = withoutNul(t);
    m_kept = 0;
    setPlainText(m_max > 0 ? firstFitting(clean, m_max) : clean);
}

void MultiLineTextBox::setStoredText(const QString& t) {
    const QString clean = withoutNul(t);
    // Set before setPlainText, whose textChanged would otherwise cut the text to m_max.
    m_kept = int(typed::characters(clean));
    setPlainText(clean);
}

// Selected text counts as free, since typing or pasting replaces it: a full box of 10 with 3
// selected has room for 3. Negative for a stored text over the limit; meaningless when m_max is 0,
// which callers handle.
int MultiLineTextBox::room() const {
    return m_max - int(typed::characters(toPlainText())) + int(typed::characters(textCursor().selectedText()));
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
    const QString t = pasteIntoLines(source->text(), room(), m_max);
    if (!t.isEmpty()) insertPlainText(t);
}

} // namespace ui
