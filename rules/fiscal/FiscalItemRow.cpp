/*
 * Copies the item lines of one fiscal document into another table with a single INSERT ... SELECT.
 * The target name and kind first select a fixed pair of tables and key columns, then the shared
 * column list supplies one expression per column. Column names, expressions and bound values are
 * built side by side, and because the placeholders are positional the values must be added in the
 * order in which their marks appear in the finished text. The statement then runs in one
 * transaction inside a step.
 */
#include "rules/fiscal/FiscalItemRow.h"
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "common/step/Step.h"
#include "base/Machine.h"
#include "base/MessageStyles.h"

#include <QDate>
#include <QTime>
#include <cstring>
#include <optional>
#include <utility>

namespace fiscalrow {

namespace {

// The item columns in the order the NF-e item groups list them. A source field has its column's
// name (names match without regard to case); as in the NF-e's own naming, a value (v...), a
// rate (p...) or a quantity (q..., VAliqProd...) is a number, any other column a text.
const char* const kColumns[] = {
    // the product and its amounts
    "Item", "OP_CTRL", "infAdProd", "CODPROD", "PN_CLIENTE", "cPROD", "xProd", "cEan", "cEanTrib", "NCM",
    "EXTIPI", "NVE", "CEST", "indEscala", "CNPJFab", "cBenef", "GENERO", "IdTiten", "Rastro", "CFOP", "uCOM",
    "qCom", "vUnCom", "vProd", "uTRIB", "qTrib", "vUnTrib", "vFrete", "vSeguro", "vDesc", "vOutros", "vNF",
    // the order it answers
    "PrzE", "INDTOT", "XPED", "NitemPed",
    // ICMS
    "orig", "OP_ICMS", "IDcstICMS", "modBC_ICMS", "pRedBC_ICMS", "vBC_ICMS", "pICMS", "vICMS", "vBC_FCP", "pFCP",
    "vFCP", "OP_IST", "pMVAST", "modBC_IST", "pRedBC_IST", "vBC_IST", "pIST", "vIST", "UF_ST", "vBC_FCPST",
    "pFCPST", "vFCPST", "vBC_ISTRet", "pISTRet", "vISTRet", "vBC_FCPSTRet", "pFCPSTRet", "vFCPSTRet",
    "pRedBC_IcmsEfet", "vBC_IcmsEfet", "pIcmsEfet", "vIcmsEfet", "motDesonICMS", "vDesonICMS", "vICMSDif",
    "pICMSDIF", "vICMSOp", "pBCop", "vBC_UFDest", "pICMSUFDest", "vICMSUFDest", "vBC_FCPUFDest", "pFCPUFDest",
    "vFCPUFDest", "pICMSinter", "pICMSinterPart", "vICMSUFRem", "pCredSN", "vCredIcmsSN",
    // IPI
    "OP_IPI", "IDcstIPI", "vBC_IPI", "pIPI", "vIPI", "clEnq", "CNPJprod", "cSelo", "qSelo", "cEnq", "vUnid",
    "qUnid", "vIPIDev", "pIPIDev", "CALC_IPI", "TIPO_IPI",
    // PIS
    "OP_PIS", "IDcstPIS", "CALC_PIS", "ModBc_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd_PIS", "VAliqProd_PIS",
    "CALC_PISST", "ModBc_PISST", "vBC_PISST", "vPISST", "pPISST", "qBCProd_PISST", "VAliqProd_PISST",
    // COFINS
    "OP_COFINS", "IDcstCOFINS", "CALC_Cofins", "ModBc_Cofins", "vBC_COFINS", "pCOFINS", "vCOFINS",
    "qBCProd_COFINS", "VAliqProd_COFINS", "CALC_CofinsST", "ModBc_CofinsST", "vBC_COFINSST", "vCOFINSST",
    "pCOFINSST", "qBCProd_COFINSST", "VAliqProd_COFINSST",
    // the taxes' totals, and EnfAMCV
    "vAbtTrib", "vTrib", "vAbtTribNTrib", "EnfAMCV",
};

// The amounts a zero of which is stored as null.
const char* const kNullWhenZero[] = {"vFrete", "vSeguro", "vDesc", "vOutros"};

// The text a null source value is stored as.
const std::pair<const char*, const char*> kIfNull[] = {
    {"cEan", "SEM GTIN"}, {"cEanTrib", "SEM GTIN"}, {"vUnCom", "0"}, {"vProd", "0"}, {"vUnTrib", "0"}, {"vNF", "0"}, {"INDTOT", "1"},
    {"OP_ICMS", "S"}, {"OP_IST", "N"}, {"OP_IPI", "N"}, {"OP_PIS", "S"}, {"OP_COFINS", "S"}, {"EnfAMCV", "N"},
};

// Compares with case, so a name in kNullWhenZero or kIfNull must be spelled exactly as in
// kColumns; a different spelling would leave its rule unapplied without an error.
bool named(const char* column, const char* name) { return qstrcmp(column, name) == 0; }

} // namespace

// The list is built on the first call and kept for the life of the program, so the reference stays
// valid.
const QList<ItemColumn>& itemColumns() {
    static const QList<ItemColumn> c = [] {
        QList<ItemColumn> out;
        for (const char* column : kColumns) {
            ItemColumn i{column, Rule::Text, nullptr};
            // The first letter is tested in lower case only: "vProd", "pICMS" and "qCom" become
            // numbers, while "PN_CLIENTE" and "PrzE" stay text. "VAliqProd_PIS" starts with a
            // capital and needs the second test.
            if (std::strchr("vpq", column[0]) || std::strncmp(column, "VAliq", 5) == 0) i.rule = Rule::Number;
            // Comes after the number test because it replaces the rule that test has just set.
            for (const char* z : kNullWhenZero)
                if (named(column, z)) i.rule = Rule::NumberOrNullWhenZero;
            // Independent of the rule: "vUnCom" remains a number and also gets the text "0" for
            // null.
            for (const auto& [name, text] : kIfNull)
                if (named(column, name)) i.ifNull = text;
            out << i;
        }
        return out;
    }();
    return c;
}

} // namespace fiscalrow

namespace {

// Here `key` is the column matched against sourceKey; in Target it is the column filled with
// targetKey.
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
    // The caller's name is matched without regard to case or outer blanks, but the spelling from
    // this table is what goes on. sourceOf compares that spelling exactly, so the two must stay
    // the same.
    static const Target targets[] = {
        {"fiscal_arqlf_relnota", "NR_FISCAL"}, {"vizor_rmx_arqpedido", "RMX"}, {"vizor_rmr_arqpedido", "RMR"}};
    for (const Target& t : targets)
        if (name.trimmed().compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0) return t;
    return std::nullopt;
}

// The same kind means different things by target: kind 4 reads vizor_rmx_arqpedido for
// fiscal_arqlf_relnota, but zxtemp_vda_pedido for vizor_rmx_arqpedido. The last tests assume that
// only the RMX target is left, so a new target needs its own branch above them.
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
    // An unknown target leaves the source empty too, so this one test covers both and makes the
    // later use of t and s valid.
    if (!s)
        return step::Refusal{QStringLiteral("OS ITENS DE ") + target + QStringLiteral(" NÃO TÊM ORIGEM DO TIPO ") + QString::number(kind) +
                                 QStringLiteral(" - NADA FOI GRAVADO"),
                             ui::vbExclamation, rules::kTituloProcesso};
    // The target key is the first column, so its value is the first parameter.
    QString columns = QString::fromLatin1(t->key);
    QString values = QStringLiteral("?");
    db::Params params{targetKey};
    // Each pass adds one column and one expression, plus a parameter only when the expression
    // holds a placeholder. Changing one of the three alone shifts the later values into the wrong
    // columns.
    for (const fiscalrow::ItemColumn& c : fiscalrow::itemColumns()) {
        const QString src = QStringLiteral("S.") + QString::fromLatin1(c.column);
        columns += QLatin1Char(',') + QString::fromLatin1(c.column);
        // NULLIF is applied inside COALESCE. A vFrete of 0 is stored as null, and a column given
        // both treatments would have its zero replaced by the default text.
        QString e = c.rule == fiscalrow::Rule::NumberOrNullWhenZero ? QStringLiteral("NULLIF(%1, 0)").arg(src) : src;
        if (c.ifNull) {
            // A null cEan is stored as "SEM GTIN"; the default is bound, not written into the
            // statement.
            e = QStringLiteral("COALESCE(%1, ?)").arg(e);
            params << QString::fromUtf8(c.ifNull);
        }
        values += QLatin1Char(',') + e;
    }
    columns += QStringLiteral(",CUS,DT_EM,HR_EM,SPK,SIT_REG");
    // Four placeholders for five columns, since SIT_REG is the literal 'E'.
    values += QStringLiteral(",?,?,?,?,'E'");
    const LoginContext& who = login::context();
    // sourceKey goes last because its placeholder stands in the WHERE clause, after the whole
    // select list.
    params << (who.signedIn() ? QVariant(who.userCode) : QVariant()) << login::workingDate()
           << ui::Now().time().toString(QStringLiteral("HH:mm:ss")) << spk << sourceKey;
    // The alias S keeps source fields distinct when a table is copied onto itself, as kind 5 does
    // with vizor_rmx_arqpedido. A line whose SIT_REG is null is not copied, because <> is not true
    // for null. The ORDER BY hands the lines over by item, then by ID.
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 S WHERE S.SIT_REG <> 'X' AND S.%5 = ? ORDER BY S.ITEM, S.ID")
                            .arg(QString::fromLatin1(t->table), columns, values, QString::fromLatin1(s->table), QString::fromLatin1(s->key));
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // The body changes none of the captured values, so running it again would write the same rows
    // with the same time stamp.
    return step::run([&] {
        step::Transaction tx;
        const int rows = int(db::Execute(sql, params));
        tx.commit();
        return rows;
    });
}
