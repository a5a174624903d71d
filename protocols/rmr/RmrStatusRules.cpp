/*
 * Works out an RMR step's next status by scanning one ordered rule table and taking the first row
 * that matches. The inputs are copied from the record, the procedure is reduced to one of four
 * rule sets, and the matching row's status goes back into spkNew unless it is 0. Because the first
 * match wins, narrow rows have to stand before the broad ones of their set. A separate small
 * lookup gives the status at which a dispatch waits at its destination.
 */
#include "protocols/rmr/RmrStatusRules.h"

#include <QHash>
#include <QSet>
#include <tuple>
#include <vector>

namespace rmr {

namespace {

using enum Proc;

// One rule: every field set must match (an absent or 0 one matches anything). The procedure
// None is the rule set of every procedure without one of its own; an `unnamed` rule matches
// any state this procedure's rules do not name. The first matching row decides; a status 0
// keeps the earlier one.
struct Rule {
    // Unlike the other fields, this one is no wildcard: matches() requires it to equal the set
    // being searched, None included.
    Proc prc = None;
    std::optional<State> state;
    bool unnamed = false;
    int pke = 0;
    QSet<int> types;
    int dPss = 0, sitLdp = 0, sitRncp = 0, ccsp = 0;
    QSet<int> srep;
    int status = 0;
};

// Repair positions that give 209. Positions 2, 7, 5, 9 and 10 have rows of their own in
// repairRows.
const QSet<int> kRepair209 = {1, 3, 4, 6, 8};
const std::optional<State> kAnyState;

Rule r(Proc prc, std::optional<State> state, int pke, QSet<int> types, int status) {
    Rule x;
    x.prc = prc;
    x.state = state;
    x.pke = pke;
    x.types = std::move(types);
    x.status = status;
    return x;
}
// A rule of any state the procedure's rules do not name.
Rule unnamed(Proc prc, int pke, int status) {
    Rule x = r(prc, kAnyState, pke, {}, status);
    x.unnamed = true;
    return x;
}
// Sets all four codes at once, so an argument left out goes back to 0 (any). A second call on the
// same rule would wipe what the first one set.
Rule with(Rule x, int dPss, int sitLdp = 0, int sitRncp = 0, int ccsp = 0) {
    x.dPss = dPss;
    x.sitLdp = sitLdp;
    x.sitRncp = sitRncp;
    x.ccsp = ccsp;
    return x;
}
Rule repair(Rule x, QSet<int> srep) {
    x.srep = std::move(srep);
    return x;
}

const std::vector<Rule>& rules() {
    static const std::vector<Rule> t = [] {
        std::vector<Rule> v;
        const State esp = State::AtEspecifico;
        // Receiving.
        v.push_back(with(r(Recebimento, esp, 0, {1}, 300), 5));
        v.push_back(with(r(Recebimento, esp, 0, {1}, 200), 10));
        v.push_back(r(Recebimento, esp, 0, {2}, 421));
        v.push_back(r(Recebimento, esp, 0, {4, 5, 6, 8, 11, 12, 13, 14, 15}, 110));
        v.push_back(r(Recebimento, esp, 0, {7, 9, 10}, 200));
        // Takes what the rows above leave, such as type 3, or type 1 with a destination other than
        // 5 or 10: the status stays as it was.
        v.push_back(r(Recebimento, esp, 0, {}, 0));
        // `sit` is the position of the refusal's reception. With position 1 a type 2 RMR gets 351
        // and a type 5 gets 354; with position 2 they get 421 and 110. The row without types comes
        // last in each pass, or it would hide the typed ones.
        for (const auto& [sit, t1, t2, t5, other] : {std::tuple{1, 300, 351, 354, 300}, std::tuple{2, 49, 421, 110, 110}}) {
            v.push_back(with(r(Recebimento, State::LiberarRecusa, 0, {1}, t1), 0, 0, sit));
            v.push_back(with(r(Recebimento, State::LiberarRecusa, 0, {2}, t2), 0, 0, sit));
            v.push_back(with(r(Recebimento, State::LiberarRecusa, 0, {5}, t5), 0, 0, sit));
            v.push_back(with(r(Recebimento, State::LiberarRecusa, 0, {}, other), 0, 0, sit));
        }
        v.push_back(r(Recebimento, State::LiberarRecusa, 0, {}, 0));
        v.push_back(r(Recebimento, State::ReceberProtRecusado, 0, {}, 999));
        // The unnamed rows apply in states other than AtEspecifico, LiberarRecusa and
        // ReceberProtRecusado, which the rows above name. For step 176, destination 2 gives 300,
        // destination 11 gives 353 and the rest fall to 200.
        v.push_back(with(unnamed(Recebimento, 176, 300), 2));
        v.push_back(with(unnamed(Recebimento, 176, 353), 11));
        v.push_back(unnamed(Recebimento, 176, 200));
        v.push_back(unnamed(Recebimento, 177, 110));
        v.push_back(unnamed(Recebimento, 178, 421));
        v.push_back(unnamed(Recebimento, 179, 300));
        v.push_back(unnamed(Recebimento, 180, 299));
        // Stock.
        v.push_back(r(Estoque, State::Liberar, 190, {}, 999));
        // Matches every state, Liberar included, so a release at a step other than 190 also ends
        // at 104.
        v.push_back(r(Estoque, kAnyState, 0, {}, 104));
        // Quality control.
        v.push_back(r(Qualidade, State::Liberar, 0, {}, 999));
        v.push_back(r(Qualidade, esp, 189, {2}, 430));
        v.push_back(r(Qualidade, esp, 189, {}, 440));
        v.push_back(r(Qualidade, esp, 0, {}, 0));
        v.push_back(r(Qualidade, kAnyState, 0, {}, 30));
        // Every other department.
        v.push_back(with(r(None, State::Liberar, 0, {}, 999), 0, 1));
        // Reached when the destination's position is not 1, since the row above has taken that
        // case.
        v.push_back(r(None, State::Liberar, 0, {}, 30));
        v.push_back(with(r(None, esp, 185, {}, 301), 0, 1));
        // Has to precede the next row, which matches the same step, type and position whatever the
        // service class is and would give 201.
        v.push_back(with(r(None, esp, 186, {1}, 203), 0, 1, 0, 13));
        v.push_back(with(r(None, esp, 186, {1}, 201), 0, 1));
        auto repairRows = [&v, esp](int pke) {
            for (const auto& [srep, status] : {std::pair{kRepair209, 209}, std::pair{QSet<int>{2, 7}, 251}, std::pair{QSet<int>{5}, 252},
                                                std::pair{QSet<int>{9}, 253}, std::pair{QSet<int>{10}, 254}})
                v.push_back(repair(with(r(None, esp, pke, {3}, status), 0, 1), srep));
            // Stops type 3 units whose repair position has no row, such as 0. In the call for any
            // step they would otherwise run on to the 301 row below.
            v.push_back(with(r(None, esp, pke, {3}, 0), 0, 1));
        };
        repairRows(186);
        // Keeps the status for the remaining types at step 186, which would otherwise reach the
        // any-step 301 row.
        v.push_back(with(r(None, esp, 186, {}, 0), 0, 1));
        repairRows(0);
        v.push_back(with(r(None, esp, 0, {}, 301), 0, 1));
        const std::pair<int, int> refused[] = {{1, 49}, {2, 48}, {3, 46}, {4, 41}, {5, 37}, {6, 48}, {7, 36}, {8, 38},
                                               {9, 40}, {10, 48}, {11, 48}, {12, 48}, {13, 48}, {14, 37}, {15, 37}};
        // Position 2 gives one status for each type, whatever the step: a type 5 RMR gets 37, a
        // type 3 gets 46.
        for (const auto& [type, status] : refused) v.push_back(with(r(None, esp, 0, {type}, status), 0, 2));
        v.push_back(r(None, esp, 0, {}, 0));
        v.push_back(r(None, State::Recusar, 0, {}, 30));
        v.push_back(r(None, kAnyState, 0, {}, 0));
        return v;
    }();
    return t;
}

// Reads the table itself, so adding a row that names a state takes that state away from the set's
// unnamed rows.
bool namedState(Proc set, State state) {
    for (const Rule& x : rules())
        if (x.prc == set && x.state == state) return true;
    return false;
}

// A code of the rule (0: any) against the value on screen.
bool codeMatches(int want, const std::optional<qint64>& value) { return want == 0 || value == want; }

bool matches(const Rule& x, const StatusInput& in, Proc set) {
    if (x.prc != set) return false;
    if (x.unnamed) {
        if (namedState(set, in.state)) return false;
    } else if (x.state && *x.state != in.state) {
        return false;
    }
    if (x.pke != 0 && x.pke != in.pke) return false;
    // A rule that lists types cannot match a record without a type; only rules with an empty list
    // can.
    if (!x.types.isEmpty() && !(in.type && x.types.contains(int(*in.type)))) return false;
    if (!codeMatches(x.dPss, in.dPss) || !codeMatches(x.sitLdp, in.sitLdp) || !codeMatches(x.sitRncp, in.sitRncp) ||
        !codeMatches(x.ccsp, in.ccsp))
        return false;
    if (!x.srep.isEmpty() && !x.srep.contains(in.srep)) return false;
    return true;
}

} // namespace

StatusInput StatusInput::of(const RmrRecord& r) {
    StatusInput in;
    in.prc = r.prc;
    in.state = r.state;
    // An absent step code, or one outside the int range, arrives as 0 and so matches only rows
    // that ask for no step.
    in.pke = r.stepCode();
    in.type = r.tipoRmr;
    in.dPss = r.destino;
    in.sitLdp = r.sitLdp;
    in.sitRncp = r.sitRncp;
    in.ccsp = r.ccsp;
    in.srep = r.srep;
    return in;
}

std::optional<int> statusFor(const StatusInput& in) {
    // Procedures without rules of their own, and codes outside the enum, share the None set.
    const Proc set = in.prc == Recebimento || in.prc == Estoque || in.prc == Qualidade ? in.prc : None;
    // The scan ends at the first match even when its status is 0. The caller gets the same empty
    // answer for that as for no match at all.
    for (const Rule& x : rules())
        if (matches(x, in, set)) return x.status == 0 ? std::nullopt : std::optional<int>(x.status);
    return std::nullopt;
}

bool ATUALIZAR_STATUS_VANTORIS(RmrRecord& r) {
    const std::optional<int> s = statusFor(StatusInput::of(r));
    if (!s) return false;
    r.spkNew = *s;
    return true;
}

// Destination 10 gives 200, for example; destination 5 or no destination gives 0.
int waitingAtDestination(std::optional<qint64> dPss) {
    static const QHash<qint64, int> w = {{2, 300}, {3, 110}, {4, 421}, {10, 200}, {11, 299}};
    return dPss ? w.value(*dPss, 0) : 0;
}

} // namespace rmr
