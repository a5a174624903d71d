#pragma once
#include "common/RuleEngine.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace rules {

// A record as a refusal names it: its noun and number without the article ("TAREFA 570005",
// "ITEM 1 DA SOLICITAÇÃO DE COMPRA 37002"), and the noun's gender, which gives the article and
// every word that agrees with it. The gender is written where the noun is, never guessed.
class Noun {
public:
    static Noun feminine(const QString& words) { return Noun(words, true); }
    static Noun masculine(const QString& words) { return Noun(words, false); }

    // With its article: "A TAREFA 570005", "O RCFI 540002".
    QString named() const { return (m_feminine ? QStringLiteral("A ") : QStringLiteral("O ")) + m_words; }
    // A word that agrees with the noun, by its stem: "ALTERAD" gives "ALTERADA" or "ALTERADO".
    QString agreeing(const QString& stem) const { return stem + (m_feminine ? QLatin1Char('A') : QLatin1Char('O')); }
    bool feminine() const { return m_feminine; }

private:
    Noun(const QString& words, bool feminine) : m_words(words), m_feminine(feminine) {}
    QString m_words;
    bool m_feminine;
};

// What a refused step did not do, as its refusal ends.
inline const QString kNadaGravado = QStringLiteral("NADA FOI GRAVADO");
inline const QString kNadaExcluido = QStringLiteral("NADA FOI EXCLUÍDO");

// A record another workstation changed since this one read it: "A TAREFA 570005 FOI ALTERADA
// POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO".
inline QString changedElsewhere(const Noun& what, const QString& notDone = kNadaGravado) {
    return what.named() + QStringLiteral(" FOI ") + what.agreeing(QStringLiteral("ALTERAD")) +
           QStringLiteral(" POR OUTRA ESTAÇÃO DESDE QUE FOI ") + what.agreeing(QStringLiteral("CONSULTAD")) + QStringLiteral(" - ") + notDone;
}

// A record no longer there since this one read it: "A COMPRA 38202 JÁ FOI EXCLUÍDA POR OUTRA
// ESTAÇÃO - NADA FOI EXCLUÍDO".
inline QString goneElsewhere(const Noun& what, const QString& notDone = kNadaGravado) {
    return what.named() + QStringLiteral(" JÁ FOI ") + what.agreeing(QStringLiteral("EXCLUÍD")) + QStringLiteral(" POR OUTRA ESTAÇÃO - ") + notDone;
}

// The same as the refusals a step returns: the screen shows them and reads the record again.
inline Refusal movedRefusal(const Noun& what, int style, const QString& notDone = kNadaGravado) {
    Refusal r{changedElsewhere(what, notDone), style};
    r.moved = true;
    return r;
}
inline Refusal goneRefusal(const Noun& what, int style, const QString& notDone = kNadaGravado) {
    Refusal r{goneElsewhere(what, notDone), style};
    r.moved = true;
    return r;
}

// A record whose every write counts one more in its VERSAO column: a write of what a screen
// showed names the count read with it in its condition, so of two workstations writing the
// record as they both read it the second changes no row and is told. A screen that read no
// count matches no row.
namespace asshown {
inline const QString kCountsOneMore = QStringLiteral(", VERSAO = VERSAO + 1");
inline const QString kCountIs = QStringLiteral("VERSAO = ?");
inline QVariant countRead(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong)); }
} // namespace asshown

} // namespace rules
