/*
 * Ties a write on an order's OS_ARQUIVO_POSICAO row to what a screen read of it earlier.
 * positionShown reads the status and the change count in one statement; positionAsShown later
 * turns that pair into the row condition, bound values and refusals that step::lockAsShown works
 * with. Both sides go through position(), so the count is read and compared against the same table
 * and key.
 */
#include "rules/serviceorder/PositionAsShown.h"
#include "common/step/Step.h"
#include "db/Sql.h"

namespace serviceorder {

namespace {
// An empty optional binds as a null of type LongLong rather than as 0, which would be a real
// count.
QVariant orNull(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong)); }
} // namespace

const step::CountedBeside& position() {
    static const step::CountedBeside p{QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("NR_OS"), QStringLiteral("OS_ARQUIVO_POSICAO_VERSAO")};
    return p;
}

QString positionCountColumn(const QString& alias) {
    return QStringLiteral("IF(%1.NR_OS IS NULL, NULL, %2)").arg(alias, step::countBesideColumn(position(), alias));
}

std::optional<qint64> positionCount(qint64 os) { return step::countBeside(position(), os); }

PositionShown positionShown(qint64 os) {
    PositionShown s;
    const db::Recordset rs(QStringLiteral("SELECT P.SPK, ") + positionCountColumn(QStringLiteral("P")) + QStringLiteral(" AS VERSAO FROM OS_ARQUIVO_POSICAO P WHERE P.NR_OS = ?"),
                           {os});
    // No row leaves both fields empty; a row with a null SPK still brings its count, so the two
    // cases stay apart.
    if (rs.EOF_()) return s;
    if (!rs[QStringLiteral("SPK")].isNull()) s.status = rs[QStringLiteral("SPK")].toLong();
    s.count = rs[QStringLiteral("VERSAO")].toLong();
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
            activeOnly ? QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS = ? AND OS_ARQUIVO_POSICAO.SIT_REG = 'E'") : QStringLiteral("OS_ARQUIVO_POSICAO.NR_OS = ?"),
            {os},
            QStringLiteral("OS_ARQUIVO_POSICAO.SPK <=> ? AND ") + step::countBesideIs(position()),
            {orNull(shown.status), orNull(shown.count)},
            gone,
            rules::movedRefusal(order, step::kWarning, notDone),
            step::countBesideJoin(position())};
}

} // namespace serviceorder
