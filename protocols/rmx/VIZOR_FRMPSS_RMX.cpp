/*
 * Builds the RMX screen and takes an RMX from the queue through display to closing or refusal. The
 * constructor makes the controls and declares which of them each state shows. INICIAR lists the
 * steps, INFORMAR fills the queue and leaves the screen in SEL, and a typed number or clicked row
 * passes validate() before MOSTRAR_DADOS reads it and layoutLoaded arranges it. m_record is the
 * loaded RMX and the labels are its display, so changes go to the record first and showRecord
 * follows. A closing works on a copy, and the screen adopts the result only when it succeeds.
 */
#include "protocols/rmx/VIZOR_FRMPSS_RMX.h"
#include "forms/Refusals.h"
#include "forms/Screens.h"
#include "forms/BillingRelationGrid.h"
#include "rules/expedition/RmxGate.h"
#include "rules/expedition/ExpeditionLookups.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/IndustryGrids.h"
#include "forms/ItemGridLoaders.h"
#include "forms/Lists.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "common/step/Parse.h"
#include "common/LoginContext.h"
#include "common/StageStamp.h"
#include "panels/ScreenParts.h"
#include "panels/WorkQueues.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"
#include "protocols/RmxGrids.h"
#include "protocols/rmx/RmxClosing.h"
#include "protocols/rmx/RmxDisplay.h"
#include "protocols/rmx/RmxQueue.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <span>

namespace {

// step() copies the state into Step::processo, so state names double as phases of the rule table.
// These three match no row there; the closing and refusing states set by the commands do.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL");
// The same codes as rmxsteps::kExpedicao, kEmbalagem and kVeldo, as texts: the screen compares the
// caption of LBLPRC with them, while step() turns that caption into the number. Both sets must
// change together.
const QString P_EXPEDICAO = QStringLiteral("97703"), P_EMBALAGEM = QStringLiteral("97704"), P_VELDO = QStringLiteral("97705");
// An entry added to the type list by CARREGAR_COMBO and recognised by its text in CMBOPCAO_Click;
// it has no code in the type table, so it must not reach OBTER_CODIGO.
const QString kTodosOsTipos = QStringLiteral("TODOS OS TIPOS DE RMX");
const QString kModoDesconhecido = QStringLiteral(
    "TELA DE PROTOCOLO RMX ABERTA SEM UM PROCEDIMENTO CONHECIDO - ESTA TELA SO PODE SER ABERTA PELA EMBALAGEM, PELA EXPEDIÇÃO "
    "OU PELO CONTROLE DE QUALIDADE");
const QString kOutroModulo = ui::otherModule(QStringLiteral("EXPEDIÇÃO"));
// Colours with red in the lowest byte, the form ui::toBgr gives back for comparison: 255 is full
// red, and 65280, which is 255 times 256, is full green.
constexpr qint64 kVerde = 65280, kVermelho = 255;

// The caption label of a value label: LBLM followed by the value's name.
QString captionName(const QString& value) { return QStringLiteral("LBLM") + value.mid(3); }

// A number typed into a number box: digits only, within the 32 bits of a protocol key.
std::optional<qint64> protocolNumber(const QString& typed) {
    const QString t = typed.trimmed();
    // Ten digits are enough for 2147483647 and keep the conversion below far from overflowing 64
    // bits. "12345678901" is turned away by its length alone.
    if (t.isEmpty() || t.size() > 10) return std::nullopt;
    // A sign, a decimal point or a space between digits makes the whole text no number; spaces at
    // the ends were trimmed before.
    for (const QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    const qint64 v = t.toLongLong();
    // Ten digits can still exceed a 32-bit key: "9999999999" converts without trouble and is
    // turned away here.
    if (v > 2147483647) return std::nullopt;
    return v;
}

using K = FormFrame::Kind;
using Control = FormFrame::Control;

// A caption and its value box.
struct Field {
    // The name starts with a three-letter prefix that captionName replaces: "LBLRMX" has its
    // caption label in "LBLMRMX". A name without such a prefix would lose letters of its own.
    const char* name;
    const char* caption;
};
using Fields = std::span<const Field>;

// The row of that name spanning `columns` columns of its grid.
QList<Control> spanning(QList<Control> rows, const QString& name, int columns) {
    // Works on its own copy of the rows. The row named must be one placed in a grid cell, because
    // its cell is dereferenced; a name that matches no row leaves the list as it came.
    for (Control& c : rows)
        if (c.name == name) c.cell->columnSpan = columns;
    return rows;
}

// A text box row taking at most `length` characters.
Control withLength(Control c, int length) {
    c.length = length;
    return c;
}

// Each tab's fields.
const Field kPrenota[] = {{"LBLNR_FISCAL", "NR FISCAL"}, {"LBLIDtPRNF", "ID PRENOTA"}, {"LBLPRNF", "PRENOTA"}, {"LBLNOME_PRENOTA", "TIPO DE PRENOTA"},
                          {"LBLCNOP", "CNOP"}, {"LBLNATUREZA_OPERACAO", "NATUREZA DE OPERAÇÃO"}, {"LBLCFOPS", "CFOP"}};
// Two pairs to a row put the fifth field alone on row 2, with its value in column 1; spanning
// three columns takes it over columns 1 to 3.
const Field kRmx[] = {{"LBLRMX", "RMX"}, {"LBLPROTOCOLO", "PROTOCOLO"}, {"LBLIDtRMX", "TIPO"}, {"LBLTIPO_RMX", "TIPO DE RMX"},
                      {"LBLFC_DT_HR_EM_RMX", "EMITIDO POR - DATA E HORA"}};
const Field kRelFat[] = {{"LBLNR_FAT", "NR FATURAMENTO"}};
const Field kIbm[] = {{"LBLVEMIBM", "VEM IBM"}};
const Field kIbmProcess[] = {{"LBLCP_IBM", "CODIGO DO PROCESSO"}, {"LBLPSIBM", "PROCESSO"}};
const Field kEmissao[] = {{"LBLOFE", "OPERAÇÃO FISCAL"}, {"LBLCCSP", "CONTA DE SERVIÇO"}, {"LBLStDev", "STATUS DA DEVOLUÇÃO"},
                          {"LBLRSTR", "RESTRIÇÃO"}, {"LBLPARTNDIVERGE", "PN DIVERGENTE"}};
const Field kRecebido[] = {{"LBLFC_DT_HR_EM_RPP", "RECEBIDO POR - DATA E HORA"}};
const Field kEntregue[] = {{"LBLFC_DT_HR_EM_EPP", "ENTREGUE POR - DATA E HORA"}};
const Field kLiberado[] = {{"LBLFC_DT_HR_EM_LDP", "LIBERADO POR - DATA E HORA"}};
const Field kPartyKeys[] = {{"LBLIDtRS", "TIPO"}, {"LBLCRS", "CODIGO"}, {"LBLCMZ", "MATRIZ"}, {"LBLIBM", "IBM"}, {"LBLPARTCOD", "PARTCOD"}, {"LBLIND", "IND"}};
const Field kProductHead[] = {{"LBLQTDEDEITEMS", "QTDE"}, {"LBLTOTALDEITEMS", "ITENS"}, {"LBLCODIGO", "CODIGO"},
                              {"LBLPNCLIENTE", "PN CLIENTE"}, {"LBLNCM", "NCM"}, {"LBLORIG", "ORIGEM"}};
// At three pairs to a row these 22 totals fill rows 0 to 7, and the fiscal profile frame stands on
// row 8. There is room for two more before a total would land on the row of that frame.
const Field kTotals[] = {{"LBLvTotPROD", "PRODUTOS"}, {"LBLvTotNF", "NOTA FISCAL"}, {"LBLvTotBCICMS", "BC ICMS"}, {"LBLvTotICMS", "ICMS"},
                         {"LBLvTotBCIST", "BC ICMS ST"}, {"LBLvTotICMSDESON", "ICMS DESON."}, {"LBLvTotFCP", "FCP"}, {"LBLvTotFCPST", "FCP ST"},
                         {"LBLvTotFCPSTRet", "FCP ST RET."}, {"LBLvTotFCPUF_Dest", "FCP UF DEST."}, {"LBLvTotICMSUF_Dest", "ICMS UF DEST."},
                         {"LBLvTotICMSUF_Rem", "ICMS UF REM."}, {"LBLvTotIPIdev", "IPI DEVOLVIDO"}, {"LBLvTotBCPIS", "BC PIS"},
                         {"LBLvTotPIS", "PIS"}, {"LBLvTotPISST", "PIS ST"}, {"LBLvTotBCCOFINS", "BC COFINS"}, {"LBLvTotCOFINS", "COFINS"},
                         {"LBLvTotCOFINSST", "COFINS ST"}, {"LBLvTotIIMPORT", "IMPOSTO IMPORT."}, {"LBLvTotABTTRIB", "ABATIMENTO TRIB."},
                         {"LBLvTotTRIB", "TRIBUTOS"}};
const Field kProfile[] = {{"LBLcTF", "CODIGO TRIB."}, {"LBLTFA_SN", "FAIXA SIMPLES"}, {"LBLpIcms", "% ICMS"}, {"LBLpPis", "% PIS"},
                          {"LBLpCofins", "% COFINS"}};
const Field kBilling[] = {{"LBLNR_RECEITA", "RECEITA"}, {"LBLnFat", "FATURA"}, {"LBLMFC", "MODELO"}, {"LBLTFC", "TIPO DE FATURAMENTO"},
                          {"LBLNR_OCC", "NR OCC"}, {"LBLOCC", "ORDEM DE COMPRA"}, {"LBLITEM_OCC", "ITEM OCC"}, {"LBLGERAR_RECEITA", "GERAR RECEITA"},
                          {"LBLGERAR_FATURA", "GERAR FATURA"}, {"LBLSIGLATOTPEDIDO", "MOEDA"}};
// Twenty values at three pairs to a row fill rows 0 to 6, which is why the stretch of their page
// is set on row 7.
const Field kValues[] = {{"LBLCTRL", "CONTROLE"}, {"LBLNR_CTRL", "NUMERO"}, {"LBLvTotServ", "SERVIÇOS"}, {"LBLvTotVda", "VENDAS"},
                         {"LBLvTotFat", "FATURADO"}, {"LBLvRECEITA", "RECEITA"}, {"LBLvTotFRETE", "FRETE"}, {"LBLvTotSEGURO", "SEGURO"},
                         {"LBLvTotOUTROS", "OUTROS"}, {"LBLvTotDESC", "DESCONTO"}, {"LBLvTotIST", "ICMS ST"}, {"LBLvTotIPI", "IPI"},
                         {"LBLvOCC", "VALOR OCC"}, {"LBLvVDA", "VALOR VENDA"}, {"LBLvSERV", "VALOR SERVIÇO"}, {"LBLvOrig", "ORIGINAL"},
                         {"LBLvDesc", "DESCONTO RECEITA"}, {"LBLvLiq", "LIQUIDO"}, {"LBLvPag", "PAGO"}, {"LBLvTroco", "TROCO"}};
const Field kOperation[] = {{"LBLOPERACAO_FINANCEIRA", "PAGAMENTO"}, {"LBLFORMA_OPFI", "FORMA PAGAMENTO"}, {"LBLTIPO_OPFI", "TIPO PAGAMENTO"}};
const Field kDue[] = {{"LBLDT_VCTO", "DATA"}};
const Field kInstalments[] = {{"LBLTPAR", "PARCELAS"}};
const Field kFreightMode[] = {{"LBLMODFRETE", "MODALIDADE"}, {"LBLMODALIDADE_FRETE", "MODALIDADE DE FRETE"}};
const Field kVolumes[] = {{"LBLIDtransp", "ID TRANSP"}, {"LBLQTD_VOL", "VOLUMES"}, {"LBLTIPO_EMB", "EMBALAGEM"}};
const Field kCollection[] = {{"LBLTTCM", "TTCM"}, {"LBLTIPO_COLETA", "TIPO DE COLETA"}};
const Field kAdditional[] = {{"LBLinfAdFisco", "FISCO"}, {"LBLinfAdCpl", "COMPLEMENTAR"}};

// The emitter's and the recipient's captions over their values, a column each.
const Field kEmitter[] = {{"LBLCNPJ_EMIT", "CNPJ -Emit"}, {"LBLIE_EMIT", "Inscrição Estadual Emit"}, {"LBLcUF_Emit", "cUF_Emit"},
                          {"LBLUF_Orig", "UF_Orig"},      {"LBLcMunFG", "cMunFG"},                   {"LBLCCM", "CCM"},
                          {"LBLcRT_Emit", "CRT"}};
const Field kRecipient[] = {{"LBLCLASSE", "Classe"}, {"LBLCNPJCPF_Dest", "CNPJ -Dest"}, {"LBLIERG_Dest", "Inscrição Estadual Dest"},
                            {"LBLcPART", "cPart"},   {"LBLUF_Dest", "UF_Dest"},       {"LBLPAIS", "PAIS"}};

} // namespace

// Finds a label by its name and throws instead of returning null, so callers use the result
// without a test. The label must have been made before the call, which fixes much of the order in
// the constructor.
ui::Label* VIZOR_FRMPSS_RMX::L(const QString& name) const {
    if (auto* l = control<ui::Label>(name)) return l;
    // A misspelt name would read an empty caption and write one nobody reads.
    throw ui::RuntimeError(QStringLiteral("membro inexistente: ") + name);
}

// The frame is looked up by name, so the setControls call that creates it has to come first.
// Besides filling its page, the frame joins m_panels and with that the panels the state table
// governs; FRACOBRANCA goes to fillPage directly because it must stay out of them.
ui::Frame* VIZOR_FRMPSS_RMX::onPage(const QString& name) {
    auto* f = screenparts::fillPage(control<ui::Frame>(name));
    m_panels << f;
    return f;
}

// "Sair" and "Cancelar" show where the state table lists them: none while a step closes.
VIZOR_FRMPSS_RMX::VIZOR_FRMPSS_RMX()
    : FormFrame({.title = QStringLiteral("RMX-EXPEDICAO"), .formCode = 245, .frameButtons = false}) {
    setObjectName(QStringLiteral("VIZOR_FRMPSS_RMX"));
    setWindowTitle(QStringLiteral("PROTOCOLO RMX "));
    // Fields are laid out by the pages' grids: a value shows as a sunken box, an amount to the right.
    const auto box = [this](const QString& name) {
        // The test for amounts respects case: "LBLvTotPROD" is set to the right, while
        // "LBLVEMIBM", with a capital V, keeps its alignment.
        ui::Label* v = L(name);
        v->setFrameShape(QFrame::Panel);
        v->setFrameShadow(QFrame::Sunken);
        if (name.startsWith(QLatin1String("LBLv"))) v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return v;
    };
    // Caption and value pairs in a grid, `perRow` pairs to a row from row `row`, each value's
    // column stretching; and captions over their values, a column each, from row `top`.
    QStringList boxed;
    // Returns rows for setControls and creates nothing yet. The names are gathered in boxed, and
    // the sunken look is applied near the end of the constructor, once the labels exist. perRow is
    // a divisor and must be at least 1.
    const auto fields = [&boxed](const QString& parent, Fields list, int perRow = 1, int row = 0) {
        QList<Control> rows;
        int n = 0;
        for (const Field& f : list) {
            const QString name = QString::fromLatin1(f.name);
            // Each pair takes two grid columns. With three pairs to a row starting at row 1, the
            // third field (n = 2) gets row 1, its caption in column 4 and its value in column 5.
            const int r = row + n / perRow, c = (n % perRow) * 2;
            Control value = Control::inCell(K::Label, name, parent, r, c + 1);
            value.cell->stretch = 1;
            rows << Control::inCell(K::Label, captionName(name), parent, r, c, QString::fromUtf8(f.caption)) << value;
            boxed << name;
            ++n;
        }
        return rows;
    };
    // Takes two grid rows: captions on top, values on the row below. The next free row is
    // therefore top + 2, which the fixed rows of the emitter and recipient page rely on.
    const auto columns = [&boxed](const QString& parent, Fields list, int top) {
        QList<Control> rows;
        int i = 0;
        for (const Field& f : list) {
            const QString name = QString::fromLatin1(f.name);
            rows << Control::inCell(K::Label, captionName(name), parent, top, i, QString::fromUtf8(f.caption))
                 << Control::inCell(K::Label, name, parent, top + 1, i);
            boxed << name;
            ++i;
        }
        return rows;
    };

    // ---- selection, number and status across the top; the number box shows with the queue,
    // the status with a loaded RMX: they share the corner ----
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 60, 7080, 780, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 3840, 330},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 4020, 300, 2940, 330},
        {K::Frame, TESRON_MEMBER(FRAPESQUISA_NUMERO), {}, 7200, 60, 4740, 780, QStringLiteral("INFORME O PROTOCOLO RMX  E TECLE ENTER")},
        {K::TextBox, TESRON_MEMBER(TXTRMX, KeyPress), QStringLiteral("FRAPESQUISA_NUMERO"), 120, 300, 2400, 330, {}, 0, 10},
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 7200, 60, 4740, 780, QStringLiteral("SPK-STATUS DO PROCESSO VANTORIS")},
        {K::Label, QStringLiteral("LBLSTATUS_VANTORIS"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 270, 4500, 450},
    });
    L(QStringLiteral("LBLSTATUS_VANTORIS"))->setWordWrap(true);
    L(QStringLiteral("LBLSTATUS_VANTORIS"))->setBackColor(8454143);

    // ---- the tab strips ----
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Resultado"), QStringLiteral("PreNota"), QStringLiteral("Dest/Emit"), QStringLiteral("Produto(s)"),
                                 QStringLiteral("Total Fiscal "), QStringLiteral("Financeiro"), QStringLiteral("Industria"),
                                 QStringLiteral("Transporte"), QStringLiteral("Dados AD")});
    m_panels << TABGERAL;
    // Tab 0: the queues, their counters under them.
    setControls({
        {K::Existing, QStringLiteral("TABGERAL"), {}, 60, 900, 11880, 6540},
        screenparts::pageRow(QStringLiteral("TABGERAL"), 0, QStringLiteral("FRARESULTADO")),
    });
    // The frame exists once the call above has run, and the grid needs it as its parent. That is
    // why the grid's own row, of kind Existing, follows in a second setControls call.
    FRARESULTADO = onPage(QStringLiteral("FRARESULTADO"));
    GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 1);
    setControls({
        Control::inBox(K::Existing, TESRON_MEMBER(GRIDDADOS, Click), QStringLiteral("FRARESULTADO"), {}, 1),
        Control::inBox(K::RowLayout, QStringLiteral("LAYCONTADORES"), QStringLiteral("FRARESULTADO")),
        Control::inBox(K::Label, QStringLiteral("LBLITENSELECIONADOS_1"), QStringLiteral("LAYCONTADORES"), {}, 1),
        Control::inBox(K::Label, QStringLiteral("LBLQTDE_REG"), QStringLiteral("LAYCONTADORES"), {}, 1),
    });

    // Tab 1: the pre-invoice, with its own strip.
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(1),
                                  {QStringLiteral("Prenota Fiscal"), QStringLiteral("RMX"), QStringLiteral("RelFat"), QStringLiteral("IBM"),
                                   QStringLiteral("Nota Entrada"), QStringLiteral("Emissão"), QStringLiteral("Passagem"), QStringLiteral("Destino")});
    screenparts::pageLayout(TABGERAL->page(1))->addWidget(TABPRENOTA);
    m_panels << TABPRENOTA;
    // The issuer with the date and time takes the rest of its row.
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABPRENOTA"), 0, QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), QStringLiteral("PRENOTA FISCAL"))} +
                fields(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), kPrenota, 2) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABPRENOTA"), 1, QStringLiteral("FRAPRENOTA_RMX"), QStringLiteral("PROTOCOLO RMX"))} +
                spanning(fields(QStringLiteral("FRAPRENOTA_RMX"), kRmx, 2), QStringLiteral("LBLFC_DT_HR_EM_RMX"), 3) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABPRENOTA"), 2, QStringLiteral("FRAPRENOTA_RELFAT"), QStringLiteral("RELAÇÃO DE FATURAMENTO")),
                               Control::inBox(K::GridLayout, QStringLiteral("LAYRELFAT"), QStringLiteral("FRAPRENOTA_RELFAT"))} +
                fields(QStringLiteral("LAYRELFAT"), kRelFat));
    FRAPRENOTA_PRENOTAFISCAL = onPage(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"));
    // The row given is the first one below the fields: seven fields, two to a row, fill rows 0 to
    // 3, so the stretch goes to row 4. A longer field list has to move this number too.
    stretchGrid(QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), 4, 3);
    FRAPRENOTA_RMX = onPage(QStringLiteral("FRAPRENOTA_RMX"));
    stretchGrid(QStringLiteral("FRAPRENOTA_RMX"), 3, 3);
    FRAPRENOTA_RELFAT = onPage(QStringLiteral("FRAPRENOTA_RELFAT"));
    stretchGrid(QStringLiteral("LAYRELFAT"), -1, 2);
    GRIDRELFAT = new ui::FlexGrid(QStringLiteral("GRIDRELFAT"), FRAPRENOTA_RELFAT, 1, 1);
    setControls({Control::inBox(K::Existing, QStringLiteral("GRIDRELFAT"), QStringLiteral("FRAPRENOTA_RELFAT"), {}, 1)});
    // The IBM tab is filled here for any RMX but is not among the tabs a state shows; layoutLoaded
    // offers it for a record with the IBM mark and decides there whether FRAVEN shows.
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABPRENOTA"), 3, QStringLiteral("FRAPRENOTA_IBM"), QStringLiteral("IBM")),
                               Control::inBox(K::GridLayout, QStringLiteral("LAYIBM"), QStringLiteral("FRAPRENOTA_IBM"))} +
                fields(QStringLiteral("LAYIBM"), kIbm) +
                QList<Control>{Control::inBox(K::Frame, TESRON_MEMBER(FRAVEN), QStringLiteral("FRAPRENOTA_IBM"), QStringLiteral("PROCESSO IBM"))} +
                fields(QStringLiteral("FRAVEN"), kIbmProcess) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABPRENOTA"), 4, QStringLiteral("FRAPRENOTA_NFE"), QStringLiteral("NOTA DE ENTRADA")),
                               screenparts::pageRow(QStringLiteral("TABPRENOTA"), 5, QStringLiteral("FRAPRENOTA_EMISSAO"), QStringLiteral("EMISSÃO"))} +
                fields(QStringLiteral("FRAPRENOTA_EMISSAO"), kEmissao, 2));
    FRAPRENOTA_IBM = onPage(QStringLiteral("FRAPRENOTA_IBM"));
    stretchGrid(QStringLiteral("LAYIBM"), -1, 2);
    // The stretch takes the spare height, so the fields and the process frame stay together at the
    // top of the page.
    layoutOf<QVBoxLayout>(QStringLiteral("FRAPRENOTA_IBM"))->addStretch(1);
    FRAPRENOTA_NFE = onPage(QStringLiteral("FRAPRENOTA_NFE"));
    FRAPRENOTA_EMISSAO = onPage(QStringLiteral("FRAPRENOTA_EMISSAO"));
    stretchGrid(QStringLiteral("FRAPRENOTA_EMISSAO"), 3, 3);
    // Page 6 is the "Passagem" tab, counted from 0. Inside it page 0 holds the receipt and page 1
    // the hand-on, the order in which layoutLoaded picks them for steps 1226 and 1227.
    TABPASSAGEM = new ui::TabStrip(QStringLiteral("TABPASSAGEM"), TABPRENOTA->page(6),
                                   {QStringLiteral("Recebimento do Protocolo/Origem"), QStringLiteral("Liberação do Protocolo -P/Destino")});
    screenparts::pageLayout(TABPRENOTA->page(6))->addWidget(TABPASSAGEM);
    // The passage inputs: position and observation of each leg, and the reason of a refusal.
    const QString passagem = QStringLiteral("FRAPRENOTA_PASSAGEM"), entrega = QStringLiteral("FRAPRENOTA_PASSAGEM_RECEBER_OK"),
                  destino = QStringLiteral("FRAPRENOTA_DESTINO");
    // Positions and observations take the first rows, so the stamped fields start below them: row
    // 2 for receipt and hand-on, row 3 at the destination, where the notice takes row 0. The
    // refusal frame then stands on row 4 and the stretch on row 5.
    setControls(QList<Control>{
                    screenparts::pageRow(QStringLiteral("TABPASSAGEM"), 0, QStringLiteral("FRAPRENOTA_PASSAGEM"), QStringLiteral("RECEBIMENTO DO PROTOCOLO")),
                    Control::inCell(K::ComboBox, TESRON_MEMBER(CMBPOSICAO_RPP, Click), passagem, 0, 1),
                    withLength(Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_RPP), passagem, 1, 1, {}, 3), 255),
                    Control::inCell(K::Label, QStringLiteral("LBLMPOSICAO_RPP"), passagem, 0, 0, QStringLiteral("POSIÇÃO")),
                    Control::inCell(K::Label, QStringLiteral("LBLMOBS_RPP"), passagem, 1, 0, QStringLiteral("OBSERVAÇÃO (ATÉ 255)")),
                } +
                fields(passagem, kRecebido, 1, 2) +
                QList<Control>{
                    screenparts::pageRow(QStringLiteral("TABPASSAGEM"), 1, QStringLiteral("FRAPRENOTA_PASSAGEM_RECEBER_OK"), QStringLiteral("ENTREGA DE MATERIAL EMBALADOS")),
                    Control::inCell(K::Check, TESRON_MEMBER(CHKOK, Click), entrega, 0, 0, QStringLiteral("TODOS OS ITEMS FORAM CERTIFICADOS"), 2),
                    withLength(Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_EPP), entrega, 1, 1), 255),
                    Control::inCell(K::Label, QStringLiteral("LBLMOBS_EPP"), entrega, 1, 0, QStringLiteral("OBSERVAÇÃO (ATÉ 255)")),
                } +
                fields(entrega, kEntregue, 1, 2) +
                QList<Control>{
                    screenparts::pageRow(QStringLiteral("TABPRENOTA"), 7, QStringLiteral("FRAPRENOTA_DESTINO"), QStringLiteral("LIBERAÇÃO NO DESTINO")),
                    Control::inCell(K::Label, QStringLiteral("LBLMCONFERIR"), destino, 0, 0,
                                    QStringLiteral("ATENÇÃO CONFIRA O PROTOCOLO- VERIFIQUE A PRESENÇA DE TODOS OS ITEMS DO PROTOCOLO,A QUALIDADE DA "
                                                   "EMBALAGEM,AS ETIQUETAS  E SO RECEBA SE NÃO HOUVER DIVERGENCIAS"),
                                    4),
                    Control::inCell(K::ComboBox, TESRON_MEMBER(CMBPOSICAO_LDP, Click), destino, 1, 1),
                    withLength(Control::inCell(K::TextBox, TESRON_MEMBER(TXTOBS_LDP), destino, 2, 1, {}, 3), 255),
                    Control::inCell(K::Label, QStringLiteral("LBLMPOSICAO_LDP"), destino, 1, 0, QStringLiteral("POSIÇÃO")),
                    Control::inCell(K::Label, QStringLiteral("LBLMOBS_LDP"), destino, 2, 0, QStringLiteral("OBSERVAÇÃO (ATÉ 255)")),
                } +
                fields(destino, kLiberado, 1, 3) +
                QList<Control>{
                    Control::inCell(K::Frame, TESRON_MEMBER(FRADADOS_RMX_RECUSA), destino, 4, 0, QStringLiteral("MOTIVO DA RECUSA"), 4),
                    {K::RowLayout, QStringLiteral("LAYRECUSA"), QStringLiteral("FRADADOS_RMX_RECUSA")},
                    Control::inBox(K::ComboBox, TESRON_MEMBER(CMBMOTIVORECUSA), QStringLiteral("LAYRECUSA")),
                });
    FRAPRENOTA_PASSAGEM = onPage(passagem);
    stretchGrid(passagem, 3, 1);
    // Closed until layoutLoaded finds the step it belongs to: 1226 opens this frame and 1227 the
    // hand-on one, both in the packaging mode alone.
    FRAPRENOTA_PASSAGEM->setEnabled(false);
    FRAPRENOTA_PASSAGEM_RECEBER_OK = onPage(entrega);
    stretchGrid(entrega, 3, 1);
    FRAPRENOTA_PASSAGEM_RECEBER_OK->setEnabled(false);
    FRAPRENOTA_DESTINO = onPage(destino);
    L(QStringLiteral("LBLMCONFERIR"))->setWordWrap(true);
    stretchGrid(destino, 5, 1);
    // No state lists the refusal frame among what it shows. CMBPOSICAO_LDP_Click brings it up when
    // the chosen position is a refusal and takes it away for the others.
    m_panels << FRADADOS_RMX_RECUSA;

    // Tab 2: emitter and recipient, each a name line over a row of captions and values, then the party's keys.
    {
        const QString dest = QStringLiteral("FRADESTINATARIO");
        // Rows by number: 0 is the emitter's name line, 1 and 2 its captions and values, 3 the
        // recipient's name line, 4 and 5 its captions and values, 6 the keys. The emitter has
        // seven columns, hence the spans of 6 beside a first column and of 7 for the keys.
        QList<Control> rows{screenparts::pageRow(QStringLiteral("TABGERAL"), 2, QStringLiteral("FRADESTINATARIO"), QStringLiteral("EMITENTE E DESTINATARIO")),
                            Control::inCell(K::Label, QStringLiteral("LBLTIPO_RS_EMIT"), dest, 0, 0),
                            Control::inCell(K::Label, QStringLiteral("LBLEMITENTE"), dest, 0, 1, {}, 6)};
        rows += columns(dest, kEmitter, 1);
        rows << Control::inCell(K::Label, QStringLiteral("LBLTIPO_RS_Dest"), dest, 3, 0)
             << Control::inCell(K::Label, QStringLiteral("LBLDESTINATARIO"), dest, 3, 1, {}, 6);
        rows += columns(dest, kRecipient, 4);
        rows << Control::inCell(K::GridLayout, QStringLiteral("LAYCHAVES"), dest, 6, 0, {}, 7);
        setControls(rows + fields(QStringLiteral("LAYCHAVES"), kPartyKeys, 3));
    }
    FRADESTINATARIO = onPage(QStringLiteral("FRADESTINATARIO"));
    // These four are made by hand and not through the helpers, so they are missing from boxed and
    // get their look here.
    for (const char* n : {"LBLTIPO_RS_EMIT", "LBLEMITENTE", "LBLTIPO_RS_Dest", "LBLDESTINATARIO"}) box(QString::fromLatin1(n));
    stretchGrid(QStringLiteral("FRADESTINATARIO"), 7, -1);

    // Tab 3: order lines and units, under a row of the line's head (each value made before its caption).
    {
        QList<Control> rows{screenparts::pageRow(QStringLiteral("TABGERAL"), 3, QStringLiteral("FRAPRODUTOS"))};
        setControls(rows);
    }
    FRAPRODUTOS = onPage(QStringLiteral("FRAPRODUTOS"));
    {
        auto* head = new QWidget(FRAPRODUTOS);
        // setControls finds parents by object name, so the plain widget has to carry this name
        // before the rows that refer to it are handed over.
        head->setObjectName(QStringLiteral("PNLCABECALHO"));
        ui::placeTwips(head, 120, 180, 11400, 390);
        QList<Control> rows{{K::RowLayout, QStringLiteral("LAYCABECALHO"), QStringLiteral("PNLCABECALHO")}};
        // Each value is appended and its caption then put in front of it at position 2 * i. After
        // the first field the row reads caption, value; the second value lands at position 2 and
        // its caption takes that place, pushing it to 3.
        int i = 0;
        for (const Field& f : kProductHead) {
            const QString name = QString::fromLatin1(f.name);
            rows << Control::inBox(K::Label, name, QStringLiteral("LAYCABECALHO"), {}, 1)
                 << Control::inBox(K::Label, captionName(name), QStringLiteral("LAYCABECALHO"), QString::fromUtf8(f.caption), 0, 2 * i++);
        }
        setControls(rows);
        layoutOf<QHBoxLayout>(QStringLiteral("LAYCABECALHO"))->setContentsMargins(0, 0, 0, 0);
        // The head's values come neither from fields nor from columns, so they are absent from
        // boxed and are styled here.
        for (const Field& f : kProductHead) box(QString::fromLatin1(f.name));
        GRIDPEDIDO = new ui::FlexGrid(QStringLiteral("GRIDPEDIDO"), FRAPRODUTOS, 1, 1);
        GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), FRAPRODUTOS, 1, 1);
        setControls({
            {K::Existing, QStringLiteral("GRIDPEDIDO"), QStringLiteral("FRAPRODUTOS"), 120, 600, 11400, 1575},
            {K::Existing, QStringLiteral("GRIDRELDADOS"), QStringLiteral("FRAPRODUTOS"), 120, 2280, 11400, 2535},
            {K::Field, QStringLiteral("LBLCODPROD")},
        });
    }

    // Tab 4: the fiscal totals and the company's fiscal profile.
    // Four totals to a row leave too little room for a caption beside a total of thousands.
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABGERAL"), 4, QStringLiteral("FRAFISCAL"), QStringLiteral("TOTAL FISCAL"))} +
                fields(QStringLiteral("FRAFISCAL"), kTotals, 3) +
                QList<Control>{Control::inCell(K::Frame, QStringLiteral("FRAPERFIL_FISCAL"), QStringLiteral("FRAFISCAL"), 8, 0,
                                               QStringLiteral("PERFIL FISCAL DA EMPRESA"), 6)} +
                fields(QStringLiteral("FRAPERFIL_FISCAL"), kProfile, 5));
    FRAFISCAL = onPage(QStringLiteral("FRAFISCAL"));
    // Row 9 is the first below the profile frame, which stands on row 8 under the totals.
    stretchGrid(QStringLiteral("FRAFISCAL"), 9, -1);

    // Tab 5: billing, values, payment and its detail.
    TABFIN = new ui::TabStrip(QStringLiteral("TABFIN"), TABGERAL->page(5),
                              {QStringLiteral("Faturamento"), QStringLiteral("Valores "), QStringLiteral("Pagamento"), QStringLiteral("Detalhe Pagamento")});
    screenparts::pageLayout(TABGERAL->page(5))->addWidget(TABFIN);
    m_panels << TABFIN;
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABFIN"), 0, QStringLiteral("FRAFIN_RECEITA"), QStringLiteral("FATURAMENTO"))} +
                fields(QStringLiteral("FRAFIN_RECEITA"), kBilling, 2) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABFIN"), 1, QStringLiteral("FRAFIN_VALORES"), QStringLiteral("VALORES"))} +
                fields(QStringLiteral("FRAFIN_VALORES"), kValues, 3) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABFIN"), 2, QStringLiteral("FRAFIN_PAGTO"), QStringLiteral("PAGAMENTO")),
                               Control::inBox(K::Frame, TESRON_MEMBER(FRAOPFI_OPERACAO), QStringLiteral("FRAFIN_PAGTO"), QStringLiteral("OPERAÇÃO FINANCEIRA"))} +
                fields(QStringLiteral("FRAOPFI_OPERACAO"), kOperation) +
                QList<Control>{Control::inBox(K::Frame, TESRON_MEMBER(FRAOPFI_VENCTO), QStringLiteral("FRAFIN_PAGTO"), QStringLiteral("VENCIMENTO"))} +
                fields(QStringLiteral("FRAOPFI_VENCTO"), kDue) +
                QList<Control>{Control::inBox(K::Frame, TESRON_MEMBER(FRAOPFI_PARCELA), QStringLiteral("FRAFIN_PAGTO"), QStringLiteral("FORMA DE PARCELAMENTO"))} +
                fields(QStringLiteral("FRAOPFI_PARCELA"), kInstalments) +
                QList<Control>{screenparts::pageRow(QStringLiteral("TABFIN"), 3, QStringLiteral("FRACOBRANCA"), QStringLiteral("DETALHE DO PAGAMENTO"))});
    FRAFIN_RECEITA = onPage(QStringLiteral("FRAFIN_RECEITA"));
    stretchGrid(QStringLiteral("FRAFIN_RECEITA"), 5, 3);
    FRAFIN_VALORES = onPage(QStringLiteral("FRAFIN_VALORES"));
    stretchGrid(QStringLiteral("FRAFIN_VALORES"), 7, -1);
    FRAFIN_PAGTO = onPage(QStringLiteral("FRAFIN_PAGTO"));
    // Without this stretch the three short payment frames would share the height of the page among
    // them.
    layoutOf<QVBoxLayout>(QStringLiteral("FRAFIN_PAGTO"))->addStretch(1);
    // As panels they can be hidden between records; layoutLoaded and EXIBIR_TELA_COBRANCA then
    // show the due date or the instalments according to the record.
    m_panels << FRAOPFI_OPERACAO << FRAOPFI_VENCTO << FRAOPFI_PARCELA;
    // The payment's detail is no panel of the state table: its tab shows whatever the state.
    FRACOBRANCA = screenparts::fillPage(control<ui::Frame>(QStringLiteral("FRACOBRANCA")));
    GRIDFATURA = new ui::FlexGrid(QStringLiteral("GRIDFATURA"), FRACOBRANCA, 1, 1);
    setControls({Control::inBox(K::Existing, QStringLiteral("GRIDFATURA"), QStringLiteral("FRACOBRANCA"))});

    // Tab 6: industrialisation.
    setControls({
        screenparts::pageRow(QStringLiteral("TABGERAL"), 6, QStringLiteral("FRAINDUSTRIA"), QStringLiteral("INDUSTRIALIZAÇÃO")),
        Control::inBox(K::Label, QStringLiteral("LBLMMAODEOBRA"), QStringLiteral("FRAINDUSTRIA"), QStringLiteral("MÃO DE OBRA")),
    });
    FRAINDUSTRIA = onPage(QStringLiteral("FRAINDUSTRIA"));
    GRIDMAODEOBRA = new ui::FlexGrid(QStringLiteral("GRIDMAODEOBRA"), FRAINDUSTRIA, 1, 1);
    // The box takes its rows in the order given: labour caption, labour grid, input caption, input
    // grid. Each grid has to exist before its row is added, so the page is put together in several
    // calls.
    setControls({
        Control::inBox(K::Existing, QStringLiteral("GRIDMAODEOBRA"), QStringLiteral("FRAINDUSTRIA"), {}, 1),
        Control::inBox(K::Label, QStringLiteral("LBLMINSUMO"), QStringLiteral("FRAINDUSTRIA"), QStringLiteral("INSUMOS")),
    });
    GRIDINSUMO = new ui::FlexGrid(QStringLiteral("GRIDINSUMO"), FRAINDUSTRIA, 1, 1);
    setControls({Control::inBox(K::Existing, QStringLiteral("GRIDINSUMO"), QStringLiteral("FRAINDUSTRIA"), {}, 1)});

    // Tab 7: transport and exit control. The freight and carrier labels stand outside the
    // carrier frame: "RETIRA NO LOCAL" shows without it.
    {
        const QString tr = QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS"), carrier = QStringLiteral("FRATRANSPORTADORA"),
                      freight = QStringLiteral("LAYFRETE"), volumes = QStringLiteral("LAYVOLUMES");
        // The freight grid gives row 0 to the mode, row 1 to the freight account and row 2 to the
        // carrier. The volumes grid gives row 0 to the exit control, so its fields start at row 1.
        setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABGERAL"), 7, tr, QStringLiteral("TRANSPORTE")),
                                   Control::inBox(K::GridLayout, freight, tr)} +
                    fields(freight, kFreightMode, 2) +
                    QList<Control>{Control::inCell(K::Label, QStringLiteral("LBLMFRETE"), freight, 1, 0, QStringLiteral("FRETE")),
                                   Control::inCell(K::Label, QStringLiteral("LBLcFRETE"), freight, 1, 1),
                                   Control::inCell(K::Label, QStringLiteral("LBLNOME_FRETE"), freight, 1, 2, {}, 2),
                                   Control::inCell(K::Label, QStringLiteral("LBLcTP"), freight, 2, 1),
                                   Control::inCell(K::Label, QStringLiteral("LBLTRANSPORTADORA"), freight, 2, 2, {}, 2),
                                   Control::inCell(K::Label, QStringLiteral("LBLMTRANSPORTADORA"), freight, 2, 0, QStringLiteral("TRANSPORTADORA.:")),
                                   // The transport annex shows the document's transport record.
                                   Control::inCell(K::Button, TESRON_MEMBER(BTTRANSPORTE, Click), freight, 0, 4, QStringLiteral("&Transporte")),
                                   Control::inBox(K::Frame, Name(carrier, FRATRANSPORTADORA), tr, QStringLiteral("VOLUMES E CONTROLE DE SAIDA"), 1),
                                   Control::inBox(K::GridLayout, volumes, carrier),
                                   Control::inCell(K::Label, QStringLiteral("LBLMTIPOCTRL"), volumes, 0, 0, QStringLiteral("TIPO SAIDA .:")),
                                   Control::inCell(K::Label, QStringLiteral("LBLIDtCTRLS"), volumes, 0, 1),
                                   Control::inCell(K::Label, QStringLiteral("LBLTIPO_CTRLS"), volumes, 0, 2, {}, 3)} +
                    fields(volumes, kVolumes, 3, 1));
        for (const char* n : {"LBLcFRETE", "LBLNOME_FRETE", "LBLcTP", "LBLTRANSPORTADORA", "LBLIDtCTRLS", "LBLTIPO_CTRLS"}) box(QString::fromLatin1(n));
        stretchGrid(freight, -1, 3);
        stretchGrid(volumes, -1, 5);
    }
    FRAEXIBIR_TRANSPORTE_CTRLS = onPage(QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS"));
    // The frame is both the parent and the place of this grid, so when the carrier frame is left
    // out for freight mode 9 the volumes go with it.
    GRIDESPECIEVOL = new ui::FlexGrid(QStringLiteral("GRIDESPECIEVOL"), FRATRANSPORTADORA, 1, 1);
    setControls(QList<Control>{Control::inBox(K::Existing, QStringLiteral("GRIDESPECIEVOL"), QStringLiteral("FRATRANSPORTADORA"), {}, 1),
                               Control::inBox(K::Frame, TESRON_MEMBER(FRACOLETA), QStringLiteral("FRAEXIBIR_TRANSPORTE_CTRLS"),
                                              QStringLiteral("INFORMAÇOES SOBRE COLETA DE MATERIAL -TTCM:"))} +
                fields(QStringLiteral("FRACOLETA"), kCollection, 2));
    stretchGrid(QStringLiteral("FRACOLETA"), -1, 3);
    m_panels << FRATRANSPORTADORA << FRACOLETA;

    // Tab 8: the additional data, which the invoice's closing writes.
    setControls(QList<Control>{screenparts::pageRow(QStringLiteral("TABGERAL"), 8, QStringLiteral("FRADADOSAD"), QStringLiteral("Dados Adicionais-Fisco-Contribuinte"))} +
                fields(QStringLiteral("FRADADOSAD"), kAdditional));
    FRADADOSAD = onPage(QStringLiteral("FRADADOSAD"));
    stretchGrid(QStringLiteral("FRADADOSAD"), 2, 1);

    // Done this late because L throws for a label that has not been made, and the names in boxed
    // come from the pages above.
    for (const QString& name : boxed) box(name);

    // Every other label the record fills exists hidden, so nothing the display writes is lost.
    {
        QList<Control> rows;
        // showRecord asks L for each of these names, and L throws on a missing one. The loop has
        // to follow the pages: run earlier, it would make hidden fields under names that the
        // visible labels need.
        for (const QString& name : RmxRecord::labels())
            if (!control<QWidget>(name)) rows << Control{K::Field, name};
        setControls(rows);
    }

    // ---- the bottom row: help line, the message light, the step's commands and the frame's ----
    setControls({
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 120, 7500, 4260, 600},
        {K::Label, TESRON_MEMBER(LBLCOLORVIEW, Click), {}, 4440, 7500, 900, 600, QStringLiteral("MSG SYS")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 5460, 7500, 1200, 600, QStringLiteral("C&oncluir")},
        {K::Button, TESRON_MEMBER(BTRECUSAR, Click), {}, 6720, 7500, 1200, 600, QStringLiteral("&Recusar")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR), {}, 5460, 7500, 1200, 600, QStringLiteral("&Confirmar")},
        {K::Button, TESRON_MEMBER(BTESTORNAR), {}, 6720, 7500, 1200, 600, QStringLiteral("&Estornar")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 8040, 7500, 1200, 600, QStringLiteral("Aj&uda")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9300, 7500, 1200, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 7500, 1200, 600, QStringLiteral("&Sair")},
    });
    LBLCOLORVIEW->setAlignment(Qt::AlignCenter);
    // The light starts red, which keeps progressStage quiet until the user clicks it to green.
    LBLCOLORVIEW->setBackColor(kVermelho);
    BTESTORNAR->setToolTip(QStringLiteral("ESTORNA O DOCUMENTO SELECIONADO"));
    for (QWidget* b : {BtConcluir, BTRECUSAR, BTCONFIRMAR, BTESTORNAR}) addActionButton(b);
    MNU_RMX_EX.add(QStringLiteral("ESTORNAR"), [this] { MNU_ESTORNAR_Click(); });
    MNU_RMX_EX.add(QStringLiteral("MANUTENÇÃO"), [this] { MNU_REPARO_Click(); });
    MNU_RMX_EX.add(QStringLiteral("REIMPRIMIR"), [this] { MNU_REIMPRIMIR_Click(); });
    // Reversal, maintenance and reprint are screens of the expedition's own module.
    for (const QString& e : {QStringLiteral("ESTORNAR"), QStringLiteral("MANUTENÇÃO"), QStringLiteral("REIMPRIMIR")}) {
        MNU_RMX_EX.setEnabled(e, false);
        MNU_RMX_EX.setToolTip(e, kOutroModulo);
    }

    // A key set to 0 is dropped, so nothing can be typed into these lists and their text is one
    // the program put there. CMBOPCAO_Click depends on that when it looks the text up.
    CMBSEL->KeyPress = [](int& key) { key = 0; };
    CMBOPCAO->KeyPress = [](int& key) { key = 0; };
    CMBMOTIVORECUSA->KeyPress = [](int& key) { key = 0; };

    // Last, because the state table stores pointers to the controls: one that had not been made
    // yet would be stored as it stands.
    declareStates();

}

// ---- frame ----

void VIZOR_FRMPSS_RMX::Form_Load() { FormFrame::Form_Load(); }

void VIZOR_FRMPSS_RMX::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        // Nothing of the RMX shown before reaches the next: every label it filled is emptied.
        m_record = RmxRecord();
        showRecord();
        // These are emptied by name as well; LBLRMX, for one, is written by validate() straight
        // from the typed text and not through the record.
        for (const char* nm : {"LBLNR_OCC", "LBLRMX", "LBLNR_FISCAL"}) L(QString::fromLatin1(nm))->setCaption(QString());
        CHKOK->setValueQuiet(0);
        TXTRMX->clear();
        TXTOBS_RPP->clear();
        TXTOBS_EPP->clear();
        TXTOBS_LDP->clear();
        CMBMOTIVORECUSA->Clear();
        // 0 means no position chosen. The codes live apart from the two lists, so without this
        // line the next RMX would be judged by the position of the one before.
        posicaoRpp = posicaoLdp = 0;
    });
}

void VIZOR_FRMPSS_RMX::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("245"));
        // The mode is whatever the calling screen left in this global. The dispatch name is
        // accepted with and without its accents; a text that matches none leaves prc empty.
        const QString ctx = g::CONTEXTO_ANTERIOR;
        QString prc;
        if (ctx == QLatin1String("EMBALAGEM")) prc = P_EMBALAGEM;
        else if (ctx == QStringLiteral("EXPEDIÇÃO") || ctx == QLatin1String("EXPEDICAO")) prc = P_EXPEDICAO;
        else if (ctx == QLatin1String("VELDO")) prc = P_VELDO;
        // Set before the step list is loaded, because the list is filtered by this label.
        LBLPRC->setCaption(prc);
        // Emptied ahead of the test for an unknown mode, so that the early return cannot leave the
        // steps of an earlier mode on offer.
        CMBSEL->Clear();
        if (prc.isEmpty()) {
            // An opener that names no mode gets no step list: the screen offers only "Sair".
            LBLSELECAO->setCaption(QString());
            ui::MsgBox(kModoDesconhecido, ui::vbExclamation);
            return;
        }
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO_PRC(prc.toLongLong()));
        CARREGAR_COMBO_DOC_FILTRO(CMBSEL, QStringLiteral("vantoris_doc_pke_processo"), QStringLiteral("SEL"), QStringLiteral("PRC"), LBLPRC);
    });
}

void VIZOR_FRMPSS_RMX::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // What is loaded depends on state and mode: the type list with the queue, the destination
        // positions for a loaded RMX in dispatch, the passage positions in packaging. The quality
        // mode loads no position list.
        const QString s = state(), prc = LBLPRC->Caption();
        if (s == S_INFORMAR) {
            CARREGAR_COMBO_TABELA(CMBOPCAO, QStringLiteral("vizor_RMX_idtipo"), QStringLiteral("TIPO_RMX"));
            CMBOPCAO->AddItem(kTodosOsTipos);
            // The list is made to show the entry for all types, and the filter is emptied to agree
            // with it. If the two differed, the queue would be narrowed to a type the user does
            // not see.
            CMBOPCAO->setText_(kTodosOsTipos);
            typeFilter.reset();
        } else if (s == S_SEL && prc == P_EXPEDICAO) {
            CARREGAR_COMBO_TABELA(CMBPOSICAO_LDP, QStringLiteral("ztr_protocolo_destino_posicao"), QStringLiteral("POSICAO_LDP"));
        } else if (s == S_SEL && prc == P_EMBALAGEM) {
            CARREGAR_COMBO_TABELA(CMBPOSICAO_RPP, QStringLiteral("ztr_protocolo_passagem_posicao"), QStringLiteral("POSICAO_RPP"));
        }
    });
}

void VIZOR_FRMPSS_RMX::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The state's buttons from the table; help is offered, without a tip, once its screen is there.
        FormFrame::MOSTRAR_BOTOES();
        const bool help = screens::available<screens::HelpHub>();
        BTAJUDA->setEnabled(help);
        BTAJUDA->setToolTip(help ? QString() : ui::kNotYetAvailable);
    });
}

void VIZOR_FRMPSS_RMX::tab(ui::TabStrip* strip, int index, std::initializer_list<QWidget*> shown) {
    // Adds one tab and its frames to what the state table already shows, and hides nothing.
    // layoutLoaded uses it for the parts that depend on the record: IBM, billing and
    // industrialisation.
    strip->setTabVisible_(index, true);
    for (QWidget* w : shown) w->setVisible(true);
}

void VIZOR_FRMPSS_RMX::declareStates() {
    // Controls of the top row that no call to onPage registered. Number box and status frame
    // occupy the same place, so each state has to show one of them at most.
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(CMBOPCAO), static_cast<QWidget*>(FRAPESQUISA_NUMERO),
                       static_cast<QWidget*>(FRASTATUS_VANTORIS)})
        addPanel(w);
    // The record's tabs: the document's own five, then the step's and the record's. The
    // payment's detail tab stays offered whatever the state.
    const Tabs paymentDetail{TABFIN, {3}};
    // A loaded RMX by the screen's mode: packing as it is; dispatch adds the destination's tab and
    // starts on it, the quality view starts on the pre-invoice; both show the passage's hand-on.
    const StateView loaded{S_SEL, {}, {FRASTATUS_VANTORIS, TABGERAL, TABPRENOTA, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_RMX, FRAPRENOTA_RELFAT,
                                       FRAPRENOTA_EMISSAO, FRAPRENOTA_PASSAGEM, FRADESTINATARIO, FRAPRODUTOS, FRAFISCAL},
                           {BtSair, BTCANCELAR}, QString(), BTCANCELAR, {CMBSEL, CMBOPCAO}, {}, {},
                           {{TABGERAL, {1, 2, 3, 4, 7}, 1}, {TABPRENOTA, {0, 1, 2, 5, 6}}, paymentDetail}};
    // The views are copies taken step by step, so the order of these lines matters: packing is
    // copied before the hand-on frame is added, and dispatch and quality after it.
    StateView packing = loaded;
    packing.prc = P_EMBALAGEM;
    StateView other = loaded;
    other.show << FRAPRENOTA_PASSAGEM_RECEBER_OK;
    StateView dispatch = other;
    dispatch.prc = P_EXPEDICAO;
    dispatch.show << FRAPRENOTA_DESTINO;
    // Index 1 is the TABPRENOTA entry, by its place in the list given to loaded above. Reordering
    // that list would send this change, and the one for quality below, to another strip.
    dispatch.tabs[1] = {TABPRENOTA, {0, 1, 2, 5, 6, 7}, 7};
    StateView quality = other;
    quality.prc = P_VELDO;
    quality.tabs[1].current = 0;
    // In INICIAR the pre-invoice strip has no tabs and the main strip just the results; INFORMAR
    // offers the queue there. The tabs for billing, industrialisation and IBM appear in none of
    // these views, since the record decides them.
    setStates({
        {S_INICIAR, {}, {FRAOPCAO, TABGERAL, FRARESULTADO}, {BtSair}, QStringLiteral("SELECIONE UMA DAS OPÇOES"), CMBSEL, {CMBSEL, CMBOPCAO}, {},
         {}, {{TABGERAL, {0}, 0}, {TABPRENOTA, {}}, paymentDetail}},
        {S_INFORMAR, {}, {FRAOPCAO, CMBOPCAO, FRAPESQUISA_NUMERO, TABGERAL, FRARESULTADO}, {BtSair, BTCANCELAR}, QString(), TXTRMX,
         {CMBSEL, CMBOPCAO}, {}, {}, {{TABGERAL, {0}, 0}, paymentDetail}},
        packing,
        dispatch,
        quality,
        other,
    });
    // What the step or the record decides.
    setStateWork({
        {S_INICIAR, [this] { CARREGAR_GRIDFLUXO_TRABALHO(); }},
        {S_INFORMAR, [this] {
             // Drawing the queue ends in SEL, so what the user does next is treated as the choice
             // of an RMX: validate() checks the number in SEL and admits without a check in the
             // other states.
             setState(S_SEL);
             CARREGAR_GRIDRMX();
             TXTRMX->clear();
         }},
        {S_SEL, [this] { layoutLoaded(); }},
    });
}

// The loaded-record rebuild: tabs and frames by mode, step and the record's data.
void VIZOR_FRMPSS_RMX::layoutLoaded() {
    const QString prc = LBLPRC->Caption(), pke = LBLPKE->Caption();
    // A reference and not a copy: stamps, receivable values and grid lines set below go into the
    // loaded record, from which a closing later takes its copy.
    RmxRecord& r = m_record;
    const auto prnf = r.prnf;
    billingrel::CARREGAR_GRIDARQRELFAT(this, billingrel::rmx(), r.nrFat);
    if (r.ibm()) {
        tab(TABPRENOTA, 3, {FRAPRENOTA_IBM});
        // The process frame belongs to pre-invoice types 2, 3, 4 and 11. Without a type it is
        // hidden, even though the IBM tab itself is shown.
        FRAVEN->setVisible(prnf && (*prnf == 2 || *prnf == 3 || *prnf == 4 || *prnf == 11));
    }
    // Each passage frame takes input at its own packaging step only: the step before may
    // have left it open.
    FRAPRENOTA_PASSAGEM->setEnabled(prc == P_EMBALAGEM && pke == QLatin1String("1226"));
    FRAPRENOTA_PASSAGEM_RECEBER_OK->setEnabled(prc == P_EMBALAGEM && pke == QLatin1String("1227"));
    // The mode's tabs and frames are the state table's; the packaging steps stamp their passage.
    if (prc == P_EMBALAGEM && pke == QLatin1String("1226")) {
        // Taken anew each time the layout is built, so the stamp belongs to this opening of the
        // step and not to an earlier one.
        r.stampRpp = newStageStamp();
    } else if (prc == P_EMBALAGEM && pke == QLatin1String("1227")) {
        FRAPRENOTA_PASSAGEM_RECEBER_OK->setVisible(true);
        r.stampEpp = newStageStamp();
    }
    if (prc == P_EXPEDICAO) {
        // In dispatch the stamp is taken whatever the step is, while packaging takes one at 1226
        // and 1227 and none at 1228.
        r.stampLdp = newStageStamp();
    } else if (prc == P_EMBALAGEM && (pke == QLatin1String("1226") || pke == QLatin1String("1227"))) {
        // Brings the passage forward: tab 6 of the pre-invoice strip, then the receipt for 1226 or
        // the hand-on for 1227. The state table names no starting tab for packaging, so it is
        // chosen here.
        TABPRENOTA->setTab(6);
        TABPASSAGEM->setTab(pke == QLatin1String("1226") ? 0 : 1);
    }
    // Pre-invoice type 20 shows its order lines alone, and their grid grows from 1575 to 4335 over
    // the space of the units grid. The other branch must restore both sizes, because the same
    // grids serve the next RMX.
    if (prnf == 20) {
        GRIDPEDIDO->setTwips(120, 600, 11400, 4335);
        GRIDRELDADOS->setVisible(false);
    } else {
        GRIDPEDIDO->setTwips(120, 600, 11400, 1575);
        GRIDRELDADOS->setTwips(120, 2280, 11400, 2535);
        GRIDRELDADOS->setVisible(true);
    }
    GRIDPEDIDO->setVisible(true);
    if (r.billedType()) {
        // Without a receivable the record proposes one at full value. For a vReceita of 500, the
        // original, net and paid amounts become 500, and discount and change become zero. An
        // existing receivable keeps the amounts it was loaded with.
        if (!r.nrReceita) {
            r.newReceivable = true;
            r.vOrig = r.vReceita;
            r.vDesc = Money();
            r.vLiq = r.vReceita;
            r.vPag = r.vReceita;
            r.vTroco = Money();
        }
        tab(TABGERAL, 5, {TABFIN});
        tab(TABFIN, 0, {FRAFIN_RECEITA});
        TABFIN->setTab(0);
        // The parts open one inside the other: billing for a billed type, values when a receivable
        // is to be generated, payment when an invoice is to be generated as well. An RMX with a
        // receivable but no invoice stops at the values tab.
        if (r.gerarReceita()) {
            tab(TABFIN, 1, {FRAFIN_VALORES, FRAOPFI_OPERACAO});
            if (r.instalments()) FRAOPFI_PARCELA->setVisible(true);
            else FRAOPFI_VENCTO->setVisible(true);
            if (r.gerarFatura()) {
                tab(TABFIN, 2, {FRAFIN_PAGTO, FRAOPFI_OPERACAO});
                EXIBIR_TELA_COBRANCA();
            }
        }
    }
    // Looked up here to decide on the industrialisation tab. consiste looks the operation up again
    // under conditions of its own and does not rely on this result.
    if ((r.prnf == 4 || r.prnf == 7) && r.foc()) {
        // An order without a number has no contract to look up.
        const auto occ = r.nrOcc;
        const step::Result<int> operation = occ ? OBTER_OPERACAO_FISCAL_CONTRATO(QStringLiteral("NR_OCC"), *occ) : step::Result<int>(0);
        // A refused lookup is shown and then counts as 0, so the record still opens, just without
        // the industrialisation tab.
        if (operation.refused()) step::show(operation.refusal());
        r.operacaoFiscalContrato = operation.ok() ? operation.value() : 0;
        const int k = r.operacaoFiscalContrato;
        // For example operation 3 with stDev 7 opens the tab, and operation 2 does not. The lines
        // read for both grids are kept in the record as well as shown.
        if ((k == 3 || k == 4) && (r.stDev == 1 || r.stDev == 7)) {
            tab(TABGERAL, 6, {FRAINDUSTRIA});
            r.inputLines = industry::CARREGAR_GRIDPEDIDO_INSUMO(this, r.nrFiscal);
            r.labourLines = industry::CARREGAR_GRIDMAODEOBRA(this, r.nrFiscal);
        }
    }
    // After the billing part, because it may set freight and insurance to zero in the record. It
    // returns without showing the record when there is no freight mode, so the showRecord below is
    // still needed for the receivable values.
    MOSTRAR_OBJETOS_TRANSPORTE();
    showRecord();
    // The record's loaders may have taken the focus: the state's own has it.
    refocus();
}

void VIZOR_FRMPSS_RMX::showRecord() {
    // One way only, from record to labels. A value written to a label of the record by other means
    // is lost at the next call.
    for (const QString& name : RmxRecord::labels()) L(name)->setCaption(m_record.caption(name));
}

void VIZOR_FRMPSS_RMX::takeBack(const RmxRecord& r) {
    // Takes the record a successful closing or refusal hands back. A refused one does not get
    // here, so m_record then still holds what was loaded.
    m_record = r;
    showRecord();
}

void VIZOR_FRMPSS_RMX::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        // A fresh record: nothing of the RMX shown before stays on any label.
        RmxRecord r;
        // The number typed (the gate has taken it); a text that is none is no RMX.
        r.rmx = parse::whole(cap(QStringLiteral("LBLRMX")));
        const auto key = r.rmx;
        QStringList messages;
        if (key) {
            // Must come first: it fills the type that the branches below test. Type 1 also reads
            // its first unit, type 3 its remittance, and type 5 skips the fiscal data.
            rmxdisplay::readHeader(*key, r);
            if (r.idtRmx == 1) rmxdisplay::readFirstUnit(*key, r);
            if (r.idtRmx == 3) rmxdisplay::readRemittance(*key, r);
            rmxdisplay::MOSTRAR_DADOS_EMITDEST(r, login::context().companyCode, login::workingDate());
            if (r.idtRmx != 5)
                proc(QStringLiteral("MOSTRAR_DADOS_FISCAIS"), [&] { messages = rmxdisplay::MOSTRAR_DADOS_FISCAIS(r, login::registeredCompany()); });
        }
        // Stored before the grids load, since the calls below take number and fiscal record from
        // m_record. Changes made to r after this line would be lost.
        m_record = r;
        showRecord();
        // Grids that only some RMXs load start empty, so no rows of the RMX before remain.
        AJUSTAR_GRID_VOLUMES(GRIDESPECIEVOL);
        industry::AJUSTAR_GRIDMAODEOBRA(this);
        industry::AJUSTAR_GRIDINSUMO(this);
        // Leaves the title row alone, which empties the grid.
        GRIDFATURA->setRows(1);
        for (const QString& m : messages) ui::MsgBox(m, ui::vbOKOnly);
        // The item grids load the number and the fiscal record the record holds.
        m_record.orderLines = rmxgrids::CARREGAR_GRIDPEDIDO(this, {.rmx = m_record.rmx, .nrFiscal = m_record.nrFiscal});
        // Each entry of the totals names a column, and RmxRecord::total gives the member that
        // belongs to it; a column without such a member is passed over. The order lines thereby
        // have the last word over the totals read with the header.
        const rmxgrids::OrderLines& lines = m_record.orderLines;
        // The order lines' sums replace the record's totals they give.
        for (const rmxgrids::FiscalTotals::Entry& e : lines.totals.entries)
            if (const auto total = RmxRecord::total(e.column)) m_record.*total = e.value;
        m_record.vTotFat = lines.billing;
        m_record.vTotVda = lines.sale;
        m_record.vTotServ = lines.service;
        m_record.vReceita = lines.receivable;
        m_record.siglaTotPedido = m_record.siglaTotVenda = lines.currency;
        // Without lines the counts stay as the record came.
        if (lines.count > 0) {
            // Lines without any quantity leave the field empty and not at zero: two such lines
            // give a totalItens of 2 and no qtdeItens.
            m_record.qtdeItens = lines.anyQuantity ? std::optional<Money>(lines.quantity) : std::nullopt;
            m_record.totalItens = lines.count;
        }
        const auto type = m_record.idtRmx;
        // The units come from a different source for each type, but the grid and the units field
        // are the same, so exactly one branch may run.
        if (type == 5) {
            m_record.units = rmxgrids::CARREGAR_GRIDDEREC_RMX_RELDADOS_COMERCIO(this, m_record.rmx);
        } else if (type == 3) {
            m_record.units = rmxgrids::CARREGAR_GRIDDEREC_RMX_ARQPEDIDO_RMT(this, m_record.rmx);
        } else {
            m_record.units = rmxgrids::CARREGAR_GRIDRELDADOS_SERVICO(this, m_record.rmx);
            // Runs once the sums and units are in the record, and for a real number alone. Types 3
            // and 5 do not come this way.
            if (key) rmxdisplay::DEFINIR_FATURAMENTO(m_record, login::workingDate());
        }
        // Emptied after the reads, whatever they put there, and just before the labels are written
        // for the last time.
        m_record.nFat.reset();
        showRecord();
    });
}

step::InputCheck VIZOR_FRMPSS_RMX::validate() {
    // Callers set the state to SEL before they ask for the check; in any other state the answer is
    // yes without a look at the number.
    if (state() != S_SEL) return step::InputCheck::admit();
    const QString typed = TXTRMX->text();
    // Written before the gate decides, as typed. MOSTRAR_DADOS reads the number back from this
    // label, so the line may not be dropped in favour of the text box.
    L(QStringLiteral("LBLRMX"))->setCaption(typed);
    // An empty, pasted or out-of-range number names no RMX: the gate says so (no RMX has number 0).
    const qint64 number = protocolNumber(typed).value_or(0);
    // showRefusal is true when there was a refusal to show, so true means refuse. A typed "12a"
    // arrives at the gate as number 0, and a step label that is no number as step 0.
    return rules::showRefusal(VALIDAR_PROCESSO_RMX(int(qint16(LBLPKE->Caption().toInt())), number)) ? step::InputCheck::refuse()
                                                                                                    : step::InputCheck::admit();
}

// ---- commands ----

void VIZOR_FRMPSS_RMX::TXTRMX_KeyPress(int& key) {
    proc(QStringLiteral("TXTRMX_KeyPress"), [&] {
        if (key == 13) {
            key = 0;
            // Before check(), because validate() looks at the number in SEL alone; in the reverse
            // order an unchecked number would be loaded.
            setState(S_SEL);
            if (check().admitted()) INICIAR_TELA();
            return;
        }
        // Backspace (8) and the digits pass; other keys are dropped. Text that arrives without key
        // presses is caught by protocolNumber later.
        if (key == 8 || (key >= '0' && key <= '9')) return;
        key = 0;
    });
}

void VIZOR_FRMPSS_RMX::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // Row 0 holds the titles, so a grid of one row is empty. The same grid also lists the
        // steps in INICIAR, and the tests on mode and step below keep a click from taking one of
        // those rows for an RMX.
        if (GRIDDADOS->Rows() <= 1 || GRIDDADOS->Row() < 1) return;
        if (LBLPRC->Caption() != P_EMBALAGEM) return;
        const QString pke = LBLPKE->Caption();
        if (parse::whole(pke) != 1224 && pke != QLatin1String("1227")) return;
        setState(S_SEL);
        // Column 0 carries the RMX number. It goes through the text box because validate() reads
        // it from there, so a clicked row passes the same gate as a typed number.
        TXTRMX->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        if (check().admitted()) INICIAR_TELA();
    });
}

void VIZOR_FRMPSS_RMX::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        const QString t = CMBOPCAO->Text();
        if (t.isEmpty()) return;
        // The chosen type narrows the queue; "TODOS OS TIPOS DE RMX" lists them all.
        if (t == kTodosOsTipos) typeFilter.reset();
        else typeFilter = OBTER_CODIGO(CMBOPCAO, QStringLiteral("vizor_RMX_idtipo"), QStringLiteral("TIPO_RMX"), QStringLiteral("IDtRMX"));
        CARREGAR_GRIDRMX();
    });
}

void VIZOR_FRMPSS_RMX::LBLCOLORVIEW_Click() {
    proc(QStringLiteral("LBLCOLORVIEW_Click"), [this] {
        // The colour is the switch itself and no separate flag exists: progressStage reads it from
        // the palette too. Painting the label in another colour would turn the progress messages
        // off.
        const bool red = ui::toBgr(LBLCOLORVIEW->palette().color(QPalette::Window)) == kVermelho;
        LBLCOLORVIEW->setBackColor(red ? kVerde : kVermelho);
    });
}

void VIZOR_FRMPSS_RMX::mouseReleaseEvent(QMouseEvent* e) {
    // Numbers the buttons 1 for left, 2 for right and 4 for the others; Form_MouseUp opens the
    // menu on 2.
    Form_MouseUp(e->button() == Qt::RightButton ? 2 : e->button() == Qt::LeftButton ? 1 : 4);
    FormFrame::mouseReleaseEvent(e);
}

void VIZOR_FRMPSS_RMX::Form_MouseUp(int button) {
    if (button == 2) MNU_RMX_EX.popup();
}

// The three entries rest until their module's screens are here; they would open them as:
void VIZOR_FRMPSS_RMX::MNU_ESTORNAR_Click() {
    proc(QStringLiteral("MNU_ESTORNAR_Click"), [] { g::CONTEXTO_CHAMADOR = QStringLiteral("ESTORNAR"); });
}
void VIZOR_FRMPSS_RMX::MNU_REPARO_Click() {
    proc(QStringLiteral("MNU_REPARO_Click"), [] { g::CONTEXTO_CHAMADOR = QStringLiteral("REPARO"); });
}
void VIZOR_FRMPSS_RMX::MNU_REIMPRIMIR_Click() {
    proc(QStringLiteral("MNU_REIMPRIMIR_Click"), [] { g::CONTEXTO_CHAMADOR = QStringLiteral("REIMPRIMIR"); });
}

// ---- queues ----

void VIZOR_FRMPSS_RMX::CARREGAR_GRIDFLUXO_TRABALHO() {
    proc(QStringLiteral("CARREGAR_GRIDFLUXO_TRABALHO"), [this] {
        // The counters are the RMX queue's: the list of steps shows none.
        for (const char* nm : {"LBLITENSELECIONADOS_1", "LBLQTDE_REG"}) {
            L(QString::fromLatin1(nm))->setCaption(QString());
            L(QString::fromLatin1(nm))->setVisible(false);
        }
        workqueue::loadFlowSteps(GRIDDADOS, 218, 220);
    });
}

void VIZOR_FRMPSS_RMX::CARREGAR_GRIDRMX() {
    proc(QStringLiteral("CARREGAR_GRIDRMX"), [this] {
        ui::Label* sel = L(QStringLiteral("LBLITENSELECIONADOS_1"));
        ui::Label* qty = L(QStringLiteral("LBLQTDE_REG"));
        // Taken after the state work has moved to SEL. Mode and step choose the status to list:
        // step 1224 in dispatch lists the RMXs at 501, while the quality mode gets no status and
        // lists the active ones.
        const rmxsteps::Step s = step();
        const rmxqueue::Loaded q = rmxqueue::CARREGAR_GRIDRMX(GRIDDADOS, {rmxqueue::statusOfStep(s.prc, s.pke), typeFilter});
        // The count of the queue, which can exceed the rows in the grid, since just the first
        // screen has been read. Zero hides the counters and shows a message instead.
        const int rows = q.count().rows;
        sel->setVisible(rows > 0);
        qty->setVisible(rows > 0);
        if (rows == 0)
            ui::MsgBox(CMBSEL->Text() == QStringLiteral("E03-ENVIAR MATERIAL P/EXPEDIÇÃO") ? QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA ENVIIAR PARA EXPEDIÇÃO")
                                                                                       : QStringLiteral("NÃO HA ITENS DISPONIVEIS PARA LIBERAR MATERIAL"),
                       ui::vbOKOnly);
        // Holds the shared counters and not a copy of their values, so the same function shows the
        // new figures after later rows have been appended. The labels are held as pointers that
        // belong to the form.
        const auto show = [sel, qty, counters = q.counters] {
            sel->setCaption(rmxqueue::rowsCaption(*counters));
            qty->setCaption(rmxqueue::quantityCaption(*counters));
        };
        show();
        // Without a function for more rows the first screen was the whole queue, and there is
        // nothing to hand to the grid.
        if (!q.more) return;
        // The rest of the queue as the user scrolls to it, the counters with it; a failed read
        // stops the fetching.
        GRIDDADOS->setMoreRows([this, more = q.more, show] {
            // Stays false if the read fails, and false tells the grid that nothing is left. The
            // function for more rows is copied into the handler, because q ends with this method.
            bool left = false;
            proc(QStringLiteral("CARREGAR_GRIDRMX"), [&] { left = more(); });
            show();
            return left;
        });
    });
}

// ---- panels of the loaded record ----

void VIZOR_FRMPSS_RMX::MOSTRAR_OBJETOS_TRANSPORTE() {
    proc(QStringLiteral("MOSTRAR_OBJETOS_TRANSPORTE"), [this] {
        RmxRecord& r = m_record;
        FRAEXIBIR_TRANSPORTE_CTRLS->setVisible(true);
        // Without a freight mode just the outer frame is shown. The test is for absence: mode 0
        // goes on and is handled below.
        if (!r.modFrete) return;
        const auto mode = r.modFrete;
        // Mode 9 is collection on the spot: the carrier line states that, the freight labels go,
        // and freight and insurance become zero in the record itself, not just on the screen. The
        // carrier frame stays as the state left it.
        if (mode == 9) {
            L(QStringLiteral("LBLNOME_FRETE"))->setVisible(false);
            L(QStringLiteral("LBLMFRETE"))->setVisible(false);
            L(QStringLiteral("LBLcTP"))->setVisible(false);
            L(QStringLiteral("LBLTRANSPORTADORA"))->setVisible(true);
            r.transportadora = QStringLiteral("RETIRA NO LOCAL");
            r.vTotSeguro = Money();
            r.vTotFrete = Money();
            showRecord();
            return;
        }
        FRATRANSPORTADORA->setVisible(true);
        // Shown again one by one, because an RMX of mode 9 opened before may have hidden them and
        // the labels are no panels of the state table.
        for (const char* nm : {"LBLNOME_FRETE", "LBLMFRETE", "LBLcTP", "LBLTRANSPORTADORA"}) L(QString::fromLatin1(nm))->setVisible(true);
        // Freight and insurance are zeroed for mode 0 and for mode 1 with freight account 5. Mode
        // 1 with another account keeps the amounts it was loaded with.
        if (mode == 0 || (mode == 1 && r.cFrete == 5)) {
            r.vTotSeguro = Money();
            r.vTotFrete = Money();
        }
        // The frame is shown here but not hidden for other exit controls; as a member of m_panels
        // it is left to the state table to take away.
        if (r.idtCtrls == 3) FRACOLETA->setVisible(true);
        CARREGAR_GRID_VOLUMES(GRIDESPECIEVOL, r.nrFiscal);
        showRecord();
    });
}

void VIZOR_FRMPSS_RMX::EXIBIR_TELA_COBRANCA() {
    proc(QStringLiteral("EXIBIR_TELA_COBRANCA"), [this] {
        GRIDFATURA->setVisible(false);
        FRAOPFI_PARCELA->setVisible(false);
        const bool parcelado = m_record.instalments();
        // The two frames exclude each other: instalments show their number, a single payment its
        // due date.
        FRAOPFI_PARCELA->setVisible(parcelado);
        FRAOPFI_VENCTO->setVisible(!parcelado);
    });
}

// ---- passage, closing and refusal ----

rmxsteps::Step VIZOR_FRMPSS_RMX::step() const {
    rmxsteps::Step s;
    // A caption that is empty or no number becomes 0, and no rule row has mode or step 0, so such
    // a step gets no status.
    s.prc = parse::whole32(LBLPRC->Caption()).value_or(0);
    s.pke = parse::whole32(LBLPKE->Caption()).value_or(0);
    // The phase is the state at the moment of the call, so a command has to set its state before
    // it calls step().
    s.processo = state();
    s.posicaoLdp = CMBPOSICAO_LDP->Text();
    s.posicaoRpp = CMBPOSICAO_RPP->Text();
    // The rules compare these codes and not the texts beside them. They are set when a position is
    // clicked and go back to 0 in LIMPAR_CAMPOS.
    s.codeLdp = posicaoLdp;
    s.codeRpp = posicaoRpp;
    s.motivo = CMBMOTIVORECUSA->Text();
    s.obsLdp = TXTOBS_LDP->text();
    s.obsRpp = TXTOBS_RPP->text();
    s.obsEpp = TXTOBS_EPP->text();
    return s;
}

namespace {
void offer(ui::CommandButton* b, bool shown) {
    // Clears what may have been left on the button, so one that was disabled with an explaining
    // tip becomes usable when it is offered. A hidden one is reset in the same way.
    b->setEnabled(true);
    b->setToolTip(QString());
    b->setVisible(shown);
}
} // namespace

void VIZOR_FRMPSS_RMX::CMBPOSICAO_RPP_Click() {
    proc(QStringLiteral("CMBPOSICAO_RPP_Click"), [this] {
        if (CMBPOSICAO_RPP->Text().isEmpty()) return;
        // Kept as a code because the rule table compares codes: for step 1226, 1 is released, 2
        // refused and 3 to be released.
        posicaoRpp = int(qint16(OBTER_CODIGO(CMBPOSICAO_RPP, QStringLiteral("ztr_protocolo_passagem_posicao"), QStringLiteral("POSICAO_RPP"),
                                             QStringLiteral("SIT_RPP"))));
        // Choosing a position already enters the closing state, so step() reports the phase
        // CONCLUIR from here on. A refused packaging is closed with the same button: the table has
        // rows for position 2 under CONCLUIR.
        setState(QStringLiteral("CONCLUIR"));
        offer(BtConcluir, true);
    });
}

void VIZOR_FRMPSS_RMX::CHKOK_Click() {
    proc(QStringLiteral("CHKOK_Click"), [this] {
        // The tick is what offers the closing of the hand-on, and taking it away withdraws the
        // offer. Other values of the box change nothing.
        if (CHKOK->Value() == 1) offer(BtConcluir, true);
        else if (CHKOK->Value() == 0) BtConcluir->setVisible(false);
    });
}

void VIZOR_FRMPSS_RMX::CMBPOSICAO_LDP_Click() {
    proc(QStringLiteral("CMBPOSICAO_LDP_Click"), [this] {
        if (CMBPOSICAO_LDP->Text().isEmpty()) return;
        posicaoLdp = int(qint16(OBTER_CODIGO(CMBPOSICAO_LDP, QStringLiteral("ztr_protocolo_destino_posicao"), QStringLiteral("POSICAO_LDP"),
                                             QStringLiteral("SIT_LDP"))));
        // Position 1 offers the closing, 2 the refusal with its reason, and another code neither.
        // Both buttons are set each time, so a change of mind takes back what the former choice
        // offered.
        const rmxsteps::Commands c = rmxsteps::forReleasePosition(posicaoLdp);
        FRADADOS_RMX_RECUSA->setVisible(c.refusalPanel);
        offer(BtConcluir, c.concluir);
        offer(BTRECUSAR, c.recusar);
        if (c.refusalPanel) {
            // Filled afresh on each refusal, so a second choice of the position does not double
            // the entries.
            CMBMOTIVORECUSA->Clear();
            for (const QString& reason : rmxsteps::refusalReasons()) CMBMOTIVORECUSA->AddItem(reason);
            CMBMOTIVORECUSA->setFocus();   // the reason is what the user picks next
        }
        if (c.concluir) TXTOBS_LDP->setFocus();
    });
}

void VIZOR_FRMPSS_RMX::progressStage(const QString& text, int value) {
    // The light's colour decides whether stages are shown: green shows them, red drops them
    // without a trace. The work itself runs the same in both cases.
    if (ui::toBgr(LBLCOLORVIEW->palette().color(QPalette::Window)) != kVerde) return;
    viewer::progress(text, value);
}

void VIZOR_FRMPSS_RMX::backToQueue() {
    // More than the title row means there was a list to return to: the fields are emptied and
    // INFORMAR reads the queue again, now without the RMX that has moved on. Otherwise the screen
    // starts over at the list of steps.
    if (GRIDDADOS->Rows() > 1) {
        LIMPAR_CAMPOS();
        setState(S_INFORMAR);
    } else {
        setState(S_INICIAR);
    }
    // The state set above takes effect on the screen with this call, so it has to stay last.
    INICIAR_TELA();
}

void VIZOR_FRMPSS_RMX::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        const QString prc = LBLPRC->Caption();
        // Packaging closes in one phase, the other modes in FECHAR FISCAL. A screen already in
        // ENCERRAR ignores the button, so a closing cannot be started a second time from there.
        if (prc == QLatin1String("97704")) setState(QStringLiteral("CONCLUIR"));
        else if (state() == QLatin1String("ENCERRAR")) return;
        else setState(QStringLiteral("FECHAR FISCAL"));
        progressStage(QStringLiteral("10% - SISTEMA IRA VALIDAR A CONSISTENCIA DAS INFORMAÇOES "), 30);
        // A copy, because consiste writes payment data and the contract's operation into the
        // record while it checks. After a refusal the copy is dropped and the loaded record is as
        // it was.
        RmxRecord r = m_record;
        QString focus;
        if (!rmxsteps::consiste(r, step(), &focus)) {
            // The check names the input it wants filled instead of touching the screen. Refusals
            // that ask for no input leave the name empty, and the focus then stays where it is.
            if (focus == QLatin1String("CMBMOTIVORECUSA")) CMBMOTIVORECUSA->setFocus();
            else if (focus == QLatin1String("CMBPOSICAO_RPP")) CMBPOSICAO_RPP->setFocus();
            return;
        }
        // Handed the checked copy with what the check filled in, and a step read again from the
        // screen in the phase set above.
        const step::Result<RmxRecord> o = rmxclose::concluir(r, step(), [this](const QString& t, int v) { progressStage(t, v); });
        // The transaction has ended: a refusal is shown now, and nothing of the closing stayed.
        if (o.refused()) {
            rules::show(o.refusal());
            return;
        }
        // Before the return to the queue, which may empty the record again through LIMPAR_CAMPOS.
        takeBack(o.value());
        backToQueue();
    });
}

void VIZOR_FRMPSS_RMX::BTRECUSAR_Click() {
    proc(QStringLiteral("BTRECUSAR_Click"), [this] {
        // Set before step() is read, so the refusal runs under the phase RECUSAR; at step 1224 in
        // dispatch the rule table gives status 472 for it, whatever the record holds.
        setState(QStringLiteral("RECUSAR"));
        // A working copy again: the loaded record changes once the refusal has gone through, not
        // before.
        RmxRecord r = m_record;
        if (!rmxsteps::consiste(r, step())) return;
        const step::Result<RmxRecord> o = rmxclose::recusar(r, step());
        if (o.refused()) {
            rules::show(o.refusal());
            return;
        }
        takeBack(o.value());
        // Leaves the RMX the way the cancel button does, instead of going through backToQueue.
        BTCANCELAR_Click();
    });
}

TESRON_REGISTER_FORM(VIZOR_FRMPSS_RMX)

// The transport annex of the expedition's document, handed the transport row and the record.
void VIZOR_FRMPSS_RMX::BTTRANSPORTE_Click() {
    proc(QStringLiteral("BTTRANSPORTE_Click"), [this] {
        // Both keys are read from the labels that showRecord filled. An empty label gives no
        // number, and the annex is then opened without that key.
        screens::open(screens::TransportAnnex{.caller = QStringLiteral("RMX-EXPEDICAO"),
                                              .transport = parse::whole(L(QStringLiteral("LBLIDtransp"))->Caption()),
                                              .fiscalRecord = parse::whole(L(QStringLiteral("LBLNR_FISCAL"))->Caption())});
    });
}
