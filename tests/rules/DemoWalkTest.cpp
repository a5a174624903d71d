/*
 * Takes demo service orders, receipts, dispatches and a remittance through their process gates,
 * then checks what two status-changing calls leave in the tables. The fixture loads the demo rows
 * for each test and sets the working date from the scripted machine. Message boxes pile up within
 * a test, so the checks for an empty list come before the first expected refusal.
 */
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/dispatch/ProcessRulesDispatch.h"
#include "rules/receipt/ProcessRulesReceipt.h"
#include "rules/dispatch/ProcessRulesRemittance.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "rules/receipt/ProcessRulesStock.h"
#include "tests/support/DbFixture.h"
#include "tests/support/Rulings.h"

using testing_support::asShown;

// The demo data walks the main road of each gate.
class RulesDemo : public testing_support::DbFixture {
protected:
    RulesDemo() { m_setKind = testing_support::DbSet::Kind::Demo; }
    void SetUp() override {
        DbFixture::SetUp();
        loadDemo();
        // This date comes from the scripted machine's clock, not from the database server.
        login::edit().workingDate = ui::ScriptedMachine::today();
    }
};

TEST_F(RulesDemo, ServiceOrdersWaitingForAuditAndAudited) {
    QString key = QStringLiteral("1001");
    QString used;
    // The result is the order number, while the optional last argument receives the key in another
    // form: 1001 comes back as P001001. The other calls leave that argument out.
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(1186, QStringLiteral("CTRLI"), key, &used)), 1001);
    EXPECT_EQ(used, QStringLiteral("P001001"));
    key = QStringLiteral("SN-DEMO-1003");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(1186, QStringLiteral("SERIE"), key)), 1003);
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty());
    key = QStringLiteral("1002");
    // A refused order gives 0 instead of its number, and the reason is read from the newest box.
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(1187, QStringLiteral("OS"), key)), 0);
    EXPECT_EQ(testing_support::boxes().last().text, QStringLiteral("Status do Processo->> 450-AUDITADO PELA QUALIDADE, Por Favor Verifique Ordem de Serviço ja Foi Auditada"));
    key = QStringLiteral("1004");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(1186, QStringLiteral("OS"), key)), 0);
    EXPECT_TRUE(testing_support::boxes().last().text.startsWith(QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO")));
    key = QStringLiteral("1006");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(1189, QStringLiteral("OS"), key)), 1006);
    key = QStringLiteral("1005");
    EXPECT_EQ(asShown(VALIDAR_PROCESSO_OS(192, QStringLiteral("OS"), key)), 1005);
}

TEST_F(RulesDemo, ReceiptProtocolsAndDispatches) {
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMR(182, 2001)));
    EXPECT_TRUE(asShown(VALIDAR_ENVIO_RMR(182, 1)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMR(176, 2002)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RMR(107, 2003)));
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.value(0).text.toStdString();
    EXPECT_EQ(OBTER_TE_COMPRA(2003), 3);
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(2003, 3, 177).ok());
    // The stock book call was given 177, yet the fiscal row 9003 is expected at 110, so the
    // argument is not the value found here.
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = 9003")).toInt(), 110);
}

TEST_F(RulesDemo, InternalDispatchesAndRemittance) {
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RME(213, 3001)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RME(225, 3002)));
    EXPECT_TRUE(asShown(VALIDAR_PROCESSO_RME(219, 3003)));
    EXPECT_TRUE(testing_support::boxes().messages.isEmpty()) << testing_support::boxes().messages.value(0).text.toStdString();
    EXPECT_TRUE(ESTORNAR_RMT_CTRLEPF(4001, 3004).ok());
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = 1006")).toInt(), 382);
    // The condition does not look at SIT_REG, so a row of RME 3004 left behind as inactive would
    // fail this too.
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("VIZOR_RME"), QStringLiteral("RME = 3004")), 0);
}
