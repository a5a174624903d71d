#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/ProductQuery.h"
#include "tests/support/DbTest.h"

#include <QStringList>
#include <iterator>

using namespace testing_support;
using namespace picker;

namespace {

const QString V = QStringLiteral("VANTORIS");

// A register where names repeat (ties broken by the key), products carry several part numbers
// and a page ends inside runs of equal names.
class ProductPagesTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        sql(V, QStringLiteral(
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
            " SELECT seq, CONCAT('P', seq), CONCAT(ELT(1 + seq % 4, 'CABO', 'Cabo', 'FONTE', 'PLACA'), ' ', ELT(1 + seq % 3, 'HDMI', 'USB', 'LED'),"
            "  IF(seq % 5 = 0, '', CONCAT(' MOD ', seq % 7))), IF(seq % 9 = 0, 'S', 'E'), IF(seq % 11 = 0, 'X', 'E') FROM seq_1_to_240;"
            "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES"
            " (901, 'Z1', 'ZINCO PLACA', 'E', 'E'), (902, 'Z2', 'ÁGUA MOD Z', 'E', 'E'), (903, 'Z3', 'Z', 'E', 'E');"
            "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, EV) SELECT seq, IF(seq % 2 = 0, 'S', 'N') FROM seq_1_to_240;"
            "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG)"
            " SELECT seq, CONCAT('PN-', 1000 - seq), IF(seq % 13 = 0, 'X', 'E') FROM seq_1_to_240 WHERE seq % 3 = 0"
            " UNION ALL SELECT seq, CONCAT('PN-', seq), 'E' FROM seq_1_to_240 WHERE seq % 6 = 0;"));
    }
    // Rows the server read in the test's databases so far (its table statistics; the test fails
    // where it keeps none).
    bool counted() { return countsRows(V); }
    qint64 rowsRead() {
        return counted() ? one(V, QStringLiteral("SELECT IFNULL(SUM(ROWS_READ), 0) FROM information_schema.TABLE_STATISTICS"
                                                 " WHERE TABLE_SCHEMA = DATABASE()")).toLongLong()
                         : 0;
    }
    static ProductFilter contains(const QString& typed, bool comercio, const QString& te = QStringLiteral("TP")) {
        ProductFilter f;
        f.kind = QStringLiteral("DIRETO GRID");
        f.nome = typed;
        f.match = NameMatch::Anywhere;
        f.comercio = comercio;
        f.servico = !comercio;
        f.te = te;
        f.ordem = QStringLiteral("DESCRIÇÃO");
        return f;
    }
    static QStringList texts(const QVector<ProductRow>& rows) {
        QStringList out;
        for (const ProductRow& r : rows) out << r.codprod + QLatin1Char('/') + r.pnCliente + QLatin1Char('/') + r.nome;
        return out;
    }
    // Every part in turn, as a grid that is scrolled to its end until nothing is left.
    static QList<QStringList> parts(const ProductFilter& f, int products, int scanned = ProductPages::kScanned) {
        ProductPages pages(f, products, scanned);
        QList<QStringList> out;
        for (int guard = 0; guard < 1000 && !pages.atEnd(); ++guard) {
            const QVector<ProductRow> rows = pages.next();
            if (!rows.isEmpty()) out << texts(rows);
        }
        return out;
    }
    // Every part size and bound: the parts joined are the whole list, and each part but the
    // last holds `products` products.
    static void samePartsAsWhole(const char* t, NameMatch match) {
        for (bool comercio : {true, false})
            for (const char* te : {"TP", "1"})
                for (int products : {1, 7, 100})
                    for (int scanned : {3, ProductPages::kScanned}) {
                        ProductFilter f = contains(QString::fromUtf8(t), comercio, QString::fromLatin1(te));
                        f.match = match;
                        SCOPED_TRACE(std::string(t) + (comercio ? " comercio " : " servico ") + te + " " + std::to_string(products) + " " +
                                     std::to_string(scanned));
                        const QStringList whole = texts(searchProducts(f));
                        const QList<QStringList> got = parts(f, products, scanned);
                        QStringList joined;
                        for (const QStringList& p : got) joined += p;
                        EXPECT_EQ(joined, whole);
                        for (int i = 0; i + 1 < got.size(); ++i) {
                            QStringList keys;
                            for (const QString& row : got[i]) keys << row.section(QLatin1Char('/'), 0, 0);
                            keys.removeDuplicates();
                            EXPECT_EQ(keys.size(), products) << i;
                        }
                    }
    }
};

// The parts one after the other are the whole list, row for row in its order, whatever the
// text (common, rare, of one or two characters, none found), the kind, the stock filter, the
// size of a part and whether the names read in order found it or its pieces did; each part but
// the last holds its number of products.
// The texts are tried in shares, each its own test, so no one of them holds the suite's wall time.
constexpr int kShares = 4;
class ThePartsTogether : public ProductPagesTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThePartsTogether, AreTheWholeListInItsOrder) {
    const char* typed[] = {"", "H", "h", "DM", "Z", "ZQ", "Á", "A", "MOD", "HDMI", "cabo hdmi", "MOD 3", "MOD Z", "ZZZ", " ", "%", "O U"};
    int tried = 0;
    for (int i = GetParam(); i < int(std::size(typed)); i += kShares, ++tried) samePartsAsWhole(typed[i], NameMatch::Anywhere);
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, ThePartsTogether, ::testing::Range(0, kShares));

// A longer text reads its rarest piece's rows in name order, testing the whole name on each:
// the parts are the whole list whichever piece is the rarest, the text found or not.
TEST_F(ProductPagesTest, ALongerTextsPartsAreTheWholeListWhicheverPieceIsRarest) {
    const char* typed[] = {"LED MOD 6", "ZZZZ", "AGUA", "CABO USB MOD 2", "BO L", "ABO HDMI", "MOD Á", "cabo LED MOD"};
    for (const char* t : typed) samePartsAsWhole(t, NameMatch::Anywhere);
}

// A longer text whose pieces are all common but found together only in names far down the
// order: its first part reads a bounded number of rows, not every product holding the text.
TEST_F(ProductPagesTest, AFirstPartReadsBoundedRowsHoweverManyNamesHoldTheText) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 1000 + seq, CONCAT('L', seq), CONCAT(IF(seq <= 1500, 'AAA LED', 'BBB LED'), ' MOD ', seq), 'E', 'E' FROM seq_1_to_3000;"
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_PEDACO;"));
    ProductFilter f = contains(QStringLiteral("BBB LED"), true);
    ProductPages pages(f, 100, 100);
    const qint64 before = rowsRead();
    const QVector<ProductRow> first = pages.next();
    if (counted()) EXPECT_LE(rowsRead() - before, 2500);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.front().nome, QStringLiteral("BBB LED MOD 1501"));
    QStringList joined = texts(first);
    while (!pages.atEnd()) joined += texts(pages.next());
    EXPECT_EQ(joined, texts(searchProducts(f)));
    EXPECT_EQ(joined.size(), 1500);
}

// Deep in a long run of one name, a part seeks where the last one ended: it reads about a
// part's rows, not the run again from its start (by the name index for a name starting with
// the text, by a piece's rows for one containing it).
TEST_F(ProductPagesTest, APartDeepInARunOfOneNameReadsAboutAPartsRows) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 1000 + seq, CONCAT('R', seq), 'RUN LED', 'E', 'E' FROM seq_1_to_3000;"
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_PEDACO;"));
    for (NameMatch match : {NameMatch::Start, NameMatch::Anywhere, NameMatch::End}) {
        SCOPED_TRACE(match == NameMatch::Start ? "starting with" : match == NameMatch::End ? "ending with" : "containing");
        ProductFilter f = contains(QStringLiteral("RUN LED"), true);
        f.match = match;
        ProductPages pages(f, 100, 100);
        int listed = 0;
        for (int part = 0; part < 25 && !pages.atEnd(); ++part) listed += pages.next().size();
        ASSERT_EQ(listed, 2500);
        const qint64 before = rowsRead();
        EXPECT_EQ(pages.next().size(), 100);
        if (counted()) EXPECT_LE(rowsRead() - before, 600);
    }
}

// A register emptied without its triggers (TRUNCATE) leaves its names' pieces behind: products
// written again under the same keys with other names are each listed once, where their names
// now put them, whether the list comes whole or in parts.
TEST_F(ProductPagesTest, PiecesLeftByAnEmptiedRegisterListNoProductTwice) {
    sql(V, QStringLiteral("TRUNCATE TABLE SIS_PRODUTO;"
                          "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
                          " SELECT seq, CONCAT('N', seq), CONCAT(IF(seq % 2 = 0, 'ZETA HDMI', 'BETA USB'), ' MOD ', seq % 7), 'E', 'E' FROM seq_1_to_240;"));
    for (const char* t : {"HDMI", "HDM", "DM", "USB MOD 3"}) {
        SCOPED_TRACE(t);
        const ProductFilter f = contains(QString::fromUtf8(t), true);
        const QString direct = QStringLiteral(
            "SELECT COUNT(*) FROM SIS_PRODUTO A LEFT JOIN SIS_PRODUTO_PNCLIENTE H ON H.CODPROD = A.CODPROD AND H.SIT_REG = 'E'"
            " WHERE A.NOME_PRODUTO LIKE '%") + QString::fromUtf8(t) + QStringLiteral("%'");
        EXPECT_EQ(texts(searchProducts(f)).size(), one(V, direct).toLongLong());
        samePartsAsWhole(t, NameMatch::Anywhere);
    }
}

// The names starting with a text, and those ending with one, in parts the same way.
TEST_F(ProductPagesTest, ThePartsOfAStartingWithSearchAreItsWholeListInItsOrder) {
    const char* typed[] = {"", "C", "c", "CA", "CABO", "cabo hdmi", "CABO HDMI MOD 3", "Z", "ZQ", "Á", "AGUA", " ", "%", "PLACA LED MOD"};
    for (const char* t : typed) samePartsAsWhole(t, NameMatch::Start);
}
TEST_F(ProductPagesTest, ThePartsOfAnEndingWithSearchAreItsWholeListInItsOrder) {
    const char* typed[] = {"", "3", "I", "i", "MI", "HDMI", "hdmi", "LED", "MOD 3", "USB MOD 6", "Z", "ZQ", "A", " ", "%", "O"};
    for (const char* t : typed) samePartsAsWhole(t, NameMatch::End);
}

// The names ending with a text are read from their endings' rows: renamed, renumbered or
// deleted products are found where they are now, and only there.
TEST_F(ProductPagesTest, AnEndingsPartsFollowNamesThatChangeOrGo) {
    sql(V, QStringLiteral("UPDATE SIS_PRODUTO SET NOME_PRODUTO = CONCAT(NOME_PRODUTO, ' HDMI') WHERE CODPROD % 4 = 1;"
                          "UPDATE SIS_PRODUTO SET CODPROD = CODPROD + 5000 WHERE CODPROD % 4 = 2;"
                          "DELETE FROM SIS_PRODUTO WHERE CODPROD % 4 = 3;"));
    for (const char* t : {"HDMI", "LED", "MOD 3", "3", "B HDMI"}) samePartsAsWhole(t, NameMatch::End);
}

// Names that hold the text but do not end with it, ahead of every one that does: the first
// part still reads about a part's rows.
TEST_F(ProductPagesTest, AnEndingsFirstPartReadsAboutAPartsRowsWhereverTheNamesStand) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 1000 + seq, CONCAT('L', seq), CONCAT(IF(seq <= 1500, 'AAA', 'BBB'), ' MOD ', seq, IF(seq <= 1500, ' LEDS', ' LED')), 'E', 'E'"
        " FROM seq_1_to_3000;"
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_FIM;"));
    ProductFilter f = contains(QStringLiteral("LED"), true);
    f.match = NameMatch::End;
    ProductPages pages(f, 100, 100);
    const qint64 before = rowsRead();
    const QVector<ProductRow> first = pages.next();
    if (counted()) EXPECT_LE(rowsRead() - before, 600);
    ASSERT_EQ(first.size(), 100);
    EXPECT_EQ(first.front().nome, QStringLiteral("BBB MOD 1501 LED"));
    QStringList joined = texts(first);
    while (!pages.atEnd()) joined += texts(pages.next());
    EXPECT_EQ(joined, texts(searchProducts(f)));
}

TEST_F(ProductPagesTest, APartIsAFewStatementsAndOtherListsComeWhole) {
    db::ABRIR_CONEXAO(V);
    for (const char* t : {"H", "ZQ", "HDMI", "Z", "CABO"})
        for (NameMatch m : {NameMatch::Anywhere, NameMatch::Start, NameMatch::End})
        for (int scanned : {3, ProductPages::kScanned}) {
            ProductFilter f = contains(QString::fromUtf8(t), true);
            f.match = m;
            ProductPages pages(f, 5, scanned);
            quint64 before = db::statementCount();
            pages.next();
            // The window's end and its names; where they are too few, the pieces' estimate and
            // one piece's rows.
            EXPECT_LE(db::statementCount() - before, scanned == 3 ? 4u : 2u) << t;
            before = db::statementCount();
            pages.next();
            EXPECT_LE(db::statementCount() - before, 2u) << t;
        }
    ProductFilter byCode = contains(QStringLiteral("CABO"), true);
    byCode.ordem = QStringLiteral("CODIGO");
    ProductFilter ending = contains(QStringLiteral("HDMI"), true);
    ending.match = NameMatch::End;
    ending.ordem = QStringLiteral("CODIGO");
    for (const ProductFilter& f : {byCode, ending}) {
        ProductPages pages(f, 5);
        EXPECT_EQ(texts(pages.next()), texts(searchProducts(f)));
        EXPECT_TRUE(pages.atEnd());
        EXPECT_TRUE(pages.next().isEmpty());
    }
}

// Names of the other kind ahead of the list's holding the text: a first part reads the window of
// its own kind's names, then the text's rows after it, not the other kind's rows again.
TEST_F(ProductPagesTest, AFirstPartReadsNoneOfTheOtherKindsNamesAheadOfIt) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 1000 + seq, CONCAT('K', seq), CONCAT(CASE WHEN seq <= 1500 THEN 'AAA QH' WHEN seq <= 1800 THEN 'BBB X' ELSE 'BBB Y QH' END, ' ', seq),"
        "  IF(seq <= 1500, 'S', 'E'), 'E' FROM seq_1_to_2000;"
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_PEDACO_CURTO;"));
    for (const char* t : {"QH", "Q"}) {
        SCOPED_TRACE(t);
        const ProductFilter f = contains(QString::fromUtf8(t), true);
        ProductPages pages(f, 100, 100);
        const qint64 before = rowsRead();
        const QVector<ProductRow> first = pages.next();
        if (counted()) EXPECT_LE(rowsRead() - before, 1200);
        ASSERT_EQ(first.size(), 100);
        EXPECT_EQ(first.front().nome, QStringLiteral("BBB Y QH 1801"));
        QStringList joined = texts(first);
        while (!pages.atEnd()) joined += texts(pages.next());
        EXPECT_EQ(joined, texts(searchProducts(f)));
    }
}

// The short and long pieces follow the register as other modules write it: a new name, a new
// key, a removal.
TEST_F(ProductPagesTest, ShortAndLongTextsFollowTheRegisterAsItIsWritten) {
    sql(V, QStringLiteral("UPDATE SIS_PRODUTO SET NOME_PRODUTO = 'QW SOLDA' WHERE CODPROD = 901;"
                          "UPDATE SIS_PRODUTO SET CODPROD = 904 WHERE CODPROD = 902;"
                          "DELETE FROM SIS_PRODUTO WHERE CODPROD IN (1, 903);"));
    auto keys = [](const QString& typed) {
        QStringList out;
        for (const QStringList& p : parts(contains(typed, true), 2))
            for (const QString& r : p) out << r.section(QLatin1Char('/'), 0, 0);
        return out;
    };
    EXPECT_EQ(keys(QStringLiteral("QW")), QStringList{"901"});
    EXPECT_EQ(keys(QStringLiteral("Z")), QStringList{"904"});
    EXPECT_EQ(keys(QStringLiteral("ZI")), QStringList{});
    EXPECT_EQ(keys(QStringLiteral("QW SOLDA")), QStringList{"901"});
    EXPECT_EQ(keys(QStringLiteral("ZINCO PLACA")), QStringList{});
    EXPECT_EQ(keys(QStringLiteral("agua mod z")), QStringList{"904"});
    EXPECT_FALSE(keys(QStringLiteral("USB MOD 1")).contains(QStringLiteral("1")));
    EXPECT_TRUE(keys(QStringLiteral("USB MOD 1")).contains(QStringLiteral("43")));
}

// A text whose pieces of three are each in many names but together in none: its first part
// reads its pieces of six, not every name holding its rarest piece of three.
TEST_F(ProductPagesTest, PiecesCommonButNeverTogetherReadFewRows) {
    sql(V, QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG)"
        " SELECT 1000 + seq, CONCAT('L', seq), CONCAT(IF(seq <= 1500, 'ABC DXY', 'QQQ DEF'), ' ', seq), 'E', 'E' FROM seq_1_to_3000;"
        "ANALYZE TABLE SIS_PRODUTO, SIS_PRODUTO_NOME_PEDACO, SIS_PRODUTO_NOME_PEDACO_LONGO;"));
    for (const char* t : {"ABC DEF", "abc def 1"}) {
        SCOPED_TRACE(t);
        const ProductFilter f = contains(QString::fromUtf8(t), true);
        ProductPages pages(f, 100, 100);
        const qint64 before = rowsRead();
        EXPECT_TRUE(pages.next().isEmpty());
        if (counted()) EXPECT_LE(rowsRead() - before, 500);
        EXPECT_TRUE(pages.atEnd());
        EXPECT_TRUE(searchProducts(f).isEmpty());
    }
    EXPECT_EQ(texts(searchProducts(contains(QStringLiteral("BC DXY 150"), true))).size(), 2);   // 150 and 1500
}

} // namespace
