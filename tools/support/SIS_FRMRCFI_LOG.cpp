/*
 * Builds and runs a screen on which a user files one report about a process step, then leaves. The
 * path opens in stages: choosing a step in the process tree opens the second tab, typing the
 * account there opens the third, and clicking the declaration there brings up the confirm button.
 * Confirming validates the input, writes the report, shows its protocol number and ends the
 * screen. Labels double as storage: the writer takes the user, module, form and step codes from
 * their captions, so these must be filled before confirming.
 */
#include "tools/support/SIS_FRMRCFI_LOG.h"
#include "forms/Refusals.h"
#include "forms/DateChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "tools/support/RcfiRecord.h"
#include "platform/Ui.h"

#include <QAbstractItemView>

const QString SIS_FRMRCFI_LOG::kAjuda = QStringLiteral("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");
const QString SIS_FRMRCFI_LOG::kTituloAgradecimento = QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA VANTORIS");

namespace {

// Heads both the tree tab and the report tab.
const QString kLiberacao = QStringLiteral("LIBERAÇÃO DE LOG DO SISTEMA VANTORIS");
// Shown on the third tab: it tells the user that an interrupted process may have left the database
// out of step, and that the details given here must therefore be correct.
const QString kSolucao = QStringLiteral(
    "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM PROCESSO,OU DO "
    "HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER INTERROMPIDO ALGUM PROCESSO EM ANDAMENTO "
    ",DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM DESACORDO COM O PROCESSO ,PODENDO ACARRETAR ERROS NO "
    "SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE ERRO NAO INTERFIRA NO BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE "
    "AS INFORMAÇOES AQUI INFORMADAS ESTEJAM CORRETAS .");
using rcfi::kDetalhe;
// These indexes follow the order of the captions given to the tab strip and also form the parent
// paths of the control table, so a tab inserted or moved there has to be renumbered here.
enum { kTabRcfi = 0, kTabDiagnostico = 1, kTabSolucao = 2 };

// Turns an empty caption or text into a null value, so that a code that was never filled reaches
// the report as missing and not as an empty string.
QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace

SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG()
    : FormFrame({.title = QStringLiteral("RCFI LOG"), .formCode = 483, .hasHelp = false,
                 .frameButtons = false /* Sair as its state says, never a Cancelar */}) {
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA VANTORIS"));
    setKeyPreview(false);   // the report keeps the case it was typed in
    CMBSEL->setVisible(false);
    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("RCFI"), QStringLiteral("DIAGNOSTICO"), QStringLiteral("SOLUÇÃO")});
    TABGERAL->setTwips(120, 1320, 11760, 6300);
    // Created ahead of the table because its row there is of kind Existing, which only places a
    // control that is already built.
    TXTDETALHE_ASSUNTO = new ui::MultiLineTextBox(QStringLiteral("TXTDETALHE_ASSUNTO"), this);
    // The limit comes from the report record, while the caption above the box states 256 as plain
    // text and does not follow this constant.
    TXTDETALHE_ASSUNTO->setMaxLength(kDetalhe);

    using K = Kind;
    // Parent paths name a page of the tab strip by index: kTabDiagnostico, which is 1, gives
    // "TABGERAL/1".
    const QString rcfi = QStringLiteral("TABGERAL/%1").arg(kTabRcfi), diag = QStringLiteral("TABGERAL/%1").arg(kTabDiagnostico),
                  sol = QStringLiteral("TABGERAL/%1").arg(kTabSolucao);
    const QString dados = QStringLiteral("FRADADOS"), pesquisa = QStringLiteral("FRAPESQUISA_RCFI"), solicita = QStringLiteral("FRASOLICITA"),
                  prioridade = QStringLiteral("FRAPRIORIDADE"), solucao = QStringLiteral("FRASOLUCAO");
    // Each frame's row comes before the rows that name it as parent. LBLCUS and LBLcMS have no
    // position or caption here; they hold the codes that the combo loading and the writer read
    // back.
    QList<Control> c = {
        {K::Field, TESRON_MEMBER(LBLCUS)},
        {K::Field, TESRON_MEMBER(LBLcMS)},
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 60, 11760, 1140, QStringLiteral("SELECIONE")},
        {K::Existing, QStringLiteral("LBLSELECAO"), QStringLiteral("FRAOPCAO"), 120, 270, 5640, 300},
        {K::Label, TESRON_MEMBER(LBLSEL), QStringLiteral("FRAOPCAO"), 5880, 270, 5760, 300},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 120, 630, 11520, 390},

        // Tab "RCFI": the process tree and what the kinds of report are for.
        {K::Frame, Name(dados, FRADADOS), rcfi, 60, 60, 11520, 5580, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18")},
        {K::Label, QStringLiteral("LBLLIBERACAO"), dados, 120, 300, 7200, 300, kLiberacao},
        {K::Label, QStringLiteral("LBLSOLICITACAO"), dados, 7560, 300, 3840, 300, QStringLiteral("RCFI-SOLICITAÇÃO")},
        {K::Frame, Name(pesquisa, FRAPESQUISA_RCFI), dados, 120, 660, 7320, 4800},
    };
    // The tree's four levels, each its list and its code; the step's code is the screen's own
    // step label, shown in place in the step's frame.
    c << ProcessTreeFrames::rows({.parent = pesquisa, .tops = {180, 1320, 2460, 3600}, .height = 1080, .topicCaption = QStringLiteral("TOPICOS -TOP"),
                                  .procedureCode = TESRON_MEMBER(LBLTPPAST), .stepCode = QStringLiteral("LBLPKE"), .codeKind = K::Field,
                                  .stepCodeExists = true});
    struct Nota { const char* name; const char* head; QString text; int top; };
    const Nota notas[] = {
        {"LBLIMPLANTAR", "IMPLANTAR", QStringLiteral("IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE "
                                                     "NÃO ESTEJA VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "), 660},
        {"LBLCORRIGIR", "CORRIGIR", QStringLiteral("CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E "
                                                   "RELATAR O FATO PARA SER CORRIGIDO"), 2340},
        {"LBLORIENTAR", "ORIENTAR", QStringLiteral("ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE "
                                                   "O PROCESSO REFERIDO NO RELATORIO"), 4020},
    };
    // Each note is a 300 high heading with its text directly below. With top 660 the text starts
    // at 960 and ends at 2220, which leaves 120 before the next heading at 2340; a taller text
    // needs the later tops moved too.
    for (const Nota& n : notas) {
        const QString name = QString::fromLatin1(n.name);
        c << Control{K::Label, name + QStringLiteral("_TITULO"), dados, 7560, n.top, 3840, 300, QString::fromLatin1(n.head)}
          << Control{K::Label, name, dados, 7560, n.top + 300, 3840, 1260, n.text};
    }
    c += QList<Control>{
        // Tab "DIAGNOSTICO": the report itself.
        {K::Frame, Name(solicita, FRASOLICITA), diag, 60, 60, 11520, 5580, QStringLiteral("SOLICITAÇÃO")},
        {K::Label, QStringLiteral("LBLLIBERACAO_SOLICITA"), solicita, 120, 300, 6360, 300, kLiberacao},
        {K::Label, QStringLiteral("LBLMPROTOCOLO"), solicita, 7800, 300, 1320, 300, QStringLiteral("PROTOCOLO")},
        {K::Label, TESRON_MEMBER(LBLRCFI), solicita, 9180, 270, 2160, 360, QStringLiteral("NOVO")},
        {K::Label, QStringLiteral("LBLMDETALHE"), solicita, 120, 780, 6000, 300, QStringLiteral("DETALHES DO ASSUNTO 256caracters")},
        {K::Existing, QStringLiteral("TXTDETALHE_ASSUNTO"), solicita, 120, 1080, 8280, 4320},
        {K::Frame, Name(prioridade, FRAPRIORIDADE), solicita, 8640, 1080, 2700, 2340, QStringLiteral("PRIORIDADE")},
        {K::Option, TESRON_MEMBER(OPTPRI_SUPERALTA), prioridade, 240, 360, 2280, 360, QStringLiteral("SUPER ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_MEDIA), prioridade, 240, 840, 2280, 360, QStringLiteral("MEDIA")},
        {K::Option, TESRON_MEMBER(OPTPRI_ALTA), prioridade, 240, 1320, 2280, 360, QStringLiteral("ALTA")},
        {K::Option, TESRON_MEMBER(OPTPRI_BAIXA), prioridade, 240, 1800, 2280, 360, QStringLiteral("BAIXA")},

        // Tab "SOLUÇÃO": why the report matters, and the user's word for it.
        {K::Frame, Name(solucao, FRASOLUCAO), sol, 60, 60, 11520, 5580},
        {K::Label, TESRON_MEMBER(LBLMSGSOLUCAO), solucao, 240, 360, 11040, 1800, kSolucao},
        {K::Check, TESRON_MEMBER(CHKVER, Click), solucao, 240, 2400, 8400, 390, QStringLiteral("Declaro ser verdade todas as informaçoes aqui declaradas")},

        {K::Existing, QStringLiteral("BtSair"), {}, 10560, 7800, 1200, 600, QStringLiteral("&Sair")},
        {K::Button, TESRON_MEMBER(BTCONFIRMAR, Click), {}, 9240, 7800, 1200, 600, QStringLiteral("Confirmar")},
    };
    // The code below uses the members and names bound by the table, so it has to stay after this
    // call.
    setControls(c);
    LBLSELECAO->setVisible(true);

    auto label = [this](const char* n) { return control<ui::Label>(QString::fromLatin1(n)); };
    for (ui::ComboBox* list : {CMBDOC_AST, CMBDOC_TOPICO, CMBDOC_PROCEDIMENTO, CMBPROCESSOS})
        list->view()->setMinimumWidth(ui::twips(7800));   // names longer than the box are read whole in its list
    for (ui::Label* code : {LBLAST, LBLTOP, LBLTPPAST, LBLPKE, LBLRCFI}) {
        code->setFrameShape(QFrame::Box);
        code->setAlignment(Qt::AlignCenter);
    }
    for (const Nota& n : notas) label(n.name)->setWordWrap(true);
    LBLMSGSOLUCAO->setWordWrap(true);
    LBLMSGSOLUCAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // With one option set from the start, prioridade() finds a caption even if the user never
    // touches the group.
    OPTPRI_BAIXA->setValue(true);

    // The one state: the process tree on the report's first tab, Sair its only button.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRASOLICITA, TABGERAL, FRADADOS, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO,
                                                      FRAPROCEDIMENTO, FRAPROCESSOS, FRASOLUCAO})
        addPanel(w);
    addActionButton(BtSair);
    // Known as an action button but absent from the INICIAR list, so it stays out of sight until
    // CHKVER_Click shows it.
    addActionButton(BTCONFIRMAR);
    // Only the first tab and the subject level of the tree are listed. FRASOLICITA and FRASOLUCAO
    // are panels left out of the state, which is why the handlers that open their tabs must also
    // show the frames themselves.
    setStates({{QStringLiteral("INICIAR"), {}, {FRAOPCAO, TABGERAL, FRADADOS, FRAPESQUISA_RCFI, FRAASSUNTO}, {BtSair}, kAjuda, CMBDOC_AST, {}, {}, {},
                {{TABGERAL, {kTabRcfi}, kTabRcfi}}}});
    // The declaration is asked for again each time the screen starts.
    setStateWork({{QStringLiteral("INICIAR"), [this] { CHKVER->setValueQuiet(0); }}});

    TESRON_ON(Change, TXTDETALHE_ASSUNTO);

    ProcessTree::Host tree;
    tree.form = this;
    treeLevels(tree, LBLTPPAST, LBLPKE);
    tree.showsSubjectCode = false;
    tree.subjectHidesTopicCode = true;
    // A new subject withdraws the report's tab until a step is chosen again.
    tree.onSubject = [this] { TABGERAL->setTabVisible_(kTabDiagnostico, false); };
    // The order matters: the tab and its frame are shown before the tab is selected, and the focus
    // comes last because a box on a hidden page cannot take it.
    tree.onStep = [this] {
        LBLPKE->setVisible(true);
        TABGERAL->setTabVisible_(kTabDiagnostico, true);
        FRASOLICITA->setVisible(true);
        TABGERAL->setTab(kTabDiagnostico);
        TXTDETALHE_ASSUNTO->setFocus();
    };
    m_tree.attach(tree);

}

void SIS_FRMRCFI_LOG::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::TELAABERTA = QStringLiteral("NÃO");
        LBLFORMULARIO->setCaption(QStringLiteral("RCFI LOG"));
        // Set before the screen is started, since CARREGAR_COMBO returns without loading anything
        // in any other state.
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("483"));
        // The procedure name must be in LBLSELECAO before the next line, which looks up the
        // process code by that caption. The 483 in LBLCFS is later written to the report as its
        // form.
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(483));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        // The screen's own step. The tree uses this same label for the chosen step, so a filled
        // LBLPKE does not by itself show that the user picked one.
        LBLPKE->setCaption(QStringLiteral("2023"));
        LBLSEL->setCaption(OBTER_SEL_PROCESSO(2023));
    });
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        // An empty module caption would convert to 0 and load the list for module 0, so the load
        // is skipped instead.
        if (state() != QLatin1String("INICIAR") || LBLcMS->Caption().isEmpty()) return;
        CARREGAR_COMBO_AST_MODULO(CMBDOC_AST, LBLcMS->Caption().toLongLong());
    });
}

// Runs on any edit, including one that empties the box; the empty text is then caught by
// validate(). Hiding the confirm button here means text changed after the declaration cannot be
// filed without a new click on it. The box is cleared quietly so that CHKVER_Click does not bring
// the button straight back.
void SIS_FRMRCFI_LOG::TXTDETALHE_ASSUNTO_Change() {
    proc(QStringLiteral("TXTDETALHE_ASSUNTO_Change"), [this] {
        TABGERAL->setTabVisible_(kTabSolucao, true);
        BTCONFIRMAR->setVisible(false);
        FRASOLUCAO->setVisible(true);
        // Every change asks for the declaration again.
        CHKVER->setValueQuiet(0);
    });
}

void SIS_FRMRCFI_LOG::CHKVER_Click() {
    proc(QStringLiteral("CHKVER_Click"), [this] { BTCONFIRMAR->setVisible(true); });
}

// A report needs the process step it is about and what happened.
step::InputCheck SIS_FRMRCFI_LOG::validate() {
    // The step is checked before the text, and a refusal returns to the tab holding the missing
    // entry. The step list takes the focus only if it is visible within the form, because its
    // level of the tree may not have been opened yet.
    if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBPROCESSOS, LBLPKE, QStringLiteral("Processo do Sistema"))) {
        TABGERAL->setTab(kTabRcfi);
        if (CMBPROCESSOS->isVisibleTo(this)) CMBPROCESSOS->setFocus();
        return step::InputCheck::refuse();
    }
    if (!VALIDAR_CAMPO_OBRIGATORIO(TXTDETALHE_ASSUNTO, QStringLiteral("Detalhe do RCFI"))) {
        TABGERAL->setTab(kTabDiagnostico);
        TXTDETALHE_ASSUNTO->setFocus();
        return step::InputCheck::refuse();
    }
    return step::InputCheck::admit();
}

// Returns the caption of the chosen option, so rewording a button also changes the value stored
// with new reports. With no option set the result is empty.
QString SIS_FRMRCFI_LOG::prioridade() const {
    for (const ui::OptionButton* o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA})
        if (o->Value()) return o->text();
    return QString();
}

// The result starts as false and changes only on the last step, so a body that ends early counts
// as not filed. On success LBLRCFI carries the protocol number that the closing message quotes.
bool SIS_FRMRCFI_LOG::GRAVAR_RCFI() {
    bool filedOk = false;
    proc(QStringLiteral("GRAVAR_RCFI"), [this, &filedOk] {
        rcfi::Report r;
        // Type and title are fixed for reports from this screen; the user is asked for neither.
        r.tipo = rcfi::kTipoLogAberto;
        r.cms = orNull(LBLcMS->Caption());
        r.cfs = orNull(LBLCFS->Caption());
        r.pke = orNull(LBLPKE->Caption());
        r.prioridade = prioridade();
        r.titulo = rcfi::kTituloLogAberto;
        r.detalhe = orNull(TXTDETALHE_ASSUNTO->Text());
        r.cus = orNull(LBLCUS->Caption());
        r.em = ui::Now();
        // The user code travels twice: as a nullable field of the report and as a number for the
        // writer. An empty caption therefore gives null in the first and 0 in the second.
        filedOk = step::showFiled(rcfi::registrarLogAberto(r, LBLCUS->Caption().toLongLong()), LBLRCFI);
    });
    return filedOk;
}

void SIS_FRMRCFI_LOG::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        // A refused check or a failed write returns with the screen still open and the typed text
        // in place, so the user can correct it or try again. The message comes after the write
        // because LBLRCFI reads NOVO until then.
        if (check().refused()) return;
        if (!GRAVAR_RCFI()) return;
        ui::MsgBox(QStringLiteral("Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
                                  "Sistema,Anote o Seu Protocolo >>> ") +
                       LBLRCFI->Caption() +
                       QStringLiteral("- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico VANTORIS,Desejando Acompanhar o "
                                      "Processo Utilize o Formulario RCFI"),
                   ui::vbInformation, kTituloAgradecimento);
        ui::End(QStringLiteral("RCFI LOG"));
    });
}

// Leaves at once, without a question; text typed but not confirmed is not filed.
void SIS_FRMRCFI_LOG::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [] { ui::End(QStringLiteral("RCFI LOG")); });
}

TESRON_REGISTER_FORM(SIS_FRMRCFI_LOG)
