// A record of typed fields shown on its screen and taken back from it by one table.
#include "common/step/Record.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

// A record of typed fields only: each label shows its value in its row's form and takes the
// text it shows back; a text of another kind is not taken and leaves the value as it was.
struct Typed {
    std::optional<qint64> item, nota;
    std::optional<Money> valor, quantidade;
    std::optional<QDate> vencimento;
    QString nome;
};

const step::Fields<Typed>& fields() {
    using T = Typed;
    static const step::Fields<T> table = {
        {"LBLITEM", &T::item, "ITEM", "", 2, 3},
        {"LBLNOTA", &T::nota, "NOTA", "NOVA"},
        {"LBLVALOR", &T::valor, "VALOR", "0"},
        {"LBLQTDE", &T::quantidade, "QUANTIDADE", "", -1},
        {"LBLVCTO", &T::vencimento, "VENCIMENTO"},
        {"LBLNOME", &T::nome},
        {"LBLRESUMO", step::Field<T>::Made{[](const T& t) { return t.nome + QStringLiteral("/") + QString::number(t.item.value_or(0)); }}},
    };
    return table;
}

TEST(RecordTest, ATypedRecordShowsEachValueInItsFormAndTakesItBack) {
    const struct {
        const char* label;
        const char* absent;   // what the empty record shows
        const char* text;     // a value as shown, taken and shown again
        const char* other;    // a text of another kind
    } cases[] = {{"LBLITEM", "", "007", "7,5"},        {"LBLNOTA", "NOVA", "41", "NOVO"},
                 {"LBLVALOR", "0", "1.234,50", "1,2X"}, {"LBLQTDE", "", "2,5", "dois"},
                 {"LBLVCTO", "", "29/02/2028", "31/02/2028"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const step::Field<Typed>* f = step::row(fields(), QString::fromLatin1(c.label));
        ASSERT_TRUE(f);
        Typed t;
        EXPECT_EQ(step::shown(t, *f), QString::fromLatin1(c.absent));
        ASSERT_TRUE(step::take(t, *f, QString::fromLatin1(c.text)));
        EXPECT_EQ(step::shown(t, *f), QString::fromLatin1(c.text));
        EXPECT_FALSE(step::take(t, *f, QString::fromLatin1(c.other)));
        EXPECT_EQ(step::shown(t, *f), QString::fromLatin1(c.text));
        // A blank text and the absent value's own text read as absent.
        ASSERT_TRUE(step::take(t, *f, QString::fromLatin1(c.absent)));
        EXPECT_EQ(step::shown(t, *f), QString::fromLatin1(c.absent));
    }
    Typed t;
    ASSERT_TRUE(step::take(t, *step::row(fields(), QStringLiteral("LBLITEM")), QStringLiteral(" 12 ")));
    EXPECT_EQ(t.item, 12);
    ASSERT_TRUE(step::take(t, *step::row(fields(), QStringLiteral("LBLVALOR")), QStringLiteral("1234.5")));   // the database's form too
    EXPECT_EQ(t.valor, *Money::parse(QStringLiteral("1.234,50")));
    ASSERT_TRUE(step::take(t, *step::row(fields(), QStringLiteral("LBLNOME")), QStringLiteral("ALFA")));
    // A label of the record's own making is shown only.
    const step::Field<Typed>& resumo = *step::row(fields(), QStringLiteral("LBLRESUMO"));
    EXPECT_EQ(step::shown(t, resumo), QStringLiteral("ALFA/12"));
    EXPECT_FALSE(step::take(t, resumo, QStringLiteral("BETA/1")));
    EXPECT_FALSE(step::row(fields(), QStringLiteral("LBLOUTRO")));
}

// A screen's texts go into every field in the table's order; the first that does not read
// stops it and is named for the refusal; a label shown only is not asked for.
TEST(RecordTest, TakingEveryRowStopsAtTheFirstTextThatDoesNotRead) {
    QHash<QString, QString> screen{{QStringLiteral("LBLITEM"), QStringLiteral("7")},       {QStringLiteral("LBLNOTA"), QStringLiteral("NOVA")},
                                   {QStringLiteral("LBLVALOR"), QStringLiteral("1.234,50")}, {QStringLiteral("LBLQTDE"), QStringLiteral("dois")},
                                   {QStringLiteral("LBLNOME"), QStringLiteral("ALFA")}};
    QStringList asked;
    auto text = [&](const QString& name) {
        asked << name;
        return screen.value(name);
    };
    Typed t;
    const step::Field<Typed>* bad = step::takeAll(t, fields(), text);
    ASSERT_TRUE(bad);
    EXPECT_STREQ(bad->name, "LBLQTDE");
    EXPECT_EQ(t.item, 7);
    EXPECT_FALSE(t.nota);
    EXPECT_EQ(t.valor, *Money::parse(QStringLiteral("1.234,50")));
    EXPECT_TRUE(t.nome.isEmpty());
    screen[QStringLiteral("LBLQTDE")] = QStringLiteral("2,5");
    asked.clear();
    EXPECT_FALSE(step::takeAll(t, fields(), text));
    EXPECT_EQ(t.quantidade, *Money::parse(QStringLiteral("2,5")));
    EXPECT_EQ(t.nome, QStringLiteral("ALFA"));
    EXPECT_FALSE(asked.contains(QStringLiteral("LBLRESUMO")));
}

// A mark kept as a bool shows "S" or "N" and takes "S" as set, any other text as not.
TEST(RecordTest, AMarkShowsYesOrNoAndTakesItsYes) {
    struct Marked {
        bool ibm = false;
    };
    const step::Field<Marked> f{"LBLIBM", step::yesNo<Marked, &Marked::ibm>()};
    Marked m;
    EXPECT_EQ(step::shown(m, f), QStringLiteral("N"));
    ASSERT_TRUE(step::take(m, f, QStringLiteral("S")));
    EXPECT_TRUE(m.ibm);
    EXPECT_EQ(step::shown(m, f), QStringLiteral("S"));
    for (const char* other : {"N", "", "SIM", "s"}) {
        ASSERT_TRUE(step::take(m, f, QString::fromLatin1(other)));
        EXPECT_FALSE(m.ibm) << other;
    }
}

} // namespace
