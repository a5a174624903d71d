#pragma once
#include <QString>

namespace g {
// The lookup-key kind of service orders ("CTRLI", "OS" or "SERIE") the service-order
// workstation read from its company's settings; empty until that screen has shown.
inline QString CHAVE_VGRID;
} // namespace g
