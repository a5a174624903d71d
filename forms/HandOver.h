#pragma once
#include "platform/Form.h"
#include "base/RuntimeError.h"

#include <QString>

#include <any>
#include <concepts>
#include <optional>
#include <type_traits>
#include <typeinfo>

// The hand-over: what a screen gets from the one that opens it, as one typed value the opener
// passes, instead of the opener writing into the other form's labels or reading them by name.
// It stands with the frame, which opens the help screen through it; the viewer kit hands it on
// (panels/viewer/HandOver.h).
namespace viewer {

// The record key an opener hands over: one key struct the opened screen reads, its fields
// typed (numbers, dates, enums), read back as that struct. Two are the same when they hold the
// same struct with equal fields.
class RecordKey {
public:
    RecordKey() = default;
    template <class K>
        requires std::is_class_v<K> && std::equality_comparable<K> && (!std::is_same_v<K, RecordKey>)
    explicit RecordKey(K key) : m_key(std::move(key)), m_same(&same<K>) {}

    bool empty() const { return !m_key.has_value(); }
    // The struct held; void's when none was handed.
    const std::type_info& type() const { return m_key.type(); }
    // The key as struct K; nullptr when none was handed, or a key of another struct.
    template <class K>
    const K* as() const { return std::any_cast<K>(&m_key); }
    bool operator==(const RecordKey& o) const {
        if (empty() || o.empty()) return empty() == o.empty();
        return m_key.type() == o.m_key.type() && m_same(m_key, o.m_key);
    }

private:
    template <class K>
    static bool same(const std::any& a, const std::any& b) { return *std::any_cast<K>(&a) == *std::any_cast<K>(&b); }
    std::any m_key;
    bool (*m_same)(const std::any&, const std::any&) = nullptr;
};

// The key struct K a screen reads from what was handed: the struct with no field set when
// nothing was handed. A key of another struct is the opener's fault, never read as none: it
// stops the screen's procedure with a run-time error.
template <class K>
K readKey(const RecordKey& key) {
    if (key.empty()) return K{};
    if (const K* k = key.as<K>()) return *k;
    throw ui::RuntimeError(QStringLiteral("a chave entregue à tela não é a que ela lê"));
}

// A key's number as a label shows it; empty for none.
inline QString keyText(const std::optional<qint64>& number) { return number ? QString::number(*number) : QString(); }

struct HandOver {
    QString caller;        // the caller context the opened screen acts for; empty: left as it is
    QString state;         // the state a framed screen starts in, afresh; empty: as it stands
    // A long step's waiting window: the text and the bar's position (0 to 100); none below 0.
    QString progressText;
    int progressValue = -1;
    // The record the opened screen shows, as the opener holds it.
    RecordKey key;
};

// The hand-over of the screen loading now: its start-up reads the key from here before any
// method of it runs. Empty outside a hand-over (a screen shown with no opener's value).
const HandOver& arriving();

// A screen that takes what its opener hands over, before it shows.
class TakesHandOver {
public:
    virtual ~TakesHandOver() = default;
    virtual void takeHandOver(const HandOver& h) = 0;
};

// The waiting window of a long step handed the text and position (0 to 100). The window is the
// application's, above every folder that shows it: it is reached on its key (screens::Progress);
// a program without it shows none.
void progress(const QString& text, int value);

// The registry's own calls, by the name a screen is registered under. The typed calls go
// through them (below on the screen's class, forms/Screens.h on a key); no screen opens
// another by a name.
namespace registry {
// The program has a screen registered under the name.
bool holds(const QString& form);
// The screen with the hand-over given (the caller context set first: touching a screen loads
// it, and its start-up reads it); nullptr when the program has none.
ui::Form* handOver(const QString& form, const HandOver& h = {});
// The same, then shown.
ui::Form* open(const QString& form, const HandOver& h = {}, int modal = ui::Form::vbModal);
// The screen shown as it stands, nothing handed over.
ui::Form* show(const QString& form, int modal);
} // namespace registry

// The calls on the screen's class, for a screen of the opener's own folder (or one below it):
// the registry is still asked by the class's registered name, so a stand-in put under that
// name in its place opens instead.
template <class F>
QString formName() {
    if constexpr (requires { F::registeredName(); }) return F::registeredName();
    else return QString::fromLatin1(F::staticMetaObject.className()).section(QLatin1String("::"), -1);
}
// The screen of class F is in this program.
template <class F>
bool registered() { return registry::holds(formName<F>()); }
template <class F>
ui::Form* handOver(const HandOver& h = {}) { return registry::handOver(formName<F>(), h); }
template <class F>
ui::Form* open(const HandOver& h = {}, int modal = ui::Form::vbModal) { return registry::open(formName<F>(), h, modal); }
// The same in the place of its opener, which hides for it: the opener stays on screen while the
// screen loads, so whatever the load says stands over the window the user acted in, and goes
// only when the screen is ready to show.
template <class F>
ui::Form* openInPlaceOf(ui::Form* opener, const HandOver& h = {}, int modal = ui::Form::vbModal) {
    ui::Form* f = handOver<F>(h);
    opener->Hide();
    if (f) f->Show(modal);
    return f;
}
// The screen of class F shown as it stands, nothing handed over; nullptr when the program has none.
template <class F>
ui::Form* show(int modal = ui::Form::vbModal) { return registry::show(formName<F>(), modal); }

} // namespace viewer
