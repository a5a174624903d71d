#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString P = QStringLiteral("PELUMA");

class TransactionTest : public DbFixture {
protected:
    void add(const char* name) { db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES (?)"), {QLatin1String(name)}); }
    int users() { return count(V, QStringLiteral("SIS_SRS_USUARIO")); }
    QString currentDatabase() { return db::scalar(QStringLiteral("SELECT DATABASE()")).toString(); }
};

TEST_F(TransactionTest, AnInnerScopeLeftWithoutCommitUndoesTheWholeTransaction) {
    {
        db::Transaction outer(V);
        add("OUTER");
        {
            db::Transaction inner(V);
            add("INNER");
            // the inner step gives up: no commit
        }
        add("AFTER");
        EXPECT_THROW(outer.commit(), db::SqlError);
    }
    EXPECT_EQ(users(), 0);

    // An inner scope that commits leaves the outer one in charge.
    {
        db::Transaction outer(V);
        add("A");
        {
            db::Transaction inner(V);
            add("B");
            inner.commit();
        }
        EXPECT_EQ(users(), 0);   // nothing is visible before the outer commit
        outer.commit();
    }
    EXPECT_EQ(users(), 2);
    EXPECT_FALSE(db::inTransaction());
}

TEST_F(TransactionTest, ALookupInsideATransactionGivesItsConnectionBack) {
    db::Transaction tx(V);
    add("A");
    {
        db::ConnectionScope lookup(P);
        EXPECT_EQ(currentDatabase(), dbName(P));
    }
    // Still the transaction's connection: the write belongs to it and goes with it.
    EXPECT_EQ(currentDatabase(), dbName(V));
    add("B");
    db::rollbackAll();
    EXPECT_EQ(users(), 0);
}

TEST_F(TransactionTest, ATransactionEndsOnItsOwnConnectionAndRestoresTheCurrentOne) {
    db::ABRIR_CONEXAO(P);
    {
        db::Transaction tx(V);
        add("A");
        db::ABRIR_CONEXAO(P);   // a caller's own switch inside the step
        tx.commit();
    }
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(currentDatabase(), dbName(P));
    {
        db::Transaction tx(V);
        add("B");
    }
    EXPECT_EQ(users(), 1);
    EXPECT_EQ(currentDatabase(), dbName(P));
}

TEST_F(TransactionTest, AStatementOnAnotherConnectionOfTheTransactionsPurposeIsRefused) {
    db::Transaction tx(V);
    add("A");
    // The purpose's file changes while the step runs: the same database, reached on a new connection.
    QHash<QString, QString> dbs{{V, dbName(V)}};
    db::writeIniFiles(iniFolder(), TestDatabase::socket().replace(QStringLiteral("/mysqld.sock"), QStringLiteral("/./mysqld.sock")),
                      m_db->clientUser(), m_db->clientPassword(), dbs);
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_THROW(add("OUTSIDE"), ui::RuntimeError);
    db::rollbackAll();
    EXPECT_EQ(users(), 0);
}

TEST_F(TransactionTest, TwoPurposesOnOnePhysicalConnectionShareItsTransaction) {
    // The settings file points at the main database with the same credentials.
    QHash<QString, QString> dbs{{P, dbName(V)}};
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), dbs);
    {
        db::Transaction tx(V);
        add("A");
        {
            db::Transaction inner(P);
            add("B");
            inner.commit();
        }
        EXPECT_EQ(users(), 0);
    }
    EXPECT_EQ(users(), 0);
}

} // namespace
