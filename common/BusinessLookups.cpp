// Small single-value lookups of the business screens.
#include "common/BusinessLookups.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");

// The first row's value, or nothing for no row and for null.
QVariant firstValue(const QString& sql, const db::Params& params) {
    // The scope lasts for this one query, so callers need no connection of their own.
    shared::ConnectionScope conn(kMain);
    return db::scalar(sql, params);
}

} // namespace

QString OBTER_FLAG_CLIENTE_IBM(qint64 crs) {
    const QVariant v = firstValue(QStringLiteral("SELECT IBM FROM SIS_RS_CLIENTE_ESPECIFICO_IBM WHERE CRS = ? LIMIT 1"), {crs});
    // No row, null and an empty text all read as "N"; any other stored text is returned unchanged.
    return v.isNull() || v.toString().isEmpty() ? QStringLiteral("N") : v.toString();
}

qint64 OBTER_OUT_PKE_STATUS(int spk) {
    const QVariant v = firstValue(QStringLiteral("SELECT OUT_PKE FROM ZTR_STATUS WHERE SPK = ? LIMIT 1"), {spk});
    // A result of 0 can mean no row, a null or a stored 0; the caller cannot tell them apart.
    return v.isNull() ? 0 : db::Field(v).toLong();
}

QString OBTER_PARTN_CLIENTE(qint64 crs) {
    // The left join keeps a customer's link whose SIS_PRODUTO_PARTN row is missing; PARTN is then
    // null and the answer is "AUSENTE".
    const QVariant v = firstValue(QStringLiteral("SELECT B.PARTN FROM sis_rs_cliente_partn A LEFT JOIN SIS_PRODUTO_PARTN B ON B.cPARTN = A.cPARTN "
                                                 "WHERE A.CRS = ? LIMIT 1"),
                                  {crs});
    return v.isNull() || v.toString().isEmpty() ? QStringLiteral("AUSENTE") : v.toString();
}

qint64 CONTAR_ESTOQUE_VENDA(qint64 codprod, qint64 idlestq) {
    // Calls db::scalar directly, not firstValue, so the count runs on the connection the caller
    // already holds and sees that transaction's own uncommitted changes.
    const QVariant v = db::scalar(QStringLiteral("SELECT COUNT(SPK) AS QTDE FROM FISCAL_LFRELESTQVDA WHERE SIT_REG = 'E' AND SPK = 105 "
                                                 "AND CODPROD = ? AND IDLESTQ = ?"),
                                  {codprod, idlestq});
    return v.isNull() ? 0 : v.toLongLong();
}

int OBTER_NA_SHA_ACESSO(qint64 cus) {
    // A user whose rows all have a SIT_REG other than 'E' gets 0, like one with no row.
    const QVariant v = firstValue(QStringLiteral("SELECT NA_SHA FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND CUS = ? LIMIT 1"), {cus});
    return v.isNull() ? 0 : db::Field(v).toInt();
}
