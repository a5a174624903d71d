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
#include <source_location>
#include <type_traits>
#include <utility>

namespace step {

using Refusal = rules::Refusal;

// What a step that gives back nothing but its success gives back.
struct Done {
    bool operator==(const Done&) const = default;
};

// A result knows the step that gave it (where it was made: the step's function, its file and
// line). Asking a refused result for its value, or a written one for its refusal, is the
// program's own fault: it raises a ui::ProgramError naming the step, in every build. A result
// left unused, or a variable holding one never used, is a warning the build makes an error.
template <class T = Done>
class [[nodiscard]] [[gnu::warn_unused]] Result {
    static_assert(!std::is_same_v<T, Refusal>, "a step gives back what it wrote, never a refusal");
    static_assert(std::is_default_constructible_v<T>, "a refused result holds an empty value");

public:
    // Written, giving back `value` (NOLINT: implicit on purpose, as the two below).
    Result(std::source_location where = std::source_location::current()) : m_where(where) {}
    Result(T value, std::source_location where = std::source_location::current()) : m_value(std::move(value)), m_where(where) {}
    // Refused: nothing of the step was written.
    Result(Refusal refusal, std::source_location where = std::source_location::current())
        : m_refusal(std::move(refusal)), m_where(where) {}

    bool ok() const { return !m_refusal.has_value(); }
    bool refused() const { return m_refusal.has_value(); }
    // Whether another workstation changed the record since it was shown (a refusal only).
    bool moved() const { return m_refusal && m_refusal->moved; }

    // The refusal; only for a refused result.
    const Refusal& refusal() const {
        if (!m_refusal) rules::detail::misread("lida a recusa de um passo que gravou", m_where, nullptr);
        return *m_refusal;
    }
    // What was written; only for a written result.
    const T& value() const& {
        mustBeWritten();
        return m_value;
    }
    T& value() & {
        mustBeWritten();
        return m_value;
    }
    T&& value() && {
        mustBeWritten();
        return std::move(m_value);
    }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The same refusal as a result of another kind (a step that passes on a refusal it met).
    template <class U>
    Result<U> refusedAs() const {
        return Result<U>(refusal(), m_where);
    }
    // Where the result was made: the step's function, its file and line.
    const std::source_location& where() const { return m_where; }

private:
    void mustBeWritten() const {
        if (m_refusal) rules::detail::misread("lido o valor de um passo recusado", m_where, &*m_refusal);
    }
    std::optional<Refusal> m_refusal;
    T m_value{};
    std::source_location m_where;
};

} // namespace step
