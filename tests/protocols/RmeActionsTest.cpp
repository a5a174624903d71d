// The internal dispatch screen's writing actions as quality control walks them: new RMEs of
// warranty units, audited stock and linked stock released from the marked units, an RME
// received and one refused from the queue, the reversal mode confirmed and declined; printing
// only after the commit.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "platform/Ui.h"
#include "protocols/rme/RmeWriters.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "tests/protocols/StepRecords.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"

#include <QDate>

using namespace testing_support;

namespace {

using Screen = ::VIZOR_FRMPSS_RME;
const QString V = QStringLiteral("VANTORIS");
const QString kReceive = QStringLiteral("CQ01-RECEBER RME NA QUALIDADE");

class RmeActionsTest : public ScreenTest {
protected:
    void prepare() override {
        LoginContext& who = login::edit();
        who.userName = QStringLiteral("TESTE DA QUALIDADE");
        g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
        ui->clear();
        // The release prints through its seam; each call notes the RME and whether it was committed.
        printing = Screen::printRelease;
        Screen::printRelease = [this](Screen& s) {
            const QString rme = s.cap(QStringLiteral("LBLRME"));
            printed << rme + QLatin1Char(':') + one(V, QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = ") + rme).toString();
        };
    }
    void TearDown() override {
        Screen::printRelease = printing;
        ScreenTest::TearDown();
    }
    Screen& screen() { return ui::Forms::get<Screen>(); }
    Screen& step(const QString& text) {
        Screen& s = screen();
        s.BTCANCELAR->click();
        s.CMBSEL->pick(text);
        return s;
    }
    static int rowOf(const ui::FlexGrid* g, int c, const QString& key) {
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, c) == key) return r;
        return -1;
    }
    void mark(Screen& s, const QStringList& keys) {
        for (const QString& k : keys) {
            const int r = rowOf(s.GRIDDADOS, 7, k);
            QStringList listed;
            for (int i = 1; i < s.GRIDDADOS->Rows(); ++i) listed << s.GRIDDADOS->TextMatrix(i, 7);
            ASSERT_GT(r, 0) << k.toStdString() << " of " << listed.join(QLatin1Char(' ')).toStdString();
            s.GRIDDADOS->clickCell(r, 0);
        }
    }
    QString q(const QString& query) { return one(V, query).toString(); }
    QString why() const { return ui->messages.isEmpty() ? QString() : ui->last().text; }
    QString lastRme() { return q(QStringLiteral("SELECT MAX(RME) FROM VIZOR_RME")); }
    QStringList printed;
    std::function<void(Screen&)> printing;   // the seam's own printing, given back after the test
};

TEST_F(RmeActionsTest, MarkedUnitsBecomeAReleasedRmePrintedAfterItsCommit) {
    struct Case {
        QString step;
        QStringList units;
        QString type, department, sector;
        QString status, unitTable, unitStatus;
    };
    const QList<Case> cases = {
        {"CQ07-ENVIAR OS GARANTIA P/LABORATORIO", {"270001", "270002"}, "", "", "BANCADA NOTEBOOK", "289", "OS_ARQUIVO_POSICAO", "289"},
        {"CQ05-ENVIAR ESTOQUE AUDITADO P/ESTOQUE", {"270011", "270012"}, "", "", "ESTOQUE", "144", "MORVAN_ARQUIVO_VELDO_DETALHE", "999"},
        {"CQ03-ENVIAR ESTOQUE AUDITADO P/EMBALAGEM", {"270013"}, "", "", "ESTOQUE", "451", "FISCAL_LFRELESTQVDA", "451"},
        {"CQ06-ENVIAR ESTOQUE VINCULADO A OS", {"270015", "270016"}, "32-IDPROD-ESTOQUE VINCULADO A OS P/EXPEDIÇÃO", "VIZOR", "EMBALAGEM", "289",
         "fiscal_lfrelestqvda_os", "289"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step.toStdString());
        printed.clear();
        Screen& s = step(c.step);
        mark(s, c.units);
        s.BTCONFIRMAR->click();
        ASSERT_EQ(s.state(), QStringLiteral("ENVIAR")) << why().toStdString();
        if (!c.type.isEmpty()) s.CMBTIPO_RME->pick(c.type);
        if (!c.department.isEmpty()) s.CMBNOME_DEPTO->pick(c.department);
        s.CMBNOME_SETOR->pick(c.sector);
        ASSERT_TRUE(s.BTLIBERAR->isVisibleTo(&s));
        ASSERT_TRUE(s.BTLIBERAR->isEnabled());
        ui->clear();
        s.BTLIBERAR->click();
        ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
        const QString rme = lastRme();
        EXPECT_EQ(printed, QStringList{rme + QLatin1Char(':') + c.status});
        EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', QTDE, SPK, SIT_REG) FROM VIZOR_RME WHERE RME = ") + rme),
                  QString::number(c.units.size()) + QLatin1Char('|') + c.status + QStringLiteral("|E"));
        QStringList items;
        int n = 0;
        for (const QString& k : c.units) items << QString::number(++n) + QLatin1Char(':') + k;
        EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(ITEM, ':', NR_CTRL) ORDER BY ITEM) FROM VIZOR_RME_RELDADOS WHERE RME = ") + rme),
                  items.join(QLatin1Char(',')));
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', cSetor IS NOT NULL, CF_EVP, SPK) FROM VIZOR_RME_POSICAO WHERE RME = ") + rme),
                  QStringLiteral("1|1|") + c.status);
        const char* column = c.unitTable == QLatin1String("OS_ARQUIVO_POSICAO") ? "NR_OS" : "IDPROD";
        for (const QString& k : c.units)
            EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM %1 WHERE %2 = %3").arg(c.unitTable, QLatin1String(column), k)), c.unitStatus)
                << k.toStdString();
        // The units sent are no longer offered.
        s.CMBSEL->pick(c.step);
        EXPECT_EQ(rowOf(s.GRIDDADOS, 7, c.units.first()), -1);
    }
}

TEST_F(RmeActionsTest, QualityControlReceivesOrRefusesAnRmeOfItsQueue) {
    Screen& s = step(kReceive);
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("270101")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    EXPECT_TRUE(s.TABGERAL->TabVisible(6));
    EXPECT_FALSE(s.BTLIBERAR->isVisibleTo(&s));
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    s.TXTOBS_LDP->setText(QStringLiteral("CONFERIDO"));
    ASSERT_TRUE(s.BTLIBERAR->isVisibleTo(&s));
    ui->clear();
    s.BTLIBERAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_EQ(printed, QStringList{"270101:451"});
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CF_LDP, OBS_LDP, SIT_LDP, SPK) FROM VIZOR_RME_POSICAO WHERE RME = 270101")),
              QStringLiteral("1|CONFERIDO|1|451"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(COUNT(*), ':', GROUP_CONCAT(SPK)) FROM VIZOR_RME_RELDADOS WHERE RME = 270101")), QStringLiteral("2:451,451"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));

    // The other RME is refused: its refusal stage with reason, position and note; no print.
    printed.clear();
    s.CMBSEL->pick(kReceive);
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("270103")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR"));
    s.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    ASSERT_TRUE(s.TABGERAL->TabVisible(4));
    s.CMBRECUSA->pick(QStringLiteral("MATERIAL AVARIADO"));
    s.TXTOBS_RNCP->setText(QStringLiteral("TAMPA AMASSADA"));
    ui->clear();
    s.BTRECUSAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CF_RNCP, sRNCP, OBS_RNCP, SPK) FROM VIZOR_RME_POSICAO WHERE RME = 270103")),
              QStringLiteral("1|1|TAMPA AMASSADA|439"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

TEST_F(RmeActionsTest, AnRmeRefusedElsewhereWhileShownIsNotReceived) {
    Screen& s = step(kReceive);
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("270103")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    // Meanwhile another workstation refuses it (the status stays).
    RmeStep other = step_records::rmeShown("97605", "5950", 270103, "", "439");
    other.motivoRecusa = 1;
    other.sitRncp = 2;
    ASSERT_TRUE(rme::RECUSAR(other).ok());
    ui->clear();
    s.BTLIBERAR->click();
    EXPECT_TRUE(why().contains(QStringLiteral("O RME 270103 FOI ALTERADO POR OUTRA ESTAÇÃO"))) << why().toStdString();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', IFNULL(DT_LDP, 'null'), SPK) FROM VIZOR_RME_POSICAO WHERE RME = 270103")), QStringLiteral("null|439"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = 270103")), QStringLiteral("439"));
}

TEST_F(RmeActionsTest, TheReversalModeReversesOnYesAndWritesNothingOnNo) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("ESTORNAR");
    auto open = [&](const char* rme) -> Screen& {
        Screen& s = step(QStringLiteral("ES01-ESTORNAR RME"));
        s.TXTNUMERO->setText(QString::fromLatin1(rme));
        ui::sendKeys(s.TXTNUMERO, QStringLiteral("\r"));
        EXPECT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
        s.CMBJUSTIFICATIVA->pick(QStringLiteral("UNIDADE ERRADA NO RME"));
        s.TXTJUSTIFICATIVA->setText(QStringLiteral("UNIDADES TROCADAS NA BANCADA"));
        s.CHKESTORNO->click();
        return s;
    };
    Screen& s = open("270111");
    ASSERT_TRUE(s.BTESTORNAR->isEnabled());
    ui->clear();
    ui->answer(ui::vbYes);
    s.BTESTORNAR->click();
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages.first().text, QStringLiteral("CONFIRMA O ESTORNO DO RME  270111"));
    EXPECT_EQ(ui->last().text, QStringLiteral("RME -PROCESSO  ESTORNADO COM SUCESSO !!!!!!!! - EVITE ESTORNOS !!!! "));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270111")), QStringLiteral("X900"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (270005, 270006)")), QStringLiteral("431,431"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', PKE, CES, JUSTIFICATIVA) FROM SIS_REG_ESTORNO WHERE CTRL = 'RME' AND NR_CTRL = 270111")),
              QStringLiteral("9421|2|UNIDADES TROCADAS NA BANCADA"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));

    // Declined: nothing written, back at the start.
    Screen& t = open("270113");
    ui->clear();
    ui->answer(ui::vbNo);
    t.BTESTORNAR->click();
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270113")), QStringLiteral("E451"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("NR_CTRL = 270113")), 0);
    EXPECT_EQ(t.state(), QStringLiteral("INICIAR"));

    // Service orders on a type without a reversal status: the refusal says why.
    Screen& u = open("270112");
    ui->clear();
    ui->answer(ui::vbYes);
    u.BTESTORNAR->click();
    EXPECT_TRUE(why().contains(QStringLiteral("NÃO TEM STATUS DE ESTORNO"))) << why().toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270112")), QStringLiteral("E289"));
}

// A justification the reversal's writer refuses (an escape set in its box past the box's own
// filters, which turn a line separator into a line break) stays on screen as typed, the RME still open for its reversal; mended, the next click
// reverses it.
TEST_F(RmeActionsTest, AReversalWhoseJustificationIsRefusedKeepsItAndReversesOnceMended) {
    g::CONTEXTO_CHAMADOR = QStringLiteral("ESTORNAR");
    Screen& s = step(QStringLiteral("ES01-ESTORNAR RME"));
    s.TXTNUMERO->setText(QStringLiteral("270111"));
    ui::sendKeys(s.TXTNUMERO, QStringLiteral("\r"));
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    s.CMBJUSTIFICATIVA->pick(QStringLiteral("UNIDADE ERRADA NO RME"));
    const QString typed = QStringLiteral("UNIDADES TROCADAS") + QChar(0x1B) + QStringLiteral("NA BANCADA");
    s.TXTJUSTIFICATIVA->setText(typed);
    s.CHKESTORNO->click();
    ui->clear();
    ui->answer(ui::vbYes);
    s.BTESTORNAR->click();
    EXPECT_EQ(ui->texts(), (QStringList{QStringLiteral("CONFIRMA O ESTORNO DO RME  270111"),
                                        QStringLiteral("A JUSTIFICATIVA DO ESTORNO TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 18 - NADA FOI GRAVADO")}));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270111")), QStringLiteral("E289"));
    EXPECT_EQ(s.TXTJUSTIFICATIVA->Text(), typed);
    EXPECT_EQ(s.CMBJUSTIFICATIVA->Text(), QStringLiteral("UNIDADE ERRADA NO RME"));
    EXPECT_EQ(s.cap(QStringLiteral("LBLRME")), QStringLiteral("270111"));
    EXPECT_TRUE(shown(s, s.BTESTORNAR)) << "the reversal left the screen after the refusal";

    s.TXTJUSTIFICATIVA->setText(QStringLiteral("UNIDADES TROCADAS NA BANCADA"));
    ui->clear();
    ui->answer(ui::vbYes);
    s.BTESTORNAR->click();
    EXPECT_EQ(ui->last().text, QStringLiteral("RME -PROCESSO  ESTORNADO COM SUCESSO !!!!!!!! - EVITE ESTORNOS !!!! "));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_REG, SPK) FROM VIZOR_RME WHERE RME = 270111")), QStringLiteral("X900"));
    EXPECT_EQ(q(QStringLiteral("SELECT JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE CTRL = 'RME' AND NR_CTRL = 270111")),
              QStringLiteral("UNIDADES TROCADAS NA BANCADA"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

// A reversal or reprint chosen from the menu lasts for its step: its end or Cancelar starts
// the screen again in the department it was opened for.
TEST_F(RmeActionsTest, AfterAReversalOrAReprintTheScreenIsItsDepartmentsAgain) {
    Screen& s = screen();
    ASSERT_EQ(s.LBLPRC->Caption(), QStringLiteral("97605"));
    const int steps = s.CMBSEL->ListCount();
    ui->pickMenu(QStringLiteral("ESTORNAR"));
    s.Form_MouseUp(Qt::RightButton);
    ASSERT_EQ(s.LBLPRC->Caption(), QStringLiteral("97699"));
    s.CMBSEL->pick(QStringLiteral("ES01-ESTORNAR RME"));
    ui::sendKeys(s.TXTNUMERO, QStringLiteral("270113\r"));
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    s.CMBJUSTIFICATIVA->pick(QStringLiteral("UNIDADE ERRADA NO RME"));
    s.TXTJUSTIFICATIVA->setText(QStringLiteral("UNIDADES TROCADAS NA BANCADA"));
    s.CHKESTORNO->click();
    ui->answer(ui::vbNo);
    s.BTESTORNAR->click();
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97605"));
    EXPECT_EQ(s.CMBSEL->ListCount(), steps);

    ui->pickMenu(QStringLiteral("REIMPRIMIR"));
    s.Form_MouseUp(Qt::RightButton);
    ASSERT_EQ(s.LBLPRC->Caption(), QStringLiteral("97699"));
    s.CMBSEL->pick(QStringLiteral("RI01-REIMPRIMIR RME"));
    s.BTCANCELAR->click();
    EXPECT_EQ(s.LBLPRC->Caption(), QStringLiteral("97605"));
    EXPECT_EQ(s.CMBSEL->ListCount(), steps);
}

TEST_F(RmeActionsTest, ANonConformingPassageAsksBeforeProductionControlReleases) {
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (212, 'GP07-LIBERAR RME NÃO CONFORME', 97601, 'E')"));
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 349 WHERE RME = 270101; UPDATE VIZOR_RME_POSICAO SET SIT_RPP = 2 WHERE RME = 270101"));
    g::CONTEXTO_CHAMADOR = QStringLiteral("CTRLE PRODUCAO");
    Screen& s = step(QStringLiteral("GP07-LIBERAR RME NÃO CONFORME"));
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("270101")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    ui->clear();
    ui->answer(ui::vbNo);
    s.BTLIBERAR->click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("CONFIRMA O NÃO CONFORME DO RME  ?"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Atenção"));
    EXPECT_EQ(s.state(), QStringLiteral("CONCLUIR"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RME WHERE RME = 270101")), QStringLiteral("349"));
    // Yes: the position writer, no printing.
    ui->clear();
    ui->answer(ui::vbYes);
    s.BTLIBERAR->click();
    EXPECT_EQ(ui->messages.size(), 1) << why().toStdString();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (270008, 270009)")), QStringLiteral("349,349"));
    EXPECT_EQ(s.state(), QStringLiteral("INICIAR"));
}

TEST_F(RmeActionsTest, StockReceivesAnRmeIntoCentralStockWithoutPrinting) {
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, SIT_REG) VALUES (221, 'ET01-RECEBER RME NO ESTOQUE', 97604, 'E')"));
    sql(V, QStringLiteral("UPDATE VIZOR_RME SET SPK = 144 WHERE RME = 270102"));
    g::CONTEXTO_CHAMADOR = QStringLiteral("ESTOQUE");
    Screen& s = step(QStringLiteral("ET01-RECEBER RME NO ESTOQUE"));
    s.GRIDDADOS->clickCell(rowOf(s.GRIDDADOS, 0, QStringLiteral("270102")), 0);
    ASSERT_EQ(s.state(), QStringLiteral("CONCLUIR")) << why().toStdString();
    s.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    ui->clear();
    s.BTLIBERAR->click();
    ASSERT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_TRUE(printed.isEmpty());
    const QString entry = q(QStringLiteral("SELECT IDestq FROM ESTOQUE_CENTRAL WHERE CTRL = 'RME' AND NR_CTRL = 270102 AND SIT_REG = 'E'"));
    ASSERT_FALSE(entry.isEmpty());
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', cMIOE, TE, SPK) FROM ESTOQUE_CENTRAL WHERE IDestq = ") + entry), QStringLiteral("7|1|104"));
    EXPECT_EQ(q(QStringLiteral("SELECT IDestq FROM estoque_central_entrada WHERE RME = 270102")), entry);
    EXPECT_EQ(s.cap(QStringLiteral("LBLIDEstq")), entry);
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SPK, (SELECT SPK FROM FISCAL_LFRELESTQVDA WHERE IDPROD = 270020)) FROM VIZOR_RME WHERE RME = 270102")),
              QStringLiteral("104|104"));
}

} // namespace
