/*
 * Decides whether an RME may enter a process step, reading the database without changing it. The
 * RME is loaded with its status and first position row, then compared with the step's table, where
 * the first matching row settles the outcome. A row can admit, refuse with a text filled from the
 * loaded data, or make admission depend on a check of the step's waiting queue. Step 1 runs that
 * queue check before its table. A step that has no table admits an RME as soon as it is found.
 */
#include "rules/dispatch/ProcessRulesDispatch.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "base/MessageStyles.h"

#include <QHash>
#include <QTime>
#include <optional>

using namespace rules;

namespace {

// Pending admits the RME unless heldBack() returns a refusal for it.
enum class Act { Admit, Refuse, Pending };

// One row of a step's status table: the statuses (and RME types) it covers, empty for
// any; what it does; the refusal text with {TOKEN} placeholders, style and title.
struct Row {
    // This list and the types list must both match for the row to apply.
    std::vector<int> spk;
    Act act;
    // Used by Refuse rows only; a Pending row takes its wording from pendingChecks().
    QString text;
    std::vector<int> types = {};
    // The defaults from here on suit most refusals, so a row spells these fields out only when it
    // differs.
    int style = ui::vbInformation;
    QString title = kTituloValidacao + QStringLiteral("999999");
};

// Shared texts. Stamps: {R_*} reception by packaging, {L_*} release to the expedition,
// {F_*} closing; *_USER the user's name, *_DATE the date, *_TIME the time.
const QString kRecusadoEmbalagem = QStringLiteral("ESTE RME FOI RECUSADO PELA EMBALAGEM ,ESTA CANCELADO NO SISTEMA,POR FAVOR VERIFIQUE O STATUS DO RME -");
const QString kAguardaVolume = QStringLiteral("ESTE RME AGURADA INFORMAR VOLUME -EMBALAGEM - AGUARDA INFORMAR A QTDE VOLUME , FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
const QString kAguardaEmbalagem = QStringLiteral("RME AGUARDA RECEBIMENTO POR PARTE DA EMBALAGEM -FAVOR AGUARDAR OS PROCEDIMENTOS DE EMBALAGEM PARA DEPOIS RECEBER NA EXPEDIÇÃO -  , FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
const QString kNaoConforme = QStringLiteral("RME NÃO CONFORME - PROCESSO JA ENCERRADO");
const QString kJaEncerrado = QStringLiteral("RME JA ENCERRADO");
// Must stay above the two texts built from it: constants in one file are initialised from top to
// bottom.
const QString kRecebidoEmbalagem = QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI RECEBIDO PELA EMBALAGEM >> {R_USER}  DATA -> {R_DATE} HORA DE RECEPÇÃO -> {R_TIME}");
// For status 499: packaging has received the RME and it still has to be sent to the expedition.
const QString kRecebidoA = kRecebidoEmbalagem + QStringLiteral(" SITUAÇÃO DO RME  >> AGUARDA O ENVIO PARA A EXPEDIÇÃO , FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
// For statuses 452 to 457 at step 219, where packing itself is still outstanding.
const QString kRecebidoB = kRecebidoEmbalagem + QStringLiteral(" SITUAÇÃO DO RME  >> AGUARDA O PROCESSO DE EMBALAGEM  , FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
const QString kEnviadoExpedicao = QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENVIADO P/EXPEDIÇÃO >> {L_USER}  DATA -> {L_DATE} HORA DE ENVIO -> {L_TIME} SITUAÇÃO DO RME  >> AGUARDA A EXPEDIÇÃO RECEBER, FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
// Step 213 shows this text for status 999; step 219 uses the next one for 990 and 905.
const QString kEncerradoPorA = QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO POR >> {F_USER}  DATA -> {F_DATE} HORA  -> {F_TIME} SITUAÇÃO DO RME  >> RME FINALIZADO, FAVOR VERIFICAR O SEU STATUS >> {STATUS}");
const QString kEncerradoB = QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME JA FOI ENCERRADO >> {F_USER}  DATA -> {F_DATE} HORA DE ENCERRAMENTO -> {F_TIME} SITUAÇÃO DO RME  >> RME FINALIZADO, FAVOR VERIFICAR O SEU STATUS >> {STATUS}");

// With no statuses given, as in both present uses, it covers whatever the rows before it did not,
// so it belongs at the end of a table.
Row cannotBePacked(std::vector<int> spk = {}) {
    return {std::move(spk), Act::Refuse, QStringLiteral("Ordem de Serviço-Não Pode Ser Embalada ,Por Favor Verifique O Status do Processo >> {STATUS}"),
            {}, ui::vbInformation, kTituloValidacao + QStringLiteral("172")};
}
// Without statuses this admits everything that reaches it: the whole of steps 215 and 216, and at
// step 1 whatever was not refused earlier.
Row admit(std::vector<int> spk = {}) { return {std::move(spk), Act::Admit, {}}; }
// A step using this needs its own entry in pendingChecks(), or the check would run on default
// values.
Row pending(std::vector<int> spk) { return {std::move(spk), Act::Pending, {}}; }
Row refuse(std::vector<int> spk, const QString& text) { return {std::move(spk), Act::Refuse, text}; }

// Row order is part of the rule, since the first match wins and the row with empty lists must come
// last. At step 800, type 3 in status 144 is admitted, type 3 in another status meets the second
// row, and type 5 falls to the third even in status 144. Each table ends in a row that catches the
// remaining cases.
const QHash<int, std::vector<Row>>& stepTables() {
    static const QHash<int, std::vector<Row>> t = {
        {213, {admit({451}), refuse({32, 358}, kRecusadoEmbalagem), refuse({463, 464, 465}, kAguardaVolume),
               refuse({499}, kRecebidoA), refuse({500}, kEnviadoExpedicao),
               refuse({905}, QStringLiteral("ESTE RME FOI RECUSADO E SEU PROCESSO JA FOI ENCERRADO -  STATUS >> {STATUS}")),
               refuse({999}, kEncerradoPorA),
               refuse({}, QStringLiteral("POR FAVOR VERIFIQUE O STATUS DO RME - RME NÃO ESTA APTO A SER LIBERADO PELA EMBALAGEM , FAVOR VERIFICAR O SEU STATUS >> {STATUS}"))}},
        {214, {pending({497}), refuse({451}, kAguardaEmbalagem),
               refuse({125}, QStringLiteral("RME JA FOI ENVIADO PARA ESTOQUE  , FAVOR VERIFICAR O SEU STATUS >> {STATUS}")),
               refuse({463, 464, 465}, kAguardaVolume), refuse({905}, kNaoConforme), refuse({999}, kJaEncerrado),
               refuse({}, QStringLiteral("RME NÃO E VALIDO,POR FAVOR VERIFIQUE O STATUS DO PROCESSO -> {STATUS}"))}},
        {215, {admit()}},
        {216, {admit()}},
        {206, {pending({350}),
               {{}, Act::Refuse,
                QStringLiteral("O Status do Processo Atual (STATUS)>>{STATUS}  Não Se Refere ao Status Deste Processo Selecionado, Por Favor Verifique o Status da - OS>> {STATUS}- "),
                {}, ui::vbExclamation, kTituloValidacao + QStringLiteral("003 - Usuario")}}},
        {1, {admit({490}), refuse({451}, kAguardaEmbalagem),
             refuse({500}, QStringLiteral("RME JA FOI ENVIADO PARA EXPEDIÇÃO  , FAVOR VERIFICAR O SEU STATUS >> {STATUS}")),
             refuse({32, 358}, kRecusadoEmbalagem), refuse({463, 464, 465}, kAguardaVolume), refuse({905}, kNaoConforme),
             refuse({999}, kJaEncerrado), admit()}},
        {9420, {admit({289, 290, 350}), cannotBePacked()}},
        {225, {pending({289}), cannotBePacked()}},
        {785, {admit({104}), refuse({999}, QStringLiteral("RME Ja Encerrado")),
               refuse({}, QStringLiteral("RME Não e Valido Por Favor Verifique o Status do Processo {STATUS}"))}},
        {800, {{{144}, Act::Admit, {}, {2, 3, 6}},
               {{}, Act::Refuse, QStringLiteral("RME NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS {STATUS}"), {2, 3, 6}},
               refuse({}, QStringLiteral("RME NÃO E VALIDO , ESTE RME REFERE AO RME COM DESTINO AO ESTOQUE ,POR FAVOR UTILIZE A OPÇÃO => EQ04-RECEBER MATERIAL DA EMBALAGEM ->POR FAVOR VERIFIQUE O STATUS {STATUS}"))}},
        {219, {pending({500}), refuse({451}, QStringLiteral("POR FAVOR VERIFIQUE ,E RME AGUARDA A EMBALAGEM LIBERAR")),
               refuse({452, 453, 454, 455, 456, 457}, kRecebidoB), refuse({499}, kRecebidoA), refuse({990, 905}, kEncerradoB),
               {{}, Act::Refuse, QStringLiteral("POR FAVOR VERIFIQUE !!!!!! ESTE RME NÃO ESTA APTO A SER RECEBIDO PELA EXPEDIÇÃO -VER STATUS {STATUS}"),
                {}, ui::vbOKOnly, QString()}}},
    };
    return t;
}

// Steps whose every refusal refuses the screen's check by itself (the others leave it to the screen).
bool refusesCheck(int pke) { return pke == 206 || pke == 225 || pke == 9420; }

// Keeps RMEs of one day from overtaking the waiting RMEs of an earlier day.
struct PendingCheck {
    // The status in which RMEs wait for this step; the lowest-numbered one there is the head of
    // the queue.
    int queueStatus;
    bool activeOnly;      // queue and requested row: SIT_REG 'E' only
    bool byReleaseDate;   // dates are the release dates of the position rows
    // The limit itself is the DIAS_RME setting, passed to heldBack() by its caller.
    bool dayLimit;        // late after DIAS_RME days; otherwise late on any other day
    QString opening;
    QString closing;
};

// Holds an entry for step 1 and for each step with a Pending row. Steps 206, 225 and 214 share
// their wording but watch different queues, and 214 applies no day limit.
const QHash<int, PendingCheck>& pendingChecks() {
    static const QString open206 = QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO PARA EXPEDIÇÃO ,LIBERE O MAIS ANTIGO RME  NR >> ");
    static const QString close206 = QStringLiteral("  PARA PODER PROSSEGUIR ENCAMINHAR OS DEMAIS A EXPEDIÇÃO");
    static const QHash<int, PendingCheck> p = {
        {1, {451, true, false, true, QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO LIBERAÇÃO ,LIBERE O RME NR >> "),
             QStringLiteral("  PARA PODER PROSSEGUIR LIBERANDO OS DEMAIS")}},
        {206, {350, false, false, true, open206, close206}},
        {225, {289, false, false, true, open206, close206}},
        {214, {497, false, false, false, open206, close206}},
        {219, {500, true, true, false, QStringLiteral("POR FAVOR VERIFIQUE ,EXISTE RME PENDENTE DE DIAS ANTERIORES AGUARDANDO O RECEBIMENTO DA EXPEDIÇÃO ,LIBERE O MAIS ANTIGO RME  NR >> "),
               QStringLiteral("  PARA PODER PROSSEGUIR RECEBENDO OS DEMAIS")}},
    };
    return p;
}

// The refusal when the check holds the RME back, or none.
std::optional<Refusal> heldBack(int pke, qint64 rme, qint64 limit) {
    // Const lookup in a QHash returns a copy, which this reference keeps alive until the function
    // ends.
    const PendingCheck& c = pendingChecks()[pke];
    db::Recordset first;
    // The head of the queue is found by RME number, not by date; its date alone then decides
    // whether the queue is late.
    if (c.byReleaseDate)
        first.Open(QStringLiteral("SELECT A.RME, B.DT_LRME AS DT FROM VIZOR_RME A LEFT JOIN VIZOR_RME_POSICAO B ON B.RME = A.RME"
                                  " WHERE A.SIT_REG = 'E' AND A.SPK = ? ORDER BY A.RME, B.ID LIMIT 1"),
                   {c.queueStatus});
    else
        first.Open(QStringLiteral("SELECT RME, DT_EM AS DT FROM VIZOR_RME WHERE SPK = ?") +
                       (c.activeOnly ? QStringLiteral(" AND SIT_REG = 'E'") : QString()) + QStringLiteral(" ORDER BY RME LIMIT 1"),
                   {c.queueStatus});
    // An empty queue holds nobody back, and neither does a head without a valid date.
    if (first.EOF_()) return std::nullopt;
    const QDate firstDate = dateOf(first["DT"]);
    if (!firstDate.isValid()) return std::nullopt;
    // With a limit of 2, a head dated the 10th is not yet late on the 12th (2 > 2 fails) but is on
    // the 13th. A limit of 0 makes any earlier day late. Without the day limit, a date other than
    // the working date is enough.
    const bool late = c.dayLimit ? firstDate.daysTo(login::workingDate()) > limit : dateText(first["DT"]) != login::workingDateText();
    if (!late) return std::nullopt;

    // The requested RME's date comes from the same column as the head's, release or issue, so that
    // the two can be compared.
    const QVariant own = c.byReleaseDate
        ? db::scalar(QStringLiteral("SELECT DT_LRME FROM VIZOR_RME_POSICAO WHERE RME = ? AND SIT_REG = 'E' ORDER BY ID LIMIT 1"), {rme})
        : db::scalar(QStringLiteral("SELECT DT_EM FROM VIZOR_RME WHERE RME = ?") + (c.activeOnly ? QStringLiteral(" AND SIT_REG = 'E'") : QString()) +
                         QStringLiteral(" LIMIT 1"),
                     {rme});
    const QString ownDate = dateText(db::Field(own));
    // An RME of the same date as the head passes, and so does the head itself; otherwise a late
    // queue could never be worked off. An RME without a date is not held back either.
    if (ownDate.isEmpty() || ownDate == dateText(first["DT"])) return std::nullopt;
    // Names the head of the queue and its date, so the user knows which RME to release first.
    return Refusal{c.opening + textOf(first["RME"]) + QStringLiteral(" EMISSAO ") + dateText(first["DT"]) + c.closing, ui::vbInformation,
                   kTituloValidacao + QStringLiteral("999999"), refusesCheck(pke)};
}

// The stamp's user: the shared lookup opens and closes the main connection itself.
QString userName(const db::Field& code) { return OBTER_NOME_USUARIO(code.isNull() ? 0 : code.toLong()); }

// The time column may arrive as a QTime or as another type; only a QTime is formatted here, and
// other values keep their own text form.
QString timeText(const db::Field& f) {
    if (f.isNull()) return QString();
    const QVariant v = f.value();
    if (v.metaType().id() == QMetaType::QTime) return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toString();
}

// Turns a placeholder into a column of the loaded row: the first letter picks the stamp and the
// ending picks the prefix, so R_DATE reads DT_RRME and F_USER looks up the name for CF_FRME. An
// unknown token becomes empty text.
QString resolve(const db::Recordset& rs, const QString& token) {
    if (token == QLatin1String("STATUS")) return textOf(rs["STATUS"]);
    static const QHash<QChar, QString> stamps = {{QLatin1Char('R'), QStringLiteral("RRME")},
                                                 {QLatin1Char('L'), QStringLiteral("LRME")},
                                                 {QLatin1Char('F'), QStringLiteral("FRME")}};
    const QString stamp = stamps.value(token.at(0));
    if (stamp.isEmpty()) return QString();
    if (token.endsWith(QLatin1String("_USER"))) return userName(rs[QStringLiteral("CF_") + stamp]);
    if (token.endsWith(QLatin1String("_DATE"))) return dateText(rs[QStringLiteral("DT_") + stamp]);
    if (token.endsWith(QLatin1String("_TIME"))) return timeText(rs[QStringLiteral("HR_") + stamp]);
    return QString();
}

// An empty list matches even a field without a value, while a list with entries never does. An RME
// with no status therefore reaches only the rows open to any status.
bool covers(const std::vector<int>& list, const db::Field& f) {
    if (list.empty()) return true;
    if (!hasValue(f)) return false;
    const qint64 v = f.toLong();
    return std::find(list.begin(), list.end(), v) != list.end();
}

} // namespace

rules::Ruling VALIDAR_PROCESSO_RME(int pke, qint64 rme) {
    // The day limit lives in another database, so it is read and that connection closed before the
    // main one is opened.
    db::ABRIR_CONEXAO(QStringLiteral("PELUMA"));
    const QVariant limitValue = db::scalar(QStringLiteral("SELECT DIAS_RME FROM PELUMA_VIZOR LIMIT 1"));
    db::FECHAR_CONEXAO();
    // A missing setting counts as 0 days, the strictest limit.
    const qint64 limit = limitValue.isNull() ? 0 : limitValue.toLongLong();

    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // The LEFT JOINs keep an RME that has no position row or no status text; its placeholders then
    // come out empty. With several position rows, the one with the lowest ID supplies the stamps.
    db::Recordset rs(QStringLiteral(
                         "SELECT A.RME, A.IDtRME, A.SPK, A.SIT_REG, A.DT_EM, Z.STATUS, B.CF_RRME, B.DT_RRME, B.HR_RRME,"
                         " B.CF_LRME, B.DT_LRME, B.HR_LRME, B.CF_FRME, B.DT_FRME, B.HR_FRME"
                         " FROM VIZOR_RME A"
                         " LEFT JOIN VIZOR_RME_POSICAO B ON B.RME = A.RME"
                         " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
                         " WHERE A.SIT_REG = 'E' AND A.RME = ? ORDER BY B.ID LIMIT 1"),
                     {rme});
    // An RME that is absent or not in SIT_REG 'E' is refused at every step, with the last flag
    // false even for the steps in refusesCheck().
    if (rs.EOF_())
        return Refusal{QStringLiteral("RME NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,OU SE O MESMO NÃO FOI EXCLUIDO "),
                       ui::vbInformation, QString(), false};
    // Step 1 holds back RMEs of other days before its status rule.
    if (pke == 1)
        if (auto held = heldBack(1, rme, limit)) return *held;

    const auto table = stepTables().constFind(pke);
    if (table != stepTables().constEnd()) {
        for (const Row& row : *table) {
            // Type and status must both fit, otherwise the next row is tried.
            if (!covers(row.types, rs["IDtRME"]) || !covers(row.spk, rs["SPK"])) continue;
            // When the queue does not hold the RME back, control runs on to the break and the RME
            // is admitted.
            if (row.act == Act::Pending)
                if (auto held = heldBack(pke, rme, limit)) return *held;
            // Placeholders are filled only now, so user names are looked up just for a text that
            // is really shown.
            if (row.act == Act::Refuse)
                return filled(Refusal{row.text, row.style, row.title, refusesCheck(pke)}, [&](const QString& t) { return resolve(rs, t); });
            // Ends the search at the first matching row; without it an admitted RME would go on to
            // the refusal that closes most tables.
            break;
        }
    }
    db::FECHAR_CONEXAO();
    return {};
}
