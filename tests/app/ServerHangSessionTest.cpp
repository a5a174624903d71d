// A session that ends while the database server's process is stopped (a hung disk, a table
// locked too long): the program still ends, and its next sign-in on that workstation is not
// locked out for the session it ended itself; another workstation's abandoned session still is.
#include "app/ABERTURA.h"
#include "app/ABERTURA_SENHA.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Schema.h"
#include "forms/AccessLog.h"
#include "db/Sql.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "platform/Ui.h"
#include "tests/support/ServerHangFixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

using namespace testing_support;

namespace {

const QString L = QStringLiteral("VANTORIS_LOG");

// A start that waits for ever fails the test with what it was doing, instead of hanging the run;
// `before` ends what the test started (its server) first, as nothing else will.
class Deadline {
public:
    Deadline(int seconds, const char* what, std::function<void()> before) : m_thread([this, seconds, what, before] {
        std::unique_lock lock(m_mutex);
        if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_met; })) {
            std::fprintf(stderr, "FAILED: %s still waits after %d s (a lock its own caller holds?)\n", what, seconds);
            std::fflush(stderr);
            before();
            std::_Exit(1);
        }
    }) {}
    ~Deadline() {
        {
            std::lock_guard lock(m_mutex);
            m_met = true;
        }
        m_done.notify_all();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_met = false;
    std::thread m_thread;
};

class ServerHangSessionTest : public ServerHangFixture {
protected:
    void SetUp() override { server = std::make_unique<StoppableServer>(true); }
    // The program starts on a workstation: its own settings folder and computer name.
    void start(const QTemporaryDir& settings, const QString& computer, const QTime& at) {
        ui::Forms::unloadAll();
        ui.reset();   // one seam at a time
        ui = std::make_unique<ui::ScriptedUi>();
        ui->setHostName(computer);
        ui->setNow(QDateTime(ui::ScriptedUi::today(), at));
        login::clear();
        g::resetAll();
        startOn(settings);
    }
    void signIn(const QString& user) {
        auto& d = ui::Forms::get<ABERTURA_SENHA>();
        d.TXTUSUARIO->setText(user);
        d.TXTSENHA->setText(QStringLiteral("1234"));
        d.BtOK_Click();
    }
    // The main window's mail waits out the limit on the stopped server, and is told so: the
    // program leaves that server alone for as long, so nothing more reaches it.
    void stoppedWhileReading() {
        ui::Forms::get<ABERTURA>().BTCORREIO_Click();
        ASSERT_EQ(ui->messages.size(), 1);
        EXPECT_TRUE(ui->last().text.contains(QStringLiteral("NÃO RESPONDEU"))) << ui->last().text.toStdString();
        EXPECT_EQ(ui::Forms::loaded(QStringLiteral("SIS_FRMCORREIO")), nullptr);   // opened afresh next time
        EXPECT_FALSE(ui->ended);
    }
    bool mainShown() const { return ui->shownForms.contains(QStringLiteral("ABERTURA")); }
    QString row(qint64 nr) {
        return server->one(L, QStringLiteral("SELECT CONCAT_WS('|', COMPUTADOR, SIT_REG, IFNULL(DT_FECHA, '-'), IFNULL(HR_FECHA, '-')) "
                                             "FROM VANTORIS_LOG WHERE NR_LOG = %1").arg(nr)).toString();
    }
    QString day() const { return ui::ScriptedUi::today().toString(Qt::ISODate); }
    // The file a workstation's program keeps the sessions it ended in, while the log did not answer.
    static QString pendingFile(const QTemporaryDir& settings) { return settings.filePath(QStringLiteral("VANTORIS18_LOG_PENDENTE.txt")); }
    static QByteArray read(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The file's line of the row, newline included; empty when it has none.
    static QByteArray lineOf(const QString& file, qint64 nr) {
        for (const QByteArray& l : read(file).split('\n'))
            if (l.startsWith(QByteArray::number(nr) + '\t')) return l + '\n';
        return QByteArray();
    }
    static void write(const QString& file, const QByteArray& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // The next start on the workstation, with the pending file as given: the user's open row still
    // locks the sign-in, which leads to the release request. What closed nothing is not tried
    // again; what the file holds then is `stays` (another computer's lines).
    void lockedOutWith(const QTemporaryDir& settings, const QString& computer, const QByteArray& pending, const QString& user,
                       const QByteArray& stays = {}) {
        start(settings, computer, QTime(13, 0, 0));
        write(pendingFile(settings), pending);
        signIn(user);
        ASSERT_EQ(ui->messages.size(), 1) << pending.toStdString();
        EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO")));
        EXPECT_TRUE(ui->last().text.contains(QStringLiteral("->>>>> ") + computer + QStringLiteral(" >>>>>"))) << ui->last().text.toStdString();
        EXPECT_EQ(ui->modelessForms, QStringList{ABERTURA_SENHA::kFormLiberacao});
        EXPECT_FALSE(mainShown());
        EXPECT_EQ(read(pendingFile(settings)), stays) << pending.toStdString();
    }

    // The program starts as it does on the workstation: the sign-in dialog, loaded and shown.
    void startToTheSignIn(const QTemporaryDir& settings, const QString& computer, const QTime& at) {
        start(settings, computer, at);
        Deadline d(30, "the start before its sign-in dialog", [this] { server.reset(); });
        ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless);
    }
    bool signInShown() const { return ui->modelessForms.contains(QStringLiteral("ABERTURA_SENHA")); }

    // TESTE signs in at 10:00 on the first computer, SUPORTE at 10:05 on the second (the same one,
    // or another sharing the settings folder `first`); the log server stops and both sessions end:
    // the first at 11:15:30 (its program ends as the second's does, on its own computer), the
    // second by Sair at 11:16:00. Their access-log rows, in that order.
    std::pair<qint64, qint64> twoEndedWhileStopped(const QString& firstComputer, const QString& secondComputer) {
        start(first, firstComputer, QTime(10, 0, 0));
        signIn(QStringLiteral("TESTE"));
        EXPECT_TRUE(mainShown());
        const qint64 one = login::context().accessLogRow;
        const qint64 oneUser = login::context().userCode;
        start(first, secondComputer, QTime(10, 5, 0));
        signIn(QStringLiteral("SUPORTE"));
        EXPECT_TRUE(mainShown());
        const qint64 two = login::context().accessLogRow;

        ui->setNow(QDateTime(ui::ScriptedUi::today(), QTime(11, 15, 30)));
        server->stop();
        stoppedWhileReading();
        ui->setHostName(firstComputer);
        EXPECT_FALSE(closeEndingSession(oneUser, one, firstComputer));
        ui->setHostName(secondComputer);
        ui->setNow(QDateTime(ui::ScriptedUi::today(), QTime(11, 16, 0)));
        EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
        server->resume();
        return {one, two};
    }

    QTemporaryDir first, second;   // the settings folders of two workstations
};

// The ways a session ends, each its own test: each waits out the limit on the stopped server.
struct Way {
    const char* name;
    std::function<void(ABERTURA&)> end;
};

const Way kWays[] = {
    {"Sair", [](ABERTURA& m) { m.BtSair_Click(); }},
    {"TheIdleCountdown", [](ABERTURA& m) {
         for (int i = 0; i < 5; ++i) m.TIM_A->fire();
     }},
};

class ASessionEndedWhileTheServerIsStopped : public ServerHangSessionTest, public ::testing::WithParamInterface<Way> {};

TEST_P(ASessionEndedWhileTheServerIsStopped, DoesNotLockTheNextSignInOut) {
    const Way& w = GetParam();
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    signIn(QStringLiteral("TESTE"));
    ASSERT_TRUE(mainShown());
    const qint64 session = login::context().accessLogRow;
    ASSERT_EQ(row(session), QStringLiteral("ESTACAO01|E|-|-"));

    ui->setNow(QDateTime(ui::ScriptedUi::today(), QTime(11, 15, 30)));
    server->stop();
    stoppedWhileReading();
    EXPECT_THROW(w.end(ui::Forms::get<ABERTURA>()), ui::ProgramEnded);
    EXPECT_EQ(ui->endReason, QStringLiteral("sair"));
    EXPECT_EQ(ui->exitStatus, 0);
    EXPECT_EQ(ui->messages.size(), 1) << ui->messages.value(1).text.toStdString();   // nothing more to answer on the way out
    server->resume();
    EXPECT_EQ(row(session), QStringLiteral("ESTACAO01|E|-|-"));

    // The next start on the same workstation goes on to the main window; the ended session's
    // row is closed with the moment it ended.
    start(first, QStringLiteral("ESTACAO01"), QTime(13, 0, 0));
    signIn(QStringLiteral("TESTE"));
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(ui->modelessForms.isEmpty());
    EXPECT_TRUE(mainShown());
    EXPECT_EQ(row(session), QStringLiteral("ESTACAO01|F|%1|11:15:30").arg(day()));
    EXPECT_EQ(row(login::context().accessLogRow), QStringLiteral("ESTACAO01|E|-|-"));
    EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
}

INSTANTIATE_TEST_SUITE_P(Ways, ASessionEndedWhileTheServerIsStopped, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<Way>& i) { return std::string(i.param.name); });

// A start whose server stops answering once the start's connections are open ends with one box:
// which connection, its file and server, the limit it waited; never that the system goes on.
TEST_F(ServerHangSessionTest, AStartWhoseServerStopsAnsweringEndsSayingSo) {
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    for (const QString& p : db::setupPurposes()) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1) << p.toStdString();
    }
    db::FECHAR_CONEXAO();
    server->stop();
    {
        Deadline d(60, "the start on a stopped server", [this] { server.reset(); });
        EXPECT_THROW(ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless), ui::ProgramEnded);
    }
    server->resume();
    EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
    EXPECT_FALSE(signInShown());
    ASSERT_EQ(ui->messages.size(), 1);
    const QString box = ui->messages[0].text;
    EXPECT_TRUE(box.startsWith(QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: O BANCO DE DADOS DA CONEXÃO "))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("(ARQUIVO ") + first.path() + QStringLiteral("/VANTORIS18"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral(", SERVIDOR %1) NÃO RESPONDEU EM %2 SEGUNDOS").arg(server->socket()).arg(kLimit))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("O PROGRAMA SERÁ ENCERRADO; NADA FOI GRAVADO"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("CONTINUA EM USO"))) << box.toStdString();
}

// A start whose server ends once the start's connections are checked (a crash: the connections
// lost, none opens again) ends with one box saying which connection was lost and why, in the engine's
// words; never a code box.
TEST_F(ServerHangSessionTest, AStartWhoseConnectionIsLostEndsSayingSo) {
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    for (const QString& p : db::setupPurposes()) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1) << p.toStdString();
    }
    // The server ends as the start sends its first statement, once its connections are checked.
    bool crashed = false;
    db::setStatementObserver([&](const QString&, const QString&, const db::Params&) {
        if (crashed) return;
        crashed = true;
        server->crash();
    });
    EXPECT_THROW(ui::Forms::get<ABERTURA_SENHA>().Show(ui::Form::vbModeless), ui::ProgramEnded);
    db::setStatementObserver({});
    ASSERT_TRUE(crashed) << "the start sent no statement";
    server->startAgain();
    EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
    EXPECT_FALSE(signInShown());
    ASSERT_EQ(ui->messages.size(), 1);
    const QString box = ui->messages[0].text;
    EXPECT_TRUE(box.startsWith(QStringLiteral("O SISTEMA VANTORIS NÃO PÔDE SER INICIADO: A CONEXÃO "))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("FOI PERDIDA"))) << box.toStdString();
    EXPECT_TRUE(box.contains(QStringLiteral("O PROGRAMA SERÁ ENCERRADO"))) << box.toStdString();
    EXPECT_FALSE(box.contains(QStringLiteral("ANOTE O ERRO"))) << box.toStdString();
}

// A sign-in whose server stops answering once its dialog shows is told as the engine words it
// (the connection that did not answer, nothing of it saved), within the limit: no code box of an
// error, and no wait for a register the same server cannot write.
TEST_F(ServerHangSessionTest, ASignInWhoseServerStopsAnsweringIsToldSoWithinTheLimit) {
    startToTheSignIn(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    ASSERT_TRUE(signInShown());
    ui->messages.clear();
    server->stop();
    QElapsedTimer t;
    t.start();
    {
        Deadline d(60, "the sign-in on a stopped server", [this] { server.reset(); });
        try {
            signIn(QStringLiteral("TESTE"));
        } catch (const ui::ProgramEnded&) {
        }
    }
    const qint64 waited = t.elapsed();
    server->resume();
    QStringList boxes;
    for (const auto& m : ui->messages) boxes << m.text;
    ASSERT_EQ(boxes.size(), 1) << boxes.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("NÃO RESPONDEU"))) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("NADA DELA FOI GRAVADO")) || boxes[0].contains(QStringLiteral("NADA FOI GRAVADO"))) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains(QStringLiteral("ANOTE O ERRO"))) << boxes[0].toStdString();
    EXPECT_LT(waited, (kLimit + 2) * 1000) << "the sign-in waited past its statement limit of " << kLimit << " seconds";
    EXPECT_FALSE(mainShown());
}

// The program forgives only a session it ended itself: a row another workstation's program left
// open (a power cut there) still sends its user to the forced report, whatever this workstation
// kept.
TEST_F(ServerHangSessionTest, AnotherWorkstationsAbandonedSessionStillLocksItsUserOut) {
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    signIn(QStringLiteral("TESTE"));
    ASSERT_TRUE(mainShown());
    const qint64 session = login::context().accessLogRow;
    server->sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                                  "VALUES (3, 15, 'ESTACAO07', 'VANTORIS', '%1', '08:00:00', 'E')").arg(day()));
    const qint64 powerCut = server->one(L, QStringLiteral("SELECT MAX(NR_LOG) FROM VANTORIS_LOG")).toLongLong();
    server->stop();
    stoppedWhileReading();
    EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
    server->resume();

    start(second, QStringLiteral("ESTACAO07"), QTime(13, 0, 0));
    signIn(QStringLiteral("SUPORTE"));
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("POR MOTIVO DE SEGURANÇA SEU ACESSO AO SISTEMA  FOI BLOQUEADO")));
    EXPECT_EQ(ui->modelessForms, QStringList{ABERTURA_SENHA::kFormLiberacao});
    EXPECT_FALSE(mainShown());
    EXPECT_EQ(row(powerCut), QStringLiteral("ESTACAO07|E|-|-"));
    // This workstation's program left nothing waiting: the other one's row is still open too.
    EXPECT_EQ(row(session), QStringLiteral("ESTACAO01|E|-|-"));
}

// A line only the program that opened a session can write closes its row: one typed into the file,
// naming the row of a session a kill ended, leaves the lock as it is.
TEST_F(ServerHangSessionTest, APendingLineWithoutItsSessionsSecretLeavesTheLock) {
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    signIn(QStringLiteral("TESTE"));
    ASSERT_TRUE(mainShown());
    const qint64 killed = login::context().accessLogRow;
    const QByteArray head = QByteArray::number(killed) + '\t' + QByteArray::number(login::context().userCode) + "\tESTACAO01\t" +
                            day().toLatin1() + "\t10:00:00";
    const QByteArray hash = server->one(L, QStringLiteral("SELECT HASH_SESSAO FROM VANTORIS_LOG WHERE NR_LOG = %1").arg(killed)).toByteArray();
    ASSERT_EQ(hash.size(), 64);
    // The program is killed: nothing of it ends the session.
    for (const QByteArray& forged : {head + '\n', head + '\t' + QByteArray(64, '0') + '\n', head + '\t' + hash + '\n'}) {
        lockedOutWith(first, QStringLiteral("ESTACAO01"), forged, QStringLiteral("TESTE"));
        EXPECT_EQ(row(killed), QStringLiteral("ESTACAO01|E|-|-")) << forged.toStdString();
    }
}

// A line another workstation's program wrote closes nothing here, as it is or pointed at this
// workstation's row; as it is, it stays for its own workstation. A line cut short closes nothing
// where it was written either.
TEST_F(ServerHangSessionTest, ALineCopiedFromAnotherWorkstationOrCutShortClosesNothing) {
    start(second, QStringLiteral("ESTACAO07"), QTime(10, 0, 0));
    signIn(QStringLiteral("SUPORTE"));
    ASSERT_TRUE(mainShown());
    const qint64 ended = login::context().accessLogRow;
    server->stop();
    stoppedWhileReading();
    EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
    server->resume();
    const QByteArray line = read(pendingFile(second));
    const QList<QByteArray> fields = line.trimmed().split('\t');
    ASSERT_EQ(fields.size(), 6) << line.toStdString();
    ASSERT_EQ(fields[0], QByteArray::number(ended));

    start(first, QStringLiteral("ESTACAO01"), QTime(10, 30, 0));
    signIn(QStringLiteral("TESTE"));
    ASSERT_TRUE(mainShown());
    const qint64 killed = login::context().accessLogRow;
    const QByteArray pointed = QByteArray::number(killed) + '\t' + QByteArray::number(login::context().userCode) + "\tESTACAO01\t" +
                               fields[3] + '\t' + fields[4] + '\t' + fields[5] + '\n';
    for (const QByteArray& copied : {line, pointed}) {
        lockedOutWith(first, QStringLiteral("ESTACAO01"), copied, QStringLiteral("TESTE"), copied == line ? line : QByteArray());
        EXPECT_EQ(row(killed), QStringLiteral("ESTACAO01|E|-|-")) << copied.toStdString();
        EXPECT_EQ(row(ended), QStringLiteral("ESTACAO07|E|-|-")) << copied.toStdString();
    }

    // Its own file, cut inside the secret: the session it ended stays open, and locks its user out.
    lockedOutWith(second, QStringLiteral("ESTACAO07"), line.left(line.size() - 9), QStringLiteral("SUPORTE"));
    EXPECT_EQ(row(ended), QStringLiteral("ESTACAO07|E|-|-"));
}

// Two users signed in on one computer, the log server stopped, both ended their sessions: the
// file holds two lines, and the next start on that computer closes both rows and reaches its
// sign-in dialog.
TEST_F(ServerHangSessionTest, TwoSessionsEndedOnOneComputerBothCloseAndTheNextStartReachesTheSignIn) {
    const auto [one, two] = twoEndedWhileStopped(QStringLiteral("ESTACAO01"), QStringLiteral("ESTACAO01"));
    ASSERT_EQ(read(pendingFile(first)).count('\n'), 2) << read(pendingFile(first)).toStdString();

    startToTheSignIn(first, QStringLiteral("ESTACAO01"), QTime(13, 0, 0));
    EXPECT_TRUE(signInShown());
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(row(one), QStringLiteral("ESTACAO01|F|%1|11:15:30").arg(day()));
    EXPECT_EQ(row(two), QStringLiteral("ESTACAO01|F|%1|11:16:00").arg(day()));
    EXPECT_EQ(read(pendingFile(first)), QByteArray());
    signIn(QStringLiteral("TESTE"));
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(mainShown());
}

// Two lines someone wrote, naming the rows of two sessions a kill ended: the start reaches its
// sign-in dialog, and both rows stay open.
TEST_F(ServerHangSessionTest, TwoForgedLinesCloseNothingAndTheStartReachesTheSignIn) {
    QByteArray forged;
    QList<qint64> killed;
    for (const char* user : {"TESTE", "SUPORTE"}) {
        start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
        signIn(QString::fromLatin1(user));
        ASSERT_TRUE(mainShown());
        killed << login::context().accessLogRow;
        forged += QByteArray::number(killed.last()) + '\t' + QByteArray::number(login::context().userCode) + "\tESTACAO01\t" +
                  day().toLatin1() + "\t10:00:00\t" + QByteArray(64, 'a') + '\n';
    }
    start(first, QStringLiteral("ESTACAO01"), QTime(13, 0, 0));
    write(pendingFile(first), forged);

    startToTheSignIn(first, QStringLiteral("ESTACAO01"), QTime(13, 0, 0));
    EXPECT_TRUE(signInShown());
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    for (const qint64 nr : killed) EXPECT_EQ(row(nr), QStringLiteral("ESTACAO01|E|-|-"));
    EXPECT_EQ(read(pendingFile(first)), QByteArray());
}

// Two computers whose programs share one settings folder (a network home), each with a session
// ended while the log server was stopped: whichever starts again first closes its own row and
// keeps the other's line as it stands, and each user then signs in at their own computer.
class TwoComputersSharingOneSettingsFolder : public ServerHangSessionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TwoComputersSharingOneSettingsFolder, EachStartClosesItsOwnRowAndKeepsTheOthersLine) {
    const bool pcbFirst = GetParam();
    const QString pcb = QStringLiteral("PCB"), vm = QStringLiteral("VM");
    const auto [atPcb, atVm] = twoEndedWhileStopped(pcb, vm);

    struct Computer {
        QString name, user;
        qint64 session;
        QByteArray line;
        QString ended;
    };
    Computer one{pcb, QStringLiteral("TESTE"), atPcb, lineOf(pendingFile(first), atPcb), QStringLiteral("11:15:30")};
    Computer other{vm, QStringLiteral("SUPORTE"), atVm, lineOf(pendingFile(first), atVm), QStringLiteral("11:16:00")};
    for (const Computer* c : {&one, &other})
        ASSERT_FALSE(c->line.isEmpty()) << "the line of " << c->name.toStdString() << "'s session is not in the file, which holds:\n"
                                        << read(pendingFile(first)).toStdString();
    if (!pcbFirst) std::swap(one, other);

    // The first to start again closes its own row before its sign-in dialog shows, and the other
    // computer's line stays as it stands.
    startToTheSignIn(first, one.name, QTime(13, 0, 0));
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(row(one.session), QStringLiteral("%1|F|%2|%3").arg(one.name, day(), one.ended));
    EXPECT_EQ(row(other.session), QStringLiteral("%1|E|-|-").arg(other.name));
    EXPECT_EQ(read(pendingFile(first)), other.line) << "the line of " << other.name.toStdString() << " was not kept as it stood";
    signIn(one.user);
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(mainShown());
    EXPECT_THROW(ui::Forms::get<ABERTURA>().BtSair_Click(), ui::ProgramEnded);
    EXPECT_EQ(read(pendingFile(first)), other.line);

    // The other computer's start closes its row with the same line, and its user signs in there.
    startToTheSignIn(first, other.name, QTime(13, 10, 0));
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(row(other.session), QStringLiteral("%1|F|%2|%3").arg(other.name, day(), other.ended));
    EXPECT_EQ(read(pendingFile(first)), QByteArray());
    signIn(other.user);
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_TRUE(mainShown());
}

INSTANTIATE_TEST_SUITE_P(Starts, TwoComputersSharingOneSettingsFolder, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return std::string(i.param ? "PcbFirst" : "VmFirst"); });

// Ten megabytes of well-formed lines someone wrote, naming rows of this computer or of another:
// the start reads a bounded part, sends the log a bounded number of statements before its sign-in
// dialog shows, says once that the file passed its limit, and leaves a file the next start reads
// whole without a word.
class TenMegabytesOfForgedLines : public ServerHangSessionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TenMegabytesOfForgedLines, AreReadUpToALimitBeforeTheSignInDialog) {
    const QByteArray computer = GetParam();
    start(first, QStringLiteral("ESTACAO01"), QTime(10, 0, 0));
    signIn(QStringLiteral("TESTE"));
    ASSERT_TRUE(mainShown());
    const qint64 killed = login::context().accessLogRow;
    const QByteArray tail = '\t' + QByteArray::number(login::context().userCode) + '\t' + computer + '\t' + day().toLatin1() +
                            "\t10:00:00\t" + QByteArray(64, 'a') + '\n';
    QByteArray forged = QByteArray::number(killed) + tail;
    for (qint64 nr = 5000000; forged.size() < 10 * 1024 * 1024; ++nr) forged += QByteArray::number(nr) + tail;
    write(pendingFile(first), forged);

    int closes = 0;
    db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) {
        if (sql.startsWith(QStringLiteral("UPDATE VANTORIS_LOG"))) ++closes;
    });
    startToTheSignIn(first, QStringLiteral("ESTACAO01"), QTime(13, 0, 0));
    EXPECT_TRUE(signInShown());
    // A statement each costs a tenth of a millisecond and more: a hundred stay well under a second.
    EXPECT_LE(closes, 100) << "statements to the log before the sign-in dialog";
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("PASSAVA DO LIMITE"))) << ui->last().text.toStdString();
    EXPECT_EQ(row(killed), QStringLiteral("ESTACAO01|E|-|-"));
    const QByteArray left = read(pendingFile(first));
    EXPECT_LE(left.size(), 1024 * 1024);
    EXPECT_TRUE(forged.startsWith(left)) << "what stays is not the lines as they stood";
    EXPECT_EQ(left.isEmpty(), computer == "ESTACAO01") << left.size() << " bytes left";

    // The next start finds nothing past the limit, and sends the log nothing for another's lines.
    closes = 0;
    startToTheSignIn(first, QStringLiteral("ESTACAO01"), QTime(13, 5, 0));
    db::setStatementObserver({});
    EXPECT_TRUE(signInShown());
    EXPECT_TRUE(ui->messages.isEmpty()) << ui->messages.value(0).text.toStdString();
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(read(pendingFile(first)), left);
}

INSTANTIATE_TEST_SUITE_P(Of, TenMegabytesOfForgedLines, ::testing::Values("ESTACAO01", "ESTACAO07"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param == std::string("ESTACAO01") ? "ThisComputer" : "AnotherComputer");
                         });

} // namespace
