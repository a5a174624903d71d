#include "common/step/AsShown.h"
#include "common/step/Step.h"

namespace step {

namespace {

QString recordWhere(const AsShown& row) { return QStringLiteral(" WHERE (") + row.record + QLatin1Char(')'); }

db::Params paramsOf(const AsShown& row, db::Params first = {}) { return first << row.recordValues << row.shownValues; }

// A write that affected no row: gone, moved, or (for a change) already as it would leave it.
void refuseUnlessAsShown(const AsShown& row, bool sameValuesPass) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + row.table;
    if (db::scalar(count + recordWhere(row), row.recordValues).toLongLong() == 0) refuse(row.gone);
    if (sameValuesPass && db::scalar(count + asShownWhere(row), paramsOf(row)).toLongLong() > 0) return;
    refuse(row.moved);
}

} // namespace

QString asShownWhere(const AsShown& row) { return recordWhere(row) + QStringLiteral(" AND (") + row.shown + QLatin1Char(')'); }

void changeAsShown(const AsShown& row, const QString& set, const db::Params& values) {
    if (db::Execute(QStringLiteral("UPDATE ") + row.table + QStringLiteral(" SET ") + set + asShownWhere(row), paramsOf(row, values)) > 0) return;
    refuseUnlessAsShown(row, true);
}

void removeAsShown(const AsShown& row) {
    if (db::Execute(QStringLiteral("DELETE FROM ") + row.table + asShownWhere(row), paramsOf(row)) > 0) return;
    refuseUnlessAsShown(row, false);
}

QString countBesideColumn(const CountedBeside& t, const QString& alias) {
    return QStringLiteral("IFNULL((SELECT C.VERSAO FROM %1 C WHERE C.%2 = %3.%2), 0)").arg(t.countTable, t.key, alias);
}

QString countBesideIs(const CountedBeside& t) { return countBesideColumn(t, t.table) + QStringLiteral(" = ?"); }

std::optional<qint64> countBeside(const CountedBeside& t, const QVariant& key) {
    const db::Field f = db::scalarField(QStringLiteral("SELECT ") + countBesideColumn(t, QStringLiteral("R")) + QStringLiteral(" FROM %1 R WHERE R.%2 = ?").arg(t.table, t.key),
                                        {key});
    if (f.isNull()) return std::nullopt;
    return f.toLong();
}

void lockAsShown(const AsShown& row) {
    if (db::Recordset(QStringLiteral("SELECT 1 FROM ") + row.table + recordWhere(row) + QStringLiteral(" FOR UPDATE"), row.recordValues).EOF_())
        refuse(row.gone);
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM ") + row.table + asShownWhere(row), paramsOf(row)).toLongLong() == 0) refuse(row.moved);
}

} // namespace step
