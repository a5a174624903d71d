/*
 * Records one unit's verdict across the audit, position, billing, stock and release tables as a
 * single transaction. CONCLUIR_UNIDADE checks the unit, works out the new status, locks the
 * position row and may take a purchase-order line, then hands over to writeUnit, which calls the
 * table writers in a fixed order. The writers share the unit: some leave keys, amounts or states
 * in it that later ones read, so the order cannot be changed freely. A refusal in any of them ends
 * the whole unit. The price routines are reached through a replaceable table.
 */
#include "quality/VerdictWriters.h"
#include "common/step/PlainText.h"
#include "quality/Checklist52S.h"
#include "quality/PriceRoutines.h"
#include "quality/ReleaseRow.h"

#include "common/step/AsShown.h"
#include "common/step/Parse.h"
#include "common/step/WorkQueue.h"
#include "rules/billing/BillingValues.h"
#include "rules/billing/PurchaseOrderLines.h"
#include "rules/serviceorder/PositionAsShown.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "rules/fiscal/TaxRules.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"


// Binds each slot to the global function of the same name. An empty slot is noticed only when
// routine() is asked for it, so a partly filled table fails just for the units that need the
// missing routine.
PriceRoutines defaultPriceRoutines() {
    PriceRoutines p;
    p.CALCULAR_CUSTO_HORA_TECNICA = &::CALCULAR_CUSTO_HORA_TECNICA;
    p.CALCULAR_CUSTO_PECAS_OS = &::CALCULAR_CUSTO_PECAS_OS;
    p.OBTER_VALOR_PECA_ORCAMENTO = &::OBTER_VALOR_PECA_ORCAMENTO;
    p.CALCULAR_COMISSAO_SERVICO = &::CALCULAR_COMISSAO_SERVICO;
    p.CALCULAR_VALOR_TERCEIRIZADO = &::CALCULAR_VALOR_TERCEIRIZADO;
    p.OBTER_VALOR_FATURAMENTO = &::OBTER_VALOR_FATURAMENTO;
    p.OBTER_CONTRATO_SERVICO = &::OBTER_CONTRATO_SERVICO;
    p.OBTER_VALOR_VENDA_CONTRATO = &::OBTER_VALOR_VENDA_CONTRATO;
    return p;
}

namespace veldo {
namespace {
// One table for the whole process. GRAVAR_FIN_RECEITA_RELFAT works through a reference to it, so a
// replacement belongs between units, not during one.
PriceRoutines g_prices = defaultPriceRoutines();
}
} // namespace veldo

// The table is copied, so the caller need not keep its own alive.
void setPriceRoutines(const PriceRoutines& r) { veldo::g_prices = r; }
const PriceRoutines& priceRoutines() { return veldo::g_prices; }

namespace veldo {
namespace detail {

// An empty text is stored as null, which gives "no text" a single form in the columns filled
// through here.
QVariant text(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

namespace {
step::Refusal invalid(const QString& what, const QString& s, const QString& notRecorded) {
    return {QStringLiteral("VALOR INVÁLIDO PARA ") + what + QStringLiteral(": \"") + s + QStringLiteral("\" - ") + notRecorded, step::kWarning};
}
} // namespace

// The refusal quotes an empty value, since an absent number has no text to show; `what` names the
// field for the user.
qint64 required(const std::optional<qint64>& n, const QString& what, const QString& notRecorded) {
    return parse::required(n, invalid(what, QString(), notRecorded));
}

// The null keeps a type even without a value: whole number, date, and text for money.
QVariant orNull(const std::optional<qint64>& n) { return n ? QVariant(*n) : QVariant(QMetaType(QMetaType::LongLong)); }
QVariant orNull(const std::optional<QDate>& d) { return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant orNull(const std::optional<Money>& m) { return m ? m->toVariant() : QVariant(QMetaType(QMetaType::QString)); }

QString shown(const std::optional<qint64>& n) { return n ? QString::number(*n) : QString(); }

// An absent number matches nothing, because an empty optional never equals an int. Callers can
// therefore test a class or status without checking first that it is there.
bool classIn(const std::optional<qint64>& n, std::initializer_list<int> values) {
    for (int v : values)
        if (n == v) return true;
    return false;
}

QDate today() { return ui::Date(); }
// "HH:mm:ss", written by hand: a unit stamps several rows, and the locale's formatter costs
// more than the statement's binding.
QString now() {
    // The clock is read once, so hour, minute and second belong to the same instant.
    const QTime t = ui::Now().time();
    if (!t.isValid()) return QString();
    const int parts[] = {t.hour(), t.minute(), t.second()};
    char text[8];
    for (int i = 0; i < 3; ++i) {
        // Pairs of digits go to offsets 0, 3 and 6, with colons at 2 and 5, so 9 h 5 min 7 s gives
        // 09:05:07. The eight characters have no terminator, hence the explicit length in the
        // return.
        text[3 * i] = char('0' + parts[i] / 10);
        text[3 * i + 1] = char('0' + parts[i] % 10);
        if (i < 2) text[3 * i + 2] = ':';
    }
    return QString::fromLatin1(text, 8);
}

void openMain() { shared::openOrFail(QStringLiteral("VANTORIS")); }

} // namespace detail

using namespace detail;

namespace {

using Decision = VerdictUnit::Decision;

} // namespace

// Stores the verdict's new status in spkNew and returns it; an empty result means that no rule
// matched, and the callers refuse. It also sets sProd and sitOs, which GRAVAR_OS_ARQUIVO_POSICAO
// writes, so it has to run before that writer.
std::optional<qint64> ATUALIZAR_STATUS_VANTORIS(VerdictUnit& u) {
    std::optional<qint64> spk;
    // Under 15999 the decision is not looked at. The reversal step gives 402 for ccsp 416, 403 for
    // 16 and 400 otherwise, an absent ccsp included; another step gets no status.
    if (u.prc == 15999) {
        if (u.pke == 9310) spk = u.ccsp == 416 ? 402 : u.ccsp == 16 ? 403 : 400;
        u.spkNew = spk;
        return spk;
    }
    if (u.decision == Decision::Approve) {
        // The company's RME setting comes first: anything but S gives 454 whatever the class. With
        // S, class 7 gives 442, classes 1, 4, 9, 10 and 17 give 450, and another class, 2 for
        // instance, gets no status, so its approval is refused.
        const QString rme = OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("RME"), u.crss.value_or(0));
        if (rme != QLatin1String("S")) spk = 454;
        else if (u.cs == 7) spk = 442;
        else if (classIn(u.cs, {1, 4, 9, 10, 17})) spk = 450;
        using Item = VerdictUnit::Item;
        // Divergent and unlisted situations keep the sProd the unit came with.
        switch (u.item()) {
        case Item::Ok: u.sProd = 12; break;
        case Item::NoConditionsForRepair: u.sProd = 13; break;
        case Item::NotRepaired: u.sProd = 4; break;
        case Item::WithoutRepair: u.sProd = 11; break;
        default: break;
        }
        u.sitOs = 9;
    } else if (u.decision == Decision::Reject) {
        // Every status a unit can be looked up at for a verdict, the outsourced-repair returns
        // (425-428) and the purchase-order block (449) among them, is rejected to 218.
        if (classIn(u.spk, {400, 401, 402, 425, 426, 427, 428, 449})) spk = 218;
        // A unit at a status outside the list, 450 for instance, leaves spk empty, and
        // CONCLUIR_UNIDADE then refuses it before this value is written.
        u.sProd = 14;
    } else if (u.decision == Decision::Stock) {
        // Reached from writeUnit in the middle of a class 7 approval; sProd and sitOs stay as the
        // approval set them.
        spk = 125;
    }
    u.spkNew = spk;
    return spk;
}

// Admits the order only when it has a row in the fiscal file and an active purchase-order line.
// The two refusals tell the user which one is absent. It reads without locks and writes nothing.
rules::Ruling CONSISTE_LASTRO(const VerdictUnit& u) {
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    db::Recordset rel(QStringLiteral("SELECT NR_OS FROM FISCAL_LFRELRETORNO WHERE NR_OS = ? LIMIT 1"), {orNull(u.os)});
    if (rel.EOF_()) return rules::Refusal{QStringLiteral("ORDEM DESERVIÇO NÃO FOI LOCALIZADO NO ARQUIVO FISCAL ,FAVOR VERIFICAR"), ui::vbOKOnly};
    db::Recordset oc(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1"),
                     {rel["NR_OS"].value()});
    if (oc.EOF_())
        return rules::Refusal{QStringLiteral("FAVOR VERIFICAR O LASTRO DA OC -TABELA SIS_ORDEMCOMPRA_RELDADOS >> OS NR >>") + shown(u.os) +
                                  QStringLiteral(" - SISTEMA NÃO LOCALIZOU O LASTRO CORRETO DESTA ORDEM DE CONSERTO,VERIFIQUE SE A OC ESTEJA LASTREADA CORRETAMENTE"),
                              ui::vbOKOnly};
    return rules::Ruling::admit();
}

// The generated key left in u.icq is what the detail row refers to and what CONCLUIR_UNIDADE
// returns, so this writer comes first.
void GRAVAR_MORVAN_ARQUIVO_VELDO(VerdictUnit& u) {
    openMain();
    // The key of this very insert, whatever other workstations insert meanwhile.
    u.icq = db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO"))
                .set(QStringLiteral("TIPO_ICQ"), u.pke == 1187 ? QStringLiteral("LOTE") : QStringLiteral("INDIVIDUAL"))
                .set(QStringLiteral("QTDE"), 1)
                .set(QStringLiteral("OBSERVACAO"), text(u.obsVeldo))
                .set(QStringLiteral("CUS"), orNull(u.cus))
                .set(QStringLiteral("DT_EM"), today())
                .set(QStringLiteral("HR_EM"), now())
                .set(QStringLiteral("SPK"), 990)
                .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                .Update();
}

void GRAVAR_MORVAN_ARQUIVO_VELDO_DETALHE(VerdictUnit& u) {
    openMain();
    // The record was created by this unit's own transaction a moment ago: its line is item 1.
    const qint64 item = 1;
    // PICQ follows the decision held at this moment, R for a rejection and A otherwise; the writer
    // runs before the stock step changes that decision.
    db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"))
        .set(QStringLiteral("NR_ICQ"), orNull(u.icq))
        .set(QStringLiteral("NR_OS"), orNull(u.os))
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("CODPROD"), orNull(u.codProd))
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("OBS"), text(u.obsVeldo))
        .set(QStringLiteral("PICQ"), u.decision == Decision::Reject ? QStringLiteral("R") : QStringLiteral("A"))
        .set(QStringLiteral("CF_CQ"), orNull(u.cus))
        .set(QStringLiteral("DT_CQ"), today())
        .set(QStringLiteral("HR_CQ"), now())
        .set(QStringLiteral("SPK"), 990)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// The SET list is built from the values present, so an absent sProd, sitOs or spkNew leaves its
// column as stored instead of overwriting it with null.
void GRAVAR_OS_ARQUIVO_POSICAO(VerdictUnit& u) {
    openMain();
    QStringList sets;
    db::Params p;
    if (u.sProd) { sets << QStringLiteral("S_PROD = ?"); p << *u.sProd; }
    if (u.sitOs) { sets << QStringLiteral("SIT_OS = ?"); p << *u.sitOs; }
    // This entry is a literal and adds no parameter; every entry with a question mark must add its
    // value in the same step.
    if (u.decision == Decision::Approve && u.cs == 1 && u.itemOk()) sets << QStringLiteral("StDEV = 1");
    if (u.spkNew) { sets << QStringLiteral("SPK = ?"); p << *u.spkNew; }
    // Added without a condition, so the SET list is never empty and the statement stays valid.
    sets << QStringLiteral("SIT_REG = 'E'");
    const qint64 os = required(u.os, QStringLiteral("NR OS"));
    // The order goes in last because its placeholder stands in the WHERE, after those of the SET
    // list.
    p << os;
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    step::follow(step::Document::Os, os);
}

void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(VerdictUnit& u) {
    openMain();
    const qint64 os = required(u.os, QStringLiteral("NR OS"));
    // Every line of the order counts, whichever module wrote it.
    const qint64 item = PROXIMO_ITEM(QStringLiteral("SERV_DETALHE"), os, 0);
    db::NewRow(QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE"))
        .set(QStringLiteral("NR_OS"), os)
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("STATUS"), QStringLiteral("VELDO -APROVAÇÃO DO ITEM"))
        .set(QStringLiteral("CUS"), orNull(u.cus))
        .set(QStringLiteral("IDUS"), QStringLiteral("Q"))
        .set(QStringLiteral("OBSERVACAO"), text(u.obsVeldo))
        .set(QStringLiteral("STS"), orNull(u.sts))
        .set(QStringLiteral("CTR"), orNull(u.ctr))
        .set(QStringLiteral("PKE"), orNull(u.pke))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Closes the sheet row still open with SPR = 1. The row count is not looked at, so an order
// without such a row goes on unchanged.
void GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(VerdictUnit& u) {
    // The repair situation of the technician sheet by the status the unit was judged at.
    static const QHash<qint64, qint64> spr = {{400, 1}, {401, 3}, {402, 2}, {403, 5}, {405, 14}, {407, 13}, {413, 1}};
    // Set for this unit from its own status, never carried over.
    u.spr.reset();
    // The contains test matters: value() on an absent key would give 0, which would be written as
    // if it were a situation. Status 402 gives 2, while 425 leaves spr empty and writes null.
    if (u.spk && spr.contains(*u.spk)) u.spr = spr.value(*u.spk);
    openMain();
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_SERVICO_RELFICHATECNICA SET CF_ICQ = ?, DT_ICQ = ?, HR_ICQ = ?, PICQ = 'A', SPR = ?, SIT_REG = 'F'"
                               " WHERE NR_OS = ? AND SIT_REG = 'E' AND SPR = 1"),
                {orNull(u.cus), today(), now(), orNull(u.spr), required(u.os, QStringLiteral("NR OS"))});
}

void GRAVAR_OS_INFOSERVICE(VerdictUnit& u) {
    openMain();
    db::NewRow(QStringLiteral("OS_INFOSERVICE"))
        .set(QStringLiteral("NR_OS"), required(u.os, QStringLiteral("NR OS")))
        .set(QStringLiteral("STATUS_INFO"), QStringLiteral("LIBERADO VELDO"))
        .set(QStringLiteral("INFORMACAO"), QStringLiteral("VELDO - APROVADO NO TESSIRONDO"))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_FISCAL_LFRELESTQVDA_OS(VerdictUnit& u) {
    openMain();
    db::Execute(QStringLiteral("UPDATE fiscal_lfrelestqvda_os SET SPK = ? WHERE SIT_REG = 'E' AND NR_OS = ?"),
                {orNull(u.spkNew), required(u.os, QStringLiteral("NR OS"))});
}

// When the order has several stock units the lowest IDPROD is taken; with none, nothing is
// updated. writeUnit calls this after the stock step, so the status written is 125.
void GRAVAR_FISCAL_LFRELESTQVDA(VerdictUnit& u) {
    openMain();
    const QVariant idprod = db::scalar(QStringLiteral("SELECT IDPROD FROM fiscal_lfrelestqvda_os WHERE NR_OS = ? ORDER BY IDPROD LIMIT 1"),
                                       {required(u.os, QStringLiteral("NR OS"))});
    if (idprod.isNull()) return;
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE IDPROD = ?"), {orNull(u.spkNew), idprod});
}

void GRAVAR_OS_VELDO_RP(VerdictUnit& u) {
    openMain();
    // An absent ccsp counts as 0 and so gives TC the value S; only 15 and 18 give E.
    const qint64 ccsp = u.ccsp.value_or(0);
    // One row per order: a later rejection overwrites the earlier one.
    const qint64 reason = required(u.reason, QStringLiteral("MOTIVO DA REPROVAÇÃO"));
    // VALUES(column) reuses the value offered to the insert, so each parameter is bound once for
    // both cases. Setting SIT_REG to E makes an earlier row active again.
    db::Execute(QStringLiteral("INSERT INTO OS_VELDO_RP (NR_OS, TC, CODIGO, DT_CQR, HR_CQR, CF_CQR, CF_TEC, OBSERVACAO, SRCTRL, SIT_REG)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"
                               " ON DUPLICATE KEY UPDATE TC = VALUES(TC), CODIGO = VALUES(CODIGO), DT_CQR = VALUES(DT_CQR), HR_CQR = VALUES(HR_CQR),"
                               " CF_CQR = VALUES(CF_CQR), CF_TEC = VALUES(CF_TEC), OBSERVACAO = VALUES(OBSERVACAO), SRCTRL = VALUES(SRCTRL),"
                               " SIT_REG = 'E'"),
                {required(u.os, QStringLiteral("NR OS")), (ccsp == 15 || ccsp == 18) ? QStringLiteral("E") : QStringLiteral("S"), reason, today(), now(),
                 orNull(u.cus), orNull(u.codTec), u.obsReprovado, reason});
}

// COALESCE covers a day's row that exists with a null count: it goes to 1, whereas null plus 1
// would stay null.
void ATUALIZAR_ESTATISTICA_DIA_GERAL(VerdictUnit&) {
    openMain();
    // One atomic statement: two workstations counting the same day lose no count.
    db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES (?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_VELDO = COALESCE(QT_VELDO, 0) + 1"),
                {today()});
}

// The same count as the general one, but kept by user, so a unit without a user is refused.
void ATUALIZAR_ESTATISTICA(VerdictUnit& u) {
    openMain();
    db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_FUNCIONARIO (DIA, CF, QT_VELDO) VALUES (?, ?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_VELDO = COALESCE(QT_VELDO, 0) + 1"),
                {today(), required(u.cus, QStringLiteral("USUARIO"))});
}

void GRAVAR_FLUXO_TRABALHO(VerdictUnit& u) {
    // These defaults belong to a rejection; an approval replaces both, with 209 for class 7 and
    // 207 for the rest. The writer runs before the stock step, so SPK gets the approval's own
    // status.
    int pke = 175;
    QString comentario = QStringLiteral("AGUARDA RETRABALHO-REPROVADO VELDO");
    if (u.decision == Decision::Approve) {
        if (u.cs == 7) { pke = 209; comentario = QStringLiteral("AG.EMISSÃO DE RME P/ESTOQUE"); }
        else { pke = 207; comentario = QStringLiteral("AG.EMISSÃO DE RME P/EMBALAGEM"); }
    }
    openMain();
    db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET PKE = ?, COMENTARIO = ?, SPK = ? WHERE CTRL = 'OS' AND NR_CTRL = ?"),
                {pke, comentario, orNull(u.spkNew), required(u.os, QStringLiteral("NR OS"))});
}

// Moves the line from SPK 739 to 737. The match is on line, family, order and status together, so
// a line that has already moved is not found a second time.
void GRAVAR_fin_occ_arqpedido_detalhe(VerdictUnit& u) {
    openMain();
    const qint64 os = required(u.os, QStringLiteral("NR OS"));
    const qint64 line = u.idOcc.value_or(0);
    QStringList sets{QStringLiteral("NR_OS = ?")};
    db::Params p{os};
    if (u.codProd) { sets << QStringLiteral("CODPROD = ?"); p << *u.codProd; }
    sets << QStringLiteral("SPK = 737") << QStringLiteral("SIT_REG = 'E'");
    // These fill the WHERE placeholders and must follow those of the SET list. With product 55 the
    // full order is order, 55, line, family, order.
    p << line << u.cFamProd.value_or(0) << os;
    // The line's state is part of the update: a line another workstation took is not taken again.
    const qint64 n = db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET ") + sets.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE SIT_REG = 'E' AND IDocc = ? AND cFamProd = ? AND NR_OS = ? AND SPK = 739"),
                                 p);
    // No row changed means that the line is gone or in another state. The refusal ends the whole
    // unit, so the audit rows written before it are dropped too.
    if (n == 0)
        step::refuse(QStringLiteral("A LINHA DA ORDEM DE COMPRA DO CLIENTE (") + QString::number(line) + QStringLiteral(") NÃO ESTÁ MAIS DISPONÍVEL PARA A OS ") +
                     shown(u.os) + QStringLiteral(" - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
}

// Copies the purchase order's number from the tied line to the fiscal row, and into u.nrOcc, from
// which releaseRow fills OCC. It therefore runs before the release.
void GRAVAR_FISCAL_LFRELRETORNO_OCC(VerdictUnit& u) {
    openMain();
    const db::Field occ = db::scalarField(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE IDocc = ?"), {u.idOcc.value_or(0)});
    // A line without a number leaves nrOcc empty, and NR_OCC then keeps its stored value.
    u.nrOcc = occ.isNull() ? std::nullopt : std::optional<qint64>(occ.toLong());
    QStringList sets;
    db::Params p;
    if (u.nrOcc) { sets << QStringLiteral("NR_OCC = ?"); p << *u.nrOcc; }
    sets << QStringLiteral("SIT_REG = 'E'");
    p << required(u.os, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"), p);
}

namespace {

// Gives the slot back when it is filled and otherwise refuses the unit by the routine's name,
// instead of calling through an empty slot. Being a template, it serves routines of different
// signatures.
template <class F>
const F& routine(const F& f, const char* name) {
    if (!f)
        step::refuse(QStringLiteral("A ROTINA DE VALORES ") + QLatin1String(name) +
                      QStringLiteral(" NÃO ESTÁ DISPONÍVEL - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    return f;
}

} // namespace

// Works out costs, prices and taxes, inserts the revenue line and leaves its key in u.idFat. The
// costs stay in the unit as well, because GRAVAR_FATLOG_ARQRELFAT_SERV writes them, so the two
// must run in this order.
void GRAVAR_FIN_RECEITA_RELFAT(VerdictUnit& u) {
    const PriceRoutines& pr = priceRoutines();
    const qint64 os = required(u.os, QStringLiteral("NR OS"));
    const qint64 cus = required(u.cus, QStringLiteral("USUARIO"));

    // 1. Costs.
    u.vMaoObra = routine(pr.CALCULAR_CUSTO_HORA_TECNICA, "CALCULAR_CUSTO_HORA_TECNICA")(cus, os);
    u.vLabo = Money();
    u.vCtrq = Money();
    u.vPeca = routine(pr.CALCULAR_CUSTO_PECAS_OS, "CALCULAR_CUSTO_PECAS_OS")(os);
    // The quoted parts value is asked for only under ccsp 13; for the others it is zero, not null.
    u.vPecaOrca = u.ccsp == 13 ? routine(pr.OBTER_VALOR_PECA_ORCAMENTO, "OBTER_VALOR_PECA_ORCAMENTO")(os) : Money();
    u.vComServ = routine(pr.CALCULAR_COMISSAO_SERVICO, "CALCULAR_COMISSAO_SERVICO")(os, cus);
    u.vTerz = routine(pr.CALCULAR_VALOR_TERCEIRIZADO, "CALCULAR_VALOR_TERCEIRIZADO")(os);

    // 2. Purchase-order tie (an IBM customer is never tied here).
    if (u.tiesLine()) {
        // The tie comes before any price is read, so a line that is no longer available refuses
        // the unit here. The second call looks up the line the first has just confirmed.
        GRAVAR_fin_occ_arqpedido_detalhe(u);
        GRAVAR_FISCAL_LFRELRETORNO_OCC(u);
    }
    // 3. Sale, service and billing values: an IBM customer is always billed from its
    // purchase-order line.
    Money vda, serv, fat;
    if (u.billedFromLine()) {
        openMain();
        const Money oc = Money::orZero(db::scalarField(
            QStringLiteral("SELECT vOC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDocc LIMIT 1"), {os}));
        // An order value of 100.00 with parts at 70.00 gives sale 70.00 and service 30.00; with
        // parts at 120.00 it gives sale 100.00 and service zero. vPeca was set in step 1, so it
        // can be dereferenced.
        const Money pecas = *u.vPeca;
        // The sale value never exceeds the parts cost; sale and service add up to the order value.
        if (oc > pecas) { vda = pecas; serv = oc - pecas; }
        else { vda = oc; serv = Money(); }
        fat = oc;
    } else {
        // Only this branch prices by customer and product, so only here is an absent one of these
        // numbers refused; a unit billed from its line does without them.
        const qint64 crs = required(u.crs, QStringLiteral("CRS"));
        const qint64 cmz = required(u.cmz, QStringLiteral("CMZ"));
        const qint64 ccsp = required(u.ccsp, QStringLiteral("CCSP"));
        // A divergent item is priced by the divergent product, not by the one on the order.
        const qint64 prod = required(u.itemDivergent() ? u.codProdDiv : u.codProd, QStringLiteral("PRODUTO"));
        fat = routine(pr.OBTER_VALOR_FATURAMENTO, "OBTER_VALOR_FATURAMENTO")(crs, ccsp, prod, os);
        openMain();
        serv = routine(pr.OBTER_CONTRATO_SERVICO, "OBTER_CONTRATO_SERVICO")(crs, cmz, ccsp, prod, os);
        vda = routine(pr.OBTER_VALOR_VENDA_CONTRATO, "OBTER_VALOR_VENDA_CONTRATO")(crs, ccsp, prod, os);
    }
    u.vVda = vda;
    u.vServ = serv;
    u.vFat = fat;

    // 4. Taxes: base x rate / 100 in one exact step, rounded half-to-even to the money scale.
    const auto tax = [](Money base, Money rate) { return base.mulDiv(rate.raw(), 100 * Money::kScale); };
    const Money pIss = u.pIss.value_or(Money()), pPis = u.pPis.value_or(Money()), pCofins = u.pCofins.value_or(Money());
    const Money pIrpj = u.pIrpj.value_or(Money()), pCsll = u.pCsll.value_or(Money());
    // An IBM customer pays no ISS here, although the rate itself is still stored in pISS. The
    // amount has its own column and is not part of vTributos.
    const Money vIss = u.ibm ? Money() : tax(fat, pIss);
    const Money vCsll = tax(fat, pCsll);
    const Money vIrpj = tax(fat, pIrpj);
    const Money vPis = tax(fat, pPis);
    const Money vCofins = tax(fat, pCofins);
    // A default Money is zero: IPI is not calculated, and the insert writes 0 to its columns.
    const Money vIpi;
    Money pIcms = u.pIcms.value_or(Money());
    // Only tax regime 3 replaces the profile's ICMS rate with the product's, so only there must
    // the NCM read as a whole number.
    if (u.crt == 3) {
        // The product's tax rule: its NCM as the register writes it, read as a number here.
        const qint64 ncm = parse::required(parse::whole(u.ncm), invalid(QStringLiteral("NCM"), u.ncm, kNaoGravadaOs));
        const qint64 orig = u.orig.value_or(0);
        // The range is tested before the narrowing casts below, which would change a value without
        // notice: an origin of 70000 would become 4464 as qint16.
        if (ncm > INT32_MAX || ncm < INT32_MIN || orig > INT16_MAX || orig < INT16_MIN)
            step::refuse(QStringLiteral("NCM OU ORIGEM DA MERCADORIA FORA DA FAIXA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        // The rate arrives as floating point and is fixed at two decimals before it is multiplied
        // and stored.
        pIcms = Money::fromDouble(OBTER_ALIQUOTA_ICMS(u.ufOrig, u.ufDest, qint32(ncm), qint16(orig))).roundedTo(2);
    }
    // ICMS falls on the billed value for an IBM customer and on the sale value alone for the
    // others. With sale 70.00, billed 100.00 and 18 percent, that is 18.00 against 12.60.
    const Money vIcms = tax(u.ibm ? fat : vda, pIcms);
    const Money vTributos = vIcms + vIpi + vCofins + vPis + vIrpj + vCsll;

    // 5. Insert; 6. its own generated key.
    openMain();
    // Discount and surcharge are left null, meaning not given, unlike the IPI columns, which hold
    // a real 0.
    const QVariant nul = QVariant(QMetaType(QMetaType::Double));
    // The line starts at SPK 714 with SIT_REG E. The reversal looks for exactly that pair to
    // decide that the line can still be undone, so the values must change together in both places.
    u.idFat = db::NewRow(QStringLiteral("FATLOG_ARQRELFAT"))
                  .set(QStringLiteral("CCSP"), orNull(u.ccsp))
                  .set(QStringLiteral("vVDA"), vda.toVariant())
                  .set(QStringLiteral("vSERV"), serv.toVariant())
                  .set(QStringLiteral("vDESCONTO"), nul)
                  .set(QStringLiteral("vACRE"), nul)
                  .set(QStringLiteral("cMO"), 1)
                  .set(QStringLiteral("CFMO"), 1)
                  .set(QStringLiteral("vFat"), fat.toVariant())
                  .set(QStringLiteral("vRECEITA"), fat.toVariant())
                  .set(QStringLiteral("pICMS"), pIcms.toVariant())
                  .set(QStringLiteral("vICMS"), vIcms.toVariant())
                  .set(QStringLiteral("vICMS_Cred"), 0)
                  .set(QStringLiteral("pIPI"), 0)
                  .set(QStringLiteral("vIPI"), 0)
                  .set(QStringLiteral("vIPI_Cred"), 0)
                  .set(QStringLiteral("pPis"), pPis.toVariant())
                  .set(QStringLiteral("vPis"), vPis.toVariant())
                  .set(QStringLiteral("pCofins"), pCofins.toVariant())
                  .set(QStringLiteral("vCofins"), vCofins.toVariant())
                  .set(QStringLiteral("pIRPJ"), pIrpj.toVariant())
                  .set(QStringLiteral("vIRPJ"), vIrpj.toVariant())
                  .set(QStringLiteral("pCSLL"), pCsll.toVariant())
                  .set(QStringLiteral("vCSLL"), vCsll.toVariant())
                  .set(QStringLiteral("pISS"), pIss.toVariant())
                  .set(QStringLiteral("vISS"), vIss.toVariant())
                  .set(QStringLiteral("vTributos"), vTributos.toVariant())
                  .set(QStringLiteral("CUS"), cus)
                  .set(QStringLiteral("DT_EM"), today())
                  .set(QStringLiteral("HR_EM"), now())
                  .set(QStringLiteral("SPK"), 714)
                  .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                  .Update();
}

void GRAVAR_FATLOG_ARQRELFAT_SERV(VerdictUnit& u) {
    // The detail row hangs on this key, so without a positive one the unit is refused before
    // anything is inserted here.
    if (!u.idFat || *u.idFat <= 0) step::refuse(QStringLiteral("LINHA DE RECEITA NÃO GRAVADA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    openMain();
    const QVariant nul = QVariant(QMetaType(QMetaType::Double));
    db::NewRow(QStringLiteral("FATLOG_ARQRELFAT_SERV"))
        .set(QStringLiteral("IDFat"), *u.idFat)
        .set(QStringLiteral("NR_OS"), orNull(u.os))
        .set(QStringLiteral("vMAOBRA"), orNull(u.vMaoObra))
        .set(QStringLiteral("vLABO"), orNull(u.vLabo))
        .set(QStringLiteral("vCTRQ"), orNull(u.vCtrq))
        .set(QStringLiteral("vEMB"), nul)
        .set(QStringLiteral("vADM"), nul)
        .set(QStringLiteral("vPECA"), orNull(u.vPeca))
        .set(QStringLiteral("vPECAORCA"), orNull(u.vPecaOrca))
        .set(QStringLiteral("vCOMSERV"), orNull(u.vComServ))
        .set(QStringLiteral("CTRLEPF"), QVariant(QMetaType(QMetaType::QString)))
        .set(QStringLiteral("NR_CTRLEPF"), QVariant(QMetaType(QMetaType::LongLong)))
        .set(QStringLiteral("vTERZ"), orNull(u.vTerz))
        .set(QStringLiteral("NR_NFE"), orNull(u.nfEntrada))
        .set(QStringLiteral("DT_NFE"), orNull(u.dtNfEntrada))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

// Builds the row from the unit and the clock without touching the database; the insert is left to
// the caller.
ReleaseRow releaseRow(const VerdictUnit& u) {
    // An OK item of class 1 or 10 gives S, and so does a divergent item whose stDev is 7. An
    // absent number matches none of these values.
    const bool pps = (u.itemOk() && (u.cs == 1 || u.cs == 10)) || (u.itemDivergent() && u.stDev == 7);
    // Members not assigned below keep their defaults: SDISP stays E, and IBM_52S stays invalid and
    // reaches the table as null.
    ReleaseRow r;
    r.NR_OS = required(u.os, QStringLiteral("NR OS"));
    r.RMR = orNull(u.rmr);
    r.NR_NFE = orNull(u.nfEntrada);
    r.DT_NFE = orNull(u.dtNfEntrada);
    r.IDtRS = orNull(u.idtRs);
    r.CRS = orNull(u.crs);
    r.CMZ = orNull(u.cmz);
    // Filled only when this unit tied a purchase-order line; otherwise OCC is null.
    r.OCC = orNull(u.nrOcc);
    r.CS = orNull(u.cs);
    r.CCSP = orNull(u.ccsp);
    r.CODPROD = orNull(u.codProd);
    r.PN_CLIENTE = text(u.pnCliente);
    r.QTDE = 1;
    r.CTRL_INTERNO = text(u.ctrlInterno);
    r.SERIE_PECA = text(u.serie);
    r.DT_DISPO = today();
    r.HR_DISPO = now();
    r.SIT_OS = orNull(u.sitOs);
    r.DM = text(u.dm);
    r.SIT_ITEM = text(u.sitItem);
    r.PE = u.ccsp == 15 ? QStringLiteral("S") : QStringLiteral("N");
    r.S_EMB = QStringLiteral("S");
    r.SE = u.packing == VerdictUnit::Packing::Normal ? QStringLiteral("N") : QStringLiteral("U");
    r.SRE = QStringLiteral("S");
    r.SEXP = QStringLiteral("E");
    r.OS_AS = u.dmR() ? QVariant(r.NR_OS) : QVariant(QMetaType(QMetaType::LongLong));
    r.SIT_FAT = u.dmR() ? QStringLiteral("R") : QStringLiteral("E");
    r.PPS = pps ? QStringLiteral("S") : QStringLiteral("N");
    r.PKE = orNull(u.pke);
    return r;
}

// The row is built first, so an absent order number is refused before the connection is opened.
// The inner call picks the overload that takes a ReleaseRow.
void GRAVAR_OS_DISPONIVEL(VerdictUnit& u) {
    const ReleaseRow r = releaseRow(u);
    openMain();
    GRAVAR_OS_DISPONIVEL(r);
}

void GRAVAR_OS_CTRLEPF(VerdictUnit& u) {
    if (u.decision != Decision::Approve) return;
    openMain();
    // The operator <=> is MySQL's null-safe equality: it answers false for a null SIT_PAG, so only
    // 9 gives 953 and all else gives 952.
    db::Execute(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = IF(SIT_PAG <=> 9, 953, 952), SIT_REG = 'F' WHERE SIT_REG = 'E' AND NR_OS = ?"),
                {required(u.os, QStringLiteral("NR OS"))});
}

namespace {

// Calls the writers in the order their shared values need. cs and ccsp are the checked numbers of
// an approval; for a rejection they are 0, and the function returns before using them.
void writeUnit(VerdictUnit& u, qint64 cs, qint64 ccsp) {
    const bool approval = u.decision == Decision::Approve;
    GRAVAR_MORVAN_ARQUIVO_VELDO(u);
    GRAVAR_MORVAN_ARQUIVO_VELDO_DETALHE(u);
    GRAVAR_OS_ARQUIVO_POSICAO(u);
    if (approval) {
        GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(u);
        GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(u);
        if (OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_REVZIVEZUVA"), QStringLiteral("INFOSERVICE"), u.crss.value_or(0)) == QLatin1String("S"))
            GRAVAR_OS_INFOSERVICE(u);
    } else {
        GRAVAR_OS_VELDO_RP(u);
    }
    ATUALIZAR_ESTATISTICA_DIA_GERAL(u);
    ATUALIZAR_ESTATISTICA(u);
    GRAVAR_FLUXO_TRABALHO(u);
    // A rejection ends here, with no revenue line, release row or stock change.
    if (!approval) return;

    // An internally debited account and classes 9, 10 and 17 are not billed, yet those classes
    // still get their release row below.
    if (!u.internalDebit && !classIn(u.cs, {10, 9, 17})) {
        GRAVAR_FIN_RECEITA_RELFAT(u);
        GRAVAR_FATLOG_ARQRELFAT_SERV(u);
    }
    // Classes 2, 5 and 8 arrive here only when the company's RME setting is not S; with S they
    // have no status rule and were refused earlier.
    if (classIn(cs, {1, 2, 5, 8, 9, 10, 17}) || u.cs == 4) {
        GRAVAR_OS_DISPONIVEL(u);
    } else if (u.cs == 7) {
        // Runs before the stock step on purpose: this table takes the approval's status, 442 or
        // 454, while the one written after the step takes 125.
        GRAVAR_FISCAL_LFRELESTQVDA_OS(u);
        // The stock step: the approval's second status, for the stock unit.
        u.decision = Decision::Stock;
        if (!ATUALIZAR_STATUS_VANTORIS(u))
            step::refuse(QStringLiteral("STATUS DE ESTOQUE NÃO DEFINIDO - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        GRAVAR_FISCAL_LFRELESTQVDA(u);
        // Put back because GRAVAR_OS_CTRLEPF still tests for an approval. Only the decision is
        // restored; spkNew stays at 125.
        u.decision = Decision::Approve;
    }
    // Both conditions must hold: one of these accounts and an IBM customer.
    if (classIn(ccsp, {18, 19, 20, 21, 23, 27, 316, 416}) && u.ibm) {
        GRAVAR_CHKLIST(u);
        GRAVAR_CHKLIST_DETALHE(u);
    }
    if (u.pke == 1189) GRAVAR_OS_CTRLEPF(u);
}

} // namespace

namespace detail {

// Locks the position row against the status and change count the screen read. spkHeld, when set,
// takes the place of spk, because the screen itself moved the row after judging it. The status
// returned lets the reversal tell whether its own update changes anything.
std::optional<qint64> lockPositionAsShown(const VerdictUnit& u, qint64 os, const QString& notDone, bool activeOnly) {
    const std::optional<qint64> shown = u.spkHeld ? u.spkHeld : u.spk;
    step::lockAsShown(serviceorder::positionAsShown(os, {shown, u.positionCount}, notDone, activeOnly));
    return shown;
}

} // namespace detail

namespace {

const QString kObrigatorio = QStringLiteral("Informação Obrigatoria Ausente !! ");
const QString kObrigatorioFim = QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
const QString kObrigatorioTitulo = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");

} // namespace

step::Result<qint64> CONCLUIR_UNIDADE(VerdictUnit& u) {
    // What the writers leave for this unit starts empty: nothing of an earlier unit is reused.
    u.spkNew.reset(); u.icq.reset(); u.spr.reset(); u.chkList.reset(); u.nrOcc.reset(); u.idFat.reset();
    u.seqYear.clear(); u.seqText.clear(); u.seqLetter.clear(); u.seqOrder = 0;
    // Copied because writeUnit changes u.decision during the stock step; the tests below need the
    // verdict as it was handed in.
    const Decision verdict = u.decision;
    // Each try starts from the unit as it came; a refusal leaves it so.
    auto recorded = step::run(u, [&]() -> qint64 {
        // Stock is refused along with None: it is a step inside an approval and not a verdict of
        // its own.
        if (verdict != Decision::Approve && verdict != Decision::Reject)
            step::refuse(QStringLiteral("NENHUM VEREDITO (APROVAR/REPROVAR) FOI INFORMADO PARA A OS ") + shown(u.os));
        const qint64 os = required(u.os, QStringLiteral("NR OS"));
        qint64 cs = 0, ccsp = 0;
        if (verdict == Decision::Approve) {
            // Only an approval needs class and account, because they choose its billing, release
            // and checklist writers.
            cs = required(u.cs, QStringLiteral("CLASSE DE SERVIÇO (CS)"));
            ccsp = required(u.ccsp, QStringLiteral("CONTA DE SERVIÇO (CCSP)"));
        } else {
            if (!u.reason)
                step::refuse(kObrigatorio + QStringLiteral("Motivo da Rejeição do Produto") + kObrigatorioFim, ui::vbExclamation, kObrigatorioTitulo);
            // An observation made only of spaces counts as absent.
            if (u.obsReprovado.trimmed().isEmpty())
                step::refuse(kObrigatorio + QStringLiteral("Observação da Reprovação") + kObrigatorioFim, ui::vbExclamation, kObrigatorioTitulo);
        }
        // Texts longer than their columns are refused whole, before anything is written.
        step::require(u.obsVeldo, kObservacao);
        // An approval does not write this text, so its length matters only for a rejection.
        if (verdict == Decision::Reject) step::require(u.obsReprovado, kObservacaoReprovacao);
        // Done before the transaction opens, so a verdict without a rule is refused while no row
        // is locked.
        if (!ATUALIZAR_STATUS_VANTORIS(u))
            step::refuse(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA ESTE VEREDITO (OS ") + shown(u.os) + QStringLiteral(", STATUS ATUAL ") + shown(u.spk) +
                         QStringLiteral(", CLASSE ") + shown(u.cs) + QStringLiteral(") - NADA FOI GRAVADO"));

        openMain();
        step::Transaction tx;
        // The order's position row is held for the whole unit: a second workstation recording
        // the same order waits, then finds it changed and is refused, as is a screen that never
        // saw a change made meanwhile, even one whose status came back to what it shows.
        lockPositionAsShown(u, os, rules::kNadaGravado);
        // The purchase-order line the approval check found is taken with the unit's rows:
        // a unit that fails or is refused leaves it free.
        if (verdict == Decision::Approve && u.occCustomer != 0) {
            // Zero means that the customer has no free line for this family. Otherwise the number
            // goes into idOcc, on which GRAVAR_fin_occ_arqpedido_detalhe matches when it ties the
            // line.
            const qint64 line = TOMAR_OCC_OS(u.occCustomer, required(u.cFamProd, QStringLiteral("FAMILIA DO PRODUTO")), os);
            if (line == 0) step::refuse(rules::kOccNaoCadastrada + QStringLiteral(" - A AUDITORIA DESTA OS NÃO FOI GRAVADA"), ui::vbInformation);
            u.idOcc = line;
        }
        writeUnit(u, cs, ccsp);
        openMain();
        tx.commit();
        // The first writer has set icq by now, so the dereference holds.
        return *u.icq;
    });
    // Reached after success and after a refusal alike, so the connection does not stay open
    // between units.
    db::FECHAR_CONEXAO();
    // The line the unit took is its own: the next unit's check finds its own.
    if (recorded.ok()) u.idOcc.reset();
    return recorded;
}

} // namespace veldo
