#include "common/GridTable.h"
#include "common/step/Parse.h"
#include "platform/Form.h"
#include "platform/RuntimeError.h"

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
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString pointText(const Money& m, int decimals) {
    const QString t = m.roundedTo(decimals).toDecimalString();
    return t.left(t.size() - (4 - decimals));
}

std::optional<Money> amount(const db::Field& f) {
    if (f.isNull()) return std::nullopt;
    const QVariant v = f.value();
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
    if (y < 1 || y > 9999) return d.toString(QStringLiteral("dd/MM/yyyy"));
    const char text[10] = {char('0' + day / 10), char('0' + day % 10), '/', char('0' + m / 10), char('0' + m % 10), '/',
                           char('0' + y / 1000), char('0' + y / 100 % 10), char('0' + y / 10 % 10), char('0' + y % 10)};
    return QString::fromLatin1(text, 10);
}

QDate dateOf(const db::Field& f) {
    const QVariant v = f.value();
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    if (v.typeId() == QMetaType::QDate) return v.toDate();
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
    return at < 0 ? nullptr : &table[at];
}

db::Field RowView::operator[](const QString& name) const {
    const auto it = m_index.constFind(name.toLower());
    if (it == m_index.constEnd()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + name);
    return m_rs[*it];
}

bool DataRow::has(const QString& name) const { return m_index && m_index->contains(name.toLower()); }

db::Field DataRow::field(const QString& name) const {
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

ui::FlexGrid* gridOf(ui::Form* form, const QString& name) {
    auto* g = qobject_cast<ui::FlexGrid*>(form->member(name));
    if (!g) throw ui::RuntimeError(QStringLiteral("membro inexistente: ") + name);
    return g;
}

std::shared_ptr<const QHash<QString, int>> columnIndex(const db::Recordset& rs) {
    auto index = std::make_shared<QHash<QString, int>>();
    // Where two columns share a name, the first one is read.
    for (int i = rs.columnCount() - 1; i >= 0; --i) index->insert(rs.columnName(i).toLower(), i);
    return index;
}

namespace {
// "U.CTRL_INTERNO AS CTRL_UTIL" -> {"U.CTRL_INTERNO", "CTRL_UTIL"}; "A.vProd" -> {"A.vProd", "vProd"}.
std::pair<QString, QString> splitSource(const QString& source) {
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
        if (source.isEmpty() || seen.contains(name.toLower())) return;
        seen.insert(name.toLower());
        out << (number ? QStringLiteral("CAST(%1 AS CHAR) AS %2").arg(expr, name) : source);
    };
    for (const Column& c : columns) {
        if (c.fmt == Fmt::Fixed) continue;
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

namespace {
// The row shares the recordset's values: a long result is not copied value by value.
DataRow dataRow(const db::Recordset& rs, const std::shared_ptr<const QHash<QString, int>>& index) {
    return DataRow(index, rs.rowValues());
}
} // namespace

Load rowsOf(db::Recordset& rs) {
    Load out;
    const auto index = columnIndex(rs);
    out.rows.reserve(rs.RecordCount());
    for (rs.MoveFirst(); !rs.EOF_(); rs.MoveNext()) out.rows.push_back(dataRow(rs, index));
    out.count = int(out.rows.size());
    return out;
}

QString cellOf(const Column& column, const DataRow& row) {
    if (column.fmt == Fmt::Fixed) return column.text;
    if (column.source.isEmpty() || column.compose) return QString();
    const db::Field v = row.field(resultName(column.source));
    return v.isNull() ? column.text : cellText(v, column.fmt);
}

void layout(ui::FlexGrid* grid, const Columns& columns, int cols) {
    grid->setVisible_(false);
    grid->Clear();
    grid->setVisible_(true);
    grid->setCols(1);
    grid->setRows(1);
    grid->setCols(cols >= 0 ? cols : int(columns.size()));
    grid->setRow(0);
    grid->setCol(0);
    for (int c = 0; c < columns.size(); ++c) {
        const Column& k = columns[c];
        grid->setCol(c);
        grid->setTextMatrix(0, c, k.title);
        grid->setColWidth(c, k.width);
        if (k.align != kAlignNotSet) grid->setColAlignment(c, k.align);
    }
}

namespace {

// Writes `n` rows of the result from its row `from` on into the grid from grid row `first` on,
// the grid grown to hold them.
Load write(ui::FlexGrid* grid, const Columns& columns, db::Recordset& rs, int from, int n, int first, bool keepRows) {
    Load out;
    if (n <= 0) return out;
    const auto index = columnIndex(rs);
    // Each cell's result column, found once for the whole result.
    QVector<int> at(columns.size(), -1);
    for (int c = 0; c < columns.size(); ++c) {
        const Column& k = columns[c];
        if (k.source.isEmpty() || k.compose || k.fmt == Fmt::Fixed) continue;
        const auto it = index->constFind(resultName(k.source).toLower());
        if (it == index->constEnd()) throw ui::RuntimeError(QStringLiteral("Item não encontrado nesta coleção: ") + k.source);
        at[c] = *it;
    }
    const int width = std::min(int(columns.size()), grid->Cols());
    // One resize for the whole result: a long list costs no per-row growth.
    grid->setRows(first + n);
    if (keepRows) out.rows.reserve(n);
    // A whole number repeated from the row before shares that row's text.
    struct Last {
        bool set = false;
        int type = 0;
        qint64 number = 0;
        QString text;
    };
    std::vector<Last> last(size_t(std::max(width, 0)));
    int r = first;
    for (rs.Move(from); !rs.EOF_() && r < first + n; rs.MoveNext(), ++r) {
        const RowView row(rs, *index);
        for (int c = 0; c < width; ++c) {
            const Column& k = columns[c];
            if (k.fmt == Fmt::Fixed) grid->setTextMatrix(r, c, k.text);
            else if (k.compose) grid->setTextMatrix(r, c, k.compose(row));
            else if (at[c] >= 0) {
                const QVariant& v = rs.valueAt(at[c]);
                if (v.isNull() || !v.isValid()) grid->setTextMatrix(r, c, k.text);
                else if (k.fmt == Fmt::Text && v.typeId() == QMetaType::QString) grid->setTextMatrix(r, c, *static_cast<const QString*>(v.constData()));
                else if (k.fmt == Fmt::Text && (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)) {
                    Last& l = last[size_t(c)];
                    const qint64 x = v.typeId() == QMetaType::Int ? qint64(*static_cast<const int*>(v.constData())) : *static_cast<const qlonglong*>(v.constData());
                    if (!l.set || l.type != v.typeId() || l.number != x) {
                        l = Last{true, v.typeId(), x, QString::number(x)};
                    }
                    grid->setTextMatrix(r, c, l.text);
                } else {
                    grid->setTextMatrix(r, c, cellText(rs[at[c]], k.fmt));
                }
            }
        }
        if (keepRows) out.rows.push_back(dataRow(rs, index));
    }
    out.count = n;
    return out;
}
} // namespace

Load fill(ui::FlexGrid* grid, const Columns& columns, db::Recordset& rs, int limit, bool keepRows) {
    int n = rs.RecordCount();
    const bool more = limit >= 0 && n > limit;
    if (more) n = limit;
    // A grid that shows a screen at a time gets its first screen now and the rest of the rows
    // read as the user scrolls to them; every row is kept and counted at once.
    const int screen = grid->screenRows() > 0 ? std::min(n, grid->screenRows()) : n;
    Load out = write(grid, columns, rs, 0, screen, 1, keepRows);
    out.more = more;
    if (screen > 0) grid->setRow(screen);
    if (screen == n) return out;
    if (keepRows) {
        const auto index = columnIndex(rs);
        for (rs.Move(screen); !rs.EOF_() && out.rows.size() < n; rs.MoveNext()) out.rows.push_back(dataRow(rs, index));
    }
    out.count = n;
    auto rest = std::make_shared<db::Recordset>(rs);
    auto next = std::make_shared<int>(screen);
    grid->setMoreRows([grid, columns, rest, next, n] {
        const int k = std::min(grid->screenRows() > 0 ? grid->screenRows() : n, n - *next);
        write(grid, columns, *rest, *next, k, grid->Rows(), false);
        *next += k;
        return *next < n;
    });
    return out;
}

Load append(ui::FlexGrid* grid, const Columns& columns, db::Recordset& rs, int limit, bool keepRows) {
    int n = rs.RecordCount();
    const bool more = limit >= 0 && n > limit;
    if (more) n = limit;
    const int first = std::max(1, grid->Rows());
    Load out = write(grid, columns, rs, 0, n, first, keepRows);
    out.more = more;
    if (n > 0) grid->setRow(first + n - 1);
    return out;
}

} // namespace gridtable
