/*
 * Runs a report console from the choice of a step, through the choice of a report, to filters, a
 * result grid, and its print or export. The constructor lays out the tabs and shared panels,
 * declares the three states and wires controls so that a changed choice asks for a new search. A
 * search passes validate(), is gathered by filter() into one pendency::Filter, and fills GRIDDADOS
 * with analytic rows or grouped ones, depending on the two view options. Printing and export work
 * from that grid, so unread screens are fetched into it first. The report and grouping keys are
 * shared state: IDENTIFICAR_RELATORIO must refresh them before listingName() or IMPRESSAO() uses
 * them.
 */
#include "reports/VIZOR_FRMRELATORIOS.h"
#include "panels/HostProcedures.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridExport.h"
#include "forms/Listing.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "forms/PendencyListing.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "reports/PendencyDispatch.h"
#include "reports/StagingGrid.h"
#include "reports/PendencyListings.h"

#include <algorithm>
#include <memory>

TESRON_REGISTER_FORM(VIZOR_FRMRELATORIOS)

namespace {

const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_RELATORIO = QStringLiteral("RELATORIO");
// The one step, compared with LBLPKE's caption, that this console searches. Under another step
// search() runs no query and returns false, the rules of report 48 are skipped, and the view lists
// are not rebuilt.
const QString kStep = QStringLiteral("7804");
const QString kNotFound = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
const QString kPrinted = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
const QString kNoListing = QStringLiteral("NÃO HÁ LISTAGEM PARA ESTE RELATORIO COM OS FILTROS INFORMADOS - NADA FOI IMPRESSO");
const QString kPrintCancelled = QStringLiteral("IMPRESSÃO CANCELADA - NADA FOI IMPRESSO");
const QString kNotInSearch = QStringLiteral("FILTRO NÃO USADO NESTA PESQUISA");
const QString kHelpRelatorio = QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR");
const QString kHelpResultado = QStringLiteral("PESQUISA CONCLUIDA - TECLE IMPRIMIR OU EXPORTAR");
const QString kPrintFailed = QStringLiteral("A IMPRESSÃO NÃO FOI CONCLUIDA - VERIFIQUE A IMPRESSORA");
const QString kNoGroupedReport = QStringLiteral("ESTE AGRUPAMENTO NÃO TEM RELATORIO IMPRESSO - NADA FOI IMPRESSO");
const QString kGroupingRefused = QStringLiteral(
    "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL OU STATUS DO PROCESSO "
    "VANTORIS (SPK), PARA REALIZAR A PESQUISA");
// Each value is a page index: it must match the position of the title in makeTabs and is also
// written into the parent path "TABGERAL/n". A tab inserted in the middle has to be added in both
// places, or frames land on the wrong page.
enum Tab { T_PESQUISA, T_OS, T_PRODUTO, T_SAIDA, T_FATURAMENTO, T_DETALHES, T_INFORMACAO, T_RESULTADO, T_SINTETICO };

// The reports whose search button shows as soon as they are chosen; the others wait for a
// change of filter.
const QStringList kSearchAtOnce = {QStringLiteral("45"), QStringLiteral("37")};

// The view options' lists, by view and report.
struct ViewLists {
    QStringList variants;
    // Whether CMBORDENAR gets entries. When false the list is empty, but rebuildViewLists still
    // writes "TEMPO" as its text.
    bool sorts;
};
// The choice depends on both view and report. Report 48 offers PADRÃO, SAIDA and EQUIPAMENTO in
// the analytic view but only PADRÃO and SAIDA in the synthetic one; report 46 has the same three
// analytic variants and just PADRÃO when synthetic. Both can be sorted in either view, while a
// report such as 45 gets PADRÃO alone and no sort entries.
ViewLists viewLists(bool analytic, const QString& report) {
    const bool r46 = report == QLatin1String("46"), r48 = report == QLatin1String("48");
    ViewLists v;
    v.variants = {QStringLiteral("PADRÃO")};
    if (analytic && (r46 || r48)) v.variants << QStringLiteral("SAIDA") << QStringLiteral("EQUIPAMENTO");
    if (!analytic && r48) v.variants << QStringLiteral("SAIDA");
    v.sorts = r46 || r48;
    return v;
}

} // namespace

// The order of construction matters throughout: a frame has to exist before a panel is built in
// it, and a panel before its widgets can be placed. That is why setControls is called in several
// rounds instead of once at the end.
VIZOR_FRMRELATORIOS::VIZOR_FRMRELATORIOS() : ReportConsole(147) {
    LBLcREL = L(QStringLiteral("LBLcREL"));
    LBLPRINT = L(QStringLiteral("LBLPRINT"));

    using K = Kind;
    // A control a panel or the code made, placed by the list.
    auto at = [](QWidget* w, const QString& parent, int left, int top, int width, int height) {
        // The widget is found again by its object name, so it must already be created and named
        // when the entry is built.
        return Control{K::Existing, w->objectName(), parent, left, top, width, height};
    };
    // The frame that fills a tab's page.
    auto page = [](const Name& name, int tab, const QString& caption = QString()) {
        return Control{K::Frame, name, QStringLiteral("TABGERAL/%1").arg(tab), 60, 60, 11640, 5900, caption};
    };

    // The step and report choice.
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 0, 11880, 780, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 330, 5700, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 6000, 330, 5760, 315},
    });

    // The first tab's frame is made together with the tabs, because the party, document, period
    // and purchase order panels built next take it as their parent.
    makeTabs({QStringLiteral("Pesquisa"), QStringLiteral("Ordem Serv"), QStringLiteral("Produto"), QStringLiteral("Saida"),
              QStringLiteral("Faturamento"), QStringLiteral("+Detalhes"), QStringLiteral("Informação"), QStringLiteral("Resultado"),
              QStringLiteral("Sintético")},
             {page(TESRON_MEMBER(FRAPESQUISA_FISCAL), T_PESQUISA)});

    // Tab 0: party, received document, period, report options, department and sector, purchase order.
    party = new PartySelector(host, FRAPESQUISA_FISCAL);
    nfe = new ReceivedNfeFilter(host, FRAPESQUISA_FISCAL);
    period = new PeriodPanel(host, FRAPESQUISA_FISCAL);
    occ = new OccFilter(host, FRAPESQUISA_FISCAL);
    const QString searchPage = QStringLiteral("FRAPESQUISA_FISCAL"), report = QStringLiteral("FRARELATORIO");
    setControls({
        at(party->FRARAZAOSOCIAL, searchPage, 120, 240, 7000, 1000),
        at(party->FRAMOSTRARRS, searchPage, 120, 240, 7000, 1000),
        at(nfe->FRANOTAENTRADA, searchPage, 7240, 240, 4200, 1200),
        at(period->FRADATAS, searchPage, 120, 1560, 5400, 1800),
        at(occ->FRAOCC, searchPage, 120, 3480, 7000, 1300),
        at(occ->LBLMTIPO_OCC, occ->FRAOCC->objectName(), 120, 620, 1800, 255),
        at(occ->CMBTIPO_OCC, occ->FRAOCC->objectName(), 120, 880, 3600, 315),
        {K::Frame, Name(report, FRARELATORIO), searchPage, 5640, 1560, 5800, 1800, QStringLiteral("Opçoes de Relatorio")},
        {K::Option, TESRON_MEMBER(OPTANALITICO), report, 120, 300, 1500, 300, QStringLiteral("Analitico")},
        {K::Option, TESRON_MEMBER(OPTSINTETICO), report, 1800, 300, 1500, 300, QStringLiteral("Sintetico")},
        {K::Label, QStringLiteral("LBLMGRID"), report, 120, 700, 1500, 255, QStringLiteral("Grid Sel")},
        {K::ComboBox, TESRON_MEMBER(CMBGRID), report, 1700, 660, 3900, 315},
        {K::Label, QStringLiteral("LBLMRELATORIO"), report, 120, 1060, 1500, 255, QStringLiteral("Relatorio")},
        {K::ComboBox, TESRON_MEMBER(CMBRELATORIO), report, 1700, 1020, 3900, 315},
        {K::Label, TESRON_MEMBER(LBLMORDENAR, Click), report, 120, 1420, 1500, 255, QStringLiteral("Ordenar Por.:")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR, Click), report, 1700, 1380, 3900, 315},
    });

    // Tabs 1 to 5: the order keys and the code lists, each list on the tab of its subject.
    osKeys = new OsKeyFilters(host, TABGERAL->page(T_OS));
    // The frame belongs to the order key panel; the form's member is a second pointer to it, used
    // for the state lists and as the parent name of the rows below. FRAPESQUISA_FILTRO_PRODUTO is
    // taken from the cascade in the same way.
    FRAPESQUISA_FILTRO_OS = osKeys->FRAPESQUISA_FILTRO_OS;
    const QString orderKeys = FRAPESQUISA_FILTRO_OS->objectName();
    QList<Control> keyRows{at(FRAPESQUISA_FILTRO_OS, QStringLiteral("TABGERAL/%1").arg(T_OS), 60, 60, 11640, 5900)};
    {
        // The keys stand side by side, 2700 wide with a gap of 160. Four of them start at 120,
        // 2980, 5840 and 8700 and end at 11400, inside the frame's 11640; a fifth would start at
        // 11560 and run past the edge. A key without a marker still takes its column.
        int x = 120;
        for (const OsKeyFilters::Key& k : osKeys->keys()) {
            if (k.marker) keyRows << at(k.marker, orderKeys, x, 300, 2700, 255);
            keyRows << at(k.box, orderKeys, x, 600, 2700, 315);
            x += 2860;
        }
    }
    setControls(keyRows);
    // The cascade comes before the product panel because the product panel is built inside the
    // cascade's frame.
    cascade = new ClassificationCascade(host, TABGERAL->page(T_PRODUTO));
    FRAPESQUISA_FILTRO_PRODUTO = cascade->FRAPESQUISA_FILTRO_PRODUTO;
    const QString productPage = FRAPESQUISA_FILTRO_PRODUTO->objectName();
    setControls({at(FRAPESQUISA_FILTRO_PRODUTO, QStringLiteral("TABGERAL/%1").arg(T_PRODUTO), 60, 60, 11640, 5900)});
    product = new ProductPanel(host, FRAPESQUISA_FILTRO_PRODUTO);
    setControls({at(cascade->FRAFAMILIA_PRODUTOS, productPage, 7300, 240, 4200, 1500)});
    // The family frame is placed 4200 wide, so its label, list and caption are set to 3900 to fit
    // within it; their heights stay as the panel made them.
    for (QWidget* w : {static_cast<QWidget*>(cascade->LBLMFAMILIA), static_cast<QWidget*>(cascade->CMBFAMILIA_PRODUTO),
                       static_cast<QWidget*>(cascade->LBLFAMILIA)})
        w->resize(ui::twips(3900), w->height());
    setControls({
        at(product->FRAPRODUTO, productPage, 120, 3000, 7000, 1500),
        at(product->FRAPRODUTO_SELECIONADO, productPage, 120, 3000, 7000, 1500),
        page(TESRON_MEMBER(FRAPESQUISA_FILTRO_SAIDA), T_SAIDA),
    });
    // This panel needs the exit page's frame, which the setControls call just above creates. Its
    // own FRADOC can be placed only in the next round, once the panel exists.
    fiscal = new FiscalDocFilter(host, FRAPESQUISA_FILTRO_SAIDA);
    // The exit-control kind, the technical solution, the billing kind and the pre-invoice
    // kind: lists that neither search reads and the console fills none of, so they rest,
    // visibly out of the search, rather than offer a choice that would change nothing.
    const QString exitPage = QStringLiteral("FRAPESQUISA_FILTRO_SAIDA"), exitControl = QStringLiteral("FRACONTROLESAIDA"),
                  billingPage = QStringLiteral("FRAPESQUISA_FILTRO_FATURAMENTO"), detailPage = QStringLiteral("FRAPESQUISA_FILTRO_DETALHE");
    setControls({
        at(fiscal->FRADOC, exitPage, 120, 1200, 7000, 1500),
        {K::Frame, Name(exitControl, FRACONTROLESAIDA), exitPage, 120, 2820, 7000, 1200, QStringLiteral("Protocolo de Saida")},
        {K::Label, QStringLiteral("LBLMNR_ERM"), exitControl, 120, 370, 2400, 255, QStringLiteral("NR PROTOCOLO (ERM)")},
        {K::TextBox, TESRON_MEMBER(TXTNR_ERM), exitControl, 2640, 330, 2400, 315},
        page(TESRON_MEMBER(FRAPESQUISA_FILTRO_FATURAMENTO), T_FATURAMENTO),
        page(TESRON_MEMBER(FRAPESQUISA_FILTRO_DETALHE), T_DETALHES),
        {K::Label, QStringLiteral("LBLMTIPO_CTRLS"), exitControl, 120, 800, 2400, 255, QStringLiteral("TIPO CTRLS")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_CTRLS), exitControl, 2640, 760, 4200, 315},
        {K::Frame, TESRON_MEMBER(FRASTS), exitPage, 120, 4140, 7000, 800, QStringLiteral("Solução Tecnica")},
        {K::Label, QStringLiteral("LBLMSTS"), QStringLiteral("FRASTS"), 120, 370, 2400, 255, QStringLiteral("SOLUÇÃO TECNICA")},
        {K::ComboBox, TESRON_MEMBER(CMBSTS), QStringLiteral("FRASTS"), 2640, 330, 4200, 315},
        {K::Frame, TESRON_MEMBER(FRAFAT), billingPage, 120, 720, 7000, 800, QStringLiteral("Faturamento")},
        {K::Label, QStringLiteral("LBLMTIPO_FAT"), QStringLiteral("FRAFAT"), 120, 370, 2400, 255, QStringLiteral("TIPO DE FATURAMENTO")},
        {K::ComboBox, TESRON_MEMBER(CMBTIPO_FAT), QStringLiteral("FRAFAT"), 2640, 330, 4200, 315},
        {K::Frame, TESRON_MEMBER(FRATIPOPRENOTA), detailPage, 120, 720, 9720, 800, QStringLiteral("Prenota")},
    });
    // Digits and Backspace are let through and ask for a new search, since the number is a filter.
    // Any other key is turned into 0, which drops it and leaves the current result as it is.
    TXTNR_ERM->KeyPress = [this](int& k) {
        if (!keys::isDigit(k) && k != keys::Backspace) k = 0;
        else host.ATUALIZAR_PESQUISA();
    };
    for (ui::ComboBox* idle : {CMBTIPO_CTRLS, CMBSTS, CMBTIPO_FAT}) ui::rest(idle, kNotInSearch);
    codes = new CodeListFilters(host, FRAPESQUISA_FILTRO_DETALHE);
    // The panel's own frame is hidden because its lists do not stay there: the table below spreads
    // them over the tabs. A list that gets no row in the table would stay in the hidden frame.
    codes->frame()->setVisible(false);
    // Each code list on the tab of its subject; in the narrow sector frame each caption stands above its list.
    const QString sector = QStringLiteral("FRADEPTO_SETOR"), orderPage = FRAPESQUISA_FILTRO_OS->objectName();
    QList<Control> lists{{K::Frame, sector, searchPage, 7240, 3480, 4200, 2300, QStringLiteral("Departamento e Setor")}};
    // Each row names a list by its control name, the frame that receives it and its top. The names
    // are looked up at run time, so a misspelt one is not caught by the compiler; the loop simply
    // passes over it.
    const struct {
        const char* combo;
        QString frame;
        int top;
    } places[] = {
        {"CMBNOME_DEPTO", sector, 300}, {"CMBNOME_SETOR", sector, 1000},
        {"CMBSERVICO", orderPage, 1600}, {"CMBSITUACAO_OS", orderPage, 2080},
        {"CMBPRAZO", orderPage, 2560}, {"CMBDM", orderPage, 3040},
        {"CMBSITUACAO_PRODUTO", orderPage, 3520},
        {"CMBSIT_ITEM", exitPage, 240}, {"CMBST_DEV", exitPage, 720},
        {"CMBNOME_CCSP", billingPage, 240},
        {"CMBSTATUS", detailPage, 240}, {"CMBTIPOPRENOTA", QStringLiteral("FRATIPOPRENOTA"), 300},
    };
    QList<QWidget*> placed;
    // In the sector frame the caption takes the given top and the list stands 280 below it, so top
    // 1000 puts CMBNOME_SETOR at 1280. Elsewhere the caption is on the left, lowered by 30 to line
    // up with the list's text, and the list starts at 4500. An entry lacking its marker or its
    // list is skipped whole, so no caption is left without a list.
    for (const auto& p : places) {
        const QString combo = QString::fromLatin1(p.combo);
        ui::Label* m = codes->marker(combo);
        ui::ComboBox* l = codes->list(combo);
        if (!m || !l) continue;
        if (p.frame == sector)
            lists << at(m, p.frame, 120, p.top, 3900, 255) << at(l, p.frame, 120, p.top + 280, 3900, 315);
        else
            lists << at(m, p.frame, 120, p.top + 30, 4300, 255) << at(l, p.frame, 4500, p.top, 5000, 315);
        placed << m << l;
    }

    // Tab 6: what each kind of consultation answers; tab 7: the result; tab 8: the grouping boxes, in two columns.
    lists << page(TESRON_MEMBER(FRADADOS), T_INFORMACAO, QStringLiteral("RELATORIOS VIZOR"));
    const QStringList helpLines = addLegend(lists, QStringLiteral("FRADADOS"), QStringLiteral("LBLINFO"), 640, 11200);
    lists << page(TESRON_MEMBER(FRARESULTADO), T_RESULTADO);
    setControls(lists);
    // The moved captions and lists come from a frame that was hidden, and Qt hides a widget when
    // its parent changes, so each one is shown explicitly after it has been placed.
    for (QWidget* w : placed) w->show();
    if (ui::ComboBox* prenota = codes->list(QStringLiteral("CMBTIPOPRENOTA"))) ui::rest(prenota, kNotInSearch);
    // The help lines can be wrapped only now, as setControls has just created the labels that
    // addLegend put in the list.
    wrapLegend(helpLines);
    QList<Control> rest = resultPage(QStringLiteral("FRARESULTADO"));
    rest << Control{K::Label, TESRON_MEMBER(LBLQTDE_REG), QStringLiteral("FRARESULTADO"), 5880, 5460, 5600, 300}
         << page(TESRON_MEMBER(FRAAGRUPAMENTO), T_SINTETICO, QStringLiteral("OPÇOES DE AGRUPAMENTO"));
    {
        int i = 0;
        // Seven boxes go to a column, 480 apart. Box 6 is at left 240 and top 3240, and box 7
        // starts the second column at left 5940 and top 360.
        for (const grouping::BoxInfo& b : grouping::boxes()) {
            rest << Control{K::Check, b.checkBox, QStringLiteral("FRAAGRUPAMENTO"), 240 + (i / 7) * 5700, 360 + (i % 7) * 480, 5400, 300, b.caption};
            ++i;
        }
    }
    // The buttons, beside the help line.
    rest << buttonRow(3600, 3840,
                      {{K::Existing, "BTPESQUISAR", "&Pesquisar", 1000},
                       {K::Button, TESRON_MEMBER(BTIMPRIMIR, Click), "&Imprimir", 1000},
                       {K::Button, TESRON_MEMBER(BTEXCEL, Click), "&Exportar", 1000},
                       {K::Button, TESRON_MEMBER(BTESTATISTICA), "Estatistica Vizor", 1560},
                       {K::Existing, "BTAJUDA", "&Ajuda", 1000},
                       {K::Existing, "BTCANCELAR", "&Cancelar", 1000},
                       {K::Existing, "BtSair", "&Sair", 1000}});
    setControls(rest);
    // The array is indexed by the value of the enumeration, not by the order of boxes(), so code
    // can ask for one box directly. It is filled after setControls because the check boxes do not
    // exist before that.
    for (const grouping::BoxInfo& b : grouping::boxes()) CHKAGRP[int(b.box)] = control<ui::CheckBox>(b.checkBox);
    bindResult(BTIMPRIMIR);
    ui::rest(BTESTATISTICA, ui::kNotYetAvailable);
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(CMBOPCAO), static_cast<QWidget*>(TABGERAL),
                       static_cast<QWidget*>(FRAPESQUISA_FISCAL), static_cast<QWidget*>(party->FRARAZAOSOCIAL),
                       static_cast<QWidget*>(party->FRAMOSTRARRS), static_cast<QWidget*>(product->FRAPRODUTO),
                       static_cast<QWidget*>(product->FRAPRODUTO_SELECIONADO), static_cast<QWidget*>(nfe->FRANOTAENTRADA),
                       static_cast<QWidget*>(period->FRADATAS), static_cast<QWidget*>(FRARELATORIO),
                       static_cast<QWidget*>(FRAAGRUPAMENTO), static_cast<QWidget*>(FRAPESQUISA_FILTRO_OS),
                       static_cast<QWidget*>(FRAPESQUISA_FILTRO_PRODUTO), static_cast<QWidget*>(FRAPESQUISA_FILTRO_SAIDA),
                       static_cast<QWidget*>(FRAPESQUISA_FILTRO_FATURAMENTO), static_cast<QWidget*>(FRAPESQUISA_FILTRO_DETALHE),
                       static_cast<QWidget*>(FRADADOS), static_cast<QWidget*>(FRARESULTADO), static_cast<QWidget*>(GRIDDADOS)})
        addPanel(w);
    for (QWidget* b : {static_cast<QWidget*>(BTPESQUISAR), static_cast<QWidget*>(BTIMPRIMIR), static_cast<QWidget*>(BTEXCEL),
                       static_cast<QWidget*>(BTESTATISTICA)})
        addActionButton(b);

    // The three states: the step list, then the report list, then the filter tabs.
    const QList<QWidget*> search = {FRAOPCAO, CMBOPCAO, TABGERAL, FRAPESQUISA_FISCAL, party->FRARAZAOSOCIAL, nfe->FRANOTAENTRADA,
                                    period->FRADATAS, FRARELATORIO, FRAPESQUISA_FILTRO_OS, FRAPESQUISA_FILTRO_PRODUTO, product->FRAPRODUTO,
                                    FRAPESQUISA_FILTRO_SAIDA, FRAPESQUISA_FILTRO_FATURAMENTO, FRAPESQUISA_FILTRO_DETALHE};
    // The frames that show a chosen party and a chosen product lie on the same rectangles as the
    // frames that choose them, so the search state lists just the choosing ones. It also leaves
    // out the result and grouping tabs: a result does not exist yet, and the grouping tab is
    // turned on by OPTSINTETICO_Click.
    setStates({
        {S_INICIAR, QString(), {FRAOPCAO, TABGERAL, FRADADOS}, {BTESTATISTICA}, QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"),
         CMBSEL, {FRAOPCAO}, {}, {}, {{TABGERAL, {T_INFORMACAO}, T_INFORMACAO}}},
        {S_INFORMAR, QString(), {FRAOPCAO, CMBOPCAO, TABGERAL, FRADADOS}, {BTCANCELAR},
         QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"), CMBOPCAO, {FRAOPCAO, CMBOPCAO}, {}, {},
         {{TABGERAL, {T_INFORMACAO}, T_INFORMACAO}}},
        {S_RELATORIO, QString(), search, {BTCANCELAR}, kHelpRelatorio, nullptr,
         {FRAOPCAO, FRAPESQUISA_FISCAL}, {}, {},
         {{TABGERAL, {T_PESQUISA, T_OS, T_PRODUTO, T_SAIDA, T_FATURAMENTO, T_DETALHES}, T_PESQUISA}}},
    });
    // Entering the filter step puts the form in the analytic view with fresh lists and returns to
    // the first tab. The methods are called directly, not through the options' Click handlers, so
    // starting the step does not count as a change of filter by the user. The tab is set last,
    // after the calls that may touch the pages.
    setStateWork({{S_RELATORIO, [this] {
                       OPTANALITICO_Click();
                       product->OPTTIPO_SERVICO_Click();
                       product->OPTBUSCA_PNCLIENTE_Click();
                       TABGERAL->setTab(T_PESQUISA);
                   }}});

    // Typed keys are dropped, so the text can come only from the list or from code. The code
    // compares these texts exactly, for instance "DETALHADA" in CMBGRID.
    CMBOPCAO->KeyPress = [this](int& k) { proc(QStringLiteral("CMBOPCAO_KeyPress"), [&] { k = 0; }); };
    CMBGRID->KeyPress = [this](int& k) { proc(QStringLiteral("CMBGRID_KeyPress"), [&] { k = 0; }); };

    // Whatever changes what a search finds, or how its rows are laid out or grouped, asks for
    // a new search and withdraws the old result's print and export: the view, the grid and
    // each grouping box, as the filters do.
    OPTANALITICO->Click = [this] {
        OPTANALITICO_Click();
        host.ATUALIZAR_PESQUISA();
    };
    OPTSINTETICO->Click = [this] {
        OPTSINTETICO_Click();
        host.ATUALIZAR_PESQUISA();
    };
    CMBGRID->Click = [this] {
        // An empty text is no choice, so it does not withdraw the result; rebuildViewLists empties
        // this list before filling it again.
        if (!CMBGRID->Text().isEmpty()) host.ATUALIZAR_PESQUISA();
    };
    for (ui::CheckBox* c : CHKAGRP)
        if (c) c->Click = [this] { host.ATUALIZAR_PESQUISA(); };
    // A result on screen is told on the help line, and the line asks for a search again once
    // the search is asked for.
    host.extraRearm = [this] { LBLAJUDA->setCaption(kHelpRelatorio); };
}

// ------------------------------------------------------------------ frame

void VIZOR_FRMRELATORIOS::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        party->CMBRAZAOSOCIAL->setText_(QString());
        product->TXTCODPECA->clear();
        product->TXTPNCLIENTE->clear();
        for (const char* n : {"LBLCMZ", "LBLCRS", "LBLTIPOCST_RS"}) host.setCaption(QString::fromLatin1(n), QString());
        party->CMBTIPORAZAO->setText_(QString());
        // Nothing of the last report stays, shown or hidden: its product, documents, period,
        // order keys and code filters, its groupings and its report keys go, so the next search
        // and its printed title start from the console as it first opened.
        product->BTAPAGADOR_Click();
        fiscal->TXTDOCFISCAL->clear();
        // A masked box is emptied by writing the blank form of its own mask, not an empty string,
        // so it looks the same as when nothing has been typed. The received document's date below
        // is treated alike.
        fiscal->MSKDTDOCFISCAL->setText(emptyMaskText(fiscal->MSKDTDOCFISCAL->Mask()));
        nfe->TXTNR_NFE->clear();
        nfe->MSKDT_NFE->setText(emptyMaskText(nfe->MSKDT_NFE->Mask()));
        period->clearPeriod();
        for (const OsKeyFilters::Key& k : osKeys->keys()) k.box->clear();
        for (ui::TextBox* t : {occ->TXTOCC, occ->TXTItemOCC, TXTNR_ERM})
            if (t) t->clear();
        codes->clearAll();
        for (const char* n : {"LBLMATRIZ", "LBLESPECIE", "LBLIDcRS", "LBLIDtRS", "LBLNR_OCC", "LBLDT_VAL", "LBLPRNFE", "LBLRMR", "LBLDT_NFE",
                              "LBLEQP", "LBLCLPROD", "LBLNR_OS", "LBLcREL"})
            host.setCaption(QString::fromLatin1(n), QString());
        for (ui::CheckBox* c : CHKAGRP)
            if (c) c->setValueQuiet(0);
        // Both keys are derived from the filters just cleared. The grouping key needs this most,
        // because IDENTIFICAR_RELATORIO rewrites it only in the synthetic view and would otherwise
        // carry an old grouping along.
        m_reportKey.clear();
        m_groupingKey.clear();
    });
}

void VIZOR_FRMRELATORIOS::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // What is loaded depends on the state reached. The report list needs the step's code in
        // LBLPKE, so it waits for INFORMAR; the filter lists are read once a report is chosen; in
        // the first state nothing is loaded here.
        const QString s = state();
        if (s == S_INFORMAR) {
            CARREGAR_COMBO_RELATORIO_PKE(CMBOPCAO, LBLPKE);
        } else if (s == S_RELATORIO) {
            party->loadKinds();
            fiscal->loadModels();
            codes->loadLists();
            CARREGAR_COMBO_TABELA(occ->CMBTIPO_OCC, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"));
            cascade->loadStartingLists();
        }
    });
}

void VIZOR_FRMRELATORIOS::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base class goes first because it shows the buttons the state declares, and for the
        // filter step that is just BTCANCELAR. The search button for reports 45 and 37 is then
        // added on top; in the opposite order the base could hide it again.
        FormFrame::MOSTRAR_BOTOES();
        if (state() == S_RELATORIO && kSearchAtOnce.contains(LBLcREL->Caption())) BTPESQUISAR->setVisible(true);
    });
}

void VIZOR_FRMRELATORIOS::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        // The report code has to be in LBLcREL before the state changes: the view lists, the early
        // search button and the rules for report 48 all read it from there. Set later, the step
        // would open with the lists of the report chosen before.
        LBLcREL->setCaption(QString::number(OBTER_CREL(CMBOPCAO->Text())));
        setState(S_RELATORIO);
        INICIAR_TELA();
    });
}

void VIZOR_FRMRELATORIOS::CMBORDENAR_Click() {
    proc(QStringLiteral("CMBORDENAR_Click"), [this] {
        if (!CMBORDENAR->Text().isEmpty()) host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMRELATORIOS::LBLMORDENAR_Click() {
    proc(QStringLiteral("LBLMORDENAR_Click"), [this] {
        // Clicking the caption removes the sort. With an empty order the analytic search no longer
        // matches "TEMPO", so it reads its rows in a single query and not screen by screen.
        CMBORDENAR->setText_(QString());
        CMBORDENAR->setFocus();
    });
}

// ------------------------------------------------------------------ validation

void VIZOR_FRMRELATORIOS::CONSISTE() { check(); }

step::InputCheck VIZOR_FRMRELATORIOS::validate() {
    auto refused = [](const QString& text) {
        ui::MsgBox(text, ui::vbOKOnly);
        return step::InputCheck::refuse();
    };
    // The period is checked only when it will be used: the filter is not "NÃO FILTRAR" and a date
    // field has been chosen. A refusal there is passed on without a second message from this
    // method.
    if (period->CMBFILTRO->Text() != QStringLiteral("NÃO FILTRAR") && !period->CMBDATA->Text().isEmpty()
        && period->CONSISTE_TEMPO().refused())
        return step::InputCheck::refuse();
    // Report 48 must be narrowed before it runs. In the SAIDA variant a party without an invoice
    // is refused. In every variant at least a party, an invoice or a product is needed. Outside
    // SAIDA a party alone is still too wide and needs an invoice, product, period or purchase
    // order beside it: party plus period passes, party by itself does not. The tests run in this
    // order, so the first one that fails gives the message.
    if (LBLPKE->Caption() == kStep && LBLcREL->Caption() == QLatin1String("48")) {
        const bool partyChosen = !cap(QStringLiteral("LBLCRS")).isEmpty();
        const bool document = !fiscal->TXTDOCFISCAL->text().isEmpty();
        const bool productChosen = !cap(QStringLiteral("LBLCODPROD")).isEmpty();
        const bool periodChosen = !period->CMBDATA->Text().isEmpty();
        const bool order = !cap(QStringLiteral("LBLNR_OCC")).isEmpty();
        const bool exit = CMBRELATORIO->Text() == QLatin1String("SAIDA");
        if (exit && partyChosen && !document)
            return refused(QStringLiteral("NESTE TIPO DE RELATORIO DE SAIDA E OBRIGATORIO INFORMAR A RAZAO SOCIAL E A NOTA FISCAL , PARA REALIZAR A PESQUISA"));
        if (!partyChosen && !document && !productChosen)
            return refused(QStringLiteral("SELECIONE CLIENTE ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"));
        if (!exit && partyChosen && !document && !productChosen && !periodChosen && !order)
            return refused(QStringLiteral("Selecione o Periodo Que Deseja Pesquisar ,PRODUTO OU NOTA FISCAL PARA REALIZAR A PESQUISA"));
    }
    // A grouped search without a grouping has no columns to build, so at least one box must be
    // ticked. These boxes are listed by hand, not taken from grouping::boxes(); a new grouping box
    // counts here only after it is added to the list.
    if (OPTSINTETICO->Value()) {
        using grouping::Box;
        bool any = false;
        for (Box b : {Box::Data, Box::Ccsp, Box::NfFat, Box::Nfs, Box::Nota, Box::Produto, Box::Eqp, Box::Razao, Box::Setor, Box::Status})
            if (CHKAGRP[int(b)]->Value() == 1) any = true;
        if (!any) return refused(kGroupingRefused);
    }
    return step::InputCheck::admit();
}

// ------------------------------------------------------------------ views

// The date fields, grid variants, report variants and sort texts a view offers, rebuilt afresh.
void VIZOR_FRMRELATORIOS::rebuildViewLists(bool analytic) {
    period->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("EMISSÃO"));
    period->CMBFILTRO_Click();
    CMBGRID->Clear();
    CMBGRID->AddItem(QStringLiteral("NORMAL"));
    if (analytic) CMBGRID->AddItem(QStringLiteral("DETALHADA"));
    // The choice goes back to NORMAL at each rebuild, so a "DETALHADA" picked in the analytic view
    // cannot remain in the synthetic view, whose list does not offer it.
    CMBGRID->setText_(QStringLiteral("NORMAL"));
    const ViewLists v = viewLists(analytic, LBLcREL->Caption());
    CMBRELATORIO->Clear();
    for (const QString& t : v.variants) CMBRELATORIO->AddItem(t);
    CMBRELATORIO->setText_(QStringLiteral("PADRÃO"));
    CMBORDENAR->Clear();
    if (v.sorts)
        for (const char* t : {"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS", "DT EMISSÃO", "RAZÃO SOCIAL"}) CMBORDENAR->AddItem(QString::fromUtf8(t));
    // The text is set even when the list above stayed empty. A report without sort entries, such
    // as 45, therefore still searches with order "TEMPO" and gets its analytic rows a screen at a
    // time.
    CMBORDENAR->setText_(QStringLiteral("TEMPO"));
}

void VIZOR_FRMRELATORIOS::OPTANALITICO_Click() {
    proc(QStringLiteral("OPTANALITICO_Click"), [this] {
        // Both options are written here, since the method also runs when the step opens and no
        // option has been clicked. For a step other than kStep the tab and the groupings are still
        // hidden, but the lists are left alone.
        OPTSINTETICO->setValue(false);
        OPTANALITICO->setValue(true);
        TABGERAL->setTabVisible_(T_SINTETICO, false);
        FRAAGRUPAMENTO->setVisible(false);
        if (LBLPKE->Caption() == kStep) rebuildViewLists(true);
    });
}

void VIZOR_FRMRELATORIOS::OPTSINTETICO_Click() {
    proc(QStringLiteral("OPTSINTETICO_Click"), [this] {
        OPTSINTETICO->setValue(true);
        OPTANALITICO->setValue(false);
        TABGERAL->setTabVisible_(T_SINTETICO, true);
        FRAAGRUPAMENTO->setVisible(true);
        party->LBLRAZAOSOCIAL_Click();
        // Under another step the grouping tab is shown, but the lists stay as they are and the
        // form does not jump to the tab.
        if (LBLPKE->Caption() != kStep) return;
        rebuildViewLists(false);
        // This step does not offer these two groupings, so their boxes are hidden. Hiding does not
        // untick a box: ticked() and validate() look at the value and not at whether the box is
        // visible.
        CHKAGRP[int(grouping::Box::NfFat)]->setVisible(false);
        CHKAGRP[int(grouping::Box::Nfs)]->setVisible(false);
        TABGERAL->setTab(T_SINTETICO);
    });
}

// ------------------------------------------------------------------ search

grouping::Ticked VIZOR_FRMRELATORIOS::ticked() const {
    // The boxes are added in the order of grouping::boxes(), so the same set of ticks gives the
    // same result whatever order the user clicked them in.
    grouping::Ticked t;
    for (const grouping::BoxInfo& b : grouping::boxes())
        if (CHKAGRP[int(b.box)]->Value() == 1) t.add(b.box);
    return t;
}

pendency::Filter VIZOR_FRMRELATORIOS::filter() const {
    // The shared panels supply the starting values and the console's own fields are then written
    // over them. Codes are read from the labels that hold the chosen code, while numbers and dates
    // come straight from the boxes. Every search starts from this one method, so a new filter has
    // to be added here to reach the queries.
    pendency::Filter f = searchEcho();
    f.report = LBLcREL->Caption();
    f.entryNumber = nfe->TXTNR_NFE->text();
    f.entryDate = nfe->MSKDT_NFE->Text();
    f.docNumber = fiscal->TXTDOCFISCAL->text();
    f.docDate = fiscal->MSKDTDOCFISCAL->Text();
    f.product = cap(QStringLiteral("LBLCODPROD"));
    f.equipment = cap(QStringLiteral("LBLEQP"));
    f.productClass = cap(QStringLiteral("LBLCLPROD"));
    f.sector = cap(QStringLiteral("LBLcSetor"));
    f.account = cap(QStringLiteral("LBLCCSP"));
    f.service = cap(QStringLiteral("LBLCS"));
    f.status = cap(QStringLiteral("LBLSPK"));
    f.occ = cap(QStringLiteral("LBLNR_OCC"));
    f.returnState = cap(QStringLiteral("LBLStDev"));
    f.itemSituation = codes->list(QStringLiteral("CMBSIT_ITEM"))->Text();
    // The customer serial is the one order key tested before use, because the key panel may be
    // built without it; the filter field then keeps its starting value.
    if (osKeys->TXTSERIAL_CLIENTE) f.customerSerial = osKeys->TXTSERIAL_CLIENTE->text();
    f.internalControl = osKeys->TXTCTRL_INTERNO->text();
    f.unitSerial = osKeys->TXTSERIE_PECA->text();
    f.erm = TXTNR_ERM->text();
    f.order = CMBORDENAR->Text();
    f.detailed = CMBGRID->Text() == QLatin1String("DETALHADA");
    f.boxes = ticked();
    return f;
}

bool VIZOR_FRMRELATORIOS::search() {
    // The flag is lowered first and only showResult raises it, so a load that ends early for
    // whatever reason counts as nothing found. The result is true just in that case, and only for
    // kStep.
    m_found = false;
    if (LBLPKE->Caption() == kStep) {
        if (OPTANALITICO->Value()) {
            if (CMBGRID->Text() == QLatin1String("NORMAL") || CMBGRID->Text() == QLatin1String("DETALHADA")) CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
        } else {
            CARREGAR_GRIDPDCIA_FISCAL();
        }
    }
    // A search that found nothing stays offered, for the next try with other filters.
    return LBLPKE->Caption() == kStep && !m_found;
}

// Lays an empty grid with its headings for the current view and hides the count and the print
// button. It is used both before a query and again when nothing was found, so old rows never stay
// under new headings. The grouped columns depend on the ticked boxes and on whether the party
// scope is "MATRIZ + FILIAL".
void VIZOR_FRMRELATORIOS::AJUSTAR_GRIDPENDENCIA_FISCAL() {
    proc(QStringLiteral("AJUSTAR_GRIDPENDENCIA_FISCAL"), [this] {
        LBLITENSELECIONADOS->setVisible(false);
        GRIDDADOS->Clear();
        BTIMPRIMIR->setVisible(false);
        if (OPTANALITICO->Value()) {
            const auto cols = pendency::analyticColumns(CMBGRID->Text() == QLatin1String("DETALHADA"));
            GRIDDADOS->setCols(int(cols.size()));
            // The single row is the heading. Data rows come after it, which is why showCount takes
            // one off the grid's row count.
            GRIDDADOS->setRows(1);
            GRIDDADOS->setRow(0);
            for (int c = 0; c < cols.size(); ++c) {
                GRIDDADOS->setCol(c);
                GRIDDADOS->setTextMatrix(0, c, cols[c].title);
                GRIDDADOS->setColWidth(c, cols[c].width);
                GRIDDADOS->setColAlignment(c, cols[c].align);
            }
        } else if (OPTSINTETICO->Value()) {
            grouping::layGrid(grouping::columns(ticked(), cap(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL")), *GRIDDADOS);
        }
    });
}

// Every count and document label starts empty, so no listing prints an earlier search's.
void VIZOR_FRMRELATORIOS::startSearch() {
    LBLAJUDA->setCaption(kHelpRelatorio);
    AJUSTAR_GRIDPENDENCIA_FISCAL();
    // noteDocuments writes these labels only for values that are not empty. Without this clearing,
    // a result whose rows carry no receipt would be printed with the receipt of the search before.
    for (const char* n : {"LBLPRNFE", "LBLRMR", "LBLDT_NFE"}) host.setCaption(QString::fromLatin1(n), QString());
    LBLITENSELECIONADOS->setCaption(QString());
    LBLQTDE_REG->setCaption(QString());
    LBLQTDE_REG->setVisible(false);
}

void VIZOR_FRMRELATORIOS::showResult(const pendency::Result& r, bool grouped) {
    m_found = true;
    // The grid is filled before the count is shown, because the count is read from the grid. A
    // grouped result has two figures: the rows in the grid, which are the groups, and r.total in a
    // line of its own.
    pendency::fillGrid(r, *GRIDDADOS);
    showCount(false);
    if (grouped) {
        LBLQTDE_REG->setCaption(QStringLiteral("Quantiade Total >> ") + QString::number(r.total) + QStringLiteral(" Registros"));
        LBLQTDE_REG->setVisible(true);
    }
    showFound();
    LBLAJUDA->setCaption(kHelpResultado);
}

void VIZOR_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL_DETALHADA() {
    proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), [this] {
        startSearch();
        // The filter is taken once and copied into the handler for later screens, so rows fetched
        // on scrolling follow the filters of this search even if the form has been edited since.
        const pendency::Filter f = filter();
        if (f.order == QLatin1String("TEMPO")) {
            // In unit order the list comes a screen at a time from the ledger's unit index: the
            // first screen now, the next as the user scrolls down to them or prints the whole.
            const pendency::Screen first = pendency::analyticScreen(f);
            if (first.result.rows.isEmpty()) {
                nothingFound(kNotFound, LBLQTDE_REG, [this] { AJUSTAR_GRIDPENDENCIA_FISCAL(); });
                return;
            }
            noteDocuments(first.result);
            showResult(first.result, false);
            if (!first.more) return;
            // The last unit read is shared because the handler outlives this call and must
            // remember its place between calls. If the first screen ends at unit 900, the next
            // call asks for what follows 900 and then stores its own last unit.
            auto last = std::make_shared<qint64>(first.lastUnit);
            showCount(true);
            GRIDDADOS->setMoreRows([this, f, last] {
                // The answer starts as false, so a fetch that breaks off tells the grid that
                // nothing is left, and the loop in readWholeList can end. It becomes true only
                // when the query reports a further screen.
                bool left = false;
                proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), [&] {
                    const pendency::Screen next = pendency::analyticScreen(f, *last);
                    *last = next.lastUnit;
                    left = next.more;
                    pendency::appendToGrid(next.result, *GRIDDADOS);
                    noteDocuments(next.result);
                    showCount(left);
                });
                return left;
            });
            return;
        }
        // Any other order cannot be followed through the unit index, so the whole list is read at
        // once and no handler for further rows is set.
        const pendency::Result r = pendency::analytic(f);
        if (r.rows.isEmpty()) {
            nothingFound(kNotFound, LBLQTDE_REG, [this] { AJUSTAR_GRIDPENDENCIA_FISCAL(); });
            return;
        }
        noteDocuments(r);
        showResult(r, false);
    });
}

// The document labels hold the last row's that has each, of the rows read so far.
void VIZOR_FRMRELATORIOS::noteDocuments(const pendency::Result& r) {
    for (const QStringList& row : r.rows) {
        if (!row[pendency::A_PRNFE].isEmpty()) host.setCaption(QStringLiteral("LBLPRNFE"), row[pendency::A_PRNFE]);
        if (!row[pendency::A_RMR].isEmpty()) host.setCaption(QStringLiteral("LBLRMR"), row[pendency::A_RMR]);
        const QString doc = row[pendency::A_NOTA_ENTRADA];
        // The text after the first " - " is kept, so "A - B" gives "B" and "A - B - C" gives "B -
        // C". An entry without the separator gives an empty caption.
        if (!doc.isEmpty()) host.setCaption(QStringLiteral("LBLDT_NFE"), doc.section(QStringLiteral(" - "), 1));
    }
}

// The rows the grid holds, said as "mais de" while later screens remain unread.
void VIZOR_FRMRELATORIOS::showCount(bool more) {
    // One is taken off for the heading row: a grid of 101 rows is told as 100 items, or as "mais
    // de 100" while more can be fetched.
    LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + (more ? QStringLiteral("mais de ") : QString())
                                    + QString::number(GRIDDADOS->Rows() - 1) + QStringLiteral(" Items"));
}

// A print or an export takes the whole list: the screens not read yet are read first.
void VIZOR_FRMRELATORIOS::readWholeList() {
    // Each pass runs the handler set by the search, which appends a screen and says whether
    // another remains; the loop stops at the first false. On a long list this means as many
    // queries as there are screens left.
    while (GRIDDADOS->fetchMoreRows()) {}
}

void VIZOR_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL() {
    proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), [this] {
        // The grouping key is fixed from the boxes at the moment of the search. The columns laid
        // by startSearch and the boxes in the filter are read from the same ticks, so headings and
        // rows agree.
        IDENTIFICAR_RELATORIO();
        startSearch();
        const pendency::Result r = pendency::grouped(filter());
        if (r.rows.isEmpty()) {
            nothingFound(kNotFound, LBLQTDE_REG, [this] { AJUSTAR_GRIDPENDENCIA_FISCAL(); });
            return;
        }
        showResult(r, true);
    });
}

// Unlike the ordinary grouped layout, the columns come from m_groupingKey translated back into
// boxes, so the key is refreshed first.
void VIZOR_FRMRELATORIOS::AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA() {
    proc(QStringLiteral("AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA"), [this] {
        IDENTIFICAR_RELATORIO();
        LBLITENSELECIONADOS->setVisible(false);
        BTIMPRIMIR->setVisible(false);
        grouping::layGrid(grouping::columns(grouping::tickedOf(m_groupingKey), cap(QStringLiteral("LBLTIPOCST_RS")) == QLatin1String("MATRIZ + FILIAL")),
                          *GRIDDADOS);
    });
}

void VIZOR_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL_SINTETICA() {
    proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_SINTETICA"), [this] {
        pendency::Filter f = filter();
        // The rows are first written to a staging table under the workstation's name and then read
        // back under the same name. The order of the steps matters: laying the grid refreshes the
        // grouping key, and only after that can the key supply the boxes for the read. A failure
        // while writing is recorded under the writing procedure's own name.
        proc(QStringLiteral("GRAVAR_ZXTEMP_RELDEREC"), [&] { pendency::GRAVAR_ZXTEMP_RELDEREC(f, login::context().workstation); });
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        f.boxes = grouping::tickedOf(m_groupingKey);
        const pendency::Result r = pendency::stagingRows(f, login::context().workstation);
        if (r.rows.isEmpty()) {
            nothingFound(kNotFound, LBLQTDE_REG, [this] { AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA(); });
            return;
        }
        showResult(r, OPTSINTETICO->Value());
        // Has to follow showResult, which puts its own wording of the total in this label.
        if (OPTSINTETICO->Value())
            LBLQTDE_REG->setCaption(QStringLiteral("Qtde Total de Registros >> ") + QString::number(r.total));
    });
}

// ------------------------------------------------------------------ print and export

void VIZOR_FRMRELATORIOS::IDENTIFICAR_RELATORIO() {
    proc(QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        pendency::KeyInputs in;
        in.account = cap(QStringLiteral("LBLCCSP"));
        in.occ = cap(QStringLiteral("LBLNR_OCC"));
        in.party = cap(QStringLiteral("LBLCRS"));
        in.product = cap(QStringLiteral("LBLCODPROD"));
        in.document = fiscal->TXTDOCFISCAL->text();
        in.sector = cap(QStringLiteral("LBLcSetor"));
        in.itemSituation = codes->list(QStringLiteral("CMBSIT_ITEM"))->Text();
        in.status = cap(QStringLiteral("LBLSPK"));
        // The key tells which filters were in use and decides, with the step, view, report and
        // variant, which listing is printed. It reflects the form at the moment of the call.
        m_reportKey = pendency::reportKey(in);
        if (OPTSINTETICO->Value()) m_groupingKey = grouping::keyOf(ticked());
    });
}

QString VIZOR_FRMRELATORIOS::listingName() const {
    // An empty name means that no listing exists for this combination. The result depends on
    // m_reportKey, so callers must have run IDENTIFICAR_RELATORIO since the last change of filter.
    return pendency::listingFor({LBLPKE->Caption(), OPTANALITICO->Value(), LBLcREL->Caption(), CMBRELATORIO->Text(), m_reportKey});
}

bool VIZOR_FRMRELATORIOS::IMPRESSAO() {
    // Stays false unless the listing itself reports that it printed, so a missing name or a
    // failure on the way both tell the caller that this copy did not come out.
    bool printed = false;
    proc(QStringLiteral("IMPRESSAO"), [this, &printed] {
        const QString name = listingName();
        if (name.isEmpty()) return;
        // The titles are read from the form at print time, while the rows come from the grid. They
        // match because a change of filter withdraws the old result's print button.
        listing::Controls c = hostproc::searchEcho(CMBOPCAO->Text(), *party, *product, *fiscal, *period);
        c.spk = cap(QStringLiteral("LBLSPK"));
        c.statusText = codes->list(QStringLiteral("CMBSTATUS"))->Text();
        c.step = CMBSEL->Text();
        c.variant = CMBRELATORIO->Text();
        c.reportKey = m_reportKey;
        c.order = CMBORDENAR->Text();
        c.selected = LBLITENSELECIONADOS->Caption();
        c.partyScope = cap(QStringLiteral("LBLTIPOCST_RS"));
        c.entryDate = cap(QStringLiteral("LBLDT_NFE"));
        c.preInvoice = cap(QStringLiteral("LBLPRNFE"));
        c.receipt = cap(QStringLiteral("LBLRMR"));
        if (occ->TXTOCC) c.occ = occ->TXTOCC->text();
        c.occDeadline = cap(QStringLiteral("LBLDT_VAL"));
        c.sector = codes->list(QStringLiteral("CMBNOME_SETOR"))->Text();
        c.groupingKey = m_groupingKey;
        c.quantityTotal = LBLQTDE_REG->Caption();
        // A failure inside the listing is recorded under the listing's own row.
        proc(name, [&] { printed = pendency::IMPRIMIR(name, c, *GRIDDADOS).printed; });
    });
    return printed;
}

namespace {

// What the print dialog opens on for the workstation's report printer: its queue, a PDF file
// for a workstation that writes them, the system's choice for one without a printer.
QString dialogPreset(const QString& station) {
    if (station == kImpressoraIndisponivel || station.trimmed().isEmpty()) return QString();
    // Names are compared without regard to case, and the system's spelling is returned: a station
    // set to "LASER1" opens the dialog on a queue called "Laser1". A name that matches no queue
    // falls through to the PDF preset.
    for (const QString& queue : ui::Printers())
        if (queue.compare(station, Qt::CaseInsensitive) == 0) return queue;
    return ui::kPdfPreset;
}

// A report printer the workstation names that no queue has prints nothing: said by name.
bool reportPrinterAt(const QString& station) {
    // The PDF preset has two causes: the station really names it, or it names a printer that no
    // queue has. Only the second is refused. A blank or unavailable printer passes, and the dialog
    // then opens without a preset.
    if (dialogPreset(station) != ui::kPdfPreset || station.compare(ui::kPdfPreset, Qt::CaseInsensitive) == 0) return true;
    ui::MsgBox(ui::refusalText(station, QStringLiteral("NÃO FOI ENCONTRADA NESTA ESTAÇÃO")), ui::vbOKOnly | ui::vbExclamation,
               QStringLiteral("ATENÇÃO"));
    return false;
}

} // namespace

void VIZOR_FRMRELATORIOS::BTIMPRIMIR_Click() {
    proc(QStringLiteral("BTIMPRIMIR_Click"), [this] {
        LBLPRINT->setCaption(OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), login::context().workstation));
        // The keys are refreshed before the two checks below, as both depend on them: one on the
        // listing's name, the other on the grouping key.
        IDENTIFICAR_RELATORIO();
        // A combination no listing prints is said before the dialog: nothing would come of it.
        if (listingName().isEmpty()) {
            ui::MsgBox(kNoListing, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        // A grouped report has printed layouts only for certain groupings, and the party scope
        // also counts. A grouping can therefore show well in the grid and still be refused here.
        if (listingName() == pendency::kGroupedReport && !pendency::hasGroupedLayout(m_groupingKey, cap(QStringLiteral("LBLTIPOCST_RS")))) {
            ui::MsgBox(kNoGroupedReport, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        // The listing prints what the grid holds, so the remaining screens are read now. Done
        // after the checks, this spares the queries when the combination cannot be printed.
        readWholeList();
        // The dialog opens on the workstation's report printer, and the job goes where the dialog
        // shows when it closes: the printer named there is the one that prints.
        const QString station = LBLPRINT->Caption();
        if (!reportPrinterAt(station)) return;
        const ui::PrintDialogResult dialog = ui::showPrinterDialog(dialogPreset(station));
        if (!dialog.accepted) {
            ui::MsgBox(kPrintCancelled, ui::vbOKOnly | ui::vbInformation);
            return;
        }
        // A file and a printer exclude each other. For a file the device name is cleared before
        // the path is set, so the job does not go to the printer selected earlier.
        if (!dialog.file.isEmpty()) {
            ui::printer().setDeviceName(QString());
            ui::printer().setOutputFile(dialog.file);
        } else {
            SELECIONAR_IMPRESSORA(dialog.printer);
        }
        bool all = true;
        const ui::WrittenFiles written;
        const bool delivered = ui::printThenGoOn([&] {
            // At least one copy is printed, even if the dialog returns 0. Each copy is a full run
            // of the listing, and the first failure stops the rest: with three copies asked and
            // the second failing, the third is not tried and the failure message is shown.
            for (int copy = 0; copy < std::max(1, dialog.copies) && all; ++copy) all = IMPRESSAO();
        });
        // The printer object is shared, so the output file is cleared whether the job succeeded or
        // not. Otherwise the next listing would be written to this file as well.
        ui::printer().setOutputFile(QString());
        if (!delivered || !all) {
            ui::MsgBox(kPrintFailed, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        ui::MsgBox(written.told(kPrinted), ui::vbOKOnly);
        // The button goes away only after a complete print. After a cancelled dialog or a failure
        // it stays, and the same result can be printed again without another search.
        BTIMPRIMIR->setVisible(false);
    });
}

void VIZOR_FRMRELATORIOS::BTEXCEL_Click() {
    proc(QStringLiteral("BTEXCEL_Click"), [this] {
        // The export writes the rows in the grid, so without this a list read by screens would be
        // cut at the last row scrolled to.
        readWholeList();
        // The export tells its own failure; the button stays for another try then.
        if (modExportaGridExcel(*GRIDDADOS, QStringLiteral("RELATORIO VIZOR"), QString())) BTEXCEL->setVisible(false);
    });
}
