/*
 * Writes a row only if it still meets the condition its screen read, by putting that condition in
 * the WHERE of the UPDATE or DELETE itself. When nothing was affected, follow-up counts tell a
 * vanished record from a changed one. Locking tests the condition in one read instead, and the
 * countBeside helpers serve rows whose change count lives in another table.
 */
#include "common/step/AsShown.h"
#include "common/step/Step.h"

namespace step {

namespace {

QString recordWhere(const AsShown& row) { return QStringLiteral(" WHERE (") + row.record + QLatin1Char(')'); }
QString from(const AsShown& row) { return row.table + row.besides; }

// Placeholders bind by position, so this order must match the text: SET values, then record, then
// shown. No values are bound for besides, which therefore can hold no placeholder.
db::Params paramsOf(const AsShown& row, db::Params first = {}) { return first << row.recordValues << row.shownValues; }

// A write that affected no row: gone, moved, or (for a change) already as it would leave it.
void refuseUnlessAsShown(const AsShown& row, bool sameValuesPass) {
    const QString count = QStringLiteral("SELECT COUNT(*) FROM ") + from(row);
    if (db::scalar(count + recordWhere(row), row.recordValues).toLongLong() == 0) refuse(row.gone);
    if (sameValuesPass && db::scalar(count + asShownWhere(row), paramsOf(row)).toLongLong() > 0) return;
    refuse(row.moved);
}

} // namespace

QString asShownWhere(const AsShown& row) { return recordWhere(row) + QStringLiteral(" AND (") + row.shown + QLatin1Char(')'); }

void changeAsShown(const AsShown& row, const QString& set, const db::Params& values) {
    if (db::Execute(QStringLiteral("UPDATE ") + from(row) + QStringLiteral(" SET ") + set + asShownWhere(row), paramsOf(row, values)) > 0) return;
    refuseUnlessAsShown(row, true);
}

void removeAsShown(const AsShown& row) {
    const QString deleted = row.besides.isEmpty() ? QStringLiteral("DELETE FROM ") + row.table
                                                  : QStringLiteral("DELETE ") + row.table + QStringLiteral(" FROM ") + from(row);
    if (db::Execute(deleted + asShownWhere(row), paramsOf(row)) > 0) return;
    // A delete gets no pass for a row that matches again: it still was not deleted.
    refuseUnlessAsShown(row, false);
}

void lockAsShown(const AsShown& row) {
    // One locking read: the record's rows, and those its shown condition joins, as committed.
    db::Recordset rs(QStringLiteral("SELECT (") + row.shown + QStringLiteral(") AS AS_SHOWN FROM ") + from(row) + recordWhere(row) + QStringLiteral(" FOR UPDATE"),
                     db::Params(row.shownValues) << row.recordValues);
    if (rs.EOF_()) refuse(row.gone);
    for (; !rs.EOF_(); rs.MoveNext())
        if (rs[0].isNull() || rs[0].toLong() == 0) refuse(row.moved);
}

QString countBesideColumn(const CountedBeside& t, const QString& alias) {
    return QStringLiteral("IFNULL((SELECT C.VERSAO FROM %1 C WHERE C.%2 = %3.%2), 0)").arg(t.countTable, t.key, alias);
}

QString countBesideJoin(const CountedBeside& t) { return QStringLiteral(" LEFT JOIN %1 CB ON CB.%2 = %3.%2").arg(t.countTable, t.key, t.table); }

QString countBesideIs(const CountedBeside&) { return QStringLiteral("IFNULL(CB.VERSAO, 0) = ?"); }

std::optional<qint64> countBeside(const CountedBeside& t, const QVariant& key) {
    const db::Field f = db::scalarField(QStringLiteral("SELECT ") + countBesideColumn(t, QStringLiteral("R")) + QStringLiteral(" FROM %1 R WHERE R.%2 = ?").arg(t.table, t.key),
                                        {key});
    // The column turns a missing count into 0, so null here means the row itself is absent.
    if (f.isNull()) return std::nullopt;
    return f.toLong();
}

} // namespace step
