#include "tests/support/SignIn.h"

namespace testing_support {

LoginContext& signIn(qint64 userCode, const QDate& workingDate) {
    login::clear();
    LoginContext& who = login::edit();
    who.userCode = userCode;
    who.computer = QStringLiteral("ESTACAO01");
    who.workstation = 1;
    who.module = 15;
    who.registeredCompany = 1;
    who.workingDate = workingDate;
    return who;
}

} // namespace testing_support
