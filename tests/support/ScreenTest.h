#pragma once
#include "tests/support/DbTest.h"

#include <QList>
#include <QStringList>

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
    };
    ScreenTest() : ScreenTest(Book{}) {}
    explicit ScreenTest(Book book) : m_book(book) {
        if (book.demo) m_setKind = DbSet::Kind::Demo;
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
