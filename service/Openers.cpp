// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "service/laudotecnico/ZIVEZUVA_FRMLAUDO_TECNICO.h"
#include "service/ordemservico/ZIVEZUVA_FRMORDEMSERVICO.h"

namespace {

const bool provided = screens::provide<screens::OrderDetail, ZIVEZUVA_FRMORDEMSERVICO>() &&
                      screens::provide<screens::TechnicalReport, ZIVEZUVA_FRMLAUDO_TECNICO>();

} // namespace
