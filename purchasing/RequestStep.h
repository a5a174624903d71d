#pragma once
// What an action of the purchase-request form hands to the code that records it: the values
// of its labels, boxes and lists, typed. The screen takes a fresh record for each action
// through the table (requestFields), the writers put back what they made (the new number, the
// new status) and the screen shows it back through the same table.
#include "common/step/Record.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

// The state of the form an action runs in, as far as the writers tell states apart.
enum class RequestState { Other, Alterar, Aprovar, Reprovar, Concluir };

// The form's state of that name ("ALTERAR", "APROVAR", ...); Other for any the writers do not
// tell apart.
RequestState requestStateOf(const QString& formState);

struct RequestStep {
    // Step and state; the form's code.
    std::optional<qint64> pke;
    RequestState state = RequestState::Other;
    std::optional<qint64> cfs;
    // The request: number (none while a new one is typed), type, stock type, department,
    // urgency, justification and the next status.
    std::optional<qint64> nScpra, tipo, estoque, depto;
    QString statusPedido, justificativa;
    std::optional<qint64> spkNew;
    // The request's status as the screen last read or wrote it.
    std::optional<qint64> spk;
    // The item on the item panel: product, item number, new quantity (unread: a text typed
    // that is no quantity) and urgency.
    std::optional<qint64> codprod, item;
    std::optional<Money> qtde;
    bool qtdeUnread = false;
    QString statusItem;
    // What the item grid showed: the version of the item on the panel and of every item of the
    // request, in the grid's order (scpra::itemVersion); a writer finds the rows as shown or
    // writes nothing.
    QString itemShown;
    QStringList itemsShown;
    // Names shown on the header, staged for the printout: the request's type, the buyer, the
    // department and when it was issued.
    QString tipoNome, comprador, departamento, emitida;

    // Who acts, where and when: the signed-in user and access level, the workstation, the
    // working date and the time of the action; the screen's title and the caller's context.
    qint64 cus = 0;
    int accessLevel = 0;
    qint64 workstation = 0;
    QDate date;
    QTime time;
    QString formTitle, previousContext;
};

// The controls the record is taken from and shown on, each with its field.
const step::Fields<RequestStep>& requestFields();
