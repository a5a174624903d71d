/*
 * Runs the pre-invoice lookup screen, where the step code held in LBLPKE decides which input is
 * offered and how a key is checked. A typed number, a typed service-order key or a clicked list
 * row moves the screen to the kSel state, is checked by validate and, when admitted, goes on to
 * INICIAR_TELA. MOSTRAR_DADOS fills the header labels from the pre-invoice number, and a page plan
 * shows the tabs that suit the step and status. Labels carry the state between these stages, above
 * all LBLNR_FISCAL, LBLRMX, LBLSPK and LBLPKE, so the order in which they are written matters.
 */
#include "fiscal/VIZOR_FRMCSTAR_PRENOTAFISCAL.h"
#include "forms/Refusals.h"
#include "panels/OrderKeys.h"
#include "forms/GridFill.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/PreInvoiceQuery.h"
#include "panels/RmxItemGrid.h"
#include "panels/SearchHost.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Ui.h"
#include "rules/preinvoice/PreInvoiceRules.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"

TESRON_REGISTER_FORM(VIZOR_FRMCSTAR_PRENOTAFISCAL)

namespace {

const QString kTitle = QStringLiteral("CSTAR PRENOTA");
const QString kIniciar = QStringLiteral("INICIAR"), kInformar = QStringLiteral("INFORMAR"), kRelacionar = QStringLiteral("RELACIONAR"),
              kSel = QStringLiteral("SEL");
const QString kNrFiscal = QStringLiteral("NR FISCAL"), kRmx = QStringLiteral("RMX");
// These step codes are compared with the caption of LBLPKE and also looked up in the process table
// by IDENTIFICAR_FORMULARIO, so they have to match the codes stored there.
constexpr int kByNumber = 6490, kByOrder = 6491;
constexpr int kFormCode = 545;

// The key kinds of the service-order box, as this screen takes them: the serial takes every
// key but comma, full stop and the label's "P"; no kind completes or refuses the key itself.
QList<viewer::KeyKind> orderKinds() {
    // The order of this list matters, because the serial's own rule is set below through index 2.
    // TXTNUMERO_KeyPress looks up these same three codes and uses the result without a check, so
    // none may be dropped here alone.
    QList<viewer::KeyKind> k = orderkey::kinds({"OS", "CTRLI", "SERIE"});
    for (viewer::KeyKind& kind : k) kind.completesLabel = kind.refusesLetterAlone = false;
    k[2].labelLetter = false;
    return k;
}

} // namespace

VIZOR_FRMCSTAR_PRENOTAFISCAL::VIZOR_FRMCSTAR_PRENOTAFISCAL()
    : FormFrame({.title = kTitle, .formCode = kFormCode, .copiesContext = false /* it reads no caller context */}) {
    setWindowTitle(QStringLiteral("CONSULTAR PRENOTA FISCAL - RMX"));
    // The controls have to exist before the rest of the constructor: the key box, the panels, the
    // states and the plan take pointers to what placeControls creates.
    placeControls();
    m_key = std::make_unique<viewer::KeyBox>(TXTNUMERO, LBLMOSTRAOS, orderKinds(), true);
    // The key box and the key filter share this one counter of label letters. Wherever TXTNUMERO
    // is emptied the counter is set back to 0 as well, or the letter would count as already typed
    // in an empty box.
    m_key->countLettersIn(&typedP);

    // CMBOPCAO is registered on its own although it sits inside FRAOPCAO, because the start state
    // shows the frame without it. FRAAGRUPAMENTO is registered but named by no state.
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(CMBOPCAO), static_cast<QWidget*>(FRAOS),
                       static_cast<QWidget*>(FRAITEMS), static_cast<QWidget*>(LBLMSGCANCELAR), static_cast<QWidget*>(FRACONTROLE),
                       static_cast<QWidget*>(GRIDDADOS), static_cast<QWidget*>(TABGERAL), static_cast<QWidget*>(FRAAGRUPAMENTO)})
        addPanel(w);
    // FRAOS and FRACONTROLE occupy the same place inside FRAOPCAO, so no state may list both.
    // FRAITEMS is listed for kInformar, but that state's work hides it again until a list has been
    // loaded.
    setStates({
        {kIniciar, QString(), {FRAOPCAO, GRIDDADOS}, {}, QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA")},
        {kInformar, QString(), {FRAOPCAO, CMBOPCAO, FRAOS, FRAITEMS, GRIDDADOS}, {}, QString(), nullptr, {FRAOS}},
        {kRelacionar, QString(), {FRAOPCAO, FRACONTROLE, GRIDDADOS}, {}, QString(), nullptr, {FRACONTROLE}},
        {kSel, QString(), {TABGERAL}},
    });
    // Only the start has a help line.
    setStateWork({
        {kIniciar, [this] { AJUSTAR_GRIDFISCAL(); }},
        {kInformar, [this] {
             LBLAJUDA->setVisible(false);
             // Also takes the totals of an earlier list out of sight and sets their counters to 0.
             AJUSTAR_GRIDFISCAL();
             // The state starts on the pre-invoice number; calling the click handler gives FRAOS
             // the matching caption and empties the number box.
             CMBOPCAO->setText_(kNrFiscal);
             CMBOPCAO_Click();
         }},
        {kRelacionar, [this] {
             LBLAJUDA->setVisible(false);
             OPTCTRLI_Click();
         }},
        {kSel, [this] {
             LBLAJUDA->setVisible(false);
             // The pages are hidden first so that none shown for the previous record stays. Tab 1,
             // the pre-invoice with its items, is the page both lookup steps show.
             viewer::hideAll(m_plan);
             viewer::showRecord(m_plan);
             TABGERAL->setTab(1);
         }},
    });
    // What the record shows, by step and status: the pre-invoice with its items, and the
    // expedition stamps past separation for a number or an RMX typed. The pages nothing of the
    // query fills stay out of sight: the NF-e data and its referenced documents, the packaging
    // details, the receipt and packaging pages, the exit control, the fiscal and statistics pages.
    auto step = [this] { return LBLPKE->Caption().toInt(); };
    // These conditions read LBLPKE when they are called, not when the plan is built, so one plan
    // made in the constructor follows each later change of step.
    auto ours = [step] { return step() == kByNumber || step() == kByOrder; };
    auto none = [] { return false; };
    // A row names a strip, a page, the controls on it, the condition for showing it and the work
    // to do then. The expedition page needs a lookup by number and a status above 502: status 503
    // shows it, 502 does not, and a lookup by service order does not show it at any status.
    m_plan = {
        {TABGERAL, 0, {}, none, nullptr},
        {TABGERAL, 1, {FRAPRODUTO_CSTA}, ours, [this] {
             // The items are read by the RMX in LBLRMX, so the header has to be loaded before the
             // plan is shown.
             FRAPRODUTO_CSTA->setEnabled(true);
             CARREGAR_GRIDCSTA_PRODUTO();
         }},
        {TABGERAL, 2, {FRAEMBALAGEM}, none, nullptr},
        {TABGERAL, 3, {}, none, nullptr},
        {TABGERAL, 4, {}, none, nullptr},
        {TABGERAL, 5, {TABDEREC, TABEXP, FRAEXP_SEPARARPRNF, FRAEXP_REGISTRO}, [this, step] { return step() == kByNumber && pastThreshold(); }, nullptr},
        {TABDEREC, 0, {}, none, nullptr},
        {TABDEREC, 1, {}, none, nullptr},
        {TABEXP, 3, {}, none, nullptr},
        {TABGERAL, 6, {TABESTOQUE}, none, nullptr},
        {TABGERAL, 7, {}, none, nullptr},
        {TABGERAL, 8, {}, none, nullptr},
    };

    // Setting the key to 0 discards it, so both combos accept a choice from their list but no
    // typing.
    CMBOPCAO->KeyPress = [this](int& k) { proc(QStringLiteral("CMBOPCAO_KeyPress"), [&k] { k = 0; }); };
    CMBSEL->KeyPress = [this](int& k) { proc(QStringLiteral("CMBSEL_KeyPress"), [&k] { k = 0; }); };
    TESRON_ON(Click, GRIDDADOS, GRIDGERAL);
}

// Works in three passes: the option panel and its inputs, then the grids and tab strips, which are
// built directly, then one list that places those and adds the record's own controls. A row of
// kind Existing refers by name to a control made earlier, so the passes cannot be swapped.
void VIZOR_FRMCSTAR_PRENOTAFISCAL::placeControls() {
    using K = Kind;
    const QString opcao = QStringLiteral("FRAOPCAO"), os = QStringLiteral("FRAOS"), itens = QStringLiteral("FRAITEMS"),
                  controle = QStringLiteral("FRACONTROLE");
    setControls({
        {K::Frame, Name(opcao, FRAOPCAO), {}, 120, 60, 11760, 2460, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), opcao, 120, 300, 6000, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), opcao, 6240, 300, 2400, 315},
        {K::Frame, Name(os, FRAOS), opcao, 120, 720, 11520, 1620, QStringLiteral("INFORME O NR DA PRENOTA E TECLE ENTER")},
        {K::TextBox, TESRON_MEMBER(TXTPREFISCAL, KeyPress), os, 120, 360, 3000, 315, QStringLiteral("NR DA PRENOTA")},
        {K::Label, TESRON_MEMBER(LBLMSGCANCELAR), os, 120, 800, 3000, 255, QStringLiteral("CANCELAR")},
        {K::Frame, Name(itens, FRAITEMS), os, 3360, 240, 4200, 1200, QStringLiteral("PRENOTAS -TOTAL DE ITENS")},
        {K::Label, {}, itens, 120, 300, 1900, 255, QStringLiteral("PRENOTAS")},
        {K::Label, TESRON_MEMBER(LBLITG), itens, 120, 600, 1900, 315},
        {K::Label, {}, itens, 2160, 300, 1900, 255, QStringLiteral("ITENS")},
        {K::Label, TESRON_MEMBER(LBLITEM_PRNF), itens, 2160, 600, 1900, 315},
        {K::Frame, Name(controle, FRACONTROLE), opcao, 120, 720, 11520, 1620},
        {K::Option, TESRON_MEMBER(OPTOS, Click), controle, 120, 300, 1000, 255, QStringLiteral("OS")},
        {K::Option, TESRON_MEMBER(OPTCTRLI, Click), controle, 1200, 300, 1100, 255, QStringLiteral("CTRLI")},
        {K::Option, TESRON_MEMBER(OPTSERIE, Click), controle, 2400, 300, 1400, 255, QStringLiteral("NR.SERIE")},
        {K::Label, TESRON_MEMBER(LBLMSGAJUDAOS), controle, 4000, 300, 7300, 255, QStringLiteral("INFORME O NUMERO E TECLE ENTER")},
        {K::Label, TESRON_MEMBER(LBLMOSTRAOS), controle, 120, 700, 3600, 315, QStringLiteral("ORDEN DE SERVIÇO")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), controle, 3840, 700, 4000, 315},
        {K::Field, TESRON_MEMBER(LBLOS), opcao},
        {K::Field, TESRON_MEMBER(LBLNR_FISCAL)},
    });

    // The open pre-invoices' list sits under the option panel, above the buttons; the record's
    // tabs over both, their inner strips and grids made here and placed by the list below.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this, 1, 11);
    // The position of a caption is the page number used by the plan, by page() below and by
    // setTab. A caption inserted in the middle shifts the pages after it and means changing those
    // numbers as well.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Nota Fiscal"), QStringLiteral("Prenota"), QStringLiteral("Razão"), QStringLiteral("Produto(s)"),
                                 QStringLiteral("Transporte"), QStringLiteral("Vizor"), QStringLiteral("Estoque"), QStringLiteral("Fiscal"),
                                 QStringLiteral("Estatisticas")});
    TABDADOS = new ui::TabStrip(QStringLiteral("TABDADOS"), TABGERAL->page(0), {QStringLiteral("NFe"), QStringLiteral("Referencia de Documentos Fiscais")});
    // An inner strip is built on a page of its outer strip, so TABGERAL comes first, then
    // TABDEREC, then the strips inside it.
    TABDEREC = new ui::TabStrip(QStringLiteral("TABDEREC"), TABGERAL->page(5),
                                {QStringLiteral("Recebimento"), QStringLiteral("Embalagem"), QStringLiteral("Expedição")});
    new ui::TabStrip(QStringLiteral("TABRECEBIMENTO"), TABDEREC->page(0), {QStringLiteral("RMERC"), QStringLiteral("Ctrle de Entrada")});
    TABEXP = new ui::TabStrip(QStringLiteral("TABEXP"), TABDEREC->page(2),
                              {QStringLiteral("Liberação RMX"), QStringLiteral("Separar Prenota"), QStringLiteral("Liberação da NFe"),
                               QStringLiteral("Ctrle de Saida")});
    TABESTOQUE = new ui::TabStrip(QStringLiteral("TABESTOQUE"), TABGERAL->page(6),
                                  {QStringLiteral("SEPARAR PEDIDO"), QStringLiteral("EMISSÃO NF"), QStringLiteral("LIBERAÇÃO DO RMX")});
    // No member keeps this grid; the control list below finds it by its name, as it does
    // TABRECEBIMENTO.
    new ui::FlexGrid(QStringLiteral("GRIDRefDF"), this, 1, 2);
    GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), this, 1, 24);
    GRIDGERAL = new ui::FlexGrid(QStringLiteral("GRIDGERAL"), this, 1, 2);

    // A parent written as strip/number means that page of the strip, so page(5) gives TABGERAL/5.
    auto page = [](int i) { return QStringLiteral("TABGERAL/%1").arg(i); };
    const QString ref = QStringLiteral("FRADADOSNFe_REF"), head = QStringLiteral("FRAPRENOTA"), produtos = QStringLiteral("FRAPRODUTO_CSTA"),
                  separar = QStringLiteral("FRAEXP_SEPARARPRNF"), agrupamento = QStringLiteral("FRAAGRUPAMENTO");
    QList<Control> c = {
        {K::Existing, QStringLiteral("GRIDDADOS"), {}, 120, 2640, 11760, 4740},
        {K::Existing, QStringLiteral("TABGERAL"), {}, 120, 60, 11760, 7320},
        // Tab 0: the NF-e data and its referenced documents (other modules fill them).
        {K::Existing, QStringLiteral("TABDADOS"), page(0), 60, 60, 11580, 6780},
        {K::Frame, QStringLiteral("FRADADOSNFe_NFe"), QStringLiteral("TABDADOS/0"), 60, 60, 11340, 6240},
        {K::Frame, ref, QStringLiteral("TABDADOS/1"), 60, 60, 11340, 6240},
        {K::Existing, QStringLiteral("GRIDRefDF"), ref, 120, 300, 11100, 5700},
        // Tab 1: the header, then the RMX's items.
        {K::Frame, head, page(1), 60, 60, 11580, 3800},
    };
    struct Field {
        const char* name;
        const char* heading;
        int l, t, w;
    };
    // One entry makes two controls, a caption at the given top and its value 260 lower. LBLCRS,
    // for example, has its caption at 900 and its value at 1160. Rows are 720 apart; the last
    // value ends at 3060 + 260 + 315 = 3635, within the frame's 3800, and a row's right edge
    // reaches at most 11440 of 11580. The names must be those the header record binds.
    const Field fields[] = {
        {"LBLNR_FISCAL", "NR PRNF-S", 120, 180, 1300},   {"LBLPRNF", "PRNF", 1540, 180, 700},
        {"LBLNOME_PRENOTA", "TIPO DE PRENOTA", 2360, 180, 3000}, {"LBLQTD_IPRNF", "ITENS", 5480, 180, 900},
        {"LBLDT_EM", "EMISSÃO", 6500, 180, 1300},              {"LBLHR_EM", "HORA", 7920, 180, 1000},
        {"LBLNOME", "EMITIDO POR", 9040, 180, 2400},           {"LBLIDtRS", "TIPO", 120, 900, 700},
        {"LBLTIPO_RS", "TIPO DE RAZÃO", 940, 900, 1800},       {"LBLCRS", "CRS", 2860, 900, 1000},
        {"LBLRAZAO_SOCIAL", "RAZÃO SOCIAL", 3980, 900, 4200},  {"LBLCMZ", "CMZ", 8300, 900, 1000},
        {"LBLNR_LACRE", "PROX. LACRE", 9420, 900, 2020},      {"LBLCNOP", "CNOP", 120, 1620, 1000},
        {"LBLNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO", 1240, 1620, 4100},
        {"LBLSPK", "SPK", 5460, 1620, 700},                    {"LBLSTATUS", "STATUS", 6280, 1620, 5160},
        // Freight takes two rows: its captions and texts are the longest ("ENTREGA C/FRETE-INCLUSO N.FISCAL").
        {"LBLMODFRETE", "MOD", 120, 2340, 500},                {"LBLMODALIDADE_FRETE", "MODALIDADE DO FRETE", 740, 2340, 2600},
        {"LBLcFRETE", "FRETE", 3460, 2340, 600},               {"LBLNOME_FRETE", "TIPO DE FRETE", 4180, 2340, 5000},
        {"LBLcTP", "CTP", 9300, 2340, 900},                    {"LBLTRANSPORTADORA", "TRANSPORTADORA", 120, 3060, 5000},
        {"LBLNR_DF", "NFe", 5240, 3060, 2400},
    };
    // The holders the form already has (the pre-invoice in view, the status) show here too.
    const QStringList holders = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLSPK")};
    // LBLNR_FISCAL and LBLSPK are placed as existing controls, since a second label of the same
    // name would make lookups by name ambiguous.
    for (const Field& f : fields) {
        const QString name = QString::fromLatin1(f.name);
        c << Control{K::Label, {}, head, f.l, f.t, f.w, 255, QString::fromUtf8(f.heading)}
          << Control{holders.contains(name) ? K::Existing : K::Box, name, head, f.l, f.t + 260, f.w, 315};
    }
    c += QList<Control>{
        {K::Frame, Name(produtos, FRAPRODUTO_CSTA), page(1), 60, 3920, 11580, 2940},
        {K::Existing, QStringLiteral("GRIDPEDIDO"), produtos, 120, 200, 11340, 2180},
        {K::Label, {}, produtos, 120, 2500, 1500, 255, QStringLiteral("TOTAL DE ITEMS")},
        {K::Label, TESRON_MEMBER(LBLTOTALITEMS), produtos, 1680, 2500, 1200, 255},
        {K::Label, {}, produtos, 3000, 2500, 1500, 255, QStringLiteral("QTDE ITEMS")},
        {K::Label, TESRON_MEMBER(LBLQTDEITEMS), produtos, 4560, 2500, 1200, 255},

        // Tab 2 ("DETALHES" past separation): the packaging; tab 5: receipt, packaging, expedition.
        {K::Frame, TESRON_MEMBER(FRAEMBALAGEM), page(2), 60, 60, 11580, 6780, QStringLiteral("EMBALAGEM")},
        {K::Existing, QStringLiteral("TABDEREC"), page(5), 60, 60, 11580, 6780},
        {K::Existing, QStringLiteral("TABRECEBIMENTO"), QStringLiteral("TABDEREC/0"), 60, 60, 11340, 6240},
        {K::Existing, QStringLiteral("TABEXP"), QStringLiteral("TABDEREC/2"), 60, 60, 11340, 6240},
        {K::Frame, QStringLiteral("FRAEXP_LIBERARRMX"), QStringLiteral("TABEXP/0"), 60, 60, 11100, 5700, QStringLiteral("LIBERAÇÃO DO RMX")},
        {K::Box, QStringLiteral("LBLFC_DT_HR_LRMX"), QStringLiteral("FRAEXP_LIBERARRMX"), 120, 560, 10800, 315},
        {K::Frame, Name(separar, FRAEXP_SEPARARPRNF), QStringLiteral("TABEXP/1"), 60, 60, 11100, 5700, QStringLiteral("DETALHE DA SEPARAÇÃO DA PRENOTA")},
        {K::Label, {}, separar, 120, 300, 6000, 255, QStringLiteral("SEPARADO POR - DATA - HORA")},
        {K::Box, QStringLiteral("LBLFC_DT_HR_SPRNF"), separar, 120, 560, 10800, 315},
        {K::Label, {}, separar, 120, 1000, 6000, 255, QStringLiteral("OBSERVAÇÃO")},
        {K::Box, QStringLiteral("LBLOBS_SPRNF"), separar, 120, 1260, 10800, 315},
        {K::Frame, TESRON_MEMBER(FRAEXP_REGISTRO), QStringLiteral("TABEXP/2"), 60, 60, 11100, 5700, QStringLiteral("LIBERAÇÃO DA NFe")},
        {K::Box, QStringLiteral("LBLFC_DT_HR_RNF"), QStringLiteral("FRAEXP_REGISTRO"), 120, 560, 10800, 315},

        // Tab 6: the stock steps; tabs 7 and 8 as designed.
        {K::Existing, QStringLiteral("TABESTOQUE"), page(6), 60, 60, 11580, 6780},
        {K::Frame, QStringLiteral("FRASEPARAR"), QStringLiteral("TABESTOQUE/0"), 60, 60, 11340, 6240},
        {K::Frame, QStringLiteral("FRAEMISSAONF"), QStringLiteral("TABESTOQUE/1"), 60, 60, 11340, 6240},
        {K::Frame, QStringLiteral("FRALIBERARRMX"), QStringLiteral("TABESTOQUE/2"), 60, 60, 11340, 6240},
        {K::Frame, QStringLiteral("FRAFISCAL"), page(7), 60, 60, 11580, 6780, QStringLiteral("RMX")},
        {K::Frame, QStringLiteral("FRAESTATISTICAS"), page(8), 60, 60, 11580, 6780},

        // The grouping frame no state shows: its grid and the header's holder labels.
        {K::Frame, Name(agrupamento, FRAAGRUPAMENTO), {}, 120, 2640, 11760, 4740, QStringLiteral("AGRUPAMENTO DE MERCADORIA")},
        {K::Existing, QStringLiteral("GRIDGERAL"), agrupamento, 120, 300, 11400, 4200},
    };
    // These holders are not seen, but the header and issuer records fill most of them by name and
    // the code reads some back. LBLIDtCTRLS must stay in the list: MOSTRAR_DADOS writes to the
    // label it finds without testing for null.
    for (const Name& n : std::initializer_list<Name>{TESRON_MEMBER(LBLRMX), "LBLIDtransp", "LBLIDtOFE", "LBLcPART", "LBLIDtCTRLS", "LBLIDmDF", "LBLOFE",
                                                    "LBLcRT", "LBLcTF", "LBLSERIE_NF", "LBLCNPJ_EMIT", "LBLcUFE"})
        c << Control{K::Field, n, agrupamento};
    c << Control{K::Existing, QStringLiteral("BtSair"), {}, 0, 0, 0, 0, QStringLiteral("&Sair")}
      << Control{K::Existing, QStringLiteral("BTAJUDA"), {}, 0, 0, 0, 0, QStringLiteral("AJUDA")};
    setControls(c);

    OPTCTRLI->setValue(true);
    // Both labels were made as holders before the header was laid out, so they are made visible
    // and framed here to sit among the header's boxes.
    for (ui::Label* v : {LBLNR_FISCAL, LBLSPK}) {
        v->setVisible(true);
        v->setFrameShape(QFrame::Panel);
    }
    const QString tip = QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO");
    // Captions were created without a name, which is how this loop tells them from the named value
    // labels beside them; naming a caption would cost it its tip.
    for (ui::Label* l : FRAPRODUTO_CSTA->findChildren<ui::Label*>(QString(), Qt::FindDirectChildrenOnly))
        if (l->objectName().isEmpty()) l->setToolTip(tip);
    FRAAGRUPAMENTO->setVisible(false);
}

// A label that does not exist reads as an empty caption, which callers turn into 0 or treat as
// nothing held.
QString VIZOR_FRMCSTAR_PRENOTAFISCAL::cap(const QString& name) const {
    const auto* l = findChild<ui::Label*>(name);
    return l ? l->Caption() : QString();
}

// A step other than the two lookups keeps the screen in its current state.
QString VIZOR_FRMCSTAR_PRENOTAFISCAL::stateForStep(qint64 pke) const {
    if (pke == kByOrder) return kRelacionar;
    if (pke == kByNumber) return kInformar;
    return state();
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        CMBOPCAO->setText_(QString());
        TXTPREFISCAL->clear();
        TXTNUMERO->clear();
        typedP = 0;
        nextSeal = 0;
    });
}

// Several procedures can carry this form code, so the query asks for one with at least one active
// step among the two lookups and takes the lowest PRC. For instance, a procedure without step 6490
// or 6491 is passed over even if its PRC is lower.
void VIZOR_FRMCSTAR_PRENOTAFISCAL::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QString::number(kFormCode));
        // The form code is shared with the own incoming NF-e viewer: this screen's procedure is
        // the one whose steps are the pre-invoice query's.
        QString name;
        qint64 prc = 0;
        {
            // The inner block ends the VANTORIS_DOC connection scope before the lookups and the
            // combo load that follow.
            shared::ConnectionScope conn(QStringLiteral("VANTORIS_DOC"));
            db::Recordset rs(QStringLiteral("SELECT P.PRC, P.NOME_PROCEDIMENTO FROM vantoris_doc_ast_procedimento P WHERE P.CFS = ? AND P.SIT_REG = 'E'"
                                            " AND EXISTS (SELECT 1 FROM vantoris_doc_pke_processo K WHERE K.PRC = P.PRC AND K.SIT_REG = 'E'"
                                            " AND K.PKE IN (?, ?)) ORDER BY P.PRC LIMIT 1"),
                             {kFormCode, kByNumber, kByOrder});
            if (!rs.EOF_()) {
                prc = rs[QStringLiteral("PRC")].toLong();
                name = rs[QStringLiteral("NOME_PROCEDIMENTO")].toString();
            }
        }
        // A PRC of 0 means that no procedure matched; the name is then taken from the form code
        // alone and the PRC from that name.
        if (prc == 0) {
            name = OBTER_NOME_PROCEDIMENTO(kFormCode);
            prc = OBTER_PRC(name);
        }
        LBLSELECAO->setCaption(name);
        // LBLPRC is written before the combo is loaded, because the loader is handed that label as
        // its filter.
        LBLPRC->setCaption(QString::number(prc));
        CMBSEL->Clear();
        CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // CMBOPCAO belongs to kInformar alone, so in other states its list is left as it is. The
        // two texts added are the constants that the handlers and validate compare with.
        if (state() != kInformar) return;
        CMBOPCAO->Clear();
        CMBOPCAO->AddItem(kNrFiscal);
        CMBOPCAO->AddItem(kRmx);
    });
}

bool VIZOR_FRMCSTAR_PRENOTAFISCAL::pastThreshold() const {
    const int spk = cap(QStringLiteral("LBLSPK")).toInt();   // empty counts as 0
    // The limit itself is not past: a lookup by service order needs 515 or more, any other step
    // 503 or more. An empty status counts as 0 and is below both.
    return spk > (LBLPKE->Caption().toInt() == kByOrder ? 514 : 502);
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const QString o = CMBOPCAO->Text();
        if (o.isEmpty()) return;
        if (o == kRmx) FRAOS->setCaption(QStringLiteral("INFORME O RMX E TECLE ENTER"));
        else if (o == kNrFiscal) FRAOS->setCaption(QStringLiteral("INFORME O PRNF-S E TECLE ENTER"));
        // A number typed for one kind must not be read as the other, so the box is emptied with
        // each choice. Focus is set only when the box can be seen, since this handler also runs
        // from the state's work.
        TXTPREFISCAL->clear();
        if (TXTPREFISCAL->isVisibleTo(this)) TXTPREFISCAL->setFocus();
    });
}

// ---- The lookup ----

void VIZOR_FRMCSTAR_PRENOTAFISCAL::OPTOS_Click() {
    proc(QStringLiteral("OPTOS_Click"), [this] { m_key->choose(QStringLiteral("OS"), state() != kIniciar && TXTNUMERO->isVisibleTo(this)); });
}

// Serves the option button and also the entry into kRelacionar, and passes false in both cases;
// the handlers for OS and SERIE work out that argument from the state and the box's visibility.
void VIZOR_FRMCSTAR_PRENOTAFISCAL::OPTCTRLI_Click() {
    proc(QStringLiteral("OPTCTRLI_Click"), [this] { m_key->choose(QStringLiteral("CTRLI"), false); });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::OPTSERIE_Click() {
    proc(QStringLiteral("OPTSERIE_Click"), [this] { m_key->choose(QStringLiteral("SERIE"), state() != kIniciar && TXTNUMERO->isVisibleTo(this)); });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&key, this] {
        if (key != keys::Enter) {
            // The keys follow the option button selected, whatever kind the label names.
            const char* code = OPTOS->Value() ? "OS" : OPTSERIE->Value() ? "SERIE" : "CTRLI";
            // The filter returns the key to use in place of the one typed, and counts label
            // letters in typedP.
            key = viewer::filterKey(*viewer::kindIn(m_key->kinds(), QString::fromLatin1(code)), key, &typedP);
            return;
        }
        key = 0;
        if (m_key->enterStops()) return;
        // The state has to change before the check, because validate admits anything outside kSel;
        // checked first, an unknown key would go through.
        setState(kSel);
        if (check().refused()) {
            emptiedAfterRefusal();
            return;
        }
        INICIAR_TELA();
    });
}

// A refused key is typed again from the start: its label's letter is taken again.
void VIZOR_FRMCSTAR_PRENOTAFISCAL::emptiedAfterRefusal() {
    TXTNUMERO->clear();
    typedP = 0;
    if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::TXTPREFISCAL_KeyPress(int& key) {
    proc(QStringLiteral("TXTPREFISCAL_KeyPress"), [&key, this] {
        // Backspace is let through before the digit test, which would otherwise discard it.
        if (key == keys::Backspace) {
            typedP = 0;
            return;
        }
        if (key != keys::Enter) {
            if (!keys::isDigit(key)) key = 0;
            return;
        }
        // Enter is used up here, so the box does not handle it as well; an empty box then ends the
        // lookup without changing the state.
        key = 0;
        const QString typed = TXTPREFISCAL->Text();
        if (typed.isEmpty()) return;
        setState(kSel);
        // A number no pre-invoice or RMX can carry is refused as one not found, never looked up.
        const auto number = parse::key(typed);
        if (!number) {
            rules::show(CMBOPCAO->Text() == kNrFiscal ? preInvoiceNotFound() : rmxNotFound());
            return;
        }
        // Written before the check, because the pre-invoice gate in validate reads this label and
        // not the box. For an RMX the label gets the pre-invoice that belongs to it: if RMX 120
        // belongs to pre-invoice 4567, the label reads 4567 while the box still holds 120, which
        // validate then checks as the RMX.
        LBLNR_FISCAL->setCaption(QString::number(CMBOPCAO->Text() == kNrFiscal ? *number : OBTER_NR_FISCAL_RMX(*number)));
        if (check().refused()) return;
        INICIAR_TELA();
    });
}

// Decides whether the key entered may be opened, showing the refusal itself when it may not. How a
// key is checked depends on the step, and for step 6490 also on the choice in CMBOPCAO. Steps
// without a rule here are admitted.
step::InputCheck VIZOR_FRMCSTAR_PRENOTAFISCAL::validate() {
    if (state() != kSel) return step::InputCheck::admit();
    const int pke = LBLPKE->Caption().toInt();
    // A typed pre-invoice is one of our own outgoing ones.
    auto preInvoiceGate = [this, pke] {
        // The gate returns true when it has refused, so true leads to refuse() below. A caption
        // that is no usable number is refused as not found without calling the rule.
        const auto nr = parse::key(LBLNR_FISCAL->Caption());
        return rules::showRefusal(nr ? VALIDAR_PROCESSO_PRENOTA(pke, *nr, 0, 1, 55) : rules::Ruling(preInvoiceNotFound()));
    };
    if (pke == 493 || pke == 494 || pke == 496) return preInvoiceGate() ? step::InputCheck::refuse() : step::InputCheck::admit();
    if (pke == kByOrder) {
        // The order number is emptied first and then takes what the rule found, before the ruling
        // is tested, so LBLOS does not keep the order of an earlier lookup.
        LBLOS->setCaption(QString());
        const OsAdmission a = VALIDAR_PROCESSO_OS(pke, LBLMOSTRAOS->Caption(), TXTNUMERO->Text());
        LBLOS->setCaption(QString::number(a.nrOs));
        if (rules::showRefusal(a.ruling)) return step::InputCheck::refuse();
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // The way from service order to pre-invoice runs through the RMX: the active RMX record
        // that used the order gives the RMX, and the outgoing file of that RMX gives NR_FISCAL.
        db::Recordset rs(QStringLiteral("SELECT R.NR_FISCAL FROM FISCAL_ARQLF_ARQSAIDA R JOIN VIZOR_RMX_RELDADOS D ON D.RMX = R.RMX"
                                        " WHERE D.SIT_REG = 'E' AND D.OS_UTIL = ? LIMIT 1"),
                         {a.nrOs});
        if (!rs.EOF_()) LBLNR_FISCAL->setCaption(rs[QStringLiteral("NR_FISCAL")].toString());
        return step::InputCheck::admit();
    }
    if (pke == kByNumber) {
        if (CMBOPCAO->Text() == kNrFiscal) return preInvoiceGate() ? step::InputCheck::refuse() : step::InputCheck::admit();
        if (CMBOPCAO->Text() == kRmx) {
            const auto rmx = parse::key(TXTPREFISCAL->Text());
            return rules::showRefusal(rmx ? VERIFICAR_RMX(*rmx) : rules::Ruling(rmxNotFound())) ? step::InputCheck::refuse() : step::InputCheck::admit();
        }
    }
    return step::InputCheck::admit();
}

// ---- The header ----

void VIZOR_FRMCSTAR_PRENOTAFISCAL::MOSTRAR_DADOS() {
    // Without a pre-invoice number nothing is loaded, the issuer settings included. Otherwise the
    // issuer is loaded whether or not the header was found.
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const QString held = LBLNR_FISCAL->Caption();
        if (held.isEmpty()) return;
        const auto nr = parse::key(held);
        if (!nr || !viewer::load(this, preinvoice::header(), *nr)) {
            // The header record leaves its labels alone when no row is found, so LBLRMX would
            // still name the previous RMX and the item grid would read that one's items; 0
            // replaces it.
            LBLRMX->setCaption(QStringLiteral("0"));
        } else {
            // The seal comes from the label just filled; an empty one gives 0.
            nextSeal = cap(QStringLiteral("LBLNR_LACRE")).toLongLong();
            const auto prnf = parse::whole(cap(QStringLiteral("LBLPRNF")));
            // The control type is looked up only when the pre-invoice has a type, a party kind and
            // a party.
            if (prnf && !cap(QStringLiteral("LBLIDtRS")).isEmpty() && !cap(QStringLiteral("LBLCRS")).isEmpty())
                findChild<ui::Label*>(QStringLiteral("LBLIDtCTRLS"))->setCaption(OBTER_TIPO_PRENOTA(*prnf));
        }
        MOSTRAR_DADOS_FISCAIS();
    });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::MOSTRAR_DADOS_FISCAIS() {
    proc(QStringLiteral("MOSTRAR_DADOS_FISCAIS"), [this] { viewer::load(this, preinvoice::issuer(), login::registeredCompany()); });
}

// ---- The grids ----

void VIZOR_FRMCSTAR_PRENOTAFISCAL::AJUSTAR_GRIDPEDIDO() {
    proc(QStringLiteral("AJUSTAR_GRIDPEDIDO"), [this] { gridtable::layout(GRIDPEDIDO, rmxitems::columns()); });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::CARREGAR_GRIDCSTA_PRODUTO() {
    proc(QStringLiteral("CARREGAR_GRIDCSTA_PRODUTO"), [this] {
        if (LBLRMX->Caption().isEmpty()) return;
        AJUSTAR_GRIDPEDIDO();
        const auto rmx = parse::whole(LBLRMX->Caption());
        if (!rmx) return;
        const gridtable::Load items = rmxitems::load(GRIDPEDIDO, *rmx);
        if (items.rows.isEmpty()) return;
        // Rows and volumes are counted apart, and a null volume adds nothing: three rows with 2,
        // null and 5 give 3 in LBLTOTALITEMS and 7 in LBLQTDEITEMS.
        qint64 volumes = 0;
        for (const gridtable::DataRow& r : items.rows) volumes += r.number(QStringLiteral("QTD_VOL")).value_or(0);
        GRIDPEDIDO->setEnabled(true);
        LBLTOTALITEMS->setCaption(QString::number(items.rows.size()));
        LBLQTDEITEMS->setCaption(QString::number(volumes));
    });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::AJUSTAR_GRIDFISCAL() {
    proc(QStringLiteral("AJUSTAR_GRIDFISCAL"), [this] {
        FRAITEMS->setVisible(false);
        LBLMSGCANCELAR->setVisible(false);
        // CARREGAR_GRIDFISCAL adds to m_listedItems row by row, so without this reset a second
        // load would count on from the first.
        m_listed = 0;
        m_listedItems = 0;
        gridtable::layout(GRIDDADOS, preinvoice::listColumns());
    });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::CARREGAR_GRIDFISCAL() {
    proc(QStringLiteral("CARREGAR_GRIDFISCAL"), [this] {
        AJUSTAR_GRIDFISCAL();
        const SqlText sql = preinvoice::listQuery(LBLPKE->Caption().toLongLong());
        // Declared outside the block so that the rows outlive the connection scope, which has
        // ended by the time a message box waits for the user.
        gridtable::Load l;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            db::Recordset rs(sql.text, sql.params);
            l = gridtable::fill(GRIDDADOS, preinvoice::listColumns(), rs, preinvoice::kListLimit);
        }
        if (l.rows.isEmpty()) {
            ui::MsgBox(QStringLiteral("Não ocorreu Seleção de Dados !"), ui::vbOKOnly | ui::vbExclamation, QStringLiteral("ATENÇÃO"));
            return;
        }
        m_listed = int(l.rows.size());
        for (const gridtable::DataRow& r : l.rows) m_listedItems += r.number(QStringLiteral("QTD_IPRNF")).value_or(0);
        // Totals are shown for up to 799 rows; from 800 the message takes their place, since sums
        // over a limited list would not stand for the whole selection.
        if (m_listed >= preinvoice::kListLimit) {
            ui::MsgBox(QStringLiteral("CONSULTA LIMITADA AO MAXIMO DE 800 REGISTROS"), ui::vbOKOnly);
            return;
        }
        GRIDDADOS->setEnabled(true);
        FRAITEMS->setVisible(true);
        LBLITG->setCaption(QString::number(m_listed));
        LBLITEM_PRNF->setCaption(QString::number(m_listedItems));
    });
}

// A listed pre-invoice is looked up by its number, as if typed; the header row opens nothing.
void VIZOR_FRMCSTAR_PRENOTAFISCAL::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        const int row = GRIDDADOS->Row();
        // Row 0 is the header, and a click counts only in kInformar, the state whose input the
        // lines below fill in.
        if (row < 1 || row >= GRIDDADOS->Rows() || state() != kInformar) return;
        const QString nr = GRIDDADOS->TextMatrix(row, 0);
        if (nr.isEmpty()) return;
        // The choice is set before the number, so that a pre-invoice number is not taken for an
        // RMX when RMX was selected. The handler takes its key by reference and sets it to 0,
        // which is why Enter is passed in a variable.
        CMBOPCAO->setText_(kNrFiscal);
        TXTPREFISCAL->setText_(nr);
        int enter = keys::Enter;
        TXTPREFISCAL_KeyPress(enter);
    });
}

void VIZOR_FRMCSTAR_PRENOTAFISCAL::GRIDGERAL_Click() {
    proc(QStringLiteral("GRIDGERAL_Click"), [] {});
}
