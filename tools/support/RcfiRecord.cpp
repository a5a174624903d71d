#include "tools/support/RcfiRecord.h"
#include "common/AccessLog.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"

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
    qint64 nr = 0;
    bool stored = false;
    db::unitOfWork([&] {
        if (stored) {
            // The report is stored: a try the server undid runs only the release again.
            db::Transaction logTx(kLog);
            LIBERAR_VANTORIS_LOG(cus);
            logTx.commit();
            return;
        }
        db::Transaction tx(kMain);
        nr = inserir(r);
        if (LIBERAR_VANTORIS_LOG_JUNTO(kMain, cus)) {
            tx.commit();
            return;
        }
        // The log on a server of its own: its change commits right after the report, so a
        // failure between the two leaves the report stored and the access still open (the
        // next sign-in asks again), never an access released without its report.
        db::Transaction logTx(kLog);
        LIBERAR_VANTORIS_LOG(cus);
        tx.commit();
        stored = true;
        logTx.commit();
    });
    return nr;
}

} // namespace rcfi
