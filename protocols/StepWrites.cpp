/*
 * Turns refusals, record values and state names into the forms that protocol steps share. Refusal
 * texts are built as step::Refusal values and then handed to step::refuse, which does not return,
 * so a check such as required can be used inline while a row is being filled. Ordinary refusals
 * end with kNada; the moved ones carry their own title and a flag instead.
 */
#include "protocols/StepWrites.h"
#include "common/step/PlainText.h"
#include "common/LoginContext.h"
#include "common/ChangedElsewhere.h"
#include "db/Sql.h"
#include "platform/Ui.h"

#include <QDate>
#include <QTime>
#include <cstddef>
#include <iterator>

namespace stepwrite {

const QString kNada = QStringLiteral(" - NADA FOI GRAVADO");

namespace {
const QString kTitulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
const QString kTituloAlterado = QStringLiteral("ATENÇÃO - REGISTRO ALTERADO");
} // namespace

namespace {
// The states' names, in the order of the enum.
const char* const kStateNames[] = {"",         "INICIAR", "INFORMAR", "SEL",     "SEL_DET", "FECHAR",         "CONCLUIR",
                                   "CONFIRMAR", "ENVIAR", "RENVIAR",  "ESTORNAR", "LIBERAR", "LIBERAR RECUSA", "RECUSAR",
                                   "RECEBER PROTRECUSADO", "AT.ESPECIFICO", "ENCERRAR", "AT.ESTOQUE"};
// This compares counts, not order: a state inserted in the middle of the enum needs its name at
// the same position here.
static_assert(std::size(kStateNames) == std::size_t(State::AtEstoque) + 1, "a name for every state");
} // namespace

QString stateName(State s) { return QString::fromLatin1(kStateNames[std::size_t(s)]); }

State stateNamed(const QString& name) {
    if (name.isEmpty()) return State::None;
    // Starts at 1 because the empty name at 0 was answered above. The match is exact, so "SEL"
    // does not find SEL_DET.
    for (std::size_t i = 1; i < std::size(kStateNames); ++i)
        if (name == QLatin1String(kStateNames[i])) return State(i);
    return State::None;
}

step::Refusal refusal(const QString& text) { return {text + kNada, step::kWarning, kTitulo}; }

void refuse(const QString& text) { step::refuse(refusal(text)); }

namespace {
step::Refusal movedSays(const QString& text) {
    step::Refusal r{text, step::kWarning, kTituloAlterado};
    r.moved = true;
    return r;
}
} // namespace

step::Refusal movedRefusal(const rules::Noun& what) { return movedSays(rules::changedElsewhere(what) + QStringLiteral(", A LISTA FOI ATUALIZADA")); }

void moved(const rules::Noun& what) { step::refuse(movedRefusal(what)); }

void movedSaying(const QString& text) { step::refuse(movedSays(text)); }

step::Refusal notANumber(const QString& field, const QString& text) {
    // The quoted text is cut to 20 characters after trimming, which keeps a long paste from
    // flooding the message.
    return refusal(QStringLiteral("O CAMPO ") + field + QStringLiteral(" NÃO TRAZ UM NÚMERO VÁLIDO (\"") + text.trimmed().left(20) + QStringLiteral("\")"));
}

qint64 required(const std::optional<qint64>& n, const QString& field) {
    // Zero, negatives and 2147483648 are refused; an absent number is quoted as "".
    if (!n || *n <= 0 || *n > 2147483647) step::refuse(notANumber(field, n ? QString::number(*n) : QString()));
    return *n;
}

QVariant code(const std::optional<qint64>& n, const QString& field) {
    // Absence alone gives null; a 0 goes on to required and is refused.
    if (!n) return QVariant();
    return required(n, field);
}

QString numberOrNew(const std::optional<qint64>& n, bool fresh, const QString& marker) {
    if (fresh) return marker;
    return n ? QString::number(*n) : QString();
}

bool takeNumberOrNew(const QString& text, const QString& marker, std::optional<qint64>& n, bool& fresh) {
    const bool isNew = text.trimmed() == marker;
    const auto number = parse::whole(text);
    // Returns before either output is assigned, so a rejected text leaves the record as it was.
    // Blank text is accepted and clears both the number and the flag.
    if (!isNew && !number && !parse::blank(text)) return false;
    fresh = isNew;
    n = number;
    return true;
}

QVariant textOrNull(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }

void requireTyped(const QString& text, const step::TextField& field) { step::require(text, field, kTitulo); }

step::TextField note(const QString& name) { return {name, 255}; }

// The login's working date wins over ui::Date when it is valid; now() has no such override.
QString today() { return login::workingDate().isValid() ? login::workingDateSql() : ui::Date().toString(QStringLiteral("yyyy-MM-dd")); }

QString now() { return ui::Now().time().toString(QStringLiteral("HH:mm:ss")); }

} // namespace stepwrite
