/*
 * Shows one fiscal record, its parties, items and transport, on a tabbed read-only screen that
 * serves both the own and the received document. A Profile picks the variant, and from it come the
 * SQL, the label bindings and the layout. The labels are the shared state: MOSTRAR_DADOS takes the
 * key from a caption, clears, queries and fills, and the later steps read what they need back from
 * the captions. The order therefore matters: parties and items come after the fill, and the units
 * grid waits until the product page is opened.
 */
#include "fiscal/NfceViewer.h"
#include "forms/DocLookups.h"
#include "forms/GridFill.h"
#include "common/LoginContext.h"
#include "common/Money.h"
#include "common/PartyNames.h"
#include "common/step/Parse.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"
#include "platform/Ui.h"

#include <deque>

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using nfeview::textOf;
using viewer::Binding;
using viewer::ScreenButton;

// Shown by MOSTRAR_RAZAO when the party lookup comes back as Missing; the company side is filled
// all the same.
const QString kPartyNotFound = QStringLiteral("NAO HA DADOS NA TABELA !");

// Describes the screen to the base class. The variants differ here in name, title, form code and
// context; the buttons, the cleared labels and the way the key is taken are common.
// IDENTIFICAR_FORMULARIO later turns the form code into the number shown on LBLPRC.
viewer::Member screenOf(bool own) {
    viewer::Member m;
    m.name = own ? QStringLiteral("FISCAL_SUBFRMNFCe_PROPRIO_DETALHE") : QStringLiteral("FISCAL_SUBFRMNFCe_TERCERO_DETALHE");
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL");
    m.title = own ? QStringLiteral("DETALHE NFCe PROPRIO") : QStringLiteral("DETALHE NFCe TERCEIRO");
    m.formCode = own ? 682 : 683;
    m.context = own ? QStringLiteral("DETALHE NFe-NFCe PROPRIA") : QStringLiteral("DETALHE NFe-NFCe TERCEIRO");
    // The search hands over the record it resolved with the number: one number may name records
    // of several series or directions.
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::Record | fiscalkeys::Document::Number);
    m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLPRNF"),
                 QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    m.rereads = true;
    using S = ScreenButton::Shows;
    // BTDANFE, BTXML and BTPDF carry kNoAction. MOSTRAR_BOTOES sets their visibility again by
    // these same names, so a rename must be made in both places.
    m.buttons = {
        {QStringLiteral("BTCANCELAR"), QStringLiteral("&Cancelar"), QString(), S::Record, QString(), 120, 60},
        {QStringLiteral("BTDANFE"), QStringLiteral("DANFE"), QStringLiteral("IMPRIMI A DANFE DA NOTA FISCAL"), S::RecordWithProcess,
         nfeviewers::kNoAction, 1340, 60},
        {QStringLiteral("BTXML"), QStringLiteral("&XML"), QStringLiteral("VISUALIZA O ARQUIVO XML DA NOTA FISCAL"), S::RecordWithProcess,
         nfeviewers::kNoAction, 2560, 60},
        {QStringLiteral("BTPDF"), QStringLiteral("&PDF"), QStringLiteral("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::RecordWithProcess,
         nfeviewers::kNoAction, 3780, 60},
        {QStringLiteral("BtSair"), QStringLiteral("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    return m;
}

// ---- the record ---------------------------------------------------------------------------

// One row a record whatever its joins: the first exit-book row, transport, volume, exit
// control, control document, receivable and expedition row by key.
// The own viewer reads the record of the number the opener resolved (`byRecord`), or, handed
// the number alone, the number's first NF-e row by key.
QString statement(bool own, bool byRecord = false) {
    // The statement is glued together from pieces, so each piece starts with a space and every
    // column piece but the last ends in a comma. The result names are the ones the bindings ask
    // for: a column renamed or dropped here must be changed there too.
    QString s = QStringLiteral(
        "SELECT A.NR_FISCAL, A.PRNF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF, A.serie, A.DT_LDF, A.DT_VDF,"
        " A.CNOP, A.cUF, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe, A.indFinal, A.indPres, A.procEmi, A.verProc,"
        " A.vTotPROD, A.vTotNF, A.vTotSERV, A.vTotVDA, A.vTotFRETE, A.vTotSEGURO, A.vTotSEGURADO, A.vTotENTREGA, A.vTotTRANSP,"
        " A.vTotOUTROS, A.vTotDESC, A.vTotBCICMS, A.vTotICMS, A.vTotBCIST, A.vTotIST, A.vTotICMSDESON, A.vTotIPI, A.vTotBCPis,"
        " A.vTotPis, A.vTotPisST, A.vTotBCCofins, A.vTotCofins, A.vTotCofinsST, A.vTotIIMPORT, A.vTotABTTRIB, A.vTotTRIB,"
        " A.CUS, A.DT_EM, A.HR_EM, A.SPK,");
    // DT_EM and HR_EM exist in both A and B. The B ones are renamed DT_NFe and HR_NFe so that the
    // emission stage and the registration stage can each show their own date and hour.
    if (own)
        s += QStringLiteral(" B.NR_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.DT_LNF, B.HR_LNF, B.DT_RNF, B.HR_RNF, B2.CHAVE, B2.cDV, B2.cNF,"
                            " BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF,");
    // Closes the column list, so there is no comma before FROM. U.NOME keeps its bare name and is
    // the user who registered the record; the users of the other stages carry a suffix.
    s += QStringLiteral(
        " A1.RMX, A2.infAdFisco, A2.infAdCpl, T.ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS,"
        " T4.TIPO_COLETA, T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.vRECEITA, B1.IDtOFE,"
        " B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, U.NOME,"
        " V.NATUREZA_OPERACAO, F1.MODALIDADE_FRETE, F2.NOME_FRETE, K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMX, L1.TIPO_RMX,"
        " X.DT_SPRNF, X.HR_SPRNF, XU.NOME AS NOME_SPRNF, Z.STATUS"
        " FROM FISCAL_ARQLF A");
    // The first join is an inner one: a record without an own NF-e row is not found at all. The
    // access key hangs on the document number, and the lowest ID wins where a number has several.
    // The user table is joined three times because emission, release and registration may be by
    // different people.
    if (own)
        s += QStringLiteral(
            " JOIN fiscal_arqlf_nfe_proprio B ON B.NR_FISCAL = A.NR_FISCAL"
            " LEFT JOIN fiscal_arqlf_nfe_proprio_chave B2 ON B2.ID = (SELECT MIN(XB2.ID) FROM fiscal_arqlf_nfe_proprio_chave XB2"
            " WHERE XB2.NR_DF = B.NR_DF)"
            " LEFT JOIN sis_srs_usuario BU ON BU.CUS = B.CUS"
            " LEFT JOIN sis_srs_usuario BUL ON BUL.CUS = B.CF_LNF"
            " LEFT JOIN sis_srs_usuario BUR ON BUR.CUS = B.CF_RNF");
    // Outer joins keep the record when a part is missing; its columns are then null. Where a
    // record may have several rows, the subselect takes the lowest key: of volumes 4 and 9, volume
    // 4 is shown. Some joins hang on earlier ones (volume and control on T, the RMX kind on L), so
    // their order must be kept.
    s += QStringLiteral(
        " LEFT JOIN fiscal_arqlf_arqsaida A1 ON A1.ID = (SELECT MIN(XA1.ID) FROM fiscal_arqlf_arqsaida XA1 WHERE XA1.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN fiscal_arqlf_dadosad A2 ON A2.ATIVO_NR_FISCAL = A.NR_FISCAL"
        " LEFT JOIN FISCAL_ARQLF_TRANSP T ON T.IDTransp = (SELECT MIN(XT.IDTransp) FROM FISCAL_ARQLF_TRANSP XT WHERE XT.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN FISCAL_ARQLF_TRANSP_VOL T1 ON T1.IDvolume = (SELECT MIN(XT1.IDvolume) FROM FISCAL_ARQLF_TRANSP_VOL XT1"
        " WHERE XT1.IDTransp = T.IDTransp)"
        " LEFT JOIN fiscal_arqlf_transp_ctrls T2 ON T2.ID = (SELECT MIN(XT2.ID) FROM fiscal_arqlf_transp_ctrls XT2 WHERE XT2.IDTransp = T.IDTransp)"
        " LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS"
        " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"
        " LEFT JOIN vizor_ctrls_arqpedido T5 ON T5.ID = (SELECT MIN(XT5.ID) FROM vizor_ctrls_arqpedido XT5 WHERE XT5.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN vizor_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS"
        " LEFT JOIN fiscalztr_nfe_indpres T7 ON T7.indPres = A.indPres"
        " LEFT JOIN fiscalztr_nfe_finalidade T8 ON T8.finNFe = A.finNFe"
        " LEFT JOIN fin_receita T9 ON T9.NR_RECEITA = (SELECT MIN(XT9.NR_RECEITA) FROM fin_receita XT9 WHERE XT9.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN fiscalztr_ofe B1 ON B1.OFE = A.OFE"
        " LEFT JOIN fiscalztr_ofe_idtipo B1A ON B1A.IDtOFE = B1.IDtOFE"
        " LEFT JOIN fiscalztr_modelodocfiscal M ON M.IDmDF = A.IDmDF"
        " LEFT JOIN fiscalztr_sitdf MS ON MS.IDsitDF = A.IDsitDF"
        " LEFT JOIN ZTR_PRENOTA P ON P.PRNF = A.PRNF"
        " LEFT JOIN sis_srs_usuario U ON U.CUS = A.CUS"
        " LEFT JOIN fiscalztr_natoperacao V ON V.CNOP = A.CNOP"
        " LEFT JOIN sis_transporte_MODfrete F1 ON F1.ModFrete = T.ModFrete"
        " LEFT JOIN sis_transporte_frete F2 ON F2.cFRETE = T.cFRETE"
        " LEFT JOIN sis_rs_transportadora K ON K.CRS = T.cTP"
        " LEFT JOIN vizor_rmx L ON L.RMX = A1.RMX"
        " LEFT JOIN vizor_rmx_idtipo L1 ON L1.IDtRMX = L.IDtRMX"
        " LEFT JOIN vizor_expedicao X ON X.ID = (SELECT MIN(XX.ID) FROM vizor_expedicao XX WHERE XX.NR_FISCAL = A.NR_FISCAL)"
        " LEFT JOIN sis_srs_usuario XU ON XU.CUS = X.CF_SPRNF"
        " LEFT JOIN ztr_status Z ON Z.SPK = A.SPK");
    // The own viewer finds the record by its NF-e number, the received one by its book number.
    s += !own ? QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ? LIMIT 1")
         : byRecord ? QStringLiteral(" WHERE A.SIT_REG = 'E' AND B.NR_DF = ? AND A.NR_FISCAL = ? ORDER BY B.ID LIMIT 1")
                    : QStringLiteral(" WHERE A.SIT_REG = 'E' AND B.NR_DF = ? ORDER BY B.ID LIMIT 1");
    // The received form and the own form without a record take one parameter. The form with a
    // record takes two, the document number first and the record number second, and MOSTRAR_DADOS
    // must pass them in that order. Without a record number, the lowest B.ID decides among records
    // that share the document number.
    return s;
}

// A code, and its text only beside it; both empty without the code.
QList<Binding> chain(const char* code, const char* codeColumn, const char* text, const char* textColumn) {
    // The names go through Latin-1, so they must be plain ASCII.
    return viewer::codeText(QString::fromLatin1(code), QString::fromLatin1(codeColumn), QString::fromLatin1(text),
                            QString::fromLatin1(textColumn));
}

// Lists which column feeds which label. It must match the columns of statement for the same
// variant, hence the tests on p.own: the received query returns no NR_DF, CHAVE or stage names of
// the own NF-e.
QList<Binding> bindings(const NfceViewer::Profile& p) {
    // Converts from UTF-8 because the fixed texts below contain accents.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b;
    // Identification.
    if (p.own) b << nfeview::zeroPadded(s("LBLNR_DF"), s("NR_DF"), 6) << nfeview::date(s("LBLDT_DF"), s("DT_NFe"));
    // A chain of three: the description and IDtOFE hang on OFE, and TIPO_OFE hangs on IDtOFE in
    // turn. This follows the joins, where B1 is found by OFE and B1A by B1's IDtOFE.
    Binding ofe = plain(s("LBLOFE"), s("OFE"));
    ofe.alsoEmpty = {s("LBLOPERACAO_ESPECIFICA"), s("LBLIDtOFE"), s("LBLTIPO_OFE")};
    b << ofe << textOf(s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"), s("OFE")) << textOf(s("LBLIDtOFE"), s("IDtOFE"), s("OFE"))
      << textOf(s("LBLTIPO_OFE"), s("TIPO_OFE"), s("IDtOFE"));
    // LBLtpNF and LBLIDF_EM are more than display: MOSTRAR_RAZAO reads both back to decide which
    // side the party stands on, and the RMX page tests LBLtpNF. They must keep the bare codes,
    // without added text.
    b << plain(s("LBLtpNF"), s("tpNF")) << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}});
    // The same kind of chain: mDF hangs on IDmDF, and the model's name hangs on mDF.
    Binding model = plain(s("LBLIDmDF"), s("IDmDF"));
    model.alsoEmpty = {s("LBLMDF"), s("LBLMODELO_FISCAL")};
    b << model << textOf(s("LBLMDF"), s("mDF"), s("IDmDF")) << textOf(s("LBLMODELO_FISCAL"), s("MODELO_FISCAL"), s("mDF"));
    b << chain("LBLIDsitdf", "IDsitDF", "LBLSITUACAODOCFISCAL", "SIT_DOC") << plain(s("LBLSERIE"), s("serie"))
      << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF"))
      << chain("LBLCNOP", "CNOP", "LBLNATUREZA_OPERACAO", "NATUREZA_OPERACAO") << nfeview::date(s("LBLdhEmi"), s("dEmi"))
      << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt")) << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt")) << plain(s("LBLcUF"), s("cUF"))
      << plain(s("LBLtpImp"), s("tpImp"))
      << nfeview::fixedText(s("LBLTIPO_IMPRESSAO"), s("tpImp"),
                            {{s("0"), s("0-SEM GERAÇÃO DANFE")}, {s("1"), s("1-RETRATO")}, {s("2"), s("2-PAISSAGEM")},
                             {s("3"), s("3-DANFE SIMPLIFICADO")}, {s("4"), s("4-DANFE NFCe")}, {s("5"), s("5-DANFE NFCe C/MSG ELETRONICA")}},
                            true);
    // Emission data, access key and pre-invoice.
    b << plain(s("LBLtpEmis"), s("tpEmis"))
      << nfeview::fixedText(s("CMBTIPODE_EMISSAONFe"), s("tpEmis"), {{s("1"), s("1-normal")}, {s("2"), s("2-contigencia")}});
    // Only code 1 has a row in the table; the homologation text is handed over as the separate
    // last argument.
    b << plain(s("LBLtpAmb"), s("tpAmb"))
      << nfeview::fixedText(s("LBLAMBIENTE"), s("tpAmb"), {{s("1"), s(" 1-PRODUÇÃO")}}, true, s(" 2-HOMOLOGAÇÃO"));
    b << chain("LBLfinNFe", "finNFe", "LBLNOME_FINNFe", "NOME_FINNFe") << plain(s("LBLindFinal"), s("indFinal"))
      << nfeview::fixedText(s("LBLINDICA_FINAL"), s("indFinal"), {{s("0"), s("0-Normal")}, {s("1"), s("1-CONSUMIDOR FINAL")}})
      << chain("LBLindPres", "indPres", "LBLINDICADOR_PRESENCA", "INDICADOR_PRESENCA") << plain(s("LBLprocEmi"), s("procEmi"))
      << nfeview::fixedText(s("LBLPROCESSOEMISSNFE"), s("procEmi"),
                            {{s("0"), s("EMISSAO DA NFE COM APLICATIVO DO CONTRIBUINTE")},
                             {s("1"), s("ENISSAO DA NFE AVULSA PELO FISCO")},
                             {s("2"), s("EMISSÃO DE NFe AVULSA PELO CONTRIBUINTE COM SEU CERTIFICADO DIGITAL ATRAVES SITE FISCO")},
                             {s("3"), s("EMISSAO DA NFE AVULSA PELO CONTRIBUINTE COM APLICATIVO FORNECIDO PELO FISCO")}},
                            true)
      << plain(s("LBLVERSAO"), s("verProc"));
    // These columns are selected for the own document alone, so the binding needs the same
    // condition as the SQL.
    if (p.own) b << plain(s("LBLCHAVE"), s("CHAVE")) << plain(s("LBLcDV"), s("cDV")) << plain(s("LBLcNF"), s("cNF"));
    // LBLNR_FISCAL is read back as the key of the item grid in both variants. The label for the
    // pre-note's name differs between them and so comes from the profile.
    b << plain(s("LBLNR_FISCAL"), s("NR_FISCAL"))
      << viewer::codeText(s("LBLPRNF"), s("PRNF"), p.preNoteName, s("NOME_PRENOTA"));
    // Who made each stage, and when.
    if (p.own)
        b << nfeview::stage(s("LBLFC_DT_HR_NFe"), s("NOME_NFe"), s("DT_NFe"), s("HR_NFe"))
          << nfeview::stage(s("LBLFC_DT_HR_LNF"), s("NOME_LNF"), s("DT_LNF"), s("HR_LNF"))
          << nfeview::stage(s("LBLFC_DT_HR_RNF"), s("NOME_RNF"), s("DT_RNF"), s("HR_RNF"));
    // Registration uses the record's own user, date and hour; separation uses the first expedition
    // row and is thus without data when the record has none.
    b << nfeview::stage(s("LBLFC_DT_HR_PRNF"), s("NOME"), s("DT_EM"), s("HR_EM"))
      << nfeview::stage(s("LBLFC_DT_HR_SPRNF"), s("NOME_SPRNF"), s("DT_SPRNF"), s("HR_SPRNF"));
    // Protocol and parties.
    Binding rmx = plain(s("LBLRMX"), s("RMX"));
    // CARREGAR_GRIDRELDADOS later reads LBLRMX as its key and LBLIDtRMX to choose the loader, so
    // both must hold plain codes.
    rmx.alsoEmpty = {s("LBLIDtRMX"), s("LBLTIPO_RMX")};
    b << rmx << textOf(s("LBLIDtRMX"), s("IDtRMX"), s("RMX")) << textOf(s("LBLTIPO_RMX"), s("TIPO_RMX"), s("IDtRMX"))
      << nfeview::stage(s("LBLFC_DT_HR_EM_RMX"), s("NOME"), s("DT_EM"), s("HR_EM"));
    // LBLIDtRS and LBLCRS together identify the party that MOSTRAR_RAZAO looks up.
    b << plain(s("LBLIDtRS"), s("IDtRS")) << plain(s("LBLCRS"), s("CRS")) << plain(s("LBLCMZ"), s("CMZ"));
    // Totals: "0,00" when null.
    for (const auto& [l, c] : std::initializer_list<std::pair<const char*, const char*>>{
             {"LBLvTotPROD", "vTotPROD"}, {"LBLvTotNF", "vTotNF"}, {"LBLvTotServ", "vTotSERV"}, {"LBLvTotVda", "vTotVDA"},
             {"LBLvTotFRETE", "vTotFRETE"}, {"LBLvTotSEGURO", "vTotSEGURO"}, {"LBLvTotSEGURADO", "vTotSEGURADO"},
             {"LBLvTotENTREGA", "vTotENTREGA"}, {"LBLvTotTRANSP", "vTotTRANSP"}, {"LBLvTotOUTROS", "vTotOUTROS"},
             {"LBLvTotDESC", "vTotDESC"}, {"LBLvTotBCICMS", "vTotBCICMS"}, {"LBLvTotICMS", "vTotICMS"}, {"LBLvTotBCIST", "vTotBCIST"},
             {"LBLvTotIST", "vTotIST"}, {"LBLvTotICMSDESON", "vTotICMSDESON"}, {"LBLvTotIPI", "vTotIPI"}, {"LBLvTotBCPIS", "vTotBCPis"},
             {"LBLvTotPIS", "vTotPis"}, {"LBLvTotPISST", "vTotPisST"}, {"LBLvTotBCCOFINS", "vTotBCCofins"},
             {"LBLvTotCOFINS", "vTotCofins"}, {"LBLvTotCOFINSST", "vTotCofinsST"}, {"LBLvTotIIMPORT", "vTotIIMPORT"},
             {"LBLvTotABTTRIB", "vTotABTTRIB"}, {"LBLvTotTRIB", "vTotTRIB"}})
        b << amount(s(l), s(c));
    // The receivable of an own outgoing document.
    if (p.own) {
        // Bound to tpNF but composed from two columns. With tpNF 1 and no receivable row the null
        // value becomes zero and is shown with two decimals; with tpNF 0 the label stays empty, so
        // an incoming document is not mistaken for one with a zero receivable.
        Binding receivable = plain(s("LBLvRECEITA"), s("tpNF"));
        receivable.compose = [](const db::Recordset& row) {
            return parse::whole(row[QStringLiteral("tpNF")].toString()) == 1 ? Money::orZero(row[QStringLiteral("vRECEITA")]).format(2) : QString();
        };
        b << receivable;
    }
    // Transport, collection, additional data and status.
    b << chain("LBLMODFRETE", "ModFrete", "LBLMODALIDADE_FRETE", "MODALIDADE_FRETE") << chain("LBLcFRETE", "cFRETE", "LBLNOME_FRETE", "NOME_FRETE")
      << chain("LBLIDtCTRLS", "IDtCTRLS", "LBLTIPO_CTRLS", "TIPO_CTRLS") << chain("LBLcTP", "cTP", "LBLTRANSPORTADORA", "TRANSPORTADORA")
      << chain("LBLTTCM", "TTCM", "LBLTIPO_COLETA", "TIPO_COLETA") << plain(s("LBLNR_CTRLS"), s("NR_CTRLS"))
      << plain(s("LBLNR_ERM"), s("NR_ERM")) << plain(s("LBLQTD_VOL"), s("QTD_VOL")) << plain(s("LBLinfAdFisco"), s("infAdFisco"))
      << plain(s("LBLinfAdCpl"), s("infAdCpl")) << plain(s("LBLSTATUS_VANTORIS"), s("STATUS")) << plain(s("LBLSPK"), s("SPK"));
    return b;
}

// Holds the one-parameter statement. The two-parameter form is built in MOSTRAR_DADOS and filled
// through these same bindings, which works because both forms select the same columns.
viewer::Record recordOf(const NfceViewer::Profile& p) {
    viewer::Record r;
    r.sql = statement(p.own);
    r.bindings = bindings(p);
    // The party display and the item counters are the screen's own; the labels the own
    // viewer shows and the received one cannot read are emptied all the same.
    r.owned = {QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLTIPO_RS_EMIT"),
               QStringLiteral("LBLEMITENTE"), QStringLiteral("LBLNR_DF"), QStringLiteral("LBLDT_DF"), QStringLiteral("LBLCHAVE"),
               QStringLiteral("LBLcDV"), QStringLiteral("LBLcNF"), QStringLiteral("LBLFC_DT_HR_NFe"), QStringLiteral("LBLFC_DT_HR_LNF"),
               QStringLiteral("LBLFC_DT_HR_RNF"), QStringLiteral("LBLvRECEITA")};
    return r;
}

// ---- the variant table --------------------------------------------------------------------

// The own emission and the received document differ only in these.
NfceViewer::Profile profileOf(bool own) {
    NfceViewer::Profile p;
    p.screen = screenOf(own);
    p.own = own;
    // Must agree with the WHERE clause of statement: the own form searches NR_DF, the received one
    // NR_FISCAL. MOSTRAR_DADOS reads the key from this label.
    p.keyLabel = own ? QStringLiteral("LBLNR_DF") : QStringLiteral("LBLNR_FISCAL");
    p.preNoteName = own ? QStringLiteral("LBLNOME_PRENOTA") : QStringLiteral("LBLTIPO_PRENOTA");
    p.showsOrderPage = own;
    // For an own document the constructor puts the carrier and collection frames out of sight and
    // shows the RMX frame only when the document is outgoing.
    p.hidesTransport = own;
    p.statusTop = own ? 1200 : 1080;
    p.items = &items::orderGrid();
    return p;
}

} // namespace

// Built at the first call and shared by every own viewer; being const, it can hold nothing that
// belongs to one open screen.
const NfceViewer::Profile& NfceViewer::own() {
    static const Profile p = profileOf(true);
    return p;
}

const NfceViewer::Profile& NfceViewer::received() {
    static const Profile p = profileOf(false);
    return p;
}

// Tells which side the record's party stands on; the company takes the other. Own issue and
// outgoing ("0", "1") makes the party the recipient; own issue and incoming ("0", "0"), or issue
// by a third party ("1" with either direction), makes it the issuer. Codes compare as exact text,
// so an empty or unexpected one gives None.
NfceViewer::PartyRole NfceViewer::roleOf(const QString& idfEm, const QString& tpNf) {
    struct Row {
        const char *issuer, *direction;   // nullptr: any
        PartyRole role;
    };
    static const Row rows[] = {
        {"0", "1", PartyRole::Recipient},
        {"0", "0", PartyRole::Issuer},
        {"1", nullptr, PartyRole::Issuer},
    };
    // A null direction must be tested before the comparison, as it means that the direction does
    // not count. The rows exclude one another, so their order has no effect.
    for (const Row& r : rows)
        if (idfEm == QLatin1String(r.issuer) && (!r.direction || tpNf == QLatin1String(r.direction))) return r.role;
    return PartyRole::None;
}

const viewer::Record& NfceViewer::record() const {
    // Both records are built together at the first call, whichever variant asks, and are then
    // shared; the returned reference stays valid.
    static const viewer::Record ownRecord = recordOf(own()), receivedRecord = recordOf(received());
    return m_profile.own ? ownRecord : receivedRecord;
}

// ---- the layout ---------------------------------------------------------------------------

namespace pages = nfeviewers::pages;

// Works in a fixed order: strips, then frames, then the fields inside those frames, then grids,
// handlers and the page plan. Each step looks up by name what an earlier one made, so moving a
// step forward would leave it without its controls.
NfceViewer::NfceViewer(const Profile& p) : viewer::RecordScreen(p.screen), m_profile(p) {
    nfeviewers::Strips strips;
    // Nine pages, numbered 0 to 8 in this order. The inner strips below and the plan at the end
    // refer to them by number, so a page inserted here shifts every later number in both places.
    TABGERAL = strips.main(this, {QStringLiteral("Nota Fiscal"), QStringLiteral("PreNota"),
                                  {QStringLiteral("Consumidor"), QStringLiteral("FRADESTINATARIO")}, QStringLiteral("Produto(s)"), pages::fiscalTotal,
                                  QStringLiteral("Financeiro"), QStringLiteral("Pedido"), pages::transportControls, pages::additional});
    // The number after TABGERAL is the main page the inner strip sits on: 0 here, then 1, 3 and 5.
    // The plan repeats the same numbers.
    TABDADOS = strips.inner(TABGERAL, 0, QStringLiteral("TABDADOS"),
                            {{QStringLiteral("NFCe"), QStringLiteral("FRADADOSNFe_NFe")},
                             {QStringLiteral(".Ref. Documentos Fiscais"), QStringLiteral("FRADADOSNFe_REF")}});
    TABPRENOTA = strips.inner(TABGERAL, 1, QStringLiteral("TABPRENOTA"), {pages::preNote, pages::rmx, pages::arqLf});
    TABPRODUTO = strips.inner(TABGERAL, 3, QStringLiteral("TABPRODUTO"), {pages::orderLines, pages::noteLines});
    TABFIN = strips.inner(TABGERAL, 5, QStringLiteral("TABFIN"), {pages::billing, pages::values,
                                                                  {QStringLiteral("Cobrança"), QStringLiteral("FRAFIN_PAGTO")},
                                                                  pages::paymentDetail});

    // Taken only after the last strip has been added, so that the page frames of all of them are
    // included.
    QList<Control> c = strips.frames;
    const QString tr = QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS");
    // FRACOLETA lies inside FRATRANSPORTADORA and is listed after it. It starts at 2400 and is 800
    // high, so it ends at 3200, within the 3300 of its parent; a taller one needs a taller parent.
    c << nfelayout::innerFrames(QString())
      << Control{K::Frame, QStringLiteral("FRATRANSPORTADORA"), tr, 120, 1000, 11000, 3300, QString()}
      << Control{K::Frame, QStringLiteral("FRACOLETA"), QStringLiteral("FRATRANSPORTADORA"), 120, 2400, 10760, 800,
                 QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")};
    // The frames are handed over first because the fields of the next list name them as parents.
    setControls(c);

    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    const QString pre = QStringLiteral("FRAPRENOTA_PRENOTAFISCAL");
    v << nfelayout::preNote(pre)
      << grid(pre,
              {{QStringLiteral("NFe EMITIDA POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_NFe")},
               {QStringLiteral("REGISTRO FISCAL POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_PRNF")},
               {QStringLiteral("SEPARAÇÃO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_SPRNF")},
               {QStringLiteral("LIBERAÇÃO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_LNF")},
               {QStringLiteral("REGISTRO NFe POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_RNF")},
               {QStringLiteral("cUF"), QStringLiteral("LBLcUF")}},
              2, 120, 3200, 5300);
    const QString rmxFrame = QStringLiteral("FRAPRENOTA_RMX");
    v << captioned(rmxFrame, QStringLiteral("RMX"), QStringLiteral("LBLRMX"), 120, 300, 1600)
      << captioned(rmxFrame, QStringLiteral("EMITIDO POR  -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_RMX"), 1840, 300, 6000)
      << nfeviewers::codePairs(rmxFrame, {{QStringLiteral("TIPO DE RMX"), QStringLiteral("LBLIDtRMX"), QStringLiteral("LBLTIPO_RMX")}}, 1000, 1)
      << captioned(rmxFrame, QStringLiteral("PROTOCOLO"), QStringLiteral("LBLTIPO_PROTOCOLO"), 120, 1700, 5400)
      << Control{K::Field, QStringLiteral("LBLIDtPSS"), rmxFrame, 5640, 1950, 600, 300};
    v << nfelayout::book(QStringLiteral("FRAPRENOTA_ARQLF"));
    v << nfelayout::parties(QStringLiteral("FRADESTINATARIO"), QStringLiteral("EMITENTE "), QStringLiteral("DESTINATARIO"));
    v << nfeviewers::itemSelection(QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), QStringLiteral("FRAPRODUTOSEL"));
    v << nfelayout::totals(QStringLiteral("FRAFISCAL"));
    const QString fin = QStringLiteral("FRAFIN_RECEITA");
    v << grid(fin,
              {{QStringLiteral("nFat"), QStringLiteral("LBLnFat")}, {QStringLiteral("NR RECEITA"), QStringLiteral("LBLNR_RECEITA")},
               {QStringLiteral("TIPO DE FATURAMENTO"), QStringLiteral("LBLTIPO_FATURAMENTO")}},
              3, 120, 300, 3000);
    const QString values = QStringLiteral("FRAFIN_VALORES");
    v << nfelayout::values(values)
      << grid(values,
              {{QStringLiteral("vRECEITA"), QStringLiteral("LBLvRECEITA")}, {QStringLiteral("vTotSEGURADO"), QStringLiteral("LBLvTotSEGURADO")},
               {QStringLiteral("vTotENTREGA"), QStringLiteral("LBLvTotENTREGA")}, {QStringLiteral("vTotTRANSP"), QStringLiteral("LBLvTotTRANSP")},
               {QStringLiteral("SIGLA TOTAL PEDIDO"), QStringLiteral("LBLSIGLATOTPEDIDO")}, {QStringLiteral("SIGLA TOTAL VENDA"), QStringLiteral("LBLSIGLATOTVENDA")}},
              5, 120, 3100, 2080)
      << Control{K::Field, QStringLiteral("LBLcMO"), values, 120, 4700, 600, 300};
    v << nfelayout::payment(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAOPFI_VENCTO"),
                            QStringLiteral("FRAFIN_PAGTO"));
    for (const char* hidden : {"LBLindPag", "LBLtPag"}) v << Control{K::Field, QString::fromLatin1(hidden), QStringLiteral("FRAFIN_PAGTO"), 120, 4600, 600, 300};
    // Transport: the freight mode on the page, the carrier and the collection in their frames.
    const QString carrier = QStringLiteral("FRATRANSPORTADORA");
    // The freight mode is placed on the page itself so that it stays visible in the own viewer,
    // where the carrier frame and everything in it are hidden.
    v << captioned(tr, QStringLiteral("MODALIDADE DE FRETE"), QStringLiteral("LBLMODALIDADE_FRETE"), 120, 120, 7215)
      << Control{K::Field, QStringLiteral("LBLMODFRETE"), tr, 10200, 370, 255, 300}
      << Control{K::Button, QStringLiteral("BTTRANSPORTE"), tr, 7560, 300, 1600, 420, QStringLiteral("Transporte")}
      << grid(carrier, {{QStringLiteral("TIPO SAIDA .:"), QStringLiteral("LBLTIPO_CTRLS")}, {QStringLiteral("CONTA FRETE .:"), QStringLiteral("LBLNOME_FRETE")},
                        {QStringLiteral("TOTAL DOS VOLUME(S) .:"), QStringLiteral("LBLQTD_VOL")},
                        {QStringLiteral("EMBALAGEM DOS VOLUME(S) .:"), QStringLiteral("LBLTIPO_EMB")}},
              2, 120, 300, 5300)
      << Control{K::Field, QStringLiteral("LBLIDtCTRLS"), carrier, 5000, 550, 255, 300}
      << Control{K::Field, QStringLiteral("LBLcFRETE"), carrier, 10400, 550, 255, 300}
      << captioned(carrier, QStringLiteral("TRANSPORTADORA"), QStringLiteral("LBLcTP"), 120, 1700, 2600)
      << Control{K::Field, QStringLiteral("LBLTRANSPORTADORA"), carrier, 2840, 1950, 8000, 300}
      << captioned(QStringLiteral("FRACOLETA"), QStringLiteral("TIPO DE COLETA"), QStringLiteral("LBLTIPO_COLETA"), 120, 200, 5600)
      << captioned(QStringLiteral("FRACOLETA"), QStringLiteral("TTCM"), QStringLiteral("LBLTTCM"), 5840, 200, 1200)
      << captioned(QStringLiteral("FRACOLETA"), QStringLiteral("NR CTRLS"), QStringLiteral("LBLNR_CTRLS"), 7160, 200, 1700)
      << captioned(QStringLiteral("FRACOLETA"), QStringLiteral("NR ERM"), QStringLiteral("LBLNR_ERM"), 8980, 200, 1700);
    v << nfelayout::additionalData(QStringLiteral("FRADADOSAD"));
    QList<Control> status = nfelayout::statusFrame();
    // Relies on the frame being the first entry of the list; the two variants differ in how far
    // down it sits.
    status[0].top = p.statusTop;
    v << status;
    setControls(v);
    // Has to follow setControls, as it works on controls that must exist by then.
    nfelayout::wrapAdditionalData(this);

    // Shortens the grid calls below. The frame named in each must already have been laid out.
    const auto g = [this](const char* name, const char* frame, int l, int t, int w, int h) { return nfelayout::pageGrid(this, name, frame, l, t, w, h); };
    GRIDPEDIDO = g("GRIDPEDIDO", "FRAPRODUTOS_ARQPEDIDO", 120, 300, 11000, 1800);
    GRIDRELDADOS = g("GRIDRELDADOS", "FRAPRODUTOS_ARQPEDIDO", 120, 2180, 11000, 1700);
    GRIDRELNOTA = g("GRIDRELNOTA", "FRAPRODUTOS_RELNOTA", 120, 300, 11000, 5800);
    GRIDESPECIEVOL = g("GRIDESPECIEVOL", "FRAEXIBIR_TRANSPORTE_CTRLS", 120, 4400, 11000, 2200);
    GRIDFATURA = g("GRIDFATURA", "FRAFIN_PAGTO", 120, 3300, 11000, 2800);
    GRIDINFOPag = g("GRIDINFOPag", "FRAFIN_DETPAGTO", 120, 300, 11000, 5800);
    GRIDRELDADOS->setBackColorBkg(0x00FF00);

    TESRON_ON(Click, GRIDPEDIDO);
    // A double click runs the same procedure as a single one, so it selects the item and opens
    // nothing.
    GRIDPEDIDO->DblClick = [this] { GRIDPEDIDO_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTANULARSEL"))->Click = [this] { BTANULARSEL_Click(); };
    control<ui::CommandButton>(QStringLiteral("BTDETALHAR"))->Click = [this] { BTDETALHAR_Click(); };
    // Each of these buttons is put to rest with the shared no-action text; no click handler is
    // assigned to them here.
    for (const char* b : {"BTDESTINATARIO", "BTEMITENTE", "BTTRANSPORTE"}) ui::rest(control<QWidget>(QString::fromLatin1(b)), nfeviewers::kNoAction);

    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    // Always true for the received viewer. For the own one it reads LBLtpNF at the moment it is
    // called, so it follows the record now shown: "1" passes, while "0" or an empty label does
    // not.
    const auto outgoing = [this] { return !m_profile.hidesTransport || parse::whole(cap(QStringLiteral("LBLtpNF"))) == 1; };
    const auto never = [] { return false; };
    // The status frame shows with no record.
    QList<QWidget*> hidden = {f("FRAPRODUTOSEL"), f("FRASTATUS_VANTORIS")};
    QList<QWidget*> transport = {f("FRAEXIBIR_TRANSPORTE_CTRLS")};
    // The carrier and collection frames go into exactly one of two lists: hidden in the own
    // viewer, or shown with the transport page in the received one.
    if (p.hidesTransport) hidden << f("FRATRANSPORTADORA") << f("FRACOLETA");
    else transport << f("FRATRANSPORTADORA") << f("FRACOLETA");
    // Without a record the main strip is out of sight.
    setRecordFrames({TABGERAL});
    // Each row gives a strip, a page, what it shows, an optional condition and an optional action.
    // The RMX page has two rows: the first is unconditional and shows nothing, the second adds the
    // frame only when outgoing holds. The action on main page 3 loads the units grid when that
    // page is opened rather than with the record. Page 6 has no condition in the own viewer and
    // one that never holds in the received viewer.
    setPlan(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, {}, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMX")}, outgoing, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_ARQLF")}, {}, {}},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 3, {TABPRODUTO}, {}, [this] { CARREGAR_GRIDRELDADOS(); }},
            {TABPRODUTO, 0, {f("FRAPRODUTOS_ARQPEDIDO")}, {}, {}},
            {TABPRODUTO, 1, {f("FRAPRODUTOS_RELNOTA")}, {}, {}},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFIN}, {}, {}},
            {TABFIN, 0, {f("FRAFIN_RECEITA")}, {}, {}},
            {TABFIN, 1, {f("FRAFIN_VALORES")}, {}, {}},
            {TABFIN, 2, {f("FRAFIN_PAGTO"), f("FRAOPFI_OPERACAO"), f("FRAOPFI_PARCELA"), f("FRAOPFI_VENCTO")}, {}, {}},
            {TABFIN, 3, {f("FRAFIN_DETPAGTO")}, {}, {}},
            {TABGERAL, 6, {}, p.showsOrderPage ? std::function<bool()>() : std::function<bool()>(never), {}},
            {TABGERAL, 7, transport, {}, {}},
            {TABGERAL, 8, {f("FRADADOSAD")}, {}, {}},
        },
        hidden, {TABGERAL, TABDADOS, TABPRENOTA, TABPRODUTO, TABFIN});
}

// ---- the procedures -----------------------------------------------------------------------

void NfceViewer::IDENTIFICAR_FORMULARIO() {
    // The base class goes first; this step then adds the procedure number, found from the form
    // code by way of the procedure's name.
    viewer::RecordScreen::IDENTIFICAR_FORMULARIO();
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"),
         [this] { LBLPRC->setCaption(QString::number(OBTER_PRC(OBTER_NOME_PROCEDIMENTO(m_profile.screen.formCode)))); });
}

void NfceViewer::MOSTRAR_BOTOES() {
    // The base class sets every button from the table, so it must run first; the lines below then
    // decide the three document buttons alone. They show only in state SEL with process 879, and
    // an empty LBLPKE hides them.
    viewer::RecordScreen::MOSTRAR_BOTOES();
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The document buttons come with the process 879, which no opener sets.
        const bool on = state() == QLatin1String("SEL") && parse::whole(LBLPKE->Caption()) == 879;
        for (const char* b : {"BTDANFE", "BTXML", "BTPDF"}) button(QString::fromLatin1(b))->setVisible(on);
    });
}

void NfceViewer::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // The key as the opener handed it, read before the display writes the number over it.
        const std::optional<qint64> key = nfegrids::key(cap(m_profile.keyLabel));
        // Kept apart from key, which is also absent when the label holds a text that is no key.
        // Only a truly empty label counts for the early return below.
        const bool emptyKey = cap(m_profile.keyLabel).isEmpty();
        // The own viewer's number with the record the opener resolved, when it handed one.
        const std::optional<qint64> resolved = m_profile.own ? nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL"))) : std::nullopt;
        // A load keeps nothing of an earlier document.
        viewer::clear(this, record());
        // Opened by process 895 without a number, the screen stays cleared and not even the item
        // grid is loaded. With any other process, a missing key skips the query but still goes on
        // to the items.
        if (parse::whole(LBLPKE->Caption()) == 895 && emptyKey) return;
        bool found = false;
        if (key) {
            // Built once and used only when a record number was handed over. That happens in the
            // own viewer alone, hence the fixed true for the variant.
            static const QString byRecord = statement(true, true);
            // The connection and the recordset live only inside this block. What follows works
            // from the captions and does not need them.
            db::ConnectionScope conn(QStringLiteral("VANTORIS"));
            // Statement and parameters are chosen by the same test, so their counts always agree.
            // Number 1234 with record 98 searches for NR_DF 1234 and NR_FISCAL 98; number 1234
            // alone passes one value.
            const db::Recordset rs(resolved ? byRecord : record().sql, resolved ? db::Params{*key, *resolved} : db::Params{*key});
            if (!rs.EOF_()) {
                viewer::fill(this, record(), rs);
                found = true;
            }
        }
        // Needs the captions that fill has just written: the issuer code, the direction and the
        // party's kind and code.
        if (found) MOSTRAR_RAZAO();
        // Runs whether or not a record was found, so that the grid follows the captions as they
        // now stand.
        CARREGAR_GRIDPEDIDO();
    });
}

void NfceViewer::MOSTRAR_RAZAO() {
    // Fills both sides from two lookups: the record's party on the side given by roleOf, the
    // company of the login on the other. For an own outgoing document the party goes to
    // LBLDESTINATARIO and the company to LBLEMITENTE.
    proc(QStringLiteral("MOSTRAR_RAZAO"), [this] {
        const PartyRole role = roleOf(cap(QStringLiteral("LBLIDF_EM")), cap(QStringLiteral("LBLtpNF")));
        // Without a known role neither side can be assigned, so both stay as the clearing left
        // them.
        if (role == PartyRole::None) return;
        // The customer and supplier registers only; any other kind, or a code that is no key, names no party.
        const QString kind = cap(QStringLiteral("LBLIDtRS"));
        // A kind that is no whole number gives an empty optional, which equals neither 1 nor 4, so
        // no lookup is made for it.
        const std::optional<qint64> kindCode = parse::whole(kind);
        const bool named = kindCode == 1 || kindCode == 4;
        const parties::Named party = named ? parties::nameOf(kind, cap(QStringLiteral("LBLCRS"))) : parties::Named{};
        const bool issues = role == PartyRole::Issuer;
        const QString partyKind = issues ? QStringLiteral("LBLTIPO_RS_EMIT") : QStringLiteral("LBLTIPO_RS_Dest");
        const QString partyName = issues ? QStringLiteral("LBLEMITENTE") : QStringLiteral("LBLDESTINATARIO");
        // Only a message: the procedure goes on, and the company's side is still filled.
        if (party.status == parties::Named::Status::Missing) ui::MsgBox(kPartyNotFound, ui::vbOKOnly);
        if (party.status == parties::Named::Status::Found) {
            setCap(partyKind, party.kindText);
            // A party found with a null legal name shows its kind and an empty name.
            setCap(partyName, party.legalNameNull ? QString() : party.name());
        }
        // The company is looked up like a party, under kind "10" and the code from the login. If
        // it is not found, its side stays empty and no message appears.
        const parties::Named company = parties::nameOf(QStringLiteral("10"), login::context().companyCode);
        if (company.status != parties::Named::Status::Found) return;
        // The choice is the reverse of the one for the party above. The two must stay opposite, or
        // the company would overwrite the party's name.
        setCap(issues ? QStringLiteral("LBLTIPO_RS_Dest") : QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
        setCap(issues ? QStringLiteral("LBLDESTINATARIO") : QStringLiteral("LBLEMITENTE"), company.legalName);
    });
}

void NfceViewer::CARREGAR_GRIDPEDIDO() {
    // The key is LBLNR_FISCAL and not the profile's key label: in the own viewer that label holds
    // the document number, while the items hang on the record. It is therefore correct only after
    // the fill.
    proc(QStringLiteral("CARREGAR_GRIDPEDIDO"),
         [this] { nfeviewers::loadItems(this, *m_profile.items, nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")))); });
}

void NfceViewer::CARREGAR_GRIDRELDADOS() {
    proc(QStringLiteral("CARREGAR_GRIDRELDADOS"), [this] {
        // Chooses the loader: 1 and 2 use the service one, 5 the commerce one, and anything else,
        // such as 3 or an empty label, lays out the grid without columns.
        const std::optional<qint64> kind = parse::whole(cap(QStringLiteral("LBLIDtRMX")));
        const std::optional<qint64> rmx = nfegrids::key(cap(QStringLiteral("LBLRMX")));
        if (kind == 1 || kind == 2) services::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(this, rmx);
        else if (kind == 5) shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, false, rmx);
        // No units of an earlier document stay under one of another kind.
        else gridtable::layout(GRIDRELDADOS, {}, 2);
    });
}

void NfceViewer::GRIDPEDIDO_Click() {
    // Must use the same grid description as CARREGAR_GRIDPEDIDO, so that the click reads the
    // columns as they were loaded.
    proc(QStringLiteral("GRIDPEDIDO_Click"), [this] { nfeviewers::clickItem(this, *m_profile.items); });
}

void NfceViewer::BTDETALHAR_Click() {
    proc(QStringLiteral("BTDETALHAR_Click"), [this] {
        // While LBLIDpRNF is empty the click does nothing, not even a message.
        if (cap(QStringLiteral("LBLIDpRNF")).isEmpty()) return;
        // The annex knows no item of this context and opens empty.
        viewer::open<FISCAL_FRMNFe_ANEXO_DETALHE_PRODUTOS>({.caller = QStringLiteral("NFe-DETALHE")}, vbModal);
    });
}

void NfceViewer::BTANULARSEL_Click() {
    // Leaves the work to the shared helper; neither the record nor the item grid is reloaded from
    // here.
    proc(QStringLiteral("BTANULARSEL_Click"), [this] { nfeviewers::dropSelection(this); });
}
