#pragma once
// The single-value lookups of common/Lookups.h keyed by what a control shows (a label's
// caption, a box's text).
#include "common/Lookups.h"

#include <QObject>
#include <QString>

// The control's text taken as a number is the key; a text that is not one finds no row.
QString OBTER_CAMPO_TEXTO(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn);
qint64 OBTER_CODIGO(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn,
                    const QString& filterColumn = QString(), const QString& filterText = QString());
