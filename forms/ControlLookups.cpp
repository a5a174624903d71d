/*
 * Takes the key of a single-value lookup from a control and passes it to the overload of the same
 * name that works on the value itself.
 */
#include "forms/ControlLookups.h"
#include "forms/ListControls.h"
#include "platform/Form.h"

QString OBTER_CAMPO_TEXTO(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn) {
    return OBTER_CAMPO_TEXTO(shared::numericKey(keyControl), table, keyColumn, resultColumn);
}

qint64 OBTER_CODIGO(QObject* keyControl, const QString& table, const QString& keyColumn, const QString& resultColumn,
                    const QString& filterColumn, const QString& filterText) {
    // The key goes on as the control's text, not as a number as in the lookup above.
    return OBTER_CODIGO(ui::textOf(keyControl), table, keyColumn, resultColumn, filterColumn, filterText);
}
