// The support console on the demo book, as a user of the support level: it opens on its
// legend, files a protocol for a process in development once, finds a protocol by its number
// and shows it, and a position closes a correction with its error. Anyone else is turned away.
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/support/SIS_FRMBREQ.h"

#include <QStackedWidget>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS"), D = QStringLiteral("VANTORIS_DOC");

class BreqScreenTest : public ScreenTest {
protected:
    void prepare() override { signIn(3, today()).userName = QStringLiteral("SUPORTE"); }
    SIS_FRMBREQ& screen() { return ui::Forms::get<SIS_FRMBREQ>(); }
    static QList<int> tabs(const SIS_FRMBREQ& f) {
        QList<int> out;
        for (int i = 0; i < f.TABGERAL->Tabs(); ++i)
            if (f.TABGERAL->isTabVisible(i)) out << i;
        return out;
    }
    QString row(const QString& query) { return one(D, query).toString(); }
    // Finds a protocol by its number in a step of the number entry.
    static void find(SIS_FRMBREQ& f, qint64 step, const QString& nr) {
        f.CMBSEL->pick(OBTER_SEL_PROCESSO(step));
        ui::sendKeys(f.TXTNUMERO, nr + QStringLiteral("\r"));
    }
};

TEST_F(BreqScreenTest, OnlyTheSupportLevelGetsIn) {
    sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET NA_SHA = 1 WHERE CUS = 3"));
    ui->clear();
    screen();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_FRMBREQ::kSoSuporte);
    EXPECT_FALSE(ui::Forms::isLoaded<SIS_FRMBREQ>());
}

TEST_F(BreqScreenTest, ItOpensOnTheLegendWithItsStepsAndLeadsToAProcessInDevelopment) {
    SIS_FRMBREQ& f = screen();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("SUPERVISOR GERAL"));
    EXPECT_EQ(tabs(f), QList<int>{SIS_FRMBREQ::kTabInformacao});
    EXPECT_EQ(f.CMBSEL->ListCount(), 8);
    for (QWidget* w : std::initializer_list<QWidget*>{f.BTAJUDA, f.BtSair, f.BTGERARBREQ}) EXPECT_TRUE(shown(f, w)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{f.BTCANCELAR, f.BTSALVAR, f.BtConcluir, f.BTPDS, f.BTREIMPRIMIR, f.FRACONTROLE, f.CMBOPCAO})
        EXPECT_FALSE(shown(f, w)) << w->objectName().toStdString();

    f.BTGERARBREQ_Click();
    EXPECT_EQ(f.state(), QStringLiteral("PDS"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("5457"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabArvore);
    EXPECT_EQ(tabs(f), QList<int>{SIS_FRMBREQ::kTabArvore});

    // The step of a process in development: a new protocol titled by the process.
    f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
    f.CMBDOC_TOPICO->pick(QStringLiteral("RCFI"));
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE"));
    f.CMBPROCESSOS->pick(QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
    EXPECT_EQ(f.LBLPKE_CSTA->Caption(), QStringLiteral("2021"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabBreq);
    EXPECT_EQ(f.LBLNR_BREQ->Caption(), QStringLiteral("NOVO"));
    EXPECT_EQ(f.LBLIDtBREQ->Caption(), QStringLiteral("3"));
    EXPECT_EQ(f.TXTTITULO->Text(), QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
    EXPECT_TRUE(shown(f, f.BTPDS));
    EXPECT_TRUE(shown(f, f.FRAPDS));

    // Without a documentation status it is refused and the command can be repeated at once.
    ui->clear();
    f.BTPDS_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME A POSIÇÃO DO PROCESSO BREQ"));
    EXPECT_EQ(f.state(), QStringLiteral("GERAR PDS"));
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_BREQ"), QStringLiteral("PKE = 2021")), 0);

    f.CMBPOSICAO_PDS->pick(QStringLiteral("40%-IK-AGUARDA TESTES"));
    EXPECT_EQ(f.LBLIDPKE->Caption(), QStringLiteral("5"));
    ui->clear();
    f.BTPDS_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("DOCUMENTO IMPRESSO COM SUCESSO!!!"));
    EXPECT_EQ(ui->printing.jobs.size(), 1);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    const QString nr = row(QStringLiteral("SELECT NR_BREQ FROM VANTORIS_BREQ WHERE PKE = 2021"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDtBREQ, PRC, TITULO_BREQ, CUS, DT_EM, SPK) FROM VANTORIS_BREQ WHERE NR_BREQ = ") + nr),
              QStringLiteral("3|22401|RCFI-CONSULTAR PROTOCOLO|3|") + today().toString(Qt::ISODate) + QStringLiteral("|946"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', IDPKE, DATA) FROM vantoris_doc_pke_processo WHERE PKE = 2021")),
              QStringLiteral("5|") + today().toString(QStringLiteral("dd/MM/yyyy")));

    // The same process again: refused with the first protocol's number.
    f.BTGERARBREQ_Click();
    f.CMBDOC_AST->pick(QStringLiteral("SUPORTE AO USUARIO"));
    f.CMBDOC_TOPICO->pick(QStringLiteral("RCFI"));
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("RCFI - RELATORIO DE COMUNICAÇÃO COM O SUPORTE"));
    f.CMBPROCESSOS->pick(QStringLiteral("RCFI-CONSULTAR PROTOCOLO"));
    f.CMBPOSICAO_PDS->pick(QStringLiteral("40%-IK-AGUARDA TESTES"));
    ui->clear();
    f.BTPDS_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral(" PROTOCOLO BREQ JA EXITE  NR_BREQ >>> ") + nr);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_BREQ"), QStringLiteral("PKE = 2021")), 1);
}

TEST_F(BreqScreenTest, AProtocolIsFoundByItsNumberAndShownWithItsPlaceAndIssuer) {
    SIS_FRMBREQ& f = screen();
    f.CMBSEL->pick(OBTER_SEL_PROCESSO(5452));
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR"));
    EXPECT_TRUE(shown(f, f.TXTNUMERO));
    // Only digits pass; a number not stored empties the box and leaves the screen as it was.
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("9a,.9"));
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("99"));
    ui->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral(" PROTOCOLO BREQ NÃO LOCALIZADO >>> POR FAVOR VERIFIQUE O PROTOCOLO DIGITADO"));
    EXPECT_TRUE(f.TXTNUMERO->Text().isEmpty());
    EXPECT_EQ(tabs(f), QList<int>{SIS_FRMBREQ::kTabInformacao});
    ui->clear();
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("\r"));
    EXPECT_TRUE(ui->messages.isEmpty());

    ui::sendKeys(f.TXTNUMERO, QStringLiteral("101\r"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNR_BREQ->Caption(), QStringLiteral("101"));
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabBreq);
    EXPECT_EQ(tabs(f), (QList<int>{SIS_FRMBREQ::kTabArvore, SIS_FRMBREQ::kTabBreq}));
    EXPECT_FALSE(f.FRAOPCAO->isEnabled());
    EXPECT_FALSE(f.FRADADOS_GERAIS->isEnabled());
    EXPECT_EQ(f.TXTTITULO->Text(), QStringLiteral("AUDITAR OS - NOVA TELA DE LOTE"));
    EXPECT_EQ(f.CMBPROCESSOS->Text(), OBTER_SEL_PROCESSO(1186));
    EXPECT_EQ(f.LBLPKE_CSTA->Caption(), QStringLiteral("1186"));
    EXPECT_EQ(f.CMBMODULOVANTORIS->Text(), QStringLiteral("VIZOR"));
    EXPECT_EQ(f.LBLSTATUS_ERRO->Caption(), QStringLiteral("947-BREQ-URGENTE AGUARDANDO POSIÇÃO"));
    EXPECT_TRUE(f.LBLFCEMISSAO->Caption().startsWith(QStringLiteral("TESTE DA QUALIDADE-") + f.MSKDATAEMISSAO->Text() + QStringLiteral("-09:12:40")))
        << f.LBLFCEMISSAO->Caption().toStdString();
    EXPECT_NE(f.MSKDATAEMISSAO->Text(), QStringLiteral("__/__/____"));
    // The display does not offer the position entry; editing the detail does.
    EXPECT_FALSE(shown(f, f.CHKFIN));
    ui::sendKeys(f.TXTDETALHE_BREQ, QStringLiteral("."));
    EXPECT_TRUE(shown(f, f.CHKFIN));

    // Another protocol that is no longer active shows nothing of this one.
    sql(D, QStringLiteral("UPDATE VANTORIS_BREQ SET SIT_REG = 'X' WHERE NR_BREQ = 102"));
    f.BTCANCELAR_Click();
    find(f, 5452, QStringLiteral("102"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_TRUE(f.TXTTITULO->Text().isEmpty());
    EXPECT_TRUE(f.LBLPKE_CSTA->Caption().isEmpty());
    EXPECT_TRUE(f.LBLSTATUS_ERRO->Caption().isEmpty());
}

TEST_F(BreqScreenTest, AClosingPositionClosesTheCorrectionWithItsError) {
    SIS_FRMBREQ& f = screen();
    find(f, 5453, QStringLiteral("103"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.LBLNR_ERRO->Caption(), QStringLiteral("3"));
    EXPECT_TRUE(f.TABGERAL->isTabVisible(SIS_FRMBREQ::kTabCes));
    f.TXTDETALHE_BREQ->setText_(f.TXTDETALHE_BREQ->Text() + QStringLiteral(" - 'REVISTO'"));
    f.CHKFIN->click();
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMBREQ::kTabPosicao);
    EXPECT_TRUE(shown(f, f.BtConcluir));

    // The position's type is required; nothing is written without it.
    ui::sendKeys(f.TXTPOSICAO_BREQ, QStringLiteral("CORRIGIDO NA VERSÃO 18.0.4"));
    ui->clear();
    f.BtConcluir_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME O TIPO DE POSIÇÃO DO BREQ"));
    EXPECT_EQ(count(D, QStringLiteral("vantoris_breq_pds_arqposicao"), QStringLiteral("NR_BREQ = 103")), 1);

    f.CMBPOSICAO_BREQ->pick(QStringLiteral("ENCERRAR POSIÇÃO BREQ"));
    ui->clear();
    f.BtConcluir_Click();
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(row(QStringLiteral("SELECT CONCAT_WS('|', SPK, DESCRICAO_BREQ) FROM VANTORIS_BREQ WHERE NR_BREQ = 103")),
              QStringLiteral("999|O CONTADOR DE ETIQUETAS REPETE A SEQUENCIA 52S - 'REVISTO'"));
    EXPECT_EQ(row(QStringLiteral("SELECT POSICAO_BREQ FROM vantoris_breq_pds_arqposicao WHERE NR_BREQ = 103 ORDER BY ID_POSICAO DESC LIMIT 1")),
              QStringLiteral("CORRIGIDO NA VERSÃO 18.0.4"));
    EXPECT_EQ(row(QStringLiteral("SELECT SPK FROM VANTORIS_ERRO WHERE NR_ERRO = 3")), QStringLiteral("999"));
    EXPECT_EQ(row(QStringLiteral("SELECT DATA FROM vantoris_doc_pke_processo WHERE PKE = 9984")), today().toString(QStringLiteral("dd/MM/yyyy")));
}

// Two consoles with one protocol on screen: the position entered second is refused, nothing of
// it written, and that console shows the protocol as the first left it, its position kept.
TEST_F(BreqScreenTest, APositionOnAProtocolChangedElsewhereIsRefusedAndTheProtocolShownAgain) {
    SIS_FRMBREQ& f = screen();
    find(f, 5453, QStringLiteral("103"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    f.TXTDETALHE_BREQ->setText_(QStringLiteral("DETALHE DESTA ESTAÇÃO"));
    f.CHKFIN->click();
    f.CMBPOSICAO_BREQ->pick(QStringLiteral("ADICIONAR POSIÇÃO BREQ"));
    ui::sendKeys(f.TXTPOSICAO_BREQ, QStringLiteral("EM TESTE"));
    // Meanwhile another console adds its position, the priority unchanged.
    sql(D, QStringLiteral("UPDATE VANTORIS_BREQ SET DESCRICAO_BREQ = 'DETALHE DA OUTRA ESTAÇÃO', VERSAO = VERSAO + 1 WHERE NR_BREQ = 103"));
    const int positions = count(D, QStringLiteral("vantoris_breq_pds_arqposicao"), QStringLiteral("NR_BREQ = 103"));
    ui->clear();
    f.BtConcluir_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("O PROTOCOLO BREQ 103 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO"));
    EXPECT_EQ(row(QStringLiteral("SELECT DESCRICAO_BREQ FROM VANTORIS_BREQ WHERE NR_BREQ = 103")), QStringLiteral("DETALHE DA OUTRA ESTAÇÃO"));
    EXPECT_EQ(count(D, QStringLiteral("vantoris_breq_pds_arqposicao"), QStringLiteral("NR_BREQ = 103")), positions);
    EXPECT_EQ(f.TXTDETALHE_BREQ->Text(), QStringLiteral("DETALHE DA OUTRA ESTAÇÃO"));
    EXPECT_EQ(f.TXTPOSICAO_BREQ->Text(), QStringLiteral("EM TESTE"));
    // Entered again on the protocol as it now stands: written.
    ui->clear();
    f.BtConcluir_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count(D, QStringLiteral("vantoris_breq_pds_arqposicao"), QStringLiteral("NR_BREQ = 103")), positions + 1);
}

} // namespace
