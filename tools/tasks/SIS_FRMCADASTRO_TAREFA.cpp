/*
 * Shows the rows of SIS_TAREFA in a grid, puts the clicked row into a name box and a code label,
 * and deletes it on request. The screen runs on named states: a handler calls setState and then
 * INICIAR_TELA, and a return to INICIAR reloads the grid through the work tied to that state.
 * LBLCODIGO and m_nomeMostrado carry the picked task from GRIDCADASTRO_Click to BTEXCLUIR_Click,
 * and an empty code means that nothing is picked. On leaving, the task names go to a loaded
 * SIS_FRMGERSERV before the form unloads.
 */
#include "tools/tasks/SIS_FRMCADASTRO_TAREFA.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "forms/GridFill.h"
#include "forms/Refusals.h"
#include "common/Lookups.h"
#include "common/SharedAccess.h"
#include "common/step/Parse.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "tools/tasks/SIS_FRMGERSERV.h"
#include "tools/tasks/TaskKinds.h"

TESRON_REGISTER_FORM(SIS_FRMCADASTRO_TAREFA)

const QString SIS_FRMCADASTRO_TAREFA::kNadaSelecionado = QStringLiteral("SELECIONE NA LISTA A TAREFA A EXCLUIR");
const QString SIS_FRMCADASTRO_TAREFA::kNaoGrava =
    QStringLiteral("O NOME DA TAREFA NÃO É ALTERADO NESTA TELA: AS TAREFAS SÃO CADASTRADAS EM OUTRO MÓDULO");

namespace {

const QString kTitle = QStringLiteral("CADASTRO TAREFA");
const QString kIniciar = QStringLiteral("INICIAR"), kAlterar = QStringLiteral("ALTERAR"), kIncluir = QStringLiteral("INCLUIR"),
              kExcluir = QStringLiteral("EXCLUIR"), kSel = QStringLiteral("SEL"), kConsultar = QStringLiteral("CONSULTAR");
constexpr int kWidth = 8400, kHeight = 9000;

} // namespace

SIS_FRMCADASTRO_TAREFA::SIS_FRMCADASTRO_TAREFA()
    : FormFrame({.title = kTitle, .formCode = 216, .fullScreen = false, .copiesContext = false, .cancelByState = true,
                 .designWidth = kWidth, .designHeight = kHeight}) {
    setWindowTitle(QStringLiteral("CADASTRO DE TAREFAS"));
    // Made before the table below, whose Existing entry places a grid that must already be there.
    GRIDCADASTRO = new ui::FlexGrid(QStringLiteral("GRIDCADASTRO"), this, 1, 2);

    using K = Kind;
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 8160, 1140, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("CMBSEL"), QStringLiteral("FRAOPCAO"), 120, 300, 3840, 315},
        {K::ComboBox, TESRON_MEMBER(CMBOPCAO), QStringLiteral("FRAOPCAO"), 120, 690, 3840, 315},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 4080, 240, 3960, 780},
        {K::Frame, TESRON_MEMBER(FRACADASTRO), {}, 120, 1260, 8160, 1980, QStringLiteral("CADASTRO DE TAREFA")},
        {K::Label, QStringLiteral("LBLMNOME"), QStringLiteral("FRACADASTRO"), 120, 300, 5760, 255, QStringLiteral("NOME DA TAREFA")},
        {K::TextBox, TESRON_MEMBER(TXTNOME), QStringLiteral("FRACADASTRO"), 120, 570, 5760, 315, {}, 1, 120},
        {K::Label, QStringLiteral("LBLMCODIGO"), QStringLiteral("FRACADASTRO"), 6000, 300, 1200, 255, QStringLiteral("CODIGO")},
        {K::Box, TESRON_MEMBER(LBLCODIGO), QStringLiteral("FRACADASTRO"), 6000, 570, 1200, 315},
        {K::Existing, TESRON_MEMBER(GRIDCADASTRO, Click), {}, 120, 1260, 8160, 6060},
        {K::Frame, TESRON_MEMBER(FRAGRID), {}, 120, 1260, 8160, 1980, QStringLiteral("GRID DIRETO -DIGITE  DADOS -TECLE ENTER")},
        {K::Button, TESRON_MEMBER(BtAlterar, Click), {}, 120, 7500, 1080, 600, QStringLiteral("&Alterar")},
        {K::Button, TESRON_MEMBER(BtSalvar), {}, 1260, 7500, 1080, 600, QStringLiteral("&Salvar")},
        {K::Button, TESRON_MEMBER(BtExcluir), {}, 2400, 7500, 1080, 600, QStringLiteral("&Excluir")},
        {K::Button, TESRON_MEMBER(BtImp), {}, 3540, 7500, 1080, 600, QStringLiteral("Im&primir")},
        {K::Existing, QStringLiteral("BTAJUDA"), {}, 4680, 7500, 1080, 600, QStringLiteral("AJUDA")},
        {K::Existing, QStringLiteral("BTCANCELAR"), {}, 5820, 7500, 1080, 600, QStringLiteral("&Cancelar")},
        {K::Existing, QStringLiteral("BtSair"), {}, 6960, 7500, 1080, 600, QStringLiteral("&Sair")},
    });
    // A second name for the base form's cancel button, not another widget: showing BTCancel in
    // GRIDCADASTRO_Click shows BTCANCELAR.
    BTCancel = BTCANCELAR;
    // The save step stores nothing: the button rests, saying so, rather than seem to save.
    ui::rest(BtSalvar, kNaoGrava);
    ui::rest(BtImp, QStringLiteral("NÃO HÁ IMPRESSÃO NESTA TELA"));

    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, CMBOPCAO, FRACADASTRO, GRIDCADASTRO, FRAGRID}) addPanel(w);
    // BtAlterar and BtExcluir stand in no state's button list below; GRIDCADASTRO_Click shows them
    // by hand once the grid is clicked.
    for (QWidget* w : std::initializer_list<QWidget*>{BtAlterar, BtSalvar, BtExcluir, BtImp}) addActionButton(w);
    const QString ajuda = QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA");
    setStates({
        {kIniciar, {}, {FRAOPCAO, GRIDCADASTRO}, {}, ajuda, GRIDCADASTRO},
        {kAlterar, {}, {FRAOPCAO, FRACADASTRO, GRIDCADASTRO}, {BtSalvar, BTCANCELAR}, ajuda, TXTNOME},
        {kIncluir, {}, {FRAOPCAO, FRACADASTRO, GRIDCADASTRO}, {BtSalvar, BTCANCELAR}, ajuda, TXTNOME},
    });
    // Below the record frame while a name is edited; it stays there afterwards.
    const auto belowRecord = [this] { GRIDCADASTRO->setTwips(120, 3360, 8160, 3960); };
    // The grid starts at top 1260 with height 6060 and so ends at 7320. Moved under the record
    // frame it starts at 3360 with height 3960, which ends at 7320 again, clear of the buttons at
    // 7500. Change both pairs together.
    setStateWork({{kIniciar, [this] { CARREGAR_GRIDCADASTRO(); }}, {kAlterar, belowRecord}, {kIncluir, belowRecord}});

    // Wired by hand because these handlers are spelled BTSALVAR_Click and BTEXCLUIR_Click, unlike
    // the members BtSalvar and BtExcluir; the table pairs BtAlterar with a handler of the same
    // spelling.
    BtSalvar->Click = [this] { BTSALVAR_Click(); };
    BtExcluir->Click = [this] { BTEXCLUIR_Click(); };
}

void SIS_FRMCADASTRO_TAREFA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        g::FORMULARIO_ATUAL = kTitle;
        LBLFORMULARIO->setCaption(kTitle);
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_TAREFA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] { FormFrame::IDENTIFICAR_FORMULARIO(); });
}

// An empty LBLCODIGO is what MOSTRAR_DADOS and BTEXCLUIR_Click take for "no task picked". The
// remembered name may stay, since it is used only after a code has been read.
void SIS_FRMCADASTRO_TAREFA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        LBLCODIGO->setCaption(QString());
        TXTNOME->clear();
    });
}

void SIS_FRMCADASTRO_TAREFA::MOSTRAR_DADOS() {
    proc(QStringLiteral("MOSTRAR_DADOS"), [this] {
        const std::optional<qint64> code = parse::key(LBLCODIGO->Caption());
        if (!code) return;
        // Declared before the recordset so that it is destroyed after it: the connection scope has
        // to outlast the reading.
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        const db::Recordset rs(QStringLiteral("SELECT CODIGO_TAREFA, NOME_TAREFA FROM SIS_TAREFA WHERE CODIGO_TAREFA = ?"), {*code});
        // A task that is no longer in the table leaves the name and code on screen as they were.
        if (rs.EOF_()) return;
        TXTNOME->setText_(rs[QStringLiteral("NOME_TAREFA")].toString());
        m_nomeMostrado = rs[QStringLiteral("NOME_TAREFA")].toString();
        LBLCODIGO->setCaption(rs[QStringLiteral("CODIGO_TAREFA")].toString());
    });
}

void SIS_FRMCADASTRO_TAREFA::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        // The base decides the buttons first; run after these lines, it could undo what they set
        // for the help button.
        FormFrame::MOSTRAR_BOTOES();
        BTAJUDA->setEnabled(true);
        BTAJUDA->setToolTip(QString());
    });
}

void SIS_FRMCADASTRO_TAREFA::AJUSTAR_GRIDCADASTRO() {
    proc(QStringLiteral("AJUSTAR_GRIDCADASTRO"), [this] { gridtable::layout(GRIDCADASTRO, tarefas::registerColumns()); });
}

void SIS_FRMCADASTRO_TAREFA::CARREGAR_GRIDCADASTRO() {
    proc(QStringLiteral("CARREGAR_GRIDCADASTRO"), [this] {
        // Layout and fill take the same column list. GRIDCADASTRO_Click reads column 0 as the code
        // and column 1 as the name, so that order must hold in registerColumns.
        AJUSTAR_GRIDCADASTRO();
        shared::ConnectionScope c(QStringLiteral("VANTORIS"));
        db::Recordset rs(tarefas::registerSql());
        gridtable::fill(GRIDCADASTRO, tarefas::registerColumns(), rs, -1, false);
        GRIDCADASTRO->setVisible(true);
        if (state() == kConsultar) BtImp->setVisible(true);
    });
}

void SIS_FRMCADASTRO_TAREFA::CMBSEL_Click() {
    proc(QStringLiteral("CMBSEL_Click"), [this] {
        if (CMBSEL->Text().isEmpty()) return;
        LBLPKE->setCaption(QString::number(OBTER_PKE(CMBSEL->Text())));
        ui::MsgBox(QStringLiteral("IMPLANTAR JUNTO COM O GSERV"), ui::vbOKOnly);
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_TAREFA::GRIDCADASTRO_Click() {
    proc(QStringLiteral("GRIDCADASTRO_Click"), [this] {
        LBLAJUDA->setCaption(QStringLiteral("SELECIONE A OPÇÃO ,ALTERAR OU EXCLUIR"));
        const int row = GRIDCADASTRO->Row();
        // The title row names no task.
        const bool task = row >= 1 && row < GRIDCADASTRO->Rows();
        TXTNOME->setText_(task ? GRIDCADASTRO->TextMatrix(row, 1) : QString());
        // Kept apart from TXTNOME, which the user can type over: the delete must carry the name
        // that was picked, not the one typed since.
        m_nomeMostrado = TXTNOME->Text();
        LBLCODIGO->setCaption(task ? GRIDCADASTRO->TextMatrix(row, 0) : QString());
        for (QWidget* b : std::initializer_list<QWidget*>{BtExcluir, BtAlterar, BTCancel}) b->setVisible(true);
        BtImp->setVisible(false);
    });
}

void SIS_FRMCADASTRO_TAREFA::BtAlterar_Click() {
    proc(QStringLiteral("BtAlterar_Click"), [this] {
        setState(kAlterar);
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_TAREFA::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] {
        setState(kIniciar);
        INICIAR_TELA();
    });
}

// A name is demanded only while a record is being written; in the other states the check admits,
// whatever the box holds.
step::InputCheck SIS_FRMCADASTRO_TAREFA::validate() {
    const QString s = state();
    if ((s == kIncluir || s == kAlterar) && TXTNOME->Text().isEmpty()) {
        refuse(QStringLiteral("FAVOR INFORMAR O  NOME DO TAREFA !"), TXTNOME, QStringLiteral("ATENÇÂO"), ui::vbExclamation);
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

void SIS_FRMCADASTRO_TAREFA::BTSALVAR_Click() {
    proc(QStringLiteral("BTSALVAR_Click"), [this] {
        // Must come before the change of state: validate looks at the current state and would ask
        // for no name once it is INICIAR.
        if (check().refused()) return;
        // The save step stores nothing (the button rests while it does).
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_TAREFA::BTEXCLUIR_Click() {
    proc(QStringLiteral("BTEXCLUIR_Click"), [this] {
        const std::optional<qint64> code = parse::key(LBLCODIGO->Caption());
        if (!code) {
            ui::MsgBox(kNadaSelecionado, ui::vbOKOnly | ui::vbExclamation);
            return;
        }
        setState(kExcluir);
        if (ui::MsgBox(QStringLiteral("Deseja Realmente Excluir esta TAREFA ?"), ui::vbYesNo | ui::vbQuestion, QStringLiteral("ATENÇÃO !")) !=
            ui::vbYes)
            return;
        // A refusal is shown but does not stop the way back: the return to INICIAR reloads the
        // grid, so the list follows the table whether or not the row went.
        if (const step::Result<> done = tarefas::excluir(*code, m_nomeMostrado); done.refused()) step::show(done.refusal());
        setState(kIniciar);
        INICIAR_TELA();
    });
}

void SIS_FRMCADASTRO_TAREFA::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [this] {
        // The cast gives null when that screen is not loaded, and then there is no list to
        // refresh. The names are read before Unload, while this form is still in use.
        if (auto* s = qobject_cast<SIS_FRMGERSERV*>(ui::Forms::loaded(QStringLiteral("SIS_FRMGERSERV"))))
            s->recarregarTarefas(tarefas::allNames());
        Unload();
    });
}

void SIS_FRMCADASTRO_TAREFA::BTAJUDA_Click() {
    proc(QStringLiteral("BTAJUDA_Click"), [] {});
}
