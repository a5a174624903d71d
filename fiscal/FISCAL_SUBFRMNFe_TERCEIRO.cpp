/*
 * Shows one NF-e received from a third party on a tabbed form, with its goods receipt, purchase,
 * expense and transport. The free functions give NfeViewer the screen, the statement, the bindings
 * and the controls; the constructor lays out the pages with their conditions and loaders.
 * MOSTRAR_DADOS reads the row by model and number, then names the parties and loads the order
 * grid, in that order because both later steps work from the labels. The status and the write-off
 * kind are also kept in members, which the page conditions consult.
 */
#include "fiscal/FISCAL_SUBFRMNFe_TERCEIRO.h"
#include "forms/ItemGridLoaders.h"
#include "common/LoginContext.h"
#include "common/PartyNames.h"
#include "common/StageStamp.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeFinanceGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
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

// Shown by MOSTRAR_RAZAO when the party's row is missing from the register.
const QString kNotFound = QStringLiteral("NÃO FOI SELECIONADO OS DADOS DA TABELA DE RAZAO SOCIAL !");

viewer::Member screenMember() {
    viewer::Member m;
    m.name = QStringLiteral("FISCAL_SUBFRMNFe_TERCEIRO");
    m.caption = QStringLiteral("CONSULTA - NOTA FISCAL NFe  -EMITIDAS POR TERCEIROS");
    m.title = QStringLiteral("DETALHE NFe TERCEIRO");
    m.formCode = 681;
    m.prc = QStringLiteral("93010");
    m.context = QStringLiteral("DETALHE NFe-NFe TERCEIRO");
    // The model is part of the key because statement() has a placeholder for it besides the record
    // number; MOSTRAR_DADOS skips the read when either is missing.
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::Record | fiscalkeys::Document::Model);
    // These presets stand for a document issued by a third party until a record supplies its own
    // values. With issuer "1", MOSTRAR_RAZAO puts the party in the issuer block whatever the
    // direction is.
    m.presets = {{QStringLiteral("LBLIDF_EM"), QStringLiteral("1")}, {QStringLiteral("LBLtpNF"), QStringLiteral("1")}};
    m.cleared = {QStringLiteral("LBLOPERACAO_FINANCEIRA"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLDESTINATARIO"), QStringLiteral("LBLSERIE")};
    m.buttons = NfeViewer::buttons(viewer::ScreenButton::Shows::Record, false);
    return m;
}

// One row over the bound model and NR_FISCAL: the first of each row behind it by key (the
// received NF-e, entry link, transport, purchase, goods receipt, write-off and XML entry).
QString statement() {
    using namespace nfesql;
    // The two placeholders are bound by position, the model first and NR_FISCAL second, so
    // MOSTRAR_DADOS must pass its values in that order. Related rows are LEFT JOINed and cut down
    // to the lowest ID where there may be several, which keeps the result at one row per document.
    // The order of the parts matters too: the XML entry V3 is found through A1.RMR from the entry
    // link, the order text OCF through FR from the purchase, and the user BUR through V3.
    return QStringLiteral(
               "SELECT A.NR_FISCAL, A.IDmDF, A.serie, A.tpNF, A.IDF_EM, A.IDsitDF, A.TLDF, A.OFE, A.PRNF, A.IDtPRNF, A.CNOP, A.nAEF, A.IDtRS,"
               " A.CRS AS cRS, A.CMZ AS cMZ, A.DT_LDF, A.DT_VDF, A.dEmi, A.dSaiEnt, A.hSaiEnt, A.Versao, A.verProc, A.procEmi, A.tpAmb, A.tpEmis,"
               " A.tpImp, A.finNFe, A.idDest, A.indFinal, A.indPres, ") +
           parts({Totals}) +
           QStringLiteral(
               ", A.SPK, A.CUS, A.DT_EM, A.HR_EM,"
               " AI.vTotIIMPORT, SF.IDtTLF, AE.AAMM, B.NR_DF, B.DT_DF, B2.CHAVE, B2.cDV, B2.cNF, A1.RMR, A2.infAdFisco, A2.infAdCpl,"
               " T.ModFrete, T.cFRETE, T.cTP, T7.INDICADOR_PRESENCA, T8.NOME_FINNFe, T9.DESTINO_OPERACAO, T10.TIPO_IMPRESSAO, T11.TIPODE_EMISSAONFe,"
               " FR.NR_OCF, OCF.OCF, FC.IDbxOCF, D.NR_DESPESA, D.vDESPESA, D.fOpfi, D.cMO, D.CFMO, D.DT_VCTO, D.Tpar, D.Opfi, D.pOpfi, D.vORIG,"
               " D.vDesc AS Vdesc_Despesa, D.vPag, D.vTroco, D1.nLDesp, D1.vTotServ, D1.vTotVda, D1.vTotLDesp, D1.DOCUMENTO,"
               " DM.MOEDA_ORIGINAL, OF0.OPERACAO_FINANCEIRA, OF1.tOPFI, OF1.FORMA_OPFI, OF2.TIPO_OPFI, OF3.PRAZO_OPFI,"
               " B1.IDtOFE, B1.OPERACAO_ESPECIFICA, B1A.TIPO_OFE, M.mDF, M.MODELO_FISCAL, MS.SITUACAO AS SIT_DOC, P.NOME_PRENOTA, P1.TIPO_PRENOTA,"
               " V.NATUREZA_OPERACAO, V1.LDF, V2.TIPO_TLF, V3.VNRXML, V3.DT_EM AS DT_XML, V3.HR_EM AS HR_XML, F1.MODALIDADE_FRETE, F2.NOME_FRETE,"
               " K.RAZAO_SOCIAL AS TRANSPORTADORA, L.IDtRMR, L.IDtPSS, L.IDtRMERC, L.SitRmerc, L.OBSERVACAO, L.DT_EDF, L.HR_EDF,"
               " L2.TIPO_PROTOCOLO, L1.TIPO_RMR, L4.TIPO_RMERC, L3.SITUACAO_RMERC, U.NOME AS NOME_RMR, BUR.NOME AS NOME_XML, Z.STATUS") +
           parts({Book}) +
           QStringLiteral(
               " LEFT JOIN FISCAL_ARQLF_NFe_TERCEIRO B ON B.ID = (SELECT MIN(XB.ID) FROM FISCAL_ARQLF_NFe_TERCEIRO XB WHERE XB.NR_FISCAL = A.NR_FISCAL)"
               " LEFT JOIN fiscal_arqlf_nfe_terceiro_chave B2 ON B2.IDdDFe = B.IDdDFe") +
           parts({EntryLink, AdditionalData, Transport, NfeCodes, Purchase}) + QStringLiteral(" LEFT JOIN FIN_OCF OCF ON OCF.NR_OCF = FR.NR_OCF") +
           parts({OrderWriteOff, Expense, ExpensePayment, BookCodes, PreNote, Nature}) +
           QStringLiteral(
               " LEFT JOIN FISCAL_ARQXML_ENTRADA V3 ON V3.ID = (SELECT MIN(XV3.ID) FROM FISCAL_ARQXML_ENTRADA XV3 WHERE XV3.RMR = A1.RMR AND XV3.SIT_REG = 'E')") +
           parts({Freight, Receipt}) +
           QStringLiteral(
               " LEFT JOIN SIS_SRS_USUARIO U ON U.CUS = A.CUS"
               " LEFT JOIN SIS_SRS_USUARIO BUR ON BUR.CUS = V3.CUS") +
           parts({Status}) + QStringLiteral(" WHERE A.SIT_REG = 'E' AND A.IDmDF = ? AND A.NR_FISCAL = ?");
}

// Pairs labels with the columns of statement(), by the names or aliases given there. Many label
// names match those of the outgoing viewer, so the shared layouts can be used, but the financial
// ones are filled from the expense instead of a receivable.
QList<Binding> recordBindings() {
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    QList<Binding> b = nfeview::identification();
    b << nfeview::preNote() << plain(s("LBLRMR"), s("RMR")) << plain(s("LBLOBSERV_RMERC"), s("OBSERVACAO"))
      << plain(s("LBLVNRXML"), s("VNRXML")) << plain(s("LBLnAEF"), s("nAEF")) << plain(s("LBLNR_DESPESA"), s("NR_DESPESA"))
      << plain(s("LBLnLDesp"), s("nLDesp")) << plain(s("LBLDOCUMENTO"), s("DOCUMENTO")) << plain(s("LBLinfAdFisco"), s("infAdFisco"))
      << plain(s("LBLinfAdCpl"), s("infAdCpl"));
    // codeText fills a pair of labels, code and description, while textOf fills the description
    // alone. Freight mode, freight account and carrier use the second form because the transport
    // page has no box for their codes.
    b << viewer::codeText(s("LBLOFE"), s("OFE"), s("LBLOPERACAO_ESPECIFICA"), s("OPERACAO_ESPECIFICA"))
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
    // The payment chain takes no column names, so the expense's payment columns must keep the
    // names it expects, such as OPERACAO_FINANCEIRA and TIPO_OPFI. The page plan also relies on it
    // for LBLTIPO_OPFI.
    b << nfeview::paymentChain();
    b << plain(s("LBLIDF_EM"), s("IDF_EM"))
      << nfeview::fixedText(s("LBLIDENTIFICA_EMITENTE"), s("IDF_EM"), {{s("0"), s("0- Emissão própria")}, {s("1"), s("1- Terceiros")}});
    b << nfeview::date(s("LBLDT_LDF"), s("DT_LDF")) << nfeview::date(s("LBLDT_VDF"), s("DT_VDF")) << nfeview::date(s("LBLdSaiEnt"), s("dSaiEnt"))
      << nfeview::time(s("LBLhSaiEnt"), s("hSaiEnt"));
    b << nfeview::totals(s("vTotIIMPORT"));
    // Labels named after billing show expense figures here: LBLvTotFat takes vTotLDesp, and
    // vDESPESA feeds both LBLvTotValor and LBLvLiq. The discount is read as Vdesc_Despesa, the
    // alias that separates it from the document's own totals.
    b << amount(s("LBLvTotServ"), s("vTotServ")) << amount(s("LBLvTotVda"), s("vTotVda")) << amount(s("LBLvTotFat"), s("vTotLDesp"))
      << amount(s("LBLvTotFRETE"), s("vTotFRETE")) << amount(s("LBLvTotSEGURO"), s("vTotSEGURO")) << amount(s("LBLvTotDESC"), s("vTotDESC"))
      << amount(s("LBLvTotOUTROS"), s("vTotOUTROS")) << amount(s("LBLvTotIPI"), s("vTotIPI")) << amount(s("LBLvTotIST"), s("vTotIST"))
      << amount(s("LBLvTotValor"), s("vDESPESA")) << amount(s("LBLvOrig"), s("vORIG")) << amount(s("LBLvDesc"), s("Vdesc_Despesa"), s("0.00"))
      << amount(s("LBLvTroco"), s("vTroco"), s("0.00")) << amount(s("LBLvLiq"), s("vDESPESA"), QString())
      << amount(s("LBLvPag"), s("vPag"), QString()) << nfeviewers::rate(s("LBLCFMO"), s("CFMO"));
    // Who made the record and when.
    Binding creator = plain(s("LBLFC_DT_HR_EM_RMR"), s("CUS"));
    // The stamp needs the user's name; when the user row is missing, the label is empty even if
    // the date and time are present.
    creator.compose = [](const db::Recordset& row) {
        return row[QStringLiteral("NOME_RMR")].isNull()
                   ? QString()
                   : stageStamp(row[QStringLiteral("NOME_RMR")].value(), row[QStringLiteral("DT_EM")].value(), row[QStringLiteral("HR_EM")].value());
    };
    Binding received = plain(s("LBLDT_HR_EM_RMERC"), s("DT_EDF"));
    // The time is optional: with HR_EDF the text is the date, " - " and the time, and without it
    // the date stands alone with no trailing dash.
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
    // The number and the text of the order use the same test, so they appear or vanish together.
    // The constructor's plan tests the same kind through IDbxOCF_NOTA: 3 brings FRAFIN_OCF, and
    // other kinds bring FRAFIN_OCF_SEL, the frame that holds these two labels. A change to the
    // rule has to be made in all of these places.
    order.compose = [](const db::Recordset& row) { return row[QStringLiteral("IDbxOCF")].toInt() == 3 ? QString() : row[QStringLiteral("NR_OCF")].toString(); };
    Binding orderText = nfeview::textOf(s("LBLORDEMCOMPRA"), s("OCF"), s("NR_OCF"));
    orderText.compose = [](const db::Recordset& row) { return row[QStringLiteral("IDbxOCF")].toInt() == 3 ? QString() : row[QStringLiteral("OCF")].toString(); };
    b << order << orderText << nfeview::textOf(s("LBLSTATUS_VANTORIS"), s("STATUS"), s("SPK"));
    return b;
}

// What the pages show.
QList<Control> pageControls() {
    // Builds the control list; every control names its parent frame. The labels must match
    // recordBindings and the frames must match the page plan, as both find them by name.
    QList<Control> v = nfelayout::identification(QStringLiteral("FRADADOSNFe_NFe"));
    v << grid(QStringLiteral("FRACCE"),
              {{QStringLiteral("nCCe"), QStringLiteral("LBLnCCe")}, {QStringLiteral("Carta de Correção"), QStringLiteral("LBLCARTA_CORRECAO")},
               {QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_CARTACORRECAO")}},
              3, 120, 300, 3500);
    v << nfelayout::preNote(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    // The goods receipt is spread over two frames, which the plan puts on separate pages. Neither
    // page has a condition, so they remain under status 554.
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
    // As in the outgoing viewer, the instalment and due-date frames are both built, and the plan
    // shows the one that fits the payment type.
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
    return v;
}

} // namespace

// The first two descriptions are evaluated here, while statement and recordBindings are handed
// over as functions. The frames looked up by f() must exist once the base constructor has
// finished, because the plan takes pointers to them.
FISCAL_SUBFRMNFe_TERCEIRO::FISCAL_SUBFRMNFe_TERCEIRO() : NfeViewer({Kind::Received, screenMember(), pageControls(), statement, recordBindings}) {
    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    // Status 554 shows the identification, the pre-note and the parties only.
    const auto other = [this] { return SPK_NOTA != 554; };
    // Builds on the status test, so status 554 hides the expense even if the document has one. The
    // stricter conditions below add the payment type or the write-off kind to it.
    const auto expense = [other, text] { return other() && !text("LBLnLDesp").isEmpty(); };
    const auto never = [] { return false; };
    // Page 5 of the main tab is listed twice on purpose: the first row keeps the page present for
    // every status but 554, and the second fills it with the financial tab once there is an
    // expense. With status 600 and no LBLnLDesp the page is there but blank. In the financial tab,
    // pages 2 and 4 pair rows with opposite tests, so one frame of each pair appears at a time.
    planPages(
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
        {f("FRAPRODUTOSEL"), f("FRAFIN_DETPGTO"), f("FRATRANSPORTADORA"), f("FRACOLETA")});
}

// Loads the document named by the number and model labels, then the parties and the order grid. It
// can run again on the same instance for another document.
void FISCAL_SUBFRMNFe_TERCEIRO::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A load keeps nothing of an earlier document.
        SPK_NOTA = 0;
        // The members are cleared before the first return. A leftover status of 554 would hide
        // most pages of the next document, and a leftover write-off kind would select the wrong
        // order frame.
        AAMM_NOTA.clear();
        IDbxOCF_NOTA = 0;
        unlockEmission();
        if (cap(QStringLiteral("LBLNR_FISCAL")).isEmpty()) return;
        const auto nr = nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")));
        const auto model = nfegrids::key(cap(QStringLiteral("LBLIDmDF")));
        // Both keys must parse before the statement is run, since the optionals are dereferenced
        // here. The result is not tested: the party and order steps follow either way and work
        // with whatever the labels hold.
        if (nr && model)
            readRecord({*model, *nr}, [this](const db::Recordset& rs) {
                // A null status is skipped and leaves the 0 set above.
                if (!rs[QStringLiteral("SPK")].isNull()) SPK_NOTA = qint16(rs[QStringLiteral("SPK")].toInt());
                AAMM_NOTA = rs[QStringLiteral("AAMM")].toString();
                IDbxOCF_NOTA = qint16(rs[QStringLiteral("IDbxOCF")].toInt());
            });
        // This has to come after the read, as it takes the party's keys, the issuer code and the
        // direction from labels the record fills.
        MOSTRAR_RAZAO();
        CARREGAR_GRIDPEDIDO();
    });
}

// Decides which block belongs to the other party and which to the company. With issuer 1, or
// issuer 0 and direction 0, the party issued the goods and the company receives them; with issuer
// 0 and direction 1 it is the reverse. Any other combination writes neither block.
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
            // A party whose legal name is null gets an empty text, except one registered as
            // "FILIAL", whose name() is used even so.
            const QString party = p.legalNameNull && p.registration != QLatin1String("FILIAL") ? QString() : p.name();
            const QString type = partyIssues ? QStringLiteral("LBLTIPO_RS_EMIT") : QStringLiteral("LBLTIPO_RS_Dest");
            // A party kind without its text keeps the caption it has.
            if (!p.kindText.isEmpty()) setCap(type, p.kindText);
            setCap(partyIssues ? QStringLiteral("LBLEMITENTE") : QStringLiteral("LBLDESTINATARIO"), party);
        }
        // Without a clear role there is no block to fill for the company, so its own lookup is
        // spared.
        if (!partyIssues && !partyReceives) return;
        // The company goes through the same lookup as the party, with a fixed kind and the code of
        // the current login. If its row is not found, its block is left unwritten, while the
        // party's block set above stays.
        const parties::Named company = parties::nameOf(QStringLiteral("10"), login::context().companyCode);
        if (company.status != parties::Named::Status::Found) return;
        if (partyIssues) {
            setCap(QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("EMPRESA"));
            // The source of the company's name depends on the issuer code. For issuer 1 it comes
            // from the login data; for issuer 0 with direction 0 it comes from the register, and a
            // null legal name there gives an empty text.
            setCap(QStringLiteral("LBLDESTINATARIO"), issuer == QLatin1String("1")        ? login::context().companyName
                                                          : company.legalNameNull ? QString()
                                                                                  : company.name());
        } else {
            setCap(QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMPRESA"));
            // In the issuer block a null legal name leaves the label untouched, unlike the
            // recipient case above, which writes an empty text. The plain legal name is used here,
            // not name().
            if (!company.legalNameNull) setCap(QStringLiteral("LBLEMITENTE"), company.legalName);
        }
    });
}

// Called by MOSTRAR_DADOS itself and not from the page plan, so the order items are loaded with
// the record. The payment and receipt grids below are loaders of their pages instead.
void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPEDIDO() {
    proc(QStringLiteral("CARREGAR_GRIDPEDIDO"),
         [this] { nfeviewers::loadItems(this, items::orderGrid(), nfegrids::key(cap(QStringLiteral("LBLNR_FISCAL")))); });
}

// The key is the expense number from its label, so this works on the record last loaded. Its page
// is planned on a different label, LBLnLDesp.
void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDPAGAMENTO() {
    proc(QStringLiteral("CARREGAR_GRIDPAGAMENTO"),
         [this] { expenses::CARREGAR_GRIDPAGAMENTO(this, nfegrids::key(cap(QStringLiteral("LBLNR_DESPESA")))); });
}

// Loader of the first product page. It passes the receipt number together with the receipt type,
// both taken from labels that the record fills.
void FISCAL_SUBFRMNFe_TERCEIRO::CARREGAR_GRIDRELRMR() {
    proc(QStringLiteral("CARREGAR_GRIDRELRMR"), [this] {
        receipt::CARREGAR_GRIDRELRMR(this, nfegrids::key(cap(QStringLiteral("LBLRMR"))), parse::whole(cap(QStringLiteral("LBLIDtRMR"))));
    });
}

