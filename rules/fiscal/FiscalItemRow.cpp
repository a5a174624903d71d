#include "rules/fiscal/FiscalItemRow.h"
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "common/step/Step.h"
#include "platform/Ui.h"

#include <QDate>
#include <QTime>
#include <optional>

namespace fiscalrow {

const QList<ItemColumn>& itemColumns() {
    using R = Rule;
    static const QList<ItemColumn> c{
        {"Item", "ITEM", R::Text, nullptr},
        {"OP_CTRL", "OP_CTRL", R::Text, nullptr},
        {"infAdProd", "infAdProd", R::Text, nullptr},
        {"CODPROD", "CODPROD", R::Text, nullptr},
        {"PN_CLIENTE", "PN_CLIENTE", R::Text, nullptr},
        {"cPROD", "cProd", R::Text, nullptr},
        {"xProd", "xProd", R::Text, nullptr},
        {"cEan", "cEan", R::Text, "SEM GTIN"},
        {"cEanTrib", "cEanTrib", R::Text, "SEM GTIN"},
        {"NCM", "NCM", R::Text, nullptr},
        {"EXTIPI", "EXTIPI", R::Text, nullptr},
        {"NVE", "NVE", R::Text, nullptr},
        {"CEST", "CEST", R::Text, nullptr},
        {"indEscala", "indEscala", R::Text, nullptr},
        {"CNPJFab", "CNPJFab", R::Text, nullptr},
        {"cBenef", "cBenef", R::Text, nullptr},
        {"GENERO", "GENERO", R::Text, nullptr},
        {"IdTiten", "IdTiten", R::Text, nullptr},
        {"Rastro", "Rastro", R::Text, nullptr},
        {"CFOP", "CFOP", R::Text, nullptr},
        {"uCOM", "uCOM", R::Text, nullptr},
        {"qCom", "qCom", R::Number, nullptr},
        {"vUnCom", "vUnCom", R::Number, "0"},
        {"vProd", "vProd", R::Number, "0"},
        {"uTRIB", "uTRIB", R::Text, nullptr},
        {"qTrib", "qTrib", R::Number, nullptr},
        {"vUnTrib", "vUnTrib", R::Number, "0"},
        {"vFrete", "vFrete", R::NumberOrNullWhenZero, nullptr},
        {"vSeguro", "vSeguro", R::NumberOrNullWhenZero, nullptr},
        {"vDesc", "vDesc", R::NumberOrNullWhenZero, nullptr},
        {"vOutros", "vOutros", R::NumberOrNullWhenZero, nullptr},
        {"vNF", "vNF", R::Number, "0"},
        {"PrzE", "PrzE", R::Text, nullptr},
        {"INDTOT", "INDTOT", R::Text, "1"},
        {"XPED", "XPED", R::Text, nullptr},
        {"NitemPed", "NitemPed", R::Text, nullptr},
        {"orig", "orig", R::Text, nullptr},
        {"OP_ICMS", "OP_ICMS", R::Text, "S"},
        {"IDcstICMS", "IDcstICMS", R::Text, nullptr},
        {"modBC_ICMS", "modBC_ICMS", R::Text, nullptr},
        {"pRedBC_ICMS", "pRedBC_ICMS", R::Number, nullptr},
        {"vBC_ICMS", "vBC_ICMS", R::Number, nullptr},
        {"pICMS", "pICMS", R::Number, nullptr},
        {"vICMS", "vICMS", R::Number, nullptr},
        {"vBC_FCP", "vBC_FCP", R::Number, nullptr},
        {"pFCP", "pFCP", R::Number, nullptr},
        {"vFCP", "vFCP", R::Number, nullptr},
        {"OP_IST", "OP_IST", R::Text, "N"},
        {"pMVAST", "pMVAST", R::Number, nullptr},
        {"modBC_IST", "modBC_IST", R::Text, nullptr},
        {"pRedBC_IST", "pRedBC_IST", R::Number, nullptr},
        {"vBC_IST", "vBC_IST", R::Number, nullptr},
        {"pIST", "pIST", R::Number, nullptr},
        {"vIST", "vIST", R::Number, nullptr},
        {"UF_ST", "UF_ST", R::Text, nullptr},
        {"vBC_FCPST", "vBC_FCPST", R::Number, nullptr},
        {"pFCPST", "pFCPST", R::Number, nullptr},
        {"vFCPST", "vFCPST", R::Number, nullptr},
        {"vBC_ISTRet", "vBC_ISTRet", R::Number, nullptr},
        {"pISTRet", "pISTRet", R::Number, nullptr},
        {"vISTRet", "vISTRet", R::Number, nullptr},
        {"vBC_FCPSTRet", "vBC_FCPSTRet", R::Number, nullptr},
        {"pFCPSTRet", "pFCPSTRet", R::Number, nullptr},
        {"vFCPSTRet", "vFCPSTRet", R::Number, nullptr},
        {"pRedBC_IcmsEfet", "pRedBC_IcmsEfet", R::Number, nullptr},
        {"vBC_IcmsEfet", "vBC_IcmsEfet", R::Number, nullptr},
        {"pIcmsEfet", "pIcmsEfet", R::Number, nullptr},
        {"vIcmsEfet", "vIcmsEfet", R::Number, nullptr},
        {"motDesonICMS", "motDesonICMS", R::Text, nullptr},
        {"vDesonICMS", "vDesonICMS", R::Number, nullptr},
        {"vICMSDif", "vICMSDif", R::Number, nullptr},
        {"pICMSDIF", "pICMSDIF", R::Number, nullptr},
        {"vICMSOp", "vICMSOp", R::Number, nullptr},
        {"pBCop", "pBCop", R::Number, nullptr},
        {"vBC_UFDest", "vBC_UFDest", R::Number, nullptr},
        {"pICMSUFDest", "pICMSUFDest", R::Number, nullptr},
        {"vICMSUFDest", "vICMSUFDest", R::Number, nullptr},
        {"vBC_FCPUFDest", "vBC_FCPUFDest", R::Number, nullptr},
        {"pFCPUFDest", "pFCPUFDest", R::Number, nullptr},
        {"vFCPUFDest", "vFCPUFDest", R::Number, nullptr},
        {"pICMSinter", "pICMSinter", R::Number, nullptr},
        {"pICMSinterPart", "pICMSinterPart", R::Number, nullptr},
        {"vICMSUFRem", "vICMSUFRem", R::Number, nullptr},
        {"pCredSN", "pCredSN", R::Number, nullptr},
        {"vCredIcmsSN", "vCredICMSSN", R::Number, nullptr},
        {"OP_IPI", "OP_IPI", R::Text, "N"},
        {"IDcstIPI", "IDcstIPI", R::Text, nullptr},
        {"vBC_IPI", "vBC_IPI", R::Number, nullptr},
        {"pIPI", "pIPI", R::Number, nullptr},
        {"vIPI", "vIPI", R::Number, nullptr},
        {"clEnq", "clEnq", R::Text, nullptr},
        {"CNPJprod", "CNPJprod", R::Text, nullptr},
        {"cSelo", "cSelo", R::Text, nullptr},
        {"qSelo", "qSelo", R::Number, nullptr},
        {"cEnq", "cEnq", R::Text, nullptr},
        {"vUnid", "vUnid", R::Number, nullptr},
        {"qUnid", "qUnid", R::Number, nullptr},
        {"vIPIDev", "vIPIdev", R::Number, nullptr},
        {"pIPIDev", "pIPIdev", R::Number, nullptr},
        {"CALC_IPI", "CALC_IPI", R::Text, nullptr},
        {"TIPO_IPI", "TIPO_IPI", R::Text, nullptr},
        {"OP_PIS", "OP_PIS", R::Text, "S"},
        {"IDcstPIS", "IDcstPIS", R::Text, nullptr},
        {"CALC_PIS", "CALC_PIS", R::Text, nullptr},
        {"ModBc_PIS", "ModBc_Pis", R::Text, nullptr},
        {"vBC_PIS", "vBC_PIS", R::Number, nullptr},
        {"pPIS", "pPIS", R::Number, nullptr},
        {"vPIS", "vPIS", R::Number, nullptr},
        {"qBCProd_PIS", "qBCProd_PIS", R::Number, nullptr},
        {"VAliqProd_PIS", "vAliqProd_Pis", R::Number, nullptr},
        {"CALC_PISST", "CALC_PisST", R::Text, nullptr},
        {"ModBc_PISST", "ModBc_PisST", R::Text, nullptr},
        {"vBC_PISST", "vBC_PISST", R::Number, nullptr},
        {"vPISST", "vPISST", R::Number, nullptr},
        {"pPISST", "pPISST", R::Number, nullptr},
        {"qBCProd_PISST", "qBCProd_PISST", R::Number, nullptr},
        {"VAliqProd_PISST", "vAliqProd_PISST", R::Number, nullptr},
        {"OP_COFINS", "OP_COFINS", R::Text, "S"},
        {"IDcstCOFINS", "IDcstCOFINS", R::Text, nullptr},
        {"CALC_Cofins", "CALC_COFINS", R::Text, nullptr},
        {"ModBc_Cofins", "ModBc_Cofins", R::Text, nullptr},
        {"vBC_COFINS", "vBC_COFINS", R::Number, nullptr},
        {"pCOFINS", "pCOFINS", R::Number, nullptr},
        {"vCOFINS", "vCOFINS", R::Number, nullptr},
        {"qBCProd_COFINS", "qBCProd_COFINS", R::Number, nullptr},
        {"VAliqProd_COFINS", "vAliqProd_COFINS", R::Number, nullptr},
        {"CALC_CofinsST", "CALC_CofinsST", R::Text, nullptr},
        {"ModBc_CofinsST", "ModBc_CofinsST", R::Text, nullptr},
        {"vBC_COFINSST", "vBC_COFINSST", R::Number, nullptr},
        {"vCOFINSST", "vCOFINSST", R::Number, nullptr},
        {"pCOFINSST", "pCOFINSST", R::Number, nullptr},
        {"qBCProd_COFINSST", "qBCProd_COFINSST", R::Number, nullptr},
        {"VAliqProd_COFINSST", "vAliqProd_COFINSST", R::Number, nullptr},
        {"vAbtTrib", "vAbtTrib", R::Number, nullptr},
        {"vTrib", "vTrib", R::Number, nullptr},
        {"vAbtTribNTrib", "vAbtTribNTrib", R::Number, nullptr},
        {"EnfAMCV", "EnfAMCV", R::Text, "N"},
    };
    return c;
}

} // namespace fiscalrow

namespace {

struct Source {
    const char* table;
    const char* key;
};

struct Target {
    const char* table;
    const char* key;
};

// The targets the copy writes; no other name reaches a statement.
std::optional<Target> targetOf(const QString& name) {
    static const Target targets[] = {
        {"fiscal_arqlf_relnota", "NR_FISCAL"}, {"vizor_rmx_arqpedido", "RMX"}, {"vizor_rmr_arqpedido", "RMR"}};
    for (const Target& t : targets)
        if (name.trimmed().compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0) return t;
    return std::nullopt;
}

std::optional<Source> sourceOf(const Target& t, int kind) {
    const QLatin1String table(t.table);
    if (table == QLatin1String("fiscal_arqlf_relnota")) {
        if (kind == 0) return Source{"vizor_rmr_arqpedido", "RMR"};
        if (kind == 1 || kind == 4) return Source{"vizor_rmx_arqpedido", "RMX"};
        if (kind == 3) return Source{"xml_relnota", "VNRXML"};
        return std::nullopt;
    }
    if (table == QLatin1String("vizor_rmr_arqpedido")) return Source{"zxtemp_rmr", "IDrmr"};
    if (kind == 4) return Source{"zxtemp_vda_pedido", "idVDA"};
    if (kind == 5) return Source{"vizor_rmx_arqpedido", "RMX"};
    if (kind == 6) return Source{"zxtemp_rmx_ctrlepf", "IDrmx"};
    return Source{"zxtemp_rmx", "IDrmx"};
}

} // namespace

step::Result<int> COPIAR_ITENS_NOTA(const QString& target, int kind, qint64 sourceKey, qint64 targetKey, int spk) {
    const auto t = targetOf(target);
    const auto s = t ? sourceOf(*t, kind) : std::nullopt;
    if (!s)
        return step::Refusal{QStringLiteral("OS ITENS DE ") + target + QStringLiteral(" NÃO TÊM ORIGEM DO TIPO ") + QString::number(kind) +
                                 QStringLiteral(" - NADA FOI GRAVADO"),
                             ui::vbExclamation, rules::kTituloProcesso};
    QString columns = QString::fromLatin1(t->key);
    QString values = QStringLiteral("?");
    db::Params params{targetKey};
    for (const fiscalrow::ItemColumn& c : fiscalrow::itemColumns()) {
        const QString src = QStringLiteral("S.") + QString::fromLatin1(c.source);
        columns += QLatin1Char(',') + QString::fromLatin1(c.column);
        QString e = c.rule == fiscalrow::Rule::NumberOrNullWhenZero ? QStringLiteral("NULLIF(%1, 0)").arg(src) : src;
        if (c.ifNull) {
            e = QStringLiteral("COALESCE(%1, ?)").arg(e);
            params << QString::fromUtf8(c.ifNull);
        }
        values += QLatin1Char(',') + e;
    }
    columns += QStringLiteral(",CUS,DT_EM,HR_EM,SPK,SIT_REG");
    values += QStringLiteral(",?,?,?,?,'E'");
    const LoginContext& who = login::context();
    params << (who.signedIn() ? QVariant(who.userCode) : QVariant()) << login::workingDate()
           << ui::Now().time().toString(QStringLiteral("HH:mm:ss")) << spk << sourceKey;
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 S WHERE S.SIT_REG <> 'X' AND S.%5 = ? ORDER BY S.ITEM, S.ID")
                            .arg(QString::fromLatin1(t->table), columns, values, QString::fromLatin1(s->table), QString::fromLatin1(s->key));
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    return step::run([&] {
        step::Transaction tx;
        const int rows = int(db::Execute(sql, params));
        tx.commit();
        return rows;
    });
}
