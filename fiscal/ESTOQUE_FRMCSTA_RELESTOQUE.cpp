/*
 * Builds the stock query screen, runs its search and opens one unit from the result. The form
 * moves between three states: INICIAR picks the step, INFORMAR shows the search tabs, and SEL
 * shows the record tabs of the chosen unit. BTPESQUISAR_Click gathers filters into a UnitSearch,
 * loads the grid and brings up the result tab; a click on a row puts its IDPROD in LBLIDPROD,
 * enters SEL and restarts the screen, and MOSTRAR_DADOS reads the key back from that label. Codes
 * behind the visible lists live in hidden labels, so a handler that changes a list's text has to
 * keep its label in step. Controls must exist before states and handlers are set up, which is why
 * the constructor calls placeControls first.
 */
#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "forms/Refusals.h"
#include "forms/DocLookups.h"
#include "forms/GridFill.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/step/Parse.h"
#include "fiscal/StockLedger.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"

TESRON_REGISTER_FORM(ESTOQUE_FRMCSTA_RELESTOQUE)

namespace {

const QString kTitle = QStringLiteral("CSTA RELESTOQUE");
// The search state's name is a key in both setStates and setStateWork, and CARREGAR_COMBO compares
// state() with it. All of them must use the same text, or the state's work and its list loading
// would not run.
const QString kInformar = QStringLiteral("INFORMAR");
const QString kStockType = QStringLiteral("01-ESTOQUE VENDA - PRODUTO P/COMERCIALIZAÇÃO");
// Shared by the two ways a search can come up empty: the result list gets it as its empty text,
// and the RMR test shows it directly when the query is not run at all.
const QString kNothingFound = QStringLiteral(
    "Não Foi Localizado Registro de Dados Com O(s) Parametro(s)de Filtro Informado ,Refaça Os Filtros e Tente Novamente");
// Written to LBLPKE when the form starts and used to find the matching text for CMBSEL.
// TXTCTRL_INTERNO_LostFocus later reads the number back from LBLPKE, so the label must go on
// holding a plain number.
constexpr int kStep = 1200;
// Zero-based position of "Resultado" among the nine captions of TABGERAL. The page that holds
// FRARESULTADO, the profile's hookTabOff and the switch after a search all use it, so a tab
// inserted before that caption means changing this number too.
constexpr int kResultTab = 8;

// The constructor's initializer list hands this profile to the host, before any control of the
// form is placed, so it can carry only values and names. The act of hiding the tab named in
// hookTabOff is supplied afterwards, as the host's switchTabOff callback.
HostProfile ledgerProfile() {
    HostProfile p;
    p.host = Host::Own;
    p.formName = QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE");
    p.title = kTitle;
    p.hookShowsSearch = true;
    p.hookTabOff = kResultTab;
    ProductProfile& pr = p.product;
    pr.kindFrame = QStringLiteral("FRACOMSERV");
    p.period = sixModePeriod(QStringLiteral("TEMPO"));
    p.period.leaveChecksMode = true;
    p.period.refusalKeepsFocus = true;
    return p;
}

// The entry and exit party selectors: each its kinds, its preset and names of its own. A pick
// re-arms the search; the group's own companies and the employees are read from the register
// their name list came from.
PartyProfile sideParty(bool entry) {
    PartyProfile p;
    p.kinds = entry ? QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("EMPRESA"), QStringLiteral("CLIENTE")}
                    : QStringList{QStringLiteral("CLIENTE"), QStringLiteral("FUNCIONARIO"), QStringLiteral("FORNECEDOR")};
    // The first kind in the list is also the preset, so the order above matters: the entry side
    // starts on FORNECEDOR and the exit side on CLIENTE.
    p.preset = p.kinds.first();
    p.step1 = PartyProfile::KindStep::GroupCompany;
    p.step2 = PartyProfile::Lookup::Register;
    p.writesCallerProcess = false;
    p.rearm = PartyProfile::Rearm::Hook;
    p.twoFaces = true;
    p.frameCaption = QStringLiteral("SELECIONE A RAZAO SOCIAL DE SAIDA");
    // Both selectors sit on one form and controls are found by name, so each side needs its own
    // suffix: the kind list becomes CMBTIPO_RS_ENTRADA on one side and CMBTIPO_RS_SAIDA on the
    // other. placeControls calls this function again to get the same names for the layout.
    const QString side = entry ? QStringLiteral("_ENTRADA") : QStringLiteral("_SAIDA");
    p.names.frame = QStringLiteral("FRARAZAO") + side;
    p.names.kindCaption = QStringLiteral("LBLMRAZAO") + side;
    p.names.kinds = QStringLiteral("CMBTIPO_RS") + side;
    p.names.names = QStringLiteral("CMBRAZAO_SOCIAL") + side;
    p.names.shownFrame = QStringLiteral("FRAMOSTRARRS") + side;
    p.names.shown = QStringLiteral("LBLRAZAOSOCIAL") + side;
    p.names.code = QStringLiteral("LBLcRS") + side;
    p.names.kind = QStringLiteral("LBLIDtRS") + side;
    p.names.cls = QStringLiteral("LBLIDcRS") + side;
    p.names.headOffice = QStringLiteral("LBLcMZ") + side;
    return p;
}

// The four place levels: list, table, name column, code column, the hidden label of its code,
// and the column of the level above that narrows its list.
struct PlaceLevel {
    const char* combo;
    const char* table;
    const char* name;
    const char* code;
    const char* label;
    const char* parentCode;
};
// The index in this array is the level number used by clearLevels and pickLevel, so the rows must
// stay ordered from the widest place to the narrowest. Each parentCode repeats the code column of
// the row before it: CLE identifies a row for CMBLOCAL and narrows the table behind CMBARMARIO.
// The first row has none, and pickLevel reads parentCode only from the level below the one picked,
// so the null is not used.
const PlaceLevel kLevels[] = {
    {"CMBLOCALESTOQUE", "ESTOQUE_LE_LOCAL", "NOME_LOCALESTOQUE", "CESTQ", "LBLCESTQ", nullptr},
    {"CMBLOCAL", "ESTOQUE_LE_LOCAL_ESTOQUE", "LOCAL", "CLE", "LBLCLE", "CESTQ"},
    {"CMBARMARIO", "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO", "ARMARIO", "LEA", "LBLLEA", "CLE"},
    {"CMBTAMANHO", "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO_TAMANHO", "TAMANHO", "cTGEstq", "LBLcTGEstq", "LEA"},
};

// The detail of one unit: every label of the tab "Estoque", the receipt protocol and the status.
const viewer::Record& unitRecord() {
    // The lambda runs once, on the first call, and later calls return the same record. Anything
    // put in it must therefore hold for each unit opened, not for one in particular.
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.sql = stockledger::unitRecordSql();
        auto b = [](const char* control, const char* column) { return viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column)}; };
        // Order counts here: entries are adjusted below by position, 2 being LBLITEM_SUBITEM and
        // 12 being LBLGARANTIA. A binding inserted ahead of either one would move the adjustment
        // on to the wrong label unless the index is changed with it.
        rec.bindings = {b("LBLCODIGOSEL", "CODIGO"), b("LBLCODPROD", "CODPROD"), b("LBLITEM_SUBITEM", "ITEM"), b("LBLNOME_PRODUTO", "NOME_PRODUTO"),
                        b("LBLcEAN", "cEAN"), b("LBLPARTNUMBER", "PARTNUMBER"), b("LBLPN_OEM", "PN_OEM"), b("LBLPN_PADRAO", "PN_PADRAO"),
                        b("LBLNCM", "NCM"), b("LBLCTRLINTERNO", "CTRL_INTERNO"), b("LBLSERIE_PECA", "SERIE_PECA"), b("LBLcG", "CG"),
                        b("LBLGARANTIA", "GARANTIA"), b("LBLRMR", "RMR"), b("LBLSTATUS_VANTORIS", "STATUS")};
        rec.bindings[2].compose = [](const db::Recordset& row) {
            // The separator appears only when there is a sub-item: ITEM 10 with SUBITEM 3 reads
            // "10 / 3", while ITEM 10 with a null SUBITEM reads "10".
            const db::Field sub = row[QStringLiteral("SUBITEM")];
            return row[QStringLiteral("ITEM")].toString() + (sub.isNull() ? QString() : QStringLiteral(" / ") + sub.toString());
        };
        rec.bindings[2].column = QStringLiteral("ITEM");
        // The warranty text belongs to a class: none without one.
        rec.bindings[12].code = QStringLiteral("CG");
        // A unit gone since the search leaves the last one shown.
        rec.keepsWhenMissing = true;
        return rec;
    }();
    return r;
}

} // namespace

// The body follows a fixed order. placeControls fills the member pointers and creates the named
// frames; only then can the frame lists be built, the panels added, and the states that refer to
// them declared. Moving the lists ahead of placeControls would collect pointers that are not set
// yet.
ESTOQUE_FRMCSTA_RELESTOQUE::ESTOQUE_FRMCSTA_RELESTOQUE()
    : FormFrame({.title = kTitle, .formCode = 17}), host(this, ledgerProfile()) {
    setWindowTitle(QStringLiteral("RELESTOQUE-CONSULTA -TABELA FISCAL DE ENTRADA-COMERCIO"));
    placeControls();
    host.switchTabOff = [this](int tab) { TABGERAL->setTabVisible_(tab, false); };

    const QList<QWidget*> searchFrames = {FRAOPCAO, TABGERAL, TABPESQUISA, FRAPESQUISAR, product->FRAPRODUTO,
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_ENTRADA")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_SAIDA")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_TrEstq")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_LOCAL")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISA_PRODUTO"))};
    // Most of these frames have no member of their own and are found by name, so the list is
    // completed in the loop below. A name that differs from the one given in placeControls would
    // put a null pointer in the list.
    QList<QWidget*> unitFrames = {FRASTATUS_VANTORIS, TABGERAL, TABENTRADA, TABSAIDA};
    for (const char* n : {"FRAPESQUISA_SEL", "FRAENTRADA_ESTOQUECENTRAL", "FRAENTRADA_MOVE", "FRAGARANTIA", "FRATRANSFERENCIA", "FRADevMerc",
                          "FRASAIDA_ESTOQUECENTRAL", "FRASAIDA_MOVE"})
        unitFrames << findChild<QWidget*>(QString::fromLatin1(n));
    for (QWidget* w : searchFrames) addPanel(w);
    // TABGERAL belongs to both the search and the unit lists. The test keeps it from being added
    // as a panel a second time.
    for (QWidget* w : unitFrames)
        if (!m_panels.contains(w)) addPanel(w);
    // These three are added as panels but appear in no state's frame list, so entering a state
    // does not show them. FRARESULTADO, for one, is made visible by hand once a search has found
    // rows.
    for (const char* n : {"FRAIVTARIO", "FRAPRODUTO_SELECIONADO", "FRARESULTADO"}) addPanel(findChild<QWidget*>(QString::fromLatin1(n)));
    // Each tab entry gives a strip, the tabs it shows and the tab it opens on. INFORMAR leaves
    // only tab 0 of TABGERAL and opens the six search tabs below it; SEL shows tabs 2 to 7 and
    // starts on 2. Tab 8 is in neither set, so the result tab appears only when
    // CARREGAR_GRIDRELESTQVDA_DISPONIVEL turns it on.
    setStates({
        {QStringLiteral("INICIAR"), QString(), {}, {}, QString()},
        {kInformar, QString(), searchFrames, {},
         QStringLiteral("SELECIONE O ITEM DO ESTOQUE QUE DESEJA CONSULTAR ,VOCE PODE TAMBEM ALTERAR AS OPÇOES DE CONSULTA ,CONFORME A SUA NECESSIDADE"),
         nullptr, {}, {}, {}, {{TABGERAL, {0}, 0}, {TABPESQUISA, {0, 1, 2, 3, 4, 5}, 0}}},
        {QStringLiteral("SEL"), QString(), unitFrames, {}, QString(), nullptr, {}, {}, {},
         {{TABGERAL, {2, 3, 4, 5, 6, 7}, 2}, {TABENTRADA, {0, 1}, 0}, {TABSAIDA, {0, 1}, 0}}},
    });
    // The keys must match the state names given to setStates. INICIAR sets LBLPKE and the text of
    // CMBSEL before it calls CMBSEL_Click itself, so the handler finds both in place without a
    // pick by the user. INFORMAR runs the product panel's commerce and search-by-code handlers,
    // which puts the panel in a known mode that fits the hidden service option.
    setStateWork({
        // The screen picks its one step and opens on the search.
        {QStringLiteral("INICIAR"), [this] {
             LBLPKE->setCaption(QString::number(kStep));
             CMBSEL->setText_(OBTER_SEL_PROCESSO(kStep));
             CMBSEL_Click();
         }},
        {kInformar, [this] {
             product->OPTTIPO_COMERCIO_Click();
             product->OPTBUSCA_CODIGO_Click();
         }},
        {QStringLiteral("SEL"), [this] { LBLAJUDA->setVisible(false); }},
    });

    // The grid is created directly and the button comes from the host, so neither gets its handler
    // through TESRON_MEMBER as the other controls do. Both pointers are set in placeControls, so
    // this has to come after it.
    TESRON_ON(Click, BTPESQUISAR, GRIDDADOS);
    // Setting the key to zero discards the typed character, so these lists take only entries
    // picked from them. The other key handlers in this form refuse a character the same way.
    for (ui::ComboBox* c : {CMBGRID, CMBORDENAR, CMBCTRLE, CMBCTRLS, CMBFABRICANTE}) c->KeyPress = [](int& k) { k = 0; };
}

// Positions and sizes are in twips, 1440 to the inch, so a left edge of 120 is 8 pixels at 96 dots
// per inch. The method works in stages because later parts need earlier ones: frames come first,
// then the panels built inside them, then Existing entries that place controls those panels have
// already made. A new control must be listed after whatever creates its parent.
void ESTOQUE_FRMCSTA_RELESTOQUE::placeControls() {
    using K = Kind;
    // FRAOPCAO and FRASTATUS_VANTORIS have the same top-left corner. They do not compete, since
    // the first belongs to the search state's frames and the second to the unit state's.
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 7400, 720, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 7160, 315},
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 120, 60, 11760, 720},
        {K::Label, {}, QStringLiteral("FRASTATUS_VANTORIS"), 120, 180, 6000, 255, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Box, TESRON_MEMBER(LBLSTATUS_VANTORIS), QStringLiteral("FRASTATUS_VANTORIS"), 120, 420, 11500, 255},
    });
    // The caption order fixes the page numbers used throughout the form, both in names such as
    // "TABGERAL/2" and in the tab sets of the states. Add new tabs at the end, or renumber both.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisar"), QStringLiteral("IvTario"), QStringLiteral("Estoque"), QStringLiteral("Entrada"),
                                 QStringLiteral("Garantia"), QStringLiteral("Transferencia"), QStringLiteral("Devolução"), QStringLiteral("Saida"),
                                 QStringLiteral("Resultado")});
    TABGERAL->setTwips(120, 840, 11760, 6540);
    TABPESQUISA = new ui::TabStrip(QStringLiteral("TABPESQUISA"), TABGERAL->page(0),
                                   {QStringLiteral("Geral"), QStringLiteral("Entrada"), QStringLiteral("Saida"), QStringLiteral("Transferencia"),
                                    QStringLiteral("Local Estoque"), QStringLiteral("Produto")});
    TABPESQUISA->setTwips(60, 60, 11580, 6000);

    // A page's frame, whole: of the record's tabs and of the search's.
    const auto page = [](const QString& name, int i) { return name + QStringLiteral("/%1").arg(i); };
    // For pages directly on TABGERAL. The page name comes from the strip's name and an index, so
    // page 2 is addressed as "TABGERAL/2".
    const auto whole = [](K kind, const Name& name, const QString& parent, const QString& caption = QString()) {
        return Control{kind, name, parent, 60, 60, 11520, 5980, caption};
    };
    // For pages of the nested strips TABPESQUISA, TABENTRADA and TABSAIDA. Those strips already
    // sit inside a page of TABGERAL, so the frame is smaller than the one whole gives.
    const auto inner = [](const Name& name, const QString& parent, const QString& caption = QString()) {
        return Control{K::Frame, name, parent, 60, 60, 11340, 5460, caption};
    };
    const QString pesquisar = QStringLiteral("FRAPESQUISAR"), lote = QStringLiteral("Frame2");

    // Tab 0: the search tabs, the first one's units, product, status, period and options.
    setControls({
        inner(TESRON_MEMBER(FRAPESQUISAR), page(QStringLiteral("TABPESQUISA"), 0)),
        {K::Check, TESRON_MEMBER(CHKPDTE), pesquisar, 120, 240, 2400, 255, QStringLiteral("Estoque Disponivel")},
        {K::Check, TESRON_MEMBER(CHKENCERRADO), pesquisar, 2640, 240, 2400, 255, QStringLiteral("Estoque Encerrado")},
        {K::Frame, Name(lote, Frame2), pesquisar, 120, 540, 11100, 900},
        {K::Label, TESRON_MEMBER(LBLMCTRLI, Click), lote, 120, 220, 2400, 255, QStringLiteral("CTRL INTERNO")},
        {K::TextBox, TESRON_MEMBER(TXTCTRL_INTERNO, KeyPress, LostFocus), lote, 120, 480, 2400, 315},
        {K::Label, TESRON_MEMBER(LBLMSERIE, Click), lote, 2700, 220, 4000, 255, QStringLiteral("SERIE PECA")},
        {K::TextBox, TESRON_MEMBER(TXTSERIE_PECA, KeyPress, LostFocus), lote, 2700, 480, 4000, 315},
        {K::Label, TESRON_MEMBER(LBLMLOTE, Click), lote, 6900, 220, 2400, 255, QStringLiteral("nLote")},
        {K::TextBox, TESRON_MEMBER(TXTnLote, LostFocus), lote, 6900, 480, 2400, 315},
    });
    // The panel is built inside FRAPESQUISAR, which the call just above has created. Its own
    // frames are then given their place by the Existing entries that follow.
    product = new ProductPanel(host, FRAPESQUISAR);
    // Commerce goods only: the service kind has no place on this screen.
    product->OPTTIPO_SERVICO->setVisible(false);
    // The product frame and the selected-product frame take the same rectangle, since one stands
    // in for the other. A change to the size or place of one has to be made to both.
    setControls({
        {K::Existing, QStringLiteral("FRAPRODUTO"), pesquisar, 120, 1520, 7000, 1500},
        {K::Existing, QStringLiteral("FRAPRODUTO_SELECIONADO"), pesquisar, 120, 1520, 7000, 1500},
        {K::Label, TESRON_MEMBER(LBLMSPK, Click), pesquisar, 7300, 1560, 3900, 255, QStringLiteral("Status do  Sistema Vantoris-Status Serviço")},
        {K::ComboBox, TESRON_MEMBER(CMBSTATUS, Click), pesquisar, 7300, 1820, 3900, 315},
    });
    period = new PeriodPanel(host, FRAPESQUISAR);
    const QString options = QStringLiteral("FRAOPCAO_CSTA"), entrada = QStringLiteral("FRAPESQUISAR_ENTRADA"),
                  saida = QStringLiteral("FRAPESQUISAR_SAIDA");
    setControls({
        {K::Existing, QStringLiteral("FRADATAS"), pesquisar, 120, 3120, 5400, 1800},
        {K::Frame, options, pesquisar, 5640, 3120, 5580, 1800, QStringLiteral("Opcoes de Consulta")},
        {K::Label, {}, options, 120, 300, 2400, 255, QStringLiteral("Grid")},
        {K::ComboBox, TESRON_MEMBER(CMBGRID), options, 120, 560, 2400, 315},
        {K::Label, {}, options, 2700, 300, 2400, 255, QStringLiteral("Ordenar Por")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR), options, 2700, 560, 2400, 315},
        {K::Label, TESRON_MEMBER(LBLMESTOQUE), options, 120, 980, 5300, 255, QStringLiteral("TIPO DE ESTOQUE")},
        {K::TypingComboBox, TESRON_MEMBER(CMBESTOQUE, Click), options, 120, 1240, 5300, 315},

        inner("FRAPESQUISAR_ENTRADA", page(QStringLiteral("TABPESQUISA"), 1)),
        {K::Label, {}, entrada, 120, 240, 2000, 255, QStringLiteral("RMR")},
        {K::TextBox, TESRON_MEMBER(TXTRMR, KeyPress), entrada, 120, 500, 2000, 315},
        {K::Label, {}, entrada, 2300, 240, 3000, 255, QStringLiteral("CONTROLE DE ENTRADA")},
        {K::ComboBox, TESRON_MEMBER(CMBCTRLE), entrada, 2300, 500, 3000, 315},
        inner("FRAPESQUISAR_SAIDA", page(QStringLiteral("TABPESQUISA"), 2)),
        {K::Label, {}, saida, 120, 240, 3000, 255, QStringLiteral("CONTROLE DE SAIDA")},
        {K::ComboBox, TESRON_MEMBER(CMBCTRLS), saida, 120, 500, 3000, 315},
    });
    // The parties, under the entry and exit controls, each chosen by kind and name.
    entryParty = new PartySelector(host, control<QWidget>(entrada), sideParty(true));
    exitParty = new PartySelector(host, control<QWidget>(saida), sideParty(false));
    // The strips and grids the record's tabs hold.
    TABENTRADA = new ui::TabStrip(QStringLiteral("TABENTRADA"), TABGERAL->page(3),
                                  {QStringLiteral("Estoque Central"), QStringLiteral("Movimentação de Entrada")});
    TABSAIDA = new ui::TabStrip(QStringLiteral("TABSAIDA"), TABGERAL->page(7),
                                {QStringLiteral("Estoque Central"), QStringLiteral("Movimentação de Saida")});
    // The grids start as children of the form because the frames meant to hold them are created
    // only by the final setControls call. Existing entries later refer to them by these names, so
    // the names must agree in both places.
    new ui::FlexGrid(QStringLiteral("GRIDPNLIENTE"), this, 1, 2);
    for (const char* n : {"GRIDMOVE_ENTRADA", "GRIDGARANTIA", "GRIDMOVE_SAIDA"}) new ui::FlexGrid(QString::fromLatin1(n), this, 1, 2);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 12);

    // Collects the rest of the layout for a single setControls call near the end. Each frame is
    // added ahead of the controls it holds, and code that looks these controls up by name, such as
    // hiding FRAPN_CLIENTE, has to wait until that call is done.
    QList<Control> c;
    // The same layout serves both sides, with names taken from sideParty so they match the ones
    // each selector was built with. The choosing frame and the frame showing the chosen name share
    // one rectangle, as they are the selector's two faces.
    for (const auto& [side, parent] : {std::pair{true, entrada}, std::pair{false, saida}}) {
        const PartyProfile::Names n = sideParty(side).names;
        c << Control{K::Existing, n.frame, parent, 120, 1000, 11100, 1000} << Control{K::Existing, n.shownFrame, parent, 120, 1000, 11100, 1000}
          << Control{K::Existing, n.kindCaption, n.frame, 120, 300, 2400, 255, QStringLiteral("TIPO DE RAZAO ")}
          << Control{K::Existing, n.kinds, n.frame, 120, 560, 2400, 315} << Control{K::Existing, n.names, n.frame, 2640, 560, 8340, 315}
          << Control{K::Existing, n.shown, n.shownFrame, 120, 300, 10860, 600};
    }
    const QString local = QStringLiteral("FRAPESQUISAR_LOCAL"), formacao = QStringLiteral("FRAPESQUISA_PRODUTO");
    c << inner("FRAPESQUISAR_TrEstq", page(QStringLiteral("TABPESQUISA"), 3))
      << inner("FRAPESQUISAR_LOCAL", page(QStringLiteral("TABPESQUISA"), 4), QStringLiteral("LOCALIZAÇÃO DO ESTOQUE"));
    // The stock place's levels, caption over list, one to a row.
    const struct {
        // The first four rows are the levels of kLevels in the same order, and the fifth is the
        // free-text position. The loop chooses the control type by row number, so a level added
        // here must also move the limit of 4.
        Name caption, value;
        const char* text;
    } levels[] = {{TESRON_MEMBER(LBLMLOCALESTQ, Click), TESRON_MEMBER(CMBLOCALESTOQUE, Click), "LOCAL DO ESTOQUE"},
                  {TESRON_MEMBER(LBLMLOCAL, Click), TESRON_MEMBER(CMBLOCAL, Click), "ESTOQUE"},
                  {TESRON_MEMBER(LBLMARMARIO, Click), TESRON_MEMBER(CMBARMARIO, Click), "ARMARIO DO  ESTOQUE"},
                  {TESRON_MEMBER(LBLMTAMANHO, Click), TESRON_MEMBER(CMBTAMANHO, Click), "TAMANHO"},
                  {TESRON_MEMBER(LBLPOSICAO_ESTOQUE, Click), TESRON_MEMBER(TXTPOSICAOESTQ, KeyPress), "POSIÇÃO DO ESTOQUE"}};
    // Rows are 660 twips apart, with the field 260 below its caption. Row 2, ARMARIO DO  ESTOQUE,
    // has its caption at 300 + 1320 = 1620 and its list at 560 + 1320 = 1880.
    for (int row = 0; row < 5; ++row)
        c << Control{K::Label, levels[row].caption, local, 120, 300 + row * 660, 5000, 255, QString::fromUtf8(levels[row].text)}
          << Control{row < 4 ? K::TypingComboBox : K::TextBox, levels[row].value, local, 120, 560 + row * 660, 5000, 315};
    c += QList<Control>{
        inner("FRAPESQUISA_PRODUTO", page(QStringLiteral("TABPESQUISA"), 5), QStringLiteral("FORMAÇÃO DO PRODUTO")),
        {K::Label, {}, formacao, 120, 300, 5000, 255, QStringLiteral("FABRICANTE")},
        {K::ComboBox, TESRON_MEMBER(CMBFABRICANTE), formacao, 120, 560, 5000, 315},
        {K::Field, TESRON_MEMBER(LBLcG), formacao},

        // Tab 1, never shown; tab 2: the unit.
        whole(K::Frame, "FRAIVTARIO", page(QStringLiteral("TABGERAL"), 1)),
        whole(K::Frame, "FRAPESQUISA_SEL", page(QStringLiteral("TABGERAL"), 2)),
    };
    const QString unit = QStringLiteral("FRAPESQUISA_SEL");
    struct Value {
        Name name;
        const char* heading;
        int l, t, w;
    };
    // Adds a heading and, 260 twips below it, the box with the value: a top of 240 puts the box at
    // 500. Headings go through fromUtf8 because some carry accented letters. Box names matter
    // beyond the layout, since unitRecord binds its columns to them.
    auto value = [&](const Value& v) {
        c << Control{K::Label, {}, unit, v.l, v.t, v.w, 255, QString::fromUtf8(v.heading)}
          << Control{K::Box, v.name, unit, v.l, v.t + 260, v.w, 315};
    };
    for (const Value& v : std::initializer_list<Value>{
             {TESRON_MEMBER(LBLIDPROD), "IDProd", 120, 240, 2000},
             {"LBLCODIGOSEL", "Codigo do Produto", 2240, 240, 2600},
             {"LBLCTRLINTERNO", "Ctrle Interno", 4960, 240, 2600},
             {"LBLSERIE_PECA", "Serie da Peça", 7680, 240, 3700},
             {"LBLNOME_PRODUTO", "Descrição do Produto", 120, 940, 11260},
             {"LBLcEAN", "Codigo de Barra cEAN", 120, 1640, 2700},
             {"LBLPARTNUMBER", "Part Numbe FABRICANTE", 2940, 1640, 2700},
             {"LBLPN_OEM", "Part Number OEM", 5760, 1640, 2700},
             {"LBLPN_PADRAO", "Part Number PADRÃO", 8580, 1640, 2800},
             {"LBLITEM_SUBITEM", "Item/SubItem", 120, 2340, 3000},
             {"LBLNCM", "NCM", 120, 3040, 3000}})
        value(v);
    // The product panel's key shows here: the unit opened sets the next search's product.
    c << Control{K::Label, {}, unit, 120, 3740, 3000, 255, QStringLiteral("Cod.Prod")}
      << Control{K::Existing, QStringLiteral("LBLCODPROD"), unit, 120, 4000, 3000, 315};
    value({"LBLGARANTIA", "Garantia do Produto", 120, 4440, 5000});
    const QString pn = QStringLiteral("FRAPN_CLIENTE"), central = QStringLiteral("FRAENTRADA_ESTOQUECENTRAL"),
                  resultado = QStringLiteral("FRARESULTADO");
    c += QList<Control>{
        {K::Frame, pn, unit, 5400, 2340, 5980, 2760, QStringLiteral("PN CLIENTE")},
        {K::Existing, QStringLiteral("GRIDPNLIENTE"), pn, 120, 300, 5740, 2340},

        // Tab 3: the entry, with the receipt protocol; tabs 4 to 7 keep their captions.
        {K::Existing, QStringLiteral("TABENTRADA"), page(QStringLiteral("TABGERAL"), 3), 60, 60, 11580, 6000},
        inner("FRAENTRADA_ESTOQUECENTRAL", page(QStringLiteral("TABENTRADA"), 0)),
        {K::Label, {}, central, 120, 240, 2000, 255, QStringLiteral("RMR")},
        {K::Box, TESRON_MEMBER(LBLRMR), central, 120, 500, 2000, 315},
        inner("FRAENTRADA_MOVE", page(QStringLiteral("TABENTRADA"), 1)),
        {K::Existing, QStringLiteral("GRIDMOVE_ENTRADA"), QStringLiteral("FRAENTRADA_MOVE"), 120, 300, 11100, 5000},
        whole(K::Frame, "FRAGARANTIA", page(QStringLiteral("TABGERAL"), 4)),
        {K::Existing, QStringLiteral("GRIDGARANTIA"), QStringLiteral("FRAGARANTIA"), 120, 300, 11280, 5500},
        whole(K::Frame, "FRATRANSFERENCIA", page(QStringLiteral("TABGERAL"), 5)),
        whole(K::Frame, "FRADevMerc", page(QStringLiteral("TABGERAL"), 6)),
        {K::Existing, QStringLiteral("TABSAIDA"), page(QStringLiteral("TABGERAL"), 7), 60, 60, 11580, 6000},
        inner("FRASAIDA_ESTOQUECENTRAL", page(QStringLiteral("TABSAIDA"), 0)),
        inner("FRASAIDA_MOVE", page(QStringLiteral("TABSAIDA"), 1)),
        {K::Existing, QStringLiteral("GRIDMOVE_SAIDA"), QStringLiteral("FRASAIDA_MOVE"), 120, 300, 11100, 5000},

        // Tab 8: the result.
        whole(K::Frame, TESRON_MEMBER(FRARESULTADO), page(QStringLiteral("TABGERAL"), kResultTab)),
        {K::Existing, QStringLiteral("GRIDDADOS"), resultado, 120, 240, 11280, 5100},
        {K::Label, TESRON_MEMBER(LBLITENSELECIONADOS), resultado, 120, 5460, 6000, 300},
        {K::Label, TESRON_MEMBER(LBLQTDE_REG), resultado, 6300, 5460, 2000, 300, QStringLiteral("QTDE  TOTAL")},

        {K::Existing, QStringLiteral("BTPESQUISAR"), {}, 6720, 7500, 1200, 600, QStringLiteral("&Pesquisar")},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 7500, 6480, 600},
        {K::Existing, QStringLiteral("BtSair"), {}, 0, 0, 0, 0, QStringLiteral("&Sair")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 0, 0, 0, 0, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 0, 0, 0, 0, QStringLiteral("AJUDA")},
    };
    setControls(c);
    // The customer part numbers' frame stays out of sight: no step of the query fills its grid.
    control<QWidget>(pn)->setVisible(false);

    // The member points at the product panel's own label and is not a second control. The panel,
    // the unit's detail and the search therefore share one product key, and a change made by any
    // of them is seen by the others.
    LBLCODPROD = product->LBLCODPROD;
    LBLCODPROD->setFrameShape(QFrame::Panel);
    LBLCODPROD->setVisible(true);
    LBLITENSELECIONADOS->setVisible(false);
    for (PartySelector* party : {entryParty, exitParty})
        party->LBLRAZAOSOCIAL->setToolTip(
            QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM CLICK NO LABEL"));
    // The list works on the grid and the count label, so both must exist by now. The form owns it,
    // and GRIDDADOS_Click asks it for the row chosen.
    results = std::make_unique<viewer::ResultList>(GRIDDADOS, LBLITENSELECIONADOS);

    LBLTE = host.label(QStringLiteral("LBLTE"));
    // Each level's code label is requested by name here, before any pick, because clearLevels and
    // pickLevel address the labels by these same names.
    for (const PlaceLevel& l : kLevels) host.label(QString::fromLatin1(l.label));
    BTPESQUISAR = host.BTPESQUISAR();
}

// Empties the three unit fields on the first search tab and nothing else. The RMR, the chosen
// place, the status and the option lists keep their values.
void ESTOQUE_FRMCSTA_RELESTOQUE::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTSERIE_PECA->clear();
        TXTCTRL_INTERNO->clear();
        TXTnLote->clear();
    });
}

// The stock type is fixed on this screen: the text and its code are written together and the list
// is then disabled. The code is set directly, without the lookup CMBESTOQUE_Click makes, so
// changing kStockType means changing the "1" in LBLTE as well.
void ESTOQUE_FRMCSTA_RELESTOQUE::IDENTIFICAR_FORMULARIO() {
    FormFrame::IDENTIFICAR_FORMULARIO();
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        CMBESTOQUE->setText_(kStockType);
        LBLTE->setCaption(QStringLiteral("1"));
        CMBESTOQUE->setEnabled(false);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // The lists belong to the search state only. Reloading them while a unit is open would put
        // the grid and order options back to their presets and lose what the user had chosen.
        if (state() != kInformar) return;
        CARREGAR_COMBO_TABELA(CMBSTATUS, QStringLiteral("ztr_status_estoque"), QStringLiteral("STATUS"));
        period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE"), QStringLiteral("Data NFi"), QStringLiteral("Data Saida"),
                                QStringLiteral("Data Entrada"), QStringLiteral("Data NFs")},
                               QStringLiteral("Data Entrada"));
        // Clearing first keeps entries from doubling when the state is entered again. An empty
        // text means no preset, as for the entry and exit control lists, which start with nothing
        // chosen.
        auto fill = [](ui::ComboBox* c, const QStringList& items, const QString& text) {
            c->Clear();
            for (const QString& i : items) c->AddItem(i);
            if (!text.isEmpty()) c->setText_(text);
        };
        fill(CMBGRID, {QStringLiteral("NORMAL"), QStringLiteral("DETALHADA")}, QStringLiteral("NORMAL"));
        fill(CMBORDENAR, {QStringLiteral("CODIGO"), QStringLiteral("CODPROD"), QStringLiteral("IDPROD")}, QStringLiteral("IDPROD"));
        fill(CMBCTRLE, {QStringLiteral("CPRA"), QStringLiteral("DEVMERC"), QStringLiteral("TRESTQ"), QStringLiteral("CONSIG"), QStringLiteral("DEMO")},
             QString());
        fill(CMBCTRLS, {QStringLiteral("VDA"), QStringLiteral("DEVMERC"), QStringLiteral("TRESTQ"), QStringLiteral("CONSIG"), QStringLiteral("DEMO")},
             QString());
        entryParty->loadKinds();
        exitParty->loadKinds();
        CARREGAR_COMBO_TABELA(CMBFABRICANTE, QStringLiteral("SIS_PRODUTO_FABR"), QStringLiteral("FABRICANTE"));
        // The stock places the register holds; each level below follows the one above it.
        CARREGAR_COMBO_TABELA(CMBLOCALESTOQUE, QString::fromLatin1(kLevels[0].table), QString::fromLatin1(kLevels[0].name));
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base method has to run first, since it decides which buttons show; hiding the search
        // button before it could be undone. The filters re-arm the search through
        // ATUALIZAR_PESQUISA.
        FormFrame::MOSTRAR_BOTOES();
        BTPESQUISAR->setVisible(false);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

// Nothing is refused at this point, so a search with no filter filled in goes through to the
// query. The one test of input, on the RMR, is made in CARREGAR_GRIDRELESTQVDA_DISPONIVEL, where a
// bad value ends in the usual nothing-found message.
step::InputCheck ESTOQUE_FRMCSTA_RELESTOQUE::validate() { return step::InputCheck::admit(); }

void ESTOQUE_FRMCSTA_RELESTOQUE::ATUALIZAR_PESQUISA() { host.ATUALIZAR_PESQUISA(); }

void ESTOQUE_FRMCSTA_RELESTOQUE::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        if (check().refused()) return;
        CARREGAR_GRIDRELESTQVDA_DISPONIVEL();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::AJUSTAR_GRIDRELESTQVDA() {
    proc(QStringLiteral("AJUSTAR_GRIDRELESTQVDA"), [this] { gridtable::layout(GRIDDADOS, stockledger::unitColumns()); });
}

// Lays out the grid, turns the filters into a UnitSearch and loads the rows the resulting query
// returns. It has three endings: an RMR that is no key stops before the query, a load of zero rows
// leaves the user on the search, and one row or more opens the result tab.
void ESTOQUE_FRMCSTA_RELESTOQUE::CARREGAR_GRIDRELESTQVDA_DISPONIVEL() {
    proc(QStringLiteral("CARREGAR_GRIDRELESTQVDA_DISPONIVEL"), [this] {
        AJUSTAR_GRIDRELESTQVDA();
        viewer::ResultProfile p;
        p.columns = stockledger::unitColumns();
        p.countPrefix = QStringLiteral("Foram selecionados >> ");
        p.countSuffix = QStringLiteral(" Items");
        p.emptyText = kNothingFound;
        stockledger::UnitSearch s;
        // A label that holds no product key narrows nothing.
        s.codprod = parse::key(LBLCODPROD->Caption());
        s.available = CHKPDTE->Value();
        s.closed = CHKENCERRADO->Value();
        s.serial = TXTSERIE_PECA->Text();
        // LBLcG is also bound in unitRecord, so its caption can come from the unit opened last and
        // not only from the search tabs. The comparison is on text: just the exact caption "11"
        // turns grouping on.
        s.grouped = LBLcG->Caption() == QLatin1String("11");
        if (!parse::blank(TXTRMR->Text())) {
            // Three cases are kept apart. A blank RMR leaves the filter unset, a readable one
            // narrows the search, and one that cannot be read must stop here: passed on, its empty
            // value would look the same as no filter and bring back units the user did not ask
            // for.
            s.rmr = parse::key(TXTRMR->Text());
            // A protocol number no RMR can carry finds nothing, and nothing is asked.
            if (!s.rmr) {
                results->layout(p);
                LBLITENSELECIONADOS->setVisible(false);
                ui::MsgBox(kNothingFound, ui::vbOKOnly);
                return;
            }
        }
        // load returns the number of rows. At zero the result tab is not opened and the filters
        // stay in view, ready to be changed.
        if (results->load(p, stockledger::unitQuery(s)) == 0) {
            LBLITENSELECIONADOS->setVisible(false);
            return;
        }
        GRIDDADOS->setVisible(true);
        // The tab is made visible before it is selected. FRARESULTADO also has to be shown
        // explicitly, as no state lists it among its frames.
        TABGERAL->setTabVisible_(kResultTab, true);
        FRARESULTADO->setVisible(true);
        TABGERAL->setTab(kResultTab);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The header row opens nothing.
        const auto unit = results->chosen();
        if (!unit) return;
        // The key goes into the label before the state changes, because MOSTRAR_DADOS takes it
        // from there and not from the grid. Done the other way round, the screen could load the
        // unit opened before this one.
        LBLIDPROD->setCaption(unit->text(QStringLiteral("IDPROD")));
        setState(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Without a readable key in the label nothing is loaded and the detail stays as it is. The
        // label is filled only by a click on a result row.
        const auto key = parse::key(LBLIDPROD->Caption());
        if (!key) return;
        viewer::load(this, unitRecord(), *key);
    });
}

// ---- Unit and status filters ----

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBSTATUS_Click() {
    proc(QStringLiteral("CMBSTATUS_Click"), [this] {
        // The list can be blank, for example after LBLMSPK_Click has cleared it. Returning here
        // avoids looking up a code for no text and writing it to LBLSPK.
        if (CMBSTATUS->Text().isEmpty()) return;
        // The code of the text the list shows, from the table the list was filled from.
        host.setCaption(QStringLiteral("LBLSPK"),
                        QString::number(OBTER_CODIGO(CMBSTATUS, QStringLiteral("ztr_status_estoque"), QStringLiteral("STATUS"), QStringLiteral("SPK"))));
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMSPK_Click() {
    proc(QStringLiteral("LBLMSPK_Click"), [this] {
        // The shown status and its hidden code are emptied as a pair. A code left behind would
        // stand for a status the list no longer shows.
        CMBSTATUS->setText_(QString());
        LBLSPK->setCaption(QString());
        CMBSTATUS->setFocus();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTCTRL_INTERNO_KeyPress(int& key) {
    proc(QStringLiteral("TXTCTRL_INTERNO_KeyPress"), [&key, this] {
        // Enter is handled first, since the test below would otherwise discard it. Digits, the
        // full stop and Backspace pass; Backspace must be named because it reaches this handler as
        // a key like the rest.
        if (key == keys::Enter) ATUALIZAR_PESQUISA();
        else if (key != keys::Backspace && key != keys::FullStop && !keys::isDigit(key)) key = 0;
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTCTRL_INTERNO_LostFocus() {
    proc(QStringLiteral("TXTCTRL_INTERNO_LostFocus"), [this] {
        if (TXTCTRL_INTERNO->Text().isEmpty()) return;
        // The earlier order number is removed before the check, so it is not left standing beside
        // a different CTRL INTERNO while the check runs or a refusal is on display. The step
        // passed to the check is the number INICIAR stored in LBLPKE.
        host.setCaption(QStringLiteral("LBLOS"), QString());
        const OsAdmission a = VALIDAR_PROCESSO_OS(LBLPKE->Caption().toLongLong(), QStringLiteral("CTRLI"), TXTCTRL_INTERNO->Text());
        rules::showRefusal(a.ruling);
        host.setCaption(QStringLiteral("LBLOS"), QString::number(a.nrOs));
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMCTRLI_Click() {
    proc(QStringLiteral("LBLMCTRLI_Click"), [this] { TXTCTRL_INTERNO->clear(); });
}

// A serial number may hold letters and signs, so only the comma is refused here. LostFocus re-arms
// the search as well, for a user who leaves the field without pressing Enter.
void ESTOQUE_FRMCSTA_RELESTOQUE::TXTSERIE_PECA_KeyPress(int& key) {
    proc(QStringLiteral("TXTSERIE_PECA_KeyPress"), [&key, this] {
        if (key == keys::Enter) ATUALIZAR_PESQUISA();
        else if (key == keys::Comma) key = 0;
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTSERIE_PECA_LostFocus() {
    proc(QStringLiteral("TXTSERIE_PECA_LostFocus"), [this] {
        if (!TXTSERIE_PECA->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMSERIE_Click() {
    proc(QStringLiteral("LBLMSERIE_Click"), [this] { TXTSERIE_PECA->clear(); });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTnLote_LostFocus() {
    proc(QStringLiteral("TXTnLote_LostFocus"), [this] {
        // This field has no key handler, so leaving it with text in it is what re-arms the search.
        if (!TXTnLote->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMLOTE_Click() {
    proc(QStringLiteral("LBLMLOTE_Click"), [this] { TXTnLote->clear(); });
}

// The receipt protocol is a number: digits and Backspace only; a change re-arms the search.
void ESTOQUE_FRMCSTA_RELESTOQUE::TXTRMR_KeyPress(int& key) {
    proc(QStringLiteral("TXTRMR_KeyPress"), [&key, this] {
        // Enter must be dealt with before the digit test, which would discard it. Unlike CTRL
        // INTERNO, this field refuses the full stop too. The search still parses the text again,
        // so it does not depend on this filter alone.
        if (key == keys::Enter) {
            ATUALIZAR_PESQUISA();
            return;
        }
        if (key != keys::Backspace && !keys::isDigit(key)) {
            key = 0;
            return;
        }
        ATUALIZAR_PESQUISA();
    });
}

// ---- Stock place and stock type ----

// Levels from `from` (0 the stock place) down emptied: text and code.
void ESTOQUE_FRMCSTA_RELESTOQUE::clearLevels(int from) {
    // With from at 1, the stock place is kept and the three levels below it lose text and code;
    // with 3, only the size is emptied. Just the text is cleared, not the entries: a list gets new
    // entries when the level above it is picked.
    for (int i = from; i < 4; ++i) {
        auto* c = findChild<ui::ComboBox*>(QString::fromLatin1(kLevels[i].combo));
        c->setText_(QString());
        host.setCaption(QString::fromLatin1(kLevels[i].label), QString());
    }
}

namespace {
// The level's code for the text its list shows, and the next level's list narrowed to it.
void pickLevel(ESTOQUE_FRMCSTA_RELESTOQUE* f, int level) {
    // Looks up the code for the picked text and stores it in the level's label, then fills the
    // list below from that label. The label must be written first, or the list would be narrowed
    // by the previous pick. For level 1, a code of 7 goes into LBLCLE and CMBARMARIO then lists
    // the rows of its table whose CLE is 7.
    const PlaceLevel& l = kLevels[level];
    auto* combo = f->findChild<ui::ComboBox*>(QString::fromLatin1(l.combo));
    const qint64 code = OBTER_CODIGO(combo, QString::fromLatin1(l.table), QString::fromLatin1(l.name), QString::fromLatin1(l.code));
    f->host.setCaption(QString::fromLatin1(l.label), QString::number(code));
    // Level 3 is the last row of kLevels, so it has no list to fill and the next index would be
    // past the end of the array.
    if (level < 3) {
        const PlaceLevel& next = kLevels[level + 1];
        auto* below = f->findChild<ui::ComboBox*>(QString::fromLatin1(next.combo));
        CARREGAR_COMBO_FILTRO(below, QString::fromLatin1(next.table), QString::fromLatin1(next.name), QString::fromLatin1(next.parentCode),
                              f->host.label(QString::fromLatin1(l.label)));
    }
}
} // namespace

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBLOCALESTOQUE_Click() {
    proc(QStringLiteral("CMBLOCALESTOQUE_Click"), [this] {
        if (CMBLOCALESTOQUE->Text().isEmpty()) return;
        // The levels below belong to the place picked before, so their texts and codes are emptied
        // before the new place is looked up and the next list is filled.
        clearLevels(1);
        pickLevel(this, 0);
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMLOCALESTQ_Click() {
    proc(QStringLiteral("LBLMLOCALESTQ_Click"), [this] {
        // Starts from level 0, so the whole place is dropped, position included. The captions of
        // the lower levels clear less and keep the levels above them.
        clearLevels(0);
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBLOCAL_Click() {
    proc(QStringLiteral("CMBLOCAL_Click"), [this] {
        if (CMBLOCAL->Text().isEmpty()) return;
        // Starts at 2 so that the stock place above and the entry just picked both stay. Clearing
        // from 1 would wipe the text that pickLevel is about to look up.
        clearLevels(2);
        TXTPOSICAOESTQ->clear();
        pickLevel(this, 1);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMLOCAL_Click() {
    proc(QStringLiteral("LBLMLOCAL_Click"), [this] {
        clearLevels(1);
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBARMARIO_Click() {
    proc(QStringLiteral("CMBARMARIO_Click"), [this] {
        if (CMBARMARIO->Text().isEmpty()) return;
        if (CMBARMARIO->Text() == QLatin1String("TODOS")) host.setCaption(QStringLiteral("LBLLEA"), QString());
        else pickLevel(this, 2);
        host.setCaption(QStringLiteral("LBLcTGEstq"), QString());
        TXTPOSICAOESTQ->clear();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMARMARIO_Click() {
    proc(QStringLiteral("LBLMARMARIO_Click"), [this] {
        CMBARMARIO->setText_(QString());
        host.setCaption(QStringLiteral("LBLLEA"), QString());
        host.setCaption(QStringLiteral("LBLcTGEstq"), QString());
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBTAMANHO_Click() {
    proc(QStringLiteral("CMBTAMANHO_Click"), [this] {
        if (CMBTAMANHO->Text().isEmpty()) return;
        if (CMBTAMANHO->Text() == QLatin1String("TODOS")) host.setCaption(QStringLiteral("LBLcTGEstq"), QString());
        else pickLevel(this, 3);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMTAMANHO_Click() {
    proc(QStringLiteral("LBLMTAMANHO_Click"), [this] {
        clearLevels(3);
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLPOSICAO_ESTOQUE_Click() {
    proc(QStringLiteral("LBLPOSICAO_ESTOQUE_Click"), [this] {
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTPOSICAOESTQ_KeyPress(int& key) {
    proc(QStringLiteral("TXTPOSICAOESTQ_KeyPress"), [&key] {
        // The position is free text: letters, digits and other signs pass, and only the comma and
        // the full stop are discarded.
        if (key == keys::Comma || key == keys::FullStop) key = 0;
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBESTOQUE_Click() {
    proc(QStringLiteral("CMBESTOQUE_Click"), [this] {
        // A blank list leaves LBLTE untouched. Otherwise the code comes from the table by the text
        // shown, replacing the "1" that IDENTIFICAR_FORMULARIO wrote for the fixed type.
        if (CMBESTOQUE->Text().isEmpty()) return;
        LBLTE->setCaption(QString::number(OBTER_CODIGO(CMBESTOQUE, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("NOME_ESTOQUE"), QStringLiteral("TE"))));
    });
}
