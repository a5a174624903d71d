#include "common/step/PlainText.h"
#include "common/step/Step.h"

#include <algorithm>

namespace step {
namespace {

const QString kNotDone = QStringLiteral(" - NADA FOI GRAVADO");

// The character the field cannot hold and where it is, as a refusal names them: "U+200D NA
// POSIÇÃO 8" (its place counted in characters, from 1), since an invisible one shows nowhere.
QString flawNamed(const QString& text, const typed::Flaw& flaw) {
    return QStringLiteral(" (%1) NA POSIÇÃO %2").arg(typed::named({flaw.code})).arg(typed::characters(QStringView(text).left(flaw.at)) + 1);
}

QString tooLong(const QString& text, const TextField& f) {
    // A column counts characters; a TEXT column, bytes, of which any text may spend four a
    // character: it holds a quarter of its bytes whatever the text, and that is its limit.
    int most = f.chars;
    if (f.bytes > 0) most = most > 0 ? std::min(most, f.bytes / 4) : f.bytes / 4;
    if (most > 0 && typed::characters(text) > most) return f.name + QStringLiteral(" TEM NO MAXIMO %1 CARACTERES").arg(most) + kNotDone;
    return {};
}

} // namespace

QString unfit(const QString& text, const TextField& f) {
    if (const typed::Flaw flaw = typed::firstFlaw(text, f.lines))
        return f.name + (flaw.kind == typed::Kind::Half ? QStringLiteral(" TEM UM CARACTERE INVÁLIDO") : QStringLiteral(" TEM UM CARACTERE DE CONTROLE")) +
               flawNamed(text, flaw) + kNotDone;
    return tooLong(text, f);
}

void require(const QString& text, const TextField& f, const QString& title) {
    const QString why = unfit(text, f);
    if (why.isEmpty()) return;
    Refusal r{why, kWarning, title};
    r.typed = true;
    if (const typed::Flaw flaw = typed::firstFlaw(text, f.lines)) {
        r.typedText = text;
        r.typedAt = flaw.at;
    }
    refuse(std::move(r));
}

} // namespace step
