// The screens of this folder that other folders open, each on its key.
#include "common/Screens.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"

namespace {

const bool provided = screens::provide<screens::ExpeditionDetail, VIZOR_FRMPSS_RMX_DETALHE>() &&
                      screens::provide<screens::DispatchQuery, VIZOR_FRMPSS_RME>([](const screens::DispatchQuery&) {
                          // The dispatch screen takes its mode from the caller context.
                          viewer::HandOver h;
                          h.caller = QStringLiteral("DETALHAR");
                          return h;
                      });

} // namespace
