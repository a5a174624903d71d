/*
 * Shows one outgoing NF-e issued by the company on a tabbed form. The free functions supply the
 * screen description, the one-row SQL statement, the label bindings and the controls, and the
 * constructor hands them to NfeViewer and plans the pages. MOSTRAR_DADOS reads the record into the
 * labels, and the page conditions and grid loaders then take their keys back from those labels, so
 * the record has to be loaded before they give a useful result. Values that loaders need but no
 * label holds, such as the transport number, stay in members that every load resets.
 */
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_SAIDA.h"
#include "common/step/Parse.h"
#include "forms/BillingRelationGrid.h"
#include "common/ExitLinks.h"
#include "forms/IndustryGrids.h"
#include "forms/ItemGridLoaders.h"
#include "common/LoginContext.h"
#include "common/PartyNames.h"
#include "common/StageStamp.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFe_PROPRIO_SAIDA)

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using viewer::Binding;

const QString kName = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_SAIDA");

// Fills the screen description by value. It is a free function because its result is an argument
// to the base constructor, which runs before the members of the form itself are initialised.
viewer::Member screenMember() {
    viewer::Member m;
    m.name = kName;
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA -SAIDA");
    m.title = QStringLiteral("DETALHE NFe PROPRIO-SAIDA");
    m.formCode = 680;
    m.prc = QStringLiteral("93010");
    m.pke = QStringLiteral("879");
    m.context = QStringLiteral("DETALHE NFe-NFe PROPRIA");
    // The flags are combined with a bitwise OR. The record number is the part the read depends on:
    // statement() has a single placeholder, NR_FISCAL, while the viewer for third-party documents
    // binds the model as well.
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::DirectionField | fiscalkeys::Document::Record);
    // LBLDESTINATARIO is in this list because MOSTRAR_DADOS writes it just when the party lookup
    // succeeds. LBLCRS matters too: an empty one makes MOSTRAR_DADOS stop before it names the
    // parties.
    m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLPRNF"),
                 QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    m.buttons = NfeViewer::buttons(viewer::ScreenButton::Shows::RecordWithProcess, true);
    return m;
}

// One row over the bound NR_FISCAL: the first of each row behind it by key.
QString statement() {
    using namespace nfesql;
    // LEFT JOINs keep the document's row when a related row is missing; its columns are then null.
    // Where a document can have several related rows, a MIN subselect picks one, so the result
    // cannot multiply. The state test sits inside the subselect: with IDs 40 (another state), 41
    // and 57 (both 'E'), it picks 41, whereas testing outside would pick 40 and join nothing. Join
    // order matters, since T2 needs T, T6 needs T5 and T13 needs T6. Aliases such as DT_NFe and
    // DT_ERM keep equally named columns apart, because bindings look columns up by name.
    return QStringLiteral(
               "SELECT A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF, A.serie,"
               " A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb, A.finNFe,"
               " A.indFinal, A.indPres, A.procEmi, A.verProc, A.refnfe, ") +
           parts({Totals}) +
           QStringLiteral(
               ", A.CUS, A.DT_EM, A.HR_EM, A.SPK, A.nAEF, AI.vTotIImport, SF.IDtTLF, AE.AAMM,"
               " B.NR_DF, B.DT_EM AS DT_DF, B.DT_EM AS DT_NFe, B.HR_EM AS HR_NFe, B.CUS AS CF_NFe, B.CF_LNF, B.DT_LNF, B.HR_LNF, B.CF_RNF,"
               " B.DT_RNF, B.HR_RNF, B2.CHAVE, B2.cDV, B2.cNF, BU.NOME AS NOME_NFe, BUL.NOME AS NOME_LNF, BUR.NOME AS NOME_RNF,"
               " A1.RMX, A2.infAdFisco, A2.infAdCpl, A3.ORDEM_COMPRA, A3.ITEM,"
               " T.IDTransp, T.ModFrete, T.cFRETE, T.cTP, T1.QTD_VOL, T1.IDtEMB, T2.IDtCTRLS, T2.TTCM, T3.TIPO_CTRLS, T4.TIPO_COLETA,"
               " T5.NR_CTRLS, T6.NR_ERM, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe,"
               " T12.TIPO_EMB, T13.DT_FIN, T13.HR_FIN, T13.DT_EM AS DT_ERM, T13.HR_EM AS HR_ERM, T14.NOME AS NOME_ERM,"
               " FR.NR_FAT, FR.IDtFAT, FAT1.TIPO_FATURAMENTO, FRF.nFat, AK.IDbxOCC, AK.vTotSERV, AK.vTotFat, AK.vTotVDA,"
               " RR.NR_RECEITA, RR.vRECEITA, RR.fOpfi, RR.cMO, RR.CFMO, RR.DT_VCTO, RR.Tpar, RR.Opfi, RR.pOpfi, RR.vOrig,"
               " RR.vDesc AS Vdesc_receita, RR.vPag, RR.vTroco, RR.DOCUMENTO, RR.CTRLE, RR.NR_CTRLE,"
               " RM.MOEDA_ORIGINAL, RM.SIGLA, RB.OPERACAO_FINANCEIRA, RB.tPag, RB1.tOPFI, RB1.FORMA_OPFI, RB2.TIPO_OPFI, RB3.PRAZO_OPFI,"
               " B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA,"
               " P1.TIPO_PRENOTA, V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, F1.MODALIDADE_FRETE, F2.NOME_FRETE,"
               " K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMX, L.IDtPSS, L1.TIPO_RMX, L2.TIPO_PROTOCOLO, UX1.NOME AS NOME_RMX, Z.STATUS") +
           parts({Book, OwnNfe}) + exitLinkOfFiscalRecord(QStringLiteral("A1"), QStringLiteral("A.NR_FISCAL")) +
           parts({AdditionalData, OrderReference, Transport, Volume}) +
           // One control document and billing each: the first by key.
           QStringLiteral(
               " LEFT JOIN fiscal_arqlf_transp_ctrls T2 ON T2.ID = (SELECT MIN(XT2.ID) FROM fiscal_arqlf_transp_ctrls XT2"
               " WHERE XT2.IDTransp = T.IDTransp AND XT2.SIT_REG = 'E')"
               " LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLS"
               " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM"
               " LEFT JOIN vizor_ctrls_arqpedido T5 ON T5.ID = (SELECT MIN(XT5.ID) FROM vizor_ctrls_arqpedido XT5"
               " WHERE XT5.NR_FISCAL = A.NR_FISCAL AND XT5.SIT_REG = 'E')"
               " LEFT JOIN vizor_ctrls T6 ON T6.NR_CTRLS = T5.NR_CTRLS") +
           parts({NfeCodes, Packaging}) +
           QStringLiteral(
               " LEFT JOIN vizor_ctrls_protocolo T13 ON T13.NR_ERM = T6.NR_ERM"
               " LEFT JOIN SIS_SRS_USUARIO T14 ON T14.CUS = T13.CUS"
               " LEFT JOIN FATLOG_FATFISCAL FR ON FR.NR_FAT = (SELECT MIN(XFR.NR_FAT) FROM FATLOG_FATFISCAL XFR"
               " WHERE XFR.NR_FISCAL = A.NR_FISCAL AND XFR.SIT_REG = 'E')"
               " LEFT JOIN fatlog_fatfiscal_idtipo FAT1 ON FAT1.IDtFAT = FR.IDtFAT"
               " LEFT JOIN FATLOG_FATURAMENTO_RELFAT FRF ON FRF.ID = (SELECT MIN(XFRF.ID) FROM FATLOG_FATURAMENTO_RELFAT XFRF"
               " WHERE XFRF.NR_FAT = FR.NR_FAT AND XFRF.SIT_REG = 'E')"
               " LEFT JOIN FATLOG_FATURAMENTO AK ON AK.nFAT = FRF.nFAT"
               " LEFT JOIN FIN_RECEITA RR ON RR.NR_RECEITA = AK.NR_RECEITA"
               " LEFT JOIN FIN_MOEDA RM ON RM.cMO = RR.cMO"
               " LEFT JOIN FINZTR_OPFI RB ON RB.OPFI = RR.OPFI"
               " LEFT JOIN FINZTR_OPFI_FORMA RB1 ON RB1.fOPFI = RR.fOPFI"
               " LEFT JOIN FINZTR_OPFI_TIPO RB2 ON RB2.tOPFI = RB1.tOPFI"
               " LEFT JOIN finztr_opfi_prazo_fatura RB3 ON RB3.pOPFI = RR.pOPFI") +
           parts({BookCodes, PreNote, Nature, Freight}) +
           QStringLiteral(
               " LEFT JOIN VIZOR_RMX L ON L.RMX = A1.RMX"
               " LEFT JOIN VIZOR_RMX_IDTIPO L1 ON L1.IDtRMX = L.IDtRMX"
               " LEFT JOIN ztr_protocolo_idtipo L2 ON L2.IDtPSS = L.IDtPSS"
               " LEFT JOIN SIS_SRS_USUARIO UX1 ON UX1.CUS = L.CUS") +
           parts({Status}) + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.NR_FISCAL = ?");
}

// Pairs each label with the column it shows. A column named here must be selected by statement()
// under the same name, so renaming an alias there means changing it here as well. Bindings with a
// compose function build their text from the whole row instead of one column.
QList<Binding> recordBindings() {
    // The literals are decoded as UTF-8 because some hold accented text, such as "0- Emissão
    // própria"; decoding them as Latin-1 would garble those letters.
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b = nfeview::identification();
    // The NF-e's stages, the pre-note and the book entry.
    b << nfeview::ownStages() << nfeview::preNote() << plain(s("LBLRMX"), s("RMX"));
    Binding creator = plain(s("LBLFC_DT_HR_EM_RMX"), s("CUS"));
    // The user's name decides whether there is a stamp: when NOME_RMX is null, as it is for a
    // document without an RMX, the label stays empty even though the record has a date and time of
    // its own.
    creator.compose = [](const db::Recordset& row) {
        return row[QStringLiteral("NOME_RMX")].isNull()
                   ? QString()
                   : stageStamp(row[QStringLiteral("NOME_RMX")].value(), row[QStringLiteral("DT_EM")].value(), row[QStringLiteral("HR_EM")].value());
    };
    b << creator << viewer::codeText(s("LBLIDtRMX"), s("IDtRMX"), s("LBLTIPO_RMX"), s("TIPO_RMX"))
      << nfeview::textOf(s("LBLTIPO_PROTOCOLO"), s("TIPO_PROTOCOLO"), s("IDtPSS")) << plain(s("LBLNR_FAT"), s("NR_FAT"));
    // IDF_EM feeds two labels, the bare code and a text. The text comes from the fixed pairs given
    // here, as no table joined by statement() supplies it: code 0 reads "0- Emissão própria" and
    // code 1 reads "1- Terceiros".
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}})
      << viewer::codeText(s("LBLTLDF"), s("TLDF"), s("LBLLDF"), s("LDF"))
      << viewer::codeText(s("LBLOFE"), s("OFE"), s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"))
      << viewer::codeText(s("LBLIDtOFE"), s("IDtOFE"), s("LBLTIPO_OFE"), s("TIPO_OFE"))
      << viewer::codeText(s("LBLIDsitdf"), s("IDsitDF"), s("LBLSITUACAODOCFISCAL"), s("SIT_DOC"))
      << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF"))
      << nfeview::date(s("LBLDATA_EMISSAO"), s("DT_NFe")) << nfeview::time(s("LBLHORA_EMISSAO"), s("HR_NFe"))
      << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt")) << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt")) << plain(s("LBLnAEF"), s("nAEF"))
      << plain(s("LBLAAMM"), s("AAMM")) << viewer::codeText(s("LBLIDtTLF"), s("IDtTLF"), s("LBLTIPO_TLDF"), s("TIPO_TLF"));
    // The recipient's keys.
    b << plain(s("LBLIDtRS"), s("IDtRS")) << plain(s("LBLCRS"), s("CRS")) << plain(s("LBLCMZ"), s("CMZ"));
    // The name of the import total's column is passed in because the statements of the two viewers
    // spell it differently; it has to match the AI column selected above.
    b << nfeview::totals(s("vTotIImport"));
    // Billing and receivable.
    b << plain(s("LBLnFat"), s("nFat")) << plain(s("LBLNR_RECEITA"), s("NR_RECEITA"))
      << nfeview::textOf(s("LBLTIPO_FATURAMENTO"), s("TIPO_FATURAMENTO"), s("IDtFAT")) << plain(s("LBLSIGLA_SERV"), s("SIGLA"))
      << plain(s("LBLSIGLA_VDA"), s("SIGLA")) << amount(s("LBLvTotServ"), s("vTotSERV")) << amount(s("LBLvTotVda"), s("vTotVDA"))
      << amount(s("LBLvTotFat"), s("vTotFat")) << plain(s("LBLDOCUMENTO"), s("DOCUMENTO")) << plain(s("LBLCTRLE"), s("CTRLE"))
      << plain(s("LBLNR_CTRLE"), s("NR_CTRLE")) << amount(s("LBLvTotFRETE"), s("vTotFRETE")) << amount(s("LBLvTotSEGURO"), s("vTotSEGURO"))
      << amount(s("LBLvTotDESC"), s("vTotDESC")) << nfeview::textOf(s("LBLMOEDA_ORIGINAL"), s("MOEDA_ORIGINAL"), s("cMO"))
      << nfeviewers::rate(s("LBLCFMO"), s("CFMO")) << amount(s("LBLvTotOUTROS"), s("vTotOUTROS"))
      << amount(s("LBLvTotIPI"), s("vTotIPI")) << amount(s("LBLvTotIST"), s("vTotIST")) << amount(s("LBLvTotValor"), s("vRECEITA"))
      << amount(s("LBLvOrig"), s("vOrig")) << amount(s("LBLvDesc"), s("Vdesc_receita"), s("0.00"))
      << amount(s("LBLvLiq"), s("vRECEITA"), QString()) << amount(s("LBLvPag"), s("vPag"), QString())
      << amount(s("LBLvTroco"), s("vTroco"), s("0.00"));
    // indPag is read from the fiscal record itself, while tPag hangs on the payment operation of
    // the receivable. A document without billing can therefore have the first and not the second.
    b << nfeview::paymentChain() << plain(s("LBLindPag"), s("indPag")) << plain(s("LBLtPag"), s("tPag"));
    // The customer's order, unless the billing wrote its order off (kind 3).
    Binding order = plain(s("LBLORDEMCOMPRA"), s("ORDEM_COMPRA"));
    // The order text gains its item when there is one: order 4711 with item 7 becomes "4711 - ITEM
    // 007", and with a null ITEM it stays "4711". Kind 3 returns an empty text before either
    // column is looked at.
    order.compose = [](const db::Recordset& row) {
        if (row[QStringLiteral("IDbxOCC")].toInt() == 3) return QString();
        const QString o = row[QStringLiteral("ORDEM_COMPRA")].toString();
        return row[QStringLiteral("ITEM")].isNull() ? o : o + QStringLiteral(" - ITEM ") + nfegrids::zeroPadded(row[QStringLiteral("ITEM")], 3);
    };
    b << order;
    // Transport.
    b << viewer::codeText(s("LBLMODFRETE"), s("ModFrete"), s("LBLMODALIDADE_FRETE"), s("MODALIDADE_FRETE"), s("0"))
      << viewer::codeText(s("LBLcFRETE"), s("cFRETE"), s("LBLNOME_FRETE"), s("NOME_FRETE"));
    // This binding has no column of its own; compose picks a caption from tpNF. The parsed value
    // is an optional, and an empty optional does not equal 0, so a missing or unreadable tpNF
    // gives the exit caption.
    Binding exitKind = plain(s("LBLMTIPOCTRL"), QString());
    exitKind.compose = [](const db::Recordset& row) {
        return parse::whole(row[QStringLiteral("tpNF")].toString()) == 0 ? QStringLiteral("TIPO ENTRADA.:") : QStringLiteral("TIPO SAIDA.:");
    };
    b << exitKind << viewer::codeText(s("LBLcTP"), s("cTP"), s("LBLTRANSPORTADORA"), s("TRANSPORTADORA"))
      << nfeview::textOf(s("LBLTIPO_COLETA"), s("TIPO_COLETA"), s("TTCM")) << nfeview::textOf(s("LBLTIPO_EMB"), s("TIPO_EMB"), s("IDtEMB"))
      << plain(s("LBLQTD_VOL"), s("QTD_VOL"));
    // Additional data.
    b << plain(s("LBLinfAdFisco"), s("infAdFisco")) << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    // Exit control: the end of an exit of kind 2 or 3 (the kind as the transport shows it).
    Binding exitDate = plain(s("LBLDATASAIDA"), s("DT_FIN"));
    // Both conditions must hold. An empty tpNF differs from 0 and so counts as an exit, in line
    // with the caption chosen for LBLMTIPOCTRL, but an empty kind equals neither 2 nor 3 and hides
    // the date. For tpNF 1 and kind 2 the label shows the end date, " - " and the end time; for
    // tpNF 0 it is blank whatever the kind.
    exitDate.compose = [](const db::Recordset& row) {
        const std::optional<qint64> kind = parse::whole(row[QStringLiteral("IDtCTRLS")].toString());
        const bool shown = parse::whole(row[QStringLiteral("tpNF")].toString()) != 0 && (kind == 2 || kind == 3);
        return shown ? stampDate(row[QStringLiteral("DT_FIN")].value()) + QStringLiteral(" - ") + stampTime(row[QStringLiteral("HR_FIN")].value())
                     : QString();
    };
    // TIPO_CTRLS fills two labels because two pages show it: LBLTIPO_CTRLS stands in the transport
    // frame and LBLNOME_CTRLS in the exit control frame.
    b << exitDate << nfeview::stage(s("LBLFC_DT_HR_EM_CTRLS"), s("NOME_ERM"), s("DT_ERM"), s("HR_ERM"))
      << plain(s("LBLNR_CTRLS"), s("NR_CTRLS")) << plain(s("LBLNR_ERM"), s("NR_ERM"))
      << viewer::codeText(s("LBLIDtCTRLS"), s("IDtCTRLS"), s("LBLTIPO_CTRLS"), s("TIPO_CTRLS"))
      << nfeview::textOf(s("LBLNOME_CTRLS"), s("TIPO_CTRLS"), s("IDtCTRLS"));
    // Status.
    b << viewer::codeText(s("LBLSPK"), s("SPK"), s("LBLSTATUS_VANTORIS"), s("STATUS"), s("0"));
    return b;
}

// What the pages show.
QList<Control> pageControls() {
    // Lists the controls, each with the name of the frame it belongs to. These names tie three
    // places together: recordBindings writes to the labels, and the constructor looks up the
    // frames when it plans the pages. Renaming one here has to be followed there.
    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    v << grid(QStringLiteral("FRADADOSNFe_DETALHES"),
              {{QStringLiteral("Emitida por"), QStringLiteral("LBLNFe_EMITIDAPOR")},
               {QStringLiteral("Liberada por"), QStringLiteral("LBLNFe_LIBERADAPOR")},
               {QStringLiteral("Registrada por"), QStringLiteral("LBLNFe_REGISTRADAPOR")}},
              1, 120, 300, 8000);
    v << grid(QStringLiteral("FRACCE"), {{QStringLiteral("nCCe"), QStringLiteral("LBLnCCe")}, {QStringLiteral("Carta de Correção"), QStringLiteral("LBLCARTA_CORRECAO")}},
              2, 120, 300, 5000);
    v << nfelayout::preNote(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    // The frame name is kept in a local because several controls share it; the same is done below
    // for the receivable, transport and control frames.
    const QString rmx = QStringLiteral("FRAPRENOTA_RMX");
    v << captioned(rmx, QStringLiteral("RMX"), QStringLiteral("LBLRMX"), 120, 300, 1600)
      << captioned(rmx, QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_RMX"), 1840, 300, 6000)
      << nfeviewers::codePairs(rmx, {{QStringLiteral("Tipo de RMX"), QStringLiteral("LBLIDtRMX"), QStringLiteral("LBLTIPO_RMX")}}, 1000, 1)
      << captioned(rmx, QStringLiteral("Tipo de Protocolo"), QStringLiteral("LBLTIPO_PROTOCOLO"), 120, 1700, 5400);
    v << captioned(QStringLiteral("FRAPRENOTA_RELFAT"), QStringLiteral("NR FAT"), QStringLiteral("LBLNR_FAT"), 120, 300, 1600);
    v << nfelayout::book(QStringLiteral("FRAPRENOTA_ARQLF")) << nfelayout::bookkeeping(QStringLiteral("FRAPRENOTA_ARQSF"));
    v << nfelayout::parties(QStringLiteral("FRADESTINATARIO"), QStringLiteral("Emitente"), QStringLiteral("Destinatário"));
    v << nfeviewers::itemSelection(QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), QStringLiteral("FRAPRODUTOSEL"));
    v << nfelayout::totals(QStringLiteral("FRAFISCAL"));
    const QString fin = QStringLiteral("FRAFIN_RECEITA");
    v << grid(fin, {{QStringLiteral("nFat"), QStringLiteral("LBLnFat")}, {QStringLiteral("NR RECEITA"), QStringLiteral("LBLNR_RECEITA")},
                    {QStringLiteral("Tipo de Faturamento"), QStringLiteral("LBLTIPO_FATURAMENTO")}},
              3, 120, 300, 3000);
    v << nfelayout::values(QStringLiteral("FRAFIN_VALORES"));
    // The instalment and due-date frames are both created here, although the page plan shows one
    // or the other depending on the payment type. indPag and tPag are added to the operation frame
    // by hand, next to what the shared layout puts there.
    v << nfelayout::payment(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAFIN_PAGTO"))
      << captioned(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("indPag"), QStringLiteral("LBLindPag"), 5680, 940, 1000)
      << captioned(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("tPag"), QStringLiteral("LBLtPag"), 6800, 940, 1000);
    v << captioned(QStringLiteral("FRAFIN_OCC_SEL"), QStringLiteral("Ordem de Compra"), QStringLiteral("LBLORDEMCOMPRA"), 120, 300, 5000);
    const QString tr = QStringLiteral("FRATRANSPORTADORA");
    // LBLMTIPOCTRL starts with the exit caption, and its binding replaces that text once a record
    // is read. The code and text boxes for the control type are placed one by one so that they
    // stand under this changing caption.
    v << nfeviewers::codePairs(tr, {{QStringLiteral("Transportadora"), QStringLiteral("LBLcTP"), QStringLiteral("LBLTRANSPORTADORA")},
                                    {QStringLiteral("CONTA FRETE .:"), QStringLiteral("LBLcFRETE"), QStringLiteral("LBLNOME_FRETE")}},
                               240, 2)
      << Control{K::Label, QStringLiteral("LBLMTIPOCTRL"), tr, 120, 960, 1800, 240, QStringLiteral("TIPO SAIDA .:")}
      << Control{K::Box, QStringLiteral("LBLIDtCTRLS"), tr, 120, 1210, 900, 300}
      << Control{K::Box, QStringLiteral("LBLTIPO_CTRLS"), tr, 1140, 1210, 3900, 300}
      << captioned(tr, QStringLiteral("EMBALAGEM DOS VOLUME(S) .:"), QStringLiteral("LBLTIPO_EMB"), 5160, 960, 3200)
      << captioned(tr, QStringLiteral("TOTAL DOS VOLUME(S) .:"), QStringLiteral("LBLQTD_VOL"), 8480, 960, 2400)
      << captioned(QStringLiteral("FRACOLETA"), QString(), QStringLiteral("LBLTIPO_COLETA"), 120, 160, 10400);
    const QString ex = QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS");
    v << Control{K::Button, QStringLiteral("BTTRANSPORTE"), ex, 120, 3120, 1600, 420, QStringLiteral("Transporte")}
      << nfeviewers::codePairs(ex, {{QStringLiteral("MODALIDADE DE FRETE"), QStringLiteral("LBLMODFRETE"), QStringLiteral("LBLMODALIDADE_FRETE")}}, 3060, 1, 1840, 6000);
    v << nfelayout::additionalData(QStringLiteral("FRADADOSAD"));
    // This frame goes on a page whose condition is a status of at least 572; an empty or
    // unreadable status counts as 0 and keeps the page away.
    const QString ct = QStringLiteral("FRACONTROLE");
    v << grid(ct,
              {{QStringLiteral("NR CTRLS"), QStringLiteral("LBLNR_CTRLS")}, {QStringLiteral("NR ERM"), QStringLiteral("LBLNR_ERM")},
               {QStringLiteral("Tipo"), QStringLiteral("LBLNOME_CTRLS")}, {QStringLiteral("Data Saída"), QStringLiteral("LBLDATASAIDA")}},
              4, 120, 300, 2600)
      << captioned(ct, QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_CTRLS"), 120, 1100, 8000)
      << Control{K::Button, QStringLiteral("BTCTRLES"), ct, 120, 1900, 1600, 420, QStringLiteral("Ctrl E/S")};
    // The status frame under the tabs.
    v << nfelayout::statusFrame()
      << Control{K::Box, QStringLiteral("LBLAAMM"), QStringLiteral("FRASTATUS_VANTORIS"), 9240, 260, 1000, 300};
    return v;
}

} // namespace

// screenMember() and pageControls() are called at once, whereas statement and recordBindings are
// passed as functions for the base class to call. The body looks frames up by name while it builds
// the plan, so the controls must already exist when the base constructor returns.
FISCAL_SUBFRMNFe_PROPRIO_SAIDA::FISCAL_SUBFRMNFe_PROPRIO_SAIDA() : NfeViewer({Kind::OwnOutgoing, screenMember(), pageControls(), statement, recordBindings}) {
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), this);
    GRIDDADOS->setVisible(false);

    // These helpers and the conditions built from them capture by value. The plan keeps them
    // beyond the end of this constructor, so capturing the local lambdas by reference would leave
    // dangling references. Because they read the labels each time they are called, one plan serves
    // every document loaded later.
    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    const auto number = [text](const char* n) { return parse::whole(text(n)); };
    // An empty label, text that is no number and a plain 0 all mean that there is no billing,
    // which takes away the whole financial tab and the pages inside it.
    const auto billed = [number] { return number("LBLnFat").value_or(0) != 0; };
    const auto never = [] { return false; };
    // Each row gives a tab, a page index, the widgets for that page, a condition and a loader.
    // Several rows may name the same page: TABFIN page 2 has three, so that with billing
    // "PARCELADO" brings the instalment frame and other texts, an empty one included, bring the
    // due-date frame. The two tests must stay exact opposites, or both frames or neither would
    // appear. The closing list names frames that no row places; EXIBIR_TELA_TRANSPORTE switches
    // two of them.
    planPages(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, [this] { return FLAG_REFNFE == QLatin1String("S"); },
             [this] { references::CARREGAR_GRIDRefDF(this, nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")))); }},
            {TABDADOS, 2, {f("FRADADOSNFe_DETALHES")}, {}, {}},
            // Correction letters are never shown here.
            {TABDADOS, 3, {f("FRACCE"), f("FRACCe_CARTAS")}, never, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMX")}, {}, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_RELFAT")}, {}, [this, number] {
                 // A document outside any billing has no NR_FAT, so the grid is not queried and
                 // the frame shows just its label.
                 if (number("LBLNR_FAT").value_or(0) != 0) CARREGAR_GRIDARQRELFAT();
             }},
            {TABPRENOTA, 3, {f("FRAPRENOTA_ARQLF")}, {}, {}},
            {TABPRENOTA, 4, {f("FRAPRENOTA_ARQSF")}, [text] { return !text("LBLnAEF").isEmpty(); }, [this] { CARREGAR_GRIDFISCAL_ARQSF(); }},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 3, {TABPRODUTO}, {}, {}},
            {TABPRODUTO, 0, {f("FRAPRODUTOS_ARQPEDIDO")}, {}, [this, text] {
                 // The items are read once for both of their grids (the "RelNota" page's too).
                 const RmxDocumentItems items = CARREGAR_GRIDS_ITENS_NOTA(GRIDPEDIDO, GRIDRELNOTA, nfegrids::key(text("LBLNR_FISCAL")));
                 // Both figures come from the single item read above: the total quantity may have
                 // decimals and is formatted as a number, while the count is a plain whole number.
                 setCap(QStringLiteral("LBLQTDEITEM"), gridtable::moneyText(items.quantity, gridtable::Fmt::Number));
                 setCap(QStringLiteral("LBLITEM"), QString::number(items.count));
                 // The RMX type chooses which loader fills the related data: 1 and 2 share one, 5
                 // has another, and for other types or an empty label nothing is loaded. The type
                 // label is filled by MOSTRAR_DADOS, so the choice follows the record on display.
                 const std::optional<qint64> kind = parse::whole(text("LBLIDtRMX"));
                 if (kind == 1 || kind == 2) CARREGAR_GRID_ITENS_RMX(GRIDRELDADOS, nfegrids::key(text("LBLRMX")));
                 else if (kind == 5)
                     proc(QStringLiteral("CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO"),
                          [this, text] { shipping::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, false, nfegrids::key(text("LBLRMX"))); });
             }},
            {TABPRODUTO, 1, {f("FRAPRODUTOS_RELNOTA")}, {}, {}},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFIN}, billed, {}},
            {TABFIN, 0, {f("FRAFIN_RECEITA")}, billed, {}},
            {TABFIN, 1, {f("FRAFIN_VALORES")}, billed, {}},
            {TABFIN, 2, {f("FRAFIN_PAGTO"), f("FRAOPFI_OPERACAO")}, billed, [this] { CARREGAR_GRIDPAGAMENTO(); }},
            {TABFIN, 2, {f("FRAOPFI_PARCELA")}, [billed, text] { return billed() && text("LBLTIPO_OPFI") == QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 2, {f("FRAOPFI_VENCTO")}, [billed, text] { return billed() && text("LBLTIPO_OPFI") != QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 3, {f("FRAFIN_DETPAGTO")}, billed, [this, text] {
                 // Without a receivable number there is nothing to look payments up by, so the
                 // grid is left alone.
                 if (!text("LBLNR_RECEITA").isEmpty()) CARREGAR_GRID_PAGAMENTOS(GRIDINFOPag, nfegrids::key(text("LBLNR_RECEITA")));
             }},
            {TABFIN, 4, {f("FRAFIN_OCC_SEL")}, billed, {}},
            {TABFIN, 4, {f("FRAFIN_OCC")}, never, {}},
            {TABGERAL, 6, {f("FRAINDUSTRIA")}, [text] { return parse::whole(text("LBLPRNF")) == 7; }, [this, number] {
                 // The viewer holds the document's number on its label only.
                 const auto nrFiscal = number("LBLNR_FISCAL");
                 // The number is read once and copied into both lambdas, so the labour and the
                 // input grids are loaded for the same document.
                 proc(QStringLiteral("CARREGAR_GRIDMAODEOBRA"), [this, nrFiscal] { industry::CARREGAR_GRIDMAODEOBRA(this, nrFiscal); });
                 proc(QStringLiteral("CARREGAR_GRIDPEDIDO_INSUMO"), [this, nrFiscal] { industry::CARREGAR_GRIDPEDIDO_INSUMO(this, nrFiscal); });
             }},
            {TABGERAL, 7, {f("FRAEXIBIR_TRANSPORTE_CTRLS"), GRIDESPECIEVOL}, {}, [this, text] {
                 // The frames are set before the volumes are loaded, so they already match the
                 // record's freight mode and control type.
                 EXIBIR_TELA_TRANSPORTE();
                 volumes::Keys k;
                 k.protocol = volumes::Protocol::Rmx;
                 // The transport number and the packaging come from members, not labels, because
                 // MOSTRAR_DADOS stores them straight from the row. Both are 0 when the record
                 // could not be read.
                 k.transport = nfegrids::key(ID_TRANSPORTE);
                 k.packaging = TIPO_EMBALAGEM;
                 k.number = nfegrids::key(text("LBLRMX"));
                 k.rmxType = parse::whole(text("LBLIDtRMX"));
                 // The key set is captured by value, so the loader works on its own copy and does
                 // not depend on this local.
                 proc(QStringLiteral("CARREGAR_GRIDESPECIEVOL"), [this, k] { volumes::CARREGAR_GRIDESPECIEVOL(this, k); });
             }},
            {TABGERAL, 8, {f("FRADADOSAD")}, {}, {}},
            {TABGERAL, 9, {f("FRACONTROLE")}, [number] { return number("LBLSPK").value_or(0) >= 572; }, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRATRANSPORTADORA"), f("FRACOLETA")});
}

// Loads the document whose number stands in LBLNR_FISCAL and then names both parties. The steps
// build on each other: the members are reset, the record fills the labels, and the party lookup
// uses the labels just filled.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A load keeps nothing of an earlier document.
        FLAG_REFNFE = QStringLiteral("N");
        // The resets come ahead of the early returns, so a load that finds no key or no record
        // leaves zeros and "N" behind. Without that, the transport page would query the volumes of
        // the previous document.
        ID_TRANSPORTE = 0;
        TIPO_EMBALAGEM = 0;
        unlockEmission();
        const auto key = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
        if (!key) return;
        // The callback picks up the columns that page conditions and loaders need as members. A
        // null refnfe leaves the "N" set above, which keeps the references page away; "S" brings
        // it in.
        const bool found = readRecord({*key}, [this](const db::Recordset& rs) {
            if (!rs[QStringLiteral("refnfe")].isNull()) FLAG_REFNFE = rs[QStringLiteral("refnfe")].toString();
            ID_TRANSPORTE = qint32(rs[QStringLiteral("IDTransp")].toLong());
            TIPO_EMBALAGEM = qint16(rs[QStringLiteral("IDtEMB")].toInt());
        });
        // The customer's code is tested after the read because the read is what fills the label.
        // Stopping here skips the issuer block as well as the recipient's.
        if (!found || cap(QStringLiteral("LBLCRS")).isEmpty()) return;
        const parties::Named p = parties::nameOf(cap(QStringLiteral("LBLIDtRS")), cap(QStringLiteral("LBLCRS")));
        // An unknown party leaves the recipient block as it is, without a message. A found party
        // without a kind text keeps the present kind caption, but a null legal name is written as
        // an empty text.
        if (p.status == parties::Named::Status::Found) {
            if (!p.kindText.isEmpty()) setCap(QStringLiteral("LBLTIPO_RS_Dest"), p.kindText);
            setCap(QStringLiteral("LBLDESTINATARIO"), p.legalNameNull ? QString() : p.name());
        }
        // The issuer is the company running the program.
        setCap(QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
        // The issuer is taken from the login data and not from the register, so it is filled even
        // when the recipient was not found.
        setCap(QStringLiteral("LBLEMITENTE"), login::context().companyName);
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDPAGAMENTO() {
    proc(QStringLiteral("CARREGAR_GRIDPAGAMENTO"), [this] {
        // nfeProprioSaida() selects this viewer's variant of a shared loader, and the receivable
        // number is read from its label at the time of the call. The billing relation grid below
        // works the same way with the billing number.
        instalments::CARREGAR_GRIDPAGAMENTO(this, instalments::nfeProprioSaida(), nfegrids::key(cap(QStringLiteral("LBLNR_RECEITA"))));
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDARQRELFAT() {
    proc(QStringLiteral("CARREGAR_GRIDARQRELFAT"), [this] {
        billingrel::CARREGAR_GRIDARQRELFAT(this, billingrel::nfeProprioSaida(), parse::whole(cap(QStringLiteral("LBLNR_FAT"))));
    });
}

void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::CARREGAR_GRIDFISCAL_ARQSF() {
    proc(QStringLiteral("CARREGAR_GRIDFISCAL_ARQSF"), [this] {
        // The last argument says whether the document is outgoing. It is true for tpNF 1 alone; a
        // 0, an empty label or unreadable text passes false.
        bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(this, nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL"))), parse::whole(cap(QStringLiteral("LBLtpNF"))) == 1);
    });
}

// Adjusts the transport frames to the loaded record. It is called from the loader of the transport
// page and reads the freight mode and control type from their labels.
void FISCAL_SUBFRMNFe_PROPRIO_SAIDA::EXIBIR_TELA_TRANSPORTE() {
    proc(QStringLiteral("EXIBIR_TELA_TRANSPORTE"), [this] {
        // The collection frame is hidden first because the instance is reused: after a document of
        // control type 3, the frame would otherwise stay up for the next one.
        control<QWidget>(QStringLiteral("FRACOLETA"))->setVisible(false);
        widget(QStringLiteral("LBLTRANSPORTADORA"))->setVisible(true);
        widget(QStringLiteral("LBLcTP"))->setVisible(true);
        const auto mode = parse::whole(cap(QStringLiteral("LBLMODFRETE")));
        if (!mode) return;
        // Modality 9: the document has no transport.
        if (*mode != 9) control<QWidget>(QStringLiteral("FRATRANSPORTADORA"))->setVisible(true);
        // The collection frame depends on the control type and not on the freight mode. With mode
        // 0 and type 3 both frames are shown; with mode 0 and type 2 just the carrier's frame is.
        if (parse::whole(cap(QStringLiteral("LBLIDtCTRLS"))) == 3) control<QWidget>(QStringLiteral("FRACOLETA"))->setVisible(true);
    });
}
