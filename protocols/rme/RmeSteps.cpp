/*
 * Answers what the screen should do for a department and step, from constant tables and chains of
 * comparisons. The functions keep no state and need no order of calls, but they must agree on the
 * same step codes: the queue test decides first inside the step offer, and the receiving steps are
 * read by both the type list and the stage list. Many answers need the department as well as the
 * step, since a code such as 207 means a different destination in production and in stock. A code
 * without a rule generally falls through to an empty or default answer.
 */
#include "protocols/rme/RmeSteps.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <utility>

namespace rme {

namespace {

using enum Dept;

bool in(int v, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), v) != list.end(); }
bool in(Dept v, std::initializer_list<Dept> list) { return std::find(list.begin(), list.end(), v) != list.end(); }
// An empty optional equals no value, so an RME without a type matches no code.
bool isType(std::optional<qint64> type, qint64 code) { return type == code; }

// Shared by the route functions below, so type 6 and quality step 5952 put the same three texts on
// the labels. Type 25 has spellings of its own and does not use these.
const QString kTessirondoCq = QStringLiteral("Depto .: 14-TESSIRONDO Setor .:8-CQ");
const QString kVizorEmbalagem = QStringLiteral("Depto .: 19-VIZOR Setor .:11-EMBALAGEM");
const QString kEstoqueEstoque = QStringLiteral("Depto .: 12-ESTOQUE Setor .:7-ESTOQUE");
const QString kCtrlProducaoRstr = QStringLiteral("Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR");
const QString kLaboratorioInterno = QStringLiteral("Depto .: 4-LABORATORIO INTERNO ");   // the trailing blank is the system's
const QString kNaoTem = QStringLiteral("NÃO TEM");
// The one step known by its name only.
const QString kRecebeExpedicao = QStringLiteral("EX01-RECEBER MATERIAL P/EXPEDIÇÃO");

// The receiving steps and the department each receives as (table A of the type lists).
const QHash<int, QString>& receivingSteps() {
    // Looked up by step alone, without the department. A code added here must also go into
    // isQueueStep, or offerOf would treat it as a sending step.
    static const QHash<int, QString> t = {
        {206, QStringLiteral("GARVO")},          {217, QStringLiteral("EXPEDIÇÃO")},  {221, QStringLiteral("ESTOQUE")},
        {225, QStringLiteral("LABORATORIO")},    {1541, QStringLiteral("FERRAMENTARIA")}, {5950, QStringLiteral("TESSIRONDO")},
    };
    return t;
}

// The sending steps of each department: its flag column and the destination of each step.
struct Sender {
    // The name of the column that must hold "S" for a type this department may send.
    QString flag;
    QHash<int, QString> destinations;
};
// By department code.
const QHash<int, Sender>& senders() {
    // Step codes are unique only within a department: 208 goes to ESTOQUE from production but to
    // TESSIRONDO from stock. Packaging has no entry, as its types are chosen by passage.
    static const QHash<int, Sender> t = {
        {int(Producao), {QStringLiteral("GARVO"),
                    {{207, QStringLiteral("EXPEDICAO")}, {208, QStringLiteral("ESTOQUE")}, {209, QStringLiteral("LABORATORIO")},
                     {210, QStringLiteral("TESSIRONDO")}, {211, QStringLiteral("FERRAMENTARIA")}}}},
        {int(Expedicao), {QStringLiteral("EXP"), {{218, QStringLiteral("GARVO")}, {219, QStringLiteral("TESSIRONDO")}}}},
        {int(Estoque), {QStringLiteral("ESTQ"), {{207, QStringLiteral("LABORATORIO")}, {208, QStringLiteral("TESSIRONDO")}}}},
        {int(Qualidade), {QStringLiteral("VELDO"),
                     {{5951, QStringLiteral("GARVO")}, {5952, QStringLiteral("ESTOQUE")}, {5953, QStringLiteral("LABORATORIO")},
                      {5954, QStringLiteral("ESTOQUE")}, {5955, QStringLiteral("EXPEDIÇÃO")}, {5956, QStringLiteral("LABORATORIO")},
                      {5957, QStringLiteral("FERRAMENTARIA")}}}},
        {int(Laboratorio), {QStringLiteral("LABO"),
                       {{226, QStringLiteral("GARVO")}, {227, QStringLiteral("TESSIRONDO")}, {228, QStringLiteral("ESTOQUE")},
                        {229, QStringLiteral("FERRAMENTARIA")}}}},
        {int(Ferramentaria), {QStringLiteral("FERT"),
                         {{1542, QStringLiteral("LABORATORIO")}, {1543, QStringLiteral("GARVO")}, {1544, QStringLiteral("TESSIRONDO")},
                          {1545, QStringLiteral("ESTOQUE")}}}},
    };
    return t;
}

} // namespace

// Case and blanks count: "EMBALAGEM " with a trailing blank gives Outro. None is never an answer.
Dept procedureOf(const QString& context) {
    static const QList<std::pair<QString, Dept>> table = {
        {QStringLiteral("CTRLE PRODUCAO"), Producao}, {QStringLiteral("EMBALAGEM"), Embalagem},
        {QStringLiteral("EXPEDICAO"), Expedicao},     {QStringLiteral("ESTOQUE"), Estoque},
        {QStringLiteral("TESSIRONDO"), Qualidade},    {QStringLiteral("LABORATORIO"), Laboratorio},
        {QStringLiteral("FERRAMENTARIA"), Ferramentaria}, {QStringLiteral("DETALHAR"), Detalhe},
    };
    for (const auto& [ctx, prc] : table)
        if (context == ctx) return prc;
    return Outro;
}

// The steps are production's own codes, the ones offerOf and senders() know under Producao.
const QList<DeptButton>& departmentButtons() {
    static const QList<DeptButton> b = {
        {QStringLiteral("BTEXPEDICAO"), QStringLiteral("Expedição"), 207, true},
        {QStringLiteral("BTESTOQUE"), QStringLiteral("Estoque"), 208, true},
        {QStringLiteral("BTLABORATORIO"), QStringLiteral("Laboratorio"), 209, true},
        {QStringLiteral("BTGARVO"), QStringLiteral("Garvo"), 209, false},
        {QStringLiteral("BTVELDO"), QStringLiteral("Veldo"), 210, true},
        {QStringLiteral("BTFERRAMENTARIA"), QStringLiteral("Ferra"), 211, true},
    };
    return b;
}

std::optional<Route> routeOfType(std::optional<qint64> idtRme) {
    if (isType(idtRme, 6)) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    if (isType(idtRme, 25))
        return Route{QStringLiteral("Depto .: 4-LABORATORIO INTERNO .:"), QStringLiteral("DIRETO"), QStringLiteral("Depto .: 15-CTRL PRODUÇÃO .:6-RSTR")};
    return std::nullopt;
}

// Production's sending step 209 and the laboratory's receiving step 225 are the two ends of one
// route, so both show the same texts.
std::optional<Route> routeOfShownStep(Dept prc, int pke) {
    if ((prc == Producao && pke == 209) || (prc == Laboratorio && pke == 225)) return Route{kCtrlProducaoRstr, kNaoTem, kLaboratorioInterno};
    if (prc == Qualidade && pke == 5952) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    return std::nullopt;
}

// Only sending steps matter here, so the laboratory's 225 is absent while 5956 has a route that
// routeOfShownStep does not give.
std::optional<Route> routeOfDepartment(Dept prc, int pke) {
    if (prc == Producao && pke == 209) return Route{kCtrlProducaoRstr, kNaoTem, kLaboratorioInterno};
    if (prc == Qualidade && pke == 5952) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    // The passage stays as it is; the destination has no trailing blank here.
    if (prc == Qualidade && pke == 5956) return Route{kTessirondoCq, QString(), QStringLiteral("Depto .: 4-LABORATORIO INTERNO")};
    return std::nullopt;
}

// The six receiving steps plus ten others that also work on existing RMEs.
bool isQueueStep(int pke) { return in(pke, {206, 213, 214, 215, 217, 221, 225, 1541, 5950, 212, 216, 220, 224, 230, 1546, 5959}); }

StepOffer offerOf(Dept prc, int pke) {
    StepOffer o;
    // Must come before the department branches: quality step 5950 would otherwise reach the last
    // branch there and list stock units, and laboratory step 225 would list service-order units.
    if (isQueueStep(pke)) {
        o.loader = Loader::Queue;
        return o;
    }
    if (prc == Producao) {
        static const QHash<int, qint64> types = {{207, 1}, {208, 11}, {209, 5}, {210, 13}, {211, 20}};
        // The check keeps an unlisted step from presetting type 0, which QHash::value returns for
        // a missing key.
        if (types.contains(pke)) {
            o.loader = Loader::Units;
            o.idtRme = types.value(pke);
            o.showTypeText = true;
        }
        return o;
    }
    if (prc == Qualidade) {
        if (pke == 5952 || pke == 5955) {
            o.loader = Loader::StockUnits;
            o.help = QStringLiteral("Selecione os Itens Que Deseja Enviar ");
        } else if (pke == 5953) {
            o.idtRme = 29;
        } else if (pke == 5956) {
            o.loader = Loader::Units;
            o.idtRme = 27;
            o.showTypeText = true;
        } else if (pke == 5954) {
            o.loader = Loader::StockUnits;
            o.idtRme = 6;
            o.showTypeText = true;
        } else {
            // Catches 5951, 5957 and any other quality step that is no queue step. Without a
            // preset, the text shown is that of the current type code.
            o.loader = Loader::StockUnits;
            o.showTypeText = true;
        }
        return o;
    }
    if (prc == Laboratorio) {
        o.loader = Loader::Units;
        // All the laboratory's sending steps list units, but only 226 presets a type; the others
        // keep the current one.
        if (pke == 226) {
            o.idtRme = 25;
            o.typeText = QStringLiteral("25-ORDEM DE SERVIÇO -P/TERCERIZAR CTRLEPF");
        }
        return o;
    }
    return o;
}

NewRme newRmeOf(Dept prc, int pke) {
    NewRme n;
    const QString stockAudited = QStringLiteral("6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK");
    const QString labToProduction = QStringLiteral("26-RME-LABORATORIO-CTRLE DE PRODUÇÃO");
    // Values follow the member order of NewRme: type 5 with its text, protocol 28 with its text,
    // label from the list, destination 10, service units.
    if (prc == Producao && pke == 209) {
        n = {5, QStringLiteral("5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO"), 28, QStringLiteral("28-RME-CTRLE DE PRODUÇÃO-LABORATORIO"), true, 10,
             ItemCopy::ServiceUnits};
    } else if (prc == Qualidade) {
        // Each assignment replaces the whole struct and so clears the destination and item copy.
        // That is why both are set afterwards, for example 3 and stock units for step 5952.
        if (pke == 5952) n = {6, stockAudited, 21, QStringLiteral("21-RME-TESSIRONDO-EMBALAGEM-ESTOQUE"), true};
        else if (pke == 5954) n = {6, stockAudited, 55, QStringLiteral("55-RME-TESSIRONDO-ESTOQUE"), true};
        else if (pke == 5956) n = {27, QStringLiteral("27-ORDEM DE SERVIÇO GAR P/REPARO "), 51, QStringLiteral("51-RME-TESSIRONDO-LABORATORIO"), true};
        static const QHash<int, qint64> dest = {{5951, 2}, {5952, 3}, {5953, 6}, {5954, 3}, {5955, 6}, {5956, 10}};
        // A step outside the table keeps destination none, so the screen's current one stays; a
        // plain value() would give 0.
        if (dest.contains(pke)) n.dPss = dest.value(pke);
        // Every step that lists stock units carries the marked ones; none keeps an earlier RME's items.
        if (in(pke, {5951, 5952, 5954, 5955})) n.items = ItemCopy::StockUnits;
        else if (pke == 5956) n.items = ItemCopy::ServiceUnits;
    } else if (prc == Laboratorio) {
        // The protocol pair is left empty because the next lines set it for every laboratory step.
        // They must stay below this assignment, which would wipe them.
        if (pke == 227) n = {10, QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO"), {}, {}, true};
        n.idtPss = 26;
        n.protocolText = labToProduction;
        n.typeLabelFromList = true;
        if (in(pke, {226, 227, 228, 229})) {
            n.dPss = 2;
            n.items = ItemCopy::ServiceUnits;
        }
    } else if (prc != Producao) {
        // Packaging, expedition, stock, tool room and any other opener copy the marked rows as they are.
        n.items = ItemCopy::StockUnits;
    }
    // Production steps other than 209 arrive here untouched: no presets and no items copied.
    return n;
}

TypeList typeListOf(Dept prc, int pke) {
    TypeList t;
    if (in(prc, {Producao, Expedicao, Estoque, Qualidade, Laboratorio, Ferramentaria})) {
        // Receiving comes first and selects by DESTINO alone: step 206 reads the types whose
        // DESTINO is GARVO. A sending step selects by two columns: production's 207 needs GARVO =
        // "S" and DESTINO = EXPEDICAO.
        const auto a = receivingSteps().constFind(pke);
        if (a != receivingSteps().constEnd()) {
            t.kind = TypeList::ByDestination;
            t.keyColumn = QStringLiteral("DESTINO");
            t.key = *a;
            return t;
        }
        // A named copy, because the iterator below points into its hash and would dangle on a
        // temporary.
        const Sender s = senders().value(int(prc));
        const auto b = s.destinations.constFind(pke);
        if (b != s.destinations.constEnd()) {
            t.kind = TypeList::ByFlag;
            t.keyColumn = s.flag;
            t.key = QStringLiteral("S");
            t.destination = *b;
        }
        return t;
    }
    // Packaging neither receives nor sends in the tables above, so its types are found by the
    // passage column. Its other steps, such as 212 or 216, answer Keep.
    if (prc == Embalagem && in(pke, {213, 214, 215})) {
        t.kind = TypeList::ByPassage;
        t.keyColumn = QStringLiteral("PASSAGEM");
        t.key = QStringLiteral("EMBALAGEM");
    }
    return t;
}

bool listsQuerySectors(Dept prc) { return prc == Qualidade || prc == Laboratorio; }

StageList stageListOf(Dept prc, int pke) {
    // The step decides before the department, so another opener at step 206 still gets the
    // destination positions and sees the reversal reasons only for steps the first three tests
    // leave over.
    if (receivingSteps().contains(pke)) return StageList::DestinationPosition;
    if (pke == 213) return StageList::PassagePosition;
    if (in(pke, {212, 216, 220, 224, 230, 1546, 5959})) return StageList::RefusalSituation;
    if (prc == Outro) return StageList::ReversalReasons;
    return StageList::DeliveryAndDispatch;
}

// None widens the queue rather than emptying it: expedition's step 217 has no case here and so
// lists every active RME. A new queue step needs a case if it should wait for one status.
std::optional<int> queueStatusOf(Dept prc, int pke) {
    switch (prc) {
    case Producao:
        if (pke == 206) return 350;
        if (pke == 212) return 349;
        break;
    case Embalagem:
        if (pke == 213) return 451;
        if (pke == 214 || pke == 215) return 497;
        if (pke == 216) return 498;
        break;
    case Estoque:
        if (pke == 799 || pke == 801) return 125;
        if (pke == 221) return 144;
        break;
    case Qualidade:
        if (pke == 5950) return 439;
        break;
    case Laboratorio:
        if (pke == 225) return 289;
        if (pke == 230) return 288;
        break;
    default: break;
    }
    return std::nullopt;
}

std::optional<int> unitStatusOf(Dept prc, int pke, std::optional<qint64> idtRme) {
    if (prc == Producao) {
        if (pke == 207) return 360;
        if (pke == 208) return 361;
        if (pke == 209) {
            // Step 209 depends on the type: 5 gives 330 and 8 gives 301, while any other type or
            // none gives no status.
            if (isType(idtRme, 5)) return 330;
            if (isType(idtRme, 8)) return 301;
            return std::nullopt;
        }
        if (pke == 210) return 368;
        if (pke == 211) return 301;
        return std::nullopt;
    }
    if (prc == Qualidade) return 431;
    if (prc == Laboratorio) {
        if (pke == 226) {
            static const QHash<qint64, int> byType = {{9, 258}, {10, 257}, {25, 256}, {26, 259}};
            // The empty type is tested before it is dereferenced, and an unlisted type gives none
            // instead of status 0. With type 25, which offerOf presets for this step, the answer
            // is 256.
            if (!idtRme || !byType.contains(*idtRme)) return std::nullopt;
            return byType.value(*idtRme);
        }
        if (pke == 227) return 285;
        if (pke == 228) return 283;
        if (pke == 229) return 284;
    }
    return std::nullopt;
}

StockUnits stockUnitsOf(int pke) {
    StockUnits s;
    // Source and status are chosen separately, so they can differ: 5950 has the inspection source
    // without a status, and 5957 has the same source with 431 instead of 441.
    if (in(pke, {5950, 5951, 5952, 5954, 5956, 5957})) s.source = StockUnits::Inspection;
    else if (pke == 5955) s.source = StockUnits::OrderLinks;
    if (in(pke, {5951, 5952, 5954, 5956})) s.spk = 441;
    else if (pke == 5955) s.spk = 442;
    else if (pke == 5957) s.spk = 431;
    return s;
}

Click clickOf(Dept prc, int pke, const QString& stepText) {
    if (prc == Producao) return pke == 209 ? Click::Mark : Click::Open;
    if (prc == Embalagem) return in(pke, {213, 214}) ? Click::Open : Click::Nothing;
    if (prc == Expedicao || prc == Ferramentaria) return Click::Nothing;
    if (prc == Estoque) return pke == 221 ? Click::Open : Click::Nothing;
    if (prc == Qualidade) return in(pke, {5950, 5959}) ? Click::Open : Click::Mark;
    if (prc == Laboratorio) return pke == 225 ? Click::Open : Click::Mark;
    // Reached only by openers outside the seven departments above, for whom the step alone
    // decides. Step 5950 marks here, though it opens for quality control.
    if (in(pke, {212, 221})) return Click::Open;
    if (pke == 5950) return Click::Mark;
    if (stepText == kRecebeExpedicao) return Click::NumberOnly;
    return Click::Nothing;
}

DestinationEffect destinationEffectOf(Dept prc, int pke, std::optional<qint64> dPss) {
    DestinationEffect e;
    if (prc == Producao) {
        // Destination 3 presets department 12 and leaves it open to change; 10 presets department
        // 4 and locks it. Any other destination, or none, offers an empty choice.
        if (dPss == 3) e.presetDepartment = 12;
        else if (dPss == 10) {
            e.disableDepartment = true;
            e.presetDepartment = 4;
        } else {
            e.emptyChoice = true;
        }
    } else if (prc == Qualidade) {
        if (in(pke, {5951, 5952, 5955})) {
            if (dPss == 3) e.presetDepartment = 12;
            else e.emptyChoice = true;
            // The sector opens for these steps whichever destination was chosen.
            e.enableSector = true;
        } else if (pke == 5956) {
            // Step 5956 has a fixed department, so the chosen destination is not looked at.
            e.disableDepartment = true;
            e.presetDepartment = 4;
        }
    }
    return e;
}

ShownTabs shownTabsOf(Dept prc, int pke) {
    ShownTabs t;
    // Quality control receives an RME at the destination too: its position releases or refuses it.
    if (prc == Producao || prc == Laboratorio || (prc == Qualidade && pke == 5950)) t.destination = true;
    else if (prc == Expedicao || prc == Estoque) t.passageBoth = t.destination = true;
    else if (prc == Embalagem && pke == 213) t.passageReceipt = true;
    else if (prc == Embalagem && pke == 214) t.passageHandOn = true;
    return t;
}

} // namespace rme
