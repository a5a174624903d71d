/*
 * Drives the sign-in dialog as a user would, on the demo databases: fill in name and password,
 * press OK, then look at the labels, the recorded messages, the forms shown and the rows written.
 * A refusal keeps the dialog and empties the password, while a success opens the main window,
 * unloads the dialog and leaves an open access row in the log. That row blocks a later sign-in on
 * the same computer, so tests that sign in twice delete it first. Program end arrives as the
 * exception ui::ProgramEnded. The scripted clock and host name in ui are shared by the dialog and
 * the checks behind it.
 */
#include "app/ABERTURA.h"
#include "tests/support/TestDay.h"
#include "common/LoginContext.h"
#include "app/ABERTURA_SENHA.h"
#include "app/SignInChecks.h"
#include "app/VersionCheck.h"
#include "common/Globals.h"
#include "db/Migrations.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <memory>

using namespace testing_support;

namespace {

// Keys that say which database a statement is for; sql and count take them as they are, and dbName
// turns one into the real database name.
const QString V = QStringLiteral("VANTORIS");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString PEL = QStringLiteral("PELUMA");
const QString LOG = QStringLiteral("VANTORIS_LOG");

// A screen the sign-in hands over to, recording that it was started.
class FakeScreen : public ui::Form {
    Q_OBJECT
public:
    // The labels are found by name on the form, so these names must match what the sign-in fills
    // in. The parent passed to them owns and deletes them.
    FakeScreen() {
        new ui::Label(QStringLiteral("LBLCUS"), this);
        new ui::Label(QStringLiteral("LBLcMS"), this);
    }
    // Q_INVOKABLE lets the method be called by its name through Qt's meta-object system, without
    // the caller knowing this class.
    Q_INVOKABLE void INICIAR_TELA() { ++iniciada; }
    int iniciada = 0;
};

// The fake takes the name's place while the returned object lives.
std::unique_ptr<ui::Forms::Replacement> registerFake(const QString& name) {
    // The result has to be kept in a variable; dropped at once, it would end the replacement
    // before the sign-in runs.
    return std::make_unique<ui::Forms::Replacement>(name, [] { return static_cast<ui::Form*>(new FakeScreen()); });
}

// Each test starts with cleared globals, demo data and passwords too young for any reminder, so a
// plain sign-in as TESTE shows no message.
class SignInTest : public DbTest {
protected:
    SignInTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        loadDemo();
        // A password changed nine days before the scripted clock's day.
        sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = CURDATE() - INTERVAL 9 DAY"));
    }
    // The first call loads the dialog, which reads the computer name then, so a test sets the host
    // name before calling this. After a successful sign-in the old dialog is unloaded; a reference
    // taken earlier still shows its labels.
    ABERTURA_SENHA& dialog() { return ui::Forms::get<ABERTURA_SENHA>(); }
    // setText fills the boxes without key events, so what happens on typing is left out; tests of
    // typing use sendKeys instead. When BtOK_Click returns, the attempt is decided.
    void signIn(const QString& user, const QString& password) {
        auto& d = dialog();
        d.TXTUSUARIO->setText(user);
        d.TXTSENHA->setText(password);
        d.BtOK_Click();
    }
    // Reads the record of shown forms, not what is open now. ui->clear() empties that record, so a
    // later attempt in the same test is judged on its own.
    bool mainShown() const { return ui->shownForms.contains(QStringLiteral("ABERTURA")); }
    // Changes the demo's existing row for module 15; with no such row, the UPDATE would do
    // nothing.
    void registerVersion(int maior, int menor, int rev) {
        sql(DOC, QStringLiteral("UPDATE vantoris18_modulo_atversao SET MAIOR = %1, MENOR = %2, REV = %3 WHERE CMS = 15")
                     .arg(maior).arg(menor).arg(rev));
    }
    versao::Versao running() const { return versao::emExecucao(); }
};

// Checks what loading alone fills in, before any attempt.
TEST_F(SignInTest, LoadFillsIdentityComputerAndVersion) {
    auto& d = dialog();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("ACESSO AO SISTEMA VANTORIS - TESSIRONDO 18.0"));
    EXPECT_EQ(d.LBLPRC->Caption(), QStringLiteral("99715"));
    EXPECT_EQ(d.LBLPKE->Caption(), QStringLiteral("9921"));
    EXPECT_EQ(d.LBLcMS->Caption(), QStringLiteral("15"));
    EXPECT_EQ(d.LBLcRSS->Caption(), QStringLiteral("1"));
    EXPECT_EQ(d.LBLCOMPUTADOR->Caption(), QStringLiteral("ESTACAO01"));
    EXPECT_EQ(d.LBLcCUVNT->Caption(), QStringLiteral("1"));
    // Empty means that no attempt was checked yet; a refused one puts "0" here.
    EXPECT_TRUE(d.LBLCUS->Caption().isEmpty());
    EXPECT_EQ(d.LBLSENHA->Caption(), QStringLiteral("INFORME A SENHA DO FUNCIONARIO"));
    EXPECT_EQ(d.LBLMAJOR->Caption(), QString::number(TESRON_VERSION_MAJOR));
    EXPECT_EQ(d.LBLMINOR->Caption(), QString::number(TESRON_VERSION_MINOR));
    EXPECT_EQ(d.LBLREVISION->Caption(), QString::number(TESRON_VERSION_REVISION));
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(SignInTest, UnregisteredComputerGetsWorkstationZero) {
    // Set before the dialog loads. The name is cut at the first point and upper-cased, giving
    // OUTRA-MAQUINA, and with no row for it the workstation code is 0.
    ui->setHostName(QStringLiteral("outra-maquina.empresa.local"));
    auto& d = dialog();
    EXPECT_EQ(d.LBLCOMPUTADOR->Caption(), QStringLiteral("OUTRA-MAQUINA"));
    EXPECT_EQ(d.LBLcCUVNT->Caption(), QStringLiteral("0"));
}

TEST_F(SignInTest, EmptyFieldsAreRefusedUserFirst) {
    struct Case { const char* user; const char* pw; const char* message; };
    // With both boxes empty the message is about the user alone: the first empty box ends the
    // attempt.
    const Case cases[] = {
        {"", "", "POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA VANTORIS"},
        {"", "1234", "POR FAVOR INFORME O USUARIO DE ACESSO AO SISTEMA VANTORIS"},
        {"TESTE", "", "POR FAVOR INFORME A SENHA DE ACESSO AO SISTEMA VANTORIS"},
    };
    for (const Case& c : cases) {
        ui->clear();
        signIn(QString::fromUtf8(c.user), QString::fromUtf8(c.pw));
        ASSERT_EQ(ui->messages.size(), 1) << c.user << "/" << c.pw;
        EXPECT_EQ(ui->last().text, QString::fromUtf8(c.message));
        EXPECT_EQ(ui->last().title, ui::kAppTitle);
        EXPECT_EQ(ui->last().buttons(), ui::vbOKOnly);
        // Still empty rather than "0", so the attempt stopped before the credentials were checked.
        EXPECT_TRUE(dialog().LBLCUS->Caption().isEmpty());
    }
    EXPECT_FALSE(mainShown());
}

// The name stays for another try and the password goes. The refusal for the module, where the
// password was right, is handled in the same way.
TEST_F(SignInTest, RefusedCredentialsEmptyOnlyThePassword) {
    struct Case { const char* user; const char* pw; QString message; };
    const Case cases[] = {
        {"NINGUEM", "1234", signin::kAccessDenied},
        {"TESTE", "errada", signin::kAccessDenied},
        {"SEMMODULO", "1234", QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO VIZOR-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA")},
    };
    for (const Case& c : cases) {
        ui->clear();
        signIn(QString::fromUtf8(c.user), QString::fromUtf8(c.pw));
        auto& d = dialog();
        ASSERT_EQ(ui->messages.size(), 1) << c.user;
        EXPECT_EQ(ui->last().text, c.message);
        EXPECT_EQ(d.LBLCUS->Caption(), QStringLiteral("0"));
        EXPECT_EQ(d.TXTUSUARIO->Text(), QString::fromUtf8(c.user));
        EXPECT_TRUE(d.TXTSENHA->Text().isEmpty());
        // Neither the shared login context nor the access log may show a trace of the refused
        // user.
        EXPECT_FALSE(login::context().signedIn());
    }
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG")), 0);
}

TEST_F(SignInTest, WorkstationIsCheckedOnlyWhenTheCompanyAsks) {
    // The workstation admits only user 2.
    sql(V, QStringLiteral("UPDATE VANTORIS_COMPUTADOR SET IDtCUVNT = 1 WHERE cCUVNT = 1;"
                          "INSERT INTO VANTORIS_COMPUTADOR_PERMISSAO_USUARIO (cCUVNT, CUS) VALUES (1, 2);"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));   // CTRL_PC is "N" in the demo
    EXPECT_TRUE(mainShown());
    // Clears away the first sign-in: its windows, its recorded messages and its access row, which
    // would otherwise block the second attempt as access still open on this computer.
    ui::Forms::unloadAll();
    ui->clear();
    sql(LOG, QStringLiteral("DELETE FROM VANTORIS_LOG"));

    sql(PEL, QStringLiteral("UPDATE PELUMA_SEGURANCA SET CTRL_PC = 'S'"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    auto& d = dialog();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("-USUARIO-")));
    // The sector and department are looked up for the workstation check and stay on the labels
    // after a refusal: user 1 belongs to sector 100, and that to department 10.
    EXPECT_EQ(d.LBLSETOR->Caption(), QStringLiteral("100"));
    EXPECT_EQ(d.LBLDOE->Caption(), QStringLiteral("10"));
    EXPECT_TRUE(d.TXTSENHA->Text().isEmpty());
    EXPECT_FALSE(mainShown());
    // The next attempt, refused earlier on, does not keep the sector found for this one.
    ui->clear();
    d.TXTSENHA->setText(QStringLiteral("errada"));
    d.BtOK_Click();
    EXPECT_EQ(ui->last().text, signin::kAccessDenied);
    // The attempt failed at the password, before the lookup, so the labels must have been emptied
    // when it began; otherwise they would still show 100 and 10.
    EXPECT_TRUE(d.LBLSETOR->Caption().isEmpty());
    EXPECT_TRUE(d.LBLDOE->Caption().isEmpty());
}

TEST_F(SignInTest, WithoutWorkstationCheckSectorLabelsStayEmpty) {
    // Taken before the sign-in, because calling dialog() afterwards would load a new one with
    // fresh labels.
    auto& d = dialog();
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    EXPECT_TRUE(d.LBLSETOR->Caption().isEmpty());
    EXPECT_TRUE(d.LBLDOE->Caption().isEmpty());
    // The dialog is unloaded but not yet deleted (no event loop ran).
    EXPECT_FALSE(ui::Forms::isLoaded<ABERTURA_SENHA>());
}

TEST_F(SignInTest, SuccessShowsMainWindowWithTheUserSignedIn) {
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    // Compared as a whole list, so a second form shown beside the main window would fail the test
    // too.
    EXPECT_EQ(ui->shownForms, QStringList{QStringLiteral("ABERTURA")});
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_EQ(login::context().userCode, 1);
    auto& m = ui::Forms::get<ABERTURA>();
    EXPECT_EQ(m.LBLCUS->Caption(), QStringLiteral("1"));
    // One open row for this user, module and computer. It is the same kind of row that blocks
    // another sign-in while its state is 'E'.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E' AND CUS = 1 AND CMS = 15 AND COMPUTADOR = 'ESTACAO01' AND TIPO_LOG = 'VANTORIS'")), 1);
    EXPECT_FALSE(ui->ended);
}

TEST_F(SignInTest, TypingUpperCasesTheUserOnlyAndDropsPointsFromThePassword) {
    auto& d = dialog();
    ui::sendKeys(d.TXTUSUARIO, QStringLiteral("teste"));
    EXPECT_EQ(d.TXTUSUARIO->Text(), QStringLiteral("TESTE"));
    // The comma and the point are dropped while the case is kept, so "1,2.3aB" becomes "123aB".
    ui::sendKeys(d.TXTSENHA, QStringLiteral("1,2.3aB"));
    EXPECT_EQ(d.TXTSENHA->Text(), QStringLiteral("123aB"));
    d.TXTSENHA->clear();
    ui::sendKeys(d.TXTSENHA, QStringLiteral("1234\r"));   // Enter signs in
    EXPECT_TRUE(mainShown());
}

TEST_F(SignInTest, EnterInAnEmptyUserBoxDoesNothing) {
    auto& d = dialog();
    // Pressing Enter here, unlike pressing OK, gives no message about the missing user.
    ui::sendKeys(d.TXTUSUARIO, QStringLiteral("\r"));
    EXPECT_TRUE(d.TXTUSUARIO->Text().isEmpty());
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(SignInTest, UserCaptionCyclesAndPasswordCaptionResetsIt) {
    auto& d = dialog();
    QStringList seen;
    // Four clicks come back to USUARIO, so the captions form a ring of four.
    for (int i = 0; i < 4; ++i) {
        d.LBLMUSUARIO_Click();
        seen << d.LBLMUSUARIO->Caption();
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("GERENTE"), QStringLiteral("GESTOR"), QStringLiteral("VANTORIS"), QStringLiteral("USUARIO")}));
    // Moves the caption off USUARIO first; without this click the reset below would have nothing
    // to change.
    d.LBLMUSUARIO_Click();
    d.LBLMSENHA_Click();
    EXPECT_EQ(d.LBLMUSUARIO->Caption(), QStringLiteral("USUARIO"));
}

// The schema steps this program was built with, against each database's own record of them.
TEST_F(SignInTest, ADatabaseBehindTheProgramIsRefusedNamingItAndItsFirstMissingStep) {
    // firstMissing and missing are the step name and the number of steps that the message must
    // give for the database named by purpose.
    struct Case {
        QString purpose;
        QString statement;
        QString firstMissing;
        int missing;
    };
    const QString baseline = QStringLiteral("0001-baseline");
    // Emptying the record makes every step missing, starting from the baseline. Deleting step 2
    // alone leaves a gap below later steps or at the end, and that one step must be named, so a
    // recorded baseline is not enough.
    const Case cases[] = {
        {PEL, QStringLiteral("DELETE FROM tesron_migracao"), baseline, 1},
        {LOG, QStringLiteral("DELETE FROM tesron_migracao"), baseline, int(db::sourceSteps().value(LOG).size())},
        {V, QStringLiteral("DELETE FROM tesron_migracao WHERE PASSO = 2"), QStringLiteral("0002-product-name-pieces"), 1},
        {V, QStringLiteral("DELETE FROM tesron_migracao"), baseline, int(db::sourceSteps().value(V).size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement.toStdString() + " on " + c.purpose.toStdString());
        ui->clear();
        sql(c.purpose, c.statement);
        signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_EQ(ui->last().text, signin::schemaBehindMessage(dbName(c.purpose), c.firstMissing, c.missing));
        // Critical, because the sign-in stops here; a database that is ahead gets an exclamation
        // mark and goes on.
        EXPECT_EQ(ui->last().icon(), int(ui::vbCritical));
        EXPECT_TRUE(ui->last().text.contains(QStringLiteral("tesron-setup"))) << ui->last().text.toStdString();
        EXPECT_EQ(dialog().LBLCUS->Caption(), QStringLiteral("0"));
        EXPECT_TRUE(dialog().TXTSENHA->Text().isEmpty());
        EXPECT_FALSE(login::context().signedIn());
        EXPECT_FALSE(mainShown());
        EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG")), 0);
        // Writes the step records back, so the next case has just its own database behind and the
        // last sign-in finds none.
        db::recordSteps(TestDatabase::admin(), dbName(c.purpose), db::sourceSteps().value(c.purpose));
    }
    // Brought up to date, the same sign-in goes on.
    ui->clear();
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(mainShown());
}

TEST_F(SignInTest, ADatabaseANewerProgramBroughtForwardIsToldAndTheSignInGoesOn) {
    // Step 99 is unknown to this program. An extra step gives a warning, whereas a missing or
    // altered one is a refusal.
    sql(DOC, QStringLiteral("INSERT INTO tesron_migracao (PASSO, NOME, CHECKSUM, APLICADO_EM) VALUES (99, '0099-from-a-newer-version', '', NOW())"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, signin::schemaAheadMessage(dbName(DOC), QStringLiteral("0099-from-a-newer-version")));
    EXPECT_EQ(ui->last().icon(), int(ui::vbExclamation));
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(login::context().userCode, 1);
}

// A step recorded with another file's checksum may have made another structure: refused as the set-up refuses it.
TEST_F(SignInTest, ADatabaseRecordingAStepFromAnotherFileIsRefusedNamingTheStep) {
    // The step is still recorded, so it does not count as missing; the checksum alone gives it
    // away. Hence a message of its own, different from the one for a database behind.
    sql(V, QStringLiteral("UPDATE tesron_migracao SET CHECKSUM = 'abc' WHERE PASSO = 2"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, signin::schemaAlteredMessage(dbName(V), QStringLiteral("0002-product-name-pieces")));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("0002-product-name-pieces"))) << ui->last().text.toStdString();
    EXPECT_EQ(ui->last().icon(), int(ui::vbCritical));
    EXPECT_FALSE(login::context().signedIn());
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG")), 0);
    // The program's own checksum back, the same sign-in goes on.
    db::recordSteps(TestDatabase::admin(), dbName(V), db::sourceSteps().value(V));
    // With the records restored, the old message is cleared so that the empty list below speaks
    // for the second attempt.
    ui->clear();
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(ui->messages.isEmpty());
    EXPECT_TRUE(mainShown());
}

TEST_F(SignInTest, CancelEndsTheProgram) {
    // In the tests the end of the program is an exception, so the test can go on and look at what
    // was left behind.
    EXPECT_THROW(dialog().BTCANCELAR_Click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
}

// The other tests rest on this: with the registered version equal to the running one, a plain
// sign-in meets no version message.
TEST_F(SignInTest, DemoRegistersTheRunningVersion) {
    const versao::Versao v = running();
    EXPECT_EQ(one(DOC, QStringLiteral("SELECT CONCAT(MAIOR, '.', MENOR, '.', REV) FROM vantoris18_modulo_atversao WHERE CMS = 15 AND SIT_REG = 'E'")).toString(),
              v.texto());
}

TEST_F(SignInTest, NewerRegisteredVersionRecordsTheRequestStartsTheUpdaterAndEnds) {
    const versao::Versao v = running();
    // One revision above the running program is enough to call for an update.
    registerVersion(v.maior, v.menor, v.rev + 1);
    EXPECT_THROW(signIn(QStringLiteral("TESTE"), QStringLiteral("1234")), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_ad")), 1);
    // Together with the total of one above, this pins down the single request row. Its revision is
    // one below the running one: running at revision 21, the row would hold 20. The time comes
    // from the scripted clock.
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_ad"),
                    QStringLiteral("cCUVNT = 1 AND CMS = 15 AND MAIOR = %1 AND MENOR = %2 AND REV = %3 AND CF_EM = 1 "
                                   "AND DT_EM = '%4' AND HR_EM = '09:30:00' AND SPK = 896 AND SIT_REG = 'E'")
                        .arg(v.maior).arg(v.menor).arg(v.rev - 1).arg(isoToday())), 1);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("O Sistema Vantoris Tem Novidades - Ajustes  e Correçoes  ,Sendo Implantadas")));
    EXPECT_TRUE(ui->last().text.endsWith(QStringLiteral("Aguarde a ATUALIZAÇÃO SERA INICIALIZADA!!!!!")));
    EXPECT_EQ(ui->started, QStringList{versao::caminhoAtualizador()});
    EXPECT_TRUE(versao::caminhoAtualizador().endsWith(QStringLiteral("/Aplicativo/ATVERSAO18")));
    // The right password was given, yet nobody is signed in and no access row is written, so the
    // restarted program is not blocked by this attempt.
    EXPECT_FALSE(mainShown());
    EXPECT_FALSE(login::context().signedIn());
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG")), 0);
}

TEST_F(SignInTest, AnUpdaterThatCannotStartIsReportedBeforeEnding) {
    registerVersion(running().maior + 1, 0, 0);
    // Makes the start of the updater fail. The announcement is still shown first, then the error,
    // and the program ends all the same.
    ui->setStartProgramResult(false);
    EXPECT_THROW(signIn(QStringLiteral("TESTE"), QStringLiteral("1234")), ui::ProgramEnded);
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("NÃO FOI POSSIVEL INICIAR O PROGRAMA DE ATUALIZAÇÃO")));
    EXPECT_EQ(ui->last().icon(), ui::vbCritical);
    EXPECT_TRUE(ui->ended);
}

TEST_F(SignInTest, UnregisteredComputerRequestsTheUpdateAsWorkstationZero) {
    // No row exists for this name. The request is recorded nonetheless, under workstation 0.
    ui->setHostName(QStringLiteral("notebook9"));
    registerVersion(running().maior, running().menor + 1, 0);
    EXPECT_THROW(signIn(QStringLiteral("TESTE"), QStringLiteral("1234")), ui::ProgramEnded);
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_ad"), QStringLiteral("cCUVNT = 0")), 1);
}

TEST_F(SignInTest, RunningNewerRegistersItsOwnVersionAndGoesOn) {
    const versao::Versao v = running();
    // The test registers the revision below the running one, which would be negative if the
    // running revision were 0.
    ASSERT_GT(v.rev, 0);
    registerVersion(v.maior, v.menor, v.rev - 1);
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    // The module's row is raised to the running version with the user who signed in, and the next
    // count expects one history row for the change.
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao"),
                    QStringLiteral("CMS = 15 AND SIT_REG = 'E' AND MAIOR = %1 AND MENOR = %2 AND REV = %3 AND CF_ATUA = 1 "
                                   "AND DT_ATUA = '%4' AND HR_ATUA = '09:30:00'").arg(v.maior).arg(v.menor).arg(v.rev).arg(isoToday())), 1);
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_atualizacao"),
                    QStringLiteral("CMS = 15 AND MAIOR = %1 AND MENOR = %2 AND REV = %3 AND CF_ATUA = 1 AND SIT_REG = 'E'")
                        .arg(v.maior).arg(v.menor).arg(v.rev)), 1);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - VANTORIS18 Versão Anterior >> %1.%2.%3 Nova Versao %4")
                                   .arg(v.maior).arg(v.menor).arg(v.rev - 1).arg(v.texto()));
    // A program newer than the register needs no updater and files no update request.
    EXPECT_TRUE(ui->started.isEmpty());
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_ad")), 0);
}

// Compares plain values, so it needs no fixture.
TEST(VersionCompare, RegisteredAgainstRunning) {
    const versao::Versao running{18, 8, 21};
    struct Case { versao::Versao reg; const char* expected; };
    // With the same major number, a higher registered version gives "SIM" and a lower one
    // "ATUALIZAR"; 18.7.99 is lower than 18.8.21 because the minor number is compared before the
    // revision. Another major number gives "SIM" in both directions, so 17.9.9 counts like 19.0.0.
    const Case cases[] = {
        {{18, 8, 21}, "ATUALIZADO-OK"}, {{18, 8, 22}, "SIM"}, {{18, 8, 20}, "ATUALIZAR"}, {{18, 9, 0}, "SIM"},
        {{18, 7, 99}, "ATUALIZAR"},     {{17, 9, 9}, "SIM"},  {{19, 0, 0}, "SIM"},        {{0, 0, 0}, "SIM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(versao::comparar(running, c.reg), QString::fromUtf8(c.expected)) << c.reg.texto().toStdString();
}

TEST_F(SignInTest, VersionCheckWithoutARowOrWithNullsCountsZero) {
    sql(DOC, QStringLiteral("DELETE FROM vantoris18_modulo_atversao"));
    // Without a row the registered version counts as 0.0.0; its major number differs from 18, so
    // the answer is to update.
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO(QStringLiteral("15"), 1, versao::Versao{18, 8, 21}), kVersaoAtualizar);
    // The NULL revision reads as 0, making 18.8.0 against the running 18.8.21. The program is
    // newer within the same major number and registers itself.
    sql(DOC, QStringLiteral("INSERT INTO vantoris18_modulo_atversao (CMS, MAIOR, MENOR, REV, SIT_REG) VALUES (15, 18, 8, NULL, 'E')"));
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO(QStringLiteral("15"), 1, versao::Versao{18, 8, 21}), kVersaoRegistrar);
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao"), QStringLiteral("REV = 21 AND CF_ATUA = 1")), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("SISTEMA FOI ATUALIZADO A SUA VERSAO NO BANCO DE DADOS - VANTORIS18 Versão Anterior >> 18.8.0 Nova Versao 18.8.21"));
    // The first call stored 18.8.21, so the second finds both equal and adds no further history
    // row.
    EXPECT_EQ(VERIFICAR_VERSAO_MODULO(QStringLiteral("15"), 1, versao::Versao{18, 8, 21}), kVersaoOk);
    EXPECT_EQ(count(DOC, QStringLiteral("vantoris18_modulo_atversao_atualizacao")), 1);
}

TEST_F(SignInTest, AccessOpenOnThisComputerHandsOverToTheReleaseRequest) {
    // An access left open since yesterday by the same user, for the same module and on this very
    // computer; the match on the computer is what blocks the sign-in.
    sql(LOG, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                            "VALUES (1, 15, 'ESTACAO01', 'VANTORIS', CURDATE() - INTERVAL 1 DAY, '17:00:00', 'E')"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO")));
    // The release form is shown modeless and takes the dialog's place, so the dialog is unloaded
    // although nobody has signed in.
    EXPECT_EQ(ui->modelessForms, QStringList{ABERTURA_SENHA::kFormLiberacao});
    EXPECT_FALSE(mainShown());
    EXPECT_FALSE(ui::Forms::isLoaded<ABERTURA_SENHA>());
    ui::Form* f = ui::Forms::loaded(ABERTURA_SENHA::kFormLiberacao);
    ASSERT_NE(f, nullptr);
    // The form needs to know whose access to release, so the user and the module are handed over
    // in its labels.
    EXPECT_EQ(f->memberText(QStringLiteral("LBLCUS")), QStringLiteral("1"));
    EXPECT_EQ(f->memberText(QStringLiteral("LBLcMS")), QStringLiteral("15"));
    // Started again once the module was written: the module's subjects are on offer.
    auto* subjects = qobject_cast<QComboBox*>(f->member(QStringLiteral("CMBDOC_AST")));
    ASSERT_NE(subjects, nullptr);
    EXPECT_GT(subjects->count(), 0);
    // The old row stays open: neither closed by the attempt nor joined by a new one.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 1);
}

TEST_F(SignInTest, AccessOpenWithoutTheReleaseFormKeepsTheDialog) {
    // An empty factory makes the form unavailable for as long as this object lives, here until the
    // test ends.
    const ui::Forms::Replacement noReleaseForm(ABERTURA_SENHA::kFormLiberacao, {});
    sql(LOG, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                            "VALUES (1, 15, 'ESTACAO01', 'VANTORIS', CURDATE() - INTERVAL 1 DAY, '17:00:00', 'E')"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_FALSE(mainShown());
    EXPECT_TRUE(ui->modelessForms.isEmpty());
    // With no form to hand over to, the dialog has to stay, or the user would be left without any
    // window.
    EXPECT_TRUE(ui::Forms::isLoaded<ABERTURA_SENHA>());
    EXPECT_TRUE(dialog().TXTSENHA->Text().isEmpty());
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 1);
}

TEST_F(SignInTest, AccessOpenOnAnotherComputerIsReleasedAndSignInGoesOn) {
    // The same open access as in the blocking case, but on another computer.
    sql(LOG, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                            "VALUES (1, 15, 'ESTACAO07', 'VANTORIS', CURDATE() - INTERVAL 1 DAY, '17:00:00', 'E')"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    // The access left open there is closed with 'F' rather than deleted, and the sign-in is not
    // held up.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("COMPUTADOR = 'ESTACAO07' AND SIT_REG = 'F'")), 1);
}

// The demo period is 90 days. Up to 86 days nothing is asked, from 87 to 89 the user may choose,
// and from 90 on the password form opens without a question.
TEST_F(SignInTest, PasswordAgeDecidesBetweenMainWindowWarningAndPasswordForm) {
    const auto fake = registerFake(ABERTURA_SENHA::kFormSenha);
    enum Outcome { Main, Form };
    // An answer of 0 means that no reply is queued, as no question is expected. dias is the text
    // wanted in LBLDIAS.
    struct Case { int age; int answer; bool asked; Outcome outcome; const char* dias; };
    // LBLDIAS shows the days left when the question is asked, 90 - 87 = 3, and otherwise the age
    // itself, as in 86 or 365.
    const Case cases[] = {
        {0, 0, false, Main, "0"},      {86, 0, false, Main, "86"},   {87, ui::vbNo, true, Main, "3"},
        {87, ui::vbYes, true, Form, "3"}, {89, ui::vbNo, true, Main, "1"}, {90, 0, false, Form, "90"},
        {365, 0, false, Form, "365"},
    };
    for (const Case& c : cases) {
        // Each case needs a new dialog, and the access row of the previous one must go or it would
        // block this sign-in.
        ui::Forms::unloadAll();
        ui->clear();
        g::CONTEXTO_CHAMADOR.clear();
        sql(LOG, QStringLiteral("DELETE FROM VANTORIS_LOG"));
        // Counted from the scripted day, so the age is exact whatever the real date is.
        sql(V, (QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = DATE_SUB('") + isoToday() + QStringLiteral("', INTERVAL %1 DAY)")).arg(c.age));
        if (c.answer) ui->answer(c.answer);
        auto& d = dialog();
        d.TXTUSUARIO->setText(QStringLiteral("TESTE"));
        d.TXTSENHA->setText(QStringLiteral("1234"));
        d.BtOK_Click();
        const QString label = QStringLiteral("age %1").arg(c.age);
        EXPECT_EQ(d.LBLDTVAL->Caption(), today().addDays(-c.age).toString(QStringLiteral("dd/MM/yyyy"))) << label.toStdString();
        EXPECT_EQ(d.LBLDIAS->Caption(), QString::fromUtf8(c.dias)) << label.toStdString();
        EXPECT_EQ(ui->messages.size(), c.asked ? 1 : 0) << label.toStdString();
        if (c.asked) {
            EXPECT_EQ(ui->last().text, QStringLiteral("FALTA MENOS DE %1 DIAS PARA SUA SENHA VENCER ,DESEJA ATUALIZAR A SENHA AGORA  ?").arg(90 - c.age));
            EXPECT_EQ(ui->last().title, QStringLiteral("ATENÇÃO !"));
            EXPECT_EQ(ui->last().buttons(), ui::vbYesNo);
        }
        const QString expected = c.outcome == Main ? QStringLiteral("ABERTURA") : ABERTURA_SENHA::kFormSenha;
        EXPECT_EQ(ui->shownForms, QStringList{expected}) << label.toStdString();
        // Cleared at the start of the case, so this value was set by the sign-in that opened the
        // password form.
        if (c.outcome == Form) EXPECT_EQ(g::CONTEXTO_CHAMADOR, QStringLiteral("ATUALIZAR SENHA"));
        EXPECT_FALSE(ui::Forms::isLoaded<ABERTURA_SENHA>());
    }
}

TEST_F(SignInTest, NoAgeCheckWhenTheCompanyDoesNotAskOrSetsNoPeriod) {
    // Old enough to be long expired if the check ran, so reaching the main window shows that it
    // did not.
    sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = '2020-01-01'"));
    sql(PEL, QStringLiteral("UPDATE PELUMA_SEGURANCA SET CTRL_VS = 'N'"));
    auto& d = dialog();   // unloaded by the sign-in, deleted only by an event loop
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    // The labels stay empty, so the check is skipped as a whole and not merely its message.
    EXPECT_TRUE(d.LBLDTVAL->Caption().isEmpty());
    EXPECT_TRUE(d.LBLDIAS->Caption().isEmpty());
    ui::Forms::unloadAll();
    ui->clear();
    sql(LOG, QStringLiteral("DELETE FROM VANTORIS_LOG"));
    // The check is switched on but has no period, which counts as no limit and not as a period of
    // 0 days.
    sql(PEL, QStringLiteral("UPDATE PELUMA_SEGURANCA SET CTRL_VS = 'S', PRZ_VS = NULL"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    EXPECT_TRUE(ui->messages.isEmpty());
}

TEST_F(SignInTest, ExpiredPasswordWithoutThePasswordFormSaysSoAndGoesOn) {
    // Makes the password form unavailable. An expired password then gives a message but does not
    // lock the user out.
    const ui::Forms::Replacement noPasswordForm(ABERTURA_SENHA::kFormSenha, {});
    // Has to lie at least the demo's 90 days before the scripted day, or the password would not
    // count as expired.
    sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = '2026-01-01'"));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("TELA DE ATUALIZAÇÃO DE SENHA NÃO ESTÁ DISPONIVEL")));
    EXPECT_TRUE(mainShown());
}

TEST_F(SignInTest, AFailureInTheDialogIsRegisteredForNobodySignedIn) {
    // Makes the credentials query fail in the database, an error that the checks do not expect,
    // instead of a refusal.
    sql(V, QStringLiteral("DROP TABLE SISINI_ACESSO"));
    EXPECT_THROW(signIn(QStringLiteral("TESTE"), QStringLiteral("1234")), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    // The error is registered before the program ends. No user is known yet, so the code is 0 and
    // the detail row below carries a fixed text as user.
    EXPECT_EQ(count(DOC, QStringLiteral("VANTORIS_ERRO"),
                    QStringLiteral("COD_ERRO = 'Q-0561-00003' AND ERRO = 'BTOK_Click' AND PKE = '9921' AND PRC = '99715' AND CMS = 15 AND CUS = 0")), 1);
    EXPECT_EQ(count(DOC, QStringLiteral("VANTORIS_ERRO_RELDETALHE"),
                    QStringLiteral("USUARIO = 'SENHA-NAO ID' AND CUS = 0 AND cCUVNT = 1 AND COMPUTADOR = 'ESTACAO01'")), 1);
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG")), 0);
}

// Through the dialog: each refused password is recorded; from the fifth on the dialog
// refuses at once, unchecked, and says when to try again; a success resets the count.
TEST_F(SignInTest, RepeatedFailuresMakeTheNextAttemptWaitAndASuccessResets) {
    auto& d = dialog();
    const QDateTime t0(today(), QTime(9, 30, 0));
    ui->setNow(t0);
    // All five are made at the same instant and all are really checked, since the wait begins
    // after the fifth.
    for (int i = 0; i < 5; ++i) signIn(QStringLiteral("TESTE"), QStringLiteral("errada"));
    EXPECT_EQ(ui->texts(), QStringList(5, signin::kAccessDenied));
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"),
                    QStringLiteral("USUARIO = 'TESTE' AND COMPUTADOR = 'ESTACAO01' AND SIT_REG = 'E'")), 5);

    // Within the wait even the right password is refused unchecked.
    ui->clear();
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, signin::waitMessage(t0.addSecs(1), t0));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("A PARTIR DAS 09:30:01 (EM 1 SEGUNDO)")));
    EXPECT_EQ(ui->last().icon(), ui::vbExclamation);
    EXPECT_EQ(d.LBLCUS->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(d.TXTSENHA->Text().isEmpty());
    EXPECT_FALSE(mainShown());
    // An attempt made during the wait adds no failure, so trying too early does not lengthen the
    // wait.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA")), 5);

    // After it, the attempt is checked again; a sixth failure doubles the wait.
    ui->setNow(t0.addSecs(1));
    ui->clear();
    // The first wait ended at t0 + 1, so this one is checked and fails. It is the sixth, giving a
    // wait of 2 seconds from now, until t0 + 3.
    signIn(QStringLiteral("TESTE"), QStringLiteral("errada"));
    EXPECT_EQ(ui->texts(), QStringList{signin::kAccessDenied});
    ui->clear();
    // One second before that end, the right password is still turned away with one second to go.
    ui->setNow(t0.addSecs(2));
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("(EM 1 SEGUNDO)")));
    // Once the wait is over the right password signs in and closes the count.
    ui->setNow(t0.addSecs(3));
    ui->clear();
    signIn(QStringLiteral("TESTE"), QStringLiteral("1234"));
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("SIT_REG = 'E'")), 0);
    // The five failures and the sixth are all closed and kept; the attempts refused unchecked left
    // no row.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("SIT_REG = 'F'")), 6);
}

// Sign-in takes the name whatever its case, and so does the count of failures: another case is
// no new five tries. A pasted name is upper-cased as a typed one is.
TEST_F(SignInTest, FailuresCountUnderTheNameWhateverItsCaseAndAPastedNameIsUpperCased) {
    const QDateTime t0(today(), QTime(10, 0, 0));
    ui->setNow(t0);
    // Five spellings of one name reach the limit together. Counted apart, each would have a single
    // failure and the next attempt would not have to wait.
    for (const char* typed : {"teste", "Teste", "tEsTe", "TESTe", "TESTE"}) signIn(QString::fromUtf8(typed), QStringLiteral("errada"));
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("SIT_REG = 'E' AND USUARIO = 'TESTE'")), 5);
    for (const char* typed : {"tesTE", "TESTE"}) {
        ui->clear();
        signIn(QString::fromUtf8(typed), QStringLiteral("1234"));
        EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("MUITAS TENTATIVAS"))) << typed << ": " << ui->last().text.toStdString();
        EXPECT_FALSE(mainShown());
    }
    // Once the wait is over, a success in any case closes the one count.
    ui->setNow(t0.addSecs(2));
    ui->clear();
    auto& d = dialog();
    d.TXTUSUARIO->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("teste"));
    // Ctrl+V as the keyboard sends it; character 22 is the control character for that key
    // combination. It takes the paste path, which setText would not.
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    QApplication::sendEvent(d.TXTUSUARIO, &paste);
    EXPECT_EQ(d.TXTUSUARIO->Text(), QStringLiteral("TESTE"));
    d.TXTSENHA->setText(QStringLiteral("1234"));
    d.BtOK_Click();
    EXPECT_TRUE(mainShown()) << ui->texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("SIT_REG = 'E'")), 0);
}

// Unknown names are recorded as typed and held back like known ones; a refusal for the
// module is no failed password.
TEST_F(SignInTest, UnknownNamesCountAndAModuleRefusalDoesNot) {
    // Registers the second computer used at the end of the test.
    sql(V, QStringLiteral("INSERT INTO VANTORIS_COMPUTADOR (COMPUTADOR, SIT_REG) VALUES ('ESTACAO07', 'E')"));
    for (int i = 0; i < 5; ++i) signIn(QStringLiteral("NINGUÉM"), QStringLiteral("x"));
    ui->clear();
    // The sixth attempt is held back although no such user exists, so the wait does not reveal
    // which names are real.
    signIn(QStringLiteral("NINGUÉM"), QStringLiteral("x"));
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("MUITAS TENTATIVAS")));
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("USUARIO = 'NINGUÉM'")), 5);
    // Six refusals, one more than would start a wait. The password was right each time, so none of
    // them is recorded as a failure.
    for (int i = 0; i < 6; ++i) signIn(QStringLiteral("SEMMODULO"), QStringLiteral("1234"));
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG_FALHA"), QStringLiteral("USUARIO = 'SEMMODULO'")), 0);
    // The computer name is read when the dialog loads, so the old dialog has to go before the host
    // name changes.
    ui::Forms::unloadAll();
    ui->setHostName(QStringLiteral("estacao07"));
    ui->clear();
    signIn(QStringLiteral("NINGUÉM"), QStringLiteral("x"));
    // The other computer has its own count, so the name is checked again there and refused in the
    // ordinary way.
    EXPECT_EQ(ui->texts(), QStringList{signin::kAccessDenied});
}

// The dialog upper-cases what is typed; an accent or a full-width letter still makes another name.
TEST_F(SignInTest, LookAlikeNamesDoNotSignIn) {
    auto& d = dialog();
    // Typed key by key, so upper-casing applies: the accent, the full-width letters and the
    // trailing blanks must survive it. These are three different names with one failure each, too
    // few for a wait to replace the message expected below.
    for (const QString& typed : {QStringLiteral("téste"), QStringLiteral("ｔｅｓｔｅ"), QStringLiteral("teste  ")}) {
        ui->clear();
        d.TXTUSUARIO->clear();
        ui::sendKeys(d.TXTUSUARIO, typed);
        d.TXTSENHA->setText(QStringLiteral("1234"));
        d.BtOK_Click();
        EXPECT_EQ(ui->texts(), QStringList{signin::kAccessDenied}) << typed.toStdString();
        EXPECT_FALSE(mainShown());
    }
}

} // namespace

#include "SignInTest.moc"
