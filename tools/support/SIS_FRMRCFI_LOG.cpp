#include "tools/support/SIS_FRMRCFI_LOG.h"
#include "common/DateChecks.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "tools/support/RcfiRecord.h"
#include "platform/Ui.h"

#include <QAbstractItemView>

const QString SIS_FRMRCFI_LOG::kAjuda = QStringLiteral("AJUDA DO LOG -ABERTURA DE RCFI - LOG ABERTO ");
const QString SIS_FRMRCFI_LOG::kTituloAgradecimento = QStringLiteral("CIS< 002 > ATENÇÃO MENSAGEM DE AJUDA DO SISTEMA VANTORIS");

namespace {

const QString kLiberacao = QStringLiteral("LIBERAÇÃO DE LOG DO SISTEMA VANTORIS");
const QString kSolucao = QStringLiteral(
    "O FATO DE VOCE ESTAR NESTA TELA E QUE POR ALGUM MOTIVO DE FALHA  DO SISTEMA ERRO DE EXECUÇÃO DE ALGUM PROCESSO,OU DO "
    "HARDWARE ,COMO RESET DO PC , OU DESLIGAMENTO POR QUEDA DE ENERGIA ,PODE VIR A TER INTERROMPIDO ALGUM PROCESSO EM ANDAMENTO "
    ",DEVIDO A ESTE ERRO AS INFORMAÇOES DO BANCO DE DADOS ESTARAO EM DESACORDO COM O PROCESSO ,PODENDO ACARRETAR ERROS NO "
    "SISTEMA E AO SISTEMA DE INFORMAÇOES .PARA QUE ESTE ERRO NAO INTERFIRA NO BOM ANDAMENTO DO SISTEMA E MUITO IMPORTANTE QUE "
    "AS INFORMAÇOES AQUI INFORMADAS ESTEJAM CORRETAS .");
const int kDetalhe = 255;   // VANTORIS_RCFI.DETALHE_RCFI
enum { kTabRcfi = 0, kTabDiagnostico = 1, kTabSolucao = 2 };

FormFrame::Options reportOptions() {
    FormFrame::Options o;
    o.title = QStringLiteral("RCFI LOG");
    o.formCode = 483;
    o.hasHelp = false;
    return o;
}

ui::Label* label(const QString& name, QWidget* parent, const QString& text, int l, int t, int w, int h, bool wrap = false) {
    auto* x = new ui::Label(name, parent, text);
    x->setWordWrap(wrap);
    ui::placeTwips(x, l, t, w, h);
    return x;
}

ui::Frame* frame(const QString& name, QWidget* parent, const QString& caption, int l, int t, int w, int h) {
    auto* f = new ui::Frame(name, parent, caption);
    ui::placeTwips(f, l, t, w, h);
    return f;
}

QVariant orNull(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

} // namespace

SIS_FRMRCFI_LOG::SIS_FRMRCFI_LOG() : FormFrame(reportOptions()) {
    setWindowTitle(QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA VANTORIS"));
    setKeyPreview(false);   // the report keeps the case it was typed in
    CMBSEL->setVisible(false);
    BTCANCELAR->setVisible(false);
    LBLCUS = new ui::Label(QStringLiteral("LBLCUS"), this, QString(), false);
    LBLcMS = new ui::Label(QStringLiteral("LBLcMS"), this, QString(), false);

    FRAOPCAO = frame(QStringLiteral("FRAOPCAO"), this, QStringLiteral("SELECIONE"), 120, 60, 11760, 1140);
    LBLSELECAO->setParent(FRAOPCAO);
    LBLSELECAO->setVisible(true);
    ui::placeTwips(LBLSELECAO, 120, 270, 5640, 300);
    LBLSEL = label(QStringLiteral("LBLSEL"), FRAOPCAO, QString(), 5880, 270, 5760, 300);
    LBLAJUDA->setParent(FRAOPCAO);
    ui::placeTwips(LBLAJUDA, 120, 630, 11520, 390);

    TABGERAL = new ui::TabStrip(QStringLiteral("TABGERAL"), this,
                                {QStringLiteral("RCFI"), QStringLiteral("DIAGNOSTICO"), QStringLiteral("SOLUÇÃO")});
    TABGERAL->setTwips(120, 1320, 11760, 6300);

    // Tab "RCFI": the process tree and what the kinds of report are for.
    QWidget* rcfi = TABGERAL->page(kTabRcfi);
    FRADADOS = frame(QStringLiteral("FRADADOS"), rcfi, QStringLiteral("ARVORE DOS PROCESSOS -VANTORIS 18"), 60, 60, 11520, 5580);
    label(QStringLiteral("LBLLIBERACAO"), FRADADOS, kLiberacao, 120, 300, 7200, 300);
    label(QStringLiteral("LBLSOLICITACAO"), FRADADOS, QStringLiteral("RCFI-SOLICITAÇÃO"), 7560, 300, 3840, 300);
    FRAPESQUISA_RCFI = frame(QStringLiteral("FRAPESQUISA_RCFI"), FRADADOS, QString(), 120, 660, 7320, 4800);
    auto level = [this](const QString& frameName, const QString& caption, int top, const QString& listName,
                        const QString& codeName, ui::Frame*& f, ui::ComboBox*& list, ui::Label*& code) {
        f = frame(frameName, FRAPESQUISA_RCFI, caption, 120, top, 7080, 1080);
        list = new ui::ComboBox(listName, f);
        ui::placeTwips(list, 120, 390, 5880, 345);
        // Names longer than the box are read whole in its list.
        list->view()->setMinimumWidth(ui::twips(7800));
        code = new ui::Label(codeName, f, QString(), false);
        code->setFrameShape(QFrame::Box);
        code->setAlignment(Qt::AlignCenter);
        ui::placeTwips(code, 6090, 390, 870, 345);
    };
    level(QStringLiteral("FRAASSUNTO"), QStringLiteral("AST-ASSUNTOS DO SISTEMA VANTORIS"), 180, QStringLiteral("CMBDOC_AST"),
          QStringLiteral("LBLAST"), FRAASSUNTO, CMBDOC_AST, LBLAST);
    level(QStringLiteral("FRATOPICO"), QStringLiteral("TOPICOS -TOP"), 1320, QStringLiteral("CMBDOC_TOPICO"),
          QStringLiteral("LBLTOP"), FRATOPICO, CMBDOC_TOPICO, LBLTOP);
    level(QStringLiteral("FRAPROCEDIMENTO"), QStringLiteral("PROCEDIMENTO PRC"), 2460, QStringLiteral("CMBDOC_PROCEDIMENTO"),
          QStringLiteral("LBLTPPAST"), FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, LBLTPPAST);
    ui::Label* stepCode = nullptr;
    level(QStringLiteral("FRAPROCESSOS"), QStringLiteral("PROCESSOS PKE"), 3600, QStringLiteral("CMBPROCESSOS"),
          QStringLiteral("LBLPKE_PROCESSO"), FRAPROCESSOS, CMBPROCESSOS, stepCode);
    // The step's code is the screen's own step label, shown in place in the step's frame.
    LBLPKE->setParent(FRAPROCESSOS);
    LBLPKE->setGeometry(stepCode->geometry());
    LBLPKE->setFrameShape(QFrame::Box);
    LBLPKE->setAlignment(Qt::AlignCenter);
    delete stepCode;
    struct Nota { const char* name; const char* head; QString text; int top, height; };
    const Nota notas[] = {
        {"LBLIMPLANTAR", "IMPLANTAR", QStringLiteral("IMPLANTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO INFORMAR UMA OPÇÃO QUE ELE "
                                                     "NÃO ESTEJA VISUALIZANDO OU UM IDEIA QUE ELE QUER DEIXAR PARA SER IMPLANTADA "), 660, 1260},
        {"LBLCORRIGIR", "CORRIGIR", QStringLiteral("CORRIGIR-ESTE TIPO DE PROTOCOLO SERVE PARA INFORMAR UM ERRO OCORRIDO NO SISTEMA E "
                                                   "RELATAR O FATO PARA SER CORRIGIDO"), 2340, 1260},
        {"LBLORIENTAR", "ORIENTAR", QStringLiteral("ORIENTAR-ESTE TIPO DE PROTOCOLO SERVE PARA O USUARIO SOLICITAR UMA ORIENTAÇÃO SOBRE "
                                                   "O PROCESSO REFERIDO NO RELATORIO"), 4020, 1260},
    };
    for (const Nota& n : notas) {
        const QString name = QString::fromLatin1(n.name);
        label(name + QStringLiteral("_TITULO"), FRADADOS, QString::fromLatin1(n.head), 7560, n.top, 3840, 300);
        label(name, FRADADOS, n.text, 7560, n.top + 300, 3840, n.height, true);
    }

    // Tab "DIAGNOSTICO": the report itself.
    QWidget* diag = TABGERAL->page(kTabDiagnostico);
    FRASOLICITA = frame(QStringLiteral("FRASOLICITA"), diag, QStringLiteral("SOLICITAÇÃO"), 60, 60, 11520, 5580);
    label(QStringLiteral("LBLLIBERACAO_SOLICITA"), FRASOLICITA, kLiberacao, 120, 300, 6360, 300);
    label(QStringLiteral("LBLMPROTOCOLO"), FRASOLICITA, QStringLiteral("PROTOCOLO"), 7800, 300, 1320, 300);
    LBLRCFI = label(QStringLiteral("LBLRCFI"), FRASOLICITA, QStringLiteral("NOVO"), 9180, 270, 2160, 360);
    LBLRCFI->setFrameShape(QFrame::Box);
    LBLRCFI->setAlignment(Qt::AlignCenter);
    label(QStringLiteral("LBLMDETALHE"), FRASOLICITA, QStringLiteral("DETALHES DO ASSUNTO 256caracters"), 120, 780, 6000, 300);
    TXTDETALHE_ASSUNTO = new ui::MultiLineTextBox(QStringLiteral("TXTDETALHE_ASSUNTO"), FRASOLICITA);
    TXTDETALHE_ASSUNTO->setMaxLength(kDetalhe);
    ui::placeTwips(TXTDETALHE_ASSUNTO, 120, 1080, 8280, 4320);
    FRAPRIORIDADE = frame(QStringLiteral("FRAPRIORIDADE"), FRASOLICITA, QStringLiteral("PRIORIDADE"), 8640, 1080, 2700, 2340);
    auto option = [this](const QString& name, const QString& caption, int top) {
        auto* o = new ui::OptionButton(name, FRAPRIORIDADE, caption);
        ui::placeTwips(o, 240, top, 2280, 360);
        return o;
    };
    OPTPRI_SUPERALTA = option(QStringLiteral("OPTPRI_SUPERALTA"), QStringLiteral("SUPER ALTA"), 360);
    OPTPRI_MEDIA = option(QStringLiteral("OPTPRI_MEDIA"), QStringLiteral("MEDIA"), 840);
    OPTPRI_ALTA = option(QStringLiteral("OPTPRI_ALTA"), QStringLiteral("ALTA"), 1320);
    OPTPRI_BAIXA = option(QStringLiteral("OPTPRI_BAIXA"), QStringLiteral("BAIXA"), 1800);
    OPTPRI_BAIXA->setValue(true);

    // Tab "SOLUÇÃO": why the report matters, and the user's word for it.
    QWidget* sol = TABGERAL->page(kTabSolucao);
    FRASOLUCAO = frame(QStringLiteral("FRASOLUCAO"), sol, QString(), 60, 60, 11520, 5580);
    LBLMSGSOLUCAO = label(QStringLiteral("LBLMSGSOLUCAO"), FRASOLUCAO, kSolucao, 240, 360, 11040, 1800, true);
    LBLMSGSOLUCAO->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CHKVER = new ui::CheckBox(QStringLiteral("CHKVER"), FRASOLUCAO, QStringLiteral("Declaro ser verdade todas as informaçoes aqui declaradas"));
    ui::placeTwips(CHKVER, 240, 2400, 8400, 390);

    BtSair->setText(QStringLiteral("&Sair"));
    ui::placeTwips(BtSair, 10560, 7800, 1200, 600);
    BTCONFIRMAR = new ui::CommandButton(QStringLiteral("BTCONFIRMAR"), this, QStringLiteral("Confirmar"));
    ui::placeTwips(BTCONFIRMAR, 9240, 7800, 1200, 600);

    // The one state: the process tree on the report's first tab.
    for (QWidget* w : std::initializer_list<QWidget*>{FRAOPCAO, FRASOLICITA, TABGERAL, FRADADOS, FRAPESQUISA_RCFI, FRAASSUNTO, FRATOPICO,
                                                      FRAPROCEDIMENTO, FRAPROCESSOS, FRASOLUCAO})
        addPanel(w);
    setStates({{QStringLiteral("INICIAR"), {}, {FRAOPCAO, TABGERAL, FRADADOS, FRAPESQUISA_RCFI, FRAASSUNTO}, {}, kAjuda, CMBDOC_AST, {}, {}, {},
                {{TABGERAL, {kTabRcfi}, kTabRcfi}}}});

    BTCONFIRMAR->Click = [this] { BTCONFIRMAR_Click(); };
    CHKVER->Click = [this] { CHKVER_Click(); };
    TXTDETALHE_ASSUNTO->Change = [this] { TXTDETALHE_ASSUNTO_Change(); };

    ProcessTree::Host tree;
    tree.form = this;
    tree.subject = {FRAASSUNTO, CMBDOC_AST, LBLAST, QStringLiteral("S-0483-00021"), QStringLiteral("CMBDOC_AST_Click")};
    tree.topic = {FRATOPICO, CMBDOC_TOPICO, LBLTOP, QStringLiteral("S-0483-00020"), QStringLiteral("CMBDOC_TOPICO_Click")};
    tree.procedure = {FRAPROCEDIMENTO, CMBDOC_PROCEDIMENTO, LBLTPPAST, QStringLiteral("S-0483-00019"), QStringLiteral("CMBDOC_PROCEDIMENTO_Click")};
    tree.step = {FRAPROCESSOS, CMBPROCESSOS, LBLPKE, QStringLiteral("S-0483-00022"), QStringLiteral("CMBPROCESSOS_Click")};
    tree.showsSubjectCode = false;
    tree.subjectHidesTopicCode = true;
    // A new subject withdraws the report's tab until a step is chosen again.
    tree.onSubject = [this] { TABGERAL->setTabVisible_(kTabDiagnostico, false); };
    tree.onStep = [this] {
        LBLPKE->setVisible(true);
        TABGERAL->setTabVisible_(kTabDiagnostico, true);
        FRASOLICITA->setVisible(true);
        TABGERAL->setTab(kTabDiagnostico);
        TXTDETALHE_ASSUNTO->setFocus();
    };
    m_tree.attach(tree);

    auto c = [](const char* code, const char* name) { return TrapCode{QString::fromLatin1(code), QString::fromLatin1(name)}; };
    setTrapCodes({
        {QStringLiteral("Form_Load"), c("S-0483-00000", "Form_Load")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), c("S-0483-00001", "IDENTIFICAR_FORMULARIO")},
        {QStringLiteral("INICIAR_TELA"), c("S-0483-00002", "INICIAR_TELA")},
        {QStringLiteral("BTCONFIRMAR_Click"), c("S-0483-00003", "BTCONFIRMAR_Click")},
        {QStringLiteral("CARREGAR_COMBO"), c("S-0483-00903", "CARREGAR_COMBO")},
        {QStringLiteral("GRAVAR_RCFI"), c("S-0483-00004", "GRAVAR_RCFI")},
        {QStringLiteral("MOSTRAR_BOTOES"), c("S-0483-00005", "MOSTRAR_BOTOES")},
        {QStringLiteral("MOSTRAR_OBJETOS"), c("S-0483-00006", "MOSTRAR_OBJETOS")},
        {QStringLiteral("CONSISTE"), c("S-0483-00007", "CONSISTE")},
        {QStringLiteral("CHKVER_Click"), c("S-0483-00901", "CHKVER_Click")},
        {QStringLiteral("TXTDETALHE_ASSUNTO_Change"), c("S-0483-00902", "TXTDETALHE_ASSUNTO_Change")},
        {QStringLiteral("BtSair_Click"), c("S-0483-00102", "BtSair_Click")},
    });
}

void SIS_FRMRCFI_LOG::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::TELAABERTA = QStringLiteral("NÃO");
        LBLFORMULARIO->setCaption(QStringLiteral("RCFI LOG"));
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMRCFI_LOG::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("483"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(483));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        LBLPKE->setCaption(QStringLiteral("2023"));
        LBLSEL->setCaption(OBTER_SEL_PROCESSO(2023));
    });
}

void SIS_FRMRCFI_LOG::CARREGAR_COMBO() {
    proc(QStringLiteral("CARREGAR_COMBO"), [this] {
        if (state() != QLatin1String("INICIAR") || LBLcMS->Caption().isEmpty()) return;
        CARREGAR_COMBO_AST_MODULO(CMBDOC_AST, LBLcMS->Caption().toLongLong());
    });
}

void SIS_FRMRCFI_LOG::MOSTRAR_BOTOES() {
    proc(QStringLiteral("MOSTRAR_BOTOES"), [this] {
        BtSair->setVisible(false);
        BTCONFIRMAR->setVisible(false);
        // The screen has only its start state, and never a Cancelar.
        if (state() == QLatin1String("INICIAR")) BtSair->setVisible(true);
    });
}

void SIS_FRMRCFI_LOG::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        CHKVER->setValueQuiet(0);
        FormFrame::MOSTRAR_OBJETOS();
    });
}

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
step::Verdict SIS_FRMRCFI_LOG::validate() {
    if (!VALIDAR_CAMPO_OBRIGATORIO_ISS(CMBPROCESSOS, LBLPKE, QStringLiteral("Processo do Sistema"))) {
        TABGERAL->setTab(kTabRcfi);
        if (CMBPROCESSOS->isVisibleTo(this)) CMBPROCESSOS->setFocus();
        return step::Verdict::refuse();
    }
    if (!VALIDAR_CAMPO_OBRIGATORIO(TXTDETALHE_ASSUNTO, QStringLiteral("Detalhe do RCFI"))) {
        TABGERAL->setTab(kTabDiagnostico);
        TXTDETALHE_ASSUNTO->setFocus();
        return step::Verdict::refuse();
    }
    return step::Verdict::admit();
}

QString SIS_FRMRCFI_LOG::prioridade() const {
    for (const ui::OptionButton* o : {OPTPRI_SUPERALTA, OPTPRI_ALTA, OPTPRI_MEDIA, OPTPRI_BAIXA})
        if (o->Value()) return o->text();
    return QString();
}

void SIS_FRMRCFI_LOG::GRAVAR_RCFI() {
    proc(QStringLiteral("GRAVAR_RCFI"), [this] {
        rcfi::Report r;
        r.tipo = rcfi::kTipoLogAberto;
        r.cms = orNull(LBLcMS->Caption());
        r.cfs = orNull(LBLCFS->Caption());
        r.pke = orNull(LBLPKE->Caption());
        r.prioridade = prioridade();
        r.titulo = rcfi::kTituloLogAberto;
        r.detalhe = orNull(TXTDETALHE_ASSUNTO->Text());
        r.cus = orNull(LBLCUS->Caption());
        r.em = ui::Now();
        LBLRCFI->setCaption(QString::number(rcfi::registrarLogAberto(r, LBLCUS->Caption().toLongLong())));
    });
}

void SIS_FRMRCFI_LOG::BTCONFIRMAR_Click() {
    proc(QStringLiteral("BTCONFIRMAR_Click"), [this] {
        if (check().refused()) return;
        GRAVAR_RCFI();
        ui::MsgBox(QStringLiteral("Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do "
                                  "Sistema,Anote o Seu Protocolo >>> ") +
                       LBLRCFI->Caption() +
                       QStringLiteral("- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico VANTORIS,Desejando Acompanhar o "
                                      "Processo Utilize o Formulario RCFI"),
                   ui::vbInformation, kTituloAgradecimento);
        ui::End(QStringLiteral("RCFI LOG"));
    });
}

void SIS_FRMRCFI_LOG::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [] { ui::End(QStringLiteral("RCFI LOG")); });
}

TESRON_REGISTER_FORM(SIS_FRMRCFI_LOG)
