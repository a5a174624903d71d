#include "quality/VerdictWriters.h"
#include "quality/Checklist52S.h"
#include "quality/PriceRoutines.h"
#include "quality/ReleaseRow.h"

#include "common/step/Parse.h"
#include "common/step/WorkQueue.h"
#include "rules/billing/BillingValues.h"
#include "rules/billing/PurchaseOrderLines.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "rules/fiscal/TaxRules.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Ui.h"

#include <QRegularExpression>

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
PriceRoutines g_prices = defaultPriceRoutines();
}
} // namespace veldo

void setPriceRoutines(const PriceRoutines& r) { veldo::g_prices = r; }
const PriceRoutines& priceRoutines() { return veldo::g_prices; }

namespace veldo {
namespace detail {

QVariant text(const QString& s) { return s.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(s); }

bool isNumber(const QString& s, qint64* out) {
    const auto v = parse::whole(s);
    if (v && out) *out = *v;
    return v.has_value();
}

namespace {
step::Refusal invalid(const QString& what, const QString& s, const QString& notRecorded) {
    return {QStringLiteral("VALOR INVÁLIDO PARA ") + what + QStringLiteral(": \"") + s + QStringLiteral("\" - ") + notRecorded, step::kWarning};
}
const QString kNaoGravadaAuditoria = QStringLiteral("A AUDITORIA DESTA OS NÃO FOI GRAVADA");
} // namespace

qint64 requireNumber(const QString& s, const QString& what, const QString& notRecorded) { return requireNumber(parse::whole(s), s, what, notRecorded); }

qint64 requireNumber(const std::optional<qint64>& n, const QString& s, const QString& what, const QString& notRecorded) {
    return parse::required(n, invalid(what, s, notRecorded));
}

bool classIn(const std::optional<qint64>& n, std::initializer_list<int> values) {
    for (int v : values)
        if (n == v) return true;
    return false;
}

QVariant intOrNull(const QString& s, const QString& what, const QString& notRecorded) {
    return parse::orNull(s, parse::whole(s), invalid(what, s, notRecorded), QMetaType::LongLong);
}

Money decimal(const QString& s) {
    if (parse::blank(s)) return Money();
    return parse::required(parse::decimal(s), step::Refusal{QStringLiteral("VALOR INVÁLIDO: \"") + s + QStringLiteral("\" - ") + kNaoGravadaAuditoria, step::kWarning});
}

QVariant decimalOrNull(const QString& s, const QString& what) {
    return parse::orNull(s, parse::decimal(s), invalid(what, s, kNaoGravadaAuditoria), QMetaType::QString);
}

QString money(Money v) { return v.format(4); }

QVariant dateFromScreen(const QString& s, const QString& what, const QString& notRecorded) {
    return parse::orNull(s, parse::date(s),
                         step::Refusal{QStringLiteral("DATA INVÁLIDA PARA ") + what + QStringLiteral(": \"") + s + QStringLiteral("\" - ") + notRecorded, step::kWarning},
                         QMetaType::QDate);
}

QDate today() { return ui::Date(); }
QString now() { return ui::Now().time().toString(QStringLiteral("HH:mm:ss")); }

void openMain() { shared::openOrFail(QStringLiteral("VANTORIS")); }

} // namespace detail

using namespace detail;

namespace {

const QString kAprovar = QStringLiteral("APROVAR");
const QString kReprovar = QStringLiteral("REPROVAR");
const QString kEstoque = QStringLiteral("AT.ESTOQUE");

bool isOneOf(const QString& s, std::initializer_list<const char*> values) {
    for (const char* v : values)
        if (s == QLatin1String(v)) return true;
    return false;
}

} // namespace

QString ATUALIZAR_STATUS_VANTORIS(VerdictUnit& u) {
    // The reversal and the stock step change the unit's step and state before asking.
    step::typeAll(u, verdictLabels());
    QString spk;
    if (u.prc == 15999) {
        if (u.pke == 9310) {
            if (u.ccsp == 416) spk = QStringLiteral("402");
            else if (u.ccsp == 16) spk = QStringLiteral("403");
            else spk = QStringLiteral("400");
        }
        u.LBLSPK_NEW = spk;
        return spk;
    }
    if (u.LBLPROCESSO == kAprovar) {
        const QString rme = OBTER_PELUMA_TEXTO(QStringLiteral("PELUMA_GERAL"), QStringLiteral("RME"), u.crss.value_or(0));
        if (rme != QLatin1String("S")) spk = QStringLiteral("454");
        else if (u.cs == 7) spk = QStringLiteral("442");
        else if (classIn(u.cs, {1, 4, 9, 10, 17})) spk = QStringLiteral("450");
        if (u.LBLSITITEM == QLatin1String("OK")) u.LBLSPROD = QStringLiteral("12");
        else if (u.LBLSITITEM == QLatin1String("S/C REPARO")) u.LBLSPROD = QStringLiteral("13");
        else if (u.LBLSITITEM == QLatin1String("S/CONSERTO")) u.LBLSPROD = QStringLiteral("4");
        else if (u.LBLSITITEM == QLatin1String("SEM REPARO")) u.LBLSPROD = QStringLiteral("11");
        u.LBLSITOS = QStringLiteral("9");
    } else if (u.LBLPROCESSO == kReprovar) {
        // Every status a unit can be looked up at for a verdict, the outsourced-repair returns
        // (425-428) and the purchase-order block (449) among them, is rejected to 218.
        if (isOneOf(u.LBLSPK, {"400", "401", "402", "425", "426", "427", "428", "449"})) spk = QStringLiteral("218");
        u.LBLSPROD = QStringLiteral("14");
    } else if (u.LBLPROCESSO == kEstoque) {
        spk = QStringLiteral("125");
    }
    u.LBLSPK_NEW = spk;
    return spk;
}

bool CONSISTE_LASTRO(const VerdictUnit& u) {
    shared::ConnectionScope c(QStringLiteral("VANTORIS"));
    const QVariant os = intOrNull(u.LBLOS, QStringLiteral("NR OS"));
    db::Recordset rel(QStringLiteral("SELECT NR_OS FROM FISCAL_LFRELRETORNO WHERE NR_OS = ? LIMIT 1"), {os});
    if (rel.EOF_()) {
        ui::MsgBox(QStringLiteral("ORDEM DESERVIÇO NÃO FOI LOCALIZADO NO ARQUIVO FISCAL ,FAVOR VERIFICAR"), ui::vbOKOnly);
        return false;
    }
    db::Recordset oc(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? LIMIT 1"),
                     {rel["NR_OS"].value()});
    if (oc.EOF_()) {
        ui::MsgBox(QStringLiteral("FAVOR VERIFICAR O LASTRO DA OC -TABELA SIS_ORDEMCOMPRA_RELDADOS >> OS NR >>") + u.LBLOS +
                       QStringLiteral(" - SISTEMA NÃO LOCALIZOU O LASTRO CORRETO DESTA ORDEM DE CONSERTO,VERIFIQUE SE A OC ESTEJA LASTREADA CORRETAMENTE"),
                   ui::vbOKOnly);
        return false;
    }
    return true;
}

void GRAVAR_MORVAN_ARQUIVO_VELDO(VerdictUnit& u) {
    openMain();
    const qint64 key = db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO"))
                           .set(QStringLiteral("TIPO_ICQ"), u.pke == 1187 ? QStringLiteral("LOTE") : QStringLiteral("INDIVIDUAL"))
                           .set(QStringLiteral("QTDE"), 1)
                           .set(QStringLiteral("OBSERVACAO"), text(u.TXTOBSVELDO))
                           .set(QStringLiteral("CUS"), intOrNull(u.LBLCUS, QStringLiteral("USUARIO")))
                           .set(QStringLiteral("DT_EM"), today())
                           .set(QStringLiteral("HR_EM"), now())
                           .set(QStringLiteral("SPK"), 990)
                           .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
                           .Update();
    // The key of this very insert, whatever other workstations insert meanwhile.
    u.LBLICQ = QString::number(key);
}

void GRAVAR_MORVAN_ARQUIVO_VELDO_DETALHE(VerdictUnit& u) {
    openMain();
    // The record was created by this unit's own transaction a moment ago: its line is item 1.
    const qint64 item = 1;
    db::NewRow(QStringLiteral("MORVAN_ARQUIVO_VELDO_DETALHE"))
        .set(QStringLiteral("NR_ICQ"), intOrNull(u.LBLICQ, QStringLiteral("NR ICQ")))
        .set(QStringLiteral("NR_OS"), intOrNull(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("CODPROD"), intOrNull(u.LBLCODPROD, QStringLiteral("PRODUTO")))
        .set(QStringLiteral("QTDE"), 1)
        .set(QStringLiteral("OBS"), text(u.TXTOBSVELDO))
        .set(QStringLiteral("PICQ"), u.LBLPROCESSO == kReprovar ? QStringLiteral("R") : QStringLiteral("A"))
        .set(QStringLiteral("CF_CQ"), intOrNull(u.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("DT_CQ"), today())
        .set(QStringLiteral("HR_CQ"), now())
        .set(QStringLiteral("SPK"), 990)
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_OS_ARQUIVO_POSICAO(VerdictUnit& u) {
    openMain();
    QStringList sets;
    db::Params p;
    if (!u.LBLSPROD.isEmpty()) { sets << QStringLiteral("S_PROD = ?"); p << requireNumber(u.LBLSPROD, QStringLiteral("S_PROD")); }
    if (!u.LBLSITOS.isEmpty()) { sets << QStringLiteral("SIT_OS = ?"); p << requireNumber(u.LBLSITOS, QStringLiteral("SIT_OS")); }
    if (u.LBLPROCESSO == kAprovar && u.cs == 1 && u.LBLSITITEM == QLatin1String("OK")) sets << QStringLiteral("StDEV = 1");
    if (!u.LBLSPK_NEW.isEmpty()) { sets << QStringLiteral("SPK = ?"); p << requireNumber(u.LBLSPK_NEW, QStringLiteral("SPK")); }
    sets << QStringLiteral("SIT_REG = 'E'");
    p << requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_POSICAO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ?"), p);
    step::follow(step::Document::Os, requireNumber(u.LBLOS, QStringLiteral("NR OS")));
}

void GRAVAR_OS_ARQUIVO_SERVICO_RELDETALHE(VerdictUnit& u) {
    openMain();
    const qint64 os = requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    // Every line of the order counts, whichever module wrote it.
    const qint64 item = PROXIMO_ITEM(QStringLiteral("SERV_DETALHE"), os, 0);
    db::NewRow(QStringLiteral("OS_ARQUIVO_SERVICO_RELDETALHE"))
        .set(QStringLiteral("NR_OS"), os)
        .set(QStringLiteral("ITEM"), item)
        .set(QStringLiteral("DT_EM"), today())
        .set(QStringLiteral("HR_EM"), now())
        .set(QStringLiteral("STATUS"), QStringLiteral("VELDO -APROVAÇÃO DO ITEM"))
        .set(QStringLiteral("CUS"), intOrNull(u.LBLCUS, QStringLiteral("USUARIO")))
        .set(QStringLiteral("IDUS"), QStringLiteral("Q"))
        .set(QStringLiteral("OBSERVACAO"), text(u.TXTOBSVELDO))
        .set(QStringLiteral("STS"), intOrNull(u.LBLSTS, QStringLiteral("STS")))
        .set(QStringLiteral("CTR"), intOrNull(u.LBLCTR, QStringLiteral("CTR")))
        .set(QStringLiteral("PKE"), intOrNull(u.LBLPKE, QStringLiteral("PKE")))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_OS_ARQUIVO_SERVICO_RELFICHATECNICA(VerdictUnit& u) {
    static const QHash<QString, QString> spr = {
        {QStringLiteral("400"), QStringLiteral("1")}, {QStringLiteral("401"), QStringLiteral("3")},
        {QStringLiteral("402"), QStringLiteral("2")}, {QStringLiteral("403"), QStringLiteral("5")},
        {QStringLiteral("405"), QStringLiteral("14")}, {QStringLiteral("407"), QStringLiteral("13")},
        {QStringLiteral("413"), QStringLiteral("1")},
    };
    // Set for this unit from its own status, never carried over.
    u.LBLSPR = spr.value(u.LBLSPK);
    openMain();
    db::Execute(QStringLiteral("UPDATE OS_ARQUIVO_SERVICO_RELFICHATECNICA SET CF_ICQ = ?, DT_ICQ = ?, HR_ICQ = ?, PICQ = 'A', SPR = ?, SIT_REG = 'F'"
                               " WHERE NR_OS = ? AND SIT_REG = 'E' AND SPR = 1"),
                {intOrNull(u.LBLCUS, QStringLiteral("USUARIO")), today(), now(), intOrNull(u.LBLSPR, QStringLiteral("SPR")),
                 requireNumber(u.LBLOS, QStringLiteral("NR OS"))});
}

void GRAVAR_OS_INFOSERVICE(VerdictUnit& u) {
    openMain();
    db::NewRow(QStringLiteral("OS_INFOSERVICE"))
        .set(QStringLiteral("NR_OS"), requireNumber(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("STATUS_INFO"), QStringLiteral("LIBERADO VELDO"))
        .set(QStringLiteral("INFORMACAO"), QStringLiteral("VELDO - APROVADO NO TESSIRONDO"))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

void GRAVAR_FISCAL_LFRELESTQVDA_OS(VerdictUnit& u) {
    openMain();
    db::Execute(QStringLiteral("UPDATE fiscal_lfrelestqvda_os SET SPK = ? WHERE SIT_REG = 'E' AND NR_OS = ?"),
                {intOrNull(u.LBLSPK_NEW, QStringLiteral("SPK")), requireNumber(u.LBLOS, QStringLiteral("NR OS"))});
}

void GRAVAR_FISCAL_LFRELESTQVDA(VerdictUnit& u) {
    openMain();
    const QVariant idprod = db::scalar(QStringLiteral("SELECT IDPROD FROM fiscal_lfrelestqvda_os WHERE NR_OS = ? ORDER BY IDPROD LIMIT 1"),
                                       {requireNumber(u.LBLOS, QStringLiteral("NR OS"))});
    if (idprod.isNull()) return;
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELESTQVDA SET SPK = ? WHERE IDPROD = ?"),
                {intOrNull(u.LBLSPK_NEW, QStringLiteral("SPK")), idprod});
}

void GRAVAR_OS_VELDO_RP(VerdictUnit& u) {
    openMain();
    const qint64 ccsp = u.LBLCCSP.isEmpty() ? 0 : requireNumber(u.LBLCCSP, QStringLiteral("CCSP"));
    // One row per order: a later rejection overwrites the earlier one.
    const qint64 reason = requireNumber(u.LBLCODMREPROVA, QStringLiteral("MOTIVO DA REPROVAÇÃO"));
    db::Execute(QStringLiteral("INSERT INTO OS_VELDO_RP (NR_OS, TC, CODIGO, DT_CQR, HR_CQR, CF_CQR, CF_TEC, OBSERVACAO, SRCTRL, SIT_REG)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 'E')"
                               " ON DUPLICATE KEY UPDATE TC = VALUES(TC), CODIGO = VALUES(CODIGO), DT_CQR = VALUES(DT_CQR), HR_CQR = VALUES(HR_CQR),"
                               " CF_CQR = VALUES(CF_CQR), CF_TEC = VALUES(CF_TEC), OBSERVACAO = VALUES(OBSERVACAO), SRCTRL = VALUES(SRCTRL),"
                               " SIT_REG = 'E'"),
                {requireNumber(u.LBLOS, QStringLiteral("NR OS")), (ccsp == 15 || ccsp == 18) ? QStringLiteral("E") : QStringLiteral("S"),
                 reason, today(), now(), intOrNull(u.LBLCUS, QStringLiteral("USUARIO")), intOrNull(u.LBLCODTEC, QStringLiteral("TECNICO")),
                 u.TXTOBSERVREPROVADO, reason});
}

void ATUALIZAR_ESTATISTICA_DIA_GERAL(VerdictUnit&) {
    openMain();
    // One atomic statement: two workstations counting the same day lose no count.
    db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_GERAL (DIA, QT_VELDO) VALUES (?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_VELDO = COALESCE(QT_VELDO, 0) + 1"),
                {today()});
}

void ATUALIZAR_ESTATISTICA(VerdictUnit& u) {
    openMain();
    db::Execute(QStringLiteral("INSERT INTO ADM_ESTATISTICA_DIA_FUNCIONARIO (DIA, CF, QT_VELDO) VALUES (?, ?, 1)"
                               " ON DUPLICATE KEY UPDATE QT_VELDO = COALESCE(QT_VELDO, 0) + 1"),
                {today(), requireNumber(u.LBLCUS, QStringLiteral("USUARIO"))});
}

void GRAVAR_FLUXO_TRABALHO(VerdictUnit& u) {
    int pke = 175;
    QString comentario = QStringLiteral("AGUARDA RETRABALHO-REPROVADO VELDO");
    if (u.LBLPROCESSO == kAprovar) {
        if (u.LBLCS == QLatin1String("7")) { pke = 209; comentario = QStringLiteral("AG.EMISSÃO DE RME P/ESTOQUE"); }
        else { pke = 207; comentario = QStringLiteral("AG.EMISSÃO DE RME P/EMBALAGEM"); }
    }
    openMain();
    db::Execute(QStringLiteral("UPDATE FLUXO_TRABALHO SET PKE = ?, COMENTARIO = ?, SPK = ? WHERE CTRL = 'OS' AND NR_CTRL = ?"),
                {pke, comentario, intOrNull(u.LBLSPK_NEW, QStringLiteral("SPK")), requireNumber(u.LBLOS, QStringLiteral("NR OS"))});
}

void GRAVAR_fin_occ_arqpedido_detalhe(VerdictUnit& u) {
    openMain();
    const qint64 os = requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    QStringList sets{QStringLiteral("NR_OS = ?")};
    db::Params p{os};
    if (!u.LBLCODPROD.isEmpty()) { sets << QStringLiteral("CODPROD = ?"); p << requireNumber(u.LBLCODPROD, QStringLiteral("PRODUTO")); }
    sets << QStringLiteral("SPK = 737") << QStringLiteral("SIT_REG = 'E'");
    p << requireNumber(u.LBLIDocc, QStringLiteral("LINHA DA OC")) << u.LBLcFamProd << os;
    // The line's state is part of the update: a line another workstation took is not taken again.
    const qint64 n = db::Execute(QStringLiteral("UPDATE fin_occ_arqpedido_detalhe SET ") + sets.join(QStringLiteral(", ")) +
                                     QStringLiteral(" WHERE SIT_REG = 'E' AND IDocc = ? AND cFamProd = ? AND NR_OS = ? AND SPK = 739"),
                                 p);
    if (n == 0)
        step::refuse(QStringLiteral("A LINHA DA ORDEM DE COMPRA DO CLIENTE (") + u.LBLIDocc + QStringLiteral(") NÃO ESTÁ MAIS DISPONÍVEL PARA A OS ") +
                      u.LBLOS + QStringLiteral(" - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
}

void GRAVAR_FISCAL_LFRELRETORNO_OCC(VerdictUnit& u) {
    openMain();
    const QVariant occ = db::scalar(QStringLiteral("SELECT NR_OCC FROM fin_occ_arqpedido_detalhe WHERE IDocc = ?"),
                                    {requireNumber(u.LBLIDocc, QStringLiteral("LINHA DA OC"))});
    u.LBLNR_OCC = occ.isNull() ? QString() : occ.toString();
    QStringList sets;
    db::Params p;
    if (!u.LBLNR_OCC.isEmpty()) { sets << QStringLiteral("NR_OCC = ?"); p << u.LBLNR_OCC; }
    sets << QStringLiteral("SIT_REG = 'E'");
    p << requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE FISCAL_LFRELRETORNO SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE NR_OS = ? AND SIT_REG = 'E'"), p);
}

namespace {

template <class F>
const F& need(const F& f, const char* name) {
    if (!f)
        step::refuse(QStringLiteral("A ROTINA DE VALORES ") + QLatin1String(name) +
                      QStringLiteral(" NÃO ESTÁ DISPONÍVEL - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    return f;
}

} // namespace

void GRAVAR_FIN_RECEITA_RELFAT(VerdictUnit& u) {
    const PriceRoutines& pr = priceRoutines();
    const qint64 os = requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    const qint64 cus = requireNumber(u.LBLCUS, QStringLiteral("USUARIO"));

    // 1. Costs.
    u.LBLvMAOBRA = money(need(pr.CALCULAR_CUSTO_HORA_TECNICA, "CALCULAR_CUSTO_HORA_TECNICA")(cus, os));
    u.LBLvLABO = QStringLiteral("0");
    u.LBLvCTRQ = QStringLiteral("0");
    u.LBLvPECA = money(need(pr.CALCULAR_CUSTO_PECAS_OS, "CALCULAR_CUSTO_PECAS_OS")(os));
    u.LBLvPECAORCA = u.LBLCCSP == QLatin1String("13") ? money(need(pr.OBTER_VALOR_PECA_ORCAMENTO, "OBTER_VALOR_PECA_ORCAMENTO")(os))
                                                       : QStringLiteral("0");
    u.LBLvCOMSERV = money(need(pr.CALCULAR_COMISSAO_SERVICO, "CALCULAR_COMISSAO_SERVICO")(os, cus));
    u.LBLvTERZ = money(need(pr.CALCULAR_VALOR_TERCEIRIZADO, "CALCULAR_VALOR_TERCEIRIZADO")(os));

    // 2. An IBM customer is always billed from its purchase-order line.
    const bool ibm = u.LBLIBM == QLatin1String("S");
    if (ibm) {
        u.LBLTFOP = QStringLiteral("1");
        u.LBLTPL_OCC = QStringLiteral("1");
        u.LBLcTFC = QStringLiteral("2");
    }
    // 3. Purchase-order tie.
    if (u.LBLTFOP == QLatin1String("2") && u.LBLTPL_OCC == QLatin1String("2")) {
        GRAVAR_fin_occ_arqpedido_detalhe(u);
        GRAVAR_FISCAL_LFRELRETORNO_OCC(u);
    }
    // 4. Sale, service and billing values.
    Money vda, serv, fat;
    if (u.LBLcTFC == QLatin1String("2")) {
        openMain();
        const Money oc = Money::orZero(db::scalarField(
            QStringLiteral("SELECT vOC FROM fin_occ_arqpedido_detalhe WHERE SIT_REG = 'E' AND NR_OS = ? ORDER BY IDocc LIMIT 1"), {os}));
        const Money pecas = decimal(u.LBLvPECA);
        // The sale value never exceeds the parts cost; sale and service add up to the order value.
        if (oc > pecas) { vda = pecas; serv = oc - pecas; }
        else { vda = oc; serv = Money(); }
        fat = oc;
    } else {
        const QString& prodLabel = u.LBLSITITEM == QLatin1String("DIVERGENTE") ? u.LBLCODPROD_DIV : u.LBLCODPROD;
        const qint64 crs = requireNumber(u.LBLCRS, QStringLiteral("CRS"));
        const qint64 cmz = requireNumber(u.LBLCMZ, QStringLiteral("CMZ"));
        const qint64 ccsp = requireNumber(u.LBLCCSP, QStringLiteral("CCSP"));
        const qint64 prod = requireNumber(prodLabel, QStringLiteral("PRODUTO"));
        fat = need(pr.OBTER_VALOR_FATURAMENTO, "OBTER_VALOR_FATURAMENTO")(crs, ccsp, prod, os);
        openMain();
        serv = need(pr.OBTER_CONTRATO_SERVICO, "OBTER_CONTRATO_SERVICO")(crs, cmz, ccsp, prod, os);
        vda = need(pr.OBTER_VALOR_VENDA_CONTRATO, "OBTER_VALOR_VENDA_CONTRATO")(crs, ccsp, prod, os);
    }
    u.LBLvVDA = money(vda);
    u.LBLvSERV = money(serv);
    u.LBLvFAT = money(fat);

    // 5. Taxes: base x rate / 100 in one exact step, rounded half-to-even to the money scale.
    const auto tax = [](Money base, Money rate) { return base.mulDiv(rate.raw(), 100 * Money::kScale); };
    const Money pIss = decimal(u.ALIQUOTA_ISS), pPis = decimal(u.ALIQUOTA_PIS), pCofins = decimal(u.ALIQUOTA_COFINS);
    const Money pIrpj = decimal(u.ALIQUOTA_IRPJ), pCsll = Money::fromDouble(u.ALIQUOTA_CSLL);
    const Money vIss = ibm ? Money() : tax(fat, pIss);
    const Money vCsll = tax(fat, pCsll);
    const Money vIrpj = tax(fat, pIrpj);
    const Money vPis = tax(fat, pPis);
    const Money vCofins = tax(fat, pCofins);
    u.ALIQUOTA_IPI = QStringLiteral("0");
    const Money vIpi;
    if (u.LBLORIG.isEmpty()) u.LBLORIG = QStringLiteral("0");
    if (u.LBLcRT == QLatin1String("3")) {
        const qint64 ncm = requireNumber(u.LBLNCM, QStringLiteral("NCM"));
        const qint64 orig = requireNumber(u.LBLORIG, QStringLiteral("ORIGEM DA MERCADORIA"));
        if (ncm > INT32_MAX || ncm < INT32_MIN || orig > INT16_MAX || orig < INT16_MIN)
            step::refuse(QStringLiteral("NCM OU ORIGEM DA MERCADORIA FORA DA FAIXA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        u.ALIQUOTA_ICMS = Money::fromDouble(OBTER_ALIQUOTA_ICMS(u.LBLUF_Orig, u.LBLUF_Dest, qint32(ncm), qint16(orig))).format(2);
    }
    const Money pIcms = decimal(u.ALIQUOTA_ICMS);
    const Money vIcms = tax(ibm ? fat : vda, pIcms);
    const Money vTributos = vIcms + vIpi + vCofins + vPis + vIrpj + vCsll;

    // 6. Insert; 7. its own generated key.
    openMain();
    const QVariant nul = QVariant(QMetaType(QMetaType::Double));
    u.ULTIMO_IDFAT = db::NewRow(QStringLiteral("FATLOG_ARQRELFAT"))
                         .set(QStringLiteral("CCSP"), intOrNull(u.LBLCCSP, QStringLiteral("CCSP")))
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
    if (u.ULTIMO_IDFAT <= 0) step::refuse(QStringLiteral("LINHA DE RECEITA NÃO GRAVADA - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
    openMain();
    const QVariant nul = QVariant(QMetaType(QMetaType::Double));
    db::NewRow(QStringLiteral("FATLOG_ARQRELFAT_SERV"))
        .set(QStringLiteral("IDFat"), u.ULTIMO_IDFAT)
        .set(QStringLiteral("NR_OS"), intOrNull(u.LBLOS, QStringLiteral("NR OS")))
        .set(QStringLiteral("vMAOBRA"), decimalOrNull(u.LBLvMAOBRA, QStringLiteral("vMAOBRA")))
        .set(QStringLiteral("vLABO"), decimalOrNull(u.LBLvLABO, QStringLiteral("vLABO")))
        .set(QStringLiteral("vCTRQ"), decimalOrNull(u.LBLvCTRQ, QStringLiteral("vCTRQ")))
        .set(QStringLiteral("vEMB"), nul)
        .set(QStringLiteral("vADM"), nul)
        .set(QStringLiteral("vPECA"), decimalOrNull(u.LBLvPECA, QStringLiteral("vPECA")))
        .set(QStringLiteral("vPECAORCA"), decimalOrNull(u.LBLvPECAORCA, QStringLiteral("vPECAORCA")))
        .set(QStringLiteral("vCOMSERV"), decimalOrNull(u.LBLvCOMSERV, QStringLiteral("vCOMSERV")))
        .set(QStringLiteral("CTRLEPF"), QVariant(QMetaType(QMetaType::QString)))
        .set(QStringLiteral("NR_CTRLEPF"), QVariant(QMetaType(QMetaType::LongLong)))
        .set(QStringLiteral("vTERZ"), decimalOrNull(u.LBLvTERZ, QStringLiteral("vTERZ")))
        .set(QStringLiteral("NR_NFE"), intOrNull(u.LBLNFENTRADA, QStringLiteral("NOTA DE ENTRADA")))
        .set(QStringLiteral("DT_NFE"), dateFromScreen(u.LBLDTNFENTRADA, QStringLiteral("DATA DA NOTA DE ENTRADA")))
        .set(QStringLiteral("SIT_REG"), QStringLiteral("E"))
        .Update();
}

ReleaseRow releaseRow(const VerdictUnit& u) {
    const bool ccsp15 = [&] { qint64 v = 0; return isNumber(u.LBLCCSP, &v) && v == 15; }();
    const bool dmR = u.LBLDM == QLatin1String("R");
    const bool pps = (u.LBLSITITEM == QLatin1String("OK") && (u.LBLCS == QLatin1String("1") || u.LBLCS == QLatin1String("10"))) ||
                     (u.LBLSITITEM == QLatin1String("DIVERGENTE") && u.LBLStDev == QLatin1String("7"));
    ReleaseRow r;
    r.NR_OS = requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    r.RMR = intOrNull(u.LBLRMR, QStringLiteral("RMR"));
    r.NR_NFE = intOrNull(u.LBLNFENTRADA, QStringLiteral("NOTA DE ENTRADA"));
    r.DT_NFE = dateFromScreen(u.LBLDTNFENTRADA, QStringLiteral("DATA DA NOTA DE ENTRADA"));
    r.IDtRS = intOrNull(u.LBLIDtRS, QStringLiteral("TIPO DE RAZAO"));
    r.CRS = intOrNull(u.LBLCRS, QStringLiteral("CRS"));
    r.CMZ = intOrNull(u.LBLCMZ, QStringLiteral("CMZ"));
    r.OCC = intOrNull(u.LBLNR_OCC, QStringLiteral("OCC"));
    r.CS = intOrNull(u.LBLCS, QStringLiteral("CS"));
    r.CCSP = intOrNull(u.LBLCCSP, QStringLiteral("CCSP"));
    r.CODPROD = intOrNull(u.LBLCODPROD, QStringLiteral("PRODUTO"));
    r.PN_CLIENTE = text(u.LBLPN_CLIENTE);
    r.QTDE = 1;
    r.CTRL_INTERNO = text(u.LBLCTRLINTERNO);
    r.SERIE_PECA = text(u.LBLSERIE);
    r.DT_DISPO = today();
    r.HR_DISPO = now();
    r.SIT_OS = intOrNull(u.LBLSITOS, QStringLiteral("SIT_OS"));
    r.DM = text(u.LBLDM);
    r.SIT_ITEM = text(u.LBLSITITEM);
    r.PE = ccsp15 ? QStringLiteral("S") : QStringLiteral("N");
    r.S_EMB = QStringLiteral("S");
    r.SE = u.CMBEMBALAGEM == QLatin1String("NORMAL") ? QStringLiteral("N") : QStringLiteral("U");
    r.SRE = QStringLiteral("S");
    r.SEXP = QStringLiteral("E");
    r.OS_AS = dmR ? QVariant(r.NR_OS) : QVariant(QMetaType(QMetaType::LongLong));
    r.SIT_FAT = dmR ? QStringLiteral("R") : QStringLiteral("E");
    r.PPS = pps ? QStringLiteral("S") : QStringLiteral("N");
    r.PKE = intOrNull(u.LBLPKE, QStringLiteral("PKE"));
    return r;
}

void GRAVAR_OS_DISPONIVEL(VerdictUnit& u) {
    const ReleaseRow r = releaseRow(u);
    openMain();
    GRAVAR_OS_DISPONIVEL(r);
}

void GRAVAR_OS_CTRLEPF(VerdictUnit& u, const QString& verdict) {
    if (verdict != kAprovar) return;
    openMain();
    const qint64 os = requireNumber(u.LBLOS, QStringLiteral("NR OS"));
    db::Execute(QStringLiteral("UPDATE OS_CTRLEPF SET SPK = IF(SIT_PAG <=> 9, 953, 952), SIT_REG = 'F' WHERE SIT_REG = 'E' AND NR_OS = ?"), {os});
}

namespace {

void writeUnit(VerdictUnit& u, const QString& verdict, qint64 cs, qint64 ccsp) {
    GRAVAR_MORVAN_ARQUIVO_VELDO(u);
    GRAVAR_MORVAN_ARQUIVO_VELDO_DETALHE(u);
    GRAVAR_OS_ARQUIVO_POSICAO(u);
    if (verdict == kAprovar) {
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
    if (verdict != kAprovar) return;

    if (u.LBLTPDEBITO != QLatin1String("INTERNO") && !classIn(u.cs, {10, 9, 17})) {
        GRAVAR_FIN_RECEITA_RELFAT(u);
        GRAVAR_FATLOG_ARQRELFAT_SERV(u);
    }
    if (classIn(cs, {1, 2, 5, 8, 9, 10, 17}) || u.cs == 4) {
        GRAVAR_OS_DISPONIVEL(u);
    } else if (u.cs == 7) {
        GRAVAR_FISCAL_LFRELESTQVDA_OS(u);
        u.LBLPROCESSO = kEstoque;
        if (ATUALIZAR_STATUS_VANTORIS(u).isEmpty())
            step::refuse(QStringLiteral("STATUS DE ESTOQUE NÃO DEFINIDO - A AUDITORIA DESTA OS NÃO FOI GRAVADA"));
        GRAVAR_FISCAL_LFRELESTQVDA(u);
    }
    if (classIn(ccsp, {18, 19, 20, 21, 23, 27, 316, 416}) && u.LBLIBM == QLatin1String("S")) {
        GRAVAR_CHKLIST(u);
        GRAVAR_CHKLIST_DETALHE(u);
    }
    if (u.pke == 1189) GRAVAR_OS_CTRLEPF(u, verdict);
}

} // namespace

namespace detail {
QVariant capped(const QString& s, int n) {
    if (s.size() <= n) return text(s);
    if (n > 0 && s.at(n - 1).isHighSurrogate()) --n;
    return text(s.left(n));
}

void requireFits(const QString& value, const QString& field, const TextLimit& limit) {
    const qsizetype chars = value.size(), bytes = value.toUtf8().size();
    if ((limit.chars > 0 && chars > limit.chars) || (limit.bytes > 0 && bytes > limit.bytes))
        step::refuse(QStringLiteral("O CAMPO ") + field + QStringLiteral(" PASSA DO TAMANHO PERMITIDO (") + QString::number(chars) +
                          QStringLiteral(" CARACTERES, NO MAXIMO ") + QString::number(limit.chars > 0 ? limit.chars : limit.bytes / 4) +
                          QStringLiteral(") - NADA FOI GRAVADO, POR FAVOR ABREVIE O TEXTO"),
                      ui::vbExclamation);
}

} // namespace detail

namespace {

const QString kObrigatorio = QStringLiteral("Informação Obrigatoria Ausente !! ");
const QString kObrigatorioFim = QStringLiteral(" !! não Foi Informado * Informação Obrigatoria!,Por Favor Informe a Informação Solicitada");
const QString kObrigatorioTitulo = QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario");

} // namespace

bool CONCLUIR_UNIDADE(VerdictUnit& u) {
    const QString verdict = u.LBLPROCESSO;
    // What the writers leave for this unit starts empty: nothing of an earlier unit is reused.
    u.LBLICQ.clear(); u.LBLSPR.clear(); u.LBLCHKLIST.clear(); u.LBLNR_OCC.clear();
    u.ULTIMO_IDFAT = 0;
    u.ANO_SEQ.clear(); u.SEQ_TEXTO.clear(); u.SEQ_LETRA.clear(); u.SEQ_NUMERO = 0;
    u.moved = false;
    step::typeAll(u, verdictLabels());
    // A try the server undid starts again from the unit as it came.
    const VerdictUnit given = u;
    try {
        db::unitOfWork([&] {
            u = given;
            if (verdict != kAprovar && verdict != kReprovar)
                step::refuse(QStringLiteral("NENHUM VEREDITO (APROVAR/REPROVAR) FOI INFORMADO PARA A OS ") + u.LBLOS);
            const qint64 os = requireNumber(u.os, u.LBLOS, QStringLiteral("NR OS"));
            qint64 cs = 0, ccsp = 0;
            if (verdict == kAprovar) {
                cs = requireNumber(u.cs, u.LBLCS, QStringLiteral("CLASSE DE SERVIÇO (CS)"));
                ccsp = requireNumber(u.ccsp, u.LBLCCSP, QStringLiteral("CONTA DE SERVIÇO (CCSP)"));
            } else {
                if (u.LBLCODMREPROVA.trimmed().isEmpty())
                    step::refuse(kObrigatorio + QStringLiteral("Motivo da Rejeição do Produto") + kObrigatorioFim, ui::vbExclamation, kObrigatorioTitulo);
                if (u.TXTOBSERVREPROVADO.trimmed().isEmpty())
                    step::refuse(kObrigatorio + QStringLiteral("Observação da Reprovação") + kObrigatorioFim, ui::vbExclamation, kObrigatorioTitulo);
            }
            // Texts longer than their columns are refused whole, before anything is written.
            requireFits(u.TXTOBSVELDO, QStringLiteral("OBSERVAÇÃO"), kObservacaoMax);
            if (verdict == kReprovar) requireFits(u.TXTOBSERVREPROVADO, QStringLiteral("OBSERVAÇÃO DA REPROVAÇÃO"), kObservacaoMax);
            if (ATUALIZAR_STATUS_VANTORIS(u).isEmpty())
                step::refuse(QStringLiteral("NÃO HÁ REGRA DE STATUS PARA ESTE VEREDITO (OS ") + u.LBLOS + QStringLiteral(", STATUS ATUAL ") + u.LBLSPK +
                              QStringLiteral(", CLASSE ") + u.LBLCS + QStringLiteral(") - NADA FOI GRAVADO"));

            openMain();
            step::Transaction tx;
            // The order's position row is held for the whole unit: a second workstation recording
            // the same order waits, then finds the status changed and is refused.
            db::Recordset pos(QStringLiteral("SELECT SPK FROM OS_ARQUIVO_POSICAO WHERE NR_OS = ? FOR UPDATE"), {os});
            if (pos.EOF_())
                step::refuse(QStringLiteral("A OS ") + u.LBLOS + QStringLiteral(" NÃO TEM POSIÇÃO REGISTRADA - NADA FOI GRAVADO"));
            const QString held = u.LBLSPK_POSICAO.isEmpty() ? u.LBLSPK : u.LBLSPK_POSICAO;
            if (!held.isEmpty() && pos["SPK"].toString() != held) {
                u.moved = true;
                step::refuse(QStringLiteral("O STATUS DA OS ") + u.LBLOS + QStringLiteral(" MUDOU PARA ") + pos["SPK"].toString() +
                              QStringLiteral(" DESDE QUE FOI CONSULTADA - NADA FOI GRAVADO, CONSULTE A OS NOVAMENTE"));
            }
            // The purchase-order line the approval check found is taken with the unit's rows:
            // a unit that fails or is refused leaves it free.
            if (verdict == kAprovar && u.OCC_CLIENTE != 0) {
                const qint64 line = TOMAR_OCC_OS(u.OCC_CLIENTE, requireNumber(u.LBLcFamProd, QStringLiteral("FAMILIA DO PRODUTO")), os);
                if (line == 0) step::refuse(rules::kOccNaoCadastrada + QStringLiteral(" - A AUDITORIA DESTA OS NÃO FOI GRAVADA"), ui::vbInformation);
                u.LBLIDocc = QString::number(line);
            }
            writeUnit(u, verdict, cs, ccsp);
            detail::openMain();
            tx.commit();
            db::FECHAR_CONEXAO();
        });
    } catch (const step::Refused& refused) {
        const step::Refusal& r = refused.refusal;
        db::FECHAR_CONEXAO();
        u.LBLPROCESSO = verdict;
        step::show(r);
        return false;
    }
    // The stock step's state lasts for its own unit only.
    u.LBLPROCESSO = verdict;
    u.LBLIDocc = QStringLiteral("0");
    return true;
}

} // namespace veldo
