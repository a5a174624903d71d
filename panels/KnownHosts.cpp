// The profiles of the seven screens of this program that carry the search panels.
#include "panels/HostProfile.h"

#include <map>

namespace {

using Kind = PartyProfile::KindStep;
using Lookup = PartyProfile::Lookup;
using Rearm = PartyProfile::Rearm;

// The maker functions below copy these strings into the profiles, so hostProfile must not be
// called before this file's own constants are constructed, for example from a static initialiser
// elsewhere.
const QString CLI = QStringLiteral("CLIENTE"), EMP = QStringLiteral("EMPRESA"), FOR = QStringLiteral("FORNECEDOR");
const QString kSel = QStringLiteral("SELECIONE A RAZÃO SOCIAL");
const QString kLong = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL");
const QString FRATIPO = QStringLiteral("FRATIPODEESTOQUE"), FRACOM = QStringLiteral("FRACOMSERV");

HostProfile veldoOs() {
    HostProfile p;
    p.host = Host::VeldoOs;
    p.formName = QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO");
    p.title = QStringLiteral("VELDO-OS");
    p.hasHook = false;
    p.party = {{CLI, EMP}, Kind::List, Lookup::Customer, true, Rearm::Always, false, false, kSel, QString(), true};
    p.product = {false, false, true, true, true, true, true, false, true, FRATIPO};
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    return p;
}

HostProfile relatorioVeldo() {
    HostProfile p;
    p.host = Host::RelatorioVeldo;
    p.formName = QStringLiteral("MORVAN_FRMCSTRELESTATISTICA");
    p.title = QStringLiteral("RELATORIO VELDO");
    p.party = {{CLI, EMP}, Kind::List, Lookup::Register, true, Rearm::None, false, true, QStringLiteral("Razão Social"), kLong, true};
    // Fields set by name come after the braces, because assigning the whole party would overwrite
    // them.
    p.party.speciesLabel = true;
    p.product = {true, true, true, false, false, false, false, false, false, FRATIPO};
    // The reference writes straight into p.period. sixModePeriod does not fit here, since this
    // screen has the Report modes and only the StartKey handler.
    PeriodProfile& d = p.period;
    d.modes = PeriodProfile::Modes::Report;
    d.dateHandlers = PeriodProfile::StartKey;
    d.caption = QStringLiteral("Tempo");
    p.fiscalDoc.modelCheckOnly = true;
    p.receivedNfe.handlers = false;   // the frame shows but does nothing
    return p;
}

HostProfile gerenciaFiscal() {
    HostProfile p;
    p.host = Host::GerenciaFiscal;
    p.formName = QStringLiteral("VIZOR_FRMGERENCIAFISCAL");
    p.title = QStringLiteral("GERENCIA FISCAL");
    p.hookShowsSearch = true;
    // BTEXCEL stands both here and in resultActions below, so a renamed button has to be changed
    // in the two lists.
    p.hookHides = {QStringLiteral("BTEXCEL")};
    p.resultActions = {QStringLiteral("BTIMPRESSAO"), QStringLiteral("BTEXCEL")};
    p.hookTabOff = 2;
    p.party = {{CLI, EMP}, Kind::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, kLong, true};
    p.party.scopeOfParty = QStringLiteral("RAZAO");
    p.product = {true, true, true, false, false, false, true, false, false, FRATIPO};
    PeriodProfile& d = p.period;
    d.modes = PeriodProfile::Modes::Three;
    // The handler flags are joined with a bitwise or: this screen takes EndKey and EndLeave, where
    // sixModePeriod gives AllDates.
    d.dateHandlers = PeriodProfile::EndKey | PeriodProfile::EndLeave;
    d.silentFimLeave = true;
    d.caption = QStringLiteral("TEMPO");
    p.fiscalDoc.options = FiscalDocProfile::Options::OriginAndKind;
    // OccFilter's constructor reads this flag: when it is set, only TXTORDEMCOMPRA is built and
    // the framed order controls stay null.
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
    p.party = {{CLI, EMP}, Kind::GroupCompany, Lookup::RegisterActive, false, Rearm::Hook, true, true, QStringLiteral("Razão Social"), kLong, true};
    p.party.speciesLabel = true;
    p.product = {false, false, true, false, false, false, true, true, false, FRATIPO};
    p.period = sixModePeriod(QStringLiteral("Tempo"));
    // A refused start or end of the period is emptied: the keys typed next go back into it.
    p.period.refusalKeepsFocus = true;
    p.fiscalDoc.directionHandlers = true;
    p.fiscalDoc.rearmByHook = true;
    p.osKeys.full = true;
    return p;
}

HostProfile analiseFalha() {
    HostProfile p;
    p.host = Host::AnaliseFalha;
    p.formName = QStringLiteral("MORVAN_FRMANALISEFALHA");
    p.title = QStringLiteral("ANALISE FALHA");
    p.party = {{CLI}, Kind::List, Lookup::Register, true, Rearm::Direct, false, true, kSel, QString(), false};
    p.product = {false, false, true, true, false, false, true, false, false, FRATIPO};
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    p.codeLists.sectorOnly = true;
    return p;
}

// The party set-up shared by rmrRecbto and vizorRme, the two screens that also offer FORNECEDOR.
// Each call returns a new copy, so rmrRecbto can set classInVariable without touching vizorRme.
PartyProfile protocolParty() {
    return {{CLI, EMP, FOR}, Kind::KindCode, Lookup::Register, false, Rearm::Hook, false, true, kSel, QString(), true};
}

HostProfile rmrRecbto() {
    HostProfile p;
    p.host = Host::RmrRecbto;
    p.formName = QStringLiteral("VIZOR_FRMPSS_RMR");
    p.title = QStringLiteral("RMR RECBTO");
    p.hookShowsSearch = true;
    p.party = protocolParty();
    p.party.classInVariable = true;
    p.product = {false, false, true, false, false, false, true, false, false, FRACOM};
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    p.receivedNfe.caption = QString();
    return p;
}

HostProfile vizorRme() {
    HostProfile p;
    p.host = Host::VizorRme;
    p.formName = QStringLiteral("VIZOR_FRMPSS_RME");
    p.title = QStringLiteral("VIZOR-RME");
    p.hookShowsSearch = true;
    p.party = protocolParty();
    p.product = {false, false, false, false, false, false, true, false, false, FRACOM};
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    return p;
}

} // namespace

// The five makers above that call this differ only in the caption, so a change here reaches all of
// them. It stands outside the unnamed namespace so that other files can call it too.
PeriodProfile sixModePeriod(const QString& caption) {
    PeriodProfile c;
    c.modes = PeriodProfile::Modes::Six;
    c.dateHandlers = PeriodProfile::AllDates;
    c.caption = caption;
    return c;
}

// The map is built once, on the first call, and lives until the program ends, so a caller may hold
// on to the returned reference. The profile is const and shared: a screen that needs a variation
// has to work on its own copy.
const HostProfile& hostProfile(Host h) {
    static const std::map<Host, HostProfile> known = {
        {Host::VeldoOs, veldoOs()},           {Host::RelatorioVeldo, relatorioVeldo()}, {Host::GerenciaFiscal, gerenciaFiscal()},
        {Host::RelatorioVizor, relatorioVizor()}, {Host::AnaliseFalha, analiseFalha()}, {Host::RmrRecbto, rmrRecbto()},
        {Host::VizorRme, vizorRme()},
    };
    // A host without a row in the map gets this default-constructed profile, so the returned
    // reference is valid for any value of h. A new screen needs both a maker function and a row in
    // the map, or it silently ends up here.
    static const HostProfile own;
    const auto it = known.find(h);
    return it == known.end() ? own : it->second;
}
