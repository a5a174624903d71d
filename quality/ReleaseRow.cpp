/*
 * Writes the release row with one INSERT whose parameters are bound by position, so the value list
 * must follow the order of the column list. It opens no connection and no transaction of its own.
 */
#include "quality/ReleaseRow.h"
#include "db/Sql.h"

namespace veldo {

namespace {
// An invalid QVariant becomes a typed null string; a valid one passes unchanged.
QVariant orNull(const QVariant& v) { return v.isValid() ? v : QVariant(QMetaType(QMetaType::QString)); }
} // namespace

void GRAVAR_OS_DISPONIVEL(const ReleaseRow& r) {
    // On a duplicate key NR_OS is set to itself, so the stored row stays as it was and no error is
    // raised.
    db::Execute(QStringLiteral("INSERT INTO OS_DISPONIVEL (NR_OS, RMR, NR_NFE, DT_NFE, IDtRS, CRS, CMZ, OCC, CS, CCSP, CODPROD, PN_CLIENTE,"
                               " QTDE, CTRL_INTERNO, SERIE_PECA, IBM_52S, DT_DISPO, HR_DISPO, SDISP, SIT_OS, DM, SIT_ITEM, PE, S_EMB, SE, SRE,"
                               " SEXP, OS_AS, SIT_FAT, PPS, PKE, SIT_REG)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"
                               " ON DUPLICATE KEY UPDATE NR_OS = NR_OS"),
                {r.NR_OS, orNull(r.RMR), orNull(r.NR_NFE), orNull(r.DT_NFE), orNull(r.IDtRS), orNull(r.CRS), orNull(r.CMZ), orNull(r.OCC),
                 orNull(r.CS), orNull(r.CCSP), orNull(r.CODPROD), orNull(r.PN_CLIENTE), orNull(r.QTDE), orNull(r.CTRL_INTERNO),
                 orNull(r.SERIE_PECA), orNull(r.IBM_52S), r.DT_DISPO, r.HR_DISPO, r.SDISP, orNull(r.SIT_OS), orNull(r.DM), orNull(r.SIT_ITEM),
                 r.PE, r.S_EMB, r.SE, r.SRE, r.SEXP, orNull(r.OS_AS), r.SIT_FAT, r.PPS, orNull(r.PKE)});
}

} // namespace veldo
