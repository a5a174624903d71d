// The report forced at sign-in while an earlier access of the user on this computer is
// still open: the way back in after a crash or a power cut.
#include "app/ABERTURA_SENHA.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Accounts.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "base/RuntimeError.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tools/support/SIS_FRMRCFI_LOG.h"

#include <QStackedWidget>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString DOC = QStringLiteral("VANTORIS_DOC");
const QString LOG = QStringLiteral("VANTORIS_LOG");
// The screen is looked up and compared by this registered name: Forms::loaded finds the form with
// it and modelessForms records it.
const QString kForm = QStringLiteral("SIS_FRMRCFI_LOG");

// Every test starts with one access of user 1 still open, so signInLocked meets the block instead
// of the main window. The other helpers build on that state: openAccess adds more open rows,
// chooseStep walks the process tree, and openRows tells how many accesses a filing left open.
class ForcedReportTest : public ScreenTest {
protected:
    void prepare() override {
        // Nobody signed in yet: the test signs in through the dialog.
        login::clear();
        // There is no WHERE, so every access row gets the same date and no test depends on what
        // the demo data holds there.
        sql(V, QStringLiteral("UPDATE SISINI_ACESSO SET DT_ATUA = '2026-12-10'"));
        // Only the report this test files.
        sql(V, QStringLiteral("DELETE FROM VANTORIS_RCFI"));
        // Left open by a crash on this computer yesterday.
        openAccess(1, QStringLiteral("ESTACAO01"), QStringLiteral("VANTORIS"), 15);
    }
    // Inserts a row in state 'E', the state openRows counts, with no closing date. A filing turns
    // such a row into 'F' and fills DT_FECHA and HR_FECHA.
    void openAccess(int cus, const QString& computer, const QString& type, int cms) {
        // The chained calls fill %1 and %2 in turn. The two texts go in through one call, so that
        // a percent sign in the first could not be taken for the place of the second.
        sql(LOG, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                                "VALUES (%1, %2, '%3', '%4', '2026-12-18', '17:00:00', 'E')").arg(cus).arg(cms).arg(computer, type));
    }
    // Signs in as TESTE and returns the screen the dialog handed over to.
    SIS_FRMRCFI_LOG& signInLocked() {
        auto& d = ui::Forms::get<ABERTURA_SENHA>();
        d.TXTUSUARIO->setText(QStringLiteral("TESTE"));
        d.TXTSENHA->setText(QStringLiteral("1234"));
        // The handler is called directly and runs to its end, so the report screen has to be
        // loaded by the time it returns.
        d.BtOK_Click();
        auto* f = qobject_cast<SIS_FRMRCFI_LOG*>(ui::Forms::loaded(kForm));
        // The cast gives null both when no form of that name is loaded and when it is of another
        // class, so one check covers both. It throws because the ASSERT macros need a function
        // that returns void.
        if (!f) throw std::runtime_error("the report screen was not shown");
        return *f;
    }
    // The picks must go from the top down: each level fills the list below it, and a new choice
    // higher up empties the ones beneath. This path ends on the step with code 9921.
    static void chooseStep(SIS_FRMRCFI_LOG& f) {
        f.CMBDOC_AST->pick(QStringLiteral("SISTEMA"));
        f.CMBDOC_TOPICO->pick(QStringLiteral("ACESSO AO SISTEMA"));
        f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("ACESSO AO SISTEMA VANTORIS - TESSIRONDO"));
        f.CMBPROCESSOS->pick(QStringLiteral("ACESSO-IDENTIFICAR O USUARIO"));
    }
    int openRows(int cus) { return count(LOG, QStringLiteral("VANTORIS_LOG"), QStringLiteral("SIT_REG = 'E' AND CUS = %1").arg(cus)); }
    // Goes by the names of the shown forms, so the main window itself is never touched here.
    bool mainShown() const { return ui->shownForms.contains(QStringLiteral("ABERTURA")); }
};

TEST_F(ForcedReportTest, SignInHandsOverToTheScreenOpenOnTheModulesProcessTree) {
    auto& f = signInLocked();
    // Stops the test here when no message came, since the next check reads the last one.
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO")));
    // The whole list is compared, which also proves that the screen was opened once and no other
    // modeless form came with it.
    EXPECT_EQ(ui->modelessForms, QStringList{kForm});
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("RELATORIO COMUNICACAO FUNCIONARIO INTERNO -COM O SISTEMA VANTORIS"));
    EXPECT_EQ(f.LBLCUS->Caption(), QStringLiteral("1"));
    EXPECT_EQ(f.LBLcMS->Caption(), QStringLiteral("15"));
    EXPECT_EQ(f.LBLFORMULARIO->Caption(), QStringLiteral("RCFI LOG"));
    EXPECT_EQ(f.LBLPROCESSO->Caption(), QStringLiteral("INICIAR"));
    EXPECT_EQ(f.LBLSELECAO->Caption(), QStringLiteral("RCFI LOG - LIBERAÇÃO DO ACESSO AO SISTEMA"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("48301"));
    // This is the screen's own code. It stands only until a step is chosen, when the step's code
    // takes its place.
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("2023"));
    EXPECT_EQ(f.LBLSEL->Caption(), QStringLiteral("RCFI LOG-INFORMAR O PROCESSO INTERROMPIDO"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), SIS_FRMRCFI_LOG::kAjuda);
    // The caption holds this word until the report is stored; then it shows the number of the row.
    EXPECT_EQ(f.LBLRCFI->Caption(), QStringLiteral("NOVO"));
    EXPECT_EQ(g::TELAABERTA, QStringLiteral("NÃO"));
    EXPECT_TRUE(g::FORMULARIO_ATUAL.isEmpty());
    // Only the subjects of this module, by name; only the tree's first level and Sair in reach.
    EXPECT_EQ(items(f.CMBDOC_AST), (QStringList{QStringLiteral("CONTROLE DE QUALIDADE"), QStringLiteral("SISTEMA"),
                                                QStringLiteral("SUPORTE AO USUARIO")}));
    EXPECT_TRUE(f.TABGERAL->TabVisible(0));
    // The two hidden tabs come one after the other: tab 1 when a step is chosen, tab 2 when the
    // detail has text.
    EXPECT_FALSE(f.TABGERAL->TabVisible(1));
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.TABGERAL->Tab(), 0);
    EXPECT_TRUE(shown(f, f.FRAASSUNTO));
    EXPECT_FALSE(shown(f, f.FRATOPICO));
    EXPECT_TRUE(shown(f, f.BtSair));
    EXPECT_FALSE(shown(f, f.BTCONFIRMAR));
    EXPECT_FALSE(shown(f, f.BTCANCELAR));
    // The priority that gets stored when the user touches none of the options.
    EXPECT_TRUE(f.OPTPRI_BAIXA->Value());
    EXPECT_EQ(f.TXTDETALHE_ASSUNTO->MaxLength(), 255);
}

// Leaving must not count as filing: even with the step and the detail filled in, the table stays
// empty and the access stays open, which is why the second sign-in is blocked just like the first.
TEST_F(ForcedReportTest, SairWritesNothingAndTheNextSignInAsksAgain) {
    auto& f = signInLocked();
    chooseStep(f);
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Queda de energia"));
    // The end of the program reaches the test as an exception; it has to be caught here for the
    // checks after it to run.
    EXPECT_THROW(f.BtSair_Click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI")), 0);
    EXPECT_EQ(openRows(1), 1);

    // Stands in for starting the program anew: the old forms go first, then what was recorded, so
    // that the lists checked below hold the second sign-in alone.
    ui::Forms::unloadAll();
    ui->clear();
    ui->ended = false;
    signInLocked();
    EXPECT_EQ(ui->modelessForms, QStringList{kForm});
    EXPECT_FALSE(mainShown());
}

// Walks the screen through its gates in order (step, detail, declaration, Confirmar) and then
// checks the three results of a filing: the stored report, the closed accesses and a normal
// sign-in afterwards.
TEST_F(ForcedReportTest, FilingStoresTheReportReleasesEveryOpenAccessAndTheNextSignInGoesOn) {
    // With the row from prepare, user 1 now has two open accesses that differ in computer, type
    // and module. The next row shares computer, type and module with the first but belongs to user
    // 2, so only a release that goes by user gives the counts expected below.
    openAccess(1, QStringLiteral("ESTACAO07"), QStringLiteral("PRENOTA"), 7);
    openAccess(2, QStringLiteral("ESTACAO01"), QStringLiteral("VANTORIS"), 15);
    auto& f = signInLocked();
    chooseStep(f);
    // The step's code replaces the screen's own and the report's tab comes forward.
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("9921"));
    EXPECT_TRUE(shown(f, f.LBLPKE));
    EXPECT_TRUE(f.TABGERAL->TabVisible(1));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);
    EXPECT_TRUE(shown(f, f.FRASOLICITA));
    // Choosing the step is not enough for the declaration's tab; that waits for the detail.
    EXPECT_FALSE(f.TABGERAL->TabVisible(2));

    // The apostrophe, the double quotes and the accents would break a statement built without
    // escaping, or come back changed from a wrong character set.
    const QString detail = QStringLiteral("Queda de energia às 16:58; o D'Ávila \"reiniciou\" a estação.");
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, detail);
    EXPECT_EQ(f.TXTDETALHE_ASSUNTO->Text(), detail);   // typed case and punctuation kept
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    EXPECT_TRUE(shown(f, f.FRASOLUCAO));
    // The declaration is visible but not ticked yet, and Confirmar waits for the tick.
    EXPECT_FALSE(shown(f, f.BTCONFIRMAR));
    f.CHKVER->click();
    EXPECT_TRUE(shown(f, f.BTCONFIRMAR));
    // Differs from the default BAIXA, so the stored 'ALTA' proves that the choice was read.
    f.OPTPRI_ALTA->click();

    // Fixed before Confirmar because the report's issue time and the closing time of the accesses
    // are both compared with it to the second.
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(9, 31, 5)));
    // Drops the blocking message of the sign-in, so that the thank-you message is the only one
    // counted.
    ui->clear();
    EXPECT_THROW(f.BTCONFIRMAR_Click(), ui::ProgramEnded);
    EXPECT_TRUE(ui->ended);

    ASSERT_EQ(count(V, QStringLiteral("VANTORIS_RCFI")), 1);
    // The table was emptied in prepare and holds one row now, so no condition is needed to find
    // its number.
    const QString nr = one(V, QStringLiteral("SELECT RCFI FROM VANTORIS_RCFI")).toString();
    // All the fields are tested in one condition: the count is 1 only if the same row carries
    // every value. The detail is read separately below, since its apostrophe would end the quoted
    // text here.
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI"),
                    QStringLiteral("IDtRCFI = 4 AND CMS = 15 AND CFS = 483 AND PKE = 9921 AND PRI = 'ALTA' AND TITULO_RCFI = 'LOG ABERTO' "
                                   "AND CUS = 1 AND DT_EM = '2026-12-19' AND HR_EM = '09:31:05' AND SPK = 970 AND SIT_REG = 'E'")),
              1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT DETALHE_RCFI FROM VANTORIS_RCFI")).toString(), detail);
    EXPECT_EQ(f.LBLRCFI->Caption(), nr);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().title, SIS_FRMRCFI_LOG::kTituloAgradecimento);
    EXPECT_EQ(ui->last().icon(), ui::vbInformation);
    EXPECT_EQ(ui->last().text,
              QStringLiteral("Muito Obrigado Por Utilizar o RCFI , O Seu Registro e Muito Importante para o Aprimoramento do Sistema,"
                             "Anote o Seu Protocolo >>> ") + nr +
                  QStringLiteral("- A Sua Solicitação Foi Encaminhada a Equipe de Suporte Técnico VANTORIS,Desejando Acompanhar o "
                                 "Processo Utilize o Formulario RCFI"));
    // Every open row of the user, of any type, computer and module; nobody else's.
    EXPECT_EQ(openRows(1), 0);
    // Both rows of user 1 were closed at the same instant as the report was issued: the one on
    // ESTACAO01 and the one on ESTACAO07.
    EXPECT_EQ(count(LOG, QStringLiteral("VANTORIS_LOG"),
                    QStringLiteral("CUS = 1 AND SIT_REG = 'F' AND DT_FECHA = '2026-12-19' AND HR_FECHA = '09:31:05'")), 2);
    EXPECT_EQ(openRows(2), 1);

    ui::Forms::unloadAll();
    ui->clear();
    ui->ended = false;
    auto& d = ui::Forms::get<ABERTURA_SENHA>();
    d.TXTUSUARIO->setText(QStringLiteral("TESTE"));
    d.TXTSENHA->setText(QStringLiteral("1234"));
    d.BtOK_Click();
    EXPECT_TRUE(mainShown());
    EXPECT_TRUE(ui->modelessForms.isEmpty());
    // The count was 0 after the filing; this one row is the access that the new sign-in opened for
    // itself.
    EXPECT_EQ(openRows(1), 1);
}

// The two required entries are spoiled one at a time. The step is missing while the detail is
// there, then the detail is missing while the step is there, so each message can come only from
// its own check.
TEST_F(ForcedReportTest, AReportWithoutItsStepOrItsDetailIsRefused) {
    auto& f = signInLocked();
    chooseStep(f);
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Reiniciou"));
    f.CHKVER->click();
    // Another procedure empties the step, and leaves the tabs and Confirmar as they were.
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("ATUALIZAÇÃO DE SENHA DE ACESSO"));
    EXPECT_TRUE(f.LBLPKE->Caption().isEmpty());
    EXPECT_TRUE(shown(f, f.BTCONFIRMAR));
    ui->clear();
    // This call returns instead of throwing: a refused filing keeps the program running so that
    // the user can complete the report.
    f.BTCONFIRMAR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Informação Obrigatoria Ausente !! Processo do Sistema !! não Foi Informado * Informação "
                                              "Obrigatorio!,Por Favor Informe a Informação Solicitada"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Validação-Ausencia de Informação - Anote o cISS .: 001 - Usuario"));
    // A refusal brings forward the tab of the missing entry: 0 for the step here, 1 for the detail
    // further down.
    EXPECT_EQ(f.TABGERAL->Tab(), 0);

    // The step again, the detail typed and erased: the declaration is asked for again.
    f.CMBPROCESSOS->pick(QStringLiteral("SENHA-ATUALIZAR A SENHA DE ACESSO"));
    EXPECT_EQ(f.LBLPKE->Caption(), QStringLiteral("2033"));
    f.TXTDETALHE_ASSUNTO->setText_(QString());
    EXPECT_FALSE(shown(f, f.BTCONFIRMAR));
    // Emptying the detail also takes back the tick, so an earlier declaration does not cover a
    // text typed later.
    EXPECT_EQ(f.CHKVER->Value(), 0);
    // The first click brings Confirmar back and the second leaves it there with the box unticked.
    // The refusal that follows is then about the detail, not about the tick.
    f.CHKVER->click();
    f.CHKVER->click();   // ticked and unticked: Confirmar stays
    EXPECT_TRUE(shown(f, f.BTCONFIRMAR));
    ui->clear();
    f.BTCONFIRMAR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("Informação Obrigatoria Ausente !! Detalhe do RCFI !! não Foi Informado * Informação "
                                              "Obrigatoria!,Por Favor Informe a Informação Solicitada"));
    EXPECT_EQ(ui->last().title, QStringLiteral("Erro de Validação - Anote o Erro .: 001 - Usuario"));
    EXPECT_EQ(f.TABGERAL->Tab(), 1);

    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI")), 0);
    EXPECT_EQ(openRows(1), 1);
}

// Follows the tree through three changes: a pick with no text, a change of subject after a full
// path, and a procedure that has no steps.
TEST_F(ForcedReportTest, TheTreeHidesDeeperLevelsAndEmptiesTheirChoices) {
    auto& f = signInLocked();
    // A pick on a list whose text was emptied does nothing at all.
    f.CMBDOC_AST->setText_(QString());
    f.CMBDOC_AST->Click();
    EXPECT_FALSE(shown(f, f.FRATOPICO));
    // The one message is still the block from the sign-in; the empty pick added none.
    EXPECT_EQ(ui->messages.size(), 1);

    chooseStep(f);
    EXPECT_EQ(f.LBLAST->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.LBLTOP->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.LBLTPPAST->Caption(), QStringLiteral("99715"));
    EXPECT_EQ(items(f.CMBDOC_TOPICO), (QStringList{QStringLiteral("ACESSO AO SISTEMA"), QStringLiteral("TELA PRINCIPAL")}));
    // Any text will do. It makes the declaration's tab appear, without which the check that it
    // survives a change of subject would prove nothing.
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("x"));

    // A new subject withdraws the report's tab, not the declaration's, and empties the choices
    // below it: they belonged to the old subject.
    f.CMBDOC_AST->pick(QStringLiteral("CONTROLE DE QUALIDADE"));
    EXPECT_FALSE(f.TABGERAL->TabVisible(1));
    EXPECT_TRUE(f.TABGERAL->TabVisible(2));
    EXPECT_EQ(f.LBLAST->Caption(), QStringLiteral("1"));
    EXPECT_FALSE(shown(f, f.LBLAST));
    // The name is printed because all three labels share this line, and a failure would not tell
    // which one kept its code.
    for (ui::Label* l : {f.LBLTOP, f.LBLTPPAST, f.LBLPKE}) EXPECT_TRUE(l->Caption().isEmpty()) << l->objectName().toStdString();
    EXPECT_TRUE(f.CMBDOC_PROCEDIMENTO->Text().isEmpty());
    EXPECT_TRUE(f.CMBPROCESSOS->Text().isEmpty());
    EXPECT_TRUE(shown(f, f.FRATOPICO));
    EXPECT_FALSE(shown(f, f.FRAPROCEDIMENTO));
    EXPECT_FALSE(shown(f, f.FRAPROCESSOS));
    EXPECT_EQ(items(f.CMBDOC_TOPICO), (QStringList{QStringLiteral("INSPEÇÃO DE SERVIÇO"), QStringLiteral("PRODUTOS")}));

    f.CMBDOC_TOPICO->pick(QStringLiteral("INSPEÇÃO DE SERVIÇO"));
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("VELDO - CONTROLE DE QUALIDADE DE ORDEM DE SERVIÇO"));
    EXPECT_EQ(items(f.CMBPROCESSOS).size(), 4);
    // The steps are listed but none is picked yet, and only a picked step sets the code.
    EXPECT_TRUE(f.LBLPKE->Caption().isEmpty());

    // A procedure without documented steps says so and leaves the step list empty.
    f.CMBDOC_AST->pick(QStringLiteral("SISTEMA"));
    f.CMBDOC_TOPICO->pick(QStringLiteral("TELA PRINCIPAL"));
    // Leaves the message about the missing steps as the only text recorded.
    ui->clear();
    f.CMBDOC_PROCEDIMENTO->pick(QStringLiteral("FORMULARIOS DO SISTEMA VANTORIS - TESSIRONDO"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("NÃO FOI LOCALIZADO NENHUM REGISTRO ,ATRAVES DA BUSCA SELECIONADA")});
    EXPECT_EQ(f.CMBPROCESSOS->ListCount(), 0);
}

TEST_F(ForcedReportTest, TheDetailKeeps255CharactersAndStoresThemWhole) {
    auto& f = signInLocked();
    chooseStep(f);
    // Five characters and then 300 z, 305 in all, so 255 are kept: the first five and 250 z. The
    // accents take two bytes each in UTF-8, so a limit counted in bytes would cut the text
    // shorter.
    const QString longText = QStringLiteral("Ação'") + QString(300, QLatin1Char('z'));
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, longText);
    EXPECT_EQ(f.TXTDETALHE_ASSUNTO->Text(), longText.left(255));
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("\r"));   // nor a new line past the limit
    EXPECT_EQ(f.TXTDETALHE_ASSUNTO->Text().size(), 255);
    f.CHKVER->click();
    EXPECT_THROW(f.BTCONFIRMAR_Click(), ui::ProgramEnded);
    EXPECT_EQ(one(V, QStringLiteral("SELECT DETALHE_RCFI FROM VANTORIS_RCFI")).toString(), longText.left(255));
    // No priority was clicked in this test, so the default is what was stored.
    EXPECT_EQ(one(V, QStringLiteral("SELECT PRI FROM VANTORIS_RCFI")).toString(), QStringLiteral("BAIXA"));
}

// Nothing of a filing stays when a part of it fails: the error is reported, the report is
// not stored and the access stays open, so the next sign-in asks again.
TEST_F(ForcedReportTest, AFailedFilingLeavesNeitherTheReportNorAReleasedAccess) {
    auto& f = signInLocked();
    chooseStep(f);
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Queda"));
    f.CHKVER->click();
    // Refuses every UPDATE on the log while the report's INSERT, in another database, still
    // passes. The filing therefore fails at the release, after which the report must not remain
    // either. It is created after the sign-in, which thus runs without it.
    sql(LOG, QStringLiteral("CREATE TRIGGER recusa BEFORE UPDATE ON VANTORIS_LOG FOR EACH ROW "
                            "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'recusado'"));
    ui->clear();
    // The program ends after a failed filing as it does after a good one, so the exception alone
    // says nothing about success; the tables do.
    EXPECT_THROW(f.BTCONFIRMAR_Click(), ui::ProgramEnded);
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI")), 0);
    EXPECT_EQ(openRows(1), 1);
    // The error's own row stays although the filing was undone.
    EXPECT_EQ(count(DOC, QStringLiteral("VANTORIS_ERRO"), QStringLiteral("COD_ERRO = 'S-0483-00004' AND ERRO = 'GRAVAR_RCFI'")), 1);
}

// An access log reached as another user (or on another server) is released in a transaction
// of its own, right after the report's.
TEST_F(ForcedReportTest, AnAccessLogReachedAsAnotherUserIsReleasedToo) {
    // The name is derived from the test's own client user, so it stays tied to this test database.
    const QString user = m_db->clientUser() + QStringLiteral("_log");
    const QString password = db::newPassword();
    db::setUserPassword(TestDatabase::admin(), user, password);
    // The list names the log's database alone, so through this user the report's table is not
    // offered and the two writes need separate connections.
    db::grantClientRights(TestDatabase::admin(), user, {dbName(LOG)});
    // From here on the log is reached with the new user's name and password, while the other
    // databases have no entry in this map. It has to be written before the sign-in that uses it.
    db::writeIniFiles(iniFolder(), TestDatabase::socket(), user, password, {{LOG, dbName(LOG)}});
    // The demo's own errors aside, none is registered.
    const int errors = count(DOC, QStringLiteral("VANTORIS_ERRO"));
    auto& f = signInLocked();
    chooseStep(f);
    ui::sendKeys(f.TXTDETALHE_ASSUNTO, QStringLiteral("Queda"));
    f.CHKVER->click();
    EXPECT_THROW(f.BTCONFIRMAR_Click(), ui::ProgramEnded);
    // The connections opened as the extra user are closed before that user is dropped.
    db::resetConnections();
    db::dropUser(TestDatabase::admin(), user);
    EXPECT_EQ(count(V, QStringLiteral("VANTORIS_RCFI")), 1);
    EXPECT_EQ(openRows(1), 0);
    // Compared with the count taken before the sign-in, so an error registered anywhere on the way
    // would show, even if the filing itself had succeeded.
    EXPECT_EQ(count(DOC, QStringLiteral("VANTORIS_ERRO")), errors);
}

} // namespace
