#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "common/step/Parse.h"
#include "common/ItemGridLoaders.h"
#include "common/LoginContext.h"
#include "common/PartyNames.h"
#include "common/StageStamp.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeSheets.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFe_PROPRIO_ENTRADA)

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using viewer::Binding;
using viewer::ScreenButton;

viewer::Member profile() {
    viewer::Member m;
    m.name = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA");
    m.title = QStringLiteral("DETALHE NFe PROPRIO-ENTRADA");
    m.formCode = 545;
    m.prc = QStringLiteral("93010");
    m.pke = QStringLiteral("879");
    m.context = QStringLiteral("DETALHE NFe-NFe PROPRIA");
    m.keys = {QStringLiteral("LBLNR_DF"), QStringLiteral("LBLtpNF"), QStringLiteral("LBLNR_FISCAL")};
    m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLPRNF"),
                 QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    using S = ScreenButton::Shows;
    const QString product = QStringLiteral("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    m.buttons = {
        {QStringLiteral("BTPDF"), QStringLiteral("&PDF"), QStringLiteral("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 120, 60},
        {QStringLiteral("BTRPROD"), QStringLiteral("Rprod"), product, S::RecordWithProcess, QString(), 1340, 60},
        {QStringLiteral("BTAJUDA"), QStringLiteral("AJUDA"), QString(), S::Always, nfeviewers::kNoAction, 2560, 60},
        {QStringLiteral("BTFEF"), QStringLiteral("Ficha AEF"), product, S::RecordWithProcess, QString(), 3780, 60},
        {QStringLiteral("BTFFD"), QStringLiteral("FFD"), product, S::Record, QString(), 5000, 60},
        {QStringLiteral("BTDANFE"), QStringLiteral("DANFE"), QStringLiteral("IMPRIMI A DANFE DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 6220, 60},
        {QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    m.codes = {{"Form_Load", "T-0545-000000"}, {"IDENTIFICAR_FORMULARIO", "T-0545-000001"}, {"INICIAR_TELA", "T-0545-000002"},
               {"LIMPAR_CAMPOS", "T-0545-000003"}, {"CARREGAR_COMBO", "T-0545-000004"}, {"MOSTRAR_BOTOES", "T-0545-000005"},
               {"MOSTRAR_OBJETOS", "T-0545-000006"}, {"MOSTRAR_DADOS", "T-0545-000012"}, {"MOSTRAR_OBJETO_TRANSPORTE", "T-0545-000035"},
               {"BTDETALHAR_Click", "T-0545-000030"}, {"GRIDPEDIDO_Click", "T-0545-000031"}, {"BTANULARSEL_Click", "T-0545-000032"},
               {"BTTRANSPORTE_Click", "T-0545-000034"}, {"BTDESTINATARIO_Click", "T-0545-000047"}, {"BTEMITENTE_Click", "T-0545-000048"},
               {"BtSair_Click", "T-0545-000102"}};
    return m;
}

const QString kSql = QStringLiteral(
    "SELECT A.nAEF, A.CFOP, A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF,"
    " A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb,"
    " A.finNFe, A.indFinal, A.indPres, A.procEmi, A.verProc, A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC,"
    " A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev,"
    " A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins,"
    " A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.CUS, A.DT_EM, A.HR_EM, A.SPK,"
    " AI.vTotIImport, SF.IDtTLF, AE.AAMM, B.CUS AS CF_NFe, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.CF_LNF, B.DT_LNF, B.HR_LNF, B.CF_RNF,"
    " B.DT_RNF, B.HR_RNF, B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF, A1.RMR,"
    " B.NR_DF, B.DT_EM AS DT_DF, A2.infAdFisco, A2.infAdCpl, A3.ORDEM_COMPRA, A3.ITEM, T.IDTransp, T.ModFrete, T.cFRETE, T.cTP,"
    " T1.QTD_VOL, T1.IDtEMB, T2.IDtCTRLR, T2.TTCM, T3.TIPO_CTRLS AS TIPO_CTRLR, T4.TIPO_COLETA, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe,"
    " T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe, T12.TIPO_EMB, FD.nCPRA, FD.IDtAQMerc, FD.TE, FR.NR_OCF,"
    " FR1.NR_PCFOR, FC.IDbxOCF, FTC.NOME_AQUISICAO, FTE.NOME_ESTOQUE, D.NR_DESPESA, D.vDESPESA, D.fOpfi, D.cMO, D.CFMO, D.DT_VCTO,"
    " D.Tpar, D.Opfi, D.pOpfi, D.vORIG, D.vDesc AS Vdesc_Despesa, D.vPag, D.vTroco, D1.nLDesp, D1.IDtDespesa, D1.vTotServ, D1.vTotVda,"
    " D1.vTotLDesp, D1.DOCUMENTO, D1.CTRLE, D1.NR_CTRLE, D1A.TIPO_DESPESA, DM.MOEDA_ORIGINAL, DM.SIGLA, OF0.OPERACAO_FINANCEIRA, OF0.tPag,"
    " OF1.tOPFI, OF1.FORMA_OPFI, OF2.TIPO_OPFI, OF3.PRAZO_OPFI, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL,"
    " MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, P1.TIPO_PRENOTA, V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, F1.MODALIDADE_FRETE,"
    " F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMR, L.IDtPSS, L.IDtRMERC, L.SitRmerc, L.OBSERVACAO, L.DT_EDF, L.HR_EDF,"
    " L.CUS AS CF_RMR, L.DT_EM AS DT_RMR, L.HR_EM AS HR_RMR, L1.TIPO_RMR, L2.TIPO_PROTOCOLO, L3.SITUACAO_RMERC, L4.TIPO_RMERC,"
    " UX1.NOME AS NOME_RMR, Z.STATUS"
    " FROM FISCAL_ARQLF A"
    " LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQSF SF ON SF.nAEF = (SELECT MIN(XSF.nAEF) FROM FISCAL_ARQSF XSF WHERE XSF.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF"
    // One NF-e, entry link, reference, transport, volume, collection, purchase, receipt, order link and write-off each: the first by key.
    " LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.ID = (SELECT MIN(XB.ID) FROM fiscal_arqlf_nfe_proprio XB WHERE XB.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.NR_DF = B.NR_DF"
    " LEFT JOIN SIS_SRS_USUARIO BU ON BU.CUS = B.CUS"
    " LEFT JOIN SIS_SRS_USUARIO BUL ON BUL.CUS = B.CF_LNF"
    " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = B.CF_RNF"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA A1 ON A1.ID = (SELECT MIN(XA1.ID) FROM FISCAL_ARQLF_ARQENTRADA XA1"
    " WHERE XA1.NR_FISCAL = A.NR_FISCAL AND XA1.SIT_REG = 'E')"
    " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN fiscal_arqlf_ref_prnf A3 ON A3.ID = (SELECT MIN(XA3.ID) FROM fiscal_arqlf_ref_prnf XA3 WHERE XA3.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(XT.IDTransp) FROM FISCAL_ARQLF_TRANSP XT"
    " WHERE XT.NR_FISCAL = A.NR_FISCAL AND XT.SIT_REG = 'E')"
    " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDvolume = (SELECT MIN(XT1.IDvolume) FROM FISCAL_ARQLF_TRANSP_VOL XT1"
    " WHERE XT1.IDTransp = T.IDTransp AND XT1.SIT_REG = 'E')"
    " LEFT JOIN fiscal_arqlf_transp_ctrlr T2 ON T2.ID = (SELECT MIN(XT2.ID) FROM fiscal_arqlf_transp_ctrlr XT2"
    " WHERE XT2.IDTransp = T.IDTransp AND XT2.SIT_REG = 'E')"
    " LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLR"
    " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"
    " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
    " LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest"
    " LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp"
    " LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis"
    " LEFT JOIN vizor_embalagem_idtipo T12 ON T12.IDtEMB = T1.IDtEMB"
    " LEFT JOIN COMPRA FD ON FD.ID = (SELECT MIN(XFD.ID) FROM COMPRA XFD WHERE XFD.RMR = A1.RMR AND XFD.SIT_REG = 'E')"
    " LEFT JOIN compra_rmerc FR ON FR.ID = (SELECT MIN(XFR.ID) FROM compra_rmerc XFR WHERE XFR.RMR = A1.RMR AND XFR.SIT_REG = 'E')"
    " LEFT JOIN COMPRA_PCFOR_OCF FR1 ON FR1.ID = (SELECT MIN(XFR1.ID) FROM COMPRA_PCFOR_OCF XFR1 WHERE XFR1.NR_OCF = FR.NR_OCF AND XFR1.SIT_REG = 'E')"
    " LEFT JOIN compra_rmerc_bxocf FC ON FC.ID = (SELECT MIN(XFC.ID) FROM compra_rmerc_bxocf XFC WHERE XFC.RMR = FD.RMR AND XFC.SIT_REG = 'E')"
    " LEFT JOIN compraztr_idtipo FTC ON FTC.IDtAQMerc = FD.IDtAQMerc"
    " LEFT JOIN ESTOQUEZTR_TIPO FTE ON FTE.TE = FD.TE"
    " LEFT JOIN FIN_DESPESA D ON D.NR_DESPESA = FD.NR_DESPESA"
    " LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp"
    " LEFT JOIN fin_despesa_idtipo D1A ON D1A.IDtDESPESA = D1.IDtDESPESA"
    " LEFT JOIN FIN_MOEDA DM ON DM.cMO = D.cMO"
    " LEFT JOIN FINZTR_OPFI OF0 ON OF0.OPFI = D.OPFI"
    " LEFT JOIN FINZTR_OPFI_FORMA OF1 ON OF1.fOPFI = D.fOPFI"
    " LEFT JOIN FINZTR_OPFI_TIPO OF2 ON OF2.tOPFI = OF1.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura OF3 ON OF3.pOPFI = D.pOPFI"
    " LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
    " LEFT JOIN FISCALZTR_MODELODOCFISCAL M ON M.IDmDF = A.IDmDF"
    " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
    " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
    " LEFT JOIN ztr_prenota_idtipo P1 ON P1.IDtPRNF = A.IDtPRNF"
    " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
    " LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF"
    " LEFT JOIN FISCALZTR_TLF_IDTIPO V2 ON V2.IDtTLF = SF.IDtTLF"
    " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
    " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
    " LEFT JOIN SIS_RS_TRANSPORTADORA K ON K.CRS = T.cTP"
    " LEFT JOIN VIZOR_RMR L ON L.RMR = A1.RMR"
    " LEFT JOIN VIZOR_RMR_IDTIPO L1 ON L1.IDtRMR = L.IDtRMR"
    " LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS"
    " LEFT JOIN vizor_rmerc_sit L3 ON L3.SitRmerc = L.SitRmerc"
    " LEFT JOIN vizor_rmerc_idtipo L4 ON L4.IDtRmerc = L.IDtRmerc"
    " LEFT JOIN SIS_SRS_USUARIO UX1 ON UX1.CUS = L.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " WHERE A.SIT_REG = 'E' AND %1 = ?");

QList<Binding> bindings() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    const auto zeroWhenNull = [](const QString& control, const QString& column) {
        return Binding{control, column, viewer::Format::Plain, QStringLiteral("0"), {}, {}};
    };
    QList<Binding> b = nfeview::identification();
    b << nfeview::stage(s("LBLNFe_EMITIDAPOR"), s("NOME_NFe"), s("DT_NFe"), s("HR_NFe"))
      << nfeview::stage(s("LBLNFe_LIBERADAPOR"), s("NOME_LNF"), s("DT_LNF"), s("HR_LNF"))
      << nfeview::stage(s("LBLNFe_REGISTRADAPOR"), s("NOME_RNF"), s("DT_RNF"), s("HR_RNF"));
    b << plain(s("LBLNR_FISCAL"), s("NR_FISCAL"))
      << viewer::codeText(s("LBLCNOP"), s("CNOP"), s("LBLNATUREZA_OPERACAO"), s("NATUREZA_OPERACAO"))
      << viewer::codeText(s("LBLPRNF"), s("PRNF"), s("LBLNOME_PRENOTA"), s("NOME_PRENOTA"))
      << viewer::codeText(s("LBLIDtPRNF"), s("IDtPRNF"), s("LBLTIPO_PRENOTA"), s("TIPO_PRENOTA")) << plain(s("LBLRMR"), s("RMR"));
    // The RMR's own user, date and time.
    Binding rmr = plain(s("LBLFC_DT_HR_EM_RMR"), s("CF_RMR"));
    rmr.compose = [](const db::Recordset& row) {
        return stageStamp(row[QStringLiteral("NOME_RMR")].value(), row[QStringLiteral("DT_RMR")].value(), row[QStringLiteral("HR_RMR")].value());
    };
    Binding received = plain(s("LBLDT_HR_EM_RMERC"), s("DT_EDF"));
    received.compose = [](const db::Recordset& row) {
        const QString date = stampDate(row[QStringLiteral("DT_EDF")].value());
        return row[QStringLiteral("HR_EDF")].isNull() ? date : date + QStringLiteral(" - ") + stampTime(row[QStringLiteral("HR_EDF")].value());
    };
    b << rmr << viewer::codeText(s("LBLIDtRMR"), s("IDtRMR"), s("LBLTIPO_RMR"), s("TIPO_RMR"))
      << nfeview::textOf(s("LBLTIPO_PROTOCOLO"), s("TIPO_PROTOCOLO"), s("IDtPSS")) << received
      << nfeview::textOf(s("LBLSITUACAO_RMERC"), s("SITUACAO_RMERC"), s("SitRmerc"))
      << viewer::codeText(s("LBLIDtRMERC"), s("IDtRMERC"), s("LBLTIPO_RMERC"), s("TIPO_RMERC")) << plain(s("LBLOBSERV_RMERC"), s("OBSERVACAO"));
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICAO_EMISSOR"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}})
      << viewer::codeText(s("LBLOFE"), s("OFE"), s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"))
      << viewer::codeText(s("LBLTLDF"), s("TLDF"), s("LBLLDF"), s("LDF"))
      << viewer::codeText(s("LBLIDtOFE"), s("IDtOFE"), s("LBLTIPO_OFE"), s("TIPO_OFE"))
      << viewer::codeText(s("LBLIDsitdf"), s("IDsitDF"), s("LBLSITUACAODOCFISCAL"), s("SIT_DOC"))
      << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF"))
      << nfeview::date(s("LBLDATA_EMISSAO"), s("DT_NFe")) << nfeview::time(s("LBLHORA_EMISSAO"), s("HR_NFe"))
      << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt")) << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt")) << plain(s("LBLnAEF"), s("nAEF"))
      << viewer::codeText(s("LBLIDtTLF"), s("IDtTLF"), s("LBLTIPO_TLDF"), s("TIPO_TLF"));
    b << zeroWhenNull(s("LBLIDtRS"), s("IDtRS")) << zeroWhenNull(s("LBLCRS"), s("CRS")) << zeroWhenNull(s("LBLCMZ"), s("CMZ"));
    b << nfeview::totals(s("vTotIImport"));
    b << plain(s("LBLnLDesp"), s("nLDesp")) << plain(s("LBLNR_DESPESA"), s("NR_DESPESA"))
      << viewer::codeText(s("LBLIDtDespesa"), s("IDtDespesa"), s("LBLDESPESA"), s("TIPO_DESPESA")) << plain(s("LBLSIGLA_SERV"), s("SIGLA"))
      << plain(s("LBLSIGLA_VDA"), s("SIGLA")) << amount(s("LBLvTotServ"), s("vTotServ")) << amount(s("LBLvTotVda"), s("vTotVda"))
      << amount(s("LBLvTotFat"), s("vTotLDesp")) << plain(s("LBLDOCUMENTO"), s("DOCUMENTO")) << plain(s("LBLCTRLE"), s("CTRLE"))
      << plain(s("LBLNR_CTRLE"), s("NR_CTRLE")) << amount(s("LBLvTotFRETE"), s("vTotFRETE")) << amount(s("LBLvTotSEGURO"), s("vTotSEGURO"))
      << amount(s("LBLvTotDESC"), s("vTotDESC")) << nfeview::textOf(s("LBLMOEDA_ORIGINAL"), s("MOEDA_ORIGINAL"), s("cMO"))
      << nfeviewers::rate(s("LBLCFMO"), s("CFMO")) << amount(s("LBLvTotOUTROS"), s("vTotOUTROS")) << amount(s("LBLvTotIPI"), s("vTotIPI"))
      << amount(s("LBLvTotIST"), s("vTotIST")) << amount(s("LBLvTotValor"), s("vDESPESA")) << amount(s("LBLvOrig"), s("vORIG"))
      << amount(s("LBLvDesc"), s("Vdesc_Despesa"), s("0.00")) << amount(s("LBLvLiq"), s("vDESPESA"), QString())
      << amount(s("LBLvPag"), s("vPag"), QString()) << amount(s("LBLvTroco"), s("vTroco"), s("0.00"));
    b << nfeview::paymentChain() << plain(s("LBLindPag"), s("indPag")) << plain(s("LBLtPag"), s("tPag"));
    Binding order = plain(s("LBLOCF"), s("ORDEM_COMPRA"));
    order.compose = [](const db::Recordset& row) {
        if (row[QStringLiteral("IDbxOCF")].toInt() == 3) return QString();
        const QString o = row[QStringLiteral("ORDEM_COMPRA")].toString();
        return row[QStringLiteral("ITEM")].isNull() ? o : o + QStringLiteral(" - ITEM ") + nfegrids::zeroPadded(row[QStringLiteral("ITEM")], 3);
    };
    b << order;
    b << zeroWhenNull(s("LBLNR_PCFOR"), s("NR_PCFOR")) << zeroWhenNull(s("LBLnCPRA"), s("nCPRA"))
      << nfeview::textOf(s("LBLNOME_AQUISICAO"), s("NOME_AQUISICAO"), s("IDtAQMerc")) << nfeview::textOf(s("LBLNOME_ESTOQUE"), s("NOME_ESTOQUE"), s("TE"));
    b << viewer::codeText(s("LBLMODFRETE"), s("ModFrete"), s("LBLMODALIDADE_FRETE"), s("MODALIDADE_FRETE"))
      << viewer::codeText(s("LBLIDtCTRLR"), s("IDtCTRLR"), s("LBLTIPO_CTRLR"), s("TIPO_CTRLR"))
      << viewer::codeText(s("LBLcFRETE"), s("cFRETE"), s("LBLNOME_FRETE"), s("NOME_FRETE"))
      << nfeview::textOf(s("LBLTRANSPORTADORA"), s("TRANSPORTADORA"), s("cTP")) << nfeview::textOf(s("LBLTIPO_COLETA"), s("TIPO_COLETA"), s("TTCM"))
      << nfeview::textOf(s("LBLTIPO_EMB"), s("TIPO_EMB"), s("IDtEMB")) << plain(s("LBLQTD_VOL"), s("QTD_VOL"));
    b << plain(s("LBLinfAdFisco"), s("infAdFisco")) << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    b << viewer::codeText(s("LBLSPK"), s("SPK"), s("LBLSTATUS_VANTORIS"), s("STATUS"), s("0"));
    return b;
}

} // namespace

QString FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::statement(bool byRecord) {
    return kSql.arg(byRecord ? QStringLiteral("A.NR_FISCAL") : QStringLiteral("B.NR_DF"));
}

const viewer::Record& FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::record() {
    static const viewer::Record r = [] {
        viewer::Record r;
        r.sql = statement(true);
        r.bindings = bindings();
        r.owned = {QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLTIPO_RS_EMIT"),
                   QStringLiteral("LBLEMITENTE")};
        return r;
    }();
    return r;
}

namespace pages = nfeviewers::pages;

FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::FISCAL_SUBFRMNFe_PROPRIO_ENTRADA() : viewer::RecordScreen(profile()) {
    nfeviewers::Strips strips;
    TABGERAL = strips.main(this, {QStringLiteral("Nota Fiscal"), QStringLiteral("PreNota"),
                                  {QStringLiteral("Emit Dest"), QStringLiteral("FRADESTINATARIO")}, QStringLiteral("Produto(s)"), pages::fiscalTotal,
                                  QStringLiteral("Financeiro"), QStringLiteral("Compra"), pages::transport, pages::additional,
                                  {QStringLiteral("Ctrl R"), QStringLiteral("FRACONTROLE")}});
    TABDADOS = strips.inner(TABGERAL, 0, QStringLiteral("TABDADOS"), {pages::document, pages::referencesShort, pages::details, pages::correction});
    TABPRENOTA = strips.inner(TABGERAL, 1, QStringLiteral("TABPRENOTA"), {pages::preNote, pages::rmr, pages::rmerc, pages::arqLf, pages::arqSf});
    TABPRODUTO = strips.inner(TABGERAL, 3, QStringLiteral("TABPRODUTO"), {pages::orderLines, pages::noteLines});
    TABFIN = strips.inner(TABGERAL, 5, QStringLiteral("TABFIN"), {pages::expense, pages::values, pages::payment, pages::paymentDetail,
                                                                  QStringLiteral("OCF")});
    TABCOMPRA = strips.inner(TABGERAL, 6, QStringLiteral("TABCOMPRA"),
                             {{QStringLiteral("Compra"), QStringLiteral("FRACOMPRA_AQUISICAO"), QStringLiteral("PCFOR-PEDIDO AO FORNECEDOR")},
                              {QStringLiteral("PCFOR"), QStringLiteral("FRACOMPRA_PCFOR")}});

    QList<Control> c = strips.frames;
    c << nfelayout::innerFrames(QStringLiteral("Carta de Correção"))
      << Control{K::Frame, QStringLiteral("FRAFIN_OCF_SEL"), QStringLiteral("TABFIN/4"), 60, 60, 11280, 1300, QStringLiteral("Ordem de Compra - OCF")}
      << Control{K::Frame, QStringLiteral("FRAFIN_OCF"), QStringLiteral("TABFIN/4"), 60, 1500, 11280, 4860, QStringLiteral("Ordem de Compra")}
      << Control{K::Frame, QStringLiteral("FRATRANSPORTADORA"), QStringLiteral("FRATRANSPORTE"), 120, 1000, 11000, 3000, QString()}
      << Control{K::Frame, QStringLiteral("FRACOLETA"), QStringLiteral("FRATRANSPORTADORA"), 120, 1500, 10760, 780,
                 QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")};
    setControls(c);
    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    v << grid(QStringLiteral("FRADADOSNFe_DETALHES"),
              {{QStringLiteral("HORA DE EMISSÃO DA NOTA FISCAL -DATA E HORA"), QStringLiteral("LBLNFe_EMITIDAPOR")},
               {QStringLiteral("LIBERADA POR -DATA E HORA"), QStringLiteral("LBLNFe_LIBERADAPOR")},
               {QStringLiteral("REGISTRADA POR -DATA E HORA"), QStringLiteral("LBLNFe_REGISTRADAPOR")}},
              1, 120, 300, 8000);
    v << nfelayout::preNote(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    v << nfelayout::receipt(QStringLiteral("FRAPRENOTA_RMR"), QStringLiteral("FRAPRENOTA_RMERC"));
    v << nfelayout::book(QStringLiteral("FRAPRENOTA_ARQLF"), QStringLiteral("LBLIDENTIFICAO_EMISSOR"))
      << nfelayout::bookkeeping(QStringLiteral("FRAPRENOTA_ARQSF"));
    v << nfelayout::parties(QStringLiteral("FRADESTINATARIO"), QStringLiteral("EMITENTE "), QStringLiteral("DESTINATARIO"));
    v << nfeviewers::itemSelection(QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), QStringLiteral("FRAPRODUTOSEL"));
    v << nfelayout::totals(QStringLiteral("FRAFISCAL"));
    v << grid(QStringLiteral("FRAFIN_DESPESA"),
              {{QStringLiteral("NR DESPESA"), QStringLiteral("LBLNR_DESPESA")}, {QStringLiteral("nLDesp"), QStringLiteral("LBLnLDesp")},
               {QStringLiteral("TIPO DE DESPESA"), QStringLiteral("LBLDESPESA")}},
              3, 120, 300, 3000)
      << Control{K::Field, QStringLiteral("LBLIDtDespesa"), QStringLiteral("FRAFIN_DESPESA"), 120, 1100, 900, 300};
    v << nfelayout::values(QStringLiteral("FRAFIN_VALORES"));
    v << nfelayout::payment(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAFIN_PAGTO"))
      << Control{K::Field, QStringLiteral("LBLindPag"), QStringLiteral("FRAFIN_PAGTO"), 120, 3000, 600, 300}
      << Control{K::Field, QStringLiteral("LBLtPag"), QStringLiteral("FRAFIN_PAGTO"), 840, 3000, 600, 300};
    v << captioned(QStringLiteral("FRAFIN_OCF_SEL"), QStringLiteral("ORDEM COMPRA"), QStringLiteral("LBLOCF"), 120, 300, 6000);
    v << grid(QStringLiteral("FRACOMPRA_AQUISICAO"),
              {{QStringLiteral("PCFOR"), QStringLiteral("LBLNR_PCFOR")}, {QStringLiteral("TIPO DE ESTOQUE"), QStringLiteral("LBLNOME_ESTOQUE")},
               {QStringLiteral("NR COMPRA"), QStringLiteral("LBLnCPRA")}, {QStringLiteral("TIPO DE COMPRA"), QStringLiteral("LBLNOME_AQUISICAO")}},
              2, 120, 300, 5300);
    const QString tr = QStringLiteral("FRATRANSPORTE"), ca = QStringLiteral("FRATRANSPORTADORA");
    v << nfeviewers::codePairs(tr, {{QStringLiteral("MODALIDADE DE FRETE"), QStringLiteral("LBLMODFRETE"), QStringLiteral("LBLMODALIDADE_FRETE")}}, 240, 1, 120, 8000)
      << nfeviewers::codePairs(ca, {{QStringLiteral("Tipo de Entrada .:"), QStringLiteral("LBLIDtCTRLR"), QStringLiteral("LBLTIPO_CTRLR")},
                                    {QStringLiteral("CONTA FRETE .:"), QStringLiteral("LBLcFRETE"), QStringLiteral("LBLNOME_FRETE")}},
                               240, 2)
      << captioned(ca, QStringLiteral("EMBALAGEM VOLUME(S)"), QStringLiteral("LBLTIPO_EMB"), 120, 900, 5000)
      << captioned(ca, QStringLiteral("TOTAL DOS VOLUME(S) .:"), QStringLiteral("LBLQTD_VOL"), 5240, 900, 2400)
      << captioned(QStringLiteral("FRACOLETA"), QString(), QStringLiteral("LBLTIPO_COLETA"), 120, 160, 10400)
      << captioned(ca, QStringLiteral("Transportadora"), QStringLiteral("LBLTRANSPORTADORA"), 120, 2340, 10760)
      << Control{K::Button, QStringLiteral("BTTRANSPORTE"), tr, 9400, 4100, 1600, 420, QStringLiteral("Transporte")}
      << Control{K::Button, QStringLiteral("BTCTRLES"), QStringLiteral("FRACONTROLE"), 120, 300, 1600, 420, QStringLiteral("Ctrl E/S")};
    v << nfelayout::additionalData(QStringLiteral("FRADADOSAD"));
    v << nfelayout::statusFrame();
    setControls(v);
    nfelayout::wrapAdditionalData(this);
    const auto g = [this](const char* name, const char* frame, int l, int t, int w, int h) { return nfelayout::pageGrid(this, name, frame, l, t, w, h); };
    GRIDRefDF = g("GRIDRefDF", "FRADADOSNFe_REF", 120, 300, 11000, 5800);
    GRIDCCe = g("GRIDCCe", "FRACCe_CARTAS", 120, 300, 10700, 4100);
    GRIDRMERC = g("GRIDRMERC", "FRAPRENOTA_RMERC", 120, 2400, 11000, 3700);
    GRIDRELNOTA_ARQSF = g("GRIDRELNOTA_ARQSF", "FRAPRENOTA_ARQSF", 120, 1000, 11000, 5100);
    GRIDPEDIDO = g("GRIDPEDIDO", "FRAPRODUTOS_ARQPEDIDO", 120, 300, 11000, 1800);
    GRIDRELDADOS = g("GRIDRELDADOS", "FRAPRODUTOS_ARQPEDIDO", 120, 2180, 11000, 1700);
    GRIDRELNOTA = g("GRIDRELNOTA", "FRAPRODUTOS_RELNOTA", 120, 300, 11000, 5800);
    GRIDPAGAMENTO = g("GRIDPAGAMENTO", "FRAFIN_PAGTO", 120, 3400, 11000, 2700);
    GRIDINFOPag = g("GRIDINFOPag", "FRAFIN_DETPAGTO", 120, 300, 11000, 5800);
    GRIDOCF = g("GRIDOCF", "FRAFIN_OCF", 120, 300, 11000, 4400);
    GRIDRELPCFOR = g("GRIDRELPCFOR", "FRACOMPRA_PCFOR", 120, 300, 11000, 5800);
    GRIDESPECIEVOL = g("GRIDESPECIEVOL", "FRATRANSPORTE", 120, 4100, 9160, 2200);

    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    button(QStringLiteral("BTRPROD"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTRPROD")); };
    button(QStringLiteral("BTFEF"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTFEF")); };
    button(QStringLiteral("BTFFD"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTFFD")); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->Click = [this] { BTANULARSEL_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->Click = [this] { BTDETALHAR_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTTRANSPORTE"))->Click = [this] { BTTRANSPORTE_Click(); };
    ui::rest(control<QWidget>(QStringLiteral("BTCTRLES")), nfeviewers::kNoAction);
    control<ui::CommandButton>(QStringLiteral("BTDESTINATARIO"))->Click = [this] { BTDESTINATARIO_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTEMITENTE"))->Click = [this] { BTEMITENTE_Click(); };

    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    const auto expense = [text] { return !text("LBLnLDesp").isEmpty(); };
    const auto never = [] { return false; };
    setRecordFrames({f("FRASTATUS_VANTORIS")});
    setPlan(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, never, {}},
            {TABDADOS, 2, {f("FRADADOSNFe_DETALHES")}, {}, {}},
            {TABDADOS, 3, {f("FRACCE"), f("FRACCe_CARTAS")}, never, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMR")}, {}, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_RMERC")}, {}, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDRMERC_PEDIDO"), [this, text] { goods::CARREGAR_GRIDRMERC_PEDIDO(this, nfegrids::key(text("LBLRMR"))); });
             }},
            {TABPRENOTA, 3, {f("FRAPRENOTA_ARQLF")}, {}, {}},
            {TABPRENOTA, 4, {f("FRAPRENOTA_ARQSF")}, [text] { return !text("LBLnAEF").isEmpty(); }, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDFISCAL_ARQSF"), [this, text] {
                     bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(this, nfegrids::key(text("LBLNR_FISCAL")), parse::whole(text("LBLtpNF")) == 1);
                 });
             }},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 3, {TABPRODUTO}, {}, {}},
            {TABPRODUTO, 0, {f("FRAPRODUTOS_ARQPEDIDO")}, {}, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDPEDIDO"),
                      [this, text] { nfeviewers::loadItems(this, items::ownIncoming(), nfegrids::key(text("LBLNR_FISCAL"))); });
                 const std::optional<qint64> kind = parse::whole(text("LBLIDtRMERC"));
                 if (kind == 1 || kind == 2) receipt::CARREGAR_GRIDRMRRELDADOS_SERVICO(this);
                 else if (kind == 7 || kind == 8) receipt::CARREGAR_GRIDRMRRELDADOS_AQUISICAO(this);
             }},
            {TABPRODUTO, 1, {f("FRAPRODUTOS_RELNOTA")}, {}, [this, text] {
                 if (!text("LBLNR_FISCAL").isEmpty()) CARREGAR_GRID_ITENS_NOTA(GRIDRELNOTA, nfegrids::key(text("LBLNR_FISCAL")));
             }},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFIN}, expense, {}},
            {TABFIN, 0, {f("FRAFIN_DESPESA")}, expense, {}},
            {TABFIN, 1, {f("FRAFIN_VALORES")}, expense, {}},
            {TABFIN, 2, {f("FRAFIN_PAGTO"), f("FRAOPFI_OPERACAO")}, expense, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDPAGAMENTO"), [this, text] { expenses::CARREGAR_GRIDPAGAMENTO(this, nfegrids::key(text("LBLNR_DESPESA"))); });
             }},
            {TABFIN, 2, {f("FRAOPFI_PARCELA")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") == QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 2, {f("FRAOPFI_VENCTO")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") != QLatin1String("PARCELADO"); }, {}},
            // The payment detail has no receivable to list here.
            {TABFIN, 3, {f("FRAFIN_DETPAGTO")}, expense, {}},
            {TABFIN, 4, {f("FRAFIN_OCF")}, [this, expense] { return expense() && IDBXOCF_DOCUMENTO == 3; }, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDFIN_OCF_RELACAO"), [this, text] { orders::CARREGAR_GRIDFIN_OCF_RELACAO(this, nfegrids::key(text("LBLRMR"))); });
             }},
            {TABFIN, 4, {f("FRAFIN_OCF_SEL")}, [this, expense] { return expense() && IDBXOCF_DOCUMENTO != 3; }, {}},
            {TABGERAL, 6, {TABCOMPRA}, [text] { return !text("LBLnCPRA").isEmpty(); }, {}},
            {TABCOMPRA, 0, {f("FRACOMPRA_AQUISICAO")}, [text] { return !text("LBLnCPRA").isEmpty(); }, {}},
            {TABCOMPRA, 1, {f("FRACOMPRA_PCFOR")}, [text] { return !text("LBLnCPRA").isEmpty(); }, [this, text] {
                 proc(QStringLiteral("CARREGAR_GRIDCOMPRA_PCFOR_RELACAO"),
                      [this, text] { orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(this, nfegrids::key(text("LBLRMR"))); });
             }},
            {TABGERAL, 7, {f("FRATRANSPORTE")}, {}, [this] { MOSTRAR_OBJETO_TRANSPORTE(); }},
            {TABGERAL, 8, {f("FRADADOSAD")}, {}, {}},
            {TABGERAL, 9, {f("FRACONTROLE")}, [text] { return parse::whole(text("LBLSPK")).value_or(0) >= 572; }, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRATRANSPORTADORA"), f("FRACOLETA")}, {TABGERAL, TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN});
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A load keeps nothing of an earlier document.
        CFOP_DOCUMENTO.clear();
        AAMM_NOTA.clear();
        IDBXOCF_DOCUMENTO = IDTRANSP_DOCUMENTO = IDTEMB_DOCUMENTO = 0;
        auto* emission = control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"));
        emission->setEnabled(true);
        // The record the search resolved: by its own number, which one NF-e number of two series cannot name alone.
        const auto nr = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
        const auto df = nfegrids::key(cap(QStringLiteral("LBLNR_DF")));
        if (!nr && !df) return;
        {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            const db::Recordset rs(statement(bool(nr)), {nr ? *nr : *df});
            if (!rs.EOF_()) {
                viewer::fill(this, record(), rs);
                if (!rs[QStringLiteral("tpEmis")].isNull() && !rs[QStringLiteral("TIPODE_EMISSAONFe")].isNull()) emission->setEnabled(false);
                CFOP_DOCUMENTO = rs[QStringLiteral("CFOP")].toString();
                AAMM_NOTA = rs[QStringLiteral("AAMM")].toString();
                IDBXOCF_DOCUMENTO = rs[QStringLiteral("IDbxOCF")].toInt();
                IDTRANSP_DOCUMENTO = qint32(rs[QStringLiteral("IDTransp")].toLong());
                IDTEMB_DOCUMENTO = rs[QStringLiteral("IDtEMB")].toInt();
            }
        }
        if (!cap(QStringLiteral("LBLCRS")).isEmpty()) {
            const parties::Named p = parties::nameOf(cap(QStringLiteral("LBLIDtRS")), cap(QStringLiteral("LBLCRS")));
            if (p.status == parties::Named::Status::Found) {
                if (!p.kindText.isEmpty()) setCap(QStringLiteral("LBLTIPO_RS_EMIT"), p.kindText);
                setCap(QStringLiteral("LBLEMITENTE"), p.legalNameNull ? QString() : p.name());
            }
        }
        // The recipient is the company running the program.
        setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
        setCap(QStringLiteral("LBLDESTINATARIO"), login::context().companyName);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::beforePlan() {
    if (cap(QStringLiteral("LBLSPK")).isEmpty()) setCap(QStringLiteral("LBLSPK"), QStringLiteral("0"));
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::afterPlan() {
    nfeviewers::paintCancelled(this);
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETO_TRANSPORTE() {
    proc(QStringLiteral("MOSTRAR_OBJETO_TRANSPORTE"), [this] {
        control<QWidget>(QStringLiteral("FRATRANSPORTE"))->setVisible(true);
        for (const char* n : {"FRATRANSPORTADORA", "FRACOLETA", "LBLTRANSPORTADORA", "BTTRANSPORTE"}) widget(QString::fromLatin1(n))->setVisible(false);
        GRIDESPECIEVOL->setVisible(false);
        const auto mode = parse::whole(cap(QStringLiteral("LBLMODFRETE")));
        // Mode 9: the document has no transport.
        if (!mode || *mode == 9) return;
        widget(QStringLiteral("FRATRANSPORTADORA"))->setVisible(true);
        widget(QStringLiteral("LBLTRANSPORTADORA"))->setVisible(true);
        if (parse::whole(cap(QStringLiteral("LBLIDtCTRLR"))) == 5) widget(QStringLiteral("FRACOLETA"))->setVisible(true);
        GRIDESPECIEVOL->setVisible(true);
        widget(QStringLiteral("BTTRANSPORTE"))->setVisible(true);
        volumes::Keys k;
        k.protocol = volumes::Protocol::Rmr;
        k.transport = nfegrids::key(IDTRANSP_DOCUMENTO);
        k.packaging = IDTEMB_DOCUMENTO;
        k.number = nfegrids::key(cap(QStringLiteral("LBLRMR")));
        volumes::CARREGAR_GRIDESPECIEVOL(this, k);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::GRIDPEDIDO_Click() {
    proc(QStringLiteral("GRIDPEDIDO_Click"), [this] { nfeviewers::clickItem(this, items::ownIncoming()); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] { nfeviewers::dropSelection(this); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        if (cap(QStringLiteral("LBLIDpRNF")).isEmpty()) return;
        nfeviewers::openDetail(this, nfeviewers::kItemAnnex, LBLFORMULARIO->Caption());
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTTRANSPORTE_Click() {
    proc(QStringLiteral("BTTRANSPORTE_Click"), [this] { nfeviewers::openDetail(this, nfeviewers::kTransportAnnex, LBLFORMULARIO->Caption()); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTDESTINATARIO_Click() {
    proc(QStringLiteral("BTDESTINATARIO_Click"),
         [this] { nfeviewers::openDetail(this, nfeviewers::kPartyDetail, QStringLiteral("DESTINATARIO-NFe PROPRIO-ENTRADA")); });
}

void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::BTEMITENTE_Click() {
    proc(QStringLiteral("BTEMITENTE_Click"), [this] { nfeviewers::openDetail(this, nfeviewers::kPartyDetail, QStringLiteral("EMITENTE-NFe PROPRIO-ENTRADA")); });
}
