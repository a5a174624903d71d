// Who did a stage and when, by each screen's rule: separators and what must be known.
#include "common/StageStamp.h"

#include <QDate>
#include <QTime>
#include <gtest/gtest.h>

namespace {

const QVariant kNull = QVariant(QMetaType(QMetaType::QString));   // a null column as the recordset gives it
const QVariant kName = QStringLiteral("ANA");
const QVariant kDate = QDate(2024, 3, 5);
const QVariant kTime = QTime(14, 7, 9);
// The number itself appears in no expected text; the cases only tell a code that is present from a
// null one.
const QVariant kCode = 7;

using Shows = StampRule::Shows;

TEST(StageStamp, EachRuleJoinsWhatItsStageHas) {
    // With the default rule a null part ends the stamp: without a date a known time is dropped
    // too, which leaves ANA alone.
    const StampRule upTo{};
    // Once the name is known both separators stay, even around empty parts: ANA, then "-", no
    // date, then " - ", no time, gives "ANA- - ".
    const StampRule exit{QStringLiteral("-"), QStringLiteral(" - "), Shows::WithBlanks};
    // Here the tested value, the date and the time must all be present, or the result is empty.
    // The name may be null, and then the stamp starts with its separator.
    const StampRule complete{QStringLiteral(" - "), QStringLiteral(" - "), Shows::OnlyComplete};
    const StampRule outsourcing{QStringLiteral(" - "), QStringLiteral("-"), Shows::OnlyComplete};
    struct Case {
        const char* what;
        StampRule rule;
        // The tested value is the fifth argument of stageStamp. Cases under the first two rules
        // leave it as an invalid QVariant and still get their stamp.
        QVariant name, date, time, tested;
        const char* want;
    };
    const Case cases[] = {
        {"all known", upTo, kName, kDate, kTime, {}, "ANA - 05/03/2024 - 14:07:09"},
        {"no time: name and date", upTo, kName, kDate, kNull, {}, "ANA - 05/03/2024"},
        {"no date: the name alone", upTo, kName, kNull, kTime, {}, "ANA"},
        {"no name: nothing", upTo, kNull, kDate, kTime, {}, ""},
        {"exit: all known", exit, kName, kDate, kTime, {}, "ANA-05/03/2024 - 14:07:09"},
        {"exit: a user without date or time keeps the places", exit, kName, kNull, kNull, {}, "ANA- - "},
        {"exit: no user, nothing", exit, kNull, kDate, kTime, {}, ""},
        {"restriction: all known", complete, kName, kDate, kTime, kCode, "ANA - 05/03/2024 - 14:07:09"},
        {"restriction: a code naming no user", complete, kNull, kDate, kTime, kCode, " - 05/03/2024 - 14:07:09"},
        {"restriction: a date without a time", complete, kName, kDate, kNull, kCode, ""},
        {"restriction: a time without a date", complete, kName, kNull, kTime, kCode, ""},
        {"restriction: no user code", complete, kName, kDate, kTime, kNull, ""},
        {"stage tested by the name, no name", complete, kNull, kDate, kTime, kNull, ""},
        {"outsourcing: blanks around the first dash only", outsourcing, kName, kDate, kTime, kCode, "ANA - 05/03/2024-14:07:09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stageStamp(c.name, c.date, c.time, c.rule, c.tested), QString::fromUtf8(c.want)) << c.what;
}

TEST(StageStamp, DatesAndTimesComeAsValuesOrAsText) {
    // A bare string stands in for a rule here, and the expected text has it in both places, before
    // the date and before the time.
    EXPECT_EQ(stageStamp(kName, QStringLiteral("2024-03-05"), QStringLiteral("14:07:09"), QStringLiteral("-")), QStringLiteral("ANA-05/03/2024-14:07:09"));
    // A date with a time gives its date part alone.
    EXPECT_EQ(stampDate(QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3))), QStringLiteral("05/03/2024"));
    // The fraction of a second is cut from the shown time.
    EXPECT_EQ(stampTime(QStringLiteral("07:05:00.000")), QStringLiteral("07:05:00"));
    // Text that does not read as a date gives an empty string, the same result that a null time
    // gives below.
    EXPECT_EQ(stampDate(QStringLiteral("not a date")), QString());
    EXPECT_EQ(stampTime(kNull), QString());
}

} // namespace
