// The RMR screen's actions as a user runs them: a record opened from the step's list, the
// choices that bring the buttons, the button, and the rows it leaves.
#include "db/Connection.h"
#include "protocols/rmr/RmrWriters.h"
#include "tests/protocols/RmrFixture.h"
#include "tests/protocols/StepRecords.h"

using namespace rmr_test;

namespace {

// Records the dispatch numbers whose sheets the screen asks for and lets tests compare what the
// screen shows with what the tables hold: a record is opened, the form's controls are worked, and
// the rows are read back.
class RmrActionsTest : public RmrScreenTest {
protected:
    void SetUp() override {
        RmrScreenTest::SetUp();
        printed.clear();
        // Called by the form when it wants the dispatch sheet. The number is read from the screen
        // at that moment, so the form must already show the new dispatch by then. Each call adds
        // one entry, which lets tests count the sheets too.
        Form::printDispatchSheet = [this](Form& f) { printed << f.cap(QStringLiteral("LBLnENVIO")); };
    }
    void TearDown() override {
        // The hook is a static member and its lambda holds this fixture's address, so leaving it
        // set would let a later test call into a destroyed object.
        Form::printDispatchSheet = nullptr;
        RmrScreenTest::TearDown();
    }
    QString q(const QString& query) { return one(V, query).toString(); }
    Form& opened(const QString& stepText, int prc, const QString& number) {
        Form& f = step(stepText, prc);
        type(f, number);
        return f;
    }
    // Asks whether the button would show if its window were shown, because isVisible() stays false
    // as long as the window itself is hidden. A hidden parent between the button and the window
    // counts as hidden too.
    static bool offered(QWidget* b) { return b->isVisibleTo(b->window()) && b->isEnabled(); }
    // The laboratory's screen in the reversal mode, at the reversal of a release: its list read.
    Form& reversingReleases() {
        Form& f = screen(97505);
        // The menu choice is prepared before the mouse event that brings the menu up, and the step
        // is picked last because its list belongs to the mode just entered.
        ui->pickMenu(QStringLiteral("ESTORNAR"));
        f.Form_MouseUp(2);
        f.CMBSEL->pick(kReversal);
        return f;
    }
    const QString kReversal = QStringLiteral("ES98-ESTORNAR LIBERAÇÃO DO LABORATORIO");
    QStringList printed;
};

TEST_F(RmrActionsTest, ReceivingSendsEachTypeFromItsListAndPrintsTheSheetAfterTheCommit) {
    struct Case {
        // One send and what it must leave: dispatch is dPSS and SPK of the new dispatch joined by
        // a bar, items the SPK of its item rows in idRELRMR order, empty when there are none, and
        // header the SPK of the RMR itself.
        QString step;
        const char* rmr;
        const char *dispatch, *items, *header;
    };
    // Taking the first row, RMR 260010 sent at S176 must give a dispatch reading 10|200, two item
    // rows at 200 and an RMR at 999. The RMR ends at 999 in every case, while the status of the
    // dispatch depends on the step: 200, 421 or 110.
    const Case cases[] = {
        {S176, "260010", "10|200", "200,200", "999"},
        {S178, "260011", "4|421", "421", "999"},
        {S178, "260012", "4|421", "421,421", "999"},
        {S177, "260013", "3|110", "", "999"},
        {S177, "260014", "3|110", "110", "999"},
    };
    for (const Case& c : cases) {
        ui->clear();
        Form& f = opened(c.step, 97501, QString::fromLatin1(c.rmr));
        ASSERT_EQ(f.state(), QStringLiteral("ENVIAR")) << c.rmr << " " << why().toStdString();
        // The sector needs both its name and its code; the first entry is picked only when the
        // screen did not fill in both by itself.
        if (f.CMBNOME_SETOR->Text().isEmpty() || f.cap(QStringLiteral("LBLcSetor")).isEmpty()) {
            f.CMBNOME_SETOR->pick(f.CMBNOME_SETOR->List(0));
        }
        // A goods return's send is confirmed by choosing its delivery.
        if (QLatin1String(c.rmr) == QLatin1String("260014")) f.CMBTIPO_ENTREGA->pick(f.CMBTIPO_ENTREGA->Text());
        ASSERT_TRUE(offered(f.BtConcluir)) << c.rmr;
        f.TXTOBS_ENVIO->setText(QStringLiteral("ENVIO DE TESTE"));
        f.BtConcluir->click();
        EXPECT_EQ(f.state(), QStringLiteral("INFORMAR")) << c.rmr << " " << why().toStdString();
        const QString n = q(QStringLiteral("SELECT MAX(nENVIO) FROM VIZOR_RMR_POSICAO WHERE RMR = %1").arg(QLatin1String(c.rmr)));
        ASSERT_FALSE(n.isEmpty()) << c.rmr;
        // CONCAT_WS leaves out NULL fields, so a missing value shortens the text and the
        // comparison fails instead of passing unnoticed.
        EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', dPSS, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(n)), QString::fromLatin1(c.dispatch))
            << c.rmr;
        EXPECT_EQ(q(QStringLiteral("SELECT OBS_EVP FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(n)), QStringLiteral("ENVIO DE TESTE"));
        // GROUP_CONCAT over no rows gives NULL, turned into an empty string here; that is the
        // expected result for RMR 260013.
        EXPECT_EQ(q(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(SPK ORDER BY idRELRMR), '') FROM VIZOR_RMR_RELDADOS WHERE nENVIO = %1").arg(n)),
                  QString::fromLatin1(c.items))
            << c.rmr;
        EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR WHERE RMR = %1").arg(QLatin1String(c.rmr))), QString::fromLatin1(c.header)) << c.rmr;
        // last() needs a list that is not empty. The list is kept from case to case, so a later
        // case that asked for no sheet would still show the previous number and fail against n on
        // the next line.
        ASSERT_FALSE(printed.isEmpty()) << c.rmr;
        EXPECT_EQ(printed.last(), n);
        // The RMR left the step's list.
        EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QString::fromLatin1(c.rmr)), -1) << c.rmr;
    }
}

TEST_F(RmrActionsTest, QualityControlReleasesOrRefusesTheDispatchOnScreen) {
    Form& f = opened(S189, 97504, QStringLiteral("260501"));
    ASSERT_EQ(f.state(), QStringLiteral("LIBERAR")) << why().toStdString();
    EXPECT_FALSE(offered(f.BTLIBERAR));
    f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    EXPECT_TRUE(offered(f.BTLIBERAR));
    // Choosing "NÃO CONFORME" afterwards takes "Liberar" away and opens the refusal.
    f.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    EXPECT_FALSE(f.BTLIBERAR->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), 5);
    f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    f.TXTOBS_LDP->setText(QStringLiteral("CONFERIDO"));
    f.BTLIBERAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR")) << why().toStdString();
    // A release writes SIT_LDP 1 and moves the dispatch to 999; the refusal further down writes 2
    // and moves it to 30.
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, OBS_LDP, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260501")), QStringLiteral("1|CONFERIDO|999"));
    EXPECT_EQ(q(QStringLiteral("SELECT GROUP_CONCAT(CONCAT(SIT_OS, '/', SPK) ORDER BY NR_OS) FROM OS_ARQUIVO_POSICAO WHERE NR_OS IN (260201, 260202)")),
              QStringLiteral("6/430,6/430"));
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("260501")), -1);
    EXPECT_TRUE(printed.isEmpty());

    // The refusal of another one: reason, "Recusar", back at the step choice.
    Form& g = opened(S189, 97504, QStringLiteral("260503"));
    g.CMBPOSICAO_LDP->pick(QStringLiteral("NÃO CONFORME"));
    EXPECT_FALSE(offered(g.BTRECUSAR));
    g.CMBRECUSA->pick(QStringLiteral("MATERIAL AVARIADO"));
    ASSERT_TRUE(offered(g.BTRECUSAR));
    g.TXTOBS_RNCP->setText(QStringLiteral("CARCAÇA TRINCADA"));
    g.BTRECUSAR->click();
    EXPECT_EQ(g.state(), QStringLiteral("INICIAR")) << why().toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', SIT_LDP, sRNCP, OBS_RNCP, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260503")),
              QStringLiteral("2|1|CARCAÇA TRINCADA|30"));
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT(SIT_OS, '/', SPK) FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 260204")), QStringLiteral("1/30"));
}

// The next record shown after a release shows its own status only, not the release's.
TEST_F(RmrActionsTest, TheDetailAfterAReleaseShowsNoStatusOfTheRelease) {
    Form& f = opened(S189, 97504, QStringLiteral("260501"));
    f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    f.BTLIBERAR->click();
    // The release must have left a status here, otherwise the empty caption checked below would
    // prove nothing.
    ASSERT_FALSE(f.LBLSPK_NEW->Caption().isEmpty()) << why().toStdString();
    // The same screen goes on to the next record, because a new one from step() could not show
    // whether a status was carried over.
    f.BTCANCELAR->click();
    f.BTCSTAR_RMR->click();
    f.CMBSEL->pick(SDET);
    type(f, QStringLiteral("230011"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL_DET")) << why().toStdString();
    EXPECT_EQ(f.LBLSPK_NEW->Caption(), QString());
    EXPECT_EQ(f.LBLSPK->Caption(), q(QStringLiteral("SELECT SPK FROM VIZOR_RMR WHERE RMR = 230011")));
}

TEST_F(RmrActionsTest, AReleaseTheUserMayNotMakeWritesNothing) {
    const qint64 cus = login::context().userCode;
    // The rights are cut before the screen opens, on the row of the signed-in user, so the release
    // below runs with restricted access.
    sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET NIVEL_ACESSO = 'RESTRITO', P_LRMR = 'S', N_SUP = 'N' WHERE CUS = %1").arg(cus));
    Form& f = opened(S189, 97504, QStringLiteral("260501"));
    f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    // Permission is checked on the click, not by withholding the button: the message comes from
    // here, the screen stays at LIBERAR and the dispatch keeps waiting at 421.
    f.BTLIBERAR->click();
    EXPECT_EQ(why(), QStringLiteral("USUARIO SEM PERMISSÃO PARA LIBERAR RMR -VELDO QUALIDADE -GARANTIA"));
    EXPECT_EQ(f.state(), QStringLiteral("LIBERAR"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260501")), QStringLiteral("421"));
}

TEST_F(RmrActionsTest, StockReleaseOfAPurchaseEntersCentralStock) {
    Form& f = opened(S190, 97503, QStringLiteral("260510"));
    ASSERT_EQ(f.state(), QStringLiteral("LIBERAR")) << why().toStdString();
    f.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    f.BTLIBERAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR")) << why().toStdString();
    // The stock entry is tied to its origin twice: CTRL and NR_CTRL name the dispatch, ENVIO
    // 260510, and the joined entry row names the RMR, 260020. The inner join makes the check fail
    // if either row is missing.
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', E.cMIOE, E.TE, E.CTRL, E.NR_CTRL, L.RMR) FROM ESTOQUE_CENTRAL E"
                               " JOIN estoque_central_entrada L ON L.IDestq = E.IDestq")),
              QStringLiteral("7|1|ENVIO|260510|260020"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR WHERE RMR = 260020")), QStringLiteral("104"));
}

// Covers both answers to a refusal: sending again creates a new dispatch with a sheet of its own,
// while keeping the material moves the item to 49 and asks for no sheet, so the count of one
// stands.
TEST_F(RmrActionsTest, ReceivingTakesARefusalBackToSendAgainOrToKeep) {
    Form& f = opened(S182, 97501, QStringLiteral("260520"));
    ASSERT_EQ(f.state(), QStringLiteral("LIBERAR RECUSA")) << why().toStdString();
    f.CMBPOSICAO_PSS_RNCP->pick(QStringLiteral("REENVIAR AO DESTINO"));
    ASSERT_TRUE(offered(f.BtConcluir));
    // The note of the reception is required.
    f.BtConcluir->click();
    EXPECT_TRUE(why().contains(QStringLiteral("Observação de Recusa")));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260520")), QStringLiteral("30"));
    f.TXTOBS_LRCNP->setText(QStringLiteral("FONTE ENCONTRADA"));
    f.BtConcluir->click();
    EXPECT_EQ(f.state(), QStringLiteral("INFORMAR")) << why().toStdString();
    const QString next = q(QStringLiteral("SELECT MAX(nENVIO) FROM VIZOR_RMR_POSICAO WHERE RMR = 260030"));
    EXPECT_NE(next, QStringLiteral("260520"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_POSICAO WHERE nENVIO = %1").arg(next)), QStringLiteral("200"));
    EXPECT_EQ(printed, QStringList{next});
    // The new dispatch waits in the laboratory's list.
    Form& lab = step(S186, 97505);
    EXPECT_NE(rowOf(lab.GRIDDADOS, 0, next), -1);

    Form& g = opened(S182, 97501, QStringLiteral("260521"));
    g.CMBPOSICAO_PSS_RNCP->pick(QStringLiteral("RETORNAR AO RECEBIMENTO"));
    g.TXTOBS_LRCNP->setText(QStringLiteral("FICA NO RECEBIMENTO"));
    g.BtConcluir->click();
    EXPECT_EQ(g.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_RELDADOS WHERE NR_OS = 260221")), QStringLiteral("49"));
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(RmrActionsTest, ReversalAsksAndANoWritesNothing) {
    Form& f = screen(97504);
    ui->pickMenu(QStringLiteral("ESTORNAR"));
    f.Form_MouseUp(2);
    f.CMBSEL->pick(QStringLiteral("ES98-ESTORNAR LIBERAÇÃO DO LABORATORIO"));
    // The number is put on the label and the handler is called directly, so no dispatch has to be
    // opened and the terms that normally bring the button are passed over.
    f.setCap(QStringLiteral("LBLRMR"), QStringLiteral("260040"));
    ui->answer(ui::vbNo);
    f.BTESTORNAR_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("CONFIRMA O ESTORNO Da Liberação do Protocolo RMR,Por Parte do Laboratorio ? "));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 0);
    // Yes without a dispatch on screen: refused, nothing logged.
    f.CMBSEL->pick(QStringLiteral("ES98-ESTORNAR LIBERAÇÃO DO LABORATORIO"));
    // The No took the screen back to INICIAR, so the step and the RMR number are set again; the
    // dispatch number is then emptied, so that a Yes meets the second refusal.
    f.setCap(QStringLiteral("LBLRMR"), QStringLiteral("260040"));
    f.setCap(QStringLiteral("LBLnENVIO"), QString());
    ui->answer(ui::vbYes);
    f.BTESTORNAR_Click();
    EXPECT_TRUE(why().contains(QStringLiteral("NENHUM ENVIO")));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 0);
}

// A dispatch refused and received back stands at 999 as a release does: the reversal's list
// leaves it out, and opening it by its number says why before anything is filled, the list as
// it was; the released one beside it opens to be reversed.
TEST_F(RmrActionsTest, TheReversalListsOnlyReleasesAndARefusalReceivedBackIsRefusedOnOpening) {
    // Receiving 260521 back first brings it to 999, the same SPK as the released 260530, so the
    // two cannot be told apart by SPK alone.
    Form& r = opened(S182, 97501, QStringLiteral("260521"));
    ASSERT_EQ(r.state(), QStringLiteral("LIBERAR RECUSA")) << why().toStdString();
    r.CMBPOSICAO_PSS_RNCP->pick(QStringLiteral("RETORNAR AO RECEBIMENTO"));
    r.TXTOBS_LRCNP->setText(QStringLiteral("FICA NO RECEBIMENTO"));
    r.BtConcluir->click();
    ASSERT_EQ(q(QStringLiteral("SELECT SPK FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260521")), QStringLiteral("999")) << why().toStdString();

    Form& f = reversingReleases();
    EXPECT_NE(rowOf(f.GRIDDADOS, 0, QStringLiteral("260530")), -1);
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("260521")), -1) << "a refusal received back is listed for the reversal of a release";
    const int rows = f.GRIDDADOS->Rows();
    ui->clear();
    type(f, QStringLiteral("260521"));
    ASSERT_EQ(ui->messages.size(), 1) << "a refusal received back opened for its reversal without a word";
    EXPECT_EQ(why(), QStringLiteral("O ENVIO 260521 FOI RECUSADO PELO DESTINO, NÃO LIBERADO - NÃO HÁ LIBERAÇÃO PARA ESTORNAR"));
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_FALSE(f.FRAESTORNAR->isVisibleTo(&f)) << "the reversal's boxes were offered for a dispatch that cannot be reversed";
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    EXPECT_EQ(f.GRIDDADOS->Rows(), rows);
    EXPECT_EQ(f.TXTNUMERO->Text(), QStringLiteral("260521"));
    // The refused number is still in the box, as just checked, and has to go before the next one
    // is typed.
    f.TXTNUMERO->clear();
    ui->clear();
    type(f, QStringLiteral("260530"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    EXPECT_TRUE(ui->messages.isEmpty()) << why().toStdString();
    EXPECT_TRUE(f.FRAESTORNAR->isVisibleTo(&f));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 0);
}

// The reversal of a release as a user makes it, and the release again: the reversal mode lists
// the released dispatches; the one opened shows its release read only and, in front, the reason,
// the justification and the terms, "Estornar" coming once the terms are ticked. The mode lasts
// after Cancelar. The dispatch then waits at the laboratory again, where a screen opened before
// another station released and reversed it once more is refused, and one opened after releases.
TEST_F(RmrActionsTest, AReleaseReversedInItsModeIsReleasedAgainAndAScreenReadBeforeIsRefused) {
    // Three values in one text: the dispatch's SPK, 1 or 0 for whether DT_LDP is set, and its
    // item's SPK. A released dispatch reads 999|1|999 and one waiting at the laboratory 200|0|200.
    const QString row = QStringLiteral("SELECT CONCAT_WS('|', P.SPK, P.DT_LDP IS NOT NULL, I.SPK) FROM VIZOR_RMR_POSICAO P"
                                       " JOIN VIZOR_RMR_RELDADOS I ON I.nENVIO = P.nENVIO WHERE P.nENVIO = 260530");
    const QString reversal = kReversal;
    Form& f = reversingReleases();
    EXPECT_NE(rowOf(f.GRIDDADOS, 0, QStringLiteral("260530")), -1);
    EXPECT_EQ(rowOf(f.GRIDDADOS, 0, QStringLiteral("260501")), -1);   // waiting, not released
    type(f, QStringLiteral("260530"));
    ASSERT_EQ(f.state(), QStringLiteral("SEL")) << why().toStdString();
    EXPECT_EQ(f.TABGERAL->Tab(), 6);
    EXPECT_EQ(f.TABGERAL->TabCaption(6), QStringLiteral("Estorno"));
    EXPECT_TRUE(f.FRAESTORNAR->isVisibleTo(&f));
    EXPECT_TRUE(f.TABGERAL->TabVisible(4));
    EXPECT_FALSE(f.FRAPRENOTA_DESTINO->isEnabled());
    EXPECT_EQ(f.TXTOBS_LDP->Text(), QStringLiteral("REPARO CONCLUIDO"));
    EXPECT_FALSE(offered(f.BTESTORNAR));
    f.CMBJUSTIFICATIVA->pick(QStringLiteral("LIBERAÇÃO DO LABORATORIO POR ENGANO"));
    // A justification the register refuses: nothing written, what was typed stays to be mended,
    // the terms to be accepted again.
    f.TXTJUSTIFICATIVA->setText(QStringLiteral("LIBERADO\tSEM TESTE"));
    f.CHKESTORNO->setValue(1);
    ASSERT_TRUE(offered(f.BTESTORNAR));
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_TRUE(why().contains(QStringLiteral("JUSTIFICATIVA"))) << why().toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->Text(), QStringLiteral("LIBERADO\tSEM TESTE"));
    EXPECT_EQ(f.CMBJUSTIFICATIVA->Text(), QStringLiteral("LIBERAÇÃO DO LABORATORIO POR ENGANO"));
    // The screen withdraws the acceptance after a refusal, so the box has to be ticked and the
    // question answered again for the second try.
    EXPECT_FALSE(offered(f.BTESTORNAR));
    EXPECT_EQ(q(row), QStringLiteral("999|1|999"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("CTRL = 'RMR'")), 0);
    f.TXTJUSTIFICATIVA->setText(QStringLiteral("LIBERADO SEM TESTE"));
    f.CHKESTORNO->setValue(1);
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_EQ(q(row), QStringLiteral("200|0|200")) << why().toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', CES, JUSTIFICATIVA) FROM SIS_REG_ESTORNO WHERE CTRL = 'RMR' AND NR_CTRL = 260040")),
              QStringLiteral("26003|LIBERADO SEM TESTE"));
    // Back at the start of the reversal mode, which Cancelar keeps.
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    f.BTCANCELAR->click();
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("97599"));
    EXPECT_EQ(f.CMBSEL->List(0), reversal);

    // The laboratory lists it again; a screen opened on it now waits while another station
    // releases and reverses it.
    Form& lab = step(S186, 97505);
    EXPECT_NE(rowOf(lab.GRIDDADOS, 0, QStringLiteral("260530")), -1);
    type(lab, QStringLiteral("260530"));
    ASSERT_EQ(lab.state(), QStringLiteral("LIBERAR")) << why().toStdString();
    {
        // Plays the other station: the writers are called directly, past the open screen, so what
        // that screen holds goes stale. A failed write ends the test here, because the check below
        // needs both to have happened.
        RmrRecord other = step_records::rmrAtDestination("97505", "186", 260040, 1, 260530, 200);
        ASSERT_TRUE(rmr::LIBERAR(other).ok());
        RmrRecord back = step_records::rmrRecord("97599", "9407", "CONCLUIR", 260040, 1);
        back.nEnvio = 260530;
        // The reversal starts from 999, the status LIBERAR has just left, and the count is read
        // after that write rather than before it.
        back.spk = 999;
        back.dispatchCount = step_records::rmrDispatchCount(260530);
        ASSERT_TRUE(rmr::ESTORNAR(back).ok());
    }
    // The row reads exactly as it did when the laboratory's screen opened it, so these values
    // alone cannot show the change; the refusal below has to rest on something more.
    ASSERT_EQ(q(row), QStringLiteral("200|0|200"));
    lab.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    lab.TXTOBS_LDP->setText(QStringLiteral("TESTADO"));
    lab.BTLIBERAR->click();
    EXPECT_EQ(why(), QStringLiteral("O ENVIO 260530 FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO, A LISTA FOI ATUALIZADA"));
    // INFORMAR is also where a successful release ends, so the message and the unchanged row are
    // what tell the two apart.
    EXPECT_EQ(lab.state(), QStringLiteral("INFORMAR"));
    EXPECT_EQ(q(row), QStringLiteral("200|0|200"));
    // Opened again, it is released.
    type(lab, QStringLiteral("260530"));
    ASSERT_EQ(lab.state(), QStringLiteral("LIBERAR")) << why().toStdString();
    lab.CMBPOSICAO_LDP->pick(QStringLiteral("OK-LIBERAR"));
    lab.TXTOBS_LDP->setText(QStringLiteral("TESTADO"));
    lab.BTLIBERAR->click();
    EXPECT_EQ(lab.state(), QStringLiteral("INFORMAR")) << why().toStdString();
    EXPECT_EQ(q(QStringLiteral("SELECT CONCAT_WS('|', OBS_LDP, SPK) FROM VIZOR_RMR_POSICAO WHERE nENVIO = 260530")), QStringLiteral("TESTADO|999"));
}

} // namespace
