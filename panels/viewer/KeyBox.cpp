/*
 * Filters typed keys, decides what Enter does and completes the key on leaving, all by the rules
 * of a KeyKind. The free functions apply one kind to one key or text, and KeyBox picks the kind
 * for them. Typing may follow the option box, while Enter and leaving follow the label's caption.
 * The list of kinds must not be empty, since both choices fall back to its first entry.
 */
#include "panels/viewer/KeyBox.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

namespace viewer {

const KeyKind* kindIn(const QList<KeyKind>& kinds, const QString& codeOrLabel) {
    for (const KeyKind& k : kinds)
        if (k.code == codeOrLabel || k.label == codeOrLabel) return &k;
    return nullptr;
}

// The sign list narrows free text only. With "-" as its one sign, "-" and "7" pass and "#" gives
// 0, while Backspace (8) and Enter (13) stay allowed.
int filterKey(const KeyKind& kind, int key, int* typedP) {
    const int kept = kind.keeps ? kind.keeps(key, kind.freeText, typedP) : key;
    // The letter still counts under a kind that does not take it, but never gets in.
    if (key == 'P' && !kind.labelLetter) return 0;
    if (!kept || !kind.freeText || kind.freeSigns.isEmpty()) return kept;
    const bool letterOrDigit = (key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
    return letterOrDigit || key == 8 || key == 13 || kind.freeSigns.contains(QChar(key)) ? kept : 0;
}

// No value means the lookup may run; an empty string means stop without a message. An empty box
// therefore stops even under a kind that has no message for it.
std::optional<QString> enterStop(const KeyKind& kind, const QString& typed) {
    if (typed.isEmpty()) return kind.emptyMessage;
    if (!kind.stops) return std::nullopt;
    return kind.stops(kind.label, typed, kind.refusesLetterAlone);
}

QString leftKey(const KeyKind& kind, const QString& typed) {
    return kind.completesLabel && kind.completes ? kind.completes(typed) : typed;
}

KeyBox::KeyBox(ui::TextBox* box, ui::Label* kindLabel, QList<KeyKind> kinds, bool countsLetter)
    : m_box(box), m_label(kindLabel), m_kinds(std::move(kinds)), m_countsLetter(countsLetter) {}

// The caption itself is the state, so a label changed from outside changes the kind as well.
const KeyKind& KeyBox::kind() const {
    for (const KeyKind& k : m_kinds)
        if (k.label == m_label->Caption()) return k;
    return m_kinds.first();
}

const KeyKind& KeyBox::filterKind() const {
    if (!m_option) return kind();
    const KeyKind* k = kindIn(m_kinds, m_option->Text());
    return k ? *k : m_kinds.first();
}

const KeyKind* KeyBox::mark(const QString& code) {
    for (const KeyKind& k : m_kinds) {
        if (k.code != code) continue;
        m_label->setCaption(k.label);
        // Colour 0 leaves the background of the kind marked before.
        if (k.colour) m_label->setBackColor(k.colour);
        return &k;
    }
    return nullptr;
}

// An unlisted code returns before the label, the box or the focus is touched.
const KeyKind* KeyBox::choose(const QString& code, bool focus) {
    const KeyKind* k = mark(code);
    if (!k) return nullptr;
    m_box->setVisible(true);
    if (!k->keepsKeyOnChoice) m_box->clear();
    if (focus) m_box->setFocus();
    return k;
}

int KeyBox::keyPress(int key) { return filterKey(filterKind(), key, m_countsLetter ? counter() : nullptr); }

bool KeyBox::enterStops() const {
    const auto stop = enterStop(kind(), m_box->text());
    if (!stop) return false;
    if (!stop->isEmpty()) ui::MsgBox(*stop, ui::vbOKOnly);
    return true;
}

void KeyBox::press(int& key, const std::function<void()>& lookUp) {
    if (key != 13) {
        key = keyPress(key);
        return;
    }
    // Enter is taken from the box before the lookup, so it is consumed whether or not the kind
    // stops it.
    key = 0;
    if (!enterStops()) lookUp();
}

void KeyBox::leave() {
    // The text is rewritten only under a kind that completes it.
    if (kind().completesLabel) m_box->setText(leftKey(kind(), m_box->text()));
}

// Places are in twips with a margin of 120 on both sides, so a frame 4000 wide gives a label and
// key box of 3760.
QList<FormFrame::Control> keyFrame(const FormFrame::Name& box, const QString& parent, int width, const FormFrame::Name& kindLabel,
                                   const QString& kindCaption, const QList<KeyOption>& options) {
    using K = FormFrame::Kind;
    QList<FormFrame::Control> rows{{K::Frame, box, parent, 120, 720, width, 1680}};
    for (const KeyOption& o : options) rows << FormFrame::Control{K::Option, o.name, box, o.left, 240, o.width, 285, QString::fromUtf8(o.caption)};
    rows << FormFrame::Control{K::Label, kindLabel, box, 120, 660, width - 240, 330, kindCaption}
         << FormFrame::Control{K::TextBox, QStringLiteral("TXTNUMERO"), box, 120, 1080, width - 240, 390, {}, 0, 60};
    return rows;
}

QList<FormFrame::Control> keyFrameInColumn(const FormFrame::Name& box, const QString& parent, const QString& caption,
                                           const FormFrame::Name& kindLabel, const QString& kindCaption, const QList<KeyOption>& options) {
    using K = FormFrame::Kind;
    using C = FormFrame::Control;
    QList<C> rows{C::inBox(K::Frame, box, parent, caption)};
    int column = 0;
    // Options take columns 0, 1, 2 and on in the first row, in list order.
    for (const KeyOption& o : options) rows << C::inCell(K::Option, o.name, box, 0, column++, QString::fromUtf8(o.caption));
    rows << C::inCell(K::Label, kindLabel, box, 1, 0, kindCaption);
    C key = C::inCell(K::TextBox, QStringLiteral("TXTNUMERO"), box, 1, 1, {}, int(options.size()));
    key.length = 60;
    return rows << key;
}

} // namespace viewer
