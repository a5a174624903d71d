// The engine reads the clock and the machine's name through the machine seam: one installed for
// it alone, or the user-interface seam a test installs, and the machine's own once that is gone.
#include "base/Machine.h"
#include "platform/ScriptedUi.h"

#include <gtest/gtest.h>

namespace {

struct Bench : ui::MachineSeam {
    QDateTime now() override { return QDateTime(QDate(2027, 2, 28), QTime(23, 59, 59)); }
    QString rawHostName() override { return QStringLiteral("bancada-de-testes-longa.fabrica.local"); }
};

TEST(MachineTest, TheEngineReadsTheSeamInstalledAndTheUserInterfaceSeamIsOne) {
    const QString own = ui::computerName();
    {
        Bench bench;
        ui::setMachine(&bench);
        EXPECT_EQ(ui::Now(), QDateTime(QDate(2027, 2, 28), QTime(23, 59, 59)));
        EXPECT_EQ(ui::Date(), QDate(2027, 2, 28));
        EXPECT_EQ(ui::computerName(), QStringLiteral("BANCADA-DE-TEST"));   // the host's first name, 15 characters
        ui::setMachine(nullptr);
    }
    EXPECT_EQ(ui::computerName(), own);
    {
        ui::ScriptedUi scripted;   // installs itself as the seam, and so as the machine
        scripted.setNow(QDateTime(QDate(2028, 2, 29), QTime(8, 0)));
        EXPECT_EQ(&ui::machine(), &scripted);
        EXPECT_EQ(ui::Date(), QDate(2028, 2, 29));
        EXPECT_EQ(ui::computerName(), QStringLiteral("ESTACAO01"));
    }
    // Gone with it: the machine's own again, never a seam that no longer is.
    EXPECT_EQ(ui::computerName(), own);
}

} // namespace
