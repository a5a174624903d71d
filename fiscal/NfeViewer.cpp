/*
 * Builds the screen of one NF-e from tables whose rows are marked with the viewers they belong to,
 * loads the record into it and answers its buttons. The constructor takes the rows of its own kind
 * and works outside in: strips, frames, contents, grids, then handlers, since each step looks up
 * what an earlier one made. readRecord() then runs the kind's statement and fills the labels, and
 * beforePlan() and afterPlan() adjust them around the page plan. The statement and bindings are
 * built once per kind and shared by its screens. The SQL fragments at the end are joined by
 * parts() into such statements.
 */
#include "fiscal/NfeViewer.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE.h"
#include "fiscal/FISCAL_SUBFRMDETALHE_RAZAO.h"
#include "fiscal/NfeSheets.h"
#include "fiscal/NfeViewerLayout.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

#include <iterator>
#include <optional>

// Placed left to right in steps of 1220 twips from 120, so the XML button lands at 6220 + 1220 =
// 7440. Without it that place stays empty and BtSair keeps its own at 10680.
QList<viewer::ScreenButton> NfeViewer::buttons(viewer::ScreenButton::Shows printing, bool xml) {
    using S = viewer::ScreenButton::Shows;
    // One tip serves three buttons: BTRPROD, BTFEF and BTFFD.
    const QString product = QStringLiteral("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    // The buttons given kNoAction get no handler in this class. BTRPROD, BTFEF and BTFFD carry an
    // empty text instead and are wired by name in the constructor, so renaming one here means
    // renaming it there and in the print commands.
    QList<viewer::ScreenButton> b = {
        {QStringLiteral("BTPDF"), QStringLiteral("&PDF"), QStringLiteral("GERA O ARQUIVO PDF DA NOTA FISCAL"), printing, nfeviewers::kNoAction, 120, 60},
        {QStringLiteral("BTRPROD"), QStringLiteral("Rprod"), product, printing, QString(), 1340, 60},
        {QStringLiteral("BTAJUDA"), QStringLiteral("AJUDA"), QString(), S::Always, nfeviewers::kNoAction, 2560, 60},
        {QStringLiteral("BTFEF"), QStringLiteral("Ficha AEF"), product, printing, QString(), 3780, 60},
        {QStringLiteral("BTFFD"), QStringLiteral("FFD"), product, S::Record, QString(), 5000, 60},
        {QStringLiteral("BTDANFE"), QStringLiteral("DANFE"), QStringLiteral("IMPRIMI A DANFE DA NOTA FISCAL"), printing, nfeviewers::kNoAction, 6220, 60},
    };
    if (xml)
        b << viewer::ScreenButton{QStringLiteral("BTXML"), QStringLiteral("&XML"), QStringLiteral("GERA O ARQUIVO XML DA NOTA FISCAL"), printing,
                                  nfeviewers::kNoAction, 7440, 60};
    b << viewer::ScreenButton{QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10680, 60};
    return b;
}

namespace {

using Kind = NfeViewer::Kind;
using nfeviewers::Page;
namespace pages = nfeviewers::pages;

// The viewers a row of the table below belongs to.
enum : unsigned { kOut = 1, kIn = 2, kThird = 4, kAll = 7 };
// Ties Kind to the masks above by position: OwnOutgoing is 0 and gives 1 (kOut), OwnIncoming gives
// 2 (kIn), Received gives 4 (kThird). Reordering Kind would hand each viewer another one's rows.
unsigned bit(Kind k) { return 1u << unsigned(k); }

// A strip on a page of the main strip, filling it.
struct Strip {
    // A mask, so one row can serve several viewers. A strip may have several rows, but their masks
    // must not overlap: two matching rows would build it twice and the member would keep the
    // second.
    unsigned viewers;
    // Where the constructor stores the built strip. With no row for a viewer the member stays
    // null, as TABCOMPRA does on the outgoing one.
    ui::TabStrip* NfeViewer::*member;
    // Counted from 0 in the list mainPages() gives for the same viewer, so inserting a page there
    // shifts the numbers here.
    int page;
    const char* name;
    QList<Page> pages;
};
// A grid on a frame of the pages, placed in twips.
struct Place {
    ui::FlexGrid* NfeViewer::*member;
    const char* name;
    // Must name a frame this viewer really builds, either a page's frame from the strips or one of
    // the inner frames.
    const char* frame;
    int left, top, width, height;
};
struct Grid {
    unsigned viewers;
    Place place;
};
// A frame within the pages' frames.
struct Frame {
    unsigned viewers;
    FormFrame::Control control;
};
// How a viewer's buttons behave: the items grid's member (none: the grid shows the RMX
// document layout), the party detail's contexts, the buttons that rest, the cancel button's
// tip; the label the plan reads as "0" when the record left it empty; whether a cancelled or
// refused NF-e paints its identification frame red.
struct Behaviour {
    // Null on the outgoing viewer, and GRIDPEDIDO_Click() tests for that before calling it.
    const items::Member& (*items)();
    // Context text handed to the party detail form. BTDESTINATARIO and BTEMITENTE open the same
    // form, and only this text and the issuer's tell the two calls apart.
    const char* recipient;
    const char* issuer;
    // One control name per viewer. The constructor looks it up without a test, so the viewer must
    // have a control of that name.
    const char* resting;
    bool cancelTip;
    const char* zeroWhenEmpty;
    bool paintsCancelled;
};

// The order fixes the numbers used in strips(): 0 holds TABDADOS, 1 TABPRENOTA, 3 TABPRODUTO, 5
// TABFIN and 6 TABCOMPRA. On the outgoing viewer 6 is the industry page, which has no inner strip.
// The two own viewers have ten pages, the received one nine.
QList<Page> mainPages(Kind k) {
    const Page nf(QStringLiteral("Nota Fiscal")), pre(QStringLiteral("PreNota")), items(QStringLiteral("Produto(s)")),
        money(QStringLiteral("Financeiro")), purchase(QStringLiteral("Compra"));
    switch (k) {
    case Kind::OwnOutgoing:
        return {nf, pre, {QStringLiteral("Dest Emit"), QStringLiteral("FRADESTINATARIO")}, items, pages::fiscalTotal, money,
                {QStringLiteral("Industria"), QStringLiteral("FRAINDUSTRIA"), QStringLiteral("MAO DE OBRA / INSUMOS")}, pages::transportControls,
                pages::additional, {QStringLiteral("Ctrl E/S"), QStringLiteral("FRACONTROLE")}};
    case Kind::OwnIncoming:
        return {nf, pre, {QStringLiteral("Emit Dest"), QStringLiteral("FRADESTINATARIO")}, items, pages::fiscalTotal, money, purchase,
                pages::transport, pages::additional, {QStringLiteral("Ctrl R"), QStringLiteral("FRACONTROLE")}};
    // Leaves the switch for the return below, which is also where a kind without a case of its own
    // would end up.
    case Kind::Received:
        break;
    }
    return {nf, pre, {QStringLiteral("Emit-Dest"), QStringLiteral("FRADESTINATARIO")}, items, pages::fiscalTotal, money, purchase, pages::transport,
            {QStringLiteral("Dados Ad"), QStringLiteral("FRADADOSAD"), QStringLiteral("Dados Adicionais-Fisco-Contribuinte")}};
}

// The inner strips, each viewer's in the order they are built.
const QList<Strip>& strips() {
    // Page frames differ in name between viewers even where the captions are close. The payment
    // detail of the received viewer is FRAFIN_DETPGTO, and ownGrids() has to place GRIDINFOPag by
    // that same name.
    static const QList<Strip> t = {
        {kOut | kIn, &NfeViewer::TABDADOS, 0, "TABDADOS", {pages::document, pages::referencesShort, pages::details, pages::correction}},
        {kThird, &NfeViewer::TABDADOS, 0, "TABDADOS", {pages::document, pages::references, pages::correction}},
        {kOut, &NfeViewer::TABPRENOTA, 1, "TABPRENOTA",
         {pages::preNote, pages::rmx, {QStringLiteral("RelFat"), QStringLiteral("FRAPRENOTA_RELFAT"), QStringLiteral("FATURAMENTO FISCAL")},
          pages::arqLf, pages::arqSf}},
        {kIn, &NfeViewer::TABPRENOTA, 1, "TABPRENOTA", {pages::preNote, pages::rmr, pages::rmerc, pages::arqLf, pages::arqSf}},
        {kThird, &NfeViewer::TABPRENOTA, 1, "TABPRENOTA",
         {pages::preNote, pages::rmr, pages::rmerc, {QStringLiteral("Entrada Fiscal XML"), QStringLiteral("FRAPRENOTA_ENTRADAXML")}, pages::arqLf,
          pages::arqSf}},
        {kAll, &NfeViewer::TABPRODUTO, 3, "TABPRODUTO", {pages::orderLines, pages::noteLines}},
        {kOut, &NfeViewer::TABFIN, 5, "TABFIN",
         {pages::billing, pages::values, pages::payment, pages::paymentDetail, {QStringLiteral("Ordem  de Compra"), QStringLiteral("FRAFIN_OCC_SEL")}}},
        {kIn, &NfeViewer::TABFIN, 5, "TABFIN", {pages::expense, pages::values, pages::payment, pages::paymentDetail, QStringLiteral("OCF")}},
        {kThird, &NfeViewer::TABFIN, 5, "TABFIN",
         {pages::expense, pages::values, pages::payment,
          {QStringLiteral("Detalhe Pagamento"), QStringLiteral("FRAFIN_DETPGTO"), QStringLiteral("COBRANÇA")}, QStringLiteral("OCF")}},
        {kIn, &NfeViewer::TABCOMPRA, 6, "TABCOMPRA",
         {{QStringLiteral("Compra"), QStringLiteral("FRACOMPRA_AQUISICAO"), QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR")},
          {QStringLiteral("PCFOR"), QStringLiteral("FRACOMPRA_PCFOR")}}},
        {kThird, &NfeViewer::TABCOMPRA, 6, "TABCOMPRA", {QStringLiteral("Compra"), QStringLiteral("PCFOR")}},
    };
    return t;
}

// The frames within the pages' frames, beside the inner frames all have; each viewer's in the
// order they are built.
const QList<Frame>& frames() {
    using K = FormFrame::Kind;
    const QString collection = QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"), order = QStringLiteral("Ordem de Compra");
    // The purchase-order frames go straight onto a page of TABFIN, addressed by strip and index,
    // because the OCF page of the incoming and received viewers is listed with a caption and no
    // frame name.
    const QString fin = QStringLiteral("TABFIN/4"), transport = QStringLiteral("FRATRANSPORTE"), carrier = QStringLiteral("FRATRANSPORTADORA");
    // FRACOLETA sits inside FRATRANSPORTADORA on the own viewers, so its place there is relative
    // to that frame and its parent is listed first. On the received viewer both sit on
    // FRATRANSPORTE: the carrier ends at 1900 + 1400 = 3300 and FRACOLETA starts at 3420.
    static const QList<Frame> t = {
        {kIn, {K::Frame, QStringLiteral("FRAFIN_OCF_SEL"), fin, 60, 60, 11280, 1300, QStringLiteral("Ordem de Compra - OCF")}},
        {kThird, {K::Frame, QStringLiteral("FRAFIN_OCF_SEL"), fin, 60, 60, 11280, 1300, order}},
        {kIn | kThird, {K::Frame, QStringLiteral("FRAFIN_OCF"), fin, 60, 1500, 11280, 4860, order}},
        {kOut, {K::Frame, QStringLiteral("FRAFIN_OCC"), fin, 60, 1500, 11240, 4900, QStringLiteral("Relação de Ordem de Compras")}},
        {kOut, {K::Frame, carrier, QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS"), 120, 120, 11000, 2900, QString()}},
        {kIn, {K::Frame, carrier, transport, 120, 1000, 11000, 3000, QString()}},
        {kThird, {K::Frame, carrier, transport, 120, 1900, 11000, 1400, QString()}},
        {kOut, {K::Frame, QStringLiteral("FRACOLETA"), carrier, 120, 2000, 10760, 780, collection}},
        {kIn, {K::Frame, QStringLiteral("FRACOLETA"), carrier, 120, 1500, 10760, 780, collection}},
        {kThird, {K::Frame, QStringLiteral("FRACOLETA"), transport, 120, 3420, 11000, 800, collection}},
    };
    return t;
}

// The grids every viewer has.
const QList<Place>& commonGrids() {
    // Two grids share FRAPRODUTOS_ARQPEDIDO: GRIDPEDIDO ends at 300 + 1800 = 2100 and GRIDRELDADOS
    // starts at 2180. Making the first taller means moving the second.
    static const QList<Place> t = {
        {&NfeViewer::GRIDRefDF, "GRIDRefDF", "FRADADOSNFe_REF", 120, 300, 11000, 5800},
        {&NfeViewer::GRIDCCe, "GRIDCCe", "FRACCe_CARTAS", 120, 300, 10700, 4100},
        {&NfeViewer::GRIDRELNOTA_ARQSF, "GRIDRELNOTA_ARQSF", "FRAPRENOTA_ARQSF", 120, 1000, 11000, 5100},
        {&NfeViewer::GRIDPEDIDO, "GRIDPEDIDO", "FRAPRODUTOS_ARQPEDIDO", 120, 300, 11000, 1800},
        {&NfeViewer::GRIDRELDADOS, "GRIDRELDADOS", "FRAPRODUTOS_ARQPEDIDO", 120, 2180, 11000, 1700},
        {&NfeViewer::GRIDRELNOTA, "GRIDRELNOTA", "FRAPRODUTOS_RELNOTA", 120, 300, 11000, 5800},
    };
    return t;
}

// The grids of some of them, or placed apart on one.
const QList<Grid>& ownGrids() {
    // As with the strips, a grid listed more than once must have masks that do not overlap.
    // GRIDESPECIEVOL on the incoming viewer starts at 4100, just below the carrier frame, which
    // ends at 1000 + 3000 = 4000.
    static const QList<Grid> t = {
        {kIn | kThird, {&NfeViewer::GRIDRMERC, "GRIDRMERC", "FRAPRENOTA_RMERC", 120, 2400, 11000, 3700}},
        {kOut, {&NfeViewer::GRIDRELFAT, "GRIDRELFAT", "FRAPRENOTA_RELFAT", 120, 1000, 11000, 5100}},
        {kOut | kThird, {&NfeViewer::GRIDPAGAMENTO, "GRIDPAGAMENTO", "FRAFIN_PAGTO", 120, 3300, 11000, 2800}},
        {kIn, {&NfeViewer::GRIDPAGAMENTO, "GRIDPAGAMENTO", "FRAFIN_PAGTO", 120, 3400, 11000, 2700}},
        {kOut | kIn, {&NfeViewer::GRIDINFOPag, "GRIDINFOPag", "FRAFIN_DETPAGTO", 120, 300, 11000, 5800}},
        {kThird, {&NfeViewer::GRIDINFOPag, "GRIDINFOPag", "FRAFIN_DETPGTO", 120, 300, 11000, 5800}},
        {kIn | kThird, {&NfeViewer::GRIDOCF, "GRIDOCF", "FRAFIN_OCF", 120, 300, 11000, 4400}},
        {kIn, {&NfeViewer::GRIDRELPCFOR, "GRIDRELPCFOR", "FRACOMPRA_PCFOR", 120, 300, 11000, 5800}},
        {kOut, {&NfeViewer::GRIDMAODEOBRA, "GRIDMAODEOBRA", "FRAINDUSTRIA", 120, 300, 11000, 2900}},
        {kOut, {&NfeViewer::GRIDINSUMO, "GRIDINSUMO", "FRAINDUSTRIA", 120, 3300, 11000, 2900}},
        {kOut, {&NfeViewer::GRIDESPECIEVOL, "GRIDESPECIEVOL", "FRAEXIBIR_TRANSPORTE_CTRLS", 120, 3900, 11000, 2300}},
        {kIn, {&NfeViewer::GRIDESPECIEVOL, "GRIDESPECIEVOL", "FRATRANSPORTE", 120, 4100, 9160, 2200}},
    };
    return t;
}

// Indexed directly by Kind with no bounds test, so a new kind needs its row here, in the same
// position, before any viewer of that kind is built.
const Behaviour& behaviour(Kind k) {
    // In the order of Kind. The outgoing one's item rows are in the RMX document layout; no
    // billing reads as billing 0 there, no status as status 0 on the incoming one.
    static const Behaviour t[] = {
        {nullptr, "DESTINATARIO-NFe PROPRIO-SAIDA", "EMITENTE-NFe PROPRIO-SAIDA", "BTCTRLES", true, "LBLnFat", true},
        {&items::incomingOrderGrid, "DESTINATARIO-NFe PROPRIO-ENTRADA", "EMITENTE-NFe PROPRIO-ENTRADA", "BTCTRLES", true, "LBLSPK", true},
        {&items::orderGrid, "DESTINATARIO-NFe TERCEIRO-DESTINATARIO", "EMITENTE-NFe TERCEIRO-EMITENTE", "BTTRANSPORTE", false, nullptr, false},
    };
    return t[int(k)];
}

} // namespace

// The statement and bindings are kept as function pointers and not called here; record() calls
// them when first asked.
NfeViewer::NfeViewer(const Profile& p)
    : viewer::RecordScreen(p.screen), m_kind(p.kind), m_statement(p.statement), m_bindings(p.bindings) {
    const unsigned mine = bit(p.kind);
    nfeviewers::Strips built;
    TABGERAL = built.main(this, mainPages(p.kind));
    // The main strip has to exist already, because each inner strip is built on one of its pages.
    for (const Strip& s : strips())
        if (s.viewers & mine) this->*s.member = built.inner(TABGERAL, s.page, QString::fromLatin1(s.name), s.pages);
    // Read only after the strips are built, so that the list holds the frames gathered while
    // building them. The frames of the table follow, since they name those as their parents.
    QList<FormFrame::Control> inner = built.frames + nfelayout::innerFrames(QStringLiteral("Carta de Correção"));
    for (const Frame& f : frames())
        if (f.viewers & mine) inner << f.control;
    setControls(inner);
    // The page contents come second because they are placed in the frames created just above.
    setControls(p.controls);
    nfelayout::wrapAdditionalData(this);
    // Stores each grid in the member its row names. It runs after both setControls() calls, when
    // the frames it looks up exist.
    const auto place = [this](const Place& g) { this->*g.member = nfelayout::pageGrid(this, g.name, g.frame, g.left, g.top, g.width, g.height); };
    for (const Place& g : commonGrids()) place(g);
    for (const Grid& g : ownGrids())
        if (g.viewers & mine) place(g.place);

    // From here on the controls are looked up by name and GRIDPEDIDO is used, so this part cannot
    // move above the building of the controls and grids.
    const Behaviour& b = behaviour(p.kind);
    const QString resting = QString::fromLatin1(b.resting);
    TESRON_ON(Click, GRIDPEDIDO);
    for (const char* sheet : {"BTRPROD", "BTFEF", "BTFFD"}) {
        // The handler captures its own copy of the name, as it runs long after this loop has
        // ended.
        const QString name = QString::fromLatin1(sheet);
        button(name)->Click = [this, name] { nfesheets::press(this, name); };
    }
    const QList<std::pair<const char*, void (NfeViewer::*)()>> clicks = {
        {"BTANULARSEL", &NfeViewer::BTANULARSEL_Click}, {"BTDETALHAR", &NfeViewer::BTDETALHAR_Click},
        {"BTTRANSPORTE", &NfeViewer::BTTRANSPORTE_Click}, {"BTDESTINATARIO", &NfeViewer::BTDESTINATARIO_Click},
        {"BTEMITENTE", &NfeViewer::BTEMITENTE_Click}};
    // Leaves the resting button without a handler. BTCTRLES is not among the five, so the own
    // viewers wire all of them; the received viewer skips BTTRANSPORTE and wires four. The handler
    // is captured under a new name because a structured binding cannot be captured directly before
    // C++20.
    for (const auto& [name, handler] : clicks)
        if (resting != QLatin1String(name)) control<ui::CommandButton>(QString::fromLatin1(name))->Click = [this, h = handler] { (this->*h)(); };
    if (b.cancelTip)
        control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    ui::rest(control<QWidget>(resting), nfeviewers::kNoAction);
    setRecordFrames({control<QWidget>(QStringLiteral("FRASTATUS_VANTORIS"))});
}

// Call it after the constructor has run, as it passes the strips built there. TABCOMPRA is not
// among them: it is null on the outgoing viewer.
void NfeViewer::planPages(viewer::TabPlan rows, QList<QWidget*> alwaysHidden) {
    setPlan(std::move(rows), std::move(alwaysHidden), {TABGERAL, TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN});
}

// Works on the label itself, so the zero is also what the screen shows. On the outgoing viewer an
// empty LBLnFat becomes "0", while a filled one is left alone; the received viewer names no label
// and nothing changes.
void NfeViewer::beforePlan() {
    const char* label = behaviour(m_kind).zeroWhenEmpty;
    if (label && cap(QString::fromLatin1(label)).isEmpty()) setCap(QString::fromLatin1(label), QStringLiteral("0"));
}

void NfeViewer::afterPlan() {
    if (behaviour(m_kind).paintsCancelled) nfeviewers::paintCancelled(this);
}

// The counterpart of the lock in readRecord(), which only ever disables the combo. Without this
// call a lock set by one record would last into the next.
void NfeViewer::unlockEmission() { control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"))->setEnabled(true); }

// The cache is static and indexed by kind, so the first screen of a kind builds the record and
// later ones reuse it, whatever their own profile holds. The array has one slot per Kind and must
// grow with it. The reference returned stays valid after the screen is gone.
const viewer::Record& NfeViewer::record() const {
    static std::optional<viewer::Record> records[3];
    std::optional<viewer::Record>& r = records[int(m_kind)];
    if (!r) {
        r.emplace();
        r->sql = m_statement();
        r->bindings = m_bindings();
        // These four party labels are marked as filled by the viewer itself and not by the
        // bindings.
        r->owned = {QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("LBLEMITENTE")};
    }
    return *r;
}

// The keys are bound by position, so their order must follow the placeholders of the statement. A
// statement passed in `sql` is still written through the bindings of record() and therefore has to
// return every column they read, along with tpEmis and TIPODE_EMISSAONFe.
bool NfeViewer::readRecord(const QList<qint64>& keys, const std::function<void(const db::Recordset&)>& took, const QString& sql) {
    db::Params params;
    for (qint64 k : keys) params << k;
    db::ConnectionScope conn(QStringLiteral("VANTORIS"));
    const db::Recordset rs(sql.isEmpty() ? record().sql : sql, params);
    // Leaves before any label is written, so without a row the screen keeps what it showed and
    // `took` is not called.
    if (rs.EOF_()) return false;
    viewer::fill(this, record(), rs);
    // Both the code and its text must be there. A row with a code but no text leaves the combo as
    // it was.
    if (!rs[QStringLiteral("tpEmis")].isNull() && !rs[QStringLiteral("TIPODE_EMISSAONFe")].isNull())
        control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"))->setEnabled(false);
    // Runs after the labels are filled, so `took` can read them or write over them. The row and
    // the connection last only until this function returns, so it must copy what it wants to keep.
    took(rs);
    return true;
}

// The outgoing viewer takes the else branch, as its row has no items member; the other two pass
// the member of their own order grid.
void NfeViewer::GRIDPEDIDO_Click() {
    proc(QStringLiteral("GRIDPEDIDO_Click"), [this] {
        if (const auto items = behaviour(m_kind).items) nfeviewers::clickItem(this, items());
        else nfeviewers::selectItem(this, GRIDPEDIDO);
    });
}

void NfeViewer::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] { nfeviewers::dropSelection(this); });
}

void NfeViewer::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        // LBLIDpRNF must be filled for the detail to open; while it is empty the click does
        // nothing.
        if (cap(QStringLiteral("LBLIDpRNF")).isEmpty()) return;
        nfeviewers::openDetail<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS>(this, LBLFORMULARIO->Caption());
    });
}

// Not wired on the received viewer, where this button rests.
void NfeViewer::BTTRANSPORTE_Click() {
    proc(QStringLiteral("BTTRANSPORTE_Click"),
         [this] { nfeviewers::openDetail<FISCAL_FRMNFe_ANEXO_DETALHE_TRANSPORTE>(this, LBLFORMULARIO->Caption()); });
}

void NfeViewer::BTDESTINATARIO_Click() {
    proc(QStringLiteral("BTDESTINATARIO_Click"),
         [this] { nfeviewers::openDetail<FISCAL_SUBFRMDETALHE_RAZAO>(this, QString::fromLatin1(behaviour(m_kind).recipient)); });
}

void NfeViewer::BTEMITENTE_Click() {
    proc(QStringLiteral("BTEMITENTE_Click"),
         [this] { nfeviewers::openDetail<FISCAL_SUBFRMDETALHE_RAZAO>(this, QString::fromLatin1(behaviour(m_kind).issuer)); });
}

namespace nfesql {

// The fragments keep the result at one row per book row where a table can hold several: the join
// picks the smallest key in a subquery. With active transport rows 7 and 9 for one note, T is row
// 7 alone, where a plain join on NR_FISCAL would return the note twice. Being left joins, they
// keep the note when nothing matches and give nulls.
QString parts(std::initializer_list<Part> list) {
    // In the order of Part.
    static constexpr const char* texts[] = {
        "A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST,"
        " A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev, A.vTotFCPUF_Dest, A.vTotICMSUF_Dest,"
        " A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB",
        " FROM FISCAL_ARQLF A"
        " LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL"
        " LEFT JOIN FISCAL_ARQSF SF ON SF.nAEF = (SELECT MIN(XSF.nAEF) FROM FISCAL_ARQSF XSF WHERE XSF.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF",
        " LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.ID = (SELECT MIN(XB.ID) FROM fiscal_arqlf_nfe_proprio XB WHERE XB.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.NR_DF = B.NR_DF"
        " LEFT JOIN SIS_SRS_USUARIO BU ON BU.CUS = B.CUS"
        " LEFT JOIN SIS_SRS_USUARIO BUL ON BUL.CUS = B.CF_LNF"
        " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = B.CF_RNF",
        " LEFT JOIN FISCAL_ARQLF_ARQENTRADA A1 ON A1.ID = (SELECT MIN(XA1.ID) FROM FISCAL_ARQLF_ARQENTRADA XA1"
        " WHERE XA1.NR_FISCAL = A.NR_FISCAL AND XA1.SIT_REG = 'E')",
        " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL",
        " LEFT JOIN fiscal_arqlf_ref_prnf A3 ON A3.ID = (SELECT MIN(XA3.ID) FROM fiscal_arqlf_ref_prnf XA3 WHERE XA3.NR_FISCAL = A.NR_FISCAL)",
        " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(XT.IDTransp) FROM FISCAL_ARQLF_TRANSP XT"
        " WHERE XT.NR_FISCAL = A.NR_FISCAL AND XT.SIT_REG = 'E')",
        " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDvolume = (SELECT MIN(XT1.IDvolume) FROM FISCAL_ARQLF_TRANSP_VOL XT1"
        " WHERE XT1.IDTransp = T.IDTransp AND XT1.SIT_REG = 'E')",
        " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
        " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
        " LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest"
        " LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp"
        " LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis",
        " LEFT JOIN vizor_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB",
        " LEFT JOIN COMPRA FD ON FD.ID = (SELECT MIN(XFD.ID) FROM COMPRA XFD WHERE XFD.RMR = A1.RMR AND XFD.SIT_REG = 'E')"
        " LEFT JOIN compra_rmerc FR ON FR.ID = (SELECT MIN(XFR.ID) FROM compra_rmerc XFR WHERE XFR.RMR = A1.RMR AND XFR.SIT_REG = 'E')",
        " LEFT JOIN compra_rmerc_bxocf FC ON FC.ID = (SELECT MIN(XFC.ID) FROM compra_rmerc_bxocf XFC WHERE XFC.RMR = FD.RMR AND XFC.SIT_REG = 'E')",
        " LEFT JOIN FIN_DESPESA D ON D.NR_DESPESA = FD.NR_DESPESA"
        " LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp",
        " LEFT JOIN FIN_MOEDA DM ON DM.cMO = D.cMO"
        " LEFT JOIN FINZTR_OPFI OF0 ON OF0.OPFI = D.OPFI"
        " LEFT JOIN FINZTR_OPFI_FORMA OF1 ON OF1.fOPFI = D.fOPFI"
        " LEFT JOIN FINZTR_OPFI_TIPO OF2 ON OF2.tOPFI = OF1.tOPFI"
        " LEFT JOIN finztr_opfi_prazo_fatura OF3 ON OF3.pOPFI = D.pOPFI",
        " LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
        " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
        " LEFT JOIN FISCALZTR_MODELODOCFISCAL M ON M.IDmDF = A.IDmDF"
        " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF",
        " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
        " LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF",
        " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
        " LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF"
        " LEFT JOIN FISCALZTR_TLF_IDTIPO V2 ON V2.IDtTLF = SF.IDtTLF",
        " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
        " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
        " LEFT JOIN SIS_RS_TRANSPORTADORA K ON K.CRS = T.cTP",
        " LEFT JOIN VIZOR_RMR L ON L.RMR = A1.RMR"
        " LEFT JOIN VIZOR_RMR_IDTIPO L1 ON L1.IDtRMR = L.IDtRMR"
        " LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS"
        " LEFT JOIN vizor_rmerc_sit L3 ON L3.SitRmerc = L.SitRmerc"
        " LEFT JOIN vizor_rmerc_idtipo L4 ON L4.IDtRmerc = L.IDtRmerc",
        " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK",
    };
    // Checks the number of texts only. Two texts swapped against the enum would still compile and
    // join the wrong tables.
    static_assert(std::size(texts) == Status + 1, "a text for every part");
    // Totals is the one text without a leading space; it is a column list, so the caller writes
    // SELECT and any comma around it.
    QString out;
    // Nothing is sorted or added, so the caller must list a part after those whose aliases it
    // uses: Book before the other joins, Transport before Volume and Freight, Volume before
    // Packaging, EntryLink before Purchase and Receipt, Purchase before OrderWriteOff and Expense,
    // Expense before ExpensePayment. A part given twice would define its aliases twice.
    for (Part p : list) out += QLatin1String(texts[p]);
    return out;
}

} // namespace nfesql
