#pragma once
// The deletions of the purchase-order form as steps over values, each one transaction: a
// whole purchase with its stock units, stock and sale books, entry books and every expense
// linked to it; one item of a purchase with its units and book rows; and the abandoning of a
// supplier order with its items. A statement that fails midway leaves every row as it was.
#include "common/step/Step.h"

#include <QString>
#include <optional>

namespace orderdeletion {

// The purchase on screen: its number, its receipt (the RMR of its entry and sale books; none
// when it was never received) and, for one item, the item's part code.
struct Purchase {
    qint64 nCPRA = 0;
    std::optional<qint64> rmr;
    QString cPeca;
};

// The items a purchase holds now, and whether one of them has the part code: the only-item
// question is judged from them.
struct Items {
    int total = 0;
    bool has = false;
};
Items itemsOf(qint64 nCPRA, const QString& cPeca);

// The whole purchase (10 statements and the transaction's own); refused, with nothing
// written, when another workstation removed it first.
step::Result<> excluirCompra(const Purchase& p);

// One item (5 statements): refused, with nothing written, when it is the purchase's only item
// by now (the whole purchase goes then, through excluirCompra) or is gone.
step::Result<> excluirItem(const Purchase& p);

// The supplier order and its items (2 statements); refused when neither had a row.
step::Result<> abortarPedido(qint64 nrPcfor);

} // namespace orderdeletion
