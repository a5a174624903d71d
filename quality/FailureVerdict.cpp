#include "quality/FailureVerdict.h"
#include "quality/ReleaseRow.h"
#include "quality/VerdictWriters.h"

#include "common/BusinessLookups.h"
#include "common/step/WorkQueue.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

#include <QRegularExpression>

namespace falha {

using namespace veldo::detail;
using veldo::Refusal;

namespace {

const QString kNaoGravada = QStringLiteral("A INSPEÇÃO DESTA OS NÃO FOI GRAVADA");
const QString kNadaGravado = QStringLiteral(" - NADA FOI GRAVADO");
const QString kBloquearDevolucao = QStringLiteral("02-BLOQUEAR DEVOLUÇÃO P/TEMPO-DEVOLVER MESMO MATERIAL");
const QString kAusente = QStringLiteral("AUSENTE");

QVariant number(const QString& s, const QString& what) { return intOrNull(s, what, kNaoGravada); }
qint64 required(const QString& s, const QString& what) { return requireNumber(s, what, kNaoGravada); }
QVariant nullInt() { return QVariant(QMetaType(QMetaType::LongLong)); }

bool returned(const FailureUnit& u) { return u.LBLSITITEM_SEL == kScReparo || u.LBLSITITEM_SEL == kSemConserto; }

bool isWhole(const QString& s, qint64 value) {
    qint64 v = 0;
    return isNumber(s, &v) && v == value;
}

// The restriction texts of each situation: observation, message for an IBM customer, message.
struct RestrictionText {
    const char* situation;
    const char* observacao;
    const char* ibm;
    const char* other;
};
const RestrictionText kRestrictionTexts[] = {
    {"DIVERGENTE", "MATERIAL GARANTIA -DEVOLVER DIVID", "CLIENTE SOLICITA DEVOLVER DIVID", "CLIENTE SOLICITA DEVOLVER DIVERGENTE"},
    {"S/CONSERTO", "MATERIAL GARANTIA -DEVOLVER BAD", "MATERIAL GARANTIA DEVOLVER BAD", "MATERIAL GARANTIA DEVOLVER S/CONSERTO"},
    {"S/C REPARO", "MATERIAL GARANTIA -DEVOLVER SCRAP", "MATERIAL GARANTIA DEVOLVER SCRAP", "MATERIAL GARANTIA DEVOLVER S/C REPARO"},
};

// The work-queue comments by step: the comment of a new row, and of a row already there.
struct QueueComment {
    const char* step;       // nullptr: any other step
    bool ibm;               // only for an IBM customer
    const char* text;
};
const QueueComment kNewRowComments[] = {
    {"279", true, "RECEBIMENTO - LASTREAR OCC IBM664"}, {"279", false, "RECEBIMENTO - RECEBER RMR"},
    {"176", false, "RECEBIMENTO - RECEBER RMR"}, {"204", false, "ANALISE DE FALHA =DEVOLVER BAD"}, {nullptr, false, "OUTROS"},
};
const QueueComment kRowComments[] = {
    {"279", true, "RECEBIMENTO - LASTREAR OCC IBM664"}, {"279", false, "RECEBIMENTO - RECEBER RMR"},
    {"176", false, "RECEBIMENTO - RECEBER RMR"}, {"180", false, "GARVO - RECEBER RMR -REPARO"},
    {"181", false, "GARVO - RECEBER RMR -GARANTIA"}, {nullptr, false, "ENVIAR LAUDO TECNICO"},
};

// The step 279 of a row already there is recognised by its value, every other step by its text.
template <size_t N>
QString comment(const QueueComment (&rows)[N], const FailureUnit& u, bool stepByValue) {
    const bool ibm = u.LBLIBM == QLatin1String("S");
    for (const QueueComment& c : rows) {
        if (!c.step) return QString::fromUtf8(c.text);
        const QString step = QString::fromLatin1(c.step);
        const bool same = (stepByValue && step == QLatin1String("279")) ? isWhole(u.LBLPKE, 279) : u.LBLPKE == step;
        if (same && (!c.ibm || ibm)) return QString::fromUtf8(c.text);
    }
    return QString();
}

} // namespace

bool ATUALIZAR_STATUS_VANTORIS(FailureUnit& u) {
    u.LBLSPK_NEW = nextStatus({u.LBLPKE, u.CMBINSPECAO, u.LBLCCSP, u.CMBACAO, u.LBLIBM, u.LBLSITITEM_SEL});
    if (u.LBLSPK_NEW.isEmpty()) return false;
    // Once per verdict: the order, its ledger row and its release all carry the new account.
    if (u.CMBINSPECAO != kLiberado) u.LBLCCSP = remappedAccount(u.LBLSITITEM_SEL, u.LBLCCSP);
    return true;
}

void GRAVAR_MORVAN_OS_ANALISEFALHA(FailureUnit& u) {
    openMain();
    QVariant pafg = nullInt();
    if (u.CMBINSPECAO == kLiberado) pafg = 1;
    else if (const ReturnReason* r = returnReason(u.CMBMOTIVODEV)) pafg = r->pafg;
    db::NewRow(QStringLiteral("MORVAN_OS_ANALISEFALHA"))
        .set(QStringLiteral("NR_OS"), required(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("PAFG"), pafg)
        .set(QStringLiteral("OBSERVACAO"), capped(u.TXTOBSINSP, kObservacaoMax))
        .set(QStringLiteral("CUS"), number(u.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_OS_DISPONIVEL(FailureUnit& u) {
    const bool ausente = u.LBLSITITEM == kAusente;
    const bool dmR = u.LBLDM == QLatin1String("R");
    veldo::ReleaseRow r;
    r.NR_OS = required(u.LBLOS, QStringLiteral("NR OS"));
    r.RMR = number(u.LBLRMR, QStringLiteral("RMR"));
    r.NR_NFE = number(u.LBLNR_NFE, QStringLiteral("NOTA DE ENTRADA"));
    r.DT_NFE = dateFromScreen(u.LBLDT_NFE, QStringLiteral("DATA DA NOTA DE ENTRADA"), kNaoGravada);
    r.IDtRS = number(u.LBLIDtRS, QStringLiteral("TIPO DE RAZAO"));
    r.CRS = number(u.LBLCRS, QStringLiteral("CRS"));
    r.CMZ = number(u.LBLCMZ, QStringLiteral("CMZ"));
    r.OCC = nullInt();
    r.CS = number(u.LBLCS, QStringLiteral("CS"));
    r.CCSP = number(u.LBLCCSP, QStringLiteral("CCSP"));
    r.CODPROD = number(u.LBLCODPROD, QStringLiteral("PRODUTO"));
    r.PN_CLIENTE = text(u.LBLPN_CLIENTE);
    r.CTRL_INTERNO = text(u.LBLCTRLINTERNO);
    r.SERIE_PECA = text(u.LBLSERIE);
    r.DT_DISPO = today();
    r.HR_DISPO = now();
    r.SIT_OS = ausente ? QVariant(7) : number(u.LBLSITOS, QStringLiteral("SIT_OS"));
    r.DM = text(u.LBLDM);
    r.SIT_ITEM = text(u.LBLSITITEM_SEL);
    r.PE = isWhole(u.LBLCCSP, 15) ? QStringLiteral("S") : QStringLiteral("N");
    r.S_EMB = ausente ? QStringLiteral("P") : QStringLiteral("S");
    r.SE = ausente ? QStringLiteral("P") : QStringLiteral("N");
    r.SRE = ausente ? QStringLiteral("P") : QStringLiteral("S");
    r.SEXP = ausente ? QStringLiteral("F") : QStringLiteral("E");
    r.OS_AS = dmR ? QVariant(r.NR_OS) : nullInt();
    r.SIT_FAT = dmR ? QStringLiteral("R") : QStringLiteral("E");
    r.PPS = QStringLiteral("N");
    r.PKE = number(u.LBLPKE, QStringLiteral("PKE"));
    openMain();
    veldo::GRAVAR_OS_DISPONIVEL(r);
}

void GRAVAR_OS_ARQUIVO_POSICAO(FailureUnit& u) {
    openMain();
    QStringList sets{QStringLiteral("S_PROD = 1"), QStringLiteral("SIT_OS = 6")};
    db::Params p;
    if (!u.LBLCUS.isEmpty()) {
        sets << QStringLiteral("CF_IG = ?");
        p << required(u.LBLCUS, QStringLiteral("USUARIO"));
    }
    sets << QStringLiteral("DT_IG = ?") << QStringLiteral("HR_IG = ?") << QStringLiteral("StDEV = ?") << QStringLiteral("SPK = ?");
    const int stdev = u.LBLSITITEM_SEL == kSemConserto ? 10 : u.LBLSITITEM_SEL == kScReparo ? 6 : 5;
    p << today() << now() << stdev << number(u.LBLSPK_NEW, QStringLiteral("SPK")) << required(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    step::follow(step::Document::Os, required(u.LBLOS, QStringLiteral("NR OS")));
}

void GRAVAR_FISCAL_LFRELRETORNO(FailureUnit& u) {
    openMain();
    const bool keepsDm = u.LBLDM == QLatin1String("X") && u.CMBSEL != kBloquearDevolucao;
    QStringList sets{QStringLiteral("DM = ?")};
    db::Params p{keepsDm ? QStringLiteral("N") : QStringLiteral("R")};
    if (returned(u) && !u.LBLCCSP.isEmpty()) {
        sets << QStringLiteral("CCSP = ?");
        p << required(u.LBLCCSP, QStringLiteral("CCSP"));
    }
    if (!u.LBLSITITEM_SEL.isEmpty()) {
        sets << QStringLiteral("SIT_ITEM = ?");
        p << u.LBLSITITEM_SEL;
    }
    sets << QStringLiteral("SPK = 505") << QStringLiteral("SIT_REG = 'E'");
    p << required(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET ") + sets.join(QStringLiteral(", ")) +
                    QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"),
                p);
}

void GRAVAR_OS_ARQUIVO_RESTRICAO(FailureUnit& u) {
    if (u.LBLSITITEM_SEL == kSemConserto) u.LBLRSTR = QStringLiteral("10");
    else if (u.LBLSITITEM_SEL == kScReparo) u.LBLRSTR = QStringLiteral("3");
    QVariant observacao = text(QString()), mensagem = text(QString());
    for (const RestrictionText& t : kRestrictionTexts) {
        if (u.LBLSITITEM_SEL != QLatin1String(t.situation)) continue;
        observacao = QString::fromUtf8(t.observacao);
        mensagem = QString::fromUtf8(u.LBLIBM == QLatin1String("S") ? t.ibm : t.other);
    }
    const int sit = u.LBLIBM == QLatin1String("S") ? 6 : isWhole(u.LBLRSTR, 11) ? 7 : 1;
    // The correct part number of a unit received for another: where the order's viewers read it.
    const QVariant pnDiverge = isWhole(u.LBLRSTR, 1) ? capped(u.TXTPNCORRETO.trimmed(), 60) : text(QString());
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_RESTRICAO"))
        .set(QStringLiteral("NR_OS"), required(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("PN_DIVERGE"), pnDiverge)
        .set(QStringLiteral("CF_RSTR"), number(u.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_RSTR"), today())
        .set(QStringLiteral("HR_RSTR"), now())
        .set(QStringLiteral("RSTR"), text(u.LBLRSTR))
        .set(QStringLiteral("OBSERVACAO"), observacao)
        .set(QStringLiteral("MSG_RSTR"), mensagem)
        .set(QStringLiteral("SIT_RSTR"), sit)
        .set(QStringLiteral("RM"), QStringLiteral("N"))
        .set(QStringLiteral("MG"), QStringLiteral("S"))
        .set(QStringLiteral("SIT_ITEM"), text(u.LBLSITITEM_SEL))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(FailureUnit& u) {
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_RESTRICAO_POSICAO"))
        .set(QStringLiteral("NR_OS"), required(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("CF_RSTR"), number(u.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_RSTR"), today())
        .set(QStringLiteral("HR_RSTR"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_OS(FailureUnit& u) {
    openMain();
    QStringList sets{QStringLiteral("DM = 'R'")};
    db::Params p;
    if (returned(u) && !u.LBLCCSP.isEmpty()) {
        sets << QStringLiteral("CCSP = ?");
        p << required(u.LBLCCSP, QStringLiteral("CCSP"));
    }
    if (!u.LBLSITITEM_SEL.isEmpty()) {
        sets << QStringLiteral("SIT_ITEM = ?");
        p << u.LBLSITITEM_SEL;
    }
    sets << QStringLiteral("SIT_REG = 'E'");
    p << required(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE OS SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    // The order is marked as returned now: a release the verdict writes after it carries that.
    u.LBLDM = QStringLiteral("R");
}

void GRAVAR_FLUXO_TRABALHO(FailureUnit& u) {
    // A unit that came in under no receipt protocol has no protocol row to keep.
    if (u.LBLRMR.trimmed().isEmpty()) return;
    const qint64 rmr = required(u.LBLRMR, QStringLiteral("RMR"));
    const qint64 spk = required(u.LBLSPK_NEW, QStringLiteral("SPK"));
    openMain();
    const qint64 next = spk > INT32_MAX || spk < INT32_MIN ? 0 : OBTER_OUT_PKE_STATUS(int(spk));
    openMain();
    // The protocol's row is made once: a verdict on another unit of the same protocol at
    // another workstation waits on the protocol's row and then finds the queue row made.
    db::Recordset(QStringLiteral("SELECT RMR FROM VIZOR_RMR WHERE RMR = ? FOR UPDATE"), {rmr});
    const QVariant row = db::scalar(QStringLiteral("SELECT MIN(NR_FLUXO) FROM FLUXO_TRABALHO WHERE CTRL = 'RMR' AND NR_CTRL = ?"), {rmr});
    if (row.isNull()) {
        db::Execute(QStringLiteral("INSERT INTO FLUXO_TRABALHO (CTRL, NR_CTRL, IDflx, CFS, COMENTARIO, STATUS_FLX, PKE, CUS, DT_EM, HR_EM, SPK, SIT_REG)"
                                   " VALUES ('RMR', ?, ?, ?, ?, 'NORMAL', ?, ?, ?, ?, ?, 'E')"),
                    {rmr, number(u.LBLPKE, QStringLiteral("PKE")), number(u.LBLCFS, QStringLiteral("CFS")), comment(kNewRowComments, u, false),
                     next, number(u.LBLCUS, QStringLiteral("USUARIO")), today(), now(), spk});
    } else {
        db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET COMENTARIO = ?, PKE = ?, SPK = ? WHERE NR_FLUXO = ?"),
                    {comment(kRowComments, u, true), next, spk, row.toLongLong()});
    }
}

void LIMPAR_MANUTENCAO(FailureUnit& u) {
    const qint64 os = required(u.LBLOS, QStringLiteral("NR OS"));
    openMain();
    // Only what is active: the order's finished history stays.
    for (const char* table : {"OS_ARQUIVO_RESTRICAO", "OS_ARQUIVO_RESTRICAO_POSICAO", "OS_DISPONIVEL"})
        db::Execute(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"), {os});
}

bool GRAVAR_VEREDITO(FailureUnit& u) {
    u.LBLSPK_NEW.clear();
    u.moved = false;
    try {
        const qint64 os = required(u.LBLOS, QStringLiteral("NR OS"));
        if (u.CMBINSPECAO != kLiberado && u.CMBINSPECAO != kNao)
            step::refuse(QStringLiteral("NENHUMA INSPEÇÃO VISUAL (OK-LIBERADO/NÃO) FOI INFORMADA PARA A OS ") + u.LBLOS + kNadaGravado);
        if (!ATUALIZAR_STATUS_VANTORIS(u)) {
            QString why = QStringLiteral("NÃO HÁ STATUS PARA ESTA INSPEÇÃO (OS ") + u.LBLOS + QStringLiteral(", PASSO ") + u.LBLPKE +
                          QStringLiteral(", CCSP ") + u.LBLCCSP;
            if (u.CMBINSPECAO == kLiberado && u.LBLCCSP == kContaVenda) why += QStringLiteral(", AÇÃO \"") + u.CMBACAO + QLatin1Char('"');
            else if (u.CMBINSPECAO != kLiberado) why += QStringLiteral(", ") + u.LBLSITITEM_SEL;
            step::refuse(why + QLatin1Char(')') + kNadaGravado);
        }
        const QList<Write> writes = plan({u.LBLPRC, u.LBLCCSP, u.CMBINSPECAO, u.CMBACAO, u.LBLSPK_NEW});
        if (writes.isEmpty())
            step::refuse(QStringLiteral("O PROCEDIMENTO ") + u.LBLPRC + QStringLiteral(" NÃO REGISTRA INSPEÇÕES") + kNadaGravado);

        // A try the server undid starts again from the unit as it came.
        const FailureUnit given = u;
        db::unitOfWork([&] {
            u = given;
            openMain();
            step::Transaction tx;
            // The order's position row is held for the whole verdict: a second workstation
            // inspecting the same unit waits, then finds it moved and is refused.
            db::Recordset pos(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ? FOR UPDATE"), {os});
            if (pos.EOF_()) step::refuse(QStringLiteral("A OS ") + u.LBLOS + QStringLiteral(" NÃO TEM POSIÇÃO REGISTRADA") + kNadaGravado);
            if (pos["SPK"].toString() != u.LBLSPK) {
                u.moved = true;
                step::refuse(QStringLiteral("O STATUS DA OS ") + u.LBLOS + QStringLiteral(" MUDOU PARA ") + pos["SPK"].toString() +
                              QStringLiteral(" DESDE QUE FOI CONSULTADA") + kNadaGravado + QStringLiteral(", CONSULTE A OS NOVAMENTE"));
            }
            if (u.LBLPRC == kAnalise) {
                db::Recordset led(QStringLiteral("SELECT SPK FROM FISCAL_LFRELRETORNO WHERE NR_OS = ? AND SIT_REG = 'E' ORDER BY ID LIMIT 1 FOR UPDATE"),
                                  {os});
                if (led.EOF_() || led["SPK"].toString() != QLatin1String("430")) {
                    u.moved = true;
                    step::refuse(QStringLiteral("O ITEM DA OS ") + u.LBLOS + QStringLiteral(" NÃO ESTÁ MAIS AGUARDANDO A INSPEÇÃO VISUAL") +
                                  (led.EOF_() ? QString() : QStringLiteral(" (STATUS ") + led["SPK"].toString() + QLatin1Char(')')) + kNadaGravado);
                }
            }
            for (Write w : writes) {
                switch (w) {
                case Write::Analise: GRAVAR_MORVAN_OS_ANALISEFALHA(u); break;
                case Write::Disponivel: GRAVAR_OS_DISPONIVEL(u); break;
                case Write::Posicao: GRAVAR_OS_ARQUIVO_POSICAO(u); break;
                case Write::Retorno: GRAVAR_FISCAL_LFRELRETORNO(u); break;
                case Write::Restricao: GRAVAR_OS_ARQUIVO_RESTRICAO(u); break;
                case Write::RestricaoPosicao: GRAVAR_OS_ARQUIVO_RESTRICAO_POSICAO(u); break;
                case Write::Os: GRAVAR_OS(u); break;
                case Write::FluxoTrabalho: GRAVAR_FLUXO_TRABALHO(u); break;
                case Write::LimparManutencao: LIMPAR_MANUTENCAO(u); break;
                }
            }
            openMain();
            tx.commit();
            db::FECHAR_CONEXAO();
        });
    } catch (const step::Refused& refused) {
        const step::Refusal& r = refused.refusal;
        // The transaction is gone before anything is shown.
        db::FECHAR_CONEXAO();
        step::show(r);
        return false;
    }
    return true;
}

bool ENCERRAR_NOTA(const FailureClosing& c) {
    try {
        const QString week = c.TXTSPGIBM.trimmed();
        if (c.LBLIBM == QLatin1String("S") && !week.isEmpty() &&
            !QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d$")).match(week).hasMatch())
            step::refuse(QStringLiteral("SEMANA DO LASTRO IBM INVÁLIDA: \"") + week +
                          QStringLiteral("\" - INFORME A SEMANA E O ANO COM DOIS DIGITOS CADA (SS/AA)") + kNadaGravado);
        const qint64 rmr = requireNumber(c.LBLRMR, QStringLiteral("RMR"), QStringLiteral("A NOTA NÃO FOI ENCERRADA"));
        db::unitOfWork([&] {
            openMain();
            step::Transaction tx;
            QVariant fiscal;
            if (!c.LBLNR_FISCAL.trimmed().isEmpty()) {
                fiscal = requireNumber(c.LBLNR_FISCAL, QStringLiteral("NR FISCAL"), QStringLiteral("A NOTA NÃO FOI ENCERRADA"));
                db::Recordset f(QStringLiteral("SELECT SPK FROM FISCAL_ARQLF WHERE NR_FISCAL = ? FOR UPDATE"), {fiscal});
                if (f.EOF_() || f["SPK"].toString() != QLatin1String("430"))
                    step::refuse(QStringLiteral("A NOTA (REGISTRO FISCAL ") + c.LBLNR_FISCAL +
                                  QStringLiteral(") NÃO ESTÁ MAIS AGUARDANDO A ANALISE DE FALHA - JÁ FOI ENCERRADA") + kNadaGravado);
            }
            const qint64 pending = db::scalar(QStringLiteral("SELECT COUNT(*) FROM FISCAL_LFRELRETORNO WHERE RMR = ? AND SIT_REG = 'E' AND SPK = 430"),
                                              {rmr})
                                       .toLongLong();
            if (pending > 0)
                step::refuse(QStringLiteral("A NOTA DO RMR ") + c.LBLRMR + QStringLiteral(" AINDA TEM ") + QString::number(pending) +
                              (pending == 1 ? QStringLiteral(" ITEM SEM INSPEÇÃO VISUAL") : QStringLiteral(" ITENS SEM INSPEÇÃO VISUAL")) + kNadaGravado);
            if (fiscal.isValid())
                db::Execute(QStringLiteral("UPDATE FISCAL_ARQLF SET SPK = 505 WHERE NR_FISCAL = ? AND SPK = 430"), {fiscal});
            if (c.LBLIBM == QLatin1String("S")) {
                for (const QString& order : c.orders) {
                    qint64 os = 0;
                    if (!isNumber(order, &os)) continue;
                    if (week.isEmpty())
                        db::Execute(QStringLiteral("UPDATE MORVAN_OS_ANALISEFALHA SET DOA = ? WHERE NR_OS = ?"),
                                    {c.CHKDOA ? QStringLiteral("S") : QStringLiteral("N"), os});
                    else
                        db::Execute(QStringLiteral("UPDATE MORVAN_OS_ANALISEFALHA SET SMPG = ?, DOA = ? WHERE NR_OS = ?"),
                                    {week, c.CHKDOA ? QStringLiteral("S") : QStringLiteral("N"), os});
                }
            }
            openMain();
            tx.commit();
            db::FECHAR_CONEXAO();
        });
    } catch (const step::Refused& refused) {
        const step::Refusal& r = refused.refusal;
        db::FECHAR_CONEXAO();
        step::show(r);
        return false;
    }
    return true;
}

} // namespace falha
