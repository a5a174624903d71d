#pragma once
#include "common/step/Result.h"
#include "quality/VerdictUnit.h"

#include <QStringList>
#include <optional>

// Reversal of a recorded service-order verdict (step 9310).
namespace veldo {

// What the reversal frame holds besides the order of the unit.
struct ReversalRequest {
    QStringList reasons;           // the reasons offered (CMBJUSTIFICATIVA's list)
    QString reason;                // the chosen reason's text
    std::optional<qint64> ces;     // its code (OBTER_CES)
    QString justification;         // the free justification (TXTJUSTIFICATIVA)
};

// STATUS texts of the active ZTR_ESTORNO rows of the step, ascending.
QStringList CARREGAR_JUSTIFICATIVAS(std::optional<qint64> pke);
// Code CES of the first reason with that text: 0 when none; nothing for an empty text.
std::optional<qint64> OBTER_CES(const QString& reason);

// The frame's check and whether the order can still be reversed (read, not locked): refused
// with what the user is told. The screen asks for confirmation naming the order once it passes.
step::Result<> CONSISTE_ESTORNO(const VerdictUnit& u, const ReversalRequest& r);
// The question the screen asks before the reversal.
QString confirmationOf(const VerdictUnit& u);
// The message of a reversal done.
extern const QString kEstornado;

// Reverses the verdict as one step: log row and detail, position back in the quality-control
// queue, release and billing detail removed, revenue line marked reversed, purchase-order line
// freed when the verdict tied it. Gives back the reversal log's number, or the refusal when the
// unit has gone further or nothing is left to reverse (nothing written, the unit as handed).
step::Result<qint64> ESTORNAR_VEREDITO(VerdictUnit& u, const ReversalRequest& r);

} // namespace veldo
