/*
 * Drives the workstation form through the undoing of an approval and checks captions, states,
 * recorded messages and database rows. The shared fixture first approves order 123 on the screen,
 * so that there is something to undo, then switches the form to its reversal mode and loads the
 * order there. From that point a test ticks the box, picks a reason, types a justification, queues
 * the answer to the confirmation and clicks; the answer must be queued first, because the question
 * comes up during the click. The outcomes told apart are a reversal written, a refusal that keeps
 * the frame for another try, and a return to normal mode with nothing written.
 */
#include "common/Globals.h"
#include "tests/support/SignIn.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"

#include <QDate>

using namespace testing_support;

namespace {

using Form = MORVAN_FRMVELDO_ORDEMSERVICO;
const QString V = QStringLiteral("VANTORIS");
const QString REASON = QStringLiteral("ORDEM DE SERVIÇO ERRADA");   // CES 2 of step 9310

class WorkstationReversalTest : public ScreenTest {
protected:
    void prepare() override {
        // With the shipping protocol on, an approved class-4 unit waits at 450, the status a reversal admits.
        sql(QStringLiteral("PELUMA"), QStringLiteral("UPDATE PELUMA_GERAL SET RME = 'S' WHERE cRSS = 1"));
        login::edit().userName = QStringLiteral("TESTE DA QUALIDADE");
        // The reversal mode puts its own value in this global, and the first test expects this one
        // back once the reversal is done.
        g::CONTEXTO_CHAMADOR = QStringLiteral("TESSIRONDO");
    }
    // A NULL status converts to 0, which matches none of the statuses compared here, so it shows
    // as a failure.
    qint64 spk(int os) { return one(V, QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = %1").arg(os)).toLongLong(); }
    // Gives the last message alone, or an empty string when there is none, so it can be streamed
    // into a failing check before anything was shown.
    QString why() { return ui->messages.isEmpty() ? QString() : ui->last().text; }

    // Approves order 123 through the screen, then brings it up in the reversal frame.
    Form& approvedAndShownForReversal() {
        // A function that returns a value cannot use the ASSERT macros, so a failed approval is
        // reported here and the steps go on. A caller that must stop there asserts the SEL state
        // itself.
        auto& f = ui::Forms::get<Form>();
        f.CMBSEL->pick(QStringLiteral("CQ-AUDITAR ORDEM DE SERVIÇO"));
        // The trailing "\r" is the Enter key that starts the lookup; without it the number would
        // just stand in the box.
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
        f.BTAPROVAR_Click();
        f.BtConcluir->click();
        EXPECT_EQ(spk(123), 450) << why().toStdString();
        EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 1);
        f.Form_MouseUp(2);   // any user reaches the menu
        // Entering the mode restarts the form under procedure 15999 and empties it, which is why
        // the process is picked and the order number typed a second time below.
        f.MNU_VELDO_ESTORNAR_Click();
        EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("15999"));
        f.CMBSEL->pick(QStringLiteral("ESTORNAR AUDITORIA VELDO"));
        EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9310"));
        ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));
        // Drops whatever the approval and the lookup showed, so that a caller's why() and message
        // checks begin with its own clicks.
        ui->clear();
        return f;
    }
    // Counts register rows whatever their SIT_REG, so a row written and then annulled would be
    // seen too.
    int logged() { return count(V, QStringLiteral("SIS_REG_ESTORNO"), QStringLiteral("NR_CTRL = 123")); }
};

TEST_F(WorkstationReversalTest, ReversingAnApprovedOrderLogsItAndPutsItBackInTheQueue) {
    auto& f = approvedAndShownForReversal();
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_TRUE(f.FRAESTORNAR->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), 8);
    EXPECT_EQ(f.CMBJUSTIFICATIVA->ListCount(), 3);
    EXPECT_EQ(f.CMBJUSTIFICATIVA->List(0), QStringLiteral("AUDITORIA REGISTRADA POR ENGANO"));

    // The button waits for the box.
    EXPECT_FALSE(f.BTESTORNAR->isVisibleTo(&f));
    f.CHKESTORNO->setValue(1);
    ASSERT_TRUE(f.BTESTORNAR->isVisibleTo(&f));
    EXPECT_TRUE(f.BTESTORNAR->isEnabled());

    // Incomplete frame: refused before the question, state kept for a second press.
    f.BTESTORNAR->click();
    EXPECT_TRUE(why().contains(QStringLiteral("Motivo da Justificativa do Estorno")));
    EXPECT_EQ(f.state(), QStringLiteral("ESTORNAR"));
    f.CMBJUSTIFICATIVA->pick(REASON);
    EXPECT_EQ(f.cap(QStringLiteral("LBLCES")), QStringLiteral("2"));
    f.BTESTORNAR->click();
    EXPECT_TRUE(why().contains(QStringLiteral("Justificativa do Estorno")));
    // No answer has been queued so far, so a confirmation asked by either of the two incomplete
    // presses would be counted here.
    EXPECT_EQ(ui->unansweredQuestions, 0);
    EXPECT_EQ(logged(), 0);

    // The apostrophe and the double quotes would end a string literal in SQL pasted together from
    // the text; the exact comparison with the stored column below shows that they arrive
    // unchanged.
    const QString typed = QStringLiteral("O'CLIENTE \"PEDIU\" NOVA INSPEÇÃO");
    f.TXTJUSTIFICATIVA->setText(typed);
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    // Two are needed because front() must be the question and last() the success text; with a
    // single message both would read the same one.
    ASSERT_GE(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages.front().text, QStringLiteral("CONFIRMA O ESTORNO DA AUDITORIA ->OS NR >>>>> 123 ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO ! Muito Cuidado para não Estornar o Processo Errado"));
    EXPECT_EQ(ui->messages.front().title, QStringLiteral("ATENÇÃO"));
    EXPECT_EQ(ui->messages.front().buttons(), int(ui::vbYesNo));
    EXPECT_EQ(ui->last().text, QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));

    ASSERT_EQ(logged(), 1);
    // CONCAT yields NULL as soon as one column is NULL, so an unfilled column fails the whole
    // comparison. The 2 is the code of the reason picked above.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(PKE, '/', CTRL, '/', CES, '/', CUS, '/', SIT_REG) FROM SIS_REG_ESTORNO WHERE NR_CTRL = 123")).toString(),
              QStringLiteral("9310/OS/2/1/E"));
    EXPECT_EQ(one(V, QStringLiteral("SELECT JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_CTRL = 123")).toString(), typed);
    // The register number ties the detail row to this reversal, and that row in turn names the
    // order.
    const qint64 reg = one(V, QStringLiteral("SELECT NR_REGEST FROM SIS_REG_ESTORNO WHERE NR_CTRL = 123")).toLongLong();
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO_DETALHE"),
                    QStringLiteral("NR_REGEST = %1 AND TABELA = 'VELDO' AND CAMPO = 'NR_OS' AND INFORMACAO = '123'").arg(reg)),
              1);
    EXPECT_EQ(spk(123), 400);   // waits for quality control again
    // The helper found one active release row after the approval; the reversal leaves none.
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 0);

    // Back in the normal mode, empty.
    EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("TESSIRONDO"));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14001"));
    EXPECT_TRUE(f.cap(QStringLiteral("LBLOS")).isEmpty());
    EXPECT_TRUE(f.TXTJUSTIFICATIVA->text().isEmpty());
    EXPECT_FALSE(f.BTESTORNAR->isVisibleTo(&f));
}

// Reversed and approved again elsewhere after this screen showed it: its status is as shown, but
// the screen never saw either. The reversal is refused and the order shown again, the reason and
// justification as typed; decided again from there, it goes through.
TEST_F(WorkstationReversalTest, AReversalRefusedForAChangeMadeElsewhereShowsTheOrderAgain) {
    auto& f = approvedAndShownForReversal();
    // The status runs 450, 400, 450, so a comparison of status values would see no difference; the
    // refusal has to rest on the changes made since the order was read.
    sql(V, QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = 400 WHERE NR_OS = 123; UPDATE OS_ARQUIVO_POSICAO SET SPK = 450 WHERE NR_OS = 123"));
    f.CHKESTORNO->setValue(1);
    f.CMBJUSTIFICATIVA->pick(REASON);
    f.TXTJUSTIFICATIVA->setText(QStringLiteral("ERRO"));
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_EQ(why(), QStringLiteral("A OS 123 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI ESTORNADO"));
    EXPECT_EQ(logged(), 0);
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 1);
    // The order shown again, not the start of the screen.
    EXPECT_EQ(f.state(), QStringLiteral("SEL"));
    // Still the reversal process, so the user can go on without passing through the menu again.
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9310"));
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_EQ(f.LBLSPK->Caption(), QStringLiteral("450"));
    EXPECT_TRUE(f.FRAESTORNAR->isVisibleTo(&f));
    EXPECT_EQ(f.TXTJUSTIFICATIVA->text(), QStringLiteral("ERRO"));
    EXPECT_EQ(f.CMBJUSTIFICATIVA->Text(), REASON);
    EXPECT_EQ(f.cap(QStringLiteral("LBLCES")), QStringLiteral("2"));
    // The box is ticked again for the order as it now stands.
    EXPECT_EQ(f.CHKESTORNO->Value(), 0);

    f.CHKESTORNO->setValue(1);
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_EQ(why(), QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    EXPECT_EQ(logged(), 1);
    EXPECT_EQ(spk(123), 400);
}

// A justification the writer refuses (a line separator an input method put in the box) is no
// answer: the frame stays as typed, the order still shown, and the mended justification
// reverses it.
TEST_F(WorkstationReversalTest, AJustificationTheWriterRefusesStaysToBeMended) {
    auto& f = approvedAndShownForReversal();
    f.CHKESTORNO->setValue(1);
    f.CMBJUSTIFICATIVA->pick(REASON);
    // "O CLIENTE PEDIU" is 15 characters long, which puts the separator at position 16 in the
    // message below: positions are counted from 1.
    const QString typed = QStringLiteral("O CLIENTE PEDIU") + QChar(0x2028) + QStringLiteral("NOVA INSPEÇÃO");
    f.TXTJUSTIFICATIVA->setText(typed);
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_EQ(why(), QStringLiteral("A JUSTIFICATIVA DO ESTORNO TEM UM CARACTERE DE CONTROLE (U+2028) NA POSIÇÃO 16 - NADA FOI GRAVADO"));
    EXPECT_EQ(logged(), 0);
    // The yes had already been given when the justification was refused, yet the status stays at
    // the approved 450.
    EXPECT_EQ(spk(123), 450);
    EXPECT_EQ(f.cap(QStringLiteral("LBLOS")), QStringLiteral("123"));
    EXPECT_TRUE(f.FRAESTORNAR->isVisibleTo(&f)) << "the reversal's frame left the screen after the refusal";
    EXPECT_EQ(f.TXTJUSTIFICATIVA->text(), typed);
    EXPECT_EQ(f.CMBJUSTIFICATIVA->Text(), REASON);
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("15999"));

    // Just the text is changed before the second press. The box is not ticked again, whereas a
    // refusal for a change made elsewhere clears it.
    f.TXTJUSTIFICATIVA->setText(QStringLiteral("O CLIENTE PEDIU NOVA INSPEÇÃO"));
    ui->clear();
    ui->answer(ui::vbYes);
    f.BTESTORNAR->click();
    EXPECT_EQ(why(), QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    EXPECT_EQ(one(V, QStringLiteral("SELECT JUSTIFICATIVA FROM SIS_REG_ESTORNO WHERE NR_CTRL = 123")).toString(),
              QStringLiteral("O CLIENTE PEDIU NOVA INSPEÇÃO"));
    EXPECT_EQ(spk(123), 400);
}

// Runs a reversal that must end without writing anything, and checks that it did.
struct Unwritten {
    // Queued for the confirmation question before the button is clicked.
    int answer;
    // Null leaves the order as approved; the name of the test case also depends on it.
    const char* setup;     // makes the order go further than the verdict
    // Null skips the check of the text.
    const char* message;   // what the user is told
};

// WithParamInterface is added beside the fixture because TestWithParam would bring in a second
// testing::Test base.
class WorkstationRefusedReversalTest : public WorkstationReversalTest, public ::testing::WithParamInterface<Unwritten> {};

TEST_P(WorkstationRefusedReversalTest, WritesNothingAndReturnsToTheNormalMode) {
    const Unwritten& c = GetParam();
    auto& f = approvedAndShownForReversal();
    ASSERT_EQ(f.state(), QStringLiteral("SEL"));
    // Run once the order is on the screen, so the obstacle has to be found when the reversal is
    // requested, not by the lookup.
    if (c.setup) sql(V, QString::fromUtf8(c.setup));
    f.CHKESTORNO->setValue(1);
    f.CMBJUSTIFICATIVA->pick(REASON);
    f.TXTJUSTIFICATIVA->setText(QStringLiteral("ERRO"));
    ui->answer(c.answer);
    f.BTESTORNAR->click();
    if (c.message) EXPECT_TRUE(why().contains(QString::fromUtf8(c.message))) << why().toStdString();
    EXPECT_NE(why(), QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"));
    // The whole table is counted, so a row written under another order number would be seen as
    // well.
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO")), 0);
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO_DETALHE")), 0);
    EXPECT_EQ(spk(123), 450);
    EXPECT_EQ(count(V, QStringLiteral("OS_DISPONIVEL"), QStringLiteral("NR_OS = 123 AND SIT_REG = 'E'")), 1);
    // Both cases end at the start of the normal mode, unlike the refusals above that keep the
    // frame as typed.
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("14001"));
}

// The name is chosen by whether setup is null, which tells these two cases apart. A further case
// needs a further name, because gtest wants them unique within the suite.
INSTANTIATE_TEST_SUITE_P(Cases, WorkstationRefusedReversalTest,
                         ::testing::Values(Unwritten{ui::vbNo, nullptr, nullptr},
                                           Unwritten{ui::vbYes, "UPDATE OS_DISPONIVEL SET RME = 555 WHERE NR_OS = 123", "JÁ ESTÁ NO PROTOCOLO RME 555"}),
                         [](const ::testing::TestParamInfo<Unwritten>& i) { return std::string(i.param.setup ? "InAShippingProtocol" : "AnsweredNo"); });

TEST_F(WorkstationReversalTest, AnOrderBackInTheQueueIsNotOfferedForReversalAgain) {
    auto& f = ui::Forms::get<Form>();
    // No approval comes first, so 123 is still at 400 and the lookup itself turns it away before
    // the frame opens.
    f.MNU_VELDO_ESTORNAR_Click();
    f.CMBSEL->pick(QStringLiteral("ESTORNAR AUDITORIA VELDO"));
    ui::sendKeys(f.TXTNUMERO, QStringLiteral("123\r"));   // waits at 400: nothing to reverse
    EXPECT_TRUE(why().contains(QStringLiteral("NÃO ESTA DISPONIVEL PARA REALIZAR O ESTORNO"))) << why().toStdString();
    EXPECT_FALSE(f.FRAESTORNAR->isVisibleTo(&f));
    EXPECT_EQ(count(V, QStringLiteral("SIS_REG_ESTORNO")), 0);
    EXPECT_EQ(spk(123), 400);
}

} // namespace
