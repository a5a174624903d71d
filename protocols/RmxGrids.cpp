/*
 * Lays out and fills the two grids of an RMX form, GRIDPEDIDO and GRIDRELDADOS, and derives money
 * totals from the rows it reads. A static column table gives a grid its headings and its select
 * list, so the SQL text after that list must define the aliases the table uses. Each loader runs
 * inside a hostProc trap, lays the grid out, then queries if it has a key and returns the rows
 * with what was computed from them. Order lines and invoice items share one summing routine,
 * driven by a single list of money columns; invoiceItemTotals reuses it with no form at all.
 */
#include "protocols/RmxGrids.h"
#include "forms/Frame.h"
#include "forms/GridFill.h"
#include "common/ExitLinks.h"
#include "common/ItemLineKeys.h"
#include "forms/ItemGridLayouts.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QHash>
#include <functional>

using gridtable::Fmt;

namespace rmxgrids {

namespace {

const QString kMain = QStringLiteral("VANTORIS");
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;

// A procedure's work in its trap, under the code the screen's catalogue gives it.
template <class T>
T trapped(ui::Form* form, const char* procedure, const std::function<T()>& fn) {
    // Assigned only after fn has returned, so a run cut short by an error leaves a default
    // constructed T here, never a half-filled result. T must therefore have a default state that
    // callers can read as "nothing loaded".
    T out;
    hostProc(*form, QString::fromLatin1(procedure), [&] { out = fn(); });
    return out;
}

ui::FlexGrid* gridOf(ui::Form* form, const char* name) { return gridtable::gridOf(form, QString::fromLatin1(name)); }

// ---- totals -------------------------------------------------------------------------

struct Summed {
    // The name the total is stored and looked up under in FiscalTotals, for example vTotFRETE for
    // the source vFrete.
    const char* column;
    // The bare database column, without a table alias. The same text serves as the lookup name in
    // a row and as the column name in the SELECT of invoiceItemTotals, so it has to be valid for
    // both.
    const char* source;
    // False for the FCP and interstate ICMS columns, which orderLineColumns does not select.
    // Setting it to true for a column requires adding that column to orderLineColumns as well.
    bool orderLines;   // the order-line grid sums it too
};

// The money columns of the item rows and the totals they go into.
const QList<Summed>& summed() {
    // This list drives three places: the sums in totalsOf, the extra sources CARREGAR_GRIDRELDADOS
    // asks for, and the SELECT of invoiceItemTotals. A new entry reaches all of them at once, so
    // its source must exist among the invoice item columns too.
    static const QList<Summed> s{
        {"vTotProd", "vProd", true},          {"vTotFRETE", "vFrete", true},
        {"vTotSEGURO", "vSeguro", true},    {"vTotOUTROS", "vOutros", true},
        {"vTotDESC", "vDesc", true},          {"vTotBCICMS", "vBC_ICMS", true},
        {"vTotICMS", "vICMS", true},          {"vTotBCIST", "vBC_IST", true},
        {"vTotIST", "vIST", true},             {"vTotICMSDESON", "vDesonICMS", true},
        {"vTotFCP", "vFCP", false},            {"vTotFCPST", "vFCPST", false},
        {"vTotFCPSTRet", "vFCPSTRet", false},
        {"vTotFCPUF_Dest", "vFCPUFDest", false},
        {"vTotICMSUF_Dest", "vICMSUFDest", false},
        {"vTotICMSUF_Rem", "vICMSUFRem", false},
        {"vTotIPI", "vIPI", true},             {"vTotBCPis", "vBC_PIS", true},
        {"vTotPIS", "vPIS", true},             {"vTotPisST", "vPISST", true},
        {"vTotBCCOFINS", "vBC_COFINS", true}, {"vTotCOFINS", "vCOFINS", true},
        {"vTotCOFINSST", "vCOFINSST", true},
    };
    return s;
}

// Sums the rows' money columns and works out the document total (IPI included, as the
// NF-e total is), the taxes and the abatement.
FiscalTotals totalsOf(const QList<gridtable::DataRow>& rows, bool orderLines) {
    // Keeps each sum twice: in t.entries under its total name for the caller, and in the hash
    // under its source name for the formulas below. The derived totals are appended last, after
    // the plain sums.
    FiscalTotals t;
    QHash<QString, Money> by;
    for (const Summed& s : summed()) {
        // A skipped column gets no entry at all rather than a zero one; FiscalTotals::value then
        // answers a default Money for it.
        if (orderLines && !s.orderLines) continue;
        Money sum;
        const QString source = QString::fromLatin1(s.source);
        // moneyOrZero lets a row without an amount count as nothing, so one empty cell does not
        // spoil the sum, and an empty row list gives zero for every column.
        for (const gridtable::DataRow& r : rows) sum += r.moneyOrZero(source);
        by.insert(QString::fromLatin1(s.source), sum);
        t.entries << FiscalTotals::Entry{QString::fromLatin1(s.column), sum};
    }
    auto v = [&](const char* source) { return by.value(QString::fromLatin1(source)); };
    // With products 1000, ST 20, freight 50, insurance 10, other 5, discount 30 and IPI 100 this
    // gives 1000 + 20 + 50 + 10 + 5 - 30 + 100 = 1155. The discount is the one term subtracted, so
    // it is expected as a positive amount.
    const Money nf = v("vProd") + v("vIST") + v("vFrete") + v("vSeguro") + v("vOutros") - v("vDesc") + v("vIPI");
    // Adds tax amounts, not their bases: IPI 100, ST 20, COFINS 76, ICMS 180 and PIS 16.50 make
    // 392.50. ST and IPI are thus part of both this figure and vTotNF.
    const Money trib = v("vIPI") + v("vIST") + v("vCOFINS") + v("vICMS") + v("vPIS");
    t.entries << FiscalTotals::Entry{QStringLiteral("vTotNF"), nf} << FiscalTotals::Entry{QStringLiteral("vTotTRIB"), trib}
              << FiscalTotals::Entry{QStringLiteral("vTotABTTRIB"), v("vDesonICMS")};
    return t;
}

// ---- layouts --------------------------------------------------------------------------

gridtable::Column cell(const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    return {QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

// An order line's column, keyed by what it holds.
gridtable::Column line(itemline::Key key, const char* title, int width, int align, const char* source, Fmt fmt = Fmt::Text) {
    gridtable::Column c = cell(title, width, align, source, fmt);
    c.key = key;
    return c;
}

// One table serves the layout, the select list and the fill of GRIDPEDIDO, and orderLineLayout
// hands it out as well. The aliases A, P, P1 and P2 are those joined in CARREGAR_GRIDPEDIDO. The
// money columns are also read back by name in totalsOf and qCom in the quantity sum, so removing
// one affects figures and not just the display.
const gridtable::Columns& orderLineColumns() {
    using K = itemline::Key;
    constexpr Fmt N = Fmt::Number, G2 = Fmt::Grouped2, G4 = Fmt::Grouped4, P = Fmt::Plain2;
    static const gridtable::Columns c{
        line(K::LineNumber, "ITEM", 900, C, "A.ITEM"), line(K::Code, "CODIGO", 900, L, "P.CODIGO"), line(K::Name, "NOME DO PRODUTO", 5000, L, "P.NOME_PRODUTO"),
        line(K::PartNumber, "PN CLIENTE", 2500, L, "P1.PN_CLIENTE"), line(K::Quantity, "QTDE", 900, C, "A.qCom", N), line(K::Unit, "uCOM", 900, C, "A.uCOM"),
        line(K::TaxQuantity, "QTDE_TRIB", 1400, C, "A.qTrib", N), line(K::TaxUnit, "uTRIB", 900, C, "A.uTRIB"), line(K::Ncm, "NCM", 1800, C, "A.NCM"),
        line(K::UnitPrice, "VL.UNITARIO", 1800, C, "A.vUnCom", G4), line(K::TaxUnitPrice, "VL.UNITRIB", 1800, C, "A.vUnTrib", G4),
        line(K::Total, "VL.TOTAL", 1800, C, "A.vProd", G2), line(K::Info, "INFO ADICIONAL", 6000, C, "A.infAdProd"),
        line(K::ProductKey, "CODPROD", 1000, C, "A.CODPROD"), line(K::Freight, "VL.FRETE", 1800, C, "A.vFrete", G2),
        line(K::Insurance, "VL.SEGURO", 1800, C, "A.vSeguro", G2), line(K::Discount, "VL.DESC", 1800, C, "A.vDesc", G2),
        line(K::Other, "VL.OUTROS", 1800, C, "A.vOutros", G2), line(K::ExTipi, "EXTIPI", 800, C, "P.EXTIPI"), line(K::Cest, "CEST", 1000, C, "P.CEST"),
        line(K::Genre, "GENERO", 1000, C, "P.GENERO"), line(K::ItemType, "Titem", 700, C, "P2.TITEN"), line(K::Origin, "Origem", 700, C, "P.ORIG"),
        line(K::CstIcms, "CST ICMS", 800, C, "A.IDcstICMS"), line(K::BaseIcms, "BC.ICMS", 1800, C, "A.vBC_ICMS", G2),
        line(K::Icms, "VL.ICMS", 1800, C, "A.vICMS", G2), line(K::BaseIcmsSt, "BC.ICMS ST", 1800, C, "A.vBC_IST", G2),
        line(K::IcmsSt, "ICMS ST", 1800, C, "A.vIST", G2), line(K::IcmsDeson, "ICMS DESON", 1800, C, "A.vDesonICMS", G2),
        line(K::BasePis, "BC PIS", 1800, C, "A.vBC_PIS", G2), line(K::Pis, "PIS", 1800, C, "A.vPIS", G2), line(K::PisSt, "PIS ST", 1800, C, "A.vPISST", G2),
        line(K::BaseCofins, "BC COFINS", 1800, C, "A.vBC_COFINS", G2), line(K::Cofins, "COFINS", 1800, C, "A.vCOFINS", G2),
        line(K::CofinsSt, "COFINS ST", 1800, C, "A.vCOFINSST", G2), line(K::Ipi, "IPI", 1800, C, "A.vIPI", G2), line(K::Cfop, "CFOPS", 800, C, "A.CFOP"),
        line(K::RateIcms, "pICMS", 800, C, "A.pICMS", P), line(K::RateReductionIcms, "pRedICMS", 1000, C, "A.pRedBC_ICMS", P), line(K::RateIpi, "pIPI", 800, C, "A.pIPI", P),
        line(K::Ean, "cEan", 1000, C, "A.cEan"), line(K::EanTrib, "cEanTrib", 1000, C, "A.cEanTrib"), line(K::DocumentTotal, "vNF", 1500, C, "A.vNF", G2),
    };
    return c;
}

// The kind of party of the outgoing document, by its IDtRS.
const QHash<qint64, QString>& partyKinds() {
    static const QHash<qint64, QString> k{{1, QStringLiteral("CLIENTE")}, {2, QStringLiteral("SUBCLIENTE")},
                                          {3, QStringLiteral("FORNECEDOR")}, {10, QStringLiteral("EMPRESA")}};
    return k;
}

// Starts from the shared item layout and binds its columns to this query by position, so the
// numbers below are indexes into what itemGridColumns returns for AB and RELRMX. If that layout
// gains, loses or moves a column, every index here has to be checked. Positions not named, such as
// 22 or 25, stay as the shared layout gives them.
const gridtable::Columns& serviceUnitColumns() {
    static const gridtable::Columns c = [] {
        gridtable::Columns cols = itemGridColumns(QStringLiteral("AB"), QStringLiteral("RELRMX"));
        const QHash<int, std::pair<const char*, Fmt>> src{
            {0, {"C.ITEM", Fmt::Text}}, {1, {"C.NR_NFE", Fmt::Text}}, {2, {"P.CODIGO", Fmt::Text}},
            {3, {"P.NOME_PRODUTO", Fmt::Text}}, {4, {"C.PN_CLIENTE", Fmt::Text}}, {5, {"C.QTDE", Fmt::Number}},
            {7, {"C.OS_ADECLI", Fmt::Text}}, {8, {"A.SERIE_PECA", Fmt::Text}}, {9, {"A.CTRL_INTERNO", Fmt::Text}},
            {10, {"A.SERIAL_CLIENTE", Fmt::Text}}, {11, {"C.QTD_VOL", Fmt::Number}}, {12, {"S.NOME_SETOR", Fmt::Text}},
            {13, {"C.SIT_ITEM", Fmt::Text}}, {14, {"C.CODPROD", Fmt::Text}}, {17, {"A.CCSP", Fmt::Text}},
            {18, {"A.RMR", Fmt::Text}}, {19, {"P.NCM", Fmt::Text}}, {20, {"P.ORIG", Fmt::Text}}, {21, {"C.IDpRNF", Fmt::Text}},
            {23, {"C.DT_NFE", Fmt::Date}}, {24, {"C.vNFE", Fmt::Grouped2}}, {26, {"C.NR_OCC", Fmt::Text}},
            {27, {"C.LSTR", Fmt::Text}}, {31, {"A1.PN_DIVERGE", Fmt::Text}}, {36, {"Z.STATUS", Fmt::Text}},
        };
        // The hash iterates in no fixed order, which does no harm because each entry touches only
        // its own column.
        for (auto it = src.begin(); it != src.end(); ++it) {
            cols[it.key()].source = QString::fromLatin1(it.value().first);
            cols[it.key()].fmt = it.value().second;
        }
        // Columns 6 and 34 show the same text on every row and need no database source.
        cols[6].fmt = Fmt::Fixed;
        cols[6].text = QStringLiteral("OS");
        cols[34].fmt = Fmt::Fixed;
        cols[34].text = QStringLiteral("SIM");
        // Reads IDtRS, which no column of the table selects; it arrives through the extra select
        // items of CARREGAR_GRIDRELDADOS_SERVICO. A null gives an empty cell, and so does an id
        // outside partyKinds: 3 shows FORNECEDOR, 5 shows nothing.
        cols[15].compose = [](const gridtable::RowView& r) {
            const db::Field k = r[QStringLiteral("IDtRS")];
            return k.isNull() ? QString() : partyKinds().value(k.toLong());
        };
        // Chooses which name the cell shows: NOME_FILIAL when IDcRS is 4, RAZAO_SOCIAL for any
        // other value, and nothing when it is null. The id is compared as trimmed text, so padding
        // around the digit does not matter. All three fields come from the extra select items, not
        // from a column.
        cols[16].compose = [](const gridtable::RowView& r) {
            const db::Field k = r[QStringLiteral("IDcRS")];
            if (k.isNull()) return QString();
            return r[k.toString().trimmed() == QLatin1String("4") ? QStringLiteral("NOME_FILIAL") : QStringLiteral("RAZAO_SOCIAL")].toString();
        };
        return cols;
    }();
    return c;
}

// The widths add up to 10980, so widening one column means narrowing another to keep the fit
// described below. A is the sold stock unit, C the item row of the RMX and P the product, as
// joined in kSaleUnits.
const gridtable::Columns& saleUnitColumns() {
    static const gridtable::Columns c{
        // As wide in all as the grid less its frame and scroll bar, each heading whole.
        cell("ITEM", 900, C, "C.ITEM"), cell("IDpVDA", 900, L, "A.IDPROD"), cell("CODPROD", 1080, L, "C.CODPROD"),
        cell("NOME DO PRODUTO", 2700, L, "P.NOME_PRODUTO"), cell("PN CLIENTE", 1400, L, "C.PN_CLIENTE"),
        cell("NR VDA", 1200, C, "C.nVDA"), cell("SERIE PECA", 1200, C, "A.SERIE_PECA"),
        cell("CTRLE INTERNO", 1600, C, "A.CTRL_INTERNO"),
    };
    return c;
}

// A, B and B1 are left joined in kRemittanceUnits, so an item without a service order, or whose
// order has no control yet, still appears with those cells empty.
const gridtable::Columns& remittanceUnitColumns() {
    static const gridtable::Columns c{
        cell("ITEM", 900, C, "C.ITEM"), cell("SUBITEM", 900, L, "C.SUBITEM"), cell("CODPROD", 900, L, "C.CODPROD"),
        cell("NOME DO PRODUTO", 5000, L, "P.NOME_PRODUTO"), cell("PN CLIENTE", 2500, L, "C.PN_CLIENTE"),
        cell("OS", 1200, C, "A.NR_OS"), cell("CTRL INTERNO", 1400, C, "A.CTRL_INTERNO"),
        cell("SERIE PRODUTO", 1500, C, "A.SERIE_PECA"), cell("TERZ", 1200, C, "B.NR_CTRLEPF"),
        cell("ENVIO", 1800, C, "B.NR_ENVIO"), cell("TIPO CTRLEPF", 1800, C, "B1.TIPO_CTRLEPF"),
        cell("NR NFE", 800, C, "C.NR_NFE"), cell("DATA NFE", 1500, L, "C.DT_NFE", Fmt::Date),
        cell("VALOR NFE", 1500, L, "C.vNFE", Fmt::Grouped2), cell("CCSP", 800, C, "A.CCSP"), cell("RMR", 800, C, "A.RMR"),
        cell("SITUACAO ITEM", 1800, C, "C.SIT_ITEM"),
    };
    return c;
}

// A unit grid: its statement for the RMX key, or only the header for a missing key; the
// message when the RMX has no unit.
Units loadUnits(ui::FlexGrid* grid, const gridtable::Columns& cols, const std::optional<qint64>& rmx,
                const QString& sql, int keyUses, const QStringList& moreText = {}) {
    Units out;
    // Leaves before any query and without the message, since a missing key is not the same as an
    // RMX that has no units. The callers have already laid the grid out, which is why the header
    // is there.
    if (!rmx) return out;
    db::Params params;
    // The placeholders are positional and all stand for the same RMX key, so it is repeated once
    // for each of them.
    for (int i = 0; i < keyUses; ++i) params << *rmx;
    {
        shared::ConnectionScope conn(kMain);
        db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(cols, moreText) + sql, params);
        // Assigns only the Load part of the result, the rows and count that fill returns. The
        // inner block ends right after, so the connection scope is closed before the message box
        // below waits for the user.
        static_cast<gridtable::Load&>(out) = gridtable::fill(grid, cols, rs);
    }
    if (out.count == 0) ui::MsgBox(kSemItensParaLiberar, ui::vbOKOnly);
    return out;
}

// A unit grid of GRIDRELDADOS laid out by its own columns: its layout's and loader's traps,
// and its statement after the select list, with how many times it takes the RMX key.
struct UnitGrid {
    const char *layoutName, *loadName;
    // A function rather than a table, so the columns are built on first call and not while the
    // constants below are initialised.
    const gridtable::Columns& (*columns)();
    // Follows the select list directly, hence the leading space. It must define every alias used
    // in columns.
    const char* from;
    // Must equal the number of question marks in from: two for kSaleUnits, one for
    // kRemittanceUnits.
    int keyUses;
};

// Each stock unit of a sale on the RMX once, under the sale's first item row.
const UnitGrid kSaleUnits{
    "AJUSTAR_GRIDRELDADOS_COMERCIO", "CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO", saleUnitColumns,
    " FROM FISCAL_LFRELESTQVDA A"
    " JOIN VIZOR_RMX_RELDADOS C ON C.IDpdRMX = (SELECT X.IDpdRMX FROM VIZOR_RMX_RELDADOS X"
    " WHERE X.RMX = ? AND X.nVDA = A.nVDA AND X.SIT_REG <> 'X' ORDER BY X.ITEM, X.IDpdRMX LIMIT 1)"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
    " WHERE A.nVDA IN (SELECT Y.nVDA FROM VIZOR_RMX_RELDADOS Y WHERE Y.RMX = ? AND Y.SIT_REG <> 'X')"
    " ORDER BY C.ITEM, A.IDPROD",
    2};

// The units sent for outsourced repair, with the order's current outsourced-repair control: its latest one.
const UnitGrid kRemittanceUnits{
    "AJUSTAR_GRIDRELDADOS_RMT", "CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT", remittanceUnitColumns,
    " FROM VIZOR_RMX_RELDADOS C"
    " LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI"
    " LEFT JOIN OS_CTRLEPF B ON B.NR_CTRLEPF = (SELECT MAX(XB.NR_CTRLEPF) FROM OS_CTRLEPF XB"
    " WHERE XB.NR_OS = C.OS_ADECLI)"
    " LEFT JOIN os_ctrlepf_idtipo B1 ON B1.IDtCTRLEPF = B.IDtCTRLEPF"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
    " WHERE C.RMX = ? AND C.SIT_REG <> 'X' ORDER BY C.ITEM, C.IDpdRMX",
    1};

void layoutUnits(ui::Form* rmx, const UnitGrid& g) {
    hostProc(*rmx, QString::fromLatin1(g.layoutName), [&] { gridtable::layout(gridOf(rmx, "GRIDRELDADOS"), g.columns()); });
}

// The layout runs first, under its own trap inside the loader's, and happens even without a
// number, so old headings from another kind of unit do not stay in the shared GRIDRELDADOS.
Units loadUnits(ui::Form* rmx, const UnitGrid& g, const std::optional<qint64>& number) {
    return trapped<Units>(rmx, g.loadName, [&] {
        layoutUnits(rmx, g);
        return loadUnits(gridOf(rmx, "GRIDRELDADOS"), g.columns(), number, QString::fromLatin1(g.from), g.keyUses);
    });
}

} // namespace

const gridtable::Columns& orderLineLayout() { return orderLineColumns(); }

// Ignores case, so vTotPIS and vTotPis find the same entry, and returns the first match. An
// unknown name yields a default Money instead of an error, which means a misspelt column reads
// like an empty total.
Money FiscalTotals::value(const QString& column) const {
    for (const Entry& e : entries)
        if (e.column.compare(column, Qt::CaseInsensitive) == 0) return e.value;
    return Money();
}

// Rows without a number in that column are left out and duplicates are kept, so the result can be
// shorter than rows and its positions do not correspond to theirs.
QList<qint64> Units::numbers(const QString& column) const {
    QList<qint64> out;
    for (const gridtable::DataRow& r : rows)
        if (const auto n = r.number(column)) out << *n;
    return out;
}

// ---- order lines ------------------------------------------------------------------------

void AJUSTAR_GRIDARQPEDIDO_RMX(ui::Form* rmx) {
    hostProc(*rmx, QStringLiteral("AJUSTAR_GRIDARQPEDIDO_RMX"), [&] { gridtable::layout(gridOf(rmx, "GRIDPEDIDO"), orderLineColumns()); });
}

OrderLines CARREGAR_GRIDPEDIDO(ui::Form* rmx, const OrderKeys& keys) {
    return trapped<OrderLines>(rmx, "CARREGAR_GRIDPEDIDO", [&] {
        OrderLines out;
        AJUSTAR_GRIDARQPEDIDO_RMX(rmx);
        const auto& key = keys.rmx;
        const auto& nrFiscal = keys.nrFiscal;
        {
            shared::ConnectionScope conn(kMain);
            // The two keys are independent: without an RMX the grid keeps only its header, yet the
            // billing is still read if a fiscal number is given.
            if (key) {
                // One row per line: the product's first active customer part number.
                db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(orderLineColumns()) +
                                     QStringLiteral(" FROM vizor_rmx_arqpedido A"
                                                    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                                    " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE)"
                                                    " FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD AND X.SIT_REG = 'E')"
                                                    " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                                                    " WHERE A.RMX = ? AND A.SIT_REG <> 'X' ORDER BY A.ITEM, A.ID"),
                                 {*key});
                static_cast<gridtable::Load&>(out) = gridtable::fill(gridOf(rmx, "GRIDPEDIDO"), orderLineColumns(), rs);
            }
            // An RMX without its outgoing fiscal record has no billing to read.
            if (nrFiscal) {
                // Takes only the active billing with the lowest NR_FAT. The amounts are cast to
                // text so that they reach Money as written decimals; if no billing matches, the
                // three fields keep their defaults.
                db::Recordset b(QStringLiteral("SELECT CAST(vTotServ AS CHAR) AS vTotServ, CAST(vTotVda AS CHAR) AS vTotVda,"
                                               " CAST(vTotFAT AS CHAR) AS vTotFAT FROM fatlog_fatfiscal"
                                               " WHERE NR_FISCAL = ? AND SIT_REG = 'E' ORDER BY NR_FAT LIMIT 1"),
                                {*nrFiscal});
                if (!b.EOF_()) {
                    out.service = Money::orZero(b[QStringLiteral("vTotServ")]);
                    out.sale = Money::orZero(b[QStringLiteral("vTotVda")]);
                    out.billing = Money::orZero(b[QStringLiteral("vTotFAT")]);
                }
            }
        }
        for (const gridtable::DataRow& r : out.rows) {
            // anyQuantity separates "no line has a quantity" from a sum of zero: a line with 0
            // sets it, a line without a value does not.
            if (const auto q = r.money(QStringLiteral("qCom"))) {
                out.quantity += *q;
                out.anyQuantity = true;
            }
        }
        out.totals = totalsOf(out.rows, true);
        // Added after totalsOf has run, so it takes no part in vTotNF or vTotTRIB; no order-line
        // column feeds it.
        out.totals.entries << FiscalTotals::Entry{QStringLiteral("vTotIImport"), Money()};
        const auto t = [&](const char* c) { return out.totals.value(QString::fromLatin1(c)); };
        // Starts from the billed amount, not from the product total, and adds the charges of the
        // order lines. Billing 2000 with ST 20, IPI 100, freight 50, insurance 10, other 5 and
        // discount 30 gives 2155.
        out.receivable = out.billing + t("vTotIST") + t("vTotIPI") + t("vTotFRETE") + t("vTotSEGURO") + t("vTotOUTROS") - t("vTotDESC");
        return out;
    });
}

// ---- unit grids ---------------------------------------------------------------------------

Units CARREGAR_GRIDRELDADOS_SERVICO(ui::Form* rmx, std::optional<qint64> number) {
    return trapped<Units>(rmx, "CARREGAR_GRIDRELDADOS_SERVICO", [&] {
        ui::FlexGrid* grid = gridOf(rmx, "GRIDRELDADOS");
        // Must name the same layout pair as serviceUnitColumns, because the fill below relies on
        // the column positions laid out here.
        AJUSTAR_GRID_ITENS(grid, QStringLiteral("AB"), QStringLiteral("RELRMX"));
        // Every join brings at most one row: a unit is one grid row.
        return loadUnits(grid, serviceUnitColumns(), number,
                         QStringLiteral(" FROM VIZOR_RMX_RELDADOS C") + exitLinkOfRmx(QStringLiteral("F")) +
                             QStringLiteral(" LEFT JOIN FISCAL_ARQLF FL ON FL.NR_FISCAL = F.NR_FISCAL"
                                            " LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI"
                                            " LEFT JOIN OS_ARQUIVO_RESTRICAO A1 ON A1.ID_RSTR = (SELECT MAX(XR.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO XR WHERE XR.NR_OS = C.OS_ADECLI)"
                                            " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                                            " LEFT JOIN ztr_status Z ON Z.SPK = C.SPK"
                                            " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR = (SELECT MIN(XS.SETOR)"
                                            " FROM sis_rs_empresa_diretoria_depto_setor XS WHERE XS.cSetor = P.cSetor)"
                                            " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = FL.CRS"
                                            " WHERE C.RMX = ? AND C.SIT_REG <> 'X' ORDER BY C.ITEM, C.IDpdRMX"),
                         2, {QStringLiteral("FL.IDtRS"), QStringLiteral("R.IDcRS"), QStringLiteral("R.NOME_FILIAL"),
                             QStringLiteral("R.RAZAO_SOCIAL")});
    });
}

void AJUSTAR_GRIDRELDADOS_COMERCIO(ui::Form* rmx) { layoutUnits(rmx, kSaleUnits); }

Units CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(ui::Form* rmx, std::optional<qint64> number) { return loadUnits(rmx, kSaleUnits, number); }

void AJUSTAR_GRIDRELDADOS_RMT(ui::Form* rmx) { layoutUnits(rmx, kRemittanceUnits); }

Units CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(ui::Form* rmx, std::optional<qint64> number) { return loadUnits(rmx, kRemittanceUnits, number); }

// ---- invoice items ---------------------------------------------------------------------------

InvoiceItems CARREGAR_GRIDRELDADOS(ui::Form* rmx, std::optional<qint64> nrFiscal) {
    return trapped<InvoiceItems>(rmx, "CARREGAR_GRIDRELDADOS", [&] {
        InvoiceItems out;
        QStringList sources;
        for (const Summed& s : summed()) sources << QString::fromLatin1(s.source);
        // Fills GRIDPEDIDO, the grid CARREGAR_GRIDPEDIDO also uses, so whichever of the two ran
        // last decides what it shows. All the summed sources are requested because totalsOf,
        // called with false, reads every one of them from the rows.
        out.items = CARREGAR_GRID_ITENS_NOTA_RMX(gridOf(rmx, "GRIDPEDIDO"), nrFiscal, sources);
        out.totals = totalsOf(out.items.rows, false);
        return out;
    });
}

// Gives the item totals of a fiscal document from the database alone, touching no form or grid and
// setting up no trap of its own. Rows marked X are excluded, as in the other queries here; a
// document without rows gives zero totals.
FiscalTotals invoiceItemTotals(qint64 nrFiscal) {
    QStringList sources;
    // Both %1 markers are replaced by the same name, so vProd becomes CAST(vProd AS CHAR) AS
    // vProd. The alias is needed because totalsOf looks the field up under its plain name.
    for (const Summed& s : summed()) sources << QStringLiteral("CAST(%1 AS CHAR) AS %1").arg(QString::fromLatin1(s.source));
    db::Recordset rs(QStringLiteral("SELECT ") + sources.join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM FISCAL_ARQLF_RELNOTA WHERE NR_FISCAL = ? AND SIT_REG <> 'X'"),
                     {nrFiscal});
    return totalsOf(gridtable::rowsOf(rs).rows, false);
}

} // namespace rmxgrids
