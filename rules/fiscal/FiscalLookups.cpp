// Fiscal document lookups and the service-invoice status checks.
#include "rules/fiscal/FiscalLookups.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/MessageStyles.h"

#include <QStringList>

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");

const QString kMsgNfe = QStringLiteral("NÃO FOI LOCALIZADO UM DOCUMENTO FISCAL COM O NUMERO DESTA NOTA E ESTA RAZAO SOCIAL - Por Favor Verifique o Numero "
                                       "Informado ,Se Esta Correto");
const QString kMsgDoc = QStringLiteral("Documento Fiscal Não Localizado nos Arquivos Fiscais ");
const QString kMsgModelo = QStringLiteral(
    "Documento Fiscal Não Localizado nos Arquivos Fiscais-Informaçoes Atualizadas a Partir de Janeiro 2018 - Se sua Nota Fiscal FOR ANTERIOR A "
    "ESTA DATA -SOLICITE AO SUPERVISOR TECNICO DO SISTEMA UMA BUSCA NO BACKUP,Tenha Certeza Que O Nr Digitado Esta Correto!!!!!!");

// Unknown is a result of its own, so that an unrecognised text is not taken for a received
// document.
enum class Origin { Own, Received, Unknown };

// Compares exact text, accents and case included.
Origin originOf(const QString& text, const QStringList& own, const QStringList& received) {
    if (own.contains(text)) return Origin::Own;
    if (received.contains(text)) return Origin::Received;
    return Origin::Unknown;
}

const QStringList kOwnNfe = {QStringLiteral("0-Emissão Propria"), QStringLiteral("DOCUMENTO FISCAL - PROPRIO"), QStringLiteral("0")};
const QStringList kReceivedNfe = {QStringLiteral("1-Emissão de Terceiros"), QStringLiteral("DOCUMENTO FISCAL - TERCEIROS"), QStringLiteral("1")};
// Built from the NF-e lists above, which must stay earlier in this file because these constants
// are initialised in the order they are written. The longer lists also accept the "EMISSÃO" texts,
// which LOCALIZAR_DOC_FISCAL_NFE does not.
const QStringList kOwnDoc = kOwnNfe + QStringList{QStringLiteral("EMISSÃO PROPRIA")};
const QStringList kReceivedDoc = kReceivedNfe + QStringList{QStringLiteral("EMISSÃO TERCEIRO")};

// Whatever is not Own gets the received table, Unknown included, so callers that can hold Unknown
// rule it out first.
QString nfeTable(Origin o) { return o == Origin::Own ? QStringLiteral("fiscal_arqlf_nfe_proprio") : QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO"); }

// The direction condition a text names: 0 entry, 1 exit, nothing for any other text.
std::optional<int> directionOf(const QString& text, const QStringList& entry) {
    // The entry texts come from the caller because they differ between checks, while the exit
    // texts are shared. "FATURA" gives 1. A text in neither list gives nothing, and the callers
    // then search without a direction condition.
    if (entry.contains(text)) return 0;
    static const QStringList exit = {QStringLiteral("FATURA"), QStringLiteral("SAIDA"), QStringLiteral("1-Saida"), QStringLiteral("1")};
    if (exit.contains(text)) return 1;
    return std::nullopt;
}

// Needs a connection scope already open in the caller, unlike firstNumber, which opens its own.
bool exists(const QString& sql, const db::Params& params) {
    db::Recordset rs(sql, params);
    return !rs.EOF_();
}

qint64 firstNumber(const QString& sql, const db::Params& params) {
    shared::ConnectionScope conn(kMain);
    const QVariant v = db::scalar(sql, params);
    return v.isNull() ? 0 : v.toLongLong();
}

// NF-e branch of the document checks: the fiscal book joined to the document table of the origin.
QString nfeSelect(Origin o, const QString& extraColumns) {
    // The two placeholders fix the order of binding: document number first, then model. The text
    // ends inside the WHERE clause, so callers append further " AND ..." conditions and add their
    // values in the same order. extraColumns must begin with a comma. The test on A.NR_DF leaves
    // only book rows that have a matching document row.
    return QStringLiteral("SELECT F.NR_FISCAL, F.IDF_EM, F.tpNf, F.IDmDF, F.IDtRS, F.CRS") + extraColumns +
           QStringLiteral(", A.NR_DF FROM FISCAL_ARQLF F LEFT JOIN ") + nfeTable(o) +
           QStringLiteral(" A ON A.NR_FISCAL = F.NR_FISCAL WHERE A.NR_DF = ? AND F.IDmDF = ?");
}

} // namespace

// Finds the document by number, model and both parts of the party key, and counts only book rows
// with SIT_REG 'E'. An unknown origin runs no query and ends in the same refusal as a document
// that is not there.
Ruling LOCALIZAR_DOC_FISCAL_NFE(const QString& origin, int model, const QString& direction, qint64 nrDf, int idtrs, qint64 crs) {
    if (direction.isEmpty()) return Refusal{};   // no direction names no document: refused without a box
    const Origin o = originOf(origin, kOwnNfe, kReceivedNfe);
    bool found = false;
    if (o != Origin::Unknown) {
        shared::ConnectionScope conn(kMain);
        QString sql = nfeSelect(o, QStringLiteral(", F.SIT_REG")) + QStringLiteral(" AND F.IDtRS = ? AND F.CRS = ?");
        db::Params p{nrDf, model, idtrs, crs};
        // "ENTRADA" is not among the entry texts here, so it adds no direction condition, whereas
        // the key lookup below turns it into tpNf 0.
        if (const auto d = directionOf(direction, {QStringLiteral("0-Entrada"), QStringLiteral("0")})) {
            sql += QStringLiteral(" AND F.tpNf = ?");
            p << *d;
        }
        found = exists(sql + QStringLiteral(" AND F.SIT_REG = 'E' LIMIT 1"), p);
    }
    if (!found) return Refusal{kMsgNfe};
    return Ruling::admit();
}

// Model 99 is looked up by number in the service-invoice tables; every other model goes through
// the key lookup and asks only whether it found something.
Ruling LOCALIZAR_DOC_FISCAL(const QString& origin, int model, const QString& direction, qint64 number) {
    if (direction.isEmpty()) return Refusal{};   // no direction names no document: refused without a box
    bool found = false;
    if (model == 99) {
        // For model 99 only the codes "0" and "1" name a table. The longer origin texts leave the
        // name empty, so no query runs and the document is refused.
        const QString table = origin == QLatin1String("0") ? QStringLiteral("fiscal_arqlf_nfse_proprio")
                              : origin == QLatin1String("1") ? QStringLiteral("fiscal_arqlf_nfse_terceiro")
                                                             : QString();
        if (!table.isEmpty()) {
            shared::ConnectionScope conn(kMain);
            found = exists(QStringLiteral("SELECT PR_NFSe, NR_NFSe, DT_NFSe FROM ") + table + QStringLiteral(" WHERE SIT_REG = 'E' AND NR_NFSe = ? LIMIT 1"),
                           {number});
        }
    } else {
        found = LOCALIZAR_DOC_FISCAL_CHAVE(origin, model, direction, number).has_value();
    }
    if (!found) return Refusal{kMsgDoc};
    return Ruling::admit();
}

// Gives back the fiscal key itself, or nothing when the direction is empty, the model is 99, the
// origin is unknown or no row matches. LOCALIZAR_DOC_FISCAL builds its answer for the other models
// on this.
std::optional<qint64> LOCALIZAR_DOC_FISCAL_CHAVE(const QString& origin, int model, const QString& direction, qint64 number) {
    const Origin o = originOf(origin, kOwnDoc, kReceivedDoc);
    if (direction.isEmpty() || model == 99 || o == Origin::Unknown) return std::nullopt;
    shared::ConnectionScope conn(kMain);
    QString sql = nfeSelect(o, QString());
    db::Params p{number, model};
    if (const auto d = directionOf(direction, {QStringLiteral("0-Entrada"), QStringLiteral("ENTRADA"), QStringLiteral("0")})) {
        sql += QStringLiteral(" AND F.tpNf = ?");
        p << *d;
    }
    // The ordering makes the choice repeatable: when several book rows match, the lowest NR_FISCAL
    // is returned.
    const db::Recordset rs(sql + QStringLiteral(" ORDER BY F.NR_FISCAL LIMIT 1"), p);
    if (rs.EOF_()) return std::nullopt;
    return rs[QStringLiteral("NR_FISCAL")].toLong();
}

// The variant for numeric codes. Here the direction is always part of the search, and tpNf is
// bound as it comes.
Ruling LOCALIZAR_DOC_FISCAL_MODELO(int origin, int model, int tpNf, qint64 nrDf) {
    bool found = false;
    // Other codes must stop here, because the choice below would treat anything but 0 as received.
    if (origin == 0 || origin == 1) {
        shared::ConnectionScope conn(kMain);
        found = exists(nfeSelect(origin == 0 ? Origin::Own : Origin::Received, QString()) + QStringLiteral(" AND F.tpNf = ? LIMIT 1"),
                       {nrDf, model, tpNf});
    }
    if (!found) return Refusal{kMsgModelo};
    return Ruling::admit();
}

// Returns all matching keys, lowest first, where the single lookup returns one. It also filters on
// SIT_REG in both tables: 'E' in the book and anything but 'X' in the document table. The result
// is empty in the cases where the single lookup refuses to search.
QList<qint64> nfeRecordsOf(const QString& origin, int model, const QString& direction, qint64 nrDf) {
    const Origin o = originOf(origin, kOwnDoc, kReceivedDoc);
    if (direction.isEmpty() || model == 99 || o == Origin::Unknown) return {};
    // DISTINCT is needed because the join repeats a book row for each document row that matches
    // it. Two document rows under NR_FISCAL 10 and one under 12 give the list 10, 12.
    QString sql = QStringLiteral("SELECT DISTINCT F.NR_FISCAL FROM FISCAL_ARQLF F JOIN ") + nfeTable(o) +
                  QStringLiteral(" A ON A.NR_FISCAL = F.NR_FISCAL WHERE A.NR_DF = ? AND F.IDmDF = ? AND F.SIT_REG = 'E' AND A.SIT_REG <> 'X'");
    db::Params p{nrDf, model};
    if (const auto d = directionOf(direction, {QStringLiteral("0-Entrada"), QStringLiteral("ENTRADA"), QStringLiteral("0")})) {
        sql += QStringLiteral(" AND F.tpNf = ?");
        p << *d;
    }
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(sql + QStringLiteral(" ORDER BY F.NR_FISCAL"), p);
    QList<qint64> out;
    for (; !rs.EOF_(); rs.MoveNext()) out << rs[QStringLiteral("NR_FISCAL")].toLong();
    return out;
}

// The kind picks one of two fixed column names, so no caller text enters the statement. Any other
// kind gives 0 without a query.
qint64 OBTER_NR_LCDF(const QString& kind, qint64 number) {
    const QString column = kind == QLatin1String("NFSe") ? QStringLiteral("NR_NFSe") : kind == QLatin1String("DESPESA") ? QStringLiteral("NR_DESPESA") : QString();
    if (column.isEmpty()) return 0;
    return firstNumber(QStringLiteral("SELECT NR_LCDF FROM fiscal_arqlf_nfseter_terceiro WHERE SIT_REG = 'E' AND ") + column + QStringLiteral(" = ? LIMIT 1"),
                       {number});
}

// For "RECEITA" the number is followed from the receipt to its nFAT, from there to the service
// invoice, and by PR_NFSe to the own-invoice row. The condition on C.NR_RECEITA drops rows where
// that chain is broken. Another kind gives 0.
qint64 OBTER_PR_NFSE(const QString& kind, qint64 number) {
    if (kind == QLatin1String("NFSe"))
        return firstNumber(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse_proprio A WHERE A.SIT_REG = 'E' AND A.NR_NFSe = ? LIMIT 1"), {number});
    if (kind == QLatin1String("RECEITA"))
        return firstNumber(QStringLiteral("SELECT A.PR_NFSe FROM fiscal_arqlf_nfse_proprio A "
                                          "LEFT JOIN fiscal_arqlf_nfse B ON B.PR_NFSe = A.PR_NFSe "
                                          "LEFT JOIN FIN_RECEITA C ON C.nFAT = B.nFAT "
                                          "WHERE A.SIT_REG = 'E' AND C.NR_RECEITA = ? LIMIT 1"),
                           {number});
    return 0;
}

// Origin 0 reads the own-document table and any other value the received one. Gives 0 when no
// active row has the number.
qint64 OBTER_NR_FISCAL_POR_DF(int origin, qint64 nrDf) {
    return firstNumber(QStringLiteral("SELECT NR_FISCAL FROM ") + nfeTable(origin == 0 ? Origin::Own : Origin::Received) +
                           QStringLiteral(" WHERE SIT_REG = 'E' AND NR_DF = ? LIMIT 1"),
                       {nrDf});
}

// Only the exact text "RMR" selects the entry file; every other kind is read as an RMX number in
// the exit file.
qint64 OBTER_NR_FISCAL_POR_PROTOCOLO(const QString& kind, qint64 number) {
    if (kind == QLatin1String("RMR"))
        return firstNumber(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQENTRADA WHERE SIT_REG = 'E' AND RMR = ? LIMIT 1"), {number});
    return firstNumber(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQSAIDA WHERE SIT_REG = 'E' AND RMX = ? LIMIT 1"), {number});
}

// The reverse of OBTER_NR_FISCAL_POR_DF, with the same reading of origin.
qint64 OBTER_NR_DF_POR_FISCAL(int origin, qint64 nrFiscal) {
    return firstNumber(QStringLiteral("SELECT NR_DF FROM ") + nfeTable(origin == 0 ? Origin::Own : Origin::Received) +
                           QStringLiteral(" WHERE SIT_REG = 'E' AND NR_FISCAL = ? LIMIT 1"),
                       {nrFiscal});
}

// Answers by the number of rows not marked 'X': none gives "I", exactly one "U", two or more "V".
QString VERIFICAR_DOC_TERCEIRO(int pke, const QString& kind, qint64 nrDf) {
    const QString table = kind == QLatin1String("NR NFE") ? QStringLiteral("FISCAL_ARQLF_NFe_TERCEIRO")
                          : kind == QLatin1String("NR NFSE") ? QStringLiteral("fiscal_arqlf_nfse_terceiro")
                                                             : QString();
    // A step other than 6270 or an unlisted kind also answers "I", without looking, so "I" alone
    // does not show that the table was searched.
    if (pke != 6270 || table.isEmpty()) return QStringLiteral("I");
    const qint64 n = firstNumber(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE NR_DF = ? AND SIT_REG <> 'X'"), {nrDf});
    return n == 0 ? QStringLiteral("I") : n == 1 ? QStringLiteral("U") : QStringLiteral("V");
}

// ---- Service-invoice status checks ----

namespace {

// Conditions that refuse a step, by the invoice's SPK. Steps 1532 and 3065 are opposites: at 512
// the first is admitted and the second refused, and at 528 it is the other way round. Both show
// the shared notice, whose {STATUS} is filled in when the rules are judged.
const QVector<Rule>& nfseRules() {
    static const Refusal notice{QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> {STATUS}"), ui::vbInformation, kTituloProcesso};
    static const QVector<Rule> t = {
        {{1522}, {noneOf(QStringLiteral("SPK"), {512, 528, 999})},
         {QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO ->>> {STATUS} <<- MODULO DE EMISSÃO DE NFSe ,NÃO ESTA HABILITADO PARA A EMISSAO DA "
                         "NOTA FISCAL NO SEU MUNICIPIO,UTILIZE A OPÇÃO DE INFORMAR "),
          ui::vbInformation, QString()}},
        {{1532}, {noneOf(QStringLiteral("SPK"), {512})}, notice},
        {{3065}, {is(QStringLiteral("SPK"), {512})}, notice},
        {{1531}, {noneOf(QStringLiteral("SPK"), {1512})},
         {QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO PROCESSO PRENOTA DE SERVIÇO NÃO ESTA APTA A EMITIR  ->>> {STATUS}"), ui::vbInformation,
          kTituloProcesso}},
    };
    return t;
}

// Shared by the two checks below, which differ only in table and key column. Those names are
// spliced into the statement, so they must stay fixed literals such as the two callers pass.
Ruling nfseStatus(const QString& table, const QString& keyColumn, int pke, qint64 key) {
    shared::ConnectionScope conn(kMain);
    // The LEFT JOIN keeps an invoice whose SPK has no entry in ZTR_STATUS, so that it is judged
    // and not reported as missing.
    db::Recordset row(QStringLiteral("SELECT A.SPK, Z.STATUS FROM ") + table + QStringLiteral(" A LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK WHERE A.") +
                          keyColumn + QStringLiteral(" = ? LIMIT 1"),
                      {key});
    if (row.EOF_()) return Refusal{QStringLiteral("PRNFSE NÃO FOI LOCALIZADO NO ARQUIVO FISCAL DE SERVIÇO")};
    // The rules read SPK from this row, so the query has to keep selecting it under that name.
    return judge(nfseRules(), pke, row, {{QStringLiteral("STATUS"), textOf(row[QStringLiteral("STATUS")])}});
}

} // namespace

Ruling VERIFICAR_STATUS_NFSE(int pke, qint64 prNfse) {
    return nfseStatus(QStringLiteral("fiscal_arqlf_nfse"), QStringLiteral("PR_NFSe"), pke, prNfse);
}

Ruling VERIFICAR_STATUS_NFSE_TERCEIRO(int pke, qint64 nrLcdf) {
    return nfseStatus(QStringLiteral("fiscal_arqlf_nfseter_terceiro"), QStringLiteral("NR_LCDF"), pke, nrLcdf);
}

// Two separate searches under one name: model 99 looks in the service-invoice tables, any other
// model in the fiscal book. Finding the document is the basic condition, and pke then adds its own
// test or, for 1532, turns the condition round. Steps without a test of their own pass once the
// document is found.
Ruling LOCALIZAR_NFSE(const QString& origin, int model, const QString& direction, qint64 number, int pke) {
    // No direction names no document: refused without a box.
    if (direction.isEmpty()) return Refusal{QString(), 0, QString(), false};
    // These lists hold texts only. The codes "0" and "1" are added further down for the
    // fiscal-book search, so for model 99 they count as an unknown origin.
    const QStringList own = {QStringLiteral("EMISSÃO PROPRIA"), QStringLiteral("DOCUMENTO FISCAL - PROPRIO")};
    const QStringList received = {QStringLiteral("EMISSÃO TERCEIRO"), QStringLiteral("DOCUMENTO FISCAL - TERCEIROS")};
    shared::ConnectionScope conn(kMain);
    if (model == 99) {
        const Origin o = originOf(origin, own, received);
        if (o == Origin::Unknown)
            return Refusal{kMsgDoc};
        db::Recordset row;
        // Both queries return the same column names, the received one with nulls for the status
        // fields, so the tests below can read either row.
        if (o == Origin::Own)
            row.Open(QStringLiteral("SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, F1.St_NFSe, F1.SPK, Z.STATUS FROM fiscal_arqlf_nfse_proprio F "
                                    "LEFT JOIN fiscal_arqlf_nfse F1 ON F1.PR_NFSe = F.PR_NFSe LEFT JOIN ZTR_STATUS Z ON Z.SPK = F1.SPK "
                                    "WHERE F.SIT_REG = 'E' AND F.NR_NFSe = ? LIMIT 1"),
                     {number});
        else   // a received invoice carries no status: only whether it is registered counts
            row.Open(QStringLiteral("SELECT F.PR_NFSe, F.NR_NFSe, F.DT_NFSe, NULL AS St_NFSe, NULL AS SPK, NULL AS STATUS FROM fiscal_arqlf_nfse_terceiro F "
                                    "WHERE F.SIT_REG = 'E' AND F.NR_NFSe = ? LIMIT 1"),
                     {number});
        if (row.EOF_()) {
            // Step 1532 needs an invoice that is not registered yet, so here a miss is the good
            // outcome and a hit is refused just below.
            if (pke == 1532) return {};
            return Refusal{QStringLiteral("Nota Fiscal de Serviço Não Foi Informada  nos Arquivos Fiscais ")};
        }
        if (pke == 1532)
            return Refusal{QStringLiteral("Nota Fiscal de Serviço Ja Foi Informada  nos Arquivos Fiscais ")};
        // Limited to own invoices because the received query fills St_NFSe and SPK with nulls.
        if (pke == 9248 && o == Origin::Own) {
            // Tested before SPK so that a cancelled invoice gets its own message and not the
            // general one about its status.
            if (db::eq(row[QStringLiteral("St_NFSe")], QStringLiteral("2")))
                return Refusal{QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::vbInformation, numbered(174)};
            // Only 528 passes. An invoice at 512 is refused, with its status text in the box.
            if (db::ne(row[QStringLiteral("SPK")], 528))
                return Refusal{QStringLiteral("Esta Nota Fiscal de Serviço Não pode Ser Cancelada ,Por Favor Verifique o Status do Processo >>>>  ") +
                               textOf(row[QStringLiteral("STATUS")]) + QStringLiteral(" >>>> Status Invalido "),
                           ui::vbInformation, numbered(175)};
        }
        return {};
    }

    const Origin o = originOf(origin, own + QStringList{QStringLiteral("0")}, received + QStringList{QStringLiteral("1")});
    db::Recordset row;
    if (o != Origin::Unknown) {
        // SPK is added to the common columns because the tests for steps 883 and 884 read it.
        QString sql = nfeSelect(o, QStringLiteral(", F.SPK"));
        db::Params p{number, model};
        if (const auto d = directionOf(direction, {QStringLiteral("0-Entrada"), QStringLiteral("ENTRADA"), QStringLiteral("0")})) {
            sql += QStringLiteral(" AND F.tpNf = ?");
            p << *d;
        }
        row.Open(sql + QStringLiteral(" LIMIT 1"), p);
    }
    // An unknown origin never opens the recordset, and this test relies on EOF_ being true for it,
    // so that case shares the refusal for a document not found.
    if (row.EOF_())
        return Refusal{kMsgDoc};
    // The bound itself passes: SPK 530 is admitted and 531 refused.
    if (pke == 883 && greater(row[QStringLiteral("SPK")], 530))
        return Refusal{QStringLiteral("Esta Nota Fiscal de Serviço Não Pode Ser Bloqueada "), ui::vbInformation, numbered(QStringLiteral("????"))};
    // Step 884 goes ahead only from SPK 504; any other number is refused.
    if (pke == 884 && db::ne(row[QStringLiteral("SPK")], 504))
        return Refusal{QStringLiteral("Esta Nota Fiscal de Serviço Ja Foi Cancelada "), ui::vbInformation, numbered(174)};
    return {};
}
