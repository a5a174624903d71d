// The profiles of the seven screens of this program that carry the search panels.
#include "panels/HostProfile.h"

#include <map>

namespace {

using Kind = PartyProfile::KindStep;
using Lookup = PartyProfile::Lookup;
using Rearm = PartyProfile::Rearm;

const QString CLI = QStringLiteral("CLIENTE"), EMP = QStringLiteral("EMPRESA"), FOR = QStringLiteral("FORNECEDOR");
const QString kSel = QStringLiteral("SELECIONE A RAZÃO SOCIAL");
const QString kLong = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL");
const QString FRATIPO = QStringLiteral("FRATIPODEESTOQUE"), FRACOM = QStringLiteral("FRACOMSERV");

QStringList codes(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* c : list) out << QString::fromLatin1(c);
    return out;
}

const QStringList kSharedProductCodes = codes({"D-0147-00570", "D-0147-00571", "D-0147-00572", "D-0147-00573", "D-0147-00575",
                                                "D-0147-00576", "D-0147-00577", "D-0147-00578", "D-0147-000579", "D-0147-00580",
                                                "D-0147-00574"});
const QStringList kSharedFiscalCodes = codes({"K-0151-00551", "K-0151-00552", "K-0151-00553", "K-0151-00556", "K-0151-00554",
                                               "K-0151-00555", "K-0151-00557", "K-0151-00558", "", "", "", "", "", ""});

HostProfile veldoOs() {
    HostProfile p;
    p.host = Host::VeldoOs;
    p.formName = QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO");
    p.title = QStringLiteral("VELDO-OS");
    p.hasHook = false;
    p.party = {{CLI, EMP}, Kind::List, Lookup::Customer, true, Rearm::Always, false, false, kSel, QString(),
               QStringLiteral("Q-0152-00091"), QStringLiteral("Q-0152-00092"), QStringLiteral("Q-0152-00093"), QString()};
    p.product = {false, false, true, true, true, true, true, false, true, FRATIPO,
                 codes({"Q-0152-00079", "Q-0152-00080", "Q-0152-00081", "Q-0152-00082", "Q-0152-00084", "Q-0152-00085",
                        "Q-0152-00086", "Q-0152-00087", "Q-0152-000088", "Q-0152-00089", "Q-0152-00083"})};
    p.period = sixModePeriod(QStringLiteral("K-0151-"), QStringLiteral("TEMPO"));
    p.fiscalDoc.codes = kSharedFiscalCodes;
    return p;
}

HostProfile relatorioVeldo() {
    HostProfile p;
    p.host = Host::RelatorioVeldo;
    p.formName = QStringLiteral("MORVAN_FRMCSTRELESTATISTICA");
    p.title = QStringLiteral("RELATORIO VELDO");
    p.party = {{CLI, EMP}, Kind::List, Lookup::Register, true, Rearm::None, false, true, QStringLiteral("Razão Social"), kLong,
               QStringLiteral("Q-0078-000109"), QStringLiteral("Q-0078-000110"), QStringLiteral("Q-0078-000111"), QStringLiteral("Q-0078-000112")};
    p.party.speciesLabel = true;
    p.product = {true, true, true, false, false, false, false, false, false, FRATIPO,
                 codes({"Q-0078-000089", "Q-0078-000090", "Q-0078-00091", "Q-0078-00092", "Q-0078-00094", "Q-0078-00095",
                        "Q-0078-000096", "Q-0078-000097", "Q-0078-000098", "Q-0078-000099", "Q-0078-00093"})};
    PeriodProfile& d = p.period;
    d.modes = PeriodProfile::Modes::Report;
    d.filtro = QStringLiteral("Q-0078-00006");
    d.data = QStringLiteral("Q-0078-00004");
    d.ano = QStringLiteral("Q-0078-00010");
    d.pb = QStringLiteral("Q-0078-00009");
    d.iniKey = QStringLiteral("Q-0078-00017");
    d.check = QStringLiteral("Q-0078-00018");
    for (auto& x : d.clear) x = QStringLiteral("T263022");
    d.caption = QStringLiteral("Tempo");
    p.fiscalDoc.modelCheckOnly = true;
    p.fiscalDoc.codes = codes({"Q-0078-000100", "Q-0078-000101", "Q-0078-000102", "Q-0078-000103", "", "", "", "", "", "", "", "", "", ""});
    p.receivedNfe.handlers = false;   // the frame shows but does nothing
    return p;
}

HostProfile gerenciaFiscal() {
    HostProfile p;
    p.host = Host::GerenciaFiscal;
    p.formName = QStringLiteral("VIZOR_FRMGERENCIAFISCAL");
    p.title = QStringLiteral("GERENCIA FISCAL");
    p.hookShowsSearch = true;
    p.hookHides = {QStringLiteral("BTEXCEL")};
    p.resultActions = {QStringLiteral("BTIMPRESSAO"), QStringLiteral("BTEXCEL")};
    p.hookTabOff = 2;
    p.hookCode = QStringLiteral("D147152");
    p.party = {{CLI, EMP}, Kind::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, kLong,
               QStringLiteral("D-0140-00041"), QStringLiteral("D-0140-00042"), QStringLiteral("D-0140-00043"), QStringLiteral("D-0140-00044")};
    p.party.scopeOfParty = QStringLiteral("RAZAO");
    p.product = {true, true, true, false, false, false, true, false, false, FRATIPO,
                 codes({"D-0140-00047", "D-0140-00048", "D-0140-00049", "D-0140-00051", "D-0140-00053", "D-0140-00054",
                        "D-0140-00055", "D-0140-00056", "D-0140-00057", "D-0140-00058", "D-0140-00052"})};
    PeriodProfile& d = p.period;
    d.modes = PeriodProfile::Modes::Three;
    d.filtro = QStringLiteral("D-0140-00034");
    d.data = QStringLiteral("D-0140-00033");
    d.fimKey = QStringLiteral("D147004");
    d.fimLeave = QStringLiteral("D147005");
    d.silentFimLeave = true;
    d.check = QStringLiteral("D-0140-00045");
    for (auto& x : d.clear) x = QStringLiteral("T263022");
    d.caption = QStringLiteral("TEMPO");
    d.fimKeyName = QStringLiteral("MSKDATAFIM_KeyPress ");
    p.fiscalDoc.options = FiscalDocProfile::Options::OriginAndKind;
    p.fiscalDoc.codes = codes({"D-0140-00059", "D-0140-00060", "D-0140-00061", "D-0140-00062", "", "", "", "", "D-0140-00063",
                               "D-0140-00064", "D-0140-00065", "D-0140-00066", "D-0140-00067", "D-0140-00068"});
    p.occ.orderNumberOnly = true;
    return p;
}

HostProfile relatorioVizor() {
    HostProfile p;
    p.host = Host::RelatorioVizor;
    p.formName = QStringLiteral("VIZOR_FRMRELATORIOS");
    p.title = QStringLiteral("RELATORIO VIZOR");
    p.hookShowsSearch = true;
    p.hookHides = {QStringLiteral("BTIMPRIMIR"), QStringLiteral("BTEXCEL")};
    p.hookTabOff = 7;
    p.hookCode = QStringLiteral("D-0147-00503");
    p.party = {{CLI, EMP}, Kind::GroupCompany, Lookup::RegisterActive, false, Rearm::Hook, true, true, QStringLiteral("Razão Social"), kLong,
               QStringLiteral("K-0151-00527"), QStringLiteral("K-0151-00528"), QStringLiteral("K-0151-00529"), QStringLiteral("K-0151-00530")};
    p.party.speciesLabel = true;
    p.product = {false, false, true, false, false, false, true, true, false, FRATIPO, kSharedProductCodes};
    p.period = sixModePeriod(QStringLiteral("K-0151-"), QStringLiteral("Tempo"));
    p.fiscalDoc.directionHandlers = true;
    p.fiscalDoc.rearmByHook = true;
    p.fiscalDoc.codes = kSharedFiscalCodes;
    p.osKeys.full = true;
    return p;
}

HostProfile analiseFalha() {
    HostProfile p;
    p.host = Host::AnaliseFalha;
    p.formName = QStringLiteral("MORVAN_FRMANALISEFALHA");
    p.title = QStringLiteral("ANALISE FALHA");
    p.party = {{CLI}, Kind::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, QString(),
               QStringLiteral("Q-0161-00055"), QString(), QStringLiteral("Q-0161-00056"), QStringLiteral("Q-0161-00057")};
    p.product = {false, false, true, true, false, false, true, false, false, FRATIPO, kSharedProductCodes};
    p.period = sixModePeriod(QStringLiteral("K-0151-"), QStringLiteral("TEMPO"));
    p.fiscalDoc.codes = kSharedFiscalCodes;
    p.codeLists.sectorOnly = true;
    return p;
}

PartyProfile protocolParty() {
    return {{CLI, EMP, FOR}, Kind::KindCode, Lookup::Register, false, Rearm::Hook, false, true, kSel, QString(),
            QStringLiteral("F-0248-00527"), QStringLiteral("F-0248-00528"), QStringLiteral("F-0248-00529"), QStringLiteral("F-0248-00530")};
}

HostProfile rmrRecbto() {
    HostProfile p;
    p.host = Host::RmrRecbto;
    p.formName = QStringLiteral("VIZOR_FRMPSS_RMR");
    p.title = QStringLiteral("RMR RECBTO");
    p.hookShowsSearch = true;
    p.hookCode = QStringLiteral("D-0147-00093");
    p.party = protocolParty();
    p.party.classInVariable = true;
    p.product = {false, false, true, false, false, false, true, false, false, FRACOM, kSharedProductCodes};
    p.period = sixModePeriod(QStringLiteral("F-0248-"), QStringLiteral("TEMPO"));
    p.fiscalDoc.codes = kSharedFiscalCodes;
    p.receivedNfe.caption = QString();
    return p;
}

HostProfile vizorRme() {
    HostProfile p;
    p.host = Host::VizorRme;
    p.formName = QStringLiteral("VIZOR_FRMPSS_RME");
    p.title = QStringLiteral("VIZOR-RME");
    p.hookShowsSearch = true;
    p.hookCode = QStringLiteral("Q696017");
    p.party = protocolParty();
    p.product = {false, false, false, false, false, false, true, false, false, FRACOM, kSharedProductCodes};
    p.period = sixModePeriod(QStringLiteral("K-0151-"), QStringLiteral("TEMPO"));
    p.fiscalDoc.codes = kSharedFiscalCodes;
    return p;
}

} // namespace

PeriodProfile sixModePeriod(const QString& prefix, const QString& caption) {
    PeriodProfile c;
    c.modes = PeriodProfile::Modes::Six;
    c.filtro = prefix + QStringLiteral("00531");
    c.data = prefix + QStringLiteral("00533");
    c.ano = prefix + QStringLiteral("00535");
    c.pb = prefix + QStringLiteral("00537");
    c.mskKey = prefix + QStringLiteral("00544");
    c.mskLeave = prefix + QStringLiteral("00545");
    c.iniKey = prefix + QStringLiteral("00546");
    c.iniLeave = prefix + QStringLiteral("00547");
    c.fimKey = prefix + QStringLiteral("00548");
    c.fimLeave = prefix + QStringLiteral("00549");
    c.check = prefix + QStringLiteral("00550");
    c.clear[0] = prefix + QStringLiteral("00539");
    c.clear[1] = prefix + QStringLiteral("00540");
    c.clear[2] = prefix + QStringLiteral("00541");
    c.clear[3] = prefix + QStringLiteral("00542");
    c.clear[4] = prefix + QStringLiteral("00543");
    c.caption = caption;
    return c;
}

const HostProfile& hostProfile(Host h) {
    static const std::map<Host, HostProfile> known = {
        {Host::VeldoOs, veldoOs()},           {Host::RelatorioVeldo, relatorioVeldo()}, {Host::GerenciaFiscal, gerenciaFiscal()},
        {Host::RelatorioVizor, relatorioVizor()}, {Host::AnaliseFalha, analiseFalha()}, {Host::RmrRecbto, rmrRecbto()},
        {Host::VizorRme, vizorRme()},
    };
    static const HostProfile own;
    const auto it = known.find(h);
    return it == known.end() ? own : it->second;
}
