#pragma once
// A screen's check of what the user gave for the step at hand, as a value: admitted, or
// refused. A refused check has shown its message and put the focus where the user is to fix
// it; the caller stops there.
namespace step {

class Verdict {
public:
    static Verdict admit() { return Verdict(false); }
    static Verdict refuse() { return Verdict(true); }
    bool admitted() const { return !m_refused; }
    bool refused() const { return m_refused; }

private:
    explicit Verdict(bool refused) : m_refused(refused) {}
    bool m_refused = false;
};

} // namespace step
