// The internal mail: a message written by one user is found, read, archived by the other; a
// deletion leaves every folder; each refused send writes nothing; the party search finds a
// sender by each mode, typed signs matched literally, and the party is stored and shown again.
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Ui.h"
#include "tests/support/DbTest.h"
#include "tests/support/EarlierStates.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tools/mail/Message.h"
#include "tools/mail/SIS_FRMCORREIO.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <atomic>
#include <thread>

using namespace testing_support;

namespace {

// Schema name handed to the one, count and sql helpers for the mail tables; the documented steps
// live in another schema, which a test below names itself.
const QString V = QStringLiteral("VANTORIS");
// The CMBSEL entry that opens composing. The upgraded-site test also looks for it, as proof that
// the procedure list was really filled.
const QString kNova = QStringLiteral("CORREIO-NOVA MENSAGEM");
using F = SIS_FRMCORREIO;

// Fixture for the mail screen. A test signs a user in with as(), takes the form from screen(),
// drives its controls as a user would, and then reads the grid or the SIS_CORREIO row to see what
// came of it.
class MailTest : public DbTest {
protected:
    // Set in the constructor because SetUp comes later. A derived fixture's constructor runs after
    // this one and can still choose another kind.
    MailTest() { m_setKind = DbSet::Kind::Demo; }
    // The base set-up comes first, then the globals are reset, and the sign-in comes last so that
    // the reset cannot undo it.
    void SetUp() override {
        DbTest::SetUp();
        g::resetAll();
        // A site brought forward from a recorded state has its own rows, so the demo's are loaded
        // only when no such state is named.
        if (m_upgradedFrom.isEmpty()) loadDemo();
        as(1, QStringLiteral("TESTE DA QUALIDADE"));
    }
    // Signs in on a fixed day, 2026-06-15, which the stored dates are compared with. A form
    // already loaded for the previous user is unloaded, so call screen() again afterwards and drop
    // any reference taken before.
    void as(qint64 user, const QString& name) {
        signIn(user, QDate(2026, 6, 15)).userName = name;
        if (ui::Forms::isLoaded<F>()) ui::Forms::get<F>().Unload();
    }
    F& screen() { return ui::Forms::get<F>(); }
    // Texts of one grid column from top to bottom. Row 0 holds the headers and is skipped, so a
    // grid with Rows() of 1 gives an empty list.
    static QStringList column(const F& f, int c) {
        QStringList out;
        for (int r = 1; r < f.GRIDCORREIO->Rows(); ++r) out << f.GRIDCORREIO->TextMatrix(r, c);
        return out;
    }
    // A new message to user 2 from the writer himself, subject and text as given.
    F& composing(const QString& kind = mail::kRemetenteUsuario) {
        // The picks follow the screen's own order: the procedure opens the compose panels, the
        // recipient comes next, and the sender is asked for once the recipient is known. Subject
        // and text stay empty for the caller to fill.
        F& f = screen();
        f.CMBSEL->pick(kNova);
        f.CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
        f.CMBTIPO_REMETENTE->pick(kind);
        return f;
    }
    // One column of a message as text, so numbers, dates and strings compare alike. A NULL comes
    // back as <null> and cannot be mistaken for an empty string. The column name is spliced into
    // the statement, so pass a literal.
    QString cell(qint64 nr, const char* col) {
        return one(V, QStringLiteral("SELECT COALESCE(CAST(%1 AS CHAR), '<null>') FROM SIS_CORREIO WHERE NR_MSG = %2").arg(QString::fromLatin1(col)).arg(nr))
            .toString();
    }
    // Takes the highest number as the message just sent, so call it right after the send. On an
    // empty table MAX is NULL and this gives 0.
    qint64 lastMessage() { return one(V, QStringLiteral("SELECT MAX(NR_MSG) FROM SIS_CORREIO")).toLongLong(); }
    // Grid row of a message, or 0 when it is not listed. The list starts at grid row 1, so index 1
    // becomes row 2, and indexOf's -1 for a missing number becomes 0, which is the header row.
    int row(const F& f, qint64 nr) { return int(column(f, F::kColMsg).indexOf(QString::number(nr))) + 1; }
};

// Nothing is picked before the first checks: they show what the screen does by itself on opening
// for user 1. The folders are then picked one after another on the same form.
TEST_F(MailTest, OpensOnTheNewFolderWithItsColoursHelpAndCount) {
    F& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("CORREIO INTERNO DO SISTEMA VANTORIS"));
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("MENSAGEM MOVAS"));
    EXPECT_EQ(f.TABGERAL->Tab(), F::kTabPastas);
    EXPECT_EQ(column(f, F::kColMsg), (QStringList{QStringLiteral("561002"), QStringLiteral("561001")}));   // by EMITENTE's name
    EXPECT_EQ(column(f, F::kColEmitente), (QStringList{QStringLiteral("100% INFORMATICA LTDA"), QStringLiteral("USUARIO SEM MODULO")}));
    EXPECT_EQ(column(f, F::kColSituacao), (QStringList{QStringLiteral("MSG NOVA"), QStringLiteral("MSG NOVA")}));
    EXPECT_EQ(f.GRIDCORREIO->TextMatrix(1, F::kColStatus), QStringLiteral("2-URGENTE"));
    EXPECT_EQ(f.GRIDCORREIO->TextMatrix(2, F::kColHora), QStringLiteral("08:10:00"));
    // CellBackColor answers for the current cell, so the row and column are set before the colour
    // is read.
    f.GRIDCORREIO->setRow(1);
    f.GRIDCORREIO->setCol(F::kColAssunto);
    // Colours are red + 256 * green + 65536 * blue, so this is RGB(128, 255, 255), the colour of
    // the 2-URGENTE row.
    EXPECT_EQ(f.GRIDCORREIO->CellBackColor(), 128 + 256 * 255 + 65536 * 255);
    f.GRIDCORREIO->setRow(2);
    // By the same sum this is RGB(0, 255, 0), so the two rows differ in colour. The column set
    // above still holds.
    EXPECT_EQ(f.GRIDCORREIO->CellBackColor(), 256 * 255);
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("TEM MENSAGEM(S) NOVA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"));
    EXPECT_EQ(f.LBLITENSELECIONADOS->Caption(), QStringLiteral("Foram selecionados >> 2 Items"));
    EXPECT_TRUE(f.BtImp->isVisibleTo(&f));

    // A folder, the message numbers it must list in grid order, and the help text it must show.
    struct Case { const char* folder; QStringList rows; const char* help; };
    const Case cases[] = {
        {"MENSAGEM LIDAS", {QStringLiteral("561003")}, "TEM MENSAGEM(S) LIDA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
        {"MENSAGEM ARQUIVADAS", {QStringLiteral("561004")}, "TEM MENSAGEM(S) ARQUIVADA(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
        {"MENSAGEM PENDENTE", {QStringLiteral("561002"), QStringLiteral("561003"), QStringLiteral("561001")},
         "TEM MENSAGEM(S) PENDENTE(S) PARA VOCE ,PARA LER DE UM DUPLO CLICK NA MENSAGEM E TECLER VER"},
    };
    // Picking a folder refills the list at once. The pending folder joins the new messages 561002
    // and 561001 with the read one 561003, which falls between them because the order is still by
    // the sender's name.
    for (const Case& c : cases) {
        f.CMBOPCAO->pick(QString::fromUtf8(c.folder));
        EXPECT_EQ(column(f, F::kColMsg), c.rows) << c.folder;
        EXPECT_EQ(f.LBLAJUDA->Caption(), QString::fromUtf8(c.help)) << c.folder;
    }
    // The order is picked before the folder, so the next filling of the list uses it. The same
    // four messages then come in another sequence than by name.
    f.CMBORDENAR->pick(QStringLiteral("EMISSÃO"));
    f.CMBOPCAO->pick(QStringLiteral("TODAS MENSAGEM"));
    EXPECT_EQ(column(f, F::kColMsg),
              (QStringList{QStringLiteral("561004"), QStringLiteral("561003"), QStringLiteral("561001"), QStringLiteral("561002")}));
    EXPECT_EQ(column(f, F::kColSituacao).first(), QStringLiteral("MSG LIDA"));   // archived
}

// The folder list keeps its columns in their order, the subject before the situation and the
// writer, and its columns are narrow enough that everything up to the subject is read without
// scrolling sideways; the situation and the writer follow it.
TEST_F(MailTest, TheFolderListShowsTheSubjectInViewBeforeTheSituationAndTheWriter) {
    // Column positions and the viewport's width mean something only after the widget is shown and
    // laid out, hence the show, the refresh and the processed events before anything is measured.
    F& f = screen();
    f.QWidget::show();
    f.GRIDCORREIO->refreshNow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.GRIDCORREIO->isVisible());
    QStringList headers;
    // Row 0 of TextMatrix holds the headers, and column 0 is included here because it carries
    // STATUS.
    for (int c = 0; c < f.GRIDCORREIO->Cols(); ++c) headers << f.GRIDCORREIO->TextMatrix(0, c);
    EXPECT_EQ(headers, (QStringList{QStringLiteral("STATUS"), QStringLiteral("EMITENTE"), QStringLiteral("DATA EMISSÃO"), QStringLiteral("HORA"),
                                    QStringLiteral("ASSUNTO"), QStringLiteral("SITUACÃO"), QStringLiteral("REDATOR"), QStringLiteral("MSG")}));
    // Right edge of a column inside the viewport. The view counts its columns one lower than
    // TextMatrix does, so ASSUNTO, column 4 in the header list, is view column 3. A column
    // starting at 300 and 200 wide ends at 500.
    auto end = [&](int c) { return f.GRIDCORREIO->columnViewportPosition(c - 1) + f.GRIDCORREIO->columnWidth(c - 1); };
    EXPECT_LE(end(F::kColAssunto), f.GRIDCORREIO->viewport()->width());
    // The measure above counts only with the list unscrolled: a scrolled list would shift the
    // subject left and make it fit by accident.
    EXPECT_EQ(f.GRIDCORREIO->horizontalScrollBar()->value(), 0);
    // Scrolled to its end, the list shows the writer and the message number.
    f.GRIDCORREIO->horizontalScrollBar()->setValue(f.GRIDCORREIO->horizontalScrollBar()->maximum());
    // With the next check this proves that the situation, the writer and the number are in view
    // together: the last column ends inside the viewport and the first of the three does not start
    // left of it.
    EXPECT_LE(end(F::kColMsg), f.GRIDCORREIO->viewport()->width());
    EXPECT_GE(f.GRIDCORREIO->columnViewportPosition(F::kColSituacao - 1), 0);
    f.QWidget::hide();
}

// The compose help line asks for what comes next, and the list it names takes the keys: the
// recipient, then the sender once the recipient is chosen, what the sender's tab takes once the
// sender is, and the recipient again when the choice is cleared.
TEST_F(MailTest, TheComposeHelpLineFollowsTheRecipientChoice) {
    // One form goes through the whole dialogue, so each help text is also a check that the
    // previous one was replaced.
    F& f = screen();
    f.QWidget::show();
    f.CMBSEL->pick(kNova);
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE O DESTINATARIO"));
    // Focus is put on the recipient list first, so finding it on the sender list afterwards shows
    // that the pick moved it.
    f.CMBDESTINATARIO->setFocus();
    f.CMBDESTINATARIO->pick(QStringLiteral("USUARIO SEM MODULO"));
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("INFORME O REMENTE DA MENSAGEM"));
    EXPECT_TRUE(f.FRAANOTAR_MSG->isVisibleTo(&f));
    // focusWidget() asked of the form gives its own focus child, even when the window is not the
    // active one, as on a test machine without a window manager.
    EXPECT_EQ(f.focusWidget(), f.CMBTIPO_REMETENTE) << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "none");
    // Once the sender is chosen, the help line asks for what the sender's tab takes.
    const struct { const QString& kind; const char* help; } senders[] = {
        {mail::kRemetenteUsuario, "INFORME O ASSUNTO PRINCIPAL E A MENSAGEM E TECLE SALVAR"},
        {mail::kRemetenteRazao, "SELECIONE O TIPO DE RAZAO E PESQUISE A RAZÃO SOCIAL DO REMENTENTE"},
        {mail::kRemetenteContato, "INFORME OS DADOS DO NOVO CONTATO E A MENSAGEM E TECLE SALVAR"},
    };
    // The sender kinds are picked one over another without cancelling, so the help line must
    // follow a change of mind as well as a first choice.
    for (const auto& c : senders) {
        f.CMBTIPO_REMETENTE->pick(c.kind);
        EXPECT_EQ(f.LBLAJUDA->Caption(), QString::fromUtf8(c.help)) << c.kind.toStdString();
    }
    // Calls the label's click handler directly; it clears the recipient, and the panel for writing
    // the message must go with it.
    f.LBLDESTINATARIO_Click();
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("SELECIONE O DESTINATARIO"));
    EXPECT_FALSE(f.FRAANOTAR_MSG->isVisibleTo(&f));
    EXPECT_EQ(f.focusWidget(), f.CMBDESTINATARIO) << (f.focusWidget() ? f.focusWidget()->objectName().toStdString() : "none");
    f.QWidget::hide();
}

// A site an earlier version made, with the rows of its time, brought forward by today's steps.
class MailOnAnUpgradedSiteTest : public MailTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after MailTest's constructor and replaces the demo kind with an empty set. A non-empty
    // m_upgradedFrom also keeps SetUp from loading the demo. GetParam() can be read here because
    // the framework sets the parameter before it builds the fixture.
    MailOnAnUpgradedSiteTest() {
        m_setKind = DbSet::Kind::Empty;
        m_upgradedFrom = QString::fromLatin1(GetParam());
    }
    // What the mail offers as it opens and in each of its procedures; every box it showed fails
    // the test.
    Lists readMail() {
        // Collects the lists shown on opening under their own names, and those of a procedure
        // under its name as prefix, such as "CORREIO-NOVA MENSAGEM: CMBDESTINATARIO", so that the
        // same list in two procedures does not overwrite itself.
        F& f = screen();
        // The streamed text is evaluated only if the check fails, so last() is not asked of an
        // empty list of boxes.
        EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
        Lists offered = listsOn(f);
        for (const QString& procedure : entriesOf(f.CMBSEL)) {
            f.CMBSEL->pick(procedure);
            const Lists shown = listsOn(f);
            for (auto it = shown.begin(); it != shown.end(); ++it) offered.insert(procedure + QStringLiteral(": ") + it.key(), it.value());
            // Cancelling goes back to the folders, so the next procedure is picked from the same
            // starting point as this one.
            f.BTCANCELAR->click();
        }
        EXPECT_TRUE(ui->messages.isEmpty()) << ui->last().text.toStdString();
        return offered;
    }
};

// The mail lists the procedures and choices a fresh install lists, and shows no box.
TEST_P(MailOnAnUpgradedSiteTest, OffersWhatAFreshInstallOffers) {
    // The upgraded site is read before the fresh install is set up beside it, since the later
    // reading is taken while that one is in place.
    const Lists upgraded = readMail();
    // Guards the comparison below: two sites that both offered nothing would have no differences
    // and would pass.
    EXPECT_TRUE(upgraded.value(QStringLiteral("CMBSEL")).contains(kNova)) << upgraded.value(QStringLiteral("CMBSEL")).join(QLatin1Char('|')).toStdString();
    const FreshInstallBeside fresh;
    // Signing in again unloads the form, so the second reading comes from a newly opened screen
    // and not from lists already filled.
    as(1, QStringLiteral("TESTE DA QUALIDADE"));
    // readMail expects no box at its start, so whatever was shown in between is dropped first.
    ui->clear();
    // The users are the site's own.
    const QString differ = listDifferences(readMail(), upgraded, {QStringLiteral("CMBDESTINATARIO")});
    EXPECT_TRUE(differ.isEmpty()) << "a fresh install's lists, then the upgraded site's:\n" << differ.toStdString();
}

// Runs the test once for each recorded state. The state becomes part of the test's name, so it may
// hold only letters, digits and underscores and must be unique.
INSTANTIATE_TEST_SUITE_P(States, MailOnAnUpgradedSiteTest, ::testing::ValuesIn(kRecordedStates),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("RowsOf_") + i.param; });

// User 0 stands for nobody signed in. The grid is left with its header row alone, and the help
// line says there is nothing new.
TEST_F(MailTest, WithoutASignedInUserTheFoldersListNothing) {
    as(0, QString());
    F& f = screen();
    EXPECT_EQ(f.GRIDCORREIO->Rows(), 1);
    EXPECT_EQ(f.LBLAJUDA->Caption(), QStringLiteral("CORREIO INTERNO - NÃO HA NENHUMA MENSAGEM NOVA NO MOMENTO"));
}

// Without its folders step documented the screen still lands on the folders, once; step 45
// leaves only Cancelar, Ajuda and Sair.
TEST_F(MailTest, TheFoldersComeFirstEvenWithoutTheirDocumentedStep) {
    // Deleted before screen() is first called, so the form opens with the step already gone.
    sql(QStringLiteral("VANTORIS_DOC"), QStringLiteral("DELETE FROM vantoris_doc_pke_processo WHERE PKE = 4890"));
    F& f = screen();
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(column(f, F::kColMsg), (QStringList{QStringLiteral("561002"), QStringLiteral("561001")}));
    f.CMBSEL->pick(QStringLiteral("CORREIO-REPARAR"));
    EXPECT_EQ(f.state(), QStringLiteral("REPARAR"));
    for (QWidget* b : std::initializer_list<QWidget*>{f.BTENVIAR, f.BTLER, f.BTARQUIVAR, f.BTEXCLUIR, f.BtImp}) EXPECT_FALSE(b->isVisibleTo(&f));
    EXPECT_TRUE(f.BTCANCELAR->isVisibleTo(&f));
    // Cancelar is one of the buttons left, and it must still lead back to the folders from this
    // state.
    f.BTCANCELAR->click();
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
}

// The road of one message: written by TESTE for user 2, found by user 2 in his new mail, read
// (one log row), archived (its stamp); another deleted leaves every folder.
TEST_F(MailTest, AMessageSentIsFoundReadArchivedAndAnotherDeleted) {
    // The pattern is 16 characters long, so 640 repeats give 10240, under the 16000 the box keeps.
    // Accents, both kinds of quote and a trailing space must come back from the table unchanged.
    const QString texto = QString(QStringLiteral("AÇÃO D'ÁGUA \"X\" ")).repeated(10240 / 16);
    F& f = composing();
    EXPECT_EQ(f.LBLCUS->Caption(), QStringLiteral("2"));
    EXPECT_EQ(f.TABGERAL->Tab(), F::kTabMensagem);
    f.CMBSTATUS_MSG->pick(QStringLiteral("3-SUPER URGENTE"));
    // A quote and a semicolon would end the value if it were spliced into the statement. The
    // subject is compared whole after storing and again when the recipient opens it.
    f.TXTASSUNTOPRI->setText_(QStringLiteral("O'BRIEN; DROP TABLE SIS_CORREIO"));
    f.TXTASSUNTO->setText_(texto);
    // Emptied just before the click, so any box found afterwards was raised by the send itself.
    ui->clear();
    f.BTENVIAR->click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(f.state(), QStringLiteral("CONSULTAR"));
    const qint64 nr = lastMessage();
    EXPECT_GT(nr, 561009);
    EXPECT_EQ(cell(nr, "cUS_Dest"), QStringLiteral("2"));
    EXPECT_EQ(cell(nr, "CUS"), QStringLiteral("1"));
    EXPECT_EQ(cell(nr, "IDtREMT"), QStringLiteral("1"));
    EXPECT_EQ(cell(nr, "NOME_EMITENTE"), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(cell(nr, "NOME_REDATOR"), QStringLiteral("TESTE DA QUALIDADE"));
    EXPECT_EQ(cell(nr, "ASSUNTO"), QStringLiteral("O'BRIEN; DROP TABLE SIS_CORREIO"));
    EXPECT_EQ(cell(nr, "TEXTO"), texto);
    // The stored status is the digit that leads the picked entry, 3 for 3-SUPER URGENTE.
    EXPECT_EQ(cell(nr, "sMSG"), QStringLiteral("3"));
    // SPK follows the message's life in this test: 925 once sent, 926 once read, 928 once
    // archived.
    EXPECT_EQ(cell(nr, "SPK"), QStringLiteral("925"));
    EXPECT_EQ(cell(nr, "DT_EM"), QStringLiteral("2026-06-15"));
    EXPECT_EQ(cell(nr, "CRS"), QStringLiteral("<null>"));
    EXPECT_EQ(row(f, nr), 0);   // not in the writer's own folder

    // This unloads the writer's form, so from here on the test uses the new reference and leaves
    // the old one alone.
    as(2, QStringLiteral("USUARIO SEM MODULO"));
    F& g = screen();
    const int r = row(g, nr);
    ASSERT_GT(r, 0);
    EXPECT_EQ(g.GRIDCORREIO->TextMatrix(r, F::kColEmitente), QStringLiteral("TESTE DA QUALIDADE"));
    g.GRIDCORREIO->setRow(r);
    g.GRIDCORREIO->setCol(0);
    // RGB(255, 128, 128), the colour of a row whose status is 3-SUPER URGENTE.
    EXPECT_EQ(g.GRIDCORREIO->CellBackColor(), 255 + 256 * 128 + 65536 * 128);
    // A double click only selects: the state becomes SEL and the message still counts as new.
    // Reading it takes the button below.
    g.GRIDCORREIO->dblClickCell(r, 0);
    EXPECT_EQ(g.state(), QStringLiteral("SEL"));
    EXPECT_EQ(g.LBLASSUNTO->Caption(), QStringLiteral("O'BRIEN; DROP TABLE SIS_CORREIO"));
    // The name takes 18 characters, the date 10 and the two dashes 2, which makes the 30 compared;
    // what follows them is not checked.
    EXPECT_EQ(g.LBLFCEMISSAO_CORREIO->Caption().left(30), QStringLiteral("TESTE DA QUALIDADE-15/06/2026-"));
    EXPECT_TRUE(g.BTEXCLUIR->isVisibleTo(&g));
    EXPECT_FALSE(g.TABGERAL->TabVisible(F::kTabRazao));   // no party named
    // Reading does three things at once: it opens the text read-only, moves the status on, and
    // writes the log row with the day of reading.
    g.BTLER->click();
    EXPECT_EQ(g.state(), QStringLiteral("LER"));
    EXPECT_EQ(g.TABGERAL->Tab(), F::kTabMensagem);
    EXPECT_EQ(g.TXTASSUNTO->Text(), texto);
    EXPECT_TRUE(g.TXTASSUNTO->isReadOnly());
    EXPECT_EQ(cell(nr, "SPK"), QStringLiteral("926"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_CORREIO_ARQPOSICAO"), QStringLiteral("NR_MSG = %1").arg(nr)), 1);
    // DT_ARQ is still NULL here, and CONCAT with a NULL gives NULL, so COALESCE puts a dash in its
    // place.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT(DT_LER, ' ', COALESCE(DT_ARQ, '-')) FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = %1").arg(nr)).toString(),
              QStringLiteral("2026-06-15 -"));
    g.BTARQUIVAR->click();
    EXPECT_EQ(g.state(), QStringLiteral("CONSULTAR"));
    EXPECT_EQ(cell(nr, "SPK"), QStringLiteral("928"));
    // Exactly one row of this message must carry both the day and the hour of archiving.
    EXPECT_EQ(count(V, QStringLiteral("SIS_CORREIO_ARQPOSICAO"), QStringLiteral("NR_MSG = %1 AND DT_ARQ = '2026-06-15' AND HR_ARQ IS NOT NULL").arg(nr)), 1);
    g.CMBOPCAO->pick(QStringLiteral("MENSAGEM ARQUIVADAS"));
    EXPECT_GT(row(g, nr), 0);

    // Another one, new, deleted from the folder list after the question.
    g.CMBOPCAO->pick(QStringLiteral("MENSAGEM MOVAS"));
    const int d = row(g, 561006);
    ASSERT_GT(d, 0);
    g.GRIDCORREIO->dblClickCell(d, 0);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    ui->answer(ui::vbYes);
    g.BTEXCLUIR->click();
    // Deleting marks the row with X and keeps it in the table; the folders leave such rows out.
    EXPECT_EQ(cell(561006, "SIT_REG"), QStringLiteral("X"));
    EXPECT_EQ(cell(561006, "SPK"), QStringLiteral("925"));   // the status stays its own
    g.CMBOPCAO->pick(QStringLiteral("TODAS MENSAGEM"));
    // Even the folder of all messages must not list it: 0 means not found.
    EXPECT_EQ(row(g, 561006), 0);
}

TEST_F(MailTest, EachRefusedSendWritesNothing) {
    // Taken once before all the cases, so a row written by any of them would show in every later
    // comparison too.
    const int before = count(V, QStringLiteral("SIS_CORREIO"));
    // A case spoils or leaves out one thing in an otherwise started message, and names the single
    // box that must answer it.
    struct Case {
        const char* why;
        std::function<void(F&)> fill;
        const char* message;
    };
    // The cases also fix the order of the checks. A party without a kind has no subject either,
    // yet the box must speak of the kind: recipient and sender are checked before subject and
    // text. The case without a subject changes nothing, as composing() leaves it empty.
    const Case cases[] = {
        {"no recipient", [](F& f) { f.LBLDESTINATARIO_Click(); }, "FAVOR INFORMAR O DESTINATARIO"},
        {"party without kind", [](F& f) { f.CMBTIPO_REMETENTE->pick(mail::kRemetenteRazao); }, "FAVOR INFORMAR O TIPO DA RAZAO SOCIAL"},
        {"party not chosen", [](F& f) {
             f.CMBTIPO_REMETENTE->pick(mail::kRemetenteRazao);
             f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
         }, "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"},
        {"party chosen, then its display cleared", [](F& f) {
             // Goes through a real search and choice, so the party's name is on the screen when
             // its code is cleared. The send must look at the code, or a message would be stored
             // naming a party it does not point to.
             f.CMBTIPO_REMETENTE->pick(mail::kRemetenteRazao);
             f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
             f.OPTPESQ_NOME->click();
             f.TXTPESQUISA->setText_(QStringLiteral("JOSE"));
             ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
             f.GRIDRAZAO->clickCell(1, 1);
             f.OPTPESQ_DOCUMENTO->click();   // clears the party's code, not its name
             // Subject and text are filled so that the party is all there is left to refuse.
             f.TXTASSUNTOPRI->setText_(QStringLiteral("ASSUNTO"));
             f.TXTASSUNTO->setText_(QStringLiteral("TEXTO"));
         }, "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"},
        {"party chosen under another kind", [](F& f) {
             f.CMBTIPO_REMETENTE->pick(mail::kRemetenteRazao);
             f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
             f.OPTPESQ_NOME->click();
             f.TXTPESQUISA->setText_(QStringLiteral("JOSE"));
             ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
             f.GRIDRAZAO->clickCell(1, 1);
             // The party was found among the clients. Changing the kind afterwards must drop the
             // choice, or a client's code would be stored under the supplier kind.
             f.CMBTIPORAZAO->pick(QStringLiteral("FORNECEDOR"));
             f.TXTASSUNTOPRI->setText_(QStringLiteral("ASSUNTO"));
             f.TXTASSUNTO->setText_(QStringLiteral("TEXTO"));
         }, "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"},
        {"contact without name", [](F& f) { f.CMBTIPO_REMETENTE->pick(mail::kRemetenteContato); }, "FAVOR INFORMAR A RAZAO SOCIAL DO EMITENTE"},
        {"contact without phone", [](F& f) {
             f.CMBTIPO_REMETENTE->pick(mail::kRemetenteContato);
             f.TXTCONTATO->setText_(QStringLiteral("CARLOS"));
         }, "FAVOR INFORMAR O TELEFONE PARA CONTATO"},
        {"no subject", [](F&) {}, "FAVOR INFORMAR O ASSUNTO PRINCIPAL  !"},
        {"no text", [](F& f) { f.TXTASSUNTOPRI->setText_(QStringLiteral("ASSUNTO")); }, "FAVOR INFORMAR A MENSAGEM  !"},
        {"subject too long", [](F& f) {
             // The box's own limit is raised so that 151 characters get in, one more than the 150
             // allowed; otherwise the box would cut them and the writer's check would not be
             // reached.
             f.TXTASSUNTOPRI->setMaxLength(1000);
             f.TXTASSUNTOPRI->setText_(QString(151, QLatin1Char('A')));
             f.TXTASSUNTO->setText_(QStringLiteral("TEXTO"));
         }, "O ASSUNTO DA MENSAGEM TEM NO MAXIMO 150 CARACTERES - NADA FOI GRAVADO"},
        // Set by the program past the boxes' own filters: the writer refuses it too.
        {"control character in the subject", [](F& f) {
             // ASSUNTO has 7 characters, so the escape character after it stands at position 8,
             // counted from one.
             f.TXTASSUNTOPRI->setText_(QStringLiteral("ASSUNTO") + QChar(0x1B));
             f.TXTASSUNTO->setText_(QStringLiteral("TEXTO"));
         }, "O ASSUNTO DA MENSAGEM TEM UM CARACTERE DE CONTROLE (U+001B) NA POSIÇÃO 8 - NADA FOI GRAVADO"},
        {"contact's name too long", [](F& f) {
             f.CMBTIPO_REMETENTE->pick(mail::kRemetenteContato);
             // Same approach as with the subject: 121 characters pass the widened box and meet the
             // limit of 120. The phone is given so that its own check is already met.
             f.TXTCONTATO->setMaxLength(1000);
             f.TXTCONTATO->setText_(QString(121, QLatin1Char('C')));
             f.MSKTEL->setText(QStringLiteral("3232.9999"));
             f.TXTASSUNTOPRI->setText_(QStringLiteral("ASSUNTO"));
             f.TXTASSUNTO->setText_(QStringLiteral("TEXTO"));
         }, "O NOME DO CONTATO TEM NO MAXIMO 120 CARACTERES - NADA FOI GRAVADO"},
    };
    for (const Case& c : cases) {
        F& f = composing();
        c.fill(f);
        ui->clear();
        f.BTENVIAR->click();
        EXPECT_EQ(ui->texts(), QStringList{QString::fromUtf8(c.message)}) << c.why;
        // The screen stays in composing after a refusal, so the user can correct the entry instead
        // of typing it again.
        EXPECT_EQ(f.state(), QStringLiteral("INCLUIR")) << c.why;
        EXPECT_EQ(count(V, QStringLiteral("SIS_CORREIO")), before) << c.why;
        // The demo's address book holds 5 rows. A refused contact must not be filed there ahead of
        // the message that names him.
        EXPECT_EQ(count(V, QStringLiteral("SIS_AGENDA")), 5) << c.why;
        // Leaves composing, so the next case starts from the folders with nothing carried over.
        f.BTCANCELAR->click();
    }
}

// The new contact shows its panel, its check can be met, and the contact is the sender named.
TEST_F(MailTest, ANewContactShowsItsPanelAndIsTheSenderNamed) {
    F& f = composing(mail::kRemetenteContato);
    EXPECT_TRUE(f.TABGERAL->TabVisible(F::kTabContato));
    EXPECT_TRUE(f.FRACONTATO->isVisibleTo(&f));
    EXPECT_EQ(f.TABGERAL->Tab(), F::kTabContato);
    EXPECT_GT(f.CMBCIDADE->ListCount(), 2);
    // The city brings its state and area code with it; neither is typed in this test.
    f.CMBCIDADE->pick(QStringLiteral("CAMPINAS"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_EQ(f.TXTDDD->Text(), QStringLiteral("19"));
    f.TXTENDERECO->setText_(QStringLiteral("RUA DAS FLORES"));
    ui::sendKeys(f.MSKCEP, QStringLiteral("\r"));   // nothing came back: what was typed stays
    EXPECT_EQ(f.TXTENDERECO->Text(), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_FALSE(f.BTCEP->isEnabled());
    f.TXTCONTATO->setText_(QStringLiteral("CARLOS PEREIRA"));
    f.MSKTEL->setText(QStringLiteral("3232.9999"));
    f.MSKCEL->setText(QStringLiteral("9876.5432"));
    f.TXTEMAIL->setText_(QStringLiteral("carlos@exemplo.com.br"));
    f.TXTNUMERO->setText_(QStringLiteral("12"));
    f.TXTASSUNTOPRI->setText_(QStringLiteral("ORÇAMENTO"));
    f.TXTASSUNTO->setText_(QStringLiteral("LIGAR"));
    ui->clear();
    f.BTENVIAR->click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    const qint64 nr = lastMessage();
    // The sender's kind as stored: 1 for a user, 2 for a registered party, 3 for a new contact, as
    // the three sends in these tests show.
    EXPECT_EQ(cell(nr, "IDtREMT"), QStringLiteral("3"));
    EXPECT_EQ(cell(nr, "NOME_EMITENTE"), QStringLiteral("CARLOS PEREIRA"));
    EXPECT_EQ(cell(nr, "NUMERO"), QStringLiteral("12"));

    // The phone asked of the contact is kept: he is filed in the recipient's address book, and
    // the message names him there.
    const QString contato = cell(nr, "NR_CONTATO");
    // Stops the test here when no contact was filed, because the value is spliced into the next
    // query and <null> is not valid there.
    ASSERT_NE(contato, QStringLiteral("<null>"));
    // CONCAT_WS leaves out NULL values together with their separator, so CEP needs its COALESCE to
    // keep its place. The two bars after the mobile number show that FAX is stored as an empty
    // string and not as NULL. The leading 2 is the recipient, the owner of this address book.
    EXPECT_EQ(one(V, QStringLiteral("SELECT CONCAT_WS('|', CF, RAZAO_SOCIAL, APELIDO, TIPO_CONTATO, ENDERECO, CIDADE, ESTADO, DDD, teleFONE, "
                                    "CELULAR, FAX, COALESCE(CEP, '<null>'), EMAIL, DT_CADE) FROM SIS_AGENDA WHERE NR_CONTATO = ") + contato)
                  .toString(),
              QStringLiteral("2|CARLOS PEREIRA|CARLOS PEREIRA|T|RUA DAS FLORES|CAMPINAS|SP|19|3232.9999|9876.5432||<null>|carlos@exemplo.com.br|2026-06-15"));

    // The recipient reads the message with the contact's phone beside it.
    as(2, QStringLiteral("USUARIO SEM MODULO"));
    F& g = screen();
    const int r = row(g, nr);
    ASSERT_GT(r, 0);
    // Opened from the subject column this time, where the earlier test double-clicked column 0.
    g.GRIDCORREIO->dblClickCell(r, F::kColAssunto);
    EXPECT_EQ(g.state(), QStringLiteral("SEL"));
    EXPECT_EQ(g.LBLNOME_EMITENTE->Caption(), QStringLiteral("CARLOS PEREIRA"));
    // The label joins the area code and the number, which are stored apart: 19 and 3232.9999.
    EXPECT_EQ(g.LBLFONE_CONTATO->Caption(), QStringLiteral("(19) 3232.9999"));
    EXPECT_EQ(g.LBLCELULAR_CONTATO->Caption(), QStringLiteral("(19) 9876.5432"));
    EXPECT_EQ(g.LBLEMAIL_CONTATO->Caption(), QStringLiteral("carlos@exemplo.com.br"));
    EXPECT_TRUE(g.LBLFONE_CONTATO->isVisibleTo(&g));
}

// A paste into the message's text keeps its tabs and line breaks but no other control
// character, and a paste longer than the text keeps is cut; either is told to the user.
TEST_F(MailTest, APastedTextLosesItsControlCharactersAndACutIsTold) {
    // The paste goes in as a Ctrl+V key press sent straight to the box, so it passes through the
    // box's key handling as a user's would. sendEvent returns once it is handled, and the result
    // can be read at once.
    F& f = composing();
    auto paste = [&](const QString& text) {
        QApplication::clipboard()->setText(text);
        f.TXTASSUNTO->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(f.TXTASSUNTO, &press);
    };
    ui->clear();
    // Three characters must go, U+0001, U+001B and U+007F, while the tab and the line break stay.
    // The box shown counts them and lists their codes in the order they were met.
    paste(QStringLiteral("LINHA") + QChar(0x01) + QStringLiteral(" UM\tA\nLINHA") + QChar(0x1B) + QStringLiteral(" DOIS") + QChar(0x7F));
    EXPECT_EQ(f.TXTASSUNTO->Text(), QStringLiteral("LINHA UM\tA\nLINHA DOIS"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("ESTA CAIXA NÃO GUARDA 3 CARACTERES DO TEXTO COLADO, QUE FICARAM DE FORA: U+0001 U+001B U+007F. "
                                              "O RESTO FOI COLADO"));
    ui->clear();

    // Emptied first, so the whole 16000 is free and the cut depends on the pasted text alone.
    f.TXTASSUNTO->setText_(QString());
    // Of 17004 characters the first 16000 fit and 1004 are dropped.
    paste(QString(17004, QLatin1Char('X')));
    EXPECT_EQ(f.TXTASSUNTO->Text().size(), mail::kTexto);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text,
              QStringLiteral("O TEXTO COLADO TEM 17004 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO 16000: SOMENTE OS PRIMEIROS 16000 FORAM COLADOS"));
    ui->clear();
    // The box is now full, so not one of the 4 characters fits. The text stays as it was, and the
    // message says nothing was pasted instead of naming a cut.
    paste(QStringLiteral("MAIS"));
    EXPECT_EQ(f.TXTASSUNTO->Text().size(), mail::kTexto);
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, QStringLiteral("O TEXTO COLADO TEM 4 CARACTERES E ESTA CAIXA GUARDA NO MAXIMO 16000: NADA FOI COLADO"));
}

// A sender party found by each mode (the typed "%", "_" and quote matched as themselves),
// stored with the message and shown from its own register when the message is opened.
TEST_F(MailTest, ASenderPartyFoundByEachModeIsStoredAndShownAgain) {
    // Each row is a trap for one search. With % as a wildcard, 100% would also find 1000
    // INFORMATICA; with _ as one, LOJA_ would also find LOJAXCENTRAL. INATIVA 100% contains the
    // text but has SIT_REG X, so it must stay out as well.
    sql(V, QStringLiteral("INSERT INTO SIS_RS_CLIENTE (CRS, IDtRS, IDcRS, RAZAO_SOCIAL, CLASSE, SIT_REG) VALUES "
                          "(561091, 1, 3, '1000 INFORMATICA LTDA', 'J', 'E'), (561092, 1, 3, 'LOJAXCENTRAL D''OESTE LTDA', 'J', 'E'),"
                          " (561093, 1, 3, 'INATIVA 100% LTDA', 'J', 'X')"));
    // A case gives the register to search, the steps of the search, and the party codes expected
    // in the order found.
    struct Case {
        const char* why;
        const char* kind;
        std::function<void(F&)> search;
        QStringList codes;
    };
    // Builds a search by name. The match mode comes as a pointer to the form's option button, so
    // one helper serves anywhere, start and end. Both arguments are captured by value because the
    // returned function outlives this call.
    auto byName = [](ui::OptionButton* F::*match, const char* text) {
        return [match, text](F& f) {
            f.OPTPESQ_NOME->click();
            (f.*match)->setValue(true);
            f.TXTPESQUISA->setText_(QString::fromUtf8(text));
            ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
        };
    };
    // Builds a search by document. The box typed into depends on the kind: CNPJ and CPF have a
    // masked box each, and the other kinds share TXTDOC.
    auto byDocument = [](const char* kind, const char* typed) {
        return [kind, typed](F& f) {
            f.OPTPESQ_DOCUMENTO->click();
            // The kind is picked before the keys are sent, as it decides which box the search
            // reads.
            f.CMBDOC->pick(QString::fromLatin1(kind));
            QWidget* box = QString::fromLatin1(kind) == QLatin1String("CNPJ") ? static_cast<QWidget*>(f.MSKCNPJ)
                           : QString::fromLatin1(kind) == QLatin1String("CPF") ? static_cast<QWidget*>(f.MSKCPF)
                                                                               : static_cast<QWidget*>(f.TXTDOC);
            // Bare digits are typed and the mask adds the punctuation; the Enter at the end starts
            // the search.
            ui::sendKeys(box, QString::fromLatin1(typed) + QStringLiteral("\r"));
        };
    };
    // The search for the ending finds two parties, since the added LOJAXCENTRAL row also ends in
    // D'OESTE LTDA. The search by start finds 561003 alone, which shows the underscore was taken
    // literally.
    const Case cases[] = {
        {"anywhere, % literal", "CLIENTE", byName(&F::OPTQQPARTE, "100%"), {QStringLiteral("561002")}},
        {"start, _ literal", "CLIENTE", byName(&F::OPTCOMECA, "LOJA_"), {QStringLiteral("561003")}},
        {"end, quote", "CLIENTE", byName(&F::OPTFIM, "D'OESTE LTDA"), {QStringLiteral("561003"), QStringLiteral("561092")}},
        {"CPF masked", "CLIENTE", byDocument("CPF", "98765432100"), {QStringLiteral("561001")}},
        {"CNPJ masked", "CLIENTE", byDocument("CNPJ", "12345678000195"), {QStringLiteral("561002")}},
        {"RG as stored", "CLIENTE", byDocument("RG", "123456789"), {QStringLiteral("561001")}},
        {"IE as stored", "CLIENTE", byDocument("IE", "244123456117"), {QStringLiteral("561003")}},
        {"phone", "FORNECEDOR", [](F& f) {
             f.OPTPESQFONE->click();
             ui::sendKeys(f.MaskEdBox1, QStringLiteral("40041234\r"));
         }, {QStringLiteral("561101")}},
        {"maker", "FABRICANTE", byName(&F::OPTCOMECA, "EPSILON"), {QStringLiteral("561201")}},
    };
    for (const Case& c : cases) {
        F& f = composing(mail::kRemetenteRazao);
        EXPECT_EQ(f.TABGERAL->Tab(), F::kTabRazao) << c.why;
        f.CMBTIPORAZAO->pick(QString::fromLatin1(c.kind));
        ui->clear();
        c.search(f);
        QStringList codes;
        // Read from the records the search left in the form, not from the grid, so how the grid
        // shows them does not matter.
        for (const auto& r : f.parties().records()) codes << r.text(QStringLiteral("CRS"));
        EXPECT_EQ(codes, c.codes) << c.why << " " << ui->texts().join(QLatin1Char('|')).toStdString();
        f.BTCANCELAR->click();
    }

    // Chosen, stored and shown again to the recipient.
    F& f = composing(mail::kRemetenteRazao);
    f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
    // byName returns a function, which is called here at once on the open form.
    byName(&F::OPTQQPARTE, "100%")(f);
    f.GRIDRAZAO->clickCell(1, 1);
    EXPECT_EQ(f.LBLRAZAOSOCIAL->Caption(), QStringLiteral("100% INFORMATICA LTDA"));
    // The label shows the number with its punctuation: 12345678000195 becomes 12.345.678/0001-95.
    EXPECT_EQ(f.LBLCNPJCPF->Caption(), QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(f.LBLTELEFONE->Caption(), QStringLiteral("3251.4400"));
    f.TABGERAL->setTab(F::kTabMensagem);
    f.TXTASSUNTOPRI->setText_(QStringLiteral("PEDIDO"));
    f.TXTASSUNTO->setText_(QStringLiteral("LIGAR"));
    ui->clear();
    f.BTENVIAR->click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->texts().join(QLatin1Char('|')).toStdString();
    const qint64 nr = lastMessage();
    // The message keeps the party's code and its kind beside the name, so that opening it can look
    // the party up in the right register.
    EXPECT_EQ(cell(nr, "CRS"), QStringLiteral("561002"));
    EXPECT_EQ(cell(nr, "IDtRS"), QStringLiteral("1"));
    EXPECT_EQ(cell(nr, "IDtREMT"), QStringLiteral("2"));
    EXPECT_EQ(cell(nr, "NOME_EMITENTE"), QStringLiteral("100% INFORMATICA LTDA"));

    as(2, QStringLiteral("USUARIO SEM MODULO"));
    F& g = screen();
    g.GRIDCORREIO->dblClickCell(row(g, nr), 0);
    EXPECT_TRUE(g.TABGERAL->TabVisible(F::kTabRazao));
    EXPECT_EQ(g.LBLRAZAOSOCIAL->Caption(), QStringLiteral("100% INFORMATICA LTDA"));
    EXPECT_EQ(g.LBLTIPO_REMETENTE->Caption(), mail::kRemetenteRazao);
    // Then one without a party shows none.
    g.BTCANCELAR->click();
    // Opened on the same form right after a message with a party, so a tab or a name left over
    // from that one would show here.
    g.GRIDCORREIO->dblClickCell(row(g, 561006), 0);
    EXPECT_FALSE(g.TABGERAL->TabVisible(F::kTabRazao));
    EXPECT_TRUE(g.LBLRAZAOSOCIAL->Caption().isEmpty());
}

TEST_F(MailTest, AnUnknownPartyKindSearchesNothingAndSaysSo) {
    F& f = composing(mail::kRemetenteRazao);
    // Set as text and not picked, with the kind's code forced to 0 below, so the screen shows a
    // kind that the search cannot place.
    f.CMBTIPORAZAO->setText_(QStringLiteral("CLIENTE"));
    f.LBLIDtRS->setCaption(QStringLiteral("0"));
    f.OPTPESQ_NOME->click();
    f.TXTPESQUISA->setText_(QStringLiteral("A"));
    ui->clear();
    ui::sendKeys(f.TXTPESQUISA, QStringLiteral("\r"));
    EXPECT_EQ(ui->texts(), QStringList{QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!")});
    // An empty result alone could mean that nothing matched; together with the box above it shows
    // that no search was made.
    EXPECT_TRUE(f.parties().records().isEmpty());
    // A document box takes its digits only.
    f.OPTPESQ_DOCUMENTO->click();
    ui::sendKeys(f.MSKCPF, QStringLiteral("12a.b3"));
    // From 12a.b3 the mask takes 1, 2 and 3, drops the letters and the dot, and leaves the
    // unfilled places as underscores.
    EXPECT_EQ(f.MSKCPF->Text(), QStringLiteral("123.___.___-__"));
}

// Enter in an empty phone or document box asks for the number and searches nothing.
TEST_F(MailTest, AnEmptyPhoneOrDocumentIsAskedForAndSearchesNothing) {
    // The ending shared by the three messages, which differ only in the number they ask for.
    const QString botao = QStringLiteral(" OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
    struct Case {
        const char* kind;   // none: the phone
        QString message;
    };
    const Case cases[] = {
        {nullptr, QStringLiteral("FAVOR INFORMAR O NUMERO DO TELEFONE") + botao},
        {"CPF", QStringLiteral("FAVOR INFORMAR O NUMERO DO CPF") + botao},
        {"CNPJ", QStringLiteral("FAVOR INFORMAR O NUMERO DO CNPJ") + botao},
    };
    for (const Case& c : cases) {
        F& f = composing(mail::kRemetenteRazao);
        f.CMBTIPORAZAO->pick(QStringLiteral("CLIENTE"));
        // Starts as the phone's box and is replaced when the case names a document kind.
        QWidget* box = f.MaskEdBox1;
        if (c.kind) {
            f.OPTPESQ_DOCUMENTO->click();
            f.CMBDOC->pick(QString::fromLatin1(c.kind));
            box = QString::fromLatin1(c.kind) == QLatin1String("CPF") ? static_cast<QWidget*>(f.MSKCPF) : static_cast<QWidget*>(f.MSKCNPJ);
        } else {
            f.OPTPESQFONE->click();
        }
        ui->clear();
        ui::sendKeys(box, QStringLiteral("\r"));
        EXPECT_EQ(ui->texts(), QStringList{c.message}) << (c.kind ? c.kind : "phone");
        // Besides the box, the form records the refusal in its last check, so an empty number
        // differs from a search that found nothing.
        EXPECT_TRUE(f.lastCheck().refused());
        EXPECT_TRUE(f.parties().records().isEmpty());
        f.BTCANCELAR->click();
    }
}

// Two workstations reading one message at the same moment leave one log row.
TEST_F(MailTest, OneMessageReadOnTwoConnectionsAtOnceHasOneLogRow) {
    // Puts the message in the read status with no log row, so both stations find it the same way
    // and both have reason to write the row.
    sql(V, QStringLiteral("UPDATE SIS_CORREIO SET SPK = 926 WHERE NR_MSG = 561001; DELETE FROM SIS_CORREIO_ARQPOSICAO WHERE NR_MSG = 561001"));
    // The log row is not removed between rounds: the first round has the two stations create it
    // together, and the later ones have them meet it already there. One row must remain either
    // way.
    for (int round = 0; round < 4; ++round) {
        std::atomic<int> ready{0}, done{0};
        // What one workstation does, run in a thread of its own. It ends by resetting its
        // connections, which happens after a failure too because it stands outside the try.
        auto station = [&] {
            const mail::Stamp s{1, QStringLiteral("TESTE DA QUALIDADE"), QDate(2026, 6, 15), QTime(10, 0, round)};
            // A small starting gate: a station reports itself ready and waits for the other, so
            // the two reads begin together and overlap as much as they can.
            ++ready;
            while (ready < 2) std::this_thread::yield();
            // An exception leaving a thread's function would end the whole program, so it is
            // caught here, the open work is rolled back, and the test is marked as failed.
            try {
                // The message is named by its number and the status the station saw, 926, which is
                // how a change made meanwhile can be noticed.
                if (mail::read({561001, 926}, s).ok()) ++done;
            } catch (const std::exception& e) {
                db::rollbackAll();
                ADD_FAILURE() << e.what();
            }
            db::resetConnections();
        };
        std::thread a(station), b(station);
        // Both threads are joined before the counters and the table are looked at, and before the
        // captured variables go out of scope.
        a.join();
        b.join();
        // Both reads must succeed: the station that comes second is not refused merely because the
        // log row exists.
        EXPECT_EQ(done.load(), 2) << round;
        EXPECT_EQ(count(V, QStringLiteral("SIS_CORREIO_ARQPOSICAO"), QStringLiteral("NR_MSG = 561001")), 1) << round;
    }
    // A message no longer as shown (read meanwhile) is refused and written nowhere.
    const mail::Result late = mail::archive({561001, 925}, {1, QString(), QDate(2026, 6, 15), QTime(11, 0)});
    // The request names status 925 while the row stands at 926, so it is refused, and moved()
    // gives the reason: the message changed after it was shown.
    ASSERT_TRUE(late.refused());
    EXPECT_TRUE(late.moved());
    EXPECT_EQ(cell(561001, "SPK"), QStringLiteral("926"));
    // Another user's message cannot be read.
    EXPECT_TRUE(mail::read({561006, 925}, {1, QString(), QDate(2026, 6, 15), QTime(11, 0)}).refused());
}

} // namespace
