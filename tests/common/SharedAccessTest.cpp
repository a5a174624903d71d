/*
 * Holds the list of tables and columns that may reach a statement against the real schema, and
 * pins how a name is looked up in it. The first test reads three databases into a nested map, then
 * checks each listed entry against that map and gathers the misses into one message. The second
 * gives names straight to the lookups and expects either the listed spelling or a
 * ui::RuntimeError.
 */
#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"
#include "tests/support/DbFixture.h"

#include <QSet>

using namespace testing_support;

namespace {

class SharedAccessTest : public DbFixture {};

// Every name the program lets reach a statement is a table and column of the schema of
// that database, so a lookup by an allowed name never fails on the server.
TEST_F(SharedAccessTest, EveryAllowedTableAndColumnExistsInTheSchema) {
    QHash<QString, QHash<QString, QSet<QString>>> schema;   // purpose -> table -> columns, lower case
    // A listed table whose purpose is not named here finds an empty map below and is reported as
    // missing, so a new database must be added to this loop too.
    for (const QString& purpose : {QStringLiteral("VANTORIS"), QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA")}) {
        db::ABRIR_CONEXAO(purpose);
        // DATABASE() is the schema of the current connection, so the query has to run after the
        // connection for this purpose is opened.
        db::Recordset rs(QStringLiteral("SELECT LOWER(TABLE_NAME), LOWER(COLUMN_NAME) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE()"));
        for (; !rs.EOF_(); rs.MoveNext()) schema[purpose][rs[0].toString()].insert(rs[1].toString());
        db::FECHAR_CONEXAO();
    }
    // With an empty list the loop below would check nothing and the test would pass.
    ASSERT_FALSE(shared::knownTables().isEmpty());
    QStringList missing;
    QSet<QString> seen;
    for (const shared::KnownTable& k : shared::knownTables()) {
        // Lower case makes two entries that differ only in the case of the table name count as
        // one, as in VANTORIS.fin_receita_fatura.
        const QString key = k.purpose + QLatin1Char('.') + k.table.toLower();
        EXPECT_FALSE(seen.contains(key)) << "listed twice: " << key.toStdString();
        seen.insert(key);
        const auto table = schema.value(k.purpose).constFind(k.table.toLower());
        if (table == schema.value(k.purpose).constEnd()) {
            missing << key;
            continue;
        }
        for (const QString& c : k.columns)
            if (!table->contains(c.toLower())) missing << key + QLatin1Char('.') + c;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST_F(SharedAccessTest, NamesCompareWithoutCaseOrBlanksAndOthersAreRefused) {
    // The result is the listed spelling, not the caller's: blanks and capitals go here, while the
    // column below comes back in capitals.
    EXPECT_EQ(shared::knownTable(QStringLiteral("VANTORIS"), QStringLiteral(" FIN_RECEITA_FATURA ")), QStringLiteral("fin_receita_fatura"));
    EXPECT_EQ(shared::knownColumn(QStringLiteral("VANTORIS"), QStringLiteral("fin_receita_fatura"), QStringLiteral("nr_fatura")),
              QStringLiteral("NR_FATURA"));
    // The whole text has to match, so a listed name with more text behind it is refused.
    EXPECT_THROW(shared::knownTable(QStringLiteral("VANTORIS"), QStringLiteral("fin_receita_fatura; DROP TABLE OS")), ui::RuntimeError);
    EXPECT_THROW(shared::knownColumn(QStringLiteral("VANTORIS"), QStringLiteral("fin_receita_fatura"), QStringLiteral("SIT_REG")), ui::RuntimeError);
    // A table of one database is not known in another.
    EXPECT_THROW(shared::knownTable(QStringLiteral("PELUMA"), QStringLiteral("fin_receita_fatura")), ui::RuntimeError);
}

} // namespace
