/*
 * Runs one report console through three states: choose a step, choose that step's report, then set
 * filters and search. A search takes one snapshot of the panels, lets the report service prepare
 * the figures, and then loads the result grid and the figure tabs. The quality loaders read report
 * rows by workstation number, so the service must have run first. The figures stay in yield,
 * repaired and internal, where the figure tabs and the print both read them, until LIMPAR_CAMPOS
 * empties them. The captions of LBLPRC, LBLPKE, LBLcREL and LBLCRS carry the choices from one
 * state to the next.
 */
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridExport.h"
#include "forms/Listing.h"
#include "forms/ListingConsole.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "panels/HostProcedures.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "quality/QualityPrints.h"
#include "quality/WarrantyService.h"
#include "forms/Screens.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// The three states, in the order the user passes through them. CMBOPCAO_Click moves on to
// S_RELATORIO, while the two statistics buttons go back to S_INICIAR, which is the state that
// clears the console.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_RELATORIO = QStringLiteral("RELATORIO");
// Step codes as LBLPKE holds them. They are compared as text, so they must match the caption
// exactly. The search branches on the first two, and the warranty print accepts the second and the
// third.
const QString kStepQuality = QStringLiteral("6520"), kStepWarranty = QStringLiteral("6521"), kStepWarrantyPrint = QStringLiteral("7256");
const QString kNoRows = QStringLiteral("NÃO FOI LOCALIZADO NEHUNA OC !");
const QString kEscolhaParaImprimir = QStringLiteral("SELECIONE O CLIENTE, A NOTA FISCAL OU O PRODUTO PARA A IMPRESSÃO DO RELATORIO");
// Shown and printed in place of a customer or a part number when none is chosen; see partyText and
// partNumberText.
const QString kTodosClientes = QStringLiteral("TODOS OS CLIENTES"), kTodosPn = QStringLiteral("TODOS OS PARTNUMBERS");
// Page indexes of TABGERAL. The order must stay that of the caption list given to the TabStrip in
// the constructor: T_YIELD is 5 because "Yield" is the sixth caption. A new tab has to be added in
// both places at the same position.
enum Tab { T_PESQUISA, T_DETALHES, T_RESULTADO, T_SINTETICO, T_INDICE, T_YIELD, T_QINTERNO, T_QEXTERNO, T_INFORMACAO };

// One way into the console: the context text that selects it, the process code that goes to
// LBLPRC, and the title shown on the information tab.
struct Entry {
    const char* text;
    const char* prc;
    const char* title;
};
// IDENTIFICAR_FORMULARIO compares these texts with LBLOUTROFORM exactly. The statistics buttons
// write two of them themselves, so a text changed here must also be changed in
// BTESTATISTICA_VELDO_Click or BTESTATISTICA_AF_Click.
const Entry kEntries[] = {
    {"RELATORIO-VELDO", "92201", "RELATORIO TESSIRONDO"},
    {"CSTA-VELDO", "92101", "CONSULTA VELDO"},
    {"CSTA-ANALISE", "92110", "CONSULTA ANALISE FALHA"},
    {"ESTATISTICA-AUDITORIA", "92301", "ESTATISTICA DE AUDITORIA"},
    {"ESTATISTICA-ANALISE FALHA", "92310", "ESTATISTICA DE ANALISE DE FALHA"},
};

// A missing index gives an empty text, not "0%", so that "could not be computed" stays distinct
// from a true zero.
QString yieldText(const std::optional<double>& v) {
    return v ? qcreports::formatGrouped00(*v) + QStringLiteral("%") : QString();
}

} // namespace

// Builds the controls tab by tab, then declares the states and wires the remaining events. The
// order matters: the state table and the panel lists take control pointers by value, so the
// controls they name must exist by then.
MORVAN_FRMCSTRELESTATISTICA::MORVAN_FRMCSTRELESTATISTICA()
    : FormFrame({.title = QStringLiteral("RELATORIO VELDO"), .formCode = 78,
                 .cancelByState = true}), SearchHosted(this, Host::RelatorioVeldo) {
    BTPESQUISAR = host.BTPESQUISAR();
    LBLOUTROFORM = L(QStringLiteral("LBLOUTROFORM"));
    LBLcREL = L(QStringLiteral("LBLcREL"));
    // These labels have no member of their own and are reached by name. LIMPAR_CAMPOS empties
    // them, and filters() reads LBLCRS, LBLCMZ and LBLTIPOCST_RS from them.
    for (const char* n : {"LBLCLASSE", "LBLCMZ", "LBLCRS", "LBLDIAS", "LBLMATRIZ", "LBLNIVELATUAL", "LBLTIPOCST_RS"}) L(QString::fromLatin1(n));

    // Step and report choice.
    using K = FormFrame::Kind;
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 0, 11880, 840, QStringLiteral("RELATORIOS VELDO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 360, 5600, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 5880, 360, 5880, 315},
    });
    addPanel(FRAOPCAO);
    addPanel(CMBOPCAO);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisa"), QStringLiteral(" Filtrar Detalhes"), QStringLiteral("Resultado"), QStringLiteral(" Sintético"),
                                 QStringLiteral("Indice"), QStringLiteral("Yield"), QStringLiteral("Q Interno"), QStringLiteral("Q Externo"),
                                 QStringLiteral("Informação")});
    // Positions are in twips. The choice frame ends at 840 and the tabs start at 900; they end at
    // 900 + 6660 = 7560, just above the button row at 7620. A change in one height has to be
    // carried through to the rows below.
    TABGERAL->setTwips(60, 900, 11880, 6660);

    // Tab 0: the search panels and the report options.
    FRAPESQUISA = page(T_PESQUISA, QStringLiteral("FRAPESQUISA"), QString());
    party = new PartySelector(host, FRAPESQUISA);
    product = new ProductPanel(host, FRAPESQUISA);
    period = new PeriodPanel(host, FRAPESQUISA);
    fiscal = new FiscalDocFilter(host, FRAPESQUISA);
    nfe = new ReceivedNfeFilter(host, FRAPESQUISA);
    ui::placeTwips(party->FRARAZAOSOCIAL, 60, 60, 7000, 1000);
    // The party search and the chosen party share one rectangle because the state table shows one
    // in place of the other. FRAMOSTRARRS may be null, hence the test here and wherever else it is
    // used.
    if (party->FRAMOSTRARRS) ui::placeTwips(party->FRAMOSTRARRS, 60, 60, 7000, 1000);
    ui::placeTwips(product->FRAPRODUTO, 60, 1100, 7000, 1500);
    // The same rectangle as FRAPRODUTO, so the chosen product takes the place of the product
    // search.
    ui::placeTwips(product->FRAPRODUTO_SELECIONADO, 60, 1100, 7000, 1500);
    ui::placeTwips(fiscal->FRADOC, 60, 2640, 7000, 1300);
    ui::placeTwips(period->FRADATAS, 60, 3980, 5400, 1800);
    ui::placeTwips(nfe->FRANOTAENTRADA, 7120, 60, 4500, 1200);
    // The report options: the kind, then a captioned list a row.
    const QString options = QStringLiteral("FRARELATORIO");
    QList<Control> optionRows{
        {K::Frame, Name(options, FRARELATORIO), QStringLiteral("FRAPESQUISA"), 7120, 1300, 4500, 2400, QStringLiteral("Opções do Relatorio")},
        {K::Option, TESRON_MEMBER(OPTANALITICO, Click), options, 120, 300, 1500, 300, QStringLiteral("Analitico")},
        {K::Option, TESRON_MEMBER(OPTSINTETICO), options, 1800, 300, 1500, 300, QStringLiteral("Sintetico")},
    };
    const struct { Name name; const char* caption; int top; } lists[] = {
        {TESRON_MEMBER(CMBGRID), "Grid", 700}, {TESRON_MEMBER(CMBRELATORIO), "Relatorio", 1100}, {TESRON_MEMBER(CMBORDENAR, Click), "Ordenar Por", 1500}};
    for (const auto& r : lists) {
        // mid(3) drops the "CMB" prefix, so CMBGRID gets the caption label LBLT_GRID. The label
        // sits 40 twips lower than its list (740 against 700) to line its text up with the text in
        // the box.
        optionRows << Control{K::Label, QStringLiteral("LBLT_") + r.name.mid(3), options, 120, r.top + 40, 1300, 255, QString::fromUtf8(r.caption)}
                   << Control{K::ComboBox, r.name, options, 1500, r.top, 2880, 315};
    }
    setControls(optionRows);
    for (ui::Frame* f : {party->FRARAZAOSOCIAL, party->FRAMOSTRARRS, nfe->FRANOTAENTRADA, product->FRAPRODUTO, period->FRADATAS, FRARELATORIO})
        if (f) addPanel(f);

    // Tab 1: the detail filters.
    FRAFILTRAR_DETALHES = page(T_DETALHES, QStringLiteral("FRAFILTRAR_DETALHES"), QStringLiteral("Filtrar Detalhes"));
    {
        auto* g = new QGridLayout(FRAFILTRAR_DETALHES);
        int i = 0;
        // Adds a caption with its list below it, filling downwards, six pairs to a column. For i =
        // 7 the caption goes to row (7 % 6) * 2 = 2 and the list to row 3, both in column 7 / 6 =
        // 1. The order of the calls below is therefore the order on screen.
        auto combo = [&](const char* name, const char* caption) {
            auto* l = new ui::Label(QStringLiteral("LBLT_") + QString::fromLatin1(name).mid(3), FRAFILTRAR_DETALHES, QString::fromUtf8(caption));
            auto* c = new ui::ComboBox(QString::fromLatin1(name), FRAFILTRAR_DETALHES);
            g->addWidget(l, (i % 6) * 2, (i / 6));
            g->addWidget(c, (i % 6) * 2 + 1, (i / 6));
            ++i;
            return c;
        };
        CMBSERVICO = combo("CMBSERVICO", "Serviço");
        CMBPRAZO = combo("CMBPRAZO", "Prazo");
        CMBNOME_DEPTO = combo("CMBNOME_DEPTO", "Departamento");
        CMBSIT_ITEM = combo("CMBSIT_ITEM", "Situação do Item");
        CMBNOME_CCSP = combo("CMBNOME_CCSP", "Conta de Serviço (CCSP)");
        CMBDM = combo("CMBDM", "DM");
        CMBSITUACAO_OS = combo("CMBSITUACAO_OS", "Situação da OS");
        CMBSITUACAO_PRODUTO = combo("CMBSITUACAO_PRODUTO", "Situação do Produto");
        CMBST_DEV = combo("CMBST_DEV", "Situação de Devolução");
        CMBTIPO_OCC = combo("CMBTIPO_OCC", "Tipo de Ordem de Compra");
        CMBSTATUS = combo("CMBSTATUS", "Status");
        // Six pairs fill rows 0 to 11. The empty row 12 takes the spare height and keeps the pairs
        // together at the top.
        g->setRowStretch(12, 1);
    }

    // Tab 2: the result grid.
    FRARESULTADO = page(T_RESULTADO, QStringLiteral("FRARESULTADO"), QString());
    {
        auto* v = new QVBoxLayout(FRARESULTADO);
        // One row, the header, and 19 columns, the width of the pendency layout that the console
        // opens with. The reports lay the grid out again with their own columns.
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 19);
        LBLITENSELECIONADOS = new ui::Label(QStringLiteral("LBLITENSELECIONADOS"), FRARESULTADO);
        v->addWidget(GRIDDADOS);
        v->addWidget(LBLITENSELECIONADOS);
    }

    // Tab 3: grouping.
    FRAAGRUPAMENTO = page(T_SINTETICO, QStringLiteral("FRAAGRUPAMENTO"), QStringLiteral("Agrupar Por"));
    {
        auto* v = new QVBoxLayout(FRAAGRUPAMENTO);
        for (const char* c : {"CHKAGRP_RAZAO", "CHKAGRP_PRODUTO", "CHKAGRP_NOTAENTRADA"}) {
            const QString n = QString::fromLatin1(c);
            // mid(8) drops "CHKAGRP_", so CHKAGRP_RAZAO shows as "RAZAO".
            v->addWidget(new ui::CheckBox(n, FRAAGRUPAMENTO, n.mid(8)));
        }
        v->addStretch(1);
    }

    // Value labels of the figure tabs, each beside its caption.
    auto figures = [this](ui::Frame* f, std::initializer_list<std::pair<ui::Label**, std::pair<const char*, const char*>>> rows) {
        auto* g = new QGridLayout(f);
        int r = 0;
        // Each entry gives the address of the member to fill, then the label's name and its
        // caption. The member is set inside this loop, so a value label must be listed in one of
        // the calls below before any code sets its caption.
        for (const auto& [slot, names] : rows) {
            g->addWidget(new ui::Label(QStringLiteral("LBLT_") + QString::fromLatin1(names.first).mid(3), f, QString::fromUtf8(names.second)), r, 0);
            auto* v = new ui::Label(QString::fromLatin1(names.first), f);
            v->setFrameShape(QFrame::Panel);
            v->setMinimumWidth(ui::twips(4000));
            g->addWidget(v, r++, 1);
            *slot = v;
        }
        g->setColumnStretch(2, 1);
        g->setRowStretch(r, 1);
    };
    FRAINDICE = page(T_INDICE, QStringLiteral("FRAINDICE"), QStringLiteral("INDICES"));
    {
        auto* g = new QGridLayout(FRAINDICE);
        // Nine pairs of value and description, built as fixed slots. MOSTRAR_INDICE hides them all
        // and then shows those the report uses.
        for (int i = 0; i < 9; ++i) {
            LBLINDICE[i] = new ui::Label(QStringLiteral("LBLINDICE%1").arg(i), FRAINDICE);
            LBLINDICE[i]->setFrameShape(QFrame::Panel);
            LBLNOMEINDICIE[i] = new ui::Label(QStringLiteral("LBLNOMEINDICIE%1").arg(i), FRAINDICE);
            g->addWidget(LBLINDICE[i], i, 0);
            g->addWidget(LBLNOMEINDICIE[i], i, 1);
        }
        BTPROXIMO = new ui::CommandButton(QStringLiteral("BTPROXIMO"), FRAINDICE, QStringLiteral("Proximo"));
        g->addWidget(BTPROXIMO, 9, 0);
        g->setColumnStretch(1, 1);
        g->setRowStretch(10, 1);
    }
    FRAINDICEYIELD = page(T_YIELD, QStringLiteral("FRAINDICEYIELD"), QStringLiteral("YIELD"));
    figures(FRAINDICEYIELD, {{&LBLTOTALENVIADO, {"LBLTOTALENVIADO", "TOTAL DE ITEMS ENVIADO"}},
                             {&LBLTOTALREPARADO, {"LBLTOTALREPARADO", "TOTAL REPARADO"}},
                             {&LBLTOTALPERDA, {"LBLTOTALPERDA", " TOTAL DE PERDAS "}},
                             {&LBLCLIENTEYIELD, {"LBLCLIENTEYIELD", "CLIENTE"}},
                             {&LBLPARTNUMBERYIELD, {"LBLPARTNUMBERYIELD", "PARTNUMBER"}},
                             {&LBLPERIODOAPYIELD, {"LBLPERIODOAPYIELD", "PERIODO DE APURAÇÃO"}},
                             {&LBLIDYIELDGROSS, {"LBLIDYIELDGROSS", "YIELD GROSS %"}},
                             {&LBLIDYIELDNET, {"LBLIDYIELDNET", "YIELD NET %"}}});
    FRAINDICEQUALIDADE = page(T_QINTERNO, QStringLiteral("FRAINDICEQUALIDADE"), QStringLiteral("INDICE DE QUALIDADE INTERNO"));
    // Mind the names: LBLINDICEQEXT holds the internal index, as its caption says, and
    // LBLINDICEQEXTERNA on the next tab holds the external one. MOSTRAR_IQ and MOSTRAR_IDEXTERNO
    // fill them, and IMPRESSAO copies them to IQI and IQEX in that order.
    figures(FRAINDICEQUALIDADE, {{&LBLQTITENSAUDITADO, {"LBLQTITENSAUDITADO", "TOTAL DE ITEMS AUDITADO"}},
                                 {&LBLQTAPROVADO, {"LBLQTAPROVADO", "TOTAL APROVADO"}},
                                 {&LBLQTREPROVADO, {"LBLQTREPROVADO", "TOTAL REPROVADO"}},
                                 {&LBLINDICEQEXT, {"LBLINDICEQEXT", "INDICE QUALIDADE INTERNO %"}},
                                 {&LBLCLIENTE, {"LBLCLIENTE", "CLIENTE"}},
                                 {&LBLPARTNUBER, {"LBLPARTNUBER", "PARTNUMBER"}},
                                 {&LBLPERIODOAPURA, {"LBLPERIODOAPURA", "PERIODO DE APURAÇÃO"}}});
    FRAINDICEQUALIDADEEXTERNA = page(T_QEXTERNO, QStringLiteral("FRAINDICEQUALIDADEEXTERNA"), QStringLiteral("INDICE DE QUALIDADE EXTERNO"));
    figures(FRAINDICEQUALIDADEEXTERNA, {{&LBLQTDEREPARADO, {"LBLQTDEREPARADO", "TOTAL DE ITEMS REPARADOS"}},
                                        {&LBLQTDEREPGAR23, {"LBLQTDEREPGAR23", "REPARADO GARANTIA"}},
                                        {&LBLINDICEQEXTERNA, {"LBLINDICEQEXTERNA", "INDICE QUALIDADE EXTERNO %"}},
                                        {&LBLCLIENTEIDEXT, {"LBLCLIENTEIDEXT", "CLIENTE"}},
                                        {&LBLPARTNUMBERIDEXT, {"LBLPARTNUMBERIDEXT", "PARTNUMBER"}},
                                        {&LBLAPURACAOIDEXTERNO, {"LBLAPURACAOIDEXTERNO", "PERIODO DE APURAÇÃO"}}});

    // Tab 8: the mode title and the help lines.
    FRADADOS = page(T_INFORMACAO, QStringLiteral("FRADADOS"), QString());
    {
        auto* v = new QVBoxLayout(FRADADOS);
        LBLMDADOS = new ui::Label(QStringLiteral("LBLMDADOS"), FRADADOS);
        QFont f = LBLMDADOS->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.4);
        LBLMDADOS->setFont(f);
        v->addWidget(LBLMDADOS);
        for (const char* line : {"1-ESCOLHA A ETAPA DO PROCESSO E O RELATORIO DESEJADO",
                                 "2-INFORME OS FILTROS NA ABA PESQUISA (RAZÃO SOCIAL, PRODUTO, DOCUMENTO FISCAL E PERIODO)",
                                 "3-TECLE PESQUISAR: O RESULTADO E OS INDICES APARECEM NAS SUAS ABAS",
                                 "4-TECLE IMPRIMIR PARA O RELATORIO IMPRESSO OU EXPORTAR PARA O EXCEL"}) {
            auto* l = new ui::Label(QStringLiteral("LBLINFO"), FRADADOS, QString::fromUtf8(line));
            l->setWordWrap(true);
            v->addWidget(l);
        }
        v->addStretch(1);
    }
    for (ui::Frame* f : {FRAPESQUISA, FRAFILTRAR_DETALHES, FRARESULTADO, FRAAGRUPAMENTO, FRAINDICEYIELD, FRAINDICEQUALIDADE,
                         FRAINDICEQUALIDADEEXTERNA, FRADADOS})
        addPanel(f);

    // Buttons: the action row under the tabs, then the frame's help line and its three.
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    // BTPESQUISAR belongs to the search host, so it is given its text and place here instead of
    // being created in the button table below.
    ui::placeTwips(BTPESQUISAR, 60, 7620, 1200, 450);
    addActionButton(BTPESQUISAR);
    // The Existing rows give a new place to controls that the base form already has; the Button
    // rows create new ones. The action row ends at 10240 + 1700 = 11940, inside the form's width
    // of 12000.
    setControls({
        {K::Button, TESRON_MEMBER(BtImp, Click), {}, 1320, 7620, 1200, 450, QStringLiteral("&Imprimir")},
        {K::Button, TESRON_MEMBER(BTEXCEL, Click), {}, 2580, 7620, 1200, 450, QStringLiteral("&Exportar")},
        {K::Button, TESRON_MEMBER(BTCSTA), {}, 4560, 7620, 1700, 450, QStringLiteral("Csta VELDO")},
        {K::Button, TESRON_MEMBER(BTESTATISTICA_VELDO, Click), {}, 6320, 7620, 1900, 450, QStringLiteral("Estatistica VELDO")},
        {K::Button, TESRON_MEMBER(BTESTATISTICA_AF, Click), {}, 8280, 7620, 1900, 450, QStringLiteral("Estatistica A.Falha")},
        {K::Button, TESRON_MEMBER(BTFICHA), {}, 10240, 7620, 1700, 450, QStringLiteral("Ficha Tecnica")},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 60, 8160, 7800, 600},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8040, 8160, 1200, 600, QStringLiteral("&Ajuda")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9300, 8160, 1200, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 8160, 1200, 600, QStringLiteral("&Sair")},
    });
    for (ui::CommandButton* b : {BtImp, BTEXCEL, BTCSTA, BTESTATISTICA_VELDO, BTESTATISTICA_AF, BTFICHA}) addActionButton(b);

    // The states: the step and report choice, then the report's filters on their two tabs. The
    // chosen party shows in place of the party search.
    const auto partyChosen = [this] { return !L(QStringLiteral("LBLCRS"))->Caption().isEmpty(); };
    // A party counts as chosen once LBLCRS holds its code. The test is a function, so it reads the
    // caption at the time it is asked and not once at construction. The lambdas hold partyChosen
    // by value because they outlive this constructor.
    QList<ShownWhen> partyShown{{[partyChosen] { return !partyChosen(); }, {party->FRARAZAOSOCIAL}}};
    if (party->FRAMOSTRARRS) partyShown << ShownWhen{partyChosen, {party->FRAMOSTRARRS}};
    // One row a state: what is shown, the buttons, the help text, the focus, what takes input, and
    // the tabs. S_RELATORIO lists the search and detail tabs; the result tabs are opened later by
    // showResult and MOSTRAR_INDICE. BTPESQUISAR is in no row: CMBORDENAR_Click and CMBPRAZO_Click
    // bring it up, and a finished search hides it.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, CMBSEL, FRAPESQUISA, FRADADOS}, {BTCSTA, BTESTATISTICA_AF, BTESTATISTICA_VELDO},
         QStringLiteral("SELECIONE O RELATORIO QUE DESEJA PESQUISAR"), CMBSEL, {FRAOPCAO, CMBSEL}, {}, {}, {{TABGERAL, {T_INFORMACAO}, T_INFORMACAO}}},
        {S_INFORMAR, {}, {FRAOPCAO, CMBOPCAO, CMBSEL, FRAPESQUISA, FRADADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"),
         CMBOPCAO, {FRAOPCAO, CMBOPCAO}, {}, {}, {{TABGERAL, {}}}},
        {S_RELATORIO, {}, {FRAOPCAO, CMBOPCAO, FRAPESQUISA, nfe->FRANOTAENTRADA, product->FRAPRODUTO, period->FRADATAS, FRARELATORIO, FRAFILTRAR_DETALHES},
         {BTCANCELAR}, QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"), nullptr, {FRAOPCAO, FRAPESQUISA, FRAFILTRAR_DETALHES}, {},
         {}, {{TABGERAL, {T_PESQUISA, T_DETALHES}, T_PESQUISA}}, {}, partyShown},
    });
    // The party search takes input again in every state, whatever a choice left.
    setEveryStateWork([this] { party->FRARAZAOSOCIAL->setEnabled(true); });
    // The report's options start afresh.
    setStateWork({{S_RELATORIO, [this] {
                       // These handlers are called directly, as if the user had clicked, so the
                       // panels return to their starting choice. OPTANALITICO_Click fills the
                       // lists for the warranty steps and returns early for the quality step,
                       // whose lists are filled just below; the two never fill the same lists for
                       // one step.
                       product->OPTTIPO_SERVICO_Click();
                       product->OPTBUSCA_PNCLIENTE_Click();
                       OPTANALITICO->setChecked(true);
                       OPTANALITICO_Click();
                       // The quality-control reports compare the date column and the order with these texts.
                       if (LBLPKE->Caption() == kStepQuality) {
                           // Without the Clear, entering the state twice would double the entries,
                           // or leave the warranty orders among them.
                           CMBORDENAR->Clear();
                           for (const QString& o : {QStringLiteral("Razão Social"), QStringLiteral("ORDEM COMPRA"), QStringLiteral("N.F ENTRADA"),
                                                    QStringLiteral("TEMPO"), QStringLiteral("PARTNUMBER")})
                               CMBORDENAR->AddItem(o);
                           period->loadDateFields({QStringLiteral("CHEGADA"), QStringLiteral("Data Recbto"), QStringLiteral("Data NFE")},
                                                  QStringLiteral("CHEGADA"));
                       }
                   }}});

    // Setting the key to zero discards it, so a report can be picked from the list but not typed.
    // CMBOPCAO_Click depends on that, since it looks the report's code up by the text.
    CMBOPCAO->KeyPress = [this](int& k) { proc(QStringLiteral("CMBOPCAO_KeyPress"), [&] { k = 0; }); };
    // CMBPRAZO comes from the combo helper and BTPESQUISAR from the search host, so their Click
    // handlers are wired here and not in a control table.
    TESRON_ON(Click, CMBPRAZO, BTPESQUISAR);
    BTCSTA->Click = [this] { hostproc::BTCSTA_Click(*this); };
    BTFICHA->Click = [this] { proc(QStringLiteral("BTFICHA_Click"), [] {}); };
    // Lets the host's panels hide a tab of this form by number. The numbers are those of the Tab
    // enum.
    host.switchTabOff = [this](int t) { TABGERAL->setTabVisible_(t, false); };

}

ui::Frame* MORVAN_FRMCSTRELESTATISTICA::page(int tab, const QString& name, const QString& caption) {
    QWidget* p = TABGERAL->page(tab);
    // A QWidget accepts one layout, so it is created on the first call for a tab. A further frame
    // on the same tab is then added below the first.
    if (!p->layout()) {
        auto* l = new QVBoxLayout(p);
        l->setContentsMargins(2, 2, 2, 2);
    }
    auto* f = new ui::Frame(name, p, caption);
    p->layout()->addWidget(f);
    return f;
}

// ------------------------------------------------------------------ frame

void MORVAN_FRMCSTRELESTATISTICA::Form_Load() {
    // The order is fixed: the caller's context goes to LBLOUTROFORM and the state is set before
    // INICIAR_TELA, which branches on the state and, through IDENTIFICAR_FORMULARIO, picks the
    // process from that caption.
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::FORMULARIO_ATUAL = options().title;
        LBLFORMULARIO->setCaption(g::FORMULARIO_ATUAL);
        LBLOUTROFORM->setCaption(g::CONTEXTO_CHAMADOR);
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

// Brings the screen in line with the current state, so callers set the state first. Clearing,
// identifying and the empty grid belong to S_INICIAR alone; the later states keep what the user
// has chosen and just load their lists.
void MORVAN_FRMCSTRELESTATISTICA::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        if (state() == S_INICIAR) {
            // Clearing comes before identifying, so the new process starts from empty filters and
            // figures.
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
            AJUSTAR_GRIDPENDENCIA();
        }
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

void MORVAN_FRMCSTRELESTATISTICA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("78"));
        const QString entry = LBLOUTROFORM->Caption();
        // Finds the entry by its text: "ESTATISTICA-AUDITORIA" puts 92301 in LBLPRC and
        // "ESTATISTICA DE AUDITORIA" in the title. A context that is not in the table leaves both
        // captions as they were.
        for (const Entry& e : kEntries) {
            if (entry != QString::fromLatin1(e.text)) continue;
            LBLPRC->setCaption(QString::fromLatin1(e.prc));
            LBLMDADOS->setCaption(QString::fromLatin1(e.title));
            break;
        }
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(LBLPRC->Caption().toLongLong()));
        CMBSEL->Clear();   // no step of the last report stays chosen
        // The steps are looked up by process code. Without a code the list stays empty, as the
        // Clear above left it.
        if (!LBLPRC->Caption().isEmpty())
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

// Takes the console back to its starting point. It has to empty the hidden labels as well as the
// visible fields, because filters() and IMPRESSAO read both.
void MORVAN_FRMCSTRELESTATISTICA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        party->LBLRAZAOSOCIAL_Click();
        party->CMBRAZAOSOCIAL->setText_(QString());
        for (const char* n : {"LBLCLASSE", "LBLCMZ", "LBLCRS", "LBLDIAS", "LBLMATRIZ", "LBLNIVELATUAL", "LBLTIPOCST_RS"})
            L(QString::fromLatin1(n))->setCaption(QString());
        // The other filters of the last report go too: a new console starts without them.
        product->BTAPAGADOR_Click();
        fiscal->TXTDOCFISCAL->clear();
        // The blank form of the date mask, not an empty text. filters() passes this text on as
        // nfeDate when no date is typed.
        fiscal->MSKDTDOCFISCAL->setText(QStringLiteral("__/__/____"));
        period->clearPeriod();
        // The warranty view's grid and report choices are filled again when that view is chosen.
        CMBGRID->Clear();
        CMBRELATORIO->Clear();
        // The figures of the last report go with it.
        internal = {};
        // IMPRESSAO sends these figures to the printed reports, so figures left from an earlier
        // report would be printed under a new heading.
        yield = {};
        repaired = {};
        for (ui::Label* l : {LBLTOTALENVIADO, LBLTOTALREPARADO, LBLTOTALPERDA, LBLCLIENTEYIELD, LBLPARTNUMBERYIELD, LBLPERIODOAPYIELD,
                             LBLIDYIELDGROSS, LBLIDYIELDNET, LBLQTITENSAUDITADO, LBLQTAPROVADO, LBLQTREPROVADO, LBLINDICEQEXT, LBLCLIENTE,
                             LBLPARTNUBER, LBLPERIODOAPURA, LBLQTDEREPARADO, LBLQTDEREPGAR23, LBLINDICEQEXTERNA, LBLCLIENTEIDEXT,
                             LBLPARTNUMBERIDEXT, LBLAPURACAOIDEXTERNO, LBLITENSELECIONADOS})
            l->setCaption(QString());
        for (int i = 0; i < 9; ++i) {
            LBLINDICE[i]->setCaption(QString());
            LBLNOMEINDICIE[i]->setCaption(QString());
        }
    });
}

// Loads the lists of the current state. S_INICIAR needs nothing here, because
// IDENTIFICAR_FORMULARIO has already filled the step list.
void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == S_INFORMAR) {
            // The reports offered depend on the chosen step, whose code is in LBLPKE.
            CARREGAR_COMBO_RELATORIO_PKE(CMBOPCAO, LBLPKE);
        } else if (s == S_RELATORIO) {
            party->loadKinds();
            fiscal->loadModels();
            CARREGAR_COMBO_TABELA(CMBSERVICO, QStringLiteral("osztr_servico"), QStringLiteral("NOME_SERVICO"));
            // AddItem appends, so this fixed list is cleared first; otherwise returning to the
            // state would repeat its three entries.
            CMBPRAZO->Clear();
            for (const char* t : {"TODOS", "DENTRO PRAZO", "FORA PRAZO"}) CMBPRAZO->AddItem(QString::fromLatin1(t));
            CMBNOME_DEPTO->Clear();
            CARREGAR_COMBO_FILTRO_TEXTO(CMBNOME_DEPTO, QStringLiteral("sis_rs_empresa_diretoria_depto"), QStringLiteral("NOME_DEPTO"),
                                        QStringLiteral("DOE"), QStringLiteral("7"));
            CARREGAR_COMBO_TABELA(CMBSIT_ITEM, QStringLiteral("OSZTR_SITITEM"), QStringLiteral("SIT_ITEM"));
            CARREGAR_COMBO_TABELA(CMBNOME_CCSP, QStringLiteral("OSZTR_CONTA"), QStringLiteral("NOME_CCSP"));
            CARREGAR_COMBO_TABELA(CMBDM, QStringLiteral("osztr_dm"), QStringLiteral("NOME_DM"));
            CARREGAR_COMBO_TABELA(CMBSITUACAO_OS, QStringLiteral("osztr_sitos"), QStringLiteral("SITUACAO"));
            CARREGAR_COMBO_TABELA(CMBSITUACAO_PRODUTO, QStringLiteral("osztr_sitproduto"), QStringLiteral("SITUACAO"));
            CARREGAR_COMBO_TABELA(CMBST_DEV, QStringLiteral("osztr_stdev"), QStringLiteral("ST_DEV"));
            CARREGAR_COMBO_TABELA(CMBTIPO_OCC, QStringLiteral("FIN_OCC_IDTIPO"), QStringLiteral("TIPO_OC"));
            CARREGAR_COMBO_TABELA(CMBSTATUS, QStringLiteral("ztr_status_relderec"), QStringLiteral("STATUS"));
        }
    });
}

// Turns the report's text into its code and the code into the report number that the search
// switches on. Both are stored before the state changes, so whatever runs on entering S_RELATORIO
// already finds the new report.
void MORVAN_FRMCSTRELESTATISTICA::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        // An empty text means no report is chosen, so the state stays where it is.
        if (CMBOPCAO->Text().isEmpty()) return;
        LBLcREL->setCaption(QString::number(OBTER_CREL(CMBOPCAO->Text())));
        number_ = qcreports::reportNumber(LBLcREL->Caption().toLongLong());
        setState(S_RELATORIO);
        INICIAR_TELA();
    });
}

// The number counts for the quality step alone and is 0 for any other. If report 2 was chosen and
// the step is now 6521, number_ may still be 2, but this returns 0, so neither the mandatory
// customer in validate nor the index lines of MOSTRAR_INDICE apply.
int MORVAN_FRMCSTRELESTATISTICA::reportNumber() const { return LBLPKE->Caption() == kStepQuality ? number_ : 0; }

// The period panel is asked first and a refusal there ends the check. Report 2 also needs a
// customer; the other reports accept an empty one and then cover all customers.
step::InputCheck MORVAN_FRMCSTRELESTATISTICA::validate() {
    if (period->CONSISTE_TEMPO().refused()) return step::InputCheck::refuse();
    if (reportNumber() == 2 && party->CMBRAZAOSOCIAL->Text().isEmpty()) {
        ui::MsgBox(QStringLiteral("FAVOR INFORMAR A RAZAO SOCIAL"), ui::vbOKOnly);
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// The help opens through the opening protocol (the frame's goes by name).
void MORVAN_FRMCSTRELESTATISTICA::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {
        screens::open(screens::HelpHub{});
    });
}

void MORVAN_FRMCSTRELESTATISTICA::BTESTATISTICA_VELDO_Click() {
    proc(QStringLiteral("BTESTATISTICA_VELDO_Click"), [this] {
        // Restarts the same form in another mode, as if a caller had opened it with this context.
        // IDENTIFICAR_FORMULARIO then finds 92301 in kEntries, and S_INICIAR clears the filters
        // and figures of the mode being left.
        LBLOUTROFORM->setCaption(QStringLiteral("ESTATISTICA-AUDITORIA"));
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMCSTRELESTATISTICA::BTESTATISTICA_AF_Click() {
    proc(QStringLiteral("BTESTATISTICA_AF_Click"), [this] {
        // The same restart for the failure analysis statistics, which kEntries maps to 92310.
        LBLOUTROFORM->setCaption(QStringLiteral("ESTATISTICA-ANALISE FALHA"));
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMCSTRELESTATISTICA::OPTANALITICO_Click() {
    proc(QStringLiteral("OPTANALITICO_Click"), [this] {
        // The handler is also called from the state work and not just by a click, so it sets the
        // option itself.
        OPTANALITICO->setChecked(true);
        const QString pke = LBLPKE->Caption();
        // The lists below are those of the warranty steps. For the quality step they must stay
        // untouched, because the state work fills them with other texts.
        if (pke != kStepWarranty && pke != kStepWarrantyPrint) return;
        LBLAJUDA->setCaption(QStringLiteral("ESTE RELATORIO MOSTRA DETALHES DA GARANTIA DE SERVIÇO - SELECIONE AS OPÇOES DE FILTRO E TECLE PESQUISAR"));
        period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE")}, QStringLiteral("Data Emissão"));
        CMBGRID->Clear();
        CMBGRID->AddItem(QStringLiteral("NORMAL"));
        CMBGRID->setText_(QStringLiteral("NORMAL"));
        CMBRELATORIO->Clear();
        CMBRELATORIO->AddItem(QStringLiteral("PADRÃO"));
        // IMPRESSAO compares CMBRELATORIO with this exact text before it prints the warranty
        // listing, so the two must be changed together.
        CMBRELATORIO->setText_(QStringLiteral("PADRÃO"));
        CMBORDENAR->Clear();
        for (const QString& o : {QStringLiteral("Produto"), QStringLiteral("Ordem de Serviço"), QStringLiteral("Data de Emissão"),
                                 QStringLiteral("Data da NF Entrada"), QStringLiteral("Razão Social")})
            CMBORDENAR->AddItem(o);
        CMBORDENAR->setText_(QStringLiteral("Ordem de Serviço"));
    });
}

// Choosing an order brings the search button back after a search has hidden it. An empty text, as
// when the list is cleared, does not.
void MORVAN_FRMCSTRELESTATISTICA::CMBORDENAR_Click() {
    proc(QStringLiteral("CMBORDENAR_Click"), [this] {
        if (!CMBORDENAR->Text().isEmpty()) BTPESQUISAR->setVisible(true);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::CMBPRAZO_Click() {
    proc(QStringLiteral("CMBPRAZO_Click"), [this] {
        if (!CMBPRAZO->Text().isEmpty()) BTPESQUISAR->setVisible(true);
    });
}

// ------------------------------------------------------------------ search

qcreports::Filters MORVAN_FRMCSTRELESTATISTICA::filters() const {
    // Collects every filter in one value, so the report service needs no access to the controls.
    // The texts of the date and order lists go as they stand, which is why the entries of those
    // lists must keep their wording.
    qcreports::Filters f;
    f.workstation = login::context().workstation;
    // The panel is read once, so the field, mode and dates belong to the same moment.
    const PeriodPanel::Values v = period->values();
    f.dateChoice = v.field;
    f.mode = v.mode;
    f.date = v.date;
    f.start = v.start;
    f.end = v.end;
    f.year = v.year;
    f.part = v.part;
    f.partyKind = party->CMBTIPORAZAO->Text();
    f.crs = cap(QStringLiteral("LBLCRS"));
    f.cmz = cap(QStringLiteral("LBLCMZ"));
    f.scope = cap(QStringLiteral("LBLTIPOCST_RS"));
    f.order = CMBORDENAR->Text();
    f.partNumber = product->LBLCODIGO->Caption();
    f.codprod = product->LBLCODPROD->Caption();
    f.nfe = fiscal->TXTDOCFISCAL->text();
    f.nfeDate = fiscal->MSKDTDOCFISCAL->Text();
    f.reportCode = LBLcREL->Caption();
    // isVisibleTo(this) asks whether the frame is hidden within this form. Unlike isVisible, it
    // does not depend on the form itself being on screen.
    f.periodShown = period->FRADATAS->isVisibleTo(this);
    return f;
}

// The code in LBLCRS decides, not the text in the list: without a code no customer filter goes out
// in crs, and the heading says so.
QString MORVAN_FRMCSTRELESTATISTICA::partyText() const {
    return cap(QStringLiteral("LBLCRS")).isEmpty() ? kTodosClientes : party->CMBRAZAOSOCIAL->Text();
}

QString MORVAN_FRMCSTRELESTATISTICA::partNumberText() const {
    const QString pn = product->LBLCODIGO->Caption();
    return pn.isEmpty() ? kTodosPn : pn;
}

// Gives the date field and its date joined by a hyphen, as in "CHEGADA-" and the date. For
// "PERIODO" both bounds follow, separated by " A ".
QString MORVAN_FRMCSTRELESTATISTICA::periodText() const {
    // A range has no single field: its bounds stand for it.
    if (period->CMBDATA->Text() == QLatin1String("PERIODO"))
        return period->CMBDATA->Text() + QStringLiteral("-") + period->MSKDATAINICIO->Text() + QStringLiteral(" A ") + period->MSKDATAFIM->Text();
    return period->CMBDATA->Text() + QStringLiteral("-") + period->MSKDATA->Text();
}

// Opens the result tab together with the given one and leaves the given one in front. The tab is
// made visible before it is selected. With T_RESULTADO as the argument, the grid itself comes to
// the front.
void MORVAN_FRMCSTRELESTATISTICA::showResult(int tab) {
    TABGERAL->setTabVisible_(T_RESULTADO, true);
    FRARESULTADO->setVisible(true);
    GRIDDADOS->setVisible(true);
    TABGERAL->setTabVisible_(tab, true);
    TABGERAL->setTab(tab);
}

// Runs in a fixed order: check, snapshot of the filters, preparation by the service, then grid and
// figures. The loaders select by workstation alone, so running one before its GERAR call would
// show the rows of an earlier search.
void MORVAN_FRMCSTRELESTATISTICA::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // A refusal leaves the search button visible, so the user can correct the filter and try
        // again.
        if (check().refused()) return;
        const QString pke = LBLPKE->Caption();
        // One snapshot serves the whole search, so its steps cannot work from different filters.
        const qcreports::Filters f = filters();
        if (pke == kStepQuality) {
            switch (reportNumber()) {
            case 1:
                // Report 1 has no figure tab. Its loader opens the result tab itself when there
                // are rows.
                proc(QStringLiteral("GERAR_RELATORIO_01"), [&] { qcreports::GERAR_RELATORIO_01(f); });
                CARREGAR_GRIDRELATORIO_01();
                break;
            case 2:
                // The totals must be in yield before MOSTRAR_INDICE shows them. The yields by part
                // number and their adjustment follow, and the grid is loaded after both because it
                // displays those columns.
                proc(QStringLiteral("GERAR_RELATORIO_02"), [&] { yield = qcreports::GERAR_RELATORIO_02(f); });
                MOSTRAR_INDICE();
                proc(QStringLiteral("CALCULAR_YIELDPN"), [&] { qcreports::CALCULAR_YIELDPN(f.workstation); });
                showResult(T_RESULTADO);
                proc(QStringLiteral("AJUSTAR_INDICE"), [&] { qcreports::AJUSTAR_INDICE(f.workstation); });
                CARREGAR_GRIDRELATORIO_O2();
                MOSTRAR_IDYIELD();
                // loadRows hides the print button when there are no rows. It is shown again here,
                // because this report also prints the totals held in yield.
                BtImp->setVisible(true);
                showResult(T_YIELD);
                break;
            case 3:
                // Works like report 2 with a single preparation call: the totals go to repaired,
                // the rows to the grid, and the external quality tab ends up in front.
                proc(QStringLiteral("GERAR_RELATORIO_03"), [&] { repaired = qcreports::GERAR_RELATORIO_03(f); });
                CARREGAR_GRIDRELATORIO_O3();
                MOSTRAR_IDEXTERNO();
                BtImp->setVisible(true);
                showResult(T_QEXTERNO);
                break;
            case 5:
                // Here the print button is left as loadRows set it, so it is visible just when
                // rows were found.
                proc(QStringLiteral("GERAR_RELATORIO_05"), [&] { internal = qcreports::GERAR_RELATORIO_05(f); });
                CARREGAR_GRIDQUALIDADEI();
                MOSTRAR_IQ();
                showResult(T_QINTERNO);
                break;
            case 14:
                proc(QStringLiteral("GERAR_RELATORIO_14"), [&] { qcreports::GERAR_RELATORIO_14(f); });
                CARREGAR_GRIDSERVICO();
                break;
            // A number without a case, including 0, searches nothing.
            default:
                break;
            }
        } else if (pke == kStepWarranty) {
            // The warranty view needs no preparation step; its loader queries with the filters
            // directly.
            CARREGAR_GRIDGARANTIA_SERVICO();
        }
        // Hidden until an order or a deadline is chosen again.
        BTPESQUISAR->setVisible(false);
    });
}

// The common ending for a quality search without rows. Setting the grid to one row leaves the
// header and removes the rows of the previous search; the print button goes because there is
// nothing listed.
void MORVAN_FRMCSTRELESTATISTICA::emptyResult() {
    LBLAJUDA->setVisible(true);
    GRIDDADOS->setRows(1);
    LBLITENSELECIONADOS->setCaption(QString());
    ui::MsgBox(kNoRows, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
    BtImp->setVisible(false);
}

// ------------------------------------------------------------------ grids

namespace {

// The pendency grid the console opens with.
const listing::ColumnTable& pendencyColumns() {
    // Caption and width in twips, column by column, 19 in all as in the grid's construction. Being
    // static, the table is built on the first call and shared afterwards.
    static const listing::ColumnTable t{
        {QStringLiteral("QTDE"), 600}, {QStringLiteral("N.F.ENTRADA"), 1000}, {QStringLiteral("OC"), 900},
        {QStringLiteral("CTRL INTERNO"), 1200}, {QStringLiteral("PARTNUMBER"), 1500}, {QStringLiteral("CODIGO"), 1000},
        {QStringLiteral("PRODUTO"), 3000}, {QStringLiteral("SSERV"), 700}, {QStringLiteral("TEMPO"), 700}, {QStringLiteral("OS"), 800},
        {QStringLiteral("STATUS"), 1500}, {QStringLiteral("REPARO"), 800}, {QStringLiteral("REPARANDO"), 1000},
        {QStringLiteral("DIVERGE"), 800}, {QStringLiteral("AG.PEÇA"), 800}, {QStringLiteral("VELDO"), 700},
        {QStringLiteral("EMBALA"), 800}, {QStringLiteral("PRONTO"), 800}, {QStringLiteral("PRAZO"), 700}
    };
    return t;
}

// Report 05: the internal quality index by part number.
const listing::ColumnTable& report05Columns() {
    // loadRows writes query field c into grid column c, so these six columns must keep the order
    // of the SELECT in CARREGAR_GRIDQUALIDADEI. The other tables used with loadRows depend on
    // their queries in the same way.
    static const listing::ColumnTable t{
        {QStringLiteral("ITEM"), 500}, {QStringLiteral("PARTNUMBER"), 1700}, {QStringLiteral("QTAUDITADO"), 1300},
        {QStringLiteral("QTAPROVADO"), 1300}, {QStringLiteral("QTREPROVADO"), 1500}, {QStringLiteral("IQPN %"), 1000}
    };
    return t;
}

// Report 01: the service level, one row per item.
const listing::ColumnTable& report01Columns() {
    // Twelve columns for the twelve fields of CARREGAR_GRIDRELATORIO_01. That loader formats
    // columns 2 to 4 as dates by position, so a column inserted before them shifts its test too.
    static const listing::ColumnTable t{
        {QStringLiteral("ITEM"), 500}, {QStringLiteral("N.F.ENTRADA"), 1000}, {QStringLiteral("DT NFE"), 1100},
        {QStringLiteral("CHEGADA"), 1100}, {QStringLiteral("FECHAMENTO"), 1100}, {QStringLiteral("OC"), 900},
        {QStringLiteral("RAZÃO SOCIAL"), 2800}, {QStringLiteral("C.PROD"), 700}, {QStringLiteral("PRODUTO"), 2800},
        {QStringLiteral("PARTNUMBER"), 1400}, {QStringLiteral("QTDE"), 600}, {QStringLiteral("DIAS"), 600}
    };
    return t;
}

// Report 02: the repair yield by part number.
const listing::ColumnTable& report02Columns() {
    // Twenty columns in the order of the query in CARREGAR_GRIDRELATORIO_O2. Columns 2 to 5 are
    // the percentages, and the loader recognises them by position.
    static const listing::ColumnTable t{
        {QStringLiteral("ITEM"), 500}, {QStringLiteral("PARTNUMBER"), 1500}, {QStringLiteral("YIELD"), 900},
        {QStringLiteral("YIELD GROSS"), 1100}, {QStringLiteral("YIELD NET"), 1000}, {QStringLiteral("IDREP"), 900},
        {QStringLiteral("ENVIADOS"), 900}, {QStringLiteral("PDTE"), 600}, {QStringLiteral("REPARADOS"), 1000},
        {QStringLiteral("GOOD19"), 700}, {QStringLiteral("GOOD21"), 700}, {QStringLiteral("GOOD4"), 700}, {QStringLiteral("GOOD23"), 700},
        {QStringLiteral("PERDA"), 700}, {QStringLiteral("SCRAP"), 700}, {QStringLiteral("DIVID"), 700}, {QStringLiteral("BAD"), 600},
        {QStringLiteral("DEV"), 600}, {QStringLiteral("DEV-GS"), 700}, {QStringLiteral("DEV-RP"), 700}
    };
    return t;
}

// Report 03: the external quality index by part number.
const listing::ColumnTable& report03Columns() {
    // Fourteen columns in the order of the query in CARREGAR_GRIDRELATORIO_O3. "SERVIÇOS" shows
    // QTDE_ENVIADO, and column 2 is the index with its own format.
    static const listing::ColumnTable t{
        {QStringLiteral("ITEM"), 500}, {QStringLiteral("PARTNUMBER"), 1500}, {QStringLiteral("IDQE %"), 900},
        {QStringLiteral("SERVIÇOS"), 900}, {QStringLiteral("REPARADOS"), 1000}, {QStringLiteral("GOOD19"), 700},
        {QStringLiteral("GOOD21"), 700}, {QStringLiteral("GOOD4"), 700}, {QStringLiteral("GOOD23"), 700}, {QStringLiteral("PERDA"), 700},
        {QStringLiteral("SCRAP"), 700}, {QStringLiteral("DIVID"), 700}, {QStringLiteral("BAD"), 600}, {QStringLiteral("DEV"), 600}
    };
    return t;
}

// Report 14: the warranty-23 services, the long texts centred.
const listing::ColumnTable& serviceColumns() {
    // Twelve columns for fourteen query fields: CARREGAR_GRIDSERVICO joins a code and its name
    // into "STS" and again into "CTR". For that reason this grid is not filled through loadRows.
    static const listing::ColumnTable t{
        {QStringLiteral("NROS"), 800, ui::FlexGrid::LeftCenter}, {QStringLiteral("C.PROD"), 700, ui::FlexGrid::LeftCenter},
        {QStringLiteral("PRODUTO"), 3500, ui::FlexGrid::LeftCenter}, {QStringLiteral("PARTNUMBER"), 1500, ui::FlexGrid::LeftCenter},
        {QStringLiteral("CTRLI"), 1000, ui::FlexGrid::LeftCenter}, {QStringLiteral("SERIE"), 800, ui::FlexGrid::LeftCenter},
        {QStringLiteral("OBSERVAÇÃO DEFEITO MENCIONADO"), 5000, ui::FlexGrid::LeftCenter},
        {QStringLiteral("TDA"), 1000, ui::FlexGrid::LeftCenter},
        {QStringLiteral("OBSERVAÇÃO DEFEITO APRESENTADO"), 5000, ui::FlexGrid::CenterCenter},
        {QStringLiteral("OBSERVAÇÃO CONCLUIR"), 5000, ui::FlexGrid::CenterCenter}, {QStringLiteral("STS"), 4000, ui::FlexGrid::LeftCenter},
        {QStringLiteral("CTR"), 3000, ui::FlexGrid::LeftCenter}
    };
    return t;
}

// A null date gives an empty cell.
QString day(const db::Field& f) { return f.isNull() ? QString() : f.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

} // namespace

// Lays out the opening grid. CARREGAR_GRIDSERVICO also comes back to it when it finds nothing.
void MORVAN_FRMCSTRELESTATISTICA::AJUSTAR_GRIDPENDENCIA() {
    BtImp->setVisible(false);
    listing::layGrid(pendencyColumns(), *GRIDDADOS);
}

void MORVAN_FRMCSTRELESTATISTICA::AJUSTAR_GRIDRELATORIO_05() {
    BtImp->setVisible(false);
    listing::layGrid(report05Columns(), *GRIDDADOS);
}

// Fills the grid from a query whose single "?" is the workstation, and returns the number of rows,
// 0 when there are none. The caller must have laid out the columns first. The cell function turns
// field c of the current row into text, so each report formats its own columns.
int MORVAN_FRMCSTRELESTATISTICA::loadRows(const QString& sql, const std::function<QString(const db::Recordset&, int)>& cell) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    db::Recordset rs(sql, {login::context().workstation});
    if (rs.isEmpty()) {
        emptyResult();
        return 0;
    }
    // One row more than the records, for the header: three records make four rows, and the loop
    // below writes rows 1 to 3.
    GRIDDADOS->setRows(rs.RecordCount() + 1);
    // The smaller of the two widths, so neither a missing grid column nor a missing field is
    // addressed.
    const int cols = std::min(GRIDDADOS->Cols(), rs.columnCount());
    for (int r = 1; !rs.EOF_(); rs.MoveNext(), ++r)
        for (int c = 0; c < cols; ++c) GRIDDADOS->setTextMatrix(r, c, cell(rs, c));
    LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> %1 Items").arg(rs.RecordCount()));
    BtImp->setVisible(true);
    return rs.RecordCount();
}

void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDQUALIDADEI() {
    proc(QStringLiteral("CARREGAR_GRIDQUALIDADEI"), [this] {
        AJUSTAR_GRIDRELATORIO_05();
        const int n = loadRows(QStringLiteral("SELECT ITEM, PARTNUMBER, QTDE, QTA, QTR, IQPN FROM RELATORIO_VELDO WHERE cCUVNT = ? ORDER BY ITEM"),
                               [](const db::Recordset& rs, int c) {
                                   // Columns 0 to 4 are shown as they come. Column 5 is the index,
                                   // formatted when present and left blank when null.
                                   if (c < 5) return rs[c].toString();
                                   return rs[c].isNull() ? QString() : qcreports::formatHashDot00(rs[c].toDouble());
                               });
        // With no rows, emptyResult has already told the user, and the empty grid is laid out
        // again. With rows, the help line is hidden.
        if (n == 0) AJUSTAR_GRIDRELATORIO_05();
        else LBLAJUDA->setVisible(false);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDRELATORIO_01() {
    proc(QStringLiteral("CARREGAR_GRIDRELATORIO_01"), [this] {
        BtImp->setVisible(false);
        listing::layGrid(report01Columns(), *GRIDDADOS);
        // The product name is taken by a left join, so a row whose product is not registered is
        // still listed, with an empty name.
        const int n = loadRows(QStringLiteral("SELECT R.ITEM, R.NR_NFE, R.DT_NFE, R.DT_RECM, R.DT_FIM, R.OC, R.RAZAO_SOCIAL, R.C_PROD, P.NOME_PRODUTO,"
                                              " R.PARTNUMBER, R.QTDE, R.DIAS FROM RELATORIO_VELDO R LEFT JOIN OS_PRODUTO P ON P.C_PROD = R.C_PROD"
                                              " WHERE R.cCUVNT = ? ORDER BY R.ITEM"),
                               [](const db::Recordset& rs, int c) { return (c >= 2 && c <= 4) ? day(rs[c]) : rs[c].toString(); });
        // Without rows the result tab is not opened, and the user stays at the filters after the
        // message.
        if (n > 0) showResult(T_RESULTADO);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDRELATORIO_O2() {
    proc(QStringLiteral("CARREGAR_GRIDRELATORIO_O2"), [this] {
        BtImp->setVisible(false);
        listing::layGrid(report02Columns(), *GRIDDADOS);
        loadRows(QStringLiteral("SELECT ITEM, PARTNUMBER, IYIELD, IYIELDGROSS, IYIELDNET, IDREP, QTDE_ENVIADO, QTDE_PDTE, QTDE_REPARADO,"
                                " QTDE_GOOD19, QTDE_GOOD21, QTDE_GOOD4, QTDE_GOOD23, QTDE_PERDA, QTDE_SCRAP, QTDE_DIVID, QTDE_BAD, QTDE_DEV,"
                                " QTDE_DEVGS, QTDE_DEVRP FROM RELATORIO_YIELD WHERE cCUVNT = ? ORDER BY ITEM"),
                 [](const db::Recordset& rs, int c) {
                     // Columns 2 to 5 (IYIELD, IYIELDGROSS, IYIELDNET, IDREP) are percentages and
                     // go through yieldText, which leaves a null one blank. The rest are shown as
                     // they come.
                     if (c < 2 || c > 5) return rs[c].toString();
                     return yieldText(rs[c].isNull() ? std::nullopt : std::optional<double>(rs[c].toDouble()));
                 });
    });
}

void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDRELATORIO_O3() {
    proc(QStringLiteral("CARREGAR_GRIDRELATORIO_O3"), [this] {
        BtImp->setVisible(false);
        listing::layGrid(report03Columns(), *GRIDDADOS);
        // "IDQE IS NULL" gives 0 for rows with an index and 1 for those without, so rows without
        // one come last. Among the others the lowest index comes first, and ITEM settles ties.
        loadRows(QStringLiteral("SELECT ITEM, PARTNUMBER, IDQE, QTDE_ENVIADO, QTDE_REPARADO, QTDE_GOOD19, QTDE_GOOD21, QTDE_GOOD4,"
                                " QTDE_GOOD23, QTDE_PERDA, QTDE_SCRAP, QTDE_DIVID, QTDE_BAD, QTDE_DEV FROM RELATORIO_YIELD"
                                " WHERE cCUVNT = ? ORDER BY IDQE IS NULL, IDQE, ITEM"),
                 [](const db::Recordset& rs, int c) {
                     if (c != 2) return rs[c].toString();
                     return rs[c].isNull() ? QString() : qcreports::formatHashDot00(rs[c].toDouble());
                 });
    });
}

// Report 14 fills its cells one by one, because two of its columns are each built from two fields.
void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDSERVICO() {
    proc(QStringLiteral("CARREGAR_GRIDSERVIÇO"), [this] {
        BtImp->setVisible(false);
        listing::layGrid(serviceColumns(), *GRIDDADOS);
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        // The code texts come with the rows: each look-up is by its table's key and adds no row.
        db::Recordset rs(QStringLiteral("SELECT R.NR_OS, R.C_PROD, P.NOME_PRODUTO, P.PARTNUMBER, R.CTRL_INTERNO, R.SERIE_PECA, R.OBSDEFMENCIONADO,"
                                        " R.TDA, R.OBSDEFAPRESENTADO, R.OBSCONCLUIR, R.STS, S.NOME_STS, R.CTR, T.NOME_CTR FROM `RELATORIO_SERVIÇO` R"
                                        " LEFT JOIN OS_PRODUTO P ON P.C_PROD = R.C_PROD LEFT JOIN OSZTR_SITUACAOSERV S ON S.STS = R.STS"
                                        " LEFT JOIN OSZTR_SOLUCAOTECNICA T ON T.CTR = R.CTR WHERE R.cCUVNT = ? ORDER BY R.ITEM"),
                         {login::context().workstation});
        if (rs.isEmpty()) {
            emptyResult();
            // After the message the grid goes back to the opening layout instead of keeping the
            // empty service columns.
            AJUSTAR_GRIDPENDENCIA();
            return;
        }
        showResult(T_RESULTADO);
        GRIDDADOS->setRows(rs.RecordCount() + 1);
        for (int r = 1; !rs.EOF_(); rs.MoveNext(), ++r) {
            GRIDDADOS->setTextMatrix(r, 0, rs[0].toString());
            GRIDDADOS->setTextMatrix(r, 1, rs[1].toString());
            // Without a product name from the join, the name and part number cells stay blank; the
            // product code in column 1 is still shown.
            if (!rs[2].toString().isEmpty()) {
                GRIDDADOS->setTextMatrix(r, 2, rs[2].toString());
                GRIDDADOS->setTextMatrix(r, 3, rs[3].toString());
            }
            for (int c = 4; c <= 9; ++c) GRIDDADOS->setTextMatrix(r, c, rs[c].toString());
            // Code and name in one cell: code 5 with the name X reads "5 - X". When the code has
            // no entry in its table, the joined name is null and the cell stays blank.
            if (!rs[11].isNull()) GRIDDADOS->setTextMatrix(r, 10, rs[10].toString() + QStringLiteral(" - ") + rs[11].toString());
            if (!rs[13].isNull()) GRIDDADOS->setTextMatrix(r, 11, rs[12].toString() + QStringLiteral(" - ") + rs[13].toString());
        }
        LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> %1 Items").arg(rs.RecordCount()));
        LBLAJUDA->setVisible(false);
        BtImp->setVisible(true);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::CARREGAR_GRIDGARANTIA_SERVICO() {
    proc(QStringLiteral("CARREGAR_GRIDGARANTIA_SERVICO"), [this] {
        BtImp->setVisible(false);
        // Both buttons are hidden before the search and come back at the end just when rows were
        // loaded, so neither can act on an empty grid.
        BTEXCEL->setVisible(false);
        // The warranty service lays out and fills the grid itself and returns the number of rows.
        const int n = warranty::CARREGAR_GRIDGARANTIA_SERVICO(*GRIDDADOS, filters());
        if (n == 0) {
            LBLITENSELECIONADOS->setCaption(QString());
            ui::MsgBox(QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA"), ui::vbOKOnly | ui::vbExclamation,
                       QStringLiteral("ATENÇÃO"));
            return;
        }
        LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> %1 Items").arg(n));
        showResult(T_RESULTADO);
        BtImp->setVisible(true);
        BTEXCEL->setVisible(true);
    });
}

// ------------------------------------------------------------------ figure tabs

void MORVAN_FRMCSTRELESTATISTICA::MOSTRAR_INDICE() {
    proc(QStringLiteral("MOSTRAR_INDICE"), [this] {
        FRAINDICE->setVisible(true);
        // All nine slots are hidden first, so lines shown by an earlier search do not remain.
        for (int i = 0; i < 9; ++i) {
            LBLINDICE[i]->setVisible(false);
            LBLNOMEINDICIE[i]->setVisible(false);
        }
        BTPROXIMO->setVisible(false);
        if (reportNumber() != 2) return;
        for (int i = 0; i < 2; ++i) {
            LBLINDICE[i]->setVisible(true);
            LBLNOMEINDICIE[i]->setVisible(true);
        }
        LBLINDICE[0]->setCaption(yieldText(yield.IDC_YIELDGROSS));
        // The description shows the two totals behind the index, which the service has already
        // computed. With 100 sent, 80 returned repaired and 20 losses, this line reads 80 over 100
        // and the next one 80 over 100 - 20 = 80.
        LBLNOMEINDICIE[0]->setCaption(QStringLiteral("YELD GERAL -TOTAL ITEMS DEVOLVIDOS OK >> %1 / TOTAL GERAL DE ITEM RECEBIDOS>> %2")
                                          .arg(yield.QT_DEVRP)
                                          .arg(yield.QT_ENVIO));
        LBLINDICE[1]->setCaption(yield.IDC_YIELDNET ? yieldText(double(*yield.IDC_YIELDNET)) : QString());
        LBLNOMEINDICIE[1]->setCaption(QStringLiteral("YELD-LIMPO -TOTAL DE ITEMS DEVOLVIDOS OK >> %1 / TOTAL ITEM RECEBIDOS OK >> %2")
                                          .arg(yield.QT_DEVRP)
                                          .arg(yield.QT_ENVIO - yield.QT_DEVPERDA));
        // Makes the index tab available without selecting it; BTPESQUISAR_Click brings the yield
        // tab to the front afterwards.
        TABGERAL->setTabVisible_(T_INDICE, true);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::MOSTRAR_IDYIELD() {
    proc(QStringLiteral("MOSTRAR_IDYIELD"), [this] {
        FRAINDICEYIELD->setVisible(true);
        // Uses the totals that GERAR_RELATORIO_02 left in yield, so it must follow that call. The
        // customer, part number and period are read from the panels at this moment.
        LBLTOTALENVIADO->setCaption(QString::number(yield.QT_ENVIO));
        LBLTOTALREPARADO->setCaption(QString::number(yield.QT_DEVRP));
        LBLTOTALPERDA->setCaption(QString::number(yield.QT_DEVPERDA));
        LBLCLIENTEYIELD->setCaption(partyText());
        LBLPARTNUMBERYIELD->setCaption(partNumberText());
        LBLPERIODOAPYIELD->setCaption(periodText());
        party->FRARAZAOSOCIAL->setVisible(false);
        // The number goes without a percent sign, because the label's caption already has one. A
        // missing index leaves the value blank.
        LBLIDYIELDGROSS->setCaption(yield.IDC_YIELDGROSS ? qcreports::plainNumber(*yield.IDC_YIELDGROSS) : QString());
        LBLIDYIELDNET->setCaption(yield.IDC_YIELDNET ? QString::number(*yield.IDC_YIELDNET) : QString());
    });
}

void MORVAN_FRMCSTRELESTATISTICA::MOSTRAR_IQ() {
    proc(QStringLiteral("MOSTRAR_IQ"), [this] {
        FRAINDICEQUALIDADE->setVisible(true);
        LBLQTAPROVADO->setCaption(QString::number(internal.approved));
        LBLQTITENSAUDITADO->setCaption(QString::number(internal.audited));
        LBLQTREPROVADO->setCaption(QString::number(internal.rejected));
        // The internal index is held as a fraction and multiplied here: 0.95 is formatted as 95.
        // MOSTRAR_IDEXTERNO does not multiply its index.
        LBLINDICEQEXT->setCaption(internal.index ? qcreports::formatHashDot00(100.0 * *internal.index) : QString());
        LBLCLIENTE->setCaption(partyText());
        LBLPARTNUBER->setCaption(partNumberText());
        LBLPERIODOAPURA->setCaption(periodText());
        party->FRARAZAOSOCIAL->setVisible(false);
    });
}

void MORVAN_FRMCSTRELESTATISTICA::MOSTRAR_IDEXTERNO() {
    proc(QStringLiteral("MOSTRAR_IDEXTERNO"), [this] {
        FRAINDICEQUALIDADEEXTERNA->setVisible(true);
        LBLQTDEREPARADO->setCaption(QString::number(repaired.TOTAL_REPARADO_OK));
        LBLQTDEREPGAR23->setCaption(QString::number(repaired.TOTAL_GARANTIA23));
        LBLCLIENTEIDEXT->setCaption(partyText());
        LBLPARTNUMBERIDEXT->setCaption(partNumberText());
        LBLAPURACAOIDEXTERNO->setCaption(periodText());
        party->FRARAZAOSOCIAL->setVisible(false);
        // Shown as the service returned it, without scaling, and left blank when there is no
        // index.
        LBLINDICEQEXTERNA->setCaption(repaired.INDICE_QUALIDADE_EXTERNO ? qcreports::plainNumber(*repaired.INDICE_QUALIDADE_EXTERNO) : QString());
    });
}

// ------------------------------------------------------------------ print and export

void MORVAN_FRMCSTRELESTATISTICA::IDENTIFICAR_RELATORIO() {
    proc(QStringLiteral("IDENTIFICAR_RELATORIO"), [this] {
        // Decides how the warranty listing is grouped from the customer code, the invoice number
        // and the product code. The resulting key selects the listing in IMPRESSAO.
        AGRUPAR_POR = warranty::IDENTIFICAR_RELATORIO(cap(QStringLiteral("LBLCRS")), fiscal->TXTDOCFISCAL->text(), product->LBLCODPROD->Caption());
    });
}

void MORVAN_FRMCSTRELESTATISTICA::BtImp_Click() {
    proc(QStringLiteral("BtImp_Click"), [this] { IMPRESSAO(); });
}

void MORVAN_FRMCSTRELESTATISTICA::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        // Run at each print, so the grouping follows the filters as they are now and not as they
        // were at an earlier print.
        IDENTIFICAR_RELATORIO();
        const QString pke = LBLPKE->Caption();
        const qint64 ws = login::context().workstation;
        QDate first, last;
        const bool bounded = qcreports::periodBounds(filters(), first, last);
        // Turns a bound into an optional date that is empty when the filters give no period, so
        // unset dates never reach the heading as if they were real.
        auto opt = [&](const QDate& d) { return bounded ? std::optional<QDate>(d) : std::nullopt; };
        if (pke == kStepQuality) {
            const int n = reportNumber();
            if (n == 2) {
                qcreports::PrintHeading h{opt(first), opt(last), partyText(), product->LBLPRODUTO->Caption()};
                // The heading and figures are stored under the workstation first, and the report
                // is then printed for that same workstation.
                qcreports::GRAVAR_IMPR_RELATORIO(ws, h, yield, repaired);
                printReport(QStringLiteral("RREL02"));
            } else if (n == 3 || n == 5) {
                // Reports 3 and 5 share one print record. Both indexes are copied from their
                // labels; if just one of the two reports has been searched since the console was
                // cleared, the other index is blank.
                qcreports::IndexPrint p;
                p.party = partyText();
                p.partNumber = partNumberText();
                p.first = opt(first);
                p.last = opt(last);
                p.IQI = LBLINDICEQEXT->Caption();
                p.IQEX = LBLINDICEQEXTERNA->Caption();
                p.QTDAD = internal.audited;
                p.QTDAP = internal.approved;
                p.QTDRP = internal.rejected;
                qcreports::GRAVAR_IMPR_RELVELDO(ws, p);
                printReport(n == 3 ? QStringLiteral("RREL03") : QStringLiteral("RREL05"));
            }
            // The quality step ends here, so the warranty listing below cannot run for it.
            return;
        }
        if ((pke == kStepWarrantyPrint || pke == kStepWarranty) && CMBRELATORIO->Text() == QStringLiteral("PADRÃO")) {
            // A null member means that the grouping key has no listing; the user is asked to
            // choose a customer, an invoice or a product.
            const listing::Member* m = warranty::memberFor(AGRUPAR_POR);
            // The listing is grouped by what was chosen: with nothing chosen there is none.
            if (!m) {
                ui::MsgBox(kEscolhaParaImprimir, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
                return;
            }
            // Gathers the choices to be printed with the listing. searchEcho supplies those of the
            // panels, and the lines below add the step, variant, grouping, order and row count.
            listing::Controls c = hostproc::searchEcho(CMBOPCAO->Text(), *party, *product, *fiscal, *period);
            c.step = CMBSEL->Text();
            c.variant = CMBRELATORIO->Text();
            c.reportKey = AGRUPAR_POR;
            c.order = CMBORDENAR->Text();
            c.selected = LBLITENSELECIONADOS->Caption();
            // The printer is selected before the listing starts.
            useWorkstationPrinter(QStringLiteral("RELATORIO"));
            // The listing is given the grid itself, so it works from the rows the last search left
            // there and queries nothing here.
            proc(m->name, [&] { listing::IMPRIMIR_LISTAGEM(*m, c, *GRIDDADOS); });
        }
    });
}

// Prints a quality report by its key for this workstation. The caller must have stored the print
// record first, as both calls in IMPRESSAO do.
void MORVAN_FRMCSTRELESTATISTICA::printReport(const QString& key) {
    useWorkstationPrinter(QStringLiteral("RELATORIO"));
    qcreports::IMPRIMIR_RELATORIO_VELDO(key, login::context().workstation, login::context().companyName);
}

void MORVAN_FRMCSTRELESTATISTICA::BTEXCEL_Click() {
    proc(QStringLiteral("BTEXCEL_Click"), [this] {
        // The chosen report names the export, and "GARANTIA DE SERVIÇO" stands in when none is
        // chosen. The row count text goes along with the grid.
        modExportaGridExcel(*GRIDDADOS, CMBOPCAO->Text().isEmpty() ? QStringLiteral("GARANTIA DE SERVIÇO") : CMBOPCAO->Text(),
                            LBLITENSELECIONADOS->Caption());
        // Shown again by the next search that loads rows.
        BTEXCEL->setVisible(false);
    });
}

TESRON_REGISTER_FORM(MORVAN_FRMCSTRELESTATISTICA)
