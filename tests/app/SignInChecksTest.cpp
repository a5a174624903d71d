/*
 * Calls the sign-in checks directly, without the dialog, on top of the demo data. Tests insert the
 * rows they need, call a check, then compare its return value and the messages that the shared ui
 * object recorded. Table-driven tests clear those messages before each case, so a count of one
 * speaks for that case alone. The failure counter takes its times as arguments, which lets the
 * waits be tested without sleeping. The hashing test uses no database.
 */
#include "app/SignInChecks.h"
#include "tests/support/TestDay.h"
#include "db/Connection.h"
#include "tests/support/DbTest.h"

using namespace testing_support;
using namespace signin;

namespace {

// Compared in full, so the leading blank is part of the text. A refusal for module 15 shows the
// first text, one for module 7 the second.
const QString kVizor = QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO VIZOR-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");
const QString kMorvan = QStringLiteral(" ACESSO NÃO PERMITIDO AO MODULO MORVAN-VERIFIQUE O SEU MODELO DE ACESSO COM O SUPERVISOR DO SISTEMA");

// Gives each test the demo rows before its own are added: user 1 and workstation 1 exist already,
// so new rows take other codes.
class SignInChecksTest : public DbTest {
protected:
    // Set in the constructor because gtest runs it before SetUp, so the kind is already chosen
    // when DbTest::SetUp starts.
    SignInChecksTest() { m_setKind = DbSet::Kind::Demo; }
    void SetUp() override {
        DbTest::SetUp();
        loadDemo();
    }
    // Inserts one sign-in row, storing the hash of the password. A null morvan writes SQL NULL,
    // while an empty string would write ''. The default sit 'E' makes the row active; 'X' makes it
    // inactive.
    void addUser(int cus, const QString& login, const QString& password, const QString& morvan, const QString& sit = QStringLiteral("E")) {
        // The first arg fills %1 alone; the second call fills %2 to %5 in one pass, so a percent
        // sign inside a login or hash is not taken for a placeholder. The doubled apostrophe keeps
        // a login such as O'HARA inside its SQL literal.
        sql(QStringLiteral("VANTORIS"), QStringLiteral("INSERT INTO SISINI_ACESSO (CUS, USUARIO, ACESSO, P_MORVAN, SIT_REG) VALUES (%1, '%2', '%3', %4, '%5')")
                                          .arg(cus).arg(QString(login).replace(QLatin1Char('\''), QStringLiteral("''")), hashPassword(password), morvan.isNull() ? QStringLiteral("NULL") : QLatin1Char('\'') + morvan + QLatin1Char('\''), sit));
    }
};

// Runs name, password and module through VALIDAR_ACESSO, which returns the user code on success
// and 0 on refusal. An empty message in a case means that nothing may be shown.
TEST_F(SignInChecksTest, AccessRefusalsAndSuccess) {
    addUser(30, QStringLiteral("O'HARA"), QStringLiteral("p'w\\%"), QStringLiteral("S"));
    // The null P_MORVAN is what shuts NULO out of module 15, where O'HARA, with 'S', gets in as
    // user 30. NULL therefore counts as no permission.
    addUser(31, QStringLiteral("NULO"), QStringLiteral("x"), QString());
    addUser(32, QStringLiteral("INATIVO"), QStringLiteral("x"), QStringLiteral("S"), QStringLiteral("X"));
    struct Case { QString login, password; int module; int cus; QString message, title; };
    // Blanks around a password are dropped, so "  1234 " signs in like "1234". A wrong password,
    // an unknown name and an inactive row give the same text, which does not tell which of them it
    // was. SEMMODULO is refused for 15 and 7 but passes for 2033 as user 2. The last name, full of
    // quotes, is looked up as plain text and found nowhere.
    const Case cases[] = {
        {QStringLiteral("TESTE"), QStringLiteral("1234"), 15, 1, QString(), QString()},
        {QStringLiteral("TESTE"), QStringLiteral("  1234 "), 15, 1, QString(), QString()},
        {QStringLiteral("TESTE"), QStringLiteral("12345"), 15, 0, kAccessDenied, QStringLiteral("ATENÇÃO")},
        {QStringLiteral("NINGUEM"), QStringLiteral("1234"), 15, 0, kAccessDenied, QStringLiteral("ATENÇÃO")},
        {QStringLiteral("INATIVO"), QStringLiteral("x"), 15, 0, kAccessDenied, QStringLiteral("ATENÇÃO")},
        {QStringLiteral("SEMMODULO"), QStringLiteral("1234"), 15, 0, kVizor, ui::kAppTitle},
        {QStringLiteral("SEMMODULO"), QStringLiteral("1234"), 7, 0, kMorvan, ui::kAppTitle},
        {QStringLiteral("SEMMODULO"), QStringLiteral("1234"), 2033, 2, QString(), QString()},
        {QStringLiteral("NULO"), QStringLiteral("x"), 15, 0, kVizor, ui::kAppTitle},
        {QStringLiteral("O'HARA"), QStringLiteral("p'w\\%"), 15, 30, QString(), QString()},
        {QStringLiteral("' OR '1'='1"), QStringLiteral("' OR '1'='1"), 15, 0, kAccessDenied, QStringLiteral("ATENÇÃO")},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_EQ(VALIDAR_ACESSO(c.login, c.password, c.module), c.cus) << c.login.toStdString();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(ui->messages.isEmpty());
        } else {
            // An ASSERT, because last() is read next and needs a message to be there. Its failure
            // leaves the test, so later cases are not run.
            ASSERT_EQ(ui->messages.size(), 1);
            EXPECT_EQ(ui->last().text, c.message);
            EXPECT_EQ(ui->last().title, c.title);
        }
    }
}

TEST_F(SignInChecksTest, ConnectionFailureIsReported) {
    // The server setting now names a socket under /nada, so the check cannot connect. It must then
    // answer 0 with one message instead of throwing.
    writeIni(QStringLiteral("VANTORIS18.INI"), "Servidor = /nada/mysqld.sock\n");
    EXPECT_EQ(VALIDAR_ACESSO(QStringLiteral("TESTE"), QStringLiteral("1234"), 15), 0);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, kConnectionFailed);
    // The date lookup also survives the lost connection and gives an empty string, the same answer
    // as for an unknown user.
    EXPECT_EQ(OBTER_DATA_SENHA(1), QString());
}

// The type in IDtCUVNT decides what is compared: 1 the user, 2 the department, 3 the sector. Type
// 4 and NULL admit without a permission row.
TEST_F(SignInChecksTest, WorkstationTypes) {
    const QString V = QStringLiteral("VANTORIS");
    // PC 15 is of type 1 but gets no permission row, unlike PC 11. PC 17 is made inactive, so that
    // it can be told apart from PC 999, which has no row at all.
    sql(V, QStringLiteral(
        "INSERT INTO VANTORIS_COMPUTADOR (cCUVNT, COMPUTADOR, IDtCUVNT) VALUES (11,'PC-U',1),(12,'PC-D',2),(13,'PC-S',3),(14,'PC-4',4),(15,'PC-UX',1),(16,'PC-N',NULL),(17,'PC-I',0);"
        "UPDATE VANTORIS_COMPUTADOR SET SIT_REG='X' WHERE cCUVNT=17;"
        "INSERT INTO VANTORIS_COMPUTADOR_PERMISSAO_USUARIO (cCUVNT, CUS) VALUES (11, 1);"
        "INSERT INTO VANTORIS_COMPUTADOR_PERMISSAO_DEPTO (cCUVNT, DOE) VALUES (12, 10);"
        "INSERT INTO VANTORIS_COMPUTADOR_PERMISSAO_DEPTO_SETOR (cCUVNT, SETOR) VALUES (13, 100);"));
    const QString pre = QStringLiteral("POR MOTIVO DE SEGURANCA - CTRL PC - O SEU USUARIO , ");
    const QString post = QStringLiteral(" NÃO ESTA HABILITADO A USAR ESTE PC ,VERIFIQUE A SUA CONFIGURAÇÃO DE SEGURANÇA PARA PODER ACESSAR ESTE PC");
    struct Case { int cus, pc, setor, doe; bool ok; QString message; };
    // PC 12 allows department 10, so 10 passes and 11 is refused; PC 13 allows sector 100, so 101
    // is refused. The inactive PC 17 and the unknown 999 get the same "not found" text.
    const Case cases[] = {
        {1, 11, 0, 0, true, QString()},
        {2, 11, 0, 0, false, pre + QStringLiteral("-USUARIO-") + post},
        {1, 15, 0, 0, false, QString()},                 // type 1 with no allowed user: refused silently
        {1, 12, 0, 10, true, QString()},
        {1, 12, 0, 11, false, pre + QStringLiteral("DEPTO DO USUARIO") + post},
        {1, 13, 100, 0, true, QString()},
        {1, 13, 101, 0, false, pre + QStringLiteral("SETOR DO USUARIO") + post},
        {1, 14, 0, 0, true, QString()},
        {1, 16, 0, 0, true, QString()},
        {1, 1, 0, 0, true, QString()},
        {1, 17, 0, 0, false, QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO")},
        {1, 999, 0, 0, false, QStringLiteral("Este Computador Não Foi Localizado ,Pelo Sistema ,Verifique Com o Supervisor Do Sistema O Acesso Deste PC,CADADSTRO NÃO LOCALIZADO")},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        EXPECT_EQ(VALIDAR_COMPUTADOR(c.cus, c.pc, c.setor, c.doe), c.ok) << c.pc;
        if (c.message.isEmpty()) EXPECT_TRUE(ui->messages.isEmpty()) << c.pc;
        else {
            ASSERT_EQ(ui->messages.size(), 1) << c.pc;
            EXPECT_EQ(ui->last().text, c.message);
        }
    }
}

// Each lookup is tried on a row that exists, then on missing or incomplete data, where the codes
// come back as 0. Statements that change rows stand after the checks that need them unchanged.
TEST_F(SignInChecksTest, SmallLookups) {
    const QString V = QStringLiteral("VANTORIS");
    EXPECT_EQ(OBTER_CLIENTE_REGISTRADO(15), 1);
    EXPECT_EQ(OBTER_SETOR_USUARIO(1), 100);
    EXPECT_EQ(OBTER_DEPTO_SETOR(100), 10);
    EXPECT_EQ(OBTER_DEPTO_SETOR(555), 0);
    // Both users have a row, yet neither leads to a sector: one has IDtRS 1, the other has cRS 0.
    // Sector 200 exists with a NULL department, which must read as 0 just like the missing sector
    // 555.
    sql(V, QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, cRS, IDtRS, NOME) VALUES (40, 2000, 1, 'CLIENTE'), (41, 0, 3, 'SEM RS');"
                          "INSERT INTO sis_rs_empresa_diretoria_depto_setor (SETOR, NOME_SETOR, DOE) VALUES (200, 'SEM DEPTO', NULL);"));
    EXPECT_EQ(OBTER_SETOR_USUARIO(40), 0);
    EXPECT_EQ(OBTER_SETOR_USUARIO(41), 0);
    EXPECT_EQ(OBTER_DEPTO_SETOR(200), 0);
    // The expected text is read from the same row and formatted by the database, so the test does
    // not depend on the date in the demo data.
    EXPECT_EQ(OBTER_DATA_SENHA(1), ui::Date().toString(QStringLiteral("dd/MM/yyyy")).isEmpty() ? QString() : one(V, QStringLiteral("SELECT DATE_FORMAT(DT_ATUA, '%d/%m/%Y') FROM SISINI_ACESSO WHERE CUS=1")).toString());
    sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = NULL WHERE CUS = 2"));
    EXPECT_EQ(OBTER_DATA_SENHA(2), brToday());   // the scripted clock's today
    // No row gives an empty string, whereas a row with a NULL date gives today; callers can tell
    // the two apart.
    EXPECT_EQ(OBTER_DATA_SENHA(99), QString());
    // Has no WHERE and so makes all registration rows inactive. That is why it comes last: the
    // same call gave 1 at the start.
    sql(V, QStringLiteral("UPDATE VANTORIS_REGCLI SET SIT_REG = 'X'"));
    EXPECT_EQ(OBTER_CLIENTE_REGISTRADO(15), 0);
}

TEST(PasswordHashTest, RoundTripAndNoClearText) {
    // Hashed with blanks around it and verified below without them, so the blanks are dropped
    // before hashing. Case still counts.
    const QString h = hashPassword(QStringLiteral(" segredo "));
    EXPECT_TRUE(h.startsWith(QLatin1String("$argon2id$")));
    EXPECT_FALSE(h.contains(QLatin1String("segredo")));
    EXPECT_TRUE(verifyPassword(h, QStringLiteral("segredo")));
    EXPECT_FALSE(verifyPassword(h, QStringLiteral("SEGREDO")));
    // A stored value that is not a hash matches nothing, not even the identical text, so a
    // password kept in clear cannot sign in.
    EXPECT_FALSE(verifyPassword(QStringLiteral("segredo"), QStringLiteral("segredo")));
    // Two hashes of one password differ, so stored hashes cannot be compared as strings;
    // verifyPassword has to be used.
    EXPECT_NE(hashPassword(QStringLiteral("segredo")), h);   // salted
}

// Only the name as typed signs in: the letters' case aside (the dialog upper-cases every key),
// an accent, a full-width letter or a blank makes another name.
TEST_F(SignInChecksTest, TheNameCountsLetterForLetter) {
    // The two names differ by the accent alone and have different passwords, so landing on the
    // wrong row would show as a wrong code or a false refusal.
    addUser(40, QStringLiteral("JOSÉ"), QStringLiteral("acento"), QStringLiteral("S"));
    addUser(41, QStringLiteral("JOSE"), QStringLiteral("sem"), QStringLiteral("S"));
    struct Case { QString login, password; int cus; };
    // The last two cases cross name and password: JOSE with JOSÉ's password must fail, which
    // proves that the lookup does not fall through to the other row.
    const Case cases[] = {
        {QStringLiteral("TESTE"), QStringLiteral("1234"), 1},
        {QStringLiteral("teste"), QStringLiteral("1234"), 1},
        {QStringLiteral("TÉSTE"), QStringLiteral("1234"), 0},
        {QStringLiteral("ＴＥＳＴＥ"), QStringLiteral("1234"), 0},
        {QStringLiteral("TESTE "), QStringLiteral("1234"), 0},
        {QStringLiteral("TESTE   "), QStringLiteral("1234"), 0},
        {QStringLiteral(" TESTE"), QStringLiteral("1234"), 0},
        {QStringLiteral("JOSÉ"), QStringLiteral("acento"), 40},
        {QStringLiteral("JOSE"), QStringLiteral("sem"), 41},
        {QStringLiteral("JOSE"), QStringLiteral("acento"), 0},
        {QStringLiteral("JOSÉ"), QStringLiteral("sem"), 0},
    };
    for (const auto& c : cases) {
        ui->messages.clear();
        // Starts at None for each case, so a reason left by the previous refusal cannot pass for
        // this one's.
        Refusal why = Refusal::None;
        EXPECT_EQ(VALIDAR_ACESSO(c.login, c.password, 15, &why), c.cus) << c.login.toStdString();
        EXPECT_EQ(why, c.cus ? Refusal::None : Refusal::Credentials) << c.login.toStdString();
        if (!c.cus) EXPECT_EQ(ui->last().text, kAccessDenied);
    }
}

// One active sign-in row per name; an inactive one may share it.
TEST_F(SignInChecksTest, TwoActiveRowsNeverShareAName) {
    // The insert itself fails, so the rule is kept by the database and holds for rows written
    // outside the program too. Lower case does not get round it.
    EXPECT_THROW(addUser(50, QStringLiteral("TESTE"), QStringLiteral("x"), QStringLiteral("S")), std::exception);
    EXPECT_THROW(addUser(51, QStringLiteral("teste"), QStringLiteral("x"), QStringLiteral("S")), std::exception);
    addUser(52, QStringLiteral("TESTE"), QStringLiteral("x"), QStringLiteral("S"), QStringLiteral("X"));
    addUser(53, QStringLiteral("TESTE "), QStringLiteral("x"), QStringLiteral("S"));
    // Rows 1, 52 and 53 all match, because SQL's = here ignores the trailing blank of "TESTE ".
    // The sign-in has to be stricter than this, as the next two calls show.
    EXPECT_EQ(count(QStringLiteral("VANTORIS"), QStringLiteral("SISINI_ACESSO"), QStringLiteral("USUARIO = 'TESTE'")), 3);
    EXPECT_EQ(VALIDAR_ACESSO(QStringLiteral("TESTE"), QStringLiteral("1234"), 15), 1);
    EXPECT_EQ(VALIDAR_ACESSO(QStringLiteral("TESTE "), QStringLiteral("x"), 15), 53);
}

// After five failures of a name on a computer each attempt waits 1, 2, 4 ... at most 30
// seconds after the last one; a success closes the count; each computer counts its own.
TEST_F(SignInChecksTest, RepeatedFailuresWaitLongerEachTime) {
    const QString pc = QStringLiteral("ESTACAO01");
    // All failures are recorded at this one instant, so each expected end of wait is simply t0
    // plus the wait.
    const QDateTime t0(today(), QTime(9, 30, 0));
    // Four failures are still free; the fifth, recorded below, starts the first wait.
    for (int i = 0; i < 4; ++i) recordFailure(QStringLiteral("TESTE"), pc, t0);
    EXPECT_FALSE(retryAfter(QStringLiteral("TESTE"), pc, t0));
    recordFailure(QStringLiteral("TESTE"), pc, t0);
    struct Case { int failures; int wait; };
    // From the fifth failure the wait is 2^(failures - 5) seconds: the ninth gives 16, the tenth
    // would give 32 and is cut to 30.
    const Case cases[] = {{5, 1}, {6, 2}, {7, 4}, {8, 8}, {9, 16}, {10, 30}, {11, 30}, {40, 30}};
    int recorded = 5;
    for (const Case& c : cases) {
        // Adds just the failures still lacking, for instance 29 between 11 and 40. The table must
        // therefore be in ascending order.
        for (; recorded < c.failures; ++recorded) recordFailure(QStringLiteral("TESTE"), pc, t0);
        const auto at = retryAfter(QStringLiteral("TESTE"), pc, t0.addMSecs(999));
        ASSERT_TRUE(at) << c.failures;
        EXPECT_EQ(*at, t0.addSecs(c.wait)) << c.failures;
        // One millisecond before the end still waits, while the end itself is free: the limit is
        // exclusive.
        EXPECT_TRUE(retryAfter(QStringLiteral("TESTE"), pc, t0.addSecs(c.wait - 1).addMSecs(999))) << c.failures;
        EXPECT_FALSE(retryAfter(QStringLiteral("TESTE"), pc, t0.addSecs(c.wait))) << c.failures;
    }
    // The name in another case is the same name, as sign-in takes it: its count, its clearing.
    EXPECT_TRUE(retryAfter(QStringLiteral("teste"), pc, t0.addMSecs(999)));
    EXPECT_TRUE(retryAfter(QStringLiteral("TeStE"), pc, t0.addMSecs(999)));
    // Another name, another computer, and the name with another letter: each its own count.
    EXPECT_FALSE(retryAfter(QStringLiteral("TESTE"), QStringLiteral("ESTACAO07"), t0));
    // A trailing blank makes another name here too, in step with the sign-in, so neither this name
    // nor the accented one is held back by TESTE's failures.
    EXPECT_FALSE(retryAfter(QStringLiteral("TESTE "), pc, t0));
    EXPECT_FALSE(retryAfter(QStringLiteral("TÉSTE"), pc, t0));
    // 29.6 seconds remain and the text says 30: the rest is rounded up, so the user is not told to
    // come back too early.
    EXPECT_EQ(waitMessage(t0.addSecs(30), t0.addMSecs(400)),
              QStringLiteral("MUITAS TENTATIVAS DE ACESSO SEM SUCESSO COM ESTE USUARIO NESTE COMPUTADOR. AGUARDE E TENTE NOVAMENTE "
                             "A PARTIR DAS 09:30:30 (EM 30 SEGUNDOS)"));
    clearFailures(QStringLiteral("Teste"), pc);
    EXPECT_FALSE(retryAfter(QStringLiteral("TESTE"), pc, t0));
    // Failures typed in several cases add up under the one name.
    for (const char* typed : {"teste", "Teste", "tEsTe", "TESTe"}) recordFailure(QString::fromUtf8(typed), pc, t0);
    EXPECT_FALSE(retryAfter(QStringLiteral("TESTE"), pc, t0));
    recordFailure(QStringLiteral("TESTE"), pc, t0);
    EXPECT_TRUE(retryAfter(QStringLiteral("teste"), pc, t0.addMSecs(999)));
    // Clearing marks rows as 'F' and deletes none: the first run of 40 and the second of 5 add up
    // to the 45 counted below, all stamped with t0's time.
    clearFailures(QStringLiteral("TESTE"), pc);
    // The record stays for the support console.
    EXPECT_EQ(count(QStringLiteral("VANTORIS_LOG"), QStringLiteral("VANTORIS_LOG_FALHA"),
                    QStringLiteral("USUARIO = 'TESTE' AND COMPUTADOR = 'ESTACAO01' AND DT_EM = '%1' AND HR_EM = '09:30:00' "
                                   "AND SIT_REG = 'F'").arg(isoToday())),
              45);
}

} // namespace
