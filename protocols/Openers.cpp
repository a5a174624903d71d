// The screens of this folder that other folders open, each on its key.
#include "forms/Screens.h"
#include "protocols/rme/VIZOR_FRMPSS_RME.h"
#include "protocols/rmr/VIZOR_FRMPSS_RMR.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "protocols/rmx/VIZOR_FRMPSS_RMX_DETALHE.h"

namespace {

const bool provided = screens::provide<screens::ExpeditionDetail, VIZOR_FRMPSS_RMX_DETALHE>() &&
                      screens::provide<screens::DispatchQuery, VIZOR_FRMPSS_RME>([](const screens::DispatchQuery&) {
                          // The dispatch screen takes its mode from the caller context.
                          viewer::HandOver h;
                          h.caller = QStringLiteral("DETALHAR");
                          return h;
                      }) &&
                      screens::provide<screens::ReceiptProtocol, VIZOR_FRMPSS_RMR>() &&
                      screens::provide<screens::DispatchProtocol, VIZOR_FRMPSS_RME>() &&
                      screens::provide<screens::ExpeditionProtocol, VIZOR_FRMPSS_RMX>();

} // namespace
