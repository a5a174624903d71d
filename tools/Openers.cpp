// The screens of this folder that other folders open, each on its key.
#include "common/Screens.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/support/SIS_FRMRCFI_LOG.h"

namespace {

const bool provided = screens::provide<screens::HelpHub, SIS_FRMAJUDA>([](const screens::HelpHub& k) {
    viewer::HandOver h;
    h.caller = k.caller;
    return h;
}) && screens::provide<screens::SessionRelease, SIS_FRMRCFI_LOG>([](SIS_FRMRCFI_LOG& f, const screens::SessionRelease& k) {
    f.LBLCUS->setCaption(k.user);
    f.LBLcMS->setCaption(k.machine);
});

} // namespace
