/*
 * Describes two grids from one column table and loads their lines from the database. A single list
 * of columns supplies the titles, widths, formats and SQL sources, and both the grid layout and
 * the SELECT list are built from it, so the two stay in the same order. A small record per grid
 * adds the control name, the procedure names and the FROM clause. From there a form's call lays
 * out its grid, opens a connection and fills it, while the calls without a form run the same
 * statement and return only the rows.
 */
#include "forms/IndustryGrids.h"
#include "forms/Frame.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"
#include "platform/Form.h"

namespace industry {

namespace {

using gridtable::Fmt;
using K = itemline::Key;
constexpr int L = ui::FlexGrid::LeftCenter;
constexpr int C = ui::FlexGrid::CenterCenter;

// One row per column: title, width, alignment, then each grid's source and format. A
// source in quotes is a text written on every row.
struct Row {
    const char* title;
    // Tells what the column means whatever its position, so a caller can find a cell by key in
    // either grid.
    itemline::Key key;
    int width;
    int align;
    // An SQL expression on the aliases of kInputs.from, where A is ind_insumos and B is
    // ind_insumos_arqpedido.
    const char* inputs;
    // The same for kLabour.from, where A is ind_maodeobra and B is ind_op. An alias therefore
    // can't be copied from one source to the other without checking its table.
    const char* labour;
    // Applies to SQL sources only; a quoted text becomes Fmt::Fixed whatever stands here.
    Fmt fmt;
};

// The order here is the order on screen and in the SELECT. The line number must stay first, since
// columns() gives the first column its title by position. Labour has one quantity, unit and price
// per line, so its commercial and taxable columns read the same fields: QTDE and QTDE_TRIB are
// both A.qCom.
const QList<Row>& rows() {
    constexpr Fmt T = Fmt::Text, N = Fmt::Number, G2 = Fmt::Grouped2, G4 = Fmt::Grouped4;
    static const QList<Row> r{
        {"", K::LineNumber, 900, C, "A.NR_INS", "A.NR_IMO", T},
        {"CODIGO", K::Code, 900, L, "P.CODIGO", "P.CODIGO", T},
        {"NOME DO PRODUTO", K::Name, 3500, L, "B.xProd", "P.NOME_PRODUTO", T},
        {"PN CLIENTE", K::PartNumber, 2500, L, "B.PN_CLIENTE", "B.PN_CLIENTE", T},
        {"QTDE", K::Quantity, 900, C, "B.qCom", "A.qCom", N},
        {"uCOM", K::Unit, 900, C, "B.uCOM", "A.uCOM", T},
        {"QTDE_TRIB", K::TaxQuantity, 1400, C, "B.qTrib", "A.qCom", N},
        {"uTRIB", K::TaxUnit, 900, C, "B.uTRIB", "A.uCOM", T},
        {"NCM", K::Ncm, 1800, C, "B.NCM", "P.NCM", T},
        {"VL.UNITARIO", K::UnitPrice, 1800, C, "B.vUnCom", "A.vUnCom", G4},
        {"VL.UNITRIB", K::TaxUnitPrice, 1800, C, "B.vUnTrib", "A.vUnCom", G4},
        {"VL.TOTAL", K::Total, 1800, C, "B.vProd", "A.vTotProd", G2},
        {"INFO ADICIONAL", K::Info, 6000, C, "B.infAdProd", "A.infAdProd", T},
        {"CODPROD", K::ProductKey, 1000, C, "B.CODPROD", "B.CODPROD", T},
        {"VL.FRETE", K::Freight, 1800, C, "B.vFrete", "\"0,00", G2},
        {"VL.SEGURO", K::Insurance, 1800, C, "B.vSeguro", "\"0,00", G2},
        {"VL.DESC", K::Discount, 1800, C, "B.vDesc", "A.vTotDesc", G2},
        {"VL.OUTROS", K::Other, 1800, C, "B.vOutros", "\"0,00", G2},
        {"EXTIPI", K::ExTipi, 800, C, "B.EXTIPI", "P.EXTIPI", T},
        {"CEST", K::Cest, 1000, C, "B.CEST", "P.CEST", T},
        {"GENERO", K::Genre, 1000, C, "B.GENERO", "P.GENERO", T},
        {"Titem", K::ItemType, 700, C, "P2.TITEN", "P2.TITEN", T},
        {"Origem", K::Origin, 700, C, "B.ORIG", "\"0", T},
        {"ICMS", K::CstIcms, 800, C, "B.IDcstICMS", "\"1", T},
        {"VL.BC.ICMS", K::BaseIcms, 1800, C, "B.vBC_ICMS", "A.vTotBC_ICMS", G2},
        {"pICMS", K::RateIcms, 1800, C, "B.pICMS", "A.pICMS", G2},
        {"VL.ICMS", K::Icms, 1800, C, "B.vICMS", "A.vTotICMS", G2},
        {"IPI", K::CstIpi, 1800, C, "B.IDcstIPI", "A.IDcstIPI", T},
        {"VL.BC.IPI", K::BaseIpi, 1800, C, "B.vBC_IPI", "A.vTotBC_IPI", G2},
        {"pIPI", K::RateIpi, 1800, C, "B.pIPI", "A.pIPI", G2},
        {"VL.IPI", K::Ipi, 1800, C, "B.vIPI", "A.vTotIPI", G2},
        {"PIS", K::CstPis, 1800, C, "B.IDcstPIS", "A.IDcstPIS", T},
        {"VL.BC.PIS", K::BasePis, 1800, C, "B.vBC_PIS", "A.vTotBC_PIS", G2},
        {"pPIS", K::RatePis, 1800, C, "B.pPIS", "A.pPIS", G2},
        {"VL.PIS", K::Pis, 1800, C, "B.vPIS", "A.vTotPIS", G2},
        {"COFINS", K::CstCofins, 1800, C, "B.IDcstCofins", "A.IDcstCofins", T},
        {"VL.BC.COFINS", K::BaseCofins, 1800, C, "B.vBC_COFINS", "A.vTotBC_COFINS", G2},
        {"pCOFINS", K::RateCofins, 1800, C, "B.pCOFINS", "A.pCOFINS", G2},
        {"VL.COFINS", K::Cofins, 1800, C, "B.vCOFINS", "A.vTotCOFINS", G2},
        {"CFOP", K::Cfop, 800, C, "B.CFOP", "\"5.124", T},
        {"cEan", K::Ean, 1000, C, "B.cEan", "P.cEan", T},
        {"cEanTrib", K::EanTrib, 1000, C, "B.cEanTrib", "P.cEanTrib", T},
        {"VL.Tot NF", K::DocumentTotal, 1800, C, "B.vNF", "A.vTotNF", G2},
    };
    return r;
}

gridtable::Columns columns(bool labour) {
    gridtable::Columns out;
    for (const Row& r : rows()) {
        gridtable::Column c{QString::fromUtf8(r.title), r.width, r.align};
        c.key = r.key;
        const QString src = QString::fromLatin1(labour ? r.labour : r.inputs);
        // Only an opening quote marks a text; there is no closing one to strip. The source "0,00
        // becomes the fixed text 0,00, already written as it is shown, and c.source stays empty.
        if (src.startsWith(QLatin1Char('"'))) {
            c.fmt = Fmt::Fixed;
            c.text = src.mid(1);
        } else {
            c.source = src;
            c.fmt = r.fmt;
        }
        out << c;
    }
    // The table leaves this title blank because it is the one title that differs between the
    // grids.
    out[0].title = labour ? QStringLiteral("NR_IMO") : QStringLiteral("NR_INS");
    return out;
}

// Built on the first call and kept for the whole run, so the references handed out stay valid.
const gridtable::Columns& inputColumns() {
    static const gridtable::Columns c = columns(false);
    return c;
}
const gridtable::Columns& labourColumns() {
    static const gridtable::Columns c = columns(true);
    return c;
}

// The two grids of the pair: the labour lines and the inputs' items.
struct Grid {
    const char* grid;
    const char* layout;
    // Kept apart from the grid's name because it can't be derived from it: GRIDINSUMO is loaded by
    // CARREGAR_GRIDPEDIDO_INSUMO.
    const char* loader;
    bool labour;
    // All that follows the select list, with one placeholder, bound to the fiscal number.
    const char* from;
};

// The left joins keep a labour line whose order or product isn't found; its B, P and P2 columns
// are then null.
const Grid kLabour{"GRIDMAODEOBRA", "AJUSTAR_GRIDMAODEOBRA", "CARREGAR_GRIDMAODEOBRA", true,
                   " FROM ind_maodeobra A"
                   " LEFT JOIN ind_op B ON B.NR_OP = A.NR_OP"
                   " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
                   " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = P.IdTITEN"
                   " WHERE A.NR_FISCAL = ? ORDER BY A.NR_IMO"};
// An inputs record without items still shows, its item columns empty.
const Grid kInputs{"GRIDINSUMO", "AJUSTAR_GRIDINSUMO", "CARREGAR_GRIDPEDIDO_INSUMO", false,
                   " FROM ind_insumos A"
                   " LEFT JOIN ind_insumos_arqpedido B ON B.NR_INS = A.NR_INS"
                   " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = B.CODPROD"
                   " LEFT JOIN fiscalztr_sped_tipoitem P2 ON P2.IdTITEN = B.IdTITEN"
                   " WHERE A.NR_FISCAL = ? ORDER BY B.ITEM, A.NR_INS, B.ID"};

const gridtable::Columns& columnsOf(const Grid& g) { return g.labour ? labourColumns() : inputColumns(); }

// The keys of a line beyond what the grid shows.
QStringList keysOf(const Grid& g) {
    // Labour needs none, as its A.NR_IMO is already the first column. Several input items can
    // share one NR_INS, so B.ID is added to tell them apart.
    return g.labour ? QStringList{} : QStringList{QStringLiteral("B.ID AS ID_INSUMO")};
}

QString statementOf(const Grid& g) {
    // Each from text starts with a blank, which parts it from the last selected column.
    return QStringLiteral("SELECT ") + gridtable::selectList(columnsOf(g), {}, keysOf(g)) + QString::fromLatin1(g.from);
}

void layout(ui::Form* host, const Grid& g) {
    hostProc(*host, QString::fromLatin1(g.layout), [&] { gridtable::layout(gridtable::gridOf(host, QString::fromLatin1(g.grid)), columnsOf(g)); });
}

gridtable::Load load(ui::Form* host, const Grid& g, const std::optional<qint64>& nr) {
    gridtable::Load out;
    hostProc(*host, QString::fromLatin1(g.loader), [&] {
        // Done before the number is tested, so a form without a document still gets its titled
        // columns, and the result stays empty.
        layout(host, g);
        if (!nr) return;
        // Declared before the recordset so that it is destroyed after it: the connection outlasts
        // the reading.
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        db::Recordset rs(statementOf(g), {*nr});
        out = gridtable::fill(gridtable::gridOf(host, QString::fromLatin1(g.grid)), columnsOf(g), rs);
    });
    return out;
}

// Opens no connection scope and sets no error trap, unlike load(): it reads on the caller's
// current connection, and an error thrown here reaches the caller.
gridtable::Load lines(const Grid& g, qint64 nrFiscal) {
    db::Recordset rs(statementOf(g), {nrFiscal});
    return gridtable::rowsOf(rs);
}

} // namespace

gridtable::Load labourLines(qint64 nrFiscal) { return lines(kLabour, nrFiscal); }
gridtable::Load inputLines(qint64 nrFiscal) { return lines(kInputs, nrFiscal); }
const gridtable::Columns& labourLayout() { return labourColumns(); }
const gridtable::Columns& inputLayout() { return inputColumns(); }

void AJUSTAR_GRIDMAODEOBRA(ui::Form* host) { layout(host, kLabour); }
gridtable::Load CARREGAR_GRIDMAODEOBRA(ui::Form* host, std::optional<qint64> nrFiscal) { return load(host, kLabour, nrFiscal); }
void AJUSTAR_GRIDINSUMO(ui::Form* host) { layout(host, kInputs); }
gridtable::Load CARREGAR_GRIDPEDIDO_INSUMO(ui::Form* host, std::optional<qint64> nrFiscal) { return load(host, kInputs, nrFiscal); }

} // namespace industry
