/*
 * Drives the filter frames of several consoles the way a user does, by typing keys, clicking
 * options and leaving fields, and checks the resulting labels, messages, focus and re-arm count. A
 * console made with host() exposes its frames as members such as fiscal, nfe, party, osKeys and
 * occ. Lookups run in the LostFocus handlers, which the tests call directly after setting the
 * text, so key filtering and lookup are checked apart. Rows must be inserted before the list load
 * or lookup that reads them. Messages pile up in one shared list, so it is cleared before a step
 * whose messages are compared exactly.
 */
#include "common/LoginContext.h"
#include "tests/panels/PanelTest.h"

using namespace panels_test;

namespace {

// A cleared date field shows this mask instead of an empty string, so resets are compared with it.
const QString kEmptyDate = QStringLiteral("__/__/____");

// Seeds the models and one party for each test. The fiscal book stays empty unless a test calls
// fiscalBook(), so a document lookup without that call has nothing to find.
class FiscalFiltersTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        // Both model rows have an IDmDF that differs from their mDF (5 and 55, 99 and 0), so a
        // mix-up of the two code labels shows in the checks.
        sql(V, QStringLiteral(
            "INSERT INTO VANTORIS_ANOS (ANO) VALUES (2025);"
            "INSERT INTO FISCALZTR_MODELODOCFISCAL (IDmDF, mDF, MODELO_FISCAL) VALUES (5, 55, 'Nota Fiscal Eletrônica-Nfe'), (99, 0, 'NFS-e');"
            "INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS) VALUES (1, 'CLIENTE');"
            "INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL) VALUES (100, 1, 1, 'ACME LTDA');"));
    }
    // A fiscal book with one own outgoing document 123 of party 100 and one received NF-e 456 of party 100.
    void fiscalBook() {
        // IDF_EM separates the own document (0) from the received one (1), and each has its
        // partner row under the same NR_FISCAL and NR_DF. Both carry tpNF 1, so a lookup limited
        // to direction 0 matches neither. The received row uses model 55, which SetUp does not
        // seed.
        sql(V, QStringLiteral(
            "INSERT INTO FISCAL_ARQLF (NR_FISCAL, NR_DF, tpNF, IDmDF, IDtRS, CRS, IDF_EM, SIT_REG) VALUES"
            " (1, 123, 1, 5, 1, 100, 0, 'E'), (2, 456, 1, 55, 1, 100, 1, 'E');"
            "INSERT INTO FISCAL_ARQLF_NFe_PROPRIO (NR_FISCAL, NR_DF) VALUES (1, 123);"
            "INSERT INTO FISCAL_ARQLF_NFe_TERCEIRO (NR_FISCAL, NR_DF) VALUES (2, 456);"));
    }
};

TEST_F(FiscalFiltersTest, ModelListSetsTheModelCodes) {
    auto& h = host<VIZOR_FRMRELATORIOS>();
    // Loading also selects an entry and fills both code labels, with no click needed.
    h.fiscal->loadModels();
    EXPECT_EQ(h.fiscal->CMBMODELOFISCAL->ListCount(), 2);
    EXPECT_EQ(h.fiscal->CMBMODELOFISCAL->Text(), QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
    EXPECT_EQ(h.caption("LBLMDF"), QStringLiteral("55"));
    EXPECT_EQ(h.caption("LBLIDmDF"), QStringLiteral("5"));
    h.fiscal->CMBMODELOFISCAL->pick(QStringLiteral("NFS-e"));
    EXPECT_EQ(h.caption("LBLIDmDF"), QStringLiteral("99"));
    // An empty model table is a valid state: loading then leaves the model code at "0".
    sql(V, QStringLiteral("DELETE FROM FISCALZTR_MODELODOCFISCAL"));
    h.fiscal->loadModels();
    EXPECT_EQ(h.caption("LBLMDF"), QStringLiteral("0"));
    // The preselected direction stands for "Saida" until an option is clicked.
    EXPECT_EQ(h.caption("LBLtpNF"), QStringLiteral("1"));
    h.fiscal->OPTNF_ENTRADA->click();
    EXPECT_EQ(h.caption("LBLtpNF"), QStringLiteral("0"));
    EXPECT_EQ(h.caption("LBLIDF_EM"), QStringLiteral("0"));
}

TEST_F(FiscalFiltersTest, NumberTakesDigitsAndEnterReArmsPerHost) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    // The letter, comma, dot and blank are dropped, leaving 1234. The closing carriage return
    // stands for Enter: it adds no text but re-arms the console once.
    ui::sendKeys(r.fiscal->TXTDOCFISCAL, QStringLiteral("1a2,3.4 \r"));
    EXPECT_EQ(r.fiscal->TXTDOCFISCAL->Text(), QStringLiteral("1234"));
    EXPECT_EQ(r.rearms, 1);
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    // On this console Enter brings the search button back and leaves the re-arm count alone. The
    // button is hidden first so that its return can be seen.
    q.host.BTPESQUISAR()->setVisible(false);
    ui::sendKeys(q.fiscal->TXTDOCFISCAL, QStringLiteral("9\r"));
    EXPECT_TRUE(shown(q.host.BTPESQUISAR()));
    EXPECT_EQ(q.rearms, 0);
    q.fiscal->MSKDTDOCFISCAL->setText(QStringLiteral("01/01/2025"));
    // A click on the frame's caption resets the number and the date together.
    q.fiscal->LBLMDOCUMENTO_Click();
    EXPECT_TRUE(q.fiscal->TXTDOCFISCAL->Text().isEmpty());
    EXPECT_EQ(q.fiscal->MSKDTDOCFISCAL->Text(), kEmptyDate);
}

TEST_F(FiscalFiltersTest, ManagementConsoleOriginAndKindOptions) {
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    auto* f = g.fiscal;
    EXPECT_EQ(g.caption("LBLMODARQFISCAL"), QStringLiteral("ENTRADA"));
    f->OPTDF_SAIDA->click();
    EXPECT_EQ(g.caption("LBLMODARQFISCAL"), QStringLiteral("SAIDA"));
    // Changing the origin alters the caption and which kinds are offered, but not the kind already
    // chosen. Code that needs the kind has to read LBLMODARQFISCAL, not infer it from the visible
    // options.
    f->OPTTERCEIROS->click();
    EXPECT_EQ(f->LBLMDOCUMENTO->Caption(), QStringLiteral("DOCUMENTO FISCAL - TERCEIROS"));
    EXPECT_FALSE(shown(f->OPTDF_SAIDA));
    EXPECT_FALSE(shown(f->OPTDF_SERVICO));
    EXPECT_TRUE(shown(f->OPTDF_COMPLEMENTO));
    EXPECT_EQ(g.caption("LBLMODARQFISCAL"), QStringLiteral("SAIDA"));   // hidden but still chosen
    f->OPTPROPRIO->click();
    EXPECT_EQ(f->LBLMDOCUMENTO->Caption(), QStringLiteral("DOCUMENTO FISCAL - PROPRIO"));
    EXPECT_TRUE(shown(f->OPTDF_SERVICO));
    f->OPTDF_SERVICO->click();
    EXPECT_EQ(g.caption("LBLMODARQFISCAL"), QStringLiteral("SERVIÇO"));
}

TEST_F(FiscalFiltersTest, ModelMissingWithAPartyIsAskedFor) {
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    // The model list is not loaded in this test, so no model is chosen when the number field is
    // left.
    q.party->loadKinds();
    q.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    q.fiscal->TXTDOCFISCAL->setText(QStringLiteral("123"));
    ui->messages.clear();
    q.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("POR FAVOR INFORME O MODELO DO DOCUMENTO FISCAL")});
    EXPECT_TRUE(focused(&q, q.fiscal->CMBMODELOFISCAL));
    // The number survives because the request for a model comes instead of a failed lookup; a
    // number that is looked up and not found is emptied.
    EXPECT_EQ(q.fiscal->TXTDOCFISCAL->Text(), QStringLiteral("123"));
}

TEST_F(FiscalFiltersTest, DocumentDateIsCheckedOnLeaving) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    // April has 30 days, so this date is well formed but does not exist. It is refused with a
    // message, the mask is restored and the focus returns to the field.
    r.fiscal->MSKDTDOCFISCAL->setText(QStringLiteral("31/04/2025"));
    r.fiscal->MSKDTDOCFISCAL_LostFocus();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("O DIA INFORMADO NÃO E VALIDO PARA ESTA DATA")});
    EXPECT_EQ(r.fiscal->MSKDTDOCFISCAL->Text(), kEmptyDate);
    EXPECT_TRUE(focused(&r, r.fiscal->MSKDTDOCFISCAL));
    r.fiscal->MSKDTDOCFISCAL->setText(QStringLiteral("30/04/2025"));
    r.fiscal->MSKDTDOCFISCAL_LostFocus();
    // One re-arm over both leavings, the refused date and the accepted one.
    EXPECT_EQ(r.rearms, 1);
}

TEST_F(FiscalFiltersTest, FiscalDocumentFoundAndNotFound) {
    fiscalBook();
    auto& r = host<VIZOR_FRMRELATORIOS>();
    r.party->loadKinds();
    // Loading selects model 5, the IDmDF of document 123 in the book; the lookups below rely on
    // that choice.
    r.fiscal->loadModels();
    // Without a party: the own outgoing document 123 is in the book, 124 is not.
    r.party->CMBTIPORAZAO->setText_(QString());
    r.fiscal->TXTDOCFISCAL->setText(QStringLiteral("123"));
    r.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(r.fiscal->TXTDOCFISCAL->Text(), QStringLiteral("123"));
    EXPECT_TRUE(ui->messages.isEmpty());
    // Two messages are expected in order here, since the lookup without a party goes through the
    // locator, which reports its own failure first.
    r.fiscal->TXTDOCFISCAL->setText(QStringLiteral("124"));
    r.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_TRUE(r.fiscal->TXTDOCFISCAL->Text().isEmpty());
    // The locator's refusal, then the filter's own message.
    EXPECT_EQ(ui->texts(), (QStringList{QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais "),
                                        QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL")}));
    EXPECT_EQ(ui->messages.front().style, ui::vbOKOnly);
    EXPECT_EQ(ui->messages.front().title, ui::kAppTitle);
    // With the party.
    r.party->CMBTIPORAZAO->setText_(QStringLiteral("CLIENTE"));
    r.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    ui->messages.clear();
    r.fiscal->TXTDOCFISCAL->setText(QStringLiteral("123"));
    r.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(r.fiscal->TXTDOCFISCAL->Text(), QStringLiteral("123"));
    // With a party the failure gives a single message with its own wording, and the number is
    // emptied as well.
    r.fiscal->TXTDOCFISCAL->setText(QStringLiteral("999"));
    r.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_TRUE(r.fiscal->TXTDOCFISCAL->Text().isEmpty());
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - "
                                                      "Por Favor Verifique o Numero Informado ,Se Esta Correto")});
}

TEST_F(FiscalFiltersTest, ManagementConsoleLooksUpWithThePreselectedOriginAndKind) {
    fiscalBook();
    // Must come before loadModels(), which reads the table. The received document 456 has IDmDF
    // 55, so it can be matched only with this model picked.
    sql(V, QStringLiteral("INSERT INTO FISCALZTR_MODELODOCFISCAL (IDmDF, mDF, MODELO_FISCAL) VALUES (55, 55, 'NF-e de Terceiros')"));
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    g.fiscal->loadModels();
    g.fiscal->CMBMODELOFISCAL->pick(QStringLiteral("NF-e de Terceiros"));
    // No origin clicked yet: the preselected "Emissão Terceiros" stands; "Entrada" finds no outgoing NF-e.
    g.fiscal->TXTDOCFISCAL->setText(QStringLiteral("456"));
    // The preselected "Entrada" asks for direction 0 while document 456 is stored with tpNF 1, so
    // the number is refused although it is in the book.
    g.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_TRUE(g.fiscal->TXTDOCFISCAL->Text().isEmpty());
    EXPECT_EQ(ui->texts().last(), QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    g.fiscal->OPTDF_COMPLEMENTO->click();   // no direction condition
    ui->messages.clear();
    g.fiscal->TXTDOCFISCAL->setText(QStringLiteral("456"));
    g.fiscal->TXTDOCFISCAL_LostFocus();
    EXPECT_EQ(g.fiscal->TXTDOCFISCAL->Text(), QStringLiteral("456"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(FiscalFiltersTest, ReceivedNfeLeavingSetsItsCodesAndReArms) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    r.party->loadKinds();
    r.party->CMBTIPORAZAO->setText_(QStringLiteral("TODOS"));
    // The three codes are fixed for this frame: they are set even though no model list was loaded
    // and the number is empty.
    r.nfe->TXTNR_NFE_LostFocus();   // empty: codes set, nothing else
    EXPECT_EQ(r.caption("LBLIDF_EM"), QStringLiteral("1"));
    EXPECT_EQ(r.caption("LBLtpNF"), QStringLiteral("1"));
    EXPECT_EQ(r.caption("LBLMDF"), QStringLiteral("55"));
    EXPECT_EQ(r.rearms, 0);
    ui::sendKeys(r.nfe->TXTNR_NFE, QStringLiteral("4x5.6\r"));
    EXPECT_EQ(r.nfe->TXTNR_NFE->Text(), QStringLiteral("456"));
    EXPECT_EQ(r.rearms, 1);   // Enter re-arms without a lookup
    // The count goes from 1 to 3 on the next leaving, one re-arm for the number and one for the
    // date.
    r.nfe->MSKDT_NFE->setText(QStringLiteral("02/05/2025"));
    r.nfe->TXTNR_NFE_LostFocus();
    EXPECT_EQ(r.rearms, 3);   // a number and a date: twice
    // The caption click empties both fields, re-arms once more (3 to 4) and puts the focus back on
    // the number.
    r.nfe->LBLMDOCTERCEIRO_Click();
    EXPECT_TRUE(r.nfe->TXTNR_NFE->Text().isEmpty());
    EXPECT_EQ(r.nfe->MSKDT_NFE->Text(), kEmptyDate);
    EXPECT_EQ(r.rearms, 4);
    EXPECT_TRUE(focused(&r, r.nfe->TXTNR_NFE));
    r.nfe->MSKDT_NFE->setText(QStringLiteral("32/01/2025"));
    r.nfe->MSKDT_NFE_LostFocus();
    EXPECT_EQ(r.nfe->MSKDT_NFE->Text(), kEmptyDate);

    // The QC report console carries the frame without handlers.
    auto& q = host<MORVAN_FRMCSTRELESTATISTICA>();
    // Without a key filter the letter stays, whereas the other console reduced "4x5.6" to 456.
    ui::sendKeys(q.nfe->TXTNR_NFE, QStringLiteral("A1"));
    EXPECT_EQ(q.nfe->TXTNR_NFE->Text(), QStringLiteral("A1"));
}

TEST_F(FiscalFiltersTest, ReceivedNfeFoundAndNotFound) {
    fiscalBook();
    auto& a = host<MORVAN_FRMANALISEFALHA>();
    a.party->loadKinds();
    // With a party picked, a failed lookup gives one message; the case without a party further
    // down checks just the last one.
    a.party->CMBRAZAOSOCIAL->pick(QStringLiteral("ACME LTDA"));
    a.nfe->TXTNR_NFE->setText(QStringLiteral("456"));
    a.nfe->TXTNR_NFE_LostFocus();
    EXPECT_EQ(a.nfe->TXTNR_NFE->Text(), QStringLiteral("456"));
    EXPECT_TRUE(ui->messages.isEmpty());
    a.nfe->TXTNR_NFE->setText(QStringLiteral("123"));   // the company's own document is no received NF-e
    a.nfe->TXTNR_NFE_LostFocus();
    EXPECT_TRUE(a.nfe->TXTNR_NFE->Text().isEmpty());
    EXPECT_EQ(ui->messages.size(), 1);
    // Without a party: the locator's message and the filter's own.
    auto& m = host<VIZOR_FRMPSS_RMR>();
    ui->messages.clear();
    m.nfe->TXTNR_NFE->setText(QStringLiteral("457"));
    m.nfe->TXTNR_NFE_LostFocus();
    EXPECT_TRUE(m.nfe->TXTNR_NFE->Text().isEmpty());
    EXPECT_EQ(ui->texts().last(), QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
}

// Covers the service order keys and the purchase order fields. It seeds nothing of its own, so
// each test inserts the orders it looks up.
class KeyFiltersTest : public PanelTest {};

TEST_F(KeyFiltersTest, OrderKeyFieldsFilterTheirKeysPerConsole) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    struct Case { ui::TextBox* box; const char* typed; const char* kept; };
    // Each box has its own rule on this console. The order number keeps digits and the dot, the
    // internal label drops its letter, and the serial turns to upper case and keeps dash and dot
    // but loses the comma: "ab-1,." becomes "AB-1.".
    const QList<Case> cases = {
        {r.osKeys->TXTNR_OS, "12.3,a\r", "12.3"},
        {r.osKeys->TXTCTRL_INTERNO, "P12,3", "123"},
        {r.osKeys->TXTSERIE_PECA, "ab-1,.", "AB-1."},
        {r.osKeys->TXTSERIAL_CLIENTE, "x,y", "XY"},
    };
    for (const Case& c : cases) {
        // All boxes share the console's counter, so each case compares with the value just before
        // it. Only the first case ends in Enter and expects one more.
        const int before = r.rearms;
        ui::sendKeys(c.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromLatin1(c.kept)) << c.box->objectName().toStdString();
        EXPECT_EQ(r.rearms, before + (QString::fromLatin1(c.typed).endsWith(QLatin1Char('\r')) ? 1 : 0));
    }
    // The same boxes follow other rules here: the order number loses its dot, the internal label
    // keeps its letter in upper case, and Enter does not re-arm. The marker LBLMOS is absent on
    // this console, so its pointer is null and must be checked before use.
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    ui::sendKeys(g.osKeys->TXTNR_OS, QStringLiteral("1a.2\r"));
    EXPECT_EQ(g.osKeys->TXTNR_OS->Text(), QStringLiteral("12"));
    ui::sendKeys(g.osKeys->TXTCTRL_INTERNO, QStringLiteral("p1.,2"));
    EXPECT_EQ(g.osKeys->TXTCTRL_INTERNO->Text(), QStringLiteral("P12"));
    EXPECT_EQ(g.rearms, 0);
    EXPECT_EQ(g.osKeys->LBLMOS, nullptr);
}

TEST_F(KeyFiltersTest, OrderKeyLookupAndMarker) {
    auto& r = host<VIZOR_FRMRELATORIOS>();
    const auto* k = r.osKeys->key(QStringLiteral("SERIE"));
    // The caption is preset so that leaving an empty box can be seen to change nothing. The label
    // has three states: empty after a marker click, "0" after a lookup that found nothing, and
    // otherwise the order number.
    r.host.setCaption(QStringLiteral("LBLSERIE"), QStringLiteral("77"));
    k->box->clear();
    r.osKeys->lostFocus(*k);   // empty: the label keeps what it had
    EXPECT_EQ(r.caption("LBLSERIE"), QStringLiteral("77"));
    k->marker->Click();
    EXPECT_EQ(r.caption("LBLSERIE"), QString());
    sql(V, QStringLiteral("INSERT INTO OS (NR_OS, CTRL_INTERNO, SERIE_PECA, SIT_REG) VALUES (5001, 'P000123', 'SN-9', 'E');"
                          "INSERT INTO OS_ARQUIVO_POSICAO (NR_OS, SPK) VALUES (5001, 410);"));
    r.LBLPKE->setCaption(QStringLiteral("7801"));
    // A failed lookup sets "0" and gives one message but keeps the typed text, unlike the fiscal
    // document number, which is emptied.
    k->box->setText(QStringLiteral("SEM-ORDEM"));
    r.osKeys->lostFocus(*k);
    EXPECT_EQ(r.caption("LBLSERIE"), QStringLiteral("0"));
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(k->box->Text(), QStringLiteral("SEM-ORDEM"));
    ui->messages.clear();
    k->box->setText(QStringLiteral("SN-9"));
    r.osKeys->lostFocus(*k);
    EXPECT_EQ(r.caption("LBLSERIE"), QStringLiteral("5001"));
    // The typed digits of an internal label are looked up as the label.
    const auto* c = r.osKeys->key(QStringLiteral("CTRLI"));
    // The stored label is P000123, so the digits 123 have to gain the P and the leading zeros
    // before the comparison.
    c->box->setText(QStringLiteral("123"));
    r.osKeys->lostFocus(*c);
    EXPECT_EQ(r.caption("LBLCTRLI"), QStringLiteral("5001"));
    // An order number with a decimal part names no order.
    const auto* o = r.osKeys->key(QStringLiteral("OS"));
    // The key filter lets a dot through on this console, so the lookup itself must refuse the
    // value; cutting it to 5001 would wrongly find the order.
    o->box->setText(QStringLiteral("5001.5"));
    r.osKeys->lostFocus(*o);
    EXPECT_EQ(r.caption("LBLOS"), QStringLiteral("0"));
    o->box->setText(QStringLiteral("5001"));
    r.osKeys->lostFocus(*o);
    EXPECT_EQ(r.caption("LBLOS"), QStringLiteral("5001"));
    // The one message since the last clearing belongs to 5001.5; the lookups that succeed are
    // silent.
    EXPECT_EQ(ui->messages.size(), 1);
}

TEST_F(KeyFiltersTest, PurchaseOrderFilters) {
    // NR_OCC is the key that ends up in the label, while occ is the number the user types. The row
    // has no validity date and is not active, and this console must still find it.
    sql(V, QStringLiteral("INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG) VALUES (31, '4500', NULL, 'X')"));
    auto& g = host<VIZOR_FRMGERENCIAFISCAL>();
    g.occ->TXTORDEMCOMPRA->setText(QStringLiteral("4500"));
    g.occ->TXTORDEMCOMPRA_LostFocus();   // any record state on this console
    EXPECT_EQ(g.caption("LBLNR_OCC"), QStringLiteral("31"));
    EXPECT_TRUE(ui->messages.isEmpty());
    g.occ->TXTORDEMCOMPRA->setText(QStringLiteral("4501"));
    g.occ->TXTORDEMCOMPRA_LostFocus();
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("ORDEM DE COMPRA NÃO LOCALIZADA NO SISTEMA")});
    EXPECT_TRUE(g.occ->TXTORDEMCOMPRA->Text().isEmpty());
    ui::sendKeys(g.occ->TXTORDEMCOMPRA, QStringLiteral("4a5."));
    EXPECT_EQ(g.occ->TXTORDEMCOMPRA->Text(), QStringLiteral("45"));

    auto& r = host<VIZOR_FRMRELATORIOS>();
    // The option decides both the caption and the key rule. Under NR OCC "a1.2,b3" keeps its
    // digits, 123; under OCC it keeps letters in upper case too, A12B3. Switching empties the box,
    // so text typed under one rule is not carried to the other.
    r.occ->OPTNR_OCC->click();
    EXPECT_EQ(r.occ->LBLMPESQUISA_OCC->Caption(), QStringLiteral("NR OCC .:"));
    ui::sendKeys(r.occ->TXTOCC, QStringLiteral("a1.2,b3"));
    EXPECT_EQ(r.occ->TXTOCC->Text(), QStringLiteral("123"));
    r.occ->OPTOCC->click();
    EXPECT_EQ(r.occ->LBLMPESQUISA_OCC->Caption(), QStringLiteral("OCC .:"));
    EXPECT_TRUE(r.occ->TXTOCC->Text().isEmpty());
    ui::sendKeys(r.occ->TXTOCC, QStringLiteral("a1.2,b3"));
    EXPECT_EQ(r.occ->TXTOCC->Text(), QStringLiteral("A12B3"));
    // Neither typed text contains Enter, so the two re-arms come from the two option clicks.
    EXPECT_EQ(r.rearms, 2);
    auto* chk = r.findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_OCC"));
    // The check box is ticked first so that the caption click can be seen to untick it.
    chk->setValueQuiet(1);
    r.occ->LBLMPESQUISA_OCC_Click();
    EXPECT_TRUE(shown(chk));
    EXPECT_EQ(chk->Value(), 0);
    EXPECT_EQ(r.caption("LBLNR_OCC"), QString());
}

TEST_F(KeyFiltersTest, PurchaseOrderLookupOnThePendencyConsole) {
    // The validity text counts days from the working date of the login context, so it is fixed
    // here before any lookup to make the results independent of the day the test runs.
    login::edit().workingDate = QDate(2025, 5, 10);
    // Order 4700 has the same validity date as 4500, so its record state alone keeps it from being
    // found.
    sql(V, QStringLiteral("INSERT INTO fin_occ (NR_OCC, occ, DT_VAL, SIT_REG) VALUES (31, '4500', '2025-05-10', 'E'), (32, '4600', '2025-05-07', 'E'),"
                          " (33, '4700', '2025-05-10', 'X')"));
    auto& r = host<VIZOR_FRMRELATORIOS>();
    auto* chk = r.findChild<ui::CheckBox*>(QStringLiteral("CHKAGRP_OCC"));
    chk->setValueQuiet(1);
    r.occ->TXTOCC->setText(QStringLiteral("4500"));
    r.occ->TXTOCC_LostFocus();
    EXPECT_EQ(r.caption("LBLNR_OCC"), QStringLiteral("31"));
    EXPECT_EQ(r.caption("LBLDT_VAL"), QStringLiteral("10/05/2025 Vencendo Hoje"));
    // A found order hides and unticks the grouping box; a click on the caption leaves it shown
    // again.
    EXPECT_FALSE(shown(chk));
    EXPECT_EQ(chk->Value(), 0);
    r.occ->TXTOCC->setText(QStringLiteral("4600"));
    // 7 May is three days before the working date of 10 May, which gives -3.
    r.occ->TXTOCC_LostFocus();
    EXPECT_EQ(r.caption("LBLDT_VAL"), QStringLiteral("07/05/2025 Atrazada -3 Dias"));
    // An order that is not active is not found here: silently emptied, "0", and no validity left behind.
    r.occ->TXTOCC->setText(QStringLiteral("4700"));
    r.occ->TXTOCC_LostFocus();
    EXPECT_EQ(r.caption("LBLNR_OCC"), QStringLiteral("0"));
    EXPECT_EQ(r.caption("LBLDT_VAL"), QString());
    EXPECT_TRUE(r.occ->TXTOCC->Text().isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
}

} // namespace
