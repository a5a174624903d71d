/*
 * Looks up tax rates and operation codes with one query per call and turns the row found into the
 * value to use. PIS and COFINS differ only in the column they pass to a shared helper, while the
 * ICMS function reads three rates first and then chooses by state pair and goods origin. Nothing
 * is cached between calls, so they can come in any order.
 */
#include "rules/fiscal/TaxRules.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"

namespace {

Money rateOf(int cRT, int cTF, const char* column) {
    // Names of the program's own tables, never from the caller.
    const QString table = cRT == 3 ? QStringLiteral("peluma_fiscal_rn_tributos") : QStringLiteral("PELUMA_FISCAL_SN_TRIBUTOS");
    shared::ConnectionScope c(QStringLiteral("PELUMA"));
    db::Recordset rs(QStringLiteral("SELECT %1 FROM %2 WHERE SIT_REG = 'E' AND cTF = ? LIMIT 1").arg(QLatin1String(column), table), {cTF});
    if (rs.EOF_()) return Money();
    return Money::orZero(rs[0]);
}

} // namespace

Money OBTER_ALIQUOTA_PIS(int cRT, int cTF) { return rateOf(cRT, cTF, "pPIS"); }
Money OBTER_ALIQUOTA_COFINS(int cRT, int cTF) { return rateOf(cRT, cTF, "pCOFINS"); }

QVariant OBTER_CFOP_NATUREZA(int cnop, const QString& ufDestino, const QString& ufOrigem) {
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT CFOPR_E, CFOPR_I FROM fiscalztr_natoperacao WHERE CNOP = ? LIMIT 1"), {cnop});
    if (rs.EOF_()) return {};
    const db::Field f = ufDestino == ufOrigem ? rs["CFOPR_E"] : rs["CFOPR_I"];
    if (f.isNull() || f.toString().isEmpty()) return 0;
    return f.value();
}

double OBTER_ALIQUOTA_ICMS(const QString& ufOrigem, const QString& ufDestino, qint32 ncm, qint16 origem) {
    double pOrig = 0, pInt = 0, pDest = 0;
    {
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // BINARY makes the state comparison case-sensitive: a rule stored for "SP" is not found
        // with "sp".
        db::Recordset rs(QStringLiteral("SELECT R.NR_RF, R.UF_Orig, R.UF_Dest, C.pICMS_ORIG, C.pICMS_Dest, C.pICMS_Int"
                                        " FROM FISCAL_RF AS R LEFT JOIN FISCAL_RF_ICMS_alqi C ON C.NR_RF = R.NR_RF"
                                        " WHERE R.SIT_REG = 'E' AND R.NCM = ? AND BINARY R.UF_Orig = ? AND BINARY R.UF_Dest = ?"
                                        " ORDER BY R.NR_RF LIMIT 1"),
                         {ncm, ufOrigem, ufDestino});
        if (!rs.EOF_()) {
            pOrig = rs["pICMS_ORIG"].toDouble();
            pInt = rs["pICMS_Int"].isNull() ? 18.0 : rs["pICMS_Int"].toDouble();
            if (rs["UF_Orig"].toString() != rs["UF_Dest"].toString()) pDest = rs["pICMS_Dest"].toDouble();
        }
    }
    // Without a rule row this gives 0; the 18.0 default applies only when a row exists with an
    // empty pICMS_Int.
    if (ufOrigem == ufDestino) return origem == 6 ? pInt : pOrig;
    // Tested before pDest, so origins 1 to 3 get 4.0 between states even without a rule.
    if (origem == 1 || origem == 2 || origem == 3) return 4.0;
    return pDest;
}
