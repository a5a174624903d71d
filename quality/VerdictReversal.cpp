/*
 * Undoes a recorded verdict in two stages: a check that reads without locks, so the user learns
 * early why a reversal is impossible, and the reversal itself, which repeats the same test under
 * row locks in one transaction. The reversal writes its log row, works out the new status, then
 * resets or removes the rows the verdict made. A refusal at any point before the commit leaves
 * nothing written.
 */
#include "quality/VerdictReversal.h"
#include "common/step/ReversalRegister.h"
#include "common/step/WorkQueue.h"
#include "quality/VerdictWriters.h"

#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"

namespace veldo {

using namespace detail;

namespace {

// Why the order can no longer be reversed; empty when it can. Runs on the open connection.
QString whyNot(qint64 os, bool lock) {
    // The check passes false and only reads. The reversal passes true, so the rows found stay
    // locked until its transaction ends and cannot gain a protocol or an invoice between this test
    // and the deletes.
    const QString forUpdate = lock ? QStringLiteral(" FOR UPDATE") : QString();
    const QString order = QString::number(os);
    db::Recordset disp(QStringLiteral("SELECT RME, RMX FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'") + forUpdate, {os});
    for (; !disp.EOF_(); disp.MoveNext()) {
        if (disp["RME"].toLong() != 0)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A OS ") + order + QStringLiteral(" JÁ ESTÁ NO PROTOCOLO RME ") + disp["RME"].toString() +
                   QStringLiteral(" - ESTORNE PRIMEIRO O PROTOCOLO");
        if (disp["RMX"].toLong() != 0)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A OS ") + order + QStringLiteral(" JÁ ESTÁ NA EXPEDIÇÃO RMX ") + disp["RMX"].toString() +
                   QStringLiteral(" - ESTORNE PRIMEIRO A EXPEDIÇÃO");
    }
    db::Recordset fat(QStringLiteral("SELECT F.IDFat, F.SPK, F.SIT_REG FROM FATLOG_ARQRELFAT_SERV S JOIN FATLOG_ARQRELFAT F ON F.IDFat = S.IDFat"
                                     " WHERE S.NR_OS = ?") + forUpdate,
                      {os});
    // A line marked Z is already reversed and is passed over, one at E with SPK 714 can still be
    // undone, and any other blocks. So E with 900 blocks, while Z with 900 does not.
    for (; !fat.EOF_(); fat.MoveNext()) {
        const QString sit = fat["SIT_REG"].toString();
        if (sit == QLatin1String("Z")) continue;
        if (sit != QLatin1String("E") || fat["SPK"].toLong() != 714)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A RECEITA DA OS ") + order + QStringLiteral(" JÁ FOI FATURADA (LANÇAMENTO ") +
                   fat["IDFat"].toString() + QStringLiteral(")");
    }
    return {};
}

const QString kAtencao = QStringLiteral("ATENÇÃO");

} // namespace

QStringList CARREGAR_JUSTIFICATIVAS(std::optional<qint64> pke) {
    QStringList out;
    if (!pke) return out;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    for (db::Recordset rs(QStringLiteral("SELECT STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND PKE = ? AND STATUS IS NOT NULL ORDER BY STATUS"), {*pke});
         !rs.EOF_(); rs.MoveNext())
        out << rs[0].toString();
    return out;
}

std::optional<qint64> OBTER_CES(const QString& reason) {
    if (reason.isEmpty()) return std::nullopt;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    // Several rows may carry the same text; the lowest ID_ESTORNO decides, so repeated calls
    // agree.
    const db::Field v = db::scalarField(QStringLiteral("SELECT CES FROM ZTR_ESTORNO WHERE STATUS = ? ORDER BY ID_ESTORNO LIMIT 1"), {reason});
    return v.isNull() ? 0 : v.toLong();
}

const QString kEstornado = QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!");

// The frame's fields are tested first, then the order number, and a connection is opened only when
// those pass. The first failure is the one reported.
step::Result<> CONSISTE_ESTORNO(const VerdictUnit& u, const ReversalRequest& r) {
    // The frame's check.
    if (r.reason.isEmpty() || !r.ces || !r.reasons.contains(r.reason))
        return step::Refusal{QStringLiteral("Informação Obrigatoria Ausente !! Motivo da Justificativa do Estorno !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                             ui::vbExclamation, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario")};
    if (r.justification.trimmed().isEmpty())
        return step::Refusal{QStringLiteral("Informação Obrigatoria Ausente !! Justificativa do Estorno !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                             ui::vbExclamation, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario")};
    // The reversal applies the same kJustificationOneLine rule through step::require, so both
    // stages agree on what text fits.
    if (const QString why = step::unfit(r.justification, step::kJustificationOneLine); !why.isEmpty()) {
        step::Refusal typed{why, ui::vbExclamation};
        typed.typed = true;
        return typed;
    }
    if (!u.os) return step::Refusal{QStringLiteral("NÚMERO DA OS INVÁLIDO: \"\" - NADA FOI ESTORNADO"), ui::vbExclamation};
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    // Without locks the answer may be outdated by the time the user confirms, which is why
    // ESTORNAR_VEREDITO asks again.
    const QString why = whyNot(*u.os, false);
    if (!why.isEmpty()) return step::Refusal{why, ui::vbExclamation, kAtencao};
    return step::Done{};
}

QString confirmationOf(const VerdictUnit& u) {
    return QStringLiteral("CONFIRMA O ESTORNO DA AUDITORIA ->OS NR >>>>> ") + shown(u.os) +
           QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO ! Muito Cuidado para não Estornar o Processo Errado");
}

step::Result<qint64> ESTORNAR_VEREDITO(VerdictUnit& u, const ReversalRequest& r) {
    // These values choose the branch of ATUALIZAR_STATUS_VANTORIS: 15999 with 9310 answers 400,
    // 402 or 403 by ccsp. A step already set is kept, and one other than 9310 yields no status, so
    // the reversal is refused below.
    u.prc = 15999;
    if (!u.pke) u.pke = 9310;
    auto reversed = step::run(u, [&]() -> qint64 {
        const qint64 os = required(u.os, QStringLiteral("NR OS"), QStringLiteral("NADA FOI ESTORNADO"));
        step::require(r.justification, step::kJustificationOneLine);
        openMain();
        step::Transaction tx;
        // The audit reversed is the one the screen showed, not one recorded elsewhere since.
        const std::optional<qint64> held = lockPositionAsShown(u, os, QStringLiteral("NADA FOI ESTORNADO"), true);
        const QString why = whyNot(os, true);
        if (!why.isEmpty()) step::refuse(why, ui::vbExclamation, kAtencao);

        // GRAVAR_REG_ESTORNO and its detail (OBTER_DETALHE, GRAVAR_REG_ESTORNO_DETALHE).
        const qint64 reg = step::registerReversal({orNull(u.pke), QStringLiteral("OS"), os, orNull(r.ces), r.justification, orNull(u.cus), today(), now()},
                                                  {{QStringLiteral("VELDO"), QStringLiteral("NR_OS"), QString::number(os)}});

        // This must run before the position update, which dereferences spkNew. A refusal here also
        // drops the log row just registered.
        if (!ATUALIZAR_STATUS_VANTORIS(u))
            step::refuse(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA O ESTORNO DO PROCESSO ") + shown(u.pke) + QStringLiteral(" - NADA FOI ESTORNADO"));
        openMain();
        // ESTORNAR_OS_ARQUIVO_POSICAO
        const bool statusChanged = !held || *held != *u.spkNew;
        // A unit held at 450 with ccsp 416 goes to 402, so statusChanged is true; one held at 402
        // already counts as unchanged.
        db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = ? WHERE NR_OS = ? AND SIT_REG = 'E'"), {*u.spkNew, os});
        step::follow(step::Document::Os, os);
        // ESTORNAR_OS_DISPONIVEL
        const qint64 released = db::Execute(QStringLiteral("DELETE FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'"), {os});
        // ESTORNAR_FIN_RECEITA_RELFAT_SERV, then ESTORNAR_FIN_RECEITA_RELFAT with its key.
        const QVariant idfat = db::scalar(QStringLiteral("SELECT IDFat FROM FATLOG_ARQRELFAT_SERV WHERE NR_OS = ? ORDER BY ID_SERV LIMIT 1"), {os});
        // The revenue line's key was read just above because these rows hold the link to it; after
        // this delete it could not be found.
        const qint64 billing = db::Execute(QStringLiteral("DELETE FROM FATLOG_ARQRELFAT_SERV WHERE NR_OS = ?"), {os});
        if (!idfat.isNull())
            db::Execute(QStringLiteral("UPDATE FATLOG_ARQRELFAT SET SPK = 900, SIT_REG = 'Z' WHERE IDFat = ? AND SIT_REG = 'E' AND SPK = 714"), {idfat});
        // ESTORNAR_LASTRO: only where the verdict tied the purchase-order line.
        if (u.tiesLine()) {
            db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 0, CODPROD = 0, PN_CLIENTE = '', NR_FISCAL = 0, NR_FAT = 0,"
                                       " SPK = 736, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_OS = ?"),
                        {os});
            db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET NR_OCC = 0, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_OS = ?"), {os});
        }
        // A changed status, a deleted release row or a deleted billing row each prove that
        // something was undone. A unit held at 400 with ccsp 1, no release and no billing gives
        // false, 0 and 0 and is refused.
        if (!statusChanged && released == 0 && billing == 0)
            step::refuse(QStringLiteral("A OS ") + shown(u.os) + QStringLiteral(" JÁ ESTÁ AGUARDANDO O VELDO (STATUS ") + shown(u.spkNew) +
                         QStringLiteral(") - NÃO HÁ AUDITORIA A ESTORNAR, NADA FOI ESTORNADO"));
        tx.commit();
        return reg;
    });
    db::FECHAR_CONEXAO();
    return reversed;
}

} // namespace veldo
