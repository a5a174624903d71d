/*
 * Describes the error register for the screens that show it: the list's statement and its sort
 * keys, the columns of two grids, the binding of one error to its controls, and the statement for
 * an error's occurrences. The statements are only built here; running them is left to the caller.
 * Columns and bindings find their values by result name, so each name they use must be selected by
 * the statement that goes with them. The three statements share the joins of treeJoins, and with
 * them its table aliases.
 */
#include "tools/support/ErrorRegister.h"
#include "common/step/Parse.h"
#include "common/SharedAccess.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/FlexGrid.h"

namespace errlog {
namespace {

using gridtable::Column;
using gridtable::RowView;
constexpr int kLeft = ui::FlexGrid::LeftCenter, kCentre = ui::FlexGrid::CenterCenter;
// Passed with the date binding in errorRecord as its last value; the other single bindings there
// pass an empty text.
const QString kMascara = QStringLiteral("__/__/____");

// The title is read as UTF-8 because some titles carry accents, such as "DATA EMISSÃO"; the source
// is a plain column name, for which Latin-1 is enough.
Column col(const char* title, int width, int align, const char* source, gridtable::Fmt fmt = gridtable::Fmt::Text) {
    Column c;
    c.title = QString::fromUtf8(title);
    c.width = width;
    c.align = align;
    c.source = QString::fromLatin1(source);
    c.fmt = fmt;
    return c;
}

// A code of at least four digits ("0042"); a longer one, or one that is not a number, whole.
QString fourDigits(const QString& code) {
    const auto v = parse::whole(code);
    // The width of 4 is a minimum: 7 gives "0007" and 12345 stays "12345". A negative number fails
    // the test and comes back as it was given.
    return v && *v >= 0 ? QStringLiteral("%1").arg(*v, 4, 10, QLatin1Char('0')) : code;
}

// "code-name" when the name is there; an empty cell without it.
Column joined(const char* title, int width, const char* code, const char* name, bool padded) {
    // The source stays empty because no single column holds this cell: compose makes its text from
    // two.
    Column c = col(title, width, kLeft, "");
    // The lambda keeps the pointers, not copies of the texts, so code and name must outlive the
    // column. String literals do, and the column tables below pass nothing else.
    c.compose = [code, name, padded](const RowView& r) {
        const db::Field n = r[QString::fromLatin1(name)];
        // The name alone decides whether the cell is filled. Code 42 with the name "VENDAS" gives
        // "0042-VENDAS" when padded and "42-VENDAS" when not.
        if (n.isNull()) return QString();
        const QString k = r[QString::fromLatin1(code)].toString();
        return (padded ? fourDigits(k) : k) + QLatin1Char('-') + n.toString();
    };
    return c;
}

// A table of the main database as the documentation connection names it: in the main database
// when both reach the same server and account, else by its bare name, for an installation whose
// documentation database holds it itself.
QString mainTable(const QString& table) {
    const QString there = shared::tableFrom(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS"), table);
    return there.isEmpty() ? table : there;
}

// The process tree of an error's step, the form of its procedure and its status text.
QString treeJoins(const char* procedureOn, const char* statusOn) {
    // Each join leans on an alias set before it: E gives C its form and F its topic, and F gives G
    // its subject, so their order matters. The caller must already have joined the tables its two
    // column names refer to. As all are LEFT joins, an error whose chain breaks, say at a
    // procedure without a topic, keeps its row with NULL in the columns beyond.
    return QStringLiteral(" LEFT JOIN vantoris_doc_ast_procedimento AS E ON E.PRC = %1"
                          " LEFT JOIN VANTORIS18_FORMULARIO AS C ON C.CFS = E.CFS"
                          " LEFT JOIN vantoris_doc_ast_topico AS F ON F.TOP = E.TOP"
                          " LEFT JOIN vantoris_doc_ast AS G ON G.AST = F.AST"
                          " LEFT JOIN %3 AS Z ON Z.SPK = %2")
        .arg(QString::fromLatin1(procedureOn), QString::fromLatin1(statusOn), mainTable(QStringLiteral("ZTR_STATUS")));
}

// A condition of the list: the column compared and the filter's value, when it has one.
struct Condition {
    const char* column;
    // A pointer to a member of Filter, so that one loop can read a different field for each entry.
    std::optional<qint64> Filter::*value;
};
// Another filter by code needs an optional field in Filter and an entry here; its column must use
// an alias present in registerList's joins.
const Condition kCodes[] = {{"A.CMS", &Filter::cms}, {"E.CFS", &Filter::cfs}};

} // namespace

// registerList compares these texts exactly, so a changed spelling here must be changed there too.
// A text that matches none of its branches sorts by error number alone.
const QStringList& orders() {
    static const QStringList o = {QStringLiteral("DATA EMISSAO"), QStringLiteral("COMPUTADOR"), QStringLiteral("ERRO"),
                                  QStringLiteral("USUARIO"), QStringLiteral("FORMULARIO")};
    return o;
}

// Goes with registerList. The joined columns read their code and name by bare result name (PKE
// with SEL, PRC with NOME_PROCEDIMENTO), and their codes are padded to four digits, unlike those
// in occurrenceColumns.
const gridtable::Columns& registerColumns() {
    static const gridtable::Columns c = {
        col("NR ERRO", 1000, kCentre, "A.NR_ERRO"),
        col("CODIGO", 1000, kLeft, "A.COD_ERRO"),
        col("ERRO", 5000, kLeft, "A.ERRO"),
        col("EMISSAO", 1100, kCentre, "A.DT_EM", gridtable::Fmt::Date),
        col("HORA", 900, kCentre, "A.HR_EM"),
        col("QTDE", 1000, kLeft, "A.QTDE"),
        col("MODULO", 2500, kLeft, "B.NOME_MODULO"),
        col("FORMULARIO", 2500, kLeft, "C.FORMULARIO"),
        joined("PROCESSO", 5000, "PKE", "SEL", true),
        joined("PROCEDIMENTO", 5000, "PRC", "NOME_PROCEDIMENTO", true),
        joined("TOPICO", 5000, "TOP", "NOME_TOPICO", true),
        joined("AST", 5000, "AST", "ASSUNTO", true),
        col("SPK", 5000, kLeft, "Z.STATUS"),
    };
    return c;
}

const gridtable::Columns& occurrenceColumns() {
    // Built once, on the first call, by a lambda, since the table is const afterwards and the user
    // column still needs its compose function. That column is found by position: index 6, counting
    // from 0, so a column inserted before it means changing the index.
    static const gridtable::Columns c = [] {
        gridtable::Columns t = {
            col("NR ERRO", 1000, kCentre, "A.NR_ERRO"),
            col("DATA EMISSÃO", 1500, kLeft, "A.DT_EM", gridtable::Fmt::Date),
            col("HORA", 800, kLeft, "A.HR_EM"),
            col("FORMULARIO", 2500, kLeft, "C.FORMULARIO"),
            col("ERRO", 3000, kLeft, "A1.ERRO"),
            col("CODIGO", 1000, kLeft, "A1.COD_ERRO"),
            col("USUARIO", 2000, kLeft, ""),
            col("COMPUTADOR", 3000, kLeft, "A.COMPUTADOR"),
            joined("PROCESSO", 5000, "PKE", "SEL", false),
            joined("PROCEDIMENTO", 5000, "PRC", "NOME_PROCEDIMENTO", false),
            joined("TOPICO", 5000, "TOP", "NOME_TOPICO", false),
            joined("AST", 5000, "AST", "ASSUNTO", false),
            col("STATUS", 10000, kLeft, "Z.STATUS"),
        };
        // Who met it: the code and the name stored with the occurrence; nothing without a code.
        t[6].compose = [](const RowView& r) {
            // Code 12 stored with the name "CAIXA" shows as "12-CAIXA".
            const db::Field cus = r[QStringLiteral("CUS")];
            return cus.isNull() ? QString() : cus.toString() + QLatin1Char('-') + r[QStringLiteral("USUARIO")].toString();
        };
        return t;
    }();
    return c;
}

parts::List registerList(const Filter& f) {
    // Sorting by name needs the user table. Without it the order "USUARIO" still works, but falls
    // back to the user's code.
    const bool byName = f.order == QLatin1String("USUARIO") && !f.userTable.isEmpty();
    QString select = QStringLiteral("SELECT A.NR_ERRO, A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PKE, A.SPK, B.CMS, B.NOME_MODULO,"
                                    " D.SEL, E.PRC, E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO, Z.STATUS");
    // The name is selected only together with the join on U further down; the sort key refers to
    // it as NOME_USUARIO.
    if (byName) select += QStringLiteral(", U.NOME AS NOME_USUARIO");
    SqlText from;
    from << QStringLiteral(" FROM VANTORIS_ERRO AS A"
                           " LEFT JOIN VANTORIS18_MODULO AS B ON B.CMS = A.CMS"
                           " LEFT JOIN vantoris_doc_pke_processo AS D ON D.PKE = A.PKE")
         << treeJoins("D.PRC", "A.SPK");
    // The table name is put into the text because a name cannot be a bound parameter. The LEFT
    // join keeps errors whose user is not in that table.
    if (byName) from << QStringLiteral(" LEFT JOIN ") + f.userTable + QStringLiteral(" AS U ON U.CUS = A.CUS");
    // Every active error but the closed ones.
    from << QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.SPK <> 999");
    // An unset user, an invalid date or an empty text adds no condition. Each value is added along
    // with its own question mark, which keeps the two in the same order.
    if (f.cus) from.add(QStringLiteral(" AND A.CUS = ?"), {*f.cus});
    if (f.date.isValid()) from.add(QStringLiteral(" AND A.DT_EM = ?"), {f.date});
    if (!f.erro.isEmpty()) from.add(QStringLiteral(" AND A.ERRO = ?"), {f.erro});
    // With cms set to 3 this adds " AND A.CMS = ?" and the value 3; a code without a value is
    // passed over.
    for (const Condition& c : kCodes)
        if (const std::optional<qint64>& v = f.*(c.value)) from.add(QStringLiteral(" AND %1 = ?").arg(QString::fromLatin1(c.column)), {*v});
    // The chosen order, errors of one value in the order they were registered.
    QList<parts::Key> order;
    // A key names its column twice, as the expression in the tables and as the result column, so
    // both must match the SELECT above.
    const auto key = [&](const char* expr, const char* result) {
        order << parts::Key{QString::fromLatin1(expr), QString::fromLatin1(result), true};
    };
    // The order "ERRO" sorts by the error's code, not by its text.
    if (f.order == QLatin1String("DATA EMISSAO")) key("A.DT_EM", "DT_EM");
    else if (f.order == QLatin1String("ERRO")) key("A.COD_ERRO", "COD_ERRO");
    else if (f.order == QLatin1String("FORMULARIO")) key("C.FORMULARIO", "FORMULARIO");
    else if (byName) {
        key("U.NOME", "NOME_USUARIO");
        // Two users may share a name; the code as second key keeps the errors of each together.
        key("A.CUS", "CUS");
    } else if (f.order == QLatin1String("USUARIO")) key("A.CUS", "CUS");
    // Added whatever the order chosen, so it settles ties and is the only key when no branch
    // applied.
    order << parts::Key{QStringLiteral("A.NR_ERRO"), QStringLiteral("NR_ERRO")};
    return parts::List(select, from, order);
}

// Built anew on each call, unlike the column tables, so the caller gets a record of its own.
viewer::Record errorRecord() {
    viewer::Record r = [] {
        viewer::Record rec;
        rec.connection = QStringLiteral("VANTORIS_DOC");
        rec.keepsWhenMissing = true;
        // Takes one parameter, the error's number. The names selected here are those the bindings
        // below ask for; renaming one means changing both.
        rec.sql = QStringLiteral("SELECT A.COD_ERRO, A.ERRO, A.QTDE, A.CUS, A.DT_EM, A.HR_EM, A.PKE, A.CMS, B.NOME_MODULO, D.SEL, E.PRC,"
                                 " E.NOME_PROCEDIMENTO, E.CFS, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO, Z.STATUS"
                                 " FROM VANTORIS_ERRO AS A"
                                 " LEFT JOIN VANTORIS18_MODULO AS B ON B.CMS = A.CMS"
                                 " LEFT JOIN vantoris_doc_pke_processo AS D ON D.PKE = A.PKE") +
                  treeJoins("D.PRC", "A.SPK") + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.NR_ERRO = ?");
        auto single = [&](const char* control, const char* column, viewer::Format f = viewer::Format::Plain, const QString& none = {}) {
            rec.bindings << viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column), f, none};
        };
        // Adds the bindings for a code and its text together, with += because codeText gives back
        // several at once.
        auto pair = [&](const char* code, const char* codeCol, const char* text, const char* textCol) {
            rec.bindings += viewer::codeText(QString::fromLatin1(code), QString::fromLatin1(codeCol), QString::fromLatin1(text),
                                             QString::fromLatin1(textCol));
        };
        single("MSKDATAEMISSAO", "DT_EM", viewer::Format::Date, kMascara);
        single("LBLHREMISSAO", "HR_EM");
        single("LBLCUS", "CUS");
        single("LBLCOD_ERRO", "COD_ERRO");
        single("LBLERRO", "ERRO");
        single("LBLQTDE", "QTDE");
        pair("LBLAST", "AST", "CMBDOC_AST", "ASSUNTO");
        pair("LBLTOP", "TOP", "CMBDOC_TOPICO", "NOME_TOPICO");
        pair("LBLPRC_CSTA", "PRC", "CMBDOC_PROCEDIMENTO", "NOME_PROCEDIMENTO");
        pair("LBLPKE_CSTA", "PKE", "CMBPROCESSOS", "SEL");
        pair("LBLCODCFS", "CFS", "CMBFORMULARIO", "FORMULARIO");
        single("LBLSTATUS_ERRO", "STATUS");
        // The error's own module, which a correction filed from it takes.
        pair("LBLCMS_ERRO", "CMS", "LBLMODULO_ERRO", "NOME_MODULO");
        // No column is selected for this label and no binding names it, so it is listed
        // separately.
        rec.owned = {QStringLiteral("LBLFCEMISSAO")};
        return rec;
    }();
    return r;
}

// One row for each active occurrence of the error whose number the caller binds. Here A is the
// occurrence and A1 the error, whereas in registerList A is the error. The procedure is taken from
// the error's own PRC, where the other two statements take it from the process.
QString occurrencesSql() {
    return QStringLiteral("SELECT A.NR_ERRO, A.COMPUTADOR, A.CUS, A.USUARIO, A.DT_EM, A.HR_EM, A1.COD_ERRO, A1.ERRO, A1.PKE, A1.PRC, D.SEL,"
                          " E.NOME_PROCEDIMENTO, C.FORMULARIO, F.TOP, F.NOME_TOPICO, G.AST, G.ASSUNTO, Z.STATUS"
                          " FROM VANTORIS_ERRO_RELDETALHE AS A"
                          " LEFT JOIN VANTORIS_ERRO AS A1 ON A1.NR_ERRO = A.NR_ERRO"
                          " LEFT JOIN vantoris_doc_pke_processo AS D ON D.PKE = A1.PKE") +
           treeJoins("A1.PRC", "A1.SPK") + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.NR_ERRO = ? ORDER BY A.ID_RELDETALHE");
}

} // namespace errlog
