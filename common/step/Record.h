#pragma once
// Typed records: what a step takes from its screen is named once, in a table of (control, typed
// field) rows. The screen takes each control's text into its field through the table, refused
// naming the value when a text does not read, and shows the record back through it, so a writer
// reads `s.rme` as a number and never compares a label's text with a literal.
#include "common/GridTable.h"
#include "common/step/Parse.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace step {

// A record whose fields are typed only: each row names the control that shows a field, what
// the field is (for a refusal naming it) and how its value shows there (what an absent value
// shows, an amount's decimals, the digits a number is padded to). The record shows itself
// through the table (shown) and takes a text of its screen back into a field (take), so the
// labels' names and forms are in this one table and the code reads and writes values.
template <class Record>
struct Field {
    using Text = QString Record::*;
    using Whole = std::optional<qint64> Record::*;
    using Decimal = std::optional<Money> Record::*;
    using Day = std::optional<QDate> Record::*;
    // A label of the record's own making: how it shows, how a text goes back (false for one
    // it cannot take; no function: it is shown only) and the amount it stands for, if any.
    struct Made {
        QString (*show)(const Record&);
        bool (*take)(Record&, const QString&) = nullptr;
        std::optional<Money> (*amount)(const Record&) = nullptr;
    };
    const char* name;
    std::variant<Text, Whole, Decimal, Day, Made> field;
    const char* what = "";   // the value's name in a refusal ("ORDEM DE COMPRA")
    const char* none = "";   // what an absent value shows
    int decimals = 2;        // an amount's decimals, grouped ("1.234,50"); -1: a plain number ("1234,5")
    int digits = 0;          // a number padded with zeros to this many digits
};

template <class Record>
using Fields = std::vector<Field<Record>>;

// What a row's label shows for the record.
template <class Record>
QString shown(const Record& r, const Field<Record>& f) {
    using F = Field<Record>;
    const QString none = QString::fromLatin1(f.none);
    if (auto t = std::get_if<typename F::Text>(&f.field)) return r.**t;
    if (auto w = std::get_if<typename F::Whole>(&f.field)) {
        const std::optional<qint64>& v = r.**w;
        if (!v) return none;
        return f.digits > 0 && *v >= 0 ? QStringLiteral("%1").arg(*v, f.digits, 10, QLatin1Char('0')) : QString::number(*v);
    }
    if (auto d = std::get_if<typename F::Decimal>(&f.field)) {
        const std::optional<Money>& v = r.**d;
        if (!v) return none;
        return f.decimals < 0 ? gridtable::moneyText(*v, gridtable::Fmt::Number) : v->format(f.decimals);
    }
    if (auto day = std::get_if<typename F::Day>(&f.field)) {
        const std::optional<QDate>& v = r.**day;
        return v ? v->toString(QStringLiteral("dd/MM/yyyy")) : none;
    }
    return std::get<typename F::Made>(f.field).show(r);
}

// A text as the row's label would show it, into its field: false, and the field as it was,
// for a text that does not read as the field's kind (or a label shown only). A blank text,
// or the one an absent value shows, reads as absent.
template <class Record>
bool take(Record& r, const Field<Record>& f, const QString& text) {
    using F = Field<Record>;
    if (auto t = std::get_if<typename F::Text>(&f.field)) {
        r.**t = text;
        return true;
    }
    if (auto m = std::get_if<typename F::Made>(&f.field)) return m->take && m->take(r, text);
    const bool absent = parse::blank(text) || text == QLatin1String(f.none);
    auto into = [&](auto& value, const auto& read) {
        if (!absent && !read) return false;
        value = absent ? std::nullopt : read;
        return true;
    };
    if (auto w = std::get_if<typename F::Whole>(&f.field)) return into(r.**w, parse::whole(text));
    if (auto d = std::get_if<typename F::Decimal>(&f.field)) return into(r.**d, parse::decimal(text));
    return into(r.*std::get<typename F::Day>(f.field), parse::date(text));
}

// Every row of the table from the screen (`text` gives what the control of that name holds),
// in the table's order, a label shown only left out: the first row whose text did not read
// (for the refusal that names it), or nullptr when all did.
template <class Record>
const Field<Record>* takeAll(Record& r, const Fields<Record>& table, const std::function<QString(const QString&)>& text) {
    for (const Field<Record>& f : table) {
        const auto* m = std::get_if<typename Field<Record>::Made>(&f.field);
        if (m && !m->take) continue;
        if (!take(r, f, text(QString::fromLatin1(f.name)))) return &f;
    }
    return nullptr;
}

// A mark a record keeps as a bool, as its label shows it: "S" or "N"; a text reads as the mark
// when it is "S" (any other, "N" or empty, is not).
template <class Record, bool Record::*mark>
typename Field<Record>::Made yesNo() {
    return {[](const Record& r) { return r.*mark ? QStringLiteral("S") : QStringLiteral("N"); },
            [](Record& r, const QString& text) {
                r.*mark = text == QLatin1String("S");
                return true;
            }};
}

// A code a register keeps in a text column (VARCHAR) that the rules compare as a number: a
// whole number reads as its value, any other text (a letter code, empty) as none, never
// refused; it shows as the number.
template <class Record, std::optional<qint64> Record::*value>
typename Field<Record>::Made textCode() {
    return {[](const Record& r) { return r.*value ? QString::number(*(r.*value)) : QString(); },
            [](Record& r, const QString& text) {
                r.*value = parse::whole(text);
                return true;
            }};
}

// The row of a label, or nullptr for a name the table has not.
template <class Record>
const Field<Record>* row(const Fields<Record>& table, const QString& name) {
    for (const Field<Record>& f : table)
        if (name == QLatin1String(f.name)) return &f;
    return nullptr;
}

} // namespace step
