/*
 * Builds the column titles, widths and alignments of the item grids; it loads no data. For the
 * general item grid, the layout code sets how many columns there are, the grid kind picks the
 * titles of the first 37, and a fixed list gives the rest. Two further layouts, for units and for
 * received items, are written out whole and also carry numeric keys, so that code can find a
 * unit's field in either. Each AJUSTAR_ function builds its table and hands it to
 * gridtable::layout.
 */
#include "forms/ItemGridLayouts.h"
#include "platform/FlexGrid.h"
#include "forms/GridFill.h"

#include <QHash>
#include <QList>
#include <QStringList>

namespace {

constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;
// No alignment given, as opposed to the left and centred ones above.
constexpr int N = gridtable::kAlignNotSet;

// The kind groups. A row with no kinds serves every kind that no earlier row of its
// column names.
const QStringList kRmxService{QStringLiteral("RMX-S"), QStringLiteral("RELRMX"), QStringLiteral("RMX-S-ITEM")};
const QStringList kRmeUnit{QStringLiteral("RME-X"), QStringLiteral("RME"), QStringLiteral("RME-S-ITEM")};
// Must stay below the two lists it joins, since they are initialised in the order written. Plain
// RMX is in neither, so it takes the item titles, while plain RME is a unit kind.
const QStringList kUnit = kRmxService + kRmeUnit;

struct Row {
    int col;
    // Whole names, compared with case. Empty marks the column's fallback row.
    QStringList kinds;
    const char* title;
    int width;
    int align;
};

QStringList k(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << QString::fromLatin1(n);
    return out;
}

// Columns 0 to 36, by column and kind; the first row of a column whose kinds hold the
// grid kind (or that has none) gives its title, width and alignment.
const QList<Row>& rows() {
    // Within a column, narrower rows come before wider ones and the row with no kinds comes last,
    // or it would hide those after it. In column 14, RME takes NFE although kUnit holds it too,
    // RME-X goes on to CODPROD, and RMX falls to VL.DESC. Every column from 0 to 36 needs its
    // fallback row: without one, an unlisted kind would get no entry there and all later columns
    // would move one place left.
    static const QList<Row> r{
        {0, k({"RMX-S", "SEL", "RME-X"}), "SEL", 600, N},
        {0, k({"RME", "ITEM", "RELRMX", "RMX", "RMX-S-ITEM", "RME-S-ITEM", "RELNOTA"}), "ITEM", 600, N},
        {0, k({"ERM"}), "NR ERM", 1000, N},
        {0, {}, "NR CTRLS", 1000, C},
        {1, k({"RMX-S", "RME-X", "RMX-S-ITEM", "RME-S-ITEM"}), "NFE", 1000, C},
        {1, k({"SEL", "ITEM", "RELRMX", "RMX", "RELNOTA"}), "ID", 1000, C},
        {1, {}, "CODPROD", 1000, C},
        {2, k({"RELNOTA"}), "cProd", 3500, L},
        {2, {}, "CODIGO", 900, L},
        {3, {}, "NOME DO PRODUTO", 3500, L},
        {4, {}, "PN CLIENTE", 1400, L},
        {5, {}, "QTDE", 900, C},
        {6, kUnit, "CTRL", 800, L},              {6, {}, "UN", 900, C},
        {7, kUnit, "NR CTRL", 1200, L},          {7, {}, "QTDE_TRIB", 1400, C},
        {8, kUnit, "SERIE", 1500, L},            {8, {}, "uTRIB", 900, C},
        {9, kUnit, "CTRLI", 800, C},             {9, {}, "NCM", 1800, C},
        {10, kUnit, "SERIAL CLIENTE", 2500, C},  {10, {}, "VL.UNITARIO", 1800, C},
        {11, k({"RMX-S", "RME", "RELRMX", "RMX-S-ITEM"}), "QTD VOL", 1000, L},
        {11, k({"RME-X", "RME-S-ITEM"}), "RMR", 1000, L},
        {11, {}, "VL.TOTAL", 1800, C},
        {12, kUnit, "SETOR", 1000, L},           {12, {}, "VL.FRETE", 1800, C},
        {13, kUnit, "SIT ITEM", 1500, L},        {13, {}, "VL.SEGURO", 1800, C},
        {14, k({"RME"}), "NFE", 1500, L},
        {14, kUnit, "CODPROD", 1200, L},         {14, {}, "VL.DESC", 1800, C},
        {15, kUnit, "TIPO RAZAO", 1500, L},      {15, {}, "VL.OUTROS", 1800, C},
        {16, kUnit, "RAZAO SOCIAL", 5000, L},    {16, {}, "VL.IPI", 1800, C},
        {17, kUnit, "CCSP", 900, L},             {17, {}, "VL.IST", 1800, C},
        {18, kRmxService, "RMR", 900, L},
        {18, kRmeUnit, "SPK", 10000, L},         {18, {}, "VL.NF", 1800, C},
        // From column 19 the RME unit kinds take the item kinds' columns.
        {19, kRmxService, "NCM", 1000, L},       {19, {}, "VL.UNITRIB", 1800, C},
        {20, kRmxService, "Orig", 600, L},       {20, {}, "INFO ADICIONAL", 6000, C},
        {21, kRmxService, "IDpRNF", 1000, L},
        {21, k({"RELNOTA"}), "CODPROD", 1000, C}, {21, {}, "cEanTrib", 1000, C},
        {22, kRmxService, "ETIQUETA", 1000, L},  {22, {}, "EXTIPI", 800, C},
        {23, kRmxService, "DATA NFE", 1500, L},  {23, {}, "CEST", 1000, C},
        {24, kRmxService, "VALOR NFE", 1500, L}, {24, {}, "GENERO", 1000, C},
        {25, kRmxService, "ORDEM COMPRA", 2000, L}, {25, {}, "Titem", 700, C},
        {26, kRmxService, "NR_OCC", 1500, L},    {26, {}, "Origem", 700, C},
        {27, kRmxService, "LSTR", 1000, L},      {27, {}, "indTot", 700, C},
        {28, kRmxService, "STATUS DEVOLUÇÃO", 2500, L}, {28, {}, "XPED", 1200, C},
        {29, kRmxService, "Stdev", 900, L},      {29, {}, "nItenPed", 900, C},
        {30, kRmxService, "RSTR", 900, L},       {30, {}, "cEan", 1200, C},
        {31, kRmxService, "PN DIVERGE", 2500, L}, {31, {}, "indEscala", 900, C},
        {32, kRmxService, "VEN", 1500, L},       {32, {}, "CNPJFab", 1200, C},
        {33, kRmxService, "NR LACRE", 1500, L},  {33, {}, "cBenef", 1200, C},
        {34, k({"RMX-S"}), "DOCUMENTO", 4000, L},
        {34, k({"RELRMX", "RMX-S-ITEM"}), "PRINT", 800, L},
        {34, {}, "Rastro", 800, C},
        {35, kRmxService, "ETQ PROD", 1200, L},  {35, {}, "CFOP", 800, C},
        {36, kRmxService, "STATUS", 10000, L},   {36, {}, "NVE", 1200, C},
    };
    return r;
}

// Columns 37 to 138: the NF-e tax, import and status columns, the same for every kind.
// Some titles end with a blank that belongs to them.
const QList<std::pair<const char*, int>>& taxColumns() {
    // Found by position, the first entry being column 37. The 102 entries end at column 138, which
    // is just what the 139 columns of ABCD need, so an entry added or removed here calls for a new
    // count in columnCount().
    static const QList<std::pair<const char*, int>> t{
        {"OP_ICMS", 800}, {"CST_ICMS", 1000}, {"IDcstICMS", 1200}, {"modBC_ICMS", 1200}, {"pRedBC_ICMS", 1200},
        {"vBC_ICMS", 1800}, {"pICMS", 800}, {"vICMS", 1800}, {"vBC_FCP", 1800}, {"pFCP", 800}, {"vFCP", 1800},
        {"OP_IST", 800}, {"pMVAST", 800}, {"modBC_IST", 1800}, {"pRedBC_IST", 1800}, {"vBC_IST", 1800}, {"pIST", 800},
        {"vIST", 1800}, {"UF_ST", 800}, {"vBC_FCPST", 1800}, {"pFCPST", 800}, {"vFCPST", 1800}, {"vBC_ISTRet", 1800},
        {"vISTRet", 1800}, {"vBC_FCPSTRet", 1800}, {"pFCPSTRet", 1800}, {"vFCPSTRet", 1800},
        {"pRedBCICMSEfet", 1800}, {"vBCICMSEfet", 1800}, {"pICMSEfet", 1800}, {"vICMSEfet", 1800},
        {"motDesonICMS", 1800}, {"vDesonICMS", 1800}, {"vICMSDif", 1800}, {"pICMSDif", 800}, {"vICMSOp", 1800}, {"pBCOp", 800},
        {"vBC_UFDest", 1800}, {"pICMSUFDest", 1800}, {"vICMSUFDest", 1800}, {"vBC_FCPUFDest", 1800}, {"pFCPUFDest", 1800},
        {"vFCPUFDest", 1800}, {"pICMSinter", 1000}, {"pICMSinterPart", 1200}, {"vICMSUFRem ", 1800},
        {"pCredSN ", 800}, {"vCredicmsSN", 1800}, {"pST", 800},
        {"OP_IPI ", 800}, {"CST_IPI ", 800}, {"IDcstIPI", 800}, {"vBC_IPI", 1800}, {"pBC_IPI", 800}, {"vIPI", 1800},
        {"clEnq", 1800}, {"CNPJprod ", 1800}, {"cSELO", 800}, {"qSELO", 800}, {"cEnq", 1800}, {"vUnid ", 1800},
        {"qUnid ", 800}, {"vIPIdev", 1800}, {"pIPIdev", 1800}, {"CALC_IPI ", 1800}, {"Tipo_IPI ", 1800},
        {"OP_PIS", 800}, {"CST_PIS", 800}, {"IDcstPIS", 800}, {"vBC_PIS", 1800}, {"pPIS", 1800}, {"vPIS", 1800},
        {"qBCProd_PIS", 1800}, {"vAliqProd_Pis", 1800}, {"CALC_PIS", 1800}, {"vBC_PisST", 1800}, {"pPisST", 1800},
        {"vPisST", 1800}, {"qBCProd_PisST", 1800}, {"vAliqProd_PisST", 1800},
        {"OP_Cofins", 900}, {"CST_Cofins", 900}, {"IDcstCofins", 900}, {"vBC_Cofins", 1800}, {"pCofins", 1800},
        {"vCofins", 1800}, {"qBCProd_Cofins", 1900}, {"vAliqProd_Cofins", 1900}, {"CALC_Cofins", 1800},
        {"vBC_CofinsST", 1900}, {"pCofinsST", 1800}, {"vCofinsST", 1800}, {"qBCProd_CofinsST", 1900},
        {"vAliqProd_CofinsST", 1900},
        {"vAbtTrib", 1800}, {"vTrib", 1800}, {"OP_CTRL", 2500},
        {"vBC_IImport", 2000}, {"vDespAdu", 1800}, {"vIimport", 1800}, {"vIOF", 1800},
        {"STATUS VANTORIS", 10000},
    };
    return t;
}

// The count includes column 0: A ends at column 18, AB at 36 and ABCD at 138. Any other code, an
// empty one included, gives the first 6 columns. AJUSTAR_GRID_ITENS takes 6 as the sign of an
// unknown code, so no listed code may have that count.
int columnCount(const QString& code) {
    static const QHash<QString, int> counts{{QStringLiteral("A"), 19}, {QStringLiteral("AB"), 37}, {QStringLiteral("ABCD"), 139}};
    return counts.value(code, 6);
}

} // namespace

// Returns one entry per column, in column order, so an entry's index is its grid column. With AB
// and RME, column 6 is CTRL, column 14 is NFE, and column 19 is already the item title VL.UNITRIB.
gridtable::Columns itemGridColumns(const QString& layoutCode, const QString& gridKind) {
    const int n = columnCount(layoutCode);
    gridtable::Columns out;
    out.reserve(n);
    for (int c = 0; c < n && c <= 36; ++c) {
        for (const Row& r : rows()) {
            // A kind that no row names passes only the fallback rows, and so gets the plain item
            // layout.
            if (r.col != c || !(r.kinds.isEmpty() || r.kinds.contains(gridKind))) continue;
            out << gridtable::Column{QString::fromUtf8(r.title), r.width, r.align};
            // Without this stop, RME would add NFE, CODPROD and VL.DESC for column 14 alone.
            break;
        }
    }
    // Runs for ABCD only, as the other counts end at or before 37. The last column, 138, reads
    // entry 101.
    for (int c = 37; c < n; ++c) {
        const auto& t = taxColumns()[c - 37];
        // Read as Latin-1, while the titles of columns 0 to 36 are read as UTF-8; the titles of
        // this list are plain ASCII, which reads the same in both.
        out << gridtable::Column{QString::fromLatin1(t.first), t.second, C};
    }
    return out;
}

void AJUSTAR_GRID_ITENS(ui::FlexGrid* grid, const QString& layoutCode, const QString& gridKind) {
    const gridtable::Columns cols = itemGridColumns(layoutCode, gridKind);
    const bool known = columnCount(layoutCode) != 6;
    // An unknown code describes only 6 columns, so the grid's own count is passed along, raised to
    // 6 if smaller: a grid of 10 passes 10, a grid of 4 passes 6. A known code passes -1 instead.
    gridtable::layout(grid, cols, known ? -1 : std::max(grid->Cols(), 6));
}

// Numbers the keys by their order in places: the first place is the column of key 0, the next that
// of key 1. Works on its own copy of the table. A place must lie inside the table.
gridtable::Columns withUnitKeys(gridtable::Columns table, std::initializer_list<int> places) {
    int key = 0;
    for (int place : places) {
        if (place >= 0) table[place].key = key;
        // Counted for a negative place too, so a layout lacking a field can skip it and the later
        // keys keep their numbers.
        ++key;
    }
    return table;
}

// Keys 0 to 6 fall on OSADECLI, NOME DO PRODUTO, PN CLIENTE, CTRLI, SERIE, SERIAL CLIENTE and SIT
// ITEM. The places are column indexes, so moving or inserting a column means changing them as
// well.
const gridtable::Columns& rmxUnitColumns() {
    static const gridtable::Columns c = withUnitKeys({
        {QStringLiteral("ITEM"), 600, N}, {QStringLiteral("SubItem"), 1000, C}, {QStringLiteral("CODIGO"), 900, L},
        {QStringLiteral("NOME DO PRODUTO"), 3500, L}, {QStringLiteral("PN CLIENTE"), 1400, L}, {QStringLiteral("CODPROD"), 900, C},
        {QStringLiteral("IDpRNF"), 1000, L}, {QStringLiteral("OSADECLI"), 1200, L}, {QStringLiteral("SERIE"), 1500, L},
        {QStringLiteral("CTRLI"), 800, C}, {QStringLiteral("SERIAL CLIENTE"), 2500, C}, {QStringLiteral("OSUTIL"), 1000, L},
        {QStringLiteral("CTRLI UTIL"), 1100, L}, {QStringLiteral("SIT ITEM"), 1500, L}, {QStringLiteral("NFE"), 1200, L},
        {QStringLiteral("DT.NFE"), 1200, L}, {QStringLiteral("VL.NFE"), 1500, L}, {QStringLiteral("CCSP"), 900, L},
        {QStringLiteral("SPK"), 10000, L},
    }, {7, 3, 4, 9, 8, 10, 13});
    return c;
}

void AJUSTAR_GRID_ITENS_RMX(ui::FlexGrid* grid) { gridtable::layout(grid, rmxUnitColumns()); }

// Built anew on each call because the title of column 3 depends on the type: IDPROD for 12, OS for
// any other. The keys follow the order used in rmxUnitColumns() though the columns stand
// elsewhere: key 1 is NOME DO PRODUTO in both, at column 10 here and column 3 there.
gridtable::Columns receivedItemColumns(int rmrType) {
    return withUnitKeys({
        {QStringLiteral("Envio"), 1000, N}, {QStringLiteral("ITEM"), 1000, C}, {QStringLiteral("SubItem"), 1000, L},
        {rmrType == 12 ? QStringLiteral("IDPROD") : QStringLiteral("OS"), 1000, L}, {QStringLiteral("CTRLI"), 800, C},
        {QStringLiteral("SERIE"), 1500, L}, {QStringLiteral("SERIAL CLIENTE"), 2500, C}, {QStringLiteral("SIT ITEM"), 1500, L},
        {QStringLiteral("PN CLIENTE"), 1400, L}, {QStringLiteral("CODIGO"), 1200, L}, {QStringLiteral("NOME DO PRODUTO"), 4000, L},
        {QStringLiteral("CCSP"), 900, L}, {QStringLiteral("SETOR"), 1000, L}, {QStringLiteral("STATUS VANTORIS"), 10000, C},
    }, {3, 10, 8, 4, 5, 6, 7});
}

void AJUSTAR_GRID_ITENS_TERCEIRO(ui::FlexGrid* grid, int rmrType) { gridtable::layout(grid, receivedItemColumns(rmrType)); }
