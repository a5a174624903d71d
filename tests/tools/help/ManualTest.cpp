// The process manual opened from the hub: its start state and work-queue grid, the process
// tree walked with a name repeated under two parents, the step's reports and their print
// layouts (RPS), and the form statistics over a small register.
#include "tests/tools/help/HelpFixture.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/help/SIS_FRMAJUDA_MANUAL_PROCESSO.h"

using namespace testing_support;

namespace {

const QString kManual = QStringLiteral("SIS_FRMAJUDA_MANUAL_PROCESSO");
const QString DOC = QStringLiteral("VANTORIS_DOC");

class ManualTest : public HelpTest {
protected:
    SIS_FRMAJUDA_MANUAL_PROCESSO& manual() { return ui::Forms::get<SIS_FRMAJUDA_MANUAL_PROCESSO>(); }
    static bool shows(const QWidget& f, const QWidget* w) { return w->isVisibleTo(&f); }
    SIS_FRMAJUDA_MANUAL_PROCESSO& tree() {
        SIS_FRMAJUDA_MANUAL_PROCESSO& f = manual();
        f.CMBSEL->pick(QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
        return f;
    }
    static void down(SIS_FRMAJUDA_MANUAL_PROCESSO& f, const QString& subject, const QString& topic, const QString& procedure,
                     const QString& step) {
        f.CMBDOC_AST->pick(subject);
        f.CMBDOC_TOPICO->pick(topic);
        f.CMBDOC_PROCEDIMENTO->pick(procedure);
        f.CMBPROCESSOS->pick(step);
    }
};

TEST_F(ManualTest, TheHubOpensTheManualAtItsStepListAndEmptyWorkQueue) {
    start();
    g::CONTEXTO_ANTERIOR = QStringLiteral("VIZOR");
    SIS_FRMAJUDA& hub = ui::Forms::get<SIS_FRMAJUDA>();
    bool seen = false;
    ui->onShow(kManual, [&](ui::Form* form) {
        auto& f = *static_cast<SIS_FRMAJUDA_MANUAL_PROCESSO*>(form);
        seen = true;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("MANUAL DO USUARIO DO SISTEMA VANTORIS VERSÃO 18.0"));
        EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"));
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14501"));
        EXPECT_EQ(items(f.CMBSEL), (QStringList{QStringLiteral("MP01-ARVORE DOS PROCESSOS"), QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"),
                                                QStringLiteral("MP03-ETIQUETAS DE PASTA E ASF")}));
        EXPECT_EQ(f.LBLAJUDA->Caption(), SIS_FRMAJUDA_MANUAL_PROCESSO::kAjuda);
        EXPECT_TRUE(shows(f, f.GRIDDADOS));
        EXPECT_FALSE(shows(f, f.TABGERAL));
        EXPECT_EQ(f.GRIDDADOS->Rows(), 1);
        ASSERT_EQ(f.GRIDDADOS->Cols(), 10);
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 0), QStringLiteral("NR OS"));
        EXPECT_EQ(f.GRIDDADOS->TextMatrix(0, 9), QStringLiteral("STATUS DO PROCESSO VANTORIS"));
        EXPECT_TRUE(shows(f, f.BTCANCELAR));
        EXPECT_TRUE(shows(f, f.BtSair));
        EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
        f.BtSair_Click();
    });
    hub.BTMANUALOPERACAO_Click();
    EXPECT_TRUE(seen);
    EXPECT_EQ(g::CONTEXTO_ANTERIOR, QStringLiteral("VIZOR"));
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("VIZOR"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(ManualTest, EachStepLeadsToItsStateAndCancelBackToTheStart) {
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = manual();
    struct Case {
        QString step, state;
        int tab;
    };
    for (const Case& c : {Case{QStringLiteral("MP01-ARVORE DOS PROCESSOS"), QStringLiteral("IDENTIFICAR"), 0},
                          Case{QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"), QStringLiteral("VERVNT18"), 1},
                          Case{QStringLiteral("MP03-ETIQUETAS DE PASTA E ASF"), QStringLiteral("SUPORTE"), 2}}) {
        f.CMBSEL->pick(c.step);
        EXPECT_EQ(f.state(), c.state);
        EXPECT_EQ(f.TABGERAL->Tab(), c.tab);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(f.TABGERAL->TabVisible(i), i == c.tab) << c.step.toStdString();
        EXPECT_FALSE(shows(f, f.GRIDDADOS));
        EXPECT_TRUE(shows(f, f.CMBSEL));
    }
    f.CMBSEL->pick(QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
    down(f, QStringLiteral("CONTROLE DE QUALIDADE"), QStringLiteral("INSPEÇÃO DE SERVIÇO"),
         QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"), QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14001"));
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14501"));
    EXPECT_TRUE(shows(f, f.GRIDDADOS));
    EXPECT_EQ(f.GRIDDADOS->Cols(), 10);
}

TEST_F(ManualTest, ATreeNameIsLookedUpUnderTheChosenParent) {
    // The step's text is repeated under another procedure too.
    sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (9994, 'DP01-DOCUMENTAR O CADASTRO DE PRODUTOS', 14001, 'E')"));
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = tree();
    EXPECT_TRUE(items(f.CMBDOC_AST).contains(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA")));
    EXPECT_FALSE(shows(f, f.FRATOPICO));
    EXPECT_FALSE(shows(f, f.BTimprAST));

    f.CMBDOC_AST->pick(QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"));
    EXPECT_EQ(f.LBLLAST->Caption(), QStringLiteral("5"));
    EXPECT_EQ(items(f.CMBDOC_TOPICO), (QStringList{QStringLiteral("AJUDA DO SISTEMA"), QStringLiteral("PRODUTOS")}));
    EXPECT_TRUE(shows(f, f.FRATOPICO));
    EXPECT_FALSE(shows(f, f.FRAPROCEDIMENTO));
    for (QWidget* w : std::initializer_list<QWidget*>{f.BTimprAST, f.BTimprTABAST, f.BTAFSD, f.LBLLAST}) EXPECT_TRUE(shows(f, w));

    f.CMBDOC_TOPICO->pick(QStringLiteral("PRODUTOS"));
    EXPECT_EQ(f.LBLTOP->Caption(), QStringLiteral("8"));   // subject 1 has a topic "PRODUTOS" too (3)
    EXPECT_EQ(items(f.CMBDOC_PROCEDIMENTO), QStringList{QStringLiteral("DOCUMENTAÇÃO DO CADASTRO DE PRODUTOS")});
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("DOCUMENTAÇÃO DO CADASTRO DE PRODUTOS"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14502"));
    EXPECT_TRUE(f.LBLPKE->Caption().isEmpty());
    f.CMBPROCESSOS->pick(QStringLiteral("DP01-DOCUMENTAR O CADASTRO DE PRODUTOS"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9993"));
    EXPECT_TRUE(shows(f, f.BTimprPKE));
    EXPECT_TRUE(shows(f, f.FRARELATORIO));
    EXPECT_EQ(items(f.CMBRELATORIO), QStringList{QStringLiteral("CAPA DO MANUAL DE PROCESSOS")});

    // Another subject: the codes below it are emptied and the deeper levels hidden.
    f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
    EXPECT_EQ(f.LBLLAST->Caption(), QStringLiteral("1"));
    for (ui::Label* l : {f.LBLTOP, f.LBLPRC, f.LBLPKE}) EXPECT_TRUE(l->Caption().isEmpty()) << l->objectName().toStdString();
    EXPECT_FALSE(shows(f, f.FRAPROCEDIMENTO));
    EXPECT_FALSE(shows(f, f.FRAPROCESSOS));
    f.CMBDOC_TOPICO->pick(QStringLiteral("PRODUTOS"));
    EXPECT_EQ(f.LBLTOP->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(ui->messages.isEmpty()) << messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(ManualTest, AStepsReportsLeaveOutBrokenLinksAndLeadToTheirPrintLayouts) {
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = tree();
    down(f, QStringLiteral("DOCUMENTAÇÃO DO SISTEMA"), QStringLiteral("AJUDA DO SISTEMA"), QStringLiteral("AJUDA - MANUAL DE PROCESSOS VANTORIS"),
         QStringLiteral("MP01-ARVORE DOS PROCESSOS"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9991"));
    // In link order; the link to a missing report and the one to a report without a name are left out.
    EXPECT_EQ(items(f.CMBRELATORIO), (QStringList{QStringLiteral("CAPA DO MANUAL DE PROCESSOS"), QStringLiteral("TABELA GERAL DE ASSUNTOS")}));
    EXPECT_TRUE(shows(f, f.BTRELATORIO));
    EXPECT_FALSE(shows(f, f.CMBRPS));
    EXPECT_FALSE(shows(f, f.BTRPS));

    f.CMBRELATORIO->pick(QStringLiteral("CAPA DO MANUAL DE PROCESSOS"));
    EXPECT_EQ(f.LBLcREL->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(shows(f, f.LBLcREL));
    EXPECT_EQ(items(f.CMBRPS), (QStringList{QStringLiteral("RPS-001"), QStringLiteral("RPS-002")}));
    EXPECT_TRUE(shows(f, f.BTRPS));
    f.CMBRPS->pick(QStringLiteral("RPS-002"));
    EXPECT_EQ(f.LBLIDprint->Caption(), QStringLiteral("CAPA"));
    EXPECT_TRUE(shows(f, f.LBLIDprint));

    f.CMBRELATORIO->pick(QStringLiteral("TABELA GERAL DE ASSUNTOS"));
    EXPECT_EQ(f.LBLcREL->Caption(), QStringLiteral("4"));
    EXPECT_EQ(items(f.CMBRPS), QStringList{QStringLiteral("RPS-003")});
    EXPECT_TRUE(f.LBLIDprint->Caption().isEmpty());
    EXPECT_FALSE(shows(f, f.LBLIDprint));
    // A print layout of another report's name is not this report's.
    f.CMBRPS->setEditable(true);
    f.CMBRPS->setEditText(QStringLiteral("RPS-001"));
    f.CMBRPS->Click();
    EXPECT_EQ(f.LBLIDprint->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(shows(f, f.LBLIDprint));

    // A step without reports shows none, and says nothing.
    f.CMBPROCESSOS->pick(QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"));
    EXPECT_FALSE(shows(f, f.FRARELATORIO));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(ManualTest, StatisticsCountActiveFormsPerModuleInOneStatement) {
    sql(DOC, QStringLiteral(
        "DELETE FROM VANTORIS18_FORMULARIO;"
        "INSERT INTO VANTORIS18_FORMULARIO (CFS, FORMULARIO, CMS, REV19, SIT_REG) VALUES "
        "(1, 'A1', 1, 'OK', 'E'), (2, 'A2', 1, NULL, 'E'), (3, 'A3', 1, 'NAO', 'E'), (4, 'A4', 1, 'OK', 'X'),"
        "(5, 'G1', 7, 'ok', 'E'), (6, 'G2', 7, 'OK ', 'E'),"
        "(7, 'R1', 18, 'OK', 'E'), (8, 'R2', 18, NULL, 'E'), (9, 'R3', 18, 'Ok', 'E'),"
        "(10, 'N1', NULL, 'OK', 'E'), (11, 'N2', 19, 'OK', 'E'), (12, 'N3', 0, 'OK', 'E')"));
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = manual();
    f.CMBSEL->pick(QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMAJUDA_MANUAL_PROCESSO::kTabFormularios);
    EXPECT_EQ(f.TABFORMULARIO->Tab(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(f.TABFORMULARIO->TabVisible(i));
    struct Row {
        int module;
        QString forms, share, revised, revisedShare, modulePercent;
    };
    // Eight counted forms; module 18 shows its fractions like every other.
    for (const Row& r : {Row{1, "3", "37,50", "1", "12,50", "33,33"}, Row{7, "2", "25,00", "0", "0,00", "0,00"},
                         Row{18, "3", "37,50", "1", "12,50", "33,33"}, Row{5, "0", "0,00", "0", "0,00", "0,00"}}) {
        const QString n = QString::number(r.module);
        EXPECT_EQ(f.statistic(QStringLiteral("LBLFORN_") + n)->Caption(), r.forms) << r.module;
        EXPECT_EQ(f.statistic(QStringLiteral("LBLpFORN_") + n)->Caption(), r.share) << r.module;
        EXPECT_EQ(f.statistic(QStringLiteral("LBLREV18_") + n)->Caption(), r.revised) << r.module;
        EXPECT_EQ(f.statistic(QStringLiteral("LBLpREV18_") + n)->Caption(), r.revisedShare) << r.module;
        EXPECT_EQ(f.statistic(QStringLiteral("LBLpMODULO") + n)->Caption(), r.modulePercent) << r.module;
        EXPECT_TRUE(f.statistic(QStringLiteral("LBLREV19_") + n)->Caption().isEmpty());
        EXPECT_TRUE(f.statistic(QStringLiteral("LBLpREV19_") + n)->Caption().isEmpty());
    }
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTALFORMULARIO"))->Caption(), QStringLiteral("8"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTALREV18"))->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpTOTALREV18"))->Caption(), QStringLiteral("25,00"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpTOTALFORN"))->Caption(), QStringLiteral("100 %"));
    EXPECT_TRUE(f.statistic(QStringLiteral("LBLTOTALREV20"))->Caption().isEmpty());

    // Counted afresh each time the state is entered.
    sql(DOC, QStringLiteral("UPDATE VANTORIS18_FORMULARIO SET REV19 = 'OK' WHERE CFS IN (2, 3, 5); DELETE FROM VANTORIS18_FORMULARIO WHERE CMS = 18"));
    f.CMBSEL->pick(QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTALFORMULARIO"))->Caption(), QStringLiteral("5"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpMODULO1"))->Caption(), QStringLiteral("100,00"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpFORN_1"))->Caption(), QStringLiteral("60,00"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLFORN_18"))->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpMODULO18"))->Caption(), QStringLiteral("0,00"));
}

TEST_F(ManualTest, AnEmptyRegisterShowsZerosEverywhere) {
    sql(DOC, QStringLiteral("DELETE FROM VANTORIS18_FORMULARIO"));
    start();
    SIS_FRMAJUDA_MANUAL_PROCESSO& f = manual();
    f.CMBSEL->pick(QStringLiteral("MP02-FORMULARIOS DO VANTORIS 18"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLTOTALFORMULARIO"))->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpTOTALREV18"))->Caption(), QStringLiteral("0,00"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpFORN_9"))->Caption(), QStringLiteral("0,00"));
    EXPECT_EQ(f.statistic(QStringLiteral("LBLpMODULO9"))->Caption(), QStringLiteral("0,00"));
}

} // namespace
