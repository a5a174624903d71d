// A failing check prints what it compared in words (tests/support/Printers.h): without the
// printers the framework takes a text for a container and prints its characters as bytes.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace screens {
// A typed key as the screens' openers declare them.
struct PrintedKey {
    qint64 nr;
    std::optional<int> serie;
    QString kind;
    bool operator==(const PrintedKey&) const = default;
};
} // namespace screens

namespace {

TEST(PrintersTest, ValuesPrintAsTheirWords) {
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("NÃO \"FOI\"\nGRAVADO")), "\"NÃO \\\"FOI\\\"\\nGRAVADO\"");
    EXPECT_EQ(::testing::PrintToString(QString()), "null \"\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("rules/fiscal"), QString()}), "{\"rules/fiscal\", \"\"}");
    EXPECT_EQ(::testing::PrintToString(QVariant(QStringLiteral("x"))), "QVariant(QString, \"x\")");
    EXPECT_EQ(::testing::PrintToString(QVariant(42)), "QVariant(int, \"42\")");
    EXPECT_EQ(::testing::PrintToString(QVariant()), "QVariant(invalid)");
    EXPECT_EQ(::testing::PrintToString(QDate(2027, 2, 28)), "2027-02-28");
    EXPECT_EQ(::testing::PrintToString(screens::PrintedKey{460101, std::nullopt, QStringLiteral("NFE")}),
              "screens::PrintedKey{460101, (nullopt), \"NFE\"}");
}

TEST(PrintersTest, AFailingComparisonOfTwoTextsPrintsBoth) {
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringLiteral("rules/fiscal: not of the engine"), QString()),
                            "Which is: \"rules/fiscal: not of the engine\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(QStringList{QStringLiteral("a")}, (QStringList{QStringLiteral("a"), QStringLiteral("b")})),
                            "Which is: {\"a\", \"b\"}");
}

} // namespace
