#pragma once
// A screen's check of what the user gave for the step at hand, as a value: admitted, or
// refused. A refused check has shown its message and put the focus where the user is to fix
// it; the caller stops there.
namespace step {

class InputCheck {
public:
    static InputCheck admit() { return InputCheck(false); }
    static InputCheck refuse() { return InputCheck(true); }
    bool admitted() const { return !m_refused; }
    bool refused() const { return m_refused; }

private:
    explicit InputCheck(bool refused) : m_refused(refused) {}
    bool m_refused = false;
};

} // namespace step
