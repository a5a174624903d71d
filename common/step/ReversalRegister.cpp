/*
 * Files one reversal as a parent row and then its details, the parent's number tying them
 * together. It opens no transaction of its own, so both writes stand or fall with the calling
 * step's.
 */
#include "common/step/ReversalRegister.h"
#include "common/step/PlainText.h"
#include "db/Sql.h"

namespace step {

qint64 registerReversal(const ReversalEntry& e, const QList<ReversalDetail>& details) {
    // Comes before the first insert, so a justification that is refused leaves no row behind.
    require(e.justification.toString(), kJustification);
    const qint64 reg = db::NewRow(QStringLiteral("SIS_REG_ESTORNO"))
                           .set(QStringLiteral("PKE"), e.pke)
                           .set(QStringLiteral("CTRL"), e.ctrl)
                           .set(QStringLiteral("NR_CTRL"), e.nrCtrl)
                           .set(QStringLiteral("CES"), e.ces)
                           .set(QStringLiteral("JUSTIFICATIVA"), e.justification)
                           .set(QStringLiteral("CUS"), e.cus)
                           .set(QStringLiteral("DT_EM"), e.date)
                           .set(QStringLiteral("HR_EM"), e.time)
                           .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                           .Update();
    if (details.isEmpty()) return reg;
    // Each detail carries reg, the number the parent's Update() gave, so the parent has to be
    // written first.
    db::NewRows rows(QStringLiteral("SIS_REG_ESTORNO_DETALHE"));
    for (const ReversalDetail& d : details)
        rows.row()
            .set(QStringLiteral("NR_REGEST"), reg)
            .set(QStringLiteral("TABELA"), d.table)
            .set(QStringLiteral("CAMPO"), d.field)
            .set(QStringLiteral("INFORMACAO"), d.information);
    rows.Update();
    return reg;
}

} // namespace step
