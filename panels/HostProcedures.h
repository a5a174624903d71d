#pragma once
#include "forms/Frame.h"
#include "forms/PendencyListing.h"

#include <QString>
#include <functional>

namespace ui { class FlexGrid; }
class PartySelector;
class ProductPanel;
class FiscalDocFilter;
class PeriodPanel;

// Host procedures that sit among the panels on their search tabs.
namespace hostproc {

// The item loader the RME screen's search runs, by the department's procedure
// code, the step and the RME kind.
enum class RmeLoader { Material, MaterialEstoque, Rme, None };
RmeLoader rmeSearchLoader(const QString& prc, const QString& pke, const QString& idtRme);

// The QC report console's consult button: starts the console over in its consult mode.
void BTCSTA_Click(FormFrame& console);
// The fiscal management console's procedure chooser: the procedure code of the
// chosen name, then the console rebuilt for "SELECAO". An empty name does nothing.
void CMBSELECAO_Click(FormFrame& console, const QString& procedureName);

// The RME screen's search button: the loader for the department and step, then the button hides.
void BTPESQUISAR_Click_RME(FormFrame& rme, const QString& idtRme, const std::function<void(RmeLoader)>& runLoader);
// The RME screen's record number: digits and Backspace; Enter shows the record the
// screen's validation accepts; every other key is swallowed. False when that check refused.
bool TXTNUMERO_KeyPress_RME(FormFrame& rme, int& key);
// The fiscal management console's RMR number: digits, Backspace and Enter.
void TXTRMR_KeyPress(FormFrame& console, int& key);
// The fiscal management console's export button: the result grid to a workbook, then the button hides.
void BTEXCEL_Click(FormFrame& console, const ui::FlexGrid& grid, QWidget* BTEXCEL);

// What a report console's printed listing echoes of its search panels: the company, the console's
// option (`title`), the party's name (none where the panel shows no name), the product, the fiscal
// document and the period, as the panels hold them; the console adds its own.
listing::Controls searchEcho(const QString& title, const PartySelector& party, const ProductPanel& product, const FiscalDocFilter& fiscal,
                             const PeriodPanel& period);

} // namespace hostproc
