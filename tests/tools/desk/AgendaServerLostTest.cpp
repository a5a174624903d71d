// The address book's save while its database server goes away: the connection killed, the server
// killed, or shut down and started again, as the change is written, or the server already down
// when the user saves. The user is told the connection was lost and nothing was written, the change
// stays on screen as typed, and the next save once the server is back writes it. A server that did
// not answer is left alone for as long as it was waited for: a save again meanwhile is told at
// once, with nothing sent.
#include "common/Globals.h"
#include "common/LoginContext.h"
#include "db/Connection.h"
#include "db/Sql.h"
#include "forms/ErrorReporter.h"
#include "platform/Form.h"
#include "platform/ScriptedUi.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/ServerHangFixture.h"
#include "tests/support/SignIn.h"
#include "tests/support/TestDay.h"
#include "tests/tools/desk/AgendaEntry.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <ostream>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS"), kStreet = QStringLiteral("RUA DAS ACACIAS 45");

class AgendaServerLostTest : public ServerHangFixture {
protected:
    void SetUp() override {
        login::clear();
        g::resetAll();
        ui = std::make_unique<ui::ScriptedUi>();
        server = std::make_unique<StoppableServer>(true);
        startOn(settings);
        signIn(1, today());
    }
    void TearDown() override {
        db::setStatementObserver({});
        if (HasFailure())
            for (const auto& m : ui->messages) std::cerr << "shown: " << m.text.toStdString() << '\n';
        ServerHangFixture::TearDown();
    }
    SIS_FRMAGENDA& agenda() { return ui::Forms::get<SIS_FRMAGENDA>(); }
    // The user's contact changed on screen, and what the screen shows.
    void changing() {
        changeMothersContact(kStreet);
        ASSERT_EQ(agenda().state(), QStringLiteral("ALTERAR"));
    }
    QStringList shown() { return QStringList{agenda().state()} + agendaShown(); }
    int stored() { return server->count(V, QStringLiteral("SIS_AGENDA"), QStringLiteral("ENDERECO = '%1'").arg(kStreet)); }
    // Runs `fault` once, as the change is about to be written.
    void onTheWrite(std::function<void()> fault) {
        auto fired = std::make_shared<bool>(false);
        db::setStatementObserver([fired, fault](const QString&, const QString& sql, const db::Params&) {
            if (*fired || !sql.startsWith(QLatin1String("UPDATE SIS_AGENDA"))) return;
            *fired = true;
            fault();
        });
    }
    // The statements sent while `action` runs.
    QStringList sentBy(const std::function<void()>& action) {
        QStringList sent;
        db::setStatementObserver([&](const QString&, const QString& sql, const db::Params&) { sent << sql; });
        action();
        db::setStatementObserver({});
        return sent;
    }
    QTemporaryDir settings;
};

struct Loss {
    const char* name;
    void (*before)(StoppableServer&);    // before the save: the server down
    void (*during)(StoppableServer&);    // as the change is written
    void (*back)(StoppableServer&);      // the server back, for the next save
    const char* words;                   // the engine's
};

void none(StoppableServer&) {}
void startAgain(StoppableServer& s) { s.startAgain(); }

const char* const kLostWriting = "A conexão com o banco de dados foi perdida durante a gravação: nada desta operação foi gravado";

const Loss kLosses[] = {
    {"ConnectionKilled", none, [](StoppableServer& s) { s.killConnection(currentConnectionId()); }, none, kLostWriting},
    {"ServerKilled", none, [](StoppableServer& s) { s.crash(); }, startAgain, kLostWriting},
    {"ServerStoppedAndStarted", none, [](StoppableServer& s) {
         s.shutDown();
         s.startAgain();
     }, none, kLostWriting},
    {"ServerDownAtTheSave", [](StoppableServer& s) { s.shutDown(); }, none, startAgain,
     "A conexão com o banco de dados foi perdida e não pôde ser reaberta: nada desta operação foi gravado"},
};

void PrintTo(const Loss& l, std::ostream* os) { *os << l.name; }

class ASaveWhoseConnectionIsLost : public AgendaServerLostTest, public ::testing::WithParamInterface<Loss> {};

TEST_P(ASaveWhoseConnectionIsLost, IsToldNothingWasWrittenKeepsTheChangeAndTheNextSaveWritesIt) {
    const Loss& l = GetParam();
    changing();
    const QStringList typed = shown();
    const int faults = server->count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO_RELDETALHE"));
    ui->clear();
    l.before(*server);
    StoppableServer& s = *server;
    onTheWrite([&s, &l] { l.during(s); });
    EXPECT_NO_THROW(agenda().BTSALVAR->click());
    db::setStatementObserver({});
    EXPECT_FALSE(ui->ended) << "the program ended";
    EXPECT_EQ(ui->texts(), QStringList{mensagemConexaoPerdida(V, QString::fromUtf8(l.words), false)});
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->messages[0].title, kTituloConexaoPerdida);
    EXPECT_EQ(shown(), typed) << "what was typed is no longer on screen";
    EXPECT_TRUE(shownOn(agenda(), agenda().BTSALVAR)) << "the change can no longer be saved";

    l.back(*server);
    EXPECT_EQ(stored(), 0) << "told nothing was written, and it was";
    EXPECT_EQ(server->count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO_RELDETALHE")), faults) << "registered as a fault";
    ui->clear();
    EXPECT_NO_THROW(agenda().BTSALVAR->click());
    EXPECT_EQ(ui->texts(), QStringList{});
    EXPECT_EQ(stored(), 1) << "the next save did not write the change";
    EXPECT_EQ(agenda().state(), QStringLiteral("INICIAR"));
}

INSTANTIATE_TEST_SUITE_P(Losses, ASaveWhoseConnectionIsLost, ::testing::ValuesIn(kLosses),
                         [](const ::testing::TestParamInfo<Loss>& i) { return std::string(i.param.name); });

// Another station holds the contact's row past the statement limit: the save is told the server
// did not answer; saved again at once, it is told again at once, nothing sent and no connection
// opened that could wait; once the server is asked again, the change is written.
TEST_F(AgendaServerLostTest, ASaveAgainWhileTheServerIsLeftAloneIsToldAtOnceWithNothingSent) {
    changing();
    const QStringList typed = shown();
    server->hold(V, QStringLiteral("SELECT * FROM SIS_AGENDA WHERE NR_CONTATO = 580001 FOR UPDATE"));
    ui->clear();
    QElapsedTimer t;
    t.start();
    agenda().BTSALVAR->click();
    EXPECT_LT(t.elapsed(), 2 * kLimit * 1000) << "the save waited past the limit";
    EXPECT_EQ(ui->texts(), QStringList{mensagemSemResposta(V, false)});
    EXPECT_EQ(shown(), typed);

    // Saved again at once, and once more: told at once, nothing sent.
    for (int again = 1; again <= 2; ++again) {
        ui->clear();
        t.restart();
        const QStringList sent = sentBy([&] { agenda().BTSALVAR->click(); });
        EXPECT_LT(t.elapsed(), 500) << "save " << again << " waited";
        EXPECT_EQ(sent, QStringList{}) << "save " << again << " sent statements";
        EXPECT_EQ(ui->texts(), QStringList{mensagemSemResposta(V, false)}) << "save " << again;
        EXPECT_EQ(shown(), typed) << "save " << again;
    }
    // The row released meanwhile: the abandoned saves wrote nothing; once the server is asked
    // again, the change is written.
    server->release();
    EXPECT_EQ(stored(), 0) << "a save told nothing was written wrote the change";
    QThread::msleep(kLimit * 1000 + 300);
    ui->clear();
    agenda().BTSALVAR->click();
    EXPECT_EQ(ui->texts(), QStringList{});
    EXPECT_EQ(stored(), 1);
}

// Another station holds the contact's row past the server's own wait for a row (a site's
// innodb_lock_wait_timeout below the statement limit): told the record is in use, nothing written,
// the change kept and the program going on; once the row is free, the next save writes it.
TEST_F(AgendaServerLostTest, ASaveOnARowHeldPastTheServersWaitIsToldAndTheNextSaveWritesIt) {
    changing();
    const QStringList typed = shown();
    db::ABRIR_CONEXAO(V);
    db::Execute(QStringLiteral("SET SESSION innodb_lock_wait_timeout = 1"));
    server->hold(V, QStringLiteral("SELECT * FROM SIS_AGENDA WHERE NR_CONTATO = 580001 FOR UPDATE"));
    const int faults = server->count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO_RELDETALHE"));
    ui->clear();
    EXPECT_NO_THROW(agenda().BTSALVAR->click());
    EXPECT_FALSE(ui->ended) << "the program ended";
    EXPECT_EQ(ui->texts(), QStringList{mensagemRegistroEmUso()});
    ASSERT_FALSE(ui->messages.isEmpty());
    EXPECT_EQ(ui->messages[0].title, kTituloRegistroEmUso);
    EXPECT_EQ(shown(), typed) << "what was typed is no longer on screen";
    server->release();
    EXPECT_EQ(stored(), 0) << "told nothing was written, and it was";
    EXPECT_EQ(server->count(QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_ERRO_RELDETALHE")), faults) << "registered as a fault";
    ui->clear();
    agenda().BTSALVAR->click();
    EXPECT_EQ(ui->texts(), QStringList{});
    EXPECT_EQ(stored(), 1) << "the next save did not write the change";
}

} // namespace
