#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"

#include <QFile>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class IniCacheTest : public DbTest {
protected:
    QString currentDatabase() { return db::scalar(QStringLiteral("SELECT DATABASE()")).toString(); }
};

TEST_F(IniCacheTest, AFileChangedInPlaceOrReplacedIsReadAgain) {
    const QString doc = dbName(QStringLiteral("VANTORIS_DOC")), log = dbName(QStringLiteral("VANTORIS_LOG"));
    ASSERT_EQ(doc.size(), log.size());
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, doc}});
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(currentDatabase(), doc);
    // Rewritten at once with other contents of the same length.
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, log}});
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(currentDatabase(), log);
    // Replaced by another file, as an installer writes it.
    const QString tmp = iniFolder() + QStringLiteral("/novo");
    db::writeIniFiles(tmp, TestDatabase::socket(), m_db->clientUser(), m_db->clientPassword(), {{V, dbName(V)}});
    ASSERT_TRUE(QFile::remove(iniFolder() + QStringLiteral("/VANTORIS18.INI")));
    ASSERT_TRUE(QFile::rename(tmp + QStringLiteral("/VANTORIS18.INI"), iniFolder() + QStringLiteral("/VANTORIS18.INI")));
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    EXPECT_EQ(currentDatabase(), dbName(V));
    EXPECT_EQ(db::LINHA_INI, iniFolder() + QStringLiteral("/novo"));
}

} // namespace
