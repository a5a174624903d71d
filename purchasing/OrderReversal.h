#pragma once
// The reversal of a purchase order as a step over values: the log row with its insert's own
// key, its detail row and the order's forecast rows, in one transaction. The order (its link
// and its own row) leaves 770 for 115 ("AGUARDANDO ESTORNO"), which no step admits again; its
// forecast rows go with it.
#include "common/step/Step.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace orderreversal {

inline constexpr int kAberta = 770;
inline constexpr int kEstornada = 115;

// What the reversal panel hands over: the step, the order number, the reason's code and the
// justification; who reverses it and when.
struct Reversal {
    std::optional<qint64> pke, ocf, ces;
    QString justificativa;
    qint64 cus = 0;
    QDate date;
    QTime time;
};

// A confirmed reversal (6 statements and the transaction's own), giving back the reversal
// logged; refused, with nothing written, without an order or when the order is no longer open.
step::Result<qint64> estornar(const Reversal& r);

} // namespace orderreversal
