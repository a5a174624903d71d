#pragma once
// The gates' answers as a screen acts on them, read without a screen: the engine's tests see
// the box each refusal handed on would show (forms/Refusals.h shows it: its text, its icon with
// the OK button, its title or the program's; a refusal without text refuses silently).
#include "base/MessageStyles.h"
#include "common/RuleEngine.h"
#include "common/step/InputCheck.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

namespace testing_support {

// A refusal's box as shown.
struct Box {
    QString text;
    QString title;
    int style = 0;
    int icon() const { return style & 0x70; }
    int buttons() const { return style & 0x7; }
};

// The boxes of the refusals handed on in the running test, in order.
class Boxes {
public:
    QList<Box> messages;
    const Box& last() const { return messages.back(); }
    QStringList texts() const {
        QStringList l;
        for (const Box& b : messages) l << b.text;
        return l;
    }
    void clear() { messages.clear(); }
    void add(const rules::Refusal& r) {
        if (!r.text.isEmpty()) messages << Box{r.text, r.title.isEmpty() ? ui::kAppTitle : r.title, ui::vbOKOnly | r.style};
    }
};

// The running test's boxes: none when a test begins.
inline Boxes& boxes() {
    static Boxes b;
    static const ::testing::TestInfo* of = nullptr;
    const ::testing::TestInfo* now = ::testing::UnitTest::GetInstance()->current_test_info();
    if (now != of) {
        b.clear();
        of = now;
    }
    return b;
}

// A gate's answer as a screen acts on it: the refusal shown; true when admitted.
inline bool asShown(const rules::Ruling& v) {
    if (v.refused()) boxes().add(v.refusal());
    return v.admitted();
}
// The service-order gate's answer as a screen acts on it: the refusal shown; the order number.
inline qint64 asShown(const OsAdmission& a) {
    asShown(a.ruling);
    return a.nrOs;
}
// What a gate's answer, shown, gives the screen's check by itself: admitted for an admission
// and for a refusal that leaves the check to the screen.
inline step::InputCheck checkOf(const rules::Ruling& v) {
    if (v.admitted()) return step::InputCheck::admit();
    boxes().add(v.refusal());
    return v.refusal().refusesCheck ? step::InputCheck::refuse() : step::InputCheck::admit();
}

} // namespace testing_support
