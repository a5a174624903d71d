/*
 * Fills a grid with the records a statement or a paged list yields and words their number on a
 * label. Each way of loading starts with layout(), which clears what the previous list left, then
 * stores the profile that later parts and the count read. A list with more to come leaves a
 * callback on the grid, which appends the next part and rewrites the count. While m_list is set,
 * parts of a loadParts() list are still unread; dropping it is what turns the label to the exact
 * number of rows.
 */
#include "panels/viewer/ResultList.h"
#include "common/SharedAccess.h"
#include "forms/GridFill.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/FlexGrid.h"
#include "platform/Ui.h"

namespace viewer {

void ResultList::layout(const ResultProfile& p) {
    // Read before the layout so that a queue's hidden grid is hidden again, whatever the layout
    // did to it.
    const bool hidden = m_grid->isHidden();
    gridtable::layout(m_grid, p.columns, p.cols);
    if (p.queue) {
        if (hidden) m_grid->setVisible(false);
        m_grid->setCol(0);
    }
    m_rows.clear();
    // The old list goes here, so loadParts() must set its own after calling layout().
    m_list.reset();
    m_counted.reset();
    m_shown = 0;
}

int ResultList::load(const ResultProfile& p, const SqlText& sql) {
    layout(p);
    m_profile = p;
    {
        shared::ConnectionScope conn(p.connection);
        db::Recordset rs(sql.text, sql.params);
        if (!rs.EOF_()) {
            gridtable::Load l = gridtable::fill(m_grid, p.columns, rs, -1, p.keepRows);
            m_rows = std::move(l.rows);
            m_shown = l.count;
        }
    }
    // Tests m_shown, not m_rows, which holds nothing when the profile keeps no rows.
    if (m_shown == 0) {
        if (!p.emptyText.isEmpty()) ui::MsgBox(p.emptyText, ui::vbOKOnly | p.emptyIcon, p.emptyTitle);
        return 0;
    }
    showCount();
    return m_shown;
}

int ResultList::loadParts(const ResultProfile& p, parts::List list, Around around, int screen) {
    layout(p);
    m_profile = p;
    m_screen = std::max(1, screen);
    m_list = std::make_shared<parts::List>(std::move(list));
    bool more = false;
    {
        shared::ConnectionScope conn(p.connection);
        more = appendPart(false);
        // A longer list is counted as far as the bound, never further.
        if (more && m_count && p.countedUpTo > 0) {
            const SqlText c = m_list->countUpTo(p.countedUpTo);
            m_counted = int(db::scalar(c.text, c.params).toLongLong());
        }
    }
    if (m_shown == 0) {
        if (!p.emptyText.isEmpty()) ui::MsgBox(p.emptyText, ui::vbOKOnly | p.emptyIcon, p.emptyTitle);
        return 0;
    }
    if (more)
        m_grid->setMoreRows([this, around] {
            // Filled by reference, so `around` has to run the fetch before it returns, not queue
            // it for later.
            bool left = false;
            const std::function<void()> fetch = [this, &left] {
                left = appendPart(true);
                showCount();
            };
            if (around) around(fetch);
            else fetch();
            return left;
        });
    showCount();
    return m_shown;
}

bool ResultList::appendPart(bool keepRow) {
    if (!m_list) return false;
    const SqlText s = m_list->next(m_screen);
    const int row = m_grid->Row();
    shared::ConnectionScope conn(m_profile.connection);
    db::Recordset rs(s.text, s.params);
    const gridtable::Load l = gridtable::append(m_grid, m_profile.columns, rs, m_screen, m_profile.keepRows);
    // The row the user stands on stays current while rows arrive under it.
    if (keepRow) m_grid->setRow(row);
    if (m_profile.keepRows) m_rows += l.rows;
    m_shown += l.count;
    if (!l.more) {
        // Dropped before the callers write the count, which then shows m_shown as final.
        m_list.reset();
        return false;
    }
    // Puts the recordset back on the last row written, from which the next part continues: after 3
    // rows, MoveFirst and two MoveNext stand on the third.
    rs.MoveFirst();
    for (int i = 1; i < l.count; ++i) rs.MoveNext();
    m_list->passed(rs);
    return true;
}

void ResultList::loadAll() {
    if (m_list) {
        // The rest in one statement: the list is wanted whole.
        const SqlText s = m_list->rest();
        const int row = m_grid->Row();
        shared::ConnectionScope conn(m_profile.connection);
        db::Recordset rs(s.text, s.params);
        const gridtable::Load l = gridtable::append(m_grid, m_profile.columns, rs, -1, m_profile.keepRows);
        m_grid->setRow(row);
        if (m_profile.keepRows) m_rows += l.rows;
        m_shown += l.count;
        m_list.reset();
    }
    // Nothing is left to fetch, so scrolling to the end must no longer call back.
    m_grid->setMoreRows({});
    showCount();
}

// With a bound of 500, a count of 320 reads "320"; a count over the bound reads "mais de 500", and
// "mais de 620" once 620 rows are shown.
void ResultList::showCount() {
    if (!m_count) return;
    QString n;
    if (!m_list) n = QString::number(m_shown);
    else if (m_counted && *m_counted <= m_profile.countedUpTo) n = QString::number(*m_counted);
    else n = QStringLiteral("mais de ") + QString::number(std::max(m_profile.countedUpTo, m_shown));
    m_count->setCaption(m_profile.countPrefix + n + m_profile.countSuffix);
    m_count->setVisible(true);
}

int ResultList::load(const ResultProfile& p, ResultPages pages) {
    layout(p);
    m_profile = p;
    // Holds its own copy of the columns, as the grid's callback uses it long after this call has
    // returned.
    const auto sink = [this, columns = p.columns](db::Recordset& rs) {
        const gridtable::Load l = gridtable::append(m_grid, columns, rs);
        m_rows += l.rows;
        m_shown += l.count;
    };
    const bool more = pages.pages->next(pages.screen, sink);
    if (m_rows.isEmpty()) {
        if (!p.emptyText.isEmpty()) ui::MsgBox(p.emptyText, ui::vbOKOnly | p.emptyIcon, p.emptyTitle);
        return 0;
    }
    // The header is row 0, so this number is the row of the last record loaded.
    m_grid->setRow(int(m_rows.size()));
    showCount(p, pages, more);
    if (!more) return int(m_rows.size());
    // The copied `pages` shares its reader through the pointer, so each call goes on where the
    // previous part stopped.
    m_grid->setMoreRows([this, p, pages, sink] {
        bool left = false;
        // The row the user stands on stays current while rows arrive under it.
        const int row = m_grid->Row();
        const auto part = [&] {
            left = pages.pages->next(pages.screen, sink);
            showCount(p, pages, left);
        };
        if (pages.trap) pages.trap(part);
        else part();
        m_grid->setRow(row);
        return left;
    });
    return int(m_rows.size());
}

// Asked of the grid because a list loaded from ResultPages never sets m_list.
bool ResultList::hasMore() const { return m_grid->hasMoreRows(); }

void ResultList::showCount(const ResultProfile& p, const ResultPages& pages, bool more) {
    if (!m_count) return;
    const int shown = int(m_rows.size());
    // Past the last part the rows shown are the count.
    const QString count = !more ? QString::number(shown)
                          : pages.total ? QString::number(*pages.total)
                                        : QStringLiteral("mais de ") + QString::number(std::max(pages.moreThan, shown));
    m_count->setCaption(p.countPrefix + count + p.countSuffix);
    m_count->setVisible(true);
}

// Grid row 1 is record 0. Without kept rows m_rows is empty and no row yields a record.
std::optional<gridtable::DataRow> ResultList::record(int gridRow) const {
    if (gridRow < 1 || gridRow > m_rows.size()) return std::nullopt;
    return m_rows.at(gridRow - 1);
}

std::optional<gridtable::DataRow> ResultList::chosen() const { return record(m_grid->Row()); }

} // namespace viewer
