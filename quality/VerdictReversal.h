#pragma once
#include "quality/VerdictUnit.h"

#include <QStringList>

// Reversal of a recorded service-order verdict (step 9310).
namespace veldo {

// What the reversal frame holds besides the order labels of the unit.
struct ReversalRequest {
    QStringList reasons;        // the reasons offered in CMBJUSTIFICATIVA
    QString CMBJUSTIFICATIVA;   // the chosen reason text
    QString LBLCES;             // its code (OBTER_CES)
    QString TXTJUSTIFICATIVA;   // the free justification
    QString LBLREGESTORNO;      // key of the log row written
};

// STATUS texts of the active ZTR_ESTORNO rows of the step, ascending.
QStringList CARREGAR_JUSTIFICATIVAS(const QString& pke);
// Code CES of the first reason with that text; "0" when none or empty, "" for an empty text.
QString OBTER_CES(const QString& reason);

// Checks the frame, asks for confirmation naming the order, and reverses the verdict in one
// transaction: log row and detail, position back in the quality-control queue, release and
// billing detail removed, revenue line marked reversed, purchase-order line freed when the
// verdict tied it. Refused with a message when the unit has gone further or nothing is left
// to reverse. True only when something was reversed.
bool ESTORNAR_VEREDITO(VerdictUnit& u, ReversalRequest& r);

} // namespace veldo
