#pragma once
// What a step gives back: the refusal that stopped it, with nothing of it written, or what it
// wrote (a key, a count, the record as it left it). One type for every writer, so a screen asks
// every step the same two questions: ok() or refused(), then value() or refusal().
//
//     const step::Result<qint64> filed = rcfi::answer(record);
//     if (filed.refused()) return step::show(filed.refusal());   // the screen shows it (forms/Refusals.h)
//     LBLNR->setCaption(QString::number(filed.value()));
#include "common/RuleEngine.h"

#include <optional>
#include <type_traits>
#include <utility>

namespace step {

using Refusal = rules::Refusal;

// What a step that gives back nothing but its success gives back.
struct Done {
    bool operator==(const Done&) const = default;
};

template <class T = Done>
class [[nodiscard]] Result {
    static_assert(!std::is_same_v<T, Refusal>, "a step gives back what it wrote, never a refusal");
    static_assert(std::is_default_constructible_v<T>, "a refused result holds an empty value");

public:
    // Written, giving back `value`.
    Result() = default;
    Result(T value) : m_value(std::move(value)) {}   // NOLINT: implicit on purpose
    // Refused: nothing of the step was written.
    Result(Refusal refusal) : m_refusal(std::move(refusal)) {}   // NOLINT: implicit on purpose

    bool ok() const { return !m_refusal.has_value(); }
    bool refused() const { return m_refusal.has_value(); }
    // Whether another workstation changed the record since it was shown (a refusal only).
    bool moved() const { return m_refusal && m_refusal->moved; }

    // The refusal; only for a refused result.
    const Refusal& refusal() const { return *m_refusal; }
    // What was written; only for a written result.
    const T& value() const& { return m_value; }
    T& value() & { return m_value; }
    T&& value() && { return std::move(m_value); }
    const T* operator->() const { return &m_value; }
    T* operator->() { return &m_value; }

    // The same refusal as a result of another kind (a step that passes on a refusal it met).
    template <class U>
    Result<U> refusedAs() const {
        return Result<U>(*m_refusal);
    }

private:
    std::optional<Refusal> m_refusal;
    T m_value{};
};

} // namespace step
