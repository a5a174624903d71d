/*
 * Runs the sign-in window, from the first connection check to the opening of the main window.
 * Form_Load fills the labels with module, company, computer and version, and BtOK_Click reads them
 * back, so the load has to come first. BtOK_Click is a chain of gates: filled boxes, schema,
 * waiting time, credentials, computer, version, open session and password age. A gate that fails
 * ends the attempt or hands over to another window or to the updater. The user code enters the
 * shared login context only after the version gate.
 */
#include "app/ABERTURA_SENHA.h"
#include "app/ABERTURA.h"
#include "app/Logo.h"
#include "app/SignInChecks.h"
#include "app/VersionCheck.h"
#include "forms/AccessLog.h"
#include "forms/Frame.h"
#include "common/Globals.h"
#include "common/TrapCodes.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "platform/Pictures.h"
#include "platform/Ui.h"
#include "app/SIS_FRMATUALIZA_SENHA.h"
#include "forms/Screens.h"

#include <QDate>
#include <QFrame>

const QString ABERTURA_SENHA::kFormSenha = viewer::formName<SIS_FRMATUALIZA_SENHA>();
const QString ABERTURA_SENHA::kFormLiberacao = QStringLiteral("SIS_FRMRCFI_LOG");

namespace {

// First argument of the look-ups for CTRL_PC, CTRL_VS and PRZ_VS, which decide whether the
// computer and the password's age are checked.
const QString kSeguranca = QStringLiteral("PELUMA_SEGURANCA");

const QString kMensagemAtualizacao = QStringLiteral(
    "O Sistema Vantoris Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas ,Existe Nova Versao Do Sistema ,"
    "O Sistema Sera Atualizado,Aguarde Tempo Necessario Para Atualizar ,Detalhe a Atualização e Remota e Depende de "
    "Acesso a Internet ,Se desejar Saber das Mudanças Acesse Painel de AJUDA ,Apos a Atualização ,Acesse Novamente o "
    "SITEMA VANTORIS , Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!");

// These labels are the form's storage between steps: BtOK_Click writes LBLCUS, for instance, and
// verificarPrazoSenha and the update record read it.
ui::Label* hidden(const QString& name, QWidget* parent) { return new ui::Label(name, parent, QString(), false); }

// An empty or blank caption becomes a null value rather than an empty string, while "12 " becomes
// "12". The update record uses it so that an unknown value is stored as null.
QVariant labelValue(const ui::Label* l) {
    const QString t = l->Caption().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

ABERTURA_SENHA::ABERTURA_SENHA() {
    setWindowTitle(QStringLiteral("ACESSO AO SISTEMA VANTORIS - TESSIRONDO 18.0"));
    setTwips(0, 0, 6300, 3300);
    Picture1 = new ui::Label(QStringLiteral("Picture1"), this);
    ui::placeTwips(Picture1, 240, 240, 1800, 1800);
    showLogo(Picture1);
    auto* line1 = new QFrame(this);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    ui::placeTwips(line1, 2200, 240, 3800, 30);
    auto* line2 = new QFrame(this);
    line2->setObjectName(QStringLiteral("Line2"));
    line2->setFrameShape(QFrame::HLine);
    ui::placeTwips(line2, 2200, 2100, 3800, 30);

    LBLMUSUARIO = new ui::Label(QStringLiteral("LBLMUSUARIO"), this, QStringLiteral("USUARIO"));
    ui::placeTwips(LBLMUSUARIO, 2200, 420, 1100, 300);
    TXTUSUARIO = new ui::TextBox(QStringLiteral("TXTUSUARIO"), this);
    ui::placeTwips(TXTUSUARIO, 3300, 400, 2700, 330);
    LBLMSENHA = new ui::Label(QStringLiteral("LBLMSENHA"), this, QStringLiteral("SENHA"));
    ui::placeTwips(LBLMSENHA, 2200, 900, 1100, 300);
    TXTSENHA = new ui::TextBox(QStringLiteral("TXTSENHA"), this);
    TXTSENHA->setPasswordChar(true);
    TXTSENHA->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // "*"
    ui::placeTwips(TXTSENHA, 3300, 880, 2700, 330);
    LBLSENHA = new ui::Label(QStringLiteral("LBLSENHA"), this);
    ui::placeTwips(LBLSENHA, 2200, 1400, 3800, 300);
    BtOK = new ui::CommandButton(QStringLiteral("BtOK"), this, QStringLiteral("OK"));
    ui::placeTwips(BtOK, 3300, 1700, 1300, 380);
    BTCANCELAR = new ui::CommandButton(QStringLiteral("BTCANCELAR"), this, QStringLiteral("Cancelar"));
    BTCANCELAR->setToolTip(QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO"));
    ui::placeTwips(BTCANCELAR, 4700, 1700, 1300, 380);
    BtOK->setIcon(ui::picture(ui::Picture::Confirm));
    BTCANCELAR->setIcon(ui::picture(ui::Picture::Cancel));
    LBLMAJOR = new ui::Label(QStringLiteral("LBLMAJOR"), this);
    ui::placeTwips(LBLMAJOR, 2200, 2250, 400, 300);
    LBLMINOR = new ui::Label(QStringLiteral("LBLMINOR"), this);
    ui::placeTwips(LBLMINOR, 2650, 2250, 400, 300);
    LBLREVISION = new ui::Label(QStringLiteral("LBLREVISION"), this);
    ui::placeTwips(LBLREVISION, 3100, 2250, 400, 300);

    LBLPRC = hidden(QStringLiteral("LBLPRC"), this);
    LBLPKE = hidden(QStringLiteral("LBLPKE"), this);
    LBLCFS = hidden(QStringLiteral("LBLCFS"), this);
    LBLcMS = hidden(QStringLiteral("LBLcMS"), this);
    LBLcRSS = hidden(QStringLiteral("LBLcRSS"), this);
    LBLCOMPUTADOR = hidden(QStringLiteral("LBLCOMPUTADOR"), this);
    LBLcCUVNT = hidden(QStringLiteral("LBLcCUVNT"), this);
    LBLCUS = hidden(QStringLiteral("LBLCUS"), this);
    LBLUSUARIO = hidden(QStringLiteral("LBLUSUARIO"), this);
    LBLSETOR = hidden(QStringLiteral("LBLSETOR"), this);
    LBLDOE = hidden(QStringLiteral("LBLDOE"), this);
    LBLDTVAL = hidden(QStringLiteral("LBLDTVAL"), this);
    LBLDIAS = hidden(QStringLiteral("LBLDIAS"), this);
    LBLNVACESSO = hidden(QStringLiteral("LBLNVACESSO"), this);
    LBLHORA = hidden(QStringLiteral("LBLHORA"), this);

    // The two caption labels take clicks just as the buttons do; their handlers change the text of
    // LBLMUSUARIO.
    TESRON_ON(Click, BtOK, BTCANCELAR, LBLMUSUARIO, LBLMSENHA);
    TESRON_ON(KeyPress, TXTUSUARIO, TXTSENHA);
    // No key preview: the user box upper-cases in its own handler, and the password
    // arrives as typed, as the password form stores it.
    setKeyPreview(false);
}

// The code is looked up through this class's own metaObject, so Form_Load here is told apart from
// the Form_Load of the main window.
void ABERTURA_SENHA::proc(const QString& procedure, const std::function<void()>& fn) {
    const trapcodes::Code c = trapcodes::code(metaObject(), procedure);
    trap(c.code, c.name, fn);
}

// The try stands outside proc so that it can catch a ConnectionLost that leaves the trap,
// whichever step of the load raised it.
void ABERTURA_SENHA::Form_Load() {
    try {
        proc(QStringLiteral("Form_Load"), [this] {
            // Each connection the start needs opens, or the start ends saying which, where and why.
            signin::VERIFICAR_CONEXOES();
            LBLPRC->setCaption(QStringLiteral("99715"));
            LBLPKE->setCaption(QStringLiteral("9921"));
            TXTUSUARIO->clear();
            TXTSENHA->clear();
            LBLUSUARIO->setCaption(QStringLiteral("USUARIO"));
            IDENTIFICAR_FORMULARIO();
            LoginContext& who = login::edit();
            who.computer = ui::computerName();
            LBLCOMPUTADOR->setCaption(who.computer);
            // The label must already hold the computer's name, because the look-up is given the
            // label. BtOK_Click repeats this look-up when the computer check is on.
            who.workstation = OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("VANTORIS_COMPUTADOR"), QStringLiteral("COMPUTADOR"),
                                           QStringLiteral("cCUVNT"));
            LBLcCUVNT->setCaption(QString::number(who.workstation));
            LBLSENHA->setCaption(QStringLiteral("INFORME A SENHA DO FUNCIONARIO"));
            // The three version labels are more than display: GRAVAR_VANTORIS18_MODULO_ATVERSAO_AD
            // reads them back for its row.
            const versao::Versao v = versao::emExecucao();
            LBLMAJOR->setCaption(QString::number(v.maior));
            LBLMINOR->setCaption(QString::number(v.menor));
            LBLREVISION->setCaption(QString::number(v.rev));
        });
    } catch (const db::ConnectionLost& e) {
        // The start cannot go on without its database, and says so: the program ends here.
        signin::AVISAR_INICIO_CONEXAO_PERDIDA(e);
    }
}

// BtOK_Click takes module and company from LBLcMS and LBLcRSS as numbers, so both must be filled
// before the first attempt. The company number also selects the security settings that are read
// there.
void ABERTURA_SENHA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LoginContext& who = login::edit();
        who.module = 15;
        LBLcMS->setCaption(QString::number(who.module));
        LBLCFS->setCaption(QStringLiteral("561"));
        who.registeredCompany = signin::OBTER_CLIENTE_REGISTRADO(15);
        LBLcRSS->setCaption(QString::number(who.registeredCompany));
    });
}

void ABERTURA_SENHA::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [] { ui::End(QStringLiteral("cancelar")); });
}

// Each click moves the caption one step: USUARIO, GERENTE, GESTOR, VANTORIS, then USUARIO again,
// since (3 + 1) % 4 is 0. A caption outside the list gives index -1 and so also leads to USUARIO.
// BtOK_Click does not read this caption, so it has no effect on the sign-in.
void ABERTURA_SENHA::LBLMUSUARIO_Click() {
    proc(QStringLiteral("LBLMUSUARIO_Click"), [this] {
        static const QStringList ciclo{QStringLiteral("USUARIO"), QStringLiteral("GERENTE"), QStringLiteral("GESTOR"),
                                       QStringLiteral("VANTORIS")};
        const int i = ciclo.indexOf(LBLMUSUARIO->Caption());
        LBLMUSUARIO->setCaption(ciclo.at((i + 1) % ciclo.size()));
    });
}

// Takes the caption back to the start of the cycle from any point in it.
void ABERTURA_SENHA::LBLMSENHA_Click() {
    proc(QStringLiteral("LBLMSENHA_Click"), [this] { LBLMUSUARIO->setCaption(QStringLiteral("USUARIO")); });
}

// The key is passed by reference, and setting it to 0 swallows it. Enter (13) moves on to the
// password only when a name has been typed.
void ABERTURA_SENHA::TXTUSUARIO_KeyPress(int& key) {
    proc(QStringLiteral("TXTUSUARIO_KeyPress"), [&] {
        if (key == 13) {
            key = 0;
            if (!TXTUSUARIO->Text().isEmpty()) TXTSENHA->setFocus();
            return;
        }
        // Control characters, such as backspace (8), pass unchanged; from 32 up the character is
        // upper-cased, so 97 ("a") becomes 65 ("A").
        if (key > 31) key = QChar(key).toUpper().unicode();
    });
}

void ABERTURA_SENHA::TXTSENHA_KeyPress(int& key) {
    proc(QStringLiteral("TXTSENHA_KeyPress"), [&] {
        // Comma and full stop are dropped without a message, so neither can be typed into a
        // password here.
        if (key == ',' || key == '.') key = 0;
        else if (key == 13) {
            // Cleared before the call because BtOK_Click may unload this window and show the main
            // one modally, returning only much later.
            key = 0;
            BtOK_Click();
        }
    });
}

// Keeps the user name and empties only the password, so the next attempt starts at the box that
// has to be typed again.
void ABERTURA_SENHA::recusar() {
    TXTSENHA->clear();
    TXTSENHA->setFocus();
}

// Each return below leaves the lambda and so ends the attempt. The labels are rewritten along the
// way, and LBLCUS at "0" means that no user was accepted.
void ABERTURA_SENHA::BtOK_Click() {
    proc(QStringLiteral("BtOK_Click"), [this] {
        if (TXTUSUARIO->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA VANTORIS"));
            return;
        }
        if (TXTSENHA->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA VANTORIS"));
            return;
        }
        // What an earlier attempt (perhaps of another user) found is not this attempt's.
        for (ui::Label* l : {LBLSETOR, LBLDOE, LBLDTVAL, LBLDIAS}) l->clear();
        // A database behind this program lacks what its screens read: refused here, by name.
        if (!signin::VERIFICAR_ESQUEMA()) {
            LBLCUS->setCaption(QStringLiteral("0"));
            recusar();
            return;
        }
        // This local does not get in the way of login::edit() below: a name in front of :: is
        // looked up only among namespaces and types.
        const QString login = TXTUSUARIO->Text();
        // One reading of the clock serves the waiting test, its message and the recorded failure,
        // so the three agree.
        const QDateTime now = ui::Now();
        // After repeated failures the name waits on this computer: refused unchecked, at once.
        if (const auto at = signin::retryAfter(login, LBLCOMPUTADOR->Caption(), now)) {
            LBLCUS->setCaption(QStringLiteral("0"));
            // The password is not checked on this path and no further failure is recorded for the
            // attempt.
            ui::MsgBox(signin::waitMessage(*at, now), ui::vbExclamation, QStringLiteral("ATENÇÃO"));
            recusar();
            return;
        }
        const int cms = LBLcMS->Caption().toInt();
        signin::Refusal why = signin::Refusal::None;
        // A result of 0 is a refusal, and why then tells the reason; any other result is the
        // user's code.
        const int cus = signin::VALIDAR_ACESSO(login, TXTSENHA->Text(), cms, &why);
        LBLCUS->setCaption(QString::number(cus));
        if (cus == 0) {
            // Only wrong credentials count towards the waiting time. A refusal for another reason
            // leaves the record of failures as it was.
            if (why == signin::Refusal::Credentials) signin::recordFailure(login, LBLCOMPUTADOR->Caption(), now);
            recusar();
            return;
        }
        // Cleared as soon as the credentials pass, before the computer and version gates, so a
        // refusal at those does not leave old failures counting against the name.
        signin::clearFailures(login, LBLCOMPUTADOR->Caption());
        const qint64 crss = LBLcRSS->Caption().toLongLong();
        // The computer check is a setting of the registered company. With any value but "S" it is
        // skipped, and LBLSETOR and LBLDOE stay empty from the clearing above.
        if (OBTER_PELUMA_TEXTO(kSeguranca, QStringLiteral("CTRL_PC"), crss) == QLatin1String("S")) {
            login::edit().workstation = OBTER_CODIGO(LBLCOMPUTADOR, QStringLiteral("VANTORIS_COMPUTADOR"),
                                                     QStringLiteral("COMPUTADOR"), QStringLiteral("cCUVNT"));
            LBLcCUVNT->setCaption(QString::number(login::context().workstation));
            LBLSETOR->setCaption(QString::number(signin::OBTER_SETOR_USUARIO(cus)));
            // The department is derived from the sector, so it is looked up only when there is
            // one; sector 0 gives department 0 without a query.
            LBLDOE->setCaption(LBLSETOR->Caption() != QLatin1String("0")
                                   ? QString::number(signin::OBTER_DEPTO_SETOR(LBLSETOR->Caption().toInt()))
                                   : QStringLiteral("0"));
            // The user code has not yet been written to the login context by this attempt; a
            // refusal here only clears the password box.
            if (!signin::VALIDAR_COMPUTADOR(cus, LBLcCUVNT->Caption().toInt(), LBLSETOR->Caption().toInt(),
                                            LBLDOE->Caption().toInt())) {
                recusar();
                return;
            }
        }
        // Stands before the user code is stored and the session log is checked, because the update
        // ends the program.
        if (VERIFICAR_VERSAO_MODULO(LBLcMS->Caption(), cus) == kVersaoAtualizar) {
            iniciarAtualizacao();
            return;
        }
        login::edit().userCode = cus;
        // A session this workstation's program ended while the log did not answer is closed
        // first: it never locks anyone out; any other open row still does.
        closeLeftSessions();
        if (!VERIFICAR_VANTORIS_LOG(QStringLiteral("VANTORIS"), cus, LBLCOMPUTADOR->Caption(), cms)) {
            if (!screens::available<screens::SessionRelease>()) {
                // Without the release-request screen the user stays here (the access-log
                // message has said what to do) and the main window is not shown.
                recusar();
                return;
            }
            // The release form is made ready before this window is unloaded. It receives the user
            // and the module as values held in locals, not through the labels.
            ui::Form* liberacao = screens::handOver(screens::SessionRelease{.user = cus, .module = cms});
            Unload();
            // A form built on FormFrame is started directly. Another form is started by name, and
            // only if its meta-object lists the method, since indexOfMethod gives -1 otherwise.
            // The direct connection makes the method finish before Show is called.
            if (auto* frame = dynamic_cast<FormFrame*>(liberacao)) frame->INICIAR_TELA();
            else if (liberacao->metaObject()->indexOfMethod("INICIAR_TELA()") >= 0)
                QMetaObject::invokeMethod(liberacao, "INICIAR_TELA", Qt::DirectConnection);
            liberacao->Show(ui::Form::vbModeless);
            return;
        }
        // A false from verificarPrazoSenha means that abrirFormSenha has already unloaded this
        // window and opened the next one, so the main window must not be shown a second time.
        if (OBTER_PELUMA_TEXTO(kSeguranca, QStringLiteral("CTRL_VS"), crss) == QLatin1String("S")) {
            if (!verificarPrazoSenha()) return;
        }
        // Unloaded first because a modal Show does not return until the main window closes; the
        // sign-in window would otherwise stay behind it all that time.
        Unload();
        ui::Forms::get<ABERTURA>().Show(ui::Form::vbModal);
    });
}

// Returns true when the sign-in may go on to the main window. With a limit of 30 days, an age up
// to 26 passes silently, 27 to 29 ask whether to change now, with 3 to 1 days left, and 30 or more
// goes straight to the password form. With a limit of 3 or less the question already comes on the
// day of the change.
bool ABERTURA_SENHA::verificarPrazoSenha() {
    const qint64 limite = OBTER_PELUMA_NUMERO(kSeguranca, QStringLiteral("PRZ_VS"), LBLcRSS->Caption().toLongLong());
    // Without a validity period there is nothing to count against.
    if (limite <= 0) return true;
    // Needs the user code that BtOK_Click put in LBLCUS. The text must be in the form dd/MM/yyyy;
    // anything else gives an invalid date, and the age is then set to the limit itself, which
    // falls in the expired branch.
    LBLDTVAL->setCaption(signin::OBTER_DATA_SENHA(LBLCUS->Caption().toInt()));
    const QDate alterada = QDate::fromString(LBLDTVAL->Caption(), QStringLiteral("dd/MM/yyyy"));
    // A password whose change date is unknown counts as expired.
    const qint64 dias = alterada.isValid() ? alterada.daysTo(ui::Date()) : limite;
    LBLDIAS->setCaption(QString::number(dias));
    if (dias < limite - 3) return true;
    if (dias >= limite) {
        abrirFormSenha();
        return false;
    }
    const qint64 faltam = limite - dias;
    // The label held the age in days until here; from now on it holds the days that are left, 2
    // for an age of 28 and a limit of 30.
    LBLDIAS->setCaption(QString::number(faltam));
    const int r = ui::MsgBox(QStringLiteral("FALTA MENOS DE ") + QString::number(faltam) +
                                 QStringLiteral(" DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?"),
                             ui::vbYesNo, QStringLiteral("ATENÇÃO !"));
    // Any answer other than Yes goes on to the main window, so the change can be put off until the
    // limit is reached.
    if (r != ui::vbYes) return true;
    abrirFormSenha();
    return false;
}

// Either way this window is unloaded and another one opened, so callers must return false
// afterwards. When the password form is not registered, the main window is opened from here, which
// is why that false does not mean the user was refused.
void ABERTURA_SENHA::abrirFormSenha() {
    if (!viewer::registered<SIS_FRMATUALIZA_SENHA>()) {
        // Until the password form is part of the program, the change cannot be forced.
        ui::MsgBox(QStringLiteral("A SUA SENHA DEVE SER ATUALIZADA, MAS A TELA DE ATUALIZAÇÃO DE SENHA NÃO ESTÁ "
                                  "DISPONIVEL NESTA VERSÃO. O ACESSO SEGUE SEM A ATUALIZAÇÃO, INFORME AO SUPERVISOR DO SISTEMA"),
                   ui::vbExclamation, QStringLiteral("ATENÇÃO !"));
        Unload();
        ui::Forms::get<ABERTURA>().Show(ui::Form::vbModal);
        return;
    }
    Unload();
    viewer::open<SIS_FRMATUALIZA_SENHA>({.caller = QStringLiteral("ATUALIZAR SENHA")});
}

// The order counts: the record is written while the program still runs, the message waits for the
// user, and the updater is started before the program ends. If it does not start, a second message
// gives its path and the program ends all the same.
void ABERTURA_SENHA::iniciarAtualizacao() {
    GRAVAR_VANTORIS18_MODULO_ATVERSAO_AD();
    ui::MsgBox(kMensagemAtualizacao);
    const QString atualizador = versao::caminhoAtualizador();
    if (!ui::seam().startProgram(atualizador, {})) {
        ui::MsgBox(QStringLiteral("NÃO FOI POSSIVEL INICIAR O PROGRAMA DE ATUALIZAÇÃO (") + atualizador +
                       QStringLiteral("). INFORME AO SUPERVISOR DO SISTEMA VANTORIS; O SISTEMA SERA ENCERRADO."),
                   ui::vbCritical);
    }
    ui::End(QStringLiteral("atualizacao"));
}

void ABERTURA_SENHA::GRAVAR_VANTORIS18_MODULO_ATVERSAO_AD() {
    proc(QStringLiteral("GRAVAR_VANTORIS18_MODULO_ATVERSAO_AD"), [this] {
        // Date and time are taken from one reading, so the stored pair cannot straddle midnight.
        const QDateTime agora = ui::Now();
        QVariant rev = labelValue(LBLREVISION);
        // The stored revision is one below the running one: a label of "7" is written as 6. An
        // empty label stays null and is not counted down.
        if (!rev.isNull()) rev = rev.toString().toInt() - 1;
        // This row goes to the VANTORIS_DOC connection, not to the VANTORIS one from which the
        // main window reads its system information.
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        // The eight placeholders are bound by position, so the list below must keep the order of
        // the columns; the last two columns are fixed in the statement. The user comes from LBLCUS
        // because at this point of the sign-in the login context does not hold the new code yet.
        db::Execute(QStringLiteral("INSERT INTO vantoris18_modulo_atversao_ad "
                                   "(cCUVNT, CMS, MAIOR, MENOR, REV, CF_EM, DT_EM, HR_EM, SPK, SIT_REG) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 896, 'E')"),
                    {labelValue(LBLcCUVNT), labelValue(LBLcMS), labelValue(LBLMAJOR), labelValue(LBLMINOR), rev,
                     labelValue(LBLCUS), agora.date().toString(QStringLiteral("yyyy-MM-dd")),
                     agora.time().toString(QStringLiteral("HH:mm:ss"))});
        db::FECHAR_CONEXAO();
    });
}

TESRON_REGISTER_FORM(ABERTURA_SENHA)
