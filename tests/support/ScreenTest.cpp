/*
 * Brings a screen's test to a known state and takes it down again, and reads what controls hold as
 * plain strings and lists that a test can compare. SetUp resets the globals, signs in, empties the
 * shown messages and lets the test prepare its rows; only then does it take the row count that
 * TearDown compares with. That count comes from the server's table statistics, not from the
 * program. The free functions read a form's lists and set two such readings against each other.
 */
#include "tests/support/ScreenTest.h"

#include "common/Globals.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "platform/TabStrip.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <QStackedWidget>
#include <iostream>

namespace testing_support {

QStringList entriesOf(const ui::ComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->ListCount(); ++i) out << c->List(i);
    return out;
}

void ScreenTest::SetUp() {
    DbTest::SetUp();
    g::resetAll();
    // The demo rows came with the set (a demo set is claimed for such a book).
    signIn(1, today());
    ui->clear();
    prepare();
    writesBefore = rowsChanged();
    // Set after the sign-in and prepare(), so that their statements are not judged as the
    // screen's.
    if (m_book.readsOnly)
        db::setStatementObserver([](const QString&, const QString& sql, const db::Params&) {
            const QString s = sql.trimmed().toUpper();
            if (!s.startsWith(QLatin1String("SELECT")) && !s.startsWith(QLatin1String("SET ")))
                ADD_FAILURE() << "the screen wrote: " << sql.toStdString();
        });
}

void ScreenTest::TearDown() {
    // Taken off first, so that nothing the teardown runs is reported as written by the screen.
    if (m_book.readsOnly) db::setStatementObserver({});
    if (HasFailure())
        for (const auto& m : ui->messages) std::cerr << "shown: " << m.text.toStdString() << '\n';
    if (m_book.writesNothing) EXPECT_EQ(writes(), writesBefore) << "the screens write nothing";
    ui::Forms::unloadAll();
    DbTest::TearDown();
}

// Where nothing is counted the answer is -1, which no sum of rows equals, so TearDown's comparison
// cannot pass merely because 0 equals 0.
qint64 ScreenTest::writes() { return countsRows(QStringLiteral("VANTORIS")) ? rowsChanged() : -1; }

qint64 ScreenTest::rowsChanged() {
    return one(QStringLiteral("VANTORIS"),
               QStringLiteral("SELECT IFNULL(SUM(ROWS_CHANGED), 0) FROM information_schema.TABLE_STATISTICS WHERE TABLE_SCHEMA = DATABASE()"))
        .toLongLong();
}

Lists listsOn(const QWidget& form) {
    Lists out;
    for (const ui::ComboBox* c : form.findChildren<ui::ComboBox*>()) out.insert(c->objectName(), entriesOf(c));
    return out;
}

QString listDifferences(const Lists& want, const Lists& got, const QStringList& leftOut) {
    QStringList names = want.keys() + got.keys();
    names.removeDuplicates();
    names.sort();
    QString out;
    // Only the part after the last ": " is looked up in leftOut, so "first: cboTown" is skipped by
    // the entry "cboTown". A list on one side only is a difference even when empty.
    for (const QString& n : names)
        if (!leftOut.contains(n.section(QStringLiteral(": "), -1)) && (!want.contains(n) || !got.contains(n) || want.value(n) != got.value(n)))
            out += QStringLiteral("%1: [%2] -> [%3]\n").arg(n, want.contains(n) ? want.value(n).join(QStringLiteral(" | ")) : QStringLiteral("no such list"),
                                                           got.contains(n) ? got.value(n).join(QStringLiteral(" | ")) : QStringLiteral("no such list"));
    return out;
}

FreshInstallBeside::FreshInstallBeside() {
    ui::Forms::unloadAll();
    m_db = std::make_unique<TestDatabase>(DbSet::Kind::Demo);
    g::resetAll();
    signIn(1, today());
}

bool shownOn(const QWidget& form, const QWidget* w) {
    // A page of a stack may be hidden merely because another is in front, so its own flag is
    // passed over and the climb goes on above the stack.
    for (const QWidget* p = w; p && p != &form; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget())) return false;
    return true;
}

bool ScreenTest::shown(const QWidget* w) {
    const QWidget* page = w;
    while (page->parentWidget() && !qobject_cast<const QStackedWidget*>(page->parentWidget())) page = page->parentWidget();
    return w == page ? !w->isHidden() : w->isVisibleTo(page);
}

QStringList ScreenTest::column(const ui::FlexGrid* g, int c) {
    QStringList out;
    for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, c);
    return out;
}

QString ScreenTest::row(const ui::FlexGrid* g, int r) {
    QStringList cells;
    for (int c = 0; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
    return cells.join(QLatin1Char('|'));
}

QStringList ScreenTest::items(const ui::ComboBox* c) { return entriesOf(c); }

QList<int> ScreenTest::visibleTabs(const ui::TabStrip* t) {
    QList<int> out;
    for (int i = 0; i < t->Tabs(); ++i)
        if (t->TabVisible(i)) out << i;
    return out;
}

} // namespace testing_support
