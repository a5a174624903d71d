// The fiscal management console's operations no action of its own reaches, each run directly
// over a small ledger of its own: the option handler, the value grid, the general consult (its
// customer register cells, formats, cap), the query by key, the entry-invoice lines and the
// detailed ledger query in its three detail modes.
#include "common/Globals.h"
#include "common/ServiceOrderKey.h"
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "tests/support/DbTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"

#include <iostream>

using namespace testing_support;

namespace {

using Console = VIZOR_FRMGERENCIAFISCAL;
// Compared whole with the last message shown, so a changed accent or the space before the
// exclamation mark fails the three tests that use it.
const QString kNone = QStringLiteral("Não ocorreu Seleção de Dados !");

// Each test starts from the same three ledger rows, which differ where the queries must tell them
// apart. 29901 has SIT_REG and SIT_FAT both 'E', 29902 has SIT_FAT 'F' and 29903 has SIT_REG 'F'.
// Changing one of these values moves row counts in several tests at once.
class GerenciaLedgerTest : public DbTest {
protected:
    // Set in the constructor because GoogleTest runs it before SetUp, so the kind is already
    // chosen when the base SetUp starts.
    GerenciaLedgerTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // The key is a global that outlives a test, and the tests below leave it at OS, SERIE or
        // CTRLI. Cleared here, no test starts with the key of the one before.
        g::CHAVE_VGRID.clear();
        loadDemo();
        signIn(1, today());
        // The gaps matter as much as the rows. Customer 2992 gets no CLIENTE row and P-78 no
        // OS_PRODUTO row, to exercise failed lookups. P-77 is 'FONTE P-77' in the register but
        // 'FONTE' in the ledger, so a cell shows which table its name came from.
        sql(QStringLiteral("VANTORIS"), QStringLiteral(
            "INSERT INTO CLIENTE (CRS, CMZ, CADASTRO, RAZAO_SOCIAL, NOME_FILIAL, TIPO_RS, ESPECIE_RS) VALUES"
            " (2990, 2990, 'MATRIZ', 'GAMA LTDA', 'GAMA CENTRO', 'CLIENTE', 'JURIDICA'),"
            " (2991, 2990, 'FILIAL', 'GAMA LTDA', 'GAMA FILIAL SUL', 'CLIENTE', 'JURIDICA');"
            "INSERT INTO OS_PRODUTO (C_PROD, NOME_PRODUTO, PARTNUMBER) VALUES ('P-77', 'FONTE P-77', 'PN-77');"
            "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, CMZ, RMR, ITEM, DT_RCTO, NR_NFE, DT_NFE, vNFE, CODIGO, C_PROD, NOME_PRODUTO,"
            " PARTNUMBER, CTRL_INTERNO, SERIE_PECA, SIT_REG, SIT_FAT, SF, SIT_FISCAL, SIT_PRE, PGIBM, DT_CM, OS_UTIL, NR_NFS, DT_NFS,"
            " NR_FAT, NR_FISCAL, SIT_ENTRADA, PRAZO, SIT_ITEM) VALUES"
            " (29901, 2990, 2990, 29900, 1, '2015-03-01', 501, '2015-03-02', 1234.50, 'FT-77', 'P-77', 'FONTE', 'PN-77', 'C29901', 'S29901',"
            "  'E', 'E', 'A', 'P', 'E', 1, '2015-03-07', 29901, 7001, '2015-03-09', 81, 91, 'OK', '10', 'PENDENTE'),"
            " (29902, 2991, 2990, 29900, 2, '2015-03-01', 501, '2015-03-02', 20.00, 'FT-78', 'P-78', 'CABO', 'PN-78', 'C29902', 'S29902',"
            "  'E', 'F', 'A', 'F', 'F', 2, NULL, 29999, NULL, NULL, NULL, NULL, 'OK', NULL, NULL),"
            " (29903, 2992, 2990, 29900, 3, '2015-03-01', 502, '2015-03-02', NULL, 'FT-77', 'P-77', 'FONTE', 'PN-77', 'C29903', 'S29903',"
            "  'F', 'E', 'A', 'X', 'E', 4, NULL, NULL, NULL, NULL, NULL, NULL, 'OK', NULL, NULL);"));
        // Drops whatever the setup put on screen, so a test's message counts hold only what its
        // own calls raised.
        ui->clear();
    }
    Console& console() { return ui::Forms::get<Console>(); }
    // Row 0 holds the headings and records start at row 1. A grid of n records therefore has n + 1
    // rows, and Rows() of 1 means an empty result.
    static QString cell(const Console& f, int r, int c) { return f.GRIDDADOS->TextMatrix(r, c); }
};

TEST_F(GerenciaLedgerTest, OptionHandlerAndValueGrid) {
    Console& f = console();
    // From the console the option list stays empty and hidden; the reports step lays out the
    // full value grid and shows nothing of it.
    f.CMBSELECAO->pick(QStringLiteral("GERENCIA FISCAL - PENDENCIA FISCAL DE SERVIÇO"));
    f.CMBSEL->pick(QStringLiteral("RELATORIOS"));
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 0);
    EXPECT_EQ(f.GRIDDADOS->Cols(), 16);
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(cell(f, 0, 6), QStringLiteral("VALOR MÃO OBRA"));
    EXPECT_FALSE(f.GRIDDADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));
    // The list is empty at this point, so the test adds the entry itself before selecting its
    // text. The same grid must then shrink from 16 columns to 8, which shows that the layout
    // follows the option and not just the step picked earlier.
    f.CMBOPCAO->AddItem(QStringLiteral("DISPONIVEL"));
    f.CMBOPCAO->setText_(QStringLiteral("DISPONIVEL"));
    f.AJUSTAR_GRIDDADOS();
    EXPECT_EQ(f.GRIDDADOS->Cols(), 8);
    EXPECT_EQ(cell(f, 0, 7), QStringLiteral("VALOR PECA"));

    f.CMBOPCAO->AddItem(QStringLiteral("PENDENCIA FISCAL"));
    f.CMBOPCAO->setText_(QStringLiteral("PENDENCIA FISCAL"));
    // Called by hand once the text is set. Both lists are checked for their count and for the
    // entry already selected, since a filled list with nothing chosen would pass on the count
    // alone.
    f.CMBOPCAO_Click();
    EXPECT_EQ(f.period->CMBFILTRO->ListCount(), 7);
    EXPECT_EQ(f.period->CMBFILTRO->Text(), QStringLiteral("DATA RECBTO"));
    EXPECT_EQ(f.CMBORDENAR->ListCount(), 4);
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("PRODUTO"));
    EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
}

// The four parts share one form, and its filters stay set from one consult to the next. Each part
// must therefore clear or overwrite what the previous one left before it runs.
TEST_F(GerenciaLedgerTest, GeneralConsultShowsTheRegisterCellsAndFormatsAndStopsAtItsCap) {
    Console& f = console();
    f.CMBSTATUS->AddItem(QStringLiteral("TODOS"));
    f.CMBSTATUS->setText_(QStringLiteral("TODOS"));
    f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2990"));
    f.host.setCaption(QStringLiteral("LBLCMZ"), QStringLiteral("2990"));
    // Widens the consult from one customer to its group: rows of 2990, 2991 and 2992 all come back
    // because each carries CMZ 2990.
    f.host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("MATRIZ + FILIAL"));
    // Fixes the row order the cell checks rely on: C29901, C29902 and C29903 become rows 1, 2 and
    // 3.
    f.CMBORDENAR->AddItem(QStringLiteral("CTRL INTERNO"));
    f.CMBORDENAR->setText_(QStringLiteral("CTRL INTERNO"));
    f.CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(f.GRIDDADOS->Cols(), 67);
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(cell(f, 0, 7), QStringLiteral("COD.RAZÃO"));
    EXPECT_EQ(cell(f, 1, 4), QStringLiteral("GAMA LTDA"));
    EXPECT_EQ(cell(f, 2, 4), QStringLiteral("GAMA FILIAL SUL"));   // a branch by its branch name
    EXPECT_EQ(cell(f, 3, 4), QString());                         // no register row: the row still shows
    EXPECT_EQ(cell(f, 1, 7), QStringLiteral("2990"));
    EXPECT_EQ(cell(f, 1, 11), QStringLiteral("1.234,50"));
    EXPECT_EQ(cell(f, 1, 12), QStringLiteral("1.234,50"));
    EXPECT_EQ(cell(f, 1, 60), QStringLiteral("GARANTIA"));
    EXPECT_EQ(cell(f, 2, 60), QStringLiteral("SEM DEFEITO - NDF"));
    EXPECT_EQ(cell(f, 3, 60), QString());
    // DT_CM is stored as 2015-03-07 and shown day first.
    EXPECT_EQ(cell(f, 1, 64), QStringLiteral("07/03/2015"));
    EXPECT_EQ(cell(f, 1, 57), cell(f, 1, 31));
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(f.BTIMPRESSAO->isVisibleTo(&f));

    // A second consult counts from 0; a situation with its billing condition.
    f.ledger.situation = QStringLiteral("ENCERRADOS");
    f.CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    EXPECT_EQ(f.GRIDDADOS->Rows(), 2);
    // Without the reset this would be 4, the 3 records of the first consult plus this one.
    EXPECT_EQ(f.TOTAL_ITENS, 1);

    // A status chosen compares the fiscal situation, empty included: nothing differs from "A".
    f.ledger.situation.clear();
    f.CMBSTATUS->setText_(QString());
    f.ledger.fiscalSituation = QStringLiteral("A");
    f.CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kNone);
    // An empty general consult leaves only the heading row, unlike the query by key, which keeps
    // the rows already there.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);

    // The cap: 4000 rows fill the grid without a word; one more shows the message over 4000.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, SIT_REG, SIT_FAT) SELECT 500000 + seq, 2995, 'E', 'E' FROM seq_1_to_4000;"));
    f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2995"));
    // The new rows have CRS 2995 and no CMZ, while LBLCMZ still says 2990. They are found only if
    // this type matches on the customer's own number.
    f.host.setCaption(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("RAZAO"));
    f.CMBSTATUS->setText_(QStringLiteral("TODOS"));
    ui->clear();
    f.CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(f.GRIDDADOS->Rows(), 4001);
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("4000"));
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO FISCAL_LFRELRETORNO (NR_OS, CRS, SIT_REG, SIT_FAT) VALUES (509999, 2995, 'E', 'E');"));
    f.CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, QStringLiteral("FOI ATINGIDO O MAXIMO PERMITIDO PARA CONSULTA"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 4001);
    // The row past the cap is neither shown nor counted, and the print button goes away although
    // the grid is full.
    EXPECT_EQ(f.TOTAL_ITENS, 4000);
    EXPECT_FALSE(f.BTIMPRESSAO->isVisibleTo(&f));
}

// CHAVE_VGRID decides which keys lead the row: under OS the order number is in column 0, under
// SERIE the serial number is there and the order number moves to column 5.
TEST_F(GerenciaLedgerTest, QueryByKeyWritesTheKeysOfTheKindAndCountsItsOwnRows) {
    Console& f = console();
    g::CHAVE_VGRID = QStringLiteral("OS");
    f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2990"));
    f.ledger.situation = QStringLiteral("PENDENTE");
    // A stale total left on purpose: adding to it would give 6 where the caption must read 1.
    f.TOTAL_ITENS = 5;
    f.CARREGAR_GRIDRELFISCALRETORNO();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    const QStringList row1 = {QStringLiteral("29901"), QStringLiteral("P-77"), QStringLiteral("FONTE P-77"), QStringLiteral("PN-77"),
                              QStringLiteral("S29901"), QStringLiteral("C29901"), QStringLiteral("PENDENTE"), QStringLiteral("7001"),
                              QStringLiteral("09/03/2015")};
    for (int c = 0; c < row1.size(); ++c) EXPECT_EQ(cell(f, 1, c), row1[c]) << c;
    EXPECT_EQ(cell(f, 1, 19), QStringLiteral("81"));
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("1"));   // its own count, not added to an earlier one

    // The closed situation reads every closed row; a missing product leaves its cells.
    f.GRIDDADOS->Clear();
    f.GRIDDADOS->setRows(1);
    g::CHAVE_VGRID = QStringLiteral("SERIE");
    f.host.setCaption(QStringLiteral("LBLCRS"), QString());
    f.ledger.situation = QStringLiteral("TODAS");
    f.ledger.productCode = QStringLiteral("P-78");
    f.CARREGAR_GRIDRELFISCALRETORNO();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(cell(f, 1, 0), QStringLiteral("S29902"));
    EXPECT_EQ(cell(f, 1, 1), QStringLiteral("C29902"));
    // The ledger row itself carries the name 'CABO', yet the cell stays empty: the name comes from
    // the product register, with no fallback to the ledger.
    EXPECT_EQ(cell(f, 1, 2), QString());
    EXPECT_EQ(cell(f, 1, 5), QStringLiteral("29902"));

    // Nothing found: the message, the grid as it was.
    f.ledger.productCode = QStringLiteral("NONE'%");
    f.CARREGAR_GRIDRELFISCALRETORNO();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kNone);
    EXPECT_EQ(f.GRIDDADOS->Rows(), 2);
}

TEST_F(GerenciaLedgerTest, EntryInvoiceLinesOfOneReceipt) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO FISCAL_ARQLF_RELNOTA (RMR, ITEM, C_PROD, CODIGO, PARTNUMBER, QTDE, vUNITARIO, vTOTAL, SIT_REG) VALUES"
        " (29900, 1, 'P-77', 'FT-77', 'PN-77', 2, 1234.5, 2469, 'E'),"
        " (29900, 2, 'P-99', 'FT-99', 'PN-99', 1, NULL, NULL, 'E'),"
        " (29900, 3, 'P-77', 'FT-77', 'PN-77', 1, 10, 10, 'F');"));
    Console& f = console();
    g::CHAVE_VGRID = QStringLiteral("OS");
    f.LBLRMR->setCaption(QStringLiteral("29900"));
    f.ledger.situation = QStringLiteral("PENDENTE");
    f.CARREGAR_GRIDRELLFENTRADA();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(f.GRIDDADOS->Cols(), 7);
    ASSERT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(cell(f, 0, 1), QStringLiteral("CODIGO"));
    const QStringList row1 = {QStringLiteral("1"), QStringLiteral("P-77"), QStringLiteral("FONTE P-77"), QStringLiteral("PN-77"),
                              QStringLiteral("2"), QStringLiteral("1.234,50"), QStringLiteral("2.469,00")};
    for (int c = 0; c < row1.size(); ++c) EXPECT_EQ(cell(f, 1, c), row1[c]) << c;
    // The invoice line does hold 'P-99', so this cell too is filled from the product register and
    // not from the line.
    EXPECT_EQ(cell(f, 2, 1), QString());   // no such product
    EXPECT_EQ(cell(f, 2, 5), QString());   // no value, no zero
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("2"));

    g::CHAVE_VGRID = QStringLiteral("CTRLI");
    // An empty situation lifts the filter, so the 'F' line joins the other two: 4 rows with the
    // heading. The key change alone only swaps the heading of column 1.
    f.ledger.situation.clear();
    f.CARREGAR_GRIDRELLFENTRADA();
    EXPECT_EQ(cell(f, 0, 1), QStringLiteral("PARTNUMBER"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 4);
    f.LBLRMR->setCaption(QStringLiteral("1"));
    f.CARREGAR_GRIDRELLFENTRADA();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kNone);
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(f.BTEXCEL->isVisibleTo(&f));
}

TEST_F(GerenciaLedgerTest, DetailedQueryInItsThreeModes) {
    // Two technician cases: 8801 is given no employee row, since only 8802 is inserted, and must
    // read DESCADASTRADO. Code 0 stands for no technician and leaves the cell empty.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO OS (NR_OS, SPK, SIT_REG) VALUES (29901, 410, 'E'), (29902, 410, 'E');"
        "INSERT INTO OS_ARQUIVO_SERVICO (NR_OS, CODIGO_TECNICO) VALUES (29901, 8801), (29902, 0);"
        "INSERT INTO SIS_FUNCIONARIO (CF, NOME_FUNCIONARIO) VALUES (8802, 'TECNICO B');"));
    Console& f = console();
    g::CHAVE_VGRID = QStringLiteral("OS");
    f.host.setCaption(QStringLiteral("LBLCRS"), QString());
    f.ledger.situation = QStringLiteral("PENDENTE");
    f.ledger.detail = QStringLiteral("SERVIÇO");
    // The caller sizes the grid before this query. The 18 columns cover the highest index read
    // below, 14.
    f.GRIDDADOS->setCols(18);
    f.GRIDDADOS->setRows(1);
    f.LBLRMR->setCaption(QStringLiteral("29900"));
    // The row with invoice 502 still appears in the two later runs, so do not assume that 501 left
    // in this field narrows them.
    f.fiscal->TXTDOCFISCAL->setText(QStringLiteral("501"));
    f.CARREGAR_GRIDRELFISCALRET();
    ASSERT_TRUE(ui->messages.empty()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 3);
    EXPECT_EQ(cell(f, 1, 6), QStringLiteral("410 - 410-AGUARDANDO REPARO"));
    EXPECT_EQ(cell(f, 1, 7), QStringLiteral("DESCADASTRADO"));
    EXPECT_EQ(cell(f, 2, 7), QString());

    f.GRIDDADOS->setRows(1);
    f.ledger.detail = QStringLiteral("DEVOLUÇÃO");
    f.ledger.situation = QStringLiteral("TODOS");
    f.CARREGAR_GRIDRELFISCALRET();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(cell(f, 1, 9), QStringLiteral("AG.EMISSÃO NF"));
    // OS_UTIL against the row's own order number: 29901 equals 29901 and reads as the same
    // material, while 29999 against 29902, or a null for 29903, reads as other material.
    EXPECT_EQ(cell(f, 1, 14), QStringLiteral("DEVOLVIDO MESMO MATERIAL"));
    EXPECT_EQ(cell(f, 2, 9), QStringLiteral("ENCERRADA"));
    EXPECT_EQ(cell(f, 2, 14), QStringLiteral("DEVOLVIDO OUTRO MATERIAL"));
    EXPECT_EQ(cell(f, 3, 14), QStringLiteral("DEVOLVIDO OUTRO MATERIAL"));
    EXPECT_EQ(cell(f, 3, 6), QStringLiteral("PENDENTE"));

    f.GRIDDADOS->setRows(1);
    f.ledger.detail = QStringLiteral("DETALHADA");
    f.ledger.situation = QStringLiteral("ENCERRADOS");
    f.host.setCaption(QStringLiteral("LBLCRS"), QStringLiteral("2992"));
    f.CARREGAR_GRIDRELFISCALRET();
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(cell(f, 1, 0), QStringLiteral("29903"));
    // A column index means nothing without the detail mode: column 6 held the repair status under
    // SERVIÇO and PENDENTE for a DEVOLUÇÃO row, and here it gives the closed state.
    EXPECT_EQ(cell(f, 1, 6), QStringLiteral("ENCERRADA"));
    EXPECT_EQ(cell(f, 1, 13), QStringLiteral("OK"));
}

} // namespace
