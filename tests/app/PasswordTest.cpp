/*
 * Drives the password-change form against a demo database, checking both what the form shows and
 * what ends up in the tables. A test signs in with the current credentials, which reveals the
 * frame for the new ones, then fills that frame and clicks a button. Refused input leaves the form
 * open with one message, while a completed change, a failed write and the exit buttons all end in
 * ui::ProgramEnded. Because that exception looks the same in each case, the tests read the stored
 * row or sign in again to tell the outcomes apart.
 */
#include "app/SIS_FRMATUALIZA_SENHA.h"
#include "common/LoginContext.h"
#include "app/SignInChecks.h"
#include "common/Globals.h"
#include "platform/Controls.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

using namespace testing_support;

namespace {

class PasswordTest : public DbTest {
protected:
    // GoogleTest constructs the fixture before calling SetUp, so the kind is already set when
    // DbTest::SetUp runs.
    PasswordTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        // The globals outlive a single test, so values such as g::TELAABERTA or g::CODIGO_ERRO
        // would otherwise carry over from the previous one.
        g::resetAll();
        loadDemo();
        // A fixed clock lets the change test expect exactly 14 March 2026 in DT_ATUA.
        ui->setNow(QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0)));
    }
    // Signs in on the form with the demo user's current credentials.
    SIS_FRMATUALIZA_SENHA& accepted() {
        auto& f = ui::Forms::get<SIS_FRMATUALIZA_SENHA>();
        ui::sendKeys(f.TXTUSUARIO, QStringLiteral("TESTE\r"));
        ui::sendKeys(f.TXTSENHA, QStringLiteral("1234\r"));   // Enter runs the check
        return f;
    }
    // setText fills the boxes without key events, so the key filter on the new password plays no
    // part here. Nothing is judged until BTATUALIZAR_Click.
    void typeNew(SIS_FRMATUALIZA_SENHA& f, const QString& login, const QString& pw, const QString& confirm) {
        f.TXTUSUARIO_NOVO->setText(login);
        f.TXTSENHA_NOVA->setText(pw);
        f.TXTCONFIRMA->setText(confirm);
    }
    QString storedPassword() { return one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT ACESSO FROM SISINI_ACESSO WHERE CUS = 1")).toString(); }
};

TEST_F(PasswordTest, OpensOnTheCurrentCredentials) {
    auto& f = ui::Forms::get<SIS_FRMATUALIZA_SENHA>();
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NAO"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("CADASTRO SENHA"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("2033"));
    EXPECT_TRUE(f.FRASENHATUAL->isVisibleTo(&f));
    EXPECT_FALSE(f.FRASENHA->isVisibleTo(&f));
    EXPECT_EQ(f.TXTSENHA->echoMode(), QLineEdit::Password);
    // Both boxes are still empty, and the user is asked for first. The password message appears
    // only once the user is filled in.
    f.BtOK_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA VANTORIS"));
    f.TXTUSUARIO->setText(QStringLiteral("TESTE"));
    f.BtOK_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA VANTORIS"));
    ui::sendKeys(f.TXTSENHA, QStringLiteral("errada\r"));
    EXPECT_TRUE(f.TXTSENHA->text().isEmpty());
    EXPECT_EQ(f.LBLCUS->Caption(), QStringLiteral("0"));
    EXPECT_FALSE(f.FRASENHA->isVisibleTo(&f));
}

TEST_F(PasswordTest, NewCredentialsRefusalsWriteNothing) {
    auto& f = accepted();
    // An ASSERT, because the refusals below mean nothing unless the sign-in was accepted.
    ASSERT_EQ(f.LBLCUS->Caption(), QStringLiteral("1"));
    EXPECT_EQ(login::context().userCode, 1);
    EXPECT_EQ(f.LBLNOME_USUARIO->Caption(), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(f.TXTUSUARIO_NOVO->text(), QStringLiteral("TESTE"));
    EXPECT_TRUE(f.FRASENHA->isVisibleTo(&f));
    const QString before = storedPassword();

    ui::sendKeys(f.TXTSENHA_NOVA, QStringLiteral("a.b,c"));
    EXPECT_EQ(f.TXTSENHA_NOVA->text(), QStringLiteral("ab,c"));   // "." never reaches the box, "," does

    // Each row is turned away with its own message. "Nova12" against "nova12" shows that the
    // confirmation is case-sensitive, and "1234" is refused as the password already in use.
    struct Case { const char* login; const char* pw; const char* confirm; QString message; };
    const Case cases[] = {
        {"TESTE", "", "", QStringLiteral("FAVOR INFORMAR A SENHA !")},
        {"TESTE", "Nova12", "", QStringLiteral("FAVOR CONFIRMAR A SENHA !")},
        {"TESTE", "Nova12", "nova12", QStringLiteral("A SENHA DIGITADA NAO CONFERE !")},
        {"AB", "Nova12", "Nova12", QStringLiteral("USUARIO INVALIDO")},
        {"TESTE", "N1", "N1", QStringLiteral("SENHA INVALIDA")},
        {"TESTE", "1234", "1234", QStringLiteral("ESTA SENHA NÃO E PERMITIDA ,UTILIZE OUTRA SENHA")},
        {"TESTE", "0000", "0000", QStringLiteral("NIVEL DE SEGURANÇA DA SENHA É MUITO BAIXA ,REDEFINA A SENHA ,PROCURE COMBINAR LETRAS COM NUMEROS")},
        {"SEMMODULO", "Nova12", "Nova12", SIS_FRMATUALIZA_SENHA::kLoginTaken},
    };
    for (const Case& c : cases) {
        typeNew(f, QString::fromUtf8(c.login), QString::fromUtf8(c.pw), QString::fromUtf8(c.confirm));
        // Emptied for each row, so a size of 1 proves this click gave exactly one message and
        // last() belongs to it.
        ui->messages.clear();
        f.BTATUALIZAR_Click();
        ASSERT_EQ(ui->messages.size(), 1) << c.login << "/" << c.pw;
        EXPECT_EQ(ui->last().text, c.message);
        EXPECT_TRUE(f.lastCheck().refused());
        EXPECT_FALSE(ui->ended);
    }
    EXPECT_EQ(ui->messages.last().title, QStringLiteral("VANTORIS 18.0"));
    EXPECT_EQ(storedPassword(), before);
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT USUARIO FROM SISINI_ACESSO WHERE CUS = 1")).toString(), QStringLiteral("TESTE"));
}

TEST_F(PasswordTest, ChangeEndsTheProgramAndTheNewPasswordSignsIn) {
    // Starts SPK at a value other than the 856 expected later, so that check passes only if the
    // change wrote the column.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("UPDATE SIS_SRS_USUARIO SET SPK = 858 WHERE CUS = 1"));
    auto& f = accepted();
    typeNew(f, QStringLiteral("QUALIDADE"), QStringLiteral("Nova,12"), QStringLiteral("Nova,12"));
    EXPECT_THROW(f.BTATUALIZAR_Click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    // Only the prefix is compared, since the rest of an Argon2 string depends on its salt. The
    // sign-ins below prove that it matches the password.
    EXPECT_TRUE(storedPassword().startsWith(QLatin1String("$argon2id$")));
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT USUARIO FROM SISINI_ACESSO WHERE CUS = 1")).toString(), QStringLiteral("QUALIDADE"));
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT DT_ATUA FROM SISINI_ACESSO WHERE CUS = 1")).toDate(), QDate(2026, 3, 14));
    EXPECT_EQ(one(QStringLiteral("VANTORIS"), QStringLiteral("SELECT SPK FROM SIS_SRS_USUARIO WHERE CUS = 1")).toInt(), 856);
    ui->messages.clear();
    // Only the new pair gets 1. The old password, the old login and a lower-case "nova,12" each
    // get 0.
    EXPECT_EQ(signin::VALIDAR_ACESSO(QStringLiteral("QUALIDADE"), QStringLiteral("Nova,12"), 15), 1);
    EXPECT_EQ(signin::VALIDAR_ACESSO(QStringLiteral("QUALIDADE"), QStringLiteral("1234"), 15), 0);
    EXPECT_EQ(signin::VALIDAR_ACESSO(QStringLiteral("TESTE"), QStringLiteral("1234"), 15), 0);
    EXPECT_EQ(signin::VALIDAR_ACESSO(QStringLiteral("QUALIDADE"), QStringLiteral("nova,12"), 15), 0);
}

TEST_F(PasswordTest, FailedSecondWriteLeavesTheOldPassword) {
    auto& f = accepted();
    const QString before = storedPassword();
    typeNew(f, QStringLiteral("TESTE"), QStringLiteral("Nova12"), QStringLiteral("Nova12"));
    // Dropped after the sign-in, so only the update click meets the missing column. The old
    // password must then still be stored and still sign in.
    sql(QStringLiteral("VANTORIS"), QStringLiteral("ALTER TABLE SIS_SRS_USUARIO DROP COLUMN SPK"));
    EXPECT_THROW(f.BTATUALIZAR_Click(), ui::ProgramEnded);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("S-0482-00012"));
    EXPECT_EQ(storedPassword(), before);
    EXPECT_EQ(signin::VALIDAR_ACESSO(QStringLiteral("TESTE"), QStringLiteral("1234"), 15), 1);
}

TEST_F(PasswordTest, ExitButtonsEndWithoutWriting) {
    const QString before = storedPassword();
    for (int button = 0; button < 4; ++button) {
        auto& f = accepted();
        typeNew(f, QStringLiteral("OUTRO"), QStringLiteral("Nova12"), QStringLiteral("Nova12"));
        if (button == 0) EXPECT_THROW(f.BtSair_Click(), ui::ProgramEnded);
        if (button == 1) EXPECT_THROW(f.BTCancel_Click(), ui::ProgramEnded);
        if (button == 2) EXPECT_THROW(f.BTCANCELAR_Click(), ui::ProgramEnded);
        // The window manager's close button: the same as "Cancelar", never back to the main window.
        if (button == 3) EXPECT_THROW(f.close(), ui::ProgramEnded);
        // Unloads the form and clears the ended flag, so the next button starts from a fresh
        // sign-in.
        f.Unload();
        ui->ended = false;
    }
    // One check after the loop covers all four exits, as nothing inside it puts the password back.
    EXPECT_EQ(storedPassword(), before);
}

} // namespace
