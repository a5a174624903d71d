#pragma once
#include "forms/PendencyListing.h"

#include <QList>
#include <QString>

// The fiscal management console's print dispatch and its eight pendency listings: the filters
// in use give a report code (a decision table), the code names one member of the pendency
// listing family (a code -> member table), and the member prints the console's pendency grid.
namespace gerencia {

// What the report code reads of the console: whether each filter is set.
struct ReportFilters {
    bool party = false;      // CMBRAZAOSOCIAL shows a name
    bool product = false;    // LBLCODPROD
    bool document = false;   // TXTDOCFISCAL
    bool date = false;       // MSKDTDOCFISCAL holds a date
};

// DEFINIR_RELATORIOS: the first row of the decision table the filters match; "4" to "9".
QString reportCode(const ReportFilters& f);

struct Listing {
    QString code;             // LBLcRelVnt
    listing::Member member;
};
// The eight members, in code order ("4" to "11"); "10" and "11" no filters choose.
const QList<Listing>& listings();
// The member of a report code; nullptr when the code has none.
const listing::Member* memberOf(const QString& code);

} // namespace gerencia
