// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "tools/desk/ADM_FRMRH_CENTRAL.h"
#include "tools/desk/SIS_FRMAGENDA.h"
#include "tools/help/SIS_FRMAJUDA.h"
#include "tools/mail/SIS_FRMCORREIO.h"
#include "tools/support/SIS_FRMRCFI.h"
#include "tools/support/SIS_FRMRCFI_LOG.h"
#include "tools/tasks/SIS_FRMGERSERV.h"

namespace {

// This initializer runs during static initialization, and the && chain stops at the first provide
// that yields false, leaving the later screens unprovided. SessionRelease alone passes a callback,
// which fills the form from its key.
const bool provided =
    screens::provide<screens::HelpHub, SIS_FRMAJUDA>() &&
    screens::provide<screens::SessionRelease, SIS_FRMRCFI_LOG>([](SIS_FRMRCFI_LOG& f, const screens::SessionRelease& k) {
        // Both key values become decimal text, so user 12 is shown as "12".
        f.LBLCUS->setCaption(QString::number(k.user));
        f.LBLcMS->setCaption(QString::number(k.module));
    }) &&
    screens::provide<screens::HrDesk, ADM_FRMRH_CENTRAL>() && screens::provide<screens::Mail, SIS_FRMCORREIO>() &&
    screens::provide<screens::Tasks, SIS_FRMGERSERV>() && screens::provide<screens::SupportConsole, SIS_FRMRCFI>() &&
    screens::provide<screens::AddressBook, SIS_FRMAGENDA>();

} // namespace
