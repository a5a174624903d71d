// Customer purchase-order lines (FIN_OCC and its lines) and the service orders they back.
#include "rules/billing/PurchaseOrderLines.h"
#include "common/LoginContext.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/MessageStyles.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");
constexpr int kLivre = 736;
constexpr int kReservada = 739;

qint64 lineHeldBy(qint64 nrOs) {
    const QVariant held = db::scalar(QStringLiteral("SELECT IDocc FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDocc LIMIT 1"),
                                     {nrOs});
    return held.isNull() ? 0 : held.toLongLong();
}

// Free lines of the family, only from the active orders of this customer's contracts
// (the customer is the head office, or the party itself when it has none).
db::Recordset freeLines(qint64 customer, qint64 family, bool firstOnly) {
    return db::Recordset(QStringLiteral("SELECT D.IDocc FROM FIN_OCC B "
                                        "JOIN adm_contrato C ON C.NR_CTRATO = B.NR_CTRATO AND C.SIT_REG = 'E' "
                                        "JOIN fin_occ_arqpedido_detalhe D ON D.NR_OCC = B.NR_OCC "
                                        "LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK "
                                        "WHERE B.SIT_REG = 'E' AND (C.CMZ = ? OR C.CRS = ?) AND D.SIT_REG = 'E' AND D.cFamProd = ? AND D.SPK = ? "
                                        "ORDER BY D.IDocc") +
                             (firstOnly ? QStringLiteral(" LIMIT 1") : QString()),
                         {customer, customer, family, kLivre});
}

} // namespace

const QString rules::kOccNaoCadastrada = QStringLiteral("A ORDEM DE COMPRA DIGITADA ,NÃO ESTA CADASTRADA ,POR FAVOR VERIFIQUE O NR DIGITADO SE ESTIVER CORRETO,"
                                                        "PROVIDENCIE O CADASTRO DA OCC");

namespace {
Refusal occNaoCadastrada() { return {kOccNaoCadastrada, ui::vbInformation}; }
} // namespace

qint64 OCC_LINHA_DISPONIVEL(qint64 customer, qint64 family, qint64 nrOs) {
    shared::ConnectionScope conn(kMain);
    if (const qint64 held = lineHeldBy(nrOs)) return held;
    db::Recordset free = freeLines(customer, family, true);
    return free.EOF_() ? 0 : free[QStringLiteral("IDocc")].toLong();
}

qint64 TOMAR_OCC_OS(qint64 customer, qint64 family, qint64 nrOs) {
    shared::ConnectionScope conn(kMain);
    if (const qint64 held = lineHeldBy(nrOs)) return held;
    for (db::Recordset free = freeLines(customer, family, false); !free.EOF_(); free.MoveNext()) {
        const qint64 id = free[QStringLiteral("IDocc")].toLong();
        // Taken only while still free: another workstation may have reserved it since the read.
        if (db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET SPK = ?, NR_OS = ? WHERE IDocc = ? AND SPK = ? AND SIT_REG = 'E'"),
                        {kReservada, nrOs, id, kLivre}) != 1)
            continue;
        // Another workstation may have reserved a line for the same order meanwhile: the
        // lowest line backs it, and a higher one goes back to free.
        const qint64 first = db::scalar(QStringLiteral("SELECT MIN(IDocc) FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ?"), {nrOs})
                                 .toLongLong();
        if (first != 0 && first != id) {
            db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET SPK = ?, NR_OS = 0 WHERE IDocc = ? AND SPK = ? AND NR_OS = ?"),
                        {kLivre, id, kReservada, nrOs});
            return first;
        }
        return id;
    }
    return 0;
}

step::Result<qint64> LASTREAR_OCC_OS(const QString& /*kind*/, qint64 customer, qint64 family, qint64 nrOs) {
    const qint64 id = TOMAR_OCC_OS(customer, family, nrOs);
    if (id == 0) return occNaoCadastrada();
    return id;
}

step::Result<qint64> VERIFICAR_OCC_ITEM(qint64 idocc) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND IDocc = ? LIMIT 1"), {idocc});
    // A line without its purchase order is as good as no line.
    if (rs.EOF_() || rs[QStringLiteral("NR_OCC")].isNull()) return occNaoCadastrada();
    return qint64(rs[QStringLiteral("NR_OCC")].toLong());
}

qint64 OBTER_NR_OCC(const QString& occ) {
    shared::ConnectionScope conn(kMain);
    const QVariant v = db::scalar(QStringLiteral("SELECT NR_OCC FROM FIN_OCC WHERE SIT_REG = 'E' AND OCC = ? LIMIT 1"), {occ});
    return v.isNull() ? 0 : v.toLongLong();
}

QString OBTER_PRAZO_OCC(qint64 nrOcc) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT DT_VAL FROM FIN_OCC WHERE SIT_REG = 'E' AND NR_OCC = ? LIMIT 1"), {nrOcc});
    if (rs.EOF_()) return QString();
    const QDate d = dateOf(rs[QStringLiteral("DT_VAL")]);
    if (!d.isValid()) return QStringLiteral("00/00/0000");
    const qint64 n = login::workingDate().daysTo(d);
    const QString D = ddmmyyyy(d);
    if (n >= 1) return D + QStringLiteral(" Prazo  ") + QString::number(n) + QStringLiteral(" Dias");
    if (n == 0) return D + QStringLiteral(" Vencendo Hoje");
    return D + QStringLiteral(" Atrazada ") + QString::number(n) + QStringLiteral(" Dias");
}
