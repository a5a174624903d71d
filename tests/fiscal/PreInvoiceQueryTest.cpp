// The pre-invoice query opened from the main window over a fixture of its own: the procedure of
// the shared form code, a pre-invoice by number, by RMX and through a service order by each key
// kind, the refusals of each gate, the header and item cells against the rows (a product with
// two part numbers, a code without its name), the key filters and bad input. Every statement the
// screen sends is a read.
#include "app/ABERTURA.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <iostream>

using namespace testing_support;

namespace {

using Query = VIZOR_FRMCSTAR_PRENOTAFISCAL;
const QString V = QStringLiteral("VANTORIS");
// Compared whole with the message shown, so the doubled space, the space before the comma and the
// trailing space all belong to the expected text.
const QString kNotFound = QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero Digitado Esta Correto ");
const QString kRmxNotFound = QStringLiteral(
    "RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO ");

// The helpers work in a fixed sequence: prepare() lays the rows, open() brings the screen up,
// byNumber() or byOrder() drives one lookup by simulated keys, and text() and last() read what the
// screen then shows or says. The expected values in the tests are derived from the rows of
// prepare(), so changing a row there changes several tests at once.
class PreInvoiceQueryTest : public ScreenTest {
protected:
    // A read-only screen over rows of its own.
    PreInvoiceQueryTest() : ScreenTest({.demo = false, .readsOnly = true}) {}
    // Process rows hang on a procedure, and both procedures carry form 545. 54499 comes first by
    // number, so a screen that took the form's first procedure would show the wrong caption and
    // the wrong step list.
    void prepare() override {
        // Form 545 also names the own incoming NF-e viewer, under a procedure of its own.
        sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
            "INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES"
            " (54499, 'DETALHE NFE PROPRIA ENTRADA', 545, 15, 'E'), (54501, 'CONSULTA PRENOTA', 545, 15, 'E');"
            "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (6500, 'NFE-DETALHAR', 54499, 'E'),"
            " (6490, 'PRENOTA-POR NUMERO OU RMX', 54501, 'E'), (6491, 'PRENOTA-POR ORDEM DE SERVICO', 54501, 'E');"));
        // Each pre-invoice has its role. 99001 has every linked row and status 505; 99002 has
        // status 502, null fields and no transport or expedition row, to show that labels get
        // emptied; 99003 has IDF_EM 1 and is refused. RMX 77003 has no row in
        // FISCAL_ARQLF_ARQSAIDA. The decoys are the item and part number that must not add a row,
        // the seal of party 7702, and order 880003, which exists but is not admitted.
        sql(V, QStringLiteral(
            "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (7701, 1, 1, 7701, 'CLIENTE PRENOTA LTDA', 'E');"
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES (1, 'CLIENTE', 'E');"
            "INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SIT_REG) VALUES (1, 'ANA', 'E'), (2, 'BETO', 'E');"
            "INSERT INTO ZTR_PRENOTA (PRNF, NOME_PRENOTA, tFctrs, SIT_REG) VALUES (2, 'PRENOTA COMERCIO', 2, 'E');"
            "INSERT INTO FISCALZTR_OFE (OFE, IDtOFE, SIT_REG) VALUES ('5102', 4, 'E');"
            "INSERT INTO fiscalztr_natoperacao (NATUREZA_OPERACAO, CNOP, SIT_REG) VALUES ('VENDA DE MERCADORIA', 5102, 'E');"
            "INSERT INTO sis_transporte_frete (cFRETE, NOME_FRETE) VALUES (1, 'CIF');"
            "INSERT INTO sis_transporte_MODfrete (ModFrete, MODALIDADE_FRETE) VALUES (0, 'POR CONTA DO EMITENTE');"
            "INSERT INTO SIS_RS_TRANSPORTADORA (CRS, RAZAO_SOCIAL, SIT_REG) VALUES (8801, 'TRANSPORTES X', 'E');"
            "INSERT INTO ZTR_STATUS (SPK, STATUS) VALUES (505, '505-SEPARADA'), (502, '502-AGUARDA SEPARAÇÃO');"
            "INSERT INTO VIZOR_RMX (RMX, SPK, SIT_REG) VALUES (77001, 505, 'E'), (77002, 502, 'E'), (77003, 480, 'E');"
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, IDF_EM, tpNF, IDmDF, IDtRS, CRS, CMZ, QTD_IPRNF, cPART, SPK, CUS, DT_EM, HR_EM, PRNF, CNOP, OFE, SIT_REG)"
            " VALUES (99001, 0, 1, 55, 1, 7701, 7701, 2, 3, 505, 1, '2026-12-01', '08:30:00', 2, 5102, '5102', 'E'),"
            " (99002, 0, 1, 55, 1, 7701, NULL, 0, NULL, 502, 2, '2026-12-03', '10:00:00', 2, NULL, NULL, 'E'),"
            " (99003, 1, 1, 55, 1, 7701, NULL, 1, NULL, 505, 1, '2026-12-03', '10:00:00', 2, NULL, NULL, 'E');"
            "INSERT INTO FISCAL_ARQLF_ARQSAIDA (NR_FISCAL, RMX, SIT_REG) VALUES (99001, 77001, 'E'), (99002, 77002, 'E');"
            "INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, DT_DF, SIT_REG) VALUES (99001, 1234, '2024-03-05', 'E'), (99002, 77, NULL, 'E');"
            "INSERT INTO vizor_expedicao (NR_FISCAL, CF_SPRNF, DT_SPRNF, HR_SPRNF, SIT_REG) VALUES (99001, 2, '2026-12-02', '09:15:00', 'E');"
            "INSERT INTO FISCAL_ARQLF_TRANSP (NR_FISCAL, ModFrete, cFRETE, cTP, SIT_REG) VALUES (99001, 0, 1, 8801, 'E');"
            "INSERT INTO VIZOR_EMBALAGEM_LACRE (NR_LACRE, IDtRS, CRS) VALUES (10, 1, 7701), (12, 1, 7701), (11, 1, 7701), (90, 1, 7702);"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (6601, 'PRD-1', 'PLACA MAE', 'E', 'E'), (6602, 'PRD-2', 'FONTE', 'E', 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (6601, 'PN-X', 'E'), (6601, 'PN-Y', 'E');"
            "INSERT INTO OS (NR_OS, CODPROD, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (880001, 6601, 'P880001', 'SER-1', 'E'),"
            " (880002, 6601, 'P880002', 'SER-2', 'E'), (880003, 6601, 'P880003', 'SER-3', 'F');"
            "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (880001, 505), (880002, 505), (880003, 999);"
            "INSERT INTO osztr_reserva_tipo (RMD, NOME_RMD) VALUES (3, 'RESERVA TIPO 3');"
            "INSERT INTO VIZOR_RMX_RELDADOS (RMX, ITEM, QTDE, CODPROD, OS_UTIL, OS_ADECLI, OS_SIS, SPK, CF_SPRNF, DT_SPRNF, HR_SPRNF, RE, RMD, DEVM,"
            " NR_LACRE, QTD_VOL, SIT_REG) VALUES"
            " (77001, 1, 1, 6601, 880001, 880002, NULL, 511, 2, '2026-12-02', '09:10:00', 7, 3, NULL, '10', 40000, 'E'),"
            " (77001, 2, 3, 6602, NULL, NULL, 880001, 505, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'E'),"
            " (77001, 3, 1, 6602, NULL, NULL, NULL, 505, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 5, 'X'),"
            " (77002, 1, 1, 6602, 880002, NULL, NULL, 505, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1, 'E');"));
        // cTF is left null on purpose, to be read back as 0 in the issuer labels. The two rows are
        // tied by idFISCAL 5, so both must change together.
        sql(QStringLiteral("PELUMA"), QStringLiteral(
            "INSERT INTO PELUMA_FISCAL (cRSS, cRT, cTF, idFISCAL, SIT_REG) VALUES (1, 3, NULL, 5, 'E');"
            "INSERT INTO PELUMA_FISCAL_NFe (idFISCAL, SERIE, CNPJ_EMIT, cUF, SIT_REG) VALUES (5, 2, '11.111.111/0001-11', 35, 'E');"));
    }
    // The screen as the main window's entry shows it (the main window itself, which writes its
    // access log, is opened by the entry's own test).
    Query& open() {
        ui::Forms::byName(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL"))->Show();
        Query& f = *ui::Forms::byNameAs<Query>(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL"));
        f.show();
        return f;
    }
    // The step is picked before the option, and the option before the number, because each choice
    // sets up the next control. The closing "\r" is the Enter that starts the lookup; without it
    // the number would just stand in the box.
    static void byNumber(Query& f, const QString& option, const QString& number) {
        f.CMBSEL->pick(QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
        f.CMBOPCAO->pick(option);
        ui::sendKeys(f.TXTPREFISCAL, number + QStringLiteral("\r"));
    }
    // The kind must be clicked before the key is typed: it decides which characters the box
    // accepts, and choosing the order number or the internal control also empties the box.
    static void byOrder(Query& f, ui::OptionButton* kind, const QString& key) {
        f.CMBSEL->pick(QStringLiteral("PRENOTA-POR ORDEM DE SERVICO"));
        kind->click();
        ui::sendKeys(f.TXTNUMERO, key + QStringLiteral("\r"));
    }
    static QString text(Query& f, const char* label) { return f.cap(QString::fromLatin1(label)); }
    // An empty list gives an empty string, so the helper can be used in a failure text or a
    // comparison even when the screen has said nothing.
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

TEST_F(PreInvoiceQueryTest, OpensFromTheMainMenuOnTheProcedureOfItsOwnSteps) {
    // An empty observer takes the place of the one set, before the main window is made: that
    // window writes its access log, while this fixture is declared as reading only.
    db::setStatementObserver({});
    ui::Forms::get<ABERTURA>().MNU_PRENOTA->trigger();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL")));
    Query& f = *ui::Forms::byNameAs<Query>(QStringLiteral("VIZOR_FRMCSTAR_PRENOTAFISCAL"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CSTAR PRENOTA"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("CONSULTAR PRENOTA FISCAL - RMX"));
    // 54501 and not 54499, although both rows name form 545.
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("54501"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("CONSULTA PRENOTA"));
    // The two steps of procedure 54501. The third process row, 'NFE-DETALHAR', belongs to 54499
    // and must stay out of the list.
    ASSERT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(f.CMBSEL->List(0), QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    EXPECT_TRUE(f.GRIDDADOS->isVisibleTo(&f));
    // A grid counts its header as a row, so 1 means an empty list. The same holds for the row
    // counts in the other tests.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(f.GRIDDADOS->Cols(), 11);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("NR PRNF-S"));
    EXPECT_FALSE(f.FRAITEMS->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
    // Neither list takes typing.
    int k = 'A';
    // The handler takes the key code by reference and refuses a key by setting it to 0, so the
    // code has to be in a variable that can be read back afterwards.
    f.CMBSEL->KeyPress(k);
    EXPECT_EQ(k, 0);
}

TEST_F(PreInvoiceQueryTest, APreInvoiceByNumberShowsItsHeaderItemsAndIssuer) {
    Query& f = open();
    // The steps are written out here instead of calling byNumber(), because the state and the
    // panels between the choice and the Enter are checked too.
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("6490"));
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 2);
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("NR FISCAL"));
    EXPECT_EQ(f.FRAOS->Caption(), QStringLiteral("INFORME O PRNF-S E TECLE ENTER"));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    // Letters, signs and quotes never reach the number box.
    ui::sendKeys(f.TXTPREFISCAL, QStringLiteral("9a9'0.0,1"));
    // Of the nine characters typed, the letter, the quote, the point and the comma are dropped,
    // which leaves 9, 9, 0, 0, 1.
    EXPECT_EQ(f.TXTPREFISCAL->Text(), QStringLiteral("99001"));
    ui::sendKeys(f.TXTPREFISCAL, QStringLiteral("\r"));
    // An assertion that stops the test: if the lookup did not succeed, every label below would
    // fail as well and hide the cause.
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    EXPECT_EQ(f.LBLNR_FISCAL->Caption(), QStringLiteral("99001"));
    // The pre-invoice row holds no RMX; the number comes through its row in FISCAL_ARQLF_ARQSAIDA.
    EXPECT_EQ(f.LBLRMX->Caption(), QStringLiteral("77001"));
    EXPECT_EQ(text(f, "LBLRAZAO_SOCIAL"), QStringLiteral("CLIENTE PRENOTA LTDA"));
    EXPECT_EQ(text(f, "LBLIDtRS"), QStringLiteral("1"));
    EXPECT_EQ(text(f, "LBLTIPO_RS"), QStringLiteral("CLIENTE"));
    EXPECT_EQ(text(f, "LBLCRS"), QStringLiteral("7701"));
    EXPECT_EQ(text(f, "LBLQTD_IPRNF"), QStringLiteral("2"));
    EXPECT_EQ(text(f, "LBLNOME_PRENOTA"), QStringLiteral("PRENOTA COMERCIO"));
    EXPECT_EQ(text(f, "LBLNATUREZA_OPERACAO"), QStringLiteral("VENDA DE MERCADORIA"));
    EXPECT_EQ(text(f, "LBLIDtOFE"), QStringLiteral("4"));
    EXPECT_EQ(text(f, "LBLNOME_FRETE"), QStringLiteral("CIF"));
    EXPECT_EQ(text(f, "LBLMODALIDADE_FRETE"), QStringLiteral("POR CONTA DO EMITENTE"));
    EXPECT_EQ(text(f, "LBLTRANSPORTADORA"), QStringLiteral("TRANSPORTES X"));
    EXPECT_EQ(text(f, "LBLDT_EM"), QStringLiteral("01/12/2026"));
    EXPECT_EQ(text(f, "LBLHR_EM"), QStringLiteral("08:30:00"));
    EXPECT_EQ(text(f, "LBLNOME"), QStringLiteral("ANA"));
    EXPECT_EQ(text(f, "LBLSPK"), QStringLiteral("505"));
    EXPECT_EQ(text(f, "LBLSTATUS"), QStringLiteral("505-SEPARADA"));
    // The person here is user 2 of the expedition row, with that row's date and time, and not user
    // 1, who issued the pre-invoice and stands in LBLNOME.
    EXPECT_EQ(text(f, "LBLFC_DT_HR_SPRNF"), QStringLiteral("BETO-02/12/2026-09:15:00"));
    // The document number is padded to nine digits and joined to its date: 1234 and 2024-03-05
    // give 000001234-05/03/2024.
    EXPECT_EQ(text(f, "LBLNR_DF"), QStringLiteral("000001234-05/03/2024"));
    // The highest seal of the party plus one; the kind's class for the pre-invoice kind.
    EXPECT_EQ(text(f, "LBLNR_LACRE"), QStringLiteral("13"));
    // Party 7701 has seals 10, 12 and 11, inserted in that order, so 12 + 1 = 13. Taking the last
    // one inserted would give 12, and forgetting the party would give 91 from the seal 90 of party
    // 7702.
    EXPECT_EQ(f.nextSeal, 13);
    EXPECT_EQ(text(f, "LBLIDtCTRLS"), QStringLiteral("COMERCIO"));
    // The issuer settings of the registered company; a null tax form reads 0.
    EXPECT_EQ(text(f, "LBLcRT"), QStringLiteral("3"));
    EXPECT_EQ(text(f, "LBLcTF"), QStringLiteral("0"));
    EXPECT_EQ(text(f, "LBLSERIE_NF"), QStringLiteral("2"));
    EXPECT_EQ(text(f, "LBLCNPJ_EMIT"), QStringLiteral("11.111.111/0001-11"));
    EXPECT_EQ(text(f, "LBLcUFE"), QStringLiteral("35"));
    // Past separation: the pre-invoice and the expedition stamps, on the pages that hold them;
    // no page shows that nothing fills (the NF-e data, the packaging details, the receipt,
    // packaging and exit-control pages, the fiscal and statistics pages).
    for (int t = 0; t < f.TABGERAL->Tabs(); ++t) EXPECT_EQ(f.TABGERAL->TabVisible(t), t == 1 || t == 5) << t;
    // These loops run over each strip's own page count, so a page added later is checked as well
    // and is expected hidden until the condition here is changed.
    for (int t = 0; t < f.TABDEREC->Tabs(); ++t) EXPECT_EQ(f.TABDEREC->TabVisible(t), t == 2) << t;
    for (int t = 0; t < f.TABEXP->Tabs(); ++t) EXPECT_EQ(f.TABEXP->TabVisible(t), t <= 2) << t;
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_FALSE(f.FRAEMBALAGEM->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAOPCAO->isVisibleTo(&f));
    // One row per active item, whatever the part numbers; the totals not held to 16 bits.
    ASSERT_EQ(f.GRIDPEDIDO->Rows(), 3);
    EXPECT_EQ(f.GRIDPEDIDO->Cols(), 24);
    EXPECT_EQ(f.GRIDPEDIDO->TextMatrix(0, 21), QStringLiteral("DEVM -DEVOLUÇÃO MATERIAL"));
    // Reads the grid at the moment of the call and keeps no copy, so it gives the cells of
    // whichever pre-invoice is loaded then.
    auto cell = [&f](int r, int c) { return f.GRIDPEDIDO->TextMatrix(r, c); };
    EXPECT_EQ(cell(1, 0), QStringLiteral("1"));
    // Product 6601 has both PN-X and PN-Y. One of them is shown and the item stays a single row; a
    // plain join on the part numbers would have listed it twice.
    EXPECT_EQ(cell(1, 1), QStringLiteral("PN-X"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("PLACA MAE"));
    // The item names up to three orders, each shown by its CTRL_INTERNO: OS_UTIL in column 5,
    // OS_ADECLI in column 9 and OS_SIS in column 12.
    EXPECT_EQ(cell(1, 5), QStringLiteral("P880001"));
    EXPECT_EQ(cell(1, 6), QStringLiteral("SER-1"));
    // The wording follows the item's own SPK, not that of the pre-invoice: 511 reads as separated
    // and checked, while the second item, at 505, still waits.
    EXPECT_EQ(cell(1, 7), QStringLiteral("SEPARADO/CONFERIDO"));
    EXPECT_EQ(cell(1, 9), QStringLiteral("P880002"));
    EXPECT_EQ(cell(1, 14), QStringLiteral("BETO"));
    EXPECT_EQ(cell(1, 15), QStringLiteral("02/12/2026"));
    EXPECT_EQ(cell(1, 16), QStringLiteral("09:10:00"));
    // Code 7 has no name among the rows, so the separator stands with nothing after it; the item
    // must not be lost for want of a name. Code 3 in the next column has one.
    EXPECT_EQ(cell(1, 17), QStringLiteral("7 / "));
    EXPECT_EQ(cell(1, 18), QStringLiteral("3 / RESERVA TIPO 3"));
    EXPECT_TRUE(cell(1, 21).isEmpty());
    EXPECT_EQ(cell(1, 22), QStringLiteral("40000"));
    // Column 0 is the quantity, not the item number: the second item has ITEM 2 and QTDE 3. On the
    // first row both are 1 and could not be told apart.
    EXPECT_EQ(cell(2, 0), QStringLiteral("3"));
    EXPECT_EQ(cell(2, 7), QStringLiteral("AGUARDA SEPARAR"));
    EXPECT_EQ(cell(2, 12), QStringLiteral("P880001"));
    EXPECT_TRUE(cell(2, 1).isEmpty());
    // Three item rows exist for RMX 77001, but the third has SIT_REG 'X' and is not counted.
    EXPECT_EQ(f.LBLTOTALITEMS->Caption(), QStringLiteral("2"));
    // The sum of QTD_VOL and not of QTDE, which would be 1 + 3 = 4. The second item's null adds
    // nothing, and the annulled item's 5 would have made it 40005. The figure is above 32,767, the
    // limit of a signed 16-bit number.
    EXPECT_EQ(f.LBLQTDEITEMS->Caption(), QStringLiteral("40000"));

    // Cancel goes back to the start; another pre-invoice empties what the first one showed.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    byNumber(f, QStringLiteral("NR FISCAL"), QStringLiteral("99002"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // 99002 has no transport row, so the carrier of 99001 would still stand here if the labels
    // were not emptied between lookups.
    EXPECT_EQ(text(f, "LBLTRANSPORTADORA"), QString());
    EXPECT_EQ(text(f, "LBLNOME"), QStringLiteral("BETO"));
    // This invoice has a number, 77, but a null date, and the whole label stays empty instead of
    // showing half of the pair.
    EXPECT_TRUE(text(f, "LBLNR_DF").isEmpty());
    EXPECT_TRUE(text(f, "LBLFC_DT_HR_SPRNF").isEmpty());
    // At 502 the details stay hidden.
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_FALSE(f.TABGERAL->TabVisible(5));
    EXPECT_EQ(f.GRIDPEDIDO->Rows(), 2);
    EXPECT_EQ(f.LBLQTDEITEMS->Caption(), QStringLiteral("1"));
}

TEST_F(PreInvoiceQueryTest, AnRmxLeadsToItsPreInvoiceInSixStatementsAtMost) {
    Query& f = open();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
    f.CMBOPCAO->pick(QStringLiteral("RMX"));
    EXPECT_EQ(f.FRAOS->Caption(), QStringLiteral("INFORME O RMX E TECLE ENTER"));
    // Taken after the step and the option are picked, so that what those choices read is not
    // charged to the lookup. The limit guards against a query being sent for each item or label.
    const quint64 before = db::statementCount();
    ui::sendKeys(f.TXTPREFISCAL, QStringLiteral("77001\r"));
    EXPECT_LE(db::statementCount() - before, 6u);
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNR_FISCAL->Caption(), QStringLiteral("99001"));
    EXPECT_EQ(f.GRIDPEDIDO->Rows(), 3);

    // An RMX without an outgoing record leads to number 0: no pre-invoice, RMX "0".
    f.BTCANCELAR->click();
    byNumber(f, QStringLiteral("RMX"), QStringLiteral("77003"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNR_FISCAL->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.LBLRMX->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.GRIDPEDIDO->Rows(), 1);
}

TEST_F(PreInvoiceQueryTest, EachGateRefusesWithItsOwnMessage) {
    struct Case {
        const char* option;
        const char* number;
        QString message;
    };
    // The number is part of the message, so this text fits the case of 99003 alone.
    const QString third = QStringLiteral("Esta Prenota  (NR_FISCAL).: 99003  Refere se a NF de Emissão Terceiro,Por Favor Utilize a Opção Correta  de Seleção de Dados ");
    // 99999 and 55555 are numbers without a row, and 99003 has a row with IDF_EM 1. The
    // eleven-digit number is larger than a 32-bit integer can hold and must get the ordinary
    // not-found message of its option.
    for (const Case& c : {Case{"NR FISCAL", "99999", kNotFound}, Case{"NR FISCAL", "99003", third}, Case{"RMX", "55555", kRmxNotFound},
                          Case{"NR FISCAL", "99999999999", kNotFound}, Case{"RMX", "99999999999", kRmxNotFound}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.number);
        Query& f = open();
        f.CMBSEL->pick(QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
        f.CMBOPCAO->pick(QString::fromLatin1(c.option));
        // The number is typed without its Enter, so that the messages and the statement count are
        // reset just before the key that starts the lookup.
        ui::sendKeys(f.TXTPREFISCAL, QString::fromLatin1(c.number));
        ui->clear();
        const quint64 before = db::statementCount();
        ui::sendKeys(f.TXTPREFISCAL, QStringLiteral("\r"));
        EXPECT_EQ(last(), c.message);
        // The state is SEL, the entry panel stays and keeps the number; nothing shows.
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));
        // The state reads SEL after a refusal just as after a success, so it is the panel and the
        // hidden tabs that tell the two apart.
        EXPECT_TRUE(f.FRAOS->isVisibleTo(&f));
        EXPECT_FALSE(f.TABGERAL->isVisibleTo(&f));
        EXPECT_EQ(f.TXTPREFISCAL->Text(), QString::fromLatin1(c.number));
        // A number of more than ten digits is refused before any statement is sent to the
        // database.
        if (QByteArray(c.number).size() > 10) EXPECT_EQ(db::statementCount(), before);
        f.BtSair->click();
    }
}

TEST_F(PreInvoiceQueryTest, AServiceOrderLeadsToThePreInvoiceOfItsRmxByEachKeyKind) {
    Query& f = open();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR ORDEM DE SERVICO"));
    EXPECT_EQ(f.state(), QStringLiteral("RELACIONAR"));
    EXPECT_EQ(f.LBLMOSTRAOS->Caption(), QStringLiteral("CONTROLE INTERNO"));
    EXPECT_TRUE(f.FRACONTROLE->isVisibleTo(&f));
    EXPECT_TRUE(f.GRIDDADOS->isVisibleTo(&f));
    struct Case {
        const char* option;
        const char* key;
    };
    // The internal control is accepted with or without its leading letter: 880001 and P880001
    // reach the same order.
    for (const Case& c : {Case{"OPTOS", "880001"}, {"OPTCTRLI", "880001"}, {"OPTCTRLI", "P880001"}, {"OPTSERIE", "SER-1"}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.key);
        // Goes back to the start in every round, the first included, because the step was already
        // picked above.
        f.BTCANCELAR->click();
        // The option is found by its object name, so the names in the table must match those of
        // the form's controls exactly; findChild gives null for a name it does not find.
        byOrder(f, f.findChild<ui::OptionButton*>(QString::fromLatin1(c.option)), QString::fromLatin1(c.key));
        EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
        ASSERT_EQ(f.state(), QStringLiteral("SEL"));
        // The order's number is shown whichever kind of key was typed, also for the serial.
        EXPECT_EQ(text(f, "LBLOS"), QStringLiteral("880001"));
        EXPECT_EQ(f.LBLNR_FISCAL->Caption(), QStringLiteral("99001"));
        EXPECT_EQ(f.GRIDPEDIDO->Rows(), 3);
        // Through an order the details wait for status 515; the expedition tab never shows.
        EXPECT_FALSE(f.TABGERAL->TabVisible(2));
        EXPECT_FALSE(f.TABGERAL->TabVisible(5));
        EXPECT_TRUE(f.TABGERAL->TabVisible(1));
    }
    // An order the gate does not admit: its message, the box emptied, the next "P" taken.
    f.BTCANCELAR->click();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR ORDEM DE SERVICO"));
    // Order 880003 does have a row, with SIT_REG 'F' and position 999, so this is a refusal by the
    // gate's conditions and not a key that is missing.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("P880003\r"));
    EXPECT_TRUE(last().startsWith(QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA")));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("P880002\r"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // Order 880002 stands in RMX 77001 as OS_ADECLI and in RMX 77002 as OS_UTIL; the pre-invoice
    // expected is that of 77002.
    EXPECT_EQ(f.LBLNR_FISCAL->Caption(), QStringLiteral("99002"));
    // An empty box asks for the key its kind names.
    f.BTCANCELAR->click();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR ORDEM DE SERVICO"));
    f.OPTOS->click();
    ui->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_EQ(last(), QStringLiteral("FAVOR INFORMAR O NUMERO DA OS"));
    // With nothing typed no lookup starts, so the state stays as it was, unlike the refusals
    // above, which leave it at SEL.
    EXPECT_EQ(f.state(), QStringLiteral("RELACIONAR"));
}

TEST_F(PreInvoiceQueryTest, TheKeyBoxFiltersByTheSelectedOption) {
    struct Case {
        const char* option;
        const char* typed;
        const char* kept;
    };
    Query& f = open();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR ORDEM DE SERVICO"));
    // The order number keeps digits alone, the internal control also takes one "P", and the serial
    // keeps letters, the hyphen and "#" but loses the comma, the point and the "P".
    for (const Case& c : {Case{"OPTOS", "12a,.P3", "123"}, {"OPTCTRLI", "P12P3", "P123"}, {"OPTSERIE", "AB-1,.P#", "AB-1#"}}) {
        SCOPED_TRACE(std::string(c.option) + " " + c.typed);
        auto* o = f.findChild<ui::OptionButton*>(QString::fromLatin1(c.option));
        o->click();
        f.TXTNUMERO->clear();
        // The letter already taken is remembered apart from the text of the box, so it is reset by
        // hand here to start each case alike.
        f.typedP = 0;
        ui::sendKeys(f.TXTNUMERO, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.TXTNUMERO->Text(), QString::fromLatin1(c.kept));
    }
    // The label's letter: once, again after a Backspace, also one typed into the number box.
    f.OPTCTRLI->click();
    f.typedP = 0;
    // Calls the handler directly, without going through the box. The key is a copy that the
    // handler may change, and the value returned is what is left of it: the same code if accepted,
    // 0 if refused.
    auto press = [&f](int key) {
        f.TXTNUMERO_KeyPress(key);
        return key;
    };
    EXPECT_EQ(press('P'), int('P'));
    EXPECT_EQ(press('P'), 0);
    EXPECT_EQ(press(8), 8);
    EXPECT_EQ(press('P'), int('P'));
    int back = 8;
    // Both boxes share the one memory of the letter. The "P" before this line used it up, so the
    // next one is accepted because this Backspace released it.
    f.TXTPREFISCAL_KeyPress(back);
    EXPECT_EQ(press('P'), int('P'));
    // Choosing the serial keeps what was typed; the other kinds empty the box.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("123"));
    f.OPTSERIE->click();
    EXPECT_FALSE(f.TXTNUMERO->Text().isEmpty());
    f.OPTOS->click();
    EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
    EXPECT_EQ(f.LBLMOSTRAOS->Caption(), QStringLiteral("ORDEM DE SERVIÇO"));
}

TEST_F(PreInvoiceQueryTest, TheListOfPreInvoicesFollowsTheStepAndAClickLooksOneUp) {
    Query& f = open();
    f.CMBSEL->pick(QStringLiteral("PRENOTA-POR NUMERO OU RMX"));
    // Called directly, after the step is picked, since the list depends on the step.
    f.CARREGAR_GRIDFISCAL();
    // The header and three pre-invoices. 99003 is listed too, although looking it up by number is
    // refused.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("99001"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 1), QStringLiteral("CLIENTE PRENOTA LTDA"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 2), QStringLiteral("01/12/2026 - 08:30:00"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 4), QStringLiteral("77001"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 7), QStringLiteral("TRANSPORTES X"));
    EXPECT_EQ(f.LBLITG->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.LBLITEM_PRNF->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(f.FRAITEMS->isVisibleTo(&f));
    // The header row opens nothing; a pre-invoice row is looked up by its number.
    f.GRIDDADOS->setRow(0);
    // The handler works on the grid's current row, so the row has to be set before each call.
    f.GRIDDADOS_Click();
    // Unchanged from the choice of the step, which shows that the click on the header started no
    // lookup.
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    f.GRIDDADOS->setRow(1);
    f.GRIDDADOS_Click();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLRMX->Caption(), QStringLiteral("77001"));
}

} // namespace
