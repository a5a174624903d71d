#include "VerdictFixture.h"
#include "tests/support/TestDay.h"

#include "quality/VerdictReversal.h"
#include "tests/support/AtOnce.h"

#include <atomic>
#include <chrono>
#include <thread>

using namespace veldo;
using testing_support::isoToday;
using testing_support::today;

class ReversalTest : public VerdictTest {
protected:
    void SetUp() override {
        VerdictTest::SetUp();
        sql("VANTORIS", "INSERT INTO ZTR_ESTORNO (PKE, STATUS, CES, SIT_REG) VALUES (9310, 'ERRO DE AUDITORIA', 3, 'E'),"
                        " (9310, 'ERRO DE AUDITORIA', 4, 'E'), (9310, 'CLIENTE DESISTIU', 5, 'E'), (9310, 'ANTIGO', 6, 'X'), (2351, 'OUTRO', 7, 'E');");
    }
    // An order waiting for its verdict, to be approved with its purchase-order line tied to it
    // (or, not `tied`, billed by its price).
    VerdictUnit waiting(int os, const QString& ccsp = "11", bool tied = true) {
        addOrder(os);
        sql("VANTORIS", QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, NR_OS, vOC, SPK, SIT_REG) VALUES (%1, 8001, 3, %1, 500, 739, 'E');"
                                       "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, SIT_REG) VALUES (%1, 'E');").arg(os));
        VerdictUnit u = unit(os, "4", ccsp);
        if (tied) { u.tfop = 2; u.tplOcc = 2; u.cTfc = 2; u.idOcc = os; u.cFamProd = 3; }
        return u;
    }
    // The approved unit as the reversal's screen reads it: at its status and change count now.
    static VerdictUnit toReverse(const VerdictUnit& approved) {
        VerdictUnit r = approved;
        r.pke = 9310;
        r.prc = 15999;
        r.spk = 450;
        r.positionCount = countOf(*approved.os);
        return r;
    }
    // An approved, billed and released order whose purchase-order line was tied to it.
    VerdictUnit approved(int os, const QString& ccsp = "11") {
        VerdictUnit u = waiting(os, ccsp);
        EXPECT_TRUE(conclude(u));
        return toReverse(u);
    }
    ReversalRequest request() {
        ReversalRequest r;
        r.reasons = CARREGAR_JUSTIFICATIVAS(9310);
        r.reason = "ERRO DE AUDITORIA";
        r.ces = OBTER_CES(r.reason);
        r.justification = "Aprovada por engano, 'urgente' \"x\"";
        return r;
    }
    // The reversal as its screen runs it once the user confirmed: the check, then the step.
    step::Result<qint64> reverse(VerdictUnit& u, const ReversalRequest& r) {
        const step::Result<> admitted = CONSISTE_ESTORNO(u, r);
        if (admitted.refused()) return admitted.refusedAs<qint64>();
        return ESTORNAR_VEREDITO(u, r);
    }
};

TEST_F(ReversalTest, ReasonListAndCode) {
    EXPECT_EQ(CARREGAR_JUSTIFICATIVAS(9310), (QStringList{"CLIENTE DESISTIU", "ERRO DE AUDITORIA", "ERRO DE AUDITORIA"}));
    EXPECT_TRUE(CARREGAR_JUSTIFICATIVAS(std::nullopt).isEmpty());
    EXPECT_EQ(OBTER_CES("ERRO DE AUDITORIA"), 3);
    EXPECT_EQ(OBTER_CES("NENHUM"), 0);
    EXPECT_EQ(OBTER_CES(""), std::nullopt);
}

TEST_F(ReversalTest, ConfirmedReversalUndoesReleaseBillingAndPurchaseOrderTie) {
    VerdictUnit u = approved(1100);
    const QString idfat = one("VANTORIS", "SELECT IDFat FROM FATLOG_ARQRELFAT").toString();
    ReversalRequest r = request();
    EXPECT_EQ(confirmationOf(u).toStdString(), "CONFIRMA O ESTORNO DA AUDITORIA ->OS NR >>>>> 1100 ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO ! Muito Cuidado para não Estornar o Processo Errado");
    ui->clear();
    const step::Result<qint64> reversed = reverse(u, r);
    ASSERT_TRUE(reversed.ok()) << reversed.refusal().text.toStdString();
    EXPECT_TRUE(ui->messages.isEmpty());   // the step shows nothing: its screen does once it has ended
    EXPECT_EQ(u.spkNew, 400);
    const QString reg = QString::number(reversed.value());

    EXPECT_EQ(row("SIS_REG_ESTORNO", {"PKE", "CTRL", "NR_CTRL", "CES", "JUSTIFICATIVA", "CUS", "DT_EM", "HR_EM", "SIT_REG"}, "NR_REGEST = " + reg),
              (QStringList{"9310", "OS", "1100", "3", "Aprovada por engano, 'urgente' \"x\"", "1", isoToday(), "09:30:00", "E"}));
    EXPECT_EQ(row("SIS_REG_ESTORNO_DETALHE", {"TABELA", "CAMPO", "INFORMACAO"}, "NR_REGEST = " + reg),
              (QStringList{"VELDO", "NR_OS", "1100"}));
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 1100"), QStringList{"400"});
    EXPECT_EQ(rows("OS_DISPONIVEL", "NR_OS = 1100"), 0);
    EXPECT_EQ(rows("FATLOG_ARQRELFAT_SERV", "NR_OS = 1100"), 0);
    EXPECT_EQ(row("FATLOG_ARQRELFAT", {"SPK", "SIT_REG"}, "IDFat = " + idfat), (QStringList{"900", "Z"}));
    EXPECT_EQ(row("fin_occ_arqpedido_detalhe", {"NR_OS", "CODPROD", "PN_CLIENTE", "NR_FISCAL", "NR_FAT", "SPK", "SIT_REG"}, "IDocc = 1100"),
              (QStringList{"0", "0", "", "0", "0", "736", "E"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"NR_OCC"}, "NR_OS = 1100"), QStringList{"0"});
    // The verdict's own record stays.
    EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", "NR_OS = 1100"), 1);

    // A second reversal finds nothing left to reverse and writes nothing.
    const step::Result<qint64> again = reverse(u, r);
    ASSERT_TRUE(again.refused());
    EXPECT_TRUE(again.refusal().text.contains("NADA FOI ESTORNADO"));
    EXPECT_EQ(rows("SIS_REG_ESTORNO"), 1);
}

// The audit reversed is the one the screen showed: an order whose status moved on elsewhere
// since (reversed and audited again) is left as it now stands.
TEST_F(ReversalTest, AnOrderWhoseStatusChangedSinceItWasShownIsNotReversed) {
    VerdictUnit u = approved(1150);
    sqlMain("UPDATE OS_ARQUIVO_POSICAO SET SPK = 460 WHERE NR_OS = 1150");
    const step::Result<qint64> reversed = reverse(u, request());
    ASSERT_TRUE(reversed.refused()) << "reversed an audit recorded after the one the screen showed";
    EXPECT_TRUE(reversed.moved());
    EXPECT_EQ(reversed.refusal().text, QStringLiteral("A OS 1150 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI ESTORNADO"));
    EXPECT_EQ(rows("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(rows("OS_DISPONIVEL", "NR_OS = 1150"), 1);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 1150"), QStringList{"460"});
}

// One workstation shows a unit awaiting its verdict; a second approves it, a third reverses the
// approval, and the status is back to what the first shows. The first screen never saw either:
// its approval is refused, every time, and nothing of it is written.
TEST_F(ReversalTest, AVerdictFromAScreenReadBeforeAnApprovalAndItsReversalIsRefused) {
    const ReversalRequest why = request();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        const int os = 1500 + round;
        // Billed by its price: nothing but the order's position tells the first screen's
        // approval from the second's.
        const VerdictUnit shown = waiting(os, "11", false);
        std::atomic<int> stage{0};   // 1: the first screen read the unit; 2: approved; 3: reversed
        const auto after = [&](int s) {
            for (int i = 0; stage < s && i < 20000; ++i) std::this_thread::sleep_for(std::chrono::microseconds(500));
            ASSERT_GE(stage.load(), s) << "a workstation waited in vain";
        };
        const auto results = testing_support::atOnce<step::Result<qint64>, 3>(QStringLiteral("VANTORIS"), [&](int station) -> step::Result<qint64> {
            if (station == 0) {
                // Read as its screen reads it, with the count before the status.
                VerdictUnit u = shown;
                const serviceorder::PositionShown read = serviceorder::positionShown(os);
                u.spk = read.status;
                u.positionCount = read.count;
                stage = 1;
                after(3);
                return CONCLUIR_UNIDADE(u);
            }
            if (station == 1) {
                after(1);
                VerdictUnit u = shown;
                u.positionCount = serviceorder::positionCount(os);
                const step::Result<qint64> approvedHere = CONCLUIR_UNIDADE(u);
                stage = 2;
                return approvedHere;
            }
            after(2);
            VerdictUnit r = toReverse(shown);
            const step::Result<qint64> reversed = ESTORNAR_VEREDITO(r, why);
            stage = 3;
            return reversed;
        });
        ASSERT_TRUE(results[1].ok()) << results[1].refusal().text.toStdString();
        ASSERT_TRUE(results[2].ok()) << results[2].refusal().text.toStdString();
        ASSERT_TRUE(results[0].refused()) << "a verdict decided on a screen that never saw the approval and its reversal was recorded";
        EXPECT_TRUE(results[0].moved()) << "the screen is not told to show the order again";
        EXPECT_EQ(results[0].refusal().text, QStringLiteral("A OS %1 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO").arg(os));
        // The status the reversal put back, the approval's one audit line, none of the first screen's.
        EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{"400"});
        EXPECT_EQ(rows("MORVAN_ARQUIVO_VELDO_DETALHE", QStringLiteral("NR_OS = %1").arg(os)), 1);
        EXPECT_EQ(rows("OS_DISPONIVEL", QStringLiteral("NR_OS = %1").arg(os)), 0);
    }
}

// The register every reversal writes refuses a justification holding a control character,
// whoever calls the step: nothing is reversed.
TEST_F(ReversalTest, AJustificationHoldingAControlCharacterReversesNothing) {
    VerdictUnit u = approved(1160);
    ReversalRequest r = request();
    r.justification = QStringLiteral("APROVADA POR ENGANO") + QChar(0x1b) + QStringLiteral("[2J");
    const step::Result<qint64> reversed = ESTORNAR_VEREDITO(u, r);
    ASSERT_TRUE(reversed.refused()) << "a justification holding ESC was stored";
    EXPECT_EQ(reversed.refusal().text, QStringLiteral("A JUSTIFICATIVA DO ESTORNO TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 20 - NADA FOI GRAVADO"));
    EXPECT_EQ(rows("SIS_REG_ESTORNO"), 0);
    EXPECT_EQ(rows("OS_DISPONIVEL", "NR_OS = 1160"), 1);
}

TEST_F(ReversalTest, StatusToRestoreFollowsTheServiceAccount) {
    struct Case { const char* ccsp; const char* spk; };
    const Case cases[] = {{"16", "403"}, {"416", "402"}, {"19", "400"}, {"13", "400"}, {"11", "400"}};
    int os = 1200;
    for (const Case& c : cases) {
        VerdictUnit u = approved(os, c.ccsp);
        if (QString(c.ccsp) == "416" || QString(c.ccsp) == "19") u.ibm = false;
        ReversalRequest r = request();
        const step::Result<qint64> reversed = reverse(u, r);
        ASSERT_TRUE(reversed.ok()) << c.ccsp << reversed.refusal().text.toStdString();
        EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{c.spk}) << c.ccsp;
        ++os;
    }
}

TEST_F(ReversalTest, ACustomerNotTiedKeepsItsPurchaseOrderLine) {
    VerdictUnit u = approved(1300);
    u.tplOcc = 1;   // the tie rule does not hold: the reversal frees nothing
    ReversalRequest r = request();
    ASSERT_TRUE(reverse(u, r).ok());
    EXPECT_EQ(row("fin_occ_arqpedido_detalhe", {"NR_OS", "SPK"}, "IDocc = 1300"), (QStringList{"1300", "737"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"NR_OCC"}, "NR_OS = 1300"), QStringList{"8001"});
}

// Each refusal writes nothing; one the order's rows decide is given again by the step itself,
// which reads them again under lock.
// An order already waiting for its verdict, with nothing released or billed, has no audit to
// reverse: the reversal shown at that status writes nothing, not even its register.
TEST_F(ReversalTest, AnOrderAlreadyWaitingForItsVerdictHasNothingToReverse) {
    addOrder(1170);
    VerdictUnit u = toReverse(unit(1170, "4", "11"));
    u.spk = 400;
    const step::Result<qint64> reversed = reverse(u, request());
    ASSERT_TRUE(reversed.refused()) << "reversed an order that was never audited";
    EXPECT_EQ(reversed.refusal().text,
              QStringLiteral("A OS 1170 JÁ ESTÁ AGUARDANDO O VELDO (STATUS 400) - NÃO HÁ AUDITORIA A ESTORNAR, NADA FOI ESTORNADO"));
    EXPECT_EQ(rows("SIS_REG_ESTORNO") + rows("SIS_REG_ESTORNO_DETALHE"), 0);
    EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, "NR_OS = 1170"), QStringList{"400"});
}

TEST_F(ReversalTest, RefusalsWriteNothing) {
    struct Case { const char* name; std::function<void(VerdictTest*, VerdictUnit&, ReversalRequest&)> change; const char* message; bool ofTheOrder; };
    const Case cases[] = {
        {"no reason", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.reason.clear(); }, "Motivo da Justificativa do Estorno", false},
        {"reason not offered", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.reason = "OUTRO"; }, "Motivo da Justificativa do Estorno", false},
        {"no justification", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.justification = " "; }, "Justificativa do Estorno", false},
        {"release on a dispatch", [](VerdictTest* t, VerdictUnit& u, ReversalRequest&) {
             t->sqlMain(QStringLiteral("UPDATE OS_DISPONIVEL SET RME = 88 WHERE NR_OS = %1").arg(*u.os)); }, "PROTOCOLO RME 88", true},
        {"release on an expedition", [](VerdictTest* t, VerdictUnit& u, ReversalRequest&) {
             t->sqlMain(QStringLiteral("UPDATE OS_DISPONIVEL SET RMX = 77 WHERE NR_OS = %1").arg(*u.os)); }, "EXPEDIÇÃO RMX 77", true},
        {"revenue billed", [](VerdictTest* t, VerdictUnit&, ReversalRequest&) { t->sqlMain("UPDATE FATLOG_ARQRELFAT SET SPK = 715"); }, "JÁ FOI FATURADA", true},
    };
    int os = 1400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerdictUnit u = approved(os);
        ReversalRequest r = request();
        c.change(this, u, r);
        ui->clear();
        const step::Result<> admitted = CONSISTE_ESTORNO(u, r);
        ASSERT_TRUE(admitted.refused());
        EXPECT_TRUE(admitted.refusal().text.contains(QString::fromUtf8(c.message))) << admitted.refusal().text.toStdString();
        if (c.ofTheOrder) {
            const step::Result<qint64> reversed = ESTORNAR_VEREDITO(u, r);
            ASSERT_TRUE(reversed.refused());
            EXPECT_EQ(reversed.refusal().text, admitted.refusal().text);
        }
        EXPECT_TRUE(ui->messages.isEmpty());
        EXPECT_EQ(rows("SIS_REG_ESTORNO") + rows("SIS_REG_ESTORNO_DETALHE"), 0);
        EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{"450"});
        EXPECT_EQ(rows("OS_DISPONIVEL", QStringLiteral("NR_OS = %1").arg(os)), 1);
        EXPECT_EQ(rows("FATLOG_ARQRELFAT_SERV", QStringLiteral("NR_OS = %1").arg(os)), 1);
        sql("VANTORIS", "UPDATE FATLOG_ARQRELFAT SET SPK = 714");
        ++os;
    }
}
