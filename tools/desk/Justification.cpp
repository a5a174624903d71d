/*
 * Checks a justification in a fixed order, type, date, then motive, and builds the refusal for the
 * field found. wrongField() picks the field and refusalOf() words it from the same entry, both
 * using the same date check.
 */
#include "tools/desk/Justification.h"
#include "forms/DateChecks.h"
#include "platform/Ui.h"

namespace hrdesk {

const QString kNaoGravada = QStringLiteral(
    "A JUSTIFICATIVA ESTÁ CORRETA, MAS NÃO FOI GRAVADA: O SISTEMA AINDA NÃO GUARDA JUSTIFICATIVAS. ENTREGUE-A AO RH; OS DADOS "
    "CONTINUAM NA TELA");

// A list counts as filled only when both its text and its identifier are present.
std::optional<Field> wrongField(const Entry& e) {
    if (e.type.isEmpty() || e.typeId.isEmpty()) return Field::Type;
    // A date that left its field unchecked is checked here as the field would.
    if (e.date == QLatin1String("__/__/____") || datecheck::rhDateRefusal(e.date)) return Field::Date;
    if (e.motive.isEmpty() || e.motiveId.isEmpty()) return Field::Motive;
    return std::nullopt;
}

rules::Refusal refusalOf(const Entry& e, Field f) {
    if (f == Field::Type) return requiredPairMissing(QStringLiteral("Tipo de Justificativa"));
    if (f == Field::Motive) return requiredPairMissing(QStringLiteral("Motivo da Justificativa"));
    // A typed date gets the date check's own message; the untouched mask falls through to the
    // required-field refusal, with its title replaced.
    if (e.date != QLatin1String("__/__/____"))
        if (const auto r = datecheck::rhDateRefusal(e.date)) return rules::Refusal{*r, ui::vbOKOnly};
    rules::Refusal r = requiredPairMissing(QStringLiteral("Data da Ocorrencia"));
    r.title = QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario");
    return r;
}

} // namespace hrdesk
