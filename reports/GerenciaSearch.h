#pragma once
#include "common/GridTable.h"
#include "common/SqlText.h"
#include "reports/PendencySearch.h"

#include <QDate>

// The fiscal management console's pendency search: the return ledger's active rows up to
// status 600 that pass the console's filters (the report console's filter table), one grid
// row per ledger row in the nineteen columns of its pendency grid, with the days each unit's
// service order has waited. One statement; every value is bound.
namespace gerencia {

enum PendencyColumn {
    P_ID, P_OS, P_CODIGO, P_PRODUTO, P_PN, P_SERIE, P_CTRLI, P_RMR, P_NR_NFE, P_DT_NFE, P_RAZAO, P_CCSP, P_DM, P_SITITEM,
    P_OCC, P_SETOR, P_SPK, P_DIAS, P_STATUS, P_COLUMNS
};

// The pendency grid's column table; "DIAS" counts up to the working date.
gridtable::Columns pendencyColumns(const QDate& workingDate);
SqlText pendencyStatement(const pendency::Filter& f);

} // namespace gerencia
