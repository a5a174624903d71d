#include "base/TypedText.h"

#include <QChar>
#include <QStringList>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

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

bool has(char32_t c, UProperty p) { return c != 0 && u_hasBinaryProperty(UChar32(c), p); }

bool isTag(char32_t c) { return c >= 0xE0020 && c <= 0xE007F; }
constexpr char32_t kCancelTag = 0xE007F;

qsizetype unitsOf(char32_t c) { return QChar::requiresSurrogates(c) ? 2 : 1; }

// Whether ICU lists the text as an emoji sequence of the kind `p` (a property of strings).
bool sequenceIs(QStringView text, UProperty p) {
    return u_stringHasBinaryProperty(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()), p);
}

// A picture a joiner joins (Extended_Pictographic: the emoji and the symbols made to become one,
// a degree sign, a check mark or a line of a box drawing none of them).
bool pictograph(char32_t c) { return has(c, UCHAR_EXTENDED_PICTOGRAPHIC); }

// A character an emoji or text presentation selector follows: an emoji character that is more
// than a piece of a sequence (a digit, a regional indicator and a skin tone are pieces; a digit
// takes one only in a keycap).
bool takesSelector(char32_t c) { return has(c, UCHAR_EMOJI) && !has(c, UCHAR_EMOJI_COMPONENT); }

// The longest run of tags a flag spells (a region and its subdivision); a longer one is no flag.
constexpr qsizetype kLongestTagRun = 16;

// Whether the tag at `i` belongs to a flag of tags: a black flag, the tags that spell a region,
// the cancel tag, which ICU lists as an emoji tag sequence whole. Any other run of tags shows
// nothing after its base.
bool inFlag(QStringView t, qsizetype i) {
    // Back to the first tag of the run and its base (a tag is two units).
    qsizetype start = i;
    for (qsizetype n = 0; n < kLongestTagRun; ++n) {
        const char32_t p = before(t, start);
        if (!isTag(p) || p == kCancelTag) break;
        start -= 2;
    }
    const char32_t base = before(t, start);
    if (base == 0) return false;
    start -= unitsOf(base);
    // On to the cancel tag that ends it.
    qsizetype end = i;
    for (qsizetype n = 0; n <= kLongestTagRun; ++n) {
        const char32_t c = startingAt(t, end);
        if (!isTag(c)) return false;
        end += 2;
        if (c == kCancelTag) return sequenceIs(t.mid(start, end - start), UCHAR_RGI_EMOJI_TAG_SEQUENCE);
    }
    return false;
}

// The base of the emoji element that ends just before `i`: back over its presentation selector,
// its skin tone (after a character that takes one) or its flag's tags.
char32_t elementBase(QStringView t, qsizetype i) {
    char32_t c = before(t, i);
    if (c == 0xFE0F) c = before(t, --i);
    if (has(c, UCHAR_EMOJI_MODIFIER)) {
        i -= unitsOf(c);
        c = before(t, i);
        return has(c, UCHAR_EMOJI_MODIFIER_BASE) ? c : 0;
    }
    if (c == kCancelTag)
        for (qsizetype n = 0; isTag(c) && n <= kLongestTagRun + 1; ++n) c = before(t, i -= 2);
    return c;
}

// Whether the emoji element that ends just before `i` shows as an emoji, not as a symbol of the
// text: a pictograph that is one by default (Emoji_Presentation), one that asks for it with
// U+FE0F, one that takes a skin tone, a flag of tags. A copyright sign, a check mark, an arrow
// are emoji shown as text unless so asked.
bool shownAsEmojiBefore(QStringView t, qsizetype i) {
    const char32_t last = before(t, i);
    const char32_t base = elementBase(t, i);
    if (!pictograph(base)) return false;
    if (last == 0xFE0F || has(last, UCHAR_EMOJI_MODIFIER)) return true;
    return has(base, UCHAR_EMOJI_PRESENTATION);
}

// The same of the element that starts at `i`.
bool shownAsEmojiAt(QStringView t, qsizetype i) {
    const char32_t c = startingAt(t, i);
    if (!pictograph(c)) return false;
    if (has(c, UCHAR_EMOJI_PRESENTATION)) return true;
    const char32_t after = startingAt(t, i + unitsOf(c));
    return after == 0xFE0F || (has(after, UCHAR_EMOJI_MODIFIER) && has(c, UCHAR_EMOJI_MODIFIER_BASE));
}

// Whether the invisible character `c` at `i` (of `size` units) belongs to an emoji sequence: a
// joiner between two emoji shown as emoji, a presentation selector after a character that takes
// one (or a keycap's digit before its keycap), the tags of a flag.
bool joinsEmoji(QStringView t, qsizetype i, qsizetype size, char32_t c) {
    const char32_t prev = before(t, i), next = startingAt(t, i + size);
    // Every sequence of joined emoji ICU lists is of these (PlainTextTest reads them all).
    if (c == 0x200D) return shownAsEmojiBefore(t, i) && shownAsEmojiAt(t, i + size);
    if (has(c, UCHAR_VARIATION_SELECTOR)) {
        if (c != 0xFE0E && c != 0xFE0F) return false;   // the others choose a glyph of a letter or ideograph
        if (takesSelector(prev)) return true;
        // A keycap: its digit, '#' or '*', the selector, the keycap mark.
        return prev != 0 && next == 0x20E3 && sequenceIs(t.mid(i - unitsOf(prev), unitsOf(prev) + size + 1), UCHAR_EMOJI_KEYCAP_SEQUENCE);
    }
    if (isTag(c)) return inFlag(t, i);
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
    // A format character, or one Unicode says to show nothing of when a font has no glyph for it
    // (a filler, a selector, a mark, a place kept for such characters).
    return u_charType(UChar32(c)) == U_FORMAT_CHAR || has(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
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
