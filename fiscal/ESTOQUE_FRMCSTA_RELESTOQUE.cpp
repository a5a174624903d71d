#include "fiscal/ESTOQUE_FRMCSTA_RELESTOQUE.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "common/Lists.h"
#include "common/Lookups.h"
#include "common/step/Parse.h"
#include "fiscal/StockLedger.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"

TESRON_REGISTER_FORM(ESTOQUE_FRMCSTA_RELESTOQUE)

namespace {

const QString kTitle = QStringLiteral("CSTA RELESTOQUE");
const QString kInformar = QStringLiteral("INFORMAR");
const QString kStockType = QStringLiteral("01-ESTOQUE VENDA - PRODUTO P/COMERCIALIZAÇÃO");
const QString kNothingFound = QStringLiteral(
    "Não Foi Localizado Registro de Dados Com O(s) Parametro(s)de Filtro Informado ,Refaça Os Filtros e Tente Novamente");
constexpr int kStep = 1200;
constexpr int kResultTab = 8;

FormFrame::Options ledgerOptions() {
    FormFrame::Options o;
    o.title = kTitle;
    o.formCode = 17;
    return o;
}

// Every procedure's error code and the name it records (blanks as written); a code names one
// procedure, so the handlers that would share one take the next free number of their series.
const char* const kCodes[][3] = {
    {"Form_Load", "E-0017-00000", "Form_Load"},
    {"IDENTIFICAR_FORMULARIO", "E-0017-00001", "IDENTIFICAR_FORMULARIO"},
    {"INICIAR_TELA", "E-0017-00002", "INICIAR_TELA"},
    {"LIMPAR_CAMPOS", "E-0017-00003", "LIMPAR_CAMPOS"},
    {"CARREGAR_COMBO", "E-0017-00004", "CARREGAR_COMBO"},
    {"MOSTRAR_BOTOES", "E-0017-00005", "MOSTRAR_BOTOES"},
    {"MOSTRAR_OBJETOS", "E-0017-00006", "MOSTRAR_OBJETOS"},
    {"CONSISTE", "E-0017-00007", "CONSISTE"},
    {"CMBSEL_Click", "E-0017-00009", "CMBSEL_Click"},
    {"MOSTRAR_DADOS", "E-0017-00012", "MOSTRAR_DADOS"},
    {"BTAJUDA_Click", "E-0017-00100", "BTAJUDA_Click "},
    {"BTCANCELAR_Click", "E-0017-00101", "BtCancelar_Click "},
    {"BtSair_Click", "E-0017-00102", "BtSair_Click"},
    {"ATUALIZAR_PESQUISA", "E-0017-00503", "ATUALIZAR_PESQUISA"},
    {"BTPESQUISAR_Click", "E-0017-00510", "BTPESQUISAR_Click"},
    {"CARREGAR_GRIDRELESTQVDA_DISPONIVEL", "E013049", "CARREGAR_GRIDRELESTQVDA_DISPONIVEL"},
    {"AJUSTAR_GRIDRELESTQVDA", "E013050", "AJUSTAR_GRIDRELESTQVDA"},
    {"GRIDDADOS_Click", "E-0017-00013", "GRIDDADOS_Click"},
    {"CMBSTATUS_Click", "K-0151-00581", "CMBSTATUS_Click "},
    {"LBLMSPK_Click", "K-0151-00582", "LBLMSPK_Click"},
    {"TXTCTRL_INTERNO_KeyPress", "D-0147-05169", "TXTCTRL_INTERNO_KeyPress "},
    {"TXTCTRL_INTERNO_LostFocus", "D-0147-05170", "TXTCTRL_INTERNO_LostFocus"},
    {"LBLMCTRLI_Click", "D-0147-05171", "LBLMCTRLI_Click"},
    {"TXTSERIE_PECA_KeyPress", "D-0147-05172", "TXTSERIE_PECA_KeyPress "},
    {"TXTSERIE_PECA_LostFocus", "D-0147-05173", "TXTSERIE_PECA_LostFocus"},
    {"LBLMSERIE_Click", "D-0147-05174", "LBLMSERIE_Click"},
    {"TXTnLote_LostFocus", "D-0147-05178", "TXTnLote_LostFocus"},
    {"LBLMLOTE_Click", "D-0147-05179", "LBLMLOTE_Click"},
    {"TXTRMR_KeyPress", "E-0017-00504", "TXTRMR_KeyPress"},
    {"CMBLOCALESTOQUE_Click", "E0036-00014", "CMBLOCALESTOQUE_Click"},
    {"LBLMLOCALESTQ_Click", "E0036-00016", "LBLMLOCALESTQ_Click"},
    {"CMBLOCAL_Click", "E0036-00015", "CMBLOCAL_Click"},
    {"LBLMLOCAL_Click", "E0036-00017", "LBLMLOCAL_Click"},
    {"CMBARMARIO_Click", "E0036-00002", "CMBARMARIO_Click"},
    {"LBLMARMARIO_Click", "E0036-00003", "LBLMARMARIO_Click"},
    {"CMBTAMANHO_Click", "E0036-00005", "CMBTAMANHO_Click"},
    {"LBLMTAMANHO_Click", "E0036-00006", "LBLMTAMANHO_Click"},
    {"TXTPOSICAOESTQ_KeyPress", "E0036-00038", "TXTPOSICAOESTQ_KeyPress"},
    {"LBLPOSICAO_ESTOQUE_Click", "E0036-00039", "LBLPOSICAO_ESTOQUE_Click"},
    {"CMBESTOQUE_Click", "E115051", "CMBESTOQUE_Click"},
};

HostProfile ledgerProfile() {
    HostProfile p;
    p.host = Host::Own;
    p.formName = QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE");
    p.title = kTitle;
    p.hookShowsSearch = true;
    p.hookTabOff = kResultTab;
    p.hookCode = QStringLiteral("E-0017-00503");
    ProductProfile& pr = p.product;
    pr.kindFrame = QStringLiteral("FRACOMSERV");
    pr.codes = {QStringLiteral("D-0147-00570"), QStringLiteral("D-0147-00571"), QStringLiteral("D-0147-00572"), QStringLiteral("D-0147-00573"),
                QStringLiteral("D-0147-00575"), QStringLiteral("D-0147-00576"), QStringLiteral("D-0147-00577"), QStringLiteral("D-0147-00578"),
                QString(), QStringLiteral("D-0147-00580"), QStringLiteral("D-0147-00574")};
    p.period = sixModePeriod(QStringLiteral("K-0151-"), QStringLiteral("TEMPO"));
    p.period.leaveChecksMode = true;
    return p;
}

// The entry and exit party selectors: each its kinds, its preset and names of its own. A pick
// re-arms the search; the group's own companies and the employees are read from the register
// their name list came from.
PartyProfile sideParty(bool entry) {
    PartyProfile p;
    p.kinds = entry ? QStringList{QStringLiteral("FORNECEDOR"), QStringLiteral("EMPRESA"), QStringLiteral("CLIENTE")}
                    : QStringList{QStringLiteral("CLIENTE"), QStringLiteral("FUNCIONARIO"), QStringLiteral("FORNECEDOR")};
    p.preset = p.kinds.first();
    p.step1 = PartyProfile::KindStep::GroupCompany;
    p.step2 = PartyProfile::Lookup::Register;
    p.writesCallerProcess = false;
    p.rearm = PartyProfile::Rearm::Hook;
    p.twoFaces = true;
    p.frameCaption = QStringLiteral("SELECIONE A RAZAO SOCIAL DE SAIDA");
    p.codeChoice = QStringLiteral("K-0151-00529");
    p.codeBack = QStringLiteral("K-0151-00530");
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
const PlaceLevel kLevels[] = {
    {"CMBLOCALESTOQUE", "ESTOQUE_LE_LOCAL", "NOME_LOCALESTOQUE", "CESTQ", "LBLCESTQ", nullptr},
    {"CMBLOCAL", "ESTOQUE_LE_LOCAL_ESTOQUE", "LOCAL", "CLE", "LBLCLE", "CESTQ"},
    {"CMBARMARIO", "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO", "ARMARIO", "LEA", "LBLLEA", "CLE"},
    {"CMBTAMANHO", "ESTOQUE_LE_LOCAL_ESTOQUE_ARMARIO_TAMANHO", "TAMANHO", "cTGEstq", "LBLcTGEstq", "LEA"},
};

// The detail of one unit: every label of the tab "Estoque", the receipt protocol and the status.
const viewer::Record& unitRecord() {
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.sql = stockledger::unitRecordSql();
        auto b = [](const char* control, const char* column) { return viewer::Binding{QString::fromLatin1(control), QString::fromLatin1(column)}; };
        rec.bindings = {b("LBLCODIGOSEL", "CODIGO"), b("LBLCODPROD", "CODPROD"), b("LBLITEM_SUBITEM", "ITEM"), b("LBLNOME_PRODUTO", "NOME_PRODUTO"),
                        b("LBLcEAN", "cEAN"), b("LBLPARTNUMBER", "PARTNUMBER"), b("LBLPN_OEM", "PN_OEM"), b("LBLPN_PADRAO", "PN_PADRAO"),
                        b("LBLNCM", "NCM"), b("LBLCTRLINTERNO", "CTRL_INTERNO"), b("LBLSERIE_PECA", "SERIE_PECA"), b("LBLcG", "CG"),
                        b("LBLGARANTIA", "GARANTIA"), b("LBLRMR", "RMR"), b("LBLSTATUS_VANTORIS", "STATUS")};
        rec.bindings[2].compose = [](const db::Recordset& row) {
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

ui::Label* caption(QWidget* parent, const QString& text, int l, int t, int w, int h = 255) {
    auto* lb = new ui::Label(QString(), parent, text);
    ui::placeTwips(lb, l, t, w, h);
    return lb;
}

} // namespace

ESTOQUE_FRMCSTA_RELESTOQUE::ESTOQUE_FRMCSTA_RELESTOQUE() : FormFrame(ledgerOptions()), host(this, ledgerProfile()) {
    setWindowTitle(QStringLiteral("RELESTOQUE-CONSULTA -TABELA FISCAL DE ENTRADA-COMERCIO"));
    QHash<QString, TrapCode> traps;
    for (const auto& c : kCodes) traps.insert(QString::fromLatin1(c[0]), {QString::fromLatin1(c[1]), QString::fromLatin1(c[2])});
    for (const FormFrame::TrapCode& t : ProductPanel::trapCodes(host.profile().product)) traps.insert(t.name, t);
    for (const FormFrame::TrapCode& t : PartySelector::trapCodes(sideParty(true))) traps.insert(t.name, t);
    setTrapCodes(traps);
    placeControls();
    host.switchTabOff = [this](int tab) { TABGERAL->setTabVisible_(tab, false); };

    const QList<QWidget*> searchFrames = {FRAOPCAO, TABGERAL, TABPESQUISA, FRAPESQUISAR, product->FRAPRODUTO,
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_ENTRADA")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_SAIDA")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_TrEstq")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISAR_LOCAL")),
                                          findChild<QWidget*>(QStringLiteral("FRAPESQUISA_PRODUTO"))};
    QList<QWidget*> unitFrames = {FRASTATUS_VANTORIS, TABGERAL, TABENTRADA, TABSAIDA};
    for (const char* n : {"FRAPESQUISA_SEL", "FRAENTRADA_ESTOQUECENTRAL", "FRAENTRADA_MOVE", "FRAGARANTIA", "FRATRANSFERENCIA", "FRADevMerc",
                          "FRASAIDA_ESTOQUECENTRAL", "FRASAIDA_MOVE"})
        unitFrames << findChild<QWidget*>(QString::fromLatin1(n));
    for (QWidget* w : searchFrames) addPanel(w);
    for (QWidget* w : unitFrames)
        if (!m_panels.contains(w)) addPanel(w);
    for (const char* n : {"FRAIVTARIO", "FRAPRODUTO_SELECIONADO", "FRARESULTADO"}) addPanel(findChild<QWidget*>(QString::fromLatin1(n)));
    setStates({
        {QStringLiteral("INICIAR"), QString(), {}, {}, QString()},
        {kInformar, QString(), searchFrames, {},
         QStringLiteral("SELECIONE O ITEM DO ESTOQUE QUE DESEJA CONSULTAR ,VOCE PODE TAMBEM ALTERAR AS OPÇOES DE CONSULTA ,CONFORME A SUA NECESSIDADE"),
         nullptr, {}, {}, {}, {{TABGERAL, {0}, 0}, {TABPESQUISA, {0, 1, 2, 3, 4, 5}, 0}}},
        {QStringLiteral("SEL"), QString(), unitFrames, {}, QString(), nullptr, {}, {}, {},
         {{TABGERAL, {2, 3, 4, 5, 6, 7}, 2}, {TABENTRADA, {0, 1}, 0}, {TABSAIDA, {0, 1}, 0}}},
    });

    BTPESQUISAR->Click = [this] { BTPESQUISAR_Click(); };
    GRIDDADOS->Click = [this] { GRIDDADOS_Click(); };
    CMBSTATUS->Click = [this] { CMBSTATUS_Click(); };
    LBLMSPK->Click = [this] { LBLMSPK_Click(); };
    TXTCTRL_INTERNO->KeyPress = [this](int& k) { TXTCTRL_INTERNO_KeyPress(k); };
    TXTCTRL_INTERNO->LostFocus = [this] { TXTCTRL_INTERNO_LostFocus(); };
    LBLMCTRLI->Click = [this] { LBLMCTRLI_Click(); };
    TXTSERIE_PECA->KeyPress = [this](int& k) { TXTSERIE_PECA_KeyPress(k); };
    TXTSERIE_PECA->LostFocus = [this] { TXTSERIE_PECA_LostFocus(); };
    LBLMSERIE->Click = [this] { LBLMSERIE_Click(); };
    TXTnLote->LostFocus = [this] { TXTnLote_LostFocus(); };
    LBLMLOTE->Click = [this] { LBLMLOTE_Click(); };
    TXTRMR->KeyPress = [this](int& k) { TXTRMR_KeyPress(k); };
    CMBLOCALESTOQUE->Click = [this] { CMBLOCALESTOQUE_Click(); };
    LBLMLOCALESTQ->Click = [this] { LBLMLOCALESTQ_Click(); };
    CMBLOCAL->Click = [this] { CMBLOCAL_Click(); };
    LBLMLOCAL->Click = [this] { LBLMLOCAL_Click(); };
    CMBARMARIO->Click = [this] { CMBARMARIO_Click(); };
    LBLMARMARIO->Click = [this] { LBLMARMARIO_Click(); };
    CMBTAMANHO->Click = [this] { CMBTAMANHO_Click(); };
    LBLMTAMANHO->Click = [this] { LBLMTAMANHO_Click(); };
    LBLPOSICAO_ESTOQUE->Click = [this] { LBLPOSICAO_ESTOQUE_Click(); };
    TXTPOSICAOESTQ->KeyPress = [this](int& k) { TXTPOSICAOESTQ_KeyPress(k); };
    CMBESTOQUE->Click = [this] { CMBESTOQUE_Click(); };
    for (ui::ComboBox* c : {CMBGRID, CMBORDENAR, CMBCTRLE, CMBCTRLS, CMBFABRICANTE}) c->KeyPress = [](int& k) { k = 0; };
}

void ESTOQUE_FRMCSTA_RELESTOQUE::placeControls() {
    FRAOPCAO = new ui::Frame(QStringLiteral("FRAOPCAO"), this, QStringLiteral("SELECIONE"));
    ui::placeTwips(FRAOPCAO, 120, 60, 7400, 720);
    CMBSEL->setParent(FRAOPCAO);
    ui::placeTwips(CMBSEL, 120, 300, 7160, 315);
    FRASTATUS_VANTORIS = new ui::Frame(QStringLiteral("FRASTATUS_VANTORIS"), this);
    ui::placeTwips(FRASTATUS_VANTORIS, 120, 60, 11760, 720);
    caption(FRASTATUS_VANTORIS, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS"), 120, 180, 6000);
    LBLSTATUS_VANTORIS = new ui::Label(QStringLiteral("LBLSTATUS_VANTORIS"), FRASTATUS_VANTORIS);
    LBLSTATUS_VANTORIS->setFrameShape(QFrame::Panel);
    ui::placeTwips(LBLSTATUS_VANTORIS, 120, 420, 11500, 255);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Pesquisar"), QStringLiteral("IvTario"), QStringLiteral("Estoque"), QStringLiteral("Entrada"),
                                 QStringLiteral("Garantia"), QStringLiteral("Transferencia"), QStringLiteral("Devolução"), QStringLiteral("Saida"),
                                 QStringLiteral("Resultado")});
    TABGERAL->setTwips(120, 840, 11760, 6540);
    auto page = [this](int i) { return TABGERAL->page(i); };
    auto frame = [](const char* name, QWidget* parent, const QString& text = QString()) {
        auto* f = new ui::Frame(QString::fromLatin1(name), parent, text);
        ui::placeTwips(f, 60, 60, 11520, 5980);
        return f;
    };

    // Tab 0: the search tabs.
    TABPESQUISA = new ui::TabStrip(QStringLiteral("TABPESQUISA"), page(0),
                                   {QStringLiteral("Geral"), QStringLiteral("Entrada"), QStringLiteral("Saida"), QStringLiteral("Transferencia"),
                                    QStringLiteral("Local Estoque"), QStringLiteral("Produto")});
    TABPESQUISA->setTwips(60, 60, 11580, 6000);
    auto sub = [this](int i) { return TABPESQUISA->page(i); };
    auto inner = [](const char* name, QWidget* parent, const QString& text = QString()) {
        auto* f = new ui::Frame(QString::fromLatin1(name), parent, text);
        ui::placeTwips(f, 60, 60, 11340, 5460);
        return f;
    };
    FRAPESQUISAR = inner("FRAPESQUISAR", sub(0));
    CHKPDTE = new ui::CheckBox(QStringLiteral("CHKPDTE"), FRAPESQUISAR, QStringLiteral("Estoque Disponivel"));
    ui::placeTwips(CHKPDTE, 120, 240, 2400, 255);
    CHKENCERRADO = new ui::CheckBox(QStringLiteral("CHKENCERRADO"), FRAPESQUISAR, QStringLiteral("Estoque Encerrado"));
    ui::placeTwips(CHKENCERRADO, 2640, 240, 2400, 255);
    Frame2 = new ui::Frame(QStringLiteral("Frame2"), FRAPESQUISAR);
    ui::placeTwips(Frame2, 120, 540, 11100, 900);
    LBLMCTRLI = new ui::Label(QStringLiteral("LBLMCTRLI"), Frame2, QStringLiteral("CTRL INTERNO"));
    ui::placeTwips(LBLMCTRLI, 120, 220, 2400, 255);
    TXTCTRL_INTERNO = new ui::TextBox(QStringLiteral("TXTCTRL_INTERNO"), Frame2);
    ui::placeTwips(TXTCTRL_INTERNO, 120, 480, 2400, 315);
    LBLMSERIE = new ui::Label(QStringLiteral("LBLMSERIE"), Frame2, QStringLiteral("SERIE PECA"));
    ui::placeTwips(LBLMSERIE, 2700, 220, 4000, 255);
    TXTSERIE_PECA = new ui::TextBox(QStringLiteral("TXTSERIE_PECA"), Frame2);
    ui::placeTwips(TXTSERIE_PECA, 2700, 480, 4000, 315);
    LBLMLOTE = new ui::Label(QStringLiteral("LBLMLOTE"), Frame2, QStringLiteral("nLote"));
    ui::placeTwips(LBLMLOTE, 6900, 220, 2400, 255);
    TXTnLote = new ui::TextBox(QStringLiteral("TXTnLote"), Frame2);
    ui::placeTwips(TXTnLote, 6900, 480, 2400, 315);

    product = new ProductPanel(host, FRAPESQUISAR);
    ui::placeTwips(product->FRAPRODUTO, 120, 1520, 7000, 1500);
    ui::placeTwips(product->FRAPRODUTO_SELECIONADO, 120, 1520, 7000, 1500);
    // Commerce goods only: the service kind has no place on this screen.
    product->OPTTIPO_SERVICO->setVisible(false);
    LBLMSPK = new ui::Label(QStringLiteral("LBLMSPK"), FRAPESQUISAR, QStringLiteral("Status do  Sistema Vantoris-Status Serviço"));
    ui::placeTwips(LBLMSPK, 7300, 1560, 3900, 255);
    CMBSTATUS = new ui::ComboBox(QStringLiteral("CMBSTATUS"), FRAPESQUISAR);
    ui::placeTwips(CMBSTATUS, 7300, 1820, 3900, 315);

    period = new PeriodPanel(host, FRAPESQUISAR);
    ui::placeTwips(period->FRADATAS, 120, 3120, 5400, 1800);
    auto* options = new ui::Frame(QStringLiteral("FRAOPCAO_CSTA"), FRAPESQUISAR, QStringLiteral("Opcoes de Consulta"));
    ui::placeTwips(options, 5640, 3120, 5580, 1800);
    caption(options, QStringLiteral("Grid"), 120, 300, 2400);
    CMBGRID = new ui::ComboBox(QStringLiteral("CMBGRID"), options);
    ui::placeTwips(CMBGRID, 120, 560, 2400, 315);
    caption(options, QStringLiteral("Ordenar Por"), 2700, 300, 2400);
    CMBORDENAR = new ui::ComboBox(QStringLiteral("CMBORDENAR"), options);
    ui::placeTwips(CMBORDENAR, 2700, 560, 2400, 315);
    LBLMESTOQUE = new ui::Label(QStringLiteral("LBLMESTOQUE"), options, QStringLiteral("TIPO DE ESTOQUE"));
    ui::placeTwips(LBLMESTOQUE, 120, 980, 5300, 255);
    CMBESTOQUE = new ui::ComboBox(QStringLiteral("CMBESTOQUE"), options, true);
    ui::placeTwips(CMBESTOQUE, 120, 1240, 5300, 315);

    auto* entrada = inner("FRAPESQUISAR_ENTRADA", sub(1));
    caption(entrada, QStringLiteral("RMR"), 120, 240, 2000);
    TXTRMR = new ui::TextBox(QStringLiteral("TXTRMR"), entrada);
    ui::placeTwips(TXTRMR, 120, 500, 2000, 315);
    caption(entrada, QStringLiteral("CONTROLE DE ENTRADA"), 2300, 240, 3000);
    CMBCTRLE = new ui::ComboBox(QStringLiteral("CMBCTRLE"), entrada);
    ui::placeTwips(CMBCTRLE, 2300, 500, 3000, 315);
    auto* saida = inner("FRAPESQUISAR_SAIDA", sub(2));
    caption(saida, QStringLiteral("CONTROLE DE SAIDA"), 120, 240, 3000);
    CMBCTRLS = new ui::ComboBox(QStringLiteral("CMBCTRLS"), saida);
    ui::placeTwips(CMBCTRLS, 120, 500, 3000, 315);
    // The parties, under the entry and exit controls, each chosen by kind and name.
    auto placeParty = [](PartySelector* party) {
        for (QWidget* f : {static_cast<QWidget*>(party->FRARAZAOSOCIAL), static_cast<QWidget*>(party->FRAMOSTRARRS)})
            ui::placeTwips(f, 120, 1000, 11100, 1000);
        ui::placeTwips(party->LBLTIPORS, 120, 300, 2400, 255);
        ui::placeTwips(party->CMBTIPORAZAO, 120, 560, 2400, 315);
        ui::placeTwips(party->CMBRAZAOSOCIAL, 2640, 560, 8340, 315);
        ui::placeTwips(party->LBLRAZAOSOCIAL, 120, 300, 10860, 600);
        party->LBLTIPORS->setCaption(QStringLiteral("TIPO DE RAZAO "));
        party->LBLRAZAOSOCIAL->setToolTip(
            QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL"));
    };
    entryParty = new PartySelector(host, entrada, sideParty(true));
    exitParty = new PartySelector(host, saida, sideParty(false));
    placeParty(entryParty);
    placeParty(exitParty);
    inner("FRAPESQUISAR_TrEstq", sub(3));

    auto* local = inner("FRAPESQUISAR_LOCAL", sub(4), QStringLiteral("LOCALIZAÇÃO DO ESTOQUE"));
    LBLMLOCALESTQ = new ui::Label(QStringLiteral("LBLMLOCALESTQ"), local, QStringLiteral("LOCAL DO ESTOQUE"));
    CMBLOCALESTOQUE = new ui::ComboBox(QStringLiteral("CMBLOCALESTOQUE"), local, true);
    LBLMLOCAL = new ui::Label(QStringLiteral("LBLMLOCAL"), local, QStringLiteral("ESTOQUE"));
    CMBLOCAL = new ui::ComboBox(QStringLiteral("CMBLOCAL"), local, true);
    LBLMARMARIO = new ui::Label(QStringLiteral("LBLMARMARIO"), local, QStringLiteral("ARMARIO DO  ESTOQUE"));
    CMBARMARIO = new ui::ComboBox(QStringLiteral("CMBARMARIO"), local, true);
    LBLMTAMANHO = new ui::Label(QStringLiteral("LBLMTAMANHO"), local, QStringLiteral("TAMANHO"));
    CMBTAMANHO = new ui::ComboBox(QStringLiteral("CMBTAMANHO"), local, true);
    LBLPOSICAO_ESTOQUE = new ui::Label(QStringLiteral("LBLPOSICAO_ESTOQUE"), local, QStringLiteral("POSIÇÃO DO ESTOQUE"));
    TXTPOSICAOESTQ = new ui::TextBox(QStringLiteral("TXTPOSICAOESTQ"), local);
    int row = 0;
    for (const auto& [l, c] : {std::pair<QWidget*, QWidget*>{LBLMLOCALESTQ, CMBLOCALESTOQUE}, {LBLMLOCAL, CMBLOCAL}, {LBLMARMARIO, CMBARMARIO},
                               {LBLMTAMANHO, CMBTAMANHO}, {LBLPOSICAO_ESTOQUE, TXTPOSICAOESTQ}}) {
        ui::placeTwips(l, 120, 300 + row * 660, 5000, 255);
        ui::placeTwips(c, 120, 560 + row * 660, 5000, 315);
        ++row;
    }
    auto* formacao = inner("FRAPESQUISA_PRODUTO", sub(5), QStringLiteral("FORMAÇÃO DO PRODUTO"));
    caption(formacao, QStringLiteral("FABRICANTE"), 120, 300, 5000);
    CMBFABRICANTE = new ui::ComboBox(QStringLiteral("CMBFABRICANTE"), formacao);
    ui::placeTwips(CMBFABRICANTE, 120, 560, 5000, 315);
    LBLcG = new ui::Label(QStringLiteral("LBLcG"), formacao, QString(), false);

    // Tab 1, never shown; tab 2: the unit.
    frame("FRAIVTARIO", page(1));
    auto* unit = frame("FRAPESQUISA_SEL", page(2));
    auto value = [unit](const char* name, const QString& heading, int l, int t, int w) {
        caption(unit, heading, l, t, w);
        auto* v = new ui::Label(QString::fromLatin1(name), unit);
        v->setFrameShape(QFrame::Panel);
        ui::placeTwips(v, l, t + 260, w, 315);
        return v;
    };
    LBLIDPROD = value("LBLIDPROD", QStringLiteral("IDProd"), 120, 240, 2000);
    value("LBLCODIGOSEL", QStringLiteral("Codigo do Produto"), 2240, 240, 2600);
    value("LBLCTRLINTERNO", QStringLiteral("Ctrle Interno"), 4960, 240, 2600);
    value("LBLSERIE_PECA", QStringLiteral("Serie da Peça"), 7680, 240, 3700);
    value("LBLNOME_PRODUTO", QStringLiteral("Descrição do Produto"), 120, 940, 11260);
    value("LBLcEAN", QStringLiteral("Codigo de Barra cEAN"), 120, 1640, 2700);
    value("LBLPARTNUMBER", QStringLiteral("Part Numbe FABRICANTE"), 2940, 1640, 2700);
    value("LBLPN_OEM", QStringLiteral("Part Number OEM"), 5760, 1640, 2700);
    value("LBLPN_PADRAO", QStringLiteral("Part Number PADRÃO"), 8580, 1640, 2800);
    value("LBLITEM_SUBITEM", QStringLiteral("Item/SubItem"), 120, 2340, 3000);
    value("LBLNCM", QStringLiteral("NCM"), 120, 3040, 3000);
    // The product panel's key shows here: the unit opened sets the next search's product.
    caption(unit, QStringLiteral("Cod.Prod"), 120, 3740, 3000);
    LBLCODPROD = product->LBLCODPROD;
    LBLCODPROD->setParent(unit);
    LBLCODPROD->setFrameShape(QFrame::Panel);
    ui::placeTwips(LBLCODPROD, 120, 4000, 3000, 315);
    LBLCODPROD->setVisible(true);
    value("LBLGARANTIA", QStringLiteral("Garantia do Produto"), 120, 4440, 5000);
    auto* pn = new ui::Frame(QStringLiteral("FRAPN_CLIENTE"), unit, QStringLiteral("PN CLIENTE"));
    ui::placeTwips(pn, 5400, 2340, 5980, 2760);
    auto* pnGrid = new ui::FlexGrid(QStringLiteral("GRIDPNLIENTE"), pn, 1, 2);
    pnGrid->setTwips(120, 300, 5740, 2340);

    // Tab 3: the entry, with the receipt protocol; tabs 4 to 7 keep their captions.
    TABENTRADA = new ui::TabStrip(QStringLiteral("TABENTRADA"), page(3), {QStringLiteral("Estoque Central"), QStringLiteral("Movimentação de Entrada")});
    TABENTRADA->setTwips(60, 60, 11580, 6000);
    auto* central = inner("FRAENTRADA_ESTOQUECENTRAL", TABENTRADA->page(0));
    caption(central, QStringLiteral("RMR"), 120, 240, 2000);
    LBLRMR = new ui::Label(QStringLiteral("LBLRMR"), central);
    LBLRMR->setFrameShape(QFrame::Panel);
    ui::placeTwips(LBLRMR, 120, 500, 2000, 315);
    auto* moveIn = inner("FRAENTRADA_MOVE", TABENTRADA->page(1));
    (new ui::FlexGrid(QStringLiteral("GRIDMOVE_ENTRADA"), moveIn, 1, 2))->setTwips(120, 300, 11100, 5000);
    auto* warranty = frame("FRAGARANTIA", page(4));
    (new ui::FlexGrid(QStringLiteral("GRIDGARANTIA"), warranty, 1, 2))->setTwips(120, 300, 11280, 5500);
    frame("FRATRANSFERENCIA", page(5));
    frame("FRADevMerc", page(6));
    TABSAIDA = new ui::TabStrip(QStringLiteral("TABSAIDA"), page(7), {QStringLiteral("Estoque Central"), QStringLiteral("Movimentação de Saida")});
    TABSAIDA->setTwips(60, 60, 11580, 6000);
    inner("FRASAIDA_ESTOQUECENTRAL", TABSAIDA->page(0));
    auto* moveOut = inner("FRASAIDA_MOVE", TABSAIDA->page(1));
    (new ui::FlexGrid(QStringLiteral("GRIDMOVE_SAIDA"), moveOut, 1, 2))->setTwips(120, 300, 11100, 5000);

    // Tab 8: the result.
    FRARESULTADO = frame("FRARESULTADO", page(kResultTab));
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 12);
    GRIDDADOS->setTwips(120, 240, 11280, 5100);
    LBLITENSELECIONADOS = new ui::Label(QStringLiteral("LBLITENSELECIONADOS"), FRARESULTADO);
    ui::placeTwips(LBLITENSELECIONADOS, 120, 5460, 6000, 300);
    LBLITENSELECIONADOS->setVisible(false);
    LBLQTDE_REG = new ui::Label(QStringLiteral("LBLQTDE_REG"), FRARESULTADO, QStringLiteral("QTDE  TOTAL"));
    ui::placeTwips(LBLQTDE_REG, 6300, 5460, 2000, 300);
    results = std::make_unique<viewer::ResultList>(GRIDDADOS, LBLITENSELECIONADOS);

    LBLTE = host.label(QStringLiteral("LBLTE"));
    for (const PlaceLevel& l : kLevels) host.label(QString::fromLatin1(l.label));
    BTPESQUISAR = host.BTPESQUISAR();
    BTPESQUISAR->setText(QStringLiteral("&Pesquisar"));
    ui::placeTwips(BTPESQUISAR, 6720, 7500, 1200, 600);
    ui::placeTwips(LBLAJUDA, 120, 7500, 6480, 600);
    BtSair->setText(QStringLiteral("&Sair"));
    BTCANCELAR->setText(QStringLiteral("&Cancelar"));
    BTAJUDA->setText(QStringLiteral("AJUDA"));
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        TXTSERIE_PECA->clear();
        TXTCTRL_INTERNO->clear();
        TXTnLote->clear();
    });
}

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
        if (state() != kInformar) return;
        CARREGAR_COMBO_TABELA(CMBSTATUS, QStringLiteral("ztr_status_estoque"), QStringLiteral("STATUS"));
        period->loadDateFields({QStringLiteral("Data Emissão"), QStringLiteral("Data NFE"), QStringLiteral("Data NFi"), QStringLiteral("Data Saida"),
                                QStringLiteral("Data Entrada"), QStringLiteral("Data NFs")},
                               QStringLiteral("Data Entrada"));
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
        FormFrame::MOSTRAR_BOTOES();
        BTPESQUISAR->setVisible(false);
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        FormFrame::MOSTRAR_OBJETOS();
        const QString s = state();
        if (s == QLatin1String("INICIAR")) {
            // The screen picks its one step and opens on the search.
            LBLPKE->setCaption(QString::number(kStep));
            CMBSEL->setText_(OBTER_SEL_PROCESSO(kStep));
            CMBSEL_Click();
        } else if (s == kInformar) {
            product->OPTTIPO_COMERCIO_Click();
            product->OPTBUSCA_CODIGO_Click();
        } else if (s == QLatin1String("SEL")) {
            LBLAJUDA->setVisible(false);
        }
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

step::Verdict ESTOQUE_FRMCSTA_RELESTOQUE::validate() { return step::Verdict::admit(); }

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
        s.grouped = LBLcG->Caption() == QLatin1String("11");
        if (!parse::blank(TXTRMR->Text())) {
            s.rmr = parse::key(TXTRMR->Text());
            // A protocol number no RMR can carry finds nothing, and nothing is asked.
            if (!s.rmr) {
                results->layout(p);
                LBLITENSELECIONADOS->setVisible(false);
                ui::MsgBox(kNothingFound, ui::vbOKOnly);
                return;
            }
        }
        if (results->load(p, stockledger::unitQuery(s)) == 0) {
            LBLITENSELECIONADOS->setVisible(false);
            return;
        }
        GRIDDADOS->setVisible(true);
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
        LBLIDPROD->setCaption(unit->text(QStringLiteral("IDPROD")));
        setState(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const auto key = parse::key(LBLIDPROD->Caption());
        if (!key) return;
        viewer::load(this, unitRecord(), *key);
    });
}

// ---- Unit and status filters ----

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBSTATUS_Click() {
    proc(QStringLiteral("CMBSTATUS_Click"), [this] {
        if (CMBSTATUS->Text().isEmpty()) return;
        // The code of the text the list shows, from the table the list was filled from.
        host.setCaption(QStringLiteral("LBLSPK"),
                        QString::number(OBTER_CODIGO(CMBSTATUS, QStringLiteral("ztr_status_estoque"), QStringLiteral("STATUS"), QStringLiteral("SPK"))));
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMSPK_Click() {
    proc(QStringLiteral("LBLMSPK_Click"), [this] {
        CMBSTATUS->setText_(QString());
        LBLSPK->setCaption(QString());
        CMBSTATUS->setFocus();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTCTRL_INTERNO_KeyPress(int& key) {
    proc(QStringLiteral("TXTCTRL_INTERNO_KeyPress"), [&key, this] {
        if (key == keys::Enter) ATUALIZAR_PESQUISA();
        else if (key != keys::Backspace && key != keys::FullStop && !keys::isDigit(key)) key = 0;
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::TXTCTRL_INTERNO_LostFocus() {
    proc(QStringLiteral("TXTCTRL_INTERNO_LostFocus"), [this] {
        if (TXTCTRL_INTERNO->Text().isEmpty()) return;
        host.setCaption(QStringLiteral("LBLOS"), QString());
        const OsAdmission a = VALIDAR_PROCESSO_OS(LBLPKE->Caption().toLongLong(), QStringLiteral("CTRLI"), TXTCTRL_INTERNO->Text());
        rules::showRefusal(a.verdict);
        host.setCaption(QStringLiteral("LBLOS"), QString::number(a.nrOs));
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMCTRLI_Click() {
    proc(QStringLiteral("LBLMCTRLI_Click"), [this] { TXTCTRL_INTERNO->clear(); });
}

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
        if (!TXTnLote->Text().isEmpty()) ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMLOTE_Click() {
    proc(QStringLiteral("LBLMLOTE_Click"), [this] { TXTnLote->clear(); });
}

// The receipt protocol is a number: digits and Backspace only; a change re-arms the search.
void ESTOQUE_FRMCSTA_RELESTOQUE::TXTRMR_KeyPress(int& key) {
    proc(QStringLiteral("TXTRMR_KeyPress"), [&key, this] {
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
    for (int i = from; i < 4; ++i) {
        auto* c = findChild<ui::ComboBox*>(QString::fromLatin1(kLevels[i].combo));
        c->setText_(QString());
        host.setCaption(QString::fromLatin1(kLevels[i].label), QString());
    }
}

namespace {
// The level's code for the text its list shows, and the next level's list narrowed to it.
void pickLevel(ESTOQUE_FRMCSTA_RELESTOQUE* f, int level) {
    const PlaceLevel& l = kLevels[level];
    auto* combo = f->findChild<ui::ComboBox*>(QString::fromLatin1(l.combo));
    const qint64 code = OBTER_CODIGO(combo, QString::fromLatin1(l.table), QString::fromLatin1(l.name), QString::fromLatin1(l.code));
    f->host.setCaption(QString::fromLatin1(l.label), QString::number(code));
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
        clearLevels(1);
        pickLevel(this, 0);
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::LBLMLOCALESTQ_Click() {
    proc(QStringLiteral("LBLMLOCALESTQ_Click"), [this] {
        clearLevels(0);
        TXTPOSICAOESTQ->clear();
        ATUALIZAR_PESQUISA();
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBLOCAL_Click() {
    proc(QStringLiteral("CMBLOCAL_Click"), [this] {
        if (CMBLOCAL->Text().isEmpty()) return;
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
        if (key == keys::Comma || key == keys::FullStop) key = 0;
    });
}

void ESTOQUE_FRMCSTA_RELESTOQUE::CMBESTOQUE_Click() {
    proc(QStringLiteral("CMBESTOQUE_Click"), [this] {
        if (CMBESTOQUE->Text().isEmpty()) return;
        LBLTE->setCaption(QString::number(OBTER_CODIGO(CMBESTOQUE, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("NOME_ESTOQUE"), QStringLiteral("TE"))));
    });
}
