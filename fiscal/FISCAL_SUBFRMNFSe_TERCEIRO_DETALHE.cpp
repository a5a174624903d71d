/*
 * Puts one service invoice received from a supplier on a tabbed screen, together with the expense
 * it was booked under and that expense's payments. A single parameterised SELECT yields one row,
 * and display() pairs the row's columns with named controls. The constructor creates the pages and
 * controls first, then gives the base viewer a plan that ties frames and loaders to tab pages. The
 * payment loader takes its expense number back out of a caption, so the record has to be loaded
 * before that grid can be filled.
 */
#include "fiscal/FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE.h"
#include "forms/ItemGridLoaders.h"
#include "common/StageStamp.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeGridKit.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE)

namespace {

using namespace detailcontrols;
using nfseviewer::amount;
using nfseviewer::plain;

// Aliases A1, A1a, A3, S and Z are selected here but joined inside the helper fragments, so the
// two must change together. Join order matters: C's subquery needs H, and C5 and R1 need C. The
// MIN subqueries keep one row: if expenses 12 and 15 share an nLDesp, only 12 is joined. The
// supplier's kind and code come from C, so they are null when no expense is found. The only
// parameter is NR_LCDF, and a row whose SIT_REG is not 'E' is not found.
QString statement() {
    // One row an invoice whatever its joins: the first expense of its expense-book entry and
    // the first supplier order of its expense, by key.
    return QStringLiteral(
               "SELECT A.NR_LCDF, A.NR_DESPESA, A.NR_NFSe, A.DT_NFSe, A.RPS_terc, A.cNopServ, A.vTotFat, A.vTotBC_ISS, A.pISS, A.vTotIss,"
               " A.vTotIssRet, A.vTotDeducao, A.vTotDescCond, A.vTotDescInCond, A.vTotBC_IRRF, A.vTotIRRF, A.vTotCSLL, A.vTotRetCSLL,"
               " A.pCSLL, A.vTotPis, A.vTotRetPis, A.pPIS, A.vTotCofins, A.vTotRetCofins, A.pCofins, A.vTotBC_RetPrev, A.vTotRetPrev,"
               " A.vTotNFSe, A.CF_EM, A.DT_EM, A.HR_EM, A.SPK, A1.IDtRPS, A1.SERIE, A1.Descricao_Servico, A1a.TIPO_RPS,"
               " A3.NOME_NATUREZAOP, C.CCSP, C.IDtRS, C.cRS, C.cMZ, C.vDESPESA, C.vDesc AS Vdesc_despesa, C3.OCF, C5.NOME_CCSP,"
               " R1.TIPO_RS, ") +
           nfseviewer::paymentColumns() + QStringLiteral(", ") +
           nfegrids::partyNameByKind(QStringLiteral("C.IDtRS"), QStringLiteral("C.cRS")) +
           QStringLiteral(
               " AS RAZAO_SOCIAL, S.NOME, Z.STATUS"
               " FROM fiscal_arqlf_nfseter_terceiro A") +
           nfseviewer::notaJoins(QStringLiteral("fiscal_arqlf_nfseter_terceiro_rps"), QStringLiteral("RPS_terc")) +
           QStringLiteral(
               " LEFT JOIN fin_despesa_arqldesp H ON H.nLDesp = A.nLDesp"
               " LEFT JOIN FIN_DESPESA C ON C.NR_DESPESA = (SELECT MIN(X.NR_DESPESA) FROM FIN_DESPESA X WHERE X.nLDesp = H.nLDesp)"
           ) + nfseviewer::paymentJoins() + QStringLiteral(
               " LEFT JOIN fin_despesa_ocf C2 ON C2.ID = (SELECT MIN(X.ID) FROM fin_despesa_ocf X WHERE X.NR_DESPESA = A.NR_DESPESA)"
               " LEFT JOIN FIN_OCF C3 ON C3.NR_OCF = C2.NR_OCF"
               " LEFT JOIN ADM_ESTATISTICA C5 ON C5.cCSP = C.CCSP"
               " LEFT JOIN SIS_RS_IDTIPO R1 ON R1.IDtRS = C.IDtRS"
               " WHERE A.SIT_REG = 'E' AND A.NR_LCDF = ?");
}

} // namespace

// The description is built on the first call and the same object is returned from then on. Nothing
// that belongs to one open form or one invoice may go into it, because every instance of the form
// shares it.
const viewer::Record& FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::display() {
    static const viewer::Record r = [] {
        viewer::Record r;
        r.sql = statement();
        r.bindings << viewer::stamp(QStringLiteral("LBLFCDTHR_EMISSAO"), QStringLiteral("NOME"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM"),
                                    {QStringLiteral(" - "), QStringLiteral("-"), StampRule::Shows::OnlyComplete}, QStringLiteral("CF_EM"))
                   << plain("LBLOCF", "OCF")
                   << viewer::codeText(QStringLiteral("LBLCCSP"), QStringLiteral("CCSP"), QStringLiteral("LBLNOME_CCSP"), QStringLiteral("NOME_CCSP"))
                   << viewer::codeText(QStringLiteral("LBLIDtRS"), QStringLiteral("IDtRS"), QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("TIPO_RS"))
                   // The supplier issued the invoice: its name on the issuer's row, beside its kind.
                   << viewer::codeText(QStringLiteral("LBLCRS"), QStringLiteral("cRS"), QStringLiteral("LBLEMITENTE"), QStringLiteral("RAZAO_SOCIAL"))
                   << plain("LBLCMZ", "cMZ") << plain("LBLNR_DESPESA", "NR_DESPESA")
                   << nfseviewer::paymentBlock("Vdesc_despesa", "vDESPESA", "") << amount("LBLvDESPESA", "vDESPESA", "0,00")
                   << nfseviewer::notaPage() << plain("LBLRPS", "RPS_terc");
        // Each pair is control first, column second, and the names do not always agree:
        // LBLvSERVICO shows vTotFat, LBLvRETENCAOFEDERAL shows vTotDeducao and LBLvLIQUIDO shows
        // vTotNFSe. Each column named here must also stay in the SELECT list of statement().
        r.bindings << nfseviewer::serviceValues(
            {{"LBLvSERVICO", "vTotFat"}, {"LBLvTotCSLL", "vTotCSLL"}, {"LBLvTotRetCSLL", "vTotRetCSLL"}, {"LBLpCSLL", "pCSLL"},
             {"LBLvTotRetPis", "vTotRetPis"}, {"LBLvTotPIS", "vTotPis"}, {"LBLpPis", "pPIS"}, {"LBLvTotRetCofins", "vTotRetCofins"},
             {"LBLvTotCOFINS", "vTotCofins"}, {"LBLpCofins", "pCofins"}, {"LBLvTotBC_IRRF", "vTotBC_IRRF"}, {"LBLvTotIRRF", "vTotIRRF"},
             {"LBLvTotBC_RetPrev", "vTotBC_RetPrev"}, {"LBLvTotRetPrev", "vTotRetPrev"}, {"LBLvTotBC_Iss", "vTotBC_ISS"}, {"LBLpISS", "pISS"},
             {"LBLvTotIss", "vTotIss"}, {"LBLvTotISSRet", "vTotIssRet"}, {"LBLvRETENCAOFEDERAL", "vTotDeducao"},
             {"LBLvTotDescCond", "vTotDescCond"}, {"LBLvTotDescInCond", "vTotDescInCond"}, {"LBLvLIQUIDO", "vTotNFSe"}});
        // plain() takes only the control and the column, so the code column SPK is added on the
        // local binding. This has to come before the append, since a later change to the local
        // would not reach the stored entry.
        viewer::Binding status = plain("LBLSTATUS_VANTORIS", "STATUS");
        status.code = QStringLiteral("SPK");
        r.bindings << status;
        // The assignment replaces the whole list, so it must come before the names appended next;
        // the other way round they would be lost.
        r.owned = nfseviewer::constructionSite();
        r.owned << QStringLiteral("LBLDESTINATARIO") << QStringLiteral("LBLTIPO_RS_Dest") << QStringLiteral("CMBRETER_FONTE")
                << QStringLiteral("LBLcRT") << QStringLiteral("LBLpINSS") << QStringLiteral("LBLpIRPJ");
        return r;
    }();
    return r;
}

// The base constructor must already have made TABGERAL and TABNOTASERV, since buildPages() and the
// plan use them. buildPages() has to run before the plan is written: until then TABFIN_DESPESA
// points at nothing valid and the frames looked up by name do not exist.
FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE() : NfseViewer(received()) {
    buildPages();
    auto w = [this](const char* n) { return widget(QString::fromLatin1(n)); };
    // An entry gives the strip, the zero-based page, what lies on it, an optional condition and an
    // optional loader. Pages are addressed by index, so the order of the entries need not follow
    // the order of the tabs. A strip can itself be the content of a page, as TABFIN_DESPESA is on
    // page 3 of TABGERAL.
    viewer::TabPlan plan = {
        {TABGERAL, 0, {TABNOTASERV}, {}, {}},
        {TABGERAL, 1, {w("FRADESTINATARIO")}, {}, {}},
        {TABFIN_DESPESA, 0, {w("FRALANCAMENTO")}, {}, {}},
        {TABFIN_DESPESA, 1, {w("FRADESPESA"), w("FRAOPFI_OPERACAO"), w("FRAOPFI_VENCTO"), w("FRAOPFI_PARCELA")}, {},
         [this] { CARREGAR_GRIDDUPLICATA_DESPESA(); }},
        {TABFIN_DESPESA, 2, {w("FRACOBRANCA")}, {}, [this] { CARREGAR_GRIDINFOPag_DESPESA(); }},
        {TABGERAL, 2, {w("FRADETALHE")}, {}, {}},
        {TABGERAL, 3, {TABFIN_DESPESA}, {}, {}},
        {TABNOTASERV, 0, {w("FRANOTASERV_NFSe"), w("FRACONSTRUCAO_CIVIL")}, {}, {}},
        {TABNOTASERV, 1, {w("FRANOTASERV_DESCRICAO")}, {}, {}},
        {TABNOTASERV, 2, {w("FRANOTASERVICO")}, {}, {}},
        // Never offered: the cost centre and the further details.
        {TABGERAL, 4, {w("FRAESTATISTICA")}, [] { return false; }, {}},
        {TABGERAL, 5, {w("FRADADOSDETALHADO")}, [] { return false; }, {}},
    };
    // GRIDDUPLICATA is passed apart from the page contents because it stays hidden. Its loader has
    // an empty body, so showing the grid would take a real loader as well.
    setPlan(plan, {grid(QStringLiteral("GRIDDUPLICATA"))}, {});
}

// Works from the outside in: the strip, then the frames and labels on its pages, then the grids
// inside those frames. Each step looks up what the one before it created.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::buildPages() {
    // Page 3 of TABGERAL is also named in the constructor's plan and opened by afterPlan(), so
    // moving the strip means changing all three. The three captions give pages 0 to 2, the indexes
    // used by the plan and by the parent strings below.
    TABFIN_DESPESA = new ui::TabStrip(QStringLiteral("TABFIN_DESPESA"), TABGERAL->page(3),
                                      {QStringLiteral("Lançamento de Despesa"), QStringLiteral("Despesa/Duplicata"),
                                       QStringLiteral("Detalhe Pagamento")});
    // Positions are in twips, 1440 to the inch, so at 96 dpi 15 twips make a pixel and 11580 by
    // 6360 is 772 by 424 pixels.
    TABFIN_DESPESA->setTwips(60, 60, 11580, 6360);
    const QString lan = QStringLiteral("FRALANCAMENTO"), dsp = QStringLiteral("FRADESPESA"), cob = QStringLiteral("FRACOBRANCA"),
                  det = QStringLiteral("FRADETALHE"), est = QStringLiteral("FRAESTATISTICA"), mais = QStringLiteral("FRADADOSDETALHADO");
    // The parent is either a frame's name or a strip and page such as "TABFIN_DESPESA/1". Frames
    // are spaced by hand: the expense frame ends at 60 + 1700 = 1760 and the payment frame starts
    // at 1860, so a change in height means moving what lies below.
    QList<Control> k = {
        {K::Frame, lan, QStringLiteral("TABFIN_DESPESA/0"), 60, 60, 11400, 3700},
        {K::Frame, dsp, QStringLiteral("TABFIN_DESPESA/1"), 60, 60, 11400, 1700, QStringLiteral("DESPESA")},
        {K::Frame, QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("TABFIN_DESPESA/1"), 60, 1860, 7500, 1700, QStringLiteral("PAGAMENTO")},
        {K::Frame, QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("TABFIN_DESPESA/1"), 7680, 1860, 3780, 1000},
        {K::Frame, QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("TABFIN_DESPESA/1"), 60, 3660, 3900, 1000, QStringLiteral("FORMA DE PARCELAMENTO")},
        {K::Frame, cob, QStringLiteral("TABFIN_DESPESA/2"), 60, 60, 11400, 5800, QStringLiteral("COBRANÇA")},
        {K::Frame, det, QStringLiteral("TABGERAL/2"), 60, 60, 11580, 6300},
        {K::Label, QStringLiteral("Label10"), det, 120, 300, 6000, 240, QStringLiteral("DETALHE DO LANÇAMENTO DE DESPESA")},
        {K::Frame, est, QStringLiteral("TABGERAL/4"), 60, 60, 11580, 1200},
        {K::Frame, mais, QStringLiteral("TABGERAL/5"), 60, 60, 11580, 1200},
        {K::Field, QStringLiteral("LBLIDtDespesa"), lan}, {K::Field, QStringLiteral("LBLCCSP"), lan},
        {K::Field, QStringLiteral("LBLcMO"), dsp}, {K::Field, QStringLiteral("LBLindPag"), dsp}, {K::Field, QStringLiteral("LBLtPag"), dsp},
        {K::Label, QStringLiteral("LBLMCTRLE"), lan, 120, 1000, 3200, 240, QStringLiteral("             CTRLE          NR CTRLE")},
        {K::Box, QStringLiteral("LBLCTRLE"), lan, 120, 1250, 1500, 300},
        {K::Box, QStringLiteral("LBLNR_CTRLE"), lan, 1740, 1250, 1500, 300},
    };
    k << row(lan, {{QStringLiteral("NR DF.:"), QStringLiteral("LBLNR_LCDF")}, {QStringLiteral("nLDesp"), QStringLiteral("LBLnLctoDesp")}}, 120, 300, 1500)
      << captioned(lan, QStringLiteral("TIPO DE DESPESA"), QStringLiteral("LBLTIPO_DEPESA"), 3480, 300, 4000)
      << captioned(lan, QStringLiteral("MODELO"), QStringLiteral("LBLMODELO_NF"), 3480, 1000, 4000)
      << captioned(lan, QStringLiteral("DATA DOCUMENTO FISCAL.:"), QStringLiteral("LBLDATA_NFFATURA"), 7600, 1000, 3200)
      << captioned(lan, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFCDTHR_EMISSAO"), 120, 1700, 7000)
      << captioned(lan, QStringLiteral("Ordem de Compra -OCF"), QStringLiteral("LBLOCF"), 7240, 1700, 4040)
      << captioned(lan, QStringLiteral("CCSP-CODIGO DA CONTA DE SERVIÇO E PRODUTO"), QStringLiteral("LBLNOME_CCSP"), 120, 2400, 11160)
      << captioned(lan, QStringLiteral("OBSERVAÇÃO"), QStringLiteral("LBLOBSERVACAO"), 120, 3000, 11160)
      << amountControls(dsp, QStringLiteral("LBLNR_DESPESA"), QStringLiteral("NR DESPESA"))
      << captioned(dsp, QStringLiteral("VALOR DA  DESPESA :"), QStringLiteral("LBLvDESPESA"), 7560, 300, 2300)
      << captioned(dsp, QStringLiteral("MOEDA"), QStringLiteral("LBLMOEDA_ORIGINAL"), 7560, 1000, 2300)
      << Control{K::Box, QStringLiteral("LBLCFMO"), dsp, 9980, 1250, 1200, 300}
      << paymentControls(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAOPFI_PARCELA"))
      << row(est, {{QStringLiteral("CENTRO DE CUSTO"), QStringLiteral("LBLCENTRO_CUSTO")}, {QStringLiteral("GASTO"), QStringLiteral("LBLGASTO")},
                   {QStringLiteral("TIPO DE DESPESA"), QStringLiteral("LBLTIPO_DEDESPESA")}},
             120, 300, 3600)
      << captioned(mais, QStringLiteral("OBSERVAÇÃO"), QStringLiteral("LBLOBS_DETALHE"), 120, 300, 11280);
    // The frames must exist before the next lines, which look up det and cob as parents for their
    // grids.
    setControls(k);
    addGrid("GRIDRELDADOS", widget(det), 120, 600, 11340, 5580);
    // Sits directly on the page, right of FRAOPFI_PARCELA: that frame ends at 60 + 3900 = 3960 and
    // the grid starts at 4080. Its right edge, 4080 + 7380 = 11460, lines up with the expense
    // frame above.
    addGrid("GRIDDUPLICATA", TABFIN_DESPESA->page(1), 4080, 3660, 7380, 2200);
    addGrid("GRIDINFOPag", widget(cob), 120, 300, 11160, 5380);
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::MOSTRAR_DADOS() {
    // A key that finds nothing says nothing here.
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] { loadRecord(display()); });
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDDUPLICATA_DESPESA() {
    proc(QStringLiteral("CARREGAR_GRIDDUPLICATA_DESPESA"), [] {});
}

void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::AJUSTAR_GRIDINFOPag() {
    proc(QStringLiteral("AJUSTAR_GRIDINFOPag"), [this] { AJUSTAR_GRID_PAGAMENTOS(grid(QStringLiteral("GRIDINFOPag"))); });
}

// The grid is set up before it is filled. The key is the invoice's NR_DESPESA as shown in
// LBLNR_DESPESA, so that control must keep its name and its binding.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::CARREGAR_GRIDINFOPag_DESPESA() {
    proc(QStringLiteral("CARREGAR_GRIDINFOPag_DESPESA"), [this] {
        AJUSTAR_GRIDINFOPag();
        CARREGAR_GRID_PAGAMENTOS(grid(QStringLiteral("GRIDINFOPag")), expenseInstalments(), nfegrids::key(cap(QStringLiteral("LBLNR_DESPESA"))));
    });
}

// The form opens on the expense pages, not on the invoice: index 3 of TABGERAL is the page that
// holds TABFIN_DESPESA.
void FISCAL_SUBFRMNFSe_TERCEIRO_DETALHE::afterPlan() {
    TABGERAL->setTab(3);
    TABNOTASERV->setTab(0);
}
