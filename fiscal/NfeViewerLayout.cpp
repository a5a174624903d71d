#include "fiscal/NfeViewerLayout.h"
#include "fiscal/DetailControls.h"
#include "fiscal/NfeViewerDisplay.h"
#include "fiscal/NfeViewers.h"
#include "panels/viewer/ResultList.h"
#include "platform/FlexGrid.h"

namespace nfelayout {

using namespace detailcontrols;
using nfeviewers::codePairs;

QList<Control> identification(const QString& nfe) {
    QList<Control> v = grid(nfe,
                            {{QStringLiteral("Id Modelo"), QStringLiteral("LBLIDmDF")}, {QStringLiteral("Modelo"), QStringLiteral("LBLMDF")},
                             {QStringLiteral("Série"), QStringLiteral("LBLSERIE")}, {QStringLiteral("Nr NFe"), QStringLiteral("LBLNR_DF")},
                             {QStringLiteral("Data NFe"), QStringLiteral("LBLDT_DF")}, {QStringLiteral("dhEmi"), QStringLiteral("LBLdhEmi")},
                             {QStringLiteral("Versão"), QStringLiteral("LBLVERSAO")}},
                            7, 120, 300, 1180, 700, 100);
    // A date (dd/mm/yyyy) shows whole in each box of the row, clear of its frame.
    v << captioned(nfe, QStringLiteral("verProc"), QStringLiteral("LBLverProc"), 9100, 300, 2020);
    v << captioned(nfe, QStringLiteral("Modelo Fiscal"), QStringLiteral("LBLMODELO_FISCAL"), 120, 1000, 9360)
      << captioned(nfe, QStringLiteral("cNF"), QStringLiteral("LBLcNF"), 9600, 1000, 1520);
    v << codePairs(nfe, {{QStringLiteral("tpNF"), QStringLiteral("LBLtpNF"), QStringLiteral("LBLTIPO_NF")},
                         {QStringLiteral("tpAmb"), QStringLiteral("LBLtpAmb"), QStringLiteral("LBLAMBIENTE")},
                         {QStringLiteral("indPres"), QStringLiteral("LBLindPres"), QStringLiteral("LBLINDICADOR_PRESENCA")},
                         {QStringLiteral("tpImp"), QStringLiteral("LBLtpImp"), QStringLiteral("LBLTIPO_IMPRESSAO")},
                         {QStringLiteral("finNFe"), QStringLiteral("LBLfinNFe"), QStringLiteral("LBLNOME_FINNFe")},
                         {QStringLiteral("idDest"), QStringLiteral("LBLidDest"), QStringLiteral("LBLDESTINO_OPERACAO")},
                         {QStringLiteral("indFinal"), QStringLiteral("LBLindFinal"), QStringLiteral("LBLINDICA_FINAL")}},
                   1700, 2, 120, 5440)
      << codePairs(nfe, {{QStringLiteral("procEmi"), QStringLiteral("LBLprocEmi"), QStringLiteral("LBLPROCESSOEMISSNFE")}}, 4500, 1, 120, 11000);
    v << captioned(nfe, QStringLiteral("tpEmis"), QStringLiteral("LBLtpEmis"), 120, 5200, 900)
      << Control{K::ComboBox, QStringLiteral("CMBTIPODE_EMISSAONFe"), nfe, 1140, 5450, 3000, 315, QStringLiteral("tpEmis")}
      << captioned(nfe, QStringLiteral("Chave de Acesso"), QStringLiteral("LBLCHAVE"), 4260, 5200, 5600)
      << captioned(nfe, QStringLiteral("cDV"), QStringLiteral("LBLcDV"), 10340, 5200, 780);
    return v;
}

QList<Control> preNote(const QString& pre) {
    QList<Control> v;
    v << captioned(pre, QStringLiteral("NR FISCAL"), QStringLiteral("LBLNR_FISCAL"), 120, 300, 1600)
      << codePairs(pre, {{QStringLiteral("Natureza da Operação"), QStringLiteral("LBLCNOP"), QStringLiteral("LBLNATUREZA_OPERACAO")},
                         {QStringLiteral("Prenota"), QStringLiteral("LBLPRNF"), QStringLiteral("LBLNOME_PRENOTA")},
                         {QStringLiteral("Tipo de Prenota"), QStringLiteral("LBLIDtPRNF"), QStringLiteral("LBLTIPO_PRENOTA")}},
                   1000, 1);
    return v;
}

QList<Control> book(const QString& lf, const QString& issuerText) {
    QList<Control> v;
    v << codePairs(lf, {{QStringLiteral("Emitente"), QStringLiteral("LBLIDF_EM"), issuerText},
                        {QStringLiteral("Livro Fiscal"), QStringLiteral("LBLTLDF"), QStringLiteral("LBLLDF")},
                        {QStringLiteral("Operação Específica"), QStringLiteral("LBLOFE"), QStringLiteral("LBLOPERACAO_ESPECIFICA")},
                        {QStringLiteral("Tipo OFE"), QStringLiteral("LBLIDtOFE"), QStringLiteral("LBLTIPO_OFE")},
                        {QStringLiteral("Situação"), QStringLiteral("LBLIDsitdf"), QStringLiteral("LBLSITUACAODOCFISCAL")}},
                   300, 1)
      << grid(lf,
              {{QStringLiteral("DT LDF"), QStringLiteral("LBLDT_LDF")}, {QStringLiteral("DT VDF"), QStringLiteral("LBLDT_VDF")},
               {QStringLiteral("Data Emissão"), QStringLiteral("LBLDATA_EMISSAO")}, {QStringLiteral("Hora Emissão"), QStringLiteral("LBLHORA_EMISSAO")},
               {QStringLiteral("dSaiEnt"), QStringLiteral("LBLdSaiEnt")}, {QStringLiteral("hSaiEnt"), QStringLiteral("LBLhSaiEnt")}},
              6, 120, 3900, 1700);
    return v;
}

QList<Control> bookkeeping(const QString& sf) {
    QList<Control> v;
    v << captioned(sf, QStringLiteral("nAEF"), QStringLiteral("LBLnAEF"), 120, 300, 1400)
      << codePairs(sf, {{QStringLiteral("Tipo de Lançamento"), QStringLiteral("LBLIDtTLF"), QStringLiteral("LBLTIPO_TLDF")}}, 300, 1, 1640, 6000);
    return v;
}

QList<Control> parties(const QString& de, const QString& issuerCaption, const QString& recipientCaption) {
    QList<Control> v;
    v << grid(de, {{QStringLiteral("Tipo Emitente"), QStringLiteral("LBLTIPO_RS_EMIT")}, {issuerCaption, QStringLiteral("LBLEMITENTE")}}, 2, 120, 300, 5300)
      << grid(de, {{QStringLiteral("Tipo Destinatário"), QStringLiteral("LBLTIPO_RS_Dest")}, {recipientCaption, QStringLiteral("LBLDESTINATARIO")}}, 2,
              120, 1100, 5300)
      << grid(de, {{QStringLiteral("IDtRS"), QStringLiteral("LBLIDtRS")}, {QStringLiteral("CRS"), QStringLiteral("LBLCRS")}, {QStringLiteral("CMZ"), QStringLiteral("LBLCMZ")}},
              3, 120, 1900, 1600)
      << Control{K::Button, QStringLiteral("BTEMITENTE"), de, 120, 2800, 1400, 420, QStringLiteral("Emit")}
      << Control{K::Button, QStringLiteral("BTDESTINATARIO"), de, 1640, 2800, 1400, 420, QStringLiteral("Dest")};
    return v;
}

QList<Control> receipt(const QString& rmr, const QString& rmerc) {
    QList<Control> v;
    v << captioned(rmr, QStringLiteral("RMR"), QStringLiteral("LBLRMR"), 120, 300, 1600)
      << captioned(rmr, QStringLiteral("EMITIDO POR -DATA E HORA"), QStringLiteral("LBLFC_DT_HR_EM_RMR"), 1840, 300, 6000)
      << codePairs(rmr, {{QStringLiteral("TIPO DE RMR"), QStringLiteral("LBLIDtRMR"), QStringLiteral("LBLTIPO_RMR")}}, 1000, 1)
      << captioned(rmr, QStringLiteral("PROTOCOLO DE ENTRADA"), QStringLiteral("LBLTIPO_PROTOCOLO"), 120, 1700, 5400);
    v << captioned(rmerc, QStringLiteral("DATA E HORA -RECEBIMENTO DA MERCADORIA"), QStringLiteral("LBLDT_HR_EM_RMERC"), 120, 300, 4400)
      << captioned(rmerc, QStringLiteral("SITUAÇÃO DO RMERC"), QStringLiteral("LBLSITUACAO_RMERC"), 4640, 300, 5000)
      << codePairs(rmerc, {{QStringLiteral("TIPO DE RMERC"), QStringLiteral("LBLIDtRMERC"), QStringLiteral("LBLTIPO_RMERC")}}, 1000, 1)
      << captioned(rmerc, QStringLiteral("OBSERVAÇÕES DO RECEBIMENTO-maximo de 255 caracters"), QStringLiteral("LBLOBSERV_RMERC"), 120, 1700, 11000);
    return v;
}

QList<Control> innerFrames(const QString& lettersTitle) {
    QList<Control> v;
    if (!lettersTitle.isEmpty())
        v << Control{K::Frame, QStringLiteral("FRACCe_CARTAS"), QStringLiteral("FRACCE"), 120, 1500, 11000, 4600, lettersTitle};
    return v << QList<Control>{
        Control{K::Frame, QStringLiteral("FRAOPFI_OPERACAO"), QStringLiteral("FRAFIN_PAGTO"), 120, 120, 11000, 1500, QStringLiteral("PAGAMENTO")},
        Control{K::Frame, QStringLiteral("FRAOPFI_PARCELA"), QStringLiteral("FRAFIN_PAGTO"), 120, 1680, 5440, 800, QStringLiteral("FORMA DE PARCELAMENTO")},
        Control{K::Frame, QStringLiteral("FRAOPFI_VENCTO"), QStringLiteral("FRAFIN_PAGTO"), 5680, 1680, 5440, 800, QString()},
        Control{K::Frame, QStringLiteral("FRAPRODUTOSEL"), QStringLiteral("FRAPRODUTOS_ARQPEDIDO"), 120, 4960, 11000, 1150,
                QStringLiteral("DETALHE DO ITEM SELECIONADO")},
    };
}

QList<Control> statusFrame() {
    return {Control{K::Frame, QStringLiteral("FRASTATUS_VANTORIS"), QString(), 120, 7980, 11760, 640, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
            Control{K::Box, QStringLiteral("LBLSTATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 260, 9000, 300}};
}

ui::FlexGrid* pageGrid(FormFrame* screen, const char* name, const char* frame, int left, int top, int width, int height) {
    auto* g = new ui::FlexGrid(QString::fromLatin1(name), screen->control<QWidget>(QString::fromLatin1(frame)));
    g->setTwips(left, top, width, height);
    // A document's long grid shows its first screen at once, the rest as the user scrolls.
    g->setScreenRows(viewer::ResultPages::kScreen);
    return g;
}

QList<Control> totals(const QString& frame) {
    QList<Item> items;
    for (const viewer::Binding& t : nfeview::totals(QStringLiteral("vTotIImport"))) items << Item{t.control.mid(3), t.control};
    return grid(frame, items, 5, 120, 300, 2080);
}

QList<Control> values(const QString& frame) {
    // The document's name, a free text, takes the rest of the last row.
    return grid(frame,
                {{QStringLiteral("Moeda"), QStringLiteral("LBLSIGLA_SERV")}, {QStringLiteral("vTotServ"), QStringLiteral("LBLvTotServ")},
                 {QStringLiteral("Moeda"), QStringLiteral("LBLSIGLA_VDA")}, {QStringLiteral("vTotVda"), QStringLiteral("LBLvTotVda")},
                 {QStringLiteral("vTotFat"), QStringLiteral("LBLvTotFat")},
                 {QStringLiteral("CTRLE"), QStringLiteral("LBLCTRLE")}, {QStringLiteral("NR CTRLE"), QStringLiteral("LBLNR_CTRLE")},
                 {QStringLiteral("vTotFRETE"), QStringLiteral("LBLvTotFRETE")}, {QStringLiteral("vTotSEGURO"), QStringLiteral("LBLvTotSEGURO")},
                 {QStringLiteral("vTotDESC"), QStringLiteral("LBLvTotDESC")}, {QStringLiteral("Moeda Original"), QStringLiteral("LBLMOEDA_ORIGINAL")},
                 {QStringLiteral("Câmbio"), QStringLiteral("LBLCFMO")}, {QStringLiteral("vTotOUTROS"), QStringLiteral("LBLvTotOUTROS")},
                 {QStringLiteral("vTotIPI"), QStringLiteral("LBLvTotIPI")}, {QStringLiteral("vTotIST"), QStringLiteral("LBLvTotIST")},
                 {QStringLiteral("Valor"), QStringLiteral("LBLvTotValor")}},
                5, 120, 300, 2080) +
           captioned(frame, QStringLiteral("Documento"), QStringLiteral("LBLDOCUMENTO"), 120 + 2200, 300 + 3 * 700, 4 * 2200 - 120);
}

QList<Control> payment(const QString& operation, const QString& instalments, const QString& dueDate, const QString& values) {
    QList<Control> v;
    // The kind of payment takes the longest text ("PAGAMENTO PARCELADO COM VENCIMENTOS MENSAIS").
    v << codePairs(operation, {{QStringLiteral("Forma"), QStringLiteral("LBLfOpfi"), QStringLiteral("LBLFORMA_OPFI")}}, 240, 1, 120, 3820)
      << codePairs(operation, {{QStringLiteral("Tipo"), QStringLiteral("LBLTOpfi"), QStringLiteral("LBLTIPO_OPFI")}}, 240, 1, 4060, 6220)
      << codePairs(operation, {{QStringLiteral("Operação"), QStringLiteral("LBLOpfi"), QStringLiteral("LBLOPERACAO_FINANCEIRA")}}, 940, 1, 120, 5120);
    v << captioned(instalments, QStringLiteral("Parcelas"), QStringLiteral("LBLTPAR"), 120, 220, 900)
      << codePairs(instalments, {{QStringLiteral("Prazo"), QStringLiteral("LBLpOPFI"), QStringLiteral("LBLPRAZO_OPFI")}}, 220, 1, 1140, 3100);
    v << grid(dueDate, {{QStringLiteral("Vencimento"), QStringLiteral("LBLDT_VCTO")}, {QStringLiteral("vOrig"), QStringLiteral("LBLvOrig")}}, 2, 120,
              220, 2000);
    v << grid(values,
              {{QStringLiteral("vDesc"), QStringLiteral("LBLvDesc")}, {QStringLiteral("vLiq"), QStringLiteral("LBLvLiq")},
               {QStringLiteral("vPag"), QStringLiteral("LBLvPag")}, {QStringLiteral("vTroco"), QStringLiteral("LBLvTroco")}},
              4, 120, 2560, 2000);
    return v;
}

QList<Control> additionalData(const QString& frame, int taxpayerHeight) {
    return {Control{K::Box, QStringLiteral("LBLinfAdFisco"), frame, 120, 300, 11000, 1500},
            Control{K::Box, QStringLiteral("LBLinfAdCpl"), frame, 120, 1920, 11000, taxpayerHeight}};
}

void wrapAdditionalData(FormFrame* form) {
    for (const char* n : {"LBLinfAdFisco", "LBLinfAdCpl"}) form->control<ui::Label>(QString::fromLatin1(n))->setWordWrap(true);
}

} // namespace nfelayout
