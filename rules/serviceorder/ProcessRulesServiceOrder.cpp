#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "rules/billing/BillingValues.h"
#include "rules/serviceorder/ProcessRulesServiceOrderSteps.h"
#include "db/Connection.h"
#include "base/MessageStyles.h"

#include <QHash>
#include <optional>

using namespace rules;
using namespace rules::os;

QString internalControlLabel(const QString& key) {
    if (key.startsWith(QLatin1Char('P'))) return key;
    const auto n = parse::whole(key);
    if (!n || *n < 0) return key;
    return QLatin1Char('P') + QString::number(*n).rightJustified(6, QLatin1Char('0'));
}

namespace {

// What the typed key is and how the lookup finds the order by it.
struct KeyKind {
    QStringList names;       // compared as exact text
    QString condition;       // added to the lookup, one bound value
    bool numeric = false;    // the key must be a whole number
    bool internalLabel = false;
    QString serviceControl;  // "TERZ"/"RMA": found through the service file
};

const std::vector<KeyKind>& keyKinds() {
    static const std::vector<KeyKind> kinds = {
        {{QStringLiteral("ORDEN DE SERVIÇO"), QStringLiteral("ORDEM DE SERVIÇO"), QStringLiteral("OS")},
         QStringLiteral("A.NR_OS = ?"), true, false, {}},
        {{QStringLiteral("CTRLI"), QStringLiteral("CONTROLE INTERNO")}, QStringLiteral("A.CTRL_INTERNO = ?"), false, true, {}},
        {{QStringLiteral("SERIE"), QStringLiteral("NUMERO DE SERIE")}, QStringLiteral("A.SERIE_PECA = ?"), false, false, {}},
        {{QStringLiteral("SERIAL")}, QStringLiteral("A.SERIAL_CLIENTE = ?"), false, false, {}},
        {{QStringLiteral("TERCERIZAÇÃO")}, QStringLiteral("C.NR_CTRLEPF = ?"), true, false, QStringLiteral("TERZ")},
        {{QStringLiteral("RMA")}, QStringLiteral("C.NR_CTRLEPF = ?"), true, false, QStringLiteral("RMA")},
    };
    return kinds;
}

const KeyKind* findKind(const QString& name) {
    for (const KeyKind& k : keyKinds())
        if (k.names.contains(name)) return &k;
    return nullptr;
}

// Steps that also find closed, finished and annulled orders.
bool findsClosedOrders(qint64 pke) {
    static const QList<qint64> steps = {0, 192, 486, 487, 488, 1456, 4495, 6415, 6955, 8400, 8471, 8472};
    return steps.contains(pke);
}

// Steps asking whether a key is still free: not found answers -1 silently.
bool asksFreeKey(qint64 pke) { return (pke >= 233 && pke <= 247) || pke == 777 || pke == 778; }

void rewriteInternalLabel(QString& key) { key = internalControlLabel(key); }

// An order may have had several outsourced controls and releases: the joins take its
// current control and its active release, so the lookup reads one row per order.
const QString kLookupColumns = QStringLiteral(
    "SELECT A.NR_OS, A.RMR, A.CODPROD, A.CTRL_INTERNO, A.SERIE_PECA, A.CCSP, A.DM, A.SIT_ITEM, A.SIT_REG,"
    " A2.CS, A3.NR_CTRLEPF, A3.sREP, A3.cCSF, A4.CODPROD_DIV, A4.DT_RSTR, A5.PKE AS PKE_OLD, B.SPK,"
    " P.cFamProd, K.CHKLIST, F.CRS, F.CMZ, F.IDtRS, S.TFOP, S.TPL_OCC, S.cTFC, Z.STATUS"
    " FROM OS A"
    " LEFT JOIN OSZTR_CONTA A2 ON A2.CCSP = A.CCSP"
    " LEFT JOIN OS_CTRLEPF A3 ON A3.NR_CTRLEPF = (SELECT MAX(X.NR_CTRLEPF) FROM OS_CTRLEPF X WHERE X.NR_OS = A.NR_OS)"
    " LEFT JOIN OS_ARQUIVO_RESTRICAO A4 ON A4.ID_RSTR = (SELECT MAX(X.ID_RSTR) FROM OS_ARQUIVO_RESTRICAO X WHERE X.NR_OS = A.NR_OS)"
    " LEFT JOIN OS_DISPONIVEL A5 ON A5.NR_OS = A.NR_OS AND A5.SIT_REG = 'E'"
    " LEFT JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS");
const QString kLookupTail = QStringLiteral(
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = A.CODPROD"
    // The product's first customer part number (lowest key), as the work list and the OS header read it.
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE K ON K.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = A.CODPROD)"
    " LEFT JOIN FISCAL_LFRELRETORNO F ON F.NR_OS = A.NR_OS"
    " LEFT JOIN SIS_RS_CLIENTE_FINANCEIRO_FATSERV S ON S.cRS = F.CRS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK");

// Finds the order; false when the key cannot name one (unknown kind, a number kind with
// a key that is not a whole number) or no row matches.
bool lookUp(db::Recordset& rs, qint64 pke, const KeyKind* kind, const QString& key) {
    if (!kind) return false;
    db::Params params;
    QString sql = kLookupColumns;
    if (!kind->serviceControl.isEmpty()) {
        sql += QStringLiteral(" JOIN OS_ARQUIVO_SERVICO C ON C.NR_OS = A.NR_OS AND C.CTRLS = ?");
        params << kind->serviceControl;
    }
    sql += kLookupTail + QStringLiteral(" WHERE ") + kind->condition;
    if (kind->numeric) {
        const auto n = parse::whole32(key);
        if (!n) return false;
        params << qint64(*n);
    } else {
        params << key;
    }
    if (!findsClosedOrders(pke)) sql += QStringLiteral(" AND A.SIT_REG = 'E' AND B.SPK < 600");
    sql += QStringLiteral(" LIMIT 1");
    rs.Open(sql, params);
    return !rs.EOF_();
}

// Steps 347 and 348: while a VEN protocol of an earlier day waits longer than the
// production-control limit, only that one may be handled. Compares with the order the
// key found, whatever the key kind. The refusal, or none.
std::optional<Refusal> refusedByPendingDays(qint64 pke, qint64 foundOrder) {
    qint64 limit = 0;
    db::ABRIR_CONEXAO(QStringLiteral("PELUMA"));
    {
        db::Recordset s(QStringLiteral("SELECT Dias_Svem, Dias_Ivem FROM peluma_ctrlprod LIMIT 1"));
        if (!s.EOF_()) limit = (pke == 347 ? s["Dias_Svem"] : s["Dias_Ivem"]).toLong();
    }
    db::FECHAR_CONEXAO();

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset r(QStringLiteral(
                        "SELECT A.NR_OS, A.NR_FISCAL, B.SPK, F.DT_EM, F.NR_DF FROM FISCAL_LFRELRETORNO A"
                        " JOIN OS_ARQUIVO_POSICAO B ON B.NR_OS = A.NR_OS"
                        " LEFT JOIN fiscal_arqlf_nfe_proprio F ON F.NR_FISCAL = A.NR_FISCAL"
                        " WHERE A.SIT_REG = 'E' AND B.SPK = ? ORDER BY A.NR_OS"),
                    {pke == 347 ? 328 : 329});
    const QDate today = login::workingDate();
    for (; !r.EOF_(); r.MoveNext()) {
        const QDate issued = dateOf(r["DT_EM"]);
        if (!issued.isValid()) continue;   // no own NF-e: its age is unknown, it holds nothing back
        if (issued.daysTo(today) <= limit) continue;
        if (r["NR_OS"].toLong() == foundOrder) return std::nullopt;
        const bool svem = pke == 347;
        return Refusal{QStringLiteral("Por Favor Verifique ,Existe Protocolos Pendentes de Dias Anteriores Aguardando ")
                           + (svem ? QStringLiteral("o Solicitar o VEN") : QStringLiteral("Informar VEN"))
                           + QStringLiteral(" ,Libere o PROTOCOLO Nr >>>> ") + textOf(r["NR_OS"]) + QStringLiteral("  NF ")
                           + textOf(r["NR_DF"]) + QStringLiteral("-") + dateText(r["DT_EM"])
                           + QStringLiteral("  Para Poder Prosseguir Liberando os Demais "),
                       ui::vbInformation, kTituloValidacao + (svem ? QStringLiteral("000205-Usuario") : QStringLiteral("000206-Usuario")),
                       false};
    }
    return std::nullopt;
}

const StepRule* ruleFor(qint64 pke) {
    static const QHash<qint64, const StepRule*> index = [] {
        QHash<qint64, const StepRule*> h;
        for (const StepRule& r : stepRules())
            for (int s : r.steps) h.insert(s, &r);
        return h;
    }();
    return index.value(pke, nullptr);
}

QString resolveToken(const db::Recordset& rs, const QString& token) {
    const QString status = textOf(rs["STATUS"]);
    if (token == QLatin1String("STATUS")) return status;
    if (token == QLatin1String("OS")) return textOf(rs["NR_OS"]);
    if (token == QLatin1String("OS_STATUS")) return textOf(rs["NR_OS"]) + QStringLiteral(" POR FAVOR VERIFIQUE O STATUS > ") + status;
    return QString();
}

// The audit steps' billing-value check: a refusal box, or none when the unit passes.
std::optional<Refusal> billingRefusal(const db::Recordset& rs) {
    if (!holdsAll({noneOf(CS, {10, 9, 4, 5, 7, 17}), noneOf(CCSP, {8, 519})}, [&](const QString& c) { return rs[c]; }))
        return std::nullopt;
    const Refusal semValor{QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR PARA O PRODUTO EM RELAÇÃO A REFERIDA "
                                      "CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PKE >> "),
                       64, kTituloProcesso};
    // Without a return ledger there is no customer to price the unit for.
    if (!hasValue(rs["CRS"])) return semValor;
    const qint64 crs = rs["CRS"].toLong(), ccsp = rs["CCSP"].toLong(), nrOs = rs["NR_OS"].toLong();
    if (!hasValue(rs["CMZ"])) {
        if (OBTER_CONTRATO_SERVICO(crs, 0, ccsp, rs["CODPROD"].toLong(), nrOs).isZero()) return semValor;
        return std::nullopt;
    }
    if (db::eq(rs["TFOP"], QStringLiteral("2")) && !hasValue(rs["cFamProd"]))
        return Refusal{QStringLiteral("O PRODUTO NÃO POSSUI FAMILIA ASSOCIADA AO PARTNUMBER-POR FAVOR ATUALIZE O CADASTRO DO "
                                  "PRODUTO,INFORMANDO AO SISTEMA A SUA FAMILIA"),
                   0, QString()};
    const bool divergente = db::eq(rs["SIT_ITEM"], QStringLiteral("DIVERGENTE"));
    if (divergente && !hasValue(rs["CODPROD_DIV"]))
        return Refusal{QStringLiteral("ORDEM DE SERVIÇO - NÃO FOI LOCALIZADO O CODIGO DO PRODUTO DIVERGENTE ,POR FAVOR VERIFIQUE "
                                  "OS PKE >> RESTRIÇÃO "),
                   64, kTituloProcesso};
    const qint64 produto = (divergente ? rs["CODPROD_DIV"] : rs["CODPROD"]).toLong();
    if (OBTER_CONTRATO_SERVICO(crs, rs["CMZ"].toLong(), ccsp, produto, nrOs).isZero())
        return Refusal{QStringLiteral("ORDEM DE SERVIÇO - NÃO EXISTE CADASTRO DE VALOR DE FATURAMENTO PARA O PRODUTO EM RELAÇÃO A "
                                  "REFERIDA CCSP E CLIENTE INFORMADO ,POR FAVOR VERIFIQUE OS PKE >> CADASTRO VALORES CONTRATO "),
                   64, kTituloProcesso};
    return std::nullopt;
}

// Runs the step's checks on the row: the refusal box, or none when admitted.
std::optional<Refusal> judgeStep(qint64 pke, const db::Recordset& rs) {
    const StepRule* rule = ruleFor(pke);
    if (!rule) return std::nullopt;
    const ColumnReader col = [&](const QString& c) { return rs[c]; };
    for (const Check& c : rule->checks) {
        if (c.hook == Hook::BillingValue) {
            if (auto box = billingRefusal(rs)) return box;
            continue;
        }
        if (!holdsAll(c.when, col)) continue;
        if (c.admits) return std::nullopt;
        return c.box;
    }
    return std::nullopt;
}

} // namespace


OsAdmission VALIDAR_PROCESSO_OS(qint64 pke, const QString& keyKind, const QString& typed, QString* keyAsLookedUp) {
    const KeyKind* kind = findKind(keyKind);
    QString key = typed;
    if (kind && kind->internalLabel) rewriteInternalLabel(key);
    if (keyAsLookedUp) *keyAsLookedUp = key;

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs;
    const bool found = lookUp(rs, pke, kind, key);

    if (pke == 347 || pke == 348) {
        if (auto held = refusedByPendingDays(pke, found ? rs["NR_OS"].toLong() : 0)) return {0, *held};
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    }

    if (!found) {
        if (asksFreeKey(pke)) return {-1, {}};
        return {0, Refusal{QStringLiteral("ORDEM DE SERVIÇO NÃO LOCALIZADA - NÃO EXISTE REGISTRO EM ABERTO NO SISTEMA COM OS DADOS "
                                          "INFORMADOS - POR FAVOR VERIFIQUE SE O NUMERO DIGITADO ESTA CORRETO ,CAJO ESTEJA FAVOR "
                                          "INFORMAR AO SEU SUPERVISOR"),
                           ui::vbInformation, QString(), true}};
    }

    if (const auto box = judgeStep(pke, rs)) return {0, filled(*box, [&](const QString& t) { return resolveToken(rs, t); })};
    const qint64 nrOs = rs["NR_OS"].toLong();
    db::FECHAR_CONEXAO();
    return {nrOs, {}};
}
