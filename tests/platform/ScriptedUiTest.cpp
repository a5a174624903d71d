// The scripted user-interface seam is the machine while it lives, with a scripted machine's
// clock and name; gone, it leaves the machine's own.
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

TEST(ScriptedUiTest, TheSeamIsTheMachineWhileItLives) {
    const QString own = ui::computerName();
    {
        ui::ScriptedUi scripted;   // installs itself as the seam, and so as the machine
        EXPECT_EQ(&ui::machine(), &scripted);
        EXPECT_EQ(ui::Now(), ui::ScriptedMachine::startTime());
        scripted.setNow(QDateTime(QDate(2028, 2, 29), QTime(8, 0)));
        EXPECT_EQ(ui::Date(), QDate(2028, 2, 29));
        EXPECT_EQ(ui::computerName(), QStringLiteral("ESTACAO01"));
        scripted.setHostName(QStringLiteral("bancada-qualidade-02.fabrica.local"));
        EXPECT_EQ(ui::computerName(), QStringLiteral("BANCADA-QUALIDA"));
    }
    EXPECT_EQ(ui::computerName(), own);
}

} // namespace
