// An RMR or a dispatch opened on the receipt protocol screen: every label of every tab, the
// item grid with its marks and colours, where a send goes, the detail mode with the dispatch
// history, and nothing of one record left on screen for the next.
#include "tests/protocols/RmrFixture.h"

#include <utility>

namespace {

using namespace rmr_test;

// Takes the date from the scripted UI instead of the system clock, so the expected texts follow
// the same day the tests script for the screen.
QString today() { return ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")); }
// Counts back from the scripted date: with today at 10/03, daysAgo(2) gives 08/03. A negative n
// would give a future day.
QString daysAgo(int n) { return ui::ScriptedUi::today().addDays(-n).toString(QStringLiteral("dd/MM/yyyy")); }

// Adds to the screen fixture the three steps these tests repeat: opening a record, comparing many
// labels at once, and reading a cell's colour. The tests drive the form as a clerk would, by
// picking, typing and clicking, then compare what the widgets hold.
class RmrRecordTest : public RmrScreenTest {
protected:
    // Chooses the step, then types the number. The messages are cleared between the two, so
    // whatever ui->messages holds afterwards was raised by opening this record and not by choosing
    // the step. That is why callers can assert straight away that it is empty. After a further
    // call the tests read through the reference just returned and no longer through the earlier
    // one.
    Form& opened(const QString& stepText, int prc, const QString& number) {
        Form& f = step(stepText, prc);
        ui->clear();
        type(f, number);
        return f;
    }
    // Uses EXPECT and not ASSERT, so one run reports every label that differs, each with its name.
    // The comparison is exact, including spaces, accents and leading zeros.
    void expectLabels(Form& f, const QList<std::pair<const char*, QString>>& expected) {
        for (const auto& [name, value] : expected) EXPECT_EQ(f.cap(QString::fromLatin1(name)), value) << name;
    }
    // CellBackColor takes no position and answers for the grid's current cell, so the cell has to
    // be made current first. The current cell is not put back afterwards, so a caller that relies
    // on the grid's row or column must set it again.
    qint64 colourOf(ui::FlexGrid* g, int r, int c) {
        g->setRow(r);
        g->setCol(c);
        return g->CellBackColor();
    }
};

TEST_F(RmrRecordTest, AThirdPartysDocumentShowsOnEveryTab) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    // Fatal on purpose: if opening raised a message, the long label comparison below would only
    // bury the reason, which is printed here instead.
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // Numbers are compared in the form the screen gives them: status 49 is bare in LBLSPK but
    // padded to 049 in the status text, and the NF-e number is padded to nine digits. Who-and-when
    // texts also differ by label: LBLFC_DT_HR_EM_RMR has spaces around its dashes, LBLFC_DT_HR_XML
    // has none. With a third party as issuer, the issue date and time stay blank.
    expectLabels(f, {
        {"LBLRMR", "230001"}, {"LBLIDtRMR", "1"}, {"LBLTIPO_RMR", "SERVIÇO"}, {"LBLIDtPSS", "1"},
        {"LBLTIPO_PROTOCOLO", "PROTOCOLO DE RECEBIMENTO"}, {"LBLFC_DT_HR_EM_RMR", "MARCIA DO RECEBIMENTO - " + today() + " - 08:27:00"},
        {"LBLSPK", "49"}, {"LBLSTATUS_VANTORIS", "049-AGUARDANDO ENVIO AO LABORATORIO"},
        {"LBLIDtRMERC", "1"}, {"LBLTIPO_RMERC", "RECEBIMENTO PARA REPARO"}, {"LBLSitRMERC", "1"},
        {"LBLSITUACAO_RMERC", "RECEBIDO E CONFERIDO"}, {"LBLDT_HR_EM_RMERC", today() + " - 08:27:00"},
        {"LBLNR_FISCAL", "230301"}, {"LBLPRNF", "1"}, {"LBLNOME_PRENOTA", "PRENOTA DE SERVIÇO"}, {"LBLIDtPRNF", "1"},
        {"LBLTIPO_PRENOTA", "PRENOTA DE ENTRADA"}, {"LBLCNOP", "5915"}, {"LBLNATUREZA_OPERACAO", "REMESSA PARA CONSERTO"},
        {"LBLMODFRETE", "0"}, {"LBLcFRETE", "1"}, {"LBLcTP", "230001"}, {"LBLTRANSPORTADORA", "TRANSVIA CARGAS E ENCOMENDAS LTDA"},
        {"LBLNR_NFE", "000230901"}, {"LBLDT_NFE", daysAgo(2)},
        {"LBLVNRXML", "230501"}, {"LBLFC_DT_HR_XML", "MARCIA DO RECEBIMENTO-" + today() + "-07:50:00"}, {"LBLtpNF", "0"},
        {"LBLIDF_EM", "1"}, {"LBLIDENTIFICAO_EMISSOR", "EMISSÃO DE TERCEIROS"}, {"LBLOFE", "915"},
        {"LBLOPERACAO_ESPECIFICA", "REMESSA PARA CONSERTO"}, {"LBLTLDF", "E"}, {"LBLLDF", "LIVRO DE REGISTRO DE ENTRADAS"},
        {"LBLIDtOFE", "3"}, {"LBLTIPO_OFE", "REMESSA"}, {"LBLIDsitdf", "0"}, {"LBLSITUACAODOCFISCAL", "DOCUMENTO REGULAR"},
        {"LBLDT_LDF", today()}, {"LBLDT_VDF", today()}, {"LBLdSaiEnt", today()}, {"LBLhSaiEnt", "07:30:00"},
        {"LBLDATA_EMISSAO", ""}, {"LBLHORA_EMISSAO", ""}, {"LBLIDmDF", "55"}, {"LBLMDF", "55"},
        {"LBLMODELO_FISCAL", "Nota Fiscal Eletrônica-Nfe"},
        {"LBLIDtRS", "1"}, {"LBLCRS", "2001"}, {"LBLCMZ", "2001"},
        {"LBLTIPO_RS_EMIT", "CLIENTE"}, {"LBLEMITENTE", "ALFA COMERCIO DE EQUIPAMENTOS LTDA"}, {"LBLTIPO_RS_Dest", "EMPRESA"},
        {"LBLDESTINATARIO", "TESSIRONDO INDUSTRIA E COMERCIO LTDA"},
    });
    EXPECT_FALSE(f.cap(QStringLiteral("LBLIDtransp")).isEmpty());
    // Tabs 0 to 3 are what a plain send from receiving needs. The others belong to cases tested
    // further down: 4 to a release, 5 to a refusal, 7 to the work list, 8 to stock units and 9 to
    // a goods return.
    for (int t : {0, 1, 2, 3}) EXPECT_TRUE(f.TABGERAL->TabVisible(t)) << t;
    for (int t : {4, 5, 6, 7, 8, 9, 10}) EXPECT_FALSE(f.TABGERAL->TabVisible(t)) << t;
    EXPECT_FALSE(f.TABFISCAL->TabVisible(1));   // no own NF-e to register
    EXPECT_EQ(f.TABPRENOTA->Tab(), 0);
    // Rows() counts the header row too, so three items make four rows, while LBLQTDEITENS counts
    // the items alone.
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 4);
    EXPECT_EQ(f.cap(QStringLiteral("LBLQTDEITENS")), QStringLiteral("3"));
}

// The record a step takes is read by its label table: every control it names is one the
// screen shows (a misspelt name would read an empty label of its own), and its values are
// read as numbers.
TEST_F(RmrRecordTest, TheStepsRecordTakesEveryLabelOfItsTableFromTheScreen) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    QStringList missing;
    // The frame keeps the procedure, step, state and list kind itself.
    const QStringList frame = {QStringLiteral("LBLPRC"), QStringLiteral("LBLPKE"), QStringLiteral("LBLPROCESSO"), QStringLiteral("LBLMSELECAO")};
    // Collects every name without a widget before failing, so a single run lists them all.
    // findChild searches by object name, which is what ties a table entry to its control.
    for (const auto& l : rmrLabels()) {
        const QString name = QString::fromLatin1(l.name);
        if (!frame.contains(name) && !f.findChild<QWidget*>(name)) missing << name;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
    const step::Result<RmrRecord> taken = f.record();
    // The value may be read only from a result that is ok, so this has to stop the test before
    // value() is called.
    ASSERT_TRUE(taken.ok()) << taken.refusal().text.toStdString();
    const RmrRecord& r = taken.value();
    EXPECT_EQ(r.rmr, 230001);
    EXPECT_EQ(r.nrFiscal, 230301);
    EXPECT_EQ(r.tipoRmr, 1);
    EXPECT_EQ(r.spk, 49);
    EXPECT_EQ(r.pke, 176);
    EXPECT_EQ(r.prc, rmr::Proc::Recebimento);
    EXPECT_EQ(r.qtdeItens, 3);
    // The label's text is 000230901. Read as a number it loses its zeros, and shown() below has to
    // pad it back to nine digits, so the pair checks the trip in both directions.
    EXPECT_EQ(r.nrNfe, 230901);
    EXPECT_EQ(r.dtNfe, ui::ScriptedUi::today().addDays(-2));
    EXPECT_EQ(r.partyKind, 1);
    EXPECT_EQ(r.party, 2001);
    EXPECT_EQ(r.idfEm, 1);
    // Shown back as the screen shows it.
    EXPECT_EQ(rmr::shown(r, QStringLiteral("LBLNR_NFE")), QStringLiteral("000230901"));
    // The dispatch label holds the word NOVO and not a number, yet the record was accepted: an
    // unsaved dispatch is a valid state of this field and must not be refused as a bad number.
    EXPECT_EQ(rmr::shown(r, QStringLiteral("LBLnENVIO")), QStringLiteral("NOVO"));
}

// A label that holds no number where the record wants one refuses the step, naming the value,
// before anything is written.
TEST_F(RmrRecordTest, ALabelThatHoldsNoNumberRefusesTheStep) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // This RMR opens with an empty sector, which the test before shows is accepted. What is
    // refused is text that is present but not a number: 12A must not be read as 12.
    f.setCap(QStringLiteral("LBLcSetor"), QStringLiteral("12A"));
    const step::Result<RmrRecord> taken = f.record();
    ASSERT_TRUE(taken.refused());
    // The message names the field in the clerk's words and quotes the rejected text, so the whole
    // sentence is compared.
    EXPECT_EQ(taken.refusal().text, QStringLiteral("O CAMPO SETOR NÃO TRAZ UM NÚMERO VÁLIDO (\"12A\") - NADA FOI GRAVADO"));
}

TEST_F(RmrRecordTest, AnOwnDocumentShowsItsNfeIssueAndTheCompanyAsEmitter) {
    Form& f = opened(S176, 97501, QStringLiteral("230009"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // Compared with the third-party document, the sides swap: LBLIDF_EM is 0 instead of 1, LBLtpNF
    // is 1 instead of 0, the company becomes the emitter and the customer the recipient. The issue
    // date and time are now filled, while the NF-e number and its date are blank.
    expectLabels(f, {
        {"LBLIDF_EM", "0"}, {"LBLIDENTIFICAO_EMISSOR", "EMISSÃO PROPRIA"}, {"LBLDATA_EMISSAO", today()}, {"LBLHORA_EMISSAO", "07:20:00"},
        {"LBLNR_NFE", ""}, {"LBLDT_NFE", ""}, {"LBLtpNF", "1"},
        {"LBLTIPO_RS_EMIT", "EMPRESA"}, {"LBLEMITENTE", "TESSIRONDO INDUSTRIA E COMERCIO LTDA"}, {"LBLTIPO_RS_Dest", "CLIENTE"},
        {"LBLDESTINATARIO", "BETA SERVICOS INDUSTRIAIS S/A"}, {"LBLCMZ", "2003"},
        // No transport row: the transport's labels take their empty values.
        {"LBLIDtransp", "0"}, {"LBLMODFRETE", "0"}, {"LBLMODALIDADE_FRETE", ""}, {"LBLcTP", ""}, {"LBLTRANSPORTADORA", ""},
    });
    // This inner tab goes with the document's own issue, so it appears here and stays hidden for
    // the third-party documents 230001 and 230002.
    EXPECT_TRUE(f.TABFISCAL->TabVisible(1));
    // A branch's document names the branch.
    Form& g = opened(S176, 97501, QStringLiteral("230002"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("ALFA - FILIAL CAMPINAS"));
    // The code is 2001, the same one 230001 shows under the name ALFA COMERCIO DE EQUIPAMENTOS
    // LTDA. LBLCMZ therefore cannot tell a branch from its head company; only the emitter's name
    // does here.
    EXPECT_EQ(g.cap(QStringLiteral("LBLCMZ")), QStringLiteral("2001"));
    EXPECT_FALSE(g.TABFISCAL->TabVisible(1));
}

TEST_F(RmrRecordTest, StockTypesShowTheirStockUnitsFiscalItemsAndGoodsReturn) {
    // Type 5: its items are stock units of the resale book; the purchase names the stock type.
    Form& f = opened(S178, 97501, QStringLiteral("230005"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(f.cap(QStringLiteral("LBLTE")), QStringLiteral("1"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(0, 3), QStringLiteral("IDPROD"));
    // column() leaves the header out, as the IDPROD heading checked just above does not appear in
    // its result. The lists given to it hold data rows only.
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230401"), QStringLiteral("230402")}));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 4), QStringLiteral("CI230401"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 8), QStringLiteral("PN-FT500"));
    // Columns 7 and 12 hold OK and CLI-77004 for an item of RMR 230002. A stock unit has neither
    // value, so the cells must be empty and not carry anything over.
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(1, 7).isEmpty());
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(1, 12).isEmpty());
    EXPECT_TRUE(f.TABGERAL->TabVisible(8));
    EXPECT_FALSE(f.TABGERAL->TabVisible(9));
    EXPECT_EQ(column(f.GRIDRELESTOQUE, 0), (QStringList{QStringLiteral("230401"), QStringLiteral("230402")}));
    EXPECT_EQ(f.GRIDRELESTOQUE->TextMatrix(1, 2), QStringLiteral("FONTE ATX 500W"));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 2 Items"));
    // isVisibleTo(&f) asks whether the button would show once the form does, so the check does not
    // depend on the window really being on display.
    EXPECT_TRUE(f.BTIMPRELEST->isVisibleTo(&f));
    EXPECT_TRUE(f.BTIMPRELEST->isEnabled());
    // The sector's name, its code and the lock are checked together: the step fixes the sector, so
    // the clerk can see it but not change it.
    EXPECT_EQ(f.CMBNOME_SETOR->Text(), QStringLiteral("TESSIRONDO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcSetor")), QStringLiteral("8"));
    EXPECT_FALSE(f.CMBNOME_SETOR->isEnabled());

    // Type 8: the grid holds the fiscal document's items instead, in item order, the annulled one left out.
    Form& g = opened(S177, 97501, QStringLiteral("230006"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // The grid has two layouts, 14 columns for units and 6 for fiscal items, and the same index
    // means different things in each: column 3 is IDPROD in the first and holds KB-230 here. The
    // column count is therefore settled before any cell is read.
    ASSERT_EQ(g.GRIDRELDADOS->Cols(), 6);
    EXPECT_EQ(g.GRIDRELDADOS->TextMatrix(0, 5), QStringLiteral("PARTNUMBER"));
    EXPECT_EQ(column(g.GRIDRELDADOS, 0), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(g.GRIDRELDADOS->TextMatrix(2, 3), QStringLiteral("KB-230"));
    EXPECT_EQ(g.GRIDRELDADOS->TextMatrix(2, 4), QStringLiteral("TECLADO KB-230"));
    // Two fiscal items stand against three stock units in the list below (230403 to 230405), so
    // the count follows the rows of the item grid and not the units.
    EXPECT_EQ(g.cap(QStringLiteral("LBLQTDEITENS")), QStringLiteral("2"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLQTDEITENS_SEL")), QStringLiteral("2"));
    EXPECT_EQ(column(g.GRIDRELESTOQUE, 0), (QStringList{QStringLiteral("230403"), QStringLiteral("230404"), QStringLiteral("230405")}));
    EXPECT_EQ(g.CMBNOME_SETOR->Text(), QStringLiteral("ESTOQUE"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLcSetor")), QStringLiteral("7"));

    // Type 12: the goods return and its stock.
    Form& h = opened(S177, 97501, QStringLiteral("230007"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_TRUE(h.TABGERAL->TabVisible(9));
    expectLabels(h, {{"LBLnDevMerc", "230001"}, {"LBLTIPO_DEVMERC", "DEVOLUÇÃO TOTAL"}, {"LBLESPECIE_DEVMERC", "DEVOLUÇÃO DE VENDA"},
                     {"LBLTIPO_DEV", "DEFEITO"}, {"LBLSITUACAO_EMBDevMerc", "EMBALAGEM VIOLADA"}, {"LBLMOTIVO_DevMerc", "PRODUTO NÃO LIGA"},
                     {"LBLACAO_DevMerc", "RETORNO AO ESTOQUE APOS TESTE"}, {"LBLNOME_ESTOQUE", "ESTOQUE DE VENDA"}, {"LBLTE", "1"}});
    // For this type both grids must name the same two units: the stock list in column 0, the item
    // grid in column 3.
    EXPECT_EQ(column(h.GRIDRELESTOQUE, 0), (QStringList{QStringLiteral("230406"), QStringLiteral("230407")}));
    EXPECT_EQ(column(h.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230406"), QStringLiteral("230407")}));

    // Type 12 without a goods return: nothing of the one before stays, and no stock is listed.
    Form& k = opened(S178, 97501, QStringLiteral("230008"));
    expectLabels(k, {{"LBLnDevMerc", ""}, {"LBLTIPO_DEVMERC", ""}, {"LBLNOME_ESTOQUE", ""}, {"LBLTE", ""}});
    // One row is the header alone, so the two units listed for 230007 are gone.
    EXPECT_EQ(k.GRIDRELESTOQUE->Rows(), 1);
}

TEST_F(RmrRecordTest, NothingOfOneRecordRemainsWhenTheNextHasNoPartyOrNoRecord) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    // Proves that the first record did fill the emitter. Without this, the empty labels expected
    // below could pass simply because nothing had ever been written to them.
    ASSERT_EQ(f.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
    // B's document names a party the register lacks: the party's message, an empty tab.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET CRS = 299999 WHERE NR_FISCAL = 230302"));
    Form& g = opened(S176, 97501, QStringLiteral("230002"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(why(), QStringLiteral("NAO HA DADOS NA TABELA !"));
    // A missing party does not refuse the record: the RMR, NF-e and XML numbers are the new
    // record's own, and even the unknown code 299999 is shown. Only the names and kinds that
    // depend on the party go blank.
    expectLabels(g, {{"LBLEMITENTE", ""}, {"LBLTIPO_RS_EMIT", ""}, {"LBLDESTINATARIO", ""}, {"LBLTIPO_RS_Dest", ""},
                     {"LBLRMR", "230002"}, {"LBLNR_NFE", "000230902"}, {"LBLVNRXML", "230502"}, {"LBLCRS", "299999"}});

    // B is a dispatch the gate admits but that is finished: refused, and A's dispatch is gone.
    ui::Forms::unloadAll();
    // The local variable g does not get in the way here: a name in front of :: is looked up only
    // among namespaces and types. The caller context is emptied after the forms are unloaded and
    // before the next screen is opened, so the second half starts without the first half's state.
    g::CONTEXTO_CHAMADOR.clear();
    Form& r = screen(97504);
    // The scripted choice has to be in place before Form_MouseUp, because that call opens the menu
    // and consumes the answer.
    ui->pickMenu(QStringLiteral("REIMPRIMIR"));
    r.Form_MouseUp(2);
    ASSERT_EQ(r.LBLPRC->Caption(), QStringLiteral("97599"));
    r.CMBSEL->pick(S9410);
    type(r, QStringLiteral("230501"));
    ASSERT_EQ(r.state(), QStringLiteral("SEL"));
    // Like the emitter check above, this makes sure dispatch 230501 filled the destination, so
    // that finding it empty after the refusal means it was cleared.
    ASSERT_EQ(r.CMBDESTINO_PSS->Text(), QStringLiteral("10-LABORATORIO"));
    // The step is chosen again for the next number, and the messages are cleared only after that,
    // so the single message counted below comes from typing 230508.
    r.CMBSEL->pick(S9410);
    ui->clear();
    type(r, QStringLiteral("230508"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(why(), QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"));
    EXPECT_EQ(r.TABGERAL->Tab(), 6);
    EXPECT_TRUE(r.CMBDESTINO_PSS->Text().isEmpty());
    // The refusal has to empty both the dispatch's own labels (destination, sector, who sent it)
    // and those of the RMR behind it, since 230501 had filled the screen.
    expectLabels(r, {{"LBLdPSS", ""}, {"LBLcSetor", ""}, {"LBLFC_DT_HR_ENVIO", ""}, {"LBLTIPO_RMR", ""}, {"LBLSPK", ""}, {"LBLEMITENTE", ""}});
    EXPECT_TRUE(r.TXTOBS_ENVIO->text().isEmpty());
}

TEST_F(RmrRecordTest, ItemsAreMarkedCountedAndColoured) {
    Form& f = opened(S176, 97501, QStringLiteral("230002"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    // Receiving sends every item listed: the one at another status is not.
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230204"), QStringLiteral("230205")}));
    EXPECT_EQ(column(f.GRIDRELDADOS, 0), (QStringList{QStringLiteral("SIM"), QStringLiteral("SIM")}));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 1), QStringLiteral("001"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 2), QStringLiteral("000"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 6), QStringLiteral("BANCADA NOTEBOOK"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 7), QStringLiteral("OK"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 12), QStringLiteral("CLI-77004"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 13), QStringLiteral("049-AGUARDANDO ENVIO AO LABORATORIO"));
    // Reads both labels anew at each call, as listed and marked, so the same lambda can be used
    // after every click.
    auto counts = [&] { return std::make_pair(f.cap(QStringLiteral("LBLQTDEITENS")), f.cap(QStringLiteral("LBLQTDEITENS_SEL"))); };
    EXPECT_EQ(counts(), std::make_pair(QStringLiteral("2"), QStringLiteral("2")));

    f.GRIDRELDADOS->clickCell(0, 3);   // the header row marks nothing
    EXPECT_EQ(counts().second, QStringLiteral("2"));
    // A click in any item column toggles the mark kept in column 0. Row 1 is item 230204, so the
    // marked count falls from 2 to 1 and the record hands on only 230205.
    f.GRIDRELDADOS->clickCell(1, 5);
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(1, 0).isEmpty());
    EXPECT_EQ(counts().second, QStringLiteral("1"));
    EXPECT_EQ(f.record()->markedKeys(), QList<std::optional<qint64>>{230205});

    // The colouring, once on, follows every click: marked green, unmarked light red, every cell.
    f.LBLGRIDSEL_Click();
    // Row 2 is clicked twice, off and on again, so it ends marked. Row 1 is not clicked after the
    // colouring comes on, yet it must be red as well: the colouring covers every row, not just the
    // one clicked.
    f.GRIDRELDADOS->clickCell(2, 5);
    f.GRIDRELDADOS->clickCell(2, 5);
    for (int c = 0; c < 14; ++c) {
        EXPECT_EQ(colourOf(f.GRIDRELDADOS, 1, c), Form::kUnmarked) << c;
        EXPECT_EQ(colourOf(f.GRIDRELDADOS, 2, c), Form::kMarked) << c;
    }
    f.LBLGRIDSEL_Click();   // off: the colours stay until the grid is laid out again
    // One button does both jobs, and its caption names what the next click will do. With
    // everything unmarked it offers to mark all.
    f.BTDESMARCAR_Click();
    EXPECT_EQ(f.BTDESMARCAR->text(), QStringLiteral("Marcar Todos"));
    EXPECT_EQ(column(f.GRIDRELDADOS, 0), (QStringList{QString(), QString()}));
    EXPECT_EQ(counts().second, QStringLiteral("0"));
    // Row 2 has lost its mark but is still green: with the colouring off, changing the marks
    // leaves the cells' colours alone.
    EXPECT_EQ(colourOf(f.GRIDRELDADOS, 2, 0), Form::kMarked);
    f.BTDESMARCAR_Click();
    EXPECT_EQ(f.BTDESMARCAR->text(), QStringLiteral("Desmarcar Todos"));
    EXPECT_EQ(column(f.GRIDRELDADOS, 0), (QStringList{QStringLiteral("SIM"), QStringLiteral("SIM")}));
    EXPECT_EQ(counts().second, QStringLiteral("2"));

    // Elsewhere an item shows its dispatch and starts unmarked; a click marks it in its place.
    Form& g = opened(S186, 97505, QStringLiteral("230501"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(column(g.GRIDRELDADOS, 0), (QStringList{QStringLiteral("230501"), QStringLiteral("230501")}));
    // No row says SIM yet, but the label gives both rows. After the first click below it gives 1,
    // although row 2 still has its dispatch number in column 0: from then on only SIM counts.
    EXPECT_EQ(g.cap(QStringLiteral("LBLQTDEITENS_SEL")), QStringLiteral("2"));
    g.LBLGRIDSEL_Click();
    g.GRIDRELDADOS->clickCell(1, 2);
    EXPECT_EQ(g.GRIDRELDADOS->TextMatrix(1, 0), QStringLiteral("SIM"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLQTDEITENS_SEL")), QStringLiteral("1"));
    EXPECT_EQ(colourOf(g.GRIDRELDADOS, 1, 4), Form::kMarked);
    EXPECT_NE(colourOf(g.GRIDRELDADOS, 2, 4), Form::kUnmarked);   // a dispatch number keeps its colour
}

TEST_F(RmrRecordTest, ThePartNumberFilterNarrowsTheItemsAndItsLabelTakesItAway) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    // A product with two customer part numbers is one row, with its first.
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230201"), QStringLiteral("230202"), QStringLiteral("230203")}));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 8), QStringLiteral("PN-NB230-A"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(3, 11), QStringLiteral("TELA COM RISCO"));
    // What is typed is cleaned as it goes in: letters become capitals, the comma and the full stop
    // are dropped and the hyphens stay, so pn-nb230,.-b becomes PN-NB230-B. The carriage return at
    // the end applies the filter.
    ui::sendKeys(f.TXTPARTNUMBER, QStringLiteral("pn-nb230,.-b\r"));
    EXPECT_EQ(f.TXTPARTNUMBER->text(), QStringLiteral("PN-NB230-B"));
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230201"), QStringLiteral("230202")}));
    // Under the filter the row shows the customer part number that matched, PN-NB230-B, and not
    // the product's first one, PN-NB230-A, seen before.
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 8), QStringLiteral("PN-NB230-B"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLQTDEITENS")), QStringLiteral("2"));
    f.LBLMFILTROPNCLIENTE_Click();
    EXPECT_TRUE(f.TXTPARTNUMBER->text().isEmpty());
    // The header and the three original items: clearing the text alone is not enough, the list has
    // to be loaded again as well.
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 4);
}

// Where a send goes: the destination the step stands for, its department and sector, and the
// sector the items share.
TEST_F(RmrRecordTest, ASendIsPresetToItsStepsDestinationAndTheItemsSector) {
    // One row per step and RMR. An empty code with an empty text means that the label and its list
    // must both be blank. The locked flags are the opposite of the list's isEnabled(), and
    // concluir says whether BtConcluir is shown.
    struct Case {
        QString step, rmr;
        QString destination, destinationText;
        bool destinationLocked;
        QString department, departmentText;
        QString sector, sectorText;
        bool sectorLocked;
        bool concluir;
    };
    // BtConcluir does not simply follow the sector label. Under S179 both RMRs leave the sector
    // blank, yet 230002 shows the button and 230001 does not: the items of 230002 share sector
    // 230041, as its S176 and S180 rows show, while those of 230001 are spread over two.
    const QList<Case> cases = {
        {S176, "230001", "10", "10-LABORATORIO", false, "4", "LABORATORIO DE REPARO", "", "", false, false},   // two sectors
        {S176, "230002", "10", "10-LABORATORIO", false, "4", "LABORATORIO DE REPARO", "230041", "BANCADA NOTEBOOK", true, true},
        {S177, "230006", "3", "3-ESTOQUE", false, "12", "ESTOQUE", "7", "ESTOQUE", true, true},
        {S177, "230007", "3", "3-ESTOQUE", false, "12", "ESTOQUE", "", "", false, false},   // stock units name no sector
        {S178, "230003", "4", "4-TESSIRONDO", false, "14", "CONTROLE DE QUALIDADE", "8", "TESSIRONDO", true, true},
        {S178, "230005", "4", "4-TESSIRONDO", false, "14", "CONTROLE DE QUALIDADE", "8", "TESSIRONDO", true, true},
        {S179, "230001", "2", "2-CONTROLE PRODUÇÃO", true, "15", "CTRL PRODUÇÃO", "", "", false, false},
        {S179, "230002", "2", "2-CONTROLE PRODUÇÃO", true, "15", "CTRL PRODUÇÃO", "", "", false, true},
        {S180, "230002", "11", "11-FERRAMENTARIA", false, "", "", "230041", "BANCADA NOTEBOOK", true, true},
    };
    for (const Case& c : cases) {
        // Adds the step and RMR to every failure inside the loop, since the expectations below are
        // the same lines for all cases.
        SCOPED_TRACE((c.step + QLatin1Char(' ') + c.rmr).toStdString());
        Form& f = opened(c.step, 97501, c.rmr);
        // Being fatal, this leaves the whole test and not just the current case, so the cases
        // after it are not tried.
        ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        EXPECT_EQ(f.state(), QStringLiteral("ENVIAR"));
        EXPECT_EQ(f.TABGERAL->Tab(), 3);
        EXPECT_EQ(f.cap(QStringLiteral("LBLdPSS")), c.destination);
        EXPECT_EQ(f.CMBDESTINO_PSS->Text(), c.destinationText);
        EXPECT_EQ(f.CMBDESTINO_PSS->isEnabled(), !c.destinationLocked);
        EXPECT_EQ(f.cap(QStringLiteral("LBLcDepto")), c.department);
        EXPECT_EQ(f.CMBNOME_DEPTO->Text(), c.departmentText);
        EXPECT_EQ(f.cap(QStringLiteral("LBLcSetor")), c.sector);
        EXPECT_EQ(f.CMBNOME_SETOR->Text(), c.sectorText);
        EXPECT_EQ(f.CMBNOME_SETOR->isEnabled(), !c.sectorLocked);
        EXPECT_EQ(f.BtConcluir->isVisibleTo(&f), c.concluir);
        EXPECT_TRUE(f.BtConcluir->isEnabled());
        // The clerk's next key goes to the sector still to choose, else to the note.
        EXPECT_EQ(f.focusWidget(), c.sectorLocked || !c.sectorText.isEmpty() ? static_cast<QWidget*>(f.TXTOBS_ENVIO) : f.CMBNOME_SETOR);
        expectLabels(f, {{"LBLIDtENTREGA", "2"}, {"LBLIDtENVIO", "1"}, {"LBLnENVIO", "NOVO"}});
        EXPECT_EQ(f.CMBTIPO_ENTREGA->Text(), QStringLiteral("2-ELEVADOR"));
        EXPECT_EQ(f.CMBTIPO_ENVIO->Text(), QStringLiteral("1-NORMAL"));
        // Only the user and the date are compared, because the time that follows is left open.
        EXPECT_TRUE(f.cap(QStringLiteral("LBLFC_DT_HR_ENVIO")).startsWith(QStringLiteral("TESTE DA QUALIDADE - ") + today() + QStringLiteral(" - ")));
    }
}

TEST_F(RmrRecordTest, TheClerksChoicesGiveTheirCodesAndTheLaboratorysSectorNarrowsTheItems) {
    Form& f = opened(S176, 97501, QStringLiteral("230001"));
    ASSERT_EQ(f.CMBDESTINO_PSS->ListCount(), 3);
    ASSERT_EQ(f.CMBNOME_SETOR->ListCount(), 2);
    // Picking a sector of the laboratory also filters the grid: of the three items only 230203
    // belongs to this bench. With a single sector settled, BtConcluir appears, which was hidden
    // when this RMR opened, and the screen moves from tab 3 to the items on tab 2.
    f.CMBNOME_SETOR->pick(QStringLiteral("BANCADA MONITOR"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcSetor")), QStringLiteral("230042"));
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), QStringList{QStringLiteral("230203")});
    EXPECT_TRUE(f.BtConcluir->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), 2);

    // Department and sector hang on the destination, so a new destination must empty both codes
    // and the department's text; otherwise a laboratory sector could go out with a production
    // control dispatch.
    f.CMBDESTINO_PSS->pick(QStringLiteral("2-CONTROLE PRODUÇÃO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLdPSS")), QStringLiteral("2"));
    EXPECT_EQ(f.CMBNOME_DEPTO->ListCount(), 2);   // the departments of production control
    expectLabels(f, {{"LBLcDepto", ""}, {"LBLcSetor", ""}});
    EXPECT_TRUE(f.CMBNOME_DEPTO->Text().isEmpty());
    f.CMBNOME_DEPTO->pick(QStringLiteral("BACKUP DE PRODUÇÃO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLcDepto")), QStringLiteral("230016"));
    EXPECT_EQ(f.CMBNOME_SETOR->ListCount(), 1);

    // This text carries no number in front, yet it yields code 1, so the code cannot come from
    // cutting the text at its dash; it has to be looked up.
    f.CMBTIPO_ENTREGA->pick(QStringLiteral("ENTREGA PELA TRANSPORTADORA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDtENTREGA")), QStringLiteral("1"));
    f.CMBTIPO_ENVIO->pick(QStringLiteral("2-URGENTE"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDtENVIO")), QStringLiteral("2"));
    // A text the list no longer holds gives no code at all (a 0 would pass for a choice).
    sql(V, QStringLiteral("DELETE FROM ztr_protocolo_envio WHERE IDtENVIO = 2"));
    // The list on screen still offers the entry whose row was just deleted. Its text begins with
    // 2, but the code comes out empty, so the lookup runs against the table at the moment of the
    // pick.
    f.CMBTIPO_ENVIO->pick(QStringLiteral("2-URGENTE"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDtENVIO")), QString());
}

TEST_F(RmrRecordTest, ADestinationOpensItsDispatchForReleaseOrTakingBack) {
    // At this step the number typed is the dispatch's, not the RMR's: 230504 leads to RMR 230014,
    // and both are checked in the labels below.
    Form& f = opened(S189, 97504, QStringLiteral("230504"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("LIBERAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 4);
    // Only the destination's own frame is open to input. What the sender filled in is shown but
    // must not change while the dispatch is being released.
    EXPECT_TRUE(f.FRAPRENOTA_DESTINO->isEnabled());
    EXPECT_FALSE(f.FRAENVIO_DETALHE->isEnabled());
    EXPECT_EQ(f.CMBPOSICAO_LDP->ListCount(), 2);
    EXPECT_EQ(f.focusWidget(), f.CMBPOSICAO_LDP);
    EXPECT_FALSE(f.TABGERAL->TabVisible(5));
    expectLabels(f, {{"LBLnENVIO", "230504"}, {"LBLRMR", "230014"}, {"LBLdPSS", "4"}, {"LBLcSetor", "8"}, {"LBLcDepto", "14"},
                     {"LBLIDtENTREGA", "2"}, {"LBLIDtENVIO", "1"}, {"LBLSPK", "421"},
                     {"LBLSTATUS_VANTORIS", "421-AGUARDANDO LIBERAÇÃO DO TESSIRONDO"},
                     {"LBLFC_DT_HR_ENVIO", "MARCIA DO RECEBIMENTO - " + today() + " - 09:00:00"}, {"LBLSIT_LDP", ""}});
    EXPECT_EQ(f.CMBDESTINO_PSS->Text(), QStringLiteral("4-TESSIRONDO"));
    EXPECT_EQ(f.CMBNOME_SETOR->Text(), QStringLiteral("TESSIRONDO"));
    EXPECT_EQ(f.CMBNOME_DEPTO->Text(), QStringLiteral("CONTROLE DE QUALIDADE"));
    EXPECT_EQ(f.CMBTIPO_ENTREGA->Text(), QStringLiteral("2-ELEVADOR"));
    EXPECT_EQ(f.TXTOBS_ENVIO->text(), QStringLiteral("GARANTIA PARA AUDITORIA"));
    // The sending above is a saved event with a fixed time. This is the stamp of the user now at
    // the screen, so only the name is compared.
    EXPECT_TRUE(f.cap(QStringLiteral("LBLFC_DT_HR_EM_LDP")).startsWith(QStringLiteral("TESTE DA QUALIDADE - ")));
    EXPECT_EQ(column(f.GRIDRELDADOS, 3), (QStringList{QStringLiteral("230214"), QStringLiteral("230215")}));

    // Receiving takes a refused dispatch back: who refused it and why, and the list of what to do.
    Form& g = opened(S182, 97501, QStringLiteral("230506"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(g.state(), QStringLiteral("LIBERAR RECUSA"));
    EXPECT_EQ(g.TABGERAL->Tab(), 5);
    // The frames are the reverse of a release: the destination's answer is now closed, while the
    // refusal and the dispatch details are open, since receiving decides what happens next.
    EXPECT_FALSE(g.FRAPRENOTA_DESTINO->isEnabled());
    EXPECT_TRUE(g.FRARECUSA->isEnabled());
    EXPECT_TRUE(g.FRAENVIO_DETALHE->isEnabled());
    // The refusal comes from the saved dispatch, with its person and time, whereas
    // LBLFC_DT_HR_LNCP further down already names the current user, who is about to take it back.
    expectLabels(g, {{"LBLFC_DT_HR_RNCP", "PAULO DO LABORATORIO - " + today() + " - 08:16:00"}, {"LBLsRNCP", "1"}, {"LBLSIT_LDP", "2"}});
    EXPECT_EQ(g.CMBRECUSA->Text(), QStringLiteral("MATERIAL AVARIADO"));
    EXPECT_EQ(g.CMBPOSICAO_LDP->Text(), QStringLiteral("NÃO CONFORME"));
    EXPECT_EQ(g.TXTOBS_LDP->text(), QStringLiteral("NOTEBOOK CHEGOU COM A TELA TRINCADA"));
    EXPECT_EQ(g.TXTOBS_RNCP->text(), QStringLiteral("TELA TRINCADA NA CHEGADA"));
    EXPECT_EQ(g.CMBPOSICAO_PSS_RNCP->ListCount(), 2);
    EXPECT_EQ(g.focusWidget(), g.CMBPOSICAO_PSS_RNCP);
    EXPECT_TRUE(g.cap(QStringLiteral("LBLFC_DT_HR_LNCP")).startsWith(QStringLiteral("TESTE DA QUALIDADE - ")));
    EXPECT_EQ(column(g.GRIDRELDADOS, 0), QStringList{QStringLiteral("230506")});

    // At stock the dispatch fields stay editable; a purchase shows its document's items.
    Form& h = opened(S190, 97503, QStringLiteral("230505"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(h.state(), QStringLiteral("LIBERAR"));
    EXPECT_TRUE(h.FRAENVIO_DETALHE->isEnabled());
    EXPECT_EQ(h.GRIDRELDADOS->Cols(), 6);
    EXPECT_EQ(column(h.GRIDRELESTOQUE, 0), QStringList{QStringLiteral("230410")});
}

TEST_F(RmrRecordTest, TheDetailModeShowsAnRmrWithItsDispatchHistory) {
    Form& f = screen();
    f.BTCSTAR_RMR_Click();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97901"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // The mode offers a single step, which the next lines pick.
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_FALSE(f.BTCSTAR_RMR->isVisibleTo(&f));
    f.CMBSEL->pick(SDET);
    EXPECT_TRUE(f.TABGERAL->TabVisible(6));
    EXPECT_FALSE(f.TABGERAL->TabVisible(7));   // no work list in the detail mode
    ui->clear();
    type(f, QStringLiteral("230011"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL_DET"));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_TRUE(f.FRASTATUS_VANTORIS->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAOPCAO->isVisibleTo(&f));
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("999"));
    // The record opens on tab 0, so the dispatch tab is brought forward before its frames are
    // checked. Here the frame stays, but its entry part gives way to the history grid.
    f.TABGERAL->setTab(3);
    EXPECT_TRUE(f.FRAENVIO->isVisibleTo(&f));
    EXPECT_FALSE(f.FRAENVIO_DETALHE->isVisibleTo(&f));
    // Every dispatch but the annulled one, in dispatch order.
    ASSERT_EQ(f.GRIDPOSICAO->Rows(), 3);
    // Dispatch 230508 was sent a day before 230501 yet comes second: the order is by dispatch
    // number, not by date. The fifth column, 2 here and 1 below, agrees with how often each number
    // appears in the item grid. The seventh is empty here because nobody has received this
    // dispatch yet.
    const QStringList first = {"230501", "230011", "10-LABORATORIO / BANCADA NOTEBOOK", "MARCIA DO RECEBIMENTO-" + today() + " - 08:30:00",
                               "2", "2-ELEVADOR", "", "200-SERVIÇO ABERTO"};
    const QStringList second = {"230508", "230011", "10-LABORATORIO / BANCADA MONITOR", "MARCIA DO RECEBIMENTO-" + daysAgo(1) + " - 14:00:00",
                                "1", "2-ELEVADOR", "PAULO DO LABORATORIO-" + daysAgo(1) + " - 16:30:00", "999-PROCESSO ENCERRADO"};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(f.GRIDPOSICAO->TextMatrix(1, c), first[c]) << c;
        EXPECT_EQ(f.GRIDPOSICAO->TextMatrix(2, c), second[c]) << c;
    }
    // The items show the dispatch that carried each.
    EXPECT_EQ(column(f.GRIDRELDADOS, 0), (QStringList{QStringLiteral("230501"), QStringLiteral("230501"), QStringLiteral("230508")}));
    // The detail mode is this visit's: the next opening of the screen is the department's again.
    f.BtSair_Click();
    Form& g = ui::Forms::get<Form>();
    EXPECT_EQ(g.LBLPRC->Caption(), QStringLiteral("97504"));
}

TEST_F(RmrRecordTest, ThePopUpMenuSwitchesToTheReversalOrReprintSteps) {
    Form& f = screen();
    ui->pickMenu(QStringLiteral("REIMPRIMIR"));
    f.Form_MouseUp(2);
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97599"));
    EXPECT_EQ(f.LBLCMER->Caption(), QStringLiteral("REIMPRIMIR"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
    f.CMBSEL->pick(S9410);
    ui->clear();
    type(f, QStringLiteral("230501"));
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // A reprint opens straight on the dispatch tab, with its fields locked and the release tab
    // hidden: the record is only there to be printed again.
    EXPECT_EQ(f.TABGERAL->Tab(), 3);
    EXPECT_FALSE(f.FRAENVIO_DETALHE->isEnabled());
    EXPECT_FALSE(f.TABGERAL->TabVisible(4));
    EXPECT_TRUE(f.BTREIMPRIMIR->isVisibleTo(&f));
    EXPECT_TRUE(f.BTREIMPRIMIR->isEnabled());

    // From an open record the menu only redraws; the mode follows at the next start.
    ui->pickMenu(QStringLiteral("ESTORNAR"));
    f.Form_MouseUp(2);
    // The heading changes at once, but the procedure label and the open record do not. Only
    // BTCANCELAR_Click below starts over, and the step list then holds the reversal steps.
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97599"));
    EXPECT_EQ(f.LBLCMER->Caption(), QStringLiteral("ESTORNAR"));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    f.BTCANCELAR_Click();
    QStringList steps;
    // Gathers the list in order, so the comparison also proves that no reprint step was left
    // behind.
    for (int i = 0; i < f.CMBSEL->ListCount(); ++i) steps << f.CMBSEL->List(i);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("ES98-ESTORNAR LIBERAÇÃO DO LABORATORIO"), QStringLiteral("ES99-MOTIVOS DE ESTORNO DO RMR")}));
    EXPECT_FALSE(f.BTESTORNAR->isVisibleTo(&f));
}

TEST_F(RmrRecordTest, TheRecordHandedToTheStepsIsWhatTheScreenShows) {
    // RMR 230002 is used because its items share one sector: destination and sector are preset on
    // opening, and the record can be checked in full without any further choice by the clerk.
    Form& f = opened(S176, 97501, QStringLiteral("230002"));
    const step::Result<RmrRecord> taken = f.record();
    ASSERT_TRUE(taken.ok()) << taken.refusal().text.toStdString();
    const RmrRecord& r = taken.value();
    EXPECT_EQ(r.user, 1);
    EXPECT_EQ(r.pke, 176);
    EXPECT_EQ(r.prc, rmr::Proc::Recebimento);
    EXPECT_EQ(r.state, rmr::State::Enviar);
    EXPECT_EQ(r.rmr, 230002);
    // The word NOVO in the dispatch label reaches the steps as a flag plus an empty number, so a
    // new dispatch cannot be mistaken for one with a number of its own.
    EXPECT_TRUE(r.freshDispatch);
    EXPECT_FALSE(r.nEnvio);
    EXPECT_EQ(r.destino, 10);
    EXPECT_EQ(r.setor, 230041);
    EXPECT_EQ(r.sectorName, QStringLiteral("BANCADA NOTEBOOK"));
    EXPECT_EQ(r.tipoEntrega, 2);
    EXPECT_EQ(r.nrFiscal, 230302);
    // Has to be fatal, because items[0] is read next and an empty list would be indexed out of
    // range.
    ASSERT_EQ(r.items.size(), 2);
    EXPECT_EQ(r.items[0].key, 230204);
    EXPECT_EQ(r.items[0].serie, QStringLiteral("SN-NB-0004"));
    // Nothing was clicked, so both items are still marked from opening, and the keys come in the
    // order of the grid.
    EXPECT_EQ(r.markedKeys(), (QList<std::optional<qint64>>{230204, 230205}));
}

} // namespace
