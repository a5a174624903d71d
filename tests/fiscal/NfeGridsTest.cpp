// The NF-e viewers' grids through a host form holding their grid names: one document with
// every fan-out at once (a product with two part numbers, volumes with several seals, an
// order linked to two purchase orders, a deleted duplicate, a card paid twice), the columns
// chosen by viewer member, packaging and protocol kinds, the item counters and selection,
// missing or bad keys, and that nothing is written.
#include "common/TrapCodes.h"
#include "forms/BillingRelationGrid.h"
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "db/Connection.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"
#include "tests/support/NfeViewerHost.h"

#include <QSqlError>
#include <QSqlQuery>

#include <iostream>

using namespace testing_support;

namespace {

// The database key that sql() and dbName() take. Seeding and checksums both go through it, so the
// tables filled are the tables summed.
const QString V = QStringLiteral("VANTORIS");

// One incoming document (700) received under RMR 300 and an outgoing one made from RMX 400.
const char* kBook =
    "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, COD_ITEM, ORIG, CEST, GENERO, NCM, IdTITEN, cSetor, SIT_REG) VALUES"
    " (801, 'P801', 'ROTEADOR', 'IT-801', 0, '999', '85', '85176231', 4, 7, 'E');"
    "INSERT INTO SIS_PRODUTO_PNCLIENTE (cPNCLIENTE, CODPROD, PN_CLIENTE, SIT_REG) VALUES"
    " (51, 801, 'PN-OLD', 'X'), (52, 801, 'PN-A', 'E'), (53, 801, 'PN-B', 'E');"
    "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, cSetor) VALUES (70, 'LAB', 7), (71, 'OUTRO', 7);"
    "INSERT INTO fiscalztr_sped_tipoitem (IdTITEN, TIPO_ITEM, TITEN) VALUES (4, 'REVENDA', '00');"
    "INSERT INTO fiscalztr_cst_icms (IDcstICMS, CST_ICMS, NOME_CSTICMS) VALUES (3, '00', 'TRIBUTADA INTEGRALMENTE');"
    "INSERT INTO ztr_status (SPK, STATUS) VALUES (502, 'ATIVO'), (530, 'EM ABERTO'), (531, 'PAGO');"
    "INSERT INTO FISCAL_ARQLF_RELNOTA (IDpRNF, NR_FISCAL, ITEM, CODPROD, qCom, uCOM, qTrib, uTRIB, NCM, vUnCom, vUnTrib, vProd,"
    " vFrete, vDesc, infAdProd, IDcstICMS, SIT_REG) VALUES"
    " (7002, 700, 2, 801, 2.5, 'UN', 2.5, 'UN', '85176231', 2, 2, 1234.5, 10, NULL, 'LOTE 7', 3, 'E'),"
    " (7001, 700, 1, 999, 1, 'PC', 1, 'PC', NULL, 0.25, 0.25, 0.25, NULL, NULL, NULL, 8, 'E'),"
    " (7003, 700, 3, 801, NULL, 'UN', NULL, 'UN', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'),"
    " (7101, 701, 1, 801, 9, 'UN', 9, 'UN', NULL, 1, 1, 9, NULL, NULL, NULL, NULL, 'E');"
    // Bookkeeping: two active lines, one deleted, one of another document.
    "INSERT INTO fiscal_arqsf_relnota (ID, NR_FISCAL, IDpRNF, CFOP_E, COD_INF_ITEM, vCONTABIL, vBC_DEB_ICMS, vBC_CRED_ICMS, pICMS,"
    " vDEB_ICMS, vCRED_ICMS, vBC_DEB_IPI, vBC_CRED_IPI, pIPI, vDEB_IPI, vCRED_IPI, vBC_DEB_PIS, vBC_CRED_PIS, pPIS, vDEB_PIS,"
    " vCRED_PIS, vBC_DEB_COFINS, vBC_CRED_COFINS, pCOFINS, vDEB_COFINS, vCRED_COFINS, SIT_REG) VALUES"
    " (11, 700, 7002, '1.102', 'INF', 1234.5, 1000, 2000, 18, 180, 360, 1, 2, 5, 0.05, 0.1, 3, 4, 1.65, 0.05, 0.07, 5, 6, 7.6,"
    "  0.38, 0.46, 'E'),"
    " (12, 700, 9999, '1.102', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "  NULL, NULL, NULL, NULL, NULL, NULL, 'E'),"
    " (13, 700, 7001, '1.102', NULL, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "  NULL, NULL, NULL, NULL, NULL, NULL, 'X'),"
    " (14, 701, 7101, '5.102', NULL, 9, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
    "  NULL, NULL, NULL, NULL, NULL, NULL, 'E');"
    // Transport 50: volume 60 with two active seals, 61 with one active and one deleted, 62 with none.
    "INSERT INTO FISCAL_ARQLF_TRANSP (IDTransp, NR_FISCAL) VALUES (50, 700);"
    "INSERT INTO FISCAL_ARQLF_TRANSP_VOL (IDvolume, IDTransp, IDtEMB) VALUES (60, 50, 2), (61, 50, 2), (62, 50, 2), (63, 51, 2);"
    "INSERT INTO fiscal_arqlf_transp_vol_lacres (ID, IDvolume, QTD_VOL, MARCA, ESPECIE_VOL, nVOL, PESO_LIQUIDO, PESO_BRUTO,"
    " VOL_TOTAL, VOL_NF, COMPROVANTE, NR_LACRE, SIT_REG) VALUES"
    " (1, 60, 2, 'ACME', 'CAIXA', '1/2', 10.5, 11.25, 3, NULL, 'CP-1', 'L-1', 'E'),"
    " (2, 60, 2, 'ACME', 'CAIXA', '2/2', 10.5, 11.25, 3, 1234, 'CP-1', 'L-2', 'E'),"
    " (4, 61, 1, 'ACME', 'PALETE', '1/1', 50, 55, 1, 1, NULL, 'L-3', 'E'),"
    " (3, 61, 1, 'ACME', 'PALETE', '1/1', 50, 55, 1, 1, NULL, 'L-X', 'X'),"
    " (5, 63, 1, 'OUTRO', 'CAIXA', '1/1', 1, 1, 1, 1, NULL, 'L-9', 'E');"
    // RMR 300 (type 1): two service orders, one deleted item; RMR 301 (type 8): a stock unit.
    "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SERIAL_CLIENTE, SIT_ITEM, CCSP) VALUES"
    " (71, 801, 'P000071', 'SN71', 'SC71', 'OK', 519), (72, NULL, NULL, NULL, NULL, NULL, NULL);"
    "INSERT INTO VIZOR_RMR_RELDADOS (idRELRMR, RMR, nENVIO, ITEM, SUBITEM, NR_OS, IDPROD, SPK, QTD_VOL, MARCA, VOL_TOTAL, NR_LACRE,"
    " SIT_REG) VALUES"
    " (31, 300, 5, 2, 1, 72, NULL, NULL, 1, 'RMR', 4, NULL, 'E'),"
    " (32, 300, 5, 1, 1, 71, NULL, 502, 2, 'RMR', NULL, 'LR-1', 'E'),"
    " (33, 300, 5, 3, 1, 73, NULL, 502, 9, 'APAGADO', NULL, NULL, 'X'),"
    " (34, 301, NULL, 1234, 7, NULL, 9001, 502, NULL, NULL, NULL, NULL, 'E');"
    // RMX 400, a sale: two item rows of sale 90 (two products), one without a sale.
    "INSERT INTO VIZOR_RMX_RELDADOS (IDpdRMX, RMX, ITEM, CODPROD, PN_CLIENTE, nVDA, QTD_VOL, MARCA, VOL_TOTAL, VOL_NF, SIT_REG) VALUES"
    " (41, 400, 2, 999, 'PN-Z', 90, 1, 'RMX', 2, 2, 'E'), (42, 400, 1, 801, 'PN-A', 90, 3, 'RMX', 7, NULL, 'E'),"
    " (43, 400, 3, 801, NULL, NULL, 1, 'APAGADO', 1, 1, 'X');"
    "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, CODPROD, nVDA, SERIE_PECA, CTRL_INTERNO) VALUES"
    " (9002, 801, 90, 'SV2', 'CV2'), (9001, 801, 90, NULL, NULL), (9003, 801, 91, 'SV3', 'CV3');"
    // References of document 700.
    "INSERT INTO fiscal_arqlf_referencia (NR_FISCAL, ITEM, Tipo_RefDF, CHAVE, cUF, AAMM, CNPJ, mDF, SERIE, nNF, NUM_DOC, nECF, nCOO,"
    " IE, CPF) VALUES"
    " (700, 3, 'refECF', NULL, NULL, NULL, NULL, '2D', NULL, NULL, NULL, 2, 815, NULL, NULL),"
    " (700, 1, 'NFe', '35261201000000000101550010000411011000411011', '35', '2612', '01000000000101', '55', '1', 55, 1234,"
    "  NULL, NULL, NULL, NULL),"
    " (700, 2, NULL, NULL, '35', '2611', '02000000000101', '01', '2', 77, NULL, NULL, NULL, '1234567', NULL),"
    " (700, 4, 'NF', NULL, NULL, NULL, NULL, '01', '3', 88, 99, NULL, NULL, NULL, '12345678909');"
    // Parties, currencies and payment means.
    "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (2, 'CLIENTE FINAL'), (4, 'FORNECEDOR'), (7, 'SOCIO'),"
    " (12, 'AUTO'), (18, 'CARTORIO');"
    "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL) VALUES (900, 'CLIENTE ALFA');"
    "INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL) VALUES (500, 'FORNECEDOR BETA'), (900, 'FORNECEDOR DE MESMO CODIGO');"
    "INSERT INTO SIS_RS_SOCIO (CRS, RAZAO_SOCIAL) VALUES (501, 'SOCIO GAMA');"
    "INSERT INTO SIS_RS_PSPUBLICO (CRS, RAZAO_SOCIAL) VALUES (502, 'CARTORIO DELTA');"
    "INSERT INTO FIN_MOEDA (cMO, MOEDA_ORIGINAL, SIGLA, INDICE) VALUES (1, 'REAL', 'R$', 1), (2, 'DOLAR', 'US$', 1.5);"
    "INSERT INTO FINZTR_OPFI (OPFI, OPERACAO_FINANCEIRA, tPag) VALUES (1, 'BOLETO', '15'), (2, 'CARTAO', '03');"
    "INSERT INTO FINZTR_OPFI_TIPO (tOPFI, TIPO_OPFI) VALUES (1, 'PARCELADO');"
    "INSERT INTO FINZTR_OPFI_FORMA (fOPFI, tOPFI, FORMA_OPFI, indPag) VALUES (1, 1, 'A PRAZO', '1');"
    // Goods receipt of RMR 300: order 95 linked to purchase orders 12 and 30, order 120 to none.
    "INSERT INTO FIN_OCF (NR_OCF, OCF, DT_VALOC, vOCF, cMO, CFMO, fOPFI, OPFI, DT_EM, IDtRS, CRS, SPK) VALUES"
    " (95, 'OC-95', '2026-12-31', 1234.5, 1, 1.5, 1, 1, '2026-11-02', 4, 500, 530),"
    " (120, 'OC-120', NULL, NULL, 2, NULL, NULL, NULL, NULL, 1, 900, NULL), (96, 'OC-96', NULL, NULL, 1, 1, 1, 1, NULL, 4, 500, NULL);"
    "INSERT INTO compra_pcfor_idpedido (IDpcfor, DT_PRZ) VALUES (5, '2026-12-10'), (6, '2026-12-20');"
    "INSERT INTO compra_pcfor (NR_PCFOR, IDpcfor, TE) VALUES (12, 5, 1), (30, 6, 77);"
    "INSERT INTO ESTOQUEZTR_TIPO (TE, NOME_ESTOQUE) VALUES (1, 'REVENDA');"
    "INSERT INTO COMPRA_PCFOR_OCF (ID, NR_OCF, NR_PCFOR) VALUES (81, 95, 30), (82, 95, 12);"
    "INSERT INTO compra_rmerc (RMR, NR_OCF, SPK) VALUES (300, 95, 530), (302, 96, NULL);"
    "INSERT INTO COMPRA_RMERC_ARQPEDIDO (ID, RMR, NR_OCF, ITEM, CODPROD, QTDE, vUNITARIO, vTOTAL, cMO, SIT_REG) VALUES"
    " (91, 300, 120, 2, 999, NULL, 0, 0, 2, 'E'), (92, 300, 95, 1, 801, 2, 1234.5, 2469, 1, 'E'),"
    " (93, 300, 95, 3, 801, 1, 1, 1, 1, 'F');"
    // Expense 800 (active) with duplicates 12, 10, 11 and a deleted 13; expense 801 annulled.
    "INSERT INTO fin_despesa_arqldesp (nLDesp, NR_DF, DT_DF) VALUES (810, 1234, NULL);"
    "INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, DOCUMENTO, nLDesp, SIT_REG) VALUES (800, 4, 500, 'NF 4512', 810, 'E'),"
    " (801, 4, 500, 'ANULADA', NULL, 'X');"
    "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, DT_VCTO, cMO, vDUPLICATA, fOPFI, OPFI, SPK, SIT_REG) VALUES"
    " (12, 800, '3', '2027-02-10', 2, NULL, 1, 1, 530, 'E'), (10, 800, '1', '2026-12-10', 1, 1234.5, 1, 1, 531, 'E'),"
    " (11, 800, '2', '2027-01-10', 1, 10, 1, 1, 530, 'E'), (13, 800, '4', '2027-03-10', 1, 5, 1, 1, 530, 'X'),"
    " (14, 801, '1', '2027-03-10', 1, 5, 1, 1, 530, 'E');"
    "INSERT INTO COMPRA (RMR, NR_DESPESA) VALUES (300, 800), (300, 800);"
    // Receivable 600 of billing 610: three instalments (the second paid by card, twice), one deleted.
    "INSERT INTO FIN_RECEITA (NR_RECEITA, nFAT) VALUES (600, 610);"
    "INSERT INTO fatlog_faturamento (nFat, NR_RECEITA, NR_NFFat, DT_NFFat) VALUES (610, 600, 4512, '2026-12-01');"
    "INSERT INTO fin_receita_fatura (NR_FATURA, NR_RECEITA, NR_PAR, DUPLICATA, DT_VCTO, vFATURA, fOPFI, OPFI, cMO, SPK, SIT_REG)"
    " VALUES (622, 600, '3', '4512/3', NULL, NULL, 1, 1, 1, 530, 'E'), (620, 600, '1', '4512/1', '2027-01-05', 1234.5, 1, 1, 1, 531, 'E'),"
    " (621, 600, '2', '4512/2', '2027-02-05', 10, 1, 2, 1, 530, 'E'), (623, 600, '9', '4512/9', '2027-02-05', 10, 1, 1, 1, 530, 'X');"
    "INSERT INTO fin_opfi_receita_crpc_cadastro_cartao (NR_RCCD, tBand, CNPJ, tpIntegra) VALUES (1, '01', '11222333000181', '2'),"
    " (2, '02', '99888777000166', '1');"
    "INSERT INTO fin_opfi_receita_crpc (ID, NR_FATURA, NR_RCCD, cAut, SIT_REG) VALUES (72, 621, 2, 'AUT-2', 'E'), (71, 621, 1, 'AUT-1', 'E');";

// SetUp seeds kBook, builds the host and records a checksum baseline. A test then drives loaders
// on host and reads the grids back through cell() and row(), and TearDown compares the checksums
// again. A test that changes the data itself must set writesBefore = writes() after its own last
// statement, or TearDown reports the test's change as a grid's write.
class NfeGridsTest : public DbTest {
protected:
    // The order matters: the base class has to provide the database before sql() can seed it, and
    // the baseline comes last so that the seeding isn't counted as a write.
    void SetUp() override {
        DbTest::SetUp();
        // The trap tests read g::CODIGO_ERRO and g::NOME_PROCEDIMENTO_ERRO, which are shared by
        // the tests of one process, so the globals are reset before each test.
        g::resetAll();
        sql(V, QString::fromUtf8(kBook));
        host = std::make_unique<NfeViewerHost>();
        writesBefore = writes();
    }
    // The checks use EXPECT, not ASSERT, so that a failure still lets the host and the database be
    // torn down. They run before DbTest::TearDown because writes() still needs the test database.
    void TearDown() override {
        EXPECT_EQ(writes(), writesBefore) << "a grid wrote";
        // A loader must not leave a current connection behind. This also covers the loads that end
        // in ui::ProgramEnded, since their test passes through here too.
        EXPECT_FALSE(db::hasCurrentConnection());
        host.reset();
        DbTest::TearDown();
    }
    // The checksums of every table the grids read: any row written changes one.
    QString writes() {
        // The result is one comma-joined string of table checksums, compared as a whole. It tells
        // that something changed but not which table.
        QSqlQuery q(TestDatabase::admin());
        // The table names in the statement below are unqualified, so the admin connection has to
        // be switched to the test database first.
        if (!q.exec(QStringLiteral("USE `%1`").arg(dbName(V)))) return QStringLiteral("USE failed");
        if (!q.exec(QStringLiteral(
                "CHECKSUM TABLE FISCAL_ARQLF_RELNOTA, SIS_PRODUTO, SIS_PRODUTO_PNCLIENTE, fiscalztr_cst_icms, fiscalztr_sped_tipoitem,"
                " fiscal_arqsf_relnota, FISCAL_ARQLF_TRANSP_VOL, fiscal_arqlf_transp_vol_lacres, VIZOR_RMR_RELDADOS, VIZOR_RMX_RELDADOS,"
                " FISCAL_LFRELESTQVDA, fiscal_arqlf_referencia, OS, COMPRA_RMERC_ARQPEDIDO, COMPRA_PCFOR_OCF, compra_pcfor,"
                " compra_pcfor_idpedido, compra_rmerc, FIN_OCF, FIN_DESPESA, FIN_DESPESA_DUPLICATA, fin_despesa_arqldesp, FIN_MOEDA,"
                " FIN_RECEITA, fatlog_faturamento, fin_receita_fatura, fin_opfi_receita_crpc, fin_opfi_receita_crpc_cadastro_cartao,"
                " FINZTR_OPFI, FINZTR_OPFI_FORMA, FINZTR_OPFI_TIPO, ztr_status, SIS_RS_IDTIPO, SIS_RS_CLIENTE, SIS_RS_FORNECEDOR")))
            return q.lastError().text();
        // CHECKSUM TABLE answers one row per table in the order of the statement, with the name in
        // column 0 and the sum in column 1. A table that doesn't exist gives NULL, which turns
        // into an empty entry, so dropping a listed table changes the string as well.
        QStringList sums;
        while (q.next()) sums << q.value(1).toString();
        return sums.join(QLatin1Char(','));
    }
    // Looks the grid up by name on every call and keeps no pointer, so a grid deleted by a test
    // isn't held on to here.
    ui::FlexGrid* grid(const char* name) const { return host->grid(QString::fromLatin1(name)); }
    // Row 0 is the title row and columns count from 0, so the first data cell is (1, 0).
    QString cell(const char* g, int r, int c) const { return grid(g)->TextMatrix(r, c); }
    // The cells of one row joined with '|'. Two bars in a row mean an empty cell, which lets a
    // single comparison check the values, their columns and the blanks between them.
    QString row(const char* g, int r) const { return NfeViewerHost::row(grid(g), r); }
    // The grid shows its titles and nothing else.
    void expectHeaderOnly(const char* g, int cols, const char* lastTitle) {
        // Several layouts share one grid: GRIDRELDADOS has 8, 14 or 17 columns depending on its
        // loader. The column count and the last title together show that the expected layout is in
        // place and not the one left by an earlier load.
        EXPECT_EQ(grid(g)->Rows(), 1) << g;
        EXPECT_EQ(grid(g)->Cols(), cols) << g;
        EXPECT_EQ(cell(g, 0, cols - 1), QString::fromUtf8(lastTitle)) << g;
    }
    std::unique_ptr<NfeViewerHost> host;
    // The checksums TearDown expects to find unchanged.
    QString writesBefore;
};

// ---- items ---------------------------------------------------------------------------------

TEST_F(NfeGridsTest, ItemsOnePerItemRowWithCountersWhateverThePartNumbers) {
    // Both members must give the same grid. They load into the same GRIDPEDIDO one after the
    // other, so the row count in the second pass also proves that a load replaces the rows of the
    // one before it.
    for (const items::Member* m : {&items::orderGrid(), &items::incomingOrderGrid()}) {
        const items::Loaded l = items::CARREGAR_GRIDPEDIDO(host.get(), *m, 700);
        // Product 801 has two active part numbers and stands on items 2 and 3. A plain join to the
        // part numbers would give 1 + 2 + 2 = 5 rows, and 7 if the deleted PN-OLD counted as well.
        ASSERT_EQ(l.count, 3);
        ASSERT_EQ(grid("GRIDPEDIDO")->Rows(), 4);
        EXPECT_EQ(grid("GRIDPEDIDO")->Cols(), 25);
        EXPECT_EQ(cell("GRIDPEDIDO", 0, 21), QStringLiteral("Titem"));
        // Item 1 first: a product not registered keeps the item's own cells.
        EXPECT_EQ(row("GRIDPEDIDO", 1), QStringLiteral("1||||1|PC|1|PC||0,2500|0,2500|0,25||999|||||||||||7001"));
        // The first active part number of the product, the type and situation codes.
        EXPECT_EQ(row("GRIDPEDIDO", 2), QStringLiteral("2|P801|ROTEADOR|PN-A|2,5|UN|2,5|UN|85176231|2,0000|2,0000|1.234,50|LOTE 7|"
                                                       "801|10,00|||||999|85|00|0|00|7002"));
        // The quantity of item 3 is NULL and must show as an empty cell, not as 0.
        EXPECT_EQ(cell("GRIDPEDIDO", 3, 4), QString());
        EXPECT_EQ(cell("GRIDPEDIDO", 3, 24), QStringLiteral("7003"));
        // The counter adds 1 + 2,5 = 3,5 and the NULL quantity of item 3 adds nothing. The raw
        // value is in ten-thousandths, hence 3,5 x 10000 = 35000.
        EXPECT_EQ(l.quantity, Money::fromRaw(35000));
    }
}

TEST_F(NfeGridsTest, ARowClickSelectsItsItemAndTheHeaderNothing) {
    ui::FlexGrid* g = grid("GRIDPEDIDO");
    // On a grid without items, and on the header of a loaded one, a click selects nothing.
    g->setRow(0);
    // The click works on the grid's current row, so each case sets the row first. An empty result
    // stands for "nothing selected".
    EXPECT_FALSE(items::GRIDPEDIDO_Click(host.get(), items::orderGrid()));
    items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 700);
    g->setRow(0);
    EXPECT_FALSE(items::GRIDPEDIDO_Click(host.get(), items::orderGrid()));
    // A row hands over its line's key, item number, code and name, read by their columns' keys.
    g->setRow(2);
    const auto s = items::GRIDPEDIDO_Click(host.get(), items::orderGrid());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->line, 7002);
    EXPECT_EQ(s->item, 2);
    EXPECT_EQ(s->code, QStringLiteral("P801"));
    EXPECT_EQ(s->name, QStringLiteral("ROTEADOR"));
    // The grid writes none of its host's labels.
    EXPECT_FALSE(host->selectionShown());
    EXPECT_EQ(host->caption(QStringLiteral("LBLIDpRNF")), QString());
    // The next document hands over its own counters; one without items none.
    const items::Loaded next = items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 701);
    EXPECT_EQ(next.count, 1);
    // The Number format drops the decimals of a whole quantity, so 9 is "9" and not "9,00".
    EXPECT_EQ(gridtable::moneyText(next.quantity, gridtable::Fmt::Number), QStringLiteral("9"));
    EXPECT_EQ(items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 702).count, 0);
    EXPECT_EQ(host->caption(QStringLiteral("LBLITEM")), QString());
    expectHeaderOnly("GRIDPEDIDO", 25, "IDpRNF");
}

// ---- bookkeeping ---------------------------------------------------------------------------

TEST_F(NfeGridsTest, BookkeepingLinesTakeTheSideOfTheDocumentsKind) {
    // outgoing selects the debit columns and its opposite the credit columns, while the rates are
    // common to both. The seeded pairs differ on purpose: the ICMS base is 1000 against 2000 and
    // its value 180 against 360, so a column taken from the wrong side shows in the text.
    struct Case {
        bool outgoing;
        const char* line1;
    } cases[] = {
        {true, "1|7002|1.102|IT-801|ROTEADOR|1.234,50|1.000,00|18,00|180,00|1,00|5,00|0,05|INF|3,00|1,65|0,05|5,00|7,60|0,38"},
        {false, "1|7002|1.102|IT-801|ROTEADOR|1.234,50|2.000,00|18,00|360,00|2,00|5,00|0,10|INF|4,00|1,65|0,07|6,00|7,60|0,46"},
    };
    for (const Case& c : cases) {
        const gridtable::Load l = bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(host.get(), 700, c.outgoing);
        // Of the four bookkeeping rows, 13 is deleted and 14 belongs to document 701. Row 12
        // points to item 9999, which doesn't exist, and must still be listed, so the item can't be
        // a condition for showing the line.
        ASSERT_EQ(l.count, 2);
        ASSERT_EQ(grid("GRIDRELNOTA_ARQSF")->Rows(), 3);
        EXPECT_EQ(row("GRIDRELNOTA_ARQSF", 1), QString::fromUtf8(c.line1)) << c.outgoing;
        // An item that is not found: no code, "NÃO LOCALIZADO ", empty amounts.
        EXPECT_EQ(row("GRIDRELNOTA_ARQSF", 2), QStringLiteral("2|9999|1.102||NÃO LOCALIZADO ||||||||||||||"));
        // Checked after each load with rows, because the grid's enabled state follows whether
        // there is anything to show.
        EXPECT_TRUE(grid("GRIDRELNOTA_ARQSF")->Enabled());
    }
    // No document: nothing read, never every document's lines; the grid is disabled.
    EXPECT_EQ(bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(host.get(), std::nullopt, true).count, 0);
    expectHeaderOnly("GRIDRELNOTA_ARQSF", 19, "VL COFINS");
    EXPECT_FALSE(grid("GRIDRELNOTA_ARQSF")->Enabled());
}

// ---- volumes -------------------------------------------------------------------------------

TEST_F(NfeGridsTest, VolumesBySourceAndPackaging) {
    using volumes::Protocol;
    // The keys are, in order, the protocol type, the transport, the packaging code, the protocol
    // number and the protocol kind. Packaging 2 reads the seals of the transport and titles column
    // 0 "ITEM"; packaging 0 and 1 read the items of the protocol and title it "OS UTIL". With RMX,
    // kind 5 puts the sale number in column 0 and kind 1 leaves it empty.
    struct Case {
        const char* name;
        volumes::Keys keys;
        const char* title0;
        QStringList rows;
    } cases[] = {
        {"seals of the transport", {Protocol::Rmr, 50, 2, 300, std::nullopt}, "ITEM",
         {"1|2|ACME|1/2|10,5|11,25|003||L-1|CP-1|CAIXA", "2|2|ACME|2/2|10,5|11,25|003|1234|L-2|CP-1|CAIXA",
          "3|1|ACME|1/1|50|55|001|001|L-3||PALETE"}},
        {"RMX items of a sale", {Protocol::Rmx, 50, 0, 400, 5}, "OS UTIL",
         {"90|3|RMX||||007||||", "90|1|RMX||||002|002|||"}},
        {"RMX items of another kind", {Protocol::Rmx, 50, 1, 400, 1}, "OS UTIL", {"|3|RMX||||007||||", "|1|RMX||||002|002|||"}},
        {"RMR items", {Protocol::Rmr, 50, 0, 300, std::nullopt}, "OS UTIL", {"|2|RMR||||||LR-1||", "|1|RMR||||004||||"}},
        {"no protocol", {Protocol::Rmr, 50, 0, std::nullopt, std::nullopt}, "OS UTIL", {}},
        {"no transport", {Protocol::Rmx, std::nullopt, 2, 400, 5}, "ITEM", {}},
    };
    // The "no transport" case has a valid RMX 400 and the "no protocol" case a valid transport 50,
    // and both must come back empty: the source chosen by the packaging isn't replaced by the
    // other one when its key is missing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const gridtable::Load l = volumes::CARREGAR_GRIDESPECIEVOL(host.get(), c.keys);
        ui::FlexGrid* g = grid("GRIDESPECIEVOL");
        // The layout is applied even when no row follows, so the title is checked in the empty
        // cases too.
        EXPECT_EQ(cell("GRIDESPECIEVOL", 0, 0), QString::fromLatin1(c.title0));
        ASSERT_EQ(l.count, c.rows.size());
        ASSERT_EQ(g->Rows(), c.rows.size() + 1);
        // Volume totals are padded to three digits and longer ones kept whole: 7 gives "007", 1234
        // stays "1234", and NULL stays empty. Volume 62 has no seal and so gives no row, and the
        // deleted seal L-X is left out.
        for (int r = 0; r < c.rows.size(); ++r) EXPECT_EQ(row("GRIDESPECIEVOL", r + 1), c.rows[r]);
        EXPECT_EQ(g->Enabled(), !c.rows.isEmpty());
    }
}

// ---- references ----------------------------------------------------------------------------

TEST_F(NfeGridsTest, ReferencesInItemOrderWithTheNumberOfTheirKind) {
    // The references were inserted as items 3, 1, 2, 4 and must come back in item order.
    EXPECT_EQ(references::CARREGAR_GRIDRefDF(host.get(), 700).count, 4);
    // Column 8 takes its number from a field that depends on the reference's type. For "NFe" it is
    // NUM_DOC, here 1234, although nNF holds 55.
    EXPECT_EQ(row("GRIDRefDF", 1),
              QStringLiteral("1|NFe|35261201000000000101550010000411011000411011|35|2612|01000000000101|55|1|1234||||"));
    // Without a type no number is chosen, so column 8 stays empty even though nNF is 77. The other
    // fields of the reference are still shown.
    EXPECT_EQ(row("GRIDRefDF", 2), QStringLiteral("2|||35|2611|02000000000101|01|2|||1234567||"));
    // For "refECF" column 8 shows nECF, here 2, which appears again in its own last column; nCOO
    // 815 goes to column 9.
    EXPECT_EQ(row("GRIDRefDF", 3), QStringLiteral("3|refECF|||||2D||2|815|||2"));
    // For "NF" column 8 shows nNF, here 88, and not NUM_DOC, which is 99.
    EXPECT_EQ(row("GRIDRefDF", 4), QStringLiteral("4|NF|||||01|3|88|||12345678909|"));
    EXPECT_EQ(references::CARREGAR_GRIDRefDF(host.get(), 701).count, 0);
    expectHeaderOnly("GRIDRefDF", 13, "nECF");
}

// ---- goods of a sale -----------------------------------------------------------------------

TEST_F(NfeGridsTest, SaleGoodsEveryUnitUnderEachItemOfItsSale) {
    // Two active items of sale 90 times the two units sold under it, 9001 and 9002, give 4 rows.
    // Item row 43 is deleted and unit 9003 belongs to sale 91.
    EXPECT_EQ(shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), false, 400).count, 4);
    EXPECT_EQ(row("GRIDRELDADOS", 1), QStringLiteral("1|9001|801|ROTEADOR|PN-A|90||"));
    EXPECT_EQ(row("GRIDRELDADOS", 2), QStringLiteral("1|9002|801|ROTEADOR|PN-A|90|SV2|CV2"));
    // The product and part number come from the item row, not from the unit: unit 9001 is of
    // product 801 but is listed here under 999. The name is empty because 999 isn't registered.
    EXPECT_EQ(row("GRIDRELDADOS", 3), QStringLiteral("2|9001|999||PN-Z|90||"));
    // The notice about missing items belongs to the empty result, so a load with rows must not
    // raise it.
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), false, 401).count, 0);
    expectHeaderOnly("GRIDRELDADOS", 8, "CTRLE INTERNO");
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
}

// The received CT-e and correction-letter members list each unit once, under the first item of its sale.
TEST_F(NfeGridsTest, SaleGoodsEachUnitOnceForTheNumberViewers) {
    // The flag reduces the 2 x 2 pairs to one row per unit. "First" means the lowest IDpdRMX, not
    // the lowest item number: row 41 holds item 2 and row 42 holds item 1, so both units appear
    // under item 2 with product 999.
    EXPECT_EQ(shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), true, 400).count, 2);
    EXPECT_EQ(row("GRIDRELDADOS", 1), QStringLiteral("2|9001|999||PN-Z|90||"));
    EXPECT_EQ(row("GRIDRELDADOS", 2), QStringLiteral("2|9002|999||PN-Z|90|SV2|CV2"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(NfeGridsTest, SaleGoodsOfTheNfceViewersUnderTheirOwnCodes) {
    // Each viewer has separate codes for the layout and for the load, since the two are distinct
    // procedures with traps of their own.
    struct Case {
        const char *viewer, *layout, *loader;
    } cases[] = {
        {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", "T-0682-00020", "T-0682-00021"},
        {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", "T-0683-00019", "T-0683-00020"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), false, 400).count, 4);
        EXPECT_EQ(row("GRIDRELDADOS", 2), QStringLiteral("1|9002|801|ROTEADOR|PN-A|90|SV2|CV2"));
        // The viewer's catalogue rows the layout and the load trap under.
        const QHash<QString, trapcodes::Code>& rows = trapcodes::of(QString::fromLatin1(c.viewer));
        // The catalogue is keyed by procedure name. value() returns a default entry for a missing
        // key, so a procedure that isn't registered fails the comparison instead of stopping the
        // test.
        EXPECT_EQ(rows.value(QStringLiteral("AJUSTAR_GRIDRELDADOS_COMERCIO")).code, QString::fromLatin1(c.layout)) << c.viewer;
        EXPECT_EQ(rows.value(QStringLiteral("CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO")).code, QString::fromLatin1(c.loader)) << c.viewer;
    }
}

// ---- service units of an expedition --------------------------------------------------------

// RMX 410: item 1 in two sub-items, item 2 without an order; two exit-book rows name the RMX.
const char* kServiceUnits =
    "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA) VALUES (73, 801, 'P000073', 'SN73');"
    "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX) VALUES (700, 410), (701, 410);"
    "INSERT INTO VIZOR_RMX_RELDADOS (IDpdRMX, RMX, ITEM, SUBITEM, CODPROD, PN_CLIENTE, OS_ADECLI, OS_UTIL, NR_NFE, DT_NFE, vNFE,"
    " IDpRNF, SIT_ITEM, SIT_REG) VALUES"
    " (53, 410, 2, 1, 999, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'X'),"
    " (52, 410, 1, 2, 801, 'PN-B', 71, 73, 4512, '2021-03-05', 1234.5, 7002, 'REPARADO', 'E'),"
    " (51, 410, 1, 1, 801, 'PN-A', 71, 71, 4512, '2021-03-05', 0, 7002, 'REPARADO', 'E');";

TEST_F(NfeGridsTest, ServiceUnitsEachOnceWithTheLabelsOfBothOrders) {
    sql(V, QString::fromUtf8(kServiceUnits));
    // The additional seed touches OS and VIZOR_RMX_RELDADOS, which are both in the checksum list,
    // so the baseline has to be taken again.
    writesBefore = writes();
    {
        const gridtable::Load l = services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), 410);
        // Two exit-book rows name RMX 410, and joining them freely would give 3 x 2 = 6 rows. Unit
        // 53 counts among the three although its SIT_REG is 'X': this grid doesn't filter by that
        // mark, unlike the sale grid above.
        ASSERT_EQ(l.count, 3);
        ui::FlexGrid* g = grid("GRIDRELDADOS");
        ASSERT_EQ(g->Rows(), 4);
        ASSERT_EQ(g->Cols(), 17);
        EXPECT_EQ(cell("GRIDRELDADOS", 0, 9), QStringLiteral("CTRLI UTIL"));
        EXPECT_EQ(cell("GRIDRELDADOS", 0, 16), QStringLiteral("SITUACAO ITEM"));
        EXPECT_EQ(g->ColWidth(3), 5000);
        EXPECT_EQ(g->ColAlignment(13), ui::FlexGrid::LeftCenter);
        // Column 9 and 10 name the second order; "RMR" stays empty.
        EXPECT_EQ(row("GRIDRELDADOS", 1),
                  QStringLiteral("1|1|801|ROTEADOR|PN-A|71|P000071|SN71|71|P000071|SN71|4512|05/03/2021|0,00|7002||REPARADO"));
        // OS_ADECLI 71 fills columns 5 to 7 and OS_UTIL 73 fills columns 8 to 10, so each order
        // needs its own lookup. In the row above both are 71, and a mix-up of the two wouldn't
        // show there. That row also has a document value of 0, which is shown as "0,00", while a
        // NULL value stays empty.
        EXPECT_EQ(row("GRIDRELDADOS", 2),
                  QStringLiteral("1|2|801|ROTEADOR|PN-B|71|P000071|SN71|73|P000073|SN73|4512|05/03/2021|1.234,50|7002||REPARADO"));
        // No order, no registered product, no document: empty cells, never a zero.
        EXPECT_EQ(row("GRIDRELDADOS", 3), QStringLiteral("2|1|999||||||||||||||"));
    }
    EXPECT_TRUE(ui->messages.isEmpty());
    // A protocol without units says so once and keeps the titles.
    EXPECT_EQ(services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), 411).count, 0);
    expectHeaderOnly("GRIDRELDADOS", 17, "SITUACAO ITEM");
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
}

TEST_F(NfeGridsTest, RmxGridsReportUnderTheirViewersCodes) {
    // The host's object name decides which viewer's codes a trap reports, so one loader is
    // expected under a different code for each viewer.
    struct Case {
        const char* viewer;   // the host, as the viewer registered under this name
        std::function<void()> load;
        const char* code;
        const char* name;
    };
    // With the product table gone the loaders' queries fail, which brings each of them into its
    // own trap. No later step in this test can depend on a successful load.
    sql(V, QStringLiteral("DROP TABLE SIS_PRODUTO"));
    const Case cases[] = {
        {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", [this] { services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), 410); }, "T-0682-00022",
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", [this] { services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), 410); }, "T-0683-00021",
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", [this] { shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), false, 400); }, "T-0683-00020",
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
        {"FISCAL_SUBFRMNFCe_PROPRIO_DETALHE", [this] { items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 700); }, "T-0682-00019",
         "CARREGAR_GRIDPEDIDO"},
        {"FISCAL_SUBFRMNFCe_TERCERO_DETALHE", [this] { items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 700); }, "T-0683-00018",
         "CARREGAR_GRIDPEDIDO"},
        {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", [this] { services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), 410); }, "T-0687-00021",
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO"},
        {"FISCAL_SUBFRMCTe_TERCERO_DETALHE", [this] { shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), true, 400); }, "T-0687-00020",
         "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"},
    };
    for (const Case& c : cases) {
        host->setObjectName(QString::fromLatin1(c.viewer));
        // Cleared for each case so that a code left by the previous one can't pass for this one's.
        g::CODIGO_ERRO.clear();
        // A trap ends in ui::ProgramEnded, which lets the test carry on and read the code and
        // procedure name that the trap stored in the globals.
        EXPECT_THROW(c.load(), ui::ProgramEnded) << c.code;
        EXPECT_EQ(g::CODIGO_ERRO, QString::fromLatin1(c.code));
        EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QString::fromLatin1(c.name));
    }
    // A layout on a host without its grid fails in the layout's own trap.
    delete grid("GRIDRELDADOS");
    // The loop left the host under the CT-e viewer's name, so it must be renamed before a code of
    // the NFC-e viewer can be expected. The layout's code, 00022, differs from its loader's 00021.
    host->setObjectName(QStringLiteral("FISCAL_SUBFRMNFCe_TERCERO_DETALHE"));
    EXPECT_THROW(services::AJUSTAR_GRIDRELDADOS_SERVICO(host.get()), ui::ProgramEnded);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("T-0683-00022"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("AJUSTAR_GRIDRELDADOS_SERVICO"));
    host->setObjectName(QStringLiteral("FISCAL_FRMCCe_DETALHE"));
    // This layout takes the grid's name as an argument and must also report its own procedure when
    // it can't use that grid.
    EXPECT_THROW(collection::AJUSTAR_GRIDFISCAL_ERM(host.get(), QStringLiteral("GRIDDADOS")), ui::ProgramEnded);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("T-0688-00013"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("AJUSTAR_GRIDFISCAL_ERM"));
    // The dropped SIS_PRODUTO no longer has a checksum, so the string differs from the baseline of
    // SetUp and TearDown would blame a grid for it.
    writesBefore = writes();
}

// ---- receipt-protocol items ----------------------------------------------------------------

TEST_F(NfeGridsTest, ReceiptItemsByRmrTypeOnePerItem) {
    // Type 1 fills the customer's serial, the item's situation and the CCSP in columns 6, 7 and
    // 11; type 5 leaves these three empty for the same items. RMR 301 has no service order and
    // shows the stock unit 9001 in column 3, titled "IDPROD" for type 12 and "OS" for type 8.
    struct Case {
        qint64 rmr;
        qint64 type;
        const char* title3;
        QStringList rows;
    } cases[] = {
        {300, 1, "OS", {"5|001|001|71|P000071|SN71|SC71|OK|PN-A|P801|ROTEADOR|519|LAB|ATIVO", "5|002|001|72||||||||||"}},
        {300, 5, "OS", {"5|001|001|71|P000071|SN71|||PN-A|P801|ROTEADOR||LAB|ATIVO", "5|002|001|72||||||||||"}},
        {301, 12, "IDPROD", {"|1234|007|9001|||||PN-A|P801|ROTEADOR||LAB|ATIVO"}},
        {301, 8, "OS", {"|1234|007|9001|||||PN-A|P801|ROTEADOR||LAB|ATIVO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const gridtable::Load l = receipt::CARREGAR_GRIDRELRMR(host.get(), c.rmr, c.type);
        EXPECT_EQ(cell("GRIDRELDADOS", 0, 3), QString::fromLatin1(c.title3));
        // Fan-outs must not add rows here either: sector code 7 has the two names LAB and OUTRO,
        // and product 801 has two active part numbers, yet each item shows once with LAB and PN-A.
        // Item 33 is deleted, and order 72 has no product, so its row carries little more than its
        // number.
        ASSERT_EQ(l.count, c.rows.size());
        for (int r = 0; r < c.rows.size(); ++r) EXPECT_EQ(row("GRIDRELDADOS", r + 1), c.rows[r]);
    }
    EXPECT_TRUE(ui->messages.isEmpty());
    // An RMR without active items says so; without an RMR type nothing is touched or said.
    receipt::CARREGAR_GRIDRELRMR(host.get(), 302, 1);
    expectHeaderOnly("GRIDRELDADOS", 14, "STATUS VANTORIS");
    // The count stays at 1 through the next call, which shows that a missing type raises no second
    // notice.
    EXPECT_EQ(ui->messages.size(), 1);
    receipt::CARREGAR_GRIDRELRMR(host.get(), 300, std::nullopt);
    expectHeaderOnly("GRIDRELDADOS", 14, "STATUS VANTORIS");
    EXPECT_EQ(ui->messages.size(), 1);
    // The own incoming viewer's goods-receipt kinds 7 and 8: eight titles, no row.
    receipt::CARREGAR_GRIDRMRRELDADOS_AQUISICAO(host.get());
    expectHeaderOnly("GRIDRELDADOS", 8, "CTRLE INTERNO");
    EXPECT_EQ(cell("GRIDRELDADOS", 0, 1), QStringLiteral("idRELRMR"));
}

// ---- received-goods order lines ------------------------------------------------------------

TEST_F(NfeGridsTest, GoodsOrderLinesActiveOnlyOncePerLine) {
    EXPECT_EQ(goods::CARREGAR_GRIDRMERC_PEDIDO(host.get(), 300).count, 2);
    // The order linked twice shows once, with its first link by key.
    EXPECT_EQ(row("GRIDRMERC", 1), QStringLiteral("1|P801|ROTEADOR|2|1.234,50|2.469,00|95|30|85176231|999"));
    // The quantity is NULL and stays empty, while the prices are real zeros and show "0,00".
    // Product 999 isn't registered and order 120 has no purchase order, so those cells are empty
    // without the line being lost.
    EXPECT_EQ(row("GRIDRMERC", 2), QStringLiteral("2||||0,00|0,00|120|||"));
    EXPECT_TRUE(grid("GRIDRMERC")->Enabled());
    // Runs after a load with rows, so it also proves that a missing key clears the grid and
    // disables it again.
    EXPECT_EQ(goods::CARREGAR_GRIDRMERC_PEDIDO(host.get(), std::nullopt).count, 0);
    expectHeaderOnly("GRIDRMERC", 10, "CEST");
    EXPECT_FALSE(grid("GRIDRMERC")->Enabled());
}

// ---- supplier orders -----------------------------------------------------------------------

TEST_F(NfeGridsTest, ReceivedOrderLinesNameTheSupplierByItsKind) {
    // The orders come from the goods lines of the receipt: order 120 is tied to RMR 300 only
    // there. Order 95 has two lines and two purchase-order links but gives one row, with the
    // delivery date and number of link 81, the lowest by key.
    EXPECT_EQ(orders::CARREGAR_GRIDFIN_OCF_RELACAO(host.get(), 300).count, 2);
    EXPECT_EQ(row("GRIDOCF", 1), QStringLiteral("95|OC-95|FORNECEDOR BETA|31/12/2026|1.234,50|REAL|1,500|PARCELADO|A PRAZO|BOLETO|"
                                                 "02/11/2026|20/12/2026|30|EM ABERTO"));
    // Kind 1 names the customer of that code, not the supplier; the line's own currency.
    EXPECT_EQ(row("GRIDOCF", 2), QStringLiteral("120|OC-120|CLIENTE ALFA|||DOLAR||||||||"));
    EXPECT_EQ(orders::CARREGAR_GRIDFIN_OCF_RELACAO(host.get(), 301).count, 0);
    expectHeaderOnly("GRIDOCF", 14, "STATUS VANTORIS");
}

TEST_F(NfeGridsTest, SupplierPurchaseOrdersOfTheReceiptsOrder) {
    // Here the start is the receipt's own order, 95, so order 120 of the goods lines doesn't
    // appear. Both links are listed, by purchase order number and not by link key: 12 (link 82)
    // comes before 30 (link 81).
    EXPECT_EQ(orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(host.get(), 300).count, 2);
    EXPECT_EQ(row("GRIDRELPCFOR", 1), QStringLiteral("12|95|OC-95|REVENDA"));
    // Purchase order 30 has stock type 77, which has no row in ESTOQUEZTR_TIPO. The name stays
    // empty and the row is kept.
    EXPECT_EQ(row("GRIDRELPCFOR", 2), QStringLiteral("30|95|OC-95|"));
    // Order 96 has no purchase order but still gives one row with its number. The order's text
    // "OC-96" isn't shown, because the other cells are filled through the link.
    EXPECT_EQ(orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(host.get(), 302).count, 1);
    EXPECT_EQ(row("GRIDRELPCFOR", 1), QStringLiteral("|96||"));
}

// ---- expense duplicates --------------------------------------------------------------------

TEST_F(NfeGridsTest, ExpenseDuplicatesActiveOnlyEachOnceInNumberOrder) {
    // COMPRA names expense 800 twice, so joining it freely would give 6 rows for the three active
    // duplicates. They were inserted as 12, 10, 11 and are listed by number.
    EXPECT_EQ(expenses::CARREGAR_GRIDPAGAMENTO(host.get(), 800).count, 3);
    ASSERT_EQ(grid("GRIDPAGAMENTO")->Rows(), 4);
    // Numbers are padded to nine digits. The document cell joins the number and the date, and the
    // missing date leaves the bare "000001234 - ".
    EXPECT_EQ(row("GRIDPAGAMENTO", 1), QStringLiteral("000000010|1|FORNECEDOR BETA|10/12/2026|1.234,50|REAL|1,000|1.234,50|"
                                                      "000001234 - |PARCELADO|A PRAZO|BOLETO|NF 4512|||PAGO"));
    EXPECT_EQ(cell("GRIDPAGAMENTO", 2, 0), QStringLiteral("000000011"));
    // A null amount: empty cells, no crash.
    EXPECT_EQ(row("GRIDPAGAMENTO", 3), QStringLiteral("000000012|3|FORNECEDOR BETA|10/02/2027||DOLAR|1,500||000001234 - |"
                                                      "PARCELADO|A PRAZO|BOLETO|NF 4512|||EM ABERTO"));
    // Duplicate 14 is active but its expense 801 is annulled, so the expense's own mark has to be
    // checked as well.
    EXPECT_EQ(expenses::CARREGAR_GRIDPAGAMENTO(host.get(), 801).count, 0);
    expectHeaderOnly("GRIDPAGAMENTO", 16, "STATUS");
    // Unlike the RMX and RMR grids, this one stays silent when it has nothing to show.
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(NfeGridsTest, ExpensePartyByItsKindsRegister) {
    // Code 900 is in both the customer and the supplier register, so a lookup by code alone could
    // give the wrong name; the kind selects the register. Kinds 12 and 3 must give an empty name
    // although 900 exists, and the duplicate's row must remain.
    struct Case {
        int kind;
        int party;
        const char* name;
    } cases[] = {
        {2, 900, "CLIENTE ALFA"}, {18, 502, "CARTORIO DELTA"}, {7, 501, "SOCIO GAMA"}, {4, 900, "FORNECEDOR DE MESMO CODIGO"},
        {12, 900, ""},   // a kind outside the rule
        {3, 900, ""},    // a kind without its row in SIS_RS_IDTIPO
    };
    for (const Case& c : cases) {
        sql(V, QStringLiteral("UPDATE FIN_DESPESA SET IDtRS = %1, cRS = %2 WHERE NR_DESPESA = 800").arg(c.kind).arg(c.party));
        // The UPDATE above changes FIN_DESPESA, which is in the checksum list, so the baseline is
        // renewed in every pass.
        writesBefore = writes();
        expenses::CARREGAR_GRIDPAGAMENTO(host.get(), 800);
        EXPECT_EQ(cell("GRIDPAGAMENTO", 1, 2), QString::fromUtf8(c.name)) << c.kind;
    }
}

TEST_F(NfeGridsTest, ExpenseGridStopsAtItsLimitWithItsMessage) {
    // Creates one duplicate more than the limit, numbered 100001 to 102001. seq_1_to_2001 is a
    // virtual table of MariaDB's Sequence engine and needs no seeding.
    sql(V, QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, IDtRS, cRS, SIT_REG) VALUES (850, 4, 500, 'E');"
                          "INSERT INTO FIN_DESPESA_DUPLICATA (NR_DUPLICATA, NR_DESPESA, NR_PAR, vDUPLICATA, SIT_REG)"
                          " SELECT 100000 + seq, 850, seq, seq, 'E' FROM seq_1_to_2001"));
    writesBefore = writes();
    gridtable::Load l = expenses::CARREGAR_GRIDPAGAMENTO(host.get(), 850);
    EXPECT_EQ(l.count, 2000);
    EXPECT_EQ(grid("GRIDPAGAMENTO")->Rows(), 2001);
    // Row 2000 holds number 102000, so the rows kept are the lowest numbers and the one cut off is
    // 102001.
    EXPECT_EQ(cell("GRIDPAGAMENTO", 2000, 0), QStringLiteral("000102000"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, expenses::kLimitMessage);
    // Leaves exactly 2000 duplicates. A full grid with nothing cut off must not raise the message,
    // so the message count below stays at 1.
    sql(V, QStringLiteral("DELETE FROM FIN_DESPESA_DUPLICATA WHERE NR_DUPLICATA = 102001"));
    writesBefore = writes();
    l = expenses::CARREGAR_GRIDPAGAMENTO(host.get(), 850);
    EXPECT_EQ(l.count, 2000);
    EXPECT_EQ(ui->messages.size(), 1);
}

// ---- receivable instalments ----------------------------------------------------------------

TEST_F(NfeGridsTest, InstalmentsOneRowEachWithTheFirstCardReceipt) {
    const instalments::Member& m = instalments::nfeProprioSaida();
    // Instalment 621 has two card receipts and would show twice, giving 4 rows; 623 is deleted and
    // left out.
    EXPECT_EQ(instalments::CARREGAR_GRIDPAGAMENTO(host.get(), m, 600).count, 3);
    ui::FlexGrid* g = grid("GRIDPAGAMENTO");
    ASSERT_EQ(g->Rows(), 4);
    EXPECT_EQ(g->Cols(), 15);
    EXPECT_EQ(g->ColWidth(2), 2000);
    // This grid has formats of its own: the due date stays in year-month-day order, where the
    // expense grid writes 10/12/2026, and a NULL amount shows as "0,00" instead of an empty cell.
    EXPECT_EQ(row("GRIDPAGAMENTO", 1),
              QStringLiteral("001|1|4512/1|2027-01-05|1.234,50|BOLETO|620|1|15|||||000004512-2026-12-01|PAGO"));
    // The card data come from receipt 71, the lowest ID, although 72 was inserted first. This
    // gives card 1 with its CNPJ and AUT-1.
    EXPECT_EQ(row("GRIDPAGAMENTO", 2),
              QStringLiteral("002|2|4512/2|2027-02-05|10,00|CARTAO|621|1|03|2|11222333000181|01|AUT-1|000004512-2026-12-01|EM ABERTO"));
    // No due date, no amount.
    EXPECT_EQ(row("GRIDPAGAMENTO", 3), QStringLiteral("003|3|4512/3||0,00|BOLETO|622|1|15|||||000004512-2026-12-01|EM ABERTO"));
    // The sister of the issued service invoice: 13 columns, a narrower duplicate, no billing.
    instalments::Member nfse = m;
    // nfse is a copy, so these changes don't reach the shared member m, which is used again below.
    nfse.columns = 13;
    nfse.duplicateWidth = 1200;
    nfse.billing = false;
    EXPECT_EQ(instalments::CARREGAR_GRIDPAGAMENTO(host.get(), nfse, 600).count, 3);
    // The columns dropped are 13 and 14, the billing document and the status. The same grid had 15
    // columns a moment before, so the layout must be able to shrink it.
    EXPECT_EQ(g->Cols(), 13);
    EXPECT_EQ(g->ColWidth(2), 1200);
    EXPECT_EQ(row("GRIDPAGAMENTO", 2), QStringLiteral("002|2|4512/2|2027-02-05|10,00|CARTAO|621|1|03|2|11222333000181|01|AUT-1"));
    // A receivable without a billing document leaves "NF.FATURA" empty.
    sql(V, QStringLiteral("UPDATE fatlog_faturamento SET NR_NFFat = NULL WHERE nFat = 610"));
    // fatlog_faturamento is in the checksum list, so the UPDATE above calls for a new baseline.
    writesBefore = writes();
    instalments::CARREGAR_GRIDPAGAMENTO(host.get(), m, 600);
    EXPECT_EQ(cell("GRIDPAGAMENTO", 1, 13), QString());
}

// ---- keys ----------------------------------------------------------------------------------

TEST_F(NfeGridsTest, MissingZeroNegativeOrWideKeysLoadNothing) {
    // 4294967996 is 700 modulo 2^32: a key cut to 32 bits would find document 700.
    const std::optional<qint64> keys[] = {std::nullopt, 0, -700, 4294967996LL, nfegrids::key(QStringLiteral("7OO")),
                                          nfegrids::key(QStringLiteral(" "))};
    // "7OO" is written with two letters O, so it isn't a number. All keys share one rule: whatever
    // isn't a positive 32-bit value finds nothing, and no loader may drop its condition and read
    // every document instead.
    for (const auto& k : keys) {
        EXPECT_EQ(items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), k).count, 0);
        EXPECT_EQ(bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(host.get(), k, true).count, 0);
        // Packaging 2 and 0 take different paths, one by transport and one by protocol, so both
        // are tried with the bad key.
        EXPECT_EQ(volumes::CARREGAR_GRIDESPECIEVOL(host.get(), {volumes::Protocol::Rmr, k, 2, k, std::nullopt}).count, 0);
        EXPECT_EQ(volumes::CARREGAR_GRIDESPECIEVOL(host.get(), {volumes::Protocol::Rmr, k, 0, k, std::nullopt}).count, 0);
        EXPECT_EQ(references::CARREGAR_GRIDRefDF(host.get(), k).count, 0);
        EXPECT_EQ(shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(host.get(), false, k).count, 0);
        EXPECT_EQ(services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(host.get(), k).count, 0);
        EXPECT_EQ(receipt::CARREGAR_GRIDRELRMR(host.get(), k, 1).count, 0);
        EXPECT_EQ(goods::CARREGAR_GRIDRMERC_PEDIDO(host.get(), k).count, 0);
        EXPECT_EQ(orders::CARREGAR_GRIDFIN_OCF_RELACAO(host.get(), k).count, 0);
        EXPECT_EQ(orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(host.get(), k).count, 0);
        EXPECT_EQ(expenses::CARREGAR_GRIDPAGAMENTO(host.get(), k).count, 0);
        EXPECT_EQ(instalments::CARREGAR_GRIDPAGAMENTO(host.get(), instalments::nfeProprioSaida(), k).count, 0);
        // Each grid must still have its title row after a bad key. The three names excluded are
        // grids that the loaders called here don't lay out.
        for (const QString& n : NfeViewerHost::gridNames())
            if (n != QLatin1String("GRIDRELFAT") && n != QLatin1String("GRIDMAODEOBRA") && n != QLatin1String("GRIDINSUMO"))
                EXPECT_EQ(host->grid(n)->Rows(), 1) << n.toStdString();
    }
    // A bad key is silent even for the loaders that raise a notice when a valid protocol has no
    // items.
    EXPECT_TRUE(ui->messages.isEmpty());
    // The largest accepted key is 2^31 - 1; one more gives no key at all, not a wrapped negative
    // value.
    EXPECT_EQ(nfegrids::key(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(nfegrids::key(QStringLiteral("2147483648")), std::nullopt);
}

TEST_F(NfeGridsTest, CollectionLayoutIsTheHeaderRowOnlyWhateverTheGridHeld) {
    // The layout is also available as plain data, so titles, widths and alignments can be checked
    // without a grid.
    const gridtable::Columns& c = collection::columns();
    ASSERT_EQ(c.size(), 16);
    EXPECT_EQ(c[3].title, QStringLiteral("PROTOCOLO COLETA "));
    EXPECT_EQ(c[15].width, 2500);
    EXPECT_EQ(c[14].align, ui::FlexGrid::LeftCenter);
    // Fills the grid with 25 columns and three item rows first, so that the layout has something
    // to remove.
    items::CARREGAR_GRIDPEDIDO(host.get(), items::orderGrid(), 700);
    // The second run starts from a grid that already has this layout and must give the same
    // result, so calling it again neither adds rows nor shifts columns.
    for (int run = 0; run < 2; ++run) {
        collection::AJUSTAR_GRIDFISCAL_ERM(host.get(), QStringLiteral("GRIDPEDIDO"));
        expectHeaderOnly("GRIDPEDIDO", 16, "STATUS COLETA");
        EXPECT_EQ(cell("GRIDPEDIDO", 0, 3), QStringLiteral("PROTOCOLO COLETA "));
        EXPECT_EQ(cell("GRIDPEDIDO", 0, 0), QStringLiteral("COLETA"));
        // The layout leaves the current column on the last one, 15.
        EXPECT_EQ(grid("GRIDPEDIDO")->Col(), 15);
        for (int k = 0; k < 16; ++k)
            EXPECT_EQ(grid("GRIDPEDIDO")->ColAlignment(k), k >= 14 ? ui::FlexGrid::LeftCenter : ui::FlexGrid::CenterCenter) << k;
    }
}

} // namespace
