#include "common/step/PlainText.h"
#include "common/step/Step.h"

namespace step {

bool plainText(const QString& text, Lines lines) {
    for (const QChar c : text) {
        if (c.category() != QChar::Other_Control) continue;
        if (lines == Lines::Many && (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))) continue;
        return false;
    }
    return true;
}

void requirePlain(const QString& text, const QString& what, Lines lines) {
    if (!plainText(text, lines)) refuse(what + QStringLiteral(" TEM UM CARACTERE DE CONTROLE - NADA FOI GRAVADO"), kWarning);
}

} // namespace step
