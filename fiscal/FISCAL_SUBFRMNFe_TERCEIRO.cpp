#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "common/ItemGridLoaders.h"
#include "common/LoginContext.h"
#include "common/PartyNames.h"
#include "common/StageStamp.h"
#include "common/step/Parse.h"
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
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFe_TERCEIRO)

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using viewer::Binding;
using viewer::ScreenButton;

const QString kNotFound = QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !");

viewer::Member profile() {
    viewer::Member m;
    m.name = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS");
    m.title = QStringLiteral("DETALHE NFe TERCEIRO");
    m.formCode = 681;
    m.prc = QStringLiteral("93010");
    m.context = QStringLiteral("DETALHE NFe-NFe TERCEIRO");
    m.keys = {QStringLiteral("LBLNR_FISCAL"), QStringLiteral("LBLIDmDF")};
    m.presets = {{QStringLiteral("LBLIDF_EM"), QStringLiteral("1")}, {QStringLiteral("LBLtpNF"), QStringLiteral("1")}};
    m.cleared = {QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    using S = ScreenButton::Shows;
    const QString product = QStringLiteral("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL");
    m.buttons = {
        {QStringLiteral("BTPDF"), QStringLiteral("&PDF"), QStringLiteral("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::Record, nfeviewers::kNoAction, 120, 60},
        {QStringLiteral("BTRPROD"), QStringLiteral("Rprod"), product, S::Record, QString(), 1340, 60},
        {QStringLiteral("BTAJUDA"), QStringLiteral("AJUDA"), QString(), S::Always, nfeviewers::kNoAction, 2560, 60},
        {QStringLiteral("BTFEF"), QStringLiteral("Ficha AEF"), product, S::Record, QString(), 3780, 60},
        {QStringLiteral("BTFFD"), QStringLiteral("FFD"), product, S::Record, QString(), 5000, 60},
        {QStringLiteral("BTDANFE"), QStringLiteral("DANFE"), QStringLiteral("IMPRIMI A DANFE DA NOTA FISCAL"), S::Record, nfeviewers::kNoAction, 6220, 60},
        {QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    m.codes = {{"Form_Load", "T-0681-00000"}, {"IDENTIFICAR_FORMULARIO", "T-0681-00001"}, {"INICIAR_TELA", "T-0681-00002"},
               {"LIMPAR_CAMPOS", "T-0681-00003"}, {"CARREGAR_COMBO", "T-0681-00004"}, {"MOSTRAR_BOTOES", "T-0681-00005"},
               {"MOSTRAR_OBJETOS", "T-0681-00006"}, {"MOSTRAR_DADOS", "T-0681-00012"}, {"MOSTRAR_RAZAO", "T-0681-00013"},
               {"CARREGAR_GRIDPEDIDO", "T-0681-00020"}, {"GRIDPEDIDO_Click", "T-0681-00029"}, {"BTANULARSEL_Click", "T-0681-00030"},
               {"BTDETALHAR_Click", "T-0681-00511"}, {"BTDESTINATARIO_Click", "T-0545-000047"}, {"BTEMITENTE_Click", "T-0545-000048"},
               {"CARREGAR_GRIDPAGAMENTO", "F-0247-00019"}, {"CARREGAR_GRIDRELRMR", "D-0144-00029"}, {"BtSair_Click", "T-0681-00102"}};
    return m;
}

const QString kSql = QStringLiteral(
    "SELECT A.NR_FISCAL, A.IDmDF, A.serie, A.tpNF, A.IDF_EM, A.IDsitDF, A.TLDF, A.OFE, A.PRNF, A.IDtPRNF, A.CNOP, A.nAEF, A.IDtRS,"
    " A.CRS AS cRS, A.CMZ AS cMZ, A.DT_LDF, A.DT_VDF, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.Versao, A.verProc, A.procEmi, A.tpAmb, A.tpEmis,"
    " A.tpImp, A.finNFe, A.idDest, A.indFinal, A.indPres, A.vTotPROD, A.vTotNF, A.vTotFRETE, A.vTotSEGURO, A.vTotOUTROS, A.vTotDESC,"
    " A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotFCP, A.vTotFCPST, A.vTotFCPSTRet, A.vTotIPI, A.vTotIPIdev,"
    " A.vTotFCPUF_Dest, A.vTotICMSUF_Dest, A.vTotICMSUF_Rem, A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins,"
    " A.vTotCofinsST, A.vTotABTTRIB, A.vTotTRIB, A.SPK, A.CUS, A.DT_EM, A.HR_EM,"
    " AI.vTotIIMPORT, SF.IDtTLF, AE.AAMM, B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF, A1.RMR, A2.infAdFisco, A2.infAdCpl,"
    " T.ModFrete, T.cFRETE, T.cTP, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe,"
    " FR.NR_OCF, OCF.OCF, FC.IDbxOCF, D.NR_DESPESA, D.vDESPESA, D.fOpfi, D.cMO, D.CFMO, D.DT_VCTO, D.Tpar, D.Opfi, D.pOpfi, D.vORIG,"
    " D.vDesc AS Vdesc_Despesa, D.vPag, D.vTroco, D1.nLDesp, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO,"
    " DM.MOEDA_ORIGINAL, OF0.OPERACAO_FINANCEIRA, OF1.tOPFI, OF1.FORMA_OPFI, OF2.TIPO_OPFI, OF3.PRAZO_OPFI,"
    " B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, Z3.NOME_PRENOTA, Z4.TIPO_PRENOTA,"
    " V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, V3.VNRXML, V3.DT_EM AS DT_XML, V3.HR_EM AS HR_XML, F1.MODALIDADE_FRETE, F2.NOME_FRETE,"
    " K.RAZAO_SOCIAL AS TRANSPORTADORA, P.IDtRMR, P.IDtPSS, P.IDtRMERC, P.SitRmerc, P.OBSERVACAO, P.DT_EDF, P.HR_EDF,"
    " P1.TIPO_PROTOCOLO, P2.TIPO_RMR, P3.TIPO_RMERC, P4.SITUACAO_RMERC, U.NOME AS NOME_RMR, BUR.NOME AS NOME_XML, Z.STATUS"
    " FROM FISCAL_ARQLF A"
    " LEFT JOIN fiscal_arqlf_import AI ON AI.NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQSF SF ON SF.nAEF = (SELECT MIN(XSF.nAEF) FROM FISCAL_ARQSF XSF WHERE XSF.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqsf_aef AE ON AE.nAEF = A.nAEF"
    // One received NF-e, entry link, transport, purchase, goods receipt, write-off and XML entry each: the first by key.
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.ID = (SELECT MIN(XB.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO XB WHERE XB.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe"
    " LEFT JOIN FISCAL_ARQLF_ARQENTRADA A1 ON A1.ID = (SELECT MIN(XA1.ID) FROM FISCAL_ARQLF_ARQENTRADA XA1"
    " WHERE XA1.NR_FISCAL = A.NR_FISCAL AND XA1.SIT_REG = 'E')"
    " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(XT.IDTransp) FROM FISCAL_ARQLF_TRANSP XT"
    " WHERE XT.NR_FISCAL = A.NR_FISCAL AND XT.SIT_REG = 'E')"
    " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
    " LEFT JOIN fiscalztr_nfe_iddest T9 ON T9.idDest = A.idDest"
    " LEFT JOIN fiscalztr_nfe_danfe T10 ON T10.tpImp = A.tpImp"
    " LEFT JOIN fiscalztr_nfe_tpemis T11 ON T11.tpEmis = A.tpEmis"
    " LEFT JOIN COMPRA FD ON FD.ID = (SELECT MIN(XFD.ID) FROM COMPRA XFD WHERE XFD.RMR = A1.RMR AND XFD.SIT_REG = 'E')"
    " LEFT JOIN compra_rmerc FR ON FR.ID = (SELECT MIN(XFR.ID) FROM compra_rmerc XFR WHERE XFR.RMR = A1.RMR AND XFR.SIT_REG = 'E')"
    " LEFT JOIN FIN_OCF OCF ON OCF.NR_OCF = FR.NR_OCF"
    " LEFT JOIN compra_rmerc_bxocf FC ON FC.ID = (SELECT MIN(XFC.ID) FROM compra_rmerc_bxocf XFC WHERE XFC.RMR = FD.RMR AND XFC.SIT_REG = 'E')"
    " LEFT JOIN FIN_DESPESA D ON D.NR_DESPESA = FD.NR_DESPESA"
    " LEFT JOIN fin_despesa_arqldesp D1 ON D1.nLDesp = D.nLDesp"
    " LEFT JOIN FIN_MOEDA DM ON DM.cMO = D.cMO"
    " LEFT JOIN FINZTR_OPFI OF0 ON OF0.OPFI = D.OPFI"
    " LEFT JOIN FINZTR_OPFI_FORMA OF1 ON OF1.fOPFI = D.fOPFI"
    " LEFT JOIN FINZTR_OPFI_TIPO OF2 ON OF2.tOPFI = OF1.tOPFI"
    " LEFT JOIN finztr_opfi_prazo_fatura OF3 ON OF3.pOPFI = D.pOPFI"
    " LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
    " LEFT JOIN FISCALZTR_MODELODOCFISCAL M ON M.IDmDF = A.IDmDF"
    " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
    " LEFT JOIN ZTR_PRENOTA Z3 ON Z3.PRNF = A.PRNF"
    " LEFT JOIN ztr_prenota_idtipo Z4 ON Z4.IDtPRNF = A.IDtPRNF"
    " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
    " LEFT JOIN fiscalztr_tldf V1 ON V1.TLDF = A.TLDF"
    " LEFT JOIN FISCALZTR_TLF_IDTIPO V2 ON V2.IDtTLF = SF.IDtTLF"
    " LEFT JOIN FISCAL_ARQXML_ENTRADA V3 ON V3.ID = (SELECT MIN(XV3.ID) FROM FISCAL_ARQXML_ENTRADA XV3 WHERE XV3.RMR = A1.RMR AND XV3.SIT_REG = 'E')"
    " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
    " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
    " LEFT JOIN SIS_RS_TRANSPORTADORA K ON K.CRS = T.cTP"
    " LEFT JOIN VIZOR_RMR P ON P.RMR = A1.RMR"
    " LEFT JOIN ztr_protocolo_idtipo P1 ON P1.IDtPSS = P.IDtPSS"
    " LEFT JOIN VIZOR_RMR_IDTIPO P2 ON P2.IDtRMR = P.IDtRMR"
    " LEFT JOIN vizor_rmerc_idtipo P3 ON P3.IDtRmerc = P.IDtRmerc"
    " LEFT JOIN vizor_rmerc_sit P4 ON P4.SitRmerc = P.SitRmerc"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = V3.CUS"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND A.NR_FISCAL = ?");

QList<Binding> bindings() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b = nfeview::identification();
    b << plain(s("LBLNR_FISCAL"), s("NR_FISCAL")) << plain(s("LBLRMR"), s("RMR")) << plain(s("LBLOBSERV_RMERC"), s("OBSERVACAO"))
      << plain(s("LBLVNRXML"), s("VNRXML")) << plain(s("LBLnAEF"), s("nAEF")) << plain(s("LBLNR_DESPESA"), s("NR_DESPESA"))
      << plain(s("LBLnLDesp"), s("nLDesp")) << plain(s("LBLDOCUMENTO"), s("DOCUMENTO")) << plain(s("LBLinfAdFisco"), s("infAdFisco"))
      << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    b << viewer::codeText(s("LBLCNOP"), s("CNOP"), s("LBLNATUREZA_OPERACAO"), s("NATUREZA_OPERACAO"))
      << viewer::codeText(s("LBLPRNF"), s("PRNF"), s("LBLNOME_PRENOTA"), s("NOME_PRENOTA"))
      << viewer::codeText(s("LBLIDtPRNF"), s("IDtPRNF"), s("LBLTIPO_PRENOTA"), s("TIPO_PRENOTA"))
      << viewer::codeText(s("LBLOFE"), s("OFE"), s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"))
      << viewer::codeText(s("LBLIDtRMR"), s("IDtRMR"), s("LBLTIPO_RMR"), s("TIPO_RMR"))
      << nfeview::textOf(s("LBLTIPO_PROTOCOLO"), s("TIPO_PROTOCOLO"), s("IDtPSS"))
      << nfeview::textOf(s("LBLSITUACAO_RMERC"), s("SITUACAO_RMERC"), s("SitRmerc"))
      << viewer::codeText(s("LBLIDtRMERC"), s("IDtRMERC"), s("LBLTIPO_RMERC"), s("TIPO_RMERC"))
      << viewer::codeText(s("LBLTLDF"), s("TLDF"), s("LBLLDF"), s("LDF"))
      << viewer::codeText(s("LBLIDtTLF"), s("IDtTLF"), s("LBLTIPO_TLDF"), s("TIPO_TLF"))
      << viewer::codeText(s("LBLIDtOFE"), s("IDtOFE"), s("LBLTIPO_OFE"), s("TIPO_OFE"))
      << viewer::codeText(s("LBLIDsitdf"), s("IDsitDF"), s("LBLSITUACAODOCFISCAL"), s("SIT_DOC"))
      << nfeview::textOf(s("LBLMOEDA_ORIGINAL"), s("MOEDA_ORIGINAL"), s("cMO"))
      << nfeview::textOf(s("LBLMODALIDADE_FRETE"), s("MODALIDADE_FRETE"), s("ModFrete"))
      << nfeview::textOf(s("LBLNOME_FRETE"), s("NOME_FRETE"), s("cFRETE"))
      << nfeview::textOf(s("LBLTRANSPORTADORA"), s("TRANSPORTADORA"), s("cTP"));
    b << nfeview::paymentChain();
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}});
    b << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF")) << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt"))
      << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt"));
    b << nfeview::totals(s("vTotIIMPORT"));
    b << amount(s("LBLvTotServ"), s("vTotServ")) << amount(s("LBLvTotVda"), s("vTotVda")) << amount(s("LBLvTotFat"), s("vTotLDesp"))
      << amount(s("LBLvTotFRETE"), s("vTotFRETE")) << amount(s("LBLvTotSEGURO"), s("vTotSEGURO")) << amount(s("LBLvTotDESC"), s("vTotDESC"))
      << amount(s("LBLvTotOUTROS"), s("vTotOUTROS")) << amount(s("LBLvTotIPI"), s("vTotIPI")) << amount(s("LBLvTotIST"), s("vTotIST"))
      << amount(s("LBLvTotValor"), s("vDESPESA")) << amount(s("LBLvOrig"), s("vORIG")) << amount(s("LBLvDesc"), s("Vdesc_Despesa"), s("0.00"))
      << amount(s("LBLvTroco"), s("vTroco"), s("0.00")) << amount(s("LBLvLiq"), s("vDESPESA"), QString())
      << amount(s("LBLvPag"), s("vPag"), QString()) << nfeviewers::rate(s("LBLCFMO"), s("CFMO"));
    // Who made the record and when.
    Binding creator = plain(s("LBLFC_DT_HR_EM_RMR"), s("CUS"));
    creator.compose = [](const db::Recordset& row) {
        return row[QStringLiteral("NOME_RMR")].isNull()
                   ? QString()
                   : stageStamp(row[QStringLiteral("NOME_RMR")].value(), row[QStringLiteral("DT_EM")].value(), row[QStringLiteral("HR_EM")].value());
    };
    Binding received = plain(s("LBLDT_HR_EM_RMERC"), s("DT_EDF"));
    received.compose = [](const db::Recordset& row) {
        const QString date = stampDate(row[QStringLiteral("DT_EDF")].value());
        return row[QStringLiteral("HR_EDF")].isNull() ? date : date + QStringLiteral(" - ") + stampTime(row[QStringLiteral("HR_EDF")].value());
    };
    b << creator << received << nfeview::stage(s("LBLFC_DT_HR_XML"), s("NOME_XML"), s("DT_XML"), s("HR_XML"));
    // The party's keys: "0" for none.
    b << Binding{s("LBLIDtRS"), s("IDtRS"), viewer::Format::Plain, s("0"), {}, {}} << Binding{s("LBLCRS"), s("cRS"), viewer::Format::Plain, s("0"), {}, {}}
      << Binding{s("LBLCMZ"), s("cMZ"), viewer::Format::Plain, s("0"), {}, {}};
    // The supplier order, unless the receipt wrote it off (kind 3).
    Binding order = plain(s("LBLNROCF"), s("NR_OCF"));
    order.compose = [](const db::Recordset& row) { return row[QStringLiteral("IDbxOCF")].toInt() == 3 ? QString() : row[QStringLiteral("NR_OCF")].toString(); };
    Binding orderText = nfeview::textOf(s("LBLORDEMCOMPRA"), s("OCF"), s("NR_OCF"));
    orderText.compose = [](const db::Recordset& row) { return row[QStringLiteral("IDbxOCF")].toInt() == 3 ? QString() : row[QStringLiteral("OCF")].toString(); };
    b << order << orderText << nfeview::textOf(s("LBLSTATUS_VANTORIS"), s("STATUS"), s("SPK"));
    return b;
}

} // namespace

const viewer::Record& FISCAL_SUBFRMNFe_TERCEIRO::record() {
    static const viewer::Record r = [] {
        viewer::Record r;
        r.sql = kSql;
        r.bindings = bindings();
        r.owned = {QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLTIPO_RS_EMIT"),
                   QStringLiteral("LBLEMITENTE")};
        return r;
    }();
    return r;
}

namespace pages = nfeviewers::pages;

FISCAL_SUBFRMNFe_TERCEIRO::FISCAL_SUBFRMNFe_TERCEIRO() : viewer::RecordScreen(profile()) {
    nfeviewers::Strips strips;
    TABGERAL = strips.main(this, {QStringLiteral("Nota Fiscal"), QStringLiteral("PreNota"),
                                  {QStringLiteral("Emit-Dest"), QStringLiteral("FRADESTINATARIO")}, QStringLiteral("Produto(s)"), pages::fiscalTotal,
                                  QStringLiteral("Financeiro"), QStringLiteral("Compra"), pages::transport,
                                  {QStringLiteral("Dados Ad"), QStringLiteral("FRADADOSAD"), QStringLiteral("Dados Adicionais-Fisco-Contribuinte")}});
    TABDADOS = strips.inner(TABGERAL, 0, QStringLiteral("TABDADOS"), {pages::document, pages::references, pages::correction});
    TABPRENOTA = strips.inner(TABGERAL, 1, QStringLiteral("TABPRENOTA"),
                              {pages::preNote, pages::rmr, pages::rmerc,
                               {QStringLiteral("Entrada Fiscal XML"), QStringLiteral("FRAPRENOTA_ENTRADAXML")}, pages::arqLf, pages::arqSf});
    TABPRODUTO = strips.inner(TABGERAL, 3, QStringLiteral("TABPRODUTO"), {pages::orderLines, pages::noteLines});
    TABFIN = strips.inner(TABGERAL, 5, QStringLiteral("TABFIN"),
                          {pages::expense, pages::values, pages::payment,
                           {QStringLiteral("Detalhe Pagamento"), QStringLiteral("FRAFIN_DETPGTO"), QStringLiteral("COBRANÇA")},
                           QStringLiteral("OCF")});
    TABCOMPRA = strips.inner(TABGERAL, 6, QStringLiteral("TABCOMPRA"), {QStringLiteral("Compra"), QStringLiteral("PCFOR")});

    QList<Control> c = strips.frames;
    c << nfelayout::innerFrames(QStringLiteral("Carta de Correção"))
      << Control{K::Frame, QStringLiteral("FRAFIN_OCF_SEL"), QStringLiteral("TABFIN/4"), 60, 60, 11280, 1300, QStringLiteral("Ordem de Compra")}
      << Control{K::Frame, QStringLiteral("FRAFIN_OCF"), QStringLiteral("TABFIN/4"), 60, 1500, 11280, 4860, QStringLiteral("Ordem de Compra")}
      << Control{K::Frame, QStringLiteral("FRATRANSPORTADORA"), QStringLiteral("FRATRANSPORTE"), 120, 1900, 11000, 1400, QString()}
      << Control{K::Frame, QStringLiteral("FRACOLETA"), QStringLiteral("FRATRANSPORTE"), 120, 3420, 11000, 800,
                 QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")};
    setControls(c);
    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    v << grid(QStringLiteral("FRACCE"),
              {{QStringLiteral("nCCe"), QStringLiteral("LBLnCCe")}, {QStringLiteral("Carta de Correção"), QStringLiteral("LBLCARTA_CORRECAO")},
               {QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_CARTACORRECAO")}},
              3, 120, 300, 3500);
    v << nfelayout::preNote(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    v << nfelayout::receipt(QStringLiteral("FRAPRENOTA_RMR"), QStringLiteral("FRAPRENOTA_RMERC"));
    v << grid(QStringLiteral("FRAPRENOTA_ENTRADAXML"),
              {{QStringLiteral("Nr XML"), QStringLiteral("LBLVNRXML")}, {QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_XML")}},
              2, 120, 300, 5000);
    v << nfelayout::book(QStringLiteral("FRAPRENOTA_ARQLF")) << nfelayout::bookkeeping(QStringLiteral("FRAPRENOTA_ARQSF"));
    v << nfelayout::parties(QStringLiteral("FRADESTINATARIO"), QStringLiteral("Emitente"), QStringLiteral("Destinatário"));
    v << nfeviewers::itemSelection(QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), QStringLiteral("FRAPRODUTOSEL"));
    v << nfelayout::totals(QStringLiteral("FRAFISCAL"));
    v << grid(QStringLiteral("FRAFIN_DESPESA"),
              {{QStringLiteral("NR DESPESA"), QStringLiteral("LBLNR_DESPESA")}, {QStringLiteral("nLDesp"), QStringLiteral("LBLnLDesp")},
               {QStringLiteral("TIPO DE DESPESA"), QStringLiteral("Label7")}},
              3, 120, 300, 3000);
    v << nfelayout::values(QStringLiteral("FRAFIN_VALORES"));
    v << nfelayout::payment(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAFIN_PAGTO"));
    v << grid(QStringLiteral("FRAFIN_OCF_SEL"),
              {{QStringLiteral("NR OCF"), QStringLiteral("LBLNROCF")}, {QStringLiteral("Ordem de Compra"), QStringLiteral("LBLORDEMCOMPRA")}}, 2, 120, 300, 4000);
    const QString tr = QStringLiteral("FRATRANSPORTE");
    v << grid(tr,
              {{QStringLiteral("MODALIDADE DE FRETE"), QStringLiteral("LBLMODALIDADE_FRETE")}, {QStringLiteral("CONTA FRETE .:"), QStringLiteral("LBLNOME_FRETE")}},
              2, 120, 300, 5300)
      << captioned(tr, QStringLiteral("Transportadora"), QStringLiteral("LBLTRANSPORTADORA"), 120, 1000, 8000)
      << Control{K::Button, QStringLiteral("BTTRANSPORTE"), tr, 8360, 1200, 1600, 420, QStringLiteral("Transporte")}
      << grid(QStringLiteral("FRATRANSPORTADORA"),
              {{QStringLiteral("EMBALAGEM DOS VOLUME(S) .:"), QStringLiteral("LBLTIPO_EMB")}, {QStringLiteral("TIPO .:"), QStringLiteral("LBLTIPO_CTRLR")}},
              2, 120, 300, 5300)
      << Control{K::TextBox, QStringLiteral("TXTQTD_VOL"), QStringLiteral("FRATRANSPORTADORA"), 120, 950, 1600, 315}
      << captioned(QStringLiteral("FRACOLETA"), QString(), QStringLiteral("LBLTIPO_COLETA"), 120, 160, 10600);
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
    GRIDPAGAMENTO = g("GRIDPAGAMENTO", "FRAFIN_PAGTO", 120, 3300, 11000, 2800);
    GRIDINFOPag = g("GRIDINFOPag", "FRAFIN_DETPGTO", 120, 300, 11000, 5800);
    GRIDOCF = g("GRIDOCF", "FRAFIN_OCF", 120, 300, 11000, 4400);

    GRIDPEDIDO->Click = [this] { GRIDPEDIDO_Click(); };
    button(QStringLiteral("BTRPROD"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTRPROD")); };
    button(QStringLiteral("BTFEF"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTFEF")); };
    button(QStringLiteral("BTFFD"))->Click = [this] { nfesheets::press(this, QStringLiteral("BTFFD")); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->Click = [this] { BTANULARSEL_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->Click = [this] { BTDETALHAR_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTDESTINATARIO"))->Click = [this] { BTDESTINATARIO_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTEMITENTE"))->Click = [this] { BTEMITENTE_Click(); };
    ui::rest(control<QWidget>(QStringLiteral("BTTRANSPORTE")), nfeviewers::kNoAction);

    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    // Status 554 shows the identification, the pre-note and the parties only.
    const auto other = [this] { return SPK_NOTA != 554; };
    const auto expense = [other, text] { return other() && !text("LBLnLDesp").isEmpty(); };
    const auto never = [] { return false; };
    setRecordFrames({f("FRASTATUS_VANTORIS")});
    setPlan(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, other, {}},
            {TABDADOS, 2, {f("FRACCE"), f("FRACCe_CARTAS")}, other, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMR")}, {}, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_RMERC")}, {}, {}},
            {TABPRENOTA, 3, {f("FRAPRENOTA_ENTRADAXML")}, other, {}},
            {TABPRENOTA, 4, {f("FRAPRENOTA_ARQLF")}, other, {}},
            {TABPRENOTA, 5, {f("FRAPRENOTA_ARQSF")}, other, {}},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 3, {TABPRODUTO}, other, {}},
            {TABPRODUTO, 0, {f("FRAPRODUTOS_ARQPEDIDO")}, other, [this] { CARREGAR_GRIDRELRMR(); }},
            {TABPRODUTO, 1, {f("FRAPRODUTOS_RELNOTA")}, other,
             [this, text] { CARREGAR_GRID_ITENS_NOTA(GRIDRELNOTA, nfegrids::key(text("LBLNR_FISCAL"))); }},
            {TABGERAL, 4, {f("FRAFISCAL")}, other, {}},
            // "Financeiro" shows blank without an expense.
            {TABGERAL, 5, {}, other, {}},
            {TABGERAL, 5, {TABFIN}, expense, {}},
            {TABFIN, 0, {f("FRAFIN_DESPESA")}, expense, {}},
            {TABFIN, 1, {f("FRAFIN_VALORES")}, expense, {}},
            {TABFIN, 2, {f("FRAFIN_PAGTO"), f("FRAOPFI_OPERACAO")}, expense, [this] { CARREGAR_GRIDPAGAMENTO(); }},
            {TABFIN, 2, {f("FRAOPFI_PARCELA")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") == QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 2, {f("FRAOPFI_VENCTO")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") != QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 3, {}, expense, {}},
            {TABFIN, 4, {f("FRAFIN_OCF")}, [this, expense] { return expense() && IDbxOCF_NOTA == 3; }, {}},
            {TABFIN, 4, {f("FRAFIN_OCF_SEL")}, [this, expense] { return expense() && IDbxOCF_NOTA != 3; }, {}},
            {TABGERAL, 6, {TABCOMPRA}, never, {}},
            {TABGERAL, 7, {f("FRATRANSPORTE")}, other, {}},
            {TABGERAL, 8, {f("FRADADOSAD")}, other, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRAFIN_DETPGTO"), f("FRATRANSPORTADORA"), f("FRACOLETA")}, {TABGERAL, TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN});
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A load keeps nothing of an earlier document.
        SPK_NOTA = 0;
        AAMM_NOTA.clear();
        IDbxOCF_NOTA = 0;
        auto* emission = control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"));
        emission->setEnabled(true);
        if (cap(QStringLiteral("LBLNR_FISCAL")).isEmpty()) return;
        const auto nr = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
        const auto model = nfegrids::key(cap(QStringLiteral("LBLIDmDF")));
        if (nr && model) {
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            const db::Recordset rs(record().sql, {*model, *nr});
            if (!rs.EOF_()) {
                viewer::fill(this, record(), rs);
                if (!rs[QStringLiteral("tpEmis")].isNull() && !rs[QStringLiteral("TIPODE_EMISSAONFe")].isNull()) emission->setEnabled(false);
                if (!rs[QStringLiteral("SPK")].isNull()) SPK_NOTA = qint16(rs[QStringLiteral("SPK")].toInt());
                AAMM_NOTA = rs[QStringLiteral("AAMM")].toString();
                IDbxOCF_NOTA = qint16(rs[QStringLiteral("IDbxOCF")].toInt());
            }
        }
        MOSTRAR_RAZAO();
        CARREGAR_GRIDPEDIDO();
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_RAZAO() {
    proc(QStringLiteral("MOSTRAR_RAZAO"), [this] {
        if (cap(QStringLiteral("LBLCRS")).isEmpty()) return;
        const parties::Named p = parties::nameOf(cap(QStringLiteral("LBLIDtRS")), cap(QStringLiteral("LBLCRS")));
        // A party row missing is said; a kind no register names is not. The company fills its own
        // block either way.
        if (p.status == parties::Named::Status::Missing) ui::MsgBox(kNotFound, ui::vbOKOnly);
        const QString issuer = cap(QStringLiteral("LBLIDF_EM")), kind = cap(QStringLiteral("LBLtpNF"));
        const bool partyIssues = issuer == QLatin1String("1") || (issuer == QLatin1String("0") && kind == QLatin1String("0"));
        const bool partyReceives = issuer == QLatin1String("0") && kind == QLatin1String("1");
        if (p.status == parties::Named::Status::Found && (partyIssues || partyReceives)) {
            const QString party = p.legalNameNull && p.registration != QLatin1String("FILIAL") ? QString() : p.name();
            const QString type = partyIssues ? QStringLiteral("LBLTIPO_RS_EMIT") : QStringLiteral("LBLTIPO_RS_Dest");
            // A party kind without its text keeps the caption it has.
            if (!p.kindText.isEmpty()) setCap(type, p.kindText);
            setCap(partyIssues ? QStringLiteral("LBLEMITENTE") : QStringLiteral("LBLDESTINATARIO"), party);
        }
        if (!partyIssues && !partyReceives) return;
        const parties::Named company = parties::nameOf(QStringLiteral("10"), login::context().companyCode);
        if (company.status != parties::Named::Status::Found) return;
        if (partyIssues) {
            setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
            setCap(QStringLiteral("LBLDESTINATARIO"), issuer == QLatin1String("1")        ? login::context().companyName
                                                          : company.legalNameNull ? QString()
                                                                                  : company.name());
        } else {
            setCap(QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
            if (!company.legalNameNull) setCap(QStringLiteral("LBLEMITENTE"), company.legalName);
        }
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPEDIDO() {
    proc(QStringLiteral("CARREGAR_GRIDPEDIDO"),
         [this] { nfeviewers::loadItems(this, items::received(), nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")))); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPAGAMENTO() {
    proc(QStringLiteral("CARREGAR_GRIDPAGAMENTO"),
         [this] { expenses::CARREGAR_GRIDPAGAMENTO(this, nfegrids::key(cap(QStringLiteral("LBLNR_DESPESA")))); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDRELRMR() {
    proc(QStringLiteral("CARREGAR_GRIDRELRMR"), [this] {
        receipt::CARREGAR_GRIDRELRMR(this, nfegrids::key(cap(QStringLiteral("LBLRMR"))), parse::whole(cap(QStringLiteral("LBLIDtRMR"))));
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::GRIDPEDIDO_Click() {
    proc(QStringLiteral("GRIDPEDIDO_Click"), [this] { nfeviewers::clickItem(this, items::received()); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] { nfeviewers::dropSelection(this); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        if (cap(QStringLiteral("LBLIDpRNF")).isEmpty()) return;
        nfeviewers::openDetail(this, nfeviewers::kItemAnnex, LBLFORMULARIO->Caption());
    });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTDESTINATARIO_Click() {
    proc(QStringLiteral("BTDESTINATARIO_Click"),
         [this] { nfeviewers::openDetail(this, nfeviewers::kPartyDetail, QStringLiteral("DESTINATARIO-NFe TERCEIRO-DESTINATARIO")); });
}

void FISCAL_SUBFRMNFe_TERCEIRO::BTEMITENTE_Click() {
    proc(QStringLiteral("BTEMITENTE_Click"),
         [this] { nfeviewers::openDetail(this, nfeviewers::kPartyDetail, QStringLiteral("EMITENTE-NFe TERCEIRO-EMITENTE")); });
}
