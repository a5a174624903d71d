#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

#include <QSet>

using namespace testing_support;

namespace {

class SchemaKeysTest : public DbFixture {
protected:
    // Column lists of the unique indexes (primary key included) of a table, "A,B".
    QStringList uniqueKeys(const QString& table) {
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY SEQ_IN_INDEX) FROM information_schema.STATISTICS"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND NON_UNIQUE = 0 GROUP BY INDEX_NAME"),
                         {table});
        QStringList keys;
        for (; !rs.EOF_(); rs.MoveNext()) keys << rs[0].toString().toUpper();
        db::FECHAR_CONEXAO();
        return keys;
    }
};

// A cluster replicates a table without a primary key unsafely (rows are found by a full
// scan on every node, and may differ), so every table of every database has one.
TEST_F(SchemaKeysTest, EveryTableHasAPrimaryKey) {
    int tables = 0;
    QStringList missing;
    for (const QString& purpose : {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_LOG"), QStringLiteral("PELUMA")}) {
        db::ABRIR_CONEXAO(purpose);
        // Two reads, not a subquery per table: each information_schema read opens the tables.
        QSet<QString> keyed;
        for (db::Recordset k(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLE_CONSTRAINTS"
                                            " WHERE TABLE_SCHEMA = DATABASE() AND CONSTRAINT_TYPE = 'PRIMARY KEY'"));
             !k.EOF_(); k.MoveNext())
            keyed.insert(k[0].toString());
        db::Recordset rs(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES"
                                        " WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = 'BASE TABLE'"));
        for (; !rs.EOF_(); rs.MoveNext(), ++tables)
            if (!keyed.contains(rs[0].toString())) missing << purpose + QLatin1Char('.') + rs[0].toString();
        db::FECHAR_CONEXAO();
    }
    EXPECT_GT(tables, 100);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

// Line numbers taken as the highest so far plus one are backed by a unique key on (document,
// line): a cluster node does not see another node's locking read, but two equal keys clash.
TEST_F(SchemaKeysTest, NumberedLinesHaveAUniqueKeyOnDocumentAndLine) {
    const std::pair<const char*, const char*> numbered[] = {
        {"OS_ARQUIVO_SERVICO_RELDETALHE", "NR_OS,ITEM"},
        {"FISCAL_ARQLF_RELNOTA", "NR_FISCAL,ITEM"},
        {"CHKLIST_DETALHE", "CHKLIST,ITEM"},
        {"MORVAN_ARQUIVO_VELDO_DETALHE", "NR_ICQ,ITEM"},
        {"CHKLIST_DETALHE", "PN_CLIENTE,ANO,WEK,SEQ_GERADA"},
    };
    for (const auto& [table, columns] : numbered)
        EXPECT_TRUE(uniqueKeys(QString::fromLatin1(table)).contains(QString::fromLatin1(columns))) << table << " " << columns;
}

} // namespace
