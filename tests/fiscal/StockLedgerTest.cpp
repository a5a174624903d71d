// The commerce stock ledger query opened from the launcher's "&ESTOQUE" over a fixture of units in
// several statuses and states: the search by code, name and customer part number, the
// availability ticks, serial and receipt protocol, a service product refused, the detail of a
// unit and the grouped listing that follows it, the period box per mode, and bad input. Every
// statement the screen sends is a read.
#include "app/MORVAN_FRMFORMULARIO.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "fiscal/StockLedger.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <iostream>

using namespace testing_support;

namespace {

using Ledger = ESTOQUE_FRMCSTA_RELESTOQUE;
// Database name handed to the fixture's sql() helper for the stock rows; the catalogue rows in
// prepare() go to a different one.
const QString V = QStringLiteral("VANTORIS");
// Compared with the last message character for character, odd spacing and punctuation included, so
// any change to the screen's wording has to be repeated here.
const QString kNothing = QStringLiteral(
    "Não Foi Localizado Registro de Dados Com O(s) Parametro(s)de Filtro Informado ,Refaça Os Filtros e Tente Novamente");

// Seeds the rows the tests share and gives them short ways to open the screen, type a product code
// and read the grid back. Expected lists are compared in order, so a new row in prepare() can
// change the result of several tests at once.
class StockLedgerTest : public ScreenTest {
protected:
    // A read-only screen over rows of its own.
    StockLedgerTest() : ScreenTest({.demo = false, .readsOnly = true}) {}
    // Runs two scripts. The first supplies procedure 1701 and process 1200, whose numbers and name
    // the opening test expects in the heading; the second supplies the products, parties and units
    // that are searched.
    void prepare() override {
        sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral(
            "INSERT INTO vantoris_doc_ast_procedimento (PRC, NOME_PROCEDIMENTO, CFS, CMS, SIT_REG) VALUES (1701, 'RAZAO DE ESTOQUE', 17, 15, 'E');"
            "INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (1200, 'CSTA ESTOQUE-CONSULTAR', 1701, 'E');"));
        // The rows are picked for their differences. Product 9101 has class (CG) 2 and two
        // customer part numbers, so a careless join would list its units twice. Product 9103 has
        // class 11 and units under IDLESTQ 40, 41 and none. Unit 81003 has SIT_REG 'X' and must
        // never be listed. Doubled quotes are SQL escapes: 'SN''1' is stored as SN'1.
        sql(V, QStringLiteral(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, NCM, cEAN, SIT_REG) VALUES"
            " (9101, 'CX-100', 'CAIXA DE SOM', 'E', '85182200', '7890001', 'E'), (9102, 'SV-1', 'MAO DE OBRA', 'S', NULL, NULL, 'E'),"
            " (9103, 'MON-11', 'MONITOR 24', 'E', NULL, NULL, 'E');"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (9101, 'PN-A', 'E'), (9101, 'PN-B', 'E');"
            "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, CG, PARTNUMBER, PN_OEM, PN_PADRAO) VALUES (9101, 2, 'PF-1', 'OEM-1', 'PAD-1'), (9103, 11, NULL, NULL, NULL);"
            "INSERT INTO SIS_PRODUTO_ESTOQUEZTR_GARANTIA (CG, GARANTIA) VALUES (2, '90 DIAS'), (11, 'GARANTIA DO FABRICANTE');"
            "INSERT INTO ZTR_STATUS (SPK, STATUS) VALUES (105, 'DISPONIVEL'), (106, 'RESERVADO'), (610, 'VENDIDO');"
            "INSERT INTO ztr_status_estoque (SPK, STATUS) VALUES (105, 'DISPONIVEL'), (610, 'VENDIDO');"
            "INSERT INTO VANTORIS_ANOS (ANO) VALUES (2026), (2027), (2028), (2029);"
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE'), (3, 'FUNCIONARIO'), (4, 'FORNECEDOR'), (10, 'EMPRESA');"
            "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (5501, 4, 1, 5501, 'FORNECEDOR D''AGUA LTDA', 'E'),"
            " (5502, 4, 3, 5502, 'FORNECEDOR MATRIZ SA', 'E');"
            "INSERT INTO SIS_RS_EMPRESA (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, FANTASIA, NOME_FILIAL, SIT_REG) VALUES"
            " (5601, 10, 4, 5601, 'EMPRESA DO GRUPO LTDA', 'GRUPO LOJA', 'LOJA 1', 'E');"
            "INSERT INTO SIS_RS_FUNCIONARIO (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (5701, 3, 1, NULL, 'JOSE DA SILVA', 'E');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, CMZ, RAZAO_SOCIAL, SIT_REG) VALUES (5801, 1, 1, 5801, 'CLIENTE DE BALCAO', 'E');"
            "INSERT INTO FISCAL_LFRELESTQVDA (IDPROD, ITEM, SUBITEM, CODPROD, RMR, CTRL_INTERNO, SERIE_PECA, CTRLE, nCPRA, IDLESTQ, nVDA, SPK, SIT_REG) VALUES"
            " (81001, 1, 2, 9101, 7001, 'P000101', 'SN''1', 'CPRA', 55, NULL, NULL, 105, 'E'),"
            " (81002, 3, NULL, 9101, 7002, 'P000102', 'SN-2', 'CPRA', NULL, NULL, 900, 610, 'F'),"
            " (81003, 4, NULL, 9101, 7002, NULL, 'SN-3', NULL, NULL, NULL, NULL, 105, 'X'),"
            " (81004, 5, NULL, 9101, 7003, NULL, 'SN-4', 'DEMO', 7, NULL, NULL, 106, 'E'),"
            " (81005, 1, NULL, 9103, 7004, NULL, 'M-1', NULL, NULL, 40, NULL, 105, 'E'),"
            " (81006, 2, NULL, 9103, 7004, NULL, 'M-2', NULL, NULL, 40, NULL, 105, 'E'),"
            " (81007, 3, NULL, 9103, 7004, NULL, 'M-3', NULL, NULL, 40, NULL, 105, 'E'),"
            " (81008, 4, NULL, 9103, 7004, NULL, 'M-4', NULL, NULL, 40, NULL, 610, 'F'),"
            " (81009, 5, NULL, 9103, 7005, NULL, 'M-5', NULL, NULL, 41, NULL, 105, 'E'),"
            " (81010, 6, NULL, 9103, 7005, NULL, 'M-6', NULL, NULL, NULL, NULL, 105, 'E');"));
    }
    // Goes through the launcher's own button, so the route from the menu is exercised too, then
    // finds the form by its registered name. The caller gets a reference and must not use it after
    // the form is unloaded.
    Ledger& open() {
        auto& launcher = ui::Forms::get<MORVAN_FRMFORMULARIO>();
        launcher.button(QStringLiteral("BTSERIE"))->click();
        Ledger& f = *ui::Forms::byNameAs<Ledger>(QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE"));
        f.show();
        return f;
    }
    // The search option has to be chosen before the text is typed; the trailing "\r" is the Enter
    // key that starts the product lookup.
    static void code(Ledger& f, const QString& c) {
        f.product->OPTBUSCA_CODIGO->click();
        ui::sendKeys(f.product->TXTCODPECA, c + QStringLiteral("\r"));
    }
    // Reads the IDPROD column from row 1 down, row 0 being the header. A search that finds nothing
    // leaves one row and gives an empty list.
    static QStringList ids(Ledger& f) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, 0);
        return out;
    }
    // The same walk for any column. The tests use 6 for entry control and purchase, 8 for the
    // quantity, 9 for IDLESTQ and 11 for the status text.
    static QStringList column(Ledger& f, int c) {
        QStringList out;
        for (int r = 1; r < f.GRIDDADOS->Rows(); ++r) out << f.GRIDDADOS->TextMatrix(r, c);
        return out;
    }
    // Empty when no message was shown, so a test expecting a text fails cleanly instead of reading
    // from an empty list.
    QString last() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
};

// Pins the state the other tests start from: one general tab open, no search button yet, and the
// commerce product type already chosen.
TEST_F(StockLedgerTest, OpensFromTheLauncherOnItsSearchWithStep1200) {
    Ledger& f = open();
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("CSTA RELESTOQUE"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("1701"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1200"));
    EXPECT_EQ(f.CMBSEL->Text(), QStringLiteral("CSTA ESTOQUE-CONSULTAR"));
    EXPECT_EQ(f.LBLTE->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.CMBESTOQUE->Text(), QStringLiteral("01-ESTOQUE VENDA - PRODUTO P/COMERCIALIZAÇÃO"));
    EXPECT_FALSE(f.CMBESTOQUE->isEnabled());
    EXPECT_EQ(f.period->CMBFILTRO->Text(), QStringLiteral("Data Entrada"));
    // With no period mode picked there is no date to enter, so the mask box stays hidden; picking
    // a mode brings it up.
    EXPECT_TRUE(f.period->CMBDATA->Text().isEmpty());
    EXPECT_FALSE(f.period->MSKDATA->isVisibleTo(&f));
    for (int t = 0; t < f.TABGERAL->Tabs(); ++t) EXPECT_EQ(f.TABGERAL->TabVisible(t), t == 0) << t;
    for (int t = 0; t < f.TABPESQUISA->Tabs(); ++t) EXPECT_TRUE(f.TABPESQUISA->TabVisible(t)) << t;
    // The search button is hidden until a filter is given, and later tests rely on it appearing
    // once a product or a period mode is set.
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_TRUE(f.product->FRAPRODUTO->isVisibleTo(&f));
    EXPECT_FALSE(f.product->OPTTIPO_SERVICO->isVisibleTo(&f));
    EXPECT_TRUE(f.product->OPTTIPO_COMERCIO->Value());
    EXPECT_EQ(f.LBLAJUDA->Caption().left(40), QStringLiteral("SELECIONE O ITEM DO ESTOQUE QUE DESEJA C"));
    // Two statuses, as in ztr_status_estoque, not the three of ZTR_STATUS: 106 RESERVADO can show
    // in a listing but is not offered as a filter.
    EXPECT_EQ(f.CMBSTATUS->ListCount(), 2);
    EXPECT_TRUE(ui->messages.isEmpty());
}

// All three ways of naming a product must settle on the same CODPROD and therefore give the same
// listing.
TEST_F(StockLedgerTest, AProductByCodeNameOrPartNumberListsItsUnitsButTheAnnulled) {
    struct Case {
        const char* option;
        const char* text;
    };
    // PN-B is the second part number of product 9101, so the lookup has to match beyond the first
    // one.
    for (const Case& c : {Case{"CODIGO", "CX-100"}, {"NOME", "CAIXA DE SOM"}, {"PN", "PN-B"}}) {
        SCOPED_TRACE(c.option);
        Ledger& f = open();
        const QString opt = QString::fromLatin1(c.option);
        if (opt == QLatin1String("CODIGO")) code(f, QString::fromLatin1(c.text));
        else {
            (opt == QLatin1String("NOME") ? f.product->OPTBUSCA_NOME : f.product->OPTBUSCA_PNCLIENTE)->click();
            // Name and part number are typed into the same box; the option clicked just before
            // decides which of the two is looked up.
            ui::sendKeys(f.product->TXTPNCLIENTE, QString::fromLatin1(c.text) + QStringLiteral("\r"));
        }
        EXPECT_EQ(f.LBLCODPROD->Caption(), QStringLiteral("9101"));
        ASSERT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
        f.BTPESQUISAR->click();
        // 81003 is left out because its SIT_REG is 'X'. The closed unit 81002 stays, since neither
        // availability tick is set.
        EXPECT_EQ(ids(f), (QStringList{QStringLiteral("81001"), QStringLiteral("81002"), QStringLiteral("81004")}));
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 3 Items"));
        EXPECT_TRUE(f.TABGERAL->TabVisible(8));
        EXPECT_EQ(f.TABGERAL->Tab(), 8);
        EXPECT_EQ(f.GRIDDADOS->Cols(), 12);
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 2), QStringLiteral("NOME DA PEÇA"));
        // The first unit's cells: entry control and purchase, one unit, the status text.
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 1), QStringLiteral("CX-100"));
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 5), QStringLiteral("SN'1"));
        // The cell is CTRLE, a dash and nCPRA: 'CPRA' with 55 gives "CPRA-55". Unit 81002 has no
        // purchase number and keeps the bare dash, "CPRA-".
        EXPECT_EQ(column(f, 6), (QStringList{QStringLiteral("CPRA-55"), QStringLiteral("CPRA-"), QStringLiteral("DEMO-7")}));
        EXPECT_EQ(column(f, 8), (QStringList{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}));
        // Unit 81004 has status 106, which is found in ZTR_STATUS alone, so the text cannot come
        // from the shorter list behind the filter combo.
        EXPECT_EQ(column(f, 11), (QStringList{QStringLiteral("DISPONIVEL"), QStringLiteral("VENDIDO"), QStringLiteral("RESERVADO")}));
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 10), QStringLiteral("900"));
        // A change of a filter re-arms the search: the result tab goes.
        f.LBLMSPK->Click();
        // Clicking the status label changes no filter, so the result tab must survive it; the pick
        // that follows is what hides the tab.
        EXPECT_TRUE(f.TABGERAL->TabVisible(8));
        f.CMBSTATUS->pick(QStringLiteral("VENDIDO"));
        EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("610"));
        EXPECT_FALSE(f.TABGERAL->TabVisible(8));
        // Leaves the screen before the next round opens it again for another search option.
        f.BtSair->click();
    }
}

// Runs the four tick combinations against the query itself, then one of them through the screen to
// show that the tick reaches the query.
TEST_F(StockLedgerTest, TheAvailabilityTicksNarrowByRecordStateOrClosedStatus) {
    struct Case {
        int available, closed;
        QStringList units;
    };
    const QStringList all = {QStringLiteral("81001"), QStringLiteral("81002"), QStringLiteral("81004")};
    // Available alone keeps 81001 and 81004. The latter has status 106, so record state 'E'
    // decides, not status 105. Closed alone keeps 81002, which has status 610 and state 'F'. Both
    // ticks together narrow nothing, exactly like none.
    for (const Case& c : {Case{1, 0, {QStringLiteral("81001"), QStringLiteral("81004")}}, Case{0, 1, {QStringLiteral("81002")}},
                          Case{1, 1, all}, Case{0, 0, all}}) {
        // Writes the two ticks as digits in the failure message: 10 is available only, 1 is closed
        // only, 11 is both.
        SCOPED_TRACE(c.available * 10 + c.closed);
        const stockledger::UnitSearch s{9101, c.available, c.closed};
        QStringList got;
        for (const auto& r : stockledger::searchUnits(s)) got << r.text(QStringLiteral("IDPROD"));
        EXPECT_EQ(got, c.units);
    }
    Ledger& f = open();
    code(f, QStringLiteral("CX-100"));
    f.CHKENCERRADO->setValue(1);
    f.BTPESQUISAR->click();
    EXPECT_EQ(ids(f), QStringList{QStringLiteral("81002")});
}

// Neither filter needs a product: here each is used with the product box empty.
TEST_F(StockLedgerTest, SerialAndReceiptProtocolNarrowAsTyped) {
    Ledger& f = open();
    // The quote must reach the database as part of the value. Pasted raw into a statement it would
    // end the literal early and the search would fail instead of finding 81001.
    ui::sendKeys(f.TXTSERIE_PECA, QStringLiteral("SN'1"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(ids(f), QStringList{QStringLiteral("81001")});
    // Filters add up, so the serial has to go before the protocol is tried: SN'1 belongs to
    // protocol 7001, not 7004.
    f.TXTSERIE_PECA->clear();
    // Letters never reach the protocol box.
    ui::sendKeys(f.TXTRMR, QStringLiteral("7a00'4"));
    // The quote is dropped along with the letter, which leaves the digits 7, 0, 0 and 4 in the
    // order typed.
    EXPECT_EQ(f.TXTRMR->Text(), QStringLiteral("7004"));
    f.BTPESQUISAR->click();
    EXPECT_EQ(ids(f), (QStringList{QStringLiteral("81005"), QStringLiteral("81006"), QStringLiteral("81007"), QStringLiteral("81008")}));
    // A number no protocol can carry is answered as nothing found, and nothing is asked.
    f.TXTRMR->clear();
    // Eleven digits pass the key filter but exceed what a 32-bit integer can hold, so the value
    // has to be caught before a statement is built.
    ui::sendKeys(f.TXTRMR, QStringLiteral("99999999999"));
    // Taken after the typing, so the comparison covers the search click alone.
    const quint64 before = db::statementCount();
    ui->clear();
    f.BTPESQUISAR->click();
    EXPECT_EQ(db::statementCount(), before);
    EXPECT_EQ(last(), kNothing);
    // The four units of the previous search must be gone as well; a stale listing under a "nothing
    // found" message would mislead the user.
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(f.LBLITENSELECIONADOS->isVisibleTo(&f));
    // A serial nothing carries: the message, the header row alone.
    f.TXTRMR->clear();
    ui::sendKeys(f.TXTSERIE_PECA, QStringLiteral("NADA"));
    ui->clear();
    f.BTPESQUISAR->click();
    EXPECT_EQ(last(), kNothing);
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
}

// SV-1 does exist in SIS_PRODUTO, but with TC 'S', and this screen looks up commerce products; the
// user gets the same answer as for an unknown code.
TEST_F(StockLedgerTest, AServiceProductIsNotFoundAndAMissLeavesNoProduct) {
    Ledger& f = open();
    code(f, QStringLiteral("SV-1"));
    EXPECT_EQ(last(), QStringLiteral("NÃO FOI LOCALIZADO O CODIGO PESQUISADO NA TABELA DE PRODUTOS"));
    EXPECT_TRUE(f.LBLCODPROD->Caption().isEmpty());
    // The product frame stays up so that another code or name can be tried straight away.
    EXPECT_TRUE(f.product->FRAPRODUTO->isVisibleTo(&f));
    f.product->OPTBUSCA_NOME->click();
    // "CAIXA" is just the start of "CAIXA DE SOM": the name has to match in full, and the message
    // names the field that was searched.
    ui::sendKeys(f.product->TXTPNCLIENTE, QStringLiteral("CAIXA\r"));
    EXPECT_EQ(last(), QStringLiteral("NÃO FOI LOCALIZADO O NOME PESQUISADO NA TABELA DE PRODUTOS"));
}

// Opening a unit has a lasting effect: its class stays with the screen after Cancel and decides
// how later searches are listed. The steps therefore build on one another and cannot be reordered.
TEST_F(StockLedgerTest, AUnitOpensInDetailAndItsClassElevenGroupsTheNextSearch) {
    Ledger& f = open();
    code(f, QStringLiteral("CX-100"));
    f.BTPESQUISAR->click();
    // The click handler works on the grid's current row, so the row is set first; row 1 is unit
    // 81001.
    f.GRIDDADOS->setRow(1);
    f.GRIDDADOS_Click();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // Finds a detail label by object name. The name must match a label on the form exactly, since
    // findChild returns null otherwise and the result is used directly.
    auto text = [&f](const char* n) { return f.findChild<ui::Label*>(QString::fromLatin1(n))->Caption(); };
    EXPECT_EQ(text("LBLIDPROD"), QStringLiteral("81001"));
    EXPECT_EQ(text("LBLCODIGOSEL"), QStringLiteral("CX-100"));
    // Item and subitem are joined as "1 / 2"; unit 81006 further down has no subitem and shows "2"
    // without the slash.
    EXPECT_EQ(text("LBLITEM_SUBITEM"), QStringLiteral("1 / 2"));
    EXPECT_EQ(text("LBLNOME_PRODUTO"), QStringLiteral("CAIXA DE SOM"));
    EXPECT_EQ(text("LBLcEAN"), QStringLiteral("7890001"));
    EXPECT_EQ(text("LBLPARTNUMBER"), QStringLiteral("PF-1"));
    EXPECT_EQ(text("LBLPN_OEM"), QStringLiteral("OEM-1"));
    EXPECT_EQ(text("LBLPN_PADRAO"), QStringLiteral("PAD-1"));
    EXPECT_EQ(text("LBLNCM"), QStringLiteral("85182200"));
    EXPECT_EQ(text("LBLCTRLINTERNO"), QStringLiteral("P000101"));
    EXPECT_EQ(text("LBLSERIE_PECA"), QStringLiteral("SN'1"));
    EXPECT_EQ(text("LBLCODPROD"), QStringLiteral("9101"));
    EXPECT_EQ(text("LBLGARANTIA"), QStringLiteral("90 DIAS"));
    EXPECT_EQ(text("LBLcG"), QStringLiteral("2"));
    EXPECT_EQ(text("LBLRMR"), QStringLiteral("7001"));
    EXPECT_EQ(f.LBLSTATUS_VANTORIS->Caption(), QStringLiteral("DISPONIVEL"));
    // The detail takes tabs 2 to 7, while the search tab 0 and the result tab 8 are hidden until
    // Cancel.
    for (int t = 0; t < f.TABGERAL->Tabs(); ++t) EXPECT_EQ(f.TABGERAL->TabVisible(t), t >= 2 && t <= 7) << t;
    EXPECT_EQ(f.TABGERAL->Tab(), 2);
    EXPECT_TRUE(f.FRASTATUS_VANTORIS->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAOPCAO->isVisibleTo(&f));
    // The unit's tab shows no grid that nothing fills: the customer part numbers' grid stays out of sight.
    for (ui::FlexGrid* g : f.TABGERAL->page(2)->findChildren<ui::FlexGrid*>())
        if (g->isVisibleTo(&f)) EXPECT_GT(g->Rows(), 1) << g->objectName().toStdString();
    EXPECT_FALSE(f.findChild<QWidget*>(QStringLiteral("FRAPN_CLIENTE"))->isVisibleTo(&f));

    // A unit of class "11": the next searches list one row per IDLESTQ with its available count.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    code(f, QStringLiteral("MON-11"));
    f.BTPESQUISAR->click();
    // Still one row per unit, closed 81008 included: the class last opened was 2, so grouping has
    // not begun.
    ASSERT_EQ(ids(f).size(), 6);
    f.GRIDDADOS->setRow(2);
    f.GRIDDADOS_Click();
    EXPECT_EQ(text("LBLIDPROD"), QStringLiteral("81006"));
    EXPECT_EQ(text("LBLcG"), QStringLiteral("11"));
    EXPECT_EQ(text("LBLITEM_SUBITEM"), QStringLiteral("2"));
    // No part numbers, the class's own warranty text.
    EXPECT_TRUE(text("LBLPARTNUMBER").isEmpty());
    EXPECT_EQ(text("LBLGARANTIA"), QStringLiteral("GARANTIA DO FABRICANTE"));
    f.BTCANCELAR->click();
    // Cancel keeps the product, so the next search is still limited to 9103.
    EXPECT_EQ(f.LBLCODPROD->Caption(), QStringLiteral("9103"));
    const quint64 before = db::statementCount();
    // No filter has changed since Cancel, so nothing has re-armed the search; the test shows the
    // button itself to repeat the same search.
    f.BTPESQUISAR->setVisible(true);
    f.BTPESQUISAR->click();
    // Rows and counts must come from a single statement, not from one more query for each row.
    EXPECT_EQ(db::statementCount() - before, 1u);
    // Rows follow the lowest IDPROD of each group, which puts the group without an IDLESTQ last
    // here, because its unit is 81010.
    EXPECT_EQ(column(f, 9), (QStringList{QStringLiteral("40"), QStringLiteral("41"), QString()}));
    EXPECT_EQ(ids(f), (QStringList{QStringLiteral("81005"), QStringLiteral("81009"), QStringLiteral("81010")}));
    // By IDPROD: 81005 stands for IDLESTQ 40 (three available), 81009 for 41, 81010 for none.
    EXPECT_EQ(column(f, 8), (QStringList{QStringLiteral("3"), QStringLiteral("1"), QString()}));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 3 Items"));

    // With the product cleared the grouping stays and counts each row's own product.
    f.product->BTAPAGADOR->click();
    EXPECT_TRUE(f.LBLCODPROD->Caption().isEmpty());
    f.BTPESQUISAR->click();
    // Units without an IDLESTQ now share one row across products: 81001, 81002, 81004 and 81010
    // are represented by 81001, the lowest. That moves the group to the top of the list.
    EXPECT_EQ(ids(f), (QStringList{QStringLiteral("81001"), QStringLiteral("81005"), QStringLiteral("81009")}));
    EXPECT_EQ(column(f, 8), (QStringList{QString(), QStringLiteral("3"), QStringLiteral("1")}));
    // The header row opens nothing.
    f.GRIDDADOS->setRow(0);
    f.GRIDDADOS_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
}

// An untouched mask, underscores only, counts as no date and is accepted in the modes tried with
// it; anything typed has to be a possible date for its mode.
TEST_F(StockLedgerTest, LeavingThePeriodBoxChecksTheFormOfItsMode) {
    struct Case {
        const char* mode;
        const char* text;
        bool refused;
    };
    Ledger& f = open();
    // 2027 is among the years seeded in VANTORIS_ANOS and 1999 is not. April has no day 31 and
    // there is no month 13, yet 15/2026 passes under DIA/ANO because its first part is a day.
    // 29/02 passes for 2028, a leap year, and fails for 2027.
    for (const Case& c : {Case{"ANO", "____", false}, {"ANO", "2027", false}, {"ANO", "1999", true}, {"DIA/MES", "__/__", false},
                          {"DIA/MES", "28/02", false}, {"DIA/MES", "31/04", true}, {"DIA/ANO", "__/____", false}, {"DIA/ANO", "15/2026", false},
                          {"MES/ANO", "13/2026", true}, {"MES/ANO", "12/2026", false}, {"DIA/MES/ANO", "__/__/____", false},
                          {"DIA/MES/ANO", "29/02/2028", false}, {"DIA/MES/ANO", "29/02/2027", true}, {"DIA/MES/ANO", "32/01/2026", true}}) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.text);
        f.period->CMBDATA->pick(QString::fromLatin1(c.mode));
        EXPECT_TRUE(f.period->MSKDATA->isVisibleTo(&f));
        // Choosing a mode re-arms the search.
        EXPECT_TRUE(f.BTPESQUISAR->isVisibleTo(&f));
        f.period->MSKDATA->setText(QString::fromLatin1(c.text));
        // Emptied on every round, so that a refusal from an earlier case cannot be taken for this
        // one's.
        ui->clear();
        f.period->MSKDATA_LostFocus();
        // One comparison checks both directions: a refused text must end in this message and an
        // accepted one must not. Only the last message is compared, as a more specific one may
        // come before it.
        EXPECT_EQ(last() == QStringLiteral("POR FAVOR INFORME A DATA CORRETA"), c.refused);
        if (!c.refused) EXPECT_TRUE(ui->messages.isEmpty());
    }
}

// A date refused on leaving its box (Tab to the next one) takes the focus back into the box, the
// start or end of a period emptied, the single date as typed, for the date to be typed again.
TEST_F(StockLedgerTest, ARefusedDateTakesTheFocusBackIntoItsBox) {
    Ledger& f = open();
    PeriodPanel& p = *f.period;
    const QString dayOfMonth = QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA");
    // Pointers to members let one loop serve three boxes. A null next means the focus goes to the
    // search button, and left is the text the box should hold after the refusal.
    const struct { const char* mode; ui::MaskEdBox* PeriodPanel::*box; ui::MaskEdBox* PeriodPanel::*next; const char* left; } cases[] = {
        {"PERIODO", &PeriodPanel::MSKDATAINICIO, &PeriodPanel::MSKDATAFIM, "__/__/____"},
        {"PERIODO", &PeriodPanel::MSKDATAFIM, &PeriodPanel::MSKDATAINICIO, "__/__/____"},
        {"DIA/MES/ANO", &PeriodPanel::MSKDATA, nullptr, "31/04/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        p.CMBDATA->pick(QString::fromLatin1(c.mode));
        ui::MaskEdBox* box = p.*c.box;
        // April has 30 days, so the date fits the mask but not the calendar.
        box->setText(QStringLiteral("31/04/2024"));
        (c.next ? static_cast<QWidget*>(p.*c.next) : static_cast<QWidget*>(f.BTPESQUISAR))->setFocus();
        // The focus has already moved on, as it would after Tab, so the handler has to fetch it
        // back; clearing here leaves just the handler's own messages to compare.
        ui->clear();
        if (c.box == &PeriodPanel::MSKDATAINICIO) p.MSKDATAINICIO_LostFocus();
        else if (c.box == &PeriodPanel::MSKDATAFIM) p.MSKDATAFIM_LostFocus();
        else p.MSKDATA_LostFocus();
        // The order matters: first the reason, that the day does not exist in that month, then the
        // general request for a correct date.
        EXPECT_EQ(ui->texts(), (QStringList{dayOfMonth, QStringLiteral("POR FAVOR INFORME A DATA CORRETA")}));
        EXPECT_EQ(box->Text(), QString::fromLatin1(c.left));
        // The focus belongs to the edit line inside the mask box, not to the box itself.
        // focusWidget() reports the form's focus child even when the window is not active.
        EXPECT_EQ(f.focusWidget(), box->line());
    }
}

// Follows the entry side through supplier, head office and group company, then the exit side, and
// checks that the two never write to each other's labels.
TEST_F(StockLedgerTest, AnEntryOrExitPartyIsChosenFromItsKindsRegisterAndReArmsTheSearch) {
    Ledger& f = open();
    code(f, QStringLiteral("CX-100"));
    f.BTPESQUISAR->click();
    ASSERT_TRUE(f.TABGERAL->TabVisible(8));
    PartySelector& in = *f.entryParty;
    // Both sides use the same PartySelector type, so the suffixes _ENTRADA and _SAIDA in the
    // object names are what keep their labels apart when read by name.
    EXPECT_EQ(in.CMBTIPORAZAO->objectName(), QStringLiteral("CMBTIPO_RS_ENTRADA"));
    EXPECT_EQ(in.CMBTIPORAZAO->Text(), QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDtRS_ENTRADA")), QStringLiteral("4"));
    EXPECT_EQ(in.LBLTIPORS->Caption(), QStringLiteral("TIPO DE RAZAO "));
    // A supplier whose name has a quote; the pick re-arms the search and narrows nothing.
    in.CMBRAZAOSOCIAL->pick(QStringLiteral("FORNECEDOR D'AGUA LTDA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcRS_ENTRADA")), QStringLiteral("5501"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDcRS_ENTRADA")), QStringLiteral("1"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcMZ_ENTRADA")), QStringLiteral("5501"));
    EXPECT_EQ(in.LBLRAZAOSOCIAL->Caption(), QStringLiteral("FORNECEDOR D'AGUA LTDA"));
    // After a pick the frame with the chosen name replaces the frame with the list. isHidden()
    // reads each frame's own flag, so it does not depend on which tab is showing.
    EXPECT_FALSE(in.FRAMOSTRARRS->isHidden());
    EXPECT_TRUE(in.FRARAZAOSOCIAL->isHidden());
    EXPECT_FALSE(f.TABGERAL->TabVisible(8));
    f.BTPESQUISAR->click();
    EXPECT_EQ(ids(f).size(), 3);
    // A head office goes through the company chooser first.
    in.LBLRAZAOSOCIAL->Click();
    EXPECT_FALSE(in.FRARAZAOSOCIAL->isHidden());
    EXPECT_TRUE(f.cap(QStringLiteral("LBLcRS_ENTRADA")).isEmpty());
    // Emptied first, so that the chooser found below must have been opened by this pick.
    ui->shownForms.clear();
    // The two suppliers differ in IDcRS, 1 for the earlier one and 3 for this one, and it is the
    // second that brings up SIS_SUBFRMFILIAL before its code is filled in.
    in.CMBRAZAOSOCIAL->pick(QStringLiteral("FORNECEDOR MATRIZ SA"));
    EXPECT_TRUE(ui->shownForms.contains(QStringLiteral("SIS_SUBFRMFILIAL")));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcRS_ENTRADA")), QStringLiteral("5502"));
    // The group's own company is read from the company register, by its trade name.
    in.LBLRAZAOSOCIAL->Click();
    in.CMBTIPORAZAO->pick(QStringLiteral("EMPRESA"));
    ASSERT_EQ(in.CMBRAZAOSOCIAL->ListCount(), 1);
    in.CMBRAZAOSOCIAL->pick(QStringLiteral("GRUPO LOJA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcRS_ENTRADA")), QStringLiteral("5601"));
    // The exit side keeps labels of its own; an employee is read from the employee register.
    PartySelector& out = *f.exitParty;
    EXPECT_EQ(out.CMBTIPORAZAO->Text(), QStringLiteral("CLIENTE"));
    out.CMBTIPORAZAO->pick(QStringLiteral("FUNCIONARIO"));
    out.CMBRAZAOSOCIAL->pick(QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcRS_SAIDA")), QStringLiteral("5701"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDtRS_SAIDA")), QStringLiteral("3"));
    // Still the group company: choosing the employee on the exit side has not touched the entry
    // side.
    EXPECT_EQ(f.cap(QStringLiteral("LBLcRS_ENTRADA")), QStringLiteral("5601"));
    // Cancel reloads the kinds and leaves the parties chosen.
    f.BTCANCELAR->click();
    EXPECT_EQ(in.CMBTIPORAZAO->Text(), QStringLiteral("FORNECEDOR"));
    // The company was picked by its trade name, GRUPO LOJA, but the label shows its registered
    // name. After Cancel it stands beside a kind that is back to FORNECEDOR.
    EXPECT_EQ(in.LBLRAZAOSOCIAL->Caption(), QStringLiteral("EMPRESA DO GRUPO LTDA"));
}

// Each box drops different keys as they are typed: the control number keeps digits and the dot,
// the serial loses the comma but keeps the dot, and the stock position loses both.
TEST_F(StockLedgerTest, TheUnitBoxesFilterTheirKeys) {
    Ledger& f = open();
    ui::sendKeys(f.TXTCTRL_INTERNO, QStringLiteral("12a,.3"));
    EXPECT_EQ(f.TXTCTRL_INTERNO->Text(), QStringLiteral("12.3"));
    ui::sendKeys(f.TXTSERIE_PECA, QStringLiteral("A,B.C"));
    EXPECT_EQ(f.TXTSERIE_PECA->Text(), QStringLiteral("AB.C"));
    ui::sendKeys(f.TXTPOSICAOESTQ, QStringLiteral("A1,.B"));
    EXPECT_EQ(f.TXTPOSICAOESTQ->Text(), QStringLiteral("A1B"));
    // Clicking the serial's label empties that box alone; the control number typed earlier stays.
    f.LBLMSERIE->Click();
    EXPECT_TRUE(f.TXTSERIE_PECA->Text().isEmpty());
    EXPECT_EQ(f.TXTCTRL_INTERNO->Text(), QStringLiteral("12.3"));
}

} // namespace
