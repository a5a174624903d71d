/*
 * Makes procedures fail inside a form's trap and checks everything the failure leaves behind: the
 * error row and its detail row, the access log, the messages, the exit status and the open
 * connections. Each test first sets the sign-in context, because user, workstation and module are
 * taken from it, then runs the failing step and reads the tables back. A program fault ends in
 * ui::ProgramEnded, which the tests catch so they can go on. A connection lost inside a step is
 * the exception: the trap returns and the program continues. The context and the error globals
 * outlive a form, so the fixture resets them around each test.
 */
#include "forms/ErrorReporter.h"
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"
#include "tests/support/ServerControl.h"
#include "tests/support/SignIn.h"

using namespace testing_support;

namespace fake {

// The sign-in dialog's hidden labels: the failing form's procedure code is a sign-in one.
class ABERTURA_SENHA : public ui::Form {
    Q_OBJECT
public:
    ABERTURA_SENHA() {
        // No pointer to either label is kept here, so they can be reached only through the form
        // they are created under.
        new ui::Label(QStringLiteral("LBLPKE"), this);
        new ui::Label(QStringLiteral("LBLPRC"), this, QStringLiteral("99715"));
    }
};

// Any screen: its two hidden labels and a procedure that fails.
class TELA_TESTE : public ui::Form {
    Q_OBJECT
public:
    TELA_TESTE() {
        setObjectName(QStringLiteral("TELA_TESTE"));
        // These two captions are what the register stores as PKE and PRC, so the expected rows
        // below contain 101 and 10.
        LBLPKE = new ui::Label(QStringLiteral("LBLPKE"), this, QStringLiteral("101"));
        LBLPRC = new ui::Label(QStringLiteral("LBLPRC"), this, QStringLiteral("10"));
    }
    // Runs a step that always fails under the form's trap. The optional action runs inside the
    // trap, just before the exception.
    void fail(const QString& code, const QString& name, const std::function<void()>& before = {}) {
        trap(code, name, [&] {
            if (before) before();
            // This text must not reach the user; the first test searches the messages for
            // "Divisão" to make sure.
            throw ui::RuntimeError(QStringLiteral("Divisão por zero (erro interno)"));
        });
    }
    // The labels are public so that a test can change the captions between two failures.
    ui::Label* LBLPKE;
    ui::Label* LBLPRC;
};

} // namespace fake

namespace {

const QString D = QStringLiteral("VANTORIS_DOC");
const QString L = QStringLiteral("VANTORIS_LOG");

class ErrorReporterTest : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The globals keep their values between tests, and a code or user left by an earlier one
        // would end up in this test's register.
        g::resetAll();
        sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (1, 'ANA QUALIDADE')"));
        // The clock is fixed so that the stored date and time can be compared exactly.
        ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(14, 5, 9)));
    }
    void TearDown() override {
        g::resetAll();
        DbTest::TearDown();
    }
    // Workstation 3 is the value expected later in the detail row's cCUVNT.
    void signedIn() { signIn(1).workstation = 3; }
    // The sign-in dialog has opened on a workstation; nobody is accepted yet.
    void signingIn(const QString& computer, qint64 workstation) {
        // Clearing first leaves the user code unset; it is recorded as 0 while nobody is accepted.
        login::clear();
        login::edit().computer = computer;
        login::edit().workstation = workstation;
        login::edit().module = 15;
    }
    // Runs a failing procedure; the program must end.
    void failIn(fake::TELA_TESTE& form, const QString& code, const QString& name, const std::function<void()>& before = {}) {
        // The flag is cleared before each run, otherwise a second failure in the same test could
        // pass on the value left by the first.
        ui->ended = false;
        EXPECT_THROW(form.fail(code, name, before), ui::ProgramEnded);
        EXPECT_TRUE(ui->ended);
    }
    // Joins the columns of one register row with '|' for a single comparison. CONCAT_WS skips
    // nulls, so a null column shortens the text instead of leaving an empty place; wrap it in
    // IFNULL where the null itself matters.
    QString reg(const QString& columns, const QString& where) {
        return one(D, QStringLiteral("SELECT CONCAT_WS('|', %1) FROM VANTORIS_ERRO WHERE %2").arg(columns, where)).toString();
    }
    // The register number the server gave the code's row.
    qint64 nrOf(const QString& code) {
        // Takes the highest number because one code can have several rows, so the result is the
        // newest. With no row the MAX is null and the result is 0.
        return one(D, QStringLiteral("SELECT MAX(NR_ERRO) FROM VANTORIS_ERRO WHERE COD_ERRO = '%1'").arg(code)).toLongLong();
    }
    // Reads the detail row the same way, nulls skipped. The condition should select a single row;
    // the tests pass "1=1" only while the table holds one.
    QString detail(const QString& where) {
        return one(D, QStringLiteral("SELECT CONCAT_WS('|', NR_ERRO, cCUVNT, COMPUTADOR, CUS, USUARIO, DT_EM, HR_EM, SIT_REG) FROM VANTORIS_ERRO_RELDETALHE WHERE %1")
                          .arg(where)).toString();
    }
};

TEST_F(ErrorReporterTest, AFailureAfterSignInIsRegisteredShownAndEndsTheProgram) {
    signedIn();
    // The two log rows differ only in TIPO_LOG, so the checks at the end show that the closing
    // goes by type.
    sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (1, 15, 'ESTACAO01', 'VANTORIS', 'E'), (1, 15, 'ESTACAO01', 'FISCAL', 'E')"));
    // Rows left by earlier errors, so the new number is not simply the first.
    sql(D, QStringLiteral("INSERT INTO VANTORIS_ERRO (COD_ERRO, SPK, SIT_REG) VALUES ('X-1', 999, 'E'), ('X-2', 999, 'E')"));
    fake::TELA_TESTE form;
    // The trailing blank of the name is deliberate: it has to arrive unchanged in the global, the
    // register and the messages.
    failIn(form, QStringLiteral("Q-0152-00007"), QStringLiteral("TXTNR_NFE_LostFocus "));

    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("Q-0152-00007"));
    EXPECT_EQ(g::NOME_PROCEDIMENTO_ERRO, QStringLiteral("TXTNR_NFE_LostFocus "));
    const qint64 nr = nrOf(QStringLiteral("Q-0152-00007"));
    EXPECT_GT(nr, one(D, QStringLiteral("SELECT MAX(NR_ERRO) FROM VANTORIS_ERRO WHERE COD_ERRO LIKE 'X-%'")).toLongLong());
    const QString n = QString::number(nr);
    // A first occurrence is stored with QTDE 1 and the open state SPK 975. NR_BREQ is wrapped in
    // IFNULL, so the final "-" shows that it is null.
    EXPECT_EQ(reg(QStringLiteral("COD_ERRO, PKE, PRC, CMS, ERRO, QTDE, CUS, DT_EM, HR_EM, SPK, SIT_REG, IFNULL(NR_BREQ, '-')"), QStringLiteral("NR_ERRO = ") + n),
              QStringLiteral("Q-0152-00007|101|10|15|TXTNR_NFE_LostFocus |1|1|2026-12-19|14:05:09|975|E|-"));
    // The detail row carries the number of its register row, which links the occurrence to its
    // error.
    EXPECT_EQ(detail(QStringLiteral("NR_ERRO = ") + n), n + QStringLiteral("|3|ESTACAO01|1|ANA QUALIDADE|2026-12-19|14:05:09|E"));

    ASSERT_EQ(ui->messages.size(), 2);
    const QString banner = QStringLiteral("################################################### ERRO DE SISTEMA ##############################################"
                                          "!!!!!!!!!!???????????????????????????????????????" "!");
    // The number in the message is read back from the table, so the user is told to note the one
    // really stored.
    EXPECT_EQ(ui->messages[0].text, QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO -NR >> ") + n + QStringLiteral(" CODIGO Q-0152-00007 -TXTNR_NFE_LostFocus ") + banner);
    EXPECT_EQ(ui->messages[0].title, QStringLiteral("CIS->9999<- ATENÇÃO-ERRO DE SISTEMA VANTORIS"));
    EXPECT_EQ(ui->messages[1].text, QStringLiteral("O SISTEMA VANTORIS VAI VERIFICAR - FIQUE SOSSEGADO !! ANOTE O ERRO -NR >> ") + n + QStringLiteral(
        " CODIGO Q-0152-00007 -TXTNR_NFE_LostFocus - ESTA INFORMAÇÃO JA FOI "
        "REGISTRADA NO SISTEMA ,DESEJANDO ACOMPANHAR A SITUAÇÃO DO PROCESSO ,ANOTE OS DADOS DO ERRO E UTILIZE O FORMULARIO RCFI,PARA MAIORES DETALHES "
        "INFORME SE COM O SUPERVISOR TECNICO DO SISTEMA VANTORIS !"));
    EXPECT_EQ(ui->messages[1].title, QStringLiteral("CIS->0002<-ATENÇÃO - MENSAGEM DE AJUDA DO SISTEMA VANTORIS"));
    for (const auto& m : ui->messages) {
        // Both boxes offer only OK and carry the critical icon, so there is no choice that would
        // let the program go on.
        EXPECT_EQ(m.style, ui::vbOKOnly | ui::vbCritical);
        EXPECT_FALSE(m.text.contains(QStringLiteral("Divisão")));   // never the platform's own text
    }
    // The user's "VANTORIS" rows are closed; other types stay.
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'F' AND TIPO_LOG = 'VANTORIS' AND DT_FECHA = '2026-12-19'")), 1);
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E' AND TIPO_LOG = 'FISCAL'")), 1);
    EXPECT_FALSE(db::hasCurrentConnection());
}

TEST_F(ErrorReporterTest, RepeatsCountIntoTheOpenRowUntilSupportTakesIt) {
    signedIn();
    fake::TELA_TESTE form;
    // The same code twice gives one register row with QTDE 2 but two detail rows: the error is
    // counted, each occurrence is kept.
    failIn(form, QStringLiteral("Q-0152-00007"), QStringLiteral("Form_Load"));
    failIn(form, QStringLiteral("Q-0152-00007"), QStringLiteral("Form_Load"));
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 1);
    const qint64 first = nrOf(QStringLiteral("Q-0152-00007"));
    EXPECT_EQ(reg(QStringLiteral("QTDE"), QStringLiteral("1=1")), QStringLiteral("2"));
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO_RELDETALHE"), QStringLiteral("NR_ERRO = %1").arg(first)), 2);
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("-NR >> %1 CODIGO").arg(first)));
    // Every failure shows two messages, so index 2 is the first message of the second failure, and
    // it repeats the first number.
    EXPECT_TRUE(ui->messages[2].text.contains(QStringLiteral("-NR >> %1 CODIGO").arg(first)));

    // Only a row with SPK 975 is open for counting. The first round moves the original row to 976,
    // and the failure opens a new one; the second round moves that new row to 999, and the next
    // failure opens a third.
    for (const int spk : {976, 999}) {
        sql(D, QStringLiteral("UPDATE VANTORIS_ERRO SET SPK = %1 WHERE SPK = 975").arg(spk));
        failIn(form, QStringLiteral("Q-0152-00007"), QStringLiteral("Form_Load"));
        // The row just opened has the highest number, so this picks it from among the earlier ones
        // of the same code.
        const qint64 nr = one(D, QStringLiteral("SELECT MAX(NR_ERRO) FROM VANTORIS_ERRO")).toLongLong();
        EXPECT_EQ(reg(QStringLiteral("QTDE, SPK"), QStringLiteral("NR_ERRO = %1").arg(nr)), QStringLiteral("1|975")) << spk;
        EXPECT_TRUE(ui->last().text.contains(QStringLiteral("-NR >> %1 CODIGO").arg(nr)));
    }
    // One original row plus one per round makes 3; the details are 2 from the repeats plus 1 per
    // round, so 4.
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 3);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO_RELDETALHE")), 4);
    // Another code never counts into this one.
    failIn(form, QStringLiteral("Q-0152-00008"), QStringLiteral("Form_Load"));
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 4);
}

TEST_F(ErrorReporterTest, AnEmptyCodeOpensANewRowEveryTime) {
    signedIn();
    fake::TELA_TESTE form;
    // Empty labels do not leave the columns empty: PKE and PRC are both stored as '1', as the
    // check below shows.
    form.LBLPKE->setCaption(QString());
    form.LBLPRC->setCaption(QString());
    failIn(form, QString(), QStringLiteral("CMBSEL_Click"));
    failIn(form, QString(), QStringLiteral("CMBSEL_Click"));
    // An empty code is stored as 999999, and its failures are not counted together, as they may
    // have nothing in common. Both rows stay open side by side, each with QTDE 1.
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = '999999' AND QTDE = 1 AND PKE = '1' AND PRC = '1' AND SPK = 975")), 2);
    EXPECT_EQ(g::CODIGO_ERRO, QStringLiteral("999999"));
    // The second failure must quote its own row, which has the higher number of the two.
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("-NR >> %1 CODIGO 999999 -CMBSEL_Click").arg(nrOf(QStringLiteral("999999")))));
}

TEST_F(ErrorReporterTest, SignInDialogFailureUsesTheDialogAndLeavesTheLogAlone) {
    sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (1, 15, 'ESTACAO01', 'VANTORIS', 'E')"));
    auto& dialog = ui::Forms::get<fake::ABERTURA_SENHA>();
    signingIn(QStringLiteral("ESTACAO01"), 3);
    g::CODIGO_ERRO.clear();
    EXPECT_THROW(dialog.trap(QStringLiteral("K-0001-00002"), QStringLiteral("BTOK_Click"), [] { throw ui::RuntimeError(QStringLiteral("x")); }),
                 ui::ProgramEnded);
    // The PRC comes from the dialog's own label, and the user is 0 because nobody has been
    // accepted.
    EXPECT_EQ(reg(QStringLiteral("COD_ERRO, PRC, CMS, CUS"), QStringLiteral("1=1")), QStringLiteral("K-0001-00002|99715|15|0"));
    const QString first = QString::number(nrOf(QStringLiteral("K-0001-00002")));
    EXPECT_EQ(detail(QStringLiteral("1=1")), first + QStringLiteral("|3|ESTACAO01|0|SENHA-NAO ID|2026-12-19|14:05:09|E"));
    // The log row belongs to a session that this failed sign-in did not open, so it has to stay
    // open.
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 1);

    // With the user known the dialog's user is named; still no access-log change.
    login::edit().userCode = 1;
    EXPECT_THROW(dialog.trap(QStringLiteral("K-0001-00003"), QStringLiteral("BTOK_Click"), [] { throw ui::RuntimeError(QStringLiteral("x")); }),
                 ui::ProgramEnded);
    const QString second = QString::number(nrOf(QStringLiteral("K-0001-00003")));
    EXPECT_EQ(detail(QStringLiteral("NR_ERRO = ") + second), second + QStringLiteral("|3|ESTACAO01|1|ANA QUALIDADE|2026-12-19|14:05:09|E"));
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 1);
}

TEST_F(ErrorReporterTest, OnlyTheSignInProcedureCodesReportAsTheSignIn) {
    // Nobody accepted yet: a sign-in procedure reports the sign-in's fallback and the
    // module of its code, any other the main window's fallback and the context's module.
    signingIn(QStringLiteral("BALCAO"), 0);
    fake::TELA_TESTE form;
    struct Case { const char* prc; QString detailTail; qint64 cms; };
    // The sign-in codes run from 99701 to 99720, and the module is the code less 99700: 99707
    // gives 7 and 99720 gives 20. 99700 and 99721 lie just outside and take module 15 from the
    // context. 997150 begins like a sign-in code but is a different number, so matching the first
    // digits would be wrong.
    const Case cases[] = {
        {"99701", QStringLiteral("BALCAO|0|SENHA-NAO ID"), 1},
        {"99707", QStringLiteral("BALCAO|0|SENHA-NAO ID"), 7},
        {"99720", QStringLiteral("BALCAO|0|SENHA-NAO ID"), 20},
        {"99721", QStringLiteral("BALCAO|0|USUARIO-NAO ID"), 15},
        {"99700", QStringLiteral("BALCAO|0|USUARIO-NAO ID"), 15},
        {"997150", QStringLiteral("BALCAO|0|USUARIO-NAO ID"), 15},
    };
    int n = 0;
    for (const auto& c : cases) {
        form.LBLPRC->setCaption(QString::fromLatin1(c.prc));
        // A new code for each case opens a new row; with a repeated code the cases would count
        // into one row and keep the module of the first.
        const QString code = QStringLiteral("S-0184-%1").arg(++n);
        failIn(form, code, QStringLiteral("Form_Load"));
        const qint64 nr = nrOf(code);
        EXPECT_EQ(one(D, QStringLiteral("SELECT CONCAT_WS('|', COMPUTADOR, CUS, USUARIO) FROM VANTORIS_ERRO_RELDETALHE WHERE NR_ERRO = %1").arg(nr)).toString(),
                  c.detailTail) << c.prc;
        EXPECT_EQ(one(D, QStringLiteral("SELECT CMS FROM VANTORIS_ERRO WHERE NR_ERRO = %1").arg(nr)).toInt(), c.cms) << c.prc;
    }
}

TEST_F(ErrorReporterTest, WithoutTheMainWindowTheFallbacksAreRecorded) {
    fake::TELA_TESTE form;
    // Without any sign-in context the register is still written, with 0 for module, user and
    // workstation and fixed texts for the names.
    failIn(form, QStringLiteral("T263022"), QStringLiteral("Form_Load"));
    EXPECT_EQ(reg(QStringLiteral("COD_ERRO, CMS, CUS"), QStringLiteral("1=1")), QStringLiteral("T263022|0|0"));
    EXPECT_EQ(detail(QStringLiteral("1=1")), QString::number(nrOf(QStringLiteral("T263022"))) + QStringLiteral("|0|NÃO IDENTIFICADO|0|USUARIO-NAO ID|2026-12-19|14:05:09|E"));
}

TEST_F(ErrorReporterTest, TheFailedStepsOpenTransactionIsUndoneBeforeReporting) {
    signedIn();
    fake::TELA_TESTE form;
    // The step's transaction is still open when its trap reports the failure.
    auto tx = std::make_unique<db::Transaction>(QStringLiteral("VANTORIS"));
    // The row is written but not committed when the failure comes.
    db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {777, QStringLiteral("GRAVADO PELA ETAPA")});
    failIn(form, QStringLiteral("Q-0152-00009"), QStringLiteral("BTGRAVAR_Click"));
    // The reporter has ended the transaction although the object that started it still exists.
    EXPECT_FALSE(db::inTransaction());
    // A connection sees its own uncommitted rows, so a count of 0 here shows a real rollback, not
    // merely that other connections cannot see the row.
    db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
    EXPECT_EQ(db::scalar(QStringLiteral("SELECT COUNT(*) FROM ztr_status WHERE SPK = 777")).toInt(), 0);   // also not on the step's own connection
    db::FECHAR_CONEXAO();
    // The guard is destroyed only now, after the rollback has been made for it; this must neither
    // fail nor bring the row back.
    tx.reset();
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("ztr_status"), QStringLiteral("SPK = 777")), 0);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = 'Q-0152-00009'")), 1);   // the register survives
}

// A connection lost inside a step is no fault of the program: the step is undone, the user is told
// in the engine's words, nothing is registered and the program goes on. A fault of the program's
// met on the connections the restart dropped is still registered, on a fresh connection.
TEST_F(ErrorReporterTest, AConnectionLostInsideAStepIsToldAndAFaultAfterItIsRegisteredOnAFreshConnection) {
    signedIn();
    sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, SIT_REG) VALUES (1, 15, 'ESTACAO01', 'VANTORIS', 'E')"));
    // Every connection of the workstation was used before the server restarted.
    const auto usedThenDropped = [] {
        // This only opens the four connections and collects their server ids; the callers do the
        // dropping, at the moment each case needs it.
        QList<qint64> ids;
        for (const QString& p : {QStringLiteral("VANTORIS"), D, L, QStringLiteral("PELUMA")}) {
            db::ABRIR_CONEXAO(p);
            ids << testing_support::currentConnectionId();
        }
        return ids;
    };
    const QList<qint64> ids = usedThenDropped();
    fake::TELA_TESTE form;
    QString failure;
    ui->ended = false;
    // The trap is called directly because failIn expects the program to end, and here the trap
    // must return.
    form.trap(QStringLiteral("Q-0152-00012"), QStringLiteral("BTGRAVAR_Click"), [&] {
        db::Transaction tx(QStringLiteral("VANTORIS"));
        db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {778, QStringLiteral("ANTES DA QUEDA")});
        // The transaction's own connection is among those dropped, so the next insert fails with
        // row 778 written but uncommitted.
        for (qint64 id : ids) testing_support::killConnection(id);
        try {
            db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {779, QStringLiteral("DEPOIS DA QUEDA")});
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
            // Rethrowing passes the same exception on to the trap. Swallowing it here would make
            // the step look successful.
            throw;
        }
    });
    EXPECT_EQ(failure, QStringLiteral("A conexão com o banco de dados foi perdida durante a gravação: nada desta operação foi gravado"));
    EXPECT_FALSE(ui->ended);
    EXPECT_FALSE(db::inTransaction());
    ASSERT_EQ(ui->messages.size(), 1);
    // The expected text is built from the caught sentence; the next check then fixes the wording
    // the user sees, in capitals and with the connection's name in front.
    EXPECT_EQ(ui->messages[0].text, mensagemConexaoPerdida(QStringLiteral("VANTORIS"), failure, false));
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("CONEXÃO VANTORIS: A CONEXÃO COM O BANCO DE DADOS FOI PERDIDA DURANTE A GRAVAÇÃO: "
                                                               "NADA DESTA OPERAÇÃO FOI GRAVADO. O SISTEMA CONTINUA EM USO")))
        << ui->messages[0].text.toStdString();
    EXPECT_EQ(ui->messages[0].title, kTituloConexaoPerdida);
    EXPECT_EQ(ui->messages[0].icon(), ui::vbExclamation);
    // Row 778 was accepted before the drop and 779 was refused after it, and neither may remain,
    // as the message promises.
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("ztr_status"), QStringLiteral("SPK IN (778, 779)")), 0);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 0);
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 1);   // the session goes on
    // The next step opens the connection again and writes.
    form.trap(QStringLiteral("Q-0152-00012"), QStringLiteral("BTGRAVAR_Click"), [&] {
        db::Transaction tx(QStringLiteral("VANTORIS"));
        db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {779, QStringLiteral("DEPOIS DA QUEDA")});
        // Without the commit the row would not be kept, and the count below would be 0.
        tx.commit();
    });
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("ztr_status"), QStringLiteral("SPK = 779")), 1);
    // Still the one message from the lost connection: the successful step says nothing.
    EXPECT_EQ(ui->messages.size(), 1);

    // Emptied so that the count of two below covers only the next failure.
    ui->messages.clear();
    // This time the connections drop between steps, and the failure that follows is the program's
    // own. It therefore has to be registered, and the reporter must first replace the dead
    // connections.
    for (qint64 id : usedThenDropped()) testing_support::killConnection(id);
    failIn(form, QStringLiteral("Q-0152-00013"), QStringLiteral("BTGRAVAR_Click"));
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = 'Q-0152-00013'")), 1);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO_RELDETALHE"), QStringLiteral("USUARIO = 'ANA QUALIDADE'")), 1);
    // The same log row was still open after the lost connection; a program fault ends the session
    // and closes it.
    EXPECT_EQ(count(L, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E'")), 0);   // the access log was closed too
    ASSERT_EQ(ui->messages.size(), 2);
    // A number of 0 would mean that the row was announced without its real number.
    EXPECT_FALSE(ui->messages[0].text.contains(QStringLiteral("-NR >> 0 "))) << ui->messages[0].text.toStdString();
}

// A register that was not written is never called registered: one message says so and gives
// the code to pass on.
TEST_F(ErrorReporterTest, AnUnwritableRegisterIsToldAsNotRegisteredAndEnds) {
    signedIn();
    // With the detail table gone, the error row can be inserted but its detail cannot, which is
    // the halfway state this test needs.
    sql(D, QStringLiteral("DROP TABLE VANTORIS_ERRO_RELDETALHE"));
    fake::TELA_TESTE form;
    failIn(form, QStringLiteral("Q-0152-00010"), QStringLiteral("Form_Load"));
    // One message replaces the usual pair, since both of those quote a number and the second says
    // the error is registered.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, mensagemErroSemRegistro(QStringLiteral("Q-0152-00010"), QStringLiteral("Form_Load")));
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("ERRO DE SISTEMA ATENÇÃO !! ANOTE O ERRO CODIGO Q-0152-00010 -Form_Load- ESTE ERRO NÃO PÔDE "
                                                               "SER REGISTRADO NO SISTEMA")));
    EXPECT_EQ(ui->messages[0].title, kTituloErro);
    EXPECT_EQ(ui->messages[0].style, ui::vbOKOnly | ui::vbCritical);
    EXPECT_FALSE(ui->messages[0].text.contains(QStringLiteral("JA FOI REGISTRADA")));
    EXPECT_FALSE(ui->messages[0].text.contains(QStringLiteral("-NR >>")));
    // The error row is undone when its detail fails; a row left alone would count an occurrence
    // that has no detail.
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 0);   // both rows or neither

    // An unreachable documentation database ends the same way, without a second report; the box
    // says which connection could not be opened, on which server, and why.
    ui->messages.clear();
    // The connection's settings now name a socket that does not exist, so the failure comes when
    // opening and no longer from the missing table.
    writeIni(QStringLiteral("VANTORIS18_DOC.INI"), "Servidor = /nada/mysqld.sock\nBanco = vantoris18_doc\nusuario=tesron\n");
    failIn(form, QStringLiteral("Q-0152-00011"), QStringLiteral("Form_Load"));
    ASSERT_EQ(ui->messages.size(), 1);
    // The recorded failure has to exist before it is passed on, because the longer message is
    // built from it.
    ASSERT_NE(db::lastOpenFailure(), nullptr);
    EXPECT_EQ(ui->messages[0].text, mensagemErroSemRegistro(QStringLiteral("Q-0152-00011"), QStringLiteral("Form_Load"), db::lastOpenFailure()));
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("(O BANCO DE DADOS DA CONEXÃO VANTORIS_DOC NÃO O GRAVOU): A CONEXÃO VANTORIS_DOC (ARQUIVO ") +
                                              iniFolder() + QStringLiteral("/VANTORIS18_DOC.INI) NÃO FOI ABERTA: O SERVIDOR /nada/mysqld.sock NÃO FOI ALCANÇADO")))
        << ui->messages[0].text.toStdString();
}

// A reported failure ends the program as failed, whether or not its register was written.
TEST_F(ErrorReporterTest, AReportedFailureEndsWithAFailureStatus) {
    signedIn();
    fake::TELA_TESTE form;
    failIn(form, QStringLiteral("Q-0152-00012"), QStringLiteral("Form_Load"));
    EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
    // Reset by hand, so that the second check cannot pass on the status left by the first failure.
    ui->exitStatus = 0;
    sql(D, QStringLiteral("DROP TABLE VANTORIS_ERRO_RELDETALHE"));
    // The register cannot be written now, and the program must still end with the failure status.
    failIn(form, QStringLiteral("Q-0152-00013"), QStringLiteral("Form_Load"));
    EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
}

TEST_F(ErrorReporterTest, NestedTrapsReportOnceUnderTheInnerProcedure) {
    signedIn();
    fake::TELA_TESTE form;
    // The inner procedure has a trap of its own, which reports and throws ProgramEnded. The outer
    // trap must let that through; treating it as one more failure would register the same fault
    // again under BTOK_Click.
    EXPECT_THROW(form.trap(QStringLiteral("Q-0152-00001"), QStringLiteral("BTOK_Click"),
                           [&] { form.fail(QStringLiteral("Q-0152-00002"), QStringLiteral("CARREGAR_GRID")); }),
                 ui::ProgramEnded);
    EXPECT_EQ(count(D, QStringLiteral("VANTORIS_ERRO")), 1);
    EXPECT_EQ(reg(QStringLiteral("COD_ERRO, ERRO"), QStringLiteral("1=1")), QStringLiteral("Q-0152-00002|CARREGAR_GRID"));
    // Two messages are one report; four would mean that both traps had reported.
    EXPECT_EQ(ui->messages.size(), 2);
}

TEST_F(ErrorReporterTest, TwoWorkstationsMeetingTheSameCodeShareOneOpenRow) {
    signedIn();
    fake::TELA_TESTE form;
    // The first failure opens the row. The direct insert that follows plays the other workstation,
    // and the database itself refuses a second open row for this code, so the sharing does not
    // depend on the reporter alone.
    failIn(form, QStringLiteral("Q-0152-00012"), QStringLiteral("Form_Load"));
    // The other workstation's insert of the same open code is counted into the same row.
    EXPECT_THROW(sql(D, QStringLiteral("INSERT INTO VANTORIS_ERRO (COD_ERRO, SPK, SIT_REG) VALUES ('Q-0152-00012', 975, 'E')")), std::exception);
    failIn(form, QStringLiteral("Q-0152-00012"), QStringLiteral("Form_Load"));
    // COUNT 1 and QTDE 2 show that the refused insert left no row and that the repeated failure
    // was counted into the existing one.
    EXPECT_EQ(reg(QStringLiteral("COUNT(*), MAX(QTDE)"), QStringLiteral("COD_ERRO = 'Q-0152-00012'")), QStringLiteral("1|2"));
}

} // namespace

#include "ErrorReporterTest.moc"
