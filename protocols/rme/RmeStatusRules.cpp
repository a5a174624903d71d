/*
 * Turns the facts of an RME step into its next status by walking an ordered table of rules, where
 * the first matching row wins. ATUALIZAR_STATUS_VANTORIS drives it: StatusInput::of takes a
 * snapshot of the step, statusFor tests the rows against it, and the result goes into the step's
 * spkNew. The table is constant and the lookup changes nothing, so the same snapshot gives the
 * same answer. When rows overlap, their order is part of the rule.
 */
#include "protocols/rme/RmeStatusRules.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace rme {

namespace {

// A condition on one value: any value (no values), one of the values, or none of them.
template <class T>
struct Of {
    // Empty means no condition, even with negated set, because holds tests this first.
    std::vector<T> values;
    bool negated = false;
    // A missing value counts as not listed: it fails is(...) but passes isNot(...).
    bool holds(const std::optional<T>& v) const {
        if (values.empty()) return true;
        const bool listed = v && std::find(values.begin(), values.end(), *v) != values.end();
        return negated ? !listed : listed;
    }
};
template <class T>
Of<T> is(std::initializer_list<T> v) {
    return {v, false};
}
template <class T>
Of<T> isNot(std::initializer_list<T> v) {
    return {v, true};
}

// A mark of the RME shown: any, set ("S", "OK") or not set.
enum class Mark { Any, Set, Unset };
bool holds(Mark m, bool set) { return m == Mark::Any || (m == Mark::Set) == set; }

// One rule; the first matching row decides. An RME without a type matches no listed type.
struct Rule {
    // The one condition with no "any" form: a row serves a single department.
    Dept prc;
    Of<State> state;
    Of<int> pke;
    Of<qint64> type;
    int status = 0;
    // Left empty, these are not checked; given a number, the input must carry that same number, so
    // a missing one fails.
    std::optional<qint64> sitRpp = {}, sitLdp = {};
    Mark restricted = Mark::Any, warranty = Mark::Any, firstItemOk = Mark::Any;
};

const std::vector<Rule>& rules() {
    using enum Dept;
    using S = State;
    // Built on the first call and kept for later ones.
    static const std::vector<Rule> t = [] {
        const Of<State> any, concluir = is({S::Concluir}), notConcluir = isNot({S::Concluir});
        const Of<int> anyStep;
        const Of<qint64> anyType;
        std::vector<Rule> v;
        // Production control.
        v.push_back({Producao, concluir, is({206}), anyType, 999});
        v.push_back({Producao, notConcluir, is({206}), is<qint64>({9}), 301});
        // Type 10 splits on two marks: unrestricted gives 308 whatever the warranty, restricted
        // gives 450 with warranty and 310 without.
        v.push_back({Producao, notConcluir, is({206}), is<qint64>({10}), 308, {}, {}, Mark::Unset});
        v.push_back({Producao, notConcluir, is({206}), is<qint64>({10}), 450, {}, {}, Mark::Set, Mark::Set});
        v.push_back({Producao, notConcluir, is({206}), is<qint64>({10}), 310, {}, {}, Mark::Set, Mark::Unset});
        // The pairs hold int, so qint64 is spelled out to get the Of<qint64> that Rule::type
        // needs.
        for (const auto& [type, status] : {std::pair{17, 339}, std::pair{25, 380}, std::pair{26, 450}, std::pair{28, 301}})
            v.push_back({Producao, notConcluir, is({206}), is<qint64>({type}), status});
        // From here the state no longer matters: step 208 gives 144 under Concluir too.
        for (const auto& [pke, status] : {std::pair{207, 451}, std::pair{208, 144}, std::pair{209, 289}, std::pair{210, 439}, std::pair{211, 290},
                                          std::pair{212, 349}})
            v.push_back({Producao, any, is({pke}), anyType, status});
        // Packaging.
        v.push_back({Embalagem, any, is({213}), is<qint64>({1}), 454, 1, {}, Mark::Any, Mark::Any, Mark::Set});
        v.push_back({Embalagem, any, is({213}), is<qint64>({6}), 459});
        v.push_back({Embalagem, any, is({214}), anyType, 144});
        // Must stay ahead of the next row, which takes any type at step 215: type 3 gives 497, the
        // others or no type 499.
        v.push_back({Embalagem, any, is({215}), is<qint64>({3}), 497});
        v.push_back({Embalagem, any, is({215}), anyType, 499});
        // Stock.
        v.push_back({Estoque, any, is({221}), is<qint64>({6}), 104, {}, 1});
        // Quality control: the state decides first.
        const Of<State> units = is({S::AtEstoque, S::AtEspecifico});
        v.push_back({Qualidade, concluir, is({5950, 5952, 5953}), anyType, 451});
        v.push_back({Qualidade, concluir, is({5951}), anyType, 350});
        v.push_back({Qualidade, concluir, is({5954}), anyType, 144});
        v.push_back({Qualidade, concluir, is({5955, 5956}), anyType, 289});
        v.push_back({Qualidade, concluir, is({5959}), anyType, 367});
        // Same statuses as under Concluir, except that step 5953 has no row for these two states.
        v.push_back({Qualidade, units, is({5950, 5952}), anyType, 451});
        v.push_back({Qualidade, units, is({5951}), anyType, 350});
        v.push_back({Qualidade, units, is({5954}), anyType, 144});
        v.push_back({Qualidade, units, is({5955, 5956}), anyType, 289});
        v.push_back({Qualidade, units, is({5959}), anyType, 367});
        v.push_back({Qualidade, is({S::Encerrar}), anyStep, anyType, 999});
        // Laboratory.
        v.push_back({Laboratorio, concluir, is({225}), anyType, 999});
        // Outside Concluir, step 225 goes by type, so an RME without a type gets no status here.
        v.push_back({Laboratorio, notConcluir, is({225}), is<qint64>({2, 14}), 207});
        v.push_back({Laboratorio, notConcluir, is({225}), is<qint64>({3}), 208});
        v.push_back({Laboratorio, notConcluir, is({225}), is<qint64>({4}), 206});
        v.push_back({Laboratorio, notConcluir, is({225}), is<qint64>({5, 8, 27}), 201});
        for (const auto& [pke, status] : {std::pair{226, 350}, std::pair{227, 439}, std::pair{228, 144}, std::pair{229, 290}, std::pair{230, 288}})
            v.push_back({Laboratorio, any, is({pke}), anyType, status});
        // Any other opener: by type alone, whatever the step and state.
        for (const auto& [type, status] : {std::pair{5, 330}, std::pair{8, 301}, std::pair{11, 362}, std::pair{27, 431}})
            v.push_back({Outro, any, anyStep, is<qint64>({type}), status});
        return v;
    }();
    return t;
}

bool matches(const Rule& x, const StatusInput& in) {
    return x.prc == in.prc && x.state.holds(in.state) && x.pke.holds(in.pke) && x.type.holds(in.type) && (!x.sitRpp || x.sitRpp == in.sitRpp) &&
           (!x.sitLdp || x.sitLdp == in.sitLdp) && holds(x.restricted, in.restricted) && holds(x.warranty, in.warranty) &&
           holds(x.firstItemOk, in.firstItemOk);
}

} // namespace

StatusInput StatusInput::of(const RmeStep& s) {
    StatusInput in;
    in.prc = s.prc;
    in.pke = s.stepCode();
    in.state = s.state;
    in.type = s.tipoRme;
    in.sitRpp = s.sitRpp;
    in.sitLdp = s.sitLdp;
    in.restricted = s.restricted();
    in.warranty = s.warranty();
    in.firstItemOk = s.firstItemOk();
    return in;
}

// Empty when no row matches. For example, Producao at step 206, not Concluir, type 10, restricted
// and without warranty passes over the 308 and 450 rows and returns 310.
std::optional<qint64> statusFor(const StatusInput& in) {
    for (const Rule& x : rules())
        if (matches(x, in)) return x.status;
    return std::nullopt;
}

// False means no rule applied and spkNew keeps its earlier value; true means only the step in
// memory was changed.
bool ATUALIZAR_STATUS_VANTORIS(RmeStep& s) {
    const std::optional<qint64> status = statusFor(StatusInput::of(s));
    if (!status) return false;
    s.spkNew = status;
    return true;
}

} // namespace rme
