// A list read a part at a time: the parts one after the other are the whole list in its order,
// whatever its order (a key alone, a column with nulls and ties before it, two such columns),
// and a part deep in the list reads about as many rows as the first.
#include "common/ListParts.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

#include <QStringList>
#include <tuple>

using namespace testing_support;

namespace {

const QString DOC = QStringLiteral("VANTORIS_DOC");

class ListPartsTest : public DbFixture {
protected:
    void SetUp() override {
        DbFixture::SetUp();
        // Names that repeat (one in seven null, equal but for their case), statuses with nulls,
        // a tenth of the steps inactive.
        sql(DOC, QStringLiteral("INSERT INTO vantoris_doc_pke_processo (PKE, SEL, PRC, IDPKE, SIT_REG)"
                                " SELECT 500000 + seq, IF(seq % 7 = 0, NULL, CONCAT(IF(seq % 2 = 0, 'PASSO ', 'Passo '), seq % 13)),"
                                " 1, IF(seq % 5 = 0, NULL, seq % 3), IF(seq % 10 = 0, 'X', 'E') FROM seq_1_to_1200;"
                                "ANALYZE TABLE vantoris_doc_pke_processo;"));
    }
    static parts::List list(const QList<parts::Key>& order) {
        SqlText from;
        from.add(QStringLiteral(" FROM vantoris_doc_pke_processo AS A WHERE A.SIT_REG = ? AND A.PKE > ?"), {QStringLiteral("E"), 500000});
        return parts::List(QStringLiteral("SELECT A.PKE, A.SEL, A.IDPKE"), from, order);
    }
    static QStringList keys(db::Recordset& rs, int most = -1) {
        QStringList out;
        for (rs.MoveFirst(); !rs.EOF_() && (most < 0 || out.size() < most); rs.MoveNext()) out << rs[QStringLiteral("PKE")].toString();
        return out;
    }
    // Reads the next part of `rows` into `out`; false when it was the last.
    static bool nextPart(parts::List& l, int rows, QStringList& out) {
        const SqlText s = l.next(rows);
        db::Recordset rs(s.text, s.params);
        out += keys(rs, rows);
        if (rs.RecordCount() <= rows) return false;
        rs.MoveFirst();
        for (int i = 1; i < rows; ++i) rs.MoveNext();
        l.passed(rs);
        return true;
    }
    qint64 stepRowsRead() {
        return one(DOC, QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS WHERE TABLE_SCHEMA = DATABASE()"
                                       " AND TABLE_NAME = 'vantoris_doc_pke_processo'"))
            .toLongLong();
    }
    bool counted() { return countsRows(DOC); }
};

const parts::Key kPke{QStringLiteral("A.PKE"), QStringLiteral("PKE")};
const parts::Key kSel{QStringLiteral("A.SEL"), QStringLiteral("SEL"), true};
const parts::Key kStatus{QStringLiteral("A.IDPKE"), QStringLiteral("IDPKE"), true};

TEST_F(ListPartsTest, ThePartsTogetherAreTheWholeListInItsOrder) {
    const QList<QList<parts::Key>> orders{{kPke}, {kSel, kPke}, {kStatus, kSel, kPke}};
    db::ConnectionScope c(DOC);
    for (const QList<parts::Key>& order : orders) {
        const SqlText whole = list(order).whole();
        db::Recordset all(whole.text, whole.params);
        const QStringList want = keys(all);
        ASSERT_EQ(want.size(), 1080);
        for (int rows : {1, 7, 100, 1080, 5000}) {
            SCOPED_TRACE(std::to_string(order.size()) + " keys, parts of " + std::to_string(rows));
            parts::List l = list(order);
            QStringList got;
            int n = 0;
            while (nextPart(l, rows, got)) ASSERT_LT(++n, 2000);
            EXPECT_EQ(got, want);
            // The rest after a part is what the parts after it hold.
            if (rows == 100) {
                parts::List r = list(order);
                QStringList first;
                ASSERT_TRUE(nextPart(r, rows, first));
                const SqlText rest = r.rest();
                db::Recordset rs(rest.text, rest.params);
                EXPECT_EQ(first + keys(rs), want);
            }
        }
    }
}

TEST_F(ListPartsTest, ADeepPartReadsNoMoreRowsThanTheFirst) {
    if (!counted()) return;
    db::ConnectionScope c(DOC);
    for (const QList<parts::Key>& order : {QList<parts::Key>{kPke}, QList<parts::Key>{kSel, kPke}}) {
        parts::List l = list(order);
        QStringList got;
        qint64 before = stepRowsRead();
        ASSERT_TRUE(nextPart(l, 100, got));
        const qint64 first = stepRowsRead() - before;
        for (int i = 0; i < 7; ++i) ASSERT_TRUE(nextPart(l, 100, got));
        before = stepRowsRead();
        ASSERT_TRUE(nextPart(l, 100, got));
        const qint64 deep = stepRowsRead() - before;
        EXPECT_LE(deep, 250) << order.size();
        EXPECT_LE(deep, first + 50) << order.size();
    }
}

TEST_F(ListPartsTest, TheCountStopsAtItsBound) {
    db::ConnectionScope c(DOC);
    const SqlText most = list({kPke}).countUpTo(50);
    EXPECT_EQ(db::scalar(most.text, most.params).toInt(), 51);
    const SqlText all = list({kPke}).countUpTo(5000);
    EXPECT_EQ(db::scalar(all.text, all.params).toInt(), 1080);
}

// The count with a sum: the sum is of the first rows in the list's order (nulls adding
// nothing), whatever the order, and of every row when the list is within the bound.
TEST_F(ListPartsTest, TheCountsSumIsOfTheFirstRowsInOrder) {
    db::ConnectionScope c(DOC);
    for (const QList<parts::Key>& order : {QList<parts::Key>{kPke}, {kSel, kPke}, {kStatus, kSel, kPke}}) {
        const parts::List l = list(order);
        const SqlText whole = l.whole();
        db::Recordset rs(whole.text, whole.params);
        qint64 first50 = 0, all = 0;
        int n = 0;
        for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext(), ++n) {
            const qint64 v = rs[QStringLiteral("IDPKE")].toLong();
            all += v;
            if (n < 50) first50 += v;
        }
        for (const auto& [most, rows, sum] : {std::tuple{50, 51, first50}, std::tuple{5000, 1080, all}}) {
            const SqlText s = l.countUpTo(most, QStringLiteral("A.IDPKE"));
            db::Recordset got(s.text, s.params);
            EXPECT_EQ(got[0].toInt(), rows) << order.size() << ' ' << most;
            EXPECT_EQ(got[1].toLong(), sum) << order.size() << ' ' << most;
        }
    }
}

} // namespace
