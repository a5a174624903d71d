// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "reports/VIZOR_FRMRELATORIOS.h"

namespace {

const bool provided = screens::provide<screens::FiscalConsole, VIZOR_FRMGERENCIAFISCAL>() &&
                      screens::provide<screens::ReportsConsole, VIZOR_FRMRELATORIOS>();

} // namespace
