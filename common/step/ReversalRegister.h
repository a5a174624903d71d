#pragma once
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

// Writes the register's row and its details (none: only the row); answers the register's number.
// A justification holding a control character refuses the step.
qint64 registerReversal(const ReversalEntry& e, const QList<ReversalDetail>& details);

} // namespace step
