#pragma once
#include <QString>

namespace rules {

// A record (named as "O RME 123") another workstation changed since this one read it: the
// step wrote nothing.
inline QString changedElsewhere(const QString& what) {
    return what + QStringLiteral(" FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO");
}

} // namespace rules
