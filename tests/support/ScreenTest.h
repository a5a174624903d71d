#pragma once
#include "tests/support/DbTest.h"

#include <QList>
#include <QMap>
#include <QStringList>
#include <memory>

class QWidget;
namespace ui {
class ComboBox;
class FlexGrid;
class TabStrip;
} // namespace ui

namespace testing_support {

// Shown when its window is: no container between `w` and `form` is hidden (the pages of a stack
// count as shown).
bool shownOn(const QWidget& form, const QWidget* w);

// A list's entries.
QStringList entriesOf(const ui::ComboBox* c);
// The lists a form holds, shown or not, by name, each with its entries.
using Lists = QMap<QString, QStringList>;
Lists listsOn(const QWidget& form);
// A line for each list where `got` differs from `want`, with both entries; empty when none does.
// The lists named in `leftOut` (alone or after a "...: " that says where the list was read) are
// not compared.
QString listDifferences(const Lists& want, const Lists& got, const QStringList& leftOut = {});

// A fresh install with the demo, claimed beside the test's own set: while it lives, the program
// reads it, its screens unloaded first and its globals afresh, user 1 signed in on the seam's day.
class FreshInstallBeside {
public:
    FreshInstallBeside();
private:
    std::unique_ptr<TestDatabase> m_db;
};

// A screen's test: the program's globals afresh, the demo rows (unless the test brings its own),
// user 1 signed in on the seam's day and nothing shown yet, then the test's own set-up
// (prepare()) and the rows written so far counted; the screens unloaded when it ends, with what
// they showed printed when it failed. For a test whose screens may write nothing, a row changed
// since is a failure when it ends.
class ScreenTest : public DbTest {
protected:
    struct Book {
        bool demo = true;             // the demo rows loaded
        bool writesNothing = false;   // a row the screens change fails the test
        bool readsOnly = false;       // a statement of the program's other than a read fails the test
        // Instead of a fresh install, the databases of a site an earlier version made, recorded
        // at this commit with the rows of its time, brought forward (TestDatabase::bringForwardFrom).
        const char* upgradedFrom = nullptr;
    };
    ScreenTest() : ScreenTest(Book{}) {}
    explicit ScreenTest(Book book) : m_book(book) {
        if (book.upgradedFrom) m_upgradedFrom = QString::fromLatin1(book.upgradedFrom);
        else if (book.demo) m_setKind = DbSet::Kind::Demo;
    }

    void SetUp() override;
    void TearDown() override;
    // The test's own rows and sign-in, over the demo's.
    virtual void prepare() {}
    // The rows changed in the main database so far; where the server keeps no statistics the
    // test fails, saying so.
    qint64 writes();
    // The rows changed when the set-up ended (what the server counts, 0 where it keeps no
    // statistics); a test that writes rows itself takes writes() again.
    qint64 writesBefore = 0;
    static bool shown(const QWidget& form, const QWidget* w) { return shownOn(form, w); }
    // Shown on its page of a stack, whichever page is in front.
    static bool shown(const QWidget* w);
    // A grid's column below its header row.
    static QStringList column(const ui::FlexGrid* g, int c);
    static QStringList column(const ui::FlexGrid& g, int c) { return column(&g, c); }
    // A grid's row, its cells joined by "|".
    static QString row(const ui::FlexGrid* g, int r);
    // A list's entries.
    static QStringList items(const ui::ComboBox* c);
    // The tabs of a strip that are shown, by their index.
    static QList<int> visibleTabs(const ui::TabStrip* t);

private:
    qint64 rowsChanged();   // as writes(), without failing where nothing is counted
    Book m_book;
};

} // namespace testing_support
