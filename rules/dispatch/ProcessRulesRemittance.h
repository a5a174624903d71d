#pragma once
#include <QString>

// Undoes an outsourced-repair remittance carried by an internal dispatch protocol:
// each service order of the remittance goes back to 382, its outsourcing control and
// dispatch are detached, then the remittance (with its order and items) and the RME
// (with its items) are deleted. Everything happens together or not at all.
void ESTORNAR_RMT_CTRLEPF(qint64 nrRmt, qint64 rme);

// Sets the status of one service order in OS and its four position tables, by the
// outsourcing operation and kind (exact text); an operation or kind without a status
// leaves the rows as they are. Returns 0.
int ESTORNAR_STATUS_OS(const QString& operation, const QString& kind, qint64 nrOs);
