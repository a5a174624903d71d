// A database server whose process stops answering (a hung disk, a table locked too long) while
// the program runs: the user is told which connection did not answer, nothing is written, the
// program goes on, and the session's access-log row is closed once the server answers again.
#include "forms/AccessLog.h"
#include "forms/ErrorReporter.h"
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "common/step/Step.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "base/RuntimeError.h"
#include "platform/ScriptedUi.h"
#include "tests/support/ServerHangFixture.h"
#include "tests/support/SignIn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <functional>
#include <ostream>
#include <memory>
#include <optional>
#include <csignal>
#include <cerrno>
#include <cstring>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace fake {

// A screen whose procedures look a user up and write a step, as the screens do.
class TELA_ESPERA : public ui::Form {
    Q_OBJECT
public:
    TELA_ESPERA() {
        new ui::Label(QStringLiteral("LBLPKE"), this, QStringLiteral("101"));
        new ui::Label(QStringLiteral("LBLPRC"), this, QStringLiteral("10"));
    }
    // A lookup of its own procedure, as a LostFocus or a click runs one.
    void procurar() {
        trap(QStringLiteral("Q-0152-00020"), QStringLiteral("CMDPROCURAR_Click"), [this] { nome = consultar(); });
    }
    // A step that writes in its transaction and, before it commits, looks something up
    // through an inner procedure; `between` runs after the write.
    void gravar(const std::function<void()>& between = {}) {
        trap(QStringLiteral("Q-0152-00021"), QStringLiteral("BTGRAVAR_Click"), [&] {
            db::Transaction tx(QStringLiteral("VANTORIS"));
            db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {777, QStringLiteral("GRAVADO PELA ETAPA")});
            if (between) between();
            nome = consultar();
            tx.commit();
        });
    }
    // A fault of the program's own.
    void falhar() {
        trap(QStringLiteral("Q-0152-00022"), QStringLiteral("Form_Load"), [] { throw ui::RuntimeError(QStringLiteral("Divisão por zero")); });
    }
    QString nome;

private:
    QString consultar() {
        QString r;
        trap(QStringLiteral("Q-0152-00023"), QStringLiteral("CONSULTAR_USUARIO"), [&] {
            db::ABRIR_CONEXAO(QStringLiteral("VANTORIS"));
            r = db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {1}).toString();
        });
        return r;
    }
};

} // namespace fake

namespace {

const QString V = QStringLiteral("VANTORIS");
const QString D = QStringLiteral("VANTORIS_DOC");
const QString L = QStringLiteral("VANTORIS_LOG");
const QString P = QStringLiteral("PELUMA");

// A disk that takes no more while it lives: the process may write no file past a few bytes, so a
// write fails as on a full disk. The system's signal for it is left as the program sets it, from
// its start (platform/EndSignals), so the test sees what the program does under such a limit.
class FullDisk {
public:
    FullDisk() {
        struct sigaction sa = {};
        ::sigaction(SIGXFSZ, nullptr, &sa);
        EXPECT_EQ(sa.sa_handler, SIG_IGN) << "the program leaves SIGXFSZ to end it: a write past the file-size limit ends the "
                                             "program, with no word, instead of failing as on a full disk";
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit tight = m_limit;
        tight.rlim_cur = 16;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
    }
    ~FullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_limit); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
private:
    rlimit m_limit{};
};

class ServerHangTest : public ServerHangFixture {
protected:
    void SetUp() override {
        login::clear();
        g::resetAll();
        ui = std::make_unique<ui::ScriptedUi>();
        ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(14, 5, 9)));
        server = std::make_unique<StoppableServer>();
        startOn(a);
        server->sql(V, QStringLiteral("INSERT INTO SIS_SRS_USUARIO (CUS, NOME) VALUES (1, 'ANA QUALIDADE')"));
        LoginContext& who = signIn(1);
        who.workstation = 3;
        who.accessLogRow = ABRIR_VANTORIS_LOG(1, 15, who.computer);
        // A running session has used every connection.
        for (const QString& p : {V, D, L, P}) {
            db::ABRIR_CONEXAO(p);
            db::scalar(QStringLiteral("SELECT 1"));
        }
    }
    // Past the time the program leaves a server that did not answer alone.
    static void waitOutTheLimit() { QThread::msleep(kLimit * 1000 + 300); }
    QString logRow(qint64 nr) {
        return server->one(L, QStringLiteral("SELECT CONCAT_WS('|', SIT_REG, IFNULL(DT_FECHA, '-'), IFNULL(HR_FECHA, '-')) FROM VANTORIS_LOG "
                                             "WHERE NR_LOG = %1").arg(nr)).toString();
    }
    // The session of the row ends while the log server is stopped, the program having left that
    // server alone (a lookup waited out the limit), on a disk that takes no more when `diskFull`;
    // the server then answers again.
    void endedWhileStopped(qint64 nr, bool diskFull = false) {
        server->stop();
        fake::TELA_ESPERA form;
        form.procurar();
        {
            std::optional<FullDisk> full;
            if (diskFull) full.emplace();
            EXPECT_FALSE(closeEndingSession(1, nr, QStringLiteral("ESTACAO01")));
        }
        server->resume();
    }
    qint64 openRow(qint64 cus, const char* computer) {
        server->sql(L, QStringLiteral("INSERT INTO VANTORIS_LOG (CUS, CMS, COMPUTADOR, TIPO_LOG, DT_ABRE, HR_ABRE, SIT_REG) "
                                      "VALUES (%1, 15, '%2', 'VANTORIS', '2026-12-19', '08:00:00', 'E')").arg(cus).arg(QLatin1String(computer)));
        return server->one(L, QStringLiteral("SELECT MAX(NR_LOG) FROM VANTORIS_LOG")).toLongLong();
    }

    QTemporaryDir a, b;   // the settings folders of two workstations
};

TEST_F(ServerHangTest, AStatementPastTheLimitIsToldOnceNothingIsWrittenAndTheProgramGoesOn) {
    fake::TELA_ESPERA form;
    QElapsedTimer t;
    QStringList sent;
    // The write went through; the lookup after it finds the server stopped. The wait is timed
    // from the moment the server stopped, and what is sent from then on is kept.
    form.gravar([&] {
        server->stop();
        t.start();
        db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) { sent << sql; });
    });
    const qint64 waited = t.elapsed();
    EXPECT_FALSE(ui->ended);
    EXPECT_GE(waited, kLimit * 1000 - 300);
    // One statement waited, not one per trap or per connection.
    EXPECT_EQ(sent, QStringList{QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?")});
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, mensagemSemResposta(V, false));
    EXPECT_TRUE(ui->messages[0].text.startsWith(QStringLiteral("O BANCO DE DADOS DA CONEXÃO VANTORIS NÃO RESPONDEU (LIMITE DE 2 SEGUNDOS). "
                                                               "A OPERAÇÃO FOI INTERROMPIDA E NADA DELA FOI GRAVADO")));
    EXPECT_EQ(ui->messages[0].title, kTituloSemResposta);
    EXPECT_EQ(ui->messages[0].icon(), ui::vbExclamation);
    EXPECT_FALSE(db::inTransaction());
    EXPECT_TRUE(form.nome.isEmpty());

    // Asked again while it still does not answer: told again, with nothing sent to it.
    sent.clear();
    form.procurar();
    db::setStatementObserver({});
    EXPECT_EQ(sent, QStringList{});
    ASSERT_EQ(ui->messages.size(), 2);
    EXPECT_EQ(ui->messages[1].text, mensagemSemResposta(V, false));

    // Once it answers again the same screen works, and its step writes whole.
    server->resume();
    waitOutTheLimit();
    form.procurar();
    EXPECT_EQ(form.nome, QStringLiteral("ANA QUALIDADE"));
    EXPECT_EQ(server->count(V, QStringLiteral("ztr_status"), QStringLiteral("SPK = 777")), 0);   // the abandoned step wrote nothing
    form.gravar();
    EXPECT_EQ(server->count(V, QStringLiteral("ztr_status"), QStringLiteral("SPK = 777")), 1);
    EXPECT_EQ(ui->messages.size(), 2);
    EXPECT_FALSE(ui->ended);
    // No fault was registered, and the session goes on with its access-log row open.
    EXPECT_EQ(server->count(D, QStringLiteral("VANTORIS_ERRO")), 0);
    EXPECT_EQ(logRow(login::context().accessLogRow), QStringLiteral("E|-|-"));
}

// The user is told the truth about what the server may still do: only a write sent to be carried
// out outside a transaction, or the commit of a transaction that sent a write, may be carried out
// once the server answers. A statement that writes nothing, or a write whose preparation was what
// waited, wrote nothing.
struct Hang {
    const char* name;
    std::function<void(StoppableServer&)> step;   // the step, stopping the server where it waits
    bool perhapsWritten;
};

const QString kUpdate = QStringLiteral("UPDATE SIS_SRS_USUARIO SET NOME = ? WHERE CUS = ?");
void update() { db::Execute(kUpdate, {QStringLiteral("ANA ALTERADA"), 1}); }
void insert() { db::Execute(QStringLiteral("INSERT INTO ztr_status (SPK, STATUS) VALUES (?, ?)"), {777, QStringLiteral("GRAVADO PELA ETAPA")}); }

const Hang kHangs[] = {
    {"TheNextTransactionsIsolation", [](StoppableServer& s) {
         s.stop();
         step::Transaction tx;
         insert();
         tx.commit();
     }, false},
    {"AWriteNotYetPrepared", [](StoppableServer& s) {
         s.stop();
         update();
     }, false},
    {"AWritePreparedBefore", [](StoppableServer& s) {
         db::Execute(kUpdate, {QStringLiteral("ANA QUALIDADE"), 1});
         s.stop();
         update();
     }, true},
    {"TheCommitOfATransactionThatOnlyRead", [](StoppableServer& s) {
         db::Transaction tx(V);
         db::scalar(QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?"), {1});
         s.stop();
         tx.commit();
     }, false},
    {"TheCommitOfATransactionThatWrote", [](StoppableServer& s) {
         db::Transaction tx(V);
         insert();
         s.stop();
         tx.commit();
     }, true},
};

class AStepTheServerStoppedAnswering : public ServerHangTest, public ::testing::WithParamInterface<Hang> {};

TEST_P(AStepTheServerStoppedAnswering, IsToldAsPerhapsWrittenOnlyWhenAWriteWasOnItsWay) {
    const Hang& h = GetParam();
    fake::TELA_ESPERA form;
    form.trap(QStringLiteral("Q-0152-00024"), QStringLiteral("BTSTATUS_Click"), [&] {
        db::ABRIR_CONEXAO(V);
        h.step(*server);
    });
    ASSERT_EQ(ui->messages.size(), 1);
    EXPECT_EQ(ui->messages[0].text, mensagemSemResposta(V, h.perhapsWritten));
    EXPECT_EQ(ui->messages[0].text.contains(QStringLiteral("ENQUANTO GRAVAVA: A GRAVAÇÃO PODE TER SIDO CONCLUIDA OU NÃO")), h.perhapsWritten);
    EXPECT_EQ(ui->messages[0].text.contains(QStringLiteral("A OPERAÇÃO FOI INTERROMPIDA E NADA DELA FOI GRAVADO")), !h.perhapsWritten);
    EXPECT_FALSE(ui->ended);
    EXPECT_FALSE(db::inTransaction());
    server->resume();
    if (h.perhapsWritten) return;
    // Told nothing was written: nothing was, once the server has gone on with what it held.
    waitOutTheLimit();
    EXPECT_EQ(server->count(V, QStringLiteral("ztr_status"), QStringLiteral("SPK = 777")), 0);
    EXPECT_EQ(server->one(V, QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = 1")).toString(), QStringLiteral("ANA QUALIDADE"));
}

INSTANTIATE_TEST_SUITE_P(Steps, AStepTheServerStoppedAnswering, ::testing::ValuesIn(kHangs),
                         [](const ::testing::TestParamInfo<Hang>& i) { return std::string(i.param.name); });

TEST_F(ServerHangTest, AFaultMetWhileTheServerDoesNotAnswerIsNeverCalledRegistered) {
    fake::TELA_ESPERA form;
    server->stop();
    EXPECT_THROW(form.falhar(), ui::ProgramEnded);
    EXPECT_EQ(ui->exitStatus, ui::kExitFailure);
    ASSERT_EQ(ui->messages.size(), 1);
    // Its register's connection was not opened: the server did not answer, and the box says so.
    EXPECT_EQ(ui->messages[0].text, mensagemErroSemRegistro(QStringLiteral("Q-0152-00022"), QStringLiteral("Form_Load"), db::lastOpenFailure()));
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("O SERVIDOR ") + server->socket() + QStringLiteral(" NÃO RESPONDEU")))
        << ui->messages[0].text.toStdString();
    for (const auto& m : ui->messages) EXPECT_FALSE(m.text.contains(QStringLiteral("JA FOI REGISTRADA"))) << m.text.toStdString();
    server->resume();
    EXPECT_EQ(server->count(D, QStringLiteral("VANTORIS_ERRO")), 0);
    const qint64 row = login::context().accessLogRow;
    EXPECT_EQ(logRow(row), QStringLiteral("E|-|-"));

    // The program's next run on this workstation: the first statements the server answers close
    // the row the failure could not close, with the moment the program ended.
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(14, 30, 0)));
    login::clear();
    startOn(a);
    db::ABRIR_CONEXAO(V);
    db::scalar(QStringLiteral("SELECT 1"));
    db::scalar(QStringLiteral("SELECT 1"));
    EXPECT_EQ(logRow(row), QStringLiteral("F|2026-12-19|14:05:09"));
    EXPECT_TRUE(closeLeftSessions());
}

// Only the row of the session this workstation's program ended is closed later: a row left open
// by a power cut, or the same user's newer session on another workstation, stays as it is.
TEST_F(ServerHangTest, ASessionEndedWhileTheLogDidNotAnswerClosesOnlyItsOwnRowOnceItAnswers) {
    const qint64 mine = login::context().accessLogRow;
    const qint64 powerCut = openRow(2, "ESTACAO01");
    server->stop();
    // A lookup waits out the limit; the program then leaves the server alone, so the close of
    // the ending session reaches it no more (a statement the stopped server holds, it may still
    // carry out once it goes on).
    fake::TELA_ESPERA form;
    form.procurar();
    ASSERT_EQ(ui->messages.size(), 1);
    QStringList sent;
    db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) { sent << sql; });
    EXPECT_FALSE(closeEndingSession(1, mine, QStringLiteral("ESTACAO01")));
    db::setStatementObserver({});
    EXPECT_EQ(sent, QStringList{}) << "sent to the server that had just not answered";
    server->resume();
    // Meanwhile the user signed in on another workstation, whose program has nothing waiting.
    const qint64 elsewhere = openRow(1, "ESTACAO07");
    ui->setNow(QDateTime(QDate(2026, 12, 19), QTime(15, 0, 0)));
    startOn(b);
    db::ABRIR_CONEXAO(V);
    db::scalar(QStringLiteral("SELECT 1"));
    db::scalar(QStringLiteral("SELECT 1"));
    EXPECT_EQ(logRow(mine), QStringLiteral("E|-|-"));

    // This workstation's program, run again: the sign-in closes what it left.
    startOn(a);
    EXPECT_TRUE(closeLeftSessions());
    EXPECT_EQ(logRow(mine), QStringLiteral("F|2026-12-19|14:05:09"));
    EXPECT_EQ(logRow(elsewhere), QStringLiteral("E|-|-"));
    EXPECT_EQ(logRow(powerCut), QStringLiteral("E|-|-"));
    // Nothing waits any more: a session that ends while the server answers closes its rows at once.
    EXPECT_TRUE(closeEndingSession(2, powerCut, QStringLiteral("ESTACAO01")));
    EXPECT_EQ(logRow(powerCut), QStringLiteral("F|2026-12-19|15:00:00"));
    EXPECT_EQ(logRow(elsewhere), QStringLiteral("E|-|-"));
}

// A write of the pending file that fails, once the server answered for a line and as a session
// ends: the file stays as it was, every earlier line in it, no part-written file is left beside
// it, and the user is told.
TEST_F(ServerHangTest, AWriteThatFailsKeepsTheEarlierLinesAndIsTold) {
    const QString file = a.filePath(QStringLiteral("VANTORIS18_LOG_PENDENTE.txt"));
    const auto contents = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
    };
    const auto folder = [&] { return QDir(a.path()).entryList(QDir::Files | QDir::Hidden); };
    // Another computer sharing the folder left a session waiting.
    const QByteArray theirs = "77\t2\tPCB\t2026-12-19\t10:00:00\t" + QByteArray(64, 'c') + '\n';
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(theirs);
    }
    const qint64 mine = login::context().accessLogRow;
    endedWhileStopped(mine);
    const QByteArray both = contents();
    ASSERT_TRUE(both.startsWith(theirs + QByteArray::number(mine) + '\t'))
        << "not the other computer's line and then this session's; the file holds:\n" << both.toStdString();

    // The server answers: the row closes, and the file that would drop its line cannot be written.
    waitOutTheLimit();
    const qsizetype told = ui->messages.size();
    const QStringList files = folder();
    {
        FullDisk full;
        EXPECT_TRUE(closeLeftSessions());
    }
    EXPECT_EQ(logRow(mine), QStringLiteral("F|2026-12-19|14:05:09"));
    EXPECT_EQ(contents(), both) << "the earlier lines were lost";
    EXPECT_EQ(folder(), files) << "a part-written file was left beside it";
    ASSERT_EQ(ui->messages.size(), told + 1);
    EXPECT_TRUE(ui->last().text.startsWith(QStringLiteral("NÃO FOI POSSÍVEL GRAVAR O ARQUIVO ") + file)) << ui->last().text.toStdString();
    // With the system's reason, as the disk or the limit gave it.
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(EFBIG)) + QStringLiteral(")")))
        << ui->last().text.toStdString();
    EXPECT_EQ(ui->last().icon(), ui::vbExclamation);
    // With room again, the answered line goes and the other computer's stays.
    EXPECT_TRUE(closeLeftSessions());
    EXPECT_EQ(contents(), theirs);

    // A session that ends while neither the server nor the disk takes its line.
    endedWhileStopped(ABRIR_VANTORIS_LOG(1, 15, QStringLiteral("ESTACAO01")), true);
    EXPECT_EQ(contents(), theirs) << "the earlier lines were lost";
    EXPECT_EQ(folder(), files) << "a part-written file was left beside it";
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("A SESSÃO QUE TERMINOU NÃO PÔDE SER GUARDADA"))) << ui->last().text.toStdString();
    EXPECT_TRUE(ui->last().text.contains(QStringLiteral("FICARÁ BLOQUEADO"))) << ui->last().text.toStdString();
}

// What stands at the pending file's place before the session ends: the program writes a file of its
// own there, owner-only, and whatever stood there points at stays whole.
struct AtItsPlace {
    const char* name;
    // Makes it at `path`; `other` is a file of someone else's, already holding a text.
    void (*make)(const QByteArray& path, const QByteArray& other);
    bool otherKept;   // whether `other` is still there afterwards (a link to nothing made none)
};

const AtItsPlace kPlaces[] = {
    {"ASymlinkToAnotherFile", [](const QByteArray& path, const QByteArray& other) { ASSERT_EQ(::symlink(other.constData(), path.constData()), 0); }, true},
    {"ASymlinkToNothing", [](const QByteArray& path, const QByteArray& other) {
         ASSERT_EQ(::unlink(other.constData()), 0);
         ASSERT_EQ(::symlink(other.constData(), path.constData()), 0);
     }, false},
    {"AHardLinkToAnotherFile", [](const QByteArray& path, const QByteArray& other) { ASSERT_EQ(::link(other.constData(), path.constData()), 0); }, true},
    {"AFileMadeBeforeReadableByAll", [](const QByteArray& path, const QByteArray&) {
         QFile f(QString::fromLocal8Bit(path));
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         ASSERT_EQ(::chmod(path.constData(), 0644), 0);
     }, true},
};

// The case by its name in a test's report.
void PrintTo(const AtItsPlace& c, std::ostream* os) { *os << c.name; }

class ThePendingFile : public ServerHangTest, public ::testing::WithParamInterface<AtItsPlace> {};

TEST_P(ThePendingFile, IsTheProgramsOwnOwnerOnlyAndWritesNothingThroughALink) {
    const AtItsPlace& p = GetParam();
    const QByteArray path = QFile::encodeName(a.filePath(QStringLiteral("VANTORIS18_LOG_PENDENTE.txt")));
    QTemporaryDir elsewhere;
    const QByteArray other = QFile::encodeName(elsewhere.filePath(QStringLiteral("passwd")));
    const QByteArray kept = "root:x:0:0:root:/root:/bin/bash\n";
    {
        QFile f(QString::fromLocal8Bit(other));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kept);
    }
    ASSERT_EQ(::chmod(other.constData(), 0644), 0);
    p.make(path, other);

    const qint64 mine = login::context().accessLogRow;
    endedWhileStopped(mine);

    struct stat sb;
    ASSERT_EQ(::lstat(path.constData(), &sb), 0);
    EXPECT_TRUE(S_ISREG(sb.st_mode)) << "the pending file is still a link";
    EXPECT_EQ(sb.st_nlink, 1u) << "the pending file still shares its contents with another name";
    EXPECT_EQ(sb.st_mode & 0777, 0600u) << "the pending file may be read by others: mode " << std::oct << (sb.st_mode & 0777);
    QFile pending(QString::fromLocal8Bit(path));
    ASSERT_TRUE(pending.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pending.readAll().startsWith(QByteArray::number(mine) + '\t'));
    QFile target(QString::fromLocal8Bit(other));
    EXPECT_EQ(target.exists(), p.otherKept) << "a file was made where the link pointed";
    if (p.otherKept) {
        ASSERT_TRUE(target.open(QIODevice::ReadOnly));
        EXPECT_EQ(target.readAll(), kept) << "the file the link pointed at was written";
        ASSERT_EQ(::stat(other.constData(), &sb), 0);
        EXPECT_EQ(sb.st_mode & 0777, 0644u) << "the mode of the file the link pointed at changed";
    }

    // The line the program wrote still closes its row.
    waitOutTheLimit();
    EXPECT_TRUE(closeLeftSessions());
    EXPECT_EQ(logRow(mine), QStringLiteral("F|2026-12-19|14:05:09"));
}

INSTANTIATE_TEST_SUITE_P(Places, ThePendingFile, ::testing::ValuesIn(kPlaces),
                         [](const ::testing::TestParamInfo<AtItsPlace>& i) { return std::string(i.param.name); });

} // namespace

#include "ServerHangTest.moc"
