#include "service/ctrlepf/CTRLEPROD_FRMCTRLEPF_DETALHE.h"
#include "panels/OrderKeys.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "panels/ScreenParts.h"
#include "panels/viewer/TabPlan.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using screenparts::pageFrame;
using screenparts::pageLayout;

const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL");
const QString K_CTRLI = QStringLiteral("CONTROLE INTERNO"),
              K_SERIE = QStringLiteral("NUMERO DE SERIE");
constexpr qint64 kWhite = 16777215;
constexpr int kProcess = 6415;

int n_caption = 0;

// A caption stays on one line: its column of the grid is at least as wide as it.
ui::Label* caption(QWidget* parent, const QString& text) {
    auto* l = new ui::Label(QStringLiteral("LBLC_%1").arg(++n_caption), parent, text);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return l;
}

QGridLayout* grid(QWidget* f, int columns) {
    auto* g = new QGridLayout(f);
    for (int c = 0; c < columns; ++c) g->setColumnStretch(c, 1);
    g->setRowStretch(40, 1);
    return g;
}

// The screen's row of the viewer kit: its codes and its key search over the order's keys, whose
// rows fill the screen's members.
viewer::Member viewerRow(CTRLEPROD_FRMCTRLEPF_DETALHE& s) {
    viewer::Member m{.name = QStringLiteral("CTRLEPROD_FRMCTRLEPF_DETALHE"), .caption = QStringLiteral("CTRL EPF -CSTA DETALHE"),
                     .title = QStringLiteral("CTRL EPF-DETALHE"), .formCode = 303, .stopsIdle = false, .helpCaption = QStringLiteral("AJUDA"),
                     .exitCaption = QStringLiteral("&Sair"), .cancelCaption = QStringLiteral("&Cancelar"),
                     .exitTip = QStringLiteral("PERMITI SAIR DA TELA")};
    using K = FormFrame::Kind;
    using F = viewer::KeyOption::Focus;
    const QString opcao = QStringLiteral("FRAOPCAO"), sitreg = QStringLiteral("FRASITREG");
    viewer::KeySearch k;
    k.rows = {
        {K::Frame, TESRON_MEMBER_OF(s, FRAOPCAO), {}, 120, 60, 11760, 2520, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), opcao, 120, 300, 5400, 330},
        {K::TypingComboBox, QStringLiteral("CMBOPCAO"), opcao, 5640, 300, 3240, 330},
    };
    k.frame = opcao;
    k.box = TESRON_MEMBER_OF(s, FRACONTROLE);
    k.width = 5400;
    k.kindLabel = TESRON_MEMBER_OF(s, LBLMOSTRARNR);
    k.kindCaption = orderkey::kind(QStringLiteral("CTRLI"))->label;
    k.options = {{TESRON_MEMBER_OF(s, OPTCTRLI), "CTRL INTERNO", 120, 1900, "CTRLI", F::Never, "CONTROLE INTERNO"},
                 {TESRON_MEMBER_OF(s, OPTSERIE), "NR.SERIE", 2100, 1600, "SERIE", F::Never, "NUMERO DE SERIE"},
                 {TESRON_MEMBER_OF(s, OPTOS), "OS", 3800, 1000, "OS", F::Begun, "OS"}};
    k.after = {
        {K::Frame, TESRON_MEMBER_OF(s, FRASITREG), opcao, 5640, 720, 3240, 660, QStringLiteral("REGISTROS")},
        {K::Option, TESRON_MEMBER_OF(s, OPTPENDENTE), sitreg, 120, 300, 1500, 285, QStringLiteral("PENDENTE")},
        {K::Option, TESRON_MEMBER_OF(s, OPTTODOS), sitreg, 1700, 300, 1400, 285, QStringLiteral("TODOS")},
        // Never shown on this screen.
        {K::Frame, TESRON_MEMBER_OF(s, FRAIBM52S), opcao},
        {K::TextBox, TESRON_MEMBER_OF(s, TXT52S), QStringLiteral("FRAIBM52S")},
    };
    k.found = TESRON_MEMBER_OF(s, LBLOS);
    // Every kind lets the label's letter in (counted); none refuses it alone or completes the
    // label on leaving. The typed keys follow the lookup option, which also takes a 52S label
    // as free text, and a chosen kind names itself there.
    k.kinds = orderkey::kinds({"OS", "SERIE", "CTRLI", "52S"});
    k.kinds[0].labelLetter = true;
    k.kinds[2].completesLabel = k.kinds[2].refusesLetterAlone = false;
    k.kinds[3].label = QStringLiteral("IBM 52S");
    k.countsLetter = k.followsOption = k.namesOption = true;
    k.shownOnChoice = {sitreg};
    k.gate = orderkey::admit;
    m.keySearch = k;
    return m;
}

} // namespace

CTRLEPROD_FRMCTRLEPF_DETALHE::CTRLEPROD_FRMCTRLEPF_DETALHE() : RecordScreen(viewerRow(*this)) {
    buildKeySearch();
    OPTCTRLI->setValue(true);
    OPTTODOS->setValue(true);
    FRAIBM52S->setVisible(false);
    buildTabs();
    // The record's tabs: the supplier's quote, costs and the customer's position only on a
    // supplier service account 3; the return and the forecasts when the record has them; "RMA"
    // and "Despesa" have no data path and are never offered.
    const auto account3 = [this] { return cap(QStringLiteral("LBLcCSF")) == QLatin1String("3"); };
    const auto never = [] { return false; };
    m_tabs = {
        {TABGERAL, 0, {FRAORDEMSERVICO}, {}, {}},
        {TABGERAL, 1, {FRACTRELPF_TERZ}, {}, {}},
        {TABGERAL, 2, {FRAENVIO}, {}, [this] { CARREGAR_GRIDCTRLEPFENVIO_DETALHE(); }},
        {TABGERAL, 3, {TABREMESSA}, {}, {}},
        {TABGERAL, 4, {TABFORNECEDOR}, {}, {}},
        {TABFORNECEDOR, 0, {FRAFORNECEDOR_POSICAO}, {}, {}},
        {TABFORNECEDOR, 2, {FRAFORNECEDOR_DESCRSERV}, {}, {}},
        {TABFORNECEDOR, 1, {FRAFORNECEDOR_ORCA}, account3, {}},
        {TABFORNECEDOR, 3, {FRAFORNECEDOR_DESPESASTERZ}, account3, {}},
        {TABFORNECEDOR, 4, {FRAPOSICAOCLIENTE}, account3, {}},
        {TABGERAL, 5, {FRACTRELPF_RETORNO}, [this] { return FLAG_RETORNO == QLatin1String("S"); }, {}},
        {TABGERAL, 7, {FRAPREVISAO_SEL}, [this] { return FLAG_PREVFOR == QLatin1String("S"); }, [this] { CARREGAR_GRIDPREVFOR(); }},
        {TABGERAL, 6, {TABRMA}, never, {}},
        {TABGERAL, 8, {}, never, {}},
    };
    // The states: the step's choice, the lookup with its list, the record with its tabs.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, GRIDDADOS, CMBOPCAO, FRACONTROLE, FRAMOSTRA, TABGERAL, FRAPREVISAO,
                                                      FRAINFOSEL, FRAIBM52S})
        addPanel(w);
    // Only the step's choice has a help line.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES")},
        {.state = S_INFORMAR, .show = {FRAOPCAO, CMBOPCAO, GRIDDADOS, FRACONTROLE}, .helpLine = false},
        {.state = S_SEL, .show = {FRAMOSTRA, TABGERAL}, .focus = TABGERAL, .helpLine = false},
    });
    // The record's tabs come from its plan. A clicked order that is not found leaves the lookup
    // as it was, but for its buttons.
    setStandsStill([this] { return state() == S_SEL && m_orderMissing; });
    setStateWork({
        {S_INICIAR,
         [this] {
             viewer::hideAll(m_tabs);
             CMBSEL->setText_(OBTER_SEL_PROCESSO(kProcess));
             CMBSEL_Click();
         }},
        {S_INFORMAR,
         [this] {
             viewer::hideAll(m_tabs);
             GRIDDADOS->setTwips(120, 2640, 11760, 5655);
             AJUSTAR_GRIDCONSULTA();
             OPTION_Click(QStringLiteral("OPTCTRLI"));
             TXTNUMERO->setFocus();
         }},
        {S_SEL,
         [this] {
             if (m_orderMissing) return MOSTRAR_BOTOES();
             viewer::hideAll(m_tabs);
             viewer::showRecord(m_tabs);
             TABFORNECEDOR->setTab(0);
             TABGERAL->setTab(0);
             TABGERAL->setFocus();
         }},
    });
    setControls(screenparts::viewerFoot());

    CMBSEL->KeyPress = [](int& key) { key = 0; };
    CMBOPCAO->KeyPress = [](int& key) { key = 0; };
    TESRON_ON(Click, CMBOPCAO);
    OPTTODOS->Click = [this] { proc(QStringLiteral("OPTTODOS_Click"), [this] { CARREGAR_GRIDCONSULTA(); }); };
    OPTPENDENTE->Click = [this] { proc(QStringLiteral("OPTPENDENTE_Click"), [this] { CARREGAR_GRIDCONSULTA(); }); };
    TESRON_ON(Click, GRIDDADOS, GRIDPREVFOR, BTANULARSEL, BTDETALHAR, BTANULA_INFO);
}

ui::Label* CTRLEPROD_FRMCTRLEPF_DETALHE::L(const QString& name) const { return screenparts::labelOf(this, name); }

ui::Label* CTRLEPROD_FRMCTRLEPF_DETALHE::value(const QString& name, QWidget* parent, bool visible) {
    ui::Label* l = screenparts::valueLabel(name, parent, visible);
    m_values << l;
    return l;
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::buildTabs() {
    FRAMOSTRA = new ui::Frame(QStringLiteral("FRAMOSTRA"), this, QString());
    ui::placeTwips(FRAMOSTRA, 120, 60, 11760, 780);
    {
        auto* g = new QGridLayout(FRAMOSTRA);
        g->setContentsMargins(4, 2, 4, 2);
        LBLSPK->setParent(FRAMOSTRA);
        LBLSPK->setVisible(true);
        g->addWidget(caption(FRAMOSTRA, QStringLiteral("SPK")), 0, 0);
        g->addWidget(caption(FRAMOSTRA, QStringLiteral("STATUS DA OS")), 0, 1);
        g->addWidget(caption(FRAMOSTRA, QStringLiteral("SPK")), 0, 2);
        g->addWidget(caption(FRAMOSTRA, QStringLiteral("STATUS DA TERCERIZAÇÃO")), 0, 3);
        LBLSPK->setFrameShape(QFrame::Panel);
        LBLSPK->setFrameShadow(QFrame::Sunken);
        LBLSPK->setBackColor(kWhite);
        g->addWidget(LBLSPK, 1, 0);
        g->addWidget(value(QStringLiteral("LBLSTATUSVANTORIS"), FRAMOSTRA), 1, 1);
        g->addWidget(value(QStringLiteral("LBLSPK_TERZ"), FRAMOSTRA), 1, 2);
        g->addWidget(value(QStringLiteral("LBLSTATUS_TERZ"), FRAMOSTRA), 1, 3);
        g->setColumnStretch(1, 4);
        g->setColumnStretch(3, 4);
        g->setColumnStretch(0, 1);
        g->setColumnStretch(2, 1);
    }

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("OS"), QStringLiteral("CTRLEPF"), QStringLiteral("Envio"), QStringLiteral("Remessa"),
                                 QStringLiteral("Fornecedor"), QStringLiteral("Retorno"), QStringLiteral("RMA"), QStringLiteral("Prev For"),
                                 QStringLiteral("Despesa")});
    TABGERAL->setTwips(120, 900, 11760, 7380);

    // Caption over value. A value over several columns is a free text (a name, an account): it
    // takes the columns it is given and ends in "…" when longer, so it never squeezes the others.
    auto cell = [this](QGridLayout* g, int row, int col, const QString& title, const QString& name, int span = 1) {
        g->addWidget(caption(g->parentWidget(), title), row * 2, col, 1, span);
        ui::Label* v = value(name, g->parentWidget());
        if (span > 1) v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        g->addWidget(v, row * 2 + 1, col, 1, span);
    };
    auto put = [](QGridLayout* g, int row, int col, const QString& title, QWidget* w, int span = 1) {
        g->addWidget(caption(g->parentWidget(), title), row * 2, col, 1, span);
        g->addWidget(w, row * 2 + 1, col, 1, span);
    };
    auto text = [this](const char* name, QWidget* parent) {
        auto* t = new ui::TextBox(QString::fromLatin1(name), parent);
        t->setReadOnly(true);
        m_texts << t;
        return t;
    };
    auto combo = [this](const char* name, QWidget* parent) {
        auto* c = new ui::ComboBox(QString::fromLatin1(name), parent, true);
        c->setEnabled(false);
        m_combos << c;
        return c;
    };
    auto mask = [this](const char* name, QWidget* parent, bool date) {
        auto* m = new ui::MaskEdBox(QString::fromLatin1(name), parent, date ? QStringLiteral("##/##/####") : QStringLiteral("##:##:##"));
        m->setEnabled(false);
        m_masks << m;
        return m;
    };

    // Tab 0: the order.
    {
        FRAORDEMSERVICO = pageFrame(TABGERAL, 0, QStringLiteral("FRAORDEMSERVICO"), QStringLiteral("DADOS DA OS"));
        // Seven columns: the part number's name takes two, the last box of each row the rest.
        QGridLayout* g = grid(FRAORDEMSERVICO, 7);
        cell(g, 0, 0, QStringLiteral("CTRL INTERNO"), QStringLiteral("LBLCTRLINTERNO"));
        cell(g, 0, 1, QStringLiteral("SERIE PEÇA"), QStringLiteral("LBLSERIE"));
        cell(g, 0, 2, QStringLiteral("SERIAL CLIENTE"), QStringLiteral("LBLSERIAL_CLIENTE"));
        cell(g, 0, 3, QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("LBLCLIENTE"), 3);
        cell(g, 0, 6, QStringLiteral("DIAS"), QStringLiteral("LBLDIAS"));
        cell(g, 1, 0, QStringLiteral("CODPROD"), QStringLiteral("LBLCODPROD"));
        cell(g, 1, 1, QStringLiteral("CODIGO"), QStringLiteral("LBLcPROD"));
        cell(g, 1, 2, QStringLiteral("PRODUTO"), QStringLiteral("LBLNOMEPRODUTO"), 2);
        cell(g, 1, 4, QStringLiteral("PARTN"), QStringLiteral("LBLPARTN"), 2);
        cell(g, 1, 6, QStringLiteral("PN CLIENTE"), QStringLiteral("LBLPN_CLIENTE"));
        cell(g, 2, 0, QStringLiteral("TIPO EQUIP."), QStringLiteral("LBLTIPOEQUIPA"));
        cell(g, 2, 1, QStringLiteral("SETOR"), QStringLiteral("LBLcSetor"));
        cell(g, 2, 2, QStringLiteral("NOME DO SETOR"), QStringLiteral("LBLSETOR"), 2);
        cell(g, 2, 4, QStringLiteral("DM"), QStringLiteral("LBLDM"));
        cell(g, 2, 5, QStringLiteral("SITUAÇÃO DO ITEM .:"), QStringLiteral("LBLSITITEM"), 2);
        cell(g, 3, 0, QStringLiteral("CCSP"), QStringLiteral("LBLCCSP"));
        cell(g, 3, 1, QStringLiteral("CONTA"), QStringLiteral("LBLNOMECCSP"), 2);
        cell(g, 3, 3, QStringLiteral("CS"), QStringLiteral("LBLCS"));
        cell(g, 3, 4, QStringLiteral("CONTA DE SERVIÇO"), QStringLiteral("LBLCONTASERVICO"), 3);
        cell(g, 4, 0, QStringLiteral("Sprod .:"), QStringLiteral("LBLSPROD"));
        cell(g, 4, 1, QStringLiteral("SITUAÇÃO DO PRODUTO"), QStringLiteral("LBLSTATUS_PRODUTO"), 2);
        cell(g, 4, 3, QStringLiteral("SITOS .:"), QStringLiteral("LBLSITOS"));
        cell(g, 4, 4, QStringLiteral("SITUAÇÃO DA OS"), QStringLiteral("LBLSTATUSOS"), 3);
        cell(g, 5, 0, QStringLiteral("RMR"), QStringLiteral("LBLRMR"));
        cell(g, 5, 1, QStringLiteral("NOTA FISCAL ENTRADA"), QStringLiteral("LBLNR_NFE"));
        cell(g, 5, 2, QStringLiteral("ABERTA EM"), QStringLiteral("LBLDT_NFE"));
        cell(g, 5, 3, QStringLiteral("HORA"), QStringLiteral("LBLHORAENTRADA"));
        cell(g, 5, 4, QStringLiteral("ABERTA POR"), QStringLiteral("LBLFUNCIONARIO_RCBTO"), 3);
        cell(g, 6, 0, QStringLiteral("CRS"), QStringLiteral("LBLCRS"));
        cell(g, 6, 1, QStringLiteral("CMZ"), QStringLiteral("LBLCMZ"));
        cell(g, 6, 2, QStringLiteral("COBRA"), QStringLiteral("LBLCOBRA"));
        cell(g, 6, 3, QStringLiteral("FICHA ENTRADA .:"), QStringLiteral("LBLNRFENTRADA"));
        cell(g, 6, 4, QStringLiteral("DATA ENTRADA"), QStringLiteral("LBLDATAENTRADA"), 3);
        auto* warn = new ui::Label(QStringLiteral("LBLMOSTRARPNCORRETO"), FRAORDEMSERVICO,
                                   QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"), false);
        warn->setBackColor(255);
        g->addWidget(warn, 14, 0, 1, 3);
        g->addWidget(value(QStringLiteral("LBLPNCORRETO"), FRAORDEMSERVICO, false), 14, 3, 1, 3);
    }

    // Tab 1: the outsourcing record.
    {
        FRACTRELPF_TERZ = pageFrame(TABGERAL, 1, QStringLiteral("FRACTRELPF_TERZ"), QStringLiteral("CTRLEPF"));
        QGridLayout* g = grid(FRACTRELPF_TERZ, 4);
        cell(g, 0, 0, QStringLiteral("CTRLEPF"), QStringLiteral("LBLNR_CTRLEPF"));
        g->addWidget(caption(FRACTRELPF_TERZ, QStringLiteral("TIPO DO CTRLEPF")), 0, 1, 1, 3);
        g->addWidget(value(QStringLiteral("LBLIDtCTRLEPF"), FRACTRELPF_TERZ), 1, 1);
        g->addWidget(value(QStringLiteral("LBLTIPO_CTRLEPF"), FRACTRELPF_TERZ), 1, 2, 1, 2);
        cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF"), 4);
        g->addWidget(caption(FRACTRELPF_TERZ, QStringLiteral("cCSF-CONTA DE SERVIÇO FORNECEDOR")), 4, 0, 1, 4);
        g->addWidget(value(QStringLiteral("LBLcCSF"), FRACTRELPF_TERZ), 5, 0);
        g->addWidget(value(QStringLiteral("LBLCONTA_SERFOR"), FRACTRELPF_TERZ), 5, 1, 1, 3);
    }

    // Tab 2: the sending and every record of it.
    {
        FRAENVIO = pageFrame(TABGERAL, 2, QStringLiteral("FRAENVIO"), QStringLiteral("ENVIO"));
        QGridLayout* g = grid(FRAENVIO, 4);
        cell(g, 0, 0, QStringLiteral("ENVIO"), QStringLiteral("LBLNR_ENVIO"));
        cell(g, 0, 1, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF_ENVIO"), 3);
        g->addWidget(caption(FRAENVIO, QStringLiteral("FORNECEDOR")), 2, 0, 1, 4);
        g->addWidget(value(QStringLiteral("LBLcFor"), FRAENVIO), 3, 0);
        g->addWidget(value(QStringLiteral("LBLFORNECEDOR"), FRAENVIO), 3, 1, 1, 3);
        g->addWidget(caption(FRAENVIO, QStringLiteral("ORDEM DE COMPRA-OCF")), 4, 0, 1, 4);
        g->addWidget(value(QStringLiteral("LBLNR_OCF"), FRAENVIO), 5, 0);
        g->addWidget(value(QStringLiteral("LBLOCF"), FRAENVIO), 5, 1, 1, 3);
        GRIDRELENVIO = new ui::FlexGrid(QStringLiteral("GRIDRELENVIO"), FRAENVIO, 1, 1);
        g->addWidget(GRIDRELENVIO, 6, 0, 1, 4);
        g->setRowStretch(6, 1);
        g->setRowStretch(40, 0);
    }

    // Tab 3: the remittance leg, four pages.
    {
        auto* v = new QVBoxLayout(TABGERAL->page(3));
        TABREMESSA = new ui::TabStrip(QStringLiteral("TABREMESSA"), TABGERAL->page(3),
                                      {QStringLiteral("PRENOTA-RMX"), QStringLiteral("NOTA REMESSA"), QStringLiteral("CTRLS-REMESSA"),
                                       QStringLiteral("PROTOCOLO ERM -REMESSA")});
        v->addWidget(TABREMESSA);
        ui::Frame* f = pageFrame(TABREMESSA, 0, QStringLiteral("FRACTRELPF_REMESSA"), QStringLiteral("PRENOTA-RMX"));
        QGridLayout* g = grid(f, 3);
        cell(g, 0, 0, QStringLiteral("NR REMESSA"), QStringLiteral("LBLNR_RMT"));
        cell(g, 0, 1, QStringLiteral("EMITIDO POR  -DATA E HORA - REMESSA"), QStringLiteral("LBLFCDTHR_CTRLEPF_REMESSA"), 2);
        cell(g, 1, 0, QStringLiteral("RMX"), QStringLiteral("LBLRMX_RMT"));
        cell(g, 1, 1, QStringLiteral("NR FISCAL"), QStringLiteral("LBLNR_FISCAL_RMT"));
        cell(g, 2, 0, QStringLiteral("EMITIDO POR  -DATA E HORA -EMISSÃO DO RMX"), QStringLiteral("LBLFCDTHR_RMXEMISSAO_REMESSA"), 3);
        cell(g, 3, 0, QStringLiteral("EMBALAGEM-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"), QStringLiteral("LBLFCDTHR_RMXEMBALAGEM_REMESSA"), 3);
        cell(g, 4, 0, QStringLiteral("EMBALAGEM-FUNCIONARIO DATA E HORA -ENVIO DO PROTOCOLO P/EXPEDIÇÃO"), QStringLiteral("LBLFCDTHR_RMXEMBALAEXP_REMESSA"), 3);
        cell(g, 5, 0, QStringLiteral("EXPEDIÇÃO-FUNCIONARIO DATA E HORA -RECEBIMENTO DO PROTOCOLO"), QStringLiteral("LBLFCDTHR_RMXEXPEDICAO_REMESSA"), 3);

        f = pageFrame(TABREMESSA, 1, QStringLiteral("FRANOTA_REMESSA"), QStringLiteral("NOTA REMESSA"));
        g = grid(f, 3);
        cell(g, 0, 0, QStringLiteral("NOTA FISCAL REMESSA .:"), QStringLiteral("LBLNOTA_REMESSA"), 3);
        cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_NOTAFISCALREMESSA"), 3);
        cell(g, 2, 0, QStringLiteral("REGISTRO DA NOTA FISCAL FUNCIONARIO DATA E HORA"), QStringLiteral("LBLFCDTHR_REGISTRONF_REMESSA"), 3);
        cell(g, 3, 0, QStringLiteral("LIBERAÇÃO DA NOTA FISCAL FUNCIONARIO DATA E HORA"), QStringLiteral("LBLFCDTHR_LIBERANF_REMESSA"), 3);

        f = pageFrame(TABREMESSA, 2, QStringLiteral("FRACTRLS_REMESSA"), QStringLiteral("CTRLS-REMESSA"));
        g = grid(f, 3);
        cell(g, 0, 0, QStringLiteral("CTRLS"), QStringLiteral("LBLNR_CTRLS_RMT"));
        cell(g, 0, 1, QStringLiteral("TIPO DE CONTROLE DE SAIDA"), QStringLiteral("LBLTIPO_CTRLS_RMT"), 2);
        cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLS_RMT"), 3);

        f = pageFrame(TABREMESSA, 3, QStringLiteral("FRAERM_REMESSA"), QStringLiteral("PROTOCOLO ERM -REMESSA"));
        g = grid(f, 3);
        cell(g, 0, 0, QStringLiteral("ERM"), QStringLiteral("LBLNR_ERM_RMT"));
        cell(g, 0, 1, QStringLiteral("DATA DE SAIDA"), QStringLiteral("LBLDTSAIDA_RMT"), 2);
        cell(g, 1, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_ERM_RMT"), 3);
    }

    // Tab 4: the supplier's position, quote, description, costs and the customer's position.
    {
        auto* v = new QVBoxLayout(TABGERAL->page(4));
        TABFORNECEDOR = new ui::TabStrip(QStringLiteral("TABFORNECEDOR"), TABGERAL->page(4),
                                         {QStringLiteral("Posição"), QStringLiteral("Orçamento"), QStringLiteral("Descrição do Serviço"),
                                          QStringLiteral("Despesas Tercerização"), QStringLiteral("Posição Orçamento")});
        v->addWidget(TABFORNECEDOR);
        TABFORNECEDOR->setUsesScrollButtons(false);
        FRAFORNECEDOR_POSICAO = pageFrame(TABFORNECEDOR, 0, QStringLiteral("FRAFORNECEDOR_POSICAO"), QStringLiteral("POSIÇÃO DO FORNECEDOR"));
        QGridLayout* g = grid(FRAFORNECEDOR_POSICAO, 4);
        g->addWidget(caption(FRAFORNECEDOR_POSICAO, QStringLiteral("POSIÇÃO DE REPARO .:")), 0, 0, 1, 4);
        g->addWidget(value(QStringLiteral("LBLsREP"), FRAFORNECEDOR_POSICAO), 1, 0);
        g->addWidget(CMBPOSICAO_REPARO = combo("CMBPOSICAO_REPARO", FRAFORNECEDOR_POSICAO), 1, 1, 1, 3);
        put(g, 1, 0, QStringLiteral("INFORMADO POR:"), TXTFORNECEDOR_INFORMOU = text("TXTFORNECEDOR_INFORMOU", FRAFORNECEDOR_POSICAO), 2);
        put(g, 1, 2, QStringLiteral("DATA POSIÇÃO:"), MSKDT_POS = mask("MSKDT_POS", FRAFORNECEDOR_POSICAO, true));
        put(g, 1, 3, QStringLiteral("HORA POSIÇÃO:"), MSKHR_POS = mask("MSKHR_POS", FRAFORNECEDOR_POSICAO, false));
        put(g, 2, 0, QStringLiteral("PRAZO DE ENTREGA:"), CMBPRAZO = combo("CMBPRAZO", FRAFORNECEDOR_POSICAO));
        put(g, 2, 1, QStringLiteral("PRAZO DE ENTREGA:"), MSKDTPRAZO = mask("MSKDTPRAZO", FRAFORNECEDOR_POSICAO, true));
        cell(g, 3, 0, QStringLiteral("INFORMADO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_IPFOR"), 4);

        FRAFORNECEDOR_ORCA = pageFrame(TABFORNECEDOR, 1, QStringLiteral("FRAFORNECEDOR_ORCA"), QStringLiteral("ORÇAMENTO"));
        g = grid(FRAFORNECEDOR_ORCA, 4);
        put(g, 0, 0, QStringLiteral("DATA EMISSÃO:"), MSKDT_ORCA = mask("MSKDT_ORCA", FRAFORNECEDOR_ORCA, true));
        put(g, 0, 1, QStringLiteral("HORA :"), MSKHR_ORCA = mask("MSKHR_ORCA", FRAFORNECEDOR_ORCA, false));
        put(g, 0, 2, QStringLiteral("VALIDADE DO ORÇAMENTO:"), CMBPRAZOVAL = combo("CMBPRAZOVAL", FRAFORNECEDOR_ORCA));
        put(g, 0, 3, QStringLiteral("VALIDADE DO ORÇAMENTO:"), MSKDTVALIDA = mask("MSKDTVALIDA", FRAFORNECEDOR_ORCA, true));
        put(g, 1, 0, QStringLiteral("OBSERVAÇÃO DO ORÇAMENTO -MAX 255 CARACTERES"), TXTOBSORCAMENTO = text("TXTOBSORCAMENTO", FRAFORNECEDOR_ORCA), 4);

        FRAFORNECEDOR_DESCRSERV = pageFrame(TABFORNECEDOR, 2, QStringLiteral("FRAFORNECEDOR_DESCRSERV"), QStringLiteral("DESCRIÇÃO DO SERVIÇO"));
        g = grid(FRAFORNECEDOR_DESCRSERV, 1);
        put(g, 0, 0, QStringLiteral("DESCRIÇÃO SERVIÇO -MAX 255 CARACTERES"),
            TXTDESCRICAO_SERVOFICINA = text("TXTDESCRICAO_SERVOFICINA", FRAFORNECEDOR_DESCRSERV));

        FRAFORNECEDOR_DESPESASTERZ = pageFrame(TABFORNECEDOR, 3, QStringLiteral("FRAFORNECEDOR_DESPESASTERZ"), QStringLiteral("DESPESAS TERCERIZAÇÃO"));
        g = grid(FRAFORNECEDOR_DESPESASTERZ, 4);
        cell(g, 0, 0, QStringLiteral("VALOR DE SERVIÇO R$ .:"), QStringLiteral("LBLvSERV"));
        put(g, 0, 1, QStringLiteral("VALOR DE DESCONTO R$ .:"), TXTvDESCONTO = text("TXTvDESCONTO", FRAFORNECEDOR_DESPESASTERZ));
        cell(g, 0, 2, QStringLiteral("VALOR DE TERCERIZAÇÃO R$ .:"), QStringLiteral("LBLvTERZ"));
        put(g, 1, 0, QStringLiteral("VALOR DE FRETE R$ .:"), TXTvFrete = text("TXTvFrete", FRAFORNECEDOR_DESPESASTERZ));
        put(g, 1, 1, QStringLiteral("VALOR OUTROS R$ .:"), TXTvOUTROS = text("TXTvOUTROS", FRAFORNECEDOR_DESPESASTERZ));
        put(g, 1, 2, QStringLiteral("VALOR  DESC R$ .:"), TXTvDESC = text("TXTvDESC", FRAFORNECEDOR_DESPESASTERZ));
        cell(g, 1, 3, QStringLiteral("VALOR DA FATURA R$ .:"), QStringLiteral("LBLvFATURA"));
        for (QWidget* w : {static_cast<QWidget*>(TXTvDESCONTO), static_cast<QWidget*>(TXTvFrete), static_cast<QWidget*>(TXTvOUTROS),
                           static_cast<QWidget*>(TXTvDESC)})
            static_cast<QLineEdit*>(w)->setAlignment(Qt::AlignRight);
        for (const char* n : {"LBLvSERV", "LBLvTERZ", "LBLvFATURA"}) L(QString::fromLatin1(n))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

        FRAPOSICAOCLIENTE = pageFrame(TABFORNECEDOR, 4, QStringLiteral("FRAPOSICAOCLIENTE"), QStringLiteral("POSIÇÃO DO CLIENTE"));
        g = grid(FRAPOSICAOCLIENTE, 4);
        g->addWidget(caption(FRAPOSICAOCLIENTE, QStringLiteral("SITUAÇÃO DO ORÇAMENTO")), 0, 0, 1, 4);
        g->addWidget(value(QStringLiteral("LBLSITORCA"), FRAPOSICAOCLIENTE), 1, 0);
        g->addWidget(CMBSITUACAO_ORCA = combo("CMBSITUACAO_ORCA", FRAPOSICAOCLIENTE), 1, 1, 1, 3);
        put(g, 1, 0, QStringLiteral("RESPONSAVEL DO CLIENTE PELA POSIÇÃO .:"), TXTCLIENTEINFORMOU = text("TXTCLIENTEINFORMOU", FRAPOSICAOCLIENTE), 2);
        put(g, 1, 2, QStringLiteral("DATA POSIÇÃO DO CLIENTE:"), MSKDT_PCLI = mask("MSKDT_PCLI", FRAPOSICAOCLIENTE, true));
        put(g, 1, 3, QStringLiteral("HORA :"), MSKHR_PCLI = mask("MSKHR_PCLI", FRAPOSICAOCLIENTE, false));
        put(g, 2, 0, QStringLiteral("DOCUMENTO DE APROVAÇÃO.:"), TXTDOCUMENTO = text("TXTDOCUMENTO", FRAPOSICAOCLIENTE), 2);
        cell(g, 3, 0, QStringLiteral("POSICIONADO  POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_IPCLI"), 4);
    }

    // Tab 5: the return leg.
    {
        FRACTRELPF_RETORNO = pageFrame(TABGERAL, 5, QStringLiteral("FRACTRELPF_RETORNO"), QStringLiteral("RETORNO"));
        QGridLayout* g = grid(FRACTRELPF_RETORNO, 3);
        cell(g, 0, 0, QStringLiteral("RMR"), QStringLiteral("LBLRMR_NFRMT"));
        cell(g, 0, 1, QStringLiteral("NOTA FISCAL DE RETORNO"), QStringLiteral("LBLNOTA_RETORNO"), 2);
        cell(g, 1, 0, QStringLiteral("RMERC-EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO"), 3);
        cell(g, 2, 0, QStringLiteral("XML-ENTRADA DO COCUMENTO FISCAL USUARIO -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_XML"), 3);
        cell(g, 3, 0, QStringLiteral("RMR--RECEBIMENTO-ENVIADO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_ENVIOREC"), 3);
        cell(g, 4, 0, QStringLiteral("RMR--RECEBIDO  POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_CTRLEPF_RETORNO_RECENVIO"), 3);
    }

    // Tab 6: never offered (no data path).
    {
        auto* v = new QVBoxLayout(TABGERAL->page(6));
        TABRMA = new ui::TabStrip(QStringLiteral("TABRMA"), TABGERAL->page(6), {QStringLiteral("RMA")});
        v->addWidget(TABRMA);
    }

    // Tab 7: the supplier's forecasts.
    buildForecasts(TABGERAL->page(7));

    // Tab 8: the expense; only its number is ever filled, and the tab is never offered.
    {
        auto* v = new QVBoxLayout(TABGERAL->page(8));
        TABFIN_DESPESA = new ui::TabStrip(QStringLiteral("TABFIN_DESPESA"), TABGERAL->page(8),
                                          {QStringLiteral("Lançamento de Despesa"), QStringLiteral("DESPESA/DUPLICATA"),
                                           QStringLiteral("DETALHE COBRANÇA"), QStringLiteral("OCF-CTRLEPF")});
        v->addWidget(TABFIN_DESPESA);
        ui::Frame* f = pageFrame(TABFIN_DESPESA, 1, QStringLiteral("FRADESPESA_DUPLICATA"), QStringLiteral("DESPESA/DUPLICATA"));
        QGridLayout* g = grid(f, 3);
        cell(g, 0, 0, QStringLiteral("NR DESPESA"), QStringLiteral("LBLNR_DESPESA"));
    }
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::buildForecasts(QWidget* page) {
    auto* v = new QVBoxLayout(page);
    v->setContentsMargins(4, 4, 4, 4);
    FRAPREVISAO_SEL = new ui::Frame(QStringLiteral("FRAPREVISAO_SEL"), page, QStringLiteral("PREVISÕES DO FORNECEDOR"));
    v->addWidget(FRAPREVISAO_SEL);
    {
        auto* g = new QGridLayout(FRAPREVISAO_SEL);
        FRAINFOSEL = new ui::Frame(QStringLiteral("FRAINFOSEL"), FRAPREVISAO_SEL, QStringLiteral("DETALHE DO ITEM SELECIONADO"));
        auto* h = new QGridLayout(FRAINFOSEL);
        h->addWidget(caption(FRAINFOSEL, QStringLiteral("ITEM SELECIONADO")), 0, 0);
        h->addWidget(value(QStringLiteral("LBLITEMSEL"), FRAINFOSEL), 0, 1);
        h->addWidget(value(QStringLiteral("LBLDATA_INFO"), FRAINFOSEL), 0, 2);
        h->addWidget(value(QStringLiteral("LBLFORNECEDOR_INFO"), FRAINFOSEL), 0, 3);
        BTANULARSEL = new ui::CommandButton(QStringLiteral("BTANULARSEL"), FRAINFOSEL, QStringLiteral("Anular"));
        BTANULARSEL->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
        BTDETALHAR = new ui::CommandButton(QStringLiteral("BTDETALHAR"), FRAINFOSEL, QStringLiteral("Detalhar"));
        h->addWidget(BTANULARSEL, 0, 4);
        h->addWidget(BTDETALHAR, 0, 5);
        h->setColumnStretch(3, 3);
        h->setColumnStretch(2, 1);
        auto* count = caption(FRAPREVISAO_SEL, QStringLiteral("TOTAL DE ITEMS"));
        count->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));
        // The selection panel above the grid, the item count below it.
        g->addWidget(FRAINFOSEL, 0, 0, 1, 3);
        GRIDPREVFOR = new ui::FlexGrid(QStringLiteral("GRIDPREVFOR"), FRAPREVISAO_SEL, 1, 1);
        g->addWidget(GRIDPREVFOR, 1, 0, 1, 3);
        g->setRowStretch(1, 1);
        g->addWidget(count, 2, 0);
        g->addWidget(value(QStringLiteral("LBLITEM"), FRAPREVISAO_SEL), 2, 1);
        g->setColumnStretch(2, 1);
    }
    FRAPREVISAO = new ui::Frame(QStringLiteral("FRAPREVISAO"), page, QStringLiteral("PREVISÃO TECNICA DE CONSERTO"));
    v->addWidget(FRAPREVISAO);
    {
        QGridLayout* g = grid(FRAPREVISAO, 3);
        auto cell = [this, g](int row, int col, const QString& title, const QString& name, int span = 1) {
            g->addWidget(caption(FRAPREVISAO, title), row * 2, col, 1, span);
            g->addWidget(value(name, FRAPREVISAO), row * 2 + 1, col, 1, span);
        };
        cell(0, 0, QStringLiteral("DATA INFO:"), QStringLiteral("LBLDT_INFO"));
        cell(0, 1, QStringLiteral("INFORMADO POR FUNCIONARIO DO FORNECEDOR"), QStringLiteral("LBLFORINFORMOU_PREVISAO"), 2);
        cell(1, 0, QStringLiteral("OBSERVAÇÃO DO FORNECEDOR"), QStringLiteral("LBLOBS_PRTF"), 3);
        ui::Label* obs = L(QStringLiteral("LBLOBS_PRTF"));
        obs->setMinimumHeight(ui::twips(1200));
        obs->setWordWrap(true);
        obs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cell(2, 0, QStringLiteral("DATA PREVISTA:"), QStringLiteral("LBLDT_PRTF"));
        cell(2, 1, QStringLiteral("TIPO DE INFORMAÇÃO:"), QStringLiteral("LBLMEIO_INFO"), 2);
        cell(3, 0, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_PREVFOR"), 2);
        BTANULA_INFO = new ui::CommandButton(QStringLiteral("BTANULA_INFO"), FRAPREVISAO, QStringLiteral("Anular"));
        BTANULA_INFO->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
        g->addWidget(BTANULA_INFO, 7, 2);
        value(QStringLiteral("LBLNR_PRTF"), FRAPREVISAO, false);
        value(QStringLiteral("LBLcMinfo"), FRAPREVISAO, false);
    }
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::clearRecord() {
    for (ui::Label* l : m_values) l->setCaption(QString());
    for (ui::TextBox* t : m_texts) t->clear();
    for (ui::ComboBox* c : m_combos) c->setText_(QString());
    for (ui::MaskEdBox* m : m_masks) m->setText(m->emptyText());
    LBLSPK->setCaption(QString());
    L(QStringLiteral("LBLSITITEM"))->setBackColor(kWhite);
    GRIDRELENVIO->Clear();
    GRIDPREVFOR->Clear();
    FLAG_RETORNO = FLAG_RMA = FLAG_PREVFOR = FLAG_DESPESA = QStringLiteral("N");
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (state() != S_INICIAR) return;
        CMBOPCAO->Clear();
        for (const QString& t : {QStringLiteral("OS"), K_SERIE, K_CTRLI}) CMBOPCAO->AddItem(t);
        CMBOPCAO->setText_(K_CTRLI);
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(state() != S_INICIAR);
        BTAJUDA->setVisible(true);
        restHelpWithoutScreen();
    });
}

void CTRLEPROD_FRMCTRLEPF_DETALHE::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const QString t = CMBOPCAO->Text();
        if (t.isEmpty()) return;
        TXTNUMERO->setVisible(false);
        LBLMOSTRARNR->setVisible(true);
        TXTNUMERO->clear();
        FRACONTROLE->setVisible(false);
        FRASITREG->setVisible(true);
        chooseListed(t);
    });
}

TESRON_REGISTER_FORM(CTRLEPROD_FRMCTRLEPF_DETALHE)
