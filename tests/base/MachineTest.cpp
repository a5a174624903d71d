// The engine reads the clock and the machine's name through the machine seam: one installed for
// it alone, a scripted machine a test sets, and the machine's own once that is gone (the
// user-interface seam is one too: tests/platform/ScriptedUiTest.cpp).
#include "base/Machine.h"

#include <gtest/gtest.h>

namespace {

struct Bench : ui::MachineSeam {
    QDateTime now() override { return QDateTime(QDate(2027, 2, 28), QTime(23, 59, 59)); }
    QString rawHostName() override { return QStringLiteral("bancada-de-testes-longa.fabrica.local"); }
};

TEST(MachineTest, TheEngineReadsTheSeamInstalledAndTheScriptedMachineIsOne) {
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
    Bench later;
    {
        ui::ScriptedMachine scripted;   // installs itself as the machine
        EXPECT_EQ(&ui::machine(), &scripted);
        EXPECT_EQ(ui::Now(), ui::ScriptedMachine::startTime());
        scripted.setNow(QDateTime(QDate(2028, 2, 29), QTime(8, 0)));
        EXPECT_EQ(ui::Date(), QDate(2028, 2, 29));
        EXPECT_EQ(ui::computerName(), QStringLiteral("ESTACAO01"));
        ui::setMachine(&later);   // one installed after it stands in its place, and outlives it
    }
    EXPECT_EQ(&ui::machine(), &later);
    ui::setMachine(nullptr);
    // Gone with it: the machine's own again, never a seam that no longer is.
    EXPECT_EQ(ui::computerName(), own);
}

} // namespace
