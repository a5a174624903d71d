/*
 * Decides whether a receipt protocol (RMR), or one dispatch of it, may take a step, and answers
 * with the first refusal that applies or with an empty ruling. Both gates read the day limit, load
 * one joined row on the main connection and compare its status and department flags with tables
 * keyed by step code. The RMR gate also looks at type, kind, issuer and OFE. Queue checks come
 * early: an older entry that has waited beyond the limit holds back the others. Later queries rely
 * on the connection opened with the row, so the order of these calls matters.
 */
#include "rules/receipt/ProcessRulesReceipt.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "base/MessageStyles.h"

#include <QHash>
#include <optional>

using namespace rules;

namespace {

// These names are the column names returned by the queries below. Rule terms look the row up by
// them, so an alias changed in the SQL has to change here as well.
const QString SPK = QStringLiteral("SPK");
const QString KIND = QStringLiteral("IDtRMERC");   // kind of goods receipt that created the RMR
const QString TYPE = QStringLiteral("IDtRMR");     // RMR type
const QString OFE = QStringLiteral("OFE");
const QString IDF_EM = QStringLiteral("IDF_EM");

const QString k999999 = QStringLiteral("999999");

// Boxes of the receipt gate; none refuses the screen's check by itself unless it says so.
Refusal statusBox(const QString& text) { return {text + QStringLiteral("{STATUS}"), 0, QString(), false}; }
// Text without icon or title. Tokens inside it are still filled by refusal(), as the {OFE} text of
// step 107 needs.
Refusal plainBox(const QString& text) { return {text, 0, QString(), false}; }
// The number ends the window title. The last argument sets the flag that refuses the screen's
// check too; it stays false unless the caller asks, as usuario does.
Refusal titled(const QString& number, const QString& text, int icon = ui::vbInformation, bool refusesCheck = false) {
    return {text, icon, kTituloValidacao + number, refusesCheck};
}
// Refusals of the warranty and outsourcing steps: exclamation, the check refused.
Refusal usuario(const QString& number, const QString& text) { return titled(number, text, ui::vbExclamation, true); }
// Shared by steps 192 to 195 for an RMR at a status the step does not expect.
Refusal mismatch() {
    return usuario(QStringLiteral("003 - Usuario"),
                   QStringLiteral("O Status do Processo Atual (STATUS)>>{STATUS}  Não Se Refere ao Status Deste Processo "
                                  "Selecionado, Por Favor Verifique o Status do RMR >> {STATUS}- "));
}

// The box applies when all the terms hold together. Alternatives therefore need a check each.
struct Check {
    std::vector<Term> when;
    Refusal box;
};
// The checks are tried in the order written and the first that holds gives the answer, so that
// order is part of the rule. Steps with identical checks can share one entry, as 194 and 195 do.
struct StepRule {
    QList<int> steps;
    std::vector<Check> checks;
};

// Ends open, with an arrow, because statusBox adds the {STATUS} token after it. kProcessoErrado
// below is a whole sentence for plainBox, and step 111 extends it with the kind found.
const QString kEntradaStatus = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => ");
const QString kProcessoErrado = QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE O O PROCESSO CORRETO,O PROCESSO QUE VOCE ESTA UTILIZANDO ESTA ERRADO");
const QString kOutroProcesso = QStringLiteral("Voce Esta Informando Uma Nota , Esta Não Se Refere ao Processo Selecionado, Por Favor Verifique o Processo Selecionado ");

// Step 107 shows how a list is read. With kind 2, OFE 25 and status 552 no check holds and the RMR
// goes on; at status 550 the fourth check holds, because 550 is neither 552 nor 1, and its text is
// returned with the status. Any kind other than 1, 2 or 3 falls to the last check.
const std::vector<StepRule>& stepRules() {
    // A check that names a kind says nothing about other kinds: step 109 tests the status for kind
    // 4 alone, and an RMR of another kind meets no check there. Steps 192 and 193 mirror each
    // other. Both want status 21, but 192 accepts type 2 and 193 type 3, and each has a separate
    // text for the other's type.
    static const std::vector<StepRule> rules = {
        {{107}, {
            {{is(KIND, {1}), noneOf(OFE, {QStringLiteral("20")})}, titled(QStringLiteral("164"), QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique a Natureza de Operação Informada no RMERC , Não Confere Com o Processo Seleciomado ,Por Favor Verifique a OFE -Informada PROCESSO OFE => {OFE} "))},
            {{is(KIND, {1}), noneOf(SPK, {550})}, titled(QStringLiteral("165"), QStringLiteral("Este DF ,Não Pode Ser Dado Entrada no Fiscal ,Por Favor Verifique O DF ja Foi Registrado RMR => {RMR} Verifique o Seu Status >> {STATUS}"))},
            {{is(KIND, {2}), noneOf(OFE, {QStringLiteral("25")})}, plainBox(QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POR FAVOR VERIFIQUE A NATUREZA DE OPERAÇÃO INFORMADA NÃO CONFERE COM O PROCESS0 OFE => {OFE}"))},
            {{is(KIND, {2}), noneOf(SPK, {552, 1})}, statusBox(kEntradaStatus)},
            {{is(KIND, {3})}, statusBox(QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,O PROCESSO DELA FOI LANÇADO COMO  GARANTIA E VOCE ESTA SELECIONANDO O PROCESSO DE RECOM ,SE A NOTA FOR DE RECOM ,SOLICITE A CORREÇÃO DO PROCESSO, SELECIONE O PROCESSO CORRETO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))},
            {{noneOfOrEmpty(KIND, {1, 2, 3})}, plainBox(kProcessoErrado)},
        }},
        {{108}, {
            {{is(KIND, {1}), noneOf(SPK, {550})}, statusBox(kEntradaStatus)},
            {{is(KIND, {2}), noneOf(SPK, {552})}, statusBox(kEntradaStatus)},
            {{is(KIND, {3}), noneOf(SPK, {551, 553})}, statusBox(kEntradaStatus)},
            {{noneOfOrEmpty(KIND, {1, 2, 3})}, plainBox(kProcessoErrado)},
        }},
        {{109}, {{{is(KIND, {4}), noneOf(SPK, {553})}, statusBox(kEntradaStatus)}}},
        {{110}, {{{is(KIND, {22}), noneOf(SPK, {569})}, statusBox(kEntradaStatus)}}},
        {{111}, {
            {{noneOfOrEmpty(KIND, {7})}, plainBox(kProcessoErrado + QStringLiteral("-VERIFIQUE O TIPO DE RMERC ,O PROCESSO QUE VOCE SELECIONOU E PARA TRMERC=7,O QUE VC SELECIONOU E >>{IDtRMERC}"))},
            {{is(SPK, {38})}, plainBox(QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER DADO ENTRADA NO FISCAL ,POIS A MESMA JA FOI ENTRADA COM O RMR > {RMR} Por Favor Verifique o Status Do Processo => {STATUS}"))},
            {{noneOf(SPK, {554})}, statusBox(kEntradaStatus)},
        }},
        {{192}, {
            {{noneOf(SPK, {21})}, mismatch()},
            {{is(TYPE, {3})}, usuario(QStringLiteral("99999 - Usuario"), QStringLiteral("Voce Esta Informando Uma Nota de CTRLEPF no Processo de GARANTIA Esta Não Se Refere a este Processo Selecionado, Por Favor Verifique o Processo Selecionado "))},
            {{noneOf(TYPE, {2, 3})}, usuario(QStringLiteral("99999 - Usuario"), kOutroProcesso)},
        }},
        {{193}, {
            {{noneOf(SPK, {21})}, mismatch()},
            {{is(TYPE, {2})}, usuario(QStringLiteral("99999 - Usuario"), QStringLiteral("Voce Esta Informando Uma Nota de GARANTIA no Processo de CTRLEPF Esta Não Se Refere a este Processo Selecionado, Por Favor Verifique o Processo Selecionado "))},
            {{noneOf(TYPE, {2, 3})}, usuario(QStringLiteral("99999 - Usuario"), kOutroProcesso)},
        }},
        {{194, 195}, {{{noneOf(SPK, {551, 560})}, mismatch()}}},
        {{200}, {{{noneOf(TYPE, {16})}, usuario(QStringLiteral("003 - Usuario"), QStringLiteral("O RMR Informado Não Se Refere a Uma NF ENTRADA RNICMS, Por Favor Verifique a Nota Fiscal( RMR)"))}}},
        {{784}, {{{noneOf(SPK, {104})}, titled(QStringLiteral("178"), QStringLiteral("Este Protocolo  ,Não Pode Ser Dado Entrada no Estoque ,Por Favor Verifique O   RMR => {RMR} Verifique o Seu Status >> {STATUS}"))}}},
        {{1191}, {
            {{noneOf(KIND, {7, 8})}, plainBox(QStringLiteral("Este Processo não se Refere a Aquisição de Mercadoria"))},
            {{noneOf(SPK, {440})}, statusBox(QStringLiteral("ESTE RMR NÃO ESTA APTO A SER AUDITADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))},
        }},
        {{2400}, {{{noneOf(SPK, {542})}, statusBox(QStringLiteral("ESTE RMR NÃO ESTA APTO PARA EMITIR A NF ENTRADA DA NF ALVULSA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))}}},
        {{9032}, {{{is(KIND, {1}), noneOf(SPK, {48})}, statusBox(QStringLiteral("ESTA NOTA FISCAL ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))}}},
        {{9045}, {{{is(SPK, {560})}, statusBox(QStringLiteral("ESTE RMR NÃO PODE SER ESTORNADO ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO >>"))}}},
        {{9052}, {{{is(KIND, {7})}, plainBox(QStringLiteral("ESTE PROCESSO NÃO REFERE SE A PROCESSO DE SERVIÇO E SIM DE VENDA - NÃO EMITE ETIQUETA "))}}},
        {{9376}, {{{is(KIND, {7}), noneOf(SPK, {554})}, statusBox(QStringLiteral("ESTA RMR ,NÃO PODE SER ESTORNADA ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))}}},
        {{9377}, {
            {{noneOf(IDF_EM, {1})}, statusBox(QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS  ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))},
            {{outside(SPK, 550, 570)}, statusBox(QStringLiteral("Este RMR Não Pode Ser Estornado,Por Favor Verifique o Status do Processo ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))},
        }},
        {{9382}, {{{noneOf(IDF_EM, {1})}, statusBox(QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO TERCEIROS ,UTILIZE A OPÇÃO DE REIMPRESSAO DE PRNFE ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))}}},
        {{9383}, {{{noneOf(IDF_EM, {0})}, statusBox(QStringLiteral("ESTE RMR NÃO SE TRATA DE EMISSÃO PROPRIA ,UTILIZE A OPÇÃO DE REIMPRESSAO DE RMERC ,POR FAVOR VERIFIQUE O STATUS DO PROCESSO => "))}}},
        {{9400}, {
            {{noneOf(SPK, {350})}, titled(k999999, QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA O ESTORNO DO ENVIO AO GARVO-> POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> {STATUS}"))},
            {{is(TYPE, {5})}, plainBox(QStringLiteral("ESTE PROTOCOLO DE RMR REFERE SE A MATERIAL DE ESTOQUE -POR FAVOR UTILIZE A OPÇÃO ===> RC02-ENVIAR MATERIAL ESTOQUE ==="))},
        }},
        // Taken in by the department of the type: after the department checks, the status.
        {{182}, {{{noneOf(SPK, {30})}, titled(k999999, QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ESTE PROCESSO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> {STATUS}-"))}}},
        {{189}, {
            {{is(TYPE, {7})}, plainBox(QStringLiteral("ESTE PROTOCOLO REFERE SE A MATERIAL DE CONTROLE DE PRODUÇÃO ,POR FAVOR UTILIZE A OPÇÃO === RC01-ENVIAR MATERIAL P/GARVO ==="))},
            {{noneOf(SPK, {110})}, titled(k999999, QStringLiteral("ESTE RMR NÃO ESTA APTO A SER RECEBIDO PELO ESTOQUE ,POR FAVOR VERIFICAR O STATUS -> {STATUS}-"))},
        }},
        {{190}, {{{noneOf(SPK, {110})}, titled(k999999, QStringLiteral("ESTE RMR NÃO ESTA DISPONIVEL PARA RECEBER-> POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> {STATUS}"))}}},
        // 112 to 120, 181, 185 to 188 (after their pending check), 6270, 9031, 9378, 9389, 9401, 9409 to 9411
        // and every code not named here: admitted.
    };
    return rules;
}

// Steps 176 to 180: the department flag of the type, then the status each type must be at.
struct DepartmentStep {
    // Column of the RMR type that has to read "S" for the step to go on.
    QString flag;
    QString text;
    // RMR type to the status it must have. A type missing from the map gets no status test, so for
    // it the flag alone decides.
    QHash<int, int> statusByType;
};

// The same type can need different statuses in different steps: type 4 must be at 41 for step 177
// and at 42 for step 178. All the statuses listed lie between 36 and 49, the range
// heldByOlderReceipt searches for waiting receipts, so a status outside it would also need a
// change there.
const QHash<int, DepartmentStep>& departmentSteps() {
    // Text shared by steps 177 and 180. It has to be declared before the map, whose initializer
    // copies it.
    static const QString estoque = QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE ESTOQUE,POR FAVOR UTILIZE A OPÇÃO CORRETA");
    static const QHash<int, DepartmentStep> steps = {
        {176, {QStringLiteral("LABO"), QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE LABORATORIO,POR FAVOR UTILIZE A OPÇÃO CORRETA"),
                                 {{1, 49}, {3, 47}, {7, 36}, {9, 40}, {10, 39}}}},
        {177, {QStringLiteral("ESTQ"), estoque, {{4, 41}, {8, 38}, {11, 38}, {12, 41}}}},
        {178, {QStringLiteral("VELDO"), QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DE TESSIRONDO,POR FAVOR UTILIZE A OPÇÃO CORRETA"),
                                 {{2, 48}, {3, 46}, {4, 42}, {5, 37}, {6, 44}, {12, 42}, {13, 42}, {14, 37}}}},
        {179, {QStringLiteral("GARVO"), QStringLiteral("ESTE PROTOCOLO NÃO SE REFERE A MATERIAL DO CTRLE DE PRODUÇÃO,POR FAVOR UTILIZE A OPÇÃO CORRETA"),
                                 {{1, 49}, {7, 36}, {9, 40}, {10, 39}, {13, 43}}}},
        {180, {QStringLiteral("FERR"), estoque, {{1, 49}, {7, 36}, {9, 40}, {10, 39}}}},
    };
    return steps;
}

// Dispatch steps held back by older dispatches waiting at this status.
const QHash<int, int>& dispatchWaitingStatus() {
    // Step code to the status of the dispatches that form its queue. Not interchangeable with
    // dispatchSteps, which serves the dispatch gate: step 185 queues at 350 here and at 300 there.
    static const QHash<int, int> w = {{185, 350}, {186, 200}, {187, 299}, {189, 421}, {190, 110}};
    return w;
}

// Days an older entry may wait before it holds back others. A missing row or a null DIAS_RMR gives
// 0, and since the callers test for more than the limit, a gap of one day is then enough to hold.
qint64 dayLimitRmr() {
    db::ABRIR_CONEXAO(QStringLiteral("PELUMA"));
    const QVariant v = db::scalar(QStringLiteral("SELECT DIAS_RMR FROM PELUMA_VIZOR LIMIT 1"));
    db::FECHAR_CONEXAO();
    return v.isNull() ? 0 : v.toLongLong();
}

// Turns a table box into the refusal to show, taking token values from the row being judged. Four
// tokens are known and any other is answered with an empty text, so a new token in stepRules needs
// a branch here and a column in kRmrRow.
Refusal refusal(const Refusal& box, const db::Recordset& rs) {
    return filled(box, [&](const QString& t) -> QString {
        if (t == QLatin1String("STATUS")) return textOf(rs["STATUS"]);
        if (t == QLatin1String("RMR")) return textOf(rs["RMR"]);
        if (t == QLatin1String("OFE")) return textOf(rs["OFE"]);
        if (t == QLatin1String("IDtRMERC")) return textOf(rs["IDtRMERC"]);
        return QString();
    });
}

// An RMR of an earlier day still waits for its department: only that one may go on.
std::optional<Refusal> heldByOlderReceipt(qint64 rmr, qint64 limit) {
    // Oldest means the lowest RMR number at statuses 36 to 49, not the earliest date.
    db::Recordset oldest(QStringLiteral("SELECT RMR, DT_EM FROM VIZOR_RMR WHERE SIT_REG = 'E' AND SPK > 35 AND SPK < 50 ORDER BY RMR LIMIT 1"));
    if (oldest.EOF_()) return std::nullopt;
    const QDate oldDate = dateOf(oldest["DT_EM"]);
    // A receipt dated on the working day holds nobody back, even with a limit of 0, and one
    // without a valid date cannot be measured.
    if (!oldDate.isValid() || dateText(oldest["DT_EM"]) == login::workingDateText()) return std::nullopt;
    // There is no lower bound on the status here, so an RMR below 36 is measured as well. One at
    // 50 or above finds no row and is not held.
    db::Recordset own(QStringLiteral("SELECT DT_EM FROM VIZOR_RMR WHERE SIT_REG = 'E' AND SPK < 50 AND RMR = ? LIMIT 1"), {rmr});
    if (own.EOF_()) return std::nullopt;
    const QDate ownDate = dateOf(own["DT_EM"]);
    // The gap runs from the oldest receipt to this one, not to the working day. With a limit of 3
    // and an oldest receipt of the 10th, an RMR of the 13th passes (3 days) and one of the 14th is
    // held (4 days). An RMR dated before the oldest gives a negative gap and passes; the oldest
    // itself passes on the equal date.
    if (!ownDate.isValid() || ownDate == oldDate || oldDate.daysTo(ownDate) <= limit) return std::nullopt;
    return Refusal{QStringLiteral("Por Favor Verifique ,Existe RMR Pendentes  de Dias Anteriores Aguardando o ENVIO ,Libere o PROTOCOLO RMR Nr >>>> ")
                       + textOf(oldest["RMR"]) + QStringLiteral("  Para Poder Prosseguir Liberando os Demais "),
                   ui::vbInformation, kTituloValidacao + k999999, false};
}

// A dispatch of an earlier day still waits at the step's queue status. A dispatch is sent on
// DT_EVP and pending while the destination has not decided (DT_LDP empty), as the writers keep it.
std::optional<Refusal> heldByOlderDispatch(qint64 rmr, int waiting, qint64 limit) {
    // Lowest RMR at the queue status, then its lowest dispatch number. An empty queue holds
    // nobody.
    db::Recordset oldest(QStringLiteral("SELECT RMR, DT_EVP FROM VIZOR_RMR_POSICAO WHERE SIT_REG = 'E' AND SPK = ? ORDER BY RMR, nENVIO LIMIT 1"),
                         {waiting});
    if (oldest.EOF_()) return std::nullopt;
    const QDate oldDate = dateOf(oldest["DT_EVP"]);
    if (!oldDate.isValid() || dateText(oldest["DT_EVP"]) == login::workingDateText()) return std::nullopt;
    // This RMR is measured by its first undecided dispatch, whatever that one's status. Without an
    // undecided dispatch there is no date to compare and the RMR is not held.
    db::Recordset own(QStringLiteral("SELECT DT_EVP FROM VIZOR_RMR_POSICAO WHERE RMR = ? AND SIT_REG = 'E' AND DT_LDP IS NULL ORDER BY nENVIO LIMIT 1"),
                      {rmr});
    if (own.EOF_()) return std::nullopt;
    const QDate ownDate = dateOf(own["DT_EVP"]);
    // The RMR that owns the oldest dispatch must pass by number. Its first undecided dispatch may
    // be another one with a later date, and without this test the RMR could be held back by
    // itself. The gap is measured between the two dispatches, as heldByOlderReceipt does between
    // receipts.
    if (!ownDate.isValid() || oldest["RMR"].toLong() == rmr || oldDate.daysTo(ownDate) <= limit) return std::nullopt;
    return Refusal{QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RMR PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RMR NR >> ")
                       + textOf(oldest["RMR"]) + QStringLiteral(" EMISSAO ") + dateText(oldest["DT_EVP"])
                       + QStringLiteral("  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS"),
                   ui::vbInformation, kTituloValidacao + k999999, false};
}

// Shared by both gates, so an unknown dispatch number gets the same answer as an unknown RMR. It
// refuses the screen's check too.
Refusal notFound() { return {QStringLiteral("PROTOCOLO RMR NÃO LOCALIZADO"), ui::vbInformation, kTituloAusencia, true}; }

// The row a check reads: an RMR with its type's flags, entry document and status, or a
// dispatch with its RMR's type flags and status.
const char* const kRmrRow = "SELECT D.RMR, D.IDtRMERC, D.SPK, D.IDtRMR, D.SIT_REG, D1.TIPO_RMR, D1.GARVO, D1.VELDO, D1.ESTQ,"
                            " D1.LABO, D1.FERR, A.NR_FISCAL, L.CRS, L.SPK AS SPK_LF, L.OFE, L.PRNF, L.IDF_EM, Z.STATUS"
                            " FROM VIZOR_RMR D"
                            " LEFT JOIN VIZOR_RMR_IDTIPO D1 ON D1.IDtRMR = D.IDtRMR"
                            " LEFT JOIN FISCAL_ARQLF_ARQENTRADA A ON A.RMR = D.RMR"
                            " LEFT JOIN FISCAL_ARQLF L ON L.NR_FISCAL = A.NR_FISCAL"
                            " LEFT JOIN ZTR_STATUS Z ON Z.SPK = D.SPK"
                            " WHERE D.RMR = ? AND D.SIT_REG <> 'X' LIMIT 1";
// SPK and STATUS are those of the dispatch, not of its RMR. The department flags are reached
// through the RMR and its type; if either is missing the row still comes back, with null flags.
const char* const kDispatchRow = "SELECT A.nENVIO, A.RMR, A.SPK, D1.LABO, D1.VELDO, D1.GARVO, D1.ESTQ, D1.FERR, Z.STATUS"
                                 " FROM VIZOR_RMR_POSICAO A"
                                 " LEFT JOIN VIZOR_RMR D ON D.RMR = A.RMR"
                                 " LEFT JOIN VIZOR_RMR_IDTIPO D1 ON D1.IDtRMR = D.IDtRMR"
                                 " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                                 " WHERE A.nENVIO = ? AND A.SIT_REG <> 'X' LIMIT 1";

// The main connection opened (the check closes it once it admits) and the row of the key.
db::Recordset protocolRow(const char* sql, qint64 key) {
    // Opened before the recordset is built, as the SELECT runs on it, and left open because the
    // callers go on to query other tables.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    return db::Recordset(QString::fromLatin1(sql), {key});
}

} // namespace

// Order of the tests: the RMR exists, the department step, the queue of dispatches, the step
// table, and last the refused items. The first refusal ends the gate, and a code found in none of
// the tables needs just an existing RMR.
rules::Ruling VALIDAR_PROCESSO_RMR(int pke, qint64 rmr) {
    // Has to come before protocolRow: the helper opens PELUMA and closes the connection again,
    // while everything after protocolRow needs VANTORIS open.
    const qint64 limit = dayLimitRmr();
    db::Recordset rs = protocolRow(kRmrRow, rmr);
    if (rs.EOF_()) return notFound();
    // Lets the rule terms read columns by name. It refers to rs instead of copying it, so it is
    // usable just while this row exists.
    const ColumnReader col = [&](const QString& c) { return rs[c]; };

    const auto dept = departmentSteps().constFind(pke);
    if (dept != departmentSteps().constEnd()) {
        // The queue is tested before this RMR's own flag and status, so an overdue older receipt
        // is reported first.
        if (auto held = heldByOlderReceipt(rmr, limit)) return *held;
        if (holds(noneOf(dept->flag, {QStringLiteral("S")}), col)) return Refusal{dept->text, ui::vbInformation, kTituloValidacao + k999999, false};
        // An RMR without a type skips the status test. With step 176, type 3 must be at 47 and is
        // refused at 46, while type 2 has no entry in that step's map and goes on.
        if (hasValue(rs[TYPE])) {
            const auto want = dept->statusByType.constFind(int(rs[TYPE].toLong()));
            if (want != dept->statusByType.constEnd() && db::ne(rs[SPK], *want))
                return refusal(titled(k999999, QStringLiteral("ESTE RMR NÃO ESTA APTO  PARA ENVIO POR FAVOR VERIFIQUE O STATUS DO PROCESSO  -> {STATUS}-")), rs);
        }
    }
    // Passing the queue is not the end for steps 189 and 190, which also have checks in stepRules.
    const auto waiting = dispatchWaitingStatus().constFind(pke);
    if (waiting != dispatchWaitingStatus().constEnd())
        if (auto held = heldByOlderDispatch(rmr, *waiting, limit)) return *held;

    for (const StepRule& rule : stepRules()) {
        if (!rule.steps.contains(pke)) continue;
        for (const Check& c : rule.checks) {
            // Later checks of the step are not consulted once one holds. In step 9400 an RMR of
            // type 5 at status 351 gets the status refusal; the text for type 5 appears just when
            // the status is 350.
            if (!holdsAll(c.when, col)) continue;
            return refusal(c.box, rs);
        }
        // The search ends at the first entry that names the step, so all checks of one step belong
        // in the same entry; a second entry would never be read.
        break;
    }

    // Taking in an RMR whose refused items have not been received back is refused.
    if (pke >= 176 && pke <= 179) {
        // One item speaks for the RMR: the one with the lowest idRELRMR among those at SIT_REG
        // 'E'. Step 180 is a department step too but lies outside this range.
        const QVariant first = db::scalar(QStringLiteral("SELECT SPK FROM VIZOR_RMR_RELDADOS WHERE SIT_REG = 'E' AND RMR = ? ORDER BY idRELRMR LIMIT 1"), {rmr});
        // No item, or an item without status, gives null and passes; status 30 on the item read is
        // what refuses.
        if (!first.isNull() && first.toLongLong() == 30)
            return Refusal{QStringLiteral("Primeiro Receba o RMR Recusado ,Apos Receber Utilize a Opção de Envio-Este RMR Deve ser Recebido a Sua Recusa,Por Favor Receba Antes o Protocolo Recusado"),
                           ui::vbInformation, kTituloValidacao + QStringLiteral("199"), false};
    }
    db::FECHAR_CONEXAO();
    return {};
}

namespace {

struct DispatchStep {
    int waiting;      // queue status of the pending-days check
    QString flag;     // destination flag that must be "S" (none for 182)
    int admits;       // status of the dispatch row that admits
};

// Both statuses are equal in each row but are compared with different things: waiting selects the
// oldest dispatch in the queue, admits is tested against the dispatch being judged.
const QHash<int, DispatchStep>& dispatchSteps() {
    static const QHash<int, DispatchStep> steps = {
        {182, {30, QString(), 30}},
        {185, {300, QStringLiteral("GARVO"), 300}},
        {186, {200, QStringLiteral("LABO"), 200}},
        {187, {299, QStringLiteral("FERR"), 299}},
        {189, {421, QStringLiteral("VELDO"), 421}},
        {190, {110, QStringLiteral("ESTQ"), 110}},
    };
    return steps;
}

} // namespace

// Takes the dispatch number, not the RMR. After the row is found it tests the queue, then the
// department flag, then the dispatch's own status, and stops at the first refusal.
rules::Ruling VALIDAR_ENVIO_RMR(int pke, qint64 nEnvio) {
    const qint64 limit = dayLimitRmr();
    db::Recordset rs = protocolRow(kDispatchRow, nEnvio);
    if (rs.EOF_()) return notFound();
    const auto step = dispatchSteps().constFind(pke);
    // A step without an entry needs just an existing dispatch. This exit admits, so it closes the
    // connection itself.
    if (step == dispatchSteps().constEnd()) {
        db::FECHAR_CONEXAO();
        return {};
    }
    const qint64 rmr = rs["RMR"].toLong();
    const QString t180 = kTituloValidacao + QStringLiteral("180");

    // The dispatch being judged, or another of the same RMR, may be the one found here, which is
    // why the RMR numbers are compared below.
    db::Recordset oldest(QStringLiteral("SELECT RMR, DT_EVP, nENVIO FROM VIZOR_RMR_POSICAO WHERE SPK = ? ORDER BY RMR, nENVIO LIMIT 1"),
                         {step->waiting});
    if (!oldest.EOF_()) {
        const QDate d = dateOf(oldest["DT_EVP"]);
        if (d.isValid() && dateText(oldest["DT_EVP"]) != login::workingDateText()) {
            // Here the wait runs up to the working date, unlike heldByOlderDispatch, which
            // measures to the RMR's own dispatch. With a limit of 5, a dispatch sent on the 1st
            // holds nobody on the 6th (5 days) but does on the 7th (6 days), and the message
            // states the 6.
            const qint64 days = d.daysTo(login::workingDate());
            if (oldest["RMR"].toLong() != rmr && days > limit)
                return Refusal{QStringLiteral("Por Favor Verifique ,Existe ENVIO DE RMR Pendente de Dias Anteriores Aguardando a Liberação a >>> ")
                                   + QString::number(days) + QStringLiteral(" Dias,Libere O ENVIO >> ") + textOf(oldest["nENVIO"])
                                   + QStringLiteral("  do RMR Nr >> ") + textOf(oldest["RMR"]) + QStringLiteral(" Emissão ")
                                   + dateText(oldest["DT_EVP"]) + QStringLiteral("  Para Poder Prosseguir Liberar os Demais"),
                               ui::vbInformation, t180, false};
        }
    }

    // One text for the flag refusal and the status refusal. The argument changes just the blanks
    // around the status sentence, and they are added for the status refusal of step 185.
    auto dispatchMessage = [&](bool spaced) {
        return QStringLiteral("Por Favor Verifique ,O ENVIO >> ") + textOf(rs["nENVIO"]) + QStringLiteral("  do RMR Nr >> ")
            + textOf(rs["RMR"]) + (spaced ? QStringLiteral(" ") : QString()) + QStringLiteral("Por Favor Verifique o Status do Processo")
            + textOf(rs["STATUS"]) + (spaced ? QStringLiteral("  ") : QString()) + QStringLiteral("Utilize o Processo Correto");
    };
    // Step 182 has an empty flag and skips this test, so for it the status alone decides after the
    // queue.
    if (!step->flag.isEmpty() && holds(noneOf(step->flag, {QStringLiteral("S")}), [&](const QString& c) { return rs[c]; }))
        return Refusal{dispatchMessage(false), ui::vbInformation, t180, false};
    // A dispatch at 299 sent to step 186 is refused here even when its type has LABO at "S",
    // because that step admits 200.
    if (db::ne(rs["SPK"], step->admits)) return Refusal{dispatchMessage(pke == 185), ui::vbInformation, t180, false};
    db::FECHAR_CONEXAO();
    return {};
}
