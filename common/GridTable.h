#pragma once
#include "common/Money.h"
#include "db/Sql.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

// A read-only grid told as a table of columns: title, width, alignment, the result
// column that fills the cell and how its value becomes text. The table and the rows kept as
// data are here, with no grid: code that works on the rows reads values, not cells. The grid's
// layout and fill from the table are forms/GridFill.h.
//
// The column is the one description of a column wherever a table is shown: a grid, a result
// list, a work queue, the sheet exported from a grid (its shown columns) and a printed listing
// or protocol sheet (its printed heading, tab, cut and number form). Each column of a table that
// code reads has a key, an enum of its table: a row's value is read by that key, never by the
// column's heading or place.
namespace gridtable {

// How a value becomes a cell's text. Number patterns are the Brazilian ones, whatever
// the workstation's settings: a decimal comma and points between thousands.
enum class Fmt {
    Text,       // the value's text as stored
    Number,     // a number as plain text: "2,5", "12", "-0,75" (no grouping, no trailing zeros)
    Grouped2,   // "##,###,##0.00": "1.234,50"
    Grouped4,   // "##,###,##0.0000": "2,5000"
    Grouped10,  // "##,##0.0000000000": "2,5000000000" (unit values of an NF-e item)
    Plain2,     // "##0.00": "1234,50"
    Plain3,     // "##0.000": "1,500"
    Point2,     // the grouped pattern with its comma turned into a point and the points dropped: "1234.50"
    Point4,     // "2.5000"
    Date,       // "DD/MM/YYYY"
    Fixed,      // the column's `text` on every row, whatever the data
};

constexpr int kAlignNotSet = -1;

class RowView;

struct Column {
    // Keys a printed column reads that are no column of the table.
    static constexpr int kNoKey = -1;
    static constexpr int kItemNumber = -2;   // the running item number
    static constexpr int kTick = -3;         // "------", the blank a reader ticks; ends the row

    QString title;                  // the grid's and the exported sheet's heading
    int width = 0;                  // twips; 0 hides the column from the grid and the sheet
    int align = kAlignNotSet;       // ui::FlexGrid alignment code, or left as the grid has it
    QString source;                 // the result column: "A.vProd", or "U.CTRL_INTERNO AS CTRL_UTIL"; empty: no cell
    Fmt fmt = Fmt::Text;
    QString text;                   // a null value's text; for Fixed, the text of every row
    // A cell made of several result columns (or chosen by one); it gets the whole row.
    std::function<QString(const RowView&)> compose;
    // The column's key in its table (an enum of the table); for a printed column, the key of the
    // shown column whose value it prints, or kItemNumber / kTick.
    int key = kNoKey;

    // The printed column: its heading on paper, its tab (-1: not printed) and the characters its
    // design gives the value (the room it keeps on a full sheet; a longer value prints whole).
    QString printed;
    int tab = -1;
    int cut = 0;
    bool sixDigits = false;         // a whole number printed in six digits, "000123"
    bool numbered = false;          // a shown column whose printed form is the running item number
    bool numberOnly = false;        // a document shown as "number - date": its number alone
    bool codeOnly = false;          // a place shown as "code-name": its code alone
    bool nextZone = false;          // the value is followed by a move to the next print zone
    int valueTab = -1;              // the value's tab where it differs from the heading's
    int joinedKey = kNoKey;         // a second value printed after the first, joined by "-"
    // A printed column that the report variant or the report key switches: with the variant
    // reading altVariant, or the report key reading altReportKey, it prints this heading and key.
    QString altVariant, altReportKey, altPrinted;
    int altKey = kNoKey;
    // The first page's heading, where it differs from the one repeated after a page break.
    int firstTab = -1;
    QString firstPrinted;
};
using Columns = QList<Column>;

// The place of the column with this key in a table; -1 when the table has none.
int position(const Columns& table, int key);
// The column with this key; nullptr when the table has none.
const Column* columnOf(const Columns& table, int key);

// The values of the current result row, read by column name without regard to case.
class RowView {
public:
    RowView(const db::Recordset& rs, const QHash<QString, int>& index) : m_rs(rs), m_index(index) {}
    db::Field operator[](const QString& name) const;
private:
    const db::Recordset& m_rs;
    const QHash<QString, int>& m_index;
};

// One row kept as data: every column of the result, as the database gave it.
class DataRow {
public:
    DataRow() = default;
    DataRow(std::shared_ptr<const QHash<QString, int>> index, QVector<QVariant> values)
        : m_index(std::move(index)), m_values(std::move(values)) {}
    bool has(const QString& name) const;
    // A run-time error for a column the row does not have.
    db::Field field(const QString& name) const;
    bool isNull(const QString& name) const { return field(name).isNull(); }
    QString text(const QString& name) const { return field(name).toString(); }
    // A whole number; nothing for null or a text that is not one.
    std::optional<qint64> number(const QString& name) const;
    // An exact amount; nothing for null.
    std::optional<Money> money(const QString& name) const;
    Money moneyOrZero(const QString& name) const { return money(name).value_or(Money()); }
private:
    std::shared_ptr<const QHash<QString, int>> m_index;
    QVector<QVariant> m_values;
};

struct Load {
    int count = 0;
    QList<DataRow> rows;
    bool more = false;   // the result held rows beyond the limit fill() was given
};

// The rows of a result kept as data, for code that needs no grid.
Load rowsOf(db::Recordset& rs);
// The result's current row kept as data (index: columnIndex of the result).
DataRow dataRow(const db::Recordset& rs, const std::shared_ptr<const QHash<QString, int>>& index);

// The text of a value in a format.
QString cellText(const db::Field& value, Fmt fmt);
// The text a column's cell shows for a row kept as data, as the grid's fill writes it (a column
// made by `compose` reads the recordset and has no text here).
QString cellOf(const Column& column, const DataRow& row);
// An exact amount in the grids' patterns.
QString moneyText(const Money& m, Fmt fmt);

// The select list of a table's columns: each source once, in column order, then the
// further columns; numbers read as text (CAST ... AS CHAR), so no digit is lost.
QString selectList(const Columns& columns, const QStringList& moreText = {}, const QStringList& moreNumbers = {});
// The result column a source names: "A.vProd" -> "vProd", "X.Y AS Z" -> "Z".
QString resultName(const QString& source);

// Index of a result's column names, lower case.
std::shared_ptr<const QHash<QString, int>> columnIndex(const db::Recordset& rs);

} // namespace gridtable
