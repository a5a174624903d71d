#pragma once
// What an action of the purchase-request form hands to the code that records it, named after
// the labels, boxes and lists that hold it on the screen. The screen fills a fresh value for
// each action; the writers put back what they made (the new number, the new status) and the
// screen takes it back.
#include "common/step/Record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

struct RequestStep {
    // Step and state; the form's code.
    QString LBLPKE, LBLPROCESSO, LBLCFS;
    // The request: number ("NOVO" while a new one is typed), type, stock type, department,
    // urgency, justification and the next status.
    QString LBLnScpra, LBLIDtSCPRA, LBLCODESTQ, LBLDOE, CMBSTATUSSCPRA, TXTJUSTIFICATIVA, LBLSPK_NEW;
    // The request's status as the screen last read or wrote it.
    QString LBLSPK;
    // The item on the item panel: product, item number, new quantity and urgency.
    QString LBLCODPROD, LBLITEM, TXTQTDENOVA, CMBSTATUS_ITEM;
    // What the item grid showed: the version of the item on the panel and of every item of the
    // request, in the grid's order (scpra::itemVersion); a writer finds the rows as shown or
    // writes nothing.
    QString itemShown;
    QStringList itemsShown;
    // Names shown on the header, staged for the printout.
    QString LBLTIPOSCPRA, LBLCOMPRADOR, LBLDEPARTAMENTO, LBLFC_DT_HR_EM_SCPRA;

    // Who acts, where and when: the signed-in user and access level, the workstation, the
    // working date and the time of the action; the screen's title and the caller's context.
    qint64 cus = 0;
    int accessLevel = 0;
    qint64 workstation = 0;
    QDate date;
    QTime time;
    QString formTitle, previousContext;

    // The texts the writers take as numbers, read once through the label table.
    std::optional<qint64> pke, nScpra, tipo, estoque, depto, spkNew, spk, codprod, item;
    std::optional<Money> qtde;
};

// The labels of the table by name, each with its typed field where the writers read a number.
const step::Labels<RequestStep>& requestLabels();
