#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The rules of a failure-analysis verdict, as tables: the next status of the inspected unit,
// the service account a returned unit moves to, and the rows each kind of verdict writes.
// None of them touches the database or the screen.
namespace falha {

inline const QString kLiberado = QStringLiteral("OK-LIBERADO");
inline const QString kNao = QStringLiteral("NÃO");
inline const QString kAnalise = QStringLiteral("14201");      // notes worked item by item
inline const QString kManutencao = QStringLiteral("15899");   // one order inspected again
inline const QString kDivergente = QStringLiteral("DIVERGENTE");
inline const QString kScReparo = QStringLiteral("S/C REPARO");
inline const QString kSemConserto = QStringLiteral("S/CONSERTO");
inline const QString kContaVenda = QStringLiteral("37");      // sale warranty: the verdict names an action

// A return reason of a rejected unit: the item situation it gives, its situation code (which
// restriction kinds it offers) and the verdict code of the analysis record.
struct ReturnReason {
    QString text, situation, idsitem;
    int pafg;
};
const QList<ReturnReason>& returnReasons();
const ReturnReason* returnReason(const QString& text);

// The actions offered for a unit of the sale-warranty account, in their order.
const QStringList& saleWarrantyActions();
// The action of the maintenance that sends the unit back to the customer (typed, spaced dash).
inline const QString kDevolverCliente = QStringLiteral("DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE");

// What the status engine reads of a verdict.
struct StatusInput {
    QString step;        // LBLPKE
    QString verdict;     // CMBINSPECAO
    QString account;     // LBLCCSP as the order shows it
    QString action;      // CMBACAO
    QString ibm;         // LBLIBM
    QString situation;   // LBLSITITEM_SEL
};
// The unit's next status; empty when no row of the step's table gives one (also for a step
// without a table).
QString nextStatus(const StatusInput& in);

// The account a returned unit moves to by its situation ("S/C REPARO" 3xx/816, "S/CONSERTO"
// 5xx); any other situation or account keeps the account.
QString remappedAccount(const QString& situation, const QString& account);

// The writes of a verdict, in the order they run.
enum class Write {
    Analise,            // the unit's analysis record
    Disponivel,         // release to shipping
    Posicao,            // the order's position row
    Retorno,            // the unit's return-ledger row
    Restricao,          // a restriction row
    RestricaoPosicao,   // its position row
    Os,                 // the order
    FluxoTrabalho,      // the receipt protocol's work-queue row
    LimparManutencao,   // the order's active restriction and release rows removed
};
struct PlanInput {
    QString procedure;   // LBLPRC
    QString account;     // LBLCCSP
    QString verdict;
    QString action;
    QString status;      // the new status the engine gave
};
// The writes of the verdict; empty for a procedure that records none.
QList<Write> plan(const PlanInput& in);

} // namespace falha
