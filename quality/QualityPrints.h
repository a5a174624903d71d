#pragma once
#include <QString>

namespace qcreports {

// Draws the printed quality-control report of a layout key ("RREL02" yield, "RREL03"
// external index, "RREL05" internal index) on the current printer from the workstation's
// print row, the key also being the footer code. Nothing is printed without a print row.
// Returns true when a document was printed.
bool IMPRIMIR_RELATORIO_VELDO(const QString& key, qint64 workstation, const QString& company);

} // namespace qcreports
