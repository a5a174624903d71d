#include "quality/CommerceVerdict.h"
#include "quality/VerdictWriters.h"

#include "common/step/WorkQueue.h"

#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

namespace veldo {

using namespace detail;

namespace {

const QString kAprovar = QStringLiteral("APROVAR");
const QString kTestar = QStringLiteral("TESTAR");
const QString kReprovar = QStringLiteral("REPROVAR");
const QString kEstoqueAprovado = QStringLiteral("AT.RELESTOQUE-APROVADO");
const QString kEstoqueTestar = QStringLiteral("AT.RELESTOQUE-TESTAR");
const QString kServ = QStringLiteral("AT.SERV");
const QString kNaoGravado = QStringLiteral("A AUDITORIA DESTE ITEM NÃO FOI GRAVADA");

QVariant number(const QString& s, const QString& what) { return intOrNull(s, what, kNaoGravado); }

// The observation as the audit record keeps it: at most 255 characters, never half of one.
QVariant observation(const QString& s) { return capped(s, kObservacaoItemMax); }

} // namespace

const QList<QPair<QString, QString>>& commerceStatuses() {
    static const QList<QPair<QString, QString>> statuses = {
        {kAprovar, QStringLiteral("441")},         {kTestar, QStringLiteral("443")},
        {kReprovar, QStringLiteral("447")},        {kEstoqueAprovado, QStringLiteral("125")},
        {kEstoqueTestar, QStringLiteral("124")},   {kServ, QStringLiteral("286")},
        {QStringLiteral("ENCERRAR"), QStringLiteral("999")},
    };
    return statuses;
}

QString ATUALIZAR_STATUS_VANTORIS(CommerceItem& item) {
    for (const auto& [state, spk] : commerceStatuses())
        if (state == item.LBLPROCESSO) item.LBLSPK_NEW = spk;
    return item.LBLSPK_NEW;
}

bool isBatchItem(const CommerceItem& item) { return item.GARANTIA == QLatin1String("FABRICACAO"); }

qint64 leadingNumber(const QString& s) {
    const QString t = s.trimmed();
    int n = 0;
    while (n < t.size() && n < 18 && t.at(n).isDigit()) ++n;
    return n == 0 ? 0 : t.left(n).toLongLong();
}

void GRAVAR_VIZOR_RMR_RELDADOS(CommerceItem& item) {
    openMain();
    const qint64 key = requireNumber(item.idRELRMR, QStringLiteral("ITEM DO RMR (idRELRMR)"), kNaoGravado);
    // The item is closed only if nobody closed it first: a second workstation judging the
    // same item finds no row to change and records nothing of it.
    const qint64 n = db::Execute(QStringLiteral("UPDATE VIZOR_RMR_RELDADOS SET SPK = 999 WHERE idRELRMR = ? AND (SPK IS NULL OR SPK <> 999)"),
                                 {key});
    if (n == 0)
        step::refuse(QStringLiteral("O ITEM ") + item.ITEM + QStringLiteral(" DO RMR ") + item.LBLRMR +
                      QStringLiteral(" JÁ FOI AUDITADO EM OUTRA ESTAÇÃO - ") + kNaoGravado);
}

void GRAVAR_MORVAN_ARQUIVO_VELDO(CommerceItem& item) {
    ATUALIZAR_STATUS_VANTORIS(item);
    openMain();
    const bool batch = isBatchItem(item);
    const bool noQuantity = item.QTDE.trimmed().isEmpty();
    const qint64 quantity = leadingNumber(item.QTDE);
    const QVariant user = number(item.LBLCUS, QStringLiteral("USUARIO"));
    const QVariant spk = number(item.LBLSPK_NEW, QStringLiteral("SPK"));
    const qint64 key = db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO"))
                           .set(QStringLiteral("TIPO_ICQ"), batch ? QStringLiteral("LOTE") : QStringLiteral("INDIVIDUAL"))
                           .set(QStringLiteral("QTDE"), !batch ? QVariant(1) : noQuantity ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(quantity))
                           .set(QStringLiteral("OBSERVACAO"), observation(item.OBSERVACAO))
                           .set(QStringLiteral("CUS"), user)
                           .set(QStringLiteral("DT_EM"), today())
                           .set(QStringLiteral("HR_EM"), now())
                           .set(QStringLiteral("SPK"), spk)
                           .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                           .Update();
    // The key of this very insert, whatever other workstations insert meanwhile.
    item.LBLNR_ICQ = QString::number(key);
    db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"))
        .set(QStringLiteral("NR_ICQ"), key)
        .set(QStringLiteral("IDPROD"), number(item.IDPROD, QStringLiteral("IDPROD")))
        .set(QStringLiteral("ITEM"), number(item.ITEM, QStringLiteral("ITEM")))
        .set(QStringLiteral("CODPROD"), number(item.CODPROD, QStringLiteral("PRODUTO")))
        .set(QStringLiteral("QTDE"), noQuantity ? 1 : quantity)
        .set(QStringLiteral("OBS"), observation(item.OBSERVACAO))
        .set(QStringLiteral("PICQ"), item.LBLPROCESSO == kAprovar ? QStringLiteral("A") : QStringLiteral("R"))
        .set(QStringLiteral("CF_CQ"), user)
        .set(QStringLiteral("DT_CQ"), today())
        .set(QStringLiteral("HR_CQ"), now())
        .set(QStringLiteral("SPK"), spk)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_FISCAL_LFRELESTQVDA(CommerceItem& item) {
    openMain();
    const QVariant spk = number(item.LBLSPK_NEW, QStringLiteral("SPK"));
    if (!isBatchItem(item)) {
        // An item without a stock unit is judged without a stock update.
        if (item.IDPROD.trimmed().isEmpty()) return;
        db::Execute(QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE IDPROD = ?"),
                    {spk, requireNumber(item.IDPROD, QStringLiteral("IDPROD"), kNaoGravado)});
        return;
    }
    // A batch takes, in one statement, at most its own quantity of the RMR's units of its
    // product (its own unit, when it names one) that still wait at 128.
    const qint64 quantity = leadingNumber(item.QTDE);
    if (quantity <= 0) return;
    QString sql = QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE RMR = ? AND SPK = 128");
    db::Params p{spk, number(item.LBLRMR, QStringLiteral("RMR"))};
    if (!item.CODPROD.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND CODPROD = ?");
        p << requireNumber(item.CODPROD, QStringLiteral("PRODUTO"), kNaoGravado);
    }
    if (!item.IDPROD.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND IDPROD = ?");
        p << requireNumber(item.IDPROD, QStringLiteral("IDPROD"), kNaoGravado);
    }
    sql += QStringLiteral(" ORDER BY IDPROD LIMIT ?");
    p << quantity;
    db::Execute(sql, p);
}

void GRAVAR_OS(CommerceItem& item) {
    openMain();
    item.LBLCCSP = QStringLiteral("45");
    const qint64 os = db::NewRow(QStringLiteral("OS"))
                          .set(QStringLiteral("RMR"), number(item.LBLRMR, QStringLiteral("RMR")))
                          .set(QStringLiteral("CODPROD"), number(item.CODPROD, QStringLiteral("PRODUTO")))
                          .set(QStringLiteral("CTRL_INTERNO"), text(internalControlLabel(item.CTRL_INTERNO)))
                          .set(QStringLiteral("SERIE_PECA"), text(internalControlLabel(item.SERIE_PECA)))
                          .set(QStringLiteral("PATRIMONIO"), QVariant(QMetaType(QMetaType::QString)))
                          .set(QStringLiteral("CCSP"), item.LBLCCSP.toInt())
                          .set(QStringLiteral("DM"), QStringLiteral("R"))
                          .set(QStringLiteral("SIT_ITEM"), QStringLiteral("OK"))
                          .set(QStringLiteral("CUS"), number(item.LBLCUS, QStringLiteral("USUARIO")))
                          .set(QStringLiteral("DT_EM"), today())
                          .set(QStringLiteral("HR_EM"), now())
                          .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                          .Update();
    // The number the database gave this very insert.
    item.LBLOS = QString::number(os);
}

void GRAVAR_OS_ARQUIVO_POSICAO(CommerceItem& item) {
    openMain();
    db::NewRow(QStringLiteral("OS_ARQUIVO_POSICAO"))
        .set(QStringLiteral("NR_OS"), requireNumber(item.LBLOS, QStringLiteral("NR OS"), kNaoGravado))
        .set(QStringLiteral("RMR"), number(item.LBLRMR, QStringLiteral("RMR")))
        .set(QStringLiteral("SIT_OS"), 1)
        .set(QStringLiteral("S_PROD"), 5)
        .set(QStringLiteral("SPK"), number(item.LBLSPK_NEW, QStringLiteral("SPK")))
        .set(QStringLiteral("CUS"), number(item.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(CommerceItem& item) {
    openMain();
    db::NewRow(QStringLiteral("FISCAL_LFRELESTQVDA_OS"))
        .set(QStringLiteral("NR_OS"), number(item.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("IDPROD"), number(item.IDPROD, QStringLiteral("IDPROD")))
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("CUS"), number(item.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("SPK"), number(item.LBLSPK_NEW, QStringLiteral("SPK")))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

bool CONFIRMAR_ITEM(CommerceItem& item) {
    const QString verdict = item.LBLPROCESSO;
    item.LBLSPK_NEW.clear();
    item.LBLNR_ICQ.clear();
    item.LBLOS.clear();
    // A try the server undid starts again from the item as it came.
    const CommerceItem given = item;
    try {
        db::unitOfWork([&] {
            item = given;
            if (verdict != kAprovar && verdict != kTestar && verdict != kReprovar)
                step::refuse(QStringLiteral("NENHUM VEREDITO (APROVAR/TESTAR/REPROVAR) FOI INFORMADO PARA O ITEM ") + item.ITEM);
            openMain();
            step::Transaction tx;
            ATUALIZAR_STATUS_VANTORIS(item);
            GRAVAR_VIZOR_RMR_RELDADOS(item);
            GRAVAR_MORVAN_ARQUIVO_VELDO(item);
            if (verdict == kAprovar) item.LBLPROCESSO = kEstoqueAprovado;
            else if (verdict == kTestar) item.LBLPROCESSO = kEstoqueTestar;
            ATUALIZAR_STATUS_VANTORIS(item);
            GRAVAR_FISCAL_LFRELESTQVDA(item);
            if (verdict == kTestar) {
                item.LBLPROCESSO = kServ;
                ATUALIZAR_STATUS_VANTORIS(item);
                GRAVAR_OS(item);
                GRAVAR_OS_ARQUIVO_POSICAO(item);
                item.LBLPROCESSO = kTestar;
                ATUALIZAR_STATUS_VANTORIS(item);
                GRAVAR_FISCAL_ARQLF_RELESTQVDA_OS(item);
            }
            item.LBLPROCESSO = verdict;
            openMain();
            tx.commit();
            db::FECHAR_CONEXAO();
        });
    } catch (const step::Refused& refused) {
        const step::Refusal& r = refused.refusal;
        // The transaction is gone before anything is shown.
        db::FECHAR_CONEXAO();
        item.LBLPROCESSO = verdict;
        item.LBLNR_ICQ.clear();
        item.LBLOS.clear();
        step::show(r);
        return false;
    }
    return true;
}

bool GRAVAR_VIZOR_RMR(const QString& rmr) {
    qint64 nr = 0;
    if (!isNumber(rmr, &nr)) {
        ui::MsgBox(QStringLiteral("NENHUM RMR FOI SELECIONADO PARA ENCERRAR"), ui::vbExclamation);
        return false;
    }
    // The RMR closes in one statement that carries every condition: it still waits for this
    // inspection, it has active items (one without any was never inspected), and none of them
    // is pending (an item without status is). Its work-queue row moves with it.
    qint64 n = 0;
    db::unitOfWork([&] {
        openMain();
        step::Transaction tx;
        n = db::Execute(QStringLiteral("UPDATE VIZOR_RMR SET SPK = 999, SIT_REG = 'E' WHERE RMR = ? AND SIT_REG = 'E' AND SPK = 440"
                                       " AND EXISTS (SELECT 1 FROM VIZOR_RMR_RELDADOS I WHERE I.RMR = ? AND I.SIT_REG = 'E')"
                                       " AND NOT EXISTS (SELECT 1 FROM VIZOR_RMR_RELDADOS I WHERE I.RMR = ? AND I.SIT_REG = 'E'"
                                       " AND (I.SPK IS NULL OR I.SPK <> 999))"),
                        {nr, nr, nr});
        if (n > 0) step::follow(step::Document::Rmr, nr);
        tx.commit();
    });
    openMain();
    if (n > 0) {
        db::FECHAR_CONEXAO();
        return true;
    }
    db::Recordset items(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(SPK IS NULL OR SPK <> 999), 0) AS PENDING FROM VIZOR_RMR_RELDADOS"
                                       " WHERE RMR = ? AND SIT_REG = 'E'"),
                        {nr});
    const qint64 active = items[QStringLiteral("N")].toLong(), pending = items[QStringLiteral("PENDING")].toLong();
    db::Recordset r(QStringLiteral("SELECT A.SPK, Z.STATUS FROM VIZOR_RMR A LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.RMR = ? AND A.SIT_REG = 'E'"),
                    {nr});
    db::FECHAR_CONEXAO();
    QString why;
    if (r.EOF_()) why = QStringLiteral("O RMR ") + rmr + QStringLiteral(" NÃO FOI LOCALIZADO");
    else if (r["SPK"].toString() != QLatin1String("440"))
        why = QStringLiteral("O RMR ") + rmr + QStringLiteral(" NÃO ESTÁ MAIS AGUARDANDO A AUDITORIA - STATUS ATUAL => ") +
              (r["STATUS"].isNull() ? r["SPK"].toString() : r["STATUS"].toString());
    else if (active == 0)
        why = QStringLiteral("O RMR ") + rmr + QStringLiteral(" NÃO FOI ENCERRADO - NÃO HÁ ITENS NESTE RMR");
    else
        why = QStringLiteral("O RMR ") + rmr + QStringLiteral(" NÃO FOI ENCERRADO - AINDA HÁ ") + QString::number(pending) +
              (pending == 1 ? QStringLiteral(" ITEM PENDENTE DE AUDITORIA") : QStringLiteral(" ITENS PENDENTES DE AUDITORIA"));
    ui::MsgBox(why, ui::vbExclamation);
    return false;
}

} // namespace veldo
