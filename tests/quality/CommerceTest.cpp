// The commerce quality-control screen walked as an inspector walks it, over the demo RMRs.
#include "common/Globals.h"
#include "tests/support/TestDay.h"
#include "common/LoginContext.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

using namespace testing_support;

namespace {

using Form = MORVAN_FRMVELDO_VENDA;
// Database name handed to the query helpers throughout these tests.
const QString V = QStringLiteral("VANTORIS");
const QString kStep = QStringLiteral("CQ-AUDITAR MERCADORIA DO RMR");

// Each test drives the form through its widgets and then reads the tables to see what was written.
// The demo protocols 160001 to 160003 wait at status 440, and 160004 is already closed.
class CommerceTest : public ScreenTest {
protected:
    // The recipient label of protocol 160001 is expected to show this company name.
    void prepare() override { login::edit().companyName = QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"); }
    // Picking the step is what fills the protocol list, so the grid is ready to search when this
    // returns.
    Form& open() {
        auto& f = ui::Forms::get<Form>();
        f.CMBSEL->pick(kStep);
        return f;
    }
    // Opens a protocol by clicking its row in the list. The row check is an EXPECT because a
    // googletest ASSERT cannot be used in a function that returns a value; tests assert the SEL
    // state afterwards where they depend on it.
    Form& shown(int rmr) {
        Form& f = open();
        const int r = rowOf(f.GRIDDADOS, 0, QString::number(rmr));
        EXPECT_GT(r, 0) << rmr;
        f.GRIDDADOS->clickCell(r, 0);
        return f;
    }
    // Starts at 1 because row 0 holds the captions. The cell text must match exactly, and -1 means
    // no row matched.
    static int rowOf(ui::FlexGrid* g, int col, const QString& text) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, col) == text) return r;
        return -1;
    }
    // The columns of the first matching row joined by "|", "NULL" for a null value.
    QString cols(const QString& table, const QString& columns, const QString& where) {
        // CONCAT_WS skips null arguments, so without the IFNULL a null column would vanish and the
        // later values would move one place to the left. The list is split at commas, so a column
        // expression must not contain one.
        QStringList parts;
        for (const QString& c : columns.split(QLatin1Char(','))) parts << QStringLiteral("IFNULL(CAST(%1 AS CHAR), 'NULL')").arg(c.trimmed());
        // Ordering by the joined text makes the result repeatable when several rows match: the
        // lowest text is returned, not the oldest row.
        return one(V, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM %2 WHERE %3 ORDER BY 1 LIMIT 1").arg(parts.join(QLatin1Char(',')), table, where))
            .toString();
    }
    // Without a condition this counts the whole table, which the tests use as a baseline before
    // they act.
    int n(const QString& table, const QString& where = QString()) { return count(V, table, where); }
    // Gives an empty string when nothing was shown, so it can be used in failure output even where
    // no message is expected.
    QString last() { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    // A date of the demo rows (written relative to the server's day).
    static QString day(int offset) { return ui::ScriptedUi::today().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }
};

TEST_F(CommerceTest, OpensOnItsStartScreenAndListsTheProtocolsWaitingAt440) {
    // Set to the opposite value first, so the check below proves that opening the form resets it.
    g::TELAABERTA = QStringLiteral("SIM");
    auto& f = ui::Forms::get<Form>();
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("160201"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("VELDO-VDA"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("VELDO - CONTROLE DE QUALIDADE PRODUTOS COMERCIALIZADOS"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(f.TABGERAL->Tab(), 8);
    EXPECT_EQ(f.TABGERAL->TabCaption(8), QStringLiteral("Informação"));
    EXPECT_TRUE(f.BTRELVELDO->isVisibleTo(&f));
    EXPECT_TRUE(f.BTRELVELDO->isEnabled());   // the report console opens from here
    EXPECT_TRUE(f.BTAJUDA->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    // Until a step is picked, the information page at index 8 is the one in use and the pages
    // before it stay hidden.
    for (int t = 0; t < 8; ++t) EXPECT_FALSE(f.TABGERAL->TabVisible(t)) << t;

    f.CMBSEL->pick(kStep);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1191"));
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("RMR"));
    EXPECT_EQ(f.CMBOPCAO->ListCount(), 2);
    EXPECT_TRUE(f.TXTNUMERO->isVisibleTo(f.FRACONTROLE));
    EXPECT_EQ(f.TABGERAL->Tab(), 7);
    EXPECT_EQ(f.TABGERAL->TabCaption(6), QStringLiteral("Pesquisar"));
    ASSERT_EQ(f.GRIDDADOS->Rows(), 4);   // 160004 is closed
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 10), QStringLiteral("STATUS DO PROCESSO VANTORIS"));
    // The dates are computed from the current day because the demo rows are written relative to
    // it; fixed dates would fail tomorrow.
    const QStringList first = {"160001", day(-2), "09:00:00", "GAMA PECAS E COMPONENTES LTDA", "160501", "AQUISIÇÃO DE MERCADORIA",
                               "3", "3", "AQUISIÇÃO DE MERCADORIA", "TESTE DA QUALIDADE", "440-AGUARDANDO AUDITORIA DE MERCADORIA"};
    for (int c = 0; c < first.size(); ++c) EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, c), first[c]) << c;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(2, 3), QStringLiteral("BETA SERVICOS INDUSTRIAIS S/A"));
    // The caption counts protocols, so it is one less than the grid's four rows.
    EXPECT_EQ(f.LBLITENSELECIONADOS_1->Caption(), QStringLiteral("Foram selecionados >> 3 Items"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();

    // The caption row names no protocol.
    f.GRIDDADOS->clickCell(0, 0);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    // The received-NF-e filter narrows the list with Enter; an own NF-e of that number is not matched.
    ui::sendKeys(f.TXTNR_NFE, QStringLiteral("160502\r"));
    ASSERT_EQ(f.GRIDDADOS->Rows(), 2);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("160002"));
    // Puts 160777 among the own documents so that the number exists, but not as a received one.
    // The filter must then come back with the caption row alone and a message.
    sql(V, QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG) VALUES (160201, 160777, 'E')"));
    f.TXTNR_NFE->setText(QStringLiteral("160777"));
    ui::sendKeys(f.TXTNR_NFE, QStringLiteral("\r"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(last(), QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));

    // The other step is typed: no list, the search tab; Sair resumes the idle countdown.
    f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR MERCADORIA DE VENDA"));
    // The step decides the code shown and the kind of number asked for: 1191 with RMR for the
    // first step, 1190 with VDA for this one.
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("1190"));
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("VDA"));
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    f.BtSair->click();
    EXPECT_TRUE(f.isUnloaded());
}

TEST_F(CommerceTest, ApprovesOneItemTestsTwoAndClosesTheProtocol) {
    // Counts taken before any verdict, so the later checks measure what this test adds and do not
    // depend on how many demo rows exist.
    const int audits = n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), orders = n(QStringLiteral("OS"));
    auto& f = shown(160001);
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << last().toStdString();
    EXPECT_EQ(f.cap(QStringLiteral("LBLRMR")), QStringLiteral("160001"));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    for (int t : {0, 1, 2, 3}) EXPECT_TRUE(f.TABGERAL->TabVisible(t)) << t;
    EXPECT_FALSE(f.TABGERAL->TabVisible(4));
    EXPECT_TRUE(f.TABPRENOTA->TabVisible(1));    // RMR and RMERC pages for step 1191
    EXPECT_FALSE(f.TABPRENOTA->TabVisible(4));   // RMX and sales-order pages for step 1190
    EXPECT_FALSE(f.TABDADOS->TabVisible(1));     // no referenced documents
    EXPECT_EQ(f.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("GAMA PECAS E COMPONENTES LTDA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLTIPO_RS_EMIT")), QStringLiteral("FORNECEDOR"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLDESTINATARIO")), QStringLiteral("TESSIRONDO INDUSTRIA E COMERCIO LTDA"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLSTATUS_VANTORIS")), QStringLiteral("440-AGUARDANDO AUDITORIA DE MERCADORIA"));
    ASSERT_EQ(f.GRIDRELDADOS->Rows(), 4);
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 6), QStringLiteral("TECLADO ABNT2"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(3, 11), QStringLiteral("PDTE"));   // an item without status is pending
    EXPECT_EQ(f.LBLTOTAL_ITEMS->Caption(), QStringLiteral("3"));
    // With three items still pending there is nothing to close, and with no item marked there is
    // nothing to approve, so both buttons are hidden.
    EXPECT_FALSE(f.BtConcluir->isVisibleTo(&f));
    EXPECT_FALSE(f.BTAPROVAR->isVisibleTo(&f));

    // Approve item 1.
    f.GRIDRELDADOS->clickCell(1, 0);
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 0), QStringLiteral("SIM"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDPROD")), QStringLiteral("160011"));
    EXPECT_TRUE(f.BTAPROVAR->isVisibleTo(&f));
    f.BTAPROVAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("APROVAR"));
    EXPECT_EQ(f.TABGERAL->Tab(), 5);
    EXPECT_EQ(f.CMBEMBALAGEM->Text(), QStringLiteral("NORMAL"));
    // The audit grid holds the caption row and the one item marked.
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 2);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 1 Items"));
    f.TXTOBS_VELDO->setText(QStringLiteral("EMBALAGEM ORIGINAL"));
    f.BTCONFIRMAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // The label carries the number of the audit just written, which is the key for reading back
    // both its header and its line.
    const QString icq = f.cap(QStringLiteral("LBLNR_ICQ"));
    EXPECT_EQ(cols("MORVAN_ARQUIVO_VELDO", "TIPO_ICQ, QTDE, OBSERVACAO, CUS, DT_EM, HR_EM, SPK, SIT_REG", "NR_ICQ = " + icq),
              (QStringLiteral("INDIVIDUAL|1|EMBALAGEM ORIGINAL|1|") + isoToday() + QStringLiteral("|09:30:00|441|E")));
    // The line repeats the header's observation and carries result A. NR_OS is null because an
    // approval opens no service order.
    EXPECT_EQ(cols("MORVAN_ARQUIVO_VELDO_DETALHE", "IDPROD, ITEM, CODPROD, QTDE, OBS, PICQ, CF_CQ, DT_CQ, HR_CQ, SPK, SIT_REG, NR_OS", "NR_ICQ = " + icq),
              (QStringLiteral("160011|1|5|1|EMBALAGEM ORIGINAL|A|1|") + isoToday() + QStringLiteral("|09:30:00|441|E|NULL")));
    // An approval moves two statuses: the protocol's item goes to 999, which counts as judged, and
    // the piece behind it goes to 125.
    EXPECT_EQ(cols("VIZOR_RMR_RELDADOS", "SPK", "RMR = 160001 AND ITEM = 1"), QStringLiteral("999"));
    EXPECT_EQ(cols("FISCAL_LFRELESTQVDA", "SPK", "IDPROD = 160011"), QStringLiteral("125"));
    EXPECT_EQ(n(QStringLiteral("OS")), orders);
    // Back on the items: the judged one green and closed, marks and verdict buttons gone.
    EXPECT_EQ(f.TABGERAL->Tab(), 3);
    EXPECT_FALSE(f.TABGERAL->TabVisible(5));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 11), QStringLiteral("OK"));
    // The back colour is read for the current cell, so row and column have to be set first.
    f.GRIDRELDADOS->setRow(1);
    f.GRIDRELDADOS->setCol(4);
    EXPECT_EQ(f.GRIDRELDADOS->CellBackColor(), ui::toBgr(QColor(0, 255, 0)));
    EXPECT_FALSE(f.BTTESTAR->isVisibleTo(&f));
    // Clicking a judged item must give the message and leave the mark column empty; otherwise a
    // second verdict could be recorded for the same piece.
    f.GRIDRELDADOS->clickCell(1, 0);
    EXPECT_EQ(last(), QStringLiteral("SELECIONE SOMENTE ITEMS PENDENTE"));
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(1, 0).isEmpty());

    // Send items 2 and 3 to test: the observation is required, then two orders open.
    ui->clear();
    f.GRIDRELDADOS->clickCell(2, 0);
    f.GRIDRELDADOS->clickCell(3, 0);
    f.BTTESTAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("TESTAR"));
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 3);
    EXPECT_TRUE(f.FRACONTROLE_TESTAR->isVisibleTo(&f));
    // Confirming without an observation must stop before anything is written: the audit count
    // still includes just the approval's header.
    f.BTCONFIRMAR->click();
    EXPECT_EQ(last(), QStringLiteral("FAVOR INFORMAR A OBSERVAÇÃO DA AUDITORIA"));
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), audits + 1);
    f.TXTOBS_CTRL_TESTE->setText(QStringLiteral("LIGAR E TESTAR OS BOTÕES"));
    ui->clear();
    f.BTCONFIRMAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // Each of the two pieces gets an order of its own, not one order for the pair.
    EXPECT_EQ(n(QStringLiteral("OS")), orders + 2);
    EXPECT_EQ(n(QStringLiteral("OS"), QStringLiteral("RMR = 160001")), 2);
    // The null asset number appears as the word NULL because the cols helper spells it out.
    EXPECT_EQ(cols("OS", "CODPROD, CTRL_INTERNO, SERIE_PECA, PATRIMONIO, CCSP, DM, SIT_ITEM, CUS, DT_EM, HR_EM, SIT_REG", "RMR = 160001 AND SERIE_PECA = 'P000077'"),
              (QStringLiteral("5|P016012|P000077|NULL|45|R|OK|1|") + isoToday() + QStringLiteral("|09:30:00|E")));
    EXPECT_EQ(cols("OS", "CTRL_INTERNO, SERIE_PECA", "RMR = 160001 AND CTRL_INTERNO = 'P016013'"), QStringLiteral("P016013|TC-A1B2C3"));
    // For each piece, the link table gives its order number, and that number leads to the position
    // and order rows. Reading them through the link shows that the three tables agree on the same
    // order.
    for (const char* idprod : {"160012", "160013"}) {
        const QString os = one(V, QStringLiteral("SELECT NR_OS FROM FISCAL_LFRELESTQVDA_OS WHERE IDPROD = %1").arg(idprod)).toString();
        ASSERT_FALSE(os.isEmpty()) << idprod;
        EXPECT_EQ(n(QStringLiteral("FISCAL_LFRELESTQVDA_OS"), QStringLiteral("IDPROD = ") + idprod), 1);
        EXPECT_EQ(cols("FISCAL_LFRELESTQVDA_OS", "QTDE, CUS, DT_EM, HR_EM, SPK, SIT_REG", "NR_OS = " + os), (QStringLiteral("1|1|") + isoToday() + QStringLiteral("|09:30:00|443|E")));
        EXPECT_EQ(cols("OS_ARQUIVO_POSICAO", "RMR, SIT_OS, S_PROD, SPK, CUS, SIT_REG", "NR_OS = " + os), QStringLiteral("160001|1|5|286|1|E"));
        EXPECT_EQ(cols("OS", "RMR", "NR_OS = " + os), QStringLiteral("160001"));
        // A piece sent to test ends at 124, unlike the approved one at 125, while its audit header
        // and line both carry 443.
        EXPECT_EQ(cols("FISCAL_LFRELESTQVDA", "SPK", QStringLiteral("IDPROD = ") + idprod), QStringLiteral("124"));
        // Each tested piece has its own INDIVIDUAL header, with the typed observation copied to
        // both header and line.
        EXPECT_EQ(cols("MORVAN_ARQUIVO_VELDO_DETALHE D JOIN MORVAN_ARQUIVO_VELDO H ON H.NR_ICQ = D.NR_ICQ",
                       "H.TIPO_ICQ, H.SPK, H.OBSERVACAO, D.PICQ, D.SPK, D.OBS", QStringLiteral("D.IDPROD = ") + idprod),
                  QStringLiteral("INDIVIDUAL|443|LIGAR E TESTAR OS BOTÕES|R|443|LIGAR E TESTAR OS BOTÕES"));
    }
    // One header came from the approval and two from the tests, one for each piece, which makes
    // three more than at the start.
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), audits + 3);
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"), QStringLiteral("IDPROD IN (160011, 160012, 160013)")), 3);
    EXPECT_EQ(n(QStringLiteral("OS_ARQUIVO_POSICAO"), QStringLiteral("RMR = 160001")), 2);
    EXPECT_EQ(f.cap(QStringLiteral("LBLCCSP")), QStringLiteral("45"));

    // Every item judged: "Concluir" closes the protocol and the screen starts again.
    EXPECT_TRUE(f.BtConcluir->isVisibleTo(&f));
    f.BtConcluir->click();
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // Closing changes the status to 999 but keeps the row active: SIT_REG stays E.
    EXPECT_EQ(cols("VIZOR_RMR", "SPK, SIT_REG", "RMR = 160001"), QStringLiteral("999|E"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // The emptied labels show that the closed protocol's data does not linger on the start screen.
    EXPECT_TRUE(f.cap(QStringLiteral("LBLRMR")).isEmpty());
    EXPECT_TRUE(f.cap(QStringLiteral("LBLEMITENTE")).isEmpty());
}

TEST_F(CommerceTest, RejectsABatchOverItsOwnQuantityOfUnitsAfterAnApproval) {
    auto& f = shown(160002);
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << last().toStdString();
    EXPECT_TRUE(f.TABDADOS->TabVisible(1));   // referenced documents "S"
    EXPECT_FALSE(f.TABPRENOTA->TabVisible(5));
    ASSERT_EQ(f.GRIDRELDADOS->Rows(), 3);
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 10), QStringLiteral("FABRICACAO"));
    // Item 1 is a batch of three units of one product and item 2 a single unit, so the quantity
    // label shows 3 + 1 = 4 while the item count is 2.
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 3), QStringLiteral("3"));
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(1, 7).isEmpty());
    EXPECT_EQ(f.LBLQTDEITEM->Caption(), QStringLiteral("4"));
    EXPECT_EQ(f.LBLTOTAL_ITEMS->Caption(), QStringLiteral("2"));

    // Approve the single unit first.
    f.GRIDRELDADOS->clickCell(2, 0);
    // Approving the single piece first leaves its labels and its audit grid behind, which the
    // rejection below must not reuse.
    f.BTAPROVAR->click();
    f.BTCONFIRMAR->click();
    ASSERT_EQ(cols("FISCAL_LFRELESTQVDA", "SPK", "IDPROD = 160026"), QStringLiteral("125"));

    // Then the batch: the last-clicked labels describe another item, and the rejection's
    // own chosen items come from the marks of now, not from the approval's grid.
    f.GRIDRELDADOS->clickCell(2, 0);   // a judged item: refused, labels unchanged
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDPROD")), QStringLiteral("160026"));
    // Marking all skips judged items: row 1 gets its mark and row 2, approved above, stays empty.
    // The button's caption then offers the reverse action.
    f.BTMARCAR->click();
    EXPECT_EQ(f.BTMARCAR->text(), QStringLiteral("DESMARCAR TODOS"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 0), QStringLiteral("SIM"));
    EXPECT_TRUE(f.GRIDRELDADOS->TextMatrix(2, 0).isEmpty());
    f.BtReprovar->click();
    EXPECT_EQ(f.state(), QStringLiteral("REPROVAR"));
    ASSERT_EQ(f.GRIDAUDITAR->Rows(), 2);
    EXPECT_EQ(f.GRIDAUDITAR->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(f.FRACONTROLE_RECUSA->isVisibleTo(&f));
    EXPECT_EQ(f.CMBACAO->ListCount(), 4);
    ui->clear();
    // The reason is checked before the observation, so with both missing the message is about the
    // reason.
    f.BTCONFIRMAR->click();
    EXPECT_EQ(last(), QStringLiteral(" POR FAVOR INFORME O MOTIVO DA REJEIÇÃO DO PRODUTO"));
    f.CMBACAO->pick(f.CMBACAO->List(0));
    // Blanks alone do not count as an observation; the box is also emptied, which the check after
    // the message shows.
    f.Text2->setText(QStringLiteral("   "));
    f.BTCONFIRMAR->click();
    EXPECT_EQ(last(), QStringLiteral("FAVOR INFORMAR A OBSERVAÇÃO DA REPROVAÇÃO"));
    EXPECT_TRUE(f.Text2->text().isEmpty());
    // After both refusals no piece may carry the rejection status yet.
    EXPECT_EQ(n(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 160002 AND SPK = 447")), 0);
    f.Text2->setText(QStringLiteral("CAIXA AMASSADA E LACRE ROMPIDO"));
    ui->clear();
    f.BTCONFIRMAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    const QString icq = f.cap(QStringLiteral("LBLNR_ICQ"));
    // A batch is recorded under one header of type LOTE with quantity 3, not as three separate
    // audits.
    EXPECT_EQ(cols("MORVAN_ARQUIVO_VELDO", "TIPO_ICQ, QTDE, OBSERVACAO, SPK", "NR_ICQ = " + icq), QStringLiteral("LOTE|3|CAIXA AMASSADA E LACRE ROMPIDO|447"));
    // IDPROD is null because the line stands for the whole batch and not for one piece.
    EXPECT_EQ(cols("MORVAN_ARQUIVO_VELDO_DETALHE", "IDPROD, ITEM, CODPROD, QTDE, PICQ, SPK", "NR_ICQ = " + icq), QStringLiteral("NULL|1|3|3|R|447"));
    // The protocol has five pieces of product 3, but the batch covers three. Exactly three may go
    // to 447 and the other two must keep 128; updating by product alone would reject all five.
    EXPECT_EQ(n(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 160002 AND CODPROD = 3 AND SPK = 447")), 3);
    EXPECT_EQ(n(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 160002 AND CODPROD = 3 AND SPK = 128")), 2);
    EXPECT_EQ(cols("FISCAL_LFRELESTQVDA", "SPK", "IDPROD = 160026"), QStringLiteral("125"));
    // A rejection, unlike a test, opens no service order and links none to the pieces.
    EXPECT_EQ(n(QStringLiteral("OS"), QStringLiteral("RMR = 160002")), 0);
    EXPECT_EQ(n(QStringLiteral("FISCAL_LFRELESTQVDA_OS"), QStringLiteral("IDPROD BETWEEN 160021 AND 160026")), 0);
    EXPECT_EQ(f.BTMARCAR->text(), QStringLiteral("MARCAR TODOS"));

    // Approved and rejected items both count as judged, so the protocol can be closed with a mixed
    // result.
    f.BtConcluir->click();
    EXPECT_EQ(cols("VIZOR_RMR", "SPK", "RMR = 160002"), QStringLiteral("999"));
}

TEST_F(CommerceTest, APartlyJudgedProtocolStaysOpenWhileAnItemIsPending) {
    auto& f = shown(160003);
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(1, 11), QStringLiteral("OK"));
    EXPECT_EQ(f.GRIDRELDADOS->TextMatrix(2, 11), QStringLiteral("PDTE"));
    EXPECT_FALSE(f.BtConcluir->isVisibleTo(&f));
    // A branch registered as "FILIAL" shows its branch name; the NF-e number is zero-filled.
    EXPECT_EQ(f.cap(QStringLiteral("LBLEMITENTE")), QStringLiteral("GAMA - FILIAL JUNDIAI"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLNR_DF")), QStringLiteral("001603"));
    // A closing asked for anyway (another workstation's screen) is refused with the reason.
    step::Result<> closed = veldo::GRAVAR_VIZOR_RMR(160003);
    ASSERT_TRUE(closed.refused());
    EXPECT_EQ(closed.refusal().text, QStringLiteral("O RMR 160003 NÃO FOI ENCERRADO - AINDA HÁ 2 ITENS PENDENTES DE AUDITORIA"));
    EXPECT_EQ(cols("VIZOR_RMR", "SPK", "RMR = 160003"), QStringLiteral("440"));
    // An inactive item does not hold it open; an item without status does.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SIT_REG = 'X' WHERE RMR = 160003 AND ITEM = 3"));
    closed = veldo::GRAVAR_VIZOR_RMR(160003);
    ASSERT_TRUE(closed.refused());
    EXPECT_EQ(closed.refusal().text, QStringLiteral("O RMR 160003 NÃO FOI ENCERRADO - AINDA HÁ 1 ITEM PENDENTE DE AUDITORIA"));
    // Item 2 is now judged in the table. The screen still shows the old grid, so the protocol is
    // cancelled and opened again to load the change.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE RMR = 160003 AND ITEM = 2"));
    f.BTCANCELAR->click();
    auto& g = shown(160003);
    // The caption row plus items 1 and 2; the inactive item 3 is no longer listed.
    EXPECT_EQ(g.GRIDRELDADOS->Rows(), 3);
    EXPECT_TRUE(g.BtConcluir->isVisibleTo(&g));
    sql(V, QStringLiteral("UPDATE VIZOR_RMR SET SPK = 441 WHERE RMR = 160003"));   // moved on meanwhile
    ui->clear();
    // The button is visible because the items are judged, but the protocol left status 440 after
    // it was loaded. The closing must check the stored status again, refuse, and leave 441 in
    // place instead of overwriting it with 999.
    g.BtConcluir->click();
    EXPECT_TRUE(last().startsWith(QStringLiteral("O RMR 160003 NÃO ESTÁ MAIS AGUARDANDO A AUDITORIA - STATUS ATUAL => 441")))
        << last().toStdString();
    EXPECT_EQ(g.state(), QStringLiteral("SEL"));
    EXPECT_EQ(cols("VIZOR_RMR", "SPK", "RMR = 160003"), QStringLiteral("441"));
}

// A protocol with no active item was never inspected: "Concluir" refuses it and writes nothing.
TEST_F(CommerceTest, AProtocolWithoutItemsIsNotClosed) {
    // With no active item there is nothing pending either, so a rule that merely looked for
    // pending items would let this protocol close.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SIT_REG = 'X' WHERE RMR = 160003"));
    const int audits = n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), lines = n(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"));
    auto& f = shown(160003);
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 1);
    EXPECT_EQ(last(), QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"));
    ui->clear();
    // The handler is called directly so that the refusal does not depend on whether the button is
    // shown.
    f.BtConcluir_Click();
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("O RMR 160003 NÃO FOI ENCERRADO - NÃO HÁ ITENS NESTE RMR"));
    // The refusal is shown as a warning, and the protocol stays open on the screen.
    EXPECT_EQ(ui->messages[0].icon(), ui::vbExclamation);
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(cols("VIZOR_RMR", "SPK, SIT_REG", "RMR = 160003"), QStringLiteral("440|E"));
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), audits);
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE")), lines);
    // So is one whose items are gone altogether.
    sql(V, QStringLiteral("DELETE FROM VIZOR_RMR_RELDADOS WHERE RMR = 160003"));
    EXPECT_TRUE(veldo::GRAVAR_VIZOR_RMR(160003).refused());
    EXPECT_EQ(cols("VIZOR_RMR", "SPK", "RMR = 160003"), QStringLiteral("440"));
}

// The cases cover five kinds of bad input: empty, not numeric, above 2147483647 (the largest
// signed 32-bit integer), unknown, and known but already closed. After each one the list, the tab
// and the empty protocol label must be as before.
TEST_F(CommerceTest, ABadOrRefusedNumberIsAMessageAndTheScreenStaysAsItWas) {
    auto& f = open();
    struct Case { const char* typed; const char* message; };
    const Case cases[] = {
        {"", "FAVOR INFORMAR O NUMERO DO RMR"},
        {"16A001", "NUMERO DE RMR INVÁLIDO: \"16A001\" - INFORME SOMENTE NUMEROS, ATÉ 2147483647"},
        {"99999999999", "NUMERO DE RMR INVÁLIDO: \"99999999999\" - INFORME SOMENTE NUMEROS, ATÉ 2147483647"},
        {"165555", "PROTOCOLO RMR NÃO LOCALIZADO"},
        {"160004", "ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => 999-PROCESSO ENCERRADO"},
    };
    for (const Case& c : cases) {
        // Cleared in each round, so a case that shows no message fails instead of passing on the
        // message of the round before.
        ui->clear();
        f.TXTNUMERO->setText(QString::fromUtf8(c.typed));   // pasted: the box filters typed keys only
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_EQ(last(), QString::fromUtf8(c.message)) << c.typed;
        EXPECT_EQ(f.state(), QStringLiteral("INFORMAR")) << c.typed;
        EXPECT_EQ(f.TABGERAL->Tab(), 7) << c.typed;
        EXPECT_EQ(f.GRIDDADOS->Rows(), 4) << c.typed;
        EXPECT_TRUE(f.cap(QStringLiteral("LBLRMR")).isEmpty()) << c.typed;
    }
    // Typed letters never reach the box; a good number then opens the protocol.
    f.TXTNUMERO->clear();
    // The filter drops x, the apostrophe and the semicolon, so 16, 0, 0 and 02 remain and make
    // 160002.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("16x0'0;02\r"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLRMR")), QStringLiteral("160002"));
}

// Protocol 160002 fills many labels. The next one is then given nulls and unknown codes in those
// same places, so a label that is set only when a value exists would still show the old text.
TEST_F(CommerceTest, EachProtocolShownClearsWhatThePreviousOneLeft) {
    auto& f = shown(160002);
    EXPECT_EQ(f.cap(QStringLiteral("LBLTIPO_RS_EMIT")), QStringLiteral("CLIENTE"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLAMBIENTE")), QStringLiteral(" 2-HOMOLOGAÇÃO"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLPROCESSOEMISSNFE")), QStringLiteral("EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO"));
    EXPECT_EQ(f.CMBTIPODE_EMISSAONFe->Text(), QStringLiteral("6-CONTINGÊNCIA SVC-AN"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLINDICA_FINAL")), QStringLiteral("1-CONSUMIDOR FINAL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLDT_HR_EM_RMERC")), day(-1) + QStringLiteral(" - 10:20:00"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLCHAVE")), QStringLiteral("35261202003000000155550020001605021160502009"));
    f.BTMARCAR->click();
    f.GRIDRELDADOS->clickCell(2, 0);
    EXPECT_EQ(f.cap(QStringLiteral("LBLIDPROD")), QStringLiteral("160026"));

    // The next protocol's document was issued by a party kind without a register, with no
    // time of receipt, no nature-of-operation text and no situation text.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDtRS = 3, tpAmb = NULL, procEmi = 4, tpEmis = NULL, IDsitdf = 7, CNOP = NULL WHERE NR_FISCAL = 160201;"
                          "UPDATE VIZOR_RMR SET HR_EDF = NULL, HR_EM = NULL WHERE RMR = 160001"));
    f.BTCANCELAR->click();
    auto& g = shown(160001);
    ASSERT_EQ(g.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(ui->messages.isEmpty()) << last().toStdString();
    // These labels must be empty, including the selection labels filled by the clicks on the
    // previous protocol. No message may appear, since a party kind without a register is not an
    // error.
    for (const char* label : {"LBLEMITENTE", "LBLTIPO_RS_EMIT", "LBLDESTINATARIO", "LBLAMBIENTE", "LBLPROCESSOEMISSNFE", "LBLtpAmb",
                              "LBLSITUACAODOCFISCAL", "LBLNATUREZA_OPERACAO", "LBLCNOP", "LBLIDPROD", "LBLQTD_SEL"})
        EXPECT_TRUE(g.cap(QString::fromLatin1(label)).isEmpty()) << label;
    // The raw code is still shown although no text is known for it.
    EXPECT_EQ(g.cap(QStringLiteral("LBLIDsitdf")), QStringLiteral("7"));
    EXPECT_TRUE(g.CMBTIPODE_EMISSAONFe->Text().isEmpty());
    EXPECT_EQ(g.BTMARCAR->text(), QStringLiteral("MARCAR TODOS"));
    EXPECT_FALSE(g.TABDADOS->TabVisible(1));
    // With the time missing, the text ends after the date and has no dangling separator; with a
    // time it reads like the date - 10:20:00 checked above.
    EXPECT_EQ(g.cap(QStringLiteral("LBLFC_DT_HR_EM_RMR")), QStringLiteral("TESTE DA QUALIDADE - ") + day(-2));
    EXPECT_EQ(g.cap(QStringLiteral("LBLDT_HR_EM_RMERC")), day(-2));

    // A party that the register lacks: the message, and the issuer and recipient stay empty.
    sql(V, QStringLiteral("UPDATE FISCAL_ARQLF SET IDtRS = 4, CRS = 169999 WHERE NR_FISCAL = 160201"));
    g.BTCANCELAR->click();
    auto& h = shown(160001);
    EXPECT_EQ(last(), QStringLiteral("NAO HA DADOS NA TABELA !"));
    EXPECT_TRUE(h.cap(QStringLiteral("LBLEMITENTE")).isEmpty());
    EXPECT_EQ(h.cap(QStringLiteral("LBLCRS")), QStringLiteral("169999"));
}

TEST_F(CommerceTest, OneItemLeftShowsTheItemPanelAndAnEmptyChoiceWritesNothing) {
    auto& f = shown(160003);
    // A verdict with nothing marked: a grid of captions only, nothing written, the screen reset.
    f.BTAPROVAR_Click();
    EXPECT_EQ(f.GRIDAUDITAR->Rows(), 1);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 0 Items"));
    const int audits = n(QStringLiteral("MORVAN_ARQUIVO_VELDO"));
    // Confirming an empty choice must not leave an audit header without lines; the screen just
    // goes back to the items tab.
    f.BTCONFIRMAR->click();
    EXPECT_EQ(n(QStringLiteral("MORVAN_ARQUIVO_VELDO")), audits);
    EXPECT_EQ(f.TABGERAL->Tab(), 3);

    // Judging item 3 in the table leaves item 2 as the one pending item, which is the case where
    // the item panel is shown. The protocol is reopened to load the change.
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE RMR = 160003 AND ITEM = 3"));
    f.BTCANCELAR->click();
    auto& g = shown(160003);
    g.GRIDRELDADOS->clickCell(2, 0);
    g.BTTESTAR->click();
    // isHidden reads the widget's own flag, so the check does not depend on which tab page is in
    // front.
    EXPECT_FALSE(g.FRAAUDITAR->isHidden());   // beside the chosen items, on their tab
    EXPECT_TRUE(g.TABGERAL->TabVisible(4));
    EXPECT_EQ(g.cap(QStringLiteral("LBLGARANTIA")), QStringLiteral("SERVICO"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLCTVAL")), QStringLiteral("NÃO"));
    EXPECT_EQ(g.cap(QStringLiteral("LBLIDPROD")), QStringLiteral("160032"));
}

TEST_F(CommerceTest, TheListStopsAt900RowsAndTheBoxesAt255Characters) {
    // The sequence table supplies the numbers 1 to 905, giving protocols 161001 to 161905 at
    // status 440. Together with the three demo protocols, 908 are waiting, more than the list
    // takes.
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, SIT_REG) SELECT 161000 + seq, 8, 8, 440, 'E' FROM seq_1_to_905"));
    auto& f = open();
    // 900 protocols and the caption row. The three demo protocols come first, so the last row is
    // the 897th inserted one, 161897.
    ASSERT_EQ(f.GRIDDADOS->Rows(), 901);
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(1, 0), QStringLiteral("160001"));
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(900, 0), QStringLiteral("161897"));
    EXPECT_EQ(f.LBLITENSELECIONADOS_1->Caption(), QStringLiteral("Foram selecionados >> 900 Items"));

    // Accents, quotes, an apostrophe and Chinese characters take several bytes each in UTF-8 or
    // have a meaning in SQL, so the text also shows that the limit counts characters and not
    // bytes.
    QString long10k;
    while (long10k.size() < 10 * 1024) long10k += QStringLiteral("AÇÃO \"DUPLA\" D'ÁGUA 漢字 ");
    // The limit must also hold for text set in one go, not just for typed keys, and it keeps the
    // beginning of the text unchanged.
    for (ui::TextArea* box : {f.TXTOBS_VELDO, f.TXTOBS_CTRL_TESTE, f.Text2}) {
        box->setText(long10k);
        EXPECT_EQ(box->text(), long10k.left(255)) << box->objectName().toStdString();
    }
}

} // namespace
