#include "reports/GerenciaListings.h"
#include "reports/ReportConsole.h"

namespace {

// The report consoles, a row each: the fiscal management console (its result on tab 2) and
// the fiscal-pendency report console (its result on tab 7).
QList<ConsoleTraits> table() {
    QList<ConsoleTraits> rows{
        {140, "GERENCIA FISCAL", "GERENCIA FISCAL", Host::GerenciaFiscal, false, false, 2,
         {"LBLCRS", "LBLIDtRS", "LBLIDcRS", "LBLCMZ", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLMODARQFISCAL"},
         // The four codes the older console gave two handlers each are told apart here.
         {{"Form_Load", 0},
          {"CMBSETOR_Click", 11},
          {"CMBSTATUS_Click", 12},
          {"TXTNR_OS_KeyPress", 13},
          {"CMBDATA_KeyPress", 15},
          {"CMBPROCESSO_Click", 16},
          {"BTIMPRESSAO_Click", 17},
          {"BTPESQUISAR_Click", 18},
          {"CMBORDENAR_Click", 19},
          {"IMPRESSAO", 21},
          {"CARREGAR_GRIDRELFISCALRETORNO", 22},
          {"AJUSTAR_GRIDPENDENCIA", 23},
          {"AJUSTAR_GRIDRELFISCALRETORNO_GERAL", 24},
          {"CARREGAR_GRIDRELFISCALRETORNO_GERAL", 25},
          {"CARREGAR_GRIDPENDENCIA", 26},
          {"AJUSTAR_GRIDDADOS", 27},
          {"CARREGAR_GRIDRELLFENTRADA", 28},
          {"AJUSTAR_GRIDRELLFENTRADA", 29},
          {"CARREGAR_GRIDRELFISCALRET", 30},
          {"DEFINIR_RELATORIOS", 77},
          {"CMBSELECAO_Click", 46},
          {"TXTRMR_KeyPress", 69},
          {"BTEXCEL_Click", 80},
          {"BTAJUDA_Click", 100, "BTAJUDA_Click "},
          {"BTCANCELAR_Click", 101, "btcancelar_Click "}},
         {}},
        {147, "RELATORIO VIZOR", "RELATORIOS VIZOR", Host::RelatorioVizor, true, true, 7,
         {"LBLCRS", "LBLIDtRS", "LBLCMZ", "LBLMATRIZ", "LBLESPECIE", "LBLIDcRS", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLPRNFE", "LBLRMR",
          "LBLDT_NFE", "LBLEQP", "LBLCLPROD"},
         {{"CARREGAR_COMBO", 4, "CMBOPCAO_Click"},
          {"CMBOPCAO_KeyPress", 24},
          {"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", 59, "'CARREGAR_GRIDPDCIA_FISCAL_DETALHADA "},
          {"AJUSTAR_GRIDPENDENCIA_FISCAL", 60},
          {"IDENTIFICAR_RELATORIO", 87},
          {"OPTANALITICO_Click", 88},
          {"OPTSINTETICO_Click", 89},
          {"BTCANCELAR_Click", 101, "BTCancelar_Click"},
          {"CARREGAR_GRIDPDCIA_FISCAL", 109, "'CARREGAR_GRIDPDCIA_FISCAL"},
          {"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", 126, "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA "},
          {"GRAVAR_ZXTEMP_RELDEREC", 127, "'CARREGAR_GRIDPDCIA_FISCAL"},
          {"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", 128, "AJUSTAR_GRIDPENDENCIA_FISCAL"},
          {"BTIMPRIMIR_Click", 504},
          {"BTEXCEL_Click", 506},
          {"IMPRESSAO", 507},
          {"BTPESQUISAR_Click", 510},
          {"CMBORDENAR_Click", 500, nullptr, "K-0151-"},
          {"LBLMORDENAR_Click", 501, nullptr, "K-0151-"},
          {"CMBGRID_KeyPress", 502, "CMBGRID_KeyPress ", "K-0151-"}},
         {}},
    };
    // The fiscal management console's listings trap under their own codes.
    for (const gerencia::Listing& l : gerencia::listings()) rows[0].listingCodes.insert(l.member.name, {l.member.errorCode, l.member.name});
    return rows;
}

} // namespace

const ConsoleTraits& consoleTraits(int formCode) {
    static const QList<ConsoleTraits> rows = table();
    for (const ConsoleTraits& t : rows)
        if (t.formCode == formCode) return t;
    return rows.front();
}
