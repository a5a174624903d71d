#pragma once
#include <QString>
#include <QVariant>

// Service-order gate: finds the order from what the user typed and decides whether
// the chosen process step may run on it.
//
// Returns the order number NR_OS when the step is admitted; 0 when the order is not
// found or the step is refused (the gate has shown its own box); -1 for the steps that
// ask whether a key is still free (233 to 247, 777, 778) when no open order uses it.
// For the internal-control kinds ("CTRLI", "CONTROLE INTERNO") a key that does not
// start with "P" is looked up as "P" plus the number padded to six digits; a caller that
// wants to show the label as looked up passes keyAsLookedUp, which receives the key used.
qint64 VALIDAR_PROCESSO_OS(qint64 pke, const QString& keyKind, const QString& key, QString* keyAsLookedUp = nullptr);

namespace rules {
// The service value the audit steps check before admitting a unit (0 when the
// account has no price source or no price row matches). Runs on the open connection.
QVariant valorServicoContrato(qint64 crs, qint64 cmz, qint64 ccsp, qint64 codprod, qint64 nrOs);
}
