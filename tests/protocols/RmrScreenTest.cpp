// The material receipt protocol screen walked as its users walk it, on the demo book: each
// department's view and step, the work lists and their filters, a record opened by click or
// by number through the gates, every label it shows, the item marks and the dispatch choice.
#include "tests/protocols/RmrFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <functional>

namespace {

using namespace rmr_test;

TEST_F(RmrScreenTest, OpensInTheModulesDepartmentWithItsStepsAndTheLegend) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("DETALHAR");   // left by an earlier visit
    Form& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RMR - PROTOCOLO RECEBIMENTO MATERIAL PARA  REPARO"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("RMR RECBTO"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97504"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    ASSERT_EQ(f.CMBSEL->ListCount(), 1);
    EXPECT_EQ(f.CMBSEL->List(0), S189);
    EXPECT_TRUE(f.TABGERAL->TabVisible(10));
    EXPECT_EQ(f.TABGERAL->TabCaption(10), QStringLiteral("Informação"));
    for (int t = 0; t < 10; ++t) EXPECT_FALSE(f.TABGERAL->TabVisible(t)) << t;
    EXPECT_TRUE(f.BTCSTAR_RMR->isVisibleTo(&f));
    EXPECT_TRUE(f.BtSair->isVisibleTo(&f));
    EXPECT_FALSE(f.BTCANCELAR->isVisibleTo(&f));
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
}


// What each department's step lists: RMRs of the types the step sends, in the waiting band,
// or the dispatches waiting at the step's status.
TEST_F(RmrScreenTest, EachStepListsWhatWaitsForIt) {
    struct Case {
        int prc;
        QString step;
        QString mode;
        QSet<QString> listed;
    };
    const QList<Case> cases = {
        {97501, S176, QStringLiteral("RMR"), {"230001", "230002", "230004", "230009"}},
        {97501, S177, QStringLiteral("RMR"), {"230006", "230007", "230008"}},
        {97501, S178, QStringLiteral("RMR"), {"230003", "230004", "230005", "230007", "230008"}},
        {97501, S179, QStringLiteral("RMR"), {"230001", "230002", "230009"}},
        {97501, S180, QStringLiteral("RMR"), {"230001", "230002", "230009"}},
        {97501, S181, QStringLiteral("RMR"), {"230001", "230002", "230003", "230004", "230005", "230006", "230007", "230008", "230009"}},
        {97501, S182, QStringLiteral("ENVIO"), {"230506"}},
        {97502, S185, QStringLiteral("ENVIO"), {"230502"}},
        {97505, S186, QStringLiteral("ENVIO"), {"230501"}},
        {97506, S187, QStringLiteral("ENVIO"), {"230503"}},
        {97504, S189, QStringLiteral("ENVIO"), {"230504", "230507"}},
        {97503, S190, QStringLiteral("ENVIO"), {"230505"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        ui::Forms::unloadAll();
        Form& f = step(c.step, c.prc);
        EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
        EXPECT_EQ(f.LBLMSELECAO->Caption(), c.mode);
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 0), c.mode);
        EXPECT_EQ(f.GRIDDADOS->Cols(), c.mode == QLatin1String("RMR") ? 11 : 9);
        EXPECT_EQ(ours(column(f.GRIDDADOS, 0)), ours(c.listed));
        EXPECT_EQ(f.TABGERAL->Tab(), 6);
        EXPECT_TRUE(f.TABGERAL->TabVisible(7));
        EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(f.GRIDDADOS->Rows() - 1));
    }
}

TEST_F(RmrScreenTest, APendingRmrIsOneRowWhateverItsDocumentsAndShowsItsParty) {
    Form& f = step(S176, 97501);
    // 230001 has two entry documents, two NF-e rows and two XML rows: the first of each by key.
    int times = 0;
    for (const QString& n : column(f.GRIDDADOS, 0)) times += n == QLatin1String("230001");
    EXPECT_EQ(times, 1);
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("230001"));
    ASSERT_GT(r, 0);
    const QStringList expected = {QStringLiteral("230001"), ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy")), QString(),
                                  QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"), QStringLiteral("230901"), QStringLiteral("SERVIÇO"),
                                  QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("RECEBIMENTO PARA REPARO"),
                                  QStringLiteral("MARCIA DO RECEBIMENTO"), QStringLiteral("049-AGUARDANDO ENVIO AO LABORATORIO")};
    for (int c = 0; c < expected.size(); ++c)
        if (c != 2) EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, c), expected[c]) << c;
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r, 2).size(), 8);
    // An RMR without an entry document is listed with empty party and document cells.
    sql(V, QStringLiteral("DELETE FROM FISCAL_ARQLF_ARQENTRADA WHERE RMR = 230002"));
    f.BTPESQUISAR_Click();
    const int r2 = rowOf(f.GRIDDADOS, 0, QStringLiteral("230002"));
    ASSERT_GT(r2, 0);
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(r2, 3).isEmpty());
    EXPECT_TRUE(f.GRIDDADOS->TextMatrix(r2, 4).isEmpty());
    EXPECT_EQ(f.GRIDDADOS->TextMatrix(r2, 5), QStringLiteral("SERVIÇO"));
}

TEST_F(RmrScreenTest, TheListsAreNotCutAtNineHundredRows) {
    QStringList values;
    for (int i = 0; i < 1000; ++i)
        values << QStringLiteral("(%1, 1, 1, 49, 1, CURDATE(), '10:00:00', 'E')").arg(236000 + i);
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMR (RMR, IDtRMERC, IDtRMR, SPK, CUS, DT_EM, HR_EM, SIT_REG) VALUES ") + values.join(QLatin1Char(',')));
    Form& f = step(S176, 97501);
    EXPECT_GE(f.GRIDDADOS->Rows() - 1, 1004);
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("236999")) > 0, true);
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> %1 Items").arg(f.GRIDDADOS->Rows() - 1));
}

TEST_F(RmrScreenTest, AnEmptyListSaysSoAndAClickOnItOpensNothing) {
    Form& f = step(S189, 97504);
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET SPK = 999 WHERE SPK = 421"));
    ui->clear();
    f.BTPESQUISAR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(why(), kNoItems);
    EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
    EXPECT_FALSE(f.LBLITENSELECIONADOS->isVisibleTo(&f));
    EXPECT_FALSE(f.BTPESQUISAR->isVisibleTo(&f));
    f.GRIDDADOS->dblClickCell(0, 0);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(ui->messages.size(), 1);
}

// The dispatch list's filters, each against the rows it lets through.
TEST_F(RmrScreenTest, TheDispatchListFiltersByPartyDocumentPeriodProductTypeAndSector) {
    // Two more dispatches at quality control: a head office's and its branch's, a day apart.
    sql(V, QStringLiteral("INSERT INTO VIZOR_RMR_POSICAO (nENVIO, RMR, dPSS, cSetor, CODPROD, QTDE, CF_EVP, DT_EVP, HR_EVP, SPK, SIT_REG) VALUES"
                          " (235001, 230011, 4, 8, NULL, 3, 230001, CURDATE(), '10:00:00', 421, 'E'),"
                          " (235002, 230002, 4, 230041, 230101, 4, 230001, CURDATE(), '10:10:00', 421, 'E');"
                          "UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET DT_NFE = '2023-06-15' WHERE NR_FISCAL IN (230311, 230302, 230317);"
                          "UPDATE FISCAL_ARQLF_NFe_TERCEIRO SET DT_DF = '2024-02-05', DT_NFE = '2024-02-07' WHERE NR_FISCAL = 230314"));
    Form& f = step(S189, 97504);
    const QSet<QString> all = {"230504", "230507", "235001", "235002"};
    EXPECT_EQ(ours(column(f.GRIDDADOS, 0)), ours(all));
    // 2 + 1 + 3 + 4, with whatever else of the demo waits at quality control.
    const int others = one(V, QStringLiteral("SELECT IFNULL(SUM(QTDE), 0) FROM VIZOR_RMR_POSICAO WHERE SPK = 421 AND SIT_REG = 'E'"
                                             " AND nENVIO NOT IN (230504, 230507, 235001, 235002)")).toInt();
    EXPECT_EQ(f.LBLQTDE_REG->Caption(), QString::number(10 + others));
    const QString today = ui::ScriptedUi::today().toString(QStringLiteral("dd/MM/yyyy"));

    struct Case {
        const char* name;
        std::function<void(Form&)> set;
        QSet<QString> listed;
    };
    const QList<Case> cases = {
        {"party kind alone", [](Form& f) { f.setCap(QStringLiteral("LBLIDtRS"), QStringLiteral("1")); }, all},
        {"one party", [](Form& f) {
             f.setCap(QStringLiteral("LBLIDtRS"), QStringLiteral("1"));
             f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
             f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
             f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
         }, {"235001"}},
        {"head office and branches", [](Form& f) {
             f.setCap(QStringLiteral("LBLIDtRS"), QStringLiteral("1"));
             f.party->CMBRAZAOSOCIAL->setEditText(QStringLiteral("ALFA COMERCIO DE EQUIPAMENTOS LTDA"));
             f.setCap(QStringLiteral("LBLCRS"), QStringLiteral("2001"));
             f.setCap(QStringLiteral("LBLCMZ"), QStringLiteral("2001"));
             f.setCap(QStringLiteral("LBLTIPOCST_RS"), QStringLiteral("MATRIZ + FILIAL"));
         }, {"235001", "235002"}},
        {"supplier kind", [](Form& f) { f.setCap(QStringLiteral("LBLIDtRS"), QStringLiteral("4")); }, {}},
        {"NF-e number", [](Form& f) { f.nfe->TXTNR_NFE->setText(QStringLiteral("230914")); }, {"230504"}},
        {"NF-e date", [](Form& f) { f.nfe->MSKDT_NFE->setText(QStringLiteral("05/02/2024")); }, {"230504"}},
        {"issue day", [today](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data Emissão"));
             f.period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
             f.period->MSKDATA->setText(today);
         }, {"230504", "230507", "235002"}},
        {"issue day left empty", [](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data Emissão"));
             f.period->CMBDATA->pick(QStringLiteral("DIA/MES/ANO"));
         }, all},
        {"NF-e month", [](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data NFE"));
             f.period->CMBDATA->pick(QStringLiteral("MES/ANO"));
             f.period->MSKDATA->setText(QStringLiteral("02/2024"));
         }, {"230504"}},
        {"NF-e year", [](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data NFE"));
             f.period->CMBDATA->pick(QStringLiteral("ANO"));
             f.period->MSKDATA->setText(QStringLiteral("2024"));
         }, {"230504"}},
        {"NF-e period", [](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data NFE"));
             f.period->CMBDATA->pick(QStringLiteral("PERIODO"));
             f.period->MSKDATAINICIO->setText(QStringLiteral("01/02/2024"));
             f.period->MSKDATAFIM->setText(QStringLiteral("07/02/2024"));
         }, {"230504"}},
        {"day and month", [](Form& f) {
             f.period->CMBFILTRO->pick(QStringLiteral("Data NFE"));
             f.period->CMBDATA->pick(QStringLiteral("DIA/MES"));
             f.period->MSKDATA->setText(QStringLiteral("07/02"));
         }, {"230504"}},
        {"product", [](Form& f) { f.setCap(QStringLiteral("LBLCODPROD"), QStringLiteral("230101")); }, {"235002"}},
        {"RMR type", [](Form& f) {
             f.CMBTIPO_RMR->pick(QStringLiteral("GARANTIA"));
         }, {"230504"}},
        {"sector", [](Form& f) { f.setCap(QStringLiteral("LBLcSetor"), QStringLiteral("8")); }, {"230504", "230507", "235001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the start and the step again: no filter of the case before.
        f.BTCANCELAR_Click();
        f.CMBSEL->pick(S189);
        f.nfe->MSKDT_NFE->setText(QStringLiteral("__/__/____"));
        for (const char* n : {"LBLCODPROD", "LBLTIPOCST_RS", "LBLCMZ"}) f.setCap(QString::fromLatin1(n), QString());
        c.set(f);
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_EQ(ours(column(f.GRIDDADOS, 0)), ours(c.listed));
        if (c.listed.isEmpty()) EXPECT_EQ(why(), kNoItems);
    }
}

TEST_F(RmrScreenTest, EachSortChoiceOrdersTheDispatchesByItsColumn) {
    sql(V, QStringLiteral("UPDATE VIZOR_RMR_POSICAO SET SPK = 421 WHERE nENVIO IN (230501, 230502, 230503)"));
    Form& f = step(S189, 97504);
    auto sortedBy = [&](const QString& choice, int col) {
        f.CMBORDENAR->pick(choice);
        f.BTPESQUISAR_Click();
        QStringList shown = column(f.GRIDDADOS, col), sorted = shown;
        std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.localeAwareCompare(b) < 0; });
        return shown == sorted;
    };
    EXPECT_TRUE(sortedBy(QStringLiteral("Razão Social"), 5));
    EXPECT_TRUE(sortedBy(QStringLiteral("Nr da NF Entrada"), 6));
    EXPECT_TRUE(sortedBy(QStringLiteral("Nr Protocolo"), 1));
    EXPECT_TRUE(sortedBy(QStringLiteral("Rmr"), 1));
    // Typing does not reach the sort list.
    ui::sendKeys(f.CMBORDENAR, QStringLiteral("X"));
    EXPECT_EQ(f.CMBORDENAR->Text(), QStringLiteral("Rmr"));
}

// Opening a record: by a click on its row or by its number, always through the gate.
TEST_F(RmrScreenTest, ARecordOpensByClickOrNumberThroughTheGate) {
    Form& f = step(S176, 97501);
    const int r = rowOf(f.GRIDDADOS, 0, QStringLiteral("230001"));
    ASSERT_GT(r, 0);
    // The help line asks for a double click: a single one only points at the row.
    EXPECT_TRUE(f.LBLAJUDA->Caption().startsWith(QStringLiteral("De UM Duplo Clik")));
    f.GRIDDADOS->clickCell(r, 3);
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    // The number box takes digits only, pasted as typed: the rest is left out, and said.
    QApplication::clipboard()->setText(QStringLiteral("230001X"));
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(f.TXTNUMERO, &paste);
    EXPECT_EQ(f.TXTNUMERO->text(), QStringLiteral("230001"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("ESTA CAIXA NÃO GUARDA 1 CARACTERE DO TEXTO COLADO, QUE FICOU DE FORA: \"X\". O RESTO FOI COLADO"));
    f.TXTNUMERO->clear();
    ui->clear();
    f.GRIDDADOS->dblClickCell(r, 3);
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("ENVIAR"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLRMR")), QStringLiteral("230001"));
    EXPECT_EQ(f.TABGERAL->Tab(), 3);

    struct Refusal {
        QString typed, text, title;
    };
    const QList<Refusal> refusals = {
        {QStringLiteral("230003"), QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"),
         QStringLiteral("Erro de Validação - Anote o Erro .: 999999")},
        {QStringLiteral("299999"), QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), QStringLiteral("VANTORIS 18 - AUSENCIA DE INFORMAÇÃO")},
    };
    for (const Refusal& x : refusals) {
        SCOPED_TRACE(x.typed.toStdString());
        f.CMBSEL->pick(S176);
        ui->clear();
        type(f, x.typed);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->last().text, x.text);
        EXPECT_EQ(ui->last().title, x.title);
        EXPECT_EQ(f.state(), QStringLiteral("SEL"));   // refused: the list stays as it was
        EXPECT_EQ(f.TABGERAL->Tab(), 6);
        EXPECT_EQ(f.TXTNUMERO->Text(), x.typed);
    }
    // Letters, "," and "." do not reach the number; Enter on an empty number does nothing.
    f.CMBSEL->pick(S176);
    ui->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("2a3,0.001"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("230001"));
    f.TXTNUMERO->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
}

TEST_F(RmrScreenTest, PastedTextOrAnOverLongNumberOpensNothing) {
    Form& f = step(S176, 97501);
    for (const QString& pasted : {QStringLiteral("2300O1"), QStringLiteral("230001' OR '1'='1"), QString(10240, QLatin1Char('9')),
                                  QStringLiteral("99999999999999999999"), QStringLiteral("ÇÃ%_")}) {
        SCOPED_TRACE(pasted.left(30).toStdString());
        f.CMBSEL->pick(S176);
        ui->clear();
        f.TXTNUMERO->setText(pasted);
        int enter = 13;
        f.TXTNUMERO_KeyPress(enter);
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(why(), QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"));
        EXPECT_EQ(f.TABGERAL->Tab(), 6);
    }
}

TEST_F(RmrScreenTest, SearchBoxesMatchWhatIsTypedLiterally) {
    Form& f = step(S189, 97504);
    for (const QString& typed : {QStringLiteral("1' OR '1'='1"), QStringLiteral("%"), QStringLiteral("_"), QString(10240, QLatin1Char('A')),
                                 QStringLiteral("ДИСПЕТЧЕР")}) {
        SCOPED_TRACE(typed.left(20).toStdString());
        f.CMBSEL->pick(S189);
        f.nfe->TXTNR_NFE->setText(typed);
        ui->clear();
        f.BTPESQUISAR_Click();
        EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
        EXPECT_EQ(why(), kNoItems);
    }
    // A part number typed into the item filter is a value too.
    f.CMBSEL->pick(S189);
    type(f, QStringLiteral("230504"));
    ASSERT_EQ(f.state(), QStringLiteral("LIBERAR"));
    for (const QString& typed : {QStringLiteral("%"), QStringLiteral("PN-MN24' OR 'A'='A"), QString(10240, QLatin1Char('P'))}) {
        f.TXTPARTNUMBER->setText(typed);
        ui->clear();
        ui::sendKeys(f.TXTPARTNUMBER, QStringLiteral("\r"));
        EXPECT_EQ(f.GRIDRELDADOS->Rows(), 1) << typed.left(20).toStdString();
        EXPECT_EQ(f.cap(QStringLiteral("LBLQTDEITENS")), QStringLiteral("0"));
    }
    f.TXTPARTNUMBER->setText(QStringLiteral("PN-MN24"));
    ui::sendKeys(f.TXTPARTNUMBER, QStringLiteral("\r"));
    EXPECT_EQ(f.GRIDRELDADOS->Rows(), 3);
}
} // namespace
