/*
 * Builds the two SQL statements of the RCFI reports and the column table that turns rows of the
 * list into grid text. Both statements share the joins of fromJoins, so the aliases set there are
 * a contract with the select lists, the column sources and kConditions. workListSql starts from a
 * base that already has its WHERE and appends one AND per filter given, adding the values beside
 * their marks. No query runs here: the caller gets text, values and layout.
 */
#include "tools/support/RcfiWorkList.h"
#include "forms/DocLookups.h"
#include "common/PeriodFilter.h"
#include "platform/FlexGrid.h"

namespace rcfi {
namespace {

using gridtable::Column;
using gridtable::RowView;
constexpr int kLeft = ui::FlexGrid::LeftCenter, kCentre = ui::FlexGrid::CenterCenter;

// "code-name" of a code and its name; empty without a code.
std::function<QString(const RowView&)> codeName(const char* code, const char* name) {
    // The lambda keeps the two bare pointers, so pass string literals, which outlive the static
    // column table. Only the code decides whether the cell is empty: code 12 with the name VENDAS
    // gives "12-VENDAS".
    return [code, name](const RowView& r) {
        const db::Field c = r[QString::fromLatin1(code)];
        if (c.isNull()) return QString();
        return c.toString() + QLatin1Char('-') + r[QString::fromLatin1(name)].toString();
    };
}

// The report and the process tree, the form and module of the step's procedure, the filer and
// the status; the documentation tables as the main connection reaches them.
QString fromJoins() {
    auto doc = [](const char* t) { return docTableOnMain(QString::fromLatin1(t)); };
    // Left joins keep a report in the list when its process step, form or user has no row. The
    // chain runs from step to procedure to topic to subject, so a missing link also leaves the
    // later levels null.
    return QStringLiteral(" FROM VANTORIS_RCFI AS A"
                          " LEFT JOIN VANTORIS_RCFI_IDTIPO AS A1 ON A1.IDtRCFI = A.IDtRCFI"
                          " LEFT JOIN %1 AS A2 ON A2.PKE = A.PKE"
                          " LEFT JOIN %2 AS B ON B.PRC = A2.PRC"
                          " LEFT JOIN %3 AS C ON C.TOP = B.TOP"
                          " LEFT JOIN %4 AS D ON D.AST = C.AST"
                          " LEFT JOIN %5 AS F ON F.CFS = B.CFS"
                          " LEFT JOIN %6 AS M ON M.CMS = F.CMS"
                          " LEFT JOIN SIS_SRS_USUARIO AS U ON U.CUS = A.CUS"
                          " LEFT JOIN ZTR_STATUS AS Z ON Z.SPK = A.SPK")
        .arg(doc("vantoris_doc_pke_processo"), doc("vantoris_doc_ast_procedimento"), doc("vantoris_doc_ast_topico"),
             doc("vantoris_doc_ast"), doc("VANTORIS18_FORMULARIO"), doc("VANTORIS18_MODULO"));
}

// A condition of the list: the column compared and the value it is compared with, if any.
struct Condition {
    const char* column;
    std::optional<qint64> ListFilter::*value;
};
// Members are reached by pointer, so a new filter needs one line here and one field in ListFilter.
// The column names go into the SQL as text, and the values are bound.
const Condition kConditions[] = {
    {"C.AST", &ListFilter::ast}, {"C.TOP", &ListFilter::top},   {"A2.PRC", &ListFilter::prc},
    {"A.IDtRCFI", &ListFilter::tipo}, {"A.SPK", &ListFilter::spk}, {"U.cRS", &ListFilter::crs},
    {"U.IDtRS", &ListFilter::idtrs},
};

} // namespace

const gridtable::Columns& workListColumns() {
    static const gridtable::Columns c = [] {
        gridtable::Columns t;
        auto col = [&](const char* title, int width, int align, const char* source) {
            Column x;
            x.title = QString::fromUtf8(title);
            x.width = width;
            x.align = align;
            x.source = QString::fromLatin1(source);
            t << x;
            // The pointer holds only until the next append may move the elements, so set compose
            // on it at once, as the calls below do.
            return &t.last();
        };
        col("RCFI", 1000, kLeft, "A.RCFI");
        col("TIPO RCFI", 1500, kLeft, "A1.TIPO_RCFI");
        col("STATUS", 1300, kCentre, "A.PRI");
        col("RECADO USUARIO", 5000, kLeft, "D.ASSUNTO");
        // SEL decides whether the cell is filled, not PKE: step 5450 with an empty SEL shows
        // nothing.
        col("PKE-PROCESSO VANTORIS ", 5000, kLeft, "")->compose = [](const RowView& r) {
            const db::Field sel = r[QStringLiteral("SEL")];
            return sel.isNull() || sel.toString().isEmpty() ? QString() : r[QStringLiteral("PKE")].toString() + QLatin1Char('-') + sel.toString();
        };
        col("PRC-PROCEDIMENTO VANTORIS", 5000, kLeft, "")->compose = codeName("PRC", "NOME_PROCEDIMENTO");
        col("TOP-TOPICO VANTORIS ", 5000, kLeft, "")->compose = codeName("TOP", "NOME_TOPICO");
        col("ASSUNTO", 5000, kLeft, "")->compose = codeName("AST", "ASSUNTO");
        col("MODULO", 5000, kLeft, "")->compose = codeName("CMS", "NOME_MODULO");
        col("FORMULARIO", 5000, kLeft, "")->compose = codeName("CFS", "FORMULARIO");
        // The cell stays empty unless user code, date and time are all there. The time loses its
        // seconds: "14:05:33" becomes "14:05".
        col("SOLICITADO POR-DATA E HORA", 4500, kLeft, "")->compose = [](const RowView& r) {
            const db::Field cus = r[QStringLiteral("CUS")], dt = r[QStringLiteral("DT_EM")], hr = r[QStringLiteral("HR_EM")];
            if (cus.isNull() || dt.isNull() || hr.isNull()) return QString();
            return r[QStringLiteral("NOME")].toString() + QLatin1Char('-') + dt.toDate().toString(QStringLiteral("dd/MM/yyyy")) +
                   QLatin1Char('-') + hr.toString().left(5);
        };
        col("DT FECHTO", 2500, kLeft, "");
        col("STATUS DO PROCESSO VANTORIS", 10000, kLeft, "Z.STATUS");
        return t;
    }();
    return c;
}

// An inactive report gives no row, because SIT_REG is tested together with the number. VERSAO is
// read here so that an answer can later carry the change count the report had when shown.
QString displaySql() {
    return QStringLiteral("SELECT A.RCFI, A.IDtRCFI, A1.TIPO_RCFI, A.CMS, M.NOME_MODULO, A.CFS, A2.PKE, A2.SEL, B.PRC, B.NOME_PROCEDIMENTO,"
                          " C.TOP, C.NOME_TOPICO, D.AST, D.ASSUNTO, A.PRI, A.TITULO_RCFI, A.DETALHE_RCFI, A.pTecSis, P.POSICAO_TECNICA,"
                          " A.sTecSis, S.SOLUCAO_TECNICA, A.jRCFI, J.JUSTIFICATIVA_RCFI, A.DT_FIM, A.SOLUCAO, A.DESENVOLVEDOR, A.CUS,"
                          " U.NOME, A.DT_EM, A.HR_EM, A.SPK, Z.STATUS, A.VERSAO") +
           fromJoins() +
           QStringLiteral(" LEFT JOIN VANTORIS_RCFI_POSTECSIS AS P ON P.pTecSis = A.pTecSis"
                          " LEFT JOIN VANTORIS_RCFI_SOLTECSIS AS S ON S.sTecSis = A.sTecSis"
                          " LEFT JOIN VANTORIS_RCFI_JUSTIFICATIVA AS J ON J.jRCFI = A.jRCFI"
                          " WHERE A.SIT_REG = 'E' AND A.RCFI = ?");
}

SqlText workListSql(const ListFilter& f) {
    SqlText sql;
    sql << QStringLiteral("SELECT A.RCFI, A1.TIPO_RCFI, A.PRI, D.ASSUNTO, A2.PKE, A2.SEL, A2.PRC, B.NOME_PROCEDIMENTO, B.TOP, C.NOME_TOPICO,"
                          " C.AST, A.CMS, M.NOME_MODULO, A.CFS, F.FORMULARIO, A.CUS, U.NOME, A.DT_EM, A.HR_EM, A.SPK, Z.STATUS, A.IDtRCFI")
        << fromJoins() << QStringLiteral(" WHERE A.SIT_REG = 'E'");
    // This number is the value of kStatusAberto in RcfiRecord.h, and the two must stay equal.
    if (f.open) sql.add(QStringLiteral(" AND A.SPK = ?"), {970});
    // Without types the condition is left out, since an IN with an empty list is not valid in
    // standard SQL.
    if (!f.types.isEmpty()) {
        QVariantList types;
        for (qint64 t : f.types) types << t;
        sql.add(QStringLiteral(" AND A.IDtRCFI IN (") + db::marks(int(types.size())) + QLatin1Char(')'), types);
    }
    // Presence is what counts: a filter holding 0 still adds its condition. If types and tipo are
    // both given, a report must satisfy both.
    for (const Condition& c : kConditions)
        if (const std::optional<qint64>& v = f.*(c.value)) sql.add(QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(c.column)), {*v});
    if (!f.dateColumn.isEmpty()) periodfilter::onColumn(sql, f.dateColumn, f.mode, f.date, f.start, f.end, QString(), QString());
    return sql;
}

} // namespace rcfi
