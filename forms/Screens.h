#pragma once
#include "forms/HandOver.h"

#include <QtGlobal>

#include <functional>
#include <optional>
#include <type_traits>

// The screens one folder opens in another, each by a typed call on its own key. The folder
// that holds the screen provides the call (its folder's Openers.cpp), so no screen names
// another by a string and the screen folders still never use each other. A program that lacks
// the folder has no provider: the screen counts as absent (`available`), and a call that
// opens it anyway opens nothing and tells the user so.
namespace screens {

// ---- the keys, one per screen ----
// Each is listed under the folder that provides its screen (`Keys` below), which the
// registry's checks walk (tests/registry/ScreenOpenersTest.cpp).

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
// The expedition document's transport annex, on the transport row and the document's fiscal
// record.
struct TransportAnnex {
    QString caller;
    std::optional<qint64> transport;
    std::optional<qint64> fiscalRecord;
};
// The expedition's detail query, on its own search.
struct ExpeditionDetail {};
// The dispatch screen, opened as a query (not in the department the last opener named).
struct DispatchQuery {};
// The release request of a sign-in refused for an access still open: the user's code and the
// module the workstation signs in to.
struct SessionRelease {
    qint64 user = 0;
    int module = 0;
};

// The screens of the main window's menu and buttons and of the launcher, each acting for the
// caller context given (empty: the context as it stands) where it reads one.
// The service-order receipt workstation.
struct ServiceOrderReceipt {
    QString caller;
};
// The goods receipt workstation.
struct GoodsReceipt {};
// The failure analysis.
struct FailureAnalysis {
    QString caller;
};
// The receipt protocol (RMR).
struct ReceiptProtocol {};
// The dispatch protocol (RME), in the department its caller context names.
struct DispatchProtocol {
    QString caller;
};
// The expedition protocol (RMX).
struct ExpeditionProtocol {
    QString caller;
};
// The purchase request.
struct PurchaseRequest {
    QString caller;
};
// The direct purchase order.
struct PurchaseOrder {
    QString caller;
};
// The pre-invoice query.
struct PreInvoiceQuery {};
// The fiscal document search, started afresh in the state given (empty: as it stands).
struct DocumentSearch {
    QString state;
};
// The own CT-e viewer and the correction-letter viewer, on their own search.
struct OwnCteViewer {
    QString caller;
};
struct CorrectionLetterViewer {
    QString caller;
};
// The stock ledger query.
struct StockLedger {};
// The technical report.
struct TechnicalReport {};
// The desk tools: the HR desk, the mail, the tasks, the support console, the address book.
struct HrDesk {};
struct Mail {};
struct Tasks {};
struct SupportConsole {};
struct AddressBook {};
// A long step's waiting window, handed its text and the bar's position (0 to 100). The window
// is the program's own: a program without it shows none (viewer::progress).
struct Progress {
    QString text;
    int value = 0;
};

// The keys by the folder that provides their screens. A key listed here is checked by the
// registry's checks; one listed nowhere is refused at compile time.
template <class... K>
struct KeyList {};
struct QualityKeys : KeyList<ServiceOrderReceipt, GoodsReceipt, FailureAnalysis> {
    static constexpr const char* folder = "quality";
};
struct ProtocolsKeys : KeyList<ExpeditionDetail, DispatchQuery, ReceiptProtocol, DispatchProtocol, ExpeditionProtocol> {
    static constexpr const char* folder = "protocols";
};
struct ServiceKeys : KeyList<OrderDetail, TechnicalReport> {
    static constexpr const char* folder = "service";
};
struct FiscalKeys : KeyList<TransportAnnex, PreInvoiceQuery, DocumentSearch, OwnCteViewer, CorrectionLetterViewer, StockLedger> {
    static constexpr const char* folder = "fiscal";
};
struct ReportsKeys : KeyList<FiscalConsole, ReportsConsole> {
    static constexpr const char* folder = "reports";
};
struct PurchasingKeys : KeyList<PurchaseRequest, PurchaseOrder> {
    static constexpr const char* folder = "purchasing";
};
struct ToolsKeys : KeyList<HelpHub, SessionRelease, HrDesk, Mail, Tasks, SupportConsole, AddressBook> {
    static constexpr const char* folder = "tools";
};
struct AppKeys : KeyList<Progress> {
    static constexpr const char* folder = "app";
};
template <class... F>
struct FolderList {};
using Keys = FolderList<QualityKeys, ProtocolsKeys, ServiceKeys, FiscalKeys, ReportsKeys, PurchasingKeys, ToolsKeys, AppKeys>;

template <class Key, class... K>
constexpr bool inList(KeyList<K...>) { return (std::is_same_v<Key, K> || ...); }
template <class Key, class... F>
constexpr const char* folderIn(FolderList<F...>) {
    const char* found = nullptr;
    (void)((inList<Key>(F{}) && (found = F::folder)) || ...);
    return found;
}
// The folder that provides the key's screen; none for a key listed nowhere.
template <class Key>
constexpr const char* folderOf = folderIn<Key>(Keys{});

// Tells the user that the screen of a key of the folder given is not in this program: an
// opening that finds no screen is said, never passed over.
void tellUnavailable(const char* folder);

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
    static_assert(folderOf<Key> != nullptr, "every key is listed under its folder in screens::Keys, which the registry's checks walk");
    static Provider<Key> p;
    return p;
}

// What a key hands over of itself: the caller context, the start state and the waiting text
// and position, where it has them.
template <class Key>
viewer::HandOver handedOver(const Key& k) {
    viewer::HandOver h;
    if constexpr (requires { k.caller; }) h.caller = k.caller;
    if constexpr (requires { k.state; }) h.state = k.state;
    if constexpr (requires { k.text; k.value; }) {
        h.progressText = k.text;
        h.progressValue = k.value;
    }
    return h;
}

// The folder holding screen F provides it for Key.
template <class Key, class F>
bool provide(std::function<viewer::HandOver(const Key&)> handOver = &handedOver<Key>) {
    provider<Key>() = {viewer::formName<F>(), std::move(handOver), {}};
    return true;
}
// The same, the loaded screen then given the key (a stand-in of another class put under the
// screen's name takes nothing).
template <class Key, class F>
bool provide(std::function<void(F&, const Key&)> take) {
    provider<Key>() = {viewer::formName<F>(), &handedOver<Key>, [take](ui::Form& f, const Key& k) {
                           if (auto* screen = qobject_cast<F*>(&f)) take(*screen, k);
                       }};
    return true;
}

// The screen is in this program (its folder linked and its form registered).
template <class Key>
bool available() {
    const Provider<Key>& p = provider<Key>();
    return !p.form.isEmpty() && viewer::registry::holds(p.form);
}

// The screen for the key, loaded and handed it, not shown; nullptr, the user told, when the
// program has none.
template <class Key>
ui::Form* handOver(const Key& key) {
    const Provider<Key>& p = provider<Key>();
    ui::Form* f = p.form.isEmpty() ? nullptr : viewer::registry::handOver(p.form, p.handOver(key));
    if (!f) {
        tellUnavailable(folderOf<Key>);
        return nullptr;
    }
    if (p.take) p.take(*f, key);
    return f;
}

// The same, then shown.
template <class Key>
ui::Form* open(const Key& key, int modal = ui::Form::vbModal) {
    ui::Form* f = handOver(key);
    if (f) f->Show(modal);
    return f;
}

// The same in the place of its opener, which hides for it once the screen has loaded (whatever
// the load says stands over the window the user acted in).
template <class Key>
ui::Form* openInPlaceOf(ui::Form* opener, const Key& key, int modal = ui::Form::vbModal) {
    ui::Form* f = handOver(key);
    opener->Hide();
    if (f) f->Show(modal);
    return f;
}

// A screen as a menu's or a launcher's table holds an entry: whether the program has it, and
// its opening, in the place of the opener given or (nullptr) over it. The key is fixed with
// the entry, so the table names the screen by its key and what it hands over.
struct Entry {
    std::function<bool()> available;
    std::function<ui::Form*(ui::Form* inPlaceOf)> open;
    QString form;   // the registered name, as the registry shows it (for a test's look at what opened)
};
template <class Key>
Entry entry(Key key = {}) {
    return {&available<Key>,
            [key](ui::Form* opener) { return opener ? openInPlaceOf(opener, key) : open(key); },
            provider<Key>().form};
}
// An entry of a screen of the opener's own folder, by its class.
template <class F>
Entry own(viewer::HandOver h = {}) {
    return {&viewer::registered<F>,
            [h](ui::Form* opener) { return opener ? viewer::openInPlaceOf<F>(opener, h) : viewer::open<F>(h); },
            viewer::formName<F>()};
}

} // namespace screens
