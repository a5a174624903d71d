// The purchase-order totals and the line calculator as tables of cases, with exact money.
#include "purchasing/OrderTotals.h"
#include "tests/support/DbTest.h"

#include <gtest/gtest.h>

using namespace testing_support;
using ordertotals::Item;
using ordertotals::LineEntry;

namespace {

// Takes a decimal with a point, unlike the comma of typed entries. The result is dereferenced
// unchecked, so the text must be a valid amount.
Money M(const char* t) { return *Money::fromDecimal(QString::fromLatin1(t)); }

// Amounts come in the order piece and purchase in the item's currency, then piece and purchase in
// the installation's. The rate is the same for each item built here.
Item item(const char* moeda, const char* pecaMo, const char* cpraMo, const char* peca, const char* cpra) {
    Item i;
    i.moeda = QString::fromLatin1(moeda);
    i.cfmo = QStringLiteral("5.1234");
    i.vTotPECAMO = M(pecaMo);
    i.vTotCPRAMO = M(cpraMo);
    i.vTotPECA = M(peca);
    i.vTotCPRA = M(cpra);
    return i;
}

TEST(OrderTotalsTest, TheOrderTotalIsThePurchaseTotalAndTheMarkFollowsTheLastItem) {
    // With no items the foreign mark is still S and the total zero, so callers have to look at
    // empty to tell this case.
    const ordertotals::OrderTotals none = ordertotals::totalizarPedido({}, QStringLiteral("REAL"));
    EXPECT_TRUE(none.empty);
    EXPECT_EQ(none.foreignMark, QStringLiteral("S"));
    EXPECT_EQ(none.total, Money());

    // The fifth decimals show when rounding happens. Purchase values round one by one to 9.0000 +
    // 11.3000 + 1 = 21.3; summed first they would give 21.3001. The last item has a blank
    // currency, which counts as the installation's own.
    const QList<Item> items = {item("REAL", "10.00005", "9", "10.00005", "9.00005"), item("DOLAR", "2", "2", "11.3", "11.30005"),
                               item("", "1", "1", "1", "1")};
    const ordertotals::OrderTotals t = ordertotals::totalizarPedido(items, QStringLiteral("REAL"));
    EXPECT_FALSE(t.empty);
    EXPECT_EQ(t.foreignMark, QStringLiteral("N"));   // the last item is in the installation's currency
    EXPECT_EQ(t.moeda, QStringLiteral("DOLAR"));     // the foreign one in the middle is shown
    EXPECT_EQ(t.cfmo, QStringLiteral("5.1234"));
    // Each value read into four decimals, halves to the even digit: 10.0000 + 11.3000 + 1.
    EXPECT_EQ(t.vTotPECA, M("22.3"));
    EXPECT_EQ(t.vTotCPRA, M("21.3"));
    EXPECT_EQ(t.total, t.vTotCPRA);
    EXPECT_EQ(t.freight, Money());
    // Same rule the other way round: REAL then EURO gives S, because the last item decides.
    const QList<Item> foreignLast = {item("REAL", "1", "1", "1", "1"), item("EURO", "1", "1", "1", "1")};
    EXPECT_EQ(ordertotals::totalizarPedido(foreignLast, QStringLiteral("REAL")).foreignMark, QStringLiteral("S"));
}

TEST(OrderTotalsTest, TheLineCalculatorByValueAndPercentageWithIpiAndIcm) {
    // Expected amounts are kept as text and turned into Money when compared. The icm rate is
    // passed in, so these cases need no database.
    struct Case {
        const char* name;
        LineEntry e;
        std::optional<Money> icm;
        const char *finalUnit, *unitIpi, *totalIpi, *unitIcm, *totalIcm, *goods, *discount, *surcharge;
        bool refused;
    };
    // Builds an entry from text as typed on the form, with decimal commas and blanks allowed. The
    // state code is fixed because the rate comes separately.
    auto entry = [](const char* q, const char* v, const char* ipi, const char* base, bool pct, const char* p, bool disc, bool sur,
                    const char* d, const char* a) {
        LineEntry e;
        e.qtde = QString::fromUtf8(q);
        e.valor = QString::fromUtf8(v);
        e.ipi = QString::fromUtf8(ipi);
        e.icmBase = QString::fromUtf8(base);
        e.percentMode = pct;
        e.percent = QString::fromUtf8(p);
        e.discountOption = disc;
        e.surchargeOption = sur;
        e.desconto = QString::fromUtf8(d);
        e.acrescimo = QString::fromUtf8(a);
        e.icmCode = QStringLiteral("SP");
        return e;
    };
    // Second case: 10 - 1.5 + 0.25 + 1 of IPI = 9.75, with ICM reported but not added. Half base:
    // the unit ICM is 12% of 12.5 = 1.5, and the total is 12% of half of 25, also 1.5. Percentage
    // discount: 10% of 200 is 20, and the typed surcharge of 5 is dropped. Refused 99,5: the typed
    // amounts apply instead, 100 - 2 + 1 = 99. Last case: 0.00015 becomes 0.0002, half of it is
    // 0.0001, and together they make 0.0003.
    const Case cases[] = {
        {"value mode, no taxes", entry("3", "10,00", "", "", false, "", false, false, "", ""), std::nullopt,
         "10", "0", "0", "0", "0", "30", "0", "0", false},
        {"ipi and icm on the whole base", entry("3", "10,00", "10", "", false, "", false, false, "1,5", "0,25"), M("18"),
         "9.75", "1", "3", "1.8", "5.4", "30", "1.5", "0.25", false},
        {"icm on half the base", entry("2", "12,50", "", "50", false, "", false, false, "", ""), M("12"),
         "12.5", "0", "0", "1.5", "1.5", "25", "0", "0", false},
        {"percentage discount", entry("1", "200", "", "", true, "10", true, false, "", "5"), std::nullopt,
         "180", "0", "0", "0", "0", "200", "20", "0", false},
        {"percentage surcharge of 99", entry("1", "100", "", "", true, "99", false, true, "", ""), std::nullopt,
         "199", "0", "0", "0", "0", "100", "0", "99", false},
        {"percentage above 99 refused", entry("1", "100", "", "", true, "99,5", true, false, "2", "1"), std::nullopt,
         "99", "0", "0", "0", "0", "100", "2", "1", true},
        {"letters count nothing", entry("x", "abc", "", "", false, "", false, false, "??", ""), M("18"),
         "0", "0", "0", "0", "0", "0", "0", "0", false},
        {"a half ten-thousandth goes to the even digit", entry("1", "0,00015", "50", "", false, "", false, false, "", ""), std::nullopt,
         "0.0003", "0.0001", "0.0001", "0", "0", "0.0002", "0", "0", false},
    };
    // The case name is added to each check so that a failure in the loop can be placed.
    for (const Case& c : cases) {
        const ordertotals::LineValues v = ordertotals::calcularValor(c.e, c.icm);
        EXPECT_EQ(v.finalUnit, M(c.finalUnit)) << c.name;
        EXPECT_EQ(v.unitIpi, M(c.unitIpi)) << c.name;
        EXPECT_EQ(v.totalIpi, M(c.totalIpi)) << c.name;
        EXPECT_EQ(v.unitIcm, M(c.unitIcm)) << c.name;
        EXPECT_EQ(v.totalIcm, M(c.totalIcm)) << c.name;
        EXPECT_EQ(v.goods, M(c.goods)) << c.name;
        EXPECT_EQ(v.discount, M(c.discount)) << c.name;
        EXPECT_EQ(v.surcharge, M(c.surcharge)) << c.name;
        EXPECT_EQ(v.percentRefused, c.refused) << c.name;
    }
    // Percentage mode with neither option keeps what the earlier calculation left.
    ordertotals::LineValues earlier;
    earlier.discount = M("3");
    earlier.surcharge = M("1");
    // The 5 percent is not applied: 10 - 3 + 1 = 8, using the discount and surcharge carried in.
    // The kept discount is also written back as form text, 3,00.
    const ordertotals::LineValues kept = ordertotals::calcularValor(entry("1", "10", "", "", true, "5", false, false, "", ""), std::nullopt, earlier);
    EXPECT_EQ(kept.discount, M("3"));
    EXPECT_EQ(kept.finalUnit, M("8"));
    EXPECT_EQ(kept.descontoText, QStringLiteral("3,00"));
}

TEST(OrderTotalsTest, TheNoteTotalsSkipNullsAndItemsOutOfTheTotal) {
    Item a;
    a.qtdCpra = M("2");
    a.vICMS = M("18");
    a.vPIS = M("1.65");
    a.vCOFINS = M("7.6");
    a.vICMSST = M("5");
    a.vIPI = M("10");
    a.vDESC = M("4");
    a.vTotCPRA = M("100");
    a.indTot = 1;
    // ICMS, COFINS, ST, IPI and discount stay unset here and must add nothing to the sums.
    Item b;
    b.qtdCpra = M("3");
    b.vPIS = M("0.35");
    b.vTotCPRA = M("50");
    // The flag keeps b's 50 out of products only; its PIS of 0.35 still joins 1.65 to make 2.
    b.indTot = 0;   // outside the products total
    const ordertotals::NoteTotals n = ordertotals::totalizarNota({a, b}, M("2.5"));
    EXPECT_EQ(n.vICMS, M("18"));
    EXPECT_EQ(n.vPIS, M("2"));
    EXPECT_EQ(n.products, M("100"));
    EXPECT_EQ(n.taxes, M("42.6"));   // PIS 2 + ICMS 18 + COFINS 7.6 + ST 5 + IPI 10
    // 100 + 5 - 2.5 = 102.5. The IPI of 10 counts in taxes but not in this figure.
    EXPECT_EQ(n.note, M("102.5"));      // products + ST - the form's discount, not the items' 4
    EXPECT_EQ(n.quantity, M("3"));
    // Without items the form's discount is still taken off, so the note goes below zero instead of
    // stopping there.
    EXPECT_EQ(ordertotals::totalizarNota({}, M("2.5")).note, -M("2.5"));
}

} // namespace

namespace {

// Separate from the plain cases above because itemsOf and icmRateOf read the demo database.
class OrderTotalsDbTest : public DbTest {
protected:
    OrderTotalsDbTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
};

TEST_F(OrderTotalsDbTest, TheDemoOrderInTwoCurrenciesAndTheIcmRates) {
    // The items read from the database go through the same function as the hand-made ones above.
    // 6.1875 below is the full rate that the items grid shows as 6,188.
    const ordertotals::OrderTotals t = ordertotals::totalizarPedido(ordertotals::itemsOf(38001), QStringLiteral("REAL"));
    EXPECT_EQ(t.vTotCPRA, M("1478.91"));
    EXPECT_EQ(t.vTotCPRAMO, M("444"));
    EXPECT_EQ(t.foreignMark, QStringLiteral("S"));
    EXPECT_EQ(t.moeda, QStringLiteral("DOLAR"));
    EXPECT_EQ(t.cfmo, QStringLiteral("6.1875"));
    // An unknown order yields no items, which ends in the empty result and not in an error.
    EXPECT_TRUE(ordertotals::totalizarPedido(ordertotals::itemsOf(99999999), QStringLiteral("REAL")).empty);
    const ordertotals::NoteTotals n = ordertotals::totalizarNota(ordertotals::itemsOf(38001), Money());
    EXPECT_EQ(n.vICMS, M("192.14"));
    EXPECT_EQ(n.products, M("1478.91"));
    EXPECT_EQ(ordertotals::icmRateOf(QStringLiteral("SP")), M("18"));
    EXPECT_EQ(ordertotals::icmRateOf(QStringLiteral("PR")), M("12"));
    // An unknown state has no rate at all, which differs from a rate of zero.
    EXPECT_FALSE(ordertotals::icmRateOf(QStringLiteral("XX")).has_value());
    // The quotes must be taken as part of the code looked up. If they ended the text, the
    // condition after OR would hold for every row and a rate would come back.
    EXPECT_FALSE(ordertotals::icmRateOf(QStringLiteral("SP' OR '1'='1")).has_value());
}

} // namespace
