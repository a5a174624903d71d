/*
 * Builds the detail screen shared by the issued and the received service invoice, and supplies the
 * bindings and SQL pieces its viewers fill it with. A static profile gives each kind its form
 * identity, tab captions, buttons and the label that holds its key. The constructor turns the
 * profile into tab strips, frames and controls, and loadRecord later reads the key from that label
 * to load or clear a record. Controls and bindings meet only by name: a label renamed in a build
 * method must be renamed in the binding functions too. The column and join texts likewise share
 * fixed table aliases and have to be used together.
 */
#include "fiscal/NfseViewer.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/DocumentKeys.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeViewers.h"

#include <tuple>

namespace {

using namespace detailcontrols;
using S = viewer::ScreenButton::Shows;

// A caption to the left of its value box, on one line.
QList<Control> beside(const QString& parent, const QString& caption, const QString& name, int left, int top, int captionWidth,
                      int boxWidth) {
    // The caption's name is the box's with its three-letter prefix replaced: "LBLvSERVICO" gives
    // "LBLM_vSERVICO". The caption is 240 high and the box 300, so it starts 30 lower to sit
    // centred on it.
    return {{K::Label, QStringLiteral("LBLM_") + name.mid(3), parent, left, top + 30, captionWidth, 240, caption},
            {K::Box, name, parent, left + captionWidth + 60, top, boxWidth, 300}};
}

// A caption over a combo box, with the hidden label that holds its code.
QList<Control> combo(const QString& parent, const QString& caption, const QString& name, const QString& codeLabel, int left, int top,
                     int width) {
    // "CMBTIPO_RPS" gives the caption "LBLM_TIPO_RPS". The code label gets no position, as it only
    // keeps the code that belongs to the text shown.
    return {{K::Label, QStringLiteral("LBLM_") + name.mid(3), parent, left, top, width, 240, caption},
            {K::ComboBox, name, parent, left, top + 250, width, 315},
            {K::Field, codeLabel, parent}};
}

// Cancel and exit are shared by both profiles. They continue the row of 1200-wide buttons with
// gaps of 120: 7920 for the help button, then 9240, then 10560.
const viewer::ScreenButton kCancel{QStringLiteral("BTCANCELAR"), QStringLiteral("&Cancelar"), QString(), S::Record, QString(), 9240, 120, 1200, 480};
const viewer::ScreenButton kExit{QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10560, 120, 1200, 480};

} // namespace

const NfseViewer::Profile& NfseViewer::issued() {
    // Made once, on first use, and handed out by const reference, so every viewer of this kind
    // works from the same profile.
    static const Profile p = [] {
        Profile p;
        viewer::Member& m = p.screen;
        m.name = QStringLiteral("FISCAL_SUBFRMNFSe_PROPRIO_DETALHE");
        m.caption = QStringLiteral("CONSULTA - NOTA FISCAL");
        m.title = QStringLiteral("DETALHE NFSe PROPRIO");
        m.formCode = 684;
        m.prc = QStringLiteral("93010");
        m.context = QStringLiteral("DETALHE NFe-NFSe PROPRIA");
        // The search's own NFS-e record, kept in the viewer's own label.
        m.takesKey = viewer::takes<fiscalkeys::Document>(
            [](viewer::RecordScreen& v, const fiscalkeys::Document& k) { v.setCap(QStringLiteral("LBLPR_NFSe"), viewer::keyText(k.ownServiceNote)); });
        m.cleared = {QStringLiteral("LBLCRS")};
        // "AJUDA" shows and does nothing.
        m.buttons = {{QStringLiteral("BTAJUDA"), QStringLiteral("AJUDA"), QString(), S::Always, QStringLiteral("SEM AÇÃO NESTA TELA"), 7920, 120, 1200, 480},
                     kCancel, kExit};
        m.rereads = true;
        // This has to be the label takesKey writes above, since key() reads the document's key
        // from nowhere else.
        p.keyLabel = QStringLiteral("LBLPR_NFSe");
        p.mainTabs = {QStringLiteral("Nota Fiscal "), QStringLiteral("PRNFSe"), QStringLiteral("Dest-Emi"), QStringLiteral("Detalhe nFat"),
                      QStringLiteral("Fat-Fiscal"), QStringLiteral("Financeiro")};
        // Positions in mainTabs counted from 0: here "Nota Fiscal " is 0 and "Dest-Emi" is 2.
        // Reordering the captions without changing these would put the note and party frames on
        // the wrong pages.
        p.notaTab = 0;
        p.partyTab = 2;
        p.gridReloads = true;
        return p;
    }();
    return p;
}

const NfseViewer::Profile& NfseViewer::received() {
    static const Profile p = [] {
        Profile p;
        viewer::Member& m = p.screen;
        m.name = QStringLiteral("FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE");
        m.caption = QStringLiteral("CONSULTA - NOTA FISCAL");
        m.title = QStringLiteral("DETALHE NFSe TERCEIRO");
        m.formCode = 685;
        m.context = QStringLiteral("DETALHE NFe-NFSe TERCEIRO");
        m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::ReceivedServiceNote);
        // LBLCRS and LBLSERIE come from buildParty and buildNota, but the two payment labels exist
        // only on a screen that adds the controls of paymentControls.
        m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLSERIE")};
        m.buttons = {kCancel, kExit};
        m.rereads = true;
        // The received note is keyed by a different label than the issued one; the taker set above
        // has to fill it before a record can load.
        p.keyLabel = QStringLiteral("LBLNR_LCDF");
        p.mainTabs = {QStringLiteral("Nota Fiscal"), QStringLiteral("Emit-Dest"), QStringLiteral("Detalhe nLDesp"), QStringLiteral("Financeiro"),
                      QStringLiteral("Centro de Custo"), QStringLiteral("+Detalhes")};
        p.notaTab = 0;
        // The party page comes second here ("Emit-Dest"), not third as in the issued profile.
        p.partyTab = 1;
        return p;
    }();
    return p;
}

NfseViewer::NfseViewer(const Profile& p) : viewer::RecordScreen(p.screen), m_profile(p) {
    // No help here but where the row offers it.
    BTAJUDA->setVisible(false);
    // The outer strip comes first because its note page is the parent of the inner strip, and both
    // come before the frames, which name their place as strip and page, such as "TABNOTASERV/0".
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this, p.mainTabs);
    TABGERAL->setTwips(120, 780, 11760, 6900);
    TABNOTASERV = new ui::TabStrip(QStringLiteral("TABNOTASERV"), TABGERAL->page(p.notaTab),
                                   {QStringLiteral("NFSe"), QStringLiteral("Descrição do Serviço"), QStringLiteral("VL.Serviço")});
    TABNOTASERV->setTwips(60, 60, 11580, 6360);
    setControls({
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), QString(), 120, 60, 7680, 660},
        {K::Label, QStringLiteral("LBLMSTATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 250, 3600, 240,
         QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Box, TESRON_MEMBER(LBLSTATUS_VANTORIS), QStringLiteral("FRASTATUS_VANTORIS"), 3780, 220, 3780, 300},
    });
    // Has to follow setControls, which creates the frame this pointer refers to.
    setRecordFrames({FRASTATUS_VANTORIS});
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this);
    // The main strip ends at 780 + 6900 = 7680, so the grid starts 60 below it.
    ui::placeTwips(GRIDDADOS, 120, 7740, 11760, 720);
    GRIDDADOS->setRows(1);
    GRIDDADOS->setCols(1);
    TESRON_ON(Click, GRIDDADOS);
    // No step gives it columns or rows: at the foot of every tab it would stand as an empty stub.
    // "&Cancelar" reads the document again.
    GRIDDADOS->setVisible(false);
    buildNota();
    buildParty();
}

// Fills the three pages of the inner strip: identification and construction site, description, and
// values. Everything is gathered into one list and created by a single setControls call, with the
// frames ahead of the controls that name them as parent.
void NfseViewer::buildNota() {
    const QString n = QStringLiteral("FRANOTASERV_NFSe"), c = QStringLiteral("FRACONSTRUCAO_CIVIL"), d = QStringLiteral("FRANOTASERV_DESCRICAO"),
                  v = QStringLiteral("FRANOTASERVICO");
    QList<Control> k = {
        {K::Frame, n, QStringLiteral("TABNOTASERV/0"), 60, 60, 11400, 2640},
        {K::Frame, c, QStringLiteral("TABNOTASERV/0"), 60, 2820, 11400, 1200, QStringLiteral("CONSTRUÇÃO CIVIL")},
        {K::Frame, d, QStringLiteral("TABNOTASERV/1"), 60, 60, 11400, 2400},
        {K::Frame, v, QStringLiteral("TABNOTASERV/2"), 60, 60, 11400, 5640, QStringLiteral("DETALHAMENTO DE VALORES -PRESTADOR DE SERVIÇO")},
    };
    k << captioned(n, QStringLiteral("NOTA SERVIÇO"), QStringLiteral("LBLNR_NFSe"), 120, 300, 1500)
      << captioned(n, QStringLiteral("DATA NFSe"), QStringLiteral("LBLDT_NFSe"), 1740, 300, 1400)
      << captioned(n, QStringLiteral("SERIE"), QStringLiteral("LBLSERIE"), 3260, 300, 900)
      << captioned(n, QStringLiteral("RPS"), QStringLiteral("LBLRPS"), 4280, 300, 2200)
      << combo(n, QStringLiteral("TIPO DE RPS"), QStringLiteral("CMBTIPO_RPS"), QStringLiteral("LBLIDtRPS"), 6600, 300, 4680)
      << combo(n, QStringLiteral("CODIGO DO SERVIÇO / ATIVIDADE"), QStringLiteral("CMBNATUREZANFSE"), QStringLiteral("LBLcNopServ"), 120, 1000,
               11160)
      << combo(n, QStringLiteral("Retenção de Impostos :"), QStringLiteral("CMBRETER_FONTE"), QStringLiteral("LBLcRT"), 120, 1700, 4680)
      << combo(c, QStringLiteral("Lista de Obras Cadastradas"), QStringLiteral("CMBOBRA_CADE"), QStringLiteral("LBLcListObra"), 120, 300, 5400)
      << combo(c, QStringLiteral("Código Obra:"), QStringLiteral("CMBOBRA"), QStringLiteral("LBLcOBRA"), 5640, 300, 2700)
      << combo(c, QStringLiteral("Código A.R.T:"), QStringLiteral("CMBARTE"), QStringLiteral("LBLcARTE"), 8460, 300, 2760)
      << Control{K::Label, QStringLiteral("LBLMDESCRICAO_SERVICO"), d, 120, 300, 11160, 240, QStringLiteral("DESCRIÇÃO DO SERVIÇO")}
      << Control{K::Box, QStringLiteral("TXTDESCRICAO_SERVICO"), d, 120, 560, 11160, 1560};
    // The service values: the net value's lines on the left, the ISS on the right, then the
    // federal taxes withheld.
    const QList<std::pair<const char*, const char*>> lines = {
        {"VALOR DO SERVIÇO", "LBLvSERVICO"}, {"( - ) Retençoes Federais", "LBLvRETENCAOFEDERAL"},
        {"( - ) Desconto Incondicionado", "LBLvTotDescInCond"}, {"( - ) Desconto Condicionado", "LBLvTotDescCond"},
        {"( - ) ISS Retido", "LBLvTotISSRet"}, {"(= )Valor Liquido ", "LBLvLIQUIDO"}};
    int top = 360;
    for (const auto& [caption, name] : lines) {
        k << beside(v, QString::fromUtf8(caption), QString::fromLatin1(name), 120, top, 2900, 1800);
        top += 420;
    }
    const QList<std::pair<const char*, const char*>> iss = {
        {"Base Calculo Iss .:", "LBLvTotBC_Iss"}, {"Aliquota Iss .:", "LBLpISS"}, {"Valor do  Iss  .:", "LBLvTotIss"},
        {"% IRPJ", "LBLpIRPJ"}, {"% INSS", "LBLpINSS"}};
    // Back to the top for the right-hand column. Its five lines end at 2340, which leaves room for
    // the two ISS options at 2500.
    top = 360;
    for (const auto& [caption, name] : iss) {
        k << beside(v, QString::fromUtf8(caption), QString::fromLatin1(name), 5400, top, 2100, 1800);
        top += 420;
    }
    k << Control{K::Option, QStringLiteral("OPTISS_SIM"), v, 5400, 2500, 1800, 300, QStringLiteral("ISS-RETER")}
      << Control{K::Option, QStringLiteral("OPTISS_NAO"), v, 7320, 2500, 2200, 300, QStringLiteral("ISS-NÃO RETER")};
    // Each withheld tax and its rate under a caption of its own.
    int left = 120;
    for (const auto& [caption, name] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CSSL", "LBLvTotRetCSLL"}, {"%pCSLL", "LBLpCSLL"}, {"PIS/PASEP", "LBLvTotRetPis"}, {"%PIS", "LBLpPis"},
             {"COFINS", "LBLvTotRetCofins"}, {"%COFINS", "LBLpCofins"}}) {
        // These captions are plain ASCII; an accented one would need fromUtf8, as in the loops
        // above.
        k << detailcontrols::captioned(v, QString::fromLatin1(caption), QString::fromLatin1(name), left, 3030, 1700);
        // A box of 1700 and a gap of 130. The sixth starts at 9270 and ends at 10970, inside the
        // frame's 11400, so a seventh would not fit.
        left += 1830;
    }
    // One caption stands over two boxes, the base and the tax withheld, so these are placed by
    // hand instead of through captioned, which pairs each caption with one box.
    k << Control{K::Label, QStringLiteral("LBLMIRRF"), v, 120, 3800, 5000, 240, QStringLiteral("BASE CALCULO IRRF -IMPOSTO RETIDO")}
      << Control{K::Box, QStringLiteral("LBLvTotBC_IRRF"), v, 120, 4060, 1700, 300}
      << Control{K::Box, QStringLiteral("LBLvTotIRRF"), v, 1950, 4060, 1700, 300}
      << Control{K::Label, QStringLiteral("LBLMPREV"), v, 5400, 3800, 5000, 240, QStringLiteral("BASE CALCULO -INSS -PREVIDENCIA")}
      << Control{K::Box, QStringLiteral("LBLvTotBC_RetPrev"), v, 5400, 4060, 1700, 300}
      << Control{K::Box, QStringLiteral("LBLvTotRetPrev"), v, 7230, 4060, 1700, 300};
    // These totals have no place on the page; the fields only give their values a control to be
    // kept in.
    for (const char* hidden : {"LBLvTotCSLL", "LBLvTotPIS", "LBLvTotCOFINS"}) k << Control{K::Field, QString::fromLatin1(hidden), v};
    setControls(k);
    // The description in full, over as many lines as it takes.
    auto* text = control<ui::Label>(QStringLiteral("TXTDESCRICAO_SERVICO"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Only returns the descriptions; nothing exists until the caller passes them to setControls. The
// caller names the three frames, so each viewer can arrange them on its own page. The control
// names are the ones paymentBlock binds, which lets the two be used as a pair.
QList<FormFrame::Control> NfseViewer::paymentControls(const QString& operation, const QString& dueDate, const QString& instalments) {
    using detailcontrols::captioned;
    QList<Control> k;
    // The kind of payment on a row of its own, its longest text ("PAGAMENTO PARCELADO COM VENCIMENTOS
    // MENSAIS") whole; the form and the operation beneath it.
    for (const auto& [caption, name, code, left, top, width] : std::initializer_list<std::tuple<const char*, const char*, const char*, int, int, int>>{
             {"TIPO PAGAMENTO", "LBLTIPO_OPFI", "LBLTOpfi", 120, 300, 5300}, {"FORMA PAGAMENTO", "LBLFORMA_OPFI", "LBLfOpfi", 120, 1000, 2900},
             {"PAGAMENTO", "LBLOPERACAO_FINANCEIRA", "LBLOpfi", 3140, 1000, 4200}}) {
        // Each text box gets a hidden field for its code in the same frame. The lower row ends at
        // 3140 + 4200 = 7340, so the operation frame has to be wider than that.
        k << captioned(operation, QString::fromUtf8(caption), QString::fromLatin1(name), left, top, width)
          << Control{K::Field, QString::fromLatin1(code), operation};
    }
    k << captioned(dueDate, QStringLiteral("VENCIMENTO"), QStringLiteral("LBLDT_VCTO"), 120, 300, 1500)
      << captioned(instalments, QStringLiteral("NR PARCELA.:"), QStringLiteral("LBLTPAR"), 120, 300, 1300)
      << captioned(instalments, QStringLiteral("PRAZO"), QStringLiteral("LBLPRAZO_OPFI"), 1540, 300, 2100)
      << Control{K::Field, QStringLiteral("LBLpOPFI"), instalments};
    return k;
}

// Two rows of three boxes, 700 apart. The first cell is the caller's, since the number that
// identifies the payment differs between viewers; the other five are the amounts paymentBlock
// binds.
QList<FormFrame::Control> NfseViewer::amountControls(const QString& frame, const QString& number, const QString& numberCaption) {
    using detailcontrols::row;
    return row(frame,
               {{numberCaption, number}, {QStringLiteral("VL.ORIGINAL (vOrig)"), QStringLiteral("LBLvOrig")},
                {QStringLiteral("Desconto (vDesc)"), QStringLiteral("LBLvDesc")}},
               120, 300, 2300) +
           row(frame,
               {{QStringLiteral("VL. LIQUIDO (vLiq)"), QStringLiteral("LBLvLiq")}, {QStringLiteral("VL.PAGO (vPag)"), QStringLiteral("LBLvPag")},
                {QStringLiteral("VL.TROCO (vTroco)"), QStringLiteral("LBLvTroco")}},
               120, 1000, 2300);
}

// The grid is created as a child of the page given, which owns it; the pointer returned is for
// filling it, not for deleting. It starts as a bare two by two grid until a loader lays it out.
ui::FlexGrid* NfseViewer::addGrid(const char* name, QWidget* parent, int left, int top, int width, int height) {
    auto* g = new ui::FlexGrid(QString::fromLatin1(name), parent);
    ui::placeTwips(g, left, top, width, height);
    g->setRows(2);
    g->setCols(2);
    return g;
}

// Places the issuer above the recipient on the page the profile names: "TABGERAL/2" for the issued
// note, "TABGERAL/1" for the received one. The three hidden fields at the end keep codes of the
// record without showing them.
void NfseViewer::buildParty() {
    const QString f = QStringLiteral("FRADESTINATARIO");
    QList<Control> k = {
        {K::Frame, f, QStringLiteral("TABGERAL/%1").arg(m_profile.partyTab), 60, 60, 11580, 1800},
        {K::Label, QStringLiteral("LBLMEMITENTE"), f, 120, 360, 1600, 240, QStringLiteral("EMITENTE ")},
        {K::Box, QStringLiteral("LBLTIPO_RS_EMIT"), f, 1800, 330, 2400, 300},
        {K::Box, QStringLiteral("LBLEMITENTE"), f, 4320, 330, 7080, 300},
        {K::Label, QStringLiteral("LBLMDESTINATARIO"), f, 120, 960, 1600, 240, QStringLiteral("DESTINATARIO")},
        {K::Box, QStringLiteral("LBLTIPO_RS_Dest"), f, 1800, 930, 2400, 300},
        {K::Box, QStringLiteral("LBLDESTINATARIO"), f, 4320, 930, 7080, 300},
        {K::Field, QStringLiteral("LBLIDtRS"), f}, {K::Field, QStringLiteral("LBLCRS"), f}, {K::Field, QStringLiteral("LBLCMZ"), f},
    };
    setControls(k);
}

// The key is read from the label's text on every call rather than kept in a member, so whatever
// last wrote or emptied that label decides which document loads next. Empty when the label holds
// no key.
std::optional<qint64> NfseViewer::key() const { return nfegrids::key(cap(m_profile.keyLabel)); }

// Without a key the record's controls are cleared and false is returned, so values of an earlier
// document do not stay on screen. With one, the result is whatever the load reports.
bool NfseViewer::loadRecord(const viewer::Record& r) {
    const auto k = key();
    if (!k) {
        viewer::clear(this, r);
        return false;
    }
    return viewer::load(this, r, *k);
}

void NfseViewer::GRIDDADOS_Click() {
    if (!m_profile.gridReloads) return;
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // The state is set before INICIAR_TELA so that the restart already runs under "SEL";
        // swapping the two lines would restart the screen in its old state.
        setState(QStringLiteral("SEL"));
        INICIAR_TELA();
    });
}

// ---- the bindings both viewers share -------------------------------------------------------

namespace nfseviewer {

// The base of the other bindings here: one column into one control, with the text to show when the
// column is null. The two members left empty at the end are filled by callers that need more,
// after the binding is made.
viewer::Binding plain(const char* control, const char* column, viewer::Format f, const char* nullText) {
    return {QString::fromLatin1(control), QString::fromLatin1(column), f, QString::fromLatin1(nullText), {}, {}};
}

viewer::Binding amount(const char* control, const char* column, const char* nullText) {
    return plain(control, column, viewer::Format::Money, nullText);
}

// One money binding for each pair, in the order given. A null column shows "0,00", with a decimal
// comma, so the value lines never stand blank.
QList<viewer::Binding> serviceValues(const QList<ServiceValue>& values) {
    QList<viewer::Binding> out;
    for (const ServiceValue& v : values) out << amount(v.control, v.column, "0,00");
    return out;
}

// Binds the part of the note page that both viewers read from equally named columns. LBLRPS and
// the withholding combo, which buildNota also creates, are not among them, so a viewer that shows
// them adds its own bindings.
QList<viewer::Binding> notaPage() {
    QList<viewer::Binding> out{plain("LBLNR_NFSe", "NR_NFSe"), plain("LBLDT_NFSe", "DT_NFSe", viewer::Format::Date),
                               plain("LBLSERIE", "SERIE"), plain("TXTDESCRICAO_SERVICO", "Descricao_Servico")};
    // Code and description travel as a pair: the code goes to the hidden field, the description to
    // the combo box. The tables behind both descriptions are joined in notaJoins.
    out << viewer::codeText(QStringLiteral("LBLIDtRPS"), QStringLiteral("IDtRPS"), QStringLiteral("CMBTIPO_RPS"), QStringLiteral("TIPO_RPS"))
        << viewer::codeText(QStringLiteral("LBLcNopServ"), QStringLiteral("cNopServ"), QStringLiteral("CMBNATUREZANFSE"),
                            QStringLiteral("NOME_NATUREZAOP"));
    return out;
}

// The discount and net columns are named by the caller because they differ between viewers.
// paymentColumns does not select them, so the viewer's own query has to. LBLCFMO, LBLcMO and
// LBLMOEDA_ORIGINAL are likewise created by neither paymentControls nor amountControls.
QList<viewer::Binding> paymentBlock(const char* discount, const char* net, const char* instalmentsNull) {
    QList<viewer::Binding> out{amount("LBLvOrig", "vOrig"), amount("LBLvDesc", discount, "0.00"), amount("LBLvLiq", net),
                               amount("LBLvPag", "vPag")};
    // The change in the plain decimal-point form.
    viewer::Binding change = plain("LBLvTroco", "vTroco", viewer::Format::Grid, "0.00");
    // Format::Grid leaves the actual form to this member, so the two settings belong together.
    change.grid = gridtable::Fmt::Point2;
    out << change << plain("LBLCFMO", "CFMO");
    out << viewer::codeText(QStringLiteral("LBLcMO"), QStringLiteral("cMO"), QStringLiteral("LBLMOEDA_ORIGINAL"), QStringLiteral("MOEDA_ORIGINAL"));
    // The payment type is the form's: without a form, neither.
    out << viewer::codeText(QStringLiteral("LBLfOpfi"), QStringLiteral("fOpfi"), QStringLiteral("LBLFORMA_OPFI"), QStringLiteral("FORMA_OPFI"));
    viewer::Binding type = plain("LBLTOpfi", "tOPFI");
    // The type depends on the form's code instead of its own column. With fOpfi null, LBLTOpfi is
    // emptied and alsoEmpty takes LBLTIPO_OPFI with it.
    type.code = QStringLiteral("fOpfi");
    type.alsoEmpty = QStringList{QStringLiteral("LBLTIPO_OPFI")};
    viewer::Binding typeText = plain("LBLTIPO_OPFI", "TIPO_OPFI");
    // The description hangs on the type's code in turn, giving the chain form, type, type text.
    // paymentJoins follows the same chain, from C1A by fOPFI to C1B by tOPFI.
    typeText.code = QStringLiteral("tOPFI");
    out << type << typeText;
    out << viewer::codeText(QStringLiteral("LBLOpfi"), QStringLiteral("Opfi"), QStringLiteral("LBLOPERACAO_FINANCEIRA"),
                            QStringLiteral("OPERACAO_FINANCEIRA"));
    // What a null instalment count should read is left to the caller.
    out << plain("LBLTPAR", "Tpar", viewer::Format::Plain, instalmentsNull);
    out << viewer::codeText(QStringLiteral("LBLpOPFI"), QStringLiteral("pOpfi"), QStringLiteral("LBLPRAZO_OPFI"), QStringLiteral("PRAZO_OPFI"));
    out << plain("LBLDT_VCTO", "DT_VCTO", viewer::Format::Date);
    return out;
}

// Alias C has to be the caller's own table holding the payment fields. The C1 family and P exist
// only when paymentJoins is appended to the same query.
QString paymentColumns() {
    return QStringLiteral("C.vOrig, C.DT_VCTO, C.vPag, C.vTroco, C.fOpfi, C.Opfi, C.Tpar, C.pOpfi, C.cMO, C.CFMO, C1.OPERACAO_FINANCEIRA,"
                          " C1A.FORMA_OPFI, C1A.tOPFI, C1B.TIPO_OPFI, C1M.MOEDA_ORIGINAL, C1M.SIGLA, P.PRAZO_OPFI");
}

// Starts with a blank so that it can follow the FROM part directly. C1A must stay ahead of C1B,
// which is joined on its tOPFI. As left joins, they keep a record whose payment codes are empty,
// with null descriptions.
QString paymentJoins() {
    return QStringLiteral(" LEFT JOIN FINZTR_OPFI C1 ON C1.OPFI = C.OPFI"
                          " LEFT JOIN FINZTR_OPFI_FORMA C1A ON C1A.fOPFI = C.fOPFI"
                          " LEFT JOIN FINZTR_OPFI_TIPO C1B ON C1B.tOPFI = C1A.tOPFI"
                          " LEFT JOIN FIN_MOEDA C1M ON C1M.cMO = C.cMO"
                          " LEFT JOIN finztr_opfi_prazo_fatura P ON P.pOPFI = C.pOpfi");
}

// Expects the note under alias A. With table T and key K the first join reads "LEFT JOIN T A1 ON
// A1.K = A.K", and the RPS type is then looked up through A1, not A. Both names become part of the
// SQL text, since identifiers cannot be bound, so pass fixed names and not input.
QString notaJoins(const QString& rpsTable, const QString& rpsKey) {
    return QStringLiteral(" LEFT JOIN %1 A1 ON A1.%2 = A.%2"
                          " LEFT JOIN fiscalztr_nfse_tiporps A1a ON A1a.IDtRPS = A1.IDtRPS"
                          " LEFT JOIN fiscalztr_naturezaopserv A3 ON A3.cNopServ = A.cNopServ"
                          " LEFT JOIN SIS_SRS_USUARIO S ON S.CUS = A.CF_EM"
                          " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK")
        .arg(rpsTable, rpsKey);
}

// The three combo boxes of the construction frame and their hidden code fields, by the names
// buildNota gives them. notaPage binds none of these, so a viewer can treat the whole group at
// once through this list.
QStringList constructionSite() {
    return {QStringLiteral("CMBOBRA_CADE"), QStringLiteral("CMBOBRA"), QStringLiteral("CMBARTE"), QStringLiteral("LBLcListObra"),
            QStringLiteral("LBLcOBRA"), QStringLiteral("LBLcARTE")};
}

} // namespace nfseviewer
