/*
 * Builds LEFT JOIN fragments that keep a statement's row even without an active link; the alias
 * goes into the SQL as text, and prefixed with X it names the subquery's own table.
 */
#include "common/ExitLinks.h"

QString exitLinkOfRmx(const QString& alias) {
    return QStringLiteral(" LEFT JOIN FISCAL_ARQLF_ARQSAIDA %1 ON %1.ID = (SELECT MIN(X%1.ID) FROM FISCAL_ARQLF_ARQSAIDA X%1"
                          " WHERE X%1.RMX = ? AND X%1.SIT_REG = 'E')").arg(alias);
}

QString exitLinkOfFiscalRecord(const QString& alias, const QString& nrFiscalColumn) {
    return QStringLiteral(" LEFT JOIN FISCAL_ARQLF_ARQSAIDA %1 ON %1.ID = (SELECT MIN(X%1.ID) FROM FISCAL_ARQLF_ARQSAIDA X%1"
                          " WHERE X%1.NR_FISCAL = %2 AND X%1.SIT_REG = 'E')").arg(alias, nrFiscalColumn);
}
