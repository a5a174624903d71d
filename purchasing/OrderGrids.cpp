/*
 * Describes three grids as column tables and fills two of them from the database. Each loader lays
 * its grid out from a table, runs its query and passes the same table to gridtable::fill, so
 * headings and cells keep one order. The field names in a table must therefore match the columns
 * its query selects. The instalments grid is only laid out.
 */
#include "purchasing/OrderGrids.h"
#include "common/Money.h"
#include "forms/GridFill.h"
#include "common/SharedAccess.h"

namespace ordergrids {

namespace {

using gridtable::Column;
using gridtable::Columns;
using gridtable::Fmt;
using gridtable::RowView;

constexpr int L = 1, C = 4;

} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid for the
// life of the program. A column added here needs its field in the SELECT of loadItems.
const Columns& itemColumns() {
    static const Columns cols = {
        {QStringLiteral("ITEM"), 600, C, QStringLiteral("ITEM")},
        {QStringLiteral("NR PCFOR"), 1200, C, QStringLiteral("NR_PCFOR")},
        {QStringLiteral("PARTNUMBER"), 1500, L, QStringLiteral("PARTNUMBER")},
        {QStringLiteral("CODIGO"), 800, L, QStringLiteral("CODIGO")},
        {QStringLiteral("DESCRIÇÃO DO ITEM"), 4500, C, QStringLiteral("NOME_PRODUTO")},
        {QStringLiteral("QTDE"), 1200, C, QStringLiteral("QTDE"), Fmt::Number},
        {QStringLiteral("VL.UNITARIO"), 1200, C, QStringLiteral("vCPRA"), Fmt::Grouped2},
        {QStringLiteral("VL.TOTAL"), 1200, C, QStringLiteral("vStoCPRA"), Fmt::Grouped2},
        {QStringLiteral("MOEDA"), 1200, C, QStringLiteral("MOEDA_ORIGINAL")},
        {QStringLiteral("CFMO"), 1000, C, QStringLiteral("CFMO"), Fmt::Text, {},
         [](const RowView& r) {
             // The cell's text comes from this function: the rate is shown with three decimals,
             // and a field that yields no amount gives an empty cell, not a zero.
             const std::optional<Money> m = Money::fromField(r[QStringLiteral("CFMO")]);
             return m ? m->format(3) : QString();
         }},
        {QStringLiteral("uCOM"), 700, C, QStringLiteral("uCOM")},
        {QStringLiteral("orig"), 500, C, QStringLiteral("ORIG")},
        {QStringLiteral("NCM"), 1000, C, QStringLiteral("NCM")},
    };
    return cols;
}

// ITEM names no field because the query returns none for it: loadForecast writes the running
// number into that column after the fill.
const Columns& forecastColumns() {
    static const Columns cols = {
        {QStringLiteral("ITEM"), 600, C, QString()},
        {QStringLiteral("PARCELA"), 1200, C, QStringLiteral("PARCELA")},
        {QStringLiteral("DATA PREVISAO"), 1500, C, QStringLiteral("DT_PCX"), Fmt::Date},
        {QStringLiteral("VALOR PREVISTO"), 1800, L, QStringLiteral("vPCX"), Fmt::Grouped2},
        {QStringLiteral("OPERAÇÃO FINANCEIRA"), 2600, C, QStringLiteral("OPERACAO_FINANCEIRA")},
    };
    return cols;
}

// No column names a field, since no query feeds this table.
const Columns& instalmentColumns() {
    static const Columns cols = {
        {QStringLiteral("NR_FATURA"), 1000, C},
        {QStringLiteral("PARCELA"), 1000, gridtable::kAlignNotSet},
        {QStringLiteral("nDup"), 1200, C},
        {QStringLiteral("VENCIMENTO"), 1200, C},
        {QStringLiteral("VALOR FATURA"), 2500, C},
        {QStringLiteral("TIPO OP.FINANCEIRA"), 2500, C},
        {QStringLiteral("FORMA OP.FINANCEIRA"), 2500, C},
        {QStringLiteral("OPERAÇÃO FINANCEIRA"), 2500, C},
    };
    return cols;
}

Items loadItems(ui::FlexGrid* grid, qint64 nrPcfor) {
    gridtable::layout(grid, itemColumns());
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // The left joins keep an item on the grid even when its product, stock data or unit is
    // missing; those cells just have no value. A.ID settles the order of items with equal ITEM
    // numbers.
    db::Recordset rs(QStringLiteral("SELECT A.ITEM, A.NR_PCFOR, A.QTDE, A.vCPRA, A.vStoCPRA, A.MOEDA_ORIGINAL, A.CFMO, P.CODIGO, P.NOME_PRODUTO, "
                                    "P.ORIG, P.NCM, E.PARTNUMBER, U.uCOM FROM compra_pcfor_pedido A "
                                    "LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD LEFT JOIN SIS_PRODUTO_ESTOQUE E ON E.CODPROD = A.CODPROD "
                                    "LEFT JOIN fiscalztr_unidade_comercial U ON U.IduCOM = P.IduCOM WHERE A.NR_PCFOR = ? ORDER BY A.ITEM, A.ID"),
                     {nrPcfor});
    Items out;
    out.load = gridtable::fill(grid, itemColumns(), rs);
    Money sum;
    // Rounding happens after each addition, not once at the end, so the result can differ from the
    // exact sum. Quantities 2.5 and 2.5 run 2.5 to 2, then 4.5 to 4, giving 4 and not 5. A row
    // without a quantity is passed over.
    for (const gridtable::DataRow& r : out.load.rows)
        if (const std::optional<Money> q = r.money(QStringLiteral("QTDE"))) sum = (sum + *q).roundedTo(0);
    out.count = out.load.count;
    // raw() counts in units of 1/kScale. The sum is already whole, so this division drops nothing.
    out.quantity = sum.raw() / Money::kScale;
    return out;
}

gridtable::Load loadForecast(ui::FlexGrid* grid, qint64 nrOcf) {
    gridtable::layout(grid, forecastColumns());
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // 770 is the value orderreversal::kAberta holds. A reversal moves these rows to 115, so a
    // reversed order loads no forecast here.
    db::Recordset rs(QStringLiteral("SELECT A.PARCELA, A.DT_PCX, A.vPCX, O.OPERACAO_FINANCEIRA FROM FIN_OCF_PREVISAO A "
                                    "LEFT JOIN FINZTR_OPFI O ON O.OPFI = A.OPFI "
                                    "WHERE A.NR_OCF = ? AND A.SIT_REG = 'E' AND A.SPK = 770 ORDER BY A.PARCELA, A.ID"),
                     {nrOcf});
    gridtable::Load out = gridtable::fill(grid, forecastColumns(), rs);
    // Data rows start at 1, below the header, so the row index is also the number shown.
    for (int r = 1; r <= out.count; ++r) grid->setTextMatrix(r, 0, QString::number(r));
    grid->setVisible(true);
    return out;
}

void layoutInstalments(ui::FlexGrid* grid) {
    grid->setVisible(true);
    gridtable::layout(grid, instalmentColumns());
}

} // namespace ordergrids
