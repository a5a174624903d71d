/*
 * Builds a tabbed screen that shows one fiscal note looked up by its number, with pages for the
 * pre-note, the correction letter, the parties, billing, items, taxes and transport. profile()
 * hands the base class its names, buttons and search; the constructor then builds strips, frames,
 * controls and grids in that order, because later steps find the earlier ones by name. It ends
 * with a plan that ties tab pages to widgets, conditions and loading. MOSTRAR_DADOS picks the
 * register and leaves the reading to nfenumber::showRecord, and the other methods forward to
 * shared loaders. State travels through the captions of named controls, such as LBLNR_DF, LBLtpNF
 * and LBLNR_RECEITA.
 */
#include "fiscal/FISCAL_FRMCCe_DETALHE.h"
#include "fiscal/DetailControls.h"
#include "fiscal/FiscalRecordGrids.h"
#include "fiscal/NfeGoodsGrids.h"
#include "fiscal/NfeGridKit.h"
#include "fiscal/NfeNumberViewers.h"
#include "fiscal/NfeSheets.h"
#include "fiscal/NfeViewerLayout.h"
#include "fiscal/NfeViewers.h"
#include "platform/Controls.h"
#include "platform/Ui.h"

TESRON_REGISTER_FORM(FISCAL_FRMCCe_DETALHE)

namespace {

using namespace detailcontrols;
using viewer::ScreenButton;

// Literals must be decoded as UTF-8 because many captions carry accents: the Ç of "COBRANÇA" is
// two bytes, which fromLatin1 would turn into two wrong characters. The fromLatin1 calls further
// down take plain ASCII control names only.
QString s(const char* t) { return QString::fromUtf8(t); }

// Evaluated as the argument of the base constructor, so it runs before the constructor body has
// built any strip, frame or grid. It can therefore refer to controls only by name, never by
// pointer.
viewer::Member profile() {
    viewer::Member m;
    m.name = s("FISCAL_FRMCCe_DETALHE");
    m.caption = s("CONSULTA - NOTA FISCAL");
    m.title = s("DETALHE CCe");
    m.formCode = 688;
    m.pke = s("879");
    m.context = s("DETALHE NFe-CCe");
    m.takesKey = nfeviewers::takesDocument(fiscalkeys::Document::Number);
    // These strings have to match the control names letter for letter. LBLOpfi and
    // LBLOPERACAO_FINANCEIRA, for example, are created on the billing page by the constructor, so
    // renaming them there means renaming them here too.
    m.cleared = {s("TXTNUMERO"), s("LBLCRS"), s("LBLNATUREZA_OPERACAO"), s("LBLOPERACAO_FINANCEIRA"), s("LBLOpfi"), s("LBLPRNF"),
                 s("LBLDESTINATARIO"), s("LBLSERIE")};
    using S = ScreenButton::Shows;
    // Each row gives name, caption, hint, when it shows, action and position. Neighbours stand
    // 1220 apart (120, 1340, 2560, 3780, 5000), and Cancelar and Sair form their own pair at the
    // right with the same step (9460, 10680). BTRPROD carries an empty action instead of
    // kNoAction, and the constructor assigns its Click.
    m.buttons = {
        {s("BTAJUDA"), s("AJUDA"), s("ACESSA O FORMULARIO DE AJUDA DO SISTEMA VANTORIS"), S::Always, nfeviewers::kNoAction, 120, 60},
        {s("BTRPROD"), s("Rprod"), s("IMPRIMI RELATORIO DE PRODUTOS DA NOTA FISCAL"), S::RecordWithProcess, QString(), 1340, 60},
        {s("BTDANFE"), s("DANFE"), s("IMPRIMI A DANFE DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 2560, 60},
        {s("BTXML"), s("&XML"), s("VISUALIZA O ARQUIVO XML DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 3780, 60},
        {s("BTPDF"), s("&PDF"), s("GERA O ARQUIVO PDF DA NOTA FISCAL"), S::RecordWithProcess, nfeviewers::kNoAction, 5000, 60},
        {s("BTCANCELAR"), s("&Cancelar"), QString(), S::Begun, QString(), 9460, 60},
        {s("BtSair"), s("&Sair"), QString(), S::Always, QString(), 10680, 60},
    };
    m.search = nfenumber::cteSearch(s("INFORME O NR  TECLE ENTER"), s("SAIDA"));
    return m;
}

} // namespace

namespace pages = nfeviewers::pages;

// The order of the body matters: strips first, then the frames placed on their pages, then the
// controls inside those frames, then the grids, and last the click handler and the plan, which
// look up by name what was built before.
FISCAL_FRMCCe_DETALHE::FISCAL_FRMCCe_DETALHE() : viewer::RecordScreen(profile()) {
    nfeviewers::Strips strips;
    // The position in this list is the page number used everywhere below: Nota Fiscal is 0, CCe 2,
    // the parties 3, Faturamento 4, Produtos 5 and the additional data 8. Inserting or moving a
    // page shifts the numbers passed to strips.inner and those in the plan. Pages 0, 1, 2 and 4
    // have a caption and no frame because an inner strip fills them.
    TABGERAL = strips.main(this, {s("Nota Fiscal"), s("PreNota"), s("CCe"), pages::parties, s("Faturamento"), {s("Produtos"), s("FRAPEDIDO")},
                                  pages::fiscalTotal, pages::transport, pages::additional});
    TABDADOS = strips.inner(TABGERAL, 0, s("TABDADOS"), {pages::document, pages::references});
    TABPRENOTA = strips.inner(TABGERAL, 1, s("TABPRENOTA"), {pages::preNote, pages::rmr, pages::rmx});
    // Every text box, combo, command button and option button under this strip is disabled near
    // the end of the constructor. That sweep uses findChildren, which also descends into nested
    // frames such as FRATIPODEESTOQUE, so it has to come after the controls are set. An input of
    // another kind added to these pages would stay enabled unless the sweep's test is extended.
    TABCARTA = strips.inner(TABGERAL, 2, s("TABCARTA"), {{s("CCe"), s("FRACARTA")}, {s("Transporte"), s("FRACARTA_TRANSP")},
                                                         {s("DADOS AD"), s("FRACARTA_DADOSAD")}, {s("PEDIDO RSVDA"), s("FRAPEDIDOVDA")},
                                                         {s("NCM"), s("FRANCM")}});
    // Attached to page 4, not 3, since the parties page stands between the letter and billing and
    // has no inner strip.
    TABFIN = strips.inner(TABGERAL, 4, s("TABFIN"), {{s("FATURAMENTO"), s("FRAFATURAMENTO")}, {s("RECEITA/FATURA"), s("FRARECEITA"), s("RECEITA")},
                                                     {s("DETALHE PAGAMENTO"), s("FRACOBRANCA"), s("COBRANÇA")}});

    // This is a copy taken once the strips are complete; a strip added after this line would not
    // have its page frames in the list.
    QList<Control> c = strips.frames;
    // Frames that sit inside the page frames. A frame is listed after the one that holds it:
    // FRATIPODEESTOQUE follows FRAPRODUTO, which lies in FRANCM. FRAMOSTRA names no parent, so it
    // belongs to no tab page.
    c << Control{K::Frame, s("FRATRANSPORTADORA"), s("FRATRANSPORTE"), 120, 1900, 11000, 1400, QString()}
      << Control{K::Frame, s("FRACOLETA"), s("FRATRANSPORTE"), 120, 3420, 11000, 800, s("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")}
      << Control{K::Frame, s("FRACOLETA_CCe"), s("FRACARTA_TRANSP"), 120, 300, 11000, 900, s("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:")}
      << Control{K::Frame, s("FRATRANSPORTADORA_CCe"), s("FRACARTA_TRANSP"), 120, 2300, 11000, 2300, QString()}
      << Control{K::Frame, s("FRAPEDIDOVDA_SELECIONADO"), s("FRAPEDIDOVDA"), 120, 1100, 11000, 1000, QString()}
      << Control{K::Frame, s("FRAPRODUTO"), s("FRANCM"), 120, 300, 11000, 1900, s("ESTOQUE")}
      << Control{K::Frame, s("FRAPRODUTO_SELECIONADO"), s("FRANCM"), 120, 2300, 11000, 900, QString()}
      << Control{K::Frame, s("FRATIPODEESTOQUE"), s("FRAPRODUTO"), 7400, 300, 3400, 700, QString()}
      << Control{K::Frame, s("FRAMOSTRA"), QString(), 120, 7980, 11760, 640, QString()};
    // The frames go in first and on their own, because the controls of the second call name them
    // as parents.
    setControls(c);

    // The constructor spells out no control called CMBTIPODE_EMISSAONFe, LBLNR_DF or LBLtpNF, yet
    // this class reads all three. They depend on the shared layout helpers or the base class, so
    // replacing a helper call with hand-written controls must keep those names.
    QList<Control> v = nfelayout::identification(s("FRADADOSNFe_NFe"));
    v << nfelayout::preNote(s("FRAPRENOTA_PRENOTAFISCAL"))
      << grid(s("FRAPRENOTA_PRENOTAFISCAL"),
              {{s("PRENOTA EMITIDA POR"), s("LBLPRENOTA_EMITIDAPOR")}, {s("SEPARADO POR"), s("LBLSEPARADOPOR")},
               {s("NFe LIBERADA POR"), s("LBLNFe_LIBERADAPOR")}, {s("NFe REGISTRADA POR"), s("LBLNFe_REGISTRADAPOR")}},
              2, 120, 3300, 5300);
    v << captioned(s("FRAPRENOTA_RMR"), s("RMR"), s("LBLRMR"), 120, 300, 1600);
    // A code pair takes a caption, the control for the code and the control for its description,
    // so "Situação" fills LBLIDsitdf and LBLSITUACAODOCFISCAL side by side. The single pair starts
    // at 1000, the four pairs at 1700 and the grid of dates at 3300, which keeps the blocks apart.
    v << captioned(s("FRAPRENOTA_RMX"), s("RMX"), s("LBLRMX"), 120, 300, 1600)
      << captioned(s("FRAPRENOTA_RMX"), s("EMITIDO POR -DATA E HORA"), s("LBLFC_DT_HR_EM_RMX"), 1840, 300, 6000)
      << nfeviewers::codePairs(s("FRAPRENOTA_RMX"), {{s("TIPO DE RMX"), s("LBLIDtRMX"), s("LBLTIPO_RMX")}}, 1000, 1)
      << nfeviewers::codePairs(s("FRAPRENOTA_RMX"),
                               {{s("Emitente"), s("LBLIDF_EM"), s("LBLIDENTIFICA_EMITENTE")},
                                {s("Operação Específica"), s("LBLOFE"), s("LBLOPERACAO_ESPECIFICA")},
                                {s("Tipo OFE"), s("LBLIDtOFE"), s("LBLTIPO_OFE")},
                                {s("Situação"), s("LBLIDsitdf"), s("LBLSITUACAODOCFISCAL")}},
                               1700, 2)
      << grid(s("FRAPRENOTA_RMX"),
              {{s("DT LDF"), s("LBLDT_LDF")}, {s("DT VDF"), s("LBLDT_VDF")}, {s("dSaiEnt"), s("LBLdSaiEnt")}, {s("hSaiEnt"), s("LBLhSaiEnt")},
               {s("cUF"), s("LBLcUFE")}},
              5, 120, 3300, 2080);
    // The correction letter's five pages: shown, typed into, stored by nothing.
    v << Control{K::Label, s("LBLM_CARTA_CORRECAO"), s("FRACARTA"), 120, 300, 5000, 240, s("CARTA DE CORREÇÃO")}
      << Control{K::ComboBox, s("CMBCARTA_CORRECAO"), s("FRACARTA"), 120, 550, 5000, 315}
      << Control{K::Box, s("LBLIDtCARTA"), s("FRACARTA"), 5300, 550, 1200, 300} << Control{K::Box, s("LBLNR_CARTA"), s("FRACARTA"), 6620, 550, 1600, 300}
      << Control{K::Label, s("LBLM_TXTCARTA"), s("FRACARTA"), 120, 1000, 11000, 240, s("DADOS DA CARTA DE CORREÇÃO- maximo 255 caracteres")}
      << Control{K::TextBox, s("TXTCARTA"), s("FRACARTA"), 120, 1250, 11000, 2400}
      << Control{K::Label, s("LBLM_PROTOCOLO"), s("FRACARTA"), 120, 3800, 3000, 240, s("PROTOCOLO")}
      << Control{K::Label, s("LBLM_DT_EM"), s("FRACARTA"), 3240, 3800, 1400, 240, s("DATA")}
      << Control{K::Label, s("LBLM_HR_EM"), s("FRACARTA"), 4760, 3800, 2400, 240, s("HORARIO DO REGISTRO")}
      << Control{K::TextBox, s("TXTPROTOCOLO"), s("FRACARTA"), 120, 4050, 3000, 315}
      << Control{K::TextBox, s("MSKDT_EM"), s("FRACARTA"), 3240, 4050, 1400, 315} << Control{K::TextBox, s("MSKHR_EM"), s("FRACARTA"), 4760, 4050, 1200, 315};
    // These controls mirror those of the transport page, and the _CCe ending keeps the two sets
    // apart: LBLTTCM, LBLcTP and LBLTRANSPORTADORA show the note's own data there. Since controls
    // are fetched by name, a shared name would make it unclear which of the two is meant.
    v << Control{K::ComboBox, s("CMBTIPO_COLETA"), s("FRACOLETA_CCe"), 120, 300, 8000, 315} << Control{K::Box, s("LBLTTCM_CCe"), s("FRACOLETA_CCe"), 8240, 300, 1200, 300}
      << Control{K::Label, s("LBLM_MODFRETE_CCe"), s("FRACARTA_TRANSP"), 120, 1350, 6000, 240, s("MODALIDADE DE FRETE")}
      << Control{K::ComboBox, s("CMBMODFRETE"), s("FRACARTA_TRANSP"), 120, 1600, 6000, 315}
      << Control{K::Box, s("LBLMODFRETE_CCe"), s("FRACARTA_TRANSP"), 6240, 1600, 1200, 300}
      << Control{K::Label, s("LBLM_TIPOSAIDA"), s("FRATRANSPORTADORA_CCe"), 120, 250, 5000, 240, s("TIPO DE SAIDA")}
      << Control{K::ComboBox, s("CMBTIPOSAIDA"), s("FRATRANSPORTADORA_CCe"), 120, 500, 5000, 315}
      << Control{K::Box, s("LBLIDtCTRLS_CCe"), s("FRATRANSPORTADORA_CCe"), 5240, 500, 1000, 300}
      << Control{K::Label, s("LBLMFRETE"), s("FRATRANSPORTADORA_CCe"), 120, 950, 5000, 240, s("CONTA FRETE .:")}
      << Control{K::ComboBox, s("CMBFRETE"), s("FRATRANSPORTADORA_CCe"), 120, 1200, 5000, 315}
      << Control{K::Box, s("LBLcFRETE_CCe"), s("FRATRANSPORTADORA_CCe"), 5240, 1200, 1000, 300}
      << Control{K::Box, s("LBLcTP_CCe"), s("FRATRANSPORTADORA_CCe"), 120, 1650, 1200, 300}
      << Control{K::Box, s("LBLTRANSPORTADORA_CCe"), s("FRATRANSPORTADORA_CCe"), 1440, 1650, 9400, 300}
      << Control{K::Label, s("LBLM_QTD_VOL"), s("FRACARTA_TRANSP"), 120, 4750, 1600, 240, s("QTDE VOL")}
      << Control{K::TextBox, s("TXTQTD_VOL"), s("FRACARTA_TRANSP"), 120, 5000, 1600, 315}
      << Control{K::Box, s("LBLIDTRANSP"), s("FRACARTA_TRANSP"), 1840, 5000, 1200, 300};
    v << Control{K::Label, s("LBLM_DADOS_FISCO"), s("FRACARTA_DADOSAD"), 120, 300, 11000, 240, s("DADOS ADICIONAIS DO FISCO- maximo 255 caracteres")}
      << Control{K::TextBox, s("TXTDADOS_FISCO"), s("FRACARTA_DADOSAD"), 120, 550, 11000, 2200}
      << Control{K::Label, s("LBLM_DADOS_CONTRIBUINTE"), s("FRACARTA_DADOSAD"), 120, 2900, 11000, 240,
                 s("DADOS ADICIONAIS DO CONTRIBUINTE- maximo 255 caracteres")}
      << Control{K::TextBox, s("TXTDADOS_CONTRIBUINTE"), s("FRACARTA_DADOSAD"), 120, 3150, 11000, 2200};
    // The long message is written as adjacent literals that the compiler joins before s() sees
    // them. Each piece ends in a space; without it the last word of one piece would run into the
    // first of the next. The label gets its word wrap after the controls exist.
    v << Control{K::Label, s("LBLM_PEDIDO_RSVDA"), s("FRAPEDIDOVDA"), 120, 300, 7000, 240, s("INFORME O NUMERO DO PEDIDO DE VENDA RSVDA CORRETO ")}
      << Control{K::TextBox, s("TXTPEDIDO_RSVDA"), s("FRAPEDIDOVDA"), 120, 550, 2000, 315}
      << captioned(s("FRAPEDIDOVDA_SELECIONADO"), s("PEDIDO RSVDA-ATUAL"), s("LBLNR_RSVDA_ATUAL"), 120, 250, 3000)
      << captioned(s("FRAPEDIDOVDA_SELECIONADO"), s("ORDEM DE COMPRA-OCC -PEDIDO NOVO"), s("LBLOCC_NEW"), 3240, 250, 5000)
      << Control{K::Button, s("BTAPAGAR_RSVDA"), s("FRAPEDIDOVDA_SELECIONADO"), 8400, 350, 1200, 420, s("Apagar")}
      << Control{K::Label, s("LBLMSG"), s("FRAPEDIDOVDA"), 120, 2300, 11000, 3000,
                 s("CORREÇÃO DE PEDIDO RSVDA -ESTE TIPO CORREÇÃO OCORRE QUANDO PARA O MESMO CLIENTE EXISTIR DOIS PEDIDOS IDENTICOS E POR ALGUM "
                   "MOTIVO DE ERRO DO FATURAMENTO ,O PEDIDO FATURADO E INFORMADO ERRONEAMENTE ,NESTE CASO  A UNICA INFORMAÇÃO QUE VAI "
                   "DIFERENCIAR PARA O CLIENTE E O NUMERO DA ORDEM DE COMPRA ,NO ENTANTO PARA O SISTEMA A UMA GRANDE DIFERENCA ,A SIMPLES "
                   "CARTA DE CORREÇÃO PARA O CLIENTE E SUFICIENTE - MAIS PARA O SISTEMA CORRIGIR A INFORMAÇÃO SERA NECESSARIO A CORREÇÃO "
                   "DOS DADOS DE FATURAMENTO ")};
    // The page is stacked by hand: FRAPRODUTO runs from 300 to 2200, FRAPRODUTO_SELECIONADO from
    // 2300 to 3200, and the item line begins at 3400. Making either frame taller means moving
    // everything below it.
    v << Control{K::Label, s("LBLMCSTPNPRODUTO"), s("FRAPRODUTO"), 120, 300, 1200, 240, s("PRODUTO")}
      << Control{K::TextBox, s("TXTCODPECA"), s("FRAPRODUTO"), 120, 550, 3000, 315}
      << Control{K::Button, s("BTCSTPRODUTO"), s("FRAPRODUTO"), 3240, 500, 1200, 420, s("Produto")}
      << Control{K::Option, s("OPTTIPO_COMERCIO"), s("FRATIPODEESTOQUE"), 120, 250, 1560, 300, s("COMERCIO")}
      << Control{K::Option, s("OPTTIPO_SERVICO"), s("FRATIPODEESTOQUE"), 1760, 250, 1560, 300, s("SERVIÇO")}
      << Control{K::Label, s("LBLMCSTCODIGO"), s("FRAPRODUTO"), 120, 1100, 10700, 480,
                 s("TECLE O BOTAO PARA UMA BUSCA DETALHADA OU INFORME O CODIGO DO PRODUTO E TECLE ENTER")}
      << Control{K::Label, s("LBLM_PRODUTO_SEL"), s("FRAPRODUTO_SELECIONADO"), 120, 150, 2520, 240, s("CODIGO")}
      << Control{K::Label, s("LBLM_PRODUTO"), s("FRAPRODUTO_SELECIONADO"), 2760, 150, 5000, 240, s("NOME DO PRODUTO")}
      << Control{K::Label, s("LBLM_NCM"), s("FRAPRODUTO_SELECIONADO"), 7880, 150, 2800, 240, s("NCM-CLASSIFICAÇÃO FISCAL")}
      << Control{K::Box, s("LBLCODPROD"), s("FRAPRODUTO_SELECIONADO"), 120, 450, 1000, 300}
      << Control{K::Box, s("LBLCODIGO"), s("FRAPRODUTO_SELECIONADO"), 1240, 450, 1400, 300}
      << Control{K::Box, s("LBLPRODUTO"), s("FRAPRODUTO_SELECIONADO"), 2760, 450, 5000, 300}
      << Control{K::Box, s("LBLNCM"), s("FRAPRODUTO_SELECIONADO"), 7880, 450, 1600, 300}
      << Control{K::Button, s("BTAPAGADOR"), s("FRAPRODUTO_SELECIONADO"), 9600, 400, 1200, 420, s("Apagar")}
      << Control{K::Label, s("LBLM_ITEM"), s("FRANCM"), 120, 3400, 3600, 240, s("ITEM DA NOTA FISCAL")}
      << Control{K::TextBox, s("TXTITEM"), s("FRANCM"), 120, 3650, 1500, 315}
      << Control{K::Button, s("BTCLASSEFISCAL"), s("FRANCM"), 1740, 3650, 2000, 420, s("NCM-NOTA FISCAL")}
      << Control{K::TextBox, s("TXTCLASSEFISCAL"), s("FRANCM"), 3860, 3650, 3000, 315, s("NCM-NOTA FISCAL")};
    // Five fields in three columns give two rows under the party blocks. Three widths of 3500 take
    // 10500, which fits the 11000 that full-width controls on these pages use.
    v << nfelayout::parties(s("FRADESTINATARIO"), s("Emitente"), s("Destinatário"))
      << grid(s("FRADESTINATARIO"),
              {{s("CNPJ"), s("LBLCNPJ_EMIT")}, {s("IE"), s("LBLIE_EMIT")}, {s("CCM"), s("LBLCCM")}, {s("UF"), s("LBLUFE")}, {s("cMunFG"), s("LBLCMFG")}},
              3, 120, 3500, 3500);
    // Fourteen pairs in five columns fall into rows of five, five and four. Five widths of 2080
    // starting at 120 reach 10520 before any gaps, so a wider column or a sixth one would leave
    // the 11000 used by the page.
    v << grid(s("FRAFATURAMENTO"),
              {{s("vTotServ"), s("LBLvTotServ")}, {s("vTotVda"), s("LBLvTotVda")}, {s("vTotFRETE"), s("LBLvTotFRETE")},
               {s("vTotSEGURO"), s("LBLvTotSEGURO")}, {s("vTotSEGURADO"), s("LBLvTotSEGURADO")}, {s("vTotENTREGA"), s("LBLvTotENTREGA")},
               {s("vTotTRANSP"), s("LBLvTotTRANSP")}, {s("vTotOUTROS"), s("LBLvTotOUTROS")}, {s("vTotDESC"), s("LBLvTotDESC")},
               {s("vTotIPI"), s("LBLvTotIPI")}, {s("vTotIST"), s("LBLvTotIST")}, {s("vRECEITA"), s("LBLvRECEITA")},
               {s("Operação"), s("LBLOpfi")}, {s("Operação Financeira"), s("LBLOPERACAO_FINANCEIRA")}},
              5, 120, 300, 2080)
      << captioned(s("FRARECEITA"), s("NR RECEITA"), s("LBLNR_RECEITA"), 120, 300, 1600);
    // The counters go at 2560, in the gap between the two grids of this page: GRIDRELNOTA ends at
    // 300 + 2200 = 2500 and GRIDRELDADOS starts at 3200.
    v << nfeviewers::itemCounters(s("FRAPEDIDO"), 2560);
    v << nfelayout::totals(s("FRAFISCAL"));
    const QString tr = s("FRATRANSPORTE");
    // Three columns of 1600 from 120 need at least 4920, so the carrier starts clear of them at
    // 5160. The frames FRATRANSPORTADORA and FRACOLETA begin lower, at 1900 and 3420.
    v << grid(tr, {{s("ModFrete"), s("LBLMODFRETE")}, {s("cFRETE"), s("LBLcFRETE")}, {s("cTP"), s("LBLcTP")}}, 3, 120, 300, 1600)
      << captioned(tr, s("Transportadora"), s("LBLTRANSPORTADORA"), 5160, 300, 5900)
      << grid(tr, {{s("NR CTRLS"), s("LBLNR_CTRLS")}, {s("NR ERM"), s("LBLNR_ERM")}, {s("TTCM"), s("LBLTTCM")}}, 3, 120, 1000, 1600)
      << nfeviewers::codePairs(s("FRATRANSPORTADORA"), {{s("TIPO .:"), s("LBLIDtCTRLS"), s("LBLTIPO_CTRLS")}}, 300, 1);
    v << nfelayout::additionalData(s("FRADADOSAD"));
    // The status boxes are laid out with gaps of 80: the first ends at 120 + 4740 = 4860 and the
    // next starts at 4940. LBLSTATUSVANTORIS, shown here, and LBLSTATUS_VANTORIS, a field of no
    // size and no parent at the end of the list, differ by one underscore only, so take care which
    // one a lookup names.
    v << Control{K::Box, s("LBLSTATUSVANTORIS"), s("FRAMOSTRA"), 120, 260, 4740, 300}
      << Control{K::Box, s("LBLMS_EXPEDICAO"), s("FRAMOSTRA"), 4940, 260, 660, 300, s("RMX")}
      << Control{K::Box, s("LBLMS_NF_REGISTRO"), s("FRAMOSTRA"), 5680, 260, 1200, 300, s("REGISTRAR")}
      << Control{K::Box, s("LBLMS_NF_LIBERAR"), s("FRAMOSTRA"), 6960, 260, 1000, 300, s("LIBERAR")}
      << Control{K::Box, s("LBLMS_CTRLSAIDA_COL_ENTREGA"), s("FRAMOSTRA"), 8040, 260, 1300, 300, s(" CTRL SAIDA")}
      << Control{K::Box, s("LBLMS_NF_CTRLSAIDA"), s("FRAMOSTRA"), 9420, 260, 1300, 300, s("PROTOCOLO")}
      << Control{K::Label, s("LBLM_SPK"), s("FRAMOSTRA"), 11000, 60, 600, 200, s("SPK")}
      << Control{K::Box, s("LBLSPK"), s("FRAMOSTRA"), 11000, 260, 600, 300}
      << Control{K::Field, s("LBLSTATUSPARADO"), QString(), 0, 0, 0, 0} << Control{K::Field, s("LBLSTATUS_VANTORIS"), QString(), 0, 0, 0, 0};
    // From here on the controls can be found by name; the wrapping, the grids, the disabling of
    // the letter's inputs and the plan all rely on it.
    setControls(v);
    nfelayout::wrapAdditionalData(this);
    // The sale-order page's explanation and the product search's hint run over several lines.
    for (const char* n : {"LBLMSG", "LBLMCSTCODIGO"}) {
        // A name added to this loop must belong to a ui::Label created above, since the pointer is
        // used at once.
        auto* l = control<ui::Label>(QString::fromLatin1(n));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    // Places a grid by left, top, width and height in the frame of the given name, so it can run
    // only after the frames are set. The returned pointers are kept in members.
    const auto g = [this](const char* name, const char* frame, int l, int t, int w, int h) { return nfelayout::pageGrid(this, name, frame, l, t, w, h); };
    GRIDRefDF = g("GRIDRefDF", "FRADADOSNFe_REF", 120, 300, 11000, 5800);
    GRIDFATURA = g("GRIDFATURA", "FRARECEITA", 120, 1000, 11000, 5100);
    GRIDINFOPag = g("GRIDINFOPag", "FRACOBRANCA", 120, 300, 11000, 5800);
    GRIDRELNOTA = g("GRIDRELNOTA", "FRAPEDIDO", 120, 300, 11000, 2200);
    // The units or goods of the record's RMX, under the items.
    GRIDRELDADOS = g("GRIDRELDADOS", "FRAPEDIDO", 120, 3200, 11000, 3000);
    // Nothing on the letter's pages has an action or is stored: they show, and take no typing.
    for (QWidget* w : TABCARTA->findChildren<QWidget*>())
        if (qobject_cast<ui::TextBox*>(w) || qobject_cast<ui::ComboBox*>(w) || qobject_cast<ui::CommandButton*>(w) || qobject_cast<ui::OptionButton*>(w))
            w->setEnabled(false);

    // The handler is attached here because the profile is built before this object's buttons can
    // be reached. The button's own name is passed on, so it must stay the same as in the profile.
    button(s("BTRPROD"))->Click = [this] { nfesheets::press(this, s("BTRPROD")); };

    // f is called while the plan is being built and yields the widget itself, so each frame named
    // must already exist.
    const auto f = [this](const char* n) { return control<QWidget>(QString::fromLatin1(n)); };
    // Reads a caption at the moment it is called. The plan's conditions copy this lambda by value,
    // which keeps them valid after the constructor has returned; capturing it by reference would
    // leave them pointing at a dead local.
    const auto text = [this](const char* n) { return cap(QString::fromLatin1(n)); };
    // FRAMOSTRA lies below the tabs and has no row in the plan, so it is handed over separately.
    setRecordFrames({f("FRAMOSTRA")});
    // A row holds the strip, the page number, the widgets of that page, an optional condition and
    // an optional action. The numbers follow the order of the strips above. In the NF-e layout
    // tpNF is 0 for incoming and 1 for outgoing notes, so "0" meets the RMR condition, "1" the RMX
    // one, and an empty caption neither. FRATRANSPORTADORA and FRACOLETA come after the rows
    // because they are nested in the transport page and have no page of their own.
    setPlan(
        {
            {TABGERAL, 0, {TABDADOS}, {}, {}},
            {TABDADOS, 0, {f("FRADADOSNFe_NFe")}, {}, {}},
            {TABDADOS, 1, {f("FRADADOSNFe_REF")}, {}, {}},
            {TABGERAL, 1, {TABPRENOTA}, {}, {}},
            {TABPRENOTA, 0, {f("FRAPRENOTA_PRENOTAFISCAL")}, {}, {}},
            {TABPRENOTA, 1, {f("FRAPRENOTA_RMR")}, [text] { return text("LBLtpNF") == QLatin1String("0"); }, {}},
            {TABPRENOTA, 2, {f("FRAPRENOTA_RMX")}, [text] { return text("LBLtpNF") == QLatin1String("1"); }, {}},
            {TABGERAL, 2, {TABCARTA}, {}, {}},
            {TABCARTA, 0, {f("FRACARTA")}, {}, {}},
            {TABCARTA, 1, {f("FRACARTA_TRANSP")}, {}, {}},
            {TABCARTA, 2, {f("FRACARTA_DADOSAD")}, {}, {}},
            {TABCARTA, 3, {f("FRAPEDIDOVDA")}, {}, {}},
            {TABCARTA, 4, {f("FRANCM")}, {}, {}},
            {TABGERAL, 3, {f("FRADESTINATARIO")}, {}, {}},
            {TABGERAL, 4, {TABFIN}, {}, {}},
            {TABFIN, 0, {f("FRAFATURAMENTO")}, {}, {}},
            {TABFIN, 1, {f("FRARECEITA")}, {}, {}},
            {TABFIN, 2, {f("FRACOBRANCA")}, {}, {}},
            // The RMX's list by its type.
            {TABGERAL, 5, {f("FRAPEDIDO")}, {}, [this] { nfenumber::loadRmxList(this, nfenumber::cce()); }},
            {TABGERAL, 6, {f("FRAFISCAL")}, {}, {}},
            {TABGERAL, 7, {f("FRATRANSPORTE")}, {}, {}},
            {TABGERAL, 8, {f("FRADADOSAD")}, {}, {}},
        },
        {f("FRATRANSPORTADORA"), f("FRACOLETA")}, {TABGERAL, TABDADOS, TABPRENOTA, TABCARTA, TABFIN});
}

void FISCAL_FRMCCe_DETALHE::MOSTRAR_DADOS() {
    // The early returns leave only this lambda, not the method directly. Both step checks stand
    // before the combo is touched, so a step that shows nothing also leaves its enabled state as
    // it was.
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // Steps 894 (its key never written) and 895 without a number show nothing at all.
        if (LBLPKE->Caption() == QLatin1String("894")) return;
        // Step 895 goes on as soon as LBLNR_DF holds a number; other steps are not stopped here,
        // even with an empty number.
        if (LBLPKE->Caption() == QLatin1String("895") && cap(QStringLiteral("LBLNR_DF")).isEmpty()) return;
        auto* emission = control<ui::ComboBox>(QStringLiteral("CMBTIPODE_EMISSAONFe"));
        // Unlocked before each read, so that a failed search after a successful one does not leave
        // the combo locked from the earlier record.
        emission->setEnabled(true);
        // Only the exact text "EMISSÃO TERCEIRO" selects the received notes. Any other choice, or
        // a screen without CMBOPCAO, falls back to the own register; the pointer is tested first
        // so that its absence is harmless.
        const nfenumber::Register reg = CMBOPCAO && CMBOPCAO->Text() == QStringLiteral("EMISSÃO TERCEIRO") ? nfenumber::Register::Received
                                                                                                          : nfenumber::Register::Own;
        // No number (a click on the list before any search) reads nothing; one not found empties the record.
        if (nfenumber::showRecord(this, nfenumber::cce(), reg) && !emission->currentText().isEmpty()) emission->setEnabled(false);
    });
}

// The namespace prefix is needed here and in the forwarders below: inside the class an unqualified
// MOSTRAR_RAZAO would find this member, which takes no arguments. nfenumber::cce() is the same
// descriptor that showRecord and loadRmxList receive, so all of them work on the same kind of
// record.
void FISCAL_FRMCCe_DETALHE::MOSTRAR_RAZAO() { nfenumber::MOSTRAR_RAZAO(this, nfenumber::cce()); }

void FISCAL_FRMCCe_DETALHE::CARREGAR_GRIDPEDIDO() { nfenumber::CARREGAR_GRIDPEDIDO(this, nfenumber::cce()); }

// Calls the service list directly, as the next method does for the goods list, while the Produtos
// page goes through loadRmxList.
void FISCAL_FRMCCe_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO() { nfenumber::CARREGAR_GRIDDEREC_RMX_RELDADOS_SERVICO(this, nfenumber::cce()); }

void FISCAL_FRMCCe_DETALHE::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO() { nfenumber::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, nfenumber::cce()); }

void FISCAL_FRMCCe_DETALHE::CARREGAR_GRIDFATURA() {
    // The key is the receipt number shown in LBLNR_RECEITA on the receipt page, so that caption
    // must be filled before this runs. Unlike the loaders above, this one takes no cce()
    // descriptor.
    recordgrids::credits::CARREGAR_GRIDFATURA(this, nfegrids::key(cap(QStringLiteral("LBLNR_RECEITA"))));
}
