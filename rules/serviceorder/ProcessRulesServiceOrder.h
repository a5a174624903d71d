#pragma once
#include "common/RuleEngine.h"

#include <QString>

// Service-order gate: finds the order from what the user typed and decides whether
// the chosen process step may run on it.
//
// The answer carries the order number NR_OS when the step is admitted; 0 when the order is
// not found or the step is refused (the ruling holds the box to show); -1, admitted, for the
// steps that ask whether a key is still free (233 to 247, 777, 778) when no open order uses it.
// For the internal-control kinds ("CTRLI", "CONTROLE INTERNO") a key that does not
// start with "P" is looked up as "P" plus the number padded to six digits; a caller that
// wants to show the label as looked up passes keyAsLookedUp, which receives the key used.
struct OsAdmission {
    qint64 nrOs = 0;
    rules::Ruling ruling;
};
OsAdmission VALIDAR_PROCESSO_OS(qint64 pke, const QString& keyKind, const QString& key, QString* keyAsLookedUp = nullptr);

// "123" -> "P000123": a whole number as the units' internal control labels carry it (a
// number of more digits keeps them all); any other text, or one that starts with "P", unchanged.
QString internalControlLabel(const QString& key);
