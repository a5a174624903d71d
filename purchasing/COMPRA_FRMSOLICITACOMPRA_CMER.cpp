/*
 * Drives the purchase order screen: it finds an order from a typed number or from a row of the
 * work list, shows it on tabs, and lets the user reverse it, change it or delete its purchase. The
 * constructor builds the controls and then declares the states; after that a handler typically
 * calls setState() and INICIAR_TELA(), with check() between or before them where the input has to
 * hold. Hidden labels carry the order between steps: LBLNROCF holds its number, LBLNRPCFOR its
 * supplier order, LBLPKE the process chosen, and the loaders read them back through parse::key().
 * The purchase that may be deleted is kept in m_purchase, which MOSTRAR_DADOS() refreshes with the
 * screen.
 */
#include "purchasing/COMPRA_FRMSOLICITACOMPRA_CMER.h"
#include "forms/Refusals.h"
#include "forms/DocLookups.h"
#include "forms/GridFill.h"
#include "common/ChangedElsewhere.h"
#include "common/Globals.h"
#include "forms/Lists.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "panels/WorkQueues.h"
#include "panels/viewer/RecordBinder.h"
#include "platform/Pictures.h"
#include "platform/Ui.h"
#include "purchasing/OrderDeletion.h"
#include "purchasing/OrderGrids.h"
#include "purchasing/OrderReversal.h"
#include "rules/purchase/PurchaseChecks.h"

#include <QFont>
#include <QRegularExpressionValidator>

namespace {

// The states are plain strings, passed to setState() and compared with state(). They decide which
// view of declareStates() applies and which rules validate() uses, so a handler has to set the
// state before it relies on either.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_ALTERAR = QStringLiteral("ALTERAR"), S_INCLUIR = QStringLiteral("INCLUIR"), S_CONCLUIR = QStringLiteral("CONCLUIR"),
              S_ENCERRAR = QStringLiteral("ENCERRAR");
// Process codes, kept as text because they are compared with the caption of LBLPKE and used as the
// process of a state view. kEstorno also guards the reversal itself in BTESTORNAR_Click().
const QString kEstorno = QStringLiteral("1353"), kReimprimir = QStringLiteral("1355");
// The kinds of number the user can type. CARREGAR_COMBO() offers these texts and resolveNumber()
// compares the choice with them, so both must use the same constants. The leading "NR " matters
// too: the message for a bad number cuts those three characters, turning "NR PCFOR" into "PCFOR".
const QString kNrScpra = QStringLiteral("NR SCPRA"), kNrPcfor = QStringLiteral("NR PCFOR"), kNrOcf = QStringLiteral("NR OCF");
const QString kNadaEncontrado = QStringLiteral("NÃO FOI ENCONTRADO NENHUM ARQUIVO");
const QString kTituloSistema = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA VANTORIS AO USUARIO");
// The default of the freight combo, and the one value with which validate() lets a change through
// without asking for a freight amount.
const QString kSemFrete = QStringLiteral("9-SEM FRETE");
// Positions of the pages in TABGERAL. They have to follow the order of the captions given to the
// tab strip and the "TABGERAL/0" to "TABGERAL/5" parents in buildControls(); a page inserted in
// the middle moves the ones after it.
enum { kTabRazao = 0, kTabOcf = 1, kTabPcfor = 2, kTabProdutos = 3, kTabManutencao = 4, kTabEstorno = 5 };

// A date box can hold its bare input mask, which is not blank text but still means that no date
// was given.
bool emptyDate(const QString& t) { return parse::blank(t) || t == QLatin1String("__/__/____"); }

// The order and everything its tabs show, from one statement over the order's number: the
// supplier order through its link, its purchase type, stock type and data row, the purchase
// booked against it, and the lookups; the first link and purchase when there are several.
const viewer::Record& orderRecord() {
    using viewer::Binding;
    using viewer::Format;
    // Built once, on the first call, and shared by later ones, so the returned reference stays
    // valid while the program runs. Nothing about a particular order may be stored in it: the
    // order number is supplied at loading time through the one "?" of the statement.
    static const viewer::Record r = [] {
        viewer::Record rec;
        // The joins are LEFT joins so that an order without a supplier order, a purchase or a
        // lookup row still comes back, with nulls in those columns. For the same reason the
        // SIT_REG tests on F and K stand in the ON clauses: moved to the WHERE they would drop
        // each order that has no link or no purchase. LIMIT 1 with the ordering settles on the
        // lowest link ID and then the lowest nCPRA.
        rec.sql = QStringLiteral(
            "SELECT A.NR_OCF, A.OCF, A.DT_VALOC, A.vOCF, A.MOEDA_ORIGINAL, A.CFMO, A.TIPO_OPFI, A.FORMA_OPFI, A.OPFI, A.DT_EM, A.SPK, A.IDtRS, "
            "A.CRS, A.CMZ, A.TPAR, A.PRAZO_OPFI, A.CCC, A.TPD, A.GRD, A.cGD, B.OPERACAO_FINANCEIRA, C.CENTRO_CUSTO, D.NOME_DESPCOD, "
            "E.GRUPO_DESPESA, G.NOME_GASTO, R.RAZAO_SOCIAL, R.CLASSE, U.NOME, F.NR_PCFOR, F1.IDtCPRA, F1.TE, F1.HR_EM, F1A.TIPO_CPRA, "
            "F1B.NOME_ESTOQUE, F1C.NOME_VENDEDORFOR, F1C.PEDIDO_FOR, F1C.DT_PEDFOR, F1C.PRAZO_ENTREGA, F1C.DT_PRZ, F1C.OBSERVACAO, Z.STATUS, "
            "K.nCPRA, K.RMR FROM FIN_OCF A "
            "LEFT JOIN FINZTR_OPFI B ON B.OPFI = A.OPFI "
            "LEFT JOIN adm_estatistica_centrocusto C ON C.CCC = A.CCC "
            "LEFT JOIN finztr_despesa_despcod D ON D.TPD = A.TPD "
            "LEFT JOIN finztr_despesa_grd E ON E.GRD = A.GRD "
            "LEFT JOIN finztr_despesa_gasto G ON G.cGD = A.cGD "
            "LEFT JOIN SIS_RS_FORNECEDOR R ON R.CRS = A.CRS "
            "LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS "
            "LEFT JOIN COMPRA_PCFOR_OCF F ON F.NR_OCF = A.NR_OCF AND F.SIT_REG = 'E' "
            "LEFT JOIN compra_pcfor F1 ON F1.NR_PCFOR = F.NR_PCFOR "
            "LEFT JOIN compra_pcfor_idtipo F1A ON F1A.IDtCPRA = F1.IDtCPRA "
            "LEFT JOIN ESTOQUEZTR_TIPO F1B ON F1B.TE = F1.TE "
            "LEFT JOIN compra_pcfor_idpedido F1C ON F1C.IDpcfor = F1.IDpcfor "
            "LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK "
            "LEFT JOIN ESTOQUE_CPRA K ON K.NR_PCFOR = F.NR_PCFOR AND K.SIT_REG = 'E' "
            "WHERE A.SIT_REG = 'E' AND A.NR_OCF = ? ORDER BY F.ID, K.nCPRA LIMIT 1");
        // Pairs a control's name with a column of the statement. Both are matched as text at run
        // time, so the compiler won't notice a renamed label or a column taken out of the SELECT.
        auto plain = [&rec](const char* control, const char* column, Format f = Format::Plain) {
            rec.bindings << Binding{QString::fromLatin1(control), QString::fromLatin1(column), f};
        };
        plain("LBLNROCF", "NR_OCF");
        plain("LBLORDEMCOMPRA", "OCF");
        plain("LBLRAZAOSOCIAL", "RAZAO_SOCIAL");
        plain("LBLCRS", "CRS");
        plain("LBLCMZ", "CMZ");
        plain("LBLCLASSE", "CLASSE");
        plain("LBLGRD", "GRD");
        plain("LBLGRUPODESPESA", "GRUPO_DESPESA");
        plain("LBLcGD", "cGD");
        plain("LBLGASTO", "NOME_GASTO");
        plain("LBLTPD", "TPD");
        plain("LBLTIPODEDESPESA", "NOME_DESPCOD");
        plain("LBLcCC", "CCC");
        plain("LBLCENTROCUSTO", "CENTRO_CUSTO");
        // PRAZO_ENTREGA and DT_PRZ each feed two boxes, the validity of the order here and the
        // delivery term further down, so a change to one pair of bindings should be weighed
        // against the other.
        plain("LBLPRAZOVAL", "PRAZO_ENTREGA");
        plain("LBLDATAVALIDADE", "DT_PRZ", Format::Date);
        plain("LBLVALOROC", "vOCF", Format::Money);
        plain("LBLTIPOPAGAMENTO", "TIPO_OPFI");
        plain("LBLFORMAPAGAMENTO", "FORMA_OPFI");
        plain("LBLOPFI", "OPFI");
        plain("LBLPAGAMENTO", "OPERACAO_FINANCEIRA");
        plain("LBLTPAR", "TPAR");
        plain("LBLPRAZOOPFI", "PRAZO_OPFI");
        plain("LBLNRPCFOR", "NR_PCFOR");
        plain("LBLTIPOCOMPRA", "TIPO_CPRA");
        plain("LBLTE", "TE");
        plain("LBLTIPODEESTOQUE", "NOME_ESTOQUE");
        plain("LBLVENDEDOR", "NOME_VENDEDORFOR");
        plain("LBLPEDIDOFORN", "PEDIDO_FOR");
        plain("LBLDTPEDFORN", "DT_PEDFOR", Format::Date);
        plain("LBLPRAZO", "PRAZO_ENTREGA");
        plain("LBLDTPRAZO", "DT_PRZ", Format::Date);
        plain("LBLOBSERVACAO", "OBSERVACAO");
        // This label joins three columns, so it names no single one and builds its text itself.
        // The time keeps its first five characters, "14:32:10" becoming "14:32". A null date or
        // time leaves its part empty but keeps the dashes, so a user name with neither ends in
        // "--".
        Binding issued{QStringLiteral("LBLPCFOR_EMITOPOR"), QString(), Format::Plain};
        issued.compose = [](const db::Recordset& row) {
            const db::Field d = row[QStringLiteral("DT_EM")], h = row[QStringLiteral("HR_EM")];
            const QString date = d.isNull() ? QString() : viewer::formatted(d, Format::Date);
            const QString time = h.isNull() ? QString() : h.toString().left(5);
            return row[QStringLiteral("NOME")].toString() + QLatin1Char('-') + date + QLatin1Char('-') + time;
        };
        rec.bindings << issued;
        // The purchase on screen, for its deletion.
        plain("LBLnCPRA", "nCPRA");
        plain("LBLRMR", "RMR");
        rec.keepsWhenMissing = true;
        return rec;
    }();
    return r;
}

} // namespace

COMPRA_FRMSOLICITACOMPRA_CMER::COMPRA_FRMSOLICITACOMPRA_CMER()
    : FormFrame({.title = QStringLiteral("CMER_COMPRA_DIRETA"), .formCode = 387, .cancelByState = true,
                 .frameButtons = false /* every state names its own Sair and Cancelar */, .hidesEmptyHelp = true}) {
    setWindowTitle(QStringLiteral("CMER  SOLICITAÇÃO DE COMPRA"));
    // The order matters: declareStates() copies control pointers into the state views, and the
    // lines below use the same pointers, so the controls must exist by then.
    buildControls();
    declareStates();

    // Covers text that reaches the box without passing the key filter of TXTNUMERO_KeyPress(),
    // such as a paste. Twenty-five digits are more than a qint64 can hold, so a text that passes
    // here can still be no usable number; resolveNumber() parses it again and refuses it if need
    // be.
    TXTNUMERO->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,25}")), TXTNUMERO));
    TXTNUMERO->setMaxLength(25);
    TXTNUMERO->setAlignment(Qt::AlignCenter);
    QFont big = TXTNUMERO->font();
    big.setBold(true);
    big.setPointSize(24);
    TXTNUMERO->setFont(big);
    TXTNUMERO->setToolTip(QStringLiteral("INFORME O NR E TECLE ENTER"));
    TXTJUSTIFICATIVA->setMaxLength(255);
    // Amounts of the line: digits, grouping points and one decimal comma, pasted text too; each
    // as long as its box shows whole (a quantity, a unit value, a rate, an amount of money).
    const struct {
        ui::TextBox* box;
        int whole, decimals;
    } amounts[] = {{TXTQTDE, 5, 4}, {TXTVALOR, 7, 4}, {TXTIPI, 3, 2}, {TXTBASEICM, 3, 2}, {TXTPERCENTUAL, 3, 2},
                   {TXTFRETE, 9, 2}, {TXTDESCONTO, 9, 2}, {TXTACRESCIMO, 9, 2}};
    // The count before the comma includes grouping points. For TXTQTDE, with 5 and 4, the pattern
    // takes "1.250,1234", which is 5 + 1 + 4 = 10 characters and so just fits the maximum length,
    // while "12.500" already has six characters before the comma and is refused. An empty box
    // matches as well.
    for (const auto& a : amounts) {
        a.box->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9.]{0,%1}(,[0-9]{0,%2})?").arg(a.whole).arg(a.decimals)), a.box));
        a.box->setMaxLength(a.whole + 1 + a.decimals);
        // Enter in any of these boxes works out the whole line again. The handler captures only
        // the form, because the table and its entries are gone once the constructor ends.
        a.box->KeyPress = [this](int& k) {
            if (k == 13) CALCULAR_VALOR();
        };
    }
    // Kept out of the table of amounts because it holds a code and not a number: CALCULAR_VALOR()
    // has the code turned into a rate by icmRateOf().
    TXTICM->setMaxLength(6);
    TXTICM->KeyPress = [this](int& k) {
        if (k == 13) CALCULAR_VALOR();
    };
    // Percent mode is an input of the computation, so switching it has to refresh the results at
    // once, without waiting for Enter.
    CHKPERCENTUAL->Click = [this] { CALCULAR_VALOR(); };

    // These two grids are created by hand in buildControls() and not through the control list, so
    // their clicks are connected separately.
    TESRON_ON(Click, GRIDDADOS, GRIDRELDADOS);
    // Connected by hand because the handler, BTVOLTAR_Click, is not spelled with the same capitals
    // as the button's member.
    BtVoltar->Click = [this] { BTVOLTAR_Click(); };
    // The stock form belongs to the stock module.
    ui::rest(BTPECA, ui::otherModule(QStringLiteral("ESTOQUE")));

}

// ---- the screen's controls ----

void COMPRA_FRMSOLICITACOMPRA_CMER::buildControls() {
    using K = Kind;
    // Controls are only described in this list; setControls() makes them from it further down.
    // Until then the members named through TESRON_MEMBER must not be used, and a parent is given
    // by its name as text, with "TABGERAL/2" standing for the third page of the tab strip.
    QList<Control> l;
    // The button row: places shared by buttons that never show together.
    struct B { Name name; const char* caption; int left; const char* tip; };
    // The number is the left edge in twips, and equal numbers mean a shared place: BTSALVAR,
    // BtAlterar and BTCARREGARRAZAO all stand at 6480. Before a state view is given another
    // button, compare its number with those the view already shows, or one will cover the other.
    const B buttons[] = {
        {TESRON_MEMBER(BTPECA), "&Estoque", 120, ""},
        {TESRON_MEMBER(BtVoltar), "&Voltar", 2160, ""},
        {TESRON_MEMBER(BTINCLUIR, Click), "&Incluir", 3240, "INCLUI UM ITEM NO PEDIDO"},
        {TESRON_MEMBER(BtVer), "Ver", 4320, ""},
        {TESRON_MEMBER(BtConcluir, Click), "Concluir ", 4320, "CONCLUI A ETAPA EM ANDAMENTO"},
        {TESRON_MEMBER(BTSALVAR, Click), "&Salvar", 6480, ""},
        {TESRON_MEMBER(BtAlterar, Click), "ALTERAR", 6480, "ALTERA UM ITEM DO PEDIDO"},
        {TESRON_MEMBER(BTCARREGARRAZAO), "Selecionar Razão", 6480, "SELECIONA  A RAZAO ,E DA INICIO AO PROCESSO "},
        {TESRON_MEMBER(BTEXCLUIR, Click), "EXCLUIR", 7560, "EXCLUI UM ITEM DO PEDIDO"},
        {TESRON_MEMBER(BTLIBERAR), "&Liberar", 7560, "PERMITE LIBERAR O PEDIDO SELECIONADO"},
        {TESRON_MEMBER(BTENCERRARPEDIDO, Click), "&Encerrar Pedido", 7560, "HABILITA VOCE A ENCERRAR O PEDIDO"},
        {TESRON_MEMBER(BTESTORNAR, Click), "Estornar", 8640, "ESTORNA O DOCUMENTO SELECIONADO"},
        {TESRON_MEMBER(BTREIMPRIMIR, Click), "Reimprimir", 8640, "REIMPRIMI O DOCUMENTO SELECIONADO"},
        // Beside "Sair", which the change state shows at 10920.
        {TESRON_MEMBER(BtAbortar, Click), "ABORTAR", 4320, "PERMITI ABORTAR O PROCESSO"},
    };
    // The reversal's slot is wider: "Reimprimir" is one word longer than a square button.
    for (const B& b : buttons)
        l << Control{K::Button, b.name, {}, b.left, 0, b.left == 8640 ? 1120 : 1000, 1000, QString::fromUtf8(b.caption)};
    l << Control{K::Existing, QStringLiteral("BTCANCELAR"), {}, 5400, 0, 1000, 1000, QStringLiteral("&Cancelar")}
      << Control{K::Existing, QStringLiteral("BTAJUDA"), {}, 9840, 0, 1000, 1000, QStringLiteral("A&JUDA")}
      << Control{K::Existing, QStringLiteral("BtSair"), {}, 10920, 0, 1000, 1000, QStringLiteral("&Sair")};

    // The selection frame, the number frame over the help line, the hidden identity labels.
    l << Control{K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 1200, 11655, 1335, QStringLiteral("SELECIONE")}
      << Control{K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 240, 5295, 300}
      << Control{K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 600, 5295, 315, {}, 1}
      << Control{K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 120, 960, 1935, 315, {}, 2}
      << Control{K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 5520, 240, 6015, 885}
      << Control{K::Frame, TESRON_MEMBER(FRADADOS), QStringLiteral("FRAOPCAO"), 5520, 240, 6015, 975, QStringLiteral("INFORME O NUMERO E TECLE ENTER")}
      << Control{K::Label, TESRON_MEMBER(LBLMOSTRAR), QStringLiteral("FRADADOS"), 120, 420, 1200, 300, QStringLiteral("NR SCPRA")}
      << Control{K::TextBox, TESRON_MEMBER(TXTNUMERO, KeyPress), QStringLiteral("FRADADOS"), 1380, 240, 4500, 630, {}, 3, 25};
    // Hidden carriers of values, with no position. LBLENTRFORN keeps the calling context for the
    // process combo, LBLC_PECA the part code of the item chosen for deletion, and LBLnCPRA and
    // LBLRMR are filled from the order's record.
    for (const Name& n : {TESRON_MEMBER(LBLENTRFORN), TESRON_MEMBER(LBLNATUREZAOP), TESRON_MEMBER(LBLRECEBIMENTO), TESRON_MEMBER(LBLnCPRA), TESRON_MEMBER(LBLRMR), TESRON_MEMBER(LBLC_PECA)})
        l << Control{K::Field, n, QStringLiteral("FRAOPCAO")};
    // Occupies exactly the place of FRAOPCAO and is hidden at the end of this method, so the two
    // frames must not be shown together.
    l << Control{K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 120, 1200, 11655, 1335}
      << Control{K::Label, QStringLiteral("LBLCAP_STATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 300, 5000, 300,
                 QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")}
      << Control{K::Label, TESRON_MEMBER(LBLSTATUS_VANTORIS), QStringLiteral("FRASTATUS_VANTORIS"), 120, 660, 5000, 300};

    // Must exist before setControls() runs, because the frames in the list name its pages as their
    // parents.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Razão Social"), QStringLiteral("Ordem de Compra"), QStringLiteral("PCFOR "),
                                 QStringLiteral("Produto(s)"), QStringLiteral("Manutenção"), QStringLiteral("Estorno")});
    TABGERAL->setTwips(120, 2640, 11655, 5775);
    // A captioned value: the caption of the LBL array over its value box.
    int n = 0;
    // Puts a caption at the given top and its value box 255 twips below. A captionWidth of 0 makes
    // the caption as wide as the box; a larger one lets a long caption run over a narrow code box,
    // as with "CENTRO DE CUSTO", 2400 wide over a box of 960. The counter n is shared with the
    // other helpers so that the generated names LBL_0, LBL_1 and so on stay unique; adding a
    // caption renumbers those after it.
    auto field = [&l, &n](const char* cap, const Name& name, const QString& parent, int left, int top, int width, int captionWidth = 0) {
        l << Control{K::Label, QStringLiteral("LBL_%1").arg(n++), parent, left, top, captionWidth ? captionWidth : width, 240, QString::fromUtf8(cap)}
          << Control{K::Box, name, parent, left, top + 255, width, 315};
    };
    // Here top is that of the box itself. To line up with a box made by field(), add its 255: a
    // field at 240 has its box at 495, the value passed for the description beside it.
    auto box = [&l](const Name& name, const QString& parent, int left, int top, int width) {
        l << Control{K::Box, name, parent, left, top, width, 315};
    };
    auto caption = [&l, &n](const char* text, const QString& parent, int left, int top, int width) {
        l << Control{K::Label, QStringLiteral("LBL_%1").arg(n++), parent, left, top, width, 240, QString::fromUtf8(text)};
    };
    const int fw = 11460, fh = 4980;

    // Tab 0: the supplier.
    const QString r0 = QStringLiteral("FRARAZAOSOCIAL");
    l << Control{K::Frame, Name(r0, FRARAZAOSOCIAL), QStringLiteral("TABGERAL/0"), 60, 60, fw, fh}
      << Control{K::Frame, QStringLiteral("FRARAZAO"), r0, 120, 120, 11220, 840};
    box("LBLTIPORAZAO", QStringLiteral("FRARAZAO"), 120, 360, 2400);
    box(TESRON_MEMBER(LBLRAZAOSOCIAL), QStringLiteral("FRARAZAO"), 2640, 360, 8460);
    l << Control{K::Field, QStringLiteral("LBLCODRAZAO"), QStringLiteral("FRARAZAO")};
    field("ENDEREÇO", "LBLENDERECO", r0, 120, 1140, 6000);
    field("NUMERO", "LBLNUMERO", r0, 6240, 1140, 1200);
    field("COMPL.", "LBLCOMPLEMENTO", r0, 7560, 1140, 3780);
    field("BAIRRO", "LBLBAIRRO", r0, 120, 1800, 4000);
    field("CIDADE", "LBLCIDADE", r0, 4240, 1800, 4000);
    field("UF :", "LBLUFDESTINO", r0, 8360, 1800, 800);
    field("CEP :", "LBLCEP", r0, 9280, 1800, 2060);
    field("CNPJ", "LBLCNPJCPF", r0, 120, 2460, 3000);
    field("I. E:", "LBLIERG", r0, 3240, 2460, 3000);
    field("EMAIL", "LBLemail", r0, 6360, 2460, 4980);
    field("TELEFONE:", "LBLTELEFONE", r0, 120, 3120, 2600);
    field("DDD:", "LBLddd", r0, 2840, 3120, 1000);
    field("PABX:", "LBLPABX", r0, 3960, 3120, 2400);
    field("FAX:", "LBLFAX", r0, 6480, 3120, 2400);
    field("CELULAR:", "LBLCELULAR", r0, 9000, 3120, 2340);
    l << Control{K::Frame, QStringLiteral("FRAINFO"), r0, 120, 3840, 11220, 900, QStringLiteral("CADASTROCLI")};
    // FRAINFO is hidden below, so these serve only to carry values; the order's record fills
    // LBLCLASSE among them.
    for (const Name& h : std::initializer_list<Name>{"LBLMATRIZFILIAL", "LBLIBM", TESRON_MEMBER(LBLCLASSE), "LBLMATRIZ", "LBLCSTMATRIZ",
                                                    "LBLTIPOEMPRESA", "LBLCADASTROCLI", "LBLESPECIE", "LBLCODMATRIZ", "LBLOPERACAO"})
        l << Control{K::Field, h, QStringLiteral("FRAINFO")};

    // Tab 1: the order.
    const QString r1 = QStringLiteral("FRAOCF");
    l << Control{K::Frame, Name(r1, FRAOCF), QStringLiteral("TABGERAL/1"), 60, 60, fw, fh, QStringLiteral("ORDEM DE COMPRA - OCF")}
      << Control{K::Frame, QStringLiteral("FRAESTATISTICA"), r1, 120, 240, 11220, 1500, QStringLiteral("ESTATISTICA")};
    const QString est = QStringLiteral("FRAESTATISTICA");
    field("CENTRO DE CUSTO", "LBLcCC", est, 120, 240, 960, 2400);
    box("LBLCENTROCUSTO", est, 1140, 495, 4380);
    field("GASTO", "LBLcGD", est, 5640, 240, 960);
    box("LBLGASTO", est, 6660, 495, 4440);
    field("TIPO DE DESPESA", "LBLTPD", est, 120, 840, 960, 2400);
    box("LBLTIPODEDESPESA", est, 1140, 1095, 4380);
    field("GRUPO DE DESPESA", "LBLGRD", est, 5640, 840, 960, 2400);
    box("LBLGRUPODESPESA", est, 6660, 1095, 4440);
    caption("OCF-ORDEM DE COMPRA", r1, 120, 1800, 3000);
    // Each box of the order's rows under a caption of its own; the instalment terms take a
    // text such as "30/60/90 DIAS" whole.
    caption("NR OCF", r1, 120, 2040, 2580);
    box(TESRON_MEMBER(LBLORDEMCOMPRA), r1, 120, 2295, 1680);
    box(TESRON_MEMBER(LBLNROCF), r1, 1860, 2295, 840);
    caption("TIPO PAGAMENTO", r1, 2760, 2040, 1800);
    box(TESRON_MEMBER(LBLTIPOPAGAMENTO), r1, 2760, 2295, 1800);
    caption("FORMA PAGAMENTO", r1, 4620, 2040, 1860);
    box(TESRON_MEMBER(LBLFORMAPAGAMENTO), r1, 4620, 2295, 1860);
    caption("PAGAMENTO", r1, 6540, 2040, 2500);
    box(TESRON_MEMBER(LBLPAGAMENTO), r1, 6540, 2295, 2500);
    // Written out instead of going through caption(), because MOSTRAR_DADOS() hides this caption
    // together with its two boxes and therefore needs a member for it, not a generated name.
    l << Control{K::Label, TESRON_MEMBER(LBLMPRAZOOPFI), r1, 9100, 2040, 2240, 240, QStringLiteral("PRAZO OPFI -PARCELAS")};
    box(TESRON_MEMBER(LBLPRAZOOPFI), r1, 9100, 2295, 1700);
    box(TESRON_MEMBER(LBLTPAR), r1, 10860, 2295, 480);
    caption("VALOR TOTAL R$", r1, 120, 2700, 1740);
    box(TESRON_MEMBER(LBLVALOROC), r1, 120, 2955, 1740);
    // The order's product, transport and other totals, its validity and the financial
    // position: nothing this form reads fills them, so they stay out of sight.
    for (const char* unfilled : {"LBLOPFI", "LBLVLOC_PRODUTO", "LBLVLOC_TRANSPORTE", "LBLVLOC_OUTROS", "LBLDTVALOC", "LBLPOSICAOFIN"})
        l << Control{K::Field, QString::fromLatin1(unfilled), r1};

    // Tab 2: the supplier order.
    const QString r2 = QStringLiteral("FRAPCFOR");
    l << Control{K::Frame, Name(r2, FRAPCFOR), QStringLiteral("TABGERAL/2"), 60, 60, fw, fh, QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR")};
    field("PCFOR", TESRON_MEMBER(LBLNRPCFOR), r2, 120, 300, 1200);
    field("TIPO DE COMPRA", TESRON_MEMBER(LBLTIPOCOMPRA), r2, 1440, 300, 2700);
    field("TIPO DE ESTOQUE", "LBLTE", r2, 4260, 300, 600, 2400);
    box("LBLTIPODEESTOQUE", r2, 4920, 555, 2820);
    field("FORNECEDOR", "LBLCRS", r2, 7860, 300, 1200, 1800);
    l << Control{K::Field, QStringLiteral("LBLCMZ"), r2} << Control{K::Field, QStringLiteral("LBLCF_PCFOR"), r2};
    field("EMITIDO  POR -DATA HORA", TESRON_MEMBER(LBLPCFOR_EMITOPOR), r2, 120, 960, 6600);
    const QString ped = QStringLiteral("FRAPEDIDO");
    l << Control{K::Frame, ped, r2, 120, 1620, 11220, 3240};
    field("VALIDADE DO PEDIDO:", TESRON_MEMBER(LBLPRAZOVAL), ped, 120, 240, 1800, 3000);
    box(TESRON_MEMBER(LBLDATAVALIDADE), ped, 1980, 495, 1320);
    field("DATA PEDIDO", "LBLDTPEDFORN", ped, 3420, 240, 1320);
    field("VENDEDOR", TESRON_MEMBER(LBLVENDEDOR), ped, 4860, 240, 3900);
    field("NR PEDIDO", "LBLPEDIDOFORN", ped, 8880, 240, 2220);
    const QString dad = QStringLiteral("FRADADOSPEDIDOFOR");
    l << Control{K::Frame, dad, ped, 120, 960, 10980, 2160, QStringLiteral("DADOS DO PEDIDO DO FORNECEDOR")};
    field("PRAZO DE ENTREGA:", TESRON_MEMBER(LBLPRAZO), dad, 120, 240, 1800, 3000);
    box("LBLDTPRAZO", dad, 1980, 495, 1320);
    caption("OBSERVAÇÕES DO PEDIDO-maximo de 255 caracters", dad, 120, 900, 6000);
    l << Control{K::Box, QStringLiteral("LBLOBSERVACAO"), dad, 120, 1155, 10740, 900};

    // Tab 3: the items, the purchase currency and the line-entry panel.
    const QString r3 = QStringLiteral("FRAPRODUTOS");
    l << Control{K::Frame, Name(r3, FRAPRODUTOS), QStringLiteral("TABGERAL/3"), 60, 60, fw, fh};
    l << Control{K::Label, QStringLiteral("LBL_ITEMS"), r3, 120, 2355, 900, 240, QStringLiteral("ITEMS.:")};
    box(TESRON_MEMBER(LBLTOTALITEMS), r3, 1080, 2310, 900);
    l << Control{K::Label, QStringLiteral("LBL_SUBITEMS"), r3, 2160, 2355, 1200, 240, QStringLiteral("SUBITEMS .:")};
    box(TESRON_MEMBER(LBLTOTALSUBITEMS), r3, 3420, 2310, 900);
    l << Control{K::Label, QStringLiteral("LBL_MOEDA"), r3, 4680, 2355, 900, 240, QStringLiteral("MOEDA")};
    box(TESRON_MEMBER(LBLMOEDA), r3, 5640, 2310, 1500);
    l << Control{K::Label, QStringLiteral("LBL_CFMO"), r3, 7320, 2355, 720, 240, QStringLiteral("CFMO")};
    box(TESRON_MEMBER(LBLCFMO), r3, 8100, 2310, 1200);
    const QString it = QStringLiteral("FRAITEM");
    l << Control{K::Frame, Name(it, FRAITEM), r3, 120, 2700, 11220, 2220, QStringLiteral("ITEM DO PEDIDO")};
    // The editable counterpart of field(): the same caption and offset, but with a tab index, and
    // with a kind so that the freight type can be a combo among the text boxes. The indexes run
    // from 10 to 22 across the panel, in the order the line is typed.
    auto entry = [&l, &n](const char* cap, const Name& name, const QString& parent, int left, int top, int width, int tab, K kind = K::TextBox) {
        l << Control{K::Label, QStringLiteral("LBL_%1").arg(n++), parent, left, top, width, 240, QString::fromUtf8(cap)}
          << Control{kind, name, parent, left, top + 255, width, 315, {}, tab};
    };
    entry("QTDE", TESRON_MEMBER(TXTQTDE), it, 120, 240, 1230, 10);
    entry("VL.UNITARIO", TESRON_MEMBER(TXTVALOR), it, 1410, 240, 1470, 11);
    entry("IPI %", TESRON_MEMBER(TXTIPI), it, 2940, 240, 780, 12);
    entry("ICM", TESRON_MEMBER(TXTICM), it, 3780, 240, 780, 13);
    entry("BASE ICM %", TESRON_MEMBER(TXTBASEICM), it, 4620, 240, 1100, 14);
    entry("TIPO DE FRETE", "CMBTIPOFRETE", it, 5780, 240, 3890, 15, K::ComboBox);
    entry("FRETE", TESRON_MEMBER(TXTFRETE), it, 9730, 240, 1470, 16);
    // Each option beside the value it gives: the percentage applies to the one chosen.
    l << Control{K::Check, TESRON_MEMBER(CHKPERCENTUAL), it, 120, 960, 3300, 315, QStringLiteral("DESCONTO/ACRESCIMO EM %"), 17}
      << Control{K::TextBox, TESRON_MEMBER(TXTPERCENTUAL), it, 3480, 960, 780, 315, QStringLiteral("DESCONTO/ACRESCIMO EM %"), 18}
      << Control{K::Option, TESRON_MEMBER(OPTDESCONTO), it, 4380, 960, 1500, 315, QStringLiteral("DESCONTO"), 19}
      << Control{K::TextBox, TESRON_MEMBER(TXTDESCONTO), it, 5940, 960, 1470, 315, QStringLiteral("DESCONTO"), 20}
      << Control{K::Option, TESRON_MEMBER(OPTACRESCIMO), it, 7530, 960, 1620, 315, QStringLiteral("ACRESCIMO"), 21}
      << Control{K::TextBox, TESRON_MEMBER(TXTACRESCIMO), it, 9210, 960, 1470, 315, QStringLiteral("ACRESCIMO"), 22};
    // The names have to match those CALCULAR_VALOR() writes its results to, as both sides look the
    // labels up by text.
    const char* const results[][2] = {{"IPI UNIT.", "LBLVIPI_UNITARIO"},   {"IPI TOTAL", "LBLVIPI_TOTAL"}, {"ICM UNIT.", "LBLVICM_UNITARIO"},
                                      {"ICM TOTAL", "LBLVICM_TOTAL"},      {"VL.UNIT C/IPI", "LBLVUNITARIO_IPI"},
                                      {"VL.MERCADORIA", "LBLVMERCADORIA"}};
    // Six boxes in one row, 1840 twips apart. The last starts at 120 + 5 * 1840 = 9320 and ends at
    // 11040, inside the frame's 11220; a seventh would not fit.
    for (int i = 0; i < 6; ++i) field(results[i][0], results[i][1], it, 120 + i * 1840, 1380, 1720);

    // Tab 4: the supplier change panel (a party search without behaviour here).
    const QString r4 = QStringLiteral("FRAMANUTENCAO");
    l << Control{K::Frame, Name(r4, FRAMANUTENCAO), QStringLiteral("TABGERAL/4"), 60, 60, fw, fh, QStringLiteral("ALTERAR O FORNECEDOR")}
      << Control{K::Frame, QStringLiteral("FRAOPCSTRAZAO"), r4, 120, 240, 11220, 1380, QStringLiteral("OPÇOES  CONSUTA")};
    const QString op = QStringLiteral("FRAOPCSTRAZAO");
    caption("TIPO DE RAZAO", op, 120, 240, 2700);
    l << Control{K::ComboBox, TESRON_MEMBER(CMBTIPORAZAO), op, 120, 495, 2700, 315}
      << Control{K::Option, QStringLiteral("OPTPESQ_NOME"), op, 3000, 495, 1200, 315, QStringLiteral("NOME")}
      << Control{K::Option, QStringLiteral("OPTPESQ_DOCUMENTO"), op, 4320, 495, 1800, 315, QStringLiteral("DOCUMENTO")}
      << Control{K::Option, QStringLiteral("OPTPESQFONE"), op, 6240, 495, 1200, 315, QStringLiteral("FONE")}
      << Control{K::Frame, QStringLiteral("FRATELEFONE"), op, 7560, 180, 1740, 1080, QStringLiteral("INFORME O TELEFONE E TECLE ENTER")}
      << Control{K::ComboBox, QStringLiteral("CMBFONE"), QStringLiteral("FRATELEFONE"), 60, 300, 1560, 315}
      << Control{K::Frame, QStringLiteral("FRADOC"), op, 9420, 180, 1740, 1080, QStringLiteral("INFORME O DOCUMENTO")}
      << Control{K::ComboBox, QStringLiteral("CMBDOC"), QStringLiteral("FRADOC"), 60, 300, 1560, 315}
      << Control{K::TextBox, QStringLiteral("TXTDOC"), QStringLiteral("FRADOC"), 60, 660, 1560, 315}
      << Control{K::Frame, QStringLiteral("FRAGRID"), r4, 120, 1740, 11220, 3120, QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER")}
      << Control{K::TextBox, QStringLiteral("TXTPESQUISA"), QStringLiteral("FRAGRID"), 120, 300, 5400, 315}
      << Control{K::Option, QStringLiteral("OPTQQPARTE"), QStringLiteral("FRAGRID"), 5640, 300, 1440, 315, QStringLiteral("Q.Q PARTE")}
      << Control{K::Option, QStringLiteral("OPTCOMECA"), QStringLiteral("FRAGRID"), 7200, 300, 1320, 315, QStringLiteral("COMEÇO")}
      << Control{K::Option, QStringLiteral("OPTFIM"), QStringLiteral("FRAGRID"), 8640, 300, 1080, 315, QStringLiteral("FIM")}
      << Control{K::Button, QStringLiteral("BTLIMPARPESQUISA"), QStringLiteral("FRAGRID"), 9840, 240, 1260, 420, QStringLiteral("LIMPAR PESQUISA")};
    for (const char* h : {"LBLCMZ_NEW", "LBLIDeRS_NEW", "LBLCRS_NEW", "LBLIDtRS_NEW"}) l << Control{K::Field, QString::fromLatin1(h), r4};

    // Tab 5: the reversal.
    const QString r5 = QStringLiteral("FRAESTORNAR");
    l << Control{K::Frame, Name(r5, FRAESTORNAR), QStringLiteral("TABGERAL/5"), 60, 60, fw, fh, QStringLiteral("JUSTIFICATIVA")}
      << Control{K::ComboBox, TESRON_MEMBER(CMBJUSTIFICATIVA, Click, KeyPress), r5, 120, 240, 4935, 315, QStringLiteral("JUSTIFICATIVA"), 30}
      << Control{K::Label, QStringLiteral("LBLESTORNO"), r5, 5280, 270, 1500, 240, QStringLiteral("ESTORNO")}
      << Control{K::Check, TESRON_MEMBER(CHKESTORNO, Click), r5, 120, 1920, 6000, 315, QStringLiteral("LI AS INFORMAÇOES E TENHO CERTEZA DO ESTORNO"), 32}
      << Control{K::Label, QStringLiteral("LBLMSGESTORNO"), r5, 120, 2340, 11055, 1380,
                 QStringLiteral("MUITO CUIDADO AO ESTORNAR UMA OPERAÇÃO,TENHA CERTEZA DA INFORMAÇÃO DOS DADOS SE ESTAO CORRETOS ,CLIENTE ,EMITENTE "
                                ",DESTINATARIO ,NUMERO DE NOTA PRODUTO E PROCESSOS ,POIS O ESTORNO DE UM REGISTRO ERRADO ,PODE TRAZER MUITOS "
                                "TRANSTORNOS.APOS ESTA CIENCIA ,ACEITE OS TERMOS DE ESTORNO E TECLE ESTORNAR")}
      << Control{K::Field, TESRON_MEMBER(LBLCES), r5} << Control{K::Field, TESRON_MEMBER(LBLREGESTORNO), r5};
    // From here on the members and the lookups by name can be used. The grids below hang in frames
    // made by this call, so they cannot be created any earlier.
    setControls(l);

    // A child of the form and not of a page, because the work list is shown without the tabs. The
    // place given here is replaced by the state work of S_INICIAR and S_INFORMAR.
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this);
    GRIDDADOS->setTwips(120, 4080, 11655, 4215);
    GRIDPCX = new ui::FlexGrid(QStringLiteral("GRIDPCX"), c<ui::Frame>("FRAOCF"));
    GRIDPCX->setTwips(120, 3420, 8400, 1440);
    // Starts at the same point as GRIDPCX and would cover it, hence the setVisible(false) below.
    // Showing this grid calls for hiding the other one.
    GRIDDUPLICATA = new ui::FlexGrid(QStringLiteral("GRIDDUPLICATA"), c<ui::Frame>("FRAOCF"));
    GRIDDUPLICATA->setTwips(120, 3420, 11220, 1440);
    GRIDDUPLICATA->setVisible(false);
    GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), c<ui::Frame>("FRAPRODUTOS"));
    GRIDRELDADOS->setTwips(120, 240, 11220, 2010);
    auto* razao = new ui::FlexGrid(QStringLiteral("GRIDRAZAO"), c<ui::Frame>("FRAGRID"));
    razao->setTwips(120, 720, 10980, 2280);
    // Made by hand, so it has to exist before the constructor sets its maximum length and before
    // the tab order below refers to it.
    TXTJUSTIFICATIVA = new ui::MultiLineTextBox(QStringLiteral("TXTJUSTIFICATIVA"), c<ui::Frame>("FRAESTORNAR"));
    ui::placeTwips(TXTJUSTIFICATIVA, 120, 720, 11055, 1095);
    // The justification box is not in the control list and has no tab index there. These two calls
    // put it between the reason, which has 30, and the acceptance box, which has 32.
    QWidget::setTabOrder(c<ui::ComboBox>("CMBJUSTIFICATIVA"), TXTJUSTIFICATIVA);
    QWidget::setTabOrder(TXTJUSTIFICATIVA, c<ui::CheckBox>("CHKESTORNO"));

    FRASTATUS_VANTORIS->setVisible(false);
    LBLSELECAO->setVisible(true);
    c<ui::Label>("LBLTIPORAZAO")->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    LBLRAZAOSOCIAL->setToolTip(QStringLiteral("RAZÃO SOCIAL "));
    c<ui::Frame>("FRAINFO")->setVisible(false);
    c<ui::Label>("LBLPEDIDOFORN")->setToolTip(QStringLiteral("INFORME O NUMERO DO PEDIDO DO FORNECEDOR E A DATA DO PEDIDO DO FORNECEDOR"));
    auto* obs = c<ui::Label>("LBLOBSERVACAO");
    obs->setWordWrap(true);
    obs->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // validate() compares the chosen freight type with these texts character by character, so
    // rewording one here means changing it there as well. The default is not set here but in
    // LIMPAR_CAMPOS().
    auto* frete = c<ui::ComboBox>("CMBTIPOFRETE");
    for (const QString& f : {kSemFrete, QStringLiteral("ENTREGA C/FRETE-TRANSPORTADORA"), QStringLiteral("ENTREGA C/FRETE-INCLUSO N.FISCAL")})
        frete->AddItem(f);
    CMBTIPORAZAO->setToolTip(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    auto* aviso = c<ui::Label>("LBLMSGESTORNO");
    aviso->setWordWrap(true);
    QFont negrito = aviso->font();
    negrito.setBold(true);
    aviso->setFont(negrito);

    // A second pass over the same table, because the buttons did not exist when their descriptions
    // were added to the list. An empty tip sets no tooltip.
    for (const B& b : buttons) {
        auto* w = control<ui::CommandButton>(b.name);
        if (*b.tip) w->setToolTip(QString::fromUtf8(b.tip));
        ui::wrapCaption(w);
        addActionButton(w);
    }
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    BTAJUDA->setToolTip(QStringLiteral("FORNECE TODAS AS INFORMAÇOES NECESSARIA PARA ENTENDER O SISTEMA "));
    for (ui::CommandButton* b : {BTCANCELAR, BTAJUDA, BtSair}) ui::wrapCaption(b);
    // The leave and cancel buttons join the action buttons because state views list them. BTAJUDA
    // is not added, and no view names it.
    addActionButton(BtSair);
    addActionButton(BTCANCELAR);
}

// ---- the states ----

void COMPRA_FRMSOLICITACOMPRA_CMER::declareStates() {
    for (const char* p : {"FRAOPCAO", "FRADADOS", "FRARAZAOSOCIAL", "FRAOCF", "FRAPCFOR", "FRAPRODUTOS", "FRAITEM", "FRAMANUTENCAO", "FRAESTORNAR"})
        addPanel(control<QWidget>(QString::fromLatin1(p)));
    addPanel(CMBOPCAO);
    addPanel(TABGERAL);
    addPanel(GRIDDADOS);
    // The tab strip is listed with the frames on its pages because a widget can only be seen when
    // its ancestors are shown too. The same holds for FRADADOS inside FRAOPCAO in the view for
    // typing a number.
    const QList<QWidget*> order = {TABGERAL, FRARAZAOSOCIAL, FRAOCF, FRAPCFOR, FRAPRODUTOS};
    const QList<QWidget*> orderLocked = {FRAOCF, FRAPCFOR, FRAPRODUTOS};
    const QList<int> tabs = {kTabRazao, kTabOcf, kTabPcfor, kTabProdutos};
    // Common ground of the views that show an order: all its tabs, opened on the order itself,
    // with the order, supplier order and item frames locked. The caller adds the process code and
    // the extra buttons.
    auto sel = [&](const QString& pke, QList<QWidget*> more) {
        StateView v{S_SEL, pke, order, {BTCANCELAR, BtSair}};
        v.buttons << more;
        v.disabled = orderLocked;
        v.tabs = {{TABGERAL, tabs, kTabOcf}};
        // The order is read through its tabs: the arrow keys go from one to the next.
        v.focus = TABGERAL;
        return v;
    };
    // The reading view with one more page, which is unlocked for typing. BTESTORNAR is left out of
    // the buttons on purpose of the flow: CHKESTORNO_Click() shows it once the notice has been
    // accepted.
    StateView reversal = sel(kEstorno, {});
    reversal.show << FRAESTORNAR;
    reversal.enabled = {FRAESTORNAR};
    reversal.tabs = {{TABGERAL, tabs + QList<int>{kTabEstorno}, kTabOcf}};
    reversal.help = QStringLiteral("ESCOLHA O MOTIVO, INFORME A JUSTIFICATIVA, LEIA O AVISO E MARQUE O ACEITE PARA ESTORNAR A ORDEM DE COMPRA");
    // Unlike the reading view, this one keeps the items frame enabled, because GRIDRELDADOS must
    // take the click that picks an item for deletion. The entry panel FRAITEM is not part of it
    // and appears with S_INCLUIR.
    auto change = [&](const QString& pke, QList<QWidget*> more) {
        StateView v{S_ALTERAR, pke, order, {BTSALVAR, BTEXCLUIR, BtAbortar, BtSair}};
        v.buttons << more;
        v.enabled = {FRAPRODUTOS};
        v.disabled = {FRAOCF, FRAPCFOR};
        v.tabs = {{TABGERAL, tabs, kTabOcf}};
        v.focus = TABGERAL;
        v.help = QStringLiteral("TECLE EXCLUIR PARA EXCLUIR A COMPRA, OU DE UM CLICK NO ITEM EM PRODUTO(S) PARA EXCLUIR SO O ITEM");
        return v;
    };
    StateView iniciar{S_INICIAR, {}, {FRAOPCAO, LBLSELECAO, CMBSEL, GRIDDADOS}, {BtSair},
                      QStringLiteral("SELECIONE A OPÇÃO DESEJADA E SIGLA AS INSTRUÇOES DA TELA DE AJUDA")};
    iniciar.enabled = {FRAOPCAO};
    // The work list stays below the number frame, so while typing a number the user can still see
    // it.
    StateView informar{S_INFORMAR, {}, {FRAOPCAO, CMBSEL, CMBOPCAO, FRADADOS, GRIDDADOS}, {BTCANCELAR, BtSair}};
    informar.enabled = {FRAOPCAO, FRADADOS};
    informar.focus = TXTNUMERO;
    // Entering an item: its line on the items' tab; nothing is written from here.
    StateView incluir{S_INCLUIR, {}, {TABGERAL, FRAPRODUTOS, FRAITEM}, {BTCANCELAR, BtSair}};
    incluir.enabled = {FRAPRODUTOS, FRAITEM};
    incluir.tabs = {{TABGERAL, {kTabProdutos}, kTabProdutos}};
    incluir.focus = TXTQTDE;
    incluir.help = QStringLiteral("INFORME OS VALORES DO ITEM E TECLE ENTER PARA CALCULAR");
    // One view per state, or per state and process where the buttons differ: 1355 reads with
    // BTREIMPRIMIR, 1354 and 1356 with BtAlterar, 1353 with the reversal page. The views without a
    // code come after the coded ones of the same state and carry just the common buttons.
    // S_CONCLUIR shows nothing of its own; BTESTORNAR_Click() sets it so that the reversal's
    // checks apply.
    setStates({
        iniciar,
        informar,
        reversal,
        sel(kReimprimir, {BTREIMPRIMIR}),
        sel(QStringLiteral("1354"), {BtAlterar}),
        sel(QStringLiteral("1356"), {BtAlterar}),
        sel({}, {}),
        change(QStringLiteral("1354"), {BTPECA}),
        change({}, {}),
        incluir,
        StateView{S_CONCLUIR, {}, {}, {}},
    });
    // The work list fills the start; the number's option is chosen again for the search. Each
    // sizes the list to what shows above it.
    setStateWork({{S_INICIAR, [this] {
                       // The selection frame ends at 1200 + 1335 = 2535 twips, so the list starts
                       // just below it.
                       GRIDDADOS->setTwips(120, 2640, 11655, 5775);
                       CARREGAR_GRIDFLUXO_TRABALHO();
                   }},
                  {S_INFORMAR, [this] {
                       GRIDDADOS->setTwips(120, 2640, 11655, 5655);
                       // Brings the caption beside the number in line with the option already in
                       // the combo, and empties and focuses the number box. With no option chosen
                       // it does nothing.
                       CMBOPCAO_Click();
                   }}});
}

// ---- identity and screen ----

void COMPRA_FRMSOLICITACOMPRA_CMER::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        LBLFORMULARIO->setCaption(QStringLiteral("CMER_COMPRA_DIRETA"));
        g::FORMULARIO_ATUAL = LBLFORMULARIO->Caption();
        // Taken over before INICIAR_TELA(), because IDENTIFICAR_FORMULARIO() copies this context
        // into LBLENTRFORN and uses it to fill the process combo.
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        setState(S_INICIAR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        // Each step feeds the next: the form's code gives its name, the name gives the number put
        // in LBLPRC, and that number with the calling context selects the processes offered in
        // CMBSEL. Reordering these lines would look up stale or empty captions.
        LBLCFS->setCaption(QStringLiteral("387"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(387));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        LBLENTRFORN->setCaption(g::CONTEXTO_ANTERIOR);
        CARREGAR_COMBO_CMER(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), LBLENTRFORN, QStringLiteral("PRC"), LBLPRC);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        // Clears only at the start. In the other states these fields belong to the order being
        // worked on, and wiping them on each change of state would lose what the user has typed.
        if (state() != S_INICIAR) return;
        CMBOPCAO->setText_(QString());
        m_freight = Money();
        // A reversal done or abandoned leaves nothing of its own for the next order.
        CHKESTORNO->setValueQuiet(0);
        TXTJUSTIFICATIVA->setText_(QString());
        // With the code gone, validate() refuses a reversal until a reason is picked again, even
        // if the combo still shows the text of the last one.
        LBLCES->setCaption(QString());
        c<ui::ComboBox>("CMBTIPOFRETE")->setText_(kSemFrete);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // Which combo is filled depends on the state. The reversal reasons are loaded for each
        // process that reaches S_SEL, although only the reversal view shows them.
        if (state() == S_INFORMAR) {
            CMBOPCAO->Clear();
            for (const QString& k : {kNrScpra, kNrPcfor, kNrOcf}) CMBOPCAO->AddItem(k);
            CMBOPCAO->setText_(kNrScpra);
        } else if (state() == S_SEL) {
            CARREGAR_COMBO_TABELA(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"));
        }
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] { workqueue::loadFlowSteps(GRIDDADOS, 162, 162, true); });
}

// ---- the order ----

void COMPRA_FRMSOLICITACOMPRA_CMER::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // With no order number known nothing is read: no order is shown by chance.
        const std::optional<qint64> nr = parse::key(LBLNROCF->Caption());
        // Remembers the purchase booked against the order just read. The reset comes first so that
        // an order without one cannot leave the previous order's purchase ready for deletion. A
        // null or non-positive nCPRA means no purchase; a null or non-positive RMR only leaves
        // that part out, so 812 with RMR 0 becomes purchase 812 without an RMR. The part code
        // stays empty until BTEXCLUIR_Click() fills it in.
        const auto keep = [this](const db::Recordset& row) {
            m_purchase.reset();
            const db::Field n = row[QStringLiteral("nCPRA")], rmr = row[QStringLiteral("RMR")];
            if (n.isNull() || n.toLong() <= 0) return;
            m_purchase = orderdeletion::Purchase{n.toLong(), rmr.isNull() || rmr.toLong() <= 0 ? std::nullopt : std::optional<qint64>(rmr.toLong()), {}};
        };
        // Comes before the grids and totals, because they take the supplier order's number from
        // LBLNRPCFOR, which this load fills.
        if (nr && viewer::load(this, orderRecord(), *nr, keep)) {
            const bool parcelado = LBLTIPOPAGAMENTO->Caption() == QLatin1String("PARCELADO");
            // The instalment terms mean something only for a payment in instalments, so the
            // caption and both boxes appear and vanish together. The casts give the list one
            // common element type.
            for (QWidget* w : {static_cast<QWidget*>(LBLMPRAZOOPFI), static_cast<QWidget*>(LBLPRAZOOPFI), static_cast<QWidget*>(LBLTPAR)})
                w->setVisible(parcelado);
        }
        // Cleared once for both grids, so an order with neither items nor forecast instalments
        // brings up a single message, not two.
        m_nothingSaid = false;
        CARREGAR_GRIDRELDADOS();
        CARREGAR_GRIDFIN_OCF_PREVISAO();
        TOTALIZAR_PEDIDO();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDRELDADOS() {
    proc(QStringLiteral("CARREGAR_GRIDRELDADOS"), [this] {
        const std::optional<qint64> nr = parse::key(LBLNRPCFOR->Caption());
        qint64 count = 0;
        if (nr) {
            const ordergrids::Items items = ordergrids::loadItems(GRIDRELDADOS, *nr);
            count = items.count;
            if (count > 0) {
                LBLTOTALITEMS->setCaption(QString::number(items.count));
                LBLTOTALSUBITEMS->setCaption(QString::number(items.quantity));
            }
        } else {
            // Without a supplier order there is nothing to read, but the columns are still laid
            // out so that the grid has its usual shape.
            proc(QStringLiteral("AJUSTAR_GRIDRELDADOS"), [this] { gridtable::layout(GRIDRELDADOS, ordergrids::itemColumns()); });
        }
        GRIDRELDADOS->setVisible(true);
        saidIfNothing(count);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFIN_OCF_PREVISAO() {
    proc(QStringLiteral("CARREGAR_GRIDFIN_OCF_PREVISAO"), [this] {
        // The forecast hangs on the order's own number, not on the supplier order's as the items
        // do, so it can be read even when the order has no supplier order.
        const std::optional<qint64> nr = parse::key(LBLNROCF->Caption());
        qint64 count = 0;
        if (nr) count = ordergrids::loadForecast(GRIDPCX, *nr).count;
        else proc(QStringLiteral("AJUSTAR_GRIDFIN_OCF_PREVISAO"), [this] { gridtable::layout(GRIDPCX, ordergrids::forecastColumns()); });
        GRIDPCX->setVisible(true);
        saidIfNothing(count);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::saidIfNothing(qint64 rows) {
    // Stays silent when there are rows or when the message has already been given. Only
    // MOSTRAR_DADOS() clears the flag, so reloading the items alone after a deletion does not
    // repeat a message already shown for this order.
    if (rows > 0 || m_nothingSaid) return;
    m_nothingSaid = true;
    ui::MsgBox(kNadaEncontrado, ui::vbOKOnly);
}

// ---- the computing side ----

void COMPRA_FRMSOLICITACOMPRA_CMER::TOTALIZAR_PEDIDO() {
    proc(QStringLiteral("TOTALIZAR_PEDIDO"), [this] {
        const std::optional<qint64> nr = parse::key(LBLNRPCFOR->Caption());
        // Without a supplier order an empty list is totalled instead of skipping the call, so
        // m_totals is replaced in either case and cannot keep the figures of the order shown
        // before.
        m_totals = ordertotals::totalizarPedido(nr ? ordertotals::itemsOf(*nr) : QList<ordertotals::Item>{}, login::context().currency);
        m_freight = m_totals.freight;
        if (m_totals.empty)
            LBLAJUDA->setCaption(QStringLiteral("SELECIONE A PEÇA QUE DESEJA COMPRAR,E DE UM CLIK NA GRID PARA SELECIONAR O ITEM"));
        LBLMOEDA->setCaption(m_totals.moeda);
        // The rate as the workstation writes numbers, every stored decimal kept.
        const std::optional<Money> rate = parse::decimal(m_totals.cfmo);
        // A rate that cannot be parsed as a number is shown as it came, not blanked.
        LBLCFMO->setCaption(rate ? rate->format(4) : m_totals.cfmo);
    });
}

ordertotals::NoteTotals COMPRA_FRMSOLICITACOMPRA_CMER::TOTALIZAR_NOTA() {
    // Declared outside the lambda, which fills it by reference, so that the method has a result to
    // return even if the lambda ends early.
    ordertotals::NoteTotals n;
    proc(QStringLiteral("TOTALIZAR_NOTA"), [&] {
        const std::optional<qint64> nr = parse::key(LBLNRPCFOR->Caption());
        const QList<ordertotals::Item> items = nr ? ordertotals::itemsOf(*nr) : QList<ordertotals::Item>{};
        n = ordertotals::totalizarNota(items, m_line.discount);
        // The discount goes in from the entry line and the quantity comes back to it. With no
        // items the line keeps the quantity it had, as there is nothing to replace it with.
        if (!items.isEmpty()) m_line.qtde = n.quantity;
    });
    return n;
}

void COMPRA_FRMSOLICITACOMPRA_CMER::IMPRESSAO() {
    // No sheet of the order is laid out in this module: the user is told so, and nothing prints.
    proc(QStringLiteral("IMPRESSAO"), [this] {
        ui::MsgBox(QStringLiteral("ESTE MODULO NÃO TEM FOLHA IMPRESSA DA ORDEM DE COMPRA - A ORDEM DE COMPRA NR >>> ") + LBLNROCF->Caption() +
                       QStringLiteral(" NÃO FOI IMPRESSA"),
                   ui::vbOKOnly | ui::vbInformation);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CALCULAR_VALOR() {
    proc(QStringLiteral("CALCULAR_VALOR"), [this] {
        // The boxes are passed on as typed; turning text into amounts is left to ordertotals, so
        // this method deals only with the screen.
        ordertotals::LineEntry e;
        e.qtde = TXTQTDE->Text();
        e.valor = TXTVALOR->Text();
        e.ipi = TXTIPI->Text();
        e.icmCode = TXTICM->Text();
        e.icmBase = TXTBASEICM->Text();
        e.frete = TXTFRETE->Text();
        e.percentMode = CHKPERCENTUAL->Value() == 1;
        e.percent = TXTPERCENTUAL->Text();
        e.discountOption = OPTDESCONTO->Value();
        e.surchargeOption = OPTACRESCIMO->Value();
        e.desconto = TXTDESCONTO->Text();
        e.acrescimo = TXTACRESCIMO->Text();
        // The previous result goes in with the new entry and is replaced by the outcome, so m_line
        // is both input and output, and its values must survive between two calls.
        m_line = ordertotals::calcularValor(e, ordertotals::icmRateOf(e.icmCode), m_line);
        if (m_line.percentRefused) {
            ui::MsgBox(QStringLiteral("DESCONTO NÃO PERMITIDO"), ui::vbOKOnly);
            TXTPERCENTUAL->setText_(QString());
            // Set quietly because the Click handler of this box calls CALCULAR_VALOR(), which is
            // still running here.
            CHKPERCENTUAL->setValueQuiet(0);
        }
        // TOTALIZAR_PEDIDO() writes m_freight too, so it holds the freight of whichever ran last,
        // the entry line or the whole supplier order.
        m_freight = m_line.freight;
        TXTDESCONTO->setText_(m_line.descontoText);
        TXTACRESCIMO->setText_(m_line.acrescimoText);
        const std::pair<const char*, Money> shown[] = {{"LBLVIPI_UNITARIO", m_line.unitIpi}, {"LBLVIPI_TOTAL", m_line.totalIpi},
                                                       {"LBLVICM_UNITARIO", m_line.unitIcm}, {"LBLVICM_TOTAL", m_line.totalIcm},
                                                       {"LBLVUNITARIO_IPI", m_line.unitWithIpi}, {"LBLVMERCADORIA", m_line.goods}};
        // Results are shown with two decimals even though quantity and unit value may be typed
        // with four; the values in m_line are not altered by this.
        for (const auto& [name, value] : shown) c<ui::Label>(name)->setCaption(value.format(2));
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::VERIFICAR_ESTATISTICA() {
    proc(QStringLiteral("VERIFICAR_ESTATISTICA"), [this] {
        // No screen gives a department: the lookup is for department 0.
        shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
        db::Recordset rs(QStringLiteral("SELECT TPD, cCC, cGD FROM EMPRESA_DEPTO WHERE DOE = ?"), {0});
        // No row for the department leaves m_statistics as it was.
        if (rs.EOF_()) return;
        m_statistics = {rs["TPD"].toString(), rs["cCC"].toString(), rs["cGD"].toString()};
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CARREGAR_GRIDFATURA() {
    proc(QStringLiteral("CARREGAR_GRIDFATURA"), [this] {
        proc(QStringLiteral("AJUSTAR_GRIDDUPLICATA"), [this] { ordergrids::layoutInstalments(GRIDDUPLICATA); });
    });
}

// ---- validation ----

bool COMPRA_FRMSOLICITACOMPRA_CMER::resolveNumber() {
    // Leads whichever kind of number was typed to an order number in LBLNROCF, which the rest of
    // the form works from. It returns false only after telling the user why, so the caller should
    // refuse without a second message.
    const QString kind = CMBOPCAO->Text();
    const QString typed = TXTNUMERO->Text();
    const std::optional<qint64> nr = parse::key(typed);
    if (!nr) {
        ui::MsgBox(QStringLiteral("O NUMERO INFORMADO NÃO E UM NUMERO VALIDO DE ") + kind.mid(3) +
                       QStringLiteral(",POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
                   ui::vbOKOnly | ui::vbInformation);
        return false;
    }
    // An order number is taken as typed, without a query here. Whether the order can be used is
    // left to VERIFICAR_ORDEM_COMPRA_FORNECEDOR(), which validate() calls next.
    if (kind == kNrOcf) {
        LBLNROCF->setCaption(QString::number(*nr));
        return true;
    }
    shared::ConnectionScope conn(QStringLiteral("VANTORIS"));
    if (kind == kNrPcfor) {
        // A supplier order can be linked to several orders; the link with the lowest ID decides.
        db::Recordset rs(QStringLiteral("SELECT NR_OCF FROM COMPRA_PCFOR_OCF WHERE NR_PCFOR = ? AND NR_OCF IS NOT NULL ORDER BY ID LIMIT 1"), {*nr});
        if (rs.EOF_()) {
            LBLNRPCFOR->setCaption(QString());
            ui::MsgBox(QStringLiteral("NUMERO DE PEDIDO DE COMPRA PCFOR NÃO FOI LOCALIZADO,POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
                       ui::vbOKOnly | ui::vbInformation);
            return false;
        }
        LBLNROCF->setCaption(rs["NR_OCF"].toString());
        return true;
    }
    if (kind == kNrScpra) {
        // A request leads to an order through its quotation's purchase; the lowest order when several.
        db::Recordset rs(QStringLiteral("SELECT MIN(K.NR_OCF) AS NR_OCF FROM ESTOQUE_CCPRA Q JOIN ESTOQUE_CPRA K ON K.nCPRA = Q.nCPRA "
                                        "WHERE Q.NR_SCPRA = ? AND Q.SIT_REG = 'E' AND K.SIT_REG = 'E'"),
                         {*nr});
        // MIN without a GROUP BY returns one row even when nothing matches, with a null in it. The
        // null test is therefore what detects a request without an order; testing for the end of
        // the rows would not be enough.
        if (rs.EOF_() || rs["NR_OCF"].isNull()) {
            ui::MsgBox(QStringLiteral("NENHUMA ORDEM DE COMPRA FOI LOCALIZADA PARA ESTA SOLICITAÇÃO DE COMPRA,POR FAVOR VERIFIQUE O NUMERO DIGITADO"),
                       ui::vbOKOnly | ui::vbInformation);
            return false;
        }
        LBLNROCF->setCaption(rs["NR_OCF"].toString());
        return true;
    }
    return true;
}

step::InputCheck COMPRA_FRMSOLICITACOMPRA_CMER::validate() {
    // The rules depend on the state at the moment of the call. A handler sets the state whose
    // rules it wants first, as BTESTORNAR_Click() does with S_CONCLUIR, and a state with no branch
    // below is admitted unchecked.
    const QString s = state();
    // Shows the message and yields the refusal in one expression, so that each rule below can be a
    // single return.
    auto no = [](const QString& text, int style = ui::vbOKOnly, const QString& title = QString()) {
        ui::MsgBox(text, style, title);
        return step::InputCheck::refuse();
    };
    if (s == S_SEL) {
        // Two gates in a row: the typed number must lead to an order, and that order must then be
        // allowed for the chosen process. A blank LBLPKE counts as process 0, since toLongLong()
        // gives 0 for text that is not a number.
        if (!resolveNumber()) return step::InputCheck::refuse();
        const std::optional<qint64> nr = parse::key(LBLNROCF->Caption());
        if (!nr) return no(QStringLiteral("ORDEM DE CONSERTO NÃO LOCALIZADA"), ui::vbOKOnly | ui::vbInformation);
        if (rules::showRefusal(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(*nr, int(LBLPKE->Caption().toLongLong())))) return step::InputCheck::refuse();
        return step::InputCheck::admit();
    }
    if (s == S_CONCLUIR) {
        if (CMBJUSTIFICATIVA->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), ui::vbOKOnly);
            // Focus is given only if the combo is not hidden within the form.
            if (CMBJUSTIFICATIVA->isVisibleTo(this)) CMBJUSTIFICATIVA->setFocus();
            return step::InputCheck::refuse();
        }
        // The text alone is not enough, because the reversal is recorded by the code. The two can
        // differ: LIMPAR_CAMPOS() empties the code but not the combo, and it is
        // CMBJUSTIFICATIVA_Click() that fills the code again.
        if (LBLCES->Caption().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORMAR O MOTIVO DO ESTORNO"), ui::vbOKOnly);
            if (CMBJUSTIFICATIVA->isVisibleTo(this)) CMBJUSTIFICATIVA->setFocus();
            return step::InputCheck::refuse();
        }
        if (TXTJUSTIFICATIVA->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORMAR A JUSTIFICATIVA DO ESTORNO"), ui::vbOKOnly);
            if (TXTJUSTIFICATIVA->isVisibleTo(this)) TXTJUSTIFICATIVA->setFocus();
            return step::InputCheck::refuse();
        }
        return step::InputCheck::admit();
    }
    if (s == S_ALTERAR) {
        // The order's own labels stand for the entry fields the checks name; the freight is
        // the line panel's.
        const int info = ui::vbOKOnly | ui::vbInformation, warn = ui::vbOKOnly | ui::vbExclamation;
        const QString atencao = QStringLiteral("ATENÇÃO");
        // The seller is waived only for the type "CLIENTE"; an empty type still requires one.
        if (CMBTIPORAZAO->Text() != QLatin1String("CLIENTE") && LBLVENDEDOR->Caption().isEmpty())
            return no(QStringLiteral("Favor Informar o Nome do Vendedor !"), info, kTituloSistema);
        if (LBLTIPOCOMPRA->Caption().isEmpty()) return no(QStringLiteral("FAVOR INFORMAR O TIPO DE COMPRA! "), warn, atencao);
        if (LBLPRAZO->Caption().isEmpty()) return no(QStringLiteral("POR FAVOR INFORME O PRAZO DE ENTREGA"));
        if (LBLPRAZOVAL->Caption().isEmpty()) return no(QStringLiteral("POR FAVOR INFORME O PRAZO DE VALIDADE DA OC"));
        if (emptyDate(LBLDATAVALIDADE->Caption())) return no(QStringLiteral("POR FAVOR INFORME A VALIDADE DA OC"));
        const QString frete = c<ui::ComboBox>("CMBTIPOFRETE")->Text();
        // Ends the checks early, since those after it concern freight alone. A new rule meant for
        // every change must stand above this line, or orders without freight will skip it.
        if (frete == kSemFrete) return step::InputCheck::admit();
        if (frete.isEmpty()) return no(QStringLiteral("FAVOR INFORMAR O TIPO DE FRETE! "), warn, atencao);
        if ((frete == QLatin1String("ENTREGA C/FRETE-TRANSPORTADORA") || frete == QLatin1String("ENTREGA C/FRETE-INCLUSO N.FISCAL")) &&
            (TXTFRETE->Text().isEmpty() || TXTFRETE->Text() == QLatin1String("0,00")))
            return no(QStringLiteral("FAVOR INFORMAR O VALOR DO FRETE! "), warn, atencao);
        return step::InputCheck::admit();
    }
    if (s == S_ENCERRAR) {
        // The payment of the order on screen; the due date is its first instalment's.
        const int info = ui::vbOKOnly | ui::vbInformation;
        if (LBLTIPOPAGAMENTO->Caption().isEmpty()) return no(QStringLiteral("Obrigatório Informar o Tipo de Pagamento !"), info, kTituloSistema);
        if (LBLFORMAPAGAMENTO->Caption().isEmpty()) return no(QStringLiteral("Obrigatório Informar a Forma de Pagamento !"), info, kTituloSistema);
        if (LBLPAGAMENTO->Caption().isEmpty()) return no(QStringLiteral("Obrigatório Informar o Pagamento !"), info, kTituloSistema);
        // Row 0 holds the headings, so more than one row means at least one instalment, and column
        // 2 of row 1 is its due date. An empty grid is treated like a missing date.
        if (emptyDate(GRIDPCX->Rows() > 1 ? GRIDPCX->TextMatrix(1, 2) : QString()))
            return no(QStringLiteral("Favor Informar a Data do Vencimento !"), info, kTituloSistema);
        return step::InputCheck::admit();
    }
    return step::InputCheck::admit();
}

// ---- actions ----

void COMPRA_FRMSOLICITACOMPRA_CMER::excluirComo(const QString& caption) {
    // The caption doubles as the mode of the button: BTEXCLUIR_Click() reads it to choose between
    // the whole purchase and one item. The text is also written to a child label named after the
    // button with "_FACE", if there is one, so that what is seen agrees with what will be done.
    BTEXCLUIR->setText(caption);
    if (auto* face = BTEXCLUIR->findChild<QLabel*>(BTEXCLUIR->objectName() + QStringLiteral("_FACE"))) face->setText(caption);
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        setState(S_ALTERAR);
        // A change begins with no item chosen, so that a part picked in an earlier order cannot
        // become the target of a deletion in this one.
        LBLC_PECA->setCaption(QString());
        excluirComo(QStringLiteral("EXCLUIR"));
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        // Checked while the state is still S_ALTERAR, because its rules are the ones wanted;
        // S_INCLUIR has none, so setting it first would let everything through.
        if (check().refused()) return;
        setState(S_INCLUIR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        setState(S_CONCLUIR);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::GRIDRELDADOS_Click() {
    proc(QStringLiteral("GRIDRELDADOS_Click"), [this] {
        if (state() != S_ALTERAR) return;
        const int row = GRIDRELDADOS->Row();
        // Row 0 is the heading, and a row without a part code in column 3 names no item. A click
        // on either leaves the earlier choice as it was.
        if (row < 1 || row >= GRIDRELDADOS->Rows() || GRIDRELDADOS->TextMatrix(row, 3).isEmpty()) return;
        // The item chosen by its part code: "Excluir Item" deletes only it.
        LBLC_PECA->setCaption(GRIDRELDADOS->TextMatrix(row, 3));
        excluirComo(QStringLiteral("Excluir Item"));
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        // The caption and the chosen part settle what goes: "EXCLUIR" removes the whole purchase,
        // "Excluir Item" one part, or the whole purchase when that part is its only one. Nothing
        // is deleted before the user says yes here, and the last case asks twice more.
        if (ui::MsgBox(QStringLiteral("CONFIRMA A EXCLUSÃO DO PEDIDO DE COMPRA ? "), ui::vbYesNo, QStringLiteral("ATENÇÃO")) != ui::vbYes) return;
        if (!m_purchase) {
            ui::MsgBox(QStringLiteral("NENHUMA COMPRA FOI LANÇADA PARA ESTE PEDIDO - ") + rules::kNadaExcluido, ui::vbOKOnly | ui::vbInformation);
            return;
        }
        // Works on a copy, because MOSTRAR_DADOS() may replace or clear m_purchase while this
        // handler is still running, and because the part code belongs to this one request.
        orderdeletion::Purchase p = *m_purchase;
        p.cPeca = LBLC_PECA->Caption();
        // Shared end of both deletions: true means it was done, false that the refusal has been
        // shown and the handler should simply return.
        auto done = [this](const step::Result<>& o) {
            if (o.ok()) return true;
            step::show(o.refusal());
            // Changed or gone elsewhere: the order and its purchase as they now stand, no item chosen.
            if (o.moved()) {
                MOSTRAR_DADOS();
                LBLC_PECA->setCaption(QString());
                excluirComo(QStringLiteral("EXCLUIR"));
            }
            return false;
        };
        const QString compra = QString::number(p.nCPRA);
        // Once the purchase is gone there is nothing left to change on the order shown, so the
        // form goes back to the start after reporting it.
        auto purchaseGone = [this, &compra] {
            ui::MsgBox(QStringLiteral("A COMPRA NR >>> ") + compra + QStringLiteral(" FOI EXCLUÍDA COM O SEU ESTOQUE, AS SUAS DESPESAS E OS SEUS LIVROS FISCAIS"),
                       ui::vbOKOnly | ui::vbInformation);
            setState(S_INICIAR);
            INICIAR_TELA();
        };
        const QString how = BTEXCLUIR->text();
        if (how == QLatin1String("EXCLUIR")) {
            if (!done(orderdeletion::excluirCompra(p))) return;
            purchaseGone();
            return;
        }
        if (how != QLatin1String("Excluir Item")) return;
        // Whether it is the only item is the purchase's own count, not the screen's.
        const orderdeletion::Items items = orderdeletion::itemsOf(p.nCPRA, p.cPeca);
        // The grid shows the lines of the supplier order, and the purchase need not contain each
        // of them, so a part picked there may be missing here.
        if (!items.has) {
            ui::MsgBox(QStringLiteral("ESTE ITEM NÃO FAZ PARTE DA COMPRA NR >>> ") + QString::number(p.nCPRA) + QStringLiteral(" - ") + rules::kNadaExcluido,
                       ui::vbOKOnly | ui::vbInformation);
            return;
        }
        // With three items, say, one is removed and the purchase remains. With a single item this
        // branch is skipped, and the deletion becomes that of the whole purchase, with its own
        // confirmations.
        if (items.total > 1) {
            if (!done(orderdeletion::excluirItem(p))) return;
            // The grid lists the supplier order's lines, which the purchase's deletion leaves.
            ui::MsgBox(QStringLiteral("O ITEM ") + p.cPeca + QStringLiteral(" FOI EXCLUÍDO DA COMPRA NR >>> ") + compra +
                           QStringLiteral(" COM AS SUAS UNIDADES E OS SEUS LIVROS FISCAIS; A SUA LINHA DO PEDIDO AO FORNECEDOR NR >>> ") +
                           LBLNRPCFOR->Caption() + QStringLiteral(" CONTINUA NA LISTA DE PRODUTO(S)"),
                       ui::vbOKOnly | ui::vbInformation);
            LBLC_PECA->setCaption(QString());
            excluirComo(QStringLiteral("EXCLUIR"));
            // Read again, with no item chosen: the next EXCLUIR is the whole purchase's.
            CARREGAR_GRIDRELDADOS();
            if (CMBSEL->Text() == QStringLiteral("MANUTENÇÃO")) {
                setState(S_ALTERAR);
                VERIFICAR_ESTATISTICA();
            }
            return;
        }
        // Asked in addition to the first question, because the user picked an item and is now
        // about to lose the whole purchase.
        if (ui::MsgBox(QStringLiteral("VOCE ESTA EXCLUINDO O UNICO ITEM DESTE PEDIDO A EXCLUSÃO DESTE ITEM IMPLICA NA EXCLUSÃO DO PEDIDO VOCE CONFIRMA ? "),
                       ui::vbYesNo, QStringLiteral("ATENÇÃO")) != ui::vbYes) {
            ui::MsgBox(QStringLiteral("EXCLUSÃO ABORTADA"), ui::vbOKOnly);
            return;
        }
        // The purchase area's own confirmation, in place of the stock module's form.
        if (ui::MsgBox(QStringLiteral("COMPRA - A COMPRA NR >>> ") + QString::number(p.nCPRA) +
                           QStringLiteral(" SERÁ EXCLUÍDA COM O SEU ESTOQUE, AS SUAS DESPESAS E OS SEUS LIVROS FISCAIS. CONFIRMA A EXCLUSÃO DA COMPRA ? "),
                       ui::vbYesNo, QStringLiteral("ATENÇÃO")) != ui::vbYes)
            return;
        if (!done(orderdeletion::excluirCompra(p))) return;
        purchaseGone();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BtAbortar_Click() {
    proc(QStringLiteral("BtAbortar_Click"), [this] {
        const std::optional<qint64> nr = parse::key(LBLNRPCFOR->Caption());
        if (!nr) {   // a supplier order never saved ("NOVO") or none
            BTCANCELAR_Click();
            return;
        }
        if (ui::MsgBox(QStringLiteral("ATENÇÃO O SEU PEDIDO SERÁ TOTALMENTE EXCLUÍDO"), ui::vbOKCancel, QStringLiteral("ATENÇÃO")) != ui::vbOK) return;
        // Aborting works on the supplier order's number from the screen, not on m_purchase as the
        // deletion does. A refusal keeps the form open with the order still shown; only success
        // closes it.
        const step::Result<> o = orderdeletion::abortarPedido(*nr);
        if (o.refused()) {
            step::show(o.refusal());
            return;
        }
        Unload();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTVOLTAR_Click() {
    proc(QStringLiteral("BTVOLTAR_Click"), [this] {
        // Only in this step does going back mean anything: the buttons for changing give way to
        // BtConcluir. In other steps the click is ignored.
        if (CMBSEL->Text() != QLatin1String("CD01-EMITIR PEDIDO AO FORNECEDOR")) return;
        for (QWidget* w : {static_cast<QWidget*>(BtVoltar), static_cast<QWidget*>(BtAlterar), static_cast<QWidget*>(BTEXCLUIR)}) w->setVisible(false);
        BtConcluir->setVisible(true);
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CHKESTORNO_Click() {
    // The button follows the tick in both directions, so withdrawing the acceptance hides it
    // again. No state view shows it, which makes this the only way to it in this form.
    proc(QStringLiteral("CHKESTORNO_Click"), [this] { BTESTORNAR->setVisible(CHKESTORNO->Value() == 1); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBJUSTIFICATIVA_Click() {
    proc(QStringLiteral("CMBJUSTIFICATIVA_Click"), [this] {
        // An emptied choice leaves the last code in LBLCES. validate() tests the combo's text
        // before the code, so such a leftover code is not used for a reversal.
        if (CMBJUSTIFICATIVA->Text().isEmpty()) return;
        LBLCES->setCaption(QString::number(OBTER_CODIGO(CMBJUSTIFICATIVA, QStringLiteral("ZTR_ESTORNO"), QStringLiteral("STATUS"), QStringLiteral("CES"))));
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBJUSTIFICATIVA_KeyPress(int& key) {
    // Dropping each key keeps the user from typing a reason of their own; the text then stays one
    // from the list, for which a code can be looked up.
    proc(QStringLiteral("CMBJUSTIFICATIVA_KeyPress"), [&key] { key = 0; });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        LBLMOSTRAR->setCaption(CMBOPCAO->Text());
        TXTNUMERO->setEnabled(true);
        // A number typed for one kind of document means nothing for another, so changing the kind
        // starts it afresh.
        TXTNUMERO->setText_(QString());
        if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTESTORNAR_Click() {
    proc(QStringLiteral("BTESTORNAR_Click"), [this] {
        // Set before check() so that validate() asks for the reason, its code and the
        // justification. If one is missing the handler returns without INICIAR_TELA(), and the
        // user can complete it and press again.
        setState(S_CONCLUIR);
        if (check().refused()) return;
        // The question is put only for the reversal process. Another process, or a "no", skips the
        // recording and ends in the cancel at the bottom.
        if (LBLPKE->Caption() == kEstorno &&
            ui::MsgBox(QStringLiteral("CONFIRMA O ESTORNO DA ORDEM DE COMPRA ? NR >>>>> ") + LBLNROCF->Caption() +
                           QStringLiteral(" ATENÇÃO CONFIRA O NUMERO DA ORDEM DE COMPRA "),
                       ui::vbYesNo, QStringLiteral("ATENÇÃO")) == ui::vbYes) {
            // Lives outside the inner lambda, because a return in there leaves only that lambda;
            // this flag tells the handler to stop before the cancel.
            bool kept = false;
            proc(QStringLiteral("GRAVAR_REG_ESTORNO"), [this, &kept] {
                orderreversal::Reversal r;
                r.pke = parse::whole(LBLPKE->Caption());
                r.ocf = parse::key(LBLNROCF->Caption());
                r.ces = parse::whole(LBLCES->Caption());
                r.justificativa = TXTJUSTIFICATIVA->Text();
                r.cus = login::context().userCode;
                // The date is the working date of the login and the time comes from the clock, so
                // the two need not belong to the same day.
                r.date = login::workingDate();
                r.time = ui::Now().time();
                LBLSPK_NEW->setCaption(QString::number(orderreversal::kEstornada));
                const step::Result<qint64> logged = orderreversal::estornar(r);
                if (logged.refused()) {
                    step::show(logged.refusal());
                    // What was typed (the justification) stays to be mended; any other refusal
                    // sends the user back to the start.
                    kept = logged.refusal().typed;
                    return;
                }
                // The number returned for the reversal record is kept in the hidden label and
                // quoted to the user in the message that follows.
                LBLREGESTORNO->setCaption(QString::number(logged.value()));
                ui::MsgBox(QStringLiteral("ESTORNO DA ORDEM DE COMPRA NR >>> ") + LBLNROCF->Caption() +
                               QStringLiteral(" REALIZADO - REGISTRO DE ESTORNO NR >>> ") + LBLREGESTORNO->Caption(),
                           ui::vbOKOnly | ui::vbInformation);
            });
            if (kept) return;
        }
        // Reached after a reversal, after a "no" and after a refusal that typing cannot mend.
        BTCANCELAR_Click();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTREIMPRIMIR_Click() {
    proc(QStringLiteral("BTREIMPRIMIR_Click"), [this] { IMPRESSAO(); });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTINCLUIR_Click() {
    proc(QStringLiteral("BTINCLUIR_Click"), [this] {
        setState(S_INCLUIR);
        INICIAR_TELA();
        // Only after INICIAR_TELA(), as the box lies in FRAITEM, which the S_INCLUIR view brings
        // up.
        if (TXTQTDE->isVisibleTo(this)) TXTQTDE->setFocus();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::BTENCERRARPEDIDO_Click() {
    proc(QStringLiteral("BTENCERRARPEDIDO_Click"), [this] {
        // Closing records nothing: the check is all there is.
        setState(S_ENCERRAR);
        CONSISTE();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The work list answers clicks in two steps only, recognised by the full text of the
        // process, so these texts must equal the entries of CMBSEL down to the spaces.
        const QString step = CMBSEL->Text();
        if (step != QStringLiteral("CD02- AUTORIZADA-FORMAR PREÇO") && step != QStringLiteral("CD03-LIBERAÇÃO PEDIDO COMPRA DIRETA")) return;
        // The order of the row clicked, through the order gate as a typed number goes.
        const int row = GRIDDADOS->Row();
        // Column 1 tells the kind of document and column 2 its number. The heading, and rows for
        // documents other than an order, are ignored.
        if (row < 1 || row >= GRIDDADOS->Rows() || GRIDDADOS->TextMatrix(row, 1) != QLatin1String("OCF")) return;
        const std::optional<qint64> nr = parse::key(GRIDDADOS->TextMatrix(row, 2));
        if (!nr) return;
        // The gate is called directly instead of through check(), whose S_SEL rules would read the
        // typed number, and none is typed on this path. It comes before LBLNROCF and the state are
        // touched, so a refusal leaves the screen as it was.
        if (rules::showRefusal(VERIFICAR_ORDEM_COMPRA_FORNECEDOR(*nr, int(LBLPKE->Caption().toLongLong())))) return;
        LBLNROCF->setCaption(QString::number(*nr));
        setState(S_SEL);
        INICIAR_TELA();
    });
}

void COMPRA_FRMSOLICITACOMPRA_CMER::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            // Enter is used up here, so it is not passed on as a key of the box.
            key = 0;
            if (TXTNUMERO->Text().isEmpty()) return;
            // The S_SEL rules are the ones that turn the typed number into an order, so the state
            // is set before check(). If they refuse, INICIAR_TELA() is not called and no order is
            // loaded.
            setState(S_SEL);
            if (check().refused()) return;
            INICIAR_TELA();
            return;
        }
        // Backspace (8) and the digits pass; setting the key to 0 drops the rest.
        if (key == 8 || (key >= '0' && key <= '9')) return;
        key = 0;
    });
}

TESRON_REGISTER_FORM(COMPRA_FRMSOLICITACOMPRA_CMER)
