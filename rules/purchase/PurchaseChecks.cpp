// Purchase checks: supplier purchase registration, supplier order, purchase request.
#include "rules/purchase/PurchaseChecks.h"
#include "common/RuleEngine.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/MessageStyles.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");
const QString SPK = QStringLiteral("SPK");
const QString kAtencao = QStringLiteral("Atenção !");

// Both builders decode the literal with fromUtf8 because the texts carry accented letters. This
// one leaves the icon at 0 and the title empty, while info sets the information icon and takes an
// optional title.
Refusal plain(const char* t) { return {QString::fromUtf8(t), 0, QString()}; }
Refusal info(const char* t, const QString& title = QString()) { return {QString::fromUtf8(t), ui::vbInformation, title}; }

// Refusals of the supplier check, keyed by step. A supplier at status 837 meets both rows of step
// 1333, since noneOf 840 covers 837 too; the row that names the exact case stands ahead of the
// general one, and a new row should keep that order.
const QVector<Rule>& supplierRules() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for every later check.
    static const QVector<Rule> t = {
        {{1330}, {always()}, info("ESTE FORNECEDOR JA POSSUI CADASTRO DE COMPRA,POR FAVOR UTILIZE A OPÇÃO MANUTENÇÃO ", kAtencao)},
        {{1332}, {noneOf(SPK, {835, 840})}, plain("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR")},
        {{152}, {noneOf(SPK, {840})}, plain("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR")},
        {{1025}, {noneOf(SPK, {840})},
         plain("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<- INFORME AO SUPERVISOR-FORNECEDOR NÃO ESTA HABILITADO A FORNECER COTAÇÃO.")},
        {{1333}, {is(SPK, {837})},
         info("ESTE FORNECEDOR NÃO PODE SER NOTIFICADO ,POIS O MESMO JA ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO ", kAtencao)},
        {{1333}, {noneOf(SPK, {840})}, plain("POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}E INFORME AO SUPERVISOR")},
        {{1334}, {noneOf(SPK, {837})},
         info("ESTE FORNECEDOR NÃO PODE SER DESNOTIFICADO ,POIS O MESMO NÃO ESTA NOTIFICADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO ", kAtencao)},
    };
    return t;
}

// Steps 1353, 1354 and 1356 pass at status 770 and have a separate text for 774, an order already
// approved. Step 1357 works the other way round: it undoes the approval and so wants 774. Step
// 1359 lists just the statuses it refuses, 935 and 776.
const QVector<Rule>& supplierOrderRules() {
    static const QVector<Rule> t = {
        {{1353}, {is(SPK, {774})},
         info("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ESTORNALA E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,"
              "POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1353}, {noneOf(SPK, {770})},
         info("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO ESTORNO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1354, 1356}, {is(SPK, {774})},
         info("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA JA ESTA APROVADA,PARA ALTERAR OS DADOS E PRECISO PRIMEIRO ESTORNAR A APROVAÇÃO DESTA,"
              "POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1354, 1356}, {noneOf(SPK, {770})},
         info("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA NÃO ESTA APTA AO PARA ALTERAR ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1357}, {is(SPK, {554})},
         info("POR FAVOR VERIFIQUE ,PARA ESTORNAR A APROVAÇÃO ,PRIMEIRO ESTORNE O RMERC -POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1357}, {noneOf(SPK, {774})},
         info("POR FAVOR VERIFIQUE ,O PROCESSO NÃO PODE SER ESTORNADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1359}, {is(SPK, {935})},
         info("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA ESTA ENCERRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
        {{1359}, {is(SPK, {776})},
         info("POR FAVOR VERIFIQUE ESTA OCF JA TEVE SEU PROCESSO DE ENTRADA EMCERRADO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}<-")},
    };
    return t;
}

// Each step wants one exact status, 150 for step 706 and 151 for step 707, so a request at 151
// sent to step 706 meets its refusal.
const QVector<Rule>& requestRules() {
    static const QVector<Rule> t = {
        {{706}, {noneOf(SPK, {150})}, plain("Por Favor Verificar o Processo ,status >>{STATUS}")},
        {{707}, {noneOf(SPK, {151})}, plain("Por Favor Verificar o Processo ,status >>{STATUS}")},
    };
    return t;
}

// Value for the {STATUS} token of the tables above. It is read by column name, so a query whose
// row is judged here has to return a column called STATUS.
Tokens statusOf(const db::Recordset& row) { return {{QStringLiteral("STATUS"), textOf(row[QStringLiteral("STATUS")])}}; }

} // namespace

Ruling VERIFICAR_FORNECEDOR_COMPRA(qint64 crs, int pke) {
    // Declared ahead of the recordset, so the scope outlives it on each return path.
    shared::ConnectionScope conn(kMain);
    // SIT_REG is tested on the joined supplier row, not on the registration. A registration whose
    // supplier row is missing or not at 'E' therefore counts as not found, in spite of the LEFT
    // JOIN.
    db::Recordset row(QStringLiteral("SELECT B.SPK, Z.STATUS FROM SIS_RS_FORNECEDOR_CPRA A "
                                     "LEFT JOIN SIS_RS_FORNECEDOR B ON B.CRS = A.CRS LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK "
                                     "WHERE A.CRS = ? AND B.SIT_REG = 'E' LIMIT 1"),
                      {crs});
    // Step 1330 depends on this exit: its rule is always(), so a supplier gets past it just when
    // the query finds nothing.
    if (row.EOF_()) return {};   // no purchase registration yet
    return judge(supplierRules(), pke, row, statusOf(row));
}

Ruling VERIFICAR_ORDEM_COMPRA_FORNECEDOR(qint64 nrOcf, int pke) {
    shared::ConnectionScope conn(kMain);
    // The order is looked up whatever its SIT_REG, so that the two marks tested below get their
    // own message. SPK comes from COMPRA_PCFOR_OCF; an order without a row there still returns,
    // with SPK and STATUS null.
    db::Recordset row(QStringLiteral("SELECT A.SIT_REG, B.SPK, Z.STATUS FROM FIN_OCF A "
                                     "LEFT JOIN COMPRA_PCFOR_OCF B ON B.NR_OCF = A.NR_OCF LEFT JOIN ZTR_STATUS Z ON Z.SPK = B.SPK "
                                     "WHERE A.NR_OCF = ? LIMIT 1"),
                      {nrOcf});
    if (row.EOF_()) return Refusal{QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA")};
    const db::Field sit = row[QStringLiteral("SIT_REG")];
    const QString status = textOf(row[QStringLiteral("STATUS")]);
    // The marks X and Z refuse for every step and so come before the step table: an order marked X
    // is refused even at status 770, which step 1353 would accept.
    if (db::eq(sit, QStringLiteral("X")))
        return Refusal{QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI EXCLUIDA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ") +
                           status + QStringLiteral("<-"),
                       ui::vbInformation};
    if (db::eq(sit, QStringLiteral("Z")))
        return Refusal{QStringLiteral("POR FAVOR VERIFIQUE ,ESTA ORDEM DE COMPRA FOI ESTORNADA DO SISTEMA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> ") +
                           status + QStringLiteral("<-"),
                       ui::vbInformation};
    return judge(supplierOrderRules(), pke, row, statusOf(row));
}

Ruling OBTER_SOLICITACAO_COMPRA(int pke, int idtScpra, qint64 nrScpra) {
    shared::ConnectionScope conn(kMain);
    QString sql = QStringLiteral("SELECT A.NR_SCPRA, A.TE, A.IDtSCPRA, A.CUS, A.DT_EM, A.HR_EM, A.SPK, A.STATUS_PEDIDO, A.JUSTIFICATIVA, P.TIPO_SCPRA, "
                                 "E.NOME_DEPTO, U.NOME, Z.STATUS FROM COMPRA_SCPRA A "
                                 "LEFT JOIN COMPRA_SCPRA_IDTIPO P ON P.IDtSCPRA = A.IDtSCPRA "
                                 "LEFT JOIN sis_rs_empresa_diretoria_depto E ON E.DOE = A.DOE "
                                 "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                                 "LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK "
                                 "WHERE A.SIT_REG = 'E' AND A.NR_SCPRA = ?");
    db::Params p{nrScpra};
    // Clause and value must be added together, because placeholders are filled by position: the
    // request number first, the type second. With 9999 the text keeps one placeholder and the list
    // one value.
    if (idtScpra != 9999) {
        sql += QStringLiteral(" AND A.IDtSCPRA = ?");
        p << idtScpra;
    }
    // The ordering is joined on last so that the optional type condition stays inside the WHERE
    // clause.
    db::Recordset row(sql + QStringLiteral(" ORDER BY A.NR_SCPRA LIMIT 1"), p);
    if (row.EOF_()) return Refusal{QStringLiteral("Solicitação de Compra não Localizado")};
    return judge(requestRules(), pke, row, statusOf(row));
}
