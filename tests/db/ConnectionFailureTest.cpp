#include "db/Connection.h"
#include "db/Schema.h"
#include "db/Sql.h"
#include "db/SqlError.h"
#include "tests/support/DbFixture.h"
#include "tests/support/ServerControl.h"
#include "tests/support/SocketRelay.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <mysql.h>
#include <functional>
#include <optional>

using namespace testing_support;

namespace {

const QString V = QStringLiteral("VANTORIS");

class ConnectionFailureTest : public DbFixture {
protected:
    void TearDown() override {
        db::setStatementTimeout(0);
        DbFixture::TearDown();
    }
    void add(const char* name) { db::Execute(QStringLiteral("INSERT INTO SIS_SRS_USUARIO (NOME) VALUES (?)"), {QLatin1String(name)}); }
    int users() { return count(V, QStringLiteral("SIS_SRS_USUARIO")); }
    qint64 sessionStatus(const char* name) {
        return db::scalar(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.SESSION_STATUS WHERE VARIABLE_NAME = ?"),
                          {QLatin1String(name)}).toLongLong();
    }
    void pointAt(const QString& server) {
        db::writeIniFiles(iniFolder(), server, m_db->clientUser(), m_db->clientPassword(), m_db->databases());
    }
};

TEST_F(ConnectionFailureTest, AConnectionTheServerDroppedIsOpenedAgainOutsideATransaction) {
    struct Case { const char* how; std::function<void(qint64)> drop; };
    const Case cases[] = {
        {"killed", [](qint64 id) { killConnection(id); }},
        {"idle past wait_timeout", [](qint64 id) {
             db::Execute(QStringLiteral("SET SESSION wait_timeout = 1"));
             awaitConnectionEnd(id);
         }},
    };
    for (const auto& c : cases) {
        db::ABRIR_CONEXAO(V);
        add("A");   // prepared and kept on this connection
        const qint64 before = currentConnectionId();
        c.drop(before);
        db::ABRIR_CONEXAO(V);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1) << c.how;
        EXPECT_NE(currentConnectionId(), before) << c.how;
        add("B");   // the statement kept for the dropped connection is prepared anew
        // Dropped while current, without a new ABRIR_CONEXAO: the next statement reopens it.
        killConnection(currentConnectionId());
        EXPECT_NO_THROW(add("C")) << c.how;
    }
    EXPECT_EQ(users(), 6);
}

TEST_F(ConnectionFailureTest, AServerRestartIsSurvivedByEveryPurpose) {
    SocketRelay relay(TestDatabase::socket());
    pointAt(relay.path());
    for (const QString& p : {V, QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA")}) {
        db::ABRIR_CONEXAO(p);
        db::scalar(QStringLiteral("SELECT 1"));
    }
    relay.dropAll();
    for (const QString& p : {V, QStringLiteral("VANTORIS_DOC"), QStringLiteral("PELUMA")}) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1);
        EXPECT_EQ(db::scalar(QStringLiteral("SELECT DATABASE()")).toString(), dbName(p));
    }
    db::resetConnections();
}

TEST_F(ConnectionFailureTest, AConnectionLostInsideATransactionFailsTheStepWithoutReopening) {
    db::Transaction tx(V);
    add("A");
    const qint64 id = currentConnectionId();
    killConnection(id);
    try {
        add("B");
        ADD_FAILURE() << "the statement ran after the connection was lost";
    } catch (const db::SqlError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("nada desta operação foi gravado"))) << e.what();
    }
    // Reopening inside the step would run the rest of it outside the transaction.
    db::ABRIR_CONEXAO(V);
    EXPECT_THROW(add("C"), db::SqlError);
    EXPECT_THROW(tx.commit(), db::SqlError);
    EXPECT_EQ(users(), 0);
    // The next step gets a working connection.
    db::ABRIR_CONEXAO(V);
    add("D");
    EXPECT_EQ(users(), 1);
}

// A connection the server dropped under a step is lost, no fault of the program: told so, and
// whether anything may have been written; so is one that cannot be opened again, its server gone.
// A first opening that fails is not (a start says why it could not open).
TEST_F(ConnectionFailureTest, ALostConnectionIsToldAsLostWithWhatMayHaveBeenWritten) {
    std::optional<SocketRelay> relay(std::in_place, TestDatabase::socket());
    pointAt(relay->path());
    struct Case {
        const char* how;
        std::function<void()> step;
        bool unsure;
        const char* words;
    };
    const Case cases[] = {
        {"a statement of a transaction", [&] {
             db::Transaction tx(V);
             add("A");
             relay->dropAll();
             add("B");
         }, false, "A conexão com o banco de dados foi perdida durante a gravação: nada desta operação foi gravado"},
        {"the commit of a transaction that wrote", [&] {
             db::Transaction tx(V);
             add("A");
             relay->dropAll();
             tx.commit();
         }, true, "A conexão com o banco de dados foi perdida ao gravar: a gravação pode não ter sido concluída"},
        {"the next step, its server gone", [&] {
             db::ABRIR_CONEXAO(V);
             add("A");
             relay.reset();
             db::Transaction tx(V);
         }, false, "A conexão com o banco de dados foi perdida e não pôde ser reaberta: nada desta operação foi gravado"},
    };
    for (const Case& c : cases) {
        try {
            c.step();
            ADD_FAILURE() << c.how << ": went on";
        } catch (const db::NoAnswer& e) {
            ADD_FAILURE() << c.how << ": told as not answering: " << e.what();
        } catch (const db::ConnectionLost& e) {
            EXPECT_EQ(e.purpose(), V) << c.how;
            EXPECT_EQ(e.unsure(), c.unsure) << c.how;
            EXPECT_STREQ(e.what(), c.words) << c.how;
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.how << ": not told as lost: " << e.what();
        }
        EXPECT_FALSE(db::inTransaction()) << c.how;
    }
    db::resetConnections();
    try {
        db::Transaction tx(V);
        ADD_FAILURE() << "opened with its server gone";
    } catch (const db::ConnectionLost& e) {
        ADD_FAILURE() << "a first opening told as a lost connection: " << e.what();
    } catch (const db::SqlError&) {
    }
    pointAt(TestDatabase::socket());
    EXPECT_EQ(users(), 1);   // the last case's write before its server went, outside any transaction
}

TEST_F(ConnectionFailureTest, AHungServerFailsTheStepAfterOneTimeout) {
    constexpr int kTimeout = 2;
    db::setStatementTimeout(kTimeout);
    SocketRelay relay(TestDatabase::socket());
    pointAt(relay.path());
    for (const QString& p : {QStringLiteral("VANTORIS_DOC"), QStringLiteral("VANTORIS_LOG"), V}) {
        db::ABRIR_CONEXAO(p);
        ASSERT_EQ(db::CONEXAO_ABERTA, -1);
        db::scalar(QStringLiteral("SELECT 1"));
    }
    relay.freeze(true);
    QElapsedTimer t;
    t.start();
    EXPECT_THROW(
        {
            db::Transaction tx(V);
            add("A");
        },
        db::SqlError);
    const qint64 statement = t.elapsed();
    EXPECT_GE(statement, kTimeout * 1000 - 300);
    EXPECT_LT(statement, 2 * kTimeout * 1000);   // not read again
    // What runs next (the error reporter, the next step) fails at once instead of waiting again.
    t.restart();
    for (const QString& p : {QStringLiteral("VANTORIS_LOG"), QStringLiteral("VANTORIS_DOC"), V}) {
        db::ABRIR_CONEXAO(p);
        EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    }
    db::openFresh(QStringLiteral("VANTORIS_DOC"));
    EXPECT_EQ(db::CONEXAO_ABERTA, 0);
    EXPECT_LT(t.elapsed(), 1000);
    relay.freeze(false);
    db::resetConnections();
    EXPECT_EQ(users(), 0);
}

// A stopped server holds a step for 15 seconds at most: each connection reads and writes with
// that limit, whatever an earlier step set.
TEST_F(ConnectionFailureTest, AConnectionWaitsFifteenSecondsAtMostForTheServer) {
    db::setStatementTimeout(2);
    db::setStatementTimeout(0);
    db::ABRIR_CONEXAO(V);
    ASSERT_EQ(db::CONEXAO_ABERTA, -1);
    const QVariant h = db::CONEXAO_BANCO().driver()->handle();
    MYSQL* m = *static_cast<MYSQL* const*>(h.constData());
    ASSERT_NE(m, nullptr);
    for (const mysql_option o : {MYSQL_OPT_READ_TIMEOUT, MYSQL_OPT_WRITE_TIMEOUT}) {
        unsigned int seconds = 0;
        ASSERT_EQ(mysql_get_optionv(m, o, &seconds), 0);
        EXPECT_EQ(seconds, 15u) << o;
    }
}

TEST_F(ConnectionFailureTest, AFileWithoutUserOrDatabaseOpensNothing) {
    const QString sock = TestDatabase::socket();
    QString pw = m_db->clientPassword();
    const QString scrambled = db::EMBARALHAR_SENHA(pw);
    // What the file lacks, as its box names it.
    struct Case { const char* why; const char* text; const char* line; };
    const Case cases[] = {
        {"no user line", "Servidor = {S}\nBanco = {D}\nSenha = {P}\n", "usuario"},
        {"an empty user", "Servidor = {S}\nBanco = {D}\nusuario=  \nSenha = {P}\n", "usuario"},
        {"no database line", "Servidor = {S}\nusuario={U}\nSenha = {P}\n", "Banco"},
        {"an empty database", "Servidor = {S}\nBanco = \nusuario={U}\nSenha = {P}\n", "Banco"},
    };
    for (const auto& c : cases) {
        // A complete file read first: its values are the ones kept for missing lines.
        db::ABRIR_CONEXAO(QStringLiteral("VANTORIS_DOC"));
        ASSERT_EQ(db::CONEXAO_ABERTA, -1);
        QString text = QString::fromLatin1(c.text);
        text.replace(QStringLiteral("{S}"), sock).replace(QStringLiteral("{D}"), dbName(V)).replace(QStringLiteral("{P}"), scrambled)
            .replace(QStringLiteral("{U}"), m_db->clientUser());
        writeIni(QStringLiteral("VANTORIS18.INI"), text.toLatin1() + "ULTIMA\n");
        db::ABRIR_CONEXAO(V);
        EXPECT_EQ(db::CONEXAO_ABERTA, 0) << c.why;
        EXPECT_FALSE(db::hasCurrentConnection()) << c.why;
        EXPECT_EQ(db::LINHA_INI, QStringLiteral("ULTIMA")) << c.why;
        ASSERT_NE(db::lastOpenFailure(), nullptr) << c.why;
        EXPECT_EQ(db::lastOpenFailure()->reason, db::OpenFailure::Reason::Incomplete) << c.why;
        EXPECT_EQ(db::lastOpenFailure()->line, QLatin1String(c.line)) << c.why;
        EXPECT_EQ(db::lastOpenFailure()->address.server, sock) << c.why;
    }
}

TEST_F(ConnectionFailureTest, PreparedStatementsPerConnectionStayFew) {
    db::ABRIR_CONEXAO(V);
    const qint64 prepared = sessionStatus("Com_stmt_prepare"), closed = sessionStatus("Com_stmt_close");
    // Filter texts built at run time: each one a statement of its own.
    for (int i = 0; i < 100; ++i) db::scalar(QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_USUARIO WHERE CUS > %1").arg(i));
    const qint64 live = (sessionStatus("Com_stmt_prepare") - prepared) - (sessionStatus("Com_stmt_close") - closed);
    EXPECT_LE(live, 34);
    // A statement in use stays prepared while others come and go.
    const QString frequent = QStringLiteral("SELECT NOME FROM SIS_SRS_USUARIO WHERE CUS = ?");
    db::scalar(frequent, {1});
    const qint64 start = sessionStatus("Com_stmt_prepare");
    for (int i = 0; i < 100; ++i) {
        db::scalar(QStringLiteral("SELECT %1").arg(i));
        db::scalar(frequent, {i});
    }
    EXPECT_LE(sessionStatus("Com_stmt_prepare") - start, 102);   // the others, the two status reads, never the frequent one again
}

TEST_F(ConnectionFailureTest, AStatementPreparedAnewIsPreparedForEachRunAndLeavesOneBehind) {
    db::ABRIR_CONEXAO(V);
    const QString period = QStringLiteral("SELECT COUNT(*) FROM SIS_SRS_USUARIO WHERE CUS > ?");
    const QString touch = QStringLiteral("UPDATE SIS_SRS_USUARIO SET NOME = NOME WHERE CUS = ?");
    db::Recordset(period, {0}, db::Prepare::Anew);
    db::Execute(touch, {-1}, db::Prepare::Anew);
    const qint64 prepared = sessionStatus("Com_stmt_prepare"), closed = sessionStatus("Com_stmt_close");
    for (int i = 0; i < 5; ++i) {
        db::Recordset rs(period, {i}, db::Prepare::Anew);
        EXPECT_FALSE(rs.EOF_());
        db::Execute(touch, {-1}, db::Prepare::Anew);
    }
    // Ten runs, each prepared again and its earlier form closed (the status reads are kept).
    EXPECT_EQ(sessionStatus("Com_stmt_prepare") - prepared, 10);
    EXPECT_EQ(sessionStatus("Com_stmt_close") - closed, 10);
    // A kept run after them runs the last one.
    const qint64 before = sessionStatus("Com_stmt_prepare");
    EXPECT_TRUE(db::scalar(period, {0}).isValid());
    EXPECT_EQ(sessionStatus("Com_stmt_prepare") - before, 0);
}

} // namespace
