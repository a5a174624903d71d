/*
 * Fills the purchase status grid from one query over the rows still marked active. A single column
 * list drives both the layout of the grid and its filling: plain columns name a field of the
 * result, composed ones carry a function that builds the text from the row. The select list and
 * the column list therefore have to change together. A search box that is not blank adds one
 * condition and its bound value, in step with each other.
 */
#include "purchasing/StatusSearch.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"
#include "common/step/Parse.h"

#include <QDate>
#include <QTime>

namespace statuscompra {

namespace {

using gridtable::Column;
using gridtable::Columns;
using gridtable::Fmt;
using gridtable::RowView;

// Alignment codes handed to the grid columns; L is what col and composed use unless a column asks
// for C.
constexpr int L = 1, C = 4;

QString present(const RowView& r, const char* name) { return r[QString::fromLatin1(name)].toString(); }

QString dateOf(const db::Field& f) { return gridtable::cellText(f, Fmt::Date); }

// A dated stage: the date, "-" and the time, when the date is known.
std::function<QString(const RowView&)> stage(const char* date, const char* time) {
    // The lambda outlives this call inside the static column list and copies only the two
    // pointers, so the names passed in must be string literals.
    return [=](const RowView& r) {
        const db::Field d = r[QString::fromLatin1(date)];
        // Without a date the cell stays empty, even if a time is stored.
        if (d.isNull()) return QString();
        const db::Field h = r[QString::fromLatin1(time)];
        QString t;
        // A known date with no time still ends in the hyphen.
        if (!h.isNull()) {
            const QTime v = h.value().toTime();
            // A value that does not convert to a time is shown as its raw text instead of being
            // dropped; one that converts reads like 14:05:00.
            t = v.isValid() ? v.toString(QStringLiteral("HH:mm:ss")) : h.toString();
        }
        return dateOf(d) + QLatin1Char('-') + t;
    };
}

Column col(const char* title, int width, const char* source, Fmt fmt = Fmt::Text, int align = L) {
    return Column{QString::fromUtf8(title), width, align, QString::fromLatin1(source), fmt};
}

Column composed(const char* title, int width, std::function<QString(const RowView&)> f) {
    // A composed column still needs a source name, and ITEM is a field the query selects.
    Column c{QString::fromUtf8(title), width, L, QStringLiteral("ITEM")};
    c.compose = std::move(f);
    return c;
}

} // namespace

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// source names must match the select list of search, aliases such as STATUS_SCFOR included.
// Columns with an empty title and source are narrow spacers. The part code is left empty when
// CODPROD is null.
const Columns& statusColumns() {
    static const Columns cols = {
        composed("SITUAÇÃO", 1200, [](const RowView& r) {
            // E reads as pending and any other value as closed; search filters on E, so its own
            // rows come out as PENDENTE.
            return present(r, "SIT_REG") == QLatin1String("E") ? QStringLiteral("PENDENTE") : QStringLiteral("ENCERRADO");
        }),
        composed("SCPRA", 900, [](const RowView& r) {
            // A row without a request number shows its item number in this column instead.
            return r[QStringLiteral("NR_SCPRA")].isNull() ? present(r, "ITEM") : present(r, "NR_SCPRA");
        }),
        col("CCPRA", 900, "NR_CCPRA", Fmt::Text, C),
        col("TIPO CCPRA", 1400, "TIPO_CCPRA"),
        col("ITEM", 700, "ITEM", Fmt::Text, C),
        composed("CÓDIGO", 1400, [](const RowView& r) { return r[QStringLiteral("CODPROD")].isNull() ? QString() : present(r, "C_PECA"); }),
        col("DESCRIÇÃO DA PEÇA", 4000, "NOME_PECA"),
        col("PARTNUMBER", 1600, "PARTNUMBER"),
        col("QTDE COTADA", 1100, "QTD_COTADA", Fmt::Number, C),
        col("VALOR COTAÇÃO", 1400, "vCOTACAO", Fmt::Grouped2, C),
        col("VALOR TOTAL", 1400, "vTCOTACAO", Fmt::Grouped2, C),
        col("MOEDA", 1000, "MOEDA_ORIGINAL", Fmt::Text, C),
        col("CFMO", 1200, "CFMO", Fmt::Grouped2, C),
        col("GARANTIA", 1200, "GARANTIA"),
        col("QTDE MIN", 900, "QTD_MIN", Fmt::Number, C),
        col("QTDE MAX", 900, "QTD_MAX", Fmt::Number, C),
        col("QTDE ATUAL", 900, "QTD_ATUAL", Fmt::Number, C),
        col("QTDE PEDIDO", 900, "QTD_PEDIDO", Fmt::Number, C),
        col("QTDE SALDO", 900, "QTD_SALDO", Fmt::Number, C),
        col("CLTP", 900, "NR_CLTP", Fmt::Text, C),
        col("ITEM CLTP", 900, "ITEM_CLTP", Fmt::Text, C),
        col("QTDE FOR COT", 1000, "QTFORCOT", Fmt::Text, C),
        col("QTDE ITEM FOR", 1000, "QTIFOR", Fmt::Text, C),
        col("SITUAÇÃO SCFOR", 2400, "STATUS_SCFOR"),
        col("", 300, ""),
        col("FORNECEDOR", 1000, "CRS", Fmt::Text, C),
        col("VALIDADE", 1100, "DT_VAL", Fmt::Date, C),
        col("PRAZO ENTREGA", 1300, "PRAZO_ENTREGA"),
        col("SITUAÇÃO CCPRA", 2400, "STATUS_CCPRA"),
        col("OCF", 900, "OCF", Fmt::Text, C),
        col("SITUAÇÃO OCF", 2400, "STATUS_OCF"),
        composed("GOC", 1800, stage("DT_GOC", "HR_GOC")),
        col("", 300, ""),
        composed("FAOC", 1800, stage("DT_FAOC", "HR_FAOC")),
        col("", 300, ""),
        composed("IOCF", 1800, stage("DT_IOCF", "HR_IOCF")),
        col("", 300, ""),
        composed("RCTO", 1800, stage("DT_RCTO", "HR_RCTO")),
        col("", 300, ""),
        col("CPRA", 900, "nCPRA", Fmt::Text, C),
        col("SITUAÇÃO CPRA", 2400, "STATUS_CPRA"),
    };
    return cols;
}

gridtable::Load search(ui::FlexGrid* grid, const QString& quotation, const QString& part) {
    // Layout and fill take the same list, so headings and cells keep the same positions.
    gridtable::layout(grid, statusColumns());
    // The casts bring quantities and amounts over as text written by the database. The left joins
    // keep a quotation row whose situation code is null or has no entry in its table; only the
    // situation text is then null. F.STATUS and O.STATUS need their aliases, since both would
    // otherwise arrive under one name.
    QString sql = QStringLiteral(
        "SELECT A.SIT_REG, A.ITEM, A.NR_SCPRA, A.NR_CCPRA, A.TIPO_CCPRA, A.CODPROD, A.C_PECA, A.NOME_PECA, A.PARTNUMBER, "
        "CAST(A.QTD_COTADA AS CHAR) AS QTD_COTADA, CAST(A.vCOTACAO AS CHAR) AS vCOTACAO, CAST(A.vTCOTACAO AS CHAR) AS vTCOTACAO, "
        "A.MOEDA_ORIGINAL, CAST(A.CFMO AS CHAR) AS CFMO, A.GARANTIA, CAST(A.QTD_MIN AS CHAR) AS QTD_MIN, CAST(A.QTD_MAX AS CHAR) AS QTD_MAX, "
        "CAST(A.QTD_ATUAL AS CHAR) AS QTD_ATUAL, CAST(A.QTD_PEDIDO AS CHAR) AS QTD_PEDIDO, CAST(A.QTD_SALDO AS CHAR) AS QTD_SALDO, "
        "A.NR_CLTP, A.ITEM_CLTP, A.QTFORCOT, A.QTIFOR, A.CRS, A.DT_VAL, A.PRAZO_ENTREGA, A.OCF, A.DT_GOC, A.HR_GOC, A.DT_FAOC, A.HR_FAOC, "
        "A.DT_IOCF, A.HR_IOCF, A.DT_RCTO, A.HR_RCTO, A.nCPRA, "
        "F.STATUS AS STATUS_SCFOR, Q.STATUS_CCPRA, O.STATUS AS STATUS_OCF, P.STATUS_CPRA "
        "FROM ESTOQUE_CCPRA A LEFT JOIN ESTOQUEZTR_SITSCFOR F ON F.SIT_SCFOR = A.SIT_SCFOR "
        "LEFT JOIN ESTOQUEZTR_SITCCPRA Q ON Q.SIT_CCPRA = A.SIT_CCPRA LEFT JOIN FINZTR_SITOCF O ON O.SIT_OCF = A.SIT_OCF "
        "LEFT JOIN ESTOQUEZTR_SITCPRA P ON P.SIT_CPRA = A.SIT_CPRA WHERE A.SIT_REG = 'E'");
    db::Params p;
    if (!parse::blank(quotation)) {
        sql += QStringLiteral(" AND A.NR_CCPRA = ?");
        // Text that is not a whole number is searched as -1 rather than ignored, so a typing
        // mistake does not list every quotation.
        p << parse::whole(quotation).value_or(-1);
    }
    if (!parse::blank(part)) {
        sql += QStringLiteral(" AND A.C_PECA = ?");
        // Bound as typed: blanks around the code are not removed here.
        p << part;
    }
    // Declared before the recordset, so it is destroyed after it and the connection scope covers
    // the whole reading.
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql + QStringLiteral(" ORDER BY A.ITEM"), p);
    gridtable::Load out = gridtable::fill(grid, statusColumns(), rs);
    // The grid is shown and enabled whether or not rows were found.
    grid->setVisible(true);
    grid->setEnabled(true);
    return out;
}

} // namespace statuscompra
