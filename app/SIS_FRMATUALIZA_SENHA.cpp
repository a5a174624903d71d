/*
 * Changes a user's login name and password in two steps on one window. The first panel proves the
 * current credentials through the sign-in check and keeps the user's code in LBLCUS; the second
 * takes the new name and password, which are checked and then written to the sign-in and user
 * records in one transaction. LBLCUS carries the user from step to step, so it must be filled
 * before anything is validated or saved. A finished change, a cancel and a closed window all leave
 * through BtSair_Click, which ends the program.
 */
#include "app/SIS_FRMATUALIZA_SENHA.h"
#include "common/step/Step.h"
#include "app/SignInChecks.h"
#include "forms/DocLookups.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/Lookups.h"
#include "forms/ControlLookups.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "db/UnitOfWork.h"
#include "platform/Pictures.h"
#include "base/RuntimeError.h"
#include "platform/Ui.h"

#include <QCloseEvent>

TESRON_REGISTER_FORM(SIS_FRMATUALIZA_SENHA)

const QStringList SIS_FRMATUALIZA_SENHA::kWeakPasswords = {
    QStringLiteral("1234"), QStringLiteral("0000"), QStringLiteral("1111"), QStringLiteral("4321")};
// Shown from two places: the check before saving, and the write itself when the name was taken in
// between.
const QString SIS_FRMATUALIZA_SENHA::kLoginTaken =
    QStringLiteral("ESTE USUARIO JA ESTA EM USO POR OUTRO USUARIO DO SISTEMA ,UTILIZE OUTRO USUARIO");

namespace {

const QString kAtencao = QStringLiteral("ATENÇÂO");

// Another active user already signs in under this name.
bool loginHeldByOther(const QString& login, qint64 cus, bool lock) {
    // The user's own row is left out by its CUS, so keeping the present name is no conflict. With
    // lock set the read takes row locks, which last until the transaction around it ends; GRAVAR
    // asks for them, the earlier check doesn't.
    db::Recordset rs(QStringLiteral("SELECT CUS FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS <> ?") +
                         (lock ? QStringLiteral(" FOR UPDATE") : QString()),
                     {login, cus});
    return !rs.EOF_();
}

// Key 13 is Enter: it is zeroed, so the box doesn't handle it as typed, and then runs the given
// action. Key 46 is the full stop, which is dropped, so typing one enters nothing.
void keyFilter(ui::TextBox* box, std::function<void()> onEnter) {
    box->KeyPress = [onEnter = std::move(onEnter)](int& key) {
        if (key == 13) { key = 0; onEnter(); }
        else if (key == 46) key = 0;
    };
}

} // namespace

// The checks run from cheap to costly: lengths first, then the current password, then the name's
// other holders, and the weak list last. The first one that fails shows its message and ends the
// check, so the user sees one message at a time.
bool VALIDAR_CADASTRO_SENHA(int, const QString& password, const QString& login, qint64 cus, int) {
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    // Closes the connection before the message opens, so it isn't held while the user reads.
    // Returning false lets each check refuse in one statement.
    auto no = [](const QString& text) {
        db::FECHAR_CONEXAO();
        ui::MsgBox(text, ui::vbOKOnly);
        return false;
    };
    // Both minimums count characters: "AB" is refused and "ABC" goes on to the next check.
    if (login.size() < 3) return no(QStringLiteral("USUARIO INVALIDO"));
    if (password.size() < 3) return no(QStringLiteral("SENHA INVALIDA"));
    {
        // The stored password is a salted hash: the new one is the current one when it verifies.
        db::Recordset rs(QStringLiteral("SELECT ACESSO FROM SISINI_ACESSO WHERE SIT_REG = 'E' AND USUARIO = ? AND CUS = ?"),
                         {login, cus});
        // Hashes can't be compared as text, since each carries its own salt; the typed password is
        // verified against the stored one instead. A stored value that isn't a hash never verifies
        // and so doesn't count as the same password.
        for (; !rs.EOF_(); rs.MoveNext())
            if (signin::verifyPassword(rs[QStringLiteral("ACESSO")].toString(), password))
                return no(QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA"));
    }
    if (loginHeldByOther(login, cus, false)) return no(SIS_FRMATUALIZA_SENHA::kLoginTaken);
    db::FECHAR_CONEXAO();
    // The list is compared with the whole password. Its four entries have four characters each, so
    // the length check above lets them through and they are caught here. No database is needed any
    // more, hence the connection is already closed.
    if (SIS_FRMATUALIZA_SENHA::kWeakPasswords.contains(password)) {
        ui::MsgBox(QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM NUMEROS"),
                   ui::vbOKOnly);
        return false;
    }
    return true;
}

SIS_FRMATUALIZA_SENHA::SIS_FRMATUALIZA_SENHA()
    : FormFrame({.title = QStringLiteral("CADASTRO SENHA"), .formCode = 482, .stopsIdle = true, .hasHelp = false,
                 .cancelByState = true}) {
    setWindowTitle(QStringLiteral("CADASTRO DE SENHA -VANTORIS 18"));
    setKeyPreview(false);   // what is typed is stored as typed
    CMBSEL->setVisible(false);
    using K = Kind;
    // Each row gives kind, name, container and a place in twips. Frames stand before the controls
    // that name them as container. FRASENHATUAL and FRASENHA fill the same rectangle (120, 1440,
    // 11640 by 5400), so just one of them may be visible at a time. The Existing rows place
    // controls that the base form brings along instead of adding new ones.
    setControls({
        {K::Frame, TESRON_MEMBER(FRAOPCAO), {}, 120, 120, 11640, 1200, QStringLiteral("SELECIONE")},
        {K::Label, TESRON_MEMBER(LBLSEL), QStringLiteral("FRAOPCAO"), 120, 300, 8000, 300},
        {K::Field, TESRON_MEMBER(LBLcMS)},
        {K::Field, TESRON_MEMBER(LBLOUTROFORM)},
        {K::Frame, TESRON_MEMBER(FRASENHATUAL), {}, 120, 1440, 11640, 5400},
        {K::Label, QStringLiteral("LBLTITULO"), QStringLiteral("FRASENHATUAL"), 120, 100, 6000, 280, QStringLiteral("SEGURANÇA DO SISTEMA VANTORIS")},
        {K::Label, QStringLiteral("LBLINFORME"), QStringLiteral("FRASENHATUAL"), 120, 400, 6000, 300, QStringLiteral("INFORME A SUA SENHA ATUAL")},
        {K::Label, QStringLiteral("LBLAVISO"), QStringLiteral("FRASENHATUAL"), 120, 800, 11000, 900,
         QStringLiteral("POR QUESTOES DE SEGURANÇA O VANTORIS SOLICITA A ALTERAÇÃO DE SENHA DENTRO DE UM DETERMINADO PERIODO DE USO,PORTANTO "
                        "INFORME A NOVA SENHA ,SE NÃO DESEJAR EFETUAR ESTE PROCESSO AGORA AO SAIR DESTA TELA VOCE PODE TER SEU ACESSO "
                        "BLOQUEADO PELO SISTEMA")},
        {K::Label, QStringLiteral("LBLMUSUARIO"), QStringLiteral("FRASENHATUAL"), 120, 1900, 1740, 300, QStringLiteral("USUARIO")},
        {K::TextBox, TESRON_MEMBER(TXTUSUARIO), QStringLiteral("FRASENHATUAL"), 1920, 1900, 3000, 315, {}, 1},
        {K::Label, QStringLiteral("LBLMSENHA"), QStringLiteral("FRASENHATUAL"), 120, 2400, 1740, 300, QStringLiteral("SENHA")},
        {K::SecretBox, TESRON_MEMBER(TXTSENHA), QStringLiteral("FRASENHATUAL"), 1920, 2400, 3000, 315, {}, 2},
        {K::Button, TESRON_MEMBER(BtOK, Click), QStringLiteral("FRASENHATUAL"), 5160, 1900, 900, 800, {}, 3},
        {K::Button, TESRON_MEMBER(BTCancel, Click), QStringLiteral("FRASENHATUAL"), 6160, 1900, 900, 800, {}, 4},
        {K::Frame, TESRON_MEMBER(FRASENHA), {}, 120, 1440, 11640, 5400, QStringLiteral("CADASTRO DE SENHA:")},
        {K::Label, QStringLiteral("LBLUSUARIO_NOVO"), QStringLiteral("FRASENHA"), 120, 400, 1740, 300, QStringLiteral("USUARIO")},
        {K::TextBox, TESRON_MEMBER(TXTUSUARIO_NOVO), QStringLiteral("FRASENHA"), 1920, 400, 3000, 315, {}, 5, 20},
        {K::Label, QStringLiteral("LBLSENHA_NOVA"), QStringLiteral("FRASENHA"), 120, 900, 1740, 300, QStringLiteral(" SENHA  ")},
        {K::SecretBox, TESRON_MEMBER(TXTSENHA_NOVA), QStringLiteral("FRASENHA"), 1920, 900, 3000, 315, {}, 6},
        {K::Label, QStringLiteral("LBLCONFIRMA"), QStringLiteral("FRASENHA"), 120, 1400, 1740, 300, QStringLiteral("CONFIRME")},
        {K::SecretBox, TESRON_MEMBER(TXTCONFIRMA), QStringLiteral("FRASENHA"), 1920, 1400, 3000, 315, {}, 7},
        {K::Label, QStringLiteral("LBLDICA1"), QStringLiteral("FRASENHA"), 5040, 400, 5400, 300, QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES")},
        {K::Label, QStringLiteral("LBLDICA2"), QStringLiteral("FRASENHA"), 5040, 900, 5400, 300, QStringLiteral("MINIMO DE 3 CARACTERES MAXIMO DE 20 CARATERES")},
        {K::Label, QStringLiteral("LBLMNOME"), QStringLiteral("FRASENHA"), 120, 1900, 1790, 300, QStringLiteral("NOME DO USUARIO")},
        {K::Label, TESRON_MEMBER(LBLNOME_USUARIO), QStringLiteral("FRASENHA"), 1920, 1900, 6000, 300},
        {K::Button, TESRON_MEMBER(BTATUALIZAR, Click), QStringLiteral("FRASENHA"), 5160, 2400, 900, 800, {}, 8},
        {K::Existing, QStringLiteral("BTCANCELAR"), QStringLiteral("FRASENHA"), 6160, 2400, 900, 800, {}, 9},
        {K::Field, TESRON_MEMBER(LBLCUS), QStringLiteral("FRASENHA")},
        {K::Existing, QStringLiteral("LBLSPK_NEW"), QStringLiteral("FRASENHA")},
        {K::Existing, QStringLiteral("LBLAJUDA"), QStringLiteral("FRAOPCAO"), 120, 650, 9000, 450},
        {K::Existing, QStringLiteral("BtSair"), QStringLiteral("FRAOPCAO"), 10200, 300, 1200, 600, QStringLiteral("&Sair")},
    });
    // This label has no member of its own and is reached by its name, which must match the row
    // above.
    control<ui::Label>(QStringLiteral("LBLAVISO"))->setWordWrap(true);
    LBLSPK_NEW->setVisible(false);
    const QString cancelTip = QStringLiteral("CANCELA TODA A OPERAÇÃO EM ANDAMENTO");
    ui::pictureButton(BtOK, ui::Picture::Confirm, QStringLiteral("OK"), QStringLiteral("CONFERE O USUARIO E A SENHA ATUAL"));
    ui::pictureButton(BTCancel, ui::Picture::Cancel, QStringLiteral("Cancelar"), cancelTip);
    ui::pictureButton(BTATUALIZAR, ui::Picture::Confirm, QStringLiteral("Atualizar"), QStringLiteral("GRAVA O NOVO USUARIO E A NOVA SENHA"));
    ui::pictureButton(BTCANCELAR, ui::Picture::Cancel, QStringLiteral("Cancelar"), cancelTip);
    for (QWidget* w : {FRAOPCAO, FRASENHA, FRASENHATUAL}) addPanel(w);
    // INICIAR is the one state defined here, and it lists the first panel without FRASENHA. The
    // second step is not a state: BtOK_Click swaps the two panels by hand.
    setStates({{QStringLiteral("INICIAR"), {}, {FRAOPCAO, FRASENHATUAL}, {BTCANCELAR},
                QStringLiteral("INFORME A SENHA ATUAL PARA DAR INICIO A ATUALIZAÇÃO DE SUA SENHA JUNTO AO SISTEMA"), TXTUSUARIO}});

    // Enter leads through the fields: name to password to OK on the first panel, then name to
    // password to confirmation to update on the second. The bare focus moves are wrapped in proc
    // here; the two click handlers bring their own.
    keyFilter(TXTUSUARIO, [this] { proc(QStringLiteral("TXTUSUARIO_KeyPress"), [this] { TXTSENHA->setFocus(); }); });
    keyFilter(TXTSENHA, [this] { BtOK_Click(); });
    keyFilter(TXTUSUARIO_NOVO, [this] { proc(QStringLiteral("TXTUSUARIO_NOVO_KeyPress"), [this] { TXTSENHA_NOVA->setFocus(); }); });
    keyFilter(TXTSENHA_NOVA, [this] { proc(QStringLiteral("TXTSENHA_NOVA_KeyPress"), [this] { TXTCONFIRMA->setFocus(); }); });
    keyFilter(TXTCONFIRMA, [this] { BTATUALIZAR_Click(); });

}

void SIS_FRMATUALIZA_SENHA::Form_Load() {
    proc(QStringLiteral("Form_Load"), [this] {
        setTwips(0, 0, 12000, 9000);
        g::TELAABERTA = QStringLiteral("NAO");
        g::CONTEXTO_ANTERIOR = g::CONTEXTO_CHAMADOR;
        g::FORMULARIO_ATUAL = QStringLiteral("CADASTRO SENHA");
        LBLFORMULARIO->setCaption(g::FORMULARIO_ATUAL);
        // The state is set before INICIAR_TELA, which clears the fields and fills the
        // identification labels just when it finds INICIAR.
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
        // The order matters: the next line looks its number up by the caption written here.
        LBLSELECAO->setCaption(OBTER_NOME_PROCEDIMENTO(482));
        LBLPRC->setCaption(QString::number(OBTER_PRC(LBLSELECAO->Caption())));
        LBLPKE->setCaption(QStringLiteral("2033"));
        LBLSEL->setCaption(OBTER_SEL_PROCESSO(2033));
    });
}

void SIS_FRMATUALIZA_SENHA::LIMPAR_CAMPOS() {
    proc(QStringLiteral("LIMPAR_CAMPOS"), [this] {
        // Both steps' fields are emptied, passwords included. LBLCUS goes too, so no earlier
        // user's code is left for the next attempt.
        for (ui::TextBox* t : {TXTSENHA, TXTCONFIRMA, TXTUSUARIO, TXTSENHA_NOVA, TXTUSUARIO_NOVO}) t->clear();
        LBLCUS->setCaption(QString());
        LBLNOME_USUARIO->setCaption(QString());
    });
}

// Empty fields are turned away before the database is asked. After a good sign-in the second panel
// takes the place of the first; after a refused one the password alone is cleared and the name
// stays for another try.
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
        // VALIDAR_ACESSO shows its own refusal and returns 0, so nothing more is said in the else
        // branch. Code 2033 has no entry in its module table, so the name and password decide
        // alone, with no module permission asked.
        LBLCUS->setCaption(QString::number(signin::VALIDAR_ACESSO(TXTUSUARIO->Text(), TXTSENHA->Text(), 2033)));
        if (LBLCUS->Caption() != QLatin1String("0")) {
            login::edit().userCode = LBLCUS->Caption().toLongLong();
            // The name is looked up by the code in LBLCUS, which therefore has to be set first.
            LBLNOME_USUARIO->setCaption(OBTER_CAMPO_TEXTO(LBLCUS, QStringLiteral("SIS_SRS_USUARIO"), QStringLiteral("CUS"), QStringLiteral("NOME")));
            // The present name is offered as the new one: a user who wants just another password
            // leaves it as it is.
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

// The fields are compared on the form before VALIDAR_CADASTRO_SENHA goes to the database. Each
// refusal here puts the focus on the field to correct: the confirmation when the two passwords
// differ, as with "ABC1" against "ABC2".
step::InputCheck SIS_FRMATUALIZA_SENHA::validate() {
    auto refused = [](const QString& text, QWidget* focus) {
        ui::MsgBox(text, ui::vbOKOnly | ui::vbExclamation, kAtencao);
        focus->setFocus();
        return step::InputCheck::refuse();
    };
    if (TXTSENHA_NOVA->Text().isEmpty()) return refused(QStringLiteral("FAVOR INFORMAR A SENHA !"), TXTSENHA_NOVA);
    if (TXTCONFIRMA->Text().isEmpty()) return refused(QStringLiteral("FAVOR CONFIRMAR A SENHA !"), TXTCONFIRMA);
    if (TXTCONFIRMA->Text() != TXTSENHA_NOVA->Text()) return refused(QStringLiteral("A SENHA DIGITADA NAO CONFERE !"), TXTCONFIRMA);
    // The message has been shown by the called check, so the refusal is passed on without a second
    // one.
    if (!VALIDAR_CADASTRO_SENHA(2033, TXTSENHA_NOVA->Text(), TXTUSUARIO_NOVO->Text(), LBLCUS->Caption().toLongLong(), 3))
        return step::InputCheck::refuse();
    return step::InputCheck::admit();
}


// Leaves the new status in a hidden label, where GRAVAR picks it up. It has to run before GRAVAR,
// which leaves the user's SPK as it is when the label is empty.
void SIS_FRMATUALIZA_SENHA::ATUALIZAR_STATUS_VANTORIS() {
    proc(QStringLiteral("ATUALIZAR_STATUS_VANTORIS"), [this] { LBLSPK_NEW->setCaption(QStringLiteral("856")); });
}

// The step returns true when the name is taken and false when both records are written; the method
// returns the opposite, so true lets the caller go on.
bool SIS_FRMATUALIZA_SENHA::GRAVAR() {
    bool taken = false;
    proc(QStringLiteral("GRAVAR"), [&] {
        const qint64 cus = LBLCUS->Caption().toLongLong();
        const QString login = TXTUSUARIO_NOVO->Text();
        // A step kept at the server's own isolation: the login check's locking read holds the
        // name's gap, so no other workstation takes it before this one commits.
        taken = step::run([&] {
            db::Transaction tx(QStringLiteral("VANTORIS"));
            // The name may have been taken on another workstation since the check.
            if (loginHeldByOther(login, cus, true)) return true;
            // DT_ATUA takes today's date, the one OBTER_DATA_SENHA later reads as the date of the
            // password. The hash is made from the password box, so the plain text never reaches
            // the database.
            const qint64 rows = db::Execute(
                QStringLiteral("UPDATE SISINI_ACESSO SET ACESSO = ?, USUARIO = ?, DT_ATUA = ?, SIT_REG = 'E' WHERE CUS = ? AND SIT_REG = 'E'"),
                {signin::hashPassword(TXTSENHA_NOVA->Text()), login, ui::Date(), cus});
            // No active sign-in row matched. A fresh salt makes each new hash differ, so zero
            // can't just mean that the values were unchanged. The throw comes before the user
            // record is touched and before the commit.
            if (rows == 0) throw ui::RuntimeError(QStringLiteral("SISINI_ACESSO sem registro ativo"));
            if (!LBLSPK_NEW->Caption().isEmpty())
                db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPK = ?, SIT_REG = 'E' WHERE CUS = ?"),
                            {LBLSPK_NEW->Caption().toInt(), cus});
            else
                db::Execute(QStringLiteral("UPDATE SIS_SRS_USUARIO SET SIT_REG = 'E' WHERE CUS = ?"), {cus});
            // Both updates become visible together here. Leaving earlier, as on a taken name,
            // skips this line, and no update has been issued by then.
            tx.commit();
            return false;
        }).value();
        // Told once the transaction is gone.
        if (taken) ui::MsgBox(kLoginTaken, ui::vbOKOnly);
    });
    return !taken;
}

// The order is fixed: check, set the status, write, end. A refused check or a taken name returns
// with the form still open, so the user can correct the entry.
void SIS_FRMATUALIZA_SENHA::BTATUALIZAR_Click() {
    proc(QStringLiteral("BTATUALIZAR_Click"), [this] {
        if (check().refused()) return;
        ATUALIZAR_STATUS_VANTORIS();
        if (!GRAVAR()) return;
        BtSair_Click();
    });
}

void SIS_FRMATUALIZA_SENHA::BtSair_Click() {
    proc(QStringLiteral("BtSair_Click"), [] { ui::End(QStringLiteral("ATUALIZAR SENHA")); });
}

void SIS_FRMATUALIZA_SENHA::BTCANCELAR_Click() {
    proc(QStringLiteral("BTCANCELAR_Click"), [this] { BtSair_Click(); });
}

// The event is ignored so that Qt doesn't close the window by itself; the cancel path ends the
// program instead.
void SIS_FRMATUALIZA_SENHA::closeEvent(QCloseEvent* e) {
    e->ignore();
    BTCANCELAR_Click();
}

void SIS_FRMATUALIZA_SENHA::BTCancel_Click() {
    proc(QStringLiteral("BTCancel_Click"), [this] { BtSair_Click(); });
}
