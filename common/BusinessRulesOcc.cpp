// Customer purchase-order lines (FIN_OCC and its lines) and the service orders they back.
#include "common/BusinessRules.h"
#include "common/LoginContext.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "platform/Ui.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");
const QString kOccNaoCadastrada = QStringLiteral("A ORDEM DE COMPRA DIGITADA ,NÃO ESTA CADASTRADA ,POR FAVOR VERIFIQUE O NR DIGITADO SE ESTIVER CORRETO,"
                                                 "PROVIDENCIE O CADASTRO DA OCC");
constexpr int kLivre = 736;
constexpr int kReservada = 739;

} // namespace

qint64 LASTREAR_OCC_OS(const QString& /*kind*/, qint64 customer, qint64 family, qint64 nrOs) {
    shared::ConnectionScope conn(kMain);
    const QVariant held = db::scalar(QStringLiteral("SELECT IDocc FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDocc LIMIT 1"),
                                     {nrOs});
    if (!held.isNull()) return held.toLongLong();

    // Free lines of the family, only from the active orders of this customer's contracts
    // (the customer is the head office, or the party itself when it has none).
    db::Recordset free(QStringLiteral("SELECT D.IDocc FROM FIN_OCC B "
                                      "JOIN adm_contrato C ON C.NR_CTRATO = B.NR_CTRATO AND C.SIT_REG = 'E' "
                                      "JOIN fin_occ_arqpedido_detalhe D ON D.NR_OCC = B.NR_OCC "
                                      "LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK "
                                      "WHERE B.SIT_REG = 'E' AND (C.CMZ = ? OR C.CRS = ?) AND D.SIT_REG = 'E' AND D.cFamProd = ? AND D.SPK = ? "
                                      "ORDER BY D.IDocc"),
                       {customer, customer, family, kLivre});
    for (; !free.EOF_(); free.MoveNext()) {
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
    ui::MsgBox(kOccNaoCadastrada, ui::vbInformation);
    return 0;
}

qint64 VERIFICAR_OCC_ITEM(qint64 idocc) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND IDocc = ? LIMIT 1"), {idocc});
    // A line without its purchase order is as good as no line.
    if (rs.EOF_() || rs[QStringLiteral("NR_OCC")].isNull()) {
        ui::MsgBox(kOccNaoCadastrada, ui::vbInformation);
        return 0;
    }
    return rs[QStringLiteral("NR_OCC")].toLong();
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
