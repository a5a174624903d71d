#include "protocols/rme/RmeSteps.h"
#include "common/step/Parse.h"

#include <QHash>
#include <utility>

namespace rme {

namespace {

bool in(const QString& v, std::initializer_list<const char*> list) {
    for (const char* s : list)
        if (v == QLatin1String(s)) return true;
    return false;
}

// A step code as a number; 0 for an empty or unreadable text.
int number(const QString& t) {
    const qint64 v = parse::whole(t).value_or(0);
    return v >= INT_MIN && v <= INT_MAX ? int(v) : 0;
}

const QString kTessirondoCq = QStringLiteral("Depto .: 14-TESSIRONDO Setor .:8-CQ");
const QString kVizorEmbalagem = QStringLiteral("Depto .: 19-VIZOR Setor .:11-EMBALAGEM");
const QString kEstoqueEstoque = QStringLiteral("Depto .: 12-ESTOQUE Setor .:7-ESTOQUE");
const QString kCtrlProducaoRstr = QStringLiteral("Depto .: 15-CTRL PRODUÇÃO Setor .:6-RSTR");
const QString kLaboratorioInterno = QStringLiteral("Depto .: 4-LABORATORIO INTERNO ");   // the trailing blank is the system's
const QString kNaoTem = QStringLiteral("NÃO TEM");

// The receiving steps and the department each receives as (table A of the type lists).
const QHash<QString, QString>& receivingSteps() {
    static const QHash<QString, QString> t = {
        {QStringLiteral("206"), QStringLiteral("GARVO")},       {QStringLiteral("217"), QStringLiteral("EXPEDIÇÃO")},
        {QStringLiteral("221"), QStringLiteral("ESTOQUE")},     {QStringLiteral("225"), QStringLiteral("LABORATORIO")},
        {QStringLiteral("1541"), QStringLiteral("FERRAMENTARIA")}, {QStringLiteral("5950"), QStringLiteral("TESSIRONDO")},
    };
    return t;
}

// The sending steps of each department: its flag column and the destination of each step.
struct Sender {
    QString flag;
    QHash<QString, QString> destinations;
};
const QHash<QString, Sender>& senders() {
    static const QHash<QString, Sender> t = {
        {kProducao, {QStringLiteral("GARVO"),
                     {{QStringLiteral("207"), QStringLiteral("EXPEDICAO")}, {QStringLiteral("208"), QStringLiteral("ESTOQUE")},
                      {QStringLiteral("209"), QStringLiteral("LABORATORIO")}, {QStringLiteral("210"), QStringLiteral("TESSIRONDO")},
                      {QStringLiteral("211"), QStringLiteral("FERRAMENTARIA")}}}},
        {kExpedicao, {QStringLiteral("EXP"), {{QStringLiteral("218"), QStringLiteral("GARVO")}, {QStringLiteral("219"), QStringLiteral("TESSIRONDO")}}}},
        {kEstoque, {QStringLiteral("ESTQ"), {{QStringLiteral("207"), QStringLiteral("LABORATORIO")}, {QStringLiteral("208"), QStringLiteral("TESSIRONDO")}}}},
        {kQualidade, {QStringLiteral("VELDO"),
                      {{QStringLiteral("5951"), QStringLiteral("GARVO")}, {QStringLiteral("5952"), QStringLiteral("ESTOQUE")},
                       {QStringLiteral("5953"), QStringLiteral("LABORATORIO")}, {QStringLiteral("5954"), QStringLiteral("ESTOQUE")},
                       {QStringLiteral("5955"), QStringLiteral("EXPEDIÇÃO")}, {QStringLiteral("5956"), QStringLiteral("LABORATORIO")},
                       {QStringLiteral("5957"), QStringLiteral("FERRAMENTARIA")}}}},
        {kLaboratorio, {QStringLiteral("LABO"),
                        {{QStringLiteral("226"), QStringLiteral("GARVO")}, {QStringLiteral("227"), QStringLiteral("TESSIRONDO")},
                         {QStringLiteral("228"), QStringLiteral("ESTOQUE")}, {QStringLiteral("229"), QStringLiteral("FERRAMENTARIA")}}}},
        {kFerramentaria, {QStringLiteral("FERT"),
                          {{QStringLiteral("1542"), QStringLiteral("LABORATORIO")}, {QStringLiteral("1543"), QStringLiteral("GARVO")},
                           {QStringLiteral("1544"), QStringLiteral("TESSIRONDO")}, {QStringLiteral("1545"), QStringLiteral("ESTOQUE")}}}},
    };
    return t;
}

} // namespace

QString procedureOf(const QString& context) {
    static const QList<std::pair<QString, QString>> table = {
        {QStringLiteral("CTRLE PRODUCAO"), kProducao}, {QStringLiteral("EMBALAGEM"), kEmbalagem},
        {QStringLiteral("EXPEDICAO"), kExpedicao},     {QStringLiteral("ESTOQUE"), kEstoque},
        {QStringLiteral("TESSIRONDO"), kQualidade},    {QStringLiteral("LABORATORIO"), kLaboratorio},
        {QStringLiteral("FERRAMENTARIA"), kFerramentaria}, {QStringLiteral("DETALHAR"), kDetalhe},
    };
    for (const auto& [ctx, prc] : table)
        if (context == ctx) return prc;
    return kOutro;
}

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

std::optional<Route> routeOfType(const QString& idtRme) {
    if (idtRme == QLatin1String("6")) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    if (idtRme == QLatin1String("25"))
        return Route{QStringLiteral("Depto .: 4-LABORATORIO INTERNO .:"), QStringLiteral("DIRETO"), QStringLiteral("Depto .: 15-CTRL PRODUÇÃO .:6-RSTR")};
    return std::nullopt;
}

std::optional<Route> routeOfShownStep(const QString& prc, const QString& pke) {
    if ((prc == kProducao && pke == QLatin1String("209")) || (prc == kLaboratorio && pke == QLatin1String("225")))
        return Route{kCtrlProducaoRstr, kNaoTem, kLaboratorioInterno};
    if (prc == kQualidade && pke == QLatin1String("5952")) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    return std::nullopt;
}

std::optional<Route> routeOfDepartment(const QString& prc, const QString& pke) {
    if (prc == kProducao && pke == QLatin1String("209")) return Route{kCtrlProducaoRstr, kNaoTem, kLaboratorioInterno};
    if (prc == kQualidade && pke == QLatin1String("5952")) return Route{kTessirondoCq, kVizorEmbalagem, kEstoqueEstoque};
    // The passage stays as it is; the destination has no trailing blank here.
    if (prc == kQualidade && pke == QLatin1String("5956")) return Route{kTessirondoCq, QString(), QStringLiteral("Depto .: 4-LABORATORIO INTERNO")};
    return std::nullopt;
}

bool isQueueStep(const QString& pke) {
    return in(pke, {"206", "213", "214", "215", "217", "221", "225", "1541", "5950", "212", "216", "220", "224", "230", "1546", "5959"});
}

StepOffer offerOf(const QString& prc, const QString& pke) {
    StepOffer o;
    if (isQueueStep(pke)) {
        o.loader = Loader::Queue;
        return o;
    }
    if (prc == kProducao) {
        static const QHash<QString, QString> types = {{QStringLiteral("207"), QStringLiteral("1")}, {QStringLiteral("208"), QStringLiteral("11")},
                                                      {QStringLiteral("209"), QStringLiteral("5")}, {QStringLiteral("210"), QStringLiteral("13")},
                                                      {QStringLiteral("211"), QStringLiteral("20")}};
        if (types.contains(pke)) {
            o.loader = Loader::Units;
            o.idtRme = types.value(pke);
            o.showTypeText = true;
        }
        return o;
    }
    if (prc == kQualidade) {
        if (pke == QLatin1String("5952") || pke == QLatin1String("5955")) {
            o.loader = Loader::StockUnits;
            o.help = QStringLiteral("Selecione os Itens Que Deseja Enviar ");
        } else if (pke == QLatin1String("5953")) {
            o.idtRme = QStringLiteral("29");
        } else if (pke == QLatin1String("5956")) {
            o.loader = Loader::Units;
            o.idtRme = QStringLiteral("27");
            o.showTypeText = true;
        } else if (pke == QLatin1String("5954")) {
            o.loader = Loader::StockUnits;
            o.idtRme = QStringLiteral("6");
            o.showTypeText = true;
        } else {
            o.loader = Loader::StockUnits;
            o.showTypeText = true;
        }
        return o;
    }
    if (prc == kLaboratorio) {
        o.loader = Loader::Units;
        if (pke == QLatin1String("226")) {
            o.idtRme = QStringLiteral("25");
            o.typeText = QStringLiteral("25-ORDEM DE SERVIÇO -P/TERCERIZAR CTRLEPF");
        }
        return o;
    }
    return o;
}

NewRme newRmeOf(const QString& prc, const QString& pke) {
    NewRme n;
    const QString stockAudited = QStringLiteral("6-IDPROD-PRODUTO DO ESTOQUE-AUDITADO OK");
    const QString labToProduction = QStringLiteral("26-RME-LABORATORIO-CTRLE DE PRODUÇÃO");
    if (prc == kProducao && pke == QLatin1String("209")) {
        n = {QStringLiteral("5"), QStringLiteral("5-ORDEM DE SERVICO-PRODUTOS DIVERGENTE P/REPARO"), QStringLiteral("28"),
             QStringLiteral("28-RME-CTRLE DE PRODUÇÃO-LABORATORIO"), true, QStringLiteral("10"), ItemCopy::ServiceUnits};
    } else if (prc == kQualidade) {
        if (pke == QLatin1String("5952")) n = {QStringLiteral("6"), stockAudited, QStringLiteral("21"), QStringLiteral("21-RME-TESSIRONDO-EMBALAGEM-ESTOQUE"), true};
        else if (pke == QLatin1String("5954")) n = {QStringLiteral("6"), stockAudited, QStringLiteral("55"), QStringLiteral("55-RME-TESSIRONDO-ESTOQUE"), true};
        else if (pke == QLatin1String("5956"))
            n = {QStringLiteral("27"), QStringLiteral("27-ORDEM DE SERVIÇO GAR P/REPARO "), QStringLiteral("51"), QStringLiteral("51-RME-TESSIRONDO-LABORATORIO"), true};
        static const QHash<QString, QString> dest = {{QStringLiteral("5951"), QStringLiteral("2")}, {QStringLiteral("5952"), QStringLiteral("3")},
                                                     {QStringLiteral("5953"), QStringLiteral("6")}, {QStringLiteral("5954"), QStringLiteral("3")},
                                                     {QStringLiteral("5955"), QStringLiteral("6")}, {QStringLiteral("5956"), QStringLiteral("10")}};
        n.dPss = dest.value(pke);
        // Every step that lists stock units carries the marked ones; none keeps an earlier RME's items.
        if (in(pke, {"5951", "5952", "5954", "5955"})) n.items = ItemCopy::StockUnits;
        else if (pke == QLatin1String("5956")) n.items = ItemCopy::ServiceUnits;
    } else if (prc == kLaboratorio) {
        if (pke == QLatin1String("227")) n = {QStringLiteral("10"), QStringLiteral("10-ORDEM DE SERVIÇO-REALIZAR LAUDO TECNICO"), {}, {}, true};
        n.idtPss = QStringLiteral("26");
        n.protocolText = labToProduction;
        n.typeLabelFromList = true;
        if (in(pke, {"226", "227", "228", "229"})) {
            n.dPss = QStringLiteral("2");
            n.items = ItemCopy::ServiceUnits;
        }
    } else if (prc != kProducao) {
        // Packaging, expedition, stock, tool room and any other opener copy the marked rows as they are.
        n.items = ItemCopy::StockUnits;
    }
    return n;
}

TypeList typeListOf(const QString& prc, const QString& pke) {
    TypeList t;
    if (in(prc, {"97601", "97603", "97604", "97605", "97606", "97607"})) {
        const auto a = receivingSteps().constFind(pke);
        if (a != receivingSteps().constEnd()) {
            t.kind = TypeList::ByDestination;
            t.keyColumn = QStringLiteral("DESTINO");
            t.key = *a;
            return t;
        }
        const Sender s = senders().value(prc);
        const auto b = s.destinations.constFind(pke);
        if (b != s.destinations.constEnd()) {
            t.kind = TypeList::ByFlag;
            t.keyColumn = s.flag;
            t.key = QStringLiteral("S");
            t.destination = *b;
        }
        return t;
    }
    if (prc == kEmbalagem && in(pke, {"213", "214", "215"})) {
        t.kind = TypeList::ByPassage;
        t.keyColumn = QStringLiteral("PASSAGEM");
        t.key = QStringLiteral("EMBALAGEM");
    }
    return t;
}

bool listsQuerySectors(const QString& prc) { return prc == kQualidade || prc == kLaboratorio; }

StageList stageListOf(const QString& prc, const QString& pke) {
    if (receivingSteps().contains(pke)) return StageList::DestinationPosition;
    if (pke == QLatin1String("213")) return StageList::PassagePosition;
    if (in(pke, {"212", "216", "220", "224", "230", "1546", "5959"})) return StageList::RefusalSituation;
    if (prc == kOutro) return StageList::ReversalReasons;
    return StageList::DeliveryAndDispatch;
}

std::optional<int> queueStatusOf(const QString& prc, const QString& pke) {
    const int step = number(pke);
    if (prc == kProducao) {
        if (step == 206) return 350;
        if (step == 212) return 349;
    } else if (prc == kEmbalagem) {
        if (step == 213) return 451;
        if (step == 214 || step == 215) return 497;
        if (step == 216) return 498;
    } else if (prc == kEstoque) {
        if (pke == QLatin1String("799") || pke == QLatin1String("801")) return 125;
        if (pke == QLatin1String("221")) return 144;
    } else if (prc == kQualidade) {
        if (pke == QLatin1String("5950")) return 439;
    } else if (prc == kLaboratorio) {
        if (pke == QLatin1String("225")) return 289;
        if (pke == QLatin1String("230")) return 288;
    }
    return std::nullopt;
}

std::optional<int> unitStatusOf(const QString& prc, const QString& pke, const QString& idtRme) {
    if (prc == kProducao) {
        if (pke == QLatin1String("207")) return 360;
        if (pke == QLatin1String("208")) return 361;
        if (pke == QLatin1String("209")) {
            if (idtRme == QLatin1String("5")) return 330;
            if (idtRme == QLatin1String("8")) return 301;
            return std::nullopt;
        }
        if (pke == QLatin1String("210")) return 368;
        if (pke == QLatin1String("211")) return 301;
        return std::nullopt;
    }
    if (prc == kQualidade) return 431;
    if (prc == kLaboratorio) {
        if (pke == QLatin1String("226")) {
            static const QHash<QString, int> byType = {{QStringLiteral("9"), 258}, {QStringLiteral("10"), 257},
                                                       {QStringLiteral("25"), 256}, {QStringLiteral("26"), 259}};
            const auto it = byType.constFind(idtRme);
            if (it == byType.constEnd()) return std::nullopt;
            return *it;
        }
        if (pke == QLatin1String("227")) return 285;
        if (pke == QLatin1String("228")) return 283;
        if (pke == QLatin1String("229")) return 284;
    }
    return std::nullopt;
}

StockUnits stockUnitsOf(const QString& pke) {
    StockUnits s;
    if (in(pke, {"5950", "5951", "5952", "5954", "5956", "5957"})) s.source = StockUnits::Inspection;
    else if (pke == QLatin1String("5955")) s.source = StockUnits::OrderLinks;
    if (in(pke, {"5951", "5952", "5954", "5956"})) s.spk = 441;
    else if (pke == QLatin1String("5955")) s.spk = 442;
    else if (pke == QLatin1String("5957")) s.spk = 431;
    return s;
}

Click clickOf(const QString& prc, const QString& pke, const QString& stepText) {
    if (prc == kProducao) return pke == QLatin1String("209") ? Click::Mark : Click::Open;
    if (prc == kEmbalagem) return in(pke, {"213", "214"}) ? Click::Open : Click::Nothing;
    if (prc == kExpedicao || prc == kFerramentaria) return Click::Nothing;
    if (prc == kEstoque) return pke == QLatin1String("221") ? Click::Open : Click::Nothing;
    if (prc == kQualidade) return in(pke, {"5950", "5959"}) ? Click::Open : Click::Mark;
    if (prc == kLaboratorio) return pke == QLatin1String("225") ? Click::Open : Click::Mark;
    if (in(pke, {"212", "221"})) return Click::Open;
    if (pke == QLatin1String("5950")) return Click::Mark;
    if (stepText == QStringLiteral("EX01-RECEBER MATERIAL P/EXPEDIÇÃO")) return Click::NumberOnly;
    return Click::Nothing;
}

DestinationEffect destinationEffectOf(const QString& prc, const QString& pke, const QString& dPss) {
    DestinationEffect e;
    if (prc == kProducao) {
        if (dPss == QLatin1String("3")) e.presetDepartment = 12;
        else if (dPss == QLatin1String("10")) {
            e.disableDepartment = true;
            e.presetDepartment = 4;
        } else {
            e.emptyChoice = true;
        }
    } else if (prc == kQualidade) {
        if (in(pke, {"5951", "5952", "5955"})) {
            if (dPss == QLatin1String("3")) e.presetDepartment = 12;
            else e.emptyChoice = true;
            e.enableSector = true;
        } else if (pke == QLatin1String("5956")) {
            e.disableDepartment = true;
            e.presetDepartment = 4;
        }
    }
    return e;
}

ShownTabs shownTabsOf(const QString& prc, const QString& pke) {
    ShownTabs t;
    // Quality control receives an RME at the destination too: its position releases or refuses it.
    if (prc == kProducao || prc == kLaboratorio || (prc == kQualidade && pke == QLatin1String("5950"))) t.destination = true;
    else if (prc == kExpedicao || prc == kEstoque) t.passageBoth = t.destination = true;
    else if (prc == kEmbalagem && pke == QLatin1String("213")) t.passageReceipt = true;
    else if (prc == kEmbalagem && pke == QLatin1String("214")) t.passageHandOn = true;
    return t;
}

} // namespace rme
