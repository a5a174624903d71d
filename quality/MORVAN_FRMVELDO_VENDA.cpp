/*
 * Builds and drives the quality-control screen on which the items of an RMR are looked up, chosen,
 * given a verdict and finally closed. The current state, together with the step held as text in
 * LBLPKE, decides which frames, tabs and buttons are offered; the constructor declares that table,
 * and most handlers set a state and then call INICIAR_TELA to load and show it. A typed or clicked
 * number goes through lookup() and validate() into LBLRMR, and BTCONFIRMAR_Click turns the rows of
 * GRIDAUDITAR into items and records them one by one. Labels double as storage: LBLRMR and LBLPKE
 * are read back as text by later procedures, so they must be filled before those run.
 */
#include "quality/MORVAN_FRMVELDO_VENDA.h"
#include "forms/Refusals.h"
#include "common/step/Parse.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "rules/receipt/ProcessRulesReceipt.h"
#include "platform/Ui.h"
#include "panels/viewer/HandOver.h"
#include "quality/MORVAN_FRMCSTRELESTATISTICA.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMetaObject>
#include <QVBoxLayout>
#include <iterator>
#include <tuple>

namespace {

// These texts are both the keys of the state table built in the constructor and the values state()
// is compared with, so the two sides must share the constants. S_ENCERRAR has no view in that
// table: BtConcluir_Click sets it for the check and the closing, and puts the former state back on
// a refusal.
const QString S_INICIAR = QStringLiteral("INICIAR"), S_INFORMAR = QStringLiteral("INFORMAR"), S_SEL = QStringLiteral("SEL"),
              S_APROVAR = QStringLiteral("APROVAR"), S_TESTAR = QStringLiteral("TESTAR"), S_REPROVAR = QStringLiteral("REPROVAR"),
              S_ENCERRAR = QStringLiteral("ENCERRAR");
// The steps are compared as text with the caption of LBLPKE, so "1191" matches but a padded or
// spaced form of the same number would not.
const QString kStepRmr = QStringLiteral("1191"), kStepVenda = QStringLiteral("1190");
// The caption states the limit as fixed text, while the boxes take theirs from
// veldo::kObservacaoItemMax; a change of that constant does not reach this wording.
const QString kObsCaption = QStringLiteral("OBSERVAÇÕES DO CONTROLE DE QUALIDADE  maximo de 255 caracters");

// Shared by the SEL view and by BTANULARSEL_Click, which returns to the item list without a view
// being applied and so has to write the help line itself.
const QString kHelpSel = QStringLiteral("MARQUE OS ITENS PENDENTES NA ABA PRODUTO(S) E TECLE APROVAR, TESTAR OU REPROVAR - COM TODOS OS ITENS AUDITADOS TECLE CONCLUIR");

// The three verdict states share the audit grid, the combos and the confirm button. Code that
// serves a verdict asks this test, so BTCONFIRMAR_Click does nothing in SEL or INFORMAR.
bool isVerdict(const QString& s) { return s == S_APROVAR || s == S_TESTAR || s == S_REPROVAR; }

} // namespace

// Finds a label by its name, or makes it on first request as a child of the form with no place in
// a layout. That lets procedures keep values in labels that no panel shows. Labels that do belong
// on a panel must be entered in the map first, by field() or by hand, or this would make a second
// one under the same name.
ui::Label* MORVAN_FRMVELDO_VENDA::L(const QString& name) const {
    // The reference to the map's slot matters: an unknown name gives a null slot, and the
    // assignment below fills it in place. With a copy of the pointer, a new label would be made at
    // every call.
    ui::Label*& l = m_labels[name];
    if (!l) l = new ui::Label(name, const_cast<MORVAN_FRMVELDO_VENDA*>(this), QString(), false);
    return l;
}

// Puts a titled frame on one page of a tab strip and registers it as a panel the states can show
// or hide. Several frames may share a page, such as the three verdict frames on page 5; the views
// then decide which of them appears.
ui::Frame* MORVAN_FRMVELDO_VENDA::page(ui::TabStrip* tabs, int index, const QString& name, const QString& caption) {
    QWidget* p = tabs->page(index);
    // A Qt widget holds one layout, so it is made only for the first frame on a page. The second
    // frame on page 4, for example, is added to the layout it finds there.
    if (!p->layout()) new QVBoxLayout(p);
    auto* f = new ui::Frame(name, p, caption);
    p->layout()->addWidget(f);
    addPanel(f);
    return f;
}

// A caption and the value label it names, on a grid row; the value is cleared with the panel.
ui::Label* MORVAN_FRMVELDO_VENDA::field(QGridLayout* grid, int row, int col, const QString& name, const QString& caption, int span) {
    // The caption goes in column col and the value in the column after it, spanning as many
    // columns as span says. Neighbouring fields therefore sit at columns 0, 2, 4 and 6.
    ui::Label* v = ui::captionedValue(grid, row, col, name, caption, span).value;
    // insert() replaces an entry of the same name, so a field has to be created before L() is
    // asked for that name; otherwise the hidden label made earlier would stay behind as a second
    // child of the form.
    m_labels.insert(name, v);
    m_panelLabels << name;
    return v;
}

// The order inside matters. Controls are created tab by tab first, then the state views are
// declared, because the views store the widget pointers as they are at that moment. A frame
// created after the views would enter them as an unset pointer. Handlers and state work are
// different: they are lambdas that read the members when they run.
MORVAN_FRMVELDO_VENDA::MORVAN_FRMVELDO_VENDA()
    : FormFrame({.title = QStringLiteral("VELDO-VDA"), .formCode = 201, .stopsIdle = true, .keepsCallerProcess = true,
                 .helpSetsVeldo = true}) {
    setWindowTitle(QStringLiteral("VELDO - CONTROLE DE QUALIDADE PRODUTOS COMERCIALIZADOS"));

    // The step and its option; the protocol's status.
    using K = FormFrame::Kind;
    // Existing entries place a control that is already there under that name, while the other
    // kinds create one and store it in the member given. The four numbers are left, top, width and
    // height, relative to the parent named before them.
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 60, 60, 5760, 780, QStringLiteral("SELECIONE A OPÇÃO")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 3900, 330},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO, Click), QStringLiteral("FRAOPCAO"), 4140, 300, 1500, 330},
        {K::Frame, TESRON_MEMBER(FRASTATUS_VANTORIS), {}, 5880, 60, 6060, 780, QStringLiteral("STATUS DO RMR")},
        {K::Existing, QStringLiteral("LBLSPK"), QStringLiteral("FRASTATUS_VANTORIS"), 120, 270, 720, 450},
        {K::Box, TESRON_MEMBER(LBLSTATUS_VANTORIS), QStringLiteral("FRASTATUS_VANTORIS"), 900, 270, 5040, 450},
    });
    LBLSPK->setVisible(true);
    LBLSPK->setFrameShape(QFrame::Panel);
    LBLSTATUS_VANTORIS->setWordWrap(true);   // a long status text takes a second line
    // These two labels do not come from field(), so they are entered by hand. Without that, L()
    // would make a hidden label with the same name and a value written by name would not show.
    // They are not on the panel list either; LIMPAR_CAMPOS empties them by name.
    m_labels.insert(QStringLiteral("LBLSPK"), LBLSPK);
    m_labels.insert(QStringLiteral("LBLSTATUS_VANTORIS"), LBLSTATUS_VANTORIS);

    // Tabs are addressed by index throughout, and two titles are nearly alike: index 3,
    // "Produto(s)", holds all items of the RMR, and index 4, "Produtos(S)", holds the items chosen
    // for the audit. Inserting a tab shifts the numbers used in the views and in
    // BTANULARSEL_Click.
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("Nota Fiscal"), QStringLiteral("PreNota"), QStringLiteral("Dest-Emit"), QStringLiteral("Produto(s)"),
                                 QStringLiteral("Produtos(S)"), QStringLiteral("Auditoria"), QStringLiteral("Pesquisar"), QStringLiteral("Resultado"),
                                 QStringLiteral("Informação")});
    // The strip has to exist under its name before it can be placed as Existing. It ends at 900 +
    // 6360 = 7260, which leaves 60 units above the verdict buttons at 7320; those end at 7770,
    // above the help row at 7860.
    setControls({{K::Existing, QStringLiteral("TABGERAL"), {}, 60, 900, 11880, 6360}});
    // The pages get their layouts here because the two inner strips below are added through
    // layout() directly, without page(), and would meet a null pointer on pages 0 and 1.
    for (int i = 0; i < TABGERAL->Tabs(); ++i) new QVBoxLayout(TABGERAL->page(i));

    // Tab 0: the received NF-e.
    TABDADOS = new ui::TabStrip(QStringLiteral("TABDADOS"), TABGERAL->page(0), {QStringLiteral("NFe"), QStringLiteral("Ref. Documentos Fiscais")});
    TABGERAL->page(0)->layout()->addWidget(TABDADOS);
    addPanel(TABDADOS);
    FRADADOSNFe_NFe = page(TABDADOS, 0, QStringLiteral("FRADADOSNFe_NFe"), QStringLiteral("DADOS DA NF-e"));
    {
        auto* g = new QGridLayout(FRADADOSNFe_NFe);
        field(g, 0, 0, QStringLiteral("LBLMDF"), QStringLiteral("MODELO"));
        field(g, 0, 2, QStringLiteral("LBLSERIE"), QStringLiteral("SERIE"));
        field(g, 0, 4, QStringLiteral("LBLNR_DF"), QStringLiteral("NUMERO"));
        // The last column holds a whole date with room to spare at the frame's edge.
        ui::Label* date = field(g, 0, 6, QStringLiteral("LBLDT_DF"), QStringLiteral("DATA"));
        date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + ui::twips(120));
        field(g, 1, 0, QStringLiteral("LBLdhEmi"), QStringLiteral("EMISSÃO"));
        field(g, 1, 2, QStringLiteral("LBLVERSAO"), QStringLiteral("VERSÃO"));
        field(g, 1, 4, QStringLiteral("LBLverProc"), QStringLiteral("APLICATIVO"), 3);
        // One row for each coded value: the label of the code, the caption, and the label of the
        // text that explains it. A null third entry marks the row whose text is a combo box
        // instead.
        const QList<std::tuple<const char*, const char*, const char*>> coded = {
            {"LBLtpNF", "TIPO DA NF", "LBLTIPO_NF"},           {"LBLtpAmb", "AMBIENTE", "LBLAMBIENTE"},
            {"LBLindPres", "PRESENÇA", "LBLINDICADOR_PRESENCA"}, {"LBLtpEmis", "TIPO EMISSÃO", nullptr},
            {"LBLtpImp", "DANFE", "LBLTIPO_IMPRESSAO"},        {"LBLfinNFe", "FINALIDADE", "LBLNOME_FINNFe"},
            {"LBLidDest", "DESTINO", "LBLDESTINO_OPERACAO"},   {"LBLindFinal", "CONSUMIDOR", "LBLINDICA_FINAL"},
            {"LBLprocEmi", "PROCESSO", "LBLPROCESSOEMISSNFE"},
        };
        // The nine coded rows take grid rows 2 to 10, after the two header rows, so the counter
        // stands at 11 when the access key's row is added below the loop.
        int row = 2;
        for (const auto& [code, caption, text] : coded) {
            field(g, row, 0, QString::fromLatin1(code), QString::fromUtf8(caption));
            if (text) {
                // A field at column 2 puts its value in columns 3 to 7, the same room the combo
                // box gets in the other branch, so the texts line up.
                ui::Label* t = field(g, row, 2, QString::fromLatin1(text), QString(), 5);
                t->setWordWrap(true);
            } else {
                // Created inside the loop yet only once, because a single table row has no text
                // label. A second row of that kind would overwrite this member with another combo
                // box.
                CMBTIPODE_EMISSAONFe = new ui::ComboBox(QStringLiteral("CMBTIPODE_EMISSAONFe"), FRADADOSNFe_NFe);
                CMBTIPODE_EMISSAONFe->setAccessibleName(QString::fromUtf8(caption));   // the row's caption, before its code
                g->addWidget(CMBTIPODE_EMISSAONFe, row, 3, 1, 5);
            }
            ++row;
        }
        field(g, row, 0, QStringLiteral("LBLCHAVE"), QStringLiteral("CHAVE"), 3);
        field(g, row, 4, QStringLiteral("LBLcDV"), QStringLiteral("DV"));
        field(g, row, 6, QStringLiteral("LBLcNF"), QStringLiteral("CÓDIGO"));
        // The empty row after the last one takes all spare height, which keeps the fields packed
        // at the top of the frame.
        g->setRowStretch(row + 1, 1);
        g->setColumnStretch(7, 1);
    }
    FRADADOSNFe_REF = page(TABDADOS, 1, QStringLiteral("FRADADOSNFe_REF"), QStringLiteral("DOCUMENTOS FISCAIS REFERENCIADOS"));
    GRIDRefDF = new ui::FlexGrid(QStringLiteral("GRIDRefDF"), FRADADOSNFe_REF, 1, 1);
    (new QVBoxLayout(FRADADOSNFe_REF))->addWidget(GRIDRefDF);

    // Tab 1: pre-invoice, protocol, goods receipt, fiscal book.
    TABPRENOTA = new ui::TabStrip(QStringLiteral("TABPRENOTA"), TABGERAL->page(1),
                                  {QStringLiteral("Prenota Fiscal"), QStringLiteral("RMR"), QStringLiteral("RMERC"), QStringLiteral("ArqLF"),
                                   QStringLiteral("RMX"), QStringLiteral("Pedido de Saida")});
    TABGERAL->page(1)->layout()->addWidget(TABPRENOTA);
    addPanel(TABPRENOTA);
    // Adds rows of code, caption and text from the given row on, and returns the first row after
    // them. That row is also given the spare height, so a caller that adds more fields there has
    // to take the stretch away again, as the fiscal book frame does.
    auto codedRows = [this](QGridLayout* g, int row, const QList<std::tuple<const char*, const char*, const char*>>& rows) {
        for (const auto& [code, caption, text] : rows) {
            // A row without a text of its code gives its value the text's room.
            field(g, row, 0, QString::fromLatin1(code), QString::fromUtf8(caption), text ? 1 : 4);
            if (text) field(g, row, 2, QString::fromLatin1(text), QString(), 3)->setWordWrap(true);
            ++row;
        }
        g->setRowStretch(row, 1);
        g->setColumnStretch(5, 1);
        return row;
    };
    FRAPRENOTA_PRENOTAFISCAL = page(TABPRENOTA, 0, QStringLiteral("FRAPRENOTA_PRENOTAFISCAL"), QStringLiteral("PRENOTA FISCAL"));
    codedRows(new QGridLayout(FRAPRENOTA_PRENOTAFISCAL), 0,
              {{"LBLNR_FISCAL", "REGISTRO FISCAL", nullptr}, {"LBLCNOP", "NATUREZA", "LBLNATUREZA_OPERACAO"},
               {"LBLPRNF", "PRENOTA", "LBLNOME_PRENOTA"}, {"LBLIDtPRNF", "TIPO", "LBLTIPO_PRENOTA"}});
    FRAPRENOTA_RMR = page(TABPRENOTA, 1, QStringLiteral("FRAPRENOTA_RMR"), QStringLiteral("PROTOCOLO RMR"));
    {
        auto* g = new QGridLayout(FRAPRENOTA_RMR);
        field(g, 0, 0, QStringLiteral("LBLRMR"), QStringLiteral("RMR"));
        field(g, 1, 0, QStringLiteral("LBLFC_DT_HR_EM_RMR"), QStringLiteral("EMITIDO POR"), 3);
        codedRows(g, 2, {{"LBLIDtRMR", "TIPO RMR", "LBLTIPO_RMR"}, {"LBLTIPO_PROTOCOLO", "PROTOCOLO", nullptr}});
    }
    FRAPRENOTA_RMERC = page(TABPRENOTA, 2, QStringLiteral("FRAPRENOTA_RMERC"), QStringLiteral("RECEBIMENTO DE MERCADORIA"));
    {
        auto* g = new QGridLayout(FRAPRENOTA_RMERC);
        field(g, 0, 0, QStringLiteral("LBLDT_HR_EM_RMERC"), QStringLiteral("RECEBIDO EM"), 3);
        field(g, 1, 0, QStringLiteral("LBLSITUACAO_RMERC"), QStringLiteral("SITUAÇÃO"), 3);
        field(g, 2, 0, QStringLiteral("LBLIDtRMERC"), QStringLiteral("TIPO"));
        field(g, 2, 2, QStringLiteral("LBLTIPO_RMERC"), QString(), 3);
        field(g, 3, 0, QStringLiteral("LBLOBSERV_RMERC"), QStringLiteral("OBSERVAÇÃO"), 3)->setWordWrap(true);
        // This code has no caption or place of its own on the frame; it is made here so that its
        // value can be kept by name beside the situation text that is shown.
        L(QStringLiteral("LBLSitRMERC"));
        GRIDRMERC = new ui::FlexGrid(QStringLiteral("GRIDRMERC"), FRAPRENOTA_RMERC, 1, 1);
        g->addWidget(GRIDRMERC, 4, 0, 1, 6);
        g->setRowStretch(4, 1);
        g->setColumnStretch(5, 1);
    }
    FRAPRENOTA_ARQLF = page(TABPRENOTA, 3, QStringLiteral("FRAPRENOTA_ARQLF"), QStringLiteral("LIVRO FISCAL"));
    {
        auto* g = new QGridLayout(FRAPRENOTA_ARQLF);
        const int row = codedRows(g, 0,
                                  {{"LBLIDF_EM", "EMITENTE", "LBLIDENTIFICA_EMITENTE"}, {"LBLIDmDF", "MODELO", "LBLMODELO_FISCAL"},
                                   {"LBLIDsitdf", "SITUAÇÃO", "LBLSITUACAODOCFISCAL"}, {"LBLOFE", "OPERAÇÃO", "LBLOPERACAO_ESPECIFICA"},
                                   {"LBLIDtOFE", "TIPO OPERAÇÃO", "LBLTIPO_OFE"}, {"LBLTLDF", "LIVRO", "LBLLDF"}});
        // Six coded rows were added, so row is 6 and holds the stretch set by codedRows. The dates
        // go into rows 6 and 7, so the stretch is cleared here and given to row 8 at the end.
        g->setRowStretch(row, 0);
        field(g, row, 0, QStringLiteral("LBLDT_LDF"), QStringLiteral("LANÇAMENTO"));
        field(g, row, 2, QStringLiteral("LBLDT_VDF"), QStringLiteral("VENCIMENTO"));
        field(g, row + 1, 0, QStringLiteral("LBLdSaiEnt"), QStringLiteral("ENTRADA"));
        field(g, row + 1, 2, QStringLiteral("LBLhSaiEnt"), QStringLiteral("HORA"));
        L(QStringLiteral("LBLDATA_EMISSAO"));
        L(QStringLiteral("LBLHORA_EMISSAO"));
        g->setRowStretch(row + 2, 1);
    }
    FRAPRENOTA_RMX = page(TABPRENOTA, 4, QStringLiteral("FRAPRENOTA_RMX"), QStringLiteral("PROTOCOLO RMX"));
    FRAPRENOTA_PEDIDO = page(TABPRENOTA, 5, QStringLiteral("FRAPRENOTA_PEDIDO"), QStringLiteral("PEDIDO DE SAIDA"));

    // Tab 2: the document's party, issuer and recipient.
    FRADESTINATARIO = page(TABGERAL, 2, QStringLiteral("FRADESTINATARIO"), QStringLiteral("EMITENTE E DESTINATARIO"));
    {
        auto* g = new QGridLayout(FRADESTINATARIO);
        field(g, 0, 0, QStringLiteral("LBLIDtRS"), QStringLiteral("TIPO"));
        field(g, 0, 2, QStringLiteral("LBLCRS"), QStringLiteral("CODIGO"));
        field(g, 0, 4, QStringLiteral("LBLCMZ"), QStringLiteral("MATRIZ"));
        field(g, 1, 0, QStringLiteral("LBLTIPO_RS_EMIT"), QStringLiteral("EMITENTE"));
        field(g, 1, 2, QStringLiteral("LBLEMITENTE"), QString(), 3);
        field(g, 2, 0, QStringLiteral("LBLTIPO_RS_Dest"), QStringLiteral("DESTINATARIO"));
        field(g, 2, 2, QStringLiteral("LBLDESTINATARIO"), QString(), 3);
        g->setRowStretch(3, 1);
        g->setColumnStretch(5, 1);
    }

    // Tab 3: the items of the RMR.
    FRAPRODUTOS = page(TABGERAL, 3, QStringLiteral("FRAPRODUTOS"), QStringLiteral("ITENS DO RMR"));
    {
        auto* g = new QGridLayout(FRAPRODUTOS);
        // The one starting row is the caption row; items begin at row 1. The same holds for
        // GRIDAUDITAR and GRIDDADOS.
        GRIDRELDADOS = new ui::FlexGrid(QStringLiteral("GRIDRELDADOS"), FRAPRODUTOS, 1, 15);
        g->addWidget(GRIDRELDADOS, 0, 0, 1, 6);
        BTMARCAR = new ui::CommandButton(QStringLiteral("BTMARCAR"), FRAPRODUTOS, QStringLiteral("Marcar Todos"));
        BTMARCAR->setMinimumWidth(ui::twips(2400));
        g->addWidget(BTMARCAR, 1, 0);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_TOTAL_ITEMS"), FRAPRODUTOS, QStringLiteral("ITENS")), 1, 2);
        LBLTOTAL_ITEMS = new ui::Label(QStringLiteral("LBLTOTAL_ITEMS"), FRAPRODUTOS);
        g->addWidget(new ui::Label(QStringLiteral("LBLT_QTDEITEM"), FRAPRODUTOS, QStringLiteral("QUANTIDADE")), 1, 4);
        LBLQTDEITEM = new ui::Label(QStringLiteral("LBLQTDEITEM"), FRAPRODUTOS);
        // Only the first pair spells out its type, and the second is converted to it. The totals
        // are entered in the label map but not in the list cleared with the panel, so
        // LIMPAR_CAMPOS empties them one by one.
        for (auto [l, c] : {std::pair{LBLTOTAL_ITEMS, 3}, {LBLQTDEITEM, 5}}) {
            l->setFrameShape(QFrame::Panel);
            l->setMinimumWidth(ui::twips(1200));
            g->addWidget(l, 1, c);
            m_labels.insert(l->objectName(), l);
        }
        g->setRowStretch(0, 1);
        g->setColumnStretch(1, 1);
    }

    // Tab 4: the chosen items; the single item.
    FRAGRIDAUDITAR = page(TABGERAL, 4, QStringLiteral("FRAGRIDAUDITAR"), QStringLiteral("ITENS SELECIONADOS PARA A AUDITORIA"));
    {
        auto* v = new QVBoxLayout(FRAGRIDAUDITAR);
        // item() hands the columns of a row, in grid order, to takeCommerceItem. Adding, removing
        // or moving a column therefore changes what that reader receives, not just what is
        // displayed.
        GRIDAUDITAR = new ui::FlexGrid(QStringLiteral("GRIDAUDITAR"), FRAGRIDAUDITAR, 1, 13);
        LBLITENSELECIONADOS = new ui::Label(QStringLiteral("LBLITENSELECIONADOS"), FRAGRIDAUDITAR);
        v->addWidget(GRIDAUDITAR);
        v->addWidget(LBLITENSELECIONADOS);
    }
    // Shares page 4 with the grid of chosen items. The verdict views show this frame in addition
    // when m_singleItem holds.
    FRAAUDITAR = page(TABGERAL, 4, QStringLiteral("FRAAUDITAR"), QStringLiteral("ITEM AUDITADO"));
    {
        auto* g = new QGridLayout(FRAAUDITAR);
        // field() adds each of these names to the list cleared with the receipt panel, and the
        // loop at the end of this block takes them out again. A label added to this table has to
        // be added to that loop as well; LIMPAR_CAMPOS clears the item labels through
        // clearItemLabels().
        const QList<std::tuple<const char*, const char*, int, int>> items = {
            {"LBLITEM", "ITEM", 0, 0},        {"LBLSUBITEM", "SUBITEM", 0, 2},     {"LBLQTD_SEL", "QTDE", 0, 4},
            {"LBLIDPROD", "IDPROD", 0, 6},    {"LBLCODPROD", "CODPROD", 1, 0},     {"LBLCODIGO", "CODIGO", 1, 2},
            {"LBLSERIE_PRODUTO", "SERIE", 1, 4}, {"LBLCTRLINTERNO", "CTRLI", 1, 6}, {"LBLcG", "GARANTIA", 2, 0},
            {"LBLCTVAL", "CTRL VALIDADE", 2, 4}, {"LBLidRELRMR", "idRELRMR", 2, 6},
        };
        for (const auto& [name, caption, r, c] : items) field(g, r, c, QString::fromLatin1(name), QString::fromUtf8(caption));
        field(g, 2, 2, QStringLiteral("LBLGARANTIA"), QString());
        field(g, 3, 0, QStringLiteral("LBLNOME_PRODUTO"), QStringLiteral("PRODUTO"), 7);
        // The item labels belong to the item grid, not to the receipt panel.
        for (const char* n : {"LBLITEM", "LBLSUBITEM", "LBLQTD_SEL", "LBLIDPROD", "LBLCODPROD", "LBLCODIGO", "LBLSERIE_PRODUTO",
                              "LBLCTRLINTERNO", "LBLcG", "LBLCTVAL", "LBLidRELRMR", "LBLGARANTIA", "LBLNOME_PRODUTO"})
            m_panelLabels.removeAll(QString::fromLatin1(n));
    }

    // Tab 5: the verdict panels.
    auto observationBox = [this](ui::Frame* f, QVBoxLayout* v, const QString& name) {
        // Builds the same note box for all three verdict panels: caption, length limit, minimum
        // height. The box is returned because each panel keeps its own member, and item() later
        // reads the one that belongs to the current state.
        v->addWidget(new ui::Label(QStringLiteral("LBLT_") + name, f, kObsCaption));
        auto* t = new ui::TextArea(name, f, veldo::kObservacaoItemMax);
        t->setMinimumHeight(ui::twips(1200));
        v->addWidget(t);
        return t;
    };
    // The three verdict frames share page 5. A verdict view lists exactly one of them, so the
    // inspector sees only the inputs that validate() and item() will read for that state.
    FRACONTROLE_APROVAR = page(TABGERAL, 5, QStringLiteral("FRACONTROLE_APROVAR"), QStringLiteral("PRODUTO APROVADO"));
    {
        auto* v = new QVBoxLayout(FRACONTROLE_APROVAR);
        v->addWidget(new ui::Label(QStringLiteral("LBLT_EMBALAGEM"), FRACONTROLE_APROVAR,
                                   QStringLiteral("PRODUTO ESTA EMBALADO DE ACORDO COM AS NORMAS DE EMBALAGEM")));
        CMBEMBALAGEM = new ui::ComboBox(QStringLiteral("CMBEMBALAGEM"), FRACONTROLE_APROVAR);
        CMBEMBALAGEM->setMaximumWidth(ui::twips(3000));
        v->addWidget(CMBEMBALAGEM);
        Check1 = new ui::CheckBox(QStringLiteral("Check1"), FRACONTROLE_APROVAR, QStringLiteral("FOTO DO PRODUTO ESTA DE ACORDO COM A FOTO MOSTRADA NO SISTEMA"));
        v->addWidget(Check1);
        TXTOBS_VELDO = observationBox(FRACONTROLE_APROVAR, v, QStringLiteral("TXTOBS_VELDO"));
        v->addStretch(1);
    }
    FRACONTROLE_TESTAR = page(TABGERAL, 5, QStringLiteral("FRACONTROLE_TESTAR"), QStringLiteral("TESTAR O PRODUTO"));
    {
        auto* v = new QVBoxLayout(FRACONTROLE_TESTAR);
        CHKVELDO1 = new ui::CheckBox(QStringLiteral("CHKVELDO1"), FRACONTROLE_TESTAR, QStringLiteral("PRODUTO SUJO ,MAL EMBALADO ,APARENCIA RUIM"));
        Check2 = new ui::CheckBox(QStringLiteral("Check2"), FRACONTROLE_TESTAR, QStringLiteral("FOTO DO PRODUTO ESTA DE ACORDO COM A FOTO MOSTRADA NO SISTEMA"));
        v->addWidget(CHKVELDO1);
        v->addWidget(Check2);
        TXTOBS_CTRL_TESTE = observationBox(FRACONTROLE_TESTAR, v, QStringLiteral("TXTOBS_CTRL_TESTE"));
        v->addStretch(1);
    }
    FRACONTROLE_RECUSA = page(TABGERAL, 5, QStringLiteral("FRACONTROLE_RECUSA"), QStringLiteral("PRODUTO REPROVADO -DEVOLVER AO FORNECEDOR"));
    {
        auto* v = new QVBoxLayout(FRACONTROLE_RECUSA);
        v->addWidget(new ui::Label(QStringLiteral("LBLT_ACAO"), FRACONTROLE_RECUSA, QStringLiteral("AÇÃO  A SER REALIZADA")));
        CMBACAO = new ui::ComboBox(QStringLiteral("CMBACAO"), FRACONTROLE_RECUSA);
        // The actions are fixed and filled once here, unlike CMBEMBALAGEM, which CARREGAR_COMBO
        // refills. Resetting this box therefore means dropping the selection and never clearing
        // the list; validate() takes an empty text as no action chosen.
        for (const char* a : {"DEVOLVER MERCADORIA-GERAR O PROCESSO DE DEVOLUCAO DA MERCADORIA",
                              "RMA-DEVOVER EM GARANTIA -GERAR O PROCESSO DE RMA -REMESSA DE MERCADORIA ALIENADA",
                              "OS REPARO -GERAR OS DE REPARO - DEBITO DO FORNECEDOR", "OS REPARO -GERAR OS DE REPARO - SEM DEBITOS AO FORNECEDOR"})
            CMBACAO->AddItem(QString::fromUtf8(a));
        v->addWidget(CMBACAO);
        Text2 = observationBox(FRACONTROLE_RECUSA, v, QStringLiteral("Text2"));
        v->addStretch(1);
    }

    // Tab 6: the lookup box and the list filters.
    FRAPESQUISA = page(TABGERAL, 6, QStringLiteral("FRAPESQUISA"), QStringLiteral("PESQUISA DETALHADA"));
    {
        auto* v = new QVBoxLayout(FRAPESQUISA);
        FRACONTROLE = new ui::Frame(QStringLiteral("FRACONTROLE"), FRAPESQUISA, QStringLiteral("NUMERO DO DOCUMENTO"));
        auto* c = new QGridLayout(FRACONTROLE);
        LBLMSELECAO = new ui::Label(QStringLiteral("LBLMSELECAO"), FRACONTROLE, QStringLiteral("RMR"));
        LBLMSELECAO->setMinimumWidth(ui::twips(900));
        TXTNUMERO = new ui::TextBox(QStringLiteral("TXTNUMERO"), FRACONTROLE);
        // The box admits more digits than a valid number has: the refusal text in validate() gives
        // 2147483647, ten digits, as the highest. A number that is too long can be typed, and is
        // turned down at the lookup with that message.
        TXTNUMERO->setMaxLength(12);
        TXTNUMERO->setMinimumSize(ui::twips(1800), TXTNUMERO->sizeHint().height());
        TXTNUMERO->setVisible(false);
        c->addWidget(LBLMSELECAO, 0, 0);
        c->addWidget(TXTNUMERO, 0, 1);
        c->addWidget(new ui::Label(QStringLiteral("LBLT_NUMERO"), FRACONTROLE, QStringLiteral("INFORME O NUMERO E TECLE ENTER")), 0, 2);
        c->setColumnStretch(3, 1);
        v->addWidget(FRACONTROLE);
        FRARAZAOSOCIAL = new ui::Frame(QStringLiteral("FRARAZAOSOCIAL"), FRAPESQUISA, QStringLiteral("RAZÃO SOCIAL"));
        CMBRAZAOSOCIAL = new ui::ComboBox(QStringLiteral("CMBRAZAOSOCIAL"), FRARAZAOSOCIAL, true);
        (new QVBoxLayout(FRARAZAOSOCIAL))->addWidget(CMBRAZAOSOCIAL);
        FRANOTAENTRADA = new ui::Frame(QStringLiteral("FRANOTAENTRADA"), FRAPESQUISA, QStringLiteral("NF-e RECEBIDA"));
        auto* n = new QHBoxLayout(FRANOTAENTRADA);
        TXTNR_NFE = new ui::TextBox(QStringLiteral("TXTNR_NFE"), FRANOTAENTRADA);
        TXTNR_NFE->setMaxLength(9);
        n->addWidget(new ui::Label(QStringLiteral("LBLT_NR_NFE"), FRANOTAENTRADA, QStringLiteral("NUMERO DA NF-e")));
        n->addWidget(TXTNR_NFE);
        n->addStretch(1);
        FRAMOSTRARRS = new ui::Frame(QStringLiteral("FRAMOSTRARRS"), FRAPESQUISA, QStringLiteral("RAZÃO SOCIAL SELECIONADA"));
        FRANOTAENTRADA_SELECIONADA = new ui::Frame(QStringLiteral("FRANOTAENTRADA_SELECIONADA"), FRAPESQUISA, QStringLiteral("NF-e SELECIONADA"));
        FRADATAS = new ui::Frame(QStringLiteral("FRADATAS"), FRAPESQUISA, QStringLiteral("PERIODO"));
        FRAOPCAO_CSTA = new ui::Frame(QStringLiteral("FRAOPCAO_CSTA"), FRAPESQUISA, QStringLiteral("ORDENAR"));
        // These frames lie inside FRAPESQUISA but are registered as panels of their own, so a view
        // must name them to offer them, as the INFORMAR views do with FRARAZAOSOCIAL and
        // FRANOTAENTRADA. FRACONTROLE is not registered and simply follows its parent.
        for (ui::Frame* f : {FRARAZAOSOCIAL, FRANOTAENTRADA, FRAMOSTRARRS, FRANOTAENTRADA_SELECIONADA, FRADATAS, FRAOPCAO_CSTA}) {
            v->addWidget(f);
            addPanel(f);
        }
        v->addStretch(1);
    }
    FRAFOTO = page(TABGERAL, 6, QStringLiteral("FRAFOTO"), QStringLiteral("FOTO DO PRODUTO"));
    {
        auto* h = new QHBoxLayout(FRAFOTO);
        for (const char* p : {"PCTPRODUTO", "PCTPRODUTOA", "PCTPRODUTOB"}) h->addWidget(new ui::Label(QString::fromLatin1(p), FRAFOTO));
    }

    // Tab 7: the RMR list.
    FRARESULTADO = page(TABGERAL, 7, QStringLiteral("FRARESULTADO"), QStringLiteral("RMR AGUARDANDO A AUDITORIA"));
    {
        auto* v = new QVBoxLayout(FRARESULTADO);
        // Column 0 has to hold the RMR number: GRIDDADOS_Click copies it into the number box and
        // looks it up.
        GRIDDADOS = new ui::FlexGrid(QStringLiteral("GRIDDADOS"), FRARESULTADO, 1, 11);
        LBLITENSELECIONADOS_1 = new ui::Label(QStringLiteral("LBLITENSELECIONADOS_1"), FRARESULTADO);
        v->addWidget(GRIDDADOS);
        v->addWidget(LBLITENSELECIONADOS_1);
        L(QStringLiteral("LBLQTDE_REG"));
    }

    // Tab 8: the start panel.
    FRADADOS = page(TABGERAL, 8, QStringLiteral("FRADADOS"), QString());
    {
        auto* v = new QVBoxLayout(FRADADOS);
        auto* head = new ui::Label(QStringLiteral("LBLTITULO"), FRADADOS, QStringLiteral("VELDO-AUDITORIA PRODUTOS COMERCIO"));
        QFont f = head->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.4);
        head->setFont(f);
        v->addWidget(head);
        int i = 1;
        for (const char* line :
             {"1-PERMITE CONSULTAR PENDENCIA FISCAL DO CLIENTE-MOSTRANDO OS ITEMS PENDENTE DE DEVOLUÇÃO FISCAL",
              "2-GERENCIA FISCAL - PERMITE CONSULTAR A SITUAÇÃO DO DOCUMENTO FISCAL ,DETALHANDO OS ITEMS ENVIADOS E OS ITEMS PENDENTE",
              "3-CONSULTA DETALHADA POR PERIODO DE TEMPO", "4-CONSULTA DETALHADA POR RAZAO SOCIAL", "5-PERMITE CONSULTA DETALAHAD POR PRODUTO",
              "6-PERMITE CONSULTA DETALHADA POR ITEMS ESPECIFICOS CCSP ,SIT_ITEM ,DOCUMENTO FISCAL E DEMAIS DETALHES DO PROCESSO"}) {
            auto* l = new ui::Label(QStringLiteral("LBLINFO%1").arg(i++), FRADADOS, QString::fromUtf8(line));
            l->setWordWrap(true);
            v->addWidget(l);
        }
        v->addStretch(1);
    }
    FRAESTORNAR = page(TABGERAL, 8, QStringLiteral("FRAESTORNAR"), QStringLiteral("ESTORNAR"));

    // Buttons: the verdict row above the frame's help line and its three buttons.
    setControls({
        {K::Button, TESRON_MEMBER(BTAPROVAR, Click), {}, 60, 7320, 1200, 450, QStringLiteral("Apro&var")},
        {K::Button, TESRON_MEMBER(BTTESTAR, Click), {}, 1320, 7320, 1200, 450, QStringLiteral("Testar")},
        {K::Button, TESRON_MEMBER(BtReprovar, Click), {}, 2580, 7320, 1200, 450, QStringLiteral("&Reprovar")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 3840, 7320, 1200, 450, QStringLiteral("Confirmar")},
        {K::Button, TESRON_MEMBER(BtConcluir, Click), {}, 5100, 7320, 1200, 450, QStringLiteral("Concluir")},
        {K::Button, TESRON_MEMBER(BTPESQUISAR), {}, 6360, 7320, 1200, 450, QStringLiteral("&Pesquisar")},
        {K::Button, TESRON_MEMBER(BTIMPRESSAO), {}, 7620, 7320, 1200, 450, QStringLiteral("Im&primir")},
        {K::Button, TESRON_MEMBER(BTRELVELDO, Click), {}, 9960, 7320, 1980, 450, QStringLiteral("Relatorios VELDO")},
        {K::Button, TESRON_MEMBER(BTANULARSEL, Click), {}, 8880, 7320, 600, 450},
        {K::Existing, QStringLiteral("LBLAJUDA"), {}, 60, 7860, 7740, 600},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 7920, 7860, 1260, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 9240, 7860, 1260, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 7860, 1380, 600, QStringLiteral("&Sair")},
    });
    // Registered as one group, from which a state view names the buttons it offers, such as
    // BTCONFIRMAR in the verdict states. Help, cancel and exit stay outside the group.
    for (QWidget* b : {BTAPROVAR, BTTESTAR, BtReprovar, BTCONFIRMAR, BtConcluir, BTPESQUISAR, BTIMPRESSAO, BTRELVELDO, BTANULARSEL})
        addActionButton(b);
    // The report console of this module is still to come: the button stays and rests.
    if (!viewer::registered<MORVAN_FRMCSTRELESTATISTICA>()) ui::rest(BTRELVELDO, ui::kNotYetAvailable);

    // Hidden working labels.
    for (const char* n : {"LBLOS", "LBLCCSP", "LBLNR_ICQ", "LBLIDcRS", "LBLMSG", "LBLFOTO"}) L(QString::fromLatin1(n));

    // Panels the states show (the tab strips' pages follow their frames).
    for (QWidget* w : {static_cast<QWidget*>(FRAOPCAO), static_cast<QWidget*>(CMBOPCAO), static_cast<QWidget*>(FRASTATUS_VANTORIS)}) addPanel(w);

    // Each state offers the pages its frames are on, in front the one its work starts on, and
    // puts the focus where it asks for input; the referenced documents' page follows the NF-e.
    auto record = [this](const QString& pke) {
        // The frames that both SEL and the verdict states show for a loaded record, extended by
        // step. The list is returned by value, so each view can append its own frames without
        // touching the others.
        QList<QWidget*> w{FRASTATUS_VANTORIS, TABDADOS, FRADADOSNFe_NFe, TABPRENOTA, FRAPRENOTA_PRENOTAFISCAL, FRAPRENOTA_ARQLF, FRADESTINATARIO};
        if (pke == kStepRmr) w << FRAPRENOTA_RMR << FRAPRENOTA_RMERC;
        if (pke == kStepVenda) w << FRAPRENOTA_RMX << FRAPRENOTA_PEDIDO;
        return w;
    };
    auto recordTabs = [this](const QString& pke, const QList<int>& general, int current) {
        // These page numbers must agree with the frames record() lists. Step 1191 adds pages 1 and
        // 2 for the RMR and its goods receipt, step 1190 adds pages 4 and 5 for the RMX and the
        // outgoing order, and other steps keep 0 and 3. A page offered without its frame would be
        // empty.
        const QList<int> prenota = pke == kStepRmr ? QList<int>{0, 1, 2, 3} : pke == kStepVenda ? QList<int>{0, 3, 4, 5} : QList<int>{0, 3};
        return QList<Tabs>{{TABGERAL, general, current}, {TABDADOS, {0}, 0}, {TABPRENOTA, prenota, 0}};
    };
    const QString helpVerdict = QStringLiteral("INFORME OS DADOS DA AUDITORIA NA ABA AUDITORIA E TECLE CONFIRMAR PARA GRAVAR O VEREDITO DOS ITENS SELECIONADOS");
    const QString helpInformar = QStringLiteral("SELECIONE O RMR NA ABA RESULTADO OU INFORME O SEU NUMERO NA ABA PESQUISAR E TECLE ENTER");
    const QList<QWidget*> informar{FRAOPCAO, CMBOPCAO, FRARESULTADO, FRAPESQUISA, FRARAZAOSOCIAL, FRANOTAENTRADA};
    // The first two entries of a view are the state and the step, an empty step standing for the
    // steps not named. Three views are listed here and the loop below adds four for each of its
    // three step values, which makes fifteen.
    QList<StateView> views{
        {S_INICIAR, {}, {FRAOPCAO, FRADADOS}, {BTRELVELDO}, QStringLiteral("SELECIONE UMA DAS OPÇOES DE CONTROLE DE QUALIDADE E SIGA A TELA DE AJUDA"),
         CMBSEL, {}, {}, {}, {{TABGERAL, {8}, 8}}},
        // The list of step 1191 is the way in; the other steps are typed on the search tab.
        {S_INFORMAR, kStepRmr, informar, {}, helpInformar, nullptr, {}, {}, {}, {{TABGERAL, {6, 7}, 7}}},
        {S_INFORMAR, {}, informar, {}, helpInformar, nullptr, {}, {}, {}, {{TABGERAL, {6, 7}, 6}}},
    };
    // The NF-e's referenced documents only when it names some; the audited item's frame only
    // when one item is audited.
    const ShownWhen referenced{[this] { return FLAG_REFNFE == QLatin1String("S"); }, {FRADADOSNFe_REF}, {{TABDADOS, 1}}};
    // The condition is a lambda, so it is asked when a view is shown and not while the constructor
    // runs, when no item has been chosen yet.
    const ShownWhen singleItem{[this] { return m_singleItem; }, {FRAAUDITAR}};
    for (const QString& pke : {kStepRmr, kStepVenda, QString()}) {
        // SEL offers tabs 0 to 3 and opens on the pre-invoice. The verdict views below offer 4 and
        // 5 in place of 3 and open on 5, so the item list and its marks are out of reach while a
        // verdict is being entered.
        views << StateView{S_SEL, pke, record(pke) << FRAPRODUTOS, {}, kHelpSel, FRAPRENOTA_PRENOTAFISCAL, {}, {}, {}, recordTabs(pke, {0, 1, 2, 3}, 1),
                           {}, {referenced}};
        // Each verdict brings its own panel and the control that gets the focus: packaging for an
        // approval, the note for a test, the action for a rejection. The tuple names QWidget*
        // because these controls are of different classes.
        for (auto [s, panel, focus] : {std::tuple<QString, QWidget*, QWidget*>{S_APROVAR, FRACONTROLE_APROVAR, CMBEMBALAGEM},
                                       {S_TESTAR, FRACONTROLE_TESTAR, TXTOBS_CTRL_TESTE},
                                       {S_REPROVAR, FRACONTROLE_RECUSA, CMBACAO}})
            views << StateView{s, pke, record(pke) << FRAGRIDAUDITAR << panel, {BTCONFIRMAR}, helpVerdict, focus, {}, {}, {}, recordTabs(pke, {0, 1, 2, 4, 5}, 5),
                               {}, {referenced, singleItem}};
    }
    setStates(views);
    // The step list and the tabs stay offered whatever the state.
    setEveryStateWork([this] {
        CMBSEL->setEnabled(true);
        TABGERAL->setVisible(true);
    });
    // The lists each state works on; the lookup's number box shows once its option is chosen.
    const auto audited = [this] { CARREGAR_GRIDAUDITAR(); };
    // Work tied to a state. All three verdict states load the grid of chosen items in the same
    // way, so a new verdict state would need its line here as well as its view.
    setStateWork({
        {S_INFORMAR, [this] {
             // The box is hidden first and CMBOPCAO_Click shows it again only when an option has
             // been set, which is why INICIAR_TELA fills the combos before it shows the state. On
             // a step with no option the box stays hidden.
             TXTNUMERO->setVisible(false);
             CMBOPCAO_Click();
             if (LBLPKE->Caption() == kStepRmr) CARREGAR_GRIDRMR();
             else AJUSTAR_GRIDRMR();
             // Comes last because CMBOPCAO_Click may already have moved the focus to the number
             // box, while step 1191 has to start on its list.
             focusLookup();
         }},
        {S_SEL, [this] { CARREGAR_GRIDRELDADOS(); }},
        {S_APROVAR, audited},
        {S_TESTAR, audited},
        {S_REPROVAR, audited},
    });
    QList<StatusRule> rules;
    // The rules come from the veldo table rather than from a list written here, so a status added
    // to that table reaches this form together with the state it leads to.
    for (const veldo::CommerceStatus& c : veldo::commerceStatuses()) rules << StatusRule{{}, {}, c.state, QString::number(c.spk)};
    setStatusRules(rules);

    TESRON_ON(Click, BTMARCAR, CMBACAO);
    TESRON_ON(KeyPress, TXTNUMERO);
    // The list filters reload the list with Enter; the NF-e number takes digits only.
    TXTNR_NFE->KeyPress = [this](int& k) {
        // The key is passed by reference, and setting it to 0 swallows it. Enter (13) is swallowed
        // in any case, but the list is reloaded only in INFORMAR on step 1191, the step that fills
        // this list. Backspace (8) and the digits pass; a comma, for example, becomes 0.
        if (k == 13) {
            k = 0;
            if (state() == S_INFORMAR && LBLPKE->Caption() == kStepRmr) CARREGAR_GRIDRMR();
        } else if (k != 8 && (k < '0' || k > '9')) {
            k = 0;
        }
    };
    // A company name may contain any character, so nothing but Enter is handled and other keys
    // pass through unchanged.
    CMBRAZAOSOCIAL->KeyPress = [this](int& k) {
        if (k != 13) return;
        k = 0;
        if (state() == S_INFORMAR && LBLPKE->Caption() == kStepRmr) CARREGAR_GRIDRMR();
    };
    TESRON_ON(Click, GRIDDADOS, GRIDRELDADOS);

}

// Turns one row of GRIDAUDITAR into the item to be recorded, then adds what the row does not hold:
// user, verdict, RMR and note. Rows count from 1, since row 0 holds the captions. It relies on the
// current state, so it is meant for a verdict state, which BTCONFIRMAR_Click makes sure of.
step::Result<CommerceItem> MORVAN_FRMVELDO_VENDA::item(int row) const {
    QStringList cells;
    for (int c = 0; c < GRIDAUDITAR->Cols(); ++c) cells << GRIDAUDITAR->TextMatrix(row, c);
    step::Result<CommerceItem> taken = takeCommerceItem(cells);
    // A row that cannot be read is returned with its refusal as it stands; value() may only be
    // used after this test.
    if (taken.refused()) return taken;
    // A reference into the result, so the fields filled below travel back with the returned value.
    // A copy would lose them.
    CommerceItem& it = taken.value();
    // Without a signed-in user the field keeps whatever the reading of the row left in it.
    if (login::context().signedIn()) it.cus = login::context().userCode;
    const QString s = state();
    it.verdict = veldo::commerceVerdictOf(s);
    it.rmr = parse::whole(cap(QStringLiteral("LBLRMR")));
    // The note is taken from the box of the current verdict. The approval box is the fallback for
    // any state other than TESTAR and REPROVAR, so a new verdict needs its own branch here.
    it.observacao = s == S_TESTAR ? TXTOBS_CTRL_TESTE->text() : s == S_REPROVAR ? Text2->text() : TXTOBS_VELDO->text();
    return taken;
}

// ---- frame ----

void MORVAN_FRMVELDO_VENDA::INICIAR_TELA() {
    // Brings the screen into line with the current state, so callers set the state first. Combos
    // are filled before the data are read, and the panels are shown last, which lets the views'
    // conditions and the state work see the values just loaded.
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        const QString s = state();
        // Only the start state clears the form. Clearing in SEL would wipe LBLRMR, which
        // validate() has just filled, before MOSTRAR_DADOS runs.
        if (s == S_INICIAR) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        CARREGAR_COMBO();
        if (s == S_SEL) MOSTRAR_DADOS();
        else if (isVerdict(s)) MOSTRAR_ITEM();
        MOSTRAR_OBJETOS();
    });
}

void MORVAN_FRMVELDO_VENDA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        LBLAJUDA->setCaption(QString());
        // Two calls are needed because the constructor took the item labels out of the panel list.
        clearPanel();
        clearItemLabels();
        // These values are emptied by name whether or not a panel holds them. Several, such as
        // LBLNR_ICQ and LBLOS, are hidden working labels, and a leftover number there would pass
        // for one of the next record.
        for (const char* n : {"LBLCRS", "LBLCMZ", "LBLIDtRMR", "LBLRMR", "LBLSPK", "LBLSTATUS_VANTORIS", "LBLNR_ICQ", "LBLMSG", "LBLOS", "LBLCCSP"})
            setCap(QString::fromLatin1(n), QString());
        LBLSPK_NEW->setCaption(QString());
        LBLITENSELECIONADOS->setCaption(QString());
        LBLTOTAL_ITEMS->setCaption(QString());
        LBLQTDEITEM->setCaption(QString());
        // Index and text are reset separately, so that neither a picked entry nor a typed text
        // remains.
        CMBOPCAO->setCurrentIndex(-1);
        CMBOPCAO->setEditText(QString());
        CMBSEL->setCurrentIndex(-1);
        CMBSEL->setEditText(QString());
        TXTOBS_CTRL_TESTE->clear();
        TXTOBS_VELDO->clear();
        Text2->clear();
        CMBACAO->setCurrentIndex(-1);
        TXTNUMERO->clear();
    });
}

// Fills the lists the current state needs, and runs at each INICIAR_TELA. In INFORMAR an option is
// preset for steps 1190 and 1191, so the number box can be used at once; on another step the list
// stays empty and CMBOPCAO_Click leaves at its first test.
void MORVAN_FRMVELDO_VENDA::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        const QString s = state();
        if (s == S_INFORMAR) {
            CMBOPCAO->Clear();
            const QString pke = LBLPKE->Caption();
            if (pke == kStepVenda) {
                CMBOPCAO->AddItem(QStringLiteral("VDA"));
                CMBOPCAO->setText_(QStringLiteral("VDA"));
            } else if (pke == kStepRmr) {
                CMBOPCAO->AddItem(QStringLiteral("CPRA"));
                CMBOPCAO->AddItem(QStringLiteral("RMR"));
                CMBOPCAO->setText_(QStringLiteral("RMR"));
            }
        } else if (isVerdict(s)) {
            CARREGAR_AUDITOR();
            // Cleared before filling, since each verdict passes through here: without it the
            // second verdict would show four entries instead of two. NORMAL is preset again each
            // time.
            CMBEMBALAGEM->Clear();
            CMBEMBALAGEM->AddItem(QStringLiteral("NORMAL"));
            CMBEMBALAGEM->AddItem(QStringLiteral("URGENTE"));
            CMBEMBALAGEM->setText_(QStringLiteral("NORMAL"));
            // The action has to be picked anew for each rejection, so that a former choice does
            // not satisfy validate() unnoticed.
            if (s == S_REPROVAR) CMBACAO->setCurrentIndex(-1);
        }
    });
}

// Adds nothing to the frame's own method except that it runs under this form's procedure name, as
// ATUALIZAR_STATUS_VANTORIS does.
void MORVAN_FRMVELDO_VENDA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] { FormFrame::MOSTRAR_BOTOES(); });
}

void MORVAN_FRMVELDO_VENDA::focusLookup() {
    // Step 1191 starts on its list; the others on the number box, when their option shows it.
    QWidget* w = LBLPKE->Caption() == kStepRmr || TXTNUMERO->isHidden() ? static_cast<QWidget*>(GRIDDADOS) : TXTNUMERO;
    // isVisibleTo(this) asks whether the control would show once the form does, so the test also
    // works before the form itself is on screen. A control on a tab that is not in front fails it
    // and the focus stays where it was.
    if (w->isVisibleTo(this)) w->setFocus();
}

void MORVAN_FRMVELDO_VENDA::ATUALIZAR_STATUS_VANTORIS() {
    proc(QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), [this] { FormFrame::ATUALIZAR_STATUS_VANTORIS(); });
}

// Runs on a click and is also called directly by the INFORMAR state work. The chosen option
// becomes the caption beside the number box; with no option chosen, the box is left as it is.
void MORVAN_FRMVELDO_VENDA::CMBOPCAO_Click() {
    proc(QStringLiteral("CMBOPCAO_Click"), [this] {
        if (CMBOPCAO->Text().isEmpty()) return;
        TXTNUMERO->setVisible(true);
        LBLMSELECAO->setCaption(CMBOPCAO->Text());
        if (TXTNUMERO->isVisibleTo(this)) TXTNUMERO->setFocus();
    });
}

// ---- validation ----

step::InputCheck MORVAN_FRMVELDO_VENDA::validate() {
    // Checks the input of the current state; the caller must have set the state it wants checked.
    // The refuse() calls with a text and a control tell the user, while this value is the answer
    // returned. A state with no branch is admitted, so the note of an approval may stay empty.
    const step::InputCheck refused = step::InputCheck::refuse();
    const QString s = state();
    if (s == S_SEL) {
        // Trimmed first, so that spaces alone count as no number. An empty box and an unreadable
        // number get different messages.
        const QString typed = TXTNUMERO->text().trimmed();
        const auto number = parse::key(typed);
        if (typed.isEmpty()) {
            refuse(QStringLiteral("FAVOR INFORMAR O NUMERO DO RMR"), TXTNUMERO);
            return refused;
        }
        if (!number) {
            refuse(QStringLiteral("NUMERO DE RMR INVÁLIDO: \"") + typed + QStringLiteral("\" - INFORME SOMENTE NUMEROS, ATÉ 2147483647"), TXTNUMERO);
            return refused;
        }
        const qint64 rmr = *number;
        // The rule is asked for this step and number together; a step caption that holds no number
        // counts as 0.
        if (rules::showRefusal(VALIDAR_PROCESSO_RMR(int(parse::whole(LBLPKE->Caption()).value_or(0)), rmr))) return refused;
        // Stored only after the rule has accepted it, and in the form of the parsed number: " 4711
        // " is kept as "4711". item() and BtConcluir_Click read the RMR from this label and not
        // from the box.
        setCap(QStringLiteral("LBLRMR"), QString::number(rmr));
    } else if (s == S_TESTAR) {
        // A note of spaces alone counts as missing, and the box is emptied so that typing starts
        // at its beginning.
        if (TXTOBS_CTRL_TESTE->text().trimmed().isEmpty()) {
            TXTOBS_CTRL_TESTE->clear();
            refuse(QStringLiteral("FAVOR INFORMAR A OBSERVAÇÃO DA AUDITORIA"), TXTOBS_CTRL_TESTE);
            return refused;
        }
    } else if (s == S_REPROVAR) {
        // The rejection names the action to be taken and says why.
        if (CMBACAO->Text().isEmpty()) {
            refuse(QStringLiteral(" POR FAVOR INFORME O MOTIVO DA REJEIÇÃO DO PRODUTO"), CMBACAO);
            return refused;
        }
        // Asked after the action, so the user meets one message at a time, in the order of the
        // panel.
        if (Text2->text().trimmed().isEmpty()) {
            Text2->clear();
            refuse(QStringLiteral("FAVOR INFORMAR A OBSERVAÇÃO DA REPROVAÇÃO"), Text2);
            return refused;
        }
    }
    return step::InputCheck::admit();
}

// ---- lookup ----

void MORVAN_FRMVELDO_VENDA::lookup() {
    // The single way into a record, for typed and clicked numbers alike. validate() chooses its
    // rules by state, so SEL has to be set before the check, and the former state is kept for a
    // refusal. A bad number typed in INFORMAR therefore leaves the form in INFORMAR.
    const QString before = state();
    setState(S_SEL);
    if (check().refused()) {
        // A refused lookup leaves the screen as it was.
        setState(before);
        return;
    }
    // With the state now SEL and LBLRMR filled, this reads the record and shows its panels.
    INICIAR_TELA();
}

void MORVAN_FRMVELDO_VENDA::TXTNUMERO_KeyPress(int& key) {
    proc(QStringLiteral("TXTNUMERO_KeyPress"), [&] {
        if (key == 13) {
            // Enter is swallowed before the lookup, so the box does not handle it as well.
            key = 0;
            lookup();
            return;
        }
        // A protocol number is digits only.
        if (key != 8 && (key < '0' || key > '9')) key = 0;
    });
}

void MORVAN_FRMVELDO_VENDA::GRIDDADOS_Click() {
    proc(QStringLiteral("GRIDDADOS_Click"), [this] {
        // Without a step there is no process to check the number against, so the click is ignored.
        if (LBLPKE->Caption().isEmpty()) return;
        // The caption row names no protocol.
        if (GRIDDADOS->Row() < 1 || GRIDDADOS->Rows() < 2) return;
        // The clicked number goes through the number box, so it meets the same checks as a typed
        // one.
        TXTNUMERO->setText(GRIDDADOS->TextMatrix(GRIDDADOS->Row(), 0));
        lookup();
    });
}

// ---- verdicts ----

void MORVAN_FRMVELDO_VENDA::BTAPROVAR_Click() {
    proc(QStringLiteral("BTAPROVAR_Click"), [this] {
        // The state comes first because INICIAR_TELA picks the combos, the item and the panels by
        // it. Nothing is written to the database by this handler; recording waits for
        // BTCONFIRMAR_Click.
        setState(S_APROVAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMVELDO_VENDA::BTTESTAR_Click() {
    proc(QStringLiteral("BTTESTAR_Click"), [this] {
        setState(S_TESTAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMVELDO_VENDA::BtReprovar_Click() {
    proc(QStringLiteral("BtReprovar_Click"), [this] {
        CARREGAR_AUDITOR();
        // Like the other verdicts: the chosen items come from the marks of now.
        setState(S_REPROVAR);
        INICIAR_TELA();
    });
}

void MORVAN_FRMVELDO_VENDA::BTCONFIRMAR_Click() {
    // Records the verdict for the chosen items, row by row. Note and action apply to the whole
    // selection, so they are checked once, before the first write. Whatever the outcome of the
    // single items, it ends by going back to the item list.
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        if (!isVerdict(state())) return;
        if (check().refused()) return;
        // The counters describe this run only: three items of which one is refused end as 2
        // recorded and 1 refused.
        lastRecorded = lastRefused = 0;
        // Rows() includes the caption row, so a grid of 4 rows holds 3 items, and an empty
        // selection gives 0 and skips the loop.
        const int n = GRIDAUDITAR->Rows() - 1;
        // The counter is a member of the form and not a local, so a procedure called in the body
        // must not change it, or rows would be skipped or recorded twice.
        for (CONTADOR = 1; CONTADOR <= n; ++CONTADOR) {
            ATUALIZAR_STATUS_VANTORIS();
            // One item, one transaction; an item refused leaves nothing and the others go on.
            step::Result<CommerceItem> taken = item(CONTADOR);
            // A row that could not be read is passed on as a refusal of the recording's type and
            // never reaches CONFIRMAR_ITEM. Both kinds of refusal are then handled in one place
            // below.
            const step::Result<qint64> recorded = taken.refused() ? taken.refusedAs<qint64>() : veldo::CONFIRMAR_ITEM(taken.value());
            if (recorded.refused()) {
                step::show(recorded.refusal());
                ++lastRefused;
                continue;
            }
            ++lastRecorded;
            const CommerceItem& it = taken.value();
            // Each recorded item overwrites these labels, so after a run of several the number of
            // the last one recorded remains.
            setCap(QStringLiteral("LBLNR_ICQ"), QString::number(recorded.value()));
            LBLSPK_NEW->setCaption(it.spkNew ? QString::number(*it.spkNew) : QString());
            // Not every item carries an order. The order labels are written only for one that
            // does, and an absent ccsp then empties its label.
            if (it.os) {
                setCap(QStringLiteral("LBLOS"), QString::number(*it.os));
                setCap(QStringLiteral("LBLCCSP"), it.ccsp ? QString::number(*it.ccsp) : QString());
            }
        }
        BTANULARSEL_Click();
    });
}

// Drops the current selection and returns to the item list, after a confirmation or on the button.
// It switches frames, tabs and buttons by hand and sets no state itself, so what the SEL view
// would otherwise provide has to be repeated here.
void MORVAN_FRMVELDO_VENDA::BTANULARSEL_Click() {
    proc(QStringLiteral("BTANULARSEL_Click"), [this] {
        FRAAUDITAR->setVisible(false);
        FRAPRODUTOS->setVisible(true);
        // The verdict views leave tab 3 out, so it must be offered again before setTab(3) can
        // bring it to the front.
        TABGERAL->setTabVisible_(3, true);
        for (ui::Frame* f : {FRAGRIDAUDITAR, FRACONTROLE_APROVAR, FRACONTROLE_TESTAR, FRACONTROLE_RECUSA}) f->setVisible(false);
        TABGERAL->setTabVisible_(4, false);
        TABGERAL->setTabVisible_(5, false);
        for (QWidget* b : {BTAPROVAR, BtReprovar, BTTESTAR, BTCONFIRMAR}) b->setVisible(false);
        // Nothing of this verdict reaches the next one.
        AJUSTAR_GRIDAUDITAR();
        LBLITENSELECIONADOS->setVisible(false);
        TXTOBS_VELDO->clear();
        TXTOBS_CTRL_TESTE->clear();
        Text2->clear();
        CMBACAO->setCurrentIndex(-1);
        // Read again rather than just shown again, so the list reflects what has been recorded
        // since it was loaded.
        CARREGAR_GRIDRELDADOS();
        LBLAJUDA->setCaption(kHelpSel);
        // The tab comes to the front before the focus is set, because a grid on a page behind
        // fails the visibility test below.
        TABGERAL->setTab(3);
        if (GRIDRELDADOS->isVisibleTo(this)) GRIDRELDADOS->setFocus();
    });
}

// Closes the whole RMR. ENCERRAR is set so that check() runs for the closing and not for the state
// on screen. After a success the form leaves through BTCANCELAR_Click and the former state is not
// restored; after a refusal by the check or by the closing itself, it is.
void MORVAN_FRMVELDO_VENDA::BtConcluir_Click() {
    proc(QStringLiteral("BtConcluir_Click"), [this] {
        const QString before = state();
        setState(S_ENCERRAR);
        if (check().refused()) {
            setState(before);
            return;
        }
        // Takes the number from LBLRMR, the one validate() accepted, and not from the number box,
        // which may have been changed since.
        const step::Result<> closed = veldo::GRAVAR_VIZOR_RMR(parse::whole(cap(QStringLiteral("LBLRMR"))));
        if (closed.ok()) {
            BTCANCELAR_Click();
            return;
        }
        step::show(closed.refusal());
        // Still open: the items as they are now, and the screen as it was.
        setState(before);
        CARREGAR_GRIDRELDADOS();
    });
}

// ---- leaving and other screens ----

void MORVAN_FRMVELDO_VENDA::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] {
        // The opening screen is told only if it is loaded. The call goes by name through Qt's
        // meta-object system, so that method must stay invokable there, and a wrong name would
        // show only at run time. It precedes Unload() because this form is on its way out after
        // that.
        if (ui::Form* m = ui::Forms::loaded(QStringLiteral("ABERTURA"))) QMetaObject::invokeMethod(m, "ATUALIZAR_TELAABERTA");
        Unload();
    });
}

void MORVAN_FRMVELDO_VENDA::BTRELVELDO_Click() {
    proc(QStringLiteral("BTRELVELDO_Click"), [] {
        // The caller text goes along with the opening. The constructor puts this button to rest
        // while the statistics form is not registered.
        viewer::open<MORVAN_FRMCSTRELESTATISTICA>({.caller = QStringLiteral("RELATORIO-VELDO")});
    });
}

TESRON_REGISTER_FORM(MORVAN_FRMVELDO_VENDA)
