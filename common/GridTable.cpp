/*
 * Turns query results into rows kept as data, and their values into the text a table's cells show.
 * selectList names the columns to read and has numbers sent as text; rowsOf keeps the result's
 * rows, which share one index of lower-case names; cellOf then finds a value under the name
 * resultName derives from the same column source. Both sides split the source with the same
 * helper, so the name selected and the name looked up agree. Amounts pass through Money so that
 * they stay exact.
 */
#include "common/GridTable.h"
#include "common/step/Parse.h"
#include "base/RuntimeError.h"

#include <QDate>
#include <QDateTime>
#include <QSet>

namespace gridtable {

namespace {

// "1234.5000" -> "1234,5"; "-0.7500" -> "-0,75"; "12.0000" -> "12".
QString plainNumber(const Money& m) {
    QString t = m.toDecimalString();
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    // Trimming "-0.0000" leaves "-0", and a zero must not show a sign.
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString pointText(const Money& m, int decimals) {
    // The decimal text has four places, so rounding first makes the cut digits zeros: 1234.5678 at
    // two decimals becomes "1234.5700", then "1234.57". Decimals must be 1 to 4, as 0 would leave
    // the point behind.
    const QString t = m.roundedTo(decimals).toDecimalString();
    return t.left(t.size() - (4 - decimals));
}

std::optional<Money> amount(const db::Field& f) {
    if (f.isNull()) return std::nullopt;
    const QVariant v = f.value();
    // Numbers selected with CAST arrive as text and are parsed exactly; text that is no number
    // gives nothing, which lets cellText show it as stored.
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        const QString t = v.toString().trimmed();
        if (const auto m = Money::fromDecimal(t)) return m;
        return std::nullopt;
    }
    return Money::fromField(f);
}

// "DD/MM/YYYY" without the locale's machinery (a long grid formats a date per row).
QString dayText(const QDate& d) {
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // An invalid date leaves the year at 0 and comes through here too, since the digit arithmetic
    // below handles exactly four year digits.
    if (y < 1 || y > 9999) return d.toString(QStringLiteral("dd/MM/yyyy"));
    const char text[10] = {char('0' + day / 10), char('0' + day % 10), '/', char('0' + m / 10), char('0' + m % 10), '/',
                           char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10)};
    // The array has no terminating zero, so the length must be passed.
    return QString::fromLatin1(text, 10);
}

QDate dateOf(const db::Field& f) {
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    // The first ten characters drop a time part; unreadable text gives an invalid date, which the
    // caller has to check.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

} // namespace

int position(const Columns& table, int key) {
    for (int i = 0; i < table.size(); ++i)
        if (table[i].key == key) return i;
    return -1;
}

const Column* columnOf(const Columns& table, int key) {
    const int at = position(table, key);
    // Points into the table, so it must not be kept once the table changes or goes away.
    return at < 0 ? nullptr : &table[at];
}

// The view holds references and reads whichever row the recordset stands on, so the recordset and
// the index must outlive it and moving the recordset changes its values.
db::Field RowView::operator[](const QString& name) const {
    const auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + name);
    return m_rs[*it];
}

bool DataRow::has(const QString& name) const { return m_index && m_index->contains(name.toLower()); }

db::Field DataRow::field(const QString& name) const {
    // A default-constructed row has no index, so asking it for a column is an error, whereas has()
    // just answers false.
    if (!m_index) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + name);
    const auto it = m_index->constFind(name.toLower());
    if (it == m_index->constEnd()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + name);
    return db::Field(m_values.value(*it));
}

std::optional<qint64> DataRow::number(const QString& name) const {
    const db::Field f = field(name);
    if (f.isNull()) return std::nullopt;
    return parse::whole(f.value().toString());
}

std::optional<Money> DataRow::money(const QString& name) const { return amount(field(name)); }

std::shared_ptr<const QHash<QString, int>> columnIndex(const db::Recordset& rs) {
    auto index = std::make_shared<QHash<QString, int>>();
    // Where two columns share a name, the first one is read.
    for (int i = rs.columnCount() - 1; i >= 0; --i) index->insert(rs.columnName(i).toLower(), i);
    return index;
}

namespace {
// "U.CTRL_INTERNO AS CTRL_UTIL" -> {"U.CTRL_INTERNO", "CTRL_UTIL"}; "A.vProd" -> {"A.vProd", "vProd"}.
std::pair<QString, QString> splitSource(const QString& source) {
    // The first " AS " splits the source, so the expression before it must not contain one itself.
    const int as = source.indexOf(QLatin1String(" AS "), 0, Qt::CaseInsensitive);
    if (as >= 0) return {source.left(as).trimmed(), source.mid(as + 4).trimmed()};
    return {source.trimmed(), source.section(QLatin1Char('.'), -1).trimmed()};
}
} // namespace

QString resultName(const QString& source) { return splitSource(source).second; }

QString selectList(const Columns& columns, const QStringList& moreText, const QStringList& moreNumbers) {
    QStringList out;
    QSet<QString> seen;
    auto add = [&](const QString& source, bool number) {
        const auto [expr, name] = splitSource(source);
        // Duplicates are judged by result name, not by source: after "A.NR", a later "B.NR" is
        // dropped because both would be read as NR. The first entry also settles whether the
        // column is cast, so a text column asked for again as a number stays uncast.
        if (source.isEmpty() || seen.contains(name.toLower())) return;
        seen.insert(name.toLower());
        out << (number ? QStringLiteral("CAST(%1 AS CHAR) AS %2").arg(expr, name) : source);
    };
    for (const Column& c : columns) {
        // Its cell takes the column's own text, so there is nothing to select.
        if (c.fmt == Fmt::Fixed) continue;
        // Dates stay uncast like text; the other formats are numbers.
        add(c.source, c.fmt != Fmt::Text && c.fmt != Fmt::Date);
    }
    for (const QString& s : moreText) add(s, false);
    for (const QString& s : moreNumbers) add(s, true);
    return out.join(QStringLiteral(", "));
}

QString moneyText(const Money& m, Fmt fmt) {
    switch (fmt) {
    case Fmt::Grouped2: return m.format(2);
    case Fmt::Grouped4: return m.format(4);
    // Amounts are kept to four places: the six more are zeros.
    case Fmt::Grouped10: return m.format(4) + QStringLiteral("000000");
    // The grouped form "1.234,50" loses its thousands points and becomes "1234,50".
    case Fmt::Plain2: return m.format(2).remove(QLatin1Char('.'));
    case Fmt::Plain3: return m.format(3).remove(QLatin1Char('.'));
    case Fmt::Point2: return pointText(m, 2);
    case Fmt::Point4: return pointText(m, 4);
    case Fmt::Number: return plainNumber(m);
    default: return m.format(2);
    }
}

QString cellText(const db::Field& value, Fmt fmt) {
    if (value.isNull()) return QString();
    switch (fmt) {
    case Fmt::Text:
    case Fmt::Fixed:
        return value.toString();
    case Fmt::Date: {
        const QDate d = dateOf(value);
        return d.isValid() ? dayText(d) : QString();
    }
    case Fmt::Number:
    case Fmt::Grouped2:
    case Fmt::Grouped4:
    case Fmt::Grouped10:
    case Fmt::Plain2:
    case Fmt::Plain3:
    case Fmt::Point2:
    case Fmt::Point4:
        break;
    }
    // A value that is not a number shows as it is stored.
    const auto m = amount(value);
    return m ? moneyText(*m, fmt) : value.toString();
}

// The row shares the recordset's values: a long result is not copied value by value.
DataRow dataRow(const db::Recordset& rs, const std::shared_ptr<const QHash<QString, int>>& index) {
    return DataRow(index, rs.rowValues());
}

Load rowsOf(db::Recordset& rs) {
    Load out;
    const auto index = columnIndex(rs);
    out.rows.reserve(rs.RecordCount());
    // Starts from the first row wherever the caller had moved to, and leaves the recordset at its
    // end.
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) out.rows.push_back(dataRow(rs, index));
    out.count = int(out.rows.size());
    return out;
}

QString cellOf(const Column& column, const DataRow& row) {
    // Fixed is settled first because such a column needs no source and must not reach the lookup.
    if (column.fmt == Fmt::Fixed) return column.text;
    if (column.source.isEmpty() || column.compose) return QString();
    const db::Field v = row.field(resultName(column.source));
    // A null shows the column's substitute text, which is empty unless the table sets one; a
    // column absent from the row raises an error in field() instead.
    return v.isNull() ? column.text : cellText(v, column.fmt);
}

} // namespace gridtable
