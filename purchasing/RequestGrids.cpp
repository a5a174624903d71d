/*
 * Fills the request and item grids from column tables and fingerprints the item rows, so that a
 * writer can tell whether they changed since they were shown. Each load lays out its grid, runs
 * one statement and returns the rows with the fields no column shows. For items these include
 * VERSAO: versionsOf collects it from a load, and lockItemVersions reads it again under lock for
 * the comparison. Both sides need the same version expression and the same row order, which is why
 * itemVersion and kItemOrder are shared.
 */
#include "purchasing/RequestGrids.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"

#include <QDate>
#include <QTime>

namespace scpra {

namespace {

using gridtable::Column;
using gridtable::Columns;
using gridtable::Fmt;
using gridtable::RowView;

constexpr int L = 1, C = 4;

// Version lists are compared position by position, so the load and the locking read must sort
// alike; ID_LINHA settles the order of rows with the same ITEM.
const QString kItemOrder = QStringLiteral(" ORDER BY A.ITEM, A.ID_LINHA");

QString dateOf(const db::Field& f) { return gridtable::cellText(f, Fmt::Date); }

QString timeOf(const db::Field& f) {
    if (f.isNull()) return QString();
    QTime t = f.value().toTime();
    // A value that does not convert to a time is tried again on its first eight characters, which
    // drops fractions of a second; if that fails too, the stored text is shown as it is.
    if (!t.isValid()) t = QTime::fromString(f.toString().left(8), QStringLiteral("HH:mm:ss"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : f.toString();
}

// A position's stamp: the user's name, then "-" and the date, then "-" and the time, as far
// as they are known; empty without a user.
std::function<QString(const RowView&)> stamp(const char* user, const char* name, const char* date, const char* time) {
    // The lambda copies the four pointers, not the texts, and the static column table keeps it for
    // the whole run: pass string literals.
    return [=](const RowView& r) {
        if (r[QString::fromLatin1(user)].isNull()) return QString();
        QString t = r[QString::fromLatin1(name)].toString();
        const db::Field d = r[QString::fromLatin1(date)];
        if (d.isNull()) return t;
        t += QLatin1Char('-') + dateOf(d);
        const db::Field h = r[QString::fromLatin1(time)];
        if (!h.isNull()) t += QLatin1Char('-') + timeOf(h);
        return t;
    };
}

} // namespace

const Columns& requestColumns() {
    static const Columns cols = {
        {QStringLiteral("SCPRA"), 1000, C, QStringLiteral("NR_SCPRA")},
        {QStringLiteral("TIPO SCPRA"), 3500, L, QStringLiteral("TIPO_SCPRA")},
        {QStringLiteral("DATA/HORA"), 1800, C, QStringLiteral("DT_EM"), Fmt::Text, {},
         [](const RowView& r) {
             // Without a date the cell stays empty even when a time is stored; with a date and no
             // time it ends after the dash.
             const db::Field d = r[QStringLiteral("DT_EM")];
             return d.isNull() ? QString() : dateOf(d) + QStringLiteral(" - ") + timeOf(r[QStringLiteral("HR_EM")]);
         }},
        {QStringLiteral("SOLICITANTE"), 3000, C, QStringLiteral("CUS"), Fmt::Text, {},
         [](const RowView& r) { return r[QStringLiteral("CUS")].isNull() ? QString() : r[QStringLiteral("NOME")].toString(); }},
        {QStringLiteral("STATUS DO PEDIDO"), 2000, C, QStringLiteral("STATUS_PEDIDO")},
        {QStringLiteral("TE"), 800, C, QStringLiteral("TE")},
        {QStringLiteral("DEPARTAMENTO"), 2000, C, QStringLiteral("NOME_DEPTO")},
        {QStringLiteral("JUSTIFICATIVA"), 7000, gridtable::kAlignNotSet, QStringLiteral("JUSTIFICATIVA")},
        {QStringLiteral("STATUS VANTORIS"), 10000, L, QStringLiteral("STATUS")},
    };
    return cols;
}

const Columns& itemColumns() {
    // The position of a column matters outside this table: kItemPosition is the zero-based 7 of
    // POSIÇÃO SCPRA, so a column put in or taken out before it must change that constant too.
    static const Columns cols = {
        {QStringLiteral("SCPRA"), 800, C, QStringLiteral("NR_SCPRA")},
        {QStringLiteral("ITEM"), 900, C, QStringLiteral("ITEM")},
        {QStringLiteral("CÓDIGO"), 900, C, QStringLiteral("CODIGO")},
        {QStringLiteral("CÓDPROD"), 900, C, QStringLiteral("CODPROD")},
        {QStringLiteral("DESCRIÇÃO DA PEÇA"), 4600, L, QStringLiteral("NOME_PRODUTO")},
        {QStringLiteral("QTDE SOL"), 1000, C, QStringLiteral("QTDE_SOL"), Fmt::Number},
        {QStringLiteral("STATUS SCPRA"), 1400, C, QStringLiteral("STATUS_SCPRA")},
        {QStringLiteral("POSIÇÃO SCPRA"), 2000, L, QStringLiteral("POSICAO_SCPRA")},
        {QStringLiteral("QTDE SCPRA"), 1200, C, QStringLiteral("QTDE_SCPRA"), Fmt::Number},
        {QStringLiteral("DADOS DO SUPERVISOR"), 4000, L, QStringLiteral("CF_PSCPRA"), Fmt::Text, {},
         stamp("CF_PSCPRA", "FUNC_PSCPRA", "DT_PSCPRA", "HR_PSCPRA")},
        {QStringLiteral("POSIÇÃO DE COMPRAS"), 2000, L, QStringLiteral("POSICAO_CPRA")},
        {QStringLiteral("STATUS CPRA"), 1400, C, QStringLiteral("STATUS_CPRA")},
        {QStringLiteral("QTDE CPRA"), 1000, C, QStringLiteral("QTDE_CPRA"), Fmt::Number},
        {QStringLiteral("QTDE ATDE"), 1000, C, QStringLiteral("QTDE_ATDE"), Fmt::Number},
        {QStringLiteral("QTDE PDTE"), 1000, C, QStringLiteral("QTDE_PDTE"), Fmt::Number},
        {QStringLiteral("QTDE"), 1000, C, QStringLiteral("QTDE"), Fmt::Number},
        {QStringLiteral("DADOS DE COMPRAS"), 4000, L, QStringLiteral("CF_PCPRA"), Fmt::Text, {},
         stamp("CF_PCPRA", "FUNC_PCPRA", "DT_PCPRA", "HR_PCPRA")},
        {QStringLiteral("STATUS DO PROCESSO"), 10000, L, QStringLiteral("STATUS")},
    };
    return cols;
}

gridtable::Load loadRequests(ui::FlexGrid* grid, const ListFilter& f) {
    gridtable::layout(grid, requestColumns());
    // The department comes from a subselect limited to one row, lowest SIT_REG and then lowest
    // cDepto, so several rows with the same DOE cannot repeat the request in the list. The left
    // joins keep requests that have no matching type, user or status.
    QString sql = QStringLiteral(
        "SELECT A.NR_SCPRA, A.DT_EM, A.HR_EM, A.CUS, A.STATUS_PEDIDO, A.TE, A.JUSTIFICATIVA, A.SPK, T.TIPO_SCPRA, U.NOME, Z.STATUS, "
        "(SELECT D.NOME_DEPTO FROM sis_rs_empresa_diretoria_depto D WHERE D.DOE = A.DOE ORDER BY D.SIT_REG, D.cDepto LIMIT 1) AS NOME_DEPTO "
        "FROM COMPRA_SCPRA A LEFT JOIN COMPRA_SCPRA_IDTIPO T ON T.IDtSCPRA = A.IDtSCPRA "
        "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.SIT_REG = 'E'");
    db::Params p;
    // Each optional filter appends its condition and its value together, since the placeholders
    // are filled in order: the number comes before the type.
    if (f.number) {
        sql += QStringLiteral(" AND A.NR_SCPRA = ?");
        p << *f.number;
    }
    if (f.type) {
        sql += QStringLiteral(" AND A.IDtSCPRA = ?");
        p << *f.type;
    }
    if (f.supervisor) sql += QStringLiteral(" AND A.SPK = 150");
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql + QStringLiteral(" ORDER BY A.NR_SCPRA"), p);
    return gridtable::fill(grid, requestColumns(), rs);
}

// CONCAT_WS skips nulls, so without QUOTE the pairs (null, 5) and (5, null) would both read as 5.
// QUOTE writes a null as the bare word NULL and puts other values in quotes, which keeps the two
// apart. A column the grid newly takes from the item row belongs in this list as well, or its
// changes go unnoticed.
const QString& itemVersion() {
    static const QString v = [] {
        QStringList cols;
        for (const char* c : {"CODPROD", "QTDE_SOL", "QTDE_SCPRA", "STATUS_SCPRA", "POSICAO_SCPRA", "CF_PSCPRA", "DT_PSCPRA", "HR_PSCPRA",
                              "POSICAO_CPRA", "STATUS_CPRA", "QTDE_CPRA", "QTDE_ATDE", "QTDE_PDTE", "QTDE", "CF_PCPRA", "DT_PCPRA", "HR_PCPRA",
                              "SPK", "SIT_REG"})
            cols << QStringLiteral("QUOTE(A.%1)").arg(QString::fromLatin1(c));
        return QStringLiteral("MD5(CONCAT_WS(',', %1))").arg(cols.join(QStringLiteral(", ")));
    }();
    return v;
}

gridtable::Load loadItems(ui::FlexGrid* grid, qint64 request) {
    gridtable::layout(grid, itemColumns());
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // SIT_REG and VERSAO have no grid column; they are selected for totalsOf and versionsOf. The
    // user table is joined twice, as S for the supervisor's name and as C for the purchaser's.
    db::Recordset rs(QStringLiteral("SELECT A.NR_SCPRA, A.ITEM, A.CODPROD, A.QTDE_SOL, A.STATUS_SCPRA, A.POSICAO_SCPRA, A.QTDE_SCPRA, A.CF_PSCPRA, "
                                    "A.DT_PSCPRA, A.HR_PSCPRA, A.POSICAO_CPRA, A.STATUS_CPRA, A.QTDE_CPRA, A.QTDE_ATDE, A.QTDE_PDTE, A.QTDE, "
                                    "A.CF_PCPRA, A.DT_PCPRA, A.HR_PCPRA, A.SIT_REG, P.CODIGO, P.NOME_PRODUTO, S.NOME AS FUNC_PSCPRA, "
                                    "C.NOME AS FUNC_PCPRA, Z.STATUS, ") +
                         itemVersion() +
                         QStringLiteral(" AS VERSAO FROM COMPRA_SCPRA_ARQPEDIDO A LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD "
                                        "LEFT JOIN SIS_SRS_USUARIO S ON S.CUS = A.CF_PSCPRA LEFT JOIN SIS_SRS_USUARIO C ON C.CUS = A.CF_PCPRA "
                                        "LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.NR_SCPRA = ?") +
                         kItemOrder,
                     {request});
    return gridtable::fill(grid, itemColumns(), rs);
}

// Call it inside an open transaction: it opens no connection scope of its own, and the row locks
// last only until that transaction ends. Like loadItems it does not filter by SIT_REG; a filter on
// one side only would make the lists differ for an unchanged request. An item added or removed
// elsewhere shows as a different list length.
QStringList lockItemVersions(qint64 request) {
    db::Recordset rs(QStringLiteral("SELECT ") + itemVersion() +
                         QStringLiteral(" AS VERSAO FROM COMPRA_SCPRA_ARQPEDIDO A WHERE A.NR_SCPRA = ?") + kItemOrder +
                         QStringLiteral(" FOR UPDATE"),
                     {request});
    QStringList out;
    for (; !rs.EOF_(); rs.MoveNext()) out << rs[QStringLiteral("VERSAO")].toString();
    return out;
}

QStringList versionsOf(const gridtable::Load& items) {
    QStringList out;
    for (const gridtable::DataRow& r : items.rows) out << r.text(QStringLiteral("VERSAO"));
    return out;
}

ItemTotals totalsOf(const gridtable::Load& items) {
    ItemTotals t;
    Money sum;
    for (const gridtable::DataRow& r : items.rows) {
        ++t.count;
        // Rounding follows every addition, so the order and the fractions count: 0.5 and 0.5 give
        // 0, because each half goes down to the even 0, while 1.5 and 1.5 give 2 and then 4.
        sum = (sum + r.moneyOrZero(QStringLiteral("QTDE_SOL"))).roundedTo(0);
        const QString pos = r.text(QStringLiteral("POSICAO_SCPRA"));
        // Inactive items do not hold up the positions, though they are in the count and the
        // quantity. A request without items counts as fully positioned.
        if (r.text(QStringLiteral("SIT_REG")) == QLatin1String("E") && pos != QLatin1String("APROVADA") && pos != QLatin1String("REPROVADA"))
            t.allPositioned = false;
    }
    // The sum is already whole, so this division drops nothing.
    t.quantity = sum.raw() / Money::kScale;
    return t;
}

} // namespace scpra
