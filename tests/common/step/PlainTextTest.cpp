// What a writer's text check takes of a typed text: a text of one line holds no character that
// shows nothing (a name that looks like another), the joiners of an emoji kept; a text of many
// lines holds those, and no CR but the one of a CR LF; a column's limit is counted in characters,
// and a TEXT column's refusal names the limit it applies.
#include "common/step/PlainText.h"

#include <gtest/gtest.h>
#include <unicode/uset.h>

namespace {

// The text of these code points (QString::fromUcs4 would take a U+FEFF first for a byte order mark).
QString u(std::initializer_list<char32_t> codes) {
    QString t;
    for (const char32_t c : codes) {
        if (QChar::requiresSurrogates(c)) t += QChar(QChar::highSurrogate(c)), t += QChar(QChar::lowSurrogate(c));
        else t += QChar(char16_t(c));
    }
    return t;
}

// A text's code points, as a failure shows them: "1F468 200D 1F469".
std::string codes(const QString& t) {
    QStringList out;
    for (const char32_t c : t.toUcs4()) out << QString::number(uint(c), 16).toUpper();
    return out.join(QLatin1Char(' ')).toStdString();
}

const QString kControl = QStringLiteral(" TEM UM CARACTERE DE CONTROLE (U+");
const QString kNotDone = QStringLiteral(" - NADA FOI GRAVADO");

TEST(PlainTextTest, ATextOfOneLineHoldsNoCharacterThatShowsNothing) {
    struct Case {
        const char* name;
        QString text;
        step::Lines lines;
        bool refused;
    };
    using step::Lines;
    const QString ana = QStringLiteral("ANA"), paula = QStringLiteral("PAULA");
    const auto inside = [&](char32_t c) { return ana + u({c}) + paula; };
    const Case cases[] = {
        // Direction marks, zero-width characters, fillers and selectors: refused in a name.
        {"left-to-right mark", inside(0x200E), Lines::One, true},
        {"right-to-left mark", inside(0x200F), Lines::One, true},
        {"arabic letter mark", inside(0x061C), Lines::One, true},
        {"zero-width space", inside(0x200B), Lines::One, true},
        {"zero-width non-joiner", inside(0x200C), Lines::One, true},
        {"zero-width joiner between letters", inside(0x200D), Lines::One, true},
        {"byte order mark", inside(0xFEFF), Lines::One, true},
        {"soft hyphen", inside(0x00AD), Lines::One, true},
        {"word joiner", inside(0x2060), Lines::One, true},
        {"invisible times", inside(0x2062), Lines::One, true},
        {"combining grapheme joiner", inside(0x034F), Lines::One, true},
        {"hangul fillers", ana + u({0x115F, 0x1160, 0x3164, 0xFFA0}), Lines::One, true},
        {"khmer inherent vowel", inside(0x17B4), Lines::One, true},
        {"mongolian selector and vowel separator", ana + u({0x180B, 0x180E}), Lines::One, true},
        {"a variation selector after a letter", inside(0xFE0F), Lines::One, true},
        {"arabic number sign", inside(0x0600), Lines::One, true},
        {"interlinear annotation", inside(0xFFF9), Lines::One, true},
        {"an unassigned ignorable place", inside(0xFFF0), Lines::One, true},
        {"shorthand format control", inside(0x1BCA0), Lines::One, true},
        {"musical beam", inside(0x1D173), Lines::One, true},
        {"a tag alone", inside(0xE0041), Lines::One, true},
        {"a supplementary variation selector", inside(0xE0100), Lines::One, true},
        {"a joiner ending an emoji", u({0x1F4DE, 0x200D}), Lines::One, true},
        {"a joiner before a letter", u({0x1F4DE, 0x200D}) + ana, Lines::One, true},
        // A symbol is no picture a joiner joins or a selector turns into one.
        {"a joiner after a degree sign", QStringLiteral("25°") + u({0x200D, 0x00A9}), Lines::One, true},
        {"a joiner between check marks", u({0x2713, 0x200D, 0x2713}), Lines::One, true},
        {"a joiner between lines of a box", u({0x2500, 0x200D, 0x2500}), Lines::One, true},
        {"a joiner after a skin tone on a symbol", u({0x00B0, 0x1F3FD, 0x200D, 0x1F4DE}), Lines::One, true},
        // Symbols that are emoji only when asked to show as one: a joiner between them as text
        // joins nothing.
        {"a joiner between copyright and trade mark signs", u({0x00A9, 0x200D, 0x2122}), Lines::One, true},
        {"a joiner between heavy check marks", u({0x2714, 0x200D, 0x2714}), Lines::One, true},
        {"a joiner between arrows", u({0x2194, 0x200D, 0x2194}), Lines::One, true},
        {"a joiner after a symbol as text, before an emoji", u({0x00A9, 0x200D, 0x1F4DE}), Lines::One, true},
        {"a joiner after an emoji, before a symbol as text", u({0x1F4DE, 0x200D, 0x2122}), Lines::One, true},
        {"a joiner after a symbol chosen as text", u({0x2764, 0xFE0E, 0x200D, 0x1F525}), Lines::One, true},
        {"a selector after a degree sign", QStringLiteral("25°") + u({0xFE0F}) + QStringLiteral(" C"), Lines::One, true},
        {"a selector after a digit with no keycap", u({'1', 0xFE0F}), Lines::One, true},
        {"a text selector in a keycap", u({'1', 0xFE0E, 0x20E3}), Lines::One, true},
        {"a selector after a regional indicator", u({0x1F1E7, 0xFE0F}), Lines::One, true},
        // Tags only spell a flag whole: a black flag, its region, the cancel tag.
        {"a black flag and tags with no end", u({0x1F3F4, 0xE0041, 0xE0042, 0xE0043}), Lines::One, true},
        {"a black flag and a tag space", u({0x1F3F4, 0xE0020, 0xE007F}), Lines::One, true},
        {"a black flag and a region no flag has", u({0x1F3F4, 0xE0075, 0xE0073, 0xE0063, 0xE0061, 0xE007F}), Lines::One, true},
        {"a flag's tags after a letter", ana + u({0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F}), Lines::One, true},
        {"a flag and tags after its end", u({0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F, 0xE0041}), Lines::One, true},
        {"a black flag and many tags", u({0x1F3F4}) + u({0xE0067}).repeated(40) + u({0xE007F}), Lines::One, true},
        // Emoji, and the joiners, selectors and tags of their sequences: one picture each.
        {"an emoji", QStringLiteral("TEL ") + u({0x1F4DE}), Lines::One, false},
        {"a family", u({0x1F468, 0x200D, 0x1F469, 0x200D, 0x1F467}), Lines::One, false},
        {"a red heart", u({0x2764, 0xFE0F}), Lines::One, false},
        {"a woman with a skin tone, running", u({0x1F3C3, 0x1F3FD, 0x200D, 0x2640, 0xFE0F}), Lines::One, false},
        {"a keycap", u({'1', 0xFE0F, 0x20E3}), Lines::One, false},
        {"a flag of tags", u({0x1F3F4, 0xE0067, 0xE0062, 0xE0065, 0xE006E, 0xE0067, 0xE007F}), Lines::One, false},
        {"a flag of regional indicators", u({0x1F1E7, 0x1F1F7}), Lines::One, false},
        {"a copyright sign as an emoji", u({0x00A9, 0xFE0F}), Lines::One, false},
        {"a heart as text", u({0x2764, 0xFE0E}), Lines::One, false},
        {"a rainbow flag", u({0x1F3F3, 0xFE0F, 0x200D, 0x1F308}), Lines::One, false},
        {"a pirate flag", u({0x1F3F4, 0x200D, 0x2620, 0xFE0F}), Lines::One, false},
        {"a woman with a skin tone, at a computer", u({0x1F469, 0x1F3FD, 0x200D, 0x1F4BB}), Lines::One, false},
        {"the flags of Scotland and Wales", u({0x1F3F4, 0xE0067, 0xE0062, 0xE0073, 0xE0063, 0xE0074, 0xE007F, 0x1F3F4, 0xE0067, 0xE0062, 0xE0077, 0xE006C, 0xE0073, 0xE007F}), Lines::One, false},
        {"a keycap of '#'", u({'#', 0xFE0F, 0x20E3}), Lines::One, false},
        {"a heart on fire", u({0x2764, 0xFE0F, 0x200D, 0x1F525}), Lines::One, false},
        {"symbols asked to show as emoji, joined", u({0x00A9, 0xFE0F, 0x200D, 0x2122, 0xFE0F}), Lines::One, false},
        {"people holding hands", u({0x1F9D1, 0x200D, 0x1F91D, 0x200D, 0x1F9D1}), Lines::One, false},
        {"a pointing finger with a skin tone, joined", u({0x261D, 0x1F3FD, 0x200D, 0x1F4DE}), Lines::One, false},
        // A text of many lines keeps them, and its line breaks, but a CR alone breaks no line
        // its readers see.
        {"many lines: marks and zero-width space", ana + u({0x200E, 0x200B, 0x00AD}) + paula, Lines::Many, false},
        {"many lines: LF", ana + QLatin1Char('\n') + paula, Lines::Many, false},
        {"many lines: CR LF", ana + QStringLiteral("\r\n") + paula, Lines::Many, false},
        {"many lines: a CR alone", ana + QLatin1Char('\r') + paula, Lines::Many, true},
        {"many lines: a CR at the end", ana + QLatin1Char('\r'), Lines::Many, true},
        {"many lines: a CR before CR LF", ana + QStringLiteral("\r\r\n") + paula, Lines::Many, true},
    };
    for (const Case& c : cases) {
        const step::TextField field{QStringLiteral("O NOME DO CONTATO"), 40, c.lines};
        const QString why = step::unfit(c.text, field);
        if (!c.refused) EXPECT_EQ(why, QString()) << c.name;
        else EXPECT_TRUE(why.startsWith(field.name + kControl) && why.endsWith(kNotDone)) << c.name << ": " << why.toStdString();
    }
}

// A refusal names the character a field cannot hold by its code, and its place among the text's
// characters (an emoji is one, however many units it spends), since an invisible one shows nowhere.
TEST(PlainTextTest, ARefusalNamesTheCharacterAndItsPlace) {
    const struct {
        const char* name;
        QString text;
        step::Lines lines;
        const char* refusal;
    } cases[] = {
        {"a joiner between letters", QStringLiteral("ANA") + u({0x200D}) + QStringLiteral("PAULA"), step::Lines::One,
         "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+200D) NA POSIÇÃO 4 - NADA FOI GRAVADO"},
        {"a joiner after an emoji, before a symbol", u({0x1F4DE, 0x00A9, 0x200D, 0x2122}), step::Lines::One,
         "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+200D) NA POSIÇÃO 3 - NADA FOI GRAVADO"},
        {"an escape in a text of many lines", QStringLiteral("A\r\nB") + u({0x1B}), step::Lines::Many,
         "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 5 - NADA FOI GRAVADO"},
        {"a tag alone, after a letter", QStringLiteral("A") + u({0xE0041}), step::Lines::One,
         "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+E0041) NA POSIÇÃO 2 - NADA FOI GRAVADO"},
        {"half a character", QStringLiteral("AB") + QChar(0xD83D), step::Lines::One,
         "O ASSUNTO DA MENSAGEM TEM UM CARACTERE INVÁLIDO (U+D83D) NA POSIÇÃO 3 - NADA FOI GRAVADO"},
    };
    for (const auto& c : cases) {
        const step::TextField field{QStringLiteral("O ASSUNTO DA MENSAGEM"), 150, c.lines};
        EXPECT_EQ(step::unfit(c.text, field), QString::fromUtf8(c.refusal)) << c.name;
    }
}

// Every emoji ICU lists (a character, a keycap, a flag, a skin tone, a sequence of joined
// emoji), alone and between words, is one a text of one line holds as it is.
TEST(PlainTextTest, EveryEmojiIcuListsIsHeld) {
    UErrorCode status = U_ZERO_ERROR;
    const char16_t pattern[] = u"[:RGI_Emoji:]";
    USet* set = uset_openPattern(pattern, -1, &status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const step::TextField field{QStringLiteral("O ASSUNTO DA MENSAGEM"), 0, step::Lines::One};
    int seen = 0, joined = 0;
    for (int32_t item = 0; item < uset_getItemCount(set); ++item) {
        UChar32 from = 0, to = 0;
        char16_t buffer[64];
        status = U_ZERO_ERROR;
        const int32_t length = uset_getItem(set, item, &from, &to, reinterpret_cast<UChar*>(buffer), 64, &status);
        ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
        QStringList emoji;
        if (length == 0)
            for (UChar32 c = from; c <= to; ++c) emoji << u({char32_t(c)});
        else
            emoji << QString(reinterpret_cast<const QChar*>(buffer), length);
        for (const QString& e : emoji) {
            ++seen;
            joined += e.contains(QChar(0x200D));
            EXPECT_EQ(step::unfit(e, field), QString()) << codes(e);
            EXPECT_EQ(step::unfit(QStringLiteral("OK ") + e + QStringLiteral(" OK"), field), QString()) << codes(e);
        }
    }
    uset_close(set);
    EXPECT_GT(seen, 3000);
    EXPECT_GT(joined, 1000);
}

// A TEXT column holds 65535 bytes: any text of a quarter of them in characters, which is the limit
// its check applies and its refusal names, however few bytes the text spends.
TEST(PlainTextTest, ATextColumnIsCountedInTheCharactersItsRefusalNames) {
    const step::TextField field{QStringLiteral("O DESENVOLVEDOR DO RCFI"), 0, step::Lines::One, step::kTextBytes};
    const QString refused = QStringLiteral("O DESENVOLVEDOR DO RCFI TEM NO MAXIMO 16383 CARACTERES - NADA FOI GRAVADO");
    const QString phone = u({0x1F4DE});   // four bytes
    EXPECT_EQ(step::unfit(QString(16383, QLatin1Char('A')), field), QString());
    EXPECT_EQ(step::unfit(phone.repeated(16383), field), QString());
    EXPECT_EQ(step::unfit(QString(16384, QLatin1Char('A')), field), refused);
    EXPECT_EQ(step::unfit(QString(60000, QLatin1Char('A')), field), refused);
    EXPECT_EQ(step::unfit(phone.repeated(16384), field), refused);
    // A column that declares its characters under the quarter keeps its own.
    const step::TextField obs{QStringLiteral("A OBSERVAÇÃO"), 1000, step::Lines::Many, step::kTextBytes};
    EXPECT_EQ(step::unfit(phone.repeated(1001), obs), QStringLiteral("A OBSERVAÇÃO TEM NO MAXIMO 1000 CARACTERES - NADA FOI GRAVADO"));
}

} // namespace
