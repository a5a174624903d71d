#include "tools/desk/Justification.h"
#include "common/DateChecks.h"
#include "platform/Ui.h"

namespace hrdesk {

const QString kNaoGravada = QStringLiteral(
    "A JUSTIFICATIVA ESTÁ CORRETA, MAS NÃO FOI GRAVADA: O SISTEMA AINDA NÃO GUARDA JUSTIFICATIVAS. ENTREGUE-A AO RH; OS DADOS "
    "CONTINUAM NA TELA");

std::optional<Refused> check(const Entry& e) {
    if (e.type.isEmpty() || e.typeId.isEmpty()) return Refused{requiredPairMissing(QStringLiteral("Tipo de Justificativa")), Field::Type};
    if (e.date == QLatin1String("__/__/____")) {
        rules::Refusal r = requiredPairMissing(QStringLiteral("Data da Ocorrencia"));
        r.title = QStringLiteral("Erro de Validação - Anote o Erro .: 005 - Usuario");
        return Refused{r, Field::Date};
    }
    // A date that left its field unchecked is checked here as the field would.
    if (const auto r = datecheck::rhDateRefusal(e.date)) return Refused{rules::Refusal{*r, ui::vbOKOnly}, Field::Date};
    if (e.motive.isEmpty() || e.motiveId.isEmpty())
        return Refused{requiredPairMissing(QStringLiteral("Motivo da Justificativa")), Field::Motive};
    return std::nullopt;
}

} // namespace hrdesk
