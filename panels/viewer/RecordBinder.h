#pragma once
#include "common/GridTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

struct StampRule;

namespace db { class Field; class Recordset; }
namespace ui { class Form; }

// The record binder of the viewers: one statement over one bound key fills every control of
// the record from its bindings. Everything the record owns is emptied before each record is
// shown, so no control can show the previous record's value, whatever the new row holds or lacks.
namespace viewer {

// Grid: the value as a grid cell writes it in the binding's `grid` format (Brazilian masks).
enum class Format { Plain, Date, Time, Money, Grid };

struct Binding {
    QString control;
    QString column;
    Format format = Format::Plain;
    QString nullText;        // shown when the column is null or empty
    QString code;            // the text of a code/text pair: written only when this code column is not null
    QStringList alsoEmpty;   // emptied with it when the column is null or empty
    // A text made of several columns of the row (a stage's stamp, a number with its date);
    // the column, when named, must then be non-null for it to show.
    std::function<QString(const db::Recordset&)> compose = {};
    gridtable::Fmt grid = gridtable::Fmt::Text;
};

// The stamp of a stage: who did it and when, from the user, date and time columns under the
// screen's rule; `tested` is the column an only-complete rule tests for the user.
Binding stamp(const QString& control, const QString& user, const QString& date, const QString& time, const StampRule& rule,
              const QString& tested = QString());

// A code and its text: the text shows only beside a code, and a record without the code
// shows neither (the code's own null text aside).
QList<Binding> codeText(const QString& codeControl, const QString& codeColumn, const QString& textControl,
                        const QString& textColumn, const QString& codeNullText = QString());

struct Record {
    QString sql;             // one "?" bound to the key; the first row is the record
    QList<Binding> bindings;
    QStringList owned;       // controls the screen fills itself from the record: emptied with the rest
    QString connection = QStringLiteral("VANTORIS");
    // A key without a row leaves the controls as they were (a part of the screen that shows
    // the last record found, beside a record of its own); else they are emptied.
    bool keepsWhenMissing = false;
};

// The column's text in the binding's format.
QString formatted(const db::Field& f, Format format);

// Every control the record owns back to empty (a control the form lacks is skipped).
void clear(ui::Form* form, const Record& r);
// Fills the bindings from a row already read; the controls are emptied first.
void fill(ui::Form* form, const Record& r, const db::Recordset& row);
// Runs the statement over the key; empties everything the record owns and fills it from the row.
// False when no row: everything is emptied, unless the record keeps it. `keep`, when given, reads
// what the screen holds of the row as values rather than in a control (a change count).
bool load(ui::Form* form, const Record& r, const QVariant& key, const std::function<void(const db::Recordset&)>& keep = {});

} // namespace viewer
