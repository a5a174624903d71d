#include "base/TypedText.h"

#include <QChar>
#include <QStringList>

namespace typed {
namespace {

struct Met {
    Kind kind;
    char32_t code;
    qsizetype size;   // UTF-16 units
};

// The code point that ends just before `i` (0: none, or half a character).
char32_t before(QStringView t, qsizetype i) {
    if (i <= 0) return 0;
    const QChar c = t.at(i - 1);
    if (c.isLowSurrogate() && i >= 2 && t.at(i - 2).isHighSurrogate()) return QChar::surrogateToUcs4(t.at(i - 2), c);
    return c.isSurrogate() ? 0 : c.unicode();
}

// The code point that starts at `i` (0: none, or half a character).
char32_t startingAt(QStringView t, qsizetype i) {
    if (i >= t.size()) return 0;
    const QChar c = t.at(i);
    if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) return QChar::surrogateToUcs4(c, t.at(i + 1));
    return c.isSurrogate() ? 0 : c.unicode();
}

bool isTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }

// A picture an emoji sequence is made of: a symbol, or a skin tone that modifies one.
bool pictograph(char32_t c) {
    return c != 0 && (QChar::category(c) == QChar::Symbol_Other || (c >= 0x1F3FB && c <= 0x1F3FF));
}

// Whether the invisible character `c` at `i` (of `size` units) joins an emoji sequence: a joiner
// between two pictures, a variation selector after a picture (or a keycap's digit), the tags of a
// flag after its black flag.
bool joinsEmoji(QStringView t, qsizetype i, qsizetype size, char32_t c) {
    const char32_t prev = before(t, i), next = startingAt(t, i + size);
    if (c == 0x200D) return (pictograph(prev) || prev == 0xFE0F) && pictograph(next);
    if (c == 0xFE0E || c == 0xFE0F)
        return pictograph(prev) || ((prev == '#' || prev == '*' || (prev >= '0' && prev <= '9')) && next == 0x20E3);
    if (isTag(c)) return prev == 0x1F3F4 || (isTag(prev) && prev != 0xE007F);
    return false;
}

Met at(QStringView t, qsizetype i) {
    const QChar c = t.at(i);
    const bool pair = c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate();
    const char32_t u = pair ? QChar::surrogateToUcs4(c, t.at(i + 1)) : char32_t(c.unicode());
    const qsizetype size = pair ? 2 : 1;
    if (!pair && c.isSurrogate()) return {Kind::Half, u, 1};
    if (u == '\t') return {Kind::Tab, u, 1};
    if (u == '\n' || (u == '\r' && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n'))) return {Kind::LineBreak, u, 1};
    if (u == '\r' || u == 0x85 || u == 0x2028 || u == 0x2029) return {Kind::OtherBreak, u, 1};
    if (QChar::category(u) == QChar::Other_Control) return {Kind::Control, u, 1};
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) return {Kind::Direction, u, 1};
    if (isInvisible(u) && !joinsEmoji(t, i, size, u)) return {Kind::Invisible, u, size};
    return {Kind::Text, u, size};
}

bool holds(Kind k, Lines lines) {
    if (k == Kind::Text) return true;
    return lines == Lines::Many && (k == Kind::Tab || k == Kind::LineBreak || k == Kind::Invisible);
}

bool isBreak(Kind k) { return k == Kind::LineBreak || k == Kind::OtherBreak; }

} // namespace

bool isInvisible(char32_t c) {
    if (QChar::category(c) == QChar::Other_Format) return true;
    // The default-ignorable characters of other categories: marks, fillers, unassigned places
    // kept for such characters.
    static constexpr char32_t kRanges[][2] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x200B, 0x200F},
        {0x2060, 0x206F}, {0x3164, 0x3164}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& r : kRanges)
        if (c >= r[0] && c <= r[1]) return true;
    return false;
}

Flaw firstFlaw(QStringView text, Lines lines) {
    for (qsizetype i = 0; i < text.size();) {
        const Met m = at(text, i);
        if (!holds(m.kind, lines)) return {i, m.kind, m.code};
        i += m.size;
    }
    return {};
}

qsizetype characters(QStringView text) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++n) i += at(text, i).size;
    return n;
}

Paste pasted(QStringView text, Lines lines) {
    if (lines == Lines::One)
        while (!text.isEmpty() && isBreak(at(text, text.size() - 1).kind)) text.chop(1);
    Paste out;
    out.kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const Met m = at(text, i);
        const QStringView piece = text.mid(i, m.size);
        i += m.size;
        if (holds(m.kind, lines)) {
            out.kept += piece;
        } else if (lines == Lines::One && (m.kind == Kind::Tab || isBreak(m.kind))) {
            // A CR LF is one break, one space.
            if (!(m.code == '\n' && piece.data() > text.data() && *(piece.data() - 1) == QLatin1Char('\r'))) out.kept += QLatin1Char(' ');
        } else if (m.kind == Kind::OtherBreak) {
            out.kept += QLatin1Char('\n');
        } else {
            out.dropped << m.code;
        }
    }
    return out;
}

QString named(const QList<char32_t>& codes) {
    QStringList names;
    for (const char32_t c : codes) names << QStringLiteral("U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    return names.join(QLatin1Char(' '));
}

} // namespace typed
