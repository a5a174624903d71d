#include "quality/FailureRules.h"

namespace falha {

namespace {

enum class Verdict { Any, Liberado, Outro };
enum class Account { Any, Venda, Outra };
enum class Ibm { Any, Sim, Nao };

// A row of a status table: the first row whose conditions hold gives the status; a row
// without a status says no status follows.
struct StatusRow {
    Verdict verdict;
    Account account;
    const char* action;      // nullptr: any
    Ibm ibm;
    const char* situation;   // nullptr: any
    const char* status;      // nullptr: none
};

// The maintenance step: its action texts carry a blank on each side of the dash.
const StatusRow kStep9305[] = {
    {Verdict::Liberado, Account::Outra, nullptr, Ibm::Any, nullptr, "201"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA - DEVOLVER PRODUTO AO CLIENTE", Ibm::Any, nullptr, "450"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA - ENCAMINHAR O PRODUTO RMA", Ibm::Any, nullptr, "248"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA - ENCAMINHAR TESTES TECNICO", Ibm::Any, nullptr, "201"},
    {Verdict::Liberado, Account::Venda, nullptr, Ibm::Any, nullptr, nullptr},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Sim, "S/CONSERTO", "450"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Sim, "S/C REPARO", "450"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Sim, nullptr, nullptr},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "DIVERGENTE", "300"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "S/C REPARO", "302"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "S/CONSERTO", "308"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, nullptr, nullptr},
};

// The inspection of a received note.
const StatusRow kStep204[] = {
    {Verdict::Liberado, Account::Outra, nullptr, Ibm::Any, nullptr, "431"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA-DAR CREDITO", Ibm::Any, nullptr, "450"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA-ENCAMINHAR O PRODUTO RMA", Ibm::Any, nullptr, "248"},
    {Verdict::Liberado, Account::Venda, "DAR GARANTIA-ENCAMINHAR TESTES TECNICO", Ibm::Any, nullptr, "431"},
    {Verdict::Liberado, Account::Venda, "Trocar a Mercadoria-Enviar outra", Ibm::Any, nullptr, "450"},
    {Verdict::Liberado, Account::Venda, nullptr, Ibm::Any, nullptr, nullptr},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Sim, nullptr, "450"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "DIVERGENTE", "300"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "S/C REPARO", "302"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, "S/CONSERTO", "308"},
    {Verdict::Outro, Account::Any, nullptr, Ibm::Nao, nullptr, nullptr},
};

bool holds(const StatusRow& r, const StatusInput& in) {
    const bool liberado = in.verdict == kLiberado;
    if (r.verdict == Verdict::Liberado && !liberado) return false;
    if (r.verdict == Verdict::Outro && liberado) return false;
    const bool venda = in.account == kContaVenda;
    if (r.account == Account::Venda && !venda) return false;
    if (r.account == Account::Outra && venda) return false;
    if (r.action && in.action != QString::fromUtf8(r.action)) return false;
    const bool ibm = in.ibm == QLatin1String("S");
    if (r.ibm == Ibm::Sim && !ibm) return false;
    if (r.ibm == Ibm::Nao && ibm) return false;
    if (r.situation && in.situation != QString::fromUtf8(r.situation)) return false;
    return true;
}

template <size_t N>
QString firstStatus(const StatusRow (&rows)[N], const StatusInput& in) {
    for (const StatusRow& r : rows)
        if (holds(r, in)) return r.status ? QString::fromLatin1(r.status) : QString();
    return QString();
}

struct Remap {
    const char* situation;
    const char* from;
    const char* to;
};
const Remap kRemap[] = {
    {"S/C REPARO", "11", "311"}, {"S/C REPARO", "15", "315"}, {"S/C REPARO", "16", "816"},
    {"S/C REPARO", "17", "317"}, {"S/C REPARO", "19", "319"},
    {"S/CONSERTO", "11", "511"}, {"S/CONSERTO", "12", "512"}, {"S/CONSERTO", "15", "515"},
    {"S/CONSERTO", "16", "516"}, {"S/CONSERTO", "17", "517"}, {"S/CONSERTO", "19", "519"},
};

// A row of the verdict plans: procedure, account, verdict, actions and status it asks for.
struct PlanRow {
    const char* procedure;
    Account account;
    Verdict verdict;
    QStringList actions;     // empty: any
    const char* status;      // nullptr: any
    QList<Write> writes;
};

const QList<PlanRow>& planRows() {
    using W = Write;
    static const QList<PlanRow> rows = {
        // The analysis of a received note.
        {"14201", Account::Venda, Verdict::Any, {QStringLiteral("DAR GARANTIA-DAR CREDITO"), QStringLiteral("Trocar a Mercadoria-Enviar outra")},
         nullptr, {W::Analise, W::Disponivel, W::Posicao, W::Retorno}},
        {"14201", Account::Venda, Verdict::Any, {QStringLiteral("DAR GARANTIA-ENCAMINHAR TESTES TECNICO")}, nullptr,
         {W::Analise, W::Posicao, W::Retorno}},
        {"14201", Account::Venda, Verdict::Any, {}, nullptr, {W::Analise}},
        {"14201", Account::Outra, Verdict::Outro, {}, nullptr,
         {W::Analise, W::Posicao, W::Retorno, W::Restricao, W::RestricaoPosicao, W::Os, W::FluxoTrabalho}},
        {"14201", Account::Outra, Verdict::Liberado, {}, nullptr, {W::Analise, W::Posicao, W::Retorno}},
        // The maintenance of one order: its earlier restriction and release go first.
        {"15899", Account::Any, Verdict::Outro, {}, "450",
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::Disponivel,
          W::FluxoTrabalho}},
        {"15899", Account::Any, Verdict::Outro, {}, nullptr,
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Restricao, W::RestricaoPosicao, W::FluxoTrabalho}},
        {"15899", Account::Venda, Verdict::Liberado, {kDevolverCliente}, nullptr,
         {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao, W::Disponivel}},
        {"15899", Account::Any, Verdict::Liberado, {}, nullptr, {W::Analise, W::Posicao, W::Retorno, W::Os, W::LimparManutencao}},
    };
    return rows;
}

} // namespace

const QList<ReturnReason>& returnReasons() {
    static const QList<ReturnReason> r = {
        {QStringLiteral("DEVOLVER S/CONSERTO(BAD)"), kSemConserto, QStringLiteral("4"), 2},
        {QStringLiteral("DEVOLVER DIVERGENTE(DIV)"), kDivergente, QStringLiteral("2"), 3},
        {QStringLiteral("DEVOLVER S/C REPARO(SCRAP)"), kScReparo, QStringLiteral("3"), 4},
    };
    return r;
}

const ReturnReason* returnReason(const QString& text) {
    for (const ReturnReason& r : returnReasons())
        if (r.text == text) return &r;
    return nullptr;
}

const QStringList& saleWarrantyActions() {
    static const QStringList a = {QStringLiteral("DAR GARANTIA-DAR CREDITO"), QStringLiteral("DAR GARANTIA-ENCAMINHAR O PRODUTO RMA"),
                                  QStringLiteral("DAR GARANTIA-ENCAMINHAR TESTES TECNICO"), QStringLiteral("Trocar a Mercadoria-Enviar outra")};
    return a;
}

QString nextStatus(const StatusInput& in) {
    if (in.step == QLatin1String("9305")) return firstStatus(kStep9305, in);
    bool ok = false;
    if (in.step.trimmed().toLongLong(&ok) == 204 && ok) return firstStatus(kStep204, in);
    return QString();
}

QString remappedAccount(const QString& situation, const QString& account) {
    for (const Remap& r : kRemap)
        if (situation == QLatin1String(r.situation) && account == QLatin1String(r.from)) return QString::fromLatin1(r.to);
    return account;
}

QList<Write> plan(const PlanInput& in) {
    const bool venda = in.account == kContaVenda;
    const bool liberado = in.verdict == kLiberado;
    for (const PlanRow& r : planRows()) {
        if (in.procedure != QLatin1String(r.procedure)) continue;
        if ((r.account == Account::Venda && !venda) || (r.account == Account::Outra && venda)) continue;
        if ((r.verdict == Verdict::Liberado && !liberado) || (r.verdict == Verdict::Outro && liberado)) continue;
        if (!r.actions.isEmpty() && !r.actions.contains(in.action)) continue;
        if (r.status && in.status != QLatin1String(r.status)) continue;
        return r.writes;
    }
    return {};
}

} // namespace falha
