#include "rules/serviceorder/PositionAsShown.h"
#include "common/step/Step.h"
#include "db/Sql.h"

namespace serviceorder {

namespace {
const step::CountedBeside kPosition{QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO_VERSAO")};

QVariant orNull(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong)); }
} // namespace

const step::CountedBeside& position() { return kPosition; }

std::optional<qint64> positionCount(qint64 os) { return step::countBeside(kPosition, os); }

PositionShown positionShown(qint64 os) {
    PositionShown s;
    s.count = positionCount(os);
    const db::Field spk = db::scalarField(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ?"), {os});
    if (!spk.isNull()) s.status = spk.toLong();
    return s;
}

rules::Noun orderNamed(qint64 os) { return rules::Noun::feminine(QStringLiteral("OS ") + QString::number(os)); }

step::AsShown positionAsShown(qint64 os, const PositionShown& shown, const QString& notDone, bool activeOnly) {
    const rules::Noun order = orderNamed(os);
    // An order without the position it was shown with: read again, it shows none.
    step::Refusal gone{order.named() + (activeOnly ? QStringLiteral(" NÃO TEM POSIÇÃO ATIVA - ") : QStringLiteral(" NÃO TEM POSIÇÃO REGISTRADA - ")) +
                           notDone,
                       step::kWarning};
    gone.moved = true;
    return {QStringLiteral("OS_ARQUIVO_POSICAO"),
            activeOnly ? QStringLiteral("NR_OS = ? AND SIT_REG = 'E'") : QStringLiteral("NR_OS = ?"),
            {os},
            QStringLiteral("SPK <=> ? AND ") + step::countBesideIs(kPosition),
            {orNull(shown.status), orNull(shown.count)},
            gone,
            rules::movedRefusal(order, step::kWarning, notDone)};
}

} // namespace serviceorder
