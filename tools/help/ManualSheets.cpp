/*
 * Turns a kind and its texts into one print job on the shared ui::printer(). printCover finds its
 * entry in covers() and runs the steps in order, calling block for a tree level and rows for the
 * database lines; printTable goes through drawTable, which adds page breaks and footers. The two
 * label functions draw directly. Font size and weight are printer state that stays until the next
 * change, so the order of steps decides how each text looks and how much of it fits. Each job is
 * closed by EndDoc.
 */
#include "tools/help/ManualSheets.h"
#include "common/step/Parse.h"
#include "common/GridTable.h"
#include "forms/Listing.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Printer.h"

#include <QList>
#include <algorithm>

namespace manual {

namespace {

// Both query places in this code, rows and drawTable, open this database.
const QString kDoc = QStringLiteral("VANTORIS_DOC");
const QString kRule = QStringLiteral("-");
constexpr int kLongName = 50;   // a longer name prints a size smaller

// A text at a column, cut where the line ends.
QString fit(const QString& text, int column) {
    const ui::Printer& p = ui::printer();
    // Columns in the line less those before the text. With a scale width of 11000 and an average
    // character of 100 there are 110 columns, so a text at column 20 keeps 110 - 19 = 91
    // characters. Columns 0 and 1 both take nothing off. The inner max prevents a division by
    // zero, the outer one keeps at least one character. The average follows the current font, so
    // the size must be set before fitting.
    const int room = std::max(1, p.ScaleWidth() / std::max(1, p.averageCharWidth()) - std::max(0, column - 1));
    return text.left(room);
}
// Leaves the print position on the same line, so the next call continues it; a row made of stay
// calls needs a line or an empty print to end it.
void stay(int column, const QString& text) { ui::printer().print(ui::Tab(column), fit(text, column), ui::Semi); }
void line(int column, const QString& text) { ui::printer().print(ui::Tab(column), fit(text, column)); }
void endLines(int n) {
    for (int i = 0; i < n; ++i) ui::printer().print();
}
void size(double pt) { ui::printer().setFontSize(pt); }

// The four levels of the tree as a sheet repeats them: caption, code and name.
enum Level { kSubject, kTopic, kProcedure, kStep };
// Pointers to members let block draw any level from one Path without a branch for each.
struct LevelText {
    const char* caption;
    QString Path::*code;
    QString Path::*name;
};
// Indexed by Level, so the order must be that of the enum: kProcedure is 2 and picks "PRC".
const LevelText kLevels[] = {
    {"AST", &Path::ast, &Path::subject},
    {"TOP", &Path::top, &Path::topic},
    {"PRC", &Path::prc, &Path::procedure},
    {"PKE", &Path::pke, &Path::step},
};

// What a cover sheet draws after its head, in order.
enum class Op {
    Size,          // n points
    Block,         // the block of level n
    LongBlock,     // the block of level n, its name a size smaller when long
    Lines,         // n line ends
    Rule,
    Caption,       // text at column 0, ending the line
    ReportLine,    // "RELATORIO - code - name" at column 0, ending the line
    Rows,          // the sheet's rows
};
// What n means depends on op: points, a level or a count of line ends. text is read for Caption
// alone, which is why its steps carry a 0 in between.
struct Step {
    Op op;
    int n = 0;
    const char* text = nullptr;
};
enum class Rows { None, Topics, Procedures, Steps, Reports, PrintSpecs };
struct CoverMember {
    Cover kind;
    const char* title;   // at column 25, and the job's name
    int headLines;       // line ends closing the head
    QList<Step> steps;
    Rows rows;
};

// Built at the first call and kept, so the references handed out stay valid. A step list must set
// the size again where an earlier step may have changed it: in the Procedure sheet LongBlock can
// leave 14 points behind, so Size 16 stands before Rows.
const QList<CoverMember>& covers() {
    static const QList<CoverMember> m{
        {Cover::Subject, " AST-ASSUNTOS DO SISTEMA VANTORIS", 2,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 2}, {Op::Rule}, {Op::Size, 14}, {Op::Caption, 0, "TOPICOS"}, {Op::Rows}, {Op::Rule}},
         Rows::Topics},
        {Cover::Topic, " DTO-TOPICOS DO SISTEMA VANTORIS", 2,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 3}, {Op::Size, 16}, {Op::Block, kTopic}, {Op::Lines, 5}, {Op::Rule},
          {Op::Rows}, {Op::Rule}},
         Rows::Procedures},
        {Cover::Procedure, " DPRC-PROCEDIMENTOS DO SISTEMA VANTORIS", 2,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 2}, {Op::Size, 16}, {Op::Block, kTopic}, {Op::Lines, 2},
          {Op::LongBlock, kProcedure}, {Op::Lines, 1}, {Op::Rule}, {Op::Size, 16}, {Op::Rows}, {Op::Rule}},
         Rows::Steps},
        {Cover::Step, " DPKE-PROCESSOS DO SISTEMA VANTORIS", 2,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 5}, {Op::Size, 16}, {Op::Block, kTopic}, {Op::Lines, 5},
          {Op::Block, kProcedure}, {Op::Lines, 6}, {Op::Block, kStep}},
         Rows::None},
        {Cover::Reports, " RELATORIOS VANTORIS", 2,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 2}, {Op::Size, 16}, {Op::Block, kTopic}, {Op::Lines, 2},
          {Op::Block, kProcedure}, {Op::Lines, 2}, {Op::Block, kStep}, {Op::Lines, 1}, {Op::Rule}, {Op::Size, 16}, {Op::Rows}, {Op::Rule}},
         Rows::Reports},
        {Cover::PrintSpecs, " RPS-RELATORIOS VANTORIS", 1,
         {{Op::Size, 18}, {Op::Block, kSubject}, {Op::Lines, 1}, {Op::Size, 16}, {Op::Block, kTopic}, {Op::Lines, 1},
          {Op::Block, kProcedure}, {Op::Lines, 1}, {Op::Block, kStep}, {Op::Lines, 1}, {Op::ReportLine}, {Op::Rule}, {Op::Size, 10},
          {Op::Rows}, {Op::Rule}},
         Rows::PrintSpecs},
    };
    return m;
}

// Draws a rule, the caption with its code at column 6 on one line, the name on the next and a
// closing rule. The level must be a valid index of kLevels.
void block(const Path& path, int level, bool shrinkLong) {
    const LevelText& l = kLevels[level];
    IMPRIMIR_LINHA(kRule);
    stay(0, QString::fromLatin1(l.caption));
    line(6, path.*l.code);
    const QString name = path.*l.name;
    // A name of 50 characters keeps the current size, one of 51 drops to 14 points. The size is
    // not put back, so the closing rule and the steps after it inherit it.
    if (shrinkLong && name.size() > kLongName) size(14);
    line(0, name);
    IMPRIMIR_LINHA(kRule);
}

// The size of a row whose name is long.
void sizeFor(const QString& name) { size(name.size() > kLongName ? 14 : 16); }

// Picks the query of the kind, binds one code from the path and prints a line or more for each
// record. The font size is whatever the steps before left, except where a case sets its own.
void rows(Rows kind, const Path& path) {
    if (kind == Rows::None) return;
    struct Source {
        Rows kind;
        QString Path::*key;
        const char* sql;
    };
    // Each query takes one parameter, the code of the level above the rows: topics are found by
    // the subject's AST, steps by the procedure's PRC. The field names selected here are the ones
    // the switch below asks for, so both change together.
    static const Source sources[] = {
        {Rows::Topics, &Path::ast, "SELECT AST, TOP, NOME_TOPICO FROM vantoris_doc_ast_topico WHERE SIT_REG = 'E' AND AST = ? ORDER BY TOP"},
        {Rows::Procedures, &Path::top,
         "SELECT NOME_PROCEDIMENTO, PRC FROM vantoris_doc_ast_procedimento WHERE SIT_REG = 'E' AND TOP = ? ORDER BY PRC"},
        {Rows::Steps, &Path::prc, "SELECT SEL, PKE FROM vantoris_doc_pke_processo WHERE SIT_REG = 'E' AND PRC = ? ORDER BY PKE"},
        // A link whose report has no row or no name is left out, as in the step's report list.
        {Rows::Reports, &Path::pke,
         "SELECT A.PKE, A.cREL, B.RELATORIO FROM vantoris_doc_relatorio_pke A JOIN vantoris_doc_relatorio B ON B.cREL = A.cREL "
         "WHERE A.SIT_REG = 'E' AND A.PKE = ? AND B.RELATORIO IS NOT NULL ORDER BY A.ID_RELPKE"},
        {Rows::PrintSpecs, &Path::crel,
         "SELECT cREL, PRINT, NOME_REL, dRS, AGRUPADA_POR FROM vantoris_doc_relatorio_rps WHERE SIT_REG = 'E' AND cREL = ? ORDER BY ID_RPS"},
    };
    // The result is used without an end test, so a new kind needs its entry in sources; None has
    // already returned.
    const Source* s = std::find_if(std::begin(sources), std::end(sources), [&](const Source& x) { return x.kind == kind; });
    const auto k = parse::whole(path.*(s->key));
    // A code that is not a whole number, such as a level not chosen, prints no rows; the sheet
    // still gets its head and rules.
    if (!k) return;
    db::Recordset rs;
    {
        // The scope covers just the opening of the query; the loop below reads the recordset after
        // it has ended.
        db::ConnectionScope c(kDoc);
        rs.Open(QString::fromLatin1(s->sql), {*k});
    }
    ui::Printer& p = ui::printer();
    for (; !rs.EOF_(); rs.MoveNext()) {
        auto f = [&](const char* name) { return rs[QString::fromLatin1(name)]; };
        switch (kind) {
        case Rows::Topics:
            if (!f("TOP").isNull()) p.print(ui::Tab(0), f("TOP").toLong(), ui::Semi);
            if (!f("NOME_TOPICO").isNull()) line(6, f("NOME_TOPICO").toString());
            IMPRIMIR_LINHA(kRule);
            break;
        case Rows::Procedures:
            if (!f("PRC").isNull()) p.print(ui::Tab(0), f("PRC").toLong(), ui::Semi);
            if (!f("NOME_PROCEDIMENTO").isNull()) line(8, f("NOME_PROCEDIMENTO").toString());
            break;
        case Rows::Steps:
            // A step without a name is left out entirely, its code included.
            if (f("SEL").isNull()) break;
            // The code takes the size the row before left.
            p.print(ui::Tab(0), f("PKE").toLong(), ui::Semi);
            sizeFor(f("SEL").toString());
            line(8, f("SEL").toString());
            break;
        case Rows::Reports:
            p.print(ui::Tab(0), f("cREL").toLong(), ui::Semi);
            sizeFor(f("RELATORIO").toString());
            line(8, f("RELATORIO").toString());
            break;
        case Rows::PrintSpecs: {
            if (!f("dRS").isNull()) stay(0, f("dRS").toString());
            QString t = f("PRINT").toString() + QStringLiteral("-  ") + f("NOME_REL").toString();
            // With PRINT 12, NOME_REL "VENDAS" and AGRUPADA_POR "MES" the line reads "12-  VENDAS-
            // MES"; without a grouping its dash goes too.
            if (!f("AGRUPADA_POR").isNull()) t += QStringLiteral("-  ") + f("AGRUPADA_POR").toString();
            line(8, t);
            break;
        }
        case Rows::None: break;
        }
    }
}

// Runs before the first print of covers and tables. The trim is for the cover titles, which start
// with a space that is wanted on paper but not in the job's name.
void setUp(const QString& title, int fontSize, bool bold) {
    ui::Printer& p = ui::printer();
    p.setDocumentName(title.trimmed());
    p.setPaperSize(9);
    p.setOrientation(1);
    p.setFontName(QStringLiteral("Arial"));
    p.setFontBold(bold);
    p.setFontSize(fontSize);
}

// The general tables: a heading, rows at their columns, a page limit and the narrow footer.
// A table's column: its heading at a tab over the row's field.
gridtable::Column tableColumn(int tab, const char* heading, const char* field) {
    gridtable::Column c;
    c.printed = QString::fromLatin1(heading);
    c.tab = tab;
    c.source = QString::fromLatin1(field);
    return c;
}
struct TableMember {
    Table kind;
    const char* title;
    const char* sql;
    gridtable::Columns columns;
    int rowsAbove;   // the row after this many on a page starts the next one
    const char* footerCode;
    const char* version;
};

// The last argument of each column must be a field of its SELECT, because drawTable reads the
// record by that name. Tabs rise from left to right since the cells of a row share one line.
const QList<TableMember>& tables() {
    static const QList<TableMember> m{
        {Table::Subjects, "TABELA DE ASSUNTOS", "SELECT AST, LAST, ASSUNTO, FAIXA, PASTA FROM vantoris_doc_ast WHERE SIT_REG = 'E' ORDER BY AST",
         {tableColumn(0, "AST", "AST"), tableColumn(10, "LAST", "LAST"), tableColumn(20, "ASSUNTO", "ASSUNTO"), tableColumn(120, "FAIXA", "FAIXA"), tableColumn(135, "PASTA", "PASTA")}, 95,
         "DPS-001-AST-GERAL", "1.05-17/04/2020"},
        {Table::Courses, "TABELA DE CURSOS AFSD",
         "SELECT TITULO, DETALHE, CMS FROM vantoris_documento_cursos_afsd WHERE SIT_REG = 'E' ORDER BY DETALHE, ID_CURSO",
         {tableColumn(0, "TITULO", "TITULO"), tableColumn(15, "DETALHE", "DETALHE"), tableColumn(110, "CMS", "CMS")}, 92, "DPS-002-AFSDI-GERAL", "1.01-14/08/2020"},
    };
    return m;
}

// Used for the first page and again by the page frame, so both show the same columns.
void heading(const TableMember& t) {
    for (const gridtable::Column& c : t.columns) stay(c.tab, c.printed);
    ui::printer().print();
}

} // namespace

// Every Cover value needs an entry in covers(), as the search result is used without an end test.
// The fixed head comes first, then the steps of the entry.
void printCover(Cover kind, const Path& path) {
    const auto& all = covers();
    const CoverMember& m = *std::find_if(all.begin(), all.end(), [&](const CoverMember& c) { return c.kind == kind; });
    ui::Printer& p = ui::printer();
    setUp(QString::fromUtf8(m.title), 10, false);
    p.print();
    size(26);
    p.setFontBold(true);
    line(15, QStringLiteral("VANTORIS 18"));
    size(10);
    p.print();
    size(14);
    IMPRIMIR_LINHA(kRule);
    line(25, QString::fromUtf8(m.title));
    IMPRIMIR_LINHA(kRule);
    endLines(m.headLines);
    // Nothing is reset between steps: each starts with the size and position the one before left.
    for (const Step& s : m.steps) {
        switch (s.op) {
        case Op::Size: size(s.n); break;
        case Op::Block: block(path, s.n, false); break;
        case Op::LongBlock: block(path, s.n, true); break;
        case Op::Lines: endLines(s.n); break;
        case Op::Rule: IMPRIMIR_LINHA(kRule); break;
        case Op::Caption: line(0, QString::fromUtf8(s.text)); break;
        case Op::ReportLine: line(0, QStringLiteral("RELATORIO - ") + path.crel + QStringLiteral(" - ") + path.report); break;
        case Op::Rows: rows(m.rows, path); break;
        }
    }
    p.EndDoc();
}

namespace {

// Draws the whole table as one job and returns the number of its last page. As with the covers,
// each Table value needs an entry in tables().
qint64 drawTable(Table kind) {
    const auto& all = tables();
    const TableMember& t = *std::find_if(all.begin(), all.end(), [&](const TableMember& m) { return m.kind == kind; });
    ui::Printer& p = ui::printer();
    setUp(QString::fromUtf8(t.title), 7, true);
    const QString code = QString::fromLatin1(t.footerCode), version = QString::fromLatin1(t.version), normal = QStringLiteral("NORMAL");
    // Every page closes with the footer and its own number; a row past the table's page limit, or
    // that the paper has no room for above the footer, opens the next page under the heading line.
    ui::FramedPages frame({[&](int page) { IMPRIMIR_RODAPE_REDUZIDO(code, version, normal, page); }, [&] { heading(t); }});
    int count = 0;
    p.print();
    IMPRIMIR_LINHA(kRule);
    heading(t);
    IMPRIMIR_LINHA(kRule);
    db::Recordset rs;
    {
        db::ConnectionScope c(kDoc);
        rs.Open(QString::fromLatin1(t.sql));
    }
    // A lambda because it is both handed to roomFor and called: the row tested for space is the
    // row drawn. A null field leaves its cell blank and the others keep their tabs.
    const auto row = [&] {
        for (const gridtable::Column& c : t.columns) {
            const db::Field f = rs[c.source];
            if (!f.isNull()) stay(c.tab, f.toString());
        }
        p.print();
    };
    for (; !rs.EOF_(); rs.MoveNext()) {
        // With a limit of 95 the first page takes rows 1 to 95, and row 96 raises count to 96 and
        // breaks first. The paper can end the page earlier, and count restarts in that case too.
        if (++count > t.rowsAbove || !p.roomFor(row)) {
            p.breakPage();
            count = 0;
        }
        row();
    }
    // Page breaks close the pages before; the last one has no break after it, so its footer is
    // drawn here, also when the query gave no rows.
    p.lastPage([&] { IMPRIMIR_RODAPE_REDUZIDO(code, version, normal, p.Page()); });
    // Read before EndDoc closes the job.
    const qint64 pagina = p.Page();
    p.EndDoc();
    return pagina;
}

} // namespace

// The drawing runs inside ownPages, which passes its page count back to the caller.
qint64 printTable(Table kind) {
    return ui::printer().ownPages([&] { return drawTable(kind); });
}

// Does not go through setUp, so paper and orientation are left as the printer has them. Each size
// is set before its text because fit measures with the current font: at 76 points far fewer
// characters of the folder fit than at 24.
void printFolderLabel(const QString& folder, const QString& quantity) {
    ui::Printer& p = ui::printer();
    p.setDocumentName(QStringLiteral("ETIQUETA PASTA ") + folder);
    size(8);
    p.print();
    p.setFontName(QStringLiteral("Arial"));
    size(76);
    p.setFontBold(true);
    line(2, folder);
    size(8);
    p.print();
    size(24);
    line(10, quantity);
    p.EndDoc();
}

void printAsfLabel(const QString& asf, const QString& name, const QString& detail) {
    ui::Printer& p = ui::printer();
    p.setDocumentName(QStringLiteral("ETIQUETA ASF ") + asf);
    size(8);
    p.print();
    p.setFontName(QStringLiteral("Arial"));
    size(46);
    p.setFontBold(true);
    line(2, asf);
    size(10);
    p.print();
    // The name shrinks in steps to stay on its line: 39 characters print at 12 points, 40 to 46 at
    // 10, and 47 or more at 9. What is still too wide is cut by line.
    size(name.size() < 40 ? 12 : name.size() <= 46 ? 10 : 9);
    line(2, name);
    size(12);
    p.print();
    line(2, detail);
    p.EndDoc();
}

} // namespace manual
