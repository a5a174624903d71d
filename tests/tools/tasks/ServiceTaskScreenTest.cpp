// The service-task screen and the task register on the demo book: TESTE (user 1, employee 1001)
// and user 2 (employee 1002) write tasks for each other, find them in their own lists only,
// read, archive and delete them, stage them for printing, and keep the task kinds.
#include "common/Globals.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "tests/support/DbTest.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tools/tasks/SIS_FRMCADASTRO_TAREFA.h"
#include "tools/tasks/SIS_FRMGERSERV.h"
#include "tools/tasks/ServiceTask.h"
#include "tools/tasks/TaskKinds.h"
#include "tools/tasks/TaskStaging.h"

#include <QStackedWidget>
#include <QTextCursor>
#include <atomic>
#include <set>
#include <thread>

using namespace testing_support;

namespace {

// Book name handed to the sql, count and one helpers in these tests, so that setup and checks
// reach the same data the screen writes.
const QString V = QStringLiteral("VANTORIS");
// Names as the demo book holds them. They serve both as the signed-in user's name and as the text
// picked in the recipient list, so they must match the stored employee names exactly.
const QString kTesteName = QStringLiteral("TESTE DA QUALIDADE"), kOutroName = QStringLiteral("USUARIO SEM MODULO");

// Fixture that signs a user in, opens the real form and compares what it shows with the rows in
// SIS_GERSERV. Tests drive the form by calling its click handlers directly, so a handler runs even
// when its button is hidden or disabled.
class ServiceTaskTest : public ScreenTest {
protected:
    // User 1 is signed in before a test body runs; a test that needs the other employee calls
    // as(2) itself, after unloading the form it had open.
    void prepare() override { as(1); }
    // signIn hands back the login context by reference, so the fields set here change the live
    // login. The workstation is 1 for both users: the staging test counts on it when it looks for
    // its rows under cCUVNT = 1.
    static void as(qint64 user) {
        LoginContext& who = signIn(user, today());
        who.workstation = 1;
        who.userName = user == 1 ? kTesteName : kOutroName;
    }
    // Opens the form for whoever is signed in at that moment. To change user, call Unload first,
    // then as(), then screen() again, and leave the earlier reference alone.
    SIS_FRMGERSERV& screen() { return ui::Forms::get<SIS_FRMGERSERV>(); }
    // Takes the form by pointer and hides the base overload of the same name, which it calls.
    static bool shown(const QWidget* form, const QWidget* w) { return ScreenTest::shown(*form, w); }
    // Task numbers come from column 7 and row 0 holds the titles, so the loop starts at 1. Sorting
    // makes the comparison independent of the order the grid is showing; a grid with titles alone
    // gives an empty list.
    static QStringList listed(const SIS_FRMGERSERV& f) {
        QStringList out;
        for (int r = 1; r < f.GRIDGERSERV->Rows(); ++r) out << f.GRIDGERSERV->TextMatrix(r, 7);
        out.sort();
        return out;
    }
    // Gives -1 when the task is not listed. Tests that look for a task whose presence is itself in
    // question assert a row above 0 before clicking it.
    static int rowOf(const SIS_FRMGERSERV& f, const QString& nr) {
        for (int r = 1; r < f.GRIDGERSERV->Rows(); ++r)
            if (f.GRIDGERSERV->TextMatrix(r, 7) == nr) return r;
        return -1;
    }
    // Reads the stored value, not what the screen shows. A deleted task reads as an empty string,
    // which the table of refused writes uses to tell "gone" from a status. Column and number go
    // straight into the statement text, so pass fixed names and digits.
    QString column(const QString& nr, const char* col) {
        return one(V, QStringLiteral("SELECT %1 FROM SIS_GERSERV WHERE NR_GERSERV = %2").arg(QString::fromLatin1(col), nr)).toString();
    }
    // A new internal task for the other employee, ready to save.
    static void writeTask(SIS_FRMGERSERV& f, const QString& recipient, const QString& text) {
        // The order matters: the screen must enter its new-task state first, and the service type
        // must be picked before the action because picking the type is what fills the action list.
        f.BTANOTAR_Click();
        f.CMBDESTINATARIO->pick(recipient);
        f.CMBTIPOSERVICO->pick(QStringLiteral("INTERNO"));
        f.CMBACAO->pick(QStringLiteral("SERVIÇO INTERNO"));
        f.CMBTAREFA->pick(QStringLiteral("CONFERIR LOTE DE INSPECAO"));
        // The urgent option; the saved row is later expected to carry STATUS "URGENTE".
        f.OPTSTATUSU->setValue(true);
        f.TXTASSUNTO->setText_(text);
    }
};

// Pins the state of a freshly opened screen: option, order, listed rows, and which buttons are
// offered before a task is chosen.
TEST_F(ServiceTaskTest, OpensOnTheSignedInEmployeesPendingTasks) {
    auto& f = screen();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("GERENCIAMENTO DE SERVIÇOS"));
    EXPECT_EQ(f.LBLPRC->Caption(), QStringLiteral("22201"));
    EXPECT_EQ(f.CMBSEL->ListCount(), 2);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(g::FORMULARIO_ATUAL, QStringLiteral("GERSERV"));
    EXPECT_EQ(f.CMBOPCAO->Text(), QStringLiteral("SERVIÇO PENDENTE"));
    EXPECT_EQ(f.CMBORDEM->Text(), QStringLiteral("NOME"));
    // The opening option is the pending one, which covers new and read tasks: 570001 is new and
    // 570002 is read, while the archived 570003 stays out.
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("570001"), QStringLiteral("570002")}));
    EXPECT_EQ(f.GRIDGERSERV->TextMatrix(0, 5), QStringLiteral("SITUACÃO"));
    EXPECT_EQ(f.GRIDGERSERV->TextMatrix(rowOf(f, QStringLiteral("570001")), 5), QStringLiteral("NOVA MENSAGEM"));
    EXPECT_EQ(f.GRIDGERSERV->TextMatrix(rowOf(f, QStringLiteral("570002")), 5), QStringLiteral("MSG LIDA"));
    EXPECT_EQ(f.GRIDGERSERV->TextMatrix(rowOf(f, QStringLiteral("570001")), 0), QStringLiteral("URGENTE"));
    // After a fill the current row is the last one: one title row and two tasks make three rows,
    // so Row() is 2.
    EXPECT_EQ(f.GRIDGERSERV->Row(), f.GRIDGERSERV->Rows() - 1);
    EXPECT_EQ(f.TABGERAL->Tab(), SIS_FRMGERSERV::kTabLista);
    for (QWidget* w : std::initializer_list<QWidget*>{f.BtSair, f.BTANOTAR, f.BTCANCELAR, f.BTAJUDA, f.BtImp, f.GRIDGERSERV, f.CMBOPCAO})
        EXPECT_TRUE(shown(&f, w)) << w->objectName().toStdString();
    // Actions that need a task in hand, or an entry being written, stay hidden until there is one.
    for (QWidget* w : std::initializer_list<QWidget*>{f.BTENVIAR, f.BTLER, f.BTEXCLUIR, f.BTARQUIVAR, f.BtAlterar, f.GRIDDADOS})
        EXPECT_FALSE(shown(&f, w)) << w->objectName().toStdString();
    EXPECT_FALSE(f.TABGERAL->TabVisible(SIS_FRMGERSERV::kTabServico));
    // A step chosen changes nothing.
    f.CMBSEL->pick(f.CMBSEL->List(0));
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // The other modules' forms rest, naming the module.
    for (QWidget* b : std::initializer_list<QWidget*>{f.BtCliente, f.BTFORNECEDOR, f.BTFABRICANTE, f.BTTAREFA}) {
        // Both halves are checked: the button cannot be pressed, and its tooltip tells the user
        // which module it belongs to.
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->toolTip(), ui::otherModule(QStringLiteral("CADASTROS")));
    }
}

// Each option of the list, for each employee: his own tasks only, never those of an employee
// whose code equals the user's code.
TEST_F(ServiceTaskTest, EachOptionListsTheEmployeesOwnTasks) {
    // Employee code 1 (TESTE's user code) and 2 hold tasks that neither user may see.
    sql(V, QStringLiteral("INSERT INTO SIS_GERSERV (NR_GERSERV, CF, SPK) VALUES (570901, 1, 850), (570902, 2, 851)"));
    // Five options for each of two users. Pending is new plus read, and "ANDAMENTO" adds the
    // archived ones: for user 1 that gives 570001 and 570002, then 570003 as well. The inserted
    // 570901 and 570902 appear in no row, so a filter by user code instead of employee code would
    // fail here.
    const struct {
        qint64 user;
        const char* option;
        QStringList tasks;
    } cases[] = {
        {1, "SERVIÇO NOVO", {"570001"}},
        {1, "SERVIÇO LIDOS", {"570002"}},
        {1, "SERVIÇO ARQUIVADO", {"570003"}},
        {1, "SERVIÇO PENDENTE", {"570001", "570002"}},
        {1, "SERVIÇO ANDAMENTO", {"570001", "570002", "570003"}},
        {2, "SERVIÇO NOVO", {"570004"}},
        {2, "SERVIÇO LIDOS", {"570005"}},
        {2, "SERVIÇO ARQUIVADO", {"570006"}},
        {2, "SERVIÇO PENDENTE", {"570004", "570005"}},
        {2, "SERVIÇO ANDAMENTO", {"570004", "570005", "570006"}},
    };
    for (const auto& c : cases) {
        // Sign in before asking for the form, since the list is filled for the employee of the
        // current login.
        as(c.user);
        auto& f = screen();
        f.CMBOPCAO->pick(QString::fromUtf8(c.option));
        EXPECT_EQ(listed(f), c.tasks) << c.user << " " << c.option;
        // isVisibleTo asks whether the button would show if the form did, so the answer does not
        // depend on the form itself being on screen.
        EXPECT_EQ(f.BtImp->isVisibleTo(&f), true);
        f.Unload();
    }
    // A user with no employee link lists nothing, whatever the codes.
    sql(V, QStringLiteral("UPDATE SIS_SRS_USUARIO SET cRS = NULL WHERE CUS = 1"));
    // Signed in again after the link is cleared, so that both the login and the new form meet a
    // user without an employee. The widest option is then used: if it lists nothing, the narrower
    // ones have nothing to list either.
    as(1);
    auto& f = screen();
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO ANDAMENTO"));
    EXPECT_TRUE(listed(f).isEmpty());
}

TEST_F(ServiceTaskTest, AnEmptyOptionSaysSoOnLightRed) {
    // Moves the employee's new tasks (850) to read (851), which leaves the "SERVIÇO NOVO" option
    // with no row to find.
    sql(V, QStringLiteral("UPDATE SIS_GERSERV SET SPK = 851 WHERE CF = 1001 AND SPK = 850"));
    auto& f = screen();
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO NOVO"));
    // One row is the title row alone; an empty list keeps its titles.
    EXPECT_EQ(f.GRIDGERSERV->Rows(), 1);
    EXPECT_EQ(f.LBLTELA->Caption(), QStringLiteral("GERSERV INTERNO - NÃO EXISTE SERVIÇO NOVO NO MOMENTO"));
    EXPECT_EQ(f.LBLTELA->palette().color(QPalette::Window), QColor(255, 192, 192));
    // With no task listed there is nothing to stage, so the print button goes away.
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    // A double click on the titles alone does nothing.
    f.GRIDGERSERV_DblClick();
    EXPECT_FALSE(f.BTLER->isVisibleTo(&f));
}

// The road of a task: TESTE writes it for the other employee, who finds it in his list only,
// reads it and archives it.
TEST_F(ServiceTaskTest, ATaskWrittenForTheOtherEmployeeIsReadAndArchivedByHim) {
    auto& f = screen();
    // Double quotes, an apostrophe, a long dash and accented letters: the text must come back
    // unchanged, which would fail if it were pasted into the statement or narrowed to a smaller
    // character set on the way.
    const QString text = QStringLiteral("VERIFICAR O \"LOTE\" D'ÁGUA — AÇÃO IMEDIATA");
    writeTask(f, kOutroName, text);
    // The codes are never typed: picking the recipient and the task kind by name fills these two
    // labels, and the save stores them as CF and CODIGO_TAREFA.
    EXPECT_EQ(f.LBLCODUSER->Caption(), QStringLiteral("1002"));
    EXPECT_EQ(f.LBLCODTAREFA->Caption(), QStringLiteral("570001"));
    // The recipients are the active employees by name; the task kinds the active ones.
    EXPECT_EQ(f.CMBDESTINATARIO->ListCount(), 2);
    // Four of the five kinds in the demo register, because the deactivated one is not offered for
    // a new task. Leaving the register fills this same list differently, with that kind included.
    EXPECT_EQ(f.CMBTAREFA->ListCount(), 4);
    EXPECT_EQ(f.CMBTIPO->List(3), QStringLiteral("FUNCIONARIO"));
    EXPECT_TRUE(shown(&f, f.FRAANOTAR));
    EXPECT_TRUE(shown(&f, f.BTENVIAR));
    EXPECT_FALSE(shown(&f, f.BtSair));
    const int before = count(V, QStringLiteral("SIS_GERSERV"));
    f.BTENVIAR_Click();
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    ASSERT_EQ(count(V, QStringLiteral("SIS_GERSERV")), before + 1);
    // The screen keeps the number of the task it has just saved, even though it is back in its
    // opening state. The rest of the test follows the task by that number.
    const QString nr = QString::number(f.tarefaAtual() ? f.tarefaAtual() : 0);
    EXPECT_EQ(one(V, QStringLiteral("SELECT MAX(NR_GERSERV) FROM SIS_GERSERV")).toString(), nr);
    EXPECT_EQ(column(nr, "CF"), QStringLiteral("1002"));
    // A task starts its life as 850, new; reading makes it 851 and archiving 852.
    EXPECT_EQ(column(nr, "SPK"), QStringLiteral("850"));
    EXPECT_EQ(column(nr, "STATUS"), QStringLiteral("URGENTE"));
    EXPECT_EQ(column(nr, "TEXTO"), text);
    EXPECT_EQ(column(nr, "TP_SERV"), QStringLiteral("INTERNO"));
    EXPECT_EQ(column(nr, "ACAO"), QStringLiteral("SERVIÇO INTERNO"));
    EXPECT_EQ(column(nr, "CODIGO_TAREFA"), QStringLiteral("570001"));
    // The recipient's name is stored here and again in NOME_EMITENTE, while the signed-in user's
    // name goes to NOME_REDATOR. Keep that assignment in mind when changing either column.
    EXPECT_EQ(column(nr, "NOME_USUARIO"), kOutroName);
    EXPECT_EQ(column(nr, "DT_EM"), today().toString(QStringLiteral("yyyy-MM-dd")));
    // The task keeps whom it is for and who wrote it.
    EXPECT_EQ(column(nr, "NOME_EMITENTE"), kOutroName);
    EXPECT_EQ(column(nr, "NOME_REDATOR"), kTesteName);
    // Not in the writer's own list.
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO ANDAMENTO"));
    // "ANDAMENTO" spans new, read and archived tasks, so absence here means the task is not in the
    // writer's list under any of those statuses.
    EXPECT_FALSE(listed(f).contains(nr));
    f.Unload();

    as(2);
    auto& h = screen();
    h.CMBOPCAO->pick(QStringLiteral("SERVIÇO NOVO"));
    const int row = rowOf(h, nr);
    // Stops the test if the task is missing, since -1 is not a row that can be clicked.
    ASSERT_GT(row, 0);
    // The double click loads the task's heading and offers the read button; the status changes
    // later, when that button is pressed.
    h.GRIDGERSERV->dblClickCell(row, 1);
    EXPECT_EQ(h.tarefaAtual(), nr.toLongLong());
    EXPECT_EQ(h.LBLASSUNTO->Caption(), QStringLiteral("SERVIÇO INTERNO"));
    EXPECT_EQ(h.LBLEMITENTE->Caption(), kOutroName);
    EXPECT_EQ(h.LBLREDATOR->Caption(), kTesteName);
    EXPECT_TRUE(shown(&h, h.BTLER));
    EXPECT_FALSE(shown(&h, h.BTANOTAR));
    // The double click writes nothing.
    EXPECT_EQ(column(nr, "SPK"), QStringLiteral("850"));
    h.BTLER_Click();
    EXPECT_EQ(h.state(), QStringLiteral("LER"));
    // Reading is a write: 850 becomes 851 at the moment the text is opened.
    EXPECT_EQ(column(nr, "SPK"), QStringLiteral("851"));
    EXPECT_EQ(h.TXTASSUNTO->Text(), text);
    EXPECT_EQ(h.CMBTAREFA->Text(), QStringLiteral("CONFERIR LOTE DE INSPECAO"));
    EXPECT_EQ(h.LBLCODUSER->Caption(), QStringLiteral("1002"));
    EXPECT_TRUE(h.OPTSTATUSU->Value());
    // The entry frame is disabled as a whole, so a task being read can be looked at but not
    // edited.
    EXPECT_FALSE(h.FRAANOTAR->isEnabled());
    EXPECT_FALSE(shown(&h, h.GRIDGERSERV));
    for (QWidget* w : std::initializer_list<QWidget*>{h.BTEXCLUIR, h.BtImp, h.BTARQUIVAR, h.BTCANCELAR, h.BtSair})
        EXPECT_TRUE(shown(&h, w)) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{h.BTLER, h.BTENVIAR, h.BtAlterar}) EXPECT_FALSE(shown(&h, w));
    // Archiving straight from the read works because the screen now holds status 851, the one its
    // own read wrote. Had it kept 850 from the list, the write would be refused as changed
    // elsewhere.
    h.BTARQUIVAR_Click();
    EXPECT_EQ(column(nr, "SPK"), QStringLiteral("852"));
    EXPECT_EQ(h.state(), QStringLiteral("INICIAR"));
    EXPECT_FALSE(listed(h).contains(nr));
}

// The large box of the service page shows the task's text, which is typed in the description,
// and takes no typing that nothing would keep.
TEST_F(ServiceTaskTest, TheServiceBoxShowsTheTasksTextAndTakesNoTypingOfItsOwn) {
    auto& f = screen();
    writeTask(f, kOutroName, QStringLiteral("CONFERIR O LOTE 12"));
    EXPECT_EQ(f.TXTREDACAO->Text(), QStringLiteral("CONFERIR O LOTE 12"));
    EXPECT_TRUE(f.TXTREDACAO->isReadOnly());
    // Keys sent to the read-only box must leave it as it was, otherwise the user would see text
    // that the save does not store.
    ui::sendKeys(f.TXTREDACAO, QStringLiteral(" E O LOTE 13"));
    EXPECT_EQ(f.TXTREDACAO->Text(), QStringLiteral("CONFERIR O LOTE 12"));
    // The cursor has to be at the end for the typed keys to be appended: "CONFERIR O LOTE 12"
    // followed by " E O 13" gives the string expected in both the box and the TEXTO column.
    f.TXTASSUNTO->moveCursor(QTextCursor::End);
    ui::sendKeys(f.TXTASSUNTO, QStringLiteral(" E O 13"));
    EXPECT_EQ(f.TXTREDACAO->Text(), QStringLiteral("CONFERIR O LOTE 12 E O 13"));
    f.BTENVIAR_Click();
    const QString nr = QString::number(f.tarefaAtual());
    EXPECT_EQ(column(nr, "TEXTO"), QStringLiteral("CONFERIR O LOTE 12 E O 13"));
    // The save clears the box, so the next task does not start with the previous one's text.
    EXPECT_TRUE(f.TXTREDACAO->Text().isEmpty());
}

TEST_F(ServiceTaskTest, TheCheckRefusesAtTheFirstMissingEntryAndWritesNothing) {
    // Each case starts from a complete task and blanks one entry, so the message seen can only
    // come from that entry's check. The second case keeps the recipient's name and removes the
    // code behind it, which has a message of its own.
    const struct {
        const char* name;
        std::function<void(SIS_FRMGERSERV&)> spoil;
        const char* message;
    } cases[] = {
        {"recipient", [](SIS_FRMGERSERV& f) { f.CMBDESTINATARIO->setText_(QString()); }, "FAVOR INFORMAR O DESTINATARIO"},
        {"code", [](SIS_FRMGERSERV& f) { f.LBLCODUSER->setCaption(QString()); }, "FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"},
        {"kind", [](SIS_FRMGERSERV& f) { f.CMBTAREFA->setText_(QString()); }, "FAVOR INFORMAR A TAREFA  !"},
        {"text", [](SIS_FRMGERSERV& f) { f.TXTASSUNTO->setText_(QString()); }, "FAVOR INFORMAR A MENSAGEM  !"},
    };
    const int before = count(V, QStringLiteral("SIS_GERSERV"));
    for (const auto& c : cases) {
        auto& f = screen();
        writeTask(f, kOutroName, QStringLiteral("TEXTO"));
        c.spoil(f);
        // Drops whatever was recorded while the entry was filled in, so the count below covers the
        // save alone.
        ui->clear();
        f.BTENVIAR_Click();
        ASSERT_EQ(ui->messages.size(), 1) << c.name;
        EXPECT_EQ(ui->last().text, QString::fromUtf8(c.message)) << c.name;
        // A refused save stays in the entry state, leaving the user's other entries there to be
        // completed.
        EXPECT_EQ(f.state(), QStringLiteral("INCLUIR"));
        EXPECT_TRUE(f.lastCheck().refused());
        EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV")), before) << c.name;
        // The next case needs a new form; otherwise it would start from this one's half-filled
        // entry.
        f.Unload();
    }
}

TEST_F(ServiceTaskTest, ATextBeyondItsColumnIsRefusedWithAMessage) {
    gerserv::NewTask t;
    t.cf = QStringLiteral("1002");
    // One character past the limit: the column takes 255, so 256 are sent. Calling incluir
    // directly goes round the limit the screen applies to typing, and proves that the write checks
    // the length itself.
    t.texto = QString(gerserv::kTexto + 1, QLatin1Char('A'));
    const int before = count(V, QStringLiteral("SIS_GERSERV"));
    const step::Result<qint64> w = gerserv::incluir(t);
    ASSERT_TRUE(w.refused());
    EXPECT_EQ(w.refusal().text, QStringLiteral("O TEXTO DA TAREFA TEM NO MAXIMO 255 CARACTERES - NADA FOI GRAVADO"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV")), before);
    // Typing past the column is stopped with the same limit: there was nothing to save.
    auto& f = screen();
    f.BTANOTAR_Click();
    // Exactly at the limit, which is still accepted; it is the next key that must be stopped.
    f.TXTASSUNTO->setText_(QString(gerserv::kTexto, QLatin1Char('B')));
    ui->clear();
    // The handler takes the key by reference and sets it to 0 to swallow it, so the character
    // never reaches the box.
    int key = 'C';
    f.TXTASSUNTO_KeyPress(key);
    EXPECT_EQ(key, 0);
    // Typing and saving share one wording. The typing message lacks the closing part about nothing
    // being stored, since no save was attempted.
    EXPECT_EQ(ui->last().text + QStringLiteral(" - NADA FOI GRAVADO"), w.refusal().text);
}

TEST_F(ServiceTaskTest, DeletesOnlyATaskOfTheUsersOwnList) {
    auto& f = screen();
    const int row = rowOf(f, QStringLiteral("570001"));
    ASSERT_GT(row, 0);
    f.GRIDGERSERV->dblClickCell(row, 1);
    // Answers are queued before the click, because the handler asks its question and goes on
    // within the same call.
    ui->answer(ui::vbNo);
    f.BTEXCLUIR_Click();
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = 570001")), 1);
    EXPECT_EQ(f.state(), QStringLiteral("INICIAR"));
    // A No returns the screen to its opening state, so the task has to be picked again before a
    // second attempt.
    f.GRIDGERSERV->dblClickCell(rowOf(f, QStringLiteral("570001")), 1);
    ui->answer(ui::vbYes);
    // Clears the recorded messages but not the queued Yes: the delete that follows goes ahead on
    // it.
    ui->clear();
    f.BTEXCLUIR_Click();
    // The single message is the question itself; a successful delete adds no other.
    EXPECT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = 570001")), 0);
    EXPECT_FALSE(listed(f).contains(QStringLiteral("570001")));
    // Another employee's task is refused, and stays.
    const auto no = gerserv::excluir(570004, gerserv::employeeOf(1), 850);
    ASSERT_TRUE(no.refused());
    EXPECT_EQ(no.refusal().text, gerserv::kNaoExcluida);
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = 570004")), 1);
    // Without an employee link nothing is owned, so the delete is refused instead of running
    // without an owner filter.
    EXPECT_TRUE(gerserv::excluir(570004, std::nullopt, 850).refused());
    // The same task and status with the right owner goes through, which confirms that the refusals
    // above were about ownership.
    EXPECT_TRUE(gerserv::excluir(570004, gerserv::employeeOf(2), 850).ok());
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = 570004")), 0);
}

// A task another workstation of the same employee marked or deleted after this list read it is
// neither marked nor deleted under it: each write is told, and the task stays as it now stands.
TEST_F(ServiceTaskTest, AWriteOfATaskChangedSinceItWasListedIsRefused) {
    // One race: a statement that plays the other workstation, the write attempted afterwards with
    // the old status, and what must be said and left behind.
    struct Case {
        const char* what;
        const char* elsewhere;   // what the other workstation did
        // Takes the employee and the status the list had shown. The write compares that status
        // with the stored one, which is how it notices a change made in between.
        std::function<step::Result<>(qint64, std::optional<qint64>)> write;
        const char* message;     // what the writer says, naming what it did not do
        const char* left;        // the task's status afterwards; empty: deleted
    };
    // Two outcomes are told apart. If the row still exists with another status, the message says
    // another station changed it; if it is gone, it says the task is not in the list. For example,
    // shown 850 and stored 852, a read is refused and 852 stays. The ending names the action that
    // was not done.
    const Case cases[] = {
        {"read after it was archived", "UPDATE SIS_GERSERV SET SPK = 852 WHERE NR_GERSERV = 570001",
         [](qint64 e, std::optional<qint64> shown) { return gerserv::marcar(570001, gerserv::Write::Ler, e, shown); },
         "A TAREFA 570001 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - A TAREFA NÃO FOI MARCADA COMO LIDA", "852"},
        {"read after it was deleted", "DELETE FROM SIS_GERSERV WHERE NR_GERSERV = 570001",
         [](qint64 e, std::optional<qint64> shown) { return gerserv::marcar(570001, gerserv::Write::Ler, e, shown); },
         "ESTA TAREFA NÃO ESTÁ NA SUA LISTA - A TAREFA NÃO FOI MARCADA COMO LIDA", ""},
        {"archived after it was deleted", "DELETE FROM SIS_GERSERV WHERE NR_GERSERV = 570001",
         [](qint64 e, std::optional<qint64> shown) { return gerserv::marcar(570001, gerserv::Write::Arquivar, e, shown); },
         "ESTA TAREFA NÃO ESTÁ NA SUA LISTA - A TAREFA NÃO FOI ARQUIVADA", ""},
        {"archived after it was read", "UPDATE SIS_GERSERV SET SPK = 851 WHERE NR_GERSERV = 570001",
         [](qint64 e, std::optional<qint64> shown) { return gerserv::marcar(570001, gerserv::Write::Arquivar, e, shown); },
         "A TAREFA 570001 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - A TAREFA NÃO FOI ARQUIVADA", "851"},
        {"deleted after it was read", "UPDATE SIS_GERSERV SET SPK = 851 WHERE NR_GERSERV = 570001",
         [](qint64 e, std::optional<qint64> shown) { return gerserv::excluir(570001, e, shown); },
         "A TAREFA 570001 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI EXCLUÍDO", "851"},
    };
    for (const Case& c : cases) {
        // Listed new (850); the other workstation acts first.
        sql(V, QStringLiteral("UPDATE SIS_GERSERV SET SPK = 850 WHERE NR_GERSERV = 570001"));
        sql(V, QString::fromLatin1(c.elsewhere));
        // The employee is dereferenced without a check, which holds because user 1 is linked to
        // employee 1001 in the demo book. The 850 is the stale status, as listed before the other
        // workstation acted.
        const step::Result<> r = c.write(*gerserv::employeeOf(1), 850);
        ASSERT_TRUE(r.refused()) << "a task " << c.what << " was written over";
        EXPECT_EQ(r.refusal().text, QString::fromUtf8(c.message)) << c.what;
        // Changed or gone, the list is read again.
        EXPECT_TRUE(r.moved()) << c.what;
        EXPECT_EQ(column(QStringLiteral("570001"), "SPK"), QString::fromLatin1(c.left)) << c.what;
        // Puts a deleted task back for the next case, since the reset at the top of the loop is an
        // update and cannot revive a missing row. Number, owner and status are all that the
        // remaining steps need.
        if (*c.left == 0) sql(V, QStringLiteral("INSERT INTO SIS_GERSERV (NR_GERSERV, CF, SPK) VALUES (570001, 1001, 850)"));
    }
    sql(V, QStringLiteral("UPDATE SIS_GERSERV SET SPK = 850 WHERE NR_GERSERV = 570001"));
    // The screen: the list read it new; archived elsewhere, the read is refused and the list is read again.
    auto& f = screen();
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO NOVO"));
    // Selecting the row is enough; the read button works on the current row without a double click
    // first.
    f.GRIDGERSERV->setRow(rowOf(f, QStringLiteral("570001")));
    // Must come after the list was filled: the point is that the screen still holds 850 while the
    // row says 852.
    sql(V, QStringLiteral("UPDATE SIS_GERSERV SET SPK = 852 WHERE NR_GERSERV = 570001"));
    ui->clear();
    f.BTLER_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    // Same change and same action as the first case of the table, so the screen must pass on that
    // text unaltered.
    EXPECT_EQ(ui->last().text, QString::fromUtf8(cases[0].message));
    EXPECT_EQ(column(QStringLiteral("570001"), "SPK"), QStringLiteral("852"));
    // The refusal also refreshes the list; the task is now archived and no longer belongs under
    // "SERVIÇO NOVO".
    EXPECT_FALSE(listed(f).contains(QStringLiteral("570001")));
    // Read as the list now shows it, then archived from the read: both written.
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO ARQUIVADO"));
    f.GRIDGERSERV->setRow(rowOf(f, QStringLiteral("570001")));
    ui->clear();
    // Listed as archived, the task is read with 852 as the status shown, which matches the stored
    // one, so the write goes through and sets it back to 851.
    f.BTLER_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(column(QStringLiteral("570001"), "SPK"), QStringLiteral("851"));
    f.BTARQUIVAR_Click();
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(column(QStringLiteral("570001"), "SPK"), QStringLiteral("852"));
}

// Two threads save tasks at the same time, to show that task numbers are handed out without
// duplicates or lost rows.
TEST_F(ServiceTaskTest, TwoConnectionsWritingAtOnceGetTwoNumbersEach) {
    constexpr int kEach = 8;
    std::atomic<int> ready{0};
    std::mutex m;
    std::set<qint64> numbers;
    std::atomic<int> failed{0};
    auto station = [&](const char* cf) {
        // A simple starting gate: each thread counts itself in and spins until both are there, so
        // their writes overlap instead of running one after the other.
        ++ready;
        while (ready < 2) std::this_thread::yield();
        for (int i = 0; i < kEach; ++i) {
            gerserv::NewTask t;
            t.cf = QString::fromLatin1(cf);
            t.texto = QStringLiteral("TAREFA %1").arg(i);
            t.dtEm = QDate(2026, 12, 19);
            // An exception must not leave the thread function, as that would end the whole test
            // program; it is counted as a failure and checked after the join.
            try {
                const step::Result<qint64> w = gerserv::incluir(t);
                if (w.refused() || w.value() <= 0) ++failed;
                // The set is shared by both threads and is not thread-safe by itself, hence the
                // lock; the failure counter is atomic and needs none.
                const std::lock_guard<std::mutex> l(m);
                numbers.insert(w.value());
            } catch (const std::exception&) {
                ++failed;
            }
        }
        // Runs on the writing thread itself, after its last save and before it ends.
        db::resetConnections();
    };
    const int before = count(V, QStringLiteral("SIS_GERSERV"));
    std::thread t1(station, "1001"), t2(station, "1002");
    // Both joins come before any check, so the counter and the set are read when nobody is writing
    // to them any more.
    t1.join();
    t2.join();
    EXPECT_EQ(failed.load(), 0);
    // A set drops duplicates, so 16 entries from 2 threads of 8 saves mean that no number was
    // given out twice.
    EXPECT_EQ(int(numbers.size()), 2 * kEach);
    EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV")), before + 2 * kEach);
    for (qint64 n : numbers) EXPECT_EQ(count(V, QStringLiteral("SIS_GERSERV"), QStringLiteral("NR_GERSERV = %1").arg(n)), 1);
}

// Staging for print: each workstation's rows only; the list's rows or the task on screen.
TEST_F(ServiceTaskTest, StagingKeepsEachWorkstationsRows) {
    // Two rows belonging to workstation 2, there to prove that staging from workstation 1 does not
    // touch them.
    sql(V, QStringLiteral("INSERT INTO IMPRCORREIO (cCUVNT, NR_MSG, STATUS) VALUES (2, 9, 'NORMAL'), (2, 10, 'URGENTE')"));
    auto& f = screen();
    ui->answer(ui::vbYes);
    f.BtImp_Click();
    EXPECT_FALSE(f.BtImp->isVisibleTo(&f));
    EXPECT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 2")), 2);
    // The two tasks of the opening pending list, 570001 and 570002, each staged as one row.
    ASSERT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 1")), 2);
    // The new task is staged with "E" in SIT_SERV, while the one already read gets NULL, not an
    // empty string.
    EXPECT_EQ(one(V, QStringLiteral("SELECT SIT_SERV FROM IMPRCORREIO WHERE cCUVNT = 1 AND NR_MSG = 570001")).toString(), QStringLiteral("E"));
    EXPECT_TRUE(one(V, QStringLiteral("SELECT SIT_SERV FROM IMPRCORREIO WHERE cCUVNT = 1 AND NR_MSG = 570002")).isNull());
    EXPECT_EQ(one(V, QStringLiteral("SELECT STATUS FROM IMPRCORREIO WHERE cCUVNT = 1 AND NR_MSG = 570001")).toString(), QStringLiteral("URGENTE"));
    // The task read, alone, replaces them; a No writes nothing.
    f.GRIDGERSERV->dblClickCell(rowOf(f, QStringLiteral("570002")), 1);
    f.BTLER_Click();
    ui->answer(ui::vbNo);
    f.BtImp_Click();
    EXPECT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 1")), 2);
    // Staging hides the button, so it is shown again by hand before the next staging.
    f.BtImp->setVisible(true);
    ui->answer(ui::vbYes);
    f.BtImp_Click();
    // One row where there were two: staging replaces this workstation's earlier rows instead of
    // adding to them.
    ASSERT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 1")), 1);
    EXPECT_EQ(one(V, QStringLiteral("SELECT NR_MSG FROM IMPRCORREIO WHERE cCUVNT = 1")).toString(), QStringLiteral("570002"));
    EXPECT_EQ(one(V, QStringLiteral("SELECT CF FROM IMPRCORREIO WHERE cCUVNT = 1")).toString(), QStringLiteral("1001"));
    // The trailing space is part of the value and is compared as it stands.
    EXPECT_EQ(one(V, QStringLiteral("SELECT ASSUNTO FROM IMPRCORREIO WHERE cCUVNT = 1")).toString(), QStringLiteral("ENTRAR CONTATO "));
    EXPECT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 2")), 2);
    // The other workstation's own staging leaves this one's.
    ASSERT_TRUE(gerserv::stage(2, {}).ok());
    EXPECT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 2")), 0);
    EXPECT_EQ(count(V, QStringLiteral("IMPRCORREIO"), QStringLiteral("cCUVNT = 1")), 1);
}

// The cascade of service type, action and selection, as the screen offers it.
TEST_F(ServiceTaskTest, TheServiceTypeLeadsToItsActionsAndSelections) {
    auto& f = screen();
    f.BTANOTAR_Click();
    auto items = [](const ui::ComboBox* l) {
        QStringList out;
        for (int i = 0; i < l->ListCount(); ++i) out << l->List(i);
        return out;
    };
    // Each pick refills the next list, so the picks must follow the order type, action, selection.
    f.CMBTIPOSERVICO->pick(QStringLiteral("EXTERNO"));
    EXPECT_EQ(items(f.CMBACAO), (QStringList{QStringLiteral("RETIRAR PEDIDO DE COMPRA"), QStringLiteral("ENTREGAR/RETIRAR RMA"), QStringLiteral("OUTROS")}));
    EXPECT_TRUE(shown(&f, f.FRAREDACAO));
    f.CMBACAO->pick(QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
    EXPECT_EQ(items(f.CMBSERVSEL), (QStringList{QStringLiteral("PEDIDO COMPRA"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")}));
    f.CMBSERVSEL->pick(QStringLiteral("FORNECEDOR"));
    // The selection settles the task kind by itself: name and code are filled in and the list is
    // locked, so that the user cannot set a kind at odds with the action.
    EXPECT_EQ(f.CMBTAREFA->Text(), QStringLiteral("RETIRAR PEDIDO DE COMPRA"));
    EXPECT_EQ(f.LBLCODTAREFA->Caption(), QStringLiteral("570003"));
    EXPECT_FALSE(f.CMBTAREFA->isEnabled());
    EXPECT_EQ(f.CMBTIPO->Text(), QStringLiteral("FORNECEDOR"));
    // Asked relative to the direct parent, so the answer is about this frame alone and does not
    // change when the page around it is hidden.
    EXPECT_TRUE(f.FRARAZAOSOCIAL->isVisibleTo(f.FRARAZAOSOCIAL->parentWidget()));
    f.CMBACAO->pick(QStringLiteral("ENTREGAR/RETIRAR RMA"));
    f.CMBSERVSEL->pick(QStringLiteral("RMA"));
    // The code goes to 0 for this selection; the 570003 left by the previous one must not linger,
    // or it would be saved with the wrong kind.
    EXPECT_EQ(f.LBLCODTAREFA->Caption(), QStringLiteral("0"));
    EXPECT_TRUE(f.FRAPEDIDO->isVisibleTo(f.FRAREDACAO));
    f.CMBACAO->pick(QStringLiteral("OUTROS"));
    EXPECT_FALSE(f.CMBSERVSEL->isVisibleTo(f.FRAREDACAO));
    EXPECT_EQ(f.FRASERVICOINTERNO->Caption(), QStringLiteral("OUTROS"));
    f.CMBTIPOSERVICO->setText_(QStringLiteral("OUTRO TIPO"));
    // A type that is not in the list cannot be picked, so the text is set and the handler called
    // directly. Such a type falls back to the single action "OUTROS".
    f.CMBTIPOSERVICO_Click();
    EXPECT_EQ(items(f.CMBACAO), QStringList{QStringLiteral("OUTROS")});
}

// The party of a task read, by its kind's register, and the contact of one typed on the screen.
TEST_F(ServiceTaskTest, TheTaskReadShowsItsPartyOrItsContact) {
    auto& f = screen();
    f.GRIDGERSERV->dblClickCell(rowOf(f, QStringLiteral("570002")), 1);
    f.BTLER_Click();
    EXPECT_EQ(f.CMBTIPO->Text(), QStringLiteral("CLIENTE"));
    EXPECT_EQ(f.LblCodCLIFOR->Caption(), QStringLiteral("570101"));
    EXPECT_EQ(f.LBLENDERECO->Caption(), QStringLiteral("AVENIDA DAS INDUSTRIAS"));
    EXPECT_EQ(f.LBLCELULAR->Caption(), QStringLiteral("9988.0101"));
    EXPECT_TRUE(f.OPTSTATUSN->Value());
    // The frame counts as visible only when its page is in front, so the check applies only while
    // the description page is the current one.
    EXPECT_TRUE(f.FRARAZAOSOCIAL->isVisibleTo(&f) || f.TABGERAL->Tab() != SIS_FRMGERSERV::kTabDescricao);
    // The labels are set to "X" before each lookup, so an "X" afterwards means nothing was written
    // to them. The supplier is found by code with no name; manufacturer, employee and carrier by
    // exact name with no code; a client with a name but no code is not looked up at all.
    const struct {
        const char* kind;
        const char* code;
        const char* name;
        const char* endereco;
        const char* celular;   // what the mobile label shows after (it starts as "X")
    } cases[] = {
        {"FORNECEDOR", "570201", "", "RUA DOS RESISTORES", "9977.0201"},
        {"FABRICANTE", "", "ALFATEC ELETRONICA LTDA", "RUA DA INOVACAO", "X"},
        {"FUNCIONARIO", "", "TESTE DA QUALIDADE", "RUA DAS OFICINAS", "9911.1001"},
        {"TRANSPORTADORA", "", "DELTA TRANSPORTES E LOGISTICA LTDA", "RODOVIA ANHANGUERA KM 20", "9915.0001"},
        {"CLIENTE", "", "OMEGA AUTOMACAO INDUSTRIAL LTDA", "X", "X"},         // no code: nothing searched
        {"FABRICANTE", "", "ALFATEC  ELETRONICA LTDA", "X", "X"},              // other spacing finds nothing
    };
    for (const auto& c : cases) {
        f.CMBTIPO->setText_(QString::fromLatin1(c.kind));
        f.LblCodCLIFOR->setCaption(QString::fromLatin1(c.code));
        f.CMBRAZAOSOCIAL->setText_(QString::fromLatin1(c.name));
        f.LBLENDERECO->setCaption(QStringLiteral("X"));
        f.LBLCELULAR->setCaption(QStringLiteral("X"));
        f.MOSTRAR_RAZAO();
        EXPECT_EQ(f.LBLENDERECO->Caption(), QString::fromLatin1(c.endereco)) << c.kind << " " << c.name;
        EXPECT_EQ(f.LBLCELULAR->Caption(), QString::fromLatin1(c.celular)) << c.kind << " " << c.name;
    }
    // A kind outside the table shows no party and sends no statement.
    int statements = 0;
    // The observer holds a reference to the local counter, so it has to be removed before the
    // counter goes out of scope.
    db::setStatementObserver([&](const QString&, const QString&, const db::Params&) { ++statements; });
    f.CMBTIPO->setText_(QStringLiteral("PARCEIRO"));
    f.LBLENDERECO->setCaption(QStringLiteral("X"));
    f.MOSTRAR_RAZAO();
    db::setStatementObserver({});
    EXPECT_EQ(statements, 0);
    // An unknown kind empties the address, unlike a client without a code, whose labels stay as
    // they were.
    EXPECT_EQ(f.LBLENDERECO->Caption(), QString());
    f.BTCANCELAR_Click();

    // The archived task about a new contact fills the contact's fields.
    f.CMBOPCAO->pick(QStringLiteral("SERVIÇO ARQUIVADO"));
    f.GRIDGERSERV->dblClickCell(rowOf(f, QStringLiteral("570003")), 1);
    f.BTLER_Click();
    EXPECT_EQ(f.TXTCONTATO->Text(), QStringLiteral("MARCOS PEREIRA"));
    EXPECT_EQ(f.CMBCIDADE->Text(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(f.MSKCEP->Text(), QStringLiteral("13070-000"));
    // A task about a contact typed on the screen has no kind of party, so none is shown beside the
    // contact's fields.
    EXPECT_EQ(f.CMBTIPO->Text(), QString());
    EXPECT_TRUE(f.OPTSTATUSI->Value());
    // "VER" on an archived task sets it back to read.
    EXPECT_EQ(column(QStringLiteral("570003"), "SPK"), QStringLiteral("851"));
}

TEST_F(ServiceTaskTest, TheCityGivesTheContactItsStateAndAreaCode) {
    auto& f = screen();
    f.BTANOTAR_Click();
    EXPECT_GE(f.CMBCIDADE->ListCount(), 3);
    f.CMBCIDADE->pick(QStringLiteral("CAMPINAS"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_EQ(f.TXTDDD->Text(), QStringLiteral("19"));
    // Changed after the list was filled, so the pick must look the city up again to find the new
    // area code. With no state stored, the label keeps "SP" from the city before, while the area
    // code moves from 19 to 21.
    sql(V, QStringLiteral("UPDATE ZTR_CIDADE SET UF = NULL, DDD = '21' WHERE cMun = 3304557"));
    f.CMBCIDADE->pick(QStringLiteral("RIO DE JANEIRO"));
    EXPECT_EQ(f.LBLUF->Caption(), QStringLiteral("SP"));
    EXPECT_EQ(f.TXTDDD->Text(), QStringLiteral("21"));
}

// The register of task kinds: its list at the start, the delete and the refill of the
// service screen's task list on "&Sair".
TEST_F(ServiceTaskTest, TheRegisterListsDeletesAndRefillsTheTaskList) {
    // The service screen is opened first because leaving the register refills the task list on it.
    auto& s = screen();
    auto& r = ui::Forms::get<SIS_FRMCADASTRO_TAREFA>();
    EXPECT_EQ(r.windowTitle(), QStringLiteral("CADASTRO DE TAREFAS"));
    EXPECT_EQ(r.GRIDCADASTRO->TextMatrix(0, 0), QStringLiteral("CODIGO"));
    EXPECT_EQ(r.GRIDCADASTRO->TextMatrix(0, 1), QStringLiteral("NOME DA TAREFA"));
    // Five kinds and the title row.
    ASSERT_EQ(r.GRIDCADASTRO->Rows(), 6);
    EXPECT_TRUE(shown(&r, r.BtSair));
    EXPECT_FALSE(shown(&r, r.BtExcluir));
    // Nothing picked: refused with a message.
    ui->clear();
    r.BTEXCLUIR_Click();
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->last().text, SIS_FRMCADASTRO_TAREFA::kNadaSelecionado);
    EXPECT_EQ(count(V, QStringLiteral("SIS_TAREFA")), 5);
    // A row picked; a No deletes nothing and stays in "EXCLUIR".
    r.GRIDCADASTRO->clickCell(2, 1);
    EXPECT_EQ(r.LBLCODIGO->Caption(), QStringLiteral("570002"));
    EXPECT_EQ(r.TXTNOME->Text(), QStringLiteral("LIGAR PARA O CLIENTE"));
    EXPECT_TRUE(shown(&r, r.BtExcluir));
    ui->answer(ui::vbNo);
    r.BTEXCLUIR_Click();
    // A No keeps the row picked and the state at "EXCLUIR", so the second attempt needs no new
    // click. The service screen differs: there a No goes back to the opening state.
    EXPECT_EQ(r.state(), QStringLiteral("EXCLUIR"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_TAREFA")), 5);
    ui->answer(ui::vbYes);
    r.BTEXCLUIR_Click();
    EXPECT_EQ(r.state(), QStringLiteral("INICIAR"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_TAREFA"), QStringLiteral("CODIGO_TAREFA = 570002")), 0);
    EXPECT_EQ(r.GRIDCADASTRO->Rows(), 5);
    // "&Alterar" edits on screen; "&Salvar" rests, saying it stores nothing.
    r.GRIDCADASTRO->clickCell(1, 1);
    r.BtAlterar_Click();
    EXPECT_EQ(r.state(), QStringLiteral("ALTERAR"));
    EXPECT_TRUE(shown(&r, r.BtSalvar));
    EXPECT_FALSE(r.BtSalvar->isEnabled());
    EXPECT_EQ(r.BtSalvar->toolTip(), SIS_FRMCADASTRO_TAREFA::kNaoGrava);
    r.TXTNOME->clear();
    ui->clear();
    // The button is disabled, but its handler still checks the name, and an empty one is refused
    // without leaving the edit.
    r.BTSALVAR_Click();
    EXPECT_EQ(ui->last().text, QStringLiteral("FAVOR INFORMAR O  NOME DO TAREFA !"));
    EXPECT_EQ(r.state(), QStringLiteral("ALTERAR"));
    // A step chosen says so and leaves the screen.
    ui->clear();
    r.CMBSEL->pick(r.CMBSEL->List(0));
    EXPECT_EQ(ui->last().text, QStringLiteral("IMPLANTAR JUNTO COM O GSERV"));
    EXPECT_EQ(r.state(), QStringLiteral("ALTERAR"));
    // Emptied on purpose, so that the names found afterwards can only come from the refill.
    s.CMBTAREFA->Clear();
    r.BtSair_Click();
    QStringList names;
    for (int i = 0; i < s.CMBTAREFA->ListCount(); ++i) names << s.CMBTAREFA->List(i);
    // Five kinds less the deleted 570002, in order of name. The refill takes in the deactivated
    // kind, which the list for a new task leaves out.
    EXPECT_EQ(names, (QStringList{QStringLiteral("CONFERIR LOTE DE INSPECAO"), QStringLiteral("RETIRAR PEDIDO DE COMPRA"),
                                  QStringLiteral("SEPARAR PECAS PARA RMA"), QStringLiteral("TAREFA DESATIVADA")}));
}

// A kind renamed elsewhere after the register listed it is not deleted under its old name.
TEST_F(ServiceTaskTest, AKindRenamedOrDeletedSinceTheRegisterListedItIsNotDeleted) {
    auto& r = ui::Forms::get<SIS_FRMCADASTRO_TAREFA>();
    r.GRIDCADASTRO->clickCell(2, 1);
    ASSERT_EQ(r.LBLCODIGO->Caption(), QStringLiteral("570002"));
    // Renamed after the row was picked, so the register still holds the old name when it sends the
    // delete.
    sql(V, QStringLiteral("UPDATE SIS_TAREFA SET NOME_TAREFA = 'LIGAR PARA O FORNECEDOR' WHERE CODIGO_TAREFA = 570002"));
    ui->answer(ui::vbYes);
    ui->clear();
    r.BTEXCLUIR_Click();
    // Two messages: the question, answered with Yes, and then the refusal.
    ASSERT_EQ(ui->messages.size(), 2) << "deleted a kind renamed since the register showed it";
    EXPECT_EQ(ui->last().text, QStringLiteral("A TAREFA 570002 FOI ALTERADA POR OUTRA ESTAÇÃO DESDE QUE FOI CONSULTADA - NADA FOI EXCLUÍDO"));
    EXPECT_EQ(count(V, QStringLiteral("SIS_TAREFA"), QStringLiteral("CODIGO_TAREFA = 570002")), 1);
    // A code that does not exist gets its own wording, deleted rather than changed, so the user
    // knows which of the two happened.
    const step::Result<> gone = tarefas::excluir(570099, QStringLiteral("NENHUMA"));
    ASSERT_TRUE(gone.refused());
    EXPECT_EQ(gone.refusal().text, QStringLiteral("A TAREFA 570099 JÁ FOI EXCLUÍDA POR OUTRA ESTAÇÃO - NADA FOI EXCLUÍDO"));
}

TEST_F(ServiceTaskTest, ThePopUpMenuOpensTheRegister) {
    auto& f = screen();
    // The menu choice is queued first, since the mouse handler opens the menu and acts on the
    // choice within one call.
    ui->pickMenu(QStringLiteral("CADASTRAR TAREFAS"));
    bool opened = false;
    // Runs when the register is shown and leaves it through its own exit button, which also
    // triggers the refill checked below. The cast holds because the callback is registered under
    // that form's name.
    ui->onShow(QStringLiteral("SIS_FRMCADASTRO_TAREFA"), [&](ui::Form* form) {
        opened = true;
        static_cast<SIS_FRMCADASTRO_TAREFA*>(form)->BtSair_Click();
    });
    f.Form_MouseUp(2);
    EXPECT_TRUE(opened);
    // All five kinds, the deactivated one included, where a new task offers four.
    EXPECT_EQ(f.CMBTAREFA->ListCount(), 5);
}

} // namespace
