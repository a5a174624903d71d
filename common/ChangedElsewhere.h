#pragma once
#include "common/RuleEngine.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace rules {

// A record (named as "O RME 123") another workstation changed since this one read it: the
// step wrote nothing.
inline QString changedElsewhere(const QString& what) {
    return what + QStringLiteral(" FOI ALTERADO POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADO - NADA FOI GRAVADO");
}

// The same as the refusal a step returns: the screen shows it and reads the record again.
inline Refusal movedRefusal(const QString& what, int style) {
    Refusal r{changedElsewhere(what), style};
    r.moved = true;
    return r;
}

// A record whose every write counts one more in its VERSAO column: a write of what a screen
// showed names the count read with it in its condition, so of two workstations writing the
// record as they both read it the second changes no row and is told. A screen that read no
// count matches no row.
namespace asshown {
inline const QString kCountsOneMore = QStringLiteral(", VERSAO = VERSAO + 1");
inline const QString kCountIs = QStringLiteral("VERSAO = ?");
inline const QString kAsRead = QStringLiteral(" AND ") + kCountIs;
inline QVariant countRead(const std::optional<qint64>& v) { return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::LongLong)); }
} // namespace asshown

} // namespace rules
