/*
 * Lays out a nine-tab viewer for one fiscal record and opens it on the number another screen hands
 * over. The constructor does the building: it passes a profile to the base, creates the strips,
 * places frames and then their contents, and ends with a plan that ties each page to its widgets,
 * its condition and its load. On load, IDENTIFICAR_FORMULARIO takes the hand-over once and chooses
 * between the "SEL" and "INICIAR" states. Reading is delegated to nfenumber, which gets this
 * screen and the cteReceived() description in each call.
 */
#include "fiscal/FISCAL_SUBFRMCTe_TERCERO_DETALHE.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeNumberViewers.h"
#include "fiscal/NfeSheets.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"
#include "panels/viewer/HandOver.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMCTe_TERCERO_DETALHE)

namespace {

using namespace detailcontrols;
using viewer::ScreenButton;

// The literals hold accented letters such as "Destinatário", so they are decoded as UTF-8; Latin-1
// would turn each accented letter into two characters.
QString s(const char* t) { return QString::fromUtf8(t); }

// The consultation step the opener's hand-over stands for: the one that shows the print buttons.
const QString kStep = QStringLiteral("879");

// Evaluated as the argument of the base constructor, before any member of this class exists. It
// can therefore only name controls by text and must not touch one.
viewer::Member profile() {
    viewer::Member m;
    m.name = s("FISCAL_SUBFRMCTe_TERCERO_DETALHE");
    m.caption = s("CONSULTA - NOTA FISCAL");
    m.title = s("DETALHE CTe TERCEIRO");
    m.formCode = 687;
    m.pke = kStep;
    m.cleared = {s("LBLCRS"), s("LBLOPERACAO_FINANCEIRA"), s("LBLOpfi"), s("LBLPRNF"), s("LBLDESTINATARIO")};
    using S = ScreenButton::Shows;
    // The last two numbers place each button. Neighbours stand 1220 twips apart (120, 1340, 2560
    // up to 6220), while "&Sair" stands alone at 10680. BTRPROD gets its Click in the constructor,
    // which finds it by the name given here, so the two spellings must agree.
    m.buttons = {
        {s("BTAJUDA"), s("&Ajuda"), QString(), S::Always, nfeviewers::kNoAction, 120, 60},
        {s("BTRPROD"), s("Rprod"), s("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL"), S::RecordWithProcess, QString(), 1340, 60},
        {s("BTCANCELAR"), s("&Cancelar"), QString(), S::Record, QString(), 2560, 60},
        {s("BTDANFE"), s("DANFE"), s("IMPRIMI A DANFE DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 3780, 60},
        {s("BTXML"), s("&XML"), s("VISUALIZA O ARQUIVO XML DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 5000, 60},
        {s("BTPDF"), s("&PDF"), s("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 6220, 60},
        {s("BtSair"), s("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    return m;
}

} // namespace

namespace pages = nfeviewers::pages;

// The order of steps matters: strips first, then the frames on their pages, then the controls
// inside those frames, and last the plan, which looks the frames up by name.
FISCAL_SUBFRMCTe_TERCERO_DETALHE::FISCAL_SUBFRMCTe_TERCERO_DETALHE() : viewer::RecordScreen(profile()) {
    nfeviewers::Strips strips;
    // The order of this list sets the page numbers used by the inner() calls and by the plan
    // below: 0 is "Nota Fiscal", 3 the products, 5 "Financeiro", 8 "CTe". Inserting or moving a
    // tab shifts the numbers after it, and both places must follow.
    TABGERAL = strips.main(this, {s("Nota Fiscal"), s("PreNota"), pages::parties, {s("Produto(S)"), s("FRAPRODUTO")}, pages::fiscalTotal,
                                  s("Financeiro"), {s("Transporte "), s("FRAEXIBIR_TRANSPORTE_CTRLS")},
                                  {s(" Dados AD"), s("FRADADOSAD"), s("Dados Adicionais-Fisco-Contribuinte")}, {s("CTe"), s("FRACTe")}});
    TABDADOS = strips.inner(TABGERAL, 0, s("TABDADOS"), {pages::document, pages::references});
    TABPRENOTA = strips.inner(TABGERAL, 1, s("TABPRENOTA"), {pages::preNote, pages::rmx, pages::rmr, {s("ArqLF"), s("FRAPRENOTA_ESCRITAFISCAL")}});
    TABFIN = strips.inner(TABGERAL, 5, s("TABFIN"), {pages::billing, pages::expense, pages::values, pages::payment,
                                                     {s("Detalhe Pagamento"), s("FRACOBRANCA"), s("COBRANÇA")}, {s("OCF"), s("FRAOCF")}});

    // This copies the frames gathered so far, so a strip added after this line would not have its
    // frames in the list.
    QList<Control> c = strips.frames;
    c << Control{K::Frame, s("FRAPRODUTOSEL"), s("FRAPRODUTO"), 120, 5900, 11000, 700, s("DETALHE DO ITEM SELECIONADO")}
      << Control{K::Frame, s("FRATRANSPORTADORA"), s("FRAEXIBIR_TRANSPORTE_CTRLS"), 120, 1900, 11000, 1400, QString()}
      << Control{K::Frame, s("FRACOLETA"), s("FRAEXIBIR_TRANSPORTE_CTRLS"), 120, 3420, 11000, 800,
                 s("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")};
    // Frames go in before the second list, whose controls name them as parents; the type pair
    // inside FRATRANSPORTADORA is one such case.
    setControls(c);

    QList<Control> v = nfelayout::identification(s("FRADADOSNFe_NFe"));
    v << nfelayout::preNote(s("FRAPRENOTA_PRENOTAFISCAL"));
    v << captioned(s("FRAPRENOTA_RMX"), s("RMX"), s("LBLRMX"), 120, 300, 1600)
      << nfeviewers::codePairs(s("FRAPRENOTA_RMX"), {{s("TIPO DE RMX"), s("LBLIDtRMX"), s("LBLTIPO_RMX")}}, 1000, 1);
    v << nfelayout::book(s("FRAPRENOTA_ESCRITAFISCAL"));
    v << nfelayout::parties(s("FRADESTINATARIO"), s("Emitente"), s("Destinatário"))
      << grid(s("FRADESTINATARIO"),
              {{s("CNPJ"), s("LBLCNPJ_EMIT")}, {s("IE"), s("LBLIE_EMIT")}, {s("CCM"), s("LBLCCM")}, {s("UF"), s("LBLUF_Orig")},
               {s("cUF"), s("LBLcUF_Emit")}, {s("cMunFG"), s("LBLcMunFG")}},
              3, 120, 3500, 3500);
    v << nfeviewers::itemCounters(s("FRAPRODUTO"), 2560);
    v << nfelayout::totals(s("FRAFISCAL"));
    v << grid(s("FRAFIN_VALORES"),
              {{s("vTotServ"), s("LBLvTotServ")}, {s("vTotVda"), s("LBLvTotVda")}, {s("vTotFRETE"), s("LBLvTotFRETE")},
               {s("vTotSEGURO"), s("LBLvTotSEGURO")}, {s("vTotOUTROS"), s("LBLvTotOUTROS")}, {s("vTotDESC"), s("LBLvTotDESC")},
               {s("vTotIPI"), s("LBLvTotIPI")}, {s("vTotIST"), s("LBLvTotIST")}, {s("vRECEITA"), s("LBLvRECEITA")}},
              5, 120, 300, 2080);
    v << grid(s("FRAFIN_PAGTO"), {{s("Operação"), s("LBLOpfi")}, {s("Operação Financeira"), s("LBLOPERACAO_FINANCEIRA")}}, 2, 120, 300, 5300);
    const QString tr = s("FRAEXIBIR_TRANSPORTE_CTRLS");
    v << grid(tr, {{s("ModFrete"), s("LBLMODFRETE")}, {s("cFRETE"), s("LBLcFRETE")}, {s("cTP"), s("LBLcTP")}}, 3, 120, 300, 1600)
      << captioned(tr, s("Transportadora"), s("LBLTRANSPORTADORA"), 5160, 300, 5900)
      << nfeviewers::codePairs(s("FRATRANSPORTADORA"), {{s("TIPO .:"), s("LBLIDtCTRLS"), s("LBLTIPO_CTRLS")}}, 300, 1);
    v << nfelayout::additionalData(s("FRADADOSAD"));
    v << Control{K::Label, s("LBLM_TIPO_NFCPLO"), s("FRACTe"), 120, 300, 5000, 240, s("TIPO DECTE")}
      << Control{K::ComboBox, s("CMBTIPO_NFCPLO"), s("FRACTe"), 120, 550, 5000, 315}
      << Control{K::Label, s("LBLM_OBS_EM"), s("FRACTe"), 120, 1000, 11000, 240, s("OBSERVAÇÃO- maximo 255 caracteres")}
      << Control{K::TextBox, s("TXTOBS_EM"), s("FRACTe"), 120, 1250, 11000, 1500};
    // These two have no parent frame and no size: they hold values under a name and take no room
    // in the layout.
    v << Control{K::Field, s("LBLSPK"), QString(), 0, 0, 0, 0} << Control{K::Field, s("LBLSTATUS_VANTORIS"), QString(), 0, 0, 0, 0};
    setControls(v);
    nfelayout::wrapAdditionalData(this);
    // The heights on this page are tight. This grid ends at 300 + 2200 = 2500, just above the
    // counters given 2560; the lower grid runs from 3200 to 5800, and the frame of the selected
    // item begins at 5900. Growing one means moving those below it.
    GRIDRELNOTA = nfelayout::pageGrid(this, "GRIDRELNOTA", "FRAPRODUTO", 120, 300, 11000, 2200);
    // The units or goods of the record's RMX, under the items.
    GRIDRELDADOS = nfelayout::pageGrid(this, "GRIDRELDADOS", "FRAPRODUTO", 120, 3200, 11000, 2600);

    button(s("BTRPROD"))->Click = [this] { nfesheets::press(this, s("BTRPROD")); };

    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    // Reads the caption at the moment it is called. The plan's conditions hold their own copy of
    // this lambda, so they still work after the constructor returns and see the record then on
    // screen.
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    const auto never = [] { return false; };
    // Each entry gives a strip, a page number, the page's widgets, an optional condition and an
    // optional load. The RMX and RMR pages exclude each other: LBLtpNF "1" meets the first
    // condition, "0" the second, and an empty caption neither.
    setPlan(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, {}, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMX")}, [text] { return text("LBLtpNF") == QLatin1String("1"); }, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_RMR")}, [text] { return text("LBLtpNF") == QLatin1String("0"); }, {}},
            {TABPRENOTA, 3, {f("FRAPRENOTA_ESCRITAFISCAL")}, {}, {}},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            // The RMX's list by its type.
            {TABGERAL, 3, {f("FRAPRODUTO")}, {}, [this] { nfenumber::loadRmxList(this, nfenumber::cteReceived()); }},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFIN}, {}, {}},
            {TABFIN, 0, {f("FRAFIN_RECEITA")}, {}, {}},
            {TABFIN, 1, {f("FRAFIN_DESPESA")}, {}, {}},
            {TABFIN, 2, {f("FRAFIN_VALORES")}, {}, {}},
            {TABFIN, 3, {f("FRAFIN_PAGTO")}, {}, {}},
            {TABFIN, 4, {f("FRACOBRANCA")}, {}, {}},
            {TABFIN, 5, {f("FRAOCF")}, {}, {}},
            // Transport and additional data stay off with a record; the "CTe" tab shows as laid out.
            {TABGERAL, 6, {f("FRAEXIBIR_TRANSPORTE_CTRLS")}, never, {}},
            {TABGERAL, 7, {}, never, {}},
            {TABGERAL, 8, {f("FRACTe")}, {}, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRATRANSPORTADORA"), f("FRACOLETA"), f("FRADADOSAD")}, {TABGERAL, TABDADOS, TABPRENOTA, TABFIN});
}

// The number 687 appears here twice and once more in the profile as formCode; the three must stay
// equal.
void FISCAL_SUBFRMCTe_TERCERO_DETALHE::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("687"));
        LBLPRC->setCaption(QString::number(OBTER_PRC(OBTER_NOME_PROCEDIMENTO(687))));
        // The opener's number is taken when the screen loads; "&Cancelar" comes back empty.
        if (m_identified) return;
        // Set before the call, so a second entry while the hand-over is being taken already stops
        // at the test above.
        m_identified = true;
        IDENTIFICAR_OUTROFORMULARIO();
    });
}

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::IDENTIFICAR_OUTROFORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] {
        // Opened by another screen with a number: that record; anything else, the empty start.
        const std::optional<qint64> nr = viewer::readKey<fiscalkeys::Document>(viewer::arriving().key).number;
        // Three conditions must hold: the current form differs from the previous context, the
        // arriving key carries a number, and that number passes parse::key. If one fails, the
        // screen starts empty.
        if (g::FORMULARIO_ATUAL != g::CONTEXTO_ANTERIOR && nr && parse::key(QString::number(*nr))) {
            setState(QStringLiteral("SEL"));
            // Written after the state change, so nothing setState does to the captions can wipe
            // the number.
            setCap(QStringLiteral("LBLNR_DF"), QString::number(*nr));
            LBLPKE->setCaption(kStep);
        } else {
            setState(QStringLiteral("INICIAR"));
        }
    });
}

// The description passed here is the same one the grid loaders below pass, which keeps the record
// and its lists on the same source. A change of description has to be made in all of them.
void FISCAL_SUBFRMCTe_TERCERO_DETALHE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A number that is no key reads nothing; one not found empties the record.
        nfenumber::showRecord(this, nfenumber::cteReceived(), nfenumber::Register::Own);
    });
}

// This method and the three after it only forward to nfenumber. The products page does not go
// through them: its load in the plan calls loadRmxList directly.
void FISCAL_SUBFRMCTe_TERCERO_DETALHE::MOSTRAR_RAZAO() { nfenumber::MOSTRAR_RAZAO(this, nfenumber::cteReceived()); }

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::CARREGAR_GRIDPEDIDO() { nfenumber::CARREGAR_GRIDPEDIDO(this, nfenumber::cteReceived()); }

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO() { nfenumber::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(this, nfenumber::cteReceived()); }

void FISCAL_SUBFRMCTe_TERCERO_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO() { nfenumber::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, nfenumber::cteReceived()); }
