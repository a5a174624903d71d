/*
 * Builds the UPDATE that stores totals and status on the active header row of a fiscal document,
 * and carries the sums of the stored items into the record. One list of column names drives both
 * the SET text and the lookup of the record's fields, so a name added there reaches the statement
 * only if the record knows it too. A caller that wants the item sums in the header has to run
 * takeItemTotals before GRAVAR_FISCAL_ARQLF.
 */
#include "protocols/invoice/FiscalRecord.h"
#include "db/Sql.h"

namespace invoice {

const QStringList& headerTotals() {
    static const QStringList t{
        QStringLiteral("vTotProd"),       QStringLiteral("vTotNF"),          QStringLiteral("vTotFRETE"),
        QStringLiteral("vTotSEGURO"),     QStringLiteral("vTotOUTROS"),      QStringLiteral("vTotDESC"),
        QStringLiteral("vTotBCICMS"),     QStringLiteral("vTotICMS"),        QStringLiteral("vTotBCIST"),
        QStringLiteral("vTotIST"),        QStringLiteral("vTotICMSDESON"),   QStringLiteral("vTotFCP"),
        QStringLiteral("vTotFCPST"),      QStringLiteral("vTotFCPSTRet"),    QStringLiteral("vTotFCPUF_Dest"),
        QStringLiteral("vTotICMSUF_Dest"), QStringLiteral("vTotICMSUF_Rem"), QStringLiteral("vTotIPI"),
        QStringLiteral("vTotIPIDev"),     QStringLiteral("vTotBCPis"),       QStringLiteral("vTotPIS"),
        QStringLiteral("vTotPisST"),      QStringLiteral("vTotBCCOFINS"),    QStringLiteral("vTotCOFINS"),
        QStringLiteral("vTotCOFINSST"),   QStringLiteral("vTotABTTRIB"),     QStringLiteral("vTotTRIB"),
    };
    return t;
}

step::Result<int> GRAVAR_FISCAL_ARQLF(RmxRecord& r) {
    return detail::run([&] {
        const qint64 nr = detail::documentOf(r);
        QStringList set;
        db::Params params;
        if (r.idtRmx == 5) {
            r.spkNew = 520;
        } else {
            // A total the record holds is written whatever its value, so a discount or freight
            // taken off the document no longer stays in the header.
            for (const QString& column : headerTotals()) {
                const auto field = RmxRecord::total(column);
                // A column without a field in the record, or a field without a value, stays out of
                // the statement, so the header keeps what it had there.
                if (!field || !(r.*field)) continue;
                set << column + QStringLiteral(" = ?");
                params << (r.*field)->toVariant();
            }
        }
        if (const auto spk = r.spkNew) {
            set << QStringLiteral("SPK = ?");
            params << *spk;
        }
        // Keeps the SET list from being empty when the record holds neither a total nor a status.
        set << QStringLiteral("SIT_REG = 'E'");
        detail::lockDocument(nr);
        // The document number goes last because its mark stands in the WHERE, after those of the
        // SET list.
        params << nr;
        return int(db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET ") + set.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                               params));
    });
}

void takeItemTotals(RmxRecord& r, const rmxgrids::FiscalTotals& totals) {
    for (const rmxgrids::FiscalTotals::Entry& e : totals.entries) {
        const auto field = RmxRecord::total(e.column);
        if (field && field != &RmxRecord::vTotIpiDev) r.*field = e.value;
    }
}

} // namespace invoice
