// Expedition-protocol (RMX) gate.
#include "rules/expedition/RmxGate.h"
#include "common/LoginContext.h"
#include "common/RuleEngine.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "db/Sql.h"
#include "base/MessageStyles.h"

using namespace rules;

namespace {

// These two names are the fields the rules read from the row, so the query in VALIDAR_PROCESSO_RMX
// has to keep selecting both under these names.
const QString SPK = QStringLiteral("SPK");
const QString TIPO = QStringLiteral("IDtRMX");

// The texts arrive as plain char pointers with accented letters, hence the explicit UTF-8
// conversion. Every box built here carries number 176.
Refusal box176(const char* text) { return {QString::fromUtf8(text), ui::vbInformation, numbered(176)}; }

// Per step: the type test first, then the status test; a step with no row is admitted.
const QVector<Rule>& rmxRules() {
    // {STATUS} is a placeholder; its value is handed to judge together with the row.
    static const Refusal invalid = box176("RMX NÃO E VALIDO , POR FAVOR VERIFIQUE O STATUS {STATUS}");
    static const Refusal stock = box176("RMX NÃO E VALIDO , ESTE RMX REFERE AO RMX DO ESTOQUE PARA EXPEDIÇÃO ,POR FAVOR VERIFIQUE O STATUS {STATUS}");
    // A row pairs steps with the condition that refuses them: step 1224 at SPK 470 meets noneOf
    // {501} and gets the `invalid` box. Order matters within a step. For 3381 and 3382, types 5
    // and 3 have their own texts and must come before the general noneOf {1, 2} row, which would
    // otherwise catch them first.
    static const QVector<Rule> t = {
        {{1224, 1225}, {noneOf(SPK, {501})}, invalid},
        {{1226, 1227}, {noneOf(TIPO, {1, 3, 5})}, stock},
        {{1226}, {noneOf(SPK, {470})}, invalid},
        {{1227}, {noneOf(SPK, {475})}, invalid},
        {{1788}, {noneOf(SPK, {115})}, box176("RMX Não e Válido, Por Favor Verifique o Status >>> {STATUS}")},
        {{9232}, {is(TIPO, {5})}, stock},
        {{9232}, {noneOf(SPK, {502})}, invalid},
        {{9233}, {noneOf(TIPO, {1})}, stock},
        {{9233}, {noneOf(SPK, {470})}, invalid},
        {{1221}, {noneOf(SPK, {473})}, invalid},
        {{1222}, {noneOf(SPK, {480, 515})}, invalid},
        {{9236}, {noneOf(SPK, {470, 474, 475, 501, 502, 510, 511})}, invalid},
        {{2860}, {noneOf(SPK, {470, 485})}, box176("RMX NÃO ESTA APTO A SER ESTORNADO O SEU ENVIO , POR FAVOR VERIFIQUE O STATUS {STATUS}")},
        {{2861}, {noneOf(TIPO, {5})}, box176("RMX NÃO E UM RMX DE ESTOQUE ")},
        {{2861}, {above(SPK, 600)}, invalid},
        {{3381, 3382}, {is(TIPO, {5})}, box176("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE ")},
        {{3381, 3382}, {is(TIPO, {3})}, box176("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE REMESSA ")},
        {{3381, 3382}, {noneOf(TIPO, {1, 2})}, box176("PARA REIMPRESSÃO UILIZE O FORMULARIO CMER RMX DO SISTEMA DE EMISSÃO ")},
        {{3381, 3382}, {above(SPK, 600)}, invalid},
        {{9663, 9664}, {noneOf(TIPO, {3})},
         box176("PARA REIMPRESSÃO DE ETIQUETAS DE PRODUTOS DO ESTOQUE -UILIZE O FORMULARIO CMER RMX DO SISTEMA DE ESTOQUE ")},
        {{9663, 9664}, {above(SPK, 600)}, invalid},
        {{9850}, {noneOf(SPK, {478})}, invalid},
    };
    return t;
}

// `step` is compared with the requested pke and `queue` is the SPK searched for a waiting RMX. The
// message is opening, days waited, middle, RMX number, closing, so the pieces carry their own
// blanks.
struct PendingVariant {
    int step, queue;
    const char *opening, *middle, *closing;
};

const PendingVariant kPending[] = {
    {1226, 470, "POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA ", " DIAS - POR FAVOR RECEBA ESTE RMX NA EMBALAGEM - RMX  NR >>>> ",
     " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "},
    {1227, 474, "POR FAVOR VERIFIQUE ,EXISTE RMX PENDENTE HA ", " DIAS - POR FAVOR ENVIE ESTE RMX PARA EXPEDIÇÃO - RMX  NR >>>> ",
     " LIBERE O PARA A LIBERAÇÃO DOS DEMAIS "},
    {1224, 501, "POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA  HA ",
     " DIAS - POR FAVOR RECEBA PRIMEIRO ESTE RMX NA EXPEDIÇÃO - RMX  NR >>>> ", " LOGO APOS , O SISTEMA LIBERA OS DEMAIS "},
    {1222, 480, "POR FAVOR VERIFIQUE ,EXISTE RMX MAIS ANTIGOS PENDENTES NO SISTEMA PARA SEREM ENVIADOS - HA ",
     " DIAS - POR FAVOR ENVIE PRIMEIRO ESTE RMX  NR >>>> ", " LOGO APOS, O SISTEMA LIBERA OS DEMAIS "},
};

// The lowest-numbered RMX at the step's queue status holds later ones back once it has
// waited longer than the day limit, counted up to the requested RMX's own issue date.
std::optional<Refusal> heldBackByPending(const PendingVariant& v, qint64 dayLimit, const db::Field& issued) {
    // The wait is measured up to this date, not up to today. Without a valid issue date there is
    // nothing to measure and the RMX is not held.
    const QDate own = dateOf(issued);
    if (!own.isValid()) return std::nullopt;
    // Picks by lowest RMX number, not by oldest date, and looks at that one row only. It may be
    // the requested RMX itself, in which case the wait is 0 days.
    db::Recordset q(QStringLiteral("SELECT RMX, DT_EM FROM VIZOR_RMX WHERE SIT_REG = 'E' AND SPK = ? ORDER BY RMX LIMIT 1"), {v.queue});
    if (q.EOF_()) return std::nullopt;
    const QDate first = dateOf(q[QStringLiteral("DT_EM")]);
    // An RMX issued on the working date does not hold others back. Both sides are compared as
    // text, so ddmmyyyy and workingDateText must keep the same format.
    if (!first.isValid() || ddmmyyyy(first) == login::workingDateText()) return std::nullopt;
    const qint64 days = first.daysTo(own);
    // The limit itself still passes. If the first was issued on the 1st and the requested one on
    // the 11th of the same month, days is 10: a limit of 10 lets it through, a limit of 9 holds
    // it. A first RMX issued later than the requested one gives a negative count and passes.
    if (days <= dayLimit) return std::nullopt;
    return Refusal{QString::fromUtf8(v.opening) + QString::number(days) + QString::fromUtf8(v.middle) + q[QStringLiteral("RMX")].toString() +
                       QString::fromUtf8(v.closing),
                   ui::vbInformation, numbered(176)};
}

} // namespace

// Checks in order: the RMX exists, no earlier one is holding it back, then the type and status
// rules. The first failure decides which box the user sees.
Ruling VALIDAR_PROCESSO_RMX(int pke, qint64 rmx) {
    const qint64 dayLimit = OBTER_PELUMA_NUMERO(QStringLiteral("PELUMA_VIZOR"), QStringLiteral("DIAS_RMX"), login::registeredCompany());
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    // The LEFT JOIN keeps an RMX whose SPK has no entry in ZTR_STATUS; only its status text is
    // then null.
    db::Recordset row(QStringLiteral("SELECT C.RMX, C.IDtRMX, C.IDtPSS, C.QTD_I, C.QTD_TotI, C.DT_EM, C.HR_EM, C.CUS, C.SPK, S.STATUS "
                                     "FROM VIZOR_RMX C LEFT JOIN ZTR_STATUS S ON S.SPK = C.SPK "
                                     "WHERE C.SIT_REG = 'E' AND C.RMX = ? LIMIT 1"),
                      {rmx});
    if (row.EOF_())
        return Refusal{QStringLiteral("RMX NÃO LOCALIZADO-O PROTOCOLO INFORMADO NÃO FOI LOCALIZADO ,POR FAVOR VERIFIQUE SE O PROTOCOLO DIGITADO ESTA CORRETO,"
                                      "OU SE O MESMO NÃO FOI EXCLUIDO "),
                       ui::vbInformation};
    // Runs before the rules, so a held RMX is reported as held even when its own type or status
    // would be refused too. Steps not in kPending go straight on to the rules.
    for (const PendingVariant& v : kPending)
        if (v.step == pke)
            if (auto held = heldBackByPending(v, dayLimit, row[QStringLiteral("DT_EM")])) return *held;
    return judge(rmxRules(), pke, row, {{QStringLiteral("STATUS"), textOf(row[QStringLiteral("STATUS")])}});
}
