/*
 * Edits text under a mask by overwriting characters in place. MaskLine hands its keys to the box's
 * typed(), which has apply() work out the new text and cursor and then raises Change if the text
 * differs. Under a mask with "#", setMask, setText and apply keep the text as long as the mask, so
 * one index serves both. Under any other mask the keys go to QLineEdit's own editing.
 */
#include "platform/MaskEdBox.h"
#include "base/RuntimeError.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace ui {

MaskLine::MaskLine(MaskEdBox* box) : QLineEdit(box), m_box(box) {
    // Text reaches the box only through the mask engine.
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setAcceptDrops(false);
}

void MaskLine::keyPressEvent(QKeyEvent* e) {
    if (m_box->freeEntry()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // The event stays accepted, so Qt does not pass it on to the box, whose own keyPressEvent
    // would apply the same key twice.
    m_box->typed(e);
}

void MaskLine::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // The Tab key selects a box's whole text, the cursor after it: typed digits would find no
    // place there. They go into the first open place, else over the first digit.
    if (m_box->freeEntry()) return;
    const Qt::FocusReason r = e->reason();
    if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::ShortcutFocusReason) return;
    const QString t = text();
    // In "12/__/____" the search stops at 3, past the literal; in a filled box it runs to the end
    // and falls back to 0.
    int at = 0;
    while (at < t.size() && !(m_box->isPlace(at) && t.at(at) == QLatin1Char('_'))) ++at;
    if (at >= t.size()) at = 0;
    deselect();
    setCursorPosition(at);
}

void MaskLine::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Only a move to another control of the same form counts.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    if (m_box->LostFocus) m_box->LostFocus();
}

MaskEdBox::MaskEdBox(const QString& name, QWidget* parent, const QString& mask) : QWidget(parent) {
    setObjectName(name);
    m_line = new MaskLine(this);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_line);
    setFocusProxy(m_line);
    // Must follow the creation of m_line, through which setMask shows the empty text.
    setMask(mask);
}

void MaskEdBox::keyPressEvent(QKeyEvent* e) {
    if (freeEntry()) QApplication::sendEvent(m_line, e);
    else typed(e);
}

QString MaskEdBox::emptyText() const {
    QString t = m_mask;
    for (int i = 0; i < t.size(); ++i)
        if (t.at(i) == QLatin1Char('#')) t[i] = QLatin1Char('_');
    return t;
}

void MaskEdBox::setMask(const QString& mask) {
    m_mask = mask;
    m_line->setMaxLength(freeEntry() && !mask.isEmpty() ? 32767 : std::max<int>(int(mask.size()), 1));
    if (mask.isEmpty()) m_line->setMaxLength(32767);
    show(emptyText(), 0);
}

// Under "##/##/####", "1_/05/2024" fits, but "1/05/2024" is one character short and does not.
// Places take ASCII digits only, though isDigit() alone would accept those of other scripts.
bool MaskEdBox::fits(const QString& text) const {
    if (freeEntry()) return true;
    if (text.isEmpty() || text == emptyText()) return true;
    if (text.size() != m_mask.size()) return false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (isPlace(i)) {
            if (!(ch.isDigit() && ch.unicode() < 128) && ch != QLatin1Char('_')) return false;
        } else if (ch != m_mask.at(i)) {
            return false;
        }
    }
    return true;
}

void MaskEdBox::setText(const QString& text) {
    if (!fits(text))
        throw RuntimeError(QStringLiteral("%1: \"%2\" não cabe na máscara \"%3\"").arg(objectName(), text, m_mask));
    show(text.isEmpty() && !freeEntry() ? emptyText() : text, 0);
}

// "12/__/____" gives "12". A digit that is a literal of the mask is left out; in free entry every
// digit counts.
QString MaskEdBox::ClipText() const {
    QString out;
    const QString t = Text();
    for (int i = 0; i < t.size(); ++i)
        if ((freeEntry() || isPlace(i)) && t.at(i).isDigit()) out += t.at(i);
    return out;
}

void MaskEdBox::show(const QString& text, int cursor) {
    m_line->setText(text);
    // Comes second because QLineEdit::setText moves the cursor to the end.
    m_line->setCursorPosition(cursor);
}

// Comparing the texts keeps Change silent for cursor moves, refused keys and a digit typed over
// itself.
void MaskEdBox::typed(QKeyEvent* e) {
    const QString before = Text();
    apply(e);
    if (Change && Text() != before) Change();
}

void MaskEdBox::apply(QKeyEvent* e) {
    QString t = Text();
    int pos = m_line->cursorPosition();
    const int n = int(m_mask.size());
    switch (e->key()) {
    case Qt::Key_Left: m_line->setCursorPosition(std::max(0, pos - 1)); return;
    case Qt::Key_Right: m_line->setCursorPosition(std::min(n, pos + 1)); return;
    case Qt::Key_Home: m_line->setCursorPosition(0); return;
    case Qt::Key_End: m_line->setCursorPosition(n); return;
    case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Escape:
        return;   // seen by KeyPress already; no default action
    // Steps back over literals: in "12/__/____" with the cursor at 3, the "2" at 1 is cleared and
    // the cursor lands there. The text never gets shorter.
    case Qt::Key_Backspace: {
        int i = pos - 1;
        while (i >= 0 && !isPlace(i)) --i;
        if (i >= 0) {
            t[i] = QLatin1Char('_');
            show(t, i);
        }
        return;
    }
    case Qt::Key_Delete: {
        int i = pos;
        while (i < n && !isPlace(i)) ++i;
        if (i < n) {
            t[i] = QLatin1Char('_');
            show(t, pos);
        }
        return;
    }
    default: break;
    }
    const QString s = e->text();
    if (s.size() != 1 || !s.at(0).isDigit() || s.at(0).unicode() >= 128) return;   // only digits fill a place
    int i = pos;
    while (i < n && !isPlace(i)) ++i;
    if (i >= n) return;
    t[i] = s.at(0);
    // The cursor skips literals ahead: a digit put at 1 of "##/##/####" leaves it at 3. After the
    // last place it stands at n, where further digits are ignored.
    int next = i + 1;
    while (next < n && !isPlace(next)) ++next;
    show(t, next);
}

} // namespace ui
