#include "forms/GridFill.h"
#include "base/RuntimeError.h"
#include "platform/Form.h"

#include <algorithm>
#include <vector>

namespace gridtable {

ui::FlexGrid* gridOf(ui::Form* form, const QString& name) {
    auto* g = qobject_cast<ui::FlexGrid*>(form->member(name));
    if (!g) throw ui::RuntimeError(QStringLiteral("membro inexistente: ") + name);
    return g;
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
