#include "app/SIS_FRMATUALIZA_SENHA.h"
#include "app/SignInChecks.h"
#include "common/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Pictures.h"
#include "platform/RuntimeError.h"
#include "platform/Ui.h"

#include <QCloseEvent>

TESRON_REGISTER_FORM(SIS_FRMATUALIZA_SENHA)

const QStringList SIS_FRMATUALIZA_SENHA::kWeakPasswords = {
    QStringLiteral("1234"), QStringLiteral("0000"), QStringLiteral("1111"), QStringLiteral("4321")};
const QString SIS_FRMATUALIZA_SENHA::kLoginTaken =
    QStringLiteral("ESTE USUARIO JA ESTA EM USO POR OUTRO USUARIO DO SISTEMA ,UTILIZE OUTRO USUARIO");

namespace {

const QString kAtencao = QStringLiteral("ATENÇÂO");

FormFrame::Options passwordOptions() {
    FormFrame::Options o;
    o.title = QStringLiteral("CADASTRO SENHA");
    o.formCode = 482;
    o.fullScreen = true;
    o.stopsIdle = true;
    o.hasHelp = false;
    return o;
}

// Another active user already signs in under this name.
bool loginHeldByOther(const QString& login, qint64 cus, bool lock) {
    db::Recordset rs(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS <> ?") +
                         (lock ? QStringLiteral(" FOR UPDATE") : QString()),
                     {login, cus});
    return !rs.EOF_();
}

void keyFilter(ui::TextBox* box, std::function<void()> onEnter) {
    box->KeyPress = [onEnter = std::move(onEnter)](int& key) {
        if (key == 13) { key = 0; onEnter(); }
        else if (key == 46) key = 0;
    };
}

} // namespace

bool VALIDAR_CADASTRO_SENHA(int, const QString& password, const QString& login, qint64 cus, int) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    auto no = [](const QString& text) {
        db::FECHAR_CONEXAO();
        ui::MsgBox(text, ui::vbOKOnly);
        return false;
    };
    if (login.size() < 3) return no(QStringLiteral("USUARIO INVALIDO"));
    if (password.size() < 3) return no(QStringLiteral("SENHA INVALIDA"));
    {
        // The stored password is a salted hash: the new one is the current one when it verifies.
        db::Recordset rs(QStringLiteral("SELECT ACESSO FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS = ?"),
                         {login, cus});
        for (; !rs.EOF_(); rs.MoveNext())
            if (signin::verifyPassword(rs[QStringLiteral("ACESSO")].toString(), password))
                return no(QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"));
    }
    if (loginHeldByOther(login, cus, false)) return no(SIS_FRMATUALIZA_SENHA::kLoginTaken);
    db::FECHAR_CONEXAO();
    if (SIS_FRMATUALIZA_SENHA::kWeakPasswords.contains(password)) {
        ui::MsgBox(QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM NUMEROS"),
                   ui::vbOKOnly);
        return false;
    }
    return true;
}

SIS_FRMATUALIZA_SENHA::SIS_FRMATUALIZA_SENHA() : FormFrame(passwordOptions()) {
    setWindowTitle(QStringLiteral("CADASTRO DE SENHA -VANTORIS 18"));
    setKeyPreview(false);   // what is typed is stored as typed
    CMBSEL->setVisible(false);
    FRAOPCAO = new ui::Frame(QStringLiteral("FRAOPCAO"), this, QStringLiteral("SELECIONE"));
    ui::placeTwips(FRAOPCAO, 120, 120, 11640, 1200);
    LBLSEL = new ui::Label(QStringLiteral("LBLSEL"), FRAOPCAO);
    ui::placeTwips(LBLSEL, 120, 300, 8000, 300);
    LBLcMS = new ui::Label(QStringLiteral("LBLcMS"), this, QString(), false);
    LBLOUTROFORM = new ui::Label(QStringLiteral("LBLOUTROFORM"), this, QString(), false);
    BtSair->setText(QStringLiteral("&Sair"));

    FRASENHATUAL = new ui::Frame(QStringLiteral("FRASENHATUAL"), this);
    ui::placeTwips(FRASENHATUAL, 120, 1440, 11640, 5400);
    auto* title = new ui::Label(QStringLiteral("LBLTITULO"), FRASENHATUAL, QStringLiteral("SEGURANÇA DO SISTEMA VANTORIS"));
    ui::placeTwips(title, 120, 100, 6000, 280);
    auto* head = new ui::Label(QStringLiteral("LBLINFORME"), FRASENHATUAL, QStringLiteral("INFORME A SUA SENHA ATUAL"));
    ui::placeTwips(head, 120, 400, 6000, 300);
    auto* notice = new ui::Label(QStringLiteral("LBLAVISO"), FRASENHATUAL, QStringLiteral(
        "POR QUESTOES DE SEGURANÇA O VANTORIS SOLICITA A ALTERAÇÃO DE SENHA DENTRO DE UM DETERMINADO PERIODO DE USO,PORTANTO INFORME A NOVA SENHA ,SE NÃO DESEJAR EFETUAR ESTE PROCESSO AGORA AO SAIR DESTA TELA VOCE PODE TER SEU ACESSO BLOQUEADO PELO SISTEMA"));
    notice->setWordWrap(true);
    ui::placeTwips(notice, 120, 800, 11000, 900);
    auto* lu = new ui::Label(QStringLiteral("LBLMUSUARIO"), FRASENHATUAL, QStringLiteral("USUARIO"));
    ui::placeTwips(lu, 120, 1900, 1740, 300);
    TXTUSUARIO = new ui::TextBox(QStringLiteral("TXTUSUARIO"), FRASENHATUAL);
    ui::placeTwips(TXTUSUARIO, 1920, 1900, 3000, 315);
    auto* ls = new ui::Label(QStringLiteral("LBLMSENHA"), FRASENHATUAL, QStringLiteral("SENHA"));
    ui::placeTwips(ls, 120, 2400, 1740, 300);
    TXTSENHA = new ui::TextBox(QStringLiteral("TXTSENHA"), FRASENHATUAL);
    TXTSENHA->setPasswordChar(true);
    ui::placeTwips(TXTSENHA, 1920, 2400, 3000, 315);
    BtOK = new ui::CommandButton(QStringLiteral("BtOK"), FRASENHATUAL);
    ui::placeTwips(BtOK, 5160, 1900, 900, 800);
    BTCancel = new ui::CommandButton(QStringLiteral("BTCancel"), FRASENHATUAL);
    ui::placeTwips(BTCancel, 6160, 1900, 900, 800);

    FRASENHA = new ui::Frame(QStringLiteral("FRASENHA"), this, QStringLiteral("CADASTRO DE SENHA:"));
    ui::placeTwips(FRASENHA, 120, 1440, 11640, 5400);
    auto* nu = new ui::Label(QStringLiteral("LBLUSUARIO_NOVO"), FRASENHA, QStringLiteral("USUARIO"));
    ui::placeTwips(nu, 120, 400, 1740, 300);
    TXTUSUARIO_NOVO = new ui::TextBox(QStringLiteral("TXTUSUARIO_NOVO"), FRASENHA);
    TXTUSUARIO_NOVO->setMaxLength(20);
    ui::placeTwips(TXTUSUARIO_NOVO, 1920, 400, 3000, 315);
    auto* ns = new ui::Label(QStringLiteral("LBLSENHA_NOVA"), FRASENHA, QStringLiteral(" SENHA  "));
    ui::placeTwips(ns, 120, 900, 1740, 300);
    TXTSENHA_NOVA = new ui::TextBox(QStringLiteral("TXTSENHA_NOVA"), FRASENHA);
    TXTSENHA_NOVA->setPasswordChar(true);
    ui::placeTwips(TXTSENHA_NOVA, 1920, 900, 3000, 315);
    auto* nc = new ui::Label(QStringLiteral("LBLCONFIRMA"), FRASENHA, QStringLiteral("CONFIRME"));
    ui::placeTwips(nc, 120, 1400, 1740, 300);
    TXTCONFIRMA = new ui::TextBox(QStringLiteral("TXTCONFIRMA"), FRASENHA);
    TXTCONFIRMA->setPasswordChar(true);
    ui::placeTwips(TXTCONFIRMA, 1920, 1400, 3000, 315);
    auto* hint1 = new ui::Label(QStringLiteral("LBLDICA1"), FRASENHA, QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES"));
    ui::placeTwips(hint1, 5040, 400, 5400, 300);
    auto* hint2 = new ui::Label(QStringLiteral("LBLDICA2"), FRASENHA, QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES"));
    ui::placeTwips(hint2, 5040, 900, 5400, 300);
    auto* nn = new ui::Label(QStringLiteral("LBLMNOME"), FRASENHA, QStringLiteral("NOME DO USUARIO"));
    ui::placeTwips(nn, 120, 1900, 1790, 300);
    LBLNOME_USUARIO = new ui::Label(QStringLiteral("LBLNOME_USUARIO"), FRASENHA);
    ui::placeTwips(LBLNOME_USUARIO, 1920, 1900, 6000, 300);
    BTATUALIZAR = new ui::CommandButton(QStringLiteral("BTATUALIZAR"), FRASENHA);
    ui::placeTwips(BTATUALIZAR, 5160, 2400, 900, 800);
    BTCANCELAR->setParent(FRASENHA);
    ui::placeTwips(BTCANCELAR, 6160, 2400, 900, 800);
    const QString cancelTip = QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO");
    ui::pictureButton(BtOK, ui::Picture::Confirm, QStringLiteral("OK"), QStringLiteral("CONFERE O USUARIO E A SENHA ATUAL"));
    ui::pictureButton(BTCancel, ui::Picture::Cancel, QStringLiteral("Cancelar"), cancelTip);
    ui::pictureButton(BTATUALIZAR, ui::Picture::Confirm, QStringLiteral("Atualizar"), QStringLiteral("GRAVA O NOVO USUARIO E A NOVA SENHA"));
    ui::pictureButton(BTCANCELAR, ui::Picture::Cancel, QStringLiteral("Cancelar"), cancelTip);
    LBLCUS = new ui::Label(QStringLiteral("LBLCUS"), FRASENHA, QString(), false);
    LBLSPK_NEW->setParent(FRASENHA);
    LBLSPK_NEW->setVisible(false);
    LBLAJUDA->setParent(FRAOPCAO);
    ui::placeTwips(LBLAJUDA, 120, 650, 9000, 450);
    BtSair->setParent(FRAOPCAO);
    ui::placeTwips(BtSair, 10200, 300, 1200, 600);

    BtOK->Click = [this] { BtOK_Click(); };
    BTCancel->Click = [this] { BTCancel_Click(); };
    BTATUALIZAR->Click = [this] { BTATUALIZAR_Click(); };
    keyFilter(TXTUSUARIO, [this] { proc(QStringLiteral("TXTUSUARIO_KeyPress"), [this] { TXTSENHA->setFocus(); }); });
    keyFilter(TXTSENHA, [this] { BtOK_Click(); });
    keyFilter(TXTUSUARIO_NOVO, [this] { proc(QStringLiteral("TXTUSUARIO_NOVO_KeyPress"), [this] { TXTSENHA_NOVA->setFocus(); }); });
    keyFilter(TXTSENHA_NOVA, [this] { proc(QStringLiteral("TXTSENHA_NOVA_KeyPress"), [this] { TXTCONFIRMA->setFocus(); }); });
    keyFilter(TXTCONFIRMA, [this] { BTATUALIZAR_Click(); });

    auto c = [](const char* code, const char* name) { return TrapCode{QString::fromLatin1(code), QString::fromLatin1(name)}; };
    setTrapCodes({
        {QStringLiteral("Form_Load"), c("S-0482-00000", "Form_Load")},
        {QStringLiteral("IDENTIFICAR_FORMULARIO"), c("S-0482-00001", "IDENTIFICAR_FORMULARIO")},
        {QStringLiteral("INICIAR_TELA"), c("S-0482-00004", "INICIAR_TELA")},
        {QStringLiteral("LIMPAR_CAMPOS"), c("S-0482-00006", "LIMPAR_CAMPOS")},
        {QStringLiteral("MOSTRAR_OBJETOS"), c("S-0482-00005", "MOSTRAR_OBJETOS")},
        {QStringLiteral("CONSISTE"), c("S-0482-00015", "BTOK_Click")},
        {QStringLiteral("BTCANCELAR_Click"), c("S-0482-00100", "BTCANCELAR_Click")},
        {QStringLiteral("BtSair_Click"), c("S-0482-00102", "BtSair_Click")},
        {QStringLiteral("TXTUSUARIO_KeyPress"), c("S-0482-00010", "TXTSENHA_KeyPress")},
        {QStringLiteral("TXTUSUARIO_NOVO_KeyPress"), c("S-0482-00011", "TXTSENHA_KeyPress")},
        {QStringLiteral("TXTSENHA_NOVA_KeyPress"), c("S-0482-00009", "TXTSENHA_KeyPress")},
        {QStringLiteral("GRAVAR"), c("S-0482-00012", "GRAVAR_SIS_SRS_USUARIO")},
        {QStringLiteral("BTATUALIZAR_Click"), c("S-0482-00013", "BTOK_Click")},
        {QStringLiteral("BTCancel_Click"), c("S-0482-00014", "BTOK_Click")},
        {QStringLiteral("BtOK_Click"), c("S-0482-00014", "BTOK_Click")},
        {QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), c("S-0482-00017", "ATUALIZAR_STATUS_VANTORIS")},
    });
}

void SIS_FRMATUALIZA_SENHA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::TELAABERTA = QStringLiteral("NAO");
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        g::FORMULARIO_ATUAL = QStringLiteral("CADASTRO SENHA");
        LBLFORMULARIO->setCaption(g::FORMULARIO_ATUAL);
        setState(QStringLiteral("INICIAR"));
        INICIAR_TELA();
    });
}

void SIS_FRMATUALIZA_SENHA::INICIAR_TELA() {
    proc(QStringLiteral("INICIAR_TELA"), [this] {
        if (state() == QLatin1String("INICIAR")) {
            LIMPAR_CAMPOS();
            IDENTIFICAR_FORMULARIO();
        }
        MOSTRAR_OBJETOS();
    });
}

void SIS_FRMATUALIZA_SENHA::IDENTIFICAR_FORMULARIO() {
    proc(QStringLiteral("IDENTIFICAR_FORMULARIO"), [this] {
        LBLCFS->setCaption(QStringLiteral("482"));
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(482));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        LBLPKE->setCaption(QStringLiteral("2033"));
        LBLSEL->setCaption(OBTER_SEL_PROCESSO(2033));
    });
}

void SIS_FRMATUALIZA_SENHA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        for (ui::TextBox* t : {TXTSENHA, TXTCONFIRMA, TXTUSUARIO, TXTSENHA_NOVA, TXTUSUARIO_NOVO}) t->clear();
        LBLCUS->setCaption(QString());
        LBLNOME_USUARIO->setCaption(QString());
    });
}

void SIS_FRMATUALIZA_SENHA::MOSTRAR_OBJETOS() {
    proc(QStringLiteral("MOSTRAR_OBJETOS"), [this] {
        FRAOPCAO->setVisible(false);
        LBLAJUDA->setVisible(false);
        FRASENHA->setVisible(false);
        FRASENHATUAL->setVisible(false);
        BTAJUDA->setVisible(false);
        if (state() == QLatin1String("INICIAR")) {
            FRAOPCAO->setVisible(true);
            FRASENHATUAL->setVisible(true);
            LBLAJUDA->setCaption(QStringLiteral("INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA"));
            LBLAJUDA->setVisible(true);
            TXTUSUARIO->setFocus();
        }
        BtSair->setVisible(true);
        BTCANCELAR->setVisible(true);
    });
}

void SIS_FRMATUALIZA_SENHA::BtOK_Click() {
    proc(QStringLiteral("BtOK_Click"), [this] {
        if (TXTUSUARIO->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA VANTORIS"), ui::vbOKOnly);
            return;
        }
        if (TXTSENHA->Text().isEmpty()) {
            ui::MsgBox(QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA VANTORIS"), ui::vbOKOnly);
            return;
        }
        LBLcMS->setCaption(QStringLiteral("2033"));
        LBLCUS->setCaption(QString::number(signin::VALIDAR_ACESSO(TXTUSUARIO->Text(), TXTSENHA->Text(), 2033)));
        if (LBLCUS->Caption() != QLatin1String("0")) {
            login::edit().userCode = LBLCUS->Caption().toLongLong();
            LBLNOME_USUARIO->setCaption(OBTER_CAMPO_TEXTO(LBLCUS, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS"), QStringLiteral("NOME")));
            TXTUSUARIO_NOVO->setText(TXTUSUARIO->Text());
            FRASENHATUAL->setVisible(false);
            FRASENHA->setVisible(true);
            TXTSENHA_NOVA->setFocus();
        } else {
            TXTSENHA->clear();
            TXTSENHA->setFocus();
        }
    });
}

void SIS_FRMATUALIZA_SENHA::CONSISTE() {
    proc(QStringLiteral("CONSISTE"), [this] {
        g::FLAG_CONSISTE.clear();
        auto refuse = [](const QString& text, QWidget* focus, const QString& title) {
            ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, title);
            focus->setFocus();
            g::FLAG_CONSISTE = QStringLiteral("VER");
        };
        if (TXTSENHA_NOVA->Text().isEmpty())
            return refuse(QStringLiteral("FAVOR INFORMAR A SENHA !"), TXTSENHA_NOVA, kAtencao);
        if (TXTCONFIRMA->Text().isEmpty())
            return refuse(QStringLiteral("FAVOR CONFIRMAR A SENHA !"), TXTCONFIRMA, kAtencao);
        if (TXTCONFIRMA->Text() != TXTSENHA_NOVA->Text())
            return refuse(QStringLiteral("A SENHA DIGITADA NAO CONFERE !"), TXTCONFIRMA, kAtencao);
        if (!VALIDAR_CADASTRO_SENHA(2033, TXTSENHA_NOVA->Text(), TXTUSUARIO_NOVO->Text(), LBLCUS->Caption().toLongLong(), 3))
            g::FLAG_CONSISTE = QStringLiteral("VER");
    });
}


void SIS_FRMATUALIZA_SENHA::ATUALIZAR_STATUS_VANTORIS() {
    proc(QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), [this] { LBLSPK_NEW->setCaption(QStringLiteral("856")); });
}

void SIS_FRMATUALIZA_SENHA::GRAVAR() {
    proc(QStringLiteral("GRAVAR"), [this] {
        const qint64 cus = LBLCUS->Caption().toLongLong();
        const QString login = TXTUSUARIO_NOVO->Text();
        const bool taken = db::unitOfWork([&] {
            db::Transaction tx(QStringLiteral("VANTORIS"));
            // The name may have been taken on another workstation since the check.
            if (loginHeldByOther(login, cus, true)) return true;
            const qint64 rows = db::Execute(
                QStringLiteral("UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ?, SIT_REG = 'E' WHERE CUS = ? AND SIT_REG = 'E'"),
                {signin::hashPassword(TXTSENHA_NOVA->Text()), login, ui::Date(), cus});
            if (rows == 0) throw ui::RuntimeError(QStringLiteral("SISINI_ACESSO sem registro ativo"));
            if (!LBLSPK_NEW->Caption().isEmpty())
                db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPK = ?, SIT_REG = 'E' WHERE CUS = ?"),
                            {LBLSPK_NEW->Caption().toInt(), cus});
            else
                db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = ?"), {cus});
            tx.commit();
            return false;
        });
        // Told once the transaction is gone.
        if (taken) {
            ui::MsgBox(kLoginTaken, ui::vbOKOnly);
            g::FLAG_CONSISTE = QStringLiteral("VER");
        }
    });
}

void SIS_FRMATUALIZA_SENHA::BTATUALIZAR_Click() {
    proc(QStringLiteral("BTATUALIZAR_Click"), [this] {
        CONSISTE();
        if (g::FLAG_CONSISTE == QLatin1String("VER")) return;
        ATUALIZAR_STATUS_VANTORIS();
        GRAVAR();
        if (g::FLAG_CONSISTE == QLatin1String("VER")) return;
        BtSair_Click();
    });
}

void SIS_FRMATUALIZA_SENHA::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [] { ui::End(QStringLiteral("ATUALIZAR SENHA")); });
}

void SIS_FRMATUALIZA_SENHA::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] { BtSair_Click(); });
}

void SIS_FRMATUALIZA_SENHA::closeEvent(QCloseEvent* e) {
    e->ignore();
    BTCANCELAR_Click();
}

void SIS_FRMATUALIZA_SENHA::BTCancel_Click() {
    proc(QStringLiteral("BTCancel_Click"), [this] { BtSair_Click(); });
}
