/*
 * Runs the purchase rule checks against a seeded database and compares both their verdict and the
 * message box they leave behind. The shared set-up stores suppliers, supplier orders and purchase
 * requests that stand for different situations, such as active, inactive or without a status. Two
 * tests rewrite the status of one supplier or one order between calls, so a table of step and
 * status pairs can reuse the same rows. Boxes collect in a shared list, so each expectation about
 * a box has to follow its own call.
 */
#include "rules/purchase/PurchaseChecks.h"
#include "common/BusinessLookups.h"
#include "tests/support/Rulings.h"
#include "db/Sql.h"
#include "tests/rules/BusinessRulesTest.h"

using testing_support::asShown;

using namespace rules_b_test;

namespace {

const QString kAtencao = QStringLiteral("Atenção !");
const QString kVer = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");

class PurchaseChecksTest : public RulesBTest {
protected:
    void SetUp() override {
        RulesBTest::SetUp();
        statuses({150, 151, 554, 770, 774, 776, 835, 837, 840, 935});
        // Supplier 3001 is the one whose status changes, 3002 has an inactive register row and
        // 3003 has no status. Orders 1, 2 and 3 are linked at status 770 and differ only in
        // SIT_REG, while order 4 has no linked row. Requests 10 and 11 differ in type and status,
        // 12 is inactive and 13 has no status.
        sql(V, QStringLiteral(
                   "INSERT INTO SIS_RS_FORNECEDOR (CRS, IDtRS, SPK, SIT_REG) VALUES (3001, 4, 840, 'E'), (3002, 4, 840, 'X'), (3003, 4, NULL, 'E');"
                   "INSERT INTO SIS_RS_FORNECEDOR_CPRA (CRS) VALUES (3001), (3002), (3003);"
                   "INSERT INTO FIN_OCF (NR_OCF, SIT_REG) VALUES (1, 'E'), (2, 'X'), (3, 'Z'), (4, 'E');"
                   "INSERT INTO COMPRA_PCFOR_OCF (NR_OCF, SPK) VALUES (1, 770), (2, 770), (3, 770);"
                   "INSERT INTO COMPRA_SCPRA (NR_SCPRA, IDtSCPRA, SPK, SIT_REG) VALUES (10, 1, 150, 'E'), (11, 2, 151, 'E'), (12, 1, 150, 'X'), (13, 1, NULL, 'E');"));
    }
    void supplierSpk(int spk) { sql(V, QStringLiteral("UPDATE SIS_RS_FORNECEDOR SET SPK = %1 WHERE CRS = 3001").arg(spk)); }
    // The status sits on the linked COMPRA_PCFOR_OCF row, not on FIN_OCF. Only order 1 moves, so
    // orders 2 and 3 stay at 770 and their refusals end in ST770.
    void orderSpk(int spk) { sql(V, QStringLiteral("UPDATE COMPRA_PCFOR_OCF SET SPK = %1 WHERE NR_OCF = 1").arg(spk)); }
};

TEST_F(PurchaseChecksTest, SupplierRegistrationByStep) {
    // An empty text marks an admitted pair, and its style and title are then not compared.
    struct Case {
        int step, spk;
        QString text;
        int style;
        QString title;
    } cases[] = {
        {1330, 840, QStringLiteral("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO "), ui::vbInformation, kAtencao},
        {1332, 835, {}, 0, {}}, {1332, 840, {}, 0, {}},
        {1332, 837, kVer + QStringLiteral("ST837<- INFORME AO SUPERVISOR"), 0, ui::kAppTitle},
        {1025, 840, {}, 0, {}},
        {1025, 835, kVer + QStringLiteral("ST835<- INFORME AO SUPERVISOR-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO."), 0, ui::kAppTitle},
        {1333, 840, {}, 0, {}},
        {1333, 837, QStringLiteral("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "),
         ui::vbInformation, kAtencao},
        {1333, 835, kVer + QStringLiteral("ST835E INFORME AO SUPERVISOR"), 0, ui::kAppTitle},
        {1334, 837, {}, 0, {}},
        {1334, 840, QStringLiteral("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO "),
         ui::vbInformation, kAtencao},
        {152, 840, {}, 0, {}}, {152, 835, kVer + QStringLiteral("ST835<- INFORME AO SUPERVISOR"), 0, ui::kAppTitle},
        {999, 835, {}, 0, {}},
    };
    // 1332 at 837 must be refused with a box that names ST837, while 1332 at 840 must pass and
    // leave no box. shown() has to use up the box it matches, or the next admitted row would fail
    // on none().
    for (const Case& c : cases) {
        supplierSpk(c.spk);
        EXPECT_EQ(asShown(VERIFICAR_FORNECEDOR_COMPRA(3001, c.step)), c.text.isEmpty()) << c.step << " at " << c.spk;
        EXPECT_TRUE(c.text.isEmpty() ? none() : shown(c.text, c.style, c.title)) << c.step << " at " << c.spk;
    }
    // No registration, or no active register row: admitted, even for 1330.
    for (qint64 crs : {3002, 3999}) EXPECT_TRUE(asShown(VERIFICAR_FORNECEDOR_COMPRA(crs, 1330))) << crs;
    // No status: every step but 1330 passes.
    for (int step : {1332, 1025, 1333, 1334, 152}) EXPECT_TRUE(asShown(VERIFICAR_FORNECEDOR_COMPRA(3003, step))) << step;
    EXPECT_TRUE(none());
    EXPECT_FALSE(asShown(VERIFICAR_FORNECEDOR_COMPRA(3003, 1330)));
    testing_support::boxes().messages.clear();
    // The test opened no connection itself, and the checks must leave none current when they
    // return.
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(PurchaseChecksTest, SupplierOrderByStateAndStep) {
    const QString tail = QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ");
    struct Case {
        int step, spk;
        const char* text;   // nullptr: admitted
    } cases[] = {
        {1353, 770, nullptr},
        {1353, 774, "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,"},
        {1353, 776, "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,"},
        {1354, 770, nullptr}, {1356, 770, nullptr},
        {1356, 774, "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,"},
        {1354, 935, "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,"},
        {1357, 774, nullptr},
        {1357, 554, "POR FAVOR VERIFIQUE ,PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -"},
        {1357, 770, "POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,"},
        {1359, 935, "POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA ESTA ENCERRADA ,"},
        {1359, 776, "POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,"},
        {1359, 770, nullptr}, {1355, 935, nullptr}, {4242, 935, nullptr},
    };
    // Step 1354 at 935 expects its own opening, then the common tail, then ST935<-. fromUtf8
    // matters because the texts hold letters such as Ç and Ã, which take two bytes each in UTF-8.
    for (const Case& c : cases) {
        orderSpk(c.spk);
        EXPECT_EQ(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(1, c.step)), c.text == nullptr) << c.step << " at " << c.spk;
        EXPECT_TRUE(c.text ? shown(QString::fromUtf8(c.text) + tail + QStringLiteral("ST%1<-").arg(c.spk), ui::vbInformation) : none())
            << c.step << " at " << c.spk;
    }
    // Deleted and reversed orders are refused whatever the step; a missing one too.
    for (int step : {1355, 4242}) {
        // Neither step refuses order 1 at 935 in the table, which points to SIT_REG as the cause
        // here: X for order 2, Z for order 3.
        EXPECT_FALSE(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(2, step)));
        EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ST770<-"),
                          ui::vbInformation));
        EXPECT_FALSE(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(3, step)));
        EXPECT_TRUE(shown(QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ST770<-"),
                          ui::vbInformation));
    }
    EXPECT_FALSE(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(9, 1355)));
    EXPECT_TRUE(shown(QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA")));
    // No linked purchase order: no status, every step admitted.
    for (int step : {1353, 1354, 1357, 1359}) EXPECT_TRUE(asShown(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(4, step))) << step;
    EXPECT_TRUE(none());
}

TEST_F(PurchaseChecksTest, PurchaseRequestByTypeAndStatus) {
    // The arguments are step, type and request number. Step 706 admits request 10 at status 150
    // and step 707 admits request 11 at 151; the status refusals below swap the two.
    EXPECT_TRUE(asShown(OBTER_SOLICITACAO_COMPRA(706, 1, 10)));
    EXPECT_TRUE(asShown(OBTER_SOLICITACAO_COMPRA(707, 9999, 11)));   // any type
    EXPECT_TRUE(asShown(OBTER_SOLICITACAO_COMPRA(100, 2, 11)));
    EXPECT_TRUE(asShown(OBTER_SOLICITACAO_COMPRA(706, 1, 13)));      // no status
    EXPECT_TRUE(none());
    EXPECT_FALSE(asShown(OBTER_SOLICITACAO_COMPRA(707, 1, 10)));
    EXPECT_TRUE(shown(QStringLiteral("Por Favor Verificar o Processo ,status >>ST150")));
    EXPECT_FALSE(asShown(OBTER_SOLICITACAO_COMPRA(706, 2, 11)));
    EXPECT_TRUE(shown(QStringLiteral("Por Favor Verificar o Processo ,status >>ST151")));
    for (qint64 nr : {11, 12, 99}) {   // another type, inactive, missing
        EXPECT_FALSE(asShown(OBTER_SOLICITACAO_COMPRA(706, 1, nr))) << nr;
        EXPECT_TRUE(shown(QStringLiteral("Solicitação de Compra não Localizado"))) << nr;
    }
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(PurchaseChecksTest, SmallLookups) {
    sql(V, QStringLiteral(
               "INSERT INTO SIS_RS_CLIENTE_ESPECIFICO_IBM (CRS, IBM) VALUES (1, 'S'), (2, ''), (3, NULL), (4, 'X');"
               "UPDATE ZTR_STATUS SET OUT_PKE = 1186 WHERE SPK = 150;"
               "INSERT INTO SIS_PRODUTO_PARTN (cPARTN, PARTN) VALUES (1, 'PN-ABC'), (2, NULL);"
               "INSERT INTO sis_rs_cliente_partn (CRS, cPARTN) VALUES (10, 1), (11, 2), (12, 99);"
               "INSERT INTO FISCAL_LFRELESTQVDA (CODPROD, IDLESTQ, SPK, SIT_REG) VALUES (5, 1, 105, 'E'), (5, 1, 105, 'E'), (5, 1, 106, 'E'), (5, 1, 105, 'X'),"
               " (5, 2, 105, 'E');"
               "INSERT INTO SISINI_ACESSO (CUS, USUARIO, NA_SHA, SIT_REG) VALUES (1, 'A', 5, 'E'), (2, 'B', NULL, 'E'), (3, 'C', 9, 'X')"));
    // Empty, NULL and absent flags all read as N, while a stored X comes back unchanged, so the
    // answer is not limited to S and N.
    const struct {
        qint64 crs;
        const char* flag;
    } ibm[] = {{1, "S"}, {2, "N"}, {3, "N"}, {4, "X"}, {9, "N"}};
    for (const auto& c : ibm) EXPECT_EQ(OBTER_FLAG_CLIENTE_IBM(c.crs), QString::fromLatin1(c.flag)) << c.crs;
    EXPECT_EQ(OBTER_OUT_PKE_STATUS(150), 1186);
    EXPECT_EQ(OBTER_OUT_PKE_STATUS(151), 0);
    EXPECT_EQ(OBTER_OUT_PKE_STATUS(1), 0);
    EXPECT_EQ(OBTER_PARTN_CLIENTE(10), QStringLiteral("PN-ABC"));
    // Three gaps give the same word: 11 points to a product whose PARTN is NULL, 12 to a product
    // that does not exist, and 13 has no row.
    for (qint64 crs : {11, 12, 13}) EXPECT_EQ(OBTER_PARTN_CLIENTE(crs), QStringLiteral("AUSENTE")) << crs;
    EXPECT_EQ(OBTER_NA_SHA_ACESSO(1), 5);
    for (qint64 cus : {2, 3, 4}) EXPECT_EQ(OBTER_NA_SHA_ACESSO(cus), 0) << cus;
    EXPECT_FALSE(db::hasCurrentConnection());

    // Unlike the lookups above, the counts run between an explicit open and close, and must leave
    // this connection current afterwards.
    db::ABRIR_CONEXAO(V);   // the caller's connection
    // Of the five rows for product 5, four have IDLESTQ 1; one of these is at SPK 106 and one has
    // SIT_REG X, which leaves 2.
    EXPECT_EQ(CONTAR_ESTOQUE_VENDA(5, 1), 2);
    EXPECT_EQ(CONTAR_ESTOQUE_VENDA(5, 2), 1);
    EXPECT_EQ(CONTAR_ESTOQUE_VENDA(6, 1), 0);
    EXPECT_TRUE(db::hasCurrentConnection());
    db::FECHAR_CONEXAO();
    EXPECT_TRUE(none());
}

} // namespace
