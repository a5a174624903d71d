#include "protocols/invoice/FiscalRecord.h"
#include "db/Sql.h"

namespace invoice {

const QList<HeaderTotal>& headerTotals() {
    static const QList<HeaderTotal> t{
        {"vTotProd", "LBLvTotPROD"},           {"vTotNF", "LBLvTotNF"},
        {"vTotFRETE", "LBLvTotFRETE"},         {"vTotSEGURO", "LBLvTotSEGURO"},
        {"vTotOUTROS", "LBLvTotOUTROS"},       {"vTotDESC", "LBLvTotDESC"},
        {"vTotBCICMS", "LBLvTotBCICMS"},       {"vTotICMS", "LBLvTotICMS"},
        {"vTotBCIST", "LBLvTotBCIST"},         {"vTotIST", "LBLvTotIST"},
        {"vTotICMSDESON", "LBLvTotICMSDESON"}, {"vTotFCP", "LBLvTotFCP"},
        {"vTotFCPST", "LBLvTotFCPST"},         {"vTotFCPSTRet", "LBLvTotFCPSTRet"},
        {"vTotFCPUF_Dest", "LBLvTotFCPUF_Dest"}, {"vTotICMSUF_Dest", "LBLvTotICMSUF_Dest"},
        {"vTotICMSUF_Rem", "LBLvTotICMSUF_Rem"}, {"vTotIPI", "LBLvTotIPI"},
        {"vTotIPIDev", "LBLvTotIPIdev"},       {"vTotBCPis", "LBLvTotBCPIS"},
        {"vTotPIS", "LBLvTotPIS"},             {"vTotPisST", "LBLvTotPISST"},
        {"vTotBCCOFINS", "LBLvTotBCCOFINS"},   {"vTotCOFINS", "LBLvTotCOFINS"},
        {"vTotCOFINSST", "LBLvTotCOFINSST"},   {"vTotABTTRIB", "LBLvTotABTTRIB"},
        {"vTotTRIB", "LBLvTotTRIB"},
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
            for (const HeaderTotal& t : headerTotals()) {
                const std::optional<Money>* m = r.amount(QString::fromLatin1(t.label));
                if (!m || !*m) continue;
                set << QString::fromLatin1(t.column) + QStringLiteral(" = ?");
                params << (*m)->toVariant();
            }
        }
        if (const auto spk = r.spkNew) {
            set << QStringLiteral("SPK = ?");
            params << *spk;
        }
        set << QStringLiteral("SIT_REG = 'E'");
        detail::lockDocument(nr);
        params << nr;
        return int(db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET ") + set.join(QStringLiteral(", ")) +
                                   QStringLiteral(" WHERE NR_FISCAL = ? AND SIT_REG = 'E'"),
                               params));
    });
}

void takeItemTotals(RmxRecord& r, const rmxgrids::FiscalTotals& totals) {
    for (const rmxgrids::FiscalTotals::Entry& e : totals.entries) {
        if (e.label == QLatin1String("LBLvTotIPIdev")) continue;
        if (std::optional<Money>* m = r.amount(e.label)) *m = e.value;
    }
}

} // namespace invoice
