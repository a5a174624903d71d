#pragma once
#include "common/step/PlainText.h"

#include <QList>
#include <QString>
#include <QVariant>

// The reversal register every reversal step writes inside its transaction: one row of what was
// reversed, under which step, by whom, when and why (SIS_REG_ESTORNO), and a row for each thing
// the reversal changed (SIS_REG_ESTORNO_DETALHE).
namespace step {

struct ReversalEntry {
    QVariant pke;             // the reversal's process step
    QString ctrl;             // the kind of control reversed ("OS", "RME", "RMR", "OCF")
    QVariant nrCtrl;          // its number
    QVariant ces;             // the reason's code
    QVariant justification;
    QVariant cus;             // the user
    QVariant date, time;      // the workstation's day and time
};

struct ReversalDetail {
    QString table, field;
    QVariant information;
};

// The justification as its column holds it (TEXT): a text of many lines, whoever writes it. A
// step whose screen takes it in a box of one line checks it as one first.
inline const TextField kJustification{QStringLiteral("A JUSTIFICATIVA DO ESTORNO"), 16383, Lines::Many, kTextBytes};
// The same justification as those screens take it.
inline const TextField kJustificationOneLine{kJustification.name, kJustification.chars, Lines::One, kJustification.bytes};

// Writes the register's row and its details (none: only the row); answers the register's number.
// A justification its column cannot hold refuses the step.
qint64 registerReversal(const ReversalEntry& e, const QList<ReversalDetail>& details);

} // namespace step
