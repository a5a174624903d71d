/*
 * Turns a stock-unit search into one SQL statement, runs it and describes how the rows are shown.
 * A UnitSearch goes through unitQuery, searchUnits reads the result on the VANTORIS connection,
 * and unitColumns lays the rows out. The plain and the grouped listing return the same column
 * names, which lets one column table serve both. Names in the statements and in the column table
 * have to change together.
 */
#include "fiscal/StockLedger.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/FlexGrid.h"

namespace stockledger {

namespace {

constexpr int C = ui::FlexGrid::CenterCenter, L = ui::FlexGrid::LeftCenter;

// The joins every read of a unit takes: product, stock data, warranty text and status text.
const QString kJoins = QStringLiteral(
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = F.CODPROD"
    " LEFT JOIN SIS_PRODUTO_ESTOQUE C ON C.CODPROD = F.CODPROD"
    " LEFT JOIN SIS_PRODUTO_ESTOQUEZTR_GARANTIA C1 ON C1.CG = C.CG"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = F.SPK");

// These columns use the aliases that kJoins defines, plus F for the book itself, so they fit only
// a statement that names the book F and appends kJoins.
const QString kUnitColumns = QStringLiteral(
    "F.IDPROD, F.ITEM, F.SUBITEM, F.RMR, F.CODPROD, F.SERIE_PECA, F.CTRL_INTERNO, F.nLOTE, F.nCPRA, F.CTRLE, F.NR_CTRLE, F.nVDA,"
    " F.IDLESTQ, F.SPK, P.CODIGO, P.NOME_PRODUTO, P.IDuCOM, P.cEAN, P.NCM, C.CG, C.CT_VAL, C.PARTNUMBER, C.PN_OEM, C.PN_PADRAO,"
    " C1.GARANTIA, Z.STATUS");

} // namespace

const gridtable::Columns& unitColumns() {
    static const gridtable::Columns t = [] {
        gridtable::Columns c = {
            {QStringLiteral("IDPROD"), 1000, C, QStringLiteral("IDPROD")},
            {QStringLiteral("CODIGO"), 900, C, QStringLiteral("CODIGO")},
            {QStringLiteral("NOME DA PEÇA"), 6000, L, QStringLiteral("NOME_PRODUTO")},
            {QStringLiteral("CODPROD"), 1000, C, QStringLiteral("CODPROD")},
            {QStringLiteral("CTRL INTERNO"), 1400, C, QStringLiteral("CTRL_INTERNO")},
            {QStringLiteral("SERIE PRODUTO"), 2500, C, QStringLiteral("SERIE_PECA")},
            {QStringLiteral("CTRL ENTRADA"), 2000, gridtable::kAlignNotSet, QString()},
            {QStringLiteral("RMR"), 1000, C, QStringLiteral("RMR")},
            {QStringLiteral("QTDE"), 1000, C, QString()},
            {QStringLiteral("IDLESTQ"), 1000, C, QStringLiteral("IDLESTQ")},
            {QStringLiteral("NR VDA"), 1000, C, QStringLiteral("nVDA")},
            {QStringLiteral("STATUS"), 10000, L, QStringLiteral("STATUS")},
        };
        // Joins the entry's kind and number, so kind 2 with nCPRA 815 reads 2-815; a null kind
        // leaves the cell empty.
        c[6].compose = [](const gridtable::RowView& r) {
            const db::Field kind = r[QStringLiteral("CTRLE")];
            if (kind.isNull()) return QString();
            return kind.toString() + QLatin1Char('-') + r[QStringLiteral("nCPRA")].toString();
        };
        // A unit counts one; a row of the grouped listing its IDLESTQ's available units.
        c[8].compose = [](const gridtable::RowView& r) {
            // AGRUPADO tells the two listings apart. A plain row shows 1 whatever its count column
            // holds; a grouped row with 12 available units shows 12, and the row of the null
            // IDLESTQ, whose count is null, shows nothing.
            const db::Field n = r[QStringLiteral("QTDE_DISPONIVEL")];
            if (r[QStringLiteral("AGRUPADO")].toLong() == 0) return QStringLiteral("1");
            return n.isNull() ? QString() : n.toString();
        };
        return c;
    }();
    return t;
}

// The conditions are collected once with their values and then added to either form of the
// statement at the place where their question marks fall, so values and marks stay in the same
// order. They name the book F, which is why the inner select of the grouped form uses that alias
// too.
SqlText unitQuery(const UnitSearch& s) {
    SqlText where;
    where << QStringLiteral(" WHERE F.SIT_REG <> 'X'");
    if (s.codprod) where.add(QStringLiteral(" AND F.CODPROD = ?"), {*s.codprod});
    // A filter applies when exactly one of the two boxes is ticked; both or neither lists units of
    // either kind.
    if (s.available == 1 && s.closed == 0) where << QStringLiteral(" AND F.SIT_REG = 'E'");
    else if (s.closed == 1 && s.available == 0) where << QStringLiteral(" AND F.SPK > 600");
    if (!s.serial.isEmpty()) where.add(QStringLiteral(" AND F.SERIE_PECA = ?"), {s.serial});
    if (s.rmr) where.add(QStringLiteral(" AND F.RMR = ?"), {*s.rmr});

    SqlText sql;
    if (!s.grouped) {
        // The constant AGRUPADO and the null count give the QTDE column the names it reads, as in
        // the grouped form.
        sql << QStringLiteral("SELECT ") + kUnitColumns + QStringLiteral(", 0 AS AGRUPADO, NULL AS QTDE_DISPONIVEL FROM FISCAL_LFRELESTQVDA F") + kJoins;
        sql.add(where.text, where.params);
        sql << QStringLiteral(" ORDER BY F.IDPROD");
        return sql;
    }
    // One unit stands for each IDLESTQ (the first by key; the null IDLESTQ forms a row too),
    // and each row counts its product's available units of that IDLESTQ on the book's index.
    sql << QStringLiteral("SELECT ") + kUnitColumns +
               QStringLiteral(", 1 AS AGRUPADO, CASE WHEN G.IDLESTQ IS NULL THEN NULL ELSE"
                              " (SELECT COUNT(*) FROM FISCAL_LFRELESTQVDA Q WHERE Q.CODPROD = F.CODPROD AND Q.IDLESTQ = G.IDLESTQ"
                              " AND Q.SPK = 105 AND Q.SIT_REG = 'E') END AS QTDE_DISPONIVEL"
                              " FROM (SELECT F.IDLESTQ, MIN(F.IDPROD) AS IDPROD FROM FISCAL_LFRELESTQVDA F");
    // The search conditions go inside the grouping, so the unit chosen is the lowest IDPROD that
    // matches them: of matching units 31 and 40 under one IDLESTQ, 31 is shown. The count ignores
    // the serial and receipt conditions and takes the units of that product and IDLESTQ at status
    // 105.
    sql.add(where.text, where.params);
    sql << QStringLiteral(" GROUP BY F.IDLESTQ) G JOIN FISCAL_LFRELESTQVDA F ON F.IDPROD = G.IDPROD") + kJoins +
               QStringLiteral(" ORDER BY F.IDPROD");
    return sql;
}

QList<gridtable::DataRow> searchUnits(const UnitSearch& s) {
    const SqlText sql = unitQuery(s);
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql.text, sql.params);
    return gridtable::rowsOf(rs).rows;
}

// Selects neither AGRUPADO nor QTDE_DISPONIVEL, which the QTDE column of unitColumns reads. A unit
// marked X is not found even by its own key.
QString unitRecordSql() {
    return QStringLiteral("SELECT ") + kUnitColumns + QStringLiteral(" FROM FISCAL_LFRELESTQVDA F") + kJoins +
           QStringLiteral(" WHERE F.SIT_REG <> 'X' AND F.IDPROD = ?");
}

} // namespace stockledger
