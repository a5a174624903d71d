/*
 * Decides what follows from an inspection by scanning constant tables from the top and taking the
 * first row that fits. The screen's texts become enum values first; these feed nextStatus(), then
 * remappedAccount(), then plan(), which also takes the status nextStatus() gave. Row order is
 * therefore part of the rules: a narrow row must stand before a broader one that would match the
 * same input. No call leaves state behind for the next; the shared lists are built once and stay
 * constant.
 */
#include "quality/FailureRules.h"

namespace falha {

namespace {

// A value beside the text that shows it.
template <class E>
struct Named {
    E value;
    const char* text;
};

// A value without a row gives an empty text, and so do None and Other. Other therefore cannot be
// turned back into the text it was read from.
template <class E, size_t N>
QString textOf(const Named<E> (&names)[N], E value) {
    for (const Named<E>& n : names)
        if (n.value == value) return QString::fromUtf8(n.text);
    return QString();
}

// The value of a text, exactly as shown (letter case counts); `other` for any other text.
template <class E, size_t N>
E valueOf(const Named<E> (&names)[N], const QString& text, E none, E other) {
    // An empty text is kept apart from one that no row knows, so a caller can accept the first and
    // refuse the second.
    if (text.isEmpty()) return none;
    for (const Named<E>& n : names)
        if (text == QString::fromUtf8(n.text)) return n.value;
    return other;
}

const Named<Inspection> kInspections[] = {{Inspection::Liberado, "OK-LIBERADO"}, {Inspection::Nao, "NÃO"}};

const Named<Situation> kSituations[] = {
    {Situation::Ok, "OK"},
    {Situation::Divergente, "DIVERGENTE"},
    {Situation::ScReparo, "S/C REPARO"},
    {Situation::SemConserto, "S/CONSERTO"},
    {Situation::Ausente, "AUSENTE"},
};

// Two pairs of texts differ only in the blanks around the dash, and those blanks pick the value.
// "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA" is EncaminharRma, which has a row at step 204; the
// spaced text is RmaManutencao, which has one at step 9305. Changing the blanks would leave a
// sale-warranty verdict on a row without a status.
const Named<Action> kActions[] = {
    {Action::DarCredito, "DAR GARANTIA-DAR CREDITO"},
    {Action::EncaminharRma, "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA"},
    {Action::EncaminharTestes, "DAR GARANTIA-ENCAMINHAR TESTES TECNICO"},
    {Action::TrocarMercadoria, "Trocar a Mercadoria-Enviar outra"},
    {Action::DevolverCliente, "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE"},
    {Action::RmaManutencao, "DAR GARANTIA - ENCAMINHAR O PRODUTO RMA"},
    {Action::TestesManutencao, "DAR GARANTIA - ENCAMINHAR TESTES TECNICO"},
};

enum class Verdict { Any, Liberado, Outro };
enum class Account { Any, Venda, Outra };
enum class Ibm { Any, Sim, Nao };

// Outro covers whatever is not Liberado, so an inspection of None would count as a rejection here.
// The caller has to refuse None before asking for a status or a plan.
bool holds(Verdict v, Inspection in) {
    const bool liberado = in == Inspection::Liberado;
    return v == Verdict::Any || (v == Verdict::Liberado) == liberado;
}

// An empty account never equals 37, so a unit without one falls under Outra.
bool holds(Account a, std::optional<qint64> account) {
    const bool venda = account == kContaVenda;
    return a == Account::Any || (a == Account::Venda) == venda;
}

bool holds(Ibm i, bool ibm) { return i == Ibm::Any || (i == Ibm::Sim) == ibm; }

// A row of a status table: the first row whose conditions hold gives the status; a row
// without a status (0) says no status follows.
struct StatusRow {
    Verdict verdict;
    Account account;
    std::optional<Action> action;         // none: any
    Ibm ibm;
    std::optional<Situation> situation;   // none: any
    qint64 status;
};

using A = Action;
using S = Situation;
// Stands for "no condition" in the optional columns of both the status rows and the plan rows.
constexpr std::nullopt_t kAny = std::nullopt;

// The maintenance step: its actions are the typed ones.
const StatusRow kStep9305[] = {
    {Verdict::Liberado, Account::Outra, kAny, Ibm::Any, kAny, 201},
    {Verdict::Liberado, Account::Venda, A::DevolverCliente, Ibm::Any, kAny, 450},
    {Verdict::Liberado, Account::Venda, A::RmaManutencao, Ibm::Any, kAny, 248},
    {Verdict::Liberado, Account::Venda, A::TestesManutencao, Ibm::Any, kAny, 201},
    {Verdict::Liberado, Account::Venda, kAny, Ibm::Any, kAny, 0},
    {Verdict::Outro, Account::Any, kAny, Ibm::Sim, S::SemConserto, 450},
    {Verdict::Outro, Account::Any, kAny, Ibm::Sim, S::ScReparo, 450},
    {Verdict::Outro, Account::Any, kAny, Ibm::Sim, kAny, 0},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::Divergente, 300},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::ScReparo, 302},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::SemConserto, 308},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, kAny, 0},
};

// The inspection of a received note.
const StatusRow kStep204[] = {
    {Verdict::Liberado, Account::Outra, kAny, Ibm::Any, kAny, 431},
    {Verdict::Liberado, Account::Venda, A::DarCredito, Ibm::Any, kAny, 450},
    {Verdict::Liberado, Account::Venda, A::EncaminharRma, Ibm::Any, kAny, 248},
    {Verdict::Liberado, Account::Venda, A::EncaminharTestes, Ibm::Any, kAny, 431},
    {Verdict::Liberado, Account::Venda, A::TrocarMercadoria, Ibm::Any, kAny, 450},
    {Verdict::Liberado, Account::Venda, kAny, Ibm::Any, kAny, 0},
    {Verdict::Outro, Account::Any, kAny, Ibm::Sim, kAny, 450},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::Divergente, 300},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::ScReparo, 302},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, S::SemConserto, 308},
    {Verdict::Outro, Account::Any, kAny, Ibm::Nao, kAny, 0},
};

bool holds(const StatusRow& r, const StatusInput& in) {
    return holds(r.verdict, in.verdict) && holds(r.account, in.account) && (!r.action || *r.action == in.action) && holds(r.ibm, in.ibm) &&
           (!r.situation || *r.situation == in.situation);
}

template <size_t N>
std::optional<qint64> firstStatus(const StatusRow (&rows)[N], const StatusInput& in) {
    // A row with status 0 ends the search instead of being skipped. At step 204, a released unit
    // of account 37 with action Other passes the four action rows, stops at the row for any action
    // and gets no status.
    for (const StatusRow& r : rows)
        if (holds(r, in)) return r.status ? std::optional<qint64>(r.status) : std::nullopt;
    return std::nullopt;
}

struct Remap {
    Situation situation;
    qint64 from, to;
};
// Accounts without a row for the situation stay as they are: 12 becomes 512 under SemConserto but
// remains 12 under ScReparo. None of the new accounts is itself a source, so applying the table
// twice gives the same result as once.
const Remap kRemap[] = {
    {S::ScReparo, 11, 311},    {S::ScReparo, 15, 315},    {S::ScReparo, 16, 816},    {S::ScReparo, 17, 317},
    {S::ScReparo, 19, 319},    {S::SemConserto, 11, 511}, {S::SemConserto, 12, 512}, {S::SemConserto, 15, 515},
    {S::SemConserto, 16, 516}, {S::SemConserto, 17, 517}, {S::SemConserto, 19, 519},
};

// A row of the verdict plans: procedure, account, verdict, actions and status it asks for.
struct PlanRow {
    qint64 procedure;
    Account account;
    Verdict verdict;
    QList<Action> actions;          // empty: any
    std::optional<qint64> status;   // none: any
    QList<Write> writes;
};

// The order inside a row's writes matters as much as the order of the rows. In the maintenance,
// LimparManutencao comes before the restriction and release writes, since it deletes active rows
// and would take the new ones too. Os comes before Disponivel because writing the order changes
// the unit's dm, which the release then reads.
const QList<PlanRow>& planRows() {
    using W = Write;
    static const QList<PlanRow> rows = {
        // The analysis of a received note.
        {kAnalise, Account::Venda, Verdict::Any, {A::DarCredito, A::TrocarMercadoria}, kAny, {W::Analise, W::Disponivel, W::Posicao, W::Retorno}},
        {kAnalise, Account::Venda, Verdict::Any, {A::EncaminharTestes}, kAny, {W::Analise, W::Posicao, W::Retorno}},
        {kAnalise, Account::Venda, Verdict::Any, {}, kAny, {W::Analise}},
        {kAnalise, Account::Outra, Verdict::Outro, {}, kAny,
         {W::Analise, W::Posicao, W::Retorno, W::Restricao, W::RestricaoPosicao, W::Os, W::FluxoTrabalho}},
        {kAnalise, Account::Outra, Verdict::Liberado, {}, kAny, {W::Analise, W::Posicao, W::Retorno}},
        // The maintenance of one order: its earlier restriction and release go first.
        {kManutencao, Account::Any, Verdict::Outro, {}, 450,
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::Disponivel,
          W::FluxoTrabalho}},
        {kManutencao, Account::Any, Verdict::Outro, {}, kAny,
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::FluxoTrabalho}},
        {kManutencao, Account::Venda, Verdict::Liberado, {A::DevolverCliente}, kAny,
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Disponivel}},
        {kManutencao, Account::Any, Verdict::Liberado, {}, kAny, {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao}},
    };
    return rows;
}

} // namespace

QString inspectionText(Inspection v) { return textOf(kInspections, v); }
// An unknown text gives None rather than a value of its own, so a mistyped verdict is treated as
// no verdict at all.
Inspection inspectionOf(const QString& text) { return valueOf(kInspections, text, Inspection::None, Inspection::None); }

QString situationText(Situation s) { return textOf(kSituations, s); }
Situation situationOf(const QString& text) { return valueOf(kSituations, text, Situation::None, Situation::Other); }

QString actionText(Action a) { return textOf(kActions, a); }
Action actionOf(const QString& text) { return valueOf(kActions, text, Action::None, Action::Other); }

const QList<Action>& saleWarrantyActions() {
    static const QList<Action> a = {A::DarCredito, A::EncaminharRma, A::EncaminharTestes, A::TrocarMercadoria};
    return a;
}

// The last two numbers of a row are separate codes, idsitem and then pafg, and they do not run in
// parallel: SemConserto has 4 and 2, ScReparo 3 and 4. Swapping them would still compile.
const QList<ReturnReason>& returnReasons() {
    static const QList<ReturnReason> r = {
        {Reason::SemConserto, QStringLiteral("DEVOLVER S/CONSERTO(BAD)"), S::SemConserto, 4, 2},
        {Reason::Divergente, QStringLiteral("DEVOLVER DIVERGENTE(DIV)"), S::Divergente, 2, 3},
        {Reason::ScReparo, QStringLiteral("DEVOLVER S/C REPARO(SCRAP)"), S::ScReparo, 3, 4},
    };
    return r;
}

// The pointer leads into the static list, so it stays valid and must not be deleted. Reason::None
// has no row and gives null.
const ReturnReason* returnReason(Reason reason) {
    for (const ReturnReason& r : returnReasons())
        if (r.reason == reason) return &r;
    return nullptr;
}

Reason reasonOf(const QString& text) {
    for (const ReturnReason& r : returnReasons())
        if (r.text == text) return r.reason;
    return Reason::None;
}

// An empty step equals neither constant and so ends without a status, just like an unknown one.
std::optional<qint64> nextStatus(const StatusInput& in) {
    if (in.step == kStepManutencao) return firstStatus(kStep9305, in);
    if (in.step == kStepInspecao) return firstStatus(kStep204, in);
    return std::nullopt;
}

// The account returned is the one passed in unless both columns match; an empty account matches no
// row and comes back empty.
std::optional<qint64> remappedAccount(Situation situation, std::optional<qint64> account) {
    for (const Remap& r : kRemap)
        if (situation == r.situation && account == r.from) return r.to;
    return account;
}

// Gives the writes of the first row that fits. For a rejected unit in the maintenance, status 450
// picks the row that includes Disponivel, while 300 falls to the next row, which lacks it. In the
// analysis, account 37 with EncaminharRma reaches the row for any action and gets Analise alone.
QList<Write> plan(const PlanInput& in) {
    for (const PlanRow& r : planRows()) {
        if (in.procedure != r.procedure || !holds(r.account, in.account) || !holds(r.verdict, in.verdict)) continue;
        if (!r.actions.isEmpty() && !r.actions.contains(in.action)) continue;
        // An empty status differs from the row's number too, so a row that asks for 450 is passed
        // over when no status was given.
        if (r.status && in.status != r.status) continue;
        return r.writes;
    }
    return {};
}

} // namespace falha
