#pragma once
// What a writer stores of a text typed by a person, whoever calls it: only what the field's
// column holds, as the field declares it. A text of one line (a name, a phone) takes no line
// break of any kind, no tab and no character that shows nothing (a zero-width space, a direction
// mark, a soft hyphen), the joiners of an emoji excepted; a text of many lines (a message, a
// report's detail) keeps its tabs, its line breaks (LF or CR LF, never a CR alone) and those
// characters; neither takes another control character, a bidirectional override or isolate, or
// half a character, and neither is longer than its column. The screens drop the same characters
// from a paste (base/TypedText.h), so a box keeps what its writer stores.
#include "base/TypedText.h"

#include <QString>

namespace step {

using typed::Lines;

// A field a person types, as its writer declares it: the name its refusals give it, with the
// article of its noun ("O TELEFONE DO CONTATO", "A CIDADE DO CONTATO"); what its column holds;
// and whether it is a text of one line or of many.
struct TextField {
    QString name;
    int chars = 0;   // the characters it holds: a CHAR or VARCHAR column's (0: none but its bytes)
    Lines lines = Lines::One;
    int bytes = 0;   // a TEXT column's UTF-8 bytes (kTextBytes; 0: none but its characters), of which it
                     // holds a quarter in characters, the most any text spends
};

inline constexpr int kTextBytes = 65535;

// Why the field cannot hold the text, as its refusal says it ("O TELEFONE DO CONTATO TEM NO
// MAXIMO 9 CARACTERES - NADA FOI GRAVADO"; a character it cannot hold by its code and place,
// "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+200D) NA POSIÇÃO 8 - NADA FOI
// GRAVADO"); empty when it can.
QString unfit(const QString& text, const TextField& field);

// Inside a step's body: refuses the step (under `title`, when its refusals carry one), naming the
// field, when it cannot hold the text; nothing is written. The refusal is marked as one of what
// was typed (Refusal::typed), so the screen keeps the entry for the user to mend; refused for a
// character, it carries the text and the character's place, for the screen to show it there.
void require(const QString& text, const TextField& field, const QString& title = {});

} // namespace step
