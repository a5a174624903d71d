// The deletions of the purchase-order form over the demo purchase 37501 (two part codes, their
// units, stock and sale books, entry books and an expense): every row removed and kept, and a
// failure on the last statement leaving all of them.
#include "purchasing/OrderDeletion.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

// Connection name used by the statements and counts in these tests.
const QString V = QStringLiteral("VANTORIS");

// The tests call the deletions directly, passing the purchase as the screen showed it, and judge
// them by row counts taken before and after.
class OrderDeletionTest : public DbTest {
protected:
    OrderDeletionTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
    // Rows of each table the whole deletion names, for the purchase, its receipt and its expense.
    QList<int> purchaseRows() {
        // The order of the counts is fixed, because the tests compare whole lists: five tables by
        // purchase, three by receipt, then the expenses.
        QList<int> n;
        for (const char* t : {"ESTOQUE_CPRA", "ESTOQUE_CPRA_PEDIDO", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA", "FIN_DESPESA_RELDADOS"})
            n << count(V, QString::fromLatin1(t), QStringLiteral("nCPRA = 37501"));
        for (const char* t : {"FISCAL_LFENTRADA", "FISCAL_LFENTRADA_DETALHE", "FISCAL_LFRELVENDA"})
            n << count(V, QString::fromLatin1(t), QStringLiteral("RMR = 38301"));
        // 38403 and 38404 are inserted by the whole-purchase test; the other expense, 38401, comes
        // with the demo book.
        n << count(V, QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA IN (38401, 38403, 38404)"));
        return n;
    }
    // Carries the purchase, the receipt the screen showed and a part code. The code stays empty
    // when the whole purchase is deleted.
    static orderdeletion::Purchase purchase(const char* peca = "") {
        return orderdeletion::Purchase{37501, 38301, QString::fromLatin1(peca)};
    }
};

TEST_F(OrderDeletionTest, AWholePurchaseTakesEveryRowBookedAgainstItAndEveryExpenseLinkedToIt) {
    // A second expense linked only through the link table, and one naming the purchase itself.
    sql(V, QStringLiteral("INSERT INTO FIN_DESPESA (NR_DESPESA, vDESPESA, SIT_REG) VALUES (38403, 10, 'E'); "
                          "INSERT INTO FIN_DESPESA (NR_DESPESA, vDESPESA, nCPRA, SIT_REG) VALUES (38404, 20, 37501, 'E'); "
                          "INSERT INTO FIN_DESPESA_RELDADOS (nCPRA, NR_DESPESA, SIT_REG) VALUES (37501, 38403, 'E'), (37501, NULL, 'E')"));
    // Proves the rows exist before they are expected to vanish. The fifth count is one demo link
    // plus the two inserted, one of them without an expense. The last is 38401, 38403, known only
    // through its link, and 38404, known only through its own nCPRA.
    EXPECT_EQ(purchaseRows(), (QList<int>{1, 2, 3, 2, 3, 1, 2, 2, 3}));
    // Leaves out the three expenses that are to go, so the same figure must hold after the
    // deletion.
    const int others = count(V, QStringLiteral("FIN_DESPESA")) - 3;
    const step::Result<> o = orderdeletion::excluirCompra(purchase());
    ASSERT_TRUE(o.ok()) << o.refusal().text.toStdString();
    EXPECT_EQ(purchaseRows(), (QList<int>{0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // Every other expense, purchase and book row stays.
    EXPECT_EQ(count(V, QStringLiteral("FIN_DESPESA")), others);
    // Purchase 38202 is the control: its rows share the tables but not the number.
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELESTQVDA"), QStringLiteral("nCPRA = 38202")), 1);

    // Gone already: refused, nothing else touched.
    const step::Result<> again = orderdeletion::excluirCompra(purchase());
    EXPECT_FALSE(again.ok());
    // The refusal is flagged as a change since the purchase was shown, not as an ordinary one.
    EXPECT_TRUE(again.moved());
    EXPECT_EQ(count(V, QStringLiteral("FIN_DESPESA")), others);
}

// A purchase received elsewhere after the screen showed it unreceived (or under another receipt)
// is not deleted: the books its receipt now has would be left behind.
TEST_F(OrderDeletionTest, APurchaseReceivedSinceTheScreenShowedItIsNotDeleted) {
    // 38301 is also the receipt of purchase 37501, so its book rows already exist and a wrong
    // deletion would take them.
    sql(V, QStringLiteral("UPDATE ESTOQUE_CPRA SET RMR = 38301 WHERE nCPRA = 38202"));
    const QString moved = QStringLiteral("A COMPRA 38202 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI EXCLUÍDO");
    for (const char* peca : {"", "PM-3001"}) {
        const orderdeletion::Purchase shown{38202, std::nullopt, QString::fromLatin1(peca)};
        // An empty part code selects the whole-purchase deletion and PM-3001 the item deletion, so
        // both have to notice the receipt.
        const step::Result<> o = *peca ? orderdeletion::excluirItem(shown) : orderdeletion::excluirCompra(shown);
        // Stops here if the deletion went through, because the lines below read the refusal.
        ASSERT_TRUE(o.refused()) << "deleted a purchase received since it was shown, leaving its books: " << peca;
        EXPECT_TRUE(o.moved()) << peca;
        EXPECT_EQ(o.refusal().text, moved) << peca;
    }
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELVENDA"), QStringLiteral("RMR = 38301")), 2);
}

TEST_F(OrderDeletionTest, APurchaseNeverReceivedLeavesTheBooksOfOtherReceiptsAlone) {
    // Counted over the whole tables: with no receipt to go by, the deletion must not match any row
    // of these books.
    const int entries = count(V, QStringLiteral("FISCAL_LFENTRADA")), sales = count(V, QStringLiteral("FISCAL_LFRELVENDA"));
    ASSERT_TRUE(orderdeletion::excluirCompra(orderdeletion::Purchase{38202, std::nullopt, {}}).ok());
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 0);
    EXPECT_EQ(count(V, QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA = 38402")), 0);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFENTRADA")), entries);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELVENDA")), sales);
    // The expense of purchase 37501 stays, while 38402 went with its own purchase.
    EXPECT_EQ(count(V, QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA = 38401")), 1);
}

// A purchase whose receipt is stored as 0 is shown as never received, and deleted as one.
TEST_F(OrderDeletionTest, APurchaseWhoseReceiptIsStoredAsZeroIsDeletedAsNeverReceived) {
    // Stored 0 and a shown empty receipt have to count as equal, whereas 38301 against an empty
    // one is refused in the test further up.
    sql(V, QStringLiteral("UPDATE ESTOQUE_CPRA SET RMR = 0 WHERE nCPRA = 38202"));
    const step::Result<> o = orderdeletion::excluirCompra(orderdeletion::Purchase{38202, std::nullopt, {}});
    ASSERT_TRUE(o.ok()) << "a purchase shown as never received is refused as changed elsewhere: " << o.refusal().text.toStdString();
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA"), QStringLiteral("nCPRA = 38202")), 0);
}

TEST_F(OrderDeletionTest, AFailureOnTheLastStatementLeavesEveryRowAsItWas) {
    // Only the delete on ESTOQUE_CPRA fails. The deletions made before it in other tables must
    // then be undone, which the equal counts show.
    sql(V, QStringLiteral("CREATE TRIGGER tr_estoque_cpra_falha BEFORE DELETE ON ESTOQUE_CPRA FOR EACH ROW "
                          "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'falha na exclusao'"));
    const QList<int> before = purchaseRows();
    // A database error comes out as an exception and not as a refused result.
    EXPECT_ANY_THROW(orderdeletion::excluirCompra(purchase()));
    EXPECT_EQ(purchaseRows(), before);
    // The checks above are EXPECT and not ASSERT, so the trigger is dropped even when one of them
    // fails.
    sql(V, QStringLiteral("DROP TRIGGER tr_estoque_cpra_falha"));
}

TEST_F(OrderDeletionTest, AnItemGoesWithItsUnitsAndBookRowsButNeverTheLastOne) {
    // total counts the purchase's items whatever part is asked for; has tells whether that part is
    // among them.
    EXPECT_EQ(orderdeletion::itemsOf(37501, QStringLiteral("PM-3001")).total, 2);
    EXPECT_TRUE(orderdeletion::itemsOf(37501, QStringLiteral("PM-3001")).has);
    EXPECT_FALSE(orderdeletion::itemsOf(37501, QStringLiteral("MEM-240")).has);
    EXPECT_FALSE(orderdeletion::excluirItem(purchase("MEM-240")).ok());

    ASSERT_TRUE(orderdeletion::excluirItem(purchase("PM-3001")).ok());
    for (const char* t : {"ESTOQUE_CPRA_PEDIDO", "ESTOQUE_CPRA_PEDIDO_RELDADOS", "FISCAL_LFRELESTQVDA"}) {
        EXPECT_EQ(count(V, QString::fromLatin1(t), QStringLiteral("nCPRA = 37501 AND C_PECA = 'PM-3001'")), 0) << t;
        // The other part's rows must survive, which shows that the deletion goes by part code and
        // not by purchase alone.
        EXPECT_GT(count(V, QString::fromLatin1(t), QStringLiteral("nCPRA = 37501 AND C_PECA = 'FT-2001'")), 0) << t;
    }
    // The receipt had two rows in this book, one of which went with the item. The expense and the
    // entry book belong to the purchase as a whole and stay.
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFRELVENDA"), QStringLiteral("NR_RECEBIMENTO = 38301")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FIN_DESPESA"), QStringLiteral("NR_DESPESA = 38401")), 1);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_LFENTRADA"), QStringLiteral("RMR = 38301")), 1);

    // The only item left: refused, the purchase stays whole.
    const step::Result<> o = orderdeletion::excluirItem(purchase("FT-2001"));
    EXPECT_FALSE(o.ok());
    EXPECT_EQ(o.refusal().text, QStringLiteral("ESTE É O ÚNICO ITEM DA COMPRA - NADA FOI EXCLUÍDO"));
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_CPRA_PEDIDO"), QStringLiteral("nCPRA = 37501")), 1);
}

TEST_F(OrderDeletionTest, AbandoningASupplierOrderRemovesItAndItsItemsOnce) {
    // Makes sure there are items to remove; otherwise the zero counts below would prove nothing.
    ASSERT_GT(count(V, QStringLiteral("ESTOQUE_PCFOR_PEDIDO"), QStringLiteral("NR_PCFOR = 38001")), 0);
    ASSERT_TRUE(orderdeletion::abortarPedido(38001).ok());
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_PCFOR"), QStringLiteral("NR_PCFOR = 38001")), 0);
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_PCFOR_PEDIDO"), QStringLiteral("NR_PCFOR = 38001")), 0);
    EXPECT_EQ(count(V, QStringLiteral("ESTOQUE_PCFOR"), QStringLiteral("NR_PCFOR = 38002")), 1);
    // The order no longer exists, so a second call is refused instead of passing as done.
    EXPECT_FALSE(orderdeletion::abortarPedido(38001).ok());
}

} // namespace
