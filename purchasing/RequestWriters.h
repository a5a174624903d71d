#pragma once
// What the purchase-request form writes, each action one unit of work over the values the
// screen hands over (RequestStep): each gives back what it wrote, or the refusal, after the
// rollback, for the screen to show; nothing of a refused action stays.
//
//   salvar       the new header (1 statement)
//   gravarItem   an item's quantity, or the supervisor's position on it (2)
//   excluirItem  one item, never the request's last (3)
//   concluir     the request's status and justification, and its work-queue row (5 to 7)
//   encerrar     the request's work-queue row (4)
//   anular       the request, all its items and its work-queue row, annulled (4)
//   imprimir     the workstation's print staging rows (5)
//
// Each carries what the screen showed: the request's status (spk) and the versions of the
// items the grid showed; a request or item another workstation changed since refuses with
// nothing written (moved), and the screen reads it again. A step that moves the request moves
// its work-queue row in the same transaction.
#include "common/step/Step.h"
#include "purchasing/RequestStep.h"

#include <QString>
#include <optional>

namespace scpra {

inline constexpr int kAguardaSupervisor = 150;   // the request waits for the supervisor
inline constexpr int kAprovada = 151;            // request or item approved
inline constexpr int kReprovado = 163;           // item rejected
inline constexpr int kConcluidaComReprova = 990; // request concluded with a rejected item

// The next status of a step in a state: 705 by the access level (above 2: approved), 706 by
// the supervisor's position and, when concluding, by the items (any rejected: 990); nothing
// for any other step or state.
std::optional<int> nextStatus(std::optional<qint64> pke, RequestState state, int accessLevel, bool anyItemRejected);

// The work-queue comment of a row entering the queue at a step, by the screen's title and
// the caller's context.
QString queueComment(qint64 pke, const QString& formTitle, const QString& previousContext);

// salvar gives back the new request's number; every action leaves in the record what it made
// (number, status), and a refused one leaves the record as handed.
step::Result<qint64> salvar(RequestStep& s);
step::Result<> gravarItem(RequestStep& s);
step::Result<> excluirItem(RequestStep& s);
step::Result<> concluir(RequestStep& s);
step::Result<> encerrar(RequestStep& s);
step::Result<> anular(RequestStep& s);
step::Result<> imprimir(RequestStep& s);

// Whether the request is still active at the status the screen showed: after a refusal that
// another workstation changed what was shown, only an item changed then, and the screen reads
// the items again in place of starting over.
bool requestAsShown(const RequestStep& s);

extern const QString kUnicoItem;

} // namespace scpra
