// The small book kept beside the large one (bench::TwoBooks): the two sets trade their tables
// and each keeps its triggers, and a trade the server refuses leaves every database of both
// where it stood, its triggers with it.
#include "bench/TwoBooks.h"
#include "db/Migrations.h"
#include "tests/support/DbFixture.h"
#include "tests/support/SchemaReads.h"

#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

using namespace testing_support;

namespace {

// A row the large book holds and the small one does not, in each database's step table.
constexpr int kMarker = 999999;

class TwoBooksTest : public DbFixture {
protected:
    struct Database {
        QString purpose, name;
    };
    // The set's databases, in the order the books trade them.
    static std::vector<Database> databasesOf(const TestDatabase& set) {
        std::vector<Database> out;
        QSet<QString> seen;
        for (auto it = set.databases().begin(); it != set.databases().end(); ++it)
            if (!seen.contains(it.value())) seen.insert(it.value()), out.push_back({it.key(), it.value()});
        return out;
    }
    static int triggers(const QString& database) {
        QSqlQuery q = runRead(TestDatabase::admin(), schema_reads::triggerNames(database));
        int n = 0;
        while (q.next()) ++n;
        return n;
    }
    static int markers(const QString& database) {
        QSqlQuery q(TestDatabase::admin());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM `%1`.`%2` WHERE PASSO = %3").arg(database, db::kStepTable).arg(kMarker));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // The large book: the small one with a marker row in each database.
    void grow() {
        for (const Database& d : databasesOf(*m_db))
            sql(d.purpose, QStringLiteral("INSERT INTO `%1` (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (%2, 'o livro grande', '', NOW());")
                               .arg(db::kStepTable)
                               .arg(kMarker));
    }
    // Each database of both sets holds its triggers, the benchmark's the book `inBook` and the
    // other set's the other one.
    void expectStanding(bench::TwoBooks& books, bench::Book inBook, const std::map<QString, int>& triggersOf, const char* when) {
        for (const Database& own : databasesOf(books.current())) {
            const std::string p = own.purpose.toStdString();
            const QString other = books.other().databases().value(own.purpose);
            EXPECT_EQ(markers(own.name), inBook == bench::Book::Large ? 1 : 0)
                << when << ": the " << (inBook == bench::Book::Large ? "large" : "small") << " book in the benchmark's " << p;
            EXPECT_EQ(markers(other), inBook == bench::Book::Large ? 0 : 1) << when << ": the other book in the other set's " << p;
            EXPECT_EQ(triggers(own.name), triggersOf.at(own.purpose)) << when << ": the benchmark's " << p << " keeps its triggers";
            EXPECT_EQ(triggers(other), triggersOf.at(own.purpose)) << when << ": the other set's " << p << " keeps its triggers";
        }
    }
    std::map<QString, int> triggersNow() {
        std::map<QString, int> out;
        for (const Database& d : databasesOf(*m_db)) out[d.purpose] = triggers(d.name);
        return out;
    }
};

TEST_F(TwoBooksTest, TheSetsTradeTheirTablesAndKeepTheirTriggers) {
    bench::TwoBooks books(*m_db);
    grow();
    const std::map<QString, int> triggersOf = triggersNow();
    ASSERT_GT(triggersOf.at(QStringLiteral("VANTORIS")), 0) << "the product table's triggers";
    books.use(bench::Book::Small);
    expectStanding(books, bench::Book::Small, triggersOf, "traded");
    books.use(bench::Book::Large);
    expectStanding(books, bench::Book::Large, triggersOf, "traded back");
}

TEST_F(TwoBooksTest, ATradeTheServerRefusesLeavesBothBooksWhereTheyStoodWithTheirTriggers) {
    bench::TwoBooks books(*m_db);
    grow();
    const std::map<QString, int> triggersOf = triggersNow();
    // The last database to trade cannot set its first table aside: every one before it has
    // traded by then, and must trade back.
    const Database last = databasesOf(*m_db).back();
    sql(last.purpose, QStringLiteral("CREATE TABLE bench_two_books_0 (X INT);"));
    try {
        books.use(bench::Book::Small);
        ADD_FAILURE() << "the books traded over a table in the way";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("could not trade their " + last.purpose.toStdString() + " tables"), std::string::npos) << e.what();
    }
    EXPECT_EQ(books.inUse(), bench::Book::Large);
    expectStanding(books, bench::Book::Large, triggersOf, "after the refused trade");
}

} // namespace
