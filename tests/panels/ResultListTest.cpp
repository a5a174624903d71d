// The viewer kit's result list over a real statement: a row per record from its column table,
// the count label, the message when nothing is found, and the record of a picked row handed
// over as data, never read back from the cells (a cell's format or a hidden column loses nothing).
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/viewer/ResultList.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"

#include <gtest/gtest.h>

#include <iostream>

namespace {

using testing_support::DbTest;

// Three records, one with nulls; KEYX is selected and shown in no column.
SqlText records(int upTo) {
    SqlText sql;
    sql.add(QStringLiteral("SELECT T.* FROM ("
                           " SELECT 1 AS NR, 'ABC' AS NOME, 1234.5 AS VAL, 'K-1' AS KEYX"
                           " UNION ALL SELECT 2, NULL, NULL, 'K-2'"
                           " UNION ALL SELECT 3, 'O''NEIL %', 0.125, 'K-3') T WHERE T.NR <= ? ORDER BY T.NR"),
            {upTo});
    return sql;
}

class ResultListTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        grid = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), &form, 1, 5);
        count = new ui::Label(QStringLiteral("LBLITENS"), &form, QStringLiteral("DESIGN"));
        count->setVisible(false);
        profile.columns = {
            {QStringLiteral("NR"), 600, gridtable::kAlignNotSet, QStringLiteral("T.NR"), gridtable::Fmt::Text, {}},
            {QStringLiteral("NOME"), 2000, gridtable::kAlignNotSet, QStringLiteral("T.NOME"), gridtable::Fmt::Text, QStringLiteral("SEM NOME")},
            {QStringLiteral("VALOR"), 1200, gridtable::kAlignNotSet, QStringLiteral("T.VAL"), gridtable::Fmt::Grouped2, QStringLiteral("0,00")},
        };
        profile.cols = 4;
        profile.countPrefix = QStringLiteral("FORAM ");
        profile.countSuffix = QStringLiteral(" ITENS");
        profile.emptyText = QStringLiteral("NADA ENCONTRADO");
        profile.emptyTitle = QStringLiteral("PESQUISA");
        list = std::make_unique<viewer::ResultList>(grid, count);
    }
    ui::Form form;
    ui::FlexGrid* grid = nullptr;
    ui::Label* count = nullptr;
    viewer::ResultProfile profile;
    std::unique_ptr<viewer::ResultList> list;
};

TEST_F(ResultListTest, EachRecordIsOneRowAndThePickedRowHandsOverItsWholeRecord) {
    ASSERT_EQ(list->load(profile, records(3)), 3);
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Cols(), 4);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("NOME"));
    const QStringList row2 = {grid->TextMatrix(2, 0), grid->TextMatrix(2, 1), grid->TextMatrix(2, 2), grid->TextMatrix(2, 3)};
    EXPECT_EQ(row2, (QStringList{"2", "SEM NOME", "0,00", ""}));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("1.234,50"));
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 3 ITENS"));
    EXPECT_TRUE(count->isVisibleTo(&form));
    // The record of a row is the statement's row, the column no cell shows included, values unformatted.
    for (int r = 1; r <= 3; ++r) {
        const auto rec = list->record(r);
        ASSERT_TRUE(rec.has_value()) << r;
        EXPECT_EQ(rec->text(QStringLiteral("KEYX")), QStringLiteral("K-%1").arg(r));
        EXPECT_EQ(rec->number(QStringLiteral("NR")), r);
    }
    EXPECT_TRUE(list->record(2)->isNull(QStringLiteral("NOME")));
    EXPECT_EQ(list->record(3)->money(QStringLiteral("VAL"))->format(4), QStringLiteral("0,1250"));
    EXPECT_EQ(list->record(3)->text(QStringLiteral("NOME")), QStringLiteral("O'NEIL %"));
    // The header and rows past the records hand over nothing; the current row is the chosen one.
    EXPECT_FALSE(list->record(0).has_value());
    EXPECT_FALSE(list->record(4).has_value());
    EXPECT_FALSE(list->record(-1).has_value());
    grid->setRow(3);
    ASSERT_TRUE(list->chosen().has_value());
    EXPECT_EQ(list->chosen()->text(QStringLiteral("KEYX")), QStringLiteral("K-3"));
    // Cells written over by hand change nothing of what a row hands over.
    grid->setTextMatrix(3, 0, QStringLiteral("99"));
    EXPECT_EQ(list->chosen()->number(QStringLiteral("NR")), 3);
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(ResultListTest, ANewSearchReplacesTheLastOneAndNothingFoundSaysSoWithTheHeaderAlone) {
    ASSERT_EQ(list->load(profile, records(3)), 3);
    // Fewer records: no row of the last search is left, in the grid or in the records.
    ASSERT_EQ(list->load(profile, records(1)), 1);
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(list->records().size(), 1);
    EXPECT_FALSE(list->record(2).has_value());
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 1 ITENS"));
    // Nothing found: the message once, with its title; the header alone; no record to pick.
    EXPECT_EQ(list->load(profile, records(0)), 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NADA ENCONTRADO"));
    EXPECT_EQ(ui->last().title, QStringLiteral("PESQUISA"));
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("NR"));
    EXPECT_TRUE(list->records().isEmpty());
    EXPECT_FALSE(list->chosen().has_value());
    // A profile with no empty text says nothing.
    ui->clear();
    profile.emptyText.clear();
    EXPECT_EQ(list->load(profile, records(0)), 0);
    EXPECT_TRUE(ui->messages.isEmpty());
    // Laid out alone: the header, and no records kept.
    ASSERT_EQ(list->load(profile, records(2)), 2);
    list->layout(profile);
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_TRUE(list->records().isEmpty());
}

// `n` records numbered from 1 (NR), named by tens so names repeat, read in parts by name and number.
parts::List numbered(int n) {
    SqlText from;
    from.add(QStringLiteral(" FROM (SELECT seq AS NR, CONCAT('NOME ', seq DIV 10) AS NOME, seq * 1.5 AS VAL, CONCAT('K-', seq) AS KEYX"
                            " FROM seq_1_to_%1) T WHERE T.NR > ?").arg(n),
             {0});
    return parts::List(QStringLiteral("SELECT T.*"), from,
                       {{QStringLiteral("T.NOME"), QStringLiteral("NOME"), true}, {QStringLiteral("T.NR"), QStringLiteral("NR")}});
}

// The list's numbers in its order, read whole.
QStringList wholeOf(int n) {
    QStringList out;
    db::ConnectionScope c(QStringLiteral("VANTORIS"));
    const SqlText w = numbered(n).whole();
    for (db::Recordset rs(w.text, w.params); !rs.EOF_(); rs.MoveNext()) out << rs[0].toString();
    return out;
}

QStringList numbers(const ui::FlexGrid& g) {
    QStringList out;
    for (int r = 1; r < g.Rows(); ++r) out << g.TextMatrix(r, 0);
    return out;
}

// A list read in parts: the first screen, the next ones as the grid is scrolled (each through the
// screen's trap), the rows kept as they come; the count exact up to its bound, "mais de" the bound
// beyond until the last part, and exact then; the row the user stands on stays current; the rest
// read in one statement when the list is wanted whole; a new search drops what the last had left.
TEST_F(ResultListTest, AListReadInPartsComesAScreenAtATime) {
    const QStringList want = wholeOf(1500);
    ASSERT_EQ(want.size(), 1500);
    int trapped = 0;
    const auto around = [&](const std::function<void()>& fetch) {
        ++trapped;
        fetch();
    };
    ASSERT_EQ(list->loadParts(profile, numbered(1500), around, 40), 40);
    EXPECT_EQ(numbers(*grid), want.mid(0, 40));
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM mais de 1000 ITENS"));
    EXPECT_FALSE(list->complete());
    grid->setRow(7);
    ASSERT_TRUE(grid->fetchMoreRows());
    EXPECT_EQ(trapped, 1);
    EXPECT_EQ(grid->Row(), 7);
    EXPECT_EQ(numbers(*grid), want.mid(0, 80));
    ASSERT_EQ(list->records().size(), 80);
    EXPECT_EQ(list->record(80)->text(QStringLiteral("KEYX")), QStringLiteral("K-") + want.at(79));
    const quint64 before = db::statementCount();
    list->loadAll();
    EXPECT_EQ(db::statementCount() - before, 1u);
    EXPECT_EQ(numbers(*grid), want);
    EXPECT_TRUE(list->complete());
    EXPECT_FALSE(grid->hasMoreRows());
    EXPECT_EQ(list->shown(), 1500);
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 1500 ITENS"));

    // Within the bound the count is exact from the first screen; the parts scrolled to the end
    // are the whole list, and the last one ends the fetching.
    ASSERT_EQ(list->loadParts(profile, numbered(130), around, 40), 40);
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 130 ITENS"));
    while (grid->fetchMoreRows()) {}
    EXPECT_EQ(numbers(*grid), wholeOf(130));
    EXPECT_TRUE(list->complete());
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 130 ITENS"));

    // A list the first screen holds whole counts nothing more and fetches nothing.
    ASSERT_EQ(list->loadParts(profile, numbered(1500), around, 40), 40);
    ASSERT_EQ(list->loadParts(profile, numbered(25), around, 40), 25);
    EXPECT_TRUE(list->complete());
    EXPECT_FALSE(grid->hasMoreRows());
    EXPECT_EQ(count->Caption(), QStringLiteral("FORAM 25 ITENS"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// A work queue's grid is shown and hidden by its screen's state: a load leaves a hidden grid
// hidden, and no cell of the new rows is selected (the first column stays current).
TEST_F(ResultListTest, AQueueLoadLeavesTheGridAsTheStateShowsIt) {
    profile.queue = true;
    grid->setVisible(false);
    ASSERT_EQ(list->load(profile, records(3)), 3);
    EXPECT_TRUE(grid->isHidden());
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("O'NEIL %"));
    // The viewers' lists show their grid as they load it.
    profile.queue = false;
    ASSERT_EQ(list->load(profile, records(2)), 2);
    EXPECT_FALSE(grid->isHidden());
    EXPECT_EQ(grid->Col(), 2);
}

} // namespace
