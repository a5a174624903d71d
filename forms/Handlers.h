#pragma once
#include <utility>

// Handlers are wired by their names, as the screens name them: a handler CONTROL_Event of a
// screen (or panel) is CONTROL's Event. A control of a control list names its events in its
// row (TESRON_MEMBER(BTSALVAR, Click), forms/Frame.h); those made by hand are wired by
// event, TESRON_ON(Click, BTSALVAR, BTEXCLUIR). A handler of another name, or of another
// control, is wired by hand, once.
namespace handlers {

// The events the platform's controls raise, each by the name its handlers end in.
struct Click { template <class C> static auto& of(C* c) { return c->Click; } };
struct DblClick { template <class C> static auto& of(C* c) { return c->DblClick; } };
struct KeyPress { template <class C> static auto& of(C* c) { return c->KeyPress; } };
struct LostFocus { template <class C> static auto& of(C* c) { return c->LostFocus; } };
struct Change { template <class C> static auto& of(C* c) { return c->Change; } };
struct DateClick { template <class C> static auto& of(C* c) { return c->DateClick; } };
struct Timer { template <class C> static auto& of(C* c) { return c->onTimer; } };

} // namespace handlers

// owner->control's event runs owner->control_event with the event's arguments.
#define TESRON_HANDLER(owner, control, event) \
    ::handlers::event::of(owner->control) = \
        [owner](auto&&... args) { owner->control##_##event(std::forward<decltype(args)>(args)...); }
#define TESRON_HANDLERS_1(owner, control, event) TESRON_HANDLER(owner, control, event)
#define TESRON_HANDLERS_2(owner, control, event, ...) TESRON_HANDLER(owner, control, event), TESRON_HANDLERS_1(owner, control, __VA_ARGS__)
#define TESRON_HANDLERS_3(owner, control, event, ...) TESRON_HANDLER(owner, control, event), TESRON_HANDLERS_2(owner, control, __VA_ARGS__)
#define TESRON_HANDLERS_4(owner, control, event, ...) TESRON_HANDLER(owner, control, event), TESRON_HANDLERS_3(owner, control, __VA_ARGS__)
#define TESRON_HANDLERS_PICK(e1, e2, e3, e4, which, ...) which
// Each event named, to its handler (up to four events of one control).
#define TESRON_HANDLERS(owner, control, ...) \
    ((void)(TESRON_HANDLERS_PICK(__VA_ARGS__, TESRON_HANDLERS_4, TESRON_HANDLERS_3, TESRON_HANDLERS_2, TESRON_HANDLERS_1, )( \
        owner, control, __VA_ARGS__)))

// Controls made outside a control list: the event named of each control given, to this
// screen's handlers, now: TESRON_ON(Click, BTSALVAR, BTEXCLUIR) (up to 64 controls).
#define TESRON_ON(event, ...) ((void)(__VA_OPT__(TESRON_EXPAND(TESRON_ON_EACH(event, __VA_ARGS__)))))
#define TESRON_ON_EACH(event, control, ...) \
    TESRON_HANDLER(this, control, event) __VA_OPT__(, TESRON_ON_AGAIN TESRON_PARENS(event, __VA_ARGS__))
#define TESRON_ON_AGAIN() TESRON_ON_EACH
#define TESRON_PARENS ()
#define TESRON_EXPAND(...) TESRON_EXPAND3(TESRON_EXPAND3(TESRON_EXPAND3(TESRON_EXPAND3(__VA_ARGS__))))
#define TESRON_EXPAND3(...) TESRON_EXPAND2(TESRON_EXPAND2(TESRON_EXPAND2(TESRON_EXPAND2(__VA_ARGS__))))
#define TESRON_EXPAND2(...) TESRON_EXPAND1(TESRON_EXPAND1(TESRON_EXPAND1(TESRON_EXPAND1(__VA_ARGS__))))
#define TESRON_EXPAND1(...) __VA_ARGS__
