// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"

namespace {

const bool provided = screens::provide<screens::PurchaseRequest, COMPRA_FRMSOLICITACOMPRA>() &&
                      screens::provide<screens::PurchaseOrder, COMPRA_FRMSOLICITACOMPRA_CMER>();

} // namespace
