/*
 * Checks COPIAR_ITENS_NOTA, which copies the active item lines of a source document into a target
 * item table under a new key. Target and kind together choose the source table, and the result is
 * the number of rows written. The tests follow the values through the copy, then each pairing of
 * target and kind, refusals, a failure halfway and the caller's transaction. The user, date and
 * time stamped on the rows come from the sign-in and the scripted clock that the fixture sets.
 */
#include "rules/fiscal/FiscalItemRow.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"
#include "tests/support/SignIn.h"

#include <QDateTime>
#include <QSet>
#include <QSqlQuery>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class FiscalItemRowTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        g::resetAll();
        // User 7 and this date are expected again in CUS and DT_EM of the copied rows.
        signIn(7, QDate(2024, 3, 5));
        // A fixed time makes the HR_EM stamp predictable to the second.
        machine->setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)));
        // RMX 40 with three active lines, an annulled one, and another RMX's line.
        sql(V, QStringLiteral(
                   "INSERT INTO vizor_rmx_arqpedido (RMX, ITEM, CODPROD, xProd, cEan, cEanTrib, qCom, qTrib, vUnCom, vProd, vUnTrib,"
                   " vFrete, vSeguro, vDesc, vOutros, vNF, INDTOT, OP_ICMS, OP_IST, OP_IPI, OP_PIS, OP_COFINS, EnfAMCV, vIPI, pICMS,"
                   " vCredIcmsSN, SIT_REG) VALUES"
                   " (40, 1, 801, 'CABO 3\\' D''AGUA \\\\ X', NULL, '', 2.5, NULL, 10.1234, 25.31, NULL, 0, 12.5, NULL, 0.0001, NULL,"
                   "  NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1234.5, 18, 3.25, 'E'),"
                   " (40, 2, 802, 'FONTE', '7891', '7892', 1, 1, 100, 100, 100, 3, 0, 2, 0, 101, '0', 'N', 'S', 'S', 'N', 'N', 'S',"
                   "  NULL, NULL, NULL, 'E'),"
                   " (40, 3, 803, 'GABINETE', NULL, NULL, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
                   "  NULL, NULL, NULL, NULL, NULL, NULL, 'F'),"
                   " (40, 4, 804, 'ANULADO', NULL, NULL, 1, 1, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
                   "  NULL, NULL, NULL, NULL, NULL, 'X'),"
                   " (41, 1, 805, 'OUTRA RMX', NULL, NULL, 1, 1, 1, 1, 1, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,"
                   "  NULL, NULL, NULL, NULL, NULL, 'E');"));
    }
    void TearDown() override {
        g::resetAll();
        // Clears the signed-in user so that it does not carry over into another test.
        login::clear();
        DbFixture::TearDown();
    }
    // Reads one column of invoice 900 as text. The cast keeps the column's scale, so 2.5 reads
    // 2.5000, and null becomes the word NULL to tell it from an empty string.
    QString value(const QString& column, int item) {
        const QVariant v = one(V, QStringLiteral("SELECT CAST(%1 AS CHAR) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 900 AND ITEM = %2").arg(column).arg(item));
        return v.isNull() ? QStringLiteral("NULL") : v.toString();
    }
};

TEST_F(FiscalItemRowTest, OrderLinesBecomeTheItemRowsOfTheInvoiceWithTheValueRules) {
    // Kind 1 with this target reads the lines of RMX 40; 900 becomes NR_FISCAL and 502 the SPK of
    // each row.
    const step::Result<int> r = COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 40, 900, 502);
    EXPECT_FALSE(r.refused());
    EXPECT_EQ(r.value(), 3);
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("NR_FISCAL = 900")), 3);
    // 804 is the annulled line and 805 belongs to RMX 41.
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA"), QStringLiteral("CODPROD IN (804, 805)")), 0);
    struct Case {
        const char* column;
        int item;
        const char* expected;
    };
    // Missing values follow different rules by column. A null unit price, product total or vNF
    // becomes 0, but a null qTrib stays null. Freight, insurance, discount and other costs turn
    // from 0 into null, while 0.0001 is kept. A null cEan becomes SEM GTIN, yet an empty cEanTrib
    // stays empty. Null flags become S for OP_ICMS, OP_PIS and OP_COFINS, N for OP_IST, OP_IPI and
    // EnfAMCV, and INDTOT becomes 1.
    const Case cases[] = {
        {"xProd", 1, "CABO 3' D'AGUA \\ X"},   // quotes and backslashes as they were
        {"cEan", 1, "SEM GTIN"}, {"cEanTrib", 1, ""}, {"cEan", 2, "7891"},
        {"qCom", 1, "2.5000"}, {"qTrib", 1, "NULL"},
        {"vUnCom", 1, "10.1234"}, {"vUnCom", 3, "0.0000"}, {"vProd", 3, "0.0000"}, {"vUnTrib", 1, "0.0000"},
        {"vNF", 1, "0.0000"}, {"vNF", 2, "101.0000"},
        {"vFrete", 1, "NULL"}, {"vFrete", 2, "3.0000"}, {"vSeguro", 1, "12.5000"}, {"vSeguro", 2, "NULL"},
        {"vDesc", 1, "NULL"}, {"vDesc", 2, "2.0000"}, {"vOutros", 1, "0.0001"}, {"vOutros", 2, "NULL"},
        {"INDTOT", 1, "1"}, {"INDTOT", 2, "0"},
        {"OP_ICMS", 1, "S"}, {"OP_PIS", 1, "S"}, {"OP_COFINS", 1, "S"}, {"OP_IST", 1, "N"}, {"OP_IPI", 1, "N"}, {"EnfAMCV", 1, "N"},
        {"OP_ICMS", 2, "N"}, {"OP_IST", 2, "S"}, {"EnfAMCV", 2, "S"},
        {"vIPI", 1, "1234.5000"}, {"pICMS", 1, "18.0000"}, {"vCredIcmsSN", 1, "3.2500"},
        {"CUS", 1, "7"}, {"DT_EM", 3, "2024-03-05"}, {"HR_EM", 2, "14:30:15"}, {"SPK", 3, "502"}, {"SIT_REG", 3, "E"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(value(QString::fromLatin1(c.column), c.item), QString::fromUtf8(c.expected)) << c.column << " item " << c.item;
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(FiscalItemRowTest, EveryTargetTakesItsSourceAndKey) {
    // With nobody signed in the copy still works and leaves CUS null, which the row count below
    // uses.
    login::clear();
    // Each source gets its own product name. The number 5 exists in both zxtemp_rmx and
    // zxtemp_rmx_ctrlepf, so only the name shows which table was read.
    sql(V, QStringLiteral("INSERT INTO zxtemp_rmx (IDrmx, ITEM, xProd, SIT_REG) VALUES (5, 1, 'TRABALHO', 'E'), (5, 2, 'X', 'X');"
                          "INSERT INTO zxtemp_vda_pedido (idVDA, ITEM, xProd, SIT_REG) VALUES (6, 1, 'VENDA', 'E');"
                          "INSERT INTO zxtemp_rmx_ctrlepf (IDrmx, ITEM, xProd, SIT_REG) VALUES (5, 1, 'TERCEIRO', 'E');"
                          "INSERT INTO zxtemp_rmr (IDrmr, ITEM, xProd, SIT_REG) VALUES (8, 1, 'RECEBIDO', 'E');"
                          "INSERT INTO vizor_rmr_arqpedido (RMR, ITEM, xProd, SIT_REG) VALUES (9, 1, 'RMR', 'E');"
                          "INSERT INTO xml_relnota (VNRXML, ITEM, xProd, SIT_REG) VALUES (10, 1, 'XML', 'E');"));
    struct Case {
        const char* target;
        int kind;
        qint64 source, key;
        const char* keyColumn;
        const char* product;
    };
    // A kind has meaning only together with its target: 4 reads the sale lines for
    // vizor_rmx_arqpedido but the RMX lines for fiscal_arqlf_relnota. The keys 60 to 67 differ, so
    // rows of one case are not counted in another.
    const Case cases[] = {
        {"vizor_rmx_arqpedido", 2, 5, 60, "RMX", "TRABALHO"}, {"vizor_rmx_arqpedido", 4, 6, 61, "RMX", "VENDA"},
        {"VIZOR_RMX_ARQPEDIDO", 6, 5, 62, "RMX", "TERCEIRO"}, {"vizor_rmx_arqpedido", 5, 40, 63, "RMX", "FONTE"},
        {"vizor_rmr_arqpedido", 0, 8, 64, "RMR", "RECEBIDO"}, {"fiscal_arqlf_relnota", 0, 9, 65, "NR_FISCAL", "RMR"},
        {"fiscal_arqlf_relnota", 3, 10, 66, "NR_FISCAL", "XML"}, {"fiscal_arqlf_relnota", 4, 40, 67, "NR_FISCAL", "FONTE"},
    };
    for (const Case& c : cases) {
        const step::Result<int> r = COPIAR_ITENS_NOTA(QString::fromLatin1(c.target), c.kind, c.source, c.key, 1);
        EXPECT_FALSE(r.refused()) << c.target << " " << c.kind;
        // One case passes the target in capitals. Table names can be case-sensitive in MySQL, so
        // the counting query uses the lower-case form.
        const QString table = QString::fromLatin1(c.target).toLower();
        const QString where = QStringLiteral("%1 = %2 AND xProd = '%3'").arg(QLatin1String(c.keyColumn)).arg(c.key).arg(QLatin1String(c.product));
        EXPECT_EQ(count(V, table, where), 1) << c.target << " " << c.kind;
        // The number of rows under the new key must equal the reported result, and each of them
        // has no user.
        EXPECT_EQ(count(V, table, QStringLiteral("%1 = %2 AND CUS IS NULL").arg(QLatin1String(c.keyColumn)).arg(c.key)), r.value());
    }
    // An RMX's lines copied as another's: the three active ones under the new number.
    EXPECT_EQ(count(V, QStringLiteral("vizor_rmx_arqpedido"), QStringLiteral("RMX = 63")), 3);
}

TEST_F(FiscalItemRowTest, UnknownTargetOrKindCopiesNothing) {
    // Kind 2 is valid for vizor_rmx_arqpedido but not for the fiscal table, and 7 is not accepted
    // there either. OS is refused as a target too.
    for (const auto& [target, kind] : {std::pair{"fiscal_arqlf_relnota", 2}, std::pair{"fiscal_arqlf_relnota", 7},
                                       std::pair{"vizor_rmx_arqpedido; DROP TABLE OS", 1}, std::pair{"OS", 1}}) {
        const step::Result<int> r = COPIAR_ITENS_NOTA(QString::fromLatin1(target), kind, 40, 900, 1);
        // Stops before refusal() is read on a result that has none.
        ASSERT_TRUE(r.refused()) << target;
        EXPECT_TRUE(r.refusal().text.endsWith(QStringLiteral("NADA FOI GRAVADO"))) << r.refusal().text.toStdString();
    }
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA")), 0);
    // A document without active lines writes nothing.
    EXPECT_EQ(COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 99, 900, 1).value(), 0);
}

TEST_F(FiscalItemRowTest, AFailureOnTheThirdRowLeavesNone) {
    QSqlQuery q(TestDatabase::admin());
    ASSERT_TRUE(q.exec(QStringLiteral("USE `%1`").arg(dbName(V))));
    // The trigger lets items 1 and 2 in and raises an error on item 3, so the copy breaks after
    // rows have already been written.
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TRIGGER trava_item3 BEFORE INSERT ON FISCAL_ARQLF_RELNOTA FOR EACH ROW "
                                      "BEGIN IF NEW.ITEM = 3 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'item 3'; END IF; END")));
    EXPECT_ANY_THROW(COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 40, 900, 502));
    // Ends whatever transaction the exception left open before the count, so the zero covers the
    // copy and this rollback together.
    db::rollbackAll();
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA")), 0);
}

TEST_F(FiscalItemRowTest, TheCopyJoinsTheCallersTransaction) {
    {
        // This block ends without commit, so the destructor rolls the copy back. The copy must
        // therefore not commit on its own.
        db::Transaction tx;
        EXPECT_EQ(COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 40, 900, 502).value(), 3);
        db::ABRIR_CONEXAO(V);
        // Read inside the open transaction, where the three uncommitted rows are visible.
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = 900")).toInt(), 3);
        // The caller's step fails after the copy: nothing stays.
    }
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA")), 0);
    {
        db::Transaction tx;
        EXPECT_EQ(COPIAR_ITENS_NOTA(QStringLiteral("fiscal_arqlf_relnota"), 1, 40, 900, 502).value(), 3);
        // The same copy can run again under number 900 because the first block left nothing; with
        // the commit its rows stay.
        tx.commit();
    }
    EXPECT_EQ(count(V, QStringLiteral("FISCAL_ARQLF_RELNOTA")), 3);
}

// Uses no fixture, as the column list is read without a database.
TEST(FiscalItemRowColumns, TheOneListHoldsEveryNfeItemField) {
    const auto& cols = fiscalrow::itemColumns();
    // The size is asserted before first() and last(), which need a list that is not empty.
    ASSERT_EQ(cols.size(), 137);
    EXPECT_STREQ(cols.first().column, "Item");
    EXPECT_STREQ(cols.last().column, "EnfAMCV");
    QSet<QString> names;
    // MySQL compares column names without regard to case, so two entries differing only in case
    // would name one column and bring the set below 137.
    for (const auto& c : cols) names.insert(QString::fromLatin1(c.column).toLower());
    EXPECT_EQ(names.size(), 137);
}

} // namespace
