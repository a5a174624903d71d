#pragma once
#include "common/step/Result.h"

#include <QString>

// Undoes an outsourced-repair remittance carried by an internal dispatch protocol:
// each service order of the remittance goes back to 382, its outsourcing control and
// dispatch are detached, then the remittance (with its order and items) and the RME
// (with its items) are deleted. Everything happens together or not at all: refused, nothing of
// it is written, and a caller inside a step of its own passes the refusal on.
step::Result<> ESTORNAR_RMT_CTRLEPF(qint64 nrRmt, qint64 rme);

// Sets the status of one service order in OS and its four position tables, by the
// outsourcing operation and kind (exact text); an operation or kind without a status
// leaves the rows as they are. Gives back 0.
step::Result<int> ESTORNAR_STATUS_OS(const QString& operation, const QString& kind, qint64 nrOs);
