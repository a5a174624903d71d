#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class NewRowsTest : public DbFixture {
protected:
    QStringList names() {
        QStringList out;
        db::Recordset rs(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO ORDER BY CUS"));
        for (; !rs.EOF_(); rs.MoveNext()) out << rs[0].toString();
        return out;
    }
    static QStringList numbered(int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i) out << QStringLiteral("U%1").arg(i);
        return out;
    }
};

// Rows in the order added, in as many statements as the limit per statement takes: under it,
// at it and past it.
TEST_F(NewRowsTest, RowsGoInTheirOrderInAsManyStatementsAsTheLimitTakes) {
    db::ABRIR_CONEXAO(V);
    const struct {
        int rows, perStatement, statements;
    } cases[] = {{1, 3, 1}, {3, 3, 1}, {4, 3, 2}, {7, 3, 3}, {250, 0, 1}};
    for (const auto& c : cases) {
        db::Execute(QStringLiteral("DELETE FROM SIS_SRS_USUARIO"));
        db::NewRows rows(QStringLiteral("SIS_SRS_USUARIO"), c.perStatement);
        for (const QString& n : numbered(c.rows)) rows.row().set(QStringLiteral("NOME"), n).set(QStringLiteral("SPK"), c.rows);
        const quint64 before = db::statementCount();
        EXPECT_EQ(rows.Update(), c.statements) << c.rows;
        EXPECT_EQ(db::statementCount() - before, quint64(c.statements)) << c.rows;
        EXPECT_EQ(names(), numbered(c.rows)) << c.rows;
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_USUARIO WHERE SPK = ?"), {c.rows}).toInt(), c.rows);
    }
    // No row sends nothing.
    const quint64 before = db::statementCount();
    EXPECT_EQ(db::NewRows(QStringLiteral("SIS_SRS_USUARIO")).Update(), 0);
    EXPECT_EQ(db::statementCount(), before);
}

// A statement that fails in the middle of the rows (past the first statement) leaves none of
// the step's rows behind.
TEST_F(NewRowsTest, AFailureInTheMiddleLeavesNoneOfTheRows) {
    db::ABRIR_CONEXAO(V);
    {
        db::Transaction tx(V);
        db::NewRows rows(QStringLiteral("SIS_SRS_USUARIO"), 2);
        for (int cus : {901, 902, 903, 901, 905}) rows.row().set(QStringLiteral("CUS"), cus).set(QStringLiteral("NOME"), QStringLiteral("X"));
        EXPECT_THROW(rows.Update(), db::SqlError);
    }
    EXPECT_EQ(count(V, QStringLiteral("SIS_SRS_USUARIO")), 0);
}

// Every row names the columns of the first, in its order; a different row is refused before anything is sent.
TEST_F(NewRowsTest, ARowOfOtherColumnsIsRefusedBeforeAnythingIsSent) {
    db::ABRIR_CONEXAO(V);
    auto first = [](db::NewRows& r) { r.row().set(QStringLiteral("NOME"), QStringLiteral("A")).set(QStringLiteral("SPK"), 1); };
    {
        db::NewRows r(QStringLiteral("SIS_SRS_USUARIO"));
        first(r);
        EXPECT_THROW(r.row().set(QStringLiteral("SPK"), 1), ui::RuntimeError);
    }
    {
        db::NewRows r(QStringLiteral("SIS_SRS_USUARIO"));
        first(r);
        r.row().set(QStringLiteral("NOME"), QStringLiteral("B"));
        EXPECT_THROW(r.Update(), ui::RuntimeError);
    }
    EXPECT_EQ(count(V, QStringLiteral("SIS_SRS_USUARIO")), 0);
}

// A list of values runs in slices that each fit one statement beside the statement's own values.
TEST_F(NewRowsTest, AListRunsInSlicesThatFitOneStatement) {
    QVariantList list;
    for (int i = 0; i < db::kMostBound + 10; ++i) list << i;
    const QList<QVariantList> s = db::slices(list, 5);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].size(), db::kMostBound - 5);
    EXPECT_EQ(s[1].size(), 15);
    EXPECT_EQ(s[1].back().toInt(), db::kMostBound + 9);
    EXPECT_TRUE(db::slices({}, 0).isEmpty());

    db::ABRIR_CONEXAO(V);
    sql(V, QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME, SPK) VALUES (11, 'A', 1), (12, 'B', 1), (13, 'C', 1), (14, 'D', 2)"));
    EXPECT_EQ(db::ExecuteIn(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPK = ? WHERE CUS IN (%1) AND SPK = ?"), {7}, {11, 13, 14, 99}, {1}), 2);
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT GROUP_CONCAT(CUS ORDER BY CUS) FROM SIS_SRS_USUARIO WHERE SPK = 7")).toString(), QStringLiteral("11,13"));
    const quint64 before = db::statementCount();
    EXPECT_EQ(db::ExecuteIn(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPK = 0 WHERE CUS IN (%1)"), {}, {}), 0);
    EXPECT_EQ(db::statementCount(), before);
}

} // namespace
