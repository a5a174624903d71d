/*
 * Prints a quality report from a row that must already stand in a print table for the workstation.
 * The report key selects a fixed layout, which names the table, the title and the caption/column
 * pairs. Heading, body and footer then go to the shared printer in that order, since font settings
 * carry over from one print call to the next.
 */
#include "quality/QualityPrints.h"
#include "forms/Listing.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"
#include "quality/QualityReports.h"

namespace qcreports {

namespace {

// Only Real goes through number formatting; Count and Text both print the field's own text.
enum class Kind { Count, Real, Text };

struct Line {
    const char* label;
    const char* column;
    Kind kind;
};

// The initializer_list does not own its elements: they live as long as kLayouts here, but a Layout
// built inside a function and copied out would be left with dangling lines.
struct Layout {
    const char* key;
    const char* table;
    const char* title;
    std::initializer_list<Line> lines;
};

// The drawn layouts, one per report; each line a caption and its print-row column.
const Layout kLayouts[] = {
    {"RREL02", "IMPR_RELATORIO", "RELATORIO DE YIELD - REPAROS DEVOLVIDOS",
     {{"TOTAL DE ITEMS RECEBIDOS", "QT_ENVIO", Kind::Count},
      {"TOTAL DE ITEMS DEVOLVIDOS", "QT_TOTALDEV", Kind::Count},
      {"DEVOLVIDOS OK - REPARO", "QT_DEVRPOK", Kind::Count},
      {"DEVOLVIDOS OK - SEM DEFEITO", "QT_DEVRPOK_SDEF", Kind::Count},
      {"DEVOLVIDOS OK - ORÇAMENTO", "QT_DEVRPORCA", Kind::Count},
      {"TOTAL DEVOLVIDOS OK", "QT_DEVRP", Kind::Count},
      {"TOTAL DE PERDAS", "QT_DEVPERDA", Kind::Count},
      {"   DIVERGENTE", "QT_DEVDIVID", Kind::Count},
      {"   S/C REPARO", "QT_DEVSCRAP", Kind::Count},
      {"   S/CONSERTO", "QT_DEVBAD", Kind::Count},
      {"   SEM REPARO", "QT_DEVDEV", Kind::Count},
      {"TOTAL DE SERVIÇOS FECHADOS", "QT_TOTALSERV", Kind::Count},
      {"TOTAL REPARADO OK", "QT_TOTALREP", Kind::Count},
      {"REPARADO GARANTIA", "QT_REPGAR", Kind::Count},
      {"YIELD GROSS %", "IDC_YIELDGROSS", Kind::Real},
      {"YIELD NET %", "IDC_YIELDNET", Kind::Count}}},
    {"RREL03", "IMPR_RELVELDO", "INDICE DE QUALIDADE EXTERNO",
     {{"PARTNUMBER", "PARTNUMBER", Kind::Text}, {"INDICE QUALIDADE EXTERNO %", "IQEX", Kind::Text}}},
    {"RREL05", "IMPR_RELVELDO", "INDICE DE QUALIDADE INTERNO",
     {{"PARTNUMBER", "PARTNUMBER", Kind::Text},
      {"TOTAL DE ITEMS AUDITADO", "QTDAD", Kind::Count},
      {"TOTAL APROVADO", "QTDAP", Kind::Count},
      {"TOTAL REPROVADO", "QTDRP", Kind::Count},
      {"INDICE QUALIDADE INTERNO %", "IQI", Kind::Text}}},
};

// A null date prints as a blank date mask; 5 March 2024 prints as 05/03/2024.
QString day(const db::Field& f) { return f.isNull() ? QStringLiteral("--/--/----") : f.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Returns false for an unknown key or when the workstation has no row, both before the printer is
// touched, so no empty document is started.
bool IMPRIMIR_RELATORIO_VELDO(const QString& key, qint64 workstation, const QString& company) {
    const Layout* layout = nullptr;
    for (const Layout& l : kLayouts)
        if (key == QLatin1String(l.key)) layout = &l;
    if (!layout) return false;
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // A table name cannot be a bound parameter, so it is spliced in from the layout, never from
    // the caller; the workstation is bound. Only the first row returned is printed.
    db::Recordset rs(QStringLiteral("SELECT * FROM %1 WHERE cCUVNT = ?").arg(QLatin1String(layout->table)), {workstation});
    if (rs.EOF_()) return false;

    ui::Printer& p = ui::printer();
    p.setDocumentName(QString::fromUtf8(layout->title));
    p.setOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    IMPRIMIR_CABECALHO_REDUZIDO(company);
    p.print();
    p.setFontSize(14);
    p.setFontBold(true);
    p.print(ui::Tab(5), QString::fromUtf8(layout->title));
    // Only the size drops back here; bold stays on for the client, period and product lines.
    p.setFontSize(10);
    p.print(ui::Tab(5), QStringLiteral("CLIENTE .: ") + rs[QStringLiteral("RAZAO_SOCIAL")].toString());
    p.print(ui::Tab(5), QStringLiteral("PERIODO .: ") + day(rs[QStringLiteral("DT_I")]) + QStringLiteral(" A ") + day(rs[QStringLiteral("DT_F")]));
    // Not every print table need have this column, so it is tested before it is read.
    if (rs.hasColumn(QStringLiteral("PRODUTO")))
        p.print(ui::Tab(5), QStringLiteral("PRODUTO .: ") + rs[QStringLiteral("PRODUTO")].toString());
    IMPRIMIR_LINHA(QStringLiteral("-"));
    p.print();
    p.setFontBold(false);
    for (const Line& l : layout->lines) {
        const db::Field f = rs[QString::fromLatin1(l.column)];
        QString value;
        // A null field leaves the value empty, but its caption still prints.
        if (!f.isNull()) value = l.kind == Kind::Real ? formatGrouped00(f.toDouble()) : f.toString();
        p.print(ui::Tab(5), QString::fromUtf8(l.label), ui::Semi, ui::Tab(55), value);
    }
    p.print();
    // The footer in the listings' small type: in 10 points its page number lies past a portrait page.
    p.setFontSize(8);
    IMPRIMIR_RODAPE_REDUZIDO(key, QStringLiteral("1.01"), QStringLiteral("NORMAL"), 1);
    p.print();
    // Closes the document, so it must come after the footer.
    p.EndDoc();
    return true;
}

} // namespace qcreports
