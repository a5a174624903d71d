#pragma once
#include "common/HandOver.h"

#include <functional>

// The screens one folder opens in another, each by a typed call on its own key. The folder
// that holds the screen provides the call (its folder's Openers.cpp), so no screen names
// another by a string and the screen folders still never use each other. A program that lacks
// the folder has no provider: the call opens nothing and the screen counts as absent, as a
// name without a factory did.
namespace screens {

// ---- the keys, one per screen ----

// The help hub, acting for the caller context given (empty: the context as it stands).
struct HelpHub {
    QString caller;
};
// The fiscal-management console.
struct FiscalConsole {};
// The service reports console.
struct ReportsConsole {};
// The service-order viewer, on its own search.
struct OrderDetail {};
// The expedition document's transport annex, on the transport row and the invoice number.
struct TransportAnnex {
    QString caller;
    QString transportId;     // LBLIDtransp
    QString invoiceNumber;   // LBLNR_FISCAL
};
// The expedition's detail query, on its own search.
struct ExpeditionDetail {};
// The dispatch screen, opened as a query (not in the department the last opener named).
struct DispatchQuery {};
// The release request of a sign-in refused for an access still open: its user and workstation.
struct SessionRelease {
    QString user;      // CUS
    QString machine;   // cMS
};

// ---- the calls ----

// What a folder provides for a key: the screen (its registered name, read from its class),
// the hand-over the key makes, and what the loaded screen takes of the key besides.
template <class Key>
struct Provider {
    QString form;
    std::function<viewer::HandOver(const Key&)> handOver;
    std::function<void(ui::Form&, const Key&)> take;
};

template <class Key>
Provider<Key>& provider() {
    static Provider<Key> p;
    return p;
}

// The folder holding screen F provides it for Key.
template <class Key, class F>
bool provide(std::function<viewer::HandOver(const Key&)> handOver = [](const Key&) { return viewer::HandOver(); }) {
    provider<Key>() = {viewer::formName<F>(), std::move(handOver), {}};
    return true;
}
// The same, the loaded screen then given the key (a stand-in of another class put under the
// screen's name takes nothing).
template <class Key, class F>
bool provide(std::function<void(F&, const Key&)> take) {
    provider<Key>() = {viewer::formName<F>(), [](const Key&) { return viewer::HandOver(); }, [take](ui::Form& f, const Key& k) {
                           if (auto* screen = qobject_cast<F*>(&f)) take(*screen, k);
                       }};
    return true;
}

// The screen is in this program (its folder linked and its form registered).
template <class Key>
bool available() {
    const Provider<Key>& p = provider<Key>();
    return !p.form.isEmpty() && ui::Forms::hasFactory(p.form);
}

// The screen for the key, loaded and handed it, not shown; nullptr when the program has none.
template <class Key>
ui::Form* handOver(const Key& key) {
    const Provider<Key>& p = provider<Key>();
    if (p.form.isEmpty()) return nullptr;
    ui::Form* f = viewer::handOver(p.form, p.handOver(key));
    if (f && p.take) p.take(*f, key);
    return f;
}

// The same, then shown.
template <class Key>
ui::Form* open(const Key& key, int modal = ui::Form::vbModal) {
    ui::Form* f = handOver(key);
    if (f) f->Show(modal);
    return f;
}

} // namespace screens
