#include "VerdictFixture.h"
#include "tests/support/TestDay.h"

#include "quality/VerdictReversal.h"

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
    // An approved, billed and released order whose purchase-order line was tied to it.
    VerdictUnit approved(int os, const QString& ccsp = "11") {
        addOrder(os);
        sql("VANTORIS", QStringLiteral("INSERT INTO fin_occ_arqpedido_detalhe (IDocc, NR_OCC, cFamProd, NR_OS, vOC, SPK, SIT_REG) VALUES (%1, 8001, 3, %1, 500, 739, 'E');"
                                       "INSERT INTO FISCAL_LFRELRETORNO (NR_OS, SIT_REG) VALUES (%1, 'E');").arg(os));
        VerdictUnit u = unit(os, "4", ccsp);
        u.LBLTFOP = "2"; u.LBLTPL_OCC = "2"; u.LBLcTFC = "2"; u.LBLIDocc = QString::number(os); u.LBLcFamProd = "3";
        EXPECT_TRUE(CONCLUIR_UNIDADE(u));
        VerdictUnit r = u;
        r.LBLPKE = "9310";
        r.LBLPRC = "15999";
        r.LBLSPK = "450";
        return r;
    }
    ReversalRequest request() {
        ReversalRequest r;
        r.reasons = CARREGAR_JUSTIFICATIVAS("9310");
        r.CMBJUSTIFICATIVA = "ERRO DE AUDITORIA";
        r.LBLCES = OBTER_CES(r.CMBJUSTIFICATIVA);
        r.TXTJUSTIFICATIVA = "Aprovada por engano, 'urgente' \"x\"";
        return r;
    }
};

TEST_F(ReversalTest, ReasonListAndCode) {
    EXPECT_EQ(CARREGAR_JUSTIFICATIVAS("9310"), (QStringList{"CLIENTE DESISTIU", "ERRO DE AUDITORIA", "ERRO DE AUDITORIA"}));
    EXPECT_EQ(OBTER_CES("ERRO DE AUDITORIA"), "3");
    EXPECT_EQ(OBTER_CES("NENHUM"), "0");
    EXPECT_EQ(OBTER_CES(""), "");
}

TEST_F(ReversalTest, ConfirmedReversalUndoesReleaseBillingAndPurchaseOrderTie) {
    VerdictUnit u = approved(1100);
    const QString idfat = one("VANTORIS", "SELECT IDFat FROM FATLOG_ARQRELFAT").toString();
    ReversalRequest r = request();
    ui->clear();
    ui->answer(ui::vbYes);
    ASSERT_TRUE(ESTORNAR_VEREDITO(u, r));
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[0].text.toStdString(), "CONFIRMA O ESTORNO DA AUDITORIA ->OS NR >>>>> 1100 ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO ! Muito Cuidado para não Estornar o Processo Errado");
    EXPECT_EQ(ui->messages[0].title.toStdString(), "ATENÇÃO");
    EXPECT_EQ(ui->messages[0].buttons(), int(ui::vbYesNo));
    EXPECT_EQ(ui->messages[1].text.toStdString(), "Processo Estornado Com Sucesso!!! Evite Estornos!!!!");

    EXPECT_EQ(row("SIS_REG_ESTORNO", {"PKE", "CTRL", "NR_CTRL", "CES", "JUSTIFICATIVA", "CUS", "DT_EM", "HR_EM", "SIT_REG"}, "NR_REGEST = " + r.LBLREGESTORNO),
              (QStringList{"9310", "OS", "1100", "3", "Aprovada por engano, 'urgente' \"x\"", "1", isoToday(), "09:30:00", "E"}));
    EXPECT_EQ(row("SIS_REG_ESTORNO_DETALHE", {"TABELA", "CAMPO", "INFORMACAO"}, "NR_REGEST = " + r.LBLREGESTORNO),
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
    ui->clear();
    ui->answer(ui::vbYes);
    EXPECT_FALSE(ESTORNAR_VEREDITO(u, r));
    EXPECT_TRUE(ui->last().text.contains("NADA FOI ESTORNADO"));
    EXPECT_EQ(rows("SIS_REG_ESTORNO"), 1);
}

TEST_F(ReversalTest, StatusToRestoreFollowsTheServiceAccount) {
    struct Case { const char* ccsp; const char* spk; };
    const Case cases[] = {{"16", "403"}, {"416", "402"}, {"19", "400"}, {"13", "400"}, {"11", "400"}};
    int os = 1200;
    for (const Case& c : cases) {
        VerdictUnit u = approved(os, c.ccsp);
        if (QString(c.ccsp) == "416" || QString(c.ccsp) == "19") u.LBLIBM = "N";
        ReversalRequest r = request();
        ui->answer(ui::vbYes);
        ASSERT_TRUE(ESTORNAR_VEREDITO(u, r)) << c.ccsp << ui->texts().join("\n").toStdString();
        EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{c.spk}) << c.ccsp;
        ++os;
    }
}

TEST_F(ReversalTest, ACustomerNotTiedKeepsItsPurchaseOrderLine) {
    VerdictUnit u = approved(1300);
    u.LBLTPL_OCC = "1";   // the tie rule does not hold: the reversal frees nothing
    ReversalRequest r = request();
    ui->answer(ui::vbYes);
    ASSERT_TRUE(ESTORNAR_VEREDITO(u, r));
    EXPECT_EQ(row("fin_occ_arqpedido_detalhe", {"NR_OS", "SPK"}, "IDocc = 1300"), (QStringList{"1300", "737"}));
    EXPECT_EQ(row("FISCAL_LFRELRETORNO", {"NR_OCC"}, "NR_OS = 1300"), QStringList{"8001"});
}

TEST_F(ReversalTest, RefusalsWriteNothing) {
    struct Case { const char* name; std::function<void(VerdictTest*, VerdictUnit&, ReversalRequest&)> change; const char* message; bool asks; };
    const Case cases[] = {
        {"no reason", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.CMBJUSTIFICATIVA.clear(); }, "Motivo da Justificativa do Estorno", false},
        {"reason not offered", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.CMBJUSTIFICATIVA = "OUTRO"; }, "Motivo da Justificativa do Estorno", false},
        {"no justification", [](VerdictTest*, VerdictUnit&, ReversalRequest& r) { r.TXTJUSTIFICATIVA = " "; }, "Justificativa do Estorno", false},
        {"release on a dispatch", [](VerdictTest* t, VerdictUnit& u, ReversalRequest&) {
             t->sqlMain(QStringLiteral("UPDATE OS_DISPONIVEL SET RME = 88 WHERE NR_OS = %1").arg(u.LBLOS)); }, "PROTOCOLO RME 88", false},
        {"release on an expedition", [](VerdictTest* t, VerdictUnit& u, ReversalRequest&) {
             t->sqlMain(QStringLiteral("UPDATE OS_DISPONIVEL SET RMX = 77 WHERE NR_OS = %1").arg(u.LBLOS)); }, "EXPEDIÇÃO RMX 77", false},
        {"revenue billed", [](VerdictTest* t, VerdictUnit&, ReversalRequest&) { t->sqlMain("UPDATE FATLOG_ARQRELFAT SET SPK = 715"); }, "JÁ FOI FATURADA", false},
        {"answer no", [](VerdictTest*, VerdictUnit&, ReversalRequest&) {}, "CONFIRMA O ESTORNO", true},
    };
    int os = 1400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VerdictUnit u = approved(os);
        ReversalRequest r = request();
        c.change(this, u, r);
        ui->clear();
        ui->answer(ui::vbNo);
        EXPECT_FALSE(ESTORNAR_VEREDITO(u, r));
        ASSERT_FALSE(ui->messages.isEmpty());
        EXPECT_TRUE(ui->last().text.contains(QString::fromUtf8(c.message))) << ui->last().text.toStdString();
        EXPECT_EQ(rows("SIS_REG_ESTORNO") + rows("SIS_REG_ESTORNO_DETALHE"), 0);
        EXPECT_EQ(row("OS_ARQUIVO_POSICAO", {"SPK"}, QStringLiteral("NR_OS = %1").arg(os)), QStringList{"450"});
        EXPECT_EQ(rows("OS_DISPONIVEL", QStringLiteral("NR_OS = %1").arg(os)), 1);
        EXPECT_EQ(rows("FATLOG_ARQRELFAT_SERV", QStringLiteral("NR_OS = %1").arg(os)), 1);
        sql("VANTORIS", "UPDATE FATLOG_ARQRELFAT SET SPK = 714");
        ++os;
    }
}
