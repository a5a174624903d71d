/*
 * Answers which error code a form's procedure has, out of tab-separated tables held as text.
 * Adding a table only stores its pointers; the parsing waits for a lookup, when ready reads them
 * all into one shared catalogue indexed by form and then by procedure. A lookup that finds a
 * different table count rebuilds it, so references handed out earlier must not be kept across an
 * addTable.
 */
#include "common/TrapCodes.h"

#include <QMetaObject>

#include <utility>

namespace trapcodes {

namespace {

struct Table {
    const char* file;
    const char* text;
};

struct Catalogue {
    QList<Table> tables;
    qsizetype read = -1;   // how many tables the rows below were read from
    QList<Row> rows;
    QStringList faults;
    QHash<QString, QHash<QString, Code>> forms;
};

Catalogue& catalogue() {
    // Built at the first call, so an addTable run by another source's static initialiser finds it
    // constructed, whatever the order.
    static Catalogue c;
    return c;
}

// The tables are added while the program starts; they are read at the first question, and
// again should one come after it.
const Catalogue& ready() {
    Catalogue& c = catalogue();
    if (c.read == c.tables.size()) return c;
    // A rebuild rereads every table, so the old entries must go first, or each row would be
    // refused as named twice.
    c.rows.clear();
    c.faults.clear();
    c.forms.clear();
    for (const Table& t : std::as_const(c.tables)) {
        Read r = read(QString::fromUtf8(t.file), QString::fromUtf8(t.text));
        c.faults << r.faults;
        for (Row& row : r.rows) {
            QHash<QString, Code>& codes = c.forms[row.form];
            if (codes.contains(row.procedure)) {
                c.faults << row.where + QStringLiteral(": ") + row.form + QStringLiteral(" names ") + row.procedure +
                                QStringLiteral(" twice");
                continue;
            }
            codes.insert(row.procedure, row.code);
            c.rows << std::move(row);
        }
    }
    c.read = c.tables.size();
    return c;
}

QString field(const QString& raw) {
    // The size test keeps a lone quote from serving as both ends. The quotes must be the field's
    // very first and last characters: with a blank before the opening one, the field is only
    // trimmed and keeps its quotes.
    if (raw.size() >= 2 && raw.startsWith(QLatin1Char('"')) && raw.endsWith(QLatin1Char('"'))) return raw.mid(1, raw.size() - 2);
    return raw.trimmed();
}

} // namespace

Read read(const QString& file, const QString& text) {
    Read out;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QString where = file + QLatin1Char(':') + QString::number(i + 1);
        const QStringList f = line.split(QLatin1Char('\t'));
        if (f.size() < 3 || f.size() > 4) {
            out.faults << where + QStringLiteral(": a row has form, procedure, code and name, split by tabs");
            continue;
        }
        Row r{field(f[0]), field(f[1]), {field(f[2]), f.size() > 3 ? field(f[3]) : QString()}, where};
        if (r.form.isEmpty() || r.procedure.isEmpty() || r.code.code.isEmpty()) {
            out.faults << where + QStringLiteral(": a blank form, procedure or code");
            continue;
        }
        if (r.code.name.isEmpty()) r.code.name = r.procedure;
        out.rows << std::move(r);
    }
    return out;
}

bool addTable(const char* file, const char* text) {
    catalogue().tables << Table{file, text};
    return true;
}

const QHash<QString, Code>& of(const QString& form) {
    static const QHash<QString, Code> none;
    const Catalogue& c = ready();
    const auto it = c.forms.constFind(form);
    return it == c.forms.constEnd() ? none : *it;
}

QString formOf(const QMetaObject* type, const QString& registeredName) {
    if (!registeredName.isEmpty() && !of(registeredName).isEmpty()) return registeredName;
    for (const QMetaObject* m = type; m; m = m->superClass()) {
        // Rows name a class without its namespace: a::b::Screen is looked up as Screen.
        const QString form = QString::fromLatin1(m->className()).section(QLatin1String("::"), -1);
        if (!of(form).isEmpty()) return form;
    }
    return QString();
}

Code code(const QMetaObject* type, const QString& procedure, const QString& registeredName) {
    // formOf may give an empty name; read refuses blank forms, so that finds no rows and the
    // procedure's own name is returned with no code.
    const QHash<QString, Code>& listed = of(formOf(type, registeredName));
    const auto it = listed.constFind(procedure);
    return it == listed.constEnd() ? Code{QString(), procedure} : *it;
}

const QList<Row>& rows() { return ready().rows; }

const QStringList& faults() { return ready().faults; }

} // namespace trapcodes
