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
#ifdef TESRON_CHECKED_RESULTS
#include <atomic>
#include <exception>
#include <memory>
#endif

namespace step {

using Refusal = rules::Refusal;

template <class T>
class Result;

namespace detail {
// What the step kit asks of a result it passes on to its caller, without reading it for them.
struct PassedOn {
    template <class T>
    static bool refused(const Result<T>& r) {
        return r.m_refusal.has_value();
    }
};

#ifdef TESRON_CHECKED_RESULTS
// Ends the process: a result was dropped with none of its reading members answered.
[[noreturn]] void unread(const std::source_location& where) noexcept;

// In every build but a release one (TESRON_CHECKED_RESULTS, ./test's) a result must be read, as a
// checked error is: its copies share one mark, and the last of them to go (destroyed or assigned over)
// with nothing of it read ends the process at once, naming where it was made. A result left
// behind by an exception on its way out was not dropped by its caller.
class ReadMark {
public:
    explicit ReadMark(const std::source_location& where) : m_where(where), m_unwinding(std::uncaught_exceptions()) {}
    ReadMark(const ReadMark&) = delete;
    ReadMark& operator=(const ReadMark&) = delete;
    ~ReadMark() {
        if (!m_read.load(std::memory_order_relaxed) && std::uncaught_exceptions() <= m_unwinding) unread(m_where);
    }
    void read() { m_read.store(true, std::memory_order_relaxed); }

private:
    std::source_location m_where;
    int m_unwinding;
    std::atomic<bool> m_read{false};
};
#endif
} // namespace detail

#ifdef TESRON_CHECKED_RESULTS
// What ok(), refused() and moved() answer: the result counts as read once the answer is, so an
// answer thrown away ((void)r.ok()) leaves it unread. Negated or compared, it is still an answer
// not yet read: (void)!r.ok() and (void)(r.ok() == false) leave the result unread too.
class [[nodiscard]] Answer {
public:
    Answer(bool value, std::shared_ptr<detail::ReadMark> mark) : m_value(value), m_mark(std::move(mark)) {}
    operator bool() const {   // NOLINT: implicit, as the bool it stands for
        if (m_mark) m_mark->read();
        return m_value;
    }
    [[nodiscard]] Answer operator!() const { return Answer(!m_value, m_mark); }
    [[nodiscard]] friend Answer operator==(const Answer& a, bool b) { return Answer(a.m_value == b, a.m_mark); }
    [[nodiscard]] friend Answer operator!=(const Answer& a, bool b) { return Answer(a.m_value != b, a.m_mark); }
    [[nodiscard]] friend Answer operator==(bool b, const Answer& a) { return a == b; }
    [[nodiscard]] friend Answer operator!=(bool b, const Answer& a) { return a != b; }
    friend bool operator==(const Answer& a, const Answer& b) { return bool(a) == bool(b); }
    friend bool operator!=(const Answer& a, const Answer& b) { return bool(a) != bool(b); }

private:
    bool m_value;
    std::shared_ptr<detail::ReadMark> m_mark;
};
#else
using Answer = bool;
#endif

// What a step that gives back nothing but its success gives back.
struct Done {
    bool operator==(const Done&) const = default;
};

// A result knows the step that gave it (where it was made: the step's function, its file and
// line). Asking a refused result for its value, or a written one for its refusal, is the
// program's own fault: it raises a ui::ProgramError naming the step, in every build. A result
// left unused, a variable holding one never used, or an answer of it thrown away is a warning
// the build makes an error; in every build but a release one a result none of whose reading
// members was answered ends the process where it is dropped (detail::ReadMark).
template <class T = Done>
class [[nodiscard]] [[gnu::warn_unused]] Result {
    static_assert(!std::is_same_v<T, Refusal>, "a step gives back what it wrote, never a refusal");
    static_assert(std::is_default_constructible_v<T>, "a refused result holds an empty value");

public:
    // Written, giving back `value` (NOLINT: implicit on purpose, as the two below).
    Result(std::source_location where = std::source_location::current()) : m_where(where) { mark(); }
    Result(T value, std::source_location where = std::source_location::current()) : m_value(std::move(value)), m_where(where) {
        mark();
    }
    // Refused: nothing of the step was written.
    Result(Refusal refusal, std::source_location where = std::source_location::current())
        : m_refusal(std::move(refusal)), m_where(where) {
        mark();
    }

    [[nodiscard]] Answer ok() const { return answer(!m_refusal.has_value()); }
    [[nodiscard]] Answer refused() const { return answer(m_refusal.has_value()); }
    // Whether another workstation changed the record since it was shown (a refusal only).
    [[nodiscard]] Answer moved() const { return answer(m_refusal && m_refusal->moved); }

    // The refusal; only for a refused result.
    [[nodiscard]] const Refusal& refusal() const {
        read();
        if (!m_refusal) rules::detail::misread("lida a recusa de um passo que gravou", m_where, nullptr);
        return *m_refusal;
    }
    // What was written; only for a written result.
    [[nodiscard]] const T& value() const& {
        mustBeWritten();
        return m_value;
    }
    [[nodiscard]] T& value() & {
        mustBeWritten();
        return m_value;
    }
    [[nodiscard]] T&& value() && {
        mustBeWritten();
        return std::move(m_value);
    }
    [[nodiscard]] const T* operator->() const { return &value(); }
    [[nodiscard]] T* operator->() { return &value(); }

    // The same refusal as a result of another kind (a step that passes on a refusal it met).
    template <class U>
    [[nodiscard]] Result<U> refusedAs() const {
        return Result<U>(refusal(), m_where);
    }
    // Where the result was made: the step's function, its file and line. Asking it reads nothing
    // of what the step did.
    [[nodiscard]] const std::source_location& where() const { return m_where; }

private:
    friend struct detail::PassedOn;
    void mustBeWritten() const {
        read();
        if (m_refusal) rules::detail::misread("lido o valor de um passo recusado", m_where, &*m_refusal);
    }
#ifdef TESRON_CHECKED_RESULTS
    void mark() { m_mark = std::make_shared<detail::ReadMark>(m_where); }
    void read() const {
        if (m_mark) m_mark->read();
    }
    Answer answer(bool value) const { return Answer(value, m_mark); }
    std::shared_ptr<detail::ReadMark> m_mark;
#else
    static void mark() {}
    static void read() {}
    static Answer answer(bool value) { return value; }
#endif
    std::optional<Refusal> m_refusal;
    T m_value{};
    std::source_location m_where;
};

} // namespace step
