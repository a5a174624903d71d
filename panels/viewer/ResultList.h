#pragma once
#include "common/GridTable.h"
#include "common/KeysetPages.h"
#include "common/ListParts.h"
#include "common/SqlText.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace ui { class FlexGrid; class Label; }

// The result list of the viewers: the records a filter or a key that names several records
// finds, one grid row each from a column table, their count on a label, and the record of
// the row the user picks, handed to the screen as data (never read back from the cells).
namespace viewer {

struct ResultProfile {
    gridtable::Columns columns;
    int cols = -1;                  // columns the grid has; those beyond the table stay empty
    QString countPrefix, countSuffix;   // the count label: prefix + rows + suffix
    // Said when nothing is found.
    QString emptyText, emptyTitle;
    int emptyIcon = 0;
    QString connection = QStringLiteral("VANTORIS");
    // The rows kept as data (records(), chosen()); a list that no code reads back keeps only the
    // grid's cells, so a long one costs no more.
    bool keepRows = true;
    // A work queue: the screen's state shows and hides its grid, so a load leaves the grid as
    // shown or hidden as it was, and the first column stays current (no new cell is selected).
    bool queue = false;
    // A list read in parts and longer than its first screen is counted up to this many rows; 0:
    // not counted (a list whose count would read each of its rows through a join), told
    // "mais de" the rows shown until its last part is.
    int countedUpTo = parts::kCountedUpTo;
};

// A list read a screen at a time: its first screen at once, each next one as the user scrolls
// to the end of the grid, read from where the last ended.
struct ResultPages {
    static constexpr int kScreen = parts::kScreen;
    std::shared_ptr<keyset::Pages> pages;
    int screen = kScreen;
    // The whole list's count where it is known without reading the list; otherwise the count
    // label says "mais de" this many (or the rows shown, when more) until the last part is read.
    std::optional<int> total;
    int moreThan = 0;
    // Runs each later part the way the screen runs its handlers (its error trap).
    std::function<void(const std::function<void()>&)> trap;
};

class ResultList {
public:
    ResultList(ui::FlexGrid* grid, ui::Label* count) : m_grid(grid), m_count(count) {}

    // The header row alone.
    void layout(const ResultProfile& p);
    // Lays the grid out, runs the one statement and writes a row per record; the count label
    // says how many. Nothing found: the message is said and the grid keeps its header alone.
    // Returns the number of records.
    int load(const ResultProfile& p, const SqlText& sql);
    // As load(), a part at a time: the list's first screen (`screen` rows) now, the next one
    // whenever the grid is scrolled to its end (the grid's more rows), each read where the last
    // ended. A list longer than its first screen is counted up to the profile's bound and told
    // "mais de N" beyond, until its last part is shown. `around` runs the fetch of each
    // later part (the screen's error trap, and what the screen shows of the rows it adds); none:
    // the fetch alone. Returns the rows shown.
    using Around = std::function<void(const std::function<void()>& fetch)>;
    int loadParts(const ResultProfile& p, parts::List list, Around around = {}, int screen = parts::kScreen);
    // Every part not shown yet, now (before the list is printed or exported whole).
    void loadAll();
    // Whether the grid holds the whole list.
    bool complete() const { return !m_list; }
    // The list's rows in the grid.
    int shown() const { return m_shown; }
    // As load(), a screen at a time from ranges of an index read one after the other (a list
    // whose order no one list of keys gives): the first screen now, the others as the grid is
    // scrolled to its end, their rows appended and kept as the first ones. Returns the rows shown.
    int load(const ResultProfile& p, ResultPages pages);
    // Whether rows of the list are still to come.
    bool hasMore() const;

    const QList<gridtable::DataRow>& records() const { return m_rows; }
    // The record a grid row shows; nothing for the header row or a row past the records.
    std::optional<gridtable::DataRow> record(int gridRow) const;
    // The record of the grid's current row.
    std::optional<gridtable::DataRow> chosen() const;

private:
    // Appends the next part; false when none remains after it.
    bool appendPart(bool keepRow);
    void showCount();
    void showCount(const ResultProfile& p, const ResultPages& pages, bool more);
    ui::FlexGrid* m_grid;
    ui::Label* m_count;
    QList<gridtable::DataRow> m_rows;
    // The list still being read (none once its last part is shown), its profile, how many rows
    // it holds when counted (up to the bound) and the rows shown.
    std::shared_ptr<parts::List> m_list;
    ResultProfile m_profile;
    int m_screen = parts::kScreen;
    std::optional<int> m_counted;
    int m_shown = 0;
};

} // namespace viewer
