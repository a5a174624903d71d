// The screens of this folder that other folders open, each on its key.
#include "common/Screens.h"
#include "tools/help/SIS_FRMAJUDA.h"

namespace {

const bool provided = screens::provide<screens::HelpHub, SIS_FRMAJUDA>([](const screens::HelpHub& k) {
    viewer::HandOver h;
    h.caller = k.caller;
    return h;
});

} // namespace
