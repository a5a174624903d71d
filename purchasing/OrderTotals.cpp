/*
 * Adds up a supplier order's items and works out the amounts of one item being typed. itemsOf
 * loads the rows, and totalizarPedido and totalizarNota both run over such a list without touching
 * the database. calcularValor works from the panel's texts and a rate that icmRateOf can supply;
 * its discount is what totalizarNota takes off the note. Nothing is remembered between calls, so
 * an earlier discount or surcharge has to be handed back in.
 */
#include "purchasing/OrderTotals.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"

namespace ordertotals {

namespace {

Money number(const QString& t) { return parse::decimal(t).value_or(Money()); }
Money percentOf(Money rate) { return rate.mulDiv(1, 100); }

} // namespace

OrderTotals totalizarPedido(const QList<Item>& items, const QString& moedaSistema) {
    OrderTotals t;
    for (const Item& i : items) {
        t.empty = false;
        // An item without a currency counts as domestic. A domestic item resets the mark but not
        // moeda and cfmo: after one foreign and one domestic item the mark is N and the currency
        // is still the foreign one.
        if (!i.moeda.isEmpty() && i.moeda != moedaSistema) {
            t.foreignMark = QStringLiteral("S");
            t.moeda = i.moeda;
            t.cfmo = i.cfmo;
        } else {
            t.foreignMark = QStringLiteral("N");
        }
        t.vTotPECAMO += i.vTotPECAMO;
        t.vTotDESCMO += i.vTotDESCMO;
        t.vTotACREMO += i.vTotACREMO;
        t.vTotCPRAMO += i.vTotCPRAMO;
        t.vTotPECA += i.vTotPECA;
        t.vTotDESC += i.vTotDESC;
        t.vTotACRE += i.vTotACRE;
        t.vTotCPRA += i.vTotCPRA;
    }
    // The freight is left out: cleared on entry, the total is the purchase total.
    t.total = t.freight + t.otherExpenses + t.vTotCPRA;
    return t;
}

LineValues calcularValor(const LineEntry& e, std::optional<Money> icmRate, const LineValues& before) {
    LineValues v;
    v.qtde = number(e.qtde);
    const Money unit = number(e.valor);
    if (!parse::blank(e.ipi)) {
        v.ipiRate = number(e.ipi);
        v.ipiFactor = percentOf(v.ipiRate);
        // The unit tax is rounded before the quantity multiplies it: 5% of 0.0333 is kept as
        // 0.0017, so 1000 pieces give 1.7 and not 1.665.
        v.unitIpi = v.ipiFactor.times(unit);
        v.totalIpi = v.qtde.times(v.unitIpi);
    }
    // A blank base means the whole value, while a typed 0 makes the tax 0. With 10 pieces at 50, a
    // rate of 18 and a base of 60, the total is 90 times 0.6, that is 54.
    const Money baseFactor = parse::blank(e.icmBase) ? Money::fromUnits(1) : percentOf(number(e.icmBase));
    v.icmFactor = percentOf(icmRate.value_or(Money()));
    v.unitIcm = v.icmFactor.times(unit);
    v.totalIcm = baseFactor.times(v.qtde.times(v.unitIcm));
    v.freight = number(e.frete);
    v.unitWithIpi = unit + v.unitIpi;
    v.goods = v.qtde.times(unit);
    bool percentMode = e.percentMode;
    Money percent;
    if (percentMode) {
        percent = number(e.percent);
        // Exactly 99 still passes. Above it the local mode is switched off, so valueOf reads the
        // typed value fields instead.
        if (percent > Money::fromUnits(99)) {
            v.percentRefused = true;
            percentMode = false;
        }
    }
    // In percentage mode the base is the bare unit value, before IPI: 10 on a unit of 50 gives 5.
    // In value mode `earlier` is ignored.
    auto valueOf = [&](const QString& field, bool option, Money earlier) {
        if (!percentMode) return parse::blank(field) ? Money() : number(field);
        return option ? percentOf(percent).times(unit) : earlier;
    };
    v.discount = valueOf(e.desconto, e.discountOption, before.discount);
    v.surcharge = valueOf(e.acrescimo, e.surchargeOption, before.surcharge);
    v.descontoText = v.discount.format(2);
    v.acrescimoText = v.surcharge.format(2);
    // Freight and ICM stay out of the final unit: 50 plus 5 of IPI, less 5, plus 2, gives 52. The
    // amounts themselves are used, not the two-decimal texts.
    v.finalUnit = (v.unitWithIpi - v.discount) + v.surcharge;
    return v;
}

NoteTotals totalizarNota(const QList<Item>& items, Money lineDiscount) {
    NoteTotals n;
    auto add = [](Money& total, const std::optional<Money>& v) {
        if (v) total += *v;
    };
    for (const Item& i : items) {
        // Assigned, not added: a null quantity in the last item gives 0 whatever came before.
        n.quantity = i.qtdCpra.value_or(Money());
        add(n.vBC_ICMS, i.vBC_ICMS);
        add(n.vICMS, i.vICMS);
        add(n.vBC_ICMSST, i.vBC_ICMSST);
        add(n.vICMSST, i.vICMSST);
        add(n.VICMSDESON, i.VICMSDESON);
        add(n.vBC_PIS, i.vBC_PIS);
        add(n.vPIS, i.vPIS);
        add(n.vBC_COFINS, i.vBC_COFINS);
        add(n.vCOFINS, i.vCOFINS);
        add(n.vIPI, i.vIPI);
        add(n.vDESC, i.vDESC);
        if (i.indTot == 1) n.products += i.vTotCPRA;
    }
    // Of these taxes only ICMS ST enters the note: products of 1000, ST of 50 and a line discount
    // of 30 give 1020, whatever the IPI.
    n.taxes = n.vPIS + n.vICMS + n.vCOFINS + n.vICMSST + n.vIPI;
    // The form's own discount, not the items' summed one, comes off the note.
    n.note = n.products + n.vICMSST - lineDiscount;
    return n;
}

QList<Item> itemsOf(qint64 nrPcfor) {
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // The order by ID settles which item is the last one, on which the mark and the note's
    // quantity depend.
    db::Recordset rs(QStringLiteral("SELECT MOEDA_ORIGINAL, CFMO, vTotPECAMO, vTotDESCMO, vTotACREMO, vTotCPRAMO, vTotPECA, vTotDESC, vTotACRE, "
                                    "vTotCPRA, QTD_CPRA, vBC_ICMS, vICMS, vBC_ICMSST, vICMSST, VICMSDESON, vBC_PIS, vPIS, vBC_COFINS, vCOFINS, "
                                    "vIPI, vTRIBUTO, vDESC, INDTOT FROM ESTOQUE_PCFOR_PEDIDO WHERE NR_PCFOR = ? ORDER BY ID"),
                     {nrPcfor});
    QList<Item> out;
    auto m = [&rs](const char* c) { return Money::orZero(rs[QString::fromLatin1(c)]); };
    auto o = [&rs](const char* c) { return Money::fromField(rs[QString::fromLatin1(c)]); };
    for (; !rs.EOF_(); rs.MoveNext()) {
        Item i;
        i.moeda = rs["MOEDA_ORIGINAL"].toString();
        i.cfmo = rs["CFMO"].toString();
        i.vTotPECAMO = m("vTotPECAMO");
        i.vTotDESCMO = m("vTotDESCMO");
        i.vTotACREMO = m("vTotACREMO");
        i.vTotCPRAMO = m("vTotCPRAMO");
        i.vTotPECA = m("vTotPECA");
        i.vTotDESC = m("vTotDESC");
        i.vTotACRE = m("vTotACRE");
        i.vTotCPRA = m("vTotCPRA");
        i.qtdCpra = o("QTD_CPRA");
        i.vBC_ICMS = o("vBC_ICMS");
        i.vICMS = o("vICMS");
        i.vBC_ICMSST = o("vBC_ICMSST");
        i.vICMSST = o("vICMSST");
        i.VICMSDESON = o("VICMSDESON");
        i.vBC_PIS = o("vBC_PIS");
        i.vPIS = o("vPIS");
        i.vBC_COFINS = o("vBC_COFINS");
        i.vCOFINS = o("vCOFINS");
        i.vIPI = o("vIPI");
        i.vTRIBUTO = o("vTRIBUTO");
        i.vDESC = o("vDESC");
        i.indTot = rs["INDTOT"].isNull() ? 0 : rs["INDTOT"].toInt();
        out << i;
    }
    return out;
}

std::optional<Money> icmRateOf(const QString& code) {
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(QStringLiteral("SELECT ALIQUOTA FROM ICM WHERE IMPOSTO = ? ORDER BY ID LIMIT 1"), {code});
    // An unknown code gives no rate, which calcularValor counts as 0.
    if (rs.EOF_()) return std::nullopt;
    return Money::fromField(rs["ALIQUOTA"]);
}

} // namespace ordertotals
