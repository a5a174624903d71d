/*
 * Turns the console's set filters into a report code, and the code into a member that tells the
 * listing family what to print. reportCode() walks a decision table; memberOf() looks the code up
 * in a list that is built on first use and then kept. All members share one column set, keyed by
 * the PendencyColumn positions of the search grid, so the enum, the grid's table and these columns
 * have to change together.
 */
#include "reports/GerenciaListings.h"
#include "reports/GerenciaSearch.h"

namespace gerencia {

namespace {

using gridtable::Column;

// A filter a decision row asks for: set, not set, or either.
enum class Is { Set, Unset, Any };
struct Rule {
    Is party, product, document, date;
    const char* code;
};
// First match wins: a party with a product whatever the document; a party with a document; a
// party; a product with a document; a product; a document number or date; nothing at all.
const Rule kRules[] = {
    {Is::Set, Is::Set, Is::Any, Is::Any, "5"},
    {Is::Set, Is::Unset, Is::Set, Is::Any, "6"},
    {Is::Set, Is::Unset, Is::Unset, Is::Any, "4"},
    {Is::Unset, Is::Set, Is::Set, Is::Any, "9"},
    {Is::Unset, Is::Set, Is::Unset, Is::Any, "7"},
    {Is::Unset, Is::Unset, Is::Set, Is::Any, "8"},
    {Is::Unset, Is::Unset, Is::Unset, Is::Set, "8"},
    {Is::Unset, Is::Unset, Is::Unset, Is::Unset, "4"},
};

// Set needs a true flag and Unset a false one: Unset against a false flag compares false with
// false and so matches.
bool matches(Is want, bool set) { return want == Is::Any || (want == Is::Set) == set; }

Column col(int tab, const char* heading, int grid, int cut = 0) { return listing::printedColumn(tab, QString::fromUtf8(heading), grid, cut); }

// The listings' columns over the pendency grid; the model listing heads its first page with
// headings of its own at four tabs.
gridtable::Columns columns(bool modelHeadings) {
    Column item = col(0, "Item", Column::kItemNumber);
    Column os = col(6, "OS", P_OS);
    os.sixDigits = true;
    Column note = col(133, "Nota Entrada", P_NR_NFE);
    note.joinedKey = P_DT_NFE;
    Column sector = col(163, "SETOR", P_SETOR, 7);
    Column days = col(208, "DIAS", P_DIAS);
    // The headings are changed before the return because the list takes copies of these columns.
    if (modelHeadings) {
        os.firstPrinted = QStringLiteral("Os");
        note.firstPrinted = QStringLiteral("Nota Fiscal Entrada");
        sector.firstPrinted = QStringLiteral("Setor");
        days.firstPrinted = QStringLiteral("Dias");
    }
    return {item, os, col(15, "Nome do Produto", P_PRODUTO, 40), col(73, "PN CLIENTE", P_PN, 25), col(94, "DM", P_DM),
            col(100, "RMR", P_RMR), col(110, "CTRLI", P_CTRLI), col(120, "NR SERIE", P_SERIE, 10), note, col(156, "CCSP", P_CCSP), sector,
            col(173, "OCC", P_OCC), col(185, "Sit Item", P_SITITEM, 10), col(200, "SPK", P_SPK), days};
}

// Both titles are built at load time and read when listings() first runs, so listings() must not
// be called from another file's static initialiser.
const QString kT1 = QString(25, QLatin1Char(' ')) + QStringLiteral("CONSULTA PENDENCIA FISCAL - RAZÃO SOCIAL") + QString(21, QLatin1Char(' '));
const QString kT2 =
    QString(25, QLatin1Char(' ')) + QStringLiteral("CONSULTA PENDENCIA FISCAL - RAZÃO SOCIAL  - PRODUTO") + QString(19, QLatin1Char(' '));

Listing member(const char* code, const char* name) {
    // Only "4" gets the first-page headings, and only "5" the product echo, the second title and
    // its own footer; "6" to "11" differ from each other in code and name alone.
    const bool model = QLatin1String(code) == QLatin1String("4");
    const bool product = QLatin1String(code) == QLatin1String("5");
    Listing l;
    l.code = QString::fromLatin1(code);
    listing::Member& m = l.member;
    m.name = QString::fromLatin1(name);
    m.footerCode = product ? QStringLiteral("PDCIAFISCALRSPROD") : QStringLiteral("PDCIAFISCALRS");
    m.breakAbove = 56;
    m.a4 = true;
    m.echoes = {product ? listing::Echo::CustomerProduct : listing::Echo::Customer};
    m.statusLine = false;
    m.keyColumn = P_OS;
    m.columns = columns(model);
    m.fixedTitle = product ? kT2 : kT1;
    m.countLineOnly = true;
    return l;
}

} // namespace

// Example: with a party and a document but no product, the first row fails on the product and the
// second gives "6". The date counts only when the other three are unset.
QString reportCode(const ReportFilters& f) {
    for (const Rule& r : kRules)
        if (matches(r.party, f.party) && matches(r.product, f.product) && matches(r.document, f.document) && matches(r.date, f.date))
            return QString::fromLatin1(r.code);
    // The rows already cover every combination of the four flags; this fallback repeats the code
    // of the row with no filter.
    return QStringLiteral("4");
}

const QList<Listing>& listings() {
    static const QList<Listing> all = {
        member("4", "RELATORIO_PDCIAFISCALRS"),
        member("5", "RELATORIO_PDCIAFISCALRSPROD"),
        member("6", "RELATORIO_PDCIAFISCALRSPRODDF"),
        member("7", "RELATORIO_PDCIAFISCALPROD"),
        member("8", "RELATORIO_PDCIAFISCALDF"),
        member("9", "RELATORIO_PDCIAFISCALDFPROD"),
        member("10", "RELATORIO_PDCIAFISCALSETOR"),
        member("11", "RELATORIO_PDCIAFISCALRSOCC"),
    };
    return all;
}

// The pointer leads into the static list, which is not changed after it is built, so it stays
// valid and the caller does not own it.
const listing::Member* memberOf(const QString& code) {
    for (const Listing& l : listings())
        if (l.code == code) return &l.member;
    return nullptr;
}

} // namespace gerencia
