#include "forms/HandOver.h"
#include "forms/Frame.h"
#include "common/Globals.h"
#include "forms/Screens.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

namespace viewer {

namespace {

HandOver& current() {
    static HandOver h;
    return h;
}

} // namespace

const HandOver& arriving() { return current(); }

namespace registry {

bool holds(const QString& form) { return ui::Forms::hasFactory(form); }

ui::Form* handOver(const QString& form, const HandOver& h) {
    if (!h.caller.isEmpty()) g::CONTEXTO_CHAMADOR = h.caller;
    ui::Form* f = nullptr;
    {
        // Held while the screen loads (touching it runs its whole start-up), then let go.
        current() = h;
        struct Release { ~Release() { current() = HandOver(); } } release;
        f = ui::Forms::byName(form);
    }
    if (!f) return nullptr;
    // A framed screen handed a state starts in it, afresh.
    if (auto* frame = dynamic_cast<FormFrame*>(f); frame && !h.state.isEmpty()) {
        frame->setState(h.state);
        frame->INICIAR_TELA();
    }
    if (auto* taker = dynamic_cast<TakesHandOver*>(f)) taker->takeHandOver(h);
    return f;
}

ui::Form* open(const QString& form, const HandOver& h, int modal) {
    ui::Form* f = handOver(form, h);
    if (f) f->Show(modal);
    return f;
}

ui::Form* show(const QString& form, int modal) {
    ui::Form* f = ui::Forms::byName(form);
    if (f) f->Show(modal);
    return f;
}

} // namespace registry

// A program without the waiting window goes on without one.
void progress(const QString& text, int value) {
    if (screens::available<screens::Progress>()) screens::handOver(screens::Progress{.text = text, .value = value});
}

} // namespace viewer

void screens::tellUnavailable(const char* folder) {
    ui::MsgBox(ui::kNotYetAvailable + QStringLiteral(" - ") + ui::otherModule(QString::fromLatin1(folder)), ui::vbOKOnly | ui::vbCritical);
}
