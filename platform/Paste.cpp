/*
 * Fits a paste to a box and reports the loss. pasteIntoLines filters the characters first, then
 * cuts to the room left, so dropped characters use up none of it, and tellPaste shows one message
 * covering both losses.
 */
#include "platform/Paste.h"
#include "platform/Ui.h"

#include <QStringList>

namespace ui {

// Counts characters but cuts in UTF-16 units: a letter, a surrogate pair and a letter with room 2
// give n = 3. A lone surrogate counts as one; a room of zero or less gives an empty text.
QString firstFitting(const QString& text, qsizetype room) {
    qsizetype n = 0;
    for (qsizetype taken = 0; n < text.size() && taken < room; ++taken)
        n += text.at(n).isHighSurrogate() && n + 1 < text.size() && text.at(n + 1).isLowSurrogate() ? 2 : 1;
    return text.left(n);
}

namespace {
// The characters dropped, each named once: a visible one as it reads, any other by its code.
QString droppedNames(const QList<char32_t>& dropped) {
    QStringList names;
    for (const char32_t c : dropped) {
        const bool visible = !QChar::isSurrogate(c) && QChar::isPrint(c) && !QChar::isSpace(c) && !typed::isInvisible(c);
        const QString name = visible ? QLatin1Char('"') + QString::fromUcs4(&c, 1) + QLatin1Char('"') : typed::named({c});
        if (!names.contains(name)) names << name;
    }
    return names.join(QLatin1Char(' '));
}
} // namespace

void tellPaste(const QList<char32_t>& dropped, const QString& offeredText, const QString& keptText, int most) {
    const qsizetype offered = typed::characters(offeredText), kept = typed::characters(keptText);
    const bool cut = most > 0 && kept < offered;
    if (dropped.isEmpty() && !cut) return;
    QStringList said;
    if (!dropped.isEmpty()) {
        // Repeats in the list are counted here but named once by droppedNames: two equal entries
        // give 2 and one name.
        const qsizetype n = dropped.size();
        said << (n == 1 ? QStringLiteral("ESTA CAIXA NÃO GUARDA 1 CARACTERE DO TEXTO COLADO, QUE FICOU DE FORA: ")
                        : QStringLiteral("ESTA CAIXA NÃO GUARDA %1 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: ").arg(n)) +
                    droppedNames(dropped);
    }
    // The kept part can be below the box's maximum, as the box may already hold text: 8 offered to
    // a box of 10 with 5 free reports 8, 10 and 5.
    if (cut)
        said << QStringLiteral("O TEXTO COLADO TEM %1 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO %2: ").arg(offered).arg(most) +
                    (kept == 0 ? QStringLiteral("NADA FOI COLADO") : QStringLiteral("SOMENTE OS PRIMEIROS %1 FORAM COLADOS").arg(kept));
    else
        said << (kept == 0 ? QStringLiteral("NADA FOI COLADO") : QStringLiteral("O RESTO FOI COLADO"));
    MsgBox(said.join(QStringLiteral(". ")), vbOKOnly | vbExclamation);
}

QString pasteIntoLines(const QString& text, qsizetype room, int most) {
    const typed::Paste p = typed::pasted(text, typed::Lines::Many);
    // Without a limit the room is ignored, so callers need not compute a meaningful one.
    const QString kept = most > 0 ? firstFitting(p.kept, room) : p.kept;
    tellPaste(p.dropped, p.kept, kept, most);
    return kept;
}

} // namespace ui
