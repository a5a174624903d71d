/*
 * Works out which listing prints the console's result, in two steps that meet in a text key.
 * reportKey() joins one token for each filter in use; listingFor() takes that key with the step,
 * view, report and variant and reads a listing name from one of two tables, one for the analytic
 * view and one for the grouped view. Keys are compared whole, so the token order and the keys
 * written in the tables must agree.
 */
#include "reports/PendencyDispatch.h"

namespace pendency {

namespace {

struct Token {
    const char* token;
    QString KeyInputs::*value;
};
// The order of these rows is the order of the tokens in a key. With +PRODUTO ahead of +RAZAO, the
// table row "+RAZAO+PRODUTO" would never match.
const Token kTokens[] = {
    {"+CCSP", &KeyInputs::account},   {"+OCC", &KeyInputs::occ},         {"+RAZAO", &KeyInputs::party},
    {"+PRODUTO", &KeyInputs::product}, {"+NOTA", &KeyInputs::document},  {"+SETOR", &KeyInputs::sector},
    {"+SITITEM", &KeyInputs::itemSituation}, {"+STATUS", &KeyInputs::status},
};

// The analytic view: per report key, the listing of report 45, 46, 47, 48 "PADRÃO" and 48 "SAIDA".
enum Col { R45, R46, R47, R48, R48_SAIDA, COLS };
struct AnalyticRow {
    const char* key;   // nullptr: every other key
    const char* cell[COLS];
};
const char* const NONE = nullptr;
// The search ends at the first row with the key, and an empty cell there is final: "+NOTA" with
// report 48 "PADRÃO" gives no listing although the last row has one. The row with the null key
// matches every key and so must stay last.
const AnalyticRow kAnalytic[] = {
    {"GERAL", {"RELATORIO_PDCIAREPARO", "RELATORIO_PDCIAFISCAL_NFOCC", NONE, "RELATORIO_PDCIAFISCALGERAL", NONE}},
    {"+RAZAO", {"RELATORIO_PDCIAREPARO_RS", "RELATORIO_PDCIAFISCAL_RS", "RELATORIO_PDCIAFISCALSAIDA_RS", "RELATORIO_PDCIAFISCALGERAL_RS", NONE}},
    {"+RAZAO+SETOR", {"RELATORIO_PDCIAREPARO_RSSETOR", "RELATORIO_PDCIAFISCAL_NFOCC", NONE, "RELATORIO_PDCIAFISCALGERAL", NONE}},
    {"+RAZAO+PRODUTO",
     {"RELATORIO_PDCIAREPARO_RSPROD", "RELATORIO_PDCIAFISCAL_RSPROD", "RELATORIO_PDCIAFISCALSAIDA_RSPROD", "RELATORIO_PDCIAFISCALGERAL_RSNFPROD", NONE}},
    {"+RAZAO+NOTA",
     {"RELATORIO_PDCIAREPARO_RSNF", "RELATORIO_PDCIAFISCAL_RSNF", "RELATORIO_PDCIAFISCALSAIDA_RSNF", "RELATORIO_PDCIAFISCALGERAL_RSOCC",
      "RELATORIO_PDCIAFISCAL_RSNF_SAIDA"}},
    {"+NOTA", {"RELATORIO_PDCIAREPARO_NF", "RELATORIO_PDCIAFISCAL_NF", "RELATORIO_PDCIAFISCALSAIDA_NF", NONE, NONE}},
    {"+RAZAO+PRODUTO+NOTA",
     {"RELATORIO_PDCIAREPARO_RSNFPROD", "RELATORIO_PDCIAFISCAL_RSNFPROD", "RELATORIO_PDCIAFISCALSAIDA_RSNFPROD",
      "RELATORIO_PDCIAFISCALGERAL_RSNFPROD", NONE}},
    {"+PRODUTO+NOTA", {"RELATORIO_PDCIAREPARO_NFPROD", "RELATORIO_PDCIAFISCAL_NFPROD", "RELATORIO_PDCIAFISCALSAIDA_NFPROD", NONE, NONE}},
    {"+PRODUTO", {"RELATORIO_PDCIAREPARO_PROD", "RELATORIO_PDCIAFISCAL_PROD", "RELATORIO_PDCIAFISCALSAIDA_PROD", "RELATORIO_PDCIAFISCALGERAL", NONE}},
    {"+PRODUTO+STATUS", {NONE, "RELATORIO_PDCIAFISCAL_PRODSTATUS", NONE, "RELATORIO_PDCIAFISCALGERAL", NONE}},
    {"+RAZAO+STATUS", {NONE, "RELATORIO_PDCIAFISCAL_NFOCC", "RELATORIO_PDCIAFISCALSAIDA_RSSTATUS", "RELATORIO_PDCIAFISCALGERAL", NONE}},
    {"+OCC+PRODUTO", {NONE, "RELATORIO_PDCIAFISCAL_NFOCC", NONE, NONE, NONE}},
    {"+OCC+RAZAO", {NONE, "RELATORIO_PDCIAFISCAL_NFOCC", NONE, "RELATORIO_PDCIAFISCALGERAL_RSOCC", NONE}},
    {"+OCC+RAZAO+PRODUTO", {NONE, "RELATORIO_PDCIAFISCAL_NFOCC", NONE, "RELATORIO_PDCIAFISCALGERAL_RSOCC", NONE}},
    {nullptr, {NONE, "RELATORIO_PDCIAFISCAL_NFOCC", NONE, "RELATORIO_PDCIAFISCALGERAL", NONE}},
};

// The grouped view: report 46 "PADRÃO" and report 48 "PADRÃO" only.
struct GroupedRow {
    // Places not filled are null, and a null first place marks the catch-all row. The first row
    // fills all five, so a sixth key needs a longer array.
    const char* keys[5];   // empty list: every other key
    const char* r46;
    const char* r48;
};
const GroupedRow kGrouped[] = {
    {{"+RAZAO+PRODUTO", "+RAZAO+PRODUTO+NOTA", "+NOTA", "+PRODUTO+NOTA", "+PRODUTO"}, NONE, "RELATORIO_PDCIAFISCALGERAL"},
    {{}, "RELATORIO_PDCIAFISCAL_SINTETICA", "RELATORIO_PDCIAFISCALGERAL"},
};

QString name(const char* n) { return n ? QString::fromLatin1(n) : QString(); }

} // namespace

QString reportKey(const KeyInputs& in) {
    QString key;
    for (const Token& t : kTokens) {
        const QString& v = in.*t.value;
        const bool set = t.value == &KeyInputs::itemSituation ? !v.isEmpty() && v != QLatin1String("TODOS") : !v.isEmpty();
        if (set) key += QString::fromLatin1(t.token);
    }
    return key.isEmpty() ? QStringLiteral("GERAL") : key;
}

QString listingFor(const Choice& c) {
    if (c.step != QLatin1String("7804")) return {};
    // Held as UTF-16 because a QLatin1String would read the UTF-8 bytes of the accented letter as
    // two characters.
    const QString padrao = QStringLiteral("PADRÃO");
    if (!c.analytic) {
        const bool r46 = c.report == QLatin1String("46"), r48 = c.report == QLatin1String("48");
        if ((!r46 && !r48) || c.variant != padrao) return {};
        // With report 46, "+NOTA" meets the first row and gets no listing, while "GERAL" goes on
        // to the second and gets the grouped one. Report 48 gets the same name from both rows.
        for (const GroupedRow& row : kGrouped) {
            bool match = row.keys[0] == nullptr;
            for (const char* k : row.keys)
                if (k && c.key == QLatin1String(k)) match = true;
            if (match) return name(r46 ? row.r46 : row.r48);
        }
        return {};
    }
    int col = -1;
    // Reports 45 and 47 take any variant; 46 and 48 take only those named here, and any other
    // leaves the column at -1.
    if (c.report == QLatin1String("45")) col = R45;
    else if (c.report == QLatin1String("47")) col = R47;
    else if (c.report == QLatin1String("46") && (c.variant == padrao || c.variant == QLatin1String("EQUIPAMENTO"))) col = R46;
    else if (c.report == QLatin1String("48") && c.variant == padrao) col = R48;
    else if (c.report == QLatin1String("48") && c.variant == QLatin1String("SAIDA")) col = R48_SAIDA;
    if (col < 0) return {};
    for (const AnalyticRow& row : kAnalytic)
        if (!row.key || c.key == QLatin1String(row.key)) return name(row.cell[col]);
    return {};
}

} // namespace pendency
