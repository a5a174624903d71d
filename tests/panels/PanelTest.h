#pragma once
#include "common/Globals.h"
#include "base/RuntimeError.h"
#include "tests/panels/PanelHosts.h"
#include "tests/support/DbTest.h"

namespace panels_test {

const QString V = QStringLiteral("VANTORIS");

class PanelTest : public testing_support::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
    }
    template <class H>
    H& host() {
        H& h = ui::Forms::get<H>();
        ui->messages.clear();
        return h;
    }
    static bool shown(QWidget* w) { return w->isVisibleTo(w->window()); }
};

} // namespace panels_test

namespace panels_test {
// The control the form would give the keyboard to (a masked box passes it to its line).
inline bool focused(QWidget* form, QWidget* w) {
    QWidget* f = form->focusWidget();
    return f && (f == w || w->isAncestorOf(f) || f->focusProxy() == w);
}
} // namespace panels_test
