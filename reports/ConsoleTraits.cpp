#include "reports/ReportConsole.h"

namespace {

// The report consoles, a row each: the fiscal management console (its result on tab 2) and
// the fiscal-pendency report console (its result on tab 7).
QList<ConsoleTraits> table() {
    QList<ConsoleTraits> rows{
        {140, "GERENCIA FISCAL", "GERENCIA FISCAL", Host::GerenciaFiscal, false, false, 2,
         {"LBLCRS", "LBLIDtRS", "LBLIDcRS", "LBLCMZ", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLMODARQFISCAL"}},
        {147, "RELATORIO VIZOR", "RELATORIOS VIZOR", Host::RelatorioVizor, true, true, 7,
         {"LBLCRS", "LBLIDtRS", "LBLCMZ", "LBLMATRIZ", "LBLESPECIE", "LBLIDcRS", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLPRNFE", "LBLRMR",
          "LBLDT_NFE", "LBLEQP", "LBLCLPROD"}},
    };
    return rows;
}

} // namespace

const ConsoleTraits& consoleTraits(int formCode) {
    static const QList<ConsoleTraits> rows = table();
    for (const ConsoleTraits& t : rows)
        if (t.formCode == formCode) return t;
    return rows.front();
}
