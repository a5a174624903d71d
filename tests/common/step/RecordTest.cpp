// A record filled from its screen by one label table, and its numbers read once from the texts.
#include "common/step/Record.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

struct Shown {
    QString LBLRME, LBLVALOR, LBLDATA, TXTOBS;
    std::optional<qint64> rme;
    std::optional<Money> valor;
    std::optional<QDate> data;
};

const step::Labels<Shown>& labels() {
    static const step::Labels<Shown> table = {
        {"LBLRME", &Shown::LBLRME, &Shown::rme},
        {"LBLVALOR", &Shown::LBLVALOR, &Shown::valor},
        {"LBLDATA", &Shown::LBLDATA, &Shown::data},
        {"TXTOBS", &Shown::TXTOBS},
    };
    return table;
}

TEST(RecordTest, TheTableFillsTheTextsByNameAndReadsTheirNumbersOnce) {
    const QHash<QString, QString> screen = {
        {QStringLiteral("LBLRME"), QStringLiteral(" 230001 ")},
        {QStringLiteral("LBLVALOR"), QStringLiteral("1.234,5")},
        {QStringLiteral("LBLDATA"), QStringLiteral("29/02/2028")},
        {QStringLiteral("TXTOBS"), QStringLiteral("CAIXA 3")},
    };
    Shown s;
    step::fill(s, labels(), [&](const QString& name) { return screen.value(name); });
    EXPECT_EQ(s.LBLRME, QStringLiteral(" 230001 "));
    EXPECT_EQ(s.TXTOBS, QStringLiteral("CAIXA 3"));
    EXPECT_FALSE(s.rme);   // read only when asked
    step::typeAll(s, labels());
    EXPECT_EQ(s.rme, 230001);
    ASSERT_TRUE(s.valor);
    EXPECT_EQ(s.valor->toDecimalString(), QStringLiteral("1234.5000"));
    EXPECT_EQ(s.data, QDate(2028, 2, 29));

    // A text that does not read leaves no number behind from an earlier reading.
    s.LBLRME = QStringLiteral("Novo");
    s.LBLVALOR.clear();
    s.LBLDATA = QStringLiteral("31/02/2028");
    step::typeAll(s, labels());
    EXPECT_FALSE(s.rme);
    EXPECT_FALSE(s.valor);
    EXPECT_FALSE(s.data);
}

} // namespace
