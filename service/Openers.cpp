// The screens of this folder that other folders open, each on its key.
#include "common/Screens.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"

namespace {

const bool provided = screens::provide<screens::OrderDetail, ZIVEZUVA_FRMORDEMSERVICO>();

} // namespace
