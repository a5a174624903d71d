/*
 * Builds the item list of one RMX: a single column table drives the heading, the select list and
 * the way each cell's text is made. load() lays out the grid, opens the connection, runs the query
 * for the given RMX and passes the rows to gridtable::fill with that same table. Most cells show a
 * field as it is; status, time and the "code / name" cells are computed by small functions that
 * receive the whole row. Whatever such a function reads must therefore be in the query, either as
 * its own column or as one of the extra names.
 */
#include "panels/RmxItemGrid.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

#include <QTime>

using gridtable::Fmt;

namespace rmxitems {

namespace {

// Short names that keep the column table readable; D_ leaves the alignment unset instead of
// choosing one.
constexpr int L_ = ui::FlexGrid::LeftCenter;
constexpr int C_ = ui::FlexGrid::CenterCenter;
constexpr int D_ = gridtable::kAlignNotSet;

// "code / name" when the code is known; the name may be missing.
std::function<QString(const gridtable::RowView&)> codeAndName(const QString& code, const QString& name) {
    // Both field names are captured by value because the returned function is kept in the static
    // column table and runs long after this call ends. Code 3 with name ABC gives "3 / ABC"; a
    // null code gives an empty cell, whatever the name holds.
    return [code, name](const gridtable::RowView& r) {
        const db::Field c = r[code];
        if (c.isNull()) return QString();
        return c.toString() + QStringLiteral(" / ") + r[name].toString();
    };
}

// Turns a time field into HH:mm:ss, whether the driver delivers a time value or text.
QString timeOf(const db::Field& f) {
    if (f.isNull()) return QString();
    QTime t = f.value().toTime();
    // Only the first eight characters are parsed, so a fraction does not matter: "08:15:30.000"
    // becomes 08:15:30. Text that still does not parse is shown unchanged by the return below.
    if (!t.isValid()) t = QTime::fromString(f.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm:ss")) : f.toString();
}

} // namespace

// The table is built once and shared by layout, select list and fill, so a column is added or
// moved here alone. OS is joined three times, so its two fields need a distinct alias per join;
// without them the names would collide in the result.
const gridtable::Columns& columns() {
    static const gridtable::Columns c = {
        {QStringLiteral("QTDE"), 600, C_, QStringLiteral("A.QTDE"), Fmt::Number},
        {QStringLiteral("PARTNUMBER"), 1400, D_, QStringLiteral("P1.PN_CLIENTE")},
        {QStringLiteral("NOME DO PRODUTO"), 4000, L_, QStringLiteral("P.NOME_PRODUTO")},
        {QStringLiteral("CODIGO"), 850, L_, QStringLiteral("P.CODIGO")},
        {QStringLiteral("OSUTIL"), 900, D_, QStringLiteral("A.OS_UTIL")},
        {QStringLiteral("CTRLIUTIL"), 1000, L_, QStringLiteral("S1.CTRL_INTERNO AS CTRLI_UTIL")},
        {QStringLiteral("SERIEUTIL"), 1000, L_, QStringLiteral("S1.SERIE_PECA AS SERIE_UTIL")},
        {QStringLiteral("STATUS"), 2000, C_, QStringLiteral("A.SPK"), Fmt::Text, QString(),
         [](const gridtable::RowView& r) {
             // A null field and any value other than 511 both read as still waiting.
             const db::Field s = r[QStringLiteral("SPK")];
             return !s.isNull() && s.toString() == QLatin1String("511") ? QStringLiteral("SEPARADO/CONFERIDO") : QStringLiteral("AGUARDA SEPARAR");
         }},
        {QStringLiteral("OSADECLI"), 1200, D_, QStringLiteral("A.OS_ADECLI")},
        {QStringLiteral("CTRLI ADECLI"), 1200, L_, QStringLiteral("S3.CTRL_INTERNO AS CTRLI_ADECLI")},
        {QStringLiteral("SERIE ADECLI"), 1200, L_, QStringLiteral("S3.SERIE_PECA AS SERIE_ADECLI")},
        {QStringLiteral("OSSIS"), 1000, D_, QStringLiteral("A.OS_SIS")},
        {QStringLiteral("CTRLISIS"), 1000, L_, QStringLiteral("S2.CTRL_INTERNO AS CTRLI_SIS")},
        {QStringLiteral("SERIESIS"), 1200, L_, QStringLiteral("S2.SERIE_PECA AS SERIE_SIS")},
        {QStringLiteral("FUNCIONARIO"), 2000, D_, QStringLiteral("U.NOME")},
        {QStringLiteral("DATA"), 1200, L_, QStringLiteral("A.DT_SPRNF"), Fmt::Date},
        {QStringLiteral("HORA"), 1000, L_, QStringLiteral("A.HR_SPRNF"), Fmt::Text, QString(),
         [](const gridtable::RowView& r) { return timeOf(r[QStringLiteral("HR_SPRNF")]); }},
        {QStringLiteral("RE-RESERVA MATERIAL"), 2500, L_, QStringLiteral("A.RE"), Fmt::Text, QString(),
         codeAndName(QStringLiteral("RE"), QStringLiteral("NOME_RESERVA"))},
        {QStringLiteral("RMD"), 2600, L_, QStringLiteral("A.RMD"), Fmt::Text, QString(), codeAndName(QStringLiteral("RMD"), QStringLiteral("NOME_RMD"))},
        {QStringLiteral("CODPROD"), 900, L_, QStringLiteral("A.CODPROD")},
        {QStringLiteral("NR LACRE"), 1000, L_, QStringLiteral("A.NR_LACRE")},
        {QStringLiteral("DEVM -DEVOLUÇÃO MATERIAL"), 5000, L_, QStringLiteral("A.DEVM"), Fmt::Text, QString(),
         codeAndName(QStringLiteral("DEVM"), QStringLiteral("NOME_DEVM"))},
        {QStringLiteral("QTDE VOL"), 1000, L_, QStringLiteral("A.QTD_VOL")},
        {QStringLiteral("IDpRMX"), 1000, L_, QStringLiteral("A.IDpdRMX")},
    };
    return c;
}

// The three names passed beside the columns have no column of their own; the "code / name" cells
// read them. Left joins keep an item in the list even when its product, service orders, user or
// kinds have no matching row.
gridtable::Load load(ui::FlexGrid* grid, qint64 rmx) {
    gridtable::layout(grid, columns());
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // One row per item: the product's first active customer part number.
    db::Recordset rs(QStringLiteral("SELECT ") +
                         gridtable::selectList(columns(), {QStringLiteral("A1.NOME_RMD"), QStringLiteral("R.NOME_RESERVA"), QStringLiteral("D.NOME_DEVM")}) +
                         QStringLiteral(" FROM VIZOR_RMX_RELDADOS A"
                                        " LEFT JOIN osztr_reserva_tipo A1 ON A1.RMD = A.RMD"
                                        " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
                                        " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE)"
                                        " FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD AND X.SIT_REG = 'E')"
                                        " LEFT JOIN OS S1 ON S1.NR_OS = A.OS_UTIL"
                                        " LEFT JOIN OS S2 ON S2.NR_OS = A.OS_SIS"
                                        " LEFT JOIN OS S3 ON S3.NR_OS = A.OS_ADECLI"
                                        " LEFT JOIN osztr_reserva R ON R.RE = A.RE"
                                        " LEFT JOIN osztr_tipodevolucao D ON D.DEVM = A.DEVM"
                                        " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CF_SPRNF"
                                        " WHERE A.RMX = ? AND A.SIT_REG = 'E' ORDER BY A.ITEM, A.IDpdRMX"),
                     {rmx});
    return gridtable::fill(grid, columns(), rs);
}

} // namespace rmxitems
