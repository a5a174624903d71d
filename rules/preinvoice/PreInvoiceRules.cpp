// Pre-invoice and invoice gate, its invoice-issue checks, and the pre-invoice lookups.
#include "rules/preinvoice/PreInvoiceRules.h"
#include "common/LoginContext.h"
#include "common/Money.h"
#include "common/RuleEngine.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/MessageStyles.h"

using namespace rules;

namespace {

const QString kMain = QStringLiteral("VANTORIS");
// Column the status conditions below read. The gate's query must keep returning a column under
// this name, or the step rules have nothing to judge.
const QString SPK = QStringLiteral("SPK");

// Style 0 and an empty third field, where the numbered refusals pass ui::vbInformation and
// numbered(). The text is a template: {STATUS} and {NFE} stand for the tokens the gate hands to
// judge.
Refusal plainBox(const char* text) { return {QString::fromUtf8(text), 0, QString()}; }

// Step rules of the fiscal book record, in the order they are tested. Step 894 is judged
// by the invoice-issue checks instead; a step with no row here is admitted.
const QVector<Rule>& prenotaRules() {
    // Each row lists the steps it serves, the conditions that must hold together, and the refusal.
    // A step may have several rows, so a change to one must be checked against its neighbours.
    // Step 494 shows this: status 518 takes the first row, 516 the second because 518 is excluded
    // there, and 512 the third, but only when NR_DF is filled. At 512 without a document number no
    // row matches and the cancellation is admitted. For step 493 the two rows together leave 502
    // as the status that passes.
    static const QVector<Rule> t = {
        {{315, 316}, {above(SPK, 510)},
         plainBox("ESTA NOTA FISCAL ,NÃO PODE SER AGRUPADA O VOLUME ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{395, 396}, {outside(SPK, 515, 529)},
         plainBox("ESTA NOTA FISCAL ,NÃO PODE SER REGISTRADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{493}, {is(SPK, {509, 510})},
         plainBox("ESTA PRENOTA FISCAL JA FOI SEPARADA ,ESTA APTA A EMISSÃO DE NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO SPK >> {STATUS}"
                  " FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO")},
        {{493}, {noneOf(SPK, {502, 509, 510})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO PODE SER SEPARADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{494}, {is(SPK, {518})},
         plainBox("ESTA PRENOTA FISCAL JA FOI SEPARADA ,AGUARDA O REGISTRO DA NOTA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO SPK >> {STATUS}"
                  " FISCAL =>PROCEDA COM O PROCESSO DE EMISSÃO")},
        {{494}, {above(SPK, 514), noneOf(SPK, {518})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO PODE SER CANCELADA A SUA SEPARAÇÃO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{494}, {below(SPK, 515), nonZero(QStringLiteral("NR_DF"))},
         plainBox("POR FAVOR VERIFIQUE ESTA PRENOTA ESTA COM STATUS DE EMISSÃO DE NOTA ,MAIS JA ESTA APRESENTADO UMA NOTA RELACIONADA A ELA ,"
                  "INFORME ESTA MENSAGEM AO SUPERVISOR DO SISTEMA > {STATUS}")},
        {{881}, {noneOf(SPK, {510})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER BLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{882}, {noneOf(SPK, {503})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A SER DESBLOQUEADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{887}, {above(SPK, 540)},
         plainBox("ESTA NOTA FISCAL ,NÃO ESTA APTA A SER CANCELADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{895}, {below(SPK, 505)},
         plainBox("ESTA PRENOTA FISCAL ,NÃO ESTA APTA A GERAR TXTNOVEMENTE POIS AINDA NÃO FOI EMITIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{1510}, {noneOf(SPK, {115, 514})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA SER ESTORNADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => {STATUS}")},
        {{1512}, {is(SPK, {900})},
         plainBox("ESTE PROCESSO  FOI ESTORNADO,A SUA REIMPRESSÃO NÃO ESTA LIBERADA -POR FAVOR VERIFIQUE O STATUS PROCESSO => {STATUS}")},
        {{9924}, {noneOf(SPK, {510})},
         plainBox("ESTA PRENOTA FISCAL ,NÃO ESTA APTA PARA A ALTERAÇÃO DA TRANSPORTADOR ,A NOTA FISCAL JA FOI EMITIDA NFe >> {NFE}"
                  " UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{9930}, {noneOf(SPK, {509, 510, 470})},
         plainBox("ESTA PRENOTA NÃO ESTA APTA PARA A SUA MANUTENÇÃO DOS DADOS DE TRANSPORTE E ADICIONAIS -POR FAVOR VERIFIQUE O STATUS PROCESSO => {STATUS}")},
        {{9932, 9934}, {noneOf(QStringLiteral("tpNF"), {1}), noneOf(QStringLiteral("IDF_EM"), {1})},
         plainBox("ESTA PROTOCOLO RMX ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE ENTRADA ,"
                  "A NOTA FISCAL JA FOI EMITIDA NFe >> {NFE} UTILIZE CCe - POR FAVOR VERIFIQUE O STATUS DO PROCESSO => {STATUS}")},
        {{9933}, {noneOf(QStringLiteral("tpNF"), {0}), noneOf(QStringLiteral("IDF_EM"), {1})},
         plainBox("ESTE PROTOCOLO RMR ,NÃO ESTA APTA PARA A REIMPRESSÃO,POIS ESTA PRENOTA REFERE SE A UMA PRENOTA DE SAIDA ,POR FAVOR UTILIZE O PROCESSO CORRETO")},
        {{9935}, {noneOf(QStringLiteral("IDsitdf"), {3}), noneOf(QStringLiteral("IDF_EM"), {4})},
         plainBox("ESTA NOTA FISCAL INFORMADA ,NÃO SE REFERE A UMA NOTA FISCAL CANCELADA ,POR FAVOR VERIFIQUE  A NFe DIGITADA >> {NFE}")},
    };
    return t;
}

// Status of the issue by direction (step 894); a direction not listed goes on.
const QVector<Rule>& issueStatusRules(int direction) {
    // Both texts are declared ahead of the tables because the rows copy them. This one also shows
    // the issued number and date; the next shows only the status.
    static const QString ref = QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,a Nota Fiscal Ja Foi Emitida NFe >> {NFE}"
                                              " Por Favor Verifique o Status Do Processo => {STATUS}");
    static const QString bad = QStringLiteral("Esta Prenota Fiscal ,Não Esta Apta a Emitir Nota Fiscal ,Por Favor Verifique o Status do Processo => {STATUS}");
    // Together the two rows leave 510 as the status an outgoing record is issued from: 511 gets
    // the "already issued" text, 509 the "not ready" one.
    static const QVector<Rule> out = {
        {{894}, {above(SPK, 510)}, {ref, ui::vbInformation, numbered(124)}},
        {{894}, {below(SPK, 510)}, {bad, ui::vbInformation, numbered(125)}},
    };
    // For an incoming record 509 is the status that passes: 518 and up meet the first row, 508 and
    // down the second, and 510 to 517 the third. The passing status therefore differs from the
    // outgoing one, and the two tables can't be merged.
    static const QVector<Rule> in = {
        {{894}, {above(SPK, 517)}, {ref, ui::vbInformation, numbered(126)}},
        {{894}, {below(SPK, 509)}, {bad, ui::vbInformation, numbered(127)}},
        {{894}, {above(SPK, 509), below(SPK, 518)}, {bad, ui::vbInformation, numbered(127)}},
    };
    static const QVector<Rule> none;
    return direction == 1 ? out : direction == 0 ? in : none;
}

// Pending check: the lowest fiscal number waiting at the queue status holds the others back
// once it has waited longer than the day limit.
std::optional<Refusal> heldBackByPending(int pke, qint64 dayLimit, const QDate& recordDate) {
    // Separation (493) waits at 502 and issue (894) at 510; the caller asks for no other step. The
    // query below runs on the connection the caller holds open.
    const int queue = pke == 493 ? 502 : 510;
    // Picks by lowest number, not by oldest date, so a higher number that has waited longer is not
    // the one reported.
    db::Recordset q(QStringLiteral("SELECT NR_FISCAL, DT_EM FROM FISCAL_ARQLF WHERE SIT_REG = 'E' AND SPK = ? ORDER BY NR_FISCAL LIMIT 1"), {queue});
    if (q.EOF_()) return std::nullopt;
    const QDate first = dateOf(q[QStringLiteral("DT_EM")]);
    if (!first.isValid()) return std::nullopt;   // no date to count from
    // A record dated on the working day is not yet pending, whatever the limit.
    if (ddmmyyyy(first) == login::workingDateText()) return std::nullopt;
    // Counts up to the date of the record being processed, not up to today. With the waiting
    // record dated the 1st, the current one the 11th and a limit of 5, days is 10 and the step is
    // refused; on the 6th days equals the limit and it goes on. When the waiting record is the
    // current one, days is 0, so with a limit of zero or more it never blocks itself.
    const qint64 days = first.daysTo(recordDate);
    if (days <= dayLimit) return std::nullopt;
    const QString nr = q[QStringLiteral("NR_FISCAL")].toString();
    const QString text = pke == 493
        ? QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") + QString::number(days) +
              QStringLiteral(" Dias - Por Favor Expedição,Separe Esta Prenota - NR_FISCAL  NR >>>> ") + nr +
              QStringLiteral(" Libere a, Para a Liberação das Demais ")
        : QStringLiteral("Por Favor Verifique ,Existe Prenotas Pendentes ha ") + QString::number(days) +
              QStringLiteral(" Dias - Por Favor Fiscal,Emita a Nota Fiscal Desta Prenota - NR_FISCAL  NR >>>> ") + nr +
              QStringLiteral(" Libere a, Para a Liberação Das Demais ");
    return Refusal{text, ui::vbInformation, numbered(pke == 493 ? 122 : 123)};
}

// Issue checks that run in place of the step rule of 894: status by direction, transport
// volume against the item count, fiscal operation present.
Ruling issueRuling(int direction, const db::Recordset& row, const Tokens& tokens) {
    // The status comes first, so a record at the wrong step is reported as such before its
    // transport data or its operation is looked at.
    if (Ruling v = judge(issueStatusRules(direction), 894, row, tokens); v.refused()) return v;
    const db::Field vol = row[QStringLiteral("QTD_VOL")];
    const db::Field items = row[QStringLiteral("QTD_IPRNF")];
    // Only packaging type 1 ties the volume count to the item count: 3 items sent as 2 volumes are
    // refused under type 1 and admitted under another type.
    if (db::eq(row[QStringLiteral("IDtEMB")], 1) && db::ne(items, vol.value()))
        return Refusal{QStringLiteral("PRENOTA FISCAL COM ERRO DE INFORMAÇÃO DE VOLUME DE TRANSPORTE DE TIPO EMBALAGEM NORMAL VOLUME INFORMADO ") +
                       numberText(vol) + QStringLiteral(" NÃO CONFERE COM VOLUME DE ITEMS DA NOTA ") + numberText(items) +
                       QStringLiteral(" ,POR FAVOR INFORME AO SUPERVISOR ,ALTERE OS DADOS DE TRANSPORTE")};
    if (!hasValue(row[QStringLiteral("OFE")]))
        return Refusal{QStringLiteral("OFE-AUSENTE-ESTA PRENOTA FISCAL ,NÃO ESTA APTA A EMITIR NOTA FISCAL -INFORME AO SUPERVISOR DO SISTEMA")};
    return {};
}

// Every item not exempt must carry the quantity the RMX holds for its product.
Ruling itemQuantitiesRuling(qint64 nrFiscal, qint64 rmx) {
    static const QStringList exempt = {QStringLiteral("INSUMO"), QStringLiteral("SERVIÇO"), QStringLiteral("DevMerc")};
    // Quantities are cast to text here and in the sum below, and then compared as Money values
    // instead of as doubles from the driver.
    db::Recordset items(QStringLiteral("SELECT CAST(qCom AS CHAR) AS qCom, CODPROD, OP_CTRL, PN_CLIENTE FROM FISCAL_ARQLF_RELNOTA WHERE SIT_REG = 'E' AND NR_FISCAL = ?"),
                        {nrFiscal});
    for (; !items.EOF_(); items.MoveNext()) {
        if (exempt.contains(textOf(items[QStringLiteral("OP_CTRL")]))) continue;
        const db::Field codprod = items[QStringLiteral("CODPROD")];
        // One query per item line. The sum covers the active RMX rows of the product, and each
        // line is compared with that whole sum: rows of 4 and 2 admit a line of 6 and refuse one
        // of 5. SUM over no rows is NULL, which becomes 0 here, so a product absent from the RMX
        // is refused unless its line quantity is 0 as well.
        const Money sum = Money::orZero(db::scalarField(
            QStringLiteral("SELECT CAST(SUM(QTDE) AS CHAR) FROM VIZOR_RMX_RELDADOS WHERE RMX = ? AND CODPROD = ? AND SIT_REG = 'E'"), {rmx, codprod.value()}));
        const db::Field qcom = items[QStringLiteral("qCom")];
        const auto q = Money::fromField(qcom);
        if (!q || *q == sum) continue;   // no quantity compares with nothing
        // Stops at the first line that differs; further differences show up only on the next
        // attempt.
        return Refusal{QStringLiteral("Esta Prenota Fiscal ,Não Passou Pelo Teste De Validade - Qtde de Registro Relnota # RMX Reldados ,CODPROD >>") +
                           numberText(codprod) + QStringLiteral(" Qtde Relnota >> ") + numberText(qcom) + QStringLiteral("  QTDE RELRMX >") +
                           numberText(sum.toVariant()) +
                           QStringLiteral("  Por Favor Informe ao Supervisor do Sistema o Erro de Validação Ocorrido ERRO 128 "),
                       ui::vbInformation, numbered(128)};
    }
    return {};
}

} // namespace

Refusal preInvoiceNotFound() {
    return {QStringLiteral("Não Foi Localizado a Prenota Fiscal  (NR_FISCAL) ,Por Favor Verifique se o Numero Digitado Esta Correto "),
            ui::vbInformation, numbered(119)};
}

Refusal rmxNotFound() {
    return {QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
                           "OU SE O MESMO NÃO FOI EXCLUIDO "),
            ui::vbInformation};
}

// Loads one joined row and runs the checks over it in a fixed order, returning the first refusal:
// record found, issuer matches, no older record pending, step rule or issue checks, not reversed,
// and last the item quantities. The order decides which message the user sees when several would
// apply. Passing every check returns an empty Ruling, which admits the step.
Ruling VALIDAR_PROCESSO_PRENOTA(int pke, qint64 nrFiscal, int issuer, int direction, int model) {
    const bool pending = pke == 493 || pke == 894;
    qint64 dayLimit = 0;
    // Read only for the two steps that use it, and before the main connection is opened; for other
    // steps the limit stays 0 and is not consulted.
    if (pending) dayLimit = OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_VIZOR"), QStringLiteral("DIAS_PRNF"), login::registeredCompany());

    // Must stay in scope to the end: the pending check and the item check run their own queries
    // without opening a connection.
    shared::ConnectionScope conn(kMain);
    QString link, nfe;
    // Each branch yields the same four columns, RMX, RMR, NR_DF and DT_NFE, with NULL where the
    // issuer has no such link, so the code after the query reads one row shape. A new branch has
    // to supply all four, followed by the FROM clause that defines alias A.
    if (issuer == 0) {
        link = QStringLiteral("B.RMX AS RMX, NULL AS RMR, C.NR_DF, C.DT_EM AS DT_NFE "
                              "FROM FISCAL_ARQLF A LEFT JOIN FISCAL_ARQLF_ARQSAIDA B ON B.NR_FISCAL = A.NR_FISCAL "
                              "LEFT JOIN fiscal_arqlf_nfe_proprio C ON C.NR_FISCAL = A.NR_FISCAL ");
    } else if (issuer == 1) {
        link = QStringLiteral("NULL AS RMX, B.RMR AS RMR, C.NR_DF, C.DT_DF AS DT_NFE "
                              "FROM FISCAL_ARQLF A LEFT JOIN FISCAL_ARQLF_ARQENTRADA B ON B.NR_FISCAL = A.NR_FISCAL "
                              "LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO C ON C.NR_FISCAL = A.NR_FISCAL ");
    } else {
        link = QStringLiteral("NULL AS RMX, NULL AS RMR, NULL AS NR_DF, NULL AS DT_NFE FROM FISCAL_ARQLF A ");
    }
    // The joins are LEFT so that a record without a link, transport data or status text is still
    // found and judged, with NULL in those columns. Direction and model are part of the search: a
    // number that exists under another direction or model is answered as not found.
    db::Recordset row(QStringLiteral("SELECT A.NR_FISCAL, A.SPK, A.SIT_REG, A.DT_EM AS DTE, A.tpNF, A.QTD_IPRNF, A.OFE, A.IDF_EM, A.IDsitdf, "
                                     "A.TLDF, A.nAEF, T1.IDtEMB, T1.QTD_VOL, Z.STATUS, ") + link +
                          QStringLiteral("LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.NR_FISCAL = A.NR_FISCAL "
                                         "LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDTransp = T.IDTransp "
                                         "LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK "
                                         "WHERE A.SIT_REG <> 'X' AND A.NR_FISCAL = ? AND A.tpNF = ? AND A.IDmDF = ? LIMIT 1"),
                          {nrFiscal, direction, model});
    if (row.EOF_()) return preInvoiceNotFound();
    const db::Field idfEm = row[QStringLiteral("IDF_EM")];
    // The issuer is left out of the search and compared here, so that a wrong choice gets its own
    // message. The text names the issuer of the record, not the one asked for: asking for 0 on a
    // record holding 1 says it is a third party's.
    if (db::ne(idfEm, issuer))
        return Refusal{QStringLiteral("Esta Prenota  (NR_FISCAL).: ") + row[QStringLiteral("NR_FISCAL")].toString() +
                           (db::eq(idfEm, 0)
                                ? QStringLiteral("  Refere se a NF de Emissão Propria,Por Favor Utilize a Opção Correta  de Seleção de Dados ")
                                : QStringLiteral("  Refere se a NF de Emissão Terceiro,Por Favor Utilize a Opção Correta  de Seleção de Dados ")),
                       ui::vbInformation, numbered(120)};

    // The protocol number exists only for an own-issue outgoing record (0 without a link).
    const bool hasProtocol = issuer == 0 && direction == 1;
    const qint64 rmx = hasProtocol ? row[QStringLiteral("RMX")].toLong() : 0;
    const QDate entered = dateOf(row[QStringLiteral("DTE")]);
    // Without an entry date the record counts as dated on the working day, which gives the pending
    // check an end date in every case.
    const QDate recordDate = entered.isValid() ? entered : login::workingDate();
    const db::Field nrDf = row[QStringLiteral("NR_DF")];
    const QDate nfeDate = dateOf(row[QStringLiteral("DT_NFE")]);
    Tokens tokens;
    tokens.insert(QStringLiteral("STATUS"), textOf(row[QStringLiteral("STATUS")]));
    // The number is padded to nine digits, so 1234 becomes "000001234-" followed by the date. A
    // missing part is left blank, and with neither the token is just "-".
    tokens.insert(QStringLiteral("NFE"), (nrDf.isNull() ? QString() : QStringLiteral("%1").arg(nrDf.toLong(), 9, 10, QLatin1Char('0'))) +
                                             QLatin1Char('-') + (nfeDate.isValid() ? ddmmyyyy(nfeDate) : QString()));

    // Runs ahead of the step rules, so a held-back record reports the pending one even when its
    // own status would also be refused.
    if (pending)
        if (auto held = heldBackByPending(pke, dayLimit, recordDate)) return *held;

    // Step 894 never reaches the general table; a row added there for it would have no effect.
    if (Ruling v = pke == 894 ? issueRuling(direction, row, tokens) : judge(prenotaRules(), pke, row, tokens); v.refused()) return v;

    const db::Field sitReg = row[QStringLiteral("SIT_REG")];
    // The query has already dropped records marked X, while those marked Z come through and are
    // refused here with their status text.
    if (db::eq(sitReg, QStringLiteral("Z")) || db::eq(sitReg, QStringLiteral("X")))
        return Refusal{QStringLiteral("ESTA PRENOTA FISCAL FOI ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ") + tokens.value(QStringLiteral("STATUS"))};
    // A third party's outgoing record has no protocol of ours to compare its items with.
    if (pke == 894 && direction == 1 && hasProtocol) return itemQuantitiesRuling(nrFiscal, rmx);
    return {};
}

Ruling VERIFICAR_RMX(qint64 rmx) {
    shared::ConnectionScope conn(kMain);
    // A protocol that exists but is no longer active gets the same answer as one that was never
    // registered.
    db::Recordset rs(QStringLiteral("SELECT RMX FROM VIZOR_RMX WHERE SIT_REG = 'E' AND RMX = ? LIMIT 1"), {rmx});
    if (rs.EOF_()) return rmxNotFound();
    return {};
}

qint64 OBTER_NR_FISCAL_RMX(qint64 rmx) {
    shared::ConnectionScope conn(kMain);
    // With several active links to one RMX, LIMIT 1 without an ORDER BY leaves open which number
    // comes back.
    const QVariant v = db::scalar(QStringLiteral("SELECT NR_FISCAL FROM FISCAL_ARQLF_ARQSAIDA WHERE SIT_REG = 'E' AND RMX = ? LIMIT 1"), {rmx});
    return v.isNull() ? 0 : v.toLongLong();
}

QString OBTER_TIPO_PRENOTA(qint64 prnf) {
    shared::ConnectionScope conn(kMain);
    db::Recordset rs(QStringLiteral("SELECT tFctrs FROM ZTR_PRENOTA WHERE PRNF = ? AND SIT_REG = 'E' LIMIT 1"), {prnf});
    // A missing or inactive record and a code outside 1 to 3 both give an empty string, so the
    // caller can't tell them apart.
    if (rs.EOF_()) return QString();
    const db::Field k = rs[QStringLiteral("tFctrs")];
    // A record with no type set counts as type 3, so NULL must be tested here and not fall through
    // to the empty string at the end.
    if (k.isNull() || db::eq(k, 3)) return QStringLiteral("RETIRA");
    if (db::eq(k, 1)) return QStringLiteral("SERVICO");
    if (db::eq(k, 2)) return QStringLiteral("COMERCIO");
    return QString();
}
