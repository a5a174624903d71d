#include "fiscal/FISCAL_SUBFRMNFSe_PROPRIO_DETALHE.h"
#include "forms/BillingRelationGrid.h"
#include "forms/ItemGridLoaders.h"
#include "common/StageStamp.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfseGrids.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFSe_PROPRIO_DETALHE)

namespace {

using namespace detailcontrols;
using nfseviewer::amount;
using nfseviewer::plain;

const QString kNotFound = QStringLiteral("NÃO FOI LOCALIZADA A NOTA DE SERVIÇO ");

QString statement() {
    // One row a pre-note whatever its joins: its first NFS-e and its billing's first active
    // fiscal billing, by key.
    return QStringLiteral(
               "SELECT A.PR_NFSe, A.RPS, A.cNopServ, A.pISS, A.vTotBC_ISS, A.vTotIss, A.vTotIssRet, A.vTotDeducao, A.vTotDescCond,"
               " A.vTotDescInCond, A.vTotBC_IRRF, A.vTotIRRF, A.pCSLL, A.vTotCSLL, A.vTotCSLLRet, A.pPIS, A.vTotPis, A.vTotPisRet,"
               " A.vTotCofinsRet, A.vTotCofins, A.pCofins, A.vTotBC_PrevRet, A.vTotPrevRet, A.CF_EM, A.DT_EM, A.HR_EM, A.SPK,"
               " AF.NR_NFSe, AF.DT_NFSe, A1.IDtRPS, A1.SERIE, A1.Descricao_Servico, A1a.TIPO_RPS, A3.NOME_NATUREZAOP,"
               " B.nFat, B.NR_RECEITA, B.IDtFAT, B.vTotServ, B.vTotVda, B.vTotFAT, B.vTotFrete, B.vTotSeguro, B.vTotSegurado,"
               " B.vTotEntrega, B.vTotTransp, B.vTotOutros, B.vTotDesc, B.vTotReceita, B.NR_NFFat, B.DT_NFFat, B.vTotIST, B.vTotIPI,"
               " B1.TIPO_FATURAMENTO, C.IDtRS, C.CRS, C.CMZ, C.vRECEITA, C.vDesc AS Vdesc_receita, ") +
           nfseviewer::paymentColumns() + QStringLiteral(", ") +
           nfegrids::partyNameByKind(QStringLiteral("C.IDtRS"), QStringLiteral("C.CRS")) +
           QStringLiteral(
               " AS RAZAO_SOCIAL, D.NR_FAT, S.NOME, Z.STATUS"
               " FROM fiscal_arqlf_nfse A"
               " LEFT JOIN fiscal_arqlf_nfse_proprio AF ON AF.ID = (SELECT MIN(X.ID) FROM fiscal_arqlf_nfse_proprio X WHERE X.PR_NFSe = A.PR_NFSe)") +
           nfseviewer::notaJoins(QStringLiteral("fiscal_arqlf_nfse_proprio_rps"), QStringLiteral("RPS")) +
           QStringLiteral(
               " LEFT JOIN fatlog_faturamento B ON B.nFat = A.nFAT"
               " LEFT JOIN fatlog_fatfiscal_idtipo B1 ON B1.IDtFAT = B.IDtFAT"
               " LEFT JOIN FIN_RECEITA C ON C.NR_RECEITA = B.NR_RECEITA"
           ) + nfseviewer::paymentJoins() + QStringLiteral(
               " LEFT JOIN FATLOG_FATURAMENTO_RELFAT RL ON RL.ID = (SELECT MIN(X.ID) FROM FATLOG_FATURAMENTO_RELFAT X"
               " WHERE X.nFat = B.nFat AND X.SIT_REG = 'E')"
               " LEFT JOIN fatlog_fatfiscal D ON D.NR_FAT = RL.NR_FAT"
               " WHERE A.SIT_REG = 'E' AND A.PR_NFSe = ?");
}

} // namespace

const viewer::Record& FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::display() {
    static const viewer::Record r = [] {
        viewer::Record r;
        r.sql = statement();
        r.bindings << plain("LBLPR_NFSe", "PR_NFSe")
                   << viewer::stamp(QStringLiteral("LBLFC_DT_HR_EM"), QStringLiteral("NOME"), QStringLiteral("DT_EM"), QStringLiteral("HR_EM"),
                                    {QStringLiteral(" - "), QStringLiteral(" - "), StampRule::Shows::WithBlanks})
                   << plain("LBLIDtRS", "IDtRS") << plain("LBLCRS", "CRS") << plain("LBLCMZ", "CMZ")
                   << plain("LBLDESTINATARIO", "RAZAO_SOCIAL");
        viewer::Binding invoice = plain("LBLNR_NFFAT", "NR_NFFat");
        invoice.compose = [](const db::Recordset& row) { return nfegrids::zeroPadded(row[QStringLiteral("NR_NFFat")], 9); };
        r.bindings << invoice << plain("LBLDT_NFFAT", "DT_NFFat", viewer::Format::Date) << plain("LBLNR_FAT", "NR_FAT")
                   << viewer::codeText(QStringLiteral("LBLIDtFAT"), QStringLiteral("IDtFAT"), QStringLiteral("LBLTIPO_FAT"),
                                       QStringLiteral("TIPO_FATURAMENTO"))
                   << plain("LBLnFat", "nFat");
        for (const auto& [control, column] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"LBLvTotServ", "vTotServ"}, {"LBLvTotVda", "vTotVda"}, {"LBLvTotFat", "vTotFAT"}, {"LBLvTotSEGURADO", "vTotSegurado"},
                 {"LBLvTotSEGURO", "vTotSeguro"}, {"LBLvTotTRANSP", "vTotTransp"}, {"LBLvTotENTREGA", "vTotEntrega"},
                 {"LBLvTotFRETE", "vTotFrete"}, {"LBLvTotIPI", "vTotIPI"}, {"LBLvTotIST", "vTotIST"}, {"LBLvTotOUTROS", "vTotOutros"},
                 {"LBLvTotDESC", "vTotDesc"}, {"LBLvTotReceita", "vTotReceita"}})
            r.bindings << amount(control, column, "0,00");
        // The currency's symbol beside both totals; a currency without one is the real's.
        for (const char* symbol : {"LBLSIGLA_VDA", "LBLSIGLA_SERV"}) {
            viewer::Binding b = plain(symbol, "SIGLA", viewer::Format::Plain, "R$");
            b.code = QStringLiteral("cMO");
            r.bindings << b;
        }
        r.bindings << plain("LBLNR_RECEITA", "NR_RECEITA") << nfseviewer::paymentBlock("Vdesc_receita", "vRECEITA", "1")
                   << nfseviewer::notaPage() << plain("LBLRPS", "RPS");
        r.bindings << nfseviewer::serviceValues(
            {{"LBLvSERVICO", "vTotFAT"}, {"LBLvTotCSLL", "vTotCSLL"}, {"LBLvTotRetCSLL", "vTotCSLLRet"}, {"LBLpCSLL", "pCSLL"},
             {"LBLvTotRetPis", "vTotPisRet"}, {"LBLvTotPIS", "vTotPis"}, {"LBLpPis", "pPIS"}, {"LBLvTotRetCofins", "vTotCofinsRet"},
             {"LBLvTotCOFINS", "vTotCofins"}, {"LBLpCofins", "pCofins"}, {"LBLvTotBC_IRRF", "vTotBC_IRRF"}, {"LBLvTotIRRF", "vTotIRRF"},
             {"LBLvTotBC_RetPrev", "vTotBC_PrevRet"}, {"LBLvTotRetPrev", "vTotPrevRet"}, {"LBLvTotIss", "vTotIss"},
             {"LBLvTotISSRet", "vTotIssRet"}, {"LBLvRETENCAOFEDERAL", "vTotDeducao"}, {"LBLvTotDescCond", "vTotDescCond"},
             {"LBLvTotDescInCond", "vTotDescInCond"}, {"LBLvLIQUIDO", "vRECEITA"}, {"LBLvTotBC_Iss", "vTotBC_ISS"}, {"LBLpISS", "pISS"}});
        viewer::Binding status = plain("LBLSTATUS_VANTORIS", "STATUS");
        status.code = QStringLiteral("SPK");
        r.bindings << status;
        r.owned = nfseviewer::constructionSite();
        r.owned << QStringLiteral("LBLEMITENTE") << QStringLiteral("LBLTIPO_RS_EMIT") << QStringLiteral("LBLTIPO_RS_Dest")
                << QStringLiteral("CMBRETER_FONTE") << QStringLiteral("LBLcRT") << QStringLiteral("LBLpINSS") << QStringLiteral("LBLpIRPJ");
        return r;
    }();
    return r;
}

FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::FISCAL_SUBFRMNFSe_PROPRIO_DETALHE() : NfseViewer(issued()) {
    buildPages();
    auto w = [this](const char* n) { return widget(QString::fromLatin1(n)); };
    viewer::TabPlan plan = {
        {TABGERAL, 0, {TABNOTASERV}, {}, {}},
        {TABNOTASERV, 0, {w("FRANOTASERV_NFSe"), w("FRACONSTRUCAO_CIVIL")}, {}, {}},
        {TABNOTASERV, 1, {w("FRANOTASERV_DESCRICAO")}, {}, {}},
        {TABNOTASERV, 2, {w("FRANOTASERVICO")}, {}, {}},
        {TABGERAL, 1, {w("FRAPRNFSe"), w("FRAPRNFSe_NOTAFISCAL")}, {}, {}},
        {TABGERAL, 2, {w("FRADESTINATARIO")}, {}, {}},
        {TABGERAL, 3, {w("FRADETALHE")}, {}, [this] { CARREGAR_GRIDARQRELFAT(); }},
        {TABGERAL, 4, {w("FRAFATFISCAL")}, {}, {}},
        {TABGERAL, 5, {TABFIN}, {}, {}},
        {TABFIN, 0, {w("FRAFATURAMENTO"), w("FRAVALFRETE")}, {}, {}},
        {TABFIN, 1, {w("FRARECEITA"), w("FRAOPFI_OPERACAO")}, {}, {}},
        // One of the two: the instalments' form, or the one due date.
        {TABFIN, 1, {w("FRAOPFI_PARCELA")}, [this] { return cap(QStringLiteral("LBLTPAR")).toLongLong() > 1; }, {}},
        {TABFIN, 1, {w("FRAOPFI_VENCTO")}, [this] { return cap(QStringLiteral("LBLTPAR")).toLongLong() <= 1; }, {}},
        {TABFIN, 1, {}, {}, [this] { CARREGAR_GRIDFATURA_NFe(); }},
        {TABFIN, 2, {w("FRACOBRANCA")}, {},
         [this] { CARREGAR_GRID_PAGAMENTOS(grid(QStringLiteral("GRIDINFOPag")), nfegrids::key(cap(QStringLiteral("LBLNR_RECEITA")))); }},
        {TABFIN, 3, {w("FRAFINANCEIRO")}, {}, {}},
    };
    setPlan(plan, {}, {});
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::buildPages() {
    TABFIN = new ui::TabStrip(QStringLiteral("TABFIN"), TABGERAL->page(5),
                              {QStringLiteral("Faturamento"), QStringLiteral("Receita/Fatura"), QStringLiteral("Detalhe Pagamento"),
                               QStringLiteral("info")});
    TABFIN->setTwips(60, 60, 11580, 6360);
    const QString pr = QStringLiteral("FRAPRNFSe"), nf = QStringLiteral("FRAPRNFSe_NOTAFISCAL"), det = QStringLiteral("FRADETALHE"),
                  ff = QStringLiteral("FRAFATFISCAL"), fat = QStringLiteral("FRAFATURAMENTO"), fr = QStringLiteral("FRAVALFRETE"),
                  rec = QStringLiteral("FRARECEITA"), cob = QStringLiteral("FRACOBRANCA");
    QList<Control> k = {
        {K::Frame, pr, QStringLiteral("TABGERAL/1"), 60, 60, 11580, 1100, QStringLiteral("PRENOTA DE SERVIÇO")},
        {K::Frame, nf, QStringLiteral("TABGERAL/1"), 60, 1260, 11580, 1100, QStringLiteral("NOTA FISCAL DE SERVIÇO")},
        {K::Frame, det, QStringLiteral("TABGERAL/3"), 60, 60, 11580, 6300},
        {K::Frame, ff, QStringLiteral("TABGERAL/4"), 60, 60, 11580, 6300, QStringLiteral("FATURAMENTO FISCAL")},
        {K::Frame, fat, QStringLiteral("TABFIN/0"), 60, 60, 11400, 2500},
        {K::Frame, fr, QStringLiteral("TABFIN/0"), 60, 2680, 11400, 1000, QStringLiteral("VALORES DO TRANSPORTE - FRETE")},
        {K::Frame, rec, QStringLiteral("TABFIN/1"), 60, 60, 7500, 1700, QStringLiteral("RECEITA")},
        {K::Frame, QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("TABFIN/1"), 60, 1840, 7500, 1700, QStringLiteral("PAGAMENTO")},
        {K::Frame, QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("TABFIN/1"), 7680, 60, 3780, 1000, QStringLiteral("FORMA DE PARCELAMENTO")},
        {K::Frame, QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("TABFIN/1"), 7680, 60, 3780, 1000},
        {K::Frame, cob, QStringLiteral("TABFIN/2"), 60, 60, 11400, 5800, QStringLiteral("COBRANÇA")},
        {K::Frame, QStringLiteral("FRAFINANCEIRO"), QStringLiteral("TABFIN/3"), 60, 60, 11400, 5800},
        {K::Field, QStringLiteral("LBLNR_FAT"), ff}, {K::Field, QStringLiteral("LBLIDtFAT"), ff},
        {K::Label, QStringLiteral("LBLITENSELECIONADOS_fat"), ff, 4440, 580, 5000, 300, QStringLiteral("FORAM SELECIONADOS ITEMS")},
    };
    k << captioned(pr, QStringLiteral("PRNFSe"), QStringLiteral("LBLPR_NFSe"), 120, 300, 1500)
      << captioned(pr, QStringLiteral("EMITIDO POR "), QStringLiteral("LBLFC_DT_HR_EM"), 1740, 300, 7000)
      << captioned(nf, QStringLiteral("NUMERO- NOTA FISCAL DE SERVIÇO"), QStringLiteral("LBLNR_NFFAT"), 120, 300, 3800)
      << captioned(nf, QStringLiteral("DATA- NOTA FISCAL DE SERVIÇO"), QStringLiteral("LBLDT_NFFAT"), 4040, 300, 3800)
      << captioned(ff, QStringLiteral("TIPO DE FATURAMENTO"), QStringLiteral("LBLTIPO_FAT"), 120, 300, 4200)
      << row(fat, {{QStringLiteral("nFat"), QStringLiteral("LBLnFat")}, {QStringLiteral("TOTAL FAT"), QStringLiteral("LBLvTotFat")}}, 120, 300, 1800)
      << captioned(fat, QStringLiteral("MOEDA"), QStringLiteral("LBLcMO"), 4080, 300, 700)
      << Control{K::Box, QStringLiteral("LBLMOEDA_ORIGINAL"), fat, 4840, 550, 3000, 300}
      << Control{K::Box, QStringLiteral("LBLCFMO"), fat, 7900, 550, 1200, 300}
      // A total beside its currency's symbol, under one caption.
      << Control{K::Label, QStringLiteral("LBLMvTotServ"), fat, 120, 1000, 2400, 240, QStringLiteral("TOTAL DE SERVIÇO")}
      << Control{K::Box, QStringLiteral("LBLSIGLA_SERV"), fat, 120, 1250, 600, 300}
      << Control{K::Box, QStringLiteral("LBLvTotServ"), fat, 780, 1250, 1740, 300}
      << Control{K::Label, QStringLiteral("LBLMvTotVda"), fat, 2700, 1000, 2400, 240, QStringLiteral("TOTAL VENDA")}
      << Control{K::Box, QStringLiteral("LBLSIGLA_VDA"), fat, 2700, 1250, 600, 300}
      << Control{K::Box, QStringLiteral("LBLvTotVda"), fat, 3360, 1250, 1740, 300}
      << row(fat, {{QStringLiteral("VALOR OUTROS"), QStringLiteral("LBLvTotOUTROS")}, {QStringLiteral("VALOR RECEITA"), QStringLiteral("LBLvTotReceita")}},
             5400, 1000, 1800)
      << row(fat, {{QStringLiteral("IPI"), QStringLiteral("LBLvTotIPI")}, {QStringLiteral("ICMS ST"), QStringLiteral("LBLvTotIST")},
                   {QStringLiteral("VALOR DESC"), QStringLiteral("LBLvTotDESC")}},
             120, 1700, 1800)
      << row(fr, {{QStringLiteral("VALOR FRETE"), QStringLiteral("LBLvTotFRETE")}, {QStringLiteral("VALOR SEGURO"), QStringLiteral("LBLvTotSEGURO")},
                  {QStringLiteral("VL. SEGURADO:"), QStringLiteral("LBLvTotSEGURADO")}, {QStringLiteral("VL TRANSPORTE:"), QStringLiteral("LBLvTotTRANSP")},
                  {QStringLiteral("VL TAXA DE ENTREGA"), QStringLiteral("LBLvTotENTREGA")}},
             120, 300, 2000)
      << amountControls(rec, QStringLiteral("LBLNR_RECEITA"), QStringLiteral("NR RECEITA"))
      << paymentControls(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAOPFI_PARCELA"));
    setControls(k);
    addGrid("GRIDRELDADOS", widget(det), 120, 300, 11340, 5880);
    addGrid("GRIDFATURAMENTO", widget(ff), 120, 1000, 11340, 5180);
    addGrid("GRIDFATURA", TABFIN->page(1), 60, 3660, 11400, 2000);
    addGrid("GRIDINFOPag", widget(cob), 120, 300, 11160, 5380);
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // No key reads nothing and says nothing; the grid's key goes with the rest.
        const bool keyed = !cap(QStringLiteral("LBLPR_NFSe")).isEmpty();
        if (!loadRecord(display()) && keyed) {
            ui::MsgBox(kNotFound, ui::vbOKOnly);
            setCap(QStringLiteral("LBLPR_NFSe"), QStringLiteral("0"));
        }
        CARREGAR_GRIDFAT();
    });
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::AJUSTAR_GRIDFAT() { fiscalbilling::AJUSTAR_GRIDFAT(this); }

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDFAT() {
    fiscalbilling::CARREGAR_GRIDFAT(this, nfegrids::key(cap(QStringLiteral("LBLnFat"))));
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::AJUSTAR_GRIDARQRELFAT() { billingrel::AJUSTAR_GRIDARQRELFAT(this, billingrel::nfseProprio()); }

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDARQRELFAT() {
    // The grid is laid out anew even without a fiscal billing: nothing of an earlier document stays.
    AJUSTAR_GRIDARQRELFAT();
    billingrel::CARREGAR_GRIDARQRELFAT(this, billingrel::nfseProprio(), parse::whole(cap(QStringLiteral("LBLNR_FAT"))));
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::CARREGAR_GRIDFATURA_NFe() {
    instalments::CARREGAR_GRIDPAGAMENTO(this, instalments::nfseProprio(), nfegrids::key(cap(QStringLiteral("LBLNR_RECEITA"))));
}

void FISCAL_SUBFRMNFSe_PROPRIO_DETALHE::afterPlan() {
    TABNOTASERV->setTab(0);
    TABFIN->setTab(0);
    TABGERAL->setTab(0);
}
