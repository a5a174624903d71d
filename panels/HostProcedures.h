#pragma once
#include "common/Frame.h"

#include <QString>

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

} // namespace hostproc
