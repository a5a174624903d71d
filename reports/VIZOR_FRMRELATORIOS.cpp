#include "reports/VIZOR_FRMRELATORIOS.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "common/GridExport.h"
#include "common/Listing.h"
#include "common/Lists.h"
#include "common/LoginContext.h"
#include "common/PendencyListing.h"
#include "platform/Printer.h"
#include "platform/Ui.h"
#include "reports/PendencyDispatch.h"
#include "reports/StagingGrid.h"
#include "reports/PendencyListings.h"

#include <algorithm>

TESRON_REGISTER_FORM(VIZOR_FRMRELATORIOS)

namespace {

const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_RELATORIO = QStringLiteral("RELATORIO");
const QString kStep = QStringLiteral("7804");
const QString kNotFound = QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO COM OS DADOS INFORMADOS !");
const QString kPrinted = QStringLiteral("Relatorios Impressos Com Sucesso !!!!");
const QString kNoListing = QStringLiteral("NÃO HÁ LISTAGEM PARA ESTE RELATORIO COM OS FILTROS INFORMADOS - NADA FOI IMPRESSO");
const QString kPrintCancelled = QStringLiteral("IMPRESSÃO CANCELADA - NADA FOI IMPRESSO");
const QString kNotInSearch = QStringLiteral("FILTRO NÃO USADO NESTA PESQUISA");
const QString kPrintFailed = QStringLiteral("A IMPRESSÃO NÃO FOI CONCLUIDA - VERIFIQUE A IMPRESSORA");
const QString kGroupingRefused = QStringLiteral(
    "POR FAVOR INFORME PELO MEMOS 1 TIPO DE AGRUPAMENTO AGRUPAMENTO DESEJADO NA PESQUISA ,PRODUTO OU NOTA FISCAL OU STATUS DO PROCESSO "
    "VANTORIS (SPK), PARA REALIZAR A PESQUISA");
enum Tab { T_PESQUISA, T_OS, T_PRODUTO, T_SAIDA, T_FATURAMENTO, T_DETALHES, T_INFORMACAO, T_RESULTADO, T_SINTETICO };

FormFrame::Options consoleOptions() {
    FormFrame::Options o;
    o.title = QStringLiteral("RELATORIO VIZOR");
    o.formCode = 147;
    o.stopsIdle = true;
    o.cancelByState = true;
    return o;
}

// Every handler's error code and the name it records.
const char* const kCodes[][3] = {
    {"IDENTIFICAR_FORMULARIO", "D-0147-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "D-0147-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "D-0147-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "D-0147-00004", "CMBOPCAO_Click"},
    {"MOSTRAR_BOTOES", "D-0147-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "D-0147-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "D-0147-00007", "CONSISTE"},
    {"CMBSEL_Click", "D-0147-00009", "CMBSEL_Click"},
    {"CMBOPCAO_Click", "D-0147-00010", "CMBOPCAO_Click"},
    {"CMBOPCAO_KeyPress", "D-0147-00024", "CMBOPCAO_KeyPress"},
    {"AJUSTAR_GRIDPENDENCIA_FISCAL", "D-0147-00060", "AJUSTAR_GRIDPENDENCIA_FISCAL"},
    {"CARREGAR_GRIDPDCIA_FISCAL_DETALHADA", "D-0147-00059", "'CARREGAR_GRIDPDCIA_FISCAL_DETALHADA "},
    {"IDENTIFICAR_RELATORIO", "D-0147-00087", "IDENTIFICAR_RELATORIO"},
    {"OPTANALITICO_Click", "D-0147-00088", "OPTANALITICO_Click"},
    {"OPTSINTETICO_Click", "D-0147-00089", "OPTSINTETICO_Click"},
    {"BTAJUDA_Click", "D-0147-00100", "BTAJUDA_Click"},
    {"BTCANCELAR_Click", "D-0147-00101", "BTCancelar_Click"},
    {"BtSair_Click", "D-0147-00102", "BtSair_Click"},
    {"CARREGAR_GRIDPDCIA_FISCAL", "D-0147-00109", "'CARREGAR_GRIDPDCIA_FISCAL"},
    {"CARREGAR_GRIDPDCIA_FISCAL_SINTETICA", "D-0147-00126", "'CARREGAR_GRIDPDCIA_FISCAL_SINTETICA "},
    {"GRAVAR_ZXTEMP_RELDEREC", "D-0147-00127", "'CARREGAR_GRIDPDCIA_FISCAL"},
    {"AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA", "D-0147-00128", "AJUSTAR_GRIDPENDENCIA_FISCAL"},
    {"BTIMPRIMIR_Click", "D-0147-00504", "BTIMPRIMIR_Click"},
    {"BTEXCEL_Click", "D-0147-00506", "BTEXCEL_Click"},
    {"IMPRESSAO", "D-0147-00507", "IMPRESSAO"},
    {"BTPESQUISAR_Click", "D-0147-00510", "BTPESQUISAR_Click"},
    {"CMBORDENAR_Click", "K-0151-00500", "CMBORDENAR_Click"},
    {"LBLMORDENAR_Click", "K-0151-00501", "LBLMORDENAR_Click"},
    {"CMBGRID_KeyPress", "K-0151-00502", "CMBGRID_KeyPress "},
};

// The reports whose search button shows as soon as they are chosen; the others wait for a
// change of filter.
const QStringList kSearchAtOnce = {QStringLiteral("45"), QStringLiteral("37")};

// The view options' lists, by view and report.
struct ViewLists {
    QStringList variants;
    bool sorts;
};
ViewLists viewLists(bool analytic, const QString& report) {
    const bool r46 = report == QLatin1String("46"), r48 = report == QLatin1String("48");
    ViewLists v;
    v.variants = {QStringLiteral("PADRÃO")};
    if (analytic && (r46 || r48)) v.variants << QStringLiteral("SAIDA") << QStringLiteral("EQUIPAMENTO");
    if (!analytic && r48) v.variants << QStringLiteral("SAIDA");
    v.sorts = r46 || r48;
    return v;
}

const char* const kHelpLines[] = {
    "1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
    "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE",
    "3-CONSULTA DETALHADA POR PERIODO DE TEMPO",
    "4-CONSULTA DETALHADA POR RAZAO SOCIAL",
    "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
    "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO",
};

ui::Label* caption(QWidget* parent, const QString& text, int l, int t, int w, int h) {
    auto* lb = new ui::Label(QString(), parent, text);
    ui::placeTwips(lb, l, t, w, h);
    return lb;
}

} // namespace

VIZOR_FRMRELATORIOS::VIZOR_FRMRELATORIOS() : FormFrame(consoleOptions()), host(this, Host::RelatorioVizor) {
    setWindowTitle(QStringLiteral("RELATORIOS VIZOR"));
    QHash<QString, TrapCode> traps;
    for (const auto& c : kCodes) traps.insert(QString::fromLatin1(c[0]), {QString::fromLatin1(c[1]), QString::fromLatin1(c[2])});
    setTrapCodes(traps);
    BTPESQUISAR = host.BTPESQUISAR();
    LBLcREL = L(QStringLiteral("LBLcREL"));
    LBLPRINT = L(QStringLiteral("LBLPRINT"));
    for (const char* n : {"LBLCRS", "LBLIDtRS", "LBLCMZ", "LBLMATRIZ", "LBLESPECIE", "LBLIDcRS", "LBLTIPOCST_RS", "LBLNR_OCC", "LBLPRNFE",
                          "LBLRMR", "LBLDT_NFE", "LBLEQP", "LBLCLPROD"})
        L(QString::fromLatin1(n));

    // The step and report choice.
    FRAOPCAO = new ui::Frame(QStringLiteral("FRAOPCAO"), this, QStringLiteral("SELECIONE"));
    ui::placeTwips(FRAOPCAO, 60, 0, 11880, 780);
    CMBSEL->setParent(FRAOPCAO);
    ui::placeTwips(CMBSEL, 120, 330, 5700, 315);
    CMBOPCAO = new ui::ComboBox(QStringLiteral("CMBOPCAO"), FRAOPCAO);
    ui::placeTwips(CMBOPCAO, 6000, 330, 5760, 315);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisa"), QStringLiteral("Ordem Serv"), QStringLiteral("Produto"), QStringLiteral("Saida"),
                                 QStringLiteral("Faturamento"), QStringLiteral("+Detalhes"), QStringLiteral("Informação"),
                                 QStringLiteral("Resultado"), QStringLiteral("Sintético")});
    TABGERAL->setTwips(60, 840, 11880, 6540);
    host.switchTabOff = [this](int t) { TABGERAL->setTabVisible_(t, false); };

    // Tab 0: party, received document, period, report options, department and sector, purchase order.
    FRAPESQUISA_FISCAL = page(T_PESQUISA, QStringLiteral("FRAPESQUISA_FISCAL"), QString());
    party = new PartySelector(host, FRAPESQUISA_FISCAL);
    nfe = new ReceivedNfeFilter(host, FRAPESQUISA_FISCAL);
    period = new PeriodPanel(host, FRAPESQUISA_FISCAL);
    occ = new OccFilter(host, FRAPESQUISA_FISCAL);
    ui::placeTwips(party->FRARAZAOSOCIAL, 120, 240, 7000, 1000);
    ui::placeTwips(party->FRAMOSTRARRS, 120, 240, 7000, 1000);
    ui::placeTwips(nfe->FRANOTAENTRADA, 7240, 240, 4200, 1200);
    ui::placeTwips(period->FRADATAS, 120, 1560, 5400, 1800);
    ui::placeTwips(occ->FRAOCC, 120, 3480, 7000, 1300);
    ui::placeTwips(occ->LBLMTIPO_OCC, 120, 620, 1800, 255);
    ui::placeTwips(occ->CMBTIPO_OCC, 120, 880, 3600, 315);
    FRARELATORIO = new ui::Frame(QStringLiteral("FRARELATORIO"), FRAPESQUISA_FISCAL, QStringLiteral("Opçoes de Relatorio"));
    ui::placeTwips(FRARELATORIO, 5640, 1560, 5800, 1800);
    OPTANALITICO = new ui::OptionButton(QStringLiteral("OPTANALITICO"), FRARELATORIO, QStringLiteral("Analitico"));
    OPTSINTETICO = new ui::OptionButton(QStringLiteral("OPTSINTETICO"), FRARELATORIO, QStringLiteral("Sintetico"));
    ui::placeTwips(OPTANALITICO, 120, 300, 1500, 300);
    ui::placeTwips(OPTSINTETICO, 1800, 300, 1500, 300);
    caption(FRARELATORIO, QStringLiteral("Grid Sel"), 120, 700, 1500, 255);
    CMBGRID = new ui::ComboBox(QStringLiteral("CMBGRID"), FRARELATORIO);
    ui::placeTwips(CMBGRID, 1700, 660, 3900, 315);
    caption(FRARELATORIO, QStringLiteral("Relatorio"), 120, 1060, 1500, 255);
    CMBRELATORIO = new ui::ComboBox(QStringLiteral("CMBRELATORIO"), FRARELATORIO);
    ui::placeTwips(CMBRELATORIO, 1700, 1020, 3900, 315);
    LBLMORDENAR = new ui::Label(QStringLiteral("LBLMORDENAR"), FRARELATORIO, QStringLiteral("Ordenar Por.:"));
    ui::placeTwips(LBLMORDENAR, 120, 1420, 1500, 255);
    CMBORDENAR = new ui::ComboBox(QStringLiteral("CMBORDENAR"), FRARELATORIO);
    ui::placeTwips(CMBORDENAR, 1700, 1380, 3900, 315);

    // Tabs 1 to 5: the order keys and the code lists, each list on the tab of its subject.
    osKeys = new OsKeyFilters(host, TABGERAL->page(T_OS));
    FRAPESQUISA_FILTRO_OS = osKeys->FRAPESQUISA_FILTRO_OS;
    ui::placeTwips(FRAPESQUISA_FILTRO_OS, 60, 60, 11640, 5900);
    {
        int x = 120;
        for (const OsKeyFilters::Key& k : osKeys->keys()) {
            if (k.marker) ui::placeTwips(k.marker, x, 300, 2700, 255);
            ui::placeTwips(k.box, x, 600, 2700, 315);
            x += 2860;
        }
    }
    cascade = new ClassificationCascade(host, TABGERAL->page(T_PRODUTO));
    FRAPESQUISA_FILTRO_PRODUTO = cascade->FRAPESQUISA_FILTRO_PRODUTO;
    ui::placeTwips(FRAPESQUISA_FILTRO_PRODUTO, 60, 60, 11640, 5900);
    product = new ProductPanel(host, FRAPESQUISA_FILTRO_PRODUTO);
    ui::placeTwips(cascade->FRAFAMILIA_PRODUTOS, 7300, 240, 4200, 1500);
    for (QWidget* w : {static_cast<QWidget*>(cascade->LBLMFAMILIA), static_cast<QWidget*>(cascade->CMBFAMILIA_PRODUTO),
                       static_cast<QWidget*>(cascade->LBLFAMILIA)})
        w->resize(ui::twips(3900), w->height());
    ui::placeTwips(product->FRAPRODUTO, 120, 3000, 7000, 1500);
    ui::placeTwips(product->FRAPRODUTO_SELECIONADO, 120, 3000, 7000, 1500);
    FRAPESQUISA_FILTRO_SAIDA = page(T_SAIDA, QStringLiteral("FRAPESQUISA_FILTRO_SAIDA"), QString());
    fiscal = new FiscalDocFilter(host, FRAPESQUISA_FILTRO_SAIDA);
    ui::placeTwips(fiscal->FRADOC, 120, 1200, 7000, 1500);
    FRACONTROLESAIDA = new ui::Frame(QStringLiteral("FRACONTROLESAIDA"), FRAPESQUISA_FILTRO_SAIDA, QStringLiteral("Protocolo de Saida"));
    ui::placeTwips(FRACONTROLESAIDA, 120, 2820, 7000, 1200);
    caption(FRACONTROLESAIDA, QStringLiteral("NR PROTOCOLO (ERM)"), 120, 370, 2400, 255);
    TXTNR_ERM = new ui::TextBox(QStringLiteral("TXTNR_ERM"), FRACONTROLESAIDA);
    ui::placeTwips(TXTNR_ERM, 2640, 330, 2400, 315);
    TXTNR_ERM->KeyPress = [this](int& k) {
        if (!keys::isDigit(k) && k != keys::Backspace) k = 0;
        else host.ATUALIZAR_PESQUISA();
    };
    FRAPESQUISA_FILTRO_FATURAMENTO = page(T_FATURAMENTO, QStringLiteral("FRAPESQUISA_FILTRO_FATURAMENTO"), QString());
    FRAPESQUISA_FILTRO_DETALHE = page(T_DETALHES, QStringLiteral("FRAPESQUISA_FILTRO_DETALHE"), QString());
    // The exit-control kind, the technical solution, the billing kind and the pre-invoice
    // kind: lists that neither search reads and the console fills none of, so they rest,
    // visibly out of the search, rather than offer a choice that would change nothing.
    {
        struct Idle {
            ui::Frame** frame;
            const char* frameName;
            const char* frameCaption;
            QWidget* parent;
            int top;
            ui::ComboBox** list;
            const char* listName;
            const char* listCaption;
        };
        ui::Frame* exitControl = FRACONTROLESAIDA;
        const Idle idle[] = {
            {&exitControl, nullptr, nullptr, nullptr, 0, &CMBTIPO_CTRLS, "CMBTIPO_CTRLS", "TIPO CTRLS"},
            {&FRASTS, "FRASTS", "Solução Tecnica", FRAPESQUISA_FILTRO_SAIDA, 4140, &CMBSTS, "CMBSTS", "SOLUÇÃO TECNICA"},
            {&FRAFAT, "FRAFAT", "Faturamento", FRAPESQUISA_FILTRO_FATURAMENTO, 720, &CMBTIPO_FAT, "CMBTIPO_FAT", "TIPO DE FATURAMENTO"},
        };
        for (const Idle& i : idle) {
            if (i.frameName) {
                *i.frame = new ui::Frame(QString::fromLatin1(i.frameName), i.parent, QString::fromUtf8(i.frameCaption));
                ui::placeTwips(*i.frame, 120, i.top, 7000, 800);
            }
            const int y = i.frameName ? 330 : 760;
            caption(*i.frame, QString::fromUtf8(i.listCaption), 120, y + 40, 2400, 255);
            *i.list = new ui::ComboBox(QString::fromLatin1(i.listName), *i.frame);
            ui::placeTwips(*i.list, 2640, y, 4200, 315);
            ui::rest(*i.list, kNotInSearch);
        }
    }
    FRATIPOPRENOTA = new ui::Frame(QStringLiteral("FRATIPOPRENOTA"), FRAPESQUISA_FILTRO_DETALHE, QStringLiteral("Prenota"));
    ui::placeTwips(FRATIPOPRENOTA, 120, 720, 9720, 800);
    codes = new CodeListFilters(host, FRAPESQUISA_FILTRO_DETALHE);
    codes->frame()->setVisible(false);
    auto* sectorFrame = new ui::Frame(QStringLiteral("FRADEPTO_SETOR"), FRAPESQUISA_FISCAL, QStringLiteral("Departamento e Setor"));
    ui::placeTwips(sectorFrame, 7240, 3480, 4200, 2300);
    struct Place {
        const char* combo;
        QWidget* frame;
        int top;
    };
    const Place places[] = {
        {"CMBNOME_DEPTO", sectorFrame, 300}, {"CMBNOME_SETOR", sectorFrame, 1000},
        {"CMBSERVICO", FRAPESQUISA_FILTRO_OS, 1600}, {"CMBSITUACAO_OS", FRAPESQUISA_FILTRO_OS, 2080},
        {"CMBPRAZO", FRAPESQUISA_FILTRO_OS, 2560}, {"CMBDM", FRAPESQUISA_FILTRO_OS, 3040},
        {"CMBSITUACAO_PRODUTO", FRAPESQUISA_FILTRO_OS, 3520},
        {"CMBSIT_ITEM", FRAPESQUISA_FILTRO_SAIDA, 240}, {"CMBST_DEV", FRAPESQUISA_FILTRO_SAIDA, 720},
        {"CMBNOME_CCSP", FRAPESQUISA_FILTRO_FATURAMENTO, 240},
        {"CMBSTATUS", FRAPESQUISA_FILTRO_DETALHE, 240}, {"CMBTIPOPRENOTA", FRATIPOPRENOTA, 300},
    };
    for (const Place& p : places) {
        const QString combo = QString::fromLatin1(p.combo);
        ui::Label* m = codes->marker(combo);
        ui::ComboBox* l = codes->list(combo);
        if (!m || !l) continue;
        const bool narrow = p.frame == sectorFrame;
        m->setParent(p.frame);
        l->setParent(p.frame);
        // In the narrow frame each caption stands above its list.
        if (narrow) {
            ui::placeTwips(m, 120, p.top, 3900, 255);
            ui::placeTwips(l, 120, p.top + 280, 3900, 315);
        } else {
            ui::placeTwips(m, 120, p.top + 30, 4300, 255);
            ui::placeTwips(l, 4500, p.top, 5000, 315);
        }
        m->show();
        l->show();
        if (p.frame == FRATIPOPRENOTA) ui::rest(l, kNotInSearch);
    }

    // Tab 6: what each kind of consultation answers.
    FRADADOS = page(T_INFORMACAO, QStringLiteral("FRADADOS"), QStringLiteral("RELATORIOS VIZOR"));
    {
        int y = 360;
        for (const char* line : kHelpLines) {
            auto* l = caption(FRADADOS, QString::fromUtf8(line), 240, y, 11200, 560);
            l->setWordWrap(true);
            y += 640;
        }
    }

    // Tab 7: the result.
    FRARESULTADO = page(T_RESULTADO, QStringLiteral("FRARESULTADO"), QString());
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 2, 2);
    GRIDDADOS->setTwips(120, 240, 11400, 5160);
    LBLITENSELECIONADOS = new ui::Label(QStringLiteral("LBLITENSELECIONADOS"), FRARESULTADO, QStringLiteral("FORAM SELECIONADOS ITEMS"));
    ui::placeTwips(LBLITENSELECIONADOS, 120, 5460, 5600, 300);
    LBLQTDE_REG = new ui::Label(QStringLiteral("LBLQTDE_REG"), FRARESULTADO);
    ui::placeTwips(LBLQTDE_REG, 5880, 5460, 5600, 300);

    // Tab 8: the grouping boxes, in two columns.
    FRAAGRUPAMENTO = page(T_SINTETICO, QStringLiteral("FRAAGRUPAMENTO"), QStringLiteral("OPÇOES DE AGRUPAMENTO"));
    {
        int i = 0;
        for (const grouping::BoxInfo& b : grouping::boxes()) {
            auto* chk = new ui::CheckBox(b.checkBox, FRAAGRUPAMENTO, b.caption);
            ui::placeTwips(chk, 240 + (i / 7) * 5700, 360 + (i % 7) * 480, 5400, 300);
            CHKAGRP[int(b.box)] = chk;
            ++i;
        }
    }

    // The buttons, beside the help line.
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    BTIMPRIMIR = new ui::CommandButton(QStringLiteral("BTIMPRIMIR"), this, QStringLiteral("&Imprimir"));
    BTEXCEL = new ui::CommandButton(QStringLiteral("BTEXCEL"), this, QStringLiteral("&Exportar"));
    BTESTATISTICA = new ui::CommandButton(QStringLiteral("BTESTATISTICA"), this, QStringLiteral("Estatistica Vizor"));
    ui::rest(BTESTATISTICA, ui::kNotYetAvailable);
    BTAJUDA->setText(QStringLiteral("&Ajuda"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BtSair->setText(QStringLiteral("&Sair"));
    ui::placeTwips(LBLAJUDA, 120, 7500, 3600, 600);
    int x = 3840;
    for (QWidget* b : {static_cast<QWidget*>(BTPESQUISAR), static_cast<QWidget*>(BTIMPRIMIR), static_cast<QWidget*>(BTEXCEL),
                       static_cast<QWidget*>(BTESTATISTICA), static_cast<QWidget*>(BTAJUDA), static_cast<QWidget*>(BTCANCELAR),
                       static_cast<QWidget*>(BtSair)}) {
        const int w = b == BTESTATISTICA ? 1560 : 1000;
        ui::placeTwips(b, x, 7500, w, 600);
        x += w + 60;
    }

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
    setStates({
        {S_INICIAR, QString(), {FRAOPCAO, TABGERAL, FRADADOS}, {BTESTATISTICA}, QStringLiteral("PENDENCIA FISCAL DE SERVIÇO - SELECIONE UMA DAS OPÇOES"),
         CMBSEL, {FRAOPCAO}, {}, {}, {{TABGERAL, {T_INFORMACAO}, T_INFORMACAO}}},
        {S_INFORMAR, QString(), {FRAOPCAO, CMBOPCAO, TABGERAL, FRADADOS}, {BTCANCELAR},
         QStringLiteral("SELECIONE UMA DAS OPÇOES DE RELATORIOS DISPONIVEIS"), CMBOPCAO, {FRAOPCAO, CMBOPCAO}, {}, {},
         {{TABGERAL, {T_INFORMACAO}, T_INFORMACAO}}},
        {S_RELATORIO, QString(), search, {BTCANCELAR}, QStringLiteral("SELECIONE OS PARAMETROS DE PESQUISA E TECLE PESQUISAR"), nullptr,
         {FRAOPCAO, FRAPESQUISA_FISCAL}, {}, {},
         {{TABGERAL, {T_PESQUISA, T_OS, T_PRODUTO, T_SAIDA, T_FATURAMENTO, T_DETALHES}, T_PESQUISA}}},
    });

    CMBOPCAO->Click = [this] { CMBOPCAO_Click(); };
    CMBOPCAO->KeyPress = [this](int& k) { proc(QStringLiteral("CMBOPCAO_KeyPress"), [&] { k = 0; }); };
    CMBGRID->KeyPress = [this](int& k) { proc(QStringLiteral("CMBGRID_KeyPress"), [&] { k = 0; }); };
    CMBORDENAR->Click = [this] { CMBORDENAR_Click(); };
    LBLMORDENAR->Click = [this] { LBLMORDENAR_Click(); };
    OPTANALITICO->Click = [this] { OPTANALITICO_Click(); };
    OPTSINTETICO->Click = [this] { OPTSINTETICO_Click(); };
    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    BTIMPRIMIR->Click = [this] { BTIMPRIMIR_Click(); };
    BTEXCEL->Click = [this] { BTEXCEL_Click(); };
}

ui::Frame* VIZOR_FRMRELATORIOS::page(int tab, const QString& name, const QString& caption) {
    auto* f = new ui::Frame(name, TABGERAL->page(tab), caption);
    ui::placeTwips(f, 60, 60, 11640, 5900);
    return f;
}

// ------------------------------------------------------------------ frame

void VIZOR_FRMRELATORIOS::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        party->CMBRAZAOSOCIAL->setText_(QString());
        product->TXTCODPECA->clear();
        product->TXTPNCLIENTE->clear();
        for (const char* n : {"LBLCMZ", "LBLCRS", "LBLTIPOCST_RS"}) host.setCaption(QString::fromLatin1(n), QString());
        party->CMBTIPORAZAO->setText_(QString());
    });
}

void VIZOR_FRMRELATORIOS::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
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
        FormFrame::MOSTRAR_BOTOES();
        if (state() == S_RELATORIO && kSearchAtOnce.contains(LBLcREL->Caption())) BTPESQUISAR->setVisible(true);
    });
}

void VIZOR_FRMRELATORIOS::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        FormFrame::MOSTRAR_OBJETOS();
        if (state() != S_RELATORIO) return;
        OPTANALITICO_Click();
        product->OPTTIPO_SERVICO_Click();
        product->OPTBUSCA_PNCLIENTE_Click();
        TABGERAL->setTab(T_PESQUISA);
    });
}

void VIZOR_FRMRELATORIOS::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        LBLcREL->setCaption(QString::number(OBTER_CREL(CMBOPCAO->Text())));
        setState(S_RELATORIO);
        INICIAR_TELA();
    });
}

void VIZOR_FRMRELATORIOS::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

void VIZOR_FRMRELATORIOS::CMBORDENAR_Click() {
    proc(QStringLiteral("CMBORDENAR_Click"), [this] {
        if (!CMBORDENAR->Text().isEmpty()) host.ATUALIZAR_PESQUISA();
    });
}

void VIZOR_FRMRELATORIOS::LBLMORDENAR_Click() {
    proc(QStringLiteral("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setText_(QString());
        CMBORDENAR->setFocus();
    });
}

// ------------------------------------------------------------------ validation

void VIZOR_FRMRELATORIOS::CONSISTE() { check(); }

step::Verdict VIZOR_FRMRELATORIOS::validate() {
    auto refused = [](const QString& text) {
        ui::MsgBox(text, ui::vbOKOnly);
        return step::Verdict::refuse();
    };
    if (period->CMBFILTRO->Text() != QStringLiteral("NÃO FILTRAR") && !period->CMBDATA->Text().isEmpty()
        && period->CONSISTE_TEMPO().refused())
        return step::Verdict::refuse();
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
    if (OPTSINTETICO->Value()) {
        using grouping::Box;
        bool any = false;
        for (Box b : {Box::Data, Box::Ccsp, Box::NfFat, Box::Nfs, Box::Nota, Box::Produto, Box::Eqp, Box::Razao, Box::Setor, Box::Status})
            if (CHKAGRP[int(b)]->Value() == 1) any = true;
        if (!any) return refused(kGroupingRefused);
    }
    return step::Verdict::admit();
}

// ------------------------------------------------------------------ views

// The date fields, grid variants, report variants and sort texts a view offers, rebuilt afresh.
void VIZOR_FRMRELATORIOS::rebuildViewLists(bool analytic) {
    period->loadDateFields({QStringLiteral("EMISSÃO"), QStringLiteral("NF ENTRADA")}, QStringLiteral("EMISSÃO"));
    period->CMBFILTRO_Click();
    CMBGRID->Clear();
    CMBGRID->AddItem(QStringLiteral("NORMAL"));
    if (analytic) CMBGRID->AddItem(QStringLiteral("DETALHADA"));
    CMBGRID->setText_(QStringLiteral("NORMAL"));
    const ViewLists v = viewLists(analytic, LBLcREL->Caption());
    CMBRELATORIO->Clear();
    for (const QString& t : v.variants) CMBRELATORIO->AddItem(t);
    CMBRELATORIO->setText_(QStringLiteral("PADRÃO"));
    CMBORDENAR->Clear();
    if (v.sorts)
        for (const char* t : {"PRODUTO", "TEMPO", "DT ENTRADA", "STATUS", "DT EMISSÃO", "RAZÃO SOCIAL"}) CMBORDENAR->AddItem(QString::fromUtf8(t));
    CMBORDENAR->setText_(QStringLiteral("TEMPO"));
}

void VIZOR_FRMRELATORIOS::OPTANALITICO_Click() {
    proc(QStringLiteral("OPTANALITICO_Click"), [this] {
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
        if (LBLPKE->Caption() != kStep) return;
        rebuildViewLists(false);
        CHKAGRP[int(grouping::Box::NfFat)]->setVisible(false);
        CHKAGRP[int(grouping::Box::Nfs)]->setVisible(false);
        TABGERAL->setTab(T_SINTETICO);
    });
}

// ------------------------------------------------------------------ search

grouping::Ticked VIZOR_FRMRELATORIOS::ticked() const {
    grouping::Ticked t;
    for (const grouping::BoxInfo& b : grouping::boxes())
        if (CHKAGRP[int(b.box)]->Value() == 1) t.add(b.box);
    return t;
}

pendency::Filter VIZOR_FRMRELATORIOS::filter() const {
    pendency::Filter f;
    f.report = LBLcREL->Caption();
    f.dateField = period->CMBFILTRO->Text();
    f.mode = period->CMBDATA->Text();
    f.date = period->MSKDATA->Text();
    f.start = period->MSKDATAINICIO->Text();
    f.end = period->MSKDATAFIM->Text();
    f.partyKind = cap(QStringLiteral("LBLIDtRS"));
    f.partyName = party->CMBRAZAOSOCIAL->Text();
    f.scope = cap(QStringLiteral("LBLTIPOCST_RS"));
    f.cmz = cap(QStringLiteral("LBLCMZ"));
    f.crs = cap(QStringLiteral("LBLCRS"));
    f.entryNumber = nfe->TXTNR_NFE->text();
    f.entryDate = nfe->MSKDT_NFE->Text();
    f.docNumber = fiscal->TXTDOCFISCAL->text();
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
    if (osKeys->TXTSERIAL_CLIENTE) f.customerSerial = osKeys->TXTSERIAL_CLIENTE->text();
    f.internalControl = osKeys->TXTCTRL_INTERNO->text();
    f.unitSerial = osKeys->TXTSERIE_PECA->text();
    f.erm = TXTNR_ERM->text();
    f.order = CMBORDENAR->Text();
    f.detailed = CMBGRID->Text() == QLatin1String("DETALHADA");
    f.boxes = ticked();
    f.workingDate = login::workingDate();
    return f;
}

void VIZOR_FRMRELATORIOS::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        if (check().refused()) return;
        if (LBLPKE->Caption() == kStep) {
            if (OPTANALITICO->Value()) {
                if (CMBGRID->Text() == QLatin1String("NORMAL") || CMBGRID->Text() == QLatin1String("DETALHADA")) CARREGAR_GRIDPDCIA_FISCAL_DETALHADA();
            } else {
                CARREGAR_GRIDPDCIA_FISCAL();
            }
        }
        BTPESQUISAR->setVisible(false);
    });
}

void VIZOR_FRMRELATORIOS::AJUSTAR_GRIDPENDENCIA_FISCAL() {
    proc(QStringLiteral("AJUSTAR_GRIDPENDENCIA_FISCAL"), [this] {
        LBLITENSELECIONADOS->setVisible(false);
        GRIDDADOS->Clear();
        BTIMPRIMIR->setVisible(false);
        if (OPTANALITICO->Value()) {
            const auto cols = pendency::analyticColumns(CMBGRID->Text() == QLatin1String("DETALHADA"));
            GRIDDADOS->setCols(int(cols.size()));
            GRIDDADOS->setRows(1);
            GRIDDADOS->setRow(0);
            for (int c = 0; c < cols.size(); ++c) {
                GRIDDADOS->setCol(c);
                GRIDDADOS->setTextMatrix(0, c, cols[c].header);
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
    AJUSTAR_GRIDPENDENCIA_FISCAL();
    for (const char* n : {"LBLPRNFE", "LBLRMR", "LBLDT_NFE"}) host.setCaption(QString::fromLatin1(n), QString());
    LBLITENSELECIONADOS->setCaption(QString());
    LBLQTDE_REG->setCaption(QString());
    LBLQTDE_REG->setVisible(false);
}

void VIZOR_FRMRELATORIOS::nothingFound(const std::function<void()>& layOutAgain) {
    GRIDDADOS->setRows(1);
    ui::MsgBox(kNotFound, ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
    for (QWidget* w : {static_cast<QWidget*>(BTIMPRIMIR), static_cast<QWidget*>(BTEXCEL), static_cast<QWidget*>(LBLQTDE_REG),
                       static_cast<QWidget*>(LBLITENSELECIONADOS)})
        w->setVisible(false);
    layOutAgain();
    TABGERAL->setTabVisible_(T_RESULTADO, false);
    FRARESULTADO->setVisible(false);
    GRIDDADOS->setVisible(false);
}

void VIZOR_FRMRELATORIOS::showResult(const pendency::Result& r, bool grouped) {
    pendency::fillGrid(r, *GRIDDADOS);
    BTIMPRIMIR->setVisible(true);
    BTEXCEL->setVisible(true);
    LBLITENSELECIONADOS->setCaption(QStringLiteral("Foram selecionados >> ") + QString::number(r.rows.size()) + QStringLiteral(" Items"));
    LBLITENSELECIONADOS->setVisible(true);
    if (grouped) {
        LBLQTDE_REG->setCaption(QStringLiteral("Quantiade Total >> ") + QString::number(r.total) + QStringLiteral(" Registros"));
        LBLQTDE_REG->setVisible(true);
    }
    TABGERAL->setTabVisible_(T_RESULTADO, true);
    FRARESULTADO->setVisible(true);
    GRIDDADOS->setVisible(true);
    TABGERAL->setTab(T_RESULTADO);
}

void VIZOR_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL_DETALHADA() {
    proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL_DETALHADA"), [this] {
        startSearch();
        const pendency::Result r = pendency::analytic(filter());
        if (r.rows.isEmpty()) {
            nothingFound([this] { AJUSTAR_GRIDPENDENCIA_FISCAL(); });
            return;
        }
        // The document labels hold the last row's that has each.
        for (const QStringList& row : r.rows) {
            if (!row[pendency::A_PRNFE].isEmpty()) host.setCaption(QStringLiteral("LBLPRNFE"), row[pendency::A_PRNFE]);
            if (!row[pendency::A_RMR].isEmpty()) host.setCaption(QStringLiteral("LBLRMR"), row[pendency::A_RMR]);
            const QString doc = row[pendency::A_NOTA_ENTRADA];
            if (!doc.isEmpty()) host.setCaption(QStringLiteral("LBLDT_NFE"), doc.section(QStringLiteral(" - "), 1));
        }
        showResult(r, false);
    });
}

void VIZOR_FRMRELATORIOS::CARREGAR_GRIDPDCIA_FISCAL() {
    proc(QStringLiteral("CARREGAR_GRIDPDCIA_FISCAL"), [this] {
        IDENTIFICAR_RELATORIO();
        startSearch();
        const pendency::Result r = pendency::grouped(filter());
        if (r.rows.isEmpty()) {
            nothingFound([this] { AJUSTAR_GRIDPENDENCIA_FISCAL(); });
            return;
        }
        showResult(r, true);
    });
}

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
        proc(QStringLiteral("GRAVAR_ZXTEMP_RELDEREC"), [&] { pendency::GRAVAR_ZXTEMP_RELDEREC(f, login::context().workstation); });
        AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA();
        f.boxes = grouping::tickedOf(m_groupingKey);
        const pendency::Result r = pendency::stagingRows(f, login::context().workstation);
        if (r.rows.isEmpty()) {
            nothingFound([this] { AJUSTAR_GRIDPDCIA_FISCAL_SINTETICA(); });
            return;
        }
        showResult(r, OPTSINTETICO->Value());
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
        m_reportKey = pendency::reportKey(in);
        if (OPTSINTETICO->Value()) m_groupingKey = grouping::keyOf(ticked());
    });
}

QString VIZOR_FRMRELATORIOS::listingName() const {
    return pendency::listingFor({LBLPKE->Caption(), OPTANALITICO->Value(), LBLcREL->Caption(), CMBRELATORIO->Text(), m_reportKey});
}

bool VIZOR_FRMRELATORIOS::IMPRESSAO() {
    bool printed = false;
    proc(QStringLiteral("IMPRESSAO"), [this, &printed] {
        const QString name = listingName();
        if (name.isEmpty()) return;
        listing::Controls c;
        c.company = login::context().companyName;
        c.title = CMBOPCAO->Text();
        c.customer = party->LBLRAZAOSOCIAL->Caption();
        c.productCode = product->LBLCODIGO->Caption();
        c.productName = product->LBLPRODUTO->Caption();
        c.pnCliente = product->TXTPNCLIENTE->text();
        c.docNumber = fiscal->TXTDOCFISCAL->text();
        c.docDate = fiscal->MSKDTDOCFISCAL->Text();
        c.periodMode = period->CMBDATA->Text();
        c.dateField = period->CMBFILTRO->Text();
        c.date = period->MSKDATA->Text();
        c.start = period->MSKDATAINICIO->Text();
        c.end = period->MSKDATAFIM->Text();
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
        printed = pendency::IMPRIMIR(name, c, *GRIDDADOS).printed;
    });
    return printed;
}

void VIZOR_FRMRELATORIOS::BTIMPRIMIR_Click() {
    proc(QStringLiteral("BTIMPRIMIR_Click"), [this] {
        LBLPRINT->setCaption(OBTER_IMPRESSORA(QStringLiteral("RELATORIO"), login::context().workstation));
        IDENTIFICAR_RELATORIO();
        // A combination no listing prints is said before the dialog: nothing would come of it.
        if (listingName().isEmpty()) {
            ui::MsgBox(kNoListing, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        const ui::PrintDialogResult dialog = ui::showPrinterDialog();
        if (!dialog.accepted) {
            ui::MsgBox(kPrintCancelled, ui::vbOKOnly | ui::vbInformation);
            return;
        }
        // The workstation's report printer; without one, the printer picked in the dialog.
        if (LBLPRINT->Caption() != kImpressoraIndisponivel) SELECIONAR_IMPRESSORA(LBLPRINT->Caption());
        else SELECIONAR_IMPRESSORA(dialog.printer);
        bool all = true;
        const bool delivered = ui::printThenGoOn([&] {
            for (int copy = 0; copy < std::max(1, dialog.copies) && all; ++copy) all = IMPRESSAO();
        });
        if (!delivered || !all) {
            ui::MsgBox(kPrintFailed, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        ui::MsgBox(kPrinted, ui::vbOKOnly);
        BTIMPRIMIR->setVisible(false);
    });
}

void VIZOR_FRMRELATORIOS::BTEXCEL_Click() {
    proc(QStringLiteral("BTEXCEL_Click"), [this] {
        // The export tells its own failure; the button stays for another try then.
        if (modExportaGridExcel(*GRIDDADOS, QStringLiteral("RELATORIO VIZOR"), QString())) BTEXCEL->setVisible(false);
    });
}
