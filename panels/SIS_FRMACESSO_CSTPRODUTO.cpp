/*
 * Lets the user search products in several ways and hands the chosen one back to the form that
 * opened the picker. The query kind in CMBCSTESTOQUE decides which search frame shows; its
 * handlers end in the product grid, or first in a lookup grid whose row starts a product search.
 * Clicking a product stores its CODPROD and moves the form from state INICIAR to SEL, where it can
 * be confirmed. Label captions carry the working values between these steps, so the order in which
 * they are filled and cleared matters.
 */
#include "panels/SIS_FRMACESSO_CSTPRODUTO.h"
#include "common/step/Parse.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "panels/ProductHandBack.h"
#include "platform/Ui.h"

#include <QFont>
#include <memory>

using namespace picker;

// These two captions of FRAGRID are also its mode switch: TXTPESQUISA_Change and LBLMNOME_Click
// compare the caption with them. Setting any other text on that frame would turn off searching
// while typing and stop the toggle.
const QString SIS_FRMACESSO_CSTPRODUTO::kModoEnter = QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER");
const QString SIS_FRMACESSO_CSTPRODUTO::kModoDigitar = QStringLiteral("GRID DIRETO - DIGITE -BUSCA DETALHADA");
const QString SIS_FRMACESSO_CSTPRODUTO::kTituloMsg = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");

namespace {

const QString kNenhumRegistro = QStringLiteral("NÃO FOI SELECIONADO NENHUM REGISTRO !");
const QString kNenhumItem = QStringLiteral("NÃO FOI LOCALIZADO NENHUM ITEM DA PESQUISA ");

// Kinds searched by a code typed into TXTCODIGOESTOQUE. They share one frame, and
// CMBCSTESTOQUE_Click adapts its caption and box width.
bool isCodeKind(const QString& k) {
    return k == QLatin1String("CODIGO") || k == QLatin1String("CODPROD") || k == QLatin1String("PARTNUMBER");
}

// Gives the label over the name box, and also serves as the test for a name search: a kind missing
// from the table yields an empty string, which CMBCSTESTOQUE_Click takes as "not searched by
// name".
QString nameCaption(const QString& k) {
    static const QHash<QString, QString> t = {
        {QStringLiteral("DIRETO GRID"), QStringLiteral("NOME DO PRODUTO")},
        {QStringLiteral("DG-MODELO"), QStringLiteral("NOME DO MODELO")},
        {QStringLiteral("DG-TITULO"), QStringLiteral("NOME DO TITULO")},
        {QStringLiteral("DG-GRUPO"), QStringLiteral("NOME DO GRUPO")},
        {QStringLiteral("DG-FABRICANTE"), QStringLiteral("NOME DO FABRICANTE")},
        {QStringLiteral("DG-MARCA"), QStringLiteral("NOME DA MARCA")},
    };
    return t.value(k);
}

// Kinds that need a PARTN from CMBPARTN as well as the typed part number.
bool isPartNumberKind(const QString& k) { return k == QLatin1String("PN CLIENTE") || k == QLatin1String("PN FORNECEDOR"); }

} // namespace

namespace {
const QString kPickerHelp = QStringLiteral(
    "DIGITE O NOME DO PRODUTO E TECLE ENTER,SE DESEJAR SELECIONE OUTRO TIPO DE PESQUISA,OU TECLE SAIR OU VOLTAR PARA SAIR DO "
    "FORMULARIO E VOLTAR AO FORMULARIO ANTERIOR");
} // namespace

SIS_FRMACESSO_CSTPRODUTO::SIS_FRMACESSO_CSTPRODUTO()
    : FormFrame({.title = QStringLiteral("CST PRODUTO"), .formCode = 228, .stopsIdle = true,
                 .cancelByState = true /* it goes back with "Voltar", never "Cancelar" */}) {
    setWindowTitle(QStringLiteral("CONSULTA DE PRODUTOS"));
    // Both controls come from the base frame and have no use here: the kind is chosen in
    // CMBCSTESTOQUE, and leaving goes through Voltar or Sair.
    CMBSEL->setVisible(false);
    BTCANCELAR->setVisible(false);

    using K = Kind;
    // Existing entries only place and caption a control that has already been created; the other
    // kinds create the control and store it in the named member.
    setControls({
        {K::Button, TESRON_MEMBER(BTPESQUISAR, Click), {}, 1440, 120, 1200, 480, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER(BTVOLTAR, Click), {}, 6840, 7900, 1500, 480, QStringLiteral("Voltar")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 8460, 7900, 1500, 480, QStringLiteral("Confirmar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 120, 120, 1200, 480, QStringLiteral("&Sair")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 10080, 7900, 1500, 480, QStringLiteral("AJUDA")},
    });
    // The tab strip and the two grids are created before the large control list because that list
    // refers to them by name, as parents or as Existing entries.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("PESQUISA"), QStringLiteral("PRODUTO"), QStringLiteral("FOTO")});
    TABGERAL->setTwips(120, 720, 11700, 7100);
    GRIDESTOQUE = new ui::FlexGrid(QStringLiteral("GRIDESTOQUE"), this);
    GRIDPNCLIENTE = new ui::FlexGrid(QStringLiteral("GRIDPNCLIENTE"), this);

    // Parent names used in the list below; "TABGERAL/1" means the second page of the tab strip. A
    // few frames are paired with their member by hand through Name, for instance the service
    // frame, whose control name has a Ç that the C++ member lacks.
    const QString t0 = QStringLiteral("TABGERAL/0"), t1 = QStringLiteral("TABGERAL/1"), t2 = QStringLiteral("TABGERAL/2");
    const QString acesso = QStringLiteral("FRAPESQUISA"), consulta = QStringLiteral("FRAPESQUISAR"), grid = QStringLiteral("FRAGRID"),
                  codigo = QStringLiteral("FRACODIGOPECA"), procura = QStringLiteral("FRAPROCURA"), pn = QStringLiteral("FRAPNCLIENTE"),
                  produto = QStringLiteral("FRAPRODUTO"), servico = QStringLiteral("FRAPNCLIENTE_SERVIÇO"), comServ = QStringLiteral("FRACOMSERV");
    // Within the list a frame comes before the controls placed in it, as FRAESTOQUE does before
    // its two options. Keep that order when adding controls.
    QList<Control> c = {
        // Tab 0: the search, the help line under it with the picker's hidden codes.
        {K::Frame, Name(acesso, FRAPESQUISA), t0, 60, 5900, 11500, 780, QStringLiteral("ACESSO AO ESTOQUE DE PRODUTOS")},
        {K::Existing, QStringLiteral("LBLAJUDA"), acesso, 120, 240, 11200, 480},
    };
    // These captions are the form's memory rather than display: LBLCODPROD is the chosen product,
    // LBLCODPROCURA the code picked from a list, LBLTE the caller's stock type, LBLcPARTN the part
    // number scheme and LBLOPERACAO the operation that decides the hand-back.
    for (const Name& n : {TESRON_MEMBER(LBLSEL), TESRON_MEMBER(LBLOPERACAO), TESRON_MEMBER(LBLCODPROD), TESRON_MEMBER(LBLCODPROCURA),
                          TESRON_MEMBER(LBLTE), TESRON_MEMBER(LBLcPARTN), TESRON_MEMBER(LBLcFamProd)})
        c << Control{K::Field, n, acesso};
    c += QList<Control>{
        {K::Frame, Name(consulta, FRAPESQUISAR), t0, 60, 60, 11500, 5800, QStringLiteral("CONSULTA")},
        {K::ComboBox, TESRON_MEMBER(CMBCSTESTOQUE, Click, KeyPress), consulta, 120, 240, 2400, 315, QStringLiteral("CONSULTA")},
        {K::Label, TESRON_MEMBER(LBLESTOQUE), consulta, 2640, 240, 3000, 315},
        {K::Frame, TESRON_MEMBER(FRAESTOQUE), consulta, 5700, 120, 1920, 600, QStringLiteral("ESTOQUE")},
        {K::Option, TESRON_MEMBER(OPTATUAL, Click), QStringLiteral("FRAESTOQUE"), 60, 240, 880, 255, QStringLiteral("Atual")},
        {K::Option, TESRON_MEMBER(OPTGERAL, Click), QStringLiteral("FRAESTOQUE"), 980, 240, 880, 255, QStringLiteral("Geral")},
        {K::Label, {}, consulta, 7680, 60, 1500, 255, QStringLiteral("PRODUÇÃO")},
        {K::ComboBox, TESRON_MEMBER(CmbProducao, Click), consulta, 7680, 300, 1800, 315},
        {K::Label, {}, consulta, 9600, 60, 1500, 255, QStringLiteral("ORDERNAR")},
        {K::ComboBox, TESRON_MEMBER(CMBORDEM), consulta, 9600, 300, 1700, 315},
        {K::Field, TESRON_MEMBER(LBLCPE), consulta},
        // One of four ways to search shows in one place.
        {K::Frame, Name(grid, FRAGRID), consulta, 120, 780, 11200, 900, kModoEnter},
        {K::Frame, Name(codigo, FRACODIGOPECA), consulta, 120, 780, 11200, 900, QStringLiteral("INFORME O CODIGO E TECLE ENTER ")},
        {K::Frame, Name(procura, FRAPROCURA), consulta, 120, 780, 11200, 900, QStringLiteral("SELECIONE A OPÇÃO DESEJADA")},
        {K::Frame, Name(pn, FRAPNCLIENTE), consulta, 120, 780, 11200, 900, QStringLiteral("PARTNUMBER DO CLIENTE")},
        {K::Option, TESRON_MEMBER(OPTCOMECA, Click), grid, 120, 240, 1140, 255, QStringLiteral("COMEÇO")},
        {K::Option, TESRON_MEMBER(OPTQQPARTE, Click), grid, 1260, 240, 1380, 255, QStringLiteral("Q.Q PARTE")},
        {K::Option, TESRON_MEMBER(OPTFIM, Click), grid, 2660, 240, 700, 255, QStringLiteral("FIM")},
        {K::Label, TESRON_MEMBER(LBLMNOME, Click), grid, 3400, 240, 2400, 255, QStringLiteral("NOME DO PRODUTO")},
        {K::TextBox, TESRON_MEMBER(TXTPESQUISA, KeyPress), grid, 3400, 500, 5700, 315},
        {K::Label, TESRON_MEMBER(LBLLIMPARPESQUISA, Click), grid, 9180, 530, 1900, 255, QStringLiteral("LIMPAR PESQUISA")},
        {K::Label, TESRON_MEMBER(LBLMCODIGO, Click), codigo, 120, 240, 1500, 255, QStringLiteral("CODIGO")},
        {K::TextBox, TESRON_MEMBER(TXTCODIGOESTOQUE, KeyPress), codigo, 120, 500, 1215, 315, {}, 0, 25},
        {K::TypingComboBox, TESRON_MEMBER(CMBPROCURAR, Click, KeyPress), procura, 120, 360, 5000, 315},
        {K::ComboBox, TESRON_MEMBER(CMBPARTN, Click), pn, 120, 360, 4000, 315, QStringLiteral("PARTNUMBER DO CLIENTE")},
        {K::TextBox, TESRON_MEMBER(TXTPNCLIENTE, KeyPress), pn, 4300, 360, 3000, 315, QStringLiteral("PESQUISA DO PARTNUMBER")},
        {K::Existing, TESRON_MEMBER(GRIDESTOQUE, Click), consulta, 120, 1740, 11200, 3960},

        // Tab 1: the chosen product.
        {K::Frame, Name(produto, FRAPRODUTO), t1, 60, 60, 11500, 6600, QStringLiteral("DADOS DO ITEM SELECIONADO")},
        {K::Label, {}, produto, 120, 300, 900, 255, QStringLiteral("CODPROD")},
        {K::Label, TESRON_MEMBER(LBLCODIGO), produto, 2200, 300, 2400, 300},
        {K::Label, TESRON_MEMBER(LBLPRODUTO), produto, 120, 700, 11200, 500},
        {K::Label, {}, produto, 120, 1300, 600, 255, QStringLiteral("MCM")},
        {K::Label, TESRON_MEMBER(LBLCLASSEFISCAL), produto, 800, 1300, 1500, 255},
        {K::Label, {}, produto, 2400, 1300, 600, 255, QStringLiteral("NCM   ")},
        {K::Label, TESRON_MEMBER(LBLNCM), produto, 3000, 1300, 1500, 255},
        {K::Label, {}, produto, 4600, 1300, 600, 255, QStringLiteral("uCOM")},
        {K::Label, TESRON_MEMBER(LBLuCom), produto, 5200, 1300, 900, 255},
        {K::Label, {}, produto, 6200, 1300, 600, 255, QStringLiteral("uTRIB")},
        {K::Label, TESRON_MEMBER(LBLuTrib), produto, 6800, 1300, 900, 255},
        {K::Label, {}, produto, 120, 1700, 1000, 255, QStringLiteral("MARCA .:")},
        {K::Label, TESRON_MEMBER(LBLMARCA), produto, 1200, 1700, 3000, 255},
        {K::Label, {}, produto, 4400, 1700, 1400, 255, QStringLiteral("FABRICANTE .:")},
        {K::Label, TESRON_MEMBER(LBLFABRICANTE), produto, 5900, 1700, 3000, 255},
        {K::Label, TESRON_MEMBER(LBLQTD_ATUAL), produto, 9200, 1700, 1500, 255},
        {K::Frame, TESRON_MEMBER(FRASPE), produto, 120, 2050, 5000, 600, QStringLiteral("STATUS DO PRODUTO  ")},
        {K::Label, TESRON_MEMBER(LBLSPE), QStringLiteral("FRASPE"), 120, 260, 600, 255},
        {K::Label, TESRON_MEMBER(LBLSTATUS_SITPECA), QStringLiteral("FRASPE"), 800, 260, 4000, 255},
        {K::Frame, Name(servico, FRAPNCLIENTE_SERVICO), produto, 5300, 2050, 6000, 600, QStringLiteral("PN CLIENTE")},
        {K::Label, TESRON_MEMBER(LBLMPNCLIENTE), servico, 120, 260, 1200, 255, QStringLiteral("PN CLIENTE")},
        {K::Label, TESRON_MEMBER(LBLPNCLIENTE), servico, 1400, 260, 4400, 255},
        {K::Frame, TESRON_MEMBER(FRAPNCLIENTE_COMERCIO), produto, 120, 2750, 11200, 2300, QStringLiteral("PN CLIENTE")},
        {K::Existing, QStringLiteral("GRIDPNCLIENTE"), QStringLiteral("FRAPNCLIENTE_COMERCIO"), 120, 260, 10900, 1900},
        {K::Label, TESRON_MEMBER(LBLMSG), produto, 120, 5150, 8000, 600,
         QStringLiteral("TECLE CONFIRMAR PARA SELECIONAR O ITEM , OU TECLE PESQUISAR PARA EFETUAR UMA NOVA PESQUISA, OU TECLE "
                        "VOLTAR PARA RETORNAR AO FORMULARIO DE ORIGEM")},
        {K::Frame, Name(comServ, FRACOMSERV), produto, 8300, 5150, 3000, 600},
        {K::Option, TESRON_MEMBER(OPTTIPO_COMERCIO, Click), comServ, 120, 240, 1420, 255, QStringLiteral("COMERCIO")},
        {K::Option, TESRON_MEMBER(OPTTIPO_SERVICO, Click), comServ, 1620, 240, 1300, 255, QStringLiteral("SERVIÇO")},

        // Tab 2: never offered.
        {K::Frame, TESRON_MEMBER(FRAFOTO), t2},
    };
    setControls(c);

    // Starting choices: with Geral set, filter() reports atual as false, names match anywhere in
    // the text, and products count as COMERCIO until the caller's setup says otherwise.
    OPTGERAL->setValue(true);
    OPTQQPARTE->setValue(true);
    OPTTIPO_COMERCIO->setValue(true);
    LBLMSG->setWordWrap(true);
    addActionButton(BTPESQUISAR);
    addActionButton(BTCONFIRMAR);

    // The states: the search on its tab, then the chosen product on its own with its two buttons;
    // the help line keeps asking for the name.
    addPanel(TABGERAL);
    // Each state offers a single tab, 0 for the search and 1 for the product, so the user cannot
    // reach an empty product page by clicking tabs. Tab 2 is in neither state.
    setStates({
        {QStringLiteral("INICIAR"), {}, {TABGERAL}, {}, kPickerHelp, TXTPESQUISA, {}, {}, {}, {{TABGERAL, {0}, 0}}},
        {QStringLiteral("SEL"), {}, {TABGERAL}, {BTPESQUISAR, BTCONFIRMAR}, kPickerHelp, BTCONFIRMAR, {}, {}, {}, {{TABGERAL, {1}, 1}}},
    });


    // Connected after setControls, which creates TXTPESQUISA. From here on clear() also reaches
    // TXTPESQUISA_Change, which ignores empty text.
    connect(TXTPESQUISA, &QLineEdit::textChanged, this, [this] { TXTPESQUISA_Change(); });
}

// ---- Frame ----

void SIS_FRMACESSO_CSTPRODUTO::Form_Load() {
    // The picker keeps the caller's FORMULARIO_ATUAL and context: it reads the caller's title itself.
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        LBLFORMULARIO->setCaption(QStringLiteral("CST PRODUTO"));
        g::TELAABERTA = QStringLiteral("NÃO");
        // Must be stored before the screen starts, because IDENTIFICAR_OUTROFORMULARIO passes
        // m_opener on to identify the caller.
        m_opener = viewer::arriving();
        // The state goes first: CARREGAR_COMBO and takeHandOver both ask for it and act only in
        // INICIAR.
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

// Emptying LBLCODPROD also blocks confirming, since validate() refuses without it. LBLOPERACAO and
// LBLTE are left out on purpose of keeping the caller's setup: they describe the opener, not the
// product.
void SIS_FRMACESSO_CSTPRODUTO::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (ui::Label* l : {LBLCODPROD, LBLCODPROCURA, LBLCODIGO, LBLPNCLIENTE, LBLPRODUTO, LBLCLASSEFISCAL, LBLCPE})
            l->setCaption(QString());
    });
}

// 228 is the same form code that the constructor gives to the base frame; the two must agree.
void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("228"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(228));
        // Needs LBLSELECAO filled by the line above, because its caption is the search key.
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        LBLPKE->setCaption(QStringLiteral("304"));
        LBLSEL->setCaption(OBTER_SEL_PROCESSO(304));
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

// Adapts the picker to whoever opened it: operation, stock type, and whether the product is
// handled as COMERCIO or SERVICO. A caller that asks for neither kind leaves the options as they
// stand.
void SIS_FRMACESSO_CSTPRODUTO::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // Kept in a member because BTCONFIRMAR_Click needs it much later; by then another form may
        // have changed the global, and the hand-back row would be looked up for the wrong caller.
        m_callerContext = g::CONTEXTO_CHAMADOR;
        const CallerSetup s = identifyCaller(m_callerContext, m_opener);
        // An empty operation keeps the previous caption, whereas the stock type below is replaced
        // even by an empty one.
        if (!s.operation.isEmpty()) LBLOPERACAO->setCaption(s.operation);
        LBLTE->setCaption(s.stockType);
        if (s.kind == CallerSetup::Comercio) {
            OPTTIPO_COMERCIO->setValue(true);
            // The click handler is called as well, since it also sets the caption of FRAPRODUTO.
            OPTTIPO_COMERCIO_Click();
        } else if (s.kind == CallerSetup::Servico) {
            OPTTIPO_SERVICO->setValue(true);
            OPTTIPO_SERVICO_Click();
        }
        // The lock comes after the option is set, so the user sees the caller's choice but cannot
        // change it.
        if (s.lock) FRACOMSERV->setEnabled(false);
        // Last, because the name shown depends on both LBLTE and the option settled above.
        LBLESTOQUE->setCaption(stockTypeName(LBLTE, OPTTIPO_COMERCIO->Value()));
    });
}

void SIS_FRMACESSO_CSTPRODUTO::takeHandOver(const viewer::HandOver& h) {
    // A picker still loaded from an earlier opening identifies its new opener again.
    if (h.caller == m_opener.caller && h.key == m_opener.key) return;
    // The new opener is remembered in either state, but the caller's setup is read again only
    // during the search. While a product is on show, its labels and options are not changed under
    // the user.
    m_opener = h;
    if (state() == QLatin1String("INICIAR")) IDENTIFICAR_OUTROFORMULARIO();
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Loading the lists also resets the kind and the order, so it must not happen while a
        // chosen product is shown.
        if (state() != QLatin1String("INICIAR")) return;
        CARREGAR_COMBO_TODOS(CmbProducao, QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"), QStringLiteral("NOME_PRODUCAO"));
        CmbProducao->setText_(QString());
        CmbProducao_Click();
        CARREGAR_COMBO_FILTRO_TEXTO(CMBCSTESTOQUE, QStringLiteral("ESTOQUEZTR_CONSULTA"), QStringLiteral("NOME_CONSULTA"),
                                    QStringLiteral("P_SIS"), QStringLiteral("S"));
        // Setting the text and then calling the click handler puts the form into the plain name
        // search: FRAGRID visible, product grid empty, cursor in TXTPESQUISA.
        CMBCSTESTOQUE->setText_(QStringLiteral("DIRETO GRID"));
        CMBCSTESTOQUE_Click();
        CMBORDEM->Clear();
        CMBORDEM->AddItem(QStringLiteral("CODIGO"));
        CMBORDEM->AddItem(QStringLiteral("DESCRIÇÃO"));
        CMBORDEM->AddItem(QStringLiteral("PREÇO"));
        // filter() passes this text on as the sort order, so the entries are values as well as
        // labels. The box has no click handler; a new order takes effect with the next search.
        CMBORDEM->setText_(QStringLiteral("DESCRIÇÃO"));
    });
}

// Holds the conditions for confirming: a product must have been chosen, and a stock transfer also
// needs a quantity on hand. Each refusal tells the user why.
step::InputCheck SIS_FRMACESSO_CSTPRODUTO::validate() {
    if (LBLCODPROD->Caption().isEmpty()) {
        ui::MsgBox(QStringLiteral("NÃO FOI SELECIONADO UM ITEM !"), ui::vbInformation, kTituloMsg);
        return step::InputCheck::refuse();
    }
    if (LBLOPERACAO->Caption() == QLatin1String("TRANSFERENCIA DE ESTOQUE")) {
        // The quantity is the caption that MOSTRAR_DADOS filled, not a fresh read of the stock.
        // For a transfer, "0" is refused and "5" is admitted; other operations do not look at it.
        const std::optional<Money> q = parse::decimal(LBLQTD_ATUAL->Caption());
        // A quantity that cannot be read counts as none.
        if (!q || q->isZero()) {
            ui::MsgBox(QStringLiteral("Não Ha Pecas no Estoque para Efetuar a Transferencia"), ui::vbOKOnly);
            return step::InputCheck::refuse();
        }
    }
    return step::InputCheck::admit();
}

void SIS_FRMACESSO_CSTPRODUTO::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Unload(); });
}

// Going back is the same as leaving: the form unloads and nothing is handed to the caller.
void SIS_FRMACESSO_CSTPRODUTO::BTVOLTAR_Click() {
    proc(QStringLiteral("BTVOLTAR_Click"), [this] { BtSair_Click(); });
}

// Returns from the product to the search by the same two steps, in the same order, as the first
// opening.
void SIS_FRMACESSO_CSTPRODUTO::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        // A refused check leaves the form open with the product still on show, so the user can
        // search again.
        if (check().refused()) return;
        // The row is found by operation and by the caller context saved at identification. Without
        // a matching row nothing is handed back, and the form simply closes.
        if (const HandBackRow* row = findHandBack(LBLOPERACAO->Caption(), m_callerContext)) {
            PickedProduct p;
            p.codprod = LBLCODPROD->Caption();
            p.codigo = LBLCODIGO->Caption();
            p.produto = LBLPRODUTO->Caption();
            p.pnCliente = LBLPNCLIENTE->Caption();
            // This value comes from the part number search, where CMBPARTN_Click set it;
            // MOSTRAR_DADOS neither fills nor clears it.
            p.cPartn = LBLcPARTN->Caption();
            p.qtdAtual = LBLQTD_ATUAL->Caption();
            p.ncm = LBLNCM->Caption();
            p.uCom = LBLuCom->Caption();
            p.uTrib = LBLuTrib->Caption();
            p.situacao = LBLSTATUS_SITPECA->Caption();
            p.spe = LBLSPE->Caption();
            p.cFamProd = LBLcFamProd->Caption();
            handBack(*row, p);
        }
        // Unloading comes last because everything handed over is read from this form's labels.
        BtSair_Click();
    });
}

// ---- Selected product ----

void SIS_FRMACESSO_CSTPRODUTO::MOSTRAR_DADOS() {
    // Fills the product page from the CODPROD in LBLCODPROD, which must be set beforehand and is
    // the one product label not cleared here.
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Nothing of an earlier product may stay beside this one.
        for (ui::Label* l : {LBLCODIGO, LBLPRODUTO, LBLPNCLIENTE, LBLCLASSEFISCAL, LBLFABRICANTE, LBLMARCA, LBLuCom, LBLuTrib, LBLNCM,
                             LBLQTD_ATUAL, LBLSPE, LBLSTATUS_SITPECA, LBLcFamProd})
            l->setCaption(QString());
        // The COMERCIO and SERVICO options take part in the lookup, so they have to be settled
        // before the product is shown.
        const ProductDetail d = productDetail(LBLCODPROD->Caption(), OPTTIPO_COMERCIO->Value(), OPTTIPO_SERVICO->Value());
        // When the product is not found the labels stay blank as cleared above; the part number
        // grid is still reloaded below.
        if (d.found) {
            LBLCODIGO->setCaption(d.codigo);
            LBLPRODUTO->setCaption(d.nome);
            LBLPNCLIENTE->setCaption(d.pnCliente);
            // The same code is shown twice, here and in LBLNCM; the hand-back reads LBLNCM.
            LBLCLASSEFISCAL->setCaption(d.ncm);
            LBLFABRICANTE->setCaption(d.fabricante);
            LBLMARCA->setCaption(d.marca);
            LBLuCom->setCaption(d.uCom);
            LBLuTrib->setCaption(d.uTrib);
            LBLNCM->setCaption(d.ncm);
            LBLQTD_ATUAL->setCaption(d.qtdAtual);
            LBLSPE->setCaption(d.spe);
            LBLSTATUS_SITPECA->setCaption(d.situacao);
            LBLcFamProd->setCaption(d.cFamProd);
        }
        // The point size depends on the length of the name, so this follows the caption. A result
        // of 0 means no change, and the label keeps its current font.
        if (const int size = productNameFontSize(int(LBLPRODUTO->Caption().size()))) {
            QFont f = LBLPRODUTO->font();
            f.setPointSize(size);
            LBLPRODUTO->setFont(f);
        }
        CARREGAR_GRIDPNCLIENTE();
    });
}

// Resets the part number grid to its heading. The column order here must match the indexes that
// CARREGAR_GRIDPNCLIENTE writes to.
void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPNCLIENTE() {
    proc(QStringLiteral("AJUSTAR_GRIDPNCLIENTE"), [this] {
        ui::FlexGrid* g = GRIDPNCLIENTE;
        g->Clear();
        g->setRows(1);
        g->setCols(1);
        g->setCols(6);
        g->setRow(0);
        g->setCol(0);
        const struct {
            const char* header;
            int width, align;
        } cols[] = {{"cPNCLIENTE", 1200, ui::FlexGrid::CenterCenter}, {"PARTN", 2000, ui::FlexGrid::LeftCenter},
                    {"PN CLIENTE", 2000, ui::FlexGrid::LeftCenter},   {"NOME PN CLIENTE", 4000, ui::FlexGrid::LeftCenter},
                    {"CODIGO", 900, ui::FlexGrid::LeftCenter},        {"NOME DO PRODUTO", 5000, ui::FlexGrid::LeftCenter}};
        for (int c = 0; c < 6; ++c) {
            g->setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
            g->setColWidth(c, cols[c].width);
            g->setColAlignment(c, cols[c].align);
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPNCLIENTE() {
    proc(QStringLiteral("CARREGAR_GRIDPNCLIENTE"), [this] {
        // Done before the query result is looked at, so a product without part numbers shows a
        // bare heading instead of the previous product's rows.
        AJUSTAR_GRIDPNCLIENTE();
        const QVector<PartNumberRow> rows = customerPartNumbers(LBLCODPROD->Caption());
        if (rows.isEmpty()) return;
        ui::FlexGrid* g = GRIDPNCLIENTE;
        // One row more than the data, for the heading: three part numbers give four grid rows,
        // with the data in rows 1 to 3.
        g->setRows(int(rows.size()) + 1);
        for (int i = 0; i < rows.size(); ++i) {
            const PartNumberRow& r = rows[i];
            const int row = i + 1;
            g->setTextMatrix(row, 0, r.cPnCliente);
            g->setTextMatrix(row, 1, r.partn);
            g->setTextMatrix(row, 2, r.pnCliente);
            g->setTextMatrix(row, 3, r.nomePnCliente);
            g->setTextMatrix(row, 4, r.codigo);
            g->setTextMatrix(row, 5, r.nome);
        }
        g->setRow(int(rows.size()));
        g->setVisible(true);
    });
}

// ---- Query kinds and search modes ----

void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_Click() {
    proc(QStringLiteral("CMBCSTESTOQUE_Click"), [this] {
        const QString k = kind();
        if (k.isEmpty()) return;
        AJUSTAR_GRIDPRODUTO();
        // The four frames lie at the same position, so all are hidden before one is shown;
        // otherwise one could cover another.
        for (ui::Frame* f : {FRACODIGOPECA, FRAPROCURA, FRAPNCLIENTE, FRAGRID}) f->setVisible(false);
        // A code picked from the previous list means nothing for the new kind, yet filter() would
        // still pass it on.
        LBLCODPROCURA->setCaption(QString());
        TXTPESQUISA->clear();
        TXTPNCLIENTE->clear();
        if (const ValueList* v = valueListFor(k)) {
            FRAPROCURA->setVisible(true);
            CMBPROCURAR->Clear();
            FRAPROCURA->setCaption(v->caption);
            // The list is filled from the table and column that belong to the kind, so a further
            // value-list kind needs an entry in that lookup rather than a branch here.
            CARREGAR_COMBO_TABELA(CMBPROCURAR, v->listTable, v->listColumn);
            CMBPROCURAR->setFocus();
        } else if (isCodeKind(k)) {
            FRACODIGOPECA->setVisible(true);
            LBLMCODIGO->setCaption(k);
            TXTCODIGOESTOQUE->clear();
            TXTCODIGOESTOQUE->setMaxLength(25);
            const bool pn = k == QLatin1String("PARTNUMBER");
            FRACODIGOPECA->setCaption(pn ? QStringLiteral("INFORME O PARTNUMBER E TECLE ENTER") : QStringLiteral("INFORME O CODIGO E TECLE ENTER "));
            const QRect r = TXTCODIGOESTOQUE->geometry();
            // Only the width changes: 3375 twips for a part number, 1215 for a code. Position and
            // height come from the current geometry, which is already in pixels and must not be
            // converted again.
            TXTCODIGOESTOQUE->setGeometry(r.x(), r.y(), ui::twips(pn ? 3375 : 1215), r.height());
            TXTCODIGOESTOQUE->setFocus();
        } else if (!nameCaption(k).isEmpty()) {
            FRAGRID->setVisible(true);
            LBLMNOME->setCaption(nameCaption(k));
            TXTPESQUISA->setFocus();
        } else if (isPartNumberKind(k)) {
            // Shown before CMBPARTN_Click is called, because that handler gives the focus to
            // TXTPNCLIENTE only if it is visible.
            FRAPNCLIENTE->setVisible(true);
            // The list is narrowed by IDtRS: 1 for PN CLIENTE, 4 for PN FORNECEDOR.
            CARREGAR_COMBO_FILTRO_TEXTO(CMBPARTN, QStringLiteral("SIS_PRODUTO_PARTN"), QStringLiteral("PARTN"), QStringLiteral("IDtRS"),
                                        k == QLatin1String("PN CLIENTE") ? QStringLiteral("1") : QStringLiteral("4"));
            CMBPARTN_Click();
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBCSTESTOQUE_KeyPress(int& key) {
    // Every typed character is dropped, so the kind can only be picked from the list. The handlers
    // compare its text exactly, and a free entry would match none of them.
    proc(QStringLiteral("CMBCSTESTOQUE_KeyPress"), [&key] { key = 0; });
}

// DIRETO GRID looks for products straight away. The DG- kinds first list matching models, titles,
// groups, manufacturers or brands; clicking one of those rows then searches its products.
void SIS_FRMACESSO_CSTPRODUTO::nameSearch() {
    if (kind() == QLatin1String("DIRETO GRID")) CARREGAR_GRIDPRODUTO();
    else CARREGAR_GRIDDBGRID();
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPESQUISA_KeyPress(int& key) {
    proc(QStringLiteral("TXTPESQUISA_KeyPress"), [this, &key] {
        // Enter starts the search in both modes, provided there is text. The comma, 44, is
        // swallowed and never reaches the box.
        if (key == 13) {
            key = 0;
            if (!TXTPESQUISA->text().isEmpty()) nameSearch();
        } else if (key == 44) {
            key = 0;
        }
    });
}

void SIS_FRMACESSO_CSTPRODUTO::TXTPESQUISA_Change() {
    proc(QStringLiteral("TXTPESQUISA_Change"), [this] {
        // Searches on each change while typing mode is on. The test for text matters because the
        // form itself clears the box, and that must not start a search for everything.
        if (FRAGRID->Caption() == kModoDigitar && !TXTPESQUISA->text().isEmpty()) nameSearch();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLMNOME_Click() {
    // Toggles between searching on Enter and searching while typing, by swapping the caption that
    // TXTPESQUISA_Change reads.
    proc(QStringLiteral("LBLMNOME_Click"), [this] {
        if (FRAGRID->Caption() == kModoEnter) FRAGRID->setCaption(kModoDigitar);
        else if (FRAGRID->Caption() == kModoDigitar) FRAGRID->setCaption(kModoEnter);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLMCODIGO_Click() {
    proc(QStringLiteral("LBLMCODIGO_Click"), [this] {
        if (FRAGRID->Caption() == kModoEnter) FRAGRID->setCaption(kModoDigitar);
        else if (FRAGRID->Caption() == kModoDigitar) FRAGRID->setCaption(kModoEnter);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::LBLLIMPARPESQUISA_Click() {
    // Only the text goes; the rows already found stay in the grid, since the change handler
    // ignores an empty box.
    proc(QStringLiteral("LBLLIMPARPESQUISA_Click"), [this] { TXTPESQUISA->clear(); });
}

// The three match options have nothing to do when clicked: filter() reads them when a search
// starts, so a new choice applies from the next search on.
void SIS_FRMACESSO_CSTPRODUTO::OPTCOMECA_Click() {
    proc(QStringLiteral("OPTCOMECA_Click"), [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::OPTQQPARTE_Click() {
    proc(QStringLiteral("OPTQQPARTE_Click"), [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::OPTFIM_Click() {
    proc(QStringLiteral("OPTFIM_Click"), [] {});
}

void SIS_FRMACESSO_CSTPRODUTO::TXTCODIGOESTOQUE_KeyPress(int& key) {
    proc(QStringLiteral("TXTCODIGOESTOQUE_KeyPress"), [this, &key] {
        if (key != 13) return;
        key = 0;
        // Only CODIGO is checked for existence first. CODPROD and PARTNUMBER go straight to the
        // search, which reports an empty result with its own message.
        if (kind() != QLatin1String("CODIGO")) {
            CARREGAR_GRIDPRODUTO();
            return;
        }
        if (!productCodeExists(TXTCODIGOESTOQUE->text())) {
            ui::MsgBox(kNenhumRegistro, ui::vbInformation, kTituloMsg);
            // Clears the rows of an earlier search, so they cannot be mistaken for the result of
            // the code just refused.
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_Click() {
    proc(QStringLiteral("CMBPROCURAR_Click"), [this] {
        if (CMBPROCURAR->Text().isEmpty()) return;
        // The search works with the code behind the chosen text, and the kind decides which list
        // it is looked up in. The code has to be in LBLCODPROCURA before the grid is loaded,
        // because filter() takes it from there.
        if (const auto code = valueListCode(kind(), CMBPROCURAR->Text())) LBLCODPROCURA->setCaption(QString::number(*code));
        CARREGAR_GRIDPRODUTO();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPROCURAR_KeyPress(int& key) {
    proc(QStringLiteral("CMBPROCURAR_KeyPress"), [this, &key] {
        if (key != 13) return;
        key = 0;
        // Enter counts as picking the typed text, with the same lookup and search as a click.
        CMBPROCURAR_Click();
    });
}

// The grid holds either lookup rows or products, and the click means something different for each:
// a lookup row narrows to its products, a product row selects that product.
void SIS_FRMACESSO_CSTPRODUTO::GRIDESTOQUE_Click() {
    proc(QStringLiteral("GRIDESTOQUE_Click"), [this] {
        const int row = GRIDESTOQUE->Row();
        // Row 0 is the heading and must not count as a choice.
        if (row <= 0 || row >= GRIDESTOQUE->Rows()) return;
        // Column 0 tells the two layouts apart, so the marker must never equal a CODPROD. For a
        // lookup row with code 12 in column 2, "12" goes to LBLCODPROCURA and the products of that
        // entry replace the list.
        if (GRIDESTOQUE->TextMatrix(row, 0) == kLookupMarker) {
            LBLCODPROCURA->setCaption(GRIDESTOQUE->TextMatrix(row, 2));
            CARREGAR_GRIDPRODUTO();
            return;
        }
        const QString codprod = GRIDESTOQUE->TextMatrix(row, 0);
        if (codprod.isEmpty()) return;
        // Set before the state changes, because the product page is loaded from this caption.
        LBLCODPROD->setCaption(codprod);
        setState(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// ---- Part-number search ----

void SIS_FRMACESSO_CSTPRODUTO::TXTPNCLIENTE_KeyPress(int& key) {
    proc(QStringLiteral("TXTPNCLIENTE_KeyPress"), [this, &key] {
        // Comma and period, 44 and 46, are swallowed, so a part number cannot be typed with them.
        if (key == 44 || key == 46) {
            key = 0;
            return;
        }
        if (key != 13) return;
        key = 0;
        if (TXTPNCLIENTE->text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME O PARTNUMBER QUE DESEJA CONSULTAR"), ui::vbOKOnly);
            return;
        }
        if (CMBPARTN->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME O PARTN QUE DESEJA CONSULTAR"), ui::vbOKOnly);
            return;
        }
        // The scheme in LBLcPARTN was set by CMBPARTN_Click, so the lookup covers the PARTN shown
        // in the list. Both inputs were checked above, and an empty one never gets this far.
        const auto found = findByPartNumber(kind(), TXTPNCLIENTE->text(), OPTTIPO_COMERCIO->Value(), OPTTIPO_SERVICO->Value(),
                                            LBLcPARTN->Caption());
        if (!found) {
            ui::MsgBox(kNenhumRegistro, ui::vbInformation, kTituloMsg);
            AJUSTAR_GRIDPRODUTO();
            return;
        }
        // The product found is listed first rather than opened; filter() passes this CODPROD on,
        // and the user still clicks the row to select it.
        LBLCODPROD->setCaption(QString::number(*found));
        CARREGAR_GRIDPRODUTO();
    });
}

// ---- Product grid and filters ----

picker::ProductFilter SIS_FRMACESSO_CSTPRODUTO::filter() const {
    ProductFilter f;
    f.kind = kind();
    f.comercio = OPTTIPO_COMERCIO->Value();
    f.servico = OPTTIPO_SERVICO->Value();
    f.te = LBLTE->Caption();
    f.producao = CmbProducao->Text();
    f.cpe = LBLCPE->Caption();
    f.atual = OPTATUAL->Value();
    f.codProcura = LBLCODPROCURA->Caption();
    f.codigo = TXTCODIGOESTOQUE->text();
    f.nome = TXTPESQUISA->text();
    // Anywhere is tested first and is also the fallback, so a search has a defined match even if
    // none of the three options is set.
    f.match = OPTQQPARTE->Value() ? NameMatch::Anywhere
            : OPTCOMECA->Value()  ? NameMatch::Start
            : OPTFIM->Value()     ? NameMatch::End
                                  : NameMatch::Anywhere;
    f.codprod = LBLCODPROD->Caption();
    f.ordem = CMBORDEM->Text();
    return f;
}

// Empties the shared grid and gives it the seven product columns. LINHA_GRID goes back to 0 with
// it, since addProductRows counts the listed products there.
void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDPRODUTO() {
    proc(QStringLiteral("AJUSTAR_GRIDPRODUTO"), [this] {
        ui::FlexGrid* g = GRIDESTOQUE;
        g->setVisible(true);
        LINHA_GRID = 0;
        g->Clear();
        g->setRows(1);
        g->setCols(1);
        g->setCols(7);
        const struct {
            const char* header;
            int width, align;
        } cols[] = {{"CODPROD", 1000, ui::FlexGrid::CenterCenter},   {"CODIGO", 1000, ui::FlexGrid::CenterCenter},
                    {"PN CLIENTE", 2000, ui::FlexGrid::LeftCenter},  {"DESCRIÇÃO DO PRODUTO", 6000, ui::FlexGrid::LeftCenter},
                    {"CATEGORIA", 3000, ui::FlexGrid::LeftCenter},   {"FABRICANTE", 4000, ui::FlexGrid::LeftCenter},
                    {"MARCA", 4000, ui::FlexGrid::LeftCenter}};
        for (int c = 0; c < 7; ++c) {
            // The headings are narrow literals with accented letters, so they are decoded as
            // UTF-8.
            g->setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
            g->setColWidth(c, cols[c].width);
            g->setColAlignment(c, cols[c].align);
        }
        // Records which layout the shared grid has; AJUSTAR_GRIDDADOS sets it to false.
        // CARREGAR_GRIDPRODUTO relies on it to know when the columns must be rebuilt.
        m_productLayout = true;
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDPRODUTO() {
    proc(QStringLiteral("CARREGAR_GRIDPRODUTO"), [this] {
        // Detaches the loader of the previous search first. Left in place, scrolling could add
        // rows of the old search to the new list.
        GRIDESTOQUE->setMoreRows({});
        // A grid that has only its heading and already has the product columns is used as it is.
        // Lookup columns are replaced even when no row is listed.
        if (GRIDESTOQUE->Rows() > 1 || !m_productLayout) AJUSTAR_GRIDPRODUTO();
        // The first screen of rows now; the rest as the user scrolls down to them.
        auto pages = std::make_shared<ProductPages>(filter());
        const QVector<ProductRow> rows = pages->next();
        if (rows.isEmpty()) {
            ui::MsgBox(kNenhumItem, ui::vbOKOnly);
            return;
        }
        addProductRows(rows);
        GRIDESTOQUE->setRow(GRIDESTOQUE->Rows() - 1);
        GRIDESTOQUE->setVisible(true);
        // When everything fitted on the first page, no loader is attached.
        if (pages->atEnd()) return;
        // The shared pointer keeps the page reader alive after this method returns, for as long as
        // the grid holds the function. The result says whether to ask again: false once the last
        // page has been read.
        GRIDESTOQUE->setMoreRows([this, pages] {
            proc(QStringLiteral("CARREGAR_GRIDPRODUTO"), [this, &pages] { addProductRows(pages->next()); });
            return !pages->atEnd();
        });
    });
}

void SIS_FRMACESSO_CSTPRODUTO::addProductRows(const QVector<picker::ProductRow>& rows) {
    // The rows are known before they are written: the grid grows once.
    ui::FlexGrid* g = GRIDESTOQUE;
    // New rows go below those present, so the same method serves the first page and later ones.
    // With only the heading, first is 1 and 20 products fill rows 1 to 20; the next page starts at
    // row 21. An empty page changes nothing.
    const int first = g->Rows();
    g->setRows(first + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ProductRow& r = rows[i];
        const int row = first + i;
        ++LINHA_GRID;
        g->setTextMatrix(row, 0, r.codprod);
        g->setTextMatrix(row, 1, r.codigo);
        g->setTextMatrix(row, 2, r.pnCliente);
        g->setTextMatrix(row, 3, r.nome);
        g->setTextMatrix(row, 4, r.categoria);
        g->setTextMatrix(row, 5, r.fabricante);
        g->setTextMatrix(row, 6, r.marca);
    }
}

// Switches between current and general stock, then repeats the search on show so that the list
// matches the new choice. Kinds in none of the groups below, such as PN CLIENTE, only change the
// option.
void SIS_FRMACESSO_CSTPRODUTO::stockScope(ui::OptionButton* own, ui::OptionButton* other) {
    own->setValue(true);
    other->setValue(false);
    const QString k = kind();
    static const QStringList byCode = {QStringLiteral("GRUPO"),  QStringLiteral("DESCRIÇÃO"), QStringLiteral("TITULO"),
                                       QStringLiteral("FABRICANTE"), QStringLiteral("TABELA"), QStringLiteral("MODELO"),
                                       QStringLiteral("MARCA"),  QStringLiteral("CATEGORIA"), QStringLiteral("PROMOÇÃO"),
                                       QStringLiteral("DG-TITULO"), QStringLiteral("DG-MARCA"), QStringLiteral("DG-GRUPO"),
                                       QStringLiteral("DG-FABRICANTE")};
    static const QStringList byTypedCode = {QStringLiteral("CODIGO"), QStringLiteral("SERIE"), QStringLiteral("PARTNUMBER"),
                                            QStringLiteral("CODPROD")};
    bool repeat = false;
    // Each group checks the input its search depends on: the picked code, the typed code or the
    // typed name. Without that input there is nothing to repeat, and a click on the option would
    // otherwise bring up an unasked search.
    if (byCode.contains(k)) repeat = !LBLCODPROCURA->Caption().isEmpty();
    else if (byTypedCode.contains(k)) repeat = !TXTCODIGOESTOQUE->text().isEmpty();
    else if (k == QLatin1String("DIRETO GRID")) repeat = !TXTPESQUISA->text().isEmpty();
    if (repeat) CARREGAR_GRIDPRODUTO();
}

void SIS_FRMACESSO_CSTPRODUTO::OPTGERAL_Click() {
    proc(QStringLiteral("OPTGERAL_Click"), [this] { stockScope(OPTGERAL, OPTATUAL); });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTATUAL_Click() {
    proc(QStringLiteral("OPTATUAL_Click"), [this] { stockScope(OPTATUAL, OPTGERAL); });
}

void SIS_FRMACESSO_CSTPRODUTO::CmbProducao_Click() {
    proc(QStringLiteral("CmbProducao_Click"), [this] {
        if (CmbProducao->Text().isEmpty()) return;
        // Stores the code of the chosen production entry, which filter() reads as cpe. It must be
        // set before the search is repeated below.
        LBLCPE->setCaption(QString::number(
            OBTER_CODIGO(CmbProducao, QStringLiteral("SIS_PRODUTO_ESTOQUEZTR_PRODUCAO"), QStringLiteral("NOME_PRODUCAO"), QStringLiteral("CPE"))));
        // Only a value list on show is searched again.
        if (valueListFor(kind()) && !CMBPROCURAR->Text().isEmpty()) CMBPROCURAR_Click();
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CMBPARTN_Click() {
    proc(QStringLiteral("CMBPARTN_Click"), [this] {
        // Translates the chosen PARTN into the scheme the part number lookup needs; an empty
        // choice clears it. The typed number goes as well, since it belonged to the previous
        // PARTN.
        LBLcPARTN->setCaption(CMBPARTN->Text().isEmpty() ? QString() : partNumberScheme(kind(), CMBPARTN->Text()));
        TXTPNCLIENTE->clear();
        // This also runs while the lists are being set up, when the box may be hidden, so the
        // focus moves only if it can be seen.
        if (TXTPNCLIENTE->isVisibleTo(this)) TXTPNCLIENTE->setFocus();
    });
}

// Together with OPTTIPO_SERVICO_Click, called both by the user's click and by
// IDENTIFICAR_OUTROFORMULARIO. That is why it sets the option itself. No search is repeated; the
// next lookup reads the new value.
void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_COMERCIO_Click() {
    proc(QStringLiteral("OPTTIPO_COMERCIO_Click"), [this] {
        OPTTIPO_COMERCIO->setValue(true);
        FRAPRODUTO->setCaption(QStringLiteral("ESTOQUE"));
    });
}

void SIS_FRMACESSO_CSTPRODUTO::OPTTIPO_SERVICO_Click() {
    proc(QStringLiteral("OPTTIPO_SERVICO_Click"), [this] {
        OPTTIPO_SERVICO->setValue(true);
        FRAPRODUTO->setCaption(QStringLiteral("PRODUTO"));
    });
}

// ---- Lookup-list grid ----

void SIS_FRMACESSO_CSTPRODUTO::AJUSTAR_GRIDDADOS() {
    proc(QStringLiteral("AJUSTAR_GRIDDADOS"), [this] {
        ui::FlexGrid* g = GRIDESTOQUE;
        g->Clear();
        g->setRows(1);
        g->setCols(1);
        g->setCols(4);
        const struct {
            const char* header;
            int width, align;
        } cols[] = {{"PESQUISAR", 3500, ui::FlexGrid::LeftCenter},
                    {"OPCAO", 1500, ui::FlexGrid::CenterCenter},
                    {"CODIGO", 1000, ui::FlexGrid::CenterCenter},
                    {"DESCRIÇÃO", 5000, ui::FlexGrid::LeftCenter}};
        for (int c = 0; c < 4; ++c) {
            g->setTextMatrix(0, c, QString::fromUtf8(cols[c].header));
            g->setColWidth(c, cols[c].width);
            g->setColAlignment(c, cols[c].align);
        }
        m_productLayout = false;
    });
}

void SIS_FRMACESSO_CSTPRODUTO::CARREGAR_GRIDDBGRID() {
    proc(QStringLiteral("CARREGAR_GRIDDBGRID"), [this] {
        AJUSTAR_GRIDDADOS();
        const LookupList* l = lookupListFor(kind());
        if (!l) return;
        // Only the match is taken from the filter, so lookup and product searches read the three
        // match options by the same rule.
        const NameMatch m = filter().match;
        const QVector<LookupRow> rows = searchLookupList(kind(), TXTPESQUISA->text(), m);
        if (rows.isEmpty()) {
            ui::MsgBox(kNenhumRegistro, ui::vbInformation, kTituloMsg);
            return;
        }
        ui::FlexGrid* g = GRIDESTOQUE;
        // Hidden while it is filled, which avoids repainting per cell. This comes after the check
        // for an empty result, so that early return leaves the grid visible.
        g->setVisible(false);
        g->setRows(int(rows.size()) + 1);
        for (int i = 0; i < rows.size(); ++i) {
            const int row = i + 1;
            // The marker is what makes GRIDESTOQUE_Click treat the row as a lookup entry and not
            // as a product.
            g->setTextMatrix(row, 0, kLookupMarker);
            g->setTextMatrix(row, 1, l->word);
            g->setTextMatrix(row, 2, rows[i].code);
            g->setTextMatrix(row, 3, rows[i].name);
        }
        g->setRow(int(rows.size()));
        g->setVisible(true);
        COLORIRGRID_PESQUISA();
        g->setEnabled(true);
    });
}

void SIS_FRMACESSO_CSTPRODUTO::COLORIRGRID_PESQUISA() {
    proc(QStringLiteral("COLORIRGRID_PESQUISA"), [this] {
        const LookupList* l = lookupListFor(kind());
        // A negative colour means that the list has none, and the cells keep their default
        // background.
        if (!l || l->colour < 0) return;
        ui::FlexGrid* g = GRIDESTOQUE;
        for (int r = 1; r < g->Rows(); ++r) {
            for (int c = 0; c < g->Cols(); ++c) {
                // The colour applies to the current cell, so the grid has to be moved to each cell
                // first. The loop starts at row 1 to spare the heading, and it leaves the last
                // cell as the current one.
                g->setRow(r);
                g->setCol(c);
                g->setCellBackColor(l->colour);
            }
        }
    });
}

TESRON_REGISTER_FORM(SIS_FRMACESSO_CSTPRODUTO)
