#pragma once
// Customer purchase-order lines (FIN_OCC and its lines) and the service orders they back.
// A lookup that finds nothing gives back the refusal the screen shows.
#include "common/step/Result.h"

#include <QString>

// ---- Customer purchase-order lines ----
// The line backing the order: the one already reserved for it, else a free line (736) of the
// family from the customer's own purchase orders, reserved (739) only if still free; refused
// with rules::kOccNaoCadastrada when there is none.
step::Result<qint64> LASTREAR_OCC_OS(const QString& kind, qint64 customer, qint64 family, qint64 nrOs);
// The same reservation without the message, on the current transaction of the main database
// when one is open: a unit of work takes the line with the rest of its rows, or not at all.
qint64 TOMAR_OCC_OS(qint64 customer, qint64 family, qint64 nrOs);
// The line the reservation would give the order now, read only (0 when there is none).
qint64 OCC_LINHA_DISPONIVEL(qint64 customer, qint64 family, qint64 nrOs);
namespace rules {
// The message of an order no purchase-order line backs.
extern const QString kOccNaoCadastrada;
}
// The purchase order of an active line; refused with rules::kOccNaoCadastrada for a line that is
// not active or has no purchase order.
step::Result<qint64> VERIFICAR_OCC_ITEM(qint64 idocc);
qint64 OBTER_NR_OCC(const QString& occ);
QString OBTER_PRAZO_OCC(qint64 nrOcc);

