/*
 * Keeps the one context in a function-local static, created on first use; the getters compute from
 * it at each call and store nothing back.
 */
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/Machine.h"

namespace login {

namespace {
LoginContext& theContext() {
    static LoginContext c;
    return c;
}
} // namespace

const LoginContext& context() { return theContext(); }
LoginContext& edit() { return theContext(); }
void clear() { theContext() = LoginContext(); }

QDate workingDate() {
    const QDate d = theContext().workingDate;
    return d.isValid() ? d : ui::Date();
}

QString workingDateText() { return workingDate().toString(QStringLiteral("dd/MM/yyyy")); }
QString workingDateSql() { return workingDate().toString(QStringLiteral("yyyy-MM-dd")); }
QString userCodeText() { return context().signedIn() ? QString::number(context().userCode) : QString(); }

qint64 registeredCompany() {
    // 0 means not set yet: the database is then asked at each call, and the lowest active cRSS
    // wins, or 0 when there is none.
    if (theContext().registeredCompany != 0) return theContext().registeredCompany;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    const QVariant v = db::scalar(QStringLiteral("SELECT cRSS FROM VANTORIS_REGCLI WHERE SIT_REG = 'E' ORDER BY cRSS LIMIT 1"));
    return v.isNull() ? 0 : v.toLongLong();
}

} // namespace login
