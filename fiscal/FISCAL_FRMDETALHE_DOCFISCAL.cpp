/*
 * Finds a fiscal document and opens the detail viewer that fits it. The constructor builds a
 * three-tab search from the filter, issuer and dispatch tables below, and the chosen codes are
 * kept as label captions (LBLIDmDF, LBLIDF_EM, LBLtpNF), which the handlers and found() read back.
 * Picking a model runs the issuer handler, which refills the party kinds and number kinds and ends
 * in the number-kind handler. Enter in the number or key box sets the state SEL, runs check() and
 * shows the screen again, while the search button lists documents in the grid. A state named in
 * dispatches() has openViewer() as its work, and a viewer that can't be opened leads back to the
 * search through stayOnSearch(). INICIAR is the one state in which the lists are loaded; its work
 * moves on to INFORMAR.
 */
#include "fiscal/FISCAL_FRMDETALHE_DOCFISCAL.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "fiscal/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFCe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFCe_TERCERO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "panels/viewer/HandOver.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_FRMDETALHE_DOCFISCAL)

namespace {

const QString kTitle = QStringLiteral("DETALHE DOC FISCAL");
// These are compared as text with the caption of LBLIDmDF, the IDmDF code of the chosen model. The
// register's mDF value goes to LBLMDF and takes no part in the rules.
const QString kNfe55 = QStringLiteral("55"), kNfe3 = QStringLiteral("3"), kNfse = QStringLiteral("99"), kCte = QStringLiteral("57");
const QString kInformar = QStringLiteral("INFORMAR");

// The nine attribute filters: caption, list, source and start, the code it sets, what a pick
// also does, what the clear empties and whether each re-arms the search.
QList<CodeListRow> attributeFilters() {
    // One table serves both the list and the code lookup, and the text column shown in the list is
    // also the key the code is found by. Captions go through fromUtf8 because they hold accents;
    // the control, table and column names are plain ASCII.
    auto row = [](const char* combo, const char* marker, const char* caption, const char* table, const char* text, const char* code,
                  const char* result, bool rearm, bool clearRearms) {
        CodeListRow r;
        r.combo = QString::fromLatin1(combo);
        r.marker = QString::fromLatin1(marker);
        r.caption = QString::fromUtf8(caption);
        r.listTable = r.codeTable = QString::fromLatin1(table);
        r.listColumn = r.keyColumn = QString::fromLatin1(text);
        r.codeColumn = QString::fromLatin1(code);
        r.result = QString::fromLatin1(result);
        r.rearm = rearm;
        r.clearRearms = clearRearms;
        r.noCodeClears = true;
        return r;
    };
    // The order is part of the contract: the settings after the list address rows by index, and
    // the constructor stacks the filters down the tab in this order. A row put in anywhere but at
    // the end shifts both.
    QList<CodeListRow> rows = {
        row("CMBTIPODE_EMISSAONFe", "LBLMFORMADEEMI", "* FORMA DE EMISSÃO (Tipo de Emissãoda NFe)", "fiscalztr_nfe_tpemis", "TIPODE_EMISSAONFe",
            "tpEmis", "LBLtpEmis", true, true),
        row("CMBDESTINO_OPERACAO", "LBLMDESTOP", "DESTINO OPERAÇÃO", "fiscalztr_nfe_iddest", "DESTINO_OPERACAO", "idDest", "LBLidDest", true, true),
        row("CMBFINALIDADE", "LBLMFINALIDADE", "FINALIDADE NFe", "fiscalztr_nfe_finalidade", "NOME_FINNFe", "finNFe", "LBLfinNFe", true, true),
        row("CMBNOME_PRENOTA", "LBLMTIPOPRENOTA", "PRENOTA", "ZTR_PRENOTA", "NOME_PRENOTA", "PRNF", "LBLPRNF", true, true),
        row("CMBTIPO_OPFE", "LBLMTIPOOFE", "TIPO DE OFE", "fiscalztr_ofe_idtipo", "TIPO_OFE", "IDtOFE", "LBLIDtOFE", false, true),
        row("CMBOPERACAO_ESPECIFICA", "LBLMOFE", "OFE-OPERAÇÃO FISCAL ESPECIFICA", "FISCALZTR_OFE", "OPERACAO_ESPECIFICA", "OFE", "LBLOFE", true, true),
        row("CMBSITUACAO_DF", "LBLMSITDF", "SITUAÇÃO DO DF", "fiscalztr_sitdf", "SITUACAO", "IDsitDF", "LBLIDsitDF", true, true),
        row("CMBNATUREZA_OPERACAO", "LBLMNATUREZAOP", "NATUREZA DE OPERAÇÃO", "fiscalztr_natoperacao", "NATUREZA_OPERACAO", "CNOP", "LBLCNOP",
            true, true),
        row("CMBSTATUS_VANTORIS", "LBLMSTATUS", "STATUS DO SISTEMA VANTORIS-STATUS FISCAL", "ztr_status_FISCAL", "STATUS", "SPK", "LBLSPK", true, false),
    };
    rows[0].start = QStringLiteral("1");
    rows[2].start = QStringLiteral("1");
    // The purpose filter names the nature list because the natures offered depend on the purpose
    // as well as on the direction.
    rows[2].natures = QStringLiteral("CMBNATUREZA_OPERACAO");
    rows[4].first = QStringLiteral("TODOS");
    // Rows 4 and 5 work as a pair: the OFE type narrows the list of specific operations, and
    // clearing the specific operation also empties the type, so that no narrowing is left behind
    // without its pick.
    rows[4].narrows = QStringLiteral("CMBOPERACAO_ESPECIFICA");
    rows[5].clearAlso = {QStringLiteral("CMBTIPO_OPFE")};
    // Only listTable is emptied. codeTable keeps fiscalztr_natoperacao, so a nature picked from
    // the separately loaded list still resolves to its CNOP.
    rows[7].listTable.clear();   // the natures of the direction and purpose, loaded by the screen
    return rows;
}

// The host takes these settings in the constructor's initialiser list, before the form has placed
// a control. The filter rows come from attributeFilters(), which the constructor calls again to
// lay the same filters out, so both uses must keep getting the same rows.
HostProfile searchProfile() {
    HostProfile p;
    p.host = Host::Own;
    p.formName = QStringLiteral("FISCAL_FRMDETALHE_DOCFISCAL");
    p.title = kTitle;
    p.hookShowsSearch = true;
    PartyProfile& party = p.party;
    // This is just the starting kind. The matching issuer rule clears the party list and fills in
    // its own kinds as soon as a model or issuer is picked.
    party.kinds = {QStringLiteral("CLIENTE")};
    party.step1 = PartyProfile::KindStep::KindCode;
    party.step2 = PartyProfile::Lookup::Register;
    party.writesCallerProcess = false;
    party.rearm = PartyProfile::Rearm::Hook;
    party.twoFaces = true;
    party.frameCaption = QStringLiteral("SELECIONE A RAZÃO SOCIAL");
    party.nameCaption = QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL");
    party.kindCaptionClears = true;
    party.speciesLabel = true;
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    p.period.dayYearEmpty = QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO");
    p.codeLists.rows = attributeFilters();
    p.codeLists.frameName = QStringLiteral("FRAFILTRAR_DETALHES");
    p.codeLists.frameCaption = QStringLiteral("Filtrar Detalhes");
    return p;
}

// The model and issuer rules: direction, party kinds and number kinds offered.
struct IssuerRule {
    // A rule applies when the caption of LBLIDmDF is among the models and the caption of LBLIDF_EM
    // equals the issuer, both compared as text.
    QStringList models;
    QString issuer;
    // Refill unlocks the direction list, loads it again from its table and sets it to outgoing.
    // FixedOut sets outgoing and locks the list. Unchanged touches neither the list nor LBLtpNF.
    enum class Direction { Refill, FixedOut, Unchanged } direction;
    QStringList parties;
    // The party kind selected at the start; it should be one of those in the list above, as it is
    // set as the text of the list just filled from them.
    QString party;
    // Kinds in order; "*" stands for the model's own NF-e kind.
    QStringList kinds;
    // The number kind selected at the start. It also decides which box shows, since
    // CMBTIPODOC_Click runs right after it is set.
    QString kind;
};

// The model and issuer pairs are distinct, and the handler stops at the first row that matches. A
// pair without a row, such as 57 with issuer 0, leaves the party and number lists as they were.
const QList<IssuerRule>& issuerRules() {
    static const QList<IssuerRule> t = {
        {{kNfe55, kNfe3}, QStringLiteral("0"), IssuerRule::Direction::Refill, {QStringLiteral("CLIENTE")}, QStringLiteral("CLIENTE"),
         {QStringLiteral("Chave Acesso"), QStringLiteral("NR DF"), QStringLiteral("*"), QStringLiteral("NR FISCAL"), QStringLiteral("RMX")},
         QStringLiteral("NR DF")},
        {{kNfe55, kNfe3}, QStringLiteral("1"), IssuerRule::Direction::FixedOut, {QStringLiteral("FORNECEDOR")}, QStringLiteral("FORNECEDOR"),
         {QStringLiteral("NR DF"), QStringLiteral("*"), QStringLiteral("NR FISCAL"), QStringLiteral("Chave Acesso"), QStringLiteral("RMR")},
         QStringLiteral("NR DF")},
        {{kNfse}, QStringLiteral("0"), IssuerRule::Direction::Unchanged, {QStringLiteral("CLIENTE"), QStringLiteral("FUNCIONARIO")},
         QStringLiteral("CLIENTE"), {QStringLiteral("NR NFSe"), QStringLiteral("NR PRNFSE"), QStringLiteral("NR RECEITA")}, QStringLiteral("NR NFSe")},
        {{kNfse}, QStringLiteral("1"), IssuerRule::Direction::Unchanged, {QStringLiteral("FORNECEDOR"), QStringLiteral("PRESTADOR SERVICO")},
         QStringLiteral("PRESTADOR SERVICO"), {QStringLiteral("NR NFSe"), QStringLiteral("NR LCDF"), QStringLiteral("NR DESPESA")},
         QStringLiteral("NR NFSe")},
        // A carrier's CT-e, by its number only: the viewer takes that number.
        {{kCte}, QStringLiteral("1"), IssuerRule::Direction::FixedOut, {QStringLiteral("FORNECEDOR")}, QStringLiteral("FORNECEDOR"),
         {QStringLiteral("NR DF")}, QStringLiteral("NR DF")},
    };
    return t;
}

// The own NF-e kind of a model in the number-kind list: "NR NFS"/"NR NFE" for 55, "NR NFA" for 3.
QString modelKind(const QString& model, const QString& issuer) {
    // Model 3 has one name for both issuers, so it is settled before the issuer is looked at.
    // Whatever else comes here gets the names of 55, so a new model that uses "*" in its rule
    // needs its own case first.
    if (model == kNfe3) return QStringLiteral("NR NFA");
    return issuer == QLatin1String("0") ? QStringLiteral("NR NFS") : QStringLiteral("NR NFE");
}

} // namespace

// Each row gives the state that triggers it, the caller name handed to the viewer, the usual
// viewer, an optional viewer for incoming documents, and the key fields that each of the two
// reads. Only the own NF-e has a second viewer, so it is the only row whose choice of viewer
// depends on the direction.
const QList<FISCAL_FRMDETALHE_DOCFISCAL::Dispatch>& FISCAL_FRMDETALHE_DOCFISCAL::dispatches() {
    using D = fiscalkeys::Document;
    // The list has to stay static: the constructor's state work keeps references to its rows and
    // uses them long after the constructor has returned.
    static const QList<Dispatch> t = {
        {QStringLiteral("DETALHAR NFe PROPRIA"), QStringLiteral("DETALHE NFe-NFe PROPRIA"), viewerOf<FISCAL_SUBFRMNFe_PROPRIO_SAIDA>(),
         viewerOf<FISCAL_SUBFRMNFe_PROPRIO_ENTRADA>(), D::DirectionField | D::Record, D::Number | D::DirectionField | D::Record},
        {QStringLiteral("DETALHAR NFe TERCEIRO"), QStringLiteral("DETALHE NFe-NFe TERCEIRO"), viewerOf<FISCAL_SUBFRMNFe_TERCEIRO>(), {},
         D::Record | D::Model, 0},
        {QStringLiteral("DETALHAR NFSe PROPRIA"), QStringLiteral("DETALHE NFe-NFSe PROPRIA"), viewerOf<FISCAL_SUBFRMNFSe_PROPRIO_DETALHE>(), {},
         D::OwnServiceNote, 0},
        {QStringLiteral("DETALHAR NFSe TERCEIRO"), QStringLiteral("DETALHE NFe-NFSe TERCEIRO"), viewerOf<FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE>(), {},
         D::ReceivedServiceNote, 0},
        // The NFC-e's number with the record it resolved: one number may name several.
        {QStringLiteral("DETALHAR NFCe PROPRIA"), QStringLiteral("DETALHE NFe-NFCe PROPRIA"), viewerOf<FISCAL_SUBFRMNFCe_PROPRIO_DETALHE>(), {},
         D::Number | D::Record, 0},
        {QStringLiteral("DETALHAR NFCe TERCEIRO"), QStringLiteral("DETALHE NFe-NFCe TERCEIRO"), viewerOf<FISCAL_SUBFRMNFCe_TERCERO_DETALHE>(), {},
         D::Record | D::Number, 0},
        // The received CT-e viewer shows the own NF-e of the CT-e's number.
        {QStringLiteral("DETALHAR CTe TERCEIRO"), QStringLiteral("DETALHE NFe-CTe TERCEIRO"), viewerOf<FISCAL_SUBFRMCTe_TERCERO_DETALHE>(), {},
         D::Number, 0},
    };
    return t;
}

// The order of the steps matters. The frame of the attribute filters comes from the codes panel
// and is the parent of the party and period panels, the grid needs the result frame, and the
// result list needs both the grid and its count label. The states come last because they name
// widgets made on the way.
FISCAL_FRMDETALHE_DOCFISCAL::FISCAL_FRMDETALHE_DOCFISCAL()
    : FormFrame({.title = kTitle, .formCode = 166, .stopsIdle = true}), host(this, searchProfile()) {
    setWindowTitle(QStringLiteral("CONSULTA - DOCUMENTO FISCAL"));

    using K = Kind;
    // A control a panel or the code made, placed by the list.
    auto at = [](QWidget* w, const QString& parent, int left, int top, int width, int height) {
        return Control{K::Existing, w->objectName(), parent, left, top, width, height};
    };
    setControls({{K::Field, TESRON_MEMBER(LBLNOME_PKE), {}}});
    // These captions carry codes between handlers rather than text for the user. LBLIDmDF and
    // LBLIDF_EM select the issuer rule, and LBLtpNF decides between RMX and RMR and between the
    // two own NF-e viewers.
    for (const char* n : {"LBLNR_FISCAL", "LBLNR_DF", "LBLtpNF", "LBLIDmDF", "LBLMDF", "LBLIDF_EM", "LBLNR_PRNFSe", "LBLNR_LCDF", "LBLRMX",
                          "LBLRMR"})
        host.label(QString::fromLatin1(n));
    CMBSEL->setVisible(false);

    // Tab 0: model, issuer, document kind, the number and the access key, with what to do.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisar Documento Fiscal "), QStringLiteral("Filtrar Detalhes"), QStringLiteral("Resultado Pesquisa")});
    // A parent is given by object name, and a tab page as the strip's name, a slash and the page
    // index, so TABGERAL/0 is the first tab. Keeping the frame names in constants ties the frames
    // to the controls that name them as parent.
    const QString data = QStringLiteral("FRADADOS"), number = QStringLiteral("FRAPESQUISA"), key = QStringLiteral("FRACHAVE_ACESSO");
    setControls({
        {K::Existing, QStringLiteral("TABGERAL"), {}, 120, 120, 11760, 7200},
        {K::Frame, Name(data, FRADADOS), QStringLiteral("TABGERAL/0"), 60, 60, 11520, 6600},
        {K::Label, QStringLiteral("LBLMDETALHE"), data, 120, 200, 11200, 330, QStringLiteral("DETALHE DE DOCUMENTO FISCAL")},
        {K::Label, QStringLiteral("LBLMMODELOFISCAL"), data, 120, 640, 5520, 255,
         QStringLiteral("Modelo de Documento Fiscal -Habilitado no Sistema Vantoris")},
        {K::ComboBox, TESRON_MEMBER(CMBMODELOFISCAL, Click), data, 120, 900, 5400, 315},
        {K::Label, QStringLiteral("LBLMIDENTIFICAO_EMISSOR"), data, 5700, 640, 3360, 255, QStringLiteral("TIPO DE EMISSÃO DO DOCUMENTO")},
        {K::ComboBox, TESRON_MEMBER(CMBIDENTIFICAO_EMISSOR, Click), data, 5700, 900, 3000, 315},
        {K::Label, TESRON_MEMBER(LBLMTIPO_NF), data, 9120, 640, 2280, 255, QStringLiteral("TIPO DE DOCUMENTO .:")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_NF, Click), data, 9120, 900, 2280, 315},
        {K::Label, QStringLiteral("LBLMPASSOS"), data, 120, 1380, 11200, 720,
         QStringLiteral("1-PASSO-SELECIONE O MODELO DO DOCUMENTO FISCAL QUE DESEJA DETALHAR  2-PASSO-SELECIONE O TIPO DE EMISSOR  3- PASSO O "
                        "TIPO DE NOTA 4- PARAMETRO DE PESQUISA - SE NECESSITAR DE UMA PESQUISA  COM MAIS DETALHES UTILIZE A ABA FILTRAR DETALHES ")},
        {K::Frame, Name(number, FRAPESQUISA), data, 120, 2220, 11200, 1000},
        {K::ComboBox, TESRON_MEMBER(CMBTIPODOC, Click), number, 120, 560, 2200, 315, QStringLiteral("TIPO DO NUMERO")},
        {K::Label, TESRON_MEMBER(LBLMNUMERO), number, 2460, 300, 6000, 255, QStringLiteral("INFORME O NUMERO DO DOCUMENTO E TECLE ENTER .:")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), number, 2460, 560, 3000, 315},
        {K::Frame, Name(key, FRACHAVE_ACESSO), data, 120, 3340, 11200, 800, QStringLiteral("Chave de Acesso")},
        {K::TextBox, TESRON_MEMBER(TXTCHAVE_PESQUISA, KeyPress), key, 120, 330, 7000, 315},
        {K::Label, QStringLiteral("LBLMINSTRUCAO"), data, 120, 4300, 11200, 900,
         QStringLiteral("INFORME O NUMERO DO DOCUMENTO , O SISTEMA IRA PESQUISAR OS DADOS E TECLE ENTER -SE DESEJA UMA PEQUISA MAIS ESPECIFICA  "
                        ",SELECIONE OUTRAS OPÇOES NA ABA FILTRAR DETALHES ,APOS FEITO ISTO TECLE PESQUISAR E SELECIONE O DOCUMENTO PARA DETALHAR")},
    });
    // The heading grows from the label's own font instead of a fixed size, so it stays three
    // points larger than that font if the font changes.
    auto* head = control<ui::Label>(QStringLiteral("LBLMDETALHE"));
    QFont big = head->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    head->setFont(big);
    for (const char* wraps : {"LBLMPASSOS", "LBLMINSTRUCAO"}) control<ui::Label>(QString::fromLatin1(wraps))->setWordWrap(true);

    // Tab 1: the attribute filters, one a row across the tab, then the party, the period and the options.
    codes = new CodeListFilters(host, TABGERAL->page(1));
    FRAFILTRAR_DETALHES = codes->frame();
    const QString filters = FRAFILTRAR_DETALHES->objectName();
    QList<Control> rows{at(FRAFILTRAR_DETALHES, QStringLiteral("TABGERAL/1"), 60, 60, 11520, 6640)};
    int row = 0;
    // The rows are 380 apart. The ninth list starts at 240 + 8 * 380 = 3280 and ends at 3595, just
    // above the party frame at 3680. A tenth would start at 3660 and run into that frame, so
    // adding a filter means moving the groups below it.
    for (const CodeListRow& r : attributeFilters()) {
        rows << at(codes->marker(r.combo), filters, 120, 270 + row * 380, 4300, 255) << at(codes->list(r.combo), filters, 4500, 240 + row * 380, 6780, 315);
        ++row;
    }
    setControls(rows);
    party = new PartySelector(host, FRAFILTRAR_DETALHES);
    period = new PeriodPanel(host, FRAFILTRAR_DETALHES);
    const QString options = QStringLiteral("FRAOPCAO_CSTA"), result = QStringLiteral("FRARESULTADO");
    const QString kinds = party->FRARAZAOSOCIAL->objectName(), shown = party->FRAMOSTRARRS->objectName();
    // The two party frames get the same rectangle on purpose: one offers the kind and name lists,
    // the other shows the chosen name, and they take each other's place. They must be moved and
    // resized together.
    setControls({
        at(party->FRARAZAOSOCIAL, filters, 120, 3680, 11280, 1000),
        at(party->CMBTIPORAZAO, kinds, 120, 560, 2400, 315),
        at(party->CMBRAZAOSOCIAL, kinds, 2640, 560, 8520, 315),
        at(party->FRAMOSTRARRS, filters, 120, 3680, 11280, 1000),
        at(party->LBLRAZAOSOCIAL, shown, 120, 300, 11040, 600),
        at(period->FRADATAS, filters, 120, 4760, 5400, 1800),
        {K::Frame, Name(options, FRAOPCAO_CSTA), filters, 5640, 4760, 5760, 1800, QStringLiteral("Opcoes de Consulta")},
        {K::Label, TESRON_MEMBER(LBLMORDENAR, Click), options, 120, 300, 2400, 255, QStringLiteral("Ordenar Por")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR, Click), options, 120, 560, 2600, 315},
        {K::Label, QStringLiteral("LBLMGRID"), options, 2900, 300, 2000, 255, QStringLiteral("Grid")},
        {K::ComboBox, TESRON_MEMBER(CMBGRID, KeyPress), options, 2900, 560, 2640, 315},

        // Tab 2: the result.
        {K::Frame, Name(result, FRARESULTADO), QStringLiteral("TABGERAL/2"), 60, 60, 11520, 6640},
    });
    // The grid is built with the result frame as its parent, so this has to follow the setControls
    // call that makes the frame and come before the one that places the grid.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), control<ui::Frame>(result), 1, 15);
    setControls({
        {K::Existing, TESRON_MEMBER(GRIDDADOS, Click), result, 120, 300, 11280, 5800},
        {K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), result, 120, 6180, 6000, 300, QStringLiteral("FORAM SELECIONADOS ITEMS")},

        // Outside the tabs: the help line in its frame, and the buttons.
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 7380, 6500, 1020},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 120, 240, 6260, 660},
        at(host.BTPESQUISAR(), {}, 6780, 7500, 1200, 600),
    });
    // The result list is handed both pointers as they stand now, so the count label must already
    // have been made by the setControls call above.
    results = std::make_unique<viewer::ResultList>(GRIDDADOS, LBLITENSELECIONADOS);
    BTPESQUISAR = host.BTPESQUISAR();
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    BtSair->setText(QStringLiteral("&Sair"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(TABGERAL), static_cast<QWidget*>(FRADADOS),
                       static_cast<QWidget*>(FRACHAVE_ACESSO), static_cast<QWidget*>(FRAFILTRAR_DETALHES),
                       static_cast<QWidget*>(party->FRARAZAOSOCIAL), static_cast<QWidget*>(party->FRAMOSTRARRS),
                       static_cast<QWidget*>(FRARESULTADO)})
        addPanel(w);
    addActionButton(BTPESQUISAR);
    // The access key, the chosen party and the result frame are registered as panels but left out
    // of this list. Neither search state opens them, which is why stayOnSearch() has to bring them
    // back by hand.
    const QList<QWidget*> open = {FRAOPCAO, TABGERAL, FRADADOS, FRAFILTRAR_DETALHES, party->FRARAZAOSOCIAL};
    const QString help = QStringLiteral("SELECIONE A OPÇÃO DE CONSULTA E SIGA AS INSTRUÇOES DA TELA DE AJUDA");
    // A list or a return to the search keeps every group of the search on screen, on the
    // search's two tabs; the search stands in "INFORMAR" once shown.
    const QList<Tabs> searchTabs = {{TABGERAL, {0, 1}, 0}};
    // INICIAR lasts only until its work has run. Moving on to INFORMAR keeps a later INICIAR_TELA
    // from clearing the number and loading the lists again over the user's choices.
    const auto searching = [this] {
        TXTNUMERO->raise();
        setState(kInformar);
    };
    setStates({
        {QStringLiteral("INICIAR"), QString(), open, {}, help, TXTNUMERO, {}, {}, {}, searchTabs},
        {kInformar, QString(), open, {}, help, TXTNUMERO, {}, {}, {}, searchTabs},
    });
    // A detail state opens its viewer in the search's place, which stays as it stands behind it.
    QHash<QString, std::function<void()>> work = {{QStringLiteral("INICIAR"), searching}, {kInformar, searching}};
    for (const Dispatch& d : dispatches()) work.insert(d.state, [this, &d] { openViewer(d); });
    // resolvesOnEnter() sets SEL before it calls check(). If the check passes and the state is
    // still SEL when the screen is shown, no dispatch row was chosen, so the user is told that the
    // model has no detail screen.
    work.insert(QStringLiteral("SEL"), [this] { stayOnSearch(QStringLiteral("NÃO EXISTE TELA DE DETALHE PARA ESTE MODELO DE DOCUMENTO FISCAL")); });
    setStateWork(work);
    // These states have no entry in setStates, so there is no layout to apply for them. A new row
    // in dispatches() is covered here without further change; any other state that should leave
    // the search untouched must be added.
    setStandsStill([this] {
        const QString s = state();
        if (s == QLatin1String("SEL")) return true;
        for (const Dispatch& d : dispatches())
            if (d.state == s) return true;
        return false;
    });

    TESRON_ON(Click, BTPESQUISAR);
    host.extraRearm = nullptr;
}

// Used for a fresh start and also after Enter has resolved a document. In INICIAR it clears the
// number, identifies the form and loads the lists. In any other state those steps are skipped and
// it comes down to showing the current state, so the number and the filters survive.
void FISCAL_FRMDETALHE_DOCFISCAL::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        if (state() == QLatin1String("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
            // The label and the lookup below use the same process number; change them together, or
            // the name shown no longer belongs to the code.
            LBLPKE->setCaption(QStringLiteral("6270"));
            LBLNOME_PKE->setCaption(OBTER_SEL_PROCESSO(6270));
        }
        // The lists must load while the state is still INICIAR: CARREGAR_COMBO returns at once in
        // other states, and the work of INICIAR moves the state on.
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

// Only the number box is emptied. The access key box is cleared when its kind is picked and after
// a refused Enter.
void FISCAL_FRMDETALHE_DOCFISCAL::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] { TXTNUMERO->clear(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Loading the lists resets every choice made in them, so it is limited to the start and to
        // a cancel, which goes back to INICIAR.
        if (state() != QLatin1String("INICIAR")) return;
        CMBTIPO_NF->Clear();
        CMBTIPO_NF->AddItem(QStringLiteral("0-Entrada"));
        CMBTIPO_NF->AddItem(QStringLiteral("1-Saida"));
        // The direction is needed as a code before reloadNatures() runs below, because the natures
        // offered depend on it.
        host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
        CMBTIPO_NF->setText_(QStringLiteral("1-Saida"));
        CMBTIPODOC->Clear();
        for (const char* k : {"NR DF", "NR FISCAL", "Chave Acesso", "RMX"}) CMBTIPODOC->AddItem(QString::fromLatin1(k));
        CMBTIPODOC->setText_(QStringLiteral("NR DF"));
        codes->loadLists();
        // This follows loadLists() because the nature row has no list table of its own and is
        // filled here instead.
        codes->reloadNatures(QStringLiteral("CMBNATUREZA_OPERACAO"));
        // Only models marked S in SEL are offered. CMBMODELOFISCAL_Click looks the code up under
        // the same condition, so the two have to change together.
        CARREGAR_COMBO_FILTRO_TEXTO(CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"), QStringLiteral("MODELO_FISCAL"),
                                    QStringLiteral("SEL"), QStringLiteral("S"));
        CMBMODELOFISCAL->setText_(QStringLiteral("Nota Fiscal Eletrônica-Nfe"));
        CMBMODELOFISCAL_Click();
        period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto"), QStringLiteral("Data NFE")},
                               QStringLiteral("Data Vencto"));
        CARREGAR_COMBO_TABELA(CMBIDENTIFICAO_EMISSOR, QStringLiteral("fiscalztr_idf_em"), QStringLiteral("IDENTIFICAO_EMISSOR"));
        // The list starts on its own-issue row, whatever the register calls it.
        ui::Label* own = host.label(QStringLiteral("LBLIDF_EM"));
        // The label serves as the lookup key: with 0 in its caption, the call below fetches the
        // register's text for issuer 0, and that text is then selected in the list.
        own->setCaption(QStringLiteral("0"));
        CMBIDENTIFICAO_EMISSOR->setText_(OBTER_CAMPO_TEXTO(own, QStringLiteral("fiscalztr_idf_em"), QStringLiteral("IDF_EM"),
                                                           QStringLiteral("IDENTIFICAO_EMISSOR")));
        // The model click above has already run this handler, but before the issuer list was
        // loaded. This second run works with the real issuer: for model 55 and issuer 0 the number
        // kinds become Chave Acesso, NR DF, NR NFS, NR FISCAL and RMX, with NR DF selected, in
        // place of the four added at the top.
        CMBIDENTIFICAO_EMISSOR_Click();
        CMBORDENAR->Clear();
        for (const char* o : {"Nr Fiscal", "Razão Social", "Data Nota Fiscal", "Nr Nota Fiscal"}) CMBORDENAR->AddItem(QString::fromUtf8(o));
        CMBORDENAR->setText_(QStringLiteral("Nr Nota Fiscal"));
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

// Shows exactly the tabs listed and hides the others. Visibility is settled before the selection,
// so the selected tab is already on show. A negative index leaves the current tab alone.
void FISCAL_FRMDETALHE_DOCFISCAL::showTabs(const QList<int>& tabs, int selected) {
    for (int i = 0; i < TABGERAL->Tabs(); ++i) TABGERAL->setTabVisible_(i, tabs.contains(i));
    if (selected >= 0) TABGERAL->setTab(selected);
}

// A dispatch that opens nothing leaves the search as it was, saying why.
void FISCAL_FRMDETALHE_DOCFISCAL::stayOnSearch(const QString& why) {
    ui::MsgBox(why, ui::vbOKOnly | ui::vbInformation, kTitle);
    // This has to be read before MOSTRAR_OBJETOS, because the layout of INFORMAR lists only tabs 0
    // and 1 and the answer would be lost.
    const bool listed = TABGERAL->TabVisible(2);
    setState(kInformar);
    MOSTRAR_OBJETOS();
    if (listed) FRARESULTADO->setVisible(true);
    if (CMBTIPODOC->Text() == QLatin1String("Chave Acesso")) FRACHAVE_ACESSO->setVisible(true);
    // A caption here means that a party has been chosen. The layout of INFORMAR opens the
    // selection frame, so the two are swapped back to keep the chosen name in view.
    if (!party->LBLRAZAOSOCIAL->Caption().isEmpty()) {
        party->FRARAZAOSOCIAL->setVisible(false);
        party->FRAMOSTRARRS->setVisible(true);
    }
    // With a result list the user returns to it on tab 2 and all three tabs stay open; without
    // one, only the two search tabs show, starting on the first.
    showTabs(listed ? QList<int>{0, 1, 2} : QList<int>{0, 1}, listed ? 2 : 0);
}

void FISCAL_FRMDETALHE_DOCFISCAL::openViewer(const Dispatch& d) {
    // For a row with an entry viewer, caption 0 picks that viewer and 1 the usual one; an empty
    // caption or another value picks neither and ends in the message below. A row without an entry
    // viewer takes its usual one whatever the direction says.
    const bool entry = d.entryViewer.open && cap(QStringLiteral("LBLtpNF")) == QLatin1String("0");
    const bool exit = !d.entryViewer.open || cap(QStringLiteral("LBLtpNF")) == QLatin1String("1");
    const Viewer* target = entry ? &d.entryViewer : exit ? &d.viewer : nullptr;
    if (!target) {
        stayOnSearch(QStringLiteral("NÃO EXISTE TELA DE DETALHE PARA A DIREÇÃO DESTE DOCUMENTO FISCAL - POR FAVOR VERIFIQUE O TIPO DE DOCUMENTO"));
        return;
    }
    // A viewer that isn't registered is reported by name and the search comes back, instead of
    // being opened.
    if (!target->registered()) {
        stayOnSearch(ui::kNotYetAvailable + QStringLiteral(" - ") + target->name);
        return;
    }
    // The viewer gets the values it reads as one key; hiding the search ends its own modal
    // display. The search stays behind what the viewer says while it loads.
    viewer::HandOver h;
    h.caller = d.context;
    // The key is cut down to the fields this viewer is declared to read. For the own NF-e, the
    // entry viewer gets number, direction and record, while the exit viewer gets direction and
    // record without the number.
    h.key = viewer::RecordKey(found().only(entry ? d.entryReads : d.reads));
    // Set before the modal open, so the name is already in place while the viewer is up.
    m_lastViewer = target->name;
    target->open(this, h, vbModal);
}

// Reads from the label captions the union of the fields that the dispatch rows ask for. A field
// newly used in dispatches() must be added here as well, or openViewer() has no value to pass on
// for it.
fiscalkeys::Document FISCAL_FRMDETALHE_DOCFISCAL::found() const {
    return fiscalkeys::read([this](const QString& label) { return cap(label); },
                            fiscalkeys::Document::Record | fiscalkeys::Document::Number | fiscalkeys::Document::DirectionField |
                                fiscalkeys::Document::Model | fiscalkeys::Document::OwnServiceNote |
                                fiscalkeys::Document::ReceivedServiceNote);
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // The state has to change first: only in INICIAR does INICIAR_TELA clear the number and
        // load the lists afresh.
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Unload(); });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

void FISCAL_FRMDETALHE_DOCFISCAL::ATUALIZAR_PESQUISA() { host.ATUALIZAR_PESQUISA(); }

void FISCAL_FRMDETALHE_DOCFISCAL::CMBORDENAR_Click() {
    proc(QStringLiteral("CMBORDENAR_Click"), [this] {
        // An emptied order is not a new order, so the search is left as it is.
        if (!CMBORDENAR->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::LBLMORDENAR_Click() {
    proc(QStringLiteral("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setText_(QString());
        CMBORDENAR->setFocus();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBGRID_KeyPress(int& key) {
    // Zeroing the key swallows each keystroke, so nothing can be typed into this list.
    proc(QStringLiteral("CMBGRID_KeyPress"), [&key] { key = 0; });
}

void FISCAL_FRMDETALHE_DOCFISCAL::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // The state is set before check() runs, just as Enter sets SEL, so a list search and a
        // single lookup are told apart by their state. When the check refuses, the grid isn't
        // loaded and the button stays visible for another try.
        setState(QStringLiteral("SEL_PESQUISA"));
        if (check().refused()) return;
        CARREGAR_GRIDDF_DETALHE();
        BTPESQUISAR->setVisible(false);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPODOC_Click() {
    proc(QStringLiteral("CMBTIPODOC_Click"), [this] {
        if (CMBTIPODOC->Text().isEmpty()) return;
        // The number box is the default face, restored first for each kind. Only Chave Acesso goes
        // on to swap it for the key frame, so a change from the key back to a number needs no case
        // of its own.
        FRACHAVE_ACESSO->setVisible(false);
        showNumber(true);
        if (CMBTIPODOC->Text() != QLatin1String("Chave Acesso")) {
            // During INICIAR this runs as part of loading the lists, when moving the focus would
            // be premature.
            if (state() != QLatin1String("INICIAR")) focusNumber();
            return;
        }
        FRACHAVE_ACESSO->setVisible(true);
        showNumber(false);
        TXTCHAVE_PESQUISA->clear();
        // isVisibleTo(this) ignores whether the form itself is on screen yet and asks only whether
        // something between the box and the form is hidden, such as its frame.
        if (TXTCHAVE_PESQUISA->isVisibleTo(this)) TXTCHAVE_PESQUISA->setFocus();
    });
}

// The number box and its caption show together: a search by access key has neither.
void FISCAL_FRMDETALHE_DOCFISCAL::showNumber(bool shown) {
    TXTNUMERO->setVisible(shown);
    LBLMNUMERO->setVisible(shown);
}

// The focus back in the number box takes what it holds as a whole: the next digits typed
// replace a number kept from before, never run on after it.
void FISCAL_FRMDETALHE_DOCFISCAL::focusNumber() {
    // A search by access key hides this box, and a hidden box must not be given the focus.
    if (!TXTNUMERO->isVisibleTo(this)) return;
    TXTNUMERO->setFocus();
    TXTNUMERO->selectAll();
}

// The number and key boxes take digits and Backspace; Enter resolves what they hold.
bool FISCAL_FRMDETALHE_DOCFISCAL::resolvesOnEnter(int& key) {
    // Returns true only when Enter passed the check and the screen was shown again; an ordinary
    // key and a refused Enter both return false, so a caller that must tell them apart has to look
    // at the key first. A letter comes back as 0 and is dropped, while a 7 goes through to the box
    // unchanged.
    if (key != keys::Enter) {
        if (key != keys::Backspace && !keys::isDigit(key)) key = 0;
        return false;
    }
    key = 0;
    setState(QStringLiteral("SEL"));
    if (check().refused()) return false;
    // With the state no longer INICIAR this clears nothing; it shows the screen for whatever state
    // check() left.
    INICIAR_TELA();
    return true;
}

void FISCAL_FRMDETALHE_DOCFISCAL::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&key, this] {
        // Enter on an empty number does nothing.
        if (key == keys::Enter && TXTNUMERO->Text().isEmpty()) key = 0;
        else resolvesOnEnter(key);
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::TXTCHAVE_PESQUISA_KeyPress(int& key) {
    proc(QStringLiteral("TXTCHAVE_PESQUISA_KeyPress"), [&key, this] {
        // Noted beforehand because resolvesOnEnter() sets the key to 0. Without it, a refused
        // Enter would look like an ordinary digit and the key box would not be emptied for the
        // next try.
        const bool enter = key == keys::Enter;
        if (resolvesOnEnter(key) || !enter) return;
        TXTCHAVE_PESQUISA->clear();
        if (TXTCHAVE_PESQUISA->isVisibleTo(this)) TXTCHAVE_PESQUISA->setFocus();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBMODELOFISCAL_Click() {
    proc(QStringLiteral("CMBMODELOFISCAL_Click"), [this] {
        if (CMBMODELOFISCAL->Text().isEmpty()) return;
        // The direction is hidden first and brought back only for models 55 and 3, so a change to
        // a service note or a CT-e doesn't leave it on screen.
        LBLMTIPO_NF->setVisible(false);
        CMBTIPO_NF->setVisible(false);
        // Among the models the list offers: a site's older row of the same name is not the one chosen.
        const qint64 model = OBTER_CODIGO(CMBMODELOFISCAL, QStringLiteral("FISCALZTR_MODELODOCFISCAL"), QStringLiteral("MODELO_FISCAL"),
                                          QStringLiteral("IDmDF"), QStringLiteral("SEL"), QStringLiteral("S"));
        // The code goes on its label first because the next lookup uses that caption as its key to
        // fetch mDF.
        host.setCaption(QStringLiteral("LBLIDmDF"), QString::number(model));
        host.setCaption(QStringLiteral("LBLMDF"), OBTER_CAMPO_TEXTO(host.label(QStringLiteral("LBLIDmDF")), QStringLiteral("FISCALZTR_MODELODOCFISCAL"),
                                                                     QStringLiteral("IDmDF"), QStringLiteral("mDF")));
        const QString m = cap(QStringLiteral("LBLIDmDF"));
        if (m == kNfe55 || m == kNfe3) {
            LBLMTIPO_NF->setVisible(true);
            CMBTIPO_NF->setVisible(true);
        }
        FRACHAVE_ACESSO->setVisible(false);
        // The rules depend on the model as well as the issuer, so they are applied again now that
        // LBLIDmDF holds the new code. That run ends in CMBTIPODOC_Click, which shows the key
        // frame again if the kind selected calls for it.
        CMBIDENTIFICAO_EMISSOR_Click();
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBIDENTIFICAO_EMISSOR_Click() {
    proc(QStringLiteral("CMBIDENTIFICAO_EMISSOR_Click"), [this] {
        // The issuer code is stored before the rules are searched, so it is up to date even when
        // no rule matches the pair.
        host.setCaption(QStringLiteral("LBLIDF_EM"), QString::number(OBTER_CODIGO(CMBIDENTIFICAO_EMISSOR, QStringLiteral("fiscalztr_idf_em"),
                                                                                   QStringLiteral("IDENTIFICAO_EMISSOR"), QStringLiteral("IDF_EM"))));
        const QString model = cap(QStringLiteral("LBLIDmDF")), issuer = cap(QStringLiteral("LBLIDF_EM"));
        for (const IssuerRule& r : issuerRules()) {
            if (!r.models.contains(model) || r.issuer != issuer) continue;
            // The list is loaded before the text is selected below. Enabling it undoes the lock of
            // a FixedOut rule: going from issuer 1 back to issuer 0 on model 55 makes the
            // direction selectable again.
            if (r.direction == IssuerRule::Direction::Refill) {
                CMBTIPO_NF->setEnabled(true);
                CARREGAR_COMBO_TABELA(CMBTIPO_NF, QStringLiteral("fiscalztr_tpnf"), QStringLiteral("TIPO_NF"));
            }
            if (r.direction != IssuerRule::Direction::Unchanged) {
                // Label and list are set side by side so that the code and the text agree: 1 goes
                // with 1-Saida.
                host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
                CMBTIPO_NF->setText_(QStringLiteral("1-Saida"));
                if (r.direction == IssuerRule::Direction::FixedOut) CMBTIPO_NF->setEnabled(false);
            }
            party->CMBTIPORAZAO->Clear();
            for (const QString& k : r.parties) party->CMBTIPORAZAO->AddItem(k);
            party->CMBTIPORAZAO->setText_(r.party);
            party->CMBTIPORAZAO_Click();
            CMBTIPODOC->Clear();
            // The "*" becomes the model's own kind here: NR NFS for 55 with issuer 0, NR NFE for
            // 55 with issuer 1, and NR NFA for 3 with either.
            for (const QString& k : r.kinds) CMBTIPODOC->AddItem(k == QLatin1String("*") ? modelKind(model, issuer) : k);
            CMBTIPODOC->setText_(r.kind);
            CMBTIPODOC_Click();
            // The first match ends the search, so at most one rule ever fills the lists.
            return;
        }
    });
}

void FISCAL_FRMDETALHE_DOCFISCAL::CMBTIPO_NF_Click() {
    proc(QStringLiteral("CMBTIPO_NF_Click"), [this] {
        const QString t = CMBTIPO_NF->Text();
        if (t.isEmpty()) return;
        // Just these two texts change the code; any other text leaves LBLtpNF as it was.
        if (t == QLatin1String("0-Entrada")) host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("0"));
        else if (t == QLatin1String("1-Saida")) host.setCaption(QStringLiteral("LBLtpNF"), QStringLiteral("1"));
        // The natures are reloaded only after LBLtpNF holds the new direction, since they depend
        // on it.
        codes->reloadNatures(QStringLiteral("CMBNATUREZA_OPERACAO"));
        // The kinds set by the issuer rule give way to three: for 1-Saida the list reads NR DF, NR
        // FISCAL and RMX, and for 0-Entrada it ends in RMR. The fuller list returns when the model
        // or the issuer is picked again.
        CMBTIPODOC->Clear();
        CMBTIPODOC->AddItem(QStringLiteral("NR DF"));
        CMBTIPODOC->AddItem(QStringLiteral("NR FISCAL"));
        CMBTIPODOC->AddItem(cap(QStringLiteral("LBLtpNF")) == QLatin1String("1") ? QStringLiteral("RMX") : QStringLiteral("RMR"));
        CMBTIPODOC->setText_(QStringLiteral("NR DF"));
        // The number box comes back with the kind, also from the access key.
        CMBTIPODOC_Click();
    });
}
