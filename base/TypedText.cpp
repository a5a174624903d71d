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

Met at(QStringView t, qsizetype i) {
    const QChar c = t.at(i);
    if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate())
        return {Kind::Text, QChar::surrogateToUcs4(c, t.at(i + 1)), 2};
    const char32_t u = c.unicode();
    if (c.isSurrogate()) return {Kind::Half, u, 1};
    if (u == '\t') return {Kind::Tab, u, 1};
    if (u == '\n' || u == '\r') return {Kind::LineBreak, u, 1};
    if (u == 0x85 || u == 0x2028 || u == 0x2029) return {Kind::OtherBreak, u, 1};
    if (c.category() == QChar::Other_Control) return {Kind::Control, u, 1};
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069)) return {Kind::Direction, u, 1};
    return {Kind::Text, u, 1};
}

bool holds(Kind k, Lines lines) {
    if (k == Kind::Text) return true;
    return lines == Lines::Many && (k == Kind::Tab || k == Kind::LineBreak);
}

bool isBreak(Kind k) { return k == Kind::LineBreak || k == Kind::OtherBreak; }

} // namespace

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
