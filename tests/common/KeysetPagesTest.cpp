// A list read a part at a time from an index: the parts together are the whole list in its
// order (ties, nulls and the end of each range included), each part but the last holds the rows
// asked for, and a part deep in the list reads about as many rows as the first.
#include "common/KeysetPages.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"
#include "tests/support/RowsRead.h"

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class KeysetPagesTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // 3000 NF-e rows: numbers shared by runs of seven records, a record with two rows now
        // and then, and every eleventh row without a number.
        sql(V, QStringLiteral("INSERT INTO fiscal_arqlf_nfe_proprio (NR_FISCAL, NR_DF, SIT_REG)"
                              " SELECT 900000 + seq DIV 2, IF(MOD(seq, 11) = 0, NULL, 5000 - seq DIV 7), 'E' FROM seq_1_to_3000;"));
    }

    // The rows without a number by record, then the others in the order of the number's index.
    static QList<keyset::Range> ranges() {
        keyset::Range nulls;
        nulls.keys = {{QStringLiteral("K.NR_FISCAL"), QStringLiteral("NR_FISCAL")}, {QStringLiteral("K.ID"), QStringLiteral("ID")}};
        nulls.statement = [](const SqlText& after, int rows) {
            SqlText s;
            s << QStringLiteral("SELECT K.ID, K.NR_FISCAL, K.NR_DF FROM fiscal_arqlf_nfe_proprio K WHERE K.NR_DF IS NULL AND K.NR_FISCAL >= 900000");
            if (!after.isEmpty()) s.add(QStringLiteral(" AND ") + after.text, after.params);
            s.add(QStringLiteral(" ORDER BY K.NR_FISCAL, K.ID LIMIT ?"), {rows});
            return s;
        };
        keyset::Range numbered;
        numbered.keys = {{QStringLiteral("K.NR_DF"), QStringLiteral("NR_DF")},
                         {QStringLiteral("K.NR_FISCAL"), QStringLiteral("NR_FISCAL")},
                         {QStringLiteral("K.ID"), QStringLiteral("ID")}};
        numbered.statement = [](const SqlText& after, int rows) {
            SqlText s;
            s << QStringLiteral("SELECT K.ID, K.NR_FISCAL, K.NR_DF FROM fiscal_arqlf_nfe_proprio K FORCE INDEX (ix_nfe_proprio_nr_df_fiscal)"
                                " WHERE K.NR_DF IS NOT NULL AND K.NR_FISCAL >= 900000");
            if (!after.isEmpty()) s.add(QStringLiteral(" AND ") + after.text, after.params);
            s.add(QStringLiteral(" ORDER BY K.NR_DF, K.NR_FISCAL, K.ID LIMIT ?"), {rows});
            return s;
        };
        return {nulls, numbered};
    }

    QStringList whole() {
        QStringList out;
        shared::ConnectionScope conn(V);
        for (db::Recordset rs(QStringLiteral("SELECT ID FROM fiscal_arqlf_nfe_proprio WHERE NR_FISCAL >= 900000 ORDER BY NR_DF, NR_FISCAL, ID"));
             !rs.EOF_(); rs.MoveNext())
            out << rs[0].toString();
        return out;
    }
};

TEST_F(KeysetPagesTest, ThePartsTogetherAreTheWholeListInOrder) {
    const QStringList expected = whole();
    ASSERT_EQ(expected.size(), 3000);
    for (const int part : {1, 37, 273, 5000}) {
        keyset::Pages pages(V, ranges());
        QStringList got;
        QList<int> sizes;
        bool more = true;
        while (more) {
            int rows = 0;
            more = pages.next(part, [&](db::Recordset& rs) {
                for (; !rs.EOF_(); rs.MoveNext()) got << rs[QStringLiteral("ID")].toString();
                rows += rs.RecordCount();
            });
            sizes << rows;
            ASSERT_LE(sizes.size(), 3002) << part;
        }
        EXPECT_EQ(got, expected) << "parts of " << part;
        // Each part but the last holds what was asked, across the end of the first range too.
        for (int i = 0; i + 1 < sizes.size(); ++i) EXPECT_EQ(sizes[i], part) << "part " << i << " of " << part;
        EXPECT_TRUE(pages.atEnd());
        // Past the end nothing more is read.
        const int sent = pages.statements();
        EXPECT_FALSE(pages.next(part, [](db::Recordset&) { ADD_FAILURE() << "a row past the end"; }));
        EXPECT_EQ(pages.statements(), sent);
    }
}

TEST_F(KeysetPagesTest, APartDeepInTheListReadsNoMoreRowsThanTheFirst) {
    keyset::Pages pages(V, ranges());
    const auto part = [&] {
        const qint64 before = rowsRead(V);
        pages.next(50, [](db::Recordset&) {});
        return rowsRead(V) - before;
    };
    part();
    const qint64 early = part();
    // Deep in the numbered rows, among ties of one number.
    for (int i = 0; i < 40; ++i) part();
    const qint64 deep = part();
    EXPECT_LE(deep, early + 10) << "early part " << early;
    // A part of 50 rows reads about those rows, from the three ranges of its start.
    EXPECT_LE(deep, 50 * 2 + 20);
}

TEST(KeysetAfter, EachKeyIsARangeAfterTheKeysBeforeIt) {
    const SqlText one = keyset::after({{QStringLiteral("A.X"), QStringLiteral("X")}}, {5});
    EXPECT_EQ(one.text, QStringLiteral("((A.X > ?))"));
    EXPECT_EQ(one.params, (QVariantList{5}));
    const SqlText three = keyset::after({{QStringLiteral("A.X"), {}}, {QStringLiteral("A.Y"), {}}, {QStringLiteral("A.Z"), {}}}, {1, 2, 3});
    EXPECT_EQ(three.text, QStringLiteral("((A.X > ?) OR (A.X = ? AND A.Y > ?) OR (A.X = ? AND A.Y = ? AND A.Z > ?))"));
    EXPECT_EQ(three.params, (QVariantList{1, 1, 2, 1, 2, 3}));
    // No last row yet: no condition.
    EXPECT_TRUE(keyset::after({{QStringLiteral("A.X"), {}}}, {}).isEmpty());
}

} // namespace
