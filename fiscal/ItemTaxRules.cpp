/*
 * Builds two fixed tables, the caption/value pairs and the four taxes with their rules, and
 * answers lookups on them without touching a screen. The tables meet by number: a rule or a
 * first-hidden list names pairs by index, which counts within the caption array of that tax. An
 * item is then judged by passing each rule of its tax to holds in list order. Both tables are
 * built at the first call and stay unchanged, so the pointers and references handed out remain
 * valid.
 */
#include "fiscal/ItemTaxRules.h"
#include "common/step/Parse.h"

namespace itemtax {

namespace {

// R3 compares the item's name with this text as a whole, so one changed letter, accent or space
// here stops the PMVAST pair from showing.
const QString kR3Name =
    QStringLiteral("10-TRIBUTADA COM COBRANÇA DO ICMS POR SUBSTITUIÇÃO TRIBUTARIA (COM PARTILHA DO ICMS ENTRE UFS)");

// Converts from Latin-1, which suits plain ASCII codes and label names only; accented captions
// need fromUtf8.
QStringList L(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << QString::fromLatin1(n);
    return out;
}

QList<Pair> buildPairs() {
    auto p = [](const char* a, int i, const char* caption, std::initializer_list<const char*> values) {
        return Pair{QString::fromLatin1(a), i, QString::fromUtf8(caption), L(values), {}};
    };
    // Indexes need not run on: LBLMICMS goes from 17 to 23. A new pair also needs its index in the
    // hiddenPairs of its tax, or it is left out of what the tab hides first.
    return {
        Pair{QStringLiteral("LBLMICMS"), 0, QStringLiteral("* modBC"), {QStringLiteral("LBLMODALIDADE_BC")}, {QStringLiteral("LBLmodBC")}},
        p("LBLMICMS", 1, "* pICMS", {"LBLpIcms"}),
        p("LBLMICMS", 2, "* pRedBC", {"LBLpRedBC_ICMS"}),
        p("LBLMICMS", 3, "* pICMS Diferm", {"LBLpDiferimento"}),
        p("LBLMICMS", 4, "PMVAST", {"LBLPMVAST"}),
        p("LBLMICMS", 5, "* modBCST", {"LBLmodBC_IST"}),
        p("LBLMICMS", 6, "* P% ICMSST", {"LBLpIST"}),
        p("LBLMICMS", 7, "* PMVASTST", {"LBLPMVASTST"}),
        p("LBLMICMS", 8, "* pRedBCST", {"LBLpRedBC_IST"}),
        Pair{QStringLiteral("LBLMICMS"), 9, QStringLiteral("MOTIVO DE DESONERAÇÃO DO ICMS -motDesonICMS"), {QStringLiteral("LBLMOTIVO_DesonICMS")},
             {QStringLiteral("LBLMOTDESICMS"), QStringLiteral("LBLmotDesonICMS")}},
        p("LBLMICMS", 10, "UF do ICMSST devido na operação", {"LBLUF_ST"}),
        p("LBLMICMS", 11, "VL BC ICMS", {"LBLvBC_ICMS"}),
        p("LBLMICMS", 12, "VL  ICMS", {"LBLvICMS"}),
        p("LBLMICMS", 13, "VL BC Red ICMS", {"LBLvBCRedICMS"}),
        p("LBLMICMS", 14, "VL BC ISMSST", {"LBLvBC_IST", "LBLpIcmsEfet"}),
        p("LBLMICMS", 15, "VL  ICMSST", {"LBLvIST", "LBLvBC_IcmsEfet"}),
        p("LBLMICMS", 16, "VL B", {"LBLvICMSDif", "LBLvISTRet", "LBLvCredIcmsSN"}),
        p("LBLMICMS", 17, "VL", {"LBLpICMSDif", "LBLvBC_ISTRet", "LBLpCredSN"}),
        p("LBLMICMS", 23, "Aliquota Suportada -Consumidor Final", {"LBLpST", "LBLpRedBC_IcmsEfet"}),
        p("LBLMICMS", 24, "* pBCOp", {"LBLpBCOp"}),
        p("LBLMICMS", 25, " vIcmsOp", {"LBLvIcmsOp", "LBLvIcmsEfet"}),
        p("LBLMIPI", 0, "CLASSE DE ENQUADRAMENTO 1", {"LBLclENQ"}),
        p("LBLMIPI", 1, "CNPJPROD", {"LBLCNPJPROD"}),
        p("LBLMIPI", 2, "CODIGO", {"LBLcENQ"}),
        p("LBLMIPI", 3, "CODIGO SELO DE CONTROLE 2", {"LBLcSELO"}),
        p("LBLMIPI", 4, "QTD SELO DE CONTROLE ", {"LBLqSELO"}),
        p("LBLMIPI", 5, "TIPO DE CALCULO", {"LBLCALC_IPI"}),
        p("LBLMIPI", 11, "VALOR DO IPI", {"LBLvIPI"}),
        p("LBLMPIS", 0, "TIPO DE CALCULO", {"LBLCALC_PIS"}),
        p("LBLMPIS", 1, "ALIQUOTA ( Percentual) ", {"LBLpPis"}),
        p("LBLMPIS", 2, "QTDE VENDIDA(qBCprodPIS)", {"LBLqBCprod_PIS"}),
        p("LBLMPIS", 7, "VALOR BASE CALCULO", {"LBLvBC_PIS"}),
        p("LBLMPIS", 8, "VALOR PIS", {"LBLvPIS"}),
        p("LBLMPIS", 12, "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_Pis"}),
        p("LBLMCOFINS", 0, "TIPO DE CALCULO", {"LBLCALC_Cofins"}),
        p("LBLMCOFINS", 1, "VALOR COFINS", {"LBLvCOFINS"}),
        p("LBLMCOFINS", 2, "QTDE VENDIDA(qBCprod)", {"LBLqBCprod_Cofins"}),
        p("LBLMCOFINS", 7, "VALOR BASE CALCULO", {"LBLvBC_COFINS"}),
        p("LBLMCOFINS", 8, "ALIQUOTA ( Percentual) ", {"LBLpCofins"}),
        p("LBLMCOFINS", 9, "ALIQUOTA (Valor Em Reaisl) ", {"LBLvAliqProd_Cofins"}),
    };
}

// A code whose numeric value is ten ("10", "010"); empty or not a number matches nothing.
bool numericTen(const QString& code) {
    // Compares by value where the rules' lists compare by text: "010" passes here and so meets R2,
    // while R1 with its "10" does not match it.
    return parse::decimal(code) == Money::fromUnits(10);
}

QList<Tax> buildTaxes() {
    // One list serves both the first hiding and rule R1 FCP, so whatever that rule shows was
    // hidden before.
    const QStringList fcp = L({"FRAICMS_FCP", "LBLvBC_FCP", "LBLpFCP", "LBLvFCP"});
    Tax icms{QStringLiteral("ICMS"), 0, QStringLiteral("LBLCST_ICMS"), QStringLiteral("FRACST_ICMS"), QStringLiteral("FRAICMS"),
             {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 23, 24, 25},
             fcp + L({"FRAICMSST", "FRAICMSST_FCPRet", "LBLvBC_FCPSTRet", "LBLpFCPSTRet", "LBLvFCPSTRet"}),
             {}};
    // Example: code "10" without relief or fcp meets R1 (pairs 0, 1, 11, 12), R2 (2), R7 (5, 6, 8,
    // 7) and R8 (10); R3 adds 4 if the name matches. Code "41" meets R5 alone, which shows
    // nothing.
    icms.rules = {
        {QStringLiteral("R1"), L({"00", "10", "20", "51", "70", "90"}), {}, {QStringLiteral("FRAICMS")}, {0, 1, 11, 12}, {}},
        {QStringLiteral("R1 FCP"), L({"00", "10", "20", "51", "70", "90"}), [](const Item& i) { return i.fcp; }, fcp, {}, {}},
        {QStringLiteral("R2"), {}, [](const Item& i) { return QStringList{"20", "51", "70", "90"}.contains(i.code) || numericTen(i.code); }, {}, {2}, {}},
        {QStringLiteral("R3"), L({"10"}), [](const Item& i) { return i.name == kR3Name; }, {}, {4}, {}},
        {QStringLiteral("R4"), L({"20", "30", "40", "50", "51", "70", "90"}), [](const Item& i) { return !i.relief.isEmpty(); },
         {QStringLiteral("FRAICMS")}, {9}, {}},
        {QStringLiteral("R5"), L({"41"}), {}, {}, {}, L({"FRAICMS", "LBLMICMS_9", "LBLMOTDESICMS"})},
        {QStringLiteral("R6"), L({"51"}), {}, {QStringLiteral("FRAICMS")}, {3}, {}},
        {QStringLiteral("R7"), L({"10", "30", "70", "90"}), {}, {QStringLiteral("FRAICMSST")}, {5, 6, 8, 7}, {}},
        {QStringLiteral("R8"), L({"10", "90"}), {}, {}, {10}, {}},
    };
    // R1 shows the main frame enabled too; the form enables it with its visibility.
    Tax ipi{QStringLiteral("IPI"), 1, QStringLiteral("LBLCST_IPI"), QStringLiteral("FRACST_IPI"), QStringLiteral("FRAIPI"),
            {0, 2, 1, 3, 4, 5, 11}, L({"FRAIPI_PERCENTUAL", "FRAIPI_VALOR"}),
            {{QStringLiteral("00"), L({"00"}), {}, {QStringLiteral("FRAIPI")}, {}, {}}}};
    Tax pis{QStringLiteral("PIS"), 2, QStringLiteral("LBLCST_PIS"), QStringLiteral("FRACST_PIS"), QStringLiteral("FRAPIS"),
            {0, 7, 1, 12, 2, 8}, L({"FRAPISST"}),
            {{QStringLiteral("01/02"), L({"01", "02"}), {}, {QStringLiteral("FRAPIS")}, {7, 1, 8}, {}},
             {QStringLiteral("03"), L({"03"}), {}, {QStringLiteral("FRAPIS")}, {0, 7, 1, 8}, {}}}};
    // Captured by value in the rule below, because the rule outlives this function. Code "49" is
    // outside the list and shows pair 0; 03 to 09 meet neither COFINS rule.
    const QStringList cofinsNone = L({"01", "02", "03", "04", "05", "06", "07", "08", "09"});
    Tax cofins{QStringLiteral("COFINS"), 3, QStringLiteral("LBLCST_COFINS"), QStringLiteral("FRACST_COFINS"), QStringLiteral("FRACOFINS"),
               {0, 7, 8, 9, 2, 1},
               // The substitution frame stays out of sight with its labels, as the PIS one does.
               L({"FRACOFINSST", "LBLCALC_CofinsST", "LBLvBC_CofinsST", "LBLpCofinsST", "LBLvCofinsST", "LBLqBCprod_CofinsST",
                  "LBLvAliqProd_CofinsST"}),
               {{QStringLiteral("01/02"), L({"01", "02"}), {}, {QStringLiteral("FRACOFINS")}, {7, 8, 1}, {}},
                {QStringLiteral("other"), {}, [cofinsNone](const Item& i) { return !cofinsNone.contains(i.code); }, {QStringLiteral("FRACOFINS")}, {0}, {}}}};
    // ICMS must stay first: tax falls back to the first entry.
    return {icms, ipi, pis, cofins};
}

} // namespace

const QList<Pair>& pairs() {
    static const QList<Pair> t = buildPairs();
    return t;
}

// Returns a pointer into the fixed list, not to be deleted. An unused index such as LBLMICMS 18
// gives null, so the result needs a check before use.
const Pair* pair(const QString& array, int index) {
    for (const Pair& p : pairs())
        if (p.array == array && p.index == index) return &p;
    return nullptr;
}

const QList<Tax>& taxes() {
    static const QList<Tax> t = buildTaxes();
    return t;
}

// An unknown or empty name gets the ICMS entry, so a misspelt name shows up as ICMS behaviour and
// not as an error.
const Tax& tax(const QString& name) {
    for (const Tax& t : taxes())
        if (t.name == name) return t;
    return taxes().first();
}

// The code list is a gate before the test. With no codes the test decides alone, and a rule with
// neither would hold for every item.
bool holds(const Rule& r, const Item& item) {
    if (!r.codes.isEmpty() && !r.codes.contains(item.code)) return false;
    return !r.test || r.test(item);
}

} // namespace itemtax
