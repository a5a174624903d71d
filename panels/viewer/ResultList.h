#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"

#include <QList>
#include <QString>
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

    const QList<gridtable::DataRow>& records() const { return m_rows; }
    // The record a grid row shows; nothing for the header row or a row past the records.
    std::optional<gridtable::DataRow> record(int gridRow) const;
    // The record of the grid's current row.
    std::optional<gridtable::DataRow> chosen() const;

private:
    ui::FlexGrid* m_grid;
    ui::Label* m_count;
    QList<gridtable::DataRow> m_rows;
};

} // namespace viewer
