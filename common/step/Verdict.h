#pragma once
// A screen's check of what the user gave for the step at hand, as a value: admitted, or
// refused. A refused check has shown its message and put the focus where the user is to fix
// it; the caller stops there.
#include <QString>

namespace step {

class Verdict {
public:
    static Verdict admit() { return Verdict(false); }
    static Verdict refuse() { return Verdict(true); }
    bool admitted() const { return !m_refused; }
    bool refused() const { return m_refused; }
    // What the hosts that still read FLAG_CONSISTE find there: "VER" after a refusal.
    QString flag() const { return m_refused ? QStringLiteral("VER") : QString(); }

private:
    explicit Verdict(bool refused) : m_refused(refused) {}
    bool m_refused = false;
};

} // namespace step
