#pragma once
// Typed records: what a step takes from its screen is named once, in a table of (label, text,
// typed field) rows. The screen fills the texts from its controls by the table (fill), the
// step kit reads each text into its typed field in the workstation's form (typeAll), so a
// writer reads `s.rme` as a number and never compares a label's text with a literal.
#include "common/step/Parse.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace step {

template <class Record>
struct Label {
    using Whole = std::optional<qint64> Record::*;
    using Decimal = std::optional<Money> Record::*;
    using Day = std::optional<QDate> Record::*;
    const char* name;            // the control that shows it
    QString Record::*text;       // the text as shown
    // The typed field the text reads into; none: the writers take the text itself.
    std::variant<std::monostate, Whole, Decimal, Day> typed;
};

template <class Record>
using Labels = std::vector<Label<Record>>;

// Every row's text from the screen: `read` gives the text of the control of that name.
template <class Record>
void fill(Record& r, const Labels<Record>& table, const std::function<QString(const QString&)>& read) {
    for (const Label<Record>& l : table) r.*(l.text) = read(QString::fromLatin1(l.name));
}

// Every typed field from its text (nothing for a text that does not read).
template <class Record>
void typeAll(Record& r, const Labels<Record>& table) {
    for (const Label<Record>& l : table) {
        const QString& t = r.*(l.text);
        if (auto w = std::get_if<typename Label<Record>::Whole>(&l.typed)) r.**w = parse::whole(t);
        else if (auto d = std::get_if<typename Label<Record>::Decimal>(&l.typed)) r.**d = parse::decimal(t);
        else if (auto day = std::get_if<typename Label<Record>::Day>(&l.typed)) r.**day = parse::date(t);
    }
}

} // namespace step
