/*
 * Reads one nine-row query twice, straight through the Qt SQL driver and through db::Recordset,
 * and expects the same nulls, values and types in each cell. The driver's rows then serve as the
 * reference for the grid that gridtable::fill builds from that same recordset. A value carried
 * over by mistake from the row before shows up as a mismatch.
 */
#include "forms/GridFill.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "tests/support/DbTest.h"

#include <QSqlError>
#include <QSqlQuery>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

// Rows that repeat the row before, change to a value of the same length, to null, to an
// empty text and back, in text, long text, binary and whole-number columns.
const char* kRows =
    "SELECT 1 AS K, 'ABC' AS T, REPEAT('x', 300) AS L, CAST('ab' AS BINARY) AS B, 7 AS N, CAST(5 AS SIGNED) AS G UNION ALL "
    "SELECT 2, 'ABC', REPEAT('x', 300), CAST('ab' AS BINARY), 7, 5 UNION ALL "
    "SELECT 3, 'ABD', CONCAT(REPEAT('x', 299), 'y'), CAST('ac' AS BINARY), 8, 5 UNION ALL "
    "SELECT 4, NULL, NULL, NULL, NULL, NULL UNION ALL "
    "SELECT 5, 'ABD', CONCAT(REPEAT('x', 299), 'y'), CAST('ac' AS BINARY), 8, 5 UNION ALL "
    "SELECT 6, '', '', CAST('' AS BINARY), 0, -5 UNION ALL "
    "SELECT 7, '', '', CAST('' AS BINARY), 0, -5 UNION ALL "
    "SELECT 8, 'ÁBC', REPEAT('x', 300), CAST('ab' AS BINARY), 7, 5 UNION ALL "
    "SELECT 9, 'ABC', REPEAT('x', 300), CAST('ab' AS BINARY), 7, 5";

class RepeatedValuesTest : public DbTest {};

TEST_F(RepeatedValuesTest, EveryRowReadsItsOwnValuesInTheRecordsetAndTheGrid) {
    db::ABRIR_CONEXAO(V);
    // The ORDER BY sorts the whole union, so row r is the same row in both reads and they can be
    // compared by index.
    const QString sql = QString::fromUtf8(kRows) + QStringLiteral(" ORDER BY K");
    QSqlQuery q(qtDriver(V));
    // Set before the query runs, as Qt requires. Such a result can't be walked back, so its rows
    // are copied into `driver`.
    q.setForwardOnly(true);
    ASSERT_TRUE(q.prepare(sql)) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    QList<QVariantList> driver;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 6; ++c) row << q.value(c);
        driver << row;
    }
    // Stops the test here on a short read, since the loops below index driver[0] to driver[8].
    ASSERT_EQ(driver.size(), 9);

    db::Recordset rs(sql);
    ASSERT_EQ(rs.RecordCount(), 9);
    for (int r = 0; r < 9; ++r, rs.MoveNext())
        for (int c = 0; c < 6; ++c) {
            SCOPED_TRACE(testing::Message() << "row " << r + 1 << ", column " << c);
            EXPECT_EQ(rs[c].isNull(), driver[r][c].isNull());
            EXPECT_EQ(rs[c].value(), driver[r][c]);
            // QVariant equality may convert between number types, so the type name is compared as
            // well.
            EXPECT_STREQ(rs[c].value().typeName(), driver[r][c].typeName());
        }

    // The grid shows each value as its text, a null as the column's text.
    const gridtable::Columns columns{{QStringLiteral("K"), 500, 1, QStringLiteral("K")},
                                     {QStringLiteral("T"), 500, 1, QStringLiteral("T"), gridtable::Fmt::Text, QStringLiteral("-")},
                                     {QStringLiteral("L"), 500, 1, QStringLiteral("L")},
                                     {QStringLiteral("N"), 500, 1, QStringLiteral("N"), gridtable::Fmt::Text, QStringLiteral("?")},
                                     {QStringLiteral("G"), 500, 1, QStringLiteral("G")}};
    ui::FlexGrid grid(QStringLiteral("GRIDTESTE"), nullptr);
    gridtable::layout(&grid, columns);
    const gridtable::Load load = gridtable::fill(&grid, columns, rs, -1, false);
    ASSERT_EQ(load.count, 9);
    // The nine data rows and one heading row, hence the r + 1 below.
    ASSERT_EQ(grid.Rows(), 10);
    // Query column for each grid column. The grid leaves out B, query column 3, so grid column 3
    // (N) reads query column 4.
    const int from[] = {0, 1, 2, 4, 5};
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 5; ++c) {
            const QVariant& v = driver[r][from[c]];
            // In the row with K = 4, T is expected as "-" and N as "?".
            const QString want = v.isNull() ? columns[c].text : v.toString();
            EXPECT_EQ(grid.TextMatrix(r + 1, c), want) << "row " << r + 1 << ", column " << c;
        }
}

} // namespace
