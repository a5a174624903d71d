/*
 * Runs statements through the db layer against a test database and checks what comes back, with
 * the Qt driver's own prepared statements as the reference for types, nulls and values.
 * expectSame() sends one query down both paths and compares the results; the column and
 * bound-value tests feed it lists of expressions and values. The other tests cover rerunning a
 * statement after a failure, the time counter, the refusal of mismatched value counts and exact
 * money. Each test opens the connection first, because the db calls name none and work on the
 * current one.
 */
#include "common/Money.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <optional>
#include <thread>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class StatementValuesTest : public DbFixture {
protected:
    // The value the driver's own prepared statement gives for the first column.
    QVariant throughDriver(const QString& sql, const QVariantList& params = {}) {
        QSqlQuery q(qtDriver(V));
        q.setForwardOnly(true);
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& p : params) q.addBindValue(p);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.value(0);
    }
    // Compares the first column of the first row only, so a query must give at least one row. It
    // runs three times: by the driver, as a Recordset and through scalar().
    void expectSame(const QString& sql, const QVariantList& params = {}) {
        const QVariant driver = throughDriver(sql, params);
        db::Recordset rs(sql, params);
        ASSERT_FALSE(rs.EOF_()) << sql.toStdString();
        const QVariant ours = rs[0].value();
        // QVariant equality converts between number types, so an int 1 equals a qlonglong 1; the
        // type name is what tells them apart.
        EXPECT_STREQ(ours.typeName(), driver.typeName()) << sql.toStdString();
        // A null QString equals an empty one, so nullness needs its own check.
        EXPECT_EQ(ours.isNull(), driver.isNull()) << sql.toStdString();
        EXPECT_EQ(ours, driver) << sql.toStdString() << ": " << ours.toString().toStdString() << " / " << driver.toString().toStdString();
        EXPECT_EQ(db::scalar(sql, params), driver) << sql.toStdString();
    }
};

TEST_F(StatementValuesTest, ColumnValuesAreWhatTheDriverGives) {
    db::ABRIR_CONEXAO(V);
    // CUS 7 is the row the expressions read; CUS 8 supplies the NULL name.
    sql(V, QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (7, 'JOSÉ ÇÃO'), (8, NULL);"
                          "INSERT INTO OS_ARQUIVO_SERVICO_RELDETALHE (NR_OS, ITEM, DT_EM, HR_EM, OBSERVACAO) VALUES (5, 1, '2026-02-03', '07:05:09', 'LONGA');"
                          "UPDATE OS_ARQUIVO_SERVICO_RELDETALHE SET OBSERVACAO = REPEAT('ação ', 3000)"));
    const char* expressions[] = {
        "CAST(1 AS SIGNED)", "100000000000", "CAST(-7 AS SIGNED)", "CAST(300 AS UNSIGNED)", "LAST_INSERT_ID()", "COUNT(*)", "YEAR('2026-01-01')",
        "CAST(12.5 AS DECIMAL(15,4))", "CAST(-12 AS DECIMAL(5,0))", "CAST(123456789012345.6789 AS DECIMAL(19,4))", "SUM(1.25)", "CAST(0.25 AS DOUBLE)",
        "1.5", "2e3", "CURDATE()", "CAST('0000-00-00' AS DATE)", "CAST('2024-01-02 03:04:05' AS DATETIME)", "CAST('2024-01-02 03:04:05.678' AS DATETIME(3))",
        "CAST('12:34:56' AS TIME)", "'txt'", "CONCAT('a', 1)", "CAST('x' AS BINARY)", "NULL", "CAST(NULL AS CHAR)", "CAST(NULL AS DECIMAL(10,2))",
        "CAST(NULL AS SIGNED)", "CAST(NULL AS DATE)", "REPEAT('x', 3000)", "CAST(REPEAT('é', 70000) AS CHAR)", "1 = 1",
        "(SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 7)", "(SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 8)",
        "(SELECT OBSERVACAO FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = 5)", "(SELECT HR_EM FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = 5)",
        "(SELECT DT_EM FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = 5)", "(SELECT ITEM FROM OS_ARQUIVO_SERVICO_RELDETALHE WHERE NR_OS = 5)",
    };
    // The WHERE leaves one row, so COUNT(*) gives 1 and SUM(1.25) gives 1.25, and the subqueries
    // bring in real columns with their declared types.
    for (const char* e : expressions) expectSame(QStringLiteral("SELECT %1 AS V FROM SIS_SRS_USUARIO WHERE CUS = 7").arg(QLatin1String(e)));
    // Columns of a table, several rows.
    db::Recordset rs(QStringLiteral("SELECT CUS, NOME FROM SIS_SRS_USUARIO ORDER BY CUS"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.columnName(1), QStringLiteral("NOME"));
    EXPECT_EQ(rs[QStringLiteral("NOME")].toString(), QStringLiteral("JOSÉ ÇÃO"));
    rs.MoveNext();
    EXPECT_TRUE(rs[QStringLiteral("NOME")].isNull());
}

TEST_F(StatementValuesTest, BoundValuesReachTheServerAsTheDriverSendsThem) {
    db::ABRIR_CONEXAO(V);
    // Several types appear both with a value and in null form. Some numbers sit past an edge:
    // 4000000000 exceeds a signed 32-bit integer, 9007199254740993 is 2^53 + 1, which a double
    // cannot hold, and 18446744073709551615 is the largest unsigned 64-bit value.
    const QVariantList values = {
        QString(), QStringLiteral(""), QStringLiteral("O'Brien \\ %_ \"x\" 名前"), 42, -42, 4000000000u, true, false, 12.5, 0.1,
        qint64(9007199254740993LL), quint64(18446744073709551615ULL), QDate(2026, 12, 19), QDate(), QTime(14, 5, 9, 250), QTime(),
        QDateTime(QDate(2026, 12, 19), QTime(14, 5, 9)), QDateTime(), QByteArray("\x01\x02", 2), QByteArray(), QVariant(),
        QVariant(QMetaType(QMetaType::LongLong)), QVariant(QMetaType(QMetaType::QString)), QVariant::fromValue(short(-3)), QChar(u'Ç'),
    };
    for (const QVariant& v : values) {
        // An invalid QVariant has no type name, so typeName() gives a null pointer for it.
        SCOPED_TRACE(v.typeName() ? v.typeName() : "invalid");
        // The cast makes the server's own text of the value the thing compared. IFNULL turns NULL
        // into a word, so the second query is what tells NULL from that text.
        expectSame(QStringLiteral("SELECT IFNULL(CAST(? AS CHAR(200)), 'NULL') AS V"), {v});
        expectSame(QStringLiteral("SELECT ? IS NULL AS V"), {v});
    }
}

TEST_F(StatementValuesTest, AStatementThatFailedRunsAgain) {
    db::ABRIR_CONEXAO(V);
    const QString insert = QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (?, ?)");
    db::Execute(insert, {1, QStringLiteral("A")});
    EXPECT_THROW(db::Execute(insert, {1, QStringLiteral("B")}), db::SqlError);   // the key is taken
    // The same text with a free key runs normally after the failure, and lastInsertId() below is
    // the key given here, 2.
    EXPECT_EQ(db::Execute(insert, {2, QStringLiteral("C")}), 1);
    EXPECT_EQ(db::lastInsertId(), 2);
    EXPECT_EQ(db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS > ?"), {QStringLiteral("D"), 0}), 2);
    EXPECT_EQ(count(V, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME = 'D'")), 2);
}

// The time a thread waits on its statements is counted whole: the server's own work, a
// transaction's begin and commit, and nothing of what the program does between them.
TEST_F(StatementValuesTest, TheWaitOnStatementsIsCountedWithTheServersWork) {
    db::ABRIR_CONEXAO(V);
    // The counter keeps adding up across statements, so the test works with differences from this
    // reading.
    const qint64 before = db::statementNanos();
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT SLEEP(0.05)")).toInt(), 0);
    const qint64 slept = db::statementNanos() - before;
    // 0.05 s is 50,000,000 ns; the upper bound of 2 s leaves room for a slow machine.
    EXPECT_GE(slept, 50'000'000);
    EXPECT_LT(slept, 2'000'000'000);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(db::statementNanos() - before, slept);   // the pause was the program's own
    {
        db::Transaction tx(V);
        db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (?, ?)"), {1, QStringLiteral("A")});
        tx.commit();
    }
    EXPECT_GT(db::statementNanos() - before, slept);
}

// A statement whose values do not match its marks is refused before it is sent: nothing runs,
// and the same statement with its values runs afterwards.
TEST_F(StatementValuesTest, AStatementGivenMoreOrFewerValuesThanMarksIsRefusedUnrun) {
    db::ABRIR_CONEXAO(V);
    sql(V, QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (1, 'A'), (2, 'B'), (3, 'C')"));
    struct Case {
        const char* sql;
        QVariantList values;
    };
    const Case cases[] = {
        {"UPDATE SIS_SRS_USUARIO SET NOME = 'X' WHERE CUS = CUS", {2}},              // the mark was forgotten: every row would change
        {"UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS = ?", {QStringLiteral("X")}},
        {"UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS = ?", {QStringLiteral("X"), 2, 3}},
        {"DELETE FROM SIS_SRS_USUARIO WHERE CUS = ?", {}},
        {"INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (?, 'X')", {4, QStringLiteral("Y")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_THROW(db::Execute(QString::fromLatin1(c.sql), c.values), db::SqlError);
        // Key and name are joined per row, so "1A,2B,3C" shows that no row changed, went away or
        // was added.
        EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(CUS, NOME ORDER BY CUS) FROM SIS_SRS_USUARIO")).toString(), QStringLiteral("1A,2B,3C"));
    }
    // The reading calls refuse too: first a mark without a value, then a value without a mark.
    EXPECT_THROW(db::Recordset(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?")), db::SqlError);
    EXPECT_THROW(db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1"), {1}), db::SqlError);
    // The text of the second case, now with both values, changes just row 2.
    EXPECT_EQ(db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS = ?"), {QStringLiteral("X"), 2}), 1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT GROUP_CONCAT(CUS, NOME ORDER BY CUS) FROM SIS_SRS_USUARIO")).toString(), QStringLiteral("1A,2X,3C"));
}

// Amounts of DECIMAL(19,4) columns keep every digit, past what a double holds.
TEST_F(StatementValuesTest, MoneyOfADecimalColumnIsTheServersDigits) {
    db::ABRIR_CONEXAO(V);
    sql(V, QStringLiteral("INSERT INTO FIN_TABVALSERV (CCSP, CODPROD, vSERV, SIT_REG) VALUES (1, 1, 123456789012345.6789, 'E'), (1, 2, -0.0001, 'E'),"
                          " (1, 3, NULL, 'E')"));
    const QString each = QStringLiteral("SELECT vSERV FROM FIN_TABVALSERV WHERE CODPROD = ?");
    const struct {
        int codprod;
        // An empty optional stands for NULL. A raw unit is one ten-thousandth, so fromRaw(-1) is
        // -0.0001.
        std::optional<Money> money;
    } cases[] = {{1, Money::fromDecimal(QStringLiteral("123456789012345.6789"))}, {2, Money::fromRaw(-1)}, {3, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codprod);
        db::Recordset rs(each, {c.codprod});
        ASSERT_FALSE(rs.EOF_());
        EXPECT_EQ(Money::fromField(rs[0]), c.money);
        EXPECT_EQ(Money::fromField(db::scalarField(each, {c.codprod})), c.money);
        // Here NULL counts as zero, where fromField() above keeps it apart as an empty optional.
        EXPECT_EQ(Money::orZero(rs[QStringLiteral("vSERV")]), c.money.value_or(Money()));
    }
    EXPECT_EQ(Money::fromRaw(1234567890123456789).toDecimalString(), QStringLiteral("123456789012345.6789"));
    // No row has CODPROD 99, and a missing row reads as a null field, just as a NULL column does.
    EXPECT_TRUE(db::scalarField(each, {99}).isNull());
}

} // namespace
