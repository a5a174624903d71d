// The grouped pendency layout: the columns each ticked box adds, their order and positions,
// and the grouping key both ways.
#include "forms/GroupedLayout.h"
#include "platform/FlexGrid.h"

#include <gtest/gtest.h>

namespace {

using grouping::Box;
using grouping::Value;

// Boxes are added one at a time in the order listed, so a test can tick them out of layout order;
// an empty list gives the default Ticked.
grouping::Ticked ticked(std::initializer_list<Box> boxes) {
    grouping::Ticked t;
    for (Box b : boxes) t.add(b);
    return t;
}

// Titles come out in column order, so one comparison checks count, order and text together.
QStringList headers(const gridtable::Columns& cols) {
    QStringList h;
    for (const auto& c : cols) h << c.title;
    return h;
}

// ITEM and QTDE are there with no box ticked, and Occ, Rmr, NfFat and Nfs add no column. One box
// may add several: Produto brings three, Razao brings UF and a name column whose title turns from
// RAZÃO SOCIAL to FILIAL when matrizFilial is true.
TEST(GroupedLayoutTest, TickedBoxesGiveTheirColumnsInLayoutOrder) {
    struct Case {
        std::initializer_list<Box> boxes;
        bool matrizFilial;
        QStringList headers;
    } cases[] = {
        {{}, false, {"ITEM", "QTDE"}},
        {{Box::Occ, Box::Rmr, Box::NfFat, Box::Nfs}, false, {"ITEM", "QTDE"}},
        {{Box::Data, Box::Produto, Box::Nota}, false,
         {"ITEM", "QTDE", "DATA", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE", "NOTA ENTRADA"}},
        // Ticked in any order, laid out in the table's: the account comes after the document, before the sector.
        {{Box::Status, Box::Ccsp, Box::Setor, Box::Razao, Box::Data, Box::Produto, Box::SitItem, Box::Eqp, Box::Nota, Box::Rmr}, false,
         {"ITEM", "QTDE", "DATA", "UF", "RAZÃO SOCIAL", "CODIGO", "DESCRICAO PRODUTO", "PN CLIENTE", "EQUIPAMENTO-COMODITY",
          "NOTA ENTRADA", "CCSP", "SETOR", "SITUAÇÃO DO ITEM", "STATUS DO PROCESSO"}},
        {{Box::Razao}, true, {"ITEM", "QTDE", "UF", "FILIAL"}},
        {{Box::SitItem}, false, {"ITEM", "QTDE", "SITUAÇÃO DO ITEM"}},
        {{Box::Setor}, false, {"ITEM", "QTDE", "SETOR"}},
    };
    // Whole lists are compared, so a surplus column fails as surely as a missing one.
    for (const Case& c : cases)
        EXPECT_EQ(headers(grouping::columns(ticked(c.boxes), c.matrizFilial)), c.headers) << c.headers.join(QLatin1Char(',')).toStdString();
}

// A position depends on what is ticked before it: two fixed columns, two from Razao and three from
// Produto put EntryDoc at 2 + 2 + 3 = 7.
TEST(GroupedLayoutTest, PositionsFollowTheBoxesAbove) {
    const auto cols = grouping::columns(ticked({Box::Razao, Box::Produto, Box::Nota}), false);
    EXPECT_EQ(grouping::position(cols, Value::Item), 0);
    EXPECT_EQ(grouping::position(cols, Value::Qtde), 1);
    EXPECT_EQ(grouping::position(cols, Value::Uf), 2);
    EXPECT_EQ(grouping::position(cols, Value::PartyName), 3);
    EXPECT_EQ(grouping::position(cols, Value::ProductCode), 4);
    EXPECT_EQ(grouping::position(cols, Value::EntryDoc), 7);
    // A value whose box is not ticked gives -1, so check the result before using it as a column
    // index.
    EXPECT_EQ(grouping::position(cols, Value::Status), -1);
}

TEST(GroupedLayoutTest, GridTakesHeadersWidthsAndAlignments) {
    // The grid starts with too many rows and too few columns, so layGrid must cut 5 rows to the
    // header and grow 3 columns to 7.
    ui::FlexGrid grid(QStringLiteral("GRIDDADOS"), nullptr, 5, 3);
    grid.setTextMatrix(3, 1, QStringLiteral("velho"));
    grouping::layGrid(grouping::columns(ticked({Box::Produto, Box::Razao}), true), grid);
    ASSERT_EQ(grid.Cols(), 7);
    EXPECT_EQ(grid.Rows(), 1);
    const struct { int col; const char* header; int width; int align; } want[] = {
        {0, "ITEM", 1500, 4}, {1, "QTDE", 1200, 4}, {2, "UF", 800, 4}, {3, "FILIAL", 3000, 4},
        {4, "CODIGO", 1000, 1}, {5, "DESCRICAO PRODUTO", 8000, 1}, {6, "PN CLIENTE", 1500, 1}};
    for (const auto& w : want) {
        EXPECT_EQ(grid.TextMatrix(0, w.col), QString::fromUtf8(w.header));
        EXPECT_EQ(grid.ColWidth(w.col), w.width) << w.header;
        EXPECT_EQ(grid.ColAlignment(w.col), w.align) << w.header;
    }
}

TEST(GroupedLayoutTest, GroupingKeyRoundTrips) {
    const auto t = ticked({Box::Status, Box::Ccsp, Box::Produto, Box::Rmr, Box::Data});
    // The key follows a fixed order, not the ticking order: Status is ticked first and written
    // last.
    EXPECT_EQ(grouping::keyOf(t), QStringLiteral("+DATA+PRODUTO+RMR+CCSP+STATUS"));
    EXPECT_TRUE(grouping::tickedOf(grouping::keyOf(t)) == t);
    EXPECT_EQ(grouping::keyOf({}), QString());
    // A name that matches no box is dropped and the rest of the key still counts.
    EXPECT_TRUE(grouping::tickedOf(QStringLiteral("+PRODUTO+NADA")) == ticked({Box::Produto}));
    EXPECT_EQ(grouping::boxes().size(), 13);
    EXPECT_EQ(grouping::info(Box::Eqp).checkBox, QStringLiteral("CHKAGRP_PRODUTO_EQP"));
}

} // namespace
