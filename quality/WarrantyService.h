#pragma once
#include "forms/ListingConsole.h"
#include "quality/QualityReports.h"

#include <QList>
#include <QString>

namespace ui { class FlexGrid; }

// The warranty-service report: the grid of the orders whose return-ledger row sits under
// a warranty-service account (316, 416, 516), its printed listings by grouping, and the
// grouping key the print chooses them by.
namespace warranty {

// Grid columns (row 0 holds the headings).
enum Col { ITEM, OS, CTRLI, SERIE, CODIGO, PRODUTO, PN_CLIENTE, RAZAO, NFE, DT_NFE, DT_EM, CCSP, COLS };

// The service accounts a report code of the warranty step narrows to: "96" 316, "97" 416,
// "98" 516, any other code all three.
QList<int> accountsOf(const QString& reportCode);

void AJUSTAR_GRIDGARANTIA(ui::FlexGrid& grid);
// Lays out and loads the grid from the filters (one row per order); returns the rows loaded.
int CARREGAR_GRIDGARANTIA_SERVICO(ui::FlexGrid& grid, const qcreports::Filters& f);

// The grouping key of the print, from which filters are set.
QString IDENTIFICAR_RELATORIO(const QString& crs, const QString& docNumber, const QString& codprod);
// The listing of a grouping key; nullptr for "GERAL" and any other key.
const listing::Member* memberFor(const QString& agruparPor);
// The seven members of the family the warranty-service report prints.
const QList<listing::Member>& members();

} // namespace warranty
