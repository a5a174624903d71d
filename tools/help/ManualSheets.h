#pragma once
#include <QString>

// The sheets and labels the process manual prints on the current printer: the cover sheets
// of a tree level, the report and print-layout (RPS) sheets, the general tables of
// subjects and courses, and the folder and ASF labels. Each is a row of a member table that
// one drawing routine reads.
namespace manual {

// The tree as the screen shows it: each level's code label and its list's text.
struct Path {
    QString ast, subject;
    QString top, topic;
    QString prc, procedure;
    QString pke, step;
    QString crel, report;   // the chosen report (print-layout sheet)
};

enum class Cover { Subject, Topic, Procedure, Step, Reports, PrintSpecs };
// RELATORIO_AST, RELATORIO_TOP, RELATORIO_PRC, RELATORIO_PKE, RELATORIO_RELATORIOS, RELATORIO_RPS.
void printCover(Cover kind, const Path& path);

enum class Table { Subjects, Courses };
// RELATORIO_AST_GERAL, RELATORIO_CURSOS_AFSD: rows under a heading repeated on each page, the
// narrow footer after the last row. Returns the pages printed.
qint64 printTable(Table kind);

// IMPRIMIR_ETIQUETA_PASTA and IMPRIMIR_ETIQUETA_ASF: one label in the label printer's own page set-up.
void printFolderLabel(const QString& folder, const QString& quantity);
void printAsfLabel(const QString& asf, const QString& name, const QString& detail);

} // namespace manual
