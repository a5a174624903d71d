// Billing values of a repaired unit (service, sale, billing) and its labour and parts cost.
#include "rules/billing/BillingValues.h"
#include "common/LoginContext.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");

// Accounts 17, 18 and 19 take their sale and billing prices from FIN_TABVALCONTRATO; their service
// price also depends on the customer's contract number.
bool contractAccount(qint64 ccsp) { return ccsp == 17 || ccsp == 18 || ccsp == 19; }

// A price column of the first matching row; a missing row and a null price are no price.
Money price(const QString& sql, const db::Params& params) { return Money::orZero(db::scalarField(sql, params)); }

// The column name is spliced in because a placeholder can bind only values, so callers must pass a
// fixed column name, not input. The row is chosen by account and product alone, whichever contract
// it belongs to.
Money contractPrice(const QString& column, qint64 ccsp, qint64 codprod) {
    return price(QStringLiteral("SELECT CAST(%1 AS CHAR) FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ? LIMIT 1").arg(column), {ccsp, codprod});
}

Money servicePrice(qint64 ccsp, qint64 codprod) {
    return price(QStringLiteral("SELECT CAST(vSERV AS CHAR) FROM FIN_TABVALSERV WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ? LIMIT 1"), {ccsp, codprod});
}

// Account 13 is priced per service order from its quote, so the product plays no part.
Money quote(const QString& column, qint64 nrOs) {
    return price(QStringLiteral("SELECT CAST(%1 AS CHAR) FROM os_orca WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1").arg(column), {nrOs});
}

} // namespace

// The account picks the source: 11 and 15 the service table, 12 the contract table by product, 13
// the order's quote, 17 to 19 the contract table narrowed to the customer's own contract. It opens
// no ConnectionScope, unlike the two functions below.
Money OBTER_CONTRATO_SERVICO(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 nrOs) {
    if (ccsp == 11 || ccsp == 15) return servicePrice(ccsp, codprod);
    if (ccsp == 12) return contractPrice(QStringLiteral("vSERV"), ccsp, codprod);
    if (ccsp == 13) return quote(QStringLiteral("vSERV"), nrOs);
    if (!contractAccount(ccsp)) return Money();
    // The customer's contract under the account: by head office when it has one.
    const QVariant c = cmz != 0
        ? db::scalar(QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND CCSP = ? AND CMZ = ? LIMIT 1"), {ccsp, cmz})
        : db::scalar(QStringLiteral("SELECT NR_CTRATO FROM adm_contrato WHERE SIT_REG = 'E' AND CCSP = ? AND CRS = ? LIMIT 1"), {ccsp, crs});
    // A customer without a contract searches under number 0, so a price is found only if a row is
    // stored with that number.
    const qint64 contract = c.isNull() ? 0 : c.toLongLong();
    return price(QStringLiteral("SELECT CAST(vSERV AS CHAR) FROM FIN_TABVALCONTRATO WHERE SIT_REG = 'E' AND CCSP = ? AND CODPROD = ? AND NR_CTRATO = ? LIMIT 1"),
                 {ccsp, codprod, contract});
}

Money OBTER_VALOR_VENDA_CONTRATO(qint64, qint64 ccsp, qint64 codprod, qint64 nrOs) {
    // Accounts with no sale price leave before a connection is opened.
    if (!contractAccount(ccsp) && ccsp != 13) return Money();
    shared::ConnectionScope conn(kMain);
    return ccsp == 13 ? quote(QStringLiteral("vPECA"), nrOs) : contractPrice(QStringLiteral("vVDA"), ccsp, codprod);
}

Money OBTER_VALOR_FATURAMENTO(qint64, qint64 ccsp, qint64 codprod, qint64 nrOs) {
    // Account 11 has a billing value but no sale value. Accounts 12 and 15, which do have a
    // service value, give 0 here.
    if (!contractAccount(ccsp) && ccsp != 11 && ccsp != 13) return Money();
    shared::ConnectionScope conn(kMain);
    if (ccsp == 11) return servicePrice(ccsp, codprod);
    if (ccsp == 13) return quote(QStringLiteral("vFAT"), nrOs);
    return contractPrice(QStringLiteral("vFAT"), ccsp, codprod);
}

// The setting IDhtc decides where the hourly value comes from, then the order's recorded minutes
// are charged at it: 50 minutes at 90.00 give 90.00 × 50 ÷ 60 = 75.00.
Money CALCULAR_CUSTO_HORA_TECNICA(qint64 technician, qint64 nrOs) {
    const qint64 company = login::registeredCompany();
    Money rate;
    // Stays empty when the company has no row or IDhtc is null. An empty optional equals none of
    // the choices below, so the hourly value remains zero.
    std::optional<qint64> choice;
    {
        // This scope ends with the block, before the cost lookups and the minutes query open
        // theirs on the main database.
        shared::ConnectionScope conn(QStringLiteral("PELUMA"));
        db::Recordset rs(QStringLiteral("SELECT CAST(vHTecnica AS CHAR) AS vHTecnica, IDhtc FROM PELUMA_REVZIVEZUVA WHERE cRSS = ? LIMIT 1"), {company});
        if (!rs.EOF_()) {
            rate = Money::orZero(rs[QStringLiteral("vHTecnica")]);
            if (!rs[QStringLiteral("IDhtc")].isNull()) choice = rs[QStringLiteral("IDhtc")].toLong();
        }
    }
    Money hourly;
    // The stored rate counts only under choice 1; the other choices compute the value from
    // technician costs at the working date.
    if (choice == 1) hourly = rate;
    else if (choice == 2 || choice == 4) hourly = OBTER_CUSTO_TECNICOS(login::workingDate());
    else if (choice == 3) hourly = OBTER_CUSTO_TECNICO(login::workingDate(), technician);

    shared::ConnectionScope conn(kMain);
    const QVariant minutes = db::scalar(QStringLiteral("SELECT TOT_HORA FROM OS_ARQUIVO_SERVICO_RELFICHATECNICA WHERE NR_OS = ? LIMIT 1"), {nrOs});
    if (minutes.isNull()) return Money();
    // Minutes × hourly value ÷ 60 in one exact step, rounded once.
    return hourly.mulDiv(minutes.toLongLong(), 60);
}

namespace {

// Both ends of a cost period are inclusive: a row from 1 to 31 March counts for either of those
// dates. With no matching row SUM yields null, which becomes zero.
Money technicianCost(const QDate& period, std::optional<qint64> technician) {
    if (!period.isValid()) return Money();
    shared::ConnectionScope conn(kMain);
    QString sql = QStringLiteral("SELECT CAST(SUM(vDESPESA) AS CHAR) FROM adm_rh_funcionario_custo WHERE SIT_REG = 'E' AND TEC = 'S' "
                                 "AND DT_INI <= ? AND (DT_FIM IS NULL OR DT_FIM >= ?)");
    // Parameters bind by position: the date fills both DT_INI and DT_FIM tests, and the technician
    // must come last because its condition is appended last.
    db::Params p{period, period};
    if (technician) {
        sql += QStringLiteral(" AND CRS = ?");
        p << *technician;
    }
    return Money::orZero(db::scalarField(sql, p));
}

} // namespace

Money OBTER_CUSTO_TECNICOS(const QDate& period) { return technicianCost(period, std::nullopt); }

Money OBTER_CUSTO_TECNICO(const QDate& period, qint64 technician) { return technicianCost(period, technician); }

Money CALCULAR_CUSTO_PECAS_OS(qint64 nrOs) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT CAST(L.vCPECA AS CHAR) AS vCPECA, CAST(L.QTDE AS CHAR) AS QTDE FROM OSVDA V LEFT JOIN OSVDA_ARQPEDIDO L ON L.OSVDA = V.OSVDA "
                                    "WHERE V.NR_OS = ? AND V.SIT_REG = 'E' ORDER BY L.ITEM"),
                     {nrOs});
    Money total;
    for (; !rs.EOF_(); rs.MoveNext()) {
        const auto cost = Money::fromField(rs[QStringLiteral("vCPECA")]);
        const auto qty = Money::fromField(rs[QStringLiteral("QTDE")]);
        // The LEFT JOIN returns a sale without lines as one row of nulls, and this test skips it
        // like a line lacking cost or quantity. Lines of 2 × 10.50 and 1 × 4.00 total 25.00.
        if (cost && qty) total += cost->times(*qty);
    }
    return total;
}

// Unlike quote(), this does not filter on SIT_REG, so a quote row in any state can supply the
// value.
Money OBTER_VALOR_PECA_ORCAMENTO(qint64 nrOs) {
    shared::ConnectionScope conn(kMain);
    return price(QStringLiteral("SELECT CAST(vPECA AS CHAR) FROM os_orca WHERE NR_OS = ? LIMIT 1"), {nrOs});
}

Money CALCULAR_COMISSAO_SERVICO(qint64, qint64) { return Money(); }

Money CALCULAR_VALOR_TERCEIRIZADO(qint64) { return Money(); }
