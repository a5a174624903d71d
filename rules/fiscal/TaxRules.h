#pragma once
#include "common/Money.h"

#include <QString>
#include <QVariant>

// Tax-rate rules of an outgoing document: PIS and COFINS of the company's tax code,
// the CFOP of a nature of operation and the ICMS rate of a product classification.
// Each opens its own connection and leaves none open.

// Regime 3 (normal) reads peluma_fiscal_rn_tributos, any other regime
// PELUMA_FISCAL_SN_TRIBUTOS; 0 without a row or with an empty rate.
Money OBTER_ALIQUOTA_PIS(int cRT, int cTF);
Money OBTER_ALIQUOTA_COFINS(int cRT, int cTF);
// CFOPR_E when the states are equal, else CFOPR_I; 0 for an empty column and an
// invalid QVariant when no nature has that code.
QVariant OBTER_CFOP_NATUREZA(int cnop, const QString& ufDestino, const QString& ufOrigem);
// The ICMS percentage of the first active rule of the NCM between the two states.
double OBTER_ALIQUOTA_ICMS(const QString& ufOrigem, const QString& ufDestino, qint32 ncm, qint16 origem);
