#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbTest.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class StatementValuesTest : public DbTest {
protected:
    // The value the driver's own prepared statement gives for the first column.
    QVariant throughDriver(const QString& sql, const QVariantList& params = {}) {
        QSqlQuery q(db::CONEXAO_BANCO());
        q.setForwardOnly(true);
        EXPECT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
        for (const QVariant& p : params) q.addBindValue(p);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next()) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.value(0);
    }
    void expectSame(const QString& sql, const QVariantList& params = {}) {
        const QVariant driver = throughDriver(sql, params);
        db::Recordset rs(sql, params);
        ASSERT_FALSE(rs.EOF_()) << sql.toStdString();
        const QVariant ours = rs[0].value();
        EXPECT_STREQ(ours.typeName(), driver.typeName()) << sql.toStdString();
        EXPECT_EQ(ours.isNull(), driver.isNull()) << sql.toStdString();
        EXPECT_EQ(ours, driver) << sql.toStdString() << ": " << ours.toString().toStdString() << " / " << driver.toString().toStdString();
        EXPECT_EQ(db::scalar(sql, params), driver) << sql.toStdString();
    }
};

TEST_F(StatementValuesTest, ColumnValuesAreWhatTheDriverGives) {
    db::ABRIR_CONEXAO(V);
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
    const QVariantList values = {
        QString(), QStringLiteral(""), QStringLiteral("O'Brien \\ %_ \"x\" 名前"), 42, -42, 4000000000u, true, false, 12.5, 0.1,
        qint64(9007199254740993LL), quint64(18446744073709551615ULL), QDate(2026, 12, 19), QDate(), QTime(14, 5, 9, 250), QTime(),
        QDateTime(QDate(2026, 12, 19), QTime(14, 5, 9)), QDateTime(), QByteArray("\x01\x02", 2), QByteArray(), QVariant(),
        QVariant(QMetaType(QMetaType::LongLong)), QVariant(QMetaType(QMetaType::QString)), QVariant::fromValue(short(-3)), QChar(u'Ç'),
    };
    for (const QVariant& v : values) {
        SCOPED_TRACE(v.typeName() ? v.typeName() : "invalid");
        expectSame(QStringLiteral("SELECT IFNULL(CAST(? AS CHAR(200)), 'NULL') AS V"), {v});
        expectSame(QStringLiteral("SELECT ? IS NULL AS V"), {v});
    }
}

TEST_F(StatementValuesTest, AStatementThatFailedRunsAgain) {
    db::ABRIR_CONEXAO(V);
    const QString insert = QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (?, ?)");
    db::Execute(insert, {1, QStringLiteral("A")});
    EXPECT_THROW(db::Execute(insert, {1, QStringLiteral("B")}), db::SqlError);   // the key is taken
    EXPECT_EQ(db::Execute(insert, {2, QStringLiteral("C")}), 1);
    EXPECT_EQ(db::lastInsertId(), 2);
    EXPECT_EQ(db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS > ?"), {QStringLiteral("D"), 0}), 2);
    EXPECT_EQ(count(V, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("NOME = 'D'")), 2);
}

} // namespace
