/*
 * Supplies a shared NF-e viewer with everything it needs to show one incoming note that the
 * company issued itself: screen identity, controls, SQL, column bindings and a plan of tab pages.
 * MOSTRAR_DADOS picks the key, reads the row into the captions and keeps a few ids in members. The
 * plan's conditions and loaders then work from those captions and members rather than from the
 * row. A renamed label or a dropped binding can therefore hide a page or leave a grid without its
 * key, with no error when compiling. The transport page goes further and shows or hides its own
 * controls each time it is loaded.
 */
#include "fiscal/FISCAL_SUBFRMNFe_PROPRIO_ENTRADA.h"
#include "common/step/Parse.h"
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

TESRON_REGISTER_FORM(FISCAL_SUBFRMNFe_PROPRIO_ENTRADA)

namespace {

using namespace detailcontrols;
using nfeview::amount;
using nfeview::plain;
using viewer::Binding;

// The name repeats that of the registered form class, so the two should be renamed together.
viewer::Member screenMember() {
    viewer::Member m;
    m.name = QStringLiteral("FISCAL_SUBFRMNFe_PROPRIO_ENTRADA");
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL NFe  -DE EMISSÃO PROPRIA-ENTRADA");
    m.title = QStringLiteral("DETALHE NFe PROPRIO-ENTRADA");
    m.formCode = 545;
    m.prc = QStringLiteral("93010");
    m.pke = QStringLiteral("879");
    m.context = QStringLiteral("DETALHE NFe-NFe PROPRIA");
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::Number | fiscalkeys::Document::DirectionField | fiscalkeys::Document::Record);
    m.cleared = {QStringLiteral("LBLCRS"), QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLPRNF"),
                 QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    m.buttons = NfeViewer::buttons(viewer::ScreenButton::Shows::RecordWithProcess, false);
    return m;
}

// One row by the record's own number or, without one, by its NF-e number: the first of each
// row behind it by key (the NF-e, entry link, reference, transport, volume, collection,
// purchase, receipt, order link and write-off).
QString statementOver(const QString& key) {
    using namespace nfesql;
    // key becomes part of the SQL text through arg(), so it must be a column name fixed in the
    // code; the value itself is bound to the question mark. arg() applies to the last literal
    // only, not to the whole text. A join may use only aliases joined before it: T2 needs T from
    // Transport, FR1 needs FR from Purchase and UX1 needs L from Receipt, so the pieces cannot be
    // reordered freely. CUS, DT_EM and HR_EM exist in A, B and L, hence the aliases ending in _NFe
    // and _RMR that keep them apart.
    return QStringLiteral(
               "SELECT A.nAEF, A.CFOP, A.NR_FISCAL, A.PRNF, A.IDtPRNF, A.TLDF, A.OFE, A.IDtRS, A.CRS, A.CMZ, A.tpNF, A.IDF_EM, A.IDmDF, A.IDsitDF,"
               " A.serie, A.DT_LDF, A.DT_VDF, A.CNOP, A.Versao, A.indPag, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.idDest, A.tpImp, A.tpEmis, A.tpAmb,"
               " A.finNFe, A.indFinal, A.indPres, A.procEmi, A.verProc, ") +
           parts({Totals}) +
           QStringLiteral(
               ", A.CUS, A.DT_EM, A.HR_EM, A.SPK,"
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
               " UX1.NOME AS NOME_RMR, Z.STATUS") +
           parts({Book, OwnNfe, EntryLink, AdditionalData, OrderReference, Transport, Volume}) +
           QStringLiteral(
               " LEFT JOIN fiscal_arqlf_transp_ctrlr T2 ON T2.ID = (SELECT MIN(XT2.ID) FROM fiscal_arqlf_transp_ctrlr XT2"
               " WHERE XT2.IDTransp = T.IDTransp AND XT2.SIT_REG = 'E')"
               " LEFT JOIN vizor_ctrls_idtipo T3 ON T3.IDtCTRLS = T2.IDtCTRLR"
               " LEFT JOIN vizor_ctrls_ttcm T4 ON T4.TTCM = T2.TTCM") +
           parts({NfeCodes, Packaging, Purchase}) +
           QStringLiteral(
               " LEFT JOIN COMPRA_PCFOR_OCF FR1 ON FR1.ID = (SELECT MIN(XFR1.ID) FROM COMPRA_PCFOR_OCF XFR1 WHERE XFR1.NR_OCF = FR.NR_OCF AND XFR1.SIT_REG = 'E')") +
           parts({OrderWriteOff}) +
           QStringLiteral(
               " LEFT JOIN compraztr_idtipo FTC ON FTC.IDtAQMerc = FD.IDtAQMerc"
               " LEFT JOIN ESTOQUEZTR_TIPO FTE ON FTE.TE = FD.TE") +
           parts({Expense}) + QStringLiteral(" LEFT JOIN fin_despesa_idtipo D1A ON D1A.IDtDESPESA = D1.IDtDESPESA") +
           parts({ExpensePayment, BookCodes, PreNote, Nature, Freight, Receipt}) + QStringLiteral(" LEFT JOIN SIS_SRS_USUARIO UX1 ON UX1.CUS = L.CUS") +
           parts({Status}) +
           QStringLiteral(" WHERE A.SIT_REG = 'E' AND %1 = ?").arg(key);
}

// Pairs the row's columns with the controls that pageControls() creates. Several captions are read
// again later as keys or conditions, so a binding here can matter beyond what the user sees.
QList<Binding> recordBindings() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // The "0" stands in for a null column, so the caption is not left blank. Code that tests such
    // a caption with isEmpty() will see it as filled.
    const auto zeroWhenNull = [](const QString& control, const QString& column) {
        return Binding{control, column, viewer::Format::Plain, QStringLiteral("0"), {}, {}};
    };
    QList<Binding> b = nfeview::identification();
    b << nfeview::ownStages() << nfeview::preNote() << plain(s("LBLRMR"), s("RMR"));
    // The RMR's own user, date and time.
    Binding rmr = plain(s("LBLFC_DT_HR_EM_RMR"), s("CF_RMR"));
    // The stamp needs three columns, which a plain binding cannot give, so compose builds the text
    // from the whole row. The name comes from UX1, the user joined on the receipt's own CUS, and
    // not from the user who issued the note.
    rmr.compose = [](const db::Recordset& row) {
        return stageStamp(row[QStringLiteral("NOME_RMR")].value(), row[QStringLiteral("DT_RMR")].value(), row[QStringLiteral("HR_RMR")].value());
    };
    Binding received = plain(s("LBLDT_HR_EM_RMERC"), s("DT_EDF"));
    // The hour is optional: with HR_EDF null only the date is shown, without a dangling " - ".
    // With both, the text is the date, " - " and the time.
    received.compose = [](const db::Recordset& row) {
        const QString date = stampDate(row[QStringLiteral("DT_EDF")].value());
        return row[QStringLiteral("HR_EDF")].isNull() ? date : date + QStringLiteral(" - ") + stampTime(row[QStringLiteral("HR_EDF")].value());
    };
    b << rmr << viewer::codeText(s("LBLIDtRMR"), s("IDtRMR"), s("LBLTIPO_RMR"), s("TIPO_RMR"))
      << nfeview::textOf(s("LBLTIPO_PROTOCOLO"), s("TIPO_PROTOCOLO"), s("IDtPSS")) << received
      << nfeview::textOf(s("LBLSITUACAO_RMERC"), s("SITUACAO_RMERC"), s("SitRmerc"))
      << viewer::codeText(s("LBLIDtRMERC"), s("IDtRMERC"), s("LBLTIPO_RMERC"), s("TIPO_RMERC")) << plain(s("LBLOBSERV_RMERC"), s("OBSERVACAO"));
    // IDF_EM is bound twice, once as the raw code and once as fixed wording, so a row with "0"
    // fills LBLIDENTIFICAO_EMISSOR with "0- Emissão própria".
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
    // MOSTRAR_DADOS reads LBLIDtRS and LBLCRS back to look up the issuer's name, so both must hold
    // the bare code and no added text.
    b << zeroWhenNull(s("LBLIDtRS"), s("IDtRS")) << zeroWhenNull(s("LBLCRS"), s("CRS")) << zeroWhenNull(s("LBLCMZ"), s("CMZ"));
    b << nfeview::totals(s("vTotIImport"));
    // LBLnLDesp also decides whether the finance pages are offered: the constructor's expense test
    // is true only when this caption is not empty. LBLNR_DESPESA is likewise the key for both
    // payment grids. Some columns feed two labels, such as vDESPESA for LBLvTotValor and LBLvLiq.
    // LBLvDesc reads Vdesc_Despesa, the alias given to the expense's own discount so that it is
    // not taken for the note's vTotDESC.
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
    // When IDbxOCF is 3 the label stays empty, because the plan then offers the grid of orders in
    // FRAFIN_OCF instead of this single order. Otherwise the item is added if there is one: order
    // 4500 with item 7 reads "4500 - ITEM 007", and with a null item just "4500".
    order.compose = [](const db::Recordset& row) {
        if (row[QStringLiteral("IDbxOCF")].toInt() == 3) return QString();
        const QString o = row[QStringLiteral("ORDEM_COMPRA")].toString();
        return row[QStringLiteral("ITEM")].isNull() ? o : o + QStringLiteral(" - ITEM ") + nfegrids::zeroPadded(row[QStringLiteral("ITEM")], 3);
    };
    b << order;
    b << zeroWhenNull(s("LBLNR_PCFOR"), s("NR_PCFOR")) << zeroWhenNull(s("LBLnCPRA"), s("nCPRA"))
      << nfeview::textOf(s("LBLNOME_AQUISICAO"), s("NOME_AQUISICAO"), s("IDtAQMerc")) << nfeview::textOf(s("LBLNOME_ESTOQUE"), s("NOME_ESTOQUE"), s("TE"));
    // MOSTRAR_OBJETO_TRANSPORTE parses LBLMODFRETE and LBLIDtCTRLR as whole numbers to choose what
    // to show, so the description belongs in the second label of each pair and never in the first.
    b << viewer::codeText(s("LBLMODFRETE"), s("ModFrete"), s("LBLMODALIDADE_FRETE"), s("MODALIDADE_FRETE"))
      << viewer::codeText(s("LBLIDtCTRLR"), s("IDtCTRLR"), s("LBLTIPO_CTRLR"), s("TIPO_CTRLR"))
      << viewer::codeText(s("LBLcFRETE"), s("cFRETE"), s("LBLNOME_FRETE"), s("NOME_FRETE"))
      << nfeview::textOf(s("LBLTRANSPORTADORA"), s("TRANSPORTADORA"), s("cTP")) << nfeview::textOf(s("LBLTIPO_COLETA"), s("TIPO_COLETA"), s("TTCM"))
      << nfeview::textOf(s("LBLTIPO_EMB"), s("TIPO_EMB"), s("IDtEMB")) << plain(s("LBLQTD_VOL"), s("QTD_VOL"));
    b << plain(s("LBLinfAdFisco"), s("infAdFisco")) << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    // The constructor's condition for the FRACONTROLE page compares LBLSPK with 572. A caption
    // that is not a number counts as 0 there, which keeps the page back.
    b << viewer::codeText(s("LBLSPK"), s("SPK"), s("LBLSTATUS_VANTORIS"), s("STATUS"), s("0"));
    return b;
}

// What the pages show.
QList<Control> pageControls() {
    // Lists the controls by name and parent frame. The same names are used by recordBindings() to
    // fill them and by the constructor to place the frames on pages, so a rename has to be made in
    // all three.
    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    v << grid(QStringLiteral("FRADADOSNFe_DETALHES"),
              {{QStringLiteral("HORA DE EMISSÃO DA NOTA FISCAL -DATA E HORA"), QStringLiteral("LBLNFe_EMITIDAPOR")},
               {QStringLiteral("LIBERADA POR -DATA E HORA"), QStringLiteral("LBLNFe_LIBERADAPOR")},
               {QStringLiteral("REGISTRADA POR -DATA E HORA"), QStringLiteral("LBLNFe_REGISTRADAPOR")}},
              1, 120, 300, 8000);
    v << nfelayout::preNote(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    v << nfelayout::receipt(QStringLiteral("FRAPRENOTA_RMR"), QStringLiteral("FRAPRENOTA_RMERC"));
    // The label name passed here is the one that recordBindings() fills with the issuer wording
    // for IDF_EM.
    v << nfelayout::book(QStringLiteral("FRAPRENOTA_ARQLF"), QStringLiteral("LBLIDENTIFICAO_EMISSOR"))
      << nfelayout::bookkeeping(QStringLiteral("FRAPRENOTA_ARQSF"));
    // Neither name on this frame comes straight from a column: MOSTRAR_DADOS looks up the issuer
    // by its kind and code, and takes the recipient from the login context.
    v << nfelayout::parties(QStringLiteral("FRADESTINATARIO"), QStringLiteral("EMITENTE "), QStringLiteral("DESTINATARIO"));
    v << nfeviewers::itemSelection(QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), QStringLiteral("FRAPRODUTOSEL"));
    v << nfelayout::totals(QStringLiteral("FRAFISCAL"));
    v << grid(QStringLiteral("FRAFIN_DESPESA"),
              {{QStringLiteral("NR DESPESA"), QStringLiteral("LBLNR_DESPESA")}, {QStringLiteral("nLDesp"), QStringLiteral("LBLnLDesp")},
               {QStringLiteral("TIPO DE DESPESA"), QStringLiteral("LBLDESPESA")}},
              3, 120, 300, 3000)
      << Control{K::Field, QStringLiteral("LBLIDtDespesa"), QStringLiteral("FRAFIN_DESPESA"), 120, 1100, 900, 300};
    v << nfelayout::values(QStringLiteral("FRAFIN_VALORES"));
    // The instalment and due-date frames are created together, but the plan offers only one of
    // them at a time, depending on LBLTIPO_OPFI.
    v << nfelayout::payment(QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAFIN_PAGTO"))
      << Control{K::Field, QStringLiteral("LBLindPag"), QStringLiteral("FRAFIN_PAGTO"), 120, 3000, 600, 300}
      << Control{K::Field, QStringLiteral("LBLtPag"), QStringLiteral("FRAFIN_PAGTO"), 840, 3000, 600, 300};
    // Holds the single order shown when IDbxOCF is not 3; it shares its tab page with FRAFIN_OCF,
    // which lists several.
    v << captioned(QStringLiteral("FRAFIN_OCF_SEL"), QStringLiteral("ORDEM COMPRA"), QStringLiteral("LBLOCF"), 120, 300, 6000);
    v << grid(QStringLiteral("FRACOMPRA_AQUISICAO"),
              {{QStringLiteral("PCFOR"), QStringLiteral("LBLNR_PCFOR")}, {QStringLiteral("TIPO DE ESTOQUE"), QStringLiteral("LBLNOME_ESTOQUE")},
               {QStringLiteral("NR COMPRA"), QStringLiteral("LBLnCPRA")}, {QStringLiteral("TIPO DE COMPRA"), QStringLiteral("LBLNOME_AQUISICAO")}},
              2, 120, 300, 5300);
    // The parent decides what hides together. The carrier's labels lie in FRATRANSPORTADORA and
    // vanish with it, while BTTRANSPORTE lies directly in FRATRANSPORTE and the collection type
    // has a frame of its own. That is why MOSTRAR_OBJETO_TRANSPORTE has to switch those two
    // separately.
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
    return v;
}

} // namespace

// Both texts are built once and differ only in the column compared in the WHERE clause, so the
// same bindings serve either. With byRecord the value must be an NR_FISCAL, without it an NR_DF.
// The second form filters on the joined NF-e row B, so a record that has no such row cannot be
// found that way.
QString FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::statement(bool byRecord) {
    static const QString own = statementOver(QStringLiteral("A.NR_FISCAL")), byNumber = statementOver(QStringLiteral("B.NR_DF"));
    return byRecord ? own : byNumber;
}

// The base class receives the control list first, and the body then looks those controls up by
// name, so the plan can only be written here and not in the initialiser. The statement handed over
// by default is the one keyed by the record's own number; MOSTRAR_DADOS passes its own choice when
// it reads.
FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::FISCAL_SUBFRMNFe_PROPRIO_ENTRADA()
    : NfeViewer({Kind::OwnIncoming, screenMember(), pageControls(), [] { return statement(true); }, recordBindings}) {
    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    // The caption is read when a condition or loader runs, not while the plan is being built. The
    // lambdas below copy this helper, which carries the form's pointer, so they see the values of
    // the document then on screen.
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    const auto expense = [text] { return !text("LBLnLDesp").isEmpty(); };
    const auto never = [] { return false; };
    // An entry gives the strip, the page, its contents, a condition and a loader, with {} where
    // there is no condition or loader. The same page may appear in several entries, as page 2 of
    // TABFIN does, so that frames sharing one page can each have their own condition.
    planPages(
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
                 // The last argument is true only when LBLtpNF parses to 1; an empty or unreadable
                 // caption gives false.
                 proc(QStringLiteral("CARREGAR_GRIDFISCAL_ARQSF"), [this, text] {
                     bookkeeping::CARREGAR_GRIDFISCAL_ARQSF(this, nfegrids::key(text("LBLNR_FISCAL")), parse::whole(text("LBLtpNF")) == 1);
                 });
             }},
            {TABGERAL, 2, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 3, {TABPRODUTO}, {}, {}},
            {TABPRODUTO, 0, {f("FRAPRODUTOS_ARQPEDIDO")}, {}, [this, text] {
                 // The order items load for any kind of receipt; only the second grid depends on
                 // the kind.
                 proc(QStringLiteral("CARREGAR_GRIDPEDIDO"),
                      [this, text] { nfeviewers::loadItems(this, items::incomingOrderGrid(), nfegrids::key(text("LBLNR_FISCAL"))); });
                 // The receipt kind picks the loader for the second grid: 1 and 2 take the service
                 // one, 7 and 8 the acquisition one. For any other kind, such as 3, or for an
                 // empty caption, neither runs.
                 const std::optional<qint64> kind = parse::whole(text("LBLIDtRMERC"));
                 if (kind == 1 || kind == 2) receipt::CARREGAR_GRIDRMRRELDADOS_SERVICO(this);
                 else if (kind == 7 || kind == 8) receipt::CARREGAR_GRIDRMRRELDADOS_AQUISICAO(this);
             }},
            {TABPRODUTO, 1, {f("FRAPRODUTOS_RELNOTA")}, {}, [this, text] {
                 // Without a record number there is nothing to list, so the loader leaves the grid
                 // alone rather than pass on an empty key.
                 if (!text("LBLNR_FISCAL").isEmpty()) CARREGAR_GRID_ITENS_NOTA(GRIDRELNOTA, nfegrids::key(text("LBLNR_FISCAL")));
             }},
            {TABGERAL, 4, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 5, {TABFIN}, expense, {}},
            {TABFIN, 0, {f("FRAFIN_DESPESA")}, expense, {}},
            {TABFIN, 1, {f("FRAFIN_VALORES")}, expense, {}},
            {TABFIN, 2, {f("FRAFIN_PAGTO"), f("FRAOPFI_OPERACAO")}, expense, [this, text] {
                 // Page 2 is shared with the two entries that follow, whose conditions exclude
                 // each other. When LBLTIPO_OPFI is exactly "PARCELADO" the instalment frame is
                 // offered, and with any other text, an empty one included, the due-date frame.
                 proc(QStringLiteral("CARREGAR_GRIDPAGAMENTO"), [this, text] { expenses::CARREGAR_GRIDPAGAMENTO(this, nfegrids::key(text("LBLNR_DESPESA"))); });
             }},
            {TABFIN, 2, {f("FRAOPFI_PARCELA")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") == QLatin1String("PARCELADO"); }, {}},
            {TABFIN, 2, {f("FRAOPFI_VENCTO")}, [expense, text] { return expense() && text("LBLTIPO_OPFI") != QLatin1String("PARCELADO"); }, {}},
            // The payment detail lists how each instalment of the document's expense was paid.
            {TABFIN, 3, {f("FRAFIN_DETPAGTO")}, expense, [this, text] {
                 CARREGAR_GRID_PAGAMENTOS(GRIDINFOPag, expenseInstalments(), nfegrids::key(text("LBLNR_DESPESA")));
             }},
            {TABFIN, 4, {f("FRAFIN_OCF")}, [this, expense] { return expense() && IDBXOCF_DOCUMENTO == 3; }, [this, text] {
                 // This entry and the next are alternatives for page 4. With IDBXOCF_DOCUMENTO at
                 // 3 the orders are listed by receipt number, and with any other value the single
                 // order in LBLOCF is shown. The member is read when the condition runs, so it
                 // must have been set by MOSTRAR_DADOS; its cleared value 0 selects the single
                 // order.
                 proc(QStringLiteral("CARREGAR_GRIDFIN_OCF_RELACAO"), [this, text] { orders::CARREGAR_GRIDFIN_OCF_RELACAO(this, nfegrids::key(text("LBLRMR"))); });
             }},
            {TABFIN, 4, {f("FRAFIN_OCF_SEL")}, [this, expense] { return expense() && IDBXOCF_DOCUMENTO != 3; }, {}},
            {TABGERAL, 6, {TABCOMPRA}, [text] { return !text("LBLnCPRA").isEmpty(); }, {}},
            {TABCOMPRA, 0, {f("FRACOMPRA_AQUISICAO")}, [text] { return !text("LBLnCPRA").isEmpty(); }, {}},
            {TABCOMPRA, 1, {f("FRACOMPRA_PCFOR")}, [text] { return !text("LBLnCPRA").isEmpty(); }, [this, text] {
                 // The page is offered by purchase number, but its grid is keyed by the receipt
                 // number in LBLRMR.
                 proc(QStringLiteral("CARREGAR_GRIDCOMPRA_PCFOR_RELACAO"),
                      [this, text] { orders::CARREGAR_GRIDCOMPRA_PCFOR_RELACAO(this, nfegrids::key(text("LBLRMR"))); });
             }},
            {TABGERAL, 7, {f("FRATRANSPORTE")}, {}, [this] { MOSTRAR_OBJETO_TRANSPORTE(); }},
            {TABGERAL, 8, {f("FRADADOSAD")}, {}, {}},
            {TABGERAL, 9, {f("FRACONTROLE")}, [text] { return parse::whole(text("LBLSPK")).value_or(0) >= 572; }, {}},
        },
        {f("FRAPRODUTOSEL"), f("FRATRANSPORTADORA"), f("FRACOLETA")});
}

// The order is fixed: clear the members, choose the key, read the row, then complete the names of
// the two parties. The name lookup depends on captions that the read fills in, so it cannot be
// moved up.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A load keeps nothing of an earlier document.
        CFOP_DOCUMENTO.clear();
        AAMM_NOTA.clear();
        // Zero means no transport, no packaging and no order write-off. It has to be reset before
        // the early return below, or the order and transport pages would go on working with the
        // previous document's ids.
        IDBXOCF_DOCUMENTO = IDTRANSP_DOCUMENTO = IDTEMB_DOCUMENTO = 0;
        unlockEmission();
        // The record the search resolved: by its own number, which one NF-e number of two series cannot name alone.
        const auto nr = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
        // LBLNR_DF is only the fallback; when both captions hold a number, LBLNR_FISCAL wins.
        const auto df = nfegrids::key(cap(QStringLiteral("LBLNR_DF")));
        // With neither number no query is run: the members stay cleared and the party captions set
        // further down are not touched.
        if (!nr && !df) return;
        // The value and the statement must be chosen by the same test. With NR_FISCAL 120 and
        // NR_DF 45 the read binds 120 against A.NR_FISCAL; with only 45 present it binds 45
        // against B.NR_DF. Mixing the two would compare one kind of number with the other column
        // and bring up a different document, or none.
        readRecord({nr ? *nr : *df}, [this](const db::Recordset& rs) {
            CFOP_DOCUMENTO = rs[QStringLiteral("CFOP")].toString();
            AAMM_NOTA = rs[QStringLiteral("AAMM")].toString();
            // Kept as a member because the order pages test it after the row is gone, and the
            // bindings only use it to blank LBLOCF.
            IDBXOCF_DOCUMENTO = rs[QStringLiteral("IDbxOCF")].toInt();
            // The id is narrowed to 32 bits to fit the member, so it must not exceed 2147483647.
            IDTRANSP_DOCUMENTO = qint32(rs[QStringLiteral("IDTransp")].toLong());
            IDTEMB_DOCUMENTO = rs[QStringLiteral("IDtEMB")].toInt();
        }, statement(bool(nr)));
        // An empty code skips the lookup. When the lookup does not report Found, the issuer
        // captions keep whatever they had, since nothing is written in that case.
        if (!cap(QStringLiteral("LBLCRS")).isEmpty()) {
            const parties::Named p = parties::nameOf(cap(QStringLiteral("LBLIDtRS")), cap(QStringLiteral("LBLCRS")));
            if (p.status == parties::Named::Status::Found) {
                // An empty kind text leaves the present caption in place instead of blanking it.
                if (!p.kindText.isEmpty()) setCap(QStringLiteral("LBLTIPO_RS_EMIT"), p.kindText);
                // A party that exists but has a null legal name gets an empty caption, and name()
                // is not used.
                setCap(QStringLiteral("LBLEMITENTE"), p.legalNameNull ? QString() : p.name());
            }
        }
        // The recipient is the company running the program.
        setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
        // The recipient does not come from the row, so it is written whether or not an issuer was
        // found.
        setCap(QStringLiteral("LBLDESTINATARIO"), login::context().companyName);
    });
}

// Starts from everything hidden and then reveals what the document calls for, so the result does
// not depend on what an earlier document left visible. It reads captions and members set by
// MOSTRAR_DADOS and must run after it.
void FISCAL_SUBFRMNFe_PROPRIO_ENTRADA::MOSTRAR_OBJETO_TRANSPORTE() {
    proc(QStringLiteral("MOSTRAR_OBJETO_TRANSPORTE"), [this] {
        control<QWidget>(QStringLiteral("FRATRANSPORTE"))->setVisible(true);
        for (const char* n : {"FRATRANSPORTADORA", "FRACOLETA", "LBLTRANSPORTADORA", "BTTRANSPORTE"}) widget(QString::fromLatin1(n))->setVisible(false);
        GRIDESPECIEVOL->setVisible(false);
        // An empty or unreadable mode is treated like 9: the function stops here with only the
        // outer frame visible and no volumes loaded. With mode 1, for example, it goes on to show
        // the carrier, the volume grid and the button.
        const auto mode = parse::whole(cap(QStringLiteral("LBLMODFRETE")));
        // Mode 9: the document has no transport.
        if (!mode || *mode == 9) return;
        widget(QStringLiteral("FRATRANSPORTADORA"))->setVisible(true);
        widget(QStringLiteral("LBLTRANSPORTADORA"))->setVisible(true);
        // The collection frame is the one part that depends on a second code. An empty LBLIDtCTRLR
        // does not equal 5, so the frame stays hidden.
        if (parse::whole(cap(QStringLiteral("LBLIDtCTRLR"))) == 5) widget(QStringLiteral("FRACOLETA"))->setVisible(true);
        GRIDESPECIEVOL->setVisible(true);
        widget(QStringLiteral("BTTRANSPORTE"))->setVisible(true);
        // The volume loader's keys come from two places: transport and packaging from the members
        // that MOSTRAR_DADOS saved, and the number from the LBLRMR caption. The protocol is set to
        // Rmr to match, because the number passed is a receipt number and not the note's own.
        volumes::Keys k;
        k.protocol = volumes::Protocol::Rmr;
        k.transport = nfegrids::key(IDTRANSP_DOCUMENTO);
        k.packaging = IDTEMB_DOCUMENTO;
        k.number = nfegrids::key(cap(QStringLiteral("LBLRMR")));
        volumes::CARREGAR_GRIDESPECIEVOL(this, k);
    });
}

