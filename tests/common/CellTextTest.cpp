#include "common/GridTable.h"

#include <QDate>
#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// A date cell reads "DD/MM/YYYY" from a date, a date and time, or the text the server gave.
TEST(CellTextTest, DatesShowDayMonthAndAFourDigitYear) {
    using gridtable::Fmt;
    struct Case {
        QVariant value;
        const char* text;
    } cases[] = {
        {QDate(2026, 12, 31), "31/12/2026"},
        {QDate(2028, 2, 29), "29/02/2028"},
        {QDate(33, 1, 5), "05/01/0033"},
        {QDateTime(QDate(2029, 1, 1), QTime(23, 59, 59)), "01/01/2029"},
        {QStringLiteral("2027-07-09 10:00:00"), "09/07/2027"},
        {QStringLiteral("not a date"), ""},
        {QVariant(), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gridtable::cellText(db::Field(c.value), Fmt::Date), QLatin1String(c.text)) << c.text;
}

} // namespace
