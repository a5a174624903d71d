/*
 * Checks the product searches against the demo data, without any form: the grid search, the lookup
 * lists, the part number search and the detail of one product. A test fills a ProductFilter,
 * passes it to searchProducts and compares the product keys of the rows, which repeat when a
 * product has several part numbers. The fixture loads the demo before each test, and the expected
 * keys depend on it, so a change to the demo data can break many lists here at once. A few tests
 * add or change rows of their own to reach null and inactive values. The last ones cover plain
 * helpers for font size, text reversal and LIKE patterns.
 */
#include "common/Globals.h"
#include "panels/ProductQuery.h"
#include "tests/support/DbTest.h"

#include <QStringList>

using namespace testing_support;
using namespace picker;

namespace {

class ProductQueryTest : public DbTest {
protected:
    // Set in the constructor because it has to be in place before DbTest::SetUp runs.
    ProductQueryTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        // Globals are reset before the demo is loaded, so no value left by an earlier test reaches
        // this one.
        g::resetAll();
        loadDemo();
    }
    // Product keys of the rows, in the order returned.
    static QStringList keys(const QVector<ProductRow>& rows) {
        QStringList k;
        for (const ProductRow& r : rows) k << r.codprod;
        return k;
    }
    // Sorts as text, not as numbers, so "180001" comes before "7" and "490001" before "5";
    // expected lists must be written in that order.
    static QStringList sorted(QStringList l) {
        l.sort();
        return l;
    }
};

// Builds a name search with exactly one of the two kinds on: passing false for comercio turns
// servico on.
ProductFilter byName(const QString& text, NameMatch m, bool comercio = true) {
    ProductFilter f;
    f.kind = QStringLiteral("DIRETO GRID");
    f.nome = text;
    f.match = m;
    f.comercio = comercio;
    f.servico = !comercio;
    f.te = QStringLiteral("TP");
    return f;
}

TEST_F(ProductQueryTest, NameSearchModesFoundAndNotFound) {
    // The pairs show where each mode is anchored. Product 1 is "CABO HDMI 2 METROS": "CABO"
    // matches at the start but "ABO" does not, and "METROS" matches at the end but "METRO" does
    // not. Product 2 appears twice because it has two part numbers.
    struct Case {
        const char* text;
        NameMatch match;
        bool comercio;
        QStringList expected;   // sorted keys, one per product and part number
    } cases[] = {
        {"CABO", NameMatch::Start, true, {"1", "2", "2"}},
        {"ABO", NameMatch::Start, true, {}},
        {"USB", NameMatch::Anywhere, true, {"2", "2"}},
        {"METROS", NameMatch::End, true, {"1"}},
        {"METRO", NameMatch::End, true, {}},
        {"REPARO", NameMatch::End, false, {"7", "8", "9"}},
        {"REPARO", NameMatch::End, true, {}},          // commerce kind lists no service item
        {"cabo hdmi", NameMatch::Start, true, {"1"}},   // case does not matter
        {"OBSOLETO", NameMatch::Anywhere, true, {}},    // inactive product never listed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(sorted(keys(searchProducts(byName(QString::fromUtf8(c.text), c.match, c.comercio)))), c.expected);
    }
}

TEST_F(ProductQueryTest, LikeMetacharactersInTypedTextMatchThemselves) {
    // Product 4 is the one commerce name holding these characters. Taken as wildcards, "%" or "_"
    // would match the other names too, so a single key proves they are escaped.
    for (const char* t : {"%", "_", "0%_N", "100%"}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(keys(searchProducts(byName(QString::fromUtf8(t), NameMatch::Anywhere))), QStringList{"4"});
    }
    EXPECT_EQ(keys(searchProducts(byName(QStringLiteral("%_NOVA"), NameMatch::End))), QStringList{"4"});
    // No name begins with a percent sign, so an escaped one finds nothing at the start.
    EXPECT_TRUE(searchProducts(byName(QStringLiteral("%"), NameMatch::Start)).isEmpty());
    // A quote or a backslash is part of the value.
    EXPECT_TRUE(searchProducts(byName(QStringLiteral("CABO' OR '1'='1"), NameMatch::Anywhere)).isEmpty());
    // The backslash needs its own case because likePattern uses it as the escape character.
    EXPECT_TRUE(searchProducts(byName(QStringLiteral("\\"), NameMatch::Anywhere)).isEmpty());
    EXPECT_TRUE(searchLookupList(QStringLiteral("DG-MARCA"), QStringLiteral("%"), NameMatch::Anywhere).isEmpty());
}

TEST_F(ProductQueryTest, QueryKindConditions) {
    // codProcura carries the key of a chosen list entry and codigo a typed value; a kind reads the
    // one that belongs to it. Text that is no number, such as "ABC" for CODPROD, must give an
    // empty result and not an error.
    struct Case {
        const char* kind;
        const char* codProcura;
        const char* codigo;
        bool comercio;
        QStringList expected;
    } cases[] = {
        {"CODIGO", "", "FT-2001", true, {"3"}},
        {"CODIGO", "", "CB-9999", true, {}},            // exists only inactive
        {"CODIGO", "", "FT-2001'", true, {}},
        {"CODPROD", "", "3", true, {"3"}},
        {"CODPROD", "", "7", false, {"7"}},
        {"CODPROD", "", "99", true, {}},
        {"CODPROD", "", "ABC", true, {}},
        {"PARTNUMBER", "", "PS-12-5", true, {"3"}},
        {"PARTNUMBER", "", "XX", true, {}},
        {"GRUPO", "2", "", true, {"3"}},
        {"CATEGORIA", "1", "", true, {"1", "2", "2"}},
        {"FABRICANTE", "1", "", true, {"1", "2", "2", "5"}},
        {"MARCA", "4", "", true, {"2", "2"}},
        {"MARCA", "4", "", false, {"180001", "180002", "180003", "7", "8", "9"}},   // commerce-only condition: no filter for service items
        {"DG-MARCA", "4", "", false, {"7"}},            // the lookup-list brand filters service items too
        {"DG-FABRICANTE", "3", "", false, {"8"}},
        {"TITULO", "2", "", true, {"3"}},
        {"DG-TITULO", "2", "", true, {"3"}},
        {"DG-GRUPO", "3", "", true, {"4"}},
        // No entry chosen: no condition (the stock ledger's commerce products of the demo among them).
        {"MODELO", "", "", true, {"1", "2", "2", "3", "4", "490001", "490001", "490002", "5"}},
        {"TABELA", "1", "", true, {"1", "2", "2", "3", "4", "490001", "490001", "490002", "5"}},
    };
    for (const Case& c : cases) {
        // One of the two values is empty in each case, so joining them still names the case
        // clearly when it fails.
        SCOPED_TRACE(std::string(c.kind) + " " + c.codProcura + c.codigo);
        ProductFilter f;
        f.kind = QString::fromUtf8(c.kind);
        f.codProcura = QString::fromUtf8(c.codProcura);
        f.codigo = QString::fromUtf8(c.codigo);
        f.comercio = c.comercio;
        f.servico = !c.comercio;
        f.te = QStringLiteral("TP");
        EXPECT_EQ(sorted(keys(searchProducts(f))), c.expected);
    }
}

TEST_F(ProductQueryTest, StockTypeScopeAndProductionType) {
    // Runs a search with no name and no kind option set, so the stock type, the current-stock
    // switch and the production type alone decide the result. Keys are made unique first, because
    // products 2 and 490001 come once per part number.
    auto run = [](const char* te, bool atual, const char* producao = "", const char* cpe = "") {
        ProductFilter f;
        f.kind = QStringLiteral("DESCRIÇÃO");
        f.te = QString::fromUtf8(te);
        f.atual = atual;
        f.producao = QString::fromUtf8(producao);
        f.cpe = QString::fromUtf8(cpe);
        QStringList k;
        for (const ProductRow& r : searchProducts(f)) k << r.codprod;
        k.removeDuplicates();
        k.sort();
        return k;
    };
    EXPECT_EQ(run("1", false), (QStringList{"1", "2", "3", "4"}));   // sale stock flag
    EXPECT_EQ(run("1", true), (QStringList{"1", "3", "4"}));         // QTD_EV 0 drops product 2
    // For this stock type the current-stock switch changes nothing in the demo: both calls give 3
    // and 5.
    EXPECT_EQ(run("2", false), (QStringList{"3", "5"}));
    EXPECT_EQ(run("2", true), (QStringList{"3", "5"}));
    EXPECT_EQ(run("TP", false), (QStringList{"1", "2", "3", "4", "490001", "490002", "5"}));   // the stock ledger's two among them
    EXPECT_EQ(run("5", true), (QStringList{"1", "3", "4", "5"}));    // no flag; balance above 0
    EXPECT_EQ(run("TP", false, "IMPORTADO", "2"), (QStringList{"2", "4"}));
    EXPECT_EQ(run("TP", false, "TODOS", "0"), (QStringList{"1", "2", "3", "4", "490001", "490002", "5"}));
}

TEST_F(ProductQueryTest, ChosenKeyRestrictsEveryListAndOrderIsTheList) {
    ProductFilter f = byName(QStringLiteral("CABO"), NameMatch::Start);
    // The name alone would give 1, 2, 2; a chosen product key is applied on top of it and leaves
    // one row.
    f.codprod = QStringLiteral("1");
    EXPECT_EQ(keys(searchProducts(f)), QStringList{"1"});
    ProductFilter all;
    all.kind = QStringLiteral("TABELA");
    all.te = QStringLiteral("TP");
    // From here the keys are compared unsorted, since the order of the rows is what is being
    // tested.
    all.ordem = QStringLiteral("CODIGO");
    // The stock ledger's two commerce products of the demo come in too (490001 with two part numbers).
    EXPECT_EQ(keys(searchProducts(all)), (QStringList{"1", "2", "2", "3", "4", "5", "490001", "490001", "490002"}));
    all.ordem = QStringLiteral("DESCRIÇÃO");
    // CABO H.., CABO U.., CAIXA.., FONTE, MONITOR.., PLACA, TECLADO
    EXPECT_EQ(keys(searchProducts(all)), (QStringList{"1", "2", "2", "490001", "490001", "3", "490002", "4", "5"}));
    // The same nine rows must come back under each order; the sort may not drop products that have
    // no price.
    all.ordem = QStringLiteral("PREÇO");
    EXPECT_EQ(keys(searchProducts(all)), (QStringList{"490001", "490001", "490002", "2", "2", "1", "5", "3", "4"}));   // no price first
}

TEST_F(ProductQueryTest, GridRowCarriesTheSevenColumnsAndEmptyTextsForNulls) {
    // A product whose code, name and part number are all NULL. It must still come back as one row,
    // with empty texts in place of the nulls.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (50, NULL, NULL, 'E', 'E');"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, SIT_REG) VALUES (50, NULL, 'E');"));
    ProductFilter f;
    f.kind = QStringLiteral("CODPROD");
    f.codigo = QStringLiteral("50");
    f.te = QStringLiteral("TP");
    const auto rows = searchProducts(f);
    // ASSERT stops the test here if the row is missing, before rows[0] is read.
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].codprod, QStringLiteral("50"));
    EXPECT_TRUE(rows[0].codigo.isEmpty() && rows[0].nome.isEmpty() && rows[0].pnCliente.isEmpty() && rows[0].marca.isEmpty());
    f.codigo = QStringLiteral("1");
    const auto one = searchProducts(f);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].codigo, QStringLiteral("CB-1001"));
    EXPECT_EQ(one[0].nome, QStringLiteral("CABO HDMI 2 METROS"));
    EXPECT_EQ(one[0].categoria, QStringLiteral("CABOS"));
    EXPECT_EQ(one[0].fabricante, QStringLiteral("ALFATEC"));
    EXPECT_EQ(one[0].marca, QStringLiteral("SONIX"));
}

TEST_F(ProductQueryTest, LookupListsByNameMode) {
    // Joins each entry as "code:name" and sorts, so the order of the lookup list itself is not
    // under test.
    auto names = [](const char* kind, const char* text, NameMatch m) {
        QStringList n;
        for (const LookupRow& r : searchLookupList(QString::fromUtf8(kind), QString::fromUtf8(text), m)) n << r.code + QLatin1Char(':') + r.name;
        n.sort();
        return n;
    };
    // "SON" begins SONIX and ends HANSON, so one text tells all three modes apart: both entries
    // anywhere, 1 at the start, 4 at the end.
    EXPECT_EQ(names("DG-MARCA", "SON", NameMatch::Anywhere), (QStringList{"1:SONIX", "4:HANSON"}));
    EXPECT_EQ(names("DG-MARCA", "SON", NameMatch::Start), QStringList{"1:SONIX"});
    EXPECT_EQ(names("DG-MARCA", "SON", NameMatch::End), QStringList{"4:HANSON"});
    EXPECT_EQ(names("DG-MODELO", "N14", NameMatch::Anywhere), QStringList{"1:NOTEBOOK N14"});
    EXPECT_EQ(names("DG-GRUPO", "XYZ", NameMatch::Anywhere), QStringList{});
    // An entry with SIT_REG 'X' must drop out of the list, as inactive products do from the grid.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE SIS_PRODUTO_ESTOQUE_CAD_TITULO SET SIT_REG = 'X' WHERE cTIT = 2"));
    EXPECT_EQ(names("DG-TITULO", "I", NameMatch::Anywhere), QStringList{"1:INFORMATICA"});
    EXPECT_EQ(names("DIRETO GRID", "CABO", NameMatch::Anywhere), QStringList{});   // no list: no statement
    // Checked before it is used, as lookupListFor returns a pointer that can be null.
    ASSERT_NE(lookupListFor(QStringLiteral("DG-MARCA")), nullptr);
    EXPECT_EQ(lookupListFor(QStringLiteral("DG-MARCA"))->colour, 16777088);
    EXPECT_EQ(lookupListFor(QStringLiteral("DG-TITULO"))->colour, 65280);
    EXPECT_EQ(lookupListFor(QStringLiteral("DG-GRUPO"))->colour, 65535);
    // Just the sign is checked, so any negative number will do for this list.
    EXPECT_LT(lookupListFor(QStringLiteral("DG-MODELO"))->colour, 0);
}

TEST_F(ProductQueryTest, ValueListCodesAndCodeExistence) {
    EXPECT_EQ(valueListCode(QStringLiteral("CATEGORIA"), QStringLiteral("PERIFERICOS")), 4);   // offered list, not ESTOQUE
    EXPECT_EQ(valueListCode(QStringLiteral("MARCA"), QStringLiteral("VOLTEX")), 2);
    EXPECT_EQ(valueListCode(QStringLiteral("MODELO"), QStringLiteral("M24")), 2);
    EXPECT_EQ(valueListCode(QStringLiteral("PROMOÇÃO"), QStringLiteral("PROMOÇÃO DE NATAL")), 1);
    // Two different ways to get no code: a name that is not in the list, and a kind that has no
    // value list at all.
    EXPECT_FALSE(valueListCode(QStringLiteral("GRUPO"), QStringLiteral("NAO EXISTE")).has_value());
    EXPECT_FALSE(valueListCode(QStringLiteral("DIRETO GRID"), QStringLiteral("CABOS")).has_value());
    // CB-9999 is the code that the CODIGO search above does not find, so the two functions differ
    // on purpose over inactive rows.
    EXPECT_TRUE(productCodeExists(QStringLiteral("CB-9999")));   // inactive rows count for the check
    EXPECT_FALSE(productCodeExists(QStringLiteral("ZZ-0000")));
}

TEST_F(ProductQueryTest, PartNumberSearch) {
    const QString cli = QStringLiteral("PN CLIENTE"), forn = QStringLiteral("PN FORNECEDOR");
    // The two flags are commerce and service, in that order, and the last argument narrows by
    // scheme when it is not empty. Product 8 is a service item, so swapping the flags finds
    // nothing.
    EXPECT_EQ(findByPartNumber(cli, QStringLiteral("BT-M24"), false, true, QString()), 8);
    EXPECT_FALSE(findByPartNumber(cli, QStringLiteral("BT-M24"), true, false, QString()).has_value());
    EXPECT_EQ(findByPartNumber(cli, QStringLiteral("BT-M24"), false, true, QStringLiteral("2")), 8);
    // The number belongs to scheme 2; asking for scheme 1 must miss even though number and kind
    // are right.
    EXPECT_FALSE(findByPartNumber(cli, QStringLiteral("BT-M24"), false, true, QStringLiteral("1")).has_value());
    EXPECT_FALSE(findByPartNumber(cli, QStringLiteral("BT-M24-ANTIGO"), false, true, QString()).has_value());   // inactive number
    EXPECT_EQ(findByPartNumber(cli, QStringLiteral("ALF-USBC"), true, false, QStringLiteral("1")), 2);
    // Product 3 is a commerce item and its supplier's scheme is 3, yet it is found with the
    // service flag and scheme 2: supplier numbers ignore both arguments.
    EXPECT_EQ(findByPartNumber(forn, QStringLiteral("GAMA-PS12"), false, true, QStringLiteral("2")), 3);   // any kind, any scheme
    EXPECT_FALSE(findByPartNumber(forn, QStringLiteral("GAMA-XX"), true, false, QString()).has_value());
    EXPECT_EQ(partNumberScheme(cli, QStringLiteral("BETA SERVICOS")), QStringLiteral("2"));
    // The same name is looked up separately for customers and suppliers; one that is known just as
    // a customer gives an empty scheme here.
    EXPECT_EQ(partNumberScheme(forn, QStringLiteral("BETA SERVICOS")), QString());
    EXPECT_EQ(partNumberScheme(forn, QStringLiteral("GAMA PECAS")), QStringLiteral("3"));
}

TEST_F(ProductQueryTest, DetailOfChosenProduct) {
    const ProductDetail d = productDetail(QStringLiteral("3"), true, false);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(d.codigo, QStringLiteral("FT-2001"));
    EXPECT_EQ(d.nome, QStringLiteral("FONTE 12V 5A"));
    EXPECT_EQ(d.ncm, QStringLiteral("85044010"));
    EXPECT_EQ(d.uCom, QStringLiteral("UN"));
    EXPECT_EQ(d.uTrib, QStringLiteral("UN"));
    EXPECT_EQ(d.fabricante, QStringLiteral("VOLTEX INDUSTRIA"));
    EXPECT_EQ(d.marca, QStringLiteral("VOLTEX"));
    EXPECT_EQ(d.qtdAtual, QStringLiteral("8"));
    EXPECT_EQ(d.spe, QStringLiteral("2"));
    // Text of the sales situation whose code is the 2 checked above.
    EXPECT_EQ(d.situacao, QStringLiteral("BLOQUEADO PARA VENDA"));
    // The tributary unit is looked up by the commercial-unit key: key 2 has none.
    EXPECT_TRUE(productDetail(QStringLiteral("4"), true, false).uTrib.isEmpty());
    // A product with little data is still found: the quantity reads "0" and not an empty text, and
    // hasSpe is false when there is no situation code.
    const ProductDetail bare = productDetail(QStringLiteral("9"), false, true);
    ASSERT_TRUE(bare.found);
    EXPECT_EQ(bare.qtdAtual, QStringLiteral("0"));
    EXPECT_FALSE(bare.hasSpe);
    EXPECT_TRUE(bare.pnCliente.isEmpty() && bare.spe.isEmpty() && bare.situacao.isEmpty());
    // The kind flags filter the detail too, so product 9, found just above as a service item, is
    // not found as a commerce one.
    EXPECT_FALSE(productDetail(QStringLiteral("9"), true, false).found);   // a service item under the commerce option
    EXPECT_FALSE(productDetail(QStringLiteral("6"), true, false).found);   // inactive
    // The active part number, never the inactive one.
    EXPECT_EQ(productDetail(QStringLiteral("8"), false, true).pnCliente, QStringLiteral("BT-M24"));
    const auto pns = customerPartNumbers(QStringLiteral("2"));
    // Guards the two index reads below.
    ASSERT_EQ(pns.size(), 2);
    EXPECT_EQ(pns[0].partn, QStringLiteral("ALFA EQUIPAMENTOS"));
    EXPECT_EQ(pns[1].pnCliente, QStringLiteral("BT-USBC"));
    EXPECT_EQ(pns[1].nome, QStringLiteral("CABO USB TIPO C"));
    EXPECT_EQ(customerPartNumbers(QStringLiteral("8")).size(), 1);
    EXPECT_TRUE(customerPartNumbers(QStringLiteral("9")).isEmpty());
}

TEST_F(ProductQueryTest, NullNameSituationAndPartNumberGiveEmptyTexts) {
    // Product 60 has a row in each table, but with NULL in the fields under test, and a situation
    // code, 77, that is expected to have no text.
    sql(QStringLiteral("VANTORIS"), QStringLiteral(
        "INSERT INTO SIS_PRODUTO (CODPROD, CODIGO, NOME_PRODUTO, TC, SIT_REG) VALUES (60, 'NL-1', NULL, 'E', 'E');"
        "INSERT INTO SIS_PRODUTO_ESTOQUE (CODPROD, SPE) VALUES (60, 77);"
        "INSERT INTO SIS_PRODUTO_ESTOQUE_QTDE (CODPROD, QTD_ATUAL) VALUES (60, NULL);"
        "INSERT INTO SIS_PRODUTO_PNCLIENTE (CODPROD, PN_CLIENTE, NOME_PNCLIENTE, SIT_REG) VALUES (60, NULL, NULL, 'E');"));
    const ProductDetail d = productDetail(QStringLiteral("60"), true, false);
    ASSERT_TRUE(d.found);
    EXPECT_TRUE(d.nome.isEmpty());
    // The code is kept even though no text is found for it.
    EXPECT_EQ(d.spe, QStringLiteral("77"));
    EXPECT_TRUE(d.situacao.isEmpty());
    EXPECT_TRUE(d.pnCliente.isEmpty());
    // A NULL quantity in an existing row also reads as "0".
    EXPECT_EQ(d.qtdAtual, QStringLiteral("0"));
    const auto pns = customerPartNumbers(QStringLiteral("60"));
    // The part number row counts although its number is NULL; the caller gets an empty text.
    ASSERT_EQ(pns.size(), 1);
    EXPECT_TRUE(pns[0].pnCliente.isEmpty());
}

TEST_F(ProductQueryTest, NameFontSizeByLength) {
    // The lengths sit on both sides of each limit: up to 30 characters give 18, up to 51 give 12,
    // up to 100 give 10, and 101 gives 0. QFont needs a point size above zero, so a caller has to
    // handle that 0 before setting the font. The panel's own label sizes follow other steps: there
    // 7 characters get 24 points.
    const std::pair<int, int> cases[] = {{1, 18}, {30, 18}, {31, 12}, {51, 12}, {52, 10}, {100, 10}, {101, 0}};
    for (auto [len, size] : cases) EXPECT_EQ(productNameFontSize(len), size) << len;
}

TEST_F(ProductQueryTest, ReversedTextKeepsCharactersWhole) {
    EXPECT_EQ(reversed(QStringLiteral("AÇÃO")), QStringLiteral("OÃÇA"));
    // The four bytes are one character that QString stores as two units. Reversing unit by unit
    // would swap the pair and break it, so it must move as a whole. The literal is split before
    // "B" because B is a hex digit and would otherwise be read as part of the \x80 escape.
    EXPECT_EQ(reversed(QString::fromUtf8("A\xF0\x9F\x98\x80" "B")), QString::fromUtf8("B\xF0\x9F\x98\x80" "A"));
    // The typed percent sign and underscore are each escaped with a backslash; the last percent
    // sign, added for the Start mode, stays a wildcard.
    EXPECT_EQ(likePattern(QStringLiteral("5%_"), NameMatch::Start), QStringLiteral("5\\%\\_%"));
}

} // namespace
