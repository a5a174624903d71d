#include "rules/receipt/ProcessRulesStock.h"
#include "tests/rules/ProcessRulesTest.h"

using namespace rules_test;

namespace {

class StockWrites : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // RMR 10 entered by fiscal record 700 with two items; book rows of stock types 1 and 3, one annulled.
        sql(QStringLiteral("VANTORIS"),
            QStringLiteral("INSERT INTO FISCAL_ARQLF_ARQENTRADA (RMR, NR_FISCAL) VALUES (10, 700);"
                           "INSERT INTO FISCAL_ARQLF (NR_FISCAL, SPK) VALUES (700, 1), (701, 1);"
                           "INSERT INTO FISCAL_ARQLF_RELNOTA (NR_FISCAL, SPK) VALUES (700, 1), (700, 1), (701, 1);"
                           "INSERT INTO FISCAL_LFRELESTQVDA (RMR, SPK, SIT_REG) VALUES (10, 1, 'E'), (10, 1, 'X'), (11, 1, 'E');"
                           "INSERT INTO fiscal_lfrelestqserv (RMR, SPK, SIT_REG) VALUES (10, 1, 'E');"));
    }
    QString spks(const QString& table, const QString& where) {
        return one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT GROUP_CONCAT(SPK ORDER BY 1) FROM ") + table + QStringLiteral(" WHERE ") + where).toString();
    }
};

} // namespace

TEST_F(StockWrites, ItemChecks) {
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS(99), QStringLiteral("S"));
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS_STATUS(99), QStringLiteral("S"));
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, SPK, SIT_REG) VALUES (20, 421, 'E'), (20, 999, 'X'), (20, NULL, 'E');"));
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS(20), QStringLiteral("S"));
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, SPK, SIT_REG) VALUES (20, 110, 'E');"));
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS(20), QStringLiteral("N"));
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS_STATUS(20), QStringLiteral("S"));
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO VIZOR_RMR_RELDADOS (RMR, SPK, SIT_REG) VALUES (20, 30, 'X');"));
    EXPECT_EQ(VERIFICAR_RMR_RELDADOS_STATUS(20), QStringLiteral("N"));   // every item, whatever its record state
}

TEST_F(StockWrites, PurchaseStockType) {
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO COMPRA (RMR, TE, SIT_REG) VALUES (30, 8, 'X'), (31, NULL, 'E'), (32, 3, 'E');"));
    EXPECT_EQ(OBTER_TE_COMPRA(30), 0);
    EXPECT_EQ(OBTER_TE_COMPRA(31), 0);
    EXPECT_EQ(OBTER_TE_COMPRA(32), 3);
    EXPECT_EQ(OBTER_TE_COMPRA(33), 0);
}

TEST_F(StockWrites, StockBookStatusByStepAndType) {
    // Stock type 0: no book; the document and its items.
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 0, 177).ok());
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("110"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("110,110"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 10")), QStringLiteral("1,1"));
    // 178 with resale stock: book (active rows only), document and items.
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 1, 178).ok());
    EXPECT_EQ(spks(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 10 AND SIT_REG = 'E'")), QStringLiteral("421"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("SIT_REG = 'X' OR RMR = 11")), QStringLiteral("1,1"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("421,421"));
    // 178 with service stock: the items keep their status.
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 3, 190).ok());
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 3, 178).ok());
    EXPECT_EQ(spks(QStringLiteral("fiscal_lfrelestqserv"), QStringLiteral("RMR = 10")), QStringLiteral("421"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("421"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("104,104"));
    // 183: 203 in the book, 582 on the document.
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 3, 183).ok());
    EXPECT_EQ(spks(QStringLiteral("fiscal_lfrelestqserv"), QStringLiteral("RMR = 10")), QStringLiteral("203"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("582"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 701")), QStringLiteral("1"));
    // An RMR without an entry document: only the book.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO fiscal_lfrelestqserv (RMR, SPK, SIT_REG) VALUES (12, 1, 'E');"));
    EXPECT_TRUE(ATUALIZAR_STATUS_LIVRO_ESTOQUE(12, 3, 1161).ok());
    EXPECT_EQ(spks(QStringLiteral("fiscal_lfrelestqserv"), QStringLiteral("RMR = 12")), QStringLiteral("128"));
}

TEST_F(StockWrites, UnknownStepOrStockTypeIsRefusedAndWritesNothing) {
    struct Case { int type; int pke; QString text; };
    const std::vector<Case> cases = {
        {1, 184, QStringLiteral("PROCESSO NÃO PREVISTO PARA ATUALIZAR O STATUS DO LIVRO DE ESTOQUE - PKE >> 184 ,NENHUM STATUS FOI ALTERADO")},
        {6, 177, QStringLiteral("TIPO DE ESTOQUE NÃO PREVISTO PARA ATUALIZAR O STATUS DO LIVRO DE ESTOQUE - TE >> 6 ,NENHUM STATUS FOI ALTERADO")},
        {-1, 177, QStringLiteral("TIPO DE ESTOQUE NÃO PREVISTO PARA ATUALIZAR O STATUS DO LIVRO DE ESTOQUE - TE >> -1 ,NENHUM STATUS FOI ALTERADO")},
    };
    for (const Case& c : cases) {
        const step::Result<> r = ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, c.type, c.pke);
        ASSERT_TRUE(r.refused());
        EXPECT_EQ(r.refusal().text, c.text);
        EXPECT_EQ(r.refusal().title, V(QStringLiteral("999999")));
        EXPECT_EQ(r.refusal().style, 48);
    }
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("1"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 10")), QStringLiteral("1,1"));
}

TEST_F(StockWrites, AFailingWriteLeavesNoPartialStatus) {
    // The item table cannot be written: the book and document updates are undone with it.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("CREATE TRIGGER trava_relnota BEFORE UPDATE ON FISCAL_ARQLF_RELNOTA FOR EACH ROW "
                                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'bloqueado';"));
    EXPECT_ANY_THROW(ATUALIZAR_STATUS_LIVRO_ESTOQUE(10, 1, 177));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("RMR = 10")), QStringLiteral("1,1"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("1"));
    EXPECT_ANY_THROW(ATUALIZAR_STATUS_DOC_FISCAL(700, 0, 55));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("1"));
}

TEST_F(StockWrites, FiscalDocumentStatus) {
    EXPECT_TRUE(ATUALIZAR_STATUS_DOC_FISCAL(701, 9999, 0).ok());
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF"), QStringLiteral("NR_FISCAL = 701")), QStringLiteral("0"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 701")), QStringLiteral("0"));
    EXPECT_EQ(spks(QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 700")), QStringLiteral("1,1"));
}
