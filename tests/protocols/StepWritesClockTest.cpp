// A step dates what it writes by the working date, else by the seam's clock: never the machine's.
#include "common/LoginContext.h"
#include "platform/ScriptedUi.h"
#include "protocols/StepWrites.h"

#include <gtest/gtest.h>

TEST(StepWritesClockTest, WithoutAWorkingDateAStepTakesTheSeamsDayAndTime) {
    ui::ScriptedUi seam;
    login::clear();
    seam.setNow(QDateTime(QDate(2031, 7, 4), QTime(23, 58, 7)));
    EXPECT_EQ(stepwrite::today(), QStringLiteral("2031-07-04"));
    EXPECT_EQ(stepwrite::now(), QStringLiteral("23:58:07"));
    login::edit().workingDate = QDate(2031, 7, 1);
    EXPECT_EQ(stepwrite::today(), QStringLiteral("2031-07-01"));
    login::clear();
}
