#pragma once
#include "common/step/Result.h"

#include <QString>

// Item checks of a receipt protocol (RMR) and the status writes of its stock-relation
// book and fiscal document.

// "S" when no item of the RMR stands at a status other than 421 or 999, else "N".
QString VERIFICAR_RMR_RELDADOS(qint64 rmr);
// "S" when every item has left receiving (110, 200, 299, 300, 421 or 999), else "N".
QString VERIFICAR_RMR_RELDADOS_STATUS(qint64 rmr);
// Stock type TE of the RMR's purchase record; 0 when there is none.
int OBTER_TE_COMPRA(qint64 rmr);
// Sets the step's status on the RMR's rows of the book of its stock type (none for
// type 0), on its entry fiscal document and on that document's items, as one step; refused,
// with nothing written, when the step or stock type has no entry in the status table.
step::Result<> ATUALIZAR_STATUS_LIVRO_ESTOQUE(qint64 rmr, int stockType, int pke);
// Sets the status on a fiscal document and all its items, as one step.
step::Result<> ATUALIZAR_STATUS_DOC_FISCAL(qint64 nrFiscal, int pke, qint64 spk);
