#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

using ui::FlexGrid;

namespace {

class FlexGridTest : public ::testing::Test {
protected:
    ui::ScriptedUi seam;
    FlexGrid grid{QStringLiteral("GRIDDADOS"), nullptr, 2, 3};
};

TEST_F(FlexGridTest, GrowKeepsTextsShrinkDropsThem) {
    grid.setTextMatrix(0, 1, QStringLiteral("CODIGO"));
    grid.setTextMatrix(1, 2, QStringLiteral("x"));
    grid.setRows(5);
    grid.setCols(6);
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("CODIGO"));
    EXPECT_EQ(grid.TextMatrix(1, 2), QStringLiteral("x"));
    EXPECT_EQ(grid.TextMatrix(4, 5), QString());
    grid.setTextMatrix(4, 5, QStringLiteral("last"));
    grid.setCols(2);       // column 2 goes
    grid.setCols(6);       // and comes back empty
    EXPECT_EQ(grid.TextMatrix(1, 2), QString());
    EXPECT_EQ(grid.TextMatrix(0, 1), QStringLiteral("CODIGO"));
    grid.setRows(grid.Rows() - 1);   // drop the spare row
    EXPECT_EQ(grid.Rows(), 4);
    grid.setRows(5);
    EXPECT_EQ(grid.TextMatrix(4, 5), QString());
    grid.setRows(1);
    grid.setCols(1);
    EXPECT_EQ(grid.Rows(), 1);
    EXPECT_EQ(grid.Cols(), 1);
    EXPECT_EQ(grid.Row(), 0);
    EXPECT_EQ(grid.Col(), 0);
}

// The second click of a double click that began on another control (the first one hid it and
// showed this grid) picks nothing; a whole double click here is a click and a double click.
TEST_F(FlexGridTest, ASecondClickPicksNothingTheFirstDidNotChoose) {
    grid.setRows(3);
    grid.resize(400, 200);
    grid.show();
    int clicks = 0, doubles = 0;
    grid.Click = [&] { ++clicks; };
    grid.DblClick = [&] { ++doubles; };
    const QPoint at = grid.visualRect(grid.model()->index(0, 0)).center();
    auto send = [&](QEvent::Type type, quint64 when) {
        QMouseEvent e(type, at, grid.viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        e.setTimestamp(when);
        QApplication::sendEvent(grid.viewport(), &e);
    };
    send(QEvent::MouseButtonDblClick, 10000);
    send(QEvent::MouseButtonRelease, 10050);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(doubles, 0);
    send(QEvent::MouseButtonPress, 20000);
    send(QEvent::MouseButtonRelease, 20050);
    send(QEvent::MouseButtonDblClick, 20200);
    send(QEvent::MouseButtonRelease, 20250);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(FlexGridTest, OutOfRangeIsARuntimeError) {
    EXPECT_THROW(grid.TextMatrix(2, 0), ui::RuntimeError);
    EXPECT_THROW(grid.setTextMatrix(0, 3, QStringLiteral("a")), ui::RuntimeError);
    EXPECT_THROW(grid.TextMatrix(-1, 0), ui::RuntimeError);
    EXPECT_THROW(grid.setRow(2), ui::RuntimeError);
    EXPECT_THROW(grid.setCol(3), ui::RuntimeError);
    EXPECT_THROW(grid.ColWidth(3), ui::RuntimeError);
    EXPECT_THROW(grid.setColAlignment(1, 10), ui::RuntimeError);
    EXPECT_THROW(grid.setRows(0), ui::RuntimeError);
    EXPECT_THROW(grid.clickCell(5, 0), ui::RuntimeError);
    EXPECT_THROW(grid.setRows(1'000'000'000), ui::RuntimeError);
    EXPECT_EQ(grid.Rows(), 2);
}

TEST_F(FlexGridTest, ClearKeepsSizeWidthsAndAlignments) {
    grid.setColWidth(1, 0);
    grid.setColAlignment(2, 4);
    grid.setTextMatrix(1, 1, QStringLiteral("a"));
    grid.setRow(1);
    grid.setCol(2);
    grid.setCellBackColor(255);
    EXPECT_EQ(grid.CellBackColor(), 255);
    grid.Clear();
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.Cols(), 3);
    EXPECT_EQ(grid.TextMatrix(1, 1), QString());
    EXPECT_EQ(grid.CellBackColor(), 0);
    EXPECT_EQ(grid.ColWidth(1), 0);
    EXPECT_EQ(grid.ColAlignment(2), 4);
    EXPECT_EQ(grid.ColAlignment(1), FlexGrid::General);
    grid.setColWidth(2, -5);
    EXPECT_EQ(grid.ColWidth(2), -1);
    EXPECT_EQ(grid.ColWidth(0), FlexGrid::kDefaultColWidth);
}

// A grid emptied for its next texts shows them from its start: scrolled to the side and down on
// one record, it opens the next at its left edge and first row.
TEST_F(FlexGridTest, AClearedGridShowsItsNextTextsFromItsStart) {
    grid.setTwips(0, 0, 3000, 1500);
    grid.setRows(40);
    grid.setCols(12);
    for (int c = 0; c < 12; ++c) grid.setColWidth(c, 1500);
    grid.show();
    grid.refreshNow();
    QApplication::processEvents();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.verticalScrollBar()->setValue(grid.verticalScrollBar()->maximum());
    ASSERT_GT(grid.horizontalScrollBar()->value(), 0);
    grid.Clear();
    grid.setTextMatrix(1, 1, QStringLiteral("outro"));
    grid.refreshNow();
    EXPECT_EQ(grid.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
    // Texts written without emptying the grid keep the place the user scrolled to.
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->maximum());
    grid.setTextMatrix(2, 1, QStringLiteral("mais"));
    grid.refreshNow();
    EXPECT_GT(grid.horizontalScrollBar()->value(), 0);
}

TEST_F(FlexGridTest, ClicksPutRowAndColOnTheCellCodeMovesFireNothing) {
    int clicks = 0, dbl = 0;
    int seenRow = -1, seenCol = -1;
    grid.Click = [&] { ++clicks; seenRow = grid.Row(); seenCol = grid.Col(); };
    grid.DblClick = [&] { ++dbl; };
    grid.setRow(1);
    grid.setCol(2);
    EXPECT_EQ(clicks, 0);
    grid.setRows(1);   // only the header left
    grid.clickCell(0, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(seenRow, 0);
    EXPECT_EQ(seenCol, 1);
    grid.setRows(3);
    grid.dblClickCell(2, 0);
    EXPECT_EQ(dbl, 1);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 0);
    grid.setEnabled(false);
    grid.clickCell(1, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(grid.Row(), 2);
}

// A real mouse click on the view and on the header row goes the same way.
TEST_F(FlexGridTest, MouseClicksOnCellsAndHeaders) {
    grid.setRows(4);
    grid.resize(400, 300);
    grid.show();
    QApplication::processEvents();
    QList<std::pair<int, int>> seen;
    grid.Click = [&] { seen.append({grid.Row(), grid.Col()}); };
    auto click = [](QWidget* w, QPoint p) {
        QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    };
    click(grid.viewport(), grid.visualRect(grid.model()->index(1, 1)).center());
    auto* h = grid.horizontalHeader();
    click(h->viewport(), QPoint(h->sectionViewportPosition(0) + 5, h->height() / 2));
    auto* v = grid.verticalHeader();
    click(v->viewport(), QPoint(v->width() / 2, v->sectionViewportPosition(2) + v->sectionSize(2) / 2));
    auto* corner = grid.findChild<QAbstractButton*>();
    ASSERT_NE(corner, nullptr);
    corner->click();
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[3], std::make_pair(0, 0));
    // Arrow keys move the current cell without a Click.
    grid.setRow(1);
    grid.setCol(1);
    grid.refreshNow();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(&grid, &down);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(seen.size(), 4);
    EXPECT_EQ(seen[0], std::make_pair(2, 2));
    EXPECT_EQ(seen[1], std::make_pair(0, 1));
    EXPECT_EQ(seen[2], std::make_pair(3, 0));
}

// Writes reach the view once, after the writing code returns.
TEST_F(FlexGridTest, ViewSeesChangesAfterTheHandler) {
    grid.setRows(10);
    grid.setCols(4);
    grid.setTextMatrix(0, 2, QStringLiteral("NOME"));
    grid.setTextMatrix(5, 0, QStringLiteral("5"));
    grid.setTextMatrix(5, 3, QStringLiteral("12,50"));
    grid.setColWidth(1, 0);
    auto* m = grid.model();
    EXPECT_EQ(m->rowCount(), 1);   // not yet told
    QApplication::processEvents();
    EXPECT_EQ(m->rowCount(), 9);
    EXPECT_EQ(m->columnCount(), 3);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("NOME"));
    EXPECT_EQ(m->headerData(4, Qt::Vertical).toString(), QStringLiteral("5"));
    EXPECT_EQ(m->index(4, 2).data().toString(), QStringLiteral("12,50"));
    EXPECT_TRUE(grid.isColumnHidden(0));
    EXPECT_EQ(Qt::Alignment(m->index(4, 2).data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    grid.setRow(5);
    grid.setCol(3);
    grid.setCellBackColor(65280);
    grid.setRows(3);   // shrink below the shown size: the view never reads a dropped cell
    EXPECT_EQ(m->index(4, 2).data().toString(), QString());
    QApplication::processEvents();
    EXPECT_EQ(m->rowCount(), 2);
}

// The view fetches the next rows through the model as it is scrolled to the end: they reach it
// as rows added below (its place and current cell kept), until none remain; Clear() forgets them.
TEST_F(FlexGridTest, TheViewFetchesTheNextRowsAtTheEndUntilNoneRemain) {
    int fetched = 0;
    auto more = [&] {
        const int first = grid.Rows();
        grid.setRows(first + 2);
        for (int r = first; r < grid.Rows(); ++r) grid.setTextMatrix(r, 1, QString::number(r));
        return ++fetched < 3;
    };
    grid.setTextMatrix(1, 1, QStringLiteral("1"));
    grid.setRow(1);
    QApplication::processEvents();
    auto* m = grid.model();
    ASSERT_EQ(m->rowCount(), 1);
    int inserted = 0, resets = 0;
    QObject::connect(m, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(m, &QAbstractItemModel::modelReset, [&] { ++resets; });
    grid.setMoreRows(more);
    while (m->canFetchMore(QModelIndex())) m->fetchMore(QModelIndex());
    EXPECT_EQ(fetched, 3);
    EXPECT_EQ(m->rowCount(), 7);   // told at once, without waiting for the event loop
    EXPECT_EQ(m->index(6, 0).data().toString(), QStringLiteral("7"));
    EXPECT_EQ(inserted, 3);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(grid.Row(), 1);
    EXPECT_FALSE(grid.fetchMoreRows());
    grid.setMoreRows(more);
    grid.Clear();
    EXPECT_FALSE(grid.hasMoreRows());
    EXPECT_FALSE(m->canFetchMore(QModelIndex()));
    // Emptied down to its titles, the grid has nothing more to fetch either.
    grid.setMoreRows(more);
    grid.setRows(1);
    EXPECT_FALSE(grid.hasMoreRows());
}

// A grid scrolled far past a 16-bit counter keeps every row: fetched in parts to 100,000 rows,
// the last one holds its text and takes a click as any other.
TEST_F(FlexGridTest, RowsPastASixteenBitCounterAreAllKept) {
    constexpr int kRows = 100000, kPart = 5000;
    grid.setRows(1);
    int clicked = 0;
    grid.Click = [&] { clicked = grid.Row(); };
    grid.setMoreRows([&] {
        const int first = grid.Rows();
        grid.setRows(first + kPart);
        for (int r = first; r < first + kPart; ++r) grid.setTextMatrix(r, 1, QString::number(r));
        return grid.Rows() <= kRows;
    });
    while (grid.fetchMoreRows()) {}
    ASSERT_EQ(grid.Rows(), kRows + 1);
    EXPECT_EQ(grid.model()->rowCount(), kRows);
    EXPECT_EQ(grid.TextMatrix(kRows, 1), QString::number(kRows));
    EXPECT_EQ(grid.TextMatrix(65537, 1), QStringLiteral("65537"));
    grid.clickCell(kRows, 1);
    EXPECT_EQ(clicked, kRows);
}

// Rows fetched at the end widen a column they need more room in, and leave the width the user
// dragged a column to.
TEST_F(FlexGridTest, FetchedRowsKeepTheWidthsTheUserChose) {
    grid.setTextMatrix(1, 1, QStringLiteral("1"));
    grid.setTextMatrix(1, 2, QStringLiteral("1"));
    QApplication::processEvents();
    const int narrow = grid.columnWidth(0);
    grid.setColumnWidth(1, grid.columnWidth(1) + 200);   // as a drag does
    const int dragged = grid.columnWidth(1);
    grid.setMoreRows([&] {
        const int first = grid.Rows();
        grid.setRows(first + 1);
        grid.setTextMatrix(first, 1, QStringLiteral("UM TEXTO BEM MAIS LONGO QUE A COLUNA"));
        return false;
    });
    EXPECT_FALSE(grid.fetchMoreRows());
    EXPECT_GT(grid.columnWidth(0), narrow);
    EXPECT_EQ(grid.columnWidth(1), dragged);
}

TEST_F(FlexGridTest, ColoursAndAlignmentsReachTheView) {
    grid.setForeColor(16711680);
    grid.setBackColor(12648447);
    grid.setRow(1);
    grid.setCol(1);
    grid.setCellBackColor(255);
    grid.setColAlignment(2, 4);
    grid.setTextMatrix(1, 2, QStringLiteral("x"));
    QApplication::processEvents();
    auto* m = grid.model();
    EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QBrush>().color(), ui::bgr(12648447));
    EXPECT_EQ(m->index(0, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    EXPECT_EQ(Qt::Alignment(m->index(0, 1).data(Qt::TextAlignmentRole).toInt()), Qt::AlignCenter);
}

} // namespace
