/*
 * Puts one database row on a form through a list of bindings. load() runs the record's statement
 * over the key and hands the first row to fill(), which calls clear() and then writes the bindings
 * in list order. codeText() and stamp() only build bindings; the row is read when fill() reaches
 * them.
 */
#include "panels/viewer/RecordBinder.h"
#include "common/Money.h"
#include "common/StageStamp.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Form.h"

#include <QDate>

namespace viewer {

namespace {

void setText(ui::Form* form, const QString& name, const QString& text) {
    if (QObject* o = form->member(name)) ui::setTextOf(o, text);
}

} // namespace

// The code's binding comes first and names the text control in alsoEmpty; the text's binding
// carries the code column, which makes fill() skip it when the code is null.
QList<Binding> codeText(const QString& codeControl, const QString& codeColumn, const QString& textControl,
                        const QString& textColumn, const QString& codeNullText) {
    return {Binding{codeControl, codeColumn, Format::Plain, codeNullText, QString(), {textControl}},
            Binding{textControl, textColumn, Format::Plain, QString(), codeColumn, {}}};
}

// No column is named, so fill() composes the stamp even when some parts are null. The lambda holds
// copies, since the binding outlives this call.
Binding stamp(const QString& control, const QString& user, const QString& date, const QString& time, const StampRule& rule,
              const QString& tested) {
    Binding b{control, QString(), Format::Plain, QString(), QString(), {}};
    b.compose = [user, date, time, rule, tested](const db::Recordset& row) {
        return stageStamp(row[user].value(), row[date].value(), row[time].value(), rule, tested.isEmpty() ? QVariant() : row[tested].value());
    };
    return b;
}

// A date that does not parse shows its raw text. Time keeps eight characters: "14:05:33.120" gives
// "14:05:33". Grid is plain text here, because fill() applies the binding's own mask instead.
QString formatted(const db::Field& f, Format format) {
    switch (format) {
    case Format::Plain: return f.toString();
    case Format::Date: return f.toDate().isValid() ? f.toDate().toString(QStringLiteral("dd/MM/yyyy")) : f.toString();
    case Format::Time: return f.toString().left(8);
    case Format::Money: return Money::orZero(f).format(2);   // "1.234,56" on every machine
    case Format::Grid: return f.toString();
    }
    return f.toString();
}

void clear(ui::Form* form, const Record& r) {
    for (const Binding& b : r.bindings) setText(form, b.control, QString());
    for (const QString& name : r.owned) setText(form, name, QString());
}

void fill(ui::Form* form, const Record& r, const db::Recordset& row) {
    clear(form, r);
    for (const Binding& b : r.bindings) {
        // A text without its code stays empty.
        if (!b.code.isEmpty() && row[b.code].isNull()) continue;
        if (b.compose) {
            if (!b.column.isEmpty() && row[b.column].isNull()) continue;
            const QString text = b.compose(row);
            // A composed text that comes out empty gives way to nullText, as an empty column does.
            setText(form, b.control, text.isEmpty() ? b.nullText : text);
            continue;
        }
        const db::Field v = row[b.column];
        if (!v.isNull() && !v.toString().isEmpty()) {
            setText(form, b.control, b.format == Format::Grid ? gridtable::cellText(v, b.grid) : formatted(v, b.format));
            continue;
        }
        setText(form, b.control, b.nullText);
        for (const QString& other : b.alsoEmpty) setText(form, other, QString());
    }
}

bool load(ui::Form* form, const Record& r, const QVariant& key, const std::function<void(const db::Recordset&)>& keep) {
    db::ConnectionScope conn(r.connection);
    // Declared after the connection scope, so it is destroyed before it.
    const db::Recordset rs(r.sql, {key});
    if (rs.EOF_()) {
        if (!r.keepsWhenMissing) clear(form, r);
        return false;
    }
    fill(form, r, rs);
    // Runs after the fill, with the recordset still on the row just shown.
    if (keep) keep(rs);
    return true;
}

} // namespace viewer
