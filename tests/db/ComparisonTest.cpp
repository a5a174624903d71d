/*
 * Checks db::eq and db::ne, first on fields built in memory, then on columns read from a database
 * server. The kind of the field on the left decides the rule: a text field compares as text even
 * with a number, while a numeric field compares by value even with text. Both tests use pairs that
 * a conversion to double would wrongly make equal.
 */
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbFixture.h"

using namespace testing_support;

namespace {

using Kind = db::Field::Kind;

TEST(ComparisonTest, ValuesCompareByTheirType) {
    // The two keys differ in the last of 44 digits, far past what a double holds, so comparing
    // them as numbers would call them equal.
    const QString key44 = QStringLiteral("35240112345678000190550010000012341000012345");
    const QString key44b = QStringLiteral("35240112345678000190550010000012341000012346");
    // A null that still has the string type; the table's last case uses an invalid QVariant
    // instead, and both must behave as null.
    const QVariant null = QVariant(QMetaType(QMetaType::QString));
    // Both results are listed because ne is not simply the opposite of eq: with a null on either
    // side both are false.
    struct Case { db::Field field; QVariant value; bool equal; bool unequal; };
    const Case cases[] = {
        // text as text
        {db::Field(key44), key44b, false, true},
        {db::Field(key44), key44, true, false},
        {db::Field(QStringLiteral("007")), QStringLiteral("7"), false, true},
        {db::Field(QStringLiteral("007")), 7, false, true},
        {db::Field(QStringLiteral("S")), QStringLiteral("S"), true, false},
        {db::Field(QStringLiteral("2")), 2, true, false},
        {db::Field(QStringLiteral("1.0")), 1, false, true},
        // integers exactly, also beyond a double's 53 bits
        {db::Field(qint64(9007199254740993LL)), qint64(9007199254740992LL), false, true},
        {db::Field(qint64(9007199254740993LL)), qint64(9007199254740993LL), true, false},
        {db::Field(quint64(18446744073709551615ULL)), QStringLiteral("18446744073709551615"), true, false},
        {db::Field(528), 528, true, false},
        {db::Field(528), QStringLiteral("528"), true, false},
        {db::Field(7), QStringLiteral("007"), true, false},
        {db::Field(0), false, true, false},
        // decimals exactly, as the driver gives them (their text)
        {db::Field(QStringLiteral("12.5000"), Kind::Decimal), 12.5, true, false},
        {db::Field(QStringLiteral("0.0000"), Kind::Decimal), 0, true, false},
        {db::Field(QStringLiteral("-0.0000"), Kind::Decimal), 0, true, false},
        {db::Field(QStringLiteral("0.1000"), Kind::Decimal), 0.1, true, false},
        {db::Field(QStringLiteral("1234567890123.4567"), Kind::Decimal), QStringLiteral("1234567890123.4568"), false, true},
        {db::Field(QStringLiteral("100.0000"), Kind::Decimal), 100, true, false},
        {db::Field(QStringLiteral("100.0000"), Kind::Decimal), QStringLiteral("abc"), false, true},
        {db::Field(0.3), 0.1 + 0.2, false, true},
        // a null is neither equal nor unequal
        {db::Field(null), QStringLiteral(""), false, false},
        {db::Field(QStringLiteral("")), null, false, false},
        {db::Field(QVariant()), 0, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(db::eq(c.field, c.value), c.equal) << c.field.toString().toStdString() << " = " << c.value.toString().toStdString();
        EXPECT_EQ(db::ne(c.field, c.value), c.unequal) << c.field.toString().toStdString() << " <> " << c.value.toString().toStdString();
    }
}

class ColumnComparisonTest : public DbFixture {};

TEST_F(ColumnComparisonTest, ColumnsReadFromTheServerKeepTheirType) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // The decimal has scale 4, so 12.5 comes back as 12.5000.
    db::Recordset rs(QStringLiteral("SELECT CAST(? AS CHAR(60)) AS CHAVE, CAST('007' AS CHAR(3)) AS CODIGO, CAST(12.5 AS DECIMAL(15,4)) AS VALOR,"
                                    " CAST(9007199254740993 AS SIGNED) AS GRANDE, CAST(0.25 AS DOUBLE) AS TAXA"),
                     {QStringLiteral("35240112345678000190550010000012341000012345")});
    EXPECT_FALSE(db::eq(rs[QStringLiteral("CHAVE")], QStringLiteral("35240112345678000190550010000012341000012346")));
    // Text keeps its leading zeros: as numbers 007 and 7 would be equal and ne would be false.
    EXPECT_TRUE(db::ne(rs[QStringLiteral("CODIGO")], QStringLiteral("7")));
    EXPECT_TRUE(db::eq(rs[QStringLiteral("VALOR")], 12.5));
    // 12.5000 and 12.50 differ as text but are the same decimal, so the column's type must survive
    // the read.
    EXPECT_TRUE(db::eq(rs[QStringLiteral("VALOR")], QStringLiteral("12.50")));
    // 9007199254740993 is 2^53 + 1; as a double it rounds to 9007199254740992 and the difference
    // is lost.
    EXPECT_TRUE(db::ne(rs[QStringLiteral("GRANDE")], qint64(9007199254740992LL)));
    // 0.25 is exact in binary, so equality holds without a tolerance.
    EXPECT_TRUE(db::eq(rs[QStringLiteral("TAXA")], 0.25));
}

} // namespace
