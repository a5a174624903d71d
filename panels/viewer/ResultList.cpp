#include "panels/viewer/ResultList.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

namespace viewer {

void ResultList::layout(const ResultProfile& p) {
    gridtable::layout(m_grid, p.columns, p.cols);
    m_rows.clear();
}

int ResultList::load(const ResultProfile& p, const SqlText& sql) {
    layout(p);
    {
        shared::ConnectionScope conn(p.connection);
        db::Recordset rs(sql.text, sql.params);
        if (!rs.EOF_()) m_rows = gridtable::fill(m_grid, p.columns, rs).rows;
    }
    if (m_rows.isEmpty()) {
        if (!p.emptyText.isEmpty()) ui::MsgBox(p.emptyText, ui::vbOKOnly | p.emptyIcon, p.emptyTitle);
        return 0;
    }
    if (m_count) {
        m_count->setCaption(p.countPrefix + QString::number(m_rows.size()) + p.countSuffix);
        m_count->setVisible(true);
    }
    return int(m_rows.size());
}

std::optional<gridtable::DataRow> ResultList::record(int gridRow) const {
    if (gridRow < 1 || gridRow > m_rows.size()) return std::nullopt;
    return m_rows.at(gridRow - 1);
}

std::optional<gridtable::DataRow> ResultList::chosen() const { return record(m_grid->Row()); }

} // namespace viewer
