// The viewer kit's result list over a real statement: a row per record from its column table,
// the count label, the message when nothing is found, and the record of a picked row handed
// over as data, never read back from the cells (a cell's format or a hidden column loses nothing).
#include "common/Globals.h"
#include "panels/viewer/ResultList.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "tests/support/DbTest.h"

#include <gtest/gtest.h>

#include <iostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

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

} // namespace
