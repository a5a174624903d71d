/*
 * Works out how the product picker is set up for the screen that opened it, and writes the chosen
 * product back into that screen. The opener's title leads through callerTable to a stock type, a
 * product kind, a lock and an operation. An operation, or the caller context for rows that test
 * it, leads through the hand-back tables to a pattern and a form name. writesOf turns the pattern
 * into an ordered list of writes, and handBack carries them out on the loaded form, finding its
 * members by name.
 */
#include "panels/ProductHandBack.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"

#include <QAbstractButton>
#include <QMetaObject>

namespace picker {
namespace {

// Shared by both tables, so that a screen whose values are taken over on opening is also the one
// written to on hand-back.
const QString kRelatorios = QStringLiteral("VIZOR_FRMRELATORIOS");
const QString kGerencia = QStringLiteral("VIZOR_FRMGERENCIAFISCAL");

// Only what differs from the defaults has to be given. Without an operation the title serves as
// one: row 12 has RELATORIO COMPRA for both, while row 14 matches CSTA COMPRA and sets CONSULTA
// COMPRA. The parameters are not in the order of the row's fields; the return statement rearranges
// them.
CallerRow caller(int row, const char* title, OptionRule rule = OptionRule::CopyLock,
                 StockTypeRule te = StockTypeRule::Default, const char* operation = nullptr, bool sets = true,
                 const QString& form = QString()) {
    const QString t = QString::fromUtf8(title);
    return {row, t, sets, operation ? QString::fromUtf8(operation) : t, te, rule, form};
}

} // namespace

const QVector<CallerRow>& callerTable() {
    using O = OptionRule;
    using T = StockTypeRule;
    // Built at the first call and constant from then on, so the pointers findCaller gives out stay
    // valid for the whole run. Titles are compared exactly, accents included: CSTA LOCACAO and
    // CSTA LOCAÇÃO are separate rows. The first match wins, so a repeated title would make the
    // later row unreachable.
    static const QVector<CallerRow> t = {
        caller(1, "RELATORIO VIZOR", O::Copy, T::Default, "RELATORIOS VIZOR", true, kRelatorios),
        caller(2, "CSTA DO TECNICO", O::CopyLock, T::Service),
        caller(3, "RELATORIO DO TECNICO", O::CopyLock, T::Service),
        caller(4, "RELATORIO PECA SERVIÇO", O::CommerceLock, T::Service, "RELATORIO PEÇA SERVIÇO"),
        caller(5, "RELATORIO PECA SERVIÇOSERV", O::ServiceLock, T::Service, "RELATORIO PEÇA SERVIÇO1"),
        caller(6, "FATURAMENTO SERVICO", O::ServiceLock, T::Service),
        caller(7, "TRANSFERENCIA DE ESTOQUE", O::CommerceLock, T::CopyCaller),
        caller(8, "CADASTRO RELPNCLIFAMILIA", O::CopyLock, T::CopyCaller, "CADASTRO RELPNFAMILIA"),
        caller(9, "RELATORIO TECNICO", O::CopyLock, T::Service),
        caller(10, "RELATORIO CTRLEPF", O::CopyLock, T::Service),
        caller(11, "CSTA CTRLEPF", O::None, T::Service),
        caller(12, "RELATORIO COMPRA"),
        caller(13, "PEDIDO FORNECEDOR"),
        caller(14, "CSTA COMPRA", O::CopyLock, T::Default, "CONSULTA COMPRA"),
        caller(15, "CSTA DMA", O::CopyLock, T::Default, "CONSULTA DMA"),
        caller(16, "CSTA PROCESSOS COMPRA"),
        caller(17, "RELATORIO DMA"),
        caller(18, "RELATORIO VENDA"),
        caller(19, "STATUS PEDIDO"),
        caller(20, "RELATORIO LOCACAO"),
        caller(21, "CSTA GERAL VENDA"),
        caller(22, "CSTA LOCACAO"),
        caller(23, "CSTA VENDA PDCIA"),
        caller(24, "CSTA LOCAÇÃO"),
        caller(25, "RELATORIO FIN OCC"),
        caller(26, "RELATORIO FIN OCF"),
        caller(27, "RELATORIO FIN GERAL"),
        caller(28, "RELATORIOS IBM"),
        caller(29, "CONSULTA IBM"),
        caller(30, "CSTA RELESTOQUE", O::None, T::Default, nullptr, false, QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")),
        caller(31, "RMR ESTOQUE", O::None),
        caller(32, "FICHA TECNICA", O::None, T::Default, nullptr, false),
        caller(33, "RELATORIO ESTOQUE"),
        caller(34, "CADASTRO CODIGO FILHO"),
        caller(35, "CADASTRO PN_CLIENTE"),
        caller(36, "CST FIN OCF"),
        caller(37, "CST FIN OCC"),
        caller(38, "CADASTRO PN_FORNECEDOR"),
        caller(39, "NFe-PRODSERV"),
        caller(40, "NFe-PRODUTOS"),
        caller(41, "CRIAR OS"),
        caller(42, "CRIAR_OS_ALTERAR", O::CopyLock, T::Default, "CRIAR OS-ALTERAR"),
        caller(43, "CRIAR OS-NF"),
        caller(44, "OCC-ORDEM DE COMPRA", O::Copy),
        caller(45, "PRENOTA", O::Copy),
        caller(46, "EMBALAGEM", O::Copy),
        caller(47, "CSTA RESTRIÇÃO", O::Copy),
        caller(48, "RELATORIO RESTRIÇÃO", O::Copy),
        caller(49, "GERENCIA FISCAL", O::Copy, T::Default, nullptr, true, kGerencia),
        caller(50, "LIVRO FISCAL ENTRADA"),
        caller(51, "LIVRO FISCAL SAIDA"),
        caller(52, "FISCAL CONTABILIDADE"),
        caller(53, "RELATORIO CONTABIL"),
        caller(54, "NFe-PRODSERV-RELNOTA"),
        caller(55, "CSTA FISCAL"),
        caller(56, "RELATORIO FISCAL"),
        caller(57, "RELATORIO FATURAMENTO", O::Copy),
        caller(58, "RELATORIO CADESTOQUE"),
        caller(59, "CTRL EPF -ENVIO", O::CopyLock, T::Default, "ENVIO-CTRLEPF"),
    };
    return t;
}

const CallerRow* findCaller(const QString& title) {
    for (const CallerRow& r : callerTable())
        if (r.title == title) return &r;
    return nullptr;
}

CallerSetup identifyCaller(const QString& title, const viewer::HandOver& opener) {
    CallerSetup s;
    s.stockType = QStringLiteral("1");
    const CallerRow* r = findCaller(title);
    // An unlisted title is not an error: the setup goes back with stock type 1 and everything else
    // as CallerSetup starts it.
    if (!r) return s;
    // Two rows, CSTA RELESTOQUE and FICHA TECNICA, do not set the operation. For CSTA RELESTOQUE
    // the hand-back row is found by the caller context, in ownScreensHandBackTable.
    if (r->setsOperation) s.operation = r->operation;
    // Only a screen of this program hands its values over.
    const bool handed = !r->form.isEmpty() && opener.caller == title;
    // The key is read for every listed title but used only when handed is true, that is, when the
    // row names a form and the hand-over carries this very title. A hand-over left by another
    // screen therefore changes nothing in the setup.
    const OpenerKey key = viewer::readKey<OpenerKey>(opener.key);
    // Default keeps the 1 set at the top, and Service gives 3 whatever the opener holds.
    // CopyCaller also keeps the 1 unless the values were handed over.
    switch (r->stockType) {
    case StockTypeRule::Default: break;
    case StockTypeRule::Service: s.stockType = QStringLiteral("3"); break;
    case StockTypeRule::CopyCaller:
        if (handed) s.stockType = key.stockType;
        break;
    }
    // Copies the product kind and reports whether it did, so that CopyLock locks only a kind that
    // came from the opener. CSTA DO TECNICO names no form, so it ends with stock type 3, the kind
    // untouched and lock false.
    auto copyKind = [&] {
        if (!handed) return false;
        s.kind = key.commerce ? CallerSetup::Comercio : CallerSetup::Servico;
        return true;
    };
    switch (r->rule) {
    case OptionRule::CopyLock: s.lock = copyKind(); break;
    // The result is dropped, so the kind is preset without touching the lock. GERENCIA FISCAL
    // handed over with commerce true gives Comercio, and lock stays as CallerSetup starts it.
    case OptionRule::Copy: copyKind(); break;
    case OptionRule::CommerceLock: s.kind = CallerSetup::Comercio; s.lock = true; break;
    case OptionRule::ServiceLock: s.kind = CallerSetup::Servico; s.lock = true; break;
    case OptionRule::None: break;
    }
    return s;
}

// Reads the opener's controls by member name. The text of LBLFORMULARIO becomes the caller, and it
// has to equal the title later given to identifyCaller, or the values in the key are ignored.
viewer::HandOver handOverFrom(const ui::Form& opener) {
    viewer::HandOver h;
    h.caller = opener.memberText(QStringLiteral("LBLFORMULARIO"));
    h.state = QStringLiteral("INICIAR");   // opened for this screen, afresh
    // On a form without this button the cast gives null and commerce becomes false, which
    // identifyCaller reads as Servico.
    auto* opt = qobject_cast<QAbstractButton*>(opener.member(QStringLiteral("OPTTIPO_COMERCIO")));
    // Designated initialisers have to follow the order in which OpenerKey declares its members.
    h.key = viewer::RecordKey(OpenerKey{.commerce = opt && opt->isChecked(), .stockType = opener.memberText(QStringLiteral("LBLTE"))});
    return h;
}

QString stockTypeName(QObject* stockTypeLabel, bool comercio) {
    // The kind is tested first, so for a service product the label is not read at all. TP has a
    // fixed name, and only the remaining stock types reach the lookup.
    if (!comercio) return QStringLiteral("PRODUTOS DE SERVIÇO");
    if (ui::textOf(stockTypeLabel) == QLatin1String("TP")) return QStringLiteral("TODAS AS PEÇAS DO ESTOQUE");
    return OBTER_CAMPO_TEXTO(stockTypeLabel, QStringLiteral("ESTOQUEZTR_TIPO"), QStringLiteral("TE"), QStringLiteral("NOME_ESTOQUE"));
}

namespace {

// Makes a row that is matched against the operation, not the caller context. Left without a form,
// the row can still be found, but handBack returns false for it and writes nothing.
HandBackRow op(int row, const char* test, Pattern p, const QString& form = QString()) {
    return {row, false, QString::fromUtf8(test), p, form};
}

} // namespace

const QVector<HandBackRow>& handBackTable() {
    using P = Pattern;
    // The test texts are operations, which can differ from the opener's title: RELATORIO VIZOR
    // sets RELATORIOS VIZOR, which finds row 1 and so pattern A on kRelatorios. Row 50 is written
    // out in full because it tests the caller context, which op cannot express.
    static const QVector<HandBackRow> t = {
        op(1, "RELATORIOS VIZOR", P::A, kRelatorios),
        op(2, "RELATORIOS IBM", P::S),
        op(3, "CADASTRO RELPNFAMILIA", P::C),
        op(4, "RELATORIO PECA SERVIÇOSERV", P::S),
        op(5, "TRANSFERENCIA DE ESTOQUE", P::T),
        op(6, "CSTA RESTRIÇÃO", P::S),
        op(7, "RELATORIO RESTRIÇÃO", P::S),
        op(8, "GERENCIA FISCAL", P::S, kGerencia),
        op(9, "CONSULTA IBM", P::S),
        op(10, "RELATORIO COMPRA", P::S),
        op(11, "RELATORIO DMA", P::S),
        op(12, "PEDIDO FORNECEDOR", P::A),
        op(13, "CONSULTA DMA", P::S),
        op(14, "CSTA PROCESSOS COMPRA", P::S),
        op(15, "RELATORIO VENDA", P::S),
        op(16, "STATUS PEDIDO", P::S),
        op(17, "RELATORIO LOCACAO", P::S),
        op(18, "CSTA GERAL VENDA", P::S),
        op(19, "CSTA LOCAÇÃO", P::S),
        op(20, "CSTA VENDA PDCIA", P::S),
        op(21, "CSTA DO TECNICO", P::S),
        op(22, "RELATORIO DO TECNICO", P::S),
        op(23, "RELATORIO TECNICO", P::S),
        op(24, "RELATORIO PEÇA SERVIÇO", P::S),
        op(25, "RELATORIO PEÇA SERVIÇO1", P::V),
        op(26, "RELATORIO CTRLEPF", P::S),
        op(27, "NFe-PRODSERV", P::N),
        op(28, "RELATORIO FIN OCF", P::S),
        op(29, "RELATORIO FIN OCC", P::S),
        op(30, "RELATORIO FIN GERAL", P::S),
        op(31, "CST FIN OCF", P::S),
        op(32, "RELATORIO CADESTOQUE", P::S),
        op(33, "CST FIN OCC", P::S),
        op(34, "FICHA TECNICA", P::Z),
        op(35, "RMR ESTOQUE", P::M),
        op(36, "RME ESTOQUE", P::Z),
        op(37, "CADASTRO CODIGO FILHO", P::F),
        op(38, "CADASTRO PN_CLIENTE", P::A),
        op(39, "CADASTRO PN_FORNECEDOR", P::A),
        op(40, "RELATORIO ESTOQUE", P::S),
        op(41, "OCC-ORDEM DE COMPRA", P::A),
        op(42, "CRIAR OS", P::O),
        op(43, "CRIAR OS-ALTERAR", P::L),
        op(44, "CRIAR OS-NF", P::O),
        op(45, "PRENOTA", P::A),
        op(46, "EMBALAGEM", P::A),
        op(47, "LIVRO FISCAL ENTRADA", P::A),
        op(48, "LIVRO FISCAL SAIDA", P::A),
        op(49, "FISCAL CONTABILIDADE", P::A),
        {50, true, QStringLiteral("NFe-PRODSERV-RELNOTA"), P::R, QString()},
        op(51, "NFe-PRODUTOS", P::P),
        op(52, "RELATORIO CONTABIL", P::A),
        op(53, "CSTA FISCAL", P::A),
        op(54, "RELATORIO FISCAL", P::A),
        op(55, "RELATORIO FATURAMENTO", P::A),
        op(56, "FATURAMENTO SERVICO", P::S),
        op(57, "ENVIO-CTRLEPF", P::S),
    };
    return t;
}

// Each row here names its form, so handBack can write to it whenever that form is loaded.
const QVector<HandBackRow>& ownScreensHandBackTable() {
    using P = Pattern;
    // Each takes the product the way its own product lookup leaves it: the report
    // console of the quality control shows no search button after a lookup; the
    // workstation also keeps the product's family.
    static const QVector<HandBackRow> t = {
        {1, true, QStringLiteral("VELDO-OS"), P::SF, QStringLiteral("MORVAN_FRMVELDO_ORDEMSERVICO")},
        {2, true, QStringLiteral("RELATORIO VELDO"), P::A, QStringLiteral("MORVAN_FRMCSTRELESTATISTICA")},
        {3, true, QStringLiteral("ANALISE FALHA"), P::S, QStringLiteral("MORVAN_FRMANALISEFALHA")},
        {4, true, QStringLiteral("RMR RECBTO"), P::S, QStringLiteral("VIZOR_FRMPSS_RMR")},
        {5, true, QStringLiteral("VIZOR-RME"), P::S, QStringLiteral("VIZOR_FRMPSS_RME")},
        {6, true, QStringLiteral("CSTA RELESTOQUE"), P::S, QStringLiteral("ESTOQUE_FRMCSTA_RELESTOQUE")},
    };
    return t;
}

// Null means that no row fits. A row that is found does not yet promise a hand-back, since its
// form may be empty or not loaded; the result of handBack tells.
const HandBackRow* findHandBack(const QString& operation, const QString& callerContext) {
    for (const HandBackRow& r : handBackTable())
        if ((r.testsContext ? callerContext : operation) == r.test) return &r;
    // These rows are matched on the caller context without looking at testsContext. They come
    // second, so a row of the main table wins when both would fit.
    for (const HandBackRow& r : ownScreensHandBackTable())
        if (callerContext == r.test) return &r;
    return nullptr;
}

// The order of the list is the order of execution, so values that a Run entry may need must stand
// before it. In a Copy the second name is the member of the calling form and the third is a key of
// valueOf; they often look alike but are not interchangeable.
QVector<Write> writesOf(Pattern p) {
    using W = Write;
    // The + on vectors returns a new vector, so these shared pieces stay unchanged and each case
    // can combine them freely.
    const QVector<Write> four = {
        {W::Copy, QStringLiteral("LBLCODIGO"), QStringLiteral("LBLCODIGO")},
        {W::Copy, QStringLiteral("LBLCODPROD"), QStringLiteral("LBLCODPROD")},
        {W::Copy, QStringLiteral("LBLPRODUTO"), QStringLiteral("LBLPRODUTO")},
        {W::Copy, QStringLiteral("LBLPNCLIENTE"), QStringLiteral("LBLPNCLIENTE")},
    };
    const QVector<Write> faces = {
        {W::Hide, QStringLiteral("FRAPRODUTO"), {}},
        {W::Show, QStringLiteral("FRAPRODUTO_SELECIONADO"), {}},
    };
    const Write search{W::Show, QStringLiteral("BTPESQUISAR"), {}};
    switch (p) {
    case Pattern::A: return four + faces;
    case Pattern::S: return four + faces + QVector<Write>{search};
    case Pattern::SF:
        return four + QVector<Write>{{W::Copy, QStringLiteral("LBLcFamProd"), QStringLiteral("LBLcFamProd")}} + faces +
               QVector<Write>{search};
    case Pattern::C:
        // LBLcPARTN is filled and the frames are switched before CARREGAR_FAMILIA, which comes
        // last so that it runs on a form already holding the product.
        return four + QVector<Write>{{W::Copy, QStringLiteral("LBLcPARTN"), QStringLiteral("LBLcPARTN")}} + faces +
               QVector<Write>{{W::Show, QStringLiteral("BTSALVAR"), {}},
                              {W::Show, QStringLiteral("FRAFAMILIA"), {}},
                              {W::Run, QStringLiteral("CARREGAR_FAMILIA"), {}}};
    case Pattern::T:
        // Takes three of the four usual copies: LBLPNCLIENTE is left out, and LBLQTD_ATUAL goes
        // into LBLQTDE.
        return QVector<Write>{four[0], four[1], four[2], {W::Copy, QStringLiteral("LBLQTDE"), QStringLiteral("LBLQTD_ATUAL")}} + faces +
               QVector<Write>{{W::Show, QStringLiteral("BTSALVAR"), {}}};
    case Pattern::V:
        // The usual four values go to members ending in _SERV, and the frames carry that ending
        // too, so neither four nor faces can be reused. The search button is the same as
        // elsewhere.
        return {{W::Copy, QStringLiteral("LBLCODIGO_SERV"), QStringLiteral("LBLCODIGO")},
                {W::Copy, QStringLiteral("LBLCODPROD_SERV"), QStringLiteral("LBLCODPROD")},
                {W::Copy, QStringLiteral("LBLPRODUTO_SERV"), QStringLiteral("LBLPRODUTO")},
                {W::Copy, QStringLiteral("LBLPNCLIENTE_SERV"), QStringLiteral("LBLPNCLIENTE")},
                {W::Hide, QStringLiteral("FRAPRODUTO_SERV"), {}},
                {W::Show, QStringLiteral("FRAPRODUTO_SELECIONADO_SERV"), {}},
                search};
    case Pattern::N:
        // FRAPRODUTO is not hidden in this pattern, so the list shows FRAPRODUTO_SELECIONADO by
        // itself and does not add faces.
        return four + QVector<Write>{{W::Copy, QStringLiteral("LBLNCM"), QStringLiteral("LBLNCM")},
                                     {W::Copy, QStringLiteral("LBLuCom"), QStringLiteral("LBLuCom")},
                                     {W::Copy, QStringLiteral("LBLuTrib"), QStringLiteral("LBLuTrib")},
                                     {W::Copy, QStringLiteral("LBLSTATUS_SITPECA"), QStringLiteral("LBLSTATUS_SITPECA")},
                                     {W::Copy, QStringLiteral("LBLSPE"), QStringLiteral("LBLSPE")},
                                     {W::Show, QStringLiteral("FRAPRODUTO_SELECIONADO"), {}}};
    case Pattern::R:
        // The values of pattern N without LBLSPE, three of them under other target names: LBLNCM,
        // for one, goes into LBLNCN_PROD. Both frames are switched here.
        return four + QVector<Write>{{W::Copy, QStringLiteral("LBLNCN_PROD"), QStringLiteral("LBLNCM")},
                                     {W::Copy, QStringLiteral("LBLuComPROD"), QStringLiteral("LBLuCom")},
                                     {W::Copy, QStringLiteral("LBLuTribPROD"), QStringLiteral("LBLuTrib")},
                                     {W::Copy, QStringLiteral("LBLSTATUS_SITPECA"), QStringLiteral("LBLSTATUS_SITPECA")}} +
               faces;
    case Pattern::P:
        return four + QVector<Write>{{W::Copy, QStringLiteral("LBLCLASSEFISCAL"), QStringLiteral("LBLNCM")},
                                     {W::Copy, QStringLiteral("LBLuCom"), QStringLiteral("LBLuCom")},
                                     {W::Copy, QStringLiteral("LBLuTrib"), QStringLiteral("LBLuTrib")}} +
               faces;
    case Pattern::M:
        // The code goes into the window title and not into a label, so the target is empty. The
        // other three copies are taken from four by index, which ties this line to the order of
        // that list.
        return QVector<Write>{{W::Caption, QString(), QStringLiteral("LBLCODIGO")}, four[1], four[2], four[3]} + faces;
    case Pattern::F:
        // The code is written twice, to LBLCODIGO and to TXTCODPECA, and the search option is set
        // before EXIBIR_TELA_PRODUTO runs. The frames are switched after that call, so the
        // visibility given here stands over whatever the call sets. The last two entries empty
        // their fields.
        return {four[0],
                {W::Copy, QStringLiteral("TXTCODPECA"), QStringLiteral("LBLCODIGO")},
                four[1], four[2], four[3],
                {W::Set, QStringLiteral("OPTBUSCA_CODIGO"), QStringLiteral("True")},
                {W::Run, QStringLiteral("EXIBIR_TELA_PRODUTO"), {}},
                faces[0], faces[1],
                {W::Hide, QStringLiteral("FRACODIGO_AJUDA"), {}},
                {W::Show, QStringLiteral("FRACODIGO_FILHO"), {}},
                {W::Set, QStringLiteral("LBLcCODF"), QString()},
                {W::Set, QStringLiteral("TXTDESCRICAO"), QString()}};
    case Pattern::O: return four + faces + QVector<Write>{{W::Show, QStringLiteral("BTCARREGARPRODUTO"), {}}};
    case Pattern::L:
        // Only LBLCODPROD is copied. LBLPROCESSO must read ALTERAR before EXIBIR_TELA_PRODUTO
        // runs, so the call finds both values in place.
        return {four[1], {W::Set, QStringLiteral("LBLPROCESSO"), QStringLiteral("ALTERAR")}, {W::Run, QStringLiteral("EXIBIR_TELA_PRODUTO"), {}}};
    // An empty list: with its form loaded, handBack would still return true, having written
    // nothing.
    case Pattern::Z: return {};
    }
    return {};
}

namespace {

QString valueOf(const PickedProduct& p, const QString& source) {
    // Maps a source name to the member of PickedProduct that holds it, so a new source needs an
    // entry here before writesOf can use it. The names are case-sensitive, and the table is built
    // once.
    static const QHash<QString, QString PickedProduct::*> fields = {
        {QStringLiteral("LBLCODPROD"), &PickedProduct::codprod},
        {QStringLiteral("LBLCODIGO"), &PickedProduct::codigo},
        {QStringLiteral("LBLPRODUTO"), &PickedProduct::produto},
        {QStringLiteral("LBLPNCLIENTE"), &PickedProduct::pnCliente},
        {QStringLiteral("LBLcPARTN"), &PickedProduct::cPartn},
        {QStringLiteral("LBLQTD_ATUAL"), &PickedProduct::qtdAtual},
        {QStringLiteral("LBLNCM"), &PickedProduct::ncm},
        {QStringLiteral("LBLuCom"), &PickedProduct::uCom},
        {QStringLiteral("LBLuTrib"), &PickedProduct::uTrib},
        {QStringLiteral("LBLSTATUS_SITPECA"), &PickedProduct::situacao},
        {QStringLiteral("LBLSPE"), &PickedProduct::spe},
        {QStringLiteral("LBLcFamProd"), &PickedProduct::cFamProd},
    };
    const auto it = fields.constFind(source);
    // A misspelt source stops with an error and does not blank the target. Writes made before it
    // stay on the form.
    if (it == fields.constEnd()) throw ui::RuntimeError(QStringLiteral("valor do produto desconhecido: ") + source);
    return p.*(*it);
}

// Gives null both for a member the form does not have and for one that is not a widget, so the
// caller needs a single test.
QWidget* widgetOf(ui::Form* form, const QString& name) { return qobject_cast<QWidget*>(form->member(name)); }

} // namespace

bool handBack(const HandBackRow& row, const PickedProduct& product) {
    // False means that nothing was written, because the row names no form or the form is not
    // loaded. True means only that the form was found, not that each write reached a member.
    if (row.form.isEmpty()) return false;
    ui::Form* form = ui::Forms::loaded(row.form);
    if (!form) return false;
    // A member the calling form does not carry is left out: the form takes what it has.
    for (const Write& w : writesOf(row.pattern)) {
        QObject* m = w.target.isEmpty() ? nullptr : form->member(w.target);
        switch (w.op) {
        case Write::Copy:
            // The value is looked up only when the target exists, so an unknown source goes
            // unnoticed on a form without that member.
            if (m) ui::setTextOf(m, valueOf(product, w.source));
            break;
        case Write::Caption: form->setWindowTitle(valueOf(product, w.source)); break;
        case Write::Show:
        case Write::Hide:
            if (QWidget* wd = widgetOf(form, w.target)) wd->setVisible(w.op == Write::Show);
            break;
        case Write::Set:
            // A checkable button is switched on whatever the source says, so Set cannot switch one
            // off. Other members take the source as text: LBLPROCESSO gets ALTERAR, and a null
            // source empties the field.
            if (auto* b = qobject_cast<QAbstractButton*>(m); b && b->isCheckable()) b->setChecked(true);
            else if (m) ui::setTextOf(m, w.source);
            break;
        case Write::Run:
            // The meta-object knows only slots, signals and invokable methods, listed by
            // signature, hence the added parentheses as in CARREGAR_FAMILIA(). Testing first lets
            // a form without the method pass quietly. When the form lives in the calling thread
            // the call is direct and finishes before the next write, which the order in pattern F
            // relies on.
            if (form->metaObject()->indexOfMethod((w.target + QStringLiteral("()")).toLatin1().constData()) >= 0)
                QMetaObject::invokeMethod(form, w.target.toLatin1().constData());
            break;
        }
    }
    return true;
}

} // namespace picker
