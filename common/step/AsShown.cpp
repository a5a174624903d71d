#include "common/step/AsShown.h"
#include "common/step/Step.h"

namespace step {

namespace {

QString whereOf(const AsShown& row) { return QStringLiteral(" WHERE ") + row.record + QStringLiteral(" AND ") + row.shown; }

db::Params paramsOf(const AsShown& row, db::Params first = {}) { return first << row.recordValues << row.shownValues; }

// A write that affected no row: gone, moved, or (for a change) already as it would leave it.
void refuseUnlessAsShown(const AsShown& row, bool sameValuesPass) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + row.table;
    if (db::scalar(count + QStringLiteral(" WHERE ") + row.record, row.recordValues).toLongLong() == 0) refuse(row.gone);
    if (sameValuesPass && db::scalar(count + whereOf(row), paramsOf(row)).toLongLong() > 0) return;
    refuse(row.moved);
}

} // namespace

void changeAsShown(const AsShown& row, const QString& set, const db::Params& values) {
    if (db::Execute(QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET ") + set + whereOf(row), paramsOf(row, values)) > 0) return;
    refuseUnlessAsShown(row, true);
}

void removeAsShown(const AsShown& row) {
    if (db::Execute(QStringLiteral("DELETE FROM ") + row.table + whereOf(row), paramsOf(row)) > 0) return;
    refuseUnlessAsShown(row, false);
}

} // namespace step
