/*
 * Loads item, unit, payment, volume, industry and billing grids from rows that each test inserts
 * itself, then reads the cells back as text. A layout call writes the titles into row 0 and cuts
 * the grid to that row; a loader adds its lines below and returns their count, so a grid with n
 * lines has n + 1 rows. The inserted rows are chosen to mislead a wrong query: annulled lines,
 * keys with no match, keys with two matches, and ids that run against the display order. One
 * fixture supplies a bare grid, and the one derived from it supplies a screen whose own grids are
 * filled.
 */
#include "forms/BillingRelationGrid.h"
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "forms/ItemGridLayouts.h"
#include "forms/ItemGridLoaders.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "tests/support/DbTest.h"
#include "tests/support/RmxHost.h"

#include <functional>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class ItemGridsTest : public DbTest {
protected:
    // The base fixture comes first, then the globals are reset, then the grid is made, so a test
    // starts with a new grid and without globals left by the test before it.
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        grid = std::make_unique<ui::FlexGrid>(QStringLiteral("GRIDTESTE"), nullptr);
    }
    // Undoes SetUp in reverse: the grid is destroyed while the base fixture's environment still
    // stands.
    void TearDown() override {
        grid.reset();
        DbTest::TearDown();
    }
    // Row first, then column. Row 0 holds the titles, so cell(2, 10) is column 10 of the second
    // line loaded.
    QString cell(int r, int c) const { return grid->TextMatrix(r, c); }
    // The row holds the texts named and nothing in its other cells.
    static ::testing::AssertionResult cells(const ui::FlexGrid* g, int r, std::initializer_list<std::pair<int, const char*>> expected) {
        // A column that is not named has no entry, and QHash::value then gives a null QString,
        // which equals an empty cell. That is how the unnamed cells are required to be empty
        // without listing them. Name only columns below Cols(), as the loop compares no others.
        QHash<int, QString> want;
        for (const auto& [c, t] : expected) want.insert(c, QString::fromUtf8(t));
        // Stops at the first column that differs and reports its number with both texts.
        for (int c = 0; c < g->Cols(); ++c)
            if (g->TextMatrix(r, c) != want.value(c))
                return ::testing::AssertionFailure() << "column " << c << ": \"" << g->TextMatrix(r, c).toStdString() << "\", expected \""
                                                     << want.value(c).toStdString() << "\"";
        return ::testing::AssertionSuccess();
    }
    std::unique_ptr<ui::FlexGrid> grid;
};

// ---- layouts -------------------------------------------------------------------------------

TEST_F(ItemGridsTest, LayoutsByCodeAndKind) {
    // One cell of one layout: the code and the kind choose the layout, col the column to look at.
    struct Case {
        const char* code;
        const char* kind;
        int col;
        const char* title;
        int width;
        int align;   // -1: not set (the grid keeps its own)
    };
    // N is a marker of this table and not an alignment of the grid; the loop turns it into General
    // before comparing.
    const int L = ui::FlexGrid::LeftCenter, C = ui::FlexGrid::CenterCenter, N = -1;
    // The kind decides what a column means: under code AB, column 11 is QTD VOL for RELRMX but RMR
    // for RME-X. Kinds are matched with their case, which is why the lower-case relnota at the end
    // counts as a kind that no row names.
    const Case cases[] = {
        {"ABCD", "RELNOTA", 0, "ITEM", 600, N}, {"ABCD", "RELNOTA", 1, "ID", 1000, C}, {"ABCD", "RELNOTA", 2, "cProd", 3500, L},
        {"ABCD", "RELNOTA", 21, "CODPROD", 1000, C}, {"ABCD", "RELNOTA", 36, "NVE", 1200, C},
        {"ABCD", "RELNOTA", 82, "vICMSUFRem ", 1800, C}, {"ABCD", "RELNOTA", 138, "STATUS VANTORIS", 10000, C},
        {"AB", "RELRMX", 0, "ITEM", 600, N}, {"AB", "RELRMX", 1, "ID", 1000, C}, {"AB", "RELRMX", 11, "QTD VOL", 1000, L},
        {"AB", "RELRMX", 18, "RMR", 900, L}, {"AB", "RELRMX", 34, "PRINT", 800, L}, {"AB", "RELRMX", 36, "STATUS", 10000, L},
        {"A", "RME", 0, "ITEM", 600, N}, {"A", "RME", 1, "CODPROD", 1000, C}, {"A", "RME", 11, "QTD VOL", 1000, L},
        {"A", "RME", 14, "NFE", 1500, L}, {"A", "RME", 18, "SPK", 10000, L},
        {"AB", "RME-X", 11, "RMR", 1000, L}, {"AB", "RME-X", 14, "CODPROD", 1200, L}, {"AB", "RME-X", 18, "SPK", 10000, L},
        {"AB", "RME-X", 19, "VL.UNITRIB", 1800, C}, {"AB", "RME-X", 34, "Rastro", 800, C},
        {"AB", "RMX-S", 0, "SEL", 600, N}, {"AB", "RMX-S", 1, "NFE", 1000, C}, {"AB", "RMX-S", 11, "QTD VOL", 1000, L},
        {"AB", "RMX-S", 34, "DOCUMENTO", 4000, L},
        {"AB", "RMX", 2, "CODIGO", 900, L}, {"AB", "RMX", 6, "UN", 900, C}, {"AB", "RMX", 21, "cEanTrib", 1000, C},
        {"AB", "ERM", 0, "NR ERM", 1000, N},
        // A kind no row names takes every other kind's rows.
        {"AB", "relnota", 0, "NR CTRLS", 1000, C}, {"AB", "relnota", 1, "CODPROD", 1000, C}, {"AB", "relnota", 2, "CODIGO", 900, L},
        {"AB", "relnota", 6, "UN", 900, C},
    };
    for (const Case& c : cases) {
        // The cases share one grid, so column 0 could still carry the alignment of an earlier
        // case. The cases marked N all look at column 0; setting it to General first lets them
        // show that the layout left it alone.
        grid->setColAlignment(0, ui::FlexGrid::General);
        AJUSTAR_GRID_ITENS(grid.get(), QString::fromLatin1(c.code), QString::fromLatin1(c.kind));
        const QString what = QStringLiteral("%1/%2 col %3").arg(QLatin1String(c.code), QLatin1String(c.kind)).arg(c.col);
        // The count goes by the code alone: 19 for A, 37 for AB and 139 for ABCD. It is exact, so
        // going from ABCD to AB must shrink the grid from 139 columns to 37.
        const int cols = QLatin1String(c.code) == QLatin1String("A") ? 19 : QLatin1String(c.code) == QLatin1String("AB") ? 37 : 139;
        EXPECT_EQ(grid->Cols(), cols) << what.toStdString();
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_EQ(cell(0, c.col), QString::fromUtf8(c.title)) << what.toStdString();
        EXPECT_EQ(grid->ColWidth(c.col), c.width) << what.toStdString();
        EXPECT_EQ(grid->ColAlignment(c.col), c.align == N ? int(ui::FlexGrid::General) : c.align) << what.toStdString();
        // The layout leaves the last column current, for example column 138 under ABCD.
        EXPECT_EQ(grid->Col(), grid->Cols() - 1);
    }
}

TEST_F(ItemGridsTest, AnUnknownLayoutCodeLaysOutSixColumnsAndNeverFails) {
    // Fewer columns than the layout needs and more rows than it keeps, with old text in the last
    // cell, so both growing and cutting are put to the test.
    grid->setCols(3);
    grid->setRows(5);
    grid->setTextMatrix(4, 2, QStringLiteral("velho"));
    AJUSTAR_GRID_ITENS(grid.get(), QString(), QStringLiteral("RELNOTA"));
    EXPECT_EQ(grid->Cols(), 6);   // the six columns always fit
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(cell(0, 5), QStringLiteral("QTDE"));
    EXPECT_EQ(grid->Col(), 5);
    // Six is a minimum here and not an exact count: 3 columns grew to 6, while 50 must stay 50. A
    // known code would set its own count.
    grid->setCols(50);
    AJUSTAR_GRID_ITENS(grid.get(), QStringLiteral("Z"), QStringLiteral("RELNOTA"));
    EXPECT_EQ(grid->Cols(), 50);   // a larger grid keeps its count
    // Column 6 lies past the six titles and gets no text.
    EXPECT_EQ(cell(0, 6), QString());
}

TEST_F(ItemGridsTest, ReceivedItemsTitleTheirThirdColumnByRmrType) {
    // Types 12 and 13 stand side by side but give different titles, so the choice is by exact
    // value and not by a threshold.
    for (const auto& [type, title] : {std::pair{12, "IDPROD"}, std::pair{1, "OS"}, std::pair{8, "OS"}, std::pair{13, "OS"}}) {
        // Rows are added again before each call, otherwise the check for one row would pass from
        // the second type on without the call doing anything.
        grid->setRows(4);
        AJUSTAR_GRID_ITENS_TERCEIRO(grid.get(), type);
        EXPECT_EQ(grid->Cols(), 14);
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_EQ(cell(0, 3), QString::fromLatin1(title));
        EXPECT_EQ(cell(0, 13), QStringLiteral("STATUS VANTORIS"));
    }
}

// ---- NF-e items -----------------------------------------------------------------------------

TEST_F(ItemGridsTest, NfeItemsInTheirFormatsAnnulledRowsLeftOut) {
    // The ids run against the item order: id 12 is item 1 and id 11 is item 2. Item 1 names
    // product 999 and status 777, which are not registered, yet it must still be listed. For item
    // 2 the product's CEST is 999 and the item row's is 111, so the cell shows which of them was
    // read.
    sql(V, QStringLiteral(
               "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, IdTITEN, CEST, SIT_REG) VALUES (801, 'P801', 'ROTEADOR', 4, '999', 'E');"
               "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, TITEN) VALUES (4, 'REVENDA', '00');"
               "INSERT INTO fiscalztr_cst_icms (IdcstICMS, CST_ICMS) VALUES (3, '00');"
               "INSERT INTO fiscalztr_cst_ipi (IDcstIPI, CST_IPI) VALUES (5, '50');"
               "INSERT INTO ztr_status (SPK, STATUS) VALUES (502, 'EMITIDA');"
               "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, ITEM, CODPROD, cProd, xProd, PN_CLIENTE, CEST, qCom, uCOM, vUnCom,"
               " vProd, vDesc, vIPI, vIST, cEan, IDcstICMS, IDcstIPI, qSelo, qUnid, SPK, SIT_REG) VALUES"
               " (11, 500, 2, 801, 'C801', 'ROTEADOR X', 'PN-ITEM', '111', 2.5, 'UN', 2.5, 1234.5, -3.2, 10, NULL, NULL, 3, 5, 2.5, 2.5, 502, 'E'),"
               " (12, 500, 1, 999, 'C999', 'SEM CADASTRO', NULL, NULL, 1, 'UN', 1, 0, NULL, NULL, NULL, '', NULL, NULL, NULL, NULL, 777, 'F'),"
               " (13, 500, 3, 801, 'C801', 'ANULADO', NULL, NULL, 1, 'UN', 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 502, 'X');"
               "INSERT INTO fiscal_arqlf_relnota_import (IDpRNF, NR_FISCAL, vIimport) VALUES (11, 500, 7.126);"));
    const gridtable::Load l = CARREGAR_GRID_ITENS_NOTA(grid.get(), 500);
    // The line with SIT_REG F is listed along with the one with E; only the one with X is left
    // out.
    EXPECT_EQ(l.count, 2);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cols(), 139);
    // Item 1 first; the annulled item 3 is not listed.
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    EXPECT_EQ(cell(2, 0), QStringLiteral("2"));
    // Empty and null differ in this column: item 1 has cEan '' and stays blank, while item 2 has
    // null and shows SEM GTIN.
    EXPECT_EQ(cell(1, 30), QString());             // an empty GTIN stays empty
    EXPECT_EQ(cell(2, 30), QStringLiteral("SEM GTIN"));
    EXPECT_EQ(cell(1, 25), QString());             // no product: no item type
    EXPECT_EQ(cell(1, 138), QString());            // a status without a catalogue row
    EXPECT_EQ(cell(2, 1), QStringLiteral("11"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("C801"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("PN-ITEM"));
    // The format belongs to the column and not to the value. The same 2.5 appears as 2,5 for qCom,
    // as 2.5000 for vUnCom and as 2.50 for qUnid; the amounts here use a point and no thousands
    // separator.
    EXPECT_EQ(cell(2, 5), QStringLiteral("2,5"));
    EXPECT_EQ(cell(2, 10), QStringLiteral("2.5000"));
    EXPECT_EQ(cell(2, 11), QStringLiteral("1234.50"));
    EXPECT_EQ(cell(2, 14), QStringLiteral("-3.20"));
    // vIPI feeds two columns, with four decimals in column 16 and two in column 91.
    EXPECT_EQ(cell(2, 16), QStringLiteral("10.0000"));
    EXPECT_EQ(cell(2, 91), QStringLiteral("10.00"));
    EXPECT_EQ(cell(2, 17), QString());             // null: empty
    EXPECT_EQ(cell(2, 23), QStringLiteral("111"));  // the item row's own CEST
    EXPECT_EQ(cell(2, 25), QStringLiteral("00"));
    EXPECT_EQ(cell(2, 38), QStringLiteral("00"));
    EXPECT_EQ(cell(2, 39), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 87), QStringLiteral("50"));
    EXPECT_EQ(cell(2, 95), QStringLiteral("2,5"));
    EXPECT_EQ(cell(2, 98), QStringLiteral("2.50"));
    // The value comes from the import table's row for the same item and is rounded, not cut: 7.126
    // gives 7.13.
    EXPECT_EQ(cell(2, 136), QStringLiteral("7.13"));
    EXPECT_EQ(cell(2, 138), QStringLiteral("EMITIDA"));
    // The loader must not leave a current connection behind when it returns.
    EXPECT_FALSE(db::hasCurrentConnection());
    // No item row, or no number: the header only.
    for (const std::optional<qint64> key : {std::optional<qint64>(501), std::optional<qint64>()}) {
        // The grid still holds the two items loaded above on the first pass, so a single row also
        // shows that old lines are cleared when nothing is found.
        EXPECT_EQ(CARREGAR_GRID_ITENS_NOTA(grid.get(), key).count, 0);
        EXPECT_EQ(grid->Rows(), 1);
        EXPECT_EQ(cell(0, 138), QStringLiteral("STATUS VANTORIS"));
    }
}

TEST_F(ItemGridsTest, ItemsOfAnRmxDocumentOnePerRowWithTheirExactQuantity) {
    // Product 801 has two part numbers. Joined plainly they would list items 1 and 3 twice, giving
    // five rows and a quantity of 6 instead of three rows and 3. Item 4 is annulled and would add
    // 9.
    sql(V, QStringLiteral(
               "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, IdTITEN, SIT_REG) VALUES (801, 'P801', 'ROTEADOR', 4, 'E');"
               "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (801, 'PN-A'), (801, 'PN-B');"
               "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN) VALUES (4, '00');"
               "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, PN_CLIENTE, qCom, vUnCom, vProd, vFrete, SIT_REG) VALUES"
               " (600, 1, 801, 'PN-ITEM', 2.5, 1234.5, 1234.5, 0, 'E'), (600, 2, 802, NULL, NULL, NULL, NULL, NULL, 'E'),"
               " (600, 3, 801, NULL, 0.5, 1, 1, NULL, 'E'), (600, 4, 801, NULL, 9, 1, 1, NULL, 'X');"));
    // Unlike the other loaders, this one returns the summed quantity along with the count.
    const RmxDocumentItems items = CARREGAR_GRID_ITENS_NOTA_RMX(grid.get(), 600);
    EXPECT_EQ(items.count, 3);   // a product with two part numbers is still one row
    ASSERT_EQ(grid->Rows(), 4);
    EXPECT_EQ(grid->Cols(), 37);
    // Money's raw unit is one ten-thousandth, so 2.5 is 25000 and 0.5 is 5000. The null quantity
    // of item 2 adds nothing, though its row is counted.
    EXPECT_EQ(items.quantity, Money::fromRaw(30000));   // 2,5 + 0,5 exactly
    EXPECT_EQ(cell(1, 2), QStringLiteral("P801"));
    // The part number is the one on the item row, not PN-A or PN-B from the product's list.
    EXPECT_EQ(cell(1, 4), QStringLiteral("PN-ITEM"));
    EXPECT_EQ(cell(1, 5), QStringLiteral("2,5"));
    // This grid writes a decimal comma and a thousands point, where the NF-e grid writes 1234.50.
    // The same 1234.5 gets four decimals as a unit price and two as a total.
    EXPECT_EQ(cell(1, 10), QStringLiteral("1.234,5000"));
    EXPECT_EQ(cell(1, 11), QStringLiteral("1.234,50"));
    // A freight of zero is written out; a null quantity, as in item 2, leaves its cell empty.
    EXPECT_EQ(cell(1, 12), QStringLiteral("0,00"));
    EXPECT_EQ(cell(1, 21), QStringLiteral("801"));   // "cEanTrib" shows the item's product key
    EXPECT_EQ(cell(1, 25), QStringLiteral("00"));
    EXPECT_EQ(cell(2, 2), QString());                 // product missing from the register
    EXPECT_EQ(cell(2, 5), QString());
    EXPECT_EQ(cell(0, 6), QStringLiteral("UN"));
}

TEST_F(ItemGridsTest, UnitsOfAnRmxShowTheLabelOfTheOrderInUse) {
    // Unit 1 names two different orders, 71 in OS_ADECLI and 72 in OS_UTIL, so each label shows
    // which order it came from. Unit 2 names order 99 and status 999, neither of which exists.
    // Unit 3 is annulled. The two exit-book rows for RMX 30 would turn two units into four in a
    // plain join.
    sql(V, QStringLiteral(
               "INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP) VALUES (71, 'P000071', 'SN71', 'CL71', 519),"
               " (72, 'P000072', 'SN72', NULL, NULL);"
               "INSERT INTO ztr_status (SPK, STATUS) VALUES (510, 'LIBERADO');"
               "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (1, 30, 'E'), (2, 30, 'E');"
               "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, OS_ADECLI, OS_UTIL, DT_NFE, vNFE, SPK, SIT_REG) VALUES"
               " (30, 1, 0, 801, 71, 72, '2020-03-05', 1234.5, 510, 'E'), (30, 2, 0, 801, 99, 99, NULL, NULL, 999, 'E'),"
               " (30, 3, 0, 801, 72, 72, NULL, NULL, 510, 'X');"));
    const gridtable::Load l = CARREGAR_GRID_ITENS_RMX(grid.get(), 30);
    EXPECT_EQ(l.count, 2);   // two exit-book rows do not repeat the units
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->Cols(), 19);
    EXPECT_EQ(cell(1, 7), QStringLiteral("71"));
    EXPECT_EQ(cell(1, 9), QStringLiteral("P000071"));
    // P000072 is the label of the order in OS_UTIL; column 9 shows that of OS_ADECLI.
    EXPECT_EQ(cell(1, 12), QStringLiteral("P000072"));
    EXPECT_EQ(cell(1, 15), QStringLiteral("05/03/2020"));
    EXPECT_EQ(cell(1, 16), QStringLiteral("1.234,50"));
    EXPECT_EQ(cell(1, 18), QStringLiteral("LIBERADO"));
    EXPECT_EQ(cell(2, 8), QString());   // no such order
    EXPECT_EQ(cell(2, 18), QString());
    // A load that finds units stays silent, so the single message counted below belongs to the
    // empty load.
    EXPECT_TRUE(ui->messages.isEmpty());
    // An RMX without units gives the titles alone and tells the user so.
    EXPECT_EQ(CARREGAR_GRID_ITENS_RMX(grid.get(), 31).count, 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    EXPECT_EQ(ui->last().title, ui::kAppTitle);
    EXPECT_EQ(grid->Rows(), 1);
}

TEST_F(ItemGridsTest, PaymentsOfAReceivableOneRowPerInstalment) {
    // Instalment 12 is inserted before 11 but must be listed after it. Instalment 11 has payment
    // keys without a catalogue row and null amounts; it keeps its row all the same. Instalment 13
    // is annulled and 14 belongs to another receivable.
    sql(V, QStringLiteral(
               "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (1, 'BOLETO', '15');"
               "INSERT INTO FINZTR_OPFI_FORMA (fOPFI, FORMA_OPFI, indPag) VALUES (2, 'A PRAZO', '1');"
               "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, OPFI, fOPFI, vPag, vTroco, SIT_REG) VALUES"
               " (12, 70, 1, 2, 1234.5, 0, 'E'), (11, 70, 9, 9, NULL, NULL, 'E'), (13, 70, 1, 2, 5, 0, 'X'), (14, 71, 1, 2, 5, 0, 'E');"));
    const gridtable::Load l = CARREGAR_GRID_PAGAMENTOS(grid.get(), 70);
    EXPECT_EQ(l.count, 2);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(ItemGridsTest::cell(0, 0), QStringLiteral("MEIO DE PAGAMENTO"));
    // row() joins the cells with a bar, so three bars stand for four empty cells.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(grid.get(), 1), QStringLiteral("|||"));   // instalment 11: nothing known
    // The cells show the codes 15 and 1 from the catalogues and not the names BOLETO and A PRAZO.
    // Change of zero is written as 0,00, while the null of instalment 11 is blank.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(grid.get(), 2), QStringLiteral("15|1.234,50|1|0,00"));
    // The connections are dropped first, so the call with number 0 does not lean on one left by
    // the load above. It must still lay out the four columns.
    db::resetConnections();
    EXPECT_EQ(CARREGAR_GRID_PAGAMENTOS(grid.get(), 0).count, 0);
    EXPECT_EQ(grid->Rows(), 1);
    EXPECT_EQ(grid->Cols(), 4);
}

TEST_F(ItemGridsTest, VolumesOfTheTransportOfADocument) {
    // A volume is tied to its document through the transport row: document 800 leads to transport
    // 5 and so to volumes 1 and 2. Volume 3 is annulled and volume 4 hangs on the transport of
    // document 801. Volume 2 is inserted first to show that the rows are sorted.
    sql(V, QStringLiteral(
               "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL) VALUES (5, 800), (6, 801);"
               "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDTransp, QTD_VOL, ESPECIE_VOL, MARCA, nVOL, PESO_LIQUIDO, PESO_BRUTO, SIT_REG)"
               " VALUES (2, 5, NULL, 'CAIXA', 'ACME', '1/2', 12.5, 14, 'E'), (1, 5, 3, 'PALETE', NULL, NULL, NULL, NULL, 'E'),"
               " (3, 5, 1, 'X', NULL, NULL, NULL, NULL, 'X'), (4, 6, 1, 'OUTRA', NULL, NULL, NULL, NULL, 'E');"));
    const gridtable::Load l = CARREGAR_GRID_VOLUMES(grid.get(), 800);
    EXPECT_EQ(l.count, 2);
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(grid.get(), 1), QStringLiteral("1|5|3|PALETE||||"));
    // Nulls are treated by column here: a missing QTD_VOL becomes 0,00, whereas the missing
    // weights of volume 1 stay empty.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(grid.get(), 2), QStringLiteral("2|5|0,00|CAIXA|ACME|1/2|12,5|14"));
    EXPECT_EQ(CARREGAR_GRID_VOLUMES(grid.get(), 802).count, 0);
    EXPECT_EQ(grid->Rows(), 1);
}

// ---- industry pair and billing relation ---------------------------------------------------------

class HostGridsTest : public ItemGridsTest {
protected:
    // The base runs first, so the database and the reset globals are ready before the screen is
    // built.
    void SetUp() override {
        ItemGridsTest::SetUp();
        host = std::make_unique<VIZOR_FRMPSS_RMX>();
    }
    // The screen goes before the base fixture is torn down. The grid pointers the tests take from
    // it, such as host->GRIDINSUMO, end with it.
    void TearDown() override {
        host.reset();
        ItemGridsTest::TearDown();
    }
    // The loaders are handed this screen and choose which of its grids to fill.
    std::unique_ptr<VIZOR_FRMPSS_RMX> host;
};

TEST_F(HostGridsTest, LabourAndInputLinesInOneLayoutReturnedAsData) {
    sql(V, QStringLiteral(
               "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, IdTITEN, cEAN, SIT_REG) VALUES"
               " (801, 'P801', 'PLACA MONTADA', '85423190', 4, '789', 'E'), (802, 'P802', 'RESISTOR', NULL, 5, NULL, 'E');"
               "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TITEN) VALUES (4, '04'), (5, '01');"
               "INSERT INTO ind_op (NR_OP, CODPROD, PN_CLIENTE) VALUES (90, 801, 'PN-OP'), (91, 999, 'PN-SEM');"
               "INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL, NR_OP, qCom, uCOM, vUnCom, vTotProd, vTotDesc, vTotNF, vTotICMS, IDcstICMS)"
               " VALUES (1, 700, 90, 2, 'UN', 0.25, 1234.5, NULL, 1234.5, 10, 7), (2, 700, 91, 1, 'UN', 1, 1, 0, 1, NULL, NULL),"
               " (3, 701, 90, 1, 'UN', 1, 1, 0, 1, NULL, NULL);"
               "INSERT INTO ind_insumos (NR_INS, NR_OP, NR_FISCAL) VALUES (20, 90, 700), (21, 90, 700);"
               "INSERT INTO ind_insumos_arqpedido (NR_INS, ITEM, xProd, CODPROD, IdTITEN, qCom, qTrib, uTRIB, vUnTrib, vFrete, ORIG, CFOP)"
               " VALUES (20, 2, 'RESISTOR 10K', 802, 5, 100, 100, 'PC', 0.01, NULL, '0', '5.101'),"
               " (20, 1, 'CAPACITOR', 999, NULL, 3, 3, 'PC', 1, 1234.5, '1', '5.102');"));
    const gridtable::Load labour = industry::CARREGAR_GRIDMAODEOBRA(host.get(), 700);
    // Must hold before going on, because rows[0] is read further down.
    ASSERT_EQ(labour.count, 2);
    ui::FlexGrid* g = host->GRIDMAODEOBRA;
    EXPECT_EQ(g->Cols(), 43);
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("NR_IMO"));
    // Every cell not named here is empty; the constant cells are there whatever the line holds.
    EXPECT_TRUE(cells(g, 1, {{0, "1"}, {1, "P801"}, {2, "PLACA MONTADA"}, {3, "PN-OP"}, {4, "2"}, {5, "UN"}, {6, "2"}, {7, "UN"},
                             {8, "85423190"}, {9, "0,2500"}, {10, "0,2500"}, {11, "1.234,50"}, {13, "801"}, {14, "0,00"},
                             {15, "0,00"}, {17, "0,00"}, {21, "04"}, {22, "0"}, {23, "1"}, {26, "10,00"}, {39, "5.124"},
                             {40, "789"}, {42, "1.234,50"}}));
    // An order whose product is not registered keeps the order's own columns.
    EXPECT_EQ(g->TextMatrix(2, 3), QStringLiteral("PN-SEM"));
    // The product key comes from the order and is there without a register row; the code in column
    // 1 comes from the register and is blank.
    EXPECT_EQ(g->TextMatrix(2, 13), QStringLiteral("999"));
    EXPECT_EQ(g->TextMatrix(2, 1), QString());
    // The result also carries the loaded rows by column name, and rows[0] is grid row 1. A caller
    // gets the amount itself, 12345000 raw units or 1234.5, without parsing the cell's 1.234,50.
    EXPECT_EQ(labour.rows[0].moneyOrZero(QStringLiteral("vTotProd")), Money::fromRaw(12345000));
    const gridtable::Load inputs = industry::CARREGAR_GRIDPEDIDO_INSUMO(host.get(), 700);
    // Two items of record 20 plus one row for record 21, which counts even without items.
    ASSERT_EQ(inputs.count, 3);
    g = host->GRIDINSUMO;
    EXPECT_EQ(g->TextMatrix(0, 0), QStringLiteral("NR_INS"));
    // The record without items comes first, its item columns empty.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1).remove(QLatin1Char('|')), QStringLiteral("21"));
    // Within a record the lines follow ITEM, so CAPACITOR, item 1, comes before the resistor that
    // was inserted first.
    EXPECT_EQ(g->TextMatrix(2, 2), QStringLiteral("CAPACITOR"));
    EXPECT_EQ(g->TextMatrix(2, 14), QStringLiteral("1.234,50"));
    EXPECT_EQ(g->TextMatrix(2, 22), QStringLiteral("1"));
    EXPECT_EQ(g->TextMatrix(2, 39), QStringLiteral("5.102"));
    // The text is the item's own xProd; the register calls product 802 just RESISTOR.
    EXPECT_EQ(g->TextMatrix(3, 2), QStringLiteral("RESISTOR 10K"));
    EXPECT_EQ(g->TextMatrix(3, 6), QStringLiteral("100"));
    EXPECT_EQ(g->TextMatrix(3, 7), QStringLiteral("PC"));
    EXPECT_EQ(g->TextMatrix(3, 10), QStringLiteral("0,0100"));
    EXPECT_EQ(g->TextMatrix(3, 14), QString());   // null: no "0,00"
    EXPECT_EQ(g->TextMatrix(3, 21), QStringLiteral("01"));
    // No document: nothing loaded.
    EXPECT_EQ(industry::CARREGAR_GRIDMAODEOBRA(host.get(), std::nullopt).count, 0);
    // A null number also clears the two lines loaded earlier.
    EXPECT_EQ(host->GRIDMAODEOBRA->Rows(), 1);
}

TEST_F(HostGridsTest, BillingRelationOneRowPerRevenueLineAndOrder) {
    sql(V, QStringLiteral(
               "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, cSetor, SIT_REG) VALUES (801, 'P801', 'ROTEADOR', 7, 'E');"
               "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE) VALUES (801, 'PN-A'), (801, 'PN-B');"
               "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, cSetor) VALUES (70, 'LAB', 7), (71, 'OUTRO', 7);"
               "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL) VALUES (900, 'CLIENTE ALFA');"
               "INSERT INTO FIN_OCC (NR_OCC, OCC) VALUES (33, 'PO-33');"
               "INSERT INTO OS (NR_OS, DT_EM) VALUES (71, '2020-03-01'), (72, '2020-03-02');"
               "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, RMR, NR_NFE, DT_NFE, CCSP, CODPROD, CTRL_INTERNO, SERIE_PECA, DM, SIT_ITEM,"
               " NR_OCC, NR_FISCAL, CRS, SIT_REG) VALUES"
               " (71, 10, 4512, '2020-03-03', 519, 801, 'P000071', 'SN71', 'D', 'OK', 33, 5001, 900, 'E'),"
               " (71, 11, 1, '2019-01-01', 519, 801, 'VELHO', 'VELHO', 'D', 'OK', 33, 5001, 900, 'X'),"
               " (72, 10, 4513, NULL, 519, 801, 'P000072', 'SN72', 'D', 'OK', NULL, NULL, 900, 'E');"
               "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_EM) VALUES (5001, 987, '2020-03-15');"
               "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (5001, 3021, 'E'), (5001, 3022, 'E');"
               "INSERT INTO vizor_ctrls (NR_CTRLS, IDtCTRLS, NR_ERM) VALUES (40, 1, 55);"
               "INSERT INTO vizor_ctrls_arqpedido (NR_CTRLS, NR_FISCAL) VALUES (40, 5001), (40, 5001);"
               "INSERT INTO vizor_ctrls_idtipo (IDtCTRLS, TIPO_CTRLS) VALUES (1, 'COLETA');"
               "INSERT INTO vizor_ctrls_protocolo (NR_ERM, DT_FIN) VALUES (55, '2020-03-16');"
               "INSERT INTO ztr_status (SPK, STATUS) VALUES (716, 'FATURADO');"
               "INSERT INTO FATLOG_ARQRELFAT (IDFat, vRECEITA, DT_EM, SPK, SIT_REG) VALUES (1, 1234.5, '2020-03-10', 716, 'E'),"
               " (2, 5, '2020-03-10', 716, 'X');"
               "INSERT INTO FATLOG_ARQRELFAT_SERV (IDFat, NR_OS) VALUES (1, 71), (1, 72), (2, 71);"
               "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat) VALUES (60, 1), (60, 2), (61, 2);"));
    const gridtable::Load l = billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::rmx(), 60);
    ASSERT_EQ(l.count, 2);   // the annulled revenue line is left out; no join repeats a row
    ui::FlexGrid* g = host->GRIDRELFAT;
    EXPECT_EQ(g->Cols(), 27);
    // One value is shown where several match: PN-A, LAB and RMX 3021. Document numbers are padded
    // to nine digits, so 4512 becomes 000004512. The entry cell has spaces around its dash and the
    // exit cell has none.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1),
              QStringLiteral("1|71|P801|ROTEADOR|PN-A|1.234,50|SN71|P000071|10|000004512 - 03/03/2020|CLIENTE ALFA|519|01/03/2020"
                             "|OK|PO-33|LAB|60|10/03/2020|RMX -> 3021|5001|000000987-15/03/2020|COLETA|40|55|16/03/2020|D|FATURADO"));
    EXPECT_EQ(g->TextMatrix(2, 1), QStringLiteral("72"));
    // Order 72 has entry number 4513, but without a date the whole cell stays blank.
    EXPECT_EQ(g->TextMatrix(2, 9), QString());    // no entry date
    EXPECT_EQ(g->TextMatrix(2, 18), QString());   // no exit protocol
    EXPECT_EQ(g->TextMatrix(2, 20), QString());
    EXPECT_TRUE(ui->messages.isEmpty());
    // Only an annulled line: the titles alone; the NFS-e viewer's member says so.
    EXPECT_EQ(billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::rmx(), 61).count, 0);
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_TRUE(ui->messages.isEmpty());
    // The second argument picks both the grid and the manners: rmx() fills GRIDRELFAT and says
    // nothing when no line is found, nfseProprio() works on GRIDRELDADOS and shows a warning.
    billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::nfseProprio(), 61);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !"));
    EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(ui->last().style, int(ui::vbExclamation));
    // No billing number: the expedition screen shows the titles, the viewers leave their grid.
    host->GRIDRELDADOS->setTextMatrix(0, 0, QStringLiteral("intacta"));
    // Laying the grid out again would write a title over the marker in cell (0, 0), so the
    // marker's survival shows that the call left the grid alone.
    billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::nfseProprio(), std::nullopt);
    EXPECT_EQ(host->GRIDRELDADOS->TextMatrix(0, 0), QStringLiteral("intacta"));
    // Extra rows are added first, since the grid was already down to its titles and the check
    // would otherwise prove nothing.
    g->setRows(3);
    billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::rmx(), std::nullopt);
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(g->TextMatrix(0, 26), QStringLiteral("STATUS DO PROCESSO"));
}

TEST_F(HostGridsTest, EachLoaderLoadsTheNumberItIsGivenWhateverTheLabelsShow) {
    // Document 700 and billing 60 have one line each, document 701 and billing 61 two.
    sql(V, QStringLiteral(
               "INSERT INTO ind_maodeobra (NR_IMO, NR_FISCAL) VALUES (1, 700), (2, 701), (3, 701);"
               "INSERT INTO ind_insumos (NR_INS, NR_FISCAL) VALUES (20, 700), (21, 701), (22, 701);"
               "INSERT INTO FATLOG_ARQRELFAT (IDFat, SIT_REG) VALUES (1, 'E'), (2, 'E'), (3, 'E');"
               "INSERT INTO fatlog_fatfiscal_relfat (NR_FAT, IDFat) VALUES (60, 1), (61, 2), (61, 3);"));
    // The captions name the document and the billing that have two lines, while the loaders are
    // given those with one. A loader that read its number from the screen would return 2.
    host->setCaption(QStringLiteral("LBLNR_FISCAL"), QStringLiteral("701"));
    host->setCaption(QStringLiteral("LBLNR_FAT"), QStringLiteral("61"));
    struct Case {
        const char* name;
        std::function<int()> load;
    };
    // The loaders take different arguments, so each is wrapped in a call without arguments that
    // returns only the count. The lambdas use the fixture's host and must run while it lives.
    const Case cases[] = {
        {"labour", [this] { return industry::CARREGAR_GRIDMAODEOBRA(host.get(), 700).count; }},
        {"inputs", [this] { return industry::CARREGAR_GRIDPEDIDO_INSUMO(host.get(), 700).count; }},
        {"billing relation", [this] { return billingrel::CARREGAR_GRIDARQRELFAT(host.get(), billingrel::rmx(), 60).count; }},
    };
    // The name is printed on failure, as the expected count is the same for all three.
    for (const Case& c : cases) EXPECT_EQ(c.load(), 1) << c.name;
}

} // namespace
