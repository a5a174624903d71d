/*
 * Builds the pendency grid's column table and the SELECT that fills it, both from the same column
 * sources. pendencyColumns() gives each column its source and, for two of them, a function that
 * composes the text from the row. pendencyStatement() turns the sources into the select list, then
 * adds the joins and the console's conditions.
 */
#include "reports/GerenciaSearch.h"

namespace gerencia {

namespace {

// Titles carry accented letters and are read as UTF-8; the SQL sources are plain ASCII.
gridtable::Column col(const char* title, int width, int align, const char* source, gridtable::Fmt fmt = gridtable::Fmt::Text) {
    gridtable::Column c;
    c.title = QString::fromUtf8(title);
    c.width = width;
    c.align = align;
    c.source = QString::fromLatin1(source);
    c.fmt = fmt;
    return c;
}

QDate dateOf(const db::Field& f) {
    if (f.isNull()) return {};
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    // Only the first ten characters of a text are read, as YYYY-MM-DD, so a time after them is
    // dropped; unreadable text gives an invalid date.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

gridtable::Columns pendencyColumns(const QDate& workingDate) {
    constexpr int L = 1, C = 4;
    // The order must be that of PendencyColumn: the lines below index the table by it, and the
    // console's listings use it as grid positions.
    gridtable::Columns t = {
        col("ID", 900, C, "A.ID AS IDRNF"),
        col("OS", 1000, C, "A.NR_OS"),
        col("CODIGO", 1000, L, "P.CODIGO"),
        col("DESCRICAO PRODUTO", 5000, L, "P.NOME_PRODUTO"),
        col("PN CLIENTE", 1500, L, "P1.PN_CLIENTE"),
        col("SERIE", 2500, C, "A.SERIE_PECA"),
        col("CTRL INTERNO", 1200, C, "A.CTRL_INTERNO"),
        col("RMR", 1000, C, "A.RMR"),
        col("NR NFE", 1500, C, "A.NR_NFE"),
        col("DT NFE", 1500, C, "A.DT_NFE", gridtable::Fmt::Date),
        col("RAZÃO SOCIAL", 5000, L, "R.RAZAO_SOCIAL"),
        col("CCSP", 800, C, "A.CCSP"),
        col("DM", 800, C, "A.DM"),
        col("SITUAÇÃO DO ITEM", 2000, C, "A.SIT_ITEM"),
        col("ORDEM DE COMPRA", 2000, C, "M.OCC"),
        col("SETOR", 900, C, "S.NOME_SETOR"),
        col("SPK", 900, C, "A.SPK"),
        col("DIAS", 900, C, "B.DT_EM AS DT_OS"),
        col("STATUS DO PROCESSO", 10000, L, "Z.STATUS"),
    };
    t[P_NR_NFE].compose = [](const gridtable::RowView& r) {
        const db::Field f = r[QStringLiteral("NR_NFE")];
        // Padded to nine digits: 1234 shows as 000001234. A longer number is kept whole.
        return f.isNull() ? QString() : QStringLiteral("%1").arg(f.toLong(), 9, 10, QLatin1Char('0'));
    };
    // The working date is captured by copy because the function is called after this one has
    // returned. A service order dated three days earlier shows 3; a missing date on either side
    // leaves the cell blank.
    t[P_DIAS].compose = [workingDate](const gridtable::RowView& r) {
        const QDate em = dateOf(r[QStringLiteral("DT_OS")]);
        return em.isValid() && workingDate.isValid() ? QString::number(em.daysTo(workingDate)) : QString();
    };
    return t;
}

SqlText pendencyStatement(const pendency::Filter& f) {
    SqlText sql;
    // An empty date will do here: the working date enters only the composed text of DIAS, not the
    // SQL. The aliases in the column sources must be those of the joins below.
    sql << QStringLiteral("SELECT ") + gridtable::selectList(pendencyColumns(QDate()))
        << QStringLiteral(
               " FROM FISCAL_LFRELRETORNO A"
               " LEFT JOIN OS B ON B.NR_OS = A.NR_OS"
               " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
               // One part number and one sector row per ledger row, whatever the product has.
               " LEFT JOIN SIS_PRODUTO_PNCLIENTE P1 ON P1.cPNCLIENTE ="
               " (SELECT MIN(X1.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X1 WHERE X1.CODPROD = A.CODPROD)"
               " LEFT JOIN sis_rs_empresa_diretoria_depto_setor S ON S.SETOR ="
               " (SELECT MIN(XS.SETOR) FROM sis_rs_empresa_diretoria_depto_setor XS WHERE XS.cSetor = P.cSetor)"
               " LEFT JOIN SIS_RS_CLIENTE R ON R.CRS = A.CRS"
               " LEFT JOIN FIN_OCC M ON M.NR_OCC = A.NR_OCC"
               " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK");
    pendency::consoleConditions(sql, f);
    return sql;
}

} // namespace gerencia
