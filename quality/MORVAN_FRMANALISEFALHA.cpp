/*
 * Carries a received note through visual inspection: from the list of waiting notes to the note's
 * items, to the verdict on one unit, and back until no item is open and the note can be closed.
 * Handlers follow one pattern: put a key into a label, set a state, then call INICIAR_TELA, which
 * clears or loads, fills the lists and refreshes what is shown. Captions of labels found by name
 * are the shared store between those steps, LBLRMR for the note and LBLOS for the order above all.
 * Validation runs through admitted(), which puts the target state in place first because
 * validate() reads it. The writes go through GRAVAR_VEREDITO and ENCERRAR_NOTA, which receive
 * plain values gathered by unit() and closing().
 */
#include "common/GridTable.h"
#include "forms/Refusals.h"
#include "quality/MORVAN_FRMANALISEFALHA.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "rules/serviceorder/PositionAsShown.h"
#include "rules/serviceorder/ProcessRulesServiceOrder.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "panels/OsHeaderPanel.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"
#include "panels/viewer/HandOver.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <limits>
#include <memory>

namespace {

// S_RMA, S_VISTAR and S_CONCLUIR have no entry in the setStates list: they are targets that
// buttons hand to admitted(), so that validate() can tell which step is being asked for. After an
// admitted verdict the state stays at S_RMA or S_VISTAR until the handler sets the next one.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_INSPECAO = QStringLiteral("INSPECAO"),
              S_ANALISE = QStringLiteral("ANALISE"), S_SEL = QStringLiteral("SEL"), S_ENCERRAR = QStringLiteral("ENCERRAR"),
              S_RMA = QStringLiteral("RMA"), S_VISTAR = QStringLiteral("VISTAR"), S_CONCLUIR = QStringLiteral("CONCLUIR");
// validate() compares the chosen restriction with this text character by character to decide
// whether the correct part number is required, so it has to equal the entry's name in the
// restriction table.
const QString kProdutoDivergente = QStringLiteral("PRODUTO INFORMADO # RECEBIDO");
const QString kAjudaInspecao = QStringLiteral("INSPEÇÃO VISUAL- VERIFIQUE OS CONTROLES DE GARANTIA");

// The rows of a page: captions with the value labels they name, on a grid row of a frame;
// every value takes at least the room of a short one.
struct Fields {
    QList<FormFrame::Control> rows;
    // Names rather than pointers, because the labels do not exist yet while the rows are being
    // gathered; widen() looks them up later.
    QStringList values;
    // The caption's own name is the value's name with its first three letters replaced by LBLT_,
    // so LBLCLIENTE gets LBLT_CLIENTE. The caption goes in `col` and the value starts in `col +
    // 1`: with col 0 and span 3 the value covers columns 1 to 3. An empty caption adds no label,
    // but the value keeps its column.
    void add(const QString& frame, int row, int col, const FormFrame::Name& name, const QString& caption, int span = 1) {
        using K = FormFrame::Kind;
        if (!caption.isEmpty()) rows << FormFrame::Control::inCell(K::Label, QStringLiteral("LBLT_") + name.mid(3), frame, row, col, caption);
        rows << FormFrame::Control::inCell(K::Box, name, frame, row, col + 1, {}, span);
        values << name;
    }
    // Call it after setControls() has been given `rows`: it looks each label up by name and uses
    // the result at once.
    void widen(const FormFrame& form) const {
        for (const QString& v : values) form.control<ui::Label>(v)->setMinimumWidth(ui::twips(700));
    }
};

} // namespace

// ---- construction ----

MORVAN_FRMANALISEFALHA::MORVAN_FRMANALISEFALHA()
    : FormFrame({.title = QStringLiteral("ANALISE FALHA"), .formCode = 161, .stopsIdle = true, .keepsCallerProcess = true,
                 .helpSetsVeldo = true}), SearchHosted(this, Host::AnaliseFalha) {
    setWindowTitle(QStringLiteral("ANALISE DE FALHAS- GARANTIA"));
    // The search button is made by the host, so the button list further down places it as Existing
    // and only binds its Click.
    BTPESQUISAR = host.BTPESQUISAR();
    using K = Kind;
    // The step list and the process status above the tabs; the tab pages lay their own controls out.
    setControls({
        {K::Field, TESRON_MEMBER(LBLOUTROFORM), {}},
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 60, 5760, 780, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 5520, 330},
        // Never filled and never shown; it keeps its place under the step list.
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 4440, 300, 1200, 330},
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 5880, 60, 6060, 780, QStringLiteral("STATUS DO PROCESSO")},
        {K::Box, TESRON_MEMBER(LBLSTATUS_VANTORIS), QStringLiteral("FRASTATUS_VANTORIS"), 120, 270, 5820, 450},
    });
    // Hidden because it is working data: MOSTRAR_DADOS keeps its caption as the status shown, and
    // tail() needs it for the count of days.
    LBLSPK->setVisible(false);
    LBLSTATUS_VANTORIS->setWordWrap(true);
    addPanel(FRAOPCAO);
    addPanel(CMBOPCAO);
    addPanel(FRASTATUS_VANTORIS);

    // The order of these captions is the numbering of the pages. It is repeated in the parents
    // written as TABGERAL/n, in page(5) of buildReceiptPages() and in the enum before the states,
    // so a page put in between means renumbering all of them.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("OS"), QStringLiteral("Inspeção "), QStringLiteral("Produto(s)"), QStringLiteral("Ficha Verde"),
                                 QStringLiteral("Laudo Técnico"), QStringLiteral("PreNota"), QStringLiteral("Lastro/Pesquisa"),
                                 QStringLiteral("Resultado"), QStringLiteral("Informação")});
    setControls({{K::Existing, QStringLiteral("TABGERAL"), {}, 60, 900, 11880, 6360}});
    // Page 6 gets no layout because buildSearchPage() places its frames by coordinates, and a
    // layout would move them. The other pages need theirs: controls are boxed into them, and
    // buildReceiptPages() uses the layout of page 5 directly.
    for (int i = 0; i < TABGERAL->Tabs(); ++i)
        if (i != 6) new QVBoxLayout(TABGERAL->page(i));

    // Every build step has to come before setStates(): the state lists below copy the widget
    // pointers as they are at that moment, so a frame made later would not be in them.
    buildOrderPage();
    buildInspectionPage();

    // The note's products, the green sheet and the technical report: each page its frame, the
    // products' grid and the report's text on theirs.
    const QString products = QStringLiteral("FRAPRODUTOS_INSPECIONADO"), report = QStringLiteral("FRALAUDO");
    setControls({
        Control::inBox(K::Frame, Name(products, FRAPRODUTOS_INSPECIONADO), QStringLiteral("TABGERAL/2"), QStringLiteral("PRODUTOS DA NOTA FISCAL")),
        Control::inBox(K::Frame, TESRON_MEMBER(FRAFICHAVERDE), QStringLiteral("TABGERAL/3"), QStringLiteral("FICHA VERDE")),
        Control::inBox(K::Frame, TESRON_MEMBER(FRAGRIDFICHAVERDE), QStringLiteral("TABGERAL/3")),
        Control::inBox(K::Frame, Name(report, FRALAUDO), QStringLiteral("TABGERAL/4"), QStringLiteral("LAUDO TECNICO")),
    });
    for (ui::Frame* f : {FRAPRODUTOS_INSPECIONADO, FRAFICHAVERDE, FRAGRIDFICHAVERDE, FRALAUDO}) addPanel(f);
    // The grids and text areas are constructed by hand with their frame as parent, so the frame
    // has to be there first; a second setControls() then places them by object name as Existing.
    // The row and column counts are only a start, since layOut() sets both again.
    GRIDNOTA = new ui::FlexGrid(QStringLiteral("GRIDNOTA"), FRAPRODUTOS_INSPECIONADO, 1, 10);
    // The results are dropped: the call is made so that these labels can be reached by name, as
    // LIMPAR_CAMPOS does when it empties them.
    for (const char* n : {"LBLCTRLIFV", "LBLDATASAIDAFV", "LBLDEFMENCIONADOFV", "LBLNOMEDEFEITOFV", "LBLNOTAFISCALFV", "LBLOSFV", "LBLTECNICOFV",
                          "LBLTIPODEFEITOFV"})
        L(QString::fromLatin1(n));
    TXTLAUDO = new ui::TextArea(QStringLiteral("TXTLAUDO"), FRALAUDO, falha::kObservacaoMax);
    setControls({Control::inBox(K::Existing, TESRON_MEMBER(GRIDNOTA, Click), products), Control::inBox(K::Existing, QStringLiteral("TXTLAUDO"), report)});

    buildReceiptPages();
    buildSearchPage();

    const QString result = QStringLiteral("FRARESULTADO");
    setControls({Control::inBox(K::Frame, Name(result, FRARESULTADO), QStringLiteral("TABGERAL/7"), QStringLiteral("NOTAS FISCAIS AGUARDANDO A INSPEÇÃO VISUAL"))});
    addPanel(FRARESULTADO);
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 8);
    setControls({Control::inBox(K::Existing, QStringLiteral("GRIDDADOS"), result)});

    // Tab 8: the reversal's justification, and what the screen is for.
    const QString reversal = QStringLiteral("FRAESTORNAR"), about = QStringLiteral("FRADADOS");
    QList<Control> last{
        Control::inBox(K::Frame, Name(reversal, FRAESTORNAR), QStringLiteral("TABGERAL/8"), QStringLiteral("JUSTIFICATIVA")),
        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBJUSTIFICATIVA), reversal, 0, 0),
        Control::inCell(K::Label, QStringLiteral("LBLCES"), reversal, 0, 1),
        Control::inCell(K::TextBox, TESRON_MEMBER(TXTJUSTIFICATIVA), reversal, 1, 0, {}, 2),
        Control::inCell(K::Check, TESRON_MEMBER(CHKESTORNO), reversal, 2, 0, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), 2),
        Control::inBox(K::Frame, Name(about, FRADADOS), QStringLiteral("TABGERAL/8")),
        Control::inBox(K::Label, TESRON_MEMBER(LBLMDADOS), about),
    };
    // The counter outlives its loop: it numbers LBLINFO1 to LBLINFO4, is left at 5, and then
    // bounds the loop that turns on word wrap. A line added to the list is therefore wrapped
    // without further change.
    int i = 1;
    for (const char* line :
         {"1-SELECIONE O PROCESSO DE INSPEÇÃO VISUAL E ESCOLHA A NOTA FISCAL DE ENTRADA NA ABA RESULTADO",
          "2-ESCOLHA NA ABA PRODUTO(S) O ITEM AINDA NÃO INSPECIONADO E INFORME A INSPEÇÃO VISUAL",
          "3-COM TODOS OS ITENS INSPECIONADOS TECLE ENCERRAR PARA FINALIZAR A ANALISE DE FALHA DA NOTA",
          "4-PARA REFAZER A ANALISE DE UMA ORDEM DE SERVIÇO USE O BOTÃO DIREITO DO MOUSE - MANUTENÇÃO ANALISE FALHA"})
        last << Control::inBox(K::Label, QStringLiteral("LBLINFO%1").arg(i++), about, QString::fromUtf8(line));
    setControls(last);
    TXTJUSTIFICATIVA->setMaxLength(falha::kObservacaoMax);
    for (ui::Frame* f : {FRAESTORNAR, FRADADOS}) addPanel(f);
    QFont bigger = LBLMDADOS->font();
    bigger.setBold(true);
    bigger.setPointSizeF(bigger.pointSizeF() * 1.4);
    LBLMDADOS->setFont(bigger);
    for (int n = 1; n < i; ++n) control<ui::Label>(QStringLiteral("LBLINFO%1").arg(n))->setWordWrap(true);
    // The stretch takes the spare height, so the instruction lines stay together at the top of the
    // frame.
    layoutOf<QVBoxLayout>(about)->addStretch(1);
    addPanel(TABGERAL);

    // Buttons: the screen's row above the frame's help line and its three buttons.
    setControls({
        {K::Button, TESRON_MEMBER(BTVISTO, Click), {}, 60, 7320, 1500, 450, QStringLiteral("&Visto")},
        {K::Button, TESRON_MEMBER(BTENCERRARPEDIDO, Click), {}, 1620, 7320, 1500, 450, QStringLiteral("&Encerrar ")},
        {K::Existing, TESRON_MEMBER(BTPESQUISAR, Click), {}, 3180, 7320, 1500, 450, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER(BTINICIAR, Click), {}, 4740, 7320, 1200, 450, QStringLiteral("INICIAR")},
        {K::Button, TESRON_MEMBER(BTESTORNAR, Click), {}, 4740, 7320, 1200, 450, QStringLiteral("Estornar")},
        {K::Button, TESRON_MEMBER(BTRCSTAAF, Click), {}, 6000, 7320, 2880, 450, QStringLiteral("Consultas A.Falha")},
        {K::Button, TESRON_MEMBER(BTRELVELDO, Click), {}, 9000, 7320, 2940, 450, QStringLiteral("Relatorios VELDO")},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 60, 7860, 7740, 600},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 7920, 7860, 1260, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 7860, 1260, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 7860, 1380, 600, QStringLiteral("&Sair")},
    });
    BTVISTO->setToolTip(QStringLiteral("Processa a inspeção visual do item selecionado"));
    BTENCERRARPEDIDO->setToolTip(QStringLiteral("HABILITA VOCE A ENCERRAR O PEDIDO"));
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    // BTINICIAR and BTESTORNAR are laid on the same rectangle, so no state may offer both at once.
    for (ui::CommandButton* b : {BTVISTO, BTENCERRARPEDIDO, BTPESQUISAR, BTINICIAR, BTESTORNAR, BTRCSTAAF, BTRELVELDO}) addActionButton(b);
    // The report console of this module is still to come: its buttons stay and rest.
    if (!viewer::registered<MORVAN_FRMCSTRELESTATISTICA>())
        for (ui::CommandButton* b : {BTRCSTAAF, BTRELVELDO}) ui::rest(b, ui::kNotYetAvailable);

    // Hidden working labels.
    for (const char* n : {"LBLCHK", "LBLCLASSE", "LBLCODCTR", "LBLCPIBM", "LBLCTR", "LBLSITITEM_SEL", "LBLIDsitem", "LBLRSTR", "LBLCODPROD",
                          "LBLCODIGO", "LBLCRS", "LBLCMZ", "LBLIDtRS", "LBLCCSP", "LBLCS", "LBLcSetor", "LBLSITOS", "LBLSPROD", "LBLIBM",
                          "LBLCOBRA", "LBLTIPO_RS", "LBLNDF", "LBLTIPOEQUIPA", "LBLRAZAOSOCIAL", "LBLSitRMERC"})
        L(QString::fromLatin1(n));

    // This list's control name carries Ç and Ã and so differs from its member's name. It was
    // placed with an explicit Name and no handler, which is why its Click is bound separately
    // here.
    TESRON_ON(Click, CMBRESTRICAO);
    // Lists that are picked from, never typed into.
    for (auto [list, proc] : {std::pair{CMBINSPECAO, "CMBINSPECAO_KeyPress"}, {CMBMOTIVODEV, "CMBMOTIVODEV_KeyPress"},
                              {CMBOPCAO, "CMBOPCAO_KeyPress"}, {CMBRESTRICAO, "CMBRESTRIÇÃO_KeyPress"}, {CMBSEL, "CMBSEL_KeyPress"}}) {
        const QString name = QString::fromUtf8(proc);
        // Setting the key to 0 swallows it, so the text stays one that the list offered and the
        // lookups by text can find it. CMBACAO is not among these lists because it does take
        // typing; unit() keeps its raw text in actionTyped for that reason.
        list->KeyPress = [this, name](int& k) { this->proc(name, [&] { k = 0; }); };
    }
    // As its help line says, a double click opens the note (a single click only points at it).
    GRIDDADOS->DblClick = [this] { GRIDDADOS_Click(); };
    // The menu is opened by the right mouse button through Form_MouseUp().
    MNU_ANALISE.add(QStringLiteral("MANUTENÇÃO ANALISE FALHA"), [this] { MNU_REPARO_Click(); });


    // The states: what each opens, the pages of those frames with the one in front, its buttons
    // and where the next key goes. The tab strip shows in every state, the inspection always takes
    // input, the note's products until the note is closed.
    // The receipt's pages and the IBM lot's frame open with the unit's inspection and analysis.
    const QList<QWidget*> receipt{TABPRENOTA, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_RMR, FRAPRENOTA_RMERC, FRALASTROIBM};
    const QList<QWidget*> open{FRAPRODUTOS_INSPECIONADO, FRAINSPECAO};
    enum { kOs = 0, kInspecao = 1, kProdutos = 2, kPrenota = 5, kPesquisa = 6, kResultado = 7, kInformacao = 8 };
    // The report buttons belong to the analysis procedure's opening only.
    const StateView start{S_INICIAR, {}, {TABGERAL, FRAOPCAO, FRADADOS}, {BTRELVELDO, BTRCSTAAF}, QStringLiteral("SELECIONE UMA DAS OPÇOES"), CMBSEL,
                          QList<QWidget*>{CMBSEL} + open, {}, {}, {{TABGERAL, {kInformacao}, kInformacao}}, QString::number(falha::kAnalise)};
    // S_INICIAR is declared twice. `start` is bound to the analysis procedure, and this copy, with
    // its procedure cleared, serves the others without the report buttons. Anything both should
    // share must be set in `start` before this line.
    StateView startElsewhere = start;
    startElsewhere.buttons.clear();
    startElsewhere.prc.clear();
    const QList<int> receiptPages{kPrenota, kPesquisa};
    // The IBM unit's frame only for an IBM unit.
    const auto ibm = [this] { return cap(QStringLiteral("LBLIBM")) == QLatin1String("S"); };
    // The inspection keeps the help line of the step it came from.
    const auto always = [] { return true; };
    // An order found by the maintenance's search keeps that search's caption on its page.
    const StateView inspected{S_SEL, {}, QList<QWidget*>{TABGERAL, FRASTATUS_VANTORIS, FRAORDEMSERVICO, FRAINSPECAO, FRAINSPECAO_AJUDA} + receipt,
                              {BTCANCELAR}, QString(), CMBINSPECAO, open, {}, {}, {{TABGERAL, QList<int>{kOs, kInspecao} + receiptPages, kInspecao}},
                              {}, {{ibm, {FRAIBM}, {}, true}}, always};
    const QList<TabCaption> searchCaption{{kPesquisa, QStringLiteral("Pesquisar")}};
    // The maintenance variant differs from `inspected` in two things only, the caption of the
    // search page and the procedure it is bound to. It is a copy, so a later change to `inspected`
    // would not reach it.
    StateView inspectedAgain = inspected;
    inspectedAgain.tabs[0].captions = searchCaption;
    inspectedAgain.prc = QString::number(falha::kManutencao);
    setStates({
        start,
        startElsewhere,
        // Once a maintenance step was chosen the list stays closed until the screen starts again.
        {S_INFORMAR, {}, {TABGERAL, FRAOPCAO, FRAPESQUISA, party->FRARAZAOSOCIAL, TXTNUMERO},
         {BTCANCELAR},
         QStringLiteral("Informe o Numero da Ordem de Serviço ,ou os Dados de Pesquisa para Selecionar a Ordem de Serviço"), TXTNUMERO,
         QList<QWidget*>{TXTNUMERO} + open, {CMBSEL}, {}, {{TABGERAL, {kPesquisa}, kPesquisa, searchCaption}}},
        {S_INSPECAO, {}, {TABGERAL, FRAOPCAO, FRARESULTADO, FRAPESQUISA, party->FRARAZAOSOCIAL}, {BTCANCELAR},
         QStringLiteral("DE UM DUPLO CLICK NO ITEM QUE DESEJA EFETUAR A INSPEÇÃO ,OU UTILIZE O + DET ,PARA PESQUISAR "), GRIDDADOS, open, {}, {},
         {{TABGERAL, {kPesquisa, kResultado}, kPesquisa}}},
        {S_ANALISE, {}, QList<QWidget*>{TABGERAL, FRAOPCAO, FRAPRODUTOS_INSPECIONADO} + receipt, {BTCANCELAR},
         QStringLiteral("INFORME A POSIÇÃO DA ANALISE DE FALHA ,OK -SE O MATERIAL ESTIVER TUDO CERTO -NÃO -SE HOUVER ALGUMA FALHA NO "
                        "PROCESSO DE GARANTIA"),
         GRIDNOTA, open, {}, {}, {{TABGERAL, QList<int>{kProdutos} + receiptPages, kProdutos}}},
        inspectedAgain,
        inspected,
        // An IBM note closes with the help line of the step it came from.
        {S_ENCERRAR, {}, QList<QWidget*>{TABGERAL, FRAOPCAO, FRAPRODUTOS_INSPECIONADO} + receipt, {BTENCERRARPEDIDO, BTCANCELAR},
         QStringLiteral("TECLE ENCERRAR PARA FINALIZAR A ANALISE DE FALHA"), BTENCERRARPEDIDO, {FRAINSPECAO}, {FRAPRODUTOS_INSPECIONADO}, {},
         {{TABGERAL, QList<int>{kProdutos} + receiptPages, kProdutos}}, {}, {}, ibm},
    });
    // What each state loads; then the receipt's strip opens on its first page whenever it is
    // offered, and the state's field has the focus the loads may have taken.
    const auto work = [this](std::function<void()> own) {
        return [this, own] {
            // S_INICIAR passes an empty function here, and calling an empty std::function throws.
            if (own) own();
            if (TABPRENOTA->TabVisible(0)) TABPRENOTA->setTab(0);
            refocus();
        };
    };
    const auto notes = [this] { CARREGAR_GRIDINSPECAO(); };
    setStateWork({
        {S_INICIAR, work({})},
        {S_INFORMAR, work([this] {
             product->OPTBUSCA_PNCLIENTE_Click();
             TXTNUMERO->clear();
         })},
        {S_INSPECAO, work([this] {
             // A new search: the order number of the last unit clicked is not what the user types next.
             TXTNUMERO->clear();
             // The load takes its sort from CMBORDENAR, which CARREGAR_COMBO fills for this state.
             // With that text empty the whole list would be read in one go and without an order.
             CARREGAR_GRIDNFE();
         })},
        {S_ANALISE, work(notes)},
        {S_ENCERRAR, work(notes)},
        {S_SEL, work([this] {
             // The stamp joins two sources: the date is the working date of the login, the time
             // comes from ui::Now(). On a session whose working date is not today the two belong
             // to different days.
             LBLFC_DT_HR_INSP->setCaption(login::context().userName + QStringLiteral(" - ") + login::workingDateText() + QStringLiteral(" - ") +
                                          ui::Now().time().toString(QStringLiteral("HH:mm:ss")));
         })},
    });
}

// Lays out page 0 over four grid columns: captions in 0 and 2, values in 1 and 3, and a value with
// span 3 takes the rest of its row. All rows are gathered first and handed over in one call, with
// the frame in front of the controls that name it as their parent. Most values get no member,
// since they are read and written by name through cap() and setCap().
void MORVAN_FRMANALISEFALHA::buildOrderPage() {
    using K = Kind;
    const QString os = QStringLiteral("FRAORDEMSERVICO");
    // Two caption and value pairs a row: every value has the room its longest text needs.
    Fields f{{Control::inBox(K::Frame, Name(os, FRAORDEMSERVICO), QStringLiteral("TABGERAL/0"), QStringLiteral("DADOS DA OS"))}, {}};
    f.add(os, 0, 0, QStringLiteral("LBLOS"), QStringLiteral("ORDEM DE SERVIÇO"));
    f.add(os, 0, 2, QStringLiteral("LBLDIAS"), QStringLiteral("TEMPO (DIAS)"));
    f.add(os, 1, 0, QStringLiteral("LBLCLIENTE"), QStringLiteral("RAZÃO SOCIAL"), 3);
    f.add(os, 2, 0, QStringLiteral("LBLCTRLINTERNO"), QStringLiteral("CTRL INTERNO"));
    f.add(os, 2, 2, QStringLiteral("LBLSERIE"), QStringLiteral("SERIE PECA"));
    f.add(os, 3, 0, QStringLiteral("LBLSETOR"), QStringLiteral("SETOR/DEPTO"));
    f.add(os, 3, 2, QStringLiteral("LBLDM"), QStringLiteral("DM"));
    f.add(os, 4, 0, QStringLiteral("LBLNOMEPRODUTO"), QStringLiteral("PRODUTO"), 3);
    f.add(os, 5, 0, QStringLiteral("LBLPARTN"), QStringLiteral("PARTN"));
    f.add(os, 5, 2, QStringLiteral("LBLPN_CLIENTE"), QStringLiteral("PN CLIENTE"));
    f.add(os, 6, 0, QStringLiteral("LBLSTATUS_PRODUTO"), QStringLiteral("Sprod .:"));
    f.add(os, 6, 2, QStringLiteral("LBLCONTASERVICO"), QStringLiteral("CODIGO DO SERVIÇO"));
    f.add(os, 7, 0, TESRON_MEMBER(LBLSITITEM), QStringLiteral("SITUAÇÃO DO ITEM .:"));
    // These two fields belong together: tail() shows them when the item's situation is Divergente
    // and hides them otherwise.
    f.rows << Control::inCell(K::Field, TESRON_MEMBER(LBLMOSTRARPNCORRETO), os, 8, 0, QStringLiteral("ATENÇÃO !!!  ITEM DIVERGENTE PN CORRETO >>>"), 2)
           << Control::inCell(K::Field, TESRON_MEMBER(LBLPNCORRETO), os, 8, 2, {}, 2);
    f.add(os, 9, 0, QStringLiteral("LBLNOMECCSP"), QStringLiteral("CCSP .:"));
    f.add(os, 9, 2, QStringLiteral("LBLRMR"), QStringLiteral("RMR .:"));
    f.add(os, 10, 0, QStringLiteral("LBLSTATUSOS"), QStringLiteral("SITOS .:"));
    f.add(os, 10, 2, QStringLiteral("LBLNRFENTRADA"), QStringLiteral("FICHA ENTRADA .:"));
    f.rows << Control::inCell(K::Label, QStringLiteral("LBLT_ENTRADA"), os, 11, 0,
                              QStringLiteral("INFORMAÇOES DA ENTRADA - ORDEM DE SERVIÇO E NOTA FISCAL ENTRADA"), 4);
    f.add(os, 12, 0, QStringLiteral("LBLDATAENTRADA"), QStringLiteral("DATA"));
    f.add(os, 12, 2, QStringLiteral("LBLHORAENTRADA"), QStringLiteral("HORA"));
    f.add(os, 13, 0, QStringLiteral("LBLFUNCIONARIO_RCBTO"), QStringLiteral("FUNCIONARIO"), 3);
    f.add(os, 14, 0, QStringLiteral("LBLNR_NFE"), QStringLiteral("NOTA FISCAL"));
    f.add(os, 14, 2, QStringLiteral("LBLDT_NFE"), QStringLiteral("DATA NF"));
    setControls(f.rows);
    f.widen(*this);
    addPanel(FRAORDEMSERVICO);
    auto* g = layoutOf<QGridLayout>(os);
    g->setVerticalSpacing(3);
    // The rows in use end at 14, so the empty row 15 takes the spare height and the fields stay
    // packed at the top. A new last row has to push this number up.
    g->setRowStretch(15, 1);
    for (int c : {1, 3}) g->setColumnStretch(c, 1);
    // The same colour that tail() gives an Ok situation; change the two together.
    LBLSITITEM->setBackColor(0xC0FFC0);
    LBLMOSTRARPNCORRETO->setStyleSheet(QStringLiteral("color: #ff0000; font-weight: bold;"));
    LBLPNCORRETO->setFrameShape(QFrame::Panel);
    LBLPNCORRETO->setBackColor(0xFFC0FF);
}

// Builds page 1 in two passes, because TXTOBSINSP is constructed by hand in between: it needs
// FRAINSPECAO as its parent and must exist before the second pass places it. Rows 0 to 5 hold the
// stamp, the choice, the alternatives, the observation's caption, the observation and the IBM
// frame, and row 6 takes the spare height.
void MORVAN_FRMANALISEFALHA::buildInspectionPage() {
    using K = Kind;
    const QString insp = QStringLiteral("FRAINSPECAO"), help = QStringLiteral("FRAINSPECAO_AJUDA"), report = QStringLiteral("FRAINSPECAO_LAUDO"),
                  sale = QStringLiteral("FRAGVDA"), ibm = QStringLiteral("FRAIBM");
    // The help, the refusal's report and the sale warranty's action take turns under the inspection's choice.
    const QString alternatives = QStringLiteral("LAYINSPECAO_ALTERNATIVAS");
    setControls({
        Control::inBox(K::Frame, Name(insp, FRAINSPECAO), QStringLiteral("TABGERAL/1"), QStringLiteral("INSPEÇÃO VISUAL")),
        Control::inCell(K::Label, QStringLiteral("LBLT_FC_DT_HR_INSP"), insp, 0, 0, QStringLiteral("INSPECIONADO POR")),
        Control::inCell(K::Box, TESRON_MEMBER(LBLFC_DT_HR_INSP), insp, 0, 1, {}, 3),
        Control::inCell(K::Label, QStringLiteral("LBLT_INSPECAO"), insp, 1, 0, QStringLiteral("P.I")),
        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBINSPECAO, Click), insp, 1, 1),
        Control::inCell(K::ColumnLayout, alternatives, insp, 2, 0, {}, 4),
        Control::inBox(K::Frame, Name(help, FRAINSPECAO_AJUDA), alternatives, QStringLiteral("AJUDA")),
        Control::inBox(K::Label, QStringLiteral("LBLAJUDA_INSPECAO"), help, kAjudaInspecao),
        Control::inBox(K::Frame, Name(report, FRAINSPECAO_LAUDO), alternatives, QStringLiteral("LAUDO DA INSPEÇÃO VISUAL")),
        Control::inCell(K::Label, QStringLiteral("LBLT_MOTIVODEV"), report, 0, 0, QStringLiteral("MOTIVO RECUSA DA INSPEÇÃO VISUAL")),
        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBMOTIVODEV, Click), report, 0, 1),
        Control::inCell(K::Label, QStringLiteral("LBLT_RESTRICAO"), report, 1, 0, QStringLiteral("RESTRIÇÃO")),
        Control::inCell(K::ComboBox, Name(QStringLiteral("CMBRESTRIÇÃO"), CMBRESTRICAO), report, 1, 1),
        Control::inCell(K::Field, TESRON_MEMBER(LBLMPNCORRETO), report, 2, 0, QStringLiteral("PN CORRETO")),
        Control::inCell(K::TextBox, TESRON_MEMBER(TXTPNCORRETO), report, 2, 1),
        Control::inBox(K::Frame, Name(sale, FRAGVDA), alternatives, QStringLiteral("INSPEÇÃO VISUAL GARANTIA DE VENDA")),
        Control{K::RowLayout, QStringLiteral("LAYGVDA"), sale},
        Control::inBox(K::Label, QStringLiteral("LBLT_ACAO"), QStringLiteral("LAYGVDA"), QStringLiteral("AÇÃO A SER TOMADA")),
        Control::inBox(K::TypingComboBox, TESRON_MEMBER(CMBACAO, Click), QStringLiteral("LAYGVDA"), {}, 1),
    });
    addPanel(FRAINSPECAO);
    CMBINSPECAO->setMinimumWidth(ui::twips(2400));
    control<ui::Label>(QStringLiteral("LBLAJUDA_INSPECAO"))->setWordWrap(true);
    TXTPNCORRETO->setMaxLength(60);   // the restriction's divergent part number
    // Stays hidden until CMBRESTRICAO_Click finds restriction code 1.
    TXTPNCORRETO->setVisible(false);
    layoutOf<QGridLayout>(report)->setColumnStretch(1, 1);
    for (ui::Frame* f : {FRAINSPECAO_AJUDA, FRAINSPECAO_LAUDO, FRAGVDA}) addPanel(f);
    // The limit comes from kObservacaoMax, but the caption placed below spells out 255 as plain
    // text, so a new limit has to be written there too.
    TXTOBSINSP = new ui::TextArea(QStringLiteral("TXTOBSINSP"), FRAINSPECAO, falha::kObservacaoMax);
    TXTOBSINSP->setMinimumHeight(ui::twips(900));
    setControls({
        Control::inCell(K::Label, QStringLiteral("LBLT_OBSINSP"), insp, 3, 0, QStringLiteral("OBSERVAÇÃO DA INSPEÇÃO - Max 255 caracteres"), 4),
        Control::inCell(K::Existing, QStringLiteral("TXTOBSINSP"), insp, 4, 0, {}, 4),
        Control::inCell(K::Frame, Name(ibm, FRAIBM), insp, 5, 0, QStringLiteral("IBM"), 4),
        Control{K::RowLayout, QStringLiteral("LAYIBM"), ibm},
        Control::inBox(K::Label, QStringLiteral("LBLT_RMA"), QStringLiteral("LAYIBM"), QStringLiteral("RMA")),
        Control::inBox(K::TextBox, TESRON_MEMBER(TXTRMA), QStringLiteral("LAYIBM"), {}, 1),
    });
    TXTRMA->setMaxLength(60);
    addPanel(FRAIBM);
    auto* g = layoutOf<QGridLayout>(insp);
    g->setRowStretch(6, 1);
    g->setColumnStretch(3, 1);
}

// Puts a second tab strip into page 5 and fills its three pages from one Fields list. The
// constructor must have given page 5 its layout before this runs, because the strip is added to it
// directly.
void MORVAN_FRMANALISEFALHA::buildReceiptPages() {
    using K = Kind;
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(5),
                                  {QStringLiteral("Prenota Fiscal"), QStringLiteral("RMR"), QStringLiteral("RMERC")});
    TABGERAL->page(5)->layout()->addWidget(TABPRENOTA);
    addPanel(TABPRENOTA);
    // Each page one frame of captioned values.
    const QString fiscal = QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), rmr = QStringLiteral("FRAPRENOTA_RMR"), rmerc = QStringLiteral("FRAPRENOTA_RMERC");
    Fields f;
    f.rows << Control::inBox(K::Frame, Name(fiscal, FRAPRENOTA_PRENOTAFISCAL), QStringLiteral("TABPRENOTA/0"), QStringLiteral("PRENOTA FISCAL"));
    f.add(fiscal, 0, 0, QStringLiteral("LBLNR_FISCAL"), QStringLiteral("NR FISCAL"));
    f.add(fiscal, 1, 0, QStringLiteral("LBLCNOP"), QStringLiteral("cNOP"));
    f.add(fiscal, 1, 2, QStringLiteral("LBLNATUREZA_OPERACAO"), QStringLiteral("NATUREZA DA OPERAÇÃO"));
    f.add(fiscal, 2, 0, QStringLiteral("LBLIDtPRNF"), QStringLiteral("IDtPRNF"));
    f.add(fiscal, 2, 2, QStringLiteral("LBLTIPO_PRENOTA"), QStringLiteral("TIPO DE PRENOTA FISCAL"));
    f.add(fiscal, 3, 0, QStringLiteral("LBLPRNF"), QStringLiteral("PRNF"));
    f.add(fiscal, 3, 2, QStringLiteral("LBLNOME_PRENOTA"), QStringLiteral("PRENOTA FISCAL"));
    f.rows << Control::inBox(K::Frame, Name(rmr, FRAPRENOTA_RMR), QStringLiteral("TABPRENOTA/1"), QStringLiteral("RMR"));
    f.add(rmr, 0, 0, QStringLiteral("LBLRMR1"), QStringLiteral("RMR"));
    f.add(rmr, 1, 0, QStringLiteral("LBLFC_DT_HR_EM_RMR"), QStringLiteral("EMITIDO POR -DATA E HORA"), 3);
    f.add(rmr, 2, 0, QStringLiteral("LBLIDtRMR"), QStringLiteral("TIPO DE RMR"));
    // No caption: the value stands in column 3 of the same row as the type code in column 1.
    f.add(rmr, 2, 2, QStringLiteral("LBLTIPO_RMR"), QString());
    f.add(rmr, 3, 0, QStringLiteral("LBLTIPO_PROTOCOLO"), QStringLiteral("PROTOCOLO DE ENTRADA"), 3);
    f.rows << Control::inBox(K::Frame, Name(rmerc, FRAPRENOTA_RMERC), QStringLiteral("TABPRENOTA/2"), QStringLiteral("RMERC"));
    f.add(rmerc, 0, 0, QStringLiteral("LBLDT_HR_EM_RMERC"), QStringLiteral("DATA E HORA -RECEBIMENTO DA MERCADORIA"), 3);
    f.add(rmerc, 1, 0, QStringLiteral("LBLSITUACAO_RMERC"), QStringLiteral("SITUAÇÃO DO RMERC"), 3);
    f.add(rmerc, 2, 0, QStringLiteral("LBLIDtRMERC"), QStringLiteral("TIPO DE RMERC"));
    f.add(rmerc, 2, 2, QStringLiteral("LBLTIPO_RMERC"), QString());
    setControls(f.rows);
    f.widen(*this);
    control<ui::Label>(QStringLiteral("LBLNATUREZA_OPERACAO"))->setWordWrap(true);
    // The number beside each frame is its first unused row, the one that takes the spare height:
    // the first two frames use rows 0 to 3 and stretch row 4, the third uses 0 to 2 and stretches
    // row 3.
    for (const auto& [frame, lastRow] : {std::pair{fiscal, 4}, {rmr, 4}, {rmerc, 3}}) {
        addPanel(control<ui::Frame>(frame));
        auto* g = layoutOf<QGridLayout>(frame);
        g->setColumnStretch(3, 1);
        g->setRowStretch(lastRow, 1);
    }
}

// Places page 6 by coordinates. The party, product and sector panels create their own frames
// inside FRAPESQUISA, so each panel is constructed first and its frames are then positioned by
// object name. FRAPRODUTO and FRAPRODUTO_SELECIONADO get the same rectangle, so only one of them
// can be seen at a time.
void MORVAN_FRMANALISEFALHA::buildSearchPage() {
    using K = Kind;
    // A control a panel made, placed by the list.
    auto at = [](QWidget* w, const QString& parent, int left, int top, int width, int height) {
        // Relies on the object name to find the control again, so it works only for widgets their
        // panel has named.
        return Control{K::Existing, w->objectName(), parent, left, top, width, height};
    };
    const QString search = QStringLiteral("FRAPESQUISA");
    setControls({
        {K::Frame, Name(search, FRAPESQUISA), QStringLiteral("TABGERAL/6"), 60, 60, 7440, 5820, QStringLiteral("PESQUISA DETALHADA")},
        {K::Label, QStringLiteral("LBLT_NUMERO"), search, 120, 330, 2160, 255, QStringLiteral("ORDEM DE SERVIÇO")},
        {K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), search, 2340, 270, 1380, 345, {}, 0, 10},
        {K::Label, QStringLiteral("LBLT_ORDENAR"), search, 3840, 330, 960, 255, QStringLiteral("ORDENAR")},
        {K::ComboBox, TESRON_MEMBER(CMBORDENAR), search, 4800, 270, 2460, 345},
    });
    addPanel(FRAPESQUISA);
    party = new PartySelector(host, FRAPESQUISA);
    const QString kinds = party->FRARAZAOSOCIAL->objectName();
    QList<Control> partyRows{at(party->FRARAZAOSOCIAL, search, 120, 720, 7200, 1000), at(party->CMBRAZAOSOCIAL, kinds, 1920, 560, 5120, 315)};
    // The panel may come without this frame, hence the test. When it is there it lies exactly over
    // FRARAZAOSOCIAL, to be shown in its place.
    if (party->FRAMOSTRARRS)
        partyRows << at(party->FRAMOSTRARRS, search, 120, 720, 7200, 1000)
                  << at(party->LBLRAZAOSOCIAL, party->FRAMOSTRARRS->objectName(), 120, 300, 6900, 600);
    setControls(partyRows);
    product = new ProductPanel(host, FRAPESQUISA);
    setControls({at(product->FRAPRODUTO, search, 120, 1800, 7200, 1500), at(product->FRAPRODUTO_SELECIONADO, search, 120, 1800, 7200, 1500)});
    sectors = new CodeListFilters(host, FRAPESQUISA);
    QList<Control> lastRows;
    // The sector panel's frame is looked up by name; if there is none, nothing is placed and the
    // rest of the page is unaffected.
    if (auto* f = FRAPESQUISA->findChild<ui::Frame*>(QStringLiteral("FRADIRETORIA"))) lastRows << at(f, search, 120, 3420, 7200, 1200);
    lastRows << Control{K::Frame, TESRON_MEMBER(FRALASTROIBM), QStringLiteral("TABGERAL/6"), 7620, 60, 4080, 2100, QStringLiteral("LASTRO IBM")};
    setControls(lastRows);
    addPanel(FRALASTROIBM);
    // The RMA list under its caption, across the frame: its entries are long.
    const QString lastro = QStringLiteral("FRALASTROIBM");
    setControls({
        Control::inCell(K::Label, QStringLiteral("LBLT_RMA_NUMBER"), lastro, 0, 0, QStringLiteral("RMA NUMBER"), 2),
        Control::inCell(K::ComboBox, TESRON_MEMBER(CMBRMA, Click), lastro, 1, 0, {}, 2),
    });
    // The mask fixes two digits, a slash and two digits, which is the week/year form that
    // FailureClosing::week expects, for example 07/31.
    TXTSPGIBM = new ui::MaskEdBox(QStringLiteral("TXTSPGIBM"), FRALASTROIBM, QStringLiteral("##/##"));
    setControls({
        Control::inCell(K::Label, QStringLiteral("LBLT_SEMANA"), lastro, 2, 0, QStringLiteral("SEMANA")),
        Control::inCell(K::Existing, QStringLiteral("TXTSPGIBM"), lastro, 2, 1),
        Control::inCell(K::Check, TESRON_MEMBER(CHKDOA), lastro, 3, 0, QStringLiteral("MATERIAL DOA"), 2),
    });
    auto* g = layoutOf<QGridLayout>(lastro);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
}

// ---- the screen's values for the writers ----

step::Result<FailureUnit> MORVAN_FRMANALISEFALHA::unit() const {
    // The labels of the table by name; the frame keeps the procedure, the step and the statuses itself.
    step::Result<FailureUnit> taken = takeFailureUnit([this](const QString& name) {
        // The caption is read at the moment of the call, so the unit holds what these labels show
        // when Visto is pressed.
        if (name == QLatin1String("LBLPRC")) return LBLPRC->Caption();
        if (name == QLatin1String("LBLPKE")) return LBLPKE->Caption();
        if (name == QLatin1String("LBLCFS")) return LBLCFS->Caption();
        if (name == QLatin1String("LBLSPK_NEW")) return LBLSPK_NEW->Caption();
        return cap(name);
    });
    // A text that did not read as its kind ends here, and BTVISTO_Click turns the refusal into the
    // verdict's refusal without calling the writer.
    if (taken.refused()) return taken;
    // A reference into `taken`, so the fields set below are part of the result that is returned.
    FailureUnit& u = taken.value();
    // Without a signed-in user the field stays empty rather than becoming 0.
    if (login::context().signedIn()) u.cus = login::context().userCode;
    u.stepText = CMBSEL->Text();
    // The status the order showed, kept when it was shown (the receipt view reuses the label).
    u.spk = m_orderLoaded ? m_shownStatus : std::nullopt;
    // Status and change count travel as a pair from the same load. They are the state the user was
    // looking at, against which the writer can report that the order has moved on. Without a
    // loaded order both are empty, so the values of an earlier one cannot slip in.
    u.positionCount = m_orderLoaded ? m_shownCount : std::nullopt;
    u.inspection = falha::inspectionOf(CMBINSPECAO->Text());
    u.reason = falha::reasonOf(CMBMOTIVODEV->Text());
    u.pnCorreto = TXTPNCORRETO->text();
    u.actionTyped = CMBACAO->Text();
    u.action = falha::actionOf(u.actionTyped);
    u.observacao = TXTOBSINSP->text();
    return taken;
}

// Gathers the closing from captions and the item grid, which must therefore hold the note being
// closed. A caption that is not a number leaves its field empty, and an empty nrFiscal means that
// no fiscal row changes.
FailureClosing MORVAN_FRMANALISEFALHA::closing() const {
    FailureClosing c;
    c.rmr = parse::whole(cap(QStringLiteral("LBLRMR")));
    c.nrFiscal = parse::whole(cap(QStringLiteral("LBLNR_FISCAL")));
    c.ibm = cap(QStringLiteral("LBLIBM")) == QLatin1String("S");
    // Starts at 1 because row 0 is the header. A row whose order number does not parse is left out
    // of the list.
    for (int r = 1; r < GRIDNOTA->Rows(); ++r)
        if (const auto os = parse::whole(GRIDNOTA->TextMatrix(r, 1))) c.orders << *os;
    // isEmpty() is asked first because the mask box has an empty form of its own; an untouched box
    // must give an empty week, which means that none is written.
    c.week = TXTSPGIBM->isEmpty() ? QString() : TXTSPGIBM->Text();
    c.doa = CHKDOA->Value() == 1;
    return c;
}

// ---- frame ----

void MORVAN_FRMANALISEFALHA::Form_Load() {
    LBLOUTROFORM->setCaption(g::CONTEXTO_CHAMADOR);
    // The same value is kept twice on purpose: MNU_REPARO_Click overwrites the label, while this
    // member stays as it was and lets BTCANCELAR_Click restore it.
    m_openedAs = g::CONTEXTO_CHAMADOR;
    FormFrame::Form_Load();
}

// The common way back to the start. Besides the button itself, a recorded maintenance verdict, a
// closed note and the reversal step all end by calling it.
void MORVAN_FRMANALISEFALHA::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        // The maintenance chosen from the menu lasts until Cancelar (a maintenance verdict ends
        // through it too): the screen then starts again as it was opened, its steps offered.
        LBLOUTROFORM->setCaption(m_openedAs);
        // The state has to change before INICIAR_TELA runs, since that method clears the fields
        // and works out the procedure again only in S_INICIAR.
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

// Parsed from the caption on every call, so it follows IDENTIFICAR_FORMULARIO without a copy to
// keep in step. A caption that is not a number gives no value, which compares unequal to either
// procedure.
std::optional<qint64> MORVAN_FRMANALISEFALHA::procedure() const { return parse::whole(LBLPRC->Caption()); }

// An empty account compares unequal to kContaVenda, so a unit without one is treated as not under
// sale warranty. validate() sets LBLCCSP from the order when the unit is admitted.
bool MORVAN_FRMANALISEFALHA::saleWarranty() const { return parse::whole(cap(QStringLiteral("LBLCCSP"))) == falha::kContaVenda; }

// Tells INICIAR_TELA which states have a record to load: an order for S_SEL, a note's receipt for
// S_ANALISE.
bool MORVAN_FRMANALISEFALHA::isRecordState(const QString& s) const { return s == S_SEL || s == S_ANALISE; }

// Under the maintenance procedure every step leads to the search for an order, whatever its code.
// Under the analysis procedure only the inspection step has a state of its own; any other step
// leaves the state as it is.
QString MORVAN_FRMANALISEFALHA::stateForStep(qint64 pke) const {
    if (procedure() == falha::kManutencao) return S_INFORMAR;
    if (procedure() == falha::kAnalise && pke == falha::kStepInspecao) return S_INSPECAO;
    return state();
}

// The order of the steps matters. Clearing comes first so that it cannot wipe what is loaded after
// it, and records come before the lists because loading an order empties the verdict panel.
// MOSTRAR_OBJETOS comes last because a state's conditions, such as LBLIBM being S, read captions
// that the load may have changed.
void MORVAN_FRMANALISEFALHA::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        const QString s = state();
        if (s == S_INICIAR) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        if (isRecordState(s)) MOSTRAR_DADOS();
        CARREGAR_COMBO();
        MOSTRAR_OBJETOS();
    });
}

// Captions carry data from step to step, so a forgotten one changes the next search. A leftover
// LBLRMR or LBLCRS, for example, would narrow the list of notes, because CARREGAR_GRIDNFE filters
// by each of them when it is not empty. A label added as working storage belongs in this method
// too.
void MORVAN_FRMANALISEFALHA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        LIMPAR_LAUDO();
        for (const char* n : {"LBLCHK", "LBLCLASSE", "LBLCLIENTE", "LBLCODCTR", "LBLCMZ", "LBLCODIGO", "LBLCRS", "LBLCS", "LBLcSetor", "LBLCCSP",
                              "LBLCPIBM", "LBLCTR", "LBLCTRLINTERNO", "LBLCTRLIFV", "LBLDATAENTRADA", "LBLDATASAIDAFV", "LBLDEFMENCIONADOFV",
                              "LBLDM", "LBLDIAS", "LBLIBM", "LBLNOMEDEFEITOFV", "LBLNOTAFISCALFV", "LBLOS", "LBLOSFV", "LBLPARTN",
                              "LBLPN_CLIENTE", "LBLRAZAOSOCIAL", "LBLRMR", "LBLSERIE", "LBLSPK", "LBLTECNICOFV", "LBLTIPODEFEITOFV",
                              "LBLTIPOEQUIPA", "LBLTIPO_RS"})
            setCap(QString::fromLatin1(n), QString());
        CMBOPCAO->setCurrentIndex(-1);
        CMBOPCAO->setEditText(QString());
        CMBSEL->setCurrentIndex(-1);
        CMBSEL->setEditText(QString());
        CMBORDENAR->Clear();   // the order of the note list is the inspection's: it loads it again
        setCap(QStringLiteral("LBLSITITEM"), QString());
        setCap(QStringLiteral("LBLSITITEM_SEL"), QString());
        // Nothing of the last note or order stays on screen for the next.
        osheader::clear(this, osheader::failureAnalysis());
        osheader::clear(this, osheader::failureAnalysisReceipt());
        setCap(QStringLiteral("LBLPNCORRETO"), QString());
        clearVerdictPanel();
        // The mask box is reset to its own empty text rather than to an empty string; closing()
        // relies on isEmpty() to tell that no week was entered.
        TXTSPGIBM->setText(TXTSPGIBM->emptyText());
        CHKDOA->setValueQuiet(0);
        CMBRMA->setCurrentIndex(-1);
        CMBRMA->setEditText(QString());
        TXTRMA->clear();
        // From here until the next successful load unit() hands over neither status nor change
        // count.
        m_orderLoaded = false;
        m_shownStatus.reset();
        m_shownCount.reset();
        // Preparing a grid is also how it is emptied: layOut() cuts it back to its header row.
        AJUSTAR_GRIDNFE();
        AJUSTAR_GRIDINSPECAO();
    });
}

// Works out the procedure from how the screen was opened: ANALISE gives kAnalise, and any other
// caption, REPARO from the menu included, gives kManutencao. LBLPRC must be set before the step
// list is loaded, since both loaders take that label as their filter.
void MORVAN_FRMANALISEFALHA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        // The same code as formCode in the constructor and the default of FailureUnit::cfs; the
        // three have to agree.
        LBLCFS->setCaption(QStringLiteral("161"));
        const bool analise = LBLOUTROFORM->Caption() == QLatin1String("ANALISE");
        LBLPRC->setCaption(QString::number(analise ? falha::kAnalise : falha::kManutencao));
        LBLMDADOS->setCaption(analise ? QStringLiteral("ANALISE DE FALHA") : QStringLiteral("CMER-ANALISE DE FALHA"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(LBLPRC->Caption().toLongLong()));
        // The process-wide context decides: after the help or a report console was opened from
        // here it holds that screen's context, and the steps are those of this form's name.
        if (g::CONTEXTO_CHAMADOR == QLatin1String("ANALISE"))
            CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
        else
            CARREGAR_COMBO_CMER(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), LBLOUTROFORM, QStringLiteral("PRC"),
                                LBLPRC);
    });
}

// Fills the lists that the state just entered needs; states not named here keep what they have. It
// runs again on each entry, so the lists it fills itself are cleared first.
void MORVAN_FRMANALISEFALHA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == S_INSPECAO || s == S_INFORMAR) {
            if (s == S_INSPECAO) {
                CMBORDENAR->Clear();
                for (const char* o : {"NOTA FISCAL", "RAZAO SOCIAL", "EMISSÃO"}) CMBORDENAR->AddItem(QString::fromUtf8(o));
                // This default decides how the notes are read: CARREGAR_GRIDNFE answers it with
                // pages of 100 in the order of the fiscal record number.
                CMBORDENAR->setText_(QStringLiteral("EMISSÃO"));
            }
            // The party selector filters the notes too: its kinds are there in both states.
            party->loadKinds();
            sectors->loadLists();
        } else if (s == S_SEL) {
            CMBINSPECAO->Clear();
            // The entries are written with inspectionText() because inspectionOf() later turns the
            // chosen text back into the value. Adding a literal here could break that round trip.
            for (falha::Inspection v : {falha::Inspection::Liberado, falha::Inspection::Nao}) CMBINSPECAO->AddItem(falha::inspectionText(v));
            CARREGAR_COMBO_TABELA(CMBRMA, QStringLiteral("IBM_PROCESSOS"), QStringLiteral("PS_IBM"));
            if (LBLPKE->Caption() == QLatin1String("9306"))
                CARREGAR_COMBO_TABELA(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"));
        }
    });
}

// Adds only its own name for proc() around the frame's method.
void MORVAN_FRMANALISEFALHA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void MORVAN_FRMANALISEFALHA::showPage(int index, bool on) {
    TABGERAL->setTabVisible_(index, on);
}

// ---- the order and the receipt ----

void MORVAN_FRMANALISEFALHA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const QString s = state();
        if (s == S_SEL) {
            const QString os = cap(QStringLiteral("LBLOS"));
            // An empty key means that there is nothing to load; leaving here also skips tail(), so
            // the page keeps its look.
            if (os.isEmpty()) return;
            const std::optional<qint64> read = parse::whole(os);
            if (!read) throw ui::RuntimeError(QStringLiteral("numero de OS invalido: ") + os);
            const qint64 nr = *read;
            // Nothing of the unit before reaches this one's verdict.
            clearVerdictPanel();
            // Reset before the load rather than after it: if the order is not found or the read
            // fails, unit() then has no status of the previous order to pass on.
            m_orderLoaded = false;
            m_shownStatus.reset();
            // The position's change count, read with its status.
            m_shownCount.reset();
            // Handed to the load so that the count comes from the same row as the status. Read
            // separately, the two could belong to different moments. A null column leaves the
            // count empty, which means that none was read.
            const auto keep = [this](const db::Recordset& row) {
                if (const db::Field c = row[QStringLiteral("VERSAO_POSICAO")]; !c.isNull()) m_shownCount = c.toLong();
            };
            // An order that is not found leaves the panel cleared and m_orderLoaded false, and
            // tail() does not run.
            if (!osheader::load(this, osheader::failureAnalysis(), nr, keep)) return;
            m_orderLoaded = true;
            // Copied at once because the receipt's load uses the same label for its own status.
            m_shownStatus = parse::whole(cap(QStringLiteral("LBLSPK")));
        } else if (s == S_ANALISE) {
            // LBLRMR was put there by GRIDDADOS_Click for a chosen note, or by validate() from the
            // order's own row.
            const QString rmr = cap(QStringLiteral("LBLRMR"));
            if (rmr.isEmpty()) return;
            const std::optional<qint64> nr = parse::whole(rmr);
            if (!nr) throw ui::RuntimeError(QStringLiteral("numero de RMR invalido: ") + rmr);
            // A protocol that is not found leaves the tabs as they were; the tail still runs.
            osheader::load(this, osheader::failureAnalysisReceipt(), *nr);
        } else {
            return;
        }
        tail();
    });
}

// Dresses page 0 from what was just loaded, for an order and for a receipt alike. The correct part
// number shows only for a Divergente item. The count of days comes from the entry date and the
// status; when it comes back empty, LBLDIAS is left as it stands.
void MORVAN_FRMANALISEFALHA::tail() {
    const falha::Situation sit = falha::situationOf(LBLSITITEM->Caption());
    if (sit == falha::Situation::Divergente) {
        LBLSITITEM->setBackColor(0x0000FF);
        LBLMOSTRARPNCORRETO->setVisible(true);
        LBLPNCORRETO->setVisible(true);
    } else {
        if (sit == falha::Situation::Ok) LBLSITITEM->setBackColor(0xC0FFC0);
        LBLMOSTRARPNCORRETO->setVisible(false);
        LBLPNCORRETO->setVisible(false);
    }
    const QString days = osheader::daysSinceEntry(cap(QStringLiteral("LBLDATAENTRADA")), cap(QStringLiteral("LBLSPK")));
    if (!days.isEmpty()) setCap(QStringLiteral("LBLDIAS"), days);
}

// ---- the note and item grids ----

namespace {

// Brings a grid back to its header row and defines the columns from the list, so a column's place
// in the list is its index. Code elsewhere counts on those indexes: in GRIDNOTA column 0 is the
// mark and column 1 the order number. Moving an entry means changing each of those readers.
void layOut(ui::FlexGrid* grid, const gridtable::Columns& columns) {
    grid->Clear();
    grid->setRows(1);
    grid->setCols(int(columns.size()));
    int c = 0;
    for (const gridtable::Column& col : columns) {
        grid->setTextMatrix(0, c, col.title);
        grid->setColWidth(c, col.width);
        grid->setColAlignment(c, col.align);
        ++c;
    }
}

// The notes waiting for the visual inspection: one row per fiscal record, with the lowest
// protocol of its entry rows, the lowest number of its received NF-e and the first nature of
// operation of its code (read once per code).
const QString kNotesSql = QStringLiteral(
    "SELECT (SELECT MIN(X.RMR) FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.NR_FISCAL = LF.NR_FISCAL) AS RMR,"
    " (SELECT MIN(X.NR_DF) FROM FISCAL_ARQLF_NFe_TERCEIRO X WHERE X.NR_FISCAL = LF.NR_FISCAL) AS NR_DF,"
    " LF.NR_FISCAL, LF.DT_EM, C.RAZAO_SOCIAL, LF.CNOP, NO.NATUREZA_OPERACAO, Z.STATUS, DATEDIFF(?, LF.DT_EM) AS DIAS"
    " FROM FISCAL_ARQLF LF"
    " LEFT JOIN (SELECT CNOP, MIN(ID_NATOPERACAO) AS ID FROM fiscalztr_natoperacao GROUP BY CNOP) NF ON NF.CNOP = LF.CNOP"
    " LEFT JOIN fiscalztr_natoperacao NO ON NO.ID_NATOPERACAO = NF.ID"
    " LEFT JOIN SIS_RS_CLIENTE C ON C.CRS = LF.CRS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = LF.SPK"
    " WHERE LF.SIT_REG = 'E' AND LF.SPK = 430");

// The note's units: its active return-ledger rows, each once (the product's first customer
// part number).
const QString kItemsSql = QStringLiteral(
    "SELECT R.SPK, R.NR_OS, R.CTRL_INTERNO, PN.PN_CLIENTE, P.NOME_PRODUTO, P.CODIGO, R.SERIE_PECA, O.OCC, R.SIT_ITEM, Z.STATUS"
    " FROM FISCAL_LFRELRETORNO R"
    " LEFT JOIN SIS_PRODUTO P ON P.CODPROD = R.CODPROD"
    " LEFT JOIN SIS_PRODUTO_PNCLIENTE PN ON PN.cPNCLIENTE = (SELECT MIN(X.cPNCLIENTE) FROM SIS_PRODUTO_PNCLIENTE X WHERE X.CODPROD = R.CODPROD)"
    " LEFT JOIN FIN_OCC O ON O.NR_OCC = R.NR_OCC"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = R.SPK"
    " WHERE R.RMR = ? AND R.SIT_REG = 'E'"
    " ORDER BY R.ID");

// Notes of the first screen of the list in note order, and of each one after it.
constexpr int kNotesScreen = 100;

// Appends the notes of a read to the list. Columns by their place in the statement: RMR,
// NR_DF, NR_FISCAL, DT_EM, RAZAO_SOCIAL, CNOP, NATUREZA_OPERACAO, STATUS, DIAS.
void addNoteRows(ui::FlexGrid* grid, db::Recordset& rs) {
    // Rows are added after those already there, which is what lets the list grow by screens: the
    // first note goes to row 1 under the header, and after a screen of 100 the next one starts at
    // row 101.
    const int first = grid->Rows();
    grid->setRows(first + rs.RecordCount());
    for (int r = first; !rs.EOF_(); rs.MoveNext(), ++r) {
        grid->setTextMatrix(r, 0, rs[0].toString());
        // The number is padded to nine digits, so 1234 shows as 000001234. A note without a
        // received NF-e leaves the cell empty instead of showing zeros.
        if (!rs[1].isNull()) grid->setTextMatrix(r, 1, QString::number(rs[1].toLong()).rightJustified(9, QLatin1Char('0')));
        const QDate em = rs[3].toDate();
        if (em.isValid()) grid->setTextMatrix(r, 2, em.toString(QStringLiteral("dd/MM/yyyy")));
        // Statement and grid do not have the same column order: NR_FISCAL is field 2 but grid
        // column 3, while the date is field 3 and column 2. CARREGAR_GRIDNFE reads column 3 back
        // as the key of its next page.
        grid->setTextMatrix(r, 3, rs[2].toString());
        grid->setTextMatrix(r, 4, rs[4].toString());
        // Code and description are joined with a hyphen only when both are there, so a code
        // without a registered nature of operation leaves the cell empty.
        if (!rs[5].isNull() && !rs[6].isNull()) grid->setTextMatrix(r, 5, rs[5].toString() + QLatin1Char('-') + rs[6].toString());
        // DIAS and STATUS also change places: field 8 goes to column 6 and field 7 to column 7.
        grid->setTextMatrix(r, 6, rs[8].toString());
        grid->setTextMatrix(r, 7, rs[7].toString());
    }
}

} // namespace

// Gives code outside the unnamed namespace the bare statement, without the filters and the order
// that CARREGAR_GRIDNFE appends. Its one parameter is the date up to which DIAS is counted.
QString MORVAN_FRMANALISEFALHA::notesStatement() { return kNotesSql; }

void MORVAN_FRMANALISEFALHA::AJUSTAR_GRIDNFE() {
    proc(QStringLiteral("AJUSTAR_GRIDNFE"), [this] {
        GRIDDADOS->setVisible(true);
        // Two of these positions are read back later: column 0 gives GRIDDADOS_Click the protocol,
        // and column 3 gives the paging its last key.
        layOut(GRIDDADOS, {{"RMR", 800, 4}, {"NF.Entrada", 950, 4}, {"DT RCTO", 1000, 1}, {"NR FISCAL", 1000, 1}, {"RAZAO SOCIAL", 4000, 0},
                           {"NATUREZAOP", 5000, 0}, {"DIAS", 800, 4}, {"STATUS DO PROCESSO", 10000, 4}});
    });
}

// Builds the statement by appending conditions, and each value is added to the parameters together
// with its text, because the question marks are filled by position: the working date first, then
// the protocol and the customer when present, and for the paged order the last key and the limit.
void MORVAN_FRMANALISEFALHA::CARREGAR_GRIDNFE() {
    proc(QStringLiteral("CARREGAR_GRIDNFE"), [this] {
        AJUSTAR_GRIDNFE();
        QString sql = kNotesSql;
        db::Params p{login::workingDate()};
        const QString rmr = cap(QStringLiteral("LBLRMR"));
        if (!rmr.isEmpty()) {
            // Tests all entry rows of the note, not the RMR column of the result, which is only
            // the lowest one. A note with protocols 10 and 12 is listed with 10 but is also found
            // by 12.
            sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM FISCAL_ARQLF_ARQENTRADA X WHERE X.NR_FISCAL = LF.NR_FISCAL AND X.RMR = ?)");
            p << rmr.toLongLong();
        }
        const QString crs = cap(QStringLiteral("LBLCRS"));
        if (!crs.isEmpty()) {
            sql += QStringLiteral(" AND LF.IDtRS = 1 AND LF.CRS = ?");
            p << crs.toLongLong();
        }
        const QString order = CMBORDENAR->Text();
        if (order == QStringLiteral("EMISSÃO")) {
            // In note order the list comes a screen at a time, read through the key: the first
            // screen now, the next as the user scrolls down to them.
            auto last = std::make_shared<qint64>(std::numeric_limits<qint64>::min());
            // This runs again after the method has returned, so it captures the grid pointer, the
            // statement and the parameters by value. `last` is a shared pointer because the copies
            // of this function must advance the same key.
            const auto screen = [grid = GRIDDADOS, sql, p, last] {
                // A fresh copy for each page, so that exactly one key and one limit follow the
                // fixed parameters.
                db::Params at = p;
                at << *last << kNotesScreen;
                db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
                // Continues from a key, not from an offset: if the last note shown is 5120, the
                // next page asks for numbers above 5120. Notes that leave the list meanwhile
                // therefore shift nothing and no row comes twice. The first page starts from the
                // smallest 64-bit number, below which no key can lie.
                db::Recordset rs(sql + QStringLiteral(" AND LF.NR_FISCAL > ? ORDER BY LF.NR_FISCAL LIMIT ?"), at);
                db::FECHAR_CONEXAO();
                const int n = rs.RecordCount();
                if (n == 0) return false;
                addNoteRows(grid, rs);
                *last = grid->TextMatrix(grid->Rows() - 1, 3).toLongLong();
                // Only a full page can have more behind it: 250 notes come as 100, 100 and 50, and
                // the 50 ends the reading. With exactly 200 the third read finds nothing and
                // returns false above.
                return n == kNotesScreen;
            };
            const bool more = screen();
            // One row means the header alone, so the first page was empty and there is nothing to
            // continue.
            if (GRIDDADOS->Rows() == 1) {
                ui::MsgBox(QStringLiteral("NÃO FOI SELECIONADA NENHUM REGISTRO "));
                return;
            }
            if (more)
                GRIDDADOS->setMoreRows([this, screen] {
                    // Starts as false, so the grid hears that more rows are left only when
                    // screen() has finished and said so.
                    bool left = false;
                    proc(QStringLiteral("CARREGAR_GRIDNFE"), [&] { left = screen(); });
                    return left;
                });
            return;
        }
        // These two orders read the whole list at once. NR_DF is the alias of the lowest NF-e
        // number, so notes sort by the number they show. Any other text in the list gives no ORDER
        // BY.
        if (order == QLatin1String("NOTA FISCAL")) sql += QStringLiteral(" ORDER BY NR_DF");
        else if (order == QLatin1String("RAZAO SOCIAL")) sql += QStringLiteral(" ORDER BY C.RAZAO_SOCIAL");
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(sql, p);
        db::FECHAR_CONEXAO();
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("NÃO FOI SELECIONADA NENHUM REGISTRO "));
            return;
        }
        addNoteRows(GRIDDADOS, rs);
    });
}

void MORVAN_FRMANALISEFALHA::AJUSTAR_GRIDINSPECAO() {
    proc(QStringLiteral("AJUSTAR_GRIDINSPEÇÃO"), [this] {
        // The first two columns drive the logic: column 0 holds the mark that GRIDNOTA_Click,
        // COLORIRGRID and closingTest() test, and column 1 the order number that closing()
        // collects.
        layOut(GRIDNOTA, {{"PI", 900, 4}, {"OS", 1000, 1}, {"CTRL INTERNO", 1500, 1}, {"P/N CLIENTE", 1800, 1}, {"DESCRICAO PRODUTO", 5000, 1},
                          {"CODIGO", 1500, 4}, {"SERIE PECA", 2000, 1}, {"RMA", 1500, 1}, {"SIT ITEM", 2000, 1},
                          {"STATUS DO VANTORIS", 7000, 1}});
    });
}

// Reads the units of the note named by LBLRMR afresh and derives their marks. closingTest() judges
// the note by these marks alone, so after a write this has to run before it.
void MORVAN_FRMANALISEFALHA::CARREGAR_GRIDINSPECAO() {
    proc(QStringLiteral("CARREGAR_GRIDINSPEÇÃO"), [this] {
        const QString rmr = cap(QStringLiteral("LBLRMR"));
        if (rmr.isEmpty()) return;
        AJUSTAR_GRIDINSPECAO();
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
        db::Recordset rs(kItemsSql, {rmr.toLongLong()});
        db::FECHAR_CONEXAO();
        // The grid was already cut back to its header, so a note without active rows shows an
        // empty list together with the message.
        if (rs.EOF_()) {
            ui::MsgBox(QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR INSPEÇÃO VISUAL"));
            return;
        }
        GRIDNOTA->setRows(rs.RecordCount() + 1);
        // The sequence matches grid columns 1 to 9, shifted by one because column 0 is the derived
        // mark; OCC, for instance, lands under the title RMA. A change here needs the same change
        // in AJUSTAR_GRIDINSPECAO.
        const char* const cols[] = {"NR_OS", "CTRL_INTERNO", "PN_CLIENTE", "NOME_PRODUTO", "CODIGO", "SERIE_PECA", "OCC", "SIT_ITEM", "STATUS"};
        for (int r = 1; !rs.EOF_(); rs.MoveNext(), ++r) {
            const db::Field spk = rs["SPK"];
            // Status 430 marks the unit as still to be inspected, with the same text as the
            // negative inspection; any other status counts as OK, and a null one leaves the mark
            // blank. Writing inspectionText() here is what lets closingTest() read the mark back
            // with inspectionOf().
            GRIDNOTA->setTextMatrix(r, 0, spk.isNull() ? QString() : spk.toLong() == 430 ? falha::inspectionText(falha::Inspection::Nao) : QStringLiteral("OK"));
            for (int c = 0; c < int(std::size(cols)); ++c) GRIDNOTA->setTextMatrix(r, c + 1, rs[QString::fromLatin1(cols[c])].toString());
        }
        // The colours follow the marks, so this comes after the rows are filled.
        COLORIRGRID();
    });
}

// A cell is coloured by first making it the current one, so the walk moves the grid's selection.
// Row and column are saved before and put back afterwards, because GRIDNOTA_Click takes the chosen
// item from Row().
void MORVAN_FRMANALISEFALHA::COLORIRGRID() {
    proc(QStringLiteral("COLORIRGRID"), [this] {
        const int row = GRIDNOTA->Row(), col = GRIDNOTA->Col();
        for (int r = 1; r < GRIDNOTA->Rows(); ++r) {
            const QString mark = GRIDNOTA->TextMatrix(r, 0);
            const qint64 colour = mark == QLatin1String("OK") ? 0xFF00 : mark == QLatin1String("AP") ? 0xFFFF80 : mark == QLatin1String("NA") ? 0xFF : 0xC0C0FF;
            GRIDNOTA->setRow(r);
            for (int c = 0; c < GRIDNOTA->Cols(); ++c) {
                GRIDNOTA->setCol(c);
                GRIDNOTA->setCellBackColor(colour);
            }
        }
        // Limited to the last row, so a saved position cannot point past the end of the grid.
        GRIDNOTA->setRow(std::min(row, GRIDNOTA->Rows() - 1));
        GRIDNOTA->setCol(col);
    });
}

void MORVAN_FRMANALISEFALHA::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The header row names no note.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->Rows() < 2) return;
        // Set before INICIAR_TELA, because both the receipt's load and the item grid take the note
        // from this label. The method is bound to the double click, so a single click changes
        // nothing.
        setCap(QStringLiteral("LBLRMR"), GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        setState(S_ANALISE);
        INICIAR_TELA();
    });
}

void MORVAN_FRMANALISEFALHA::GRIDNOTA_Click() {
    proc(QStringLiteral("GRIDNOTA_Click"), [this] {
        // Under the consultation step the items are for reading only, so a click starts no
        // inspection.
        if (CMBSEL->Text() == QLatin1String("CONSULTA")) return;
        // The header row names no order.
        if (GRIDNOTA->Row() < 1 || GRIDNOTA->Rows() < 2) return;
        const int r = GRIDNOTA->Row();
        if (GRIDNOTA->TextMatrix(r, 0) == QLatin1String("OK")) {
            ui::MsgBox(QStringLiteral("SELECIONE SOMENTE ITENS QUE NÃO FORAM REALIZADOS A INSPEÇÃO ,SE DESEJA ALTERAR A INSPEÇÃO UTILIZE O "
                                      "CMER-ANALISE DE FALHA"));
            // An item already inspected is turned away, but the click still re-tests the note. If
            // no item is open, this is how a note that was opened with its work done gets to
            // S_ENCERRAR.
            closingTest();
            return;
        }
        const QString os = GRIDNOTA->TextMatrix(r, 1);
        if (os.isEmpty()) return;
        setCap(QStringLiteral("LBLOS"), os);
        // Both places are needed: validate() takes the number from TXTNUMERO, as if it had been
        // typed, and then writes the number it found back to LBLOS.
        TXTNUMERO->setText(os);
        if (admitted(S_SEL)) INICIAR_TELA();
    });
}

// ---- admission ----

step::InputCheck MORVAN_FRMANALISEFALHA::validate() {
    // What refuses has said why (or, quietly, needs nothing said).
    auto refuseQuietly = [] { return step::InputCheck::refuse(); };
    // Shows the message and gives the focus to the field concerned, then returns the same result
    // as the quiet refusal.
    auto refuse = [this](const QString& message, QWidget* focus) {
        FormFrame::refuse(message, focus);
        return step::InputCheck::refuse();
    };
    // The item grid's header names no order.
    if (cap(QStringLiteral("LBLOS")) == QLatin1String("OS")) return refuseQuietly();
    // This is the step being asked for, not the one the user comes from: admitted() has already
    // set the target state.
    const QString s = state();
    if (s == S_SEL) {
        const QString typed = TXTNUMERO->text().trimmed();
        if (typed.isEmpty()) return refuseQuietly();
        const OsAdmission found = VALIDAR_PROCESSO_OS(LBLPKE->Caption().toLongLong(), QStringLiteral("OS"), typed);
        // Any message belongs to this call, which is why a number of 0 or less is then refused
        // without a second one.
        rules::showRefusal(found.ruling);
        const qint64 os = found.nrOs;
        setCap(QStringLiteral("LBLOS"), QString::number(os));
        if (os <= 0) return refuseQuietly();
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        // The account is joined from the left so that an order whose account is not registered
        // still comes back, with CONTA null. Only a missing active order gives no row at all, and
        // that is what the message below reports.
        db::Recordset r(QStringLiteral("SELECT A.RMR, A.CCSP, D.CCSP AS CONTA, D.CS FROM OS A LEFT JOIN OSZTR_CONTA D ON D.CCSP = A.CCSP"
                                       " WHERE A.NR_OS = ? AND A.SIT_REG = 'E'"),
                        {os});
        if (r.EOF_()) {
            ui::MsgBox(QStringLiteral("ORDEM DE SERVIÇO ENCERRADA "), ui::vbOKOnly | ui::vbInformation, QStringLiteral("ATENÇÃO !"));
            return refuseQuietly();
        }
        // Refreshes the two captions the next steps depend on: LBLRMR for the note's items, and
        // LBLCCSP for saleWarranty(), which decides what the inspection panel offers.
        setCap(QStringLiteral("LBLRMR"), r["RMR"].toString());
        setCap(QStringLiteral("LBLCCSP"), r["CCSP"].toString());
        const QString cs = r["CS"].toString();
        // For a registered account only CS 4 and 10 are admitted, so an order whose account has CS
        // 7 is turned away. An account that is not registered passes, because there is no CS to
        // judge by.
        if (!r["CONTA"].isNull() && cs != QLatin1String("4") && cs != QLatin1String("10")) {
            ui::MsgBox(QStringLiteral("ESTA ORDEM DE SERVIÇO NÃO REFERE SE A GARANTIA"), ui::vbOKOnly);
            return refuseQuietly();
        }
    } else if (s == S_RMA || s == S_VISTAR) {
        if (!VALIDAR_CAMPO_OBRIGATORIO(CMBINSPECAO, QStringLiteral("Inspeção Visual"))) return refuseQuietly();
        // A refused unit must have its reason and, depending on the situation that reason carries,
        // more. A released one needs nothing further unless it is under sale warranty, which
        // requires an action.
        if (falha::inspectionOf(CMBINSPECAO->Text()) == falha::Inspection::Nao) {
            if (!VALIDAR_CAMPO_OBRIGATORIO(CMBMOTIVODEV, QStringLiteral("Motivo da Devolução"))) {
                CMBMOTIVODEV->setFocus();
                return refuseQuietly();
            }
            // The situation belongs to the chosen reason: CMBMOTIVODEV_Click wrote it to this
            // label. The order's own situation, in LBLSITITEM, plays no part here.
            const QString sit = cap(QStringLiteral("LBLSITITEM_SEL"));
            if (falha::situationOf(sit) == falha::Situation::Divergente) {
                // A Divergente situation always needs a restriction, and the correct part number
                // as well when the restriction is kProdutoDivergente; a part number of blanks
                // counts as missing. The branch below asks for the restriction alone, and every
                // other situation passes without one.
                if (!VALIDAR_CAMPO_OBRIGATORIO(CMBRESTRICAO, QStringLiteral("a Restrição"))) return refuseQuietly();
                if (CMBRESTRICAO->Text() == kProdutoDivergente && TXTPNCORRETO->text().trimmed().isEmpty())
                    return refuse(QStringLiteral("FAVOR INFORMAR O LAUDO TECNICO "), TXTPNCORRETO);
            } else if (sit == QLatin1String("SEM REPARO") || falha::situationOf(sit) == falha::Situation::ScReparo) {
                if (CMBRESTRICAO->Text().isEmpty()) return refuse(QStringLiteral("FAVOR INFORMAR A RESTRIÇÃO "), CMBRESTRICAO);
            }
        } else if (saleWarranty() && CMBACAO->Text().isEmpty()) {
            return refuse(QStringLiteral("Por Favor Informe a Ação  a Ser Tomada"), CMBACAO);
        }
    }
    // Targets without a branch of their own, such as S_ENCERRAR and S_CONCLUIR, are admitted here
    // once the header test at the top has passed.
    return step::InputCheck::admit();
}

// Tries a step: the target becomes the state first because validate() chooses its checks by it.
// When the step is admitted the state stays at the target, and the caller has to go on from there,
// by INICIAR_TELA or by setting the next state.
bool MORVAN_FRMANALISEFALHA::admitted(const QString& target) {
    const QString before = state();
    setState(target);
    if (check().admitted()) return true;
    // A refused step leaves the screen as it was, its state included.
    setState(before);
    return false;
}

void MORVAN_FRMANALISEFALHA::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            // Enter is used up before the order is looked up, so that it is not handled a second
            // time as a key.
            key = 0;
            if (admitted(S_SEL)) INICIAR_TELA();
            return;
        }
        // An order number is digits only.
        if (key != 8 && (key < '0' || key > '9')) key = 0;
    });
}

void MORVAN_FRMANALISEFALHA::BTPESQUISAR_Click() {
    proc(QStringLiteral("BTPESQUISAR_Click"), [this] {
        // The button reloads the notes only in the inspection step; in any other, or with no step
        // chosen, it does nothing.
        if (parse::whole(LBLPKE->Caption()) == falha::kStepInspecao) CARREGAR_GRIDNFE();
    });
}

// ---- verdict and closing ----

void MORVAN_FRMANALISEFALHA::clearVerdictPanel() {
    // The inspection list keeps its entries and loses only the choice. The reason, restriction and
    // action lists below are emptied altogether, because their entries depend on a choice that no
    // longer holds.
    CMBINSPECAO->setCurrentIndex(-1);
    CMBINSPECAO->setEditText(QString());
    CMBMOTIVODEV->Clear();
    CMBRESTRICAO->Clear();
    CMBRESTRICAO->setVisible(false);
    TXTPNCORRETO->clear();
    TXTPNCORRETO->setVisible(false);
    LBLMPNCORRETO->setVisible(false);
    CMBACAO->Clear();
    TXTOBSINSP->clear();
    TXTRMA->clear();
    // These captions hold codes found from earlier choices. Left in place, they would go with the
    // next unit although nothing on the panel shows them.
    for (const char* n : {"LBLSITITEM_SEL", "LBLIDsitem", "LBLRSTR", "LBLCPIBM"}) setCap(QString::fromLatin1(n), QString());
    for (ui::Frame* f : {FRAINSPECAO_LAUDO, FRAGVDA}) f->setVisible(false);
    // Visto comes back only through CMBINSPECAO_Click, so a unit without an inspection choice
    // cannot be sent for a verdict.
    BTVISTO->setVisible(false);
}

void MORVAN_FRMANALISEFALHA::LIMPAR_LAUDO() {
    proc(QStringLiteral("LIMPAR_LAUDO"), [this] {
        TXTLAUDO->clear();
        CMBMOTIVODEV->setCurrentIndex(-1);
        CMBMOTIVODEV->setEditText(QString());
        setCap(QStringLiteral("LBLCODCTR"), QString());
    });
}

// First step of the verdict panel. A new choice discards what the earlier one had set, then opens
// one of three frames: the action for a released sale-warranty unit, the help for any other
// released unit, the report for a refused one. Changing the choice also empties the observation.
void MORVAN_FRMANALISEFALHA::CMBINSPECAO_Click() {
    proc(QStringLiteral("CMBINSPECAO_Click"), [this] {
        if (CMBINSPECAO->Text().isEmpty()) return;
        TXTOBSINSP->clear();
        for (ui::Frame* f : {FRAINSPECAO_AJUDA, FRAINSPECAO_LAUDO, FRAGVDA}) f->setVisible(false);
        // What an earlier choice set belongs to that choice only.
        for (const char* n : {"LBLSITITEM_SEL", "LBLIDsitem", "LBLRSTR"}) setCap(QString::fromLatin1(n), QString());
        if (falha::inspectionOf(CMBINSPECAO->Text()) == falha::Inspection::Liberado) {
            // A release settles the situation at once. A refusal leaves it empty until a reason is
            // chosen, since the reason decides it.
            setCap(QStringLiteral("LBLSITITEM_SEL"), falha::situationText(falha::Situation::Ok));
            if (saleWarranty()) {
                FRAGVDA->setVisible(true);
                CMBACAO->Clear();
                for (falha::Action a : falha::saleWarrantyActions()) CMBACAO->AddItem(falha::actionText(a));
            } else {
                FRAINSPECAO_AJUDA->setVisible(true);
            }
            TXTOBSINSP->setVisible(true);
        } else {
            TXTOBSINSP->setVisible(true);
            FRAINSPECAO_LAUDO->setVisible(true);
            // The restriction and the part number wait for a reason: CMBMOTIVODEV_Click brings up
            // the first, and CMBRESTRICAO_Click the second.
            LBLMPNCORRETO->setVisible(false);
            TXTPNCORRETO->clear();
            TXTPNCORRETO->setVisible(false);
            CMBRESTRICAO->Clear();
            CMBRESTRICAO->setVisible(false);
            CMBACAO->Clear();
            CMBMOTIVODEV->Clear();
            // Filled from the same table in which CMBMOTIVODEV_Click looks the chosen reason up,
            // so each entry leads back to its situation and code.
            for (const falha::ReturnReason& r : falha::returnReasons()) CMBMOTIVODEV->AddItem(r.text);
        }
        BTVISTO->setVisible(true);
    });
}

// Second step of the panel: the reason gives the situation and the item code, and the code selects
// which restrictions are offered. The restriction of an earlier reason is dropped first, its code
// in LBLRSTR included, because it may not be in the new list.
void MORVAN_FRMANALISEFALHA::CMBMOTIVODEV_Click() {
    proc(QStringLiteral("CMBMOTIVODEV_Click"), [this] {
        if (CMBMOTIVODEV->Text().isEmpty()) return;
        CMBRESTRICAO->Clear();
        setCap(QStringLiteral("LBLRSTR"), QString());
        for (QWidget* w : {static_cast<QWidget*>(CMBRESTRICAO), static_cast<QWidget*>(LBLMPNCORRETO), static_cast<QWidget*>(TXTPNCORRETO)})
            w->setVisible(false);
        TXTPNCORRETO->clear();
        if (const falha::ReturnReason* r = falha::returnReason(falha::reasonOf(CMBMOTIVODEV->Text()))) {
            setCap(QStringLiteral("LBLSITITEM_SEL"), falha::situationText(r->situation));
            setCap(QStringLiteral("LBLIDsitem"), QString::number(r->idsitem));
        }
        CMBRESTRICAO->setVisible(true);
        const QString idsitem = cap(QStringLiteral("LBLIDsitem"));
        // Code 4 takes its restrictions by the SEL_SC flag and not by its own number. Any other
        // code filters by IDsitem, so code 2 offers the rows whose IDsitem is 2.
        if (parse::whole(idsitem) == 4)
            CARREGAR_COMBO_FILTRO_TEXTO(CMBRESTRICAO, QStringLiteral("os_arquivo_restricao_rstr"), QStringLiteral("NOME_RSTR"), QStringLiteral("SEL_SC"),
                                        QStringLiteral("S"));
        else
            CARREGAR_COMBO_FILTRO_TEXTO(CMBRESTRICAO, QStringLiteral("os_arquivo_restricao_rstr"), QStringLiteral("NOME_RSTR"), QStringLiteral("IDsitem"),
                                        idsitem);
    });
}

void MORVAN_FRMANALISEFALHA::CMBRESTRICAO_Click() {
    proc(QStringLiteral("CMBRESTRIÇÃO_Click"), [this] {
        if (CMBRESTRICAO->Text().isEmpty()) return;
        // Hidden first and brought back only for code 1, so that going from that restriction to
        // another one takes the part number off the panel.
        TXTPNCORRETO->setVisible(false);
        LBLMPNCORRETO->setVisible(false);
        const qint64 rstr = OBTER_CODIGO(CMBRESTRICAO, QStringLiteral("os_arquivo_restricao_rstr"), QStringLiteral("NOME_RSTR"), QStringLiteral("RSTR"));
        // A code of 0 is written as an empty caption, so that the unit carries no restriction
        // instead of one numbered 0.
        setCap(QStringLiteral("LBLRSTR"), rstr == 0 ? QString() : QString::number(rstr));
        // The field opens by the code, whereas validate() requires it by the text
        // kProdutoDivergente. The two must keep naming the same row of the table.
        if (rstr == 1) {
            TXTPNCORRETO->clear();
            TXTPNCORRETO->setVisible(true);
            LBLMPNCORRETO->setVisible(true);
        }
    });
}

void MORVAN_FRMANALISEFALHA::CMBRMA_Click() {
    proc(QStringLiteral("CMBRMA_Click"), [this] {
        if (CMBRMA->Text().isEmpty()) return;
        setCap(QStringLiteral("LBLCPIBM"), QString::number(OBTER_CODIGO(CMBRMA, QStringLiteral("IBM_PROCESSOS"), QStringLiteral("PS_IBM"),
                                                                        QStringLiteral("CP_IBM"))));
    });
}

// Decides from the marks in the grid whether the note can be closed, and moves the screen to
// S_ENCERRAR or back to S_ANALISE. It assumes closing is possible, and a single item with the
// negative mark withdraws that: marks OK, OK and one negative give S_ANALISE. The grid must be up
// to date when it is called.
void MORVAN_FRMANALISEFALHA::closingTest() {
    BTENCERRARPEDIDO->setVisible(true);
    BTVISTO->setVisible(false);
    TXTRMA->clear();
    CMBRMA->setCurrentIndex(-1);
    CMBRMA->setEditText(QString());
    TXTOBSINSP->clear();
    TXTLAUDO->clear();
    for (int r = 1; r < GRIDNOTA->Rows(); ++r)
        if (falha::inspectionOf(GRIDNOTA->TextMatrix(r, 0)) == falha::Inspection::Nao) BTENCERRARPEDIDO->setVisible(false);
    // isHidden() reports the button's own flag. isVisible() would also be false whenever a parent
    // is not on screen, and would then keep a finished note open.
    setState(BTENCERRARPEDIDO->isHidden() ? S_ANALISE : S_ENCERRAR);
    INICIAR_TELA();
}

// Records the verdict in a fixed sequence: check the panel, take the unit from the screen, write,
// then act on the result. After an analysis the note's items are reloaded and tested for closing;
// after a maintenance verdict the screen starts again.
void MORVAN_FRMANALISEFALHA::BTVISTO_Click() {
    proc(QStringLiteral("BTVISTO_Click"), [this] {
        const std::optional<qint64> prc = procedure();
        // The target only selects the checks, and both named ones lead to the same branch of
        // validate(). Without a known procedure the current state is checked as it is.
        const QString target = prc == falha::kAnalise ? S_RMA : prc == falha::kManutencao ? S_VISTAR : state();
        if (!admitted(target)) return;
        step::Result<FailureUnit> taken = unit();
        // A unit that could not be read passes its refusal on in the type of the verdict, so the
        // writer is not called and both kinds of refusal are shown by the same code below.
        step::Result<qint64> recorded = taken.refused() ? taken.refusedAs<qint64>() : falha::GRAVAR_VEREDITO(taken.value());
        LBLSPK_NEW->setCaption(recorded.ok() ? QString::number(recorded.value()) : QString());
        if (recorded.refused()) {
            step::show(recorded.refusal());
            // admitted() left the state at the target, so it is put back to the inspection. Unless
            // the order moved on, the panel keeps what the user had entered and the verdict can be
            // corrected and sent again.
            setState(S_SEL);
            // A unit another workstation changed meanwhile: the order, and the note's items, as
            // they are now.
            if (recorded.moved()) {
                // Works only after the state is S_SEL again. It reads the new status and change
                // count and empties the verdict panel, so a second attempt is judged against the
                // order as it now is.
                MOSTRAR_DADOS();
                if (prc == falha::kAnalise) {
                    CARREGAR_GRIDINSPECAO();
                    closingTest();
                }
            }
            return;
        }
        if (prc == falha::kAnalise) {
            // The reload must come first: the mark of the unit just recorded changes only when the
            // grid is read again, and closingTest() looks at nothing else.
            CARREGAR_GRIDINSPECAO();
            closingTest();
        } else {
            BTCANCELAR_Click();
        }
    });
}

void MORVAN_FRMANALISEFALHA::BTENCERRARPEDIDO_Click() {
    proc(QStringLiteral("BTENCERRARPEDIDO_Click"), [this] {
        // Kept because admitted() leaves the state at S_ENCERRAR, and a refused closing has to go
        // back to where it was asked for.
        const QString before = state();
        if (!admitted(S_ENCERRAR)) return;
        const step::Result<> closed = falha::ENCERRAR_NOTA(closing());
        if (closed.ok()) {
            BTCANCELAR_Click();
            return;
        }
        step::show(closed.refusal());
        // Still open: the items as they are now.
        setState(before);
        // The marks may have changed since they were shown, so the items are read again before the
        // test decides whether closing is still offered.
        CARREGAR_GRIDINSPECAO();
        closingTest();
    });
}

void MORVAN_FRMANALISEFALHA::BTESTORNAR_Click() {
    proc(QStringLiteral("BTESTORNAR_Click"), [this] {
        // validate() has no branch for this target, so only its general test on LBLOS applies.
        if (!admitted(S_CONCLUIR)) return;
        // The reversal step changes no data here.
        BTCANCELAR_Click();
    });
}

// ---- other screens and the menu ----

void MORVAN_FRMANALISEFALHA::BTRELVELDO_Click() {
    proc(QStringLiteral("BTRELVELDO_Click"), [] {
        viewer::open<MORVAN_FRMCSTRELESTATISTICA>({.caller = QStringLiteral("RELATORIO-VELDO")});
    });
}

// Opens the same console as BTRELVELDO_Click; only the caller text tells the two openings apart.
void MORVAN_FRMANALISEFALHA::BTRCSTAAF_Click() {
    proc(QStringLiteral("BTRCSTAAF_Click"), [] {
        viewer::open<MORVAN_FRMCSTRELESTATISTICA>({.caller = QStringLiteral("CSTA-ANALISE")});
    });
}

// Goes to the note's items directly, without admitted(), and works on whatever protocol LBLRMR
// holds; with an empty one neither the receipt nor the items are loaded.
void MORVAN_FRMANALISEFALHA::BTINICIAR_Click() {
    proc(QStringLiteral("BTINICIAR_Click"), [this] {
        setState(S_ANALISE);
        INICIAR_TELA();
    });
}

// REPARO differs from ANALISE, and that alone makes IDENTIFICAR_FORMULARIO choose the maintenance
// procedure. The label keeps this value until BTCANCELAR_Click restores the caption the screen was
// opened with.
void MORVAN_FRMANALISEFALHA::MNU_REPARO_Click() {
    proc(QStringLiteral("MNU_REPARO_Click"), [this] {
        LBLOUTROFORM->setCaption(QStringLiteral("REPARO"));
        INICIAR_TELA();
    });
}

// Translates Qt's buttons to the numbers Form_MouseUp() expects: 1 for the left, 2 for the right
// and 4 for any other. The frame's own handling still follows.
void MORVAN_FRMANALISEFALHA::mouseReleaseEvent(QMouseEvent* e) {
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void MORVAN_FRMANALISEFALHA::Form_MouseUp(int button) {
    if (button == 2) MNU_ANALISE.popup();
}

TESRON_REGISTER_FORM(MORVAN_FRMANALISEFALHA)
