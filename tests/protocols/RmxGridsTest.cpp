/*
 * Checks the rmxgrids loaders against rows seeded through SQL, comparing both what they write into
 * the host's grids and what they return. The fixture seeds one service RMX and builds a new host
 * for each test; a loader then takes that host and explicit keys, fills GRIDPEDIDO or
 * GRIDRELDADOS, and returns counts, unit numbers or exact totals. Several loaders share a grid and
 * lay it out differently, so a test reads its cells before it calls the next loader. Failures are
 * provoked by dropping a table and are seen as ui::ProgramEnded, with the error code and procedure
 * name left in the globals.
 */
#include "rules/fiscal/FiscalItemRow.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "platform/FlexGrid.h"
#include "base/RuntimeError.h"
#include "protocols/RmxGrids.h"
#include "protocols/RmxRecord.h"
#include "common/SharedAccess.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/RmxHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>

using namespace testing_support;

namespace {

// Name of the database that the tests' own SQL and ConnectionScope work on.
const QString V = QStringLiteral("VANTORIS");

// A service RMX (6001, type 1) of two units whose product has two customer part numbers,
// with two exit-book rows, its order lines (one of them annulled, one with a fractional
// quantity) and the billing of its outgoing document 5001.
const char* kServiceRmx =
    "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, NCM, ORIG, CEST, GENERO, EXTIPI, cSetor, IdTITEN, SIT_REG) VALUES"
    " (801, 'P801', 'ROTEADOR X', '85176259', 0, '2106400', '85', '01', 7, 4, 'E');"
    "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES (11, 801, 'PN-ANULADO', 'X'),"
    " (12, 801, 'PN-A', 'E'), (13, 801, 'PN-B', 'E');"
    "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, cSetor) VALUES (70, 'LABORATORIO', 7), (71, 'OUTRO', 7);"
    "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, TITEN) VALUES (4, 'REVENDA', '00');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, IDcRS, RAZAO_SOCIAL, NOME_FILIAL) VALUES (900, 1, 'CLIENTE ALFA LTDA', 'FILIAL ALFA');"
    "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDtRS, CRS, SIT_REG) VALUES (5001, 1, 900, 'E'), (5002, 3, 900, 'E');"
    "INSERT INTO FISCAL_ARQLF_ARQSAIDA (ID, NR_FISCAL, RMX, SIT_REG) VALUES (1, 5002, 6001, 'X'), (2, 5001, 6001, 'E'), (3, 5002, 6001, 'E');"
    "INSERT INTO OS (NR_OS, RMR, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, CCSP) VALUES"
    " (7101, 2001, 801, 'P007101', 'SN7101', 'CL7101', 519), (7102, 2001, 801, 'P007102', 'SN7102', NULL, 519);"
    "INSERT INTO OS_ARQUIVO_RESTRICAO (NR_OS, PN_DIVERGE) VALUES (7101, 'PN-DIV');"
    "INSERT INTO ztr_status (SPK, STATUS) VALUES (502, 'AGUARDANDO FATURAMENTO');"
    "INSERT INTO VIZOR_RMX (RMX, IDtRMX, SPK, SIT_REG) VALUES (6001, 1, 502, 'E');"
    "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, QTDE, NR_NFE, DT_NFE, vNFE, OS_ADECLI, OS_UTIL,"
    " QTD_VOL, SIT_ITEM, IDpRNF, NR_OCC, LSTR, SPK, SIT_REG) VALUES"
    " (6001, 2, 0, 801, 'PN-A', 1, 4512, '2020-03-05', 1234.5, 7102, 7102, 1, 'OK', NULL, NULL, NULL, 502, 'E'),"
    " (6001, 1, 0, 801, 'PN-A', 1, 4512, '2020-03-05', 1234.5, 7101, 7101, 1, 'OK', 31, 33, 'L1', 502, 'E'),"
    " (6001, 3, 0, 801, 'PN-A', 1, 4512, NULL, NULL, 7103, 7103, 1, 'OK', NULL, NULL, NULL, 502, 'X');"
    "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd, vFrete, vSeguro,"
    " vDesc, vOutros, IDcstICMS, vBC_ICMS, vICMS, pICMS, vBC_IST, vIST, vDesonICMS, vBC_PIS, vPIS, vPISST, vBC_COFINS, vCOFINS,"
    " vCOFINSST, vIPI, pIPI, pRedBC_ICMS, CFOP, cEan, vNF, SIT_REG) VALUES"
    " (6001, 1, 801, 2.5, 'UN', 2.5, 'UN', '85176259', 10.1234, 10.1234, 25.31, 3, 1, 10, 4, 1, 25.31, 4.56, 18, 2, 1, 0.5,"
    "  25.31, 0.42, NULL, 25.31, 1.92, NULL, 2.53, 10, NULL, '5.124', NULL, 26.84, 'E'),"
    " (6001, 2, 801, 1, 'UN', 1, 'UN', '85176259', 100, 100, 100, NULL, NULL, NULL, NULL, 1, 100, 18, 18, NULL, NULL, NULL,"
    "  100, 1.65, 0.1, 100, 7.6, 0.2, NULL, NULL, NULL, '5.124', '7891', 100, 'E'),"
    " (6001, 3, 801, 9, 'UN', 9, 'UN', NULL, 1, 1, 999, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X');"
    "INSERT INTO fatlog_fatfiscal (NR_FAT, NR_FISCAL, vTotServ, vTotVda, vTotFAT, SIT_REG) VALUES"
    " (41, 5001, 999, 999, 999, 'X'), (42, 5001, 50, 30, 80, 'E'), (43, 5001, 1, 1, 1, 'E');";

// Fixture holding a host and the seeded RMX 6001. Tests add rows under other RMX numbers (6003,
// 6005, 6006) so the seed's expected counts stay valid; 6007 and 6099 are used as numbers without
// rows.
class RmxGridsTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // The seed needs the database from DbTest::SetUp and has to be there before a test calls
        // its first loader.
        sql(V, QString::fromUtf8(kServiceRmx));
        rmx = std::make_unique<VIZOR_FRMPSS_RMX>();
        // The type shown on the host agrees with IDtRMX 1 of the seeded RMX.
        rmx->setCaption(QStringLiteral("LBLIDtRMX"), QStringLiteral("1"));
    }
    void TearDown() override {
        // The host is destroyed before the globals and the sign-in are cleared and before the base
        // class takes its part down. The sign-in matters because one test signs a user in and the
        // next must not inherit it.
        rmx.reset();
        g::resetAll();
        login::clear();
        DbTest::TearDown();
    }
    QString cap(const char* label) const { return rmx->caption(QString::fromLatin1(label)); }
    // The service RMX and its outgoing document.
    const rmxgrids::OrderKeys keys{.rmx = 6001, .nrFiscal = 5001};
    // Writes a picture of the host when TESRON_PICTURES names a folder.
    void picture(const QString& name) {
        // With the variable unset or empty the method returns at once, so an ordinary run shows no
        // window and writes no file.
        const QString dir = qEnvironmentVariable("TESRON_PICTURES");
        if (dir.isEmpty()) return;
        QDir().mkpath(dir);
        // The qualified call runs QWidget's own show and not one the host class may declare; hide
        // below is called the same way.
        rmx->QWidget::show();
        // The grids are refreshed and the pending events handled before the grab, so that the
        // picture holds the loaded cells.
        for (ui::FlexGrid* g : rmx->findChildren<ui::FlexGrid*>()) g->refreshNow();
        QCoreApplication::processEvents();
        rmx->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        rmx->QWidget::hide();
    }
    std::unique_ptr<VIZOR_FRMPSS_RMX> rmx;
};

TEST_F(RmxGridsTest, OrderLinesOneRowEachWithExactTotalsAndTheBillingOfTheDocument) {
    // Two marker texts no load would produce; they are read again at the end to prove that the
    // loader leaves the labels alone.
    rmx->setCaption(QStringLiteral("LBLQTDEDEITEMS"), QStringLiteral("velho"));
    rmx->setCaption(QStringLiteral("LBLvTotNF"), QStringLiteral("9,99"));
    const rmxgrids::OrderLines o = rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), keys);
    ui::FlexGrid* g = rmx->GRIDPEDIDO;
    EXPECT_EQ(o.count, 2);   // two part numbers do not repeat a line; the annulled line is left out
    // The title row plus two lines. The test stops on another number because the rows are read by
    // index from here on.
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Cols(), 43);
    EXPECT_EQ(g->TextMatrix(0, 42), QStringLiteral("vNF"));
    // row() joins the cells with bars, so two bars in a row are an empty cell. A NULL column such
    // as vPISST gives an empty cell and not 0,00.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1),
              QStringLiteral("1|P801|ROTEADOR X|PN-A|2,5|UN|2,5|UN|85176259|10,1234|10,1234|25,31||801|3,00|1,00|10,00|4,00|01|2106400"
                             "|85|00|0|1|25,31|4,56|2,00|1,00|0,50|25,31|0,42||25,31|1,92||2,53|5.124|18,00||10,00|||26,84"));
    // Unit prices show four decimals, while money columns such as vProd show two.
    EXPECT_EQ(g->TextMatrix(2, 9), QStringLiteral("100,0000"));
    EXPECT_EQ(g->TextMatrix(2, 40), QStringLiteral("7891"));
    EXPECT_EQ(o.quantity, Money::fromRaw(35000));   // 2,5 counts 2,5
    EXPECT_TRUE(o.anyQuantity);
    EXPECT_EQ(o.currency, QStringLiteral("R$"));
    // The first active billing row of the document.
    EXPECT_EQ(o.billing.format(2), QStringLiteral("80,00"));
    EXPECT_EQ(o.sale.format(2), QStringLiteral("30,00"));
    EXPECT_EQ(o.service.format(2), QStringLiteral("50,00"));
    struct Case {
        const char* column;
        const char* text;
    };
    // Each total adds the two active lines and takes NULL as zero: vTotICMS is 4,56 + 18 = 22,56,
    // and vTotFRETE is 3 + nothing = 3,00. For vTotTRIB the sum is 2,53 + 1,00 + 9,52 + 22,56 +
    // 2,07 = 37,68. For vTotNF it is 125,31 + 1 + 3 + 1 + 4 - 10 + 2,53 = 126,84.
    const Case totals[] = {
        {"vTotProd", "125,31"}, {"vTotFRETE", "3,00"}, {"vTotSEGURO", "1,00"}, {"vTotDESC", "10,00"},
        {"vTotOUTROS", "4,00"}, {"vTotBCICMS", "125,31"}, {"vTotICMS", "22,56"}, {"vTotBCIST", "2,00"},
        {"vTotIST", "1,00"}, {"vTotICMSDESON", "0,50"}, {"vTotABTTRIB", "0,50"}, {"vTotBCPis", "125,31"},
        {"vTotPIS", "2,07"}, {"vTotPisST", "0,10"}, {"vTotBCCOFINS", "125,31"}, {"vTotCOFINS", "9,52"},
        {"vTotCOFINSST", "0,20"}, {"vTotIPI", "2,53"}, {"vTotIImport", "0,00"},
        {"vTotTRIB", "37,68"},          // IPI + ICMS-ST + COFINS + ICMS + PIS
        {"vTotNF", "126,84"},           // products + ICMS-ST + freight + insurance + others - discount + IPI
    };
    for (const Case& c : totals) EXPECT_EQ(o.totals.value(QString::fromLatin1(c.column)).format(2), QString::fromUtf8(c.text)) << c.column;
    // Every total the lines give is one the record keeps, under its column.
    for (const rmxgrids::FiscalTotals::Entry& e : o.totals.entries) EXPECT_NE(RmxRecord::total(e.column), nullptr) << e.column.toStdString();
    // The text above shows two decimals; the raw value also proves that nothing is left in the
    // third and fourth.
    EXPECT_EQ(o.totals.value(QStringLiteral("vTotNF")), Money::fromRaw(1268400));
    // Starts from the billing and not from the products: 80 + 1 + 2,53 + 3 + 1 + 4 - 10 = 81,53.
    EXPECT_EQ(o.receivable, Money::fromRaw(815300));   // billing + ICMS-ST + IPI + freight + insurance + others - discount
    // The loader hands its values over; the screen's labels are the screen's to show.
    EXPECT_EQ(cap("LBLQTDEDEITEMS"), QStringLiteral("velho"));
    EXPECT_EQ(cap("LBLvTotNF"), QStringLiteral("9,99"));
    // The loader must not leave a current connection behind once it has returned.
    EXPECT_FALSE(db::hasCurrentConnection());
    picture(QStringLiteral("rmx-pedido"));
}

TEST_F(RmxGridsTest, AnRmxWithoutFiscalRecordOrLinesHasZeros) {
    // No rows are seeded for RMX 6099, and the absent document number leaves the billing without a
    // key as well.
    const rmxgrids::OrderLines o = rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), {.rmx = 6099, .nrFiscal = std::nullopt});
    EXPECT_EQ(o.count, 0);
    EXPECT_FALSE(o.anyQuantity);
    // The grid is still laid out when nothing is found: one title row and the full 43 columns.
    EXPECT_EQ(rmx->GRIDPEDIDO->Rows(), 1);
    EXPECT_EQ(rmx->GRIDPEDIDO->Cols(), 43);
    for (const Money& m : {o.billing, o.sale, o.service, o.receivable, o.totals.value(QStringLiteral("vTotNF")),
                           o.totals.value(QStringLiteral("vTotProd"))})
        EXPECT_EQ(m, Money());
    // No key (what a text that is not a number reads as) loads nothing and fails nothing.
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), {.rmx = std::nullopt, .nrFiscal = std::nullopt}).count, 0);
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), std::nullopt).count, 0);
    // A missing key stays silent. This differs from a key that finds no units, for which the
    // service loader shows a message, as the test with 6099 further down expects.
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(RmxGridsTest, EachLoaderLoadsTheKeyItIsGivenWhateverTheLabelsShow) {
    // The labels name an RMX without rows and no document: a loader reading them would load nothing.
    rmx->setCaption(QStringLiteral("LBLRMX"), QStringLiteral("6099"));
    rmx->setCaption(QStringLiteral("LBLNR_FISCAL"), QString());
    struct Case {
        const char* name;
        std::function<int()> load;
    };
    // The three loads use different queries but agree on 2, because RMX 6001 has two active order
    // lines and two active unit rows. The remittance loader also works here, on a service RMX,
    // since it is handed the key directly.
    const Case cases[] = {
        {"order lines", [this] { return rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), keys).count; }},
        {"service units", [this] { return rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 6001).count; }},
        {"remitted units", [this] { return rmxgrids::CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(rmx.get(), 6001).count; }},
    };
    for (const Case& c : cases) EXPECT_EQ(c.load(), 2) << c.name;
    // The billing depends on the document number, so 80,00 shows that this key too comes from the
    // argument and not from the emptied label.
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), keys).billing.format(2), QStringLiteral("80,00"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

// Item 2 is seeded before item 1, so the order of the rows checks the loader's sorting and not the
// order of insertion. The joins could multiply the units: two active part numbers, two active
// exit-book rows and two sectors sharing cSetor 7.
TEST_F(RmxGridsTest, ServiceUnitsOneRowPerUnitWithTheirOrderInColumnSeven) {
    const rmxgrids::Units u = rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 6001);
    ui::FlexGrid* g = rmx->GRIDRELDADOS;
    EXPECT_EQ(u.count, 2);   // two exit-book rows and two part numbers repeat nothing
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Cols(), 37);
    EXPECT_EQ(g->TextMatrix(0, 7), QStringLiteral("NR CTRL"));
    EXPECT_EQ(g->TextMatrix(1, 7), QStringLiteral("7101"));   // items in order
    EXPECT_EQ(g->TextMatrix(2, 7), QStringLiteral("7102"));
    // numbers() reads the returned units by column name, so it has to agree with what column 7
    // shows.
    EXPECT_EQ(u.numbers(QStringLiteral("OS_ADECLI")), (QList<qint64>{7101, 7102}));
    picture(QStringLiteral("rmx-unidades-servico"));
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1),
              QStringLiteral("1|4512|P801|ROTEADOR X|PN-A|1|OS|7101|SN7101|P007101|CL7101|1|LABORATORIO|OK|801|CLIENTE"
                             "|CLIENTE ALFA LTDA|519|2001|85176259|0|31||05/03/2020|1.234,50||33|L1||||PN-DIV|||SIM||AGUARDANDO FATURAMENTO"));
    // Order 7102 has a NULL SERIAL_CLIENTE, which shows as an empty cell.
    EXPECT_EQ(g->TextMatrix(2, 10), QString());
    EXPECT_TRUE(ui->messages.isEmpty());
    // The first active exit-book row is the one shown; a customer of register kind 4 shows its branch.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_ARQSAIDA SET SIT_REG = 'X' WHERE ID = 2; UPDATE SIS_RS_CLIENTE SET IDcRS = 4"));
    rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 6001);
    EXPECT_EQ(g->TextMatrix(1, 15), QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(g->TextMatrix(1, 16), QStringLiteral("FILIAL ALFA"));
    // No unit: the titles, and the user is told.
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 6099).count, 0);
    EXPECT_EQ(g->Rows(), 1);
    EXPECT_EQ(g->TextMatrix(0, 36), QStringLiteral("STATUS"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
}

TEST_F(RmxGridsTest, SaleUnitsEachOnceUnderTheFirstItemOfTheirSale) {
    // Sale 120 is on items 2 and 1 of RMX 6005 and again on RMX 6006, whose PN-9 must not appear.
    // Unit 93 differs from the others in SPK and is still expected; unit 95 belongs to sale 122,
    // which is on neither RMX, and is not.
    sql(V, QStringLiteral(
               "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, CODPROD, PN_CLIENTE, nVDA, SIT_REG) VALUES"
               " (6005, 2, 801, 'PN-2', 120, 'E'), (6005, 1, 801, 'PN-1', 120, 'E'), (6005, 3, NULL, NULL, 121, 'E'),"
               " (6006, 1, 801, 'PN-9', 120, 'E');"
               "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, nVDA, CTRL_INTERNO, SERIE_PECA, SPK) VALUES"
               " (91, 801, 120, 'CI91', 'SN91', 120), (92, 801, 120, 'CI92', NULL, 120), (93, 801, 120, 'CI93', 'SN93', 999),"
               " (94, 801, 121, 'CI94', 'SN94', 120), (95, 801, 122, 'CI95', 'SN95', 120);"));
    const rmxgrids::Units u = rmxgrids::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(rmx.get(), 6005);
    ui::FlexGrid* g = rmx->GRIDRELDADOS;
    EXPECT_EQ(u.count, 4);   // two item rows of sale 120 list its units once
    ASSERT_EQ(g->Rows(), 5);
    EXPECT_EQ(g->Cols(), 8);
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 0), QStringLiteral("ITEM|IDpVDA|CODPROD|NOME DO PRODUTO|PN CLIENTE|NR VDA|SERIE PECA|CTRLE INTERNO"));
    // Item 1 was inserted after item 2 but is the lower number, so the units of sale 120 carry its
    // item number and PN-1.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1), QStringLiteral("1|91|801|ROTEADOR X|PN-1|120|SN91|CI91"));
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 2), QStringLiteral("1|92|801|ROTEADOR X|PN-1|120||CI92"));
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 3), QStringLiteral("1|93|801|ROTEADOR X|PN-1|120|SN93|CI93"));
    // Item 3 has no product, and the product columns stay empty although unit 94 itself has
    // CODPROD 801: they follow the item row, not the unit.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 4), QStringLiteral("3|94||||121|SN94|CI94"));
    EXPECT_EQ(u.numbers(QStringLiteral("IDPROD")), (QList<qint64>{91, 92, 93, 94}));
    picture(QStringLiteral("rmx-unidades-venda"));
    EXPECT_EQ(rmxgrids::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(rmx.get(), 6007).count, 0);
    EXPECT_EQ(g->Rows(), 1);
    ASSERT_EQ(ui->messages.size(), 1);
}

TEST_F(RmxGridsTest, RemittanceUnitsWithTheOrdersCurrentOutsourcedControl) {
    // Order 7101 has controls 300 and 301, and the higher number is the one expected, with its own
    // type and shipment number. Order 7199 has a control but no row in OS, and product 999 has no
    // row in SIS_PRODUTO.
    sql(V, QStringLiteral(
               "INSERT INTO os_ctrlepf_idtipo (IDtCTRLEPF, TIPO_CTRLEPF) VALUES (1, 'GARANTIA'), (2, 'ORCAMENTO');"
               "INSERT INTO OS_CTRLEPF (NR_CTRLEPF, NR_OS, IDtCTRLEPF, NR_ENVIO) VALUES (300, 7101, 1, 8), (301, 7101, 2, 9),"
               " (302, 7199, 1, 10);"
               "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, OS_ADECLI, NR_NFE, DT_NFE, vNFE, SIT_ITEM, SIT_REG)"
               " VALUES (6003, 1, 0, 801, 'PN-A', 7101, 77, '2024-03-05', 0, 'OK', 'E'), (6003, 2, 1, 999, NULL, 7199, NULL, NULL, NULL, NULL, 'E');"));
    const rmxgrids::Units u = rmxgrids::CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(rmx.get(), 6003);
    ui::FlexGrid* g = rmx->GRIDRELDADOS;
    EXPECT_EQ(u.count, 2);   // two controls of an order: the current one, once
    ASSERT_EQ(g->Rows(), 3);
    EXPECT_EQ(g->Cols(), 17);
    // A stored value of 0 shows as 0,00, whereas the NULL in the second row shows as an empty
    // cell.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 1),
              QStringLiteral("1|0|801|ROTEADOR X|PN-A|7101|P007101|SN7101|301|9|ORCAMENTO|77|05/03/2024|0,00|519|2001|OK"));
    // An order that does not exist: its columns empty, its control still shown.
    EXPECT_EQ(VIZOR_FRMPSS_RMX::row(g, 2), QStringLiteral("2|1|999||||||302|10|GARANTIA||||||"));
}

TEST_F(RmxGridsTest, InvoiceItemsReloadedWithTotalsThatAreTheirRowsSums) {
    // A user and a working date are in place before the copy that fills the item table for
    // document 5001.
    signIn(1, QDate(2024, 3, 5));
    ASSERT_EQ(COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 6001, 5001, 502).value(), 2);
    // The update gives values to two columns the order lines do not supply. The annulled third row
    // would add 500 to the products and 50 to the IPI if it were counted.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF_RELNOTA SET vFCP = 0.33, vICMSUFDest = 1.5 WHERE ITEM = 1;"
                          "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, CODPROD, vProd, vIPI, SIT_REG) VALUES (5001, 3, 801, 500, 50, 'X')"));
    const rmxgrids::InvoiceItems inv = rmxgrids::CARREGAR_GRIDRELDADOS(rmx.get(), 5001);
    EXPECT_EQ(inv.items.count, 2);
    EXPECT_EQ(rmx->GRIDPEDIDO->Rows(), 3);
    // The same grid that holds 43 columns for order lines is laid out with 37 for invoice items.
    EXPECT_EQ(rmx->GRIDPEDIDO->Cols(), 37);
    EXPECT_EQ(rmx->GRIDPEDIDO->TextMatrix(1, 11), QStringLiteral("25,31"));
    EXPECT_EQ(inv.items.quantity, Money::fromRaw(35000));
    // Each total is the sum of its column over the active item rows.
    struct Case {
        const char* column;
        const char* sql;
    };
    const Case sums[] = {
        {"vTotProd", "vProd"}, {"vTotFRETE", "vFrete"}, {"vTotDESC", "vDesc"}, {"vTotICMS", "vICMS"}, {"vTotIPI", "vIPI"},
        {"vTotFCP", "vFCP"}, {"vTotICMSUF_Dest", "vICMSUFDest"}, {"vTotCOFINSST", "vCOFINSST"}, {"vTotBCPis", "vBC_PIS"},
    };
    for (const Case& c : sums) {
        // COALESCE turns the sum of a wholly NULL column into 0, and the cast to CHAR hands the
        // decimal over as text, so the comparison involves no floating point.
        const QString expected = one(V, QStringLiteral("SELECT CAST(COALESCE(SUM(%1), 0) AS CHAR) FROM FISCAL_ARQLF_RELNOTA"
                                                       " WHERE NR_FISCAL = 5001 AND SIT_REG <> 'X'").arg(QLatin1String(c.sql))).toString();
        EXPECT_EQ(inv.totals.value(QString::fromLatin1(c.column)), *Money::fromDecimal(expected)) << c.column;
    }
    EXPECT_EQ(inv.totals.value(QStringLiteral("vTotFCP")).format(2), QStringLiteral("0,33"));
    EXPECT_EQ(inv.totals.value(QStringLiteral("vTotICMSUF_Dest")).format(2), QStringLiteral("1,50"));
    // The same 126,84 as for the order lines: the vFCP of 0,33 and vICMSUFDest of 1,50 set above
    // do not enter this total.
    EXPECT_EQ(inv.totals.value(QStringLiteral("vTotNF")), Money::fromRaw(1268400));
    // The returned IPI is no sum of the rows: the record keeps the value it was loaded with.
    for (const rmxgrids::FiscalTotals::Entry& e : inv.totals.entries) {
        EXPECT_NE(RmxRecord::total(e.column), nullptr) << e.column.toStdString();
        EXPECT_NE(RmxRecord::total(e.column), &RmxRecord::vTotIpiDev) << e.column.toStdString();
    }
    // The same sums without a grid.
    {
        shared::ConnectionScope conn(V);
        const rmxgrids::FiscalTotals alone = rmxgrids::invoiceItemTotals(5001);
        // The number of entries is compared first, because the loop walks the grid's list and
        // would not notice an additional entry in the other one.
        ASSERT_EQ(alone.entries.size(), inv.totals.entries.size());
        for (const rmxgrids::FiscalTotals::Entry& e : inv.totals.entries) EXPECT_EQ(alone.value(e.column), e.value) << e.column.toStdString();
    }
    picture(QStringLiteral("rmx-relnota"));
}

TEST_F(RmxGridsTest, AFailingReloadIsReportedAndLeavesTheTotals) {
    rmx->setCaption(QStringLiteral("LBLvTotNF"), QStringLiteral("10,00"));
    sql(V, QStringLiteral("INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, ITEM, vProd) VALUES (5001, 1, 5)"));
    // Dropping this lookup table makes the load fail although the document does have an item row.
    sql(V, QStringLiteral("DROP TABLE fiscalztr_sped_tipoitem"));
    EXPECT_THROW(rmxgrids::CARREGAR_GRIDRELDADOS(rmx.get(), 5001), ui::ProgramEnded);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("T068027"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("CARREGAR_GRIDRELDADOS"));
    // The label keeps the value set before the load, so a failed reload does not blank or replace
    // a total on the screen.
    EXPECT_EQ(cap("LBLvTotNF"), QStringLiteral("10,00"));
    EXPECT_TRUE(ui->ended);
}

TEST_F(RmxGridsTest, EachLoaderReportsUnderItsOwnName) {
    struct Case {
        std::function<void()> load;
        const char* code;
        const char* name;
    };
    // One dropped table is enough to make all four loaders fail, which allows a single loop to
    // check their codes and names.
    sql(V, QStringLiteral("DROP TABLE SIS_PRODUTO"));
    // The names are compared exactly, so the space at the end of the first one is part of the
    // expected text.
    const Case cases[] = {
        {[this] { rmxgrids::CARREGAR_GRIDPEDIDO(rmx.get(), keys); }, "D-0245-00038", "CARREGAR_GRIDPEDIDO "},
        {[this] { rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(rmx.get(), 6001); }, "Y-0423-00091", "CARREGAR_GRIDRELDADOS_SERVICO"},
        {[this] { rmxgrids::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(rmx.get(), 6001); }, "D-0245-00076", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
        {[this] { rmxgrids::CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(rmx.get(), 6001); }, "D-0245-00079", "CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT"},
    };
    for (const Case& c : cases) {
        // Cleared before each load, so a code left by the previous case cannot satisfy the check.
        g::CODIGO_ERRO.clear();
        EXPECT_THROW(c.load(), ui::ProgramEnded) << c.name;
        EXPECT_EQ(g::CODIGO_ERRO, QString::fromLatin1(c.code));
        EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QString::fromLatin1(c.name));
    }
    // A layout on a screen without its grid fails in the layout's own trap.
    delete rmx->GRIDRELDADOS;
    EXPECT_THROW(rmxgrids::AJUSTAR_GRIDRELDADOS_COMERCIO(rmx.get()), ui::ProgramEnded);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("D-0245-00075"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("AJUSTAR_GRIDRELDADOS_COMERCIO"));
}

} // namespace
