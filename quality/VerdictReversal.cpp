#include "quality/VerdictReversal.h"
#include "common/step/ReversalRegister.h"
#include "common/step/WorkQueue.h"
#include "quality/VerdictWriters.h"

#include "common/SharedAccess.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

namespace veldo {

using namespace detail;

namespace {

// Why the order can no longer be reversed; empty when it can. Runs on the open connection.
QString whyNot(const VerdictUnit& u, qint64 os, bool lock) {
    const QString forUpdate = lock ? QStringLiteral(" FOR UPDATE") : QString();
    db::Recordset disp(QStringLiteral("SELECT RME, RMX FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'") + forUpdate, {os});
    for (; !disp.EOF_(); disp.MoveNext()) {
        if (disp["RME"].toLong() != 0)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A OS ") + u.LBLOS + QStringLiteral(" JÁ ESTÁ NO PROTOCOLO RME ") + disp["RME"].toString() +
                   QStringLiteral(" - ESTORNE PRIMEIRO O PROTOCOLO");
        if (disp["RMX"].toLong() != 0)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A OS ") + u.LBLOS + QStringLiteral(" JÁ ESTÁ NA EXPEDIÇÃO RMX ") + disp["RMX"].toString() +
                   QStringLiteral(" - ESTORNE PRIMEIRO A EXPEDIÇÃO");
    }
    db::Recordset fat(QStringLiteral("SELECT F.IDFat, F.SPK, F.SIT_REG FROM FATLOG_ARQRELFAT_SERV S JOIN FATLOG_ARQRELFAT F ON F.IDFat = S.IDFat"
                                     " WHERE S.NR_OS = ?") + forUpdate,
                      {os});
    for (; !fat.EOF_(); fat.MoveNext()) {
        const QString sit = fat["SIT_REG"].toString();
        if (sit == QLatin1String("Z")) continue;
        if (sit != QLatin1String("E") || fat["SPK"].toLong() != 714)
            return QStringLiteral("ESTORNO NÃO PERMITIDO: A RECEITA DA OS ") + u.LBLOS + QStringLiteral(" JÁ FOI FATURADA (LANÇAMENTO ") +
                   fat["IDFat"].toString() + QStringLiteral(")");
    }
    return {};
}

} // namespace

QStringList CARREGAR_JUSTIFICATIVAS(const QString& pke) {
    QStringList out;
    qint64 key = 0;
    if (!isNumber(pke, &key)) return out;
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    for (db::Recordset rs(QStringLiteral("SELECT STATUS FROM ZTR_ESTORNO WHERE SIT_REG = 'E' AND PKE = ? AND STATUS IS NOT NULL ORDER BY STATUS"), {key});
         !rs.EOF_(); rs.MoveNext())
        out << rs[0].toString();
    return out;
}

QString OBTER_CES(const QString& reason) {
    if (reason.isEmpty()) return {};
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    const QVariant v = db::scalar(QStringLiteral("SELECT CES FROM ZTR_ESTORNO WHERE STATUS = ? ORDER BY ID_ESTORNO LIMIT 1"), {reason});
    if (v.isNull() || v.toString().isEmpty()) return QStringLiteral("0");
    return v.toString();
}

bool ESTORNAR_VEREDITO(VerdictUnit& u, ReversalRequest& r) {
    // The frame's check.
    if (r.CMBJUSTIFICATIVA.isEmpty() || r.LBLCES.isEmpty() || !r.reasons.contains(r.CMBJUSTIFICATIVA)) {
        ui::MsgBox(QStringLiteral("Informação Obrigatoria Ausente !! Motivo da Justificativa do Estorno !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada"),
                   ui::vbExclamation, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
        return false;
    }
    if (r.TXTJUSTIFICATIVA.trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Informação Obrigatoria Ausente !! Justificativa do Estorno !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada"),
                   ui::vbExclamation, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
        return false;
    }
    try {
        requireFits(r.TXTJUSTIFICATIVA, QStringLiteral("JUSTIFICATIVA DO ESTORNO"), kObservacaoMax);
    } catch (const step::Refused& refused) {
        const step::Refusal& too = refused.refusal;
        step::show(too);
        return false;
    }
    qint64 os = 0, ces = 0;
    if (!isNumber(u.LBLOS, &os)) {
        ui::MsgBox(QStringLiteral("NÚMERO DA OS INVÁLIDO: \"") + u.LBLOS + QStringLiteral("\" - NADA FOI ESTORNADO"), ui::vbExclamation);
        return false;
    }
    if (!isNumber(r.LBLCES, &ces)) {
        ui::MsgBox(QStringLiteral("CÓDIGO DO MOTIVO DO ESTORNO INVÁLIDO: \"") + r.LBLCES + QStringLiteral("\" - NADA FOI ESTORNADO"), ui::vbExclamation);
        return false;
    }
    {
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        const QString why = whyNot(u, os, false);
        if (!why.isEmpty()) {
            ui::MsgBox(why, ui::vbExclamation, QStringLiteral("ATENÇÃO"));
            return false;
        }
    }
    if (ui::MsgBox(QStringLiteral("CONFIRMA O ESTORNO DA AUDITORIA ->OS NR >>>>> ") + u.LBLOS +
                       QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE SERVIÇO ! Muito Cuidado para não Estornar o Processo Errado"),
                   ui::vbYesNo, QStringLiteral("ATENÇÃO")) != ui::vbYes)
        return false;

    u.LBLPRC = QStringLiteral("15999");
    u.LBLPKE = u.LBLPKE.isEmpty() ? QStringLiteral("9310") : u.LBLPKE;
    try {
        db::unitOfWork([&] {
            openMain();
            step::Transaction tx;
            db::Recordset pos(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ? AND SIT_REG = 'E' FOR UPDATE"), {os});
            if (pos.EOF_()) step::refuse(QStringLiteral("A OS ") + u.LBLOS + QStringLiteral(" NÃO TEM POSIÇÃO ATIVA - NADA FOI ESTORNADO"));
            const QString why = whyNot(u, os, true);
            if (!why.isEmpty()) step::refuse(why, ui::vbExclamation, QStringLiteral("ATENÇÃO"));

            // GRAVAR_REG_ESTORNO and its detail (OBTER_DETALHE, GRAVAR_REG_ESTORNO_DETALHE).
            const qint64 reg = step::registerReversal({u.LBLPKE.toLongLong(), QStringLiteral("OS"), os, ces, r.TXTJUSTIFICATIVA, u.LBLCUS, today(), now()},
                                                      {{QStringLiteral("VELDO"), QStringLiteral("NR_OS"), u.LBLOS}});
            r.LBLREGESTORNO = QString::number(reg);

            if (ATUALIZAR_STATUS_VANTORIS(u).isEmpty())
                step::refuse(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA O ESTORNO DO PROCESSO ") + u.LBLPKE + QStringLiteral(" - NADA FOI ESTORNADO"));
            openMain();
            // ESTORNAR_OS_ARQUIVO_POSICAO
            const bool statusChanged = pos["SPK"].toString() != u.LBLSPK_NEW;
            db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET SPK = ? WHERE NR_OS = ? AND SIT_REG = 'E'"),
                        {u.LBLSPK_NEW.toLongLong(), os});
            step::follow(step::Document::Os, os);
            // ESTORNAR_OS_DISPONIVEL
            const qint64 released = db::Execute(QStringLiteral("DELETE FROM OS_DISPONIVEL WHERE NR_OS = ? AND SIT_REG = 'E'"), {os});
            // ESTORNAR_FIN_RECEITA_RELFAT_SERV, then ESTORNAR_FIN_RECEITA_RELFAT with its key.
            const QVariant idfat = db::scalar(QStringLiteral("SELECT IDFat FROM FATLOG_ARQRELFAT_SERV WHERE NR_OS = ? ORDER BY ID_SERV LIMIT 1"), {os});
            const qint64 billing = db::Execute(QStringLiteral("DELETE FROM FATLOG_ARQRELFAT_SERV WHERE NR_OS = ?"), {os});
            if (!idfat.isNull())
                db::Execute(QStringLiteral("UPDATE FATLOG_ARQRELFAT SET SPK = 900, SIT_REG = 'Z' WHERE IDFat = ? AND SIT_REG = 'E' AND SPK = 714"), {idfat});
            // ESTORNAR_LASTRO: only where the verdict tied the purchase-order line.
            if (u.LBLTFOP == QLatin1String("2") && u.LBLTPL_OCC == QLatin1String("2") && u.LBLIBM != QLatin1String("S")) {
                db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET NR_OS = 0, CODPROD = 0, PN_CLIENTE = '', NR_FISCAL = 0, NR_FAT = 0,"
                                           " SPK = 736, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_OS = ?"),
                            {os});
                db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET NR_OCC = 0, SIT_REG = 'E' WHERE SIT_REG = 'E' AND NR_OS = ?"), {os});
            }
            if (!statusChanged && released == 0 && billing == 0)
                step::refuse(QStringLiteral("A OS ") + u.LBLOS + QStringLiteral(" JÁ ESTÁ AGUARDANDO O VELDO (STATUS ") + u.LBLSPK_NEW +
                              QStringLiteral(") - NÃO HÁ AUDITORIA A ESTORNAR, NADA FOI ESTORNADO"));
            tx.commit();
            db::FECHAR_CONEXAO();
        });
    } catch (const step::Refused& refused) {
        const step::Refusal& e = refused.refusal;
        db::FECHAR_CONEXAO();
        r.LBLREGESTORNO.clear();
        step::show(e);
        return false;
    }
    ui::MsgBox(QStringLiteral("Processo Estornado Com Sucesso!!! Evite Estornos!!!!"), ui::vbOKOnly);
    return true;
}

} // namespace veldo
