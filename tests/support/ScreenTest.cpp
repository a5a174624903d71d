#include "tests/support/ScreenTest.h"

#include "common/Globals.h"
#include "platform/Form.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QStackedWidget>

namespace testing_support {

void ScreenTest::SetUp() {
    DbTest::SetUp();
    g::resetAll();
    if (m_book.demo) loadDemo();
    signIn(1, today());
    ui->clear();
    prepare();
    writesBefore = writes();
}

void ScreenTest::TearDown() {
    if (m_book.writesNothing) EXPECT_EQ(writes(), writesBefore) << "the screens write nothing";
    ui::Forms::unloadAll();
    DbTest::TearDown();
}

qint64 ScreenTest::writes() {
    const QString V = QStringLiteral("VANTORIS");
    if (one(V, QStringLiteral("SELECT @@userstat")).toInt() == 0) return 0;
    return one(V, QStringLiteral("SELECT IFNULL(SUM(ROWS_CHANGED), 0) FROM information_schema.TABLE_STATISTICS WHERE TABLE_SCHEMA = DATABASE()"))
        .toLongLong();
}

bool shownOn(const QWidget& form, const QWidget* w) {
    for (const QWidget* p = w; p && p != &form; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

} // namespace testing_support
