// The windows of the application that the folders below it show, each on its key.
#include "app/MORVAN_FRMPROGRESSBAR.h"
#include "forms/Screens.h"

namespace {

const bool provided = screens::provide<screens::Progress, MORVAN_FRMPROGRESSBAR>();

} // namespace
