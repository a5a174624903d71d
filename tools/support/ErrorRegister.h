#pragma once
#include "common/GridTable.h"
#include "common/ListParts.h"
#include "common/SqlText.h"

#include <QDate>
#include <QString>
#include <optional>

#include "panels/viewer/RecordBinder.h"

// The run-time error register as the support console reads it: the errors not yet closed,
// one grid row each from one column table and one statement whose conditions come from one
// table of filters; one error with its place in the process tree; and its occurrences.
namespace errlog {

// The 13 columns of GRIDERRO and of GRIDDETALHE_ERRO.
const gridtable::Columns& registerColumns();
const gridtable::Columns& occurrenceColumns();

// The order choices of CMBORDENAR, in the list's order.
const QStringList& orders();

// What narrows the register list, as values; nothing set lists every error not closed.
struct Filter {
    std::optional<qint64> cus;   // the user who met the error first
    QDate date;                  // the day of its first occurrence
    QString erro;                // the failing procedure's name, whole
    std::optional<qint64> cms, cfs;
    QString order;               // a text of orders(); any other: the database's own order
    // The user register as the documentation connection names it, for the order by name;
    // empty: the order falls back to the user's code.
    QString userTable;
};

// The list in its order, read a part at a time (every value bound).
parts::List registerList(const Filter& f);
// One error by its number, with its procedure, form, topic, subject, status and module.
viewer::Record errorRecord();
// The occurrences of an error by its number, with its place through its own procedure.
QString occurrencesSql();

} // namespace errlog
