// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "quality/MORVAN_FRMVELDO_ORDEMSERVICO.h"
#include "quality/MORVAN_FRMVELDO_VENDA.h"

namespace {

const bool provided = screens::provide<screens::ServiceOrderReceipt, MORVAN_FRMVELDO_ORDEMSERVICO>() &&
                      screens::provide<screens::GoodsReceipt, MORVAN_FRMVELDO_VENDA>() &&
                      screens::provide<screens::FailureAnalysis, MORVAN_FRMANALISEFALHA>();

} // namespace
