#pragma once
#include "forms/Screens.h"

namespace testing_support {

// A key whose screen's folder this program does not link opens the screen registered under the
// name given (a stand-in the test puts there), handing over what the key hands over; the key's
// own provider, where the folder is linked, stays. Gone with the object.
template <class Key>
class KeyStandIn {
public:
    explicit KeyStandIn(const QString& form) : m_saved(screens::provider<Key>()) {
        if (m_saved.form.isEmpty()) screens::provider<Key>() = {form, &screens::handedOver<Key>, {}};
    }
    ~KeyStandIn() { screens::provider<Key>() = m_saved; }
    KeyStandIn(const KeyStandIn&) = delete;
    KeyStandIn& operator=(const KeyStandIn&) = delete;

private:
    screens::Provider<Key> m_saved;
};

} // namespace testing_support
