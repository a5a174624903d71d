#pragma once
#include "common/LoginContext.h"

#include <QDate>

namespace testing_support {

// Signs a user in as the sign-in dialog and the main window would, without them: fills
// the login context with the user and the demo workstation (computer "ESTACAO01", code 1,
// module 15, registered company 1). The working date stays the clock's unless given.
// Returns the context, for a test that needs other values.
//
//     signIn();                            // user 1
//     signIn(2, QDate(2026, 6, 15)).userName = QStringLiteral("ANA");
LoginContext& signIn(qint64 userCode = 1, const QDate& workingDate = QDate());

} // namespace testing_support
