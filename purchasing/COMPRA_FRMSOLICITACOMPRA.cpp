/*
 * Runs the purchase request screen as a set of named states. CMBSEL_Click turns the chosen step
 * into LBLPKE and a state, then INICIAR_TELA brings the screen to that state; step 705 leads
 * through a new request and step 706 through the supervisor's list. The labels and boxes are the
 * working memory: step() reads them by name into a RequestStep, a scpra writer acts on it, and the
 * screen is reloaded when the writer accepts. The item and status versions kept from the last load
 * travel with that step, and refused() uses them to decide between reading the items again and
 * returning to the start. The state must be set before check() or step(), since both depend on it.
 */
#include "purchasing/COMPRA_FRMSOLICITACOMPRA.h"
#include "forms/Refusals.h"
#include "panels/ConsultKinds.h"
#include "forms/GridFill.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "common/step/Step.h"
#include "panels/WorkQueues.h"
#include "platform/Ui.h"
#include "forms/HandOver.h"
#include "purchasing/COMPRA_FRMSTATUSCOMPRA.h"
#include "purchasing/RequestGrids.h"
#include "purchasing/RequestTypes.h"
#include "purchasing/RequestWriters.h"
#include "rules/purchase/PurchaseChecks.h"

#include <QFont>
#include <QRegularExpressionValidator>

namespace {

// ALTERAR, APROVAR, REPROVAR, CONCLUIR and ENCERRAR have no row in the state table. Button
// handlers set them just before check() or step(), so that validate() applies the right rules and
// the writer learns which action was asked, while the panels stay as the previous state left them.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_NOVO = QStringLiteral("NOVO"),
              S_INCLUIR = QStringLiteral("INCLUIR"), S_SUPERVISOR = QStringLiteral("SUPERVISOR"), S_POSICIONAR = QStringLiteral("POSICIONAR"),
              S_REPARO = QStringLiteral("REPARO"), S_SEL = QStringLiteral("SEL"), S_ALTERAR = QStringLiteral("ALTERAR"),
              S_APROVAR = QStringLiteral("APROVAR"), S_REPROVAR = QStringLiteral("REPROVAR"), S_CONCLUIR = QStringLiteral("CONCLUIR"),
              S_ENCERRAR = QStringLiteral("ENCERRAR");
const QString kDoc = QStringLiteral("vantoris_doc_pke_processo");
// Shared by the INCLUIR row and BTANULAR_Click, which appends the sentence about closing the
// request once the user is back on the items.
const QString kAjudaIncluir = QStringLiteral(
    "SELECIONANDO ITEMS PARA O PEDIDO DE SOLICITAÇÃO DE COMPRA,TECLE ESTOQUE PARA INCLUIR NOVOS ITEMS , OU DE UM CLICK NO ITEM NA GRID "
    "DE PRODUTO PARA ALTERAR O ITEM");
const QString kAjudaPosicionar = QStringLiteral("INFORME A QTDE E O STATUS E A POSIÇÃO TOMADA PELO SUPERVISOR");
// The first entry is also the preset that CARREGAR_COMBO gives to a new request and to the
// supervisor's panel, so the text there must stay spelled as it is in this list.
const QStringList kUrgencias = {QStringLiteral("NORMAL"), QStringLiteral("URGENTE"), QStringLiteral("URGENTISSIMO")};
// These numbers are positions in the caption list given to TABGERAL in buildControls, and the
// parents written as TABGERAL/0, TABGERAL/1 and so on use the same numbers. Inserting or moving a
// page means changing the captions, this enum and those parent strings together.
enum { kTabSCpra = 0, kTabProdutos = 1, kTabPosicao = 2, kTabCompra = 3, kTabRecebimento = 4, kTabEstoque = 5, kTabPesquisa = 6,
       kTabResultado = 7, kTabInformacao = 8 };
// Button slots of the bottom row, left to right; buttons that share a slot never show together.
constexpr int kSlotTop = 7440, kSlotWidth = 1640, kSlotStep = 1670, kSlotHeight = 600;
// Slots count from 1 and leave 30 twips between buttons. Slot 1 starts at 120 and slot 7 at 120 +
// 6 * 1670 = 10140, so its right edge is 11780, just inside the 11880 where the tab strip ends. An
// eighth slot would not fit under the strip.
int slot(int k) { return 120 + (k - 1) * kSlotStep; }

} // namespace

// The order of the two calls matters: declareStates copies the control pointers into its table and
// lists, so buildControls must have filled them first. The validators and connections below need
// the controls as well.
COMPRA_FRMSOLICITACOMPRA::COMPRA_FRMSOLICITACOMPRA()
    : FormFrame({.title = QStringLiteral("SOLICITA COMPRA"), .formCode = 30, .stopsIdle = true, .cancelByState = true,
                 .frameButtons = false /* every state names its own Sair and Cancelar */}) {
    // A provisional title: IDENTIFICAR_OUTROFORMULARIO replaces it when the module and the caller
    // fix a request type.
    setWindowTitle(QStringLiteral("SOLICITAÇÃO DE COMPRA"));
    buildControls();
    declareStates();

    // Quantities take digits and the decimal comma; pasted text is held to the same, as long as
    // the boxes show whole.
    for (ui::TextBox* q : {TXTQTDE, TXTQTDENOVA}) {
        // Five digits, a comma and four decimals make ten characters, as in 12345,6789, which is
        // where the length limit below comes from. The pattern also accepts an empty box and
        // partial text such as "12," or ",5", so a box that passes it does not yet hold a usable
        // quantity; validate() asks for the value when an action needs it.
        q->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}(,[0-9]{0,4})?")), q));
        q->setMaxLength(10);
    }
    // Nine digits keep the largest number, 999999999, within a 32-bit int. TXTNUMERO_KeyPress
    // filters single keys, while this pattern also covers text that arrives in one piece.
    TXTNUMERO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), TXTNUMERO));
    TXTNUMERO->setMaxLength(9);
    TXTJUSTIFICATIVA->setMaxLength(255);
    // The two grids are created by hand in buildControls and not through the control list, where
    // the other Click handlers are named, so their clicks are connected here, once the grids
    // exist.
    TESRON_ON(Click, GRIDPEDIDO, GRIDDADOS);

    // The stock-item form and the stock query belong to the stock module.
    ui::rest(BTESTOQUE, ui::otherModule(QStringLiteral("ESTOQUE")));
    ui::rest(BTCSTESTOQUE, ui::otherModule(QStringLiteral("ESTOQUE")));

    // The menu opens on the right mouse button, in Form_MouseUp. Its entries do no work on a
    // request themselves: they go through restart(), which returns the screen to its start in
    // another mode.
    MNU_SCPRA.add(QStringLiteral("ESTORNAR"), [this] { MNU_SCPRA_ESTORNAR_Click(); });
    MNU_SCPRA.add(QStringLiteral("MANUTENÇÃO"), [this] { MNU_SCPRA_REPARO_Click(); });
    MNU_SCPRA.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_SCPRA_REIMPRIMIR_Click(); });

}

// ---- the screen's controls ----

void COMPRA_FRMSOLICITACOMPRA::buildControls() {
    using K = Kind;
    // Created ahead of the control list because the list names its pages as parents, and because
    // the inner strips further down ask it for page pointers.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("SCpra"), QStringLiteral("Produtos"), QStringLiteral("Posição"), QStringLiteral("Compra"),
                                 QStringLiteral("Recebimento"), QStringLiteral("Estoque"), QStringLiteral("Pesquisa"), QStringLiteral("Resultado"),
                                 QStringLiteral("Informação")});
    TABGERAL->setTwips(120, 1440, 11760, 5880);
    // The list only describes controls: kind, name, parent, then left, top, width and height in
    // twips, caption and tab order. An empty parent means the form itself. The controls can be
    // reached by name or member after setControls(l), so code that touches them belongs below that
    // call.
    QList<Control> l;
    // The step frame, with the help line and the hidden identity labels.
    l << Control{K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 30, 11760, 1350, QStringLiteral("SELECIONE")}
      << Control{K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5160, 315, {}, 1}
      << Control{K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 720, 5160, 300}
      << Control{K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5400, 180, 6240, 1110}
      << Control{K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 300, 5160, 315};
    // These carry codes between the methods and are given no position. LBLOUTROFORM decides the
    // procedure, LBLIDtSCPRA and LBLDOE hold the type and department codes whose names are shown
    // elsewhere, and LBLCFSCPRA holds the requesting user's code. Since text() looks controls up
    // by object name, renaming one changes what a lookup finds.
    for (const Name& n : {TESRON_MEMBER(LBLOUTROFORM), TESRON_MEMBER(LBLIDtSCPRA), TESRON_MEMBER(LBLDOE), TESRON_MEMBER(LBLCFSCPRA), TESRON_MEMBER(LBLOPERACAO), TESRON_MEMBER(LBLNIVELATUAL)})
        l << Control{K::Field, n, QStringLiteral("FRAOPCAO")};
    // Lies over nearly the same area as FRAOPCAO, so it is hidden at the end of this method.
    l << Control{K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 120, 60, 11760, 1260}
      << Control{K::Label, QStringLiteral("LBLCAP_STATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 300, 5000, 300,
                 QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")}
      << Control{K::Label, QStringLiteral("LBLSTATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 660, 5000, 300};

    // Tab 0: the request header.
    const QString t0 = QStringLiteral("TABGERAL/0");
    // Adds a caption and, 255 twips below it, the control itself. With top 240 the caption covers
    // 240 to 480 and the control 495 to 810. The caption is named LBLCAP_ plus the control's name,
    // and the tooltip lines after setControls depend on that rule to find captions such as
    // LBLCAP_LBLCOMPRADOR.
    auto field = [&l](const char* cap, const Name& name, const QString& parent, int left, int top, int width, K kind = K::Box) {
        l << Control{K::Label, QStringLiteral("LBLCAP_") + name, parent, left, top, width, 240, QString::fromUtf8(cap)}
          << Control{kind, name, parent, left, top + 255, width, 315};
    };
    l << Control{K::Frame, TESRON_MEMBER(FRAPEDIDOCPRA), t0, 60, 60, 11520, 5160};
    const QString h = QStringLiteral("FRAPEDIDOCPRA");
    field("NR SCPRA", TESRON_MEMBER(LBLnScpra), h, 120, 240, 1500);
    field("EMITIDO POR -DATA E HORA", TESRON_MEMBER(LBLFC_DT_HR_EM_SCPRA), h, 1740, 240, 4500);
    field("STATUS DO PEDIDO", TESRON_MEMBER(CMBSTATUSSCPRA), h, 6360, 240, 2400, K::ComboBox);
    field("SOLICITANTE", TESRON_MEMBER(LBLCOMPRADOR), h, 120, 900, 3600);
    field("TIPO DE SCPRA", TESRON_MEMBER(LBLTIPOSCPRA), h, 3840, 900, 4920);
    // Placed exactly over the LBLTIPOSCPRA box, whose control starts at 900 + 255 = 1155.
    // IDENTIFICAR_OUTROFORMULARIO shows one of the two: the list when the user may choose the
    // type, the box when it is fixed.
    l << Control{K::ComboBox, TESRON_MEMBER(CMBTIPOSCPRA, Click), h, 3840, 1155, 4920, 315};
    field("DEPARTAMENTO", TESRON_MEMBER(LBLDEPARTAMENTO), h, 120, 1560, 3600);
    field("TIPO DE ESTOQUE", TESRON_MEMBER(LBLTIPODEESTOQUE), h, 3840, 1560, 4260);
    l << Control{K::Box, TESRON_MEMBER(LBLCODESTQ), h, 8160, 1815, 600, 315};
    l << Control{K::Label, QStringLiteral("LBLCAP_TXTJUSTIFICATIVA"), h, 120, 2200, 8220, 240,
                 QStringLiteral("JUSTIFICATIVA PARA COMPRA DOS ITENS -maximo de 255 caracters")};
    l << Control{K::Frame, TESRON_MEMBER(FRASUPERVISOR), h, 8520, 2220, 2880, 2760, QStringLiteral("POSIÇÃO DO SUPERVISOR")};
    const QString sup = QStringLiteral("FRASUPERVISOR");
    field("POSIÇÃO", TESRON_MEMBER(LBLPOSICAO_SUPERVISOR), sup, 120, 300, 2640);
    field("SUPERVISOR", TESRON_MEMBER(LBLSUPERVISOR), sup, 120, 960, 2640);
    field("DATA EMISSÃO ", TESRON_MEMBER(LBLDATA_SUP), sup, 120, 1620, 1260);
    field("HORA EMISSÃO ", TESRON_MEMBER(LBLHR_SUP), sup, 1500, 1620, 1260);
    l << Control{K::Field, TESRON_MEMBER(LBLCF_GER), sup};

    // Tab 1: the items, and the panel that alters or removes one.
    const QString t1 = QStringLiteral("TABGERAL/1");
    l << Control{K::Frame, TESRON_MEMBER(FRAPRODUTOS), t1, 60, 60, 11520, 3480};
    l << Control{K::Label, QStringLiteral("LBLCAP_LBLQTDEITEM"), QStringLiteral("FRAPRODUTOS"), 120, 3060, 1380, 255, QStringLiteral("QTDE ITEMS")}
      << Control{K::Box, TESRON_MEMBER(LBLQTDEITEM), QStringLiteral("FRAPRODUTOS"), 1560, 3030, 1200, 315}
      << Control{K::Label, QStringLiteral("LBLCAP_LBLITEMS"), QStringLiteral("FRAPRODUTOS"), 3000, 3060, 1620, 255, QStringLiteral("TOTAL DE ITEMS")}
      << Control{K::Box, TESRON_MEMBER(LBLITEMS), QStringLiteral("FRAPRODUTOS"), 4680, 3030, 1200, 315};
    l << Control{K::Frame, TESRON_MEMBER(FRAREPARO), t1, 60, 3600, 11520, 1680, QStringLiteral("MANUTENÇÃO DO PEDIDO")};
    const QString rep = QStringLiteral("FRAREPARO");
    field("ITEM", TESRON_MEMBER(LBLITEM), rep, 120, 240, 900);
    field("CODIGO", TESRON_MEMBER(LBLCODIGO), rep, 1140, 240, 1500);
    field("DESCRIÇÃO DO PRODUTO", TESRON_MEMBER(LBLNOMEPRODUTO), rep, 2760, 240, 6000);
    field("QTDE", TESRON_MEMBER(LBLQTDE), rep, 8880, 240, 1200);
    // Shared by both item panels: showItem fills it for the repair panel on this page and for the
    // supervisor's panel on the next one. The other item labels belong to one panel each.
    l << Control{K::Field, TESRON_MEMBER(LBLCODPROD), rep};
    l << Control{K::Frame, TESRON_MEMBER(FRAALTERAR), rep, 120, 840, 4440, 720};
    field("STATUS DA SOLICITAÇÃO .:", TESRON_MEMBER(CMBSTATUS_ITEM), QStringLiteral("FRAALTERAR"), 120, 120, 2520, K::ComboBox);
    field("QTDE", TESRON_MEMBER(TXTQTDENOVA), QStringLiteral("FRAALTERAR"), 2760, 120, 1500, K::TextBox);
    // FRAMSG and FRAAJUDA take the same rectangle; FRAAJUDA is hidden after the controls are made,
    // so the message is what shows.
    l << Control{K::Frame, QStringLiteral("FRAMSG"), rep, 4680, 900, 6720, 720}
      << Control{K::Label, QStringLiteral("LBLMSG"), QStringLiteral("FRAMSG"), 60, 90, 6600, 600,
                 QStringLiteral("TECLE EXCLUIR ITEM - PARA EXCLUIR O ITEM DO PEDIDO , OU TECLE ALTERAR ITEM ,PARA ALTERAR A QTDE DO PEDIDO , OU "
                                "TECLE ANULAR PARA CANCELAR TODA ESTA OPERAÇÃO")}
      << Control{K::Frame, QStringLiteral("FRAAJUDA"), rep, 4680, 900, 6720, 720}
      << Control{K::Label, QStringLiteral("LBLAJUDAALTERAR"), QStringLiteral("FRAAJUDA"), 60, 120, 6600, 600};

    // Tab 2: the supervisor's position on the item chosen.
    const QString t2 = QStringLiteral("TABGERAL/2");
    l << Control{K::Frame, TESRON_MEMBER(FRAPOSICAO_COMPRAS), t2, 60, 60, 11520, 3240, QStringLiteral("DADOS DO ITEM SELECIONADO")};
    const QString pos = QStringLiteral("FRAPOSICAO_COMPRAS");
    field("ITEM", TESRON_MEMBER(LBLITEMSEL), pos, 120, 300, 900);
    field("CODIGO", TESRON_MEMBER(LBLCODIGOPECA), pos, 1140, 300, 1800);
    field("DESCRIÇÃO DA PEÇA", TESRON_MEMBER(LBLNOMEPECA), pos, 3060, 300, 6000);
    field("QTDE-SCPRA", TESRON_MEMBER(LBLQTDSCPRA), pos, 9180, 300, 1500);
    l << Control{K::Frame, TESRON_MEMBER(FRASOLITACPRA), pos, 120, 1020, 7680, 840, QStringLiteral("INFORME A QTDE DESEJADA ")}
      << Control{K::Label, QStringLiteral("LBLCAP_TXTQTDE"), QStringLiteral("FRASOLITACPRA"), 120, 390, 1380, 255, QStringLiteral("QTDE SCPRA .:")}
      << Control{K::TextBox, TESRON_MEMBER(TXTQTDE), QStringLiteral("FRASOLITACPRA"), 1560, 360, 1230, 315, {}, 2}
      << Control{K::Label, QStringLiteral("LBLCAP_CMBSTATUS"), QStringLiteral("FRASOLITACPRA"), 2880, 390, 2580, 255,
                 QStringLiteral("STATUS DA SOLICITAÇÃO .:")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBSTATUS), QStringLiteral("FRASOLITACPRA"), 5520, 360, 2040, 315, {}, 3}
      << Control{K::Button, TESRON_MEMBER(BTCSTESTOQUE), pos, 8040, 1140, 1500, 600, QStringLiteral("ESTOQUE")}
      << Control{K::Label, QStringLiteral("LBLMSGPOSICAO"), pos, 120, 2040, 11280, 900,
                 QStringLiteral("TECLE APROVAR PARA APROVAR A SOLICITAÇÃO ,OU TECLE REPROVAR A SOLICITACAO ,SE DESEJAR VER MAIS INFORMAÇOES SOBRE O "
                                "ITEM TECLE NO BOTAO DE ESTOQUE PARA REALIZAR AS CONSULTAS")};

    // Tab 5: the stock entry.
    const QString t5 = QStringLiteral("TABGERAL/5");
    l << Control{K::Frame, TESRON_MEMBER(FRAESTOQUE), t5, 60, 60, 11520, 1800};
    field(" ENTRADA DO ESTOQUE POR -DATA E HORA", "LBLFC_DT_HR_ENTRADAESTQ", QStringLiteral("FRAESTOQUE"), 120, 300, 6000);
    field(" PROTOCOLO RECEBIDO POR -DATA E HORA", "LBLFC_DT_HR_RPRTESTQ", QStringLiteral("FRAESTOQUE"), 120, 960, 6000);

    // Tab 7: the request list.
    const QString t7 = QStringLiteral("TABGERAL/7");
    l << Control{K::Frame, TESRON_MEMBER(FRARESULTADO), t7, 60, 60, 11520, 5160};
    l << Control{K::Field, QStringLiteral("LBLQTDE_REG"), QStringLiteral("FRARESULTADO"), 0, 0, 0, 0, QStringLiteral("QTDE  TOTAL")}
      << Control{K::Field, QStringLiteral("LBLITENSELECIONADOS"), QStringLiteral("FRARESULTADO"), 0, 0, 0, 0,
                 QStringLiteral("FORAM SELECIONADOS ITEMS")};

    // Tab 8: what the screen is for.
    const QString t8 = QStringLiteral("TABGERAL/8");
    l << Control{K::Frame, TESRON_MEMBER(FRADADOS), t8, 60, 60, 11520, 5160}
      << Control{K::Label, TESRON_MEMBER(LBLMDADOS), QStringLiteral("FRADADOS"), 120, 240, 11280, 360};
    // Six lines are made here, named LBLLINHA1 to LBLLINHA6, and the word-wrap loop near the end
    // of this method counts the same six. The last one starts at 720 + 5 * 480 = 3120 and ends at
    // 3540, above the justification frame at 3720, so a seventh line would run into that frame.
    const auto& linhas = consoles::kConsultKinds;
    for (int i = 0; i < 6; ++i)
        l << Control{K::Label, QStringLiteral("LBLLINHA%1").arg(i + 1), QStringLiteral("FRADADOS"), 120, 720 + i * 480, 11280, 420,
                     QString::fromUtf8(linhas[i])};
    l << Control{K::Frame, TESRON_MEMBER(FRAESTORNAR), QStringLiteral("FRADADOS"), 120, 3720, 11280, 1320, QStringLiteral("JUSTIFICATIVA")}
      << Control{K::Check, QStringLiteral("CHKESTORNAR"), QStringLiteral("FRAESTORNAR"), 120, 300, 6000, 315,
                 QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO")};

    // The buttons, in slots of the bottom row.
    struct B { Name name; const char* caption; const char* tip; int slot; };
    // The last number is the slot. Several buttons lie on top of each other, for instance
    // BTSALVAR, BTESTOQUE, BTANULAR, BtConcluir and BTSTATUSCOMPRA in slot 4, and BtAbortar shares
    // slot 6 with BTCANCELAR. A handler that shows a button by hand therefore has to hide its
    // neighbour in the slot. The array is walked again after setControls for tooltips and
    // registration.
    const B buttons[] = {
        {TESRON_MEMBER(BTIMPRIMIR, Click), "Im&primir", "IMPRIMI O PEDIDO SELECIONADO", 1},   {TESRON_MEMBER(BTCONFIRMAR, Click), "Confirmar", "", 1},
        {TESRON_MEMBER(BTAPROVAR, Click), "Apro&var", "", 2},                                   {TESRON_MEMBER(BtAlterar, Click), "Alterar Item", "ALTERA UM ITEM DO PEDIDO", 2},
        {TESRON_MEMBER(BtReprovar, Click), "&Reprovar", "", 3},                                 {TESRON_MEMBER(BTEXCLUIR, Click), "Excluir Item", "EXCLUI UM ITEM DO PEDIDO", 3},
        {TESRON_MEMBER(BTENCERRARPEDIDO, Click), "&Encerrar Pedido", "HABILITA VOCE A ENCERRAR O PEDIDO", 3},
        {TESRON_MEMBER(BTSTATUSCOMPRA, Click), "&STATUS Compra", "CANCELA TODA A OPERAÇÃO EM ANDAMENTO", 4},
        {TESRON_MEMBER(BTSALVAR, Click), "&Salvar", "", 4},                                     {TESRON_MEMBER(BTESTOQUE), "ESTOQUE", "", 4},
        {TESRON_MEMBER(BTANULAR, Click), "ANULAR", "", 4},                                      {TESRON_MEMBER(BtConcluir, Click), "Conclui&r", "", 4},
        {TESRON_MEMBER(BtAbortar, Click), "ABORTAR", "", 6},
    };
    for (const B& b : buttons)
        l << Control{K::Button, b.name, {}, slot(b.slot), kSlotTop, kSlotWidth, kSlotHeight, QString::fromUtf8(b.caption)};
    l << Control{K::Existing, QStringLiteral("BTAJUDA"), {}, slot(5), kSlotTop, kSlotWidth, kSlotHeight, QStringLiteral("A&JUDA")}
      << Control{K::Existing, QStringLiteral("BTCANCELAR"), {}, slot(6), kSlotTop, kSlotWidth, kSlotHeight, QStringLiteral("&Cancelar")}
      << Control{K::Existing, QStringLiteral("BtSair"), {}, slot(7), kSlotTop, kSlotWidth, kSlotHeight, QStringLiteral("&Sair")};
    // The strips of tabs 3, 4 and 6 and the grids are made before their places are named.
    TABCOMPRA = new ui::TabStrip(QStringLiteral("TABCOMPRA"), TABGERAL->page(kTabCompra),
                                 {QStringLiteral("CLTP"), QStringLiteral("CCPRA"), QStringLiteral("Financeiro")});
    TABCOMPRA->setTwips(60, 60, 11580, 5220);
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(kTabRecebimento),
                                  {QStringLiteral("Prenota Fiscal"), QStringLiteral("RMR"), QStringLiteral("RMERC"), QStringLiteral("ArqLF")});
    TABPRENOTA->setTwips(60, 60, 11580, 5220);
    TABPESQUISA = new ui::TabStrip(QStringLiteral("TABPESQUISA"), TABGERAL->page(kTabPesquisa),
                                   {QStringLiteral("Pesquisar"), QStringLiteral("Compra"), QStringLiteral("Financeiro")});
    TABPESQUISA->setTwips(60, 60, 11580, 5220);
    const char* const compra[] = {"FRACOMPRA_CLTP", "FRACOMPRA_CCPRA", "FRACOMPRA_FINANCEIRO"};
    for (int i = 0; i < 3; ++i)
        l << Control{K::Frame, QString::fromLatin1(compra[i]), QStringLiteral("TABCOMPRA/%1").arg(i), 60, 60, 11400, 4680};
    struct P { const char* frame; const char* caption; const char* fields[3][2]; };
    // The entries follow the page order of TABPRENOTA, because the loop uses the index as the page
    // number. The three fields of a frame stand 660 twips apart, at 300, 960 and 1620.
    const P prenota[] = {
        {"FRAPRENOTA_PRENOTAFISCAL", "PRENOTA", {{"NR PRENOTA", "LBLNR_PRENOTA"}, {"TIPO", "LBLTIPO_PRENOTA"}, {"NATUREZA DA OPERAÇÃO", "LBLNOP_PRENOTA"}}},
        {"FRAPRENOTA_RMR", "RMR", {{"RMR", "LBLRMR"}, {"TIPO DE RMR", "LBLTIPO_RMR"}, {"EMITIDO POR -DATA E HORA", "LBLFC_DT_HR_EM_RMR"}}},
        {"FRAPRENOTA_RMERC", "RMERC", {{"RMERC", "LBLRMERC"}, {"SITUAÇÃO", "LBLSIT_RMERC"}, {"DATA E HORA", "LBLDT_HR_RMERC"}}},
        {"FRAPRENOTA_ESCRITAFISCAL", "ESCRITA FISCAL", {{"EMITENTE", "LBLEMITENTE_LF"}, {"TIPO DE ENTRADA", "LBLTIPO_LF"}, {"DATA E HORA", "LBLDT_HR_LF"}}},
    };
    for (int i = 0; i < 4; ++i) {
        const QString f = QString::fromLatin1(prenota[i].frame);
        l << Control{K::Frame, f, QStringLiteral("TABPRENOTA/%1").arg(i), 60, 60, 11400, 4680, QString::fromLatin1(prenota[i].caption)};
        for (int k = 0; k < 3; ++k) field(prenota[i].fields[k][0], prenota[i].fields[k][1], f, 120, 300 + k * 660, 6000);
    }
    // Tab 6: the number search; the other filter panels of the page are shown by no state.
    l << Control{K::Frame, TESRON_MEMBER(FRAPESQUISA), QStringLiteral("TABPESQUISA/0"), 60, 60, 11400, 4680}
      << Control{K::Frame, TESRON_MEMBER(FRACONTROLE), QStringLiteral("FRAPESQUISA"), 120, 240, 4200, 900}
      << Control{K::Label, QStringLiteral("LBLCAP_TXTNUMERO"), QStringLiteral("FRACONTROLE"), 120, 420, 900, 255, QStringLiteral("SCPRA")}
      << Control{K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRACONTROLE"), 1080, 390, 2880, 315, {}, 4};
    // Laid out two to a row: the index modulo 2 gives the column and the index divided by 2 the
    // row. The fifth frame, index 4, lands at left 120 and top 1260 + 2 * 1080 = 3420.
    const char* const filtros[][2] = {{"FRARELATORIO", "Opçoes de Relatorio"}, {"FRASCOMPRA", ""}, {"FRADATAS", "TEMPO"},
                                      {"FRAPRODUTO", "ESTOQUE"}, {"FRAPRODUTO_SELECIONADO", ""}};
    for (int i = 0; i < 5; ++i)
        l << Control{K::Frame, QString::fromLatin1(filtros[i][0]), QStringLiteral("FRAPESQUISA"), 120 + (i % 2) * 5640, 1260 + (i / 2) * 1080,
                     5520, 960, QString::fromUtf8(filtros[i][1])};
    // From here on the described controls exist. The text box and the grids below take frames from
    // this list as parents, so they cannot be created earlier.
    setControls(l);

    TXTJUSTIFICATIVA = new ui::MultiLineTextBox(QStringLiteral("TXTJUSTIFICATIVA"), c<ui::Frame>("FRAPEDIDOCPRA"));
    ui::placeTwips(TXTJUSTIFICATIVA, 120, 2460, 8220, 2520);
    GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), c<ui::Frame>("FRAPRODUTOS"));
    GRIDPEDIDO->setTwips(120, 240, 11280, 2700);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), c<ui::Frame>("FRARESULTADO"));
    GRIDDADOS->setTwips(120, 240, 11280, 4800);

    // Occupies the same place as CMBSEL and would cover the list of steps if it were shown.
    CMBOPCAO->setVisible(false);
    FRASTATUS_VANTORIS->setVisible(false);
    LBLSELECAO->setVisible(true);
    QFont bold = LBLMDADOS->font();
    bold.setBold(true);
    LBLMDADOS->setFont(bold);
    c<ui::Label>("LBLCAP_LBLCOMPRADOR")->setToolTip(QStringLiteral("FUNCIONARIO QUE SOLICITOU A SOLICITAÇÃO DE COMPRAS"));
    c<ui::Label>("LBLCAP_LBLTIPODEESTOQUE")
        ->setToolTip(QStringLiteral("TIPO DE ESTOQUE - CONSUMO -ATIVO IMOBILIZADO -COMERCIO -REPARO - PRODUÇÃO MATERIAA PRIMA"));
    for (const char* n : {"LBLCAP_LBLQTDEITEM", "LBLCAP_LBLITEMS"})
        c<ui::Label>(n)->setToolTip(QStringLiteral("INFORMA O TOTAL DE ITEMS EXISTENTES NA COTAÇÃO"));
    c<ui::Label>("LBLMSG")->setWordWrap(true);
    c<ui::Frame>("FRAAJUDA")->setVisible(false);
    BTCSTESTOQUE->setToolTip(QStringLiteral("PERMITE ACESSAR O ESTOQUE PARA CONSULTAR FOTO E OUTROS DETALHES DA PEÇA"));
    c<ui::Label>("LBLMSGPOSICAO")->setWordWrap(true);
    for (int i = 1; i <= 6; ++i) control<ui::Label>(QStringLiteral("LBLLINHA%1").arg(i))->setWordWrap(true);
    // An empty tip in the table leaves the button without a tooltip. Registering the buttons here
    // lets the state rows in declareStates name the ones they show.
    for (const B& b : buttons) {
        auto* w = control<ui::CommandButton>(b.name);
        if (*b.tip) w->setToolTip(QString::fromUtf8(b.tip));
        addActionButton(w);
    }
    BTAJUDA->setToolTip(QStringLiteral("FORNECE TODAS AS INFORMAÇOES NECESSARIA PARA ENTENDER O SISTEMA "));
    addActionButton(BtSair);
    addActionButton(BTCANCELAR);
}

// ---- the states ----

void COMPRA_FRMSOLICITACOMPRA::declareStates() {
    // Registers the panels the state table governs, found by name. The filter frames and
    // FRAESTORNAR are registered too, although no row lists them among the panels it shows.
    for (const char* n : {"FRAOPCAO", "FRAPEDIDOCPRA", "FRASUPERVISOR", "FRAPRODUTOS", "FRAREPARO", "FRAALTERAR", "FRAPOSICAO_COMPRAS",
                          "FRARESULTADO", "FRADADOS", "FRAESTORNAR", "FRAPESQUISA", "FRASCOMPRA", "FRAPRODUTO", "FRAPRODUTO_SELECIONADO",
                          "FRADATAS", "FRARELATORIO", "FRACONTROLE"})
        addPanel(control<QWidget>(QString::fromLatin1(n)));
    addPanel(TABGERAL);
    addPanel(TABPESQUISA);
    addPanel(CMBOPCAO);
    using T = Tabs;
    const QList<int> none;
    // A row gives the state, the step it is limited to, the panels and buttons it shows, the help
    // line, the control to focus, the panels to enable and to disable, and the pages of the two
    // strips with the one in front. SEL has two rows: the one marked 706 shows the request with
    // its items to the supervisor, and the unmarked one, for the other steps, keeps just the step
    // frame and opens no page.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRADADOS}, {BtSair, BTSTATUSCOMPRA},
         QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA"), CMBSEL, {FRAOPCAO}, {}, {},
         {T{TABGERAL, {kTabInformacao}, kTabInformacao}, T{TABPESQUISA, none}}},
        {S_INFORMAR, {}, {FRAOPCAO, CMBSEL, TABGERAL, TABPESQUISA, FRAPESQUISA, FRACONTROLE}, {BTCANCELAR, BtSair},
         QStringLiteral("Informe o Numero da Solicitação de Compra e Tecle ENTER"), TXTNUMERO, {}, {}, {},
         {T{TABGERAL, {kTabPesquisa}, kTabPesquisa}, T{TABPESQUISA, {0}, 0}}},
        {S_NOVO, {}, {FRAOPCAO, TABGERAL, FRAPEDIDOCPRA}, {BtSair, BTCANCELAR, BTSALVAR},
         QStringLiteral("INFORME A JUSTIFICATIVA DO PEDIDO , O STATUS DO PEDIDO E TECLE SALVAR PARA GERAR O PEDIDO , OU TECLE CANCELAR PARA "
                        "CANCELAR O PROCESSO ,OU TECLE SAIR PARA SAIR DO FORMULARIO"),
         TXTJUSTIFICATIVA, {FRAPEDIDOCPRA}, {}, {}, {T{TABGERAL, {kTabSCpra}, kTabSCpra}, T{TABPESQUISA, none}}},
        {S_INCLUIR, {}, {FRAOPCAO, TABGERAL, FRAPEDIDOCPRA, FRAPRODUTOS}, {BtAbortar, BTESTOQUE}, kAjudaIncluir, nullptr, {FRAPRODUTOS},
         {FRAPEDIDOCPRA}, {}, {T{TABGERAL, {kTabSCpra, kTabProdutos}}, T{TABPESQUISA, none}}},
        {S_POSICIONAR, {}, {FRAOPCAO, TABGERAL, FRAPEDIDOCPRA, FRAPOSICAO_COMPRAS}, {BTAPROVAR, BtReprovar, BTANULAR, BtSair},
         kAjudaPosicionar, TXTQTDE, {FRAPEDIDOCPRA, FRAPOSICAO_COMPRAS}, {FRAOPCAO}, {},
         {T{TABGERAL, {kTabSCpra, kTabPosicao}, kTabPosicao}, T{TABPESQUISA, none}}},
        {S_REPARO, {}, {FRAOPCAO, TABGERAL, FRAPEDIDOCPRA, FRAREPARO, FRAALTERAR}, {BtAlterar, BTEXCLUIR, BTANULAR, BtSair},
         QStringLiteral("TECLE ALTERAR PARA ALTERAR O PEDIDO ,INCLUIR NOVOS ITEMS E ALTERAR ITEMS ATUAIS, OU TECLE EXCLUIR PARA EXCLUIR TODO O "
                        "PEDIDO ,OU SAIR PARA SAIR DESTA OPÇÃO"),
         nullptr, {FRAREPARO}, {FRAOPCAO, FRAPEDIDOCPRA, FRAALTERAR},
         {}, {T{TABGERAL, {kTabSCpra, kTabProdutos}, kTabProdutos}, T{TABPESQUISA, none}}},
        {S_SUPERVISOR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO, TABPESQUISA, FRAPESQUISA, FRACONTROLE}, {BtSair, BTCANCELAR}, QString(),
         TXTNUMERO, {FRAOPCAO}, {}, {}, {T{TABGERAL, {kTabPesquisa, kTabResultado}, kTabResultado}, T{TABPESQUISA, {0}, 0}}},
        {S_SEL, QStringLiteral("706"), {FRAOPCAO, TABGERAL, FRAPEDIDOCPRA, FRAPRODUTOS}, {BTCANCELAR, BtSair},
         QStringLiteral("DE UM CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"), nullptr, {FRAPEDIDOCPRA, FRAPRODUTOS}, {}, {},
         {T{TABGERAL, {kTabSCpra, kTabProdutos}, kTabProdutos}, T{TABPESQUISA, none}}},
        {S_SEL, {}, {FRAOPCAO}, {BTCANCELAR, BtSair}, QStringLiteral("DE UM CLICK NO ITEM DO PEDIDO QUE DESEJE POSICIONAR"), nullptr, {},
         {}, {}, {T{TABGERAL, none}, T{TABPESQUISA, none}}},
    });
    // The new request's long help line is set smaller than every other state's.
    setEveryStateWork([this] {
        // CARREGAR_GRIDSCPRA_ARQPEDIDO also changes this font, to 8 or 10 points. Setting the size
        // again on each state change keeps a small font from carrying over; QFont().pointSize() is
        // the application's default size.
        QFont f = LBLAJUDA->font();
        f.setPointSize(state() == S_NOVO ? 8 : QFont().pointSize());
        LBLAJUDA->setFont(f);
    });
    // What the request or the item chosen in the grid puts on the panel the table has shown.
    setStateWork({
        {S_NOVO, [this] { showNewRequest(); }},
        {S_INCLUIR, [this] {
             // The stock module's item form adds the items (it calls the item loader itself).
             CARREGAR_GRIDSCPRA_ARQPEDIDO();
         }},
        {S_POSICIONAR, [this] {
             // The labels must stand in the order of the grid's columns, because showItem assigns
             // them by position: item, code, product code, name, quantity. The combo comes last
             // and takes the column after them.
             showItem({LBLITEMSEL, LBLCODIGOPECA, LBLCODPROD, LBLNOMEPECA, LBLQTDSCPRA}, CMBSTATUS);
             // The supervisor starts from the quantity requested and may change it before
             // approving.
             TXTQTDE->setText_(LBLQTDSCPRA->Caption());
             // A new item starts afresh: nothing of the item positioned before reaches it.
             TXTQTDENOVA->setText_(QString());
             // BTAPROVAR_Click fills these two from the supervisor's own boxes, but
             // BtReprovar_Click does not, so without this reset a rejection would send the
             // quantity and status approved for the previous item.
             CMBSTATUS_ITEM->setText_(QString());
         }},
        {S_REPARO, [this] {
             // LBLQTDE keeps the quantity as loaded, and BTCONFIRMAR_Click compares the typed one
             // against it to see whether there is something to write.
             showItem({LBLITEM, LBLCODIGO, LBLCODPROD, LBLNOMEPRODUTO, LBLQTDE}, CMBSTATUS_ITEM);
             TXTQTDENOVA->setText_(LBLQTDE->Caption());
         }},
        {S_SUPERVISOR, [this] {
             GRIDDADOS->setVisible(true);
             CARREGAR_GRIDSCPRA();
             if (TXTNUMERO->isVisibleTo(this) && TABGERAL->Tab() == kTabPesquisa) TXTNUMERO->setFocus();
         }},
    });
}

// The item put on the panel, as the grid showed it: its item, codes, name and quantity on the
// labels in the grid's order, then its status; the version it was shown in is kept.
void COMPRA_FRMSOLICITACOMPRA::showItem(std::initializer_list<ui::Label*> labels, ui::ComboBox* status) {
    // Grid rows count the heading as row 0, while m_items.rows starts at 0 with the first item, so
    // grid row 3 belongs to rows[2]. When no item row is current the version is left empty instead
    // of keeping the one from an earlier item.
    const int row = GRIDPEDIDO->Row();
    m_itemShown = row >= 1 && row <= m_items.rows.size() ? m_items.rows[row - 1].text(QStringLiteral("VERSAO")) : QString();
    // Yields an empty text when the current row is the heading or outside the grid, so the panel
    // is blanked and does not go on showing the previous item.
    auto cell = [this, row](int col) { return row >= 1 && row < GRIDPEDIDO->Rows() ? GRIDPEDIDO->TextMatrix(row, col) : QString(); };
    // Column 0 holds the request number, which GRIDPEDIDO_Click reads, so the item's own data
    // starts at column 1. With the five labels both callers pass, the loop uses columns 1 to 5 and
    // leaves col at 6 for the status.
    int col = 1;
    for (ui::Label* l : labels) l->setCaption(cell(col++));
    status->setText_(cell(col));
}

// A new request: who asks for it and when, and the names of the codes it starts with.
void COMPRA_FRMSOLICITACOMPRA::showNewRequest() {
    LBLCOMPRADOR->setCaption(login::context().userName);
    // Without a signed-in user the code stays empty, so a placeholder number is not taken for a
    // real user.
    LBLCFSCPRA->setCaption(login::context().signedIn() ? QString::number(login::context().userCode) : QString());
    // The three codes come from IDENTIFICAR_OUTROFORMULARIO, or from CMBTIPOSCPRA_Click when the
    // user picks a type. A code that is still empty is skipped, and the name beside it is left as
    // it was.
    if (!LBLCODESTQ->Caption().isEmpty())
        LBLTIPODEESTOQUE->setCaption(
            OBTER_CAMPO_TEXTO(LBLCODESTQ, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("TE"), QStringLiteral("NOME_ESTOQUE")));
    if (!LBLIDtSCPRA->Caption().isEmpty())
        LBLTIPOSCPRA->setCaption(
            OBTER_CAMPO_TEXTO(LBLIDtSCPRA, QStringLiteral("COMPRA_SCPRA_IDTIPO"), QStringLiteral("IDtSCPRA"), QStringLiteral("TIPO_SCPRA")));
    if (!LBLDOE->Caption().isEmpty())
        LBLDEPARTAMENTO->setCaption(OBTER_CAMPO_TEXTO(LBLDOE, QStringLiteral("sis_rs_empresa_diretoria_depto"), QStringLiteral("DOE"),
                                                      QStringLiteral("NOME_DEPTO")));
    LBLFC_DT_HR_EM_SCPRA->setCaption(login::context().userName + QStringLiteral(" - ") + login::workingDate().toString(QStringLiteral("dd/MM/yyyy")) +
                                     QStringLiteral(" - ") + ui::Now().time().toString(QStringLiteral("HH:mm:ss")));
    // A marker, not a number: CARREGAR_GRIDSCPRA tests for this exact text and then does not
    // filter by number. takeBack() replaces it with the number the writer returns.
    LBLnScpra->setCaption(QStringLiteral("NOVO"));
}

// Under a procedure other than 8101 the user is asked for a request number, whatever step was
// picked. Within 8101, step 705 opens a new request and 706 the supervisor's list; another step
// leaves the state unchanged.
QString COMPRA_FRMSOLICITACOMPRA::stateForStep(qint64 pke) const {
    if (LBLPRC->Caption() != QLatin1String("8101")) return S_INFORMAR;
    if (pke == 705) return S_NOVO;
    if (pke == 706) return S_SUPERVISOR;
    return state();
}

// ---- opening and identity ----

void COMPRA_FRMSOLICITACOMPRA::Form_Load() {
    // Filled before the base class loads the form, because IDENTIFICAR_FORMULARIO chooses the
    // procedure from this label.
    LBLOUTROFORM->setCaption(g::CONTEXTO_CHAMADOR);
    FormFrame::Form_Load();
}

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        IDENTIFICAR_OUTROFORMULARIO();
        // The same code the constructor gives the base class as formCode; the two have to agree.
        LBLCFS->setCaption(QStringLiteral("30"));
        // The label holds either the calling screen's name from Form_Load or the mode that
        // restart() wrote, such as ESTORNAR, so one lookup serves both ways into the screen. The
        // resulting procedure code then drives the title, the list of steps and stateForStep().
        const scpra::Procedure p = scpra::procedureFor(LBLOUTROFORM->Caption());
        LBLPRC->setCaption(p.prc);
        LBLMDADOS->setCaption(p.title);
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(p.prc.toLongLong()));
        CMBSEL->Clear();
        // Some procedures offer steps that depend on who called the screen, and their list is
        // narrowed by caller and procedure; for the rest the procedure alone decides.
        if (p.byCaller()) CARREGAR_COMBO_CMER(CMBSEL, kDoc, QStringLiteral("SEL"), LBLOUTROFORM, QStringLiteral("PRC"), LBLPRC);
        else CARREGAR_COMBO_DOC_FILTRO(CMBSEL, kDoc, QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void COMPRA_FRMSOLICITACOMPRA::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // Starts from the fixed-type layout, so a change from a module with a type list to one
        // without does not leave the list on screen.
        CMBTIPOSCPRA->setVisible(false);
        LBLTIPOSCPRA->setVisible(true);
        const std::optional<scpra::RequestType> t = scpra::typeFor(login::context().module, g::CONTEXTO_ANTERIOR);
        // With no type known for this module and caller, the codes are left untouched. If they are
        // empty, validate() later refuses to save a new request for want of a type.
        if (!t) return;
        setWindowTitle(t->caption);
        LBLIDtSCPRA->setCaption(QString::number(t->type));
        LBLDOE->setCaption(QString::number(t->department));
        LBLCODESTQ->setCaption(QString::number(t->stock));
        if (!t->chosen) return;
        CMBTIPOSCPRA->Clear();
        for (const char* n : scpra::kTiposSupervisor) CMBTIPOSCPRA->AddItem(QString::fromUtf8(n));
        // This visibility is more than layout: validate() reads CMBTIPOSCPRA->isHidden() to decide
        // whether to ask for a choice from the list or to accept the code already in LBLIDtSCPRA.
        CMBTIPOSCPRA->setVisible(true);
        LBLTIPOSCPRA->setVisible(false);
    });
}

// Blanks the request's data but leaves LBLPRC, LBLPKE and LBLOUTROFORM alone, so the procedure,
// step and mode survive. It also empties the type, department and stock codes that
// IDENTIFICAR_OUTROFORMULARIO sets, so identification has to follow it for them to be filled.
void COMPRA_FRMSOLICITACOMPRA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        CMBSEL->setText_(QString());
        for (const char* n : {"LBLnScpra", "LBLCF_GER", "LBLCFSCPRA", "LBLCODESTQ", "LBLCODIGO", "LBLCODIGOPECA", "LBLCODPROD", "LBLCOMPRADOR",
                              "LBLDATA_SUP", "LBLDEPARTAMENTO", "LBLDOE", "LBLFC_DT_HR_EM_RMR", "LBLFC_DT_HR_ENTRADAESTQ", "LBLFC_DT_HR_RPRTESTQ",
                              "LBLHR_SUP", "LBLIDtSCPRA", "LBLITEM", "LBLITEMS", "LBLITEMSEL", "LBLNOMEPECA", "LBLNOMEPRODUTO", "LBLOPERACAO",
                              "LBLPOSICAO_SUPERVISOR", "LBLQTDE", "LBLQTDEITEM", "LBLQTDSCPRA", "LBLSUPERVISOR", "LBLTIPODEESTOQUE",
                              "LBLTIPOSCPRA", "LBLFC_DT_HR_EM_SCPRA"})
            c<ui::Label>(n)->setCaption(QString());
        LBLSPK_NEW->setCaption(QString());
        LBLSPK->setCaption(QString());
        // Dropped together with the labels; otherwise step() would hand the writers the item
        // versions of a request that is no longer on screen.
        m_items = {};
        m_itemShown.clear();
        for (ui::ComboBox* b : {CMBSTATUS, CMBSTATUS_ITEM, CMBTIPOSCPRA, CMBSTATUSSCPRA}) b->setText_(QString());
        for (ui::TextBox* t : {TXTNUMERO, TXTQTDE, TXTQTDENOVA}) t->setText_(QString());
        TXTJUSTIFICATIVA->setText_(QString());
        gridtable::layout(GRIDPEDIDO, scpra::itemColumns());
        gridtable::layout(GRIDDADOS, scpra::requestColumns());
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // REPARO gets no preset because showItem puts the item's own status in the combo.
        // POSICIONAR has no branch: CMBSTATUS is filled while the state is SEL, before an item is
        // clicked, and showItem then sets its text.
        const QString s = state();
        auto fill = [](ui::ComboBox* b, const QString& preset) {
            b->Clear();
            for (const QString& u : kUrgencias) b->AddItem(u);
            if (!preset.isEmpty()) b->setText_(preset);
        };
        if (s == S_NOVO || s == S_ALTERAR) fill(CMBSTATUSSCPRA, QStringLiteral("NORMAL"));
        else if (s == S_REPARO) fill(CMBSTATUS_ITEM, QString());
        else if (s == S_SEL) fill(CMBSTATUS, QStringLiteral("NORMAL"));
    });
}

void COMPRA_FRMSOLICITACOMPRA::CMBSEL_Click() {
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        // The combo's text is also emptied by LIMPAR_CAMPOS, and an empty text names no step to
        // look up.
        if (CMBSEL->Text().isEmpty()) return;
        // Stored before the state is worked out, because the grid loaders, the button handlers and
        // the SEL rows compare this label with 705 and 706 from here on.
        LBLPKE->setCaption(QString::number(OBTER_PKE(CMBSEL->Text())));
        setState(stateForStep(LBLPKE->Caption().toLongLong()));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::CMBTIPOSCPRA_Click() {
    proc(QStringLiteral("CMBTIPOSCPRA_Click"), [this] {
        if (CMBSTATUSSCPRA->Text().isEmpty()) return;
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The type's name brings its stock, type and department codes in one read. If no row
            // has that name the three codes stay as they were, and the names looked up below are
            // those of the codes still on the labels.
            db::Recordset rs(QStringLiteral("SELECT TE, DOE, IDtSCPRA FROM COMPRA_SCPRA_IDTIPO WHERE TIPO_SCPRA = ? LIMIT 1"), {CMBTIPOSCPRA->Text()});
            if (!rs.EOF_()) {
                LBLCODESTQ->setCaption(rs["TE"].toString());
                LBLIDtSCPRA->setCaption(rs["IDtSCPRA"].toString());
                LBLDOE->setCaption(rs["DOE"].toString());
            }
        }
        LBLTIPOSCPRA->setCaption(CMBTIPOSCPRA->Text());
        LBLTIPODEESTOQUE->setCaption(OBTER_CAMPO_TEXTO(LBLCODESTQ, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("TE"), QStringLiteral("NOME_ESTOQUE")));
        LBLTIPOSCPRA->setCaption(
            OBTER_CAMPO_TEXTO(LBLIDtSCPRA, QStringLiteral("COMPRA_SCPRA_IDTIPO"), QStringLiteral("IDtSCPRA"), QStringLiteral("TIPO_SCPRA")));
        LBLDEPARTAMENTO->setCaption(
            OBTER_CAMPO_TEXTO(LBLDOE, QStringLiteral("sis_rs_empresa_diretoria_depto"), QStringLiteral("DOE"), QStringLiteral("NOME_DEPTO")));
    });
}

void COMPRA_FRMSOLICITACOMPRA::Form_KeyPress(int& key) {
    // Every typed letter reaches the controls in upper case.
    FormFrame::Form_KeyPress(key);
}

void COMPRA_FRMSOLICITACOMPRA::mouseReleaseEvent(QMouseEvent* e) {
    // Translates Qt's buttons into the numbers Form_MouseUp expects: 1 for left, 2 for right and 4
    // for anything else. Of these, 2 is the one that opens the menu.
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void COMPRA_FRMSOLICITACOMPRA::Form_MouseUp(int button) {
    if (button == 2) MNU_SCPRA.popup();
}

void COMPRA_FRMSOLICITACOMPRA::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == '\r') {
            key = 0;
            // Set before check() so that validate() takes its SEL branch, which tests the number
            // and copies it to LBLnScpra. After a refusal INICIAR_TELA is not run, so the search
            // box stays in front of the user for another try.
            setState(S_SEL);
            if (check().admitted()) INICIAR_TELA();
            return;
        }
        // Backspace, code 8, and the digits pass through; setting the key to 0 discards the
        // others.
        if (key == 8 || (key >= '0' && key <= '9')) return;
        key = 0;
    });
}

// ---- what each state shows and loads ----

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        FormFrame::MOSTRAR_BOTOES();
        BtAlterar->setToolTip(state() == S_REPARO ? QStringLiteral("ALTERA O PEDIDO SELECIONADO") : QStringLiteral("ALTERA UM ITEM DO PEDIDO"));
        BTEXCLUIR->setToolTip(state() == S_REPARO ? QStringLiteral("EXLUI O PEDIDO SELECIONADO") : QStringLiteral("EXCLUI UM ITEM DO PEDIDO"));
    });
}

void COMPRA_FRMSOLICITACOMPRA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const std::optional<qint64> nr = parse::key(LBLnScpra->Caption());
        {
            shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // The left joins keep a request readable when its type, user or stock name is missing.
            // The department name comes from a subquery limited to one row, because a DOE code may
            // have several rows in that table and a join would repeat the request for each of
            // them.
            QString sql = QStringLiteral(
                "SELECT A.CUS, A.SPK, A.STATUS_PEDIDO, A.DOE, A.TE, A.JUSTIFICATIVA, T.TIPO_SCPRA, U.NOME, E.NOME_ESTOQUE, "
                "(SELECT D.NOME_DEPTO FROM sis_rs_empresa_diretoria_depto D WHERE D.DOE = A.DOE ORDER BY D.SIT_REG, D.cDepto LIMIT 1) AS NOME_DEPTO "
                "FROM COMPRA_SCPRA A LEFT JOIN COMPRA_SCPRA_IDTIPO T ON T.IDtSCPRA = A.IDtSCPRA LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
                "LEFT JOIN ESTOQUEZTR_TIPO E ON E.TE = A.TE WHERE A.SIT_REG = 'E'");
            db::Params p;
            if (!LBLnScpra->Caption().isEmpty()) {
                sql += QStringLiteral(" AND A.NR_SCPRA = ?");
                // A label whose text does not read as a key is searched as -1. The condition stays
                // in the query that way; leaving it out would bring back some other request.
                p << (nr ? QVariant(*nr) : QVariant(-1));
            }
            db::Recordset rs(sql + QStringLiteral(" ORDER BY A.NR_SCPRA LIMIT 1"), p);
            if (!rs.EOF_()) {
                LBLTIPOSCPRA->setCaption(rs["TIPO_SCPRA"].toString());
                // A null code leaves the labels with what they already show and does not blank
                // them; the department and stock below follow the same rule.
                if (!rs["CUS"].isNull()) {
                    LBLCFSCPRA->setCaption(rs["CUS"].toString());
                    LBLCOMPRADOR->setCaption(rs["NOME"].toString());
                }
                CMBSTATUSSCPRA->setText_(rs["STATUS_PEDIDO"].toString());
                if (!rs["DOE"].isNull()) {
                    LBLDOE->setCaption(rs["DOE"].toString());
                    LBLDEPARTAMENTO->setCaption(rs["NOME_DEPTO"].toString());
                }
                if (!rs["TE"].isNull()) {
                    LBLCODESTQ->setCaption(rs["TE"].toString());
                    LBLTIPODEESTOQUE->setCaption(rs["NOME_ESTOQUE"].toString());
                }
                // Shown whole: an earlier version stored justifications longer than the box takes
                // typed, and the conclusion writes back what the box holds.
                TXTJUSTIFICATIVA->setStoredText(rs["JUSTIFICATIVA"].toString());
                // The status the screen shows the request at: its writers find it there or write nothing.
                LBLSPK->setCaption(rs["SPK"].toString());
            }
        }
        // Runs after the connection scope above has ended, and finds the items through LBLnScpra,
        // the same label the header was read by.
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
    });
}

// ---- the grids ----

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA() {
    proc(QStringLiteral("CARREGAR_GRIDSCPRA"), [this] {
        BTIMPRIMIR->setVisible(false);
        // The type the screen identified itself with stands; only a screen without one takes
        // the type of the screen the user came from.
        if (LBLIDtSCPRA->Caption().isEmpty())
            if (const std::optional<int> t = scpra::listTypeFor(g::CONTEXTO_ANTERIOR)) LBLIDtSCPRA->setCaption(QString::number(*t));
        scpra::ListFilter f;
        // An empty label or NOVO means no number has been chosen, so the list is not narrowed by
        // number. Text that is neither and cannot be read becomes -1, which keeps the filter in
        // force.
        if (LBLnScpra->Caption() != QLatin1String("NOVO") && !LBLnScpra->Caption().isEmpty())
            f.number = parse::whole(LBLnScpra->Caption()).value_or(-1);
        if (!LBLIDtSCPRA->Caption().isEmpty()) f.type = parse::whole(LBLIDtSCPRA->Caption()).value_or(-1);
        f.supervisor = LBLPKE->Caption() == QLatin1String("706");
        const gridtable::Load rows = scpra::loadRequests(GRIDDADOS, f);
        // An empty list is disabled so that there is no row to click.
        GRIDDADOS->setEnabled(rows.count > 0);
        GRIDDADOS->setVisible(true);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDSCPRA_ARQPEDIDO() {
    proc(QStringLiteral("CARREGAR_GRIDSCPRA_ARQPEDIDO"), [this] {
        const std::optional<qint64> nr = parse::whole(LBLnScpra->Caption());
        // The loaded rows are kept beside the grid because they carry the versions: showItem takes
        // the one for the clicked item, and step() sends the whole set. Replacing the grid's
        // content without m_items would break the row-to-version match.
        m_items = scpra::loadItems(GRIDPEDIDO, nr.value_or(-1));
        const gridtable::Load& rows = m_items;
        const scpra::ItemTotals t = scpra::totalsOf(rows);
        QFont f = LBLAJUDA->font();
        if (rows.count == 0) {
            // Leaves the heading and one blank row. GRIDPEDIDO_Click ignores a row whose first
            // cell is empty, and BTEXCLUIR_Click treats two rows or fewer as nothing it may
            // remove.
            GRIDPEDIDO->setRows(2);
            LBLAJUDA->setCaption(QStringLiteral("TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU CASO QUEIRA ABORTAR O "
                                                "PROCESSO , TECLE ABORTAR."));
            f.setPointSize(10);
        } else {
            LBLAJUDA->setCaption(QStringLiteral(
                "TECLE ESTOQUE PARA ACESSAR O ESTOQUE , E INCLUIR NOVOS ITEMS NO PEDIDO , OU TECLE ENCERRAR PARA ENCERRAR O PEDIDO ATUAL , SE DESEJAR "
                "ALTERAR ALGUM ITEM , DE UM CLICK NO ITEM DESEJADO E SIGA AS INSTRUÇOES ,CASO QUEIRA ABORTAR O PROCESSO , TECLE ABORTAR."));
            f.setPointSize(8);
            // The INCLUIR row does not list this button, so it appears here, once the request has
            // at least one item to close with.
            if (LBLPKE->Caption() == QLatin1String("705")) BTENCERRARPEDIDO->setVisible(true);
            // Concluding is offered once every active item has the supervisor's position.
            if (LBLPKE->Caption() == QLatin1String("706")) BtConcluir->setVisible(t.allPositioned);
        }
        LBLAJUDA->setFont(f);
        LBLITEMS->setCaption(QString::number(t.count));
        LBLQTDEITEM->setCaption(QString::number(t.quantity));
        GRIDPEDIDO->setVisible(true);
        GRIDPEDIDO->setEnabled(true);
    });
}

void COMPRA_FRMSOLICITACOMPRA::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] { workqueue::loadFlowSteps(GRIDDADOS, 706, 707, true); });
}

// ---- validation ----

step::InputCheck COMPRA_FRMSOLICITACOMPRA::validate() {
    // The rules depend on the state, so a handler sets the state before it calls check(). States
    // without a branch here are admitted. Each branch stops at the first missing value, so the
    // user gets one message at a time.
    const QString s = state();
    // Returns true when the value is missing, the opposite of VALIDAR_CAMPO_OBRIGATORIO, so that
    // callers read as "if required and absent, refuse". Focus moves only to a control that can be
    // seen.
    auto required = [this](QObject* c, const char* label, QWidget* focus) {
        if (VALIDAR_CAMPO_OBRIGATORIO(c, QString::fromUtf8(label))) return false;
        if (focus && focus->isVisibleTo(this)) focus->setFocus();
        return true;
    };
    if (s == S_SEL) {
        if (required(TXTNUMERO, "Numero da Solicitação de Compra", nullptr)) return step::InputCheck::refuse();
        // The typed number becomes the current request here, before the gate rules on it;
        // MOSTRAR_DADOS and the item loader read it from this label afterwards.
        LBLnScpra->setCaption(TXTNUMERO->Text());
        const std::optional<qint64> nr = parse::key(TXTNUMERO->Text());
        // The gate receives the step, the type and the number. A screen without a type passes
        // 9999, and a number that cannot be read passes 0.
        const rules::Ruling gate = OBTER_SOLICITACAO_COMPRA(int(LBLPKE->Caption().toLongLong()),
                                                             LBLIDtSCPRA->Caption().isEmpty() ? 9999 : int(LBLIDtSCPRA->Caption().toLongLong()),
                                                             nr.value_or(0));
        if (gate.refused()) {
            rules::showRefusal(gate);
            return step::InputCheck::refuse();
        }
        return step::InputCheck::admit();
    }
    if (s == S_NOVO) {
        if (required(CMBSTATUSSCPRA, "Status do Pedido", CMBSTATUSSCPRA)) return step::InputCheck::refuse();
        if (required(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra", TXTJUSTIFICATIVA)) return step::InputCheck::refuse();
        // A type the module or the caller fixed counts as chosen; a type list asks for a choice.
        const bool chosen = CMBTIPOSCPRA->isHidden() ? VALIDAR_CAMPO_OBRIGATORIO(LBLIDtSCPRA, QStringLiteral("Tipo de Solicitação de Compra"))
                                                     : VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBTIPOSCPRA, LBLIDtSCPRA,
                                                                                     QStringLiteral("Tipo de Solicitação de Compra"));
        if (!chosen) {
            if (CMBTIPOSCPRA->isVisibleTo(this)) CMBTIPOSCPRA->setFocus();
            return step::InputCheck::refuse();
        }
        return step::InputCheck::admit();
    }
    if (s == S_APROVAR) {
        // These are the supervisor's own boxes; BTAPROVAR_Click copies them to the fields of the
        // repair panel after this check has passed.
        if (required(TXTQTDE, "Quantidade do Pedido", TXTQTDE)) return step::InputCheck::refuse();
        if (required(CMBSTATUS, "Status do Pedido", CMBSTATUS)) return step::InputCheck::refuse();
        return step::InputCheck::admit();
    }
    if (s == S_INCLUIR && required(TXTQTDE, "Quantidade do Pedido", TXTQTDE)) return step::InputCheck::refuse();
    // BtAlterar_Click empties this box, so confirming without typing a quantity stops here.
    if (s == S_ALTERAR && required(TXTQTDENOVA, "Quantidade do Pedido", TXTQTDENOVA)) return step::InputCheck::refuse();
    // Closing and concluding both need the justification, which may have been emptied on screen
    // since the request was saved.
    if ((s == S_ENCERRAR || s == S_CONCLUIR) && required(TXTJUSTIFICATIVA, "Justificativa da Solicitação de Compra", TXTJUSTIFICATIVA))
        return step::InputCheck::refuse();
    return step::InputCheck::admit();
}

void COMPRA_FRMSOLICITACOMPRA::ATUALIZAR_STATUS_VANTORIS() {
    proc(QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), [this] {
        // The next status depends on the step, the action and the user's access level, so the
        // state has to be APROVAR or REPROVAR before this is called. When no status is found,
        // LBLSPK_NEW keeps the value it had.
        const std::optional<int> n = scpra::nextStatus(parse::whole(LBLPKE->Caption()), requestStateOf(state()), login::context().accessLevel, false);
        if (n) LBLSPK_NEW->setCaption(QString::number(*n));
    });
}

// ---- actions ----

RequestStep COMPRA_FRMSOLICITACOMPRA::step() const {
    // Takes one picture of the screen for a writer. The field table supplies the control names and
    // text() reads them, so a new value needs a row in requestFields() whose name matches its
    // control.
    RequestStep s;
    // A text that does not read leaves its value absent: the writers refuse where they need it.
    for (const step::Field<RequestStep>& f : requestFields()) step::take(s, f, text(QString::fromLatin1(f.name)));
    s.state = requestStateOf(state());
    // The versions the user was looking at, for the clicked item and for the whole list. They go
    // to the writers along with the new values, and refused() handles the case where the request
    // had moved in the meantime.
    s.itemShown = m_itemShown;
    s.itemsShown = scpra::versionsOf(m_items);
    const LoginContext& who = login::context();
    s.cus = who.userCode;
    s.accessLevel = who.accessLevel;
    s.workstation = who.workstation;
    // The date and the time have different sources: the date is the login's working date and the
    // time comes from the clock, so the pair may not describe the present moment when the working
    // date is not today.
    const QDateTime now = ui::Now();
    s.date = login::workingDate();
    s.time = now.time();
    s.formTitle = g::FORMULARIO_ATUAL;
    s.previousContext = g::CONTEXTO_ANTERIOR;
    return s;
}

void COMPRA_FRMSOLICITACOMPRA::takeBack(const RequestStep& s) {
    // Brings back the four values a save may have set, among them the new request's number. The
    // result of the row lookup is dereferenced without a test, so each of these labels needs a row
    // of the same name in requestFields().
    for (ui::Label* l : {LBLnScpra, LBLCODESTQ, LBLSPK_NEW, LBLSPK}) l->setCaption(step::shown(s, *step::row(requestFields(), l->objectName())));
}

QString COMPRA_FRMSOLICITACOMPRA::text(const QString& name) const {
    // These names are answered from the members because buildControls does not describe them in
    // its list: four are labels this class only uses, and TXTJUSTIFICATIVA is created by hand as a
    // multi-line box. Other names are tried as label, combo and text box in turn, and an unknown
    // one gives an empty text.
    if (name == QLatin1String("LBLPKE")) return LBLPKE->Caption();
    if (name == QLatin1String("LBLCFS")) return LBLCFS->Caption();
    if (name == QLatin1String("LBLSPK_NEW")) return LBLSPK_NEW->Caption();
    if (name == QLatin1String("LBLSPK")) return LBLSPK->Caption();
    if (name == QLatin1String("TXTJUSTIFICATIVA")) return TXTJUSTIFICATIVA->Text();
    if (auto* l = control<ui::Label>(name)) return l->Caption();
    if (auto* b = control<ui::ComboBox>(name)) return b->Text();
    if (auto* t = control<ui::TextBox>(name)) return t->Text();
    return QString();
}

void COMPRA_FRMSOLICITACOMPRA::refused(const step::Refusal& r) {
    step::show(r);
    // If the request has not moved, the screen is left as it is so that the user can correct the
    // input and try again.
    if (!r.moved) return;
    // Another workstation changed what the screen showed: an item of a request still as shown
    // is read again in place; a request that moved on brings the start back.
    if (scpra::requestAsShown(step())) {
        // Reading the items again brings their current versions, and BTANULAR_Click then closes
        // the item's panel. The user has to click the item once more, so the next attempt carries
        // the new version and not the outdated one.
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    } else {
        setState(S_INICIAR);
        INICIAR_TELA();
    }
}

void COMPRA_FRMSOLICITACOMPRA::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        // Saving belongs to step 705; under another step the click does nothing, even with the
        // fields filled.
        if (check().refused() || LBLPKE->Caption() != QLatin1String("705")) return;
        RequestStep s = step();
        if (!shown(scpra::salvar(s))) return;
        // The number must replace NOVO before the change to INCLUIR, because that state loads the
        // items by LBLnScpra.
        takeBack(s);
        setState(S_INCLUIR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        // INICIAR_TELA is deliberately not called: the item stays on the panel, and the visibility
        // that a state row would have set is arranged by hand below. Hiding BTESTOQUE frees slot 4
        // for BTANULAR.
        setState(S_ALTERAR);
        FRAREPARO->setEnabled(true);
        for (QWidget* b : {static_cast<QWidget*>(BtAlterar), static_cast<QWidget*>(BTEXCLUIR), static_cast<QWidget*>(BTENCERRARPEDIDO),
                           static_cast<QWidget*>(BTESTOQUE)})
            b->setVisible(false);
        BTANULAR->setVisible(true);
        BTCONFIRMAR->setVisible(true);
        FRAALTERAR->setVisible(true);
        FRAALTERAR->setEnabled(true);
        TXTQTDENOVA->setText_(QString());
        if (TXTQTDENOVA->isVisibleTo(this)) TXTQTDENOVA->setFocus();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        if (check().refused()) return;
        // Both sides are compared as text, so 5 against 5,0 counts as a change and goes to the
        // writer.
        if (TXTQTDENOVA->Text() != LBLQTDE->Caption()) {
            RequestStep s = step();
            if (!shown(scpra::gravarItem(s))) return;
            // Comes before BTANULAR_Click because the loader writes its own help line, which that
            // method then replaces.
            CARREGAR_GRIDSCPRA_ARQPEDIDO();
        }
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        // The row count includes the heading, so two rows mean a single item and three mean two.
        // The last item cannot be removed this way; giving up the whole request is BtAbortar's
        // task.
        if (GRIDPEDIDO->Rows() <= 2) {
            ui::MsgBox(scpra::kUnicoItem, ui::vbOKOnly);
            return;
        }
        if (ui::MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DO ITEM DO PEDIDO DE SOLICITAÇÃO DE COMPRA ? "), ui::vbYesNo,
                       QStringLiteral("ATENÇÃO")) != ui::vbYes)
            return;
        RequestStep s = step();
        if (!shown(scpra::excluirItem(s))) return;
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTANULAR_Click() {
    proc(QStringLiteral("BTANULAR_Click"), [this] {
        // Besides serving its button, this closes the item panel after BTCONFIRMAR, BTEXCLUIR,
        // BTAPROVAR and BtReprovar have written, and after refused() has reloaded the items. It
        // writes nothing and does not change state(); a later click on an item sets the state
        // anew. Steps other than 705 and 706 leave the screen untouched.
        const QString pke = LBLPKE->Caption();
        if (pke == QLatin1String("706")) {
            for (QWidget* b : {static_cast<QWidget*>(BTAPROVAR), static_cast<QWidget*>(BtReprovar), static_cast<QWidget*>(BTANULAR)})
                b->setVisible(false);
            BtSair->setVisible(true);
            BTCANCELAR->setVisible(true);
            // A hidden BtConcluir means the loader found items still without a position, so the
            // help goes on asking for one; otherwise it points to concluding.
            LBLAJUDA->setCaption(BtConcluir->isHidden() ? kAjudaPosicionar
                                                        : QStringLiteral("TECLE CONCLUIR PARA FINALIZAR O PROCESSO OU SAIR PARA SAIR DO PROCESSO ATUAL"));
            TABGERAL->setTabVisible_(kTabSCpra, true);
            FRASOLITACPRA->setVisible(true);
            FRASOLITACPRA->setEnabled(true);
            TABGERAL->setTabVisible_(kTabProdutos, true);
            FRAPRODUTOS->setVisible(true);
            FRAPRODUTOS->setEnabled(true);
            // The items page is brought to the front before the position page is hidden, so the
            // page being removed is not the current one.
            TABGERAL->setTab(kTabProdutos);
            TABGERAL->setTabVisible_(kTabPosicao, false);
        } else if (pke == QLatin1String("705")) {
            FRAPRODUTOS->setVisible(true);
            FRAREPARO->setVisible(false);
            for (QWidget* b : {static_cast<QWidget*>(BtAlterar), static_cast<QWidget*>(BTEXCLUIR), static_cast<QWidget*>(BTANULAR),
                               static_cast<QWidget*>(BTCONFIRMAR)})
                b->setVisible(false);
            BTENCERRARPEDIDO->setVisible(true);
            BTESTOQUE->setVisible(true);
            BtAbortar->setVisible(true);
            TABGERAL->setTab(kTabProdutos);
            LBLAJUDA->setCaption(kAjudaIncluir + QStringLiteral(" ,OU TECLE ENCERRAR PEDIDO PARA FINALIZAR O PROCESSO"));
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTAPROVAR_Click() {
    proc(QStringLiteral("BTAPROVAR_Click"), [this] {
        // Selects the branch of validate() that asks for quantity and status, and the action that
        // ATUALIZAR_STATUS_VANTORIS and step() pass on.
        setState(S_APROVAR);
        if (check().refused()) return;
        // gravarItem is the same writer the repair panel uses, so the supervisor's quantity, item
        // and status are first copied into that panel's fields, from which step() can read them.
        TXTQTDENOVA->setText_(TXTQTDE->Text());
        LBLITEM->setCaption(LBLITEMSEL->Caption());
        CMBSTATUS_ITEM->setText_(CMBSTATUS->Text());
        ATUALIZAR_STATUS_VANTORIS();
        RequestStep s = step();
        if (!shown(scpra::gravarItem(s))) return;
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtReprovar_Click() {
    proc(QStringLiteral("BtReprovar_Click"), [this] {
        // There is no check() here: a rejection needs no quantity or status, and the item number
        // is the one value copied over.
        setState(S_REPROVAR);
        LBLITEM->setCaption(LBLITEMSEL->Caption());
        ATUALIZAR_STATUS_VANTORIS();
        RequestStep s = step();
        if (!shown(scpra::gravarItem(s))) return;
        CARREGAR_GRIDSCPRA_ARQPEDIDO();
        BTANULAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        // Makes validate() ask for the justification. If the check or the writer refuses, the
        // method returns early and BTCANCELAR_Click does not clear the screen.
        setState(S_CONCLUIR);
        if (check().refused()) return;
        RequestStep s = step();
        if (!shown(scpra::concluir(s))) return;
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTENCERRARPEDIDO_Click() {
    proc(QStringLiteral("BTENCERRARPEDIDO_Click"), [this] {
        setState(S_ENCERRAR);
        if (check().refused()) return;
        RequestStep s = step();
        if (!shown(scpra::encerrar(s))) return;
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BtAbortar_Click() {
    proc(QStringLiteral("BtAbortar_Click"), [this] {
        if (ui::MsgBox(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), ui::vbOKCancel, QStringLiteral("ATENÇÃO")) != ui::vbOK)
            return;
        // Reached only after the user has answered OK. No check() is made, since giving up a
        // request needs no typed value.
        RequestStep s = step();
        if (!shown(scpra::anular(s))) return;
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA::IMPRESSAO() {
    proc(QStringLiteral("IMPRESSAO"), [this] {
        RequestStep s = step();
        // The result is not used: nothing on the screen depends on whether the print went through,
        // and shown() has already dealt with a refusal.
        shown(scpra::imprimir(s));
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTIMPRIMIR_Click() {
    proc(QStringLiteral("BTIMPRIMIR_Click"), [this] {
        BTIMPRIMIR->setVisible(false);
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(true);
        IMPRESSAO();
    });
}

void COMPRA_FRMSOLICITACOMPRA::BTSTATUSCOMPRA_Click() {
    proc(QStringLiteral("BTSTATUSCOMPRA_Click"), [] {
        viewer::show<COMPRA_FRMSTATUSCOMPRA>(ui::Form::vbModal);
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDPEDIDO_Click() {
    proc(QStringLiteral("GRIDPEDIDO_Click"), [this] {
        const int row = GRIDPEDIDO->Row();
        // Skips the heading, a row outside the grid and the blank row that an empty request
        // leaves, none of which stands for an item.
        if (row < 1 || row >= GRIDPEDIDO->Rows() || GRIDPEDIDO->TextMatrix(row, 0).isEmpty()) return;
        LBLnScpra->setCaption(GRIDPEDIDO->TextMatrix(row, 0));
        // The step decides what a click on an item means: repairing it in a new request, or
        // positioning it for the supervisor. Both states then call showItem, which takes the item
        // from the grid's current row.
        if (LBLPKE->Caption() == QLatin1String("705")) setState(S_REPARO);
        else if (LBLPKE->Caption() == QLatin1String("706")) setState(S_POSICIONAR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        if (LBLPKE->Caption() != QLatin1String("706")) return;
        const int row = GRIDDADOS->Row();
        if (row < 1 || row >= GRIDDADOS->Rows() || GRIDDADOS->TextMatrix(row, 0).isEmpty()) return;
        LBLnScpra->setCaption(GRIDDADOS->TextMatrix(row, 0));
        // The number comes from the loaded list, so SEL is entered without the check() that a
        // typed number passes through. Since the step is 706 here, the SEL row marked 706 applies
        // and shows the request with its items.
        setState(S_SEL);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::restart(const QString& mode, const QString& procedure) {
    proc(procedure, [&] {
        // The mode goes where IDENTIFICAR_FORMULARIO looks for the caller's name, so
        // procedureFor() can pick the procedure for it. It is written before INICIAR_TELA so that
        // the start sees the new mode and not the previous one.
        LBLOUTROFORM->setCaption(mode);
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_ESTORNAR_Click() { restart(QStringLiteral("ESTORNAR"), QStringLiteral("MNU_SCPRA_ESTORNAR_Click")); }
void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REIMPRIMIR_Click() {
    restart(QStringLiteral("REIMPRIMIR"), QStringLiteral("MNU_SCPRA_REIMPRIMIR_Click"));
}
void COMPRA_FRMSOLICITACOMPRA::MNU_SCPRA_REPARO_Click() { restart(QStringLiteral("REPARO"), QStringLiteral("MNU_SCPRA_REPARO_Click")); }

TESRON_REGISTER_FORM(COMPRA_FRMSOLICITACOMPRA)
