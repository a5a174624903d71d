/*
 * Shows one fiscal record on a tabbed screen. One SQL statement reads it, bindings() spreads its
 * columns over labels found by name, and controlList() lays those labels out page by page. The
 * constructor builds the strips, the controls, the grids and last the plan of what shows where,
 * each step leaning on the ones before it. MOSTRAR_DADOS loads or empties the record, then fills
 * the parties and the items from the captions just written. Those captions are the state the
 * methods share, so a label's name or the raw code it shows cannot change without the methods that
 * read it.
 */
#include "fiscal/FISCAL_FRMCTe_PROPRIO_DETALHE.h"
#include "common/step/Parse.h"
#include "common/Lookups.h"
#include "common/LoginContext.h"
#include "common/PartyNames.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/FiscalRecordGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeNumberViewers.h"
#include "fiscal/NfeSheets.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"
#include "panels/StageStrip.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_FRMCTe_PROPRIO_DETALHE)

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using viewer::Binding;
using viewer::ScreenButton;

const QString kName = QStringLiteral("FISCAL_FRMCTe_PROPRIO_DETALHE");
// MOSTRAR_DADOS compares the text of CMBOPCAO with this as a whole, so the accent in the first
// word and the lack of one in the second both count. On any difference the receivable's amount is
// emptied.
const QString kOwn = QStringLiteral("EMISSÃO PROPRIA");

// A free function because its result goes to the RecordScreen constructor: at that moment no
// member of the screen exists yet, so nothing here may depend on one.
viewer::Member profile() {
    viewer::Member m;
    m.name = kName;
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL");
    m.title = QStringLiteral("DETALHE CTe PROPRIO");
    m.formCode = 686;
    m.pke = QStringLiteral("879");
    m.context = QStringLiteral("DETALHE NFe-NFe PROPRIA");
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::Number);
    m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLNFS"), QStringLiteral("LBLNATUREZAOP"), QStringLiteral("LBLOPERACAO_FINANCEIRA"),
                 QStringLiteral("LBLOpfi"), QStringLiteral("LBLPRNF"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE"),
                 QStringLiteral("TXTNUMERO")};
    using S = ScreenButton::Shows;
    // The first number of each closing pair steps by 1220 within a group: 120, 1340, 2560, 3780 on
    // the left, 9460 and 10680 on the right. BTRPROD, unlike the three buttons before it, carries
    // no kNoAction; the constructor gives it its Click.
    m.buttons = {
        {QStringLiteral("BTDANFE"), QStringLiteral("DANFE"), QStringLiteral("IMPRIMI A DANFE DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 120, 60},
        {QStringLiteral("BTXML"), QStringLiteral("&XML"), QStringLiteral("VISUALIZA O ARQUIVO XML DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 1340, 60},
        {QStringLiteral("BTPDF"), QStringLiteral("&PDF"), QStringLiteral("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 2560, 60},
        {QStringLiteral("BTRPROD"), QStringLiteral("Rprod"), QStringLiteral("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL"), S::RecordWithProcess, QString(), 3780, 60},
        {QStringLiteral("BTCANCELAR"), QStringLiteral("&Cancelar"), QString(), S::Begun, QString(), 9460, 60},
        {QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    // The fiscal-document search hands over own documents of either direction.
    m.search = nfenumber::cteSearch(QStringLiteral("CTe.:"), QStringLiteral("ENTRADA OU SAIDA"));
    return m;
}

// Gives at most one row per record as long as the plain joins match one row each. Links that can
// repeat are narrowed by a MIN subquery, while fiscal_arqlf_dadosad relies on ATIVO_NR_FISCAL
// being unique. The left joins keep the record when a link is missing. Several tables have DT_EM
// and HR_EM, so the NF-e's own go out as DT_NFe and HR_NFe, and bindings() finds columns by these
// aliases. With no own NF-e and a received one numbered 4512, NR_DF is 4512 while DT_NFe and CHAVE
// are null, since both hang on B. A SIT_REG other than 'E' gives no row.
const QString kSql = QStringLiteral(
    "SELECT A.NR_FISCAL, A.PRNF, A.TLF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF, A.serie, A.DT_LDF,"
    " A.DT_VDF, A.CNOP, A.cUF, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi,"
    " A.verProc, A.AAMM, A.vTotPROD, A.vTotNF, A.vTotSERV, A.vTotVDA, A.vTotFRETE, A.vTotSEGURO, A.vTotSEGURADO, A.vTotENTREGA,"
    " A.vTotTRANSP, A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotIPI,"
    " A.vTotBCPis, A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotIIMPORT, A.vTotABTTRIB, A.vTotTRIB,"
    " A.CUS, A.DT_EM, A.HR_EM, A.SPK,"
    // The own NF-e of the record; a received one of the same record gives its number.
    " COALESCE(B.NR_DF, BT.NR_DF) AS NR_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.CF_LNF, B.DT_LNF, B.HR_LNF, B.CF_RNF, B.DT_RNF,"
    " B.HR_RNF, B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF, BUP.NOME AS NOME_PRNF,"
    " U.NOME, A1.RMX, A2.infAdFisco, A2.infAdCpl, T.ModFrete, T.cFRETE, T.cTP, T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, T4.TIPO_COLETA,"
    " T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.vRECEITA, B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE,"
    " M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, V.NATUREZA_OPERACAO, F1.CONTA_FRETE, F2.NOME_FRETE,"
    " K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMX, L1.TIPO_RMX, X.CF_SPRNF, X.DT_SPRNF, X.HR_SPRNF, XU.NOME AS NOME_SPRNF, Z.STATUS"
    " FROM FISCAL_ARQLF A"
    // One own NF-e, exit link, transport, control link, receivable and expedition each: the first by key.
    " LEFT JOIN fiscal_arqlf_nfe_proprio B ON B.ID = (SELECT MIN(XB.ID) FROM fiscal_arqlf_nfe_proprio XB WHERE XB.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO BT ON BT.ID = (SELECT MIN(XBT.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO XBT"
    " WHERE XBT.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.ID = (SELECT MIN(XB2.ID) FROM fiscal_arqlf_nfe_proprio_chave XB2"
    " WHERE XB2.NR_DF = B.NR_DF)"
    " LEFT JOIN SIS_SRS_USUARIO BU ON BU.CUS = B.CUS"
    " LEFT JOIN SIS_SRS_USUARIO BUL ON BUL.CUS = B.CF_LNF"
    " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = B.CF_RNF"
    " LEFT JOIN SIS_SRS_USUARIO BUP ON BUP.CUS = A.CUS"
    " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
    " LEFT JOIN FISCAL_ARQLF_ARQSAIDA A1 ON A1.ID = (SELECT MIN(XA1.ID) FROM FISCAL_ARQLF_ARQSAIDA XA1 WHERE XA1.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL"
    " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(XT.IDTransp) FROM FISCAL_ARQLF_TRANSP XT WHERE XT.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN fiscal_arqlf_transp_ctrls T2 ON T2.ID = (SELECT MIN(XT2.ID) FROM fiscal_arqlf_transp_ctrls XT2 WHERE XT2.IDTransp = T.IDTransp)"
    " LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS"
    " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"
    " LEFT JOIN vizor_ctrls_arqpedido T5 ON T5.ID = (SELECT MIN(XT5.ID) FROM vizor_ctrls_arqpedido XT5 WHERE XT5.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN vizor_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS"
    " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
    " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
    " LEFT JOIN FIN_RECEITA T9 ON T9.NR_RECEITA = (SELECT MIN(XT9.NR_RECEITA) FROM FIN_RECEITA XT9 WHERE XT9.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN FISCALZTR_OFE B1 ON B1.OFE = A.OFE"
    " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
    " LEFT JOIN FISCALZTR_MODELODOCFISCAL M ON M.IDmDF = A.IDmDF"
    " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
    " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
    " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
    " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
    " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
    " LEFT JOIN SIS_RS_TRANSPORTADORA K ON K.CRS = T.cTP"
    " LEFT JOIN VIZOR_RMX L ON L.RMX = A1.RMX"
    " LEFT JOIN VIZOR_RMX_IDTIPO L1 ON L1.IDtRMX = L.IDtRMX"
    " LEFT JOIN vizor_expedicao X ON X.ID = (SELECT MIN(XX.ID) FROM vizor_expedicao XX WHERE XX.NR_FISCAL = A.NR_FISCAL)"
    " LEFT JOIN SIS_SRS_USUARIO XU ON XU.CUS = X.CF_SPRNF"
    " LEFT JOIN ZTR_STATUS Z ON Z.SPK = A.SPK"
    " WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?");

// A code with the texts looked up from it: the texts only beside their code.
QList<Binding> chain(const QString& code, const QString& column, const QList<QPair<QString, QString>>& texts) {
    // Ties code and texts both ways: the code's binding lists each text control in alsoEmpty, and
    // each text's binding names the code's column. For LBLIDmDF with its two texts the result is
    // three bindings, the code first and the texts in the order given; the OFE lines in bindings()
    // count on that order.
    Binding c = plain(code, column);
    QList<Binding> out{c};
    for (const auto& [control, text] : texts) {
        // The list holds a copy of c, so names added to c itself would be lost. The first element
        // is fetched anew in each round because the append below can move the list's storage.
        out.first().alsoEmpty << control;
        out << nfeview::textOf(control, text, column);
    }
    return out;
}

// Joins the aliases of kSql to the control names of the screen, so a column renamed there or a
// control renamed in controlList() has to be renamed here too. record() calls it once and keeps
// the result.
QList<Binding> bindings() {
    // Decodes as UTF-8 because captions such as "1-PRODUÇÃO" hold accented letters, which a
    // Latin-1 reading would garble. The amounts loop further down can use fromLatin1, as its names
    // are plain ASCII.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    using nfeview::fixedText;
    QList<Binding> b;
    // Emission.
    b << nfeview::zeroPadded(s("LBLNR_DF"), s("NR_DF"), 6) << nfeview::date(s("LBLDT_DF"), s("DT_NFe"));
    // One column feeds three controls: the code itself, an X in LBLNFE for 0 and an X in LBLNFS
    // for 1. LBLtpNF has to keep the bare code, since MOSTRAR_DADOS, MOSTRAR_RAZAO and the plan's
    // entry and exit conditions compare its caption with "0" and "1".
    b << plain(s("LBLtpNF"), s("tpNF")) << fixedText(s("LBLNFE"), s("tpNF"), {{s("0"), s("X")}})
      << fixedText(s("LBLNFS"), s("tpNF"), {{s("1"), s("X")}});
    b << plain(s("LBLSERIE"), s("serie")) << plain(s("LBLUTC"), s("dEmi")) << plain(s("LBLVERSAO"), s("verProc"));
    // The code and its two texts are spread over two pages: LBLMDF stands with the emission data,
    // LBLIDmDF and LBLModDocFiscal with the book entry details.
    b << chain(s("LBLIDmDF"), s("IDmDF"), {{s("LBLMDF"), s("mDF")}, {s("LBLModDocFiscal"), s("MODELO_FISCAL")}});
    b << plain(s("LBLtpImp"), s("tpImp")) << fixedText(s("LBLFORMATOIMPDANFE"), s("tpImp"), nfeview::danfeFormats(), true);
    b << plain(s("LBLtpEmis"), s("tpEmis"))
      << fixedText(s("LBLTPEMISSAO"), s("tpEmis"), {{s("1"), s("1-normal")}, {s("2"), s("2-contigencia")}});
    // Code 1 alone is paired with a text; the second text goes in as a separate argument and is
    // not tied to code 2. The leading space belongs to both captions.
    b << plain(s("LBLtpAmb"), s("tpAmb"))
      << fixedText(s("LBLAMBIENTENFe"), s("tpAmb"), {{s("1"), s(" 1-PRODUÇÃO")}}, true, s(" 2-HOMOLOGAÇÃO"));
    b << chain(s("LBLfinNFe"), s("finNFe"), {{s("LBLNOMEFINALIDADE"), s("NOME_FINNFe")}});
    b << plain(s("LBLindFinal"), s("indFinal"))
      << fixedText(s("LBLINDICA_FINAL"), s("indFinal"), {{s("0"), s("0-Normal")}, {s("1"), s("1-CONSUMIDOR FINAL")}});
    b << chain(s("LBLindPres"), s("indPres"), {{s("LBLINDICA_PRESENCA"), s("INDICADOR_PRESENCA")}});
    b << plain(s("LBLprocEmi"), s("procEmi")) << fixedText(s("LBLPROCESSOEMISSNFE"), s("procEmi"), nfeview::emissionProcesses(), true);
    b << plain(s("LBLCHAVE"), s("CHAVE")) << plain(s("LBLcDV"), s("cDV")) << plain(s("LBLcNF"), s("cNF"));
    b << nfeview::stage(s("LBLNFe_EMITIDAPOR"), s("NOME_NFe"), s("DT_NFe"), s("HR_NFe"));
    // Pre-note and its stages.
    b << plain(s("LBLNR_FISCAL"), s("NR_FISCAL")) << chain(s("LBLPRNF"), s("PRNF"), {{s("LBLTIPO_PRENOTA"), s("NOME_PRENOTA")}});
    // The four stages come from three tables: the pre-note's from the record itself, the
    // separation from the expedition row, the release and the registration from the own NF-e. A
    // record that has its number from a received document therefore has no data for the last two.
    b << nfeview::stage(s("LBLPRENOTA_EMITIDAPOR"), s("NOME_PRNF"), s("DT_EM"), s("HR_EM"))
      << nfeview::stage(s("LBLSEPARADOPOR"), s("NOME_SPRNF"), s("DT_SPRNF"), s("HR_SPRNF"))
      << nfeview::stage(s("LBLNFe_LIBERADAPOR"), s("NOME_LNF"), s("DT_LNF"), s("HR_LNF"))
      << nfeview::stage(s("LBLNFe_REGISTRADAPOR"), s("NOME_RNF"), s("DT_RNF"), s("HR_RNF"));
    // RMX: the protocol, its type and the type's name.
    Binding rmx = plain(s("LBLRMX"), s("RMX"));
    // Two levels, which chain() cannot express because it ties every text to a single column: the
    // type hangs on the protocol, but the type's name hangs on the type. The protocol's binding
    // lists both, so they go with it. loadRmxGrid later reads LBLRMX and LBLIDtRMX.
    rmx.alsoEmpty = {s("LBLIDtRMX"), s("LBLTIPO_RMX")};
    b << rmx << nfeview::textOf(s("LBLIDtRMX"), s("IDtRMX"), s("RMX")) << nfeview::textOf(s("LBLTIPO_RMX"), s("TIPO_RMX"), s("IDtRMX"));
    b << nfeview::stage(s("LBLRMX_EMITIDOPOR"), s("NOME"), s("DT_EM"), s("HR_EM"));
    // Book entry details.
    b << plain(s("LBLTLF"), s("TLF"))
      << fixedText(s("LBLTIPO_LANCAMENTOFISCAL"), s("TLF"),
                   {{s("E"), s("E-ENTRADA PRODUTO ESTOQUE")}, {s("R"), s("R-ENTRADA PRODUTO REPARO-SERVIÇO")}, {s("O"), s("O-OUTRAS ENTRADAS")},
                    {s("S"), s("S-Saida")}});
    // LBLIDtOFE has to stay the last pair of this call: the next statement reaches it through
    // b.last().
    b << chain(s("LBLOFE"), s("OFE"), {{s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA")}, {s("LBLIDtOFE"), s("IDtOFE")}});
    // b.last() is the binding of LBLIDtOFE, the last one chain() returned. Hanging LBLTIPO_OFE on
    // it makes a second level, operation to type to type name. A binding added in between, or a
    // changed order of the pairs above, would tie the type name to the wrong control.
    b.last().alsoEmpty << s("LBLTIPO_OFE");
    b << nfeview::textOf(s("LBLTIPO_OFE"), s("TIPO_OFE"), s("IDtOFE"));
    b << chain(s("LBLIDsitdf"), s("IDsitDF"), {{s("LBLSITUACAODOCFISCAL"), s("SIT_DOC")}});
    // MOSTRAR_RAZAO reads the bare code back from LBLIDF_EM to decide which side of the document
    // the company stands on, so any wording belongs in the second label.
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}});
    b << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF")) << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt"))
      << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt")) << plain(s("LBLAAMM"), s("AAMM"));
    // Control and protocol.
    b << plain(s("LBLNR_CTRLS"), s("NR_CTRLS")) << plain(s("LBLNR_ERM"), s("NR_ERM"));
    // The party keys.
    b << plain(s("LBLIDtRS"), s("IDtRS")) << plain(s("LBLCRS"), s("CRS")) << plain(s("LBLCMZ"), s("CMZ")) << plain(s("LBLcUFE"), s("cUF"));
    // Taxes.
    b << chain(s("LBLCNOP"), s("CNOP"), {{s("LBLNATUREZAOP"), s("NATUREZA_OPERACAO")}});
    // Label and column are given as pairs because their spelling differs in case: LBLvTotBCPIS is
    // fed by vTotBCPis, LBLvTotServ by vTotSERV. Neither name can be derived from the other.
    // LBLvRECEITA is filled here for every record that has a receivable; MOSTRAR_DADOS empties it
    // again where it does not apply.
    for (const auto& [l, c] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LBLvTotPROD", "vTotPROD"}, {"LBLvTotNF", "vTotNF"}, {"LBLvTotBCICMS", "vTotBCICMS"}, {"LBLvTotICMS", "vTotICMS"},
             {"LBLvTotBCIST", "vTotBCIST"}, {"LBLvTotICMSDESON", "vTotICMSDESON"}, {"LBLvTotBCPIS", "vTotBCPis"}, {"LBLvTotPIS", "vTotPis"},
             {"LBLvTotPISST", "vTotPisST"}, {"LBLvTotBCCOFINS", "vTotBCCofins"}, {"LBLvTotCOFINS", "vTotCofins"},
             {"LBLvTotCOFINSST", "vTotCofinsST"}, {"LBLvTotIIMPORT", "vTotIIMPORT"}, {"LBLvTotABTTRIB", "vTotABTTRIB"},
             {"LBLvTotTRIB", "vTotTRIB"}, {"LBLvTotServ", "vTotSERV"}, {"LBLvTotVda", "vTotVDA"}, {"LBLvTotFRETE", "vTotFRETE"},
             {"LBLvTotSEGURO", "vTotSEGURO"}, {"LBLvTotOUTROS", "vTotOUTROS"}, {"LBLvTotDESC", "vTotDESC"}, {"LBLvTotIPI", "vTotIPI"},
             {"LBLvTotIST", "vTotIST"}, {"LBLvTotSEGURADO", "vTotSEGURADO"}, {"LBLvTotENTREGA", "vTotENTREGA"},
             {"LBLvTotTRANSP", "vTotTRANSP"}, {"LBLvRECEITA", "vRECEITA"}})
        b << amount(QString::fromLatin1(l), QString::fromLatin1(c));
    // Transport: three texts show in their combo boxes.
    b << chain(s("LBLMODFRETE"), s("ModFrete"), {{s("CMBMODFRETE"), s("CONTA_FRETE")}})
      << chain(s("LBLcFRETE"), s("cFRETE"), {{s("CMBFRETE"), s("NOME_FRETE")}})
      << chain(s("LBLcTP"), s("cTP"), {{s("LBLTRANSPORTADORA"), s("TRANSPORTADORA")}})
      << chain(s("LBLIDtCTRLS"), s("IDtCTRLS"), {{s("LBLTIPO_CTRLS"), s("TIPO_CTRLS")}})
      << chain(s("LBLTTCM"), s("TTCM"), {{s("CMBTIPO_COLETA"), s("TIPO_COLETA")}});
    b << plain(s("LBLinfAdFisco"), s("infAdFisco")) << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    b << plain(s("LBLSTATUSVANTORIS"), s("STATUS")) << plain(s("LBLSPK"), s("SPK"));
    return b;
}

// The party block: what the party display fills, emptied with the record.
const QStringList kParties = {QStringLiteral("LBLTPRS_EMITENTE"), QStringLiteral("LBLEMITENTE"), QStringLiteral("LBLTPRS_DESTINATARIO"),
                              QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLCNPJ_EMIT"), QStringLiteral("LBLIE_EMIT"),
                              QStringLiteral("LBLUFE"), QStringLiteral("LBLCCM"), QStringLiteral("LBLCMFG"), QStringLiteral("LBLcRT"),
                              QStringLiteral("LBLREGIME")};

// Returns one flat list in which each control names its parent by text: a frame's name, or a
// strip's name with a page index, as in "TABNOTA/3". An empty parent means the form. Each frame
// stands in the list before the controls that name it, and the strips have to exist before the
// list is handed to setControls.
QList<FormFrame::Control> controlList() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    using nfeviewers::codePairs;
    QList<Control> v;
    // The pages' frames: a page of the main strip has more room than an inner strip's.
    const auto outer = [&](const char* page, const char* name, const char* caption) {
        // Sized to the main strip: 11520 of its 11760 twips in width, which leaves 240. The
        // constructor gives the inner strips this same 11520 by 5880, so a frame inside one of
        // them gives up another 240 and is 11280 wide. A change to the main strip's size has to be
        // carried through both levels.
        v << Control{K::Frame, s(name), s(page), 60, 60, 11520, 5880, s(caption)};
    };
    const auto inner = [&](const char* page, const char* name, const char* caption) {
        v << Control{K::Frame, s(name), s(page), 60, 60, 11280, 5240, s(caption)};
    };
    inner("TABNOTA/0", "FRAEMISSAO", "");
    inner("TABNOTA/1", "FRAPRENOTA", "PRENOTA");
    inner("TABNOTA/2", "FRARMR", "");
    inner("TABNOTA/3", "FRARMX", "");
    inner("TABNOTA/4", "FRADETALHES", "");
    inner("TABCTRL/0", "FRACONTROLE", "");
    inner("TABCTRL/1", "FRAERM", "PROTOCOLO DE SAIDA");
    inner("TABCTRL/2", "FRARESPONSAVEL", "RESPONSAVEL");
    // The outer frames take main pages 2, 3, 4 and 6. Pages 0, 1, 5 and 7 have none, because the
    // constructor puts an inner strip on each of them.
    outer("TABGERAL/2", "FRAPRODUTOS", "");
    outer("TABGERAL/3", "FRARAZAOSOCIAL", "");
    outer("TABGERAL/4", "FRAFISCAL", "");
    inner("TABFATFIN/0", "FRAFATURAMENTO", "");
    inner("TABFATFIN/1", "FRAFINANCEIRO", "");
    outer("TABGERAL/6", "FRATRANSPORTE", "");
    inner("TABDETALHES/0", "FRADADOSAD", "");

    // Emission.
    const QString em = s("FRAEMISSAO");
    v << grid(em, {{s("Nr NFe"), s("LBLNR_DF")}, {s("Data NFe"), s("LBLDT_DF")}, {s("Série"), s("LBLSERIE")}, {s("Modelo"), s("LBLMDF")},
                   {s("dEmi"), s("LBLUTC")}, {s("Versão"), s("LBLVERSAO")}},
              6, 120, 300, 1690);
    // The letters at top 1000 head the boxes at top 1250 by sharing their left edge: S at 1140
    // over LBLNFS, E at 1620 over LBLNFE. The bindings put the X in one box or the other, so a
    // letter and its box have to move together.
    v << captioned(em, s("tpNF"), s("LBLtpNF"), 120, 1000, 900) << Control{K::Label, s("LBLM_NFS"), em, 1140, 1000, 420, 240, s("S")}
      << Control{K::Label, s("LBLM_NFE"), em, 1620, 1000, 420, 240, s("E")}
      << Control{K::Box, s("LBLNFS"), em, 1140, 1250, 420, 300} << Control{K::Box, s("LBLNFE"), em, 1620, 1250, 420, 300}
      << captioned(em, s("Chave de Acesso"), s("LBLCHAVE"), 2160, 1000, 6000) << captioned(em, s("cDV"), s("LBLcDV"), 8280, 1000, 900)
      << captioned(em, s("cNF"), s("LBLcNF"), 9300, 1000, 1580);
    v << codePairs(em,
                   {{s("tpImp"), s("LBLtpImp"), s("LBLFORMATOIMPDANFE")}, {s("tpEmis"), s("LBLtpEmis"), s("LBLTPEMISSAO")},
                    {s("tpAmb"), s("LBLtpAmb"), s("LBLAMBIENTENFe")}, {s("finNFe"), s("LBLfinNFe"), s("LBLNOMEFINALIDADE")},
                    {s("indFinal"), s("LBLindFinal"), s("LBLINDICA_FINAL")}, {s("indPres"), s("LBLindPres"), s("LBLINDICA_PRESENCA")}},
                   1700, 2)
      << codePairs(em, {{s("procEmi"), s("LBLprocEmi"), s("LBLPROCESSOEMISSNFE")}}, 3800, 1)
      << captioned(em, s("NFe EMITIDA POR"), s("LBLNFe_EMITIDAPOR"), 120, 4500, 8000);
    // Pre-note.
    const QString pre = s("FRAPRENOTA");
    v << captioned(pre, s("NR FISCAL"), s("LBLNR_FISCAL"), 120, 300, 1600)
      << codePairs(pre, {{s("Prenota"), s("LBLPRNF"), s("LBLTIPO_PRENOTA")}}, 1000, 1)
      << captioned(pre, s("PRENOTA EMITIDA POR"), s("LBLPRENOTA_EMITIDAPOR"), 120, 1700, 8000);
    // The two frames stand side by side: the first ends at 120 + 5460 = 5580 and the second starts
    // at 5700. The plan shows the left one under the exit condition and the right one under the
    // entry condition, which cannot both hold.
    v << Control{K::Frame, s("FRAPRENOTA_SAIDA"), pre, 120, 2400, 5460, 2700, s("EXPEDICAO")}
      << Control{K::Frame, s("FRAPRENOTA_ENTRADA"), pre, 5700, 2400, 5460, 2700, s("RECEBIMENTO FISCAL")};
    v << captioned(s("FRAPRENOTA_SAIDA"), s("SEPARADO POR"), s("LBLSEPARADOPOR"), 120, 300, 5200)
      << captioned(s("FRAPRENOTA_SAIDA"), s("NFe LIBERADA POR"), s("LBLNFe_LIBERADAPOR"), 120, 1000, 5200)
      << captioned(s("FRAPRENOTA_SAIDA"), s("NFe REGISTRADA POR"), s("LBLNFe_REGISTRADAPOR"), 120, 1700, 5200)
      << captioned(s("FRAPRENOTA_ENTRADA"), s("TIPO DE PRENOTA"), s("LBLIDtPRNF"), 120, 300, 3000);
    // Receipt and expedition protocols.
    v << captioned(s("FRARMR"), s("RMR"), s("LBLRMR"), 120, 300, 1600);
    const QString rmx = s("FRARMX");
    v << captioned(rmx, s("RMX"), s("LBLRMX"), 120, 300, 1600) << codePairs(rmx, {{s("TIPO DE RMX"), s("LBLIDtRMX"), s("LBLTIPO_RMX")}}, 1000, 1)
      << captioned(rmx, s("RMX EMITIDO POR"), s("LBLRMX_EMITIDOPOR"), 120, 1700, 8000);
    // Book entry details.
    const QString det = s("FRADETALHES");
    v << codePairs(det,
                   {{s("TLF"), s("LBLTLF"), s("LBLTIPO_LANCAMENTOFISCAL")}, {s("Operação Específica"), s("LBLOFE"), s("LBLOPERACAO_ESPECIFICA")},
                    {s("Tipo OFE"), s("LBLIDtOFE"), s("LBLTIPO_OFE")}, {s("Modelo Fiscal"), s("LBLIDmDF"), s("LBLModDocFiscal")},
                    {s("Situação"), s("LBLIDsitdf"), s("LBLSITUACAODOCFISCAL")},
                    {s("IDF_EM-IDENTIFICAÇÃO DO EMITENTE DA NOTA FISCAL"), s("LBLIDF_EM"), s("LBLIDENTIFICA_EMITENTE")}},
                   300, 2)
      << grid(det, {{s("DT_LDF"), s("LBLDT_LDF")}, {s("DT_VDF"), s("LBLDT_VDF")}, {s("dSaiEnt"), s("LBLdSaiEnt")}, {s("hSaiEnt"), s("LBLhSaiEnt")},
                    {s("AAMM"), s("LBLAAMM")}},
              5, 120, 2400, 2040);
    // Control and protocol.
    v << captioned(s("FRACONTROLE"), s("NR CTRLS"), s("LBLNR_CTRLS"), 120, 300, 1600)
      << captioned(s("FRACONTROLE"), s("TIPO CTRLS"), s("LBLTIPO_CTRLS"), 1840, 300, 6000)
      << captioned(s("FRAERM"), s("NR ERM"), s("LBLNR_ERM"), 120, 300, 1600);
    // Items and the RMX's units.
    const QString pr = s("FRAPRODUTOS");
    v << Control{K::Label, s("LBLMTOTALITEMS"), pr, 120, 300, 1500, 300, nfeviewers::kItemCountCaption}
      << Control{K::Box, s("LBLITEM"), pr, 1680, 300, 1200, 300}
      << Control{K::Label, s("LBLMQTDEITEMS"), pr, 3000, 300, 1300, 300, nfeviewers::kItemQuantityCaption}
      << Control{K::Box, s("LBLQTDEITEM"), pr, 4360, 300, 1600, 300};
    v << Control{K::Frame, s("FRAPRODUTOSEL"), pr, 120, 660, 11280, 1000, s("DETALHE DO ITEM SELECIONADO")};
    const QString sel = s("FRAPRODUTOSEL");
    // LBLIDpRNF spans 8940 to 9340 across and 380 to 760 down, wholly inside the area of
    // BTDETALHAR, which spans 8940 to 10040 and 340 to 800. It is there as state rather than for
    // reading: BTDETALHAR_Click opens nothing while it is empty.
    v << Control{K::Label, s("LBLMITEMSEL"), sel, 120, 420, 2000, 300, s("ITEM SELECIONADO")} << Control{K::Box, s("LBLITEMSEL"), sel, 2180, 380, 800, 380}
      << Control{K::Box, s("LBLCODIGOSEL"), sel, 3100, 380, 1600, 380} << Control{K::Box, s("LBLNOMEPRODUTOSEL"), sel, 4820, 380, 4000, 380}
      << Control{K::Field, s("LBLIDpRNF"), sel, 8940, 380, 400, 380} << Control{K::Button, s("BTDETALHAR"), sel, 8940, 340, 1100, 460, s("Detalhar")}
      << Control{K::Button, s("BTANULARSEL"), sel, 10100, 340, 1060, 460, s("Anular")};
    // Parties.
    const QString rs = s("FRARAZAOSOCIAL");
    // Two kinds of label share this page. LBLIDtRS, LBLCRS, LBLCMZ and LBLcUFE are bound to
    // columns of the record; the others are written by MOSTRAR_RAZAO or showFiscalSetup, and both
    // of these may also overwrite LBLcUFE.
    v << grid(rs, {{s("Tipo Emitente"), s("LBLTPRS_EMITENTE")}, {s("Emitente"), s("LBLEMITENTE")}}, 2, 120, 300, 5400)
      << grid(rs, {{s("Tipo Destinatário"), s("LBLTPRS_DESTINATARIO")}, {s("Destinatário"), s("LBLDESTINATARIO")}}, 2, 120, 1000, 5400)
      << grid(rs, {{s("CNPJ Emitente"), s("LBLCNPJ_EMIT")}, {s("IE Emitente"), s("LBLIE_EMIT")}, {s("CCM"), s("LBLCCM")}, {s("cMunFG"), s("LBLCMFG")}}, 4,
              120, 1700, 2610)
      << grid(rs, {{s("UF"), s("LBLUFE")}, {s("cUF"), s("LBLcUFE")}, {s("CRT"), s("LBLcRT")}, {s("Regime Tributário"), s("LBLREGIME")}}, 4, 120, 2400,
              2610)
      << grid(rs, {{s("IDtRS"), s("LBLIDtRS")}, {s("CRS"), s("LBLCRS")}, {s("CMZ"), s("LBLCMZ")}}, 3, 120, 3100, 1600);
    // Tax totals.
    const QString fi = s("FRAFISCAL");
    v << codePairs(fi, {{s("Natureza da Operação"), s("LBLCNOP"), s("LBLNATUREZAOP")}}, 300, 1);
    QList<Item> totals;
    // Each entry serves twice, as the caption and, after "LBL", as the control's name. It has to
    // follow the label's spelling in bindings(), not the column's: vTotBCPIS gives LBLvTotBCPIS,
    // although the column is vTotBCPis.
    for (const char* t : {"vTotPROD", "vTotNF", "vTotBCICMS", "vTotICMS", "vTotBCIST", "vTotICMSDESON", "vTotBCPIS", "vTotPIS", "vTotPISST",
                          "vTotBCCOFINS", "vTotCOFINS", "vTotCOFINSST", "vTotIIMPORT", "vTotABTTRIB", "vTotTRIB"})
        totals << Item{s(t), s("LBL") + s(t)};
    // Fifteen totals in five columns make three rows; a sixteenth would open a fourth.
    v << grid(fi, totals, 5, 120, 1000, 2080);
    // Billing.
    const QString fa = s("FRAFATURAMENTO");
    v << grid(fa, {{s("vTotServ"), s("LBLvTotServ")}, {s("vTotVda"), s("LBLvTotVda")}, {s("vTotFRETE"), s("LBLvTotFRETE")}, {s("vTotSEGURO"), s("LBLvTotSEGURO")},
                   {s("vTotOUTROS"), s("LBLvTotOUTROS")}, {s("vTotDESC"), s("LBLvTotDESC")}, {s("vTotIPI"), s("LBLvTotIPI")}, {s("vTotIST"), s("LBLvTotIST")},
                   {s("vRECEITA"), s("LBLvRECEITA")}},
              4, 120, 300, 2600);
    v << Control{K::Frame, s("FRAVALFRETE"), fa, 120, 2500, 11040, 1000, s("VALORES DO FRETE")};
    v << grid(s("FRAVALFRETE"), {{s("vTotSEGURADO"), s("LBLvTotSEGURADO")}, {s("vTotENTREGA"), s("LBLvTotENTREGA")}, {s("vTotTRANSP"), s("LBLvTotTRANSP")}}, 3,
              120, 300, 3000);
    v << codePairs(s("FRAFINANCEIRO"), {{s("Operação Financeira"), s("LBLOpfi"), s("LBLOPERACAO_FINANCEIRA")}}, 300, 1);
    // Transport.
    const QString tr = s("FRATRANSPORTE");
    v << Control{K::Label, s("LBLM_MODFRETE"), tr, 120, 300, 5300, 240, s("MODALIDADE DE FRETE")} << Control{K::Box, s("LBLMODFRETE"), tr, 120, 550, 900, 315}
      << Control{K::ComboBox, s("CMBMODFRETE"), tr, 1140, 550, 4280, 315}
      << Control{K::Label, s("LBLM_cFRETE"), tr, 5640, 300, 5300, 240, s("CONTA FRETE .:")} << Control{K::Box, s("LBLcFRETE"), tr, 5640, 550, 900, 315}
      << Control{K::ComboBox, s("CMBFRETE"), tr, 6660, 550, 4280, 315};
    // The control type is split over two pages: its code LBLIDtCTRLS stands here, its text
    // LBLTIPO_CTRLS in FRACONTROLE. A single chain() call binds them both, so moving one does not
    // touch the binding.
    v << Control{K::Frame, s("FRATRANSPORTADORA"), tr, 120, 1000, 11160, 1000, s("TRANSPORTADORA")}
      << nfeviewers::codePairs(s("FRATRANSPORTADORA"), {{s("Transportadora"), s("LBLcTP"), s("LBLTRANSPORTADORA")}}, 240, 1, 120, 8000)
      << captioned(s("FRATRANSPORTADORA"), s("TIPO SAIDA .:"), s("LBLIDtCTRLS"), 8360, 240, 1600);
    v << Control{K::Frame, s("FRACOLETA"), tr, 120, 2080, 11160, 800, s("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")}
      << Control{K::Box, s("LBLTTCM"), s("FRACOLETA"), 120, 330, 900, 315} << Control{K::ComboBox, s("CMBTIPO_COLETA"), s("FRACOLETA"), 1140, 330, 6000, 315};
    // Additional data.
    v << nfelayout::additionalData(s("FRADADOSAD"), 3100);
    // The status strip under the tabs.
    v << Control{K::Frame, s("FRAMOSTRA"), QString(), 120, 7020, 11760, 1060, QString()};
    return v;
}

} // namespace

// Built on the first call and then shared by every instance of the screen, so it can hold nothing
// that belongs to one window. MOSTRAR_DADOS passes the same object to load and to clear, which
// keeps the controls that are filled and those that are emptied in step.
const viewer::Record& FISCAL_FRMCTe_PROPRIO_DETALHE::record() {
    static const viewer::Record r = [] {
        viewer::Record rec;
        rec.sql = kSql;
        rec.bindings = bindings();
        // None of these labels has a binding, so the record has to name them apart. A label newly
        // written by MOSTRAR_RAZAO needs a place here or a binding, or it would keep the party of
        // the record before. LBLcUFE is absent because it has a binding.
        rec.owned = kParties;
        return rec;
    }();
    return r;
}

// The order matters. Strips come first, since the controls name their pages as parents;
// setControls comes next, since every later lookup by name needs the controls; the grids follow,
// since they stand in frames; the plan closes, since it takes pointers to strips and frames.
FISCAL_FRMCTe_PROPRIO_DETALHE::FISCAL_FRMCTe_PROPRIO_DETALHE() : viewer::RecordScreen(profile()) {
    TABGERAL = nfeviewers::mainStrip(this, {QStringLiteral("NOTA FISCAL"), QStringLiteral("CTRL E/S"), QStringLiteral("PRODUTOS "),
                                            QStringLiteral("RAZÃO SOCIAL"), QStringLiteral("FISCAL"), QStringLiteral("FAT/FIN"),
                                            QStringLiteral("TRANSPORTE"), QStringLiteral("+DETALHES")});
    // Ends at 540 + 6420 = 6960, just above the status frame, which starts at 7020. The button row
    // lies above it, at top 60.
    TABGERAL->setTwips(120, 540, 11760, 6420);
    const auto strip = [this](int page, const char* name, const QStringList& captions) {
        ui::TabStrip* s = nfeviewers::innerStrip(TABGERAL, page, QString::fromLatin1(name), captions);
        s->setTwips(60, 60, 11520, 5880);
        return s;
    };
    // The name given to a strip is the one controlList() uses in its parent texts, and the place
    // of a caption fixes the page number. "RMX" is fourth, so it is page 3, the one FRARMX names
    // as "TABNOTA/3" and the plan as {TABNOTA, 3}. A caption inserted in the middle shifts every
    // number after it.
    TABNOTA = strip(0, "TABNOTA", {QStringLiteral("EMISSÃO"), QStringLiteral("PRENOTA"), QStringLiteral("RMR/RMERC"), QStringLiteral("RMX"),
                                   QStringLiteral("+DETALHES")});
    TABCTRL = strip(1, "TABCTRL", {QStringLiteral("CONTROLE"), QStringLiteral("PROTOCOLO"), QStringLiteral("RESPONSAVEL")});
    TABFATFIN = strip(5, "TABFATFIN", {QStringLiteral("FATURAMENTO"), QStringLiteral("COBRANÇA"), QStringLiteral("DUPLICATA/FATURA")});
    TABDETALHES = strip(7, "TABDETALHES", {QStringLiteral("DADOS ADICIONAIS"), QStringLiteral("IMPORTAÇÃO/EXPORTAÇÃO"), QStringLiteral("DEVMERC")});
    // From here on the controls can be found by name; the lookups through control<>() and button()
    // below depend on it.
    setControls(controlList());
    nfelayout::wrapAdditionalData(this);
    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    for (const char* n : {"LBLMTOTALITEMS", "LBLMQTDEITEMS"}) f(n)->setToolTip(nfeviewers::kItemCountTip);
    const auto g = [this](const char* name, const char* frame, int l, int t, int w, int h) { return nfelayout::pageGrid(this, name, frame, l, t, w, h); };
    // The products page is filled from top to bottom: the selection frame ends at 660 + 1000 =
    // 1660, this grid runs from 1720 to 3720 and the next from 3780 to 5780, within the frame's
    // height of 5880. A taller grid has to take its room from the other one.
    GRIDPEDIDO = g("GRIDPEDIDO", "FRAPRODUTOS", 120, 1720, 11280, 2000);
    GRIDRELDADOS = g("GRIDRELDADOS", "FRAPRODUTOS", 120, 3780, 11280, 2000);
    GRIDFATURA = g("GRIDFATURA", "FRAFINANCEIRO", 120, 1000, 11040, 4000);
    GRIDESPECIEVOL = g("GRIDESPECIEVOL", "FRATRANSPORTE", 120, 2960, 11160, 2800);
    // The pre-note and invoice body grids stand on the form; nothing shows them.
    GRIDRELPRENOTADETALHE = new ui::FlexGrid(QStringLiteral("GRIDRELPRENOTADETALHE"), this);
    GRIDCORPONF = new ui::FlexGrid(QStringLiteral("GRIDCORPONF"), this);
    // Both grids take the same rectangle, which lies over the tabs, so making one visible would
    // cover part of the pages. CARREGAR_GRIDRELPRENOTADETALHE and CARREGAR_GRIDCORPONF are the
    // methods that fill them.
    for (ui::FlexGrid* hidden : {GRIDRELPRENOTADETALHE, GRIDCORPONF}) {
        hidden->setTwips(120, 2640, 11760, 4000);
        hidden->setVisible(false);
    }
    // The status strip; the status code stays hidden on the form.
    stagestrip::build(f("FRAMOSTRA"), stagestrip::cteOwn());

    TESRON_ON(Click, GRIDPEDIDO);
    // The handlers are set on buttons looked up by name, and each captures the screen itself,
    // which keeps the work in the members below.
    control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->Click = [this] { BTDETALHAR_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->Click = [this] { BTANULARSEL_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->setToolTip(QStringLiteral("TECLE ANULAR PARA ANULAR A OPERAÇÃO EM ANDAMENTO"));
    button(QStringLiteral("BTRPROD"))->Click = [this] { BTRPROD_Click(); };

    // Captures the screen and reads the caption when called, not now. The conditions below hold a
    // copy of it, because they outlive this constructor, and so they follow whichever record is
    // loaded at the time they are asked.
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    // Entry and exit are two separate tests and not opposites: while LBLtpNF is empty, as after a
    // cleared record, both are false and neither the entry frames nor the exit frames qualify.
    const auto entry = [text] { return text("LBLtpNF") == QLatin1String("0"); };
    const auto exit = [text] { return text("LBLtpNF") == QLatin1String("1"); };
    setRecordFrames({f("FRAMOSTRA")});
    // A row holds a strip, a page, the widgets of that page, a condition and an action; empty
    // braces mean that there is none. FRAPRENOTA_ENTRADA and FRAPRENOTA_SAIDA lie inside
    // FRAPRENOTA but have rows of their own, because each has its own condition. The products page
    // is the one row with an action: loadRmxGrid hangs there and MOSTRAR_DADOS does not call it.
    setPlan(
        {
            {TABGERAL, 0, {TABNOTA}, {}, {}},
            {TABNOTA, 0, {f("FRAEMISSAO")}, {}, {}},
            {TABNOTA, 1, {f("FRAPRENOTA")}, {}, {}},
            {TABNOTA, 1, {f("FRAPRENOTA_ENTRADA")}, entry, {}},
            {TABNOTA, 1, {f("FRAPRENOTA_SAIDA")}, exit, {}},
            {TABNOTA, 2, {f("FRARMR")}, entry, {}},
            {TABNOTA, 3, {f("FRARMX")}, exit, {}},
            {TABNOTA, 4, {f("FRADETALHES")}, {}, {}},
            {TABGERAL, 1, {TABCTRL}, {}, {}},
            {TABCTRL, 0, {f("FRACONTROLE")}, {}, {}},
            {TABCTRL, 1, {f("FRAERM")}, {}, {}},
            {TABCTRL, 2, {f("FRARESPONSAVEL")}, {}, {}},
            {TABGERAL, 2, {f("FRAPRODUTOS")}, {}, [this] { loadRmxGrid(); }},
            {TABGERAL, 3, {f("FRARAZAOSOCIAL")}, {}, {}},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFATFIN}, {}, {}},
            {TABFATFIN, 0, {f("FRAFATURAMENTO")}, {}, {}},
            {TABGERAL, 6, {f("FRATRANSPORTE"), f("FRATRANSPORTADORA"), f("FRACOLETA")}, {}, {}},
            {TABGERAL, 7, {TABDETALHES}, {}, {}},
            {TABDETALHES, 0, {f("FRADADOSAD")}, {}, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRAFINANCEIRO")}, {TABGERAL, TABNOTA, TABCTRL, TABFATFIN, TABDETALHES});
}

// Runs in a fixed order: the record first, then the receivable, the parties and the items, because
// the later steps read captions the first one writes. The early return leaves the lambda, and
// since nothing follows proc(), it ends the whole display.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Step 895 without a number: nothing is read or changed.
        if (LBLPKE->Caption() == QLatin1String("895") && cap(QStringLiteral("LBLNR_DF")).isEmpty()) return;
        // Only the document the search confirmed is read; without one nothing is, and nothing
        // of an earlier record stays.
        const auto key = confirmed();
        // Both branches work on the same record description. After a clear, the steps below still
        // run but find empty captions: MOSTRAR_RAZAO stops at its first test, and the item load
        // gets the key of an empty text.
        if (key) viewer::load(this, record(), *key);
        else viewer::clear(this, record());
        // The receivable shows for an own outgoing document only.
        if (CMBOPCAO->Text() != kOwn || cap(QStringLiteral("LBLtpNF")) != QLatin1String("1")) setCap(QStringLiteral("LBLvRECEITA"), QString());
        // Has to come after the load: it reads LBLIDF_EM, LBLtpNF, LBLIDtRS and LBLCRS, and it may
        // replace the record's own cUF in LBLcUFE with the company's.
        MOSTRAR_RAZAO();
        CARREGAR_GRIDRELDADOS();
    });
}

// Picks the loader by the type of the protocol: 1 and 2 go to the services list, 5 to the goods
// list. For any other type, and for a record without a protocol, no loader is called and the grid
// is left alone. The type is compared as text, so LBLIDtRMX has to show the bare code.
void FISCAL_FRMCTe_PROPRIO_DETALHE::loadRmxGrid() {
    const QString kind = cap(QStringLiteral("LBLIDtRMX"));
    const auto rmx = nfegrids::key(cap(QStringLiteral("LBLRMX")));
    if (kind == QLatin1String("1") || kind == QLatin1String("2")) services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(this, rmx);
    else if (kind == QLatin1String("5")) shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, false, rmx);
}

// Hands over the same items::orderGrid() that GRIDPEDIDO_Click uses, so the load and the click
// share one description of the grid. Changing it in one place alone would make a click read the
// row by another layout. The key is the LBLNR_FISCAL caption, which the record load has to have
// written.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELDADOS() {
    nfeviewers::loadItems(this, items::orderGrid(), nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL"))));
}

// Fills the two sides of the document: the party from its register, the company from the login.
// The issuer code decides first, then the direction: 1 puts the party on the issuing side whatever
// tpNF says; 0 with tpNF 0 does the same; 0 with tpNF 1 makes the company the issuer and the party
// the recipient. Any other combination, an empty caption included, changes nothing.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_RAZAO() {
    proc(QStringLiteral("MOSTRAR_RAZAO"), [this] {
        const QString issuer = cap(QStringLiteral("LBLIDF_EM")), kind = cap(QStringLiteral("LBLtpNF"));
        const bool own = issuer == QLatin1String("0") && (kind == QLatin1String("0") || kind == QLatin1String("1"));
        if (issuer != QLatin1String("1") && !own) return;
        // The party issues unless the company issued an outgoing document.
        const bool partyIssues = !(own && kind == QLatin1String("1"));
        // Kind and name have to switch together, or one side would show the kind of the other.
        const QString partyKind = partyIssues ? QStringLiteral("LBLTPRS_EMITENTE") : QStringLiteral("LBLTPRS_DESTINATARIO");
        const QString partyName = partyIssues ? QStringLiteral("LBLEMITENTE") : QStringLiteral("LBLDESTINATARIO");
        const QString idtrs = cap(QStringLiteral("LBLIDtRS"));
        // Only customers and suppliers have their register here; any other kind, or no code, shows no party.
        if ((idtrs == QLatin1String("1") || idtrs == QLatin1String("4")) && nfegrids::key(cap(QStringLiteral("LBLCRS")))) {
            // A party missing from the register raises a message but does not end the method: the
            // company's side is still filled below. A found party without a legal name gets an
            // empty name, and one without a kind text leaves the kind label as it was.
            const parties::Named p = parties::nameOf(idtrs, cap(QStringLiteral("LBLCRS")));
            if (p.status == parties::Named::Status::Missing) ui::MsgBox(QStringLiteral("NAO HA DADOS NA TABELA !"), ui::vbOKOnly);
            if (p.status == parties::Named::Status::Found) {
                if (!p.kindText.isEmpty()) setCap(partyKind, p.kindText);
                setCap(partyName, p.legalNameNull ? QString() : p.name());
            }
        }
        // Without a company code in the login the method stops here, with the party's side already
        // written and the company's side untouched.
        const auto company = nfegrids::key(login::context().companyCode);
        if (!company) return;
        // Recordset takes no connection argument, so the scope has to be a named local: it is
        // declared first and therefore destroyed last, which keeps it open while the rows are
        // read. A temporary would end before the query runs.
        db::ConnectionScope conn(QStringLiteral("VANTORIS"));
        // City and state are reached step by step, from postal code to district to city to state.
        // As these are left joins, a company without a postal code still gives its row, with cMun,
        // UF and cUF null.
        const db::Recordset c(QStringLiteral("SELECT E.RAZAO_SOCIAL, E.NOME_FILIAL, E.CNPJ, E.IE, E.CCM, CI.cMun, UF.UF, UF.cUF, T.TIPO_RS,"
                                             " K.CADASTRO FROM SIS_RS_EMPRESA E"
                                             " LEFT JOIN ZTR_CEP C ON C.IDcep = E.IDcep LEFT JOIN ZTR_BAIRRO B ON B.cBAIRRO = C.cBAIRRO"
                                             " LEFT JOIN ZTR_CIDADE CI ON CI.cMun = B.cMun LEFT JOIN ZTR_UF UF ON UF.cUF = CI.cUF"
                                             " LEFT JOIN SIS_RS_IDTIPO T ON T.IDtRS = E.IDtRS LEFT JOIN SIS_RS_IDCADASTRO K ON K.IDcRS = E.IDcRS"
                                             " WHERE E.CRS = ?"),
                              {*company});
        if (c.EOF_()) return;
        // Skips a null column instead of emptying the label. This shows most in LBLcUFE, which the
        // record has already filled: if the record says 35 and the company's state is null, 35
        // stays; if the company's state is 41, it becomes 41.
        const auto put = [&](const char* label, const char* column) {
            if (!c[QString::fromLatin1(column)].isNull()) setCap(QString::fromLatin1(label), c[QString::fromLatin1(column)].toString());
        };
        if (partyIssues) {
            // The company receives: named as any party is.
            put("LBLTPRS_DESTINATARIO", "TIPO_RS");
            // A branch is shown by its branch name, any other company by its legal name. The legal
            // name is tested for null first in both cases, so a branch without one shows an empty
            // recipient even if it has a branch name.
            const bool branch = c[QStringLiteral("CADASTRO")].toString() == QLatin1String("FILIAL");
            setCap(QStringLiteral("LBLDESTINATARIO"), c[QStringLiteral("RAZAO_SOCIAL")].isNull()
                                                          ? QString()
                                                          : c[branch ? QStringLiteral("NOME_FILIAL") : QStringLiteral("RAZAO_SOCIAL")].toString());
            // Stops before the tax labels below, which describe the issuer: with the party
            // issuing, the company's CNPJ, IE and state must not appear there.
            return;
        }
        // On this side the kind is a fixed text, where the recipient case above takes TIPO_RS from
        // the table.
        setCap(QStringLiteral("LBLTPRS_EMITENTE"), QStringLiteral("EMPRESA"));
        put("LBLEMITENTE", "RAZAO_SOCIAL");
        put("LBLCNPJ_EMIT", "CNPJ");
        put("LBLIE_EMIT", "IE");
        put("LBLUFE", "UF");
        put("LBLcUFE", "cUF");
        put("LBLCCM", "CCM");
        put("LBLCMFG", "cMun");
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_STATUS() {
    // Run by nothing on this screen: the record display writes the status text and code itself.
    proc(QStringLiteral("MOSTRAR_STATUS"), [this] {
        // The number is read as 32 bits and then narrowed by hand: "40000" parses but lies above
        // 32767 and is dropped, while "-5" passes. The text and the strip are both written after
        // the test, so they cannot show different codes.
        const std::optional<int> read = parse::whole32(cap(QStringLiteral("LBLSPK")));
        // No code, or one that is no 16-bit number, paints nothing.
        if (!read || *read < -32768 || *read > 32767) return;
        const int code = *read;
        setCap(QStringLiteral("LBLSTATUSVANTORIS"), OBTER_DESCRICAO_STATUS(QStringLiteral("VANTORIS"), code).toString());
        stagestrip::MOSTRAR_STATUS(control<QWidget>(QStringLiteral("FRAMOSTRA")), stagestrip::cteOwn(), code);
    });
}

// Shows the setup of the company registered at login and drops the result, so a caller that has to
// know whether a setup was found should use showFiscalSetup.
void FISCAL_FRMCTe_PROPRIO_DETALHE::MOSTRAR_DADOS_FISCAIS() { showFiscalSetup(login::context().registeredCompany); }

// Writes the company's setup over labels the record also fills, such as LBLtpAmb, LBLtpImp,
// LBLSERIE and LBLVERSAO. Run after a load, it replaces the document's values on the screen, and
// the next load writes the record's again.
bool FISCAL_FRMCTe_PROPRIO_DETALHE::showFiscalSetup(qint64 registeredCompany) {
    const auto s = recordgrids::fiscalsetup::MOSTRAR_DADOS_FISCAIS(this, registeredCompany);
    // Leaves before the first label is written, so false means that this method has changed none
    // of them.
    if (!s) return false;
    // An absent number becomes an empty caption and not "0", which would read as a real code.
    const auto number = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); };
    // A code no table names leaves its name as it was.
    const auto named = [this](const char* label, const std::optional<QString>& name) {
        if (name) setCap(QString::fromLatin1(label), *name);
    };
    // The exception to the rule of the other numbers: an absent regime code shows as 0 and not as
    // empty.
    setCap(QStringLiteral("LBLcRT"), QString::number(s->crt.value_or(0)));
    setCap(QStringLiteral("LBLCNPJ_EMIT"), s->cnpj);
    setCap(QStringLiteral("LBLcUFE"), number(s->uf));
    setCap(QStringLiteral("LBLprocEmi"), number(s->process));
    named("LBLPROCESSOEMISSNFE", s->processName);
    setCap(QStringLiteral("LBLtpAmb"), number(s->environment));
    named("LBLAMBIENTENFe", s->environmentName);
    setCap(QStringLiteral("LBLtpImp"), number(s->danfe));
    named("LBLFORMATOIMPDANFE", s->danfeName);
    setCap(QStringLiteral("LBLVERSAO"), s->version);
    setCap(QStringLiteral("LBLSERIE"), number(s->series));
    named("LBLREGIME", s->regimeName);
    return true;
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::GRIDPEDIDO_Click() { nfeviewers::clickItem(this, items::orderGrid()); }

// LBLIDpRNF stands for the selected item. While it is empty nothing is selected and no detail
// window opens.
void FISCAL_FRMCTe_PROPRIO_DETALHE::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        if (cap(QStringLiteral("LBLIDpRNF")).isEmpty()) return;
        nfeviewers::openDetail<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS>(this, QStringLiteral("NFe-DETALHE"));
    });
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] { nfeviewers::dropSelection(this); });
}

// The report is chosen by the button's name, so the text passed here has to stay the same as the
// name in profile() and in the constructor's lookup.
void FISCAL_FRMCTe_PROPRIO_DETALHE::BTRPROD_Click() {
    nfesheets::press(this, QStringLiteral("BTRPROD"));
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDFATURA() {
    recordgrids::credits::CARREGAR_GRIDFATURA(this, nfegrids::key(cap(QStringLiteral("LBLNR_RECEITA"))));
}

// Takes its key from the search box and not from a label of the loaded record, so it follows what
// TXTNUMERO holds at the moment of the call.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDLFENTRADA() {
    recordgrids::entrybook::CARREGAR_GRIDLFENTRADA(this, nfegrids::key(TXTNUMERO->Text()));
}

void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELLFENTRADA() {
    recordgrids::entrybook::CARREGAR_GRIDRELLFENTRADA(this, nfegrids::key(cap(QStringLiteral("LBLRMR"))));
}

// Three keys are gathered from the captions, each converted on its own. All three labels are bound
// to the record, so this has to run after a load; called earlier, it would pass the keys of empty
// texts.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDRELPRENOTADETALHE() {
    recordgrids::prenotedetail::Keys k;
    k.nrFiscal = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
    k.prnf = nfegrids::key(cap(QStringLiteral("LBLPRNF")));
    k.crs = nfegrids::key(cap(QStringLiteral("LBLCRS")));
    recordgrids::prenotedetail::CARREGAR_GRIDRELPRENOTADETALHE(this, k);
}

// Keyed, like the item list, by the LBLNR_FISCAL caption, so it needs a loaded record. Filling the
// grid does not show it: the constructor has hidden it.
void FISCAL_FRMCTe_PROPRIO_DETALHE::CARREGAR_GRIDCORPONF() {
    recordgrids::invoicebody::CARREGAR_GRIDCORPONF(this, nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL"))));
}
