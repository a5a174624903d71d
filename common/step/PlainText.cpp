#include "common/step/PlainText.h"
#include "common/step/Step.h"

#include <algorithm>

namespace step {

QString unfit(const QString& text, const TextField& f) {
    const QString notDone = QStringLiteral(" - NADA FOI GRAVADO");
    if (const typed::Flaw flaw = typed::firstFlaw(text, f.lines))
        return f.name + (flaw.kind == typed::Kind::Half ? QStringLiteral(" TEM UM CARACTERE INVÁLIDO") : QStringLiteral(" TEM UM CARACTERE DE CONTROLE")) +
               notDone;
    // A column counts characters; a TEXT column, bytes, of which any text may spend four a
    // character: it holds a quarter of its bytes whatever the text, and that is its limit.
    int most = f.chars;
    if (f.bytes > 0) most = most > 0 ? std::min(most, f.bytes / 4) : f.bytes / 4;
    if (most > 0 && typed::characters(text) > most) return f.name + QStringLiteral(" TEM NO MAXIMO %1 CARACTERES").arg(most) + notDone;
    return {};
}

void require(const QString& text, const TextField& f, const QString& title) {
    const QString why = unfit(text, f);
    if (why.isEmpty()) return;
    Refusal r{why, kWarning, title};
    r.typed = true;
    refuse(std::move(r));
}

} // namespace step
