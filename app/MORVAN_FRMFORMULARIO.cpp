/*
 * Builds a panel of buttons from two static tables, one with the cells and one with the captions,
 * tips and targets, and opens the screen behind the button clicked. The constructor joins the
 * tables by button name and wires the clicks; Form_Load then enters the single state, whose work,
 * offer(), decides which buttons can be used. A click looks its entry up again, makes the
 * preparation that two of the targets need and passes the launcher to the target's open. An entry
 * without a target just hides the panel.
 */
#include "app/MORVAN_FRMFORMULARIO.h"
#include "platform/Pictures.h"
#include "common/LoginContext.h"
#include "forms/AccessLog.h"
#include "common/Globals.h"
#include "app/SIS_FRMATUALIZA_SENHA.h"
#include "platform/Ui.h"

#include <QLabel>
#include <QPushButton>

TESRON_REGISTER_FORM(MORVAN_FRMFORMULARIO)

namespace {

// Four rows by six columns; BTVELDO_SERV spans the second and third column of its row.
struct Cell {
    const char* button;
    int row;
    int column;
};
// The names join this table to entries() and must match it letter for letter, case included.
// BtSair is the one name here without an entry, as the constructor adds it by hand. Row 1 lists no
// column 2, because the wide BTVELDO_SERV covers it.
const Cell kGrid[] = {
    {"BTRMR", 0, 0},         {"BTRMX_EMB", 0, 1},     {"BTRME", 0, 2},           {"BTLAUDOTECNICO", 0, 3}, {"BTSOLCPRA", 0, 4}, {"BTCCE", 0, 5},
    {"BTVELDO_COM", 1, 0},   {"BTVELDO_SERV", 1, 1},  {"BTSERIE", 1, 3},         {"BTNOTAFISCAL", 1, 4}, {"BTCTEPROPRIO", 1, 5},
    {"BTANALISE", 2, 0},     {"BTOSPRE", 2, 1},       {"BTRELATORIOSERV", 2, 2}, {"BTPDTEFISCAL", 2, 3},   {"BTOS", 2, 4},
    {"BTATUALIZAR_SHA", 3, 0}, {"BTRCSTAAF", 3, 1},   {"BTRELVELDO", 3, 2},      {"BTDETPROD", 3, 3},      {"BtSair", 3, 4},
};
// Columns are 1560 apart and rows 1320, so a button of 1455 by 1215 leaves a gap of 105 both ways.
const int kColumnLeft[] = {240, 1800, 3360, 4920, 6480, 8040};
const int kRowTop[] = {480, 1800, 3120, 4440};

// A button of the panel in its cell, as a row of the screen's control list.
FormFrame::Control inGrid(FormFrame::Kind kind, const QString& name, const QString& caption) {
    for (const Cell& c : kGrid)
        if (name == QLatin1String(c.button)) {
            // The wide button is two normal widths plus the gap between them: 1455 + 105 + 1455 =
            // 3015.
            const int width = name == QLatin1String("BTVELDO_SERV") ? 3015 : 1455;
            return {kind, name, {}, kColumnLeft[c.column], kRowTop[c.row], width, 1215, caption};
        }
    // A name missing from the grid is no error: its button gets position and size zero, so a new
    // entry needs a cell as well.
    return {kind, name, {}, 0, 0, 0, 0, caption};
}

} // namespace

const QList<MORVAN_FRMFORMULARIO::Entry>& MORVAN_FRMFORMULARIO::entries() {
    using namespace screens;
    // Built on the first call and kept until the program ends, so a pointer to an entry stays
    // valid, which click() relies on. An empty target has two readings: with otherModule true the
    // button rests, with false it stays enabled and has no screen to open. The area may be null
    // where otherModule is false, since offer() reads it just for the others.
    static const QList<Entry> list = {
        // The search always opens empty, in its start state.
        {"BTNOTAFISCAL", "&Detalhe Documento Fiscal", "", entry(DocumentSearch{.state = QStringLiteral("INICIAR")}),
         "Pesquisa de documentos fiscais", false},
        // The two viewers take their own title as the caller: each starts on its own search.
        {"BTCTEPROPRIO", "Detalhe CTe Proprio", "CONSULTA O CTe DE EMISSÃO PROPRIA PELO NUMERO DA NFe",
         entry(OwnCteViewer{.caller = QStringLiteral("DETALHE CTe PROPRIO")}), "Consulta do CTe próprio", false},
        {"BTCCE", "Detalhe CCe", "CONSULTA A NFe DE SAIDA E SUA CARTA DE CORREÇÃO PELO NUMERO",
         entry(CorrectionLetterViewer{.caller = QStringLiteral("DETALHE CCe")}), "Consulta da carta de correção", false},
        {"BTOS", "&Detalhe", "PERMITI UMA CONSULTA DETALAHADA DA ORDEM DE SERVIÇO", entry<OrderDetail>(), "Detalhe da ordem de serviço", false},
        {"BTOSPRE", "Prnf/RMX", "", entry<ExpeditionDetail>(), "Consulta do protocolo RMX", false},
        {"BTPDTEFISCAL", "&Gerencia Fiscal", "PERMITE ACESSO AO RELATORIO GERENCIAL DO ARQUIVOS  FISCAL DE SERVIÇO", entry<FiscalConsole>(),
         "Gerência fiscal", false},
        {"BTRELATORIOSERV", "Re&latorios Vizor", "", entry<ReportsConsole>(), "Relatórios de pendências fiscais", false},
        // The request screen's steps are filed under the main window's context, as its menu opens it.
        {"BTSOLCPRA", "&Solicitação de Compra", "SOLICITAR COMPRA - SOLICITA AO DEPTO DE COMPRAS OS PRODUTOS INDICADOS NA SOLICITAÇÃO",
         entry(PurchaseRequest{.caller = QStringLiteral("VELDO")}), "Solicitações de compra", false},
        {"BTATUALIZAR_SHA", "&ATUALIZAR SENHA", "PERMITE SALVAR AS INFORMAÇOES DA TELA NO BANCO DE DADOS", own<SIS_FRMATUALIZA_SENHA>(),
         "Troca de senha", false},
        {"BTVELDO_SERV", "Tessirondo Serviço", "PROTOCOLO DE RECEBIMENTO", entry(ServiceOrderReceipt{.caller = QStringLiteral("TESSIRONDO")}),
         "Controle de qualidade de ordens de serviço", false},
        {"BTVELDO_COM", "Tessirondo Comercio", "PROTOCOLO DE RECEBIMENTO", entry<GoodsReceipt>(), "Controle de qualidade de mercadorias", false},
        {"BTLAUDOTECNICO", "Laudo Tecnico", "PERMITI ACESSO AOS LAUDOS TECNICOS DO SISTEMA", entry<TechnicalReport>(), "Laudo técnico", false},
        {"BTSERIE", "&ESTOQUE", "", entry<StockLedger>(), "Consulta do razão de estoque", false},
        {"BTRELVELDO", "Relatorios VELDO", "", {}, "Relatórios VELDO", true},
        {"BTRMX_EMB", "RMX", "", {}, "Expedição RMX", true},
        {"BTDETPROD", "Ficha de Entrada", "PERMITI LANCAR A FICHA DE ENTRADA DO PRODUTO ", {}, "Ficha de entrada", true},
        {"BTRCSTAAF", "Consultas A.Falha", "", {}, "Consultas de análise de falha", true},
        {"BTRME", "RME", "", {}, nullptr, false},
        {"BTRMR", "RMR", "PROTOCOLO DE RECEBIMENTO", {}, nullptr, false},
        {"BTANALISE", "Analise Falha", "PROTOCOLO DE RECEBIMENTO", {}, nullptr, false},
    };
    return list;
}

MORVAN_FRMFORMULARIO::MORVAN_FRMFORMULARIO()
    : FormFrame({.title = QStringLiteral("FORMULARIO"), .formCode = 576, .fullScreen = false, .hasHelp = false, .helpLine = false,
                 .designWidth = 9735, .designHeight = 6135}) {
    setWindowTitle(QStringLiteral("FORMULARIOS"));
    CMBSEL->setVisible(false);
    QList<Control> c;
    for (const Entry& e : entries()) c << inGrid(Kind::Button, QString::fromLatin1(e.button), QString::fromUtf8(e.caption));
    c << inGrid(Kind::Existing, QStringLiteral("BtSair"), QStringLiteral("SAIR"));
    // The list has to be set before the loop below asks for the buttons by name.
    setControls(c);
    for (const Entry& e : entries()) {
        const QString name = QString::fromLatin1(e.button);
        auto* b = control<ui::CommandButton>(name);
        b->setToolTip(QString::fromUtf8(e.tip));
        ui::wrapCaption(b);
        m_buttons.insert(name, b);
        // The name is captured by copy, because the loop's variable is gone by the time of a
        // click.
        if (name != QLatin1String("BTANALISE")) b->Click = [this, name] { click(name); };   // "Analise Falha" has no action
    }
    // One state: every button of the panel and Sair, each resting where the program lacks its screen.
    setStates({{QStringLiteral("INICIAR"), {}, {}, {}, QString()}});
    setStateWork({{QStringLiteral("INICIAR"), [this] { offer(); }}});
}

// Gives null for a name that has no entry, and also for BtSair, which is not kept in the map.
ui::CommandButton* MORVAN_FRMFORMULARIO::button(const QString& name) const { return m_buttons.value(name); }

void MORVAN_FRMFORMULARIO::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        LBLFORMULARIO->setCaption(QStringLiteral("FORMULARIO"));
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void MORVAN_FRMFORMULARIO::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] { MOSTRAR_OBJETOS(); });
}

// Sorts the buttons into three cases, and the order of the tests matters. The entries of other
// modules have an empty target too, so without the first test they would pass the second and end
// up enabled. BTRME shows the last case: no other module, no availability check, therefore
// enabled.
void MORVAN_FRMFORMULARIO::offer() {
    for (const Entry& e : entries()) {
        ui::CommandButton* b = m_buttons.value(QString::fromLatin1(e.button));
        if (e.otherModule) {
            ui::rest(b, ui::otherModule(QString::fromUtf8(e.area).toUpper()));
        } else if (e.target.available && !e.target.available()) {
            ui::rest(b, ui::kNotYetAvailable);
        } else {
            b->setEnabled(true);
            // Sets the entry's own tip again, in case the button was resting before and its tip
            // gave the reason.
            b->setToolTip(QString::fromUtf8(e.tip));
        }
    }
}

void MORVAN_FRMFORMULARIO::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] { Hide(); });
}

// An unknown name is dropped before the trap is entered. The exception for BTANALISE lies in the
// constructor, which gives it no click; a direct call with that name would hide the panel, as
// BTRME does.
void MORVAN_FRMFORMULARIO::click(const QString& name) {
    const Entry* entry = nullptr;
    for (const Entry& e : entries())
        if (name == QLatin1String(e.button)) entry = &e;
    if (!entry) return;
    proc(name, [this, entry, name] {
        if (entry->otherModule) return;   // never reached: the button rests
        const screens::Entry& target = entry->target;
        if (!target.open) {   // "RME" and "RMR" only close the launcher
            Hide();
            return;
        }
        // Asked again at the click, since the answer may differ from the one offer() got. An entry
        // that has an open must have an available too, as it is called here without the test for
        // an empty one that offer() makes.
        if (!target.available()) return;
        if (name == QLatin1String("BTATUALIZAR_SHA")) {
            // The password form ends the program without passing through the main window's exit.
            FECHAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), login::context().userCode);
        } else if (name == QLatin1String("BTVELDO_SERV")) {
            // Set before open() so that the value is in place when the target starts.
            g::TELAABERTA = QStringLiteral("NAO");
        }
        target.open(this);
    });
}
