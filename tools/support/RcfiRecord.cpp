#include "tools/support/RcfiRecord.h"
#include "common/AccessLog.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"

namespace rcfi {
namespace {
const QString kMain = QStringLiteral("VANTORIS");
const QString kLog = QStringLiteral("VANTORIS_LOG");
} // namespace

qint64 inserir(const Report& r) {
    shared::openOrFail(kMain);
    return db::NewRow(QStringLiteral("VANTORIS_RCFI"))
        .set(QStringLiteral("IDtRCFI"), r.tipo)
        .set(QStringLiteral("CMS"), r.cms)
        .set(QStringLiteral("CFS"), r.cfs)
        .set(QStringLiteral("PKE"), r.pke)
        .set(QStringLiteral("PRI"), r.prioridade)
        .set(QStringLiteral("TITULO_RCFI"), r.titulo)
        .set(QStringLiteral("DETALHE_RCFI"), r.detalhe)
        .set(QStringLiteral("CUS"), r.cus)
        .set(QStringLiteral("DT_EM"), r.em.date())
        .set(QStringLiteral("HR_EM"), r.em.time().toString(QStringLiteral("HH:mm:ss")))
        .set(QStringLiteral("SPK"), kStatusAberto)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

qint64 registrarLogAberto(const Report& r, qint64 cus) {
    db::Transaction tx(kMain);
    const qint64 nr = inserir(r);
    if (LIBERAR_VANTORIS_LOG_JUNTO(kMain, cus)) {
        tx.commit();
        return nr;
    }
    // The log on a server of its own: its change commits right after the report, so a
    // failure between the two leaves the report stored and the access still open (the
    // next sign-in asks again), never an access released without its report.
    db::Transaction logTx(kLog);
    LIBERAR_VANTORIS_LOG(cus);
    tx.commit();
    logTx.commit();
    return nr;
}

} // namespace rcfi
