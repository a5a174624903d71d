#pragma once
// The controls the shared loaders read a key from and fill a list into.
#include <QObject>
#include <QString>
#include <QVariant>
#include <optional>

namespace shared {

// The control's displayed text taken as a number; nothing for an empty text or
// one that is not a number (such a key matches no row).
std::optional<qint64> numericKey(const QObject* control);

// Clear and add-item of a combo box or list box; anything else is a run-time error.
void clearList(QObject* list);
void addToList(QObject* list, const QString& text);
void setListText(QObject* list, const QString& text);

// Runs a one-column selection and adds each non-null value to the list.
// Returns the number of rows the selection gave (null values included).
int fillList(QObject* list, const QString& sql, const QVariantList& params);

} // namespace shared
