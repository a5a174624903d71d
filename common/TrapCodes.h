#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

struct QMetaObject;

// The error codes of the screens' handlers, kept as data: every screen folder holds a
// TrapCodes.tsv beside its screens, one row a handler, that the build puts into the folder's
// library as text; the catalogue reads them all once. A screen's frame finds its form's rows
// here (FormFrame::proc, hostProc for a panel or grid on its host), so no source writes a code:
// tests/tree refuses a code literal anywhere in the program.
//
// A row: form, procedure, code and the name the error register records, split by tabs. Without
// the name (or with it empty) the procedure's own name is recorded. A field in double quotes is
// taken as it stands between them, for a name whose blanks count; other fields lose the blanks
// at their ends. Blank lines and lines starting with '#' are no rows.
namespace trapcodes {

struct Code {
    QString code, name;
};

struct Row {
    QString form, procedure;
    Code code;
    QString where;   // file:line
};

// What reading a table gave: its rows and what it refused (a row of other than three or four
// fields, a blank form, procedure or code).
struct Read {
    QList<Row> rows;
    QStringList faults;
};
Read read(const QString& file, const QString& text);

// Adds a table under the file it came from; the build's generated source calls it for each.
bool addTable(const char* file, const char* text);

// A form's codes by procedure; empty for a form without rows.
const QHash<QString, Code>& of(const QString& form);

// The form whose rows a screen of this class, registered under the name given, takes: the name
// it is registered by when rows stand under it (a screen whose class is named otherwise), else
// its class's, or the nearest class's above it that has rows (a screen made from another keeps
// its codes); empty when none has.
QString formOf(const QMetaObject* type, const QString& registeredName = QString());
// The code and recorded name such a screen traps a procedure under: its form's row, else no
// code under the procedure's own name.
Code code(const QMetaObject* type, const QString& procedure, const QString& registeredName = QString());

// Every row of every table added, and what was refused: the faults of reading, and a procedure
// a form names twice (the first row holds).
const QList<Row>& rows();
const QStringList& faults();

} // namespace trapcodes
