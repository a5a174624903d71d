/*
 * Runs the fiscal pendency console as a form of four states: procedure choice, step choice, filter
 * pages and report help. Picking a step writes its code to LBLPKE, which later decides the search
 * and whether a listing prints. The shared panels leave their choices in their own controls and in
 * labels of the common host; validate() checks them, filter() gathers them into one
 * pendency::Filter, and CARREGAR_GRIDPENDENCIA fills GRIDDADOS from the statement built on it.
 * Printing and export take their rows from that grid, while the report code and headings are read
 * from the controls at print time.
 */
#include "reports/VIZOR_FRMGERENCIAFISCAL.h"
#include "forms/Refusals.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridFill.h"
#include "forms/Listing.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/HostProcedures.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "reports/GerenciaListings.h"
#include "reports/GerenciaSearch.h"
#include "rules/fiscal/FiscalLookups.h"

TESRON_REGISTER_FORM(VIZOR_FRMGERENCIAFISCAL)

namespace {

const QString S_INICIAR = QStringLiteral("INICIAR"), S_SELECAO = QStringLiteral("SELECAO"), S_CONSULTAR = QStringLiteral("CONSULTAR"),
              S_RELATORIO = QStringLiteral("RELATORIO");
// Compared as text with LBLPKE, whose caption CMBSEL_Click writes through QString::number, so the
// constants must be plain digits without padding.
const QString kConsultStep = QStringLiteral("356");
const QString kGeneralStep = QStringLiteral("355");
// Serves both to reset the document date and to recognise an untouched one when the report code is
// chosen; it is the same text as the default of Filter::docDate.
const QString kEmptyDate = QStringLiteral("__/__/____");
// The values are page positions: they follow the order of the captions given to makeTabs and the
// numbers in the parents "TABGERAL/0" to "TABGERAL/2". Moving a page means changing all three.
enum Tab { T_PESQUISA, T_DETALHES, T_RESULTADO };

} // namespace

// The order of the steps matters. A frame has to be made by setControls before a panel or the grid
// can be built inside it, and the state rows come near the end because they hold pointers to
// widgets made along the way.
VIZOR_FRMGERENCIAFISCAL::VIZOR_FRMGERENCIAFISCAL() : ReportConsole(140) {
    LBLcSetor = L(QStringLiteral("LBLcSetor"));
    LBLcRelVnt = L(QStringLiteral("LBLcRelVnt"));
    LBLRMR = L(QStringLiteral("LBLRMR"));

    using K = Kind;
    const QString choice = QStringLiteral("FRAOPCAO"), legend = QStringLiteral("FRADADOS");
    // The procedure, step and option choice; what each kind of consult answers; the tab strip.
    QList<Control> top{
        {K::Frame, Name(choice, FRAOPCAO), {}, 60, 0, 11880, 780, QStringLiteral("SELECIONE")},
        {K::ComboBox, TESRON_MEMBER(CMBSELECAO, Click), choice, 120, 330, 5880, 315, QStringLiteral("PROCEDIMENTO")},
        {K::Existing, QStringLiteral("CMBSEL"), choice, 6120, 330, 5640, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), choice, 6120, 330, 5640, 315},   // never shown
        {K::Frame, Name(legend, FRADADOS), {}, 60, 840, 11880, 5400, QStringLiteral("GERENCIA FISCAL")},
    };
    // Appends the legend labels to the same list, so it has to run before that list is set.
    const QStringList legendLines = addLegend(top, legend, QStringLiteral("LBLLEGENDA"), 720, 11400);
    setControls(top);
    makeTabs({QStringLiteral("PESQUISA"), QStringLiteral(" FILTRAR DETALHES"), QStringLiteral("RESULTADO PESQUISA")},
             {{K::Frame, TESRON_MEMBER(FRAPESQUISA_FISCAL), QStringLiteral("TABGERAL/0"), 60, 60, 11640, 6000}});
    wrapLegend(legendLines);

    // Page 0: party, fiscal document, product and period on the left; ordering, report
    // options and the short filters on the right.
    const QString search = QStringLiteral("FRAPESQUISA_FISCAL"), order = QStringLiteral("FRAORDENAR"),
                  report = QStringLiteral("FRARELATORIO");
    // The panels take FRAPESQUISA_FISCAL as their parent, which the makeTabs call above has just
    // created.
    party = new PartySelector(host, FRAPESQUISA_FISCAL);
    fiscal = new FiscalDocFilter(host, FRAPESQUISA_FISCAL);
    product = new ProductPanel(host, FRAPESQUISA_FISCAL);
    period = new PeriodPanel(host, FRAPESQUISA_FISCAL);
    // Two pairs share a rectangle: the party search with the party shown, and the product search
    // with the product selected, so one of each pair is meant to be seen at a time. The rest of
    // the left column is stacked with gaps of 40 twips: party 100 to 1000, document 1040 to 2690,
    // product 2730 to 4230, period 4270 to 5910, inside a frame 6000 high.
    setControls({
        {K::Existing, party->FRARAZAOSOCIAL->objectName(), search, 120, 100, 7000, 900},
        {K::Existing, party->FRAMOSTRARRS->objectName(), search, 120, 100, 7000, 900},
        {K::Existing, fiscal->FRADOC->objectName(), search, 120, 1040, 7000, 1650},
        {K::Existing, product->FRAPRODUTO->objectName(), search, 120, 2730, 7000, 1500},
        {K::Existing, product->FRAPRODUTO_SELECIONADO->objectName(), search, 120, 2730, 7000, 1500},
        {K::Existing, period->FRADATAS->objectName(), search, 120, 4270, 5400, 1640},
        {K::Frame, Name(order, FRAORDENAR), search, 7240, 120, 4280, 900, QStringLiteral("ORDENAR")},
        {K::Label, QStringLiteral("LBLMORDENAR"), order, 120, 240, 2700, 255, QStringLiteral("ORDENAR POR")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR, Click), order, 120, 500, 2700, 315},
        {K::Label, QStringLiteral("LBLMITG"), order, 2940, 240, 1200, 255, QStringLiteral("TOTAL ")},
        {K::Label, TESRON_MEMBER(LBLITG), order, 2940, 500, 1200, 315},
        {K::Frame, Name(report, FRARELATORIO), search, 7240, 1080, 4280, 900, QStringLiteral("OPÇOES RELATORIO")},
        {K::ComboBox, TESRON_MEMBER(CMBRELATORIO), report, 120, 500, 2200, 315},
        {K::Label, QStringLiteral("LBLMGRID"), report, 2440, 240, 1700, 255, QStringLiteral("Grid")},
        {K::ComboBox, TESRON_MEMBER(CMBGRID), report, 2440, 500, 1700, 315},
    });
    occ = new OccFilter(host, FRAPESQUISA_FISCAL);
    QList<Control> shortFilters{
        {K::Label, QStringLiteral("LBLMORDEMCOMPRA"), search, 7240, 2100, 2000, 255, QStringLiteral("ORDEM COMPRA")},
        {K::Existing, occ->TXTORDEMCOMPRA->objectName(), search, 7240, 2360, 2000, 315},
        {K::Label, QStringLiteral("LBLMRMR"), search, 9360, 2100, 2160, 255, QStringLiteral("RMR")},
        {K::TextBox, TESRON_MEMBER(TXTRMR), search, 9360, 2360, 2160, 315},
    };
    const struct { Name name; const char* marker; const char* caption; int top; } lists[] = {
        {TESRON_MEMBER(CMBSETOR, Click), "LBLMSETOR", "DEPTO", 2800},
        {TESRON_MEMBER(CMBITEM), "LBLMITEM", "SIT ITEM", 3500},
        {TESRON_MEMBER(CMBNOME_CCSP), "LBLMNOME_CCSP", "CCSP", 4200}};
    // Each list sits 260 twips under its marker label: "DEPTO" has its label at 2800 and its box
    // from 3060 to 3375, clear of the next label at 3500.
    for (const auto& r : lists)
        shortFilters << Control{K::Label, QString::fromLatin1(r.marker), search, 7240, r.top, 4280, 255, QString::fromUtf8(r.caption)}
                     << Control{K::ComboBox, r.name, search, 7240, r.top + 260, 4280, 315};
    // The second page's frame travels with this list because the order key panel is built inside
    // it straight after.
    shortFilters << Control{K::Frame, TESRON_MEMBER(FRAFILTRAR_DETALHES), QStringLiteral("TABGERAL/1"), 60, 60, 11640, 5900};
    setControls(shortFilters);
    // The shared handler goes first because the test reads the key as it stands afterwards: 0, the
    // value that drops a key on this form, and Enter change no text and do not offer the search
    // again.
    TXTRMR->KeyPress = [this](int& k) {
        hostproc::TXTRMR_KeyPress(*this, k);
        // A receipt typed or changed is a filter of the next search.
        if (k != 0 && k != keys::Enter) host.showSearch();
    };

    // Page 1: the unit's keys and the detail lists; page 2: the result; the buttons, beside the help line.
    osKeys = new OsKeyFilters(host, FRAFILTRAR_DETALHES);
    osKeys->TXTNR_OS->KeyPress = [this](int& k) { TXTNR_OS_KeyPress(k); };
    const QString details = QStringLiteral("FRAFILTRAR_DETALHES"), keysFrame = osKeys->FRAPESQUISA_FILTRO_OS->objectName(),
                  detailed = QStringLiteral("FRAPESQUISA"), ibm = QStringLiteral("FRAIBM"), result = QStringLiteral("FRARESULTADO");
    QList<Control> rest{
        {K::Existing, keysFrame, details, 120, 120, 5400, 1620},
        {K::Label, QStringLiteral("LBLMOS"), keysFrame, 120, 240, 2500, 255, QStringLiteral("ORDEM DE SERVIÇO")},
        {K::Existing, osKeys->TXTNR_OS->objectName(), keysFrame, 120, 500, 2500, 315},
        {K::Label, QStringLiteral("LBLMCTRLI"), keysFrame, 2760, 240, 2500, 255, QStringLiteral("CONTROLE INTERNO")},
        {K::Existing, osKeys->TXTCTRL_INTERNO->objectName(), keysFrame, 2760, 500, 2500, 315},
        {K::Label, QStringLiteral("LBLMSERIE"), keysFrame, 120, 900, 5140, 255, QStringLiteral("NUMERO DE SERIE")},
        {K::Existing, osKeys->TXTSERIE_PECA->objectName(), keysFrame, 120, 1160, 5140, 315},
    };
    const struct { Name name; const char* marker; const char* caption; int left, top, width; } detailLists[] = {
        {TESRON_MEMBER(CMBDM), "LBLMDM", "DM", 120, 1860, 2600},
        {TESRON_MEMBER(CMBPRAZO), "LBLMPRAZO", "PRAZO", 2840, 1860, 2680},
        {TESRON_MEMBER(CMBSTATUS, Click), "LBLMSTATUS", "STATUS DO SISTEMA VANTORIS", 120, 2560, 5400}};
    for (const auto& r : detailLists)
        rest << Control{K::Label, QString::fromLatin1(r.marker), details, r.left, r.top, r.width, 255, QString::fromUtf8(r.caption)}
             << Control{K::ComboBox, r.name, details, r.left, r.top + 260, r.width, 315};
    rest << Control{K::Frame, Name(detailed, FRAPESQUISA), details, 5760, 120, 5760, 1100, QStringLiteral("PESQUISA DETALHADA")}
         << Control{K::ComboBox, TESRON_MEMBER(CMBPESQUISA), detailed, 120, 400, 1800, 315, QStringLiteral("PESQUISAR POR")}
         << Control{K::ComboBox, TESRON_MEMBER(CMBCONSULTA), detailed, 2040, 400, 1800, 315, QStringLiteral("CONSULTA")}
         << Control{K::TextBox, TESRON_MEMBER(TXTPESQUISA), detailed, 3960, 400, 1680, 315, QStringLiteral("TEXTO DA PESQUISA")}
         << Control{K::Frame, Name(ibm, FRAIBM), details, 5760, 1360, 5760, 1700, QStringLiteral("OPÇOES IBM")}
         << Control{K::Label, QStringLiteral("LBLMPROCESSO"), ibm, 120, 240, 2600, 255, QStringLiteral("PSIBM")}
         << Control{K::ComboBox, TESRON_MEMBER(CMBPROCESSO, Click), ibm, 120, 500, 2600, 315}
         << Control{K::TextBox, TESRON_MEMBER(TXTPROCESSO), ibm, 1500, 500, 1220, 315};
    const struct { Name name; const char* marker; const char* caption; int left, top; } ibmBoxes[] = {
        {TESRON_MEMBER(TXTSI), "LBLMSI", "SI", 2880, 240},
        {TESRON_MEMBER(TXTPSGIBM), "LBLMPSGIBM", "SPGIBM", 120, 900},
        {TESRON_MEMBER(TXTVEM), "LBLMVEM", "VEM", 2880, 900}};
    for (const auto& r : ibmBoxes)
        rest << Control{K::Label, QString::fromLatin1(r.marker), ibm, r.left, r.top, 1700, 255, QString::fromLatin1(r.caption)}
             << Control{K::TextBox, r.name, ibm, r.left, r.top + 260, 1700, 315};
    rest << Control{K::Frame, Name(result, FRARESULTADO), QStringLiteral("TABGERAL/2"), 60, 60, 11640, 5900};
    // Creates FRARESULTADO, which resultPage needs as the parent of the grid in the next
    // statement.
    setControls(rest);
    // The help line runs from 120 to 5020 and the buttons start at 5100, each 1080 wide with a gap
    // of 60, so they begin at 5100, 6240, 7380 and so on; the sixth ends at 11880. A seventh or a
    // wider button would pass the right edge of the tab strip at 11940.
    setControls(resultPage(result)
                + buttonRow(4900, 5100,
                            {{K::Existing, "BTPESQUISAR", "&Pesquisar", 1080},
                             {K::Button, TESRON_MEMBER(BTIMPRESSAO, Click), "Im&primir", 1080},
                             {K::Button, TESRON_MEMBER(BTEXCEL, Click), "&Exportar", 1080},
                             {K::Existing, "BTAJUDA", "AJUDA", 1080},
                             {K::Existing, "BTCANCELAR", nullptr, 1080},
                             {K::Existing, "BtSair", "&Sair", 1080}}));
    // The box lies over the right part of CMBPROCESSO (1500 to 2720 of 120 to 2720), so it must
    // start hidden or it would cover the list; CMBPROCESSO_Click shows it for "ESPECIFICO".
    TXTPROCESSO->setVisible(false);
    // Must follow the setControls call that makes BTIMPRESSAO; showFound() and nothingFound()
    // reach the print button only through this pointer.
    bindResult(BTIMPRESSAO);
    // The panels that the state rows below show are all registered here too, so a new frame for a
    // state belongs in both places. FRARESULTADO and GRIDDADOS are in no row, since they depend on
    // a search's outcome: showFound() shows them and nothingFound() hides them.
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(CMBSEL), static_cast<QWidget*>(CMBOPCAO),
                       static_cast<QWidget*>(FRAORDENAR), static_cast<QWidget*>(FRADADOS), static_cast<QWidget*>(TABGERAL),
                       static_cast<QWidget*>(FRAPESQUISA_FISCAL), static_cast<QWidget*>(party->FRARAZAOSOCIAL),
                       static_cast<QWidget*>(party->FRAMOSTRARRS), static_cast<QWidget*>(fiscal->FRADOC),
                       static_cast<QWidget*>(product->FRAPRODUTO), static_cast<QWidget*>(product->FRAPRODUTO_SELECIONADO),
                       static_cast<QWidget*>(period->FRADATAS), static_cast<QWidget*>(FRARELATORIO),
                       static_cast<QWidget*>(FRAFILTRAR_DETALHES), static_cast<QWidget*>(FRAIBM), static_cast<QWidget*>(FRARESULTADO),
                       static_cast<QWidget*>(GRIDDADOS)})
        addPanel(w);
    // None of these three is listed in a state row. The search button comes back when a filter
    // changes, the other two when a search finds rows.
    for (QWidget* b : {static_cast<QWidget*>(BTPESQUISAR), static_cast<QWidget*>(BTIMPRESSAO), static_cast<QWidget*>(BTEXCEL)})
        addActionButton(b);

    // The four states: the procedure list, the step list, the filter pages, the report help.
    setStates({
        {S_INICIAR, QString(), {FRAOPCAO, FRADADOS}, {BTCANCELAR}, QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"),
         CMBSELECAO, {FRAOPCAO, CMBSELECAO}, {}, {}, {}},
        {S_SELECAO, QString(), {FRAOPCAO, FRADADOS, CMBSEL}, {BTCANCELAR}, QStringLiteral("SELECIONE A OPÇÃO DESEJADA"), CMBSEL,
         {FRAOPCAO, CMBSEL}, {}, {}, {}},
        {S_CONSULTAR, QString(),
         {FRAOPCAO, CMBSEL, TABGERAL, FRAPESQUISA_FISCAL, party->FRARAZAOSOCIAL, fiscal->FRADOC, product->FRAPRODUTO, period->FRADATAS,
          FRAORDENAR, FRARELATORIO, FRAFILTRAR_DETALHES},
         {BTCANCELAR}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONSULTA DISPONIVEL"), nullptr,
         {FRAPESQUISA_FISCAL, FRAFILTRAR_DETALHES, CMBSELECAO}, {FRAOPCAO}, {{L(QStringLiteral("LBLMODARQFISCAL")), QStringLiteral("ENTRADA")}},
         {{TABGERAL, {T_PESQUISA, T_DETALHES}, T_PESQUISA}}},
        {S_RELATORIO, QString(), {FRAOPCAO}, {BTCANCELAR}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIO DISPONIVEL"), nullptr, {},
         {}, {}, {}},
    });
    // Extra work tied to a state, beside what its row shows and hides. S_CONSULTAR has no entry:
    // its lists and defaults are set in CARREGAR_COMBO.
    setStateWork({
        {S_INICIAR, [this] { fiscal->OPTTERCEIROS_Click(); }},
        // The product search starts on the code, for when the consult step shows it.
        {S_SELECAO, [this] {
             product->OPTBUSCA_CODIGO_Click();
             product->TXTCODPECA->clear();
             product->TXTPNCLIENTE->clear();
         }},
        // The value grid is laid out and stays hidden: nothing fills it.
        {S_RELATORIO, [this] {
             GRIDDADOS->setTwips(120, 3120, 11400, 5415);
             AJUSTAR_GRIDDADOS();
         }},
    });

    // Assigned after PeriodPanel has built the list, as the handler belongs to this form.
    period->CMBDATA->KeyPress = [this](int& k) { CMBDATA_KeyPress(k); };
}

// ------------------------------------------------------------------ frame

void VIZOR_FRMGERENCIAFISCAL::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        // Set before the load because the label is handed to it as the value for the CFS column.
        // The number is the form code the constructor passes to ReportConsole, so the two must
        // stay equal.
        LBLCFS->setCaption(QStringLiteral("140"));
        CARREGAR_COMBO_DOC_FILTRO(CMBSELECAO, QStringLiteral("vantoris_doc_ast_procedimento"), QStringLiteral("NOME_PROCEDIMENTO"),
                                  QStringLiteral("CFS"), LBLCFS);
    });
}

// Every filter, label and echo of a search goes, so no earlier party, product, document,
// period, sector or order filters or prints again.
void VIZOR_FRMGERENCIAFISCAL::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        CMBORDENAR->setText_(QString());
        party->CMBRAZAOSOCIAL->setText_(QString());
        // These labels hold the codes behind the visible texts, and filter() reads the codes:
        // emptying CMBSETOR alone, for instance, would leave LBLcSetor filtering by the old
        // sector.
        for (const char* n : {"LBLCRS", "LBLIDtRS", "LBLIDcRS", "LBLCMZ", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLcSetor", "LBLcRelVnt"})
            host.setCaption(QString::fromLatin1(n), QString());
        // The pointer can be null, hence the test; IMPRESSAO makes the same one before reading the
        // label.
        if (party->LBLRAZAOSOCIAL) party->LBLRAZAOSOCIAL->setCaption(QString());
        LBLITG->setCaption(QString());
        LBLAJUDA->setCaption(QString());
        occ->TXTORDEMCOMPRA->clear();
        TXTRMR->clear();
        for (ui::Label* l : {product->LBLCODPROD, product->LBLCODIGO, product->LBLPNCLIENTE, product->LBLPRODUTO}) l->setCaption(QString());
        product->TXTCODPECA->clear();
        product->TXTPNCLIENTE->clear();
        fiscal->TXTDOCFISCAL->clear();
        // Reset to the empty mask rather than to no text, because DEFINIR_RELATORIOS takes
        // anything other than this mask for a date filter.
        fiscal->MSKDTDOCFISCAL->setText(kEmptyDate);
        period->clearPeriod();
        for (ui::TextBox* t : {osKeys->TXTNR_OS, osKeys->TXTCTRL_INTERNO, osKeys->TXTSERIE_PECA}) t->clear();
        LBLITENSELECIONADOS->setCaption(QString());
        // Clearing the cells and keeping one row leaves no found row to print or export;
        // AJUSTAR_GRIDPENDENCIA lays the columns out again before the next fill.
        GRIDDADOS->Clear();
        GRIDDADOS->setRows(1);
        TOTAL_ITENS = 0;
    });
}

// Loads by the state at hand, so the state has to be set before this runs. S_INICIAR loads nothing
// here: its procedure list comes from IDENTIFICAR_FORMULARIO.
void VIZOR_FRMGERENCIAFISCAL::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == S_SELECAO) {
            // The steps are filtered through LBLPRC, so that label must already hold the chosen
            // procedure.
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
        } else if (s == S_CONSULTAR || s == S_RELATORIO) {
            // After each of these loads the matching Click handler is called by hand, so that
            // whatever depends on the choice is set up for the default entry just as for a pick by
            // the user. The load has to come first, since the handler works on the entry it
            // leaves.
            fiscal->loadModels();
            fiscal->CMBMODELOFISCAL_Click();
            party->loadKinds();
            party->CMBTIPORAZAO_Click();
            CMBPRAZO->Clear();
            for (const char* t : {"TODOS", "DENTRO PRAZO", "FORA PRAZO"}) CMBPRAZO->AddItem(QString::fromLatin1(t));
            CMBPRAZO->setText_(QStringLiteral("TODOS"));
            loadSectors();
            CARREGAR_COMBO_TODOS(CMBITEM, QStringLiteral("OSZTR_SITITEM"), QStringLiteral("SIT_ITEM"));
            CARREGAR_COMBO_TODOS(CMBDM, QStringLiteral("osztr_dm"), QStringLiteral("NOME_DM"));
            CARREGAR_COMBO_TODAS(CMBNOME_CCSP, QStringLiteral("OSZTR_CONTA"), QStringLiteral("NOME_CCSP"));
            // The search takes these texts as Filter::dateField and they are also what the user
            // sees, so changing a letter or an accent here would break the match there.
            period->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("EMISSÃO"));
            period->CMBFILTRO_Click();
            product->OPTTIPO_SERVICO_Click();
        }
    });
}

void VIZOR_FRMGERENCIAFISCAL::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void VIZOR_FRMGERENCIAFISCAL::CMBSELECAO_Click() { hostproc::CMBSELECAO_Click(*this, CMBSELECAO->Text()); }

// The consult step's code decides first; a step named "RELATORIOS" shows the report help.
void VIZOR_FRMGERENCIAFISCAL::CMBSEL_Click() {
    // An empty text is no choice and is ignored, which keeps the previous step code in LBLPKE.
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        if (CMBSEL->Text().isEmpty()) return;
        // The code is stored even when it leads to no new state, because search() and IMPRESSAO
        // test it later.
        LBLPKE->setCaption(QString::number(OBTER_PKE(CMBSEL->Text())));
        // A step that matches neither test keeps the current state and only starts the screen
        // again: code 355 under a name other than "RELATORIOS" stays in S_SELECAO.
        if (LBLPKE->Caption() == kConsultStep) setState(S_CONSULTAR);
        else if (CMBSEL->Text() == QLatin1String("RELATORIOS")) setState(S_RELATORIO);
        INICIAR_TELA();
    });
}

// Offers the search again and nothing more; the rows already in the grid keep their order.
void VIZOR_FRMGERENCIAFISCAL::CMBORDENAR_Click() {
    proc(QStringLiteral("CMBORDENAR_Click"), [this] { host.showSearch(); });
}

// The active sectors by name, then "TODOS". Departments may name a sector alike: such a
// name carries its department, so every entry stands for one sector and is picked as itself.
void VIZOR_FRMGERENCIAFISCAL::loadSectors() {
    struct Sector {
        qint64 code;
        QString name, department;
    };
    QList<Sector> sectors;
    // Counts the sectors per name. A repeated name is known only once every row is read, which is
    // why the rows are collected first and the list is filled in a second pass.
    QHash<QString, int> named;
    {
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // The left join keeps a sector whose department row is absent; its department then reads
        // as empty. The code as last sort key gives a fixed order to sectors alike in both names.
        db::Recordset rs(QStringLiteral("SELECT S.cSetor, S.NOME_SETOR, D.NOME_DEPTO FROM sis_rs_empresa_diretoria_depto_setor S"
                                        " LEFT JOIN sis_rs_empresa_diretoria_depto D ON D.cDepto = S.cDepto"
                                        " WHERE S.SIT_REG = 'E' AND S.NOME_SETOR IS NOT NULL ORDER BY S.NOME_SETOR, D.NOME_DEPTO, S.cSetor"));
        for (; !rs.EOF_(); rs.MoveNext()) {
            sectors.append({rs[QStringLiteral("cSetor")].toLong(), rs[QStringLiteral("NOME_SETOR")].toString(),
                            rs[QStringLiteral("NOME_DEPTO")].toString()});
            ++named[sectors.last().name];
        }
    }
    CMBSETOR->Clear();
    m_sectorCodes.clear();
    for (const Sector& s : sectors) {
        // With LAB in departments NORTE and SUL the entries read "LAB - NORTE" and "LAB - SUL"; a
        // name held by one sector stays bare, and so does a repeated one without a department.
        CMBSETOR->AddItem(named.value(s.name) > 1 && !s.department.isEmpty() ? s.name + QStringLiteral(" - ") + s.department : s.name);
        m_sectorCodes.append(s.code);
    }
    CMBSETOR->AddItem(QStringLiteral("TODOS"));
    CMBSETOR->setText_(QStringLiteral("TODOS"));
}

// "TODOS" stands for every sector: it sets no sector code.
void VIZOR_FRMGERENCIAFISCAL::CMBSETOR_Click() {
    proc(QStringLiteral("CMBSETOR_Click"), [this] {
        if (CMBSETOR->Text().isEmpty()) return;
        // The code is found by position and not by text, since two entries can still read alike.
        // The bounds test also covers -1, for a text that is no entry of the list.
        const int at = CMBSETOR->currentIndex();
        if (CMBSETOR->Text() == QLatin1String("TODOS") || at < 0 || at >= m_sectorCodes.size()) LBLcSetor->setCaption(QString());
        else LBLcSetor->setCaption(QString::number(m_sectorCodes.at(at)));
        host.showSearch();
    });
}

// Nothing fills the status list; a pick reads the first fiscal situation, which no field takes.
void VIZOR_FRMGERENCIAFISCAL::CMBSTATUS_Click() {
    proc(QStringLiteral("CMBSTATUS_Click"), [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT SIT_FISCAL FROM FISCALZTR_SITFISCAL ORDER BY SIT_FISCAL LIMIT 1"));
    });
}

void VIZOR_FRMGERENCIAFISCAL::CMBPROCESSO_Click() {
    proc(QStringLiteral("CMBPROCESSO_Click"), [this] {
        if (CMBPROCESSO->Text().isEmpty()) return;
        // Any other choice hides the box again, uncovering the part of the list beneath it.
        TXTPROCESSO->setVisible(CMBPROCESSO->Text() == QLatin1String("ESPECIFICO"));
    });
}

void VIZOR_FRMGERENCIAFISCAL::TXTNR_OS_KeyPress(int& key) {
    proc(QStringLiteral("TXTNR_OS_KeyPress"), [&] {
        // The key is passed by reference and 0 drops it, so only digits, Backspace and Enter reach
        // the order number box.
        if (!keys::isDigit(key) && key != keys::Backspace && key != keys::Enter) key = 0;
    });
}

void VIZOR_FRMGERENCIAFISCAL::CMBDATA_KeyPress(int& key) {
    // Drops every typed key, so the period mode can only be picked from the list and CMBDATA keeps
    // a text the search knows.
    proc(QStringLiteral("CMBDATA_KeyPress"), [&] { key = 0; });
}

// ------------------------------------------------------------------ validation

step::InputCheck VIZOR_FRMGERENCIAFISCAL::validate() {
    // Collects the refusals instead of leaving at the first, so a missing main filter does not
    // stop the period from being checked as well. Only a document that is refused returns at once.
    bool refused = false;
    const QString document = fiscal->TXTDOCFISCAL->Text();
    // A period, sector, receipt or purchase order alone is not enough to search. The product
    // counts by its found code in LBLCODPROD, so a code typed but not looked up does not satisfy
    // this.
    if (party->CMBRAZAOSOCIAL->Text().isEmpty() && document.isEmpty() && product->LBLCODPROD->Caption().isEmpty()) {
        ui::MsgBox(QStringLiteral("E NECESSARIO SELECIONAR PELO MENOS UMA OPÇÃO ,RAZAO SOCIAL ,PRODUTO OU DOCUMENTO FISCAL"), ui::vbOKOnly);
        refused = true;
    }
    // The document is looked up only together with a chosen party, whose type and code are part of
    // the lookup; without a party code the number goes to the search as typed.
    if (!document.isEmpty() && !cap(QStringLiteral("LBLCRS")).isEmpty()) {
        const rules::Ruling found = LOCALIZAR_DOC_FISCAL_NFE(fiscal->LBLMDOCUMENTO->Caption(), cap(QStringLiteral("LBLIDmDF")).toInt(),
                                                            cap(QStringLiteral("LBLMODARQFISCAL")), document.toLongLong(),
                                                            cap(QStringLiteral("LBLIDtRS")).toInt(), cap(QStringLiteral("LBLCRS")).toLongLong());
        // True when the lookup refused the document. The box is emptied so the refused number
        // cannot filter the next search.
        if (rules::showRefusal(found)) {
            fiscal->TXTDOCFISCAL->clear();
            return step::InputCheck::refuse();
        }
    }
    // The tests run from cheap to costly: CONSISTE_TEMPO is called last, only for a period panel
    // in use with a mode chosen. isVisibleTo(this) asks about the frame relative to the form, so
    // the answer does not depend on the form itself being on screen.
    if (period->FRADATAS->isVisibleTo(this) && period->CMBFILTRO->Text() != QStringLiteral("NÃO FILTRAR") && !period->CMBDATA->Text().isEmpty()
        && !period->CONSISTE_TEMPO().admitted())
        refused = true;
    // A document date half-typed or impossible is said and leaves its box: it is never searched
    // as a date that finds nothing.
    ui::MaskEdBox* docDate = fiscal->MSKDTDOCFISCAL;
    // The document date is optional, so an untouched box passes. After an earlier refusal the
    // check is skipped, which leaves the box and the focus alone; a bad date is then caught at the
    // next attempt.
    if (!refused && !docDate->isEmpty() && !VALIDAR_DATA(docDate->Text())) {
        docDate->setText(docDate->emptyText());
        docDate->setFocus();
        refused = true;
    }
    // The order filters by the number found for the typed order; an order that is not there
    // has been said and emptied, and nothing is searched.
    if (!occ->TXTORDEMCOMPRA->Text().isEmpty()) {
        // Called by hand so that LBLNR_OCC, which filter() reads, belongs to the text in the box
        // now and not to an earlier lookup. An emptied box is the only sign of failure this method
        // gets back.
        occ->TXTORDEMCOMPRA_LostFocus();
        if (occ->TXTORDEMCOMPRA->Text().isEmpty()) refused = true;
    }
    return refused ? step::InputCheck::refuse() : step::InputCheck::admit();
}

// ------------------------------------------------------------------ search

// The general step's fiscal pendency, or the consult step's pendency search; the button goes
// either way.
bool VIZOR_FRMGERENCIAFISCAL::search() {
    if (LBLPKE->Caption() == kGeneralStep && CMBOPCAO->Text() == QLatin1String("PENDENCIA FISCAL")) CARREGAR_GRIDRELFISCALRETORNO_GERAL();
    else if (LBLPKE->Caption() == kConsultStep) CARREGAR_GRIDPENDENCIA();
    // Tells BTPESQUISAR_Click to hide the button, so the same search is not repeated until a
    // filter change offers it again.
    return false;
}

pendency::Filter VIZOR_FRMGERENCIAFISCAL::filter() const {
    // Starts from the period, party and working date common to the consoles; fields not set here
    // or there keep the defaults of Filter.
    pendency::Filter f = searchEcho();
    f.receipt = TXTRMR->Text();
    f.docNumber = fiscal->TXTDOCFISCAL->Text();
    f.docDate = fiscal->MSKDTDOCFISCAL->Text();
    f.product = product->LBLCODPROD->Caption();
    f.sector = LBLcSetor->Caption();
    // Taken only while the box has text: an order number left in the label after the box was
    // emptied would otherwise still filter.
    if (!occ->TXTORDEMCOMPRA->Text().isEmpty()) f.occ = cap(QStringLiteral("LBLNR_OCC"));
    return f;
}

// Prepares the grid before a search and again after one that found nothing. Count line and print
// button go first, so the listing is not offered until showFound() brings them back.
void VIZOR_FRMGERENCIAFISCAL::AJUSTAR_GRIDPENDENCIA() {
    proc(QStringLiteral("AJUSTAR_GRIDPENDENCIA"), [this] {
        TOTAL_ITENS = 0;
        LBLITENSELECIONADOS->setVisible(false);
        BTIMPRESSAO->setVisible(false);
        // The columns come from the same function as in the fill, which keeps headings and cells
        // aligned. No row is written here, so a null date is enough; the fill passes the working
        // date.
        gridtable::layout(GRIDDADOS, gerencia::pendencyColumns(QDate()));
    });
}

void VIZOR_FRMGERENCIAFISCAL::CARREGAR_GRIDPENDENCIA() {
    proc(QStringLiteral("CARREGAR_GRIDPENDENCIA"), [this] {
        AJUSTAR_GRIDPENDENCIA();
        // The filter is read and the statement built before the connection opens, so the
        // connection is held only for the query and the fill.
        const SqlText sql = gerencia::pendencyStatement(filter());
        int loaded = 0;
        {
            // The inner block closes the recordset and the connection before the outcome is shown;
            // otherwise both would stay open while the user reads the message of nothingFound().
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            loaded = gridtable::fill(GRIDDADOS, gerencia::pendencyColumns(login::workingDate()), rs).count;
        }
        if (loaded == 0) {
            // LBLITG goes along as the count control to hide, because the base class does not know
            // this form's total.
            nothingFound(QStringLiteral("NÃO FOI LOCALIZADO NEHUNA OC !"), LBLITG, [this] { AJUSTAR_GRIDPENDENCIA(); });
            return;
        }
        TOTAL_ITENS = loaded;
        LBLITG->setCaption(QString::number(TOTAL_ITENS));
        // Shown here since an earlier empty search may have hidden it and showFound() does not
        // touch it.
        LBLITG->setVisible(true);
        LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(TOTAL_ITENS) + QStringLiteral(" Items"));
        // The result page's place, whatever the value grid's or an option's left.
        GRIDDADOS->setTwips(120, 240, 11400, 5160);
        showFound();
    });
}

// ------------------------------------------------------------------ print and export

void VIZOR_FRMGERENCIAFISCAL::DEFINIR_RELATORIOS() {
    proc(QStringLiteral("DEFINIR_RELATORIOS"), [this] {
        // The report code depends only on which of the four filters are in use, not on their
        // values. They are read when printing starts, so a filter changed after the search counts
        // here although the grid still holds the earlier rows.
        gerencia::ReportFilters f;
        f.party = !party->CMBRAZAOSOCIAL->Text().isEmpty();
        f.product = !product->LBLCODPROD->Caption().isEmpty();
        f.document = !fiscal->TXTDOCFISCAL->Text().isEmpty();
        f.date = fiscal->MSKDTDOCFISCAL->Text() != kEmptyDate;
        LBLcRelVnt->setCaption(gerencia::reportCode(f));
    });
}

// One copy of the listing of the report code, on the workstation's report printer, else on
// the default printer, never on one another screen made current for its labels.
void VIZOR_FRMGERENCIAFISCAL::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        // Hidden before anything else, so a second click cannot print the listing twice. It stays
        // hidden on the early returns too, until a search finds rows again.
        BTIMPRESSAO->setVisible(false);
        DEFINIR_RELATORIOS();
        // Only the consult step has listings. This test and the next come before the printer is
        // chosen, so a print that does not happen leaves the current printer as it is.
        if (LBLPKE->Caption() != kConsultStep) return;
        const listing::Member* m = gerencia::memberOf(LBLcRelVnt->Caption());
        // A report code without a listing prints nothing and says nothing.
        if (!m) return;
        const QString device = OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), login::context().workstation);
        if (device != kImpressoraIndisponivel) SELECIONAR_IMPRESSORA(device);
        else ui::printer().useDefaultDevice();
        // The heading texts are taken from the labels as they stand now; the rows come from the
        // grid. Without the panel's party label the customer stays at its default.
        listing::Controls c;
        c.company = login::context().companyName;
        if (party->LBLRAZAOSOCIAL) c.customer = party->LBLRAZAOSOCIAL->Caption();
        c.productCode = product->LBLCODIGO->Caption();
        c.pnCliente = product->LBLPNCLIENTE->Caption();
        c.productName = product->LBLPRODUTO->Caption();
        c.selected = LBLITENSELECIONADOS->Caption();
        // The inner proc runs the printing under the listing's own name instead of IMPRESSAO.
        proc(m->name, [&] { listing::IMPRIMIR_LISTAGEM(*m, c, *GRIDDADOS); });
    });
}

void VIZOR_FRMGERENCIAFISCAL::BTIMPRESSAO_Click() {
    proc(QStringLiteral("BTIMPRESSAO_Click"), [this] { IMPRESSAO(); });
}

// Exports the grid as the last search filled it, without querying again.
void VIZOR_FRMGERENCIAFISCAL::BTEXCEL_Click() { hostproc::BTEXCEL_Click(*this, *GRIDDADOS, BTEXCEL); }
