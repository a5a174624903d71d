#pragma once
#include "forms/PendencyListing.h"

#include <QList>
#include <QString>
#include <optional>

namespace ui { class FlexGrid; }

// The printed listings of the fiscal-pendency report console: its analytic members as rows of
// the pendency listing frame, read by procedure name, and the one entry the console's print
// dispatch runs once per copy. Grid columns are those of the console's analytic grid.
namespace pendency {

// Every analytic member, those no dispatch cell selects included.
const QList<listing::Member>& members();
// The member of that procedure name; nullptr when the family has none.
const listing::Member* member(const QString& name);

// The grouped report, whose layout the grouping key chooses.
inline const QString kGroupedReport = QStringLiteral("RELATORIO_PDCIAFISCAL_SINTETICA");

// The grouped report's member for the grouping key and party scope over a grid laid out for
// them: the key's layout, each column at the position the console's grouped layout gives its
// value (a column the grid does not hold under that heading is left out); none when the key
// has no layout.
std::optional<listing::Member> groupedReport(const listing::Controls& controls, const ui::FlexGrid& grid);
// Whether the grouped report has a layout for the grouping key and party scope.
bool hasGroupedLayout(const QString& groupingKey, const QString& partyScope);

// Prints one copy of the named listing over the console's grid. The exit listing's document
// line names the entry date, pre-invoice and RMR of the grid it prints, whatever an earlier
// search left in the console's labels. The grouped report reads the grid at the positions the
// console's grouped layout gives each value for the grouping key. printed is false when
// nothing was begun: a name the family has not, or a grouped report whose key has no layout
// or whose grid has no group.
listing::Outcome IMPRIMIR(const QString& name, listing::Controls controls, const ui::FlexGrid& grid);

} // namespace pendency
