/*
 * Fills the shared grids with the items of a fiscal record, the units of an RMX, the instalments
 * of a receivable or expense and the transport volumes. Each column table is built once and used
 * twice: it yields the select list of the statement and then tells the fill which result column
 * and format goes into which cell. A loader writes the header first, returns if its key is
 * missing, and only then opens the connection and runs its statement with the key as a bound
 * parameter. The loaders of documents made from an RMX also add up the quantity from the rows the
 * fill returns.
 */
#include "forms/ItemGridLoaders.h"
#include "forms/ItemGridLayouts.h"
#include "forms/GridFill.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

using gridtable::Fmt;

// External linkage despite the const, because the header included above declares it extern; a
// screen can show or compare the same text.
const QString kSemItensParaLiberar = QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL");

namespace {

const QString kMain = QStringLiteral("VANTORIS");

// The database side of one cell. Nothing here names the layout column it belongs to: the place in
// the list is the only link.
struct Src {
    const char* source;
    Fmt fmt = Fmt::Text;
    const char* ifNull = nullptr;
};

// The layout's columns with the result column and format of each cell.
gridtable::Columns withSources(gridtable::Columns columns, const QList<Src>& sources) {
    // Pairs by position and stops at the shorter list. Columns beyond the sources keep what the
    // layout gave them, and sources beyond the columns are dropped without an error. A cell added
    // to the layout alone, or to the list alone, therefore shifts every later cell by one, so the
    // two must change together.
    for (int c = 0; c < columns.size() && c < sources.size(); ++c) {
        columns[c].source = QString::fromLatin1(sources[c].source);
        columns[c].fmt = sources[c].fmt;
        // A source with no text of its own leaves the layout's text alone. Of the lists here only
        // A.cEan in the NF-e table gives one, "SEM GTIN".
        if (sources[c].ifNull) columns[c].text = QString::fromUtf8(sources[c].ifNull);
    }
    return columns;
}

// The scope is declared before the recordset, so on the way out, also after an exception, the
// recordset is destroyed first and the scope last. The result is a Load by value and does not
// depend on either.
gridtable::Load run(ui::FlexGrid* grid, const gridtable::Columns& columns, const QString& sql, const db::Params& params) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(sql, params);
    return gridtable::fill(grid, columns, rs);
}

// The 139 cells of an NF-e item row.
const gridtable::Columns& nfeItemColumns() {
    constexpr Fmt T = Fmt::Text, N = Fmt::Number, P2 = Fmt::Point2, P4 = Fmt::Point4;
    // Built on the first call and shared by later ones. The aliases A, A1, B, B1 to B3, P2 and Z
    // are those of kNfeItemRows, so a source with a new alias needs its join there. A.vIPI and
    // A.vIST each appear twice, as Point4 among the totals and as Point2 in their tax's own block:
    // one value, two cells, two formats.
    static const gridtable::Columns c = withSources(itemGridColumns(QStringLiteral("ABCD"), QStringLiteral("RELNOTA")), {
        {"A.ITEM"}, {"A.IDpRNF"}, {"A.cProd"}, {"A.xProd"}, {"A.PN_CLIENTE"}, {"A.qCom", N}, {"A.uCOM"}, {"A.qTrib", N},
        {"A.uTRIB"}, {"A.NCM"}, {"A.vUnCom", P4}, {"A.vProd", P2}, {"A.vFrete", P2}, {"A.vSeguro", P2}, {"A.vDesc", P2},
        {"A.vOutros", P2}, {"A.vIPI", P4}, {"A.vIST", P4}, {"A.vNF", P4}, {"A.vUnTrib", P4}, {"A.infAdProd"}, {"A.CODPROD"},
        {"A.EXTIPI"}, {"A.CEST"}, {"A.GENERO"}, {"P2.TITEN"}, {"A.orig"}, {"A.INDTOT"}, {"A.XPED"}, {"A.NitemPed"},
        {"A.cEan", T, "SEM GTIN"}, {"A.indEscala"}, {"A.CNPJFab"}, {"A.cBenef"}, {"A.Rastro"}, {"A.CFOP"}, {"A.NVE"},
        {"A.OP_ICMS"}, {"B.CST_ICMS"}, {"A.IDcstICMS"}, {"A.modBC_ICMS"}, {"A.pRedBC_ICMS", P2}, {"A.vBC_ICMS", P2},
        {"A.pICMS", P2}, {"A.vICMS", P2}, {"A.vBC_FCP", P2}, {"A.pFCP", P2}, {"A.vFCP", P2},
        {"A.OP_IST"}, {"A.pMVAST", P2}, {"A.modBC_IST"}, {"A.pRedBC_IST", P2}, {"A.vBC_IST", P2}, {"A.pIST", P2},
        {"A.vIST", P2}, {"A.UF_ST"}, {"A.vBC_FCPST", P2}, {"A.pFCPST", P2}, {"A.vFCPST", P2}, {"A.vBC_ISTRet", P2},
        {"A.vISTRet", P2}, {"A.vBC_FCPSTRet", P2}, {"A.pFCPSTRet", P2}, {"A.vFCPSTRet", P2},
        {"A.pRedBC_IcmsEfet", P2}, {"A.vBC_IcmsEfet", P2}, {"A.pIcmsEfet", P2}, {"A.vIcmsEfet", P2},
        {"A.motDesonICMS"}, {"A.vDesonICMS", P2}, {"A.vICMSDif", P2}, {"A.pICMSDIF", P2}, {"A.vICMSOp", P2}, {"A.pBCop", P2},
        {"A.vBC_UFDest", P2}, {"A.pICMSUFDest", P2}, {"A.vICMSUFDest", P2}, {"A.vBC_FCPUFDest", P2}, {"A.pFCPUFDest", P2},
        {"A.vFCPUFDest", P2}, {"A.pICMSinter", P2}, {"A.pICMSinterPart", P2}, {"A.vICMSUFRem", P2},
        {"A.pCredSN", P2}, {"A.vCredIcmsSN", P2}, {"A.pST", P2},
        {"A.OP_IPI"}, {"B1.CST_IPI"}, {"A.IDcstIPI"}, {"A.vBC_IPI", P2}, {"A.pIPI", P2}, {"A.vIPI", P2}, {"A.clEnq"},
        {"A.CNPJprod"}, {"A.cSelo"}, {"A.qSelo", N}, {"A.cEnq"}, {"A.vUnid", P2}, {"A.qUnid", P2}, {"A.vIPIDev", P2},
        {"A.pIPIDev", P2}, {"A.CALC_IPI"}, {"A.TIPO_IPI"},
        {"A.OP_PIS"}, {"B2.CST_PIS"}, {"A.IDcstPIS"}, {"A.vBC_PIS", P2}, {"A.pPIS", P2}, {"A.vPIS", P2},
        {"A.qBCProd_PIS", N}, {"A.VAliqProd_PIS", P2}, {"A.CALC_PIS"}, {"A.vBC_PISST", P2}, {"A.pPISST", P2},
        {"A.vPISST", P2}, {"A.qBCProd_PISST", N}, {"A.VAliqProd_PISST", P2},
        {"A.OP_COFINS"}, {"B3.CST_COFINS"}, {"A.IDcstCOFINS"}, {"A.vBC_COFINS", P2}, {"A.pCOFINS", P2}, {"A.vCOFINS", P2},
        {"A.qBCProd_COFINS", N}, {"A.VAliqProd_COFINS", P2}, {"A.CALC_Cofins"}, {"A.vBC_COFINSST", P2},
        {"A.pCOFINSST", P2}, {"A.vCOFINSST", P2}, {"A.qBCProd_COFINSST", N}, {"A.VAliqProd_COFINSST", P2},
        {"A.vAbtTrib", P2}, {"A.vTrib", P2}, {"A.OP_CTRL"},
        {"A1.vBC_IImport", P2}, {"A1.vDespAdu", P2}, {"A1.vIimport", P2}, {"A1.vIOF", P2},
        {"Z.STATUS"},
    });
    return c;
}

} // namespace

// The values come from the same item row as in the NF-e table but with other formats: A.vProd is
// Grouped2 here and Point2 there, A.vIPI is Grouped2 here and Point4 there. That is why one
// recordset can fill both grids, each through its own table.
const gridtable::Columns& rmxDocumentColumns() {
    constexpr Fmt N = Fmt::Number, G2 = Fmt::Grouped2, G4 = Fmt::Grouped4;
    static const gridtable::Columns c = [] {
        gridtable::Columns k = withSources(itemGridColumns(QStringLiteral("AB"), QStringLiteral("RMX")), {
            {"A.ITEM"}, {"A.IDpRNF"}, {"P.CODIGO"}, {"P.NOME_PRODUTO"}, {"A.PN_CLIENTE"}, {"A.qCom", N}, {"A.uCOM"},
            {"A.qTrib", N}, {"A.uTRIB"}, {"A.NCM"}, {"A.vUnCom", G4}, {"A.vProd", G2}, {"A.vFrete", G2}, {"A.vSeguro", G2},
            {"A.vDesc", G2}, {"A.vOutros", G2}, {"A.vIPI", G2}, {"A.vIST", G2}, {"A.vNF", G2}, {"A.vUnTrib", G4},
            {"A.infAdProd"}, {"A.CODPROD"}, {"A.EXTIPI"}, {"A.CEST"}, {"A.GENERO"}, {"P2.TITEN"}, {"A.orig"}, {"A.INDTOT"},
            {"A.XPED"}, {"A.NitemPed"}, {"A.cEan"}, {"A.indEscala"}, {"A.CNPJFab"}, {"A.cBenef"}, {"A.Rastro"}, {"A.CFOP"},
            {"A.NVE"},
        });
        // The keys go by place in the list above: 0 is A.ITEM, 1 is A.IDpRNF, 2 is P.CODIGO and 3
        // is P.NOME_PRODUTO. If one of these sources moves, its key must move with it, or a
        // selection reads the wrong cell.
        k[0].key = int(RmxDocumentKey::Item);
        k[1].key = int(RmxDocumentKey::Line);
        k[2].key = int(RmxDocumentKey::Code);
        k[3].key = int(RmxDocumentKey::Name);
        return k;
    }();
    return c;
}

namespace {

// withSources works on its own copy, so the shared layout table stays without sources and its keys
// carry over. A and U are both the OS table and both offer CTRL_INTERNO; the alias
// CTRL_INTERNO_UTIL gives the second a result name of its own, without which the two label cells
// could not be told apart by name.
const gridtable::Columns& rmxUnitCells() {
    static const gridtable::Columns c = withSources(rmxUnitColumns(), {
        {"C.ITEM"}, {"C.SUBITEM"}, {"P.CODIGO"}, {"P.NOME_PRODUTO"}, {"C.PN_CLIENTE"}, {"C.CODPROD"}, {"C.IDpRNF"},
        {"C.OS_ADECLI"}, {"A.SERIE_PECA"}, {"A.CTRL_INTERNO"}, {"A.SERIAL_CLIENTE"}, {"C.OS_UTIL"},
        {"U.CTRL_INTERNO AS CTRL_INTERNO_UTIL"}, {"C.SIT_ITEM"}, {"C.NR_NFE"}, {"C.DT_NFE", Fmt::Date},
        {"C.vNFE", Fmt::Grouped2}, {"A.CCSP"}, {"Z.STATUS"},
    });
    return c;
}

// A stands for whichever instalment table the loader puts in the FROM clause, so that table must
// have vPag and vTroco, and OPFI and fOPFI for the joins behind RF and RF1.
const gridtable::Columns& paymentColumns() {
    constexpr int C = ui::FlexGrid::CenterCenter;
    static const gridtable::Columns c{
        {QStringLiteral("MEIO DE PAGAMENTO"), 2500, C, QStringLiteral("RF.tPag")},
        {QStringLiteral("VALOR DO PAGAMENTO"), 2000, C, QStringLiteral("A.vPag"), Fmt::Grouped2},
        {QStringLiteral("FORMA DO PAGAMENTO"), 2500, C, QStringLiteral("RF1.indPag")},
        {QStringLiteral("VALOR DO TROCO"), 2000, C, QStringLiteral("A.vTroco"), Fmt::Grouped2},
    };
    return c;
}

// Only the quantity carries a text of its own, "0,00"; the two weights are numbers without one.
const gridtable::Columns& volumeColumns() {
    constexpr int C = ui::FlexGrid::CenterCenter;
    static const gridtable::Columns c{
        {QStringLiteral("ID-VOL"), 750, C, QStringLiteral("A.IDvolume")},
        {QStringLiteral("ID TRANSP"), 1200, C, QStringLiteral("A.IDtransp")},
        {QStringLiteral("QTDE"), 900, C, QStringLiteral("A.QTD_VOL"), Fmt::Number, QStringLiteral("0,00")},
        {QStringLiteral("ESPECIE"), 2000, C, QStringLiteral("A.ESPECIE_VOL")},
        {QStringLiteral("MARCA"), 1500, C, QStringLiteral("A.MARCA")},
        {QStringLiteral("NUMERO"), 1500, C, QStringLiteral("A.nVOL")},
        {QStringLiteral("PESO LIQUIDO"), 1500, C, QStringLiteral("A.PESO_LIQUIDO"), Fmt::Number},
        {QStringLiteral("PESO BRUTO"), 1500, C, QStringLiteral("A.PESO_BRUTO"), Fmt::Number},
    };
    return c;
}

} // namespace

namespace {

// The item rows of a fiscal record with their NF-e lookups, each by its table's key, so each item
// row gives one grid row.
const QString kNfeItemRows = QStringLiteral(
    " FROM FISCAL_ARQLF_RELNOTA A"
    " LEFT JOIN fiscal_arqlf_relnota_import A1 ON A1.IDpRNF = A.IDpRNF"
    " LEFT JOIN fiscalztr_cst_icms B ON B.IDcstICMS = A.IDcstICMS"
    " LEFT JOIN fiscalztr_cst_ipi B1 ON B1.IDcstIPI = A.IDcstIPI"
    " LEFT JOIN fiscalztr_cst_pis B2 ON B2.IDcstPIS = A.IDcstPIS"
    " LEFT JOIN fiscalztr_cst_cofins B3 ON B3.IDcstCOFINS = A.IDcstCOFINS"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
    " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK"
    " WHERE A.NR_FISCAL = ? AND A.SIT_REG <> 'X' ORDER BY A.ITEM, A.IDpRNF");

} // namespace

gridtable::Load CARREGAR_GRID_ITENS_NOTA(ui::FlexGrid* grid, std::optional<qint64> nrFiscal) {
    AJUSTAR_GRID_ITENS(grid, QStringLiteral("ABCD"), QStringLiteral("RELNOTA"));
    // The header call above has already emptied the grid, so a missing number still removes the
    // rows of the record shown before.
    if (!nrFiscal) return {};
    // kNfeItemRows begins with a blank, so it can follow the select list directly; its single
    // placeholder takes the record number.
    return run(grid, nfeItemColumns(), QStringLiteral("SELECT ") + gridtable::selectList(nfeItemColumns()) + kNfeItemRows, {*nrFiscal});
}

// Both grids are laid out before the key is tested, so without a number both end up with their
// header only.
RmxDocumentItems CARREGAR_GRIDS_ITENS_NOTA(ui::FlexGrid* rmxGrid, ui::FlexGrid* nfeGrid, std::optional<qint64> nrFiscal) {
    AJUSTAR_GRID_ITENS(rmxGrid, QStringLiteral("AB"), QStringLiteral("RMX"));
    AJUSTAR_GRID_ITENS(nfeGrid, QStringLiteral("ABCD"), QStringLiteral("RELNOTA"));
    RmxDocumentItems out;
    if (!nrFiscal) return out;
    // The two layouts name each column of the item row alike; the RMX one adds the product's code and name.
    gridtable::Columns both = nfeItemColumns();
    // Appends to a copy. nfeItemColumns() returns the shared static table, and appending to that
    // would lengthen the NF-e layout for every later call.
    both += rmxDocumentColumns();
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT ") + gridtable::selectList(both) + kNfeItemRows, {*nrFiscal});
    // fill returns the plain Load part; the cast assigns just that base of the result and leaves
    // quantity untouched for the sum below.
    static_cast<gridtable::Load&>(out) = gridtable::fill(rmxGrid, rmxDocumentColumns(), rs);
    // A second pass over the same recordset instead of a second statement, so both grids show the
    // same reading of the rows. The returned Load is dropped because the caller gets the rows of
    // the RMX grid.
    gridtable::fill(nfeGrid, nfeItemColumns(), rs, -1, false);
    // The value is looked up by its bare name, without the alias of the source A.qCom, so that
    // source must stay in the RMX table. Quantities of 2, none and 3 add up to 5.
    for (const gridtable::DataRow& r : out.rows) out.quantity += r.moneyOrZero(QStringLiteral("qCom"));
    return out;
}

// Reads only the RMX columns, whose sources use A, P and P2, so the tax, import and status joins
// of kNfeItemRows are not needed.
RmxDocumentItems CARREGAR_GRID_ITENS_NOTA_RMX(ui::FlexGrid* grid, std::optional<qint64> nrFiscal, const QStringList& moreNumbers) {
    AJUSTAR_GRID_ITENS(grid, QStringLiteral("AB"), QStringLiteral("RMX"));
    RmxDocumentItems out;
    if (!nrFiscal) return out;
    QStringList more;
    // Each name becomes part of the statement's text, so it must be a column of the item table:
    // qTrib turns into A.qTrib. These columns reach the rows but get no cell in the grid.
    for (const QString& c : moreNumbers) more << QStringLiteral("A.") + c;
    const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(rmxDocumentColumns(), {}, more) +
                        QStringLiteral(" FROM FISCAL_ARQLF_RELNOTA A"
                                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                       " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                                       " WHERE A.NR_FISCAL = ? AND A.SIT_REG <> 'X' ORDER BY A.ITEM, A.IDpRNF");
    static_cast<gridtable::Load&>(out) = run(grid, rmxDocumentColumns(), sql, {*nrFiscal});
    for (const gridtable::DataRow& r : out.rows) out.quantity += r.moneyOrZero(QStringLiteral("qCom"));
    return out;
}

// The left joins keep a unit whose order, product or status is not found; its cells from that
// table are then null. A unit without an order in use is therefore still listed.
gridtable::Load CARREGAR_GRID_ITENS_RMX(ui::FlexGrid* grid, std::optional<qint64> rmx) {
    AJUSTAR_GRID_ITENS_RMX(grid);
    if (!rmx) return {};
    // The label of the order in use is its own (OS_UTIL), not the delivered one's.
    const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(rmxUnitCells()) +
                        QStringLiteral(" FROM VIZOR_RMX_RELDADOS C"
                                       " LEFT JOIN OS A ON A.NR_OS = C.OS_ADECLI"
                                       " LEFT JOIN OS U ON U.NR_OS = C.OS_UTIL"
                                       " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = C.CODPROD"
                                       " LEFT JOIN ztr_status Z ON Z.SPK = C.SPK"
                                       " WHERE C.RMX = ? AND C.SIT_REG <> 'X' ORDER BY C.ITEM, C.SUBITEM, C.IDpdRMX");
    const gridtable::Load out = run(grid, rmxUnitCells(), sql, {*rmx});
    // Reached only when a statement ran and gave no row; a missing RMX number has already returned
    // in silence. run() has ended by now, so no recordset or connection scope stays open while the
    // message waits for the user.
    if (out.count == 0) ui::MsgBox(kSemItensParaLiberar, ui::vbOKOnly);
    return out;
}

void AJUSTAR_GRID_PAGAMENTOS(ui::FlexGrid* grid) { gridtable::layout(grid, paymentColumns()); }

// The three names are pasted into the statement's text, where a bound parameter could not stand
// for them, so they are fixed literals.
const PaymentInstalments& receivableInstalments() {
    static const PaymentInstalments p{QStringLiteral("fin_receita_fatura"), QStringLiteral("NR_RECEITA"), QStringLiteral("NR_FATURA")};
    return p;
}

// Goes through the same column table and joins as the receivable's, so its table must offer the
// same column names besides its own key and order.
const PaymentInstalments& expenseInstalments() {
    static const PaymentInstalments p{QStringLiteral("FIN_DESPESA_DUPLICATA"), QStringLiteral("NR_DESPESA"), QStringLiteral("NR_DUPLICATA")};
    return p;
}

gridtable::Load CARREGAR_GRID_PAGAMENTOS(ui::FlexGrid* grid, std::optional<qint64> nrReceita) {
    return CARREGAR_GRID_PAGAMENTOS(grid, receivableInstalments(), nrReceita);
}

// The owner picks the table, the filter and the order. For expenseInstalments() the statement ends
// in WHERE A.SIT_REG = 'E' AND A.NR_DESPESA = ? ORDER BY A.NR_DUPLICATA.
gridtable::Load CARREGAR_GRID_PAGAMENTOS(ui::FlexGrid* grid, const PaymentInstalments& of, std::optional<qint64> owner) {
    AJUSTAR_GRID_PAGAMENTOS(grid);
    // Zero counts as no owner here, a test the other loaders of this unit do not make.
    if (!owner || *owner == 0) return {};
    // The card payments of an instalment show nothing here: they are not joined, so an
    // instalment is one row.
    const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(paymentColumns()) + QStringLiteral(" FROM ") + of.table +
                        QStringLiteral(" A"
                                       " LEFT JOIN FINZTR_OPFI RF ON RF.OPFI = A.OPFI"
                                       " LEFT JOIN FINZTR_OPFI_FORMA RF1 ON RF1.fOPFI = A.fOPFI"
                                       " WHERE A.SIT_REG = 'E' AND A.") +
                        of.key + QStringLiteral(" = ? ORDER BY A.") + of.order;
    return run(grid, paymentColumns(), sql, {*owner});
}

void AJUSTAR_GRID_VOLUMES(ui::FlexGrid* grid) { gridtable::layout(grid, volumeColumns()); }

// A volume knows its fiscal record only through its transport row, hence the inner join: a volume
// without that row is not listed. The 'E' test applies to the volume alone, not to the transport
// row.
gridtable::Load CARREGAR_GRID_VOLUMES(ui::FlexGrid* grid, std::optional<qint64> nrFiscal) {
    AJUSTAR_GRID_VOLUMES(grid);
    if (!nrFiscal) return {};
    const QString sql = QStringLiteral("SELECT ") + gridtable::selectList(volumeColumns()) +
                        QStringLiteral(" FROM fiscal_arqlf_transp_vol A"
                                       " JOIN fiscal_arqlf_transp A1 ON A1.IDtransp = A.IDtransp"
                                       " WHERE A.SIT_REG = 'E' AND A1.NR_FISCAL = ? ORDER BY A.IDvolume");
    return run(grid, volumeColumns(), sql, {*nrFiscal});
}
