#pragma once
#include <QList>
#include <QString>
#include <optional>

// The rules of a failure-analysis verdict, as tables over values: the next status of the
// inspected unit, the service account a returned unit moves to, and the rows each kind of
// verdict writes. None of them touches the database or the screen. The texts the screen shows
// for the verdict, the return reason, the situation and the action are named here once, each
// beside the value it stands for.
namespace falha {

// Procedures and steps.
inline constexpr qint64 kAnalise = 14201;      // notes worked item by item
inline constexpr qint64 kManutencao = 15899;   // one order inspected again
inline constexpr qint64 kStepInspecao = 204;
inline constexpr qint64 kStepManutencao = 9305;
// The sale-warranty account: the verdict names an action.
inline constexpr qint64 kContaVenda = 37;

// The visual inspection's verdict (CMBINSPECAO): released, rejected, or none given. Only the
// exact texts are verdicts.
enum class Inspection { None, Liberado, Nao };
QString inspectionText(Inspection v);
Inspection inspectionOf(const QString& text);

// A unit's situation (SIT_ITEM): what the verdict gives it, and what the order held. The
// registers keep it as its text; any text the rules do not tell apart is Other.
enum class Situation { None, Ok, Divergente, ScReparo, SemConserto, Ausente, Other };
QString situationText(Situation s);   // empty for None and Other
Situation situationOf(const QString& text);

// The action of a sale-warranty verdict (CMBACAO). The analysis offers its four from a list;
// the maintenance's are typed, with a blank on each side of the dash; any other text is Other.
enum class Action {
    None,
    DarCredito,          // "DAR GARANTIA-DAR CREDITO"
    EncaminharRma,       // "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA"
    EncaminharTestes,    // "DAR GARANTIA-ENCAMINHAR TESTES TECNICO"
    TrocarMercadoria,    // "Trocar a Mercadoria-Enviar outra"
    DevolverCliente,     // "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"
    RmaManutencao,       // "DAR GARANTIA - ENCAMINHAR O PRODUTO RMA"
    TestesManutencao,    // "DAR GARANTIA - ENCAMINHAR TESTES TECNICO"
    Other,
};
QString actionText(Action a);   // empty for None and Other
Action actionOf(const QString& text);
// The actions offered for a unit of the sale-warranty account, in their order.
const QList<Action>& saleWarrantyActions();

// A return reason of a rejected unit: the text the list offers, the item situation it gives,
// its situation code (which restriction kinds it offers) and the verdict code of the analysis
// record.
enum class Reason { None, SemConserto, Divergente, ScReparo };
struct ReturnReason {
    Reason reason;
    QString text;
    Situation situation;
    int idsitem;
    int pafg;
};
const QList<ReturnReason>& returnReasons();
const ReturnReason* returnReason(Reason r);
// The reason of a text of the list; None for any other text.
Reason reasonOf(const QString& text);

// What the status engine reads of a verdict.
struct StatusInput {
    std::optional<qint64> step;
    Inspection verdict = Inspection::None;
    std::optional<qint64> account;   // as the order shows it
    Action action = Action::None;
    bool ibm = false;
    Situation situation = Situation::None;
};
// The unit's next status; none when no row of the step's table gives one (also for a step
// without a table).
std::optional<qint64> nextStatus(const StatusInput& in);

// The account a returned unit moves to by its situation (S/C REPARO 3xx/816, S/CONSERTO 5xx);
// any other situation or account keeps the account.
std::optional<qint64> remappedAccount(Situation situation, std::optional<qint64> account);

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
    std::optional<qint64> procedure;
    std::optional<qint64> account;
    Inspection verdict = Inspection::None;
    Action action = Action::None;
    std::optional<qint64> status;   // the new status the engine gave
};
// The writes of the verdict; empty for a procedure that records none.
QList<Write> plan(const PlanInput& in);

} // namespace falha
